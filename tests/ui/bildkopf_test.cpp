// The size of a page image from its header: BMP (also with the oldest,
// 12-byte header) and PNG, top-down BMP rows, headers whose dimensions no
// real image has or that are larger than a printed page, the bytes read
// once as the picture, and the front end's decode check: with it installed,
// the picture is what the bytes decode to, or a refusal naming the file.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>
#include <sys/stat.h>

#include "bildbau.h"
#include "core/errors.h"
#include "temp_arbeitsordner.h"
#include "ui/bildrahmen.h"
#include "ui/canvas.h"

namespace qz::ui {
namespace {

std::string Le32(std::uint32_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
}
// Header bytes up to the height field (offset 22) and a little beyond.
std::string Bmp(std::uint32_t breite, std::uint32_t hoehe) {
    return "BM" + std::string(16, '\0') + Le32(breite) + Le32(hoehe) + std::string(8, '\0');
}
// The oldest BMP header: 12 bytes, width and height of 16 bits.
std::string BmpAlt(std::uint16_t breite, std::uint16_t hoehe) {
    return "BM" + std::string(12, '\0') + Le32(12) + Le32(breite | (std::uint32_t{hoehe} << 16)) +
           std::string{1, 0, 24, 0};
}
// The signature, the header chunk and the end chunk: each chunk whole, as
// the walk of the whole file takes it.
std::string Png(std::uint32_t breite, std::uint32_t hoehe) {
    return testing::bildbau::PngKopf(breite, hoehe) + testing::bildbau::PngBlock("IEND", "");
}

class Bildkopf : public ::testing::Test {
protected:
    void SetUp() override { ordner_.Betreten("qzbild"); }
    void TearDown() override { ordner_.Verlassen(); }
    testing::TemporaererArbeitsordner ordner_;
};

TEST_F(Bildkopf, SizeFromTheHeaderAndNoPictureForImpossibleDimensionsOrMoreThanAPage) {
    const struct {
        const char* fall;
        std::string kopf;
        bool gueltig;
        int breite, hoehe;
    } faelle[] = {
        {"BMP", Bmp(2480, 3508), true, 2480, 3508},
        {"BMP quer", Bmp(3508, 2480), true, 3508, 2480},
        {"BMP von oben nach unten", Bmp(2480, static_cast<std::uint32_t>(-3508)), true, 2480, 3508},
        {"BMP Höhe 0x80000000", Bmp(2480, 0x80000000u), false, 0, 0},
        {"BMP Breite negativ", Bmp(0xFFFFFFF0u, 10), false, 0, 0},
        {"BMP Höhe 0", Bmp(10, 0), false, 0, 0},
        {"BMP breiter als die Seite", Bmp(2481, 3508), false, 0, 0},
        {"BMP höher als die Seite", Bmp(2480, 3509), false, 0, 0},
        {"BMP quer zu breit", Bmp(3509, 2480), false, 0, 0},
        {"BMP 20000 x 20000", Bmp(20000, 20000), false, 0, 0},
        {"BMP riesig", Bmp(2000000, 2000000), false, 0, 0},
        {"BMP alter Kopf", BmpAlt(3, 2), true, 3, 2},
        {"BMP alter Kopf, eine Seite", BmpAlt(2480, 3508), true, 2480, 3508},
        {"BMP alter Kopf, quer", BmpAlt(3508, 2480), true, 3508, 2480},
        {"BMP alter Kopf, breiter als die Seite", BmpAlt(65535, 2), false, 0, 0},
        {"BMP alter Kopf, Höhe 0", BmpAlt(3, 0), false, 0, 0},
        {"PNG", Png(800, 600), true, 800, 600},
        {"PNG 20000 x 20000", Png(20000, 20000), false, 0, 0},
        {"PNG Breite 0x80000000", Png(0x80000000u, 600), false, 0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // 70 bytes: a header and nothing of the pixels it announces.
        testing::InhaltSchreiben("seite.bmp", f.kopf + std::string(70 - f.kopf.size(), '\0'));
        int w = 0, h = 0;
        EXPECT_EQ(PictureFileSize("seite.bmp", w, h), f.gueltig);
        Picture bild;
        bild.SetSize(10, 10);
        if (f.gueltig) {
            bild.LoadFromFile("seite.bmp");
        } else {
            // No picture: refused with a message naming the file, and what
            // the picture held before is gone.
            try {
                bild.LoadFromFile("seite.bmp");
                ADD_FAILURE() << "kein Fehler";
            } catch (const EInOutError& e) {
                EXPECT_NE(std::string(e.what()).find("\"seite.bmp\""), std::string::npos) << e.what();
            }
        }
        EXPECT_EQ(bild.Width(), f.breite);
        EXPECT_EQ(bild.Height(), f.hoehe);
        EXPECT_EQ(bild.Empty(), !f.gueltig);
        EXPECT_EQ(bild.Data() != nullptr, f.gueltig);
    }
}

TEST_F(Bildkopf, ThePictureIsTheBytesReadOnceNotTheFileByName) {
    const std::string kopf = Bmp(2, 2) + std::string(40, 'a');
    testing::InhaltSchreiben("LOGO.bmp", kopf);
    Picture bild;
    bild.LoadFromFile("LOGO.bmp");
    ASSERT_NE(bild.Data(), nullptr);
    EXPECT_EQ(std::string(bild.Data()->begin(), bild.Data()->end()), kopf);
    // The file changed afterwards (or a pipe put in its place) changes
    // nothing: copies share the bytes read.
    std::filesystem::remove("LOGO.bmp");
    ASSERT_EQ(::mkfifo("LOGO.bmp", 0600), 0);
    const Picture kopie = bild;
    EXPECT_EQ(kopie.Data(), bild.Data());
    EXPECT_EQ(kopie.FileName(), "LOGO.bmp");

    // A file larger than any page-sized bitmap is not read at all.
    std::filesystem::remove("LOGO.bmp");
    {
        std::ofstream aus("LOGO.bmp", std::ios::binary);
        aus << kopf;
    }
    std::filesystem::resize_file("LOGO.bmp", kBildDateiGrenze + 1);
    EXPECT_THROW(bild.LoadFromFile("LOGO.bmp"), EInOutError);
    EXPECT_TRUE(bild.Empty());
}

TEST_F(Bildkopf, LinkToADeviceAtTheImageNameIsRefused) {
    std::filesystem::create_symlink("/dev/zero", "seite.bmp");
    int w = 0, h = 0;
    EXPECT_FALSE(PictureFileSize("seite.bmp", w, h));
    Picture bild;
    try {
        bild.LoadFromFile("seite.bmp");
        FAIL();
    } catch (const EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find("seite.bmp"), std::string::npos) << e.what();
    }
}

// A decode check as the front end installs one: answers as told and counts
// its calls; installed for its lifetime.
class PruefDouble : public Bildpruefung {
public:
    PruefDouble() { BildpruefungSetzen(this); }
    ~PruefDouble() override { BildpruefungSetzen(nullptr); }
    bool Pruefen(const Bytes& daten, Bildformat, int& breite, int& hoehe) override {
        ++aufrufe;
        gesehen = daten;
        if (!dekodiert) return false;
        breite = dekodiertBreite;
        hoehe = dekodiertHoehe;
        return true;
    }
    bool dekodiert = true;
    int dekodiertBreite = 0, dekodiertHoehe = 0;
    int aufrufe = 0;
    Bytes gesehen;
};

TEST_F(Bildkopf, WithADecodeCheckThePictureIsWhatTheBytesDecodeToWithinAPage) {
    const std::string unbekannt = "kein Kopf, den das Programm kennt" + std::string(40, 'x');
    const std::string bmp = Bmp(40, 30) + std::string(40, '\0');
    {
        // Without a check: a format it does not know is taken with size 0.
        testing::InhaltSchreiben("LOGO.bmp", unbekannt);
        Picture bild;
        bild.LoadFromFile("LOGO.bmp");
        EXPECT_EQ(bild.Width(), 0);
        EXPECT_NE(bild.Data(), nullptr);
    }
    const struct {
        const char* fall;
        std::string inhalt;
        bool dekodiert;
        int breite, hoehe;
        bool bild;
    } faelle[] = {
        {"unbekanntes Format, dekodiert", unbekannt, true, 16, 16, true},
        {"unbekanntes Format, dekodiert eine Seite quer", unbekannt, true, 3508, 2480, true},
        {"unbekanntes Format, dekodiert nicht", unbekannt, false, 0, 0, false},
        {"BMP, dekodiert nicht", bmp, false, 0, 0, false},
        {"BMP, dekodiert", bmp, true, 40, 30, true},
        {"dekodiert größer als eine Seite", unbekannt, true, 2481, 3508, false},
        {"dekodiert ohne Größe", unbekannt, true, 0, 0, false},
    };
    PruefDouble pruefung;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        testing::InhaltSchreiben("LOGO.bmp", f.inhalt);
        pruefung.dekodiert = f.dekodiert;
        pruefung.dekodiertBreite = f.breite;
        pruefung.dekodiertHoehe = f.hoehe;
        pruefung.aufrufe = 0;
        Picture bild;
        bild.SetSize(10, 10);
        if (f.bild) {
            bild.LoadFromFile("LOGO.bmp");
            EXPECT_EQ(bild.Width(), f.breite);
            EXPECT_EQ(bild.Height(), f.hoehe);
            EXPECT_EQ(bild.FileName(), "LOGO.bmp");
        } else {
            try {
                bild.LoadFromFile("LOGO.bmp");
                ADD_FAILURE() << "kein Fehler";
            } catch (const EInOutError& e) {
                EXPECT_EQ(std::string(e.what()),
                          "Die Datei \"LOGO.bmp\" ist kein verwendbares Bild: Sie lässt sich nicht als Bild von "
                          "höchstens einer gedruckten Seite (2480 x 3508 Bildpunkte) lesen.");
            }
            EXPECT_TRUE(bild.Empty());
            EXPECT_EQ(bild.Data(), nullptr);
        }
        // The check sees the bytes read, the ones that are then the picture.
        EXPECT_EQ(pruefung.aufrufe, 1);
        EXPECT_EQ(std::string(pruefung.gesehen.begin(), pruefung.gesehen.end()), f.inhalt);
    }

