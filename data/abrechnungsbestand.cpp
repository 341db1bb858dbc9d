#include "data/abrechnungsbestand.h"

#include <algorithm>
#include <cerrno>
#include <string>

#include "core/fields.h"
#include "core/files.h"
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
// The bytes of the chosen records are kept up to an eighth of the file or
// this much, whichever is more.
constexpr std::size_t kMinRoh = 1 << 20;
}  // namespace

EDateiVerwendet::EDateiVerwendet(std::string_view dateiname)
    : EInOutError(MeldungDateiVerwendet(dateiname)) {}

bool SatzdateiLesbar(std::string_view dateiname) {
    if (DateiVerfuegbar(dateiname)) return true;
    // Missing only when nothing of that name is there; whatever stands
    // there and cannot be opened (or looked at) is in use or refused.
    if (DateiartVon(dateiname) == Dateiart::Fehlt) return false;
    throw EDateiVerwendet(dateiname);
}

Abrechnungsbestand Abrechnungsbestand::Lesen(std::string_view dateiname, std::int32_t nurPersonalNr,
                                            const Zeitraum& zeitraum, const Zeitraum& kontenZeitraum) {
    // The first pass looks at the keys and keeps the bytes of the records
    // chosen while they are few; each record is then decoded once, straight
    // into its place in group order: from the bytes kept, or, when the choice
    // is a large part of the file, in a second pass over the same file. No
    // copy of the whole file is made and no decoded record is moved.
    Satzleser leser(dateiname, kAbrechnungssatzGroesse);
    const std::size_t rohGrenze = std::max(leser.AnzahlBeimOeffnen() / 8 * kAbrechnungssatzGroesse, kMinRoh);
    struct Schluessel {
        std::int32_t personalNr;
        std::size_t position;  // in the file
        bool operator<(const Schluessel& s) const {
            return personalNr != s.personalNr ? personalNr < s.personalNr : position < s.position;
        }
    };
    std::vector<Schluessel> folge;  // in file order
    struct Kontenbuchung {
        std::int32_t personalNr;
        Real48 urlaubsTage, zeitStunden;
    };
    std::vector<Kontenbuchung> buchungen;  // in file order
    Bytes roh;
    // Without a choice every record is chosen: a large file is read twice at once.
    bool rohVollstaendig = nurPersonalNr != 0 || zeitraum ||
                           leser.AnzahlBeimOeffnen() * kAbrechnungssatzGroesse <= rohGrenze;
    std::size_t position = 0;
    while (leser.Weiter()) {
        for (std::size_t i = 0; i < leser.Anzahl(); ++i, ++position) {
            const std::uint8_t* satz = leser.Satz(i);
            const std::int32_t nr = LiesInt32(satz, kPersonalNr);
            if (nurPersonalNr != 0 && nr != nurPersonalNr) continue;
            const std::int32_t monat = LiesInt32(satz, kMonat);
            const std::int32_t jahr = LiesInt32(satz, kJahr);
            if (kontenZeitraum && kontenZeitraum(monat, jahr))
                buchungen.push_back(
                    {nr, Real48::AusBytes(satz + kUrlaubsKontoTage), Real48::AusBytes(satz + kZeitKontoStd)});
            if (zeitraum && !zeitraum(monat, jahr)) continue;
            folge.push_back({nr, position});
            if (!rohVollstaendig) continue;
            if (roh.size() + kAbrechnungssatzGroesse > rohGrenze) {
                rohVollstaendig = false;
                Bytes().swap(roh);
                continue;
            }
            roh.insert(roh.end(), satz, satz + kAbrechnungssatzGroesse);
        }
    }

    // ordnung[k]: the record (index into folge) that goes to place k.
    std::vector<std::size_t> ordnung(folge.size());
    for (std::size_t k = 0; k < ordnung.size(); ++k) ordnung[k] = k;
    std::sort(ordnung.begin(), ordnung.end(), [&](std::size_t x, std::size_t y) { return folge[x] < folge[y]; });

    Abrechnungsbestand b;
    if (rohVollstaendig) {
        b.saetze_.reserve(folge.size());
        for (std::size_t k : ordnung)
            AbrechnungssatzDekodieren(roh.data() + k * kAbrechnungssatzGroesse, b.saetze_.emplace_back());
    } else {
        std::vector<std::size_t> platz(folge.size());
        for (std::size_t k = 0; k < ordnung.size(); ++k) platz[ordnung[k]] = k;
        b.saetze_.resize(folge.size());
        leser.VonVorn();
        std::size_t f = 0;  // the next chosen record in folge
        position = 0;
        while (f < folge.size() && leser.Weiter()) {
            for (std::size_t i = 0; i < leser.Anzahl() && f < folge.size(); ++i, ++position) {
                if (position != folge[f].position) continue;
                const std::uint8_t* satz = leser.Satz(i);
                // The file is never changed in place: a key that differs now
                // means another program wrote into it while it was read.
                if (LiesInt32(satz, kPersonalNr) != folge[f].personalNr) DateiLesefehler(dateiname, EIO);
                AbrechnungssatzDekodieren(satz, b.saetze_[platz[f]]);
                ++f;
            }
        }
        if (f < folge.size()) DateiLesefehler(dateiname, EIO);
    }
    for (std::size_t k = 0; k < ordnung.size(); ++k) {
        const std::int32_t nr = folge[ordnung[k]].personalNr;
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
