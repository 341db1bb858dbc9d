/*
 * Collects payroll records into four social-position groups and a grand total, then writes them as
 * the booking list. Buchungssummen::Hinzufuegen is called once per payroll. It adds the ten main
 * sums through Addieren to the total and to one group, and the pay-component and wage-type detail
 * to that group alone. BuchungslisteSchreiben then reads the finished sums. It writes the header
 * from the global employer texts, each group through GruppeSchreiben, and the total with its
 * account column from KontierungBlock. Two checkboxes of the options dialog decide whether the
 * detail block and the account legend appear.
 */
#include "reports/buchungsliste.h"

#include <string>
#include <string_view>

#include "core/numconv.h"
#include "data/dienstgebersatz.h"
#include "data/lohnartzeile.h"
#include "editions/edition.h"
#include "reports/berichtsrahmen.h"
#include "reports/kontierung.h"
#include "reportui/druoptform.h"

namespace qz {

namespace {

// Rules of 97 characters: underscores frame the title and the group headings, dashes separate the
// blocks within a group, and equals signs close a group and the total.
const std::string kUnterstrich(97, '_');
const std::string kStrich(97, '-');
const std::string kDoppelstrich(97, '=');

// Adds one payroll's ten main amounts to s. The wage tax comes in as a parameter because the grand
// total and the groups take it from different fields (see Hinzufuegen).
void Addieren(Buchungshauptsummen& s, const Abrechnungssatz& r, long double lohnsteuer) {
    s.brutto += r.BruttoGesamt;
    s.sachbezuege += r.SachbezuegeAbre;
    s.sozialversicherung += r.SV_AbzGes;
    s.lohnsteuer += lohnsteuer;
    s.netto += r.NettoBetrag;
    s.spesenersatz += r.Spesenersatz;
    s.vorschuss += r.Vorschuss;
    s.exekution += r.Exekution;
    s.freiwilligeBeitraege += r.Krankensch;
    s.auszahlung += r.Auszahlungsbetrag;
}

// Label of 31 characters and the amount in columns 32 to 45.
std::string Hauptzeile(std::string_view label, long double betrag) {
    return Aufgefuellt(label, 31) + BetragSpalte(betrag, 14, 2);
}
// Label of 22 characters and the amount in columns 23 to 36.
std::string Detailzeile(std::string_view label, long double betrag) {
    // The label is not padded here, so the amounts line up in columns 23 to 36 only because every
    // caller passes a label exactly 22 characters wide.
    return std::string(label) + BetragSpalte(betrag, 14, 2);
}

// Writes one group's block. When detail is set, the pay-component and wage-type lines go between
// the gross line and the benefits in kind. The main sums are written even when they are all zero;
// only the caller decides to skip a group.
void GruppeSchreiben(Berichtsdatei& aus, const Buchungsgruppe& g, bool detail) {
    const Buchungshauptsummen& s = g.haupt;
    aus.Zeile(Hauptzeile("Bruttobezüge:", s.brutto));
    if (detail) {
        aus.Zeile(" * Lohnarten im Detail:");
        aus.Zeile(Detailzeile("   Gehalt:            ", g.gehalt));
        aus.Zeile(Detailzeile("   Normalstunden:     ", g.normalstunden));
        aus.Zeile(Detailzeile("   Zulage:            ", g.zulage));
        aus.Zeile(Detailzeile("   Mehrstunden:       ", g.mehrstunden));
        aus.Zeile(Detailzeile("   Überstunden 50 %:  ", g.ueberstunden50));
        aus.Zeile(Detailzeile("   Überstunden 75 %:  ", g.ueberstunden75));
        aus.Zeile(Detailzeile("   Überstunden 100 %: ", g.ueberstunden100));
        aus.Zeile(Detailzeile("   Überstunden 200 %: ", g.ueberstunden200));
        aus.Zeile(Detailzeile("   Urlaubstunden:     ", g.urlaubstunden));
        aus.Zeile(Detailzeile("   Fehlstunden:       ", g.fehlstunden));
        // Wage types come out in ascending code order, and only those whose sum is not zero. A
        // code whose entries add up to exactly 0 therefore leaves no line.
        for (int code = 0; code < 1000; ++code) {
            if (g.lohnarten[code] == 0) continue;
            // The code takes a three-character column, so the amounts of all codes stay in one
            // column.
            aus.Zeile("   Lohnart Code " + ZahlSpalte(code, 3) + ":  " + BetragSpalte(g.lohnarten[code], 14, 2));
        }
        aus.Zeile(Detailzeile("   Summe lfd. Bezüge: ", g.laufendeBezuege));
        aus.Zeile(Detailzeile("   Sonderzahlungen:   ", g.sonderzahlungen));
        aus.Zeile(Detailzeile("   SZ SV frei:        ", g.szSvFrei));
        aus.Zeile(Detailzeile("   sonstige SZ:       ", g.sonstigeSz));
    }
    aus.Zeile(Hauptzeile("Sachbezüge:", s.sachbezuege));
    aus.Zeile(Hauptzeile("Sozialversicherung:", s.sozialversicherung) + " (Dienstnehmeranteil)");
    aus.Zeile(kStrich);
    aus.Zeile(Hauptzeile("Lohnsteuer:", s.lohnsteuer));
    aus.Zeile(Hauptzeile("Nettobezüge:", s.netto));
    aus.Zeile(Hauptzeile("Spesenersatz:", s.spesenersatz));
    aus.Zeile(kStrich);
    aus.Zeile(Hauptzeile("Vorschuss:", s.vorschuss));
    aus.Zeile(Hauptzeile("Exekution:", s.exekution));
    aus.Zeile(Hauptzeile("Einbehaltene.freiw.Beiträge:", s.freiwilligeBeitraege));
    aus.Zeile(Hauptzeile("Auszahlung:", s.auszahlung));
    aus.Zeile(kDoppelstrich);
}

// Indexed like Buchungssummen::gruppen: social positions 1 to 3 map to 0 to 2, and every other
// value maps to 3.
const char* const kGruppentitel[4] = {
    "L E H R L I N G E  Soziale Stellung = 1",
    "A R B E I T E R  Soziale Stellung = 2",
    "A N G E S T E L L T E  Soziale Stellung = 3",
    "N I C H T  Z U G E O R D N E T E  Soziale Stellung",
};

}  // namespace

// BuchungslisteSchreiben uses this to skip the unassigned group. Only the ten main sums are
// checked, so the detail and wage-type sums play no part.
bool Buchungshauptsummen::AlleNull() const {
    return brutto == 0 && sachbezuege == 0 && sozialversicherung == 0 && lohnsteuer == 0 && netto == 0 &&
           spesenersatz == 0 && vorschuss == 0 && exekution == 0 && freiwilligeBeitraege == 0 && auszahlung == 0;
}

void Buchungssummen::Hinzufuegen(const Abrechnungssatz& r) {
    Addieren(gesamt, r, r.LstGesamt);
    const bool zugeordnet = r.SozialeStellung >= 1 && r.SozialeStellung <= 3;
    // A payroll with SozialeStellung 2 goes to gruppen[1]; one with 0, 4 or a negative value goes
    // to gruppen[3].
    Buchungsgruppe& g = gruppen[zugeordnet ? r.SozialeStellung - 1 : 3];
    // Groups 1 to 3 keep a negative wage-tax total; the calculation's total
    // (never below 0) goes to the rest.
    const long double lohnsteuer = zugeordnet
                                       ? static_cast<long double>(r.LohnsteuerBetrag) + r.LstSZ + r.SonstSZLST
                                       : static_cast<long double>(r.LstGesamt);
    Addieren(g.haupt, r, lohnsteuer);
    // The salary is counted only for payrolls without normal hours. For example, Gehalt 2000 with
    // 0 normal hours adds 2000, while the same record with 160 hours adds nothing to the salary
    // line.
    if (r.LohnNormalstunden == 0) g.gehalt += r.Gehalt;
    g.normalstunden += r.LohnNormalstunden;
    g.zulage += r.Zulage;
    g.mehrstunden += r.LohnGehaltMehrstunden;
    g.ueberstunden50 += r.LohnGehaltUeberstunden50;
    g.ueberstunden75 += r.LohnGehaltUeberstunden75;
    g.ueberstunden100 += r.LohnGehaltUeberstunden100;
    g.ueberstunden200 += r.LohnGehaltUeberstunden200;
    g.urlaubstunden += r.LohnUrlaubstunden;
    g.fehlstunden += r.LohnFehlstunden;
    g.laufendeBezuege += r.Brutto;
    g.sonderzahlungen += r.Sonderzahlung;
    g.szSvFrei += r.SZSVfrei;
    g.sonstigeSz += r.SonstSZ;
    // Each stored wage-type line adds its quantity times its rate under its code. For example,
    // quantity 10 at rate 15.5 adds 155.
    for (const std::string& zeile : r.Lohnarten) {
        const Lohnartfelder f = LohnartzeileEntpacken(zeile);
        // The code field holds at most three digits.
        const std::int32_t code = StrToInt(f.code) % 1000;
        g.lohnarten[code] += StrToFloat(f.anzahl) * StrToFloat(f.satz);
    }
}

// Writes the header, the groups, the total with its account column and, if chosen, the legend, in
// that order. summen must already hold every payroll of the list.
void BuchungslisteSchreiben(Berichtsdatei& aus, const Buchungssummen& summen, std::int32_t kostenstelleFilter,
                            std::int32_t monat, std::int32_t jahr) {
    const DienstgeberTexte& dg = Dienstgeberdaten;
    aus.Zeile("BUCHUNGSLISTE LOHN- / GEHALTSABRECHNUNG");
    if (kostenstelleFilter != 0) {
        aus.Zeile(kUnterstrich);
        aus.Zeile("F Ü R   K O S T E N S T E L L E   N R. " + std::to_string(kostenstelleFilter));
    }
    aus.Zeile(kUnterstrich);
    aus.Zeile("Dienstgeber: " + dg.DGAnrede + " " + dg.DGName);
    // The address line is left out only when the current report form is in use and the place is
    // empty. The previous form always writes it, even when blank.
    if (!dg.DGOrt.empty() || !AktuelleEdition().berichtsformAktuell)
        aus.Zeile(dg.DGPlz + " " + dg.DGOrt + ", " + dg.DGStrasse);
    aus.Zeile("Abrechnungsmonat: " + std::to_string(monat) + " / " + std::to_string(jahr));
    aus.Zeile(kUnterstrich);

    // The checkbox is read once, so every group gets the same detail setting.
    const bool detail = DruOptForm().LohnartenDetailCheckBox.Checked();
    for (int i = 0; i < 4; ++i) {
        // Groups 0 to 2 are always written, even when all their sums are zero. The unassigned
        // group is written only when one of its main sums is not zero.
        if (i == 3 && summen.gruppen[3].haupt.AlleNull()) continue;
        // Each group after the first gets an empty line and a rule before its title. The first
        // group follows the header rule directly.
        if (i > 0) {
            aus.Zeile();
            aus.Zeile(kUnterstrich);
        }
        aus.Zeile(kGruppentitel[i]);
        aus.Zeile(kUnterstrich);
        GruppeSchreiben(aus, summen.gruppen[i], detail);
    }

    const Buchungshauptsummen& s = summen.gesamt;
    aus.Zeile();
    aus.Zeile(kUnterstrich);
    aus.Zeile("G E S A M T");

    // The block is the same with or without the account files; only the
    // accounts differ.
    const KontierungBlock konten;
    // A main line is 31 + 14 = 45 characters wide. With 31 blanks a debit account starts at column
    // 77, under the "Kontierungsvorschlag" heading that follows 76 blanks. With 36 blanks, the
    // slash of a credit line falls at column 82, and the social-insurance and wage-tax suffixes
    // are laid out to end in that same slash column.
    const std::string soll31(31, ' '), haben36(36, ' ');
    aus.Zeile(std::string(76, ' ') + "Kontierungsvorschlag");
    aus.Zeile(kUnterstrich);
    aus.Zeile(Hauptzeile("Bruttobezüge:", s.brutto) + soll31 + konten.Konto(9) + " / ");
    aus.Zeile(Hauptzeile("Sachbezüge:", s.sachbezuege));
    aus.Zeile(Hauptzeile("Sozialversicherung:", s.sozialversicherung) + " (Dienstnehmeranteil)               / " +
              konten.Konto(10));
    aus.Zeile(kStrich);
    aus.Zeile(Hauptzeile("Lohnsteuer:", s.lohnsteuer) + " (Dienstnehmeranteil)               / " + konten.Konto(11));
    aus.Zeile(Hauptzeile("Nettobezüge:", s.netto));
    aus.Zeile(Hauptzeile("Spesenersatz:", s.spesenersatz) + soll31 + konten.Konto(12) + " / ");
    aus.Zeile(kStrich);
    aus.Zeile(Hauptzeile("Vorschuss:", s.vorschuss) + haben36 + "/ " + konten.Konto(13));
    aus.Zeile(Hauptzeile("Exekution:", s.exekution) + haben36 + "/ " + konten.Konto(14));
    aus.Zeile(Hauptzeile("Einbehaltene.freiw.Beiträge:", s.freiwilligeBeitraege) + haben36 + "/ " + konten.Konto(15));
    aus.Zeile(Hauptzeile("Auszahlung:", s.auszahlung) + haben36 + "/ " + konten.Konto(16));
    aus.Zeile(kDoppelstrich);

    // Without the account option the list ends at the total's double rule, with no trailing empty
    // line.
    if (!DruOptForm().KontierungCheckBox.Checked()) return;
    const std::string strich53(53, '-');
    aus.Zeile();
    aus.Zeile("Kontierungsvorschlag - Konten: ");
    aus.Zeile(strich53);
    // If the account files exist, their legend is copied. Otherwise a fixed list of accounts is
    // written.
    if (konten.DateienVorhanden()) {
        KontierungLegendeKopieren(aus, KontierungLegende::Buchungsliste);
    } else {
        for (const char* zeile : {"  2400 Lohn- und Gehaltsvorschüsse", "  2xxx Forderungen", "  3xxx Verbindlichkeiten",
                                  "  3690 Einbehaltene Lohnsteuer", "  3695 Dienstnehmeranteil SV",
                                  "  3670 Verbindlichkeiten Lohn- und Gehaltsverrechnung",
                                  "  6000 Löhne, 6200 Gehälter", "  7370 Kilometergeld"})
            aus.Zeile(zeile);
    }
    aus.Zeile(strich53);
    aus.Zeile();
}

}  // namespace qz
