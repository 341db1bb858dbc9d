/*
 * Implements the process-wide clock switch: an atomic pointer to an installed clock with a
 * function-local system clock as fallback. Jetzt and Heute read through that switch. The system
 * clock splits the current wall time into local calendar fields plus milliseconds.
 */
#include "core/clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>

namespace qz {

namespace {

const SystemUhr& Systemuhr() {
    // Built at its first use and kept for the rest of the process.
    static const SystemUhr uhr;
    return uhr;
}

std::atomic<const Uhr*> installiert{nullptr};

}  // namespace

Zeitpunkt SystemUhr::Jetzt() const {
    using namespace std::chrono;
    const auto jetzt = system_clock::now();
    const std::time_t sekunden = system_clock::to_time_t(jetzt);
    std::tm lokal{};
    // The reentrant POSIX form keeps concurrent callers from sharing one static result.
    localtime_r(&sekunden, &lokal);
    Zeitpunkt z;
    z.datum = Datum{lokal.tm_year + 1900, lokal.tm_mon + 1, lokal.tm_mday};
    z.stunde = lokal.tm_hour;
    z.minute = lokal.tm_min;
    z.sekunde = std::min(lokal.tm_sec, 59);  // a leap second reads as :59
    // Milliseconds come from the same time point as the seconds above, so the two fields agree.
    z.millisekunde = static_cast<int>(duration_cast<milliseconds>(jetzt.time_since_epoch()).count() % 1000);
    return z;
}

const Uhr& AktuelleUhr() {
    // Loaded once, so the test and the dereference use the same pointer even if another thread
    // installs a clock meanwhile.
    const Uhr* uhr = installiert.load();
    return uhr ? *uhr : Systemuhr();
}

void UhrSetzen(const Uhr* uhr) { installiert.store(uhr); }

Zeitpunkt Jetzt() { return AktuelleUhr().Jetzt(); }

Datum Heute() { return Jetzt().datum; }

}  // namespace qz
