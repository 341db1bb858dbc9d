#include "calc/jahressechstel.h"

#include "core/numconv.h"
#include "data/abrechnungssatz.h"
#include "data/satzdatei.h"

namespace qz {

namespace {

// Key offsets of the payroll record.
constexpr std::size_t kOffsetMonat = 4;
constexpr std::size_t kOffsetJahr = 8;
constexpr std::size_t kOffsetPersonalNr = 12;
constexpr std::size_t kOffsetTeilabrechnung = 1916;

}  // namespace

bool AbrechnungsDatei::Lesen(int personalNr, int monat, int jahr, int teilNr, FruehereAbrechnung& satz) const {
    if (!gelesen_) {
        // One read serves all lookups of a calculation.
        const std::string name = Satzdateiname(basis_, "ABR");
        verfuegbar_ = DateiVerfuegbar(name);
        if (verfuegbar_) saetze_ = SatzdateiLesen(name, kAbrechnungssatzGroesse);
        gelesen_ = true;
    }
    if (!verfuegbar_) return false;
    // The last record with the full key wins.
    for (std::size_t i = saetze_.Anzahl(); i-- > 0;) {
        if (saetze_.Int32(i, kOffsetPersonalNr) == personalNr && saetze_.Int32(i, kOffsetMonat) == monat &&
            saetze_.Int32(i, kOffsetJahr) == jahr && saetze_.Int32(i, kOffsetTeilabrechnung) == teilNr) {
            Abrechnungssatz a = AbrechnungssatzDekodieren(saetze_.Satz(i));
            satz = {a.Brutto, a.SachbezuegeAbre, a.LstFreibetragSZ, a.Sonderzahlung, a.SZSVfrei};
            return true;
        }
    }
    return false;
}

void JahressechstelBerechnen(FeldSpeicher& felder, Jahressummen& summen, const AbrechnungsQuelle& quelle) {
    summen = {};
    const int monat = FeldGanzzahl(felder, "MonatComboBox");
    long double sechstel;
    if (monat <= 1) {
        long double b = FeldZahl(felder, "BruttoEdit");
        Real48 basis = b + FeldZahl(felder, "SachbezuegeAbreEdit");
        sechstel = basis * 2;
    } else {
        const int jahr = FeldGanzzahl(felder, "JahrComboBox");
        const int personalNr = FeldGanzzahl(felder, "PersNrEdit");
        int erster = monat;
        Real48 basis = 0;
        for (int k = monat - 1; k >= 1; --k) {
            for (int t = 0; t <= kHoechsteTeilabrechnung; ++t) {
                FruehereAbrechnung a;
                if (!quelle.Lesen(personalNr, k, jahr, t, a)) continue;
                erster = k;
                basis = basis + a.Brutto + a.SachbezuegeAbre;
                summen.SummeLstFreibetrSZ = summen.SummeLstFreibetrSZ + a.LstFreibetragSZ;
                summen.SummeSonderZlg = summen.SummeSonderZlg + a.Sonderzahlung + a.SZSVfrei;
                summen.SummeSonderZlgSV = summen.SummeSonderZlgSV + a.Sonderzahlung;
            }
        }
        long double b = FeldZahl(felder, "BruttoEdit");
        basis = basis + b + FeldZahl(felder, "SachbezuegeAbreEdit");
        sechstel = basis * 2 / (monat - erster + 1);
    }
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
            for (int t = 0; t <= 1; ++t) {
                FruehereAbrechnung a;
                if (quelle.Lesen(personalNr, k, jahr, t, a)) summe = summe + a.Brutto + a.SachbezuegeAbre;
            }
        }
    }
    long double b = FeldZahl(felder, "BruttoEdit");
    return summe + b + FeldZahl(felder, "SachbezuegeAbreEdit");
}

}  // namespace qz
