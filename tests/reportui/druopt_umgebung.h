/*
 * Sets up each test of the options dialog with fresh global report state. Settings, the procedure
 * register and the dialog hooks are reset, and the dialog is created last, after the main window.
 * Tests register recording fakes through AlleRegistrieren, run the dialog, then compare aufrufe,
 * the list of calls in order. They also compare dialoge.log and the windows remembered by Ablauf.
 * TearDown frees all forms before it empties the register and unhooks the clock, so no form
 * outlives the state it reads.
 */
#pragma once
// Surroundings of the report options dialog in a test: a temporary working
// folder, the employer "DEMO", a fixed date (14 May 2018), scripted dialogs,
// a recording shell, the event loop double that remembers the last window
// shown, a main window and the dialog itself. Fake report procedures record
// their calls as text.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "arbeitsordner.h"
#include "core/clock.h"
#include "core/numconv.h"
#include "data/aktueller_dienstgeber.h"
#include "data/programmstatus.h"
#include "reportui/berichtanzeigen.h"
#include "reportui/dispatch.h"
#include "reportui/druckshowform.h"
#include "reportui/druoptform.h"
#include "ui/application.h"
#include "ui/testing/recording_shell.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/test_runner.h"

namespace qz::testing {

// Passes every window on to TestAblauf first, so its record of shown forms stays complete, and
// keeps a pointer to the latest one.
class Ablauf : public ui::TestAblauf {
public:
    void ShowForm(ui::Form& form) override {
        TestAblauf::ShowForm(form);
        zuletzt = &form;
    }
    ui::Form* zuletzt = nullptr;
};

// One overload per argument type a procedure slot can receive. Fake turns each argument into text
// through these.
inline std::string Format(const std::string& s) { return s; }
inline std::string Format(const char* s) { return s; }
inline std::string Format(int i) { return std::to_string(i); }
inline std::string Format(bool b) { return b ? "true" : "false"; }
inline std::string Format(const Real48& r) { return BetragText(r); }
// Shows five of the sixty values, at indices 0, 12, 24, 36 and 59, rather than the whole array, to
// keep recorded calls short.
inline std::string Format(const DGAWerte& w) {
    return "DGA[" + BetragText(w[0]) + "|" + BetragText(w[12]) + "|" + BetragText(w[24]) + "|" + BetragText(w[36]) +
           "|" + BetragText(w[59]) + "]";
}

class DruOptUmgebung : public Arbeitsordner {
protected:
    // Forms from an earlier test are freed before the main window is recreated. The procedure
    // register and both table hooks are cleared so no fake or hook leaks between tests.
    void SetUp() override {
        Arbeitsordner::SetUp();
        UhrSetzen(&uhr);
        ui::Anwendung().FreeAll();
        ui::Anwendung().CreateForm<ui::Form>("THauptmenue");
        AktuellerDienstgeber = "DEMO";
        VorschlagMonat = 0;
        ExcelExport = false;
        BerichtSchriftgroesse = 8;
        BerichtsdateiName = "vamo.doc";
        BerichtsprozedurenRegister() = Berichtsprozeduren{};
        TDruOptForm::DZTabelleZeigen = nullptr;
        TDruOptForm::RueckVerrAV56Zeigen = nullptr;
        // Writes the user-name file into the temp folder so code that reads it finds "Test".
        Schreiben(kBenutzerNameDatei, "Test");
        dlg = &ui::Anwendung().CreateForm<TDruOptForm>();
    }
    // Frees the forms before clearing the register and the clock, and leaves the working folder
    // last.
    void TearDown() override {
        ui::Anwendung().FreeAll();
        BerichtsprozedurenRegister() = Berichtsprozeduren{};
        UhrSetzen(nullptr);
        Arbeitsordner::TearDown();
    }

    TDruOptForm& D() { return *dlg; }

