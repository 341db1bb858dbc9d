/*
 * Replaces the C library's file calls with same-named C functions that look up the real ones
 * through dlsym(RTLD_NEXT) and forward to them, after first consulting one process-wide Zustand.
 * On an armed run, Scheitern counts each call as a "name(path)" text, runs a one-shot Vorher hook
 * and decides from the Auftrag whether the call fails. Verweigert (open, flock) and
 * LoeschenScheitert (unlink) refuse matching paths whether or not a run is armed. Successful opens
 * record their path by descriptor, and close drops it, so descriptor calls can report paths.
 * Scharf and Entschaerfen bracket a counted run; Verweigern and NichtMehrVerweigern bracket a
 * refusal.
 */
#include "fehlerinjektion/dateiaufrufe.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <map>

namespace qz::fi {
namespace {

struct Zustand {
    bool scharf = false;
    Auftrag auftrag;
    // Calls counted since Scharf; the first counted call makes it 1, so it is compared directly
    // with the 1-based auftrag.n.
    long zaehler = 0;
    bool injiziert = false;
    // Set when a VollerDatentraeger fault fires; from then on every call that needs space fails
    // until Scharf or Entschaerfen clears it.
    bool voll = false;
    std::vector<std::string> aufrufe;
    std::map<int, std::string> pfade;  // open descriptors and their paths
    std::string loeschenVerweigert;    // path ending whose deletion fails
    int loeschFehler = 0;
    bool verweigernd = false;
    Verweigerung verweigerung;
    int verweigert = 0;
    int gesehen = 0;  // calls that the refusal applies to
    std::string vorherAufruf;  // the beginning of the call text before which `vorher` runs
    std::function<void()> vorher;
    // True while the Vorher hook runs, so the hook's own file calls are neither counted nor
    // failed.
    bool imVorher = false;
};

// Never destroyed: descriptors are closed until the very end of the program.
Zustand& Z() {
    // The function-local static also builds the state on first use, so a wrapper called before
    // other statics are set up still finds it.
    static Zustand* z = new Zustand;
    return *z;
}

std::string PfadVon(int fd) {
    const auto it = Z().pfade.find(fd);
    // Descriptors that were not opened through these wrappers are shown by number, for example "fd
    // 7".
    return it == Z().pfade.end() ? "fd " + std::to_string(fd) : it->second;
}

// Counts the call and decides whether it fails; errno is set when it does.
bool Scheitern(const char* name, const std::string& pfad, bool brauchtPlatz) {
    Zustand& z = Z();
    if (!z.scharf || z.imVorher) return false;
    const std::string aufruf = std::string(name) + "(" + pfad + ")";
    // rfind at position 0 is a prefix test, so "openat(NEU.PER)" matches a hook set for
    // "openat(NEU". The hook is moved out and cleared before it runs so that it runs only once,
    // and errno is restored so the caller sees no trace of it.
    if (z.vorher && aufruf.rfind(z.vorherAufruf, 0) == 0) {
        // Once, and its own calls are neither counted nor made to fail.
        const std::function<void()> tun = std::move(z.vorher);
        z.vorher = nullptr;
        const int fehler = errno;
        z.imVorher = true;
        tun();
        z.imVorher = false;
        errno = fehler;
    }
    // Counting comes before the mode check, so a run with Modus::Keiner still measures how many
    // calls there are.
    ++z.zaehler;
    z.aufrufe.push_back(aufruf);
    if (z.auftrag.modus == Modus::Keiner) return false;
    if (z.zaehler == z.auftrag.n) {
        z.injiziert = true;
        if (z.auftrag.modus == Modus::VollerDatentraeger) {
            z.voll = true;
            errno = ENOSPC;
        } else {
            errno = z.auftrag.fehler;
        }
        return true;
    }
    if (z.voll && brauchtPlatz) {
        errno = ENOSPC;
        return true;
    }
    return false;
}

// Descriptors 0 to 2 are the standard streams. read, write, close and flock skip them, but fsync,
// fdatasync and sendfile do not check.
bool Datei(int fd) { return fd > 2; }

// Whether this call on `pfad` is refused as one on a file in use; errno is
// set when it is.
bool Verweigert(Aufruf aufruf, const std::string& pfad) {
    Zustand& z = Z();
    if (!z.verweigernd || z.verweigerung.aufruf != aufruf) return false;
    const std::string& d = z.verweigerung.datei;
    const bool stern = !d.empty() && d.back() == '*';
    // find_last_of returns npos when there is no '/', and npos + 1 wraps to 0, so the whole path
    // counts as the last part.
    const std::size_t teil = pfad.find_last_of('/') + 1;
    // Without '*', a name matches the whole path or a suffix that starts right after a '/':
    // "FIRMA.PER" matches "./FIRMA.PER" but not "XFIRMA.PER".
    const bool passt = stern ? pfad.compare(teil, d.size() - 1, d, 0, d.size() - 1) == 0
                             : pfad == d || (pfad.size() > d.size() &&
                                             pfad.compare(pfad.size() - d.size(), d.size(), d) == 0 &&
                                             pfad[pfad.size() - d.size() - 1] == '/');
    if (!passt) return false;
    // gesehen counts passed calls as well as refused ones. With ueberspringen = 2 and anzahl = 1,
    // matching calls 1 and 2 pass, call 3 is refused, and call 4 onward pass.
    if (++z.gesehen <= z.verweigerung.ueberspringen) return false;
    if (z.verweigerung.anzahl > 0 && z.verweigert >= z.verweigerung.anzahl) return false;
    ++z.verweigert;
    errno = z.verweigerung.fehler;
    return true;
}

template <class F>
F Echt(const char* name) {
    // The void* from dlsym is copied bytewise into the function pointer, since C++ does not
    // portably cast between the two; the assert guards that copy.
    static_assert(sizeof(F) == sizeof(void*));
    void* p = ::dlsym(RTLD_NEXT, name);
    F f;
    __builtin_memcpy(&f, &p, sizeof f);
    return f;
}

// A creating open needs space only when the file is missing. The fstatat runs before the real
// open, so it sees the folder as it was before the call.
bool Erzeugt(int dirfd, const char* pfad, int flags) {
    if (!(flags & O_CREAT)) return false;
    struct stat st {};
    return ::fstatat(dirfd, pfad, &st, 0) != 0;
}

int NachOeffnen(int fd, const char* pfad) {
    // A reused descriptor number overwrites the path left from an earlier open.
    if (fd >= 0) Z().pfade[fd] = pfad;
    return fd;
}

using OpenFn = int (*)(const char*, int, ...);
using OpenatFn = int (*)(int, const char*, int, ...);

int Oeffnen(const char* name, OpenFn echt, const char* pfad, int flags, mode_t mode) {
    // The refusal is checked first, so a refused open is not counted as a call of the run.
    if (Verweigert(Aufruf::Oeffnen, pfad)) return -1;
    if (Scheitern(name, pfad, Erzeugt(AT_FDCWD, pfad, flags))) return -1;
    return NachOeffnen(echt(pfad, flags, mode), pfad);
}

int OeffnenAt(const char* name, OpenatFn echt, int dirfd, const char* pfad, int flags, mode_t mode) {
    if (Verweigert(Aufruf::Oeffnen, pfad)) return -1;
    if (Scheitern(name, pfad, Erzeugt(dirfd, pfad, flags))) return -1;
    return NachOeffnen(echt(dirfd, pfad, flags, mode), pfad);
}

mode_t Modusargument(int flags, va_list& args) {
    // The variadic mode exists only with O_CREAT or O_TMPFILE; reading it otherwise would fetch an
    // argument that was never passed. It is read as int because of default argument promotion.
    if ((flags & O_CREAT) || (flags & __O_TMPFILE) == __O_TMPFILE) return static_cast<mode_t>(va_arg(args, int));
    return 0;
}

}  // namespace

void Vorher(const std::string& aufruf, std::function<void()> tun) {
    Z().vorherAufruf = aufruf;
    Z().vorher = std::move(tun);
}

// Leaves the descriptor paths, the refusal, the deletion rule and a pending Vorher hook untouched.
void Scharf(const Auftrag& auftrag) {
    Zustand& z = Z();
    z.auftrag = auftrag;
    z.zaehler = 0;
    z.injiziert = false;
    z.voll = false;
    z.aufrufe.clear();
    z.scharf = true;
}

// The call texts stay available after disarming, so tests can print them in messages.
long Entschaerfen() {
    Z().scharf = false;
    Z().vorher = nullptr;
    Z().voll = false;
    return Z().zaehler;
}

bool Injiziert() { return Z().injiziert; }

const std::vector<std::string>& Aufrufe() { return Z().aufrufe; }

void LoeschenVerweigern(const std::string& endung, int fehler) {
    Z().loeschenVerweigert = endung;
    Z().loeschFehler = fehler;
}

namespace {

// Unlike Verweigert, a plain ending needs no '/' before it, so "A.PER" also matches "XA.PER". The
// check does not depend on arming, and deletions are never counted.
bool LoeschenScheitert(const char* pfad) {
    const std::string& endung = Z().loeschenVerweigert;
    const std::string p(pfad);
    if (endung.empty()) return false;
    if (endung.back() == '*') {
        // The last part of the path begins with the text before the '*'.
        const std::string anfang = endung.substr(0, endung.size() - 1);
        const std::size_t teil = p.find_last_of('/') + 1;
        if (p.compare(teil, anfang.size(), anfang) != 0) return false;
    } else if (p.size() < endung.size() || p.compare(p.size() - endung.size(), endung.size(), endung) != 0) {
        return false;
    }
    errno = Z().loeschFehler;
    return true;
}

}  // namespace

// Resets both counters, so VerweigerbareAufrufe and NichtMehrVerweigern report only on this
// refusal.
void Verweigern(const Verweigerung& v) {
    Zustand& z = Z();
    z.verweigerung = v;
    z.verweigert = 0;
    z.gesehen = 0;
    z.verweigernd = true;
}

int VerweigerbareAufrufe() { return Z().gesehen; }

int NichtMehrVerweigern() {
    Z().verweigernd = false;
    return Z().verweigert;
}

}  // namespace qz::fi

