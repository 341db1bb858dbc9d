// Lock files and the log purge under a disk that refuses a deletion or a
// rename: a lock that cannot be erased is named, never left silently, and
// does not stop the next command for good; the purge's failed rename names
// the command that frees the data connection.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/files.h"
#include "core/sperrdatei.h"
#include "data/autobackup.h"
#include "data/dsgvo.h"
#include "data/sperren.h"
#include "fehlerinjektion/dateiaufrufe.h"
#include "fehlerinjektion/umgebung.h"
#include "temp_arbeitsordner.h"
#include "ui/testing/scripted_dialogs.h"

namespace qz::fi {
namespace {

using testing::InhaltLesen;
using testing::InhaltSchreiben;

const std::string kNichtGeloescht =
    "Die Sperrdatei \"FIRMA.SAB\" konnte nicht gel\xF6scht werden (Zugriff verweigert). Pr\xFC"
    "fen Sie bitte die Zugriffsrechte im Datenordner.";

Zeitpunkt Am(int jahr, int monat, int tag) {
    Zeitpunkt z;
    z.datum = Datum{jahr, monat, tag};
    z.stunde = 12;
    return z;
}

class Sperrdateien : public ::testing::Test {
protected:
    void SetUp() override {
        ordner_.Betreten("qzsperren");
        UhrSetzen(&uhr);
    }
    void TearDown() override {
        LoeschenVerweigern("", 0);
        Entschaerfen();
        UhrSetzen(nullptr);
        ordner_.Verlassen();
    }
    static bool Existiert(const char* name) { return fs::exists(name); }
    std::vector<std::string> Vorgaenge() {
        std::vector<std::string> v;
        for (const auto& e : DsgvoProtokollLesen("FIRMA")) v.push_back(e.VorgangTyp);
        return v;
    }

    FesteUhr uhr{Am(2018, 3, 5)};
    ScriptedDialogs dialoge;

private:
    testing::TemporaererArbeitsordner ordner_;
};

// The deletion at the end of a command fails: the clerk is told which file
// stayed; the other lock is erased. The next command finds the file unheld
// and offers the release instead of saying that someone is working.
TEST_F(Sperrdateien, ALockThatCannotBeErasedIsNamedAndLaterOfferedForRelease) {
    LoeschenVerweigern("FIRMA.SAB", EACCES);
    {
        SperrenSatz sperren("FIRMA");
        ASSERT_TRUE(AbrechnungsSperrenNehmen(sperren));
    }
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kNichtGeloescht});
    EXPECT_TRUE(Existiert("FIRMA.SAB"));
    EXPECT_FALSE(Existiert("FIRMA.SPE"));

    LoeschenVerweigern("", 0);
    dialoge.log.clear();
    dialoge.Antworten({Antwort::Ja});
    {
        SperrenSatz sperren("FIRMA");
        EXPECT_FALSE(AbrechnungsSperrenNehmen(sperren));
    }
    ASSERT_FALSE(dialoge.log.empty());
    EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Frage);
    EXPECT_NE(dialoge.log[0].text.find("\"FIRMA.SAB\""), std::string::npos);
    EXPECT_EQ(dialoge.Texte().back(), "Die Sperrdatei \"FIRMA.SAB\" wurde gel\xF6scht. Daten wurden freigegeben.");
    EXPECT_FALSE(Existiert("FIRMA.SAB"));
}

// Yes to the offer of leftovers, and one of them cannot be deleted: it is
// named with the reason, the other one goes, and data are not called free.
// The one that stayed is a leftover again, offered next time.
TEST_F(Sperrdateien, AnOfferedLeftoverThatCannotBeDeletedIsNamed) {
    InhaltSchreiben("FIRMA.SAB", "alt");
    InhaltSchreiben("FIRMA.SPE", "alt");
    InhaltSchreiben("stopAutoBackup.cfg", "");
    LoeschenVerweigern("FIRMA.SAB", EACCES);
    dialoge.Antworten({Antwort::Ja});
    HinterlasseneSperrenMelden("FIRMA");
    ASSERT_EQ(dialoge.Texte().size(), 3u);
    EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Frage);
    EXPECT_EQ(dialoge.Texte()[1], kNichtGeloescht);
    EXPECT_EQ(dialoge.Texte()[2], "Die Sperrdatei \"FIRMA.SPE\" wurde gel\xF6scht.");
    EXPECT_TRUE(Existiert("FIRMA.SAB"));
    EXPECT_FALSE(Existiert("FIRMA.SPE"));
    EXPECT_EQ(SperrdateiPruefen("FIRMA.SAB"), SperrdateiLage::Hinterlassen);
}

