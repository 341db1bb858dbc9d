/*
 * Computes the annual sixth from the current pay on the screen and the payrolls of earlier months,
 * and implements the payroll file those payrolls come from. AbrechnungsDatei loads the whole file
 * at its first lookup and answers every later one from memory. JahressechstelBerechnen resets the
 * year sums, walks the earlier months downwards through each partial number, then writes the sixth
 * and two sums back to the fields. JahressechstelManuellBerechnen sums the same kind of pay
 * without writing anything.
 */
#include "calc/jahressechstel.h"

#include "core/numconv.h"
#include "data/abrechnungsdatei.h"
#include "data/satzdatei.h"

namespace qz {

bool AbrechnungsDatei::Lesen(int personalNr, int monat, int jahr, int teilNr, FruehereAbrechnung& satz) const {
    if (!gelesen_) {
        // One read serves all lookups of a calculation.
        const std::string name = Satzdateiname(basis_, "ABR");
        // A missing file holds no payrolls; one in use ends the calculation
        // (EDateiVerwendet): without its payrolls the sixth would be wrong.
        if (SatzdateiLesbar(name)) {
            for (const Abrechnungssatz& a : AbrechnungssaetzeLesen(name))
                eintraege_.push_back({{a.PersonalNr, a.Monat, a.Jahr, a.Teilabrechnung},
                                      {a.Brutto, a.SachbezuegeAbre, a.LstFreibetragSZ, a.Sonderzahlung, a.SZSVfrei}});
        }
        // Set even when the file is missing, so a missing file is not probed again by later
        // lookups.
        gelesen_ = true;
    }
    // The last record with the full key wins.
    const std::array<int, 4> schluessel{personalNr, monat, jahr, teilNr};
    // Scanning from the back makes the last record in file order win when a key repeats.
    for (auto it = eintraege_.rbegin(); it != eintraege_.rend(); ++it) {
        if (it->schluessel == schluessel) {
            satz = it->werte;
            return true;
        }
    }
    return false;
}

void JahressechstelBerechnen(FeldSpeicher& felder, Jahressummen& summen, const AbrechnungsQuelle& quelle,
                             int hoechsteTeilabrechnung) {
    summen = {};
    const int monat = FeldGanzzahl(felder, "MonatComboBox");
    long double sechstel;
    // With no earlier month the current pay is projected directly: brutto 3000 plus 0 in kind
    // gives 3000 * 12 / 6 = 6000.
    if (monat <= 1) {
        long double b = FeldZahl(felder, "BruttoEdit");
        // The sum is stored in a Real48 before it is doubled.
        Real48 basis = b + FeldZahl(felder, "SachbezuegeAbreEdit");
        sechstel = basis * 2;
    } else {
        const int jahr = FeldGanzzahl(felder, "JahrComboBox");
        const int personalNr = FeldGanzzahl(felder, "PersNrEdit");
        // Because the loop runs downwards, `erster` ends as the earliest month with any payroll,
        // or stays `monat` when there is none.
        int erster = monat;
        // Every sum is stored after each addition (a Real48 rounds it).
        Real48 basis = 0;
        for (int k = monat - 1; k >= 1; --k) {
            for (int t = 0; t <= hoechsteTeilabrechnung; ++t) {
                FruehereAbrechnung a;
                // A missing partial payroll is skipped; it does not stop the search in that month.
                if (!quelle.Lesen(personalNr, k, jahr, t, a)) continue;
                erster = k;
                basis = basis + a.Brutto;
                basis = basis + a.SachbezuegeAbre;
                summen.SummeLstFreibetrSZ = summen.SummeLstFreibetrSZ + a.LstFreibetragSZ;
                summen.SummeSonderZlg = summen.SummeSonderZlg + a.Sonderzahlung;
                // SummeSonderZlg collects both SV-liable and SV-free special payments,
                // SummeSonderZlgSV only the SV-liable ones.
                summen.SummeSonderZlg = summen.SummeSonderZlg + a.SZSVfrei;
                summen.SummeSonderZlgSV = summen.SummeSonderZlgSV + a.Sonderzahlung;
            }
        }
        basis = basis + FeldZahl(felder, "BruttoEdit");
        basis = basis + FeldZahl(felder, "SachbezuegeAbreEdit");
        // Divides by the months from the earliest paid month through the current one, gaps
        // included: month 5 with payrolls only in months 2 and 4 divides by 4.
        sechstel = basis * 2 / (monat - erster + 1);
    }
    // When the box is ticked the user's text stays and "J6_reduktionEdit" is not read at all; the
    // two sums are written either way.
    if (!felder.Angekreuzt("JSmanuellCB"))
        felder.TextSetzen("JahressechstelEdit", FloatToStr(sechstel - FeldZahl(felder, "J6_reduktionEdit")));
    felder.TextSetzen("SummeLstFreibetrSZEdit", FloatToStr(summen.SummeLstFreibetrSZ));
    felder.TextSetzen("SummeSonderZlgEdit", FloatToStr(summen.SummeSonderZlg));
}

long double JahressechstelManuellBerechnen(const FeldSpeicher& felder, const AbrechnungsQuelle& quelle) {
    const int monat = FeldGanzzahl(felder, "MonatComboBox");
    long double summe = 0;
    if (monat >= 2) {
        const int jahr = FeldGanzzahl(felder, "JahrComboBox");
        const int personalNr = FeldGanzzahl(felder, "PersNrEdit");
        for (int k = monat - 1; k >= 1; --k) {
            // Only partial numbers 0 and 1 count here, whatever limit the automatic calculation
            // uses.
            for (int t = 0; t <= 1; ++t) {
                FruehereAbrechnung a;
                if (quelle.Lesen(personalNr, k, jahr, t, a)) summe = summe + a.Brutto + a.SachbezuegeAbre;
            }
        }
    }
    long double b = FeldZahl(felder, "BruttoEdit");
    // Returns the total pay without dividing it by the months or projecting it to a year.
    return summe + b + FeldZahl(felder, "SachbezuegeAbreEdit");
}

}  // namespace qz
