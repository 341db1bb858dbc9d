// The ELDA field formatters: date and time stamps and the amount fields.
#include <gtest/gtest.h>

#include <string>

#include "core/clock.h"
#include "data/programmstatus.h"
#include "editions/edition.h"
#include "elda/eldafelder.h"
#include "reportui/druoptform.h"
#include "lesbarer_testname.h"

namespace qz::test {
namespace {

// Pins the output of the ELDA amount formatters and of the date and time stamps. BetragFall rows
// feed one parameterized test that checks the digits-only and the signed formatter against the
// same amount, decimals and width. BetragSpalteExcel is tested directly, once with the export
// checkbox of a TDruOptForm off and once with it on. The Stempel fixture installs a fixed clock in
// SetUp. TearDown removes that clock and resets the edition and Erstelldatum, so the globals are
// back at their defaults for later tests.
struct BetragFall {
    long double betrag;
    int stellen;
    int breite;
    const char* ziffern;        // BetragZiffern
    const char* mitVorzeichen;  // BetragZiffernMitVorzeichen
};

class BetragZiffernTest : public ::testing::TestWithParam<BetragFall> {};

TEST_P(BetragZiffernTest, Felder) {
    const BetragFall& f = GetParam();
    EXPECT_EQ(BetragZiffern(f.betrag, f.stellen, f.breite), f.ziffern);
    EXPECT_EQ(BetragZiffernMitVorzeichen(f.betrag, f.stellen, f.breite), f.mitVorzeichen);
}

// Example: -123.45 with 2 decimals gives the digits 12345, zero-padded to width 9 as "000012345".
// The signed form spends the first place on '-', leaving 8 for "00012345". For -5.0 at width 3 the
// digits "500" fit, but with the sign they need 4 places, so the signed form is all blanks. The
// name lambda builds each case name from the signed expectation, the decimals and the width.
INSTANTIATE_TEST_SUITE_P(
    Faelle, BetragZiffernTest,
    ::testing::Values(BetragFall{0.0L, 2, 11, "00000000000", "00000000000"},
                      BetragFall{1.5L, 2, 5, "00150", "00150"},
                      BetragFall{0.07L, 2, 4, "0007", "0007"},
                      BetragFall{-123.45L, 2, 9, "000012345", "-00012345"},
                      BetragFall{-5.0L, 2, 3, "500", "   "},
                      BetragFall{-5.0L, 2, 4, "0500", "-500"},
                      // 0 decimals: truncated, not rounded
                      BetragFall{12.999L, 0, 4, "0012", "0012"},
                      BetragFall{-12.999L, 0, 4, "0012", "-012"},
                      // half away from zero on the decimals
                      BetragFall{290.195L, 2, 11, "00000029020", "00000029020"},
                      BetragFall{0.125L, 2, 3, "013", "013"},
                      // too long: blanks, also with a sign
                      BetragFall{1234567.891L, 2, 9, "123456789", "123456789"},
                      BetragFall{1234567.891L, 2, 8, "        ", "        "},
                      BetragFall{-1234567.891L, 2, 8, "        ", "        "},
                      // the sign test uses the unrounded amount
                      BetragFall{-0.004L, 2, 5, "00000", "-0000"},
                      // digits in exponent form would not be the amount
                      BetragFall{1.0e13L, 2, 20, "                    ", "                    "}),
    [](const ::testing::TestParamInfo<BetragFall>& i) { return qz::testing::LesbarerTestname(i.index, std::string(i.param.mitVorzeichen) + "_" + std::to_string(i.param.stellen) + "_" + std::to_string(i.param.breite)); });

// Unlike BetragZiffern, 12.999 with 0 decimals comes out here as "13", not "12". The value is
// right-aligned with a comma as the decimal mark, and a value wider than the field gives all
// blanks.
TEST(BetragSpalteExcel, RechtsbuendigMitKomma) {
    EXPECT_EQ(BetragSpalteExcel(-0.5L, 2, 11), "      -0,50");
    EXPECT_EQ(BetragSpalteExcel(12.999L, 0, 4), "  13");
    EXPECT_EQ(BetragSpalteExcel(1234.5L, 2, 7), "1234,50");
    EXPECT_EQ(BetragSpalteExcel(1234.5L, 2, 6), "      ");
}

// The form is never passed to BetragSpalteExcel; the test depends on the checkbox state of this
// live instance reaching it. With the box checked, semicolons come on top of the width: one for
// widths 11 and 20, two for 21 and 30, three for 31.
TEST(BetragSpalteExcel, StrichpunkteNurBeiAngehaktemExcelExport) {
    TDruOptForm optionen;
    optionen.CheckBox1.SetChecked(false);
    EXPECT_EQ(BetragSpalteExcel(1.0L, 2, 31), std::string(27, ' ') + "1,00");
    optionen.CheckBox1.SetChecked(true);
    EXPECT_EQ(BetragSpalteExcel(-0.5L, 2, 11), ";      -0,50");
    EXPECT_EQ(BetragSpalteExcel(1.0L, 2, 20), ";" + std::string(16, ' ') + "1,00");
    EXPECT_EQ(BetragSpalteExcel(1.0L, 2, 21), ";;" + std::string(17, ' ') + "1,00");
    EXPECT_EQ(BetragSpalteExcel(1.0L, 2, 30), ";;" + std::string(26, ' ') + "1,00");
    EXPECT_EQ(BetragSpalteExcel(-0.5L, 2, 31), ";;;" + std::string(26, ' ') + "-0,50");
}

class Stempel : public ::testing::Test {
protected:
    // The clock is registered by address, so later changes to uhr inside a test show through
    // without registering it again.
    void SetUp() override { UhrSetzen(&uhr); }
    void TearDown() override {
        UhrSetzen(nullptr);
        EditionWaehlen(2018);
        Erstelldatum.clear();
    }
    // Fixed moment 2018-03-05 07:04:09.987, chosen so that every date and time part needs zero
    // padding.
    FesteUhr uhr{Zeitpunkt{{2018, 3, 5}, 7, 4, 9, 987}};
};

TEST_F(Stempel, DatumUndUhrzeitNullgefuellt) {
    EXPECT_EQ(HeuteJJJJMMTT(), "20180305");
    EXPECT_EQ(JetztHHMMSS(), "070409");  // milliseconds dropped
    EXPECT_EQ(HeuteIsoDatum(), "2018-03-05");
    EXPECT_EQ(JetztUhrzeit(), "07:04:09");
    uhr.Setzen(Zeitpunkt{{2018, 12, 31}, 23, 59, 59, 999});
    EXPECT_EQ(HeuteJJJJMMTT(), "20181231");
    EXPECT_EQ(JetztHHMMSS(), "235959");
}

// In edition 2018 a set Erstelldatum is returned as it stands. In 2017 it is ignored, and today's
// clock date is given as DDMMYYYY.
TEST_F(Stempel, ErstelldatumDesLaufsIn2018HeuteIn2017) {
    EditionWaehlen(2018);
    Erstelldatum = "01011999";  // the developer's override
    EXPECT_EQ(ErstelldatumText(), "01011999");
    EXPECT_EQ(HeuteJJJJMMTT(), "20180305");
    EditionWaehlen(2017);
    EXPECT_EQ(ErstelldatumText(), "05032018");
}

}  // namespace
}  // namespace qz::test
