/*
 * Exports the report of a print viewer as a simple PDF in the working folder, using TPrintPDF.
 * PdfExportieren drives the whole run. It may first show the notice about PDF printers, then
 * checks the size box through PdfSchriftgroesse and asks for a name in TPDFSpeichernUnterForm. It
 * then walks the report text byte by byte, cutting pages at form feeds and after kZeilenJeSeite
 * lines, and opens the written file through the shell. The save dialog and the export share
 * PdfLetzterName, which carries the typed name from one export to the next; PdfDateiname reduces
 * that text to the name actually written.
 */
#include "reportui/pdfexport.h"

#include <filesystem>
#include <vector>

#include "core/cp1252.h"
#include "core/errors.h"
#include "core/files.h"
#include "core/helpers.h"
#include "core/numconv.h"
#include "data/hersteller.h"
#include "reportui/berichtdruck.h"
#include "reportui/druckshowform.h"
#include "reportui/printpdf.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/shell.h"
#include "data/begleitprogramme.h"

namespace qz {

namespace {

constexpr int kZeilenJeSeite = 50;
constexpr int kRandLinks = 30;
constexpr int kTitelY = 60;
constexpr int kTextY = 80;
constexpr int kFussY = 750;
constexpr int kFussGroesse = 5;

// The lines of a memo holding `text`: CR LF, CR or LF end a line; a line end
// at the very end makes no further line.
std::vector<std::string> MemoZeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    std::string z;
    bool offen = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            zeilen.push_back(std::move(z));
            z.clear();
            offen = false;
            // CR LF counts as one line end: skipping the LF keeps "a\r\n\nb" at {"a", "", "b"}
            // instead of yielding a second empty line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            z += c;
            offen = true;
        }
    }
    if (offen) zeilen.push_back(std::move(z));
    return zeilen;
}

// A file of the working folder by its absolute path: the shell opens it as
// that file, whatever its name looks like.
std::string ImArbeitsordner(const std::string& name) {
    // lexically_normal drops "." and ".." parts, and Utf8ZuCp1252 converts the joined path before
    // it is handed on.
    return Utf8ZuCp1252((std::filesystem::current_path() / Pfad(name)).lexically_normal().string());
}

// The size box's text as the PDF's font size (the rule of printing), or 0.
int PdfSchriftgroesse(const std::string& text) {
    // Any Fehler thrown by DruckSchriftgroesse for text outside its rule becomes 0, which
    // PdfExportieren treats as a refusal.
    try {
        return DruckSchriftgroesse(text);
    } catch (const Fehler&) {
        return 0;
    }
}

}  // namespace

std::string PdfSchriftgroesseText(std::string_view text) {
    // The upper bound comes from kDruckSchriftgroesseMax, so the message names the same limit that
    // DruckSchriftgroesse applies.
    return "Mit der Schriftgröße \"" + std::string(text) +
           "\" kann keine PDF-Datei erstellt werden. Geben Sie bitte eine ganze Zahl von 1 bis " +
           std::to_string(kDruckSchriftgroesseMax) + " ein (z.B. 8).";
}

// ---------------------------------------------------------------------------

TPDFAuswahlForm::TPDFAuswahlForm() : Form("TPDFAuswahlForm") {
    SetCaption("PDF erstellen oder per e-Mail senden");
    SetColor(ui::clWhite);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetClientSize(416, 230);
    Memo1.SetReadOnly(true);
    OnShow = [this](ui::Control&) { FormShow(); };
    Label1.OnClick = [this](ui::Control&) { Label1Click(); };
    // The plain-PDF button only closes the notice; PdfExportieren goes on after ShowModal returns,
    // whichever control closed the form.
    integriertesPDFButton.OnClick = [this](ui::Control&) { Close(); };
    BitBtn1.OnClick = [this](ui::Control&) { BitBtn1Click(); };
}

void TPDFAuswahlForm::FormShow() {
    Memo1.SetText(
        "Diesen Bericht können Sie direkt in brelixon durch Auswahl eines PDF-Druckers\r\n"
        " >> als PDF speichern\r\n"
        " >> oder per e-Mail versenden.\r\n\r\n"
        "Dazu ist nur die Installation eines (kostenlosen) PDF-Druckers erforderlich.\r\n\r\n"
        "Alternativ dazu können einfache PDFs ohne Logo mit dem integrierten Tool erstellt werden.");
    BitBtn1.SetFocus();
}

void TPDFAuswahlForm::Label1Click() {
    // Writing kPdfHinweisDatei is what suppresses the notice in later exports, because
    // PdfExportieren creates it only while that file is absent.
    DateiErsetzen(kPdfHinweisDatei, std::string(kPdfHinweisInhalt));
    Close();
}

void TPDFAuswahlForm::BitBtn1Click() {
    Dialog().Meldung("Stellen Sie bitte eine Internetverbindung her und klicken dann auf OK um mehr Infos zu erhalten ...");
    // The export carries on after this form closes, so the PDF is still written after the maker's
    // page is opened.
    HerstellerAdresseOeffnen(kPdfDruckerSeiteSchluessel);
    Close();
}

