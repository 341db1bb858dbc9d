// The structure walk of picture files, no decoder involved: what the walk
// refuses is never decoded. GIF frames beyond their picture and LZW data
// beyond its frame, cut GIFs; PNG data (rows, text, colour profile) that
// unpacks to more than it should or takes long to set up; JPEGs of more
// scans or metadata segments than an encoder writes; icons whose pictures
// are larger than their directory states; chunks, segments and blocks that
// run past the end of the file; more metadata than kBildBeiwerkGrenze.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bildbau.h"
#include "ui/bildrahmen.h"
#include "ui/canvas.h"

namespace qz::ui {
namespace {

namespace bb = testing::bildbau;

// Views the string's bytes as unsigned without copying them and hands them to BildaufbauLesen, so
// every case in this file is walked from memory and never from a file.
Bildaufbau Gehen(const std::string& d) {
    return BildaufbauLesen(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(d.data()), d.size()));
}

// One walked file: the name shown by SCOPED_TRACE, its bytes, the expected finding, and the size,
// which defaults to 0 and is looked at only when the finding is Gueltig.
struct Fall {
    const char* fall;
    std::string daten;
    Bildbefund befund;
    int breite = 0, hoehe = 0;
};

// Walks each case and compares format, finding and, for valid pictures only, width and height; the
// finding is compared as int so that a mismatch prints as a number.
void FaellePruefen(const std::vector<Fall>& faelle, Bildformat format) {
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fall);
        const Bildaufbau a = Gehen(f.daten);
        // The format is expected even for refused files: the walk names the format from the file's
        // start before it judges the rest, so a cut GIF is still Bildformat::Gif.
        EXPECT_EQ(a.format, format);
        EXPECT_EQ(static_cast<int>(a.befund), static_cast<int>(f.befund));
        // A refused file's width and height are never compared, so the refusing cases leave them
        // at 0.
        if (f.befund == Bildbefund::Gueltig) {
            EXPECT_EQ(a.breite, f.breite);
            EXPECT_EQ(a.hoehe, f.hoehe);
        }
    }
}

constexpr auto kGueltig = Bildbefund::Gueltig;
constexpr auto kUnlesbar = Bildbefund::Unlesbar;
// GroesseUnzulaessig is kept apart from Unlesbar: it is given for a header stating 0 or more than
// a page, while Unlesbar is for structure that does not hold together.
constexpr auto kZuGross = Bildbefund::GroesseUnzulaessig;

