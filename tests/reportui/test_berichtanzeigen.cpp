// Writing the copies of the report text file in the working folder.
#include <gtest/gtest.h>

#include "arbeitsordner.h"
#include "reportui/berichtanzeigen.h"

namespace qz {
namespace {

// Needs only the temporary working folder, since the functions under test read and write relative
// file names there.
class BerichtKopienDateien : public testing::Arbeitsordner {};

TEST_F(BerichtKopienDateien, FixtureGivesByteExactCopies) {
    // BerichtLesen returns the report text unchanged. With Excel mode off, only VAMO.TXT and
    // VAMO.HTM are written. The second call, with Excel mode on, also replaces brelixon.csv with
    // the fixture's CSV.
    Schreiben("vamo.doc", Fixture("bericht.doc"));
    Schreiben("brelixon.csv", "alt");
    const std::string bericht = BerichtLesen();
    BerichtKopienSchreiben(bericht, false);
    EXPECT_EQ(bericht, Fixture("bericht.doc"));
    EXPECT_EQ(Lesen("VAMO.TXT"), Fixture("bericht.doc"));
    EXPECT_EQ(Lesen("VAMO.HTM"), Fixture("bericht.htm"));
    // outside Excel mode the CSV copy stays as it was
    EXPECT_EQ(Lesen("brelixon.csv"), "alt");

    BerichtKopienSchreiben(BerichtLesen(), true);
    EXPECT_EQ(Lesen("brelixon.csv"), Fixture("bericht.csv"));
}

TEST_F(BerichtKopienDateien, MissingReportFileLeavesEmptyCopies) {
    // With no vamo.doc in the folder, the text is empty and every copy is still overwritten. The
    // old VAMO.TXT is emptied, and the HTML copy holds only kHtmlKopf.
    Schreiben("VAMO.TXT", "alter Bericht");
    const std::string bericht = BerichtLesen();
    BerichtKopienSchreiben(bericht, true);
    EXPECT_EQ(bericht, "");
    EXPECT_EQ(Lesen("VAMO.TXT"), "");
    EXPECT_EQ(Lesen("VAMO.HTM"), kHtmlKopf);
    EXPECT_EQ(Lesen("brelixon.csv"), "");
}

TEST_F(BerichtKopienDateien, KopieAbgleichenRewritesOnlyADifferentCopy) {
    Schreiben("VAMO.TXT", "gleich");
    auto vorher = std::filesystem::last_write_time("VAMO.TXT");
    // The file time is moved one hour back so an untouched file stays recognisable. Equal content
    // keeps that time, different content rewrites the file, and a missing file is created.
    std::filesystem::last_write_time("VAMO.TXT", vorher - std::chrono::hours(1));
    KopieAbgleichen("VAMO.TXT", "gleich");
    EXPECT_EQ(std::filesystem::last_write_time("VAMO.TXT"), vorher - std::chrono::hours(1));
    KopieAbgleichen("VAMO.TXT", "anders");
    EXPECT_EQ(Lesen("VAMO.TXT"), "anders");
    KopieAbgleichen("neu.txt", "x");
    EXPECT_EQ(Lesen("neu.txt"), "x");
}

}  // namespace
}  // namespace qz
