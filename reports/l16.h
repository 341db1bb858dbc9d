#pragma once
// The annual wage slip on the form L16: per employee the payroll records of
// the period added up and written as text onto the two page images of the
// form in the preview window, shown modally one employee after the other.
// Deregistered employees get no form; they are listed in the report file.
#include <string>

namespace qz {

// Page images, looked for in the working folder.
inline constexpr const char* kL16Seite1Datei = "L16_Seite1_2013.bmp";
inline constexpr const char* kL16Seite2Datei = "L16_Seite2_2013.bmp";
// ... of the form before 2007.
inline constexpr const char* kL16Seite1DateiVor2007 = "L16_Seite1.bmp";
inline constexpr const char* kL16Seite2DateiVor2007 = "L16_Seite2.bmp";

// Amounts on the form: fixed notation with 2 (BetragText15, BetragText8) or
// 0 decimals, rounded half away from zero, at most 12 (8) significant
// digits, decimal comma, no thousands separator, right-aligned to 15, 8 or
// `breite` characters; a longer text is returned unchanged. A value with
// more integer digits than the significant digits allow comes out in
// exponent notation. (Their own namespace: core has a BetragText15 of
// another precision.)
namespace l16 {
std::string BetragText15(long double betrag);
std::string BetragText8(long double betrag);
std::string BetragTextGanz(long double betrag, int breite);
}  // namespace l16

// (B, "ABR", from-month, to-month, year, re-create, personnel filter, from-day,
// to-day, with foreign work)
void L16Formular(const std::string& baseName, const std::string& ext, int vonMonat, int bisMonat, int jahr,
                 bool neuErzeugen, int personalNrFilter, int vonTag, int bisTag, bool mitAuslandstaetigkeit);

// The form before 2007: every payroll record of the period counts, all
// texts go onto page 1 of TDruckansichtForm; no report file.
// (B, "ABR", from-month, to-month, year, re-create, personnel filter, from-day, to-day)
void L16FormularVor2007(const std::string& baseName, const std::string& ext, int vonMonat, int bisMonat, int jahr,
                        bool neuErzeugen, int personalNrFilter, int vonTag, int bisTag);

}  // namespace qz
