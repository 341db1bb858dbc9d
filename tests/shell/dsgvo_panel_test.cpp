/*
 * Checks the DSGVO deletion panel as a member of a bare form named THauptmenue with a 1000 x 700
 * client area. Every test starts from one payroll file of the employer FIRMA holding three June
 * records of personnel number 1, for 2010, 2011 and 2012. Opening the panel through
 * DSGVODatenlschen1Click shows it, places it and proposes a date. Button7 deletes the records up
 * to the chosen date after a confirmation, and Button8 cancels. Both paths, and the case where
 * nothing is found, hide the panel again.
 */
#include "shell/dsgvo_panel.h"

#include "data/arbeitsordner_fixture.h"
#include "data/abrechnungsdatei.h"
#include "data/abrechnungssatz.h"
#include "data/aktueller_dienstgeber.h"
#include "ui/testing/test_runner.h"

namespace qz {
namespace {

using testing::ArbeitsordnerTest;

class Hauptfenster : public ui::Form {
public:
    Hauptfenster() : Form("THauptmenue") { SetClientSize(1000, 700); }
    // The panel is constructed with this form, so it belongs to the window it is shown on.
    DsgvoLoeschPanel dsgvo{*this};
};

class DsgvoPanelTest : public ArbeitsordnerTest {
protected:
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        AktuellerDienstgeber = "FIRMA";
        std::string inhalt;
        // The encoded records are appended one after another into a single file, so the file holds
        // exactly three records in year order.
        for (int jahr : {2010, 2011, 2012}) {
            Abrechnungssatz s;
            s.Jahr = jahr;
            s.Monat = 6;
            s.PersonalNr = 1;
            const Bytes b = AbrechnungssatzKodieren(s);
            inhalt.append(b.begin(), b.end());
        }
        Schreiben("FIRMA.ABR", inhalt);
    }
    // The employer name is a global value, so it is cleared here and does not carry over into
    // later tests.
    void TearDown() override {
        AktuellerDienstgeber.clear();
        ArbeitsordnerTest::TearDown();
    }
    ui::TestAblauf ablauf;
    Hauptfenster fenster;
};

TEST_F(DsgvoPanelTest, OpensWithProposalAndGeometry) {
    auto& p = fenster.dsgvo;
    EXPECT_FALSE(p.DSGVO_Panel.Visible());
    // Setting a tiny 10 x 10 box first proves that the opening click sets the panel's position and
    // size itself, rather than keeping what it had.
    p.DSGVO_Panel.SetBounds(0, 0, 10, 10);
    p.DSGVODatenlschen1Click();
    EXPECT_TRUE(p.DSGVO_Panel.Visible());
    EXPECT_EQ(p.DSGVO_Panel.GetBounds(), (ui::Bounds{440, 168, 409, 209}));
    EXPECT_EQ(p.DateTimePicker1.Date(), (Datum{2011, 12, 31}));
    EXPECT_EQ(p.TitelLabel.Caption(), "  DSGVO Daten l\xF6schen");
    EXPECT_EQ(p.BisLabel.Caption(), "Abrechnungsdaten l\xF6schen bis zum");
    EXPECT_EQ(p.Button7.Caption(), "L\xD6SCHEN");
    EXPECT_EQ(p.Button8.Caption(), "Abbrechen");
}

TEST_F(DsgvoPanelTest, LoeschenDeletesUpToTheMonthAndHides) {
    auto& p = fenster.dsgvo;
    p.DSGVODatenlschen1Click();
    // A date in the middle of June 2011 still removes the June 2011 record, so the whole month
    // counts. The 2010 record goes too, which leaves only 2012 and the count 2.
    p.DateTimePicker1.UserSetDate(Datum{2011, 6, 15});
    dialoge.Antworten({Antwort::Ja});
    p.Button7.UserClick();
    EXPECT_FALSE(p.DSGVO_Panel.Visible());
    const auto rest = AbrechnungssaetzeLesen("FIRMA.ABR");
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0].Jahr, 2012);
    EXPECT_EQ(dialoge.Texte().back(), "2 Abrechnungsdaten wurden gel\xF6scht!");
}

TEST_F(DsgvoPanelTest, PanelHidesAlsoWhenNothingIsFoundOrCancelled) {
    auto& p = fenster.dsgvo;
    p.DSGVODatenlschen1Click();
    // This date lies before every record. The only text is the not-found message, so no
    // confirmation question is asked for an empty result.
    p.DateTimePicker1.UserSetDate(Datum{2009, 1, 1});
    p.Button7.UserClick();
    EXPECT_FALSE(p.DSGVO_Panel.Visible());
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Keine zu l\xF6schenden Daten gefunden."});

    p.DSGVODatenlschen1Click();
    p.Button8.UserClick();
    EXPECT_FALSE(p.DSGVO_Panel.Visible());
    EXPECT_EQ(AbrechnungssaetzeLesen("FIRMA.ABR").size(), 3u);
}

}  // namespace
}  // namespace qz
