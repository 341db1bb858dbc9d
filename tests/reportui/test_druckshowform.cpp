// The report viewer: opening a report, the list, fonts, the buttons that
// open the copies, and printing onto the recording canvas.
#include <gtest/gtest.h>

#include <algorithm>

#include "arbeitsordner.h"
#include "core/errors.h"
#include "data/begleitprogramme.h"
#include "reportui/berichtanzeigen.h"
#include "reportui/berichtdruck.h"
#include "reportui/druckshowform.h"
#include "ui/application.h"
#include "ui/testing/recording_canvas.h"
#include "ui/testing/recording_shell.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/test_runner.h"

namespace qz {
namespace {

using Kind = ui::CanvasCall::Kind;
using Aufruf = RecordingShell::Aufruf;

// Builds numbered report lines from von to bis inclusive, each ended with CRLF as in the report
// files; for example Zeilen(1, 2) gives "Zeile 1\r\nZeile 2\r\n", and von greater than bis gives
// an empty string.
std::string Zeilen(int von, int bis, const std::string& praefix = "Zeile ") {
    std::string s;
    for (int i = von; i <= bis; ++i) s += praefix + std::to_string(i) + "\r\n";
    return s;
}

// A 24-bit BMP of w x h white pixels.
std::string Bmp(int w, int h) {
    // Each pixel row is padded to a multiple of 4 bytes; for w = 30, 90 bytes round up to 92, so
    // Bmp(30, 15) has 1380 data bytes and 1434 bytes in all.
    const int zeile = (w * 3 + 3) / 4 * 4;
    const int daten = zeile * h;
    // The 54 header bytes are all overwritten below, so only the pixel data keeps the 0xFF fill
    // that makes every pixel white.
    std::string b(54 + daten, '\xff');
    // Writes v little-endian into the four bytes at offset at, as the BMP header fields require.
    auto u32 = [&](int at, int v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&](int at, int v) {
        b[at] = static_cast<char>(v & 0xFF);
        b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
    };
    b[0] = 'B';
    b[1] = 'M';
    // File size, reserved zero, then the pixel data offset 54 right after the 14-byte file header
    // and 40-byte info header.
    u32(2, 54 + daten);
    u32(6, 0);
    u32(10, 54);
    u32(14, 40);
    // Width and height are signed fields; a positive height makes the rows bottom-up, which does
    // not matter for an all-white image.
    u32(18, w);
    u32(22, h);
    // One colour plane, 24 bits per pixel, no compression, then the pixel data size, the
    // resolution fields and zero palette counts.
    u16(26, 1);
    u16(28, 24);
    u32(30, 0);
    u32(34, daten);
    u32(38, 2835);
    u32(42, 2835);
    u32(46, 0);
    u32(50, 0);
    return b;
}

class Viewer : public testing::Arbeitsordner {
protected:
    // The base setup runs first, and all forms are freed before the main menu form is created, so
    // no viewer from an earlier test is left over. The stored user name is written here so that
    // printing does not ask for it; UserNameIsAskedOnce removes it to test the question.
    void SetUp() override {
        Arbeitsordner::SetUp();
        ui::Anwendung().FreeAll();
        ui::Anwendung().CreateForm<ui::Form>("THauptmenue");
        ui::Anwendung().Screen().fixedPitchFonts = {"Lucida Console", "Courier New", "Consolas"};
        ExcelExport = false;
        LogoDrucken = true;
        BerichtsdateiName = "vamo.doc";
        Schreiben(kBenutzerNameDatei, "Maria Muster");
    }
    void TearDown() override {
        ui::Anwendung().FreeAll();
        Arbeitsordner::TearDown();
    }

    // Writes the report under the name set in BerichtsdateiName and opens a new viewer on it. Each
    // call yields a separate form, so an earlier reference stays usable.
    TDruckShowForm& Oeffnen(const std::string& bericht) {
        Schreiben("vamo.doc", bericht);
        TDruckShowForm* v = BerichtAnzeigen();
        EXPECT_NE(v, nullptr);
        return *v;
    }

