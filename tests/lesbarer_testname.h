#pragma once
// Names of the cases of a parameterised test: the case's number and a
// readable text of its values, reduced to letters, digits and '_', so that
// the names stay the same from build to build and `ctest -R` can select
// them.
#include <cctype>
#include <string>
#include <string_view>

namespace qz::testing {

inline std::string LesbarerTestname(std::size_t index, std::string_view text) {
    std::string n = std::to_string(index);
    if (!text.empty()) n += '_';
    for (const char c : text) {
        if (n.size() >= 60) break;
        const auto u = static_cast<unsigned char>(c);
        n += u < 0x80 && std::isalnum(u) ? c : '_';
    }
    return n;
}

}  // namespace qz::testing
