#pragma once
// The monthly statement "LOHNSTEUER, DB, DZ, KOMMUNALSTEUER" of one employer
// or one cost centre: per employee gross pay, special payments, wage tax and
// benefits in kind of the month, the common basis of DB, DZ and municipal
// tax with the monthly allowance, and the transfer list (tax office,
// municipality, the Vienna employer levy DGA), with account-assignment
// proposals and the account list when "Kontierungsvorschlag mit Konten" is
// ticked.
#include <cstdint>
#include <string_view>

namespace qz {

inline constexpr const char* kMeldungSaetzeNegativ = "DB, DZ und Kommunalsteuersätze dürfen nicht < 0 sein!";

// Rewrites the report text file with the statement of months `vonMonat` to
// `bisMonat` of `jahr` from "<base>.<suffix>" (partial payrolls included)
// and "<AktuellerDienstgeber>.PER". Rates in percent; the DGA levy is
// (wochen * dienstnehmer - abzugWochen) * beitragProWoche. Reads the options
// dialog's KostenstelleEdit (empty = all cost centres; otherwise a whole
// number, EConvertError before anything is written) and KontierungCheckBox.
// A negative rate is reported and leaves the report text file untouched. A
// payroll or employee file that is not available is reported and the
// statement is written with zero totals.
void LohnsteuerDBDZKommunalsteuerBericht(std::string_view base, std::string_view suffix, std::int32_t vonMonat,
                                         std::int32_t bisMonat, std::int32_t jahr, long double dbSatz,
                                         long double dzSatz, long double kommunalSatz, long double wochen,
                                         long double dienstnehmer, long double beitragProWoche,
                                         long double abzugWochen, bool mitDGA);

}  // namespace qz
