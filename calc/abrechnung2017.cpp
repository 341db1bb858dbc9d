/*
 * Provides the 2017 year values and the entry points that run the shared gross-to-net calculation
 * with them. The older contribution groups are derived from the 2018 table, and the limits, rate
 * corrections and reduction bands are fixed constants. Each table is built once, on the first
 * call, as a function-local static. AbrechnungsjahrDerEdition picks the year record whose
 * calculation year matches the running edition.
 */
#include "calc/abrechnung2017.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "editions/edition.h"

namespace qz {

const AlteBeitragsgruppenTabelle& AlteBeitragsgruppen2017() {
    // The table is built from the 2018 rows in their order: "L3ru" is dropped and "A11l" gets its
    // own employer rate.
    static const std::vector<AlteBeitragsgruppe> zeilen = [] {
        std::vector<AlteBeitragsgruppe> z;
        for (AlteBeitragsgruppe g : AlteBeitragsgruppen2018().zeilen) {
            if (g.code == "L3ru") continue;
            if (g.code == "A11l") g.dgSatz = 8.18L;
            z.push_back(g);
        }
        return z;
    }();
    static const AlteBeitragsgruppenTabelle tabelle{Edition2017().rechenjahr, zeilen};
    return tabelle;
}

const Abrechnungsjahr& Abrechnungsjahr2017() {
    static constexpr SatzKorrektur korrekturen[] = {
        {"A07_CB", -0.5L, 0.5L}, {"A08_CB", -1.3L, 0},  {"A09_CB", -1.3L, 0}, {"A10_CB", -6.35L, 0},
        {"A11_CB", -0.1L, 0},    {"A12_CB", -6, 0},     {"A13_CB", -6, 0},    {"A14_CB", -2.4L, 0},
        {"A15_CB", -11.4L, 0},   {"Z01_CB", 30.45L, 0}, {"Z05_CB", 0.35L, 0}, {"Z10_CB", 0, 0.75L},
    };
    // The upper bounds are inclusive. A basis of 1400 lies in the second band and gives N25b at 2,
    // or N25e at 0.2 for the exception groups. Above 1648 no band applies, so there is no
    // reduction.
    static constexpr AmpfgStufe stufen[] = {
        {0, 1342, "N25a", 3, "N25d", 1.2L},
        {1342, 1464, "N25b", 2, "N25e", 0.2L},
        {1464, 1648, "N25c", 1, "", 0},
    };
    static const Abrechnungsjahr jahr{
        .jahr = Edition2017().rechenjahr,
        .hoechstTag = 166,
        .hoechstMonat = 4980,
        .hoechstFreierDNohneSZ = 5810,
        .hoechstSZJahr = 9960,
        .korrekturen = korrekturen,
        .ampfgStufen = stufen,
        .ampfgStufenAbJuli = {},
        .alteGruppen = &AlteBeitragsgruppen2017(),
        .beitragssaetze = &Beitragssaetze2017(),
        .szAltersteilzeit = true,
        .bmvgOhneFiktiveBasis = true,
        .szAbgabenImMbgm = true,
        .swLfdImMbgm = true,
        .ampfgNurAlteGruppe = true,
        .hoechsteTeilabrechnung = 1,
        .meldungStundenlohn = kMeldungStundenlohnUebernommen2017,
    };
    return jahr;
}

void AbrechnungBerechnen2017(FeldSpeicher& felder, Berechnungszustand& zustand, const AbrechnungsQuelle& quelle) {
    AbrechnungBerechnen(felder, zustand, quelle, Abrechnungsjahr2017());
}

void AbrechnungBerechnenNachEdition(FeldSpeicher& felder, Berechnungszustand& zustand,
                                    const AbrechnungsQuelle& quelle) {
    AbrechnungBerechnen(felder, zustand, quelle, AbrechnungsjahrDerEdition());
}

// The 2018 record is checked first. If no record has the edition's calculation year, a logic_error
// is thrown instead of computing with the wrong limits.
const Abrechnungsjahr& AbrechnungsjahrDerEdition() {
    for (const Abrechnungsjahr* j : {&Abrechnungsjahr2018(), &Abrechnungsjahr2017()})
        if (j->jahr == AktuelleEdition().rechenjahr) return *j;
    throw std::logic_error("Keine Berechnung für das Jahr " + std::to_string(AktuelleEdition().rechenjahr));
}

}  // namespace qz
