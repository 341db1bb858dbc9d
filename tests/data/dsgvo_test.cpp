/*
 * Tests the data-protection log of an employer. The writers append fixed-size entries to
 * "<name>.DSP" under the lock file "<name>.SDP", and the reader decodes them. The purge drops
 * entries dated before one year ago and leaves no working files behind. The export writes the
 * entries as a semicolon table into "CSVBerichte" and opens that folder through the shell. Each
 * test runs in the working folder of ArbeitsordnerTest, whose clock `uhr` reads 5.3.2018 9:07:45
 * until a test sets it, and whose `dialoge.log` collects every message shown.
 */
#include "data/dsgvo.h"

#include <cstring>

#include "arbeitsordner_fixture.h"
#include "sperrmeldung.h"
#include "core/errors.h"
#include "core/fields.h"
#include "core/files.h"
#include "ui/testing/recording_shell.h"

namespace qz {
namespace {

using testing::ArbeitsordnerTest;
using testing::Zeit;

// The entry of "Dienstgeber öffnen " at 5.3.2018 09:07:45, written from the
// documented offsets.
std::string GoldenerEintrag() {
    // One entry is 252 bytes, since two entries make 504. Every byte not set below stays zero.
    std::string b(252, '\0');
    const std::string vorgang = "Dienstgeber \xF6" "ffnen ";
    // Each text field is a length byte followed by its characters: the process text has its length
    // at 4 and its characters from 5, the date text its length at 106 and its characters from 107.
    b[4] = static_cast<char>(vorgang.size());
    std::memcpy(&b[5], vorgang.data(), vorgang.size());
    // Day, month and time parts are written without leading zeros, so 09:07:45 becomes "9:7:45".
    const std::string datum = "5.3.2018 9:7:45";
    b[106] = static_cast<char>(datum.size());
    std::memcpy(&b[107], datum.data(), datum.size());
    // DatumZahl 20180305 little-endian
    b[128] = '\x51';
    b[129] = '\xED';
    b[130] = '\x33';
    b[131] = '\x01';
    b[212] = '\x01';  // BenutzerID 1; PersonalID and AbrechnungID 0
    return b;
}

class DsgvoTest : public ArbeitsordnerTest {
protected:
    // Records each call that would open a folder, so the export tests can check that call without
    // a real shell.
    RecordingShell shell;
    // The single shell call expected after an export that wrote its table.
    const std::vector<RecordingShell::Aufruf> kOrdnerGeoeffnet{
        {RecordingShell::Aufruf::Art::Oeffnen, "CSVBerichte\\", {}}};

