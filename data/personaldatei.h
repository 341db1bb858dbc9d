#pragma once
// The employee file "<base>.<suffix>" (callers pass the employer and "PER"):
// Personalsatz records in ascending PersonalNr. Every operation probes the
// file with DateiVerfuegbar, reads it whole and, when it changes it, writes
// the complete new file and renames it over the old one while it holds the
// file's lock. Lookups take the last match in file order. Messages go
// through Dialog().
//
// The out-parameters follow one rule: an operation that finds the file not
// available leaves them as they are unless stated otherwise.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/fields.h"
#include "data/personalsatz.h"
#include "data/satzdatei.h"

namespace qz {

// vorhanden := false, then true when a record has the number; silent.
// Returns whether the file was read: false when it is not available (missing
// or in use), which leaves vorhanden as it is, so that a caller can tell a
// file it could not read from one without the number.
bool PersonalsatzVorhanden(std::string_view base, std::string_view suffix, std::int32_t personalNr, bool& vorhanden);
// vorhanden := false (also when the file is not available, which is reported
// with MeldungDateiVerwendet, as every in-use message of this file is).
void PersonalVorhanden(std::string_view base, std::string_view suffix, std::int32_t personalNr, bool& vorhanden);
// The same test on "<AktuellerDienstgeber>.PER"; false with the message
// "Datei <employer>.PER wird von einer anderen Anwendung verwendet".
bool DienstnehmerVorhanden(std::int32_t personalNr);
// gefunden := false, then the last record with the number, all of it from
// one read of the file; silent. Returns whether the file was read, as
// PersonalsatzVorhanden (false leaves satz and gefunden as they are).
bool PersonalsatzLesen(std::string_view base, std::string_view suffix, std::int32_t personalNr, Personalsatz& satz,
                       bool& gefunden);
// The Arbeiter flag of the current employer's records with that number
// (true when any of them has it); false when not available or not found.
bool ArbeiterFlagLesen(std::int32_t personalNr);
void PersonalsatzZaehlen(std::string_view base, std::string_view suffix, std::int32_t& anzahl);
// The personnel numbers of the file in ascending order, each once (read in
// one pass); none for a missing file. False, with the in-use message, when
// the file exists but is not available.
bool PersonalNummernLesen(std::string_view base, std::string_view suffix, std::vector<std::int32_t>& nummern);
// Highest PersonalNr + 1; 1 for an empty file (negative numbers never count).
// When the highest is 2147483647 no number follows: a message says so and
// nr stays unchanged.
void NaechstePersonalNr(std::string_view base, std::string_view suffix, std::int32_t& nr);

// With ersetzen: replaces the record of that number when there is one,
// otherwise inserts it with its message, both in one step under the file's
// lock; without: inserts. True when stored.
bool PersonalsatzSpeichern(std::string_view base, std::string_view suffix, const Personalsatz& satz, bool ersetzen);
// How a save of the payroll screen ended (PersonalsatzSichern).
enum class Personalspeicherung {
    Gespeichert,   // the file holds the record now (written, or it held it already)
    Umnummeriert,  // a new employee whose number was taken meanwhile: stored under the next free one
    Geaendert,     // another program changed the record since the screen loaded it: nothing stored
    Geloescht,     // another program removed it since the screen loaded it: nothing stored
    Abgelehnt,     // refused, with its message (file in use, number 0, no number left)
};
struct PersonalsatzSicherung {
    Personalspeicherung ergebnis = Personalspeicherung::Abgelehnt;
    std::int32_t personalNr = 0;  // the number the record has in the file
    Bytes satz;                   // the record in the file afterwards (empty when there is none)
};
// Saves the employee of the payroll screen without undoing another
// program's save. `geladen` holds the bytes of the record the screen loaded
// (PersonalsatzKodieren of what it read), empty for a new employee; bytes of
// another number count as empty. Under the file's lock:
// - a new employee is inserted under his number when it is free; when it is
//   taken he gets the highest number + 1 (an ELDA reference that is his old
//   number follows it) and "Die Personalnummer N wurde inzwischen vergeben;
//   der Dienstnehmer wurde unter der Nummer M gespeichert." is shown instead
//   of "Datensatz wurde hinzugefügt!";
// - a loaded employee replaces the last record of his number only when that
//   record is still the loaded one (compared as decoded); an equal record is
//   not written again. Otherwise Geaendert or Geloescht, with nothing shown.
// The in-use message and the refusal of number 0 as PersonalsatzSpeichern.
PersonalsatzSicherung PersonalsatzSichern(std::string_view base, std::string_view suffix, const Personalsatz& satz,
                                          const Bytes& geladen);
// Overwrites the last record with the same number. True when stored.
bool PersonalsatzAendern(std::string_view base, std::string_view suffix, const Personalsatz& satz);
// Inserts after the last record (in file order) with a smaller number; refuses
// number 0 with a message and an existing number silently; with meldung
// confirms "Datensatz wurde hinzugefügt!". True when inserted.
bool PersonalsatzEinfuegen(std::string_view base, std::string_view suffix, const Personalsatz& satz, bool meldung);
// anzahl := number of records with that number ("Kein Dienstnehmer mit
// dieser PersonalNr vorhanden!" when none; the in-use message and 0 when the
// file exists but is in use); with loeschen they are removed and with
// meldung "Dienstnehmer wurde gelöscht!" is shown (the in-use message when
// the file was taken in between).
void PersonalsatzLoeschen(std::string_view base, std::string_view suffix, std::int32_t personalNr, bool loeschen,
                          std::int32_t& anzahl, bool meldung);
// As PersonalsatzLoeschen, and the records of the number are counted and
// removed only while the last of them is still the record `*geladen` that
// the screen loaded or stored (PersonalsatzKodieren; compared as decoded;
// empty, or of another number, for an employee the screen did not load):
// compared in the count and again under the file's lock. Otherwise
// Geaendert, nothing removed or shown, and `*vorhanden` := that record.
// Without `geladen` nothing is compared.
Loeschergebnis PersonalsatzLoeschenWieGeladen(std::string_view base, std::string_view suffix, std::int32_t personalNr,
                                              const Bytes* geladen, bool loeschen, std::int32_t& anzahl, bool meldung,
                                              Bytes* vorhanden);
// Creates an empty file; an existing file is never emptied: "Datei existiert
// bereits!" and ok false.
void PersonaldateiAnlegen(std::string_view base, std::string_view suffix, bool& ok);
// Converts "<base>.PER" from the 1212-byte layout. Refuses, changing nothing,
// when "<base>.PEX" exists, and when the file is not a whole number of old
// records or already has the 2420-byte layout.
void PersonaldateiKonvertieren(std::string_view base);

// All records of an employee or location file in file order, for the
// readers that scan the file themselves (call DateiVerfuegbar first);
// EInOutError when it cannot be read.
std::vector<Personalsatz> PersonalsaetzeLesen(std::string_view dateiname);

}  // namespace qz
