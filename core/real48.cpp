#include "core/real48.h"

#include <cfenv>
#include <cmath>

#include "core/errors.h"

namespace qz {

namespace {
constexpr int kBias = 129;
constexpr std::uint64_t kVersteckt = std::uint64_t{1} << 39;  // the hidden leading 1
}  // namespace

Real48Bytes Real48Kodieren(long double wert) {
    Real48Bytes b{};
    if (std::isnan(wert) || std::isinf(wert)) throw EInvalidOp();
    if (wert == 0.0L) return b;
    const bool negativ = std::signbit(wert);
    int e2 = 0;
    // |wert| = m * 2^e2 with m in [0.5, 1); as 2^(e2-1) * (1 + f) the biased exponent is e2 + 128.
    const long double m = std::frexp(std::fabs(wert), &e2);
    // 40 significant bits (hidden 1 + 39 stored), rounded to nearest; m * 2^40 is exact
    // in extended precision, the rounding follows the current (nearest-even) mode.
    long double t = std::nearbyint(std::ldexp(m, 40));
    int exponent = e2 + 128;
    if (t >= std::ldexp(1.0L, 40)) {  // carry into the exponent
        t = std::ldexp(1.0L, 39);
        ++exponent;
    }
    if (exponent > 255) throw EInvalidOp();
    if (exponent < 1) return b;  // too small: 0
    const std::uint64_t mantisse = static_cast<std::uint64_t>(t) - kVersteckt;
    b[0] = static_cast<std::uint8_t>(exponent);
    for (int i = 0; i < 5; ++i) b[1 + i] = static_cast<std::uint8_t>(mantisse >> (8 * i));
    if (negativ) b[5] |= 0x80;
    return b;
}

long double Real48Dekodieren(const std::uint8_t* bytes) {
    if (bytes[0] == 0) return 0.0L;
    std::uint64_t mantisse = 0;
    for (int i = 4; i >= 0; --i) mantisse = (mantisse << 8) | bytes[1 + i];
    mantisse &= kVersteckt - 1;
    const long double wert = std::ldexp(static_cast<long double>(mantisse | kVersteckt), bytes[0] - kBias - 39);
    return (bytes[5] & 0x80) ? -wert : wert;
}

long double AlsReal48(long double wert) {
    return Real48Dekodieren(Real48Kodieren(wert));
}

}  // namespace qz
