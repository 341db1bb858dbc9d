// The copies of the report text file and the viewer's lines, checked against
// golden files written by hand from the conversion rules.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "reportui/berichtkopien.h"

namespace qz {
namespace {

std::string Fixture(const std::string& name) {
    std::ifstream f(std::string(QZ_TEST_DATA) + "/reportui/" + name, std::ios::binary);
    EXPECT_TRUE(f.good()) << name;
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(BerichtKopien, HtmlAndCsvOfTheFixtureAreByteExact) {
    const std::string bericht = Fixture("bericht.doc");
    EXPECT_EQ(BerichtAlsHtml(bericht), Fixture("bericht.htm"));
    EXPECT_EQ(BerichtAlsCsv(bericht), Fixture("bericht.csv"));
}

TEST(BerichtKopien, HtmlRules) {
    struct Fall {
        std::string ein, aus;
    } faelle[] = {
        {"", ""},
        {"a  b", "a&nbsp;&nbsp;b"},
        {"x<y>&z", "x&lt;y&gt;&amp;z"},
        {"&nbsp;", "&amp;nbsp;"},
        {"\f", "\f<br><br><br>\f"},
        {"a\r\nb", "a\r<BR>\nb"},
        {"\r\r", "\r<BR>\r<BR>"},
        {"\xe4\xdf\"'", "\xe4\xdf\"'"},
    };
    for (const auto& f : faelle) EXPECT_EQ(BerichtAlsHtml(f.ein), std::string(kHtmlKopf) + f.aus) << f.ein;
}

TEST(BerichtKopien, CsvTurnsPointsIntoCommasAndDropsRules) {
    EXPECT_EQ(BerichtAlsCsv("Brutto;1.234,56;\r\n"), "Brutto;1,234,56;\r\n");
    EXPECT_EQ(BerichtAlsCsv("____=====___\r\n\f;x"), "\r\n\f;x");
}

TEST(BerichtZeilen, FixtureLinesWithFormFeedAsThreeBlankLines) {
    const std::vector<std::string> erwartet = {
        "Lohnzettel März 2018", "Straße  1 & Söhne", "__________", "Brutto<Netto>=1.234,50;x",
        " ", " ", " ", "Jürgen",
        // "Rest" has no CR and is not shown
    };
    EXPECT_EQ(BerichtZeilen(Fixture("bericht.doc")), erwartet);
}

TEST(BerichtZeilen, FormFeedInsideALineKeepsTheTextCollected) {
    EXPECT_EQ(BerichtZeilen("ab\fcd\r\n"), (std::vector<std::string>{" ", " ", " ", "abcd"}));
    EXPECT_EQ(BerichtZeilen("\r\n\r\n"), (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(BerichtZeilen("ohne Zeilenende").empty());
}

std::string Zeilen(int n, bool mitSeitenvorschub = false) {
    std::string s;
    for (int i = 1; i <= n; ++i) {
        if (mitSeitenvorschub && i % 1000 == 1) s += '\f';
        s += "Zeile " + std::to_string(i) + "\r\n";
    }
    return s;
}

TEST(BerichtZeilen, AtMostTenThousandLinesAndTheNotice) {
    auto z = BerichtZeilen(Zeilen(12000));
    ASSERT_EQ(z.size(), 10001u);
    EXPECT_EQ(z[9999], "Zeile 10000");
    EXPECT_EQ(z[10000], kZeilenHinweis);

    // exactly 10000 lines: no notice
    z = BerichtZeilen(Zeilen(10000));
    ASSERT_EQ(z.size(), 10000u);
    EXPECT_EQ(z.back(), "Zeile 10000");

    // the blank lines of form feeds do not count towards the limit
    z = BerichtZeilen(Zeilen(12000, true));
    ASSERT_EQ(z.size(), 10001u + 3 * 11);
    // line 10001 begins with a form feed: its blank lines come before the notice
    EXPECT_EQ(z[z.size() - 5], "Zeile 10000");
    EXPECT_EQ(z[z.size() - 4], " ");
    EXPECT_EQ(z.back(), kZeilenHinweis);
}

}  // namespace
}  // namespace qz
