/*
 * Looks up an older contribution group's employer and employee rates in a fixed 2018 table and
 * turns them into the texts of the two rate fields. AlteBeitragsgruppeAnteile finds the row by
 * exact code through AlteBeitragsgruppeSuchen and adds the old accident supplement to the employer
 * rate where the row is flagged. It formats both rates, and when halving is requested and the
 * group is not on the exemption list, it reads the texts back and subtracts the fixed halving
 * points. The table object is built on first use and only views the constant array, so no setup
 * call is needed before a lookup.
 */
#include "calc/beitragsgruppen_alt.h"

#include <array>

#include "core/numconv.h"
#include "editions/edition.h"

namespace qz {

namespace {

// 2018 rates in percent: employer, employee; in the order the codes are tested.
constexpr std::array<AlteBeitragsgruppe, 163> kGruppen2018{{
    {"A1", 20.63L, 17.12L, false},
    {"A1a", 20.65L, 17.2L, false},
    {"A3z", 15.43L, 13.12L, false},
    {"A3x", 15.43L, 13.12L, false},
    {"D3z", 15.43L, 13.12L, false},
    {"D3x", 15.43L, 13.12L, false},
    {"D3j", 15.43L, 13.12L, false},
    {"A3lu", 19.33L, 17.12L, false},
    {"N23a", 6.78L, 6.87L, false},
    {"D1", 20.63L, 17.12L, false},
    {"N14", 1.3L, 0L, true},
    {"N24", 1.3L, 0L, true},
    {"D2x", 17.63L, 14.12L, false},
    {"D4xu", 16.33L, 14.12L, false},
    {"H1", 19.15L, 17.2L, false},
    {"H1a", 19.15L, 17.2L, false},
    {"J1", 17.65L, 17.2L, false},
    {"J1a", 17.65L, 17.2L, false},
    {"A2", 17.63L, 14.12L, true},
    {"A13", 7.65L, 0L, false},
    {"L2r", 17.63L, 14.12L, false},
    {"A1l", 20.63L, 17.12L, false},
    {"H1l", 19.3L, 17.05L, false},
    {"J1l", 17.73L, 17.12L, false},
    {"A2l", 17.63L, 14.12L, false},
    {"A13l", 7.85L, 0L, false},
    {"X1", 19.28L, 17.07L, false},
    {"Y1", 17.78L, 17.07L, false},
    {"D1e", 20.63L, 17.12L, false},
    {"X1e", 19.075L, 17.275L, false},
    {"Y1e", 17.65L, 17.2L, false},
    {"D1p", 20.63L, 17.12L, false},
    {"D3pu", 19.33L, 17.12L, false},
    {"X1p", 19.225L, 17.125L, false},
    {"Y1p", 17.73L, 17.12L, false},
    {"NKand", 0L, 14L, false},
    {"D2", 17.63L, 14.12L, false},
    {"D2p", 17.63L, 14.12L, false},
    {"M2r", 17.63L, 14.12L, false},
    {"N21r", 8.08L, 6.87L, false},
    {"R21r", 6.6L, 6.8L, false},
    {"S21r", 5.23L, 6.82L, false},
    {"L14", 1.3L, 0L, true},
    {"M24", 1.3L, 0L, true},
    {"A8y", 15.55L, 13.25L, false},
    {"A7y", 12.55L, 10.25L, false},
    {"A4y", 16.25L, 14.2L, false},
    {"A3y", 19.25L, 17.2L, false},
    {"A8v", 15.55L, 13.25L, false},
    {"A7v", 12.55L, 10.25L, false},
    {"A4v", 16.33L, 14.12L, false},
    {"A3v", 19.33L, 17.12L, false},
    {"D8b", 15.55L, 13.25L, false},
    {"D7b", 12.55L, 10.25L, false},
    {"D4b", 16.25L, 14.2L, false},
    {"D3b", 19.25L, 17.2L, false},
    {"D7w", 12.55L, 10.25L, false},
    {"D8w", 15.55L, 13.25L, false},
    {"D8l", 15.55L, 13.25L, false},
    {"D7l", 12.55L, 10.25L, false},
    {"D4l", 16.25L, 14.2L, false},
    {"D3l", 19.25L, 17.2L, false},
    {"D3w", 19.28L, 17.07L, false},
    {"A2u", 17.63L, 14.12L, false},
    {"J3u", 16.25L, 17.2L, false},
    {"A4u", 16.33L, 14.12L, false},
    {"A3u", 19.33L, 17.12L, false},
    {"L3ru", 19.33L, 17.12L, false},
    {"L4ru", 16.33L, 14.12L, false},
    {"A2lu", 17.63L, 14.12L, false},
    {"A4lu", 16.33L, 14.12L, false},
    {"D2u", 17.63L, 14.12L, false},
    {"D4u", 16.33L, 14.12L, false},
    {"D2eu", 17.65L, 14.2L, false},
    {"D4eu", 16.25L, 14.2L, false},
    {"D2pu", 17.63L, 14.12L, false},
    {"D4pu", 16.33L, 14.12L, false},
    {"M4ru", 16.33L, 14.12L, false},
    {"N22r", 5.08L, 3.87L, false},
    {"N22u", 5.08L, 3.87L, false},
    {"N23u", 3.78L, 3.87L, false},
    {"N14u", 0L, 0L, false},
    {"N24u", 0L, 0L, false},
    {"N72", 17.7L, 0L, false},
    {"N74", 16.4L, 0L, false},
    {"L14u", 0L, 0L, false},
    {"M24u", 0L, 0L, false},
    {"N12o", 8.85L, 0L, false},
    {"N13o", 7.55L, 0L, false},
    {"K22", 0L, 8.95L, false},
    {"K23u", 0L, 7.55L, false},
    {"G22p", 0L, 9.05L, false},
    {"G23u", 0L, 7.65L, false},
    {"A11", 8.1L, 6.95L, false},
    {"A12u", 5.1L, 3.95L, false},
    {"A12", 5.1L, 3.95L, false},
    {"A13u", 3.7L, 3.95L, false},
    {"A11l", 8.08L, 6.87L, false},
    {"A22u", 5.18L, 3.87L, false},
    {"A12l", 5.18L, 3.87L, false},
    {"A23u", 3.78L, 3.87L, false},
    {"M1r", 20.63L, 17.12L, false},
    {"Y1r", 17.73L, 17.12L, false},
    {"M2ru", 17.63L, 14.12L, false},
    {"L1r", 20.63L, 17.12L, false},
    {"J1r", 17.73L, 17.12L, false},
    {"L2ru", 17.63L, 14.12L, false},
    {"A2au", 17.65L, 14.2L, false},
    {"A2a", 17.65L, 14.2L, false},
    {"A4au", 16.25L, 14.2L, false},
    {"A1p", 20.73L, 17.12L, false},
    {"J1p", 17.73L, 17.12L, false},
    {"A2pu", 16.25L, 14.2L, false},
    {"A2p", 17.73L, 14.12L, false},
    {"A4pu", 16.33L, 14.12L, false},
    {"A1t", 17.2L, 20.65L, false},
    {"J1t", 17.65L, 17.2L, false},
    {"A2tu", 17.65L, 14.2L, false},
    {"A2t", 17.65L, 14.2L, false},
    {"A4tu", 16.25L, 14.2L, false},
    {"A2o", 31.5L, 0L, false},
    {"A4z", 16.25L, 14.2L, false},
    {"A6p", 13.95L, 10.25L, false},
    {"A7pu", 12.55L, 10.25L, false},
    {"Q15", 3L, 3L, false},
    {"Q15u", 0L, 0L, false},
    {"D1t", 20.65L, 17.2L, false},
    {"Y1t", 17.65L, 17.2L, false},
    {"D2tu", 17.65L, 14.2L, false},
    {"D2t", 17.65L, 14.2L, false},
    {"D4tu", 16.25L, 14.2L, false},
    {"D2k", 17.78L, 13.97L, false},
    {"D2o", 31.75L, 0L, false},
    {"D3c", 36.25L, 0L, false},
    {"D3u", 19.33L, 17.12L, false},
    {"D4z", 12.55L, 10.25L, false},
    {"D6", 13.95L, 10.25L, false},
    {"D7u", 12.55L, 10.25L, false},
    {"D7", 12.55L, 10.25L, false},
    {"Q25", 3L, 3L, false},
    {"Q25u", 0L, 0L, false},
    {"G12p", 0L, 9.05L, false},
    {"G13u", 0L, 7.65L, false},
    {"N13x", 9.1L, 0L, false},
    {"N22p", 0L, 9.05L, false},
    {"N13u", 0L, 7.65L, false},
    {"N23c", 7.45L, 0L, false},
    {"P11p", 0L, 15.05L, false},
    {"P12u", 0L, 9.05L, false},
    {"P12p", 0L, 9.05L, false},
    {"P13u", 0L, 7.65L, false},
    {"T22", 0L, 8.95L, false},
    {"T23u", 0L, 7.55L, false},
    {"Z22", 0L, 8.95L, false},
    {"Z23u", 0L, 7.55L, false},
    {"N14k", 1.3L, 0L, false},
    {"N14o", 0L, 0L, false},
    {"N24k", 1.3L, 0L, false},
    {"N24o", 0L, 0L, false},
    {"L14k", 1.3L, 0L, false},
    {"L14o", 0L, 0L, false},
    {"M24k", 1.3L, 0L, false},
    {"M24o", 0L, 0L, false},
}};

}  // namespace

// Built once, on the first call. The span points into the constexpr array, which has static
// storage, so the returned reference and its rows can be kept for the whole run.
const AlteBeitragsgruppenTabelle& AlteBeitragsgruppen2018() {
    static const AlteBeitragsgruppenTabelle tabelle{Edition2018().rechenjahr, kGruppen2018};
    return tabelle;
}

// A linear scan in table order that returns the first row with an equal code. If a code ever stood
// twice in a table, only its first row could be found.
const AlteBeitragsgruppe* AlteBeitragsgruppeSuchen(const AlteBeitragsgruppenTabelle& tabelle,
                                                   std::string_view gruppe) {
    for (const auto& zeile : tabelle.zeilen) {
        if (zeile.code == gruppe) return &zeile;
    }
    return nullptr;
}

// An exact, case-sensitive match against a fixed list. N21r, N22r, N22u, N23a and N23u also stand
// in the 2018 table, so these rows keep their table rates even when halving is asked for.
bool PvHalbierungAusgenommen(std::string_view gruppe) {
    static constexpr std::array<std::string_view, 6> kAusnahmen{"N13e", "N21r", "N22u",
                                                                "N22r", "N23a", "N23u"};
    for (auto g : kAusnahmen) {
        if (g == gruppe) return true;
    }
    return false;
}

AlteGruppenAnteile AlteBeitragsgruppeAnteile(const AlteBeitragsgruppenTabelle& tabelle,
                                             std::string_view gruppe, long double uvZuschlagAlt,
                                             bool halbPv) {
    // Starting at zero means an unknown group yields two zero fields rather than an error. The
    // halving step below then leaves them at zero, because 0 - 6.27 and 0 - 5.13 are negative.
    AlteGruppenAnteile felder{BetragText(0), BetragText(0)};
    if (const auto* zeile = AlteBeitragsgruppeSuchen(tabelle, gruppe)) {
        // Only flagged rows take the supplement. N14 with uvZuschlagAlt 0.1 gives 1.3 + 0.1 = 1.4
        // for the employer, while A1 ignores the argument and keeps 20.63.
        const long double dg = zeile->mitUVZuschlagAlt ? zeile->dgSatz + uvZuschlagAlt : zeile->dgSatz;
        felder.dgAnteil = BetragText(dg);
        felder.dnAnteil = BetragText(zeile->dnSatz);
    }
    // halbPv is tested first, so the exemption list is scanned only when halving is asked for. The
    // test uses the untrimmed group text, exactly as the lookup above does.
    if (halbPv && !PvHalbierungAusgenommen(gruppe)) {
        // The cut works on the rates as written, i.e. rounded to two decimals.
        const long double dg = StrToFloat(felder.dgAnteil);
        // Each field is cut on its own, and only if the result stays at or above zero. A1 goes
        // from 20,63 / 17,12 to 14,36 and 11,99, while N14 keeps 1,40 and 0,00 because both would
        // drop below zero.
        if (dg - kHalbePvDG >= 0) felder.dgAnteil = BetragText(dg - kHalbePvDG);
        const long double dn = StrToFloat(felder.dnAnteil);
        if (dn - kHalbePvDN >= 0) felder.dnAnteil = BetragText(dn - kHalbePvDN);
    }
    return felder;
}

// An overload for callers that want the 2018 rates. It always uses that table and does not consult
// the current edition.
AlteGruppenAnteile AlteBeitragsgruppeAnteile(std::string_view gruppe, long double uvZuschlagAlt, bool halbPv) {
    return AlteBeitragsgruppeAnteile(AlteBeitragsgruppen2018(), gruppe, uvZuschlagAlt, halbPv);
}

}  // namespace qz
