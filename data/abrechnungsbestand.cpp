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
// Offsets of the accounts.
constexpr std::size_t kZeitKontoStd = 2152;
constexpr std::size_t kUrlaubsKontoTage = 2158;
}  // namespace

Abrechnungsbestand Abrechnungsbestand::Lesen(std::string_view dateiname, std::int32_t nurPersonalNr,
                                            const Zeitraum& zeitraum, const Zeitraum& kontenZeitraum) {
    // Each record chosen by its key is decoded once, in file order, while its
    // block is in the cache; the records are then put into group order in
    // place, each moved once (not at all when the file is in that order).
    Abrechnungsbestand b;
    struct Schluessel {
        std::int32_t personalNr;
        std::size_t position;
        bool operator<(const Schluessel& s) const {
            return personalNr != s.personalNr ? personalNr < s.personalNr : position < s.position;
        }
    };
    std::vector<Schluessel> folge;
    struct Kontenbuchung {
        std::int32_t personalNr;
        Real48 urlaubsTage, zeitStunden;
    };
    std::vector<Kontenbuchung> buchungen;  // in file order
    Satzleser leser(dateiname, kAbrechnungssatzGroesse);
    if (nurPersonalNr == 0 && !zeitraum) {
        b.saetze_.reserve(leser.AnzahlBeimOeffnen());
        folge.reserve(leser.AnzahlBeimOeffnen());
    }
    while (leser.Weiter()) {
        for (std::size_t i = 0; i < leser.Anzahl(); ++i) {
            const std::uint8_t* satz = leser.Satz(i);
            const std::int32_t nr = LiesInt32(satz, kPersonalNr);
            if (nurPersonalNr != 0 && nr != nurPersonalNr) continue;
            const std::int32_t monat = LiesInt32(satz, kMonat);
            const std::int32_t jahr = LiesInt32(satz, kJahr);
            if (kontenZeitraum && kontenZeitraum(monat, jahr))
                buchungen.push_back(
                    {nr, Real48::AusBytes(satz + kUrlaubsKontoTage), Real48::AusBytes(satz + kZeitKontoStd)});
            if (zeitraum && !zeitraum(monat, jahr)) continue;
            folge.push_back({nr, b.saetze_.size()});
            AbrechnungssatzDekodieren(satz, b.saetze_.emplace_back());
        }
    }

    // quelle[k]: the file position of the record that goes to place k.
    std::sort(folge.begin(), folge.end());
    std::vector<std::size_t> quelle(folge.size());
    for (std::size_t k = 0; k < folge.size(); ++k) quelle[k] = folge[k].position;
    // Follows each cycle of the permutation with one record held aside; a
    // place that has its record points to itself.
    for (std::size_t k = 0; k < quelle.size(); ++k) {
        if (quelle[k] == k) continue;
        Abrechnungssatz beiseite = std::move(b.saetze_[k]);
        std::size_t j = k;
        while (quelle[j] != k) {
            const std::size_t von = quelle[j];
            b.saetze_[j] = std::move(b.saetze_[von]);
            quelle[j] = j;
            j = von;
        }
        b.saetze_[j] = std::move(beiseite);
        quelle[j] = j;
    }
    for (std::size_t k = 0; k < folge.size(); ++k) {
        const std::int32_t nr = folge[k].personalNr;
        if (b.gruppen_.empty() || b.gruppen_.back().personalNr != nr) b.gruppen_.push_back({nr, k, k});
        b.gruppen_.back().ende = k + 1;
    }

    // Each employee's accounts in file order.
    std::stable_sort(buchungen.begin(), buchungen.end(),
                     [](const Kontenbuchung& x, const Kontenbuchung& y) { return x.personalNr < y.personalNr; });
    for (const Kontenbuchung& k : buchungen) {
        if (b.konten_.empty() || b.konten_.back().personalNr != k.personalNr) b.konten_.push_back({k.personalNr, {}});
        b.konten_.back().konten.urlaubsTage += k.urlaubsTage;
        b.konten_.back().konten.zeitStunden += k.zeitStunden;
    }
    return b;
}

Abrechnungsbestand::Konten Abrechnungsbestand::KontenVon(std::int32_t personalNr) const {
    const auto k = std::lower_bound(konten_.begin(), konten_.end(), personalNr,
                                    [](const Kontenstand& x, std::int32_t nr) { return x.personalNr < nr; });
    if (k == konten_.end() || k->personalNr != personalNr) return {};
    return k->konten;
}

std::span<const Abrechnungssatz> Abrechnungsbestand::Von(std::int32_t personalNr) const {
    const auto g = std::lower_bound(gruppen_.begin(), gruppen_.end(), personalNr,
                                    [](const Gruppe& x, std::int32_t nr) { return x.personalNr < nr; });
    if (g == gruppen_.end() || g->personalNr != personalNr) return {};
    return std::span<const Abrechnungssatz>(saetze_.data() + g->anfang, g->ende - g->anfang);
}

}  // namespace qz
