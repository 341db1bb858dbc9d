#pragma once
// Encodings of the fixed-size record files: little-endian int32 and uint16,
// Boolean (1 byte, any non-zero byte reads as true), Real48, and s[N]
// (N + 1 bytes: length byte, then the Windows-1252 characters; a longer
// text is cut to N when stored).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/real48.h"

namespace qz {

using Bytes = std::vector<std::uint8_t>;

std::int32_t LiesInt32(const std::uint8_t* satz, std::size_t offset);
void SchreibInt32(std::uint8_t* satz, std::size_t offset, std::int32_t wert);
std::uint16_t LiesUInt16(const std::uint8_t* satz, std::size_t offset);
void SchreibUInt16(std::uint8_t* satz, std::size_t offset, std::uint16_t wert);
bool LiesBool(const std::uint8_t* satz, std::size_t offset);
void SchreibBool(std::uint8_t* satz, std::size_t offset, bool wert);
long double LiesReal48(const std::uint8_t* satz, std::size_t offset);
void SchreibReal48(std::uint8_t* satz, std::size_t offset, long double wert);
// s[kapazitaet] at offset: occupies kapazitaet + 1 bytes.
std::string LiesString(const std::uint8_t* satz, std::size_t offset, std::size_t kapazitaet);
void SchreibString(std::uint8_t* satz, std::size_t offset, std::size_t kapazitaet, std::string_view text);

}  // namespace qz
