#pragma once
// Saving the report of a viewer as PDF in the working folder with the
// program's own PDF writer (printpdf.h), then opening it through the shell.
// The notice about PDF printers (`TPDFAuswahlForm`) comes first unless
// "HinwPDFAngez.dat" exists; the file name is asked for (kept between
// exports, `TPDFSpeichernUnterForm`); `TPDFvorbereitenForm` shows the line
// being written.
//
// Pages: at most 50 lines each; a form feed starts a new page whose first
// line is its title (the report's first line too), printed at twice the size
// of the size box; the footer "Erstellt mit ..." at the foot of every
// completed page unless "DruckOhneErstelltMit.cfg" exists. '(' and ')' of
// the report appear as '[' and ']'. The logo is never placed.
#include <string>
#include <string_view>

#include "ui/form.h"

namespace qz {

class TDruckShowForm;

// While it exists the notice about PDF printers is not shown.
inline constexpr const char* kPdfHinweisDatei = "HinwPDFAngez.dat";
inline constexpr const char* kPdfHinweisInhalt = "Hinweis: PDF Infos - wurde angezeigt.";
// Key in "Hersteller.cfg" of the maker's page about PDF printers.
inline constexpr const char* kPdfDruckerSeiteSchluessel = "PDFDrucker";
inline constexpr const char* kPdfTitel = "brelixon Software";
inline constexpr const char* kPdfNameFehlt = "Geben Sie einen Dateinamen in das Eingabefeld \"Dateiname\" ein!";

class TPDFAuswahlForm : public ui::Form {
public:
    TPDFAuswahlForm();
    ui::Memo& Memo1 = Add<ui::Memo>("Memo1", {8, 8, 400, 150});
    ui::Button& BitBtn1 = Add<ui::Button>("BitBtn1", {8, 168, 190, 28}, "mehr INFOs zum PDF-Drucker");
    ui::Button& integriertesPDFButton = Add<ui::Button>("integriertesPDFButton", {218, 168, 190, 28}, "einfaches PDF");
    ui::Label& Label1 = Add<ui::Label>("Label1", {8, 206, 250, 16}, "diese Meldung nicht mehr anzeigen");

    void FormShow();
    void Label1Click();
    void BitBtn1Click();
};

class TPDFvorbereitenForm : public ui::Form {
public:
    TPDFvorbereitenForm();
    ui::Label& Label1 = Add<ui::Label>("Label1", {16, 12, 220, 16}, "die PDF-Datei wird erstellt ...");
    ui::Label& Label2 = Add<ui::Label>("Label2", {16, 36, 90, 16}, "schreibe Zeile");
    ui::Label& ZeileLabel = Add<ui::Label>("ZeileLabel", {110, 36, 120, 16});
};

// "Speichern unter": the name of the PDF, always written into the working
// folder (shown, not changeable); the list offers the PDF files already
// there. The name is kept between exports (PdfLetzterName).
class TPDFSpeichernUnterForm : public ui::Form {
public:
    TPDFSpeichernUnterForm();
    ui::Label& Label1 = Add<ui::Label>("Label1", {8, 8, 200, 14}, "Dateiname:");
    ui::Edit& DateiNameEdit = Add<ui::Edit>("DateiNameEdit", {8, 24, 200, 21});
    ui::FileListBox& FileListBox1 = Add<ui::FileListBox>("FileListBox1", {8, 50, 200, 170});
    ui::Label& Label2 = Add<ui::Label>("Label2", {8, 226, 200, 14}, "Dateityp:");
    ui::ComboBox& FilterComboBox1 = Add<ui::ComboBox>("FilterComboBox1", {8, 242, 200, 21});
    ui::Label& Label3 = Add<ui::Label>("Label3", {220, 8, 200, 14}, "Zielverzeichnis (nicht änderbar):");
    ui::DirectoryListBox& DirectoryListBox1 = Add<ui::DirectoryListBox>("DirectoryListBox1", {220, 24, 200, 196});
    ui::Button& Button1 = Add<ui::Button>("Button1", {220, 240, 96, 25}, "Speichern");
    ui::Button& Button2 = Add<ui::Button>("Button2", {324, 240, 96, 25}, "Abbrechen");

    void FormShow();
    void DateiNameEditChange();
    void FileListBox1Click();
    void FileListBox1DblClick();
    void Button1Click();
    void Button2Click();
};

// The name typed for the PDF reduced to a plain name in the working folder:
// no folder (neither '\' nor '/'), nothing from the first '.' on; exactly
// "Handbuch" becomes "Bericht". Empty when nothing usable is left.
std::string PdfDateiname(const std::string& eingabe);

// The export of the viewer's PDF button (installed as TDruckShowForm::PdfExport).
// The size box must hold a size that can be printed (DruckSchriftgroesse:
// a whole number from 1 to 999); otherwise PdfSchriftgroesseText is shown
// and nothing is asked or written. The PDF written, and a PDF of the list
// double-clicked in "Speichern unter", is opened as a file by its absolute
// path.
void PdfExportieren(TDruckShowForm& viewer);
std::string PdfSchriftgroesseText(std::string_view text);

// The name last typed ("brelixon" at first).
inline std::string PdfLetzterName = "brelixon";

}  // namespace qz
