#pragma once
// The monthly contribution statement ("Beitragsnachweisung") of the current
// employer: the printed statement in the report text file and, while
// "ELDA-Datenträger erstellen" is ticked, the ELDA file ".BN".
//
// One position per contribution group scans the payroll file and adds its
// bases; reductions, levies, malus, MV contributions, service fees and the
// termination levy follow, then the employee counts, the grand total and on
// request the booking proposal.
#include <string>
#include <string_view>
#include <vector>

#include "core/real48.h"

namespace qz {

// The kind of statement chosen in ELDASatzartComboBox.
struct BNSatzart {
    std::string satzart;  // record type of the body record: "20", "21", "23", "24"
    std::string suffix;   // file-name suffix: "", "_NG", "_STO", "_StoNG"
};
BNSatzart BNSatzartAusText(std::string_view kombitext);

// "ELDA", the separator, employer + period part + kind suffix + ".BN".
std::string BNDateiname(std::string_view dienstgeber, std::string_view periodenteil, std::string_view kombitext);

// The 59-character position slot and the empty slot.
std::string BNPositionsfeld(std::string_view code, long double allgemein, long double sonder, long double satz,
                            long double betrag);
std::string BNLeeresPositionsfeld();
// The body record has room for this many position slots; ELDA records have
// a fixed length, so a statement with more positions gets no file.
inline constexpr int kBNPositionsfelder = 12;
// The message of such a statement, naming the positions beyond the last slot.
std::string BNZuVielePositionenText(const std::vector<std::string>& codes);
// The 27-character levy slot and the empty slot.
std::string BNUmlagefeld(std::string_view code, long double grundlage, long double satz);
std::string BNLeeresUmlagefeld();

// Which employee category a payroll record of the group counts in (N72:
// marginal worker or marginal salaried by the employee's Arbeiter flag).
enum class BNKategorie { Keine, Arbeiter, ArbLehrlinge, GeringfArb, Angestellte, AngLehrlinge, GeringfAng, N72 };
// Which reduction bases of the start-up promotion a position's bases feed.
enum class BNGruppe { A, B, C, D, Keine };
enum class BNRoutine { Beitragsgruppe, Abschlag, N70 };

struct BNPosition {
    const char* code;
    long double satz;  // employer share + employee share, percent
    bool alterUV;      // +0.1 with the old accident-insurance rate
    BNGruppe gruppe;
    BNKategorie kategorie;
    BNRoutine routine;
};
// The positions of this edition in calling order (170, in 2017 169).
std::vector<BNPosition> BNPositionen();

// The statement. Arguments as the report dispatcher passes them. The
// payroll and employee files are probed once and read once; one that
// cannot be read ends the command with one message naming it (with the
// note that no ELDA file was made when "ELDA-Datenträger erstellen" is
// ticked) and ui::StillerAbbruch, so that its heading is not shown.
void BeitragsnachweisungErstellen(const std::string& base, const std::string& suffix, int vonMonat, int bisMonat,
                                  int jahr, Real48 malusAng, Real48 malusArb, bool rueckVerrNeufoeg);

}  // namespace qz
