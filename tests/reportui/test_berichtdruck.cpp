// Page layout of the printed report: page breaks, heading, repeated column
// header, page counter and footer, at the coordinates of the print layout.
#include <gtest/gtest.h>

#include <string>

#include "reportui/berichtdruck.h"

namespace qz {

void PrintTo(const DruckText& t, std::ostream* os) {
    *os << "(" << t.x << "," << t.y << " h" << t.hoehe << (t.fett ? " fett" : "") << " \"" << t.text << "\")";
}

namespace {

std::string Zeilen(int von, int bis) {
    std::string s;
    for (int i = von; i <= bis; ++i) s += "Zeile " + std::to_string(i) + "\r\n";
    return s;
}

// The report lines of a page (without page counter and footer).
std::vector<std::string> Inhalt(const DruckSeite& seite) {
    std::vector<std::string> z;
    for (const auto& t : seite.texte)
        if (t.y != kFusszeileY && t.text.rfind("Seite: ", 0) != 0) z.push_back(t.text);
    return z;
}

bool HatFusszeile(const DruckSeite& seite) {
    return !seite.texte.empty() && seite.texte.back().y == kFusszeileY;
}

TEST(BerichtDruck, LayoutValues) {
    struct Fall {
        int s;
        bool logo;
        int umbruch;
    } faelle[] = {{8, true, 83}, {8, false, 90}, {10, true, 68}, {10, false, 74}, {7, true, 93}, {18, false, 46}};
    for (const auto& f : faelle) EXPECT_EQ(DruckSeitenumbruch(f.s, f.logo), f.umbruch) << f.s << f.logo;
    EXPECT_EQ(DruckTexthoehe(8), 24);
}

TEST(BerichtDruck, SizeEightWithLogoBreaksAfter82LinesWithPageCounter) {
    DruckLayout l{8, true, true, "Erstellt mit x von y"};
    auto seiten = DruckSeitenPlanen(Zeilen(1, 200), l);
    ASSERT_EQ(seiten.size(), 3u);
    EXPECT_EQ(Inhalt(seiten[0]).size(), 82u);
    EXPECT_EQ(Inhalt(seiten[1]).size(), 82u);
    EXPECT_EQ(Inhalt(seiten[2]).size(), 36u);
    for (const auto& s : seiten) EXPECT_TRUE(s.logo);

    // page 1: the first line is a bold heading of double height, the others at y0 + r + d (h + 3)
    EXPECT_EQ(seiten[0].texte[0], (DruckText{100, 289, 48, true, "Zeile 1"}));
    EXPECT_EQ(seiten[0].texte[1], (DruckText{100, 354, 24, false, "Zeile 2"}));
    EXPECT_EQ(seiten[0].texte[81], (DruckText{100, 300 + 82 * 27, 24, false, "Zeile 82"}));

    // page 2: counter above the text, then line 83 at d = 1, not bold
    EXPECT_EQ(seiten[1].texte[0], (DruckText{100, 285, 24, false, "Seite: 2"}));
    EXPECT_EQ(seiten[1].texte[1], (DruckText{100, 327, 24, false, "Zeile 83"}));
    EXPECT_EQ(seiten[2].texte[0].text, "Seite: 3");

    // the footer only after the last line
    EXPECT_FALSE(HatFusszeile(seiten[0]));
    EXPECT_FALSE(HatFusszeile(seiten[1]));
    EXPECT_EQ(seiten[2].texte.back(), (DruckText{100, 2750, 12, false, "Erstellt mit x von y"}));
}

TEST(BerichtDruck, WithoutLogoNoRoomIsReserved) {
    auto seiten = DruckSeitenPlanen(Zeilen(1, 100), {10, false, false, ""});
    ASSERT_EQ(seiten.size(), 2u);
    EXPECT_EQ(Inhalt(seiten[0]).size(), 73u);
    EXPECT_FALSE(seiten[0].logo);
    EXPECT_EQ(seiten[0].texte[0], (DruckText{100, 100 - 5, 60, true, "Zeile 1"}));
    EXPECT_EQ(seiten[1].texte[0], (DruckText{100, 85, 30, false, "Seite: 2"}));
    EXPECT_EQ(seiten[1].texte[1], (DruckText{100, 133, 30, false, "Zeile 74"}));
    EXPECT_FALSE(HatFusszeile(seiten[1]));  // no footer text: nothing printed
}

TEST(BerichtDruck, MissingLogoKeepsItsRoom) {
    auto seiten = DruckSeitenPlanen(Zeilen(1, 3), {8, true, false, ""});
    EXPECT_FALSE(seiten[0].logo);
    EXPECT_EQ(seiten[0].texte[1].y, 354);
}

TEST(BerichtDruck, HeaderBlockRepeatsAfterAnAutomaticBreak) {
    const std::string trenn(40, '_');
    std::string text = "LOHNKONTO\r\n\r\n" + trenn + "\r\nName     Betrag\r\n" + trenn + "\r\n" + Zeilen(1, 160);
    auto seiten = DruckSeitenPlanen(text, {8, true, true, ""});
    ASSERT_EQ(seiten.size(), 3u);
    // page 1: 82 lines; short lines get five blanks appended
    auto p1 = Inhalt(seiten[0]);
    ASSERT_EQ(p1.size(), 82u);
    EXPECT_EQ(p1[1], "     ");
    // page 2: counter, header block at d = 1..3, then the text from d = 4 on
    const auto& t = seiten[1].texte;
    EXPECT_EQ(t[0].text, "Seite: 2");
    EXPECT_EQ(t[1], (DruckText{100, 327, 24, false, trenn}));
    EXPECT_EQ(t[2], (DruckText{100, 354, 24, false, "Name     Betrag"}));
    EXPECT_EQ(t[3], (DruckText{100, 381, 24, false, trenn}));
    EXPECT_EQ(t[4], (DruckText{100, 408, 24, false, "Zeile 78"}));
    // the header takes room: 3 + 79 lines on page 2
    EXPECT_EQ(Inhalt(seiten[1]).size(), 82u);
    EXPECT_EQ(Inhalt(seiten[2])[3], "Zeile 157");
}

TEST(BerichtDruck, LongHeaderBlockRepeatsFourLinesAndAnEmptyLine) {
    const std::string trenn(20, '_');
    std::string text = trenn + "\r\nA\r\nB\r\nC\r\nD\r\n" + trenn + "\r\n" + Zeilen(1, 100);
    auto seiten = DruckSeitenPlanen(text, {8, true, true, ""});
    ASSERT_GE(seiten.size(), 2u);
    auto p2 = Inhalt(seiten[1]);
    ASSERT_GE(p2.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(p2.begin(), p2.begin() + 5),
              (std::vector<std::string>{trenn, "A     ", "B     ", "C     ", ""}));
    EXPECT_EQ(seiten[1].texte[5].y, 300 + 5 * 27);
}

TEST(BerichtDruck, HeaderBlockOnlyFromPageOne) {
    std::string text = Zeilen(1, 90) + std::string(10, '_') + "\r\nKopf\r\n" + std::string(10, '_') + "\r\n" + Zeilen(91, 200);
    auto seiten = DruckSeitenPlanen(text, {8, true, true, ""});
    ASSERT_EQ(seiten.size(), 3u);
    // page 2 is not begun by a header block found only on page 2 ...
    EXPECT_EQ(seiten[1].texte[1].text, "Zeile 83");
    // ... nor is page 3: lines 83..161 with the three lines between them
    EXPECT_EQ(seiten[2].texte[1].text, "Zeile 162");
}

TEST(BerichtDruck, FormFeedClosesThePageWithFooterAndStopsTheCounter) {
    std::string text = Zeilen(1, 100) + "\fZweiter Dienstnehmer\r\n" + Zeilen(101, 200);
    auto seiten = DruckSeitenPlanen(text, {8, true, true, "Fuss"});
    ASSERT_EQ(seiten.size(), 4u);
    // page 2 (automatic) carries the counter, page 3 (form feed) and page 4 do not
    EXPECT_EQ(seiten[1].texte[0].text, "Seite: 2");
    EXPECT_FALSE(HatFusszeile(seiten[0]));
    EXPECT_TRUE(HatFusszeile(seiten[1]));
    // the line of the form feed is the heading of the new page: form feed removed, a blank appended
    EXPECT_EQ(seiten[2].texte[0], (DruckText{100, 289, 48, true, "Zweiter Dienstnehmer "}));
    EXPECT_FALSE(HatFusszeile(seiten[2]));
    EXPECT_EQ(seiten[3].texte[0].text, "Zeile 182");
    EXPECT_TRUE(HatFusszeile(seiten[3]));
    for (const auto& s : seiten)
        for (const auto& t : s.texte) EXPECT_NE(t.text, "Seite: 3");
}

TEST(BerichtDruck, FormFeedBeforePageTwoMeansNoCounter) {
    auto seiten = DruckSeitenPlanen("Titel\r\n\f\r\n" + Zeilen(1, 100), {8, true, true, ""});
    ASSERT_EQ(seiten.size(), 3u);
    EXPECT_EQ(seiten[1].texte[0], (DruckText{100, 289, 48, true, "      "}));
    for (const auto& s : seiten)
        for (const auto& t : s.texte) EXPECT_EQ(t.text.rfind("Seite:", 0), std::string::npos);
}

TEST(BerichtDruck, EmptyTextGivesOnePageWithFooter) {
    auto seiten = DruckSeitenPlanen("", {8, true, true, "Fuss"});
    ASSERT_EQ(seiten.size(), 1u);
    ASSERT_EQ(seiten[0].texte.size(), 1u);
    EXPECT_EQ(seiten[0].texte[0].text, "Fuss");
    // the last line needs no line end
    seiten = DruckSeitenPlanen("eins\r\nzwei", {8, false, false, ""});
    EXPECT_EQ(Inhalt(seiten[0]), (std::vector<std::string>{"eins     ", "zwei     "}));
}

}  // namespace
}  // namespace qz
