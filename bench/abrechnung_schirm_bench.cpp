// The store of the payroll screen as "Berechnen" runs it after the
// calculation (AbrechnungAusFormularSpeichern: the screen becomes a record,
// which is stored): a new payroll and one calculated again, on a payroll
// file of 10 and of 12,000 payrolls.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench_ordner.h"
#include "core/clock.h"
#include "data/abrechnungsdatei.h"
#include "data/aktueller_dienstgeber.h"
#include "data/personaldatei.h"
#include "entry/lohnarten.h"
#include "entry/persform.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/test_runner.h"

namespace {

using qz::bench::Ordner;

qz::Bytes Abrechnung(long i) {
    qz::Abrechnungssatz satz;
    satz.PersonalNr = static_cast<std::int32_t>(i + 1);
    satz.Monat = 3;
    satz.Jahr = 2017;
    satz.FamName = "Huber";
    return qz::AbrechnungssatzKodieren(satz);
}

// The payroll screen on the employer "FIRMA" with employee 1 loaded and
// March 2018 chosen, the employer's payroll file holding `anzahl` payrolls
// of 2017.
class Schirm {
public:
    explicit Schirm(long anzahl) : ordner_("FIRMA.ABR", anzahl, Abrechnung) {
        qz::UhrSetzen(&uhr_);
        vorherDG_ = qz::AktuellerDienstgeber;
        qz::AktuellerDienstgeber = "FIRMA";
        qz::LeereDateiErzeugen("FIRMA.PER");
        qz::Personalsatz p;
        p.PersonalNr = 1;
        p.FamName = "Huber";
        p.Beitragsgruppe = "D1";
        p.BezugGehalt = true;
        p.Gehalt = 2000;
        p.mBSGR = "B001";
        p.mVERG = "1";
        p.SozialeStellung = 3;
        p.ZuAbschlaege = std::string(50, '0');
        qz::PersonalsatzEinfuegen("FIRMA", "PER", p, false);
        lohnarten_ = std::make_unique<qz::TPersFormLohnarten>(zustand_);
        form = std::make_unique<qz::TPersForm>(*lohnarten_, zustand_);
        form->DienstnehmerLaden(1);
        form->JahrComboBox.UserEnterText("2018");
        form->MonatComboBox.UserEnterText("3");
    }
    ~Schirm() {
        form.reset();
        lohnarten_.reset();
        qz::AktuellerDienstgeber = vorherDG_;
        qz::UhrSetzen(nullptr);
    }
    Schirm(const Schirm&) = delete;
    Schirm& operator=(const Schirm&) = delete;

    bool Speichern(benchmark::State& state) {
        const bool ok = form->AbrechnungAusFormularSpeichern();
        if (!ok || !dialoge_.log.empty()) state.SkipWithError("nicht gespeichert");
        return ok;
    }

    std::unique_ptr<qz::TPersForm> form;

private:
    Ordner ordner_;
    qz::FesteUhr uhr_{qz::Zeitpunkt{qz::Datum{2018, 3, 5}, 9, 7, 45, 0}};
    qz::ScriptedDialogs dialoge_;
    qz::ui::TestAblauf ablauf_;
    qz::Berechnungszustand zustand_;
    std::unique_ptr<qz::TPersFormLohnarten> lohnarten_;
    std::string vorherDG_;
};

// A new payroll each time: employee 1's March 2018 under another
// personnel number, which no payroll of the file has.
void BM_SchirmAbrechnungNeu(benchmark::State& state) {
    Schirm schirm(state.range(0));
    long nr = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        // Back to its size, so that every store finds the file it is timed on.
        if (::truncate("FIRMA.ABR", state.range(0) * static_cast<off_t>(qz::kAbrechnungssatzGroesse)) != 0)
            std::abort();
        schirm.form->PersNrEdit.SetText(std::to_string(++nr));
        state.ResumeTiming();
        if (!schirm.Speichern(state)) break;
    }
}
BENCHMARK(BM_SchirmAbrechnungNeu)->Arg(10)->Arg(12000)->Unit(benchmark::kMicrosecond);

// The payroll of the screen calculated again: the record the screen stored
// last is replaced.
void BM_SchirmAbrechnungNeuBerechnet(benchmark::State& state) {
    Schirm schirm(state.range(0));
    schirm.Speichern(state);
    for (auto _ : state)
        if (!schirm.Speichern(state)) break;
}
BENCHMARK(BM_SchirmAbrechnungNeuBerechnet)->Arg(10)->Arg(12000)->Unit(benchmark::kMicrosecond);

}  // namespace
