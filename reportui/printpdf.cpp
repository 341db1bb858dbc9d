/*
 * Builds a PDF 1.4 file as text in out_. StartDocument resets all state and writes the info
 * object, and the Place methods append drawing operators to inhalt_, the content of the open page.
 * AddPage and FinishDocument move that content into out_ as a stream followed by its own length
 * object. FinishDocument then writes the shared objects, builds the cross-reference table from
 * offsets_ and saves the file. Object numbers are computed from the page and image counts, and
 * objects are begun in ascending order without gaps, which is what makes offsets_ index n−1 belong
 * to object n.
 */
#include "reportui/printpdf.h"

#include <cstdio>

#include "core/clock.h"
#include "core/files.h"

namespace qz {

namespace {

std::string Zahl(std::size_t n) { return std::to_string(n); }

std::string Zweistellig(int n) {
    char b[8];
    // Zero padding keeps the date string at fixed width: month 3 becomes "03", matching the form
    // D:YYYYMMDDHHmmSS.
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

}  // namespace

std::string PdfText(std::string_view text) {
    std::string r;
    // The escaped text is never shorter than the input, so this size is a lower bound.
    r.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\': r += "\\\\"; break;
        // Escaping parentheses keeps "a)b" inside one PDF string as "a\)b", instead of ending the
        // string at the ")".
        case '(': r += "\\("; break;
        case ')': r += "\\)"; break;
        case '\r': r += "\\r"; break;
        case '\n': r += "\\n"; break;
        default: r += c;
        }
    }
    return r;
}

void TPrintPDF::ObjektBeginnen(int nummer) {
    // The offset is taken before the "n 0 obj" line, because the cross-reference table needs the
    // byte position where the object starts.
    offsets_.push_back(out_.size());
    Zeile(std::to_string(nummer) + " 0 obj");
}

void TPrintPDF::StartDocument() {
    // The first page is open without any AddPage call. Clearing every buffer lets one writer
    // produce several documents in turn.
    seiten_ = 1;
    out_.clear();
    inhalt_.clear();
    offsets_.clear();
    bilder_.clear();

    Zeile("%PDF-1.4");
    const Zeitpunkt z = Jetzt();
    // Object 1 is the info dictionary that the trailer's /Info refers to.
    ObjektBeginnen(1);
    Zeile("<<");
    Zeile("/Producer (" + PdfText(Producer) + ")");
    Zeile("/Author (" + PdfText(Author) + ")");
    Zeile("/CreationDate (D:" + std::to_string(z.datum.jahr) + Zweistellig(z.datum.monat) + Zweistellig(z.datum.tag) +
          Zweistellig(z.stunde) + Zweistellig(z.minute) + Zweistellig(z.sekunde) + ")");
    Zeile("/Creator (" + PdfText(Creator) + ")");
    Zeile("/Keywords (" + PdfText(Keywords) + ")");
    Zeile("/Subject (" + PdfText(Subject) + ")");
    Zeile("/Title (" + PdfText(TITLE) + ")");
    Zeile("/ModDate ()");
    Zeile(">>");
    Zeile("endobj");
}

void TPrintPDF::PlaceText(int x, int y, std::string_view text) {
    InhaltZeile("BT");
    // The font names run from /F1, so FontNumber 4 selects /F5.
    InhaltZeile("/F" + std::to_string(Font.FontNumber + 1) + " " + std::to_string(Font.FontSize) + " Tf");
    // PDF measures y from the bottom edge: y 60 on a 792-point page gives 732.
    InhaltZeile(std::to_string(x) + " " + std::to_string(PageHeight - y) + " Td");
    InhaltZeile("(" + PdfText(text) + ") Tj");
    InhaltZeile("ET");
}

