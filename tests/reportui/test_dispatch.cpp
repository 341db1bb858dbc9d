// "&OK" of the options dialog: the log entry, the period check, the
// dispatch by report key with the missing-payroll check and the viewer, the
// update notices for later years, and the values hidden fields may not
// carry into a report.
#include "data/hersteller.h"
#include "core/files.h"
#include <gtest/gtest.h>

#include <algorithm>

#include "data/dsgvo.h"
#include "druopt_umgebung.h"
#include "sperrmeldung.h"
#include "reportui/berichtsbefehle.h"

namespace qz {
namespace {

using Liste = std::vector<std::string>;

// Viewer outcome a case expects. Keine: no viewer and font size 8. Standard: a viewer at size 10.
// Quer: size 7 with the landscape hint. StandardQuer: size 10 with the hint.
enum class Ansicht { Keine, Standard, Quer, StandardQuer };

const char* const kQuerHinweis =
    "HINWEIS: Für diesen Bericht wird die Druckereinrichtung (Button \"Drucker einrichten\" links oben) mit \"A4 "
    "Querformat (Landscape)\" empfohlen!";
const char* const kZeitraumFehler = "Die Felder müssen folgende Daten enthalten: \"Monat\" 1 - 12 / \"Jahr\" ab 2018";

class Dispatch : public testing::DruOptUmgebung {
protected:
    // Registers all procedures, so each dispatch records its call with arguments in `aufrufe`. It
    // also sets the last calculated month to 3 and leaves a stale personnel number of 7 in the
    // dialog.
    void SetUp() override {
        DruOptUmgebung::SetUp();
        AlleRegistrieren();
        VorschlagMonat = 3;
        D().nurEinePersNrEdit.SetText("7");  // left over from an earlier report
    }
    // Runs a command, fills the fields it shows like a user, presses "&OK".
    void Bericht(void (*befehl)(), const std::string& jahr = "") {
        befehl();
        if (!jahr.empty()) D().AbfrageJahrEdit.SetText(jahr);
        if (D().nurEinePersNrEdit.Showing()) D().nurEinePersNrEdit.UserInput("7");
        if (D().KostenstelleEdit.Showing()) D().KostenstelleEdit.UserInput("5");
        if (D().nurStandortEdit.Showing()) D().nurStandortEdit.UserInput("2");
        if (D().MitAuslandsTaetPar3CheckBox.Showing()) D().MitAuslandsTaetPar3CheckBox.SetChecked(true);
        if (D().MalusAngEdit.Showing()) {
            D().MalusAngEdit.UserInput("1,5");
            D().MalusArbEdit.UserInput("2,25");
        }
        dialoge.log.clear();
        aufrufe.clear();
        NeueBetrachter();
        D().druckOK.UserClick();
    }
    // Null when the last form shown is not a report viewer.
    TDruckShowForm* Betrachter() { return dynamic_cast<TDruckShowForm*>(ablauf.zuletzt); }
};

struct Fall {
    void (*befehl)();
    Liste aufrufe;
    Ansicht ansicht;
};

TEST_F(Dispatch, EveryKeyCallsItsProcedureWithItsArguments) {
    // Month reports pass 3 to 3 from the proposal, and year reports pass 1 to 12. The sixth
    // argument is the personnel filter.
    const std::string fehlendMonat = "Fehlende(DEMO,ABR,3,3,2018,7,0)";
    const std::string fehlendJahr = "Fehlende(DEMO,ABR,1,12,2018,7,0)";
    // The personnel field was hidden by these commands: its old "7" filters nothing.
    const std::string fehlendMonatAlle = "Fehlende(DEMO,ABR,3,3,2018,0,0)";
    const std::vector<Fall> faelle{
        {LohnzettelBefehl, {fehlendMonat, "Gehaltsabrechnung(DEMO,ABR,3,3,2018,7)"}, Ansicht::Standard},
        {UeberweisungslisteBefehl, {fehlendMonat, "UeberweisungBestaetigung(DEMO,ABR,3,3,2018,7,5,0)"}, Ansicht::Standard},
        {BeitragsnachweisungBefehl,
         {fehlendMonatAlle, "Beitragsnachweisung(DEMO,ABR,3,3,2018,1,50,2,25,false)"},
         Ansicht::Standard},
        {LohnsteuerDBDZKommunalsteuerBefehl,
         {fehlendMonatAlle, "LohnsteuerDBDZ(DEMO,ABR,3,3,2018,3,90,0,42,3,00,4,00,1,00,2,00,0,00,true)"},
         Ansicht::Standard},
        {JahreslohnzettelVor2007Befehl, {fehlendJahr, "L16Vor2007(DEMO,ABR,1,12,2018,1,7,1,31)"}, Ansicht::Keine},
        {JahreslohnzettelL16Befehl, {fehlendJahr, "L16(DEMO,ABR,1,12,2018,1,7,1,31,true)"}, Ansicht::Keine},
        {ELDALohnzettelBefehl, {"ELDALohnzettel(DEMO,ABR,1,1,31,12,2018,7,true)"}, Ansicht::Keine},
        {KommunalsteuererklaerungBefehl,
         {"Fehlende(DEMO,ABR,1,12,2018,0,0)", "DGADaten(gezeigt)",
          "Kommunalsteuer(DEMO,ABR,2018,3,00,true,DGA[0,00|1,00|2,00|4,00|1,50],2)"},
         Ansicht::StandardQuer},
        {LohnkontenBefehl, {fehlendJahr, "Lohnkonto(DEMO,ABR,1,12,2018,7,0)"}, Ansicht::Quer},
        {LohnkontenDetailsBefehl, {"LohnkontenDetails(DEMO,ABR,1,12,2018,7)"}, Ansicht::Standard},
        {BetriebssummenblattBefehl, {"Fehlende(DEMO,ABR,1,12,2018,0,0)", "Lohnkonto(DEMO,ABR,1,12,2018,0,1)"}, Ansicht::Quer},
        {ArbeitsUndLohnbestaetigungBefehl, {fehlendMonat, "UeberweisungBestaetigung(DEMO,ABR,3,3,2018,7,0,1)"},
         Ansicht::Standard},
        {UrlaubsUndZeitkontenBefehl, {"UrlaubsZeitkonto(DEMO,ABR,2018,7)"}, Ansicht::Standard},
        {DienstnehmerZeitenBefehl, {"DienstnehmerZeiten(DEMO,ABR,1,1,2018)"}, Ansicht::Standard},
        {LohnGehaltslisteBefehl, {"LohnGehaltsliste(DEMO,PER)"}, Ansicht::Standard},
        {DienstnehmerAdressenBefehl, {"DienstnehmerAdressen(DEMO,PER)"}, Ansicht::Standard},
        {DienstnehmerGeburtsdatenBefehl, {"DienstnehmerGeburtsdaten(DEMO,PER)"}, Ansicht::Standard},
        {DienstnehmerDatenGesamtBefehl, {"DienstnehmerDaten(DEMO,PER)"}, Ansicht::Standard},
        {BeitragsgrundlagennachweisBefehl, {"Beitragsgrundlagennachweis(DEMO,ABR,1,1,2018)"}, Ansicht::Standard},
    };
    // A new dialog per case, and the font size reset to 0, so the size checked afterwards was set
    // by this report.
    for (const Fall& f : faelle) {
        ui::Anwendung().FreeForm(*dlg);
        dlg = &ui::Anwendung().CreateForm<TDruOptForm>();
        D().nurEinePersNrEdit.SetText("7");
        // Set to 0 so that the 8, 10 or 7 checked below was set by this report.
        BerichtSchriftgroesse = 0;
        Bericht(f.befehl);
        SCOPED_TRACE(D().DruckErgebnis.Caption());
        EXPECT_EQ(aufrufe, f.aufrufe);
        EXPECT_FALSE(D().Visible());
        EXPECT_EQ(D().StatusBar1.SimpleText(), "");
        const int betrachter = NeueBetrachter();
        switch (f.ansicht) {
            case Ansicht::Keine:
                EXPECT_EQ(betrachter, 0);
                // Without a viewer the size is still set, to 8.
                EXPECT_EQ(BerichtSchriftgroesse, 8);
                EXPECT_EQ(dialoge.Texte(), Liste{});
                break;
            case Ansicht::Standard:
            case Ansicht::StandardQuer:
                ASSERT_EQ(betrachter, 1);
                EXPECT_EQ(Betrachter()->ListBox1.GetFont().size, 10);
                EXPECT_EQ(Betrachter()->SchriftgradComboBox.Text(), "10");
                EXPECT_EQ(BerichtSchriftgroesse, 10);
                EXPECT_EQ(dialoge.Texte(), f.ansicht == Ansicht::StandardQuer ? Liste{kQuerHinweis} : Liste{});
                break;
            case Ansicht::Quer:
                ASSERT_EQ(betrachter, 1);
                // The landscape viewer's list uses font 8, while its size box and the global show
                // 7.
                EXPECT_EQ(Betrachter()->ListBox1.GetFont().size, 8);
                EXPECT_EQ(Betrachter()->SchriftgradComboBox.Text(), "7");
                EXPECT_EQ(BerichtSchriftgroesse, 7);
                EXPECT_EQ(dialoge.Texte(), Liste{kQuerHinweis});
                break;
        }
    }
}

// With the marker, the mBGM writer replaces the statement and runs twice: first with a last
// argument of 1, then 0. Both runs share one viewer.
TEST_F(Dispatch, MBGMModeRunsTheWriterTwice) {
    Schreiben("mBGMaktiv.cfg", "");
    Bericht(BeitragsnachweisungBefehl);
    EXPECT_EQ(aufrufe, (Liste{"Fehlende(DEMO,ABR,3,3,2018,7,0)", "mBGM(DEMO,ABR,3,3,2018,7,1)",
                              "mBGM(DEMO,ABR,3,3,2018,7,0)"}));
    EXPECT_EQ(NeueBetrachter(), 1);
    // the older key runs the writer too while the marker exists
    LohnzettelBefehl();
    // Setting the older key by hand still reaches the writer while the marker exists: the
    // missing-payroll check plus two writer runs.
    D().BerichtsschluesselSetzen("Beitragsnachweisung");
    aufrufe.clear();
    D().druckOK.UserClick();
    EXPECT_EQ(aufrufe.size(), 3u);
    EXPECT_EQ(aufrufe[1], "mBGM(DEMO,ABR,3,3,2018,7,1)");
}

// With DGA unticked the grid is read but not shown, the declaration gets false, and no landscape
// hint appears.
TEST_F(Dispatch, MunicipalTaxWithoutDGAReadsTheGridWithoutShowingIt) {
    KommunalsteuererklaerungBefehl();
    D().DGACheckBox.SetChecked(false);
    D().druckOK.UserClick();
    ASSERT_EQ(aufrufe.size(), 3u);
    EXPECT_EQ(aufrufe[1], "DGADaten(gelesen)");
    EXPECT_EQ(aufrufe[2], "Kommunalsteuer(DEMO,ABR,2018,3,00,false,DGA[0,00|1,00|2,00|4,00|1,50],0)");
    EXPECT_EQ(dialoge.Texte(), Liste{});  // no landscape hint
}

// Accepted periods need months 1 to 12 with from not after to, and a year from 2017 to 2200: 2016
// and 2201 fail.
TEST_F(Dispatch, PeriodRule) {
    struct Z {
        int von, bis, jahr;
        bool gueltig;
    };
    for (const Z& z : {Z{3, 3, 2018, true}, Z{5, 3, 2018, false}, Z{3, 13, 2018, false}, Z{0, 5, 2018, false},
                       Z{1, 12, 2017, true}, Z{1, 1, 2016, false}, Z{1, 1, 2200, true}, Z{1, 1, 2201, false}}) {
        EXPECT_EQ(BerichtszeitraumGueltig(z.von, z.bis, z.jahr), z.gueltig) << z.von << "-" << z.bis << "/" << z.jahr;
    }
}

// Values are set from code, so only the cleaning done on "&OK" applies. The years 2016 and 2031
// become 2018 and 2017 stays, while "18", an empty year and an empty month are refused with the
// period message.
TEST_F(Dispatch, PeriodFieldsAreCleanedAndChecked) {
    struct Fall {
        const char* von;
        const char* bis;
        const char* jahr;
        const char* bericht;  // nullptr: refused with the period message
    };
    const Fall faelle[] = {
        {"5", "3", "2018", nullptr},
        {"3", "13", "2018", nullptr},
        {"0", "5", "2018", nullptr},
        {"", "5", "2018", nullptr},
        {"3", "4", "18", nullptr},
        {"3", "4", "2016", "Gehaltsabrechnung(DEMO,ABR,3,4,2018,0)"},
        {"3", "4", "2017", "Gehaltsabrechnung(DEMO,ABR,3,4,2017,0)"},
        {"3", "4", "2031", "Gehaltsabrechnung(DEMO,ABR,3,4,2018,0)"},
        {"3", "4", "", nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.von) + "-" + f.bis + "/" + f.jahr);
        LohnzettelBefehl();
        D().nurEinePersNrEdit.UserInput("");
        // set from code: the fields' own rules would clean the entry while typing
        D().DatumVorschlagenCheckBox.SetChecked(false);
        D().AbfrageMonatVonEdit.SetText(f.von);
        D().AbfrageMonatBisEdit.SetText(f.bis);
        D().AbfrageJahrEdit.SetText(f.jahr);
        dialoge.log.clear();
        aufrufe.clear();
        D().druckOK.UserClick();
        if (f.bericht) {
            EXPECT_EQ(aufrufe.back(), f.bericht);
        } else {
            EXPECT_EQ(aufrufe, Liste{});
            EXPECT_EQ(dialoge.Texte(), Liste{kZeitraumFehler});
        }
        // closed and reset either way
        EXPECT_FALSE(D().Visible());
        EXPECT_FALSE(D().nurEinePersNrEdit.Visible());
        D().DatumVorschlagenCheckBox.SetChecked(true);
    }
}

// The monthly statement copies month from into month to with a notice, so 5 becomes 3.
TEST_F(Dispatch, MonthlyTaxStatementIsMadeForOneMonth) {
    LohnsteuerDBDZKommunalsteuerBefehl();
    D().DatumVorschlagenCheckBox.SetChecked(false);
    D().AbfrageMonatBisEdit.UserInput("5");
    dialoge.log.clear();
    D().druckOK.UserClick();
    EXPECT_EQ(dialoge.Texte()[0], "Dieser Bericht ist monatlich zu erstellen!");
    EXPECT_EQ(D().AbfrageMonatBisEdit.Text(), "3");
    EXPECT_EQ(aufrufe.back().substr(0, 35), "LohnsteuerDBDZ(DEMO,ABR,3,3,2018,3,");

    // an invalid period stays invalid after the copy
    aufrufe.clear();
    LohnsteuerDBDZKommunalsteuerBefehl();
    D().AbfrageMonatBisEdit.UserInput("13");
    dialoge.log.clear();
    D().druckOK.UserClick();
    EXPECT_EQ(dialoge.Texte(), (Liste{"Dieser Bericht ist monatlich zu erstellen!", kZeitraumFehler}));
    EXPECT_EQ(D().AbfrageMonatBisEdit.Text(), "3");
    EXPECT_EQ(aufrufe, Liste{});
}

// The declaration hides the month fields, so the 13 is not checked. The typed year "18" is passed
// on unchanged instead of being refused.
TEST_F(Dispatch, HiddenMonthFieldsAreNotChecked) {
    KommunalsteuererklaerungBefehl();
    D().AbfrageMonatVonEdit.SetText("13");
    D().AbfrageJahrEdit.UserInput("18");
    D().DGACheckBox.SetChecked(false);
    D().druckOK.UserClick();
    EXPECT_EQ(aufrufe.front(), "Fehlende(DEMO,ABR,1,12,18,0,0)");
    EXPECT_EQ(aufrufe.back().substr(0, 26), "Kommunalsteuer(DEMO,ABR,18");
}

// A year after the edition stops Lohnzettel and Lohnkonten with three notices: no report, no
// viewer, dialog closed.
TEST_F(Dispatch, LaterYearsShowTheUpdateNoticesUnlessDevelopmentToolsExist) {
    const Liste hinweise{
        "Beachten Sie bitte, dass es aufgrund geänderter Berechnungsgrundlagen ab dem Jahr2019 ohne entsprechendes "
        "Update Ihrer Software zu falschen Abrechnungen kommt. Informieren Sie sich bitte bei brelixon Lohnverrechnung über "
        "verfügbare Updates!",
        "Wenn Sie das Update für 2019 bereits erworben haben, starten Sie jetzt bitte die Lohnverrechnung 2019 und "
        "speichern die Abrechnung in der neuen Version!",
        "Wollen Sie sich jetzt über ein Update ihrer Software informieren?"};

    dialoge.Antworten({Antwort::Nein});
    Bericht(LohnzettelBefehl, "2019");
    EXPECT_EQ(dialoge.Texte(), hinweise);
    EXPECT_EQ(aufrufe, Liste{});
    EXPECT_EQ(NeueBetrachter(), 0);
    EXPECT_TRUE(shell.aufrufe.empty());
    EXPECT_FALSE(D().Visible());

    // without a configured update page "Ja" opens nothing
    dialoge.Antworten({Antwort::Ja});
    Bericht(LohnkontenBefehl, "2019");
    EXPECT_TRUE(shell.aufrufe.empty());

    DateiErsetzen(kHerstellerDatei, std::string_view("Web=www.example.at\r\nUpdate=https://www.example.at/Updates.htm\r\n"));
    dialoge.Antworten({Antwort::Ja});
    Bericht(LohnkontenBefehl, "2019");
    ASSERT_EQ(shell.aufrufe.size(), 1u);
    EXPECT_EQ(shell.aufrufe[0].ziel, "https://www.example.at/Updates.htm");
    EXPECT_NE(dialoge.Texte()[dialoge.Texte().size() - 3].find("bei www.example.at über"), std::string::npos);
    EXPECT_EQ(aufrufe, Liste{});

    // reports without notices are made
    for (void (*befehl)() : {BetriebssummenblattBefehl, ArbeitsUndLohnbestaetigungBefehl, LohnGehaltslisteBefehl}) {
        Bericht(befehl, "2019");
        EXPECT_FALSE(aufrufe.empty());
        const Liste texte = dialoge.Texte();
        EXPECT_EQ(std::count(texte.begin(), texte.end(), hinweise[0]), 0);
    }

    // The DevelopmentTools.cfg marker skips the notices, and the report runs for 2019.
    Schreiben("DevelopmentTools.cfg", "");
    Bericht(LohnzettelBefehl, "2019");
    EXPECT_EQ(aufrufe, (Liste{"Fehlende(DEMO,ABR,3,3,2019,7,0)", "Gehaltsabrechnung(DEMO,ABR,3,3,2019,7)"}));
}

// "&OK" writes one log entry with the type text cut to 50 characters, user 1 and personnel 0.
TEST_F(Dispatch, OKLogsTheReportUnlessTheLogIsLocked) {
    const std::string eintrag = std::string("Bericht Überweisungsliste Lohn- / Gehaltsabrechnung").substr(0, 50);
    Bericht(UeberweisungslisteBefehl);
    auto eintraege = DsgvoProtokollLesen("DEMO");
    ASSERT_EQ(eintraege.size(), 1u);
    EXPECT_EQ(eintraege[0].VorgangTyp, eintrag);
    EXPECT_EQ(eintraege[0].BenutzerID, 1);
    EXPECT_EQ(eintraege[0].PersonalID, 0);
    EXPECT_FALSE(Existiert("DEMO.SDP"));

    // While another program holds DEMO.SDP, no entry is added and the file's content stays, yet
    // the report is made without any message.
    testing::FremdeSperre fremd("DEMO.SDP", "DSGVO-Protokoll");  // another program writes to the log
    Bericht(LohnzettelBefehl);
    EXPECT_EQ(DsgvoProtokollLesen("DEMO").size(), 1u);
    EXPECT_EQ(Lesen("DEMO.SDP"), "DSGVO-Protokoll");
    EXPECT_EQ(aufrufe.size(), 2u);  // the report is made
    EXPECT_EQ(dialoge.Texte(), Liste{});
}

// The report file is emptied before the procedure runs, so the procedure reads an empty file.
TEST_F(Dispatch, ReportFileIsEmptiedBeforeTheReport) {
    Schreiben("vamo.doc", "alter Bericht\r\n");
    std::string gesehen = "?";
    BerichtsprozedurenRegister().LohnGehaltslisteBericht = [&](TextArg, TextArg) { gesehen = Lesen("vamo.doc"); };
    Bericht(LohnGehaltslisteBefehl);
    EXPECT_EQ(gesehen, "");

    // a report file that cannot be rewritten is told, and the report runs:
    // the name of its temporary is longer than the folder takes
    BerichtsdateiName = std::string(250, 'v') + ".doc";
    Schreiben(BerichtsdateiName, "alter Bericht\r\n");
    BerichtsprozedurenRegister().LohnGehaltslisteBericht = [&](TextArg, TextArg) { gesehen = Lesen(BerichtsdateiName); };
    Bericht(LohnGehaltslisteBefehl);
    BerichtsdateiName = "vamo.doc";
    EXPECT_EQ(gesehen, "alter Bericht\r\n");
    ASSERT_FALSE(dialoge.Texte().empty());
    EXPECT_EQ(dialoge.Texte()[0].substr(0, 60), "Der Bericht kann derzeit nicht erstellt werden. Komponenten ");
}

// With an empty personnel number the confirmation gives one message, calls nothing and closes the
// dialog.
TEST_F(Dispatch, ConfirmationNeedsAPersonnelNumber) {
    ArbeitsUndLohnbestaetigungBefehl();
    D().nurEinePersNrEdit.UserInput("");
    dialoge.log.clear();
    D().druckOK.UserClick();
    EXPECT_EQ(dialoge.Texte(), Liste{"Geben Sie für diese Bericht bitte eine Personalnummer ein!"});
    EXPECT_EQ(aufrufe, Liste{});
    EXPECT_EQ(NeueBetrachter(), 0);
    EXPECT_FALSE(D().Visible());
}

// A personnel number too large to convert shows an error, calls nothing and keeps the dialog and
// field open.
TEST_F(Dispatch, ConversionErrorStopsWithTheDialogOpen) {
    LohnzettelBefehl();
    D().nurEinePersNrEdit.UserInput("99999999999");
    dialoge.log.clear();
    D().druckOK.UserClick();
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Fehler);
    EXPECT_EQ(aufrufe, Liste{});
    EXPECT_TRUE(D().Visible());
    EXPECT_TRUE(D().nurEinePersNrEdit.Visible());

