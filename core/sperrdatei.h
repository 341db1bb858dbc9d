#pragma once
// Lock files held by a running program. A lock file says "in use" by its
// mere existence (other programs and older versions test only that); this
// program also keeps the file open with an exclusive flock for as long as
// the lock lives, so that a lock file nobody holds can be told apart: it was
// left behind by a program that stopped.
//
// A lock file is never visible unheld while its creator runs: the text is
// written into a fresh file "<lock>~" and ten random letters or digits
// (core/files.h, FrischeDateiAnlegen: created exclusively, no link followed,
// flocked from its creation on) and only then linked to the lock name
// (which fails when the name exists).
#include <string>
#include <string_view>

namespace qz {

struct Dateiort;

// How a lock name stands.
enum class SperrdateiLage {
    Frei,          // no file of that name
    Gehalten,      // a running program holds it (its flock cannot be taken)
    Hinterlassen,  // it exists but no running program holds it
};

// Probes an existing lock file without changing it.
SperrdateiLage SperrdateiPruefen(std::string_view name);

// Deletes a lock file (or whatever has its name, a folder excepted) without
// probing it: "Lohndaten freigeben". 0 when it is gone (also when it was not
// there), otherwise the errno value (EISDIR for a folder).
int SperrdateiEntfernen(std::string_view name);

// One held lock file. Move-only; the destructor closes the descriptor
// without deleting the file (use Loesen to release it).
class Sperrdatei {
public:
    Sperrdatei() = default;
    ~Sperrdatei();
    Sperrdatei(Sperrdatei&& other) noexcept;
    Sperrdatei& operator=(Sperrdatei&& other) noexcept;
    Sperrdatei(const Sperrdatei&) = delete;
    Sperrdatei& operator=(const Sperrdatei&) = delete;

    // Creates the lock file `name` holding `text` (no line end added) and
    // holds it. Returns Frei when it was created (this object holds it
    // now), otherwise how the existing file stands; nothing is created then.
    // An I/O error raises EInOutError naming the file and leaves nothing
    // behind; a temporary that could not be removed again is named in it.
    SperrdateiLage Anlegen(std::string_view name, std::string_view text);

    // Takes over a lock file that no running program holds, as it is.
    // Returns Frei when this object holds it now, otherwise how it stands.
    SperrdateiLage Uebernehmen(std::string_view name);

    // Deletes the lock file, when the name still is this object's file,
    // and closes it. False, with `fehler` set to the errno value, when the
    // deletion failed (the file stays, no longer held).
    bool Loesen(int& fehler);

    bool Gehalten() const { return fd_ >= 0; }
    const std::string& Name() const { return name_; }

private:
    void Schliessen();
    SperrdateiLage DirektAnlegen(const Dateiort& ort, const std::string& anzeige, std::string_view text);
    std::string name_;
    int fd_ = -1;
};

}  // namespace qz
