// The DGA grid: presets, the cascade and sanitising while typing, loading
// the saved grid and the per-month options, saving on "&OK", and the grid
// in the municipal tax declaration.
#include <gtest/gtest.h>

#include "druopt_umgebung.h"
#include "editions/edition.h"
#include "reportui/berichtsbefehle.h"
#include "reportui/dgadatenform.h"
#include "reportui/druckoptionen.h"
#include "core/files.h"

namespace qz {
namespace {

using Spalte = std::array<std::string, 12>;

// The saved grid with the form's presets, written from the documented
// layout: Edit1..Edit60 joined by ';'.
const char* const kVorgabeZeile =
    "0;0;0;0;0;0;0;0;0;0;0;0;"
    "1;1;1;1;1;1;1;1;1;1;1;1;"
    "2;2;2;2;2;2;2;2;2;2;2;2;"
    "5;4;5;4;5;4;5;4;4;5;4;4;"
    "0;0;0;0;0;0;0;0;0;0;0;0";

// Fixture that creates the DGA grid form next to the options dialog of DruOptUmgebung. G() returns
// the grid.
class DGAGitter : public testing::DruOptUmgebung {
protected:
    void SetUp() override {
        DruOptUmgebung::SetUp();
        g = &ui::Anwendung().CreateForm<TDGAdatenForm>();
    }
    TDGAdatenForm& G() { return *g; }
    // Reads one column of the 5 × 12 grid as 12 texts. Feld(spalte, m) counts months from 0 for
    // January.
    Spalte Texte(int spalte) {
        Spalte s;
        for (int m = 0; m < 12; ++m) s[static_cast<std::size_t>(m)] = G().Feld(spalte, m).Text();
        return s;
    }
    static Spalte Alle(const std::string& t) {
        Spalte s;
        s.fill(t);
        return s;
    }
    // Shows the grid modally; `handeln` acts like the user, then the window
    // is closed without "&OK" unless `handeln` ended it.
    int Zeigen(const std::function<void(TDGAdatenForm&)>& handeln = {}) {
        // The handler runs once the grid goes modal. If `handeln` left the form open with no modal
        // result, a user close ends it, so ShowModal returns instead of blocking the test.
        ablauf.BeiModal("TDGAdatenForm", [&](ui::Form& f) {
            if (handeln) handeln(static_cast<TDGAdatenForm&>(f));
            if (f.ModalResult() == ui::mrNone && f.Visible()) f.UserClose();
        });
        return G().ShowModal();
    }
    TDGAdatenForm* g = nullptr;
};

TEST_F(DGAGitter, PresetsAndNames) {
    EXPECT_EQ(G().Caption(), "  DGA-Daten erfassen");
    EXPECT_EQ(Texte(0), Alle("0"));
    EXPECT_EQ(Texte(1), Alle("1"));
    EXPECT_EQ(Texte(2), Alle("2"));
    EXPECT_EQ(Texte(3), (Spalte{"5", "4", "5", "4", "5", "4", "5", "4", "4", "5", "4", "4"}));
    EXPECT_EQ(Texte(4), Alle("0"));
    // Edits are numbered column by column: Edit n is Feld((n-1)/12, (n-1)%12). Edit13 gives (1, 0)
    // and Edit60 gives (4, 11).
    EXPECT_EQ(&G().Get<ui::Edit>("Edit13"), &G().Feld(1, 0));
    EXPECT_EQ(&G().Get<ui::Edit>("Edit60"), &G().Feld(4, 11));
    EXPECT_EQ(G().Get<ui::Label>("Label1").Caption(), "Jänner");
    EXPECT_EQ(G().Get<ui::Label>("Label12").Caption(), "Dezember");
}

// In columns 0 to 2, typing into a month copies the text to every later month of that column.
// June's 4 overwrites only June to December, and April's raw "x" spreads from April. January input
// is cleaned to its numeric part ("1a" to 1, "2,5x" to 2,5). Column 3 is cleaned but not copied,
// and column 4 takes any text.
TEST_F(DGAGitter, TypingCascadesDownTheFirstThreeColumns) {
    Zeigen([](TDGAdatenForm& f) {
        f.Feld(1, 0).UserInput("3");
        f.Feld(1, 5).UserInput("4");  // June
        f.Feld(0, 0).UserInput("1a");
        f.Feld(2, 0).UserInput("2,5x");
        f.Feld(2, 11).UserInput("9");  // December: no cascade
        f.Feld(0, 3).UserInput("x");   // later months take any text
        f.Feld(3, 0).UserInput("6b");  // weeks: sanitised, no cascade
        f.Feld(4, 1).UserInput("z");
    });
    EXPECT_EQ(Texte(1), (Spalte{"3", "3", "3", "3", "3", "4", "4", "4", "4", "4", "4", "4"}));
    EXPECT_EQ(Texte(0), (Spalte{"1", "1", "1", "x", "x", "x", "x", "x", "x", "x", "x", "x"}));
    EXPECT_EQ(Texte(2), (Spalte{"2,5", "2,5", "2,5", "2,5", "2,5", "2,5", "2,5", "2,5", "2,5", "2,5", "2,5", "9"}));
    EXPECT_EQ(Texte(3), (Spalte{"6", "4", "5", "4", "5", "4", "5", "4", "4", "5", "4", "4"}));
    EXPECT_EQ(G().Feld(4, 1).Text(), "z");
    EXPECT_EQ(G().Feld(4, 2).Text(), "0");
    // Closing without "&OK" leaves the grid file unwritten.
    EXPECT_FALSE(Existiert("DEMODGAOpt.dat"));  // closed without "&OK"
}

// Leaving January's amount field with "1,2,3" gives exactly one conversion message. The later
// "abc" in May gives none.
TEST_F(DGAGitter, LeavingTheAmountOfJanuaryToMarchTestsTheNumber) {
    Zeigen([](TDGAdatenForm& f) {
        f.Feld(2, 0).UserInput("1,2,3");
        f.Feld(2, 4).UserEnter();  // leaves January
        f.Feld(2, 4).UserInput("abc");
        f.Feld(2, 5).UserEnter();  // May is not tested here
    });
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"'1,2,3' ist kein gültiger Fließkommawert"});
}

