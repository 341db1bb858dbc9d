#pragma once
// "DSGVO Daten löschen": deletes an employer's payroll records up to and
// including a chosen month, under the payroll screen's lock pair.
#include <cstdint>
#include <string_view>

#include "core/numconv.h"

namespace qz {

// The date the panel proposes: 31 December of the current year minus 7.
Datum DsgvoLoeschenVorschlag(const Datum& heute);
// The period limit of a chosen date: year * 100 + month (the day does not count).
std::int32_t DsgvoLoeschGrenze(const Datum& bis);

enum class DsgvoLoeschErgebnis {
    Gesperrt,     // the lock pair ".SAB"/".SPE" is held: the lock message was shown
    DateiBelegt,  // the payroll file is held by another program: MeldungDateiVerwendet, naming it
    KeineDaten,   // "Keine zu löschenden Daten gefunden."
    Abgebrochen,  // the user answered No
    Geloescht,    // the records were deleted and the payroll file's message shown
};

struct DsgvoLoeschung {
    DsgvoLoeschErgebnis ergebnis = DsgvoLoeschErgebnis::KeineDaten;
    std::int32_t anzahl = 0;  // payroll records up to the limit, as counted before the question
};

// "LÖSCHEN": counts the records with Jahr * 100 + Monat <= the limit of
// `bis`, asks "Sind Sie sicher, dass Sie <n> Abrechnungsdaten des
// ausgewählten Dienstgebers löschen wollen?", logs "DSGVO Daten löschen bis
// <limit>" and deletes them ("<n> Abrechnungsdaten wurden gelöscht!"). The
// lock pair ".SAB"/".SPE" is held from the count to the end.
DsgvoLoeschung DsgvoDatenLoeschen(std::string_view dienstgeber, const Datum& bis);

}  // namespace qz
