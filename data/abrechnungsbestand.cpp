#include "data/abrechnungsbestand.h"

#include <algorithm>

#include "core/fields.h"
#include "data/satzdatei.h"

namespace qz {

namespace {
// Offsets of the key fields.
constexpr std::size_t kMonat = 4;
constexpr std::size_t kJahr = 8;
constexpr std::size_t kPersonalNr = 12;
}  // namespace

Abrechnungsbestand Abrechnungsbestand::Lesen(std::string_view dateiname, std::int32_t nurPersonalNr,
                                            const Zeitraum& zeitraum) {
    // Only the keys are looked at while the file is read; the bytes of the
    // records chosen are kept, in file order, and then decoded once, in their
    // group order, straight into their place.
    struct Schluessel {
        std::int32_t personalNr;
        std::size_t position;
    };
    std::vector<Schluessel> folge;
    Bytes roh;
    Satzleser leser(dateiname, kAbrechnungssatzGroesse);
    if (nurPersonalNr == 0 && !zeitraum) {
        folge.reserve(leser.AnzahlBeimOeffnen());
        roh.reserve(leser.AnzahlBeimOeffnen() * kAbrechnungssatzGroesse);
    }
    while (leser.Weiter()) {
        for (std::size_t i = 0; i < leser.Anzahl(); ++i) {
            const std::uint8_t* satz = leser.Satz(i);
            const std::int32_t nr = LiesInt32(satz, kPersonalNr);
            if (nurPersonalNr != 0 && nr != nurPersonalNr) continue;
            if (zeitraum && !zeitraum(LiesInt32(satz, kMonat), LiesInt32(satz, kJahr))) continue;
            folge.push_back({nr, folge.size()});
            roh.insert(roh.end(), satz, satz + kAbrechnungssatzGroesse);
        }
    }
    std::stable_sort(folge.begin(), folge.end(),
                     [](const Schluessel& a, const Schluessel& b) { return a.personalNr < b.personalNr; });
    Abrechnungsbestand b;
    b.saetze_.reserve(folge.size());
    for (std::size_t k = 0; k < folge.size(); ++k) {
        AbrechnungssatzDekodieren(roh.data() + folge[k].position * kAbrechnungssatzGroesse, b.saetze_.emplace_back());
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
