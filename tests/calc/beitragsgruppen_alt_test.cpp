/*
 * Checks the 2018 table of older contribution groups and the lookup that turns a group code into
 * employer and employee share texts. The first test walks the table for its size, duplicate codes,
 * the rows flagged for the old accident surcharge, and its first and last code. A parameterised
 * suite feeds codes with and without a surcharge rate and the halving flag and compares both share
 * strings. A last test lists the codes exempt from halving. Codes must match exactly: a trailing
 * blank, extra words, lower case or an unknown code gives "0,00" for both shares.
 */
#include "calc/beitragsgruppen_alt.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include "lesbarer_testname.h"

namespace qz {
namespace {

TEST(AlteBeitragsgruppen2018, TabelleHat163EindeutigeCodesInPruefreihenfolge) {
    const auto& t = AlteBeitragsgruppen2018();
    EXPECT_EQ(t.jahr, 2018);
    // ASSERT stops the test on a wrong size, so the front and back checks below never read an
    // empty vector.
    ASSERT_EQ(t.zeilen.size(), 163u);
    std::set<std::string_view> codes;
    int mitZuschlag = 0;
    for (const auto& z : t.zeilen) {
        // insert returns false for a code already seen, so each duplicate fails with its own name.
        EXPECT_TRUE(codes.insert(z.code).second) << "doppelt: " << z.code;
        if (z.mitUVZuschlagAlt) ++mitZuschlag;
    }
    EXPECT_EQ(mitZuschlag, 5);  // A2, N14, N24, L14, M24
    EXPECT_EQ(t.zeilen.front().code, "A1");
    EXPECT_EQ(t.zeilen.back().code, "M24o");
}

// One case: the code, the surcharge rate passed in, the halving flag, and the two expected share
// texts with a decimal comma.
struct Fall {
    const char* gruppe;
    long double uvZuschlagAlt;
    bool halbPv;
    const char* dg;
    const char* dn;
};

class AlteGruppeFall : public ::testing::TestWithParam<Fall> {};

TEST_P(AlteGruppeFall, SchreibtDieAnteile) {
    const auto& f = GetParam();
    const auto felder = AlteBeitragsgruppeAnteile(f.gruppe, f.uvZuschlagAlt, f.halbPv);
    // The quotes make trailing blanks visible in the failure text.
    EXPECT_EQ(felder.dgAnteil, f.dg) << "'" << f.gruppe << "'";
    EXPECT_EQ(felder.dnAnteil, f.dn) << "'" << f.gruppe << "'";
}

// Only flagged rows take the surcharge. A2 goes from 17,63 to 17,73 with 0.1, and N14 from 1,30 to
// 1,40. N14k and D2 keep their rate. The test name is built from the index, the code and "_halbPV"
// when halving is set.
INSTANTIATE_TEST_SUITE_P(
    Randfaelle, AlteGruppeFall,
    ::testing::Values(Fall{"A1", 0, false, "20,63", "17,12"},
                      Fall{"A1 ", 0, false, "0,00", "0,00"},
                      Fall{"A1 Arbeiter", 0, false, "0,00", "0,00"},
                      Fall{"a1", 0, false, "0,00", "0,00"},
                      Fall{"", 0, false, "0,00", "0,00"},
                      Fall{"B001", 0, false, "0,00", "0,00"},
                      Fall{"N14", 0.1L, false, "1,40", "0,00"},
                      Fall{"N14", 0, false, "1,30", "0,00"},
                      Fall{"N14k", 0.1L, false, "1,30", "0,00"},
                      Fall{"A2", 0.1L, false, "17,73", "14,12"},
                      Fall{"A2", 0, false, "17,63", "14,12"},
                      Fall{"D2", 0.1L, false, "17,63", "14,12"},
                      Fall{"A1t", 0, false, "17,20", "20,65"},
                      Fall{"X1e", 0, false, "19,08", "17,28"},
                      Fall{"X1p", 0, false, "19,23", "17,13"},
                      Fall{"D3c", 0, false, "36,25", "0,00"},
                      Fall{"P11p", 0, false, "0,00", "15,05"},
                      Fall{"M24o", 0, false, "0,00", "0,00"},
                      Fall{"A11l", 0, false, "8,08", "6,87"},
                      Fall{"L3ru", 0, false, "19,33", "17,12"},
                      // halved pension contribution
                      Fall{"D1", 0, true, "14,36", "11,99"},
                      Fall{"N21r", 0, true, "8,08", "6,87"},
                      Fall{"N23a", 0, true, "6,78", "6,87"},
                      Fall{"A13", 0, true, "1,38", "0,00"},
                      Fall{"N14", 0, true, "1,30", "0,00"},
                      Fall{"X1e", 0, true, "12,81", "12,15"},
                      Fall{"A11", 0, true, "1,83", "1,82"},
                      Fall{"A3z", 0, true, "9,16", "7,99"}),
    [](const ::testing::TestParamInfo<Fall>& i) { return qz::testing::LesbarerTestname(i.index, std::string(i.param.gruppe) + (i.param.halbPv ? "_halbPV" : "")); });

TEST(AlteBeitragsgruppen, PvHalbierungAusnahmen) {
    // Each of these codes returns true from PvHalbierungAusgenommen.
    for (const char* g : {"N13e", "N21r", "N22u", "N22r", "N23a", "N23u"}) {
        EXPECT_TRUE(PvHalbierungAusgenommen(g)) << g;
    }
    // The exemption compares whole strings, so a trailing blank, the base code "N23" and the empty
    // string are not exempt.
    for (const char* g : {"D1", "N21r ", "N23", ""}) {
        EXPECT_FALSE(PvHalbierungAusgenommen(g)) << g;
    }
}

}  // namespace
}  // namespace qz
