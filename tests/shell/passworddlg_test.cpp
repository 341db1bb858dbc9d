// The login at start.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace qz
