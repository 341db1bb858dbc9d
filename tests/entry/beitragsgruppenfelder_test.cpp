// The old contribution group and the employment group of the payroll screen:
// code checks, the boxes they set, supplements, day range, panels and texts.
#include <gtest/gtest.h>

#include "editions/edition.h"
#include "entry/beitragsgruppenfelder.h"
#include "persform_umgebung.h"
#include "seite_zeigen.h"
#include "ui/testing/recording_shell.h"

namespace qz::test {
namespace {

// Fixture helpers drive the screen the way a user would: Z finds any control by name, Verlassen
// moves the focus away so the leave handler of the field being edited runs, and Gruppe and
// Eingeben type a value and then leave the field.
class BeitragsgruppenTest : public PersFormTest {
protected:
    ui::Control& Z(const std::string& name) { return Seite<ui::Control>(*form, name); }
    // Every check below runs when a field loses focus, so entering BruttoEdit is how each case
    // triggers it. BruttoEdit itself must therefore never be the field under test.
    void Verlassen() { Z("BruttoEdit").UserEnter(); }
    void Gruppe(const std::string& code) {
        Seite<ui::ComboBox>(*form, "BeitragsgruppeComboBox").UserInput(code);
        Verlassen();
    }
    // The screen in mBGM mode, its messages forgotten.
    void MbgmOeffnen() {
        // The marker is written before Oeffnen so that the screen opens in mBGM mode. The
        // assertion on mBGMPanel then confirms that mode.
        Schreiben(kMbgmMarker, "");
        Oeffnen();
        form->Show();
        ASSERT_TRUE(form->mBGMPanel.Visible());
        // Messages raised while opening are dropped, so each test sees only the dialogs its own
        // input caused.
        dialoge.log.clear();
    }
    void Eingeben(const std::string& feld, const std::string& text) {
        Seite(*form, feld).UserInput(text);
        Verlassen();
    }
    bool Haken(const char* name) const { return form->K(name).Checked(); }
};

// Each case gives the typed code, the code the box shows afterwards, the expected Arbeiter and
// Geringf ticks and the dialogs in order. For example, "N14" is kept, ticks both boxes and shows
// the hourly-wage hint and then the question about the levies.
TEST_F(BeitragsgruppenTest, AlteBeitragsgruppeSetztDieKaestchen) {
    const std::string nichtVerfuegbar = kMeldungBeitragsgruppeNichtVerfuegbar;
    const std::string stdLohn = kMeldungPruefenStdLohn;
    const std::string umlagen = kFrageUmlagenEntfernen;
    const std::string freierDN = kMeldungFreierDN;
    struct Fall {
        std::string eingabe;
        std::string danach;
        bool arbeiter;
        bool geringf;
        std::vector<std::string> texte;  // "Gehalt" is ticked
    };
    // Empty input, lowercase codes and unknown codes all fall back to "A1", showing the
    // not-available message first and the hourly-wage hint second. "-" and "D1" are kept silently
    // while "Gehalt" is ticked.
    const Fall faelle[] = {
        {"", "A1", true, false, {nichtVerfuegbar, stdLohn}},
        {"a1", "A1", true, false, {nichtVerfuegbar, stdLohn}},
        {"A4Y", "A1", true, false, {nichtVerfuegbar, stdLohn}},
        {"A4Lu", "A1", true, false, {nichtVerfuegbar, stdLohn}},
        {"Geringf. ab 2017:", "A1", true, false, {nichtVerfuegbar, stdLohn}},
        {"-", "-", false, false, {}},
        {"D1", "D1", false, false, {}},
        {"H1", "H1", true, false, {stdLohn}},
        {"N14", "N14", true, true, {stdLohn, umlagen}},
        {"N24", "N24", false, true, {umlagen}},
        {"N72", "N72", false, true, {}},
        {"A4y", "A4y", true, false, {stdLohn, umlagen}},
        {"L2r", "L2r", true, false, {stdLohn, freierDN}},
        {"L4ru", "L4ru", true, false, {stdLohn, freierDN}},
        {"M1r", "M1r", false, false, {freierDN}},
    };
    Oeffnen();
    ASSERT_TRUE(Haken("AngestellterCheckBox"));
    for (const Fall& f : faelle) {
        dialoge.log.clear();
        // Both boxes start opposite to the expected result, so a passing case proves that the
        // handler set them rather than left them alone.
        form->K("ArbeiterCheckBoxNeu").SetChecked(!f.arbeiter);
        form->K("GeringfCheckBox").SetChecked(!f.geringf);
        // One "Nein" answer is queued for a possible levy question. It is cleared afterwards so
        // that an unused answer cannot reach the next case.
        dialoge.Antworten({Antwort::Nein});
        Gruppe(f.eingabe);
        dialoge.antworten.clear();
        EXPECT_EQ(form->BeitragsgruppeComboBox.Text(), f.danach) << f.eingabe;
        EXPECT_EQ(Haken("ArbeiterCheckBoxNeu"), f.arbeiter) << f.eingabe;
        EXPECT_EQ(Haken("GeringfCheckBox"), f.geringf) << f.eingabe;
        EXPECT_EQ(dialoge.Texte(), f.texte) << f.eingabe;
        // After leaving the box it is 72 wide again, whatever width entering gave it.
        EXPECT_EQ(form->BeitragsgruppeComboBox.Width(), 72);
    }
    // Without "Gehalt" the other hint.
    form->AngestellterCheckBox.SetChecked(false);
    dialoge.log.clear();
    // With "Gehalt" unticked, the same "D1" now raises the salary hint instead of no message.
    Gruppe("D1");
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungPruefenGehalt});
}

