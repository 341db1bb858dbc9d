#pragma once
// The employee and payroll screen `TPersForm` ("Dienstnehmer und
// Abrechnungsdaten"): one employee's master data and the pay data of one
// month, the choice of employee and period, the records of the employee and
// payroll files to and from the controls, and the field store on which the
// gross-to-net calculation runs.
//
// Every control has the name the program's parts use ("FamNameEdit",
// "MonatComboBox", "KU" ...); the commonly used ones are members, every
// control can be reached by name (E, K, C, Ctl). Setting an edit's text or a
// check box's state from code runs its handler as typing would, so the
// bindings set the controls in their fixed order.
//
// Layout: the master data on the tabs of "DNSeiten" at the left, the hours,
// special payments and period results in the middle (with the tabs of
// "AbrSeiten"), the totals below, the video and manual links in `MenuePanel`
// at the right. `mBGMPanel`, `SonderFaellePanel`, `ZuAbschlaegePanel`,
// `mehrPanel`, `PendlerEuroInfo`, the notice panel and the two info pictures
// are panels placed where they open. The screen's own controls are laid out
// in entry/persform_aufbau.cpp; each part of the screen adds its own in its
// ...Aufbauen.
//
// Handlers are bound after the layout, each control event exactly once,
// through a `Verdrahtung` (entry/persform_verdrahtung.h) carrying the name
// of the part that owns it:
//   "TPersForm" (HandlerBinden): choice of employee and period, navigation,
//       the main commands, the info pictures, ZuAbschlaegePanel, mehrPanel,
//       PendlerEuroInfo and hiding the video links;
//   "Feldhinweise": the hint on entering a field, the fields that widen
//       while entered, amounts and counts cleaned on leaving;
//   "Beitragsgruppenfelder": the contribution and employment groups,
//       mBGMPanel, SonderFaellePanel and the supplement list;
//   "Plausibilitaet": checks of single fields, the AMPFG fields and the
//       buttons the part adds;
//   "Seitenbefehle": report and tool buttons, links, the per-employee files
//       and the remaining field reactions;
//   "Jahressechstel": the manual sixth and its aid; "LstTestbefehle": the
//       tax test. The notice panel binds its own controls.
#include <array>
#include <functional>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/abrechnung.h"
#include "calc/feldspeicher.h"
#include "data/abrechnungssatz.h"
#include "data/personaldatei.h"
#include "data/personalsatz.h"
#include "editions/edition.h"
#include "elda/versichertenmeldung.h"
#include "entry/lohnarten.h"
#include "ui/form.h"

