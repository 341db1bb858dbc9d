#include "data/sperren.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <stdexcept>

#include "core/sperrdatei.h"

#include "arbeitsordner_fixture.h"
#include "lesbarer_testname.h"
#include "sperrmeldung.h"

namespace qz {
namespace {

using testing::ArbeitsordnerTest;

using testing::FremdeSperre;
using testing::kSperrMeldung;
const std::string kTextPersonal = "Daten (Typ) bearbeiten";
// The backup that Yes makes first (time of the fixture's clock).
const std::string kSicherung = "AutoBackup/QZ-FIRMA-20180305-0907-4512";

std::string HinterlassenFrage(const std::string& namen, bool eine = true) {
    return std::string(eine ? "Die Sperrdatei " : "Die Sperrdateien ") + namen + (eine ? " stammt" : " stammen") +
           " von einem Lohn-Programm, das beendet wurde, ohne sie zu l\xF6schen; kein laufendes Programm h\xE4lt "
           "sie. Wollen Sie sie jetzt l\xF6schen, um die Lohndaten freizugeben?";
}
std::string Geloescht(const std::string& name) {
    return "Die Sperrdatei \"" + name + "\" wurde gel\xF6scht. Daten wurden freigegeben.";
}

class SperrenTest : public ArbeitsordnerTest {};

TEST_F(SperrenTest, TextsAreExactCp1252WithoutLineEnd) {
    EXPECT_EQ(SperrMeldung(), kSperrMeldung);
    EXPECT_EQ(SperrTextAdresse(), std::string("Konto anlegen / \xB4\xE4ndern"));
    EXPECT_EQ(SperrTextProtokoll(), "DSGVO-Protokoll");

    SperrenSatz sperren("FIRMA");
    ASSERT_TRUE(AbrechnungsSperrenNehmen(sperren));
    ASSERT_TRUE(AdressSperreNehmen(sperren));
    ASSERT_TRUE(ProtokollSperreNehmen(sperren));
    EXPECT_EQ(Lesen("FIRMA.SAB"), kTextPersonal);
    EXPECT_EQ(Lesen("FIRMA.SPE"), kTextPersonal);
    EXPECT_EQ(Lesen("FIRMA.SAD"), std::string("Konto anlegen / \xB4\xE4ndern"));
    EXPECT_EQ(Lesen("FIRMA.SDP"), "DSGVO-Protokoll");
    EXPECT_EQ(sperren.Gehalten(),
              (std::vector<std::string>{"FIRMA.SAB", "FIRMA.SPE", "FIRMA.SAD", "FIRMA.SDP"}));
    EXPECT_TRUE(dialoge.log.empty());
}

TEST_F(SperrenTest, EachCommandTakesItsLocksInItsOrder) {
    struct Fall {
        bool (*nehmen)(SperrenSatz&);
        std::vector<std::string> dateien;
    };
    for (const auto& fall : {Fall{&AbrechnungsSperrenNehmen, {"FIRMA.SAB", "FIRMA.SPE"}},
                             Fall{&DienstnehmerLoeschSperrenNehmen, {"FIRMA.SPE", "FIRMA.SAB"}},
                             Fall{&PersonalSperreNehmen, {"FIRMA.SPE"}}, Fall{&AdressSperreNehmen, {"FIRMA.SAD"}},
                             Fall{&ProtokollSperreNehmen, {"FIRMA.SDP"}}}) {
        SperrenSatz sperren("FIRMA");
        ASSERT_TRUE(fall.nehmen(sperren));
        EXPECT_EQ(sperren.Gehalten(), fall.dateien);
    }
    EXPECT_TRUE(std::filesystem::is_empty("."));
}

TEST_F(SperrenTest, LocksAreGoneAtScopeEndAndAfterAnErrorMidway) {
    {
        SperrenSatz sperren("FIRMA");
        ASSERT_TRUE(AbrechnungsSperrenNehmen(sperren));
    }
    EXPECT_FALSE(Existiert("FIRMA.SAB"));
    EXPECT_FALSE(Existiert("FIRMA.SPE"));

    auto befehl = [] {
        SperrenSatz sperren("FIRMA");
        if (!AbrechnungsSperrenNehmen(sperren)) return;
        throw std::runtime_error("Fehler beim Speichern");
    };
    EXPECT_THROW(befehl(), std::runtime_error);
    EXPECT_FALSE(Existiert("FIRMA.SAB"));
    EXPECT_FALSE(Existiert("FIRMA.SPE"));

    // A second command can take them again.
    SperrenSatz sperren("FIRMA");
    EXPECT_TRUE(AbrechnungsSperrenNehmen(sperren));
}

struct GehalteneSperre {
    const char* vorhanden;  // lock file that another running program holds before the command
    bool (*nehmen)(SperrenSatz&);
    bool genommen;          // the command may go on
};

class SperrenGehaltenTest : public ArbeitsordnerTest, public ::testing::WithParamInterface<GehalteneSperre> {};

TEST_P(SperrenGehaltenTest, HeldLockRefusesWithSharedMessageAndLeavesItAlone) {
    const auto& fall = GetParam();
    FremdeSperre fremd(fall.vorhanden);
    ASSERT_TRUE(fremd.Gehalten());
    {
        SperrenSatz sperren("FIRMA");
        EXPECT_EQ(fall.nehmen(sperren), fall.genommen);
        if (fall.genommen) {
            EXPECT_TRUE(dialoge.log.empty());
        } else {
            ASSERT_EQ(dialoge.Texte(), std::vector<std::string>{kSperrMeldung});
            EXPECT_TRUE(sperren.Gehalten().empty());
        }
        EXPECT_TRUE(Existiert(fall.vorhanden));
    }
    // The other program's lock stays as it was, and nothing of ours is left.
    EXPECT_EQ(Lesen(fall.vorhanden), "fremd");
    for (const char* name : {"FIRMA.SAB", "FIRMA.SPE", "FIRMA.SAD"}) {
        if (std::string(name) != fall.vorhanden) {
            EXPECT_FALSE(Existiert(name)) << name;
        }
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);  // no temporary either
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SperrenGehaltenTest,
    ::testing::Values(GehalteneSperre{"FIRMA.SAB", &AbrechnungsSperrenNehmen, false},
                      GehalteneSperre{"FIRMA.SPE", &AbrechnungsSperrenNehmen, false},
                      GehalteneSperre{"FIRMA.SPE", &DienstnehmerLoeschSperrenNehmen, false},
                      // Deleting an employee does not test ".SAB"; one that a running
                      // program holds is that program's to erase.
                      GehalteneSperre{"FIRMA.SAB", &DienstnehmerLoeschSperrenNehmen, true},
                      GehalteneSperre{"FIRMA.SPE", &PersonalSperreNehmen, false},
                      GehalteneSperre{"FIRMA.SAB", &PersonalSperreNehmen, true},
                      GehalteneSperre{"FIRMA.SAD", &AdressSperreNehmen, false}),
    [](const ::testing::TestParamInfo<GehalteneSperre>& i) { return qz::testing::LesbarerTestname(i.index, std::string(i.param.vorhanden) + (i.param.genommen ? "_geht_weiter" : "_verweigert")); });

// A lock file that no running program holds was left by one that stopped:
// the clerk is told which and offered "Lohndaten freigeben" instead of the
// message that someone is working. No keeps everything; Yes backs up and
// deletes the file. The command stops either way. Deleting an
// employee takes a leftover ".SAB" over and erases it at its end.
struct HinterlasseneSperre {
    const char* vorhanden;
    bool (*nehmen)(SperrenSatz&);
    bool freigeben;  // the answer to the offer
};

class SperrenHinterlassenTest : public ArbeitsordnerTest,
                                public ::testing::WithParamInterface<HinterlasseneSperre> {};

TEST_P(SperrenHinterlassenTest, LeftoverIsNamedAndReleaseIsOffered) {
    const auto& fall = GetParam();
    Schreiben(fall.vorhanden, "alt");
    dialoge.Antworten({fall.freigeben ? Antwort::Ja : Antwort::Nein});
    {
        SperrenSatz sperren("FIRMA");
        EXPECT_FALSE(fall.nehmen(sperren));
        EXPECT_TRUE(sperren.Gehalten().empty());
    }
    const std::string frage = HinterlassenFrage("\"" + std::string(fall.vorhanden) + "\"");
    if (fall.freigeben) {
        EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{frage, Geloescht(fall.vorhanden)}));
        EXPECT_FALSE(Existiert(fall.vorhanden));
    } else {
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{frage});
        EXPECT_EQ(Lesen(fall.vorhanden), "alt");
    }
    EXPECT_EQ(Existiert(kSicherung), fall.freigeben);  // Yes backs up first
    ASSERT_EQ(dialoge.log.size() > 0, true);
    EXPECT_EQ(dialoge.log[0].tasten, tJa | tNein);
    for (const char* name : {"FIRMA.SAB", "FIRMA.SPE", "FIRMA.SAD"}) {
        if (std::string(name) != fall.vorhanden) {
            EXPECT_FALSE(Existiert(name)) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SperrenHinterlassenTest,
    ::testing::Values(HinterlasseneSperre{"FIRMA.SAB", &AbrechnungsSperrenNehmen, false},
                      HinterlasseneSperre{"FIRMA.SPE", &AbrechnungsSperrenNehmen, true},
                      HinterlasseneSperre{"FIRMA.SPE", &DienstnehmerLoeschSperrenNehmen, false},
                      HinterlasseneSperre{"FIRMA.SPE", &PersonalSperreNehmen, true},
                      HinterlasseneSperre{"FIRMA.SAD", &AdressSperreNehmen, false},
                      HinterlasseneSperre{"FIRMA.SAD", &AdressSperreNehmen, true}),
    [](const ::testing::TestParamInfo<HinterlasseneSperre>& i) {
        return qz::testing::LesbarerTestname(i.index,
                                             std::string(i.param.vorhanden) + (i.param.freigeben ? "_Ja" : "_Nein"));
    });

TEST_F(SperrenTest, EmployeeDeletionTakesOverALeftoverPayrollLock) {
    Schreiben("FIRMA.SAB", "alt");
    {
        SperrenSatz sperren("FIRMA");
        ASSERT_TRUE(DienstnehmerLoeschSperrenNehmen(sperren));
        EXPECT_EQ(sperren.Gehalten(), (std::vector<std::string>{"FIRMA.SPE", "FIRMA.SAB"}));
        // Held now: a second program finds it in use.
        EXPECT_EQ(SperrdateiPruefen("FIRMA.SAB"), SperrdateiLage::Gehalten);
    }
    EXPECT_FALSE(Existiert("FIRMA.SAB"));
    EXPECT_TRUE(dialoge.log.empty());
}

TEST_F(SperrenTest, HeldLogLockRefusesSilentlyALeftoverOneIsTakenOver) {
    {
        FremdeSperre fremd("FIRMA.SDP", "DSGVO-Protokoll");
        SperrenSatz sperren("FIRMA");
        EXPECT_FALSE(ProtokollSperreNehmen(sperren));
        EXPECT_TRUE(Existiert("FIRMA.SDP"));
    }
    // The same file left by a stopped program (a purge that could not erase
    // it) no longer stops the log.
    {
        SperrenSatz sperren("FIRMA");
        EXPECT_TRUE(ProtokollSperreNehmen(sperren));
        EXPECT_EQ(sperren.Gehalten(), std::vector<std::string>{"FIRMA.SDP"});
    }
    EXPECT_FALSE(Existiert("FIRMA.SDP"));
    EXPECT_TRUE(dialoge.log.empty());
}

TEST_F(SperrenTest, FailedGroupKeepsLocksTakenBefore) {
    SperrenSatz sperren("FIRMA");
    ASSERT_TRUE(AdressSperreNehmen(sperren));
    FremdeSperre fremd("FIRMA.SPE");
    EXPECT_FALSE(AbrechnungsSperrenNehmen(sperren));
    EXPECT_EQ(sperren.Gehalten(), std::vector<std::string>{"FIRMA.SAD"});
    EXPECT_FALSE(Existiert("FIRMA.SAB"));
}

// While a command holds its lock, the file is flocked; once released it is gone.
TEST_F(SperrenTest, ATakenLockIsHeldUntilReleased) {
    SperrenSatz sperren("FIRMA");
    ASSERT_TRUE(AbrechnungsSperrenNehmen(sperren));
    EXPECT_EQ(SperrdateiPruefen("FIRMA.SAB"), SperrdateiLage::Gehalten);
    EXPECT_EQ(SperrdateiPruefen("FIRMA.SPE"), SperrdateiLage::Gehalten);
    sperren.Freigeben();
    EXPECT_EQ(SperrdateiPruefen("FIRMA.SAB"), SperrdateiLage::Frei);
    EXPECT_TRUE(std::filesystem::is_empty("."));
}

// "Lohndaten freigeben" elsewhere erased our lock and another program took
// the name since: our release leaves that program's lock alone.
TEST_F(SperrenTest, ReleaseNeverErasesAnotherProgramsLockOfTheSameName) {
    SperrenSatz sperren("FIRMA");
    ASSERT_TRUE(AdressSperreNehmen(sperren));
    std::filesystem::remove("FIRMA.SAD");
    FremdeSperre fremd("FIRMA.SAD");
    sperren.Freigeben();
    EXPECT_EQ(Lesen("FIRMA.SAD"), "fremd");
    EXPECT_TRUE(dialoge.log.empty());
}

// Two real processes: a child takes the lock through SperrenSatz and waits.
// While it runs, the lock is in use; killed with SIGKILL, it leaves the file,
// which is then recognised as a leftover and its release offered.
TEST_F(SperrenTest, LockOfARunningProcessIsInUseOfAKilledOneALeftover) {
    int bereit[2];
    ASSERT_EQ(::pipe(bereit), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        ::close(bereit[0]);
        SperrenSatz sperren("FIRMA");
        const char ok = AbrechnungsSperrenNehmen(sperren) ? '1' : '0';
        (void)!::write(bereit[1], &ok, 1);
        for (;;) ::pause();
    }
    ::close(bereit[1]);
    char ok = 0;
    ASSERT_EQ(::read(bereit[0], &ok, 1), 1);
    ::close(bereit[0]);
    ASSERT_EQ(ok, '1');

    {
        SperrenSatz sperren("FIRMA");
        EXPECT_FALSE(AbrechnungsSperrenNehmen(sperren));
    }
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kSperrMeldung});

    ::kill(kind, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(Existiert("FIRMA.SAB"));
    EXPECT_EQ(Lesen("FIRMA.SAB"), kTextPersonal);  // name and text as every program expects

    dialoge.log.clear();
    dialoge.Antworten({Antwort::Ja});
    {
        SperrenSatz sperren("FIRMA");
        EXPECT_FALSE(AbrechnungsSperrenNehmen(sperren));
    }
    // Both locks of the killed program are named and deleted at once.
    EXPECT_EQ(dialoge.Texte(),
              (std::vector<std::string>{
                  HinterlassenFrage("\"FIRMA.SAB\", \"FIRMA.SPE\"", false),
                  "Die Sperrdateien \"FIRMA.SAB\", \"FIRMA.SPE\" wurden gel\xF6scht. Daten wurden freigegeben."}));
    EXPECT_FALSE(Existiert("FIRMA.SAB"));
    EXPECT_FALSE(Existiert("FIRMA.SPE"));
    dialoge.log.clear();
    SperrenSatz sperren("FIRMA");
    EXPECT_TRUE(AbrechnungsSperrenNehmen(sperren));
    EXPECT_TRUE(dialoge.log.empty());
}