// Answering "Nein" keeps all six ticks. Answering "Ja" clears KU, SW, WF, IE and NB, while LK
// stays ticked in both rounds. All six boxes are ticked again before each round.
TEST_F(BeitragsgruppenTest, DieUmlagenfrageNimmtFuenfHakenUndLaesstLK) {
    Oeffnen();
    for (Antwort antwort : {Antwort::Nein, Antwort::Ja}) {
        for (const char* u : {"KU", "SW", "WF", "IE", "NB", "LK"}) form->K(u).SetChecked(true);
        dialoge.Antworten({antwort});
        Gruppe("N24");
        for (const char* u : {"KU", "SW", "WF", "IE", "NB"}) EXPECT_EQ(Haken(u), antwort == Antwort::Nein) << u;
        EXPECT_TRUE(Haken("LK"));
    }
}

// In mBGM mode the unknown "xx" still falls back to "A1", but without any message. The levy
// question for "N24" is still asked, and "M1r" no longer raises the free-employee message.
TEST_F(BeitragsgruppenTest, ImMbgmModusArbeitetDiePruefungStill) {
    MbgmOeffnen();
    Gruppe("xx");
    EXPECT_EQ(form->BeitragsgruppeComboBox.Text(), "A1");
    EXPECT_TRUE(dialoge.Texte().empty());
    dialoge.Antworten({Antwort::Nein});
    Gruppe("N24");
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kFrageUmlagenEntfernen});
    dialoge.log.clear();
    Gruppe("M1r");
    EXPECT_TRUE(dialoge.Texte().empty());
}

// The width on entering depends on the panel: 130 while the panel is hidden, 72 once it is shown
// collapsed, and 130 again after Label220Click expands it.
TEST_F(BeitragsgruppenTest, DieBoxWirdBreitAusserUeberDemZugeklapptenPanel) {
    Oeffnen();
    form->Show();
    Z("BeitragsgruppeComboBox").UserEnter();  // panel hidden
    EXPECT_EQ(form->BeitragsgruppeComboBox.Width(), 130);
    Verlassen();
    form->mBGMPanel.Show();  // collapsed
    Z("BeitragsgruppeComboBox").UserEnter();
    EXPECT_EQ(form->BeitragsgruppeComboBox.Width(), 72);
    Verlassen();
    form->Label220Click();  // expanded
    Z("BeitragsgruppeComboBox").UserEnter();
    EXPECT_EQ(form->BeitragsgruppeComboBox.Width(), 130);
}

