#pragma once
// File helpers. Names are Windows-1252 text as the program writes them;
// a '\' in a name becomes '/'. Case is kept as written; only listing by a
// mask matches case-insensitively.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/fields.h"

namespace qz {

// The program's name (CP1252, '\' separators allowed) as a path on disk.
std::filesystem::path Pfad(std::string_view name);

// Every file of the data folder is outside input: another user of the share
// may have put a link, a pipe, a device or a folder at any name the program
// uses. No function here follows a link at the file's own name; what is not
// a regular file is refused with an EInOutError that names the file, before
// anything is read from it or written to it (so nothing waits on a pipe and
// nothing is written outside the folder). Links in the folders of a name
// are followed as the system follows them.

// True when a regular file (not a link to one) is at the name.
bool DateiExistiert(std::string_view name);
bool OrdnerExistiert(std::string_view name);
// What is at a name, the name's own entry (a link is Andere).
enum class Dateiart { Fehlt, Datei, Andere };
Dateiart DateiartVon(std::string_view name);
// Names (CP1252, without folder) of the regular files in `ordner` matching
// `maske` ("*.ABR", "QZ-*"; '*' and '?'), case-insensitively, sorted.
// Links and the temporaries of the replace path are never listed.
std::vector<std::string> DateienSuchen(std::string_view ordner, std::string_view maske);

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
// already keep their new content. No temporary stays behind; raises
// EInOutError.
struct NeuerInhalt {
    std::string_view name;
    std::string_view inhalt;
};
void DateienErsetzen(std::span<const NeuerInhalt> dateien);
// As DateiErsetzen(name, ""), except that a file that is empty already only
// has its times set to now: nothing to write, nothing to flush.
void LeereDatei(std::string_view name);

// A file written in blocks through the same path as DateiErsetzen: the
// constructor creates the temporary, Schreiben adds to it, Fertig flushes it
// and renames it over the target. Without Fertig the destructor removes the
// temporary and the target stays as it was. EInOutError naming the file.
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
    void Verwerfen();

    std::string name_;
    std::filesystem::path ziel_;
    std::filesystem::path temp_;
    int fd_ = -1;
    bool beschrieben_ = false;
};

// Removes the temporaries of the write path ("<name>.neu-XXXXXX", regular
// files only) in `ordner` that no running program holds, as
// UebrigeDateiEntfernen does. Returns how many were removed; never raises.
int UebrigeTemporaereEntfernen(std::string_view ordner);

// Writes everything to `fd`; false with errno set on failure.
bool AllesSchreiben(int fd, const void* daten, std::size_t laenge);
// Whether `pfad` still names the file open at `fd` (a link at the name does not).
bool GleicheDatei(int fd, const std::filesystem::path& pfad);

// Fresh files ------------------------------------------------------------------
// The one way the program creates a file of a name nobody can foresee (the
// temporaries of the write path, those of lock creation):
// "<ziel><marke>" and `zufall` random letters or digits, created anew with
// O_CREAT | O_EXCL | O_NOFOLLOW (a name that exists, also a link, gets
// another name) and flocked (exclusive) at once, before anything is written,
// so that a program clearing leftovers can tell it from one left by a
// program that stopped. Returns the write-only descriptor with `pfad` set,
// or -1 with errno set. `gesperrt` tells whether the flock was taken: a
// share that keeps no locks gives the file without one.
int FrischeDateiAnlegen(const std::filesystem::path& ziel, std::string_view marke, std::size_t zufall,
                        std::filesystem::path& pfad, bool& gesperrt);
// `anzahl` letters or digits nobody can guess.
std::string Zufallszeichen(std::size_t anzahl);
// Removes the fresh file at `name` (a regular file only) when no running
// program holds it: its lock can be taken, so the program that created it
// stopped before it finished. It is removed while this call holds its lock,
// and only when the name still is that file. False when it stays (held,
// gone, not a regular file, not removable); never raises.
bool UebrigeDateiEntfernen(std::string_view name);

// Appends bytes to a regular file; a missing one is created (exclusively,
// so a name that appears meanwhile is not overwritten). EInOutError on
// failure and for anything else than a regular file at the name.
void DateiAnhaengen(std::string_view name, const Bytes& inhalt);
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

}  // namespace qz