// Another running program: a child process that takes a lock set through
// SperrenSatz and waits until it is killed.
class LaufendesProgramm {
public:
    explicit LaufendesProgramm(bool (*nehmen)(SperrenSatz&)) {
        int bereit[2];
        if (::pipe(bereit) != 0) return;
        kind_ = ::fork();
        if (kind_ == 0) {
            ::close(bereit[0]);
            SperrenSatz sperren("FIRMA");
            const char ok = nehmen(sperren) ? '1' : '0';
            (void)!::write(bereit[1], &ok, 1);
            for (;;) ::pause();
        }
        ::close(bereit[1]);
        char ok = 0;
        bereit_ = kind_ > 0 && ::read(bereit[0], &ok, 1) == 1 && ok == '1';
        ::close(bereit[0]);
    }
    ~LaufendesProgramm() {
        if (kind_ <= 0) return;
        ::kill(kind_, SIGKILL);
        int status = 0;
        ::waitpid(kind_, &status, 0);
    }
    LaufendesProgramm(const LaufendesProgramm&) = delete;
    LaufendesProgramm& operator=(const LaufendesProgramm&) = delete;
    bool Bereit() const { return bereit_; }

private:
    pid_t kind_ = -1;
    bool bereit_ = false;
};

// Beside a running program that holds ".SAD", leftovers of a stopped one are
// offered, at start and when a command meets one (all of them in one
// question). Yes backs up and deletes exactly the leftovers named: the running program's ".SAD" stays, held,
// and so do the companion programs' locks and the log lock, which the offer
// does not name.
struct NebenLaufendem {
    const char* name;
    std::vector<std::string> hinterlassen;  // left by a stopped program
    std::function<void()> ausloesen;        // start check or command
    std::string frage;
    std::string meldung;
};

