#pragma once
// The employer master-data window `TAdresseForm` ("Dienstgeber-Daten
// bearbeiten"): edits record number 1 of "<AktuellerDienstgeber>.ADR" and
// saves it under the lock ".SAD". Created anew for each opening; creating it
// reads the file (a missing file raises EInOutError, which ends the command).
#include <functional>
#include <string>

#include "data/dienstgebersatz.h"
#include "ui/form.h"

namespace qz {

// Address of the statistics office's look-up of municipality codes.
inline constexpr const char* kGemeindekennzifferAdresse = "https://www.statistik.at/";
inline constexpr const char* kHandbuchDatei = "QZ_Handbuch.pdf";

class TAdresseForm : public ui::Form {
public:
    TAdresseForm();

    // Opens the help window (file, caption, left, top); installed by the
    // help window's owner. Without it the codes button is disabled.
    static inline std::function<void(const std::string&, const std::string&, int, int)> HilfeOeffnen;

    // The record the window shows and saves.
    const Dienstgebersatz& Arbeitssatz() const { return satz_; }

    ui::Label& AnredeLabel = Add<ui::Label>("AnredeLabel", {16, 16, 160, 13}, "Anrede, Titel");
    ui::ComboBox& AnredeComboBox = Add<ui::ComboBox>("AnredeComboBox", {200, 12, 300, 21});
    ui::Label& NameLabel = Add<ui::Label>("NameLabel", {16, 44, 160, 13}, "Name");
    ui::Edit& NameEdit = Add<ui::Edit>("NameEdit", {200, 40, 300, 21});
    ui::Label& StrasseLabel = Add<ui::Label>("StrasseLabel", {16, 72, 160, 13}, "Strasse");
    ui::Edit& StrasseEdit = Add<ui::Edit>("StrasseEdit", {200, 68, 300, 21});
    ui::Label& LandLabel = Add<ui::Label>("LandLabel", {16, 100, 160, 13}, "Landeskennung");
    ui::Edit& LandEdit = Add<ui::Edit>("LandEdit", {200, 96, 60, 21});
    ui::Label& PlzLabel = Add<ui::Label>("PlzLabel", {16, 128, 160, 13}, "PLZ, Ort");
    ui::Edit& PlzEdit = Add<ui::Edit>("PlzEdit", {200, 124, 60, 21});
    ui::Edit& OrtEdit = Add<ui::Edit>("OrtEdit", {268, 124, 232, 21});
    ui::Label& Telefon1Label = Add<ui::Label>("Telefon1Label", {16, 156, 160, 13}, "Tel./Fax");
    ui::Edit& Telefon1Edit = Add<ui::Edit>("Telefon1Edit", {200, 152, 300, 21});
    ui::Label& Telefon2Label = Add<ui::Label>("Telefon2Label", {16, 184, 160, 13}, "e-Mail");
    ui::Edit& Telefon2Edit = Add<ui::Edit>("Telefon2Edit", {200, 180, 300, 21});
    ui::Label& Telefon3Label = Add<ui::Label>("Telefon3Label", {16, 212, 170, 13}, "SV-Beitrags-Kontonummer");
    ui::Edit& Telefon3Edit = Add<ui::Edit>("Telefon3Edit", {200, 208, 300, 21});
    ui::Label& Fax1Label = Add<ui::Label>("Fax1Label", {16, 240, 170, 13}, "Steuernummer (7-stellig)");
    ui::Edit& Fax1Edit = Add<ui::Edit>("Fax1Edit", {200, 236, 300, 21});
    ui::Label& Fax2Label = Add<ui::Label>("Fax2Label", {16, 268, 170, 13}, "Versicherungsträger");
    ui::Edit& Fax2Edit = Add<ui::Edit>("Fax2Edit", {200, 264, 300, 21});
    ui::Label& VersTraegerCodeLabel =
        Add<ui::Label>("VersTraegerCodeLabel", {16, 296, 180, 13}, "Versicherungsträger Code (ELDA)");
    ui::Edit& VersTraegerCodeEdit = Add<ui::Edit>("VersTraegerCodeEdit", {200, 292, 60, 21});
    ui::Button& Button3 = Add<ui::Button>("Button3", {268, 292, 25, 21}, "...");
    ui::Label& NotizLabel = Add<ui::Label>("NotizLabel", {16, 324, 160, 13}, "Finanzamt Nr.");
    ui::Edit& NotizEdit = Add<ui::Edit>("NotizEdit", {200, 320, 60, 21});
    ui::Label& BankLabel = Add<ui::Label>("BankLabel", {16, 352, 160, 13}, "DVR-Nr.");
    ui::Edit& BankEdit = Add<ui::Edit>("BankEdit", {200, 348, 300, 21});
    ui::Label& Label7 = Add<ui::Label>("Label7", {16, 380, 160, 13}, "Gemeindekennziffer");
    ui::Edit& BlzEdit = Add<ui::Edit>("BlzEdit", {200, 376, 300, 21});
    ui::Label& BankKontoLabel = Add<ui::Label>(
        "BankKontoLabel", {16, 404, 480, 13},
        "Finanzamt- und Steuernummer des Übermittlers der KommStErkl. XML");
    ui::Edit& BankKontoEdit = Add<ui::Edit>("BankKontoEdit", {200, 420, 300, 21});
    ui::Button& Button1 = Add<ui::Button>("Button1", {200, 456, 90, 25}, "&Speichern");
    ui::Button& Button2 = Add<ui::Button>("Button2", {300, 456, 90, 25}, "&Abbrechen");
    ui::Button& SpeedButton1 = Add<ui::Button>("SpeedButton1", {520, 12, 80, 25}, "Handbuch");
    ui::Button& SpeedButton2 = Add<ui::Button>("SpeedButton2", {520, 40, 80, 25}, "Schließen");
    ui::Button& SpeedButton3 = Add<ui::Button>("SpeedButton3", {520, 68, 80, 25}, "Standorte");
    ui::StatusBar& StatusBar1 = Add<ui::StatusBar>("StatusBar1", {0, 492, 620, 19});

    // Handlers.
    void Button1Click();
    void PlzEditChange();
    void Button3Click();
    void Label7Click();
    void SpeedButton1Click();
    void SpeedButton3Click();

private:
    // Fills the window from the file's record 1 (or the cleared record with
    // the proposed name when there is none) and notes what it read.
    void Laden();
    void Anzeigen();
    // "Hinweis: " + the control's hint in the status line when it is entered.
    void HinweisBeimBetreten(ui::Control& c, const std::string& hinweis);
    void LeerBeimBetreten(ui::Control& c);
    void LaengePruefen(ui::Edit& e, std::size_t laenge, const std::string& warnung);

    Dienstgebersatz satz_;
    // Record 1 as read when the window was filled (DienstgebersatzKodieren);
    // empty when the file held none. The save compares with it.
    Bytes geladen_;
};

// Opens a new master-data window modally for the current employer.
void AdresseBearbeiten();

}  // namespace qz
