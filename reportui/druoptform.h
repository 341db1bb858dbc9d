#pragma once
// The report options dialog `TDruOptForm` ("Optionen für Bericht"): one
// instance for the whole run, prepared by a report command for one report
// key (the caption of `DruckErgebnis`), started with "&OK".
//
// The report procedures read many options straight from the controls below,
// also from controls the current command hid; the named members are that
// interface:
//   period and selection: AbfrageJahrEdit, AbfrageMonatVonEdit,
//     AbfrageMonatBisEdit, vonTagEdit, bisTagEdit, SVvonEdit, SVbisEdit,
//     nurEinePersNrEdit, nurStandortEdit, KostenstelleEdit
//   output: CheckBox1 ("Export für Excel"), ZeilenEdit,
//     LohnartenDetailCheckBox, KontierungCheckBox
//   ELDA: ELDADateiCheckBox, ELDATestDatenCheckBox, ELDASatzartComboBox,
//     LohnzettelSatzartComboBox, MitAuslandsTaetPar3CheckBox, VorschreiberCB
//   contribution statement: geringfAlterUV_CB, RueckVerr,
//     RueckVerrAV56CheckBox, AufloesAbgEdit, N64Edit, unbezUrlEdit,
//     AnzMalusArbEdit, AnzMalusAngEdit, MalusArbEdit, MalusAngEdit
//   employer charges: DBedit, DZedit, KommunalstEdit, Wochen,
//     DGAAnzMitarbCBox, DGABeitrag, DGAabzugEdit, befreitDGA, DGACheckBox
// Reach the instance with DruOptForm().
#include <functional>
#include <string>

#include "ui/form.h"

namespace qz {

// Texts of the dialog that other modules compare against.
inline constexpr const char* kELDADateiText = "ELDA-Datenträger erstellen";
inline constexpr const char* kXMLDateiText = "XML-Datei erstellen";

class TDruOptForm : public ui::Form {
public:
    // Creates the dialog with its creation defaults (FormCreate). The first
    // instance becomes the one DruOptForm() returns, until it is destroyed.
    TDruOptForm();
    ~TDruOptForm() override;

    // Windows of other modules opened from the dialog; a button whose
    // window is not installed is disabled when the dialog is shown.
    static inline std::function<void()> DZTabelleZeigen;     // DZ rates (not modal)
    static inline std::function<void()> RueckVerrAV56Zeigen;  // refund bases (modal)

    // The report key.
    const std::string& Berichtsschluessel() const { return DruckErgebnis.Caption(); }
    // Writes the report key and enables "&OK" only when the report can be
    // made (BerichtVerfuegbar); a report that cannot run is never started.
    void BerichtsschluesselSetzen(const std::string& schluessel);

    // Header ---------------------------------------------------------------
    ui::Image& Image3 = Add<ui::Image>("Image3", {0, 0, 685, 48});
    ui::Image& Image2 = Add<ui::Image>("Image2", {600, 0, 85, 48});
    ui::Image& Image1 = Add<ui::Image>("Image1", {8, 4, 40, 40});
    ui::Label& Label1 = Add<ui::Label>("Label1", {16, 58, 50, 14}, "Bericht: ");
    ui::Label& DruckErgebnis = Add<ui::Label>("DruckErgebnis", {66, 58, 420, 14});

    // Period group ---------------------------------------------------------
    ui::Label& VonDLabel = Add<ui::Label>("VonDLabel", {16, 88, 50, 14}, "von Mon");
    ui::Edit& AbfrageMonatVonEdit = Add<ui::Edit>("AbfrageMonatVonEdit", {70, 84, 30, 21}, "1");
    ui::Label& Label3 = Add<ui::Label>("Label3", {110, 88, 44, 14}, "bis Mon");
    ui::Edit& AbfrageMonatBisEdit = Add<ui::Edit>("AbfrageMonatBisEdit", {156, 84, 30, 21}, "1");
    ui::Label& BisDLabel = Add<ui::Label>("BisDLabel", {196, 88, 30, 14}, "Jahr");
    ui::Edit& AbfrageJahrEdit = Add<ui::Edit>("AbfrageJahrEdit", {226, 84, 44, 21});
    ui::CheckBox& DatumVorschlagenCheckBox =
        Add<ui::CheckBox>("DatumVorschlagenCheckBox", {282, 86, 130, 17}, "Zeitraum vorschlagen");
    ui::Edit& vonTagEdit = Add<ui::Edit>("vonTagEdit", {70, 110, 30, 21}, "1");
    ui::Edit& bisTagEdit = Add<ui::Edit>("bisTagEdit", {156, 110, 30, 21}, "31");
    ui::Label& Label12 = Add<ui::Label>("Label12", {16, 142, 60, 14}, "SV-Teil von");
    ui::Edit& SVvonEdit = Add<ui::Edit>("SVvonEdit", {80, 138, 30, 21});
    ui::Label& Label13 = Add<ui::Label>("Label13", {118, 142, 50, 14}, "bis Monat");
    ui::Edit& SVbisEdit = Add<ui::Edit>("SVbisEdit", {170, 138, 30, 21});

