// The report commands: which controls of the options dialog each shows, the
// report key it writes, the period it proposes and its places.
#include <gtest/gtest.h>

#include <set>

#include "druopt_umgebung.h"
#include "reportui/berichtsbefehle.h"

namespace qz {
namespace {

using Namen = std::set<std::string>;

// Set union for building the expected-visible sets from the groups below. `a` is taken by value,
// so the named groups stay unchanged. A name in both operands, such as KontierungCheckBox, appears
// once in the result.
Namen operator+(Namen a, const Namen& b) {
    a.insert(b.begin(), b.end());
    return a;
}
// Set difference. Names in `b` that `a` lacks are ignored, so a group can be trimmed by names it
// may not hold without an error.
Namen operator-(Namen a, const Namen& b) {
    for (const auto& n : b) a.erase(n);
    return a;
}

// Controls expected to show after every command. Pruefen adds these to each case, so
// Fall::sichtbar lists only the extra controls.
const Namen kImmer{"Image1", "Image2", "Image3", "Label1", "DruckErgebnis", "SpeedButton1",
                   "SpeedButton2", "druckOK", "Abbrechen", "StatusBar1"};
// The period group: month from and to, year, and the proposal tick box. Kommunalsteuererklaerung
// shows only part of it, so that case spells its names out instead of using this group.
const Namen kZeitraum{"AbfrageMonatVonEdit", "VonDLabel", "Label3", "AbfrageMonatBisEdit",
                      "BisDLabel", "AbfrageJahrEdit", "DatumVorschlagenCheckBox"};
// Levy fields of the monthly tax statement. Betriebssummenblatt shows only the DZ three of them,
// so its case names them singly.
const Namen kAbgaben{"DBedit", "DZedit", "DZButton", "KommunalstEdit", "DBlabel", "DZlabel", "KommunalstLabel", "DGACheckBox",
                     "Label4", "Label5", "Label6", "Wochen", "DGAAnzMitarbCBox", "DGABeitrag", "Label7"};
const Namen kPersNr{"nurEinePersNrEdit", "nurEinePersNrLabel"};
const Namen kKostenstelle{"KostenstelleLabel", "KostenstelleEdit", "KostenstellenSpeedButton"};
const Namen kExcel{"CheckBox1", "CSVimage"};
const Namen kTage{"vonTagEdit", "bisTagEdit"};
const Namen kSVTeil{"Label12", "Label13", "SVvonEdit", "SVbisEdit"};
const Namen kAusland{"MitAuslandsTaetPar3CheckBox", "AuslandstaetHilfeLabel"};
const Namen kMalus{"AnzMalusArbEdit", "MalusArbEdit", "AnzMalusAngEdit", "MalusAngEdit", "MalusArbLabel", "MalusAngLabel",
                   "unbezUrlLabel", "unbezUrlEdit"};
const Namen kAufloesung{"AufloesAbgabePanel", "Label8", "AufloesAbgEdit", "SpeedButton4"};
const Namen kN64{"Label9", "Label10", "Label11", "N64Edit"};
const Namen kELDA{"ELDADateiCheckBox", "ELDATestDatenCheckBox", "ELDASatzartLabel", "ELDASatzartComboBox"};

// Expected notices. Pruefen compares dialoge.Texte() with the case's list exactly and in order, so
// an extra or a reordered message fails the case.
const char* const kDZHinweis =
    "Hinweis: Prüfen Sie bitte den für Ihr Bundesland aktuellen DZ-Prozentsatz und setzten diesen ein.";
const char* const kAMSHinweis =
    "Für DienstgeberInnen, die ihre SV-Meldungen per ELDA übermitteln, entfällt ab 1. Dezember 2008 das Ausfüllen der "
    "Arbeitsbescheinigung. Das AMS kann ab diesem Zeitpunkt online auf die Abmeldung zur Sozialversicherung zugreifen.";

// Period that Pruefen expects after a command. Monat: the last calculated month in both fields.
// Jahr: 1 to 12. Lohnzettel: 1 to 12, plus the day range ending at 31. Keiner: the 7 and 8 seeded
// by NeuerDialog are left alone.
enum class Vorschlag { Monat, Jahr, Lohnzettel, Keiner };

// One row per command: the command to run, the caption expected in DruckErgebnis, the extra
// visible controls, the period proposal and the notices in order.
struct Fall {
    void (*befehl)();
    std::string schluessel;
    Namen sichtbar;  // besides kImmer
    Vorschlag vorschlag;
    std::vector<std::string> meldungen;
};

// Built once as a function-local static and handed out by reference, so both table-driven tests
// share one table of 18 rows.
const std::vector<Fall>& Faelle() {
    static const std::vector<Fall> f{
        {LohnzettelBefehl, "Lohn- / Gehaltsabrechnung",
         kZeitraum + kExcel + kPersNr + Namen{"ZeilenEdit", "ZeilenLabel"}, Vorschlag::Monat, {}},
        {UeberweisungslisteBefehl, "Überweisungsliste Lohn- / Gehaltsabrechnung",
         kZeitraum + kPersNr + kKostenstelle + Namen{"KontierungCheckBox", "LohnartenDetailCheckBox"}, Vorschlag::Monat, {}},
        {BeitragsnachweisungBefehl, "Beitragsnachweisung",
         kZeitraum + kKostenstelle + kExcel + kELDA + kAufloesung + kN64 + kMalus + Namen{"KontierungCheckBox", "RueckVerr"},
         Vorschlag::Monat, {}},
        {LohnsteuerDBDZKommunalsteuerBefehl, "Lohnsteuer DB DZ Kommunalsteuer",
         kZeitraum + kAbgaben + kKostenstelle +
             Namen{"KontierungCheckBox", "DGAabzugEdit", "befreitDGA", "Label2", "DGAabzugLabel"},
         Vorschlag::Monat, {kDZHinweis}},
        {JahreslohnzettelVor2007Befehl, "JahresLohnzettel mit Formular L16 vor 2007", kZeitraum + kTage + kPersNr,
         Vorschlag::Lohnzettel, {}},
        {JahreslohnzettelL16Befehl, "JahresLohnzettel mit Formular L16", kZeitraum + kTage + kPersNr + kAusland + kSVTeil,
         Vorschlag::Lohnzettel, {}},
        {ELDALohnzettelBefehl, "elektronische Übermittlung Lohnzettel",
         kZeitraum + kTage + kPersNr + kAusland + kSVTeil +
             Namen{"ELDATestDatenCheckBox", "LohnzettelSatzartLabel", "LohnzettelSatzartComboBox"},
         Vorschlag::Lohnzettel, {}},
        {KommunalsteuererklaerungBefehl, "Kommunalsteuererklaerung",
         Namen{"BisDLabel", "AbfrageJahrEdit", "DatumVorschlagenCheckBox", "ELDADateiCheckBox", "KommunalstEdit",
               "KommunalstLabel", "DGACheckBox", "nurStandortLabel", "nurStandortEdit", "SpeedButton3"},
         Vorschlag::Keiner, {}},
        {LohnkontenBefehl, "Lohnkonten", kZeitraum + kExcel + kPersNr, Vorschlag::Jahr, {}},
        {LohnkontenDetailsBefehl, "Lohnkonten-Details", kZeitraum + kPersNr, Vorschlag::Jahr, {}},
        {BetriebssummenblattBefehl, "Betriebssummenblatt", kZeitraum + kExcel + Namen{"DZedit", "DZButton", "DZlabel"},
         Vorschlag::Jahr, {kDZHinweis}},
        {ArbeitsUndLohnbestaetigungBefehl, "Arbeits- und Lohnbestätigung", kZeitraum + kPersNr, Vorschlag::Monat,
         {kAMSHinweis}},
        {LohnGehaltslisteBefehl, "Lohn-Gehaltsliste", {}, Vorschlag::Keiner, {}},
        {UrlaubsUndZeitkontenBefehl, "Urlaubs- und Zeitkonten", kPersNr, Vorschlag::Keiner, {}},
        {DienstnehmerZeitenBefehl, "Dienstnehmer-Zeiten", kZeitraum, Vorschlag::Keiner, {}},
        {DienstnehmerAdressenBefehl, "Dienstnehmer-Adressen", {}, Vorschlag::Keiner, {}},
        {DienstnehmerGeburtsdatenBefehl, "Dienstnehmer-Geburtsdaten", {}, Vorschlag::Keiner, {}},
        {DienstnehmerDatenGesamtBefehl, "Dienstnehmer-Daten gesamt", {}, Vorschlag::Keiner, {}},
    };
    return f;
}

// Fixture over the options dialog that D() returns. Each helper reads or resets that dialog's
// controls directly.
class Berichtsbefehle : public testing::DruOptUmgebung {
protected:
    // Gathers the names of all components that are controls and report Showing(). The dynamic_cast
    // drops components that are not ui::Control, so they never count as visible.
    Namen Sichtbar() {
        Namen n;
        for (ui::Component* c : D().Components()) {
            auto* ctl = dynamic_cast<ui::Control*>(c);
            if (ctl && ctl->Showing()) n.insert(ctl->Name());
        }
        return n;
    }
    // Replaces the dialog with a freshly created form, so visibility left by an earlier case
    // cannot leak into the next. It then seeds months 7 to 8, days 2 to 20 and personnel number 9.
    // Keiner cases expect these seeds unchanged, and Lohnzettel cases expect the day from to stay
    // 2.
    void NeuerDialog() {
        // The old form is freed first and dlg is repointed, so D() reaches the new form
        // afterwards.
        ui::Anwendung().FreeForm(*dlg);
        dlg = &ui::Anwendung().CreateForm<TDruOptForm>();
        D().AbfrageMonatVonEdit.SetText("7");
        D().AbfrageMonatBisEdit.SetText("8");
        D().vonTagEdit.SetText("2");
        D().bisTagEdit.SetText("20");
        D().nurEinePersNrEdit.SetText("9");
    }
    void Pruefen(const Fall& f) {
        EXPECT_EQ(D().DruckErgebnis.Caption(), f.schluessel);
        EXPECT_TRUE(D().Visible());
        const Namen erwartet = kImmer + f.sichtbar;
        const Namen ist = Sichtbar();
        // The two differences are checked separately, so a failure lists exactly the surplus or
        // the missing names rather than two whole sets.
        EXPECT_EQ(ist - erwartet, Namen{}) << "zu viel sichtbar";
        EXPECT_EQ(erwartet - ist, Namen{}) << "zu wenig sichtbar";
        std::pair<std::string, std::string> monate{D().AbfrageMonatVonEdit.Text(), D().AbfrageMonatBisEdit.Text()};
        switch (f.vorschlag) {
            case Vorschlag::Monat:
                // The test resets VorschlagMonat to 0 before each command. The command therefore
                // finds the month itself, 5 in this environment, and writes it back into
                // VorschlagMonat.
                EXPECT_EQ(monate, std::make_pair(std::string("5"), std::string("5")));
                EXPECT_EQ(VorschlagMonat, 5);
                break;
            case Vorschlag::Jahr:
                EXPECT_EQ(monate, std::make_pair(std::string("1"), std::string("12")));
                break;
            case Vorschlag::Lohnzettel:
                EXPECT_EQ(monate, std::make_pair(std::string("1"), std::string("12")));
                // The day from keeps the seeded 2 while the day to is set to 31, so only the end
                // of the range is proposed.
                EXPECT_EQ(D().vonTagEdit.Text(), "2");
                EXPECT_EQ(D().bisTagEdit.Text(), "31");
                break;
            case Vorschlag::Keiner:
                EXPECT_EQ(monate, std::make_pair(std::string("7"), std::string("8")));
                break;
        }
        // The year field is never proposed, so it must still hold the value the dialog started
        // with.
        EXPECT_EQ(D().AbfrageJahrEdit.Text(), "2018");  // no command sets the year
        EXPECT_EQ(dialoge.Texte(), f.meldungen);
    }
};

// Runs each command on a fresh dialog and checks its caption, controls, period and notices.
TEST_F(Berichtsbefehle, EachCommandPreparesItsControlsKeyAndPeriod) {
    for (const Fall& f : Faelle()) {
        SCOPED_TRACE(f.schluessel);
        NeuerDialog();
        // Clearing VorschlagMonat and the dialog log makes the month proposal and the notices come
        // from this command alone.
        VorschlagMonat = 0;
        dialoge.log.clear();
        f.befehl();
        Pruefen(f);
    }
}

// Runs every ordered pair of commands on one dialog, each command after itself included: 18 × 18 =
// 324 runs. The second command must hide whatever the first showed and set its own proposal.
TEST_F(Berichtsbefehle, NothingOfThePreviousReportStaysVisible) {
    for (const Fall& vorher : Faelle()) {
        for (const Fall& f : Faelle()) {
            SCOPED_TRACE(vorher.schluessel + " -> " + f.schluessel);
            NeuerDialog();
            vorher.befehl();
            // The first command may have proposed a period, so the month and day seeds are written
            // again. Otherwise the Keiner check of 7 and 8 would see the earlier command's values.
            D().AbfrageMonatVonEdit.SetText("7");
            D().AbfrageMonatBisEdit.SetText("8");
            D().vonTagEdit.SetText("2");
            VorschlagMonat = 0;
            dialoge.log.clear();
            f.befehl();
            Pruefen(f);
        }
    }
}

TEST_F(Berichtsbefehle, MBGMModeAsksForOneMonthAndOffersTheCancellation) {
    // The mere presence of mBGMaktiv.cfg, even empty, switches Beitragsnachweisung to the mBGM
    // variant. The variant has its own key, hides the month-to field and its label and
    // ELDASatzartLabel, and shows the personnel number and VorschreiberCB.
    Schreiben("mBGMaktiv.cfg", "");
    BeitragsnachweisungBefehl();
    // No command is given because Pruefen reads only the key, the visible set, the proposal and
    // the notices.
    Pruefen({nullptr, "mBGM - Monatliche Beitragsgrundlagenmeldung",
             (kZeitraum - Namen{"Label3", "AbfrageMonatBisEdit"}) + kExcel + kELDA + kPersNr -
                 Namen{"ELDASatzartLabel"} + Namen{"AufloesAbgabePanel", "VorschreiberCB"},
             Vorschlag::Monat,
             {}});
    EXPECT_EQ(D().ELDASatzartComboBox.Items().Strings(), (std::vector<std::string>{"Storno mBGM", " "}));
    // The combo's entries are replaced by the two shown here, and none of them is selected.
    EXPECT_EQ(D().ELDASatzartComboBox.ItemIndex(), -1);

    // the replaced entries stay for the rest of the run
    std::filesystem::remove("mBGMaktiv.cfg");
    BeitragsnachweisungBefehl();
    EXPECT_EQ(D().DruckErgebnis.Caption(), "Beitragsnachweisung");
    EXPECT_EQ(D().ELDASatzartComboBox.Items().Count(), 2);
}

// Runs on the dialog left by the monthly tax statement. The command only hides the levy group and
// keeps every other control visible.
TEST_F(Berichtsbefehle, BasisStatementNeitherLoadsNorResets) {
    LohnsteuerDBDZKommunalsteuerBefehl();
    const Namen vorher = Sichtbar();
    // An options file is present, yet ZeilenEdit keeps 6. LohnzettelBefehl reads the same file to
    // 4 in SpecificValuesOfSomeCommands, which shows this command does not load it.
    Schreiben("DEMODruOpt.dat", "3;4,5;0,42;1;4;0;2;0;0,00;0;0,00;0,00;4;0");
    BeitragsgrundlagennachweisBefehl();
    EXPECT_EQ(D().DruckErgebnis.Caption(), "Beitragsgrundlagennachweis");
    EXPECT_EQ(Sichtbar(), vorher - kAbgaben);
    EXPECT_EQ(D().ZeilenEdit.Text(), "6");
}

TEST_F(Berichtsbefehle, ProposalsFollowTheLastCalculatedMonth) {
    // With a last calculated month of 3, the proposal puts 3 in both fields and leaves
    // VorschlagMonat unchanged.
    VorschlagMonat = 3;
    LohnzettelBefehl();
    EXPECT_EQ(D().AbfrageMonatVonEdit.Text(), "3");
    EXPECT_EQ(D().AbfrageMonatBisEdit.Text(), "3");
    EXPECT_EQ(VorschlagMonat, 3);

    // without "Zeitraum vorschlagen" the fields keep what they hold
    D().DatumVorschlagenCheckBox.SetChecked(false);
    D().AbfrageMonatVonEdit.SetText("7");
    D().AbfrageMonatBisEdit.SetText("8");
    // The three commands stand for the Monat, Jahr and Lohnzettel proposals. With the tick box
    // cleared, none of them may touch the typed 7 and 8.
    for (void (*befehl)() : {LohnzettelBefehl, LohnkontenBefehl, JahreslohnzettelL16Befehl}) {
        befehl();
        EXPECT_EQ(D().AbfrageMonatVonEdit.Text(), "7");
        EXPECT_EQ(D().AbfrageMonatBisEdit.Text(), "8");
    }
}

TEST_F(Berichtsbefehle, PlacesOfMovedControls) {
    struct Platz {
        void (*befehl)();
        const char* control;
        // Left is checked only where the value is not negative, so these rows check the top
        // position alone.
        int links;  // -1: not checked
        int oben;
    };
    const Platz plaetze[] = {
        {UeberweisungslisteBefehl, "LohnartenDetailCheckBox", 152, 233},
        {UeberweisungslisteBefehl, "KostenstelleLabel", 73, 211},
        {UeberweisungslisteBefehl, "KostenstelleEdit", 152, 208},
        {UeberweisungslisteBefehl, "KostenstellenSpeedButton", 197, 208},
        {BeitragsnachweisungBefehl, "KostenstelleLabel", 380, 235},
        {BeitragsnachweisungBefehl, "KostenstelleEdit", 459, 232},
        {BeitragsnachweisungBefehl, "KostenstellenSpeedButton", 504, 232},
        {LohnsteuerDBDZKommunalsteuerBefehl, "KostenstelleLabel", 73, 211},
        {LohnsteuerDBDZKommunalsteuerBefehl, "KostenstelleEdit", 152, 208},
        {LohnsteuerDBDZKommunalsteuerBefehl, "KostenstellenSpeedButton", 197, 208},
        {JahreslohnzettelL16Befehl, "MitAuslandsTaetPar3CheckBox", -1, 208},
        {JahreslohnzettelL16Befehl, "AuslandstaetHilfeLabel", -1, 208},
        {ELDALohnzettelBefehl, "MitAuslandsTaetPar3CheckBox", -1, 208},
        {ELDALohnzettelBefehl, "LohnzettelSatzartLabel", -1, 275},
        {ELDALohnzettelBefehl, "LohnzettelSatzartComboBox", -1, 271},
    };
    for (const Platz& p : plaetze) {
        SCOPED_TRACE(p.control);
        // Beitragsnachweisung places the cost-centre trio at 380/459/504. Running it before every
        // row forces each command to place its controls itself, so Ueberweisungsliste and the tax
        // statement must move the trio back to 73/152/197.
        BeitragsnachweisungBefehl();  // moves the cost-centre trio elsewhere
        p.befehl();
        const ui::Control& c = D().Get<ui::Control>(p.control);
        if (p.links >= 0) {
            EXPECT_EQ(c.Left(), p.links);
        }
        EXPECT_EQ(c.Top(), p.oben);
    }
}

TEST_F(Berichtsbefehle, UntickingCommandsClearExcelModeHidingOnesKeepIt) {
    // Lohnzettel shows CheckBox1. A user click ticks it and sets the global ExcelExport.
    LohnzettelBefehl();
    D().CheckBox1.UserClick();
    EXPECT_TRUE(ExcelExport);
    // LohnkontenDetails hides the box but keeps its tick. Ueberweisungsliste also hides it, but
    // clears both the tick and ExcelExport.
    LohnkontenDetailsBefehl();
    EXPECT_TRUE(D().CheckBox1.Checked());
    UeberweisungslisteBefehl();
    EXPECT_FALSE(D().CheckBox1.Checked());
    EXPECT_FALSE(ExcelExport);
}

TEST_F(Berichtsbefehle, SpecificValuesOfSomeCommands) {
    Schreiben("DEMODruOpt.dat", "3;4,5;0,42;1;4;0;2;0;0,00;0;0,00;0,00;4;0");
    // The ELDA wage-slip command clears this tick. It also skips the options file, so ZeilenEdit
    // stays 6, while LohnzettelBefehl loads the file and gets 4.
    D().LohnzettelArt5CheckBox.SetChecked(true);
    ELDALohnzettelBefehl();
    EXPECT_EQ(D().ZeilenEdit.Text(), "6");  // no options loaded
    EXPECT_FALSE(D().LohnzettelArt5CheckBox.Checked());
    LohnzettelBefehl();
    EXPECT_EQ(D().ZeilenEdit.Text(), "4");

    KommunalsteuererklaerungBefehl();
    EXPECT_EQ(D().ELDADateiCheckBox.Caption(), "XML-Datei erstellen");

    // Both commands empty the personnel number, although UrlaubsUndZeitkonten shows that field.
    D().nurEinePersNrEdit.SetText("12");
    BetriebssummenblattBefehl();
    EXPECT_EQ(D().nurEinePersNrEdit.Text(), "");
    D().nurEinePersNrEdit.SetText("12");
    UrlaubsUndZeitkontenBefehl();
    EXPECT_EQ(D().nurEinePersNrEdit.Text(), "");

    // ELDA wage slips after an earlier report unticked the electronic file:
    // the show handler hides "ELDA Testdaten" again
    D().ELDADateiCheckBox.SetChecked(false);
    ELDALohnzettelBefehl();
    EXPECT_FALSE(D().ELDATestDatenCheckBox.Visible());
}

TEST_F(Berichtsbefehle, TableNamesEveryCommandWithItsKey) {
    // The command table holds exactly 19 entries. Adding or removing a command needs this count
    // changed.
    ASSERT_EQ(qz::Berichtsbefehle().size(), 19u);
    for (const Berichtsbefehl& b : qz::Berichtsbefehle()) {
        SCOPED_TRACE(b.handler);
        NeuerDialog();
        dialoge.log.clear();
        // With nothing registered, each command still sets its key, but no command counts as
        // available and "&OK" stays disabled.
        b.ausfuehren();
        EXPECT_EQ(D().DruckErgebnis.Caption(), b.schluessel);
        // nothing registered: no report can be made, "&OK" stays disabled
        EXPECT_FALSE(BefehlVerfuegbar(b));
        EXPECT_FALSE(D().druckOK.Enabled());
    }
    // After registration every command is available. A later command run enables "&OK", so
    // availability is evaluated again on each command.
    AlleRegistrieren();
    for (const Berichtsbefehl& b : qz::Berichtsbefehle()) {
        EXPECT_TRUE(BefehlVerfuegbar(b)) << b.handler;
    }
    LohnzettelBefehl();
    EXPECT_TRUE(D().druckOK.Enabled());
}

}  // namespace
}  // namespace qz
