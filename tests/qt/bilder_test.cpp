// Pictures of the data folder on the Qt front end ("LOGO.bmp", the L16 page
// images): shown and printed from the bytes that the checked open read, so a
// pipe put in the picture's place after it was loaded makes nothing wait;
// a header announcing more than a printed page is never decoded, and a
// container that announces less than it holds gives no picture either.
// What reaches beyond its stated size (a GIF frame beyond its picture, data
// that unpacks to more, countless JPEG scans, a chunk or segment stating
// more than the file holds, more metadata than allowed) is not decoded,
// though Qt's readers alone would take it, and neither is a format the
// structure walk does not know. A file that is there but does not decode within a page is
// refused when it is loaded, so the L16 page and the printed report say so
// and name it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QColor>
#include <QColorSpace>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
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

#include "bildbau.h"
#include "core/errors.h"
#include "qt/ablauf.h"
#include "qt/dienste.h"
#include "reports/berichte_umgebung.h"
#include "reports/l16.h"
#include "reportui/berichtanzeigen.h"
#include "reportui/druckansicht_l16.h"
#include "reportui/druckshowform.h"
#include "temp_arbeitsordner.h"
#include "ui/bildrahmen.h"
#include "ui/testing/recording_canvas.h"
#include "ui/ui.h"

namespace qz {
namespace {

namespace fs = std::filesystem;
namespace bb = testing::bildbau;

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

