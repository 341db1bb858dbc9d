#pragma once
// Text <-> number and date under the program's fixed regional formats:
// decimal separator ',', thousands separator '.', dates "dd.MM.yyyy" and
// "dddd, d. MMMM yyyy", times "hh:mm" and "hh:mm:ss".
// Conversion failures raise EConvertError with the framework's German texts.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/errors.h"

namespace qz {

// Text to float: the whole text (leading/trailing blanks allowed as the
// framework allowed them), decimal comma, optional sign and exponent, no
// thousands separators. Failure: "'<text>' ist kein gültiger Fließkommawert".
long double StrToFloat(std::string_view text);
bool TryStrToFloat(std::string_view text, long double& wert);

// Text to 32-bit integer (decimal, or '$' hex as the framework allowed).
// Failure: "'<text>' ist kein gültiger Integerwert".
std::int32_t StrToInt(std::string_view text);
bool TryStrToInt(std::string_view text, std::int32_t& wert);
std::int32_t StrToIntDef(std::string_view text, std::int32_t vorgabe);
std::string IntToStr(std::int64_t wert);

// Fixed notation with `stellen` decimals at `praezision` significant digits:
// rounds once, half away from zero, on the decimal digits at the last kept
// decimal, or at the `praezision`-th significant digit where that lies
// further left (the digits beyond it then print as zeros).
std::string FloatToStrFixed(long double wert, int praezision, int stellen);
// The same text, always over the value's first 18 decimal digits (printed
// exactly, then rounded as above). FloatToStrFixed computes the common
// amounts in integers instead and gives this text for every value; the
// tests hold it to this one.
std::string FloatToStrFixedAllgemein(long double wert, int praezision, int stellen);
// FloatToStrFixed's text with `dezimalzeichen` for the decimal comma,
// blanks in front to `breite` characters (a longer text in full), appended
// to `ziel`.
void FloatToStrFixedAnhaengen(std::string& ziel, long double wert, int praezision, int stellen, char dezimalzeichen,
                              int breite);
// The amount convention: two decimals at ten significant digits ("1234,50").
std::string BetragText(long double wert);
// Four decimals at ten significant digits ("15,3000").
std::string BetragText4(long double wert);
// Two decimals at fifteen significant digits.
std::string BetragText15(long double wert);
// The general format: shortest text with up to 15 significant digits,
// no trailing zeros ("12,5", "100", "1E20" style for large exponents).
std::string FloatToStr(long double wert);

// Rounding to the nearest integer, halves to the even neighbour; outside
// the 32-bit/64-bit range it raises EInvalidOp.
std::int32_t Round32(long double wert);
std::int64_t Round64(long double wert);
// Truncation toward zero.
std::int64_t Trunc64(long double wert);

struct Datum {
    int jahr = 0;
    int monat = 0;
    int tag = 0;
    friend bool operator==(const Datum&, const Datum&) = default;
};

struct Zeitpunkt {
    Datum datum;
    int stunde = 0;
    int minute = 0;
    int sekunde = 0;
    int millisekunde = 0;
};

bool DatumGueltig(int jahr, int monat, int tag);
int TageImMonat(int jahr, int monat);
// 1 = Monday ... 7 = Sunday.
int Wochentag(const Datum& d);
// "dd.MM.yyyy"
std::string DateToStr(const Datum& d);
// Accepts "d.M.yyyy", "dd.MM.yy" (two-digit years as the framework read
// them) and "d.M." (current year). Failure: "'<text>' ist kein gültiges Datum".
Datum StrToDate(std::string_view text);
bool TryStrToDate(std::string_view text, Datum& d);
// "dddd, d. MMMM yyyy", e.g. "Montag, 14. Dezember 2026"
std::string LangesDatum(const Datum& d);
// "hh:mm" and "hh:mm:ss"
std::string ZeitKurz(const Zeitpunkt& z);
std::string ZeitLang(const Zeitpunkt& z);

}  // namespace qz
