// What another user of a shared folder may plant at the names the program
// writes and reads: links to files outside the folder, links to devices,
// pipes, folders. Nothing outside the folder changes, nothing waits, and a
// refusal names the file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <regex>

#include "begrenzt_ausfuehren.h"
#include "core/errors.h"
#include "core/files.h"

namespace qz {
namespace {

namespace fs = std::filesystem;
using testing::BegrenztAusfuehren;

// Each test gets two folders with the same random suffix: ordner_, which has an ELDA subfolder and
// stands for the shared folder, and draussen_, which holds only "geheim" with the text "privat".
// Links planted in ordner_ point to that file, and DraussenUnveraendert checks that it was left
// untouched.
class Gepflanzt : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string zufall = std::to_string(std::random_device{}());
        ordner_ = fs::temp_directory_path() / ("qz_pflanz_" + zufall);
        draussen_ = fs::temp_directory_path() / ("qz_draussen_" + zufall);
        fs::create_directories(ordner_ / "ELDA");
        fs::create_directories(draussen_);
        std::ofstream(draussen_ / "geheim", std::ios::binary) << "privat";
    }
    void TearDown() override {
        fs::remove_all(ordner_);
        fs::remove_all(draussen_);
    }
    // Name builds names with backslashes, as the program passes them; P turns the same name into a
    // real path for direct checks.
    std::string Name(const std::string& datei) const { return ordner_.string() + "\\" + datei; }
    fs::path P(const std::string& datei) const {
        std::string d = datei;
        for (char& c : d)
            if (c == '\\') c = '/';
        return ordner_ / d;
    }
    static std::string Inhalt(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Nothing outside the folder was written or created.
    void DraussenUnveraendert() const {
        EXPECT_EQ(Inhalt(draussen_ / "geheim"), "privat");
        // One entry means nothing was created outside, for example by following a dangling link to
        // "neu".
        EXPECT_EQ(std::distance(fs::directory_iterator(draussen_), fs::directory_iterator()), 1);
    }
    std::vector<std::string> Eintraege(const fs::path& ordner) const {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(ordner)) namen.push_back(e.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    }

    fs::path ordner_;
    fs::path draussen_;
};

TEST_F(Gepflanzt, ReplaceNeverWritesThroughALinkAtTheOldTemporaryNameOrTheTarget) {
    for (const std::string datei : {"Lohnver.LOA", "GLOB.DAT", "VAMO.TXT", "ELDA\\X.BG"}) {
        SCOPED_TRACE(datei);
        // A link planted at the temporary name "<name>.neu": the replace must write elsewhere and
        // leave the link as it is.
        fs::create_symlink(draussen_ / "geheim", P(datei + ".neu"));
        DateiErsetzen(Name(datei), std::string_view("neuer Inhalt"));
        EXPECT_EQ(Inhalt(P(datei)), "neuer Inhalt");
        EXPECT_TRUE(fs::is_symlink(P(datei + ".neu")));  // left as it is
        EXPECT_EQ(fs::read_symlink(P(datei + ".neu")), draussen_ / "geheim");
        // A link at the target itself is replaced, not followed.
        fs::remove(P(datei));
        // The rename puts a regular file in place of the link itself, so "geheim" keeps "privat".
        fs::create_symlink(draussen_ / "geheim", P(datei));
        DateiErsetzen(Name(datei), std::string_view("wieder neu"));
        EXPECT_FALSE(fs::is_symlink(P(datei)));
        EXPECT_EQ(Inhalt(P(datei)), "wieder neu");
        DraussenUnveraendert();
    }
    // Only the files and the planted links: no temporary stays.
    EXPECT_EQ(Eintraege(ordner_), (std::vector<std::string>{"ELDA", "GLOB.DAT", "GLOB.DAT.neu", "Lohnver.LOA",
                                                            "Lohnver.LOA.neu", "VAMO.TXT", "VAMO.TXT.neu"}));
    EXPECT_EQ(Eintraege(ordner_ / "ELDA"), (std::vector<std::string>{"X.BG", "X.BG.neu"}));
}

TEST_F(Gepflanzt, TemporaryHasAFreshNameAndIsLockedWhileWritten) {
    NeueDatei a(Name("GLOB.DAT"));
    // Two writers for the same target each get their own temporary, "GLOB.DAT.neu-" plus six
    // letters or digits.
    NeueDatei b(Name("GLOB.DAT"));
    a.Schreiben("A");
    const std::vector<std::string> namen = Eintraege(ordner_);
    ASSERT_EQ(namen.size(), 3u);  // ELDA and two temporaries
    const std::regex muster(R"(GLOB\.DAT\.neu-[A-Za-z0-9]{6})");
    // Index 0 of the sorted list is ELDA, so the two temporaries are at 1 and 2.
    EXPECT_TRUE(std::regex_match(namen[1], muster)) << namen[1];
    EXPECT_TRUE(std::regex_match(namen[2], muster)) << namen[2];
    EXPECT_NE(namen[1], namen[2]);
    // Neither is listed, and another program cannot take its lock.
    EXPECT_TRUE(DateienSuchen(ordner_.string(), "*").empty());
    for (const std::string& temp : {namen[1], namen[2]}) {
        const int fd = ::open((ordner_ / temp).c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        // The lock is held from creation on: b has written nothing yet and is still locked.
        EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        ::close(fd);
    }
    // Fertig moves a's temporary onto GLOB.DAT; b's temporary stays until b is destroyed.
    a.Fertig();
    EXPECT_EQ(Inhalt(ordner_ / "GLOB.DAT"), "A");
    {
        NeueDatei c(Name("GLOB.DAT"));
        c.Schreiben("abgebrochen");
    }  // without Fertig: the old file stays, the temporary goes
    EXPECT_EQ(Inhalt(ordner_ / "GLOB.DAT"), "A");
    EXPECT_EQ(Eintraege(ordner_).size(), 3u);  // ELDA, GLOB.DAT and b's temporary
}

// Links to a file outside, to a device, and a pipe, a folder, a dangling link
// at the name: every open refuses it, naming the file, without waiting.
struct Pflanze {
    const char* art;
    std::function<void(const fs::path& ziel, const fs::path& draussen)> pflanzen;
};

// Five kinds of plant; the pipe and /dev/zero are the cases where a plain open or read could block
// or never end.
const Pflanze kPflanzen[] = {
    {"Verknüpfung nach draußen", [](const fs::path& z, const fs::path& d) { fs::create_symlink(d / "geheim", z); }},
    {"Verknüpfung ins Leere", [](const fs::path& z, const fs::path& d) { fs::create_symlink(d / "neu", z); }},
    {"Verknüpfung auf /dev/zero", [](const fs::path& z, const fs::path&) { fs::create_symlink("/dev/zero", z); }},
    {"Pipe", [](const fs::path& z, const fs::path&) { ASSERT_EQ(::mkfifo(z.c_str(), 0666), 0); }},
    {"Ordner", [](const fs::path& z, const fs::path&) { fs::create_directory(z); }},
};

struct Zugriffsart {
    const char* art;
    std::function<void(const std::string& name)> tun;
};

const Zugriffsart kZugriffe[] = {
    {"DateiLesen", [](const std::string& n) { DateiLesen(n); }},
    {"DateiAnfangLesen", [](const std::string& n) { DateiAnfangLesen(n, 26); }},
    {"DateiOeffnenLesen", [](const std::string& n) { DateiOeffnenLesen(n); }},
    {"DateiOeffnen LesenSchreiben",
     [](const std::string& n) {
         // The error number is not checked here; only a thrown refusal counts.
         int fehler = 0;
         DateiOeffnen(n, Zugriff::LesenSchreiben, fehler);
     }},
    {"DateiAnhaengen", [](const std::string& n) { DateiAnhaengen(n, Bytes{'x'}); }},
};

TEST_F(Gepflanzt, EveryOpenRefusesWhatIsNoRegularFileNamingItAndNothingWaits) {
    int nr = 0;
    for (const Pflanze& pflanze : kPflanzen) {
        for (const Zugriffsart& zugriff : kZugriffe) {
            SCOPED_TRACE(std::string(pflanze.art) + " / " + zugriff.art);
            // Plants are not removed between rounds, so each of the 25 pairs gets a name of its
            // own.
            const std::string datei = "FIRMA" + std::to_string(++nr) + ".PER";
            pflanze.pflanzen(P(datei), draussen_);
            // Even a link to a regular file outside is neither an existing file nor a regular file
            // here.
            EXPECT_FALSE(DateiExistiert(Name(datei)));
            EXPECT_EQ(DateiartVon(Name(datei)), Dateiart::Andere);
            const std::optional<std::string> text = BegrenztAusfuehren([&]() -> std::string {
                try {
                    zugriff.tun(Name(datei));
                } catch (const EInOutError& e) {
                    return e.what();
                }
                // A distinct text, so a missing refusal fails the checks below and shows what came
                // back.
                return "kein Fehler";
            });
            // No value is taken as a hang.
            ASSERT_TRUE(text.has_value()) << "hängt";
            EXPECT_NE(text->find("\"" + Name(datei) + "\""), std::string::npos) << *text;
            EXPECT_NE(text->find("Keine gewöhnliche Datei"), std::string::npos) << *text;
            DraussenUnveraendert();
        }
    }
}

TEST_F(Gepflanzt, AppendCreatesAMissingFileInTheFolderOnly) {
    DateiAnhaengen(Name("FIRMA.ABR"), Bytes{'a'});
    DateiAnhaengen(Name("FIRMA.ABR"), Bytes{'b'});
    EXPECT_EQ(Inhalt(ordner_ / "FIRMA.ABR"), "ab");
    EXPECT_TRUE(DateiAnlegen(Name("LEER.DSP")));
    EXPECT_FALSE(DateiAnlegen(Name("LEER.DSP")));
    fs::create_symlink(draussen_ / "neu", ordner_ / "LINK.DSP");
    // DateiAnlegen is true only when nothing was at the name, and a link counts as something even
    // when its target is missing.
    EXPECT_FALSE(DateiAnlegen(Name("LINK.DSP")));  // a dangling link is something at the name
    DraussenUnveraendert();
}

TEST_F(Gepflanzt, ListingShowsNeitherLinksNorTemporaries) {
    DateiErsetzen(Name("DEMO.ABR"), std::string_view("x"));
    fs::create_symlink(draussen_ / "geheim", ordner_ / "LINK.ABR");
    // A leftover temporary whose name also matches "*.ABR*" must not be listed.
    std::ofstream(ordner_ / "DEMO.ABR.neu-a1B2c3") << "liegen geblieben";
    EXPECT_EQ(DateienSuchen(ordner_.string(), "*.*"), (std::vector<std::string>{"DEMO.ABR"}));
    EXPECT_EQ(DateienSuchen(ordner_.string(), "*.ABR*"), (std::vector<std::string>{"DEMO.ABR"}));
}

TEST_F(Gepflanzt, LeftoverTemporariesGoHeldOnesStay) {
    // Only A, B and C and ELDA/X have the ".neu-" suffix with six letters or digits; D's suffix is
    // too short, E has no suffix and F is a plain name.
    for (const char* name : {"A.PER.neu-abcDEF", "B.ABR.neu-123456", "C.LF.neu-zzzzzz", "D.PER.neu-kurz",
                             "E.PER.neu", "F.PER"})
        std::ofstream(ordner_ / name) << "x";
    std::ofstream(ordner_ / "ELDA" / "X.BG.neu-Q1w2E3") << "x";
    // A link with a matching suffix is not removed.
    fs::create_symlink(draussen_ / "geheim", ordner_ / "G.PER.neu-link00");
    // Another program is writing "B.ABR.neu-123456": it holds its lock.
    int bereit[2];
    int ende[2];
    // bereit tells the parent that the child holds the lock; ende keeps the child, and so its
    // lock, alive until the parent writes to it.
    ASSERT_EQ(::pipe(bereit), 0);
    ASSERT_EQ(::pipe(ende), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        const int fd = ::open((ordner_ / "B.ABR.neu-123456").c_str(), O_RDONLY);
        // The child reports '0' if it cannot open or lock the file, and the parent's assert then
        // stops the test.
        const bool gehalten = fd >= 0 && ::flock(fd, LOCK_EX) == 0;
        const char c = gehalten ? '1' : '0';
        if (::write(bereit[1], &c, 1) != 1) ::_exit(1);
        char warten;
        if (::read(ende[0], &warten, 1) < 0) ::_exit(1);
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(bereit[0], &c, 1), 1);
    ASSERT_EQ(c, '1');

    // A and C go, B is held and stays: 2 removed.
    EXPECT_EQ(UebrigeTemporaereEntfernen(ordner_.string()), 2);
    EXPECT_EQ(UebrigeTemporaereEntfernen(Name("ELDA")), 1);
    EXPECT_EQ(Eintraege(ordner_), (std::vector<std::string>{"B.ABR.neu-123456", "D.PER.neu-kurz", "E.PER.neu", "ELDA",
                                                            "F.PER", "G.PER.neu-link00"}));
    EXPECT_TRUE(Eintraege(ordner_ / "ELDA").empty());
    DraussenUnveraendert();

    // Once the other program has ended, its temporary is a leftover too.
    ASSERT_EQ(::write(ende[1], "x", 1), 1);
    int status = 0;
    ::waitpid(kind, &status, 0);
    // The child's exit releases its lock, so B is now removed too.
    EXPECT_EQ(UebrigeTemporaereEntfernen(ordner_.string()), 1);
    EXPECT_FALSE(fs::exists(ordner_ / "B.ABR.neu-123456"));
    for (int fd : {bereit[0], bereit[1], ende[0], ende[1]}) ::close(fd);
}

TEST_F(Gepflanzt, SeveralNewFilesComeWholeOrNotAtAll) {
    // The second rename fails (its name is a folder): the first file, new in
    // this call, is taken back.
    fs::create_directory(ordner_ / "ELDA" / "X.LF");
    // X.LF is a folder, so the second rename fails; X.BG did not exist before the call, so it must
    // be gone afterwards.
    const std::string bg = Name("ELDA\\X.BG"), lf = Name("ELDA\\X.LF");
    const NeuerInhalt paar[] = {{bg, "BG"}, {lf, "LF"}};
    EXPECT_THROW(DateienErsetzen(paar), EInOutError);
    EXPECT_FALSE(fs::exists(ordner_ / "ELDA" / "X.BG"));
    EXPECT_EQ(Eintraege(ordner_ / "ELDA"), (std::vector<std::string>{"X.LF"}));
}

}  // namespace
}  // namespace qz