    // a rate with a thousands point fails after the check already ran
    LohnsteuerDBDZKommunalsteuerBefehl();
    D().DBedit.SetText("1.000,5");
    aufrufe.clear();
    dialoge.log.clear();
    D().druckOK.UserClick();
    EXPECT_EQ(aufrufe, Liste{"Fehlende(DEMO,ABR,3,3,2018,0,0)"});
    EXPECT_EQ(dialoge.log.back().art, ScriptedDialogs::Eintrag::Art::Fehler);
    EXPECT_TRUE(D().Visible());
}

// Each procedure records ExcelExport as it stands when the procedure is called.
TEST_F(Dispatch, HiddenExcelTickIsNotInForce) {
    bool excelGesehen = false;
    auto merken = [&](auto&&...) { excelGesehen = ExcelExport; };
    BerichtsprozedurenRegister().GehaltsabrechnungBericht = merken;
    BerichtsprozedurenRegister().LohnkontenDetailsBericht = merken;
    BerichtsprozedurenRegister().DienstnehmerAdressenBericht = merken;

    LohnzettelBefehl();
    D().CheckBox1.UserClick();
    D().druckOK.UserClick();
    EXPECT_TRUE(excelGesehen);

    // these commands hide the box but leave its tick
    for (void (*befehl)() : {LohnkontenDetailsBefehl, DienstnehmerAdressenBefehl}) {
        befehl();
        EXPECT_TRUE(D().CheckBox1.Checked());
        D().druckOK.UserClick();
        EXPECT_FALSE(excelGesehen);
        EXPECT_FALSE(Betrachter()->ExcelModus());
    }

    // shown again with its tick, it is in force again
    LohnzettelBefehl();
    D().druckOK.UserClick();
    EXPECT_TRUE(excelGesehen);
}

