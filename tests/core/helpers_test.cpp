/*
 * Table-driven tests of the core text and number helpers: digit and number sanitisers, fixed-width
 * padding, cent rounding, file names without path or extension, and health-insurance carrier
 * names. Each test walks an array of inputs with their expected results and streams the failing
 * input with each check. Cent rounding is checked two ways: the checked rounding against exact
 * cents and its range limit, and the unchecked one bit for bit against nearbyint over fixed edge
 * values and 600000 random ones from a fixed seed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "core/errors.h"
#include "core/helpers.h"
#include "core/numconv.h"

namespace qz {
namespace {

// One input text and the text a helper must return for it, so a whole table can be written inline.
struct TextFall {
    const char* ein;
    const char* aus;
};

TEST(Helpers, Sanitisers) {
    // NurZiffern keeps only the digits and gives "0" when none remain; sign, separators and
    // letters are all dropped, so "-1.234,5" becomes "12345".
    const TextFall nurZiffern[] = {{"", "0"}, {"abc", "0"}, {"12 34", "1234"}, {"-1.234,5", "12345"}, {"ä9", "9"}};
    for (const auto& f : nurZiffern) EXPECT_EQ(NurZiffern(f.ein), f.aus) << f.ein;
    // Same filter, but with no digit left the result is empty instead of "0".
    const TextFall oderLeer[] = {{"", ""}, {"abc", ""}, {"a1b2", "12"}};
    for (const auto& f : oderLeer) EXPECT_EQ(NurZiffernOderLeer(f.ein), f.aus) << f.ein;
    // ZahlText keeps digits, '.', ',' and '-' and drops the rest, giving "0" only when nothing is
    // kept: "-" stays "-", while "a/b+c" keeps nothing.
    const TextFall zahlText[] = {{"EUR 1.234,50", "1.234,50"}, {"", "0"}, {"-", "-"}, {"1.234,5-", "1.234,5-"},
                                {"a/b+c", "0"}, {"€ 3,5 ", "3,5"}};
    for (const auto& f : zahlText) EXPECT_EQ(ZahlText(f.ein), f.aus) << f.ein;
    // ZahlTextSicher also turns a text of a lone sign or separator into "0", but "--" passes
    // unchanged.
    const TextFall sicher[] = {{"-", "0"}, {".", "0"}, {",", "0"}, {"x", "0"}, {"--", "--"}, {"-5", "-5"},
                               {"EUR 1.234,50", "1.234,50"}};
    for (const auto& f : sicher) EXPECT_EQ(ZahlTextSicher(f.ein), f.aus) << f.ein;
}

// Text longer than the width keeps its first characters whichever side pads; shorter text is
// padded on the right when rechts is set ("ab" to "ab**"), else on the left ("12" to "00012"). A
// width of zero or below gives "".
TEST(Helpers, TextAufBreite) {
    const struct {
        const char* text;
        int breite;
        bool rechts;
        char fuell;
        const char* aus;
    } faelle[] = {
        {"12", 5, false, '0', "00012"}, {"abcdef", 3, true, ' ', "abc"}, {"abcdef", 3, false, ' ', "abc"},
        {"abc", 3, false, '0', "abc"},  {"ab", 4, true, '*', "ab**"},    {"", 2, true, ' ', "  "},
        {"abc", 0, true, ' ', ""},      {"abc", -1, true, ' ', ""},
    };
    for (const auto& f : faelle) EXPECT_EQ(TextAufBreite(f.text, f.breite, f.rechts, f.fuell), f.aus) << f.text;
}

// Each ';' becomes ',', then the text is cut or blank-padded on the right to the width.
TEST(Helpers, TextFeldFesteBreite) {
    const struct {
        const char* text;
        int breite;
        const char* aus;
    } faelle[] = {{"", 3, "   "}, {"a;b", 5, "a,b  "}, {"abcdef", 4, "abcd"}, {";;", 2, ",,"}, {"", 0, ""}};
    for (const auto& f : faelle) EXPECT_EQ(TextFeldFesteBreite(f.text, f.breite), f.aus) << f.text;
}

TEST(Helpers, AufZweiStellenRundenByTheHeldValue) {
    // Exact halves go to the even cent; 2,005 is held a little above, 290,195 and
    // 0,135 a little below their decimal value.
    const struct {
        long double betrag;
        int cent;
    } faelle[] = {
        {0.125L, 12},   {0.375L, 38},      {0.625L, 62},        {2.005L, 201},   {290.195L, 29019},
        {-0.125L, -12}, {1234.5L, 123450}, {0.0L, 0},           {0.135L, 13},    {21474836.47L, 2147483647},
        {-21474836.48L, -2147483648LL},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.betrag));
        const Real48 r = AufZweiStellenRunden(Real48(f.betrag));
        // Both the held value and its text must match the cent count times 0.01 as a Real48 holds
        // it.
        EXPECT_EQ(static_cast<long double>(r), AlsReal48(static_cast<long double>(f.cent) * 0.01L));
        EXPECT_EQ(BetragText(r), BetragText(static_cast<long double>(f.cent) / 100));
    }
    EXPECT_EQ(BetragText(AufZweiStellenRunden(2.005L)), "2,01");
    EXPECT_EQ(BetragText(AufZweiStellenRunden(290.195L)), "290,19");
    // 21474836.48 would be 2147483648 cents, one past the largest int, so it throws, while
    // -21474836.48 (-2147483648 cents) is accepted above.
    for (const long double zuGross : {21474836.48L, -21474836.49L, 1e12L}) {
        EXPECT_THROW(AufZweiStellenRunden(zuGross), EInvalidOp) << static_cast<double>(zuGross);
    }
}

// The unchecked cent rounding is the library's nearbyint of the value times
// 100, times 0.01, to the last bit and the sign of a zero: stored amounts
// (exact halves among them), their negatives, the edges of 2^63 and values
// that are not numbers.
TEST(Helpers, AufCentRundenUngeprueftWieNearbyint) {
    auto erwartet = [](long double x) { return std::nearbyint(x * 100.0L) * 0.01L; };
    auto gleich = [&](long double x) {
        const long double a = AufCentRundenUngeprueft(x);
        const long double e = erwartet(x);
        if (std::isnan(e)) return std::isnan(a);
        // Only the 10 value bytes of the extended format are compared, so the sign of a zero
        // counts and padding bytes do not; a NaN only has to be a NaN.
        return std::memcmp(&a, &e, 10) == 0;
    };
    const long double zwei63 = 9223372036854775808.0L;
    std::vector<long double> werte = {0.0L, -0.0L, 0.125L, 0.375L, 0.625L, -0.125L, -0.375L, 0.004L, -0.004L,
                                      0.005L, -0.005L, 2.005L, 290.195L, 1234.5L, 1e-300L, -1e-300L,
                                      zwei63 / 100, -zwei63 / 100, zwei63 / 100 - 0.5L, zwei63, 4 * zwei63,
                                      1e30L, -1e30L, std::numeric_limits<long double>::infinity(),
                                      -std::numeric_limits<long double>::infinity(),
                                      std::numeric_limits<long double>::quiet_NaN()};
    std::mt19937_64 zufall(4711);
    for (int i = 0; i < 200000; ++i) {
        // Whole and half cents, and amounts as a Real48 holds them.
        const long double halbe = static_cast<long double>(static_cast<std::int64_t>(zufall() % 4000000001ULL) -
                                                           2000000000LL) / 200.0L;
        werte.push_back(halbe);
        werte.push_back(AlsReal48(halbe));
        // A random 53-bit mantissa scaled down by 0 to 59 binary places, then held as a Real48.
        werte.push_back(AlsReal48(std::ldexp(static_cast<long double>(zufall() >> 11), -(int)(zufall() % 60))));
    }
    int abweichend = 0;
    for (const long double x : werte)
        if (!gleich(x) && ++abweichend <= 5) ADD_FAILURE() << static_cast<double>(x);
    EXPECT_EQ(abweichend, 0);
}

TEST(Helpers, DateiNameOhnePfad) {
    const TextFall faelle[] = {{"C:\\Daten\\Firma.PER", "Firma"}, {"Firma", "Firma"}, {"C:\\A.B\\Datei", "Datei"},
                               {"", ""}, {"Firma.tar.gz", "Firma"}, {"C:\\Daten\\", ""}, {".PER", ""}};
    // The path goes up to the last backslash and the extension from the first dot of what remains,
    // so "Firma.tar.gz" gives "Firma" and the dot in "A.B" is ignored.
    for (const auto& f : faelle) EXPECT_EQ(DateiNameOhnePfad(f.ein), f.aus) << f.ein;
}

TEST(Helpers, KrankenkassenName) {
    const TextFall faelle[] = {
        {"15", "15 - Steiermärkische Gebietskrankenkasse"},
        {"20", "20 - (kein gültiger Code gespeichert)"},
        {"011", "011 - Wiener Gebietskrankenkasse"},
        {"GKK 13", "13 - Burgenländische Gebietskrankenkasse"},
        {"74", "74 - KFG \x96 Kranken- und Unfallfürsorgeträger der OÖ Gemeinden"},
        {"4", "4 - Versicherungsanstalt des österreichischen Bergbaues"},
        {"0", "0 - (kein gültiger Code gespeichert)"},
        // Codes too long for a number are no carrier's code, not an error.
        {"2147483647", "2147483647 - (kein gültiger Code gespeichert)"},
        {"2147483648", "2147483648 - (kein gültiger Code gespeichert)"},
        {"12345678901", "12345678901 - (kein gültiger Code gespeichert)"},
        {"00000000000000000011", "00000000000000000011 - Wiener Gebietskrankenkasse"},
    };
    // The digits of the code are shown as given, leading zeros included, and the carrier is found
    // by their value: "011" and twenty digits ending in 11 both name carrier 11.
    for (const auto& f : faelle) EXPECT_EQ(KrankenkassenName(f.ein), f.aus) << f.ein;
}

// A carrier code that is empty or holds no digit is shown as carrier "0",
// which is no valid code; so is one whose digits lie beyond its first 50
// characters.
TEST(Helpers, KrankenkassenNameOhneZiffernIstTraegerNull) {
    for (const std::string code : {std::string(), std::string("GKK"), std::string(50, 'x') + "11"})
        EXPECT_EQ(KrankenkassenName(code), "0 - (kein gültiger Code gespeichert)") << "'" << code << "'";
}

}  // namespace
}  // namespace qz
