// The insured-person notice panel: defaults, the data file it writes, the
// colours of the fields that depend on a code, and the lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/clock.h"
#include "data/arbeitsordner_fixture.h"
#include "elda/versichertenmeldung.h"
#include "ui/testing/test_runner.h"

namespace qz::test {
namespace {

// Only the personnel number is placed here. The panel adds its own fields to the form, where
// `form.Get` finds them.
class Bildschirm : public ui::Form {
public:
    Bildschirm() : Form("TPersForm") {}
    ui::Edit& PersNrEdit = Add<ui::Edit>("PersNrEdit", {0, 0, 40, 21}, "12");
};

// The clock date 2018-03-05 is the date Button18 writes into EBSV.
class MeldungTest : public testing::ArbeitsordnerTest {
protected:
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        // Only the date is fixed, without a time of day.
        uhr.Setzen(Zeitpunkt{Datum{2018, 3, 5}});
    }

    ui::TestAblauf ablauf;
    Bildschirm form;
    Versichertenmeldungspanel panel{form};
};

// "<company>_EldaVM_" is cut to 21 characters before the number and ".DAT". "FIRMA" gives 13 and
// stays whole. The 14-letter name gives 22 and loses its trailing "_".
TEST(Meldungsdaten, DateinameUndFeldfolge) {
    EXPECT_EQ(MeldungsdatenDateiName("FIRMA", "12"), "FIRMA_EldaVM_12.DAT");
    EXPECT_EQ(MeldungsdatenDateiName("ABCDEFGHIJKLMN", "7"), "ABCDEFGHIJKLMN_EldaVM7.DAT");  // cut to 21
    const auto& felder = MeldungsdatenFelder();
    EXPECT_STREQ(felder[0], "Testdaten_CB");
    EXPECT_STREQ(felder[5], "STSL");
    EXPECT_STREQ(felder[23], "BKFZ");
    EXPECT_STREQ(felder[41], "AABG_CB");
    // Seven of the stored fields are check boxes, saved as "0" in the expectation below.
    EXPECT_EQ(std::count_if(felder.begin(), felder.end(), [](const char* f) { return IstMeldungsCheckBox(f); }), 7);
}

// After the defaults every value is empty except the check boxes ("0"), STSL ("AUT") and BKFZ
// ("A").
TEST_F(MeldungTest, NachDenVorgabenHaeltDieZeileNurNullenAUTundA) {
    panel.ListenFuellen(false);
    panel.Feld("ADAT").SetText("01.03.2018");
    panel.Box("MALU_CB").SetChecked(true);
    panel.ComboBox2.SetItemIndex(3);
    panel.Feld("DN_Satzart").SetText("03");
    // The defaults are applied after the fields were filled, so every value set above must be gone
    // again.
    panel.VersichertenmeldungVorbelegen();
    panel.VersichertenmeldungSpeichern("FIRMA");
    std::string erwartet;
    for (const char* feld : MeldungsdatenFelder()) {
        const std::string name = feld;
        // Each value ends with ";" and there is no line break. The whole file is compared, so any
        // extra byte fails.
        erwartet += IstMeldungsCheckBox(name) ? "0" : name == "STSL" ? "AUT" : name == "BKFZ" ? "A" : "";
        erwartet += ';';
    }
    // The file is named from "FIRMA" and the personnel number 12.
    EXPECT_EQ(Lesen("FIRMA_EldaVM_12.DAT"), erwartet);
    // The list is reset to its first entry too.
    EXPECT_EQ(panel.ComboBox2.ItemIndex(), 0);
    EXPECT_EQ(panel.Feld("DN_Satzart").Text(), "03");  // the record kind is kept
}

TEST_F(MeldungTest, EinSemikolonImTextVerschiebtKeineWerte) {
    panel.Feld("FNA1").SetText("Maier;Huber");
    panel.Feld("BORT").SetText(";Wien;");
    panel.VersichertenmeldungSpeichern("FIRMA");
    const std::string zeile = Lesen("FIRMA_EldaVM_12.DAT");
    // A ";" inside a text is written as ",", so the line keeps one ";" per field, 42 in all.
    EXPECT_EQ(std::count(zeile.begin(), zeile.end(), ';'), 42);
    EXPECT_NE(zeile.find(";Maier,Huber;"), std::string::npos);
    EXPECT_NE(zeile.find(";,Wien,;"), std::string::npos);
    // Leaving a text field replaces it on the panel too.
    panel.Feld("FNA2").SetText("a;b");
    // The same replacement runs when the field is left, so the panel shows what will be stored.
    panel.TextfeldExit(panel.Feld("FNA2"));
    EXPECT_EQ(panel.Feld("FNA2").Text(), "a,b");
}

TEST_F(MeldungTest, EinFehlerBeimSchreibenWirdGemeldetUndDieAlteDateiBleibt) {
    // A folder with the data file's name makes saving fail.
    std::filesystem::create_directory("FIRMA_EldaVM_12.DAT");
    panel.VersichertenmeldungSpeichern("FIRMA");
    // The save error is the only dialog shown.
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungSpeichernFehler});
    EXPECT_TRUE(std::filesystem::is_directory("FIRMA_EldaVM_12.DAT"));
}

