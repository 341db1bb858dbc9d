// Links, pipes and devices planted at the names of the record files, the
// data-protection log and the files of the backup: nothing outside the
// folder changes, nothing waits, and the message names the file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <random>

#include "arbeitsordner_fixture.h"
#include "begrenzt_ausfuehren.h"
#include "core/errors.h"
#include "data/autobackup.h"
#include "data/dsgvo.h"
#include "data/satzdatei.h"

namespace qz {
namespace {

namespace fs = std::filesystem;
using testing::BegrenztAusfuehren;

// Runs in the working folder and keeps a second folder outside it, in the system temp directory,
// holding one file "geheim" as the target of the planted links.
class GepflanzteSatzdateien : public testing::ArbeitsordnerTest {
protected:
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        // A random suffix keeps apart runs that share the temp directory.
        draussen_ = fs::temp_directory_path() / ("qz_draussen_" + std::to_string(std::random_device{}()));
        fs::create_directories(draussen_);
        testing::InhaltSchreiben((draussen_ / "geheim").string(), "privat");
    }
    void TearDown() override {
        fs::remove_all(draussen_);
        ArbeitsordnerTest::TearDown();
    }
    // Passes only if "geheim" still reads "privat" and the outside folder has exactly one entry,
    // so nothing was written through a link or created beside it.
    void DraussenUnveraendert() const {
        EXPECT_EQ(testing::InhaltLesen((draussen_ / "geheim").string()), "privat");
        EXPECT_EQ(std::distance(fs::directory_iterator(draussen_), fs::directory_iterator()), 1);
    }
    fs::path draussen_;
};

TEST_F(GepflanzteSatzdateien, PipeOrDeviceAtARecordFileIsRefusedNamingItAndNothingWaits) {
    const struct {
        const char* art;
        std::function<void(const std::string&)> pflanzen;
    } pflanzen[] = {
        {"Pipe", [](const std::string& n) { ASSERT_EQ(::mkfifo(n.c_str(), 0666), 0); }},
        {"/dev/zero", [](const std::string& n) { fs::create_symlink("/dev/zero", n); }},
        {"Verknüpfung nach draußen", [this](const std::string& n) { fs::create_symlink(draussen_ / "geheim", n); }},
    };
    const struct {
        const char* art;
        std::function<void(const std::string&)> tun;
    } zugriffe[] = {
        {"DateiVerfuegbar", [](const std::string& n) { DateiVerfuegbar(n); }},
        {"DateiSperre", [](const std::string& n) { DateiSperre sperre(n); }},
        {"Satzleser", [](const std::string& n) { Satzleser leser(n, 4); }},
        {"SatzdateiLesen", [](const std::string& n) { SatzdateiLesen(n, 4); }},
        {"SatzAnhaengen", [](const std::string& n) { SatzAnhaengen(n, Bytes{1, 2, 3, 4}); }},
    };
    // Each of the three plants is put at both record file names and met by each of the five
    // accesses, and every access must fail with the same message.
    for (const auto& pflanze : pflanzen) {
        for (const char* endung : {".PER", ".ABR"}) {
            const std::string name = std::string("FIRMA") + endung;
            // Clears the previous plant, since neither mkfifo nor create_symlink works over an
            // existing name.
            fs::remove(name);
            pflanze.pflanzen(name);
            for (const auto& zugriff : zugriffe) {
                SCOPED_TRACE(std::string(pflanze.art) + " bei " + name + " / " + zugriff.art);
                // An empty result means the call did not finish, so a read blocked on a pipe or an
                // endless device fails the test as "hängt" instead of hanging it.
                const std::optional<std::string> text = BegrenztAusfuehren([&]() -> std::string {
                    try {
                        // Only EInOutError is turned into its text. A call that succeeds gives
                        // "kein Fehler", which never matches the expected message.
                        zugriff.tun(name);
                    } catch (const EInOutError& e) {
                        return e.what();
                    }
                    return "kein Fehler";
                });
                ASSERT_TRUE(text.has_value()) << "hängt";
                EXPECT_EQ(*text, "Die Datei \"" + name +
                                     "\" kann nicht gelesen werden: Keine gew\xF6hnliche Datei (Verkn\xFCpfung, "
                                     "Pipe, Ger\xE4t oder Ordner).");
            }
            DraussenUnveraendert();
        }
    }
}

TEST_F(GepflanzteSatzdateien, LinkAtTheLogIsNeverWrittenThrough) {
    // A link to the existing file and a link to a name not yet there must both be refused.
    for (const fs::path& ziel : {draussen_ / "geheim", draussen_ / "neu"}) {
        SCOPED_TRACE(ziel.string());
        fs::remove("FIRMA.DSP");
        fs::create_symlink(ziel, "FIRMA.DSP");
        // Cleared for each target, so each round expects exactly its one message.
        dialoge.log.clear();
        DsgvoProtokollSchreiben("FIRMA", "Dienstgeber öffnen", 1, 0, 0);
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{DsgvoKeineDateiMeldung("FIRMA.DSP")});
        // The link itself is left in place, not replaced by a new file.
        EXPECT_TRUE(fs::is_symlink("FIRMA.DSP"));
        DraussenUnveraendert();
    }
}

