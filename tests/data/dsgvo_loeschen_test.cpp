/*
 * Tests the DSGVO deletion of payroll records. The fixture writes six unsorted records to
 * FIRMA.ABR, and each test calls DsgvoDatenLoeschen with a cutoff date. Each test then checks the
 * result kind, the periods left in the file, the dialog texts, the data-protection log and that no
 * lock file remains. PruefendeDialoge replaces the fixture's answering dialogs and records whether
 * the lock pair FIRMA.SAB and FIRMA.SPE exists when the question is asked. A refused answer, an
 * empty range, a held lock and a held payroll file must all leave the six records untouched.
 */
#include "data/dsgvo_loeschen.h"

#include <utility>

#include "arbeitsordner_fixture.h"
#include "sperrmeldung.h"
#include "data/abrechnungsdatei.h"
#include "data/abrechnungssatz.h"
#include "data/dsgvo.h"
#include "data/satzdatei.h"

namespace qz {
namespace {

using testing::ArbeitsordnerTest;

using testing::kSperrMeldung;

// Notes whether the lock pair exists while the question is shown.
class PruefendeDialoge : public ScriptedDialogs {
public:
    // The check runs before delegating, so the flag shows the lock state at the moment the
    // question appears.
    Antwort Frage(const std::string& text, Meldungsart art, unsigned tasten, const std::string& titel) override {
        sperrenBeiFrage = std::filesystem::exists("FIRMA.SAB") && std::filesystem::exists("FIRMA.SPE");
        return ScriptedDialogs::Frage(text, art, tasten, titel);
    }
    bool sperrenBeiFrage = false;
};

class DsgvoLoeschenTest : public ArbeitsordnerTest {
protected:
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        std::string inhalt;
        // The periods are unsorted and two share 2011-06, so deletion must filter by month, not by
        // position. With a cutoff of 2011-06, four records qualify: 2010-12, both 2011-06 records
        // and 2011-05.
        for (auto [jahr, monat, nr] : std::initializer_list<std::tuple<int, int, int>>{
                 {2011, 7, 1}, {2010, 12, 1}, {2011, 6, 1}, {2011, 6, 2}, {2012, 1, 1}, {2011, 5, 2}}) {
            Abrechnungssatz s;
            s.Jahr = jahr;
            s.Monat = monat;
            s.PersonalNr = nr;
            const Bytes b = AbrechnungssatzKodieren(s);
            inhalt.append(b.begin(), b.end());
        }
        Schreiben("FIRMA.ABR", inhalt);
    }
    std::vector<std::pair<int, int>> Perioden() {
        std::vector<std::pair<int, int>> p;
        for (const auto& s : AbrechnungssaetzeLesen("FIRMA.ABR")) p.emplace_back(s.Jahr, s.Monat);
        return p;
    }
    void KeineSperren() {
        for (const char* name : {"FIRMA.SAB", "FIRMA.SPE", "FIRMA.SDP"}) EXPECT_FALSE(Existiert(name)) << name;
    }
    PruefendeDialoge pruefend;  // installed after the fixture's dialogs, so it answers
};

TEST(DsgvoLoeschenVorgabeTest, ProposalAndLimit) {
    // The proposal is 31 December seven years before the given year: 2018 gives 2011-12-31. The
    // limit is year*100+month with the day ignored: 2011-06-15 gives 201106.
    EXPECT_EQ(DsgvoLoeschenVorschlag(Datum{2018, 3, 5}), (Datum{2011, 12, 31}));
    EXPECT_EQ(DsgvoLoeschGrenze(Datum{2011, 6, 15}), 201106);
    EXPECT_EQ(DsgvoLoeschGrenze(Datum{2017, 12, 31}), 201712);
}

TEST_F(DsgvoLoeschenTest, DeletesPayrollsUpToTheChosenMonthAndLogsIt) {
    pruefend.Antworten({Antwort::Ja});
    const auto r = DsgvoDatenLoeschen("FIRMA", Datum{2011, 6, 15});
    EXPECT_EQ(r.ergebnis, DsgvoLoeschErgebnis::Geloescht);
    EXPECT_EQ(r.anzahl, 4);
    EXPECT_EQ(Perioden(), (std::vector<std::pair<int, int>>{{2011, 7}, {2012, 1}}));
    EXPECT_EQ(pruefend.Texte(),
              (std::vector<std::string>{"Sind Sie sicher, dass Sie 4 Abrechnungsdaten des ausgew\xE4hlten Dienstgebers "
                                        "l\xF6schen wollen?",
                                        "4 Abrechnungsdaten wurden gel\xF6scht!"}));
    // The confirmation offers only yes and no.
    EXPECT_EQ(pruefend.log[0].tasten, static_cast<unsigned>(tJa | tNein));
    EXPECT_TRUE(pruefend.sperrenBeiFrage);
    const auto protokoll = DsgvoProtokollLesen("FIRMA");
    ASSERT_EQ(protokoll.size(), 1u);
    // The log entry carries the month limit, not the full date.
    EXPECT_EQ(protokoll[0].VorgangTyp, "DSGVO Daten l\xF6schen bis 201106");
    KeineSperren();
}

TEST_F(DsgvoLoeschenTest, NoKeepsEverythingAndLogsNothing) {
    pruefend.Antworten({Antwort::Nein});
    const auto r = DsgvoDatenLoeschen("FIRMA", Datum{2011, 6, 15});
    EXPECT_EQ(r.ergebnis, DsgvoLoeschErgebnis::Abgebrochen);
    EXPECT_EQ(Perioden().size(), 6u);
    EXPECT_FALSE(Existiert("FIRMA.DSP"));
    KeineSperren();
}

TEST_F(DsgvoLoeschenTest, NothingUpToTheMonth) {
    // A cutoff of 2010-11 is before the earliest record, 2010-12, so nothing qualifies. Only the
    // info text is shown and no question is asked.
    const auto r = DsgvoDatenLoeschen("FIRMA", Datum{2010, 11, 30});
    EXPECT_EQ(r.ergebnis, DsgvoLoeschErgebnis::KeineDaten);
    EXPECT_EQ(pruefend.Texte(), std::vector<std::string>{"Keine zu l\xF6schenden Daten gefunden."});
    EXPECT_EQ(Perioden().size(), 6u);
    KeineSperren();
}

TEST_F(DsgvoLoeschenTest, HeldLockPairRefusesWithTheLockMessage) {
    // Either half of the pair alone is enough to refuse. The foreign file must keep its content
    // "fremd", so the command must not remove a lock it does not own.
    for (const char* gehalten : {"FIRMA.SAB", "FIRMA.SPE"}) {
        pruefend.log.clear();
        {
            testing::FremdeSperre fremd(gehalten);
            const auto r = DsgvoDatenLoeschen("FIRMA", Datum{2011, 6, 15});
            EXPECT_EQ(r.ergebnis, DsgvoLoeschErgebnis::Gesperrt);
            EXPECT_EQ(pruefend.Texte(), std::vector<std::string>{kSperrMeldung});
            EXPECT_EQ(Lesen(gehalten), "fremd");
        }
        // The test removes the foreign lock itself before checking that no lock remains.
        std::filesystem::remove(gehalten);
        KeineSperren();
    }
    EXPECT_EQ(Perioden().size(), 6u);
}

TEST_F(DsgvoLoeschenTest, HeldPayrollFileIsReportedAsSuch) {
    {
        // A held payroll file gives DateiBelegt, a result separate from Gesperrt, and the message
        // names the file.
        DateiSperre belegt("FIRMA.ABR");
        ASSERT_TRUE(belegt.Gehalten());
        const auto r = DsgvoDatenLoeschen("FIRMA", Datum{2011, 6, 15});
        EXPECT_EQ(r.ergebnis, DsgvoLoeschErgebnis::DateiBelegt);
    }
    EXPECT_EQ(pruefend.Texte(), std::vector<std::string>{MeldungDateiVerwendet("FIRMA.ABR")});
    EXPECT_EQ(Perioden().size(), 6u);
    KeineSperren();
}

}  // namespace
}  // namespace qz
