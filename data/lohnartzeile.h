#pragma once
// One additional wage-type line of a payroll record: 50 characters in fixed
// columns (1-based): code 1-3 and quantity 4-11 right-aligned, text 12-36
// left-aligned, rate 37-44 right-aligned, then the flags liable to wage tax
// (45), to social insurance (46), to DB and municipal tax (47) as '1' or '0',
// and three blanks. An empty line stands for an empty row.
#include <string>
#include <string_view>

namespace qz {

struct Lohnartfelder {
    std::string code;
    std::string anzahl;
    std::string text;
    std::string satz;
    bool lstPflichtig = false;
    bool svPflichtig = false;
    bool dbKommPflichtig = false;
    friend bool operator==(const Lohnartfelder&, const Lohnartfelder&) = default;
};

// Packs the texts (each blank-filled to its width or cut to it) and flags.
std::string LohnartzeilePacken(std::string_view code, std::string_view anzahl, std::string_view text,
                               std::string_view satz, bool lstPflichtig, bool svPflichtig, bool dbKommPflichtig);
// Splits a stored line as far as it is long: code digits only, quantity and
// rate as number texts without a trailing '-', all trimmed; an empty or
// lone "-", "." or "," code, quantity or rate becomes "0". A line of length 0
// gives "0" for all four texts.
Lohnartfelder LohnartzeileEntpacken(std::string_view zeile);

}  // namespace qz
