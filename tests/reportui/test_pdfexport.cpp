// The PDF writer (file structure, cross-reference table, objects) and the
// viewer's PDF export (pages, titles, footer, file name, notice window).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "arbeitsordner.h"
#include "core/clock.h"
#include "core/errors.h"
#include "reportui/berichtanzeigen.h"
#include "reportui/druckshowform.h"
#include "reportui/pdfexport.h"
#include "reportui/printpdf.h"
#include "ui/application.h"
#include "ui/testing/recording_canvas.h"
#include "ui/testing/recording_shell.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/test_runner.h"

namespace qz {
namespace {

using Aufruf = RecordingShell::Aufruf;

// Counts non-overlapping occurrences: each search resumes just past the end of the previous match,
// so "aaaa" holds "aa" twice, not three times.
std::size_t Anzahl(const std::string& text, const std::string& teil) {
    std::size_t n = 0;
    for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + teil.size())) ++n;
    return n;
}

// Reads a PDF as the writer lays it out and checks what a reader relies on:
// every cross-reference entry points at its "<n> 0 obj" line, startxref at
// the table, every content stream's length object holds its byte count.
struct PdfDatei {
    // Parses from the end of the file backwards, because the trailer locates the table. Every
    // check is an EXPECT, so a malformed file is reported but the remaining checks still run.
    explicit PdfDatei(std::string d) : doc(std::move(d)) {
        // The +2 skips the CRLF that precedes "xref", so xref is the offset of the keyword itself,
        // which is what startxref must name.
        const std::size_t xref = doc.rfind("\r\nxref\r\n") + 2;
        const std::size_t sx = doc.rfind("startxref\r\n");
        // The 11 skips "startxref\r\n". The number that follows must equal the offset found above.
        EXPECT_EQ(std::stoul(doc.substr(sx + 11)), xref);
        // Skips "xref\r\n" (6 bytes) to the subsection line "0 N".
        std::size_t p = xref + 6;
        // N counts entry 0 as well, so a file with objects 1..21 has N = 22 and the same value in
        // /Size.
        const std::size_t n = std::stoul(doc.substr(p + 2));  // "0 <N+1>"
        p = doc.find("\r\n", p) + 2;
        // Entry 0 is the head of the free list. Each entry is exactly 20 bytes, which is why p
        // advances in steps of 20.
        EXPECT_EQ(doc.substr(p, 20), "0000000000 65535 f\r\n");
        p += 20;
        // Entries 1..N-1 are in-use entries: a 10-digit offset, then " 00000 n\r\n". Object i's
        // offset is stored at offsets[i-1].
        for (std::size_t i = 1; i < n; ++i, p += 20) {
            const std::string eintrag = doc.substr(p, 20);
            EXPECT_EQ(eintrag.substr(10), " 00000 n\r\n");
            const std::size_t o = std::stoul(eintrag.substr(0, 10));
            offsets.push_back(o);
            // " 0 obj\r\n" is 8 bytes, so the compared length is the digit count of i plus 8; for
            // object 12 that is 10 bytes.
            EXPECT_EQ(doc.substr(o, std::to_string(i).size() + 8), std::to_string(i) + " 0 obj\r\n") << "object " << i;
        }
        // The trailer must follow the last entry directly, which also confirms that N matched the
        // number of entries.
        EXPECT_EQ(doc.substr(p, 8), "trailer\r");
        EXPECT_NE(doc.find("<< /Size " + std::to_string(n) + "\r\n", p), std::string::npos);
        // Searching for "/Type /Pages" cannot hit a page object, whose type is "/Page" followed by
        // CRLF. The first /Count after it is the page total.
        const std::size_t c = doc.find("/Count ", doc.find("/Type /Pages"));
        seiten = std::stoi(doc.substr(c + 7));
        // Counts page objects by their CRLF-terminated type line, which excludes the Pages node,
        // and requires one per page.
        EXPECT_EQ(Anzahl(doc, "<< /Type /Page\r\n"), static_cast<std::size_t>(seiten));
        // Page k's content stream is object 2k and its length is object 2k+1. Page 1 therefore
        // uses objects 2 and 3, page 2 uses 4 and 5.
        for (int k = 1; k <= seiten; ++k) {
            const std::string s = Inhalt(k);
            const std::string laenge = Objekt(2 * k + 1);
            // The length object holds the decimal byte count of the stream data, followed by CRLF.
            EXPECT_EQ(laenge, std::to_string(s.size()) + "\r\n") << "page " << k;
        }
    }
    // The body of object n (between its "obj" line and "endobj").
    std::string Objekt(int n) const {
        // offsets.at throws std::out_of_range for an object number that is not in the table. The
        // +2 skips the "n 0 obj" line.
        const std::size_t a = doc.find("\r\n", offsets.at(n - 1)) + 2;
        // The body ends at the first "endobj\r\n" after it.
        return doc.substr(a, doc.find("endobj\r\n", a) - a);
    }
    // The content stream of page k.
    std::string Inhalt(int k) const {
        const std::string o = Objekt(2 * k);
        // The data starts after "stream\r\n" and runs up to the last "endstream\r\n". It keeps the
        // CRLF ending the final operator, and the length object counts that CRLF.
        const std::size_t a = o.find("stream\r\n") + 8;
        return o.substr(a, o.rfind("endstream\r\n") - a);
    }
    // The whole file as read.
    std::string doc;
    // offsets[i-1] is the byte offset of object i, taken from the cross-reference table.
    std::vector<std::size_t> offsets;
    // The page total read from the Pages node's /Count.
    int seiten = 0;
};

