// The side commands of the payroll screen: per-employee files, report and
// window buttons, panels and the field reactions beyond hints and cleaning.
#include <gtest/gtest.h>

#include <filesystem>

#include "entry/seitenbefehle.h"
#include "persform_umgebung.h"
#include "data/dienstgebersatz.h"
#include "draussen.h"
#include "reportui/dispatch.h"
#include "reportui/druoptform.h"
#include "seite_zeigen.h"
#include "ui/application.h"
#include "ui/clipboard.h"
#include "ui/testing/recording_shell.h"
#include "programmordner_umgebung.h"

namespace qz::test {
namespace {

// Each test gets a fresh in-memory clipboard and a recording shell, so copied paths and started
// programs can be checked without touching the real desktop.
class SeitenbefehleTest : public PersFormTest {
protected:
    // The clipboard is installed only after the base setup, so the screen that test opens copies
    // into this fixture's ablage.
    void SetUp() override {
        PersFormTest::SetUp();
        ZwischenablageSetzen(&ablage);
    }
    // The clipboard pointer is cleared before the base teardown, so nothing after this fixture is
    // gone can still reach its member ablage.
    void TearDown() override {
        ZwischenablageSetzen(nullptr);
        PersFormTest::TearDown();
    }
    // Brings the tab page holding the control to the front before returning it, as a clerk would
    // click that tab first.
    ui::Control& Z(const std::string& name) { return Seite<ui::Control>(*form, name); }
    // Entering BruttoEdit takes the focus away from the field last typed into, so the reactions
    // tied to leaving that field run.
    void Verlassen() { Z("BruttoEdit").UserEnter(); }
    // Types the text and then leaves the field; the corrections and messages checked in
    // TagesUndMonatsfelder appear only after this leave.
    void Eingeben(const std::string& feld, const std::string& text) {
        Seite(*form, feld).UserInput(text);
        Verlassen();
    }
    SpeicherZwischenablage ablage;
    // Each shell request is recorded with its kind, its target and its arguments.
    RecordingShell shell;
};

TEST_F(SeitenbefehleTest, NotizenOrdnerUndFreieTexteJeDienstnehmer) {
    AktuellerDienstgeber = "MUSTER";
    Schreiben("MUSTER.PER", "");
    Schreiben("MUSTER.ABR", "");
    // Puts vamoTEdit.exe into the program folder, so the notes click finds an editor to start.
    const testing::Programmordner programme({"vamoTEdit.exe"});
    Oeffnen();
    form->PersNrEdit.SetText("7");
    // The label is grey while employee 7 has no notes file yet.
    EXPECT_EQ(form->LabelNotizen.GetFont().color, ui::Rgb(128, 128, 128));

    // After two clicks the file still holds the header only once, so a second click does not write
    // it again; the label then turns dark red.
    for (int mal = 0; mal < 2; ++mal) Z("LabelNotizen").UserClick();
    EXPECT_EQ(Lesen("MUSTER_PersNr_7_Notizen.TXT"), "Meine Notizen zu Personal-Nr. 7 Firma: MUSTER: \r\n");
    EXPECT_EQ(form->LabelNotizen.GetFont().color, ui::Rgb(128, 0, 0));
    ASSERT_EQ(shell.aufrufe.size(), 2u);
    EXPECT_EQ(shell.aufrufe[1].art, RecordingShell::Aufruf::Art::Starten);
    EXPECT_NE(shell.aufrufe[1].ziel.find("vamoTEdit"), std::string::npos);
    EXPECT_EQ(shell.aufrufe[1].argumente.back(), "MUSTER_PersNr_7_Notizen.TXT");

    // The folder is created once, its path copied every time.
    shell.aufrufe.clear();
    // The clipboard is emptied before each click, so the second pass shows a fresh copy rather
    // than the one left from the first.
    for (int mal = 0; mal < 2; ++mal) {
        ablage.SetText("");
        Z("LabelOrdner").UserClick();
        EXPECT_TRUE(std::filesystem::is_directory("MUSTER_PersNr_7"));
        // The full path of the folder in the working folder.
        EXPECT_EQ(ablage.Text(), (std::filesystem::current_path() / "MUSTER_PersNr_7" / "").string());
    }
    // One shell call per click, even though the folder exists from the second click on.
    EXPECT_EQ(shell.aufrufe.size(), 2u);
    EXPECT_TRUE(dialoge.log.empty());

    // The free texts of the pay slip, written without line end, opened by the
    // captions of the advance and of the tax-free expenses.
    shell.aufrufe.clear();
    ui::Label& vorschuss = form->Get<ui::Label>("Label56");
    ui::Label& spesen = form->Get<ui::Label>("Label55");
    EXPECT_EQ(vorschuss.Caption(), "Vorschuss (freier Text)");
    EXPECT_EQ(spesen.Caption(), "Steuerfr. § 26, § 3 (Diäten-Km)");
    for (ui::Label* l : {&vorschuss, &spesen}) EXPECT_EQ(l->Hint(), "Text für Lohnzettel frei definieren ...");
    // Beschriftung gives the caption label of an edit, so these two labels belong to the advance
    // and expense edits.
    EXPECT_EQ(form->Beschriftung("VorschussEdit"), &vorschuss);
    EXPECT_EQ(form->Beschriftung("SpesenersatzEdit"), &spesen);
    vorschuss.UserClick();
    spesen.UserClick();
    EXPECT_EQ(Lesen("MUSTER_7_Vorschuss.TXT"), "Vorschuss: ");
    EXPECT_EQ(Lesen("MUSTER_7_Spesen.TXT"), "Spesenersatz: ");
    ASSERT_EQ(shell.aufrufe.size(), 2u);
    // The expenses file is opened as a document, kind Oeffnen with no arguments, not started
    // through the editor.
    EXPECT_EQ(shell.aufrufe[1], (RecordingShell::Aufruf{RecordingShell::Aufruf::Art::Oeffnen, "MUSTER_7_Spesen.TXT", {}}));
}

// With a 16-character employer name the notes file keeps the whole name but uses "_Pers" instead
// of "_PersNr_", while the advance file cuts the name to its first 14 characters and drops the
// underscore.
TEST_F(SeitenbefehleTest, LangeDienstgebernamenWerdenImPrefixGekuerzt) {
    AktuellerDienstgeber = "ABCDEFGHIJKLMNOP";
    EXPECT_EQ(NotizenDatei("3"), "ABCDEFGHIJKLMNOP_Pers3_Notizen.TXT");
    EXPECT_EQ(VorschussDatei("3"), "ABCDEFGHIJKLMN3_Vorschuss.TXT");
    AktuellerDienstgeber = "FIRMA";
    // The folder name returned ends with a backslash.
    EXPECT_EQ(DokumentenOrdner("12"), "FIRMA_PersNr_12\\");
}

TEST_F(SeitenbefehleTest, Ab60AusDerSVNummer) {
    struct Fall {
        const char* svNr;
        int heute;
        bool ab60;
    };
    const Fall faelle[] = {
        {"1237010158", 20180101, true}, {"1237010158", 20171231, false}, {"1237010130", 19900101, true},
        {"1237010129", 20900101, true}, {"1237010129", 20881231, false}, {"123701015", 20180101, false},
    };
    // The pairs with the same number fix the limit to one day: for 1237010158, 20171231 gives
    // false and 20180101 gives true. A nine-digit number is never ab 60.
    for (const Fall& f : faelle) EXPECT_EQ(Ab60(f.svNr, f.heute), f.ab60) << f.svNr << " " << f.heute;

    Oeffnen();  // today is 5 March 2018
    // The space is removed before the number is kept and checked.
    form->SVNrEdit.UserInput("1237 010158");
    EXPECT_EQ(T("SVNrEdit"), "1237010158");
    EXPECT_TRUE(form->K("ueberSechzigCheckBox").Checked());
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungAb60});
    // Changing to another number and back gives no new message, so the notice is not shown a
    // second time here.
    dialoge.log.clear();
    form->SVNrEdit.UserInput("1237010159");
    form->SVNrEdit.UserInput("1237010158");
    EXPECT_TRUE(dialoge.log.empty());
    // Text that is not a number becomes "0", while an empty input stays empty.
    form->SVNrEdit.UserInput("abc");
    EXPECT_EQ(T("SVNrEdit"), "0");
    form->SVNrEdit.UserInput("");
    EXPECT_EQ(T("SVNrEdit"), "");

