/*
 * Finds and opens an employer's documents in its documents folder. DokumentenordnerPfad puts the
 * data folder in front of the folder's name for display; BelegZurNummer and the window's open
 * buttons use the bare folder name. The documents window fixes its employer when it is
 * constructed. It then fills the path field, the preferred types (starting at GIF) and a list of
 * every file in the folder, and passes its buttons to BelegZurNummer, DokumentOeffnen and
 * OrdnerOeffnen.
 */
#include "shell/dokumentenordner.h"

#include "core/files.h"
#include "data/aktueller_dienstgeber.h"
#include "data/begleitprogramme.h"
#include "data/dienstgeber.h"
#include "shell/datenform.h"
#include "ui/dialogs.h"
#include "ui/shell.h"

namespace qz {

const std::vector<std::string> kBelegDateiTypen{"BMP", "CSV", "DOC", "GIF", "HTM", "JPG", "PCX",
                                                "PDF", "PNG", "PPT", "TIF", "XLS", "ZIP"};
const std::vector<std::string> kBelegErsatzEndungen{"gif", "jpg",  "jp2", "jpeg", "jpe", "jfif", "bmp",
                                                    "tif", "tiff", "png", "emf",  "fsh", "ldf",  "lwf",
                                                    "pcx", "pbm",  "pgm", "ppm",  "raw", "tga",  "pdf",
                                                    "doc", "xls",  "csv", "htm",  "html", "ppt", "zip"};

std::string DokumentenordnerPfad(std::string_view dienstgeber) {
    return Datenordner() + "/" + DokumentenordnerName(dienstgeber);
}

std::string BelegZurNummer(std::string_view dienstgeber, std::string_view nummer, std::string_view bevorzugt) {
    // The number becomes part of a search name, so "1*" would match other documents and "..\x"
    // would leave the folder; such input returns empty before any search.
    if (nummer.find_first_of("*?\\/") != std::string_view::npos) return {};
    const std::string ordner = DokumentenordnerName(dienstgeber);
    // Searches the folder for "<nummer>.<endung>" and joins the first hit to the folder name with
    // a backslash; no hit gives empty.
    const auto suchen = [&](std::string_view endung) -> std::string {
        const std::string name = std::string(nummer) + "." + std::string(endung);
        const std::vector<std::string> gefunden = DateienSuchen(ordner, name);
        return gefunden.empty() ? std::string() : ordner + "\\" + gefunden.front();
    };
    // For number "12" with preferred "GIF", "12.GIF" is tried first, then "12.gif", "12.jpg" and
    // so on; the first hit wins. An empty preferred type skips straight to the fallbacks.
    if (!bevorzugt.empty()) {
        if (std::string name = suchen(bevorzugt); !name.empty()) return name;
    }
    for (const std::string& endung : kBelegErsatzEndungen) {
        if (std::string name = suchen(endung); !name.empty()) return name;
    }
    return {};
}

// The employer is copied now, so switching the current employer later does not change what an open
// window shows.
TBuchgBelegForm::TBuchgBelegForm() : Form("TBuchgBelegForm"), dienstgeber_(AktuellerDienstgeber) {
    SetCaption("Dokumente");
    SetClientSize(596, 396);
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    PfadEdit.SetHint("Adresse des Ordners");
    BuchungNrEdit.SetHint("Buchungsnummer");
    BuchungNrEdit.SetText("1");
    DateiTypCombobox.SetHint("bevorzugter Dateityp");
    DateiTypCombobox.SetStyle(ui::ComboStyle::DropDownList);
    FileListBox1.SetHint("Beleg öffnen mit Doppelklick");
    Image1.SetHint("Ordner öffnen ...");
    SpeedButton1.SetHint("Ordner öffnen ...");
    SpeedButton3.SetHint("Ordnerinhalt aktualisieren");
    SpeedButton2.SetHint("Handbuch");
    SpeedButton4.SetHint("Schließen");
    for (ui::Button* b : {&SpeedButton1, &SpeedButton3, &SpeedButton2, &SpeedButton4}) {
        b->SetKind(ui::ButtonKind::Speed);
    }
    ui::Picture& bild = Image1.GetPicture();
    bild.SetSize(28, 25);
    bild.SetBrushColor(ui::Rgb(240, 200, 80));
    // Two filled rectangles, a body and a tab, draw a folder picture for the clickable image.
    bild.FillRect({2, 6, 26, 22});
    bild.FillRect({2, 3, 12, 7});

    // FormCreate: folder path, the types, the list's folder and mask.
    PfadEdit.SetText(DokumentenordnerPfad(dienstgeber_));
    for (const std::string& t : kBelegDateiTypen) DateiTypCombobox.Items().Add(t);
    DateiTypCombobox.SetText("GIF");
    FileListBox1.SetDirectory(DokumentenordnerName(dienstgeber_));
    FileListBox1.SetMask("*.*");

    AnzeigenButton.OnClick = [this](ui::Control&) { AnzeigenButtonClick(); };
    OeffnenButton.OnClick = [this](ui::Control&) { OeffnenButtonClick(); };
    FileListBox1.OnDblClick = [this](ui::Control&) { OeffnenButtonClick(); };
    SpeedButton1.OnClick = [this](ui::Control&) { SpeedButton1Click(); };
    Image1.OnClick = [this](ui::Control&) { SpeedButton1Click(); };
    SpeedButton3.OnClick = [this](ui::Control&) { FileListBox1.Update(); };
    SpeedButton2.OnClick = [](ui::Control&) { DokumentOeffnen("QZ_Handbuch.pdf"); };
    SpeedButton4.OnClick = [this](ui::Control&) { Close(); };
}

void TBuchgBelegForm::AnzeigenButtonClick() {
    // The combo box text is passed as the preferred extension.
    const std::string beleg = BelegZurNummer(dienstgeber_, BuchungNrEdit.Text(), DateiTypCombobox.Text());
    if (beleg.empty()) {
        Dialog().Meldung("Kein Dokument mit dieser Personalnummer verfügbar!");
        return;
    }
    DokumentOeffnen(beleg);
}

void TBuchgBelegForm::OeffnenButtonClick() {
    const std::string pfad = FileListBox1.FileName();
    if (pfad.empty()) {
        Dialog().Meldung("Selektieren Sie bitte zuerst ein Dokument!");
        return;
    }
    const std::size_t pos = pfad.find_last_of("\\/");
    // Only the selected entry's file name is kept and put back behind the folder name, whatever
    // form of path the list returns.
    const std::string name = pos == std::string::npos ? pfad : pfad.substr(pos + 1);
    DokumentOeffnen(DokumentenordnerName(dienstgeber_) + "\\" + name);
}

// Uses the field's text, which the user may have edited, not the computed path.
void TBuchgBelegForm::SpeedButton1Click() { OrdnerOeffnen(PfadEdit.Text()); }

void BelegeAnzeigen() {
    TBuchgBelegForm form;
    form.ShowModal();
}

}  // namespace qz
