#pragma once
// The four small calculators of the payroll screen: the salary for part of a
// month (`TTeilGehaltForm`), a special payment for a number of months
// (`TSonderzahlungForm`), the compensation for holiday not taken at the end
// of employment (`TUrlaubsAbfindungForm`) and the wage tax of a daily wage
// (`TTagesLohnsteuerForm`).
//
// Each is a single instance created at program start. Its creation installs
// its opener on the payroll screen (`TPersForm::TeilGehaltOeffnen` ...), so
// the screen's button for it is enabled; the opener presets the window from
// the screen and shows it modally, and "Übernehmen" writes the result back
// into the screen's fields. The payroll is computed and stored only by the
// screen's next "Berechnen". Results are written with two decimals at ten
// significant digits; a later step reads an earlier result back from its
// field, so it works with the value rounded to cents.
#include <functional>
#include <string>

#include "ui/form.h"

namespace qz {

class TPersForm;

// Texts of the calculators.
inline constexpr const char* kMeldungTageNichtPlausibel = "Anzahl Tage ist nicht plausibel";
inline constexpr const char* kMeldungUrlaubTageNichtPlausibel = "Anzahl Tage ist nicht plausibel!";
inline constexpr const char* kFrageSonderzahlungSpeichern =
    "Zur Berechnung der Sonderzahlung muss die akutelle Abrechnung berechnet und gespeichert werden. - Wollen Sie "
    "die Abrechnung jetzt speichern?";
inline constexpr const char* kMeldungUrlaubsabfindungAuswahl =
    "Selektieren Sie bitte vor der Berechnung der Urlaubsabfindung: Monat, Jahr und Dienstnehmer!";
inline constexpr const char* kMeldungTageslohnsteuerAuswahl =
    "Selektieren Sie bitte vor der Berechnung der Tageslohnsteuer: Monat, Jahr und Dienstnehmer!";
inline constexpr const char* kMeldungErsatzleistungNull =
    "Die Ersatzleistung ist 0,00 - daher können keine Werte in das Abrechnungsformular übernommen werden. Prüfen "
    "Sie Ihre Eingaben und klicken Sie auf \"berechnen\"!";
inline constexpr const char* kMeldungErsatzleistungUebernommen =
    "Die Berechneten Werte wurden in das Abrechnungsformular übernommen! Klicken Sie im Abrechnungsformular bitte "
    "auf \"Berechnen\" um die Abrechnung fertigzustellen.";
inline constexpr const char* kMeldungTageNull = "Anzahl der Tage muss grösser Null sein!";
inline constexpr const char* kMeldungTageslohnsteuerUebernommen =
    "Tages-Lohnsteuer wurde in Abrechnungsformular übernommen - Checkbox Lohnsteuer berechnen wurde deaktiviert!";
inline constexpr const char* kMeldungTageslohnsteuerBerechnen =
    "Klicken Sie bitte im Abrechnungsformular auf \"Berechnen\" um die Abrechnung fertigzustellen";
// The framework's text of a floating-point division by zero.
inline constexpr const char* kMeldungDivisionDurchNull = "Gleitkommadivision durch Null";

// The per-employer file of the holiday calculator's working days per month.
inline constexpr const char* kUrlErsatzTageEndung = "UrlErsatzTage.dat";
// Days from 1 January to the end of `monat` in a year of 365 days.
int KalenderTageBisMonatsende(int monat);
// The address setting of the regional health insurer's calendar document;
// "{Jahr}" in it stands for the edition year (dropped in the 2017 edition).
inline constexpr const char* kGkkKalenderSchluessel = "GKKKalender";

// The common buttons "Kalender", "Rechner" and "Handbuch" of the calculators.
// The calendar window belongs to the main program: it installs the opener
// here (the button stays disabled while none is installed).
class TKleinrechnerForm : public ui::Form {
public:
    static inline std::function<void()> KalenderOeffnen;

protected:
    TKleinrechnerForm(std::string klasse, const std::string& titel, int breite, int hoehe);
    // Where the three buttons stand; called by the subclass once its
    // controls exist.
    void HilfsKnoepfe(int links, int oben);
    // Shows the window modally, the calendar button enabled when an opener
    // is installed.
    void ModalZeigen();
    // The screen the window was opened from.
    TPersForm& Bildschirm() const;
    TPersForm* bildschirm_ = nullptr;
};

// Salary for part of a month: Gehalt = Monatsgehalt x Tage / Tage je Monat.
// Its day count also carries the payroll's social-insurance and wage-tax
// days ("Berechnen" of the screen copies it into SV_Lohn_TageEdit). It
// follows that field, 0 included; an emptied period shows 30 there, and the
// opener makes a 0 the full month, 30.
class TTeilGehaltForm : public TKleinrechnerForm {
public:
    TTeilGehaltForm();
    ~TTeilGehaltForm() override;

