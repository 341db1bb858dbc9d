#pragma once
// Test surroundings of the gross-to-net calculation: a payroll screen as an
// in-memory field store, the stored payrolls in memory, a working folder of
// its own (for the marker file "mBGMaktiv.cfg"), and the scripted dialogs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "calc/abrechnung.h"
#include "calc/feldspeicher.h"
#include "calc/jahressechstel.h"
#include "ui/testing/scripted_dialogs.h"

namespace qz::test {

// Stored payrolls keyed by (personnel number, month, year, partial number).
class TestQuelle : public AbrechnungsQuelle {
public:
    void Setzen(int monat, FruehereAbrechnung a, int teilNr = 0, int personalNr = 1, int jahr = 2018) {
        saetze_[{personalNr, monat, jahr, teilNr}] = a;
    }
    bool Lesen(int personalNr, int monat, int jahr, int teilNr, FruehereAbrechnung& satz) const override {
        auto it = saetze_.find({personalNr, monat, jahr, teilNr});
        if (it == saetze_.end()) return false;
        satz = it->second;
        return true;
    }

private:
    std::map<std::array<int, 4>, FruehereAbrechnung> saetze_;
};

// A payroll with current pay `brutto` and optional special payments.
inline FruehereAbrechnung Frueher(long double brutto, long double sonderzahlung = 0, long double szSVfrei = 0,
                                  long double lstFreibetragSZ = 0) {
    return {brutto, 0, lstFreibetragSZ, sonderzahlung, szSVfrei};
}

// Settings in a compact form: "Name=Text" sets a text, "+Name" ticks a check
// box, "-Name" clears it, "^Name" makes a control visible.
inline void Setzen(SpeicherFelder& f, const std::vector<std::string>& eintraege) {
    for (const std::string& e : eintraege) {
        if (e.empty()) continue;
        if (e[0] == '+' || e[0] == '-') {
            f.AngekreuztSetzen(e.substr(1), e[0] == '+');
        } else if (e[0] == '^') {
            f.SichtbarSetzen(e.substr(1), true);
        } else {
            auto gleich = e.find('=');
            f.TextSetzen(e.substr(0, gleich), e.substr(gleich + 1));
        }
    }
}

// Field by field: each "Name=Text" must hold exactly that text.
inline void Pruefen(const FeldSpeicher& f, const std::vector<std::string>& erwartet) {
    for (const std::string& e : erwartet) {
        auto gleich = e.find('=');
        std::string name = e.substr(0, gleich);
        EXPECT_EQ(f.Text(name), e.substr(gleich + 1)) << "Feld " << name;
    }
}

// The screen of a salaried employee of the older group "D1" in August 2018
// as the payroll screen hands it to the calculation: the master-data fields
// loaded, the period chosen, the amount fields empty.
struct Abrechnungsumgebung {
    SpeicherFelder f;
    Berechnungszustand z;
    TestQuelle quelle;

    explicit Abrechnungsumgebung(const std::vector<std::string>& eintraege = {}) {
        Setzen(f, {"MonatComboBox=8", "JahrComboBox=2018", "PersNrEdit=1", "TageMaxSV=30",
                   "BeitragsgruppeComboBox=D1", "BE_BeitragspflEinmalzahlungEdit=0,00",
                   "beitrGrundlVorAltZeilzEdit=0,00", "AMPFG_RueckVerrBetragEdit=0",
                   "AMPFG_RueckVerrBetrag_SZEdit=0", "GrundlageLSTEdit=0,00", "+AngestellterCheckBox",
                   "+LstBerechnen", "+CheckBox32", "+AMPFGautoCheckBox", "+BMVGberechnenCheckBox"});
        Setzen(f, eintraege);
    }
    void Rechnen() { AbrechnungBerechnen(f, z, quelle); }
    std::string T(std::string_view feld) const { return f.Text(feld); }
};

// Each test in a fresh working folder, with the scripted dialogs.
class AbrechnungTest : public ::testing::Test {
protected:
    AbrechnungTest() {
        vorher_ = std::filesystem::current_path();
        ordner_ = std::filesystem::temp_directory_path() /
                  ("qz_calc_" + std::to_string(::getpid()) + "_" + std::to_string(++zaehler_));
        std::filesystem::create_directories(ordner_);
        std::filesystem::current_path(ordner_);
    }
    ~AbrechnungTest() override {
        std::filesystem::current_path(vorher_);
        std::error_code ec;
        std::filesystem::remove_all(ordner_, ec);
    }
    // mBGM mode: the marker file exists and the screen shows its panel.
    static void MbgmAktiv(Abrechnungsumgebung& u) {
        std::FILE* d = std::fopen("mBGMaktiv.cfg", "w");
        if (d) std::fclose(d);
        u.f.SichtbarSetzen("mBGMPanel", true);
    }

    ScriptedDialogs dialoge;

private:
    std::filesystem::path vorher_, ordner_;
    static inline int zaehler_ = 0;
};

}  // namespace qz::test
