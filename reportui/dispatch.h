#pragma once
// The report dispatcher of the options dialog: after "&OK" it checks the
// period and calls the report procedure that belongs to the report key.
//
// The report procedures live in the report and ELDA modules; each module
// registers its procedures in Berichtsprozeduren() at program start (an
// explicit call from the start-up, not a static initialiser: objects of a
// static library that nothing references are not linked). A report whose
// procedures are not all registered is not available: BerichtVerfuegbar
// says so, the main window disables its command, and the dialog's "&OK"
// stays disabled for it.
//
// Arguments follow one convention: employer base name, file suffix ("ABR"
// or "PER"), then the report's own values; whole numbers are 32-bit
// integers, rates and amounts Real48; a personnel number of 0 means all
// employees.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/real48.h"
#include "editions/edition.h"

namespace qz {

class TDruOptForm;

// Report keys (the caption of TDruOptForm::DruckErgebnis).
inline constexpr const char* kBerichtLohnzettel = "Lohn- / Gehaltsabrechnung";
inline constexpr const char* kBerichtLohnkontenDetails = "Lohnkonten-Details";
inline constexpr const char* kBerichtUeberweisungsliste = "Überweisungsliste Lohn- / Gehaltsabrechnung";
inline constexpr const char* kBerichtArbeitsbestaetigung = "Arbeits- und Lohnbestätigung";
inline constexpr const char* kBerichtL16Vor2007 = "JahresLohnzettel mit Formular L16 vor 2007";
inline constexpr const char* kBerichtL16 = "JahresLohnzettel mit Formular L16";
inline constexpr const char* kBerichtELDALohnzettel = "elektronische Übermittlung Lohnzettel";
inline constexpr const char* kBerichtLohnkonten = "Lohnkonten";
inline constexpr const char* kBerichtBetriebssummenblatt = "Betriebssummenblatt";
inline constexpr const char* kBerichtDienstnehmerZeiten = "Dienstnehmer-Zeiten";
inline constexpr const char* kBerichtUrlaubskonten = "Urlaubs- und Zeitkonten";
inline constexpr const char* kBerichtDienstnehmerDaten = "Dienstnehmer-Daten gesamt";
inline constexpr const char* kBerichtLohnGehaltsliste = "Lohn-Gehaltsliste";
inline constexpr const char* kBerichtDienstnehmerAdressen = "Dienstnehmer-Adressen";
inline constexpr const char* kBerichtDienstnehmerGeburtsdaten = "Dienstnehmer-Geburtsdaten";
inline constexpr const char* kBerichtBeitragsnachweisung = "Beitragsnachweisung";
inline constexpr const char* kBerichtMBGM = "mBGM - Monatliche Beitragsgrundlagenmeldung";
inline constexpr const char* kBerichtBeitragsgrundlagennachweis = "Beitragsgrundlagennachweis";
inline constexpr const char* kBerichtLohnsteuer = "Lohnsteuer DB DZ Kommunalsteuer";
inline constexpr const char* kBerichtKommunalsteuer = "Kommunalsteuererklaerung";

// Marker file: when it exists (and the edition lets it), reports of years
// after this edition's are made without the update notices.
inline constexpr const char* kEntwicklerMarker = "DevelopmentTools.cfg";

using TextArg = const std::string&;
// The 60 fields of the DGA grid (Edit1 .. Edit60: exempt employments,
// levy-liable employments, levy per employment and week, weeks of the
// month, weeks to deduct; twelve months each).
using DGAFeldtexte = std::array<std::string, 60>;
using DGAWerte = std::array<Real48, 60>;

struct Berichtsprozeduren {
    // (B, "ABR", from, to, year, personnel filter, mode: 0 before a report, 1 from the payroll screen)
    std::function<void(TextArg, TextArg, int, int, int, int, int)> FehlendeAbrechnungenPruefen;
    // (B, "ABR", from, to, year, personnel filter)
    std::function<void(TextArg, TextArg, int, int, int, int)> GehaltsabrechnungBericht;
    std::function<void(TextArg, TextArg, int, int, int, int)> LohnkontenDetailsBericht;
    // (B, "ABR", from, to, year, personnel filter, cost centre, kind 0 = transfer list, 1 = confirmation)
    std::function<void(TextArg, TextArg, int, int, int, int, int, int)> UeberweisungBestaetigungBericht;
    // (B, "ABR", from, to, year, preview 1, personnel filter, first day, last day)
    std::function<void(TextArg, TextArg, int, int, int, int, int, int, int)> L16FormularVor2007;
    // ... and with foreign work
    std::function<void(TextArg, TextArg, int, int, int, int, int, int, int, bool)> L16Formular;
    // (B, "ABR", first day, from, last day, to, year, personnel filter, with foreign work)
    std::function<void(TextArg, TextArg, int, int, int, int, int, int, bool)> ELDALohnzettelErstellen;
    // (B, "ABR", from, to, year, personnel filter, 0 = accounts and totals, 1 = totals sheet only)
    std::function<void(TextArg, TextArg, int, int, int, int, int)> LohnkontoBericht;
    // (B, "ABR", from, to, year)
    std::function<void(TextArg, TextArg, int, int, int)> DienstnehmerZeitenBericht;
    // (B, "ABR", year, personnel filter)
    std::function<void(TextArg, TextArg, int, int)> UrlaubsZeitkontoBericht;
    // (B, "PER")
    std::function<void(TextArg, TextArg)> DienstnehmerDatenBericht;
    std::function<void(TextArg, TextArg)> LohnGehaltslisteBericht;
    std::function<void(TextArg, TextArg)> DienstnehmerAdressenBericht;
    std::function<void(TextArg, TextArg)> DienstnehmerGeburtsdatenBericht;
    // (B, "ABR", from, to, year, personnel filter, first pass 1 / second pass 0)
    std::function<void(TextArg, TextArg, int, int, int, int, int)> mBGMErstellen;
    // (B, "ABR", from, to, year, malus salaried, malus workers, refund under the start-up promotion)
    std::function<void(TextArg, TextArg, int, int, int, Real48, Real48, bool)> BeitragsnachweisungErstellen;
    // (B, "ABR", from, to, year)
    std::function<void(TextArg, TextArg, int, int, int)> BeitragsgrundlagennachweisBericht;
    // (B, "ABR", from, to, year, DB, DZ, municipal tax rate, weeks, employees, levy per week,
    //  weeks to deduct, with DGA)
    std::function<void(TextArg, TextArg, int, int, int, Real48, Real48, Real48, Real48, Real48, Real48, Real48, bool)>
        LohnsteuerDBDZKommunalsteuerBericht;
    // (B, "ABR", year, municipal tax rate, with DGA, the DGA grid values, location number)
    std::function<void(TextArg, TextArg, int, Real48, bool, const DGAWerte&, int)> KommunalsteuerErklaerungBericht;

