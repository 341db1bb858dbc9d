#pragma once
// The booking list: the payrolls of the transfer list's month summed by the
// social position stored with each payroll (apprentices, workers, salaried
// employees, not assigned), optionally broken down by pay component and
// wage type, then the grand total with its booking proposal.
#include <array>
#include <cstdint>

#include "data/abrechnungssatz.h"

namespace qz {

class Berichtsdatei;

// The ten sums of the main lines, from "Bruttobezüge:" to "Auszahlung:".
struct Buchungshauptsummen {
    long double brutto = 0;
    long double sachbezuege = 0;
    long double sozialversicherung = 0;
    long double lohnsteuer = 0;
    long double netto = 0;
    long double spesenersatz = 0;
    long double vorschuss = 0;
    long double exekution = 0;
    long double freiwilligeBeitraege = 0;
    long double auszahlung = 0;

    bool AlleNull() const;
};

// Sums of one social position: main lines, pay components and wage types
// (indexed by wage-type code).
struct Buchungsgruppe {
    Buchungshauptsummen haupt;
    long double gehalt = 0;
    long double normalstunden = 0;
    long double zulage = 0;
    long double mehrstunden = 0;
    long double ueberstunden50 = 0;
    long double ueberstunden75 = 0;
    long double ueberstunden100 = 0;
    long double ueberstunden200 = 0;
    long double urlaubstunden = 0;
    long double fehlstunden = 0;
    long double laufendeBezuege = 0;
    long double sonderzahlungen = 0;
    long double szSvFrei = 0;
    long double sonstigeSz = 0;
    std::array<long double, 1000> lohnarten{};
};

struct Buchungssummen {
    // 0 apprentices, 1 workers, 2 salaried employees, 3 not assigned.
    std::array<Buchungsgruppe, 4> gruppen{};
    Buchungshauptsummen gesamt;

    // Adds a payroll to the grand total and to the group of its stored
    // social position. EConvertError for a wage-type quantity or rate that is
    // not a number.
    void Hinzufuegen(const Abrechnungssatz& r);
};

// Writes the booking list from its title to the account legend; the cost
// centre (0 = all) adds the cost-centre lines under the title. Reads
// "Lohnarten im Detail" and "Kontierungsvorschlag mit Konten" of the options
// dialog.
void BuchungslisteSchreiben(Berichtsdatei& aus, const Buchungssummen& summen, std::int32_t kostenstelleFilter,
                            std::int32_t monat, std::int32_t jahr);

}  // namespace qz