void TPrintPDF::PlaceMemo(int x, int y, const std::vector<std::string>& zeilen) {
    InhaltZeile("BT");
    InhaltZeile("/F" + std::to_string(Font.FontNumber + 1) + " " + std::to_string(Font.FontSize) + " Tf");
    InhaltZeile(std::to_string(x) + " " + std::to_string(PageHeight - y) + " Td");
    for (const std::string& z : zeilen) {
        InhaltZeile("(" + PdfText(z) + ") Tj");
        // TD moves down 12.5 points whatever FontSize is, so large sizes can overlap lines.
        InhaltZeile("0 -12.5 TD");
    }
    InhaltZeile("ET");
}

void TPrintPDF::PlaceImage(int x, int y, const PdfBild& bild, int ppiX, int ppiY) {
    // Images are collected across all pages and written once in FinishDocument. Every page shares
    // one resources object, so the name Im n is valid on any page.
    bilder_.push_back(bild);
    const std::size_t n = bilder_.size();
    // At 96 ppi, sx = 612 / 768 × 0.3 ≈ 0.239, so a 200-pixel-wide image becomes int(47.8) = 47
    // points wide; sy = 792 / 1020 × 0.3 ≈ 0.233.
    const double sx = PageWidth / (8.0 * ppiX) * 0.3;
    const double sy = PageHeight / (10.625 * ppiY) * 0.3;
    const int w = static_cast<int>(bild.breite * sx);
    const int h = static_cast<int>(bild.hoehe * sy);
    InhaltZeile("q");
    // The cm matrix maps the unit square onto w × h with its lower-left corner at PageHeight − y −
    // h, so y is the image's top edge.
    InhaltZeile(std::to_string(w) + " 0 0 " + std::to_string(h) + " " + std::to_string(x) + " " +
                std::to_string(PageHeight - y - h) + " cm");
    InhaltZeile("/Im" + Zahl(n) + " Do");
    InhaltZeile("Q");
}

// Closes the current content stream (object 2k; kept apart until now so
// that its length is known) and writes its length object 2k+1.
void TPrintPDF::SeiteSchliessen() {
    // Page k's content is object 2k, so the first page uses objects 2 and 3.
    const int inhaltNr = 2 * seiten_;
    ObjektBeginnen(inhaltNr);
    Zeile("<< /Length " + std::to_string(inhaltNr + 1) + " 0 R >>");
    Zeile("stream");
    out_ += inhalt_;
    Zeile("endstream");
    Zeile("endobj");
    ObjektBeginnen(inhaltNr + 1);
    Zeile(Zahl(inhalt_.size()));
    Zeile("endobj");
    inhalt_.clear();
}

void TPrintPDF::AddPage() {
    // Closing before counting keeps the numbers 2k and 2k+1 for page k.
    SeiteSchliessen();
    ++seiten_;
}

