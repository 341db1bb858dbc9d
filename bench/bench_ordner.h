#pragma once
// A fresh folder as the working folder while a benchmark runs, holding one
// record file written before the timing starts.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "core/fields.h"

namespace qz::bench {

class Ordner {
public:
    // `datei` with `anzahl` records, record i being `satz(i)`.
    Ordner(const std::string& datei, long anzahl, const std::function<Bytes(long)>& satz) {
        alt_ = std::filesystem::current_path();
        pfad_ = std::filesystem::temp_directory_path() / ("qz_bench_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(pfad_);
        std::filesystem::current_path(pfad_);
        std::ofstream aus(datei, std::ios::binary);
        for (long i = 0; i < anzahl; ++i) {
            const Bytes b = satz(i);
            aus.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
        }
    }
    // `datei` with `anzahl` copies of `satz`.
    Ordner(const std::string& datei, const Bytes& satz, long anzahl)
        : Ordner(datei, anzahl, [&](long) { return satz; }) {}
    ~Ordner() {
        std::filesystem::current_path(alt_);
        std::filesystem::remove_all(pfad_);
    }
    Ordner(const Ordner&) = delete;
    Ordner& operator=(const Ordner&) = delete;

private:
    std::filesystem::path alt_;
    std::filesystem::path pfad_;
};

}  // namespace qz::bench
