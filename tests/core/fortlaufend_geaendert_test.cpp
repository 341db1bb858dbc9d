// Another program keeps changing a file while the program reads, copies or
// appends to it: a sync tool setting attributes, a touch or chmod loop; or
// it keeps saving other files over its name. The look at the file and its
// name gives up after a while, and the message says which of the two
// happened, naming the file. So it is with an inotify watch on the file
// and where none can be set. Once the other program stops, the file is
// read, copied and appended to as ever.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "core/errors.h"
#include "core/files.h"
#include "temp_arbeitsordner.h"

namespace qz {
namespace {

namespace fs = std::filesystem;
using testing::InhaltLesen;
using testing::InhaltSchreiben;

// The parameter: whether a watch can be set.
class FortlaufendGeaendert : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        NamenswacheAbschalten(!GetParam());
        ordner_.Betreten("qzgeaendert");
    }
    void TearDown() override {
        ordner_.Verlassen();
        NamenswacheAbschalten(false);
    }
    // What `tun` raised first, trying it again and again for at most five
    // seconds (the other program's thread may stay off the processor for a
    // while on a busy machine).
    static std::string Meldung(const std::function<void()>& tun) {
        const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < bis) {
            try {
                tun();
            } catch (const EInOutError& e) {
                return e.what();
            }
        }
        return "";
    }

private:
    testing::TemporaererArbeitsordner ordner_;
};

// Runs `schritt` again and again on a thread of its own until destroyed.
class AndererProzess {
public:
    explicit AndererProzess(std::function<void()> schritt) : schritt_(std::move(schritt)) {
        faden_ = std::thread([this] {
            while (!halt_) schritt_();
        });
    }
    ~AndererProzess() {
        halt_ = true;
        faden_.join();
    }

private:
    std::function<void()> schritt_;
    std::thread faden_;
    std::atomic<bool> halt_{false};
};

const std::string kVeraendert =
    "Ein anderes Programm hat die Datei w\xE4hrend der Pr\xFC" "fung fortlaufend ver\xE4ndert. Versuchen Sie es "
    "bitte noch einmal.";

TEST_P(FortlaufendGeaendert, StatusImmerWiederGeaendert) {
    InhaltSchreiben("FIRMA.PER", "personal");
    const OffenerOrdner ziel = OffenerOrdner::Anlegen("S");
    const struct {
        const char* was;
        std::function<void()> tun;
        std::string meldung;
    } faelle[] = {
        {"lesen", [] { DateiLesenEinName("FIRMA.PER"); },
         "Die Datei \"FIRMA.PER\" kann nicht gelesen werden: " + kVeraendert},
        {"kopieren",
         [&] {
             if (DateiKopieren("FIRMA.PER", ziel) == Kopie::Kopiert) fs::remove("S/FIRMA.PER");
         },
         "Die Datei \"FIRMA.PER\" kann nicht gelesen werden: " + kVeraendert},
        {"anh\xE4ngen", [] { DateiAnhaengen("FIRMA.PER", Bytes{'x'}); },
         "Die Datei \"FIRMA.PER\" kann nicht geschrieben werden: " + kVeraendert},
    };
    {
        bool lesbar = false;
        const AndererProzess anderer([&] {
            lesbar = !lesbar;
            ::chmod("FIRMA.PER", lesbar ? 0644 : 0640);
            ::utimensat(AT_FDCWD, "FIRMA.PER", nullptr, 0);
        });
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.was);
            EXPECT_EQ(Meldung(f.tun), f.meldung);
        }
    }
    EXPECT_TRUE(fs::is_empty("S"));
    // Nothing half done: only whole appends, and the file is taken as ever.
    const std::string inhalt = InhaltLesen("FIRMA.PER");
    EXPECT_EQ(inhalt.substr(0, 8), "personal");
    EXPECT_EQ(inhalt.find_first_not_of('x', 8), std::string::npos) << inhalt;
    DateiAnhaengen("FIRMA.PER", Bytes{'x'});
    const std::string danach = inhalt + "x";
    EXPECT_EQ(DateiLesenEinName("FIRMA.PER"), Bytes(danach.begin(), danach.end()));
    EXPECT_EQ(DateiKopieren("FIRMA.PER", ziel), Kopie::Kopiert);
    EXPECT_EQ(InhaltLesen("S/FIRMA.PER"), danach);
}

// Other files saved over the name again and again: the existing text, that
// the name was given to another file.
TEST_P(FortlaufendGeaendert, NameImmerWiederEinerAnderenDateiGegeben) {
    InhaltSchreiben("FIRMA.PER", "personal");
    {
        const AndererProzess anderer([] {
            InhaltSchreiben("FIRMA.PER.frisch", "frisch");
            std::rename("FIRMA.PER.frisch", "FIRMA.PER");
        });
        EXPECT_EQ(Meldung([] { DateiLesenEinName("FIRMA.PER"); }),
                  "Die Datei \"FIRMA.PER\" kann nicht gelesen werden: Ihr Name wurde w\xE4hrend des Lesens einer "
                  "anderen Datei gegeben.");
    }
    EXPECT_EQ(DateiLesenEinName("FIRMA.PER"), (Bytes{'f', 'r', 'i', 's', 'c', 'h'}));
}

INSTANTIATE_TEST_SUITE_P(Wache, FortlaufendGeaendert, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "MitWache" : "OhneWache";
                         });

}  // namespace
}  // namespace qz