// A code of the wrong length, such as the three-character "B12" or the five-character "B0011",
// raises the length message. An unknown or lowercase four-character code raises the not-available
// message. Every refused code becomes "B999", while "B999" typed directly is accepted silently.
TEST_F(BeitragsgruppenTest, BeschaeftigtengruppeUnbekanntOderFalschLangWirdB999) {
    const std::string laenge = kMeldungBeschaeftigtengruppe;
    const std::string unbekannt = kMeldungBeschaeftigtengruppeNichtVerfuegbar;
    struct Fall {
        const char* eingabe;
        const char* danach;
        std::vector<std::string> texte;
    };
    const Fall faelle[] = {{"B12", "B999", {laenge}},
                           {"B0011", "B999", {laenge}},
                           {"B998", "B999", {unbekannt}},
                           {"b001", "B999", {unbekannt}},
                           {"B001", "B001", {}},
                           {"B999", "B999", {}}};
    MbgmOeffnen();
    for (const Fall& f : faelle) {
        dialoge.log.clear();
        Eingeben("mBSGRedit", f.eingabe);
        EXPECT_EQ(form->mBSGRedit.Text(), f.danach) << f.eingabe;
        EXPECT_EQ(dialoge.Texte(), f.texte) << f.eingabe;
        // A refused group keeps the focus.
        EXPECT_EQ(form->mBSGRedit.Focused(), !f.texte.empty()) << f.eingabe;
        // Focus is released only when the field kept it, so the next case always starts from a
        // left field.
        if (form->mBSGRedit.Focused()) Verlassen();
    }
    // Entering the field expands the panel.
    form->Label227Click();
    Z("mBSGRedit").UserEnter();
    // After entering, the panel is 340 wide, its title Label220 turns red and Label10 is captioned
    // "BGR alt".
    EXPECT_EQ(form->mBGMPanel.Width(), 340);
    EXPECT_EQ(form->Label220.GetFont().color, ui::Rgb(255, 0, 0));
    EXPECT_EQ(form->Label10.Caption(), "BGR alt");
}

TEST_F(BeitragsgruppenTest, TarifText) {
    // A known group yields its employee and employer rates for regular pay and for special
    // payments, while an unknown group yields a short not-available text.
    EXPECT_EQ(TarifText("B001", "", false),
              "Tarif lfd. Bezug DN 18,12 % DG 21,48 % = 39,60 % / Sonderzahlung DN 17,12 % DG 20,98 % = 38,10 %  "
              "(+/- Zu- und Abschläge!)");
    EXPECT_EQ(TarifText("B998", "", false), "BGruppe nicht verfügbar");
    MbgmOeffnen();
    // Clicking Label221 on the freshly opened mBGM screen shows exactly what TarifText returns for
    // "B001" with empty supplements.
    Z("Label221").UserClick();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{TarifText("B001", "", false)});
}

// Lowercase letters and spaces are removed with the character message, and a remainder of the
// wrong length adds the length message. For example, "e01" loses its 'e', becomes "01" and raises
// both messages. NB and SW follow the code: "E01" ticks only NB, "E02" ticks only SW, and "E03E01"
// leaves both unticked.
TEST_F(BeitragsgruppenTest, ErgaenzungenFilternUndSetzenNBundSW) {
    const std::string zeichen = kMeldungErgaenzungZeichen;
    const std::string laenge = kMeldungErgaenzungLaenge;
    struct Fall {
        const char* eingabe;
        const char* danach;
        bool nb;
        bool sw;
        std::vector<std::string> texte;
    };
    const Fall faelle[] = {
        {"e01", "01", false, false, {zeichen, laenge}},
        {"E01 E02", "E01E02", true, true, {zeichen}},
        {"E02E01E03", "E02E01E03", true, true, {}},
        {"E03E01", "E03E01", false, false, {}},
        {"E01", "E01", true, false, {}},
        {"E02", "E02", false, true, {}},
        {"E0", "E0", false, false, {laenge}},
        {"", "", false, false, {}},
    };
    MbgmOeffnen();
    for (const Fall& f : faelle) {
        dialoge.log.clear();
        // Both boxes are ticked before every case, so an expected false proves that the handler
        // cleared them.
        form->K("NB").SetChecked(true);
        form->K("SW").SetChecked(true);
        Eingeben("mERGBedit", f.eingabe);
        EXPECT_EQ(T("mERGBedit"), f.danach) << f.eingabe;
        EXPECT_EQ(Haken("NB"), f.nb) << f.eingabe;
        EXPECT_EQ(Haken("SW"), f.sw) << f.eingabe;
        EXPECT_EQ(dialoge.Texte(), f.texte) << f.eingabe;
    }
}

