/*
 * Writes one pay slip in the ';'-separated layout. ExcelLohnzettelSchreiben builds an ExcelZettel
 * over the caller's output file, employer texts, employee, payroll record, accounts and layout
 * flags, then calls its block writers in a fixed order: head, master data, earnings, gross to net,
 * net to payout, and the sums block if one was given. Each block only appends lines to the shared
 * Berichtsdatei, so the order of the calls is the order on the slip. Amounts go through
 * BetragSpalte with fixed widths, which keeps the blank padding inside each cell.
 */
#include "reports/gehaltsabrechnung_excel.h"

#include <algorithm>
#include <string>

#include "core/files.h"
#include "core/helpers.h"
#include "core/numconv.h"
#include "data/lohnartzeile.h"
#include "data/satzdatei.h"
#include "reports/gehaltsabrechnung.h"
#include "reports/kontierung.h"

namespace qz {

namespace {

// Most amounts use a 12-wide column with 2 decimals, and B12 keeps those lines short.
std::string B12(long double wert) { return BetragSpalte(wert, 12, 2); }

// The expenses and advance text files are read by the same reader as the posting text files.
std::string Inhalt(const std::string& datei) { return KontierungTextdateiLesen(datei); }

// Holds only references, so it must not outlive the objects passed to ExcelLohnzettelSchreiben,
// which builds and uses it within one call.
class ExcelZettel {
public:
    ExcelZettel(Berichtsdatei& aus, const DienstgeberTexte& dg, const Personalsatz& p, const Abrechnungssatz& r,
                const LohnzettelKonten& konten, const ExcelLohnzettelArt& art)
        : aus_(aus), dg_(dg), p_(p), r_(r), k_(konten), art_(art) {}

    void Kopf();
    void Stammdaten();
    void Bezuege();
    void BruttoBisNetto();
    void NettoBisAuszahlung();
    void Summen(const LohnzettelSummen& s);

private:
    // For example, month 3 gives "Abrechnungsmonat ;3 / " followed by the payroll's year, and the
    // month is not zero-padded.
    std::string Monatszeile() const {
        return "Abrechnungsmonat ;" + std::to_string(r_.Monat) + " / " + std::to_string(r_.Jahr);
    }