    // A recording fake for any procedure slot.
    auto Fake(const char* name) {
        // The fold expression adds a comma before each argument but the first. For example, a slot
        // called with 2018 and true under the name "L16" records "L16(2018,true)", and a call with
        // no arguments records "L16()".
        return [this, name](const auto&... a) {
            std::string s = std::string(name) + "(";
            bool erstes = true;
            ((s += (erstes ? "" : ","), s += Format(a), erstes = false), ...);
            aufrufe.push_back(s + ")");
        };
    }
    // Registers a fake for every procedure; the DGA grid answers with its
    // default texts (and records whether it was shown).
    void AlleRegistrieren() {
        auto& p = BerichtsprozedurenRegister();
        p.FehlendeAbrechnungenPruefen = Fake("Fehlende");
        p.GehaltsabrechnungBericht = Fake("Gehaltsabrechnung");
        p.LohnkontenDetailsBericht = Fake("LohnkontenDetails");
        p.UeberweisungBestaetigungBericht = Fake("UeberweisungBestaetigung");
        p.L16FormularVor2007 = Fake("L16Vor2007");
        p.L16Formular = Fake("L16");
        p.ELDALohnzettelErstellen = Fake("ELDALohnzettel");
        p.LohnkontoBericht = Fake("Lohnkonto");
        p.DienstnehmerZeitenBericht = Fake("DienstnehmerZeiten");
        p.UrlaubsZeitkontoBericht = Fake("UrlaubsZeitkonto");
        p.DienstnehmerDatenBericht = Fake("DienstnehmerDaten");
        p.LohnGehaltslisteBericht = Fake("LohnGehaltsliste");
        p.DienstnehmerAdressenBericht = Fake("DienstnehmerAdressen");
        p.DienstnehmerGeburtsdatenBericht = Fake("DienstnehmerGeburtsdaten");
        p.mBGMErstellen = Fake("mBGM");
        p.BeitragsnachweisungErstellen = Fake("Beitragsnachweisung");
        p.BeitragsgrundlagennachweisBericht = Fake("Beitragsgrundlagennachweis");
        p.LohnsteuerDBDZKommunalsteuerBericht = Fake("LohnsteuerDBDZ");
        p.KommunalsteuerErklaerungBericht = Fake("Kommunalsteuer");
        // Answers with fixed texts: indices 0 to 11 get "0", 12 to 23 get "1", 24 to 35 get "2",
        // 36 to 47 get "4", 48 to 58 get "0", and 59 gets "1,5". The argument only selects
        // "gezeigt" or "gelesen" in the record.
        p.DGADaten = [this](bool zeigen) {
            aufrufe.push_back(std::string("DGADaten(") + (zeigen ? "gezeigt" : "gelesen") + ")");
            DGAFeldtexte t;
            for (int i = 0; i < 60; ++i) t[static_cast<std::size_t>(i)] = i < 12 ? "0" : i < 24 ? "1" : i < 36 ? "2" : i < 48 ? "4" : "0";
            t[59] = "1,5";
            return t;
        };
    }

    // The viewers opened since the last call.
    int NeueBetrachter() {
        int n = 0;
        // Counts only viewer entries added since the previous call, then moves the mark to the
        // end. Two calls in a row with nothing shown in between give 0 the second time.
        for (std::size_t i = gezeigtBisher; i < ablauf.gezeigt.size(); ++i) n += ablauf.gezeigt[i] == "TDruckShowForm";
        gezeigtBisher = ablauf.gezeigt.size();
        return n;
    }

    FesteUhr uhr{Zeitpunkt{Datum{2018, 5, 14}, 10, 30, 0, 0}};
    ScriptedDialogs dialoge;
    RecordingShell shell;
    Ablauf ablauf;
    // Points at a form owned by the application. It is freed by FreeAll in TearDown and must not
    // be used after that.
    TDruOptForm* dlg = nullptr;
    std::vector<std::string> aufrufe;
    std::size_t gezeigtBisher = 0;
};

}  // namespace qz::testing
