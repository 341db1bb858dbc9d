// The number conversions take integer shortcuts for the common cases; each
// must give exactly what the general path gives, for every input.
//
// FloatToStrFixed computes common amounts in integers; whatever the value,
// its text must be the one of the general path over the 18 decimal digits.
// The values below are the awkward ones: halfway points of the decimals,
// values a hair beside them that the 18 digits round onto them, carries
// into a new digit, the limits of the shortcut, signs, and random values
// from a fixed seed.
//
// StrToFloat divides the digits by a power of ten where both are exact; the
// value must be the one strtold reads from the same text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/numconv.h"

namespace qz {
namespace {

struct Format {
    int praezision, stellen;
};

// The formats the program uses, and others around the shortcut's limits.
const Format kFormate[] = {{18, 0}, {18, 1}, {18, 2}, {18, 3}, {18, 4}, {18, 5}, {15, 2}, {10, 2},
                           {10, 4}, {10, 0}, {6, 4},  {6, 2},  {3, 2},  {2, 1},  {1, 0},  {1, 2},
                           {17, 4}, {12, 3}, {0, 2},  {25, 2}, {18, -1}};

std::string Hex(long double wert) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%La", wert);
    return puffer;
}

long double Lesen(const std::string& text) { return std::strtold(text.c_str(), nullptr); }

// Each value, its negation and its neighbours a few units of the last place away.
void MitNachbarn(std::vector<long double>& werte, long double w) {
    for (const long double v : {w, -w}) {
        werte.push_back(v);
        long double oben = v, unten = v;
        for (int i = 0; i < 3; ++i) {
            oben = std::nextafter(oben, std::numeric_limits<long double>::infinity());
            unten = std::nextafter(unten, -std::numeric_limits<long double>::infinity());
            werte.push_back(oben);
            werte.push_back(unten);
        }
    }
}

std::vector<long double> Grenzwerte() {
    std::vector<long double> werte;
    const long double unendlich = std::numeric_limits<long double>::infinity();
    for (const long double w :
         {0.0L, -0.0L, unendlich, -unendlich, std::numeric_limits<long double>::quiet_NaN(), LDBL_MAX, LDBL_MIN,
          std::numeric_limits<long double>::denorm_min(), std::ldexp(1.0L, -56), std::ldexp(1.0L, -57),
          std::ldexp(1.0L, -100), std::ldexp(1.0L, 56), std::ldexp(1.0L, 57), std::ldexp(1.0L, 63),
          std::ldexp(1.0L, 64), 1e17L, 1e18L, 1e19L, 1e30L, 1e-30L, 1e-5L, 0.1L, 0.2L, 0.3L, 1.0L / 3, 2.0L / 3,
          2.675L, static_cast<long double>(2.675), 1.005L, static_cast<long double>(1.005), 9.995L, 99.995L,
          999999.995L, 123456789.255L, 1234567890123.45L, 12345678901.0L}) {
        MitNachbarn(werte, w);
    }
    // Halfway points of 0 to 4 decimals, on integer parts of every length;
    // beside them by less than the 18th digit (the 18 digits round onto the
    // halfway point), by about that much, and by more.
    const char* const ganze[] = {"0",       "1",          "7",           "42",           "99",
                                 "999",     "1234",       "99999",       "123456",       "9999999",
                                 "1000000", "123456789",  "999999999",   "1234567890",   "99999999999",
                                 "12345678901234", "999999999999999", "1234567890123456", "99999999999999999"};
    const char* const dezimalen[] = {"", "0", "9", "12", "99", "005", "999"};
    const char* const enden[] = {"5",
                                 "4999999999999999999999",
                                 "5000000000000000000001",
                                 "49999999999999999",
                                 "500000000000000001",
                                 "4999999999999",
                                 "5000000000001",
                                 "49",
                                 "51"};
    for (const char* g : ganze) {
        for (const char* d : dezimalen) {
            for (const char* e : enden) MitNachbarn(werte, Lesen(std::string(g) + "." + d + e));
            MitNachbarn(werte, Lesen(std::string(g) + "." + d));
        }
    }
    // Binary halves and quarters: exact ties of the decimals.
    for (int k = 0; k < 200; ++k) {
        for (int j = 1; j <= 6; ++j) MitNachbarn(werte, std::ldexp(static_cast<long double>(2 * k + 1), -j));
    }
    // Just below a power of ten: the rounding carries into a new digit.
    for (int k = 0; k <= 19; ++k) {
        const long double zehn = std::pow(10.0L, k);
        for (const long double abstand : {0.5L, 0.05L, 0.005L, 0.0005L, 0.00005L, 1e-12L}) {
            MitNachbarn(werte, zehn - abstand);
        }
    }
    return werte;
}

void Vergleichen(long double wert, const Format& f, int& fehler) {
    const std::string schnell = FloatToStrFixed(wert, f.praezision, f.stellen);
    const std::string allgemein = FloatToStrFixedAllgemein(wert, f.praezision, f.stellen);
    if (schnell != allgemein && ++fehler <= 20) {
        ADD_FAILURE() << Hex(wert) << " (" << f.praezision << ", " << f.stellen << "): " << schnell
                      << " instead of " << allgemein;
    }
    // Appended with a decimal point, right-aligned in a column.
    std::string spalte = "|";
    FloatToStrFixedAnhaengen(spalte, wert, f.praezision, f.stellen, '.', 12);
    std::string erwartet = allgemein;
    std::replace(erwartet.begin(), erwartet.end(), ',', '.');
    erwartet = "|" + std::string(erwartet.size() < 12 ? 12 - erwartet.size() : 0, ' ') + erwartet;
    if (spalte != erwartet && ++fehler <= 20) {
        ADD_FAILURE() << Hex(wert) << " (" << f.praezision << ", " << f.stellen << ") in a column: \"" << spalte
                      << "\" instead of \"" << erwartet << "\"";
    }
}

TEST(FloatToStrFixed, IntegerShortcutGivesTheGeneralTextAtEveryBoundary) {
    int fehler = 0;
    for (const long double w : Grenzwerte()) {
        for (const Format& f : kFormate) Vergleichen(w, f, fehler);
    }
    EXPECT_EQ(fehler, 0);
}

TEST(FloatToStrFixed, IntegerShortcutGivesTheGeneralTextInEveryRoundingMode) {
    int fehler = 0;
    const std::vector<long double> werte = Grenzwerte();
    for (const int modus : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(modus), 0);
        for (const long double w : werte) {
            for (const Format& f : {Format{18, 2}, Format{10, 2}, Format{10, 4}}) Vergleichen(w, f, fehler);
        }
        std::fesetround(FE_TONEAREST);
    }
    EXPECT_EQ(fehler, 0);
}

