#pragma once
// Fixture of the shell tests: a temporary working folder with a fixed clock,
// scripted dialogs, the test event loop and a recording shell; the
// program-wide values of employer, session and password start empty.
#include <string>

#include "data/aktueller_dienstgeber.h"
#include "data/arbeitsordner_fixture.h"
#include "data/dienstgebersatz.h"
#include "data/sitzung.h"
#include "reportui/berichtanzeigen.h"
#include "ui/testing/recording_shell.h"
#include "ui/testing/test_runner.h"

namespace qz::testing {

class ShellTest : public ArbeitsordnerTest {
protected:
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        AktuellerDienstgeber.clear();
        Sitzung = Sitzungssatz{};
        ProgrammKennwort.clear();
        Dienstgeberdaten = {};
        AdresseNameVorgabe.clear();
        LogoDrucken = true;
    }

    // An employer's three files; with `name` a record 1 of that name behind
    // the cleared record 0.
    static void DienstgeberDateien(const std::string& dg, const std::string& name = "") {
        Schreiben(dg + ".PER", "");
        Schreiben(dg + ".ABR", "");
        Bytes adr = DienstgebersatzKodieren(Dienstgebersatz{});
        if (!name.empty()) {
            Dienstgebersatz s;
            s.AdressNummer = 1;
            s.Name = name;
            const Bytes b = DienstgebersatzKodieren(s);
            adr.insert(adr.end(), b.begin(), b.end());
        }
        Schreiben(dg + ".ADR", std::string(adr.begin(), adr.end()));
    }

    // The employer named by the session file.
    static std::string SitzungsDienstgeber() {
        const std::string s = Lesen("Lohnver.LOA");
        return s.empty() ? "" : s.substr(1, static_cast<unsigned char>(s[0]));
    }

    ui::TestAblauf ablauf;
    RecordingShell shell;
};

}  // namespace qz::testing