TPDFvorbereitenForm::TPDFvorbereitenForm() : Form("TPDFvorbereitenForm") {
    SetCaption("PDF-Datei erstellen");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetClientSize(250, 64);
}

TPDFSpeichernUnterForm::TPDFSpeichernUnterForm() : Form("TPDFSpeichernUnterForm") {
    SetCaption("Speichern unter");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetClientSize(428, 274);
    DateiNameEdit.SetHint("geben Sie den gewünschten Dateinamen ein");
    FileListBox1.SetMask("*.PDF");
    FileListBox1.SetHint("Doppelklick öffnet existierendes PDF-Dokument");
    FilterComboBox1.SetStyle(ui::ComboStyle::DropDownList);
    FilterComboBox1.Items().Assign({"*.PDF"});
    FilterComboBox1.SetItemIndex(0);
    DirectoryListBox1.SetEnabled(false);
    DirectoryListBox1.SetHint("Zielverzeichnis ist das Arbeitsverzeichnis von brelixon");
    Button1.SetDefault(true);
    Button2.SetCancel(true);
    OnShow = [this](ui::Control&) { FormShow(); };
    DateiNameEdit.OnChange = [this](ui::Control&) { DateiNameEditChange(); };
    FileListBox1.OnChange = [this](ui::Control&) { FileListBox1Click(); };
    FileListBox1.OnDblClick = [this](ui::Control&) { FileListBox1DblClick(); };
    Button1.OnClick = [this](ui::Control&) { Button1Click(); };
    Button2.OnClick = [this](ui::Control&) { Button2Click(); };
}

void TPDFSpeichernUnterForm::FormShow() {
    // Refreshing the list makes PDFs written by earlier exports appear.
    FileListBox1.Update();
    // An empty PdfLetzterName, as Abbrechen leaves it, falls back to "brelixon".
    DateiNameEdit.SetText(PdfLetzterName.empty() ? "brelixon" : PdfLetzterName);
    DateiNameEdit.SetFocus();
    DateiNameEdit.SelectAll();
}

void TPDFSpeichernUnterForm::DateiNameEditChange() {
    // This is the same substitution PdfDateiname makes, so the field already shows the name that
    // will be used.
    if (DateiNameEdit.Text() == "Handbuch") DateiNameEdit.SetText("Bericht");
}

void TPDFSpeichernUnterForm::FileListBox1Click() {
    // ItemIndex is negative when no entry is selected; otherwise the entry, reduced by
    // DateiNameOhnePfad, replaces the typed name.
    if (FileListBox1.ItemIndex() >= 0) DateiNameEdit.SetText(DateiNameOhnePfad(FileListBox1.Items()[FileListBox1.ItemIndex()]));
}

void TPDFSpeichernUnterForm::FileListBox1DblClick() {
    // The file as listed (the list matches the mask without regard to case).
    const std::string datei = FileListBox1.FileName();
    // The absolute path makes the shell open the listed file in the working folder.
    if (!datei.empty()) SystemShell().Oeffnen(ImArbeitsordner(datei));
}

void TPDFSpeichernUnterForm::Button1Click() {
    // The reduced name is checked, not the raw text. For example ".pdf" or "x/" reduce to nothing
    // and are refused here.
    if (PdfDateiname(DateiNameEdit.Text()).empty()) {
        Dialog().Meldung(kPdfNameFehlt);
        DateiNameEdit.SetFocus();
        return;
    }
    // The raw text, not the reduced name, is kept, so the next dialog shows exactly what was
    // typed.
    PdfLetzterName = DateiNameEdit.Text();
    SetModalResult(ui::mrOk);
}

void TPDFSpeichernUnterForm::Button2Click() {
    // Clearing the field also makes PdfDateiname return an empty name in PdfExportieren, a second
    // stop besides the cancel result.
    DateiNameEdit.SetText("");
    PdfLetzterName.clear();
    SetModalResult(ui::mrCancel);
}

// ---------------------------------------------------------------------------

std::string PdfDateiname(const std::string& eingabe) {
    // For example, "C:\Berichte\Lohn.alt.pdf" keeps "Lohn.alt.pdf" after the last separator, which
    // DateiNameOhnePfad then cuts to "Lohn".
    const std::string name = eingabe == "Handbuch" ? "Bericht" : eingabe;
    // Only the last part of a path, whichever separator it uses, and nothing
    // from the first '.' on: the file always lands in the working folder.
    const std::size_t trenner = name.find_last_of("/\\");
    const std::string ohneOrdner = trenner == std::string::npos ? name : name.substr(trenner + 1);
    return DateiNameOhnePfad(ohneOrdner);
}