    // A page-sized header with nothing behind it does not decode: refused
    // when loaded, and nothing of its size is made for it.
    std::string seite = kopf;
    for (int i = 0; i < 4; ++i) {
        seite[18 + i] = static_cast<char>(2480u >> (8 * i));
        seite[22 + i] = static_cast<char>(3508u >> (8 * i));
    }
    EXPECT_TRUE(qt::BildDekodieren(Bytes(seite.begin(), seite.end())).isNull());
    testing::InhaltSchreiben("LOGO.bmp", seite);
    ui::Picture logo;
    EXPECT_THROW(logo.LoadFromFile("LOGO.bmp"), EInOutError);
    EXPECT_TRUE(logo.Empty());
    EXPECT_TRUE(qt::BildRendern(logo).isNull());
    // A blank page drawn on (the L16 page without its form) is what was
    // drawn, on white.
    logo.SetSize(2480, 3508);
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

using bb::Le16;
using bb::Le32;

// An icon file of one entry whose directory announces `angesagt` x
// `angesagt` pixels (0: 256 or more) and whose data is the PNG `png`, of
// whatever size.
std::string IconMitPng(const std::string& png, std::uint8_t angesagt = 16) {
    return bb::Ico({{angesagt, angesagt, png}});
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
        std::uint8_t angesagt;  // 0: 256 or more
        int breite, hoehe;
        bool bild;
    } faelle[] = {
        {"16 x 16, wie angesagt", 16, 16, 16, true},
        {"angesagt 256 und mehr, eine Seite hoch", 0, 2480, 3508, true},
        {"angesagt 256 und mehr, eine Seite quer", 0, 3508, 2480, true},
        {"angesagt 256 und mehr, ein Bildpunkt breiter als die Seite", 0, 2481, 3508, false},
        // The directory's size is the one stated: a larger picture behind it
        // is not decoded at all.
        {"angesagt 16 x 16, eine Seite hoch", 16, 2480, 3508, false},
        {"angesagt 16 x 16, 4000 x 6000", 16, 4000, 6000, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const std::string png = Kodiert(Einfarbig(f.breite, f.hoehe, QImage::Format_RGB32), "PNG");
        ASSERT_FALSE(png.empty());
        // A few kilobytes under the logo's name, as a clerk's co-worker can
        // put it into the data folder.
        const std::string ico = IconMitPng(png, f.angesagt);
        EXPECT_LT(ico.size(), 200000u);
        testing::InhaltSchreiben("LOGO.bmp", ico);
        ui::Picture logo;
        if (f.bild) {
            // Its size is the decoded one.
            logo.LoadFromFile("LOGO.bmp");
            EXPECT_EQ(logo.Width(), f.breite);
            EXPECT_EQ(logo.Height(), f.hoehe);
            EXPECT_EQ(qt::BildRendern(logo).size(), QSize(f.breite, f.hoehe));
        } else {
            // Refused when loaded, naming the file: no picture.
            try {
                logo.LoadFromFile("LOGO.bmp");
                ADD_FAILURE() << "angenommen: " << logo.Width() << " x " << logo.Height();
            } catch (const EInOutError& e) {
                EXPECT_NE(std::string(e.what()).find("\"LOGO.bmp\""), std::string::npos) << e.what();
            }
            EXPECT_TRUE(logo.Empty());
            const QImage bild = qt::BildRendern(logo);
            EXPECT_TRUE(bild.isNull()) << bild.width() << " x " << bild.height();
        }
        EXPECT_EQ(qt::BildDekodieren(Bytes(ico.begin(), ico.end())).isNull(), !f.bild);
    }
}

// Qt's readers alone, choosing the reader by the bytes: what the program's
// decoding did before it walked the structure first.
QImage NurQt(const std::string& inhalt) {
    QByteArray bytes = QByteArray::fromStdString(inhalt);
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer);
    QImage bild;
    leser.read(&bild);
    return bild;
}

std::string NichtLesbar(const std::string& datei) {
    return "Die Datei \"" + datei +
           "\" ist kein verwendbares Bild: Sie lässt sich nicht als Bild von höchstens einer gedruckten Seite "
           "(2480 x 3508 Bildpunkte) lesen.";
}

TEST_F(QtBilder, APictureReachingBeyondItsStatedSizeIsNotDecodedThoughQtAloneWouldTakeIt) {
    const std::string nullen = bb::Zlib(bb::Gespeichert(bb::GrauZeilen(16, 16), false) + bb::NullenFest(1000000),
                                        bb::GrauZeilen(16, 16));
    const std::uint64_t seite = std::uint64_t{ui::kBildHoechstBreite} * ui::kBildHoechstHoehe;
    const std::string text = bb::Zlib(bb::NullenFest(seite * 4 + 1), "");
    const std::string png = Kodiert(Einfarbig(16, 16, QImage::Format_RGB32), "PNG");
    const std::string progressiv = bb::Jpeg(3);
    const struct {
        const char* fall;
        std::string inhalt;
    } faelle[] = {
        // a frame of 20000 x 20000 costs seconds when its data covers it;
        // here one pixel of data, to show that Qt takes it
        {"ein GIF von 16 x 16 mit einem Rahmen von 20000 x 20000",
         bb::Gif(16, 16, {{0, 0, 20000, 20000, bb::LzwKodiert({1}, 2)}})},
        {"ein GIF mit einem Rahmen einen Bildpunkt zu breit", bb::Gif(16, 16, {bb::MusterRahmen(1, 0, 16, 16)})},
        {"ein GIF mit Daten für mehr als seinen Rahmen", bb::Gif(16, 16, {{0, 0, 16, 16, bb::LzwLangeKetten(100000)}})},
        {"ein GIF ohne Schluss", bb::Gif(16, 16, {bb::MusterRahmen(0, 0, 16, 16)}, false)},
        {"ein PNG, dessen Bilddaten mehr entpacken als seine Zeilen", bb::PngGrau(16, 16, {}, &nullen)},
        {"ein PNG mit einem Text, der mehr entpackt als eine Seite",
         bb::PngGrau(16, 16, {bb::PngBlock("zTXt", std::string("Comment\0\0", 9) + text)})},
        {"ein JPEG mit einem Scan mehr als ein Kodierer schreibt", bb::Jpeg(ui::kJpegHoechstScans + 1)},
        {"ein JPEG mit einem Kommentar mehr", bb::Jpeg(1, ui::kJpegHoechstZusaetze + 1)},
        {"ein Symbol, das 16 x 16 ansagt, mit einer Bitmap von 32 x 32", bb::Ico({{16, 16, bb::IconBitmap(32, 32)}})},
        // cut: what is there decodes, but a length stated runs past the end
        {"ein PNG, abgeschnitten in seinen Bilddaten", png.substr(0, png.size() - 20)},
        {"ein PNG, dessen Schluss mehr ansagt, als da ist",
         png.substr(0, png.size() - 12) + bb::PngBlockAbgeschnitten("IEND", 100, "")},
        {"ein progressives JPEG, abgeschnitten im Kopf eines Scans",
         progressiv.substr(0, progressiv.rfind("\xFF\xDA") + 5)},
        {"ein GIF ohne Schluss, dessen Kommentar über das Dateiende reicht",
         bb::Gif(16, 16, {bb::MusterRahmen(0, 0, 16, 16)}, false) + std::string("\x21\xFE\xFF", 3) + "abc"},
        // more metadata than allowed
        {"ein PNG mit einem Text ein Byte über der Grenze",
         bb::PngGrau(16, 16, {bb::PngBlock("tEXt", "Comment" + std::string(1, '\0') +
                                                         std::string(ui::kBildBeiwerkGrenze - 12 - 7, 't'))})},
        {"ein PNG mit einem gepackten Text, der mehr entpackt als erlaubt",
         bb::PngGrau(16, 16, {bb::PngBlock("zTXt", std::string("Comment\0\0", 9) +
                                                         bb::Zlib(bb::NullenFest(ui::kBildBeiwerkGrenze + 1), ""))})},
        {"ein JPEG mit 17 Kommentaren von 64 KB", bb::JpegMit(bb::JpegSegmente(0xFE, 17 * (2 + 65535)))},
        {"ein GIF mit Kommentaren über der Grenze",
         bb::GifMit(bb::GifErweiterung(0xFE, std::string(ui::kBildBeiwerkGrenze, 'c')))},
        // formats the walk does not know
        {"XPM", "/* XPM */\nstatic char *x[] = {\n\"2 1 1 1\",\"a c #ff0000\",\n\"aa\"};\n"},
        {"PBM", "P1\n2 2\n0 1\n1 0\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        EXPECT_FALSE(NurQt(f.inhalt).isNull()) << "Qt allein nimmt es nicht";
        EXPECT_TRUE(qt::BildDekodieren(Bytes(f.inhalt.begin(), f.inhalt.end())).isNull());
        testing::InhaltSchreiben("LOGO.bmp", f.inhalt);
        ui::Picture logo;
        try {
            logo.LoadFromFile("LOGO.bmp");
            ADD_FAILURE() << "angenommen: " << logo.Width() << " x " << logo.Height();
        } catch (const EInOutError& e) {
            EXPECT_EQ(std::string(e.what()), NichtLesbar("LOGO.bmp"));
        }
        EXPECT_TRUE(logo.Empty());
    }
}

TEST_F(QtBilder, AFileWhoseChunkStatesMoreThanItHoldsIsRefusedBeforeAReaderAllocatesIt) {
    // 46 bytes: an 8 x 8 PNG whose text chunk states 2^31 - 1 bytes, of
    // which 5 are there. Qt's reader alone allocates and fills 2 GB and
    // takes seconds, at every load and every draw.
    for (const char* art : {"tEXt", "iTXt", "zTXt"}) {
        SCOPED_TRACE(art);
        const std::string png = bb::PngKopf(8, 8) + bb::PngBlockAbgeschnitten(art, 0x7FFFFFFF, std::string("Titel", 5));
        ASSERT_EQ(png.size(), 46u);
        for (const std::string& inhalt : {png, IconMitPng(png, 8)}) {
            EXPECT_EQ(static_cast<int>(ui::BildaufbauLesen(Bytes(inhalt.begin(), inhalt.end())).befund),
                      static_cast<int>(ui::Bildbefund::Unlesbar));
            EXPECT_TRUE(qt::BildDekodieren(Bytes(inhalt.begin(), inhalt.end())).isNull());
            testing::InhaltSchreiben("LOGO.bmp", inhalt);
            ui::Picture logo;
            try {
                logo.LoadFromFile("LOGO.bmp");
                ADD_FAILURE() << "angenommen: " << logo.Width() << " x " << logo.Height();
            } catch (const EInOutError& e) {
                EXPECT_EQ(std::string(e.what()), NichtLesbar("LOGO.bmp"));
            }
            EXPECT_TRUE(qt::BildRendern(logo).isNull());
        }
    }
}

TEST_F(QtBilder, APlantedGifOfAHugeFrameIsRefusedByItsStructureAlone) {
    // 147 KB whose frame's data covers 20000 x 20000 pixels: seconds in Qt's
    // reader at every load and every draw; the walk refuses its frame.
    const std::string gif = bb::Gif(16, 16, {{0, 0, 20000, 20000, bb::LzwLangeKetten(std::uint64_t{20000} * 20000)}});
    EXPECT_LT(gif.size(), 200000u);
    const Bytes bytes(gif.begin(), gif.end());
    EXPECT_EQ(static_cast<int>(ui::BildaufbauLesen(bytes).befund), static_cast<int>(ui::Bildbefund::Unlesbar));
    EXPECT_TRUE(qt::BildDekodieren(bytes).isNull());
    testing::InhaltSchreiben("LOGO.bmp", gif);
    ui::Picture logo;
    EXPECT_THROW(logo.LoadFromFile("LOGO.bmp"), EInOutError);
    EXPECT_TRUE(qt::BildRendern(logo).isNull());
}

TEST_F(QtBilder, PicturesAsAClerkHasThemStillDecode) {
    const QImage seite = Einfarbig(2480, 3508, QImage::Format_RGB32);
    const std::string hallo = bb::Zlib(bb::Gespeichert("Hallo"), "Hallo");
    // with a colour profile, as Qt's writers embed it
    QImage mitProfil = Einfarbig(300, 200, QImage::Format_RGB32);
    mitProfil.setColorSpace(QColorSpace(QColorSpace::AdobeRgb));
    const std::string pngMitProfil = Kodiert(mitProfil, "PNG");
    const std::string jpegMitProfil = Kodiert(mitProfil, "JPEG");
    ASSERT_NE(pngMitProfil.find("iCCP"), std::string::npos);
    ASSERT_NE(jpegMitProfil.find("ICC_PROFILE"), std::string::npos);
    // and the size of a printer's profile
    const std::string druckprofil(600 * 1024, 'p');
    const std::string pngMitDruckprofil =
        bb::PngGrau(16, 16,
                    {bb::PngBlock("iCCP", std::string("Druck\0\0", 7) +
                                              bb::Zlib(bb::Gespeichert(druckprofil), druckprofil))});
    QByteArray progressiv;
    {
        QBuffer puffer(&progressiv);
        puffer.open(QIODevice::WriteOnly);
        QImageWriter schreiber(&puffer, "jpeg");
        schreiber.setProgressiveScanWrite(true);
        ASSERT_TRUE(schreiber.write(seite));
    }
    const struct {
        const char* fall;
        std::string inhalt;
        int breite, hoehe;
    } faelle[] = {
        {"ein GIF mit zwei Rahmen", bb::Gif(16, 16, {bb::MusterRahmen(0, 0, 16, 16), bb::MusterRahmen(4, 4, 8, 8)}), 16,
         16},
        {"ein GIF einer Seite", bb::Gif(2480, 3508, {bb::MusterRahmen(0, 0, 2480, 3508)}), 2480, 3508},
        {"ein JPEG einer Seite", Kodiert(seite, "JPEG"), 2480, 3508},
        {"ein progressives JPEG einer Seite", progressiv.toStdString(), 2480, 3508},
        {"ein JPEG mit den meisten Scans", bb::Jpeg(ui::kJpegHoechstScans), 8, 8},
        {"ein PNG einer Seite", Kodiert(seite, "PNG"), 2480, 3508},
        {"ein PNG mit gespeicherten Zeilen und einem Text",
         bb::PngGrau(16, 16, {bb::PngBlock("zTXt", std::string("Comment\0\0", 9) + hallo)}), 16, 16},
        {"ein PNG im Zeilensprung", bb::PngZeilensprung(), 16, 16},
        {"ein PNG mit einem Farbprofil", pngMitProfil, 300, 200},
        {"ein JPEG mit einem Farbprofil", jpegMitProfil, 300, 200},
        {"ein PNG mit einem Farbprofil von 600 KB", pngMitDruckprofil, 16, 16},
        {"ein JPEG mit Anwendungsdaten von 600 KB", bb::JpegMit(bb::JpegSegmente(0xE2, druckprofil.size())), 8, 8},
        {"ein Symbol mit einer Bitmap", bb::Ico({{32, 32, bb::IconBitmap(32, 32)}}), 32, 32},
        {"eine Bitmap einer Seite", Kodiert(seite, "BMP"), 2480, 3508},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        testing::InhaltSchreiben("LOGO.bmp", f.inhalt);
        ui::Picture logo;
        logo.LoadFromFile("LOGO.bmp");
        EXPECT_EQ(logo.Width(), f.breite);
        EXPECT_EQ(logo.Height(), f.hoehe);
        EXPECT_EQ(qt::BildRendern(logo).size(), QSize(f.breite, f.hoehe));
    }

    // The GIF's first frame as it was coded: black, red, green, blue.
    const std::string gif = bb::Gif(16, 16, {bb::MusterRahmen(0, 0, 16, 16), bb::MusterRahmen(4, 4, 8, 8)});
    const QImage bild = qt::BildDekodieren(Bytes(gif.begin(), gif.end()));
    ASSERT_EQ(bild.size(), QSize(16, 16));
    const QColor farben[4] = {Qt::black, Qt::red, Qt::green, Qt::blue};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(QColor(bild.pixel(x, y)), farben[bb::Muster(x, y)]) << x << ", " << y;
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

// What is at the name of a page image or of the logo, and whether it is a
// picture, of what size.
struct Bilddatei {
    const char* fall;
    std::string inhalt;
    bool bild;
    int breite = 0, hoehe = 0;
};

const std::vector<Bilddatei>& Bilddateien() {
    static const std::vector<Bilddatei> faelle = [] {
        std::string seitenkopf = "BM" + std::string(16, '\0') + Le32(2480) + Le32(3508);
        seitenkopf.resize(70, '\0');
        std::string zufall(4096, '\0');
        std::uint32_t x = 12345;
        for (char& c : zufall) {
            x = x * 1103515245u + 12345u;
            c = static_cast<char>(x >> 24);
        }
        zufall[0] = 'Z';  // no format's mark
        return std::vector<Bilddatei>{
            {"eine Bitmap", Kodiert(Einfarbig(101, 145, QImage::Format_RGB32), "BMP"), true, 101, 145},
            {"ein Symbol mit einem kleinen PNG", IconMitPng(Kodiert(Einfarbig(16, 16, QImage::Format_RGB32), "PNG")),
             true, 16, 16},
            {"ein Symbol mit einem PNG größer als eine Seite",
             IconMitPng(Kodiert(Einfarbig(4000, 6000, QImage::Format_RGB32), "PNG")), false},
            {"Bytes, die kein Bild sind", zufall, false},
            {"der Kopf einer Bitmap von Seitengröße ohne ihre Bildpunkte", seitenkopf, false},
        };
    }();
    return faelle;
}


// The L16 form and the printed report with the Qt decoders behind the
// pictures (the report surroundings: scripted dialogs, the test event loop).
class QtBilderInBerichten : public testing::BerichtTest {};

TEST_F(QtBilderInBerichten, AnL16PageThatIsThereButDoesNotDecodeIsNamedAndThePageDrawnBlank) {
    std::vector<std::pair<int, int>> seiten;
    ablauf.ImmerBeiModal("TDruckansichtL16_2007Form", [&](ui::Form& f) {
        const ui::Picture& seite1 = static_cast<TDruckansichtL16_2007Form&>(f).Image1.GetPicture();
        seiten.emplace_back(seite1.Width(), seite1.Height());
        f.SetModalResult(ui::mrOk);
    });
    Personal({testing::Dn(1, "A")});
    Abrechnungen({testing::Abr(1, 3, 2018)});
    Schreiben(kL16Seite2Datei, Kodiert(Einfarbig(101, 145, QImage::Format_RGB32), "BMP"));
    for (const Bilddatei& f : Bilddateien()) {
        SCOPED_TRACE(f.fall);
        Schreiben(kL16Seite1Datei, f.inhalt);
        seiten.clear();
        dialoge.log.clear();
        L16Formular("FIRMA", "ABR", 1, 12, 2018, true, 1, 1, 31, false);
        ASSERT_EQ(seiten.size(), 1u);
        if (f.bild) {
            EXPECT_TRUE(dialoge.Texte().empty()) << dialoge.Texte().front();
            EXPECT_EQ(seiten[0], std::make_pair(f.breite, f.hoehe));
        } else {
            const std::vector<std::string> erwartet{"HINWEIS: " + NichtLesbar(kL16Seite1Datei) +
                                                    " Die Seite wird daher ohne Formular angezeigt."};
            EXPECT_EQ(dialoge.Texte(), erwartet);
            EXPECT_EQ(seiten[0], std::make_pair(kL16SeiteBreite, kL16SeiteHoehe));
        }
    }
}

TEST_F(QtBilderInBerichten, ALogoThatIsThereButDoesNotDecodeIsNamedAndLeftOutOfThePrint) {
    RecordingCanvas drucker;
    LogoDrucken = true;
    Schreiben(kBenutzerNameDatei, "Maria Muster");
    Schreiben("vamo.doc", "Zeile 1\r\nZeile 2\r\n");
    TDruckShowForm* betrachter = BerichtAnzeigen();
    ASSERT_NE(betrachter, nullptr);
    for (const Bilddatei& f : Bilddateien()) {
        SCOPED_TRACE(f.fall);
        Schreiben(kLogoDatei, f.inhalt);
        dialoge.log.clear();
        drucker.Leeren();
        betrachter->SpeedButton13.UserClick();
        const auto logos = drucker.Calls(ui::CanvasCall::Kind::Draw);
        // First the print dialog (no text), then any message.
        if (f.bild) {
            EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{""});
            EXPECT_EQ(logos.size(), 1u);
            if (!logos.empty()) EXPECT_EQ(logos[0].picture->Width(), f.breite);
        } else {
            const std::vector<std::string> erwartet{
                "", "HINWEIS: " + NichtLesbar(kLogoDatei) + " Bericht wird daher ohne Logo gedruckt."};
            EXPECT_EQ(dialoge.Texte(), erwartet);
            EXPECT_TRUE(logos.empty());
        }
        ASSERT_FALSE(drucker.Calls().empty());
        EXPECT_EQ(drucker.Calls().back().kind, ui::CanvasCall::Kind::EndDoc);
    }
}

}  // namespace
}  // namespace qz
