/*
 * Tests the wage tax comparison report and the single wage tax check against fixed expected text
 * and numbers. LstVergleichText builds a CRLF-separated text: a header line, a line of dashes and
 * then one row of six fixed-width numbers per base amount. LstVergleichSchreiben must write that
 * same text, replacing any older and longer file. LohnsteuerTestBerechnen may write the base back
 * into the income string it receives by reference. LstTestMeldung works from the form flags, and
 * only some of them change its result.
 */
#include "calc/lst_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/numconv.h"

namespace qz {
namespace {

// Splits on CRLF only, so a lone LF stays inside a line; a trailing CRLF adds no empty last
// element, e.g. "a\r\nb\r\n" gives {"a", "b"}.
std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto ende = text.find("\r\n", start);
        if (ende == std::string::npos) {
            zeilen.push_back(text.substr(start));
            break;
        }
        zeilen.push_back(text.substr(start, ende - start));
        start = ende + 2;
    }
    return zeilen;
}

// Compared byte for byte, so it must keep its single-byte character and its CRLF ending.
const std::string kKopf =
    " Grundlage   j\xE4hrlich  Lst2004   Lst2005  Diff05-04  TagesLst04(/30*30 tage)\r\n";

TEST(LstVergleich, ErsteZeilenByteGenau) {
    const std::string text = LstVergleichText(LstFormularWerte{});
    const std::string golden = kKopf +
        "-----------------------------------------------------------------------------\r\n"
        "    110.00   1320.00      0.00      0.00      0.00      0.00\r\n"
        "    120.00   1440.00      0.00      0.00      0.00      0.00\r\n"
        "    130.00   1560.00      0.00      0.00      0.00      0.00\r\n";
    ASSERT_GE(text.size(), golden.size());
    EXPECT_EQ(text.substr(0, golden.size()), golden);
    // Checks that the dash literal above really has 77 dashes plus CRLF.
    EXPECT_EQ(std::string(77, '-') + "\r\n", golden.substr(kKopf.size(), 79));
}

TEST(LstVergleich, TausendZeilenMitSechsZahlenJeZehnStellen) {
    const std::string text = LstVergleichText(LstFormularWerte{});
    ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
    const auto zeilen = Zeilen(text);
    // Header, dash line and 1000 rows; the bases start at 110 and rise by 10, so row 2+89 has base
    // 1000, row 2+189 has 2000 and the last row has 110 + 999 * 10 = 10100.
    ASSERT_EQ(zeilen.size(), 1002u);
    for (std::size_t i = 2; i < zeilen.size(); ++i) {
        ASSERT_EQ(zeilen[i].size(), 60u) << i;
        for (std::size_t feld = 0; feld < 6; ++feld) {
            // Each field is ten characters wide with two decimals, so its dot sits at offset 7, as
            // in "    110.00".
            EXPECT_EQ(zeilen[i][feld * 10 + 7], '.') << "Zeile " << i << " Feld " << feld;
        }
    }
    // 2004: 1000 * 0.385 - 327.027; 2005: (1809.68 * 5750 / 15000 - 345) / 12 - 0.06;
    // daily: (33.333 * 0.385 - 10.901) * 30.
    EXPECT_EQ(zeilen[2 + 89], "   1000.00  12000.00     57.97     29.00    -28.97     57.97");
    EXPECT_EQ(zeilen[2 + 189], "   2000.00  24000.00    434.85    412.33    -22.52    434.83");
    EXPECT_EQ(zeilen.back().substr(0, 20), "  10100.00 121200.00");
}

TEST(LstVergleich, AbsetzbetragWirktAufBeideMonatstarife) {
    LstFormularWerte f;
    f.alleinverdiener = true;
    // The flag lowers both monthly columns but not the daily column, which stays 434.83, so the
    // difference column is unchanged.
    const auto zeilen = Zeilen(LstVergleichText(f));
    // 2004: 2000 * 0.455 - 505.48; 2005: (4948.71 - 364) / 12 - 0.06; daily without credit.
    EXPECT_EQ(zeilen[2 + 189], "   2000.00  24000.00    404.52    382.00    -22.52    434.83");
}

class TempOrdner : public ::testing::Test {
protected:
    void SetUp() override {
        // The seed and the test name keep the folders of different tests and runs apart; leftovers
        // from an earlier run are removed first.
        ordner_ = std::filesystem::temp_directory_path() /
                  ("qz_lst_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(ordner_);
        std::filesystem::create_directories(ordner_);
    }
    void TearDown() override { std::filesystem::remove_all(ordner_); }
    std::filesystem::path ordner_;
};

TEST_F(TempOrdner, VergleichErsetztDieBerichtsdatei) {
    const auto datei = ordner_ / "vamo.doc";
    {
        std::ofstream alt(datei, std::ios::binary);
        // The old file is far longer than the report, so the equality check below fails if the old
        // bytes are not cut off.
        alt << std::string(200000, 'x');
    }
    LstVergleichSchreiben(datei.string(), LstFormularWerte{});
    std::ifstream ein(datei, std::ios::binary);
    const std::string inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    EXPECT_EQ(inhalt, LstVergleichText(LstFormularWerte{}));
    EXPECT_EQ(inhalt.substr(0, kKopf.size()), kKopf);
}

TEST(LohnsteuerTest, BerechnenUebernimmtGrundlageBeiNull) {
    LstFormularWerte f;
    std::string einkommen = "0";
    // An income of "0" is replaced by the base "2000,00", and the tax is computed from that base.
    EXPECT_EQ(LohnsteuerTestBerechnen(einkommen, "2000,00", f), "281,90");
    EXPECT_EQ(einkommen, "2000,00");

    einkommen = "2000";
    f.alleinerzieher = true;
    f.anzahlKinder = "5";
    EXPECT_EQ(LohnsteuerTestBerechnen(einkommen, "999", f), "171,15");
    EXPECT_EQ(einkommen, "2000");

    // "0,0" is not taken as "0": the base is not used, and the tax on zero is "0,00".
    einkommen = "0,0";
    EXPECT_EQ(LohnsteuerTestBerechnen(einkommen, "2000", f), "0,00");

    einkommen = "abc";
    EXPECT_THROW(LohnsteuerTestBerechnen(einkommen, "2000", f), EConvertError);
}

TEST(LohnsteuerTest, MeldungNurMitAlleinverdiener) {
    LstFormularWerte f;
    f.alleinerzieher = true;  // not taken into account here
    // Gives the same 281,90 as without the single-parent flag; only the sole-earner flag below
    // changes the result, which comes back unrounded with a decimal comma.
    EXPECT_NEAR(StrToFloat(LstTestMeldung("2000", f)), 281.9L, 1e-8L);
    f.alleinverdiener = true;
    const std::string meldung = LstTestMeldung("2000", f);
    EXPECT_EQ(meldung.substr(0, 13), "251,566666666") << meldung;
    EXPECT_THROW(LstTestMeldung("", f), EConvertError);
}

}  // namespace
}  // namespace qz
