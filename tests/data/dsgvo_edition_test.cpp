// The data-protection log belongs to the 2018 edition: the 2017 edition
// keeps none, whichever command asks for an entry.
#include <gtest/gtest.h>

#include "arbeitsordner_fixture.h"
#include "core/files.h"
#include "data/dsgvo.h"
#include "editions/edition.h"
#include "ui/testing/recording_shell.h"

namespace qz {
namespace {

class DsgvoEdition : public testing::ArbeitsordnerTest {
protected:
    void TearDown() override {
        EditionWaehlen(2018);
        ArbeitsordnerTest::TearDown();
    }
    RecordingShell shell;
};

TEST_F(DsgvoEdition, NurDieEditionVon2018SchreibtDasProtokoll) {
    struct Fall {
        int edition;
        bool geschrieben;
    };
    for (const Fall f : {Fall{2017, false}, Fall{2018, true}}) {
        SCOPED_TRACE(f.edition);
        EditionWaehlen(f.edition);
        EXPECT_EQ(DsgvoProtokollieren("FIRMA", "Dienstgeber öffnen "), f.geschrieben);
        EXPECT_EQ(DateiExistiert("FIRMA.DSP"), f.geschrieben);
        EXPECT_FALSE(DateiExistiert("FIRMA.SDP"));  // no lock left behind
    }
    EditionWaehlen(2017);
    DsgvoProtokollAbfragen("FIRMA");  // exports the existing log, adds nothing
    EXPECT_EQ(DsgvoProtokollLesen("FIRMA").size(), 1u);
}

}  // namespace
}  // namespace qz