// Each test runs in its own working folder, so files such as t.pdf start out absent.
class PrintPdf : public testing::Arbeitsordner {};

TEST_F(PrintPdf, SmallDocumentHasTheDocumentedObjectsAndTable) {
    // With the clock fixed at 2018-03-07 09:05:02, the CreationDate is predictable:
    // D:20180307090502.
    FesteUhr uhr({{2018, 3, 7}, 9, 5, 2});
    UhrSetzen(&uhr);
    TPrintPDF pdf;
    // The parentheses in the title must come out escaped as "T\(1\)" in the info object.
    pdf.TITLE = "T(1)";
    pdf.StartDocument();
    EXPECT_EQ(pdf.PageNumber(), 1);
    // y counts from the top of a 792-point page: y 60 gives "30 732 Td". The default size of 12 is
    // used. "(", ")" and "\" are escaped with a backslash, and ü is written as the single byte
    // 0xFC.
    pdf.PlaceText(30, 60, "Müller (a\\b)");
    pdf.Font.FontSize = 8;
    // Each memo line is followed by "0 -12.5 TD". An empty line still produces "() Tj". y 80 gives
    // 712.
    pdf.PlaceMemo(30, 80, {"x", ""});
    pdf.AddPage();
    EXPECT_EQ(pdf.PageNumber(), 2);
    // The name is set only at the end; FinishDocument writes the file under it.
    pdf.FileName = "t.pdf";
    pdf.FinishDocument();
    UhrSetzen(nullptr);
    const std::string d = Lesen("t.pdf");
    // The file on disk and the writer's in-memory document are byte for byte the same.
    EXPECT_EQ(d, pdf.Dokument());
    EXPECT_EQ(PdfDatei(d).seiten, 2);

    // Header and info object from offset 10.
    EXPECT_EQ(d.substr(0, 10), "%PDF-1.4\r\n");
    // The 10-byte header puts object 1, the info object, at offset 10.
    EXPECT_EQ(d.substr(10, 9), "1 0 obj\r\n");
    EXPECT_NE(d.find("/CreationDate (D:20180307090502)\r\n/Creator (brelixon QZ)\r\n"), std::string::npos);
    EXPECT_NE(d.find("/Title (T\\(1\\))\r\n/ModDate ()\r\n>>\r\nendobj\r\n2 0 obj\r\n<< /Length 3 0 R >>\r\nstream\r\n"),
              std::string::npos);
    const std::string seite1 =
        "BT\r\n/F5 12 Tf\r\n30 732 Td\r\n(M\xfcller \\(a\\\\b\\)) Tj\r\nET\r\n"
        "BT\r\n/F5 8 Tf\r\n30 712 Td\r\n(x) Tj\r\n0 -12.5 TD\r\n() Tj\r\n0 -12.5 TD\r\nET\r\n";
    // Page 1's stream is followed by its length object 3, then by page 2's content object 4, which
    // refers to length object 5.
    EXPECT_NE(d.find("stream\r\n" + seite1 + "endstream\r\nendobj\r\n3 0 obj\r\n" + std::to_string(seite1.size()) +
                     "\r\nendobj\r\n4 0 obj\r\n<< /Length 5 0 R >>\r\n"),
              std::string::npos);
}

