/*
 * Gives each data-layer test a working folder named qzdata, entered in SetUp and left in TearDown,
 * and installs the fixture's fixed clock for the test's duration. TearDown resets the clock to
 * null before leaving the folder, so nothing keeps pointing at this fixture's uhr once it is gone;
 * Zeit builds the Zeitpunkt values that the clock and the tests use.
 */
#pragma once
// Test fixture: a fresh temporary working folder (made current for the
// test), a fixed clock and scripted dialogs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/clock.h"
#include "temp_arbeitsordner.h"
#include "ui/testing/scripted_dialogs.h"

namespace qz::testing {

// Builds a Zeitpunkt field by field; any time parts left out default to zero.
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
        ordner_.Betreten("qzdata");
        UhrSetzen(&uhr);
    }
    void TearDown() override {
        UhrSetzen(nullptr);
        ordner_.Verlassen();
    }

    static void Schreiben(const std::string& name, const std::string& inhalt) { InhaltSchreiben(name, inhalt); }
    static std::string Lesen(const std::string& name) { return InhaltLesen(name); }
    static bool Existiert(const std::string& name) { return std::filesystem::exists(name); }

    // 2018-03-05 09:07:45.123 is the time behind backup folder names that end in
    // 20180305-0907-4512.
    FesteUhr uhr{Zeit(2018, 3, 5, 9, 7, 45, 123)};
    ScriptedDialogs dialoge;

private:
    TemporaererArbeitsordner ordner_;
};

}  // namespace qz::testing
