// The backup at the moments where another program or a failing disk can
// spoil it: a file that cannot be read leaves the backup incomplete and is
// named with its error; the working folder swapped for a link or another
// folder right before its final rename gives a failed backup, and a link put
// at the final name that way is removed again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/clock.h"
#include "data/autobackup.h"
#include "draussen.h"
#include "fehlerinjektion/dateiaufrufe.h"
#include "fehlerinjektion/umgebung.h"
#include "temp_arbeitsordner.h"
#include "ui/testing/scripted_dialogs.h"

namespace qz::fi {
namespace {

namespace fs = std::filesystem;
using testing::Eintraege;
using testing::InhaltLesen;
using testing::InhaltSchreiben;

class Sicherung : public OrdnerTest {
protected:
    void SetUp() override {
        OrdnerTest::SetUp();
        InhaltSchreiben("FIRMA.PER", "personal");
        InhaltSchreiben("FIRMA.ABR", "abrechnung");
        InhaltSchreiben("Lohnver.LOA", "sitzung");
    }
};

const std::string kArbeit = "AutoBackup/QZ-FIRMA-20180305-0907-4512-unvollstaendig";
const std::string kFertig = "AutoBackup/QZ-FIRMA-20180305-0907-4512";

// A file of the list that cannot be opened or read: the other files are
// still copied, the backup keeps its incomplete name, and the message names
// the file with its error, not the backup drive.
TEST_F(Sicherung, EineUnlesbareDateiLaesstSieUnvollstaendigUndWirdGenannt) {
    const struct {
        const char* fall;
        std::function<void()> stoeren;  // armed right before the backup
        std::string grund;
    } faelle[] = {
        {"verweigert", [] { Verweigern({"FIRMA.ABR", Aufruf::Oeffnen, EACCES}); },
         "Die Datei \"FIRMA.ABR\" kann nicht gelesen werden: Zugriff verweigert."},
        {"Lesefehler",
         [] {
             // The number of the first read of the file in a run without fault.
             Scharf({});
             AutoBackup("FIRMA");
             Entschaerfen();
             fs::remove_all("AutoBackup");
             const auto& a = Aufrufe();
             const auto it = std::find_if(a.begin(), a.end(), [](const std::string& t) { return t == "read(FIRMA.ABR)"; });
             ASSERT_NE(it, a.end());
             Scharf({Modus::Einmal, static_cast<long>(it - a.begin()) + 1, EIO});
         },
         "Die Datei \"FIRMA.ABR\" kann nicht gelesen werden: E/A-Fehler 5."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        fs::remove_all("AutoBackup");
        f.stoeren();
        dialoge.log.clear();
        const AutoBackupErgebnis e = AutoBackup("FIRMA");
        Entschaerfen();
        NichtMehrVerweigern();
        EXPECT_FALSE(e.gesichert);
        EXPECT_EQ(e.kopiert, (std::vector<std::string>{"FIRMA.PER", "Lohnver.LOA"}));
        ASSERT_EQ(e.nichtKopiert.size(), 1u);
        EXPECT_EQ(e.nichtKopiert[0].datei, "FIRMA.ABR");
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Autobackup konnte folgende Dateien nicht sichern:\r\n" +
                                                            f.grund +
                                                            "\r\n\r\nDie Sicherung ist daher unvollst\xE4ndig und "
                                                            "bleibt im Ordner \"AutoBackup\\QZ-FIRMA-20180305-0907-"
                                                            "4512-unvollstaendig\"."});
        EXPECT_EQ(Eintraege("AutoBackup"), std::vector<std::string>{"QZ-FIRMA-20180305-0907-4512-unvollstaendig"});
        EXPECT_EQ(Eintraege(kArbeit), (std::vector<std::string>{"FIRMA.PER", "Lohnver.LOA"}));
        EXPECT_EQ(InhaltLesen(kArbeit + "/FIRMA.PER"), "personal");
    }
}

// Right before the working folder takes its final name, another program
// renames it away and puts a link (or a folder of its own) at its name: the
// rename then gives the final name to that. The backup is reported as
// failed, naming the folder; the link is removed, the other folder stays as
// it is, and nothing outside changes.
TEST_F(Sicherung, EinVorDerUmbenennungGetauschterOrdnerIstKeineSicherung) {
    const std::string kFehler =
        "Autobackup konnte keine Sicherungskopien erstellen! Pr\xFC" "fen Sie bitte die Verf\xFCgbarkeit des "
        "Datentr\xE4gers AutoBackup\r\n\r\nDer Ordner \"AutoBackup\\QZ-FIRMA-20180305-0907-4512\" ist nicht der "
        "Ordner, in den Autobackup kopiert hat: Er wurde w\xE4hrend der Sicherung ausgetauscht.";
    for (const bool link : {true, false}) {
        SCOPED_TRACE(link ? "Verknüpfung" : "anderer Ordner");
        testing::Draussen draussen;
        fs::remove_all("AutoBackup");
        Vorher("rename(QZ-FIRMA-20180305-0907-4512-unvollstaendig", [&] {
            fs::rename(kArbeit, "AutoBackup/weg");
            if (link) {
                fs::create_directory_symlink(draussen.Pfad(), kArbeit);
            } else {
                fs::create_directory(kArbeit);
                InhaltSchreiben(kArbeit + "/FIRMA.PER", "untergeschoben");
            }
        });
        Scharf({});
        dialoge.log.clear();
        const AutoBackupErgebnis e = AutoBackup("FIRMA");
        Entschaerfen();
        EXPECT_FALSE(e.gesichert);
        EXPECT_EQ(dialoge.Texte(),
                  std::vector<std::string>{kFehler + (link ? " Die Verkn\xFCpfung an seiner Stelle wurde entfernt." : "")});
        if (link) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(kFertig)));
            EXPECT_EQ(Eintraege("AutoBackup"), std::vector<std::string>{"weg"});
        } else {
            EXPECT_TRUE(fs::is_directory(fs::symlink_status(kFertig)));
            EXPECT_EQ(InhaltLesen(kFertig + "/FIRMA.PER"), "untergeschoben");
        }
        // The copies are where they were made.
        EXPECT_EQ(InhaltLesen("AutoBackup/weg/FIRMA.PER"), "personal");
        EXPECT_TRUE(draussen.Unveraendert());
    }
}

}  // namespace
}  // namespace qz::fi
