#pragma once
// The wage accounts ("LOHN / GEHALTS-KONTO"); the same procedure writes the
// company totals sheet ("BETRIEBSSUMMENBLATT") when asked for kind 1.
//
// A wage account is one employee's record of the period's payrolls: a head
// and three tables with one row per stored payroll (main and partial
// payrolls in file order) and a total row each.
#include <cstdint>
#include <string>
#include <string_view>

namespace qz {

// Kinds of LohnkontoBericht.
inline constexpr std::int32_t kLohnkontenArt = 0;
inline constexpr std::int32_t kBetriebssummenblattArt = 1;

// Rewrites the report text file from the payroll file "<base>.<suffix>"
// and the employee file "<AktuellerDienstgeber>.PER" for the months
// `vonMonat` to `bisMonat` of `jahr`, for every employee or, with a
// personnel number, for that one (deregistered employees too).
// Kind 0 writes one wage account per taken employee, kind 1 only the
// company totals sheet (BetriebssummenblattBericht). Both follow "Export
// für Excel" (ExcelExport). A payroll or employee file that is not
// available is reported, naming it (DateipruefungMelden), and leaves the
// report empty.
void LohnkontoBericht(std::string_view base, std::string_view suffix, std::int32_t vonMonat, std::int32_t bisMonat,
                      std::int32_t jahr, std::int32_t personalNrFilter, std::int32_t art);

}  // namespace qz
