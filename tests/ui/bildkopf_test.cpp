// The size of a page image from its header: BMP and PNG, top-down BMP rows,
// and headers whose dimensions no real image has.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "core/errors.h"
#include "temp_arbeitsordner.h"
#include "ui/canvas.h"

namespace qz::ui {
namespace {

std::string Le32(std::uint32_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
}
std::string Be32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}
// Header bytes up to the height field (offset 22) and a little beyond.
std::string Bmp(std::uint32_t breite, std::uint32_t hoehe) {
    return "BM" + std::string(16, '\0') + Le32(breite) + Le32(hoehe) + std::string(8, '\0');
}
std::string Png(std::uint32_t breite, std::uint32_t hoehe) {
    return "\x89PNG\r\n\x1a\n" + std::string(8, '\0') + Be32(breite) + Be32(hoehe) + std::string(8, '\0');
}

class Bildkopf : public ::testing::Test {
protected:
    void SetUp() override { ordner_.Betreten("qzbild"); }
    void TearDown() override { ordner_.Verlassen(); }
    testing::TemporaererArbeitsordner ordner_;
};

TEST_F(Bildkopf, SizeFromTheHeaderAndNoPictureForImpossibleDimensions) {
    const struct {
        const char* fall;
        std::string kopf;
        bool gueltig;
        int breite, hoehe;
    } faelle[] = {
        {"BMP", Bmp(2480, 3508), true, 2480, 3508},
        {"BMP von oben nach unten", Bmp(2480, static_cast<std::uint32_t>(-3508)), true, 2480, 3508},
        {"BMP Höhe 0x80000000", Bmp(2480, 0x80000000u), false, 0, 0},
        {"BMP Breite negativ", Bmp(0xFFFFFFF0u, 10), false, 0, 0},
        {"BMP Höhe 0", Bmp(10, 0), false, 0, 0},
        {"BMP riesig", Bmp(2000000, 2000000), false, 0, 0},
        {"PNG", Png(800, 600), true, 800, 600},
        {"PNG Breite 0x80000000", Png(0x80000000u, 600), false, 0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        testing::InhaltSchreiben("seite.bmp", f.kopf);
        int w = 0, h = 0;
        EXPECT_EQ(PictureFileSize("seite.bmp", w, h), f.gueltig);
        Picture bild;
        bild.LoadFromFile("seite.bmp");
        EXPECT_EQ(bild.Width(), f.breite);
        EXPECT_EQ(bild.Height(), f.hoehe);
        EXPECT_EQ(bild.Empty(), !f.gueltig);
    }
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

}  // namespace
}  // namespace qz::ui
