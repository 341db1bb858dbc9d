/*
 * Checks the two payroll editions, 2017 and 2018. It covers the values each edition carries per
 * year and the current edition, which EditionWaehlen switches for the whole run and
 * EditionGewaehlt swaps for one scope. It also checks MBGM mode, which needs both the edition's
 * flag and a marker file in the working folder.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "editions/edition.h"

namespace qz {
namespace {

TEST(Edition, BothYearsCarryTheirValuesAndOneIsChosenPerRun) {
    // Before any choice the current edition is 2018; the test ends with 2018 chosen again so later
    // tests see that default.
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
    // An unknown year throws and leaves the earlier choice in place, as the next check shows.
    EXPECT_THROW(EditionWaehlen(2019), std::invalid_argument);
    EXPECT_EQ(AktuelleEdition().jahr, 2018);
}

TEST(Edition, ChosenForAScopeAndRestoredAfterwards) {
    EditionWaehlen(2018);
    {
        EditionGewaehlt gewaehlt(Edition2017());
        // Addresses are compared: each edition is a single object returned by reference, and the
        // guard points the current edition at that object.
        EXPECT_EQ(&AktuelleEdition(), &Edition2017());
    }
    EXPECT_EQ(&AktuelleEdition(), &Edition2018());
}

TEST(Edition, MbgmModeNeedsTheEditionsModeAndTheMarkerFile) {
    const auto vorher = std::filesystem::current_path();
    std::string muster = (std::filesystem::temp_directory_path() / "qzedition-XXXXXX").string();
    ASSERT_NE(::mkdtemp(muster.data()), nullptr);
    // The marker is written by a relative name after moving into a fresh temporary folder, so no
    // leftover marker elsewhere can decide the result.
    std::filesystem::current_path(muster);
    for (const Edition* e : {&Edition2018(), &Edition2017()}) {
        EditionGewaehlt gewaehlt(*e);
        EXPECT_FALSE(MbgmModusAktiv()) << e->jahr;
        std::ofstream(kMbgmAktivMarker) << "";
        // With the marker present the result follows the edition's hatMbgmModus flag; the marker
        // is removed so the next edition starts without it.
        EXPECT_EQ(MbgmModusAktiv(), e->hatMbgmModus) << e->jahr;
        std::filesystem::remove(kMbgmAktivMarker);
    }
    std::filesystem::current_path(vorher);
    std::filesystem::remove_all(muster);
}

}  // namespace
}  // namespace qz
