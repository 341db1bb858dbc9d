// Plausibility of single master-data fields while they are edited, and the
// buttons beside them.
#include <gtest/gtest.h>

#include "editions/edition.h"
#include "entry/plausibilitaet.h"
#include "persform_umgebung.h"
#include "seite_zeigen.h"
#include "ui/testing/recording_shell.h"
#include "data/hersteller.h"
#include "programmordner_umgebung.h"

namespace qz::test {
namespace {

// Adds field entry that ends by moving the focus away, so exit checks run the way a clerk triggers
// them.
class PlausibilitaetTest : public PersFormTest {
protected:
    // Looks up a control by name through Seite.
    ui::Control& Z(const std::string& name) { return Seite<ui::Control>(*form, name); }
    // Entering the gross-pay field takes the focus from whichever field had it, which fires that
    // field's exit check.
    void Verlassen() { Z("BruttoEdit").UserEnter(); }
    void Eingeben(const std::string& feld, const std::string& text) {
        Seite(*form, feld).UserInput(text);
        Verlassen();
    }
};

TEST_F(PlausibilitaetTest, SozialeStellung) {
    const std::string lehrling = kMeldungLehrlingUmlagen;
    const std::string arbeiter = Edition2018().meldungStellung3Arbeiter;
    const std::string bereich = kMeldungStellungNichtPlausibel;
    struct Fall {
        const char* eingabe;
        bool umlage;    // KU ticked (else only LK)
        bool arbeiterBox;
        const char* danach;
        std::vector<std::string> texte;
    };
    // An empty entry is refused and reset to 2 with the range message. "01" counts as position 1
    // but gives no apprentice warning. The apprentice warning needs KU; LK alone is silent.
    // Position 3 warns only with the worker box, 4 is out of range, and letters are dropped, so
    // "x2" becomes 2.
    const Fall faelle[] = {
        {"", false, false, "2", {bereich}},
        {"01", true, false, "01", {}},  // taken as 1, but the warning tests the text
        {"1", true, false, "1", {lehrling}},
        {"1", false, false, "1", {}},  // LK alone
        {"3", false, true, "3", {arbeiter}},
        {"3", false, false, "3", {}},
        {"2", true, true, "2", {}},
        {"4", false, false, "2", {bereich}},
        {"x2", false, false, "2", {}},
        // At most two characters are typed: "3 9" arrives as "3 ".
        {"3 9", false, false, "3", {}},
    };
    Oeffnen();
    for (const Fall& f : faelle) {
        // Clears the five contribution boxes in each round, so only KU as the case sets it and the
        // always-ticked LK count.
        for (const char* u : {"KU", "SW", "WF", "IE", "NB"}) form->K(u).SetChecked(false);
        form->K("KU").SetChecked(f.umlage);
        form->K("LK").SetChecked(true);
        form->K("ArbeiterCheckBoxNeu").SetChecked(f.arbeiterBox);
        dialoge.log.clear();
        Eingeben("SozialeStellungEdit", f.eingabe);
        EXPECT_EQ(T("SozialeStellungEdit"), f.danach) << f.eingabe;
        EXPECT_EQ(dialoge.Texte(), f.texte) << f.eingabe;
        // Only the refused position keeps the focus.
        EXPECT_EQ(form->E("SozialeStellungEdit").Focused(), f.texte == std::vector<std::string>{bereich});
        // A refused field keeps the focus, so it is left here before the next case starts.
        if (form->E("SozialeStellungEdit").Focused()) Verlassen();
    }
    // Leaving the worker box warns once more.
    dialoge.log.clear();
    form->K("ArbeiterCheckBoxNeu").SetChecked(true);
    Eingeben("SozialeStellungEdit", "3");
    // Entering the worker box and then leaving it checks position 3 again, this time with the
    // box-specific wording.
    Z("ArbeiterCheckBoxNeu").UserEnter();
    Verlassen();
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{arbeiter, kMeldungArbeiterBoxStellung3}));
}

TEST_F(PlausibilitaetTest, LehrlingshinweisFehltImMbgmModus) {
    // The mBGM marker file is written before the screen is built.
    Schreiben(kMbgmMarker, "");
    Oeffnen();
    form->K("KU").SetChecked(true);
    Eingeben("SozialeStellungEdit", "1");
    EXPECT_TRUE(dialoge.Texte().empty());
}