TEST_F(Dispatch, AvailabilityFollowsTheRegisteredProcedures) {
    // A report is available only when its procedure and the missing-payroll check are both
    // registered.
    BerichtsprozedurenRegister() = Berichtsprozeduren{};
    EXPECT_FALSE(BerichtVerfuegbar("Lohn- / Gehaltsabrechnung"));
    BerichtsprozedurenRegister().GehaltsabrechnungBericht = Fake("Gehaltsabrechnung");
    EXPECT_FALSE(BerichtVerfuegbar("Lohn- / Gehaltsabrechnung"));  // its missing-payroll check is not there yet
    BerichtsprozedurenRegister().FehlendeAbrechnungenPruefen = Fake("Fehlende");
    EXPECT_TRUE(BerichtVerfuegbar("Lohn- / Gehaltsabrechnung"));

    BerichtsprozedurenRegister().KommunalsteuerErklaerungBericht = Fake("Kommunalsteuer");
    // The declaration also needs the DGA grid. With the marker present, Beitragsnachweisung is
    // unavailable, as is the mBGM key, whose writer is not registered; an unknown key is never
    // available.
    EXPECT_FALSE(BerichtVerfuegbar("Kommunalsteuererklaerung"));  // the DGA grid is missing
    BerichtsprozedurenRegister().BeitragsnachweisungErstellen = Fake("Beitragsnachweisung");
    EXPECT_TRUE(BerichtVerfuegbar("Beitragsnachweisung"));
    Schreiben("mBGMaktiv.cfg", "");
    EXPECT_FALSE(BerichtVerfuegbar("Beitragsnachweisung"));
    EXPECT_FALSE(BerichtVerfuegbar("mBGM - Monatliche Beitragsgrundlagenmeldung"));
    EXPECT_FALSE(BerichtVerfuegbar("unbekannt"));

    // a dialog forced past its disabled "&OK" reports it instead of doing nothing
    BeitragsnachweisungBefehl();
    EXPECT_FALSE(D().druckOK.Enabled());
    EXPECT_TRUE(ui::UserEvent([&] { D().druckOptionOK(); }) == false);
    EXPECT_EQ(dialoge.log.back().art, ScriptedDialogs::Eintrag::Art::Fehler);
    EXPECT_EQ(dialoge.log.back().text,
              "Der Bericht \"mBGM - Monatliche Beitragsgrundlagenmeldung\" ist in dieser Programmversion nicht verfügbar.");
}

}  // namespace
}  // namespace qz
