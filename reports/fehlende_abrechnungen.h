#pragma once
// The check for employees without a payroll in a period: lists them in the
// report text file and offers to show the list. The report dispatcher runs
// it before a report (mode 0), the payroll screen's check button on demand
// (mode 1).
#include <cstdint>
#include <string>
#include <string_view>

namespace qz {

inline constexpr const char* kMeldungListeSchliessen = "    Liste schließen und weiter zum Bericht ...   ";
inline constexpr const char* kMeldungAlleAbgerechnet =
    "Im ausgewählten Zeitraum wurden für alle Dienstnehmer Abrechnungen erfasst.";

// "3/2018" when vonMonat = bisMonat, else "1-12/2018".
std::string Zeitraumtext(std::int32_t vonMonat, std::int32_t bisMonat, std::int32_t jahr);

// Rewrites the report text file with the employees of
// "<AktuellerDienstgeber>.PER" (the one with `personalNrFilter`, or with 0
// every employee not deregistered) that have no record in "<base>.<suffix>"
// with Jahr = jahr and vonMonat <= Monat <= bisMonat. When any is listed it
// asks whether to show the list; Yes opens a viewer at font size 10, which
// in mode 0 is closed again after "Liste schließen ...". In mode 1 a check
// that finds nobody says so. A payroll or employee file that is not
// available ends the check in both modes as it ends a report
// (DateipruefungMelden: its message, then ui::StillerAbbruch), so that
// neither "all recorded" nor a report without the check follows.
void FehlendeAbrechnungenPruefen(std::string_view base, std::string_view suffix, std::int32_t vonMonat,
                                 std::int32_t bisMonat, std::int32_t jahr, std::int32_t personalNrFilter,
                                 std::int32_t modus);

}  // namespace qz
