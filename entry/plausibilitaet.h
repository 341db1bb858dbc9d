#pragma once
// Plausibility of single master-data fields of the payroll screen, checked
// while the clerk edits them: the social position against the worker and
// levy boxes, digit-only fields cleaned on every keystroke, the length of
// the remark, the refund groups of the reduced unemployment contribution
// (AMPFG), and the buttons beside these fields (additional wage types,
// cost centres, annual wage slip file, contribution-group references).
// Every finding is a message box; nothing is stored here.
#include <array>
#include <string_view>

namespace qz {

class TPersForm;

inline constexpr const char* kMeldungLehrlingUmlagen =
    "Hinweis: Für Lehrlinge (Feld \"Soziale Stellung\" = 1) sind die Umlagen KU, WF, SW, NB und IE nicht zu "
    "berechen. Prüfen Sie bitte die Einstellungen der Checkboxen für \"Umlagen\".";
inline constexpr const char* kMeldungArbeiterBoxStellung3 =
    "Hinweis: Soziale Stellung 3 = Angestellter und Checkbox \"Arbeiter\" angehakt ist nicht plausibel.";
inline constexpr const char* kMeldungStellungNichtPlausibel =
    "Hinweis: Soziale Stellung ist nicht plausibel. Wählen Sie bitte 1 = Lehrling, 2 = Arbeiter oder 3 = "
    "Angestellte.";
inline constexpr const char* kMeldungBemerkungZuLang = "Maximale Textlänge im Feld Bemerkung ist 100 Zeichen!";
inline constexpr const char* kMeldungAmpfgGruppe =
    "Die Beitragsgruppe ist nicht gültig! - Geben Sie einen der folgende Werte ein (N25a N25b N25c N25d N25e) oder "
    "entfernen Sie alle Zeichen aus dem Feld!";
inline constexpr const char* kMeldungLeerzeichenDateiname =
    "Hinweis: die Daten können wegen eines Leerzeichens im Dateinamen der Datenbank nicht korrekt bearbeitet "
    "werden!";
inline constexpr const char* kFrageEService =
    "Soll jetzt das e-SERVICE von Elda zur Ermittlung der richtigen Beitragsgruppe geöffnet werden? - Bei [nein] "
    "wird die BEITRAGSGRUPPEN-TABELLE geöffnet!";
inline constexpr const char* kMeldungMappingTabelle =
    "brelixon öffnet jetzt die Tabelle der früheren Beitragsgruppen und die Mappingtabelle für mBGM!";
inline constexpr const char* kBeitragsgruppenTabelle = "HTML\\Beitragsgruppen.pdf";
inline constexpr const char* kBeitragssenkungInfo = "HTML\\ZUZ-Beitrag200807.pdf";
// The key in "Hersteller.cfg" of the contribution-group calculator page of
// a social-insurance carrier's employer portal; nothing is opened while it
// is unset.
inline constexpr const char* kAdresseBeitragsgruppenRechner = "BeitragsgruppenRechner";

// The refund groups the AMPFG group fields accept (or an empty field).
inline constexpr std::array<const char*, 5> kAmpfgGruppen = {"N25a", "N25b", "N25c", "N25d", "N25e"};

// Handlers (bound by PlausibilitaetVerbinden; callable directly).
void SozialeStellungEditExit(TPersForm& f);
void ArbeiterCheckBoxNeuExit(TPersForm& f);
void AmpfgGruppeExit(TPersForm& f, const char* feld);
void AMPFGautoCheckBoxClick(TPersForm& f);
void SpeedButton26Click(TPersForm& f);
void SpeedButton29Click(TPersForm& f);

// Adds the buttons beside these fields that the layout leaves out.
void PlausibilitaetAufbauen(TPersForm& f);
// Binds all handlers of these fields and buttons.
void PlausibilitaetVerbinden(TPersForm& f);

}  // namespace qz
