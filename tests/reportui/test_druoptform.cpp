// The report options dialog: creation defaults, the option files, and the
// input handling of its fields and buttons.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>

#include "core/files.h"
#include "druopt_umgebung.h"
#include "reportui/berichtsbefehle.h"
#include "reportui/druckoptionen.h"
#include "programmordner_umgebung.h"

namespace qz {
namespace {

using Aufruf = RecordingShell::Aufruf;

// Every case runs on the setup of testing::DruOptUmgebung. The class adds nothing of its own, so
// the tests are grouped under DruOptDialog.
class DruOptDialog : public testing::DruOptUmgebung {};

// Pins the state right after creation: the client size, the year 2018 under the fixture's clock,
// the comma-decimal rates, the combo lists and which controls start hidden. The employee-count box
// has 201 entries, and its last one, index 200, reads "200".
TEST_F(DruOptDialog, CreationDefaults) {
    // DruOptForm() and the fixture's D() must name the same object, so the cases below can use
    // either one.
    EXPECT_EQ(&DruOptForm(), &D());
    EXPECT_EQ(D().Caption(), "Optionen für Bericht");
    EXPECT_EQ(D().ClientWidth(), 685);
    EXPECT_EQ(D().ClientHeight(), 512);
    EXPECT_EQ(D().AbfrageJahrEdit.Text(), "2018");
    EXPECT_EQ(D().AbfrageMonatVonEdit.Text(), "1");
    EXPECT_EQ(D().AbfrageMonatBisEdit.Text(), "1");
    EXPECT_EQ(D().DBedit.Text(), "3,9");
    EXPECT_EQ(D().DZedit.Text(), "0,42");
    EXPECT_EQ(D().KommunalstEdit.Text(), "3");
    EXPECT_EQ(D().DGAAnzMitarbCBox.Items().Count(), 201);
    EXPECT_EQ(D().DGAAnzMitarbCBox.Items()[200], "200");
    EXPECT_EQ(D().ELDASatzartComboBox.Items().Count(), 4);
    EXPECT_EQ(D().ELDASatzartComboBox.Text(), "Beitragsnachweisung");
    EXPECT_EQ(D().LohnzettelSatzartComboBox.Text(), "Lohnzettel");
    EXPECT_EQ(D().ZeilenLabel.Top(), 212);
    EXPECT_EQ(D().ZeilenEdit.GetBounds().left, 152);
    EXPECT_EQ(D().ZeilenEdit.Top(), 208);
    EXPECT_EQ(D().nurEinePersNrLabel.Left(), 75);
    EXPECT_EQ(D().nurEinePersNrEdit.Left(), 152);
    EXPECT_TRUE(D().DatumVorschlagenCheckBox.Checked());
    EXPECT_TRUE(D().ELDADateiCheckBox.Checked());
    // Checked and Visible are independent here: the box starts ticked while it is hidden.
    EXPECT_FALSE(D().ELDADateiCheckBox.Visible());
    EXPECT_FALSE(D().nurEinePersNrEdit.Visible());
    EXPECT_FALSE(D().CheckBox1.Visible());
}

// A dialog built while the clock reads a year before 2017 starts on 2018; from 1 January 2017 on,
// it takes the clock's year. So 31 Dec 2016 gives "2018" and 1 Jan 2017 gives "2017".
TEST_F(DruOptDialog, YearBeforeTheEditionYearAtCreationBecomesTheEditionYear) {
    // The clock is set before each construction because the year default is read when a dialog is
    // built.
    uhr.Setzen(Zeitpunkt{Datum{2016, 12, 31}});
    TDruOptForm zweiter;
    EXPECT_EQ(zweiter.AbfrageJahrEdit.Text(), "2018");
    uhr.Setzen(Zeitpunkt{Datum{2017, 1, 1}});
    TDruOptForm dritter;
    EXPECT_EQ(dritter.AbfrageJahrEdit.Text(), "2017");
    EXPECT_EQ(&DruOptForm(), &D());  // the first instance stays the one
}

// Option files ----------------------------------------------------------------

TEST_F(DruOptDialog, DefaultsGiveTheExactOptionLine) {
    AlleRegistrieren();
    DienstnehmerAdressenBefehl();
    D().druckOK.UserClick();
    // With no file loaded, OK writes fourteen ';'-separated values with ',' as the decimal mark.
    // The loading case below places KommunalstEdit at position 1, DZedit at 3, the employee count
    // at 4, ZeilenEdit at 13 and befreitDGA at 14, which read 3, 0,42, 1, 6 and 0 here.
    EXPECT_EQ(Lesen("DEMODruOpt.dat"), "3;4,5;0,42;1;4;0;2;0;0,00;0;0,00;0,00;6;0");
    // the levy fields were hidden: no per-month DGA file
    EXPECT_TRUE(DateienSuchen(".", "*DGADruOpt.dat").empty());
}

// With VorschlagMonat 3, the monthly tax command writes a second file besides the main one, named
// employer + year + month + "DGADruOpt.dat". DEMO, 2018 and 3 give "DEMO20183DGADruOpt.dat", and
// the month is joined without padding.
TEST_F(DruOptDialog, MonthlyTaxStatementWritesTheMonthsDGAOptions) {
    AlleRegistrieren();
    VorschlagMonat = 3;
    LohnsteuerDBDZKommunalsteuerBefehl();
    // Wochen typed as 5 appears as the second value of the DGA line and as the fifth value of the
    // main line, which reads 4 in the default case.
    D().Wochen.UserInput("5");
    D().druckOK.UserClick();
    EXPECT_EQ(Lesen("DEMO20183DGADruOpt.dat"), "1;5;0;2;0");
    // The name helper takes year and month as text and joins them unchanged.
    EXPECT_EQ(DGADruckOptionenDateiName("DEMO", "2018", "3"), "DEMO20183DGADruOpt.dat");
    EXPECT_EQ(Lesen("DEMODruOpt.dat"), "3;4,5;0,42;1;5;0;2;0;0,00;0;0,00;0,00;6;0");
}

// "<employer>DruOpt.dat" lies in the working folder, so its values are
// outside input: whatever a planted file holds, the number fields keep only
// their digits (and ',', '-', '.' for amounts) before anything uses them,
// and the file written back holds nothing else.
TEST_F(DruOptDialog, PlantedOptionFileIsReducedToNumbers) {
    AlleRegistrieren();
    // Thirteen entries: markup, an option-like and a path-like text, a shell substitution, a
    // control character, an embedded CR/LF with a ';', quotes, an overflowing exponent, a space,
    // format specifiers and a hex literal.
    const std::string feindlich[] = {
        "3</GEM><BMG>",  "4,5",      "-rf",      "../../etc",  "$(rm -rf ~)", "\x1B[2J7",  "2\r\n;x",
        "0,00\"'",       "1e999999", "9 9",      "%s%n",       "4",          "0x10",
    };
    std::string zeile;
    // The entries are joined with ';', the file's own separator. The entry holding "\r\n;" also
    // breaks the line and adds a field inside one value.
    for (const std::string& w : feindlich) zeile += (zeile.empty() ? "" : ";") + w;
    Schreiben("DEMODruOpt.dat", zeile);
    // The command loads the planted file before OK writes it back, so the check covers both the
    // loaded fields and the rewritten line.
    DienstnehmerAdressenBefehl();
    D().druckOK.UserClick();
    const std::string gespeichert = Lesen("DEMODruOpt.dat");
    // The written line may hold only digits, the decimal marks and the separators, whatever the
    // planted text was.
    EXPECT_EQ(gespeichert.find_first_not_of("0123456789,-.;"), std::string::npos) << gespeichert;
    // Still exactly 13 separators, the count of the normal 14-value line: fields added by the
    // planted text are not carried over.
    EXPECT_EQ(std::count(gespeichert.begin(), gespeichert.end(), ';'), 13) << gespeichert;
    // These three edits keep digits only; unlike the amount fields they drop ',', '-' and '.' as
    // well.
    for (const ui::Edit* e : {&D().ZeilenEdit, &D().AnzMalusArbEdit, &D().AnzMalusAngEdit}) {
        EXPECT_EQ(e->Text().find_first_not_of("0123456789"), std::string::npos) << e->Name() << ": " << e->Text();
    }
}

// The name is the employer plus "DruOpt.dat", cut to 23 characters. "DEMO" gives 14 characters and
// stays whole. A 16-character employer gives 26 characters, so the last three are dropped, leaving
// "DruOpt.".
TEST_F(DruOptDialog, OptionFileNameIsCutTo23Characters) {
    EXPECT_EQ(DruckOptionenDateiName("DEMO"), "DEMODruOpt.dat");
    EXPECT_EQ(DruckOptionenDateiName("ABCDEFGHIJKLMNOP"), "ABCDEFGHIJKLMNOPDruOpt.");
}

// Every case starts from the same field texts, which shows what a load overwrites. Values present
// in the file replace them; missing trailing values, an empty last value or a missing file leave
// them as they are.
TEST_F(DruOptDialog, LoadingFullShortAndMissingFiles) {
    struct Fall {
        const char* datei;  // nullptr: no file
        const char* kommunal;
        const char* dz;
        const char* anzahl;
        const char* zeilen;
        const char* befreit;
    };
    // The cases are a full line, 13 values, 13 values with a trailing ';', a four-value line and
    // no file; the last two columns show which fields kept their texts.
    const Fall faelle[] = {
        {"2,5;4,5;0,36;12;5;1;3;2;10,00;1;20,00;30,00;8;4", "2,5", "0,36", "12", "8", "4"},
        // 13 values: befreitDGA keeps its text
        {"2,5;4,5;0,36;12;5;1;3;2;10,00;1;20,00;30,00;8", "2,5", "0,36", "12", "8", "9"},
        {"2,5;4,5;0,36;12;5;1;3;2;10,00;1;20,00;30,00;8;", "2,5", "0,36", "12", "8", "9"},
        // a short file: the fields after its end keep their texts
        {"2;4,5;0,40;7", "2", "0,40", "7", "11", "9"},
        {nullptr, "3", "0,42", "1", "11", "9"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei ? f.datei : "ohne Datei");
        // The previous case's file is removed, so the nullptr case really loads with no file
        // present.
        std::filesystem::remove("DEMODruOpt.dat");
        if (f.datei) Schreiben("DEMODruOpt.dat", f.datei);
        // Each field gets a text that differs from every file value, so a kept text can be told
        // apart from a loaded one.
        D().KommunalstEdit.SetText("3");
        D().DZedit.SetText("0,42");
        D().DGAAnzMitarbCBox.SetText("1");
        D().ZeilenEdit.SetText("11");
        D().befreitDGA.SetText("9");
        D().DBedit.SetText("4,5");
        DruckOptionenLaden();
        EXPECT_EQ(D().KommunalstEdit.Text(), f.kommunal);
        EXPECT_EQ(D().DZedit.Text(), f.dz);
        EXPECT_EQ(D().DGAAnzMitarbCBox.Text(), f.anzahl);
        EXPECT_EQ(D().ZeilenEdit.Text(), f.zeilen);
        EXPECT_EQ(D().befreitDGA.Text(), f.befreit);
        // DBedit was set to 4,5 and the file's second value is 4,5, yet it reads 3,9 after every
        // load: the load sets it on its own, not from the file.
        EXPECT_EQ(D().DBedit.Text(), "3,9");
    }
    // None of these files, including the short one and the missing one, raises a message.
    EXPECT_TRUE(dialoge.log.empty());
}

// An empty first value raises the check-the-options message. Loading still goes on and the field
// takes the empty value.
TEST_F(DruOptDialog, EmptyFirstValueAsksToCheckTheOptions) {
    Schreiben("DEMODruOpt.dat", ";4,5;0,42");
    DruckOptionenLaden();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Prüfen Sie bitte die Optionen für den Bericht!"});
    // the field's own rule shows the empty value as 0
    EXPECT_EQ(D().KommunalstEdit.Text(), "0");
}

// Options saved with OK belong to the employer that was current at the time. Switching to FIRMA,
// which has no file, leaves the field as it is; switching back to DEMO loads 4 again from DEMO's
// file.
TEST_F(DruOptDialog, SavedOptionsComeBackForTheSameEmployerOnly) {
    AlleRegistrieren();
    LohnzettelBefehl();
    D().ZeilenEdit.UserInput("4");
    D().druckOK.UserClick();
    // Changed after saving, so that the later reload shows as a return to 4 rather than an
    // untouched field.
    D().ZeilenEdit.SetText("9");

    // The command reads the global AktuellerDienstgeber to pick the employer's option file.
    AktuellerDienstgeber = "FIRMA";
    LohnzettelBefehl();
    EXPECT_EQ(D().ZeilenEdit.Text(), "9");  // no file of its own yet
    AktuellerDienstgeber = "DEMO";
    LohnzettelBefehl();
    EXPECT_EQ(D().ZeilenEdit.Text(), "4");
}

// When the option file cannot be written, OK shows one error, keeps the earlier file as it was,
// makes no report call and leaves the dialog shown.
TEST_F(DruOptDialog, FailedOptionWriteLeavesTheOldFileAndRunsNoReport) {
    AlleRegistrieren();
    Schreiben("DEMODruOpt.dat", "3;4,5;0,42;1;4;0;2;0;0,00;0;0,00;0,00;6;0");
    LohnzettelBefehl();
    {
        // The new copy cannot be written: no byte fits into a file.
        rlimit vorher{};
        // The current limits are saved so they can be restored; otherwise the rest of the run
        // could not write files.
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &vorher), 0);
        // A write past RLIMIT_FSIZE sends SIGXFSZ, whose default action ends the process. With the
        // signal ignored, the write fails with an error instead.
        const auto signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit keinPlatz = vorher;
        // Only the soft limit is lowered, to 0 bytes. The hard limit stays, so the soft limit can
        // be raised back afterwards.
        keinPlatz.rlim_cur = 0;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &keinPlatz), 0);
        // The click has to happen inside the limited block, so that both the write attempt and its
        // failure fall within it.
        D().druckOK.UserClick();
        ::setrlimit(RLIMIT_FSIZE, &vorher);
        std::signal(SIGXFSZ, signal);
    }
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Fehler);
    // Emptying a file does not exceed a zero size limit. The old line survives only because the
    // existing file is not emptied before the new content is written.
    EXPECT_EQ(Lesen("DEMODruOpt.dat"), "3;4,5;0,42;1;4;0;2;0;0,00;0;0,00;0,00;6;0");
    EXPECT_TRUE(aufrufe.empty());
    EXPECT_TRUE(D().Visible());  // the dialog stays open
}

