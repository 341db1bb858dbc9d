#pragma once
// Registers every report procedure and ELDA writer of this program with the
// report dispatcher; called once at program start, before the main window
// enables its report commands.
namespace qz {

void LohnberichteRegistrieren();

}  // namespace qz