    // Appends an entry with a given date straight through the writer.
    void EintragAm(int jahr, int monat, int tag, const std::string& text) {
        // The clock is set before the write, since the entry takes both its date text and
        // DatumZahl from it.
        uhr.Setzen(Zeit(jahr, monat, tag, 12, 0, 0));
        DsgvoProtokollSchreiben("FIRMA", text, 1, 0, 0);
    }
    std::vector<std::string> Vorgaenge() {
        std::vector<std::string> v;
        for (const auto& e : DsgvoProtokollLesen("FIRMA")) v.push_back(e.VorgangTyp);
        return v;
    }
};

TEST_F(DsgvoTest, EntryIsByteExactAtTheOffsets) {
    // Written at the fixture's default clock, so the file must equal the golden entry byte for
    // byte, with no lock file left and no message shown.
    EXPECT_TRUE(DsgvoProtokollieren("FIRMA", "Dienstgeber \xF6" "ffnen "));
    EXPECT_EQ(Lesen("FIRMA.DSP"), GoldenerEintrag());
    EXPECT_FALSE(Existiert("FIRMA.SDP"));
    EXPECT_TRUE(dialoge.log.empty());

    // The decoder must read the same offsets back from the raw bytes.
    const auto satz = DsgvoProtokollSatz::Dekodieren(reinterpret_cast<const std::uint8_t*>(GoldenerEintrag().data()));
    EXPECT_EQ(satz.DatumUhrzeit, "5.3.2018 9:7:45");
    EXPECT_EQ(satz.DatumZahl, 20180305);
    EXPECT_EQ(satz.BenutzerID, 1);
}

TEST_F(DsgvoTest, EntriesAreAppendedInOrderWithTheirIds) {
    DsgvoProtokollSchreiben("FIRMA", "eins", 1, 0, 0);
    // The last second of the year checks that two-digit day, month and time parts come through
    // whole, as in "31.12.2018 23:59:59".
    uhr.Setzen(Zeit(2018, 12, 31, 23, 59, 59));
    DsgvoProtokollSchreiben("FIRMA", "zwei", 7, 8, 9);
    const auto e = DsgvoProtokollLesen("FIRMA");
    ASSERT_EQ(e.size(), 2u);
    // Two entries of 252 bytes: the second is appended after the first, not written over it.
    EXPECT_EQ(Lesen("FIRMA.DSP").size(), 504u);
    EXPECT_EQ(e[1].VorgangTyp, "zwei");
    EXPECT_EQ(e[1].DatumUhrzeit, "31.12.2018 23:59:59");
    EXPECT_EQ(e[1].DatumZahl, 20181231);
    EXPECT_EQ(e[1].BenutzerID, 7);
    EXPECT_EQ(e[1].PersonalID, 8);
    EXPECT_EQ(e[1].AbrechnungID, 9);
}

TEST_F(DsgvoTest, LongTextIsCutToFifty) {
    const std::string lang(60, 'x');
    // Sixty characters go in; only the first 50 are stored, and the length byte says 50.
    DsgvoProtokollieren("FIRMA", lang);
    EXPECT_EQ(Vorgaenge(), std::vector<std::string>{std::string(50, 'x')});
    EXPECT_EQ(static_cast<unsigned char>(Lesen("FIRMA.DSP")[4]), 50);
}

TEST_F(DsgvoTest, HeldLogLockWritesNothingAndSaysNothing) {
    // The lock is held as another program would hold it. The entry is then dropped without a
    // message, and the lock's content stays as it was.
    testing::FremdeSperre fremd("FIRMA.SDP", "DSGVO-Protokoll");
    EXPECT_FALSE(DsgvoProtokollieren("FIRMA", "Dienstgeber \xF6" "ffnen "));
    EXPECT_FALSE(Existiert("FIRMA.DSP"));
    EXPECT_TRUE(dialoge.log.empty());
    EXPECT_EQ(Lesen("FIRMA.SDP"), "DSGVO-Protokoll");
}

// A log lock left by a program that stopped (or by a purge whose lock could
// not be erased) does not switch the log off: the next entry is written and
// the leftover erased.
TEST_F(DsgvoTest, LeftoverLogLockDoesNotStopTheLog) {
    // Same content as a held lock, but only a plain file that nothing holds.
    Schreiben("FIRMA.SDP", "DSGVO-Protokoll");
    EXPECT_TRUE(DsgvoProtokollieren("FIRMA", "Dienstgeber \xF6" "ffnen "));
    EXPECT_EQ(Vorgaenge(), std::vector<std::string>{"Dienstgeber \xF6" "ffnen "});
    EXPECT_FALSE(Existiert("FIRMA.SDP"));
    EXPECT_TRUE(dialoge.log.empty());
}

TEST_F(DsgvoTest, LogThatCannotBeCreatedIsReported) {
    // A folder at the log's name makes creating the file fail. The writer reports this once, with
    // a text that quotes the file name.
    std::filesystem::create_directory("FIRMA.DSP");
    DsgvoProtokollSchreiben("FIRMA", "x", 1, 0, 0);
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{DsgvoKeineDateiMeldung("FIRMA.DSP")});
    EXPECT_NE(DsgvoKeineDateiMeldung("FIRMA.DSP").find("\"FIRMA.DSP\""), std::string::npos);
}

TEST_F(DsgvoTest, PurgeKeepsEntriesOfExactlyOneYearAgo) {
    EintragAm(2018, 2, 28, "alt");
    EintragAm(2018, 3, 1, "grenze");
    EintragAm(2018, 3, 2, "neu");

    // On 1.3.2019 the limit is 20180301: the entry of 28.2.2018 lies before it and is removed,
    // while the one of 1.3.2018 is kept.
    uhr.Setzen(Zeit(2019, 3, 1));
    auto r = DsgvoProtokollBereinigen("FIRMA", true);
    EXPECT_TRUE(r.ausgefuehrt);
    EXPECT_EQ(r.grenze, 20180301);
    EXPECT_EQ(r.entfernt, 1);
    EXPECT_EQ(Vorgaenge(), (std::vector<std::string>{"grenze", "neu"}));
    EXPECT_EQ(dialoge.Texte(),
              std::vector<std::string>{"DSGVO-Protokoll: 1 Eintr\xE4ge vor dem Datum 20180301 gel\xF6scht!"});

    // A day later the limit is 20180302 and the former border entry goes. With meldung false, no
    // second message is added.
    uhr.Setzen(Zeit(2019, 3, 2));
    r = DsgvoProtokollBereinigen("FIRMA", false);
    EXPECT_EQ(r.entfernt, 1);
    EXPECT_EQ(Vorgaenge(), std::vector<std::string>{"neu"});
    EXPECT_EQ(dialoge.log.size(), 1u);  // no message without meldung

    // The purge's lock and its "_DP" and "RecoverDSP" files are all gone afterwards.
    for (const char* name : {"FIRMA._DP", "FIRMA.RecoverDSP", "FIRMA.SDP"}) EXPECT_FALSE(Existiert(name)) << name;
}

TEST_F(DsgvoTest, PurgeThatRemovesNothingIsSilentAndKeepsTheBytes) {
    EintragAm(2018, 6, 1, "a");
    EintragAm(2018, 7, 1, "b");
    const std::string vorher = Lesen("FIRMA.DSP");
    // Both entries lie within a year of 1.1.2019 (limit 20180101). The log is therefore left byte
    // for byte, with no message and no "_DP".
    uhr.Setzen(Zeit(2019, 1, 1));
    const auto r = DsgvoProtokollBereinigen("FIRMA", true);
    EXPECT_TRUE(r.ausgefuehrt);
    EXPECT_EQ(r.entfernt, 0);
    EXPECT_EQ(Lesen("FIRMA.DSP"), vorher);
    EXPECT_TRUE(dialoge.log.empty());
    EXPECT_FALSE(Existiert("FIRMA._DP"));
}

TEST_F(DsgvoTest, PurgeWithoutLogDoesNothing) {
    const auto r = DsgvoProtokollBereinigen("FIRMA", true);
    EXPECT_FALSE(r.ausgefuehrt);
    EXPECT_FALSE(Existiert("FIRMA.DSP"));
    EXPECT_FALSE(Existiert("FIRMA.SDP"));
}

TEST_F(DsgvoTest, PurgeWaitsForTheLogLock) {
    EintragAm(2017, 1, 1, "alt");
    // With the lock held, the purge reports ausgefuehrt false and leaves the log, even though
    // "alt" is over a year old. It shows nothing and leaves the lock where it is.
    testing::FremdeSperre fremd("FIRMA.SDP", "DSGVO-Protokoll");
    uhr.Setzen(Zeit(2019, 1, 1));
    const auto r = DsgvoProtokollBereinigen("FIRMA", true);
    EXPECT_FALSE(r.ausgefuehrt);
    EXPECT_EQ(Vorgaenge(), std::vector<std::string>{"alt"});
    EXPECT_TRUE(Existiert("FIRMA.SDP"));
    EXPECT_TRUE(dialoge.log.empty());
}

TEST_F(DsgvoTest, RecoverCopyIsRestoredWhenTheLogIsMissing) {
    EintragAm(2018, 6, 1, "gerettet");
    // The log exists only as "RecoverDSP", with a "_DP" beside it, as after a purge stopped
    // midway.
    std::filesystem::rename("FIRMA.DSP", "FIRMA.RecoverDSP");
    Schreiben("FIRMA._DP", "");
    uhr.Setzen(Zeit(2019, 1, 1));
    // The copy is put back as the log and the message says so. "gerettet" lies within the year and
    // stays.
    const auto r = DsgvoProtokollBereinigen("FIRMA", true);
    EXPECT_TRUE(r.ausgefuehrt);
    EXPECT_EQ(Vorgaenge(), std::vector<std::string>{"gerettet"});
    EXPECT_FALSE(Existiert("FIRMA.RecoverDSP"));
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_NE(dialoge.log[0].text.find("FIRMA.RecoverDSP"), std::string::npos);
    EXPECT_NE(dialoge.log[0].text.find("wiederhergestellt"), std::string::npos);
}

TEST_F(DsgvoTest, RecoverCopyIsKeptBesideANewLog) {
    EintragAm(2018, 6, 1, "alt");
    // A new log is written after the copy was moved aside, so both files exist.
    std::filesystem::rename("FIRMA.DSP", "FIRMA.RecoverDSP");
    const std::string gesichert = Lesen("FIRMA.RecoverDSP");
    EintragAm(2018, 12, 1, "neu");
    uhr.Setzen(Zeit(2019, 1, 1));
    // With a log present, the recover copy is neither merged nor removed: it stays byte for byte,
    // and the message names it.
    DsgvoProtokollBereinigen("FIRMA", true);
    EXPECT_EQ(Lesen("FIRMA.RecoverDSP"), gesichert);
    EXPECT_EQ(Vorgaenge(), std::vector<std::string>{"neu"});
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_NE(dialoge.log[0].text.find("FIRMA.RecoverDSP"), std::string::npos);
}

TEST_F(DsgvoTest, DamagedLogIsRefusedUnchanged) {
    EintragAm(2017, 1, 1, "alt");
    // Three extra bytes make the length no multiple of the entry size.
    Schreiben("FIRMA.DSP", Lesen("FIRMA.DSP") + "xyz");
    const std::string vorher = Lesen("FIRMA.DSP");
    uhr.Setzen(Zeit(2019, 1, 1));
    // The damaged log is refused with EInOutError before anything is written: the file stays as it
    // was, and neither lock nor "_DP" remains.
    EXPECT_THROW(DsgvoProtokollBereinigen("FIRMA", true), EInOutError);
    EXPECT_EQ(Lesen("FIRMA.DSP"), vorher);
    EXPECT_FALSE(Existiert("FIRMA.SDP"));
    EXPECT_FALSE(Existiert("FIRMA._DP"));
}

// A log whose last entry was cut off (the program stopped while writing
// it): the next entry takes its place, and the log is whole again for the
// purge, the export and every command that logs. So it is when the entry
// is appended in place and when the log is written anew (no watch can be
// set on it).
class DsgvoAbgeschnitten : public DsgvoTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // A parameter of true keeps the name watch on, and false switches it off. The setting is
        // made before the base SetUp and restored after its TearDown, so no other test inherits
        // it.
        NamenswacheAbschalten(!GetParam());
        DsgvoTest::SetUp();
    }
    void TearDown() override {
        DsgvoTest::TearDown();
        NamenswacheAbschalten(false);
    }
};