// Input handling --------------------------------------------------------------

class DruOptEingabe : public testing::DruOptUmgebung {
protected:
    // Shows the dialog and every control on it, so each case can enter, type in and leave fields
    // that the report commands would hide. Components that are not controls are skipped by the
    // cast.
    void SetUp() override {
        DruOptUmgebung::SetUp();
        D().Show();
        for (ui::Component* c : D().Components()) {
            if (auto* ctl = dynamic_cast<ui::Control*>(c)) ctl->Show();
        }
    }
    // Leaves the field for "&OK", which runs its exit rule.
    void Verlassen() { D().druckOK.UserEnter(); }
};

// Each field is set to "7" and then receives typed text, so the result shows that field's filter.
// Day and month fields keep digits and turn an empty entry into 0. nurEinePersNrEdit keeps digits
// but may stay empty. Amount fields keep ',', '-' and '.'. The SV month fields empty out 0 or
// non-digits and cap the value at 12.
TEST_F(DruOptEingabe, SanitisersKeepWhatTheFieldAllows) {
    struct Fall {
        const char* feld;
        const char* eingabe;
        const char* ergebnis;
    };
    // AbfrageJahrEdit keeps four-digit years from 2017 to 2030. 1999, 2016, 2031 and the
    // five-digit 99999 fall back to 2018, while the three-digit 199 stays as typed.
    const Fall faelle[] = {
        {"vonTagEdit", "12a", "12"},
        {"vonTagEdit", "", "0"},
        {"bisTagEdit", "3 1", "31"},
        {"AbfrageMonatBisEdit", "x", "0"},
        {"nurEinePersNrEdit", "12a", "12"},
        {"nurEinePersNrEdit", "", ""},
        {"nurStandortEdit", "a", ""},
        {"KommunalstEdit", "3,5 %", "3,5"},
        {"DBedit", "", "0"},
        {"Wochen", "4.5", "4.5"},
        {"MalusArbEdit", "-1,5€", "-1,5"},
        {"AnzMalusArbEdit", "12345", "123"},  // at most 3 characters typed
        {"ZeilenEdit", "", "0"},
        {"befreitDGA", "2x", "2"},
        {"AbfrageJahrEdit", "1999", "2018"},
        {"AbfrageJahrEdit", "2016", "2018"},
        {"AbfrageJahrEdit", "2017", "2017"},
        {"AbfrageJahrEdit", "2031", "2018"},
        {"AbfrageJahrEdit", "99999", "2018"},
        {"AbfrageJahrEdit", "199", "199"},
        {"AbfrageJahrEdit", "2030", "2030"},
        {"SVvonEdit", "0", ""},
        {"SVvonEdit", "13", "12"},
        {"SVbisEdit", "3", "3"},
        {"SVbisEdit", "x", ""},
    };
    for (const Fall& f : faelle) {
        ui::Edit& feld = D().Get<ui::Edit>(f.feld);
        SCOPED_TRACE(feld.Name() + " <- \"" + f.eingabe + "\"");
        // Starting from "7" shows that the input replaces the old text rather than being appended,
        // and that an empty input gives the field's own value, not the previous text.
        feld.SetText("7");
        feld.UserEnterText(f.eingabe);
        EXPECT_EQ(feld.Text(), f.ergebnis);
    }
    // The combo box filters typed input as well: "1x2" keeps its digits, 12.
    D().DGAAnzMitarbCBox.UserInput("1x2");
    EXPECT_EQ(D().DGAAnzMitarbCBox.Text(), "12");
}

