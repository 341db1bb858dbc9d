// Two ELDA files of one run finished together (the wage slips for the social
// insurance and for the tax office), run once without a fault and then once
// for every file call N of that run with the N-th call failing: afterwards
// either both files are complete and the call returned, or it raised an
// error and neither file is there; never one without the other, never an
// earlier run's file, never a temporary.
#include <gtest/gtest.h>

#include <string>

#include "core/clock.h"
#include "core/errors.h"
#include "core/files.h"
#include "elda/eldarahmen.h"
#include "fehlerinjektion/dateiaufrufe.h"
#include "fehlerinjektion/umgebung.h"
#include "temp_arbeitsordner.h"

namespace qz::fi {
namespace {

class ELDAPaar : public ::testing::Test {
protected:
    void SetUp() override {
        ordner_.Betreten("qzpaar");
        UhrSetzen(&uhr_);
    }
    void TearDown() override {
        Entschaerfen();
        UhrSetzen(nullptr);
        ordner_.Verlassen();
    }

    // An earlier run's pair.
    static void Frueher() {
        for (const auto& e : fs::directory_iterator(".")) fs::remove_all(e.path());
        fs::create_directory("ELDA");
        DateiErsetzen("ELDA\\FIRMA.BG", std::string_view("frühere Datei\r\n"));
        DateiErsetzen("ELDA\\FIRMA.LF", std::string_view("frühere Datei\r\n"));
    }

    // An earlier run's pair, then this run's; true when it returned.
    static bool Lauf(const Auftrag& auftrag) {
        Frueher();
        Scharf(auftrag);
        bool fertig = false;
        try {
            ELDADatei bg("ELDA\\FIRMA.BG", kELDALohnzettelSV, "19", false);
            ELDADatei lf("ELDA\\FIRMA.LF", kELDALohnzettelFinanz, kELDAAbsenderFinanz, false);
            for (int i = 0; i < 3; ++i) {
                bg.Satz("40", std::string(430, static_cast<char>('a' + i)));
                lf.Satz("L1", std::string(1080, static_cast<char>('a' + i)));
            }
            ELDADatei::Abschliessen({&bg, &lf});
            fertig = true;
        } catch (const EInOutError&) {
        }
        Entschaerfen();
        return fertig;
    }

private:
    FesteUhr uhr_{Zeitpunkt{Datum{2018, 9, 5}, 9, 7, 45, 120}};
    testing::TemporaererArbeitsordner ordner_;
};

TEST_F(ELDAPaar, BeideOderKeine) {
    Frueher();
    const Stand vorher = StandLesen(".");
    BeideOderKeine(Lauf, &vorher);
}

}  // namespace
}  // namespace qz::fi
