// The check for employees without a payroll: its list, its question in both
// modes with scripted answers, and unavailable files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "berichte_umgebung.h"
#include "data/satzdatei.h"
#include "reports/fehlende_abrechnungen.h"
#include "reportui/druckshowform.h"
#include "ui/application.h"

namespace qz {
namespace {

using testing::Abr;
using testing::Dn;

// The name is longer than the name column, so on its line the date follows after a single blank
// instead of at the date column.
const std::string kName35 = "Abcdefghij Klmnopqrst Uvwxyzäöüß ab";  // 35 characters

// Employees 1 to 12 get a March 2018 payroll, except 2 and 12 (none) and 7 (April); 5's payroll is
// partial. Employee 13 is deregistered with no payroll, so a March check names 2, 7 and 12.
class FehlendeAbrechnungen : public testing::BerichtTest {
protected:
    void SetUp() override {
        BerichtTest::SetUp();
        std::vector<Personalsatz> personal;
        std::vector<Abrechnungssatz> abrechnungen;
        for (int nr = 1; nr <= 12; ++nr) {
            personal.push_back(Dn(nr, "Name" + std::to_string(nr)));
            if (nr == 2 || nr == 12) continue;
            // employee 5 has only a partial payroll, employee 7 one in April
            abrechnungen.push_back(Abr(nr, nr == 7 ? 4 : 3, 2018, nr == 5 ? 1 : 0));
        }
        // Index 1 is employee 2 and index 11 is employee 12; their entry and exit texts fill the
        // list's last column.
        personal[1] = Dn(2, "Huber", false, "01.02.2017-");
        personal[11] = Dn(12, kName35, false, "15.03.2018");
        personal.push_back(Dn(13, "Abgemeldet", true, "-31.12.2017"));
        Personal(personal);
        Abrechnungen(abrechnungen);
    }
    // This is the head the report file gets for March, written even when nobody is listed, as
    // NobodyMissing shows.
    const std::string kKopfMaerz =
        "Für folgende nicht abgemeldete Dienstnehmer wurde im Zeitraum 3/2018 keine Abrechnung erfasst!\r\n"
        "\r\n"
        "Personal-Nr. Name                           Ein-/Austrittsdatum\r\n" +
        std::string(94, '-') + "\r\n";
    // Every number, the last included, is followed by ", ", so the list ends in ",  wurde".
    const std::string kFrageMaerz =
        "Für die Dienstnehmer mit Personal Nr.: 2, 7, 12,  wurde im Zeitraum 3/2018 keine Abrechnung erfasst! "
        "DETAILS ANZEIGEN ?";