// A month gives SVvonEdit the normal window colour. Typing 0 empties the field and turns it to the
// button-face colour.
TEST_F(DruOptEingabe, SVMonthFieldColourFollowsItsContent) {
    D().SVvonEdit.UserInput("3");
    EXPECT_EQ(D().SVvonEdit.GetColor(), ui::clWindow);
    D().SVvonEdit.UserInput("0");
    EXPECT_EQ(D().SVvonEdit.Text(), "");
    EXPECT_EQ(D().SVvonEdit.GetColor(), ui::clBtnFace);
}

// While DatumVorschlagenCheckBox is ticked (its creation default), the filtered from-month is
// copied into the to-month. One click unticks it; after that the from-field keeps "6a" as typed
// and the to-month stays 4.
TEST_F(DruOptEingabe, FromMonthIsCopiedOnlyWhileThePeriodIsProposed) {
    D().AbfrageMonatVonEdit.UserInput("4a");
    EXPECT_EQ(D().AbfrageMonatVonEdit.Text(), "4");
    EXPECT_EQ(D().AbfrageMonatBisEdit.Text(), "4");
    D().DatumVorschlagenCheckBox.UserClick();
    D().AbfrageMonatVonEdit.UserInput("6a");
    EXPECT_EQ(D().AbfrageMonatVonEdit.Text(), "6a");
    EXPECT_EQ(D().AbfrageMonatBisEdit.Text(), "4");
}