void TPrintPDF::FinishDocument() {
    SeiteSchliessen();

    const int P = seiten_;
    const int I = static_cast<int>(bilder_.size());
    // With P = 2 and I = 1 this gives outlines 6, fonts 7–20, pages 21, resources 22, image 23,
    // page objects 24 and 25, and catalog 26.
    const int outlines = 2 * P + 2;
    const int ersteSchrift = outlines + 1;
    const int pages = ersteSchrift + 14;
    const int resources = pages + 1;
    const int erstesBild = resources + 1;
    const int ersteSeite = erstesBild + I;
    const int katalog = ersteSeite + P;

    ObjektBeginnen(outlines);
    Zeile("<< /Type /Outlines");
    Zeile("/Count 0");
    Zeile(">>");
    Zeile("endobj");

    for (int k = 0; k < 14; ++k) {
        ObjektBeginnen(ersteSchrift + k);
        Zeile("<< /Type /Font");
        Zeile("/Subtype /Type1");
        Zeile("/Name /F" + std::to_string(k + 1));
        Zeile(std::string("/BaseFont /") + kPdfStandardSchriften[k]);
        Zeile("/Encoding /WinAnsiEncoding");
        Zeile(">>");
        Zeile("endobj");
    }

    ObjektBeginnen(pages);
    Zeile("<< /Type /Pages");
    Zeile("/Kids [");
    for (int k = 0; k < P; ++k) Zeile(std::to_string(ersteSeite + k) + " 0 R");
    Zeile("]");
    Zeile("/Count " + std::to_string(P));
    Zeile(">>");
    Zeile("endobj");

    ObjektBeginnen(resources);
    Zeile("<< /ProcSet [ /PDF /Text /ImageC]");
    Zeile("/XObject << ");
    for (int i = 0; i < I; ++i) Zeile("/Im" + std::to_string(i + 1) + " " + std::to_string(erstesBild + i) + " 0 R");
    Zeile(">>");
    Zeile("/Font << ");
    for (int k = 0; k < 14; ++k)
        Zeile("/F" + std::to_string(k + 1) + " " + std::to_string(ersteSchrift + k) + " 0 R ");
    Zeile(">>");
    Zeile(">>");
    Zeile("endobj");

    for (int i = 0; i < I; ++i) {
        const PdfBild& b = bilder_[i];
        ObjektBeginnen(erstesBild + i);
        Zeile("<< /Type /XObject");
        Zeile("/Subtype /Image");
        Zeile("/Width " + std::to_string(b.breite));
        Zeile("/Height " + std::to_string(b.hoehe));
        Zeile("/ColorSpace /DeviceRGB");
        Zeile("/BitsPerComponent 8");
        Zeile("/Length " + Zahl(b.rgb.size()));
        Zeile("/Name /Im" + std::to_string(i + 1));
        Zeile(">>");
        Zeile("stream");
        out_ += b.rgb;
        // The CR LF puts "endstream" on its own line; /Length counts only the RGB bytes.
        out_ += "\r\n";
        Zeile("endstream");
        Zeile("endobj");
    }

    for (int k = 0; k < P; ++k) {
        ObjektBeginnen(ersteSeite + k);
        Zeile("<< /Type /Page");
        Zeile("/Parent " + std::to_string(pages) + " 0 R");
        Zeile("/MediaBox [ 0 0 " + std::to_string(PageWidth) + " " + std::to_string(PageHeight) + "]");
        // Page k+1's content is object 2(k+1), written by SeiteSchliessen.
        Zeile("/Contents " + std::to_string(2 * (k + 1)) + " 0 R");
        Zeile("/Resources " + std::to_string(resources) + " 0 R");
        Zeile(">>");
        Zeile("endobj");
    }

    ObjektBeginnen(katalog);
    Zeile("<< /Type /Catalog");
    Zeile("/Pages " + std::to_string(pages) + " 0 R");
    Zeile("/Outlines " + std::to_string(outlines) + " 0 R");
    Zeile(">>");
    Zeile("endobj");

    const std::size_t xref = out_.size();
    const std::size_t n = offsets_.size();
    Zeile("xref");
    // There are n+1 entries: the free object 0 plus one for each begun object.
    Zeile("0 " + Zahl(n + 1));
    Zeile("0000000000 65535 f");
    for (std::size_t o : offsets_) {
        char b[32];
        // With the CR LF from Zeile, each entry is 20 bytes long, as the cross-reference format
        // requires.
        std::snprintf(b, sizeof b, "%010zu 00000 n", o);
        Zeile(b);
    }
    Zeile("trailer");
    Zeile("<< /Size " + Zahl(n + 1));
    Zeile("/Root " + std::to_string(katalog) + " 0 R");
    Zeile("/Info 1 0 R");
    Zeile(">>");
    Zeile("startxref");
    // startxref gives the byte offset of the "xref" keyword, taken before it was written.
    Zeile(Zahl(xref));
    Zeile("%%EOF");

    // Nothing reaches the disk before this call.
    DateiErsetzen(FileName, out_);
}

}  // namespace qz