TEST_F(BeitragsgruppenTest, DieAuswahllisteSetztDenCode) {
    MbgmOeffnen();
    form->Label220Click();
    Z("Label240").UserClick();
    ASSERT_TRUE(form->ErgaenzHilfePanel.Visible());
    // The picker opens 119 above the top of the group panel, at left 292, with a width of 329 and
    // a height of 201.
    EXPECT_EQ(form->ErgaenzHilfePanel.GetBounds(), (ui::Bounds{292, form->mBGMPanel.Top() - 119, 329, 201}));
    EXPECT_EQ(form->Ctl("Label245").Caption(), "E01E02\tNachtschwerarbeitsbeitrag / Schlechtwetterentsch.");
    // Choosing an entry writes its code, ticks the matching boxes and closes the picker. Label255
    // later empties the code and clears both boxes.
    Z("Label245").UserClick();
    EXPECT_EQ(T("mERGBedit"), "E01E02");
    EXPECT_TRUE(Haken("NB") && Haken("SW"));
    EXPECT_FALSE(form->ErgaenzHilfePanel.Visible());
    Z("Label240").UserClick();
    Z("Label255").UserClick();
    EXPECT_EQ(T("mERGBedit"), "");
    EXPECT_FALSE(Haken("NB") || Haken("SW"));
    // The clear labels only empty their field.
    form->E("mREFVedit").SetText("1");
    form->E("mREFUedit").SetText("2");
    Z("Label261").UserClick();
    EXPECT_EQ(T("mREFVedit"), "");
    EXPECT_EQ(T("mREFUedit"), "2");
    Z("Label262").UserClick();
    EXPECT_EQ(T("mREFUedit"), "");
}

// The from-day is checked as it is typed: the message appears before the field is left. An
// implausible day is reset to "1".
TEST_F(BeitragsgruppenTest, Tagesbereich) {
    MbgmOeffnen();
    form->Label220Click();
    // An implausible from-day.
    Seite(*form, "VonDatumEdit").UserInput("35");
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungTagNichtPlausibel});
    EXPECT_EQ(T("VonDatumEdit"), "1");
    Verlassen();

    // From-day above the to-day: the to-day follows.
    dialoge.log.clear();
    Eingeben("BisDatumEdit", "10");
    // A from-day of 20 above a to-day of 10 raises the order message and moves the to-day up to
    // 20.
    Seite(*form, "VonDatumEdit").UserInput("20");
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungVonBisReihenfolge});
    EXPECT_EQ(T("BisDatumEdit"), "20");
    Verlassen();

    // A to-day without from-day, on leaving either field.
    for (const char* feld : {"BisDatumEdit", "VonDatumEdit"}) {
        // Label256 empties the from-day. Leaving either day field with only a to-day set then
        // reports the missing from-day and fills in "1".
        Z("Label256").UserClick();
        EXPECT_EQ(T("VonDatumEdit"), "");
        Seite(*form, "BisDatumEdit").UserInput("5");
        dialoge.log.clear();
        Z(feld).UserEnter();
        Verlassen();
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungVonTagFehlt}) << feld;
        EXPECT_EQ(T("VonDatumEdit"), "1") << feld;
    }

    // An implausible to-day.
    dialoge.log.clear();
    // Non-numeric input is treated like an out-of-range day: the same message appears and the
    // field falls back to "1".
    Eingeben("BisDatumEdit", "40x");
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungTagNichtPlausibel});
    EXPECT_EQ(T("BisDatumEdit"), "1");
}

TEST_F(BeitragsgruppenTest, TexteUndPanels) {
    // The shell records its open calls instead of executing them, so the file target of Label230
    // can be checked below.
    RecordingShell shell;
    MbgmOeffnen();
    form->Label220Click();
    Z("Label231").UserClick();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{VerrechnungsbasisTabelle()});
    EXPECT_EQ(form->E("mVERGedit").GetColor(), ui::clWindow);
    // The header is 18 characters ("Code = Bedeutung" plus CRLF), followed by 75 dashes and CRLF,
    // which makes 77. That is why the prefix length is 95.
    EXPECT_EQ(VerrechnungsbasisTabelle().substr(0, 18 + 77), "Code = Bedeutung\r\n" + std::string(75, '-') + "\r\n");
    EXPECT_NE(VerrechnungsbasisTabelle().find("betriebliche Vorsorge\r\n\r\nH I N W E I S:"), std::string::npos);

    Z("Label230").UserClick();
    EXPECT_EQ(shell.aufrufe.at(0).ziel, "MappingTabelleExcel.xls");
    // After its click, the link label is greyed to 128,128,128.
    EXPECT_EQ(form->Ctl("Label230").GetFont().color, ui::Rgb(128, 128, 128));

    // Hovering colours the titles only while their panels are collapsed.
    form->Label227Click();
    Z("Label220").UserMouseMove(1, 1);
    EXPECT_EQ(form->Label220.GetFont().color, ui::Rgb(255, 0, 0));
    form->Label232.UserMouseMove(1, 1);
    EXPECT_EQ(form->Label232.GetFont().color, ui::Rgb(255, 0, 0));
    form->Label232Click();
    Z("Label233").UserClick();
    // Once Label232's panel has been toggled and Label233 clicked, the title shows navy, 0,0,128,
    // instead of the red seen on hover.
    EXPECT_EQ(form->Label232.GetFont().color, ui::Rgb(0, 0, 128));

    dialoge.log.clear();
    form->AbrechnInfoLabel.SetCaption("Abrechnung geladen");
    Z("AbrechnInfoLabel").UserClick();
    // The info label writes its caption after "Hinweis: " into the status bar and adds no dialog.
    // That is why exactly four dialogs follow: three help labels and Label218.
    EXPECT_EQ(form->StatusBar1.SimpleText(), "Hinweis: Abrechnung geladen");
    form->Label232Click();
    for (const char* hilfe : {"Label258", "Label259", "Label263"}) Z(hilfe).UserClick();
    Z("Label218").UserClick();
    ASSERT_EQ(dialoge.Texte().size(), 4u);
    EXPECT_NE(dialoge.Texte()[1].find("„Verrechnung enthält KE/UE“"), std::string::npos);
    EXPECT_EQ(dialoge.Texte()[3].substr(dialoge.Texte()[3].size() - 2), "\r\n");
}

}  // namespace
}  // namespace qz::test