// Leaving an amount field rewrites it with two decimals: 12,5 becomes 12,50, 128 becomes 128,00,
// and 0,005 rounds to 0,01. A lone or trailing '-' gives 0,00, while a leading '-' is kept, as in
// -3,00. None of these raises a message.
TEST_F(DruOptEingabe, AmountFieldsAreWrittenWithTwoDecimalsOnLeaving) {
    struct Fall {
        const char* feld;
        const char* eingabe;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {"MalusArbEdit", "12,5", "12,50"},  {"MalusArbEdit", "-", "0,00"},
        {"MalusAngEdit", "12,5-", "0,00"},  {"unbezUrlEdit", "-3", "-3,00"},
        {"AufloesAbgEdit", "128", "128,00"}, {"N64Edit", "0,005", "0,01"},
    };
    for (const Fall& f : faelle) {
        ui::Edit& feld = D().Get<ui::Edit>(f.feld);
        SCOPED_TRACE(feld.Name() + " <- \"" + f.eingabe + "\"");
        feld.UserInput(f.eingabe);
        Verlassen();
        EXPECT_EQ(feld.Text(), f.ergebnis);
    }
    EXPECT_TRUE(dialoge.log.empty());
}

// Text that passes the character filter but is no number, here with two commas, stays in the
// field. It raises exactly one error, whose conversion message quotes the text.
TEST_F(DruOptEingabe, NonNumbersRaiseTheConversionErrorAndStay) {
    for (ui::Edit* feld : {&D().MalusArbEdit, &D().DBedit, &D().DZedit, &D().DGABeitrag}) {
        SCOPED_TRACE(feld->Name());
        // The log is cleared for each field, so every field has to raise its own single error.
        dialoge.log.clear();
        feld->UserInput("1,2,3");
        Verlassen();
        EXPECT_EQ(feld->Text(), "1,2,3");
        ASSERT_EQ(dialoge.log.size(), 1u);
        EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Fehler);
        EXPECT_EQ(dialoge.log[0].text, "'1,2,3' ist kein gültiger Fließkommawert");
    }
}