class SperrenNebenLaufendemTest : public ArbeitsordnerTest, public ::testing::WithParamInterface<NebenLaufendem> {};

TEST_P(SperrenNebenLaufendemTest, YesDeletesOnlyTheLeftoversAndNamesThem) {
    const auto& fall = GetParam();
    LaufendesProgramm laufend(&AdressSperreNehmen);
    ASSERT_TRUE(laufend.Bereit());
    ASSERT_EQ(SperrdateiPruefen("FIRMA.SAD"), SperrdateiLage::Gehalten);
    for (const std::string& name : fall.hinterlassen) Schreiben(name, "alt");
    for (const char* name : {"FIRMA.SST", "FIRMA.SKO", "FIRMA.SDP"}) Schreiben(name, "alt");

    dialoge.Antworten({Antwort::Ja});
    fall.ausloesen();
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{fall.frage, fall.meldung}));
    EXPECT_TRUE(dialoge.antworten.empty());
    EXPECT_TRUE(Existiert(kSicherung));
    for (const std::string& name : fall.hinterlassen) EXPECT_FALSE(Existiert(name)) << name;
    EXPECT_EQ(Lesen("FIRMA.SAD"), std::string("Konto anlegen / \xB4\xE4ndern"));
    EXPECT_EQ(SperrdateiPruefen("FIRMA.SAD"), SperrdateiLage::Gehalten);
    for (const char* name : {"FIRMA.SST", "FIRMA.SKO", "FIRMA.SDP"}) EXPECT_EQ(Lesen(name), "alt") << name;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SperrenNebenLaufendemTest,
    ::testing::Values(
        NebenLaufendem{"Start",
                       {"FIRMA.SAB", "FIRMA.SPE"},
                       [] { HinterlasseneSperrenMelden("FIRMA"); },
                       HinterlassenFrage("\"FIRMA.SAB\", \"FIRMA.SPE\"", false),
                       "Die Sperrdateien \"FIRMA.SAB\", \"FIRMA.SPE\" wurden gel\xF6scht. Daten wurden freigegeben."},
        NebenLaufendem{"Befehl",
                       {"FIRMA.SAB", "FIRMA.SPE"},
                       [] {
                           SperrenSatz sperren("FIRMA");
                           EXPECT_FALSE(AbrechnungsSperrenNehmen(sperren));
                       },
                       HinterlassenFrage("\"FIRMA.SAB\", \"FIRMA.SPE\"", false),
                       "Die Sperrdateien \"FIRMA.SAB\", \"FIRMA.SPE\" wurden gel\xF6scht. Daten wurden freigegeben."}),
    [](const ::testing::TestParamInfo<NebenLaufendem>& i) {
        return qz::testing::LesbarerTestname(i.index, i.param.name);
    });

