/*
 * Tests the conversions between text and numbers or dates in the regional format (comma as the
 * decimal separator, day.month.year), the exceptions with German messages that refusals raise, the
 * rounding helpers, and the replaceable clock. Each table-driven test runs every row under
 * SCOPED_TRACE, so a failure names its input. Two-digit years and dates without a year depend on
 * today's date. DatumTest therefore installs a fixed clock in SetUp and removes it in TearDown,
 * because the clock installed by UhrSetzen is global state shared by every later test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/clock.h"
#include "core/numconv.h"

namespace qz {
namespace {

TEST(StrToFloat, AcceptsTheRegionalFormat) {
    const struct {
        const char* text;
        long double wert;
    } faelle[] = {
        {"-12,5", -12.5L}, {"12,5", 12.5L},  {"  12,5  ", 12.5L}, {"0", 0.0L},      {",5", 0.5L},
        {"5,", 5.0L},      {"+3", 3.0L},     {"1E3", 1000.0L},    {"1,5e-2", 0.015L}, {"007", 7.0L},
        {"0,1", 0.1L},     {"1234,50", 1234.5L},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(StrToFloat(f.text), f.wert);
        // 99 is a sentinel: a successful parse must overwrite it with the expected value.
        long double w = 99;
        EXPECT_TRUE(TryStrToFloat(f.text, w));
        EXPECT_EQ(w, f.wert);
    }
}

TEST(StrToFloat, RefusesWithTheFrameworkMessage) {
    // Thousands separators, a dot as the decimal mark, inner blanks, trailing units and an
    // overflowing exponent are all refused. A leading tab is refused even though leading spaces
    // are accepted.
    for (const char* text : {"1.234,50", " ", "", "1.5", "abc", "-", ",", "1E", "1,2,3", "1 000", "12,5 EUR",
                             "1E99999", "\t1"}) {
        SCOPED_TRACE(text);
        // 7 must survive every refusal, which shows that TryStrToFloat leaves its output untouched
        // on failure.
        long double w = 7;
        EXPECT_FALSE(TryStrToFloat(text, w));
        EXPECT_EQ(w, 7);
        try {
            StrToFloat(text);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' ist kein gültiger Fließkommawert");
        }
    }
}

// '$' and "0x" mark hexadecimal. "$FFFFFFFF" reads as -1, so hex input fills the 32-bit pattern
// rather than being range-checked as a positive number.
TEST(StrToInt, AcceptsAndRefuses) {
    const struct {
        const char* text;
        std::int32_t wert;
    } gut[] = {{"42", 42},   {"-17", -17},         {" 5", 5},           {"+8", 8},
               {"$FF", 255}, {"0x10", 16},         {"$FFFFFFFF", -1},   {"2147483647", 2147483647},
               {"007", 7},   {"-2147483648", INT32_MIN}};
    for (const auto& f : gut) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(StrToInt(f.text), f.wert);
    }
    // A leading space is accepted but a trailing one is refused. One past either end of the int32
    // range is refused, not wrapped.
    for (const char* text : {"", " ", "5 ", "1,5", "2147483648", "-2147483649", "abc", "-", "$", "12a"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StrToIntDef(text, -5), -5);
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' ist kein gültiger Integerwert");
        }
    }
    EXPECT_EQ(IntToStr(-1234567890123LL), "-1234567890123");
}

// Precision counts significant digits and places counts decimals. For 123456789.255 with precision
// 10, nine integer digits leave one decimal, giving 123456789,3, which is padded with a zero to
// ",30".
TEST(FloatToStrFixed, RoundsOnceHalfAwayFromZero) {
    const struct {
        long double wert;
        int praezision, stellen;
        // 2.675 below is a double literal without L, so it stays below the tie and rounds down.
        const char* text;
    } faelle[] = {
        {1234.5L, 10, 2, "1234,50"},
        {-0.5L, 10, 2, "-0,50"},
        {15.3L, 10, 4, "15,3000"},
        {0.125L, 10, 2, "0,13"},
        {-0.125L, 10, 2, "-0,13"},
        {0.005L, 10, 2, "0,01"},
        {-0.004L, 10, 2, "0,00"},  // rounds to zero: no minus sign
        {0.0L, 10, 2, "0,00"},
        {-0.0L, 10, 2, "0,00"},
        {2.5L, 10, 0, "3"},
        {-2.5L, 10, 0, "-3"},
        {0.4L, 10, 0, "0"},
        {9.995L, 10, 2, "10,00"},
        // Held as 2,67499999999999982...: its decimal digits round down.
        {2.675, 10, 2, "2,67"},
        // The extended value nearest 1,005 reads 1,00500000000000000 at 18 digits.
        {1.005L, 10, 2, "1,01"},
        // From 100 million upward the tenth significant digit is the last one kept.
        {123456789.255L, 10, 2, "123456789,30"},
        {100000000.04L, 10, 2, "100000000,00"},
        {100000000.05L, 10, 2, "100000000,10"},
        {999999999.96L, 10, 2, "1000000000,00"},
        {1234567890123.45L, 15, 2, "1234567890123,45"},
        // More integer digits than the precision: exponent notation.
        {12345678901.0L, 10, 2, "1,23456789E10"},
        {1e10L, 10, 2, "1E10"},
        {-12.3456L, 6, 4, "-12,3456"},
        {18.125L, 6, 2, "18,13"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(FloatToStrFixed(f.wert, f.praezision, f.stellen), f.text);
    }
    // NaN and infinity bypass the digit logic and come back as bare words.
    EXPECT_EQ(FloatToStrFixed(NAN, 10, 2), "NAN");
    EXPECT_EQ(FloatToStrFixed(-INFINITY, 10, 2), "-INF");
}

// BetragText gives the same text as precision 10 with 2 places. BetragText15 keeps enough
// significant digits that 123456789.255 rounds to ",26" instead of ",30".
TEST(FloatToStrFixed, AmountVariants) {
    EXPECT_EQ(BetragText(1234.5L), "1234,50");
    EXPECT_EQ(BetragText(123456789.255L), "123456789,30");
    EXPECT_EQ(BetragText4(15.3L), "15,3000");
    EXPECT_EQ(BetragText4(0.00005L), "0,0001");
    EXPECT_EQ(BetragText15(123456789.255L), "123456789,26");
}

// General format keeps 15 significant digits, so 0.1+0.2 prints as "0,3" and 1/3 as fifteen
// threes. It switches to exponent notation from 1E15 upward and from 1E-5 downward.
TEST(FloatToStr, GeneralFormat) {
    const struct {
        long double wert;
        const char* text;
    } faelle[] = {
        {12.5L, "12,5"},        {100.0L, "100"},          {1e20L, "1E20"},
        {0.1L + 0.2L, "0,3"},   {1.5e-10L, "1,5E-10"},    {0.0001L, "0,0001"},
        {0.00001L, "1E-5"},     {-3.0L, "-3"},            {0.0L, "0"},
        {1e15L, "1E15"},        {1e14L, "100000000000000"}, {1.0L / 3, "0,333333333333333"},
        {2.0L / 3, "0,666666666666667"}, {-1234.5678L, "-1234,5678"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(FloatToStr(f.wert), f.text);
    }
}

// Round32 and Round64 round exact halves to the even neighbour, in both signs.
TEST(Round, HalvesToEvenAndRangeChecks) {
    const struct {
        long double wert;
        std::int32_t r;
    } faelle[] = {{12.5L, 12},  {13.5L, 14},   {-12.5L, -12}, {-13.5L, -14}, {2.4L, 2}, {2.6L, 3},
                  {-2.6L, -3},  {0.5L, 0},     {2147483647.4L, 2147483647},   {-2147483648.5L, INT32_MIN}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.wert));
        EXPECT_EQ(Round32(f.wert), f.r);
        EXPECT_EQ(Round64(f.wert), f.r);
    }
    // 2147483647.5 rounds to the even 2147483648, which exceeds int32 but fits Round64.
    EXPECT_THROW(Round32(2147483647.5L), EInvalidOp);
    EXPECT_THROW(Round32(-2147483649.0L), EInvalidOp);
    EXPECT_THROW(Round32(NAN), EInvalidOp);
    EXPECT_EQ(Round64(2147483647.5L), 2147483648LL);
    EXPECT_THROW(Round64(1e19L), EInvalidOp);
    // Trunc64 cuts toward zero in both signs.
    EXPECT_EQ(Trunc64(-2.9L), -2);
    EXPECT_EQ(Trunc64(2.9L), 2);
    EXPECT_THROW(Trunc64(INFINITY), EInvalidOp);
}

class DatumTest : public ::testing::Test {
protected:
    void SetUp() override { UhrSetzen(&uhr_); }
    void TearDown() override { UhrSetzen(nullptr); }
    // The clock is frozen at the same date and time that FormatsAndCalendar checks through Jetzt
    // and Heute.
    FesteUhr uhr_{Zeitpunkt{Datum{2026, 12, 14}, 9, 7, 5, 0}};
};

// With the fixed clock, a two-digit 76 lands in the previous century and 75 in the next. A missing
// year takes the clock's year.
TEST_F(DatumTest, StrToDate) {
    const struct {
        const char* text;
        Datum d;
    } gut[] = {
        {"5.3.2018", {2018, 3, 5}},  {"05.03.2018", {2018, 3, 5}}, {" 1.2.2018 ", {2018, 2, 1}},
        {"05.03.18", {2018, 3, 5}},  {"05.03.76", {1976, 3, 5}},   {"05.03.75", {2075, 3, 5}},
        {"1.2.", {2026, 2, 1}},      {"1.2", {2026, 2, 1}},        {"29.2.2024", {2024, 2, 29}},
        {"31.12.9999", {9999, 12, 31}},
    };
    for (const auto& f : gut) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(StrToDate(f.text), f.d);
    }
    // 29.2.2100 is refused because century years are leap years only when divisible by 400.
    // Five-digit years, empty parts and trailing characters are refused too.
    for (const char* text : {"", " ", "31.2.2018", "29.2.2100", "1.13.2018", "0.1.2018", "abc", "1.2.2018x",
                             "1-2-2018", "1.2.20189", "1..2018"}) {
        SCOPED_TRACE(text);
        Datum d;
        EXPECT_FALSE(TryStrToDate(text, d));
        try {
            StrToDate(text);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' ist kein gültiges Datum");
        }
    }
}

TEST_F(DatumTest, FormatsAndCalendar) {
    EXPECT_EQ(DateToStr({2018, 3, 5}), "05.03.2018");
    EXPECT_EQ(LangesDatum({2026, 12, 14}), "Montag, 14. Dezember 2026");
    EXPECT_EQ(LangesDatum({2018, 3, 1}), "Donnerstag, 1. März 2018");
    EXPECT_EQ(LangesDatum({2018, 12, 30}), "Sonntag, 30. Dezember 2018");
    // Wochentag counts Monday as 1 and Sunday as 7.
    EXPECT_EQ(Wochentag({2018, 1, 1}), 1);
    EXPECT_EQ(Wochentag({2018, 12, 30}), 7);
    EXPECT_EQ(TageImMonat(2000, 2), 29);
    EXPECT_EQ(TageImMonat(1900, 2), 28);
    EXPECT_EQ(TageImMonat(2024, 2), 29);
    EXPECT_EQ(TageImMonat(2018, 4), 30);
    EXPECT_FALSE(DatumGueltig(0, 1, 1));
    const Zeitpunkt z = Jetzt();
    EXPECT_EQ(ZeitKurz(z), "09:07");
    EXPECT_EQ(ZeitLang(z), "09:07:05");
    EXPECT_EQ(Heute(), (Datum{2026, 12, 14}));
}

// This test has no fixture, so it must call UhrSetzen(nullptr) itself. Heute reads the installed
// clock on every call, so Setzen takes effect at once.
TEST(Uhr, InstallAndRestore) {
    FesteUhr fest{Zeitpunkt{Datum{2018, 1, 31}, 23, 59, 59, 999}};
    UhrSetzen(&fest);
    EXPECT_EQ(&AktuelleUhr(), &fest);
    EXPECT_EQ(Heute(), (Datum{2018, 1, 31}));
    fest.Setzen(Zeitpunkt{Datum{2018, 2, 1}});
    EXPECT_EQ(Heute(), (Datum{2018, 2, 1}));
    UhrSetzen(nullptr);
    // With the system clock back, only plausibility can be checked, not exact values.
    const Zeitpunkt jetzt = Jetzt();
    EXPECT_TRUE(DatumGueltig(jetzt.datum.jahr, jetzt.datum.monat, jetzt.datum.tag));
    EXPECT_GE(jetzt.datum.jahr, 2020);
    EXPECT_LT(jetzt.millisekunde, 1000);
}

}  // namespace
}  // namespace qz