// An empty cost centre leaves the electronic-file box ticked; the cost centre 4 unticks it.
TEST_F(DruOptEingabe, CostCentreUnticksTheElectronicFile) {
    D().KostenstelleEdit.UserInput("");
    EXPECT_TRUE(D().ELDADateiCheckBox.Checked());
    D().KostenstelleEdit.UserInput("4");
    EXPECT_FALSE(D().ELDADateiCheckBox.Checked());
}

// Each click on CheckBox1 sets the global ExcelExport to the box's new state.
TEST_F(DruOptEingabe, ExcelBoxSetsExcelExport) {
    D().CheckBox1.UserClick();
    EXPECT_TRUE(ExcelExport);
    D().CheckBox1.UserClick();
    EXPECT_FALSE(ExcelExport);
}

// Under the Beitragsnachweisung key, the record-kind controls follow ELDADateiCheckBox. The box
// starts ticked, so the first click hides them and the second shows them. Under Lohnkonten they
// stay hidden either way. Once mBGMaktiv.cfg exists, the clicks no longer change the combo's
// visibility, so a combo shown by hand stays shown through ticking and unticking.
TEST_F(DruOptEingabe, ElectronicFileShowsTheRecordKindsOnlyForTheContributionStatement) {
    auto sichtbar = [&] {
        return D().ELDASatzartComboBox.Visible() && D().ELDASatzartLabel.Visible() && D().ELDATestDatenCheckBox.Visible();
    };
    // versteckt is not the negation of sichtbar: it needs all three controls hidden, while
    // sichtbar needs all three shown.
    auto versteckt = [&] {
        return !D().ELDASatzartComboBox.Visible() && !D().ELDASatzartLabel.Visible() &&
               !D().ELDATestDatenCheckBox.Visible();
    };
    D().BerichtsschluesselSetzen("Beitragsnachweisung");
    D().ELDADateiCheckBox.UserClick();
    EXPECT_TRUE(versteckt());
    D().ELDADateiCheckBox.UserClick();
    EXPECT_TRUE(sichtbar());

    D().BerichtsschluesselSetzen("Lohnkonten");
    D().ELDADateiCheckBox.UserClick();
    EXPECT_TRUE(versteckt());
    D().ELDADateiCheckBox.UserClick();
    EXPECT_TRUE(versteckt());

    Schreiben("mBGMaktiv.cfg", "");
    D().BerichtsschluesselSetzen("Beitragsnachweisung");
    D().ELDADateiCheckBox.UserClick();
    EXPECT_TRUE(versteckt());
    D().ELDASatzartComboBox.Show();
    D().ELDADateiCheckBox.UserClick();
    D().ELDADateiCheckBox.UserClick();
    EXPECT_TRUE(D().ELDASatzartComboBox.Visible());
}

