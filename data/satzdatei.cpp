#include "data/satzdatei.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "core/errors.h"
#include "core/files.h"

namespace qz {
namespace {

int Oeffnen(const std::filesystem::path& p) { return ::open(p.c_str(), O_RDWR | O_CLOEXEC); }

// Whether an open that failed with this errno means "missing or held by
// another program". Any other failure (an I/O error, no memory, no
// descriptors) is no answer about the file and ends the command.
bool NichtVerfuegbar(int fehler) {
    switch (fehler) {
        case ENOENT:
        case ENOTDIR:
        case EACCES:
        case EPERM:
        case EROFS:
        case EBUSY:
        case ETXTBSY:
        case EISDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return true;
        default:
            return false;
    }
}

int OeffnenOderFehler(std::string_view dateiname, const std::filesystem::path& p) {
    const int fd = Oeffnen(p);
    if (fd < 0 && !NichtVerfuegbar(errno)) DateiLesefehler(dateiname, errno);
    return fd;
}

}  // namespace

bool DateiVerfuegbar(std::string_view dateiname) {
    if (dateiname.empty()) return false;
    const int fd = OeffnenOderFehler(dateiname, Pfad(dateiname));
    if (fd < 0) return false;
    // A shared lock conflicts only with a writer's exclusive one; it is
    // released again at once.
    const bool frei = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
    ::close(fd);
    return frei;
}

DateiSperre::DateiSperre(std::string_view dateiname) {
    if (dateiname.empty()) return;
    const std::filesystem::path p = Pfad(dateiname);
    // The lock must sit on the file the name refers to: when another writer
    // renamed a new file over it in between, try again on the new one.
    for (int versuch = 0; versuch < 3; ++versuch) {
        const int fd = OeffnenOderFehler(dateiname, p);
        if (fd < 0) return;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return;
        }
        struct stat offen {};
        struct stat benannt {};
        if (::fstat(fd, &offen) == 0 && ::stat(p.c_str(), &benannt) == 0 && offen.st_dev == benannt.st_dev &&
            offen.st_ino == benannt.st_ino) {
            fd_ = fd;
            return;
        }
        ::close(fd);
    }
}

DateiSperre::~DateiSperre() {
    if (fd_ >= 0) ::close(fd_);
}

std::int32_t Satzbytes::Int32(std::size_t i, std::size_t offset) const { return LiesInt32(Satz(i), offset); }

Satzbytes SatzdateiLesen(std::string_view dateiname, std::size_t satzgroesse) {
    Satzbytes s;
    s.satzgroesse = satzgroesse;
    s.daten = DateiLesen(dateiname);
    s.daten.resize(s.Anzahl() * satzgroesse);
    return s;
}

void SatzAnhaengen(std::string_view dateiname, const Bytes& satz) {
    std::error_code fehler;
    const auto groesse = std::filesystem::file_size(Pfad(dateiname), fehler);
    if (fehler) throw EInOutError("Die Datei \"" + std::string(dateiname) + "\" kann nicht gelesen werden.");
    if (groesse % satz.size() == 0) {
        DateiAnhaengen(dateiname, satz);
        return;
    }
    // A cut-off last record is not part of the file: the new record takes its place.
    Bytes inhalt = SatzdateiLesen(dateiname, satz.size()).daten;
    inhalt.insert(inhalt.end(), satz.begin(), satz.end());
    DateiErsetzen(dateiname, inhalt);
}

bool LeereDateiErzeugen(std::string_view dateiname) {
    const int fd = ::open(Pfad(dateiname).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    if (errno == EEXIST) return false;
    throw EInOutError("Die Datei \"" + std::string(dateiname) + "\" kann nicht geschrieben werden.");
}

std::string Satzdateiname(std::string_view base, std::string_view suffix) {
    std::string n(base);
    n += '.';
    n += suffix;
    return n;
}

}  // namespace qz