namespace qz {

inline constexpr const char* kMbgmMarker = kMbgmAktivMarker;

// The twelve surcharge/deduction boxes, in the order of their flags in the
// stored payroll record ("1" at position k: box k checked).
inline constexpr std::array<const char*, 12> kZuAbschlaege = {"A07_CB", "A08_CB", "A09_CB", "A10_CB",
                                                              "A11_CB", "A12_CB", "A13_CB", "A14_CB",
                                                              "A15_CB", "Z01_CB", "Z05_CB", "Z10_CB"};

// Messages of the screen.
inline constexpr const char* kMeldungMbgmTestversion =
    "A C H T U N G : Die Testversion von mBGM ist derzeit aktiviert. Wenn Sie produktive Abrechnungen erstellen "
    "deaktivieren Sie mBGM bitte vorher unter \"Extras / mBGM aktivieren/deaktivieren\".";
inline constexpr const char* kMeldungBeschaeftigtengruppe = "Geben Sie bitte eine Beschäftigtengruppe mit 4 Zeichen ein.";
inline constexpr const char* kMeldungOhneFamilienname = "Dienstnehmer ohne Familienname kann nicht gespeichert werden!";
inline constexpr const char* kMeldungSVNrDN =
    "SV-Nummer des DN ist falsch. Geben Sie eine korrekte SV-Nr oder 4 Nullen + Geburtsdatum (0000TTMMJJ) ein.";
inline constexpr const char* kMeldungSVNrPartner =
    "SV-Nummer Partner ist falsch. Geben Sie eine korrekte SV-Nr oder 4 Nullen + Geburtsdatum (0000TTMMJJ) ein.";
inline constexpr const char* kMeldungSchluesselfelder = "Folgende Felder müssen Zahlenwerte enthalten; PersNr., Monat, Jahr";
inline constexpr const char* kMeldungNovember =
    "Hinweis: Mit der Abrechnung November ist das Service-Entgelt für die e-card zu verrechnen (ausgen. geringf. "
    "Beschäftigte u.a.)";
inline constexpr const char* kMeldungMeldungLesen = "Die Versichertenmeldungsdaten konnten nicht gelesen werden.";
inline constexpr const char* kMeldungVorherAuswaehlen = "Wählen Sie bitte vorher einen Dienstnehmer und Zeitraum aus!";
// The lead of the error that ends "Berechnen" when the payroll's store
// failed (the file refused or an I/O error): the figures stay on the screen.
inline constexpr const char* kMeldungAbrechnungNichtGespeichert = "Die Abrechnung wurde nicht gespeichert. ";

// How the screen's messages name an employee and a payroll: "Anna Auer
// (Personal Nr. 1)", "Der Dienstnehmer Anna Auer (Personal Nr. 1)", "Die
// Abrechnung 5/2018 des Dienstnehmers Anna Auer (Personal Nr. 1)" (a
// partial payroll adds " (Teilabrechnung 1)" after the period); without a
// first name the family name alone.
std::string DienstnehmerNameNr(const std::string& vorname, const std::string& famName, std::int32_t personalNr);
std::string DienstnehmerBenannt(const std::string& vorname, const std::string& famName, std::int32_t personalNr);
std::string AbrechnungBenannt(std::int32_t monat, std::int32_t jahr, std::int32_t teilNr, const std::string& vorname,
                              const std::string& famName, std::int32_t personalNr);

// The four navigation buttons of the screen.
enum class Navigation { Naechste, Vorherige, Erste, Letzte };

// The personnel number a navigation button loads, from the employee file's
// numbers (ascending, each once) and the number on the screen (`aktuell`,
// used by next and previous), as stepping one number at a time from N, the
// highest number plus 1, finds it: next loads the first number above
// `aktuell` (nothing at the last employee); previous the first below it
// down to 1, which it loads whether or not it exists (nothing when
// `aktuell` - 1 is not above 0); first the lowest number from 1 on; last
// N - 1. Nothing (nullopt) when no number is above 0.
std::optional<std::int32_t> NavigationsZiel(const std::vector<std::int32_t>& nummern, Navigation wohin,
                                            std::int64_t aktuell);

class TPersForm : public ui::Form {
    TPersFormLohnarten& lohnarten_;
    Berechnungszustand& zustand_;
    std::map<std::string, ui::Label*> beschriftungen_;
    // The controls are built first, so that the members below can refer to
    // them.
    int aufgebaut_;

public:
    // `lohnarten`: the window of the additional wage types (created before
    // the screen); `zustand`: the calculation state whose values the payroll
    // store reads. Runs FormCreate (an error, such as a missing employee
    // file, is shown in the error box and the screen stays usable).
    explicit TPersForm(TPersFormLohnarten& lohnarten, Berechnungszustand& zustand = Abrechnungszustand());
    ~TPersForm() override;

    // Controls by name: a missing name or another kind is a fault of the
    // program (std::logic_error).
    ui::Control& Ctl(const std::string& name) const { return Get<ui::Control>(name); }
    ui::Edit& E(const std::string& name) const { return Get<ui::Edit>(name); }
    ui::CheckBox& K(const std::string& name) const { return Get<ui::CheckBox>(name); }
    ui::ComboBox& C(const std::string& name) const { return Get<ui::ComboBox>(name); }
    // The caption label beside a field (nullptr when it has none).
    ui::Label* Beschriftung(const std::string& feld) const;

    // The screen as the calculation's field store.
    FeldSpeicher& Felder() { return *felder_; }
    TPersFormLohnarten& Lohnarten() const { return lohnarten_; }
    Berechnungszustand& Zustand() const { return zustand_; }
    Versichertenmeldungspanel& Meldung() const { return *meldung_; }

    // The working employee record (filled by the choice of an employee and
    // from the screen before every store of an employee).
    Personalsatz AktuellerPersonalsatz;
    // The employee record as the screen loaded or last stored it
    // (PersonalsatzKodieren), empty for a new employee: a save stores only
    // over this record (PersonalsatzSichern).
    Bytes GeladenerPersonalsatz;
    // True when the payroll of the period shown was found and loaded.
    bool AbrechnungGeladen = false;
    // The payroll record of the period as the screen loaded or last stored
    // it, empty when it saw none: a store replaces only this record without
    // the overwrite question (AbrechnungSichern).
    Bytes GeladeneAbrechnung;
    // The working payroll record of the store (kept between stores).
    Abrechnungssatz Abrechnungsarbeitssatz;

