#pragma once
// The check digit test of the Austrian social-insurance number "SVNRTTMMJJ":
// four digits of which the fourth is the check digit, then the birth date.
#include <string_view>

namespace qz {

// gueltig: the text is empty, starts with "0000" (at least 5 characters: a
// person without an assigned number), or its digits in the first ten
// positions, weighted 3 7 9 0 5 8 4 2 1 6, give a sum whose remainder mod 11
// equals its 4th character. Texts of 1 to 3 characters are refused. A 4th
// character that is no digit raises EConvertError.
void SVNummerPruefen(std::string_view text, bool& gueltig);

}  // namespace qz
