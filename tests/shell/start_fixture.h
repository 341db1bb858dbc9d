#pragma once
// Fixture of the start-up and main-window tests: the shell fixture, the
// single-instance guard's runtime folder inside the test's working folder
// (so parallel test processes and a running program never meet), the 2018
// edition, and every form freed at the end.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/dsgvo.h"
#include "data/programmstatus.h"
#include "editions/edition.h"
#include "shell/programmwerte.h"
#include "shell_fixture.h"
#include "ui/application.h"

namespace qz::testing {

class StartTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        if (const char* v = ::getenv("XDG_RUNTIME_DIR")) laufzeitVorher_ = v;
        ::setenv("XDG_RUNTIME_DIR", std::filesystem::current_path().c_str(), 1);
        EditionWaehlen(2018);
        VorschlagMonat = 0;
        Erstelldatum.clear();
    }
    void TearDown() override {
        ui::Anwendung().FreeAll();
        EditionWaehlen(2018);
        if (laufzeitVorher_.empty()) {
            ::unsetenv("XDG_RUNTIME_DIR");
        } else {
            ::setenv("XDG_RUNTIME_DIR", laufzeitVorher_.c_str(), 1);
        }
        ShellTest::TearDown();
    }

    // The action texts of an employer's log.
    static std::vector<std::string> Protokoll(const std::string& dg) {
        std::vector<std::string> r;
        for (const auto& e : DsgvoProtokollLesen(dg)) r.push_back(e.VorgangTyp);
        return r;
    }
    // The backup folders made so far.
    static std::vector<std::string> Sicherungen() {
        std::vector<std::string> r;
        if (!std::filesystem::exists("AutoBackup")) return r;
        for (const auto& e : std::filesystem::directory_iterator("AutoBackup")) r.push_back(e.path().filename().string());
        return r;
    }
    static bool Enthaelt(const std::vector<std::string>& texte, const std::string& text) {
        for (const auto& t : texte) {
            if (t == text) return true;
        }
        return false;
    }

private:
    std::string laufzeitVorher_;
};

}  // namespace qz::testing
