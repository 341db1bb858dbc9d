#pragma once
// Picture files built byte by byte, for the tests of the structure walk
// (ui/bildrahmen.h) and of the decoders behind it: GIF with real LZW data,
// PNG with stored or hand-coded deflate data and correct check sums, a grey
// JPEG of one 8x8 block that decodes (baseline, or progressive with as many
// scans as asked), icons. The planted ones are what a co-worker can put into
// the data folder under the logo's name.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qz::testing::bildbau {

inline std::string Le16(std::uint32_t v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }
inline std::string Le32(std::uint32_t v) { return Le16(v) + Le16(v >> 16); }
inline std::string Be16(std::uint32_t v) { return {static_cast<char>(v >> 8), static_cast<char>(v)}; }
inline std::string Be32(std::uint32_t v) { return Be16(v >> 16) + Be16(v); }

// Bits packed from the lowest bit of each byte up (GIF and deflate).
class Bitschreiber {
public:
    void Bits(std::uint32_t wert, int anzahl) {
        for (int i = 0; i < anzahl; ++i) Bit((wert >> i) & 1);
    }
    // A Huffman code: its first bit is its highest.
    void Code(std::uint32_t code, int laenge) {
        for (int i = laenge - 1; i >= 0; --i) Bit((code >> i) & 1);
    }
    void ByteGrenze() {
        while (n_ != 0) Bit(0);
    }
    std::string Ende() {
        ByteGrenze();
        return daten_;
    }

private:
    void Bit(std::uint32_t b) {
        akku_ |= b << n_;
        if (++n_ == 8) {
            daten_ += static_cast<char>(akku_);
            akku_ = 0;
            n_ = 0;
        }
    }
    std::string daten_;
    std::uint32_t akku_ = 0;
    int n_ = 0;
};

// GIF ---------------------------------------------------------------------

// The LZW data of pixels as an encoder writes it: a clear code first, the
// code size growing with the table, a clear code when the table is full,
// the end code last.
inline std::string LzwKodiert(const std::vector<std::uint8_t>& punkte, int kleinsteGroesse) {
    const std::uint32_t loeschen = 1u << kleinsteGroesse, ende = loeschen + 1;
    Bitschreiber b;
    int groesse = kleinsteGroesse + 1;
    // the code for a string and one more pixel, -1 while there is none
    std::vector<std::int32_t> tabelle(std::size_t{4096} << kleinsteGroesse, -1);
    std::uint32_t naechster = loeschen + 2;
    b.Bits(loeschen, groesse);
    bool leer = true;
    std::uint32_t kette = 0;
    for (const std::uint8_t p : punkte) {
        if (leer) {
            kette = p;
            leer = false;
            continue;
        }
        std::int32_t& eintrag = tabelle[(std::size_t{kette} << kleinsteGroesse) | p];
        if (eintrag >= 0) {
            kette = static_cast<std::uint32_t>(eintrag);
            continue;
        }
        b.Bits(kette, groesse);
        if (naechster < 4096) {
            eintrag = static_cast<std::int32_t>(naechster++);
            // the decoder adds its entry one code later: the size grows
            // once the entry the decoder makes next needs another bit
            if (naechster > (1u << groesse) && groesse < 12) ++groesse;
        } else {
            b.Bits(loeschen, groesse);
            std::fill(tabelle.begin(), tabelle.end(), -1);
            naechster = loeschen + 2;
            groesse = kleinsteGroesse + 1;
        }
        kette = p;
    }
    if (!leer) b.Bits(kette, groesse);
    b.Bits(ende, groesse);
    return b.Ende();
}

// LZW codes for at least `punkte` pixels in few bytes: each new code one
// pixel longer than the one before (the code the decoder is about to add),
// and once the table is full its longest string over and over; at most
// 4095 pixels a code of 12 bits.
inline std::string LzwLangeKetten(std::uint64_t punkte, bool mitEnde = true) {
    const std::uint32_t loeschen = 4, ende = 5;  // the smallest code size 2
    Bitschreiber b;
    int groesse = 3;
    std::uint32_t naechster = 6;
    b.Bits(loeschen, groesse);
    b.Bits(0, groesse);
    std::uint64_t menge = 1, laenge = 1;
    while (menge < punkte) {
        if (naechster < 4096) {
            b.Bits(naechster, groesse);
            ++naechster;
            ++laenge;
            menge += laenge;
            if (naechster >= (1u << groesse) && groesse < 12) ++groesse;
        } else {
            b.Bits(4095, 12);
            menge += laenge;
        }
    }
    if (mitEnde) b.Bits(ende, groesse);
    return b.Ende();
}

