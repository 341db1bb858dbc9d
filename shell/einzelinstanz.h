#pragma once
// The single-instance guard: one process per guard name and user. The guard
// is an exclusive lock on the file "<name>.lock" in the user's runtime
// folder ($XDG_RUNTIME_DIR, else "/tmp" with "-<user id>" added to the
// name), held for the life of the object. The lock goes with the process:
// a process that ends in any way releases it, and programs started from
// this one do not inherit it. The lock file itself stays (removing it would
// let two processes lock two different files).
#include <string>
#include <string_view>

namespace qz {

class Einzelinstanz {
public:
    // Tries to take the guard. When the lock file cannot be created or
    // opened, the program runs unguarded (as without the guard).
    explicit Einzelinstanz(std::string_view name);
    ~Einzelinstanz();
    Einzelinstanz(const Einzelinstanz&) = delete;
    Einzelinstanz& operator=(const Einzelinstanz&) = delete;

    // Another process holds the guard of this name.
    bool LaeuftBereits() const { return laeuftBereits_; }
    // This object holds the lock.
    bool Haelt() const { return fd_ >= 0; }

    // The lock file of a guard name.
    static std::string SperrDatei(std::string_view name);

private:
    int fd_ = -1;
    bool laeuftBereits_ = false;
};

}  // namespace qz
