#pragma once
// Program-wide values of a run that the start-up sets.
#include <string>

#include "core/numconv.h"

namespace qz {

// The creation date of this run as 8 digits DDMMYYYY, set when the main
// window is shown and written into the ELDA headers. With
// "developmentToos.cfg" it is what the developer typed at the prompt.
inline std::string Erstelldatum;

// DDMMYYYY of a date, zero-filled.
std::string ErstelldatumText(const Datum& d);

}  // namespace qz
