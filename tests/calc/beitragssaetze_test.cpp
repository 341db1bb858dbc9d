/*
 * Tests the 2018 contribution rate table, the rate lookup as the payroll screen calls it, the
 * exact-match search, and the class the bad-weather codes fall into. Ermitteln seeds four Real48
 * outputs, zero unless a test passes other starting values, runs the lookup and returns the four
 * rates for ErwarteSaetze. The cases show how the trimmed code picks a row, how the Kaernten flag
 * and the supplement string change rates, and what an unknown code leaves behind.
 */
#include "calc/beitragssaetze.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include "lesbarer_testname.h"

namespace qz {
namespace {

constexpr long double kGenau = 1e-9L;

struct Saetze {
    long double dnLfd, dgLfd, dnSZ, dgSZ;
};

// The default start of all zeros cannot be told apart from B999's result. The unknown-code test
// passes other values so that unchanged outputs show.
Saetze Ermitteln(std::string_view code, std::string_view erg, bool kaernten, Saetze vorher = {0, 0, 0, 0}) {
    Real48 dnLfd = vorher.dnLfd, dgLfd = vorher.dgLfd, dnSZ = vorher.dnSZ, dgSZ = vorher.dgSZ;
    BeitragssaetzeErmitteln(code, erg, kaernten, dnLfd, dgLfd, dnSZ, dgSZ);
    return {dnLfd, dgLfd, dnSZ, dgSZ};
}

void ErwarteSaetze(const Saetze& ist, const Saetze& soll, const std::string& fall) {
    EXPECT_NEAR(ist.dnLfd, soll.dnLfd, kGenau) << fall;
    EXPECT_NEAR(ist.dgLfd, soll.dgLfd, kGenau) << fall;
    EXPECT_NEAR(ist.dnSZ, soll.dnSZ, kGenau) << fall;
    EXPECT_NEAR(ist.dgSZ, soll.dgSZ, kGenau) << fall;
}

TEST(Beitragssaetze2018, TabelleHat158EindeutigeCodesUnd22MitKaerntenSatz) {
    const auto& tabelle = Beitragssaetze2018();
    EXPECT_EQ(tabelle.jahr, 2018);
    // One code more than the 2017 table: B511.
    EXPECT_EQ(tabelle.zeilen.size(), 158u);
    std::set<std::string_view> codes;
    int mitKaernten = 0;
    for (const auto& z : tabelle.zeilen) {
        EXPECT_TRUE(codes.insert(z.code).second) << "doppelt: " << z.code;
        // ASSERT ends the test on a wrong length before code[0] is read.
        ASSERT_EQ(z.code.size(), 4u) << z.code;
        EXPECT_EQ(z.code[0], 'B') << z.code;
        if (z.dnSZKaernten) {
            ++mitKaernten;
            EXPECT_NEAR(*z.dnSZKaernten, z.dnSZ + 0.75L, kGenau) << z.code;
        }
    }
    EXPECT_EQ(mitKaernten, 22);
    EXPECT_TRUE(codes.count("B511"));
    // B003 is absent, which is why the tests below use it as the unknown code.
    EXPECT_FALSE(codes.count("B003"));
}

struct Fall {
    const char* code;
    const char* ergaenzungen;
    bool kaernten;
    Saetze soll;
};

class BeitragssaetzeFall : public ::testing::TestWithParam<Fall> {};

TEST_P(BeitragssaetzeFall, LiefertDieVierSaetze) {
    const auto& f = GetParam();
    ErwarteSaetze(Ermitteln(f.code, f.ergaenzungen, f.kaernten), f.soll,
                  std::string("'") + f.code + "' '" + f.ergaenzungen + "' " + (f.kaernten ? "K" : "-"));
}

// Supplements are read only in this exact form. E01 adds 3.4 to both employer rates (21.48 to
// 24.88), E02 adds 0.7 to all four (18.12 to 18.82), and "E01E02" adds both. "E02E01", lower case
// or a leading blank change nothing. Supplements also apply on top of Kaernten: B101 with E02
// gives 17.87 + 0.7 = 18.57. B999 with E02 gives 0.7 everywhere.
INSTANTIATE_TEST_SUITE_P(
    Randfaelle, BeitragssaetzeFall,
    ::testing::Values(
        Fall{"B001", "", false, {18.12L, 21.48L, 17.12L, 20.98L}},
        Fall{" B001 ", "", false, {18.12L, 21.48L, 17.12L, 20.98L}},
        Fall{"B001", "", true, {18.12L, 21.48L, 17.12L, 20.98L}},
        Fall{"B101", "", false, {17.87L, 20.98L, 17.12L, 20.98L}},
        Fall{"B101", "", true, {17.87L, 20.98L, 17.87L, 20.98L}},
        Fall{" B101 ", "", true, {17.87L, 20.98L, 17.87L, 20.98L}},
        Fall{"\tB101\r\n", "", true, {17.87L, 20.98L, 17.87L, 20.98L}},
        Fall{"B001", "E01", false, {18.12L, 24.88L, 17.12L, 24.38L}},
        Fall{"B001", "E02", false, {18.82L, 22.18L, 17.82L, 21.68L}},
        Fall{"B001", "E01E02", false, {18.82L, 25.58L, 17.82L, 25.08L}},
        Fall{"B001", "E02E01", false, {18.12L, 21.48L, 17.12L, 20.98L}},
        Fall{"B001", "e01", false, {18.12L, 21.48L, 17.12L, 20.98L}},
        Fall{"B001", " E01", false, {18.12L, 21.48L, 17.12L, 20.98L}},
        Fall{"B101", "E02", true, {18.57L, 21.68L, 18.57L, 21.68L}},
        Fall{"B999", "", false, {0, 0, 0, 0}},
        Fall{"B999", "E02", false, {0.7L, 0.7L, 0.7L, 0.7L}},
        // one code of every rate row
        Fall{"B204", "", false, {17.62L, 21.48L, 17.12L, 20.98L}},
        Fall{"B161", "", false, {0, 1.3L, 0, 1.3L}},
        Fall{"B108", "", false, {17.12L, 20.98L, 17.12L, 20.98L}},
        Fall{"B305", "", false, {17.62L, 21.13L, 17.12L, 20.63L}},
        Fall{"B511", "", false, {14.12L, 17.63L, 14.12L, 17.63L}},
        Fall{"B992", "", true, {17.12L, 20.63L, 17.12L, 20.63L}},
        Fall{"B029", "", false, {7.87L, 8.93L, 6.87L, 8.43L}},
        Fall{"B031", "", false, {7.37L, 8.93L, 6.87L, 8.43L}},
        Fall{"B032", "", false, {6.87L, 8.08L, 6.87L, 8.08L}},
        Fall{"B144", "", false, {14.20L, 16.25L, 14.20L, 16.25L}},
        Fall{"B145", "", false, {17.20L, 19.25L, 17.20L, 19.25L}},
        Fall{"B153", "", false, {13.12L, 15.43L, 13.12L, 15.43L}},
        Fall{"B510", "", false, {17.62L, 20.98L, 17.12L, 20.98L}},
        Fall{"B304", "", false, {17.62L, 20.63L, 17.12L, 20.63L}},
        Fall{"B152", "", true, {17.87L, 20.98L, 17.87L, 20.98L}},
        Fall{"B109", "", true, {18.37L, 21.48L, 17.87L, 20.98L}},
        Fall{"B111", "", true, {7.62L, 8.43L, 7.62L, 8.43L}},
        Fall{"B114", "", true, {7.37L, 8.43L, 6.87L, 8.43L}},
        Fall{"B113", "", false, {6.87L, 8.43L, 6.87L, 8.43L}},
        Fall{"B155", "", true, {13.87L, 15.43L, 13.87L, 15.43L}},
        Fall{"B140", "", false, {14.12L, 16.33L, 14.12L, 16.33L}},
        Fall{"B141", "", false, {17.12L, 19.33L, 17.12L, 19.33L}},
        Fall{"B142", "", true, {14.87L, 16.33L, 14.87L, 16.33L}},
        Fall{"B143", "", true, {17.87L, 19.33L, 17.87L, 19.33L}},
        Fall{"B146", "", true, {14.95L, 16.25L, 14.95L, 16.25L}},
        Fall{"B147", "", false, {17.95L, 19.25L, 17.20L, 19.25L}},
        Fall{"B154", "", true, {17.07L, 19.28L, 17.07L, 19.28L}},
        Fall{"B156", "", true, {17.82L, 19.28L, 17.82L, 19.28L}},
        Fall{"B916", "", false, {18.12L, 21.13L, 17.12L, 20.63L}},
        Fall{"B274", "", true, {17.87L, 20.63L, 17.87L, 20.63L}},
        Fall{"B262", "", true, {18.37L, 21.13L, 17.87L, 20.63L}}),
    [](const ::testing::TestParamInfo<Fall>& i) { return qz::testing::LesbarerTestname(i.index, std::string(i.param.code) + "_" + i.param.ergaenzungen + (i.param.kaernten ? "_Kaernten" : "")); });

TEST(Beitragssaetze2018, UnbekannterCodeLaesstMarkeUndSonderzahlungssaetze) {
    const Saetze vorher{1, 2, 3.5L, 4.25L};
    // The unknown codes include lower case, empty and the five-character "B0011".
    for (const char* code : {"B003", "b001", "", "B0011"}) {
        ErwarteSaetze(Ermitteln(code, "", false, vorher), {-999, -999, 3.5L, 4.25L}, code);
    }
    // The supplements are added all the same; the marker stays below -99.
    const auto e01 = Ermitteln("B003", "E01", true, vorher);
    // E01 still adds 3.4 to the employer rates: -999 + 3.4 = -995.6 and 4.25 + 3.4 = 7.65. The
    // Kaernten flag leaves the employee rate at 3.5 for an unknown code.
    ErwarteSaetze(e01, {-999, -995.6L, 3.5L, 7.65L}, "B003 E01");
    // A caller that checks against kBeitragsgruppeUnbekanntGrenze still recognises the code as
    // unknown after supplements.
    EXPECT_LT(e01.dgLfd, kBeitragsgruppeUnbekanntGrenze);
    // Both supplements: -999 + 0.7 = -998.3, -999 + 4.1 = -994.9, 3.5 + 0.7 = 4.2, and 4.25 + 4.1
    // = 8.35.
    ErwarteSaetze(Ermitteln("B003", "E01E02", false, vorher), {-998.3L, -994.9L, 4.2L, 8.35L}, "B003 E01E02");
}

TEST(Beitragssaetze2018, SummenWerdenAlsReal48Gespeichert) {
    Real48 dnLfd, dgLfd, dnSZ, dgSZ;
    BeitragssaetzeErmitteln("B003", "E01", false, dnLfd, dgLfd, dnSZ, dgSZ);
    // Exact equality: the stored value must be the Real48 form of the long double sum, not that
    // sum itself.
    EXPECT_EQ(static_cast<long double>(dgLfd), AlsReal48(-999.0L + 3.4L));
}

TEST(Beitragssaetze, BeitragssatzSuchenVergleichtGenau) {
    const auto& t = Beitragssaetze2018();
    // The search compares exactly, with no trimming, unlike BeitragssaetzeErmitteln, which finds "
    // B001".
    ASSERT_NE(BeitragssatzSuchen(t, "B001"), nullptr);
    EXPECT_EQ(BeitragssatzSuchen(t, " B001"), nullptr);
    EXPECT_EQ(BeitragssatzSuchen(t, "b001"), nullptr);
}

// Codes in the first list give class 2 and those in the second give class 1. Anything else gives
// 0, including blanks, lower case, the nearby B150 and B157, and the empty string.
TEST(BeitragsgruppenKlasse, KlassenFuerSchlechtwetter) {
    for (const char* c : {"B040", "B041", "B042", "B043", "B140", "B141", "B142", "B143", "B144", "B145",
                          "B146", "B147", "B154", "B156"}) {
        EXPECT_EQ(BeitragsgruppenKlasse(c), 2) << c;
    }
    for (const char* c : {"B044", "B045", "B138", "B139", "B148", "B149", "B153", "B155"}) {
        EXPECT_EQ(BeitragsgruppenKlasse(c), 1) << c;
    }
    for (const char* c : {"B001", " B040", "B040 ", "b040", "B150", "B157", "", "B999"}) {
        EXPECT_EQ(BeitragsgruppenKlasse(c), 0) << "'" << c << "'";
    }
}

}  // namespace
}  // namespace qz
