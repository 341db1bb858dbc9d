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
    if (TDatOpenForm::HauptfensterAktualisieren) TDatOpenForm::HauptfensterAktualisieren();
}

std::string Getrimmt(const std::string& s) {
    const auto anfang = s.find_first_not_of(' ');
    if (anfang == std::string::npos) return {};
    return s.substr(anfang, s.find_last_not_of(' ') - anfang + 1);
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
    Button3.SetDefault(true);
    Button4.SetHint("löschen des selektierten Dienstgebers mit allen Daten");
    Button2.SetModalResult(ui::mrCancel);
    for (ui::Button* b : {&SpeedButton1, &SpeedButton2}) b->SetKind(ui::ButtonKind::Speed);

    FileListBox1.OnChange = [this](ui::Control&) { FileListBox1Change(); };
    FileListBox1.OnDblClick = [this](ui::Control&) {
        if (Button3.Enabled()) Button3Click();
    };
    Edit1.OnChange = [this](ui::Control&) { Edit1Change(); };
    Edit1.OnClick = [this](ui::Control&) { Edit1Change(); };
    Edit1.OnExit = [this](ui::Control&) { Edit1Exit(); };
    Button1.OnClick = [this](ui::Control&) { Button1Click(); };
    Button3.OnClick = [this](ui::Control&) { Button3Click(); };
    Button4.OnClick = [this](ui::Control&) { Button4Click(); };
    SpeedButton1.OnClick = [](ui::Control&) { DokumentOeffnen(kHandbuchDatei); };
    SpeedButton2.OnClick = [this](ui::Control&) { Close(); };

    // FormCreate
    Label4.SetCaption(AktuellerDienstgeber);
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
    if (!DienstgeberNameZeichenErlaubt(Getrimmt(Edit1.Text())))
        Dialog().Meldung("Punkte und Sonderzeichen im Dienstgeber-Namen nicht erlaubt!");
    Button3.SetEnabled(false);
    Button4.SetEnabled(false);
    Button1.SetEnabled(true);
    Button3.SetDefault(false);
    Button1.SetDefault(true);
}

void TDatOpenForm::Edit1Exit() {
    if (AktuelleEdition().dienstgeberNameTrimmen) Edit1.SetText(Getrimmt(Edit1.Text()));
}

void TDatOpenForm::Button1Click() {
    const std::string name = Edit1.Text();
    if (name.empty()) {
        Dialog().Meldung("Bitte geben Sie einen Namen für den neuen Dienstgeber ein!");
        return;
    }
    bool angelegt = false;
    if (!DienstgeberNameZeichenErlaubt(name)) {
        Dialog().Meldung("Punkte und Sonderzeichen im Firma-Namen nicht erlaubt!");
    } else if (name.size() > kDienstgeberNameMaxLaenge) {
        Dialog().Meldung("Dienstgeber-Name maximal 8 Zeichen!");
    } else {
        bool vorhanden = false;
        angelegt = DienstgeberAnlegen(name, vorhanden);
        Label4.SetCaption(AktuellerDienstgeber);
        HauptfensterZeigen();
        SitzungSpeichern();
        if (Dialog().Frage("Wollen Sie jetzt gleich die Daten des neuen Dienstgebers bearbeiten?",
                           Meldungsart::Bestaetigung, tJa | tNein) == Antwort::Ja) {
            AdresseNameVorgabe = AktuellerDienstgeber;
            AdresseBearbeiten();
        }
        if (!vorhanden) SetModalResult(ui::mrOk);
    }
    DienstgeberDatenLaden();
    DokumentenordnerAnlegen(AktuellerDienstgeber);
    // Logged only when an employer was created.
    if (angelegt && MitDsgvoProtokoll()) DsgvoProtokollieren(AktuellerDienstgeber, "Dienstgeber anlegen ");
}

void TDatOpenForm::Button3Click() {
    const bool mitProtokoll = MitDsgvoProtokoll();
    AutoBackup(AktuellerDienstgeber, mitProtokoll);
    if (FileListBox1.ItemIndex() < 0) {
        Dialog().Meldung(kNichtSelektiert);
        return;
    }
    AktuellerDienstgeber = DateiNameOhnePfad(FileListBox1.FileName()).substr(0, 13);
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

void TDatOpenForm::Button4Click() {
    if (FileListBox1.ItemIndex() < 0) {
        Dialog().Meldung(kNichtSelektiert);
        return;
    }
    const std::string name = DateiNameOhnePfad(FileListBox1.FileName());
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
    neuOeffnen_ = true;
    SetModalResult(ui::mrOk);
}

void DienstgeberDialogZeigen(bool neu) {
    bool nochmal = true;
    while (nochmal) {
        TDatOpenForm form;
        if (neu) form.Edit1.SetColor(kHellgelb);
        form.ShowModal();
        nochmal = form.NeuOeffnen();
        neu = false;
    }
}

}  // namespace qz
