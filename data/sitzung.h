#pragma once
// The session file "Lohnver.LOA" (one Sitzungssatz: the employer last worked
// on, the print-logo flag, the program password) and the settings file
// "GLOB.DAT" (one Globalsatz, written with defaults when missing and read at
// start), the start-up load, the password test and the password change.
//
// The program password is never kept as plain text: the session field holds
// its salted hash (data/kennworthash.h). A plain text left by an older
// session file is replaced by its hash when the file is loaded; a hash of an
// older form or a lower cost is replaced at the next successful login.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/fields.h"

namespace qz {

inline constexpr std::size_t kSitzungssatzGroesse = 416;
inline constexpr std::size_t kGlobalsatzGroesse = 3252;
inline constexpr const char* kSitzungsDatei = "Lohnver.LOA";
inline constexpr const char* kGlobDatei = "GLOB.DAT";

// The default program password: while the stored password is this one, the
// program starts without a login. Its value is the setting below: the first
// line of kStandardKennwortDatei when that file exists and the line is not
// empty, else kStandardKennwortVorgabe.
inline constexpr std::string_view kStandardKennwortVorgabe = "mirt";
inline constexpr const char* kStandardKennwortDatei = "Standardkennwort.cfg";
std::string StandardKennwort();

// The session record (416 bytes):
//     0 s[13] LetzterDienstgeber   14..107 reserves (texts, int32 1, 1, 2000, ...)
//   108 Boolean DruckLogo          109 s[50] Kennwort     160..415 reserves
// Every byte other than the three fields is carried from `roh` unchanged.
struct Sitzungssatz {
    std::string LetzterDienstgeber;
    bool DruckLogo = true;
    std::string Kennwort;  // stored form (hash; plain text only from an older file)
    Bytes roh = Bytes(kSitzungssatzGroesse, 0);
};

Bytes SitzungssatzKodieren(const Sitzungssatz& satz);
Sitzungssatz SitzungssatzDekodieren(const Bytes& satz);
// The defaults of a new session file: empty texts, the reserves at 72, 76
// and 80 = 1, 1, 2000, DruckLogo true, Kennwort = hash of StandardKennwort().
Sitzungssatz StartwerteSitzung();

// The settings record (3252 bytes): every field zero or empty except the
// 6-byte real 13,7603 (schillings per euro) at offset 3040. No field is read
// by the program after loading.
struct Globalsatz {
    Bytes daten = Bytes(kGlobalsatzGroesse, 0);
};
Globalsatz StartwerteGlob();

// The session as loaded at start (its reserves are written back unchanged;
// its Kennwort is the form the file held when this program last read or
// wrote it), the settings record, and the program password in its stored
// form.
inline Sitzungssatz Sitzung;
inline Globalsatz Globaldaten;
inline std::string ProgrammKennwort;

// Loads "Lohnver.LOA" (created with the defaults when missing) into Sitzung:
// AktuellerDienstgeber, LogoDrucken and ProgrammKennwort. Only the first
// record is read; a file shorter than one record raises EInOutError. A
// stored password that names too high a cost (KennwortHashZuTeuer) is
// reported with the file's name; it fits no password. The record is read
// only from a file that has this one name: a file with another name besides
// (a hard link, perhaps to a file of the clerk's) raises EMehrereNamen
// naming it and saying what to do, as a file that cannot be read raises
// EInOutError; either file stays as it is and nothing is written.
void SitzungLaden();
// Rewrites "Lohnver.LOA" from the session loaded at start with
// AktuellerDienstgeber and LogoDrucken. The password is ProgrammKennwort
// only when this program changed it since (it differs from Sitzung.Kennwort,
// the form the file held when this program last read or wrote it);
// otherwise the file keeps the password it holds right before the write, so
// another program's password change is never undone (a file that cannot be
// read gets ProgrammKennwort). A file that has got another name besides is
// not written: a message names it, says what to do and that the session was
// not saved; the program goes on with its values. Afterwards Sitzung and
// ProgrammKennwort hold what was written.
void SitzungSpeichern();

// The start-up load, before any window exists: the session; "GLOB.DAT" when
// missing; when the current employer's ".PER" or ".ABR" is missing (or its
// name cannot be a file name) the last-employer message and the employer "DEMO",
// created when one of its two main files is missing (existing files are
// never rewritten); then the first record of "GLOB.DAT" is read (a longer
// file is not read beyond it). A session file that cannot be read (one with
// another name besides among them) ends the load before anything is
// written: its error names it.
void ProgrammStartLaden();

// The stored password is the default one (no login needed).
bool KennwortIstStandard();
// The typed text, cut to 50 characters, is the program password (exact,
// case-sensitive).
bool KennwortStimmt(std::string_view eingegeben);
// Sets the program password (stored as a new salted hash).
void KennwortSetzen(std::string_view kennwort);
// After a successful login with `eingegeben` (the default password when no
// login was asked): when the stored form is older than the current one
// (KennwortHashVeraltet), the password gets a new hash, in memory and in
// the session file. The file is read again and only its password field is
// changed, and only while it still holds the form the program loaded; a
// file that cannot be read (one with another name besides among them) or
// written keeps the older form, which stays valid (the next login tries
// again).
void KennwortNachAnmeldungErneuern(std::string_view eingegeben);

// The password change (masked input; the current password is never shown).
// Asks for the current password unless the default one is set, then for the
// new one twice; at least 2 characters. Returns true when the password was
// changed; the caller then saves the session.
bool KennwortAendern();

}  // namespace qz