    // The screen's opener (SpeedButton30Click).
    void Oeffnen(TPersForm& f);
    void BerechnenButtonClick();
    void UebernehmenButtonClick();
    void TageEditChange();
    void GkkKalenderLabelClick();

    ui::Label& Label1 = Add<ui::Label>("Label1", {12, 15, 110, 14}, "Monatsgehalt");
    ui::Edit& MonatsGehaltEdit = Add<ui::Edit>("MonatsGehaltEdit", {130, 12, 90, 21}, "0");
    ui::Label& Label2 = Add<ui::Label>("Label2", {12, 41, 110, 14}, "Anzahl Tage");
    ui::Edit& TageEdit = Add<ui::Edit>("TageEdit", {130, 38, 40, 21}, "30");
    ui::Label& Label3 = Add<ui::Label>("Label3", {180, 41, 60, 14}, "Tage/Monat");
    ui::Edit& Tage_MonatEdit = Add<ui::Edit>("Tage_MonatEdit", {244, 38, 30, 21}, "30");
    ui::Label& Label4 = Add<ui::Label>("Label4", {12, 67, 110, 14}, "Gehalt");
    ui::Edit& GehaltEdit = Add<ui::Edit>("GehaltEdit", {130, 64, 90, 21}, "0");
    ui::Label& GkkKalenderLabel = Add<ui::Label>("GkkKalenderLabel", {180, 15, 100, 14}, "OÖGKK-Kalender");
    ui::Button& BerechnenButton = Add<ui::Button>("BerechnenButton", {12, 96, 86, 25}, "Berechnen");
    ui::Button& UebernehmenButton = Add<ui::Button>("UebernehmenButton", {104, 96, 86, 25}, "Übernehmen");
    ui::Button& AbbrechenButton = Add<ui::Button>("AbbrechenButton", {196, 96, 86, 25}, "Abbrechen");
};

// Special payment for a number of months from the average or the current
// month's gross.
class TSonderzahlungForm : public TKleinrechnerForm {
public:
    TSonderzahlungForm();
    ~TSonderzahlungForm() override;

    // The screen's opener (SpeedButton31Click): asks, runs the screen's
    // "Berechnen", presets and shows the window.
    void Oeffnen(TPersForm& f);
    void BerechnenButtonClick();
    void UebernehmenButtonClick();
    void DurchschnittCheckBoxClick();

