/*
 * Tests the automatic backup and the release of the payroll data. Plain functions come first: the
 * backup prefix taken from the text of AutoBackupPfad.cfg, the folder name built from a firm and a
 * time, the name after it, and the list of files to copy. The fixture tests then run AutoBackup in
 * a fresh working folder under the fixed clock. They check the folder made, the files copied and
 * the dialog texts, also when folders, links or files were placed under the backup's names
 * beforehand. LohndatenFreigeben comes last: it deletes the firm's lock files, also makes a
 * backup, and reports.
 */
#include "data/autobackup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "arbeitsordner_fixture.h"
#include "data/sitzung.h"
#include "draussen.h"
#include "lesbarer_testname.h"

namespace qz {
namespace {

using testing::ArbeitsordnerTest;
using testing::Zeit;

// inhalt is the text of the config file, praefix the prefix expected from it.
struct PraefixFall {
    std::string inhalt;
    std::string praefix;
};

class AutoBackupPraefixTest : public ::testing::TestWithParam<PraefixFall> {};

// The prefix is the last segment between semicolons that is not empty, with line ends dropped.
// "C:\A;D:\B\;" and "C:\A;D:\B\" followed by CR LF both give D:\B\. A line end inside an earlier
// segment does not matter, empty text gives an empty prefix, and a UNC path is kept whole.
TEST_P(AutoBackupPraefixTest, LastSegmentWithoutTrailingLineEnd) {
    EXPECT_EQ(AutoBackupPraefixAusText(GetParam().inhalt), GetParam().praefix);
}

// gtest accepts only letters, digits and underscores in test names, so names are built by
// LesbarerTestname from the index and the content rather than from the raw text with its
// backslashes and line ends.
INSTANTIATE_TEST_SUITE_P(Faelle, AutoBackupPraefixTest,
                         ::testing::Values(PraefixFall{"", ""}, PraefixFall{"D:\\B\\", "D:\\B\\"},
                                           PraefixFall{"C:\\A;D:\\B\\", "D:\\B\\"},
                                           PraefixFall{"C:\\A;D:\\B\\;", "D:\\B\\"},
                                           PraefixFall{"C:\\A;D:\\B\\\r\n", "D:\\B\\"},
                                           PraefixFall{"C:\\A;D:\\B\\\n", "D:\\B\\"},
                                           PraefixFall{"C:\\A;D:\\B\\;\r\n", "D:\\B\\"},
                                           PraefixFall{"C:\\A\r\n;D:\\B\\", "D:\\B\\"},
                                           PraefixFall{"\\\\server\\freigabe\\", "\\\\server\\freigabe\\"}),
    [](const ::testing::TestParamInfo<PraefixFall>& i) { return qz::testing::LesbarerTestname(i.index, i.param.inhalt); });

// The name is QZ-, the firm, the date as YYYYMMDD, hour and minute, the two-digit second, then the
// millisecond's first two digits, with a one-digit value padded to two: 123 gives 12, 7 gives 07,
// 999 gives 99.
TEST(AutoBackupOrdnerNameTest, DateTimeAndFirstTwoMillisecondDigits) {
    EXPECT_EQ(AutoBackupOrdnerName("FIRMA", Zeit(2018, 3, 5, 9, 7, 45, 123)), "QZ-FIRMA-20180305-0907-4512");
    EXPECT_EQ(AutoBackupOrdnerName("FIRMA", Zeit(2018, 12, 31, 23, 59, 5, 7)), "QZ-FIRMA-20181231-2359-0507");
    EXPECT_EQ(AutoBackupOrdnerName("DEMO", Zeit(2019, 1, 1, 0, 0, 0, 0)), "QZ-DEMO-20190101-0000-0000");
    EXPECT_EQ(AutoBackupOrdnerName("DEMO", Zeit(2019, 1, 1, 0, 0, 0, 999)), "QZ-DEMO-20190101-0000-0099");
}

// The next name counts the last four digits on, with the carry into the
// minute, the hour and the date.
TEST(AutoBackupOrdnerNameTest, NextNameCountsTheLastFourDigitsOn) {
    // Worked cases: 12 becomes 13 and 07 becomes 08. 995 shows 99, so it carries into the second
    // (4600), and 59 s 999 ms carries into the minute. 28 February 2018 at 23:59:59.990 carries
    // into 1 March, since 2018 has no 29 February, and New Year's Eve carries into the next year.
    const struct {
        Zeitpunkt zeit;
        const char* naechster;
    } faelle[] = {
        {Zeit(2018, 3, 5, 9, 7, 45, 123), "QZ-F-20180305-0907-4513"},
        {Zeit(2018, 3, 5, 9, 7, 45, 7), "QZ-F-20180305-0907-4508"},
        {Zeit(2018, 3, 5, 9, 7, 45, 45), "QZ-F-20180305-0907-4546"},
        {Zeit(2018, 3, 5, 9, 7, 45, 995), "QZ-F-20180305-0907-4600"},
        {Zeit(2018, 3, 5, 9, 7, 59, 999), "QZ-F-20180305-0908-0000"},
        {Zeit(2018, 2, 28, 23, 59, 59, 990), "QZ-F-20180301-0000-0000"},
        {Zeit(2018, 12, 31, 23, 59, 59, 999), "QZ-F-20190101-0000-0000"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(AutoBackupOrdnerName("F", f.zeit));
        EXPECT_EQ(AutoBackupOrdnerName("F", AutoBackupNaechsterName(f.zeit)), f.naechster);
    }
}

// Lohnver.LOA has no firm prefix. The second argument false leaves out only FIRMA.DSP and keeps
// the order of the rest.
TEST(AutoBackupDateienTest, DocumentedCopyOrder) {
    EXPECT_EQ(AutoBackupDateien("FIRMA"), (std::vector<std::string>{"FIRMA.PER", "FIRMA.ABR", "FIRMA.ADR", "FIRMA.STO",
                                                                     "FIRMA.KOR", "FIRMA.DSP", "Lohnver.LOA"}));
    EXPECT_EQ(AutoBackupDateien("FIRMA", false),
              (std::vector<std::string>{"FIRMA.PER", "FIRMA.ABR", "FIRMA.ADR", "FIRMA.STO", "FIRMA.KOR",
                                        "Lohnver.LOA"}));
}

class AutoBackupTest : public ArbeitsordnerTest {
protected:
    // Writes three of the firm's files, the session file and a file of another firm; .ADR, .STO
    // and .KOR are absent, so the tests see which files are skipped.
    void Mandant() {
        Schreiben("FIRMA.PER", "personal");
        Schreiben("FIRMA.ABR", "abrechnung");
        Schreiben("FIRMA.DSP", "protokoll");
        Schreiben("Lohnver.LOA", "sitzung");
        Schreiben("ANDERE.PER", "fremd");
    }
};

TEST_F(AutoBackupTest, CopiesExistingFilesBelowThePrefixInOrder) {
    Mandant();
    Schreiben("AutoBackupPfad.cfg", "C:\\A;D:\\B\\\r\n");
    std::filesystem::create_directories("D:/B");

    const auto ergebnis = AutoBackup("FIRMA");

    EXPECT_TRUE(ergebnis.gesichert);
    EXPECT_EQ(ergebnis.ordner, "D:\\B\\AutoBackup\\QZ-FIRMA-20180305-0907-4512");
    EXPECT_EQ(ergebnis.kopiert, (std::vector<std::string>{"FIRMA.PER", "FIRMA.ABR", "FIRMA.DSP", "Lohnver.LOA"}));
    const std::string ordner = "D:/B/AutoBackup/QZ-FIRMA-20180305-0907-4512/";
    EXPECT_EQ(Lesen(ordner + "FIRMA.PER"), "personal");
    EXPECT_EQ(Lesen(ordner + "FIRMA.ABR"), "abrechnung");
    EXPECT_EQ(Lesen(ordner + "FIRMA.DSP"), "protokoll");
    EXPECT_EQ(Lesen(ordner + "Lohnver.LOA"), "sitzung");
    EXPECT_FALSE(Existiert(ordner + "ANDERE.PER"));
    EXPECT_FALSE(Existiert(ordner + "FIRMA.ADR"));
    EXPECT_TRUE(dialoge.log.empty());
}

// Without a config file the folder goes below the working folder, and with false no .DSP is
// copied.
TEST_F(AutoBackupTest, WithoutConfigInWorkingFolderAndWithoutLogIn2017) {
    Mandant();
    const auto ergebnis = AutoBackup("FIRMA", false);
    EXPECT_TRUE(ergebnis.gesichert);
    EXPECT_EQ(ergebnis.ordner, "AutoBackup\\QZ-FIRMA-20180305-0907-4512");
    EXPECT_EQ(ergebnis.kopiert, (std::vector<std::string>{"FIRMA.PER", "FIRMA.ABR", "Lohnver.LOA"}));
    EXPECT_TRUE(Existiert("AutoBackup/QZ-FIRMA-20180305-0907-4512/FIRMA.PER"));
    EXPECT_FALSE(Existiert("AutoBackup/QZ-FIRMA-20180305-0907-4512/FIRMA.DSP"));
}

// The session file's copy is exactly kSitzungssatzGroesse bytes and starts with its content, while
// FIRMA.ABR is copied at its full 100000 bytes, so only the session file is cut.
TEST_F(AutoBackupTest, TheSessionFileIsCopiedAsFarAsItsRecord) {
    Mandant();
    // A sparse session file of 2 GiB takes no disk; its copy takes no more
    // than the record the program reads of it.
    std::filesystem::resize_file("Lohnver.LOA", std::uintmax_t{2} << 30);
    std::filesystem::resize_file("FIRMA.ABR", 100000);
    const auto ergebnis = AutoBackup("FIRMA");
    ASSERT_TRUE(ergebnis.gesichert);
    const std::string ordner = "AutoBackup/QZ-FIRMA-20180305-0907-4512/";
    EXPECT_EQ(std::filesystem::file_size(ordner + "Lohnver.LOA"), kSitzungssatzGroesse);
    EXPECT_EQ(Lesen(ordner + "Lohnver.LOA").substr(0, 7), "sitzung");
    EXPECT_EQ(std::filesystem::file_size(ordner + "FIRMA.ABR"), 100000u);
}

// At 456 ms the name ends in 4545. A third backup under the same clock finds 4545 taken and uses
// 4546, and the earlier folder keeps its old content.
TEST_F(AutoBackupTest, BackupsInOneSecondGetOwnFolders) {
    Mandant();
    const auto erste = AutoBackup("FIRMA");
    uhr.Setzen(Zeit(2018, 3, 5, 9, 7, 45, 456));
    const auto zweite = AutoBackup("FIRMA");
    EXPECT_NE(erste.ordner, zweite.ordner);
    EXPECT_TRUE(Existiert("AutoBackup/QZ-FIRMA-20180305-0907-4545/FIRMA.PER"));
    // In the same hundredth again: the next name, never the folder of before.
    Schreiben("FIRMA.PER", "neuer");
    const auto dritte = AutoBackup("FIRMA");
    EXPECT_EQ(dritte.ordner, "AutoBackup\\QZ-FIRMA-20180305-0907-4546");
    EXPECT_EQ(Lesen("AutoBackup/QZ-FIRMA-20180305-0907-4545/FIRMA.PER"), "personal");
    EXPECT_EQ(Lesen("AutoBackup/QZ-FIRMA-20180305-0907-4546/FIRMA.PER"), "neuer");
    EXPECT_TRUE(dialoge.log.empty());
}

// The stop file's content does not matter; the later release test switches it off with an empty
// one.
TEST_F(AutoBackupTest, StopFileSwitchesItOff) {
    Mandant();
    Schreiben("stopAutoBackup.cfg", "Autobackup ausgeschaltet!");
    const auto ergebnis = AutoBackup("FIRMA");
    EXPECT_FALSE(ergebnis.gesichert);
    EXPECT_FALSE(Existiert("AutoBackup"));
    EXPECT_TRUE(dialoge.log.empty());
}

// The prefix names a folder that does not exist. The backup is refused with a message naming
// prefix plus AutoBackup, and the folder is not created.
TEST_F(AutoBackupTest, MissingTargetIsReportedAndTheCallerGoesOn) {
    Mandant();
    Schreiben("AutoBackupPfad.cfg", "fehlt\\");
    const auto ergebnis = AutoBackup("FIRMA");
    EXPECT_FALSE(ergebnis.gesichert);
    EXPECT_EQ(dialoge.Texte(),
              std::vector<std::string>{"Autobackup konnte keine Sicherungskopien erstellen! Pr\xFC"
                                       "fen Sie bitte die Verf\xFC"
                                       "gbarkeit des Datentr\xE4gers fehlt\\AutoBackup"});
    EXPECT_FALSE(std::filesystem::exists("fehlt"));
}

// The start of the backup's failure text; the tests append the path shown, a blank line and the
// reason.
const std::string kBackupFehler =
    "Autobackup konnte keine Sicherungskopien erstellen! Pr\xFC"
    "fen Sie bitte die Verf\xFC"
    "gbarkeit des Datentr\xE4gers ";

// What another user of the folder plants for the time of the next backup.
class AutoBackupGepflanzt : public AutoBackupTest {
protected:
    // Provides a folder Pfad() and a file Geheim() to plant links to; Unveraendert() is checked at
    // the end of each test.
    testing::Draussen draussen;
};

// Working and final names of the current hundredth and the next ones are
// taken by links into a folder of the clerk's, a file, an empty folder: the
// backup takes the first name of which neither is taken, and leaves every
// planted thing as it is.
TEST_F(AutoBackupGepflanzt, PlantedNamesForTheCurrentTimeAreNeverUsed) {
    // Names 4512 to 4516 each have either the final or the "-unvollstaendig" working name taken.
    // At 4513, for example, the final name is free but the working name is a link, so that name is
    // skipped and 4517 is used.
    Mandant();
    namespace fs = std::filesystem;
    fs::create_directory("AutoBackup");
    const std::string b = "AutoBackup/QZ-FIRMA-20180305-0907-";
    fs::create_directory_symlink(draussen.Pfad(), b + "4512");
    fs::create_directory_symlink(draussen.Pfad(), b + "4513-unvollstaendig");
    Schreiben(b + "4514", "eine Datei");
    fs::create_directory(b + "4515-unvollstaendig");
    fs::create_symlink(draussen.Geheim(), b + "4516");

    const auto ergebnis = AutoBackup("FIRMA");

    EXPECT_TRUE(ergebnis.gesichert);
    EXPECT_EQ(ergebnis.ordner, "AutoBackup\\QZ-FIRMA-20180305-0907-4517");
    EXPECT_EQ(Lesen(b + "4517/FIRMA.PER"), "personal");
    EXPECT_EQ(Lesen(b + "4517/Lohnver.LOA"), "sitzung");
    // After success no working name of 4517 is left.
    EXPECT_FALSE(fs::exists(b + "4517-unvollstaendig"));
    EXPECT_TRUE(dialoge.log.empty());
    for (const char* link : {"4512", "4513-unvollstaendig"}) EXPECT_EQ(fs::read_symlink(b + link), draussen.Pfad());
    EXPECT_EQ(fs::read_symlink(b + "4516"), draussen.Geheim());
    EXPECT_EQ(Lesen(b + "4514"), "eine Datei");
    EXPECT_TRUE(fs::is_empty(b + "4515-unvollstaendig"));
    // Six entries: the five planted ones plus the new backup.
    EXPECT_EQ(std::distance(fs::directory_iterator("AutoBackup"), fs::directory_iterator()), 6);
    EXPECT_TRUE(draussen.Unveraendert());
}

// A link or a file at the name of a folder the backup creates or writes
// into: refused with the backup's message and the reason naming the folder;
// nothing is written anywhere.
TEST_F(AutoBackupGepflanzt, LinkOrFileAtAFolderNameIsRefusedNamingIt) {
    namespace fs = std::filesystem;
    // The reason shown when a link sits at a folder name.
    const std::string kLink = "An seiner Stelle liegt eine Verkn\xFCpfung; ihr wird nicht gefolgt.";
    const struct {
        const char* fall;
        std::function<void(const fs::path&)> pflanzen;
        const char* praefix;
        std::string grund;
    } faelle[] = {
        {"Verknüpfung bei AutoBackup", [](const fs::path& d) { fs::create_directory_symlink(d, "AutoBackup"); }, "",
         "Der Ordner \"AutoBackup\" kann nicht angelegt werden. " + kLink},
        {"Datei bei AutoBackup", [](const fs::path&) { testing::InhaltSchreiben("AutoBackup", "x"); }, "",
         "Der Ordner \"AutoBackup\" kann nicht angelegt werden. An seiner Stelle liegt eine Datei gleichen Namens."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Mandant();
        // An empty prefix puts AutoBackup in the working folder.
        Schreiben("AutoBackupPfad.cfg", f.praefix);
        f.pflanzen(draussen.Pfad());
        dialoge.log.clear();
        const auto ergebnis = AutoBackup("FIRMA");
        EXPECT_FALSE(ergebnis.gesichert);
        EXPECT_EQ(dialoge.Texte(),
                  std::vector<std::string>{kBackupFehler + f.praefix + "AutoBackup\r\n\r\n" + f.grund});
        EXPECT_TRUE(draussen.Unveraendert());
        // remove_all deletes a link itself without following it, so the planted target stays for
        // the next case.
        fs::remove_all("AutoBackup");
    }
}

// "AutoBackupPfad.cfg" a link, a pipe, a folder: the backup is skipped with
// a message naming the file, and the caller goes on.
TEST_F(AutoBackupGepflanzt, ARefusedPathFileSkipsTheBackup) {
    namespace fs = std::filesystem;
    const struct {
        const char* fall;
        std::function<void(const fs::path&)> pflanzen;
    } faelle[] = {
        {"Verknüpfung", [](const fs::path& d) { fs::create_symlink(d / "geheim", "AutoBackupPfad.cfg"); }},
        {"Pipe", [](const fs::path&) { ASSERT_EQ(::mkfifo("AutoBackupPfad.cfg", 0666), 0); }},
        {"Ordner", [](const fs::path&) { fs::create_directory("AutoBackupPfad.cfg"); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Mandant();
        f.pflanzen(draussen.Pfad());
        dialoge.log.clear();
        const auto ergebnis = AutoBackup("FIRMA");
        EXPECT_FALSE(ergebnis.gesichert);
        // Not even the AutoBackup folder is created.
        EXPECT_FALSE(fs::exists("AutoBackup"));
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{
                                       "Die Datei \"AutoBackupPfad.cfg\" kann nicht gelesen werden: Keine gew\xF6"
                                       "hnliche Datei (Verkn\xFCpfung, Pipe, Ger\xE4t oder Ordner). Autobackup hat "
                                       "keine Sicherungskopien erstellt."});
        // remove_all removes the planted link, pipe or folder so the next case starts clean.
        fs::remove_all("AutoBackupPfad.cfg");
        EXPECT_TRUE(draussen.Unveraendert());
    }
}

// A backup place outside the data folder is taken as the clerk wrote it,
// links included: a link to the drive, a link in the middle of the path, a
// prefix that ends inside a folder's name, also written relative to the
// working folder (a link there to the backup drive). Below it, from
// "AutoBackup" on, nothing follows a link.
TEST_F(AutoBackupGepflanzt, APrefixIsTakenAsWrittenLinksIncluded) {
    namespace fs = std::filesystem;
    const testing::Draussen ort;  // stands for the backup drive
    // echt is the real folder; a link named verweis points to it.
    const fs::path echt = ort.Pfad() / "laufwerk";
    fs::create_directories(echt / "unter");
    fs::create_directory_symlink(echt, ort.Pfad() / "verweis");
    const std::string verweis = (ort.Pfad() / "verweis").string();
    const struct {
        const char* fall;
        std::string praefix;
        fs::path sicherung;  // where the backup folder is really made
    } faelle[] = {
        {"Verknüpfung zum Laufwerk", verweis + "/", echt / "AutoBackup"},
        {"Verknüpfung mittendrin", verweis + "/unter/", echt / "unter" / "AutoBackup"},
        {"Präfix endet im Namen", verweis + "/unter/Lohn", echt / "unter" / "LohnAutoBackup"},
        {"relativ, Verknüpfung im Arbeitsordner", "nas/", echt / "AutoBackup"},
        {"relativ, Verknüpfung mittendrin", "D:\\nas\\unter\\", echt / "unter" / "AutoBackup"},
    };
    // Relative prefixes reach echt through links in the working folder: "nas", and "D:/nas" inside
    // a folder named D:.
    fs::create_directory_symlink(echt, "nas");
    fs::create_directory("D:");
    fs::create_directory_symlink(echt, "D:/nas");
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Mandant();
        // An older segment comes first; only the last one is used.
        Schreiben("AutoBackupPfad.cfg", "C:\\alt;" + f.praefix);
        dialoge.log.clear();
        const auto ergebnis = AutoBackup("FIRMA");
        EXPECT_TRUE(ergebnis.gesichert);
        EXPECT_EQ(ergebnis.ordner, f.praefix + "AutoBackup\\QZ-FIRMA-20180305-0907-4512");
        EXPECT_EQ(Lesen((f.sicherung / "QZ-FIRMA-20180305-0907-4512" / "FIRMA.PER").string()), "personal");
        EXPECT_TRUE(dialoge.log.empty()) << dialoge.Texte().at(0);
        // The clock is fixed, so removing the backup frees name 4512 for the next case.
        fs::remove_all(f.sicherung);
    }

    // A link at "AutoBackup" below that prefix is refused, naming it.
    Schreiben("AutoBackupPfad.cfg", verweis + "/");
    // The refusal names the path as written, through verweis, not the resolved one, and the link
    // stays in place.
    fs::create_directory_symlink(draussen.Pfad(), echt / "AutoBackup");
    dialoge.log.clear();
    const auto ergebnis = AutoBackup("FIRMA");
    EXPECT_FALSE(ergebnis.gesichert);
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kBackupFehler + verweis + "/AutoBackup\r\n\r\nDer Ordner \"" +
                                                        verweis + "/AutoBackup\" kann nicht angelegt werden. An seiner "
                                                        "Stelle liegt eine Verkn\xFCpfung; ihr wird nicht gefolgt."});
    EXPECT_TRUE(draussen.Unveraendert());
    EXPECT_TRUE(fs::is_symlink(echt / "AutoBackup"));
}

// Control characters of the prefix are shown escaped, wherever the message
// shows the path: the place to check and the folder refused.
TEST_F(AutoBackupGepflanzt, ControlCharactersOfThePrefixAreShownEscaped) {
    namespace fs = std::filesystem;
    Mandant();
    // A folder name holding an escape byte and a tab.
    const std::string ordner = "Si\x1B[2Jche\trung";
    Schreiben("AutoBackupPfad.cfg", ordner + "/");
    fs::create_directory(ordner);
    fs::create_directory_symlink(draussen.Pfad(), ordner + "/AutoBackup");
    const auto ergebnis = AutoBackup("FIRMA");
    EXPECT_FALSE(ergebnis.gesichert);
    // The escape byte and the tab are shown as \x1B and \x09, while the printable "[2J" stays as
    // it is.
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{
                                   kBackupFehler + "Si\\x1B[2Jche\\x09rung/AutoBackup\r\n\r\nDer Ordner "
                                                   "\"Si\\x1B[2Jche\\x09rung/AutoBackup\" kann nicht angelegt "
                                                   "werden. An seiner Stelle liegt eine Verkn\xFCpfung; ihr wird nicht "
                                                   "gefolgt."});
    EXPECT_TRUE(draussen.Unveraendert());
    // The length 7 keeps the NUL in the string. NUL, 0x7F and 0x1F become \x00, \x7F and \x1F, the
    // space stays, and the byte 0xE4 passes unchanged.
    EXPECT_EQ(AutoBackupAnzeige(std::string("a\0b\x7F\x1F\x20\xE4", 7)), "a\\x00b\\x7F\\x1F \xE4");
}

// A file the backup skips (a pipe, a link, a second name) or cannot copy:
// the backup keeps the name that says it is incomplete, and one message
// names each file and why, and the folder.
TEST_F(AutoBackupGepflanzt, ASkippedFileLeavesTheBackupIncompleteAndNamed) {
    namespace fs = std::filesystem;
    Mandant();
    // A pipe at FIRMA.STO, and FIRMA.KOR as a second name of the outside file.
    ASSERT_EQ(::mkfifo("FIRMA.STO", 0666), 0);
    ASSERT_EQ(::link(draussen.Geheim().c_str(), "FIRMA.KOR"), 0);
    const auto ergebnis = AutoBackup("FIRMA");
    EXPECT_FALSE(ergebnis.gesichert);
    const std::string arbeit = "AutoBackup\\QZ-FIRMA-20180305-0907-4512-unvollstaendig";
    // The backup keeps its working name because it is incomplete.
    EXPECT_EQ(ergebnis.ordner, arbeit);
    EXPECT_EQ(ergebnis.uebersprungen, std::vector<std::string>{"FIRMA.STO"});
    EXPECT_EQ(ergebnis.mehrereNamen, std::vector<std::string>{"FIRMA.KOR"});
    EXPECT_EQ(dialoge.Texte(),
              std::vector<std::string>{
                  "Autobackup hat folgende Dateien nicht gesichert, weil sie keine gew\xF6hnlichen Dateien sind "
                  "(Verkn\xFCpfung, Pipe, Ger\xE4t oder Ordner): FIRMA.STO\r\n\r\nAutobackup hat folgende Dateien "
                  "nicht gesichert, weil sie noch einen weiteren Namen haben (harte Verkn\xFCpfung) und damit auch "
                  "eine andere Datei sein k\xF6nnen: FIRMA.KOR\r\n\r\nDie Sicherung ist daher unvollst\xE4ndig und "
                  "bleibt im Ordner \"" + arbeit + "\"."});
    auto eintraege = [](const fs::path& o) {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(o)) namen.push_back(e.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    };
    // Only the working-name folder exists; no final name was made.
    EXPECT_EQ(eintraege("AutoBackup"), std::vector<std::string>{"QZ-FIRMA-20180305-0907-4512-unvollstaendig"});
    // Only the four regular files were copied.
    EXPECT_EQ(eintraege("AutoBackup/QZ-FIRMA-20180305-0907-4512-unvollstaendig"),
              (std::vector<std::string>{"FIRMA.ABR", "FIRMA.DSP", "FIRMA.PER", "Lohnver.LOA"}));
    EXPECT_TRUE(draussen.Unveraendert());
}

// The first dialog of every release, shown before any lock is deleted.
const std::string kFreigebenHinweis =
    "Beenden Sie bitte alle anderen brelixon-Lohn-Programme und klicken Sie dann auf OK, um die Lohn-Daten f\xFC"
    "r andere Benutzer freizugeben!";

TEST_F(AutoBackupTest, LohndatenFreigebenDeletesFiveLocksButNotTheLogLock) {
    // Five lock extensions are deleted. FIRMA.SDP and the other firm's lock stay, and a backup is
    // also made at the clock time.
    Mandant();
    for (const char* name : {"FIRMA.SAB", "FIRMA.SAD", "FIRMA.SPE", "FIRMA.SST", "FIRMA.SKO", "FIRMA.SDP",
                             "ANDERE.SAB"}) {
        Schreiben(name, "x");
    }
    EXPECT_TRUE(LohndatenFreigeben("FIRMA"));
    for (const char* name : {"FIRMA.SAB", "FIRMA.SAD", "FIRMA.SPE", "FIRMA.SST", "FIRMA.SKO"}) {
        EXPECT_FALSE(Existiert(name)) << name;
    }
    EXPECT_TRUE(Existiert("FIRMA.SDP"));
    EXPECT_TRUE(Existiert("ANDERE.SAB"));
    EXPECT_TRUE(Existiert("AutoBackup/QZ-FIRMA-20180305-0907-4512/FIRMA.PER"));
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{kFreigebenHinweis, "Daten wurden freigegeben."}));
}