    // The TextOut calls of the last print job.
    std::vector<ui::CanvasCall> Texte() const { return drucker.Calls(Kind::TextOut); }
    // Returns the first TextOut call whose text matches exactly, or nullptr when there is none;
    // the tests look up lines, page counters and footers this way to check their position and
    // font.
    const ui::CanvasCall* Text(const std::string& t) const {
        for (const auto& c : drucker.Calls())
            if (c.kind == Kind::TextOut && c.text == t) return &c;
        return nullptr;
    }

    // The tests read these after each action: the forms shown, the messages and inputs, the files
    // opened or programs started, and the calls drawn on the printer.
    ui::TestAblauf ablauf;
    ScriptedDialogs dialoge;
    RecordingShell shell;
    RecordingCanvas drucker;
};

// With ExcelExport off, the Excel button stays hidden and an existing brelixon.csv is left
// untouched, while the text copy repeats the report byte for byte.
TEST_F(Viewer, ShowsTheFixtureAndWritesTheCopies) {
    Schreiben("brelixon.csv", "alt");
    auto& v = Oeffnen(Fixture("bericht.doc"));
    EXPECT_EQ(v.Caption(), "Bericht");
    EXPECT_TRUE(v.Visible());
    EXPECT_EQ(ablauf.gezeigt.back(), "TDruckShowForm");
    EXPECT_EQ(v.ListBox1.Items().Strings(),
              (std::vector<std::string>{"Lohnzettel März 2018", "Straße  1 & Söhne", "__________", "Brutto<Netto>=1.234,50;x",
                                        " ", " ", " ", "Jürgen"}));
    EXPECT_EQ(v.ListBox1.ItemIndex(), 0);
    EXPECT_FALSE(v.SpeedButton6.Visible());
    EXPECT_EQ(Lesen("VAMO.TXT"), Fixture("bericht.doc"));
    EXPECT_EQ(Lesen("VAMO.HTM"), Fixture("bericht.htm"));
    EXPECT_EQ(Lesen("brelixon.csv"), "alt");
}

// Turning on ExcelExport before opening both writes the CSV copy and shows the Excel button.
TEST_F(Viewer, ExcelModeWritesTheCsvCopyAndShowsTheExcelButton) {
    ExcelExport = true;
    auto& v = Oeffnen(Fixture("bericht.doc"));
    EXPECT_TRUE(v.SpeedButton6.Visible());
    EXPECT_EQ(Lesen("brelixon.csv"), Fixture("bericht.csv"));
}

// The list stops after 10000 report lines and adds kZeilenHinweis as item 10000, giving 10001
// items for 12000 lines, while the text copy still holds all 12000.
TEST_F(Viewer, LongReportShowsTenThousandLinesAndTheNotice) {
    auto& v = Oeffnen(Zeilen(1, 12000));
    ASSERT_EQ(v.ListBox1.Items().Count(), 10001);
    EXPECT_EQ(v.ListBox1.Items()[9999], "Zeile 10000");
    EXPECT_EQ(v.ListBox1.Items()[10000], kZeilenHinweis);
    EXPECT_EQ(Lesen("VAMO.TXT"), Zeilen(1, 12000));
}

// No report file is written here, yet a viewer still appears with an empty list; the HTML copy
// then holds only kHtmlKopf, and printing draws nothing.
TEST_F(Viewer, MissingReportFileShowsNothingAndPrintsNothing) {
    TDruckShowForm* v = BerichtAnzeigen();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->ListBox1.Items().Empty());
    EXPECT_EQ(Lesen("VAMO.TXT"), "");
    EXPECT_EQ(Lesen("VAMO.HTM"), kHtmlKopf);
    v->SpeedButton13.UserClick();
    EXPECT_TRUE(drucker.Calls().empty());
}

// A directory named VAMO.HTM makes the HTML copy impossible to write. The viewer is then neither
// returned nor shown, and only kKopienFehler is reported. Because the text copy survives, it is
// written before the HTML copy.
TEST_F(Viewer, CopyThatCannotBeWrittenGivesTheMessageAndNoViewer) {
    std::filesystem::create_directory("VAMO.HTM");
    Schreiben("vamo.doc", "Bericht\r\n");
    EXPECT_EQ(BerichtAnzeigen(), nullptr);
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kKopienFehler});
    EXPECT_EQ(std::count(ablauf.gezeigt.begin(), ablauf.gezeigt.end(), "TDruckShowForm"), 0);
    // the text copy written before stays
    EXPECT_EQ(Lesen("VAMO.TXT"), "Bericht\r\n");
}

