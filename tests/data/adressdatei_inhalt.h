#pragma once
// What an employer's address file holds, for the tests of the data layer and
// of the address window.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/dienstgebersatz.h"
#include "temp_arbeitsordner.h"

namespace qz::testing {

// (number, name) of every record of the file `name` in file order.
inline std::vector<std::pair<int, std::string>> AdressdateiInhalt(const std::string& name) {
    const std::string d = InhaltLesen(name);
    std::vector<std::pair<int, std::string>> r;
    for (std::size_t o = 0; o + kDienstgebersatzGroesse <= d.size(); o += kDienstgebersatzGroesse) {
        const auto s = DienstgebersatzDekodieren(reinterpret_cast<const std::uint8_t*>(d.data() + o));
        r.emplace_back(s.AdressNummer, s.Name);
    }
    return r;
}

}  // namespace qz::testing
