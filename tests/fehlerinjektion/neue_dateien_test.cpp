// Two new files replaced together (DateienErsetzen, as the ELDA wage slips
// for the social insurance and the tax office), run once without a fault
// and then once for every file call N with the N-th call failing, also with
// a disk that stays full from then on: afterwards either both files are
// there and complete and the call returned, or it raised an error and
// neither is there; never one without the other, never a temporary.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <string>

#include "core/errors.h"
#include "core/files.h"
#include "fehlerinjektion/dateiaufrufe.h"
#include "fehlerinjektion/umgebung.h"

namespace qz::fi {
namespace {

class NeueDateien : public ::testing::Test {
protected:
    void SetUp() override {
        vorher_ = fs::current_path();
        std::string muster = (fs::temp_directory_path() / "qzneu-XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        ordner_ = muster;
        fs::current_path(ordner_);
    }
    void TearDown() override {
        Entschaerfen();
        fs::current_path(vorher_);
        std::error_code ec;
        fs::remove_all(ordner_, ec);
    }

    // True when it returned.
    static bool Lauf(const Auftrag& auftrag) {
        for (const auto& e : fs::directory_iterator(".")) fs::remove_all(e.path());
        fs::create_directory("ELDA");
        const std::string bg(2000, 'b'), lf(3000, 'l');
        const NeuerInhalt paar[] = {{"ELDA\\FIRMA.BG", bg}, {"ELDA\\FIRMA.LF", lf}};
        Scharf(auftrag);
        bool fertig = false;
        try {
            DateienErsetzen(paar);
            fertig = true;
        } catch (const EInOutError&) {
        }
        Entschaerfen();
        return fertig;
    }

private:
    fs::path vorher_;
    fs::path ordner_;
};

TEST_F(NeueDateien, BeideOderKeine) {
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