TEST(Bildrahmen, GifFramesWithinThePictureAndTheirDataWithinTheFrame) {
    // 256 pattern pixels, row by row for a 16 x 16 frame, LZW coded with minimum code size 2 as
    // the data of a whole, valid frame.
    std::vector<std::uint8_t> muster(256);
    for (int i = 0; i < 256; ++i) muster[i] = bb::Muster(i % 16, i / 16);
    const std::string lzw16 = bb::LzwKodiert(muster, 2);
    bb::Bitschreiber unbekannt;
    // With minimum code size 2 the codes start at 3 bits, 4 is clear and 5 is end; directly after
    // a clear the first literal adds no entry, so code 7 names nothing.
    unbekannt.Bits(4, 3);  // clear
    unbekannt.Bits(0, 3);
    unbekannt.Bits(7, 3);  // the table holds 6 codes so far
    std::string fremderBlock = bb::Gif(16, 16, {bb::MusterRahmen(0, 0, 16, 16)});
    // The last byte of a GIF built with its trailer is the trailer; replacing it with 0x99 leaves
    // a block introducer the walk does not know.
    fremderBlock.back() = '\x99';
    // A frame must lie inside the screen: x 8 + width 8 = 16 fits a 16-wide screen, x 1 + width 16
    // = 17 does not; data after the end code is not counted, data before it may not decode to more
    // pixels than the frame holds.
    const std::vector<Fall> faelle = {
        {"zwei Rahmen", bb::Gif(16, 16, {bb::MusterRahmen(0, 0, 16, 16), bb::MusterRahmen(4, 4, 8, 8)}), kGueltig, 16,
         16},
        {"ein Rahmen bis an den Rand", bb::Gif(16, 16, {bb::MusterRahmen(8, 6, 8, 10)}), kGueltig, 16, 16},
        {"eine Seite, ein kleiner Rahmen", bb::Gif(2480, 3508, {bb::MusterRahmen(0, 0, 3, 3)}), kGueltig, 2480, 3508},
        {"ein Rahmen von 20000 x 20000 auf 16 x 16",
         bb::Gif(16, 16, {{0, 0, 20000, 20000, bb::LzwLangeKetten(std::uint64_t{20000} * 20000)}}), kUnlesbar},
        {"dasselbe mit einem Bildpunkt Daten", bb::Gif(16, 16, {{0, 0, 20000, 20000, bb::LzwKodiert({0}, 2)}}),
         kUnlesbar},
        {"ein Bildpunkt zu breit", bb::Gif(16, 16, {bb::MusterRahmen(1, 0, 16, 16)}), kUnlesbar},
        {"ein Bildpunkt zu hoch", bb::Gif(16, 16, {bb::MusterRahmen(0, 1, 16, 16)}), kUnlesbar},
        {"der zweite Rahmen zu breit", bb::Gif(16, 16, {bb::MusterRahmen(0, 0, 16, 16), bb::MusterRahmen(9, 0, 8, 8)}),
         kUnlesbar},
        {"ein Rahmen außerhalb", bb::Gif(16, 16, {bb::MusterRahmen(65535, 0, 1, 1)}), kUnlesbar},
        // A decoder unpacks every code up to the end code: 16 x 16 pixels
        // with the codes for 100,000 take it as long as 100,000.
        {"mehr Daten als der Rahmen", bb::Gif(16, 16, {{0, 0, 16, 16, bb::LzwLangeKetten(100000)}}), kUnlesbar},
        // strings of 1 to 22 pixels: 253
        {"so viele Daten wie der Rahmen", bb::Gif(253, 1, {{0, 0, 253, 1, bb::LzwLangeKetten(253)}}), kGueltig, 253, 1},
        {"ein Bildpunkt Daten zu viel", bb::Gif(253, 1, {{0, 0, 252, 1, bb::LzwLangeKetten(253)}}), kUnlesbar},
        {"Daten nach dem Endcode", bb::Gif(16, 16, {{0, 0, 16, 16, lzw16 + bb::LzwLangeKetten(100000)}}), kGueltig, 16,
         16},
        {"ein Code, den die Tabelle nicht hat", bb::Gif(16, 16, {{0, 0, 16, 16, unbekannt.Ende()}}), kUnlesbar},
        {"kleinste Codegröße 12", bb::Gif(16, 16, {{0, 0, 16, 16, lzw16, 12}}), kUnlesbar},
        {"ohne Rahmen", bb::Gif(16, 16, {}), kUnlesbar},
        {"ein unbekannter Block", fremderBlock, kUnlesbar},
        {"größer als eine Seite", bb::Gif(2481, 3508, {bb::MusterRahmen(0, 0, 1, 1)}), kZuGross},
        {"0 x 0", bb::Gif(0, 0, {bb::MusterRahmen(0, 0, 0, 0)}), kZuGross},
    };
    FaellePruefen(faelle, Bildformat::Gif);
}

// Unlike a PNG, whose missing end chunk is accepted, a GIF without its trailer counts as cut.
TEST(Bildrahmen, AGifCutAnywhereIsRefused) {
    std::string mitBeiwerk = bb::Gif(16, 16, {bb::MusterRahmen(0, 0, 16, 16), bb::MusterRahmen(4, 4, 8, 8)});
    // Inserted after 25 bytes, the 13 of signature and screen descriptor and 12 more, so that a
    // 300-byte comment and an application extension stand before the frames and are cut too.
    mitBeiwerk.insert(13 + 12, bb::GifErweiterung(0xFE, std::string(300, 'c')) +
                                   bb::GifErweiterung(0xFF, "NETSCAPE2.0" + std::string("\x03\x01\x00\x00", 4)));
    for (const std::string& gif :
         {bb::Gif(16, 16, {bb::MusterRahmen(0, 0, 16, 16), bb::MusterRahmen(4, 4, 8, 8)}), mitBeiwerk}) {
        EXPECT_EQ(Gehen(gif).befund, kGueltig);
        // Every prefix from 6 bytes on, the length of the GIF signature, up to one byte short of
        // the whole file, is refused; that includes the prefix lacking only the trailer.
        for (std::size_t n = 6; n < gif.size(); ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(Gehen(gif.substr(0, n)).befund, kUnlesbar);
        }
    }
}

// The start of a PNG of 8 x 8 (33 bytes) and a text chunk stating the most
// a chunk can, with 5 bytes of it: 46 bytes for which a decoder allocates
// and fills 2 GB.
std::string Png46(const std::string& art) {
    // After the 33-byte start come only length, type and the five bytes, 13 bytes with no check
    // sum; the stated length is all the walk has to compare with what is present.
    return bb::PngKopf(8, 8) + bb::PngBlockAbgeschnitten(art, 0x7FFFFFFF, std::string("Titel", 5));
}

