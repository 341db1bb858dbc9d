#pragma once
// The two employee lists over the payroll records, one page per employee:
// the hours of each payroll in a period with their sums, and the holiday
// and time account month by month between an opening balance and a total.
//
// Both rewrite the report text file. A payroll file "<base>.<suffix>" or
// employee file "<AktuellerDienstgeber>.PER" that is not available is
// reported, naming it (DateipruefungMelden), and leaves the report empty. Excel mode does not change them.
#include <cstdint>
#include <string_view>

namespace qz {

// "DIENSTNEHMER-ZEITEN": a page for every employee of the employee file,
// with one line per payroll (main and partial) of months vonMonat to
// bisMonat of `jahr`.
void DienstnehmerZeitenBericht(std::string_view base, std::string_view suffix, std::int32_t vonMonat,
                               std::int32_t bisMonat, std::int32_t jahr);

// "URLAUBS- UND ZEITKONTO" of the edition's year for the employee with
// `personalNrFilter` (0: every employee): the movements of years before
// the edition's year as opening balance, one line per payroll of that
// year, and the total of both. The year the options dialog passes is not
// used: its field is hidden for this report, and the balances must bracket
// the month lines of the year in the title.
void UrlaubsZeitkontoBericht(std::string_view base, std::string_view suffix, std::int32_t jahr,
                             std::int32_t personalNrFilter);

}  // namespace qz
