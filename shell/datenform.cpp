/*
 * Builds the data window's controls and handlers and remembers the most recently constructed
 * window, so that Datenordner can read the data folder from its directory list. The copy button
 * asks for confirmation, then starts the copy script. The refresh button re-reads both file lists,
 * so the user can see what the copy left behind. When the remembered window is destroyed the
 * pointer is cleared, and Datenordner falls back to the working folder.
 */
#include "shell/datenform.h"

#include <filesystem>

#include "core/cp1252.h"
#include "data/begleitprogramme.h"
#include "ui/dialogs.h"
#include "ui/shell.h"

namespace qz {
namespace {

// The window Datenordner reads from. It is set as the constructor's last step and cleared by that
// window's destructor; null while no window exists.
TDatenForm* instanz = nullptr;

}  // namespace

TDatenForm::TDatenForm() : Form("TDatenForm") {
    SetCaption("Daten");
    SetClientSize(510, 304);
    SetPosition(ui::FormPosition::ScreenCenter);
    FileListBox1.SetMask("*.ABR");
    FileListBox2.SetDirectory("a:\\");
    FileListBox2.SetMask("*.abr");

    KopierenButton.OnClick = [](ui::Control&) {
        if (Dialog().Frage("Wollen Sie die Lohn-Daten auf Ihr Disekttenlaufwerk bzw. Ziellaufwerk kopieren?",
                           Meldungsart::Bestaetigung, tJa | tNein) != Antwort::Ja)
            return;
        // Nothing here waits for the script or refreshes the lists afterwards; the message points
        // the user to "Aktualisieren" for that.
        BegleitprogrammStarten(kKopierSkript, {});
        Dialog().Meldung(
            "Der Kopiervorgang wurde gestartet und läuft im Hintergrund! Klicken Sie auf den Button \"Aktualisieren\" "
            "um zu sehen ob alle Daten kopiert werden konnten.");
    };
    AktualisierenButton.OnClick = [this](ui::Control&) { Aktualisieren(); };
    WiederherstellenButton.OnClick = [this](ui::Control&) {
        Dialog().Meldung("Kopieren Sie die gesicherten Dateien in den Datenordner " + DirectoryListBox1.Directory() +
                         ".");
        OrdnerOeffnen(DirectoryListBox1.Directory());
    };
    ExplorerButton.OnClick = [this](ui::Control&) { OrdnerOeffnen(DirectoryListBox1.Directory()); };
    ZiellaufwerkButton.OnClick = [](ui::Control&) {
        if (Dialog().Frage("Ändern Sie das Ziellaufwerk in der Datei " + std::string(kKopierSkript) +
                               " nur, wenn Sie wissen, was Sie tun. Wollen Sie die Datei jetzt bearbeiten?",
                           Meldungsart::Warnung, tJa | tNein) == Antwort::Ja)
            DokumentOeffnen(kKopierSkript);
    };
    HandbuchButton.OnClick = [](ui::Control&) { DokumentOeffnen("QZ_Handbuch.pdf"); };
    SchliessenButton.OnClick = [this](ui::Control&) { Close(); };
    // A window constructed later replaces an earlier one here.
    instanz = this;
}

TDatenForm::~TDatenForm() {
    // The pointer is cleared only when it still names this window, so destroying an older window
    // leaves a newer one's registration in place.
    if (instanz == this) instanz = nullptr;
}

void TDatenForm::Aktualisieren() {
    FileListBox1.Update();
    FileListBox2.Update();
}

std::string Datenordner() {
    if (instanz) return instanz->DirectoryListBox1.Directory();
    // A failing current_path gives ".", not an exception; a success is converted with Utf8ZuCp1252
    // so the result matches the directory list's strings.
    std::error_code fehler;
    const auto ordner = std::filesystem::current_path(fehler);
    return fehler ? std::string(".") : Utf8ZuCp1252(ordner.string());
}

}  // namespace qz
