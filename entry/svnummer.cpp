/*
 * Tests a social-insurance number's check digit: the first ten digits are multiplied by their
 * weights, and the sum mod 11 must equal the fourth character. Empty text and a "0000" start pass.
 */
#include "entry/svnummer.h"

#include <string>

#include "core/numconv.h"

namespace qz {

void SVNummerPruefen(std::string_view text, bool& gueltig) {
    gueltig = true;
    if (text.size() >= 5 && text.substr(0, 4) == "0000") return;
    if (text.empty()) return;
    gueltig = false;
    static constexpr std::string_view kGewichte = "3790584216";
    int summe = 0;
    for (std::size_t i = 0; i < kGewichte.size() && i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') summe += (text[i] - '0') * (kGewichte[i] - '0');
    }
    if (text.size() >= 4 && summe % 11 == StrToInt(std::string(1, text[3]))) gueltig = true;
}

}  // namespace qz
