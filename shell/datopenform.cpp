/*
 * Lets the user create, select or delete an employer from the list of its payroll files. The list
 * and the name field switch the buttons between two modes. Touching the list enables select and
 * delete. Touching the field enables create and makes it the default button. Creating and
 * selecting change AktuellerDienstgeber, save the session, load the employer's data, create its
 * documents folder and refresh the main window. A deletion only closes the dialog with neuOeffnen_
 * set, and DienstgeberDialogZeigen then shows a fresh dialog whose list is read again.
 */
#include "shell/datopenform.h"

#include "core/helpers.h"
#include "data/aktueller_dienstgeber.h"
#include "data/autobackup.h"
#include "data/dienstgeber.h"
#include "data/dienstgebersatz.h"
#include "data/dsgvo.h"
#include "data/sitzung.h"
#include "editions/edition.h"
#include "shell/adresseform.h"
#include "ui/dialogs.h"
#include "ui/shell.h"
#include "data/begleitprogramme.h"

namespace qz {
namespace {

constexpr ui::Color kHellgelb = 0xB7FFFF;
const std::string kNichtSelektiert = "Bitte selektieren Sie vorher einen Dienstgeber";

void HauptfensterZeigen() {
    // Does nothing while the main window has not installed the callback.
    if (TDatOpenForm::HauptfensterAktualisieren) TDatOpenForm::HauptfensterAktualisieren();
}

std::string OhneOrdner(const std::string& pfad) {
    // Both separators are accepted: "C:\x/A.ABR" gives "A.ABR", and a path without any separator
    // is returned whole.
    const std::size_t schraeg = pfad.find_last_of("\\/");
    return schraeg == std::string::npos ? pfad : pfad.substr(schraeg + 1);
}

// The employer name of a listed payroll file: the file name without its
// folder and without the ".ABR" at its end ("A.B.ABR" gives "A.B", which the
// name rule refuses, never the employer "A").
std::string NameAusListe(const std::string& pfad) {
    std::string name = OhneOrdner(pfad);
    // Only the part after the last dot is dropped; a name with no dot stays whole.
    const std::size_t punkt = name.rfind('.');
    if (punkt != std::string::npos) name.resize(punkt);
    return name;
}

// A name from the working folder as a message shows it: control characters
// become '?'.
std::string Anzeigbar(std::string name) {
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return name;
}

// The name of the selected entry when it passes the name rule; otherwise
// the message that the entry cannot be `wozu` ("ausgewählt", "gelöscht")
// and an empty result.
std::string GelisteterName(const ui::FileListBox& liste, const std::string& wozu) {
    const std::string name = NameAusListe(liste.FileName());
    if (DienstgeberNameGueltig(name)) return name;
    Dialog().Meldung("Die Datei \"" + Anzeigbar(OhneOrdner(liste.FileName())) +
                     "\" kann nicht als Dienstgeber " + wozu + " werden. " + DienstgeberNameRegel() +
                     " Benennen Sie die Dateien dieses Dienstgebers bitte entsprechend um.");
    return {};
}

}  // namespace

TDatOpenForm::TDatOpenForm() : Form("TDatOpenForm") {
    SetCaption("  Dienstgeber auswählen");
    SetClientSize(500, 290);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBorderStyle(ui::BorderStyle::Dialog);
    FileListBox1.SetHint("selektieren Sie einen Dienstgeber");
    FileListBox1.SetMask("*.ABR");
    Edit1.SetHint("Kurzbezeichnung - max 8 Zeichen ohne Sonderzeichen");
    Button1.SetHint("einen neuen Dienstgeber anlegen");
    Button3.SetHint("auswählen und bearbeiten des selektierten Dienstgebers");
    // Enter selects the listed employer until typing in the name field moves the default to
    // "Anlegen".
    Button3.SetDefault(true);
    Button4.SetHint("löschen des selektierten Dienstgebers mit allen Daten");
    Button2.SetModalResult(ui::mrCancel);
    Button2.SetCancel(true);  // Escape
    for (ui::Button* b : {&SpeedButton1, &SpeedButton2}) b->SetKind(ui::ButtonKind::Speed);

    FileListBox1.OnChange = [this](ui::Control&) { FileListBox1Change(); };
    FileListBox1.OnDblClick = [this](ui::Control&) {
        // A double click only selects while select mode is on; after typing in the name field it
        // does nothing until the list changes again.
        if (Button3.Enabled()) Button3Click();
    };
    Edit1.OnChange = [this](ui::Control&) { Edit1Change(); };
    // Clicking into the field also switches to create mode, even without typing.
    Edit1.OnClick = [this](ui::Control&) { Edit1Change(); };
    Edit1.OnExit = [this](ui::Control&) { Edit1Exit(); };
    Button1.OnClick = [this](ui::Control&) { Button1Click(); };
    Button3.OnClick = [this](ui::Control&) { Button3Click(); };
    Button4.OnClick = [this](ui::Control&) { Button4Click(); };
    SpeedButton1.OnClick = [](ui::Control&) { DokumentOeffnen(kHandbuchDatei); };
    SpeedButton2.OnClick = [this](ui::Control&) { Close(); };

    // FormCreate
    Label4.SetCaption(AktuellerDienstgeber);
    // All three start disabled, so no action is possible before the list or the field is touched.
    Button3.SetEnabled(false);
    Button4.SetEnabled(false);
    Button1.SetEnabled(false);
}

void TDatOpenForm::FileListBox1Change() {
    Button1.SetEnabled(false);
    Button3.SetEnabled(true);
    Button4.SetEnabled(true);
}

void TDatOpenForm::Edit1Change() {
    // Blanks at both ends go when the field is left.
    if (!DienstgeberNameZeichenErlaubt(Getrimmt(Edit1.Text(), Rand::Leerzeichen)))
        Dialog().Meldung("Punkte und Sonderzeichen im Dienstgeber-Namen nicht erlaubt!");
    Button3.SetEnabled(false);
    Button4.SetEnabled(false);
    Button1.SetEnabled(true);
    Button3.SetDefault(false);
    Button1.SetDefault(true);
}

void TDatOpenForm::Edit1Exit() {
    // Without the edition's flag the blanks stay, and Button1Click receives the untrimmed text.
    if (AktuelleEdition().dienstgeberNameTrimmen)
        Edit1.SetText(std::string(Getrimmt(Edit1.Text(), Rand::Leerzeichen)));
}

void TDatOpenForm::Button1Click() {
    const std::string name = Edit1.Text();
    if (name.empty()) {
        Dialog().Meldung("Bitte geben Sie einen Namen für den neuen Dienstgeber ein!");
        return;
    }
    bool angelegt = false;
    const DienstgeberNameFehler fehler = DienstgeberNamePruefen(name);
    if (fehler == DienstgeberNameFehler::Zeichen) {
        Dialog().Meldung("Punkte und Sonderzeichen im Firma-Namen nicht erlaubt!");
    } else if (fehler == DienstgeberNameFehler::ZuLang) {
        Dialog().Meldung("Dienstgeber-Name maximal 8 Zeichen!");
    } else if (fehler == DienstgeberNameFehler::Bindestrich) {
        Dialog().Meldung("Ein Dienstgeber-Name darf nicht mit '-' beginnen!");
    } else {
        bool vorhanden = false;
        // DienstgeberAnlegen reports through `vorhanden` whether the name already exists;
        // `angelegt` drives the question and the log entry below.
        angelegt = DienstgeberAnlegen(name, vorhanden);
        Label4.SetCaption(AktuellerDienstgeber);
        HauptfensterZeigen();
        SitzungSpeichern();
        // After "existiert bereits" nothing is offered: the new employer was
        // not created.
        if (angelegt && Dialog().Frage("Wollen Sie jetzt gleich die Daten des neuen Dienstgebers bearbeiten?",
                           Meldungsart::Bestaetigung, tJa | tNein) == Antwort::Ja) {
            AdresseNameVorgabe = AktuellerDienstgeber;
            AdresseBearbeiten();
        }
        // For an existing name the dialog stays open, so another name can be typed.
        if (!vorhanden) SetModalResult(ui::mrOk);
    }
    // Also runs after a refused name, then for the employer that was already current.
    DienstgeberDatenLaden();
    DokumentenordnerAnlegen(AktuellerDienstgeber);
    // Logged only when an employer was created.
    if (angelegt && MitDsgvoProtokoll()) DsgvoProtokollieren(AktuellerDienstgeber, "Dienstgeber anlegen ");
}

void TDatOpenForm::Button3Click() {
    const bool mitProtokoll = MitDsgvoProtokoll();
    // The backup is for the employer current before the switch and runs even when nothing is
    // selected. The logging flag is read once, so the backup and the log entries below use the
    // same decision.
    AutoBackup(AktuellerDienstgeber, mitProtokoll);
    if (FileListBox1.ItemIndex() < 0) {
        Dialog().Meldung(kNichtSelektiert);
        return;
    }
    // A name the program cannot work with is refused here, before anything
    // uses it.
    const std::string name = GelisteterName(FileListBox1, "ausgewählt");
    if (name.empty()) return;
    // The new name is set before the session is saved and the data loaded, because those steps
    // read AktuellerDienstgeber.
    AktuellerDienstgeber = name;
    Label4.SetCaption(AktuellerDienstgeber);
    SitzungSpeichern();
    SetModalResult(ui::mrOk);
    DienstgeberDatenLaden();
    DokumentenordnerAnlegen(AktuellerDienstgeber);
    HauptfensterZeigen();
    if (mitProtokoll) {
        DsgvoProtokollieren(AktuellerDienstgeber, "Dienstgeber öffnen ");
        DsgvoProtokollBereinigen(AktuellerDienstgeber, true);
    }
}

// Refusals come in a fixed order: no selection, an invalid file name, the demo employer, the
// current employer, then the confirmation.
void TDatOpenForm::Button4Click() {
    if (FileListBox1.ItemIndex() < 0) {
        Dialog().Meldung(kNichtSelektiert);
        return;
    }
    const std::string name = GelisteterName(FileListBox1, "gelöscht");
    if (name.empty()) return;
    if (name == kDemoDienstgeber) {
        Dialog().Meldung("DEMO-Dienstgeber kann nicht gelöscht werden!");
        return;
    }
    if (name == AktuellerDienstgeber) {
        Dialog().Meldung("Derzeit ausgewählter Dienstgeber kann nicht gelöscht werden!");
        return;
    }
    if (Dialog().Frage("Dienstgeber " + name + " wirklich löschen?", Meldungsart::Bestaetigung, tJa | tNein) !=
        Antwort::Ja)
        return;
    DienstgeberDateienLoeschen(name);
    // Files are deleted while the list still shows them; setting this flag makes
    // DienstgeberDialogZeigen open a new dialog with a fresh list.
    neuOeffnen_ = true;
    SetModalResult(ui::mrOk);
}

void DienstgeberDialogZeigen(bool neu) {
    bool nochmal = true;
    // Each pass constructs and destroys its own dialog. Cancelling or selecting leaves neuOeffnen_
    // false and ends the loop.
    while (nochmal) {
        TDatOpenForm form;
        if (neu) {
            form.Edit1.SetColor(kHellgelb);
            form.SetActiveControl(&form.Edit1);  // the cursor waits in "Kurzbezeichnung"
        }
        form.ShowModal();
        nochmal = form.NeuOeffnen();
        // The yellow field and focus apply only to the first dialog, not to those reopened after a
        // deletion.
        neu = false;
    }
}

}  // namespace qz
