// The password hash: PBKDF2-HMAC-SHA-256 against published test vectors,
// the stored form that names its cost and fits the 50-character field, and
// the older 20,000-round form, which stays readable.
#include <gtest/gtest.h>

#include <string>

#include "data/kennworthash.h"
#include "kennwort_kosten.h"

namespace qz {
namespace {

template <class T>
std::string Hex(const T& bytes) {
    static const char* z = "0123456789abcdef";
    std::string s;
    for (const auto b : bytes) {
        s += z[b >> 4];
        s += z[b & 15];
    }
    return s;
}

TEST(KennwortHash, Pbkdf2Testvektoren) {
    // RFC 7914, section 11.
    EXPECT_EQ(Hex(Pbkdf2Sha256("passwd", "salt", 1, 64)),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
              "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    EXPECT_EQ(Hex(Pbkdf2Sha256("Password", "NaCl", 80000, 64)),
              "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
              "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
    // The widely published SHA-256 counterpart of RFC 6070's vector.
    EXPECT_EQ(Hex(Pbkdf2Sha256("password", "salt", 4096, 32)),
              "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
}

TEST(KennwortHash, GespeicherteFormNenntIhreKostenUndPasstInDasFeld) {
    // 1,000 rounds, salt "A" x 16: the first 21 bytes of PBKDF2 in base64.
    const std::string h = KennwortHashBilden("geheim", std::string(16, 'A'), 1);
    EXPECT_EQ(h, "$1$AAAAAAAAAAAAAAAAOQdVHVr1+srRwHSp33qH92ttRjE2");
    EXPECT_TRUE(IstKennwortHash(h));
    EXPECT_EQ(KennwortHashTausendRunden(h), 1);
    EXPECT_TRUE(KennwortPasst("geheim", h));
    EXPECT_FALSE(KennwortPasst("Geheim", h));

    // The widest cost the form can name still fits the field.
    const std::string breit = "$9999$" + std::string(44, 'x');
    EXPECT_EQ(breit.size(), 50u);
    EXPECT_TRUE(IstKennwortHash(breit));
    EXPECT_EQ(KennwortHashTausendRunden(breit), kKennwortTausendRundenMax);

    // A fresh salt each time; both verify, other texts do not.
    const std::string a = KennwortHashBilden("ab", 1);
    const std::string b = KennwortHashBilden("ab", 1);
    EXPECT_NE(a, b);
    for (const auto& g : {a, b}) {
        EXPECT_EQ(g.size(), 47u);
        EXPECT_TRUE(IstKennwortHash(g));
        EXPECT_TRUE(KennwortPasst("ab", g));
        EXPECT_FALSE(KennwortPasst("AB", g));
        EXPECT_FALSE(KennwortPasst("ab ", g));
        EXPECT_FALSE(KennwortPasst("", g));
    }
}

// The one test at the real cost: a new hash uses at least 600,000 rounds
// and still fits the 50-character field.
TEST(KennwortHash, NeuerHashMitVollenKosten) {
    EXPECT_GE(kKennwortTausendRunden * 1000, 600000);
    EXPECT_EQ(KennwortTausendRunden, kKennwortTausendRunden);
    const std::string h = KennwortHashBilden("ab");
    EXPECT_EQ(h.substr(0, 5), "$600$");
    EXPECT_LE(h.size(), 50u);
    EXPECT_EQ(KennwortHashTausendRunden(h), kKennwortTausendRunden);
    EXPECT_FALSE(KennwortHashVeraltet(h));
    EXPECT_TRUE(KennwortPasst("ab", h));
    EXPECT_FALSE(KennwortPasst("aB", h));
}

TEST(KennwortHash, AlteFormBleibtLesbarUndGiltAlsVeraltet) {
    // Written by the earlier program for "geheim" (20,000 rounds).
    const std::string alt = "$AAAAAAAA$chDUy4e4B4UW91AWpDfalu6QK6E2exxqL/V3WqRx";
    EXPECT_TRUE(IstKennwortHash(alt));
    EXPECT_EQ(KennwortHashTausendRunden(alt), 0);
    EXPECT_TRUE(KennwortPasst("geheim", alt));
    EXPECT_FALSE(KennwortPasst("geheim ", alt));
    EXPECT_FALSE(KennwortPasst("Geheim", alt));

    const testing::KennwortKostenGesenkt kosten(2);
    EXPECT_TRUE(KennwortHashVeraltet(alt));
    EXPECT_TRUE(KennwortHashVeraltet("mirt"));  // plain text
    EXPECT_TRUE(KennwortHashVeraltet(KennwortHashBilden("x", std::string(16, 'B'), 1)));
    EXPECT_FALSE(KennwortHashVeraltet(KennwortHashBilden("x", std::string(16, 'B'), 2)));
}

// A stored hash may name at most twice the program's own cost: above it the
// hash fits no password, also the right one, and nothing is computed.
TEST(KennwortHash, ZuHoheKostenWerdenNichtGeprueft) {
    const std::string rest = std::string(16, 'A') + std::string(28, 'B');
    EXPECT_EQ(kKennwortTausendRundenHoechstens, 1200);
    EXPECT_FALSE(KennwortHashZuTeuer("$1200$" + rest));
    EXPECT_TRUE(KennwortHashZuTeuer("$1201$" + rest));
    EXPECT_TRUE(KennwortHashZuTeuer("$9999$" + rest));
    EXPECT_FALSE(KennwortHashZuTeuer("$600$" + rest));
    EXPECT_FALSE(KennwortHashZuTeuer("$AAAAAAAA$chDUy4e4B4UW91AWpDfalu6QK6E2exxqL/V3WqRx"));
    EXPECT_FALSE(KennwortHashZuTeuer("mirt"));
    // Still a hash, never taken for a plain-text password.
    EXPECT_TRUE(IstKennwortHash("$9999$" + rest));
    EXPECT_FALSE(KennwortPasst("$9999$" + rest, "$9999$" + rest));
    // A real hash of one step above the limit (1,201,000 rounds, made once
    // here) does not fit its own password.
    const std::string teuer = KennwortHashBilden("geheim", std::string(16, 'A'), kKennwortTausendRundenHoechstens + 1);
    EXPECT_FALSE(KennwortPasst("geheim", teuer));
}

TEST(KennwortHash, KlartextUndFremdeFormenWerdenGenauVerglichen) {
    const std::string rest(44, 'x');
    for (const std::string& text : {std::string("mirt"), std::string(50, 'a'), "$0600$" + rest, "$$" + rest,
                                    "$60a$" + rest, "$10000$" + rest, "$600$" + rest + "x", "$600$" + rest.substr(1),
                                    "$600$" + rest.substr(1) + "!"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(IstKennwortHash(text));
        EXPECT_TRUE(KennwortPasst(text, text));
        EXPECT_FALSE(KennwortPasst(text + "x", text));
    }
    EXPECT_FALSE(KennwortPasst("Mirt", "mirt"));
}

}  // namespace
}  // namespace qz