// With no stored font file, the list uses the first configured fixed-pitch font at size 8, with 13
// size choices and a scroll width of 3000.
TEST_F(Viewer, StoredFontRules) {
    {
        auto& v = Oeffnen("a\r\n");
        EXPECT_EQ(v.ListBox1.GetFont().name, "Lucida Console");
        EXPECT_TRUE(v.ListBox1.GetFont().fixedPitch);
        EXPECT_EQ(v.FontCombobox.Text(), "Lucida Console");
        EXPECT_EQ(v.ListBox1.GetFont().size, 8);
        EXPECT_EQ(v.SchriftgradComboBox.Text(), "8");
        EXPECT_EQ(v.SchriftgradComboBox.Items().Count(), 13);
        EXPECT_EQ(v.ListBox1.ScrollWidth(), 3000);
        // the font box holds the screen's fixed-pitch fonts, sorted, and the two entries
        EXPECT_EQ(v.FontCombobox.Items().Strings(),
                  (std::vector<std::string>{"... Standard-Schrift", "Consolas", "Courier New", "Lucida Console", "Zeige alle ..."}));
    }
    // the last name after ';' counts
    Schreiben(kBerichtFontDatei, "Arial;Courier New");
    // The file holds "Arial;Courier New", so Courier New is used.
    auto& v = Oeffnen("a\r\n");
    EXPECT_EQ(v.ListBox1.GetFont().name, "Courier New");
    EXPECT_TRUE(v.ListBox1.GetFont().fixedPitch);  // the stored name keeps the report fixed-pitch
    EXPECT_EQ(v.FontCombobox.Text(), "Courier New");

    // closing writes the list's font name without line end; the viewer is hidden, not freed
    v.FontCombobox.UserSelect(v.FontCombobox.Items().IndexOf("Consolas"));
    EXPECT_EQ(v.ListBox1.GetFont().name, "Consolas");
    // SpeedButton5 closes the viewer by hiding it; the font chosen in the box is stored and picked
    // up by the next viewer.
    v.SpeedButton5.UserClick();
    EXPECT_FALSE(v.Visible());
    EXPECT_EQ(Lesen(kBerichtFontDatei), "Consolas");
    EXPECT_EQ(Oeffnen("b\r\n").ListBox1.GetFont().name, "Consolas");

    // deleting the file brings back the standard font
    std::filesystem::remove(kBerichtFontDatei);
    EXPECT_EQ(Oeffnen("c\r\n").ListBox1.GetFont().name, "Lucida Console");
}

// "Zeige alle ..." replaces the fixed-pitch list with all fonts plus the standard entry and drops
// itself. Picking Arial still reports fixedPitch, and the standard entry goes back to Lucida
// Console and shows that name in the box.
TEST_F(Viewer, FontChoices) {
    Schreiben(kBerichtFontDatei, "Courier New");
    auto& v = Oeffnen("a\r\n");
    v.FontCombobox.UserSelect(v.FontCombobox.Items().IndexOf("Zeige alle ..."));
    EXPECT_EQ(v.FontCombobox.Items().Strings(),
              (std::vector<std::string>{"... Standard-Schrift", "Arial", "Courier New", "Lucida Console"}));
    v.FontCombobox.UserSelect(v.FontCombobox.Items().IndexOf("Arial"));
    EXPECT_EQ(v.ListBox1.GetFont().name, "Arial");
    EXPECT_TRUE(v.ListBox1.GetFont().fixedPitch);
    v.FontCombobox.UserSelect(v.FontCombobox.Items().IndexOf("... Standard-Schrift"));
    EXPECT_EQ(v.ListBox1.GetFont().name, "Lucida Console");
    EXPECT_EQ(v.FontCombobox.Text(), "Lucida Console");
}

