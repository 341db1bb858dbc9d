// The cost of an append where no inotify watch can be set on the file (no
// inotify, its limits reached): the file is not appended to in place but
// written anew, its whole records and the new one as a fresh file renamed
// over the name, and a file changed within the last tick of the clock is
// looked at again once that tick has passed. The same appends as in
// anhaengen_bench.cpp, on a file of 10 records and on a large one (12,000
// payrolls, about 27 MB; 100,000 log entries, about 25 MB): the cost grows
// with the file's size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/files.h"
#include "data/abrechnungsdatei.h"
#include "data/abrechnungssatz.h"
#include "data/dsgvo.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder as the working folder while the benchmark runs, holding
// `datei` with `anzahl` records of `satz`; no watch can be set meanwhile.
class OrdnerOhneWache {
public:
    OrdnerOhneWache(const std::string& datei, const qz::Bytes& satz, long anzahl) {
        alt_ = fs::current_path();
        pfad_ = fs::temp_directory_path() / ("qz_ohne_wache_" + std::to_string(std::random_device{}()));
        fs::create_directories(pfad_);
        fs::current_path(pfad_);
        std::ofstream aus(datei, std::ios::binary);
        for (long i = 0; i < anzahl; ++i) aus.write(reinterpret_cast<const char*>(satz.data()), satz.size());
        qz::NamenswacheAbschalten(true);
    }
    ~OrdnerOhneWache() {
        qz::NamenswacheAbschalten(false);
        fs::current_path(alt_);
        fs::remove_all(pfad_);
    }
    OrdnerOhneWache(const OrdnerOhneWache&) = delete;
    OrdnerOhneWache& operator=(const OrdnerOhneWache&) = delete;

private:
    fs::path alt_;
    fs::path pfad_;
};

void BM_AbrechnungAnhaengenOhneWache(benchmark::State& state) {
    qz::Abrechnungssatz satz;
    satz.PersonalNr = 1;
    satz.Monat = 3;
    satz.Jahr = 2018;
    const OrdnerOhneWache ordner("FIRMA.ABR", qz::AbrechnungssatzKodieren(satz), state.range(0));
    for (auto _ : state) {
        ++satz.PersonalNr;
        if (!qz::AbrechnungAnhaengen("FIRMA", "ABR", satz)) state.SkipWithError("nicht angehängt");
    }
    state.counters["MB"] = static_cast<double>(state.range(0)) * qz::kAbrechnungssatzGroesse / 1e6;
}
BENCHMARK(BM_AbrechnungAnhaengenOhneWache)->Arg(10)->Arg(12000)->Unit(benchmark::kMicrosecond);

void BM_DsgvoProtokollSchreibenOhneWache(benchmark::State& state) {
    const OrdnerOhneWache ordner("FIRMA.DSP", qz::Bytes(qz::kDsgvoProtokollSatzGroesse, ' '), state.range(0));
    for (auto _ : state) qz::DsgvoProtokollSchreiben("FIRMA", "Dienstgeber öffnen", 1, 0, 0);
    state.counters["MB"] = static_cast<double>(state.range(0)) * qz::kDsgvoProtokollSatzGroesse / 1e6;
}
BENCHMARK(BM_DsgvoProtokollSchreibenOhneWache)->Arg(10)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
