// The payroll screen under each edition: every rule in which QZ2017 and
// QZ2018 differ runs as a table of cases with the edition as a column.
#include "programmordner_umgebung.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/numconv.h"
#include "data/begleitprogramme.h"
#include "editions/edition.h"
#include "entry/beitragsgruppenfelder.h"
#include "entry/berechnen.h"
#include "entry/feldhinweise.h"
#include "entry/seitenbefehle.h"
#include "persform_umgebung.h"
#include "seite_zeigen.h"
#include "ui/testing/recording_shell.h"

namespace qz::test {
namespace {

bool Enthaelt(const ui::StringList& liste, const std::string& text) { return liste.IndexOfExact(text) >= 0; }

// Fixture for the edition tests: it builds on PersFormTest, lets each case switch mBGM mode
// through a marker file, and records the programs that side commands launch.
class EditionenTest : public PersFormTest {
protected:
    // The marker is removed before the base teardown, so a case that switched mBGM on cannot carry
    // that mode into the next test.
    void TearDown() override {
        std::filesystem::remove(kMbgmAktivMarker);
        PersFormTest::TearDown();
    }
    // Writing the empty marker file turns mBGM mode on and removing it turns the mode off. Cases
    // loop inside one test, so each iteration sets the marker explicitly rather than relying on
    // the state the previous case left.
    void Marker(bool mbgm) {
        if (mbgm)
            Schreiben(kMbgmAktivMarker, "");
        else
            std::filesystem::remove(kMbgmAktivMarker);
    }
    // Goes through Seite, so the page holding the control is in front before a user action is sent
    // to it.
    ui::Control& Z(const std::string& name) { return Seite<ui::Control>(*form, name); }
    // Collects every program the form asks the shell to start; SeitenbefehleJeEdition clears it
    // and then expects exactly one launch, the edition's video.
    RecordingShell shell;
};

// Opening: year list, caption, contribution groups, notice lists and the
// test-version message.
TEST_F(EditionenTest, BildschirmJeEdition) {
    // One row per combination of edition and marker, with everything the opened screen should show
    // for it.
    struct Fall {
        const Edition& edition;
        bool mbgm;
        std::vector<std::string> jahre;  // first and last entry
        const char* titel;
        bool l3ru;
        const char* ersteMeldungsart;  // first entry after the empty one
        bool testversion;
    };
    // Only QZ2018 with the marker differs in the first notice type ("M3" instead of "03") and in
    // the test-version message. QZ2017 shows the same screen with and without the marker, apart
    // from the mBGM panel.
    const Fall faelle[] = {
        {Edition2018(), false, {"2018", "2030"}, "Dienstnehmer und Abrechnungsdaten 2018", true, "03 Anmeldung", false},
        {Edition2018(), true, {"2018", "2030"}, "Dienstnehmer und Abrechnungsdaten 2018", true, "M3 Anmeldung", true},
        {Edition2017(), false, {"2017", "2017"}, "Dienstnehmer und Abrechnungsdaten 2017", false, "03 Anmeldung", false},
        {Edition2017(), true, {"2017", "2017"}, "Dienstnehmer und Abrechnungsdaten 2017", false, "03 Anmeldung", false},
    };
    // The edition choice and the marker are set inside the loop, and the form is opened and closed
    // for each case, so no state from one case reaches the next.
    for (const Fall& f : faelle) {
        EditionGewaehlt gewaehlt(f.edition);
        Marker(f.mbgm);
        Oeffnen();
        const ui::StringList& jahre = form->JahrComboBox.Items();
        ASSERT_FALSE(jahre.Empty());
        // Only the ends of the year list are compared. QZ2017 starts and ends at 2017, so it holds
        // one year; QZ2018 runs from 2018 to 2030.
        EXPECT_EQ((std::vector<std::string>{jahre[0], jahre[jahre.Count() - 1]}), f.jahre) << f.edition.jahr;
        EXPECT_EQ(Enthaelt(form->BeitragsgruppeComboBox.Items(), "L3ru"), f.l3ru) << f.edition.jahr;
        // Index 1 is read because the list starts with an empty entry.
        EXPECT_EQ(form->C("ComboBox1").Items()[1], f.ersteMeldungsart) << f.edition.jahr << " mBGM " << f.mbgm;
        form->Show();
        EXPECT_EQ(form->Caption(), f.titel);
        // The whole dialog list must equal the single test-version message, so any extra dialog
        // turns the comparison false. It is read after Show, because the message comes when the
        // form is shown.
        EXPECT_EQ(dialoge.Texte() == std::vector<std::string>{kMeldungMbgmTestversion}, f.testversion)
            << f.edition.jahr << " mBGM " << f.mbgm;
        // The mBGM panel comes with the marker in both editions.
        EXPECT_EQ(form->mBGMPanel.Visible(), f.mbgm);
        // Closed so that the next case's Oeffnen starts from a fresh form.
        form->Close();
    }
}

// The period: a typed year, the year list and the current-month button keep
// the screen within the years the edition computes.
TEST_F(EditionenTest, JahrJeEdition) {
    // Holds a typed year and the year the list shows once the period has been set.
    struct Fall {
        const Edition& edition;
        const char* eingabe;
        const char* jahr;
    };
    // QZ2018 raises years below its range to 2018, lowers "2101" to 2100 and keeps "2025". An
    // unusable "7" becomes 2018. QZ2017 turns every input into 2017.
    const Fall faelle[] = {
        {Edition2018(), "2017", "2018"}, {Edition2018(), "2018", "2018"}, {Edition2018(), "2025", "2025"},
        {Edition2018(), "2101", "2100"}, {Edition2018(), "7", "2018"},    {Edition2017(), "2016", "2017"},
        {Edition2017(), "2017", "2017"}, {Edition2017(), "2018", "2017"}, {Edition2017(), "2101", "2017"},
        {Edition2017(), "7", "2017"},
    };
    for (const Fall& f : faelle) {
        EditionGewaehlt gewaehlt(f.edition);
        Oeffnen();
        // Month "12" is typed together with each year and must survive every year correction.
        Zeitraum("12", f.eingabe);
        EXPECT_EQ(T("JahrComboBox"), f.jahr) << f.edition.jahr << " " << f.eingabe;
        EXPECT_EQ(T("MonatComboBox"), "12");
    }
    // From the list: QZ2017 offers 2017 alone.
    EditionGewaehlt gewaehlt(Edition2017());
    Oeffnen();
    // Index 0 of the year list and index 11 of the month list give "2017" and "12", because QZ2017
    // offers one year.
    form->JahrComboBox.UserSelect(0);
    form->MonatComboBox.UserSelect(11);
    EXPECT_EQ(T("JahrComboBox"), "2017");
    EXPECT_EQ(T("MonatComboBox"), "12");
}

TEST_F(EditionenTest, AktuellerMonatJeEdition) {
    // Sets the clock's date and the year and month the screen should move to.
    struct Fall {
        const Edition& edition;
        Datum heute;
        const char* jahr;
        const char* monat;
    };
    // A today inside the edition's years gives that month (QZ2018 on 2026-12-14 gives 2026/12). A
    // today before the range gives month 1 of the first year (QZ2017 on 2016-09-01 gives 2017/1).
    // A today after the range gives month 12 of the last year (QZ2017 on 2018-03-05 gives
    // 2017/12).
    const Fall faelle[] = {
        {Edition2018(), {2018, 3, 5}, "2018", "3"},  {Edition2018(), {2017, 9, 1}, "2018", "1"},
        {Edition2018(), {2026, 12, 14}, "2026", "12"}, {Edition2017(), {2017, 9, 1}, "2017", "9"},
        {Edition2017(), {2016, 9, 1}, "2017", "1"},  {Edition2017(), {2018, 3, 5}, "2017", "12"},
    };
    for (const Fall& f : faelle) {
        EditionGewaehlt gewaehlt(f.edition);
        // The clock is set before the form opens; the time of day is fixed at 9:00 because only
        // the date matters here.
        uhr.Setzen(Zeitpunkt{f.heute, 9, 0, 0, 0});
        Oeffnen();
        // SpeedButton4 is clicked with the stored clock in effect.
        form->SpeedButton4.UserClick();
        EXPECT_EQ(T("JahrComboBox"), f.jahr) << f.edition.jahr << " " << f.heute.jahr;
        EXPECT_EQ(T("MonatComboBox"), f.monat) << f.edition.jahr << " " << f.heute.jahr;
    }
}

// Another personnel number: QZ2018 clears the surcharges and the partial
// payroll, QZ2017 keeps them.
TEST_F(EditionenTest, PersNrWechselJeEdition) {
    // teil is the expected partial-payroll text and a07 whether the surcharge box stays checked
    // after the switch.
    struct Fall {
        const Edition& edition;
        const char* teil;
        bool a07;
    };
    // QZ2018 resets the partial payroll to "0" and unchecks A07_CB; QZ2017 keeps "1" and the
    // check.
    for (const Fall& f : {Fall{Edition2018(), "0", false}, Fall{Edition2017(), "1", true}}) {
        EditionGewaehlt gewaehlt(f.edition);
        Oeffnen();
        form->AbrechngComboBox.SetText("1");
        form->K("A07_CB").SetChecked(true);
        // Setting the text alone triggers the switch, with no Enter. In both editions the current
        // record takes number 5.
        form->PersNrEdit.SetText("5");
        EXPECT_EQ(T("AbrechngComboBox"), f.teil) << f.edition.jahr;
        EXPECT_EQ(form->K("A07_CB").Checked(), f.a07) << f.edition.jahr;
        EXPECT_EQ(form->AktuellerPersonalsatz.PersonalNr, 5);
    }
}

// Side commands: the levy amount, the monthly-report video, the blank-name
// warning, the extra-fields button and the age-60 message.
TEST_F(EditionenTest, SeitenbefehleJeEdition) {
    // The warning is compared as a whole text, so a change of wording breaks the QZ2018 case.
    const std::string leerzeichen =
        "Hinweis: die Daten können wegen eines Leerzeichens im Dateinamen der Datenbank nicht korrekt bearbeitet "
        "werden!";
    struct Fall {
        const Edition& edition;
        const char* betrag;
        const char* video;
        bool warnung;
        bool ergaenzHilfe;  // stays visible after the extra-fields button
        const char* ab60Mbgm;
    };
    // The editions differ in every column: the levy amount (128 against 124), the video file, the
    // blank-name warning (QZ2018 only), whether the extra-fields panel stays, and which age-60
    // message appears.
    const Fall faelle[] = {
        {Edition2018(), "(Höhe = EUR 128)", "S-Videos\\mBGM.exe", true, false, kMeldungAb60Mbgm},
        {Edition2017(), "(Höhe = EUR 124)", "S-Videos\\Beitragsnachweisung.exe", false, true, kMeldungAb60},
    };
    for (const Fall& f : faelle) {
        EditionGewaehlt gewaehlt(f.edition);
        // Puts the edition's video and kFilialpflegeExe into the program folder for this case
        // only.
        testing::Programmordner programme({f.video, kFilialpflegeExe});
        Marker(false);
        Oeffnen();
        form->Show();
        // The notice panel is opened first so Label192 can be clicked. The logs are cleared
        // afterwards, so only the dialogs and launches of the later steps are counted.
        form->BitBtn1.UserClick();  // the notice panel with the levy's "(?)"
        dialoge.log.clear();
        shell.aufrufe.clear();

        form->Ctl("Label192").UserClick();
        ASSERT_EQ(dialoge.Texte().size(), 1u);
        // Two checks: the amount must appear in the text, and the whole text must equal
        // AufloesungsabgabeHinweis() under the same edition.
        EXPECT_NE(dialoge.Texte()[0].find(f.betrag), std::string::npos) << dialoge.Texte()[0];
        EXPECT_EQ(dialoge.Texte()[0], AufloesungsabgabeHinweis());

        Z("Label177").UserClick();
        ASSERT_EQ(shell.aufrufe.size(), 1u);
        // OhneOrdner strips the folder from the launch target, so the comparison does not depend
        // on where the test folder lies.
        EXPECT_EQ(programme.OhneOrdner(shell.aufrufe)[0].ziel, f.video);

        dialoge.log.clear();
        // The trailing blank is what QZ2018 warns about. The name is restored right after the
        // click, so the later steps run with "FIRMA".
        AktuellerDienstgeber = "FIRMA ";
        Z("SpeedButton20").UserClick();
        AktuellerDienstgeber = "FIRMA";
        EXPECT_EQ(dialoge.Texte() == std::vector<std::string>{leerzeichen}, f.warnung) << f.edition.jahr;

        // The panel is shown and Label232Click runs before SpeedButton37. QZ2018 then hides the
        // panel and narrows SonderFaellePanel to 97; QZ2017 keeps the panel and a width of 440.
        form->ErgaenzHilfePanel.Show();
        form->Label232Click();
        Z("SpeedButton37").UserClick();
        EXPECT_EQ(form->ErgaenzHilfePanel.Visible(), f.ergaenzHilfe) << f.edition.jahr;
        EXPECT_EQ(form->SonderFaellePanel.Width(), f.ergaenzHilfe ? 440 : 97) << f.edition.jahr;

        // The marker is set and the over-sixty box cleared before the social-insurance number is
        // typed. Even in mBGM mode QZ2017 gives kMeldungAb60, while QZ2018 gives kMeldungAb60Mbgm.
        Marker(true);
        dialoge.log.clear();
        form->K("ueberSechzigCheckBox").SetChecked(false);
        Seite(*form, "SVNrEdit").UserInput("1237010150");
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{f.ab60Mbgm}) << f.edition.jahr;
        form->Close();
    }
}

// The collapse handlers of the employment-group and special-case panels.
TEST_F(EditionenTest, EinklappenJeEdition) {
    struct Fall {
        const Edition& edition;
        int gruppenBreite;
        bool zuAbschlaege;
        ui::Color label232;
    };
    // Navy is QZ2018's colour for Label232 after collapsing; red is what the test sets beforehand.
    const ui::Color navy = ui::Rgb(0, 0, 128), rot = ui::Rgb(255, 0, 0);
    // QZ2018 narrows the group box to 72, hides the surcharge panel and recolours Label232 navy.
    // QZ2017 leaves the width at 130, the panel visible and the label red.
    for (const Fall& f : {Fall{Edition2018(), 72, false, navy}, Fall{Edition2017(), 130, true, rot}}) {
        EditionGewaehlt gewaehlt(f.edition);
        Marker(true);
        Oeffnen();
        form->Show();
        form->Label220Click();
        // Width 130 is set before Label227Click, so the collapse under QZ2018 visibly changes it
        // to 72. The mBGM panel ends at 160 by 22 in both editions.
        form->BeitragsgruppeComboBox.SetWidth(130);
        form->ZuAbschlaegePanel.Show();
        form->Label227Click();
        EXPECT_EQ(form->mBGMPanel.Width(), 160);
        EXPECT_EQ(form->mBGMPanel.Height(), 22);
        EXPECT_EQ(form->BeitragsgruppeComboBox.Width(), f.gruppenBreite) << f.edition.jahr;
        EXPECT_EQ(form->ZuAbschlaegePanel.Visible(), f.zuAbschlaege) << f.edition.jahr;

        form->Label232Click();
        // The label is set to red just before Label233Click, so a recolour to navy can only come
        // from that handler. The panel's width of 97 at left 349 is the same in both editions.
        form->Label232.SetFontColor(rot);
        form->Label233Click();
        EXPECT_EQ(form->SonderFaellePanel.Width(), 97);
        EXPECT_EQ(form->SonderFaellePanel.Left(), 349);
        EXPECT_EQ(form->Label232.GetFont().color, f.label232) << f.edition.jahr;
        form->Close();
    }
}

// The payroll store: QZ2017 has no settlement start day and no KE/UE box,
// asks the rates without supplements and leaves the special-payment basis
// out of the night heavy-work basis.
TEST_F(EditionenTest, AbrechnungSpeichernJeEdition) {
    struct Fall {
        const Edition& edition;
        int vvon;
        bool keue;
        long double grundlageNB;
        bool felderSichtbar;
    };
    // QZ2018 stores VVON 5, KEUE true and a night basis of 1500, the regular 1000 plus the
    // special-payment 500. QZ2017 stores 0, false and 1000, the regular basis alone.
    const Fall faelle[] = {
        {Edition2018(), 5, true, 1500, true},
        {Edition2017(), 0, false, 1000, false},
    };
    for (const Fall& f : faelle) {
        EditionGewaehlt gewaehlt(f.edition);
        // An empty payroll file, so the stored record is the only one and saetze[0] is it.
        Schreiben("FIRMA.ABR", "");
        Oeffnen();
        // Visibility is checked before any input. Values are then typed into the hidden fields
        // too, so QZ2017 has to ignore them when it stores.
        EXPECT_EQ(form->Ctl("VVON_Edit").Visible(), f.felderSichtbar) << f.edition.jahr;
        EXPECT_EQ(form->Ctl("KEUE_CheckBox").Visible(), f.felderSichtbar) << f.edition.jahr;
        form->PersNrEdit.SetText("1");
        // The period is set to March of the first year the edition computes, which is the year the
        // record must carry.
        Zeitraum("3", IntToStr(f.edition.jahrVon));
        form->E("VVON_Edit").SetText("5");
        form->K("KEUE_CheckBox").SetChecked(true);
        form->K("NB").SetChecked(true);
        form->E("SVBeitragsgrundlageEdit").SetText("1000,00");
        form->E("SVBeitragsGrundlageSonderzahlungEdit").SetText("500,00");
        form->E("SueberschreitungEdit").SetText("0,00");
        // The record is stored straight from the form, without a computation.
        form->AbrechnungAusFormularSpeichern();
        const auto saetze = Abrechnungen();
        ASSERT_EQ(saetze.size(), 1u) << f.edition.jahr;
        EXPECT_EQ(saetze[0].Jahr, f.edition.jahrVon);
        EXPECT_EQ(saetze[0].VVON, f.vvon) << f.edition.jahr;
        EXPECT_EQ(saetze[0].KEUE, f.keue) << f.edition.jahr;
        // Both sides are compared as long double, whatever type the record's field has.
        EXPECT_EQ(static_cast<long double>(saetze[0].GrundlageNB), f.grundlageNB) << f.edition.jahr;
    }
}

// A loaded payroll's info line: QZ2018 builds it in mBGM mode only, QZ2017
// always.
TEST_F(EditionenTest, InfoZeileJeEdition) {
    struct Fall {
        const Edition& edition;
        bool mbgm;
        bool infoZeile;
    };
    // There are three cases; QZ2017's info line does not depend on the marker, so one QZ2017 row
    // is enough.
    const Fall faelle[] = {
        {Edition2018(), false, false},
        {Edition2018(), true, true},
        {Edition2017(), false, true},
    };
    for (const Fall& f : faelle) {
        EditionGewaehlt gewaehlt(f.edition);
        Marker(f.mbgm);
        // Empty files, then one employee and one March payroll of the edition's first year whose
        // group B001 is to start the info line.
        Schreiben("FIRMA.PER", "");
        Schreiben("FIRMA.ABR", "");
        Einfuegen(Dienstnehmer(1, "Huber"));
        Abrechnungssatz a = Abrechnung(1, 3, f.edition.jahrVon);
        a.mBSGR = "B001";
        a.mVERG = "1";
        Anhaengen(a);
        Oeffnen();
        form->Show();
        // Choosing the employee and then the period makes the form load the stored payroll.
        form->PersonalNrComboBox.UserSelect(1);
        Zeitraum("3", IntToStr(f.edition.jahrVon));
        EXPECT_TRUE(form->AbrechnungGeladen);
        const std::string info = form->AbrechnInfoLabel.Caption();
        // rfind at position 0 is a prefix test: the line must start with "B001 ".
        EXPECT_EQ(info.rfind("B001 ", 0) == 0, f.infoZeile) << f.edition.jahr << " mBGM " << f.mbgm << ": " << info;
        form->Close();
    }
}

using Bytes = std::vector<std::uint8_t>;
// Copies n bytes of record satz, starting offset bytes into it, from the raw file text. Record 2
// at offset 8 starts at byte 2 × kAbrechnungssatzGroesse + 8. The caller keeps the range inside
// datei.
Bytes Ab(const std::string& datei, std::size_t satz, std::size_t offset, std::size_t n) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(datei.data()) + satz * kAbrechnungssatzGroesse + offset;
    return Bytes(p, p + n);
}