TEST_F(Viewer, SizeBoxAndResize) {
    auto& v = Oeffnen("a\r\n");
    v.SchriftgradComboBox.UserSelect(v.SchriftgradComboBox.Items().IndexOf("12"));
    EXPECT_EQ(v.ListBox1.GetFont().size, 12);
    // Text that is not a number gives an error dialog and leaves the size at 12.
    v.SchriftgradComboBox.UserInput("zwölf");
    EXPECT_EQ(dialoge.log.back().art, ScriptedDialogs::Eintrag::Art::Fehler);
    EXPECT_EQ(dialoge.log.back().text, "'zwölf' ist kein gültiger Integerwert");
    EXPECT_EQ(v.ListBox1.GetFont().size, 12);

    // Resizing to 1000 x 600 keeps the list 24 pixels narrower and 90 pixels lower than the form.
    v.UserResize(1000, 600);
    EXPECT_EQ(v.ListBox1.Width(), 976);
    EXPECT_EQ(v.ListBox1.Height(), 510);

    // what report callers set afterwards
    v.Schriftgrad(8, 7);
    EXPECT_EQ(v.ListBox1.GetFont().size, 8);
    EXPECT_EQ(v.SchriftgradComboBox.Text(), "7");
}

// Each control opens its own file by name through the shell, except SpeedButton8, which starts the
// first entry of kRechnerProgramme; the expected calls follow the order of the clicks.
TEST_F(Viewer, ButtonsOpenTheCopiesByTheirNames) {
    ExcelExport = true;
    auto& v = Oeffnen(Fixture("bericht.doc"));
    v.SpeedButton12.UserClick();
    v.SpeedButton4.UserClick();
    v.SpeedButton6.UserClick();
    v.SpeedButton3.UserClick();
    v.SpeedButton9.UserClick();
    v.Label3.UserClick();
    v.Label5.UserClick();
    v.SpeedButton8.UserClick();
    EXPECT_EQ(shell.aufrufe, (std::vector<Aufruf>{{Aufruf::Art::Oeffnen, "VAMO.TXT", {}},
                                                  {Aufruf::Art::Oeffnen, "VAMO.HTM", {}},
                                                  {Aufruf::Art::Oeffnen, "brelixon.csv", {}},
                                                  {Aufruf::Art::Oeffnen, "vamo.doc", {}},
                                                  {Aufruf::Art::Oeffnen, "QZ_Handbuch.pdf", {}},
                                                  {Aufruf::Art::Oeffnen, "HTML\\InfoELDA.htm", {}},
                                                  {Aufruf::Art::Oeffnen, "ElUeNoti.TXT", {}},
                                                  {Aufruf::Art::Starten, kRechnerProgramme[0], {}}}));
    ASSERT_EQ(dialoge.Texte().size(), 2u);
    // rfind with position 0 checks for a prefix: one notice comes before the Excel open and one
    // before the Word open.
    EXPECT_EQ(dialoge.Texte()[0].rfind("brelixon versucht den Bericht mit Excel zu öffnen.", 0), 0u);
    EXPECT_EQ(dialoge.Texte()[1].rfind("brelixon versucht den Bericht mit Word zu öffnen.", 0), 0u);

    // with "Export für Excel" unticked since, only the hint and nothing opened
    ExcelExport = false;
    shell.aufrufe.clear();
    v.SpeedButton6.UserClick();
    EXPECT_TRUE(shell.aufrufe.empty());
    EXPECT_EQ(dialoge.Texte().back(),
              "Wählen Sie bitte in den Optionen für den Bericht: <<Export-Datei \"brelixon.csv\" für EXCEL erstellen>> "
              "um den Bericht in Excel zu öffnen!");
}