TEST(FloatToStrFixed, IntegerShortcutGivesTheGeneralTextForRandomValues) {
    std::mt19937_64 zufall(24);
    std::uniform_int_distribution<int> formatWahl(0, static_cast<int>(std::size(kFormate)) - 1);
    const Format haeufig[] = {{18, 2}, {10, 2}, {15, 2}, {10, 4}};
    int fehler = 0;
    auto pruefen = [&](long double w) {
        for (const Format& f : haeufig) Vergleichen(w, f, fehler);
        Vergleichen(w, kFormate[formatWahl(zufall)], fehler);
    };
    for (int i = 0; i < 20000; ++i) {
        // Amounts in cents, as read from a stored double and as long double.
        const auto cent = static_cast<long long>(zufall() % 100000000000ull) - 50000000000ll;
        pruefen(static_cast<long double>(static_cast<double>(cent) / 100.0));
        pruefen(static_cast<long double>(cent) / 100.0L);
        // Products and quotients of amounts, as hours times rate and rates are.
        const long double stunden = static_cast<long double>(zufall() % 40000) / 100.0L;
        const long double satz = static_cast<long double>(zufall() % 1000000) / 1000.0L;
        pruefen(stunden * satz);
        pruefen(satz / 1.53L * 100);
        // Any mantissa at a binary exponent around the shortcut's range.
        const auto e = static_cast<int>(zufall() % 160) - 100;
        pruefen(std::ldexp(static_cast<long double>(zufall() | (1ull << 63)), e - 63));
        // Any finite bit pattern.
        long double beliebig;
        do {
            const std::uint64_t m = zufall();
            const auto se = static_cast<std::uint16_t>(zufall());
            unsigned char roh[sizeof(long double)] = {};
            std::memcpy(roh, &m, 8);
            std::memcpy(roh + 8, &se, 2);
            std::memcpy(&beliebig, roh, sizeof beliebig);
        } while (!std::isfinite(beliebig));
        pruefen(beliebig);
    }
    EXPECT_EQ(fehler, 0);
}

