#pragma once
// Stored form of the program password: a salted, stretched hash that fits
// the 50-character password field of the session record. The key
// derivation is OpenSSL's PBKDF2-HMAC-SHA-256 (PKCS5_PBKDF2_HMAC).
//
// Current form, 47 to 50 characters; it names its cost, so the cost of new
// hashes can be raised and a stored hash of a lower cost is recognised:
//
//   "$" + thousands of rounds (1 to 4 decimal digits, no leading zero) + "$"
//       + salt (16 characters) + hash (28 characters)
//
//   e.g. "$600$" + 44 characters = 49 characters for 600,000 rounds
//
// salt: 12 random bytes written in the base64 alphabet (these 16 characters
// are the salt the hash is computed with); hash: the first 21 bytes of
// PBKDF2-HMAC-SHA-256 of the password bytes as typed (Windows-1252), in
// base64 (no padding is needed for 21 bytes).
//
// Older form (20,000 rounds, still read; replaced at the next login):
//
//   "$" + salt (8 characters) + "$" + hash (40 characters)   = 50 characters
//
// with the first 30 bytes of PBKDF2-HMAC-SHA-256 over the 8 salt characters.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/fields.h"

namespace qz {

// The cost of a new hash in thousands of rounds: 600,000 rounds, the
// current guidance for PBKDF2-HMAC-SHA-256.
inline constexpr int kKennwortTausendRunden = 600;
// The cost that new hashes get and below which a stored hash counts as
// older (KennwortHashVeraltet). Tests of the login flow lower it.
inline int KennwortTausendRunden = kKennwortTausendRunden;
// The highest cost the stored form can name (four digits).
inline constexpr int kKennwortTausendRundenMax = 9999;
// The highest cost of a stored hash that is checked at all: twice the
// program's own. The form can name up to 9,999,000 rounds, which would make
// every start and login wait seconds; a stored hash that names more than
// this is refused unchecked (KennwortPasst is false for every password),
// since no program of this kind ever wrote it.
inline constexpr int kKennwortTausendRundenHoechstens = 2 * kKennwortTausendRunden;
// The rounds of the older form.
inline constexpr int kKennwortRundenAlt = 20000;

// PBKDF2 with HMAC-SHA-256 (RFC 8018), `laenge` bytes, through OpenSSL.
Bytes Pbkdf2Sha256(std::string_view kennwort, std::string_view salz, int iterationen, std::size_t laenge);
// Base64 without padding ("+/" alphabet).
std::string Base64OhneFuellung(const Bytes& daten);

// True when `gespeichert` has the current or the older form of a stored hash
// (and is not a password kept as plain text by an older session file).
bool IstKennwortHash(std::string_view gespeichert);
// The cost named by a hash of the current form in thousands of rounds; 0
// for the older form and for plain text.
int KennwortHashTausendRunden(std::string_view gespeichert);
// True when `gespeichert` has the current form with a cost above
// kKennwortTausendRundenHoechstens: it is never checked.
bool KennwortHashZuTeuer(std::string_view gespeichert);
// True when `gespeichert` should be replaced by a new hash once the password
// is known: plain text, the older form, or fewer rounds than
// KennwortTausendRunden.
bool KennwortHashVeraltet(std::string_view gespeichert);
// The stored form of a password with a fresh random salt and the cost
// `tausendRunden` (1 to kKennwortTausendRundenMax).
std::string KennwortHashBilden(std::string_view kennwort, int tausendRunden = KennwortTausendRunden);
// The stored form with a given salt text (16 base64 characters); for tests.
std::string KennwortHashBilden(std::string_view kennwort, std::string_view salz, int tausendRunden);
// Whether `kennwort` is the password `gespeichert` stands for: the hash is
// recomputed with its salt and cost (either form); a plain text (older
// file) is compared exactly. Both compare case-sensitively. A hash that
// names too high a cost (KennwortHashZuTeuer) fits no password and costs
// nothing.
bool KennwortPasst(std::string_view kennwort, std::string_view gespeichert);

}  // namespace qz
