/*
 * Lets the user edit the employer record of AktuellerDienstgeber, always stored as address number
 * 1. The constructor wires status-bar hints, length warnings and buttons, then calls Laden. Laden
 * reads the stored record, keeps its encoded form in geladen_, and Anzeigen copies satz_ into the
 * controls. Button1Click builds a record from the controls, each text cut to 80 bytes, and saves
 * it under a lock, handing AdresseSichern the geladen_ snapshot. When that reports the data
 * changed in between, it tells the user and reloads instead of closing. AdresseBearbeiten shows
 * the form modally.
 */
#include "shell/adresseform.h"

#include "core/helpers.h"
#include "core/numconv.h"
#include "data/aktueller_dienstgeber.h"
#include "data/begleitprogramme.h"
#include "data/hersteller.h"
#include "data/sperren.h"
#include "ui/dialogs.h"
#include "ui/shell.h"

namespace qz {
namespace {

constexpr std::size_t kTextLaenge = 80;

// substr counts bytes: a 95-byte name keeps its first 80, and shorter text is unchanged.
std::string Text80(const std::string& t) { return t.substr(0, kTextLaenge); }

}  // namespace

TAdresseForm::TAdresseForm() : Form("TAdresseForm") {
    SetCaption("Dienstgeber-Daten bearbeiten");
    SetClientSize(620, 511);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBorderStyle(ui::BorderStyle::Dialog);
    StatusBar1.SetAlign(ui::Align::Bottom);
    for (ui::Button* b : {&SpeedButton1, &SpeedButton2, &SpeedButton3}) b->SetKind(ui::ButtonKind::Speed);
    SpeedButton3.SetHint("Standort-Daten bearbeiten");
    Button3.SetHint("Codes anzeigen");
    Label7.SetHint("Abfrage der Gemeindekennziffer");
    // Button2 ends the modal loop with mrCancel without saving anything.
    Button2.SetModalResult(ui::mrCancel);
    Button2.SetCancel(true);

    // Fields without a hint blank the status bar on entry, so an earlier hint does not linger
    // there.
    LeerBeimBetreten(AnredeComboBox);
    LeerBeimBetreten(NameEdit);
    LeerBeimBetreten(StrasseEdit);
    HinweisBeimBetreten(LandEdit, "Landeskennung für Lohnzettel FA");
    LeerBeimBetreten(PlzEdit);
    LeerBeimBetreten(OrtEdit);
    LeerBeimBetreten(Telefon1Edit);
    LeerBeimBetreten(Telefon2Edit);
    HinweisBeimBetreten(Telefon3Edit, "ohne Leerzeichen und ohne Sonderzeichen");
    HinweisBeimBetreten(Fax1Edit, "7 Stellen Steuernummer (ohne FA-Nr.)");
    HinweisBeimBetreten(Fax2Edit, "SV-Träger-Bezeichnung für Beitragsnachweisung");
    HinweisBeimBetreten(VersTraegerCodeEdit, "Versicherungsträger-Code (s. Tabelle [...])");
    HinweisBeimBetreten(NotizEdit, "2 Stellen, Finanzamt-Nr für Jahreslohnzettel und el. Übermittlung");
    HinweisBeimBetreten(BankEdit, "DVR-Nummer des Dienstgebers oder ELDA-Seriennummer");
    HinweisBeimBetreten(BlzEdit, "Gemeindekennziffer für die Kommunalsteuererklärung");
    HinweisBeimBetreten(BankKontoEdit, "FA + StNr. des Übermittlers, Steuerberater, Buchführungsbüro");

    // These checks only warn; they neither keep the focus nor block saving. They count bytes, so
    // leaving an empty field also warns.
    LaengePruefen(NotizEdit, 2, "Achtung: Die Finanzamt Nr. muss 2-stellig sein!");
    LaengePruefen(Fax1Edit, 7, "Achtung: Die Steuernummer muss 7-stellig sein. Ohne die zweistellige Finanzamt Nr.!");
    LaengePruefen(BankKontoEdit, 9,
                  "Achtung: Die FA-Nr 2 Stellen + Steuernummer 7 Stellen des Übermittlers muss insgesamt "
                  "9-stellig sein!");
    // Only BankEdit blanks the status text on leaving; for other fields the text stays until the
    // next field's entry handler replaces it.
    BankEdit.OnExit = [this](ui::Control&) { StatusBar1.SetSimpleText(" "); };

    PlzEdit.OnChange = [this](ui::Control&) { PlzEditChange(); };
    Button1.OnClick = [this](ui::Control&) { Button1Click(); };
    Button3.OnClick = [this](ui::Control&) { Button3Click(); };
    Label7.OnClick = [this](ui::Control&) { Label7Click(); };
    SpeedButton1.OnClick = [this](ui::Control&) { SpeedButton1Click(); };
    SpeedButton2.OnClick = [this](ui::Control&) { Close(); };
    SpeedButton3.OnClick = [this](ui::Control&) { SpeedButton3Click(); };
    // Button3 is disabled when no HilfeOeffnen handler is installed; Button3Click still checks
    // before calling it.
    Button3.SetEnabled(static_cast<bool>(HilfeOeffnen));

    // FormCreate: the cleared record with the proposed name, replaced by the
    // first record numbered 1 when there is one.
    for (const char* a : {"Frau", "Herr", "Dr.", "Mag.", "DI.", "Ing.", "Firma"}) AnredeComboBox.Items().Add(a);
    Laden();
}

void TAdresseForm::Laden() {
    Dienstgebersatz gelesen;
    // When a record is read, geladen_ keeps its encoded form as the reference that AdresseSichern
    // later receives.
    if (DienstgebersatzLesen(AktuellerDienstgeber, gelesen)) {
        satz_ = gelesen;
        geladen_ = DienstgebersatzKodieren(gelesen);
    } else {
        // When nothing is read, the form shows a cleared record with the proposed name, and
        // geladen_ is left empty.
        DienstgebersatzLeeren(satz_);
        satz_.Name = Text80(AdresseNameVorgabe);
        geladen_.clear();
    }
    Anzeigen();
}

void TAdresseForm::Anzeigen() {
    AnredeComboBox.SetText(satz_.Anrede);
    NameEdit.SetText(satz_.Name);
    StrasseEdit.SetText(satz_.Strasse);
    LandEdit.SetText(satz_.Landeskennung);
    // Plz is a number, so a cleared record shows "0".
    PlzEdit.SetText(IntToStr(satz_.Plz));
    OrtEdit.SetText(satz_.Ort);
    // The control names do not match the fields. Telefon2Edit holds the e-mail and Telefon3Edit
    // the contribution account. Fax1Edit holds the tax number and Fax2Edit the insurer. NotizEdit,
    // BankEdit, BlzEdit and BankKontoEdit hold the tax office number, DVR number, municipality
    // code and transmitter's number. Button1Click reads the same pairs back.
    Telefon1Edit.SetText(satz_.Telefon);
    Telefon2Edit.SetText(satz_.EMail);
    Telefon3Edit.SetText(satz_.BeitragsKontonummer);
    Fax1Edit.SetText(satz_.Steuernummer);
    Fax2Edit.SetText(satz_.Versicherungstraeger);
    VersTraegerCodeEdit.SetText(satz_.VersTraegerCode);
    NotizEdit.SetText(satz_.FinanzamtNr);
    BankEdit.SetText(satz_.DvrNummer);
    BlzEdit.SetText(satz_.Gemeindekennziffer);
    BankKontoEdit.SetText(satz_.UebermittlerSteuernummer);
}

void TAdresseForm::HinweisBeimBetreten(ui::Control& c, const std::string& hinweis) {
    c.SetHint(hinweis);
    // The lambda reads the hint of the entered control at that moment, so a hint changed later
    // shows the new text.
    c.OnEnter = [this](ui::Control& s) { StatusBar1.SetSimpleText("Hinweis: " + s.Hint()); };
}

void TAdresseForm::LeerBeimBetreten(ui::Control& c) {
    c.OnEnter = [this](ui::Control&) { StatusBar1.SetSimpleText(" "); };
}

void TAdresseForm::LaengePruefen(ui::Edit& e, std::size_t laenge, const std::string& warnung) {
    // laenge and warnung are captured by value, because the handler runs long after this call
    // returns.
    e.OnExit = [laenge, warnung](ui::Control& s) {
        if (s.Text().size() != laenge) Dialog().Meldung(warnung);
    };
}

// Non-digits are removed as they are typed: "12a3" becomes "123", so StrToInt later sees only
// digits.
void TAdresseForm::PlzEditChange() { PlzEdit.SetText(NurZiffern(PlzEdit.Text())); }

void TAdresseForm::Button1Click() {
    Dienstgebersatz s;
    s.AdressNummer = 1;
    s.Anrede = Text80(AnredeComboBox.Text());
    s.Name = Text80(NameEdit.Text());
    s.Strasse = Text80(StrasseEdit.Text());
    s.Landeskennung = Text80(LandEdit.Text());
    s.Plz = StrToInt(PlzEdit.Text());  // too many digits: the conversion error ends the save here
    s.Ort = Text80(OrtEdit.Text());
    s.Telefon = Text80(Telefon1Edit.Text());
    s.EMail = Text80(Telefon2Edit.Text());
    s.BeitragsKontonummer = Text80(Telefon3Edit.Text());
    s.Steuernummer = Text80(Fax1Edit.Text());
    s.Versicherungstraeger = Text80(Fax2Edit.Text());
    s.VersTraegerCode = Text80(VersTraegerCodeEdit.Text());
    s.FinanzamtNr = Text80(NotizEdit.Text());
    s.DvrNummer = Text80(BankEdit.Text());
    s.Gemeindekennziffer = Text80(BlzEdit.Text());
    s.UebermittlerSteuernummer = Text80(BankKontoEdit.Text());
    // satz_ takes the entered data first; if the save is refused, Laden replaces it with the
    // stored record.
    satz_ = s;
    bool geaendert = false;
    {
        // The block limits the lifetime of sperren to the save, so it ends before any message or
        // reload.
        SperrenSatz sperren(AktuellerDienstgeber);
        // Never over what another program stored since the window read it.
        if (AdressSperreNehmen(sperren))
            geaendert = AdresseSichern(AktuellerDienstgeber, s, geladen_) == Adressspeicherung::Geaendert;
    }
    // geaendert is true only when AdresseSichern reported Geaendert; when no lock is taken it
    // stays false.
    if (geaendert) {
        Dialog().Meldung("Die Dienstgeber-Daten in der Datei \"" + AdressDateiName(AktuellerDienstgeber) +
                         "\" wurden inzwischen von einem anderen Programm gespeichert. Ihre Eingaben wurden nicht "
                         "gespeichert; die gespeicherten Daten werden neu geladen.");
        // After the reload the form stays open and shows the stored data, so the user can enter
        // the changes again.
        Laden();
        return;
    }
    SetModalResult(ui::mrOk);
    DienstgeberDatenLaden();
}

void TAdresseForm::Button3Click() {
    if (HilfeOeffnen) HilfeOeffnen("VersicherungsTraeger.txt", "INFO: Versicherungsträger", 5, 5);
}

void TAdresseForm::Label7Click() {
    // The message appears only when the shell reports that the address could not be opened.
    if (!SystemShell().AdresseOeffnen(kGemeindekennzifferAdresse))
        Dialog().Meldung(AdresseNichtGeoeffnetText(kGemeindekennzifferAdresse));
}

void TAdresseForm::SpeedButton1Click() { DokumentOeffnen(kHandbuchDatei); }

void TAdresseForm::SpeedButton3Click() { StandortpflegeStarten(AktuellerDienstgeber); }

void AdresseBearbeiten() {
    // The form lives on the stack and is destroyed when the modal dialog returns.
    TAdresseForm form;
    form.ShowModal();
}

}  // namespace qz
