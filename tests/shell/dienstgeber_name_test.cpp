// An employer whose name holds a blank, end to end: created in the employer
// dialog, a payroll computed through the payroll screen, backed up when
// another employer is chosen, chosen again, and found again at the next
// start with its payroll.
#include <gtest/gtest.h>

#include <filesystem>

#include "calc/abrechnung.h"
#include "data/abrechnungsdatei.h"
#include "data/dsgvo.h"
#include "data/personaldatei.h"
#include "data/sperren.h"
#include "entry/lohnarten.h"
#include "entry/persform.h"
#include "shell/datopenform.h"
#include "shell_fixture.h"

namespace qz {
namespace {

class DienstgeberMitLeerzeichen : public testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        DienstgeberDateien("ALT", "Alt GmbH");
        AktuellerDienstgeber = "ALT";
        SitzungSpeichern();
    }
    static TDatOpenForm& F(ui::Form& f) { return static_cast<TDatOpenForm&>(f); }
    void Auswaehlen(const std::string& datei) {
        ablauf.BeiModal("TDatOpenForm", [datei](ui::Form& form) {
            auto& d = F(form);
            const int i = d.FileListBox1.Items().IndexOfExact(datei);
            ASSERT_GE(i, 0) << datei;
            d.FileListBox1.UserSelect(i);
            d.Button3.UserClick();
        });
        DienstgeberDialogZeigen();
    }
    static std::vector<std::string> Protokoll(const std::string& dg) {
        std::vector<std::string> r;
        for (const auto& e : DsgvoProtokollLesen(dg)) r.push_back(e.VorgangTyp);
        return r;
    }
};

TEST_F(DienstgeberMitLeerzeichen, AnlegenAbrechnenSichernUndWiederOeffnen) {
    const std::string dg = "A B";

    // Created in the dialog.
    dialoge.Antworten({Antwort::Nein});
    ablauf.BeiModal("TDatOpenForm", [](ui::Form& form) {
        F(form).Edit1.UserInput("A B");
        F(form).Button1.UserClick();
    });
    DienstgeberDialogZeigen();
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{
                                   "Der Dienstgeber A B. wurde angelegt und zur Bearbeitung ausgew\xE4hlt",
                                   "Wollen Sie jetzt gleich die Daten des neuen Dienstgebers bearbeiten?"}));
    ASSERT_EQ(AktuellerDienstgeber, dg);
    EXPECT_EQ(SitzungsDienstgeber(), dg);
    for (const char* s : {".PER", ".ABR", ".ADR"}) EXPECT_TRUE(Existiert(dg + s)) << s;
    EXPECT_TRUE(std::filesystem::is_directory("QZ-DOKUMENTE_A B"));
    EXPECT_EQ(Protokoll(dg), std::vector<std::string>{"Dienstgeber anlegen "});

    // A new employee computed for August 2018 through the payroll screen,
    // under the employer's locks.
    {
        dialoge.log.clear();
        Berechnungszustand zustand;
        TPersFormLohnarten lohnarten(zustand);
        TPersForm form(lohnarten, zustand);
        form.Show();
        form.FamNameEdit.UserInput("Berger");
        form.E("VornameEdit").UserInput("Anna");
        form.E("GehaltEdit").SetText("2000,00");
        form.JahrComboBox.UserEnterText("2018");
        form.MonatComboBox.UserEnterText("8");
        dialoge.log.clear();
        form.BerechnenButon.UserClick();
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Datensatz wurde hinzugef\xFCgt!"});
        EXPECT_EQ(form.E("NettoBetragEdit").Text(), "1482,54");
    }
    ASSERT_EQ(PersonalsaetzeLesen("A B.PER").size(), 1u);
    const auto abrechnungen = AbrechnungssaetzeLesen("A B.ABR");
    ASSERT_EQ(abrechnungen.size(), 1u);
    EXPECT_EQ(abrechnungen[0].Monat, 8);
    for (const char* s : {".SAB", ".SPE", ".SDP"}) EXPECT_FALSE(Existiert(dg + s)) << s;
    {
        SperrenSatz sperren(dg);
        ASSERT_TRUE(AbrechnungsSperrenNehmen(sperren));
        EXPECT_EQ(sperren.Gehalten(), (std::vector<std::string>{"A B.SAB", "A B.SPE"}));
    }

    // Choosing another employer backs "A B" up first.
    dialoge.log.clear();
    Auswaehlen("ALT.ABR");
    EXPECT_EQ(AktuellerDienstgeber, "ALT");
    const std::string backup = "AutoBackup/QZ-A B-20180305-0907-4512";
    ASSERT_TRUE(std::filesystem::is_directory(backup));
    for (const char* s : {".PER", ".ABR", ".ADR", ".DSP"}) {
        EXPECT_EQ(Lesen(backup + "/A B" + s), Lesen(dg + s)) << s;
    }

    // Chosen again: no refusal, logged under its own name.
    dialoge.log.clear();
    Auswaehlen("A B.ABR");
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{});
    EXPECT_EQ(AktuellerDienstgeber, dg);
    EXPECT_EQ(Protokoll(dg), (std::vector<std::string>{"Dienstgeber anlegen ", "Dienstgeber \xF6" "ffnen "}));

    // The next start takes it from the session file as it is, and the
    // payroll screen loads the stored payroll.
    AktuellerDienstgeber.clear();
    dialoge.log.clear();
    ProgrammStartLaden();
    EXPECT_EQ(AktuellerDienstgeber, dg);
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{});
    {
        Berechnungszustand zustand;
        TPersFormLohnarten lohnarten(zustand);
        TPersForm form(lohnarten, zustand);
        form.Show();
        form.DienstnehmerLaden(1);
        form.JahrComboBox.UserEnterText("2018");
        form.MonatComboBox.UserEnterText("8");
        EXPECT_TRUE(form.AbrechnungGeladen);
        EXPECT_EQ(form.E("NettoBetragEdit").Text(), "1482,54");
        EXPECT_EQ(form.FamNameEdit.Text(), "Berger");
    }
}

}  // namespace
}  // namespace qz