TEST(Bildrahmen, AChunkSegmentOrBlockRunningPastTheEndOfTheFileIsACutFile) {
    const std::string roh = bb::GrauZeilen(16, 16);
    const std::string zeilen = bb::Zlib(bb::Gespeichert(roh), roh);
    const std::string png = bb::PngGrau(16, 16);
    // An end chunk has no data: 4 bytes length, 4 type, 4 check sum, so dropping 12 bytes removes
    // exactly it and leaves every other chunk whole.
    const std::string ohneSchluss = png.substr(0, png.size() - 12);
    for (const char* art : {"tEXt", "iTXt", "zTXt"}) {
        SCOPED_TRACE(art);
        // Guards the case's premise: if the builder produced another size, the refusal below would
        // not test what its name says.
        ASSERT_EQ(Png46(art).size(), 46u);
        EXPECT_EQ(Gehen(Png46(art)).befund, kUnlesbar);
    }
    // The walk stops at the end chunk, so trailing bytes are taken; a length above 2^31 - 1 is
    // refused even with bytes after it; a chunk whose data is whole but whose check sum is missing
    // is cut.
    FaellePruefen(
        {
            {"ein Text sagt 100 Bytes an, 5 sind da",
             bb::PngKopf(16, 16) + bb::PngBlockAbgeschnitten("tEXt", 100, std::string("Titel", 5)), kUnlesbar},
            {"die Bilddaten sagen mehr an, als da ist",
             bb::PngKopf(16, 16) +
                 bb::PngBlockAbgeschnitten("IDAT", static_cast<std::uint32_t>(zeilen.size() + 1), zeilen),
             kUnlesbar},
            {"ohne die Prüfsumme der Bilddaten",
             bb::PngKopf(16, 16) + bb::PngBlockAbgeschnitten("IDAT", static_cast<std::uint32_t>(zeilen.size()), zeilen),
             kUnlesbar},
            {"der Schluss sagt 100 Bytes an", ohneSchluss + bb::PngBlockAbgeschnitten("IEND", 100, ""), kUnlesbar},
            {"eine Länge über 2^31 - 1", ohneSchluss + bb::PngBlockAbgeschnitten("tEXt", 0x80000000u, "") +
                                             std::string(100, '\0'), kUnlesbar},
            {"ein Blockkopf halb", ohneSchluss + std::string("\0\0\0", 3), kUnlesbar},
            {"Bytes nach dem Schluss", png + std::string(100, 'x'), kGueltig, 16, 16},
            // nothing stated runs past the end: the decoders take it
            {"ohne Schluss", ohneSchluss, kGueltig, 16, 16},
        },
        Bildformat::Png);

    const std::string jpeg = bb::Jpeg(1);
    // The position of the quantization table marker, so the cuts below land right after a marker
    // (tabelle + 2, before its length) or inside a table segment (tabelle + 10).
    const std::size_t tabelle = jpeg.find("\xFF\xDB");
    // The comment's stated length 0xFFFF runs past the file's end; bytes after the end marker are
    // not looked at, so that case stays a valid 8 x 8.
    FaellePruefen(
        {
            {"ein Kommentar, der über das Dateiende reicht", bb::JpegMit(std::string("\xFF\xFE\xFF\xFF", 4)),
             kUnlesbar},
            {"abgeschnitten in einer Tabelle", jpeg.substr(0, tabelle + 10), kUnlesbar},
            {"abgeschnitten nach einer Marke", jpeg.substr(0, tabelle + 2), kUnlesbar},
            {"Bytes nach dem Ende", jpeg + std::string(100, 'x'), kGueltig, 8, 8},
        },
        Bildformat::Jpeg);

    const std::string gif = bb::Gif(16, 16, {bb::MusterRahmen(0, 0, 16, 16)}, false);
    // A comment extension with a sub-block of 0xFF bytes but only three present is cut; put behind
    // the trailer it is never read, as the walk ends at the trailer.
    FaellePruefen(
        {
            {"ein Kommentar, der über das Dateiende reicht", gif + std::string("\x21\xFE\xFF", 3) + "abc",
             kUnlesbar},
            {"Bytes nach dem Schluss", gif + ";" + std::string("\x21\xFE\xFF", 3) + "abc", kGueltig, 16, 16},
        },
        Bildformat::Gif);

    // An icon's picture is judged within the length its directory states: the missing 20 bytes
    // appended after the icon are not counted as the PNG's, so the picture stays cut.
    FaellePruefen(
        {
            {"das PNG von 46 Bytes", bb::Ico({{8, 8, Png46("zTXt")}}), kUnlesbar},
            {"ein PNG, abgeschnitten in den Bilddaten", bb::Ico({{16, 16, png.substr(0, png.size() - 20)}}),
             kUnlesbar},
            // the bytes past the picture's length are not the picture's
            {"ein PNG, dessen Bilddaten über seine Länge reichen",
             bb::Ico({{16, 16, png.substr(0, png.size() - 20)}}) + png.substr(png.size() - 20), kUnlesbar},
        },
        Bildformat::Ico);
}

