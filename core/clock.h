#pragma once
// The injectable clock: everything that asks for "now" or "today" asks here,
// so tests can fix the date.
#include <memory>

#include "core/numconv.h"

namespace qz {

class Uhr {
public:
    virtual ~Uhr() = default;
    virtual Zeitpunkt Jetzt() const = 0;
};

// The system clock in local time.
class SystemUhr : public Uhr {
public:
    Zeitpunkt Jetzt() const override;
};

// A clock that stands still until it is set or advanced.
class FesteUhr : public Uhr {
public:
    explicit FesteUhr(Zeitpunkt z) : jetzt_(z) {}
    Zeitpunkt Jetzt() const override { return jetzt_; }
    void Setzen(Zeitpunkt z) { jetzt_ = z; }

private:
    Zeitpunkt jetzt_;
};

// The clock in use (the system clock unless one was installed).
const Uhr& AktuelleUhr();
// Installs a clock; nullptr restores the system clock. The caller keeps
// ownership and must outlive its use.
void UhrSetzen(const Uhr* uhr);

Zeitpunkt Jetzt();
Datum Heute();

}  // namespace qz
