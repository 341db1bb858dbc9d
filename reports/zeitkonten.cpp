/*
 * Writes two per-employee reports from the employee file and the whole payroll file, both read by
 * DateienLesen. DienstnehmerZeitenBericht prints, for every employee, the eight hour fields of
 * each payroll within a month range of one year, followed by column sums. UrlaubsZeitkontoBericht
 * prints, for the edition's year, an opening balance from earlier years, one line per payroll of
 * that year, and a total. In both, a form feed precedes every employee page except the first, and
 * a partial payroll is marked by '*' after its month.
 */
#include "reports/zeitkonten.h"

#include <array>
#include <string>
#include <vector>

#include "data/abrechnungsdatei.h"
#include "data/aktueller_dienstgeber.h"
#include "data/personaldatei.h"
#include "data/satzdatei.h"
#include "editions/edition.h"
#include "reports/berichtsrahmen.h"

namespace qz {

namespace {

// "SV-Nr: ..." with the employment group in mBGM mode, else the
// contribution group; the 2017 edition always prints the group.
std::string SvNrZeile(const Personalsatz& p, bool beschaeftigtengruppe) {
    return "SV-Nr: " + p.SVNr +
           (beschaeftigtengruppe ? " Beschäftigtengruppe: " + p.mBSGR : " BeitragsGruppe: " + p.Beitragsgruppe);
}

// The employment group is printed only when the edition uses the current report form and mBGM mode
// is on; otherwise the contribution group is printed.
bool MitBeschaeftigtengruppe() { return AktuelleEdition().berichtsformAktuell && MbgmModus(); }

// Either case is one character wide, so main and partial lines keep the same columns.
std::string Teilmarke(const Abrechnungssatz& r) { return r.Teilabrechnung > 0 ? "*" : " "; }

// Reads both files after the probes; false (message shown, report left
// empty) when one is not available.
bool DateienLesen(std::string_view base, std::string_view suffix, std::vector<Personalsatz>& personal,
                  std::vector<Abrechnungssatz>& abrechnungen) {
    // On false the callers close the still empty report and return.
    if (!BerichtsdateienVerfuegbar(base, suffix)) return false;
    personal = PersonalsaetzeLesen(BerichtsPersonaldatei());
    abrechnungen = AbrechnungssaetzeLesen(Satzdateiname(base, suffix));
    return true;
}

}  // namespace

void DienstnehmerZeitenBericht(std::string_view base, std::string_view suffix, std::int32_t vonMonat,
                               std::int32_t bisMonat, std::int32_t jahr) {
    // The report is opened before the files are read, so an unavailable file leaves it empty once
    // Schliessen runs.
    Berichtsdatei aus;
    std::vector<Personalsatz> personal;
    std::vector<Abrechnungssatz> abrechnungen;
    if (!DateienLesen(base, suffix, personal, abrechnungen)) {
        aus.Schliessen();
        return;
    }
    const bool gruppe = MitBeschaeftigtengruppe();
    bool erster = true;
    for (const Personalsatz& p : personal) {
        // The form feed comes before every page except the first, so the report neither starts nor
        // ends with an empty page.
        if (!erster) aus.Text("\f");
        erster = false;
        aus.Zeile("DIENSTNEHMER-ZEITEN von " + std::string(base));
        aus.Zeile("DN: " + p.FamName + " " + p.Vorname + ", " + p.Ort);
        aus.Zeile(SvNrZeile(p, gruppe));
        aus.Zeile("Für den Zeitraum von: " + ZahlSpalte(vonMonat, 2) + " bis " + ZahlSpalte(bisMonat, 2) + " " +
                  ZahlSpalte(jahr, 4));
        aus.Zeile(std::string(101, '-'));
        aus.Zeile("Monat   Normalstd     MehrStd  UeberStd50  UeberStd75 UeberStd100 UeberStd200   UrlaubStd     FehlStd");
        aus.Zeile(std::string(101, '-'));
        // The sums follow the column order. They start at zero, so an employee without a payroll
        // in the period gets a sum line of zeros.
        std::array<long double, 8> summen{};
        for (const Abrechnungssatz& r : abrechnungen) {
            // The whole payroll file is scanned for each employee, and main and partial payrolls
            // both pass.
            if (r.PersonalNr != p.PersonalNr || r.Jahr != jahr || r.Monat < vonMonat || r.Monat > bisMonat) continue;
            const std::array<long double, 8> werte = {r.Normalstunden,   r.Mehrstunden,     r.Ueberstunden50,
                                                      r.Ueberstunden75,  r.Ueberstunden100, r.Ueberstunden200,
                                                      r.Urlaubstunden,   r.Fehlstunden};
            // Month and marker take 5 characters, matching the 5 blanks that open the sum line, so
            // the sums sit under their columns.
            std::string zeile = ZahlSpalte(r.Monat, 4) + Teilmarke(r);
            for (std::size_t i = 0; i < werte.size(); ++i) {
                zeile += BetragSpalte(werte[i], 12, 2);
                summen[i] += werte[i];
            }
            aus.Zeile(zeile);
        }
        aus.Zeile(std::string(101, '-'));
        // These 5 blanks stand in for the month and marker columns of the payroll lines.
        std::string summenzeile(5, ' ');
        for (long double s : summen) summenzeile += BetragSpalte(s, 12, 2);
        aus.Zeile(summenzeile);
        aus.Zeile(std::string(101, '='));
        aus.Zeile("*) Teilabrechnung");
    }
    aus.Schliessen();
}

void UrlaubsZeitkontoBericht(std::string_view base, std::string_view suffix, std::int32_t /*jahr*/,
                             std::int32_t personalNrFilter) {
    Berichtsdatei aus;
    std::vector<Personalsatz> personal;
    std::vector<Abrechnungssatz> abrechnungen;
    if (!DateienLesen(base, suffix, personal, abrechnungen)) {
        aus.Schliessen();
        return;
    }
    // The year comes from the edition, not from the parameter.
    const std::int32_t berichtsjahr = AktuelleEdition().jahr;
    const bool gruppe = MitBeschaeftigtengruppe();
    bool erster = true;
    for (const Personalsatz& p : personal) {
        // A filter of 0 lists every employee of the employee file.
        if (personalNrFilter != 0 && p.PersonalNr != personalNrFilter) continue;
        if (!erster) aus.Text("\f");
        erster = false;
        aus.Zeile("URLAUBS- UND ZEITKONTO von " + std::string(base));
        aus.Zeile("DN: " + p.FamName + " " + p.Vorname);
        aus.Zeile("    " + p.Ort);
        aus.Zeile(SvNrZeile(p, gruppe));
        aus.Zeile("Für den Zeitraum von: 1 bis 12 " + ZahlSpalte(berichtsjahr, 4));
        aus.Zeile(std::string(55, '-'));
        aus.Zeile("Monat                  Urlaub               Zeitkonto");
        aus.Zeile(std::string(55, '-'));

        // The total includes the opening balance. Example: 3 days from last year and 2 days over
        // this year's months give an opening balance of 3 and a total of 5.
        long double urlaubAnfang = 0, zeitAnfang = 0, urlaubGesamt = 0, zeitGesamt = 0;
        for (const Abrechnungssatz& r : abrechnungen) {
            // Records of later years are left out of both balances and out of the month lines.
            if (r.PersonalNr != p.PersonalNr || r.Jahr > berichtsjahr) continue;
            if (r.Jahr < berichtsjahr) {
                urlaubAnfang += r.UrlaubsKontoTage;
                zeitAnfang += r.ZeitKontoStd;
            }
            urlaubGesamt += r.UrlaubsKontoTage;
            zeitGesamt += r.ZeitKontoStd;
        }
        aus.Zeile("    Anfangsstand:" + BetragSpalte(urlaubAnfang, 12, 2) + BetragSpalte(zeitAnfang, 24, 2));
        aus.Zeile(std::string(55, '-'));
        for (const Abrechnungssatz& r : abrechnungen) {
            // Only months 1 to 12 get a line. A record of the year with any other month still
            // counts in the total.
            if (r.PersonalNr != p.PersonalNr || r.Jahr != berichtsjahr || r.Monat < 1 || r.Monat > 12) continue;
            // The label and width arguments add up to 29 in both kinds of line: 17 + 12 for the
            // balance lines, 4 + 1 + 24 here.
            aus.Zeile(ZahlSpalte(r.Monat, 4) + Teilmarke(r) + BetragSpalte(r.UrlaubsKontoTage, 24, 2) +
                      BetragSpalte(r.ZeitKontoStd, 24, 2));
        }
        aus.Zeile(std::string(55, '-'));
        aus.Zeile("    Gesamt:      " + BetragSpalte(urlaubGesamt, 12, 2) + BetragSpalte(zeitGesamt, 24, 2));
        aus.Zeile(std::string(56, '='));
        aus.Zeile("*) Teilabrechnung");
    }
    aus.Schliessen();
}

}  // namespace qz