// The log lock of an entry cannot be erased: named, and the next entry is
// still written (the leftover is taken over and erased).
TEST_F(Sperrdateien, ALogLockThatCannotBeErasedDoesNotStopTheLog) {
    LoeschenVerweigern("FIRMA.SDP", EACCES);
    EXPECT_TRUE(DsgvoProtokollieren("FIRMA", "eins"));
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{
                                   "Die Sperrdatei \"FIRMA.SDP\" konnte nicht gel\xF6scht werden (Zugriff verweigert). "
                                   "Pr\xFC" "fen Sie bitte die Zugriffsrechte im Datenordner."});
    ASSERT_TRUE(Existiert("FIRMA.SDP"));

    LoeschenVerweigern("", 0);
    dialoge.log.clear();
    EXPECT_TRUE(DsgvoProtokollieren("FIRMA", "zwei"));
    EXPECT_EQ(Vorgaenge(), (std::vector<std::string>{"eins", "zwei"}));
    EXPECT_FALSE(Existiert("FIRMA.SDP"));
    EXPECT_TRUE(dialoge.log.empty());
}

// "Lohndaten freigeben" names the lock it cannot erase and does not confirm.
TEST_F(Sperrdateien, ReleaseNamesTheLockItCannotErase) {
    InhaltSchreiben("FIRMA.SAB", "alt");
    InhaltSchreiben("FIRMA.SPE", "alt");
    InhaltSchreiben("stopAutoBackup.cfg", "");
    LoeschenVerweigern("FIRMA.SAB", EACCES);
    EXPECT_FALSE(LohndatenFreigeben("FIRMA"));
    ASSERT_EQ(dialoge.Texte().size(), 2u);
    EXPECT_EQ(dialoge.Texte()[1], kNichtGeloescht);
    EXPECT_TRUE(Existiert("FIRMA.SAB"));
    EXPECT_FALSE(Existiert("FIRMA.SPE"));
}

// The purge's last rename fails: the message tells the clerk to choose
// "Extras / Datenverbindung freigeben"; the log stays as it was.
TEST_F(Sperrdateien, PurgeWhoseRenameFailsNamesDatenverbindungFreigeben) {
    auto anlegen = [this] {
        fs::remove("FIRMA.DSP");
        uhr.Setzen(Am(2017, 1, 1));
        DsgvoProtokollSchreiben("FIRMA", "alt", 1, 0, 0);
        uhr.Setzen(Am(2018, 6, 1));
        DsgvoProtokollSchreiben("FIRMA", "neu", 1, 0, 0);
        uhr.Setzen(Am(2019, 1, 1));
    };
    // Where the kept entries are renamed over the log, counted in a run
    // without a fault.
    anlegen();
    Scharf({});
    DsgvoProtokollBereinigen("FIRMA", true);
    Entschaerfen();
    long n = 0;
    for (std::size_t i = 0; i < Aufrufe().size(); ++i) {
        const std::string& a = Aufrufe()[i];
        if (a.rfind("rename(", 0) == 0 && a.find("FIRMA._DP -> ") != std::string::npos &&
            a.find("FIRMA.DSP)") != std::string::npos)
            n = static_cast<long>(i) + 1;
    }
    ASSERT_GT(n, 0);

    anlegen();
    const std::string vorher = InhaltLesen("FIRMA.DSP");
    dialoge.log.clear();
    Scharf({Modus::Einmal, n, EIO});
    const auto r = DsgvoProtokollBereinigen("FIRMA", true);
    Entschaerfen();
    ASSERT_TRUE(Injiziert());
    EXPECT_FALSE(r.ausgefuehrt);
    EXPECT_EQ(dialoge.Texte(),
              std::vector<std::string>{
                  "Der Vorgang konnte nicht abgeschlossen werden. Pr\xFC" "fen Sie bitte die Netzwerkverbindung und "
                  "Windows-Zugriffsrechte. Beenden Sie das Modul und w\xE4hlen Sie dann im Hauptmen\xFC / Extras / "
                  "Datenverbindung freigeben! F\xFChren Sie den Vorgang dann nochmals aus."});
    EXPECT_EQ(InhaltLesen("FIRMA.DSP"), vorher);
    EXPECT_FALSE(Existiert("FIRMA.SDP"));
}

}  // namespace
}  // namespace qz::fi
