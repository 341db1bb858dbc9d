#pragma once
// The location file "<base>.<suffix>" (callers pass the employer and "STO"),
// written by the companion program for locations and only read here.
#include <cstdint>
#include <string_view>

#include "data/personalsatz.h"

namespace qz {

// gefunden := false; when the file exists (no availability probe) the last
// record with PersonalNr = nummer is copied to satz and gefunden set. A file
// that exists but cannot be read raises EInOutError.
void StandortsatzLesen(std::string_view base, std::string_view suffix, std::int32_t nummer, Standortsatz& satz,
                       bool& gefunden);

}  // namespace qz
