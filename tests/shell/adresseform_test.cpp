// The employer master-data window: showing, checks, saving under the lock.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/files.h"
#include "data/adressdatei_inhalt.h"
#include "shell/adresseform.h"
#include "shell_fixture.h"
#include "sperrmeldung.h"
#include "programmordner_umgebung.h"

namespace qz {
namespace {

// Every test here works on the employer FIRMA. Saetze reads FIRMA.ADR back as (number, name) pairs
// in file order, so a test can see both which records exist and where each one sits. F turns the
// form handed to a BeiModal callback into the address window.
class AdresseForm : public testing::ShellTest {
protected:
    // ShellTest::SetUp runs first, so the base preparation is in place before the employer name is
    // set. The DienstgeberDateien calls in the tests then create the FIRMA files.
    void SetUp() override {
        ShellTest::SetUp();
        AktuellerDienstgeber = "FIRMA";
    }
    // (number, name) of every record of FIRMA.ADR in file order.
    static std::vector<std::pair<int, std::string>> Saetze() { return testing::AdressdateiInhalt("FIRMA.ADR"); }
    using Liste = std::vector<std::pair<int, std::string>>;
    // A static_cast with no check: use it only on forms given to callbacks that were registered
    // for "TAdresseForm".
    static TAdresseForm& F(ui::Form& f) { return static_cast<TAdresseForm&>(f); }
};

// A new employer whose file holds only record 0. The window proposes AdresseNameVorgabe as the
// name and "0" as the postcode. The first save appends record 1, fills Dienstgeberdaten, leaves no
// FIRMA.SAD lock file behind and shows no message.
TEST_F(AdresseForm, NeuerDienstgeberZeigtVorgabeUndSpeichertSatzEins) {
    DienstgeberDateien("FIRMA");  // only the cleared record 0
    AdresseNameVorgabe = "FIRMA";
    // BeiModal must be registered before AdresseBearbeiten, because the callback runs while that
    // call holds the window open. Clicking Button1 inside the callback is what saves and closes
    // the window.
    ablauf.BeiModal("TAdresseForm", [](ui::Form& form) {
        auto& f = F(form);
        EXPECT_EQ(f.Caption(), "Dienstgeber-Daten bearbeiten");
        EXPECT_EQ(f.NameEdit.Text(), "FIRMA");
        EXPECT_EQ(f.PlzEdit.Text(), "0");
        EXPECT_EQ(f.OrtEdit.Text(), "");
        EXPECT_EQ(f.AnredeComboBox.Items().Count(), 7);
        f.AnredeComboBox.UserSelect(6);  // "Firma"
        f.NameEdit.UserInput("Muster GmbH");
        f.PlzEdit.UserInput("1010");
        f.OrtEdit.UserInput("Wien");
        // NotizEdit carries the tax office number. Two digits pass the length check without a
        // warning, so the message log stays empty, and the text ends up in DGFinanzamtNr.
        f.NotizEdit.UserInput("07");
        f.Button1.UserClick();
    });
    AdresseBearbeiten();
    EXPECT_EQ(Saetze(), (Liste{{0, ""}, {1, "Muster GmbH"}}));
    EXPECT_EQ(Dienstgeberdaten.DGName, "Muster GmbH");
    EXPECT_EQ(Dienstgeberdaten.DGAnrede, "Firma");
    EXPECT_EQ(Dienstgeberdaten.DGPlz, "1010");
    EXPECT_EQ(Dienstgeberdaten.DGFinanzamtNr, "07");
    EXPECT_FALSE(Existiert("FIRMA.SAD"));
    EXPECT_TRUE(dialoge.log.empty());

    // The next save replaces record 1; the proposal is not used any more.
    AdresseNameVorgabe = "ANDERS";
    // The window now loads the stored record 1. The proposal "ANDERS" is ignored, and the save
    // replaces record 1 in place instead of appending a third record.
    ablauf.BeiModal("TAdresseForm", [](ui::Form& form) {
        auto& f = F(form);
        EXPECT_EQ(f.NameEdit.Text(), "Muster GmbH");
        EXPECT_EQ(f.AnredeComboBox.Text(), "Firma");
        EXPECT_EQ(f.PlzEdit.Text(), "1010");
        f.NameEdit.UserInput("Muster AG");
        f.Button1.UserClick();
    });
    AdresseBearbeiten();
    EXPECT_EQ(Saetze(), (Liste{{0, ""}, {1, "Muster AG"}}));
}

// Two records both numbered 1: the window shows and saves the first one found. As the expected
// list shows, the edited record keeps its place and the second one stays untouched behind it.
TEST_F(AdresseForm, ZweiSaetzeEinsZeigtUndSpeichertDenErsten) {
    DienstgeberDateien("FIRMA", "erster");
    Dienstgebersatz zweiter;
    zweiter.AdressNummer = 1;
    zweiter.Name = "zweiter";
    DateiAnhaengen("FIRMA.ADR", DienstgebersatzKodieren(zweiter));
    ablauf.BeiModal("TAdresseForm", [](ui::Form& form) {
        EXPECT_EQ(F(form).NameEdit.Text(), "erster");
        F(form).NameEdit.UserInput("geändert");
        F(form).Button1.UserClick();
    });
    AdresseBearbeiten();
    EXPECT_EQ(Saetze(), (Liste{{0, ""}, {1, "geändert"}, {1, "zweiter"}}));
    EXPECT_EQ(Dienstgeberdaten.DGName, "geändert");
}

// Another program stores the master data while the window is open (record
// 1 changed, or created where the window found none): the save does not
// replace it; the clerk is told, naming the file, and the window shows the
// stored data again and stays open.
TEST_F(AdresseForm, SpeichernUeberschreibtNieWasEinAnderesProgrammInzwischenGespeichertHat) {
    const std::string meldung =
        "Die Dienstgeber-Daten in der Datei \"FIRMA.ADR\" wurden inzwischen von einem anderen Programm gespeichert. "
        "Ihre Eingaben wurden nicht gespeichert; die gespeicherten Daten werden neu geladen.";
    // Both rounds begin from a newly created file. In one round, record 1 "X" exists and the other
    // program changes it. In the other, only record 0 exists and the other program creates record
    // 1.
    for (const bool vorhanden : {true, false}) {
        SCOPED_TRACE(vorhanden ? "Satz 1 geaendert" : "Satz 1 angelegt");
        std::filesystem::remove("FIRMA.ADR");
        DienstgeberDateien("FIRMA", vorhanden ? "X" : "");
        if (!vorhanden) EXPECT_EQ(Saetze(), (Liste{{0, ""}}));
        dialoge.log.clear();
        ablauf.BeiModal("TAdresseForm", [&](ui::Form& form) {
            auto& f = F(form);
            f.NameEdit.UserInput("meins");
            Dienstgebersatz anderer;
            anderer.AdressNummer = 1;
            anderer.Name = "anderes Programm";
            // The other program's write happens inside the callback, after the window has loaded
            // its data and before the user saves. This is the window in which the conflict must be
            // detected.
            if (vorhanden)
                AdresseAendern("FIRMA", anderer);
            else
                AdresseAnlegen("FIRMA", anderer);
            // The first save finds the stored record changed. It writes nothing, keeps ModalResult
            // at mrNone so the window stays open, and reloads the name the other program stored.
            f.Button1.UserClick();
            EXPECT_EQ(form.ModalResult(), ui::mrNone);
            EXPECT_EQ(f.NameEdit.Text(), "anderes Programm");
            // Saved again, now over what it shows.
            f.NameEdit.UserInput("meins");
            f.Button1.UserClick();
        });
        AdresseBearbeiten();
        // There is exactly one message across both clicks, so the successful second save shows
        // none. The final file holds a single record 1 "meins", with no duplicate appended in the
        // "created" round.
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{meldung});
        EXPECT_EQ(Saetze(), (Liste{{0, ""}, {1, "meins"}}));
        EXPECT_FALSE(Existiert("FIRMA.SAD"));
    }
}

// The length checks only warn. Each field keeps what was typed and the save still goes ahead. The
// correct lengths of 2, 7 and 9 digits give no message.
TEST_F(AdresseForm, LaengenpruefungenWarnenNur) {
    DienstgeberDateien("FIRMA", "X");
    struct Fall {
        std::string feld, text, warnung;
    };
    const std::vector<Fall> faelle = {
        {"NotizEdit", "1", "Achtung: Die Finanzamt Nr. muss 2-stellig sein!"},
        {"Fax1Edit", "123456", "Achtung: Die Steuernummer muss 7-stellig sein. Ohne die zweistellige Finanzamt Nr.!"},
        {"BankKontoEdit", "1234567890",
         "Achtung: Die FA-Nr 2 Stellen + Steuernummer 7 Stellen des Übermittlers muss insgesamt 9-stellig sein!"},
        {"NotizEdit", "12", ""},
        {"Fax1Edit", "1234567", ""},
        {"BankKontoEdit", "123456789", ""},
    };
    // Each case opens the window again and saves. Every round starts from the record the previous
    // round saved.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.feld + " " + f.text);
        dialoge.log.clear();
        ablauf.BeiModal("TAdresseForm", [&](ui::Form& form) {
            form.Get<ui::Edit>(f.feld).UserInput(f.text);
            F(form).NameEdit.UserEnter();  // leaving the field
            EXPECT_EQ(form.Get<ui::Edit>(f.feld).Text(), f.text);
            F(form).Button1.UserClick();
        });
        AdresseBearbeiten();
        EXPECT_EQ(dialoge.Texte(), f.warnung.empty() ? std::vector<std::string>{} : std::vector<std::string>{f.warnung});
    }
    // FinanzamtNr ends as "12": case 1 saved the one-digit "1" despite its warning, case 4 saved
    // "12" over it, and the later cases left the field as loaded.
    Dienstgebersatz s;
    DienstgebersatzLesen("FIRMA", s);
    EXPECT_EQ(s.FinanzamtNr, "12");
}

