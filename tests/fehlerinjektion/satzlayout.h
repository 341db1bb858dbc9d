#pragma once
// A reader of the record files written from their documented layouts only,
// independent of the program's codecs: fixed-size records without header,
// little-endian 32-bit integers.
//   "<employer>.PER"  2420 bytes, PersonalNr at 0
//   "<employer>.ABR"  2236 bytes, Monat at 4, Jahr at 8, PersonalNr at 12,
//                      Teilabrechnung at 1916
//   "<employer>.DSP"  252 bytes, DatumZahl at 128
//   "<employer>.ADR"  4136 bytes, one record
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <tuple>

namespace qz::fi {

struct Satzlayout {
    std::size_t groesse = 0;
    bool mitSchluessel = false;
};

inline std::optional<Satzlayout> LayoutFuer(const std::string& pfad) {
    auto endet = [&](const char* s) {
        const std::string e(s);
        return pfad.size() >= e.size() && pfad.compare(pfad.size() - e.size(), e.size(), e) == 0;
    };
    if (endet(".PER")) return Satzlayout{2420, true};
    if (endet(".ABR")) return Satzlayout{2236, true};
    if (endet(".DSP")) return Satzlayout{252, false};
    if (endet(".ADR")) return Satzlayout{4136, false};
    return std::nullopt;
}

inline std::int32_t Int32An(const std::string& d, std::size_t pos) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(d[pos + static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(v);
}

// The key of record i: (PersonalNr) for ".PER", (PersonalNr, Jahr, Monat,
// Teilabrechnung) for ".ABR".
inline std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t> Schluessel(const std::string& pfad,
                                                                                     const std::string& d,
                                                                                     std::size_t i) {
    if (pfad.size() >= 4 && pfad.compare(pfad.size() - 4, 4, ".PER") == 0)
        return {Int32An(d, i * 2420), 0, 0, 0};
    const std::size_t s = i * 2236;
    return {Int32An(d, s + 12), Int32An(d, s + 8), Int32An(d, s + 4), Int32An(d, s + 1916)};
}

// What is wrong with the file by its layout: a size that is not a whole
// number of records, or a key stored twice. Empty when it is sound.
inline std::string LayoutFehler(const std::string& pfad, const std::string& inhalt) {
    const auto layout = LayoutFuer(pfad);
    if (!layout) return "";
    if (inhalt.size() % layout->groesse != 0)
        return "Größe " + std::to_string(inhalt.size()) + " ist kein Vielfaches von " + std::to_string(layout->groesse);
    if (!layout->mitSchluessel) return "";
    std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>> gesehen;
    for (std::size_t i = 0; i < inhalt.size() / layout->groesse; ++i)
        if (!gesehen.insert(Schluessel(pfad, inhalt, i)).second) return "Schlüssel doppelt in Satz " + std::to_string(i);
    return "";
}

}  // namespace qz::fi
