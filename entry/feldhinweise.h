#pragma once
// The small field handlers of the payroll screen that most input controls
// share: the hint shown in the status line when a control receives the
// focus ("Hinweis: " plus the control's hint at that moment), the controls
// that grow while they have the focus, and the cleaning of amount and count
// fields when they lose it.
#include <string>

#include "ui/controls.h"

namespace qz {

class TPersForm;

inline constexpr const char* kHinweisPrefix = "Hinweis: ";

// The marginal-employment message shown each time "geringf.Besch." receives
// the focus; it ends with the social-insurance information portal, the
// address set under kAdresseSVInfoportal in "Hersteller.cfg" (else the
// portal is named without an address).
inline constexpr const char* kAdresseSVInfoportal = "SVInfoportal";
std::string GeringfuegigHinweisText();

// The status line: "Hinweis: " followed by the control's hint.
void FeldHinweisZeigen(TPersForm& f, const ui::Control& c);

// The amount rule: the text becomes ZahlText of it (digits, ',', '-', '.'
// in their order; empty becomes "0"); then it is converted with the decimal
// comma and the number discarded. A text that is no number, or one beyond
// the range of the 6-byte real of the records, raises the conversion error
// "'<text>' ist kein gültiger Fließkommawert"; the cleaned text stays.
void BetragsfeldBereinigen(ui::Edit& e);

// Binds the hint, width and cleaning handlers of the screen's controls.
void FeldhinweiseVerbinden(TPersForm& f);

}  // namespace qz