// With no grid file the presets load first, then each per-month file of the report year overlays
// its month. File fields map to columns 1, 3, 4, 2, 0. Columns 0 to 2 carry the value on to the
// later months, until the July file takes over. Columns 3 and 4 change only their own month: March
// weeks 3, July weeks 2.
TEST_F(DGAGitter, ShowingLoadsTheGridThenTheMonthsOfTheReportYear) {
    D().AbfrageJahrEdit.SetText("2018");
    // March and July saved by the monthly tax statement: levy-liable, weeks,
    // deduction, amount, exempt.
    Schreiben("DEMO20183DGADruOpt.dat", "3;3;1;2,5;1");
    Schreiben("DEMO20187DGADruOpt.dat", "7;2;2;3;2");
    // A file of another year with the same month is ignored, or July's values would be 99.
    Schreiben("DEMO20177DGADruOpt.dat", "99;99;99;99;99");  // another year
    Zeigen();
    EXPECT_EQ(Texte(0), (Spalte{"0", "0", "1", "1", "1", "1", "2", "2", "2", "2", "2", "2"}));
    EXPECT_EQ(Texte(1), (Spalte{"1", "1", "3", "3", "3", "3", "7", "7", "7", "7", "7", "7"}));
    EXPECT_EQ(Texte(2), (Spalte{"2", "2", "2,5", "2,5", "2,5", "2,5", "3", "3", "3", "3", "3", "3"}));
    EXPECT_EQ(Texte(3), (Spalte{"5", "4", "3", "4", "5", "4", "2", "4", "4", "5", "4", "4"}));
    EXPECT_EQ(Texte(4), (Spalte{"0", "0", "1", "0", "0", "0", "2", "0", "0", "0", "0", "0"}));
}

// Sixty values fill Edit1 to Edit60 in file order: value i goes to Edit i.
TEST_F(DGAGitter, TheSavedGridIsLoadedFieldByField) {
    std::string zeile;
    for (int i = 1; i <= 60; ++i) zeile += (i > 1 ? ";" : "") + std::to_string(100 + i);
    Schreiben("DEMODGAOpt.dat", zeile);
    Zeigen();
    for (int i = 0; i < 60; ++i) EXPECT_EQ(G().Edits[static_cast<std::size_t>(i)]->Text(), std::to_string(101 + i));

    // A 61st value starts again at Edit1, whose change fills its column.
    Schreiben("DEMODGAOpt.dat", zeile + ";9a");
    Zeigen();
    EXPECT_EQ(Texte(0), Alle("9"));
    EXPECT_EQ(G().Feld(1, 0).Text(), "113");
}