TEST_F(PrintPdf, NumberingAndTableForSeveralPagesAndAnImage) {
    struct Fall {
        int seiten;
        bool bild;
    };
    // One page, three pages, and two pages with an image, so that both the per-page objects and
    // the image's one extra object are checked.
    for (const Fall f : {Fall{1, false}, Fall{3, false}, Fall{2, true}}) {
        SCOPED_TRACE(f.seiten);
        TPrintPDF pdf;
        pdf.StartDocument();
        for (int k = 1; k <= f.seiten; ++k) {
            if (k > 1) pdf.AddPage();
            pdf.PlaceText(30, 60, "Seite " + std::to_string(k));
        }
        const int I = f.bild ? 1 : 0;
        // A 2 x 1 image with 3 bytes per pixel: 6 bytes of data.
        if (f.bild) pdf.PlaceImage(100, 100, {2, 1, std::string("\x01\x02\x03\x04\x05\x06", 6)});
        pdf.FileName = "t.pdf";
        pdf.FinishDocument();
        const PdfDatei p(Lesen("t.pdf"));

        const int P = f.seiten;
        EXPECT_EQ(p.seiten, P);
        EXPECT_EQ(p.offsets.size(), static_cast<std::size_t>(3 * P + 19 + I));
        EXPECT_EQ(p.Objekt(2 * P + 2), "<< /Type /Outlines\r\n/Count 0\r\n>>\r\n");
        EXPECT_EQ(p.Objekt(2 * P + 7), "<< /Type /Font\r\n/Subtype /Type1\r\n/Name /F5\r\n/BaseFont /Courier\r\n"
                                       "/Encoding /WinAnsiEncoding\r\n>>\r\n");
        std::string kids;
        // The page objects follow the resources and the image, starting at 2P+19+I.
        for (int k = 0; k < P; ++k) kids += std::to_string(2 * P + 19 + I + k) + " 0 R\r\n";
        EXPECT_EQ(p.Objekt(2 * P + 17), "<< /Type /Pages\r\n/Kids [\r\n" + kids + "]\r\n/Count " + std::to_string(P) + "\r\n>>\r\n");
        const std::string res = p.Objekt(2 * P + 18);
        EXPECT_EQ(res.substr(0, 47), "<< /ProcSet [ /PDF /Text /ImageC]\r\n/XObject << ");
        // The F14 font entry refers to object 2P+16, the last of the fixed objects.
        EXPECT_NE(res.find("/F14 " + std::to_string(2 * P + 16) + " 0 R \r\n>>\r\n>>\r\n"), std::string::npos);
        // The first page's Contents is always object 2, the first content stream.
        EXPECT_EQ(p.Objekt(2 * P + 19 + I), "<< /Type /Page\r\n/Parent " + std::to_string(2 * P + 17) +
                                                " 0 R\r\n/MediaBox [ 0 0 612 792]\r\n/Contents 2 0 R\r\n/Resources " +
                                                std::to_string(2 * P + 18) + " 0 R\r\n>>\r\n");
        // The catalog is the last object, 3P+19+I, and it is what the trailer's /Root names.
        EXPECT_EQ(p.Objekt(3 * P + 19 + I), "<< /Type /Catalog\r\n/Pages " + std::to_string(2 * P + 17) +
                                                " 0 R\r\n/Outlines " + std::to_string(2 * P + 2) + " 0 R\r\n>>\r\n");
        EXPECT_NE(p.doc.find("/Root " + std::to_string(3 * P + 19 + I) + " 0 R\r\n/Info 1 0 R\r\n>>\r\nstartxref\r\n"),
                  std::string::npos);
        // The file ends with "%%EOF" followed by CRLF.
        EXPECT_EQ(p.doc.substr(p.doc.size() - 7), "%%EOF\r\n");
        if (f.bild) {
            // The image object sits right after the resources, at 2P+19, ahead of the pages.
            EXPECT_NE(res.find("/Im1 " + std::to_string(2 * P + 19) + " 0 R\r\n"), std::string::npos);
            // 2 x 1 pixels at 96 ppi: w = trunc(2 * 612/768*0.3) = 0, h = trunc(792/1020*0.3) = 0.
            EXPECT_NE(p.Inhalt(P).find("q\r\n0 0 0 0 100 692 cm\r\n/Im1 Do\r\nQ\r\n"), std::string::npos);
            // /Length 6 counts only the pixel bytes. The CRLF written after the data is not
            // counted.
            EXPECT_EQ(p.Objekt(2 * P + 19),
                      "<< /Type /XObject\r\n/Subtype /Image\r\n/Width 2\r\n/Height 1\r\n/ColorSpace /DeviceRGB\r\n"
                      "/BitsPerComponent 8\r\n/Length 6\r\n/Name /Im1\r\n>>\r\nstream\r\n" +
                          std::string("\x01\x02\x03\x04\x05\x06", 6) + "\r\nendstream\r\n");
        }
    }
}

TEST_F(PrintPdf, UnwritableFileRaisesAndLeavesNothing) {
    TPrintPDF pdf;
    // A folder that does not exist, so the file cannot be created.
    pdf.FileName = "/nonexistent-folder-qz/x.PDF";
    pdf.StartDocument();
    // The failure surfaces as EInOutError from FinishDocument, the call that writes the file.
    EXPECT_THROW(pdf.FinishDocument(), EInOutError);
}

// ---------------------------------------------------------------------------

std::string Zeilen(int von, int bis, const std::string& praefix = "Zeile ") {
    // One CRLF-terminated line "Zeile i" for each i from von to bis inclusive; the result is empty
    // if von > bis.
    std::string s;
    for (int i = von; i <= bis; ++i) s += praefix + std::to_string(i) + "\r\n";
    return s;
}

class PdfExport : public testing::Arbeitsordner {
protected:
    void SetUp() override {
        Arbeitsordner::SetUp();
        // Each test starts with no forms except a main form of class THauptmenue.
        ui::Anwendung().FreeAll();
        ui::Anwendung().CreateForm<ui::Form>("THauptmenue");
        ExcelExport = false;
        LogoDrucken = true;
        BerichtsdateiName = "vamo.doc";
        // "brelixon" is the name the save dialog proposes.
        PdfLetzterName = "brelixon";
        // The viewer's export hook is set here and cleared in TearDown, so tests outside this
        // fixture see no hook.
        TDruckShowForm::PdfExport = PdfExportieren;
        // The user name in this file goes into the footer kFuss.
        Schreiben(kBenutzerNameDatei, "Maria Muster");
        // With the notice marker present, the notice window is skipped.
        // NoticeWindowUnlessItsMarkerExists removes it to see the window.
        Schreiben(kPdfHinweisDatei, kPdfHinweisInhalt);
    }
    void TearDown() override {
        ui::Anwendung().FreeAll();
        TDruckShowForm::PdfExport = nullptr;
        Arbeitsordner::TearDown();
    }