TEST_F(PlausibilitaetTest, ZiffernfelderBeiJederAenderung) {
    struct Fall {
        const char* feld;
        const char* eingabe;
        const char* danach;
    };
    // Digit fields drop everything else. An empty postcode or birth field becomes 0, an empty
    // leaving date stays empty, and the base amount keeps its dots and commas.
    const Fall faelle[] = {
        {"PLZEdit", "A-12", "12"},        {"PLZEdit", "", "0"},
        {"GeburtsdatenEdit", "R 17", "17"}, {"GeburtsdatenEdit", "", "0"},
        {"AustrittsDatumEdit", "1237-010180", "1237010180"}, {"AustrittsDatumEdit", "", ""},
        {"fiktiveBMGedit", "1.200,5 EUR", "1.200,5"},       {"fiktiveBMGedit", "", "0"},
        {"AuslandsTaetEdit", "12 EUR", "12"},
    };
    Oeffnen();
    // Verlassen is not called here because the filters act on each change, not on leaving.
    for (const Fall& f : faelle) {
        Seite(*form, f.feld).UserInput(f.eingabe);
        EXPECT_EQ(T(f.feld), f.danach) << f.feld << " " << f.eingabe;
    }
    // The amount abroad is converted on every change.
    dialoge.log.clear();
    // "1,2,3" is kept as typed, but its conversion fails and raises one error dialog.
    Seite(*form, "AuslandsTaetEdit").UserInput("1,2,3");
    EXPECT_EQ(T("AuslandsTaetEdit"), "1,2,3");
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Fehler);
}

TEST_F(PlausibilitaetTest, BemerkungUeberHundertZeichenWarntBeiJederTaste) {
    Oeffnen();
    Seite(*form, "BemerkungenEdit").UserInput(std::string(100, 'x'));
    EXPECT_TRUE(dialoge.Texte().empty());
    // Each change beyond 100 characters warns once. The text is not cut, so all 102 characters
    // remain.
    Seite(*form, "BemerkungenEdit").UserInput(std::string(101, 'x'));
    Seite(*form, "BemerkungenEdit").UserInput(std::string(102, 'x'));
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>(2, kMeldungBemerkungZuLang)));
    EXPECT_EQ(T("BemerkungenEdit").size(), 102u);
}

TEST_F(PlausibilitaetTest, AmpfgGruppen) {
    struct Fall {
        const char* eingabe;
        const char* danach;
        bool gueltig;
    };
    // Spaces around the group are removed and blank entries are accepted. N25a and N25e pass; the
    // lowercase n25a and N25f are refused.
    const Fall faelle[] = {{" N25a ", "N25a", true}, {"N25e", "N25e", true}, {"", "", true},
                           {"   ", "", true},         {"n25a", "n25a", false}, {"N25f", "N25f", false}};
    Oeffnen();
    for (const char* feld : {"AMPFG_RueckVerrGruppeEdit", "AMPFG_RueckVerrGruppe_SZEdit"}) {
        for (const Fall& f : faelle) {
            dialoge.log.clear();
            Eingeben(feld, f.eingabe);
            EXPECT_EQ(T(feld), f.danach) << feld << " '" << f.eingabe << "'";
            EXPECT_EQ(dialoge.Texte(),
                      f.gueltig ? std::vector<std::string>{} : std::vector<std::string>{kMeldungAmpfgGruppe});
            EXPECT_EQ(form->E(feld).Focused(), !f.gueltig);
            if (f.gueltig) continue;
            // The field cannot be left before it is corrected.
            dialoge.log.clear();
            // Leaving again repeats the message while the wrong value stays. Only clearing the
            // value lets the focus go.
            Verlassen();
            EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungAmpfgGruppe});
            form->E(feld).SetText("");
            Verlassen();
            EXPECT_FALSE(form->E(feld).Focused());
        }
    }
    // "auto" greys the six fields, which stay editable.
    Z("AMPFGautoCheckBox").UserClick();
    EXPECT_EQ(form->E("AMPFG_SVGrundlage_SZEdit").GetColor(), ui::clWindow);
    Z("AMPFGautoCheckBox").UserClick();
    EXPECT_EQ(form->E("AMPFG_SVGrundlage_SZEdit").GetColor(), ui::clBtnFace);
    EXPECT_FALSE(form->E("AMPFG_SVGrundlage_SZEdit").ReadOnly());
}