inline std::string Unterbloecke(const std::string& daten) {
    std::string r;
    for (std::size_t i = 0; i < daten.size(); i += 255) {
        const std::string teil = daten.substr(i, 255);
        r += static_cast<char>(teil.size());
        r += teil;
    }
    return r + '\0';
}

struct GifRahmen {
    int links = 0, oben = 0, breite = 0, hoehe = 0;
    std::string lzw;  // the LZW data, without sub-blocks
    int kleinsteGroesse = 2;
};

// A GIF89a with a global table of four colours (black, red, green, blue),
// each frame with a graphic control extension; the trailer last.
inline std::string Gif(int breite, int hoehe, const std::vector<GifRahmen>& rahmen, bool schluss = true) {
    std::string g = "GIF89a" + Le16(breite) + Le16(hoehe) + std::string{'\x81', 0, 0};
    g += std::string("\x00\x00\x00\xFF\x00\x00\x00\xFF\x00\x00\x00\xFF", 12);
    for (const GifRahmen& r : rahmen) {
        g += std::string("\x21\xF9\x04\x04\x0A\x00\x00\x00", 8);
        g += '\x2C' + Le16(r.links) + Le16(r.oben) + Le16(r.breite) + Le16(r.hoehe) + '\0' +
             static_cast<char>(r.kleinsteGroesse);
        g += Unterbloecke(r.lzw);
    }
    if (schluss) g += '\x3B';
    return g;
}

// An extension block: its label and its data in sub-blocks; 3 bytes more
// than the data and one for each 255 of it.
inline std::string GifErweiterung(std::uint8_t art, const std::string& daten) {
    return std::string{'\x21', static_cast<char>(art)} + Unterbloecke(daten);
}

// A frame of `breite` x `hoehe` in the pattern of Muster.
inline std::uint8_t Muster(int x, int y) { return static_cast<std::uint8_t>((x / 3 + y / 2) % 4); }
inline GifRahmen MusterRahmen(int links, int oben, int breite, int hoehe) {
    std::vector<std::uint8_t> punkte;
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) punkte.push_back(Muster(x, y));
    return {links, oben, breite, hoehe, LzwKodiert(punkte, 2)};
}

// A GIF of 16 x 16 in the pattern, `erweiterungen` between its colour table
// and its frame.
inline std::string GifMit(const std::string& erweiterungen) {
    return Gif(16, 16, {MusterRahmen(0, 0, 16, 16)}).insert(13 + 12, erweiterungen);
}

// PNG and zlib --------------------------------------------------------------