// Scripted dialogs that let something happen while the question is open.
class DialogeMitEingriff : public ScriptedDialogs {
public:
    std::function<void()> beiFrage;
    Antwort Frage(const std::string& text, Meldungsart art, unsigned tasten, const std::string& titel) override {
        if (beiFrage) std::exchange(beiFrage, nullptr)();
        return ScriptedDialogs::Frage(text, art, tasten, titel);
    }
};

// While the question is open, a running program takes one leftover over
// and another one is deleted elsewhere: Yes deletes the rest, leaves the
// held one to its program and says so; data are not called free.
TEST_F(SperrenTest, ALeftoverTakenWhileTheQuestionIsOpenStays) {
    for (const char* name : {"FIRMA.SAB", "FIRMA.SPE", "FIRMA.SAD"}) Schreiben(name, "alt");
    DialogeMitEingriff eingriff;
    std::optional<FremdeSperre> fremd;
    eingriff.beiFrage = [&] {
        fremd.emplace("FIRMA.SPE");
        std::filesystem::remove("FIRMA.SAD");
    };
    eingriff.Antworten({Antwort::Ja});
    HinterlasseneSperrenMelden("FIRMA");
    ASSERT_TRUE(fremd && fremd->Gehalten());
    EXPECT_EQ(eingriff.Texte(),
              (std::vector<std::string>{
                  HinterlassenFrage("\"FIRMA.SAB\", \"FIRMA.SPE\", \"FIRMA.SAD\"", false),
                  "Die Sperrdatei \"FIRMA.SAB\" wurde gel\xF6scht. Die Sperrdatei \"FIRMA.SPE\" h\xE4lt inzwischen ein "
                  "laufendes Programm; sie bleibt bestehen."}));
    EXPECT_FALSE(Existiert("FIRMA.SAB"));
    EXPECT_EQ(Lesen("FIRMA.SPE"), "fremd");
    EXPECT_EQ(SperrdateiPruefen("FIRMA.SPE"), SperrdateiLage::Gehalten);
}

