// Pictures of the data folder on the Qt front end ("LOGO.bmp", the L16 page
// images): shown and printed from the bytes that the checked open read, so a
// pipe put in the picture's place after it was loaded makes nothing wait;
// a header announcing more than a printed page is never decoded, and a
// container that announces less than it holds gives no picture either.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/errors.h"
#include "qt/ablauf.h"
#include "qt/dienste.h"
#include "temp_arbeitsordner.h"
#include "ui/ui.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

qt::QtAblauf& Ablauf() { return dynamic_cast<qt::QtAblauf&>(ui::Anwendung().GetRunner()); }

// Watches a pipe at `name` while the test works: when the work has not ended
// after `sekunden`, a reader that waits on the pipe is let go (the pipe is
// opened for writing and closed again, so the reader meets its end) and the
// time counts as exceeded. The test then fails instead of hanging.
class Zeitgrenze {
public:
    Zeitgrenze(std::string name, int sekunden) : name_(std::move(name)) {
        waechter_ = std::thread([this, sekunden] {
            std::unique_lock<std::mutex> sperre(m_);
            if (cv_.wait_for(sperre, std::chrono::seconds(sekunden), [this] { return fertig_; })) return;
            ueberschritten_ = true;
            while (!fertig_) {
                const int fd = ::open(name_.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) ::close(fd);
                cv_.wait_for(sperre, std::chrono::milliseconds(50), [this] { return fertig_; });
            }
        });
    }
    ~Zeitgrenze() { Ende(); }
    // Ends the watch; true when the work took longer than the limit.
    bool Ende() {
        {
            std::lock_guard<std::mutex> sperre(m_);
            fertig_ = true;
        }
        cv_.notify_all();
        if (waechter_.joinable()) waechter_.join();
        return ueberschritten_;
    }

private:
    std::string name_;
    std::mutex m_;
    std::condition_variable cv_;
    bool fertig_ = false;
    std::atomic<bool> ueberschritten_{false};
    std::thread waechter_;
};

class QtBilder : public ::testing::Test {
protected:
    void SetUp() override { ordner_.Betreten("qzbilder"); }
    void TearDown() override {
        ui::Anwendung().FreeAll();
        ordner_.Verlassen();
    }
    // A real BMP of one colour, written by Qt.
    static void BmpSchreiben(const std::string& name, int breite, int hoehe, QColor farbe) {
        QImage bild(breite, hoehe, QImage::Format_RGB32);
        bild.fill(farbe);
        ASSERT_TRUE(bild.save(QString::fromStdString(name), "BMP"));
    }
    static void DurchPipeErsetzen(const std::string& name) {
        fs::remove(name);
        ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
    }
    testing::TemporaererArbeitsordner ordner_;
};

TEST_F(QtBilder, APictureSwappedForAPipeAfterLoadingIsShownAndPrintedFromTheBytesRead) {
    BmpSchreiben("L16_Seite1.bmp", 40, 30, Qt::red);
    ui::Form f("TDruckansichtL16_2007Form");
    f.SetClientSize(100, 100);
    auto& image = f.Add<ui::Image>("Image1", {0, 0, 40, 30});
    image.GetPicture().LoadFromFile("L16_Seite1.bmp");
    f.Show();
    DurchPipeErsetzen("L16_Seite1.bmp");

    Zeitgrenze grenze("L16_Seite1.bmp", 10);
    // Display: drawing on the page changes the picture, the window draws it
    // again.
    ui::Font schrift;
    schrift.name = "Lucida console";
    schrift.size = 12;
    schrift.color = ui::clBlue;
    image.GetCanvas().SetFont(schrift);
    image.GetCanvas().TextOut(30, 20, "1");
    QTest::qWait(20);
    qt::FormFenster* fenster = Ablauf().Fenster(f);
    ASSERT_NE(fenster, nullptr);
    auto* flaeche = fenster->findChild<QWidget*>(QStringLiteral("Image1"));
    ASSERT_NE(flaeche, nullptr);
    const QImage gezeigt = flaeche->grab().toImage();
    // Printing: the page stretched over a PDF page.
    const fs::path pdf = fs::current_path() / "seite.pdf";
    auto& drucker = dynamic_cast<qt::QtDrucker&>(Drucker());
    drucker.PdfDatei(QString::fromStdString(pdf.string()));
    Drucker().BeginDoc("brelixon QZ S1");
    Drucker().StretchDraw(ui::Rect{0, 0, 2000, 2870}, image.GetPicture());
    Drucker().EndDoc();
    EXPECT_FALSE(grenze.Ende()) << "das Bild wurde über seinen Namen noch einmal geöffnet";

    // The picture shown is the one read before the swap.
    ASSERT_FALSE(gezeigt.isNull());
    EXPECT_EQ(QColor(gezeigt.pixel(2, 2)), QColor(Qt::red));
    EXPECT_GT(fs::file_size(pdf), 0u);
    EXPECT_TRUE(fs::is_fifo("L16_Seite1.bmp"));
}

