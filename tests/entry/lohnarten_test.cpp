// The window of the additional wage types: amounts, total and free sums on
// every change, the catalogue and the field filters.
#include <gtest/gtest.h>

#include "entry/lohnarten.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/test_runner.h"

namespace qz::test {
namespace {

// Each test builds the wage-type window on a calculation state of its own. The window writes its
// total and the three free sums into that state, and the tests read them back from there.
class LohnartenTest : public ::testing::Test {
protected:
    // Fills row n through the same setters the code uses. Each setter recalculates, so the total
    // and free sums already include the row once the call returns.
    void Zeile(int n, const std::string& anzahl, const std::string& satz, bool lst, bool sv, bool db) {
        f.AnzahlEdit(n).SetText(anzahl);
        f.SatzEdit(n).SetText(satz);
        f.LstCheck(n).SetChecked(lst);
        f.SVCheck(n).SetChecked(sv);
        f.DB_KommCheck(n).SetChecked(db);
    }
    long double Summe() const { return z.LohnartenSumme; }

    ScriptedDialogs dialoge;
    ui::TestAblauf ablauf;
    // Declared before f, so it is constructed first and f is built on a living state. Members are
    // destroyed in reverse order, so the window goes before the state and before the dialog and
    // run helpers.
    Berechnungszustand z;
    TPersFormLohnarten f{z};
};

TEST_F(LohnartenTest, BetragIstAnzahlMalSatz) {
    Zeile(1, "2", "12,50", true, true, true);
    EXPECT_EQ(f.BetragEdit(1).Text(), "25,00");
    EXPECT_EQ(f.SummeLohnartenEdit.Text(), "25,00");
    EXPECT_EQ(Summe(), 25);
}

TEST_F(LohnartenTest, DieSummeAddiertDieGerundetenBetraege) {
    // Each row is 1 × 0,006, shown as 0,01. The total adds the three shown amounts to 0,03, not
    // 0,018 rounded to 0,02.
    for (int n = 1; n <= 3; ++n) Zeile(n, "1", "0,006", true, true, true);
    EXPECT_EQ(f.BetragEdit(1).Text(), "0,01");
    EXPECT_EQ(f.SummeLohnartenEdit.Text(), "0,03");
    // The expected 0,03 passes through the same Real48 conversion as the stored total, so the
    // comparison can be exact.
    EXPECT_EQ(Summe(), static_cast<long double>(Real48(0.03L)));
}

TEST_F(LohnartenTest, JedeAenderungRechnetDieVierSummenNeu) {
    Zeile(1, "1", "100", false, true, true);   // free of wage tax
    Zeile(2, "1", "20", true, false, true);    // free of social insurance
    Zeile(3, "1", "3", true, true, false);     // free of DB and municipal tax
    Zeile(4, "2", "0,5", false, false, false); // free of all three
    // A cleared box makes the row free of that deduction. The total is 100 + 20 + 3 + 2 × 0,5 =
    // 124. Lst-free rows 1 and 4 give 101, SV-free rows 2 and 4 give 21, and DB-free rows 3 and 4
    // give 4.
    EXPECT_EQ(Summe(), 124);
    EXPECT_EQ(static_cast<long double>(z.LohnartenLstFrei), 101);
    EXPECT_EQ(static_cast<long double>(z.LohnartenSVFrei), 21);
    EXPECT_EQ(static_cast<long double>(z.LohnartenDBKommFrei), 4);
    EXPECT_EQ(f.FreiBetrLabel.Caption(), "(Lst-frei: 101,00  SV-frei: 21,00  DB,Komm-frei: 4,00)");

    f.SVCheck(1).SetChecked(false);  // a flag set from code recomputes too
    EXPECT_EQ(static_cast<long double>(z.LohnartenSVFrei), 121);
    // Row 2 grows by 10, so the total is 134. Because the row is SV-free, the SV-free sum of 121
    // becomes 131.
    f.SatzEdit(2).SetText("30");
    EXPECT_EQ(Summe(), 134);
    EXPECT_EQ(static_cast<long double>(z.LohnartenSVFrei), 131);
}

TEST_F(LohnartenTest, EingabefilterDerZeilen) {
    struct Fall {
        const char* eingabe;
        const char* code;
    };
    // Letters are removed from the code, and input left without any digit becomes 0.
    for (const Fall& fall : {Fall{"1a", "1"}, Fall{"abc", "0"}, Fall{"", "0"}, Fall{"13", "13"}}) {
        f.CodeEdit(1).UserInput(fall.eingabe);
        EXPECT_EQ(f.CodeEdit(1).Text(), fall.code) << fall.eingabe;
    }
    // A unit typed after the count is dropped while typing.
    f.AnzahlEdit(2).UserInput("2 Std");
    EXPECT_EQ(f.AnzahlEdit(2).Text(), "2");
    f.SatzEdit(2).UserInput("-");
    EXPECT_EQ(f.SatzEdit(2).Text(), "-");
    EXPECT_EQ(f.BetragEdit(2).Text(), "0,00");  // a lone "-" is left without recalculating
    // The text is checked only after focus has moved to the count field of the same row.
    f.TextEdit(3).UserInput(std::string("Pr\x08\xE4mie\xFE", 8));
    f.AnzahlEdit(3).UserInput("1");  // leaves the text field
    EXPECT_EQ(f.TextEdit(3).Text(), "Prämie");
}

TEST_F(LohnartenTest, DerKatalogSetztTextUndHaken) {
    // Code 13 comes from the catalogue: its text replaces the row text, and it clears the Lst and
    // DB boxes while ticking SV.
    f.CodeEdit(1).UserInput("13");
    f.AnzahlEdit(1).UserInput("1");  // leaving the code looks it up
    EXPECT_EQ(f.TextEdit(1).Text(), "Auslandsmontage steuerfrei");
    EXPECT_FALSE(f.LstCheck(1).Checked());
    EXPECT_TRUE(f.SVCheck(1).Checked());
    EXPECT_FALSE(f.DB_KommCheck(1).Checked());
    // With count 1 and rate 50 the row is free of wage tax and of DB, so both of those free sums
    // are 50 and the SV-free sum stays 0.
    f.SatzEdit(1).UserInput("50");
    EXPECT_EQ(static_cast<long double>(z.LohnartenLstFrei), 50);
    EXPECT_EQ(static_cast<long double>(z.LohnartenSVFrei), 0);
    EXPECT_EQ(static_cast<long double>(z.LohnartenDBKommFrei), 50);

    f.TextEdit(2).UserInput("eigener Text");
    // Code 15 is not in the catalogue, which gives one message; the typed text and the unticked
    // boxes stay as they were.
    f.CodeEdit(2).UserInput("15");
    f.AnzahlEdit(2).UserInput("1");
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Code 15 ist nicht verfügbar!"});
    EXPECT_EQ(f.TextEdit(2).Text(), "eigener Text");
    EXPECT_FALSE(f.LstCheck(2).Checked());

    dialoge.log.clear();
    f.CodeEdit(3).UserInput("0");
    f.TextEdit(3).UserInput("x");  // code "0": nothing is looked up
    EXPECT_TRUE(dialoge.log.empty());
    // The catalogue holds 44 entries.
    EXPECT_EQ(LohnartenTabelle().size(), 44u);
}

TEST_F(LohnartenTest, SchliessenRechnetUndSetztDieVormonatsangabeZurueck) {
    f.Label9.SetCaption("von 12/2017");
    // Closing through the Schliessen button resets the previous-month caption to "von ...".
    // Closing the window directly leaves the caption as it was set.
    ablauf.BeiModal("TPersFormLohnarten", [](ui::Form& w) { w.Get<ui::Button>("SchliessenButton").UserClick(); });
    f.ShowModal();
    EXPECT_EQ(f.Label9.Caption(), "von ...");
    f.Label9.SetCaption("von 12/2017");
    ablauf.BeiModal("TPersFormLohnarten", [](ui::Form& w) { w.UserClose(); });
    f.ShowModal();
    EXPECT_EQ(f.Label9.Caption(), "von 12/2017");
}

}  // namespace
}  // namespace qz::test
