#pragma once
// The contribution-basis statement ("BEITRAGSGRUNDLAGENNACHWEIS") for the
// employer's social-insurance carrier: per employee the bases of current pay
// and of special payments of a period of months, with the months found, and
// the grand totals. The same in both editions.
#include <cstdint>
#include <string_view>

namespace qz {

// Rewrites the report text file with the statement of months `vonMonat` to
// `bisMonat` of `jahr` from the payroll file "<base>.<suffix>" (ordinary and
// partial payrolls alike) and the employee file "<AktuellerDienstgeber>.PER",
// employees in file order. An employee whose two sums add up to 0 gets no
// line, but his sums still go into the grand totals. A payroll or employee
// file that is not available is reported, naming it (DateipruefungMelden),
// and the report holds the head and totals of 0.
// The employer lines come from Dienstgeberdaten.
void BeitragsgrundlagennachweisBericht(std::string_view base, std::string_view suffix, std::int32_t vonMonat,
                                       std::int32_t bisMonat, std::int32_t jahr);

}  // namespace qz
