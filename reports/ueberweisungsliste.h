#pragma once
// The transfer list: for one payroll month every payroll to be paid out with
// the bank account stored with it and the payout, summed with and without an
// IBAN; the booking list of the same payrolls follows in the same report
// text file. With `bestaetigung` the same scan makes the work and wage
// confirmation instead.
#include <cstdint>
#include <string_view>

namespace qz {

inline constexpr const char* kMeldungEinAbrechnungsmonat = "Dieser Bericht wird für einen Abrechnungsmonat erstellt!";

// Rewrites the report text file. A period of several months is cut to
// vonMonat (with kMeldungEinAbrechnungsmonat). Selects from "<base>.<suffix>"
// the payrolls of the month and year, of the employee `personalNrFilter`
// (0 = all) and of cost centre `kostenstelleFilter` (0 = all), in the order
// of the employee file and, per employee, of the payroll file. A payroll or
// employee file that is not available selects nothing, without a message.
void UeberweisungBestaetigungBericht(std::string_view base, std::string_view suffix, std::int32_t vonMonat,
                                     std::int32_t bisMonat, std::int32_t jahr, std::int32_t personalNrFilter,
                                     std::int32_t kostenstelleFilter, bool bestaetigung);

}  // namespace qz
