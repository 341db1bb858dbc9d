// The cost of an append against the size of the file it is appended to: a
// new payroll record added to a payroll file and an entry added to the
// data-protection log, each on a file of 10 records and on a large one
// (12,000 payrolls, about 27 MB; 100,000 log entries, about 25 MB). An
// append writes one record and flushes it, so both sizes should cost the
// same; the flush to disk dominates.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "data/abrechnungsdatei.h"
#include "data/abrechnungssatz.h"
#include "data/dsgvo.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder as the working folder while the benchmark runs, holding
// `datei` with `anzahl` records of `satz`.
class Ordner {
public:
    Ordner(const std::string& datei, const qz::Bytes& satz, long anzahl) {
        alt_ = fs::current_path();
        pfad_ = fs::temp_directory_path() / ("qz_anhaengen_" + std::to_string(std::random_device{}()));
        fs::create_directories(pfad_);
        fs::current_path(pfad_);
        std::ofstream aus(datei, std::ios::binary);
        for (long i = 0; i < anzahl; ++i) aus.write(reinterpret_cast<const char*>(satz.data()), satz.size());
    }
    ~Ordner() {
        fs::current_path(alt_);
        fs::remove_all(pfad_);
    }
    Ordner(const Ordner&) = delete;
    Ordner& operator=(const Ordner&) = delete;

private:
    fs::path alt_;
    fs::path pfad_;
};

void BM_AbrechnungAnhaengen(benchmark::State& state) {
    qz::Abrechnungssatz satz;
    satz.PersonalNr = 1;
    satz.Monat = 3;
    satz.Jahr = 2018;
    const Ordner ordner("FIRMA.ABR", qz::AbrechnungssatzKodieren(satz), state.range(0));
    for (auto _ : state) {
        ++satz.PersonalNr;
        if (!qz::AbrechnungAnhaengen("FIRMA", "ABR", satz)) state.SkipWithError("nicht angehängt");
    }
    state.counters["MB"] = static_cast<double>(state.range(0)) * qz::kAbrechnungssatzGroesse / 1e6;
}
BENCHMARK(BM_AbrechnungAnhaengen)->Arg(10)->Arg(12000)->Unit(benchmark::kMicrosecond);

void BM_DsgvoProtokollSchreiben(benchmark::State& state) {
    const Ordner ordner("FIRMA.DSP", qz::Bytes(qz::kDsgvoProtokollSatzGroesse, ' '), state.range(0));
    for (auto _ : state) qz::DsgvoProtokollSchreiben("FIRMA", "Dienstgeber öffnen", 1, 0, 0);
    state.counters["MB"] = static_cast<double>(state.range(0)) * qz::kDsgvoProtokollSatzGroesse / 1e6;
}
BENCHMARK(BM_DsgvoProtokollSchreiben)->Arg(10)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
