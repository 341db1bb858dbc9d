/*
 * Writes the wage-account details report. A head with the employer and the period comes first.
 * Then, for each employee in the personnel file that passes the filter, it writes a name block
 * and, for each payroll record in the period, the pay lines and the gross of current pay.
 * BezugszeilenSchreiben builds those pay lines from one record with the two column helpers below,
 * and its Bemerkungsform argument lets the pay slip share it. All output goes through one
 * Berichtsdatei, which is closed at the end.
 */
#include "reports/lohnkonten_details.h"

#include <string>
#include <vector>

#include "core/helpers.h"
#include "core/numconv.h"
#include "data/abrechnungsdatei.h"
#include "data/abrechnungssatz.h"
#include "data/dienstgebersatz.h"
#include "data/lohnartzeile.h"
#include "data/personaldatei.h"
#include "data/satzdatei.h"
#include "reports/berichtsrahmen.h"
#include "reports/betriebssummenblatt.h"

namespace qz {

namespace {

// The rules are 56 wide, the same width as the gross line: 44 padded characters plus a 12-wide
// amount.
const std::string kStrich56(56, '-');
const std::string kDoppelstrich56(56, '=');

// Label filled to 31 + amount (12, 2): the amount ends at column 43.
std::string Spalte43(std::string_view label, long double betrag) {
    std::string zeile = Aufgefuellt(label, 31);
    BetragSpalteAnhaengen(zeile, betrag, 12, 2);
    return zeile;
}
// Hours, rate and amount of a pay line.
std::string Stundenzeile(std::string_view label, long double stunden, long double satz, long double betrag) {
    // The columns take 12 + 12 + 9 + 10 characters, so the amount ends at column 43, as in
    // Spalte43, for labels of at most 12 characters.
    std::string zeile = Aufgefuellt(label, 12);
    BetragSpalteAnhaengen(zeile, stunden, 12, 2);
    BetragSpalteAnhaengen(zeile, satz, 9, 2);
    BetragSpalteAnhaengen(zeile, betrag, 10, 2);
    return zeile;
}

}  // namespace

void BezugszeilenSchreiben(Berichtsdatei& aus, const Abrechnungssatz& r, Bemerkungsform form) {
    if (r.Gehalt != 0) {
        // Social status 1, 2 and 3 pick the label; any other value, including 0, prints "Bezüge:".
        const char* label = r.SozialeStellung == 1   ? "Lehrlingsentschädigung:"
                            : r.SozialeStellung == 2 ? "Lohn:"
                            : r.SozialeStellung == 3 ? "Gehalt:"
                                                     : "Bezüge:";
        aus.Zeile(Spalte43(label, r.Gehalt));
        // The one-off payment sits inside the salary block, so it is not printed when Gehalt is 0.
        if (r.BE_BeitragspflEinmalzahlung != 0)
            aus.Zeile(Spalte43("Beitragspflichtige Einmalzlg.: ", r.BE_BeitragspflEinmalzahlung));
    }
    // The rate column of the normal, holiday and absence hour lines is filled from Gehalt, not
    // from Stundenlohn.
    if (r.LohnNormalstunden > 0) aus.Zeile(Stundenzeile("Normalstd:", r.Normalstunden, r.Gehalt, r.LohnNormalstunden));
    if (r.Zulage > 0) aus.Zeile(Spalte43("Sonstige Bezüge:", r.Zulage));
    if (!r.Bemerkungen.empty()) {
        const bool klammern = form == Bemerkungsform::Klammern;
        const std::string auf = klammern ? "(" : "", zu = klammern ? ")" : "";
        if (!klammern) aus.Zeile("Bemerkungen: ");
        // The split counts chars, not letters. For example, a 70-char remark in Klammern form
        // gives "(" plus the first 50 chars plus "-", and then " " plus the last 20 chars plus
        // ")".
        if (r.Bemerkungen.size() <= 50) {
            aus.Zeile(auf + r.Bemerkungen + zu);
        } else {
            aus.Zeile(auf + r.Bemerkungen.substr(0, 50) + "-");
            aus.Zeile(" " + r.Bemerkungen.substr(50) + zu);
        }
    }
    if (r.LohnGehaltMehrstunden > 0)
        aus.Zeile(Stundenzeile("Mehrstd:", r.Mehrstunden, r.MehrstdSatz, r.LohnGehaltMehrstunden));
    // The surcharge percentage is printed whenever it is nonzero, even when no extra-hours line
    // was written above.
    if (r.MehrstdZuschlag != 0)
        aus.Zeile("(mit Mehrstunden-Zuschlag:  " + BetragSpalte(r.MehrstdZuschlag, 5, 2) + " %)");

    struct Ueberstunden {
        const char* label;
        long double stunden;
        long double betrag;
        long double faktor;
    };
    // The factor is the surcharge share of the basic amount. For example, 10 h at a rate of 20
    // with the 50% row gives a basic amount of 200 and a surcharge of 100.
    const Ueberstunden zeilen[] = {
        {"Überstd 50%", r.Ueberstunden50, r.LohnGehaltUeberstunden50, 0.5L},
        {"Überstd 75%", r.Ueberstunden75, r.LohnGehaltUeberstunden75, 0.75L},
        {"Übstd  100%", r.Ueberstunden100, r.LohnGehaltUeberstunden100, 1.0L},
        {"Übstd  200%", r.Ueberstunden200, r.LohnGehaltUeberstunden200, 2.0L},
    };
    // All four overtime rows use the one hourly wage; the record's per-row amounts are printed but
    // not used in the breakdown.
    const long double satz = r.Stundenlohn;
    for (const Ueberstunden& u : zeilen) {
        // Zero and negative amounts are skipped, and so is a NaN, because the test is written as
        // "not greater than 0".
        if (!(u.betrag > 0)) continue;
        aus.Zeile(Stundenzeile(u.label, u.stunden, satz, u.betrag));
        std::string zeile = "  (Grundbetrag:";
        BetragSpalteAnhaengen(zeile, satz * u.stunden, 9, 2);
        zeile += " Zuschlag: ";
        BetragSpalteAnhaengen(zeile, satz * u.stunden * u.faktor, 8, 2);
        zeile += ')';
        aus.Zeile(zeile);
    }
    if (r.davonNachtZuschl > 0) {
        // This is the 100% overtime basic amount, rate times hours; for example, 5 h at 20 gives
        // 100.
        aus.Zeile("(davon Zuschlag Nachtarbeit § 68:" + BetragSpalte(satz * r.Ueberstunden100, 10, 2) + ")");
        aus.Zeile("(steuerfrei für Nachtarbeit § 68:" + BetragSpalte(r.davonNachtZuschl, 10, 2) + ")");
    }
    if (r.LohnUrlaubstunden > 0)
        aus.Zeile(Stundenzeile("UrlaubStd:", r.Urlaubstunden, r.Gehalt, r.LohnUrlaubstunden));
    if (r.LohnFehlstunden > 0) aus.Zeile(Stundenzeile("FehlStd:", r.Fehlstunden, r.Gehalt, r.LohnFehlstunden));
    // The amount is computed as count times rate rather than read from the line. For example, 3 ×
    // 12.50 gives 37.50; a product of 0 suppresses both the text line and the code line.
    for (const std::string& zeile : r.Lohnarten) {
        if (zeile.empty()) continue;
        const Lohnartfelder f = LohnartzeileEntpacken(zeile);
        const long double anzahl = StrToFloat(f.anzahl);
        const long double lohnartSatz = StrToFloat(f.satz);
        const std::int32_t code = StrToInt(f.code);
        const long double betrag = anzahl * lohnartSatz;
        if (betrag == 0) continue;
        aus.Zeile(f.text);
        std::string codezeile = " Code: " + ZahlSpalte(code, 3) + "  ";
        BetragSpalteAnhaengen(codezeile, anzahl, 12, 2);
        codezeile += ' ';
        BetragSpalteAnhaengen(codezeile, lohnartSatz, 8, 2);
        codezeile += ' ';
        BetragSpalteAnhaengen(codezeile, betrag, 9, 2);
        aus.Zeile(codezeile);
    }
}

void LohnkontenDetailsBericht(std::string_view base, std::string_view suffix, std::int32_t vonMonat,
                              std::int32_t bisMonat, std::int32_t jahr, std::int32_t personalNrFilter) {
    Berichtsdatei aus;
    const DienstgeberTexte& dg = Dienstgeberdaten;
    aus.Zeile("Lohnkonten-Details");
    aus.Zeile("enthält Details über die Lohnarten der lfd. Bezüge");
    aus.Zeile();
    aus.Zeile("Dienstgeber: " + dg.DGAnrede + " " + dg.DGName);
    if (!dg.DGOrt.empty()) aus.Zeile(dg.DGPlz + " " + dg.DGOrt + ", " + dg.DGStrasse);
    aus.Zeile();
    aus.Zeile(LohnkontoZeitraumZeile(vonMonat, bisMonat, jahr));
    // The file check is reported only after the head is written.
    DateipruefungMelden(BerichtsdateienPruefen(base, suffix));
    const std::vector<Personalsatz> personal = PersonalsaetzeLesen(BerichtsPersonaldatei());
    const Abrechnungsbestand abrechnungen = Abrechnungsbestand::Lesen(Satzdateiname(base, suffix), personalNrFilter);
    for (const Personalsatz& p : personal) {
        // A filter of 0 lists every employee.
        if (personalNrFilter != 0 && personalNrFilter != p.PersonalNr) continue;
        aus.Zeile();
        aus.Zeile(kDoppelstrich56);
        aus.Zeile("P E R S O N A L - N R . : " + std::to_string(p.PersonalNr));
        aus.Zeile(kDoppelstrich56);
        aus.Zeile("Name: " + p.FamName + " " + p.Vorname + ", " + p.Ort);
        for (const Abrechnungssatz& r : abrechnungen.Von(p.PersonalNr)) {
            // The period and the employee are checked again here, so a record of another year or
            // month never reaches the pay lines.
            if (r.PersonalNr != p.PersonalNr || r.Jahr != jahr || r.Monat < vonMonat || r.Monat > bisMonat) continue;
            aus.Zeile();
            // Partial payrolls get an extra heading line; main payrolls (0) do not.
            if (r.Teilabrechnung > 0) aus.Zeile("Teil-Abrechnung " + std::to_string(r.Teilabrechnung));
            aus.Zeile("Abrechnungsmonat: " + std::to_string(r.Monat) + " / " + std::to_string(r.Jahr));
            aus.Zeile(kStrich56);
            aus.Zeile("Lohnart           Anzahl     Satz       EUR   Gesamt EUR");
            aus.Zeile(kStrich56);
            BezugszeilenSchreiben(aus, r, Bemerkungsform::MitUeberschrift);
            aus.Zeile(kStrich56);
            aus.Zeile(Aufgefuellt("Brutto lfd. Bezüge:", 44) + BetragSpalte(r.Brutto, 12, 2));
        }
    }
    // The report is closed only after every employee has been written.
    aus.Schliessen();
}

}  // namespace qz