// The postcode field keeps only digits. "12a3" becomes "123". Input with no digit, or empty input,
// becomes "0". The leading zero of "08010" is kept. Entering a field puts its hint in the status
// bar, and NameEdit has none, so the bar shows a single space.
TEST_F(AdresseForm, PlzNurZiffernUndStatuszeile) {
    DienstgeberDateien("FIRMA", "X");
    ablauf.BeiModal("TAdresseForm", [](ui::Form& form) {
        auto& f = F(form);
        for (const auto& [ein, aus] : std::vector<std::pair<std::string, std::string>>{
                 {"12a3", "123"}, {"abc", "0"}, {"", "0"}, {"08010", "08010"}}) {
            f.PlzEdit.UserInput(ein);
            EXPECT_EQ(f.PlzEdit.Text(), aus) << ein;
        }
        f.LandEdit.UserEnter();
        EXPECT_EQ(f.StatusBar1.SimpleText(), "Hinweis: Landeskennung für Lohnzettel FA");
        f.NameEdit.UserEnter();
        EXPECT_EQ(f.StatusBar1.SimpleText(), " ");
        f.BankEdit.UserEnter();
        EXPECT_EQ(f.StatusBar1.SimpleText(), "Hinweis: DVR-Nummer des Dienstgebers oder ELDA-Seriennummer");
        f.Telefon3Edit.UserEnter();
        EXPECT_EQ(f.StatusBar1.SimpleText(), "Hinweis: ohne Leerzeichen und ohne Sonderzeichen");
        f.Button2.UserClick();
    });
    AdresseBearbeiten();
    EXPECT_EQ(Saetze(), (Liste{{0, ""}, {1, "X"}}));  // Abbrechen saves nothing
}

