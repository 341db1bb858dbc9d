// Hard links planted at the names the program appends to, backs up, saves
// or purges: a second name of a file of the clerk's outside the folder. The
// payroll append, the saves of the record files and the data-protection log
// (its entries and its purge) refuse it, naming the file; the backup does
// not copy it and names it; the linked file stays as it was, and none of
// its bytes end up in another file of the folder. So it is with an inotify
// watch on the files looked at and where none can be set.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "arbeitsordner_fixture.h"
#include "core/errors.h"
#include "core/files.h"
#include "data/abrechnungsdatei.h"
#include "data/aktueller_dienstgeber.h"
#include "data/autobackup.h"
#include "data/dsgvo.h"
#include "data/kennworthash.h"
#include "data/personaldatei.h"
#include "data/sitzung.h"
#include "kennwort_kosten.h"
#include "temp_arbeitsordner.h"
#include "draussen.h"
#include "satzdatei_hilfen.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

// The parameter: whether a watch can be set.
class HarteLinks : public testing::ArbeitsordnerTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        NamenswacheAbschalten(!GetParam());
        ArbeitsordnerTest::SetUp();
    }
    void TearDown() override {
        ArbeitsordnerTest::TearDown();
        NamenswacheAbschalten(false);
    }

    // The files of the folder other than the clerk's file `datei` itself
    // (under its second name) that hold the first record of `geheim`.
    static std::vector<std::string> AnderswoImOrdner(const fs::path& datei, const std::string& geheim,
                                                     std::size_t satz) {
        const std::string stueck = geheim.substr(0, satz);
        std::vector<std::string> funde;
        for (const auto& e : fs::recursive_directory_iterator(".")) {
            std::error_code ec;
            if (!e.is_regular_file(ec) || e.is_symlink(ec) || fs::equivalent(e.path(), datei, ec)) continue;
            if (Lesen(e.path().string()).find(stueck) != std::string::npos) funde.push_back(e.path().string());
        }
        return funde;
    }
};

const std::string kProtokollMehrereNamen =
    "Die Protokoll-Datei \"FIRMA.DSP\" hat noch einen weiteren Namen (harte Verkn\xFCpfung) und wird nicht "
    "beschrieben. Ist sie das DSGVO-Protokoll dieses Dienstgebers, ersetzen Sie sie durch eine Kopie von ihr; sonst "
    "entfernen Sie den Namen \"FIRMA.DSP\" der anderen Datei.";

const std::string kMehrereNamen = "Die Datei hat noch einen weiteren Namen (harte Verkn\xFCpfung).";
// What the refusal of a file with a second name tells the clerk to do.
std::string Rat(const std::string& datei) {
    return " Geh\xF6rt sie zu den Daten dieses Ordners, ersetzen Sie sie durch eine Kopie von ihr; sonst entfernen "
           "Sie den Namen \"" + datei + "\" der anderen Datei.";
}

