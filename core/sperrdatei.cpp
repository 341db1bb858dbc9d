#include "core/sperrdatei.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "core/errors.h"
#include "core/files.h"

namespace qz {
namespace {

// Tries before a lock that keeps changing hands counts as held.
constexpr int kVersuche = 8;

// The lock name's temporary: "<lock>~" and ten random letters or digits.
constexpr std::string_view kTempMarke = "~";
constexpr std::size_t kTempZufall = 10;

// Probes the lock file `name`. When it is left over and `halten` is given,
// the flocked descriptor is handed over instead of being closed.
SperrdateiLage Pruefen(std::string_view name, int* halten) {
    const Dateiort ort = DateiortVon(name);
    for (int versuch = 0; versuch < kVersuche; ++versuch) {
        const int fd = ::openat(ort.ordner.Fd(), ort.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ENOENT) return SperrdateiLage::Frei;
            // A link in the lock's place is nothing a program of ours holds;
            // any other refusal leaves it open whether someone holds it.
            return errno == ELOOP ? SperrdateiLage::Hinterlassen : SperrdateiLage::Gehalten;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return SperrdateiLage::Hinterlassen;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return SperrdateiLage::Gehalten;
        }
        // Its holder may have released it between the open and the flock:
        // then the name is gone or names another file by now.
        if (!GleicheDatei(fd, ort.ordner, ort.name)) {
            ::close(fd);
            continue;
        }
        if (halten) {
            *halten = fd;
        } else {
            ::close(fd);
        }
        return SperrdateiLage::Hinterlassen;
    }
    return SperrdateiLage::Gehalten;
}

// A file system without hard links (some network shares).
bool OhneLinks(int fehler) {
    return fehler == EPERM || fehler == EOPNOTSUPP || fehler == ENOSYS || fehler == EMLINK;
}

}  // namespace

SperrdateiLage SperrdateiPruefen(std::string_view name) { return Pruefen(name, nullptr); }

int SperrdateiEntfernen(std::string_view name) {
    try {
        const Dateiort ort = DateiortVon(name);
        const int dfd = ort.ordner.Fd();
        if (::unlinkat(dfd, ort.name.c_str(), 0) == 0 || errno == ENOENT) return 0;
        const int fehler = errno;
        struct stat st {};
        if (::fstatat(dfd, ort.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode)) return EISDIR;
        return fehler;
    } catch (const EInOutError&) {
        return ENOTDIR;
    }
}

Sperrdatei::~Sperrdatei() { Schliessen(); }

Sperrdatei::Sperrdatei(Sperrdatei&& other) noexcept : name_(std::move(other.name_)), fd_(std::exchange(other.fd_, -1)) {}