TEST_P(DsgvoAbgeschnitten, NaechsterEintragErsetztDenAbgeschnittenen) {
    EintragAm(2018, 2, 1, "eins");
    EintragAm(2018, 3, 1, "zwei");
    const std::string ganz = Lesen("FIRMA.DSP");
    // The first 100 bytes of an entry are appended, as a write stopped midway would leave them.
    Schreiben("FIRMA.DSP", ganz + ganz.substr(0, 100));
    EintragAm(2018, 4, 1, "drei");
    EXPECT_EQ(Lesen("FIRMA.DSP").substr(0, ganz.size()), ganz);
    uhr.Setzen(Zeit(2018, 5, 1));
    EXPECT_TRUE(DsgvoProtokollieren("FIRMA", "DSGVO Daten l\xF6schen bis 201012"));
    // Four whole entries remain, with no trace of the 100 stray bytes.
    EXPECT_EQ(Lesen("FIRMA.DSP").size(), 4 * kDsgvoProtokollSatzGroesse);
    EXPECT_EQ(Vorgaenge(), (std::vector<std::string>{"eins", "zwei", "drei", "DSGVO Daten l\xF6schen bis 201012"}));

    uhr.Setzen(Zeit(2019, 3, 1, 8, 5, 6));
    // The name joins year, month, day, hour, minute and second without padding: 2019, 3, 1, 8, 5,
    // 6 gives 201931856.
    EXPECT_EQ(DsgvoProtokollExportieren("FIRMA"), "CSVBerichte\\FIRMA_Protokoll201931856.csv");
    EXPECT_EQ(Lesen("CSVBerichte/FIRMA_Protokoll201931856.csv"),
              "BenutzerID;Datum Uhrzeit;VorgangTyp;PersonalID;AbrechnungID\r\n"
              "1;1.2.2018 12:0:0;eins;0;0\r\n"
              "1;1.3.2018 12:0:0;zwei;0;0\r\n"
              "1;1.4.2018 12:0:0;drei;0;0\r\n"
              "1;1.5.2018 0:0:0;DSGVO Daten l\xF6schen bis 201012;0;0\r\n");
    // With the limit at 20180301, only "eins" of 1.2.2018 goes, and meldung false keeps the log of
    // messages empty.
    const auto r = DsgvoProtokollBereinigen("FIRMA", false);
    EXPECT_TRUE(r.ausgefuehrt);
    EXPECT_EQ(r.entfernt, 1);
    EXPECT_EQ(Vorgaenge(), (std::vector<std::string>{"zwei", "drei", "DSGVO Daten l\xF6schen bis 201012"}));
    EXPECT_TRUE(dialoge.log.empty());
}