    TDruckShowForm& Viewer(const std::string& bericht) {
        Schreiben("vamo.doc", bericht);
        TDruckShowForm* v = BerichtAnzeigen();
        // EXPECT_NE does not stop the test, so the null check only reports the failure.
        EXPECT_NE(v, nullptr);
        return *v;
    }
    // Answers the next "Speichern unter": each name is typed and "Speichern"
    // pressed, kAbbruch presses "Abbrechen".
    void Speichern(std::vector<std::string> namen) {
        // The script runs when the next modal form of that class opens. When an entry leaves the
        // dialog open, as an unusable name does, the following entry is typed into it.
        ablauf.BeiModal("TPDFSpeichernUnterForm", [namen](ui::Form& f) {
            auto& d = static_cast<TPDFSpeichernUnterForm&>(f);
            for (const std::string& n : namen) {
                // kAbbruch cancels and ignores any names after it.
                if (n == ScriptedDialogs::kAbbruch) {
                    d.Button2.UserClick();
                    return;
                }
                d.DateiNameEdit.UserInput(n);
                d.Button1.UserClick();
            }
        });
    }
    // Exports `bericht` under the name "brelixon" and reads the file back.
    PdfDatei Export(const std::string& bericht) {
        auto& v = Viewer(bericht);
        Speichern({"brelixon"});
        // SpeedButton11 starts the export in every test of this fixture.
        v.SpeedButton11.UserClick();
        // The file is named with an upper-case ".PDF".
        EXPECT_TRUE(Existiert("brelixon.PDF"));
        return PdfDatei(Lesen("brelixon.PDF"));
    }
    // A file of the working folder by its absolute path, as the shell gets it.
    static std::string Voll(const std::string& name) { return (std::filesystem::current_path() / name).string(); }
    // The texts shown by "(...) Tj" in a content stream.
    static std::vector<std::string> Texte(const std::string& inhalt) {
        std::vector<std::string> r;
        // Every text operand starts a line, right after a CRLF, so searching for CRLF plus "("
        // finds them. The text is returned still escaped.
        for (std::size_t p = inhalt.find("\r\n("); p != std::string::npos; p = inhalt.find("\r\n(", p + 2)) {
            const std::size_t e = inhalt.find(") Tj\r\n", p);
            r.push_back(inhalt.substr(p + 3, e - p - 3));
        }
        return r;
    }

    // Records which modal forms opened (modal) and which forms were shown (gezeigt), and runs the
    // scripts registered with BeiModal.
    ui::TestAblauf ablauf;
    // Logs each message box the code under test shows.
    ScriptedDialogs dialoge;
    // Records every file the shell is asked to open.
    RecordingShell shell;
};

// The footer built from the user name file written in SetUp.
const std::string kFuss = "Erstellt mit brelixon Lohnverrechnung von Maria Muster";

TEST_F(PdfExport, OnePageReportTitleLinesAndFooter) {
    // 30 report lines fit on one page.
    const PdfDatei p = Export(Zeilen(1, 30));
    ASSERT_EQ(p.seiten, 1);
    const std::string s = p.Inhalt(1);
    // The first report line is the title, at size 16, twice the body size of 8.
    EXPECT_TRUE(s.starts_with("BT\r\n/F5 16 Tf\r\n30 732 Td\r\n(Zeile 1) Tj\r\nET\r\n"));
    EXPECT_NE(s.find("BT\r\n/F5 8 Tf\r\n30 712 Td\r\n(Zeile 2) Tj\r\n0 -12.5 TD\r\n"), std::string::npos);
    EXPECT_EQ(Anzahl(s, "0 -12.5 TD"), 29u);
    EXPECT_NE(s.find("BT\r\n/F5 5 Tf\r\n30 42 Td\r\n(" + kFuss + ") Tj\r\nET\r\n"), std::string::npos);
    const auto t = Texte(s);
    // 31 texts: the title, 29 memo lines and the footer, which is written at size 5 at y 42.
    EXPECT_EQ(t.size(), 31u);
    EXPECT_EQ(t[29], "Zeile 30");
    // After writing, the shell opens the PDF once, by its absolute path.
    EXPECT_EQ(shell.aufrufe, (std::vector<Aufruf>{{Aufruf::Art::Oeffnen, Voll("brelixon.PDF"), {}}}));
    // The notice marker is present: only the name is asked for.
    EXPECT_EQ(ablauf.modal, std::vector<std::string>{"TPDFSpeichernUnterForm"});
    // The preparing window is shown once, for the one export.
    EXPECT_EQ(std::count(ablauf.gezeigt.begin(), ablauf.gezeigt.end(), "TPDFvorbereitenForm"), 1);
}

