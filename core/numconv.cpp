#include "core/numconv.h"

#include <algorithm>
#include <cerrno>
#include <cfenv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>

#include "core/clock.h"

namespace qz {

namespace {

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// strtold under the "C" locale, whatever locale the front end has set.
locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

// Powers of ten held exactly in the extended format (5^27 < 2^64).
constexpr long double kZehnHochL[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
                                      1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
                                      1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

// Whether long double arithmetic runs at its full 64-bit precision (an
// x87 unit set to double precision would round the division below twice).
bool VolleGenauigkeit() {
    static const bool voll = [] {
        volatile long double eins = 1.0L;
        volatile long double epsilon = std::numeric_limits<long double>::epsilon();
        return eins + epsilon != eins && std::numeric_limits<long double>::digits <= 64;
    }();
    return voll;
}

// The float syntax of the regional formats: blanks, optional sign, digits
// with at most one decimal comma (at least one digit in all), optional
// exponent, blanks.
//
// Without exponent and with at most 19 significant digits the digits form
// an integer below 2^64 and the decimals a power of ten up to 10^27, both
// exact in the extended format, and their one correctly rounded quotient is
// the value strtold gives; other texts go to strtold.
bool TextZuFloat(std::string_view s, long double& wert) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n && s[i] == ' ') ++i;
    const std::size_t anfang = i;
    bool negativ = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negativ = s[i++] == '-';
    std::uint64_t ganz = 0;  // the digits without the comma
    int signifikant = 0;     // from the first digit other than 0
    int dezimalen = 0;
    auto ziffer = [&](char c) {
        if (signifikant > 0 || c != '0') ++signifikant;
        if (signifikant <= 19) ganz = ganz * 10 + static_cast<std::uint64_t>(c - '0');
    };
    std::size_t ziffern = 0;
    for (; i < n && IstZiffer(s[i]); ++i, ++ziffern) ziffer(s[i]);
    if (i < n && s[i] == ',') {
        for (++i; i < n && IstZiffer(s[i]); ++i, ++ziffern, ++dezimalen) ziffer(s[i]);
    }
    if (ziffern == 0) return false;
    bool exponent = false;
    if (i < n && (s[i] == 'E' || s[i] == 'e')) {
        exponent = true;
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expZiffern = 0;
        for (; i < n && IstZiffer(s[i]); ++i) ++expZiffern;
        if (expZiffern == 0) return false;
    }
    const std::size_t ende = i;
    while (i < n && s[i] == ' ') ++i;
    if (i != n) return false;
    if (!exponent && signifikant <= 19 && dezimalen <= 27 && VolleGenauigkeit()) {
        // Signed before dividing: a directed rounding mode rounds the signed quotient.
        const long double zaehler = static_cast<long double>(ganz);
        wert = (negativ ? -zaehler : zaehler) / kZehnHochL[dezimalen];
        return true;
    }
    // The number as strtold reads it: the decimal comma as a point.
    std::string zahl(s.substr(anfang, ende - anfang));
    std::replace(zahl.begin(), zahl.end(), ',', '.');
    errno = 0;
    char* gelesen = nullptr;
    const long double w = strtold_l(zahl.c_str(), &gelesen, CLocale());
    if (gelesen != zahl.c_str() + zahl.size()) return false;
    if (errno == ERANGE && std::isinf(w)) return false;  // beyond the extended range
    wert = w;
    return true;
}

// Decimal integer, or hexadecimal after '$' or "0x"; leading blanks only.
bool TextZuInt(std::string_view s, std::int32_t& wert) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n && s[i] == ' ') ++i;
    bool negativ = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negativ = s[i++] == '-';
    bool hex = false;
    if (i < n && s[i] == '$') {
        hex = true;
        ++i;
    } else if (i + 1 < n && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i == n) return false;
    std::uint64_t betrag = 0;
    for (; i < n; ++i) {
        const char c = s[i];
        int ziffer;
        if (IstZiffer(c)) {
            ziffer = c - '0';
        } else if (hex && c >= 'a' && c <= 'f') {
            ziffer = c - 'a' + 10;
        } else if (hex && c >= 'A' && c <= 'F') {
            ziffer = c - 'A' + 10;
        } else {
            return false;
        }
        betrag = betrag * (hex ? 16 : 10) + static_cast<std::uint64_t>(ziffer);
        if (betrag > 0xFFFFFFFFull) return false;
    }
    if (hex) {
        const auto v = static_cast<std::int32_t>(static_cast<std::uint32_t>(betrag));
        wert = negativ ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(v)) : v;
        return true;
    }
    if (betrag > (negativ ? 2147483648ull : 2147483647ull)) return false;
    wert = negativ ? static_cast<std::int32_t>(-static_cast<std::int64_t>(betrag)) : static_cast<std::int32_t>(betrag);
    return true;
}

