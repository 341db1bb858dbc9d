#pragma once
// A working folder with the employer "FIRMA" (empty employee and payroll
// files) for the Qt tests of the payroll screen's windows; the windows are
// freed again after each test.
#include <QApplication>
#include <string>

#include "data/aktueller_dienstgeber.h"
#include "data/arbeitsordner_fixture.h"
#include "editions/edition.h"
#include "qt/ablauf.h"
#include "ui/application.h"

namespace qz::testing {

inline qt::QtAblauf& QtLauf() { return dynamic_cast<qt::QtAblauf&>(ui::Anwendung().GetRunner()); }

class LohnschirmOrdner : public ArbeitsordnerTest {
protected:
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        EditionWaehlen(2018);
        vorherDG_ = AktuellerDienstgeber;
        AktuellerDienstgeber = "FIRMA";
        Schreiben("FIRMA.PER", "");
        Schreiben("FIRMA.ABR", "");
    }
    void TearDown() override {
        ui::Anwendung().FreeAll();
        QApplication::processEvents();
        AktuellerDienstgeber = vorherDG_;
        ArbeitsordnerTest::TearDown();
    }

private:
    std::string vorherDG_;
};

}  // namespace qz::testing
