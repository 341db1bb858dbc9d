// The cost of a store against the size of the file it goes to: a new
// payroll record appended to a payroll file and an entry added to the
// data-protection log, each on a file of 10 records and on a large one
// (12,000 payrolls, about 27 MB; 100,000 log entries, about 25 MB); and
// the store of the payroll screen (AbrechnungSichern) of a new payroll and
// of a payroll calculated again, on 10 and 12,000 payrolls.
//
// An append writes one record and flushes it, so both sizes should cost
// about the same plus one read of the file (the store looks for the key
// first); the flush to disk dominates. A payroll calculated again writes
// the file anew, so it should cost about what a flushed copy of the file
// costs: the plain whole read and that copy are timed for comparison.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_ordner.h"
#include "core/files.h"
#include "data/abrechnungsdatei.h"
#include "data/abrechnungssatz.h"
#include "data/dsgvo.h"

namespace {

using qz::bench::Ordner;

qz::Abrechnungssatz Abrechnung(std::int32_t nr) {
    qz::Abrechnungssatz satz;
    satz.PersonalNr = nr;
    satz.Monat = 3;
    satz.Jahr = 2018;
    satz.FamName = "Huber";
    satz.NettoBetrag = 1850.25L;
    return satz;
}

// A payroll file of `anzahl` payrolls of March 2018, employees 1 to anzahl.
Ordner Abrechnungsdatei(long anzahl) {
    return Ordner("FIRMA.ABR", anzahl,
                  [](long i) { return qz::AbrechnungssatzKodieren(Abrechnung(static_cast<std::int32_t>(i + 1))); });
}

// Back to `anzahl` payrolls, so that every store finds the file of the size it is timed on.
void Kuerzen(long anzahl) {
    if (::truncate("FIRMA.ABR", static_cast<off_t>(anzahl) * static_cast<off_t>(qz::kAbrechnungssatzGroesse)) != 0)
        std::abort();
}

void Groesse(benchmark::State& state) {
    state.counters["MB"] = static_cast<double>(state.range(0)) * qz::kAbrechnungssatzGroesse / 1e6;
}

void BM_AbrechnungAnhaengen(benchmark::State& state) {
    qz::Abrechnungssatz satz = Abrechnung(1);
    const Ordner ordner("FIRMA.ABR", qz::AbrechnungssatzKodieren(satz), state.range(0));
    for (auto _ : state) {
        ++satz.PersonalNr;
        if (!qz::AbrechnungAnhaengen("FIRMA", "ABR", satz)) state.SkipWithError("nicht angehängt");
    }
    Groesse(state);
}
BENCHMARK(BM_AbrechnungAnhaengen)->Arg(10)->Arg(12000)->Unit(benchmark::kMicrosecond);

// The screen's store of a payroll whose key the file does not hold (the
// file is cut back to its size after each store, untimed).
void BM_AbrechnungSichernNeu(benchmark::State& state) {
    const Ordner ordner = Abrechnungsdatei(state.range(0));
    std::int32_t nr = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        const qz::AbrechnungSicherung r = qz::AbrechnungSichern("FIRMA", "ABR", Abrechnung(++nr), {});
        if (r.ergebnis != qz::Abrechnungsspeicherung::Gespeichert) state.SkipWithError("nicht gespeichert");
        state.PauseTiming();
        Kuerzen(state.range(0));
        state.ResumeTiming();
    }
    Groesse(state);
}
BENCHMARK(BM_AbrechnungSichernNeu)->Arg(10)->Arg(12000)->Unit(benchmark::kMicrosecond);

// The screen's store of a payroll calculated again: the record of a key in
// the middle of the file, as the screen stored it last, is replaced.
void BM_AbrechnungSichernNeuBerechnet(benchmark::State& state) {
    const Ordner ordner = Abrechnungsdatei(state.range(0));
    qz::Abrechnungssatz satz = Abrechnung(static_cast<std::int32_t>(state.range(0) / 2));
    qz::Bytes erwartet = qz::AbrechnungssatzKodieren(satz);
    for (auto _ : state) {
        satz.NettoBetrag = static_cast<long double>(satz.NettoBetrag) + 1;
        const qz::AbrechnungSicherung r = qz::AbrechnungSichern("FIRMA", "ABR", satz, erwartet);
        if (r.ergebnis != qz::Abrechnungsspeicherung::Gespeichert) state.SkipWithError("nicht gespeichert");
        erwartet = qz::AbrechnungssatzKodieren(satz);
    }
    Groesse(state);
}
BENCHMARK(BM_AbrechnungSichernNeuBerechnet)->Arg(10)->Arg(12000)->Unit(benchmark::kMicrosecond);

// For comparison: the whole payroll file read, plain and as a writer reads
// it (only from a file of one name).
void BM_AbrechnungsdateiLesen(benchmark::State& state) {
    const Ordner ordner = Abrechnungsdatei(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(qz::DateiLesen("FIRMA.ABR"));
    Groesse(state);
}
BENCHMARK(BM_AbrechnungsdateiLesen)->Arg(12000)->Unit(benchmark::kMicrosecond);

void BM_AbrechnungsdateiLesenEinName(benchmark::State& state) {
    const Ordner ordner = Abrechnungsdatei(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(qz::DateiLesenEinName("FIRMA.ABR"));
    Groesse(state);
}
BENCHMARK(BM_AbrechnungsdateiLesenEinName)->Arg(12000)->Unit(benchmark::kMicrosecond);

// For comparison: a flushed copy of the payroll file, the least a rewrite
// costs: the whole file read, written to a fresh file, flushed, and
// renamed over the copy before it.
void BM_AbrechnungsdateiKopieGesichert(benchmark::State& state) {
    const Ordner ordner = Abrechnungsdatei(state.range(0));
    for (auto _ : state) {
        const qz::Bytes inhalt = qz::DateiLesen("FIRMA.ABR");
        const int fd = ::open("KOPIE.TMP", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 || !qz::AllesSchreiben(fd, inhalt.data(), inhalt.size()) || ::fsync(fd) != 0 ||
            ::close(fd) != 0 || std::rename("KOPIE.TMP", "KOPIE.ABR") != 0)
            state.SkipWithError("nicht kopiert");
    }
    Groesse(state);
}
BENCHMARK(BM_AbrechnungsdateiKopieGesichert)->Arg(12000)->Unit(benchmark::kMicrosecond);

void BM_DsgvoProtokollSchreiben(benchmark::State& state) {
    const Ordner ordner("FIRMA.DSP", qz::Bytes(qz::kDsgvoProtokollSatzGroesse, ' '), state.range(0));
    for (auto _ : state) qz::DsgvoProtokollSchreiben("FIRMA", "Dienstgeber öffnen", 1, 0, 0);
    state.counters["MB"] = static_cast<double>(state.range(0)) * qz::kDsgvoProtokollSatzGroesse / 1e6;
}
BENCHMARK(BM_DsgvoProtokollSchreiben)->Arg(10)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
