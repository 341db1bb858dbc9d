/*
 * Each test gets its own directory under the system temp path. It becomes the current directory,
 * so relative file names used by the code under test land there. SetUp records the previous
 * directory before switching, and TearDown switches back before deleting the folder. The static
 * helpers read and write whole files byte for byte, and Fixture loads test data from the
 * QZ_TEST_DATA tree rather than the working folder.
 */
#pragma once
// A fresh temporary working folder for one test; the current directory is
// switched to it and back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace qz::testing {

class Arbeitsordner : public ::testing::Test {
protected:
    void SetUp() override {
        vorher_ = std::filesystem::current_path();
        std::random_device zufall;
        // The folder name ends in a random number, so two test processes running at once are
        // unlikely to share a folder.
        ordner_ = std::filesystem::temp_directory_path() / ("qz_reportui_" + std::to_string(zufall()));
        std::filesystem::create_directories(ordner_);
        std::filesystem::current_path(ordner_);
    }
    void TearDown() override {
        // Leaving the folder comes before removing it. The error_code overload keeps a failed
        // removal from throwing out of TearDown.
        std::filesystem::current_path(vorher_);
        std::error_code ec;
        std::filesystem::remove_all(ordner_, ec);
    }

    static void Schreiben(const std::string& name, const std::string& inhalt) {
        // Binary mode with truncation writes the text exactly as given, with no line-end
        // translation, so byte-exact comparisons against fixtures hold.
        std::ofstream f(name, std::ios::binary | std::ios::trunc);
        f << inhalt;
    }
    static std::string Lesen(const std::string& name) {
        std::ifstream f(name, std::ios::binary);
        // A missing file leaves the stream failed, the iterator range is empty, and the result is
        // an empty string.
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    static bool Existiert(const std::string& name) { return std::filesystem::exists(name); }
    static std::string Fixture(const std::string& name) { return Lesen(std::string(QZ_TEST_DATA) + "/reportui/" + name); }

private:
    std::filesystem::path vorher_;
    std::filesystem::path ordner_;
};

}  // namespace qz::testing
