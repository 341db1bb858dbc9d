// Account-assignment files: INI reader, presence test, accounts of a block,
// legend copy.
#include "reports/kontierung.h"

#include <cstdint>
#include <filesystem>

#include "berichte_umgebung.h"
#include "core/errors.h"

namespace qz::testing {
namespace {

TEST(IniDatei, LiestAbschnittUndSchluessel) {
    const IniDatei ini = IniDatei::AusText(
        "; Kommentar\r\n"
        "[Andere]\r\n"
        "edit1=9999\r\n"
        "[ k_qz ]\r\n"
        "EDIT1 = 6611 \r\n"
        "edit2=\"36 80\"\n"
        "edit1=1111\r\n"
        "edit3=\r\n"
        "ohneGleich\r\n"
        "edit4='3xxx'\r\n"
        "[K_QZ]\r\n"
        "edit5=4444\r\n"
        "\tedit6 =\t7777 \t\r\n");
    const struct {
        const char* abschnitt;
        const char* schluessel;
        const char* erwartet;
    } faelle[] = {
        {"K_QZ", "edit1", "6611"},       // case and blanks ignored; first occurrence counts
        {"K_QZ", "edit2", "36 80"},      // quotes dropped, inner blank kept
        {"K_QZ", "edit3", ""},           // empty value
        {"K_QZ", "edit4", "3xxx"},       // single quotes
        {"K_QZ", "edit5", "4444"},       // a second section of the same name
        {"K_QZ", "edit6", "7777"},       // tabs around key and value
        {"K_QZ", "edit9", "vorgabe"},    // missing key
        {"Andere", "edit1", "9999"},     // only its own section
        {"Fehlt", "edit1", "vorgabe"},   // missing section
        {"K_QZ", "ohneGleich", "vorgabe"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ini.Lesen(f.abschnitt, f.schluessel, "vorgabe"), f.erwartet) << f.abschnitt << " " << f.schluessel;
    EXPECT_EQ(IniDatei::Laden("gibtsnicht.ini").Lesen("K_QZ", "edit1"), "");
}

class KontierungTest : public BerichtTest {
protected:
    void SetUp() override {
        BerichtTest::SetUp();
        std::filesystem::create_directory("prog");
        ui::Anwendung().SetExeName((std::filesystem::current_path() / "prog" / "QZ2018").string());
    }
    void TearDown() override {
        ui::Anwendung().SetExeName("");
        BerichtTest::TearDown();
    }
    // The five files in the working folder and the settings beside the program.
    static void DateisatzAnlegen(const std::string& ini) {
        for (const char* n : {"K_QZ.ini", "Buchvorschlag.exe", "K_LG.txt", "K_LDDK.txt", "K_BN.txt"})
            Schreiben(n, "x");
        Schreiben("prog/K_QZ.ini", ini);
    }
};

TEST_F(KontierungTest, PraesenzVerlangtAlleFuenfDateien) {
    EXPECT_FALSE(KontierungDateienVorhanden());
    DateisatzAnlegen("");
    EXPECT_TRUE(KontierungDateienVorhanden());
    for (const char* fehlt : {"K_QZ.ini", "Buchvorschlag.exe", "K_LG.txt", "K_LDDK.txt", "K_BN.txt"}) {
        std::filesystem::rename(fehlt, "weg");
        EXPECT_FALSE(KontierungDateienVorhanden()) << fehlt;
        std::filesystem::rename("weg", fehlt);
    }
    // Names in other case and the tool without ".exe" count as well.
    std::filesystem::rename("K_LDDK.txt", "K_LDDK.TXT");
    std::filesystem::rename("Buchvorschlag.exe", "Buchvorschlag");
    EXPECT_TRUE(KontierungDateienVorhanden());
}

TEST_F(KontierungTest, OhneDateisatzDieEingebautenKonten) {
    const std::vector<std::string> erwartet{"6610", "3680", "6615", "3680", "6620", "3645", "6600",
                                            "3645", "6000", "3695", "3690", "7370", "2400", "3xxx",
                                            "2xxx", "3670", "3695", "6500", "6562", "6570", "3600"};
    Schreiben("prog/K_QZ.ini", "[K_QZ]\r\nedit1=1234\r\n");  // not used without the set
    const KontierungBlock block;
    EXPECT_FALSE(block.DateienVorhanden());
    for (int i = 1; i <= 21; ++i) EXPECT_EQ(block.Konto(i), erwartet[static_cast<std::size_t>(i - 1)]) << i;
    EXPECT_EQ(block.Buchung(1, 2), "6610 / 3680");
    EXPECT_EQ(KontierungStandardkonto(0), "");
    EXPECT_EQ(KontierungStandardkonto(22), "");
}

TEST_F(KontierungTest, KontenAusDerDateiNebenDemProgramm) {
    DateisatzAnlegen("[K_QZ]\r\nedit1=7000\r\nedit2=38xx\r\nedit10=3695a\r\n");
    Schreiben("K_QZ.ini", "[K_QZ]\r\nedit1=1111\r\n");  // the working folder's copy is only probed
    const KontierungBlock block;
    EXPECT_TRUE(block.DateienVorhanden());
    EXPECT_EQ(block.Buchung(1, 2), "7000 / 38xx");
    EXPECT_EQ(block.Konto(10), "3695a");
    EXPECT_EQ(block.Konto(9), "");  // missing key: nothing in its place
    EXPECT_EQ(block.Buchung(9, 2), " / 38xx");
}

TEST_F(KontierungTest, OhneDateiNebenDemProgrammAlleKontenLeer) {
    DateisatzAnlegen("");
    std::filesystem::remove("prog/K_QZ.ini");
    Schreiben("K_QZ.ini", "[K_QZ]\r\nedit1=1111\r\n");
    const KontierungBlock block;
    EXPECT_TRUE(block.DateienVorhanden());
    EXPECT_EQ(block.Buchung(1, 2), " / ");
}

TEST_F(KontierungTest, LegendeWirdKopiert) {
    const struct {
        const char* datei;
        const char* inhalt;
        KontierungLegende legende;
        const char* bericht;
    } faelle[] = {
        {"K_LDDK.txt", "  3680 DB\r\n  6600 KommSt\r\n", KontierungLegende::LohnsteuerDBDZ,
         "A\r\n  3680 DB\r\n  6600 KommSt\r\n\r\nB\r\n"},
        {"K_LG.TXT", "ohne Zeilenende", KontierungLegende::Buchungsliste, "A\r\nohne Zeilenende\r\nB\r\n"},
        {"K_BN.txt", "vor\r\nZ\x1a" "dahinter\r\n", KontierungLegende::Beitragsnachweis, "A\r\nvor\r\nZ\r\nB\r\n"},
        {"anderes.txt", "", KontierungLegende::LohnsteuerDBDZ, "A\r\nK_LDDK.TXT nicht gefunden\r\nB\r\n"},
    };
    for (const auto& f : faelle) {
        Schreiben(f.datei, f.inhalt);
        {
            Berichtsdatei aus;
            aus.Zeile("A");
            KontierungLegendeKopieren(aus, f.legende);
            aus.Zeile("B");
            aus.Schliessen();
        }
        EXPECT_EQ(Bericht(), f.bericht) << f.datei;
        std::filesystem::remove(f.datei);
    }
}

// Files of the account-assignment tool far larger than they can be (sparse,
// no disk used) are not read: the accounts stay empty and the settings file
// is named once, not at each proposal block; a legend or text file refused
// ends the report with its name.
TEST_F(KontierungTest, ZuGrosseDateienWerdenNichtGelesen) {
    constexpr std::uintmax_t kZweiGiB = std::uintmax_t{2} << 30;
    DateisatzAnlegen("[K_QZ]\r\nedit1=7000\r\n");
    std::filesystem::resize_file("prog/K_QZ.ini", kZweiGiB);
    for (int block = 0; block < 3; ++block) EXPECT_EQ(KontierungBlock().Buchung(1, 2), " / ");
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_NE(dialoge.log[0].text.find("K_QZ.ini\" kann nicht gelesen werden: Sie ist größer als 1048576 Bytes."),
              std::string::npos)
        << dialoge.log[0].text;
    // Mended, it is read again.
    Schreiben("prog/K_QZ.ini", "[K_QZ]\r\nedit1=7000\r\n");
    EXPECT_EQ(KontierungBlock().Konto(1), "7000");

    std::filesystem::resize_file("K_LG.txt", kZweiGiB);
    try {
        Berichtsdatei aus;
        KontierungLegendeKopieren(aus, KontierungLegende::Buchungsliste);
        ADD_FAILURE() << "kein Fehler";
    } catch (const EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find("\"K_LG.txt\""), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace qz::testing
