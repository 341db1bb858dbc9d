#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "core/errors.h"
#include "core/fields.h"
#include "core/real48.h"

namespace qz {
namespace {

struct Golden {
    long double wert;
    Real48Bytes bytes;
};

TEST(Real48, GoldenBytesBothWays) {
    const Golden faelle[] = {
        {1.0L, {0x81, 0, 0, 0, 0, 0}},
        {-1.0L, {0x81, 0, 0, 0, 0, 0x80}},
        {0.5L, {0x80, 0, 0, 0, 0, 0}},
        {100.0L, {0x87, 0, 0, 0, 0, 0x48}},
        {0.0L, {0, 0, 0, 0, 0, 0}},
        {13.7603L, {0x84, 0x32, 0x55, 0x30, 0x2A, 0x5C}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.wert));
        EXPECT_EQ(Real48Kodieren(f.wert), f.bytes);
        EXPECT_EQ(Real48Dekodieren(f.bytes), AlsReal48(f.wert));
    }
    // Exactly representable values come back unchanged.
    EXPECT_EQ(Real48Dekodieren(Real48Bytes{0x87, 0, 0, 0, 0, 0x48}), 100.0L);
    EXPECT_EQ(Real48Dekodieren(Real48Bytes{0x81, 0, 0, 0, 0, 0x80}), -1.0L);
    // Negative zero is stored as zero.
    EXPECT_EQ(Real48Kodieren(-0.0L), (Real48Bytes{0, 0, 0, 0, 0, 0}));
}

TEST(Real48, RoundsToTheMantissaWithCarry) {
    // 1 + 2^-39 is the smallest step above 1; half a step below rounds to 1,
    // a bit more than half rounds up.
    const long double schritt = std::ldexp(1.0L, -39);
    EXPECT_EQ(AlsReal48(1.0L + schritt), 1.0L + schritt);
    EXPECT_EQ(AlsReal48(1.0L + schritt * 0.4L), 1.0L);
    EXPECT_EQ(AlsReal48(1.0L + schritt * 0.6L), 1.0L + schritt);
    // All mantissa bits set plus more than half a step: carries into the exponent.
    const long double fast2 = 2.0L - schritt * 0.4L;
    EXPECT_EQ(Real48Kodieren(fast2), (Real48Bytes{0x82, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Real48Kodieren(2.0L - schritt), (Real48Bytes{0x81, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}));
    // 0.1 is held with 40 significant bits: within half a step.
    EXPECT_LE(std::fabs(AlsReal48(0.1L) - 0.1L), std::ldexp(1.0L, -44));
}

TEST(Real48, RangeLimits) {
    EXPECT_EQ(AlsReal48(1e-40L), 0.0L);  // below 2^-128
    EXPECT_THROW(Real48Kodieren(1e39L), EInvalidOp);
    EXPECT_THROW(Real48Kodieren(NAN), EInvalidOp);
    try {
        Real48Kodieren(INFINITY);
        FAIL();
    } catch (const EInvalidOp& e) {
        EXPECT_STREQ(e.what(), "Ungültige Gleitkommaoperation");
    }
}

TEST(Real48, ClassStoresTheRoundedValue) {
    const Real48 r = 13.7603L;
    EXPECT_EQ(static_cast<long double>(r), AlsReal48(13.7603L));
    EXPECT_NE(static_cast<long double>(r), 13.7603L);
    EXPECT_EQ(r.Bytes(), (Real48Bytes{0x84, 0x32, 0x55, 0x30, 0x2A, 0x5C}));
    const std::uint8_t b[6] = {0x87, 0, 0, 0, 0, 0x48};
    EXPECT_EQ(static_cast<long double>(Real48::AusBytes(b)), 100.0L);
}

// Every exponent with odd mantissas (none, lowest bit, all bits, alternating)
// and both signs: the value is the documented one, reading keeps the bytes as
// they are, and the value encodes to exactly those bytes again.
TEST(Real48, StoredBytesDecodeExactlyAndEncodeToThemselves) {
    const std::uint64_t mantissen[] = {0, 1, (std::uint64_t{1} << 39) - 1, 0x5555555555 & ((std::uint64_t{1} << 39) - 1),
                                       std::uint64_t{1} << 38, 0x00000000FF, 0x7F00000000};
    for (int exponent = 1; exponent <= 255; ++exponent)
        for (std::uint64_t m : mantissen)
            for (bool negativ : {false, true}) {
                Real48Bytes b{};
                b[0] = static_cast<std::uint8_t>(exponent);
                for (int i = 0; i < 5; ++i) b[1 + i] = static_cast<std::uint8_t>(m >> (8 * i));
                if (negativ) b[5] |= 0x80;
                const long double betrag =
                    std::ldexp(1.0L + std::ldexp(static_cast<long double>(m), -39), exponent - 129);
                const long double wert = negativ ? -betrag : betrag;
                SCOPED_TRACE(::testing::Message() << "exponent " << exponent << " mantisse " << m << " " << negativ);
                ASSERT_EQ(Real48Dekodieren(b), wert);
                ASSERT_EQ(Real48::AusBytes(b.data()).Bytes(), b);
                ASSERT_EQ(static_cast<long double>(Real48::AusBytes(b.data())), wert);
                ASSERT_EQ(Real48Kodieren(wert), b);
                ASSERT_EQ(static_cast<long double>(Real48(wert)), wert);
            }
    // An exponent byte of 0 is the value 0, whatever the other bytes hold.
    const Real48Bytes null{0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(Real48Dekodieren(null), 0.0L);
    EXPECT_FALSE(std::signbit(Real48Dekodieren(null)));
    EXPECT_EQ(Real48::AusBytes(null.data()).Bytes(), (Real48Bytes{}));
}

// Rounding of arbitrary extended values follows round-to-nearest-even on the
// 40 significant bits, checked against a plain frexp/nearbyint encoder.
TEST(Real48, RoundingMatchesTheReferenceEncoder) {
    auto referenz = [](long double wert) {
        Real48Bytes b{};
        if (wert == 0.0L) return b;
        int e2 = 0;
        const long double m = std::frexp(std::fabs(wert), &e2);
        long double t = std::nearbyint(std::ldexp(m, 40));
        int exponent = e2 + 128;
        if (t >= std::ldexp(1.0L, 40)) {
            t = std::ldexp(1.0L, 39);
            ++exponent;
        }
        if (exponent < 1) return b;
        const std::uint64_t mantisse = static_cast<std::uint64_t>(t) - (std::uint64_t{1} << 39);
        b[0] = static_cast<std::uint8_t>(exponent);
        for (int i = 0; i < 5; ++i) b[1 + i] = static_cast<std::uint8_t>(mantisse >> (8 * i));
        if (std::signbit(wert)) b[5] |= 0x80;
        return b;
    };
    std::uint64_t z = 7;
    auto zufall = [&z] {
        z = z * 6364136223846793005ULL + 1442695040888963407ULL;
        return z;
    };
    const long double schritt = std::ldexp(1.0L, -39);
    std::vector<long double> werte = {1.0L + schritt / 2, 1.0L + schritt * 1.5L, 2.0L - schritt / 2,
                                      std::ldexp(1.0L, -128), std::ldexp(1.0L, -129),
                                      std::ldexp(2.0L - schritt / 4, -129), std::ldexp(2.0L - schritt, 126),
                                      0.1L, -0.1L, 13.7603L, 1234567.891L, -0.005L};
    for (int i = 0; i < 200000; ++i) {
        // Random 64-bit mantissas, exponents over the whole range, exact ties now and then.
        std::uint64_t m = zufall() | (std::uint64_t{1} << 63);
        if (i % 4 == 0) m = (m & ~std::uint64_t{0xFFFFFF}) | 0x800000;
        const int e = static_cast<int>(zufall() % 270) - 140;
        const long double v = std::ldexp(static_cast<long double>(m), e - 63);
        werte.push_back(i % 2 ? -v : v);
    }
    for (long double v : werte) {
        SCOPED_TRACE(static_cast<double>(v));
        if (std::fabs(v) >= std::ldexp(2.0L - schritt / 2, 126)) continue;  // beyond the largest: EInvalidOp
        const Real48Bytes b = referenz(v);
        ASSERT_EQ(Real48Kodieren(v), b);
        ASSERT_EQ(static_cast<long double>(Real48(v)), Real48Dekodieren(b));
        ASSERT_EQ(AlsReal48(v), Real48Dekodieren(b));
    }
    EXPECT_THROW(Real48Kodieren(std::ldexp(1.0L, 127)), EInvalidOp);
    EXPECT_THROW(Real48Kodieren(std::ldexp(2.0L - schritt / 4, 126)), EInvalidOp);  // rounds up past the largest
}

TEST(Fields, ScalarsAtOffsets) {
    std::uint8_t satz[16] = {};
    SchreibInt32(satz, 1, -2);
    SchreibUInt16(satz, 5, 0xABCD);
    SchreibBool(satz, 7, true);
    SchreibReal48(satz, 8, 100.0L);
    const std::uint8_t erwartet[16] = {0, 0xFE, 0xFF, 0xFF, 0xFF, 0xCD, 0xAB, 1, 0x87, 0, 0, 0, 0, 0x48, 0, 0};
    EXPECT_EQ(0, std::memcmp(satz, erwartet, sizeof satz));
    EXPECT_EQ(LiesInt32(satz, 1), -2);
    EXPECT_EQ(LiesUInt16(satz, 5), 0xABCD);
    EXPECT_EQ(LiesReal48(satz, 8), 100.0L);
    satz[7] = 0x40;  // any non-zero byte reads as true
    EXPECT_TRUE(LiesBool(satz, 7));
    satz[7] = 0;
    EXPECT_FALSE(LiesBool(satz, 7));
    SchreibInt32(satz, 0, 0x12345678);
    EXPECT_EQ(satz[0], 0x78);
    EXPECT_EQ(satz[3], 0x12);
}

TEST(Fields, ShortStrings) {
    std::uint8_t satz[8];
    std::memset(satz, 0xEE, sizeof satz);
    SchreibString(satz, 1, 5, "Müller");  // cut to the capacity
    const std::uint8_t erwartet[8] = {0xEE, 5, 'M', 0xFC, 'l', 'l', 'e', 0xEE};
    EXPECT_EQ(0, std::memcmp(satz, erwartet, sizeof satz));
    EXPECT_EQ(LiesString(satz, 1, 5), "Mülle");
    SchreibString(satz, 1, 5, "ab");
    EXPECT_EQ(satz[1], 2);
    EXPECT_EQ(LiesString(satz, 1, 5), "ab");
    satz[1] = 200;  // a damaged length byte never reads past the field
    EXPECT_EQ(LiesString(satz, 1, 5).size(), 5u);
    SchreibString(satz, 1, 5, "");
    EXPECT_EQ(LiesString(satz, 1, 5), "");
}

}  // namespace
}  // namespace qz
