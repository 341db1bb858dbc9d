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

std::string PfadText(std::string_view name) { return Pfad(name).string(); }

// The lock name's temporary: "<lock>~" and ten random letters or digits.
constexpr std::string_view kTempMarke = "~";
constexpr std::size_t kTempZufall = 10;

// Probes the lock file `name`. When it is left over and `halten` is given,
// the flocked descriptor is handed over instead of being closed.
SperrdateiLage Pruefen(std::string_view name, int* halten) {
    const std::string pfad = PfadText(name);
    for (int versuch = 0; versuch < kVersuche; ++versuch) {
        const int fd = ::open(pfad.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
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
        if (!GleicheDatei(fd, pfad)) {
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
    const std::string pfad = PfadText(name);
    if (::unlink(pfad.c_str()) == 0 || errno == ENOENT) return 0;
    const int fehler = errno;
    struct stat st {};
    if (::lstat(pfad.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return EISDIR;
    return fehler;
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
    const std::string pfad = PfadText(name);
    const std::string anzeige(name);

    // The text goes into a fresh file of its own, flocked from its creation
    // on, before anyone can see it under the lock name.
    std::filesystem::path tempPfad;
    bool gesperrt = false;
    const int fd = FrischeDateiAnlegen(Pfad(name), kTempMarke, kTempZufall, tempPfad, gesperrt);
    if (fd < 0) throw EInOutError("Die Sperrdatei " + anzeige + " kann nicht angelegt werden.");
    const std::string temp = tempPfad.string();
    auto aufgeben = [&] {
        ::unlink(temp.c_str());
        ::close(fd);
    };
    if (!gesperrt) {
        aufgeben();
        throw EInOutError("Die Sperrdatei " + anzeige + " kann nicht gesperrt werden.");
    }
    if (!AllesSchreiben(fd, text.data(), text.size())) {
        aufgeben();
        throw EInOutError("Die Sperrdatei " + anzeige + " kann nicht geschrieben werden.");
    }

    for (int versuch = 0; versuch < kVersuche; ++versuch) {
        if (::link(temp.c_str(), pfad.c_str()) == 0) {
            ::unlink(temp.c_str());
            name_ = anzeige;
            fd_ = fd;
            return SperrdateiLage::Frei;
        }
        if (errno != EEXIST) {
            const int linkFehler = errno;
            aufgeben();
            if (!OhneLinks(linkFehler)) throw EInOutError("Die Sperrdatei " + anzeige + " kann nicht angelegt werden.");
            return DirektAnlegen(pfad, anzeige, text);
        }
        const SperrdateiLage lage = SperrdateiPruefen(name);
        if (lage != SperrdateiLage::Frei) {
            aufgeben();
            return lage;
        }
        // Released meanwhile: try again.
    }
    aufgeben();
    return SperrdateiLage::Gehalten;
}

// Where links are not possible the lock file is created under its name and
// flocked right after, a moment in which another program may see it unheld.
SperrdateiLage Sperrdatei::DirektAnlegen(const std::string& pfad, const std::string& anzeige, std::string_view text) {
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST) return SperrdateiPruefen(anzeige);
        throw EInOutError("Die Sperrdatei " + anzeige + " kann nicht angelegt werden.");
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !AllesSchreiben(fd, text.data(), text.size())) {
        ::unlink(pfad.c_str());
        ::close(fd);
        throw EInOutError("Die Sperrdatei " + anzeige + " kann nicht geschrieben werden.");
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
    const std::string pfad = PfadText(name_);
    // Deleted only while the name is still this lock: after "Lohndaten
    // freigeben" elsewhere it may be another program's lock by now.
    if (GleicheDatei(fd_, pfad) && ::unlink(pfad.c_str()) != 0 && errno != ENOENT) {
        fehler = errno;
        ok = false;
    }
    Schliessen();
    return ok;
}

}  // namespace qz
