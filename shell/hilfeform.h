#pragma once
// The help viewer `THilfeForm` ("Hilfe"): shows a help text file line by
// line in a list box in a fixed-pitch font and prints it. Callers set
// `HilfeDateiName` and create a new viewer for every opening (HilfeZeigen);
// earlier viewers stay until they are closed.
//
// The help texts ("VersicherungsTraeger.txt", "Lohnarten.TXT",
// "ArtLohnzettel.txt", "SozialeStellung.txt") ship with the program in its
// folder; a file of the same name in the working folder takes precedence.
#include <string>
#include <string_view>
#include <vector>

#include "ui/form.h"

namespace qz {

// The text file the next help viewer shows.
inline std::string HilfeDateiName;

// Where a help file is read from: the name itself when it exists in the
// working folder, else the file of that name in the program's folder when
// it exists there, else the name (reading it then fails).
std::string HilfeDateiPfad(std::string_view name);

// The lines of a help text: CR LF, CR and LF each end a line; text after
// the last line end is a line of its own.
std::vector<std::string> HilfeZeilen(std::string_view text);

class THilfeForm : public ui::Form {
public:
    // Reads `HilfeDateiName` (through HilfeDateiPfad); a missing or
    // unreadable file raises EInOutError, so no viewer comes up.
    THilfeForm();

    ui::Panel& WerkzeugPanel = Add<ui::Panel>("WerkzeugPanel", {0, 0, 640, 34});
    ui::Button& SpeedButton1 = Add<ui::Button>("SpeedButton1", {4, 3, 150, 28}, WerkzeugPanel, "an den Drucker senden");
    ui::Button& SpeedButton2 = Add<ui::Button>("SpeedButton2", {158, 3, 130, 28}, WerkzeugPanel, "Fenster schliessen");
    ui::ListBox& HilfeListBox = Add<ui::ListBox>("HilfeListBox", {0, 34, 640, 446});

    // "an den Drucker senden": the print dialog, then the text in the
    // list's font at size 8, line by line; a cancelled dialog prints nothing.
    void SpeedButton1Click();

    // The file shown (as read at creation).
    const std::string& Datei() const { return datei_; }

private:
    void Drucken(const DruckAuswahl& auswahl);
    std::string datei_;
    std::vector<std::string> zeilen_;
};

// Sets HilfeDateiName, creates a new viewer with the caption, shows it
// (not modal) and places it at (links, oben). Returns the viewer.
THilfeForm& HilfeZeigen(const std::string& datei, const std::string& titel, int links, int oben);

}  // namespace qz
