// The report viewer on the Qt front end: the window with a real report, and
// printing through the Qt printer into a PDF file whose text pdftotext reads
// back (skipped where pdftotext is not installed).
#include <gtest/gtest.h>

#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "core/cp1252.h"
#include "qt/umgebung.h"
#include "reportui/berichtanzeigen.h"
#include "reportui/berichtdruck.h"
#include "reportui/druckshowform.h"
#include "ui/testing/scripted_dialogs.h"

namespace qz {
namespace {

void Schreiben(const std::filesystem::path& name, const std::string& inhalt) {
    std::ofstream f(name, std::ios::binary | std::ios::trunc);
    f << inhalt;
}

std::string Lesen(const std::filesystem::path& name) {
    std::ifstream f(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

bool PdftotextVorhanden() { return std::system("command -v pdftotext >/dev/null 2>&1") == 0; }

class DruckShowQt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "test_reportui_qt";
        static char* argv[] = {name, nullptr};
        umgebung = new qt::QtUmgebung(argc, argv);
    }
    static void TearDownTestSuite() {
        delete umgebung;
        umgebung = nullptr;
    }
    void SetUp() override {
        vorher_ = std::filesystem::current_path();
        std::random_device zufall;
        ordner_ = std::filesystem::temp_directory_path() / ("qz_reportui_qt_" + std::to_string(zufall()));
        std::filesystem::create_directories(ordner_);
        std::filesystem::current_path(ordner_);
        ExcelExport = false;
        LogoDrucken = false;
        BerichtsdateiName = "vamo.doc";
        Schreiben(kBenutzerNameDatei, "Maria Muster");
    }
    void TearDown() override {
        ui::Anwendung().FreeAll();
        std::filesystem::current_path(vorher_);
        std::error_code ec;
        std::filesystem::remove_all(ordner_, ec);
    }

    // A pay-slip-like report of two pages at size 8 (the second begun by an
    // automatic break).
    static std::string Bericht() {
        std::string s = "LOHN- / GEHALTSABRECHNUNG  M\xe4rz 2018\r\n\r\n";
        s += "Dienstnehmer: J\xfcrgen Gro\xdf, Stra\xdf" "e 1 & S\xf6hne <Wien>\r\n";
        s += std::string(60, '_') + "\r\nLohnart                     Menge      Betrag\r\n" + std::string(60, '_') + "\r\n";
        for (int i = 1; i <= 95; ++i) {
            char zeile[80];
            std::snprintf(zeile, sizeof zeile, "Position %-3d                 1,00   %8d,50\r\n", i, 1000 + i);
            s += zeile;
        }
        return s;
    }

    static inline qt::QtUmgebung* umgebung = nullptr;
    ScriptedDialogs dialoge;

private:
    std::filesystem::path vorher_;
    std::filesystem::path ordner_;
};

TEST_F(DruckShowQt, ViewerWindowShowsTheReport) {
    Schreiben("vamo.doc", Bericht());
    TDruckShowForm* v = BerichtAnzeigen();
    ASSERT_NE(v, nullptr);
    qt::FormFenster* fenster = umgebung->Ablauf().Fenster(*v);
    ASSERT_NE(fenster, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(fenster->isVisible());
    QWidget* liste = fenster->Widget(v->ListBox1);
    ASSERT_NE(liste, nullptr);
    // the screenshot for a look by eye: QZ_SCREENSHOT=<file.png>
    if (const char* datei = std::getenv("QZ_SCREENSHOT")) fenster->grab().save(QString::fromLocal8Bit(datei));
    EXPECT_FALSE(fenster->grab().isNull());
}

TEST_F(DruckShowQt, PrintingToAPdfFileGivesReadableText) {
    if (!PdftotextVorhanden()) GTEST_SKIP() << "pdftotext ist nicht installiert";
    Schreiben("vamo.doc", Bericht());
    TDruckShowForm* v = BerichtAnzeigen();
    ASSERT_NE(v, nullptr);
    const std::filesystem::path pdf = std::filesystem::current_path() / "bericht.pdf";
    umgebung->Drucker().PdfDatei(QString::fromStdString(pdf.string()));
    v->SpeedButton13.UserClick();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    ASSERT_GT(std::filesystem::file_size(pdf), 0u);
    // a copy for a look by eye: QZ_PDF=<file.pdf>
    if (const char* kopie = std::getenv("QZ_PDF"))
        std::filesystem::copy_file(pdf, kopie, std::filesystem::copy_options::overwrite_existing);

    const std::string befehl = "pdftotext -layout '" + pdf.string() + "' text.txt";
    ASSERT_EQ(std::system(befehl.c_str()), 0);
    const std::string text = Lesen("text.txt");  // UTF-8
    for (const char* erwartet : {"LOHN- / GEHALTSABRECHNUNG", "Position 1 ", "Position 95", "Seite: 2",
                                 "Erstellt mit brelixon Lohnverrechnung von Maria Muster"}) {
        EXPECT_NE(text.find(erwartet), std::string::npos) << erwartet << "\n" << text;
    }
    for (const char* cp1252 : {"M\xe4rz 2018", "J\xfcrgen Gro\xdf, Stra\xdf" "e 1 & S\xf6hne <Wien>"}) {
        const std::string utf8 = Cp1252ZuUtf8(cp1252);
        EXPECT_NE(text.find(utf8), std::string::npos) << utf8 << "\n" << text;
    }
    // two pages, split by a form feed in pdftotext's output; the header
    // repeats on page 2
    const std::size_t ff = text.find('\f');
    ASSERT_NE(ff, std::string::npos);
    EXPECT_NE(text.find("Lohnart", ff), std::string::npos);
}

// Size "0" (and others outside 1 to 999) on the real window: the list takes
// it, the window still draws, and printing ends with a message instead of
// dividing by it; nothing is printed and the viewer stays open.
TEST_F(DruckShowQt, SizeZeroOnScreenAndOnPaper) {
    Schreiben("vamo.doc", Bericht());
    TDruckShowForm* v = BerichtAnzeigen();
    ASSERT_NE(v, nullptr);
    qt::FormFenster* fenster = umgebung->Ablauf().Fenster(*v);
    ASSERT_NE(fenster, nullptr);
    const std::filesystem::path pdf = std::filesystem::current_path() / "null.pdf";
    umgebung->Drucker().PdfDatei(QString::fromStdString(pdf.string()));
    for (const char* groesse : {"0", "-5", "100000"}) {
        SCOPED_TRACE(groesse);
        dialoge.log.clear();
        v->SchriftgradComboBox.UserInput(groesse);
        QApplication::processEvents();
        EXPECT_FALSE(fenster->grab().isNull());
        v->SpeedButton13.UserClick();
        QApplication::processEvents();
        ASSERT_FALSE(dialoge.log.empty());
        EXPECT_EQ(dialoge.log.back().text, DruckSchriftgroesseText(groesse));
        EXPECT_FALSE(std::filesystem::exists(pdf));
        EXPECT_TRUE(fenster->isVisible());
    }
}

}  // namespace
}  // namespace qz