TEST(Bildrahmen, APngCutAnywhereButBetweenItsChunksIsRefused) {
    const std::string png = bb::PngGrau(16, 16, {bb::PngBlock("tEXt", std::string("Titel\0Lohnzettel", 16))});
    ASSERT_EQ(Gehen(png).befund, kGueltig);
    // where each chunk ends: a file that ends there has every chunk whole
    std::vector<std::size_t> grenzen;
    // From the end of the 8-byte signature, each chunk spans 12 bytes plus its big-endian length;
    // the header chunk of 13 bytes gives the first boundary, 8 + 25 = 33.
    for (std::size_t pos = 8; pos < png.size();) {
        pos += 12 + ((std::size_t(std::uint8_t(png[pos])) << 24) | (std::size_t(std::uint8_t(png[pos + 1])) << 16) |
                     (std::size_t(std::uint8_t(png[pos + 2])) << 8) | std::uint8_t(png[pos + 3]));
        grenzen.push_back(pos);
    }
    // Every prefix ending exactly at a chunk boundary is expected valid, even 33, a header chunk
    // with no image data; every other prefix is refused. The last boundary equals the file's size
    // and is never reached.
    for (std::size_t n = 8; n < png.size(); ++n) {
        SCOPED_TRACE(n);
        const bool ganz = std::find(grenzen.begin(), grenzen.end(), n) != grenzen.end();
        EXPECT_EQ(static_cast<int>(Gehen(png.substr(0, n)).befund), static_cast<int>(ganz ? kGueltig : kUnlesbar));
    }
}

TEST(Bildrahmen, AJpegCutInASegmentIsRefusedAndInAScansCodedDataTaken) {
    // A decoder greys what a scan's coded data (which states no length)
    // lacks; a segment states its length.
    const std::string jpeg = bb::Jpeg(3);
    ASSERT_EQ(Gehen(jpeg).befund, kGueltig);
    // from the end of each scan's header to the next marker's first byte
    std::vector<std::pair<std::size_t, std::size_t>> kodiert;
    // A scan header's big-endian length counts its own two bytes, so ende = p + 2 + length is the
    // first coded byte; the pair's second value keeps the next marker's first byte.
    for (std::size_t p = jpeg.find("\xFF\xDA"); p != std::string::npos; p = jpeg.find("\xFF\xDA", p + 2)) {
        const std::size_t ende = p + 2 + (std::size_t(std::uint8_t(jpeg[p + 2])) << 8 | std::uint8_t(jpeg[p + 3]));
        kodiert.emplace_back(ende, jpeg.find('\xFF', ende) + 1);
    }
    // Three scans from Jpeg(3): one range of coded data for each.
    ASSERT_EQ(kodiert.size(), 3u);
    // Each prefix of 3 bytes and more: a cut from the end of a scan header through the next
    // marker's first byte is taken, since the decoder greys the rest; any other cut is refused.
    for (std::size_t n = 3; n < jpeg.size(); ++n) {
        SCOPED_TRACE(n);
        const bool inDenDaten =
            std::any_of(kodiert.begin(), kodiert.end(), [n](const auto& k) { return k.first <= n && n <= k.second; });
        EXPECT_EQ(static_cast<int>(Gehen(jpeg.substr(0, n)).befund),
                  static_cast<int>(inDenDaten ? kGueltig : kUnlesbar));
    }
}

// A GIF extension of `gesamt` bytes, introducer, label and sub-blocks'
// lengths included.
std::string GifErweiterung(std::uint8_t art, std::size_t gesamt) {
    // An extension takes 3 + n + ceil(n / 255) bytes: introducer, label, terminator, n data bytes
    // and one length byte per sub-block. For 300 the estimate 297 * 255 / 256 = 295 already gives
    // 3 + 295 + 2 = 300.
    std::size_t n = (gesamt - 3) * 255 / 256;
    while (3 + n + (n + 254) / 255 < gesamt) ++n;
    const std::string erweiterung = bb::GifErweiterung(art, std::string(n, 'c'));
    EXPECT_EQ(erweiterung.size(), gesamt);
    return erweiterung;
}