// A name that cannot be deleted (a folder in the lock's place) is named with
// the reason; the other leftover goes; data are not called free.
TEST_F(SperrenTest, ALeftoverThatCannotBeDeletedIsNamed) {
    Schreiben("FIRMA.SAB", "alt");
    std::filesystem::create_directory("FIRMA.SPE");
    dialoge.Antworten({Antwort::Ja});
    HinterlasseneSperrenMelden("FIRMA");
    EXPECT_EQ(dialoge.Texte(),
              (std::vector<std::string>{
                  HinterlassenFrage("\"FIRMA.SAB\", \"FIRMA.SPE\"", false),
                  "Die Sperrdatei \"FIRMA.SPE\" konnte nicht gel\xF6scht werden (Der Name bezeichnet einen Ordner). "
                  "Pr\xFC" "fen Sie bitte die Zugriffsrechte im Datenordner.",
                  "Die Sperrdatei \"FIRMA.SAB\" wurde gel\xF6scht."}));
    EXPECT_FALSE(Existiert("FIRMA.SAB"));
    EXPECT_TRUE(std::filesystem::is_directory("FIRMA.SPE"));
}

// At start the employer's leftovers are named together; held locks and
// other employers' files are not; nothing is erased without Yes. An old
// temporary of a lock creation is erased.
TEST_F(SperrenTest, StartNamesTheLeftoversOfTheCurrentEmployer) {
    Schreiben("FIRMA.SAB", "alt");
    Schreiben("FIRMA.SAD", "alt");
    Schreiben("FIRMA.SDP", "alt");
    Schreiben("ANDERE.SPE", "alt");
    FremdeSperre fremd("FIRMA.SPE");
    Schreiben("FIRMA.SAB~abcdefghij", "Daten (Typ) bearbeiten");
    std::filesystem::last_write_time("FIRMA.SAB~abcdefghij",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    Schreiben("FIRMA.SAD~jetztjetzt", "Konto");  // a lock being created right now

    dialoge.Antworten({Antwort::Nein});
    HinterlasseneSperrenMelden("FIRMA");
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{HinterlassenFrage("\"FIRMA.SAB\", \"FIRMA.SAD\"", false)});
    for (const char* name : {"FIRMA.SAB", "FIRMA.SAD", "FIRMA.SDP", "ANDERE.SPE", "FIRMA.SPE", "FIRMA.SAD~jetztjetzt"})
        EXPECT_TRUE(Existiert(name)) << name;
    EXPECT_FALSE(Existiert("FIRMA.SAB~abcdefghij"));

    dialoge.log.clear();
    dialoge.Antworten({Antwort::Ja});
    HinterlasseneSperrenMelden("FIRMA");
    EXPECT_EQ(dialoge.log.front().art, ScriptedDialogs::Eintrag::Art::Frage);
    EXPECT_FALSE(Existiert("FIRMA.SAB"));
    EXPECT_FALSE(Existiert("FIRMA.SAD"));
    EXPECT_TRUE(Existiert("ANDERE.SPE"));

    dialoge.log.clear();
    std::filesystem::remove("FIRMA.SPE");
    HinterlasseneSperrenMelden("FIRMA");  // nothing left: no question
    EXPECT_TRUE(dialoge.log.empty());
}

