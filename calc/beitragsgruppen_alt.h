#pragma once
// The older contribution groups ("A1" blue-collar, "D1" white-collar, "N14"
// marginal ...): employer and employee rate of a group, one table per
// payroll year, and the rate fields the calculation derives from them.
#include <span>
#include <string>
#include <string_view>

namespace qz {

// One older contribution group, rates in percent.
struct AlteBeitragsgruppe {
    std::string_view code;
    long double dgSatz;  // employer share
    long double dnSatz;  // employee share
    // The employer share is raised by the old accident-insurance supplement
    // (`UVZuschlagAlt`, 0.1 when marginal employees keep the old 1.4 % rate).
    bool mitUVZuschlagAlt;
};

struct AlteBeitragsgruppenTabelle {
    int jahr;
    std::span<const AlteBeitragsgruppe> zeilen;  // in the order they are tested
};

// The 2018 table: 163 groups.
const AlteBeitragsgruppenTabelle& AlteBeitragsgruppen2018();

// The row whose code equals `gruppe` exactly (case-sensitive, whole text,
// no trimming); nullptr when there is none.
const AlteBeitragsgruppe* AlteBeitragsgruppeSuchen(const AlteBeitragsgruppenTabelle& tabelle,
                                                   std::string_view gruppe);

// Percentage points taken off the employer and the employee rate when the
// pension contribution is halved ("PV gem § 51").
inline constexpr long double kHalbePvDG = 6.27L;
inline constexpr long double kHalbePvDN = 5.13L;

// Groups whose rates are never halved.
bool PvHalbierungAusgenommen(std::string_view gruppe);

// The texts of the rate fields `DNAnteilEdit` and `DGAnteilEdit` as the
// calculation writes them (two decimals, decimal comma).
struct AlteGruppenAnteile {
    std::string dnAnteil;
    std::string dgAnteil;
};

// Both fields start at "0,00"; a group found in the table writes its
// employer rate (+ `uvZuschlagAlt` where the row says so) and its employee
// rate. Then, unless the group is exempt and only with `halbPv`, each field
// read back that stays at least 0 after the cut is lowered by 6.27
// (employer) and 5.13 (employee).
AlteGruppenAnteile AlteBeitragsgruppeAnteile(const AlteBeitragsgruppenTabelle& tabelle,
                                             std::string_view gruppe, long double uvZuschlagAlt,
                                             bool halbPv);
// The same with the 2018 table.
AlteGruppenAnteile AlteBeitragsgruppeAnteile(std::string_view gruppe, long double uvZuschlagAlt, bool halbPv);

}  // namespace qz
