#pragma once
// Test fixture: a fresh temporary working folder (made current for the
// test), a fixed clock and scripted dialogs.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/clock.h"
#include "ui/testing/scripted_dialogs.h"

namespace qz::testing {

inline Zeitpunkt Zeit(int jahr, int monat, int tag, int stunde = 0, int minute = 0, int sekunde = 0,
                      int milli = 0) {
    Zeitpunkt z;
    z.datum = Datum{jahr, monat, tag};
    z.stunde = stunde;
    z.minute = minute;
    z.sekunde = sekunde;
    z.millisekunde = milli;
    return z;
}

class ArbeitsordnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        vorher_ = std::filesystem::current_path();
        std::string muster = (std::filesystem::temp_directory_path() / "qzdata-XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        ordner_ = muster;
        std::filesystem::current_path(ordner_);
        UhrSetzen(&uhr);
    }
    void TearDown() override {
        UhrSetzen(nullptr);
        std::filesystem::current_path(vorher_);
        std::error_code ec;
        std::filesystem::remove_all(ordner_, ec);
    }

    static void Schreiben(const std::string& name, const std::string& inhalt) {
        std::ofstream aus(name, std::ios::binary);
        aus << inhalt;
    }
    static std::string Lesen(const std::string& name) {
        std::ifstream ein(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
    }
    static bool Existiert(const std::string& name) { return std::filesystem::exists(name); }

    FesteUhr uhr{Zeit(2018, 3, 5, 9, 7, 45, 123)};
    ScriptedDialogs dialoge;

private:
    std::filesystem::path vorher_;
    std::filesystem::path ordner_;
};

}  // namespace qz::testing
