#include "core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "core/cp1252.h"
#include "core/errors.h"

namespace qz {

namespace {

namespace fs = std::filesystem;

std::string Grund(int fehler) {
    switch (fehler) {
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

// Writes everything; false with errno set on failure.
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

// Writes the new content to "<ziel>.neu" and flushes it; returns that
// temporary. On failure it is removed again and EInOutError raised.
fs::path NeuSchreiben(std::string_view name, const fs::path& ziel, std::string_view inhalt) {
    fs::path temp = ziel;
    temp += ".neu";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) SchreibFehler(name, errno);
    int fehler = 0;
    // An empty file has no data to flush: the folder's flush after the
    // rename makes its creation durable together with the rename.
    if (!AllesSchreiben(fd, inhalt.data(), inhalt.size()) || (!inhalt.empty() && ::fsync(fd) != 0)) fehler = errno;
    if (::close(fd) != 0 && fehler == 0) fehler = errno;
    if (fehler != 0) {
        ::unlink(temp.c_str());
        SchreibFehler(name, fehler);
    }
    return temp;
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

}  // namespace

fs::path Pfad(std::string_view name) {
    std::string s(name);
    std::replace(s.begin(), s.end(), '\\', '/');
    return fs::path(Cp1252ZuUtf8(s));
}

bool DateiExistiert(std::string_view name) {
    if (name.empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(Pfad(name), ec);
}

bool OrdnerExistiert(std::string_view name) {
    if (name.empty()) return false;
    std::error_code ec;
    return fs::is_directory(Pfad(name), ec);
}

std::vector<std::string> DateienSuchen(std::string_view ordner, std::string_view maske) {
    std::vector<std::string> namen;
    const std::string m = maske == "*.*" ? std::string("*") : GrossText(maske);
    std::error_code ec;
    fs::directory_iterator it(ordner.empty() ? fs::path(".") : Pfad(ordner), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code ec2;
        if (!it->is_regular_file(ec2)) continue;
        std::string name = Utf8ZuCp1252(it->path().filename().string());
        if (PasstZuMaske(GrossText(name), m)) namen.push_back(std::move(name));
    }
    std::sort(namen.begin(), namen.end(), [](const std::string& a, const std::string& b) {
        const std::string ga = GrossText(a), gb = GrossText(b);
        return ga != gb ? ga < gb : a < b;
    });
    return namen;
}

Bytes DateiLesen(std::string_view name) {
    const fs::path p = Pfad(name);
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) LeseFehler(name, errno);
    Bytes inhalt;
    struct stat st {};
    // Read straight into the content as far as the size said; beyond that (a
    // file that grew meanwhile, or no size) through the buffer.
    if (::fstat(fd, &st) == 0 && st.st_size > 0) inhalt.resize(static_cast<std::size_t>(st.st_size));
    std::size_t gelesen = 0;
    std::uint8_t puffer[65536];
    for (;;) {
        const bool direkt = gelesen < inhalt.size();
        const ssize_t n = direkt ? ::read(fd, inhalt.data() + gelesen, inhalt.size() - gelesen)
                                 : ::read(fd, puffer, sizeof puffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int fehler = errno;
            ::close(fd);
            LeseFehler(name, fehler);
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
    ::close(fd);
    return inhalt;
}

void DateiLesefehler(std::string_view name, int fehler) { LeseFehler(name, fehler); }

void DateiErsetzen(std::string_view name, const Bytes& inhalt) {
    DateiErsetzen(name, std::string_view(reinterpret_cast<const char*>(inhalt.data()), inhalt.size()));
}

void DateiErsetzen(std::string_view name, std::string_view inhalt) {
    const NeuerInhalt datei{name, inhalt};
    DateienErsetzen(std::span<const NeuerInhalt>(&datei, 1));
}

void DateienErsetzen(std::span<const NeuerInhalt> dateien) {
    std::vector<fs::path> ziele;
    std::vector<fs::path> temps;
    ziele.reserve(dateien.size());
    temps.reserve(dateien.size());
    try {
        for (const NeuerInhalt& d : dateien) {
            ziele.push_back(Pfad(d.name));
            temps.push_back(NeuSchreiben(d.name, ziele.back(), d.inhalt));
        }
    } catch (...) {
        for (const fs::path& t : temps) ::unlink(t.c_str());
        throw;
    }
    for (std::size_t i = 0; i < temps.size(); ++i) {
        if (::rename(temps[i].c_str(), ziele[i].c_str()) != 0) {
            const int fehler = errno;
            for (std::size_t j = i; j < temps.size(); ++j) ::unlink(temps[j].c_str());
            SchreibFehler(dateien[i].name, fehler);
        }
    }
    // Each folder once.
    for (std::size_t i = 0; i < ziele.size(); ++i) {
        bool schon = false;
        for (std::size_t j = 0; j < i && !schon; ++j) schon = ziele[j].parent_path() == ziele[i].parent_path();
        if (!schon) OrdnerFlushen(ziele[i]);
    }
}

void LeereDatei(std::string_view name) {
    const fs::path p = Pfad(name);
    struct stat st {};
    if (::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0 &&
        ::utimensat(AT_FDCWD, p.c_str(), nullptr, 0) == 0)
        return;
    DateiErsetzen(name, std::string_view{});
}

void DateiAnhaengen(std::string_view name, const Bytes& inhalt) {
    const fs::path p = Pfad(name);
    const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) SchreibFehler(name, errno);
    struct stat st {};
    const bool groesseBekannt = ::fstat(fd, &st) == 0;
    int fehler = 0;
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