// QZ2017 and QZ2018 on one folder: each program's "Berechnen" stores its
// payroll under the year it computes, so the other's payrolls of the same
// employee and month stay as they were.
class GemeinsamerOrdnerTest : public EditionenTest {
protected:
    // Runs one edition's whole cycle: open, load employee 1, set the period, compute and close,
    // keeping the net amount shown afterwards.
    void BerechnenIn(const Edition& edition, const std::string& monat, const std::string& jahr) {
        EditionGewaehlt gewaehlt(edition);
        Oeffnen();
        form->Show();
        form->DienstnehmerLaden(1);
        Zeitraum(monat, jahr);
        dialoge.log.clear();
        // The Yes answer is queued only when a payroll is already loaded, because only then does
        // the overwrite question come.
        if (form->AbrechnungGeladen) dialoge.Antworten({Antwort::Ja});
        form->BerechnenButon.UserClick();
        netto_ = form->E("NettoBetragEdit").Text();
        form->Close();
    }
    // Net amount of the latest BerechnenIn; the test copies it out before the next call overwrites
    // it.
    std::string netto_;
};

TEST_F(GemeinsamerOrdnerTest, Qz2017SpeichertUnter2017UndLaesstDie2018erAbrechnungenStehen) {
    Personalsatz dn = Dienstnehmer(1, "Berger");
    dn.KU = dn.WF = dn.IE = true;
    Einfuegen(dn);
    // Two QZ2018 computations, December and then November. netto_ then holds November's net, which
    // the final check compares against.
    BerechnenIn(Edition2018(), "12", "2018");
    BerechnenIn(Edition2018(), "11", "2018");
    const std::string netto2018 = netto_;
    const std::string vorher = DateiText("FIRMA.ABR");
    // Two records before QZ2017 runs; the later checks require this part of the file to stay as it
    // is.
    ASSERT_EQ(vorher.size(), 2 * kAbrechnungssatzGroesse);

    // QZ2017: "2018" typed becomes 2017, the 2017 rules compute, the record
    // is appended with Monat 12 and Jahr 2017.
    BerechnenIn(Edition2017(), "12", "2018");
    const std::string nachher = DateiText("FIRMA.ABR");
    ASSERT_EQ(nachher.size(), 3 * kAbrechnungssatzGroesse) << ::testing::PrintToString(dialoge.Texte());
    // The first two records are unchanged byte for byte; the new record was appended.
    EXPECT_EQ(nachher.substr(0, vorher.size()), vorher);
    // The third record's fields are read from the raw bytes at offsets 4, 8 and 12, four bytes
    // each, so the check does not depend on the record reader.
    EXPECT_EQ(Ab(nachher, 2, 4, 4), (Bytes{0x0C, 0x00, 0x00, 0x00}));
    EXPECT_EQ(Ab(nachher, 2, 8, 4), (Bytes{0xE1, 0x07, 0x00, 0x00}));
    EXPECT_EQ(Ab(nachher, 2, 12, 4), (Bytes{0x01, 0x00, 0x00, 0x00}));
    const std::string netto2017 = netto_;

    // Chosen again from the list: the 2017 payroll is loaded and replaced in
    // its place after the question.
    BerechnenIn(Edition2017(), "12", "2017");
    EXPECT_TRUE(std::find(dialoge.Texte().begin(), dialoge.Texte().end(),
                          "Wollen Sie die vorhandene Abrechnung wirklich neu berechnen und überschreiben?") !=
                dialoge.Texte().end());
    const std::string nochmal = DateiText("FIRMA.ABR");
    ASSERT_EQ(nochmal.size(), 3 * kAbrechnungssatzGroesse);
    EXPECT_EQ(nochmal.substr(0, vorher.size()), vorher);

    // QZ2018 loads its own payrolls unchanged.
    EditionGewaehlt gewaehlt(Edition2018());
    Oeffnen();
    form->DienstnehmerLaden(1);
    Zeitraum("11", "2018");
    EXPECT_TRUE(form->AbrechnungGeladen);
    EXPECT_EQ(T("NettoBetragEdit"), netto2018);
    Zeitraum("12", "2018");
    EXPECT_TRUE(form->AbrechnungGeladen);
    const auto saetze = Abrechnungen();
    EXPECT_EQ(saetze[0].Jahr, 2018);
    EXPECT_EQ(saetze[1].Jahr, 2018);
    EXPECT_EQ(saetze[2].Jahr, 2017);
    EXPECT_FALSE(netto2017.empty());
}

