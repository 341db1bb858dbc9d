// The program start: guard, start-up load, windows, splash, login, loop.
#include <gtest/gtest.h>

#include <algorithm>

#include "entry/lohnarten.h"
#include "entry/persform.h"
#include "reportui/druoptform.h"
#include "shell/einzelinstanz.h"
#include "shell/hauptmenue.h"
#include "shell/passworddlg.h"
#include "shell/programmstart.h"
#include "shell/wartenform.h"
#include "start_fixture.h"

namespace qz {
namespace {

using Programmstart = testing::StartTest;

// The quoted employer name is empty because a first start in an empty folder has no last employer
// yet; the first test expects this text as the first message of the start.
const std::string kLetzterDienstgeberMeldung =
    "brelixon Lohnverrechnung - Die Daten des zuletzt bearbeiteten Dienstgebers \"\" sind beschädigt, oder "
    "existieren nicht mehr - wählen Sie bitte nach dem Programmstart einen anderen Dienstgeber aus!";

TEST_F(Programmstart, ErsterStartImLeerenOrdnerZeigtDasHauptfensterUndSichertBeimSchliessen) {
    // A nonzero value before the start, so that the check for 0 inside the loop shows the start
    // reset it.
    VorschlagMonat = 7;
    bool schleife = false;
    ablauf.hauptschleife = [&](ui::Form& haupt) {
        schleife = true;
        EXPECT_EQ(&haupt, &Hauptmenue());
        EXPECT_TRUE(haupt.Visible());
        EXPECT_EQ(haupt.Caption(), "brelixon Lohnverrechnung - Version 2018-ZUZ");
        EXPECT_EQ(ui::Anwendung().Title(), "Lohnverrechnung 2018");
        EXPECT_EQ(VorschlagMonat, 0);
        EXPECT_EQ(Hauptmenue().DienstgeberLabel.Caption(), "DEMO");
        // The splash was shown first; its first tick closes it.
        EXPECT_EQ(ablauf.gezeigt, (std::vector<std::string>{"TWartenForm", "THauptmenue"}));
        ASSERT_NE(WartenForm(), nullptr);
        EXPECT_TRUE(WartenForm()->Visible());
        // The splash stays for 700 ms: after 699 ms it is still visible, and the 700th ms hides
        // it.
        ablauf.Vergehen(699);
        EXPECT_TRUE(WartenForm()->Visible());
        ablauf.Vergehen(1);
        EXPECT_FALSE(WartenForm()->Visible());
        // The long-lived windows of both groups exist.
        EXPECT_TRUE(DruOptFormVorhanden());
        EXPECT_NE(PersForm, nullptr);
        EXPECT_NE(PersFormLohnarten, nullptr);
        // Session, settings and DEMO's three files.
        EXPECT_EQ(Lesen("Lohnver.LOA").size(), 416u);
        EXPECT_EQ(Lesen("GLOB.DAT").size(), 3252u);
        EXPECT_TRUE(Existiert("DEMO.PER") && Lesen("DEMO.PER").empty());
        EXPECT_TRUE(Existiert("DEMO.ABR") && Lesen("DEMO.ABR").empty());
        EXPECT_EQ(Lesen("DEMO.ADR").size(), 4136u);
        EXPECT_TRUE(Sicherungen().empty());
        // The guard is held while the program runs.
        EXPECT_TRUE(Einzelinstanz("Lohnverrechnung 2018").LaeuftBereits());
        haupt.Close();
    };
    // Closing the main window ends the loop, and the program returns 0; the backup folder checked
    // below is made after the loop.
    EXPECT_EQ(ProgrammAusfuehren(), 0);
    EXPECT_TRUE(schleife);
    EXPECT_TRUE(ablauf.modal.empty());  // the default password asks nothing
    ASSERT_FALSE(dialoge.log.empty());
    EXPECT_EQ(dialoge.log.front().text, kLetzterDienstgeberMeldung);
    EXPECT_EQ(Sicherungen().size(), 1u);
    EXPECT_TRUE(Existiert("AutoBackup/" + Sicherungen().at(0) + "/DEMO.ADR"));
    // The guard is released at the end.
    EXPECT_TRUE(Einzelinstanz("Lohnverrechnung 2018").Haelt());
}

TEST_F(Programmstart, ZweiteKopieDerselbenEditionEndetMit255) {
    struct Fall {
        int edition;
        std::string gehalten;  // the guard another process holds
        bool mehrfachMarker;
        int exitcode;
    };
    // The guard blocks only when another process holds the same edition's name and no multi-start
    // marker exists, except for 2017, which blocks even with the marker.
    const Fall faelle[] = {
        {2018, "Lohnverrechnung 2018", false, 255},
        {2018, "Lohnverrechnung 2018", true, 0},
        {2017, "Lohnverrechnung 2018", false, 0},
        {2018, "Lohnverrechnung 2017", false, 0},
        {2017, "Lohnverrechnung 2017", true, 255},  // the 2017 edition always guards
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.edition) + " " + f.gehalten + (f.mehrfachMarker ? " mit Marker" : ""));
        // Each case starts without marker, session or settings, so a missing session file
        // afterwards proves the blocked start loaded nothing.
        for (const char* d : {"LohnvMultiStart.cfg", "Lohnver.LOA", "GLOB.DAT"}) std::filesystem::remove(d);
        if (f.mehrfachMarker) Schreiben("LohnvMultiStart.cfg", "");
        EditionWaehlen(f.edition);
        dialoge.log.clear();
        ablauf.gezeigt.clear();
        bool schleife = false;
        ablauf.hauptschleife = [&](ui::Form& haupt) {
            schleife = true;
            haupt.Close();
        };
        {
            // The other process's guard is held only inside this block and released before the
            // next case.
            Einzelinstanz anderer(f.gehalten);
            ASSERT_TRUE(anderer.Haelt());
            EXPECT_EQ(ProgrammAusfuehren(), f.exitcode);
        }
        if (f.exitcode == 255) {
            // The message, and nothing else is loaded or shown.
            EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{LaeuftBereitsMeldung(f.edition)});
            EXPECT_EQ(LaeuftBereitsMeldung(f.edition),
                      "Die Lohnverrechnung " + std::to_string(f.edition) +
                          " läuft bereits und kann nicht gleichzeitig zwei mal gestartet werden!");
            EXPECT_FALSE(Existiert("Lohnver.LOA"));
            EXPECT_FALSE(schleife);
            EXPECT_TRUE(ablauf.gezeigt.empty());
        } else {
            EXPECT_TRUE(schleife);
        }
        // Frees every form between cases, so each run starts with no windows left over.
        ui::Anwendung().FreeAll();
    }
}