    // The DGA grid window: shows it modally when `zeigen`, then returns the
    // texts of its 60 fields.
    std::function<DGAFeldtexte(bool zeigen)> DGADaten;
};

// The procedures of this run; modules register theirs here.
Berichtsprozeduren& BerichtsprozedurenRegister();

// Where the missing-payroll check runs before a row's report.
enum class FehlendePruefung { Keine, Zeitraum, GanzesJahr };
// What follows the report: nothing; the viewer at font size 10; the wide
// viewer (list 8, size 7, landscape hint); the viewer at size 10 with the
// landscape hint while "DGA (Wien)" is ticked.
enum class Berichtsansicht { Keine, Standard, Quer, StandardQuerMitDGA };

struct Dispatchzeile {
    std::vector<std::string> schluessel;
    bool jahresHinweise = false;  // reports of later years need an update
    FehlendePruefung fehlende = FehlendePruefung::Keine;
    Berichtsansicht ansicht = Berichtsansicht::Standard;
    // The procedures this row calls are all registered.
    std::function<bool()> verfuegbar;
    // Optional: false ends the row before the check (it has said why).
    std::function<bool(TDruOptForm&)> voraussetzung;
    // Calls the report procedure(s) with the dialog's values.
    std::function<void(TDruOptForm&)> bericht;
    // Optional: the Edition switch without which the edition has no such
    // report (its key then matches no row).
    bool Edition::*nurInEdition = nullptr;
};

// Every row, in the order the dispatcher compares them.
const std::vector<Dispatchzeile>& DispatchTabelle();

// The report of this key can be made: its row exists and every procedure
// it calls (with the missing-payroll check and the DGA grid where the row
// uses them) is registered.
bool BerichtVerfuegbar(const std::string& schluessel);

// The personnel filter of the dialog: the number in nurEinePersNrEdit,
// 0 when the field is empty or hidden (a hidden field filters nothing).
int Personalfilter(const TDruOptForm& form);

// The period a report over months accepts: 1 <= from <= to <= 12, the
// year from the edition's lowest report year up to its last one.
bool BerichtszeitraumGueltig(int von, int bis, int jahr);

// Period check, dispatch by the report key and the viewer (without the
// closing reset).
void BerichtDispatch(TDruOptForm& form);

}  // namespace qz