// Two failed saves. First, the lock file is held by another program: nothing is written, that
// program's lock content stays, and the window closes after one message. Second, a postcode too
// large for an int gives a conversion error while the window stays open.
TEST_F(AdresseForm, GehalteneSperreUndZuGrossePlz) {
    DienstgeberDateien("FIRMA", "X");
    const std::string vorher = Lesen("FIRMA.ADR");

    {
        // The block bounds the foreign lock. FIRMA.SAD is then removed explicitly, so the second
        // part saves with no lock held by anyone else.
        testing::FremdeSperre fremd("FIRMA.SAD");  // another running program saves the record
        ablauf.BeiModal("TAdresseForm", [](ui::Form& form) {
            F(form).NameEdit.UserInput("Y");
            F(form).Button1.UserClick();
        });
        AdresseBearbeiten();  // the window closes
        EXPECT_EQ(Lesen("FIRMA.ADR"), vorher);
        EXPECT_EQ(Lesen("FIRMA.SAD"), "fremd");
        ASSERT_EQ(dialoge.Texte().size(), 1u);
        // rfind with position 0 returns 0 only when the text starts with the given words, so this
        // is a prefix check.
        EXPECT_EQ(dialoge.Texte()[0].rfind("Die Daten dieses Mandanten werden gerade", 0), 0u);
    }
    std::filesystem::remove("FIRMA.SAD");

    dialoge.log.clear();
    ablauf.BeiModal("TAdresseForm", [](ui::Form& form) {
        // Eleven digits pass the digit filter but exceed the int range, whose largest value is
        // 2147483647, so the conversion fails when saving.
        F(form).PlzEdit.UserInput("99999999999");
        F(form).Button1.UserClick();  // the conversion error ends the save, the window stays
        EXPECT_EQ(form.ModalResult(), ui::mrNone);
        F(form).Button2.UserClick();
    });
    AdresseBearbeiten();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"'99999999999' ist kein gültiger Integerwert"});
    EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Fehler);
    EXPECT_FALSE(Existiert("FIRMA.SAD"));
    EXPECT_EQ(Lesen("FIRMA.ADR"), vorher);
}

