#pragma once
// The 6-byte real of the record files. Byte 0 is the exponent biased by 129
// (0 means the value 0); bytes 1..5 hold a 39-bit mantissa, least
// significant byte first, with a hidden leading 1; the top bit of byte 5 is
// the sign. Every Real48 value is exactly representable as a double.
#include <array>
#include <cstdint>

namespace qz {

using Real48Bytes = std::array<std::uint8_t, 6>;

// Encodes a value, rounding it to the 39-bit mantissa. Values too small for
// the exponent become 0; values too large raise EInvalidOp.
Real48Bytes Real48Kodieren(long double wert);
long double Real48Dekodieren(const std::uint8_t* bytes);
inline long double Real48Dekodieren(const Real48Bytes& b) { return Real48Dekodieren(b.data()); }

// The value a Real48 holds after storing `wert` (encode and decode).
long double AlsReal48(long double wert);

// An amount as stored: assigning from extended precision rounds to the
// Real48 mantissa, reading widens back to extended precision.
class Real48 {
public:
    Real48() = default;
    Real48(long double wert) : wert_(static_cast<double>(AlsReal48(wert))) {}  // NOLINT: implicit like an assignment
    operator long double() const { return wert_; }                            // NOLINT
    Real48Bytes Bytes() const { return Real48Kodieren(wert_); }
    static Real48 AusBytes(const std::uint8_t* b) { return Real48(Real48Dekodieren(b)); }

private:
    double wert_ = 0.0;
};

}  // namespace qz
