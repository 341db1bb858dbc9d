#pragma once
// The message shown when another user or process holds an employer's data,
// byte for byte (CP1252), as the tests of every layer expect it; and a lock
// file as another running program holds it.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace qz::testing {

inline const std::string kSperrMeldung =
    "Die Daten dieses Mandanten werden gerade von einem anderen Anwender oder Prozess bearbeitet. Wenn die "
    "Daten l\xE4nger nicht verf\xFC" "gbar sind, beenden Sie bitte alle anderen Lohn-Programme und w\xE4hlen Sie "
    "im Hauptmen\xFC: \"Extras / Lohndaten freigeben\"";

// A lock file (name in the current folder) that a running program holds:
// written with `text` and kept open under an exclusive flock while this
// object lives. Without the flock the same file is what a stopped program
// leaves behind.
class FremdeSperre {
public:
    explicit FremdeSperre(const std::string& name, const std::string& text = "fremd") {
        std::ofstream(name, std::ios::binary) << text;
        fd_ = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~FremdeSperre() {
        if (fd_ >= 0) ::close(fd_);
    }
    FremdeSperre(const FremdeSperre&) = delete;
    FremdeSperre& operator=(const FremdeSperre&) = delete;
    bool Gehalten() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace qz::testing