// "Berechnen" on an employee whose group is from before 2003: QZ2018 in
// mBGM mode is silent about it and about the managing director, QZ2017 shows
// both; only QZ2018 copies the special payment of a partial retirement.
TEST_F(EditionenTest, BerechnenHinweiseJeEdition) {
    struct Fall {
        const Edition& edition;
        bool mbgm;
        std::vector<std::string> texte;
        const char* altersteilzeit;
    };
    // QZ2018 without the marker and QZ2017 in both modes show the director hint and then the
    // old-group message, in that order; QZ2018 with the marker shows nothing. The
    // partial-retirement field ends as "500,00" in QZ2018, copied from SonderzahlungEdit, and
    // keeps "7" in QZ2017.
    const Fall faelle[] = {
        {Edition2018(), false, {kHinweisGeschaeftsfuehrer, kMeldungBeitragsgruppeAlt}, "500,00"},
        {Edition2018(), true, {}, "500,00"},
        {Edition2017(), false, {kHinweisGeschaeftsfuehrer, kMeldungBeitragsgruppeAlt}, "7"},
        {Edition2017(), true, {kHinweisGeschaeftsfuehrer, kMeldungBeitragsgruppeAlt}, "7"},
    };
    for (const Fall& f : faelle) {
        EditionGewaehlt gewaehlt(f.edition);
        Marker(f.mbgm);
        Oeffnen();
        form->Show();
        form->FamNameEdit.UserInput("Berger");
        Zeitraum("3", IntToStr(f.edition.jahrVon));
        form->BeitragsgruppeComboBox.SetText("D1 Angest");
        form->K("GeschaeftsFuehrerCheckBox").SetChecked(true);
        form->K("KU").SetChecked(true);
        form->E("beitrGrundlVorAltZeilzEdit").SetText("100");
        form->E("SonderzahlungEdit").SetText("500,00");
        form->E("SA_SZ_AltersteilzeitEdit").SetText("7");
        dialoge.log.clear();
        form->BerechnenButon.UserClick();
        EXPECT_EQ(dialoge.Texte(), f.texte) << f.edition.jahr << " mBGM " << f.mbgm;
        EXPECT_EQ(T("SA_SZ_AltersteilzeitEdit"), f.altersteilzeit) << f.edition.jahr;
        // No payroll record appears in any case.
        EXPECT_TRUE(Abrechnungen().empty());
        form->Close();
    }
}

