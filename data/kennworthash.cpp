/*
 * Builds and checks the stored password hashes described in the header, using OpenSSL's
 * PBKDF2-HMAC-SHA-256 and a base64 encoder without padding. Zerlegen parses the current
 * "$rounds$salt+hash" form and reports any other text through a round count of 0. IstKennwortHash,
 * KennwortHashTausendRunden and KennwortPasst all rely on that 0. IstAlteForm recognises the older
 * 50-character form. A new hash gets a random 12-byte salt written as 16 base64 characters, and
 * PBKDF2 is fed that text, not the raw bytes. A check recomputes the hash with the stored salt and
 * cost and compares the results with CRYPTO_memcmp.
 */
#include "data/kennworthash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "core/errors.h"

namespace qz {
namespace {

// Index i gives the character for the 6-bit value i, and IstBase64Zeichen searches this text, so
// only these 64 characters count as base64.
constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The current form.
constexpr std::size_t kSalzBytes = 12;
constexpr std::size_t kSalzZeichen = 16;
constexpr std::size_t kHashBytes = 21;
constexpr std::size_t kHashZeichen = 28;
constexpr std::size_t kFeldLaenge = 50;

// The older form.
constexpr std::size_t kAltSalzZeichen = 8;
constexpr std::size_t kAltHashBytes = 30;
constexpr std::size_t kAltHashZeichen = 40;

// The '\0' test is needed because strchr also finds the terminating null of kBase64.
bool IstBase64Zeichen(char c) { return c != '\0' && std::strchr(kBase64, c) != nullptr; }

bool AlleBase64(std::string_view s) { return std::all_of(s.begin(), s.end(), IstBase64Zeichen); }

bool IstAlteForm(std::string_view g) {
    // The older form is exactly 50 characters: '$' at index 0, 8 salt characters at 1 to 8, '$' at
    // index 9, then 40 hash characters.
    return g.size() == 2 + kAltSalzZeichen + kAltHashZeichen && g[0] == '$' && g[1 + kAltSalzZeichen] == '$' &&
           AlleBase64(g.substr(1, kAltSalzZeichen)) && AlleBase64(g.substr(2 + kAltSalzZeichen));
}

// The parts of a hash of the current form; tausendRunden 0 when `g` has
// another form.
struct Teile {
    int tausendRunden = 0;
    std::string_view salz;
    std::string_view hash;
};

Teile Zerlegen(std::string_view g) {
    // 50 is the longest current form: '$', four digits, '$' and 44 characters.
    if (g.size() > kFeldLaenge || g.empty() || g[0] != '$') return {};
    const std::size_t zweites = g.find('$', 1);
    if (zweites == std::string_view::npos) return {};
    const std::string_view ziffern = g.substr(1, zweites - 1);
    // With no leading zero and at most four digits, the parsed value is 1 to 9999, so a result of
    // 0 can only mean another form; e.g. "$600$" gives 600 and "$0600$" is refused.
    if (ziffern.empty() || ziffern.size() > 4 || ziffern[0] == '0') return {};
    int tausend = 0;
    for (const char c : ziffern) {
        if (c < '0' || c > '9') return {};
        tausend = tausend * 10 + (c - '0');
    }
    const std::string_view rest = g.substr(zweites + 1);
    if (rest.size() != kSalzZeichen + kHashZeichen || !AlleBase64(rest)) return {};
    return {tausend, rest.substr(0, kSalzZeichen), rest.substr(kSalzZeichen)};
}

std::string ZufallsSalz() {
    Bytes salz(kSalzBytes);
    if (RAND_bytes(salz.data(), static_cast<int>(salz.size())) != 1)
        throw Fehler("Für das Kennwort konnten keine Zufallszahlen erzeugt werden.");
    return Base64OhneFuellung(salz);
}

// Compared in full, without stopping at the first difference.
bool GleichOhneZeitunterschied(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

Bytes Pbkdf2Sha256(std::string_view kennwort, std::string_view salz, int iterationen, std::size_t laenge) {
    Bytes ergebnis(laenge);
    // An iterationen below 1 throws before OpenSSL is called, and any failure of PKCS5_PBKDF2_HMAC
    // also ends in Fehler rather than a partly filled result.
    if (iterationen < 1 ||
        PKCS5_PBKDF2_HMAC(kennwort.data(), static_cast<int>(kennwort.size()),
                          reinterpret_cast<const unsigned char*>(salz.data()), static_cast<int>(salz.size()),
                          iterationen, EVP_sha256(), static_cast<int>(laenge), ergebnis.data()) != 1)
        throw Fehler("Das Kennwort kann nicht geprüft werden: Die Schlüsselableitung der Kryptobibliothek ist fehlgeschlagen.");
    return ergebnis;
}

std::string Base64OhneFuellung(const Bytes& daten) {
    std::string s;
    std::uint32_t puffer = 0;
    int bits = 0;
    for (const std::uint8_t b : daten) {
        // Bits go in 8 at a time and come out 6 at a time from the top of the unconsumed ones. At
        // most 12 unconsumed bits remain, so the high bits the 32-bit buffer loses are never
        // needed. 21 bytes are 168 bits, exactly 28 characters; 12 bytes give 16 and 30 give 40.
        puffer = (puffer << 8) | b;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            s += kBase64[(puffer >> bits) & 0x3F];
        }
    }
    // Leftover 2 or 4 bits are padded on the right with zeros into one more character; e.g. the
    // single byte 0xFF gives '/' (63) and then 'w' (48), with no '=' appended.
    if (bits > 0) s += kBase64[(puffer << (6 - bits)) & 0x3F];
    return s;
}

bool IstKennwortHash(std::string_view gespeichert) {
    return Zerlegen(gespeichert).tausendRunden > 0 || IstAlteForm(gespeichert);
}

int KennwortHashTausendRunden(std::string_view gespeichert) { return Zerlegen(gespeichert).tausendRunden; }

bool KennwortHashZuTeuer(std::string_view gespeichert) {
    return KennwortHashTausendRunden(gespeichert) > kKennwortTausendRundenHoechstens;
}

bool KennwortHashVeraltet(std::string_view gespeichert) {
    // Plain text and the older form give 0 here, so they count as outdated whenever
    // KennwortTausendRunden is above 0.
    return KennwortHashTausendRunden(gespeichert) < KennwortTausendRunden;
}

std::string KennwortHashBilden(std::string_view kennwort, int tausendRunden) {
    return KennwortHashBilden(kennwort, ZufallsSalz(), tausendRunden);
}

std::string KennwortHashBilden(std::string_view kennwort, std::string_view salz, int tausendRunden) {
    if (salz.size() != kSalzZeichen || !AlleBase64(salz))
        throw std::invalid_argument("Salz muss 16 Base64-Zeichen haben");
    if (tausendRunden < 1 || tausendRunden > kKennwortTausendRundenMax)
        throw std::invalid_argument("Rundenzahl außerhalb 1 bis 9999 Tausend");
    // Because tausendRunden is at most 9999, the round count is at most 9,999,000 and fits in int.
    return "$" + std::to_string(tausendRunden) + "$" + std::string(salz) +
           Base64OhneFuellung(Pbkdf2Sha256(kennwort, salz, tausendRunden * 1000, kHashBytes));
}

bool KennwortPasst(std::string_view kennwort, std::string_view gespeichert) {
    if (const Teile t = Zerlegen(gespeichert); t.tausendRunden > 0) {
        // A cost above the limit is refused before PBKDF2 runs, so a stored value naming a huge
        // count cannot make a login wait.
        if (t.tausendRunden > kKennwortTausendRundenHoechstens) return false;
        const std::string hash =
            Base64OhneFuellung(Pbkdf2Sha256(kennwort, t.salz, t.tausendRunden * 1000, kHashBytes));
        return GleichOhneZeitunterschied(hash, t.hash);
    }
    if (IstAlteForm(gespeichert)) {
        // The older form uses its 8 salt characters as text, kKennwortRundenAlt rounds and 30
        // output bytes, which give 40 characters.
        const std::string_view salz = gespeichert.substr(1, kAltSalzZeichen);
        const std::string hash = Base64OhneFuellung(Pbkdf2Sha256(kennwort, salz, kKennwortRundenAlt, kAltHashBytes));
        return GleichOhneZeitunterschied(hash, gespeichert.substr(2 + kAltSalzZeichen));
    }
    // Text of neither form is taken as a plain-text password and compared byte for byte.
    return kennwort == gespeichert;
}

}  // namespace qz