// A value in decimal: 0,<ziffern> x 10^exponent; no trailing zeros in
// `ziffern`, which is empty for 0.
struct Dezimal {
    bool negativ = false;
    int exponent = 0;
    std::string ziffern;
};

constexpr int kMaxZiffern = 18;

// The first 18 significant digits of |wert| (exact binary value, rounded to
// nearest at the 18th digit), then rounded half away from zero to at most
// `signifikant` digits and at most `dezimalen` decimals.
Dezimal Runden(long double wert, int signifikant, int dezimalen) {
    Dezimal d;
    if (wert == 0.0L) return d;
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.*Le", kMaxZiffern - 1, std::fabs(wert));
    // "d.ddd...e±x"; the decimal point is skipped whatever the C locale makes of it.
    std::string roh;
    const char* p = puffer;
    for (; *p && *p != 'e' && *p != 'E'; ++p) {
        if (IstZiffer(*p)) roh += *p;
    }
    int e10 = *p ? std::atoi(p + 1) : 0;
    int exponent = e10 + 1;
    const int n = std::min(signifikant, exponent + dezimalen);
    if (n < 0) return d;
    std::string z = roh.substr(0, static_cast<std::size_t>(n));
    if (n < static_cast<int>(roh.size()) && roh[static_cast<std::size_t>(n)] >= '5') {
        int k = n - 1;
        while (k >= 0 && z[static_cast<std::size_t>(k)] == '9') z[static_cast<std::size_t>(k--)] = '0';
        if (k < 0) {
            z.insert(z.begin(), '1');
            ++exponent;
        } else {
            ++z[static_cast<std::size_t>(k)];
        }
    }
    while (!z.empty() && z.back() == '0') z.pop_back();
    if (z.empty()) return d;  // rounds to zero: no sign
    d.negativ = std::signbit(wert);
    d.exponent = exponent;
    d.ziffern = std::move(z);
    return d;
}

char ZifferAn(const Dezimal& d, int index) {
    return index >= 0 && index < static_cast<int>(d.ziffern.size()) ? d.ziffern[static_cast<std::size_t>(index)] : '0';
}

// General format: positional while the exponent lies within
// -3 .. praezision, otherwise "d,dddE<exponent>".
std::string Allgemein(const Dezimal& d, int praezision) {
    if (d.ziffern.empty()) return "0";
    std::string s = d.negativ ? "-" : "";
    const int anzahl = static_cast<int>(d.ziffern.size());
    if (d.exponent > praezision || d.exponent < -3) {
        s += d.ziffern[0];
        if (anzahl > 1) {
            s += ',';
            s.append(d.ziffern, 1);
        }
        s += 'E';
        s += std::to_string(d.exponent - 1);
        return s;
    }
    if (d.exponent <= 0) {
        s += "0,";
        s.append(static_cast<std::size_t>(-d.exponent), '0');
        s += d.ziffern;
        return s;
    }
    for (int i = 0; i < d.exponent; ++i) s += ZifferAn(d, i);
    if (anzahl > d.exponent) {
        s += ',';
        s.append(d.ziffern, static_cast<std::size_t>(d.exponent));
    }
    return s;
}

std::string NichtEndlich(long double wert) {
    if (std::isnan(wert)) return "NAN";
    return wert < 0 ? "-INF" : "INF";
}

long double HalbGerade(long double wert) {
    if (!std::isfinite(wert)) throw EInvalidOp();
    const long double unten = std::floor(wert);
    const long double rest = wert - unten;  // exact
    if (rest > 0.5L || (rest == 0.5L && std::fmod(unten, 2.0L) != 0.0L)) return unten + 1.0L;
    return unten;
}

void KeinDatum(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' ist kein gültiges Datum");
}

const char* const kTage[7] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
const char* const kMonate[12] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                 "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

std::string ZweiStellig(int n) {
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%02d", n);
    return puffer;
}

// Up to four digits, blanks before it allowed.
bool ZahlLesen(std::string_view s, std::size_t& i, int& wert, int& laenge) {
    while (i < s.size() && s[i] == ' ') ++i;
    wert = 0;
    laenge = 0;
    while (i < s.size() && IstZiffer(s[i]) && laenge < 4) {
        wert = wert * 10 + (s[i++] - '0');
        ++laenge;
    }
    return laenge > 0;
}

