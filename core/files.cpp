#include "core/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <random>
#include <system_error>
#include <thread>
#include <utility>

#include "core/cp1252.h"
#include "core/errors.h"

namespace qz {

namespace {

namespace fs = std::filesystem;

// Stand for a refusal where an errno value is expected.
constexpr int kKeineDatei = -1;    // something else than a regular file at the name
constexpr int kOrdnerLink = -2;    // a link at a folder's name
constexpr int kKeinOrdner = -3;    // something else than a folder or a link at a folder's name
constexpr int kMehrereNamen = -4;  // a regular file that has another name besides
constexpr int kErsetzt = -5;       // the name led to another file while the file was read
constexpr int kErsetztBeimSchreiben = -6;  // the name led to another file once the file was written
constexpr int kVeraendert = -7;    // the file's status kept changing while it was looked at

bool OrdnerVerweigert(int fehler) { return fehler == kOrdnerLink || fehler == kKeinOrdner; }

std::string Grund(int fehler) {
    switch (fehler) {
        case kKeineDatei:
        case ELOOP:  // O_NOFOLLOW met a link
        case ENXIO:  // a pipe without reader, a device without driver
            return "Keine gewöhnliche Datei (Verknüpfung, Pipe, Gerät oder Ordner)";
        case kMehrereNamen:
            return "Die Datei hat noch einen weiteren Namen (harte Verknüpfung)";
        case kErsetzt:
            return "Ihr Name wurde während des Lesens einer anderen Datei gegeben";
        case kErsetztBeimSchreiben:
            return "Ihr Name wurde während des Schreibens einer anderen Datei gegeben; der neue Eintrag steht "
                   "womöglich nicht in ihr";
        case kVeraendert:
            return "Ein anderes Programm hat die Datei während der Prüfung fortlaufend verändert";
        case ENOENT:
        case ENOTDIR:
            return "Datei nicht gefunden";
        case EACCES:
        case EPERM:
            return "Zugriff verweigert";
        case ENOSPC:
        case EDQUOT:
            return "Kein Speicherplatz auf dem Datenträger";
        case EROFS:
            return "Datenträger ist schreibgeschützt";
        case EISDIR:
            return "Der Name bezeichnet einen Ordner";
        case EBUSY:
        case ETXTBSY:
        case EAGAIN:  // an open refused by a lock another program holds
        case ENOLCK:
            return "Datei wird von einer anderen Anwendung verwendet";
        default:
            return "E/A-Fehler " + std::to_string(fehler);
    }
}

// Why a folder cannot be used or created, in the clerk's words.
std::string OrdnerGrund(int fehler) {
    switch (fehler) {
        case kOrdnerLink:
            return "An seiner Stelle liegt eine Verknüpfung; ihr wird nicht gefolgt.";
        case kKeinOrdner:
        case EEXIST:
        case ENOTDIR:
            return "An seiner Stelle liegt eine Datei gleichen Namens.";
        case EACCES:
        case EPERM:
            return "Zugriff verweigert.";
        case ENOSPC:
        case EDQUOT:
            return "Kein Speicherplatz auf dem Datenträger.";
        case EROFS:
            return "Der Datenträger ist schreibgeschützt.";
        case ENOENT:
            return "Der übergeordnete Ordner fehlt.";
        default:
            return "Systemfehler " + std::to_string(fehler) + ".";
    }
}

// What the clerk can do about a file with a second name: a file of this
// folder that a snapshot of hard links shares is made a file of its own by
// a copy; any other file's name is taken away.
std::string MehrereNamenRat(std::string_view name) {
    return " Gehört sie zu den Daten dieses Ordners, ersetzen Sie sie durch eine Kopie von ihr; sonst entfernen Sie "
           "den Namen \"" + std::string(name) + "\" der anderen Datei.";
}

std::string FehlerText(std::string_view name, int fehler, std::string_view verb) {
    std::string rat;
    if (fehler == kMehrereNamen) rat = MehrereNamenRat(name);
    if (fehler == kVeraendert) rat = " Versuchen Sie es bitte noch einmal.";
    return "Die Datei \"" + std::string(name) + "\" kann nicht " + std::string(verb) + " werden: " + Grund(fehler) + "." +
           rat;
}

std::string LeseFehlerText(std::string_view name, int fehler) { return FehlerText(name, fehler, "gelesen"); }

[[noreturn]] void LeseFehler(std::string_view name, int fehler) { throw EInOutError(LeseFehlerText(name, fehler)); }

std::string SchreibFehlerText(std::string_view name, int fehler) { return FehlerText(name, fehler, "geschrieben"); }

[[noreturn]] void SchreibFehler(std::string_view name, int fehler) { throw EInOutError(SchreibFehlerText(name, fehler)); }

// The folder `ordner` refused or failed; `verb` says what was to be done with it.
[[noreturn]] void OrdnerFehler(std::string_view ordner, int fehler, std::string_view verb) {
    const std::string text = "Der Ordner \"" + std::string(ordner) + "\" kann nicht " + std::string(verb) +
                             " werden. " + OrdnerGrund(fehler);
    if (OrdnerVerweigert(fehler)) throw EOrdnerVerweigert(text);
    throw EInOutError(text);
}

// The same error with more text, of the same kind.
[[noreturn]] void MitZusatz(const EInOutError& e, const std::string& zusatz) {
    if (dynamic_cast<const EOrdnerVerweigert*>(&e)) throw EOrdnerVerweigert(e.what() + zusatz);
    throw EInOutError(e.what() + zusatz);
}

}  // namespace

std::string TemporaereBleibt(std::string_view anzeige) {
    return " Die temporäre Datei \"" + std::string(anzeige) + "\" konnte nicht gelöscht werden.";
}

bool AllesSchreiben(int fd, const void* daten, std::size_t laenge) {
    const auto* p = static_cast<const std::uint8_t*>(daten);
    while (laenge > 0) {
        const ssize_t n = ::write(fd, p, laenge);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        laenge -= static_cast<std::size_t>(n);
    }
    return true;
}

namespace {

std::uint8_t Gross(std::uint8_t c) {
    if (c >= 'a' && c <= 'z') return static_cast<std::uint8_t>(c - 0x20);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<std::uint8_t>(c - 0x20);
    switch (c) {
        case 0x9A: return 0x8A;  // š
        case 0x9C: return 0x8C;  // œ
        case 0x9E: return 0x8E;  // ž
        case 0xFF: return 0x9F;  // ÿ
        default: return c;
    }
}

std::string GrossText(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(Gross(static_cast<std::uint8_t>(c)));
    return r;
}

// '*' any run of characters, '?' exactly one; both texts already upper case.
bool PasstZuMaske(std::string_view name, std::string_view maske) {
    std::size_t n = 0, m = 0;
    std::size_t sternM = std::string_view::npos, sternN = 0;
    while (n < name.size()) {
        if (m < maske.size() && (maske[m] == '?' || maske[m] == name[n])) {
            ++n;
            ++m;
        } else if (m < maske.size() && maske[m] == '*') {
            sternM = m++;
            sternN = n;
        } else if (sternM != std::string_view::npos) {
            m = sternM + 1;
            n = ++sternN;
        } else {
            return false;
        }
    }
    while (m < maske.size() && maske[m] == '*') ++m;
    return m == maske.size();
}

constexpr std::string_view kZufallsZeichen = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kTempMarke = ".neu-";
constexpr std::size_t kTempZufall = 6;

// Whether a file name (without folder) is one of the write path's temporaries.
bool IstTemporaere(std::string_view name) {
    if (name.size() <= kTempMarke.size() + kTempZufall) return false;
    const std::size_t marke = name.size() - kTempZufall - kTempMarke.size();
    if (name.substr(marke, kTempMarke.size()) != kTempMarke) return false;
    for (char c : name.substr(name.size() - kTempZufall))
        if (kZufallsZeichen.find(c) == std::string_view::npos) return false;
    return true;
}

}  // namespace

fs::path Pfad(std::string_view name) {
    std::string s(name);
    std::replace(s.begin(), s.end(), '\\', '/');
    return fs::path(Cp1252ZuUtf8(s));
}

// Folders -------------------------------------------------------------------------

// Access to the open folder's descriptor for this file.
struct OrdnerZugang {
    static OffenerOrdner Neu(int fd, std::string name) { return OffenerOrdner(fd, std::move(name)); }
};

OffenerOrdner::~OffenerOrdner() {
    if (fd_ >= 0) ::close(fd_);
}

OffenerOrdner::OffenerOrdner(OffenerOrdner&& andere) noexcept
    : fd_(std::exchange(andere.fd_, -1)),
      arbeitsordner_(std::exchange(andere.arbeitsordner_, false)),
      name_(std::move(andere.name_)) {}

OffenerOrdner& OffenerOrdner::operator=(OffenerOrdner&& andere) noexcept {
    if (this != &andere) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(andere.fd_, -1);
        arbeitsordner_ = std::exchange(andere.arbeitsordner_, false);
        name_ = std::move(andere.name_);
    }
    return *this;
}

OffenerOrdner OffenerOrdner::Arbeitsordner() {
    OffenerOrdner o;
    o.arbeitsordner_ = true;
    return o;
}

int OffenerOrdner::Fd() const { return fd_ >= 0 ? fd_ : AT_FDCWD; }

std::string OffenerOrdner::Eintrag(std::string_view name) const {
    if (name_.empty()) return std::string(name);
    const char letztes = name_.back();
    return name_ + (letztes == '\\' || letztes == '/' ? "" : "\\") + std::string(name);
}

