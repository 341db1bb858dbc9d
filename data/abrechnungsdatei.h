#pragma once
// The payroll file "<base>.<suffix>" (callers pass the employer and "ABR"):
// Abrechnungssatz records in the order they were appended. Every operation
// probes the file with DateiVerfuegbar and reads it whole. While they hold
// the file's lock, a store of a key the file does not hold appends the
// record in place, and replace and the deletions write the new file, straight
// from the records read, and rename it over the old one. Lookups take the
// last match in file order.
// Messages go through Dialog().
//
// The out-parameters follow one rule: an operation that finds the file not
// available leaves them as they are unless stated otherwise.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/fields.h"
#include "data/abrechnungsbestand.h"
#include "data/abrechnungssatz.h"
#include "data/satzdatei.h"

namespace qz {

// vorhanden := false, then true when a record has the full key; silent.
void AbrechnungVorhanden(std::string_view base, std::string_view suffix, std::int32_t personalNr, std::int32_t monat,
                         std::int32_t jahr, std::int32_t teilNr, bool& vorhanden);
// gefunden := false, then the last record with Monat, Jahr, PersonalNr and,
// unless jedeTeilNr, Teilabrechnung = teilNr; silent. A missing file holds
// no payroll; a file that exists but is in use or refused raises
// EDateiVerwendet, any other read failure EInOutError, so a payroll that
// could not be read is never taken for one that does not exist.
void AbrechnungLesen(std::string_view base, std::string_view suffix, std::int32_t personalNr, std::int32_t monat,
                     std::int32_t jahr, std::int32_t teilNr, bool jedeTeilNr, Abrechnungssatz& satz, bool& gefunden);
// Overwrites the last record with the same full key. True when stored.
bool AbrechnungErsetzen(std::string_view base, std::string_view suffix, const Abrechnungssatz& satz);
// Appends the record. True when stored.
bool AbrechnungAnhaengen(std::string_view base, std::string_view suffix, const Abrechnungssatz& satz);
// Stores a calculated payroll: a partial payroll n > 0 only when n - 1 of the
// same employee, month and year exists (otherwise the "A C H T U N G"
// message); with ersetzen an existing key is replaced, without it an
// existing key is refused with a message; a new key is appended. The test
// and the write are one step under the file's lock, so no key is ever
// stored twice. True when stored.
bool AbrechnungSpeichern(std::string_view base, std::string_view suffix, const Abrechnungssatz& satz, bool ersetzen);

// How a save of the payroll screen ended (AbrechnungSichern).
enum class Abrechnungsspeicherung {
    Gespeichert,  // appended or replaced
    Vorhanden,    // the key holds a record the screen did not start from: nothing stored
    Abgelehnt,    // refused with its message (file in use, predecessor missing)
};
struct AbrechnungSicherung {
    Abrechnungsspeicherung ergebnis = Abrechnungsspeicherung::Abgelehnt;
    Bytes vorhanden;  // Vorhanden: the record found under the key
};
// Stores a calculated payroll without replacing one that the screen did not
// see. `erwartet` holds the bytes of the record of this key that the screen
// loaded or stored last (AbrechnungssatzKodieren), empty when it saw none;
// bytes of another key count as empty. Under the file's lock: a key without
// a record is appended (a partial payroll only after its predecessor, as
// AbrechnungSpeichern); a key whose last record is still `erwartet`
// (compared as decoded) is replaced; any other record under the key gives
// Vorhanden with its bytes and nothing is stored or shown: the caller asks
// the overwrite question and, on Yes, stores again with those bytes.
AbrechnungSicherung AbrechnungSichern(std::string_view base, std::string_view suffix, const Abrechnungssatz& satz,
                                      const Bytes& erwartet);

// The deletions show "Datei <name> wird von einer anderen Anwendung
// verwendet" (and count 0) when the file exists but is in use, or is taken
// by another program before the records are removed; anzahl is then what
// was removed.
//
// anzahl := records with the full key ("Keine Datensätze mit diesem
// Schlüssel gefunden!" when none); with loeschen they are removed, with
// meldung "Datensatz(sätze) wurde(n) gelöscht!".
void AbrechnungLoeschen(std::string_view base, std::string_view suffix, std::int32_t personalNr, std::int32_t monat,
                        std::int32_t jahr, std::int32_t teilNr, bool loeschen, std::int32_t& anzahl, bool meldung);
// As AbrechnungLoeschen, and the records of the key are counted and removed
// only while the last of them is still the record `*geladen` that the screen
// loaded or stored (AbrechnungssatzKodieren; compared as decoded; empty, or
// of another key, when the screen saw none): compared in the count and again
// under the file's lock. Otherwise Geaendert, nothing removed or shown.
// Without `geladen` nothing is compared.
Loeschergebnis AbrechnungLoeschenWieGeladen(std::string_view base, std::string_view suffix, std::int32_t personalNr,
                                            std::int32_t monat, std::int32_t jahr, std::int32_t teilNr,
                                            const Bytes* geladen, bool loeschen, std::int32_t& anzahl, bool meldung);
// Whether `satz` (one record, AbrechnungssatzKodieren) is a payroll record
// of the full key; false for empty bytes.
bool AbrechnungDesSchluessels(const Bytes& satz, std::int32_t personalNr, std::int32_t monat, std::int32_t jahr,
                              std::int32_t teilNr);
// Whether the payroll records `saetze` (whole records, as
// AbrechnungenDienstnehmerLoeschenWieGezaehlt notes them) hold under the full
// key the record `geladen` a screen loaded or stored, compared as
// AbrechnungLoeschenWieGeladen compares.
bool AbrechnungWieGeladen(const Bytes& saetze, std::int32_t personalNr, std::int32_t monat, std::int32_t jahr,
                          std::int32_t teilNr, const Bytes& geladen);
// anzahl := records of the employee (-1 when the file is in use); removed
// with loeschen, with meldung "Abrechnungsdaten wurden gelöscht!"; nothing
// shown when there are none.
void AbrechnungenDienstnehmerLoeschen(std::string_view base, std::string_view suffix, std::int32_t personalNr,
                                      bool loeschen, std::int32_t& anzahl, bool meldung);
// The same as a deletion that removes only what its question named. Without
// loeschen: anzahl := records of the employee and `gezaehlt` := their bytes
// in file order (Belegt, anzahl 0, when the file is in use). With loeschen:
// they are removed only while the employee's records are still `gezaehlt`,
// compared before and under the file's lock; otherwise Geaendert, nothing
// removed or shown. With meldung "Abrechnungsdaten wurden gelöscht!".
Loeschergebnis AbrechnungenDienstnehmerLoeschenWieGezaehlt(std::string_view base, std::string_view suffix,
                                                          std::int32_t personalNr, Bytes& gezaehlt, bool loeschen,
                                                          std::int32_t& anzahl, bool meldung);
// grenze = year x 100 + month; anzahl := records with Jahr x 100 + Monat <=
// grenze; removed with loeschen, with meldung "<anzahl> Abrechnungsdaten
// wurden gelöscht!". Belegt (the in-use message shown, anzahl 0) when the
// file is in use: that count says nothing about the file's records.
Loeschergebnis AbrechnungenBisMonatLoeschen(std::string_view base, std::string_view suffix, std::int32_t grenze,
                                            bool loeschen, std::int32_t& anzahl, bool meldung);

// Creates an empty file; an existing file is never emptied: "Datei existiert
// bereits!" and ok false.
void LeereDateiAnlegen(std::string_view base, std::string_view suffix, bool& ok);
// Converts "<base>.ABR" from the 1916-byte layout. Refuses, changing nothing,
// when "<base>.ABX" exists, and when the file is not a whole number of old
// records or already has the 2236-byte layout.
void AbrechnungsdateiKonvertieren(std::string_view base);

// All records of a payroll file in file order, for the readers that scan
// the file themselves (probe it first: DateiVerfuegbar or SatzdateiLesbar);
// EInOutError when it cannot be read.
std::vector<Abrechnungssatz> AbrechnungssaetzeLesen(std::string_view dateiname);

}  // namespace qz
