#pragma once
// Stored form of the program password: a salted, stretched hash that fits
// the 50-character password field of the session record.
//
//   "$" + salt (8 characters) + "$" + hash (40 characters)   = 50 characters
//
// salt: 6 random bytes written in the base64 alphabet (these 8 characters
// are the salt the hash is computed with); hash: the first 30 bytes of
// PBKDF2-HMAC-SHA-256 of the password bytes as typed (Windows-1252) with
// kKennwortIterationen rounds, in base64 without padding.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/fields.h"

namespace qz {

inline constexpr int kKennwortIterationen = 20000;

// SHA-256 of a byte string (FIPS 180-4).
std::array<std::uint8_t, 32> Sha256(std::string_view daten);
// HMAC-SHA-256 (RFC 2104).
std::array<std::uint8_t, 32> HmacSha256(std::string_view schluessel, std::string_view daten);
// PBKDF2 with HMAC-SHA-256 (RFC 8018), `laenge` bytes.
Bytes Pbkdf2Sha256(std::string_view kennwort, std::string_view salz, int iterationen, std::size_t laenge);
// Base64 without padding ("+/" alphabet).
std::string Base64OhneFuellung(const Bytes& daten);

// True when `gespeichert` has the form of a stored hash (and is not a
// password kept as plain text by an older session file).
bool IstKennwortHash(std::string_view gespeichert);
// The stored form of a password with a fresh random salt.
std::string KennwortHashBilden(std::string_view kennwort);
// The stored form with a given salt text (8 base64 characters); for tests.
std::string KennwortHashBilden(std::string_view kennwort, std::string_view salz);
// Whether `kennwort` is the password `gespeichert` stands for: the hash is
// recomputed with its salt; a plain text (older file) is compared exactly.
// Both compare case-sensitively.
bool KennwortPasst(std::string_view kennwort, std::string_view gespeichert);

}  // namespace qz
