// The options dialog, its dispatch and the report commands under both
// editions: every case names the edition it runs under, chooses it, builds
// the dialog anew (its creation defaults follow the edition) and restores
// the edition afterwards.
#include <gtest/gtest.h>

#include <optional>

#include "data/dsgvo.h"
#include "druopt_umgebung.h"
#include "editions/edition.h"
#include "reportui/berichtsbefehle.h"

namespace qz {
namespace {

using Liste = std::vector<std::string>;

// Any year other than 2017 maps to the 2018 edition.
const Edition& E(int jahr) { return jahr == 2017 ? Edition2017() : Edition2018(); }

// Every case registers the commands and proposes month 3, which shows up as "3,3" in the recorded
// report calls.
class DruOptEditionen : public testing::DruOptUmgebung {
protected:
    void SetUp() override {
        DruOptUmgebung::SetUp();
        AlleRegistrieren();
        VorschlagMonat = 3;
    }
    // The chosen edition is released before the base teardown, so it is restored ahead of the rest
    // of the cleanup.
    void TearDown() override {
        gewaehlt.reset();
        DruOptUmgebung::TearDown();
    }
    // Chooses the edition of a case and builds the dialog under it.
    void Unter(int jahr) {
        // Releasing the earlier choice first means the previous edition is restored before the new
        // one is chosen.
        gewaehlt.reset();
        gewaehlt.emplace(E(jahr));
        // The dialog is rebuilt because its creation defaults follow the edition that is chosen
        // while it is built.
        NeuerDialog();
    }
    // Frees the current dialog and points dlg at a new one. The dialog log and the recorded calls
    // are cleared, so nothing from the earlier build reaches the case's checks.
    void NeuerDialog() {
        ui::Anwendung().FreeForm(*dlg);
        dlg = &ui::Anwendung().CreateForm<TDruOptForm>();
        dialoge.log.clear();
        aufrufe.clear();
    }

