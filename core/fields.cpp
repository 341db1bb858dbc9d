/*
 * Reads and writes the fields of a fixed-size record held as raw bytes, each at an offset the
 * caller gives: little-endian integers, one-byte Booleans, Real48 through its codec, and strings
 * as a length byte followed by the characters. The caller keeps every field's bytes inside the
 * record.
 */
#include "core/fields.h"

#include <algorithm>
#include <cstring>

namespace qz {

std::int32_t LiesInt32(const std::uint8_t* satz, std::size_t offset) {
    const std::uint8_t* p = satz + offset;
    // The value is built low byte first in unsigned arithmetic, so byte 3 shifts into bit 31
    // without overflow; bytes 01 02 00 00 give 513, and FF FF FF FF comes back as -1.
    const std::uint32_t u = std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
                            std::uint32_t{p[3]} << 24;
    return static_cast<std::int32_t>(u);
}

void SchreibInt32(std::uint8_t* satz, std::size_t offset, std::int32_t wert) {
    const auto u = static_cast<std::uint32_t>(wert);
    // Low byte first, the order LiesInt32 reads.
    for (int i = 0; i < 4; ++i) satz[offset + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

std::uint16_t LiesUInt16(const std::uint8_t* satz, std::size_t offset) {
    return static_cast<std::uint16_t>(satz[offset] | satz[offset + 1] << 8);
}

void SchreibUInt16(std::uint8_t* satz, std::size_t offset, std::uint16_t wert) {
    satz[offset] = static_cast<std::uint8_t>(wert);
    satz[offset + 1] = static_cast<std::uint8_t>(wert >> 8);
}

bool LiesBool(const std::uint8_t* satz, std::size_t offset) { return satz[offset] != 0; }

void SchreibBool(std::uint8_t* satz, std::size_t offset, bool wert) { satz[offset] = wert ? 1 : 0; }

long double LiesReal48(const std::uint8_t* satz, std::size_t offset) { return Real48Dekodieren(satz + offset); }

void SchreibReal48(std::uint8_t* satz, std::size_t offset, long double wert) {
    const Real48Bytes b = Real48Kodieren(wert);
    std::memcpy(satz + offset, b.data(), b.size());
}

std::string LiesString(const std::uint8_t* satz, std::size_t offset, std::size_t kapazitaet) {
    // A damaged length byte never reads beyond the field.
    const std::size_t laenge = std::min<std::size_t>(satz[offset], kapazitaet);
    return std::string(reinterpret_cast<const char*>(satz + offset + 1), laenge);
}

void SchreibString(std::uint8_t* satz, std::size_t offset, std::size_t kapazitaet, std::string_view text) {
    // The length byte holds at most 255, so text beyond that or beyond the capacity is dropped:
    // 300 characters in s[255] keep 255.
    const std::size_t laenge = std::min({text.size(), kapazitaet, std::size_t{255}});
    satz[offset] = static_cast<std::uint8_t>(laenge);
    std::memcpy(satz + offset + 1, text.data(), laenge);
    // The rest of the field is not significant; it is cleared so files are reproducible.
    std::memset(satz + offset + 1 + laenge, 0, kapazitaet - laenge);
}

}  // namespace qz
