// One whole gross-to-net calculation on an in-memory payroll screen.
#include <benchmark/benchmark.h>

#include <map>

#include "calc/abrechnung.h"
#include "calc/feldspeicher.h"
#include "calc/jahressechstel.h"
#include "ui/dialogs.h"

namespace {

using namespace qz;

// Eleven earlier months of 3000 with a special payment in June.
class Vorjahresmonate : public AbrechnungsQuelle {
public:
    // Answers only for personnel number 1, year 2018 and part 0, and returns false for any other
    // key. Every month reads 3000 as its first value; month 6 also reads 620 and 3000 as its third
    // and fourth values, while every other month reads 0 there.
    bool Lesen(int personalNr, int monat, int jahr, int teilNr, FruehereAbrechnung& satz) const override {
        if (personalNr != 1 || jahr != 2018 || teilNr != 0) return false;
        satz = {3000, 0, monat == 6 ? 620 : 0, monat == 6 ? 3000 : 0, 0};
        return true;
    }
};

// Sets up the December 2018 screen, with amounts in decimal-comma text. AngestellterCheckBox is
// ticked and ArbeiterCheckBox is not, so each run takes the gross-pay stage as a salaried
// employee.
void Bildschirm(SpeicherFelder& f) {
    for (auto [feld, text] : std::map<const char*, const char*>{
             {"MonatComboBox", "12"}, {"JahrComboBox", "2018"}, {"PersNrEdit", "1"}, {"TageMaxSV", "30"},
             {"BeitragsgruppeComboBox", "D1"}, {"BE_BeitragspflEinmalzahlungEdit", "0,00"},
             {"beitrGrundlVorAltZeilzEdit", "0,00"}, {"AMPFG_RueckVerrBetragEdit", "0"},
             {"AMPFG_RueckVerrBetrag_SZEdit", "0"}, {"GrundlageLSTEdit", "0,00"}, {"GehaltEdit", "3000,00"},
             {"SonderzahlungEdit", "3000,00"}, {"StundenlohnEdit", "20,00"}, {"Ueberstunden50Edit", "5"}})
        f.TextSetzen(feld, text);
    for (const char* box : {"AngestellterCheckBox", "LstBerechnen", "CheckBox32", "AMPFGautoCheckBox", "KU", "WF",
                            "BMVGcheckBox", "BMVGberechnenCheckBox"})
        f.AngekreuztSetzen(box, true);
}

// Every iteration reuses the same fields and state, so each run after the first starts from the
// results the previous one wrote back. Reading the payout keeps the run from being optimised away.
void BM_AbrechnungBerechnen(benchmark::State& state) {
    SpeicherFelder felder;
    Bildschirm(felder);
    Berechnungszustand zustand;
    Vorjahresmonate quelle;
    for (auto _ : state) {
        AbrechnungBerechnen(felder, zustand, quelle);
        benchmark::DoNotOptimize(felder.Text("AuszahlungsbetragEdit"));
    }
}
BENCHMARK(BM_AbrechnungBerechnen)->Unit(benchmark::kMicrosecond);

}  // namespace