    // The day count of the part-month salary calculator follows
    // SV_Lohn_TageEdit when a payroll is loaded; the calculator installs its
    // setter here.
    static inline std::function<void(const std::string&)> TeilGehaltTageSetzen;
    // "Berechnen" takes the payroll's days from that calculator's day count;
    // while no calculator has installed its getter here, the days are those
    // SV_Lohn_TageEdit shows.
    static inline std::function<std::string()> TeilGehaltTageLesen;
    // Opening the notice panel does nothing more than show it; opening the
    // main window's reports and calculators from the screen is installed by
    // their windows.
    static inline std::function<void()> UrlaubsabfindungOeffnen;
    static inline std::function<void()> TageslohnOeffnen;
    // The part-month salary (SpeedButton30 beside the salary) and the
    // special-payment calculator (SpeedButton31 beside the special payment);
    // their buttons are enabled when these are installed before the screen
    // is created.
    static inline std::function<void()> TeilGehaltOeffnen;
    static inline std::function<void()> SonderzahlungOeffnen;

    // Opening, lists and defaults.
    void FormCreate();
    void FormShow();
    void FormClose();
    void DienstnehmerListeFuellen();
    // The new employee's defaults; without `nummerSuchen` his number is not
    // looked up in the employee file and stays "0".
    void NeuerDienstnehmerVorbelegen(bool nummerSuchen = true);
    void Button1Click();
    void InfoPanel1Ausblenden();
    void InfoPanel2Ausblenden();

    // Choosing employee and period. DienstnehmerLaden reads the employee
    // file once, before anything on the screen changes: his number and his
    // fields come from that one read; a file not available is reported
    // naming it and the screen stays as it was. A choice that loads no one
    // (the file not available, the employee not in it) leaves the list at
    // the entry of the employee on the screen (nothing on a new one); one
    // that loads him ends, as every load of the payroll, with nothing in it.
    void DienstnehmerLaden(int personalNr);
    void ZuAbschlaegeLeeren();
    void PersonalNrComboBoxChange();
    void PersNrEditChange();
    void MonatComboBoxChange();
    void JahrComboBoxChange();
    void AbrechngComboBoxChange();
    void SpeedButton4Click();
    // The navigation buttons read the employee file once and load the
    // neighbour (NavigationsZiel), whatever the gap between the numbers.
    void SpeedButton15Click();  // next
    void SpeedButton16Click();  // previous
    void SpeedButton17Click();  // first
    void SpeedButton18Click();  // last
    void Navigieren(Navigation wohin);

    // Employee record on the screen.
    void TextfelderBegrenzen();  // each bound edit takes what its record field holds
    void DienstnehmerAusFormular();
    // Stores the employee of the screen over the record it loaded (a new
    // one under a free number, which the screen then shows); a record that
    // another program changed meanwhile is not overwritten: the clerk is told
    // and the stored employee is loaded again.
    Personalspeicherung DienstnehmerNeuSpeichern();
    // The employee with that number read from the employee file and shown;
    // nothing changes when he is not in the file, nor when the file is not
    // available, which is reported naming it.
    void DienstnehmerInFormular(int personalNr);
    void PeriodenFelderLeeren();
    void VersichertenmeldungLesen();
    // Validation and store of the employee; ok true only when the file holds
    // the employee as the screen shows him under the number shown (not when
    // the family name is missing, the file is in use, another program changed
    // him meanwhile, or he got another number).
    void DienstnehmerPruefenSpeichern(bool& ok);

    // Payroll record on the screen.
    void AbrechnungInFormular();
    void LohnartenUebernehmen();
    // After a calculation: the screen, the two total rates, the shifted
    // bases and the six levy bases into the working payroll record, stored
    // by replace or append. The calculation's values come from Zustand().
    // A record under the key that the screen did not load or store itself is
    // replaced only after the overwrite question. True when stored.
    bool AbrechnungAusFormularSpeichern();

    // The "Berechnen" command (BerechnenButon) and its two hints
    // (entry/berechnen.cpp).
    void BerechnenButonClick();
    void HinweisGeringfuegigTeilzeit();
    void HinweisGeschaeftsfuehrer();
    // Deleting the employee with all payrolls (Button5), deleting the payroll
    // of the period (Button6), saving the employee (Button2: true when the
    // employee was stored) (entry/loeschen_speichern.cpp).
    void Button5Click();
    void Button6Click();
    bool Button2Click();

    // Notice panel.
    void VersichertenmeldungVorbelegen();
    void VersichertenmeldungSpeichern();
    void BitBtn1Click();  // opens the notice panel
    void Button9Click();  // closes it

    // Small panel commands of the screen.
    void SpeedButton24Click();  // "mehr Lohnarten ..."
    void SpeedButton37Click();  // "mehr Felder ..."
    void Label220Click();       // expands mBGMPanel
    void Label227Click();       // collapses it
    void Label232Click();       // expands SonderFaellePanel
    void Label233Click();       // collapses it
    void Label191Click();       // hides the video links
    void Label193Click();       // shows them

