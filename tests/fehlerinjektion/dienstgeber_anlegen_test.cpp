// Two programs create the same employer at once: another program creates
// its files right between this program's check and its own creates. Only
// the program whose own create completes the employer says "angelegt"; the
// other is told that it exists, keeps its current employer and writes no
// master data file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/clock.h"
#include "data/aktueller_dienstgeber.h"
#include "data/dienstgeber.h"
#include "fehlerinjektion/dateiaufrufe.h"
#include "temp_arbeitsordner.h"
#include "ui/testing/scripted_dialogs.h"

namespace qz::fi {
namespace {

namespace fs = std::filesystem;
using testing::InhaltLesen;
using testing::InhaltSchreiben;

class DienstgeberAnlegenZugleich : public ::testing::Test {
protected:
    void SetUp() override {
        ordner_.Betreten("qzanlegen");
        UhrSetzen(&uhr);
    }
    void TearDown() override {
        Entschaerfen();
        UhrSetzen(nullptr);
        ordner_.Verlassen();
    }
    FesteUhr uhr{Zeitpunkt{Datum{2018, 3, 5}, 9, 7, 45, 123}};
    ScriptedDialogs dialoge;

private:
    testing::TemporaererArbeitsordner ordner_;
};

TEST_F(DienstgeberAnlegenZugleich, NurWerDenDienstgeberVervollstaendigtHatIhnAngelegt) {
    const std::string angelegt = "Der Dienstgeber NEU. wurde angelegt und zur Bearbeitung ausgew\xE4hlt";
    const std::string existiert = "Ein Dienstgeber mit diesem Namen existiert bereits!";
    const struct {
        const char* fall;
        std::vector<std::string> vorher;  // files there before the command
        const char* aufruf;               // the other program acts right before this call ...
        std::vector<std::string> anderes;  // ... and creates these files (empty)
        bool angelegt;                     // whether this program still created the employer
    } faelle[] = {
        {"beide angelegt vor der .PER", {}, "openat(NEU.PER)", {"NEU.PER", "NEU.ABR"}, false},
        {"die .ABR angelegt vor der .ABR", {}, "openat(NEU.ABR)", {"NEU.ABR"}, false},
        {"nur die .PER lag da, die .ABR angelegt", {"NEU.PER"}, "openat(NEU.ABR)", {"NEU.ABR"}, false},
        {"nur die .ABR lag da, die .PER angelegt", {"NEU.ABR"}, "openat(NEU.PER)", {"NEU.PER"}, false},
        // The other program has only its ".PER" yet: this program's ".ABR"
        // completes the employer, and the other one's will fail.
        {"die .PER angelegt vor der .PER", {}, "openat(NEU.PER)", {"NEU.PER"}, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Without the other program the same start creates the employer;
        // with it, this program's files are not the employer's.
        for (const bool zugleich : {false, true}) {
            SCOPED_TRACE(zugleich ? "zugleich" : "allein");
            for (const char* n : {"NEU.PER", "NEU.ABR", "NEU.ADR"}) fs::remove(n);
            for (const std::string& n : f.vorher) InhaltSchreiben(n, "");
            dialoge.log.clear();
            AktuellerDienstgeber = "ALT";
            if (zugleich)
                Vorher(f.aufruf, [&] {
                    for (const std::string& n : f.anderes) InhaltSchreiben(n, "");
                });
            Scharf({});
            const bool erwartet = !zugleich || f.angelegt;
            bool vorhanden = erwartet;
            const bool ergebnis = DienstgeberAnlegen("NEU", vorhanden);
            Entschaerfen();
            EXPECT_EQ(ergebnis, erwartet);
            EXPECT_EQ(vorhanden, !erwartet);
            EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{erwartet ? angelegt : existiert});
            EXPECT_EQ(AktuellerDienstgeber, erwartet ? "NEU" : "ALT");
            // The master data file is the creator's to write.
            EXPECT_EQ(fs::exists("NEU.ADR"), erwartet);
            EXPECT_EQ(InhaltLesen("NEU.PER"), "");
            EXPECT_EQ(InhaltLesen("NEU.ABR"), "");
        }
    }
}

}  // namespace
}  // namespace qz::fi
