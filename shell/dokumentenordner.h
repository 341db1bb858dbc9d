#pragma once
// The employer's documents folder "QZ-DOKUMENTE_<employer>" (created with
// the employer, data/dienstgeber.h) and the documents window
// `TBuchgBelegForm` ("Dokumente"), which lists the folder's files, opens a
// chosen one, opens the document named after a personnel number and opens
// the folder in the file manager. A new window is created and shown modally
// for every opening (BelegeAnzeigen).
#include <string>
#include <string_view>
#include <vector>

#include "ui/form.h"

namespace qz {

// The types offered as preferred type, in their order.
extern const std::vector<std::string> kBelegDateiTypen;
// The extensions tried after the preferred type, in this order.
extern const std::vector<std::string> kBelegErsatzEndungen;

// The documents folder of an employer with the data folder in front.
std::string DokumentenordnerPfad(std::string_view dienstgeber);

// The document of personnel number `nummer` (as typed): "QZ-DOKUMENTE_<employer>\<nummer>.<extension>"
// for the preferred type, else for the first fallback extension that
// exists (names compared without regard to case, as the desktop does); empty
// when there is none. A number holding a wildcard or a folder separator
// names no document.
std::string BelegZurNummer(std::string_view dienstgeber, std::string_view nummer, std::string_view bevorzugt);

class TBuchgBelegForm : public ui::Form {
public:
    TBuchgBelegForm();

    ui::Label& OrdnerLabel = Add<ui::Label>("OrdnerLabel", {12, 12, 120, 16}, "Ordner:");
    ui::Edit& PfadEdit = Add<ui::Edit>("PfadEdit", {12, 30, 420, 21});
    ui::Button& SpeedButton1 = Add<ui::Button>("SpeedButton1", {440, 28, 110, 25}, "Ordner öffnen ...");
    ui::Image& Image1 = Add<ui::Image>("Image1", {556, 28, 28, 25});
    ui::Label& Label2 = Add<ui::Label>("Label2", {12, 66, 300, 16}, "Dokument öffnen mit Personalnummer:");
    ui::Edit& BuchungNrEdit = Add<ui::Edit>("BuchungNrEdit", {12, 86, 80, 21});
    ui::ComboBox& DateiTypCombobox = Add<ui::ComboBox>("DateiTypCombobox", {100, 86, 70, 21});
    ui::Button& AnzeigenButton = Add<ui::Button>("AnzeigenButton", {180, 84, 130, 25}, "Dokument öffnen");
    ui::Label& Label3 =
        Add<ui::Label>("Label3", {12, 114, 400, 16}, "Wählen Sie als Dokumentnamen die Personalnummern");
    ui::Label& Label4 = Add<ui::Label>("Label4", {12, 144, 200, 16}, "alle Dokumente:");
    ui::FileListBox& FileListBox1 = Add<ui::FileListBox>("FileListBox1", {12, 164, 420, 220});
    ui::Button& OeffnenButton = Add<ui::Button>("OeffnenButton", {440, 164, 144, 25}, "markiertes Dokument öffnen");
    ui::Button& SpeedButton3 = Add<ui::Button>("SpeedButton3", {440, 196, 144, 25}, "Ordnerinhalt aktualisieren");
    ui::Button& SpeedButton2 = Add<ui::Button>("SpeedButton2", {440, 328, 144, 25}, "Handbuch");
    ui::Button& SpeedButton4 = Add<ui::Button>("SpeedButton4", {440, 359, 144, 25}, "Schließen");

    // "Dokument öffnen": the document of the number in BuchungNrEdit.
    void AnzeigenButtonClick();
    // "markiertes Dokument öffnen" and a double click in the list.
    void OeffnenButtonClick();
    // "Ordner öffnen ...": the file manager on the folder in PfadEdit.
    void SpeedButton1Click();

private:
    std::string dienstgeber_;
};

// Creates a new documents window for the current employer and shows it
// modally.
void BelegeAnzeigen();

}  // namespace qz