TEST_F(PdfExport, LongReportBreaksEveryFiftyLinesWithATitleOnlyOnTheFirstPage) {
    const PdfDatei p = Export(Zeilen(1, 120));
    ASSERT_EQ(p.seiten, 3);
    const auto s1 = Texte(p.Inhalt(1));
    const auto s2 = Texte(p.Inhalt(2));
    const auto s3 = Texte(p.Inhalt(3));
    ASSERT_EQ(s1.size(), 51u);  // title, 49 lines, footer
    EXPECT_EQ(s1[49], "Zeile 50");
    ASSERT_EQ(s2.size(), 51u);
    EXPECT_EQ(s2.front(), "Zeile 51");
    EXPECT_EQ(s2[49], "Zeile 100");
    // Page 3 has 21 texts: 20 lines and the footer.
    ASSERT_EQ(s3.size(), 21u);
    EXPECT_EQ(s3.front(), "Zeile 101");
    EXPECT_EQ(s3[19], "Zeile 120");
    EXPECT_EQ(p.Inhalt(2).find("/F5 16 Tf"), std::string::npos);
    // Following pages start straight at the body size, at 712, with no title.
    EXPECT_TRUE(p.Inhalt(2).starts_with("BT\r\n/F5 8 Tf\r\n30 712 Td\r\n"));
}

TEST_F(PdfExport, FormFeedStartsAPageWithTitleAndBracketsReplaceParentheses) {
    // The form feed starts page 2. Its first line becomes a title again.
    const PdfDatei p = Export("Kopf\r\nBetrag (netto) a\\b\r\n\fZweiter Kopf\r\nZeile\r\n");
    ASSERT_EQ(p.seiten, 2);
    // "(" and ")" become "[" and "]", and the backslash comes out escaped as two backslashes.
    EXPECT_EQ(Texte(p.Inhalt(1)), (std::vector<std::string>{"Kopf", "Betrag [netto] a\\\\b", kFuss}));
    EXPECT_EQ(Texte(p.Inhalt(2)), (std::vector<std::string>{"Zweiter Kopf", "Zeile", kFuss}));
    EXPECT_NE(p.Inhalt(2).find("/F5 16 Tf\r\n30 732 Td\r\n(Zweiter Kopf)"), std::string::npos);
}

TEST_F(PdfExport, TrailingFormFeedLeavesAnEmptyPageButALastTitleLineIsKept) {
    // The form feed is the last thing in the report, so page 2 has nothing after it.
    const PdfDatei a = Export("Kopf\r\nZeile\r\n\f");
    ASSERT_EQ(a.seiten, 2);
    // The empty page gets no footer either: its stream is empty.
    EXPECT_EQ(a.Inhalt(2), "");
    // A last page holding only its title line still shows it.
    const PdfDatei b = Export("Kopf\r\nZeile\r\n\fSumme 1.234,50\r\n");
    ASSERT_EQ(b.seiten, 2);
    EXPECT_EQ(Texte(b.Inhalt(2)), (std::vector<std::string>{"Summe 1.234,50", kFuss}));
}

// The empty marker file turns the footer off.
TEST_F(PdfExport, WithoutFooterMarkerAndAtAnotherSize) {
    Schreiben(kOhneFusszeileDatei, "");
    auto& v = Viewer(Zeilen(1, 3));
    v.SchriftgradComboBox.SetText("10");
    Speichern({"brelixon"});
    v.SpeedButton11.UserClick();
    const PdfDatei p(Lesen("brelixon.PDF"));
    EXPECT_EQ(Texte(p.Inhalt(1)), (std::vector<std::string>{"Zeile 1", "Zeile 2", "Zeile 3"}));
    // With the size set to 10, the title is written at 20 and the body at 10.
    EXPECT_NE(p.Inhalt(1).find("/F5 20 Tf"), std::string::npos);
    EXPECT_NE(p.Inhalt(1).find("/F5 10 Tf"), std::string::npos);
    // No size-5 operator means no footer.
    EXPECT_EQ(p.Inhalt(1).find("/F5 5 Tf"), std::string::npos);
}

TEST_F(PdfExport, FileNameStaysInTheWorkingFolder) {
    struct Fall {
        std::string eingabe;
        std::string datei;
    };
    // Directories are dropped whether separated by "/" or "\", the name is cut at its first dot,
    // and "Handbuch" becomes "Bericht". For example, "Lohn.Maerz.pdf" gives "Lohn" and then
    // "Lohn.PDF".
    for (const Fall& f : {Fall{"Handbuch", "Bericht.PDF"}, Fall{"Lohn.Maerz.pdf", "Lohn.PDF"},
                          Fall{"../../oben/x.pdf", "x.PDF"}, Fall{"/tmp/abs", "abs.PDF"},
                          Fall{"C:\\Daten\\Liste.PDF", "Liste.PDF"}}) {
        SCOPED_TRACE(f.eingabe);
        EXPECT_EQ(PdfDateiname(f.eingabe) + ".PDF", f.datei);
    }
    auto& v = Viewer(Zeilen(1, 3));
    Speichern({"../x"});
    v.SpeedButton11.UserClick();
    EXPECT_TRUE(Existiert("x.PDF"));
    // "../x" is written inside the working folder, not one level up.
    EXPECT_FALSE(Existiert("../x.PDF"));
    // Nothing usable: the dialog stays open with the message; the name saved is proposed next time.
    Speichern({"", "..", "Handbuch"});
    v.SpeedButton11.UserClick();
    EXPECT_TRUE(Existiert("Bericht.PDF"));
    EXPECT_EQ(PdfLetzterName, "Bericht");
    int meldungen = 0;
    for (const auto& e : dialoge.log)
        if (e.text == "Geben Sie einen Dateinamen in das Eingabefeld \"Dateiname\" ein!") ++meldungen;
    // One message for each unusable entry: 2.
    EXPECT_EQ(meldungen, 2);
}