    // The marker file switches to the mBGM form of the message. The box is unticked first so that
    // the tick happens anew.
    Schreiben(kMbgmMarker, "");
    form->K("ueberSechzigCheckBox").SetChecked(false);
    form->SVNrEdit.UserInput("1237010130");
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungAb60Mbgm});
}

TEST_F(SeitenbefehleTest, TagesUndMonatsfelder) {
    struct Fall {
        const char* feld;
        const char* eingabe;
        const char* danach;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"TageMaxSV", "0", "1", kMeldungTageMindestens}, {"TageMaxSV", "31", "30", kMeldungTageMaximal},
        {"TageMaxSV", "x15", "15", nullptr},             {"WERK_Edit", "15", "12", nullptr},
        {"UEBMO_Edit", "3 Mon.", "3", nullptr},          {"ArtDesLohnzettelsEdit", "150", "99", nullptr},
        {"ArtDesLohnzettelsEdit", "01", "01", nullptr},
    };
    Oeffnen();
    form->SpeedButton37Click();  // the extra fields
    // Cases: 0 is raised to 1 and 31 is lowered to 30, each with its message. Leading letters and
    // trailing text are dropped ("x15" becomes 15, "3 Mon." becomes 3). WERK 15 becomes 12 and 150
    // becomes 99 without a message, and "01" keeps its leading zero.
    for (const Fall& f : faelle) {
        dialoge.log.clear();
        Eingeben(f.feld, f.eingabe);
        EXPECT_EQ(T(f.feld), f.danach) << f.feld << " " << f.eingabe;
        EXPECT_EQ(dialoge.Texte(), f.meldung ? std::vector<std::string>{f.meldung} : std::vector<std::string>{})
            << f.feld << " " << f.eingabe;
    }
}

