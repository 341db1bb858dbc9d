// Two new files replaced together (DateienErsetzen, as the ELDA wage slips
// for the social insurance and the tax office), run once without a fault
// and then once for every file call N with the N-th call failing, also with
// a disk that stays full from then on: afterwards either both files are
// there and complete and the call returned, or it raised an error and
// neither is there; never one without the other, never a temporary.
#include <gtest/gtest.h>

#include <string>

#include "core/errors.h"
#include "core/files.h"
#include "fehlerinjektion/dateiaufrufe.h"
#include "fehlerinjektion/umgebung.h"
#include "temp_arbeitsordner.h"

namespace qz::fi {
namespace {

class NeueDateien : public ::testing::Test {
protected:
    void SetUp() override { ordner_.Betreten("qzneu"); }
    void TearDown() override {
        Entschaerfen();
        ordner_.Verlassen();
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
    testing::TemporaererArbeitsordner ordner_;
};

TEST_F(NeueDateien, BeideOderKeine) { BeideOderKeine(Lauf); }

}  // namespace
}  // namespace qz::fi
