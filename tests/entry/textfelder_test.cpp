// The edits bound to text fields of the records take no more characters
// than the fields hold, so what the screen shows is what is stored.
#include <gtest/gtest.h>

#include "persform_umgebung.h"

namespace qz::test {
namespace {

class Textfelder : public PersFormTest {};

TEST_F(Textfelder, AnEditTakesNoMoreThanItsRecordFieldHolds) {
    TPersForm& f = Oeffnen();
    struct Fall {
        const char* edit;
        std::size_t breite;
    };
    for (const Fall& fall : {Fall{"FamNameEdit", 50}, Fall{"VornameEdit", 50}, Fall{"StrasseEdit", 50},
                             Fall{"FamStandEdit", 10}, Fall{"SonstSZTextEdit", 50}}) {
        SCOPED_TRACE(fall.edit);
        ui::Edit& e = f.E(fall.edit);
        EXPECT_EQ(e.MaxLength(), static_cast<int>(fall.breite));
        const std::string lang(fall.breite + 20, 'x');
        e.UserInput(lang);
        EXPECT_EQ(e.Text(), lang.substr(0, fall.breite));
    }
}

TEST_F(Textfelder, ASeventyCharacterFamilyNameIsStoredAsTheScreenShowsIt) {
    TPersForm& f = Oeffnen();
    const std::string name(70, 'M');
    f.FamNameEdit.UserInput(name);
    ASSERT_EQ(f.FamNameEdit.Text().size(), 50u);
    f.DienstnehmerAusFormular();
    EXPECT_EQ(f.AktuellerPersonalsatz.FamName, f.FamNameEdit.Text());
}

}  // namespace
}  // namespace qz::test