TEST_F(SeitenbefehleTest, KaestchenUndKleineRechnungen) {
    Oeffnen();
    // Salary and hourly wage exclude each other.
    Z("ArbeiterCheckBox").UserClick();
    EXPECT_TRUE(form->K("ArbeiterCheckBox").Checked());
    EXPECT_FALSE(form->AngestellterCheckBox.Checked());
    Z("AngestellterCheckBox").UserClick();
    EXPECT_FALSE(form->K("ArbeiterCheckBox").Checked());

    // Automatic severance fund ticks "BMVG" with a hint.
    form->K("BMVGcheckBox").SetChecked(false);
    form->K("BMVGberechnenCheckBox").SetChecked(false);
    // Turning on the automatic severance fund also ticks BMVG and shows a hint.
    Z("BMVGberechnenCheckBox").UserClick();
    EXPECT_TRUE(form->K("BMVGcheckBox").Checked());
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungBmvgAktivieren});

    // Automatic wage tax greys its two fields.
    Z("LstBerechnen").UserClick();
    // Each click toggles the state. The first click leaves the amount edit in window colour, the
    // second turns the base field button-face grey.
    EXPECT_EQ(form->E("LohnsteuerBetragEdit").GetColor(), ui::clWindow);
    Z("LstBerechnen").UserClick();
    EXPECT_EQ(form->E("GrundlageLSTEdit").GetColor(), ui::clBtnFace);

    // The expected 3,83 equals 153,30 × 0.025 = 3.8325, rounded to cents.
    form->E("BMVGbetragEdit").SetText("153,30");
    Z("Button8").UserClick();
    EXPECT_EQ(T("MVzuschlagEdit"), "3,83");

    form->E("StundenlohnEdit").SetText("18,50");
    form->E("Ueberstunden100Edit").SetText("3");
    // Label80 opens the night-supplement panel. Label200 fills in the result and closes the panel
    // again.
    Z("Label80").UserClick();
    ASSERT_TRUE(form->Ctl("FreibetragNachtzuschlagPanel").Visible());
    Z("Label200").UserClick();
    // 27,75 equals 18,50 × 3 × 0.5.
    EXPECT_EQ(T("davonNachtZuschl"), "27,75");
    EXPECT_FALSE(form->Ctl("FreibetragNachtzuschlagPanel").Visible());
}

TEST_F(SeitenbefehleTest, FehlendeAbrechnungenDesMonats) {
    std::vector<std::string> aufrufe;
    // The stub records each call's arguments as one line instead of running the report.
    BerichtsprozedurenRegister().FehlendeAbrechnungenPruefen = [&](TextArg b, TextArg s, int von, int bis, int jahr,
                                                                   int filter, int modus) {
        aufrufe.push_back(b + " " + s + " " + std::to_string(von) + " " + std::to_string(bis) + " " +
                          std::to_string(jahr) + " " + std::to_string(filter) + " " + std::to_string(modus));
    };
    Oeffnen();
    Z("SpeedButton19").UserClick();
    // Without a chosen period the button only shows a message and makes no call.
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungZeitraumVorher});
    Zeitraum("4", "2018");
    Z("SpeedButton19").UserClick();
    // Month 4 is passed as both start and end.
    EXPECT_EQ(aufrufe, std::vector<std::string>{"FIRMA ABR 4 4 2018 0 1"});
    // The register is reset because the stub captures the local aufrufe, which does not outlive
    // this test.
    BerichtsprozedurenRegister() = Berichtsprozeduren{};
}

