// Throughput of the routines that run for every field of every report line
// and ELDA record, and of the Real48 codec used for every stored amount.
#include <benchmark/benchmark.h>

#include "core/helpers.h"
#include "core/numconv.h"
#include "core/real48.h"

namespace {

void BM_NurZiffern(benchmark::State& state) {
    const std::string text = "AT12 3456 7890 1234 5678";
    for (auto _ : state) benchmark::DoNotOptimize(qz::NurZiffern(text));
}
BENCHMARK(BM_NurZiffern);

void BM_ZahlTextSicher(benchmark::State& state) {
    const std::string text = "EUR 1.234,50";
    for (auto _ : state) benchmark::DoNotOptimize(qz::ZahlTextSicher(text));
}
BENCHMARK(BM_ZahlTextSicher);

void BM_TextAufBreite(benchmark::State& state) {
    const std::string text = "1234,50";
    for (auto _ : state) benchmark::DoNotOptimize(qz::TextAufBreite(text, 15, false, ' '));
}
BENCHMARK(BM_TextAufBreite);

void BM_Real48Kodieren(benchmark::State& state) {
    long double wert = 13.7603L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(qz::Real48Kodieren(wert));
        wert += 0.01L;
    }
}
BENCHMARK(BM_Real48Kodieren);

void BM_Real48Dekodieren(benchmark::State& state) {
    const qz::Real48Bytes b = qz::Real48Kodieren(13.7603L);
    for (auto _ : state) benchmark::DoNotOptimize(qz::Real48Dekodieren(b));
}
BENCHMARK(BM_Real48Dekodieren);

void BM_BetragText(benchmark::State& state) {
    long double wert = 1234.5L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(qz::BetragText(wert));
        wert += 0.01L;
    }
}
BENCHMARK(BM_BetragText);

// The same text always over the printed 18 digits: what BM_BetragText saves.
void BM_BetragTextAllgemein(benchmark::State& state) {
    long double wert = 1234.5L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(qz::FloatToStrFixedAllgemein(wert, 10, 2));
        wert += 0.01L;
    }
}
BENCHMARK(BM_BetragTextAllgemein);

// An amount column of a report line, appended in place.
void BM_BetragsspalteAnhaengen(benchmark::State& state) {
    long double wert = 1234.5L;
    std::string zeile;
    for (auto _ : state) {
        zeile.clear();
        qz::FloatToStrFixedAnhaengen(zeile, wert, 18, 2, '.', 9);
        benchmark::DoNotOptimize(zeile.data());
        wert += 0.01L;
    }
}
BENCHMARK(BM_BetragsspalteAnhaengen);

void BM_StrToFloat(benchmark::State& state) {
    const std::string text = "1234,56";
    for (auto _ : state) benchmark::DoNotOptimize(qz::StrToFloat(text));
}
BENCHMARK(BM_StrToFloat);

}  // namespace
