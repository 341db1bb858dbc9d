#pragma once
// Conversion of a record file from an older, shorter record layout: the
// complete new file replaces the old one in one step.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/fields.h"

namespace qz {

struct Satzkonvertierung {
    std::string_view base;
    std::string_view suffix;         // the file converted, "PER"
    std::string_view markerSuffix;   // a leftover of an earlier conversion, "PEX"
    std::size_t altGroesse;
    std::size_t neuGroesse;
    bool (*plausibel)(const std::uint8_t* satz, std::size_t laenge);
    Bytes (*umsetzen)(const std::uint8_t* altSatz);
};

// Shows "Datei existiert bereits!" and "Datei wurde bereits konvertiert"
// when the marker file is there; refuses with a message a file that is not
// a whole number of old records or already has the new layout.
void SatzdateiKonvertieren(const Satzkonvertierung& k);

}  // namespace qz
