#pragma once
// The option files of the report options dialog:
// - "<employer>DruOpt.dat": the employer's last report options, one line of
//   14 values joined by ';' without a line end (municipal tax rate, the
//   fixed "4,5", DZ rate, levy-liable employees, weeks, weeks to deduct,
//   levy per week, malus count and amount of workers, of salaried
//   employees, unpaid-leave base, lines around the address, exempt
//   employees);
// - "<employer><year><month>DGADruOpt.dat": the DGA options of one month of
//   the monthly tax statement (five values), read by the DGA grid.
#include <string>
#include <string_view>

namespace qz {

class TDruOptForm;

// "<employer>DruOpt.dat", cut to 23 characters.
std::string DruckOptionenDateiName(std::string_view dienstgeber);
// "<employer><year><month>DGADruOpt.dat" with the year and month as
// numbers without leading zeros, however they were typed ("03" and "3" give
// the same name), so the options dialog that writes the file and the DGA
// grid that reads it (with the month number 1 to 12) use one name.
std::string DGADruckOptionenDateiName(std::string_view dienstgeber, std::string_view jahr, std::string_view monat);

// The line of "<employer>DruOpt.dat" from the dialog's fields.
std::string DruckOptionenText(const TDruOptForm& form);
// The line of the per-month DGA options.
std::string DGADruckOptionenText(const TDruOptForm& form);

// Loads the current employer's saved options into the dialog (the fields'
// change rules apply). Without a file the fields keep their texts; a file
// that ends early leaves the fields after its last value as they are.
// `DBedit` becomes "3,9" on every load. When the municipal tax rate is
// empty, "Prüfen Sie bitte die Optionen für den Bericht!" is shown.
void DruckOptionenLaden(TDruOptForm& form);
void DruckOptionenLaden();

// Rewrite the option files of the current employer (whole, in one step;
// EInOutError on failure, the old file then stays).
void DruckOptionenSpeichern(const TDruOptForm& form);
void DGADruckOptionenSpeichern(const TDruOptForm& form);

}  // namespace qz