    // A header larger than a page is refused before anything is decoded.
    testing::InhaltSchreiben("LOGO.bmp", Bmp(20000, 20000) + std::string(40, '\0'));
    pruefung.aufrufe = 0;
    Picture bild;
    EXPECT_THROW(bild.LoadFromFile("LOGO.bmp"), EInOutError);
    EXPECT_EQ(pruefung.aufrufe, 0);
}

TEST_F(Bildkopf, APictureReachingBeyondItsStatedSizeIsRefusedBeforeTheDecodeCheckSeesIt) {
    namespace bb = testing::bildbau;
    const std::string nullen = bb::Zlib(bb::NullenFest(1000000), "");
    // 46 bytes: an 8 x 8 PNG whose text chunk states 2^31 - 1 bytes
    auto png46 = [](const char* art) {
        return bb::PngKopf(8, 8) + bb::PngBlockAbgeschnitten(art, 0x7FFFFFFF, std::string("Titel", 5));
    };
    const std::string text = "Comment" + std::string(1, '\0') + std::string(kBildBeiwerkGrenze, 't');
    std::vector<std::string> textbomben;  // eight, unpacking to 34 MB together
    for (int i = 0; i < 8; ++i)
        textbomben.push_back(bb::PngBlock(
            "zTXt", std::string("Comment\0\0", 9) +
                        bb::Zlib(bb::NullenFest(std::uint64_t{kBildHoechstBreite} * kBildHoechstHoehe / 2), "")));
    const std::string gif = bb::Gif(16, 16, {bb::MusterRahmen(0, 0, 16, 16)}, false);
    const struct {
        const char* fall;
        std::string inhalt;
    } geplant[] = {
        {"ein PNG von 46 Bytes mit einem Text von 2^31 - 1 Bytes", png46("tEXt")},
        {"dasselbe mit einem internationalen Text", png46("iTXt")},
        {"dasselbe mit einem gepackten Text", png46("zTXt")},
        {"dasselbe in einem Symbol", bb::Ico({{8, 8, png46("zTXt")}})},
        {"ein PNG, abgeschnitten in seinen Bilddaten", bb::PngGrau(16, 16).substr(0, 100)},
        {"ein JPEG, dessen Kommentar über das Dateiende reicht", bb::JpegMit(std::string("\xFF\xFE\xFF\xFF", 4))},
        {"ein GIF, dessen Kommentar über das Dateiende reicht", gif + std::string("\x21\xFE\xFF", 3) + "abc"},
        {"ein PNG von 16 x 16 mit mehr Text als erlaubt", bb::PngGrau(16, 16, {bb::PngBlock("tEXt", text)})},
        {"ein PNG mit gepackten Texten, die 34 MB entpacken", bb::PngGrau(16, 16, textbomben)},
        {"ein JPEG mit 17 Kommentaren von 64 KB", bb::JpegMit(bb::JpegSegmente(0xFE, 17 * (2 + 65535)))},
        {"ein GIF von 16 x 16 mit einem Rahmen von 20000 x 20000",
         bb::Gif(16, 16, {{0, 0, 20000, 20000, bb::LzwLangeKetten(std::uint64_t{20000} * 20000)}})},
        {"ein GIF mit einem Rahmen einen Bildpunkt zu breit", bb::Gif(16, 16, {bb::MusterRahmen(1, 0, 16, 16)})},
        {"ein abgeschnittenes GIF", bb::Gif(16, 16, {bb::MusterRahmen(0, 0, 16, 16)}, false)},
        {"ein PNG, dessen Bilddaten mehr entpacken", bb::PngGrau(16, 16, {}, &nullen)},
        {"ein JPEG mit einem Scan mehr als ein Kodierer schreibt", bb::Jpeg(kJpegHoechstScans + 1)},
        {"ein Symbol, das 16 x 16 ansagt und ein größeres Bild hält", bb::Ico({{16, 16, bb::PngKopf(20000, 20000)}})},
    };
    PruefDouble pruefung;
    for (const auto& f : geplant) {
        SCOPED_TRACE(f.fall);
        testing::InhaltSchreiben("LOGO.bmp", f.inhalt);
        pruefung.aufrufe = 0;
        Picture bild;
        bild.SetSize(10, 10);
        try {
            bild.LoadFromFile("LOGO.bmp");
            ADD_FAILURE() << "angenommen: " << bild.Width() << " x " << bild.Height();
        } catch (const EInOutError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Die Datei \"LOGO.bmp\" ist kein verwendbares Bild: Sie l\xe4sst sich nicht als Bild von "
                      "h\xf6" "chstens einer gedruckten Seite (2480 x 3508 Bildpunkte) lesen.");
        }
        EXPECT_TRUE(bild.Empty());
        // Refused by the walk alone: the decoders never see it.
        EXPECT_EQ(pruefung.aufrufe, 0);
    }
}

TEST_F(Bildkopf, WithoutADecodeCheckAGifJpegOrIconHasItsStatedSize) {
    namespace bb = testing::bildbau;
    const struct {
        const char* fall;
        std::string inhalt;
        int breite, hoehe;
    } faelle[] = {
        {"GIF mit zwei Rahmen", bb::Gif(40, 30, {bb::MusterRahmen(0, 0, 40, 30), bb::MusterRahmen(10, 10, 5, 5)}), 40,
         30},
        {"JPEG", bb::Jpeg(1, 0, 101, 145), 101, 145},
        {"Symbol", bb::Ico({{16, 16, bb::PngGrau(16, 16)}}), 16, 16},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        testing::InhaltSchreiben("LOGO.bmp", f.inhalt);
        Picture bild;
        bild.LoadFromFile("LOGO.bmp");
        EXPECT_EQ(bild.Width(), f.breite);
        EXPECT_EQ(bild.Height(), f.hoehe);
    }
}

}  // namespace
}  // namespace qz::ui
