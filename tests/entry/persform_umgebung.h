/*
 * Prepares each payroll-screen test in a temporary folder of its own, which becomes the working
 * directory, so every relative file name the screen reads or writes lands there and is removed
 * afterwards. SetUp installs the fixed clock and the employer FIRMA with empty employee and
 * payroll files. Tests then add records through the static helpers and build the screen with
 * Oeffnen. The screen holds a reference to the wage-type window, and both share the fixture's
 * calculation state, so the window is created first and destroyed last. TearDown undoes the set-up
 * in reverse order.
 */
#pragma once
// Test surroundings of the payroll screen: a fresh working folder with the
// employer "FIRMA" (empty employee and payroll files), a fixed clock, the
// scripted dialogs and event loop, a calculation state of its own, and the
// screen with its wage-type window built on them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "beispiel_dienstnehmer.h"
#include "core/clock.h"
#include "core/fields.h"
#include "data/abrechnungsdatei.h"
#include "data/aktueller_dienstgeber.h"
#include "data/personaldatei.h"
#include "entry/persform.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/test_runner.h"

namespace qz::test {

// Whole file as text.
inline std::string DateiText(const std::string& name) {
    std::ifstream ein(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

class PersFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        vorher_ = std::filesystem::current_path();
        // mkdtemp replaces the six X characters in place, which is why the buffer must be mutable.
        // A failed assertion ends SetUp before the folder is entered.
        std::string muster = (std::filesystem::temp_directory_path() / "qzentry-XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        ordner_ = muster;
        std::filesystem::current_path(ordner_);
        UhrSetzen(&uhr);
        // The previous employer is kept so TearDown can restore it for later tests.
        vorherDG_ = AktuellerDienstgeber;
        AktuellerDienstgeber = "FIRMA";
        Schreiben("FIRMA.PER", "");
        Schreiben("FIRMA.ABR", "");
    }
    void TearDown() override {
        // The screen is destroyed before the wage-type window it refers to.
        form.reset();
        lohnarten.reset();
        AktuellerDienstgeber = vorherDG_;
        UhrSetzen(nullptr);
        // The old directory is restored before the folder is removed. Errors from the removal are
        // caught through the error code instead of being thrown.
        std::filesystem::current_path(vorher_);
        std::error_code ec;
        std::filesystem::remove_all(ordner_, ec);
    }

    // Builds the screen (its creation reads the employee file).
    TPersForm& Oeffnen() {
        // Created first because the screen is built on a reference to it.
        lohnarten = std::make_unique<TPersFormLohnarten>(zustand);
        form = std::make_unique<TPersForm>(*lohnarten, zustand);
        // Drops messages raised while the screen was built, so each test sees only its own.
        dialoge.log.clear();
        return *form;
    }

    static Personalsatz Dienstnehmer(std::int32_t nr, const std::string& name) {
        return testing::BeispielDienstnehmer(nr, name);
    }
    // A failed insert ends only this helper, not the calling test.
    static void Einfuegen(const Personalsatz& s) { ASSERT_TRUE(PersonalsatzEinfuegen("FIRMA", "PER", s, false)); }
    static Abrechnungssatz Abrechnung(std::int32_t nr, int monat, int jahr, int teil = 0) {
        Abrechnungssatz a;
        a.PersonalNr = nr;
        a.Monat = monat;
        a.Jahr = jahr;
        a.Teilabrechnung = teil;
        a.VVON = 1;
        return a;
    }
    static void Anhaengen(const Abrechnungssatz& a) { ASSERT_TRUE(AbrechnungAnhaengen("FIRMA", "ABR", a)); }
    static std::vector<Abrechnungssatz> Abrechnungen() { return AbrechnungssaetzeLesen("FIRMA.ABR"); }
    static std::vector<Personalsatz> Personal() { return PersonalsaetzeLesen("FIRMA.PER"); }

    static void Schreiben(const std::string& name, const std::string& inhalt) {
        std::ofstream aus(name, std::ios::binary);
        aus << inhalt;
    }
    static std::string Lesen(const std::string& name) { return DateiText(name); }

    // The period chosen as a clerk chooses it.
    void Zeitraum(const std::string& monat, const std::string& jahr) {
        form->JahrComboBox.UserEnterText(jahr);
        form->MonatComboBox.UserEnterText(monat);
    }
    std::string T(const std::string& name) const { return form->Ctl(name).Text(); }

    // Every test runs at the same fixed time, 5 March 2018 09:07:45.
    FesteUhr uhr{Zeitpunkt{Datum{2018, 3, 5}, 9, 7, 45, 0}};
    ScriptedDialogs dialoge;
    ui::TestAblauf ablauf;
    Berechnungszustand zustand;
    std::unique_ptr<TPersFormLohnarten> lohnarten;
    std::unique_ptr<TPersForm> form;

private:
    std::filesystem::path vorher_;
    std::filesystem::path ordner_;
    std::string vorherDG_;
};

}  // namespace qz::test