TEST_F(QtBilder, AHeaderLargerThanAPageOrBytesThatDoNotDecodeGiveNoPicture) {
    // 70 bytes whose header claims 20000 x 20000 pixels: never decoded.
    std::string kopf = "BM" + std::string(16, '\0');
    for (const std::uint32_t v : {20000u, 20000u})
        for (int i = 0; i < 4; ++i) kopf += static_cast<char>(v >> (8 * i));
    kopf.resize(70, '\0');
    const Bytes riesig(kopf.begin(), kopf.end());
    EXPECT_TRUE(qt::BildDekodieren(riesig).isNull());

    // A page-sized header with nothing behind it does not decode: no
    // picture, and nothing of its size is made for it.
    std::string seite = kopf;
    for (int i = 0; i < 4; ++i) {
        seite[18 + i] = static_cast<char>(2480u >> (8 * i));
        seite[22 + i] = static_cast<char>(3508u >> (8 * i));
    }
    testing::InhaltSchreiben("LOGO.bmp", seite);
    ui::Picture logo;
    logo.LoadFromFile("LOGO.bmp");
    EXPECT_TRUE(qt::BildRendern(logo).isNull());
    // Drawn on, it is what was drawn, on white.
    logo.TextOut(0, 0, "x");
    const QImage beschrieben = qt::BildRendern(logo);
    EXPECT_EQ(beschrieben.size(), QSize(2480, 3508));

    // The same header on disk is refused when loaded.
    testing::InhaltSchreiben("LOGO.bmp", kopf);
    EXPECT_THROW(logo.LoadFromFile("LOGO.bmp"), EInOutError);
    EXPECT_TRUE(qt::BildRendern(logo).isNull());

    // A real picture decodes.
    BmpSchreiben("LOGO.bmp", 3, 2, Qt::green);
    logo.LoadFromFile("LOGO.bmp");
    const QImage bild = qt::BildRendern(logo);
    ASSERT_EQ(bild.size(), QSize(3, 2));
    EXPECT_EQ(QColor(bild.pixel(0, 0)), QColor(Qt::green));
}

// Bytes of a picture as Qt writes it in a format.
std::string Kodiert(const QImage& bild, const char* format) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    if (!bild.save(&puffer, format)) return {};
    return bytes.toStdString();
}

std::string Le16(std::uint32_t v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }
std::string Le32(std::uint32_t v) { return Le16(v) + Le16(v >> 16); }

// An icon file of one entry whose directory announces 16 x 16 pixels and
// whose data is the PNG `png`, of whatever size.
std::string IconMitPng(const std::string& png) {
    std::string ico = Le16(0) + Le16(1) + Le16(1);  // reserved, type icon, one entry
    ico += std::string{16, 16, 0, 0};                // width, height, colours, reserved
    ico += Le16(1) + Le16(32) + Le32(static_cast<std::uint32_t>(png.size())) + Le32(6 + 16);
    return ico + png;
}

