// A link planted at the name of an employee's documents folder: the label
// does not show it as the folder, and a click refuses it naming it, opens
// nothing and writes nothing through the link.
#include <gtest/gtest.h>

#include <filesystem>

#include "draussen.h"
#include "persform_umgebung.h"
#include "seite_zeigen.h"
#include "ui/clipboard.h"
#include "ui/testing/recording_shell.h"

namespace qz::test {
namespace {

class GepflanzterOrdner : public PersFormTest {
protected:
    void SetUp() override {
        PersFormTest::SetUp();
        ZwischenablageSetzen(&ablage);
    }
    void TearDown() override {
        ZwischenablageSetzen(nullptr);
        PersFormTest::TearDown();
    }
    SpeicherZwischenablage ablage;
    RecordingShell shell;
    testing::Draussen draussen;
};

TEST_F(GepflanzterOrdner, VerknuepfungStattDokumentenordner) {
    std::filesystem::create_directory_symlink(draussen.Pfad(), "FIRMA_PersNr_7");
    Oeffnen();
    form->PersNrEdit.SetText("7");
    EXPECT_EQ(form->LabelOrdner.GetFont().color, ui::Rgb(128, 128, 128));
    Seite<ui::Control>(*form, "LabelOrdner").UserClick();
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Fehler);
    EXPECT_EQ(dialoge.log[0].text, "Der Ordner \"FIRMA_PersNr_7\" kann nicht angelegt werden. An seiner Stelle liegt "
                                   "eine Verkn\xFCpfung; ihr wird nicht gefolgt.");
    EXPECT_TRUE(shell.aufrufe.empty());
    EXPECT_TRUE(std::filesystem::is_symlink("FIRMA_PersNr_7"));
    EXPECT_TRUE(draussen.Unveraendert());
}

}  // namespace
}  // namespace qz::test
