// The login at start.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/kennworthash.h"
#include "data/sitzung.h"
#include "kennwort_kosten.h"
#include "shell/passworddlg.h"
#include "shell_fixture.h"

namespace qz {
namespace {

class Anmeldung : public testing::ShellTest {
protected:
    testing::KennwortKostenGesenkt kosten;
};

// The login dialog answered with `eingabe` and OK.
void Eingeben(ui::TestAblauf& ablauf, const std::string& eingabe) {
    ablauf.BeiModal("TPasswordDlg", [eingabe](ui::Form& form) {
        auto& d = static_cast<TPasswordDlg&>(form);
        d.Password.UserInput(eingabe);
        d.OKBtn.UserClick();
    });
}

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

// A session file of the earlier program holds the password as a hash of
// 20,000 rounds: the login accepts it, refuses a wrong password without
// touching the file, and a right one stores the password in the current
// form, which the next start accepts.
TEST_F(Anmeldung, AlteHashformMeldetAnUndWirdErneuert) {
    ProgrammStartLaden();
    ProgrammKennwort = "$AAAAAAAA$chDUy4e4B4UW91AWpDfalu6QK6E2exxqL/V3WqRx";  // "geheim"
    SitzungSpeichern();
    const std::string alt = Lesen("Lohnver.LOA");

    for (const std::string& falsch : {"Geheim", "geheim ", ""}) {
        ProgrammStartLaden();
        Eingeben(ablauf, falsch);
        EXPECT_FALSE(AnmeldungPruefen()) << falsch;
        EXPECT_EQ(Lesen("Lohnver.LOA"), alt) << falsch;
    }

    ProgrammStartLaden();
    Eingeben(ablauf, "geheim");
    EXPECT_TRUE(AnmeldungPruefen());
    const std::string neu = Lesen("Lohnver.LOA");
    const std::string feld = neu.substr(110, static_cast<unsigned char>(neu[109]));
    EXPECT_EQ(KennwortHashTausendRunden(feld), KennwortTausendRunden);
    EXPECT_EQ(neu.substr(0, 109), alt.substr(0, 109));
    EXPECT_EQ(neu.substr(160), alt.substr(160));

    dialoge.log.clear();
    ProgrammStartLaden();
    Eingeben(ablauf, "geheim");
    EXPECT_TRUE(AnmeldungPruefen());
    EXPECT_EQ(Lesen("Lohnver.LOA"), neu);  // current already: not written again
    ProgrammStartLaden();
    Eingeben(ablauf, "Geheim");
    EXPECT_FALSE(AnmeldungPruefen());
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Das von Ihnen eingegebene Kennwort ist falsch!"});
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
    const std::string sitzung = Lesen("Lohnver.LOA");
    const std::string hash = sitzung.substr(110, static_cast<unsigned char>(sitzung[109]));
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