// The fixture writes no logo file, so the link reports the missing LOGO.bmp and still asks the
// shell to open it. The checkbox writes LogoDrucken, which the next viewer uses for its initial
// state.
TEST_F(Viewer, LogoLinkAndCheckBox) {
    auto& v = Oeffnen("a\r\n");
    EXPECT_TRUE(v.printLogoCheckBox.Checked());
    v.Label2.UserClick();
    ASSERT_EQ(dialoge.Texte().size(), 2u);
    EXPECT_EQ(dialoge.Texte()[1],
              "Die Datei LOGO.bmp existiert nicht. Erstellen Sie bitte eine neue Datei mit Ihrem Bildbearbeitungsprogramm.");
    EXPECT_EQ(shell.aufrufe.back().ziel, "LOGO.bmp");
    v.printLogoCheckBox.UserClick();
    EXPECT_FALSE(LogoDrucken);
    EXPECT_FALSE(Oeffnen("b\r\n").printLogoCheckBox.Checked());
}

// Opening the second report overwrites vamo.doc and the copies. The older viewer still prints its
// own lines, and its copy buttons write its own report back before opening it.
TEST_F(Viewer, OlderViewerPrintsAndOpensItsOwnReport) {
    auto& alt = Oeffnen(Zeilen(1, 3, "Dienstgeber A "));
    Oeffnen(Zeilen(1, 3, "Dienstgeber B "));
    EXPECT_TRUE(alt.Visible());
    alt.SpeedButton13.UserClick();
    auto texte = drucker.Texte();
    EXPECT_NE(std::find(texte.begin(), texte.end(), "Dienstgeber A 2"), texte.end());
    for (const auto& t : texte) EXPECT_EQ(t.find("Dienstgeber B"), std::string::npos);

    // opening the text copy from the older viewer brings back its report
    alt.SpeedButton12.UserClick();
    EXPECT_EQ(Lesen("VAMO.TXT"), Zeilen(1, 3, "Dienstgeber A "));
    alt.SpeedButton4.UserClick();
    EXPECT_EQ(Lesen("VAMO.HTM"), BerichtAlsHtml(Zeilen(1, 3, "Dienstgeber A ")));
}

// Adds a 30 x 15 logo file so that printed pages carry a logo.
class Drucken : public Viewer {
protected:
    void SetUp() override {
        Viewer::SetUp();
        Schreiben(kLogoDatei, Bmp(30, 15));
    }
};