TEST_F(PdfExport, CancelledNameOrMissingReportWritesNothing) {
    auto& v = Viewer(Zeilen(1, 3));
    Speichern({ScriptedDialogs::kAbbruch});
    v.SpeedButton11.UserClick();
    EXPECT_FALSE(Existiert("brelixon.PDF"));
    // Cancelling the dialog empties the saved name.
    EXPECT_EQ(PdfLetzterName, "");
    EXPECT_TRUE(shell.aufrufe.empty());

    // Without the report file the viewer still opens, but the export asks for nothing.
    std::filesystem::remove("vamo.doc");
    TDruckShowForm* leer = BerichtAnzeigen();
    ASSERT_NE(leer, nullptr);
    leer->SpeedButton11.UserClick();  // no name asked
    // The only name dialog is the one from the first, cancelled export.
    EXPECT_EQ(ablauf.modal, std::vector<std::string>{"TPDFSpeichernUnterForm"});
    EXPECT_TRUE(dialoge.log.empty());
    EXPECT_TRUE(shell.aufrufe.empty());
}

TEST_F(PdfExport, SaveDialogOffersThePdfsOfTheWorkingFolderAndKeepsTheName) {
    auto& v = Viewer(Zeilen(1, 3));
    // The file list should show .pdf files regardless of case and leave out notiz.txt.
    Schreiben("alt.pdf", "%PDF-1.4");
    Schreiben("notiz.txt", "");
    Speichern({"Lohn"});
    v.SpeedButton11.UserClick();
    ASSERT_TRUE(Existiert("Lohn.PDF"));
    shell.aufrufe.clear();

    // The second export: the name is kept, the first file is in the list.
    ablauf.BeiModal("TPDFSpeichernUnterForm", [this](ui::Form& f) {
        auto& d = static_cast<TPDFSpeichernUnterForm&>(f);
        EXPECT_EQ(d.Caption(), "Speichern unter");
        EXPECT_EQ(d.DateiNameEdit.Text(), "Lohn");
        const auto& dateien = d.FileListBox1.Items().Strings();
        // Exactly Lohn.PDF and alt.pdf are listed.
        ASSERT_EQ(dateien.size(), 2u);
        EXPECT_NE(std::find(dateien.begin(), dateien.end(), "Lohn.PDF"), dateien.end());
        EXPECT_NE(std::find(dateien.begin(), dateien.end(), "alt.pdf"), dateien.end());
        // The folder cannot be changed: the list is disabled and points at the working folder.
        EXPECT_FALSE(d.DirectoryListBox1.Enabled());
        EXPECT_EQ(std::filesystem::path(d.DirectoryListBox1.Directory()), std::filesystem::current_path());
        EXPECT_EQ(d.FilterComboBox1.Text(), "*.PDF");

        // Choosing a file takes its name; a double click opens it.
        d.FileListBox1.UserSelect(d.FileListBox1.Items().IndexOfExact("alt.pdf"));
        // Selecting a file puts its name, without the extension, into the name box.
        EXPECT_EQ(d.DateiNameEdit.Text(), "alt");
        d.FileListBox1.UserDblClick();
        EXPECT_EQ(shell.aufrufe, (std::vector<Aufruf>{{Aufruf::Art::Oeffnen, Voll("alt.pdf"), {}}}));
        d.FileListBox1.UserSelect(d.FileListBox1.Items().IndexOfExact("Lohn.PDF"));
        EXPECT_EQ(d.DateiNameEdit.Text(), "Lohn");
        d.Button1.UserClick();
    });
    v.SpeedButton11.UserClick();
    // After the export, the shell is asked last to open the file just written.
    EXPECT_EQ(shell.aufrufe.back(), (Aufruf{Aufruf::Art::Oeffnen, Voll("Lohn.PDF"), {}}));

    // Typing "Handbuch" gives "Bericht".
    ablauf.BeiModal("TPDFSpeichernUnterForm", [](ui::Form& f) {
        auto& d = static_cast<TPDFSpeichernUnterForm&>(f);
        d.DateiNameEdit.UserInput("Handbuch");
        // The box replaces "Handbuch" with "Bericht" as soon as it is typed.
        EXPECT_EQ(d.DateiNameEdit.Text(), "Bericht");
        d.Button1.UserClick();
    });
    v.SpeedButton11.UserClick();
    EXPECT_TRUE(Existiert("Bericht.PDF"));
}