// Entering a field puts its hint into the status bar. Entering OK first empties the bar, so each
// hint is seen to come from its own field.
TEST_F(DruOptEingabe, EnteringAFieldShowsItsHint) {
    struct Fall {
        const char* feld;
        const char* status;
    };
    const Fall faelle[] = {
        {"DBedit", "Hinweis: Dienstgeberbeitrag FLAG %"},
        {"nurStandortEdit",
         "Hinweis: erstellen Sie den Bericht getrennt nach Standorten (leer = keine Standorte-Trennung)"},
        {"AufloesAbgEdit",
         "Hinweis: Auflösungsabgabe gem. § 2a des Arbeitsmarktpolitik-Finanzierungsgesetzes (AMPFG)"},
        {"DGAabzugEdit",
         "Hinweis: abzüglich Wochen für die DGA entfällt (z.B. DN erst in der 3. Woche eigestellt...)"},
        {"ELDASatzartComboBox", "Hinweis: Auswahl"},
    };
    for (const Fall& f : faelle) {
        // OK has no hint and empties the bar, which resets it between cases.
        D().druckOK.UserEnter();
        EXPECT_EQ(D().StatusBar1.SimpleText(), "");
        D().Get<ui::Control>(f.feld).UserEnter();
        EXPECT_EQ(D().StatusBar1.SimpleText(), f.status);
    }
    D().ZeilenEdit.UserEnter();
    EXPECT_EQ(D().StatusBar1.SimpleText(), "Hinweis: Auswahl");  // no text of its own
}

