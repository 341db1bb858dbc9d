#pragma once
// Program-wide values that several windows share for the length of a run.
#include <string>

namespace qz {

// The month last calculated on the payroll screen; 0 at start. The first
// report command that finds 0 sets today's month. Proposed as report period
// while "Zeitraum vorschlagen" is ticked.
inline int VorschlagMonat = 0;

// Print the company logo on reports; kept in the session file.
inline bool LogoDrucken = true;

// The creation date of this run as 8 digits DDMMYYYY, set when the main
// window is shown and written into the ELDA headers. With
// "developmentToos.cfg" it is what the developer typed at the prompt.
inline std::string Erstelldatum;

}  // namespace qz
