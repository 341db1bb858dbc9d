// The login at start.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/kennworthash.h"
#include "data/sitzung.h"
#include "shell/passworddlg.h"
#include "shell_fixture.h"

namespace qz {
namespace {

using Anmeldung = testing::ShellTest;

TEST_F(Anmeldung, StandardkennwortStartetOhneDialog) {
    ProgrammStartLaden();
    dialoge.log.clear();
    EXPECT_TRUE(AnmeldungPruefen());
    EXPECT_TRUE(ablauf.modal.empty());
    EXPECT_TRUE(dialoge.log.empty());
}

TEST_F(Anmeldung, NachAenderungWirdBeimNaechstenStartGefragt) {
    ProgrammStartLaden();
    dialoge.Eingaben({"Ab", "Ab"});
    ASSERT_TRUE(KennwortAendern());
    SitzungSpeichern();

    enum class Weg { OK, Enter, Abbrechen, Escape };
    struct Fall {
        std::string eingabe;
        Weg weg;
        bool angemeldet;
    };
    const Fall faelle[] = {
        {"Ab", Weg::OK, true},         {"Ab", Weg::Enter, true},      {"ab", Weg::OK, false},
        {"AB", Weg::OK, false},        {"Ab ", Weg::OK, false},       {"", Weg::OK, false},
        {"Ab", Weg::Abbrechen, false}, {"Ab", Weg::Escape, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe + " " + std::to_string(static_cast<int>(f.weg)));
        // The next start.
        ProgrammKennwort.clear();
        ProgrammStartLaden();
        dialoge.log.clear();
        ablauf.modal.clear();
        ablauf.BeiModal("TPasswordDlg", [&](ui::Form& form) {
            auto& d = static_cast<TPasswordDlg&>(form);
            EXPECT_EQ(d.Caption(), "Anmelden bei brelixon Lohnverrechnung");
            EXPECT_EQ(d.Password.PasswordChar(), '*');
            EXPECT_FALSE(d.BenutzerComboBox.Enabled());
            EXPECT_EQ(d.BenutzerComboBox.Text(), "QZ-Benutzer");
            d.Password.UserInput(f.eingabe);
            switch (f.weg) {
                case Weg::OK: d.OKBtn.UserClick(); break;
                case Weg::Enter: d.Password.UserKey('\r'); break;
                case Weg::Abbrechen: d.CancelBtn.UserClick(); break;
                case Weg::Escape: d.Password.UserKey('\x1b'); break;
            }
        });
        EXPECT_EQ(AnmeldungPruefen(), f.angemeldet);
        EXPECT_EQ(ablauf.modal, std::vector<std::string>{"TPasswordDlg"});
        EXPECT_EQ(dialoge.Texte(), f.angemeldet ? std::vector<std::string>{}
                                                : std::vector<std::string>{"Das von Ihnen eingegebene Kennwort ist falsch!"});
    }
}

TEST_F(Anmeldung, EingabeZaehltMitHoechstens50Zeichen) {
    KennwortSetzen(std::string(50, 'k'));
    TPasswordDlg dlg;  // the long-lived dialog of the program start
    ablauf.BeiModal("TPasswordDlg", [](ui::Form& form) {
        auto& d = static_cast<TPasswordDlg&>(form);
        d.Password.UserInput(std::string(60, 'k'));
        d.OKBtn.UserClick();
    });
    EXPECT_TRUE(AnmeldungPruefen(&dlg));
    EXPECT_EQ(dlg.Password.Text(), "");  // nothing typed stays behind
    EXPECT_EQ(dlg.Eingegeben(), "");
}

// The password, right or wrong, typed at the login or for a change, is
// stored only as a salted hash and appears in no file of the working folder
// (session, data-protection log, backups) and in no message.
TEST_F(Anmeldung, KennwortStehtNirgendsImKlartext) {
    ProgrammStartLaden();
    dialoge.Eingaben({"Geheim-4711", "Geheim-4711"});
    ASSERT_TRUE(KennwortAendern());
    SitzungSpeichern();
    for (const std::string eingabe : {"Falsch-0815", "Geheim-4711"}) {
        ProgrammKennwort.clear();
        ProgrammStartLaden();
        ablauf.BeiModal("TPasswordDlg", [&](ui::Form& form) {
            auto& d = static_cast<TPasswordDlg&>(form);
            d.Password.UserInput(eingabe);
            d.OKBtn.UserClick();
        });
        EXPECT_EQ(AnmeldungPruefen(), eingabe == "Geheim-4711");
    }
    const std::string hash = Lesen("Lohnver.LOA").substr(110, 50);
    EXPECT_TRUE(IstKennwortHash(hash));
    // Two hashes of the same password differ by their salt.
    EXPECT_NE(KennwortHashBilden("Geheim-4711"), KennwortHashBilden("Geheim-4711"));
    for (const auto& e : std::filesystem::recursive_directory_iterator(".")) {
        if (!e.is_regular_file()) continue;
        const std::string inhalt = Lesen(e.path().string());
        for (const char* klartext : {"Geheim-4711", "Falsch-0815"})
            EXPECT_EQ(inhalt.find(klartext), std::string::npos) << e.path() << " " << klartext;
    }
    for (const std::string& t : dialoge.Texte()) {
        EXPECT_EQ(t.find("Geheim"), std::string::npos) << t;
        EXPECT_EQ(t.find("Falsch-0815"), std::string::npos) << t;
    }
}

}  // namespace
}  // namespace qz
