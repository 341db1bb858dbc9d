/*
 * Builds the texts of the three hidden wage-tax test commands. The comparison printout runs the
 * 2004 monthly, 2005 and 2004 daily tariffs over 1000 bases. Each number is formatted by ZahlFeld,
 * which rounds on the exact decimal expansion of the value. The other two commands convert one
 * text, run the 2018 tariff and format its result through the program's number conversions.
 */
#include "calc/lst_test.h"

#include <cmath>
#include <cstdio>

#include "core/files.h"
#include "core/numconv.h"

namespace qz {

namespace {

// A number right-aligned in `breite` characters with `stellen` decimals and
// a decimal point, rounded half away from zero on its exact decimal digits;
// a longer number is written in full.
std::string ZahlFeld(long double wert, int breite, int stellen) {
    // A negative zero prints without a sign.
    const bool negativ = std::signbit(wert) && wert != 0.0L;
    const long double betrag = std::fabs(wert);
    // Far more decimals than an extended value of this size has: the text
    // below is its exact expansion.
    char puffer[5200];  // room for the largest extended value
    // With 100 decimals, `stellen` must stay below 100 so the rounding digit read below exists.
    const int n = std::snprintf(puffer, sizeof puffer, "%.100Lf", betrag);
    const std::string voll(puffer, static_cast<std::size_t>(n));
    const auto punkt = voll.find('.');

    // The point is dropped so a carry can run from the decimals into the integer digits.
    std::string ziffern = voll.substr(0, punkt) + voll.substr(punkt + 1, static_cast<std::size_t>(stellen));
    // Only the first dropped digit decides, on the magnitude, which rounds half away from zero
    // once the sign is added back.
    if (voll[punkt + 1 + static_cast<std::size_t>(stellen)] >= '5') {
        std::size_t i = ziffern.size();
        while (i > 0) {
            --i;
            if (ziffern[i] == '9') {
                ziffern[i] = '0';
            } else {
                ++ziffern[i];
                break;
            }
            // A carry out of the first digit adds a new leading '1': 99.996 with two decimals
            // gives "9999", carries to "0000", becomes "10000" and reads "100.00".
            if (i == 0) ziffern.insert(ziffern.begin(), '1');
        }
    }
    const std::size_t ganz = ziffern.size() - static_cast<std::size_t>(stellen);
    std::string text = negativ ? "-" : "";
    text += ziffern.substr(0, ganz);
    if (stellen > 0) text += "." + ziffern.substr(ganz);
    // Only pads on the left; a longer text is never cut.
    if (static_cast<int>(text.size()) < breite) text.insert(0, static_cast<std::size_t>(breite) - text.size(), ' ');
    return text;
}

constexpr long double kEinDreissigstel = 1.0L / 30.0L;

}  // namespace

std::string LstVergleichText(const LstFormularWerte& formular) {
    std::string text = " Grundlage   jährlich  Lst2004   Lst2005  Diff05-04  TagesLst04(/30*30 tage)\r\n";
    text += std::string(77, '-') + "\r\n";
    // Incremented before each row, so the rows run from 110 to 100 + 10 * 1000 = 10100, summed in
    // a Real48.
    Real48 grundlage = 100;
    for (int zeile = 0; zeile < 1000; ++zeile) {
        grundlage = grundlage + 10.0L;
        Real48 lst2004;
        Real48 lst2005;
        Real48 tagesLst;
        LohnsteuerTarif2004(lst2004, grundlage, formular);
        LohnsteuerTarif2005(formular.Absetzbetrag(), lst2005, grundlage, formular.anzahlKinder);
        // The daily tariff is always taken without credit for one day, then multiplied by 30 in
        // its column.
        TagesLohnsteuerTarif2004(false, 1, tagesLst, grundlage * kEinDreissigstel);
        text += ZahlFeld(grundlage, 10, 2);
        text += ZahlFeld(grundlage * 12.0L, 10, 2);
        text += ZahlFeld(lst2004, 10, 2);
        text += ZahlFeld(lst2005, 10, 2);
        text += ZahlFeld(static_cast<long double>(lst2005) - static_cast<long double>(lst2004), 10, 2);
        text += ZahlFeld(tagesLst * 30.0L, 10, 2);
        text += "\r\n";
    }
    return text;
}

void LstVergleichSchreiben(std::string_view berichtsdatei, const LstFormularWerte& formular) {
    DateiErsetzen(berichtsdatei, LstVergleichText(formular));
}

std::string LohnsteuerTestBerechnen(std::string& einkommen, std::string_view grundlageLst,
                                    const LstFormularWerte& formular) {
    // Replaces the caller's text in place, so the caller sees the substituted base.
    if (einkommen == "0") einkommen = std::string(grundlageLst);
    const Real48 grundlage = StrToFloat(einkommen);
    Real48 lst;
    LohnsteuerTarif(formular.Absetzbetrag(), lst, grundlage, formular.anzahlKinder);
    return FloatToStrFixed(lst, 15, 2);
}

std::string LstTestMeldung(std::string_view gehalt, const LstFormularWerte& formular) {
    const Real48 grundlage = StrToFloat(gehalt);
    Real48 lst;
    // Unlike "berechnen", only the sole-earner box sets the credit here.
    LohnsteuerTarif(formular.alleinverdiener, lst, grundlage, formular.anzahlKinder);
    return FloatToStr(lst);
}

}  // namespace qz
