#pragma once
// The company totals sheet ("BETRIEBSSUMMENBLATT"): the payrolls of all
// employees of a period summed month by month and for the whole period,
// with the employer levies DB and DZ derived from the sums under the
// monthly allowance rule. It is the wage-account procedure's kind 1, which
// hands the whole run to `BetriebssummenblattBericht`: that reads the files
// itself and feeds every taken payroll of the period into the sums.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/dienstgeberabgaben.h"  // the monthly allowance rule DbDzFreibetragsregel
#include "core/real48.h"
#include "data/abrechnungssatz.h"
#include "data/dienstgebersatz.h"

namespace qz {

class Berichtsdatei;

// The wage account's period line: "Für den Zeitraum von: 1. 1. bis 31.12.2018"
// when the period ends in December, else "Für den Zeitraum von:  1 bis  3/2018".
std::string LohnkontoZeitraumZeile(std::int32_t vonMonat, std::int32_t bisMonat, std::int32_t jahr);

// The sums of one call: index 0 is the whole period, 1 to 12 the months.
class Betriebssummen {
public:
    // Rows of the sheet whose value is a sum of a record value.
    static constexpr int kZeilen = 36;

    // Adds a payroll record of month r.Monat to its month and to the period
    // (a record of a month outside 1..12 is not counted).
    void Einspeisen(const Abrechnungssatz& r);

    // The value of sheet row `zeile` (1..36) for accumulator `a` (0 = period,
    // 1..12 = month); rows 29 and 30 need the rates and are written by
    // BetriebssummenblattSchreiben.
    long double Zeilenwert(int zeile, int a) const;
    // DB DZ basis before the allowance rule.
    long double DbDzGrundlage(int a) const;
    // Pay free of DB and DZ because the employee is over 60 (without the
    // part that is free of DB and DZ for every employee).
    long double UeberSechzig(int a) const { return ueberSechzig_[a]; }

private:
    // Sums per accumulator of the record values the rows print (index =
    // row - 1; rows 24, 28, 29 and 30 are derived and hold nothing), and
    // of the pay free of DB, DZ and municipal tax.
    std::array<std::array<Real48, kZeilen>, 13> summen_{};
    std::array<Real48, 13> dbDzFrei_{};
    std::array<Real48, 13> ueberSechzig_{};
};

// Writes the sheet for the period into `aus`: title, employer lines, period
// line, column head and the 36 rows, in Excel layout with ';' after the label
// and after every value. The DB and DZ rates are read (decimal comma) from
// the options dialog's DBedit and DZedit for every value written; a text
// that is not a number raises EConvertError and ends the sheet after the
// lines written so far.
void BetriebssummenblattSchreiben(Berichtsdatei& aus, const Betriebssummen& summen, const DienstgeberTexte& dg,
                                  std::int32_t vonMonat, std::int32_t bisMonat, std::int32_t jahr, bool excel);

// The wage-account procedure with kind 1: rewrites the report text file with
// the company totals sheet of the payrolls in "<base>.<suffix>" of the
// employees of "<AktuellerDienstgeber>.PER" (all with personnel filter 0)
// with vonMonat <= Monat <= bisMonat and Jahr = jahr, main and partial
// payrolls. A payroll or employee file that is not available is reported,
// naming it (DateipruefungMelden), and leaves the report empty. Employer
// lines from Dienstgeberdaten, layout by ExcelExport.
void BetriebssummenblattBericht(std::string_view base, std::string_view suffix, std::int32_t vonMonat,
                                std::int32_t bisMonat, std::int32_t jahr, std::int32_t personalNrFilter);

}  // namespace qz