TEST(Bildrahmen, MetadataIsBoundedByItsBytesAndWhatItUnpacksTo) {
    constexpr std::size_t kGrenze = kBildBeiwerkGrenze;
    // A text chunk of `gesamt` bytes, length, type and check sum included.
    auto text = [](const char* art, std::size_t gesamt) {
        // 12 bytes of length, type and check sum plus the 8 of "Comment\0" leave gesamt - 20 text
        // bytes; gesamt 100 gives 80.
        return bb::PngBlock(art, "Comment" + std::string(1, '\0') + std::string(gesamt - 12 - 8, 't'));
    };
    // A compressed text that unpacks to `menge` bytes: a stored block of
    // what the copies of 258 leave over, then the copies.
    auto gepackt = [](std::uint64_t menge) {
        // For menge 1000: kopien = 999 / 258 = 3, the stored rest is 999 - 774 = 225 bytes, and
        // the fixed block adds 1 + 774 = 775 zeros, 1000 in all.
        const std::uint64_t kopien = (menge - 1) / 258;
        const std::string rest(menge - 1 - 258 * kopien, 't');
        return bb::PngBlock("zTXt", std::string("Comment\0\0", 9) +
                                        bb::Zlib(bb::Gespeichert(rest, false) + bb::NullenFest(1 + 258 * kopien), ""));
    };
    // A 600 KB profile, stored uncompressed: the cases expect it alone to be taken and, together
    // with a text chunk of kGrenze minus its size, to exceed the one limit shared by all metadata.
    const std::string profil(600 * 1024, 'p');  // a printer's profile
    const std::string iccp =
        bb::PngBlock("iCCP", std::string("Druck\0\0", 7) + bb::Zlib(bb::Gespeichert(profil), profil));
    // Four bytes for each pixel of the largest page; eight compressed texts of an eighth each
    // unpack to this together.
    const std::uint64_t seite4 = std::uint64_t{kBildHoechstBreite} * kBildHoechstHoehe * 4;
    std::vector<std::string> achtBomben;
    for (int i = 0; i < 8; ++i) achtBomben.push_back(gepackt(seite4 / 8));
    // The limit covers the sum of all metadata chunks, including an unknown ancillary chunk and an
    // uncompressed iTXt, counted by their bytes, and compressed ones, counted by what they unpack
    // to.
    FaellePruefen(
        {
            {"Text bis zur Grenze", bb::PngGrau(16, 16, {text("tEXt", kGrenze)}), kGueltig, 16, 16},
            {"Text ein Byte mehr", bb::PngGrau(16, 16, {text("tEXt", kGrenze + 1)}), kUnlesbar},
            {"zwei Texte, zusammen ein Byte mehr",
             bb::PngGrau(16, 16, {text("tEXt", kGrenze / 2), text("tEXt", kGrenze / 2 + 1)}), kUnlesbar},
            {"ungepackter internationaler Text ein Byte mehr", bb::PngGrau(16, 16, {text("iTXt", kGrenze + 1)}),
             kUnlesbar},
            {"ein fremder Zusatzblock ein Byte mehr", bb::PngGrau(16, 16, {text("prVt", kGrenze + 1)}), kUnlesbar},
            {"ein gepackter Text, der zur Grenze entpackt", bb::PngGrau(16, 16, {gepackt(kGrenze)}), kGueltig, 16, 16},
            {"ein gepackter Text, der ein Byte mehr entpackt", bb::PngGrau(16, 16, {gepackt(kGrenze + 1)}), kUnlesbar},
            {"zwei gepackte Texte, die zusammen ein Byte mehr entpacken",
             bb::PngGrau(16, 16, {gepackt(kGrenze / 2), gepackt(kGrenze / 2 + 1)}), kUnlesbar},
            {"acht gepackte Texte, die 34 MB entpacken", bb::PngGrau(16, 16, achtBomben), kUnlesbar},
            {"das Farbprofil eines Druckers", bb::PngGrau(16, 16, {iccp}), kGueltig, 16, 16},
            {"das Farbprofil und ein Text, zusammen über der Grenze",
             bb::PngGrau(16, 16, {iccp, text("tEXt", kGrenze - profil.size())}), kUnlesbar},
        },
        Bildformat::Png);

    // JPEG metadata segments count together whatever their marker: application data and comments
    // are summed, while a 600 KB profile split over APP2 segments stays within the limit.
    FaellePruefen(
        {
            {"Kommentare bis zur Grenze", bb::JpegMit(bb::JpegSegmente(0xFE, kGrenze)), kGueltig, 8, 8},
            {"Kommentare ein Byte mehr", bb::JpegMit(bb::JpegSegmente(0xFE, kGrenze + 1)), kUnlesbar},
            {"17 Kommentare von 64 KB", bb::JpegMit(bb::JpegSegmente(0xFE, 17 * (2 + 65535))), kUnlesbar},
            {"Anwendungsdaten und Kommentare, zusammen ein Byte mehr",
             bb::JpegMit(bb::JpegSegmente(0xE1, kGrenze / 2) + bb::JpegSegmente(0xFE, kGrenze / 2 + 1)), kUnlesbar},
            {"das Farbprofil eines Druckers in Stücken", bb::JpegMit(bb::JpegSegmente(0xE2, profil.size())), kGueltig,
             8, 8},
            {"progressiv, Kommentare zwischen den Scans über der Grenze",
             [] {
                 std::string j = bb::Jpeg(3);
                 // Placed before the last scan, so the limit is also counted for segments between
                 // scans and not only for those before the first.
                 return j.insert(j.rfind("\xFF\xDA"), bb::JpegSegmente(0xFE, kGrenze + 1));
             }(),
             kUnlesbar},
        },
        Bildformat::Jpeg);

    // GIF comments, application and plain-text extensions count against the limit together.
    FaellePruefen(
        {
            {"ein Kommentar bis zur Grenze", bb::GifMit(GifErweiterung(0xFE, kGrenze)), kGueltig, 16, 16},
            {"ein Kommentar ein Byte mehr", bb::GifMit(GifErweiterung(0xFE, kGrenze + 1)), kUnlesbar},
            {"Anwendungsdaten und Klartext, zusammen ein Byte mehr",
             bb::GifMit(GifErweiterung(0xFF, kGrenze / 2) + GifErweiterung(0x01, kGrenze / 2 + 1)), kUnlesbar},
            // how a frame is shown: not metadata
            {"Kommentare bis zur Grenze und ein Bildsteuerblock",
             bb::GifMit(GifErweiterung(0xFE, kGrenze) + GifErweiterung(0xF9, 8)), kGueltig, 16, 16},
        },
        Bildformat::Gif);

    // An icon's PNG is walked with the same metadata limit as a PNG file.
    FaellePruefen(
        {{"ein PNG mit Text über der Grenze", bb::Ico({{16, 16, bb::PngGrau(16, 16, {text("tEXt", kGrenze + 1)})}}),
          kUnlesbar}},
        Bildformat::Ico);
}

