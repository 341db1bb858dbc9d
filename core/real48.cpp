#include "core/real48.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "core/errors.h"

namespace qz {

namespace {

constexpr std::uint64_t kVersteckt = std::uint64_t{1} << 39;  // the hidden leading 1

// A value rounded to the Real48 format: exponent byte (0 for the value 0),
// 39-bit mantissa without the hidden 1, sign.
struct Zerlegt {
    int exponent = 0;
    std::uint64_t mantisse = 0;
    bool negativ = false;
};

Zerlegt Zerlegen(long double wert) {
    Zerlegt z;
    if (std::isnan(wert) || std::isinf(wert)) throw EInvalidOp();
    if (wert == 0.0L) return z;
    std::uint64_t t = 0;   // the 40 significant bits, rounded
    int exponent = 0;      // biased by 129
    if constexpr (std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384) {
        // x87 extended: 64-bit mantissa with explicit leading 1, then 15 bits exponent and the sign.
        unsigned char roh[sizeof(long double)] = {};
        std::memcpy(roh, &wert, 10);
        std::uint64_t m = 0;
        std::memcpy(&m, roh, 8);
        const unsigned se = unsigned{roh[8]} | unsigned{roh[9]} << 8;
        z.negativ = (se & 0x8000u) != 0;
        const int e = static_cast<int>(se & 0x7FFFu);
        if (e == 0 || (m >> 63) == 0) return {};  // far below 2^-128 (denormal): 0
        // Value = 1.f x 2^(e - 16383); 40 bits kept, the 24 below them round to nearest, ties to even.
        t = m >> 24;
        const std::uint64_t rest = m & 0xFFFFFFu;
        if (rest > 0x800000u || (rest == 0x800000u && (t & 1u))) ++t;
        exponent = e - 16383 + 129;
    } else {
        int e2 = 0;
        const long double m = std::frexp(std::fabs(wert), &e2);
        z.negativ = std::signbit(wert);
        t = static_cast<std::uint64_t>(std::nearbyint(std::ldexp(m, 40)));
        exponent = e2 + 128;
    }
    if (t >= (std::uint64_t{1} << 40)) {  // carry into the exponent
        t = kVersteckt;
        ++exponent;
    }
    if (exponent > 255) throw EInvalidOp();
    if (exponent < 1) return {};  // too small: 0
    z.exponent = exponent;
    z.mantisse = t - kVersteckt;
    return z;
}

Real48Bytes Bytes(const Zerlegt& z) {
    Real48Bytes b{};
    if (z.exponent == 0) return b;
    b[0] = static_cast<std::uint8_t>(z.exponent);
    for (int i = 0; i < 5; ++i) b[1 + i] = static_cast<std::uint8_t>(z.mantisse >> (8 * i));
    if (z.negativ) b[5] |= 0x80;
    return b;
}

double Wert(const Zerlegt& z) {
    if (z.exponent == 0) return 0.0;
    const std::uint64_t bits = std::uint64_t{z.negativ} << 63 | (static_cast<std::uint64_t>(z.exponent) + 894) << 52 |
                               z.mantisse << 13;
    return std::bit_cast<double>(bits);
}

}  // namespace

Real48Bytes Real48Kodieren(long double wert) { return Bytes(Zerlegen(wert)); }

long double Real48Dekodieren(const std::uint8_t* bytes) { return real48::AlsDouble(bytes); }

long double AlsReal48(long double wert) { return Wert(Zerlegen(wert)); }

namespace real48 {

double Gerundet(long double wert) { return Wert(Zerlegen(wert)); }

Real48Bytes AusDouble(double wert) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(wert);
    const unsigned e = static_cast<unsigned>(bits >> 52) & 0x7FFu;
    // A Real48 value has its exponent within the byte's range and no bits below the 39 of its mantissa.
    if (e < 895 || e > 1149 || (bits & 0x1FFFu) != 0) return Real48Kodieren(wert);
    Zerlegt z;
    z.exponent = static_cast<int>(e) - 894;
    z.mantisse = (bits >> 13) & (kVersteckt - 1);
    z.negativ = (bits >> 63) != 0;
    return Bytes(z);
}

}  // namespace real48

}  // namespace qz