TEST_F(SeitenbefehleTest, KontoBerichtFuerDenDienstnehmerAmSchirm) {
    ui::Anwendung().FreeAll();
    ui::Anwendung().CreateForm<ui::Form>("THauptmenue");
    BerichtsprozedurenRegister() = Berichtsprozeduren{};
    Oeffnen();
    // Whether the button is enabled is decided when the screen opens, so the screen is closed and
    // opened again after the procedure is registered.
    EXPECT_FALSE(form->Ctl("SpeedButton32").Enabled());  // no report procedure
    form.reset();
    lohnarten.reset();
    BerichtsprozedurenRegister().UrlaubsZeitkontoBericht = [](TextArg, TextArg, int, int) {};
    ui::Anwendung().CreateForm<TDruOptForm>();
    Oeffnen();
    form->PersNrEdit.SetText("4");
    Z("SpeedButton32").UserClick();
    // The click selects the vacation and time account report and passes the personnel number shown
    // on the screen.
    EXPECT_EQ(DruOptForm().Berichtsschluessel(), "Urlaubs- und Zeitkonten");
    EXPECT_EQ(DruOptForm().nurEinePersNrEdit.Text(), "4");
    form.reset();
    lohnarten.reset();
    BerichtsprozedurenRegister() = Berichtsprozeduren{};
    ui::Anwendung().FreeAll();
}

// Each report button of the payroll screen opens the options dialog for
// its report.
TEST_F(SeitenbefehleTest, BerichtsknoepfeOeffnenIhrenBericht) {
    ui::Anwendung().FreeAll();
    ui::Anwendung().CreateForm<ui::Form>("THauptmenue");
    Berichtsprozeduren& p = BerichtsprozedurenRegister();
    const auto nichts = [](auto&&...) {};
    p.FehlendeAbrechnungenPruefen = nichts;
    p.GehaltsabrechnungBericht = nichts;
    p.UeberweisungBestaetigungBericht = nichts;
    p.L16Formular = nichts;
    p.LohnkontoBericht = nichts;
    p.UrlaubsZeitkontoBericht = nichts;
    p.mBGMErstellen = nichts;
    p.BeitragsnachweisungErstellen = nichts;
    p.LohnsteuerDBDZKommunalsteuerBericht = nichts;
    p.KommunalsteuerErklaerungBericht = nichts;
    // Every report procedure gets an empty stub, so no button is disabled for lack of one.
    p.DGADaten = [](bool) { return DGAFeldtexte{}; };
    ui::Anwendung().CreateForm<TDruOptForm>();
    Oeffnen();
    const std::pair<const char*, const char*> knoepfe[] = {
        {"SpeedButton8", kBerichtLohnzettel},          {"SpeedButton9", kBerichtL16},
        {"SpeedButton10", kBerichtBeitragsnachweisung}, {"SpeedButton11", kBerichtLohnsteuer},
        {"SpeedButton12", kBerichtKommunalsteuer},      {"SpeedButton13", kBerichtLohnkonten},
        {"SpeedButton14", kBerichtUeberweisungsliste},  {"SpeedButton32", kBerichtUrlaubskonten},
    };
    // The key is cleared before each click, so the check proves that this button set it;
    // cancelling closes the dialog before the next one.
    for (const auto& [name, schluessel] : knoepfe) {
        SCOPED_TRACE(name);
        DruOptForm().BerichtsschluesselSetzen("");
        Z(name).UserClick();
        EXPECT_EQ(DruOptForm().Berichtsschluessel(), schluessel);
        DruOptForm().AbbrechenClick();
    }
    form.reset();
    lohnarten.reset();
    BerichtsprozedurenRegister() = Berichtsprozeduren{};
    ui::Anwendung().FreeAll();
}

