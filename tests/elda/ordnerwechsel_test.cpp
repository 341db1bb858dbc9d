// The folder "ELDA" renamed away and a link to a folder of the clerk's put
// in its place, again and again by another process, while ELDA files are
// written: every run writes into a real folder of the working folder or is
// refused with a message; no file ever goes through the link.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/clock.h"
#include "core/errors.h"
#include "data/dienstgebersatz.h"
#include "draussen.h"
#include "editions/edition.h"
#include "elda/eldarahmen.h"
#include "temp_arbeitsordner.h"

namespace qz::test {
namespace {

namespace fs = std::filesystem;

class Ordnerwechsel : public ::testing::Test {
protected:
    void SetUp() override {
        ordner_.Betreten("qzwechsel");
        UhrSetzen(&uhr);
        EditionWaehlen(2018);
        Dienstgeberdaten = {};
        Dienstgeberdaten.DGVersTraegerCode = "19";
        Dienstgeberdaten.DGDvrNummer = "12345";
    }
    void TearDown() override {
        Dienstgeberdaten = {};
        UhrSetzen(nullptr);
        ordner_.Verlassen();
    }
    FesteUhr uhr{Zeitpunkt{Datum{2018, 11, 5}, 9, 7, 45, 120}};

private:
    testing::TemporaererArbeitsordner ordner_;
};

// The other process: "ELDA" away, the link in, the link out, "ELDA" back
// (a folder the writer made meanwhile is moved aside), until told to stop.
[[noreturn]] void Tauschen(const fs::path& draussen, int halt) {
    for (long i = 0;; ++i) {
        char c;
        if (::read(halt, &c, 1) != -1 || errno != EAGAIN) ::_exit(0);
        // The real folder stays a while, the link a moment: writes begin in
        // either state and the swap falls into the middle of many.
        ::usleep(1000);
        if (::rename("ELDA", "ELDA.weg") != 0) continue;
        static_cast<void>(::symlink(draussen.c_str(), "ELDA"));
        ::sched_yield();
        struct stat st {};
        if (::lstat("ELDA", &st) == 0) {
            if (S_ISLNK(st.st_mode)) {
                ::unlink("ELDA");
            } else {
                ::rename("ELDA", ("ELDA.neu" + std::to_string(i)).c_str());
            }
        }
        ::rename("ELDA.weg", "ELDA");
    }
}

TEST_F(Ordnerwechsel, KeineDateiGehtDurchDieVerknuepfung) {
    const testing::Draussen draussen;
    fs::create_directory("ELDA");
    int halt[2];
    ASSERT_EQ(::pipe(halt), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        ::close(halt[1]);
        ::fcntl(halt[0], F_SETFL, O_NONBLOCK);
        Tauschen(draussen.Pfad(), halt[0]);
    }
    ::close(halt[0]);

    constexpr int kLaeufe = 300;
    int geschrieben = 0, verweigert = 0;
    for (int lauf = 0; lauf < kLaeufe; ++lauf) {
        try {
            ELDADatei bg("ELDA\\L" + std::to_string(lauf) + ".BG", kELDALohnzettelSV, "19", false);
            bg.Satz("40", std::string(430, 'a'));
            bg.Abschliessen();
            ++geschrieben;
        } catch (const EInOutError&) {
            // A refusal is quick: the next run waits a moment, so that the
            // runs fall into both states and not mostly into the link's.
            ++verweigert;
            ::usleep(500);
        }
    }
    ::close(halt[1]);  // the other process stops at the closed pipe
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);

    // Every file written is in a folder of the working folder.
    int drinnen = 0;
    for (const auto& e : fs::recursive_directory_iterator(".")) drinnen += e.is_regular_file();
    std::printf("[Ordnerwechsel] %d Laeufe: %d geschrieben (%d Dateien im Arbeitsordner), %d verweigert, %ld draussen\n",
                kLaeufe, geschrieben, drinnen, verweigert, draussen.Fremde());
    EXPECT_EQ(geschrieben + verweigert, kLaeufe);
    EXPECT_EQ(drinnen, geschrieben);
    EXPECT_EQ(draussen.Fremde(), 0);
    EXPECT_TRUE(draussen.Unveraendert());
}

}  // namespace
}  // namespace qz::test
