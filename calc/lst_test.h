#pragma once
// The payroll screen's three hidden wage-tax test commands: the comparison
// printout "Test Lst" of the older tariffs, the stand-alone wage-tax
// calculator "berechnen" and the quick check "Lst TEST".
#include <string>
#include <string_view>

#include "calc/lohnsteuertarif.h"

namespace qz {

// The text of the comparison printout: the header line, 77 '-', then 1000
// rows for the monthly bases 110, 120, ... 10100, each row six numbers of
// width 10 with two decimals: base, base x 12, 2004 tariff, 2005 tariff,
// 2005 minus 2004, 2004 daily tariff without credit for one day of a
// thirtieth of the base, times 30. Lines end with CR LF.
std::string LstVergleichText(const LstFormularWerte& formular);

// "Test Lst": rewrites the report text file `berichtsdatei` with the
// comparison printout. The caller then shows the file (`BerichtAnzeigen`).
void LstVergleichSchreiben(std::string_view berichtsdatei, const LstFormularWerte& formular);

// "berechnen": when `einkommen` (the text of the edit `Einkommen`) is
// exactly "0", it takes the text of `GrundlageLSTEdit`; then it is
// converted (EConvertError when it is no number) and taxed with the 2018
// tariff, the credit flag being either check box. Returns the caption for
// the label `LST` (fixed, two decimals).
std::string LohnsteuerTestBerechnen(std::string& einkommen, std::string_view grundlageLst,
                                    const LstFormularWerte& formular);

// "Lst TEST": the 2018 tariff of the number in `GehaltEdit`, the credit flag
// being `Alleinverdiener` alone; returns the unformatted result for the
// message box. EConvertError when the text is no number.
std::string LstTestMeldung(std::string_view gehalt, const LstFormularWerte& formular);

}  // namespace qz
