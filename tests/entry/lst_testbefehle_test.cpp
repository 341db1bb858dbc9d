// The hidden wage-tax test commands of the payroll screen, made visible as
// a developer would: the comparison printout, the stand-alone calculator and
// the quick check, each reading the screen's credit boxes and children.
#include "entry/lst_testbefehle.h"

#include <gtest/gtest.h>

#include "calc/lst_test.h"
#include "core/numconv.h"
#include "reportui/berichtanzeigen.h"
#include "reportui/druckshowform.h"
#include "ui/application.h"
#include "persform_umgebung.h"

namespace qz::test {
namespace {

// The five hidden controls of the wage-tax test commands, which Sichtbar shows one by one.
constexpr const char* kSteuerelemente[] = {"Button7", "LohnsteuerTest", "Einkommen", "LST", "Button29"};

class LstTestbefehleTest : public PersFormTest {
protected:
    void SetUp() override {
        PersFormTest::SetUp();
        // The comparison printout goes to vamo.doc, which the first command test reads back.
        BerichtsdateiName = "vamo.doc";
        ExcelExport = false;
        Oeffnen();
        form->Show();
    }
    void TearDown() override {
        // Frees the windows the commands opened, such as the print preview, before the base
        // fixture destroys the screen and leaves the working folder.
        ui::Anwendung().FreeAll();
        PersFormTest::TearDown();
    }
    // What a developer does to reach the commands.
    void Sichtbar() {
        for (const char* name : kSteuerelemente) form->Ctl(name).Show();
        // The wage-tax tab is made the active page as well.
        form->AbrSeiten.SetActivePage(form->Get<ui::TabSheet>("TabLSt"));
    }
    ui::Button& Knopf(const char* name) const { return form->Get<ui::Button>(name); }
};

TEST_F(LstTestbefehleTest, DieSteuerelementeSindVerborgen) {
    struct Erwartet {
        const char* name;
        const char* text;
    };
    for (const Erwartet& e : {Erwartet{"Button7", "Test Lst"}, Erwartet{"LohnsteuerTest", "berechnen"},
                              Erwartet{"Button29", "Lst TEST"}, Erwartet{"Einkommen", "0"}}) {
        SCOPED_TRACE(e.name);
        EXPECT_FALSE(form->Ctl(e.name).Visible());
        EXPECT_EQ(form->Ctl(e.name).Text(), e.text);
    }
    EXPECT_FALSE(form->Ctl("LST").Visible());
    EXPECT_EQ(form->Ctl("Einkommen").Hint(), "Lohnsteuerrechner unabhängig von der lfd. Abrechnung");
    // Nothing the clerk does shows them.
    for (int i = 0; i < form->AbrSeiten.PageCount(); ++i) form->AbrSeiten.UserSelect(i);
    for (const char* name : kSteuerelemente) EXPECT_FALSE(form->Ctl(name).Showing()) << name;
}

TEST_F(LstTestbefehleTest, TestLstSchreibtDenVergleichUndZeigtIhn) {
    Sichtbar();
    // The 5000 characters already in the file are gone afterwards, so the printout replaces the
    // file instead of appending to it.
    Schreiben("vamo.doc", std::string(5000, 'x'));
    form->K("Alleinverdiener").SetChecked(true);
    form->E("AnzahlKinderEdit").SetText("2");
    Knopf("Button7").UserClick();

    // The expected printout is built from the same two screen values. The second check proves that
    // the text depends on them.
    LstFormularWerte werte;
    werte.alleinverdiener = true;
    werte.anzahlKinder = "2";
    const std::string bericht = Lesen("vamo.doc");
    EXPECT_EQ(bericht, LstVergleichText(werte));
    EXPECT_NE(bericht, LstVergleichText(LstFormularWerte{}));
    // The same text is also written to VAMO.TXT, and the preview window is shown exactly once.
    EXPECT_EQ(Lesen("VAMO.TXT"), bericht);
    EXPECT_EQ(std::count(ablauf.gezeigt.begin(), ablauf.gezeigt.end(), "TDruckShowForm"), 1);
}

TEST_F(LstTestbefehleTest, BerechnenRechnetDasEinkommenOderDieGrundlage) {
    Sichtbar();
    form->E("GrundlageLSTEdit").SetText("2000,00");
    // With the income box still at its default "0", the calculator takes the base from the payroll
    // field and writes it back as 2000,00.
    Knopf("LohnsteuerTest").UserClick();
    EXPECT_EQ(T("Einkommen"), "2000,00");
    EXPECT_EQ(T("LST"), "281,90");

    // Either credit box gives the credit; the children count then counts.
    form->K("grPendlPausch").SetChecked(true);
    form->E("AnzahlKinderEdit").SetText("5");
    // Typed income now drives the calculation. With a credit box ticked and five children, the tax
    // drops from 281,90 to 171,15.
    form->E("Einkommen").UserInput("2000");
    Knopf("LohnsteuerTest").UserClick();
    EXPECT_EQ(T("LST"), "171,15");
}

TEST_F(LstTestbefehleTest, LstTestZeigtDenUngerundetenWert) {
    Sichtbar();
    form->E("GehaltEdit").SetText("2000");
    form->K("grPendlPausch").SetChecked(true);  // not taken into account here
    // The quick check shows the unrounded tax for the salary field in one message. The result of
    // 281,9 matches the calculator figure without the credit.
    Knopf("Button29").UserClick();
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_NEAR(StrToFloat(dialoge.log[0].text), 281.9L, 1e-8L);

    form->K("Alleinverdiener").SetChecked(true);
    dialoge.log.clear();
    // With the sole-earner box ticked the value falls to 251,5666…, still shown unrounded.
    Knopf("Button29").UserClick();
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_EQ(dialoge.log[0].text.substr(0, 13), "251,566666666");

    form->E("GehaltEdit").SetText("zwei");
    dialoge.log.clear();
    // A salary that is not a number ends in a single error dialog instead of a result.
    Knopf("Button29").UserClick();
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Fehler);
}

}  // namespace
}  // namespace qz::test