    ui::Label& BruttoLfdLabel = Add<ui::Label>("BruttoLfdLabel", {12, 15, 140, 14}, "Brutto lfd. Monat");
    ui::Edit& BruttoLfdEdit = Add<ui::Edit>("BruttoLfdEdit", {160, 12, 90, 21}, "0");
    ui::Label& BruttoDurchschnittLabel =
        Add<ui::Label>("BruttoDurchschnittLabel", {12, 41, 140, 14}, "Brutto im Durchschnitt");
    ui::Edit& BruttoDurchschnittEdit = Add<ui::Edit>("BruttoDurchschnittEdit", {160, 38, 90, 21}, "0");
    ui::CheckBox& DurchschnittCheckBox =
        Add<ui::CheckBox>("DurchschnittCheckBox", {12, 64, 260, 17}, "berechnen mit Brutto im Durchschnitt");
    ui::Label& Label3 = Add<ui::Label>("Label3", {12, 89, 140, 14}, "SZ für Anzahl Monate");
    ui::Edit& AnzahlMonateEdit = Add<ui::Edit>("AnzahlMonateEdit", {160, 86, 40, 21}, "12");
    ui::Label& Label4 = Add<ui::Label>("Label4", {12, 115, 140, 14}, "Sonderzahlung");
    ui::Edit& SonderZahlungEdit = Add<ui::Edit>("SonderZahlungEdit", {160, 112, 90, 21}, "0");
    ui::Button& BerechnenButton = Add<ui::Button>("BerechnenButton", {12, 144, 86, 25}, "Berechnen");
    ui::Button& UebernehmenButton = Add<ui::Button>("UebernehmenButton", {104, 144, 86, 25}, "Übernehmen");
    ui::Button& AbbrechenButton = Add<ui::Button>("AbbrechenButton", {196, 144, 86, 25}, "Abbrechen");
};

// Compensation for holiday not taken: the aliquot entitlement of the
// calendar days up to the month's end less the holiday used, valued with the
// monthly pay (current part) and a twelfth of the special payments (special
// part), per working day of a month.
class TUrlaubsAbfindungForm : public TKleinrechnerForm {
public:
    TUrlaubsAbfindungForm();
    ~TUrlaubsAbfindungForm() override;

    // The screen's opener (Button4Click, "Urlaubsabfindung").
    void Oeffnen(TPersForm& f);
    void FormShow();
    void BerechnenButtonClick();
    void UebernehmenButtonClick();
    void UrlaubsAnspruchEditChange();
    void TageEditExit();
    // "<employer>UrlErsatzTage.dat"
    static std::string TageDateiName();

    ui::Label& Label1 = Add<ui::Label>("Label1", {12, 15, 200, 14}, "Voller Urlaubsanspruch pro Jahr");
    ui::Edit& UrlaubsAnspruchEdit = Add<ui::Edit>("UrlaubsAnspruchEdit", {220, 12, 70, 21}, "25");
    ui::Label& Label2 = Add<ui::Label>("Label2", {12, 41, 200, 14}, "Tage im Jahr");
    ui::Edit& TageJahrEdit = Add<ui::Edit>("TageJahrEdit", {220, 38, 70, 21}, "365");
    ui::Label& Label3 = Add<ui::Label>("Label3", {12, 67, 200, 14}, "Kalendertage");
    ui::Edit& KalenderTageEdit = Add<ui::Edit>("KalenderTageEdit", {220, 64, 70, 21}, "180");
    ui::Label& Label4 = Add<ui::Label>("Label4", {12, 93, 200, 14}, "Aliquoter Urlaubsanspruch");
    ui::Edit& AliquoterUrlaubEdit = Add<ui::Edit>("AliquoterUrlaubEdit", {220, 90, 70, 21}, "0");
    ui::Label& Label5 = Add<ui::Label>("Label5", {12, 119, 200, 14}, "Verbrauchter Urlaub");
    ui::Edit& verbrauchterUrlaubEdit = Add<ui::Edit>("verbrauchterUrlaubEdit", {220, 116, 70, 21}, "0");
    ui::Label& Label6 = Add<ui::Label>("Label6", {12, 145, 200, 14}, "Aliquoter Resturlaub");
    ui::Edit& aliqResturlaubEdit = Add<ui::Edit>("aliqResturlaubEdit", {220, 142, 70, 21}, "0");
    ui::Label& aliqResturlaubLabel = Add<ui::Label>("aliqResturlaubLabel", {296, 145, 60, 14}, "0");
    ui::Label& Label7 = Add<ui::Label>("Label7", {12, 171, 200, 14}, "Monatsentgelt");
    ui::Edit& MonatsentgeltEdit = Add<ui::Edit>("MonatsentgeltEdit", {220, 168, 70, 21}, "0");
    ui::Label& Label8 = Add<ui::Label>("Label8", {12, 197, 200, 14}, "Sonderzahlungen (12tel)");
    ui::Edit& Sonderzahlung12telEdit = Add<ui::Edit>("Sonderzahlung12telEdit", {220, 194, 70, 21}, "0");
    ui::Label& Label9 = Add<ui::Label>("Label9", {12, 223, 200, 14}, "Arbeitstage pro Monat");
    ui::Edit& TageEdit = Add<ui::Edit>("TageEdit", {220, 220, 70, 21}, "22");
    ui::Label& Label10 = Add<ui::Label>("Label10", {12, 255, 200, 14}, "Ersatzleistung laufend");
    ui::Edit& ErsatzleistungLfdEdit = Add<ui::Edit>("ErsatzleistungLfdEdit", {220, 252, 70, 21}, "0");
    ui::Label& Label11 = Add<ui::Label>("Label11", {12, 281, 200, 14}, "Ersatzleistung Sonderzahlung");
    ui::Edit& ErsatzleistungSZEdit = Add<ui::Edit>("ErsatzleistungSZEdit", {220, 278, 70, 21}, "0");
    ui::Label& Label12 = Add<ui::Label>("Label12", {12, 307, 200, 14}, "Ersatzleistung gesamt");
    ui::Edit& ErsatzleistungGesEdit = Add<ui::Edit>("ErsatzleistungGesEdit", {220, 304, 70, 21}, "0");
    ui::Button& BerechnenButton = Add<ui::Button>("BerechnenButton", {12, 338, 86, 25}, "Berechnen");
    ui::Button& UebernehmenButton = Add<ui::Button>("UebernehmenButton", {104, 338, 86, 25}, "Übernehmen");
    ui::Button& AbbrechenButton = Add<ui::Button>("AbbrechenButton", {196, 338, 86, 25}, "Abbrechen");
};

// Wage tax of a daily wage: the 2018 monthly tariff of thirty daily wages,
// a thirtieth of it per day.
class TTagesLohnsteuerForm : public TKleinrechnerForm {
public:
    TTagesLohnsteuerForm();
    ~TTagesLohnsteuerForm() override;

