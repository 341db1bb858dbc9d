#pragma once
// Registers the pay slip and the missing-payroll check with the report
// dispatcher; called once at program start, before the main window enables
// its report commands.
namespace qz {

void LohnberichteRegistrieren();

}  // namespace qz
