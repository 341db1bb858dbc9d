#include "data/sperren.h"

#include <stdexcept>

#include "arbeitsordner_fixture.h"
#include "lesbarer_testname.h"
#include "sperrmeldung.h"

namespace qz {
namespace {

using testing::ArbeitsordnerTest;

using testing::kSperrMeldung;
const std::string kTextPersonal = "Daten (Typ) bearbeiten";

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
    const char* vorhanden;  // lock file that exists before the command
    bool (*nehmen)(SperrenSatz&);
    bool genommen;          // the command may go on
    bool uebernommen;       // the existing file counts as a leftover and is erased at the end
};

class SperrenGehaltenTest : public ArbeitsordnerTest, public ::testing::WithParamInterface<GehalteneSperre> {};

TEST_P(SperrenGehaltenTest, HeldLockRefusesWithSharedMessageAndLeavesItAlone) {
    const auto& fall = GetParam();
    Schreiben(fall.vorhanden, "fremd");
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
    // A foreign lock stays as it was, a leftover is gone, and nothing of ours is left.
    if (fall.uebernommen) {
        EXPECT_FALSE(Existiert(fall.vorhanden));
    } else {
        EXPECT_EQ(Lesen(fall.vorhanden), "fremd");
    }
    for (const char* name : {"FIRMA.SAB", "FIRMA.SPE", "FIRMA.SAD"}) {
        if (std::string(name) != fall.vorhanden) {
            EXPECT_FALSE(Existiert(name)) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SperrenGehaltenTest,
    ::testing::Values(GehalteneSperre{"FIRMA.SAB", &AbrechnungsSperrenNehmen, false, false},
                      GehalteneSperre{"FIRMA.SPE", &AbrechnungsSperrenNehmen, false, false},
                      GehalteneSperre{"FIRMA.SPE", &DienstnehmerLoeschSperrenNehmen, false, false},
                      // Deleting an employee does not test ".SAB": one found while it holds
                      // ".SPE" is a leftover, which it erases at its end.
                      GehalteneSperre{"FIRMA.SAB", &DienstnehmerLoeschSperrenNehmen, true, true},
                      GehalteneSperre{"FIRMA.SPE", &PersonalSperreNehmen, false, false},
                      GehalteneSperre{"FIRMA.SAB", &PersonalSperreNehmen, true, false},
                      GehalteneSperre{"FIRMA.SAD", &AdressSperreNehmen, false, false}),
    [](const ::testing::TestParamInfo<GehalteneSperre>& i) { return qz::testing::LesbarerTestname(i.index, std::string(i.param.vorhanden) + (i.param.genommen ? "_geht_weiter" : "_verweigert")); });

TEST_F(SperrenTest, HeldLogLockRefusesSilently) {
    Schreiben("FIRMA.SDP", "DSGVO-Protokoll");
    SperrenSatz sperren("FIRMA");
    EXPECT_FALSE(ProtokollSperreNehmen(sperren));
    EXPECT_TRUE(dialoge.log.empty());
    EXPECT_TRUE(Existiert("FIRMA.SDP"));
}

TEST_F(SperrenTest, FailedGroupKeepsLocksTakenBefore) {
    SperrenSatz sperren("FIRMA");
    ASSERT_TRUE(AdressSperreNehmen(sperren));
    Schreiben("FIRMA.SPE", "fremd");
    EXPECT_FALSE(AbrechnungsSperrenNehmen(sperren));
    EXPECT_EQ(sperren.Gehalten(), std::vector<std::string>{"FIRMA.SAD"});
    EXPECT_FALSE(Existiert("FIRMA.SAB"));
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
