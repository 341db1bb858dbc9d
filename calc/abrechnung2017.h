#pragma once
// The gross-to-net calculation of the 2017 edition: the same run as the 2018
// calculation (calc/abrechnung.h) with the 2017 limits and rates, the
// eleven surcharge and deduction boxes of 2017, the special payment under
// partial retirement ("SA_SZ_AltersteilzeitEdit") counted as a liable
// special payment, the severance-fund contribution computed with the special
// payments, the 2017 employment-group table without supplement codes, the
// levies on special payments also in mBGM mode, one set of reduction bands
// decided by the older group alone, and the annual sixth over partial
// payrolls 0 and 1.
#include "calc/abrechnung.h"

namespace qz {

// The older contribution groups of 2017: the 2018 table without "L3ru" and
// with the employer rate 8.18 for "A11l".
const AlteBeitragsgruppenTabelle& AlteBeitragsgruppen2017();

const Abrechnungsjahr& Abrechnungsjahr2017();

// The 2017 run on `felder`, with the stored payrolls of `quelle`.
void AbrechnungBerechnen2017(FeldSpeicher& felder, Berechnungszustand& zustand, const AbrechnungsQuelle& quelle);

// The year values of the calculation the current edition applies
// (Edition::rechenjahr).
const Abrechnungsjahr& AbrechnungsjahrDerEdition();

// The calculation of the edition the program runs as.
void AbrechnungBerechnenNachEdition(FeldSpeicher& felder, Berechnungszustand& zustand,
                                    const AbrechnungsQuelle& quelle);

inline constexpr const char* kMeldungStundenlohnUebernommen2017 =
    "ACHTUNG: Ab Version 2004 muss für Arbeiter der Stundenlohn im Feld \"Gehalt/Std-Lohn\" erfasst werden. "
    "Der Stundenlohn wurde aus dem Feld \"Überstd-Satz\" übernommen. Bitte überprüfen Sie den Wert "
    "und speichern Sie die Daten des Dienstnehmers!";

}  // namespace qz
