#pragma once
// `TPrintPDF`: a small writer of uncompressed PDF 1.4 files. Text in one of
// the 14 standard Type 1 fonts with WinAnsiEncoding (so Windows-1252 bytes go
// into the file as they are), optional RGB images, several pages, the
// cross-reference table and the trailer. The whole file is assembled in
// memory and written at the end, replacing an existing file of the name.
//
// Use: set the properties, StartDocument, PlaceText / PlaceMemo / PlaceImage
// (x and y in points from the top-left corner of the page; text uses the
// current Font), AddPage between pages, FinishDocument.
//
// Objects: 1 info; 2k the content stream and 2k+1 its length for page k;
// then outlines, the 14 fonts, pages, resources, the images, one page object
// per page, the catalog.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qz {

// The standard fonts, "/F1" to "/F14" in this order.
inline constexpr const char* kPdfStandardSchriften[14] = {
    "Helvetica",   "Helvetica-Bold",    "Helvetica-Oblique", "Helvetica-BoldOblique", "Courier",
    "Courier-Bold", "Courier-Oblique",  "Courier-BoldOblique", "Times-Roman",         "Times-Bold",
    "Times-Italic", "Times-BoldItalic", "Symbol",            "ZapfDingbats"};

// Author, Creator and Producer unless the caller sets them.
inline constexpr const char* kPdfErzeuger = "brelixon QZ";

struct TPDFFont {
    std::uint8_t FontNumber = 4;  // index into kPdfStandardSchriften; 4 = Courier
    int FontSize = 12;            // points
};

// An image for PlaceImage: 3 bytes (red, green, blue) per pixel, rows from
// top to bottom, without fill bytes.
struct PdfBild {
    int breite = 0;
    int hoehe = 0;
    std::string rgb;
};

class TPrintPDF {
public:
    TPrintPDF() = default;

    std::string FileName;
    std::string TITLE;
    int PageWidth = 612;
    int PageHeight = 792;
    int LineWidth = 1;  // kept, not written
    std::string Author = kPdfErzeuger;
    std::string Creator = kPdfErzeuger;
    std::string Producer = kPdfErzeuger;
    std::string Keywords;
    std::string Subject;
    TPDFFont Font;

    // Pages begun so far (1 after StartDocument).
    int PageNumber() const { return seiten_; }

    void StartDocument();
    void PlaceText(int x, int y, std::string_view text);
    // The lines one under the other, 12.5 points apart whatever the size.
    void PlaceMemo(int x, int y, const std::vector<std::string>& zeilen);
    // The image scaled by the screen's pixels per inch as the printed
    // report's logo is.
    void PlaceImage(int x, int y, const PdfBild& bild, int ppiX = 96, int ppiY = 96);
    void AddPage();
    // Closes the last page, writes the remaining objects, the table and the
    // trailer, and saves the file (EInOutError when it cannot be written).
    void FinishDocument();

    // The file as assembled so far (complete after FinishDocument).
    const std::string& Dokument() const { return out_; }

private:
    void ObjektBeginnen(int nummer);
    void Zeile(std::string_view z) {
        out_ += z;
        out_ += "\r\n";
    }
    void InhaltZeile(std::string_view z) {
        inhalt_ += z;
        inhalt_ += "\r\n";
    }
    void SeiteSchliessen();

    std::string out_;
    std::string inhalt_;                 // content stream of the current page
    std::vector<std::size_t> offsets_;   // start of object n at index n-1
    std::vector<PdfBild> bilder_;
    int seiten_ = 0;
};

// A text for a PDF string "( ... )": '\', '(' and ')' escaped, line ends as
// escapes, every other byte as it is.
std::string PdfText(std::string_view text);

}  // namespace qz
