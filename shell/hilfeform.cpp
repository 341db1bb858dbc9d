/*
 * Shows a text help file in a list window and can print it. HilfeZeigen stores the file name in
 * the global HilfeDateiName before it creates the form, because the constructor reads that name to
 * find and load the file. HilfeDateiPfad looks for the name as given, then under the program
 * folder. HilfeZeilen splits the text into lines, which are kept in zeilen_ and used both to fill
 * the list and to print.
 */
#include "shell/hilfeform.h"

#include <algorithm>

#include "core/files.h"
#include "data/begleitprogramme.h"
#include "ui/application.h"
#include "ui/canvas.h"
#include "ui/dialogs.h"

namespace qz {

std::string HilfeDateiPfad(std::string_view name) {
    // The name as given wins over the program folder; when neither exists, the unchanged name is
    // returned and left to DateiLesen.
    if (DateiExistiert(name)) return std::string(name);
    const std::string ordner = ProgrammOrdner();
    if (!ordner.empty() && DateiExistiert(ordner + std::string(name))) return ordner + std::string(name);
    return std::string(name);
}

std::vector<std::string> HilfeZeilen(std::string_view text) {
    std::vector<std::string> zeilen;
    std::string zeile;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // CR, LF and CRLF each end one line. "a\r\nb\n\nc" gives "a", "b", "", "c".
        if (c == '\r' || c == '\n') {
            zeilen.push_back(zeile);
            zeile.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            zeile += c;
        }
    }
    // A trailing line break adds no empty last line, so "a\n" gives just "a".
    if (!zeile.empty()) zeilen.push_back(zeile);
    return zeilen;
}

THilfeForm::THilfeForm() : Form("THilfeForm") {
    SetCaption("Hilfe");
    SetClientSize(640, 480);
    WerkzeugPanel.SetAlign(ui::Align::Top);
    WerkzeugPanel.SetBevelOuter(ui::Bevel::None);
    for (ui::Button* b : {&SpeedButton1, &SpeedButton2}) {
        b->SetKind(ui::ButtonKind::Speed);
        b->SetFlat(true);
    }
    SpeedButton1.SetHint("an den Drucker senden");
    SpeedButton2.SetHint("Fenster schliessen");
    SpeedButton2.SetCancel(true);  // Escape
    HilfeListBox.SetAlign(ui::Align::Client);
    ui::Font schrift = HilfeListBox.GetFont();
    schrift.name = "Lucida Console";
    schrift.size = 9;
    schrift.fixedPitch = true;
    HilfeListBox.SetFont(schrift);
    HilfeListBox.SetScrollWidth(1200);
    SpeedButton1.OnClick = [this](ui::Control&) { SpeedButton1Click(); };
    SpeedButton2.OnClick = [this](ui::Control&) { Close(); };

    datei_ = HilfeDateiPfad(HilfeDateiName);
    // At most kTextdateiGrenze bytes are read, and they are taken as chars with no character-set
    // conversion.
    const Bytes inhalt = DateiLesen(datei_, kTextdateiGrenze);
    zeilen_ = HilfeZeilen(std::string_view(reinterpret_cast<const char*>(inhalt.data()), inhalt.size()));
    for (const std::string& z : zeilen_) HilfeListBox.Items().Add(z);
}

void THilfeForm::SpeedButton1Click() {
    DruckAuswahl auswahl;
    // A cancelled dialog or zero copies prints nothing.
    if (!Dialog().DruckDialog(auswahl) || auswahl.kopien <= 0) return;
    Drucken(auswahl);
}

void THilfeForm::Drucken(const DruckAuswahl& auswahl) {
    Printer& drucker = Drucker();
    drucker.Select(auswahl);
    drucker.BeginDoc(Caption());
    try {
        ui::Font schrift = HilfeListBox.GetFont();
        schrift.size = 8;
        schrift.height = 0;
        schrift.color = ui::clBlack;
        drucker.SetFont(schrift);
        drucker.SetBrushColor(ui::clWhite);
        // The line height is measured on a sample with an accent and a descender and is at least
        // 1, so y always advances.
        const int zeilenHoehe = std::max(1, drucker.TextHeight("Äg"));
        int y = 0;
        for (const std::string& z : zeilen_) {
            // A page break comes when the next line would cross the page height, but never before
            // the first line of a page, so every line is printed.
            if (y > 0 && y + zeilenHoehe > drucker.PageHeight()) {
                drucker.NewPage();
                // The font is set again on each new page before text is written.
                drucker.SetFont(schrift);
                y = 0;
            }
            drucker.TextOut(0, y, z);
            y += zeilenHoehe;
        }
        drucker.EndDoc();
    } catch (...) {
        // On any error the print job is aborted and the exception passed on to the caller.
        drucker.Abort();
        throw;
    }
}

THilfeForm& HilfeZeigen(const std::string& datei, const std::string& titel, int links, int oben) {
    // The name must be set before CreateForm, since the constructor loads the file named in it.
    HilfeDateiName = datei;
    THilfeForm& f = ui::Anwendung().CreateForm<THilfeForm>();
    f.SetCaption(titel);
    f.Show();
    // Set after Show with the form's own width and height, so only the position changes.
    f.SetBounds(links, oben, f.Width(), f.Height());
    return f;
}

}  // namespace qz