INSTANTIATE_TEST_SUITE_P(Wache, DsgvoAbgeschnitten, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "MitWache" : "OhneWache";
                         });

TEST_F(DsgvoTest, CsvExportHasExactNameHeaderAndRows) {
    DsgvoProtokollieren("FIRMA", "Dienstgeber \xF6" "ffnen ");
    uhr.Setzen(Zeit(2018, 11, 25, 14, 3, 9));
    DsgvoProtokollSchreiben("FIRMA", "Kennwort \xE4ndern", 1, 12, 34);

    uhr.Setzen(Zeit(2019, 1, 2, 8, 5, 6));
    const std::string name = DsgvoProtokollExportieren("FIRMA");
    // 2.1.2019 8:05:06 gives 201912856. The returned name uses a backslash, while the test reads
    // the file through a slash.
    EXPECT_EQ(name, "CSVBerichte\\FIRMA_Protokoll201912856.csv");
    // A header row comes first, then one row per entry, with fields joined by ';' and rows ended
    // by CR LF.
    EXPECT_EQ(Lesen("CSVBerichte/FIRMA_Protokoll201912856.csv"),
              "BenutzerID;Datum Uhrzeit;VorgangTyp;PersonalID;AbrechnungID\r\n"
              "1;5.3.2018 9:7:45;Dienstgeber \xF6" "ffnen ;0;0\r\n"
              "1;25.11.2018 14:3:9;Kennwort \xE4ndern;12;34\r\n");
    EXPECT_TRUE(dialoge.log.empty());
    EXPECT_EQ(shell.aufrufe, kOrdnerGeoeffnet);
}