// With two copies chosen, the job begins with a Select that carries the copy count, then BeginDoc
// with the job title, and ends with EndDoc. The 200 lines fill three pages, each with one logo
// Draw.
TEST_F(Drucken, SizeEightWithLogoOnTheRecordingCanvas) {
    auto& v = Oeffnen(Zeilen(1, 200));
    dialoge.druckKopien = 2;
    v.SpeedButton13.UserClick();

    auto calls = drucker.Calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, Kind::Select);
    EXPECT_EQ(calls[0].copies, 2);  // the copies chosen in the print dialog
    EXPECT_EQ(calls[1].kind, Kind::BeginDoc);
    EXPECT_EQ(calls[1].text, "brelixon QZ");
    EXPECT_EQ(calls.back().kind, Kind::EndDoc);
    EXPECT_EQ(drucker.Seiten(), 3);

    // the logo on every page at (100, 100) in its own size
    auto logos = drucker.Calls(Kind::Draw);
    ASSERT_EQ(logos.size(), 3u);
    EXPECT_EQ(logos[0].x, 100);
    EXPECT_EQ(logos[0].y, 100);
    EXPECT_EQ(logos[0].picture->Width(), 30);

    // 82 lines on page 1, then the page counter and line 83
    auto texte = drucker.Texte();
    auto seite2 = std::find(texte.begin(), texte.end(), "Seite: 2");
    ASSERT_NE(seite2, texte.end());
    EXPECT_EQ(seite2 - texte.begin(), 82);
    EXPECT_EQ(*(seite2 + 1), "Zeile 83");
    const auto* s2 = Text("Seite: 2");
    EXPECT_EQ(s2->x, 100);
    EXPECT_EQ(s2->y, 285);
    // The first report line is bold and twice the normal height, 48 against 24 at size 8. The
    // following page starts its counter at y 285 and its next line at y 327.
    const auto* z1 = Text("Zeile 1");
    EXPECT_EQ(z1->y, 289);
    EXPECT_TRUE(z1->font.bold);
    EXPECT_EQ(z1->font.height, 48);
    EXPECT_EQ(z1->font.name, "Lucida Console");
    const auto* z83 = Text("Zeile 83");
    EXPECT_EQ(z83->y, 327);
    EXPECT_FALSE(z83->font.bold);
    EXPECT_EQ(z83->font.height, 24);

    // the footer once, after the last line
    const auto* fuss = Text("Erstellt mit brelixon Lohnverrechnung von Maria Muster");
    ASSERT_NE(fuss, nullptr);
    EXPECT_EQ(fuss->x, 100);
    EXPECT_EQ(fuss->y, 2750);
    EXPECT_EQ(fuss->font.height, 12);
    EXPECT_EQ(texte.back(), fuss->text);
    EXPECT_EQ(std::count(texte.begin(), texte.end(), fuss->text), 1);
    EXPECT_EQ(ablauf.gezeigt.back(), "TsendenAnDruckerForm");
}

TEST_F(Drucken, HeaderBlockRepeatsAfterAutomaticBreak) {
    const std::string trenn(30, '_');
    auto& v = Oeffnen("KOPF\r\n" + trenn + "\r\nName  Betrag\r\n" + trenn + "\r\n" + Zeilen(1, 100));
    v.SpeedButton13.UserClick();
    auto texte = drucker.Texte();
    auto seite2 = std::find(texte.begin(), texte.end(), "Seite: 2");
    ASSERT_NE(seite2, texte.end());
    EXPECT_EQ(std::vector<std::string>(seite2 + 1, seite2 + 5),
              (std::vector<std::string>{trenn, "Name  Betrag", trenn, "Zeile 79"}));
}

// A form feed starts a new page: each such page gets its own footer and no "Seite:" counter. The
// line after it is found as "Zweiter " and is bold like a first line.
TEST_F(Drucken, FormFeedPagesCarryTheFooterAndNoCounter) {
    auto& v = Oeffnen("Erster\r\n" + Zeilen(1, 10) + "\fZweiter\r\n" + Zeilen(11, 20));
    v.SpeedButton13.UserClick();
    EXPECT_EQ(drucker.Seiten(), 2);
    auto texte = drucker.Texte();
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "Erstellt mit brelixon Lohnverrechnung von Maria Muster"), 2);
    EXPECT_EQ(std::find(texte.begin(), texte.end(), "Seite: 2"), texte.end());
    const auto* zweiter = Text("Zweiter ");
    ASSERT_NE(zweiter, nullptr);
    EXPECT_TRUE(zweiter->font.bold);
}

// The marker file only has to exist (it is written empty) to remove every footer, while the form
// feed still yields two pages.
TEST_F(Drucken, MarkerFileSuppressesTheFooter) {
    Schreiben(kOhneFusszeileDatei, "");
    auto& v = Oeffnen("a\r\n\fb\r\n");
    v.SpeedButton13.UserClick();
    for (const auto& t : drucker.Texte()) EXPECT_EQ(t.rfind("Erstellt mit", 0), std::string::npos);
    EXPECT_EQ(drucker.Seiten(), 2);
}

