#pragma once
// The 6-byte real of the record files. Byte 0 is the exponent biased by 129
// (0 means the value 0); bytes 1..5 hold a 39-bit mantissa, least
// significant byte first, with a hidden leading 1; the top bit of byte 5 is
// the sign. Every Real48 value is exactly representable as a double: the
// codec moves the exponent and mantissa bits straight between the 6 bytes
// and the double, so decoding never rounds and a decoded value encodes to
// the bytes it came from.
#include <array>
#include <bit>
#include <cstdint>

namespace qz {

using Real48Bytes = std::array<std::uint8_t, 6>;

// Encodes a value, rounding it to the 39-bit mantissa (to nearest, ties to
// even). Values too small for the exponent become 0; values too large raise
// EInvalidOp.
Real48Bytes Real48Kodieren(long double wert);
long double Real48Dekodieren(const std::uint8_t* bytes);
inline long double Real48Dekodieren(const Real48Bytes& b) { return Real48Dekodieren(b.data()); }

// The value a Real48 holds after storing `wert` (encode and decode).
long double AlsReal48(long double wert);

namespace real48 {
// The double of 6 stored bytes (exact; 0 when the exponent byte is 0).
inline double AlsDouble(const std::uint8_t* b) {
    if (b[0] == 0) return 0.0;
    const std::uint64_t mantisse = std::uint64_t{b[1]} | std::uint64_t{b[2]} << 8 | std::uint64_t{b[3]} << 16 |
                                   std::uint64_t{b[4]} << 24 | std::uint64_t{b[5] & 0x7Fu} << 32;
    // Real48 exponent byte e stands for 2^(e - 129), the double's biased exponent is that + 1023.
    const std::uint64_t bits = std::uint64_t{b[5] & 0x80u} << 56 | (std::uint64_t{b[0]} + 894) << 52 | mantisse << 13;
    return std::bit_cast<double>(bits);
}
// The 6 bytes of a double that holds a Real48 value exactly.
Real48Bytes AusDouble(double wert);
// The double a Real48 holds after storing `wert` (rounded to its mantissa).
double Gerundet(long double wert);
}  // namespace real48

// An amount as stored: assigning from extended precision rounds to the
// Real48 mantissa, reading widens back to extended precision.
class Real48 {
public:
    Real48() = default;
    Real48(long double wert) : wert_(real48::Gerundet(wert)) {}  // NOLINT: implicit like an assignment
    operator long double() const { return wert_; }             // NOLINT
    Real48Bytes Bytes() const { return real48::AusDouble(wert_); }
    // The value of 6 stored bytes, taken as they are.
    static Real48 AusBytes(const std::uint8_t* b) {
        Real48 r;
        r.wert_ = real48::AlsDouble(b);
        return r;
    }

private:
    double wert_ = 0.0;
};

}  // namespace qz
