/*
 * Holds an exclusive, non-blocking flock on a per-user lock file for as long as the object lives.
 * SperrDatei turns the guard name into the file's path, and the constructor opens, checks and
 * locks that file. The destructor closes the descriptor, which releases the lock.
 */
#include "shell/einzelinstanz.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace qz {
namespace {

bool IstOrdner(const char* pfad) {
    struct stat st {};
    return ::stat(pfad, &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string Einzelinstanz::SperrDatei(std::string_view name) {
    std::string datei;
    // Slashes and NUL bytes become underscores, so the name "a/b" gives the single file "a_b.lock"
    // directly inside the chosen folder rather than a path into a subfolder.
    for (const char c : name) datei += (c == '/' || c == '\0') ? '_' : c;
    const char* laufzeit = std::getenv("XDG_RUNTIME_DIR");
    if (laufzeit && *laufzeit && IstOrdner(laufzeit)) return std::string(laufzeit) + "/" + datei + ".lock";
    return "/tmp/" + datei + "-" + std::to_string(::getuid()) + ".lock";
}

Einzelinstanz::Einzelinstanz(std::string_view name) {
    const std::string datei = SperrDatei(name);
    const int fd = ::open(datei.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return;
    // A file of another user (planted in a shared folder) guards nothing.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_uid != ::getuid() || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return;
    }
    int r;
    do {
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
        // Only EWOULDBLOCK (another process holds the lock) marks the run as a duplicate. Any
        // other flock error leaves both flags false, so the program runs unguarded.
        laeuftBereits_ = errno == EWOULDBLOCK;
        ::close(fd);
        return;
    }
    fd_ = fd;
}

Einzelinstanz::~Einzelinstanz() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace qz
