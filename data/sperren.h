#pragma once
// Lock files of an employer: small text files in the working folder whose
// mere existence says that one operation is changing the employer's data.
// Every lock is created exclusively in one step (it fails when the file is
// there already), holds one text without a line end, and lives for one
// command only. While it lives, this program keeps it open under an
// exclusive flock (core/sperrdatei.h), so a lock file that no running
// program holds is known as left behind by a program that stopped: the
// clerk is told so and offered to delete it instead of the message that
// someone else is working. `SperrenSatz` owns the locks a command took
// and erases them when it goes out of scope, also when the command ends
// with an error; a lock that cannot be erased is reported by name.
#include <string>
#include <string_view>
#include <vector>

#include "core/sperrdatei.h"

namespace qz {

// Suffixes of the lock files.
inline constexpr std::string_view kSperreAbrechnung = ".SAB";  // payroll calculation and deletions
inline constexpr std::string_view kSperrePersonal = ".SPE";    // employee records
inline constexpr std::string_view kSperreAdresse = ".SAD";     // employer master record
inline constexpr std::string_view kSperreProtokoll = ".SDP";   // data-protection log
inline constexpr std::string_view kSperreStandort = ".SST";    // location file (companion program)
inline constexpr std::string_view kSperreKostenstelle = ".SKO";  // cost-centre file (companion program)

// Texts written into the lock files (CP1252, no line end).
std::string SperrTextPersonal();   // ".SAB" and ".SPE": "Daten (Typ) bearbeiten"
std::string SperrTextAdresse();    // ".SAD": "Konto anlegen / ´ändern"
std::string SperrTextProtokoll();  // ".SDP": "DSGVO-Protokoll"

// The message shown when a command finds its lock held.
std::string SperrMeldung();
// The question shown when a command finds lock files (names in `dateien`)
// that no running program holds: a stopped program left them. Yes backs up
// the employer and deletes those of them that still no running program
// holds (never a lock that one holds, never the whole "Lohndaten
// freigeben").
std::string HinterlasseneSperrenFrage(const std::vector<std::string>& dateien);
// The message after Yes: the files deleted, the files that a running
// program holds by now and that stay, and "Daten wurden freigegeben." when
// `alleFrei` (nothing stayed). Empty when there is nothing to say.
std::string HinterlasseneSperrenFreigegebenMeldung(const std::vector<std::string>& geloescht,
                                                   const std::vector<std::string>& gehalten, bool alleFrei);
// The message of a lock file that could not be erased (errno `fehler`).
std::string SperreNichtGeloeschtMeldung(std::string_view datei, int fehler);

// Name of a lock file: DienstgeberDateiName of the employer and the suffix.
std::string SperrDateiName(std::string_view dienstgeber, std::string_view suffix);
bool SperreVorhanden(std::string_view dienstgeber, std::string_view suffix);

// The locks one command holds. Locks are released in the order they were
// taken, by `Freigeben` or at the latest by the destructor.
class SperrenSatz {
public:
    explicit SperrenSatz(std::string dienstgeber);
    ~SperrenSatz();
    SperrenSatz(const SperrenSatz&) = delete;
    SperrenSatz& operator=(const SperrenSatz&) = delete;
    SperrenSatz(SperrenSatz&& other) noexcept;
    SperrenSatz& operator=(SperrenSatz&&) = delete;

    // Creates the lock file exclusively, writes `text` into it and holds
    // it. Returns false, creating nothing, when the file exists already;
    // `Hinterlassen()` then names it when no running program holds it.
    // With `pruefen` false an existing lock does not stop the command: a
    // leftover is taken over and erased at the end like a lock the set
    // created; one that a running program holds is left to that program.
    // An I/O error while creating or writing raises EInOutError and leaves
    // no half-written lock behind.
    bool Nehmen(std::string_view suffix, std::string_view text, bool pruefen = true);
    // Takes over the lock file as it is when no running program holds it.
    bool Uebernehmen(std::string_view suffix);
    // The lock file that stopped the last `Nehmen` when it is a leftover of
    // a stopped program; empty when a running program holds it.
    const std::string& Hinterlassen() const { return hinterlassen_; }

    // Erases the locks this set created, in the order they were taken. A
    // lock that has vanished meanwhile (or whose name another program's
    // lock has taken since) is skipped; one that cannot be erased is
    // reported with SperreNichtGeloeschtMeldung.
    void Freigeben();
    // Erases the locks taken after the first `behalten` (in taking order).
    void FreigebenAb(std::size_t behalten);

    // The lock file names this set created (or took over) and still holds.
    const std::vector<std::string>& Gehalten() const { return gehalten_; }
    const std::string& Dienstgeber() const { return dienstgeber_; }

private:
    std::string dienstgeber_;
    std::vector<std::string> gehalten_;
    std::vector<Sperrdatei> dateien_;  // parallel to gehalten_
    std::string hinterlassen_;
};

// The lock sets of the commands. When a tested lock exists they release
// what they took, so the set holds what it held before, and show the lock
// message; for a lock that no running program holds they ask
// HinterlasseneSperrenFrage instead and delete it on Yes. Either way the
// command stops.
//
// "Berechnen", deleting a payroll, deleting payrolls up to a month:
// ".SAB" then ".SPE", both tested.
bool AbrechnungsSperrenNehmen(SperrenSatz& sperren);
// Deleting an employee: ".SPE" tested, then ".SAB" untested. Whoever runs a
// command on ".SAB" holds ".SPE" too, so a ".SAB" found while this set holds
// ".SPE" is a leftover: it is taken over and erased at the end.
bool DienstnehmerLoeschSperrenNehmen(SperrenSatz& sperren);
// Saving an employee: ".SPE" only.
bool PersonalSperreNehmen(SperrenSatz& sperren);
// Saving the employer master record: ".SAD".
bool AdressSperreNehmen(SperrenSatz& sperren);
// A data-protection log entry: ".SDP", silently (no message). A ".SDP"
// that no running program holds is taken over, so a leftover never stops
// the log.
bool ProtokollSperreNehmen(SperrenSatz& sperren);

// Erases a lock file by name ("Lohndaten freigeben"); a failure is reported
// with SperreNichtGeloeschtMeldung. False when it could not be erased.
bool SperrDateiLoeschen(std::string_view datei);

// At program start: the employer's ".SAB", ".SPE" and ".SAD" that no running
// program holds are named with HinterlasseneSperrenFrage (nothing is erased
// without Yes, and Yes erases only those of them that still no running
// program holds); leftover temporaries of lock creation are erased.
void HinterlasseneSperrenMelden(std::string_view dienstgeber);

}  // namespace qz
