#pragma once
// Helpers of the record-file tests: writing employee and payroll files,
// reading back their keys, holding a file the way a writer does, and
// limiting the size of written files to make a write fail.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/files.h"
#include "data/abrechnungssatz.h"
#include "data/personalsatz.h"
#include "satzdateien_schreiben.h"

namespace qz::testing {

inline Personalsatz Dn(std::int32_t nr, const std::string& name = "") {
    Personalsatz s;
    s.PersonalNr = nr;
    s.FamName = name;
    return s;
}

inline Abrechnungssatz Abr(std::int32_t nr, std::int32_t monat, std::int32_t jahr, std::int32_t teil = 0,
                           const std::string& name = "") {
    Abrechnungssatz s;
    s.PersonalNr = nr;
    s.Monat = monat;
    s.Jahr = jahr;
    s.Teilabrechnung = teil;
    s.FamName = name;
    return s;
}

// Holds an exclusive flock on a file, as a writer of another process does.
class FremdGehalten {
public:
    explicit FremdGehalten(const std::string& name) : fd_(::open(name.c_str(), O_RDWR)) {
        if (fd_ >= 0) ::flock(fd_, LOCK_EX | LOCK_NB);
    }
    ~FremdGehalten() {
        if (fd_ >= 0) ::close(fd_);
    }
    FremdGehalten(const FremdGehalten&) = delete;
    FremdGehalten& operator=(const FremdGehalten&) = delete;

private:
    int fd_;
};

// While it lives, no file of this process can grow beyond `bytes`: a write
// past the limit fails (EFBIG) instead of raising a signal.
class DateigroesseBegrenzt {
public:
    explicit DateigroesseBegrenzt(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &vorher_);
        signalVorher_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit neu{bytes, vorher_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~DateigroesseBegrenzt() {
        ::setrlimit(RLIMIT_FSIZE, &vorher_);
        ::signal(SIGXFSZ, signalVorher_);
    }
    DateigroesseBegrenzt(const DateigroesseBegrenzt&) = delete;
    DateigroesseBegrenzt& operator=(const DateigroesseBegrenzt&) = delete;

private:
    rlimit vorher_{};
    sighandler_t signalVorher_;
};

// The names of the files in the working folder.
inline std::set<std::string> DateienImOrdner() {
    std::set<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(".")) namen.insert(e.path().filename().string());
    return namen;
}

}  // namespace qz::testing
