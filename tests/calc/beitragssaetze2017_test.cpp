/*
 * Tests the 2017 contribution rate table and the rate lookup, both with the table passed in and
 * through the edition chosen at start. Ermitteln and ErmittelnOhneTabelle seed four Real48
 * variables from kVorher, call the lookup and return the four rates, which ErwarteSaetze compares
 * within kGenau. The table test checks each code's shape, the Kaernten rates, and that the 2018
 * table adds only B511. The cases cover blanks, control characters, unknown codes and ignored
 * supplements. The edition test switches editions and resets to 2018 afterwards.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "calc/beitragssaetze.h"
#include "editions/edition.h"

namespace qz {
namespace {

// Results pass through Real48 variables, so the comparisons allow a small absolute deviation
// instead of exact equality.
constexpr long double kGenau = 1e-9L;

struct Saetze {
    long double dnLfd, dgLfd, dnSZ, dgSZ;
};

// The caller's variables before the call; a code not found must leave the
// two special-payment rates as they were.
constexpr Saetze kVorher{1, 2, 3.5L, 4.25L};
// Expected outcome for a code not found: both current-payment rates become the -999 marker, and
// the special-payment pair keeps 3.5 and 4.25 from kVorher.
constexpr Saetze kUnbekannt{-999, -999, 3.5L, 4.25L};

// Every output starts from kVorher, so a case can tell which rates the lookup left unchanged.
Saetze Ermitteln(const BeitragssatzTabelle& t, std::string_view code, std::string_view erg, bool kaernten) {
    Real48 dnLfd = kVorher.dnLfd, dgLfd = kVorher.dgLfd, dnSZ = kVorher.dnSZ, dgSZ = kVorher.dgSZ;
    BeitragssaetzeErmitteln(t, code, erg, kaernten, dnLfd, dgLfd, dnSZ, dgSZ);
    return {dnLfd, dgLfd, dnSZ, dgSZ};
}

// The lookup without a table argument, as the payroll screen calls it.
Saetze ErmittelnOhneTabelle(std::string_view code, std::string_view erg, bool kaernten) {
    // Same seeding as Ermitteln; only the table the lookup reads comes from the selected edition.
    Real48 dnLfd = kVorher.dnLfd, dgLfd = kVorher.dgLfd, dnSZ = kVorher.dnSZ, dgSZ = kVorher.dgSZ;
    BeitragssaetzeErmitteln(code, erg, kaernten, dnLfd, dgLfd, dnSZ, dgSZ);
    return {dnLfd, dgLfd, dnSZ, dgSZ};
}

// Each check carries the case name, so a failing rate shows which case produced it.
void ErwarteSaetze(const Saetze& ist, const Saetze& soll, const std::string& fall) {
    EXPECT_NEAR(ist.dnLfd, soll.dnLfd, kGenau) << fall;
    EXPECT_NEAR(ist.dgLfd, soll.dgLfd, kGenau) << fall;
    EXPECT_NEAR(ist.dnSZ, soll.dnSZ, kGenau) << fall;
    EXPECT_NEAR(ist.dgSZ, soll.dgSZ, kGenau) << fall;
}

TEST(Beitragssaetze2017, TabelleHat157EindeutigeCodesUnd22MitKaerntenSatz) {
    const auto& tabelle = Beitragssaetze2017();
    EXPECT_EQ(tabelle.jahr, 2017);
    EXPECT_FALSE(tabelle.mitErgaenzungen);
    EXPECT_EQ(tabelle.zeilen.size(), 157u);
    std::set<std::string_view> codes;
    int mitKaernten = 0;
    for (const auto& z : tabelle.zeilen) {
        EXPECT_TRUE(codes.insert(z.code).second) << "doppelt: " << z.code;
        // ASSERT ends the test on a wrong length, so code[0] below is never read from an empty
        // view.
        ASSERT_EQ(z.code.size(), 4u) << z.code;
        EXPECT_EQ(z.code[0], 'B') << z.code;
        // Searching from position 1 returns npos only when the three characters after 'B' are all
        // digits.
        EXPECT_EQ(z.code.find_first_not_of("0123456789", 1), std::string_view::npos) << z.code;
        if (z.dnSZKaernten) {
            ++mitKaernten;
            // The Kaernten rate is always 0.75 above the row's employee special-payment rate. For
            // B101, 17.12 becomes 17.87.
            EXPECT_NEAR(*z.dnSZKaernten, z.dnSZ + 0.75L, kGenau) << z.code;
        }
    }
    EXPECT_EQ(mitKaernten, 22);
    EXPECT_FALSE(codes.count("B511"));

    // The 2018 table holds the same codes and "B511".
    std::set<std::string_view> codes2018;
    for (const auto& z : Beitragssaetze2018().zeilen) codes2018.insert(z.code);
    // With B511 added, set equality means the 2018 table holds exactly the 2017 codes plus B511.
    codes.insert("B511");
    EXPECT_EQ(codes, codes2018);
}

struct Fall {
    const char* name;
    const char* code;
    const char* ergaenzungen;
    bool kaernten;
    Saetze soll;
};

class Beitragssaetze2017Fall : public ::testing::TestWithParam<Fall> {};

TEST_P(Beitragssaetze2017Fall, LiefertDieVierSaetze) {
    const auto& f = GetParam();
    ErwarteSaetze(Ermitteln(Beitragssaetze2017(), f.code, f.ergaenzungen, f.kaernten), f.soll, f.name);
}

// The Kaernten flag changes only the employee special-payment rate, and only for rows that have
// such a rate: B001 stays at 17.12, B101 rises to 17.87. The code is trimmed of blanks and control
// characters but not case-folded, and an inner blank makes it unknown. B999 gives four zeros, not
// the marker. In 2017 any supplement text is ignored, so B003 stays unknown even with "E02".
INSTANTIATE_TEST_SUITE_P(
    Randfaelle, Beitragssaetze2017Fall,
    ::testing::Values(
        Fall{"B001", "B001", "", false, {18.12L, 21.48L, 17.12L, 20.98L}},
        Fall{"B001 Kaernten", "B001", "", true, {18.12L, 21.48L, 17.12L, 20.98L}},
        Fall{"B101 mit Blanks", " B101 ", "", false, {17.87L, 20.98L, 17.12L, 20.98L}},
        Fall{"B101 mit Blanks Kaernten", " B101 ", "", true, {17.87L, 20.98L, 17.87L, 20.98L}},
        Fall{"Steuerzeichen", "\tB101\r\n", "", true, {17.87L, 20.98L, 17.87L, 20.98L}},
        Fall{"Kleinbuchstabe", "b001", "", false, kUnbekannt},
        Fall{"B511", "B511", "", false, kUnbekannt},
        Fall{"leer", "", "", true, kUnbekannt},
        Fall{"nur Blanks", "   ", "", false, kUnbekannt},
        Fall{"Blank innen", "B 001", "", false, kUnbekannt},
        Fall{"B999", "B999", "", true, {0, 0, 0, 0}},
        // No supplements in 2017, whatever the text says.
        Fall{"E01", "B001", "E01", false, {18.12L, 21.48L, 17.12L, 20.98L}},
        Fall{"E01E02", "B999", "E01E02", false, {0, 0, 0, 0}},
        Fall{"E02 unbekannt", "B003", "E02", false, kUnbekannt},
        // One code of every rate row, most with a rate that differs from 2018.
        Fall{"B029", "B029", "", false, {18.12L, 21.48L, 17.12L, 20.98L}},
        Fall{"B031", "B031", "", false, {17.62L, 21.48L, 17.12L, 20.98L}},
        Fall{"B010", "B010", "", true, {17.12L, 20.63L, 17.12L, 20.63L}},
        Fall{"B044", "B044", "", false, {17.12L, 20.63L, 17.12L, 20.63L}},
        Fall{"B154", "B154", "", true, {17.12L, 20.63L, 17.12L, 20.63L}},
        Fall{"B113", "B113", "", false, {17.12L, 20.98L, 17.12L, 20.98L}},
        Fall{"B305", "B305", "", false, {17.62L, 21.13L, 17.12L, 20.63L}},
        Fall{"B114", "B114", "", true, {17.62L, 20.98L, 17.12L, 20.98L}},
        Fall{"B276", "B276", "", false, {17.62L, 20.63L, 17.12L, 20.63L}},
        Fall{"B111 Kaernten", "B111", "", true, {17.87L, 20.98L, 17.87L, 20.98L}},
        Fall{"B109", "B109", "", false, {18.37L, 21.48L, 17.12L, 20.98L}},
        Fall{"B109 Kaernten", "B109", "", true, {18.37L, 21.48L, 17.87L, 20.98L}},
        Fall{"B146 Kaernten", "B146", "", true, {17.87L, 20.63L, 17.87L, 20.63L}},
        Fall{"B274", "B274", "", false, {17.87L, 20.63L, 17.12L, 20.63L}},
        Fall{"B916", "B916", "", true, {18.12L, 21.13L, 17.12L, 20.63L}},
        Fall{"B262 Kaernten", "B262", "", true, {18.37L, 21.13L, 17.87L, 20.63L}}),
    [](const ::testing::TestParamInfo<Fall>& info) {
        // Gtest names allow only letters, digits and '_', so every other character is replaced,
        // e.g. "B101 mit Blanks" becomes "B101_mit_Blanks". The cast keeps isalnum defined for
        // bytes above 127.
        std::string n;
        for (char c : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return n;
    });

// The lookup without a table argument follows the edition chosen at start.
class BeitragssaetzeDerEdition : public ::testing::Test {
protected:
    // Runs after each test in this fixture, whatever its outcome, so later lookups without a table
    // see the 2018 edition again.
    void TearDown() override { EditionWaehlen(2018); }
};

TEST_F(BeitragssaetzeDerEdition, Qz2017NimmtDieTabelle2017) {
    EditionWaehlen(2017);
    // Under the 2017 edition, B010 has full rates, B511 is unknown and E01 changes nothing.
    ErwarteSaetze(ErmittelnOhneTabelle("B010", "", false), {17.12L, 20.63L, 17.12L, 20.63L}, "2017 B010");
    ErwarteSaetze(ErmittelnOhneTabelle("B511", "", false), kUnbekannt, "2017 B511");
    ErwarteSaetze(ErmittelnOhneTabelle("B001", "E01", false), {18.12L, 21.48L, 17.12L, 20.98L}, "2017 E01");
    ErwarteSaetze(ErmittelnOhneTabelle("\tB101", "", true), {17.87L, 20.98L, 17.87L, 20.98L}, "2017 Tab");

    EditionWaehlen(2018);
    // Under 2018 the same calls differ. B010 drops to 0 and 1.3, B511 is found, and E01 adds 3.4
    // to both employer rates (21.48 to 24.88, 20.98 to 24.38).
    ErwarteSaetze(ErmittelnOhneTabelle("B010", "", false), {0, 1.3L, 0, 1.3L}, "2018 B010");
    ErwarteSaetze(ErmittelnOhneTabelle("B511", "", false), {14.12L, 17.63L, 14.12L, 17.63L}, "2018 B511");
    ErwarteSaetze(ErmittelnOhneTabelle("B001", "E01", false), {18.12L, 24.88L, 17.12L, 24.38L}, "2018 E01");
    ErwarteSaetze(ErmittelnOhneTabelle("\tB101", "", true), {17.87L, 20.98L, 17.87L, 20.98L}, "2018 Tab");
}

}  // namespace
}  // namespace qz
