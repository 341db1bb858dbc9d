#pragma once
// A folder outside the working folder holding one private file "geheim"
// ("privat" unless told otherwise),
// for the tests that plant links, hard links and swapped folders in the
// working folder: afterwards nothing in it may have changed and nothing may
// have been added (Unveraendert).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <system_error>

namespace qz::testing {

class Draussen {
public:
    explicit Draussen(std::string inhalt = "privat") : inhalt_(std::move(inhalt)) {
        std::string muster = (std::filesystem::temp_directory_path() / "qz_draussen-XXXXXX").string();
        if (::mkdtemp(muster.data()) == nullptr) throw std::runtime_error("mkdtemp");
        pfad_ = muster;
        std::ofstream(Geheim(), std::ios::binary) << inhalt_;
    }
    ~Draussen() {
        std::error_code ec;
        std::filesystem::remove_all(pfad_, ec);
    }
    Draussen(const Draussen&) = delete;
    Draussen& operator=(const Draussen&) = delete;

    const std::filesystem::path& Pfad() const { return pfad_; }
    std::filesystem::path Geheim() const { return pfad_ / "geheim"; }

    // The folder holds "geheim" with its content and nothing else.
    ::testing::AssertionResult Unveraendert() const {
        std::ifstream ein(Geheim(), std::ios::binary);
        const std::string inhalt(std::istreambuf_iterator<char>(ein), {});
        if (inhalt != inhalt_) return ::testing::AssertionFailure() << "geheim ist jetzt \"" << inhalt << "\"";
        std::string fremd;
        for (const auto& e : std::filesystem::directory_iterator(pfad_))
            if (e.path().filename() != "geheim") fremd += " " + e.path().filename().string();
        if (!fremd.empty()) return ::testing::AssertionFailure() << "draußen neu:" << fremd;
        return ::testing::AssertionSuccess();
    }
    // How many entries besides "geheim" it holds.
    long Fremde() const {
        long n = 0;
        for (const auto& e : std::filesystem::directory_iterator(pfad_)) n += e.path().filename() != "geheim";
        return n;
    }

private:
    std::string inhalt_;
    std::filesystem::path pfad_;
};

}  // namespace qz::testing