Sperrdatei& Sperrdatei::operator=(Sperrdatei&& other) noexcept {
    if (this != &other) {
        Schliessen();
        name_ = std::move(other.name_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

void Sperrdatei::Schliessen() {
    if (fd_ >= 0) ::close(fd_);  // also gives up the flock
    fd_ = -1;
}

SperrdateiLage Sperrdatei::Anlegen(std::string_view name, std::string_view text) {
    Schliessen();
    const std::string anzeige(name);
    const Dateiort ort = DateiortVon(name);
    const int dfd = ort.ordner.Fd();

    // The text goes into a fresh file of its own, flocked from its creation
    // on, before anyone can see it under the lock name.
    const FrischeDatei frisch = FrischeDateiAnlegen(ort.ordner, ort.name, kTempMarke, kTempZufall);
    auto tempAnzeige = [&](const std::string& temp) { return anzeige + temp.substr(ort.name.size()); };
    if (frisch.fd < 0)
        throw EInOutError("Die Sperrdatei " + anzeige + " kann nicht angelegt werden." +
                          (frisch.liegenGeblieben.empty() ? "" : TemporaereBleibt(tempAnzeige(frisch.liegenGeblieben))));
    const int fd = frisch.fd;
    const std::string& temp = frisch.name;
    // Removes the temporary and closes it; the note on a temporary that stays.
    auto aufgeben = [&]() -> std::string {
        const bool weg = ::unlinkat(dfd, temp.c_str(), 0) == 0 || errno == ENOENT;
        ::close(fd);
        return weg ? "" : TemporaereBleibt(tempAnzeige(temp));
    };
    if (!frisch.gesperrt) {
        const std::string zusatz = aufgeben();
        throw EInOutError("Die Sperrdatei " + anzeige + " kann nicht gesperrt werden." + zusatz);
    }
    if (!AllesSchreiben(fd, text.data(), text.size())) {
        const std::string zusatz = aufgeben();
        throw EInOutError("Die Sperrdatei " + anzeige + " kann nicht geschrieben werden." + zusatz);
    }

    for (int versuch = 0; versuch < kVersuche; ++versuch) {
        if (::linkat(dfd, temp.c_str(), dfd, ort.name.c_str(), 0) == 0) {
            if (::unlinkat(dfd, temp.c_str(), 0) != 0 && errno != ENOENT) {
                // The temporary would stay as a second name of the lock: the
                // lock is taken back, and the temporary named.
                const bool sperreWeg = GleicheDatei(fd, ort.ordner, ort.name) && ::unlinkat(dfd, ort.name.c_str(), 0) == 0;
                ::close(fd);
                throw EInOutError("Die Sperrdatei " + anzeige + " kann nicht angelegt werden." +
                                  TemporaereBleibt(tempAnzeige(temp)) +
                                  (sperreWeg ? "" : " Die Sperrdatei " + anzeige + " bleibt zurück."));
            }
            name_ = anzeige;
            fd_ = fd;
            return SperrdateiLage::Frei;
        }
        if (errno != EEXIST) {
            const int linkFehler = errno;
            const std::string zusatz = aufgeben();
            if (!OhneLinks(linkFehler) || !zusatz.empty())
                throw EInOutError("Die Sperrdatei " + anzeige + " kann nicht angelegt werden." + zusatz);
            return DirektAnlegen(ort, anzeige, text);
        }
        const SperrdateiLage lage = SperrdateiPruefen(name);
        if (lage != SperrdateiLage::Frei) {
            const std::string zusatz = aufgeben();
            if (!zusatz.empty()) throw EInOutError("Die Sperrdatei " + anzeige + " kann nicht angelegt werden." + zusatz);
            return lage;
        }
        // Released meanwhile: try again.
    }
    const std::string zusatz = aufgeben();
    if (!zusatz.empty()) throw EInOutError("Die Sperrdatei " + anzeige + " kann nicht angelegt werden." + zusatz);
    return SperrdateiLage::Gehalten;
}

// Where links are not possible the lock file is created under its name and
// flocked right after, a moment in which another program may see it unheld.
SperrdateiLage Sperrdatei::DirektAnlegen(const Dateiort& ort, const std::string& anzeige, std::string_view text) {
    const int dfd = ort.ordner.Fd();
    const int fd = ::openat(dfd, ort.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST) return SperrdateiPruefen(anzeige);
        throw EInOutError("Die Sperrdatei " + anzeige + " kann nicht angelegt werden.");
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !AllesSchreiben(fd, text.data(), text.size())) {
        const bool weg = ::unlinkat(dfd, ort.name.c_str(), 0) == 0 || errno == ENOENT;
        ::close(fd);
        throw EInOutError("Die Sperrdatei " + anzeige + " kann nicht geschrieben werden." +
                          (weg ? "" : " Sie konnte nicht wieder gelöscht werden."));
    }
    name_ = anzeige;
    fd_ = fd;
    return SperrdateiLage::Frei;
}

SperrdateiLage Sperrdatei::Uebernehmen(std::string_view name) {
    Schliessen();
    int fd = -1;
    const SperrdateiLage lage = Pruefen(name, &fd);
    if (lage != SperrdateiLage::Hinterlassen || fd < 0) return lage;
    name_ = std::string(name);
    fd_ = fd;
    return SperrdateiLage::Frei;
}

bool Sperrdatei::Loesen(int& fehler) {
    if (fd_ < 0) return true;
    bool ok = true;
    try {
        const Dateiort ort = DateiortVon(name_);
        // Deleted only while the name is still this lock: after "Lohndaten
        // freigeben" elsewhere it may be another program's lock by now.
        if (GleicheDatei(fd_, ort.ordner, ort.name) && ::unlinkat(ort.ordner.Fd(), ort.name.c_str(), 0) != 0 &&
            errno != ENOENT) {
            fehler = errno;
            ok = false;
        }
    } catch (const EInOutError&) {
        fehler = ENOTDIR;
        ok = false;
    }
    Schliessen();
    return ok;
}

}  // namespace qz