TEST(Bildrahmen, PngDataUnpacksToNoMoreThanItsRowsAndCostsNoMoreThanAPage) {
    const std::string roh = bb::GrauZeilen(16, 16);
    auto png16 = [](const std::string& bilddaten, const std::vector<std::string>& beiwerk = {}) {
        return bb::PngGrau(16, 16, beiwerk, &bilddaten);
    };
    // Rows of one filter byte and 258 zero pixels: the fixed codes' copies
    // fill them exactly.
    const std::string zeile259 = bb::Zlib(bb::NullenFest(259), std::string(259, '\0'));
    // The rows stored, then 1000 zeros more: the image data unpacks past its rows and is refused.
    const std::string zeilenUndNullen = bb::Zlib(bb::Gespeichert(roh, false) + bb::NullenFest(1000), roh);
    const std::uint64_t seite4 = std::uint64_t{kBildHoechstBreite} * kBildHoechstHoehe * 4;
    const std::string textBombe = bb::Zlib(bb::NullenFest(seite4 + 1), "");
    const std::string textKlein = bb::Zlib(bb::Gespeichert("Hallo"), "Hallo");
    // 0x07 is 111 in bits: the final-block bit and a block type of 3, which deflate does not
    // define.
    std::string kaputt = bb::Zlib(std::string(1, '\x07'), "");  // block type 3
    // 16 grey pixels and a filter byte make a 17-byte row: a row fewer is taken, as the decoder
    // fills it, but one byte more is not; a 258-pixel row is 259 bytes. An iTXt with its
    // compression flag 0 is counted by its bytes, with flag 1 by what it unpacks to.
    const std::vector<Fall> faelle = {
        {"die Zeilen gespeichert", bb::PngGrau(16, 16), kGueltig, 16, 16},
        {"die Zeilen fest kodiert", bb::PngGrau(258, 1, {}, &zeile259), kGueltig, 258, 1},
        {"die Zeilen und ein Byte", png16(bb::Zlib(bb::Gespeichert(roh + '\0'), roh)), kUnlesbar},
        {"die Zeilen und 1000 Nullen", png16(zeilenUndNullen), kUnlesbar},
        {"im Zeilensprung", bb::PngZeilensprung(), kGueltig, 16, 16},
        {"im Zeilensprung ein Byte mehr", bb::PngZeilensprung(1), kUnlesbar},
        {"eine Zeile weniger", png16(bb::Zlib(bb::Gespeichert(roh.substr(17)), roh)), kGueltig, 16, 16},
        {"ein Block unbekannter Art", png16(kaputt), kUnlesbar},
        {"ein kleiner gepackter Text",
         bb::PngGrau(16, 16, {bb::PngBlock("zTXt", std::string("Comment\0\0", 9) + textKlein)}), kGueltig, 16, 16},
        {"ein gepackter Text größer als eine Seite",
         bb::PngGrau(16, 16, {bb::PngBlock("zTXt", std::string("Comment\0\0", 9) + textBombe)}), kUnlesbar},
        {"ein gepackter internationaler Text größer als eine Seite",
         bb::PngGrau(16, 16, {bb::PngBlock("iTXt", std::string("XML\0\1\0\0\0", 8) + textBombe)}), kUnlesbar},
        {"dieselben Bytes als ungepackter Text",
         bb::PngGrau(16, 16, {bb::PngBlock("iTXt", std::string("XML\0\0\0\0\0", 8) + textBombe)}), kGueltig, 16, 16},
        {"ein Farbprofil größer als eine Seite",
         bb::PngGrau(16, 16, {bb::PngBlock("iCCP", std::string("icc\0\0", 5) + textBombe)}), kUnlesbar},
        {"größer als eine Seite", bb::PngKopf(2481, 3508), kZuGross},
    };
    FaellePruefen(faelle, Bildformat::Png);
}