// With both programs placed in the program folder, the three clicks record, in order, opening the
// manual and starting both programs with the employer DEMO. SpeedButton4 and the two labels each
// show one help text, the first naming the 128 euro levy, and SpeedButton2 hides the dialog.
TEST_F(DruOptEingabe, ButtonsAndHelpLabels) {
    const testing::Programmordner programme({"Filialpflege.exe", "Stellenpflege.exe"});
    D().SpeedButton1.UserClick();
    D().SpeedButton3.UserClick();
    EXPECT_EQ(D().StatusBar1.SimpleText(), "Hinweis: Standort-Daten bearbeiten");
    D().KostenstellenSpeedButton.UserClick();
    EXPECT_EQ(D().StatusBar1.SimpleText(), "Hinweis: Kostenstellen bearbeiten");
    const std::vector<Aufruf> erwartet{{Aufruf::Art::Oeffnen, "QZ_Handbuch.pdf", {}},
                                       {Aufruf::Art::Starten, "Filialpflege.exe", {"DEMO"}},
                                       {Aufruf::Art::Starten, "Stellenpflege.exe", {"DEMO"}}};
    EXPECT_EQ(programme.OhneOrdner(shell.aufrufe), erwartet);

    D().SpeedButton4.UserClick();
    D().AuslandstaetHilfeLabel.UserClick();
    D().Label10.UserClick();
    ASSERT_EQ(dialoge.log.size(), 3u);
    EXPECT_EQ(dialoge.log[0].text,
              "Diese Abgabe haben Dienstgeber grundsätzlich dann zu entrichten, wenn ein "
              "arbeitslosenversicherungspflichtiges (\"echtes\" oder freies) Dienstverhältnis beendet wird. (Höhe = EUR "
              "128)");
    EXPECT_EQ(dialoge.log[1].text,
              "Bei Vorliegen von teilweiser Auslandstätigkeit (§ 3 Abs. 1 Z 10 oder Z 11 EStG 1988) ist für diese "
              "Tätigkeit ein eigener Lohnzettel auszustellen.");
    // Only one passage of this long text is checked, by searching for it.
    EXPECT_NE(dialoge.log[2].text.find("zur Verfügung. Bei kürzer als einem Monat vereinbarten DV ist die BGR zB N14k "
                                       "plus die Verrechnungsgruppe N64 zu verwenden."),
              std::string::npos);

    D().SpeedButton2.UserClick();
    EXPECT_FALSE(D().Visible());
}