// Without any lock the release still confirms, and the stop file prevents its backup.
TEST_F(AutoBackupTest, LohndatenFreigebenWithoutLocksConfirmsAndStopFileMakesNoBackup) {
    Mandant();
    Schreiben("stopAutoBackup.cfg", "");
    EXPECT_TRUE(LohndatenFreigeben("FIRMA"));
    EXPECT_FALSE(Existiert("AutoBackup"));
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{kFreigebenHinweis, "Daten wurden freigegeben."}));
}

TEST_F(AutoBackupTest, LohndatenFreigebenNamesALockItCannotDeleteAndDoesNotConfirm) {
    // A lock that cannot be deleted: a folder of that name with content.
    std::filesystem::create_directories("FIRMA.SPE/inhalt");
    Schreiben("FIRMA.SAB", "x");
    Schreiben("FIRMA.SKO", "x");
    // Returns false, yet FIRMA.SKO, listed after FIRMA.SPE, is still deleted. The message names
    // the lock and its reason, and the confirmation is not shown.
    EXPECT_FALSE(LohndatenFreigeben("FIRMA"));
    EXPECT_FALSE(Existiert("FIRMA.SAB"));
    EXPECT_FALSE(Existiert("FIRMA.SKO"));
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{
                                   kFreigebenHinweis,
                                   "Die Sperrdatei \"FIRMA.SPE\" konnte nicht gel\xF6scht werden (Der Name bezeichnet "
                                   "einen Ordner). Pr\xFC" "fen Sie bitte die Zugriffsrechte im Datenordner."}));
}

}  // namespace
}  // namespace qz
