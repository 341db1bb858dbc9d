#pragma once
// File helpers. Names are Windows-1252 text as the program writes them;
// a '\' in a name becomes '/'. Case is kept as written; only listing by a
// mask matches case-insensitively.
#include <chrono>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/fields.h"

namespace qz {

// The program's name (CP1252, '\' separators allowed) as a path on disk.
std::filesystem::path Pfad(std::string_view name);

// Every file and folder of the data folder is outside input: another user
// of the share may have put a link, a pipe, a device or a folder at any name
// the program uses, and may swap one in while the program works. No
// function here follows a link, neither at the file's own name nor at the
// name of a folder in it: a name is walked one folder at a time, each
// opened with O_DIRECTORY | O_NOFOLLOW relative to the one before (from the
// working folder; from the root for an absolute name), and the file itself
// is then opened, created, replaced, renamed or removed relative to that
// open folder (openat, renameat, unlinkat, mkdirat, fstatat). A folder
// swapped for a link after it was opened is therefore never followed.
// A link or anything else than a folder at a folder's name raises
// EOrdnerVerweigert naming the folder; what is not a regular file at the
// file's own name is refused with an EInOutError naming the file, before
// anything is read from it or written to it (so nothing waits on a pipe and
// nothing is written outside the folder). Functions that never raise answer
// "not there" instead.
//
// An absolute name is walked from the root in the same way: the program's
// own folder and the working folder are known by their real paths (which
// hold no link). Only the place outside the data folder that a settings
// file names (the backup place) is taken as the clerk wrote it, links
// included, and only down to the folder above the one the program makes
// there (OffenerOrdner::AnlegenWieAngegeben).

// A link or something else than a folder at the name of a folder that the
// program opens or creates; the text names the folder.
class EOrdnerVerweigert : public EInOutError {
public:
    using EInOutError::EInOutError;
};

// True when a regular file (not a link to one) is at the name.
bool DateiExistiert(std::string_view name);
// True when a folder (not a link to one) is at the name; a '\' or '/' at
// the end of the name is no part of it.
bool OrdnerExistiert(std::string_view name);
// What is at a name, the name's own entry (a link is Andere, and so is
// a name below a folder that is a link or no folder).
enum class Dateiart { Fehlt, Datei, Andere };
Dateiart DateiartVon(std::string_view name);
// Names (CP1252, without folder) of the regular files in `ordner` matching
// `maske` ("*.ABR", "QZ-*"; '*' and '?'), case-insensitively, sorted.
// Links and the temporaries of the replace path are never listed; a folder
// that is a link lists nothing.
std::vector<std::string> DateienSuchen(std::string_view ordner, std::string_view maske);
// Whether the file (a regular one) at the name was last changed longer
// than `alter` ago; false when there is none.
bool DateiAelterAls(std::string_view name, std::chrono::seconds alter);

// Folders ------------------------------------------------------------------------

// An open folder. Move-only; the destructor closes it. Default-constructed
// it is no folder (Offen() false).
class OffenerOrdner {
public:
    OffenerOrdner() = default;
    ~OffenerOrdner();
    OffenerOrdner(OffenerOrdner&& andere) noexcept;
    OffenerOrdner& operator=(OffenerOrdner&& andere) noexcept;
    OffenerOrdner(const OffenerOrdner&) = delete;
    OffenerOrdner& operator=(const OffenerOrdner&) = delete;

    // The working folder itself.
    static OffenerOrdner Arbeitsordner();
    // The folder `ordner` (CP1252, '\' or '/' between folders), walked as
    // above. EOrdnerVerweigert naming the folder that is a link or no
    // folder; EInOutError naming `ordner` when it is missing or cannot be
    // opened.
    static OffenerOrdner Oeffnen(std::string_view ordner);
    // As Oeffnen, and the folder itself is created (mkdir) when it does not
    // exist; the folders above it must exist. EInOutError in German naming
    // the folder and why (a file of that name in the way, no rights, a
    // full or read-only disk, a missing folder above).
    static OffenerOrdner Anlegen(std::string_view ordner);
    // As Anlegen, for a folder that a settings file names outside the data
    // folder (the backup place). The folder above the last part is taken as
    // written, links included (a relative one from the working folder):
    // resolved once, by opening it, and that open folder is the one used.
    // The last part is then opened, or created when missing, in it without
    // following a link. A name of one relative part is a folder of the
    // working folder, created as Anlegen does.
    static OffenerOrdner AnlegenWieAngegeben(std::string_view ordner);

