#pragma once
// The insured-person notice file ".VM": header, one notice record and
// trailer, 1400 characters each, written from the notice panel and the
// master-data controls of the payroll screen into the folder "ELDA".
#include <string>
#include <string_view>

#include "ui/controls.h"
#include "ui/form.h"

namespace qz {

// The notice panel's controls read by name: text, tick, tick as "J"/"N".
namespace meldungsfeld {
inline const std::string& T(const ui::Form& f, const char* name) { return f.Get<ui::Control>(name).Text(); }
inline bool B(const ui::Form& f, const char* name) { return f.Get<ui::CheckBox>(name).Checked(); }
inline std::string JN(const ui::Form& f, const char* name) { return B(f, name) ? "J" : "N"; }
}  // namespace meldungsfeld

inline constexpr const char* kMeldungArtWaehlen =
    "A C H T U N G :  wählen Sie bitte einen Dienstnehmer und die \"Art der Meldung\" aus!";

// "ELDA", the separator, "<employer>_P_<personnel number>_<family name>_<kind><endung>"; the
// family name trimmed, cut or filled with '_' to five characters.
std::string MeldungDateiName(std::string_view dienstgeber, std::string_view persNr, std::string_view famName,
                             std::string_view satzart, std::string_view endung);

// Field conversions of the notice files: a date as its digits, left-aligned
// and '0'-filled ("" gives "00000000"); an amount as its digits (cents),
// right-aligned and '0'-filled, a longer one keeping its first digits.
std::string MeldungDatumZiffern(std::string_view text, int breite = 8);
std::string MeldungBetragZiffern(std::string_view text, int breite);

// The notice record (running number 2) of the screen `form`, which holds the
// panel's controls and the master-data controls.
std::string VersichertenmeldungSatz(const ui::Form& form);

// Writes the ".VM" file of the notice on `form` for AktuellerDienstgeber and
// offers the folder. Without a record kind or family name it shows
// kMeldungArtWaehlen and writes nothing.
void VersichertenmeldungDateiErstellen(ui::Form& form);

}  // namespace qz
