// Stored records come back byte for byte: a payroll file of many records
// whose six-byte reals hold odd values (smallest and largest exponent, all
// mantissa bits set, negative amounts) is read, and every record encodes to
// exactly the bytes it was read from. The grouped reading of the reports
// gives each employee's records in file order. The block reader gives every
// whole record of a file, whatever its size, in file order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/files.h"
#include "data/abrechnungsbestand.h"
#include "data/abrechnungsdatei.h"
#include "data/abrechnungssatz.h"
#include "data/personalsatz.h"
#include "data/satzdatei.h"
#include "tests/data/arbeitsordner_fixture.h"

namespace qz::testing {
namespace {

// Bytes that favour the edges of every field: exponent 1 and 255, mantissa
// bytes 0x00 and 0xFF, the sign bit, text lengths beyond the capacity.
class Bytefolge {
public:
    std::uint8_t Naechstes() {
        z_ = z_ * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto r = static_cast<std::uint32_t>(z_ >> 33);
        static constexpr std::uint8_t kRaender[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, 0xFE};
        return r % 3 == 0 ? static_cast<std::uint8_t>(r >> 8) : kRaender[(r >> 8) % 6];
    }

private:
    std::uint64_t z_ = 42;
};

// A record as the program stores it: written by the encoder from what was read.
Bytes Gespeichert(const Bytes& roh) { return AbrechnungssatzKodieren(AbrechnungssatzDekodieren(roh.data())); }

class SatzRundreise : public ArbeitsordnerTest {};

TEST_F(SatzRundreise, JederGeleseneSatzErgibtSeineGespeichertenBytes) {
    constexpr std::size_t kAnzahl = 3000;
    Bytefolge zufall;
    Bytes datei;
    std::vector<Abrechnungssatz> erwartet;
    for (std::size_t i = 0; i < kAnzahl; ++i) {
        Bytes roh(kAbrechnungssatzGroesse);
        for (auto& b : roh) b = zufall.Naechstes();
        // A few employees, so that the grouped reading has groups to form.
        const std::int32_t nr = static_cast<std::int32_t>(i * 7 % 23) - 3;
        std::memcpy(roh.data() + 12, &nr, 4);
        const Bytes satz = Gespeichert(roh);
        // Storing keeps every value that was read.
        ASSERT_EQ(AbrechnungssatzDekodieren(satz.data()), AbrechnungssatzDekodieren(roh.data())) << i;
        erwartet.push_back(AbrechnungssatzDekodieren(roh.data()));
        datei.insert(datei.end(), satz.begin(), satz.end());
    }
    // A cut-off last record, as a writer that stopped leaves it, is not part of the file.
    Bytes mitRest = datei;
    mitRest.insert(mitRest.end(), datei.begin(), datei.begin() + 1000);
    DateiErsetzen("FIRMA.ABR", mitRest);
    EXPECT_EQ(SatzdateiLesen("FIRMA.ABR", kAbrechnungssatzGroesse).daten, datei);

    const std::vector<Abrechnungssatz> gelesen = AbrechnungssaetzeLesen("FIRMA.ABR");
    ASSERT_EQ(gelesen.size(), kAnzahl);
    for (std::size_t i = 0; i < kAnzahl; ++i) {
        const Bytes wieder = AbrechnungssatzKodieren(gelesen[i]);
        ASSERT_EQ(0, std::memcmp(wieder.data(), datei.data() + i * kAbrechnungssatzGroesse, kAbrechnungssatzGroesse))
            << "Satz " << i;
        ASSERT_EQ(gelesen[i], erwartet[i]) << i;
    }

    // Grouped: per employee the same records in file order; with a number, only that employee's.
    const Abrechnungsbestand bestand = Abrechnungsbestand::Lesen("FIRMA.ABR");
    EXPECT_EQ(bestand.Anzahl(), kAnzahl);
    for (std::int32_t nr = -4; nr <= 20; ++nr) {
        std::vector<Abrechnungssatz> eigene;
        for (const auto& r : gelesen)
            if (r.PersonalNr == nr) eigene.push_back(r);
        const auto von = bestand.Von(nr);
        EXPECT_EQ(std::vector<Abrechnungssatz>(von.begin(), von.end()), eigene) << nr;
        if (nr == 0) continue;  // 0 reads everyone
        const Abrechnungsbestand einer = Abrechnungsbestand::Lesen("FIRMA.ABR", nr);
        EXPECT_EQ(einer.Anzahl(), eigene.size()) << nr;
        const auto nurEiner = einer.Von(nr);
        EXPECT_EQ(std::vector<Abrechnungssatz>(nurEiner.begin(), nurEiner.end()), eigene) << nr;
    }
    EXPECT_TRUE(Abrechnungsbestand::Lesen("FIRMA.ABR", 99).Von(99).empty());

    // With a period only the records of the months it accepts, in the same
    // order; the accounts of another period are added up in file order.
    const auto zeitraum = [](std::int32_t monat, std::int32_t jahr) { return monat % 3 == 0 && jahr > 0; };
    const auto kontenZeitraum = [](std::int32_t monat, std::int32_t) { return monat % 2 == 0; };
    for (std::int32_t nr : {0, 4}) {
        const Abrechnungsbestand auswahl = Abrechnungsbestand::Lesen("FIRMA.ABR", nr, zeitraum, kontenZeitraum);
        for (std::int32_t n = -4; n <= 20; ++n) {
            long double urlaub = 0, zeit = 0;
            for (const auto& r : gelesen) {
                if (r.PersonalNr != n || (nr != 0 && n != nr) || !kontenZeitraum(r.Monat, r.Jahr)) continue;
                urlaub += r.UrlaubsKontoTage;
                zeit += r.ZeitKontoStd;
            }
            EXPECT_EQ(auswahl.KontenVon(n).urlaubsTage, urlaub) << nr << " " << n;
            EXPECT_EQ(auswahl.KontenVon(n).zeitStunden, zeit) << nr << " " << n;
        }
        std::size_t anzahl = 0;
        for (std::int32_t n = -4; n <= 20; ++n) {
            std::vector<Abrechnungssatz> eigene;
            for (const auto& r : gelesen)
                if (r.PersonalNr == n && (nr == 0 || n == nr) && zeitraum(r.Monat, r.Jahr)) eigene.push_back(r);
            const auto von = auswahl.Von(n);
            EXPECT_EQ(std::vector<Abrechnungssatz>(von.begin(), von.end()), eigene) << nr << " " << n;
            anzahl += eigene.size();
        }
        EXPECT_GT(anzahl, 0u);
        EXPECT_EQ(auswahl.Anzahl(), anzahl);
    }
}

TEST_F(SatzRundreise, DerLeserGibtJedenGanzenSatzInDateiordnung) {
    // Record sizes around the block size: many records per block, one record
    // per block, and the end of the file on and off a block boundary.
    for (const std::size_t groesse : {std::size_t{7}, std::size_t{2236}, std::size_t{300000}}) {
        for (const std::size_t anzahl : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{117},
                                         std::size_t{118}, std::size_t{40000}}) {
            if (groesse * anzahl > 12'000'000) continue;
            for (const std::size_t rest : {std::size_t{0}, groesse / 2}) {
                SCOPED_TRACE(std::to_string(groesse) + " x " + std::to_string(anzahl) + " + " + std::to_string(rest));
                Bytes datei(groesse * anzahl + rest);
                for (std::size_t i = 0; i < datei.size(); ++i) datei[i] = static_cast<std::uint8_t>(i * 131 + i / groesse);
                DateiErsetzen("FIRMA.DAT", datei);
                Bytes gelesen;
                SatzdateiDurchlaufen("FIRMA.DAT", groesse, [&](const std::uint8_t* satz) {
                    gelesen.insert(gelesen.end(), satz, satz + groesse);
                });
                ASSERT_EQ(gelesen.size(), groesse * anzahl);
                EXPECT_TRUE(std::equal(gelesen.begin(), gelesen.end(), datei.begin()));
            }
        }
    }
}

TEST(SatzRundreiseMitarbeiter, GespeicherteBytesBleiben) {
    Bytefolge zufall;
    for (int i = 0; i < 500; ++i) {
        Bytes roh(kPersonalsatzGroesse);
        for (auto& b : roh) b = zufall.Naechstes();
        const Bytes satz = PersonalsatzKodieren(PersonalsatzDekodieren(roh.data()));
        ASSERT_EQ(PersonalsatzDekodieren(satz.data()), PersonalsatzDekodieren(roh.data())) << i;
        ASSERT_EQ(PersonalsatzKodieren(PersonalsatzDekodieren(satz.data())), satz) << i;
    }
}

}  // namespace
}  // namespace qz::testing