void PdfExportieren(TDruckShowForm& viewer) {
    // The notice form is created and freed on each export while the file is missing.
    if (!DateiExistiert(kPdfHinweisDatei)) {
        auto& hinweis = ui::Anwendung().CreateForm<TPDFAuswahlForm>();
        hinweis.ShowModal();
        ui::Anwendung().FreeForm(hinweis);
    }
    // The notice comes before this check, so it can appear even when the viewer holds no report.
    if (!viewer.BerichtVorhanden()) return;
    // The size before the name is asked for: a size that cannot be written
    // (0 gives invisible, a negative one mirrored text) makes no file.
    const int s = PdfSchriftgroesse(viewer.SchriftgradComboBox.Text());
    if (s == 0) {
        Dialog().Meldung(PdfSchriftgroesseText(viewer.SchriftgradComboBox.Text()));
        return;
    }

    // The file name; closing the dialog otherwise than by "Speichern" ends
    // the export.
    auto& speichern = ui::Anwendung().CreateForm<TPDFSpeichernUnterForm>();
    const bool gewaehlt = speichern.ShowModal() == ui::mrOk;
    // The name is read before FreeForm, because the edit belongs to the form being freed.
    const std::string name = PdfDateiname(speichern.DateiNameEdit.Text());
    ui::Anwendung().FreeForm(speichern);
    if (!gewaehlt || name.empty()) return;
    // The footer choice is made once per export and holds for every page.
    const bool mitFuss = !DateiExistiert(kOhneFusszeileDatei);
    const std::string fuss = mitFuss ? ErstelltMitText() : std::string();

    auto& fortschritt = ui::Anwendung().CreateForm<TPDFvorbereitenForm>();
    try {
        fortschritt.ZeileLabel.SetCaption("");
        fortschritt.Show();

        TPrintPDF pdf;
        pdf.TITLE = kPdfTitel;
        // 612 × 792 points is 8.5 × 11 inches.
        pdf.PageWidth = 612;
        pdf.PageHeight = 792;
        // The upper-case extension matches the dialog's "*.PDF" mask.
        pdf.FileName = name + ".PDF";
        pdf.StartDocument();
        // Index 4 is Courier, written as /F5.
        pdf.Font.FontNumber = 4;
        pdf.Font.FontSize = 2 * s;
        viewer.PDFMemo.SetText("");

        std::string titel;
        std::string memo;
        int zeilen = 0;
        int gesamt = 0;
        // titelSeite is true while the current page opens with a title line: for the first page
        // and after each form feed, but not after a cut by line count.
        bool titelSeite = true;

        // The title is placed at double size only on title pages, the memo at size s and the
        // footer at kFussGroesse. memo and zeilen are reset, and the font is left at the footer
        // size, which is why size s is set again after AddPage.
        auto seiteAbschliessen = [&] {
            if (titelSeite) {
                pdf.Font.FontSize = 2 * s;
                pdf.PlaceText(kRandLinks, kTitelY, titel);
                pdf.Font.FontSize = s;
            }
            pdf.PlaceMemo(kRandLinks, kTextY, MemoZeilen(memo));
            memo.clear();
            zeilen = 0;
            if (mitFuss) {
                pdf.Font.FontSize = kFussGroesse;
                pdf.PlaceText(kRandLinks, kFussY, fuss);
            }
        };

        // gesamt counts lines over the whole report for the progress label, while zeilen restarts
        // on each page.
        for (char c : viewer.BerichtText()) {
            if (c == '\n') {
                ++zeilen;
                ++gesamt;
                fortschritt.ZeileLabel.SetCaption(std::to_string(gesamt));
                fortschritt.ZeileLabel.Repaint();
            }
            if (c == '\f' || (c == '\n' && zeilen >= kZeilenJeSeite)) {
                seiteAbschliessen();
                pdf.AddPage();
                pdf.Font.FontSize = s;
                // A form feed starts a title page, while a cut by line count continues without a
                // title.
                titelSeite = c == '\f';
                titel.clear();
                // Pending window messages are handled once per page, so the progress form can
                // repaint during long reports.
                ui::Anwendung().ProcessMessages();
                continue;
            }
            if (c == '(') c = '[';
            if (c == ')') c = ']';
            // For "Kopf\r\nA\r\n" the title becomes "Kopf" without its CR. The LF that just raised
            // zeilen to 1 is dropped, so the memo is "A\r\n", which MemoZeilen turns into {"A"}.
            if (titelSeite && zeilen == 0) {
                if (c != '\r') titel += c;
            } else if (!(titelSeite && c == '\n' && zeilen == 1)) {
                memo += c;
            }
        }
        // The last page; also when it holds only its title line.
        if (!memo.empty() || (titelSeite && !titel.empty())) seiteAbschliessen();

        fortschritt.ZeileLabel.SetCaption("fertigstellen ...");
        fortschritt.ZeileLabel.Repaint();
        pdf.FinishDocument();
        DokumentOeffnen(ImArbeitsordner(pdf.FileName));
    } catch (...) {
        ui::Anwendung().FreeForm(fortschritt);
        throw;
    }
    ui::Anwendung().FreeForm(fortschritt);
}

}  // namespace qz