    // Holds the current case's edition choice; it is empty when none is chosen.
    std::optional<EditionGewaehlt> gewaehlt;
};

// With edition year E, a typed year from E-1 to 2030 is kept, and other years of four or more
// digits fall back to E; shorter texts stay as typed. Under 2018, 2017 is kept and 2016 becomes
// 2018; under 2017, 2016 is kept and 2015 becomes 2017. JahrRegel gives the same result as typing.
TEST_F(DruOptEditionen, YearRuleWhileTyping) {
    struct Fall {
        int edition;
        const char* getippt;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {2018, "2016", "2018"}, {2018, "2017", "2017"}, {2018, "1999", "2018"}, {2018, "2018", "2018"},
        {2018, "2025", "2025"}, {2018, "2031", "2018"}, {2018, "99999", "2018"}, {2018, "18", "18"},
        {2017, "2016", "2016"}, {2017, "2015", "2017"}, {2017, "1999", "2017"}, {2017, "2017", "2017"},
        {2017, "2018", "2018"}, {2017, "2031", "2017"}, {2017, "99999", "2017"}, {2017, "17", "17"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.edition) + ": " + f.getippt);
        Unter(f.edition);
        D().AbfrageJahrEdit.UserEnterText(f.getippt);
        EXPECT_EQ(D().AbfrageJahrEdit.Text(), f.ergebnis);
        EXPECT_EQ(JahrRegel(f.getippt), f.ergebnis);
    }
}

// The creation year is the clock's year, or E when the clock's year lies before E-1. DB reads 3,9
// under 2018 and 4,1 under 2017, and loading an option file sets it back even after it was
// changed.
TEST_F(DruOptEditionen, CreationYearAndDBRate) {
    struct Fall {
        int edition;
        Datum heute;
        const char* jahr;
        const char* db;
    };
    const Fall faelle[] = {
        {2018, {2016, 12, 31}, "2018", "3,9"},
        {2018, {2017, 1, 1}, "2017", "3,9"},
        {2018, {2019, 4, 2}, "2019", "3,9"},
        {2017, {2015, 12, 31}, "2017", "4,1"},
        {2017, {2016, 1, 1}, "2016", "4,1"},
        {2017, {2018, 5, 14}, "2018", "4,1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.edition) + ": " + DateToStr(f.heute));
        // The clock is set before Unter, because the creation year is read from it when the dialog
        // is built.
        uhr.Setzen(Zeitpunkt{f.heute, 10, 0, 0, 0});
        Unter(f.edition);
        EXPECT_EQ(D().AbfrageJahrEdit.Text(), f.jahr);
        EXPECT_EQ(D().DBedit.Text(), f.db);
        // every load sets the edition's rate again
        D().DBedit.SetText("7,5");
        // The file's second value, 4,5, still does not reach DBedit.
        Schreiben("DEMODruOpt.dat", "3;4,5;0,42;1;4;0;2;0;0,00;0;0,00;0,00;6;0");
        LohnsteuerDBDZKommunalsteuerBefehl();
        EXPECT_EQ(D().DBedit.Text(), f.db);
    }
}

// BerichtszeitraumGueltig accepts years from E-1 to 2200. Under 2018, 2016 fails and 2017 passes;
// under 2017, 2015 fails and 2016 passes; 2201 fails under both. On OK a failed check stops the
// report, and the message names the edition year.
TEST_F(DruOptEditionen, PeriodCheckAndItsMessage) {
    struct Fall {
        int edition;
        int jahr;
        bool gueltig;
    };
    for (const Fall& f : {Fall{2018, 2016, false}, Fall{2018, 2017, true}, Fall{2018, 2200, true},
                          Fall{2018, 2201, false}, Fall{2017, 2015, false}, Fall{2017, 2016, true},
                          Fall{2017, 2200, true}, Fall{2017, 2201, false}}) {
        // A local EditionGewaehlt chooses the edition for this one iteration; these checks need no
        // dialog.
        EditionGewaehlt g(E(f.edition));
        EXPECT_EQ(BerichtszeitraumGueltig(1, 12, f.jahr), f.gueltig) << f.edition << ": " << f.jahr;
    }
    for (int edition : {2018, 2017}) {
        SCOPED_TRACE(edition);
        Unter(edition);
        LohnzettelBefehl();
        D().AbfrageJahrEdit.SetText("15");  // too short for the year rule, refused by the check
        D().druckOK.UserClick();
        EXPECT_EQ(aufrufe, Liste{});
        EXPECT_EQ(dialoge.Texte(), Liste{"Die Felder müssen folgende Daten enthalten: \"Monat\" 1 - 12 / \"Jahr\" ab " +
                                         std::to_string(edition)});
    }
}

// A year after the edition brings three messages and no report, unless the developer marker exists
// under 2018; under 2017 the marker changes nothing. Years up to the edition run Fehlende and then
// Gehaltsabrechnung.
TEST_F(DruOptEditionen, UpdateNoticesForYearsAfterTheEdition) {
    struct Fall {
        int edition;
        const char* jahr;
        bool entwicklerMarker;
        bool hinweise;
    };
    const Fall faelle[] = {
        {2018, "2019", false, true},  {2018, "2019", true, false}, {2018, "2018", false, false},
        {2017, "2018", false, true},  {2017, "2018", true, true},  {2017, "2019", true, true},
        {2017, "2017", false, false}, {2017, "2016", false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.edition) + ": " + f.jahr + (f.entwicklerMarker ? " mit Marker" : ""));
        Unter(f.edition);
        std::filesystem::remove(kEntwicklerMarker);
        if (f.entwicklerMarker) Schreiben(kEntwicklerMarker, "");
        // Queues a Nein reply for the scripted dialogs before the command runs.
        dialoge.Antworten({Antwort::Nein});
        LohnzettelBefehl();
        D().AbfrageJahrEdit.UserInput(f.jahr);
        // Cleared after typing, so only what OK raises is counted.
        dialoge.log.clear();
        D().druckOK.UserClick();
        if (f.hinweise) {
            EXPECT_EQ(aufrufe, Liste{});
            ASSERT_EQ(dialoge.Texte().size(), 3u);
            EXPECT_EQ(dialoge.Texte()[1], std::string("Wenn Sie das Update für ") + f.jahr +
                                              " bereits erworben haben, starten Sie jetzt bitte die Lohnverrechnung " +
                                              f.jahr + " und speichern die Abrechnung in der neuen Version!");
        } else {
            EXPECT_EQ(aufrufe, (Liste{std::string("Fehlende(DEMO,ABR,3,3,") + f.jahr + ",0,0)",
                                      std::string("Gehaltsabrechnung(DEMO,ABR,3,3,") + f.jahr + ",0)"}));
        }
    }
}

// OK adds an entry to DEMO's protocol under 2018 only. DEMO.DSP is removed first, so the count
// starts at zero.
TEST_F(DruOptEditionen, LogEntryOnOK) {
    for (const auto& [edition, eintraege] : {std::pair{2018, 1u}, std::pair{2017, 0u}}) {
        SCOPED_TRACE(edition);
        Unter(edition);
        std::filesystem::remove("DEMO.DSP");
        LohnzettelBefehl();
        D().AbfrageJahrEdit.UserInput(std::to_string(edition));
        D().druckOK.UserClick();
        EXPECT_EQ(DsgvoProtokollLesen("DEMO").size(), eintraege);
        EXPECT_EQ(aufrufe.size(), 2u);  // the report is made either way
    }
}

// The wage-type details report exists only under 2018. Under 2017 it is not available, OK is
// disabled and even a direct dispatch records no call.
TEST_F(DruOptEditionen, WageTypeDetailsExistOnlyWhereTheEditionHasThem) {
    for (const auto& [edition, vorhanden] : {std::pair{2018, true}, std::pair{2017, false}}) {
        SCOPED_TRACE(edition);
        Unter(edition);
        EXPECT_EQ(BerichtVerfuegbar(kBerichtLohnkontenDetails), vorhanden);
        LohnkontenDetailsBefehl();
        EXPECT_EQ(D().druckOK.Enabled(), vorhanden);
        // even a dispatch of the key finds no row in an edition without it
        BerichtDispatch(D());
        EXPECT_EQ(aufrufe.empty(), !vorhanden);
        // the other reports stay
        EXPECT_TRUE(BerichtVerfuegbar(kBerichtLohnkonten));
    }
}

// The help behind SpeedButton4 names the edition's amount: 128 under 2018, 124 under 2017.
TEST_F(DruOptEditionen, TerminationLevyHelpNamesTheEditionsAmount) {
    for (const auto& [edition, betrag] : {std::pair{2018, "128"}, std::pair{2017, "124"}}) {
        SCOPED_TRACE(edition);
        Unter(edition);
        BeitragsnachweisungBefehl();
        D().SpeedButton4.UserClick();
        ASSERT_EQ(dialoge.Texte().size(), 1u);
        EXPECT_NE(dialoge.Texte()[0].find(std::string("(Höhe = EUR ") + betrag + ")"), std::string::npos);
    }
}

// On showing, 2018 widens Image3 to 685 and hides VorschreiberCB, while 2017 leaves both as they
// were.
TEST_F(DruOptEditionen, ShowHandlerStretchesTheHeaderAndHidesVorschreiberOnlyWhereTheEditionDoes) {
    for (const auto& [edition, anpassen] : {std::pair{2018, true}, std::pair{2017, false}}) {
        SCOPED_TRACE(edition);
        Unter(edition);
        D().Image3.SetWidth(100);
        D().VorschreiberCB.Show();
        D().Label12.Show();
        D().Show();
        EXPECT_EQ(D().Image3.Width(), anpassen ? 685 : 100);
        EXPECT_EQ(D().VorschreiberCB.Visible(), !anpassen);
        EXPECT_FALSE(D().Label12.Visible());  // both hide the SV part
    }
}

// With the mBGM marker present, the Beitragsnachweisung command shows the kBerichtMBGM result.
// Under 2018 the record-kind list is shown, with "Storno mBGM" and " " and an empty text. Under
// 2017 it stays hidden and keeps the four statement kinds along with the choice made before the
// marker existed. OK then runs Fehlende and mBGM twice, with a last argument of 1 and then 0.
TEST_F(DruOptEditionen, MbgmContributionStatementOffersCancellationAndVorschreiberOnlyIn2018) {
    const Liste vier{"Beitragsnachweisung", "Nachtrag/Gutschrift Beitragsnachweisung", "Storno Beitragsnachweisung",
                     "Storno Nachtrag/Gutschrift Beitragsnachw."};
    struct Fall {
        int edition;
        bool listeSichtbar;
        Liste eintraege;
        std::string auswahl;  // the text the writer reads
        bool vorschreiber;
    };
    const Fall faelle[] = {
        {2018, true, {"Storno mBGM", " "}, "", true},
        // The cancellation chosen for the contribution statement stays in
        // the hidden list, where the 2017 writer reads it.
        {2017, false, vier, "Storno Beitragsnachweisung", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.edition);
        Unter(f.edition);
        // The marker is removed first, so the first command runs as a plain contribution statement
        // with the four-entry list.
        std::filesystem::remove(kMbgmAktivMarker);
        BeitragsnachweisungBefehl();
        ASSERT_TRUE(D().ELDASatzartComboBox.Showing());
        // Index 2 is "Storno Beitragsnachweisung" in the four-entry list; the choice is made
        // before the marker exists.
        D().ELDASatzartComboBox.UserSelect(2);
        D().AbbrechenClick();

        Schreiben(kMbgmAktivMarker, "");
        BeitragsnachweisungBefehl();
        EXPECT_EQ(D().DruckErgebnis.Caption(), kBerichtMBGM);
        EXPECT_EQ(D().ELDASatzartComboBox.Showing(), f.listeSichtbar);
        EXPECT_EQ(D().ELDASatzartComboBox.Items().Strings(), f.eintraege);
        EXPECT_EQ(D().ELDASatzartComboBox.Text(), f.auswahl);
        EXPECT_EQ(D().VorschreiberCB.Showing(), f.vorschreiber);
        EXPECT_FALSE(D().ELDASatzartLabel.Showing());
        EXPECT_TRUE(D().nurEinePersNrEdit.Showing());
        EXPECT_FALSE(D().AbfrageMonatBisEdit.Showing());

        D().AbfrageJahrEdit.UserInput(std::to_string(f.edition));
        D().druckOK.UserClick();
        const std::string zeitraum = "3,3," + std::to_string(f.edition) + ",0,";
        EXPECT_EQ(aufrufe, (Liste{"Fehlende(DEMO,ABR," + zeitraum + "0)", "mBGM(DEMO,ABR," + zeitraum + "1)",
                                  "mBGM(DEMO,ABR," + zeitraum + "0)"}));
    }
}

}  // namespace
}  // namespace qz
