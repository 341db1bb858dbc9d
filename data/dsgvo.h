#pragma once
// The data-protection log "<employer>.DSP": one 252-byte entry per logged
// user action, appended in order; purged of entries older than one year;
// exported as CSV.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/fields.h"
#include "core/numconv.h"

namespace qz {

inline constexpr std::size_t kDsgvoProtokollSatzGroesse = 252;

// One entry of "<employer>.DSP" (252 bytes; every field not listed here is
// a reserve written as zero or empty):
//   0 int32 reserve | 4 s[50] VorgangTyp | 55 s[50] reserve |
//   106 s[20] DatumUhrzeit | 128 int32 DatumZahl | 132..211 reserves |
//   212 int32 BenutzerID | 216 int32 PersonalID | 220 int32 AbrechnungID |
//   224 7 x int32 reserve
struct DsgvoProtokollSatz {
    std::string VorgangTyp;    // the action text, at most 50 characters
    std::string DatumUhrzeit;  // "d.M.yyyy h:m:s" without leading zeros, at most 20 characters
    std::int32_t DatumZahl = 0;  // yyyy * 10000 + mm * 100 + dd
    std::int32_t BenutzerID = 0;
    std::int32_t PersonalID = 0;
    std::int32_t AbrechnungID = 0;

    Bytes Kodieren() const;
    static DsgvoProtokollSatz Dekodieren(const std::uint8_t* satz);
};

// The entry for an action at a point in time.
DsgvoProtokollSatz DsgvoProtokollSatzBilden(std::string_view vorgang, const Zeitpunkt& zeit, std::int32_t benutzerId,
                                            std::int32_t personalId, std::int32_t abrechnungId);

// The message for a log name at which no regular file stands; names it.
std::string DsgvoKeineDateiMeldung(std::string_view name);
// "<employer>.DSP"
std::string DsgvoProtokollDatei(std::string_view dienstgeber);

// Appends one entry with the current time (no lock: see DsgvoProtokollieren).
// When the log cannot be created: "Protokoll-Datei wird von einer anderen
// Anwendung verwendet"; when something else than a regular file is at its
// name (a link, a pipe, a folder): DsgvoKeineDateiMeldung, and nothing is
// written. A cut-off last entry is replaced by this one. A failed write
// raises EInOutError and leaves the log as it was.
void DsgvoProtokollSchreiben(std::string_view dienstgeber, std::string_view vorgang, std::int32_t benutzerId,
                             std::int32_t personalId, std::int32_t abrechnungId);

// Logs an action the way every command does: under the log lock ".SDP"
// (text "DSGVO-Protokoll"), user id 1, personnel and payroll id 0. When the
// lock exists nothing is written and nothing is shown; in the 2017 edition,
// which keeps no log, nothing is ever written. Returns whether an entry was
// written.
bool DsgvoProtokollieren(std::string_view dienstgeber, std::string_view vorgang);

// Reads every entry of the log in file order (empty when there is no log).
// A log whose size is not a multiple of 252 raises EInOutError; a log with
// another name besides (a hard link) is not read (EMehrereNamen naming it).
std::vector<DsgvoProtokollSatz> DsgvoProtokollLesen(std::string_view dienstgeber);

struct DsgvoBereinigung {
    bool ausgefuehrt = false;  // the log was rewritten
    int entfernt = 0;          // entries removed
    std::int32_t grenze = 0;   // entries with DatumZahl below this were removed
};

// Removes the entries older than one year (DatumZahl < today - 10000) under
// the log lock; skipped silently while the lock is held. The kept entries
// are written to "<employer>._DP", which then replaces the log in one step.
// A copy "<employer>.RecoverDSP" left by an earlier failed purge is never
// deleted: without a log it is restored as the log, otherwise it is kept;
// the user is told in both cases. A log with another name besides is not
// read and stays as it is; a message names it. With `meldung` and at least
// one entry removed: "DSGVO-Protokoll: <n> Einträge vor dem Datum <grenze>
// gelöscht!".
DsgvoBereinigung DsgvoProtokollBereinigen(std::string_view dienstgeber, bool meldung);

// The CSV export name for a point in time:
// "CSVBerichte\<employer>_Protokoll<y><m><d><h><min><s>.csv" (no leading zeros).
std::string DsgvoExportDateiName(std::string_view dienstgeber, const Zeitpunkt& zeit);
// The CSV text of the entries (header line, one line per entry, CR LF).
std::string DsgvoExportText(const std::vector<DsgvoProtokollSatz>& eintraege);
// Writes the CSV export of the log into "CSVBerichte" (created when
// missing) and opens that folder through the shell. Returns the file name
// written, empty (doing nothing) when there is no log.
std::string DsgvoProtokollExportieren(std::string_view dienstgeber);

// "DSGVO Protokoll": logs "DSGVO-Protokoll abfragen", shows the waiting
// message and exports. Returns the file written (empty without a log).
std::string DsgvoProtokollAbfragen(std::string_view dienstgeber);

}  // namespace qz
