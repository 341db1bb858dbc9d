#include <gtest/gtest.h>

#include "editions/edition.h"

namespace qz {
namespace {

TEST(Edition, BothYearsCarryTheirValuesAndOneIsChosenPerRun) {
    EXPECT_EQ(AktuelleEdition().jahr, 2018);
    EditionWaehlen(2017);
    const Edition& e17 = AktuelleEdition();
    EXPECT_EQ(e17.mutexName, "Lohnverrechnung 2017");
    EXPECT_EQ(e17.versionsNummer, 25);
    EXPECT_EQ(e17.versionstext, "2017.12.29");
    EXPECT_EQ(e17.Versionsvariante(), 8);
    EditionWaehlen(2018);
    const Edition& e18 = AktuelleEdition();
    EXPECT_EQ(e18.mutexName, "Lohnverrechnung 2018");
    EXPECT_EQ(e18.anwendungsTitel, "Lohnverrechnung 2018");
    EXPECT_EQ(e18.versionsNummer, 27);
    EXPECT_EQ(e18.versionstext, "2018.11.28 - ZUZ");
    EXPECT_EQ(e18.Vorjahr(), 2017);
    EXPECT_THROW(EditionWaehlen(2019), std::invalid_argument);
    EXPECT_EQ(AktuelleEdition().jahr, 2018);
}

}  // namespace
}  // namespace qz