// The old contribution-group check: QZ2017 knows no "L3ru" and speaks in
// mBGM mode too; QZ2018's mBGM mode corrects silently. The supplement field
// is filtered and checked in QZ2018 only.
TEST_F(EditionenTest, BeitragsgruppenfelderJeEdition) {
    struct Fall {
        const Edition& edition;
        bool mbgm;
        const char* eingabe;
        const char* danach;
        std::vector<std::string> texte;
    };
    const std::string weg = kMeldungBeitragsgruppeNichtVerfuegbar;
    // "L3ru" stays in QZ2018 and becomes "A1" with a message in QZ2017. The unknown "X9" always
    // falls back to "A1"; only QZ2018 in mBGM mode does so without a message.
    const Fall faelle[] = {
        {Edition2018(), false, "L3ru", "L3ru", {}},
        {Edition2018(), true, "L3ru", "L3ru", {}},
        {Edition2017(), false, "L3ru", "A1", {weg}},
        {Edition2017(), true, "L3ru", "A1", {weg}},
        {Edition2018(), false, "X9", "A1", {weg}},
        {Edition2018(), true, "X9", "A1", {}},
        {Edition2017(), true, "X9", "A1", {weg}},
    };
    for (const Fall& f : faelle) {
        EditionGewaehlt gewaehlt(f.edition);
        Marker(f.mbgm);
        Oeffnen();
        form->Show();
        // The employee is switched to Arbeiter before the group is typed.
        form->AngestellterCheckBox.SetChecked(false);
        form->K("ArbeiterCheckBox").SetChecked(true);  // hourly wage: no pay-kind hint for "A1"
        dialoge.log.clear();
        // Typing into the box and then entering BruttoEdit makes the check run on leaving.
        Seite<ui::ComboBox>(*form, "BeitragsgruppeComboBox").UserInput(f.eingabe);
        Z("BruttoEdit").UserEnter();
        EXPECT_EQ(form->BeitragsgruppeComboBox.Text(), f.danach) << f.edition.jahr << " " << f.eingabe;
        EXPECT_EQ(dialoge.Texte(), f.texte) << f.edition.jahr << " " << f.eingabe << " mBGM " << f.mbgm;
        form->Close();
    }

    // The employment group is looked up in the edition's own rate table.
    struct Gruppe {
        const Edition& edition;
        const char* eingabe;
        const char* danach;
        bool meldung;
    };
    // "B511" exists in QZ2018's table only; QZ2017 replaces it with "B999" and reports it, while
    // "B010" passes there.
    const Gruppe gruppen[] = {
        {Edition2018(), "B511", "B511", false},
        {Edition2017(), "B511", "B999", true},
        {Edition2017(), "B010", "B010", false},
    };
    for (const Gruppe& f : gruppen) {
        EditionGewaehlt gewaehlt(f.edition);
        Marker(true);
        Oeffnen();
        form->Show();
        // Label220Click runs before the typing into mBSGRedit, as in the collapse test.
        form->Label220Click();
        dialoge.log.clear();
        Seite(*form, "mBSGRedit").UserInput(f.eingabe);
        Z("BruttoEdit").UserEnter();
        EXPECT_EQ(T("mBSGRedit"), f.danach) << f.edition.jahr << " " << f.eingabe;
        EXPECT_EQ(dialoge.Texte() == std::vector<std::string>{kMeldungBeschaeftigtengruppeNichtVerfuegbar}, f.meldung)
            << f.edition.jahr << " " << f.eingabe;
        form->Close();
    }

    struct Ergaenzung {
        const Edition& edition;
        const char* danach;
        bool meldung;
    };
    // Both editions drop the blanks around " E0x1 ". Only QZ2018 also drops the "x" and puts
    // kMeldungErgaenzungZeichen first among the dialogs.
    for (const Ergaenzung& f : {Ergaenzung{Edition2018(), "E01", true}, Ergaenzung{Edition2017(), "E0x1", false}}) {
        EditionGewaehlt gewaehlt(f.edition);
        Marker(true);
        Oeffnen();
        form->Show();
        form->Label220Click();
        dialoge.log.clear();
        Seite(*form, "mERGBedit").UserInput(" E0x1 ");
        Z("BruttoEdit").UserEnter();
        EXPECT_EQ(T("mERGBedit"), f.danach) << f.edition.jahr;
        EXPECT_EQ(!dialoge.Texte().empty() && dialoge.Texte()[0] == kMeldungErgaenzungZeichen, f.meldung)
            << f.edition.jahr;
        form->Close();
    }
}

// The hint on several marginal employees names the edition's way to charge
// the employer levy.
TEST(GeringfuegigHinweisJeEdition, NenntDieVerrechnungDerEdition) {
    // A plain test without the form: the hint text is built under each chosen edition.
    struct Fall {
        const Edition& edition;
        const char* enthaelt;
        const char* nicht;
    };
    // Each edition's text must name its own way of charging the levy and must not contain the
    // other edition's code.
    for (const Fall& f : {Fall{Edition2018(), "Dienstgeberabgabe (Z01)", "N72"},
                          Fall{Edition2017(), "Verrechnungsgruppe N72", "Z01"}}) {
        EditionGewaehlt gewaehlt(f.edition);
        const std::string text = GeringfuegigHinweisText();
        EXPECT_NE(text.find(f.enthaelt), std::string::npos) << f.edition.jahr;
        EXPECT_EQ(text.find(f.nicht), std::string::npos) << f.edition.jahr;
    }
}

}  // namespace
}  // namespace qz::test
