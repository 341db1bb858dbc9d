// Amount columns, label filling and the report text file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include <vector>

#include "berichte_umgebung.h"
#include "core/errors.h"
#include "reports/berichtsrahmen.h"
#include "ui/application.h"

namespace qz {
namespace {

// Each case gives an amount, a field width, the decimals and the expected text. The amount is
// right-aligned and rounded to the decimals, and an amount wider than its field comes out whole.
// For example, 1234567.891 at width 6 gives the ten characters "1234567.89", 0.125 at two decimals
// gives "0.13", and 2.5 with no decimals gives "3".
TEST(Betragsspalte, WidthAndDecimals) {
    const struct {
        long double wert;
        int breite, stellen;
        const char* text;
    } faelle[] = {
        {1234567.891L, 12, 2, "  1234567.89"},
        {1234567.891L, 6, 2, "1234567.89"},  // four characters wider than its field
        {0, 12, 2, "        0.00"},
        {-506.39L, 12, 2, "     -506.39"},
        {0.125L, 6, 2, "  0.13"},  // halves away from zero
        {-0.125L, 6, 2, " -0.13"},
        {2.5L, 5, 0, "    3"},
        {42.77L, 6, 2, " 42.77"},
    };
    for (const auto& f : faelle) EXPECT_EQ(BetragSpalte(f.wert, f.breite, f.stellen), f.text) << f.text;
    // The number is right-aligned in the width; 123 in a width of 1 keeps all three digits.
    EXPECT_EQ(ZahlSpalte(12, 12), "          12");
    EXPECT_EQ(ZahlSpalte(3, 1), "3");
    EXPECT_EQ(ZahlSpalte(123, 1), "123");
}

// The label fills 31 places, so a fitting 12-wide amount puts the bar at 31 + 12 = 43. The
// 10-character amount in a 6-wide field puts it at 31 + 10 = 41, so the rest of the line moves
// with the amount's real length.
TEST(Betragsspalte, WideAmountShiftsTheRestOfTheLine) {
    const std::string normal = Aufgefuellt("Gehalt:", 31) + BetragSpalte(12.5L, 12, 2) + "|";
    const std::string breit = Aufgefuellt("Gehalt:", 31) + BetragSpalte(1234567.891L, 6, 2) + "|";
    EXPECT_EQ(normal.find('|'), 43u);
    EXPECT_EQ(breit.find('|'), 41u);
    EXPECT_EQ(Aufgefuellt("Gehalt:", 31) + BetragSpalte(1234567.891L, 12, 2), Aufgefuellt("Gehalt:", 31) + "  1234567.89");
}

// "Sachbezüge:" has 11 characters. Padded to 31 and followed by a 12-wide amount, the line has 43
// bytes only if each umlaut takes one byte.
TEST(Betragsspalte, UmlautsAreSingleBytes) {
    const std::string zeile = Aufgefuellt("Sachbezüge:", 31) + BetragSpalte(1, 12, 2);
    EXPECT_EQ(zeile.size(), 43u);
    EXPECT_EQ(zeile.substr(0, 12), "Sachbez\xFCge: ");
    EXPECT_EQ(Aufgefuellt("ÜÄÖß§", 6), "\xDC\xC4\xD6\xDF\xA7 ");
    // a longer label is kept whole
    EXPECT_EQ(Aufgefuellt("Einbehaltene freiwillige Beiträge:", 10), "Einbehaltene freiwillige Beitr\xE4ge:");
}

// A text column never breaks its line: control characters become blanks,
// byte for byte, so the width is the same.
TEST(Textspalte, SteuerzeichenAlsLeerzeichen) {
    struct Fall {
        std::string text;
        int breite;
        std::string aufgefuellt, rechtsbuendig;
    };
    // The NUL case is built with an explicit length of 5, since a plain literal would end at the
    // NUL. In the fourth case six characters in a width of 2 stay whole with no padding, and the
    // last case keeps bytes above 0x7F.
    const std::vector<Fall> faelle = {
        {"Hu\r\nber", 10, "Hu  ber   ", "   Hu  ber"},
        {"A\tB", 4, "A B ", " A B"},
        {std::string("x\0y\x7F\f", 5), 6, "x y   ", " x y  "},
        {"\x1F\x01Lang", 2, "  Lang", "  Lang"},
        {"Gr\xFC\xDF", 5, "Gr\xFC\xDF ", " Gr\xFC\xDF"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Aufgefuellt(f.text, f.breite), f.aufgefuellt) << f.text;
        EXPECT_EQ(Rechtsbuendig(f.text, f.breite), f.rechtsbuendig) << f.text;
    }
}

class Rahmen : public testing::BerichtTest {};

// The old content of vamo.doc is replaced, not appended to. Zeile ends with CR LF, Seitenwechsel
// writes a form feed with its own line end, and Text adds no line end, so "Seite 2" follows its
// form feed directly.
TEST_F(Rahmen, ReportFileLinesAndFormFeeds) {
    Schreiben("vamo.doc", "alter Inhalt, der verschwindet");
    {
        Berichtsdatei aus;
        aus.Zeile("Kopf ä");
        aus.Zeile();
        aus.Seitenwechsel();
        aus.Text("\f");
        aus.Zeile("Seite 2");
        aus.Schliessen();
    }
    EXPECT_EQ(Bericht(), "Kopf \xE4\r\n\r\n\f\r\n\fSeite 2\r\n");
}

// The exception leaves the scope without Schliessen. The file must still hold all 20000 lines in
// order, plus the unterminated text.
TEST_F(Rahmen, ReportFileKeepsItsLinesInOrderPastTheBufferAndWhenTheReportEndsEarly) {
    std::string erwartet;
    try {
        Berichtsdatei aus;
        for (int i = 0; i < 20000; ++i) {  // several times the gathered block
            const std::string zeile = "Zeile " + std::to_string(i);
            aus.Zeile(zeile);
            erwartet += zeile + "\r\n";
        }
        aus.Text("ohne Zeilenende");
        erwartet += "ohne Zeilenende";
        throw EInOutError("Abbruch");
    } catch (const EInOutError&) {
    }
    EXPECT_EQ(Bericht(), erwartet);
}

// The getpid suffix keeps the linked file apart between test processes. Afterwards vamo.doc is a
// plain file holding the report, and the linked file still reads "privat".
TEST_F(Rahmen, LinkAtTheReportFileIsReplacedNotWrittenThrough) {
    const std::filesystem::path draussen =
        std::filesystem::temp_directory_path() / ("qz_draussen_" + std::to_string(::getpid()));
    Schreiben(draussen.string(), "privat");
    std::filesystem::create_symlink(draussen, "vamo.doc");
    {
        Berichtsdatei aus;
        aus.Zeile("Bericht");
        aus.Schliessen();
    }
    EXPECT_FALSE(std::filesystem::is_symlink("vamo.doc"));
    EXPECT_EQ(Bericht(), "Bericht\r\n");
    EXPECT_EQ(Lesen(draussen.string()), "privat");
    std::filesystem::remove(draussen);
    // Only the report file is left: no temporary.
    for (const auto& e : std::filesystem::directory_iterator("."))
        EXPECT_EQ(e.path().filename().string().find("vamo.doc.neu"), std::string::npos) << e.path();
}

// With the payroll file absent, the probe returns AbrechnungsdateiFehlt and its datei names
// "FIRMA.ABR". Later the probe with "ANDERE" passes although no ANDERE.PER exists.
TEST_F(Rahmen, ProbesAndTheirMessages) {
    Personal({});
    const Dateipruefung ohneAbrechnungen = BerichtsdateienPruefen("FIRMA", "ABR");
    EXPECT_EQ(ohneAbrechnungen, Dateipruefung::AbrechnungsdateiFehlt);
    EXPECT_EQ(ohneAbrechnungen.datei, "FIRMA.ABR");
    Abrechnungen({});
    EXPECT_EQ(BerichtsdateienPruefen("FIRMA", "ABR"), Dateipruefung::Verfuegbar);
    std::filesystem::remove("FIRMA.PER");
    // A failed probe ends the report after its message.
    EXPECT_THROW(BerichtsdateienVerfuegbar("FIRMA", "ABR"), ui::StillerAbbruch);
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{MeldungDateiVerwendet("FIRMA.PER")});
    // the employee file always belongs to the current employer
    Personal({});
    Abrechnungen({});
    std::filesystem::rename("FIRMA.ABR", "ANDERE.ABR");
    EXPECT_EQ(BerichtsdateienPruefen("ANDERE", "ABR"), Dateipruefung::Verfuegbar);
}

}  // namespace
}  // namespace qz
