// Taking back after a failure on a disk that also refuses deletions: a set
// of new files that stays half done names the files written and not
// written, a temporary (of the write path, of a lock) that cannot be
// removed is named in the message, and a backup folder takes its final name
// only when it holds exactly the copies and never over something that
// appeared at that name.
#include <gtest/gtest.h>

#include <cerrno>
#include <regex>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/errors.h"
#include "core/files.h"
#include "core/sperrdatei.h"
#include "data/autobackup.h"
#include "draussen.h"
#include "fehlerinjektion/dateiaufrufe.h"
#include "fehlerinjektion/umgebung.h"
#include "temp_arbeitsordner.h"
#include "ui/testing/scripted_dialogs.h"

namespace qz::fi {
namespace {

using testing::Eintraege;
using testing::InhaltLesen;
using testing::InhaltSchreiben;

class Zuruecknahme : public OrdnerTest {
protected:
    // The number of the first call of a fault-free run of `tun` whose text
    // begins with `anfang` and holds `auch`.
    template <class Tun>
    static long AufrufNr(Tun tun, const std::string& anfang, const std::string& auch = "") {
        Scharf({});
        tun();
        Entschaerfen();
        for (std::size_t i = 0; i < Aufrufe().size(); ++i)
            if (Aufrufe()[i].rfind(anfang, 0) == 0 && Aufrufe()[i].find(auch) != std::string::npos)
                return static_cast<long>(i) + 1;
        return 0;
    }
    // The message of the error `tun` raises under the fault, "" for none.
    template <class Tun>
    static std::string Fehlertext(Tun tun, const Auftrag& auftrag) {
        Scharf(auftrag);
        std::string text;
        try {
            tun();
        } catch (const EInOutError& e) {
            text = e.what();
        }
        Entschaerfen();
        return text;
    }
};

// A message with the random letters of temporaries' names as X.
std::string OhneZufall(const std::string& text) {
    std::string s = std::regex_replace(text, std::regex("\\.neu-[A-Za-z0-9]{6}"), ".neu-XXXXXX");
    return std::regex_replace(s, std::regex("~[A-Za-z0-9]{10}"), "~XXXXXXXXXX");
}

const NeuerInhalt kPaar[] = {{"ELDA\\X.BG", "BG"}, {"ELDA\\X.LF", "LF"}};

void PaarSchreiben() {
    fs::remove_all("ELDA");
    fs::create_directory("ELDA");
    DateienErsetzen(kPaar);
}

// The second rename of the pair fails, and the deletion that takes back the
// first file or that removes the second temporary is refused too: each stays
// and is named. Without refusals nothing stays.
TEST_F(Zuruecknahme, EinHalberSatzUndEineTemporaereWerdenGenannt) {
    const long n = AufrufNr(PaarSchreiben, "rename(X.LF.neu-");
    ASSERT_GT(n, 0);
    const std::string kFehler = "Die Datei \"ELDA\\X.LF\" kann nicht geschrieben werden: E/A-Fehler 5.";
    const struct {
        const char* verweigert;  // deletions refused
        std::string text;        // random letters as X
        std::vector<std::string> bleibt;
    } faelle[] = {
        {"", kFehler, {}},
        {"X.BG", kFehler + " Die zusammengeh\xF6rigen Dateien sind damit unvollst\xE4ndig: geschrieben "
                           "\"ELDA\\X.BG\", nicht geschrieben \"ELDA\\X.LF\".",
         {"X.BG"}},
        {"X.LF.neu-*", kFehler + " Die tempor\xE4re Datei \"ELDA\\X.LF.neu-XXXXXX\" konnte nicht "
                                 "gel\xF6scht werden.",
         {"X.LF.neu-"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.verweigert);
        LoeschenVerweigern(f.verweigert, EIO);
        const std::string text = Fehlertext(PaarSchreiben, {Modus::Einmal, n, EIO});
        LoeschenVerweigern("", 0);
        ASSERT_TRUE(Injiziert());
        EXPECT_EQ(OhneZufall(text), f.text);
        const std::vector<std::string> da = Eintraege("ELDA");
        ASSERT_EQ(da.size(), f.bleibt.size());
        for (std::size_t i = 0; i < da.size(); ++i) EXPECT_EQ(da[i].rfind(f.bleibt[i], 0), 0u) << da[i];
    }
}

// A write of the second file fails and the first one's temporary cannot be
// removed: named as well.
TEST_F(Zuruecknahme, EineTemporaereNachEinemSchreibfehlerWirdGenannt) {
    const long n = AufrufNr(PaarSchreiben, "write(X.LF.neu-");
    ASSERT_GT(n, 0);
    LoeschenVerweigern("X.BG.neu-*", EIO);
    const std::string text = Fehlertext(PaarSchreiben, {Modus::Einmal, n, ENOSPC});
    LoeschenVerweigern("", 0);
    EXPECT_EQ(OhneZufall(text), "Die Datei \"ELDA\\X.LF\" kann nicht geschrieben werden: Kein Speicherplatz auf "
                                "dem Datentr\xE4ger. Die tempor\xE4re Datei \"ELDA\\X.BG.neu-XXXXXX\" konnte nicht "
                                "gel\xF6scht werden.");
    ASSERT_EQ(Eintraege("ELDA").size(), 1u);
    EXPECT_EQ(Eintraege("ELDA")[0].rfind("X.BG.neu-", 0), 0u);
}

// Another program takes the lock of a fresh temporary before its creator
// does (it clears leftovers): the creator removes it and takes another
// name; when the removal is refused the temporary is named.
TEST_F(Zuruecknahme, EineFrischeTemporaereOhneSperreBleibtNieStill) {
    Verweigern({"X.BG.neu-*", Aufruf::Sperren, EWOULDBLOCK, 1});
    DateiErsetzen("X.BG", std::string_view("neu"));
    EXPECT_EQ(NichtMehrVerweigern(), 1);
    EXPECT_EQ(Eintraege("."), std::vector<std::string>{"X.BG"});
    EXPECT_EQ(InhaltLesen("X.BG"), "neu");

    Verweigern({"X.BG.neu-*", Aufruf::Sperren, EWOULDBLOCK, 1});
    LoeschenVerweigern("X.BG.neu-*", EIO);
    try {
        DateiErsetzen("X.BG", std::string_view("neuer"));
        ADD_FAILURE() << "kein Fehler";
    } catch (const EInOutError& e) {
        EXPECT_EQ(OhneZufall(e.what()), "Die Datei \"X.BG\" kann nicht geschrieben werden: E/A-Fehler 5. Die "
                                        "tempor\xE4re Datei \"X.BG.neu-XXXXXX\" konnte nicht gel\xF6scht werden.");
    }
    LoeschenVerweigern("", 0);
    EXPECT_EQ(InhaltLesen("X.BG"), "neu");
}

// The lock's temporary cannot be removed after it was linked to the lock
// name: the lock is taken back and the temporary named.
TEST_F(Zuruecknahme, DieTemporaereEinerSperreBleibtNieStill) {
    LoeschenVerweigern("FIRMA.SAB~*", EIO);
    Sperrdatei sperre;
    try {
        sperre.Anlegen("FIRMA.SAB", "Daten (Typ) bearbeiten");
        ADD_FAILURE() << "kein Fehler";
    } catch (const EInOutError& e) {
        EXPECT_EQ(OhneZufall(e.what()), "Die Sperrdatei FIRMA.SAB kann nicht angelegt werden. Die tempor\xE4re Datei "
                                        "\"FIRMA.SAB~XXXXXXXXXX\" konnte nicht gel\xF6scht werden.");
    }
    LoeschenVerweigern("", 0);
    EXPECT_FALSE(sperre.Gehalten());
    EXPECT_FALSE(fs::exists("FIRMA.SAB"));
    ASSERT_EQ(Eintraege(".").size(), 1u);
    EXPECT_EQ(Eintraege(".")[0].rfind("FIRMA.SAB~", 0), 0u);
}

// While the backup copies, another program puts a file into its working
// folder: the backup stays incomplete and says so. Another program puts a
// link at its final name right before the rename: the next name is taken
// and the link stays as it was.
TEST_F(Zuruecknahme, EineSicherungWirdNurMitGenauIhrenKopienFertig) {
    testing::Draussen draussen;
    InhaltSchreiben("FIRMA.PER", "personal");
    InhaltSchreiben("Lohnver.LOA", "sitzung");
    const std::string arbeit = "AutoBackup/QZ-FIRMA-20180305-0907-4512-unvollstaendig";
    Vorher("fsync(Lohnver.LOA)", [&] { InhaltSchreiben(arbeit + "/fremd", "fremd"); });
    Scharf({});
    AutoBackupErgebnis e = AutoBackup("FIRMA");
    Entschaerfen();
    EXPECT_FALSE(e.gesichert);
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{
                                   "Autobackup konnte keine Sicherungskopien erstellen! Pr\xFC" "fen Sie bitte die "
                                   "Verf\xFCgbarkeit des Datentr\xE4gers AutoBackup\r\n\r\nDer Ordner \"AutoBackup\\"
                                   "QZ-FIRMA-20180305-0907-4512-unvollstaendig\" enth\xE4lt Dateien, die nicht zur "
                                   "Sicherung geh\xF6ren; er bleibt unvollst\xE4ndig."});
    EXPECT_EQ(Eintraege("AutoBackup"), std::vector<std::string>{"QZ-FIRMA-20180305-0907-4512-unvollstaendig"});
    EXPECT_EQ(Eintraege(arbeit), (std::vector<std::string>{"FIRMA.PER", "Lohnver.LOA", "fremd"}));

    fs::remove_all("AutoBackup");
    dialoge.log.clear();
    Vorher("rename(QZ-FIRMA-20180305-0907-4512-unvollstaendig",
           [&] { fs::create_directory_symlink(draussen.Pfad(), "AutoBackup/QZ-FIRMA-20180305-0907-4512"); });
    Scharf({});
    e = AutoBackup("FIRMA");
    Entschaerfen();
    EXPECT_TRUE(e.gesichert);
    EXPECT_EQ(e.ordner, "AutoBackup\\QZ-FIRMA-20180305-0907-4513");
    EXPECT_TRUE(dialoge.log.empty());
    EXPECT_EQ(Eintraege("AutoBackup"),
              (std::vector<std::string>{"QZ-FIRMA-20180305-0907-4512", "QZ-FIRMA-20180305-0907-4513"}));
    EXPECT_EQ(fs::read_symlink("AutoBackup/QZ-FIRMA-20180305-0907-4512"), draussen.Pfad());
    EXPECT_EQ(InhaltLesen("AutoBackup/QZ-FIRMA-20180305-0907-4513/FIRMA.PER"), "personal");
    EXPECT_TRUE(draussen.Unveraendert());
}

// The copies are flushed, and so are their names in the working folder
// before it takes its final name: when that flush fails, the backup stays
// incomplete, since after a crash its final name could hold fewer copies.
TEST_F(Zuruecknahme, EineSicherungIstErstMitDenNamenIhrerKopienFertig) {
    InhaltSchreiben("FIRMA.PER", "personal");
    InhaltSchreiben("Lohnver.LOA", "sitzung");
    const long n = AufrufNr([] { AutoBackup("FIRMA"); }, "fsync(QZ-FIRMA-20180305-0907-4512-unvollstaendig");
    ASSERT_GT(n, 0) << "der Arbeitsordner der Sicherung wird nicht auf die Platte gebracht";
    fs::remove_all("AutoBackup");
    dialoge.log.clear();
    Scharf({Modus::Einmal, n, EIO});
    const AutoBackupErgebnis e = AutoBackup("FIRMA");
    Entschaerfen();
    EXPECT_FALSE(e.gesichert);
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(dialoge.Texte()[0].rfind("Autobackup konnte keine Sicherungskopien erstellen!", 0), 0u);
    EXPECT_EQ(Eintraege("AutoBackup"), std::vector<std::string>{"QZ-FIRMA-20180305-0907-4512-unvollstaendig"});
}

}  // namespace
}  // namespace qz::fi