TEST_F(PdfExport, SaveDialogClosedOrCancelledWritesNothing) {
    auto& v = Viewer(Zeilen(1, 3));
    // Closed by its title bar: nothing is written, the name stays proposed.
    PdfLetzterName = "Lohn";
    ablauf.BeiModal("TPDFSpeichernUnterForm", [](ui::Form& f) {
        auto& d = static_cast<TPDFSpeichernUnterForm&>(f);
        d.DateiNameEdit.UserInput("anders");
        // Closing through the title bar is neither OK nor Abbrechen.
        d.UserClose();
    });
    v.SpeedButton11.UserClick();
    EXPECT_FALSE(Existiert("anders.PDF"));
    // The typed "anders" is dropped and the earlier "Lohn" stays proposed.
    EXPECT_EQ(PdfLetzterName, "Lohn");
    // "Abbrechen" empties the name; the next export proposes "brelixon".
    Speichern({ScriptedDialogs::kAbbruch});
    v.SpeedButton11.UserClick();
    EXPECT_EQ(PdfLetzterName, "");
    ablauf.BeiModal("TPDFSpeichernUnterForm", [](ui::Form& f) {
        auto& d = static_cast<TPDFSpeichernUnterForm&>(f);
        // With the saved name empty, the default "brelixon" is proposed.
        EXPECT_EQ(d.DateiNameEdit.Text(), "brelixon");
        d.Button2.UserClick();
    });
    v.SpeedButton11.UserClick();
    EXPECT_TRUE(shell.aufrufe.empty());
    // Nothing was exported, so the preparing window never appeared.
    EXPECT_EQ(std::count(ablauf.gezeigt.begin(), ablauf.gezeigt.end(), "TPDFvorbereitenForm"), 0);
}

// The size box follows the rule of printing: whole numbers from 1 to 999.
// Any other text (0 would write invisible text, a negative size mirrored
// text) gives its message before the name is asked for, and no file.
TEST_F(PdfExport, SizeOutsideOneTo999GivesAMessageAndNoFile) {
    struct Fall {
        std::string groesse;
        bool geschrieben;
    };
    const std::vector<Fall> faelle{
        {"x", false}, {"", false}, {"0", false}, {"-8", false}, {"1000", false}, {"2147483648", false},
        {"8,5", false}, {"1", true}, {"999", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.groesse);
        // The same fixture serves every case, so the file and all recordings are reset before each
        // one.
        std::filesystem::remove("brelixon.PDF");
        dialoge.log.clear();
        ablauf.modal.clear();
        ablauf.gezeigt.clear();
        shell.aufrufe.clear();
        auto& v = Viewer(Zeilen(1, 3));
        v.SchriftgradComboBox.SetText(f.groesse);
        if (f.geschrieben) Speichern({"brelixon"});
        v.SpeedButton11.UserClick();
        EXPECT_EQ(Existiert("brelixon.PDF"), f.geschrieben);
        if (f.geschrieben) {
            // An accepted size shows up unchanged in the body's Tf operator.
            EXPECT_NE(PdfDatei(Lesen("brelixon.PDF")).Inhalt(1).find("/F5 " + f.groesse + " Tf"), std::string::npos);
            EXPECT_TRUE(dialoge.log.empty());
            continue;
        }
        // Exactly one message, with the text PdfSchriftgroesseText gives for this input.
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{PdfSchriftgroesseText(f.groesse)});
        EXPECT_EQ(dialoge.log.back().art, ScriptedDialogs::Eintrag::Art::Meldung);
        EXPECT_TRUE(ablauf.modal.empty());  // no name asked for
        EXPECT_EQ(std::count(ablauf.gezeigt.begin(), ablauf.gezeigt.end(), "TPDFvorbereitenForm"), 0);
        EXPECT_TRUE(shell.aufrufe.empty());
    }
    EXPECT_EQ(PdfSchriftgroesseText("0"),
              "Mit der Schriftgröße \"0\" kann keine PDF-Datei erstellt werden. Geben Sie bitte eine ganze Zahl von "
              "1 bis 999 ein (z.B. 8).");
}

