// The ELDA record frame: prefix, header and trailer against bytes written
// out by position, the file on disk, the name parts and the folder offer.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/errors.h"
#include "data/dienstgebersatz.h"
#include "data/programmstatus.h"
#include "editions/edition.h"
#include "elda/eldarahmen.h"
#include "reportui/druoptform.h"
#include "ui/testing/recording_shell.h"
#include "ui/testing/scripted_dialogs.h"

namespace qz::test {
namespace {

// Pins the fixed-width ELDA record frame against bytes written out by position. It covers the
// 20-character record prefix, the header and trailer of each file type, text and number fields,
// and the file ELDADatei writes: header, records and trailer joined by CRLF, with no line end
// after the last line. The Rahmen fixture creates a temporary folder and makes it the working
// folder, so every relative "ELDA" path lands there. It also sets a fixed clock, edition 2018, a
// creation date and employer data, and TearDown restores each of these and deletes the folder.
// Further tests cover the file name parts read from the options form, and offering the folder
// through scripted dialogs and a recording shell.
std::string Leer(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The working folder is process-wide, so each relative path used by the tests and by the code
// under test resolves inside the temporary folder while a test runs.
class Rahmen : public ::testing::Test {
protected:
    void SetUp() override {
        vorher_ = std::filesystem::current_path();
        std::string muster = (std::filesystem::temp_directory_path() / "qzrahmen-XXXXXX").string();
        // mkdtemp overwrites the XXXXXX in muster in place, so afterwards muster holds the created
        // path. A null result stops SetUp through the ASSERT.
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        ordner_ = muster;
        std::filesystem::current_path(ordner_);
        UhrSetzen(&uhr);
        EditionWaehlen(2018);
        // This differs from the clock date of 20.11.2018, so a test can tell which of the two
        // ended up in a header.
        Erstelldatum = "05112018";
        // Reset to a default-constructed value first, so that fields not set below are not left
        // over from an earlier test.
        Dienstgeberdaten = {};
        Dienstgeberdaten.DGName = "Müller Bau GmbH";
        Dienstgeberdaten.DGStrasse = "Hauptstraße 1";
        Dienstgeberdaten.DGPlz = "1010";
        Dienstgeberdaten.DGOrt = "Wien";
        Dienstgeberdaten.DGTelefon = "01/234567";
        Dienstgeberdaten.DGVersTraegerCode = "19";
        Dienstgeberdaten.DGDvrNummer = "12345";
    }
    void TearDown() override {
        UhrSetzen(nullptr);
        EditionWaehlen(2018);
        Erstelldatum.clear();
        Dienstgeberdaten = {};
        // The old working folder is restored before remove_all deletes the temporary one. The
        // error_code overload reports a failure instead of throwing from TearDown.
        std::filesystem::current_path(vorher_);
        std::error_code ec;
        std::filesystem::remove_all(ordner_, ec);
    }
    // Binary mode keeps the CRLF pairs as written, so byte offsets in the checks match the file.
    static std::string Lesen(const std::string& name) {
        std::ifstream ein(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(ein), {}};
    }

    FesteUhr uhr{Zeitpunkt{{2018, 11, 20}, 9, 8, 7, 654}};
    std::filesystem::path vorher_, ordner_;
};

// The DVR number is zero-padded to 7 places, and an empty one gives seven zeros. The carrier code
// is cut or blank-padded to 2, so "194" gives "19" and "1" gives "1 ".
TEST_F(Rahmen, SatzkopfFelder) {
    //                      1-2   3-9        10-11 12-18      19-20
    EXPECT_EQ(ELDASatzkopf("01", 12, "19"), "01" "0000012" "ED" "0012345" "19");
    Dienstgeberdaten.DGDvrNummer = "";
    Dienstgeberdaten.DGVersTraegerCode = "";
    EXPECT_EQ(ELDASatzkopf("00", 1, Dienstgeberdaten.DGVersTraegerCode), "00" "0000001" "ED" "0000000" "  ");
    Dienstgeberdaten.DGDvrNummer = "987654321";  // nine characters: the first seven
    EXPECT_EQ(ELDASatzkopf("99", 3, "194"), "99" "0000003" "ED" "9876543" "19");
    EXPECT_EQ(ELDASatzkopf("05", 1, "1"), "05" "0000001" "ED" "9876543" "1 ");
}

// The trailing comments give the 1-based start position of each field. The header date is
// Erstelldatum, not the clock date, while the time 090807 comes from the clock. The software text
// is padded to 70, and blanks fill the record out to 326.
TEST_F(Rahmen, KopfsatzmBGM) {
    const std::string erwartet = std::string("00" "0000001" "ED" "0012345" "19")  // 1-20
                                 + "DM"                                           // 21
                                 + "MB"                                           // 23
                                 + Leer(6)                                        // 25
                                 + "05112018"                                     // 31
                                 + "090807"                                       // 39
                                 + "Müller Bau GmbH" + Leer(45 - 15)              // 45
                                 + "A  "                                          // 90
                                 + "1010   "                                      // 93
                                 + "Wien" + Leer(16)                              // 100
                                 + "Hauptstraße 1" + Leer(17)                     // 120
                                 + "01"                                           // 150
                                 + "01/234567" + Leer(11)                         // 152
                                 + "2018.11.28 - ZUZ" + Leer(54)                  // 172
                                 + Leer(326 - 241);                               // 242
    const std::string kopf = ELDAKopfsatz(kELDAmBGM, "19", false);
    ASSERT_EQ(kopf.size(), 326u);
    EXPECT_EQ(kopf, erwartet);
    // Spot checks by position (1-based) of the fields that are easy to shift.
    EXPECT_EQ(kopf.substr(30, 8), "05112018");
    EXPECT_EQ(kopf.substr(89, 3), "A  ");
    EXPECT_EQ(kopf.substr(149, 2), "01");
    EXPECT_EQ(kopf.substr(171, 16), "2018.11.28 - ZUZ");
    // The true flag changes the field at position 21 from "DM" to "TM".
    EXPECT_EQ(ELDAKopfsatz(kELDAmBGM, "19", true).substr(20, 2), "TM");
}

// For each file type this checks the record length, the type code at position 23, the code at 150
// and the trailer. It then switches to 2017 and checks the date, the code and the software text
// there.
TEST_F(Rahmen, KopfsatzJeDateiart) {
    struct Fall {
        const ELDADateiart* art;
        std::size_t laenge;
        const char* kennung;
        const char* code;
        const char* code2017;
        bool eins2017;
    };
    const Fall faelle[] = {
        {&kELDAmBGM, 326, "MB", "01", "01", false},
        {&kELDALohnzettelSV, 450, "BG", "10", "10", true},
        {&kELDALohnzettelFinanz, 1100, "LF", "18", "17", true},
        {&kELDABeitragsnachweisung, 1300, "BN", "11", "11", true},
        {&kELDAVersichertenmeldung, 1400, "VM", "13", "13", true},
        {&kELDAVersichertenmeldungRed, 619, "VR", "01", "01", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kennung);
        EditionWaehlen(2018);
        std::string kopf = ELDAKopfsatz(*f.art, "19", false);
        ASSERT_EQ(kopf.size(), f.laenge);
        EXPECT_EQ(kopf.substr(22, 2), f.kennung);
        EXPECT_EQ(kopf.substr(149, 2), f.code);
        EXPECT_EQ(kopf.substr(171, 70), "2018.11.28 - ZUZ" + Leer(54));
        EXPECT_EQ(kopf.substr(241), Leer(static_cast<int>(f.laenge) - 241));
        const std::string ende = ELDAEndesatz(*f.art, "19", 3);
        // The trailer is the prefix with kind "99" and the given number, then that number again as
        // six digits, then blanks up to the record length: 20 + 6 = 26 characters before the
        // blanks.
        EXPECT_EQ(ende, "99" "0000003" "ED" "0012345" "19" "000003" + Leer(static_cast<int>(f.laenge) - 26));

        // 2017: today's date, the 2017 code, "1" or the version text.
        EditionWaehlen(2017);
        // In edition 2017 the header date is the clock date 20112018 rather than Erstelldatum, and
        // the software field is either "1" or the 2017 version text, depending on the file type.
        kopf = ELDAKopfsatz(*f.art, "19", false);
        EXPECT_EQ(kopf.substr(30, 8), "20112018");
        EXPECT_EQ(kopf.substr(149, 2), f.code2017);
        EXPECT_EQ(kopf.substr(171, 70), (f.eins2017 ? std::string("1") + Leer(69) : "2017.12.29" + Leer(60)));
    }
}

// A 50-character name is cut to its 45-character field and a 9-digit postal code to 7. The
// unchanged "A  " at offset 89 shows that the cut shifted nothing.
TEST_F(Rahmen, LangeTexteWerdenAbgeschnitten) {
    Dienstgeberdaten.DGName = std::string(50, 'N');
    Dienstgeberdaten.DGPlz = "123456789";
    const std::string kopf = ELDAKopfsatz(kELDAmBGM, "19", false);
    ASSERT_EQ(kopf.size(), 326u);
    EXPECT_EQ(kopf.substr(44, 45), std::string(45, 'N'));
    EXPECT_EQ(kopf.substr(89, 3), "A  ");
    EXPECT_EQ(kopf.substr(92, 7), "1234567");
    EXPECT_EQ(ELDATextfeld(std::string(80, 'V'), 70), std::string(70, 'V'));
}

TEST_F(Rahmen, SoftwareFeld) {
    // The field is 30 characters: "brelixon Vers. " (15) plus a version text cut or padded to 15.
    EXPECT_EQ(ELDASoftwareFeld(), "brelixon Vers. 2018.11.28 - ZU");
    EditionWaehlen(2017);
    EXPECT_EQ(ELDASoftwareFeld(), "brelixon Vers. 2017.12.29" + Leer(5));
}

// The constructor creates the ELDA folder and accepts a backslash path. It takes number 1 for the
// header, so the next record gets 2.
TEST_F(Rahmen, DateiMitKopfRumpfUndEndesatzOhneZeilenende) {
    ASSERT_FALSE(std::filesystem::exists("ELDA"));
    ELDADatei datei("ELDA\\TEST201811.mBGM", kELDAmBGM, "19", false);
    EXPECT_TRUE(std::filesystem::is_directory("ELDA"));
    EXPECT_EQ(datei.NaechsteNummer(), 2);
    datei.Satz("01", "ABC");
    datei.Satz("02", "DEFG");
    // The file appears under its name only once Abschliessen has run.
    EXPECT_FALSE(std::filesystem::exists("ELDA/TEST201811.mBGM"));  // nothing before it is complete
    datei.Abschliessen();

    const std::string inhalt = Lesen("ELDA/TEST201811.mBGM");
    const std::string kopf = ELDAKopfsatz(kELDAmBGM, "19", false);
    // Each Satz is the 20-character prefix with the running number, followed by the payload as
    // given. The trailer takes number 4 and counts 4 records, header and trailer included: 26 +
    // 300 blanks = 326.
    const std::string erwartet = kopf + "\r\n" +
                                 "01" "0000002" "ED" "0012345" "19" "ABC\r\n"
                                 "02" "0000003" "ED" "0012345" "19" "DEFG\r\n"
                                 "99" "0000004" "ED" "0012345" "19" "000004" + Leer(300);
    EXPECT_EQ(inhalt, erwartet);
    // Line by line: header and trailer have the record length, the last
    // line has no line end.
    EXPECT_EQ(inhalt.find("\r\n"), 326u);
    // The characters after the last CRLF are exactly one trailer of the record length.
    EXPECT_EQ(inhalt.size() - inhalt.rfind("\r\n") - 2, 326u);
    EXPECT_NE(inhalt.back(), '\n');
}

// An older file of the name goes when the new one is begun, so a run that
// stops early leaves neither a half-written file nor the older complete one;
// the new file goes to disk whole at the end.
TEST_F(Rahmen, AlteDateiGehtBeimBeginnNeueErstBeimAbschluss) {
    std::filesystem::create_directory("ELDA");
    { std::ofstream("ELDA/X.BN") << "alt"; }
    {
        // Leaving this scope without Abschliessen stands in for a run that stops early.
        ELDADatei abgebrochen("ELDA\\X.BN", kELDABeitragsnachweisung, "19", true);
        abgebrochen.Satz("01", "rumpf");
        // stops early: never closed
    }
    // The older file was removed when the new one was begun, and the stopped run left nothing
    // under the name.
    EXPECT_FALSE(std::filesystem::exists("ELDA/X.BN"));
    ELDADatei datei("ELDA\\X.BN", kELDABeitragsnachweisung, "19", true);
    datei.Satz("01", "rumpf");
    datei.Abschliessen();
    const std::string inhalt = Lesen("ELDA/X.BN");
    // "TM" comes from the true flag. The trailer counts 3: header, one record and trailer.
    EXPECT_EQ(inhalt.substr(0, 22), "00" "0000001" "ED" "0012345" "19" "TM");
    EXPECT_EQ(inhalt.substr(inhalt.size() - 1300, 26), "99" "0000003" "ED" "0012345" "19" "000003");
    EXPECT_FALSE(std::filesystem::exists("ELDA/X.BN.neu"));
}

TEST_F(Rahmen, OrdnerNichtAnlegbar) {
    { std::ofstream("ELDA") << "eine Datei"; }
    // A file named ELDA where the folder belongs makes both the folder check and the file
    // constructor throw EInOutError.
    EXPECT_THROW(ELDAOrdnerSicherstellen(), EInOutError);
    EXPECT_THROW(ELDADatei("ELDA\\Y.VM", kELDAVersichertenmeldung, "19", false), EInOutError);
}

TEST_F(Rahmen, NamensTeile) {
    // The year is followed by the months from and to, each cut or zero-padded to two places, so
    // "3" gives "03", "123" gives "12" and "" gives "00".
    EXPECT_EQ(ELDAPeriodenteil("2018", "3", "12"), "20180312");
    EXPECT_EQ(ELDAPeriodenteil("2018", "123", ""), "20181200");
    // "" and "0" give no part, but "00" and " 7" are kept as written: the match is on the text,
    // not on its number.
    EXPECT_EQ(ELDAPersNrTeil(""), "");
    EXPECT_EQ(ELDAPersNrTeil("0"), "");
    EXPECT_EQ(ELDAPersNrTeil("00"), "_DN00");
    EXPECT_EQ(ELDAPersNrTeil(" 7"), "_DN 7");

    // These form fields are read by the AusOptionen functions without the form being passed to
    // them.
    TDruOptForm optionen;
    optionen.AbfrageJahrEdit.SetText("2018");
    optionen.AbfrageMonatVonEdit.SetText("3");
    optionen.AbfrageMonatBisEdit.SetText("12");
    optionen.nurEinePersNrEdit.SetText("15");
    EXPECT_EQ(ELDAPeriodenteilAusOptionen(), "20180312");
    EXPECT_EQ(ELDAPersNrTeilAusOptionen(), "_DN15");
}

TEST_F(Rahmen, OrdnerAnbietenBis79Zeichen) {
    ScriptedDialogs dialoge;
    RecordingShell shell;
    // Separator plus 73 characters makes 74; with the 5 characters of the separator and "ELDA" the
    // shown folder is 79, the longest that is still opened.
    const std::string ordner78 = std::string(1, kELDATrenner) + std::string(73, 'd');  // + "/ELDA" = 79
    const std::string elda = std::string(1, kELDATrenner) + "ELDA";
    dialoge.Antworten({Antwort::Ja});
    ELDAOrdnerAnbieten(kELDAFragemBGM, ordner78 + "\\ELDA\\FIRMA.mBGM");
    // A single Yes/No question with the given text is asked, and on Yes the shell opens the folder
    // once.
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_EQ(dialoge.log[0].text, kELDAFragemBGM);
    EXPECT_EQ(dialoge.log[0].tasten, tJa | tNein);
    ASSERT_EQ(shell.aufrufe.size(), 1u);
    EXPECT_EQ(shell.aufrufe[0].ziel, ordner78 + elda);
    EXPECT_EQ(shell.aufrufe[0].ziel.size(), 79u);

    // One character more: named in a message, nothing started.
    const std::string ordner80 = ordner78 + "x";
    dialoge.Antworten({Antwort::Ja});
    ELDAOrdnerAnbieten(kELDAFrageLohnzettel, ordner80 + "\\ELDA\\FIRMA.BG");
    // The dialog log accumulates: entry 1 is the question and entry 2 the message naming the
    // 80-character folder. The shell count stays at 1.
    ASSERT_EQ(dialoge.log.size(), 3u);
    EXPECT_EQ(dialoge.log[2].text,
              "Der Verzeichnis-Pfad ist zu lang, öffnen Sie das Verzeichnis manuell: " + ordner80 + elda);
    EXPECT_EQ(shell.aufrufe.size(), 1u);

    // No: nothing.
    dialoge.Antworten({Antwort::Nein});
    // On No only the question is logged (4 entries) and the shell is not called.
    ELDAOrdnerAnbieten(kELDAFrageVersichertenmeldung, ordner78 + "\\ELDA\\FIRMA.VM");
    EXPECT_EQ(dialoge.log.size(), 4u);
    EXPECT_EQ(shell.aufrufe.size(), 1u);
}

// Control characters in a field, or in a record past its fields, are
// written as blanks: every record stays one line of its length.
TEST_F(Rahmen, SteuerzeichenWerdenLeerzeichen) {
    struct Fall {
        std::string text;
        int breite;
        std::string textfeld, nummernfeld;
    };
    // CR, LF, TAB, NUL, DEL and 0x1F each become one blank. Text fields are left-aligned and
    // padded with blanks, while number fields are zero-padded on the left. Text that is too long
    // keeps its first characters, as " 12" shows for width 3.
    const std::vector<Fall> faelle = {
        {"Hu\r\nber", 9, "Hu  ber  ", "00Hu  ber"},
        {"A\tB", 3, "A B", "A B"},
        {std::string("1\0" "2\x7F", 4), 6, "1 2   ", "001 2 "},
        {"\x1F" "12345", 3, " 12", " 12"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(ELDATextfeld(f.text, f.breite), f.textfeld) << f.text;
        EXPECT_EQ(ELDANummernfeld(f.text, f.breite), f.nummernfeld) << f.text;
    }
    Dienstgeberdaten.DGName = "M\r\n99";
    Dienstgeberdaten.DGOrt = "Wi\nen";
    const std::string kopf = ELDAKopfsatz(kELDALohnzettelSV, "19", false);
    EXPECT_EQ(kopf.substr(44, 45), "M  99" + Leer(40));
    EXPECT_EQ(kopf.substr(99, 20), "Wi en" + Leer(15));
    {
        ELDADatei datei("ELDA\\T.BG", kELDALohnzettelSV, "19", false);
        // Zeile writes a whole 450-character line as given, with its control characters blanked.
        // Satz adds the 20-character prefix to a 430-character payload, which also makes 450.
        datei.Zeile(std::string("40\r\n99\t", 7) + Leer(443));
        datei.Satz("40", "x\ny" + Leer(427));
        datei.Abschliessen();
    }
    const std::string inhalt = Lesen("ELDA/T.BG");
    // Four records of 450 bytes (header, Zeile, Satz, trailer) with three CRLF pairs between them.
    ASSERT_EQ(inhalt.size(), 4u * 450 + 6);
    EXPECT_EQ(inhalt.substr(450, 2), "\r\n");
    EXPECT_EQ(inhalt.substr(452, 450), "40  99 " + Leer(443));
    EXPECT_EQ(inhalt.substr(902, 2), "\r\n");
    // The Satz payload begins after the 20-character prefix, so its blanked LF sits at offset 904
    // + 20.
    EXPECT_EQ(inhalt.substr(904 + 20, 3), "x y");
    EXPECT_EQ(inhalt.substr(1354, 2), "\r\n");
    // The trailer counts 4. The raw Zeile is counted as a record too.
    EXPECT_EQ(inhalt.substr(1356, 26), "990000004ED001234519000004");
}

// A file named "ELDA" where the folder belongs: a German message that names
// the folder, and the file is left alone.
TEST_F(Rahmen, DateiStattOrdnerGibtDeutscheMeldung) {
    std::ofstream("ELDA") << "x";
    try {
        ELDADatei datei("ELDA\\T.BG", kELDALohnzettelSV, "19", false);
        ADD_FAILURE() << "kein Fehler";
    } catch (const EInOutError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Der Ordner \"ELDA\" kann nicht angelegt werden. An seiner Stelle liegt eine Datei gleichen Namens.");
    }
    // The file that blocks the folder keeps its content.
    EXPECT_EQ(Lesen("ELDA"), "x");
}

// The folder offered is the one that holds the file: "ELDA" in the working
// folder for the writers' names, the file's own folder for a full path;
// shown as the system writes paths, with its own separator.
TEST_F(Rahmen, OrdnerDerDatei) {
    const std::string arbeitsordner = std::filesystem::current_path().string();
    const std::string t(1, kELDATrenner);
    EXPECT_EQ(ELDAOrdnerDerDatei("ELDA\\FIRMA20180303.BN"), arbeitsordner + t + "ELDA");
    EXPECT_EQ(ELDAOrdnerDerDatei("ELDA/FIRMA.VM"), arbeitsordner + t + "ELDA");
    // ELDADateiname gives a name under the ELDA folder, so its folder resolves like the relative
    // paths above.
    EXPECT_EQ(ELDAOrdnerDerDatei(ELDADateiname("FIRMA.BG")), arbeitsordner + t + "ELDA");
    EXPECT_EQ(ELDAOrdnerDerDatei("FIRMA.BN"), arbeitsordner);
    EXPECT_EQ(ELDAOrdnerDerDatei("/srv/lohn/ELDA/FIRMA.BN"), t + "srv" + t + "lohn" + t + "ELDA");
    // A drive path with backslashes is shown with the system's own separator as well.
    EXPECT_EQ(ELDAOrdnerDerDatei("C:\\Lohn\\ELDA\\FIRMA.BN"), "C:" + t + "Lohn" + t + "ELDA");
#ifndef _WIN32
    // Never a backslash in a folder shown on this system.
    EXPECT_EQ(ELDAOrdnerDerDatei("ELDA\\FIRMA.BN").find('\\'), std::string::npos);
    EXPECT_EQ(ELDADateiname("FIRMA.BN"), "ELDA/FIRMA.BN");
#endif

    ScriptedDialogs dialoge;
    RecordingShell shell;
    // The two answers are used in order, one for each offer below.
    dialoge.Antworten({Antwort::Ja, Antwort::Ja});
    ELDAOrdnerAnbieten(kELDAFrageBeitragsnachweisung, "ELDA\\FIRMA20180303.BN");
    ELDAOrdnerAnbieten(kELDAFrageBeitragsnachweisung, "/srv/x/FIRMA.BN");
    ASSERT_EQ(shell.aufrufe.size(), 2u);
    EXPECT_EQ(shell.aufrufe[0].ziel, arbeitsordner + t + "ELDA");
    // For a full path the file's own folder is opened, not an ELDA folder beneath it.
    EXPECT_EQ(shell.aufrufe[1].ziel, t + "srv" + t + "x");
}

TEST(RahmenTexte, FragenMitIhrenLeerzeichen) {
    // The mBGM and Lohnzettel questions have two blanks after "übermitteln?" and the other two
    // questions have one. These checks pin that exact spacing.
    EXPECT_NE(kELDAFragemBGM.find("übermitteln?  Prüfen"), std::string::npos);
    EXPECT_NE(kELDAFrageLohnzettel.find("übermitteln?  Prüfen"), std::string::npos);
    EXPECT_NE(kELDAFrageBeitragsnachweisung.find("übermitteln? Prüfen"), std::string::npos);
    EXPECT_NE(kELDAFrageVersichertenmeldung.find("übermitteln? Prüfen"), std::string::npos);
}

}  // namespace
}  // namespace qz::test
