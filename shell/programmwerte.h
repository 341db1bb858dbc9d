#pragma once
// Program-wide values of a run that the start-up sets.
#include <string>

#include "core/numconv.h"
#include "data/programmstatus.h"  // Erstelldatum

namespace qz {

// DDMMYYYY of a date, zero-filled.
std::string ErstelldatumText(const Datum& d);

}  // namespace qz
