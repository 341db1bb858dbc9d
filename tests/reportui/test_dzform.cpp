// The DZ table: a province's rate goes into the options dialog's DZ field.
#include <gtest/gtest.h>

#include "druopt_umgebung.h"
#include "reportui/berichtsbefehle.h"
#include "reportui/dzform.h"

namespace qz {
namespace {

// Routes DZButton to the real DZ table through the static hook and opens the dialog with the tax
// command, which shows the DZ field.
class DZTabelle : public testing::DruOptUmgebung {
protected:
    void SetUp() override {
        DruOptUmgebung::SetUp();
        AlleRegistrieren();
        TDruOptForm::DZTabelleZeigen = DZFormZeigen;
        LohnsteuerDBDZKommunalsteuerBefehl();  // shows the DZ field with its "?"
    }
    // Clicking DZButton must show the table, which is then reached through DZForm().
    TDZForm& Oeffnen() {
        D().DZButton.UserClick();
        TDZForm& dz = DZForm();
        EXPECT_TRUE(dz.Visible());
        return dz;
    }
};

// Rate label i reads province i's rate followed by " %". Clicking province i copies the rate,
// without the sign, into DZedit and hides the table. DZedit is set to 1,11 first, so each copy can
// be seen.
TEST_F(DZTabelle, AProvinceSetsTheDZFieldAndClosesTheTable) {
    const char* const erwartet[] = {"0,44", "0,41", "0,40", "0,36", "0,42", "0,39", "0,43", "0,39", "0,40"};
    for (int i = 0; i < 9; ++i) {
        D().DZedit.SetText("1,11");
        TDZForm& dz = Oeffnen();
        EXPECT_EQ(dz.Saetze[static_cast<std::size_t>(i)]->Caption(), std::string(erwartet[i]) + " %");
        dz.Bundeslaender[static_cast<std::size_t>(i)]->UserClick();
        EXPECT_EQ(D().DZedit.Text(), erwartet[i]) << dz.Bundeslaender[static_cast<std::size_t>(i)]->Caption();
        EXPECT_FALSE(dz.Visible());
    }
    EXPECT_EQ(DZForm().Get<ui::Label>("Label5").Caption(), "Kärnten");
    EXPECT_EQ(DZForm().Get<ui::Label>("Label19").Caption(), "Wien");
}

// Label23 only starts the chamber's address and Button1 only hides the table; DZedit keeps the
// 0,42 it had before.
TEST_F(DZTabelle, CloseAndChamberOfCommerceLeaveTheFieldAlone) {
    TDZForm& dz = Oeffnen();
    dz.Label23.UserClick();
    ASSERT_EQ(shell.aufrufe.size(), 1u);
    EXPECT_EQ(shell.aufrufe[0].ziel, kWKOAdresse);
    dz.Button1.UserClick();
    EXPECT_FALSE(dz.Visible());
    EXPECT_EQ(D().DZedit.Text(), "0,42");
}

}  // namespace
}  // namespace qz