// Showing the grid twice leaves one threshold text, not two. After switching to another edition
// and back, the label holds the current edition's amount.
TEST_F(DGAGitter, ThresholdShownOnceInEachEdition) {
    Zeigen();
    Zeigen();
    EXPECT_EQ(G().Label24.Caption(), "Grenzwert für Dienstgeberabgabe (DGA): € 657,08");
    EditionWaehlen(2017);
    Zeigen();
    EditionWaehlen(2018);
    EXPECT_EQ(G().Label24.Caption(), "Grenzwert für Dienstgeberabgabe (DGA): € 638,55");
}

TEST_F(DGAGitter, OKSavesTheSixtyTexts) {
    // "&OK" here returns mrCancel, hides the grid and writes the presets as one line.
    EXPECT_EQ(Zeigen([](TDGAdatenForm& f) { f.weiterButton.UserClick(); }), ui::mrCancel);
    EXPECT_EQ(Lesen("DEMODGAOpt.dat"), kVorgabeZeile);
    EXPECT_FALSE(G().Visible());

    // Typing 12 into November of column 1 spreads to December. The last field, which is not
    // copied, becomes 1,5.
    Zeigen([](TDGAdatenForm& f) {
        f.Feld(1, 10).UserInput("12");
        f.Feld(4, 11).UserInput("1,5");
        f.weiterButton.UserClick();
    });
    std::string erwartet = kVorgabeZeile;
    // The first match of twelve 1s is column 1, since column 0 holds 0s. Its length is 12 digits
    // plus 11 separators, which is 23.
    erwartet.replace(erwartet.find("1;1;1;1;1;1;1;1;1;1;1;1"), 23, "1;1;1;1;1;1;1;1;1;1;12;12");
    erwartet.replace(erwartet.size() - 1, 1, "1,5");
    EXPECT_EQ(Lesen("DEMODGAOpt.dat"), erwartet);
}

TEST_F(DGAGitter, OKRefusesATextThatIsNoNumber) {
    Schreiben("DEMODGAOpt.dat", kVorgabeZeile);
    Zeigen([this](TDGAdatenForm& f) {
        // A semicolon inside a value would split the saved line. "&OK" refuses it, names the
        // column and the month, focuses the field and leaves the file unchanged.
        f.Feld(0, 1).UserInput("1;2");  // would shift every later value of the file
        f.weiterButton.UserClick();
        EXPECT_TRUE(f.Visible());
        EXPECT_TRUE(f.Feld(0, 1).Focused());
        EXPECT_EQ(dialoge.Texte(),
                  std::vector<std::string>{"Im Feld \"Anzahl der befreiten Dienstverhältnisse\" für Februar steht "
                                           "\"1;2\". Bitte geben Sie eine Zahl ein!"});
        EXPECT_EQ(Lesen("DEMODGAOpt.dat"), kVorgabeZeile);
        // An empty field is refused as well, which adds a second message. A plain 2 is then saved
        // and spreads from February.
        f.Feld(0, 1).UserInput("");
        f.weiterButton.UserClick();
        EXPECT_EQ(dialoge.log.size(), 2u);
        f.Feld(0, 1).UserInput("2");
        f.weiterButton.UserClick();
    });
    // The first 24 characters are column 0: twelve values, each followed by ';'.
    EXPECT_EQ(Lesen("DEMODGAOpt.dat").substr(0, 24), "0;2;2;2;2;2;2;2;2;2;2;2;");
}

