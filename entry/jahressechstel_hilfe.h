#pragma once
// The manual annual sixth of the payroll screen: the switch "J 1/6 manuell"
// (`JSmanuellCB`, a narrow box that widens while the mouse is over it), the
// speed button "Berechnungshilfe" (`J6manuellBerechnen`) beside the sixth,
// and the calculation aid `JahresSechstelPanel` (" Berechnung des
// Jahressechstels nach Tagen"), which projects the year's current pay by
// days: gross total / (full months x 30 + days of the first month + days of
// the last month) x 60, plus the reduction. "Übernehmen" puts the result
// into `JahressechstelEdit`, which "Berechnen" leaves alone while the box is
// ticked (calc/jahressechstel.h).
#include <string>

namespace qz {

class TPersForm;

inline constexpr const char* kMeldungJ6Manuell = "Das Jahressechstel wird bei diesem DN manuell berechnet!";
inline constexpr const char* kMeldungJ6NichtManuell = "Manuelle Berechnung des J/6 ist nicht aktiviert!";
inline constexpr const char* kMeldungJ6ZuerstBerechnen =
    "Zur Ermittlung aller Bruttobezüge erfolgt jetzt zuerst die laufende Berechnung!";

// Handlers (bound by JahressechstelHilfeVerbinden; callable directly).
void JSmanuellCBClick(TPersForm& f);
void JSmanuellCBMouseMove(TPersForm& f);
void JSmanuellCBExit(TPersForm& f);
// Entering JahressechstelEdit and clicking xLabel: the box narrow again.
void JSmanuellCBZuklappen(TPersForm& f);
void J6manuellBerechnenClick(TPersForm& f);
void Button30Click(TPersForm& f);  // "J/6 berechnen"
void Button31Click(TPersForm& f);  // "Übernehmen"
void Button32Click(TPersForm& f);  // "Abbrechen" and " X "
void JahressechstelEditExit(TPersForm& f);

// The text of `BerechnungLabel` for the panel's field texts and the result.
std::string J6Berechnungstext(const std::string& brutto, const std::string& volleMonate,
                              const std::string& ersterMonat, const std::string& letzterMonat,
                              const std::string& reduktion, const std::string& ergebnis);

// Adds the speed button and the panel to the screen; the switch shows its
// caption only while the mouse is over it.
void JahressechstelHilfeAufbauen(TPersForm& f);
// Binds the handlers of the switch, the sixth and the panel.
void JahressechstelHilfeVerbinden(TPersForm& f);

}  // namespace qz
