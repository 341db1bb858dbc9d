// The road of one payroll month: a new employee is entered on the payroll
// screen, "Berechnen" stores August 2018, then the pay-slip command and
// "&OK" in the options dialog show the stored month in a new viewer.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/programmstatus.h"
#include "persform_umgebung.h"
#include "reports/lohnberichte.h"
#include "reportui/berichtanzeigen.h"
#include "reportui/berichtsbefehle.h"
#include "reportui/dispatch.h"
#include "reportui/druckshowform.h"
#include "reportui/druoptform.h"
#include "ui/application.h"

namespace qz::test {
namespace {

// The event loop that keeps the viewers shown modeless.
class ViewerAblauf : public ui::TestAblauf {
public:
    void ShowForm(ui::Form& form) override {
        TestAblauf::ShowForm(form);
        if (auto* v = dynamic_cast<TDruckShowForm*>(&form)) viewer = v;
    }
    TDruckShowForm* viewer = nullptr;
};

class BerechnenLohnzettelTest : public PersFormTest {
protected:
    void SetUp() override {
        PersFormTest::SetUp();
        ui::Anwendung().FreeAll();
        ui::Anwendung().CreateForm<ui::Form>("THauptmenue");
        BerichtsdateiName = "vamo.doc";
        ExcelExport = false;
        BerichtsprozedurenRegister() = Berichtsprozeduren{};
        dlg = &ui::Anwendung().CreateForm<TDruOptForm>();
        dlg->ZeilenEdit.SetText("1");
    }
    void TearDown() override {
        BerichtsprozedurenRegister() = Berichtsprozeduren{};
        ui::Anwendung().FreeAll();
        VorschlagMonat = 0;
        PersFormTest::TearDown();
    }
    TDruOptForm* dlg = nullptr;
};

TEST_F(BerechnenLohnzettelTest, DerGerechneteMonatStehtAufDemLohnzettel) {
    Oeffnen();
    form->Show();
    form->FamNameEdit.UserInput("Berger");
    form->E("VornameEdit").UserInput("Anna");
    form->E("GehaltEdit").SetText("2000,00");
    Zeitraum("8", "2018");
    form->BerechnenButon.UserClick();
    ASSERT_EQ(Abrechnungen().size(), 1u);

    ViewerAblauf viewerAblauf;
    LohnberichteRegistrieren();
    LohnzettelBefehl();
    dlg->AbfrageJahrEdit.SetText("2018");
    EXPECT_EQ(dlg->AbfrageMonatVonEdit.Text(), "8");  // the month "Berechnen" left
    dialoge.log.clear();
    dlg->druckOK.UserClick();
    EXPECT_TRUE(dialoge.log.empty()) << dialoge.Texte().front();
    ASSERT_NE(viewerAblauf.viewer, nullptr);

    const auto& z = viewerAblauf.viewer->ListBox1.Items().Strings();
    auto hat = [&](const std::string& zeile) { return std::find(z.begin(), z.end(), zeile) != z.end(); };
    EXPECT_TRUE(hat("     Anna Berger"));
    EXPECT_TRUE(hat("Gehalt:" + std::string(29, ' ') + "2000.00"));
    EXPECT_TRUE(hat("SV-Abzüge gesamt" + std::string(27, ' ') + "-" + std::string(6, ' ') + "362.40"));
    EXPECT_TRUE(hat("NettoBetrag:" + std::string(32, ' ') + std::string(5, ' ') + "1482.54"));
}

}  // namespace
}  // namespace qz::test