// The monthly tax statement saves March's DGA options; the municipal tax
// declaration shows the grid with them and passes the 60 values on.
TEST_F(DGAGitter, MunicipalTaxDeclarationShowsTheGridAndPassesItsValues) {
    AlleRegistrieren();
    DGADatenRegistrieren();
    DGAWerte uebergeben{};
    BerichtsprozedurenRegister().KommunalsteuerErklaerungBericht = [&](const std::string&, const std::string&, int,
                                                                       Real48, bool dga, const DGAWerte& w, int) {
        EXPECT_TRUE(dga);
        uebergeben = w;
    };

    // The tax statement's "&OK" saves March's file in the order levy-liable count, weeks,
    // deduction, amount, exempt. The deduction is 0 because it was not typed.
    LohnsteuerDBDZKommunalsteuerBefehl();
    D().AbfrageMonatVonEdit.UserInput("3");
    D().DGAAnzMitarbCBox.UserInput("4");
    D().Wochen.UserInput("5");
    D().DGABeitrag.UserInput("2,5");
    D().befreitDGA.UserInput("1");
    D().druckOK.UserClick();
    EXPECT_EQ(Lesen("DEMO20183DGADruOpt.dat"), "4;5;0;2,5;1");

    // The declaration shows the grid once and passes its 60 values at index spalte * 12 + monat.
    // Column 1 December is 4, copied from March. April's weeks keep the preset 4, and the typed
    // last field gives 1.
    KommunalsteuererklaerungBefehl();
    ablauf.BeiModal("TDGAdatenForm", [](ui::Form& f) {
        auto& gitter = static_cast<TDGAdatenForm&>(f);
        EXPECT_EQ(gitter.Feld(1, 2).Text(), "4");
        gitter.Feld(4, 11).UserInput("1");
        gitter.weiterButton.UserClick();
    });
    D().druckOK.UserClick();
    EXPECT_EQ(ablauf.modal, std::vector<std::string>{"TDGAdatenForm"});
    const auto wert = [&](int spalte, int monat) {
        return BetragText(uebergeben[static_cast<std::size_t>(spalte * 12 + monat)]);
    };
    EXPECT_EQ(wert(0, 1), "0,00");
    EXPECT_EQ(wert(0, 2), "1,00");
    EXPECT_EQ(wert(1, 11), "4,00");
    EXPECT_EQ(wert(2, 2), "2,50");
    EXPECT_EQ(wert(3, 2), "5,00");
    EXPECT_EQ(wert(3, 3), "4,00");
    EXPECT_EQ(wert(4, 11), "1,00");
    EXPECT_TRUE(Existiert("DEMODGAOpt.dat"));
}

// The month typed with a leading zero ("03") names the same per-month file
// as "3", the name the grid reads: the values saved by the monthly tax
// statement are there when the declaration shows the grid.
TEST_F(DGAGitter, MonthTypedWithALeadingZeroIsFoundAgain) {
    AlleRegistrieren();
    DGADatenRegistrieren();
    BerichtsprozedurenRegister().KommunalsteuerErklaerungBericht = [](const std::string&, const std::string&, int,
                                                                      Real48, bool, const DGAWerte&, int) {};
    int wert = 3;
    // "3", "03" and "003" all write the same March file, so exactly one per-month file exists
    // after each round.
    for (const std::string monat : {"3", "03", "003"}) {
        SCOPED_TRACE(monat);
        ++wert;
        LohnsteuerDBDZKommunalsteuerBefehl();
        D().AbfrageMonatVonEdit.UserInput(monat);
        D().DGAAnzMitarbCBox.UserInput(std::to_string(wert));
        D().druckOK.UserClick();
        EXPECT_EQ(Lesen("DEMO20183DGADruOpt.dat"), std::to_string(wert) + ";4;0;2;0");
        EXPECT_EQ(DateienSuchen(".", "*DGADruOpt.dat"), std::vector<std::string>{"DEMO20183DGADruOpt.dat"});

        KommunalsteuererklaerungBefehl();
        ablauf.BeiModal("TDGAdatenForm", [&](ui::Form& f) {
            auto& gitter = static_cast<TDGAdatenForm&>(f);
            // February has no file, so column 1 there keeps its preset 1.
            EXPECT_EQ(gitter.Feld(1, 1).Text(), "1");  // February: no file
            EXPECT_EQ(gitter.Feld(1, 2).Text(), std::to_string(wert));
            gitter.weiterButton.UserClick();
        });
        D().druckOK.UserClick();
    }
    // Each part is written as a number without leading zeros: "02018" gives 2018, "03" gives 3,
    // and "0" stays 0.
    EXPECT_EQ(DGADruckOptionenDateiName("DEMO", "2018", "03"), "DEMO20183DGADruOpt.dat");
    EXPECT_EQ(DGADruckOptionenDateiName("DEMO", "02018", "12"), "DEMO201812DGADruOpt.dat");
    EXPECT_EQ(DGADruckOptionenDateiName("DEMO", "2018", "0"), "DEMO20180DGADruOpt.dat");
}

}  // namespace
}  // namespace qz
