#include <gtest/gtest.h>

#include "core/cp1252.h"

namespace qz {
namespace {

std::string U8(const char8_t* s) { return std::string(reinterpret_cast<const char*>(s)); }

TEST(Cp1252, RoundTripsEveryByte) {
    std::string alle;
    for (int c = 1; c < 256; ++c) alle += static_cast<char>(c);
    EXPECT_EQ(Utf8ZuCp1252(Cp1252ZuUtf8(alle)), alle);
}

TEST(Cp1252, KnownCharacters) {
    struct Fall {
        std::string cp1252;
        std::string utf8;
    };
    const Fall faelle[] = {
        {"läuft", U8(u8"läuft")},
        {"\x80 \x96 \x9A \xFF", U8(u8"€ – š ÿ")},
        {"\x81\x8D", U8(u8"\u0081\u008D")},  // unassigned: the control characters
        {"", ""},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Cp1252ZuUtf8(f.cp1252), f.utf8);
        EXPECT_EQ(Utf8ZuCp1252(f.utf8), f.cp1252);
    }
}

TEST(Cp1252, UnmappableAndInvalidBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ZuCp1252(U8(u8"a\u4E2Db\U0001F600c")), "a?b?c");
    EXPECT_EQ(Utf8ZuCp1252(U8(u8"\u0085")), "?");   // C1 control without a CP1252 code
    EXPECT_EQ(Utf8ZuCp1252("a\xC3"), "a?");          // truncated sequence
    EXPECT_EQ(Utf8ZuCp1252("\xFC" "x"), "?x");        // a CP1252 byte is no UTF-8
    EXPECT_EQ(Utf8ZuCp1252("\xC0\xAF"), "?");        // overlong form
}

}  // namespace
}  // namespace qz
