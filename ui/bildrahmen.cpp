#include "ui/bildrahmen.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <vector>

#include "ui/canvas.h"

namespace qz::ui {
namespace {

using Daten = std::span<const std::uint8_t>;

std::uint32_t Le16(Daten d, std::size_t o) {
    return static_cast<std::uint32_t>(d[o]) | (static_cast<std::uint32_t>(d[o + 1]) << 8);
}
std::uint32_t Le32(Daten d, std::size_t o) { return Le16(d, o) | (Le16(d, o + 2) << 16); }
std::uint32_t Be16(Daten d, std::size_t o) { return (static_cast<std::uint32_t>(d[o]) << 8) | d[o + 1]; }
std::uint32_t Be32(Daten d, std::size_t o) { return (Be16(d, o) << 16) | Be16(d, o + 2); }

Bildaufbau MitGroesse(Bildformat format, std::int64_t breite, std::int64_t hoehe) {
    if (!BildGroesseZulaessig(breite, hoehe)) return {format, Bildbefund::GroesseUnzulaessig};
    return {format, Bildbefund::Gueltig, static_cast<int>(breite), static_cast<int>(hoehe)};
}

Bildaufbau Unlesbar(Bildformat format) { return {format, Bildbefund::Unlesbar}; }

constexpr std::uint8_t kPngSignatur[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool IstPng(Daten d) { return d.size() >= 8 && std::memcmp(d.data(), kPngSignatur, 8) == 0; }

// Deflate (zlib) ------------------------------------------------------------
//
// Compressed data walked for the number of bytes it unpacks to: its Huffman
// codes are read, nothing is unpacked or copied. The codes are checked as
// zlib checks them, so what zlib takes is walked to its end and counted in
// full, and what zlib refuses is refused here too.

enum class Entpackt { Ende, Abgeschnitten, Kaputt, Zuviel };

// What unpacking the compressed data of a file costs, counted over all its
// streams: each byte unpacked, and each block with codes of its own as the
// bytes unpacked in the time its codes take to set up (zlib sets up an
// empty block of a dozen bytes in the time it unpacks two thousand).
struct Aufwand {
    std::uint64_t arbeit = 0;
    std::uint64_t grenze = 0;
};
constexpr std::uint64_t kCodeblockArbeit = 2048;

struct Huffman {
    std::array<std::uint16_t, 16> anzahl{};   // codes of each length
    std::array<std::uint16_t, 288> symbol{};  // the symbols in code order
};

// The canonical code of the lengths; false where zlib refuses it: more codes
// than the lengths allow, or fewer, unless there is only a single code of one
// bit (`vollstaendig`: not even that).
bool Bauen(Huffman& h, const std::uint8_t* laengen, int n, bool vollstaendig) {
    h.anzahl.fill(0);
    for (int i = 0; i < n; ++i) ++h.anzahl[laengen[i]];
    int laengste = 15;
    while (laengste > 0 && h.anzahl[laengste] == 0) --laengste;
    // No code at all: a symbol read from it is refused when it comes.
    if (laengste == 0) return true;
    int frei = 1;
    for (int l = 1; l <= 15; ++l) {
        frei = frei * 2 - h.anzahl[l];
        if (frei < 0) return false;
    }
    if (frei > 0 && (vollstaendig || laengste != 1)) return false;
    std::array<std::uint16_t, 16> stelle{};
    for (int l = 1; l < 15; ++l) stelle[l + 1] = static_cast<std::uint16_t>(stelle[l] + h.anzahl[l]);
    for (int s = 0; s < n; ++s)
        if (laengen[s] != 0) h.symbol[stelle[laengen[s]]++] = static_cast<std::uint16_t>(s);
    return true;
}

const Huffman& FesteLiterale() {
    static const Huffman h = [] {
        std::array<std::uint8_t, 288> l{};
        for (int i = 0; i < 288; ++i) l[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
        Huffman r;
        Bauen(r, l.data(), 288, false);
        return r;
    }();
    return h;
}

const Huffman& FesteAbstaende() {
    static const Huffman h = [] {
        std::array<std::uint8_t, 32> l{};
        l.fill(5);
        Huffman r;
        Bauen(r, l.data(), 32, false);
        return r;
    }();
    return h;
}

constexpr int kKeinSymbol = -2;
constexpr int kDatenEnde = -1;

class Bitleser {
public:
    explicit Bitleser(Daten d) : d_(d) {}

    // `n` (at most 16) bits, the first one lowest; false at the end of the data.
    bool Bits(int n, std::uint32_t& wert) {
        if (anzahl_ < n) {
            Auffuellen();
            if (anzahl_ < n) return false;
        }
        wert = static_cast<std::uint32_t>(puffer_ & ((std::uint64_t{1} << n) - 1));
        puffer_ >>= n;
        anzahl_ -= n;
        return true;
    }

    void ByteGrenze() {
        const int rest = anzahl_ % 8;
        puffer_ >>= rest;
        anzahl_ -= rest;
    }

    // Skips `n` bytes from a byte boundary; false when fewer are left.
    bool Ueberspringen(std::uint64_t n) {
        while (n > 0 && anzahl_ >= 8) {
            puffer_ >>= 8;
            anzahl_ -= 8;
            --n;
        }
        if (n > d_.size() - pos_) {
            pos_ = d_.size();
            return false;
        }
        pos_ += static_cast<std::size_t>(n);
        return true;
    }

    // The next symbol of a code, bit by bit as the code is canonical.
    int Symbol(const Huffman& h) {
        Auffuellen();
        int code = 0;
        int erster = 0;
        int index = 0;
        for (int l = 1; l <= 15; ++l) {
            if (anzahl_ == 0) return kDatenEnde;
            code |= static_cast<int>(puffer_ & 1);
            puffer_ >>= 1;
            --anzahl_;
            const int anzahl = h.anzahl[l];
            if (code - anzahl < erster) return h.symbol[index + (code - erster)];
            index += anzahl;
            erster = (erster + anzahl) << 1;
            code <<= 1;
        }
        return kKeinSymbol;
    }

private:
    void Auffuellen() {
        while (anzahl_ <= 56 && pos_ < d_.size()) {
            puffer_ |= std::uint64_t{d_[pos_++]} << anzahl_;
            anzahl_ += 8;
        }
    }

    Daten d_;
    std::size_t pos_ = 0;
    std::uint64_t puffer_ = 0;
    int anzahl_ = 0;
};

constexpr std::uint16_t kLaengeBasis[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                            31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::uint8_t kLaengeExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::uint16_t kAbstandBasis[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                             33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                             1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::uint8_t kAbstandExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                            6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

Entpackt Fehlend(int symbol) { return symbol == kDatenEnde ? Entpackt::Abgeschnitten : Entpackt::Kaputt; }

// The code lengths of a block with its own codes, and its codes from them.
Entpackt CodesLesen(Bitleser& b, Huffman& literale, Huffman& abstaende) {
    std::uint32_t nLiterale = 0, nAbstaende = 0, nLaengen = 0;
    if (!b.Bits(5, nLiterale) || !b.Bits(5, nAbstaende) || !b.Bits(4, nLaengen)) return Entpackt::Abgeschnitten;
    nLiterale += 257;
    nAbstaende += 1;
    nLaengen += 4;
    if (nLiterale > 286 || nAbstaende > 30) return Entpackt::Kaputt;
    static constexpr std::uint8_t kReihenfolge[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    std::array<std::uint8_t, 19> laengenLaengen{};
    for (std::uint32_t i = 0; i < nLaengen; ++i) {
        std::uint32_t l = 0;
        if (!b.Bits(3, l)) return Entpackt::Abgeschnitten;
        laengenLaengen[kReihenfolge[i]] = static_cast<std::uint8_t>(l);
    }
    Huffman laengenCode;
    if (!Bauen(laengenCode, laengenLaengen.data(), 19, true)) return Entpackt::Kaputt;
    std::array<std::uint8_t, 286 + 30> laengen{};
    const std::uint32_t gesamt = nLiterale + nAbstaende;
    std::uint32_t i = 0;
    while (i < gesamt) {
        const int s = b.Symbol(laengenCode);
        if (s < 0) return Fehlend(s);
        if (s < 16) {
            laengen[i++] = static_cast<std::uint8_t>(s);
            continue;
        }
        std::uint8_t wert = 0;
        std::uint32_t mal = 0;
        if (s == 16) {
            if (i == 0) return Entpackt::Kaputt;
            wert = laengen[i - 1];
            if (!b.Bits(2, mal)) return Entpackt::Abgeschnitten;
            mal += 3;
        } else if (s == 17) {
            if (!b.Bits(3, mal)) return Entpackt::Abgeschnitten;
            mal += 3;
        } else {
            if (!b.Bits(7, mal)) return Entpackt::Abgeschnitten;
            mal += 11;
        }
        if (i + mal > gesamt) return Entpackt::Kaputt;
        while (mal-- > 0) laengen[i++] = wert;
    }
    if (laengen[256] == 0) return Entpackt::Kaputt;  // no end of block
    if (!Bauen(literale, laengen.data(), static_cast<int>(nLiterale), false) ||
        !Bauen(abstaende, laengen.data() + nLiterale, static_cast<int>(nAbstaende), false))
        return Entpackt::Kaputt;
    return Entpackt::Ende;
}

// Walks deflate blocks and adds what they unpack to `menge`; stops as soon
// as that is more than `grenze`, or the work more than the file may cost.
Entpackt DeflateGehen(Bitleser& b, std::uint64_t grenze, std::uint64_t& menge, Aufwand& aufwand) {
    Huffman eigeneLiterale, eigeneAbstaende;
    for (;;) {
        std::uint32_t letzter = 0, art = 0;
        if (!b.Bits(1, letzter) || !b.Bits(2, art)) return Entpackt::Abgeschnitten;
        if (art == 0) {
            b.ByteGrenze();
            std::uint32_t laenge = 0, gegen = 0;
            if (!b.Bits(16, laenge) || !b.Bits(16, gegen)) return Entpackt::Abgeschnitten;
            if (laenge != (~gegen & 0xFFFFu)) return Entpackt::Kaputt;
            menge += laenge;
            aufwand.arbeit += laenge;
            if (menge > grenze || aufwand.arbeit > aufwand.grenze) return Entpackt::Zuviel;
            if (!b.Ueberspringen(laenge)) return Entpackt::Abgeschnitten;
        } else if (art == 1 || art == 2) {
            if (art == 2) {
                aufwand.arbeit += kCodeblockArbeit;
                if (aufwand.arbeit > aufwand.grenze) return Entpackt::Zuviel;
                const Entpackt codes = CodesLesen(b, eigeneLiterale, eigeneAbstaende);
                if (codes != Entpackt::Ende) return codes;
            }
            const Huffman& literale = art == 1 ? FesteLiterale() : eigeneLiterale;
            const Huffman& abstaende = art == 1 ? FesteAbstaende() : eigeneAbstaende;
            for (;;) {
                int s = b.Symbol(literale);
                if (s < 0) return Fehlend(s);
                if (s < 256) {
                    ++menge;
                    ++aufwand.arbeit;
                } else if (s == 256) {
                    break;
                } else {
                    s -= 257;
                    if (s >= 29) return Entpackt::Kaputt;
                    std::uint32_t extra = 0;
                    if (!b.Bits(kLaengeExtra[s], extra)) return Entpackt::Abgeschnitten;
                    const std::uint32_t laenge = kLaengeBasis[s] + extra;
                    const int a = b.Symbol(abstaende);
                    if (a < 0) return Fehlend(a);
                    if (a >= 30) return Entpackt::Kaputt;
                    if (!b.Bits(kAbstandExtra[a], extra)) return Entpackt::Abgeschnitten;
                    // Nothing before the start to copy from.
                    if (kAbstandBasis[a] + extra > menge) return Entpackt::Kaputt;
                    menge += laenge;
                    aufwand.arbeit += laenge;
                }
                if (menge > grenze || aufwand.arbeit > aufwand.grenze) return Entpackt::Zuviel;
            }
        } else {
            return Entpackt::Kaputt;
        }
        if (letzter) return Entpackt::Ende;
    }
}

// A zlib stream (header, deflate data, check sum).
Entpackt ZlibGehen(Daten d, std::uint64_t grenze, std::uint64_t& menge, Aufwand& aufwand) {
    if (d.size() < 2) return Entpackt::Abgeschnitten;
    const std::uint32_t methode = d[0], schalter = d[1];
    if ((methode & 0x0F) != 8 || (methode >> 4) > 7 || ((methode << 8) | schalter) % 31 != 0) return Entpackt::Kaputt;
    if (schalter & 0x20) return Entpackt::Kaputt;  // a preset dictionary: no PNG has one
    Bitleser b(d.subspan(2));
    return DeflateGehen(b, grenze, menge, aufwand);
}

// PNG ---------------------------------------------------------------------

// What unpacking all of a PNG may cost: twice the rows of the largest
// page-sized one (eight bytes a pixel, a filter byte a row).
constexpr std::uint64_t kPngArbeitGrenze =
    2 * (std::uint64_t{kBildHoechstBreite} * kBildHoechstHoehe * 8 + kBildHoechstHoehe);

// The bytes the image data of a PNG unpacks to: each row with its filter
// byte, for an interlaced picture the rows of its seven passes.
std::uint64_t PngRohgroesse(std::uint64_t breite, std::uint64_t hoehe, std::uint64_t bitsJePunkt, bool zeilensprung) {
    auto zeilen = [&](std::uint64_t spalten, std::uint64_t reihen) {
        if (spalten == 0 || reihen == 0) return std::uint64_t{0};
        return reihen * (1 + (spalten * bitsJePunkt + 7) / 8);
    };
    if (!zeilensprung) return zeilen(breite, hoehe);
    static constexpr int kDurchgang[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                             {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::uint64_t summe = 0;
    for (const auto& p : kDurchgang) {
        const std::uint64_t spalten = breite > static_cast<std::uint64_t>(p[0]) ? (breite - p[0] + p[2] - 1) / p[2] : 0;
        const std::uint64_t reihen = hoehe > static_cast<std::uint64_t>(p[1]) ? (hoehe - p[1] + p[3] - 1) / p[3] : 0;
        summe += zeilen(spalten, reihen);
    }
    return summe;
}

// Bits a pixel for a colour type and bit depth; 0 for a pairing no PNG has.
std::uint64_t PngBitsJePunkt(std::uint32_t farbart, std::uint32_t tiefe) {
    const bool tiefe8oder16 = tiefe == 8 || tiefe == 16;
    switch (farbart) {
        case 0: return (tiefe == 1 || tiefe == 2 || tiefe == 4 || tiefe8oder16) ? tiefe : 0;
        case 3: return (tiefe == 1 || tiefe == 2 || tiefe == 4 || tiefe == 8) ? tiefe : 0;
        case 2: return tiefe8oder16 ? 3 * tiefe : 0;
        case 4: return tiefe8oder16 ? 2 * tiefe : 0;
        case 6: return tiefe8oder16 ? 4 * tiefe : 0;
        default: return 0;
    }
}

// The compressed part of a text or colour-profile chunk: after the keyword
// and its zero byte, the method byte (of an international text: its flag
// and method bytes, language tag and translated keyword); empty when the
// chunk holds nothing compressed.
Daten PngBeiwerkGepackt(const char* art, Daten inhalt) {
    const auto* null = static_cast<const std::uint8_t*>(std::memchr(inhalt.data(), 0, inhalt.size()));
    if (!null) return {};
    std::size_t pos = static_cast<std::size_t>(null - inhalt.data()) + 1;
    if (std::strcmp(art, "iTXt") != 0) return pos + 1 <= inhalt.size() ? inhalt.subspan(pos + 1) : Daten{};
    // flag, method, language tag, translated keyword
    if (pos + 2 > inhalt.size() || inhalt[pos] != 1) return {};
    pos += 2;
    for (int feld = 0; feld < 2; ++feld) {
        const auto* ende = static_cast<const std::uint8_t*>(std::memchr(inhalt.data() + pos, 0, inhalt.size() - pos));
        if (!ende) return {};
        pos = static_cast<std::size_t>(ende - inhalt.data()) + 1;
    }
    return inhalt.subspan(pos);
}

Bildaufbau PngGehen(Daten d) {
    // The header chunk first: 13 bytes.
    if (d.size() < 8 + 8 + 13 || Be32(d, 8) != 13 || std::memcmp(d.data() + 12, "IHDR", 4) != 0)
        return Unlesbar(Bildformat::Png);
    const std::uint32_t breite = Be32(d, 16), hoehe = Be32(d, 20);
    const Bildaufbau groesse = MitGroesse(Bildformat::Png, breite, hoehe);
    if (groesse.befund != Bildbefund::Gueltig) return groesse;
    const std::uint64_t bits = PngBitsJePunkt(d[25], d[24]);
    if (bits == 0 || d[26] != 0 || d[27] != 0 || d[28] > 1) return Unlesbar(Bildformat::Png);
    const std::uint64_t roh = PngRohgroesse(breite, hoehe, bits, d[28] == 1);

    // The chunks up to the end chunk; the image data is the first run of
    // data chunks (a decoder reads no later one). A file that ends where a
    // chunk would begin is taken, as the decoders take it.
    std::vector<std::uint8_t> bilddaten;
    bool bilddatenZuEnde = false;
    std::uint64_t beiwerk = 0;          // the ancillary chunks' bytes
    std::uint64_t beiwerkEntpackt = 0;  // what their compressed parts unpack to
    Aufwand aufwand{0, kPngArbeitGrenze};
    std::size_t pos = 8;
    while (pos < d.size()) {
        // Length, type, data and check sum, all within the file: a decoder
        // allocates what the length states and fills it before it finds
        // that the file ends.
        if (d.size() - pos < 12) return Unlesbar(Bildformat::Png);
        const std::uint32_t laenge = Be32(d, pos);
        if (laenge > 0x7FFFFFFFu || laenge > d.size() - pos - 12) return Unlesbar(Bildformat::Png);
        char art[5] = {};
        std::memcpy(art, d.data() + pos + 4, 4);
        const Daten inhalt = d.subspan(pos + 8, laenge);
        if (std::strcmp(art, "IDAT") == 0) {
            if (!bilddatenZuEnde) bilddaten.insert(bilddaten.end(), inhalt.begin(), inhalt.end());
        } else {
            if (!bilddaten.empty()) bilddatenZuEnde = true;
            if (std::strcmp(art, "IEND") == 0) break;
            // An ancillary chunk (its type's first letter small): metadata.
            if (art[0] & 0x20) {
                beiwerk += laenge + std::uint64_t{12};
                if (beiwerk > kBildBeiwerkGrenze) return Unlesbar(Bildformat::Png);
            }
            if (std::strcmp(art, "zTXt") == 0 || std::strcmp(art, "iTXt") == 0 || std::strcmp(art, "iCCP") == 0) {
                const Daten gepackt = PngBeiwerkGepackt(art, inhalt);
                if (!gepackt.empty()) {
                    const Entpackt e = ZlibGehen(gepackt, kBildBeiwerkGrenze, beiwerkEntpackt, aufwand);
                    if (e == Entpackt::Zuviel || e == Entpackt::Kaputt) return Unlesbar(Bildformat::Png);
                }
            }
        }
        pos += laenge + std::size_t{12};
    }
    // The image data unpacks to the rows of the picture, and not a byte more:
    // a decoder unpacks all of it, whatever the picture needs.
    std::uint64_t menge = 0;
    const Entpackt e = ZlibGehen(bilddaten, roh, menge, aufwand);
    if (e == Entpackt::Zuviel || e == Entpackt::Kaputt) return Unlesbar(Bildformat::Png);
    return groesse;
}

// JPEG --------------------------------------------------------------------

bool IstSof(std::uint8_t marke) {
    return marke >= 0xC0 && marke <= 0xCF && marke != 0xC4 && marke != 0xC8 && marke != 0xCC;
}

Bildaufbau JpegGehen(Daten d) {
    bool rahmen = false;
    std::uint32_t breite = 0, hoehe = 0;
    int scans = 0;
    int zusaetze = 0;
    std::uint64_t beiwerk = 0;
    std::size_t pos = 2;
    while (pos < d.size()) {
        if (d[pos] != 0xFF) {
            // Bytes between segments: a decoder skips them to the next marker.
            const void* ff = std::memchr(d.data() + pos, 0xFF, d.size() - pos);
            if (!ff) break;
            pos = static_cast<std::size_t>(static_cast<const std::uint8_t*>(ff) - d.data());
            continue;
        }
        while (pos < d.size() && d[pos] == 0xFF) ++pos;  // fill bytes
        if (pos >= d.size()) break;
        const std::uint8_t marke = d[pos++];
        if (marke == 0xD9) break;                                                          // end of image
        if (marke == 0xD8) return Unlesbar(Bildformat::Jpeg);                              // a second start
        if (marke == 0x00 || marke == 0x01 || (marke >= 0xD0 && marke <= 0xD7)) continue;  // no length
        // A segment: its length (counting itself) and its data, all within
        // the file.
        if (d.size() - pos < 2) return Unlesbar(Bildformat::Jpeg);
        const std::size_t laenge = Be16(d, pos);
        if (laenge < 2 || laenge > d.size() - pos) return Unlesbar(Bildformat::Jpeg);
        if ((marke >= 0xE0 && marke <= 0xEF) || marke == 0xFE) {
            // Application and comment segments, the metadata: the decoder
            // keeps them in a list it walks to the end for each new one.
            beiwerk += laenge + 2;
            if (++zusaetze > kJpegHoechstZusaetze || beiwerk > kBildBeiwerkGrenze) return Unlesbar(Bildformat::Jpeg);
        }
        if (IstSof(marke)) {
            // One frame, its size stated before any scan.
            if (rahmen || laenge < 8) return Unlesbar(Bildformat::Jpeg);
            hoehe = Be16(d, pos + 3);
            breite = Be16(d, pos + 5);
            rahmen = true;
            const Bildaufbau groesse = MitGroesse(Bildformat::Jpeg, breite, hoehe);
            if (groesse.befund != Bildbefund::Gueltig) return groesse;
        }
        pos += laenge;
        if (marke != 0xDA) continue;
        // A scan: its coded data runs to the next marker.
        if (!rahmen || ++scans > kJpegHoechstScans) return Unlesbar(Bildformat::Jpeg);
        while (pos < d.size()) {
            const void* ff = std::memchr(d.data() + pos, 0xFF, d.size() - pos);
            if (!ff) {
                pos = d.size();
                break;
            }
            pos = static_cast<std::size_t>(static_cast<const std::uint8_t*>(ff) - d.data());
            if (pos + 1 >= d.size()) {
                pos = d.size();
                break;
            }
            const std::uint8_t folge = d[pos + 1];
            if (folge == 0xFF) {
                ++pos;
            } else if (folge == 0x00 || (folge >= 0xD0 && folge <= 0xD7)) {
                pos += 2;  // a coded 0xFF, a restart marker
            } else {
                break;
            }
        }
    }
    // A file cut within a scan's coded data (which states no length) still
    // decodes, the rest grey: the decoder does no more than for a whole one.
    if (!rahmen || scans == 0) return Unlesbar(Bildformat::Jpeg);
    return MitGroesse(Bildformat::Jpeg, breite, hoehe);
}

// GIF ---------------------------------------------------------------------

// Skips data sub-blocks up to their terminator; false when cut.
bool UnterbloeckeUeberspringen(Daten d, std::size_t& pos) {
    for (;;) {
        if (pos >= d.size()) return false;
        const std::size_t n = d[pos++];
        if (n == 0) return true;
        if (d.size() - pos < n) return false;
        pos += n;
    }
}

// The LZW data of a frame, walked for the number of pixels its codes stand
// for (each code's string length, nothing unpacked); false when they are
// more than the frame holds (a decoder unpacks every code up to the end
// code, wherever the pixels go), a code no decoder has yet, or cut.
bool LzwGehen(Daten d, std::size_t& pos, unsigned kleinsteGroesse, std::uint64_t bildpunkte) {
    std::array<std::uint16_t, 4096> laenge;
    const unsigned loeschen = 1u << kleinsteGroesse, ende = loeschen + 1;
    for (unsigned i = 0; i < loeschen; ++i) laenge[i] = 1;
    unsigned groesse = kleinsteGroesse + 1, naechster = loeschen + 2;
    int vorher = -1;
    std::uint64_t menge = 0;
    std::uint32_t puffer = 0;
    unsigned bits = 0;
    bool fertig = false;
    for (;;) {
        if (pos >= d.size()) return false;
        const std::size_t n = d[pos++];
        if (n == 0) return true;
        if (d.size() - pos < n) return false;
        for (std::size_t i = 0; i < n && !fertig; ++i) {
            puffer |= static_cast<std::uint32_t>(d[pos + i]) << bits;
            bits += 8;
            while (bits >= groesse) {
                const unsigned code = puffer & ((1u << groesse) - 1);
                puffer >>= groesse;
                bits -= groesse;
                if (code == loeschen) {
                    groesse = kleinsteGroesse + 1;
                    naechster = loeschen + 2;
                    vorher = -1;
                    continue;
                }
                if (code == ende) {
                    fertig = true;  // the rest of the sub-blocks is skipped
                    break;
                }
                if (vorher < 0) {
                    if (code >= loeschen) return false;
                    menge += 1;
                } else {
                    std::uint32_t neu = laenge[vorher] + 1u;
                    if (code < naechster) {
                        menge += laenge[code];
                    } else if (code == naechster) {
                        menge += neu;
                    } else {
                        return false;
                    }
                    if (naechster < 4096) laenge[naechster++] = static_cast<std::uint16_t>(neu);
                }
                if (naechster >= (1u << groesse) && groesse < 12) ++groesse;
                vorher = static_cast<int>(code);
                if (menge > bildpunkte) return false;
            }
        }
        pos += n;
    }
}

Bildaufbau GifGehen(Daten d) {
    if (d.size() < 13) return Unlesbar(Bildformat::Gif);
    const std::uint32_t breite = Le16(d, 6), hoehe = Le16(d, 8);
    const Bildaufbau groesse = MitGroesse(Bildformat::Gif, breite, hoehe);
    if (groesse.befund != Bildbefund::Gueltig) return groesse;
    auto farbtabelle = [](std::uint8_t schalter) {
        return (schalter & 0x80) ? std::size_t{3} << ((schalter & 7) + 1) : std::size_t{0};
    };
    std::size_t pos = 13 + farbtabelle(d[10]);
    int rahmen = 0;
    std::uint64_t beiwerk = 0;
    for (;;) {
        if (pos >= d.size()) return Unlesbar(Bildformat::Gif);
        const std::uint8_t block = d[pos++];
        if (block == 0x3B) break;  // trailer
        if (block == 0x21) {
            // extension: label, sub-blocks
            const std::size_t anfang = pos - 1;
            if (pos >= d.size()) return Unlesbar(Bildformat::Gif);
            const std::uint8_t art = d[pos++];
            if (!UnterbloeckeUeberspringen(d, pos)) return Unlesbar(Bildformat::Gif);
            // Every extension but the one that says how a frame is shown is
            // metadata: comments, text, an application's data.
            if (art != 0xF9) {
                beiwerk += pos - anfang;
                if (beiwerk > kBildBeiwerkGrenze) return Unlesbar(Bildformat::Gif);
            }
        } else if (block == 0x2C) {
            // image descriptor: a frame within the picture
            if (d.size() - pos < 9) return Unlesbar(Bildformat::Gif);
            const std::uint32_t links = Le16(d, pos), oben = Le16(d, pos + 2);
            const std::uint32_t w = Le16(d, pos + 4), h = Le16(d, pos + 6);
            const std::uint8_t schalter = d[pos + 8];
            pos += 9;
            if (links + w > breite || oben + h > hoehe) return Unlesbar(Bildformat::Gif);
            pos += farbtabelle(schalter);
            if (pos >= d.size()) return Unlesbar(Bildformat::Gif);
            const unsigned kleinsteGroesse = d[pos++];
            if (kleinsteGroesse < 2 || kleinsteGroesse > 8) return Unlesbar(Bildformat::Gif);
            if (!LzwGehen(d, pos, kleinsteGroesse, std::uint64_t{w} * h)) return Unlesbar(Bildformat::Gif);
            ++rahmen;
        } else {
            return Unlesbar(Bildformat::Gif);
        }
    }
    if (rahmen == 0) return Unlesbar(Bildformat::Gif);
    return groesse;
}

// Icons ---------------------------------------------------------------------

// An icon's directory states each picture's size, 0 for 256 or more.
bool WieAngesagt(std::uint8_t angesagt, std::int64_t groesse) {
    return angesagt != 0 ? groesse == angesagt : groesse >= 256;
}

Bildaufbau IcoGehen(Daten d) {
    const std::uint32_t anzahl = Le16(d, 4);
    if (anzahl == 0 || d.size() < 6 + std::size_t{16} * anzahl) return Unlesbar(Bildformat::Ico);
    int breite = 0, hoehe = 0;
    for (std::uint32_t i = 0; i < anzahl; ++i) {
        const std::size_t eintrag = 6 + std::size_t{16} * i;
        const std::uint8_t angesagtBreite = d[eintrag], angesagtHoehe = d[eintrag + 1];
        const std::uint32_t laenge = Le32(d, eintrag + 8), versatz = Le32(d, eintrag + 12);
        if (versatz > d.size() || laenge > d.size() - versatz) return Unlesbar(Bildformat::Ico);
        const Daten bild = d.subspan(versatz, laenge);
        std::int64_t w = 0, h = 0;
        if (IstPng(bild)) {
            // The decoder takes the first picture: that one is walked whole
            // (the entries may all point at the same bytes), the others by
            // their header.
            const Bildaufbau png = i == 0 ? PngGehen(bild) : BildkopfLesen(bild);
            if (png.befund != Bildbefund::Gueltig) return Unlesbar(Bildformat::Ico);
            w = png.breite;
            h = png.hoehe;
            if (!WieAngesagt(angesagtBreite, w) || !WieAngesagt(angesagtHoehe, h)) return Unlesbar(Bildformat::Ico);
        } else {
            // A bitmap without its file header; its height counts the mask's
            // rows too.
            if (bild.size() < 40 || Le32(bild, 0) < 40) return Unlesbar(Bildformat::Ico);
            w = angesagtBreite != 0 ? angesagtBreite : 256;
            h = angesagtHoehe != 0 ? angesagtHoehe : 256;
            const std::int64_t kopfBreite = static_cast<std::int32_t>(Le32(bild, 4));
            const std::int64_t kopfHoehe = static_cast<std::int32_t>(Le32(bild, 8));
            if (kopfBreite != w || (kopfHoehe != 2 * h && kopfHoehe != h)) return Unlesbar(Bildformat::Ico);
        }
        if (i == 0) {
            breite = static_cast<int>(w);
            hoehe = static_cast<int>(h);
        }
    }
    return MitGroesse(Bildformat::Ico, breite, hoehe);
}

// The oldest BMP info header's size, which follows the 14-byte file header;
// every later one is larger.
constexpr std::uint32_t kBmpAlterKopf = 12;

}  // namespace

Bildaufbau BildkopfLesen(std::span<const std::uint8_t> kopf) {
    if (kopf.size() < kBildkopfLaenge) return {};
    if (kopf[0] == 'B' && kopf[1] == 'M') {
        if (Le32(kopf, 14) == kBmpAlterKopf) {
            // The oldest header: width and height are 16 bits without sign.
            return MitGroesse(Bildformat::Bmp, Le16(kopf, 18), Le16(kopf, 20));
        }
        std::int64_t hoehe = static_cast<std::int32_t>(Le32(kopf, 22));
        if (hoehe < 0) hoehe = -hoehe;  // negative: rows stored top-down (in 64 bits, so INT32_MIN is no overflow)
        return MitGroesse(Bildformat::Bmp, static_cast<std::int32_t>(Le32(kopf, 18)), hoehe);
    }
    if (kopf[0] == 0x89 && kopf[1] == 'P' && kopf[2] == 'N' && kopf[3] == 'G') {
        return MitGroesse(Bildformat::Png, static_cast<std::int32_t>(Be32(kopf, 16)),
                          static_cast<std::int32_t>(Be32(kopf, 20)));
    }
    return {};
}

Bildaufbau BildaufbauLesen(std::span<const std::uint8_t> daten) {
    if (IstPng(daten)) return PngGehen(daten);
    if (daten.size() >= 2 && daten[0] == 'B' && daten[1] == 'M') return BildkopfLesen(daten);
    if (daten.size() >= 3 && daten[0] == 0xFF && daten[1] == 0xD8 && daten[2] == 0xFF) return JpegGehen(daten);
    if (daten.size() >= 6 &&
        (std::memcmp(daten.data(), "GIF87a", 6) == 0 || std::memcmp(daten.data(), "GIF89a", 6) == 0))
        return GifGehen(daten);
    if (daten.size() >= 6 && daten[0] == 0 && daten[1] == 0 && (daten[2] == 1 || daten[2] == 2) && daten[3] == 0)
        return IcoGehen(daten);
    return {};
}

}  // namespace qz::ui