    // Selection ------------------------------------------------------------
    ui::Label& nurEinePersNrLabel = Add<ui::Label>("nurEinePersNrLabel", {16, 184, 76, 14}, "für Personal Nr.");
    ui::Edit& nurEinePersNrEdit = Add<ui::Edit>("nurEinePersNrEdit", {100, 180, 60, 21});
    ui::Label& ZeilenLabel = Add<ui::Label>("ZeilenLabel", {16, 232, 130, 14}, "Zeilen vor/nach Adresse");
    ui::Edit& ZeilenEdit = Add<ui::Edit>("ZeilenEdit", {100, 228, 30, 21}, "6");
    ui::Label& KostenstelleLabel = Add<ui::Label>("KostenstelleLabel", {73, 211, 76, 14}, "für Kostenstelle");
    ui::Edit& KostenstelleEdit = Add<ui::Edit>("KostenstelleEdit", {152, 208, 40, 21});
    ui::Button& KostenstellenSpeedButton = Add<ui::Button>("KostenstellenSpeedButton", {197, 208, 23, 22}, "...");
    ui::Label& nurStandortLabel = Add<ui::Label>("nurStandortLabel", {66, 262, 84, 14}, "für Standort Nr.");
    ui::Edit& nurStandortEdit = Add<ui::Edit>("nurStandortEdit", {152, 258, 40, 21});
    ui::Button& SpeedButton3 = Add<ui::Button>("SpeedButton3", {197, 258, 23, 22}, "...");
    ui::CheckBox& LohnartenDetailCheckBox =
        Add<ui::CheckBox>("LohnartenDetailCheckBox", {152, 233, 150, 17}, "Lohnarten im Detail");
    ui::CheckBox& MitAuslandsTaetPar3CheckBox =
        Add<ui::CheckBox>("MitAuslandsTaetPar3CheckBox", {16, 208, 180, 17}, "mit Auslandstätigkeit gem § 3");
    ui::Label& AuslandstaetHilfeLabel = Add<ui::Label>("AuslandstaetHilfeLabel", {200, 208, 24, 14}, " (?) ");
    ui::CheckBox& KontierungCheckBox =
        Add<ui::CheckBox>("KontierungCheckBox", {16, 288, 200, 17}, "Kontierungsvorschlag mit Konten");
    ui::CheckBox& CheckBox1 = Add<ui::CheckBox>("CheckBox1", {16, 310, 110, 17}, "Export für Excel");
    ui::Image& CSVimage = Add<ui::Image>("CSVimage", {130, 306, 24, 24});

