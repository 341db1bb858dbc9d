#pragma once
// The commands of the payroll screen that store or delete records:
// "Berechnen" (TPersForm::BerechnenButonClick, entry/berechnen.cpp) and
// deleting the employee, deleting the payroll of the period and saving the
// employee (TPersForm::Button5Click, Button6Click, Button2Click,
// entry/loeschen_speichern.cpp). Each works under the screen's lock files,
// which are released on every way out of the command, an error included.
#include <array>
#include <cstddef>

#include "data/hersteller.h"

namespace qz {

class TPersForm;

// The amount fields that "Berechnen" converts once before it touches any
// file, in this order; saving the employee converts the first
// kSpeichernZahlenfelder of them.
extern const std::array<const char*, 56> kBerechnenZahlenfelder;
inline constexpr std::size_t kSpeichernZahlenfelder = 52;

// Converts the text of the first `anzahl` fields of kBerechnenZahlenfelder
// and discards the values: the first that is empty or not a number ends the
// command with the conversion error.
void ZahlenfelderPruefen(const TPersForm& f, std::size_t anzahl);

// Messages and questions of "Berechnen".
inline constexpr const char* kMeldungAuswahlFehlt = "Selektieren Sie bitte vor der Berechnung Monat, Jahr und Dienstnehmer!";
inline constexpr const char* kHinweisGeringfuegigTeilzeit =
    "Hinweis: Bei geringfügiger Beschäftigung liegt meistens Teilzeit vor. Aktivieren Sie bitte gegebenenfalls auch "
    "die Checkbox \"Teilzeit\"!";
inline constexpr const char* kHinweisGeschaeftsfuehrer =
    "Hinweis: Für handelsrechtliche Geschäftsführer keine Kammerumlage (KU) zu berechnen, WF und IE sind zu "
    "berechen. Prüfen Sie bitte die Einstellungen der Checkboxen KU, WF und IE.";
inline constexpr const char* kHinweisExekution =
    "HINWEIS: Das Optionskästchen \"Exekution\" ist markiert aber im Eingabefeld \"Exekution\" wurde kein gültiger "
    "Betrag erfasst!";
inline constexpr const char* kMeldungBeitragsgruppeAlt =
    "ACHTUNG! Die Beitragsgruppen haben sich ab 2003 geändert. - Bitte selektieren Sie die Beitragsgruppe für diesen "
    "Dienstnehmer neu - und klicken Sie dann nochmals auf \"Berechnen\"!  (Diese Neuselektion muß je Dienstnehmer "
    "nur einmal durchgeführt werden.)";
inline constexpr const char* kFrageUeberschreiben =
    "Wollen Sie die vorhandene Abrechnung wirklich neu berechnen und überschreiben?";
inline constexpr const char* kMeldungNochmalsBerechnen =
    "Die Abrechnung wurde nicht berechnet. Prüfen Sie bitte die Eingaben und klicken Sie dann nochmals auf "
    "\"Berechnen\"!";
inline constexpr const char* kMeldungNettoNegativ =
    "Abrechnung mit negativem Nettobetrag kann nicht gespeichert werden. Wählen Sie vorherige Abrechnungen aus um "
    "diese ggf. zu korrigieren.";

// The contribution groups in use before 2003: "Berechnen" calculates
// nothing for them (exact, case-sensitive comparison of the whole text).
inline constexpr std::array<const char*, 8> kBeitragsgruppenVor2003 = {
    "A1 Arbeiter", "D1 Angest", "N14 geringf.Arb", "N24 geringf.Ang",
    "A1x Lehrling", "A1y Lehrling", "A6x Lehrling", "A7x Lehrling"};

// Messages of the deletions.
inline constexpr const char* kMeldungKeineAbrechnungAusgewaehlt = "Es ist keine Abrechnung ausgewählt!";

}  // namespace qz
