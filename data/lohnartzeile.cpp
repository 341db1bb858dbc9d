/*
 * Packs the fields of one wage-type line into its fixed 50-column text, and splits such a text
 * back into trimmed fields and flags, using the column widths given in the header.
 */
#include "data/lohnartzeile.h"

#include "core/helpers.h"

namespace qz {
namespace {

constexpr std::size_t kZeilenlaenge = 50;

std::string Zahlfeld(std::string_view roh) {
    std::string z = ZahlText(Getrimmt(roh));
    // A trailing minus is blanked and then trimmed away, so "12-" ends as "12".
    if (!z.empty() && z.back() == '-') z.back() = ' ';
    return std::string(Getrimmt(z));
}

void LeerZuNull(std::string& s) {
    if (s.empty() || s == "-" || s == "." || s == ",") s = "0";
}

}  // namespace

std::string LohnartzeilePacken(std::string_view code, std::string_view anzahl, std::string_view text,
                               std::string_view satz, bool lstPflichtig, bool svPflichtig, bool dbKommPflichtig) {
    std::string z = TextAufBreite(code, 3, false, ' ');
    z += TextAufBreite(anzahl, 8, false, ' ');
    z += TextAufBreite(text, 25, true, ' ');
    z += TextAufBreite(satz, 8, false, ' ');
    z += lstPflichtig ? '1' : '0';
    z += svPflichtig ? '1' : '0';
    z += dbKommPflichtig ? '1' : '0';
    z += "   ";
    // Widths of 3, 8, 25 and 8, three flags and three blanks make exactly 50, so this cut only
    // acts if a field comes back longer than its width.
    if (z.size() > kZeilenlaenge) z.resize(kZeilenlaenge);
    return z;
}

Lohnartfelder LohnartzeileEntpacken(std::string_view zeile) {
    Lohnartfelder f;
    if (zeile.size() > kZeilenlaenge) zeile = zeile.substr(0, kZeilenlaenge);
    const std::size_t n = zeile.size();
    if (n == 0) {
        f.code = f.anzahl = f.text = f.satz = "0";
        return f;
    }
    std::string_view code, anzahl, text, satz;
    // A field is read only when the line reaches its last column. A 30-character line yields code
    // and quantity but no text; its rate then becomes "0" and all flags stay false.
    if (n >= 3) code = zeile.substr(0, 3);
    if (n >= 11) anzahl = zeile.substr(3, 8);
    if (n >= 36) text = zeile.substr(11, 25);
    if (n >= 44) satz = zeile.substr(36, 8);
    if (n >= 47) {
        f.lstPflichtig = zeile[44] == '1';
        f.svPflichtig = zeile[45] == '1';
        f.dbKommPflichtig = zeile[46] == '1';
    }
    f.code = NurZiffern(Getrimmt(code));
    f.anzahl = Zahlfeld(anzahl);
    f.satz = Zahlfeld(satz);
    f.text = Getrimmt(text);
    LeerZuNull(f.code);
    LeerZuNull(f.anzahl);
    LeerZuNull(f.satz);
    return f;
}

}  // namespace qz