// strtold's reading of the same text with a decimal point, under the C locale
// (for texts without '.', "0x", "inf" and "nan", which only strtold reads).
bool Strtold(const std::string& text, long double& wert) {
    std::string c = text;
    std::replace(c.begin(), c.end(), ',', '.');
    const auto anfang = c.find_first_not_of(' ');
    const auto ende = c.find_last_not_of(' ');
    if (anfang == std::string::npos) return false;
    c = c.substr(anfang, ende - anfang + 1);
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    char* gelesen = nullptr;
    errno = 0;
    wert = strtold_l(c.c_str(), &gelesen, cLocale);
    return gelesen == c.c_str() + c.size() && !(errno == ERANGE && std::isinf(wert));
}

bool GleicheBits(long double a, long double b) {
    return std::memcmp(&a, &b, 10) == 0;
}

void LesenVergleichen(const std::string& text, int& fehler) {
    long double erwartet = 0, gelesen = 0;
    const bool gueltig = Strtold(text, erwartet);
    const bool ok = TryStrToFloat(text, gelesen);
    if (ok != gueltig || (ok && !GleicheBits(gelesen, erwartet))) {
        if (++fehler <= 20)
            ADD_FAILURE() << "\"" << text << "\": " << (ok ? Hex(gelesen) : "invalid") << " instead of "
                          << (gueltig ? Hex(erwartet) : "invalid");
    }
}

TEST(StrToFloat, ShortcutReadsWhatStrtoldReads) {
    int fehler = 0;
    // Halfway points between neighbours of the extended format, written out
    // in full, and just beside them: the quotient must round as strtold does.
    for (const long double w : Grenzwerte()) {
        if (!std::isfinite(w)) continue;
        for (const int stellen : {0, 2, 4, 10, 17, 18, 19, 20, 22, 27, 28, 30}) {
            char puffer[128];
            std::snprintf(puffer, sizeof puffer, "%.*Lf", stellen, w);
            std::string text = puffer;
            if (text.size() > 60) continue;
            std::replace(text.begin(), text.end(), '.', ',');
            LesenVergleichen(text, fehler);
        }
    }
    std::mt19937_64 zufall(24);
    const std::string ziffern = "0123456789";
    for (int i = 0; i < 200000; ++i) {
        // Up to 21 digits (one to two beyond the shortcut), a comma anywhere,
        // leading zeros, signs, blanks, now and then an exponent or a stray character.
        std::string text;
        if (zufall() % 8 == 0) text += ' ';
        if (zufall() % 3 == 0) text += zufall() % 2 ? '-' : '+';
        const int vorne = static_cast<int>(zufall() % 12);
        const int hinten = static_cast<int>(zufall() % 12);
        if (zufall() % 4 == 0) text += "000";
        for (int k = 0; k < vorne; ++k) text += ziffern[zufall() % 10];
        if (zufall() % 5 != 0) {
            text += ',';
            if (zufall() % 4 == 0) text += "0000";
            for (int k = 0; k < hinten; ++k) text += ziffern[zufall() % 10];
        }
        switch (zufall() % 16) {
            case 0: text += "E" + std::to_string(static_cast<int>(zufall() % 60) - 30); break;
            case 1: text += ' '; break;
            case 2: text.insert(zufall() % (text.size() + 1), 1, ",e -+"[zufall() % 5]); break;
            default: break;
        }
        LesenVergleichen(text, fehler);
    }
    // In every rounding mode the quotient rounds as strtold does.
    for (const int modus : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(modus), 0);
        for (const char* text : {"0,1", "-0,1", "2,675", "-2,675", "1234,56", "0,000000000000000013877787808",
                                 "9999999999999999999", "-9999999999999999999", "1,234567890123456789"}) {
            LesenVergleichen(text, fehler);
        }
        std::fesetround(FE_TONEAREST);
    }
    for (const char* text : {"0", "-0", "+0", "-0,0", ",0", "0,", "-,5", "9999999999999999999",
                             "18446744073709551615", "18446744073709551616", "0,000000000000000000000000001",
                             "0,0000000000000000000000000001", "1234567890123456789,1", "1,234567890123456789",
                             "", " ", ",", "-", "1,2,3", "1 2", "1e5", "1E", "  12,5  "}) {
        LesenVergleichen(text, fehler);
    }
    EXPECT_EQ(fehler, 0);
}

}  // namespace
}  // namespace qz
