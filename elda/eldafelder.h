#pragma once
// The field formatters of the ELDA files: date and time stamps of the record
// headers and the amount fields as fixed-width digit texts, and the number
// column of the printed contribution-basis report. They hold no state.
#include <string>

namespace qz {

// "DDMMYYYY": the run's creation date `Erstelldatum` as it stands (today's
// date or the developer's override). In the 2017 edition today's date at
// the moment of the call.
std::string ErstelldatumText();
// "YYYYMMDD" of today.
std::string HeuteJJJJMMTT();
// "HHMMSS" of the current time (24-hour clock, milliseconds dropped).
std::string JetztHHMMSS();
// "YYYY-MM-DD" of today.
std::string HeuteIsoDatum();
// "HH:MM:SS" of the current time.
std::string JetztUhrzeit();

// The absolute value as digits only, zero-filled on the left to exactly
// `breite` characters: with 0 decimals the integer part (truncated), else
// the amount with `stellen` decimals (12 significant digits, halves away
// from zero) without its decimal separator. Digits longer than the width
// give `breite` blanks.
std::string BetragZiffern(long double betrag, int stellen, int breite);
// As BetragZiffern; a negative amount puts '-' in place of the leading '0',
// and when the digits leave no leading '0' the result is `breite` blanks.
std::string BetragZiffernMitVorzeichen(long double betrag, int stellen, int breite);
// The amount with sign and `stellen` decimals (',' separator, 12
// significant digits, halves away from zero), right-aligned with blanks in
// `breite`; too long gives `breite` blanks. While "Export für Excel" of the
// report options dialog is ticked, one ';' goes in front, a second for a
// width above 20, a third for a width above 30.
std::string BetragSpalteExcel(long double betrag, int stellen, int breite);

}  // namespace qz
