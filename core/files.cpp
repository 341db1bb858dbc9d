#include "core/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <system_error>

#include "core/cp1252.h"
#include "core/errors.h"

namespace qz {

namespace {

namespace fs = std::filesystem;

// Stands for "not a regular file" where an errno value is expected.
constexpr int kKeineDatei = -1;

std::string Grund(int fehler) {
    switch (fehler) {
        case kKeineDatei:
        case ELOOP:  // O_NOFOLLOW met a link
        case ENXIO:  // a pipe without reader, a device without driver
            return "Keine gewöhnliche Datei (Verknüpfung, Pipe, Gerät oder Ordner)";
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
            return "Datei wird von einer anderen Anwendung verwendet";
        default:
            return "E/A-Fehler " + std::to_string(fehler);
    }
}

[[noreturn]] void LeseFehler(std::string_view name, int fehler) {
    throw EInOutError("Die Datei \"" + std::string(name) + "\" kann nicht gelesen werden: " + Grund(fehler) + ".");
}

[[noreturn]] void SchreibFehler(std::string_view name, int fehler) {
    throw EInOutError("Die Datei \"" + std::string(name) + "\" kann nicht geschrieben werden: " + Grund(fehler) +
                      ".");
}

}  // namespace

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

// Makes the renames in the folder of `ziel` durable; a failure here leaves
// the new content in place.
void OrdnerFlushen(const fs::path& ziel) {
    fs::path ordner = ziel.parent_path();
    if (ordner.empty()) ordner = ".";
    const int dfd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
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

bool GleicheDatei(int fd, const fs::path& pfad) {
    struct stat offen {};
    struct stat benannt {};
    return ::fstat(fd, &offen) == 0 && ::lstat(pfad.c_str(), &benannt) == 0 && offen.st_dev == benannt.st_dev &&
           offen.st_ino == benannt.st_ino;
}

namespace {

}  // namespace

fs::path Pfad(std::string_view name) {
    std::string s(name);
    std::replace(s.begin(), s.end(), '\\', '/');
    return fs::path(Cp1252ZuUtf8(s));
}

bool DateiExistiert(std::string_view name) { return DateiartVon(name) == Dateiart::Datei; }

bool OrdnerExistiert(std::string_view name) {
    if (name.empty()) return false;
    std::error_code ec;
    return fs::is_directory(Pfad(name), ec);
}

Dateiart DateiartVon(std::string_view name) {
    if (name.empty()) return Dateiart::Fehlt;
    struct stat st {};
    if (::lstat(Pfad(name).c_str(), &st) != 0) return Dateiart::Fehlt;
    return S_ISREG(st.st_mode) ? Dateiart::Datei : Dateiart::Andere;
}

std::vector<std::string> DateienSuchen(std::string_view ordner, std::string_view maske) {
    std::vector<std::string> namen;
    const std::string m = maske == "*.*" ? std::string("*") : GrossText(maske);
    std::error_code ec;
    fs::directory_iterator it(ordner.empty() ? fs::path(".") : Pfad(ordner), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code ec2;
        if (!fs::is_regular_file(it->symlink_status(ec2))) continue;
        std::string name = Utf8ZuCp1252(it->path().filename().string());
        if (IstTemporaere(name)) continue;
        if (PasstZuMaske(GrossText(name), m)) namen.push_back(std::move(name));
    }
    std::sort(namen.begin(), namen.end(), [](const std::string& a, const std::string& b) {
        const std::string ga = GrossText(a), gb = GrossText(b);
        return ga != gb ? ga < gb : a < b;
    });
    return namen;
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

// Opens with O_NOFOLLOW | O_NONBLOCK and takes only a regular file; -1 with
// errno set, kKeineDatei for anything else at the name.
int RegulaerOeffnen(const fs::path& p, int flags, int& fehler) {
    const int fd = ::open(p.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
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
    const int flags = zugriff == Zugriff::Lesen ? O_RDONLY : O_RDWR;
    const int fd = RegulaerOeffnen(Pfad(name), flags, fehler);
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

Bytes DateiLesen(std::string_view name, std::size_t grenze) {
    const OffeneDatei datei = DateiOeffnenLesen(name);
    struct stat st {};
    const bool zuGross = [&] {
        if (::fstat(datei.Fd(), &st) == 0 && static_cast<std::uint64_t>(st.st_size) > grenze) return true;
        return false;
    }();
    // A file that grows while it is read counts as well: one byte more than
    // the limit is read to tell.
    Bytes inhalt = zuGross ? Bytes{} : Lesen(name, datei.Fd(), grenze + 1);
    if (zuGross || inhalt.size() > grenze)
        throw EInOutError("Die Datei \"" + std::string(name) + "\" kann nicht gelesen werden: Sie ist größer als " +
                          std::to_string(grenze) + " Bytes.");
    return inhalt;
}

Bytes DateiAnfangLesen(std::string_view name, std::size_t anzahl) {
    const OffeneDatei datei = DateiOeffnenLesen(name);
    return Lesen(name, datei.Fd(), anzahl);
}

void DateiLesefehler(std::string_view name, int fehler) { LeseFehler(name, fehler); }

// Writing -------------------------------------------------------------------------

NeueDatei::NeueDatei(std::string_view name) : name_(name), ziel_(Pfad(name)) {
    bool gesperrt = false;
    fd_ = FrischeDateiAnlegen(ziel_, kTempMarke, kTempZufall, temp_, gesperrt);
    if (fd_ < 0) SchreibFehler(name_, errno);
}

NeueDatei::NeueDatei(NeueDatei&& andere) noexcept
    : name_(std::move(andere.name_)),
      ziel_(std::move(andere.ziel_)),
      temp_(std::move(andere.temp_)),
      fd_(andere.fd_),
      beschrieben_(andere.beschrieben_) {
    andere.fd_ = -1;
    andere.temp_.clear();
}

NeueDatei::~NeueDatei() { Verwerfen(); }

void NeueDatei::Verwerfen() {
    if (temp_.empty()) return;
    // Removed while still locked: no other program ever takes it for a leftover.
    ::unlink(temp_.c_str());
    temp_.clear();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void NeueDatei::Schreiben(std::string_view daten) {
    if (fd_ < 0) SchreibFehler(name_, EBADF);
    if (daten.empty()) return;
    beschrieben_ = true;
    if (!AllesSchreiben(fd_, daten.data(), daten.size())) {
        const int fehler = errno;
        Verwerfen();
        SchreibFehler(name_, fehler);
    }
}

void NeueDatei::Sichern() {
    if (fd_ < 0) SchreibFehler(name_, EBADF);
    // An empty file has no data to flush: the folder's flush after the
    // rename makes its creation durable together with the rename.
    if (beschrieben_ && ::fsync(fd_) != 0) {
        const int fehler = errno;
        Verwerfen();
        SchreibFehler(name_, fehler);
    }
}

bool NeueDatei::Umbenennen() {
    if (::rename(temp_.c_str(), ziel_.c_str()) != 0) return false;
    temp_.clear();
    // The content is flushed already; the lock ends with the descriptor.
    ::close(fd_);
    fd_ = -1;
    return true;
}

void NeueDatei::Fertig() {
    Sichern();
    if (!Umbenennen()) {
        const int fehler = errno;
        Verwerfen();
        SchreibFehler(name_, fehler);
    }
    OrdnerFlushen(ziel_);
}

void DateiErsetzen(std::string_view name, const Bytes& inhalt) {
    DateiErsetzen(name, std::string_view(reinterpret_cast<const char*>(inhalt.data()), inhalt.size()));
}

void DateiErsetzen(std::string_view name, std::string_view inhalt) {
    NeueDatei datei(name);
    datei.Schreiben(inhalt);
    datei.Fertig();
}

void DateienErsetzen(std::span<const NeuerInhalt> dateien) {
    std::vector<NeueDatei> neu;
    neu.reserve(dateien.size());
    // On a failure the temporaries made so far go with `neu`.
    for (const NeuerInhalt& d : dateien) {
        neu.emplace_back(d.name);
        neu.back().Schreiben(d.inhalt);
    }
    for (NeueDatei& d : neu) d.Sichern();
    std::vector<bool> warDa;
    warDa.reserve(neu.size());
    for (const NeueDatei& d : neu) {
        struct stat st {};
        warDa.push_back(::lstat(d.ziel_.c_str(), &st) == 0);
    }
    for (std::size_t i = 0; i < neu.size(); ++i) {
        if (!neu[i].Umbenennen()) {
            const int fehler = errno;
            // The new files already in place are taken back: a set of new
            // files is whole or not there.
            for (std::size_t j = 0; j < i; ++j)
                if (!warDa[j]) ::unlink(neu[j].ziel_.c_str());
            for (std::size_t j = 0; j < i; ++j) OrdnerFlushen(neu[j].ziel_);
            neu.clear();
            SchreibFehler(dateien[i].name, fehler);
        }
    }
    // Each folder once.
    for (std::size_t i = 0; i < neu.size(); ++i) {
        bool schon = false;
        for (std::size_t j = 0; j < i && !schon; ++j) schon = neu[j].ziel_.parent_path() == neu[i].ziel_.parent_path();
        if (!schon) OrdnerFlushen(neu[i].ziel_);
    }
}

void LeereDatei(std::string_view name) {
    const fs::path p = Pfad(name);
    struct stat st {};
    if (::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0 &&
        ::utimensat(AT_FDCWD, p.c_str(), nullptr, AT_SYMLINK_NOFOLLOW) == 0)
        return;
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

int FrischeDateiAnlegen(const fs::path& ziel, std::string_view marke, std::size_t zufall, fs::path& pfad,
                        bool& gesperrt) {
    for (int versuch = 0; versuch < 100; ++versuch) {
        pfad = ziel;
        pfad += std::string(marke) + Zufallszeichen(zufall);
        const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        // Another program clearing leftovers may have taken the new name's
        // lock first (and removed the name): then a new name.
        gesperrt = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (!gesperrt && errno == EWOULDBLOCK) {
            ::close(fd);
            continue;
        }
        if (GleicheDatei(fd, pfad)) return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

namespace {

bool UebrigeEntfernen(const fs::path& p) {
    int fehler = 0;
    const int fd = RegulaerOeffnen(p, O_RDONLY, fehler);
    if (fd < 0) return false;
    // Held: the program creating it is running. Free: nobody finishes it.
    const bool entfernt = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && GleicheDatei(fd, p) && ::unlink(p.c_str()) == 0;
    ::close(fd);
    return entfernt;
}

}  // namespace

bool UebrigeDateiEntfernen(std::string_view name) { return !name.empty() && UebrigeEntfernen(Pfad(name)); }

int UebrigeTemporaereEntfernen(std::string_view ordner) {
    int entfernt = 0;
    const fs::path o = ordner.empty() ? fs::path(".") : Pfad(ordner);
    std::error_code ec;
    fs::directory_iterator it(o, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec))
        if (IstTemporaere(it->path().filename().string()) && UebrigeEntfernen(it->path())) ++entfernt;
    return entfernt;
}

// Appending, creating, deleting ----------------------------------------------------

void DateiAnhaengen(std::string_view name, const Bytes& inhalt) {
    const fs::path p = Pfad(name);
    int fd = -1;
    int fehler = 0;
    for (int versuch = 0; versuch < 3 && fd < 0; ++versuch) {
        fd = RegulaerOeffnen(p, O_WRONLY | O_APPEND, fehler);
        if (fd >= 0 || fehler != ENOENT) break;
        // Missing: created here, and only here; a name that appeared
        // meanwhile (a file or a link) is opened as above instead.
        fd = ::open(p.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        fehler = fd < 0 ? errno : 0;
        if (fd < 0 && fehler != EEXIST) break;
    }
    if (fd < 0) SchreibFehler(name, Verweigert(fehler) ? kKeineDatei : fehler);
    struct stat st {};
    const bool groesseBekannt = ::fstat(fd, &st) == 0;
    fehler = 0;
    if (!AllesSchreiben(fd, inhalt.data(), inhalt.size())) {
        fehler = errno;
        // No half-appended entry stays behind.
        if (groesseBekannt) {
            const int ergebnis = ::ftruncate(fd, st.st_size);
            static_cast<void>(ergebnis);
        }
    }
    if (::close(fd) != 0 && fehler == 0) fehler = errno;
    if (fehler != 0) SchreibFehler(name, fehler);
}

bool DateiAnlegen(std::string_view name) {
    const int fd = ::open(Pfad(name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    if (errno == EEXIST) return false;
    SchreibFehler(name, errno);
}

bool DateiLoeschen(std::string_view name) {
    if (name.empty()) return false;
    const fs::path p = Pfad(name);
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(p, ec))) return false;
    return ::unlink(p.c_str()) == 0;
}

bool DateiLoeschenDauerhaft(std::string_view name) {
    if (!DateiLoeschen(name)) return false;
    OrdnerFlushen(Pfad(name));
    return true;
}

}  // namespace qz