    bool Offen() const { return fd_ >= 0 || arbeitsordner_; }
    // The descriptor for the *at calls (AT_FDCWD for the working folder).
    int Fd() const;
    // The folder's name as the program wrote it ("" for the working folder).
    const std::string& Name() const { return name_; }
    // The name of an entry of the folder as the program writes it.
    std::string Eintrag(std::string_view name) const;

private:
    OffenerOrdner(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}
    friend struct OrdnerZugang;
    int fd_ = -1;
    bool arbeitsordner_ = false;
    std::string name_;
};

// Creates a folder below the working folder when it does not exist, as
// OffenerOrdner::Anlegen does.
void OrdnerAnlegen(std::string_view ordner);

// Creates the folder `name` in `in` anew (mkdir, never an existing name)
// and returns it open. A name at which anything already stands (a folder,
// a file, a link), or a new folder that is not empty or was swapped before
// it could be opened, gives a folder that is not Offen(): the caller takes
// another name. Any other failure raises EInOutError naming the folder.
OffenerOrdner NeuenOrdnerAnlegen(const OffenerOrdner& in, std::string_view name);
// Whether anything (a file, a folder, a link) has the name `name` in `in`.
bool NameVergeben(const OffenerOrdner& in, std::string_view name);
// Names (CP1252) of everything in the folder, of any kind, sorted.
// EInOutError naming the folder when it cannot be read.
std::vector<std::string> OrdnerInhalt(const OffenerOrdner& ordner);
// Flushes the folder's entries (the names created in it) to disk; raises
// EInOutError naming the folder when that fails.
void OrdnerEintraegeSichern(const OffenerOrdner& ordner);
// Renames `alt` in `in` to `neu` in `in` only while nothing has the name
// `neu` (never replacing or merging into what stands there) and flushes the
// folder. False with `fehler` set (EEXIST: the name is taken) when it failed.
bool UmbenennenOhneErsetzen(const OffenerOrdner& in, std::string_view alt, std::string_view neu, int& fehler);
// Whether the name `name` in `in` is the folder open as `ordner` itself
// (device and inode; a link at the name is not, whatever it points to).
bool GleicherOrdner(const OffenerOrdner& in, std::string_view name, const OffenerOrdner& ordner);
// Removes a link at the name `name` in `in` (the link itself; anything
// else at the name stays) and flushes the folder. True when a link was
// removed.
bool VerknuepfungEntfernen(const OffenerOrdner& in, std::string_view name);

// How a copy of DateiKopieren came out.
enum class Kopie {
    Kopiert,       // the whole file is in the folder, flushed
    Fehlt,         // there is no file of that name
    KeineDatei,    // a link, pipe, device or folder at the name: not copied
    MehrereNamen,  // a regular file with another name besides (a hard link): not copied
};
// Copies the file `quelle` into the folder `ziel` under its own name, as a
// file created there anew (never through something at that name); at most
// its first `grenze` bytes (a file of one record: that record). Only the
// file's data is copied: its holes stay holes, so the copy takes no more
// room on disk than the file. The file is copied only while `quelle` is
// its one name: looked at before and after it is read as DateiAnhaengen
// looks, with or without a watch; otherwise the copy is removed and
// MehrereNamen returned, or, when the name kept leading to another file or
// the file's status kept changing while it was read, EInOutError naming
// the file is raised. The copy is readable for its owner only until it is
// known to be of that file. Any I/O failure raises EInOutError naming the
// file; a copy that failed halfway is removed again.
Kopie DateiKopieren(std::string_view quelle, const OffenerOrdner& ziel,
                    std::size_t grenze = static_cast<std::size_t>(-1));

// A name as its open folder and its own name in that folder, for the few
// callers that create or probe files with calls of their own (lock files).
struct Dateiort {
    OffenerOrdner ordner;
    std::string name;  // the last part of the name, as the system spells it
};
// EOrdnerVerweigert or EInOutError as OffenerOrdner::Oeffnen for the
// folders of `name`.
Dateiort DateiortVon(std::string_view name);

// An open descriptor of a regular file; closed by the destructor.
class OffeneDatei {
public:
    OffeneDatei() = default;
    explicit OffeneDatei(int fd) : fd_(fd) {}
    ~OffeneDatei();
    OffeneDatei(OffeneDatei&& andere) noexcept : fd_(andere.fd_) { andere.fd_ = -1; }
    OffeneDatei& operator=(OffeneDatei&& andere) noexcept;
    OffeneDatei(const OffeneDatei&) = delete;
    OffeneDatei& operator=(const OffeneDatei&) = delete;
    bool Offen() const { return fd_ >= 0; }
    int Fd() const { return fd_; }
    // Hands the descriptor over; the caller closes it.
    int Abgeben() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_ = -1;
};

enum class Zugriff { Lesen, LesenSchreiben };
// The one open of an existing file of the folder: without following a link
// at the name and without waiting (O_NOFOLLOW, O_NONBLOCK), then only a
// regular file is taken (the descriptor then blocks as usual). A link, pipe,
// device, socket or folder at the name raises EInOutError naming the file;
// any other failed open returns a closed OffeneDatei with `fehler` set to
// the errno value (missing, no rights, ...).
OffeneDatei DateiOeffnen(std::string_view name, Zugriff zugriff, int& fehler);
// As DateiOeffnen for reading; every failure raises EInOutError.
OffeneDatei DateiOeffnenLesen(std::string_view name);

// Whole file as bytes; EInOutError when it cannot be read.
Bytes DateiLesen(std::string_view name);
// Whole file as bytes when it holds at most `grenze` bytes; a larger file is
// not read and raises EInOutError naming the file and the limit, so a file
// planted at a settings name cannot make the program take its size in memory.
Bytes DateiLesen(std::string_view name, std::size_t grenze);
// The limit of the small text files: settings, options, help texts, notices.
inline constexpr std::size_t kTextdateiGrenze = std::size_t{1} << 20;
// At most the first `anzahl` bytes; EInOutError when it cannot be read.
Bytes DateiAnfangLesen(std::string_view name, std::size_t anzahl);
// Raises the EInOutError of a file that cannot be read, with the reason for
// the errno value.
[[noreturn]] void DateiLesefehler(std::string_view name, int fehler);

// The one write path. A new file is written to a temporary in the target's
// folder whose name is "<name>.neu-" and six random letters or digits,
// created anew (never an existing name, never through a link) and locked
// (flock, exclusive) while it is written, so that another program can tell
// a temporary in use from one left by a program that stopped. The finished
// temporary is flushed (an empty one has nothing to flush), renamed over
// the target (a link at the target's name is replaced, never followed),
// and the folder is flushed. A failure leaves the old file whole and no
// temporary behind; raises EInOutError naming the file.
void DateiErsetzen(std::string_view name, const Bytes& inhalt);
void DateiErsetzen(std::string_view name, std::string_view inhalt);
// Several files replaced as DateiErsetzen replaces one, each folder flushed
// once: every new content is written and flushed to its temporary before
// the first rename. A failure while writing leaves every file as it was. A
// failed rename takes back the files renamed before it that did not exist
// before the call (they are deleted again), so a set of new files comes
// out whole or not at all; files that existed before and were renamed over
// already keep their new content. Raises EInOutError; when the set stays
// half done (a file replaced before, or a new one whose deletion failed)
// the message names the files written and those not written, and it names
// every temporary that could not be removed.
struct NeuerInhalt {
    std::string_view name;
    std::string_view inhalt;
};
void DateienErsetzen(std::span<const NeuerInhalt> dateien);
// As DateiErsetzen(name, ""), except that a file that is empty already only
// has its times set to now: nothing to write, nothing to flush.
void LeereDatei(std::string_view name);

// A file written in blocks through the same path as DateiErsetzen: the
// constructor opens the target's folder and creates the temporary in it,
// Schreiben adds to it, Fertig flushes it and renames it over the target
// within that folder. Without Fertig the destructor removes the temporary
// and the target stays as it was. EInOutError naming the file (and a
// temporary that could not be removed).
class NeueDatei {
public:
    explicit NeueDatei(std::string_view name);
    ~NeueDatei();
    NeueDatei(NeueDatei&& andere) noexcept;
    NeueDatei(const NeueDatei&) = delete;
    NeueDatei& operator=(const NeueDatei&) = delete;
    NeueDatei& operator=(NeueDatei&&) = delete;

