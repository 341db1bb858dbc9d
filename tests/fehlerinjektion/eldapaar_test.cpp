// Two ELDA files of one run finished together (the wage slips for the social
// insurance and for the tax office), run once without a fault and then once
// for every file call N of that run with the N-th call failing: afterwards
// either both files are complete and the call returned, or it raised an
// error and neither file is there; never one without the other, never an
// earlier run's file, never a temporary.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <string>

#include "core/clock.h"
#include "core/errors.h"
#include "core/files.h"
#include "elda/eldarahmen.h"
#include "fehlerinjektion/dateiaufrufe.h"
#include "fehlerinjektion/umgebung.h"

namespace qz::fi {
namespace {

class ELDAPaar : public ::testing::Test {
protected:
    void SetUp() override {
        vorher_ = fs::current_path();
        std::string muster = (fs::temp_directory_path() / "qzpaar-XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        ordner_ = muster;
        fs::current_path(ordner_);
        UhrSetzen(&uhr_);
    }
    void TearDown() override {
        Entschaerfen();
        UhrSetzen(nullptr);
        fs::current_path(vorher_);
        std::error_code ec;
        fs::remove_all(ordner_, ec);
    }

    // An earlier run's pair, then this run's; true when it returned.
    static bool Lauf(const Auftrag& auftrag) {
        for (const auto& e : fs::directory_iterator(".")) fs::remove_all(e.path());
        fs::create_directory("ELDA");
        DateiErsetzen("ELDA\\FIRMA.BG", std::string_view("frühere Datei\r\n"));
        DateiErsetzen("ELDA\\FIRMA.LF", std::string_view("frühere Datei\r\n"));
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
    fs::path vorher_;
    fs::path ordner_;
};

TEST_F(ELDAPaar, BeideOderKeine) {
    ASSERT_TRUE(Lauf(Auftrag{}));
    const long anzahl = Entschaerfen();
    const Stand neu = StandLesen(".");
    ASSERT_EQ(neu.size(), 3u);  // the folder and the two files
    ASSERT_GT(anzahl, 0);
    const struct {
        const char* name;
        Modus modus;
        int fehler;
    } arten[] = {{"ENOSPC", Modus::Einmal, ENOSPC}, {"EIO", Modus::Einmal, EIO}, {"voll", Modus::VollerDatentraeger, 0}};
    int abgebrochen = 0;
    for (long n = 1; n <= anzahl; ++n) {
        for (const auto& art : arten) {
            const bool fertig = Lauf(Auftrag{art.modus, n, art.fehler});
            if (!Injiziert()) continue;
            SCOPED_TRACE(std::string(art.name) + " bei Aufruf " + std::to_string(n) + " " +
                         (static_cast<std::size_t>(n) <= Aufrufe().size() ? Aufrufe()[n - 1] : ""));
            const Stand nachher = StandLesen(".");
            if (fertig) {
                EXPECT_EQ(nachher, neu);
            } else {
                ++abgebrochen;
                EXPECT_EQ(nachher, (Stand{{"ELDA/", ""}}));
            }
        }
    }
    EXPECT_GT(abgebrochen, 0);
}

}  // namespace
}  // namespace qz::fi