TEST_F(SperrenTest, NamesAreTheEmployerFileNamesAndNeverCollide) {
    EXPECT_EQ(SperrDateiName("FIRMA", ".SAB"), "FIRMA.SAB");
    EXPECT_EQ(SperrDateiName("ABCDEFGH", ".SDP"), "ABCDEFGH.SDP");
    // A name longer than the rule allows (refused where it enters) would
    // still never make ".SAB" and ".SPE" one file.
    EXPECT_EQ(SperrDateiName("LANGERNAME1", ".SAB"), "LANGERNAME1.SAB");
    SperrenSatz sperren("LANGERNAME1");
    ASSERT_TRUE(AbrechnungsSperrenNehmen(sperren));
    EXPECT_EQ(sperren.Gehalten(), (std::vector<std::string>{"LANGERNAME1.SAB", "LANGERNAME1.SPE"}));
    EXPECT_TRUE(dialoge.log.empty());
}

TEST_F(SperrenTest, VanishedLockIsSkippedOnRelease) {
    SperrenSatz sperren("FIRMA");
    ASSERT_TRUE(AbrechnungsSperrenNehmen(sperren));
    std::filesystem::remove("FIRMA.SAB");
    sperren.Freigeben();
    EXPECT_FALSE(Existiert("FIRMA.SPE"));
    EXPECT_TRUE(sperren.Gehalten().empty());
}

}  // namespace
}  // namespace qz