TEST_F(DsgvoTest, ExportWithoutLogDoesNothing) {
    // Without a log, the export returns an empty name and creates neither the folder nor a shell
    // call.
    EXPECT_EQ(DsgvoProtokollExportieren("FIRMA"), "");
    EXPECT_FALSE(Existiert("CSVBerichte"));
    EXPECT_TRUE(dialoge.log.empty());
    EXPECT_TRUE(shell.aufrufe.empty());
}

TEST_F(DsgvoTest, ProtokollAbfragenLogsThenExports) {
    // The query logs its own entry first, at the default clock. The export that follows therefore
    // holds it and is named from 2018, 3, 5, 9, 7, 45.
    const std::string name = DsgvoProtokollAbfragen("FIRMA");
    EXPECT_EQ(name, "CSVBerichte\\FIRMA_Protokoll2018359745.csv");
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Klicken Sie auf OK und warten Sie bitte, bis der Ordner mit "
                                                        "dem Protokoll ge\xF6" "ffnet wird!"});
    EXPECT_EQ(Lesen("CSVBerichte/FIRMA_Protokoll2018359745.csv"),
              "BenutzerID;Datum Uhrzeit;VorgangTyp;PersonalID;AbrechnungID\r\n"
              "1;5.3.2018 9:7:45;DSGVO-Protokoll abfragen;0;0\r\n");
    EXPECT_EQ(shell.aufrufe, kOrdnerGeoeffnet);
}

}  // namespace
}  // namespace qz