TEST(Bildrahmen, PngBlocksWithCodesOfTheirOwnCountAsTheTimeTheyTake) {
    // zlib sets up such a block, a dozen bytes, in the time it unpacks two
    // thousand; 70,000 of them (840 KB) cost more than unpacking the
    // largest page-sized PNG twice, under a header that states a page.
    const std::string wenige = bb::Zlib(bb::LeereCodebloecke(1000), "");
    const std::string viele = bb::Zlib(bb::LeereCodebloecke(70000), "");
    // The count of blocks with codes of their own is bounded in image data and in compressed text
    // alike.
    const std::vector<Fall> faelle = {
        {"1000 leere Blöcke", bb::PngGrau(2480, 3508, {}, &wenige), kGueltig, 2480, 3508},
        {"70000 leere Blöcke", bb::PngGrau(2480, 3508, {}, &viele), kUnlesbar},
        {"70000 leere Blöcke in einem Text",
         bb::PngGrau(16, 16, {bb::PngBlock("zTXt", std::string("Comment\0\0", 9) + viele)}), kUnlesbar},
    };
    FaellePruefen(faelle, Bildformat::Png);
}

TEST(Bildrahmen, JpegScansAndMetadataSegmentsWithinWhatEncodersWrite) {
    const std::string baseline = bb::Jpeg(1);
    // The scan marker and the baseline frame marker; the frame segment is taken as the 13 bytes
    // from its marker.
    const std::size_t scan = baseline.find("\xFF\xDA");
    const std::size_t rahmen = baseline.find("\xFF\xC0");
    ASSERT_NE(scan, std::string::npos);
    // The frame copied in front of the scan gives a second frame; removing it leaves a scan with
    // no frame before it.
    const std::string zweiRahmen = baseline.substr(0, scan) + baseline.substr(rahmen, 13) + baseline.substr(scan);
    const std::string ohneRahmen = baseline.substr(0, rahmen) + baseline.substr(rahmen + 13);
    // Coded data with a coded 0xFF and a restart marker: no marker of its own.
    std::string markenImScan = baseline;
    markenImScan.insert(markenImScan.size() - 3, std::string("\xFF\x00\xFF\xD0\xFF\x00", 6));
    // Scans and comments are bounded by kJpegHoechstScans and kJpegHoechstZusaetze; a file with
    // its two end bytes removed is cut in coded data and taken.
    const std::vector<Fall> faelle = {
        {"ein Scan", baseline, kGueltig, 8, 8},
        {"progressiv", bb::Jpeg(10), kGueltig, 8, 8},
        {"die meisten Scans", bb::Jpeg(kJpegHoechstScans), kGueltig, 8, 8},
        {"ein Scan mehr", bb::Jpeg(kJpegHoechstScans + 1), kUnlesbar},
        {"10000 Scans", bb::Jpeg(10000), kUnlesbar},
        {"die meisten Kommentare", bb::Jpeg(1, kJpegHoechstZusaetze), kGueltig, 8, 8},
        {"ein Kommentar mehr", bb::Jpeg(1, kJpegHoechstZusaetze + 1), kUnlesbar},
        {"eine Seite quer", bb::Jpeg(1, 0, 3508, 2480), kGueltig, 3508, 2480},
        {"größer als eine Seite", bb::Jpeg(1, 0, 2481, 3508), kZuGross},
        {"Höhe 0", bb::Jpeg(1, 0, 8, 0), kZuGross},
        {"ein zweiter Rahmen", zweiRahmen, kUnlesbar},
        {"ein Scan ohne Rahmen", ohneRahmen, kUnlesbar},
        {"abgeschnitten vor dem Scan", baseline.substr(0, scan), kUnlesbar},
        // the rest decodes grey: no more work than a whole one
        {"abgeschnitten im Scan", baseline.substr(0, baseline.size() - 2), kGueltig, 8, 8},
        {"0xFF in den Scan-Daten", markenImScan, kGueltig, 8, 8},
    };
    FaellePruefen(faelle, Bildformat::Jpeg);
}