using namespace qz::fi;

extern "C" {

int open(const char* pfad, int flags, ...) {
    // The variadic mode must be taken out here, since a va_list cannot be passed on to the real
    // variadic open.
    va_list args;
    va_start(args, flags);
    const mode_t mode = Modusargument(flags, args);
    va_end(args);
    static const auto echt = Echt<OpenFn>("open");
    return Oeffnen("open", echt, pfad, flags, mode);
}

int open64(const char* pfad, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = Modusargument(flags, args);
    va_end(args);
    static const auto echt = Echt<OpenFn>("open64");
    // Logged as "open" so that open and open64 produce the same call texts and Vorher prefixes.
    return Oeffnen("open", echt, pfad, flags, mode);
}

int openat(int dirfd, const char* pfad, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = Modusargument(flags, args);
    va_end(args);
    static const auto echt = Echt<OpenatFn>("openat");
    return OeffnenAt("openat", echt, dirfd, pfad, flags, mode);
}

int openat64(int dirfd, const char* pfad, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = Modusargument(flags, args);
    va_end(args);
    static const auto echt = Echt<OpenatFn>("openat64");
    // Logged as "openat" for the same reason as open64.
    return OeffnenAt("openat", echt, dirfd, pfad, flags, mode);
}

ssize_t read(int fd, void* puffer, size_t n) {
    static const auto echt = Echt<ssize_t (*)(int, void*, size_t)>("read");
    if (Datei(fd) && Scheitern("read", PfadVon(fd), false)) return -1;
    return echt(fd, puffer, n);
}

ssize_t write(int fd, const void* puffer, size_t n) {
    static const auto echt = Echt<ssize_t (*)(int, const void*, size_t)>("write");
    if (Datei(fd) && Scheitern("write", PfadVon(fd), true)) return -1;
    return echt(fd, puffer, n);
}

int fsync(int fd) {
    static const auto echt = Echt<int (*)(int)>("fsync");
    if (Scheitern("fsync", PfadVon(fd), true)) return -1;
    return echt(fd);
}

int fdatasync(int fd) {
    static const auto echt = Echt<int (*)(int)>("fdatasync");
    if (Scheitern("fdatasync", PfadVon(fd), true)) return -1;
    return echt(fd);
}

int close(int fd) {
    static const auto echt = Echt<int (*)(int)>("close");
    // The decision is made before the real close, and errno is saved because the erase and the
    // close may change it. The descriptor is closed even when the call reports failure.
    const bool scheitert = Datei(fd) && Scheitern("close", PfadVon(fd), false);
    const int fehler = errno;
    Z().pfade.erase(fd);
    const int r = echt(fd);
    if (scheitert) {
        errno = fehler;
        return -1;
    }
    return r;
}

int rename(const char* alt, const char* neu) {
    static const auto echt = Echt<int (*)(const char*, const char*)>("rename");
    // Both paths go into one call text as "old -> new".
    if (Scheitern("rename", std::string(alt) + " -> " + neu, true)) return -1;
    return echt(alt, neu);
}

int renameat(int altfd, const char* alt, int neufd, const char* neu) {
    static const auto echt = Echt<int (*)(int, const char*, int, const char*)>("renameat");
    if (Scheitern("rename", std::string(alt) + " -> " + neu, true)) return -1;
    return echt(altfd, alt, neufd, neu);
}

int renameat2(int altfd, const char* alt, int neufd, const char* neu, unsigned int flags) {
    static const auto echt = Echt<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    if (Scheitern("rename", std::string(alt) + " -> " + neu, true)) return -1;
    return echt(altfd, alt, neufd, neu, flags);
}

int link(const char* alt, const char* neu) {
    static const auto echt = Echt<int (*)(const char*, const char*)>("link");
    if (Scheitern("link", std::string(alt) + " -> " + neu, true)) return -1;
    return echt(alt, neu);
}

int linkat(int altfd, const char* alt, int neufd, const char* neu, int flags) {
    static const auto echt = Echt<int (*)(int, const char*, int, const char*, int)>("linkat");
    if (Scheitern("link", std::string(alt) + " -> " + neu, true)) return -1;
    return echt(altfd, alt, neufd, neu, flags);
}

int flock(int fd, int operation) {
    static const auto echt = Echt<int (*)(int, int)>("flock");
    // Only the refusal applies here; flock is never counted or failed by a run.
    if (Datei(fd) && Verweigert(Aufruf::Sperren, PfadVon(fd))) return -1;
    return echt(fd, operation);
}

int mkdir(const char* pfad, mode_t mode) {
    static const auto echt = Echt<int (*)(const char*, mode_t)>("mkdir");
    if (Scheitern("mkdir", pfad, true)) return -1;
    return echt(pfad, mode);
}

int mkdirat(int dirfd, const char* pfad, mode_t mode) {
    static const auto echt = Echt<int (*)(int, const char*, mode_t)>("mkdirat");
    if (Scheitern("mkdir", pfad, true)) return -1;
    return echt(dirfd, pfad, mode);
}

ssize_t sendfile(int aus, int ein, off_t* offset, size_t n) {
    static const auto echt = Echt<ssize_t (*)(int, int, off_t*, size_t)>("sendfile");
    // The text names the source first and the target second, the reverse of the argument order.
    if (Scheitern("sendfile", PfadVon(ein) + " -> " + PfadVon(aus), true)) return -1;
    return echt(aus, ein, offset, n);
}

ssize_t sendfile64(int aus, int ein, off_t* offset, size_t n) {
    static const auto echt = Echt<ssize_t (*)(int, int, off_t*, size_t)>("sendfile64");
    if (Scheitern("sendfile", PfadVon(ein) + " -> " + PfadVon(aus), true)) return -1;
    return echt(aus, ein, offset, n);
}

int unlink(const char* pfad) {
    static const auto echt = Echt<int (*)(const char*)>("unlink");
    // Deletions are subject only to LoeschenVerweigern, never to the counted run.
    if (LoeschenScheitert(pfad)) return -1;
    return echt(pfad);
}

int unlinkat(int dirfd, const char* pfad, int flags) {
    static const auto echt = Echt<int (*)(int, const char*, int)>("unlinkat");
    if (LoeschenScheitert(pfad)) return -1;
    return echt(dirfd, pfad, flags);
}

ssize_t copy_file_range(int ein, off64_t* einOffset, int aus, off64_t* ausOffset, size_t n, unsigned int flags) {
    static const auto echt =
        Echt<ssize_t (*)(int, off64_t*, int, off64_t*, size_t, unsigned int)>("copy_file_range");
    // Like sendfile, recorded as "source -> target" and treated as needing space.
    if (Scheitern("copy_file_range", PfadVon(ein) + " -> " + PfadVon(aus), true)) return -1;
    return echt(ein, einOffset, aus, ausOffset, n, flags);
}

}  // extern "C"
