#pragma once
// The employer "FIRMA" in a fresh working folder, as the fault-injection
// tests of the payroll screen and the reports start: the folder made the
// current one and "FIRMA" the current employer, then its employee and
// payroll files with the records a test needs. After each test no fault or
// refusal stays armed, and the employer and folder current before are back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/abrechnungsdatei.h"
#include "data/aktueller_dienstgeber.h"
#include "data/personaldatei.h"
#include "editions/edition.h"
#include "fehlerinjektion/dateiaufrufe.h"
#include "reports/lohnberichte.h"
#include "reportui/berichtanzeigen.h"
#include "reportui/dispatch.h"
#include "reportui/druoptform.h"
#include "temp_arbeitsordner.h"
#include "ui/application.h"
#include "ui/testing/scripted_dialogs.h"

namespace qz::fi {

class FirmaTest : public ::testing::Test {
protected:
    // The folder "<praefix>-XXXXXX" made current, "FIRMA" the current employer.
    void Betreten(const std::string& praefix) {
        ordner_.Betreten(praefix);
        vorherDG_ = AktuellerDienstgeber;
        AktuellerDienstgeber = "FIRMA";
    }

    // The employee file with `dienstnehmer` and the payroll file with
    // `abrechnungen`, each in the order given.
    static void FirmaAnlegen(const std::vector<Personalsatz>& dienstnehmer,
                             const std::vector<Abrechnungssatz>& abrechnungen) {
        ScriptedDialogs still;
        bool ok = false;
        PersonaldateiAnlegen("FIRMA", "PER", ok);
        LeereDateiAnlegen("FIRMA", "ABR", ok);
        for (const Personalsatz& s : dienstnehmer) ASSERT_TRUE(PersonalsatzEinfuegen("FIRMA", "PER", s, false));
        for (const Abrechnungssatz& a : abrechnungen) ASSERT_TRUE(AbrechnungAnhaengen("FIRMA", "ABR", a));
    }

    void TearDown() override {
        Entschaerfen();
        NichtMehrVerweigern();
        Aufraeumen();
        AktuellerDienstgeber = vorherDG_;
        ordner_.Verlassen();
    }
    // What a fixture built on this one puts back, with nothing armed any
    // more, before the folder is left.
    virtual void Aufraeumen() {}

private:
    testing::TemporaererArbeitsordner ordner_;
    std::string vorherDG_;
};

// The same with what the report commands need: the main window and the
// report options dialog, the payroll reports registered, the report file
// "vamo.doc" without Excel export. Afterwards edition 2018 is chosen again
// and no report is registered.
class BerichtsTest : public FirmaTest {
protected:
    static void BerichteEinrichten() {
        BerichtsdateiName = "vamo.doc";
        ExcelExport = false;
        ui::Anwendung().FreeAll();
        ui::Anwendung().CreateForm<ui::Form>("THauptmenue");
        ui::Anwendung().CreateForm<TDruOptForm>();
        BerichtsprozedurenRegister() = Berichtsprozeduren{};
        LohnberichteRegistrieren();
    }

    void Aufraeumen() override {
        EditionWaehlen(2018);
        BerichtsprozedurenRegister() = Berichtsprozeduren{};
        ui::Anwendung().FreeAll();
    }
};

// A payroll of March of `jahr` for employee `nr` that the contribution
// reports count: group "D1", contribution base and gross pay 2000 at 18 %.
inline Abrechnungssatz Maerzabrechnung(int nr, int jahr) {
    Abrechnungssatz a;
    a.PersonalNr = nr;
    a.Monat = 3;
    a.Jahr = jahr;
    a.Beitragsgruppe = "D1";
    a.mBSGR = "D1";
    a.SVBeitragsgrundlage = 2000;
    a.BeitragssatzLfd = 18;
    a.Brutto = 2000;
    return a;
}

}  // namespace qz::fi