TEST(Bildrahmen, AnIconHoldsThePicturesItsDirectoryStates) {
    const std::string png16 = bb::PngGrau(16, 16);
    const std::string nullen = bb::Zlib(bb::NullenFest(1000000), "");
    const std::string bombe = bb::PngGrau(16, 16, {}, &nullen);
    std::string abgeschnitten = bb::Ico({{16, 16, png16}});
    abgeschnitten.pop_back();
    // A directory size of 0 stands for 256 or more, so a 255 x 255 PNG under 0 is refused; a
    // picture one pixel wider than stated is refused, each picture is checked, and the first gives
    // the size.
    const std::vector<Fall> faelle = {
        {"16 x 16 wie angesagt", bb::Ico({{16, 16, png16}}), kGueltig, 16, 16},
        {"eine Bitmap wie angesagt", bb::Ico({{32, 32, bb::IconBitmap(32, 32)}}), kGueltig, 32, 32},
        {"zwei Bilder, das erste zählt", bb::Ico({{32, 32, bb::IconBitmap(32, 32)}, {16, 16, png16}}), kGueltig, 32,
         32},
        {"256 und mehr, angesagt als 0", bb::Ico({{0, 0, bb::PngGrau(300, 256)}}), kGueltig, 300, 256},
        {"angesagt 16 x 16, ein PNG von 20000 x 20000", bb::Ico({{16, 16, bb::PngKopf(20000, 20000)}}), kUnlesbar},
        {"angesagt 16 x 16, ein PNG von 17 x 16", bb::Ico({{16, 16, bb::PngGrau(17, 16)}}), kUnlesbar},
        {"angesagt 16 x 16, ein PNG einer Seite", bb::Ico({{16, 16, bb::PngKopf(2480, 3508)}}), kUnlesbar},
        {"angesagt 0, ein PNG von 255 x 255", bb::Ico({{0, 0, bb::PngGrau(255, 255)}}), kUnlesbar},
        {"angesagt 0, ein PNG größer als eine Seite", bb::Ico({{0, 0, bb::PngKopf(2481, 3508)}}), kUnlesbar},
        {"angesagt 16 x 16, eine Bitmap von 8000 x 8000", bb::Ico({{16, 16, bb::IconBitmap(8000, 8000, false)}}),
         kUnlesbar},
        {"das zweite Bild größer als angesagt", bb::Ico({{16, 16, png16}, {32, 32, bb::PngKopf(20000, 20000)}}),
         kUnlesbar},
        {"ein PNG, dessen Daten mehr entpacken", bb::Ico({{16, 16, bombe}}), kUnlesbar},
        {"abgeschnitten", abgeschnitten, kUnlesbar},
    };
    FaellePruefen(faelle, Bildformat::Ico);
}

TEST(Bildrahmen, OtherFormatsAreUnknownToTheWalk) {
    // XPM, PBM, XBM text, a lone "BM" too short for a header, and an empty file: none is walked,
    // each is Unbekannt rather than Unlesbar.
    for (const std::string& d :
         {std::string("/* XPM */\nstatic char *x[] = {\n\"1 1 1 1\",\n\"a c #ffffff\",\n\"a\"};\n"),
          std::string("P1\n1 1\n0\n"), std::string("#define x_width 1\n"), std::string("BM"), std::string()}) {
        SCOPED_TRACE(d);
        EXPECT_EQ(static_cast<int>(Gehen(d).befund), static_cast<int>(Bildbefund::Unbekannt));
    }
}

}  // namespace
}  // namespace qz::ui