// A picture of one colour with a mark in a corner: compresses to little.
QImage Einfarbig(int breite, int hoehe, QImage::Format format) {
    QImage bild(breite, hoehe, format);
    bild.fill(Qt::white);
    bild.setPixelColor(0, 0, Qt::black);
    return bild;
}

TEST_F(QtBilder, AnIconThatHidesAPictureLargerThanAPageGivesNoPicture) {
    const struct {
        const char* fall;
        int breite, hoehe;
        bool bild;
    } faelle[] = {
        {"16 x 16, wie angesagt", 16, 16, true},
        {"eine Seite hoch", 2480, 3508, true},
        {"eine Seite quer", 3508, 2480, true},
        {"ein Bildpunkt breiter als die Seite", 2481, 3508, false},
        {"4000 x 6000", 4000, 6000, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const std::string png = Kodiert(Einfarbig(f.breite, f.hoehe, QImage::Format_RGB32), "PNG");
        ASSERT_FALSE(png.empty());
        // A few kilobytes under the logo's name, as a clerk's co-worker can
        // put it into the data folder.
        const std::string ico = IconMitPng(png);
        EXPECT_LT(ico.size(), 200000u);
        testing::InhaltSchreiben("LOGO.bmp", ico);
        ui::Picture logo;
        logo.LoadFromFile("LOGO.bmp");
        const QImage bild = qt::BildRendern(logo);
        if (f.bild) {
            EXPECT_EQ(bild.size(), QSize(f.breite, f.hoehe));
        } else {
            EXPECT_TRUE(bild.isNull()) << bild.width() << " x " << bild.height();
        }
        EXPECT_EQ(qt::BildDekodieren(Bytes(ico.begin(), ico.end())).isNull(), !f.bild);
    }
}

TEST_F(QtBilder, APageSizedPictureOfSixteenBitChannelsStillDecodes) {
    // The widest pixels a reader gives: the memory allowed is a page of them.
    const std::string png = Kodiert(Einfarbig(2480, 3508, QImage::Format_RGBA64), "PNG");
    ASSERT_FALSE(png.empty());
    const QImage bild = qt::BildDekodieren(Bytes(png.begin(), png.end()));
    EXPECT_EQ(bild.size(), QSize(2480, 3508));
    EXPECT_EQ(bild.depth(), 64);
}

TEST_F(QtBilder, ABitmapWithTheOldTwelveByteHeaderDecodes) {
    // 3 x 2 pixels, 24 bits: file header (14 bytes), the 12-byte header with
    // 16-bit width and height, then the rows from the bottom up, each padded
    // to four bytes; blue, green, red per pixel.
    std::string bmp = "BM" + Le32(14 + 12 + 2 * 12) + Le32(0) + Le32(14 + 12);
    bmp += Le32(12) + Le16(3) + Le16(2) + Le16(1) + Le16(24);
    const std::string gruen("\x00\xFF\x00", 3), rot("\x00\x00\xFF", 3), fuell(3, '\0');
    bmp += gruen + gruen + gruen + fuell;  // the bottom row
    bmp += rot + rot + rot + fuell;        // the top row
    ASSERT_EQ(bmp.size(), 50u);
    testing::InhaltSchreiben("L16_Seite1.bmp", bmp);
    ui::Picture seite;
    seite.LoadFromFile("L16_Seite1.bmp");
    EXPECT_EQ(seite.Width(), 3);
    EXPECT_EQ(seite.Height(), 2);
    const QImage bild = qt::BildRendern(seite);
    ASSERT_EQ(bild.size(), QSize(3, 2));
    EXPECT_EQ(QColor(bild.pixel(0, 0)), QColor(Qt::red));
    EXPECT_EQ(QColor(bild.pixel(2, 1)), QColor(Qt::green));
}

}  // namespace
}  // namespace qz
