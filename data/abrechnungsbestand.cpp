#include "data/abrechnungsbestand.h"

#include <algorithm>

#include "data/satzdatei.h"

namespace qz {

namespace {
constexpr std::size_t kPersonalNr = 12;  // offset of the key field
}

Abrechnungsbestand Abrechnungsbestand::Lesen(std::string_view dateiname, std::int32_t nurPersonalNr) {
    const Satzbytes s = SatzdateiLesen(dateiname, kAbrechnungssatzGroesse);
    // Only the keys are looked at first: the records are decoded once, in
    // their group order, straight into their place.
    struct Schluessel {
        std::int32_t personalNr;
        std::size_t position;
    };
    std::vector<Schluessel> folge;
    folge.reserve(s.Anzahl());
    for (std::size_t i = 0; i < s.Anzahl(); ++i) {
        const std::int32_t nr = s.Int32(i, kPersonalNr);
        if (nurPersonalNr == 0 || nr == nurPersonalNr) folge.push_back({nr, i});
    }
    std::stable_sort(folge.begin(), folge.end(),
                     [](const Schluessel& a, const Schluessel& b) { return a.personalNr < b.personalNr; });
    Abrechnungsbestand b;
    b.saetze_.reserve(folge.size());
    for (std::size_t k = 0; k < folge.size(); ++k) {
        AbrechnungssatzDekodieren(s.Satz(folge[k].position), b.saetze_.emplace_back());
        if (b.gruppen_.empty() || b.gruppen_.back().personalNr != folge[k].personalNr)
            b.gruppen_.push_back({folge[k].personalNr, k, k});
        b.gruppen_.back().ende = k + 1;
    }
    return b;
}

std::span<const Abrechnungssatz> Abrechnungsbestand::Von(std::int32_t personalNr) const {
    const auto g = std::lower_bound(gruppen_.begin(), gruppen_.end(), personalNr,
                                    [](const Gruppe& x, std::int32_t nr) { return x.personalNr < nr; });
    if (g == gruppen_.end() || g->personalNr != personalNr) return {};
    return std::span<const Abrechnungssatz>(saetze_.data() + g->anfang, g->ende - g->anfang);
}

}  // namespace qz
