#include "data/kennworthash.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <stdexcept>

namespace qz {
namespace {

constexpr std::array<std::uint32_t, 64> kK = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kSalzZeichen = 8;
constexpr std::size_t kHashBytes = 30;
constexpr std::size_t kHashZeichen = 40;

std::uint32_t Rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// Incremental SHA-256; copyable, so a keyed state can be reused.
class Sha256Zustand {
public:
    void Dazu(const std::uint8_t* p, std::size_t n) {
        laenge_ += n;
        while (n > 0) {
            const std::size_t k = std::min(n, std::size_t{64} - fuellung_);
            std::memcpy(block_.data() + fuellung_, p, k);
            fuellung_ += k;
            p += k;
            n -= k;
            if (fuellung_ == 64) {
                Block();
                fuellung_ = 0;
            }
        }
    }
    void Dazu(std::string_view s) { Dazu(reinterpret_cast<const std::uint8_t*>(s.data()), s.size()); }

    std::array<std::uint8_t, 32> Ende() {
        const std::uint64_t bits = laenge_ * 8;
        const std::uint8_t eins = 0x80;
        Dazu(&eins, 1);
        const std::uint8_t null = 0;
        while (fuellung_ != 56) Dazu(&null, 1);
        std::uint8_t l[8];
        for (int i = 0; i < 8; ++i) l[i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
        Dazu(l, 8);
        std::array<std::uint8_t, 32> r{};
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 4; ++j) r[4 * i + j] = static_cast<std::uint8_t>(h_[i] >> (24 - 8 * j));
        return r;
    }

private:
    void Block() {
        std::uint32_t w[64];
        for (int i = 0; i < 16; ++i)
            w[i] = std::uint32_t{block_[4 * i]} << 24 | std::uint32_t{block_[4 * i + 1]} << 16 |
                   std::uint32_t{block_[4 * i + 2]} << 8 | std::uint32_t{block_[4 * i + 3]};
        for (int i = 16; i < 64; ++i) {
            const std::uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const std::uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        std::uint32_t a = h_[0], b = h_[1], c = h_[2], d = h_[3], e = h_[4], f = h_[5], g = h_[6], h = h_[7];
        for (int i = 0; i < 64; ++i) {
            const std::uint32_t t1 = h + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + kK[i] + w[i];
            const std::uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        h_[0] += a;
        h_[1] += b;
        h_[2] += c;
        h_[3] += d;
        h_[4] += e;
        h_[5] += f;
        h_[6] += g;
        h_[7] += h;
    }

    std::array<std::uint32_t, 8> h_ = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                       0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<std::uint8_t, 64> block_{};
    std::size_t fuellung_ = 0;
    std::uint64_t laenge_ = 0;
};

// The inner and outer states of HMAC after the padded key.
struct HmacSchluessel {
    Sha256Zustand innen;
    Sha256Zustand aussen;

    explicit HmacSchluessel(std::string_view schluessel) {
        std::array<std::uint8_t, 64> k{};
        if (schluessel.size() > 64) {
            const auto d = Sha256(schluessel);
            std::copy(d.begin(), d.end(), k.begin());
        } else {
            std::memcpy(k.data(), schluessel.data(), schluessel.size());
        }
        std::array<std::uint8_t, 64> ipad{};
        std::array<std::uint8_t, 64> opad{};
        for (std::size_t i = 0; i < 64; ++i) {
            ipad[i] = k[i] ^ 0x36;
            opad[i] = k[i] ^ 0x5c;
        }
        innen.Dazu(ipad.data(), 64);
        aussen.Dazu(opad.data(), 64);
    }

    std::array<std::uint8_t, 32> Mac(const std::uint8_t* p, std::size_t n) const {
        Sha256Zustand i = innen;
        i.Dazu(p, n);
        const auto d = i.Ende();
        Sha256Zustand a = aussen;
        a.Dazu(d.data(), d.size());
        return a.Ende();
    }
};

bool IstBase64Zeichen(char c) { return c != '\0' && std::strchr(kBase64, c) != nullptr; }

std::string ZufallsSalz() {
    std::random_device zufall;
    Bytes salz(6);
    for (auto& b : salz) b = static_cast<std::uint8_t>(zufall() & 0xFF);
    return Base64OhneFuellung(salz);
}

}  // namespace

std::array<std::uint8_t, 32> Sha256(std::string_view daten) {
    Sha256Zustand z;
    z.Dazu(daten);
    return z.Ende();
}

std::array<std::uint8_t, 32> HmacSha256(std::string_view schluessel, std::string_view daten) {
    return HmacSchluessel(schluessel).Mac(reinterpret_cast<const std::uint8_t*>(daten.data()), daten.size());
}

Bytes Pbkdf2Sha256(std::string_view kennwort, std::string_view salz, int iterationen, std::size_t laenge) {
    const HmacSchluessel prf(kennwort);
    Bytes ergebnis;
    for (std::uint32_t block = 1; ergebnis.size() < laenge; ++block) {
        Bytes anfang(salz.begin(), salz.end());
        for (int i = 0; i < 4; ++i) anfang.push_back(static_cast<std::uint8_t>(block >> (24 - 8 * i)));
        auto u = prf.Mac(anfang.data(), anfang.size());
        auto t = u;
        for (int r = 1; r < iterationen; ++r) {
            u = prf.Mac(u.data(), u.size());
            for (std::size_t i = 0; i < t.size(); ++i) t[i] ^= u[i];
        }
        const std::size_t k = std::min(t.size(), laenge - ergebnis.size());
        ergebnis.insert(ergebnis.end(), t.begin(), t.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return ergebnis;
}

std::string Base64OhneFuellung(const Bytes& daten) {
    std::string s;
    std::uint32_t puffer = 0;
    int bits = 0;
    for (const std::uint8_t b : daten) {
        puffer = (puffer << 8) | b;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            s += kBase64[(puffer >> bits) & 0x3F];
        }
    }
    if (bits > 0) s += kBase64[(puffer << (6 - bits)) & 0x3F];
    return s;
}

bool IstKennwortHash(std::string_view gespeichert) {
    if (gespeichert.size() != 2 + kSalzZeichen + kHashZeichen) return false;
    if (gespeichert[0] != '$' || gespeichert[1 + kSalzZeichen] != '$') return false;
    const std::string_view salz = gespeichert.substr(1, kSalzZeichen);
    const std::string_view hash = gespeichert.substr(2 + kSalzZeichen);
    return std::all_of(salz.begin(), salz.end(), IstBase64Zeichen) &&
           std::all_of(hash.begin(), hash.end(), IstBase64Zeichen);
}

std::string KennwortHashBilden(std::string_view kennwort) { return KennwortHashBilden(kennwort, ZufallsSalz()); }

std::string KennwortHashBilden(std::string_view kennwort, std::string_view salz) {
    if (salz.size() != kSalzZeichen || !std::all_of(salz.begin(), salz.end(), IstBase64Zeichen))
        throw std::invalid_argument("Salz muss 8 Base64-Zeichen haben");
    return "$" + std::string(salz) + "$" +
           Base64OhneFuellung(Pbkdf2Sha256(kennwort, salz, kKennwortIterationen, kHashBytes));
}

bool KennwortPasst(std::string_view kennwort, std::string_view gespeichert) {
    if (!IstKennwortHash(gespeichert)) return kennwort == gespeichert;
    const std::string neu = KennwortHashBilden(kennwort, gespeichert.substr(1, kSalzZeichen));
    // Compared in full, without stopping at the first difference.
    unsigned char unterschied = 0;
    for (std::size_t i = 0; i < neu.size(); ++i)
        unterschied |= static_cast<unsigned char>(neu[i] ^ gespeichert[i]);
    return unterschied == 0;
}

}  // namespace qz
