#pragma once
// The two social-insurance classifications on the payroll screen: the older
// contribution group (`BeitragsgruppeComboBox`, "A1", "D1", "N14" ...) with
// the boxes it sets (worker, marginal employment, levies), and the
// employment group of the monthly contribution report on `mBGMPanel`
// (`mBSGRedit` "B001" ... with supplements, settlement basis and day range),
// their help and rate texts, and the panels that expand and collapse.
//
// With "mBGMaktiv.cfg" the old-code check works silently: it still corrects
// the code and sets the boxes, but shows no hint (the levy question
// excepted).
#include <array>
#include <cstdint>
#include <string_view>

namespace qz {

class TPersForm;

// The accepted old contribution groups ("-" included); exact,
// case-sensitive comparison.
extern const std::array<const char*, 164> GueltigeBeitragsgruppen;
// Worker codes: "Arbeiter" is ticked for them, unticked for any other.
extern const std::array<const char*, 37> ArbeiterBeitragsgruppen;
// Marginal-employment codes: "geringf.Besch.".
extern const std::array<const char*, 10> GeringfuegigeBeitragsgruppen;
// Codes exempt from the levies: the levy question.
extern const std::array<const char*, 39> UmlagenfreieBeitragsgruppen;
// Codes of free employees: the free-employee message.
extern const std::array<const char*, 8> FreieDNBeitragsgruppen;

template <std::size_t N>
bool InListe(const std::array<const char*, N>& liste, std::string_view code) {
    for (const char* c : liste)
        if (code == c) return true;
    return false;
}

// Messages.
inline constexpr const char* kMeldungBeitragsgruppeNichtVerfuegbar =
    "die eingegebene Beitragsgruppe ist nicht verfügbar, wählen Sie bitte eine andere Beitragsgruppe aus.";
inline constexpr const char* kMeldungPruefenStdLohn =
    "Prüfen Sie bitte die Checkboxen für \"Gehalt\" oder \"Std-Lohn\" - für die ausgewählte Beitragsgruppe ist "
    "meistens \"Std-Lohn\" zutreffend!";
inline constexpr const char* kMeldungPruefenGehalt =
    "Prüfen Sie bitte die Checkboxen für \"Gehalt\" oder \"Std-Lohn\" - für die ausgewählte Beitragsgruppe ist "
    "meistens \"Gehalt\" zutreffend!";
inline constexpr const char* kFrageUmlagenEntfernen =
    "Diese Beitragsgruppe ist von den Umlagen befreit. Soll die Selektion bei den Umlagen jetzt entfernt werden?";
inline constexpr const char* kMeldungFreierDN =
    "Diese Beitragsgruppe für freie DN ist von Umlagen (ausgenommen KU und IESG) befreit.\r\n"
    "Für Freie Dienstnehmer ist keine Lohnsteuer zu berechnen - entfernen Sie das Häckchen bei [] Lohnsteuer autom. "
    "berechnen.\r\n"
    "Haken Sie bitte unten das Feld [] freier DN an.\r\n"
    "\r\n"
    "Nehmen Sie bitte die entsprechenden Einstellungen vor und klicken auf Speichern!\r\n";
inline constexpr const char* kMeldungBeschaeftigtengruppeNichtVerfuegbar = "Beschäftigtengruppe nicht verfügbar";
inline constexpr const char* kMeldungBGruppeNichtVerfuegbar = "BGruppe nicht verfügbar";
inline constexpr const char* kMeldungErgaenzungZeichen =
    "ACHTUNG: fehlerhafte Zeichen wurden im Feld Ergänzungen entfernt! Überprüfen Sie bitte die eingegebenen Werte!";
inline constexpr const char* kMeldungErgaenzungLaenge =
    "ACHTUNG: die Länge der Codes im Feld Ergänzungen ist falsch! Überprüfen Sie bitte die eingegebenen Werte!";
inline constexpr const char* kMeldungTagNichtPlausibel = "Tag nicht plausibel";
inline constexpr const char* kMeldungVonBisReihenfolge = "Von-Tag muss kleiner gleich Bis-Tag sein!";
inline constexpr const char* kMeldungVonTagFehlt =
    "Von-Tag muss auch eingegeben werden wenn Bis-Tag eingegeben wurde.";
inline constexpr const char* kMappingTabelle = "MappingTabelleExcel.xls";

// The rate line of "Tarif ?" for an employment group with the supplement
// text and the Carinthia flag; kMeldungBGruppeNichtVerfuegbar for a group
// the rate table does not know.
std::string TarifText(std::string_view gruppe, std::string_view ergaenzungen, bool kaernten);
// A day of the day range (`VonDatumEdit`, `BisDatumEdit`): the digits of
// the text as an integer, an empty text 0. Digits beyond the integer range
// (a record field read from outside, "-2147483648" as the screen shows it)
// are no day: false, and the day checks treat it as not plausible.
bool TagLesen(std::string_view text, std::int32_t& tag);

// The table of settlement codes shown by "Tabelle".
std::string VerrechnungsbasisTabelle();

// Handlers (bound by BeitragsgruppenFelderVerbinden; callable directly).
void BeitragsgruppeComboBoxEnter(TPersForm& f);
void BeitragsgruppeComboBoxExit(TPersForm& f);
void mBSGReditEnter(TPersForm& f);
void mBSGReditExit(TPersForm& f);
void Label221Click(TPersForm& f);
void mERGBeditExit(TPersForm& f);
void VonDatumEditChange(TPersForm& f);
void VonDatumEditExit(TPersForm& f);
void BisDatumEditExit(TPersForm& f);
void Label231Click(TPersForm& f);
void SpeedButton38Click(TPersForm& f);

// Adds the labels and buttons of these fields that the screen's layout
// leaves out (supplement list, clear labels, help labels, "125%"); the
// clear and help labels stay hidden in an edition without the panels'
// helpers.
void BeitragsgruppenFelderAufbauen(TPersForm& f);
// Binds all handlers of these fields and of the two panels' labels.
void BeitragsgruppenFelderVerbinden(TPersForm& f);

}  // namespace qz