    // Returns the first viewer among the forms the test run recorded, or null when none was
    // opened.
    TDruckShowForm* Liste() const {
        for (ui::Form* f : ablauf.formen)
            if (auto* v = dynamic_cast<TDruckShowForm*>(f)) return v;
        return nullptr;
    }
};

// A line break or tab in a name is written as a blank: the employee stays
// on his one line of the list.
TEST_F(FehlendeAbrechnungen, SteuerzeichenImNamenBleibenEineZeile) {
    Personal({Dn(2, "Hu\r\nber\tX", false, "01.02.2017-")});
    Abrechnungen({});
    dialoge.Antworten({Antwort::Nein});
    FehlendeAbrechnungenPruefen("FIRMA", "ABR", 3, 3, 2018, 0, 0);
    // "Hu\r\nber\tX" becomes "Hu  ber X": three control characters give three blanks.
    EXPECT_EQ(Bericht(), kKopfMaerz + "           2 Hu  ber X                      01.02.2017-\r\n");
}

// With the answer No the list is still written to the report file, but no viewer opens. Employee 7
// has no entry date, so its line ends after the padded name, and employees 5 and 13 do not appear.
TEST_F(FehlendeAbrechnungen, ListAndQuestionForEmployees2_7_12) {
    dialoge.Antworten({Antwort::Nein});
    FehlendeAbrechnungenPruefen("FIRMA", "ABR", 3, 3, 2018, 0, 0);
    EXPECT_EQ(Bericht(), kKopfMaerz +
                             "           2 Huber                          01.02.2017-\r\n"
                             "           7 Name7                          \r\n"
                             "          12 Abcdefghij Klmnopqrst Uvwxyzäöüß ab 15.03.2018\r\n");
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_EQ(dialoge.log[0].text, "HINWEIS: " + kFrageMaerz);
    EXPECT_EQ(dialoge.log[0].tasten, unsigned(tJa | tNein));
    EXPECT_EQ(Liste(), nullptr);
}

// The check writes through the same report file, so a link at vamo.doc is replaced, and the linked
// file keeps "privat".
TEST_F(FehlendeAbrechnungen, LinkAtTheReportFileIsNotWrittenThrough) {
    const std::filesystem::path draussen =
        std::filesystem::temp_directory_path() / ("qz_draussen_fa_" + std::to_string(::getpid()));
    Schreiben(draussen.string(), "privat");
    std::filesystem::create_symlink(draussen, "vamo.doc");
    dialoge.Antworten({Antwort::Nein});
    FehlendeAbrechnungenPruefen("FIRMA", "ABR", 3, 3, 2018, 0, 0);
    EXPECT_FALSE(std::filesystem::is_symlink("vamo.doc"));
    EXPECT_EQ(Bericht().substr(0, kKopfMaerz.size()), kKopfMaerz);
    EXPECT_EQ(Lesen(draussen.string()), "privat");
    std::filesystem::remove(draussen);
}

// In mode 0 the question carries "HINWEIS: ", and Yes opens the viewer, shows
// kMeldungListeSchliessen and leaves the viewer hidden. In mode 1 the question has no prefix and
// the viewer stays visible.
TEST_F(FehlendeAbrechnungen, BothModesWithScriptedAnswers) {
    const struct {
        int modus;
        Antwort antwort;
        std::vector<std::string> texte;
        bool liste;         // a viewer was opened
        bool listeOffen;    // and stays open
    } faelle[] = {
        {0, Antwort::Nein, {"HINWEIS: " + kFrageMaerz}, false, false},
        {0, Antwort::Ja, {"HINWEIS: " + kFrageMaerz, kMeldungListeSchliessen}, true, false},
        {1, Antwort::Nein, {kFrageMaerz}, false, false},
        {1, Antwort::Ja, {kFrageMaerz}, true, true},
    };
    for (const auto& f : faelle) {
        // Forms, the form record and the dialog log are cleared, so each case starts without a
        // viewer left from the case before.
        ui::Anwendung().FreeAll();
        ablauf.formen.clear();
        dialoge.log.clear();
        // Setting this to 8 lets the checks below prove that the viewer raises the list font, its
        // size box and this global to 10.
        BerichtSchriftgroesse = 8;
        dialoge.Antworten({f.antwort});
        FehlendeAbrechnungenPruefen("FIRMA", "ABR", 3, 3, 2018, 0, f.modus);
        EXPECT_EQ(dialoge.Texte(), f.texte) << f.modus;
        TDruckShowForm* v = Liste();
        ASSERT_EQ(v != nullptr, f.liste) << f.modus;
        if (!v) continue;
        EXPECT_EQ(v->Visible(), f.listeOffen) << f.modus;
        EXPECT_EQ(v->ListBox1.GetFont().size, 10);
        EXPECT_EQ(v->SchriftgradComboBox.Text(), "10");
        EXPECT_EQ(BerichtSchriftgroesse, 10);
        // Entry 4 is the first employee line, after the head's four lines: title, blank, column
        // head and rule.
        EXPECT_EQ(v->ListBox1.Items().Strings().at(4), "           2 Huber                          01.02.2017-");
    }
}

// One month gives "4/2018" and a range gives "1-12/2018". Two No answers are queued, one for each
// check below.
TEST_F(FehlendeAbrechnungen, PeriodTexts) {
    EXPECT_EQ(Zeitraumtext(4, 4, 2018), "4/2018");
    EXPECT_EQ(Zeitraumtext(1, 12, 2018), "1-12/2018");
    dialoge.Antworten({Antwort::Nein, Antwort::Nein});
    FehlendeAbrechnungenPruefen("FIRMA", "ABR", 4, 4, 2018, 0, 0);
    EXPECT_EQ(Bericht().substr(0, 96),
              "Für folgende nicht abgemeldete Dienstnehmer wurde im Zeitraum 4/2018 keine Abrechnung erfasst!\r\n");
    EXPECT_NE(dialoge.log.back().text.find(" wurde im Zeitraum 4/2018 keine Abrechnung erfasst! DETAILS"),
              std::string::npos);
    // every employee has a payroll in the year except employee 2 and 12
    FehlendeAbrechnungenPruefen("FIRMA", "ABR", 1, 12, 2018, 0, 0);
    EXPECT_EQ(dialoge.log.back().text,
              "HINWEIS: Für die Dienstnehmer mit Personal Nr.: 2, 12,  wurde im Zeitraum 1-12/2018 keine Abrechnung "
              "erfasst! DETAILS ANZEIGEN ?");
    EXPECT_NE(Bericht().find("im Zeitraum 1-12/2018 keine"), std::string::npos);
}

// Choosing number 13 lists the deregistered employee, who is otherwise left out. Mode 1 shows the
// question without "HINWEIS: ".
TEST_F(FehlendeAbrechnungen, DeregisteredEmployeeOnlyWhenChosenByNumber) {
    dialoge.Antworten({Antwort::Nein});
    FehlendeAbrechnungenPruefen("FIRMA", "ABR", 3, 3, 2018, 13, 1);
    EXPECT_EQ(Bericht(), kKopfMaerz + "          13 Abgemeldet                     -31.12.2017\r\n");
    EXPECT_EQ(dialoge.log.back().text,
              "Für die Dienstnehmer mit Personal Nr.: 13,  wurde im Zeitraum 3/2018 keine Abrechnung erfasst! "
              "DETAILS ANZEIGEN ?");
}

// In mode 0 with nobody missing there is no dialog and only the head is written. Mode 1 says
// kMeldungAlleAbgerechnet and opens no viewer.
TEST_F(FehlendeAbrechnungen, NobodyMissing) {
    // employee 5 with only a partial payroll counts as having one
    FehlendeAbrechnungenPruefen("FIRMA", "ABR", 3, 3, 2018, 5, 0);
    EXPECT_TRUE(dialoge.log.empty());
    EXPECT_EQ(Bericht(), kKopfMaerz);
    FehlendeAbrechnungenPruefen("FIRMA", "ABR", 3, 3, 2018, 5, 1);
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungAlleAbgerechnet});
    EXPECT_EQ(Liste(), nullptr);
}