TEST_F(Programmstart, FalscheAnmeldungZeigtKeinHauptfensterUndEndet) {
    ProgrammStartLaden();
    KennwortSetzen("Ab");
    SitzungSpeichern();
    // The wrong password runs first; the cleared ProgrammKennwort forces each start to take the
    // password from the saved session file.
    for (const bool richtig : {false, true}) {
        SCOPED_TRACE(richtig);
        ProgrammKennwort.clear();
        dialoge.log.clear();
        ablauf.gezeigt.clear();
        ablauf.BeiModal("TPasswordDlg", [&](ui::Form& form) {
            auto& d = static_cast<TPasswordDlg&>(form);
            d.Password.UserInput(richtig ? "Ab" : "ab");
            d.OKBtn.UserClick();
        });
        bool schleife = false;
        ablauf.hauptschleife = [&](ui::Form& haupt) {
            schleife = true;
            haupt.Close();
        };
        EXPECT_EQ(ProgrammAusfuehren(), 0);
        EXPECT_EQ(schleife, richtig);
        EXPECT_EQ(testing::StartTest::Enthaelt(ablauf.gezeigt, "THauptmenue"), richtig);
        EXPECT_EQ(Enthaelt(dialoge.Texte(), "Das von Ihnen eingegebene Kennwort ist falsch!"), !richtig);
        // A backup is made only after the main loop ran, so a refused login leaves none.
        EXPECT_EQ(Sicherungen().size(), richtig ? 1u : 0u);
        ui::Anwendung().FreeAll();
    }
}

// Lock files of the current employer that no running program holds are
// named after the login, with the offer to release them; No keeps them.
TEST_F(Programmstart, HinterlasseneSperrdateienWerdenBeimStartGenannt) {
    ProgrammStartLaden();
    SitzungSpeichern();
    // Written without a flock, this is the lock file a stopped program leaves behind, which the
    // start should name.
    Schreiben("DEMO.SPE", "Daten (Typ) bearbeiten");
    dialoge.log.clear();
    // The single scripted "Nein" must be used up by the one question; the file then remains.
    dialoge.Antworten({Antwort::Nein});
    bool schleife = false;
    ablauf.hauptschleife = [&](ui::Form& haupt) {
        schleife = true;
        haupt.Close();
    };
    EXPECT_EQ(ProgrammAusfuehren(), 0);
    EXPECT_TRUE(schleife);
    const std::string frage =
        "Die Sperrdatei \"DEMO.SPE\" stammt von einem Lohn-Programm, das beendet wurde, ohne sie zu l\xF6schen; "
        "kein laufendes Programm h\xE4lt sie. Wollen Sie sie jetzt l\xF6schen, um die Lohndaten freizugeben?";
    ASSERT_FALSE(dialoge.log.empty());
    EXPECT_EQ(dialoge.log.front().text, frage);
    const auto texte = dialoge.Texte();
    // The question is asked exactly once, not again later in the start.
    EXPECT_EQ(std::count(texte.begin(), texte.end(), frage), 1);
    EXPECT_TRUE(dialoge.antworten.empty());
    EXPECT_TRUE(Existiert("DEMO.SPE"));
}

TEST_F(Programmstart, FehlerBeimLadenZeigtDieFehlerboxUndEndet) {
    // A session file this short fails to load, so the start shows one error box, opens no window,
    // never reaches the loop and returns nonzero.
    Schreiben("Lohnver.LOA", "kurz");
    bool schleife = false;
    ablauf.hauptschleife = [&](ui::Form&) { schleife = true; };
    EXPECT_NE(ProgrammAusfuehren(), 0);
    EXPECT_FALSE(schleife);
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Fehler);
    EXPECT_TRUE(ablauf.gezeigt.empty());
}

}  // namespace
}  // namespace qz