namespace {

bool Trenner(char c) { return c == '/' || c == '\\'; }

// One part of a name: as the system spells it, and where it ends in the name.
struct Teil {
    std::string name;
    std::size_t ende;
};

std::vector<Teil> Teile(std::string_view name) {
    std::vector<Teil> teile;
    std::size_t i = 0;
    while (i < name.size()) {
        while (i < name.size() && Trenner(name[i])) ++i;
        const std::size_t anfang = i;
        while (i < name.size() && !Trenner(name[i])) ++i;
        if (i > anfang) teile.push_back({Cp1252ZuUtf8(name.substr(anfang, i - anfang)), i});
    }
    return teile;
}

constexpr int kOrdnerFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// Opens the folder `teil` in `dfd` without following a link; `anlegen`
// creates it first when it is missing. -1 with `fehler` set: the errno
// value, kOrdnerLink or kKeinOrdner.
int Unterordner(int dfd, const std::string& teil, bool anlegen, int& fehler) {
    int fd = ::openat(dfd, teil.c_str(), kOrdnerFlags);
    if (fd < 0 && errno == ENOENT && anlegen) {
        if (::mkdirat(dfd, teil.c_str(), 0777) != 0 && errno != EEXIST) {
            fehler = errno;
            return -1;
        }
        fd = ::openat(dfd, teil.c_str(), kOrdnerFlags);
    }
    if (fd >= 0) {
        fehler = 0;
        return fd;
    }
    fehler = errno;
    if (fehler == ELOOP || fehler == ENOTDIR) {
        struct stat st {};
        const bool link = ::fstatat(dfd, teil.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
        fehler = link || fehler == ELOOP ? kOrdnerLink : kKeinOrdner;
    }
    return -1;
}

// The walk of the first `anzahl` parts of a name as folders. On success
// `ordner` is open; otherwise the error, with `wo` the name of the folder
// that failed (CP1252, as written in the name).
int OrdnerGehen(std::string_view name, const std::vector<Teil>& teile, std::size_t anzahl, bool letztenAnlegen,
                OffenerOrdner& ordner, std::string& wo) {
    int dfd = AT_FDCWD;
    if (!name.empty() && Trenner(name.front())) {
        dfd = ::openat(AT_FDCWD, "/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd < 0) {
            wo = "/";
            return errno;
        }
    }
    for (std::size_t i = 0; i < anzahl; ++i) {
        int fehler = 0;
        const int fd = Unterordner(dfd, teile[i].name, letztenAnlegen && i + 1 == anzahl, fehler);
        if (dfd >= 0) ::close(dfd);
        if (fd < 0) {
            wo = std::string(name.substr(0, teile[i].ende));
            return fehler;
        }
        dfd = fd;
    }
    const std::string ordnerName(name.substr(0, anzahl > 0 ? teile[anzahl - 1].ende : (dfd >= 0 ? 1 : 0)));
    ordner = dfd >= 0 ? OrdnerZugang::Neu(dfd, ordnerName) : OffenerOrdner::Arbeitsordner();
    return 0;
}

// A name walked up to its last part: the open folder and the part's own
// name in it. `fehler` 0 when the folder is open, else the failure of the
// folder `wo`.
struct Ort {
    OffenerOrdner ordner;
    std::string blatt;  // empty when the name is empty or ends with a separator
    int fehler = 0;
    std::string wo;
    int Fd() const { return ordner.Fd(); }
    const char* B() const { return blatt.c_str(); }
};

Ort OrtSuchen(std::string_view name) {
    Ort ort;
    const std::vector<Teil> teile = Teile(name);
    std::size_t ordnerTeile = teile.size();
    if (!teile.empty() && !Trenner(name.back())) {
        ort.blatt = teile.back().name;
        --ordnerTeile;
    }
    ort.fehler = OrdnerGehen(name, teile, ordnerTeile, false, ort.ordner, ort.wo);
    return ort;
}

// The name walked for writing: its folder open, its own name not empty. A
// refused folder raises EOrdnerVerweigert naming it, any other failure the
// write error of the name (a name that ends with a separator names a folder).
Ort SchreibOrt(std::string_view name) {
    Ort ort = OrtSuchen(name);
    if (OrdnerVerweigert(ort.fehler)) OrdnerFehler(ort.wo, ort.fehler, "geöffnet");
    if (ort.fehler != 0) SchreibFehler(name, ort.fehler);
    if (ort.blatt.empty()) SchreibFehler(name, EISDIR);
    return ort;
}

// The walk of a whole name as a folder.
int GanzerOrdner(std::string_view name, bool anlegen, OffenerOrdner& ordner, std::string& wo) {
    const std::vector<Teil> teile = Teile(name);
    return OrdnerGehen(name, teile, teile.size(), anlegen, ordner, wo);
}

// Makes the names created, renamed and removed in the folder durable;
// false with errno set when that failed. The write path does not ask: a
// failure there leaves the new content in place.
bool OrdnerFlushen(const OffenerOrdner& ordner) {
    if (ordner.Fd() != AT_FDCWD) return ::fsync(ordner.Fd()) == 0;
    const int fd = ::openat(AT_FDCWD, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    const int fehler = errno;
    ::close(fd);
    errno = fehler;
    return ok;
}

// The folder's device and inode, to tell two open folders apart.
std::pair<dev_t, ino_t> Kennung(const OffenerOrdner& ordner) {
    struct stat st {};
    if (::fstatat(ordner.Fd(), ".", &st, 0) != 0) return {0, 0};
    return {st.st_dev, st.st_ino};
}

// Every entry of an open folder (without "." and ".."), as the system spells
// it; false with errno set when it cannot be read.

bool Eintraege(const OffenerOrdner& ordner, std::vector<std::string>& namen) {
    const int fd = ::openat(ordner.Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    DIR* d = ::fdopendir(fd);
    if (!d) {
        const int fehler = errno;
        ::close(fd);
        errno = fehler;
        return false;
    }
    errno = 0;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view n(e->d_name);
        if (n != "." && n != "..") namen.emplace_back(n);
        errno = 0;
    }
    const int fehler = errno;
    ::closedir(d);
    errno = fehler;
    return fehler == 0;
}

// The folder `ordner` ("" for the working folder) walked and opened, and its
// entries; false when it is refused, missing or cannot be read.
bool OrdnerLesen(std::string_view ordner, OffenerOrdner& o, std::vector<std::string>& eintraege) {
    std::string wo;
    return GanzerOrdner(ordner.empty() ? std::string_view(".") : ordner, false, o, wo) == 0 && Eintraege(o, eintraege);
}

}  // namespace

OffenerOrdner OffenerOrdner::Oeffnen(std::string_view ordner) {
    OffenerOrdner o;
    std::string wo;
    const int fehler = GanzerOrdner(ordner, false, o, wo);
    if (fehler != 0) OrdnerFehler(wo, fehler, "geöffnet");
    return o;
}

OffenerOrdner OffenerOrdner::Anlegen(std::string_view ordner) {
    OffenerOrdner o;
    std::string wo;
    const std::vector<Teil> teile = Teile(ordner);
    const int fehler = OrdnerGehen(ordner, teile, teile.size(), true, o, wo);
    if (fehler == 0) return o;
    const std::string selbst(teile.empty() ? ordner : ordner.substr(0, teile.back().ende));
    // A folder above that is missing is told under the folder's own name.
    if (wo == selbst || fehler == ENOENT) OrdnerFehler(selbst, fehler, "angelegt");
    OrdnerFehler(wo, fehler, "geöffnet");
}

OffenerOrdner OffenerOrdner::AnlegenWieAngegeben(std::string_view ordner) {
    const std::vector<Teil> teile = Teile(ordner);
    const bool absolut = !ordner.empty() && Trenner(ordner.front());
    // A folder of the working folder itself has nothing above it to take.
    if (teile.empty() || (!absolut && teile.size() == 1)) return Anlegen(ordner);
    // The folder above as the clerk wrote it (a relative one from the working
    // folder): the kernel resolves its links once, and the folder opened is
    // the one used from here on.
    const std::string oben(ordner.substr(0, teile.size() > 1 ? teile[teile.size() - 2].ende : 1));
    const std::string selbst(ordner.substr(0, teile.back().ende));
    const int obenFd = ::open(Pfad(oben).c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (obenFd < 0) {
        const int fehler = errno;
        // A folder above that is missing is told under the folder's own name.
        if (fehler == ENOENT) OrdnerFehler(selbst, fehler, "angelegt");
        OrdnerFehler(oben, fehler, "geöffnet");
    }
    const OffenerOrdner obenOffen = OrdnerZugang::Neu(obenFd, oben);
    // Below it nothing follows a link.
    int fehler = 0;
    const int fd = Unterordner(obenOffen.Fd(), teile.back().name, true, fehler);
    if (fd < 0) OrdnerFehler(selbst, fehler, "angelegt");
    return OrdnerZugang::Neu(fd, selbst);
}

void OrdnerAnlegen(std::string_view ordner) { OffenerOrdner::Anlegen(ordner); }

bool OrdnerExistiert(std::string_view name) {
    if (name.empty()) return false;
    OffenerOrdner o;
    std::string wo;
    return GanzerOrdner(name, false, o, wo) == 0;
}

OffenerOrdner NeuenOrdnerAnlegen(const OffenerOrdner& in, std::string_view name) {
    const std::string eigen = Cp1252ZuUtf8(name);
    if (::mkdirat(in.Fd(), eigen.c_str(), 0777) != 0) {
        if (errno == EEXIST) return OffenerOrdner();
        OrdnerFehler(in.Eintrag(name), errno, "angelegt");
    }
    int fehler = 0;
    const int fd = Unterordner(in.Fd(), eigen, false, fehler);
    if (fd < 0) {
        // Swapped for something else before it could be opened.
        if (OrdnerVerweigert(fehler) || fehler == ENOENT) return OffenerOrdner();
        OrdnerFehler(in.Eintrag(name), fehler, "geöffnet");
    }
    OffenerOrdner neu = OrdnerZugang::Neu(fd, in.Eintrag(name));
    std::vector<std::string> namen;
    if (!Eintraege(neu, namen)) OrdnerFehler(neu.Name(), errno, "gelesen");
    // Another folder swapped in before it was opened.
    if (!namen.empty()) return OffenerOrdner();
    return neu;
}

bool NameVergeben(const OffenerOrdner& in, std::string_view name) {
    struct stat st {};
    return ::fstatat(in.Fd(), Cp1252ZuUtf8(name).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

std::vector<std::string> OrdnerInhalt(const OffenerOrdner& ordner) {
    std::vector<std::string> namen;
    if (!Eintraege(ordner, namen)) OrdnerFehler(ordner.Name(), errno, "gelesen");
    for (std::string& n : namen) n = Utf8ZuCp1252(n);
    std::sort(namen.begin(), namen.end());
    return namen;
}

void OrdnerEintraegeSichern(const OffenerOrdner& ordner) {
    if (!OrdnerFlushen(ordner)) OrdnerFehler(ordner.Name(), errno, "gesichert");
}

bool UmbenennenOhneErsetzen(const OffenerOrdner& in, std::string_view alt, std::string_view neu, int& fehler) {
    const std::string a = Cp1252ZuUtf8(alt), n = Cp1252ZuUtf8(neu);
    int r = ::renameat2(in.Fd(), a.c_str(), in.Fd(), n.c_str(), RENAME_NOREPLACE);
    if (r != 0 && (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
        // A file system without the flag: a rename over an existing folder
        // fails unless it is empty, over anything else when it is no folder;
        // the test before it leaves only an empty folder made in between.
        struct stat st {};
        if (::fstatat(in.Fd(), n.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            errno = EEXIST;
        } else if (errno == ENOENT) {
            r = ::renameat(in.Fd(), a.c_str(), in.Fd(), n.c_str());
        }
    }
    if (r != 0) {
        fehler = errno;
        return false;
    }
    OrdnerFlushen(in);
    fehler = 0;
    return true;
}

bool GleicherOrdner(const OffenerOrdner& in, std::string_view name, const OffenerOrdner& ordner) {
    struct stat offen {};
    struct stat benannt {};
    return ::fstatat(ordner.Fd(), ".", &offen, 0) == 0 &&
           ::fstatat(in.Fd(), Cp1252ZuUtf8(name).c_str(), &benannt, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISDIR(benannt.st_mode) && offen.st_dev == benannt.st_dev && offen.st_ino == benannt.st_ino;
}

bool VerknuepfungEntfernen(const OffenerOrdner& in, std::string_view name) {
    const std::string eigen = Cp1252ZuUtf8(name);
    struct stat st {};
    // unlinkat without AT_REMOVEDIR never removes a folder, should one be
    // put at the name after this test.
    if (::fstatat(in.Fd(), eigen.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(st.st_mode) ||
        ::unlinkat(in.Fd(), eigen.c_str(), 0) != 0)
        return false;
    OrdnerFlushen(in);
    return true;
}

Dateiort DateiortVon(std::string_view name) {
    Ort ort = OrtSuchen(name);
    if (ort.fehler != 0) OrdnerFehler(ort.wo, ort.fehler, "geöffnet");
    return Dateiort{std::move(ort.ordner), std::move(ort.blatt)};
}

namespace {

// Whether `name` in the folder `dfd` is the file open at `fd` (a link at the
// name is not).
bool GleicheDateiIn(int fd, int dfd, const char* name) {
    struct stat offen {};
    struct stat benannt {};
    return ::fstat(fd, &offen) == 0 && ::fstatat(dfd, name, &benannt, AT_SYMLINK_NOFOLLOW) == 0 &&
           offen.st_dev == benannt.st_dev && offen.st_ino == benannt.st_ino;
}

}  // namespace

bool GleicheDatei(int fd, const OffenerOrdner& in, const std::string& name) {
    return GleicheDateiIn(fd, in.Fd(), name.c_str());
}

bool GleicheDatei(int fd, std::string_view name) {
    const Ort ort = OrtSuchen(name);
    return ort.fehler == 0 && !ort.blatt.empty() && GleicheDatei(fd, ort.ordner, ort.blatt);
}

// Probing and listing -----------------------------------------------------------

bool DateiExistiert(std::string_view name) { return DateiartVon(name) == Dateiart::Datei; }

Dateiart DateiartVon(std::string_view name) {
    if (name.empty()) return Dateiart::Fehlt;
    const Ort ort = OrtSuchen(name);
    // A folder that is a link or no folder stands in the way of the name.
    if (OrdnerVerweigert(ort.fehler)) return Dateiart::Andere;
    if (ort.fehler != 0 || ort.blatt.empty()) return Dateiart::Fehlt;
    struct stat st {};
    if (::fstatat(ort.Fd(), ort.B(), &st, AT_SYMLINK_NOFOLLOW) != 0) return Dateiart::Fehlt;
    return S_ISREG(st.st_mode) ? Dateiart::Datei : Dateiart::Andere;
}

std::vector<std::string> DateienSuchen(std::string_view ordner, std::string_view maske) {
    std::vector<std::string> namen;
    OffenerOrdner o;
    std::vector<std::string> eintraege;
    if (!OrdnerLesen(ordner, o, eintraege)) return namen;
    const std::string m = maske == "*.*" ? std::string("*") : GrossText(maske);
    for (const std::string& eintrag : eintraege) {
        struct stat st {};
        if (::fstatat(o.Fd(), eintrag.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        std::string name = Utf8ZuCp1252(eintrag);
        if (IstTemporaere(name)) continue;
        if (PasstZuMaske(GrossText(name), m)) namen.push_back(std::move(name));
    }
    std::sort(namen.begin(), namen.end(), [](const std::string& a, const std::string& b) {
        const std::string ga = GrossText(a), gb = GrossText(b);
        return ga != gb ? ga < gb : a < b;
    });
    return namen;
}

bool DateiAelterAls(std::string_view name, std::chrono::seconds alter) {
    const Ort ort = OrtSuchen(name);
    struct stat st {};
    if (ort.fehler != 0 || ort.blatt.empty() || ::fstatat(ort.Fd(), ort.B(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(st.st_mode))
        return false;
    timespec jetzt {};
    ::clock_gettime(CLOCK_REALTIME, &jetzt);
    return st.st_mtim.tv_sec + alter.count() < jetzt.tv_sec;
}

// Opening -----------------------------------------------------------------------

OffeneDatei::~OffeneDatei() {
    if (fd_ >= 0) ::close(fd_);
}

OffeneDatei& OffeneDatei::operator=(OffeneDatei&& andere) noexcept {
    if (this != &andere) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = andere.fd_;
        andere.fd_ = -1;
    }
    return *this;
}

namespace {

// Opens `name` in `dfd` with O_NOFOLLOW | O_NONBLOCK and takes only a
// regular file; -1 with `fehler` set to the errno value, kKeineDatei for
// anything else at the name.
int RegulaerOeffnen(int dfd, const char* name, int flags, int& fehler) {
    const int fd = ::openat(dfd, name, flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        fehler = errno;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        fehler = errno;
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        fehler = kKeineDatei;
        return -1;
    }
    const int status = ::fcntl(fd, F_GETFL);
    if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    fehler = 0;
    return fd;
}

bool Verweigert(int fehler) {
    return fehler == kKeineDatei || fehler == ELOOP || fehler == ENXIO || fehler == EISDIR;
}

}  // namespace

OffeneDatei DateiOeffnen(std::string_view name, Zugriff zugriff, int& fehler) {
    const Ort ort = OrtSuchen(name);
    if (OrdnerVerweigert(ort.fehler)) OrdnerFehler(ort.wo, ort.fehler, "geöffnet");
    if (ort.fehler != 0) {
        fehler = ort.fehler;
        return OffeneDatei();
    }
    // An empty name or one that ends with a separator names a folder.
    if (ort.blatt.empty()) LeseFehler(name, kKeineDatei);
    const int flags = zugriff == Zugriff::Lesen ? O_RDONLY : O_RDWR;
    const int fd = RegulaerOeffnen(ort.Fd(), ort.B(), flags, fehler);
    // O_RDWR on a folder fails with EISDIR: a folder is refused as well.
    if (fd < 0 && Verweigert(fehler)) LeseFehler(name, kKeineDatei);
    return OffeneDatei(fd);
}

OffeneDatei DateiOeffnenLesen(std::string_view name) {
    int fehler = 0;
    OffeneDatei datei = DateiOeffnen(name, Zugriff::Lesen, fehler);
    if (!datei.Offen()) LeseFehler(name, fehler);
    return datei;
}

namespace {

// Reads up to `grenze` bytes of an open file.
Bytes Lesen(std::string_view name, int fd, std::size_t grenze) {
    Bytes inhalt;
    struct stat st {};
    // Read straight into the content as far as the size said; beyond that (a
    // file that grew meanwhile, or no size) through the buffer.
    if (::fstat(fd, &st) == 0 && st.st_size > 0)
        inhalt.resize(std::min(grenze, static_cast<std::size_t>(st.st_size)));
    std::size_t gelesen = 0;
    std::uint8_t puffer[65536];
    while (gelesen < grenze) {
        const bool direkt = gelesen < inhalt.size();
        const ssize_t n = direkt ? ::read(fd, inhalt.data() + gelesen, inhalt.size() - gelesen)
                                 : ::read(fd, puffer, std::min(sizeof puffer, grenze - gelesen));
        if (n < 0) {
            if (errno == EINTR) continue;
            LeseFehler(name, errno);
        }
        if (n == 0) break;
        if (direkt) {
            gelesen += static_cast<std::size_t>(n);
        } else {
            inhalt.insert(inhalt.end(), puffer, puffer + n);
            gelesen = inhalt.size();
        }
    }
    inhalt.resize(gelesen);
    return inhalt;
}

}  // namespace

Bytes DateiLesen(std::string_view name) {
    const OffeneDatei datei = DateiOeffnenLesen(name);
    return Lesen(name, datei.Fd(), static_cast<std::size_t>(-1));
}

namespace {

// The whole open file when it holds at most `grenze` bytes; a larger one is
// not read and raises EInOutError naming the file and the limit.
Bytes LesenBis(std::string_view name, int fd, std::size_t grenze) {
    struct stat st {};
    const bool zuGross = ::fstat(fd, &st) == 0 && static_cast<std::uint64_t>(st.st_size) > grenze;
    // A file that grows while it is read counts as well: one byte more than
    // the limit is read to tell.
    Bytes inhalt = zuGross ? Bytes{} : Lesen(name, fd, grenze + 1);
    if (zuGross || inhalt.size() > grenze)
        throw EInOutError("Die Datei \"" + std::string(name) + "\" kann nicht gelesen werden: Sie ist größer als " +
                          std::to_string(grenze) + " Bytes.");
    return inhalt;
}

}  // namespace

Bytes DateiLesen(std::string_view name, std::size_t grenze) {
    const OffeneDatei datei = DateiOeffnenLesen(name);
    return LesenBis(name, datei.Fd(), grenze);
}

Bytes DateiAnfangLesen(std::string_view name, std::size_t anzahl) {
    const OffeneDatei datei = DateiOeffnenLesen(name);
    return Lesen(name, datei.Fd(), anzahl);
}

void DateiLesefehler(std::string_view name, int fehler) { LeseFehler(name, fehler); }

// Writing -------------------------------------------------------------------------

NeueDatei::NeueDatei(std::string_view name) : name_(name) {
    Ort ort = SchreibOrt(name);
    ordner_ = std::move(ort.ordner);
    ziel_ = std::move(ort.blatt);
    FrischeDatei frisch = FrischeDateiAnlegen(ordner_, ziel_, kTempMarke, kTempZufall);
    if (frisch.fd < 0) {
        const std::string zusatz =
            frisch.liegenGeblieben.empty() ? "" : TemporaereBleibt(name_ + frisch.liegenGeblieben.substr(ziel_.size()));
        throw EInOutError(SchreibFehlerText(name_, frisch.fehler) + zusatz);
    }
    fd_ = frisch.fd;
    temp_ = std::move(frisch.name);
}

NeueDatei::NeueDatei(NeueDatei&& andere) noexcept
    : name_(std::move(andere.name_)),
      ordner_(std::move(andere.ordner_)),
      ziel_(std::move(andere.ziel_)),
      temp_(std::exchange(andere.temp_, std::string())),
      fd_(std::exchange(andere.fd_, -1)),
      beschrieben_(andere.beschrieben_) {}

NeueDatei::~NeueDatei() { Verwerfen(); }

std::string NeueDatei::TempAnzeige() const { return name_ + temp_.substr(std::min(ziel_.size(), temp_.size())); }

bool NeueDatei::Verwerfen() {
    bool weg = true;
    if (!temp_.empty()) {
        // Removed while still locked: no other program ever takes it for a leftover.
        weg = ::unlinkat(ordner_.Fd(), temp_.c_str(), 0) == 0 || errno == ENOENT;
        if (weg) temp_.clear();
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    return weg;
}

void NeueDatei::Scheitern(int fehler) {
    const std::string anzeige = TempAnzeige();
    const bool weg = Verwerfen();
    throw EInOutError(SchreibFehlerText(name_, fehler) + (weg ? "" : TemporaereBleibt(anzeige)));
}

void NeueDatei::Schreiben(std::string_view daten) {
    if (fd_ < 0) SchreibFehler(name_, EBADF);
    if (daten.empty()) return;
    beschrieben_ = true;
    if (!AllesSchreiben(fd_, daten.data(), daten.size())) Scheitern(errno);
}

void NeueDatei::Sichern() {
    if (fd_ < 0) SchreibFehler(name_, EBADF);
    // An empty file has no data to flush: the folder's flush after the
    // rename makes its creation durable together with the rename.
    if (beschrieben_ && ::fsync(fd_) != 0) Scheitern(errno);
}

bool NeueDatei::Umbenennen() {
    if (::renameat(ordner_.Fd(), temp_.c_str(), ordner_.Fd(), ziel_.c_str()) != 0) return false;
    temp_.clear();
    // The content is flushed already; the lock ends with the descriptor.
    ::close(fd_);
    fd_ = -1;
    return true;
}

void NeueDatei::Fertig() {
    Sichern();
    if (!Umbenennen()) Scheitern(errno);
    OrdnerFlushen(ordner_);
}

void DateiErsetzen(std::string_view name, const Bytes& inhalt) {
    DateiErsetzen(name, std::string_view(reinterpret_cast<const char*>(inhalt.data()), inhalt.size()));
}

void DateiErsetzen(std::string_view name, std::string_view inhalt) {
    NeueDatei datei(name);
    datei.Schreiben(inhalt);
    datei.Fertig();
}

namespace {

std::string Aufzaehlung(const std::vector<std::string>& namen) {
    std::string text;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        if (i > 0) text += i + 1 == namen.size() ? " und " : ", ";
        text += "\"" + namen[i] + "\"";
    }
    return text;
}

}  // namespace

void DateienErsetzen(std::span<const NeuerInhalt> dateien) {
    std::vector<NeueDatei> neu;
    neu.reserve(dateien.size());
    // The temporaries made so far are removed; one that stays is named.
    auto verwerfen = [&neu](std::size_t ab) {
        std::string zusatz;
        for (std::size_t k = ab; k < neu.size(); ++k) {
            const std::string anzeige = neu[k].TempAnzeige();
            if (!neu[k].Verwerfen()) zusatz += TemporaereBleibt(anzeige);
        }
        return zusatz;
    };
    try {
        for (const NeuerInhalt& d : dateien) {
            neu.emplace_back(d.name);
            neu.back().Schreiben(d.inhalt);
        }
        for (NeueDatei& d : neu) d.Sichern();
    } catch (const EInOutError& e) {
        const std::string zusatz = verwerfen(0);
        if (zusatz.empty()) throw;
        MitZusatz(e, zusatz);
    }
    std::vector<bool> warDa;
    warDa.reserve(neu.size());
    for (const NeueDatei& d : neu) {
        struct stat st {};
        warDa.push_back(::fstatat(d.ordner_.Fd(), d.ziel_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0);
    }
    auto flushen = [&neu](std::size_t bis) {
        // Each folder once.
        std::vector<std::pair<dev_t, ino_t>> geflusht;
        for (std::size_t i = 0; i < bis; ++i) {
            const auto kennung = Kennung(neu[i].ordner_);
            if (std::find(geflusht.begin(), geflusht.end(), kennung) != geflusht.end()) continue;
            geflusht.push_back(kennung);
            OrdnerFlushen(neu[i].ordner_);
        }
    };
    for (std::size_t i = 0; i < neu.size(); ++i) {
        if (neu[i].Umbenennen()) continue;
        const int fehler = errno;
        // The new files already in place are taken back: a set of new files
        // is whole or not there. What stays is named.
        std::vector<std::string> geschrieben;
        for (std::size_t j = 0; j < i; ++j) {
            if (warDa[j] || (::unlinkat(neu[j].ordner_.Fd(), neu[j].ziel_.c_str(), 0) != 0 && errno != ENOENT))
                geschrieben.emplace_back(dateien[j].name);
        }
        flushen(i);
        std::string zusatz;
        if (!geschrieben.empty()) {
            std::vector<std::string> nicht;
            for (std::size_t k = i; k < dateien.size(); ++k) nicht.emplace_back(dateien[k].name);
            zusatz = " Die zusammengehörigen Dateien sind damit unvollständig: geschrieben " + Aufzaehlung(geschrieben) +
                     ", nicht geschrieben " + Aufzaehlung(nicht) + ".";
        }
        zusatz += verwerfen(i);
        throw EInOutError(SchreibFehlerText(dateien[i].name, fehler) + zusatz);
    }
    flushen(neu.size());
}

void LeereDatei(std::string_view name) {
    {
        const Ort ort = OrtSuchen(name);
        struct stat st {};
        if (ort.fehler == 0 && !ort.blatt.empty() &&
            ::fstatat(ort.Fd(), ort.B(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) && st.st_size == 0 &&
            ::utimensat(ort.Fd(), ort.B(), nullptr, AT_SYMLINK_NOFOLLOW) == 0)
            return;
    }
    DateiErsetzen(name, std::string_view{});
}

// Fresh files ---------------------------------------------------------------------

std::string Zufallszeichen(std::size_t anzahl) {
    std::vector<std::uint8_t> roh(anzahl);
    std::size_t gelesen = 0;
    while (gelesen < roh.size()) {
        const ssize_t n = ::getrandom(roh.data() + gelesen, roh.size() - gelesen, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        gelesen += static_cast<std::size_t>(n);
    }
    if (gelesen < roh.size()) {
        std::random_device zufall;
        for (auto& b : roh) b = static_cast<std::uint8_t>(zufall());
    }
    std::string s(anzahl, 'x');
    for (std::size_t i = 0; i < anzahl; ++i) s[i] = kZufallsZeichen[roh[i] % kZufallsZeichen.size()];
    return s;
}

FrischeDatei FrischeDateiAnlegen(const OffenerOrdner& in, std::string_view ziel, std::string_view marke,
                                 std::size_t zufall, unsigned modus) {
    FrischeDatei frisch;
    for (int versuch = 0; versuch < 100; ++versuch) {
        frisch.name = std::string(ziel) + std::string(marke) + Zufallszeichen(zufall);
        const int fd =
            ::openat(in.Fd(), frisch.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modus);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            frisch.fehler = errno;
            return frisch;
        }
        frisch.gesperrt = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (!frisch.gesperrt && errno == EWOULDBLOCK) {
            // Another program clearing leftovers took the new file's lock
            // first and removes it; so is it removed here, while the name
            // still is this file, and another name is taken.
            const bool bleibt = GleicheDatei(fd, in, frisch.name) &&
                                ::unlinkat(in.Fd(), frisch.name.c_str(), 0) != 0 && errno != ENOENT;
            const int fehler = errno;
            ::close(fd);
            if (bleibt) {
                frisch.fehler = fehler;
                frisch.liegenGeblieben = frisch.name;
                return frisch;
            }
            continue;
        }
        if (GleicheDatei(fd, in, frisch.name)) {
            frisch.fd = fd;
            return frisch;
        }
        // The name is another file by now: it is left alone.
        ::close(fd);
    }
    frisch.fehler = EEXIST;
    return frisch;
}

namespace {

bool UebrigeEntfernen(int dfd, const char* name) {
    int fehler = 0;
    const int fd = RegulaerOeffnen(dfd, name, O_RDONLY, fehler);
    if (fd < 0) return false;
    // Held: the program creating it is running. Free: nobody finishes it.
    const bool entfernt =
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && GleicheDateiIn(fd, dfd, name) && ::unlinkat(dfd, name, 0) == 0;
    ::close(fd);
    return entfernt;
}

}  // namespace

bool UebrigeDateiEntfernen(std::string_view name) {
    if (name.empty()) return false;
    const Ort ort = OrtSuchen(name);
    return ort.fehler == 0 && !ort.blatt.empty() && UebrigeEntfernen(ort.Fd(), ort.B());
}

int UebrigeTemporaereEntfernen(std::string_view ordner) {
    int entfernt = 0;
    OffenerOrdner o;
    std::vector<std::string> eintraege;
    if (!OrdnerLesen(ordner, o, eintraege)) return 0;
    for (const std::string& eintrag : eintraege)
        if (IstTemporaere(eintrag) && UebrigeEntfernen(o.Fd(), eintrag.c_str())) ++entfernt;
    return entfernt;
}

// Appending, creating, deleting, copying -----------------------------------------

namespace {

// How often a read is begun anew when the name led to another file, or the
// file's status changed, while the file was read (another program saved it
// meanwhile).
constexpr int kLeseversuche = 3;

// How the file open for reading stands to its name.
enum class Namenslage {
    Einzig,        // the name leads to it, and it has no other name
    MehrereNamen,  // it has another name besides (a hard link)
    Ersetzt,       // the name leads to another file, or to none
    Veraendert,    // the name leads to it, but its status changed (or was told to) while it was looked at
};

// How long one call (an append, a read, a copy) may wait, all its looks
// together, for a file's last change to lie far enough back to be judged.
using Frist = std::chrono::steady_clock::time_point;
constexpr std::chrono::seconds kPruefDauer{2};
Frist PruefFrist() { return std::chrono::steady_clock::now() + kPruefDauer; }

// The files this program left by an append in this run, as it left them.
// One that is still such a file (the same device and inode, size and time
// of the last change) holds only what the program wrote, also when it was
// given another name since: it may be appended to again.
struct EigeneDatei {
    dev_t geraet;
    ino_t inode;
    off_t groesse;
    timespec geaendert;
};
constexpr std::size_t kEigeneHoechstens = 64;
std::mutex eigeneSperre;
std::vector<EigeneDatei> eigene;

bool IstEigene(const EigeneDatei& e, const struct stat& st) {
    return e.geraet == st.st_dev && e.inode == st.st_ino && e.groesse == st.st_size &&
           e.geaendert.tv_sec == st.st_mtim.tv_sec && e.geaendert.tv_nsec == st.st_mtim.tv_nsec;
}

bool Eigene(const struct stat& st) {
    const std::lock_guard<std::mutex> halten(eigeneSperre);
    return std::any_of(eigene.begin(), eigene.end(), [&](const EigeneDatei& e) { return IstEigene(e, st); });
}

void EigeneMerken(const struct stat& st) {
    const std::lock_guard<std::mutex> halten(eigeneSperre);
    std::erase_if(eigene, [&](const EigeneDatei& e) { return e.geraet == st.st_dev && e.inode == st.st_ino; });
    if (eigene.size() >= kEigeneHoechstens) eigene.erase(eigene.begin());
    eigene.push_back({st.st_dev, st.st_ino, st.st_size, st.st_mtim});
}

// Takes the folder's lock once and lets it go: whoever was adding, removing
// or renaming a name in the folder (which the kernel does holding that
// lock) has finished, and the kernel has told it. A rename of the name
// onto itself takes the lock and changes nothing; where it cannot be made
// (a read-only mount refuses it before taking the lock), the look-up of a
// name that nobody uses and no cache knows takes it too.
void Schranke(int dfd, const char* name) {
    const int fehler = errno;
    if (::renameat(dfd, name, dfd, name) != 0 && errno != ENOENT) {
        struct stat st {};
        const std::string niemand = ".qz-" + Zufallszeichen(16);
        static_cast<void>(::fstatat(dfd, niemand.c_str(), &st, AT_SYMLINK_NOFOLLOW));
    }
    errno = fehler;
}

std::atomic<bool> namenswacheAbgeschaltet{false};

// A watch on the names of an open file: whether, since the watch was set,
// a name of it was added, removed or moved anywhere (inotify on the file
// itself). Looks at the file and its name can only be made one after the
// other; another program may put a second name in between and take it out
// again, quicker than the clock of the file's status changes ticks. The
// kernel tells every such change, and tells it while the one who changes a
// name in the folder holds the folder; so a look that ends with taking the
// folder once (Schranke) and finds nothing told saw the file's names as
// they were all along. Where no watch can be set (no inotify, its limits
// reached, an instance that can no longer be read) the watch is not
// Aktiv(), and NamenPruefen looks in the way that needs none.
class Namenswache {
public:
    explicit Namenswache(int fd) {
        if (namenswacheAbgeschaltet.load()) return;
        halten_ = std::unique_lock<std::mutex>(sperre);
        // One inotify instance for the process, kept open: closing one waits
        // for the kernel to let go of its watches, milliseconds each time. A
        // child of a fork makes its own, or it would read the parent's news.
        // What an earlier watch was told (under another watch descriptor:
        // the kernel hands them out in turn) is of no concern; it is read
        // away by the next look at the news.
        Bereitstellen();
        if (instanz < 0) return;
        const std::string selbst = "/proc/self/fd/" + std::to_string(fd);
        wd_ = ::inotify_add_watch(instanz, selbst.c_str(), IN_ATTRIB | IN_MOVE_SELF | IN_DELETE_SELF);
    }
    ~Namenswache() {
        if (wd_ >= 0 && instanz >= 0) ::inotify_rm_watch(instanz, wd_);
    }
    Namenswache(const Namenswache&) = delete;
    Namenswache& operator=(const Namenswache&) = delete;

    // Whether the watch is set.
    bool Aktiv() const { return wd_ >= 0; }

    // True when nothing was told of the file's names or status since the
    // watch was set (always, without a watch: see NamenPruefen).
    bool Ruhig(int dfd, const char* name) const {
        if (wd_ < 0) return true;
        // Whoever changes a name in the folder has told it once this ends.
        Schranke(dfd, name);
        const int fehler = errno;
        const bool ruhig = NichtsGemeldet();
        errno = fehler;
        return ruhig;
    }

private:
    static void Bereitstellen() {
        if (instanz >= 0 && instanzVon == ::getpid()) return;
        if (instanz >= 0) ::close(instanz);
        instanz = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        instanzVon = ::getpid();
    }

    // Reads all the instance was told; false when any of it concerns this
    // watch, news were lost, or the instance cannot be read (it is then
    // closed, and the next watch takes a new one).
    bool NichtsGemeldet() const {
        bool nichts = true;
        alignas(inotify_event) char puffer[4096];
        for (;;) {
            const ssize_t n = ::read(instanz, puffer, sizeof puffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno == EAGAIN) return nichts;
            if (n <= 0) {
                ::close(instanz);
                instanz = -1;
                return false;
            }
            for (ssize_t pos = 0; pos + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
                inotify_event ereignis;
                std::memcpy(&ereignis, puffer + pos, sizeof ereignis);
                if ((ereignis.mask & IN_Q_OVERFLOW) || (wd_ >= 0 && ereignis.wd == wd_)) nichts = false;
                pos += static_cast<ssize_t>(sizeof(inotify_event) + ereignis.len);
            }
        }
    }

    static inline std::mutex sperre;
    static inline int instanz = -1;
    static inline pid_t instanzVon = 0;
    std::unique_lock<std::mutex> halten_;
    int wd_ = -1;
};

std::int64_t Nanosekunden(const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The finest step the file system's times can have been taken in, judged
// from one of its times, on the safe side: the largest power of ten (of
// nanoseconds) that the time's fraction is a multiple of; whole seconds
// count as two (the file systems that keep no fraction keep even seconds).
std::int64_t Zeitschritt(const timespec& t) {
    if (t.tv_nsec == 0) return 2'000'000'000;
    std::int64_t schritt = 1;
    while (schritt < 100'000'000 && t.tv_nsec % (schritt * 10) == 0) schritt *= 10;
    return schritt;
}

// How often a look without a watch waits for the file's last change to lie
// far enough back before it gives up.
constexpr int kFrischRunden = 3;

// What looks at the open file (before and after) and at its name found,
// the time of the last status change left aside: Einzig when the name led
// to the file and every look found one name.
Namenslage Befund(const struct stat& vorher, bool da, const struct stat& benannt, const struct stat& nachher,
                  bool eigeneZaehlen) {
    const bool dieselbe = da && benannt.st_dev == vorher.st_dev && benannt.st_ino == vorher.st_ino;
    if ((vorher.st_nlink > 1 || nachher.st_nlink > 1 || (dieselbe && benannt.st_nlink > 1)) &&
        !(eigeneZaehlen && Eigene(vorher) && Eigene(nachher)))
        return Namenslage::MehrereNamen;
    if (!dieselbe || vorher.st_nlink == 0 || nachher.st_nlink == 0) return Namenslage::Ersetzt;
    return Namenslage::Einzig;
}

// After the file was found changed: Veraendert while the name still leads
// to it, else Ersetzt.
Namenslage NachAenderung(int fd, int dfd, const char* name) {
    struct stat offen {};
    struct stat benannt {};
    if (::fstat(fd, &offen) != 0 || offen.st_nlink == 0 ||
        ::fstatat(dfd, name, &benannt, AT_SYMLINK_NOFOLLOW) != 0 || benannt.st_dev != offen.st_dev ||
        benannt.st_ino != offen.st_ino)
        return Namenslage::Ersetzt;
    return Namenslage::Veraendert;
}

// Whether the file open at `fd` is the one at `name` in the folder `dfd`
// and has no other name. The file is looked at before and after the name
// (device and inode the same, one name each time, the time of its last
// status change the same), and so are the number of names the look at the
// name finds: a second name put in and taken out again between two looks
// changes that time. `eigeneZaehlen`: a file this program left by an append
// counts as one of one name.
//
// Looks can be fooled in two ways, and each is closed:
// - A name being taken away from the file (an unlink, a rename over it) has
//   the file's number of names lowered a moment before the name stops
//   leading to it; that moment lies within the folder's lock.
// - Two changes within one tick of the clock the file system takes its
//   times from leave the time of the last status change as it was.
// With `wache` set on the file before the looks, the kernel has told every
// change of the file's names (and status) made meanwhile once the folder's
// lock was taken after the looks (Namenswache::Ruhig). Without a watch, the
// look at the name lies between two takings of the folder's lock, so a
// name being taken away that it caught was taken away, with the file's
// time changed, before the look after it; and the coarse clock is read
// before the first look: only a file whose last change lies at least one
// step of the file system's times before that reading is judged, so that
// any later change gives it a later time. A file changed more recently is
// looked at again after that time has passed, until `frist`.
Namenslage NamenPruefen(int fd, int dfd, const char* name, bool eigeneZaehlen, const Namenswache& wache,
                        Frist frist) {
    const bool ohneWache = !wache.Aktiv();
    for (int runde = 0;; ++runde) {
        timespec uhr {};
        if (ohneWache) ::clock_gettime(CLOCK_REALTIME_COARSE, &uhr);
        struct stat vorher {};
        struct stat benannt {};
        struct stat nachher {};
        if (::fstat(fd, &vorher) != 0) return Namenslage::Ersetzt;
        // Without a watch: how much longer the last change must lie back.
        std::int64_t fehlt = 0;
        if (ohneWache) {
            fehlt = Nanosekunden(vorher.st_ctim) + Zeitschritt(vorher.st_ctim) - Nanosekunden(uhr);
            if (fehlt <= 0) Schranke(dfd, name);
        }
        const bool da = ::fstatat(dfd, name, &benannt, AT_SYMLINK_NOFOLLOW) == 0;
        if (ohneWache && fehlt <= 0) Schranke(dfd, name);
        if (::fstat(fd, &nachher) != 0) return Namenslage::Ersetzt;
        const Namenslage befund = Befund(vorher, da, benannt, nachher, eigeneZaehlen);
        if (befund != Namenslage::Einzig) return befund;
        if (fehlt > 0) {
            // Changed too recently to be judged: looked at again once that
            // time has passed.
            timespec tick {};
            ::clock_getres(CLOCK_REALTIME_COARSE, &tick);
            const auto warten = std::chrono::nanoseconds(fehlt + Nanosekunden(tick));
            if (runde >= kFrischRunden || std::chrono::steady_clock::now() + warten > frist)
                return Namenslage::Veraendert;
            std::this_thread::sleep_for(warten);
            continue;
        }
        if (vorher.st_ctim.tv_sec != nachher.st_ctim.tv_sec || vorher.st_ctim.tv_nsec != nachher.st_ctim.tv_nsec ||
            !wache.Ruhig(dfd, name))
            return NachAenderung(fd, dfd, name);
        return Namenslage::Einzig;
    }
}

// The error of a check given up: the name kept leading to other files, or
// the file's status kept changing.
int Aufgegeben(Namenslage letzte) { return letzte == Namenslage::Veraendert ? kVeraendert : kErsetzt; }

// A lock of the folder shared by the appends of every program that uses
// it: an append in place holds it with others, an append that writes the
// file anew (AnhaengenNeuGeschrieben) holds it alone, from before it opens
// the old file until the new one has the name. So no entry is appended to
// the old file after its copy was read and before the new one took the
// name (where it would be lost without its writer knowing), and two that
// write the file anew do not drop each other's entry. It is a lock of the
// folder, not of the file: callers may hold the file's own lock
// (DateiSperre) on another descriptor already. Held by another for longer
// than kOrdnersperreWarten: EAGAIN ("in use"). A folder that keeps no locks
// (a share without them) is used without.
constexpr std::chrono::seconds kOrdnersperreWarten{5};

class Ordnersperre {
public:
    Ordnersperre(const OffenerOrdner& ordner, bool allein) {
        int fd = ordner.Fd();
        if (fd == AT_FDCWD) {
            eigenes_ = ::openat(AT_FDCWD, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (eigenes_ < 0) {
                fehler_ = errno;
                return;
            }
            fd = eigenes_;
        }
        const auto bis = std::chrono::steady_clock::now() + kOrdnersperreWarten;
        auto pause = std::chrono::milliseconds(1);
        for (;;) {
            if (::flock(fd, (allein ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) {
                fd_ = fd;
                return;
            }
            if (errno == EINTR) continue;
            if (errno != EWOULDBLOCK) return;  // no locks on this file system
            if (std::chrono::steady_clock::now() >= bis) {
                fehler_ = EAGAIN;
                return;
            }
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, std::chrono::milliseconds(16));
        }
    }
    ~Ordnersperre() {
        // Closing the descriptor opened here lets go of its lock.
        if (eigenes_ >= 0)
            ::close(eigenes_);
        else if (fd_ >= 0)
            ::flock(fd_, LOCK_UN);
    }
    Ordnersperre(const Ordnersperre&) = delete;
    Ordnersperre& operator=(const Ordnersperre&) = delete;
    // 0, or the errno value of a lock that could not be had.
    int Fehler() const { return fehler_; }

private:
    int fd_ = -1;
    int eigenes_ = -1;
    int fehler_ = 0;
};

// The permissions of a new file of the program: those asked for less the
// process's umask, read without changing it.
unsigned NeueDateiRechte(unsigned modus) {
    static const unsigned umask = [] {
        unsigned wert = 022;
        if (std::FILE* f = std::fopen("/proc/self/status", "re")) {
            char zeile[256];
            while (std::fgets(zeile, sizeof zeile, f))
                if (std::sscanf(zeile, "Umask: %o", &wert) == 1) break;
            std::fclose(f);
        }
        return wert;
    }();
    return modus & ~umask & 07777;
}

// Copies the first `laenge` bytes of the file open at `ein` into the empty
// file open at `aus`, each at its place. Only what the file holds as data
// is read and written (SEEK_DATA, SEEK_HOLE): a hole stays a hole, so the
// copy takes no more room on disk than the file itself, however large its
// size says it is. A file that is shorter by now is copied as far as it
// goes. The length copied; -1 with errno set and `lesen` telling whether
// the read (true) or the write failed.
off_t InhaltKopieren(int ein, int aus, off_t laenge, bool& lesen) {
    std::uint8_t puffer[65536];
    off_t ende = laenge;
    for (off_t pos = 0; pos < ende;) {
        off_t daten = ::lseek(ein, pos, SEEK_DATA);
        if (daten < 0) {
            if (errno == ENXIO) break;  // only a hole after pos
            if (errno != EINVAL && errno != EOPNOTSUPP) {
                lesen = true;
                return -1;
            }
            daten = pos;  // a file system that tells no holes: all of it is data
        }
        if (daten >= ende) break;
        off_t loch = ::lseek(ein, daten, SEEK_HOLE);
        if (loch < 0) {
            if (errno != EINVAL && errno != EOPNOTSUPP) {
                lesen = true;
                return -1;
            }
            loch = ende;
        }
        loch = std::min(loch, ende);
        if (::lseek(ein, daten, SEEK_SET) != daten) {
            lesen = true;
            return -1;
        }
        if (::lseek(aus, daten, SEEK_SET) != daten) {
            lesen = false;
            return -1;
        }
        for (off_t p = daten; p < loch;) {
            const ssize_t n = ::read(ein, puffer, static_cast<std::size_t>(std::min<off_t>(sizeof puffer, loch - p)));
            if (n < 0) {
                if (errno == EINTR) continue;
                lesen = true;
                return -1;
            }
            if (n == 0) {
                ende = p;
                break;
            }
            if (!AllesSchreiben(aus, puffer, static_cast<std::size_t>(n))) {
                lesen = false;
                return -1;
            }
            p += n;
        }
        pos = loch;
    }
    struct stat st {};
    if (::fstat(ein, &st) == 0) ende = std::min(ende, st.st_size);
    if (::ftruncate(aus, ende) != 0) {
        lesen = false;
        return -1;
    }
    return ende;
}

}  // namespace

namespace {

// How often an append opens the name anew when the name led to another
// file, or the file's names or status changed, while it was looked at: an
// append of another program in between changes the status too.
constexpr int kAnhaengeversuche = 10;

// Writes the file anew instead of appending to it in place: its whole
// records (read from the open file `alt`) and the new ones go to a fresh
// file of one name renamed over the name, so nothing is written into the
// old file. Taken for the file this program left by its last append and
// that was given a second name since (a snapshot of hard links: the other
// name keeps the file as it was), and for every append where no watch can
// be set on the file. The caller holds the folder's lock alone
// (Ordnersperre) since before it opened `alt` and looked at it. The old
// file is looked at again after it was read (a file this program left
// counts as one of one name); what that look found when it was not
// Einzig: nothing was written, and the caller looks again. Raises as
// DateiAnhaengen.
Namenslage AnhaengenNeuGeschrieben(const Ort& ort, std::string_view name, int alt, const Namenswache& wache,
                                   const Bytes& inhalt, off_t satz, Frist frist) {
    // Holding old content, the fresh file is the owner's alone until that
    // content is known to be this file's; then it takes the old file's
    // permissions.
    FrischeDatei neu = FrischeDateiAnlegen(ort.ordner, ort.blatt, kTempMarke, kTempZufall, 0600);
    if (neu.fd < 0) {
        std::string zusatz;
        if (!neu.liegenGeblieben.empty())
            zusatz = TemporaereBleibt(std::string(name) + neu.liegenGeblieben.substr(ort.blatt.size()));
        throw EInOutError(SchreibFehlerText(name, neu.fehler) + zusatz);
    }
    const std::string tempAnzeige = std::string(name) + neu.name.substr(ort.blatt.size());
    // The temporary is removed while still locked; the note names it when it stays.
    auto verwerfen = [&]() {
        const bool weg = ::unlinkat(ort.Fd(), neu.name.c_str(), 0) == 0 || errno == ENOENT;
        ::close(neu.fd);
        neu.fd = -1;
        return weg ? std::string() : TemporaereBleibt(tempAnzeige);
    };
    auto scheitern = [&](const std::string& text) {
        const std::string zusatz = verwerfen();
        throw EInOutError(text + zusatz);
    };
    struct stat st {};
    if (::fstat(alt, &st) != 0) scheitern(LeseFehlerText(name, errno));
    bool lesen = false;
    const off_t laenge = InhaltKopieren(alt, neu.fd, st.st_size - st.st_size % satz, lesen);
    if (laenge < 0) scheitern(lesen ? LeseFehlerText(name, errno) : SchreibFehlerText(name, errno));
    // Still a file of this one name (or the program's own file, unchanged), at the name.
    const Namenslage lage = NamenPruefen(alt, ort.Fd(), ort.B(), true, wache, frist);
    if (lage != Namenslage::Einzig) {
        const std::string zusatz = verwerfen();
        if (!zusatz.empty()) throw EInOutError(SchreibFehlerText(name, Aufgegeben(lage)) + zusatz);
        return lage;
    }
    struct stat geschrieben {};
    if (::lseek(neu.fd, laenge, SEEK_SET) != laenge || !AllesSchreiben(neu.fd, inhalt.data(), inhalt.size()) ||
        ::fchmod(neu.fd, st.st_mode & 0777) != 0 || ::fsync(neu.fd) != 0 || ::fstat(neu.fd, &geschrieben) != 0)
        scheitern(SchreibFehlerText(name, errno));
    if (::renameat(ort.Fd(), neu.name.c_str(), ort.Fd(), ort.B()) != 0) {
        const int fehler = errno;
        const std::string zusatz = verwerfen();
        throw EInOutError(SchreibFehlerText(name, fehler) + zusatz);
    }
    // The content is flushed already; the lock ends with the descriptor.
    ::close(neu.fd);
    OrdnerFlushen(ort.ordner);
    EigeneMerken(geschrieben);
    return Namenslage::Einzig;
}

// A cut-off last record is no part of the file: it is removed, so that
// the new record takes its place. A size between two whole records is
// also what another writer's record shows while it is being written; that
// writer holds the file until it is done, and so does a change of the
// file's owner (to the same owner, which changes nothing), so the size
// after one tells. 0, or the errno value.
int AbgeschnittenenSatzEntfernen(int fd, off_t satz) {
    for (int versuch = 0; versuch < kAnhaengeversuche; ++versuch) {
        struct stat st {};
        if (::fstat(fd, &st) != 0) return errno;
        const off_t rest = st.st_size % satz;
        if (rest == 0) return 0;
        static_cast<void>(::fchown(fd, static_cast<uid_t>(-1), static_cast<gid_t>(-1)));
        struct stat danach {};
        if (::fstat(fd, &danach) != 0) return errno;
        if (danach.st_size != st.st_size) continue;  // another writer was at work: look again
        if (::ftruncate(fd, st.st_size - rest) != 0) return errno;
        return 0;
    }
    return 0;
}

// Appends `inhalt` in one piece at the end of the file open at `fd`
// (O_APPEND: another writer's append lands before or after it, never in
// it). Of a failed append nothing stays, as long as nobody appended after
// it. 0, or the errno value.
int AmEndeSchreiben(int fd, const Bytes& inhalt) {
    std::size_t geschrieben = 0;
    off_t anfang = -1;
    int fehler = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (n < 0) {
            if (errno == EINTR) continue;
            fehler = errno;
            break;
        }
        if (anfang < 0) anfang = ::lseek(fd, 0, SEEK_CUR) - n;
        geschrieben += static_cast<std::size_t>(n);
    }
    if (fehler == 0 && ::fsync(fd) != 0) fehler = errno;
    if (fehler != 0 && anfang >= 0) {
        // Taken back while the file still ends with it.
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_size == anfang + static_cast<off_t>(geschrieben) &&
            ::lseek(fd, 0, SEEK_CUR) == st.st_size) {
            const int ergebnis = ::ftruncate(fd, anfang);
            static_cast<void>(ergebnis);
        }
    }
    return fehler;
}

}  // namespace

void DateiAnhaengen(std::string_view name, const Bytes& inhalt, std::size_t satzgroesse) {
    const Ort ort = SchreibOrt(name);
    const off_t satz = static_cast<off_t>(std::max<std::size_t>(satzgroesse, 1));
    const Frist frist = PruefFrist();
    Namenslage letzte = Namenslage::Ersetzt;
    // Whether this append writes the file anew (and holds the folder's lock alone).
    bool allein = false;
    for (int versuch = 0; versuch < kAnhaengeversuche; ++versuch) {
        // Taken before the watch is set, which holds the process's watches:
        // always in this order. While it is held, no other program (that
        // takes it) renames a new file over the name.
        const Ordnersperre sperre(ort.ordner, allein);
        if (sperre.Fehler() != 0) SchreibFehler(name, sperre.Fehler());
        int fehler = 0;
        OffeneDatei datei(RegulaerOeffnen(ort.Fd(), ort.B(), O_RDWR | O_APPEND, fehler));
        bool neu = false;
        if (!datei.Offen()) {
            if (fehler != ENOENT) SchreibFehler(name, Verweigert(fehler) ? kKeineDatei : fehler);
            // Missing: created here, and only while the name is free; a name
            // that appeared meanwhile is opened as above instead.
            const int fd =
                ::openat(ort.Fd(), ort.B(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd < 0) {
                if (errno == EEXIST) continue;
                SchreibFehler(name, errno);
            }
            datei = OffeneDatei(fd);
            neu = true;
        }
        // Nothing is written into a file that has another name besides: it
        // may be any file of the clerk's. A file whose one name is this one
        // is the folder's own, whatever another program does with the name
        // after this look. Where no watch can be set, nothing is written
        // into the old file at all: it is written anew.
        const Namenswache wache(datei.Fd());
        const Namenslage lage = NamenPruefen(datei.Fd(), ort.Fd(), ort.B(), false, wache, frist);
        if (lage == Namenslage::Ersetzt || lage == Namenslage::Veraendert) {
            letzte = lage;
            continue;
        }
        bool neuSchreiben = !wache.Aktiv();
        if (lage == Namenslage::MehrereNamen) {
            // Only the program's own file, as it left it, is taken along
            // into a file of one name (looked at again after its read).
            struct stat st {};
            if (::fstat(datei.Fd(), &st) != 0 || !Eigene(st))
                throw EMehrereNamen(SchreibFehlerText(name, kMehrereNamen));
            neuSchreiben = true;
        }
        if (neuSchreiben && !allein) {
            // Opened and looked at again, holding the folder's lock alone.
            allein = true;
            --versuch;
            continue;
        }
        if (neuSchreiben) {
            letzte = AnhaengenNeuGeschrieben(ort, name, datei.Fd(), wache, inhalt, satz, frist);
            if (letzte == Namenslage::Einzig) return;
            continue;
        }
        fehler = AbgeschnittenenSatzEntfernen(datei.Fd(), satz);
        if (fehler == 0) fehler = AmEndeSchreiben(datei.Fd(), inhalt);
        if (fehler != 0) SchreibFehler(name, fehler);
        if (neu) OrdnerFlushen(ort.ordner);
        // Renamed over or removed while it was written: what was appended is
        // not in the file the name leads to (or only in a copy another
        // program made of it meanwhile).
        if (!GleicheDatei(datei.Fd(), ort.ordner, ort.blatt)) SchreibFehler(name, kErsetztBeimSchreiben);
        struct stat st {};
        if (::fstat(datei.Fd(), &st) == 0) EigeneMerken(st);
        return;
    }
    SchreibFehler(name, Aufgegeben(letzte));
}

namespace {

// The read of a file that has this name alone, looked at before and after
// `lesen(fd)` reads it (see DateiLesenEinName).
template <class L>
Bytes EinNameLesen(std::string_view name, L lesen) {
    const Ort ort = OrtSuchen(name);
    if (OrdnerVerweigert(ort.fehler)) OrdnerFehler(ort.wo, ort.fehler, "geöffnet");
    if (ort.fehler != 0) LeseFehler(name, ort.fehler);
    if (ort.blatt.empty()) LeseFehler(name, kKeineDatei);
    const Frist frist = PruefFrist();
    Namenslage letzte = Namenslage::Ersetzt;
    for (int versuch = 0; versuch < kLeseversuche; ++versuch) {
        int fehler = 0;
        const OffeneDatei datei(RegulaerOeffnen(ort.Fd(), ort.B(), O_RDONLY, fehler));
        if (!datei.Offen()) LeseFehler(name, Verweigert(fehler) ? kKeineDatei : fehler);
        // What has another name may be any file of the clerk's: its bytes
        // are neither read nor, when it got that name while it was read, kept.
        const Namenswache wache(datei.Fd());
        letzte = NamenPruefen(datei.Fd(), ort.Fd(), ort.B(), true, wache, frist);
        if (letzte == Namenslage::MehrereNamen) throw EMehrereNamen(LeseFehlerText(name, kMehrereNamen));
        if (letzte != Namenslage::Einzig) continue;
        Bytes inhalt = lesen(datei.Fd());
        letzte = NamenPruefen(datei.Fd(), ort.Fd(), ort.B(), true, wache, frist);
        if (letzte == Namenslage::MehrereNamen) throw EMehrereNamen(LeseFehlerText(name, kMehrereNamen));
        if (letzte != Namenslage::Einzig) continue;
        return inhalt;
    }
    LeseFehler(name, Aufgegeben(letzte));
}

}  // namespace

Bytes DateiLesenEinName(std::string_view name) {
    return EinNameLesen(name, [&](int fd) { return Lesen(name, fd, static_cast<std::size_t>(-1)); });
}

Bytes DateiLesenEinName(std::string_view name, std::size_t grenze) {
    return EinNameLesen(name, [&](int fd) { return LesenBis(name, fd, grenze); });
}

Bytes DateiAnfangLesenEinName(std::string_view name, std::size_t anzahl) {
    return EinNameLesen(name, [&](int fd) { return Lesen(name, fd, anzahl); });
}

bool DateiAnlegen(std::string_view name) {
    const Ort ort = SchreibOrt(name);
    const int fd = ::openat(ort.Fd(), ort.B(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    if (errno == EEXIST) return false;
    SchreibFehler(name, errno);
}

namespace {

// Deletes the name's own entry unless it is a folder; the folder is flushed
// when `dauerhaft`.
bool Loeschen(std::string_view name, bool dauerhaft) {
    if (name.empty()) return false;
    const Ort ort = OrtSuchen(name);
    struct stat st {};
    if (ort.fehler != 0 || ort.blatt.empty()) return false;
    if (::fstatat(ort.Fd(), ort.B(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode)) return false;
    if (::unlinkat(ort.Fd(), ort.B(), 0) != 0) return false;
    if (dauerhaft) OrdnerFlushen(ort.ordner);
    return true;
}

}  // namespace

bool DateiLoeschen(std::string_view name) { return Loeschen(name, false); }

bool DateiLoeschenDauerhaft(std::string_view name) { return Loeschen(name, true); }

bool DateiUmbenennen(std::string_view alt, std::string_view neu, int& fehler) {
    const Ort von = OrtSuchen(alt);
    const Ort nach = OrtSuchen(neu);
    fehler = von.fehler != 0 ? von.fehler : nach.fehler;
    if (fehler != 0) return false;
    struct stat st {};
    if (von.blatt.empty() || nach.blatt.empty() || ::fstatat(von.Fd(), von.B(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(st.st_mode)) {
        fehler = von.blatt.empty() || nach.blatt.empty() || errno != ENOENT ? kKeineDatei : ENOENT;
        return false;
    }
    if (::renameat(von.Fd(), von.B(), nach.Fd(), nach.B()) != 0) {
        fehler = errno;
        return false;
    }
    OrdnerFlushen(nach.ordner);
    return true;
}

Kopie DateiKopieren(std::string_view quelle, const OffenerOrdner& ziel, std::size_t grenze) {
    const Ort ort = OrtSuchen(quelle);
    if (OrdnerVerweigert(ort.fehler)) return Kopie::KeineDatei;
    if (ort.fehler == ENOENT) return Kopie::Fehlt;
    if (ort.fehler != 0) LeseFehler(quelle, ort.fehler);
    if (ort.blatt.empty()) return Kopie::KeineDatei;
    const std::size_t trenner = quelle.find_last_of("\\/");
    const std::string kopie = ziel.Eintrag(trenner == std::string_view::npos ? quelle : quelle.substr(trenner + 1));
    const Frist frist = PruefFrist();
    Namenslage letzte = Namenslage::Ersetzt;
    for (int versuch = 0; versuch < kLeseversuche; ++versuch) {
        int fehler = 0;
        const OffeneDatei ein(RegulaerOeffnen(ort.Fd(), ort.B(), O_RDONLY, fehler));
        if (!ein.Offen()) {
            if (fehler == ENOENT) return Kopie::Fehlt;
            if (Verweigert(fehler)) return Kopie::KeineDatei;
            LeseFehler(quelle, fehler);
        }
        // A hard link would put another file's content into the copy: the
        // file is copied only while it has this name alone, looked at before
        // and after it is read.
        const Namenswache wache(ein.Fd());
        letzte = NamenPruefen(ein.Fd(), ort.Fd(), ort.B(), false, wache, frist);
        if (letzte == Namenslage::MehrereNamen) return Kopie::MehrereNamen;
        if (letzte != Namenslage::Einzig) continue;
        struct stat st {};
        if (::fstat(ein.Fd(), &st) != 0) LeseFehler(quelle, errno);
        const off_t laenge =
            static_cast<std::uint64_t>(st.st_size) > grenze ? static_cast<off_t>(grenze) : st.st_size;

        // The owner's alone until the copy is known to be of that file.
        int aus = ::openat(ziel.Fd(), ort.B(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (aus < 0) SchreibFehler(kopie, errno);
        // The copy is removed again; the note names it when it stays.
        auto entfernen = [&]() {
            if (aus >= 0) ::close(aus);
            aus = -1;
            const bool weg = ::unlinkat(ziel.Fd(), ort.B(), 0) == 0 || errno == ENOENT;
            return weg ? std::string() : " Die unvollständige Kopie \"" + kopie + "\" konnte nicht gelöscht werden.";
        };
        auto scheitern = [&](int fehler, bool lesen) {
            const std::string text = lesen ? LeseFehlerText(quelle, fehler) : SchreibFehlerText(kopie, fehler);
            throw EInOutError(text + entfernen());
        };
        bool lesen = false;
        if (InhaltKopieren(ein.Fd(), aus, laenge, lesen) < 0) scheitern(errno, lesen);
        letzte = NamenPruefen(ein.Fd(), ort.Fd(), ort.B(), false, wache, frist);
        if (letzte != Namenslage::Einzig) {
            const std::string zusatz = entfernen();
            const int grund = letzte == Namenslage::MehrereNamen ? kMehrereNamen : Aufgegeben(letzte);
            if (!zusatz.empty()) throw EInOutError(LeseFehlerText(quelle, grund) + zusatz);
            if (letzte == Namenslage::MehrereNamen) return Kopie::MehrereNamen;
            continue;
        }
        if (::fchmod(aus, NeueDateiRechte(0666)) != 0 || ::fsync(aus) != 0) scheitern(errno, false);
        const int geschlossen = ::close(aus);
        aus = -1;
        if (geschlossen != 0) scheitern(errno, false);
        return Kopie::Kopiert;
    }
    // The name kept leading to another file, or the file kept changing.
    LeseFehler(quelle, Aufgegeben(letzte));
}

void NamenswacheAbschalten(bool abgeschaltet) { namenswacheAbgeschaltet = abgeschaltet; }

}  // namespace qz