    // The screen's opener (TageslohnButtonClick, "Lst. Tageslohn").
    void Oeffnen(TPersForm& f);
    void BerechnenButtonClick();
    void UebernehmenButtonClick();
    void TageEditChange();

    ui::Label& Label1 = Add<ui::Label>("Label1", {12, 15, 110, 14}, "Grundlage LST");
    ui::Edit& BruttoBezugEdit = Add<ui::Edit>("BruttoBezugEdit", {130, 12, 90, 21}, "0");
    ui::Label& Label2 = Add<ui::Label>("Label2", {12, 41, 110, 14}, "Tage");
    ui::Edit& TageEdit = Add<ui::Edit>("TageEdit", {130, 38, 40, 21}, "0");
    ui::Label& Label3 = Add<ui::Label>("Label3", {12, 67, 110, 14}, "Tageslohn");
    ui::Edit& TagesLohnEdit = Add<ui::Edit>("TagesLohnEdit", {130, 64, 90, 21}, "0");
    ui::Label& Label4 = Add<ui::Label>("Label4", {12, 93, 110, 14}, "Tages-Lohnsteuer");
    ui::Edit& TagesLohnsteuerEdit = Add<ui::Edit>("TagesLohnsteuerEdit", {130, 90, 90, 21}, "0");
    ui::CheckBox& AlleinErzVerdCheckBox =
        Add<ui::CheckBox>("AlleinErzVerdCheckBox", {12, 118, 260, 17}, "Allein-Erzieher oder -Verdiener");
    ui::Button& BerechnenButton = Add<ui::Button>("BerechnenButton", {12, 144, 86, 25}, "Berechnen");
    ui::Button& UebernehmenButton = Add<ui::Button>("UebernehmenButton", {104, 144, 86, 25}, "Übernehmen");
    ui::Button& AbbrechenButton = Add<ui::Button>("AbbrechenButton", {196, 144, 86, 25}, "Abbrechen");
};

// The single instances (nullptr until created).
inline TTeilGehaltForm* TeilGehaltForm = nullptr;
inline TSonderzahlungForm* SonderzahlungForm = nullptr;
inline TUrlaubsAbfindungForm* UrlaubsAbfindungForm = nullptr;
inline TTagesLohnsteuerForm* TagesLohnsteuerForm = nullptr;

}  // namespace qz
