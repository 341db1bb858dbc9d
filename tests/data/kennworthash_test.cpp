// The password hash: SHA-256, HMAC and PBKDF2 against published test
// vectors, and the 50-character stored form.
#include <gtest/gtest.h>

#include <string>

#include "data/kennworthash.h"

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

TEST(KennwortHash, Sha256Testvektoren) {
    EXPECT_EQ(Hex(Sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Hex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Hex(Sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(Hex(Sha256(std::string(1000000, 'a'))),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(KennwortHash, HmacUndPbkdf2Testvektoren) {
    EXPECT_EQ(Hex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // A key longer than one block is hashed first.
    EXPECT_EQ(Hex(HmacSha256(std::string(100, 'k'), "data")),
              "09380ee4b802da2363bc96e8e0d133ba275458ea8ddbc564f986fc12b31f8cb1");
    EXPECT_EQ(Hex(Pbkdf2Sha256("passwd", "salt", 1, 64)),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
              "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    EXPECT_EQ(Hex(Pbkdf2Sha256("password", "salt", 4096, 32)),
              "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
}

TEST(KennwortHash, GespeicherteFormPasstInDasFeld) {
    const std::string h = KennwortHashBilden("geheim", "AAAAAAAA");
    EXPECT_EQ(h, "$AAAAAAAA$chDUy4e4B4UW91AWpDfalu6QK6E2exxqL/V3WqRx");
    EXPECT_EQ(h.size(), 50u);
    EXPECT_TRUE(IstKennwortHash(h));

    // A fresh salt each time; both verify, other texts do not.
    const std::string a = KennwortHashBilden("ab");
    const std::string b = KennwortHashBilden("ab");
    EXPECT_NE(a, b);
    for (const auto& g : {a, b}) {
        EXPECT_TRUE(IstKennwortHash(g));
        EXPECT_TRUE(KennwortPasst("ab", g));
        EXPECT_FALSE(KennwortPasst("AB", g));
        EXPECT_FALSE(KennwortPasst("ab ", g));
        EXPECT_FALSE(KennwortPasst("", g));
    }
}

TEST(KennwortHash, KlartextAusAlterDateiWirdGenauVerglichen) {
    EXPECT_FALSE(IstKennwortHash("mirt"));
    EXPECT_FALSE(IstKennwortHash(std::string(50, 'a')));
    EXPECT_TRUE(KennwortPasst("mirt", "mirt"));
    EXPECT_FALSE(KennwortPasst("Mirt", "mirt"));
}

}  // namespace
}  // namespace qz