bool PunktLesen(std::string_view s, std::size_t& i) {
    std::size_t j = i;
    while (j < s.size() && s[j] == ' ') ++j;
    if (j < s.size() && s[j] == '.') {
        i = j + 1;
        return true;
    }
    return false;
}

}  // namespace

long double StrToFloat(std::string_view text) {
    long double wert = 0;
    if (!TextZuFloat(text, wert)) {
        throw EConvertError("'" + std::string(text) + "' ist kein gültiger Fließkommawert");
    }
    return wert;
}

bool TryStrToFloat(std::string_view text, long double& wert) { return TextZuFloat(text, wert); }

std::int32_t StrToInt(std::string_view text) {
    std::int32_t wert = 0;
    if (!TextZuInt(text, wert)) throw EConvertError("'" + std::string(text) + "' ist kein gültiger Integerwert");
    return wert;
}

bool TryStrToInt(std::string_view text, std::int32_t& wert) { return TextZuInt(text, wert); }

std::int32_t StrToIntDef(std::string_view text, std::int32_t vorgabe) {
    std::int32_t wert = 0;
    return TextZuInt(text, wert) ? wert : vorgabe;
}

std::string IntToStr(std::int64_t wert) { return std::to_string(wert); }

namespace {

constexpr std::uint64_t kZehnHoch[] = {1ull,
                                       10ull,
                                       100ull,
                                       1000ull,
                                       10000ull,
                                       100000ull,
                                       1000000ull,
                                       10000000ull,
                                       100000000ull,
                                       1000000000ull,
                                       10000000000ull,
                                       100000000000ull,
                                       1000000000000ull,
                                       10000000000000ull,
                                       100000000000000ull,
                                       1000000000000000ull,
                                       10000000000000000ull,
                                       100000000000000000ull};

constexpr char kZifferpaare[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// |wert| = mantisse / 2^verschiebung exactly, mantisse below 2^64, and the
// sign. False where the format holds more than 64 bits or the value is not
// finite.
bool Binaer(long double wert, std::uint64_t& mantisse, int& verschiebung, bool& negativ) {
    if constexpr (std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384) {
        // x87 extended: 64-bit mantissa with explicit leading 1, then 15 bits exponent and the sign.
        unsigned char roh[sizeof(long double)] = {};
        std::memcpy(roh, &wert, 10);
        std::memcpy(&mantisse, roh, 8);
        const unsigned se = unsigned{roh[8]} | unsigned{roh[9]} << 8;
        negativ = (se & 0x8000u) != 0;
        const int e = static_cast<int>(se & 0x7FFFu);
        if (e == 0x7FFF || (e != 0 && (mantisse >> 63) == 0)) return false;  // not finite, or unnormal
        // Value = mantisse x 2^(e - 16383 - 63); denormals (e = 0) scale as e = 1.
        verschiebung = 16383 + 63 - std::max(e, 1);
        return true;
    } else if constexpr (std::numeric_limits<long double>::digits <= 64) {
        if (!std::isfinite(wert)) return false;
        negativ = std::signbit(wert);
        int e2 = 0;
        const long double m = std::frexp(std::fabs(wert), &e2);
        mantisse = static_cast<std::uint64_t>(std::ldexp(m, 64));
        verschiebung = 64 - e2;
        return true;
    } else {
        return false;
    }
}

// The text FloatToStrFixedAllgemein gives, computed in integers where that
// is certain to give the same: at most four decimals, and the rounded value
// short enough that neither the precision nor the 18 digits cut it, so only
// the decimals round. The general path rounds twice (to 18 significant
// digits, then half away from zero at the last decimal); the two agree with
// one rounding of the exact binary value unless a halfway point of the
// decimals lies within half a unit of the 18th digit, and such values are
// left to the general path. Written backwards, ending at `ende` (at least 24
// characters of room); returns its first character, or nullptr: take the
// general path. `praezision` and `stellen` are clamped already.
char* FestkommaGanzzahlig(long double wert, int praezision, int stellen, char dezimalzeichen, char* ende) {
    if (stellen > 4) return nullptr;
    // printf rounds the 18 digits in the current rounding mode; the bound
    // below holds for rounding to nearest.
    if (std::fegetround() != FE_TONEAREST) return nullptr;
    std::uint64_t mantisse = 0;
    int verschiebung = 0;
    bool negativ = false;
    if (!Binaer(wert, mantisse, verschiebung, negativ)) return nullptr;
    if (verschiebung < 7) return nullptr;  // 2^57 and more
    std::uint64_t ganz = 0;                 // |wert| x 10^stellen, rounded
    if (verschiebung <= 120) {              // below that |wert| < 2^-56: 0
        using U128 = unsigned __int128;
        const U128 p = U128{mantisse} * kZehnHoch[stellen];  // below 2^78
        const U128 einheit = U128{1} << verschiebung;
        const U128 halb = einheit >> 1;
        const U128 rest = p & (einheit - 1);
        const U128 ganzzahl = p >> verschiebung;
        // 18 digits of a value below 10^(praezision - 1) leave the decimals whole.
        if (ganzzahl >= kZehnHoch[praezision - 1]) return nullptr;
        // The 18-digit value differs from the value by at most 5 x 10^-18 of
        // it, in these units less than p / 2^57 + 1: nearer a halfway point
        // the two roundings may part.
        const U128 abstand = rest > halb ? rest - halb : halb - rest;
        if (abstand <= (p >> 57) + 1) return nullptr;
        ganz = static_cast<std::uint64_t>(ganzzahl) + (rest > halb ? 1 : 0);
    }
    char* z = ende;
    std::uint64_t v = ganz;
    if (stellen > 0) {
        std::uint64_t dezimal = v % kZehnHoch[stellen];
        v /= kZehnHoch[stellen];
        int k = stellen;
        for (; k >= 2; k -= 2, dezimal /= 100) {
            z -= 2;
            std::memcpy(z, kZifferpaare + 2 * (dezimal % 100), 2);
        }
        if (k > 0) *--z = static_cast<char>('0' + dezimal);
        *--z = dezimalzeichen;
    }
    for (; v >= 100; v /= 100) {
        z -= 2;
        std::memcpy(z, kZifferpaare + 2 * (v % 100), 2);
    }
    if (v >= 10) {
        z -= 2;
        std::memcpy(z, kZifferpaare + 2 * v, 2);
    } else {
        *--z = static_cast<char>('0' + v);
    }
    if (ganz != 0 && negativ) *--z = '-';  // rounds to zero: no sign
    return z;
}

void Rechtsbuendig(std::string& ziel, std::string_view text, int breite) {
    if (breite > static_cast<int>(text.size())) ziel.append(static_cast<std::size_t>(breite) - text.size(), ' ');
    ziel.append(text);
}

}  // namespace

std::string FloatToStrFixed(long double wert, int praezision, int stellen) {
    std::string text;
    FloatToStrFixedAnhaengen(text, wert, praezision, stellen, ',', 0);
    return text;
}

void FloatToStrFixedAnhaengen(std::string& ziel, long double wert, int praezision, int stellen, char dezimalzeichen,
                              int breite) {
    praezision = std::clamp(praezision, 1, kMaxZiffern);
    stellen = std::clamp(stellen, 0, kMaxZiffern);
    char puffer[64];
    char* const ende = puffer + sizeof puffer;
    if (char* anfang = FestkommaGanzzahlig(wert, praezision, stellen, dezimalzeichen, ende)) {
        // The blanks in front go into the same piece where they fit.
        const auto blanks = breite - static_cast<int>(ende - anfang);
        if (blanks > 0 && blanks <= anfang - puffer) {
            anfang -= blanks;
            std::memset(anfang, ' ', static_cast<std::size_t>(blanks));
        }
        Rechtsbuendig(ziel, std::string_view(anfang, static_cast<std::size_t>(ende - anfang)), breite);
        return;
    }
    std::string allgemein = FloatToStrFixedAllgemein(wert, praezision, stellen);
    if (dezimalzeichen != ',') std::replace(allgemein.begin(), allgemein.end(), ',', dezimalzeichen);
    Rechtsbuendig(ziel, allgemein, breite);
}

std::string FloatToStrFixedAllgemein(long double wert, int praezision, int stellen) {
    if (!std::isfinite(wert)) return NichtEndlich(wert);
    praezision = std::clamp(praezision, 1, kMaxZiffern);
    stellen = std::clamp(stellen, 0, kMaxZiffern);
    const Dezimal d = Runden(wert, praezision, stellen);
    // More integer digits than the precision holds: exponent notation.
    if (d.exponent > praezision) return Allgemein(d, praezision);
    std::string s = d.negativ ? "-" : "";
    if (d.exponent <= 0) {
        s += '0';
    } else {
        for (int i = 0; i < d.exponent; ++i) s += ZifferAn(d, i);
    }
    if (stellen > 0) {
        s += ',';
        for (int j = 0; j < stellen; ++j) s += ZifferAn(d, d.exponent + j);
    }
    return s;
}

std::string BetragText(long double wert) { return FloatToStrFixed(wert, 10, 2); }
std::string BetragText4(long double wert) { return FloatToStrFixed(wert, 10, 4); }
std::string BetragText15(long double wert) { return FloatToStrFixed(wert, 15, 2); }

std::string FloatToStr(long double wert) {
    if (!std::isfinite(wert)) return NichtEndlich(wert);
    constexpr int kPraezision = 15;
    return Allgemein(Runden(wert, kPraezision, 9999), kPraezision);
}

std::int32_t Round32(long double wert) {
    const long double r = HalbGerade(wert);
    if (r < -2147483648.0L || r > 2147483647.0L) throw EInvalidOp();
    return static_cast<std::int32_t>(r);
}

std::int64_t Round64(long double wert) {
    const long double r = HalbGerade(wert);
    if (r < -9223372036854775808.0L || r >= 9223372036854775808.0L) throw EInvalidOp();
    return static_cast<std::int64_t>(r);
}

std::int64_t Trunc64(long double wert) {
    if (!std::isfinite(wert)) throw EInvalidOp();
    const long double r = std::trunc(wert);
    if (r < -9223372036854775808.0L || r >= 9223372036854775808.0L) throw EInvalidOp();
    return static_cast<std::int64_t>(r);
}

int TageImMonat(int jahr, int monat) {
    static const int kTageProMonat[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (monat < 1 || monat > 12) return 0;
    const bool schalt = jahr % 4 == 0 && (jahr % 100 != 0 || jahr % 400 == 0);
    return kTageProMonat[monat - 1] + (monat == 2 && schalt ? 1 : 0);
}

bool DatumGueltig(int jahr, int monat, int tag) {
    return jahr >= 1 && jahr <= 9999 && monat >= 1 && monat <= 12 && tag >= 1 && tag <= TageImMonat(jahr, monat);
}

int Wochentag(const Datum& d) {
    using namespace std::chrono;
    const sys_days tage{year{d.jahr} / month{static_cast<unsigned>(d.monat)} / day{static_cast<unsigned>(d.tag)}};
    return static_cast<int>(weekday{tage}.iso_encoding());
}

std::string DateToStr(const Datum& d) {
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%02d.%02d.%04d", d.tag, d.monat, d.jahr);
    return puffer;
}

bool TryStrToDate(std::string_view text, Datum& d) {
    std::size_t i = 0;
    int tag = 0, monat = 0, jahr = 0, laenge = 0, jahrLaenge = 0;
    if (!ZahlLesen(text, i, tag, laenge) || !PunktLesen(text, i) || !ZahlLesen(text, i, monat, laenge)) return false;
    bool jahrGegeben = false;
    if (PunktLesen(text, i)) jahrGegeben = ZahlLesen(text, i, jahr, jahrLaenge);
    while (i < text.size() && text[i] == ' ') ++i;
    if (i != text.size()) return false;
    const int aktuellesJahr = Heute().jahr;
    if (!jahrGegeben) {
        jahr = aktuellesJahr;
    } else if (jahrLaenge <= 2) {
        // Two-digit years fall into the 100 years from 50 years before the current year.
        const int basis = aktuellesJahr - 50;
        jahr += basis / 100 * 100;
        if (jahr < basis) jahr += 100;
    }
    if (!DatumGueltig(jahr, monat, tag)) return false;
    d = Datum{jahr, monat, tag};
    return true;
}

Datum StrToDate(std::string_view text) {
    Datum d;
    if (!TryStrToDate(text, d)) KeinDatum(text);
    return d;
}

std::string LangesDatum(const Datum& d) {
    if (!DatumGueltig(d.jahr, d.monat, d.tag)) return DateToStr(d);
    char jahr[16];
    std::snprintf(jahr, sizeof jahr, "%04d", d.jahr);
    return std::string(kTage[Wochentag(d) - 1]) + ", " + std::to_string(d.tag) + ". " + kMonate[d.monat - 1] + " " +
           jahr;
}

std::string ZeitKurz(const Zeitpunkt& z) { return ZweiStellig(z.stunde) + ":" + ZweiStellig(z.minute); }

std::string ZeitLang(const Zeitpunkt& z) { return ZeitKurz(z) + ":" + ZweiStellig(z.sekunde); }

}  // namespace qz