TEST_F(GepflanzteSatzdateien, BackupCopiesRegularFilesOnlyAndNamesTheSkippedOnes) {
    Schreiben("FIRMA.PER", "personal");
    fs::create_symlink(draussen_ / "geheim", "FIRMA.KOR");
    fs::create_symlink("/dev/zero", "FIRMA.ABR");
    ASSERT_EQ(::mkfifo("FIRMA.STO", 0666), 0);
    // Run under the time limit, since copying the pipe or /dev/zero would not end.
    const std::optional<std::string> text = BegrenztAusfuehren([] {
        const AutoBackupErgebnis e = AutoBackup("FIRMA");
        std::string s = e.gesichert ? "gesichert:" : "nicht gesichert:";
        for (const auto& d : e.kopiert) s += " " + d;
        s += " |";
        for (const auto& d : e.uebersprungen) s += " " + d;
        return s;
    });
    ASSERT_TRUE(text.has_value()) << "hängt";
    // Only the regular file is copied. The link, the device link and the pipe are listed as
    // skipped, and the backup counts as not made.
    EXPECT_EQ(*text, "nicht gesichert: FIRMA.PER | FIRMA.ABR FIRMA.STO FIRMA.KOR");
    // Run here as well, for the message and the folder, which stays
    // incomplete without the files skipped.
    fs::remove_all("AutoBackup");
    dialoge.log.clear();
    const AutoBackupErgebnis e = AutoBackup("FIRMA");
    EXPECT_EQ(dialoge.Texte(),
              std::vector<std::string>{
                  "Autobackup hat folgende Dateien nicht gesichert, weil sie keine gew\xF6hnlichen Dateien sind "
                  "(Verkn\xFCpfung, Pipe, Ger\xE4t oder Ordner): FIRMA.ABR, FIRMA.STO, FIRMA.KOR\r\n\r\nDie Sicherung "
                  "ist daher unvollst\xE4ndig und bleibt im Ordner \"AutoBackup\\QZ-FIRMA-20180305-0907-4512-"
                  "unvollstaendig\"."});
    // The backup folder carries the "-unvollstaendig" suffix instead of its plain name.
    EXPECT_FALSE(fs::exists("AutoBackup/QZ-FIRMA-20180305-0907-4512"));
    const std::string ordner = "AutoBackup/QZ-FIRMA-20180305-0907-4512-unvollstaendig/";
    EXPECT_EQ(Lesen(ordner + "FIRMA.PER"), "personal");
    // symlink_status shows that not even a link was copied under these names.
    EXPECT_FALSE(fs::exists(fs::symlink_status(ordner + "FIRMA.KOR")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(ordner + "FIRMA.ABR")));
    DraussenUnveraendert();
}

}  // namespace
}  // namespace qz