    // Controls used by the commands (all others by name).
    ui::ComboBox& PersonalNrComboBox;
    ui::Edit& PersNrEdit;
    ui::ComboBox& MonatComboBox;
    ui::ComboBox& JahrComboBox;
    ui::ComboBox& AbrechngComboBox;
    ui::Edit& TageMaxSV;
    ui::Label& DG_Label;
    ui::Edit& FamNameEdit;
    ui::Edit& SVNrEdit;
    ui::ComboBox& BeitragsgruppeComboBox;
    ui::ComboBox& SonderZlgComboBox;
    ui::CheckBox& AngestellterCheckBox;
    ui::CheckBox& JSmanuellCB;
    ui::Label& xLabel;
    ui::Edit& mBSGRedit;
    ui::Edit& ServiceEntgelt_eCardEdit;
    ui::Edit& LandarbFreiEdit;
    ui::Label& LandarbFrei;
    ui::Label& AbrechnInfoLabel;
    ui::Label& LabelOrdner;
    ui::Label& LabelNotizen;
    ui::Label& Label10;
    ui::Label& Label106;
    ui::Label& Label220;
    ui::Label& Label232;
    ui::GroupBox& Umlagen;
    ui::Panel& mBGMPanel;
    ui::Panel& SonderFaellePanel;
    ui::Panel& ErgaenzHilfePanel;
    ui::Panel& ZuAbschlaegePanel;
    ui::Panel& mehrPanel;
    ui::Panel& PendlerEuroInfo;
    ui::Memo& MemoPendlerEuro;
    ui::Panel& MenuePanel;
    ui::Label& Label172;
    ui::Label& Label193;
    ui::Panel& Panel1;
    ui::Panel& Panel2;
    ui::Image& Image20;
    ui::Image& Image21;
    ui::Image& Image2;
    ui::Image& Image5;
    ui::PageControl& DNSeiten;
    ui::PageControl& AbrSeiten;
    ui::StatusBar& StatusBar1;
    ui::Button& Button1;
    ui::Button& Button2;
    ui::Button& Button3;
    ui::Button& Button4;
    ui::Button& Button5;
    ui::Button& Button6;
    ui::Button& BerechnenButon;
    ui::Button& TageslohnButton;
    ui::Button& BitBtn1;
    ui::Button& SpeedButton4;
    ui::Button& SpeedButton10;
    ui::Button& SpeedButton15;
    ui::Button& SpeedButton16;
    ui::Button& SpeedButton17;
    ui::Button& SpeedButton18;
    ui::Button& SpeedButton21;
    ui::Button& SpeedButton24;
    ui::Button& SpeedButton37;

private:
    int Aufbauen();  // entry/persform_aufbau.cpp
    void HandlerBinden();
    void AbschlussSchritte();
    void KnopfFreigeben(ui::Button& knopf, bool frei, const std::function<void()>& befehl);
    // The employee list at the entry of the employee on the screen (found by
    // the number in PersNrEdit), or at nothing when the screen holds a new
    // employee or the list has no entry of his.
    void DienstnehmerInListeZeigen();
    // A read of the employee file for a choice (`lesen`: true when read).
    // Refused (false, or an error thrown on), the list names the employee on
    // the screen.
    bool WahlLesen(const std::function<bool()>& lesen);
    // The employee record read from the file onto the screen, as the one
    // the screen loaded (DienstnehmerInFormular, DienstnehmerLaden).
    void DienstnehmerZeigen(const Personalsatz& satz);
    // The employee's record read once from the employee file (gefunden:
    // whether it holds him); false, with the in-use message naming the file,
    // when the file is not available.
    bool DienstnehmerLesen(int personalNr, Personalsatz& satz, bool& gefunden);

    std::unique_ptr<FeldSpeicher> felder_;
    std::unique_ptr<Versichertenmeldungspanel> meldung_;

    friend class PersFormAufbau;
};

// The screen's single instance (nullptr until it is created).
inline TPersForm* PersForm = nullptr;

// Creates the wage-type window and the screen once, through the application
// (they live until program end). Returns the screen.
TPersForm& PersFormAnlegen();

// The main window's command "Dienstnehmer und Abrechnung": the DEMO tip,
// the employee list and the new-employee defaults, the employer label, the
// screen shown modally; afterwards the per-period fields are emptied and the
// command is logged (in the editions that keep the log).
void DienstnehmerUndAbrechnungOeffnen();

// Helpers of the control groups added to the screen: a label of fixed size,
// and a speed button with its hint.
ui::Label& NeuesLabel(TPersForm& f, const std::string& name, ui::Bounds b, ui::Control* parent,
                      const std::string& text);
ui::Button& Knopf(TPersForm& f, const std::string& name, ui::Bounds b, ui::Control* parent, const std::string& text,
                  const std::string& hinweis);

}  // namespace qz
