#pragma once
// The payroll screen's hidden wage-tax test commands (calc/lst_test.h): the
// comparison printout "Test Lst" (`Button7`), the stand-alone calculator
// "berechnen" (`LohnsteuerTest` with the edit `Einkommen` and the label
// `LST`) and the quick check "Lst TEST" (`Button29`). The controls are
// created invisible on the wage-tax tab and nothing in the program shows
// them.

namespace qz {

class TPersForm;
struct LstFormularWerte;

// What the tariffs read from the screen: the two credit boxes and the
// children count.
LstFormularWerte LstFormularWerteLesen(const TPersForm& f);

// Handlers (bound by LstTestbefehleVerbinden; callable directly).
// "Test Lst": the comparison table into the report file, shown in a viewer.
void Button7Click(TPersForm& f);
// "berechnen": the 2018 tariff of `Einkommen` into the caption of `LST`.
void LohnsteuerTestClick(TPersForm& f);
// "Lst TEST": the 2018 tariff of `GehaltEdit` in a message box.
void Button29Click(TPersForm& f);

// Adds the hidden controls beside `Einkommen`.
void LstTestbefehleAufbauen(TPersForm& f);
// Binds their handlers.
void LstTestbefehleVerbinden(TPersForm& f);

}  // namespace qz