// Each case pairs a code value with the fields it depends on.
TEST_F(MeldungTest, CodesFaerbenDieAbhaengigenFelder) {
    struct Fall {
        const char* code;
        const char* wert;
        std::vector<const char*> felder;
    };
    const Fall faelle[] = {{"GEGC", "99", {"GEGT"}},
                           {"VWVC", "2", {"VWVT"}},
                           {"ZUGE", "02", {"LVDA", "LBDA"}},
                           {"ZUGE", "06", {"LVDA", "LBDA"}},
                           {"AGRD", "00", {"SAGR"}}};
    for (const Fall& f : faelle) {
        panel.Feld(f.code).SetText(f.wert);
        // The listed value turns the dependent fields white.
        for (const char* feld : f.felder) EXPECT_EQ(panel.Feld(feld).GetColor(), kMeldungOptional) << f.code << f.wert;
        // "01" turns them grey again.
        panel.Feld(f.code).SetText("01");
        for (const char* feld : f.felder) EXPECT_EQ(panel.Feld(feld).GetColor(), kMeldungEntfaellt) << f.code;
        panel.Feld(f.code).SetText(f.wert);
        // The defaults empty the code, and that greys the dependent fields as well.
        panel.VersichertenmeldungVorbelegen();  // emptying the code greys again
        for (const char* feld : f.felder) EXPECT_EQ(panel.Feld(feld).GetColor(), kMeldungEntfaellt) << f.code;
    }
}

TEST_F(MeldungTest, ListenUndIhreCodes) {
    panel.ListenFuellen(false);
    // Counts include the empty entry at index 0, which is why the first kind sits at index 1.
    EXPECT_EQ(panel.ComboBox1.Items().Count(), 12);
    EXPECT_EQ(panel.ComboBox2.Items().Count(), 24);
    EXPECT_EQ(panel.ComboBox3.Items().Count(), 4);
    EXPECT_EQ(panel.ComboBox4.Items().Count(), 24);
    EXPECT_EQ(panel.ComboBox5.Items().Count(), 34);
    EXPECT_EQ(panel.ComboBox5.Items()[33], "00 - sonstiger Grund mit Ende des Beschäftigungsverhältnisses");
    // The reduced lists give the kind list "M3" first and halve the categories to 12.
    panel.ListenFuellen(true);
    EXPECT_EQ(panel.ComboBox1.Items()[1], "M3 Anmeldung");
    EXPECT_EQ(panel.ComboBox4.Items().Count(), 12);

    panel.DnEldaPanel.Show();
    // "99" from the law list makes the GEGT text white, as typing it does.
    panel.ComboBox2.UserSelect(23);  // "99 - andere Gesetze"
    EXPECT_EQ(panel.Feld("GEGC").Text(), "99");
    EXPECT_EQ(panel.Feld("GEGT").GetColor(), kMeldungOptional);
    panel.ComboBox3.UserSelect(3);
    EXPECT_EQ(panel.Feld("VWVC").Text(), "2");
    panel.ComboBox4.UserSelect(2);
    EXPECT_EQ(panel.Feld("ZUGE").Text(), "02");
    // The empty entry writes two blanks, not an empty string.
    panel.ComboBox4.UserSelect(0);  // the empty entry blanks the category
    EXPECT_EQ(panel.Feld("ZUGE").Text(), "  ");
    panel.ComboBox1.UserSelect(1);
    EXPECT_EQ(panel.Feld("DN_Satzart").Text(), "M3");
}

