/*
 * Tests the income tax tariffs: the 2018 monthly tariff with the credit flag and children amounts,
 * the 2004 and 2005 monthly tariffs, and the 2004 daily tariff. Each helper or loop seeds the
 * Real48 output with 12345 or 99, which no case expects, and compares the result within Toleranz.
 * The comments beside the cases give the annual base A and tax T that the expected values are
 * built from.
 */
#include "calc/lohnsteuertarif.h"

#include <gtest/gtest.h>

#include <string>

#include "core/errors.h"
#include "lesbarer_testname.h"

namespace qz {
namespace {

constexpr long double kGenau = 1e-8L;

// Every stored intermediate is a Real48 (about 12 significant digits).
long double Toleranz(long double soll) { return kGenau + (soll < 0 ? -soll : soll) * 1e-11L; }

long double Tarif(long double grundlage, bool absetzbetrag, const char* kinder = "0") {
    Real48 lst = 12345;
    LohnsteuerTarif(absetzbetrag, lst, grundlage, kinder);
    return lst;
}

struct Fall {
    long double grundlage;
    bool absetzbetrag;
    const char* kinder;
    long double soll;
};

class Tarif2018Fall : public ::testing::TestWithParam<Fall> {};

TEST_P(Tarif2018Fall, MonatlicheLohnsteuer) {
    const auto& f = GetParam();
    EXPECT_NEAR(Tarif(f.grundlage, f.absetzbetrag, f.kinder), f.soll, Toleranz(f.soll))
        << f.grundlage << " AVAB " << f.absetzbetrag << " Kinder " << f.kinder;
}

// With the credit, 2000 gives 3018.8 a year instead of 3382.8, which is 364 less. Children then
// subtract 130/12 for one, 305/12 for two and 43.75 a month for three. "-2" subtracts nothing, and
// without the credit even "5" is ignored. For base 1516: (1750 - 400) / 12 = 112.5.
INSTANTIATE_TEST_SUITE_P(
    Randfaelle, Tarif2018Fall,
    ::testing::Values(
        Fall{0, false, "0", 0},
        Fall{1000, false, "0", 0},                              // A = 11808, T = 202 - 400 < 0
        Fall{2000, false, "0", 281.9L},                         // A = 23808
        Fall{2000, true, "0", 3018.8L / 12},                    // 251.5666...
        Fall{2000, true, "1", 3018.8L / 12 - 130.0L / 12},      // 240.7333...
        Fall{2000, true, "2", 3018.8L / 12 - 305.0L / 12},
        Fall{2000, true, "3", 3018.8L / 12 - 43.75L},
        Fall{2000, true, "5", 171.15L},
        Fall{2000, true, "-2", 3018.8L / 12},                   // no children amount
        Fall{2000, false, "5", 281.9L},                         // children only with the credit
        Fall{1516, false, "0", 112.5L},                         // A = 18000: 25 % bracket, T = 1750
        Fall{2600, false, "0", (6300 + 8 * 0.42L - 400) / 12},     // A = 31008: 42 % bracket
        Fall{7516, false, "0", (32880.0L - 400) / 12},          // A = 90000
        Fall{100000, false, "0", 49781.2L},                     // A = 1199808: 55 % bracket
        Fall{1200, true, "20", 0}),
    [](const ::testing::TestParamInfo<Fall>& i) {
        // The name uses the whole-euro base, "_AVAB_" when the credit is set, and the children
        // text.
        return qz::testing::LesbarerTestname(i.index, std::to_string(static_cast<long long>(i.param.grundlage)) +
                                                          (i.param.absetzbetrag ? "_AVAB_" : "_") + i.param.kinder);
    });                            // floored after the children

TEST(LohnsteuerTarif, KinderzahlWirdNurMitAbsetzbetragGelesen) {
    EXPECT_NEAR(Tarif(2000, false, "abc"), 281.9L, kGenau);
    Real48 lst = 0;
    // With the credit the children text is parsed, and "abc" throws EConvertError.
    EXPECT_THROW(LohnsteuerTarif(true, lst, 2000, "abc"), EConvertError);
    // The result keeps the value reached before the children amounts.
    EXPECT_NEAR(lst, 3018.8L / 12, kGenau);
}

TEST(LohnsteuerTarif, RundetNichtAufCent) {
    const long double lst = Tarif(2000, true, "0");
    EXPECT_GT(lst, 251.566L);
    EXPECT_LT(lst, 251.567L);
    // 251.5666... keeps its fractions below the cent and equals its own Real48 form.
    EXPECT_EQ(lst, AlsReal48(lst));
}

TEST(LohnsteuerTarif2004, MonatstarifMitUndOhneAbsetzbetrag) {
    LstFormularWerte ohne;
    LstFormularWerte mit;
    // The alleinerzieher flag switches the subtrahend from 327.027 to 357.36 in the cases below.
    mit.alleinerzieher = true;
    LstFormularWerte mitKind = mit;
    mitKind.anzahlKinder = "1";
    struct {
        long double b;
        const LstFormularWerte* f;
        long double soll;
    } faelle[] = {
        {800, &ohne, 0},
        {900, &mit, 0},                                    // below 928.23
        {1000, &ohne, 1000 * 0.385L - 327.027L},
        {1000, &mit, 1000 * 0.385L - 357.36L},
        {1000, &mitKind, 1000 * 0.385L - 357.36L - 130.0L / 12},
        {1266, &ohne, 1266 * 0.385L - 327.027L},           // upper bound inclusive
        {1500, &ohne, 1500 * 0.35L - 282.717L},
        {2000, &mit, 2000 * 0.455L - 505.48L},
        {3000, &ohne, 3000 * 0.41L - 341.26L},
        {5000, &mit, 5000 * 0.5L - 754.558L},
        {950, &mitKind, 0},                                // negative after children becomes 0
    };
    for (const auto& f : faelle) {
        Real48 lst = 99;
        LohnsteuerTarif2004(lst, f.b, *f.f);
        EXPECT_NEAR(lst, f.soll, Toleranz(f.soll)) << f.b;
    }
    LstFormularWerte kaputt;
    kaputt.anzahlKinder = "x";
    Real48 lst;
    // With neither credit flag set, the children text is not read, so "x" passes.
    EXPECT_NO_THROW(LohnsteuerTarif2004(lst, 1000, kaputt));
    kaputt.alleinverdiener = true;
    // Once alleinverdiener is set the text is read, and "x" throws.
    EXPECT_THROW(LohnsteuerTarif2004(lst, 1000, kaputt), EConvertError);
}

TEST(LohnsteuerTarif2005, Jahrestarif) {
    struct {
        long double b;
        bool ab;
        const char* kinder;
        long double soll;
    } faelle[] = {
        {110, false, "0", 0},
        // A = 11809.68, T = 1809.68 * 5750 / 15000 - 345
        {1000, false, "0", (1809.68L * 5750 / 15000 - 345) / 12 - 0.06L},
        // A = 59809.68, T = 8809.68 * 0.5 + 17085 - 345
        {5000, false, "0", (8809.68L * 0.5L + 17085 - 345) / 12 - 0.06L},
        {3000, false, "0", ((35809.68L - 25000) * 11335 / 26000 + 5750 - 345) / 12 - 0.06L},
        {3000, true, "2", ((35809.68L - 25000) * 11335 / 26000 + 5750 - 709) / 12 - 305.0L / 12 - 0.06L},
        {1000, true, "9", 0},
    };
    for (const auto& f : faelle) {
        Real48 lst = 99;
        LohnsteuerTarif2005(f.ab, lst, f.b, f.kinder);
        EXPECT_NEAR(lst, f.soll, Toleranz(f.soll)) << f.b;
    }
}

TEST(TagesLohnsteuerTarif2004, TagestarifOhneUntergrenze) {
    struct {
        bool ab;
        int tage;
        long double d;
        long double soll;
    } faelle[] = {
        {false, 1, 20, 0},
        {true, 1, 30, 0},                                  // below 30.96
        {false, 1, 50, 50 * 0.35L - 9.424L},
        {true, 1, 50, 50 * 0.35L - 10.435L},
        {false, 5, 30, 30 * 0.385L - 5 * 10.901L},         // negative stays
        {false, 1, 80, 80 * 45.50004L * 0.01L - 15.839L},
        {true, 1, 120, 120 * 0.41L - 12.386L},
        {false, 2, 200, 100 - 2 * 24.141L},
    };
    for (const auto& f : faelle) {
        Real48 lst = 99;
        TagesLohnsteuerTarif2004(f.ab, f.tage, lst, f.d);
        EXPECT_NEAR(lst, f.soll, Toleranz(f.soll)) << f.d;
    }
}

}  // namespace
}  // namespace qz