    // Employer charges (levy group) ----------------------------------------
    ui::Label& DBlabel = Add<ui::Label>("DBlabel", {16, 344, 20, 14}, "DB");
    ui::Edit& DBedit = Add<ui::Edit>("DBedit", {38, 340, 40, 21}, "3,9");
    ui::Label& DZlabel = Add<ui::Label>("DZlabel", {88, 344, 20, 14}, "DZ");
    ui::Edit& DZedit = Add<ui::Edit>("DZedit", {108, 340, 40, 21}, "0,42");
    ui::Button& DZButton = Add<ui::Button>("DZButton", {150, 340, 20, 21}, "?");
    ui::Label& KommunalstLabel = Add<ui::Label>("KommunalstLabel", {182, 344, 96, 14}, "Kommunalsteuer %");
    ui::Edit& KommunalstEdit = Add<ui::Edit>("KommunalstEdit", {280, 340, 40, 21}, "3");
    ui::CheckBox& DGACheckBox = Add<ui::CheckBox>("DGACheckBox", {16, 370, 84, 17}, "DGA (Wien)");
    ui::Label& Label5 = Add<ui::Label>("Label5", {104, 372, 20, 14}, "DN");
    ui::ComboBox& DGAAnzMitarbCBox = Add<ui::ComboBox>("DGAAnzMitarbCBox", {124, 368, 50, 21}, "1");
    ui::Label& Label4 = Add<ui::Label>("Label4", {182, 372, 24, 14}, "WO");
    ui::Edit& Wochen = Add<ui::Edit>("Wochen", {206, 368, 30, 21}, "4");
    ui::Label& Label6 = Add<ui::Label>("Label6", {244, 372, 30, 14}, "Beitr.");
    ui::Edit& DGABeitrag = Add<ui::Edit>("DGABeitrag", {276, 368, 44, 21}, "2");
    ui::Label& Label7 = Add<ui::Label>("Label7", {16, 396, 140, 14}, "DGA seit 1.6.2012 EUR 2");
    ui::Label& DGAabzugLabel = Add<ui::Label>("DGAabzugLabel", {182, 398, 24, 14}, "abz.");
    ui::Edit& DGAabzugEdit = Add<ui::Edit>("DGAabzugEdit", {206, 394, 30, 21}, "0");
    ui::Label& Label2 = Add<ui::Label>("Label2", {244, 398, 60, 14}, "befreit DGA");
    ui::Edit& befreitDGA = Add<ui::Edit>("befreitDGA", {306, 394, 30, 21}, "0");

    // ELDA and contribution statement --------------------------------------
    ui::CheckBox& ELDADateiCheckBox = Add<ui::CheckBox>("ELDADateiCheckBox", {380, 84, 200, 17}, kELDADateiText);
    ui::CheckBox& ELDATestDatenCheckBox = Add<ui::CheckBox>("ELDATestDatenCheckBox", {380, 106, 120, 17}, "ELDA Testdaten");
    ui::Label& ELDASatzartLabel = Add<ui::Label>("ELDASatzartLabel", {380, 134, 124, 14}, "Beitragsnachw / Storno ");
    ui::ComboBox& ELDASatzartComboBox = Add<ui::ComboBox>("ELDASatzartComboBox", {506, 130, 170, 21});
    ui::CheckBox& VorschreiberCB = Add<ui::CheckBox>("VorschreiberCB", {530, 158, 100, 17}, "Vorschreiber");
    ui::CheckBox& RueckVerr = Add<ui::CheckBox>("RueckVerr", {380, 158, 150, 17}, "Rückverrechnung NEUFÖG");
    ui::Label& MalusArbLabel = Add<ui::Label>("MalusArbLabel", {380, 186, 140, 14}, "Malus Arbeiter (Anz./EUR)");
    ui::Edit& AnzMalusArbEdit = Add<ui::Edit>("AnzMalusArbEdit", {530, 182, 30, 21}, "0");
    ui::Edit& MalusArbEdit = Add<ui::Edit>("MalusArbEdit", {566, 182, 70, 21}, "0,00");
    ui::Label& MalusAngLabel = Add<ui::Label>("MalusAngLabel", {380, 210, 140, 14}, "Angestellte");
    ui::Edit& AnzMalusAngEdit = Add<ui::Edit>("AnzMalusAngEdit", {530, 206, 30, 21}, "0");
    ui::Edit& MalusAngEdit = Add<ui::Edit>("MalusAngEdit", {566, 206, 70, 21}, "0,00");
    ui::Label& unbezUrlLabel = Add<ui::Label>("unbezUrlLabel", {380, 262, 140, 14}, "unbez. Urlaub EUR");
    ui::Edit& unbezUrlEdit = Add<ui::Edit>("unbezUrlEdit", {530, 258, 70, 21}, "0,00");
    ui::Panel& AufloesAbgabePanel = Add<ui::Panel>("AufloesAbgabePanel", {376, 284, 300, 26});
    ui::Label& Label8 = Add<ui::Label>("Label8", {4, 6, 140, 14}, AufloesAbgabePanel, "Auflösungsabgabe N80");
    ui::Edit& AufloesAbgEdit = Add<ui::Edit>("AufloesAbgEdit", {154, 2, 70, 21}, AufloesAbgabePanel, "0,00");
    ui::Button& SpeedButton4 = Add<ui::Button>("SpeedButton4", {230, 2, 24, 22}, AufloesAbgabePanel, "(?)");
    ui::Label& Label9 = Add<ui::Label>("Label9", {380, 316, 130, 14}, "Verrechnungsgruppe N64");
    ui::Label& Label10 = Add<ui::Label>("Label10", {514, 316, 20, 14}, "(?)");
    ui::Label& Label11 = Add<ui::Label>("Label11", {380, 338, 100, 14}, "Beitragsgrundlage");
    ui::Edit& N64Edit = Add<ui::Edit>("N64Edit", {530, 334, 70, 21}, "0,00");
    ui::CheckBox& geringfAlterUV_CB =
        Add<ui::CheckBox>("geringfAlterUV_CB", {380, 362, 296, 17}, "geringf. DN mit altem UV-Beitrag 1,4 % abrechnen");
    ui::Label& LohnzettelSatzartLabel = Add<ui::Label>("LohnzettelSatzartLabel", {380, 275, 110, 14}, "Lohnzettel / Storno");
    ui::ComboBox& LohnzettelSatzartComboBox = Add<ui::ComboBox>("LohnzettelSatzartComboBox", {496, 271, 180, 21});
    ui::CheckBox& LohnzettelArt5CheckBox = Add<ui::CheckBox>(
        "LohnzettelArt5CheckBox", {380, 384, 296, 17}, "Rückzahlung ZUZ Beiträge (Lohnzettelart 5)");
    ui::CheckBox& RueckVerrAV56CheckBox = Add<ui::CheckBox>(
        "RueckVerrAV56CheckBox", {16, 420, 400, 17}, "Rückverrechnung C14 geringf. DN  -  hier Beitragsgrundlage eingeben:");
    ui::Button& RueckVerrAV56SpeedButton = Add<ui::Button>("RueckVerrAV56SpeedButton", {420, 418, 23, 22}, "...");
    ui::Label& ELDA_Satzaufbau_Label = Add<ui::Label>("ELDA_Satzaufbau_Label", {380, 404, 200, 14});