// With no FIRMA files at all, opening reports one error and no window is ever shown modally.
TEST_F(AdresseForm, FehlendeDateiBeendetDasOeffnen) {
    ui::UserEvent([] { AdresseBearbeiten(); });
    EXPECT_TRUE(ablauf.modal.empty());
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Fehler);
}

// Four clicks give three shell calls in this order: the manual, the tool started with the employer
// name as its argument, and the address kGemeindekennzifferAdresse.
TEST_F(AdresseForm, NebenbefehleUeberDieShell) {
    DienstgeberDateien("FIRMA", "X");
    const testing::Programmordner programme({"Filialpflege.exe"});
    ablauf.BeiModal("TAdresseForm", [](ui::Form& form) {
        auto& f = F(form);
        EXPECT_FALSE(f.Button3.Enabled());  // no help window installed
        f.SpeedButton1.UserClick();
        f.SpeedButton3.UserClick();
        f.Label7.UserClick();
        f.SpeedButton2.UserClick();
    });
    AdresseBearbeiten();
    using A = RecordingShell::Aufruf;
    EXPECT_EQ(programme.OhneOrdner(shell.aufrufe), (std::vector<A>{{A::Art::Oeffnen, "QZ_Handbuch.pdf", {}},
                                             {A::Art::Starten, "Filialpflege.exe", {"FIRMA"}},
                                             {A::Art::Adresse, kGemeindekennzifferAdresse, {}}}));

    std::vector<std::string> hilfe;
    // HilfeOeffnen is static and outlives the test, while this lambda refers to the local vector.
    // It is therefore reset to nullptr right after use. With it set, Button3 is enabled and passes
    // the file, title and two numbers recorded below.
    TAdresseForm::HilfeOeffnen = [&](const std::string& d, const std::string& t, int l, int o) {
        hilfe = {d, t, std::to_string(l), std::to_string(o)};
    };
    ablauf.BeiModal("TAdresseForm", [](ui::Form& form) {
        F(form).Button3.UserClick();
        F(form).Button2.UserClick();
    });
    AdresseBearbeiten();
    TAdresseForm::HilfeOeffnen = nullptr;
    EXPECT_EQ(hilfe, (std::vector<std::string>{"VersicherungsTraeger.txt", "INFO: Versicherungsträger", "5", "5"}));
}

}  // namespace
}  // namespace qz
