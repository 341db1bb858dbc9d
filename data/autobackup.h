#pragma once
// Automatic backup of an employer's files into a time-stamped folder, and
// the command "Lohndaten freigeben" that backs up and removes leftover locks.
//
// The backup location is prefix + "AutoBackup\QZ-<employer>-<YYYYMMDD>-<hhmm>-<ss><cc>"
// (cc: the first two characters of the millisecond count, zero-filled on the
// left when shorter). The prefix is the last ';'-separated segment of
// "AutoBackupPfad.cfg" in the working folder (empty without the file, which
// means the working folder). "stopAutoBackup.cfg" switches the backup off.
#include <string>
#include <string_view>
#include <vector>

#include "core/numconv.h"

namespace qz {

inline constexpr std::string_view kAutoBackupPfadDatei = "AutoBackupPfad.cfg";
inline constexpr std::string_view kStopAutoBackupDatei = "stopAutoBackup.cfg";
// Appended to the name of a backup folder while it is being filled; a folder
// that keeps it is an incomplete backup.
inline constexpr std::string_view kAutoBackupUnvollstaendig = "-unvollstaendig";

// The prefix written in `inhalt` (the contents of "AutoBackupPfad.cfg"):
// the last segment ended by ';' or by the end of the text; a trailing ';'
// adds no empty segment, and line ends (CR, LF) at the end of the text are
// ignored.
std::string AutoBackupPraefixAusText(std::string_view inhalt);
// The prefix from "AutoBackupPfad.cfg"; empty when the file does not exist.
// Read errors, and a link, pipe or device at the name, raise EInOutError.
std::string AutoBackupPraefix();

// "QZ-<employer>-<YYYYMMDD>-<hhmm>-<ss><cc>" for a point in time.
std::string AutoBackupOrdnerName(std::string_view dienstgeber, const Zeitpunkt& zeit);
// The point in time of the next folder name: <ss><cc> one more, counted as
// a four-digit number with the carry into the minute, hour and date.
Zeitpunkt AutoBackupNaechsterName(Zeitpunkt zeit);

// The files a backup copies when they exist, in copy order: the employer's
// ".PER", ".ABR", ".ADR", ".STO", ".KOR", ".DSP" (without ".DSP" when
// `mitProtokoll` is false, as in the 2017 edition), then "Lohnver.LOA".
std::vector<std::string> AutoBackupDateien(std::string_view dienstgeber, bool mitProtokoll = true);

struct AutoBackupErgebnis {
    // The folder holds a copy of every file of the list that exists and has
    // its final name.
    bool gesichert = false;
    // prefix + "AutoBackup\QZ-..."; for a backup left incomplete its name
    // with "-unvollstaendig" (empty when switched off or none was made).
    std::string ordner;
    std::vector<std::string> kopiert;  // the files copied, in copy order
    // Names of the list at which something else than a regular file stands
    // (a link, pipe, device or folder): not copied, and named in a message.
    std::vector<std::string> uebersprungen;
    // Regular files of the list that have another name besides (a hard
    // link, perhaps to a file of the clerk's): not copied, named too.
    std::vector<std::string> mehrereNamen;
    // Files of the list whose copy failed (a read error, a name that
    // changed while it was copied, the copy that could not be written),
    // each with the error's text, which names it.
    struct Fehler {
        std::string datei;
        std::string grund;
    };
    std::vector<Fehler> nichtKopiert;
};

// Backs up the employer's files (time from the installed clock). Switched
// off by "stopAutoBackup.cfg". The prefix is taken as written, links
// included, down to the folder above "AutoBackup" (an absolute one is
// resolved once, when it is opened; a relative one is walked from the
// working folder without following a link). Below it nothing follows a
// link: the folder "AutoBackup" is opened (created when missing) without
// following a link, and the backup folder is created anew in it as
// "<folder>-unvollstaendig": a name at which anything stands already (also
// only the working name) is never used, the next name (<ss><cc> one more) is
// taken instead. Each copy is created anew in that open folder; the folder
// is renamed to its final name when every file of the list that exists is
// copied and it holds nothing else, and never over or into anything that
// has that name by then (then the next name is taken); after the rename the
// final name must be that very folder, else the backup failed (and a link
// at the final name is removed). A folder of the documented name therefore
// holds a complete backup. A failure while creating the folders or renaming
// is reported with a message (a refused folder with the reason) and leaves
// the copies made so far under the "-unvollstaendig" name; the caller goes
// on. Only regular files with one name are copied; a file skipped or whose
// copy failed leaves the backup under its "-unvollstaendig" name, and one
// message names each such file and why, and the folder. A
// "AutoBackupPfad.cfg" that cannot be read (a link, pipe, folder or a read
// error) skips the backup with a message naming it. Control characters of a
// path shown are shown as AutoBackupAnzeige shows them.
AutoBackupErgebnis AutoBackup(std::string_view dienstgeber, bool mitProtokoll = true);

// A text as a message shows it: each control character (below 0x20, and
// 0x7F) as "\x" and two hex digits ("\x1B" for ESC), so that a path from a
// settings file can neither hide part of itself nor steer a terminal.
std::string AutoBackupAnzeige(std::string_view text);

// "Lohndaten freigeben": backs up the employer, asks the user to end the
// other programs, deletes the employer's leftover ".SAB", ".SAD", ".SPE",
// ".SST" and ".SKO" (never ".SDP") and confirms with "Daten wurden
// freigegeben." when every deletion tried succeeded. Returns that outcome.
bool LohndatenFreigeben(std::string_view dienstgeber, bool mitProtokoll = true);

}  // namespace qz