TEST_P(HarteLinks, AnhaengenVerweigertUndSicherungKopiertNicht) {
    const std::string kAbr = std::string(kAbrechnungssatzGroesse, 'p');
    const std::string kPer = std::string(kPersonalsatzGroesse, 'p');
    // Entries of the log to the purge: kept, as all of a year not yet past.
    const std::string kDsp = std::string(4 * kDsgvoProtokollSatzGroesse, 'p');
    const struct {
        const char* datei;
        std::string geheim;  // the clerk's file, whole records for a record file or the log's purge
        std::function<void()> tun;
        std::string meldung;  // the error or the message, naming the file
        std::size_t satz = 0;  // a record of `geheim` (0: all of it) must be in no other file of the folder
    } faelle[] = {
        {"FIRMA.ABR", std::string(kAbrechnungssatzGroesse, 'p'), [] { AbrechnungAnhaengen("FIRMA", "ABR", testing::Abr(1, 8, 2018)); },
         "Die Datei \"FIRMA.ABR\" kann nicht geschrieben werden: " + kMehrereNamen + Rat("FIRMA.ABR")},
        // A cut-off last record: the append takes the whole records only, and not these.
        {"FIRMA.ABR", std::string(kAbrechnungssatzGroesse, 'p') + "abgeschnitten",
         [] { AbrechnungAnhaengen("FIRMA", "ABR", testing::Abr(1, 8, 2018)); },
         "Die Datei \"FIRMA.ABR\" kann nicht geschrieben werden: " + kMehrereNamen + Rat("FIRMA.ABR")},
        {"FIRMA.DSP", "privat", [] { DsgvoProtokollSchreiben("FIRMA", "Dienstgeber \xF6" "ffnen", 1, 0, 0); },
         kProtokollMehrereNamen},
        {"FIRMA.KOR", "privater Schl\xFCssel",
         [] {
             const AutoBackupErgebnis e = AutoBackup("FIRMA");
             // Without it the backup stays incomplete.
             EXPECT_FALSE(e.gesichert);
             EXPECT_EQ(e.kopiert, std::vector<std::string>{"FIRMA.PER"});
             EXPECT_EQ(e.mehrereNamen, std::vector<std::string>{"FIRMA.KOR"});
             EXPECT_FALSE(fs::exists("AutoBackup/QZ-FIRMA-20180305-0907-4512"));
             EXPECT_FALSE(fs::exists("AutoBackup/QZ-FIRMA-20180305-0907-4512-unvollstaendig/FIRMA.KOR"));
         },
         "Autobackup hat folgende Dateien nicht gesichert, weil sie noch einen weiteren Namen haben (harte "
         "Verkn\xFCpfung) und damit auch eine andere Datei sein k\xF6nnen: FIRMA.KOR\r\n\r\nDie Sicherung ist daher "
         "unvollst\xE4ndig und bleibt im Ordner \"AutoBackup\\QZ-FIRMA-20180305-0907-4512-unvollstaendig\"."},
        // The purge would write the kept entries into a new log of the folder.
        {"FIRMA.DSP", kDsp,
         [] {
             EXPECT_FALSE(DsgvoProtokollBereinigen("FIRMA", true).ausgefuehrt);
             EXPECT_FALSE(fs::exists("FIRMA.SDP"));  // the log's lock ends with the purge
         },
         kProtokollMehrereNamen, kDsgvoProtokollSatzGroesse},
        // The export would write the entries' texts into a table of the folder.
        {"FIRMA.DSP", kDsp, [] { DsgvoProtokollExportieren("FIRMA"); },
         "Die Datei \"FIRMA.DSP\" kann nicht gelesen werden: " + kMehrereNamen + Rat("FIRMA.DSP"), 20},
        // A save of a new key appends it, as the append does.
        {"FIRMA.ABR", kAbr, [] { AbrechnungSpeichern("FIRMA", "ABR", testing::Abr(1, 8, 2018), false); },
         "Die Datei \"FIRMA.ABR\" kann nicht geschrieben werden: " + kMehrereNamen + Rat("FIRMA.ABR"), kAbrechnungssatzGroesse},
        {"FIRMA.PER", kPer, [] { PersonalsatzSpeichern("FIRMA", "PER", testing::Dn(1, "Neu"), true); },
         "Die Datei \"FIRMA.PER\" kann nicht gelesen werden: " + kMehrereNamen + Rat("FIRMA.PER"), kPersonalsatzGroesse},
        // The conversion to the new record format would write the records' fields into a new file.
        {"FIRMA.ABR", std::string(2 * kAbrechnungssatzAltGroesse, 'p'), [] { AbrechnungsdateiKonvertieren("FIRMA"); },
         "Die Datei \"FIRMA.ABR\" kann nicht gelesen werden: " + kMehrereNamen + Rat("FIRMA.ABR"), 800},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        const testing::Draussen draussen(f.geheim);
        for (const auto& e : fs::directory_iterator(".")) fs::remove_all(e.path());
        if (std::string(f.datei) != "FIRMA.PER") Schreiben("FIRMA.PER", "personal");
        ASSERT_EQ(::link(draussen.Geheim().c_str(), f.datei), 0);
        dialoge.log.clear();
        try {
            f.tun();
            EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{f.meldung});
        } catch (const EInOutError& e) {
            EXPECT_EQ(std::string(e.what()), f.meldung);
            EXPECT_TRUE(dialoge.log.empty());
        }
        EXPECT_TRUE(draussen.Unveraendert());
        EXPECT_EQ(fs::hard_link_count(f.datei), 2u);
        EXPECT_EQ(AnderswoImOrdner(draussen.Geheim(), f.geheim, f.satz ? f.satz : f.geheim.size()),
                  std::vector<std::string>{});
    }
}