    void Schreiben(std::string_view daten);
    void Fertig();

private:
    friend void DateienErsetzen(std::span<const NeuerInhalt> dateien);
    // Flushes the written content (the temporary stays open and locked).
    void Sichern();
    // Renames the flushed temporary over the target and closes it; false
    // with errno set when the rename failed (the temporary then stays).
    bool Umbenennen();
    // Removes the temporary (while it is still locked) and closes it; false
    // when it could not be removed and stays.
    bool Verwerfen();
    // Discards the temporary and raises the write error, naming the
    // temporary too when it stays.
    [[noreturn]] void Scheitern(int fehler);
    std::string TempAnzeige() const;

    std::string name_;
    OffenerOrdner ordner_;
    std::string ziel_;  // the target's own name in ordner_
    std::string temp_;  // the temporary's own name in ordner_ (empty: none)
    int fd_ = -1;
    bool beschrieben_ = false;
};

// The note added to an error when a temporary file (shown as `anzeige`)
// could not be removed again: " Die temporäre Datei "..." konnte nicht
// gelöscht werden."
std::string TemporaereBleibt(std::string_view anzeige);

// Removes the temporaries of the write path ("<name>.neu-XXXXXX", regular
// files only) in `ordner` that no running program holds, as
// UebrigeDateiEntfernen does. Returns how many were removed; never raises.
int UebrigeTemporaereEntfernen(std::string_view ordner);

// Writes everything to `fd`; false with errno set on failure.
bool AllesSchreiben(int fd, const void* daten, std::size_t laenge);
// Whether `name` still names the file open at `fd` (a link at the name does not).
bool GleicheDatei(int fd, std::string_view name);
bool GleicheDatei(int fd, const OffenerOrdner& in, const std::string& name);

// Fresh files ------------------------------------------------------------------
// The one way the program creates a file of a name nobody can foresee (the
// temporaries of the write path, those of lock creation): in the open
// folder `in`, "<ziel><marke>" and `zufall` random letters or digits,
// created anew with O_CREAT | O_EXCL | O_NOFOLLOW (a name that exists, also
// a link, gets another name) and flocked (exclusive) at once, before
// anything is written, so that a program clearing leftovers can tell it
// from one left by a program that stopped. A share that keeps no locks
// gives the file without one (`gesperrt` false). It is created with the
// permissions `modus` (less the process's umask); 0600 keeps it the
// owner's until its content is known to be fit for others.
struct FrischeDatei {
    int fd = -1;           // write-only; -1 with `fehler` set when none was created
    int fehler = 0;
    std::string name;      // its own name in the folder
    bool gesperrt = false;
    // A fresh file of this call that could not be removed again (its own
    // name in the folder); empty when none stays.
    std::string liegenGeblieben;
};
FrischeDatei FrischeDateiAnlegen(const OffenerOrdner& in, std::string_view ziel, std::string_view marke,
                                 std::size_t zufall, unsigned modus = 0666);
// `anzahl` letters or digits nobody can guess.
std::string Zufallszeichen(std::size_t anzahl);
// Removes the fresh file at `name` (a regular file only) when no running
// program holds it: its lock can be taken, so the program that created it
// stopped before it finished. It is removed while this call holds its lock,
// and only when the name still is that file. False when it stays (held,
// gone, not a regular file, not removable); never raises.
bool UebrigeDateiEntfernen(std::string_view name);

// A file refused because it has another name besides (a hard link); the
// text names the file.
class EMehrereNamen : public EInOutError {
public:
    using EInOutError::EInOutError;
};

// Appends bytes at the end of a regular file: in place, one write of the
// new bytes (O_APPEND, so that two writers appending at once both keep
// theirs) and a flush, whatever the file's size. Nothing is written into a
// file that has another name besides, which may be any file of the
// clerk's: the file is opened without following a link and looked at
// through the open file and at the name (device and inode, the number of
// names, the time of its last status change, before and after the look at
// the name) before anything is written; a file whose only name is this
// one belongs to the folder. Looks alone can miss a second name put in and
// taken out between them: an inotify watch set on the open file before the
// looks tells every change of its names made meanwhile, once the folder's
// lock was taken after them. Where no watch can be set (no inotify, its
// limits reached), the look at the name lies between two takings of the
// folder's lock, a file changed too recently for the time of its last
// status change to tell a later change is looked at again a moment later,
// and the file is not appended to in place at all: it is written anew, its
// whole records and the new ones as a fresh file of one name renamed over
// the name. So is, once, the very file this program left by its last
// append, unchanged since and given a second name meanwhile (a snapshot of
// hard links), so the other name keeps its state. Appends in place hold a
// lock of the folder (flock) together, one that writes the file anew holds
// it alone from before it opens the old file until the new one has the
// name, so that no entry appended meanwhile is lost.
// Of a file of records of `satzgroesse` bytes a cut-off last record is no
// part of the file: the new bytes take its place. A missing file is
// created, but only while the name is still free: a file that appears
// meanwhile is appended to instead. A failed write or flush is taken back
// while the file still ends with it. EMehrereNamen naming the file (and
// saying what to do) for a file with another name besides; EInOutError on
// failure, for anything else than a regular file at the name, when the
// name kept leading to another file, when another program kept changing
// the file while it was looked at (and to try again), when the folder's
// lock stayed held by another program, and when the name led to another
// file once the bytes were written (renamed over or removed meanwhile).
void DateiAnhaengen(std::string_view name, const Bytes& inhalt, std::size_t satzgroesse = 1);
// The whole file as bytes for a writer that writes them anew into a file of
// the folder (a purge, a save): read only from a file that has this name
// alone, looked at before and after it is read as DateiAnhaengen looks,
// with or without a watch (a file this program left by an append,
// unchanged since, counts as one of one name), so that no file of the
// clerk's given this name besides ever ends up in the folder's new file. A
// file renamed over the name, or changed, while it was read is read anew.
// EMehrereNamen naming the file for a file with another name besides;
// EInOutError naming the file when it cannot be read, for anything else
// than a regular file at the name, when the name kept leading to another
// file while it was read, and when another program kept changing the file.
Bytes DateiLesenEinName(std::string_view name);
// As DateiLesenEinName for a small file that is read whole and written anew
// (the session file, option files, counters): a file larger than `grenze`
// bytes is not read and raises EInOutError naming the file and the limit,
// as DateiLesen(name, grenze) does.
Bytes DateiLesenEinName(std::string_view name, std::size_t grenze);
// As DateiLesenEinName, at most the first `anzahl` bytes (a file of one
// record: that record).
Bytes DateiAnfangLesenEinName(std::string_view name, std::size_t anzahl);
// Creates an empty file; false when anything (a file, a link, a folder) is
// at the name already (it is left as it is). EInOutError when it cannot be
// created.
bool DateiAnlegen(std::string_view name);
// Deletes a file (a link is deleted itself, never what it points to); false
// when it did not exist or could not be deleted.
bool DateiLoeschen(std::string_view name);
// As DateiLoeschen, and a file deleted stays deleted (its folder is flushed):
// an earlier file that must not come back after a crash.
bool DateiLoeschenDauerhaft(std::string_view name);
// Renames the regular file `alt` to `neu` (a link at `neu` is replaced,
// never followed) and flushes the folder; false with `fehler` set when it
// failed or when no regular file is at `alt`.
bool DateiUmbenennen(std::string_view alt, std::string_view neu, int& fehler);

// For tests: with `abgeschaltet`, no inotify watch is set on a file looked
// at, as where inotify is missing or its limits are reached.
void NamenswacheAbschalten(bool abgeschaltet);

}  // namespace qz