TEST_F(SeitenbefehleTest, FensterProgrammeUndDokumente) {
    std::vector<std::string> hilfe;
    TPersFormLohnarten::HilfeAnzeigen = [&](const std::string& datei, const std::string& titel) {
        hilfe.push_back(datei + "|" + titel);
    };
    int videos = 0;
    PersFormVideosOeffnen = [&] { ++videos; };
    std::string vorgabe;
    PersFormDienstgeberdatenOeffnen = [&] { vorgabe = AdresseNameVorgabe; };
    // Both video programs are placed in the program folder so that their buttons find a target.
    const testing::Programmordner programme({"S-Videos\\Dienstgeber_anlegen.exe", "S-Videos\\ELDA-Übermittlung.exe"});
    Oeffnen();
    // Eleven clicks: three show help texts, two open videos, one opens the employer data and five
    // reach the shell.
    for (const char* knopf : {"SpeedButton34", "SpeedButton35", "SpeedButton36", "SpeedButton33", "Label169",
                              "SpeedButton7", "SpeedButton1", "Label10", "Label176", "Label173", "Label178"})
        Z(knopf).UserClick();
    EXPECT_EQ(hilfe, (std::vector<std::string>{
                         "ArtLohnzettel.txt|INFO: Art des Lohnzettels (elektronische Übermittlung)",
                         "VersicherungsTraeger.txt|INFO: Versicherungsträger",
                         "SozialeStellung.txt|INFO: Soziale Stellung"}));
    EXPECT_EQ(videos, 2);
    // The employer data window is opened with the current employer preset as the default name.
    EXPECT_EQ(vorgabe, "FIRMA");
    std::vector<std::string> ziele;
    // OhneOrdner strips the program folder, so only the targets relative to it are compared.
    for (const auto& a : programme.OhneOrdner(shell.aufrufe)) ziele.push_back(a.ziel);
    EXPECT_EQ(ziele, (std::vector<std::string>{"QZ_Handbuch.pdf", "HTML\\Beitragsgruppen.pdf",
                                               "HTML\\VersichertenMeldungElda.pdf",
                                               "S-Videos\\Dienstgeber_anlegen.exe",
                                               "S-Videos\\ELDA-Übermittlung.exe"}));
    // The hooks are static, so they are cleared here to keep them from leaking into later tests.
    TPersFormLohnarten::HilfeAnzeigen = nullptr;
    PersFormVideosOeffnen = nullptr;
    PersFormDienstgeberdatenOeffnen = nullptr;

    // Hovering underlines a link; the panel takes it away from all.
    Z("Label174").UserMouseMove(1, 1);
    // Moving the mouse over a link underlines it. Moving over MenuePanel removes the underline.
    EXPECT_TRUE(form->Ctl("Label174").GetFont().underline);
    form->MenuePanel.UserMouseMove(1, 1);
    EXPECT_FALSE(form->Ctl("Label174").GetFont().underline);

    // The close button closes the screen.
    form->Show();
    // The screen is shown first, so that hiding it can be observed.
    Z("SpeedButton5").UserClick();
    EXPECT_FALSE(form->Visible());
}

}  // namespace
}  // namespace qz::test

namespace qz::test {
namespace {

TEST_F(SeitenbefehleTest, DieLohnTageGehenInDenTeilgehaltsrechner) {
    std::vector<std::string> tage;
    // Records each day count passed on to the partial-salary calculator.
    TPersForm::TeilGehaltTageSetzen = [&](const std::string& t) { tage.push_back(t); };
    Oeffnen();
    Seite(*form, "SV_Lohn_TageEdit").UserInput("12 Tage");
    // The hook is cleared before the assertions, so a failing ASSERT cannot leave it pointing at
    // the local tage.
    TPersForm::TeilGehaltTageSetzen = nullptr;
    EXPECT_EQ(T("SV_Lohn_TageEdit"), "12");
    ASSERT_FALSE(tage.empty());
    EXPECT_EQ(tage.back(), "12");
}

// A link planted at the name of an employee's documents folder: the label
// does not show it as the folder, and a click refuses it naming it, opens
// nothing and writes nothing through the link.
TEST_F(SeitenbefehleTest, VerknuepfungStattDokumentenordner) {
    testing::Draussen draussen;
    // A directory link pointing outside is put at the name the documents folder of employee 7
    // would have.
    std::filesystem::create_directory_symlink(draussen.Pfad(), "FIRMA_PersNr_7");
    Oeffnen();
    form->PersNrEdit.SetText("7");
    // The label stays grey, so the link is not taken as the folder.
    EXPECT_EQ(form->LabelOrdner.GetFont().color, ui::Rgb(128, 128, 128));
    Seite<ui::Control>(*form, "LabelOrdner").UserClick();
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Fehler);
    EXPECT_EQ(dialoge.log[0].text, "Der Ordner \"FIRMA_PersNr_7\" kann nicht angelegt werden. An seiner Stelle liegt "
                                   "eine Verkn\xFCpfung; ihr wird nicht gefolgt.");
    // No program is started, the link is left in place and nothing outside changes.
    EXPECT_TRUE(shell.aufrufe.empty());
    EXPECT_TRUE(std::filesystem::is_symlink("FIRMA_PersNr_7"));
    EXPECT_TRUE(draussen.Unveraendert());
}

}  // namespace
}  // namespace qz::test