// An unavailable file was reported as "all payrolls recorded", and before
// a report the check was skipped without a word; now it ends the check and
// the command in both modes, as it ends a report: the file's message once,
// no list, no question, the report text file as it was.
TEST_F(FehlendeAbrechnungen, UnavailableFileEndsTheCheckInBothModes) {
    // The suffix "XYZ" names a payroll file that does not exist, and gehalten names the file
    // locked by a DateiSperre during the call.
    const struct {
        const char* was;
        const char* abrSuffix;
        const char* gehalten;
        const char* genannt;  // the file the message names
    } faelle[] = {
        {"payroll file missing", "XYZ", "", "FIRMA.XYZ"},
        {"payroll file held", "ABR", "FIRMA.ABR", "FIRMA.ABR"},
        {"employee file held", "ABR", "FIRMA.PER", "FIRMA.PER"},
    };
    for (const auto& f : faelle) {
        for (int modus : {0, 1}) {
            SCOPED_TRACE(std::string(f.was) + ", mode " + std::to_string(modus));
            dialoge.log.clear();
            Schreiben("vamo.doc", "vorher");
            // sperre lives only until the end of each pass, so each mode makes its own lock.
            DateiSperre sperre(f.gehalten);
            EXPECT_THROW(FehlendeAbrechnungenPruefen("FIRMA", f.abrSuffix, 3, 3, 2018, 0, modus), ui::StillerAbbruch);
            EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{MeldungDateiVerwendet(f.genannt)});
            // "vorher" stays, so the report text file is left as it was.
            EXPECT_EQ(Bericht(), "vorher");
            EXPECT_EQ(Liste(), nullptr);
        }
    }
}

}  // namespace
}  // namespace qz
