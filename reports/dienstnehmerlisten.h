#pragma once
// The lists of the employee file alone, every employee in file order
// (ascending personnel number), without filter: the employee data (one page
// per employee), the wage and salary list (continuous, title once), the
// address pages (one per employee, no title) and the birth-date list
// (continuous, title once). Excel mode does not change them.
//
// Each rewrites the report text file. When "<base>.<suffix>" or
// "<AktuellerDienstgeber>.PER" is not available it says so, naming the
// file (DateipruefungMelden), and leaves the report empty (the birth-date
// list holds one empty line).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qz {

void DienstnehmerDatenBericht(std::string_view base, std::string_view suffix);
void LohnGehaltslisteBericht(std::string_view base, std::string_view suffix);
void DienstnehmerAdressenBericht(std::string_view base, std::string_view suffix);
void DienstnehmerGeburtsdatenBericht(std::string_view base, std::string_view suffix);

// "Soziale Stellung:     3 = Angestellter": 1 Lehrling, 2 Arbeiter,
// 3 Angestellter, nothing after " = " for any other code.
std::string SozialeStellungZeile(std::int32_t stellung);

// The remark after its 22-character label: up to 50 characters on one
// line; a longer one as its first 50 characters and "-", then a line of 22
// blanks and the rest.
std::vector<std::string> BemerkungZeilen(std::string_view label, std::string_view bemerkung);

// "NNNN / DD.MM.YY R" from the social-insurance number "NNNNDDMMYYR...":
// fixed positions 1-4, 5-6, 7-8, 9-10 and the rest from the 11th; positions
// past the end of a shorter number are blanks.
std::string SvNrGeburtsdatum(std::string_view svNr);

}  // namespace qz