TEST_F(PlausibilitaetTest, KnoepfeNebenDenFeldern) {
    RecordingShell shell;
    const testing::Programmordner programme({"Stellenpflege.exe"});
    Oeffnen();
    // Additional wage types need name, month and year.
    form->FamNameEdit.SetText("Huber");
    // The year is left empty, so opening the wage-type window is refused with the selection
    // message.
    form->MonatComboBox.SetText("3");
    form->Get<ui::Button>("SpeedButton25").UserClick();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungVorherAuswaehlen});

    // Cost centres: a blank in the employer name is only warned about.
    dialoge.log.clear();
    // A trailing blank in the employer name gives the warning, yet the cost-centre program still
    // starts with that name as its argument. The name is restored right after the click.
    AktuellerDienstgeber = "FIRMA ";
    Z("SpeedButton26").UserClick();
    AktuellerDienstgeber = "FIRMA";
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungLeerzeichenDateiname});
    ASSERT_EQ(shell.aufrufe.size(), 1u);
    EXPECT_EQ(shell.aufrufe[0].art, RecordingShell::Aufruf::Art::Starten);
    EXPECT_EQ(shell.aufrufe[0].argumente, std::vector<std::string>{"FIRMA "});

    // Contribution-group references: No opens the table (and the mapping in
    // mBGM mode); Yes opens the configured calculator page, nothing without.
    shell.aufrufe.clear();
    dialoge.log.clear();
    // Four clicks follow. No with the mBGM panel hidden opens only the table. No with the panel
    // shown opens the table and the mapping sheet. Yes without Hersteller.cfg opens nothing, and
    // Yes with the setting opens its address.
    form->mBGMPanel.Hide();
    dialoge.Antworten({Antwort::Nein});
    Z("SpeedButton29").UserClick();
    form->mBGMPanel.Show();
    // Answers are queued for the next two clicks.
    dialoge.Antworten({Antwort::Nein, Antwort::Ja});
    Z("SpeedButton29").UserClick();
    Z("SpeedButton29").UserClick();
    Schreiben("Hersteller.cfg", "BeitragsgruppenRechner=https://rechner.example\n");
    dialoge.Antworten({Antwort::Ja});
    Z("SpeedButton29").UserClick();
    std::vector<std::string> geoeffnet;
    for (const auto& a : shell.aufrufe) geoeffnet.push_back(a.ziel);
    EXPECT_EQ(geoeffnet, (std::vector<std::string>{"HTML\\Beitragsgruppen.pdf", "HTML\\Beitragsgruppen.pdf",
                                                   "MappingTabelleExcel.xls", "https://rechner.example"}));
    // Yes without the setting names it and "Hersteller.cfg".
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{kFrageEService, kFrageEService, kMeldungMappingTabelle,
                                                         kFrageEService, KeineAdresseText(kAdresseBeitragsgruppenRechner),
                                                         kFrageEService}));

    shell.aufrufe.clear();
    // This button opens the ZUZ contribution document.
    Z("SpeedButton28").UserClick();
    ASSERT_EQ(shell.aufrufe.size(), 1u);
    EXPECT_EQ(shell.aufrufe[0].ziel, "HTML\\ZUZ-Beitrag200807.pdf");
}

}  // namespace
}  // namespace qz::test

namespace qz::test {
namespace {

// The social-position check under each edition: the accepted range, the
// wording on position 3 with the worker box, and whether the mBGM mode
// silences the apprentice warning.
TEST_F(PlausibilitaetTest, SozialeStellungJeEdition) {
    const std::string lehrling = kMeldungLehrlingUmlagen;
    const std::string bereich = kMeldungStellungNichtPlausibel;
    const std::string arbeiter18 = Edition2018().meldungStellung3Arbeiter;
    const std::string arbeiter17 = Edition2017().meldungStellung3Arbeiter;
    struct Fall {
        const Edition& edition;
        bool mbgm;
        const char* eingabe;
        bool arbeiterBox;
        const char* danach;
        std::vector<std::string> texte;
    };
    // Edition 2018 refuses position 5 and resets it to 2. Edition 2017 accepts up to 8 and refuses
    // 9. mBGM mode silences the apprentice warning only under 2018.
    const Fall faelle[] = {
        {Edition2018(), false, "5", false, "2", {bereich}},
        {Edition2017(), false, "5", false, "5", {}},
        {Edition2017(), false, "8", false, "8", {}},
        {Edition2017(), false, "9", false, "2", {bereich}},
        {Edition2018(), false, "3", true, "3", {arbeiter18}},
        {Edition2017(), false, "3", true, "3", {arbeiter17}},
        {Edition2018(), false, "1", false, "1", {lehrling}},
        {Edition2018(), true, "1", false, "1", {}},
        {Edition2017(), true, "1", false, "1", {lehrling}},
    };
    // The two editions word the position-3 worker warning differently.
    EXPECT_NE(arbeiter18, arbeiter17);
    for (const Fall& f : faelle) {
        EditionGewaehlt gewaehlt(f.edition);
        if (f.mbgm) Schreiben(kMbgmMarker, "");
        // A new screen is built for each case, after the edition is chosen and the marker file is
        // written.
        Oeffnen();
        form->K("KU").SetChecked(true);
        form->K("ArbeiterCheckBoxNeu").SetChecked(f.arbeiterBox);
        dialoge.log.clear();
        Eingeben("SozialeStellungEdit", f.eingabe);
        EXPECT_EQ(T("SozialeStellungEdit"), f.danach) << f.edition.jahr << " " << f.eingabe;
        EXPECT_EQ(dialoge.Texte(), f.texte) << f.edition.jahr << " " << f.eingabe << " mBGM " << f.mbgm;
        // The marker is removed so the next case starts without mBGM mode; removing a file that is
        // not there only returns false.
        std::filesystem::remove(kMbgmMarker);
    }
}

}  // namespace
}  // namespace qz::test