namespace qz::test {
namespace {

// The 2017 edition's older handlers.
class Beitragsgruppen2017Test : public BeitragsgruppenTest {
protected:
    // The 2017 edition is chosen after the base setup. The teardown selects 2018 before the base
    // teardown runs, so later tests do not inherit the older edition.
    void SetUp() override {
        BeitragsgruppenTest::SetUp();
        EditionWaehlen(2017);
    }
    void TearDown() override {
        EditionWaehlen(2018);
        BeitragsgruppenTest::TearDown();
    }
};

// Unlike the current edition, mBGM mode here does not silence the fallback: "L3ru" becomes "A1"
// with both messages. Supplements are only trimmed, so " e01" stays lowercase, unticks NB and
// raises no message, while "E01 " ticks NB.
TEST_F(Beitragsgruppen2017Test, AeltereFormDerPruefungen) {
    MbgmOeffnen();
    // "L3ru" is unknown there, and the messages come with the marker too.
    Gruppe("L3ru");
    EXPECT_EQ(form->BeitragsgruppeComboBox.Text(), "A1");
    EXPECT_EQ(dialoge.Texte(),
              (std::vector<std::string>{kMeldungBeitragsgruppeNichtVerfuegbar, kMeldungPruefenStdLohn}));
    // The box always widens.
    Z("BeitragsgruppeComboBox").UserEnter();
    EXPECT_EQ(form->BeitragsgruppeComboBox.Width(), 130);
    Verlassen();
    // Supplements are only trimmed, and the rate table is asked without them.
    dialoge.log.clear();
    form->K("NB").SetChecked(true);
    Eingeben("mERGBedit", " e01");
    EXPECT_EQ(T("mERGBedit"), "e01");
    EXPECT_FALSE(Haken("NB"));
    Eingeben("mERGBedit", "E01 ");
    EXPECT_TRUE(Haken("NB"));
    EXPECT_TRUE(dialoge.Texte().empty());
    Z("Label221").UserClick();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{TarifText("B001", "", false)});
    // The settlement table ends with its legend.
    EXPECT_EQ(VerrechnungsbasisTabelle().find("H I N W E I S"), std::string::npos);
    EXPECT_FALSE(form->Ctl("Label258").Visible());
}

}  // namespace
}  // namespace qz::test

namespace qz::test {
namespace {

TEST_F(BeitragsgruppenTest, HundertfuenfundzwanzigProzentVergroessertAlles) {
    Oeffnen();
    const ui::Bounds vorher = form->mBSGRedit.GetBounds();
    const int schrift = form->mBSGRedit.GetFont().size;
    SpeedButton38Click(*form);
    // Integer division sets the width: 990 * 125 = 123750, and 123750 / 100 gives 1237. Each bound
    // and the font size are scaled and truncated the same way.
    EXPECT_EQ(form->ClientWidth(), 990 * 125 / 100);
    EXPECT_EQ(form->mBSGRedit.GetBounds(), (ui::Bounds{vorher.left * 125 / 100, vorher.top * 125 / 100,
                                                       vorher.width * 125 / 100, vorher.height * 125 / 100}));
    EXPECT_EQ(form->mBSGRedit.GetFont().size, schrift * 125 / 100);
}

}  // namespace
}  // namespace qz::test