    // Buttons and status ---------------------------------------------------
    ui::Button& SpeedButton1 = Add<ui::Button>("SpeedButton1", {16, 450, 80, 25}, "Handbuch");
    ui::Button& SpeedButton2 = Add<ui::Button>("SpeedButton2", {100, 450, 80, 25}, "Abbrechen");
    ui::Button& druckOK = Add<ui::Button>("druckOK", {486, 448, 90, 30}, "&OK");
    ui::Button& Abbrechen = Add<ui::Button>("Abbrechen", {584, 448, 90, 30}, "&Abbrechen");
    ui::StatusBar& StatusBar1 = Add<ui::StatusBar>("StatusBar1", {0, 493, 685, 19});

    // Creation defaults, once.
    void FormCreate();
    void FormShow();
    void FormClose();

    // "&OK": log, clean, save the options, empty the report file, dispatch.
    void druckOKClick();
    // Period check and dispatch by the report key, then reset and close.
    void druckOptionOK();
    // "&Abbrechen": hides the optional controls and closes the dialog.
    void AbbrechenClick();
    // Hides the optional controls after a report.
    void DruckOptionenZuruecksetzen();

    // Input handling.
    void AbfrageMonatVonEditChange();
    void AbfrageJahrEditChange();
    void SVEditChange(ui::Edit& feld);
    void KostenstelleEditChange();
    void CheckBox1Click();
    void ELDADateiCheckBoxClick();
    // Leaving DBedit, DZedit, DGABeitrag: the text must be a number.
    void ZahlPruefen(ui::Edit& feld);
    // Leaving an amount field: written with two decimals.
    void BetragFormatieren(ui::Edit& feld);
    void ZeilenEditExit();

    void SpeedButton1Click();
    void SpeedButton3Click();
    void KostenstellenSpeedButtonClick();
    void RueckVerrAV56SpeedButtonClick();
    void DZButtonClick();
    void AuslandstaetHilfeLabelClick();
    void SpeedButton4Click();
    void Label10Click();

private:
    void HandlerVerbinden();
    void Status(const std::string& text) { StatusBar1.SetSimpleText(text); }
};

// The one dialog of the run (created at program start; tests create theirs).
// A program fault (std::logic_error) when none exists.
TDruOptForm& DruOptForm();
bool DruOptFormVorhanden();

// The year rule of the year field and of the cleaning before a report: a
// four-digit year below this edition's year other than its lowest report
// year, and any year above its upper bound, become this edition's year;
// shorter entries stay (see Edition).
std::string JahrRegel(const std::string& ziffern);

}  // namespace qz