inline std::uint32_t Crc32(const std::string& daten) {
    static const std::array<std::uint32_t, 256> tabelle = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char z : daten) c = tabelle[(c ^ static_cast<std::uint8_t>(z)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

inline std::string PngBlock(const std::string& art, const std::string& inhalt) {
    return Be32(static_cast<std::uint32_t>(inhalt.size())) + art + inhalt + Be32(Crc32(art + inhalt));
}

// A zlib stream around deflate blocks; `roh` is what they unpack to (for the
// check sum).
inline std::string Zlib(const std::string& bloecke, const std::string& roh) {
    std::uint32_t a = 1, b = 0;
    for (const char z : roh) {
        a = (a + static_cast<std::uint8_t>(z)) % 65521;
        b = (b + a) % 65521;
    }
    return std::string("\x78\x01", 2) + bloecke + Be32((b << 16) | a);
}

// Deflate blocks that store `roh` as it is; `letzter`: the last block of the
// stream.
inline std::string Gespeichert(const std::string& roh, bool letzter = true) {
    std::string r;
    std::size_t pos = 0;
    do {
        const std::string teil = roh.substr(pos, 65535);
        pos += teil.size();
        const bool schluss = letzter && pos >= roh.size();
        r += static_cast<char>(schluss ? 1 : 0);
        r += Le16(static_cast<std::uint32_t>(teil.size())) + Le16(~static_cast<std::uint32_t>(teil.size()) & 0xFFFF);
        r += teil;
    } while (pos < roh.size());
    return r;
}

// A last deflate block with the fixed codes unpacking to `menge` (at least
// one) zero bytes: one literal, then copies of 258 bytes from one back, 13
// bits each.
inline std::string NullenFest(std::uint64_t menge) {
    Bitschreiber b;
    b.Bits(1, 1);
    b.Bits(1, 2);
    b.Code(0x30, 8);  // literal 0
    for (std::uint64_t n = 1; n < menge; n += 258) {
        b.Code(0xC5, 8);  // length 258 (symbol 285)
        b.Code(0, 5);     // distance 1
    }
    b.Code(0, 7);  // end of block
    return b.Ende();
}

// `anzahl` blocks with codes of their own that unpack to nothing (about a
// dozen bytes each), then a last empty stored block.
inline std::string LeereCodebloecke(int anzahl) {
    Bitschreiber b;
    for (int i = 0; i < anzahl; ++i) {
        b.Bits(0, 1);
        b.Bits(2, 2);
        b.Bits(0, 5);   // 257 literal/length codes
        b.Bits(0, 5);   // one distance code
        b.Bits(14, 4);  // 18 code length codes
        // lengths of the code length codes 16 17 18 0 8 7 9 6 10 5 11 4 12 3 13 2 14 1
        const int laengen[18] = {0, 0, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
        for (const int l : laengen) b.Bits(l, 3);
        // codes: 1 -> 0, 0 -> 10, 18 -> 11
        b.Code(3, 2);
        b.Bits(138 - 11, 7);  // 138 zeros
        b.Code(3, 2);
        b.Bits(118 - 11, 7);  // 118 zeros: literals 0..255 unused
        b.Code(0, 1);         // end of block: length 1
        b.Code(2, 2);         // the distance code: unused
        b.Code(0, 1);         // end of block
    }
    b.Bits(1, 1);
    b.Bits(0, 2);
    b.ByteGrenze();
    return b.Ende() + std::string("\x00\x00\xFF\xFF", 4);
}

// The rows of a grey picture of 8 bits, each with its filter byte.
inline std::string GrauZeilen(int breite, int hoehe) {
    std::string roh;
    for (int y = 0; y < hoehe; ++y) roh += '\0' + std::string(breite, static_cast<char>(0x80));
    return roh;
}

// The signature and the header of a grey PNG of 8 bits.
inline std::string PngKopf(std::uint32_t breite, std::uint32_t hoehe, bool zeilensprung = false) {
    return "\x89PNG\r\n\x1a\n" + PngBlock("IHDR", Be32(breite) + Be32(hoehe) + std::string("\x08\x00\x00\x00", 4) +
                                               static_cast<char>(zeilensprung ? 1 : 0));
}

// A grey PNG of 16 x 16 pixels stored interlaced, all black: its seven
// passes hold 2x2, 2x2, 4x2, 4x4, 8x4, 8x8 and 16x8 pixels, 286 bytes with
// a filter byte a row; `mehr` bytes more.
inline std::string PngZeilensprung(int mehr = 0) {
    const std::string roh(286 + mehr, '\0');
    return PngKopf(16, 16, true) + PngBlock("IDAT", Zlib(Gespeichert(roh), roh)) + PngBlock("IEND", "");
}

// The start of a chunk whose length states `angesagt` bytes with only
// `inhalt` after its type: a file cut inside the chunk.
inline std::string PngBlockAbgeschnitten(const std::string& art, std::uint32_t angesagt, const std::string& inhalt) {
    return Be32(angesagt) + art + inhalt;
}

// A grey PNG with its rows stored; `beiwerk`: chunks before the image data;
// `bilddaten`: other image data than the stored rows.
inline std::string PngGrau(int breite, int hoehe, const std::vector<std::string>& beiwerk = {},
                           const std::string* bilddaten = nullptr) {
    std::string p = PngKopf(breite, hoehe);
    for (const std::string& b : beiwerk) p += b;
    const std::string roh = GrauZeilen(breite, hoehe);
    p += PngBlock("IDAT", bilddaten ? *bilddaten : Zlib(Gespeichert(roh), roh));
    return p + PngBlock("IEND", "");
}

// JPEG --------------------------------------------------------------------

// A grey JPEG stated as `breite` x `hoehe`; at 8 x 8 (one block) it decodes:
// every coefficient 0. One scan is baseline; more are progressive, the DC
// scan and then the AC scan again and again (the decoder warns and takes
// them all). `zusaetze` comment segments come first.
inline std::string Jpeg(int scans, int zusaetze = 0, int breite = 8, int hoehe = 8) {
    std::string j("\xFF\xD8", 2);
    for (int i = 0; i < zusaetze; ++i) j += std::string("\xFF\xFE\x00\x03x", 5);
    j += std::string("\xFF\xDB\x00\x43\x00", 5) + std::string(64, '\x01');
    // one code of one bit for DC category 0 and for AC end of block
    const std::string einCode = std::string("\x01", 1) + std::string(15, '\0') + std::string(1, '\0');
    j += std::string("\xFF\xC4\x00\x14\x00", 5) + einCode;
    j += std::string("\xFF\xC4\x00\x14\x10", 5) + einCode;
    j += std::string(scans > 1 ? "\xFF\xC2" : "\xFF\xC0", 2) + std::string("\x00\x0B\x08", 3) + Be16(hoehe) +
         Be16(breite) + std::string("\x01\x01\x11\x00", 4);
    auto scan = [](int beginn, int ende) {
        return std::string("\xFF\xDA\x00\x08\x01\x01\x00", 7) + static_cast<char>(beginn) + static_cast<char>(ende) +
               '\0';
    };
    if (scans <= 1) return j + scan(0, 63) + std::string("\x3F\xFF\xD9", 3);  // DC 0, end of block
    j += scan(0, 0) + '\x7F';
    for (int i = 1; i < scans; ++i) j += scan(1, 63) + '\x7F';
    return j + std::string("\xFF\xD9", 2);
}

// Segments of the marker `marke` (application data or a comment) of
// `gesamt` bytes in all, markers and lengths included (at least 4), each as
// large as a segment can be but the last.
inline std::string JpegSegmente(std::uint8_t marke, std::size_t gesamt) {
    std::string r;
    while (gesamt > 0) {
        // the most a segment holds, and at least 4 bytes left for the next
        std::size_t n = std::min<std::size_t>(gesamt, 2 + 65535);
        if (gesamt - n > 0 && gesamt - n < 4) n -= 4;
        r += std::string{'\xFF', static_cast<char>(marke)} + Be16(static_cast<std::uint32_t>(n - 2)) +
             std::string(n - 4, 'x');
        gesamt -= n;
    }
    return r;
}

// A JPEG as Jpeg(scans) with `segmente` right after its start marker.
inline std::string JpegMit(const std::string& segmente, int scans = 1) {
    return Jpeg(scans).insert(2, segmente);
}

// Icons -------------------------------------------------------------------

struct IconBild {
    std::uint8_t breite, hoehe;  // as the directory states them, 0 for 256
    std::string daten;           // a PNG, or a bitmap without its file header
};

inline std::string Ico(const std::vector<IconBild>& bilder) {
    std::string kopf = Le16(0) + Le16(1) + Le16(static_cast<std::uint32_t>(bilder.size()));
    std::string daten;
    const std::size_t versatz = 6 + 16 * bilder.size();
    for (const IconBild& b : bilder) {
        kopf += std::string{static_cast<char>(b.breite), static_cast<char>(b.hoehe), 0, 0};
        kopf += Le16(1) + Le16(32) + Le32(static_cast<std::uint32_t>(b.daten.size())) +
                Le32(static_cast<std::uint32_t>(versatz + daten.size()));
        daten += b.daten;
    }
    return kopf + daten;
}

// The info header of a 32-bit bitmap in an icon (its height with the
// mask's rows), and its pixels and mask when `mitPunkten`.
inline std::string IconBitmap(int breite, int hoehe, bool mitPunkten = true) {
    std::string b = Le32(40) + Le32(breite) + Le32(2 * hoehe) + Le16(1) + Le16(32) + std::string(24, '\0');
    if (mitPunkten)
        b += std::string(std::size_t(breite) * hoehe * 4 + std::size_t((breite + 31) / 32 * 4) * hoehe, '\0');
    return b;
}

}  // namespace qz::testing::bildbau