// "Lohnver.LOA" is read at the start and written anew, with the bytes read,
// at the start (a plain-text password), at every change of employer, after
// a password change and at the end. A second name of a file of the clerk's
// at its name is refused, naming it: planted before the start, the load
// ends at its error before anything is written (no settings file, no
// "DEMO", the program's values untouched); planted while the program runs,
// each save shows one message that also says the session was not saved,
// and the program keeps its values (a password changed here among them)
// until a save finds a file of one name again. The clerk's file stays as
// it was, and none of its bytes end up elsewhere in the folder, neither in
// a session file nor in the backup made after the save.
TEST_P(HarteLinks, SitzungsdateiMitZweitemNamenWirdWederGelesenNochGeschrieben) {
    const testing::KennwortKostenGesenkt kosten;
    const std::string kMeldung =
        "Die Datei \"Lohnver.LOA\" kann nicht gelesen werden: " + kMehrereNamen + Rat("Lohnver.LOA");
    const std::string kNichtGespeichert =
        " Der zuletzt bearbeitete Dienstgeber, die Logo-Einstellung und das Kennwort wurden daher nicht gespeichert.";
    // The clerk's file: a session record naming an employer of the folder,
    // with a password as plain text (which the start would write anew as
    // its hash) and private texts in the reserves.
    const std::string kReserve = "IBAN AT61 1904 3002 3457 3201";
    const std::string kKennwort = "Tagebuch-geheim";
    Sitzungssatz privat;
    privat.LetzterDienstgeber = "FIRMA";
    privat.Kennwort = kKennwort;
    std::copy(kReserve.begin(), kReserve.end(), privat.roh.begin() + 160);
    const Bytes geheim = SitzungssatzKodieren(privat);

    Sitzungssatz geladen = StartwerteSitzung();
    geladen.LetzterDienstgeber = "FIRMA";
    geladen.DruckLogo = false;
    geladen.Kennwort = KennwortHashBilden("eigenes");
    const Bytes eigen = SitzungssatzKodieren(geladen);
    const struct {
        const char* name;
        bool vorDemStart;      // else linked after the start, before the first save
        const char* kennwort;  // the password this program sets before its save, or nullptr
    } faelle[] = {
        {"vor dem Start", true, nullptr},
        {"nach dem Start", false, nullptr},
        {"nach dem Start, Kennwort hier geaendert", false, "neues"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const auto& e : fs::directory_iterator(".")) fs::remove_all(e.path());
        for (const char* n : {"FIRMA.PER", "FIRMA.ABR"}) Schreiben(n, "");
        AktuellerDienstgeber.clear();
        Sitzung = Sitzungssatz{};
        ProgrammKennwort.clear();
        const testing::Draussen draussen(std::string(geheim.begin(), geheim.end()));
        if (!f.vorDemStart) Schreiben("Lohnver.LOA", std::string(eigen.begin(), eigen.end()));
        const auto verlinken = [&] {
            fs::remove("Lohnver.LOA");
            ASSERT_EQ(::link(draussen.Geheim().c_str(), "Lohnver.LOA"), 0);
        };
        const auto unberuehrt = [&] {
            EXPECT_TRUE(draussen.Unveraendert());
            EXPECT_EQ(fs::hard_link_count("Lohnver.LOA"), 2u);
            EXPECT_TRUE(fs::equivalent("Lohnver.LOA", draussen.Geheim()));
            for (const std::string& stueck : {kReserve, kKennwort}) {
                EXPECT_EQ(AnderswoImOrdner(draussen.Geheim(), stueck, stueck.size()), std::vector<std::string>{})
                    << stueck;
            }
        };
        dialoge.log.clear();

        if (f.vorDemStart) {
            verlinken();
            try {
                ProgrammStartLaden();
                ADD_FAILURE() << "kein Fehler";
            } catch (const EMehrereNamen& e) {
                EXPECT_EQ(std::string(e.what()), kMeldung);
            }
            EXPECT_TRUE(dialoge.log.empty());
            EXPECT_TRUE(AktuellerDienstgeber.empty());
            EXPECT_TRUE(ProgrammKennwort.empty());
            std::vector<std::string> ordner;
            for (const auto& e : fs::directory_iterator(".")) ordner.push_back(e.path().filename().string());
            std::sort(ordner.begin(), ordner.end());
            EXPECT_EQ(ordner, (std::vector<std::string>{"FIRMA.ABR", "FIRMA.PER", "Lohnver.LOA"}));
            unberuehrt();
            continue;
        }

        ProgrammStartLaden();
        ASSERT_TRUE(dialoge.log.empty()) << dialoge.Texte().front();
        verlinken();
        if (f.kennwort) KennwortSetzen(f.kennwort);
        AktuellerDienstgeber = "ANDERE";
        SitzungSpeichern();
        SitzungSpeichern();  // the employer chosen, then the end: each save is refused and says so
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>(2, kMeldung + kNichtGespeichert));
        // The program goes on with its own values.
        EXPECT_EQ(AktuellerDienstgeber, "ANDERE");
        EXPECT_TRUE(KennwortStimmt(f.kennwort ? f.kennwort : "eigenes"));
        EXPECT_FALSE(KennwortStimmt(kKennwort));
        dialoge.log.clear();
        const AutoBackupErgebnis sicherung = AutoBackup(AktuellerDienstgeber);
        EXPECT_EQ(sicherung.mehrereNamen, std::vector<std::string>{"Lohnver.LOA"});
        unberuehrt();

        // The clerk takes the name away from the other file: the next save
        // writes this program's session into a file of its own.
        fs::remove("Lohnver.LOA");
        dialoge.log.clear();
        SitzungSpeichern();
        EXPECT_TRUE(dialoge.log.empty());
        EXPECT_TRUE(draussen.Unveraendert());
        EXPECT_EQ(fs::hard_link_count("Lohnver.LOA"), 1u);
        const std::string datei = Lesen("Lohnver.LOA");
        const Sitzungssatz jetzt = SitzungssatzDekodieren(Bytes(datei.begin(), datei.end()));
        EXPECT_EQ(jetzt.LetzterDienstgeber, "ANDERE");
        EXPECT_FALSE(jetzt.DruckLogo);
        EXPECT_TRUE(KennwortPasst(f.kennwort ? f.kennwort : "eigenes", jetzt.Kennwort));
        EXPECT_EQ(std::string(datei.begin() + 160, datei.end()),
                  std::string(eigen.begin() + 160, eigen.end()));  // the reserves loaded at start
    }
}

