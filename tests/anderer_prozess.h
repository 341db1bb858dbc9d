#pragma once
// Another program holding a file: a forked child takes the exclusive flock
// of the file, as a writer of another program does, and keeps it until
// Freigeben or the object goes.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qz::testing {

class AndererProzessHaelt {
public:
    explicit AndererProzessHaelt(const char* name) {
        int bereit[2], ende[2];
        if (::pipe(bereit) != 0 || ::pipe(ende) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(bereit[0]);
            ::close(ende[1]);
            const int fd = ::open(name, O_RDWR);
            const char ok = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? '1' : '0';
            if (::write(bereit[1], &ok, 1) != 1) ::_exit(1);
            char c;
            while (::read(ende[0], &c, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(bereit[1]);
        ::close(ende[0]);
        ende_ = ende[1];
        char ok = '0';
        gehalten_ = ::read(bereit[0], &ok, 1) == 1 && ok == '1';
        ::close(bereit[0]);
    }
    ~AndererProzessHaelt() { Freigeben(); }
    AndererProzessHaelt(const AndererProzessHaelt&) = delete;
    AndererProzessHaelt& operator=(const AndererProzessHaelt&) = delete;
    // The other program lets go: its process has ended.
    void Freigeben() {
        if (ende_ >= 0) ::close(ende_);
        ende_ = -1;
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    bool Gehalten() const { return gehalten_; }

private:
    pid_t pid_ = -1;
    int ende_ = -1;
    bool gehalten_ = false;
};

}  // namespace qz::testing