    Berichtsdatei& aus_;
    const DienstgeberTexte& dg_;
    const Personalsatz& p_;
    const Abrechnungssatz& r_;
    const LohnzettelKonten& k_;
    const ExcelLohnzettelArt& art_;
};

// The month line appears once on each slip. For a main payroll (Teilabrechnung 0) it goes inside
// the address head, and for a partial payroll it goes in the partial block.
void ExcelZettel::Kopf() {
    if (art_.adresse) {
        // A new page starts only for a slip that has an address head, and never for the report's
        // first slip. A slip without that head follows the previous one on the same page.
        if (!art_.ersterZettel) aus_.Seitenwechsel();
        // A blank salutation leaves just the name, with no leading space.
        aus_.Zeile(NurLeerzeichen(dg_.DGAnrede) ? dg_.DGName : dg_.DGAnrede + " " + dg_.DGName);
        aus_.Zeile(dg_.DGPlz + " " + dg_.DGOrt + " " + dg_.DGStrasse);
        for (int i = 0; i < 4; ++i) aus_.Zeile();
        aus_.Zeile(p_.weiblich ? "Frau" : "Herrn");
        aus_.Zeile(p_.Vorname + " " + p_.FamName);
        aus_.Zeile(p_.Strasse);
        // A blank country gives "A", and any other country text is printed as stored.
        const std::string land = (NurLeerzeichen(p_.AdresseLand) ? "A" : "") + p_.AdresseLand;
        const bool deutschland = p_.AdresseLand == "D" || p_.AdresseLand == "D " || p_.AdresseLand == "D-";
        // Country "D" with PLZ 1067 gives "D-01067 " plus the town. A PLZ of 0 or of 10000 and
        // above, or any other country, is printed without the leading 0.
        const std::string plz = (deutschland && p_.PLZ > 0 && p_.PLZ < 10000 ? "0" : "") + std::to_string(p_.PLZ);
        aus_.Zeile(land + "-" + plz + " " + p_.Ort);
        for (int i = 0; i < 6; ++i) aus_.Zeile();
        aus_.Zeile("L O H N - / G E H A L T S A B R E C H N U N G");
        aus_.Zeile("Dienstgeber ;" + dg_.DGAnrede + " " + dg_.DGName);
        aus_.Zeile(" ;" + dg_.DGPlz + " " + dg_.DGOrt + ", " + dg_.DGStrasse);
        aus_.Zeile();
        if (r_.Teilabrechnung == 0) aus_.Zeile(Monatszeile());
    }
    // A partial payroll puts its number after the title, so partial payroll 2 ends the title line
    // with 2. The 2017 layout changes only the wording.
    if (r_.Teilabrechnung != 0) {
        aus_.Zeile();
        aus_.Zeile((art_.ausgabe2017 ? "A B R E C H N U N G - T E I L  ;" : "T E I L - A B R E C H N U N G  ;") +
                   std::to_string(r_.Teilabrechnung));
        aus_.Zeile(Monatszeile());
    }
}

void ExcelZettel::Stammdaten() {
    // The day range is written only outside the 2017 layout. If only BisDatum is set, the line
    // starts with " bis ".
    if (!art_.ausgabe2017 && r_.VonDatum > 0) {
        aus_.Zeile("Von Tag " + std::to_string(r_.VonDatum) +
                   (r_.BisDatum > 0 ? " bis " + std::to_string(r_.BisDatum) : std::string()));
    } else if (!art_.ausgabe2017 && r_.BisDatum > 0) {
        aus_.Zeile(" bis " + std::to_string(r_.BisDatum));
    }
    aus_.Zeile("PersonalNr ;" + std::to_string(r_.PersonalNr));
    aus_.Zeile("BIC (BLZ/Bank) ;" + r_.Bank);
    aus_.Zeile("IBAN (Konto) ;" + r_.BankKtoNr);
    // The employment group mBSGR is used only with mbgm set and outside the 2017 layout. In every
    // other case the contribution group is printed.
    aus_.Zeile(art_.mbgm && !art_.ausgabe2017 ? "Beschäftigtengruppe ;" + r_.mBSGR
                                              : "BeitragsGruppe ;" + r_.Beitragsgruppe);
    // A code other than 1 to 3 prints the number followed by " = " and an empty text.
    const char* stellung = r_.SozialeStellung == 1   ? "Lehrling"
                           : r_.SozialeStellung == 2 ? "Arbeiter"
                           : r_.SozialeStellung == 3 ? "Angestellter"
                                                     : "";
    aus_.Zeile("Soziale Stellung: ;" + ZahlSpalte(r_.SozialeStellung, 1) + " = " + stellung);
    // Month change and balance of the holiday and time accounts, taken from LohnzettelKonten.
    aus_.Zeile("Urlaub:    ;" + B12(k_.urlaubMonat) + ";Summe: ;" + B12(k_.urlaubGesamt));
    aus_.Zeile("Zeitkonto: ;" + B12(k_.zeitMonat) + ";Summe: ;" + B12(k_.zeitGesamt));
    if (r_.SV_Lohn_Tage > 0) aus_.Zeile("SV/Lst. Tage:;" + std::to_string(r_.SV_Lohn_Tage));
    aus_.Zeile(" ");
    aus_.Zeile("Lohnart;Anzahl;Satz;EUR;Gesamt EUR");
}

// Each earnings line is written only when its amount is set, so a payroll with all amounts zero
// leaves just the header and the closing blank line.
void ExcelZettel::Bezuege() {
    const Abrechnungssatz& r = r_;
    // An hours line has the count, rate and amount in columns 12, 9 and 10 wide.
    auto stunden = [&](const char* label, long double anzahl, long double satz, long double betrag) {
        aus_.Zeile(label + BetragSpalte(anzahl, 12, 2) + ";" + BetragSpalte(satz, 9, 2) + ";" +
                   BetragSpalte(betrag, 10, 2));
    };
    if (r.Gehalt != 0) {
        const char* label = r.SozialeStellung == 1   ? "Lehrlingsentschädigung ;;;"
                            : r.SozialeStellung == 2 ? "Lohn                   ;;;"
                            : r.SozialeStellung == 3 ? "Gehalt                 ;;;"
                                                     : "Bezüge                 ;;;";
        aus_.Zeile(label + B12(r.Gehalt));
    }
    // Normal, holiday and absence hours all print Gehalt in the rate column.
    if (r.LohnNormalstunden > 0) stunden("Normalstd  ;", r.Normalstunden, r.Gehalt, r.LohnNormalstunden);
    if (r.Zulage > 0) aus_.Zeile("Sonstige Bezüge;;;" + B12(r.Zulage));
    if (!r.Bemerkungen.empty()) {
        // A note longer than 50 characters is split in two. A 70-character note gives its first 50
        // characters with a trailing "-", then the other 20 with the closing parenthesis.
        if (r.Bemerkungen.size() <= 50) {
            aus_.Zeile("(" + r.Bemerkungen + ")");
        } else {
            aus_.Zeile("(" + r.Bemerkungen.substr(0, 50) + "-");
            aus_.Zeile(r.Bemerkungen.substr(50) + ")");
        }
    }
    if (r.LohnGehaltMehrstunden > 0) stunden("Mehrstd    ;", r.Mehrstunden, r.MehrstdSatz, r.LohnGehaltMehrstunden);
    if (r.MehrstdZuschlag != 0) aus_.Zeile("mit Mehrstunden-Zuschlag %:;;" + BetragSpalte(r.MehrstdZuschlag, 5, 2));

    struct Ueberstunden {
        const char* label;
        long double stunden;
        long double betrag;
        long double faktor;
    };
    // Each overtime band computes its base and surcharge from Stundenlohn, not from the stored
    // amount. For example, 10 hours at 20 give a base of 200; the surcharge is 100 at factor 0.5
    // and 400 at factor 2.0.
    const Ueberstunden zeilen[] = {
        {"Überstd 50% ;", r.Ueberstunden50, r.LohnGehaltUeberstunden50, 0.5L},
        {"Überstd 75% ;", r.Ueberstunden75, r.LohnGehaltUeberstunden75, 0.75L},
        {"Übstd  100% ;", r.Ueberstunden100, r.LohnGehaltUeberstunden100, 1.0L},
        {"Übstd  200% ;", r.Ueberstunden200, r.LohnGehaltUeberstunden200, 2.0L},
    };
    const long double satz = r.Stundenlohn;
    for (const Ueberstunden& u : zeilen) {
        if (!(u.betrag > 0)) continue;
        stunden(u.label, u.stunden, satz, u.betrag);
        aus_.Zeile("  (Grundbetrag:;" + BetragSpalte(satz * u.stunden, 10, 2) + ";Zuschlag: ;" +
                   B12(satz * u.stunden * u.faktor) + ")");
    }
    if (r.davonNachtZuschl > 0) aus_.Zeile("davon Zuschläge für Nachtarbeit:;;;" + B12(r.davonNachtZuschl));
    if (r.LohnUrlaubstunden > 0) stunden("UrlaubStd  ;", r.Urlaubstunden, r.Gehalt, r.LohnUrlaubstunden);
    if (r.LohnFehlstunden > 0) stunden("FehlStd    ;", r.Fehlstunden, r.Gehalt, r.LohnFehlstunden);
    if (r.SVFreibetrag > 0) aus_.Zeile("davon sozialversicherungsfrei:;;;" + B12(r.SVFreibetrag));
    // Extra wage types are packed text lines. Empty lines are skipped, and so are lines whose
    // count times rate is zero. Count 4 at rate 12.5 gives 50, printed under the line's text with
    // its code in a 3-wide column.
    for (const std::string& zeile : r.Lohnarten) {
        if (zeile.empty()) continue;
        const Lohnartfelder f = LohnartzeileEntpacken(zeile);
        const long double anzahl = StrToFloat(f.anzahl);
        const long double lohnsatz = StrToFloat(f.satz);
        const std::int32_t code = StrToInt(f.code);
        const long double betrag = anzahl * lohnsatz;
        if (betrag == 0) continue;
        aus_.Zeile(f.text);
        aus_.Zeile(" Code: " + ZahlSpalte(code, 3) + "; " + BetragSpalte(anzahl, 12, 2) + "; " +
                   BetragSpalte(lohnsatz, 8, 2) + ";" + BetragSpalte(betrag, 9, 2));
    }
    aus_.Zeile(" ");
}

// The three special payments share one loop. Each appears with its own text only when its amount
// is not zero.
void ExcelZettel::BruttoBisNetto() {
    const Abrechnungssatz& r = r_;
    aus_.Zeile("Brutto lfd. Bezüge; ;;;" + B12(r.Brutto));
    const std::pair<const std::string*, long double> sonderzahlungen[] = {
        {&r.SonderZlg, r.Sonderzahlung}, {&r.SZSVfreiText, r.SZSVfrei}, {&r.SonstSZText, r.SonstSZ}};
    for (const auto& [text, betrag] : sonderzahlungen) {
        if (betrag != 0) aus_.Zeile(*text + ";;;;" + B12(betrag));
    }
    aus_.Zeile("Brutto gesamt; ;;;" + B12(r.BruttoGesamt));
    aus_.Zeile(" ");
    if (r.SachbezuegeAbre > 0) aus_.Zeile("Sachbezüge;;;" + B12(r.SachbezuegeAbre));
    aus_.Zeile();
    if (r.SVFreibetrag > 0) aus_.Zeile("SV-Freibeträge;;;" + B12(r.SVFreibetrag));
    // For deductions, the minus is written in front of the padded column, not inside it.
    if (r.ServiceEntgelt_eCard != 0) aus_.Zeile("Service-Entgelt e-Card ;;;;-" + B12(r.ServiceEntgelt_eCard));
    aus_.Zeile("SV-Abzüge gesamt;;;;-" + B12(r.SV_AbzGes));
    // When NormArbeitszeit is set, it is printed as Pendlerpauschale and subtracted on the
    // Freibetr line: Freibetr 100 and NormArbeitszeit 30 give 70 and 30. When it is not set,
    // Freibetr is shown in full.
    if (r.NormArbeitszeit > 0) {
        if (r.Freibetr > 0)
            aus_.Zeile("LST-Freibeträge ;;;" + B12(static_cast<long double>(r.Freibetr) - r.NormArbeitszeit));
        aus_.Zeile("Pendlerpauschale ;;;" + B12(r.NormArbeitszeit));
    } else if (r.Freibetr > 0) {
        aus_.Zeile("LST-Freibeträge ;;;" + B12(r.Freibetr));
    }
    aus_.Zeile("LST-Grundlage lfd ;;;" + B12(r.GrundlageLST));
    if (r.Alleinverdiener) aus_.Zeile("Alleinverdiener");
    aus_.Zeile("Lohnsteuerbetrag lfd ;;;" + B12(r.LohnsteuerBetrag));
    if (r.GrundlLstSZ != 0) aus_.Zeile("LST-Grundlage Sonderzahlungen ;;;" + B12(r.GrundlLstSZ));
    if (r.LstSZ != 0) aus_.Zeile("Lohnsteuerbetrag Sonderzahlg. ;;;" + B12(r.LstSZ));
    // SonstSZLST is labelled by its sign: a positive value as tax, a negative one as a deduction
    // amount.
    if (r.SonstSZLST > 0) aus_.Zeile("Lohnsteuer sonst. Sonderzahlg. ;;;" + B12(r.SonstSZLST));
    if (r.SonstSZLST < 0) aus_.Zeile("Absetzbetrag Lohnsteuer ;;;" + B12(r.SonstSZLST));
    aus_.Zeile(" ");
    // The total tax adds the three tax fields, so a negative SonstSZLST lowers it: 300 + 50 - 20
    // gives 330.
    aus_.Zeile("Lohnsteuer ;;;; -" +
               B12(static_cast<long double>(r.LohnsteuerBetrag) + r.LstSZ + r.SonstSZLST));
    aus_.Zeile("NettoBetrag ;;;;" + B12(r.NettoBetrag));
    aus_.Zeile(" ");
}

// Expenses and advance texts come from the employee's text files when DateiVerfuegbar accepts
// them. Otherwise a fixed label is printed in their place.
void ExcelZettel::NettoBisAuszahlung() {
    const Abrechnungssatz& r = r_;
    if (r.Spesenersatz > 0) {
        const std::string datei = SpesenTextDatei(r.PersonalNr);
        if (DateiVerfuegbar(datei)) {
            aus_.Text(Inhalt(datei));
        } else {
            aus_.Zeile("Spesenersatz");
        }
        // The expenses amount goes on its own line after the text in both cases.
        aus_.Zeile(" ;;;;" + B12(r.Spesenersatz));
    }
    if (r.Vorschuss != 0) {
        const std::string datei = VorschussTextDatei(r.PersonalNr);
        // With a text file, the advance amount gets its own line with an empty label. Without one,
        // the label and the amount share a line.
        if (DateiVerfuegbar(datei)) {
            aus_.Text(Inhalt(datei));
            aus_.Zeile(";;;; -" + B12(r.Vorschuss));
        } else {
            aus_.Zeile("Vorschuss ;;;; -" + B12(r.Vorschuss));
        }
    }
    if (r.Exekution > 0) aus_.Zeile("Exekution ;;;; -" + B12(r.Exekution));
    if (r.Krankensch > 0) aus_.Zeile("Einbehaltene freiwillige Beiträge ;;;;-" + B12(r.Krankensch));
    aus_.Zeile("Auszahlungsbetrag ;;;;" + B12(r.Auszahlungsbetrag));
    aus_.Zeile(" ");
    aus_.Zeile("BMVG-Beitrag ; " + B12(r.BMVGbetrag));
}

// Running sums up to the current partial payroll, whose number ends the title line.
void ExcelZettel::Summen(const LohnzettelSummen& s) {
    aus_.Zeile();
    aus_.Zeile((art_.ausgabe2017 ? "S U M M E N - bis Abrechnung-Teil ; ;" : "S U M M E N - bis Teil-Abrechnung ; ;") +
               std::to_string(r_.Teilabrechnung));
    aus_.Zeile(" ");
    aus_.Zeile("Brutto Gesamtbetrag ;;;;" + B12(s.brutto));
    aus_.Zeile("Sozialversicherung Gesamtbetrag ;;;;" + B12(s.sv));
    aus_.Zeile("Lohnsteuer Gesamtbetrag ;;;;" + B12(s.lohnsteuer));
    aus_.Zeile("Netto Gesamtbetrag ;;;;" + B12(s.netto));
    aus_.Zeile("Auszahlungsbetrag gesamt ;;;;" + B12(s.auszahlung));
    aus_.Zeile(" ");
}

}  // namespace

// Writes the blocks in slip order, and writes the sums block only when summen is not null.
void ExcelLohnzettelSchreiben(Berichtsdatei& aus, const DienstgeberTexte& dg, const Personalsatz& p,
                              const Abrechnungssatz& r, const LohnzettelKonten& konten,
                              const LohnzettelSummen* summen, const ExcelLohnzettelArt& art) {
    ExcelZettel z(aus, dg, p, r, konten, art);
    z.Kopf();
    z.Stammdaten();
    z.Bezuege();
    z.BruttoBisNetto();
    z.NettoBisAuszahlung();
    if (summen) z.Summen(*summen);
}

}  // namespace qz
