// The mBGM records field by field, against bodies written by hand from the
// record layouts (positions 21 on).
#include <gtest/gtest.h>

#include <string>

#include "data/abrechnungssatz.h"
#include "data/dienstgebersatz.h"
#include "data/personalsatz.h"
#include "elda/mbgm_format.h"

namespace qz::test {
namespace {

// Checks each mBGM formatter against expected strings built by hand from the record layouts, with
// fixed time stamps and the padding written out field by field. Every body covers positions 21 on,
// so full record lengths are checked as size plus 20. The package case writes the global employer
// data and empties it again at its end, so later cases start from empty fields.
const mBGMZeit kZeit{2018, 11, 5, 9, 3, 4};

std::string B(std::size_t n, char c = ' ') { return std::string(n, c); }

TEST(mBGMFormat, Meldungsreferenz) {
    Personalsatz p;
    p.FamName = "Al";
    p.PersonalNr = 7;
    // The name is padded with '-' to 10 characters and the number shown as four digits, then date
    // and time follow unpadded: 2018-11-5 9:03:04 gives 2018115 and 934.
    EXPECT_EQ(mBGMMeldungsreferenz(p, kZeit), "Al--------0007-2018115-934");
    p.FamName = "Mustermannfrau";
    p.PersonalNr = 12345;
    // Longer values are cut: the name to its first 10 characters and 12345 to 1234.
    EXPECT_EQ(mBGMMeldungsreferenz(p, kZeit), "Mustermann1234-2018115-934");
}

TEST(mBGMFormat, MeldungssatzGoldenBody) {
    Personalsatz p;
    p.FamName = "Al";
    p.Vorname = "Eva";
    p.PersonalNr = 7;
    p.SVNr = "1234";
    p.mREFU = "U1";
    p.mREFV = "V2";
    p.mVERG = "";
    const std::string r = mBGMMeldungRumpf(p, kZeit, -10.0L);
    const std::string erwartet = "Al--------0007-2018115-934" + B(14) + "U1" + B(38) + "V2" + B(38) + "1234" + B(6) +
                                 "Al" + B(68) + "Eva" + B(67) + "-0000001000" + " " + B(24);
    EXPECT_EQ(r, erwartet);
    // Fields of 40, 40, 40, 10, 70 and 70 make 270; adding 11 for the amount, 1 for mVERG and 24
    // fill gives 306, and 326 with the 20-byte head.
    EXPECT_EQ(r.size() + 20, 326u);
    p.mVERG = "MX";
    // A positive amount uses all 11 places for digits, 120.00 giving 00000012000, and only the
    // first character M of mVERG is kept.
    EXPECT_EQ(mBGMMeldungRumpf(p, kZeit, 120.0L).substr(270, 12), "00000012000M");
}

TEST(mBGMFormat, PaketGoldenBody) {
    Dienstgeberdaten = {};
    Dienstgeberdaten.DGBeitragsKontonummer = "987654";
    Dienstgeberdaten.DGName = "Muster GmbH";
    Dienstgeberdaten.DGTelefon = "01/234";
    Dienstgeberdaten.DGEMail = "a@b.at";
    const mBGMZeit z{2018, 3, 5, 14, 7, 9};
    EXPECT_EQ(mBGMPaketreferenz("DEMO", z), "DEMO2018351479");
    EXPECT_EQ(mBGMPaketkennung("DEMO", z), "DEMO_mBGM2018351479");
    EXPECT_EQ(mBGMPaketkennung("EINSEHRLANGERNAME", z), "EINSEHRLANGERNAME_2018351479");
    const std::string r = mBGMPaketRumpf("DEMO", z, 3, 2018, -110.0L, 2);
    // The package sum has its own sign character before 11 digits: -110.00 gives - and
    // 00000011000, then the count 2 as six digits.
    const std::string erwartet = "DEMO2018351479" + B(26) + "987654" + B(4) + "Muster GmbH" + B(59) +
                                 "DEMO_mBGM2018351479" + B(11) + "N" + "01/234" + B(44) + "a@b.at" + B(54) +
                                 "032018" + "-" + "00000011000" + "000002";
    EXPECT_EQ(r, erwartet);
    EXPECT_EQ(r.size() + 20, 305u);
    Dienstgeberdaten = {};
}

TEST(mBGMFormat, Tarifbloecke) {
    Abrechnungssatz a;
    a.mBSGR = "D1";
    a.mERGB = "P01";
    a.VVON = 3;
    a.KEUE = true;
    EXPECT_EQ(mBGMTarifart(a), 1);
    EXPECT_EQ(mBGMTarifRumpf(1, a), "D1  P01            03J");
    a.KEUE = false;
    EXPECT_EQ(mBGMTarifRumpf(1, a), "D1  P01            03 ");
    a.VonDatum = 12;
    // A from-day makes kind 2; a to-day equal to it keeps kind 2, and a different one gives kind
    // 3.
    EXPECT_EQ(mBGMTarifart(a), 2);
    EXPECT_EQ(mBGMTarifRumpf(2, a), "D1  P01            12");
    a.BisDatum = 12;
    EXPECT_EQ(mBGMTarifart(a), 2);
    a.VonDatum = 3;
    a.BisDatum = 17;
    EXPECT_EQ(mBGMTarifart(a), 3);
    EXPECT_EQ(mBGMTarifRumpf(3, a), "D1  P01            0317");
    EXPECT_EQ(mBGMTarifRumpf(1, a).size() + 20, 42u);
    EXPECT_EQ(mBGMTarifRumpf(2, a).size() + 20, 41u);
    EXPECT_EQ(mBGMTarifRumpf(3, a).size() + 20, 43u);
}

TEST(mBGMFormat, BasisUndPosition) {
    EXPECT_EQ(mBGMBasisRumpf("AB", -1.25L), "AB-0000000125");
    EXPECT_EQ(mBGMBasisRumpf("SZ", 1234.5L), "SZ00000123450");
    // The rate sign comes from the caller, the rate is in thousandths of a percent over six digits
    // (6.35 gives 006350), and the amount is signed in 11 digits of cents.
    EXPECT_EQ(mBGMPositionRumpf("A10", '-', 6.35L, -63.5L), "A10-006350-00000006350");
    EXPECT_EQ(mBGMPositionRumpf("T01", '+', 39.75L, 397.5L), "T01+039750+00000039750");
    EXPECT_EQ(mBGMPositionRumpf("Z02", '+', 100.0L, 12.3L), "Z02+100000+00000001230");
    EXPECT_EQ(mBGMPositionRumpf("T01", '+', 0, 0).size() + 20, 42u);
}

TEST(mBGMFormat, Beitragszeitraum) {
    EXPECT_EQ(mBGMBeitragszeitraum(3, 2018), "032018");
    EXPECT_EQ(mBGMBeitragszeitraum(12, 2019), "122019");
}

}  // namespace
}  // namespace qz::test