// Both a cancelled print dialog and zero copies end without a single canvas call.
TEST_F(Drucken, CancelledDialogPrintsNothing) {
    auto& v = Oeffnen(Zeilen(1, 10));
    dialoge.druckAbbrechen = true;
    v.SpeedButton13.UserClick();
    EXPECT_TRUE(drucker.Calls().empty());
    dialoge.druckAbbrechen = false;
    dialoge.druckKopien = 0;
    v.SpeedButton13.UserClick();
    EXPECT_TRUE(drucker.Calls().empty());
}

TEST_F(Drucken, MissingLogoIsReportedAndItsRoomKept) {
    std::filesystem::remove(kLogoDatei);
    auto& v = Oeffnen(Zeilen(1, 3));
    v.SpeedButton13.UserClick();
    ASSERT_EQ(dialoge.log.size(), 2u);
    EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Druck);
    EXPECT_EQ(dialoge.log[1].text, "HINWEIS: Datei LOGO.bmp existiert nicht! Bericht wird daher ohne Logo gedruckt.");
    EXPECT_TRUE(drucker.Calls(Kind::Draw).empty());
    EXPECT_EQ(Text("Zeile 2")->y, 354);

    // without the logo ticked: no room, 90 lines per page at size 8
    drucker.Leeren();
    v.printLogoCheckBox.UserClick();
    v.SpeedButton13.UserClick();
    EXPECT_EQ(Text("Zeile 2")->y, 154);
}

TEST_F(Drucken, ALogoLargerThanAPageCountsAsNoneAndIsNamed) {
    // 70 bytes whose header claims 20000 x 20000 pixels.
    std::string riesig = Bmp(1, 1).substr(0, 70);
    // Writes 20000 little-endian into both the width field at offset 18 and the height field at
    // offset 22, leaving the rest of the one-pixel header as built by Bmp.
    for (int i = 0; i < 4; ++i) riesig[18 + i] = riesig[22 + i] = static_cast<char>((20000 >> (8 * i)) & 0xFF);
    Schreiben(kLogoDatei, riesig);
    auto& v = Oeffnen(Zeilen(1, 3));
    v.SpeedButton13.UserClick();
    ASSERT_EQ(dialoge.log.size(), 2u);
    EXPECT_EQ(dialoge.log[1].text,
              "HINWEIS: Die Datei \"LOGO.bmp\" ist kein verwendbares Bild: Ihre Bildgröße ist ungültig oder größer als "
              "eine gedruckte Seite (höchstens 2480 x 3508 Bildpunkte). Bericht wird daher ohne Logo gedruckt.");
    EXPECT_TRUE(drucker.Calls(Kind::Draw).empty());
    EXPECT_EQ(Text("Zeile 2")->y, 354);  // the logo's room is kept
}

// At size 10, page 1 holds 67 lines, so page 2 continues with Zeile 68. The normal line height of
// 30 against 24 at size 8 fits three units per point at both sizes.
TEST_F(Drucken, SizeBoxSetsTheLayout) {
    auto& v = Oeffnen(Zeilen(1, 100));
    v.Schriftgrad(10, 10);
    v.SpeedButton13.UserClick();
    auto texte = drucker.Texte();
    auto seite2 = std::find(texte.begin(), texte.end(), "Seite: 2");
    ASSERT_NE(seite2, texte.end());
    EXPECT_EQ(*(seite2 + 1), "Zeile 68");
    EXPECT_EQ(Text("Zeile 2")->font.height, 30);

    // a size that is not a number prints nothing
    drucker.Leeren();
    // SetText sets the box without the input check, so the bad size is first caught by the print
    // command, which reports it and prints nothing.
    v.SchriftgradComboBox.SetText("x");
    v.SpeedButton13.UserClick();
    EXPECT_TRUE(drucker.Calls().empty());
    EXPECT_EQ(dialoge.log.back().text, "'x' ist kein gültiger Integerwert");
}