TEST_F(MeldungTest, CodelistenSindBreitSolangeSieDenFokusHaben) {
    panel.ListenFuellen(false);
    panel.DnEldaPanel.Show();
    struct Fall {
        ui::ComboBox* liste;
        int breit;
    };
    // Every code list is 95 wide at rest. While it has focus it widens to 200, or 260 for the
    // reasons list.
    for (const Fall& f : {Fall{&panel.ComboBox2, 200}, Fall{&panel.ComboBox3, 200}, Fall{&panel.ComboBox4, 200},
                          Fall{&panel.ComboBox5, 260}}) {
        SCOPED_TRACE(f.liste->Name());
        const ui::Bounds schmal = f.liste->GetBounds();
        EXPECT_EQ(schmal.width, 95);
        // Entering a list widens it.
        f.liste->UserEnter();
        EXPECT_EQ(f.liste->Width(), f.breit);
        // It stays inside the panel (the list of the right column moves left).
        EXPECT_LE(f.liste->Left() + f.liste->Width(), panel.DnEldaPanel.Width());
        // Focus on another field restores the exact earlier bounds, not just the width.
        panel.Feld("ADAT").UserEnter();
        EXPECT_EQ(f.liste->GetBounds(), schmal);
    }
    // The record-kind list keeps its width.
    panel.ComboBox1.UserEnter();
    // The kind list does not widen.
    EXPECT_EQ(panel.ComboBox1.Width(), 95);
}

TEST_F(MeldungTest, DatumBetragUndZiffernBeimVerlassen) {
    panel.DnEldaPanel.Show();
    struct Fall {
        const char* feld;
        const char* eingabe;
        const char* ergebnis;
    };
    // Dates are zero-filled, and "0" empties a date. Amounts get two decimals and lose text ("12
    // EUR" → "12,00"). Day counts keep only digits, and an empty count becomes "0".
    const Fall faelle[] = {{"RDAT", "1.2.2018", "01.02.2018"}, {"RDAT", "0", ""},
                           {"BETR", "1234,5", "1234,50"},     {"BETR", "12 EUR", "12,00"},
                           {"BTAG", "5 Tage", "5"},           {"BTAG", "", "0"}};
    for (const Fall& f : faelle) {
        panel.Feld(f.feld).UserInput(f.eingabe);
        // Typing into BORT moves the focus, which runs the leave handling of the previous field.
        panel.Feld("BORT").UserInput("x");  // leaves the field
        EXPECT_EQ(panel.Feld(f.feld).Text(), f.ergebnis) << f.feld << " " << f.eingabe;
    }
    panel.Feld("DN_Satzart").SetText("05");
    panel.Feld("ADAT").UserInput("15.03.2018");
    panel.Feld("BORT").UserInput("y");
    // With kind "05" a typed day becomes "00".
    EXPECT_EQ(panel.Feld("ADAT").Text(), "00.03.2018");
    panel.Feld("DN_Satzart").SetText("03");
    panel.Feld("ADAT").UserInput("00.03.2018");
    panel.Feld("BORT").UserInput("z");
    // With kind "03" a day of "00" becomes "01".
    EXPECT_EQ(panel.Feld("ADAT").Text(), "01.03.2018");
    form.Get<ui::Button>("Button18").UserClick();
    // Button18 writes the clock date into EBSV.
    EXPECT_EQ(panel.Feld("EBSV").Text(), "05.03.2018");
}

TEST_F(MeldungTest, ReduzierteMeldungVerbirgtDieFelder) {
    // `Zeigen(true)` shows the panel as the reduced notice.
    panel.Zeigen(true);
    EXPECT_TRUE(panel.DnEldaPanel.Visible());
    EXPECT_EQ(panel.TitelLabel.Caption(), " Versichertenmeldung reduziert");
    for (const char* name : {"FNA1", "STSL", "GEGC", "BETR", "BKFZ", "TAGE", "AABG_CB"})
        EXPECT_FALSE(form.Get<ui::Control>(name).Visible()) << name;
    EXPECT_FALSE(panel.ComboBox2.Visible());
    // These fields stay visible.
    for (const char* name : {"ADAT", "RDAT", "ZUGE", "EBSV", "AGRD", "SAGR", "KEAB", "BVAB", "BVEN", "Testdaten_CB"})
        EXPECT_TRUE(form.Get<ui::Control>(name).Visible()) << name;
}

}  // namespace
}  // namespace qz::test
