#pragma once
// The wage-account details ("Lohnkonten-Details"): for every employee and
// every payroll of the period the pay lines that make up the gross of
// current pay, which the wage account shows only as one amount.
#include <cstdint>
#include <string_view>

namespace qz {

class Berichtsdatei;
struct Abrechnungssatz;

// Rewrites the report text file with the head and, for every employee of
// "<AktuellerDienstgeber>.PER" (or the one with the personnel number;
// deregistered employees too), its head lines and the pay lines of each of
// its payrolls in "<base>.<suffix>" with vonMonat <= Monat <= bisMonat and
// Jahr = jahr, main and partial payrolls in file order. A payroll or
// employee file that is not available ends the report silently after the
// head. Employer lines from Dienstgeberdaten; "Export für Excel" is ignored.
void LohnkontenDetailsBericht(std::string_view base, std::string_view suffix, std::int32_t vonMonat,
                              std::int32_t bisMonat, std::int32_t jahr, std::int32_t personalNrFilter);

// The pay lines of a payroll as on the pay slip, from the salary or wage to
// the additional wage types (without the closing rule): salary with the
// one-off payment, normal hours, other pay, the remark, extra hours and
// their surcharge, overtime with basic amount and surcharge, night work,
// holiday and absence hours, the additional wage types. A remark longer
// than 50 characters is cut after 50 with "-" and continued on the next
// line after one blank; the pay slip writes it in parentheses, the details
// as "Bemerkungen: " and the remark on the line(s) below.
enum class Bemerkungsform { Klammern, MitUeberschrift };
void BezugszeilenSchreiben(Berichtsdatei& aus, const Abrechnungssatz& r, Bemerkungsform form);

}  // namespace qz