// The log this program wrote is given a second name while the program runs
// (a co-worker links it elsewhere): the next entry writes it anew as a file
// of one name, with every entry; the second name keeps the log as it was.
// The entry after it is appended in place, or, where no watch can be set,
// written anew as well.
// A log with a second name that the program did not write is refused with
// a message that says what to do, and the command goes on.
TEST_P(HarteLinks, ProtokollMitZweitemNamenWirdNeuGeschrieben) {
    const testing::Draussen draussen;
    const fs::path zweiter = draussen.Pfad() / "zweiter";
    DsgvoProtokollSchreiben("FIRMA", "eins", 1, 0, 0);
    ASSERT_EQ(::link("FIRMA.DSP", zweiter.c_str()), 0);
    DsgvoProtokollSchreiben("FIRMA", "zwei", 1, 0, 0);
    struct stat neu {};
    ASSERT_EQ(::stat("FIRMA.DSP", &neu), 0);
    DsgvoProtokollSchreiben("FIRMA", "drei", 1, 0, 0);
    struct stat danach {};
    ASSERT_EQ(::stat("FIRMA.DSP", &danach), 0);
    EXPECT_EQ(danach.st_ino == neu.st_ino, GetParam());
    EXPECT_TRUE(dialoge.log.empty());
    EXPECT_EQ(fs::hard_link_count("FIRMA.DSP"), 1u);
    std::vector<std::string> eintraege;
    for (const auto& e : DsgvoProtokollLesen("FIRMA")) eintraege.push_back(e.VorgangTyp);
    EXPECT_EQ(eintraege, (std::vector<std::string>{"eins", "zwei", "drei"}));
    EXPECT_EQ(fs::file_size(zweiter), kDsgvoProtokollSatzGroesse);

    // Linked again and then written through the other name: no longer the
    // program's own content.
    fs::remove(zweiter);
    ASSERT_EQ(::link("FIRMA.DSP", zweiter.c_str()), 0);
    testing::InhaltSchreiben(zweiter.string(), std::string(kDsgvoProtokollSatzGroesse, 'z'));
    DsgvoProtokollSchreiben("FIRMA", "vier", 1, 0, 0);
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kProtokollMehrereNamen});
    EXPECT_EQ(Lesen("FIRMA.DSP"), std::string(kDsgvoProtokollSatzGroesse, 'z'));
    EXPECT_EQ(fs::hard_link_count("FIRMA.DSP"), 2u);
}

INSTANTIATE_TEST_SUITE_P(Wache, HarteLinks, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "MitWache" : "OhneWache";
});

}  // namespace
}  // namespace qz