// A PDF in the folder may be named like an address ("www.evil.example.PDF")
// or like a URL ("file:%2F...PDF"): double-clicked in "Speichern unter", and
// after an export under such a name, it is opened as that file of the
// working folder, by its absolute path, never as an address.
TEST_F(PdfExport, PdfNamedLikeAnAddressIsOpenedAsTheFile) {
    // Each name ends in ".PDF", so each one is listed in the save dialog.
    const std::vector<std::string> namen{"www.evil.example.PDF", "file:%2Fetc%2Fpasswd.PDF", "https:x.PDF",
                                         "mailto:a@b.PDF"};
    for (const std::string& n : namen) Schreiben(n, "%PDF-1.4");
    auto& v = Viewer(Zeilen(1, 3));
    ablauf.BeiModal("TPDFSpeichernUnterForm", [&](ui::Form& f) {
        auto& d = static_cast<TPDFSpeichernUnterForm&>(f);
        for (const std::string& n : namen) {
            SCOPED_TRACE(n);
            shell.aufrufe.clear();
            // IndexOfExact gives a negative index for a name that is not in the list, and the
            // ASSERT stops this case.
            const int i = d.FileListBox1.Items().IndexOfExact(n);
            ASSERT_GE(i, 0);
            d.FileListBox1.UserSelect(i);
            d.FileListBox1.UserDblClick();
            // The double click passes the shell the absolute path of the file in the folder.
            EXPECT_EQ(shell.aufrufe, (std::vector<Aufruf>{{Aufruf::Art::Oeffnen, Voll(n), {}}}));
        }
        // The name has no slash or dot, so it is used unchanged as the file name.
        d.DateiNameEdit.UserInput("file:%2Ftmp%2Fx");
        d.Button1.UserClick();
    });
    v.SpeedButton11.UserClick();
    EXPECT_TRUE(Existiert("file:%2Ftmp%2Fx.PDF"));
    ASSERT_FALSE(shell.aufrufe.empty());
    EXPECT_EQ(shell.aufrufe.back(), (Aufruf{Aufruf::Art::Oeffnen, Voll("file:%2Ftmp%2Fx.PDF"), {}}));
}

TEST_F(PdfExport, NoticeWindowUnlessItsMarkerExists) {
    // Without the marker, the notice window opens before the name dialog.
    std::filesystem::remove(kPdfHinweisDatei);
    auto& v = Viewer(Zeilen(1, 3));
    ablauf.BeiModal("TPDFAuswahlForm", [](ui::Form& f) {
        auto& h = static_cast<TPDFAuswahlForm&>(f);
        EXPECT_EQ(h.Caption(), "PDF erstellen oder per e-Mail senden");
        EXPECT_EQ(h.Memo1.Lines()[0], "Diesen Bericht können Sie direkt in brelixon durch Auswahl eines PDF-Druckers");
        // The built-in export goes on to the name dialog without writing the marker.
        h.integriertesPDFButton.UserClick();
    });
    Speichern({"a"});
    v.SpeedButton11.UserClick();
    EXPECT_TRUE(Existiert("a.PDF"));
    EXPECT_FALSE(Existiert(kPdfHinweisDatei));

    // Clicking Label1 writes the marker, so later exports skip the notice.
    ablauf.BeiModal("TPDFAuswahlForm", [](ui::Form& f) { static_cast<TPDFAuswahlForm&>(f).Label1.UserClick(); });
    Speichern({"b"});
    v.SpeedButton11.UserClick();
    EXPECT_EQ(Lesen(kPdfHinweisDatei), kPdfHinweisInhalt);
    Speichern({"c"});
    v.SpeedButton11.UserClick();  // no third notice
    // The notice window appears for the first two exports only.
    EXPECT_EQ(ablauf.modal, (std::vector<std::string>{"TPDFAuswahlForm", "TPDFSpeichernUnterForm", "TPDFAuswahlForm",
                                                      "TPDFSpeichernUnterForm", "TPDFSpeichernUnterForm"}));
    EXPECT_TRUE(Existiert("c.PDF"));
}

TEST_F(PdfExport, ExportsTheViewersReportNotTheSharedCopy) {
    auto& v = Viewer("Erster Bericht\r\n");
    // A different report written after the viewer opened must not reach the PDF.
    Schreiben("VAMO.TXT", "Anderer Bericht\r\n");
    Speichern({"brelixon"});
    v.SpeedButton11.UserClick();
    EXPECT_EQ(Texte(PdfDatei(Lesen("brelixon.PDF")).Inhalt(1))[0], "Erster Bericht");
}

TEST_F(PdfExport, AReaderGetsTheTextBackWithUmlauts) {
    // The test runs only where the pdftotext command is available.
    if (std::system("pdftotext -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext not installed";
    // 60 lines fill page 1 with 50 and page 2 with 10. The form feed then starts page 3 with two
    // more lines, giving three pages.
    Export("Lohnzettel März\r\nJürgen Größl  Straße 1\r\n" + Zeilen(3, 60) + "\fÖsterreich\r\nEnde\r\n");
    const std::string befehl = "pdftotext -enc Latin1 -layout brelixon.PDF out.txt 2>fehler.txt";
    ASSERT_EQ(std::system(befehl.c_str()), 0);
    // Anything on standard error would mean the reader had trouble with the file.
    EXPECT_EQ(Lesen("fehler.txt"), "");  // no complaint about the file's structure
    const std::string text = Lesen("out.txt");
    // "Maria Muster" comes from the footer.
    for (const char* t : {"Lohnzettel März", "Jürgen Größl", "Zeile 60", "Österreich", "Ende", "Maria Muster"})
        EXPECT_NE(text.find(t), std::string::npos) << t;
    EXPECT_EQ(Anzahl(text, "\f"), 3u);  // pdftotext ends each page with a form feed
}

}  // namespace
}  // namespace qz