// A size that is not a whole number from 1 to 999 ends the print command
// with a message naming it: nothing reaches the printer, the program and the
// viewer stay open, and the next print with a usable size works.
TEST_F(Drucken, SizeOutsideTheRangeEndsThePrintCommandWithAMessage) {
    auto& v = Oeffnen(Zeilen(1, 100));
    // Covers zero, a negative value, both ends of the 32-bit int range and 1000; canvas and log
    // are emptied each time so that every check sees only this attempt.
    for (const char* groesse : {"0", "-8", "-2147483648", "1000", "2147483647"}) {
        SCOPED_TRACE(groesse);
        drucker.Leeren();
        dialoge.log.clear();
        v.SchriftgradComboBox.UserInput(groesse);  // the list itself takes any number
        v.SpeedButton13.UserClick();
        EXPECT_TRUE(drucker.Calls().empty());
        ASSERT_FALSE(dialoge.log.empty());
        EXPECT_EQ(dialoge.log.back().art, ScriptedDialogs::Eintrag::Art::Fehler);
        EXPECT_EQ(dialoge.log.back().text, DruckSchriftgroesseText(groesse));
        EXPECT_TRUE(v.Visible());
    }
    // Both ends of the allowed range complete a job that ends with EndDoc.
    for (const char* groesse : {"1", "999"}) {
        SCOPED_TRACE(groesse);
        drucker.Leeren();
        v.SchriftgradComboBox.UserInput(groesse);
        v.SpeedButton13.UserClick();
        EXPECT_GE(drucker.Seiten(), 1);
        EXPECT_EQ(drucker.Calls().back().kind, Kind::EndDoc);
    }
    // DruckSeitenumbruch rejects size 0 with a Fehler exception of its own, independently of the
    // viewer's message.
    EXPECT_THROW(DruckSeitenumbruch(0, true), Fehler);
    EXPECT_EQ(DruckSchriftgroesseText("0"),
              "Mit der Schriftgröße \"0\" kann der Bericht nicht gedruckt werden. Geben Sie bitte eine ganze Zahl "
              "von 1 bis 999 ein (z.B. 8).");
}

// Only one answer is scripted. The second print still finds the name, so it comes from the file
// written after the first question.
TEST_F(Drucken, UserNameIsAskedOnce) {
    std::filesystem::remove(kBenutzerNameDatei);
    auto& v = Oeffnen("a\r\n");
    dialoge.Eingaben({"Franz Huber"});
    v.SpeedButton13.UserClick();
    EXPECT_NE(Text("Erstellt mit brelixon Lohnverrechnung von Franz Huber"), nullptr);
    EXPECT_EQ(Lesen(kBenutzerNameDatei), "Franz Huber");
    drucker.Leeren();
    v.SpeedButton13.UserClick();  // no second question
    EXPECT_NE(Text("Erstellt mit brelixon Lohnverrechnung von Franz Huber"), nullptr);
}

TEST_F(Drucken, PrinterErrorAbortsTheJob) {
    // Fails at the third line with the text that the test expects in the error dialog.
    struct StoerDrucker : RecordingCanvas {
        void TextOut(int x, int y, const std::string& text) override {
            if (text == "Zeile 3") throw EInOutError("E/A-Fehler 28");
            RecordingCanvas::TextOut(x, y, text);
        }
    } stoer;
    auto& v = Oeffnen(Zeilen(1, 5));
    v.SpeedButton13.UserClick();
    EXPECT_EQ(dialoge.log.back().art, ScriptedDialogs::Eintrag::Art::Fehler);
    EXPECT_EQ(dialoge.log.back().text, "E/A-Fehler 28");
    // The job goes to this local canvas, leaving drucker empty; after the failure it ends with
    // Abort and never reaches EndDoc.
    EXPECT_EQ(stoer.Calls().back().kind, Kind::Abort);
    EXPECT_TRUE(stoer.Calls(Kind::EndDoc).empty());
    EXPECT_TRUE(drucker.Calls().empty());
}

}  // namespace
}  // namespace qz
