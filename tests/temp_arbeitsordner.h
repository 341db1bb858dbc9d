#pragma once
// A fresh temporary folder made the current one for a test. Verlassen()
// returns to the folder current before and removes the temporary one with
// its files.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace qz::testing {

class TemporaererArbeitsordner {
public:
    // The folder is "<praefix>-XXXXXX" below the system's temporary folder.
    void Betreten(const std::string& praefix) {
        vorher_ = std::filesystem::current_path();
        std::string muster = (std::filesystem::temp_directory_path() / (praefix + "-XXXXXX")).string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        ordner_ = muster;
        std::filesystem::current_path(ordner_);
    }
    void Verlassen() {
        std::filesystem::current_path(vorher_);
        std::error_code ec;
        std::filesystem::remove_all(ordner_, ec);
    }

private:
    std::filesystem::path vorher_;
    std::filesystem::path ordner_;
};

// A file's whole content, written and read as bytes.
inline void InhaltSchreiben(const std::string& name, const std::string& inhalt) {
    std::ofstream aus(name, std::ios::binary);
    aus << inhalt;
}
inline std::string InhaltLesen(const std::string& name) {
    std::ifstream ein(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

// The names in a folder, sorted.
inline std::vector<std::string> Eintraege(const std::filesystem::path& ordner) {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(ordner)) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

}  // namespace qz::testing
