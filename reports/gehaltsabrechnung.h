#pragma once
// The monthly pay slips ("L O H N - / G E H A L T S A B R E C H N U N G"):
// one slip per stored payroll of the month, main and partial payrolls in
// file order, with the holiday and time accounts, the employee's expenses
// and advance texts and, once a partial payroll was printed, the running
// sums of the employee. While "Export für Excel" is ticked (ExcelExport)
// the slips are written in the ';'-separated layout of
// gehaltsabrechnung_excel.h, which does not read ZeilenEdit.
#include <cstdint>
#include <string>
#include <string_view>

namespace qz {

inline constexpr const char* kMeldungNurEinMonat =
    "Monats-Lohnzettel werden jeweils nur für einen Abrechnungsmonat erstellt!";

// Rewrites the report text file with the slips of month `vonMonat` of
// `jahr` from the payroll file "<base>.<suffix>" and the employee file
// "<AktuellerDienstgeber>.PER", for every employee or, with a personnel
// number, for that one. A period of several months gives
// kMeldungNurEinMonat and the slips of `vonMonat`. A payroll or employee
// file that is not available is reported, naming it (DateipruefungMelden),
// and leaves the report empty. The number of empty
// lines around the address is Adressabstand of the options dialog's
// ZeilenEdit. The employer lines come from Dienstgeberdaten.
void GehaltsabrechnungBericht(std::string_view base, std::string_view suffix, std::int32_t vonMonat,
                              std::int32_t bisMonat, std::int32_t jahr, std::int32_t personalNrFilter);

// The empty lines before and after the address: the integer of `text`, at
// least 1 (0 gives 1). The value comes from "<employer>DruOpt.dat", which
// anyone with access to the data folder can write, so it is bounded to what
// a pay slip can hold: above kAdressabstandMax a Fehler with
// AdressabstandText ends the report (never millions of empty lines); a text
// that is not a number raises EConvertError. Either keeps the lines written.
inline constexpr int kAdressabstandMax = 30;
int Adressabstand(std::string_view text);
std::string AdressabstandText(std::string_view text);

// "<AktuellerDienstgeber>_<personnel number>_Spesen.TXT" and "_Vorschuss.TXT".
std::string SpesenTextDatei(std::int32_t personalNr);
std::string VorschussTextDatei(std::int32_t personalNr);

}  // namespace qz