// DZButton and RueckVerrAV56SpeedButton stay disabled while their static show hooks are unset.
// Once the hooks are assigned and the dialog is shown again, each click reaches its hook exactly
// once.
TEST_F(DruOptEingabe, WindowsOfOtherModulesAreOpenedWhenInstalled) {
    // shown again, the dialog checks which windows are installed
    D().Hide();
    D().Show();
    EXPECT_FALSE(D().DZButton.Enabled());
    EXPECT_FALSE(D().RueckVerrAV56SpeedButton.Enabled());
    int dz = 0;
    int rueck = 0;
    TDruOptForm::DZTabelleZeigen = [&] { ++dz; };
    TDruOptForm::RueckVerrAV56Zeigen = [&] { ++rueck; };
    // The dialog looks at the hooks only when it is shown, so it is hidden and shown again after
    // they are set.
    D().Hide();
    D().Show();
    D().DZButton.UserClick();
    D().RueckVerrAV56SpeedButton.UserClick();
    EXPECT_EQ(dz, 1);
    EXPECT_EQ(rueck, 1);
}

// Showing hides the Vorschreiber, SV and record-kind controls, resets the termination levy to 0,00
// and stretches the header images to the 685-pixel client width. Closing hides the wage-type
// detail and cost-centre controls.
TEST_F(DruOptEingabe, ShowAndCloseHandlers) {
    D().Hide();
    // These are set while the dialog is hidden, so the reset to 0,00 on showing can be seen.
    D().AufloesAbgEdit.SetText("5,00");
    D().ELDADateiCheckBox.SetChecked(false);
    D().Show();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&D().VorschreiberCB, &D().Label12, &D().Label13,
                                                             &D().SVvonEdit, &D().SVbisEdit, &D().ELDASatzartComboBox,
                                                             &D().ELDASatzartLabel, &D().ELDATestDatenCheckBox}) {
        EXPECT_FALSE(c->Visible()) << c->Name();
    }
    EXPECT_EQ(D().AufloesAbgEdit.Text(), "0,00");
    EXPECT_EQ(D().Image3.Width(), 685);
    EXPECT_EQ(D().Image2.Left() + D().Image2.Width(), 685);

    D().Close();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&D().LohnartenDetailCheckBox, &D().KostenstelleLabel,
                                                             &D().KostenstelleEdit, &D().KostenstellenSpeedButton}) {
        EXPECT_FALSE(c->Visible()) << c->Name();
    }
}

}  // namespace
}  // namespace qz
