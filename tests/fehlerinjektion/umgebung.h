#pragma once
// The working folder of a fault-injection run: snapshots of every file
// below it (backup folders included), restoring a snapshot, and the
// comparison of the folder after a run with the states before and after the
// same command without a fault.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "calc/abrechnung.h"
#include "core/clock.h"
#include "data/arbeitsordner_fixture.h"
#include "data/programmstatus.h"
#include "entry/persform.h"
#include "fehlerinjektion/dateiaufrufe.h"
#include "fehlerinjektion/satzlayout.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/test_runner.h"

namespace qz::fi {

namespace fs = std::filesystem;

// Relative path -> content; a folder is listed as "<path>/" with no content.
using Stand = std::map<std::string, std::string>;

inline Stand StandLesen(const fs::path& ordner) {
    Stand s;
    for (auto it = fs::recursive_directory_iterator(ordner); it != fs::recursive_directory_iterator(); ++it) {
        const std::string rel = fs::relative(it->path(), ordner).generic_string();
        if (it->is_directory()) {
            s[rel + "/"] = "";
        } else {
            std::ifstream ein(it->path(), std::ios::binary);
            s[rel] = std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
        }
    }
    return s;
}

inline void StandHerstellen(const fs::path& ordner, const Stand& s) {
    for (const auto& eintrag : fs::directory_iterator(ordner)) fs::remove_all(eintrag.path());
    for (const auto& [rel, inhalt] : s) {
        if (!rel.empty() && rel.back() == '/') {
            fs::create_directories(ordner / rel);
            continue;
        }
        fs::create_directories((ordner / rel).parent_path());
        std::ofstream aus(ordner / rel, std::ios::binary);
        aus << inhalt;
    }
}

// A backup folder below "AutoBackup/" whose name says it is incomplete.
inline bool UnvollstaendigeSicherung(const std::string& rel) {
    return rel.rfind("AutoBackup/", 0) == 0 && rel.find("-unvollstaendig") != std::string::npos;
}

// Everything wrong with the folder after a run, one text per finding:
// a file that is neither as before nor as after the command without fault,
// a file left behind that neither state has (outside a backup folder marked
// incomplete), a final backup folder that is not complete, a file whose
// layout is broken.
inline std::vector<std::string> Befunde(const Stand& alt, const Stand& neu, const Stand& nachher) {
    std::vector<std::string> befunde;
    std::set<std::string> pfade;
    for (const Stand* s : {&alt, &neu, &nachher})
        for (const auto& [rel, inhalt] : *s) pfade.insert(rel);
    for (const std::string& rel : pfade) {
        if (UnvollstaendigeSicherung(rel)) continue;
        const auto a = alt.find(rel), n = neu.find(rel), x = nachher.find(rel);
        const bool inAlt = a != alt.end(), inNeu = n != neu.end(), da = x != nachher.end();
        if (da) {
            if (const std::string f = LayoutFehler(rel, x->second); !f.empty()) befunde.push_back(rel + ": " + f);
            if ((inAlt && a->second == x->second) || (inNeu && n->second == x->second)) continue;
            if (!inAlt && !inNeu)
                befunde.push_back(rel + ": zurückgeblieben");
            else
                befunde.push_back(rel + ": weder alt noch neu (" + std::to_string(x->second.size()) + " Bytes)");
        } else if (inAlt && inNeu && rel.rfind("ELDA/", 0) != 0) {
            // An ELDA run that stops removes the earlier file of that name,
            // so that it is never taken for this run's: gone is sound there.
            befunde.push_back(rel + ": fehlt");
        }
    }
    // A backup folder under its final name holds every copy.
    for (const auto& [rel, inhalt] : neu) {
        if (rel.rfind("AutoBackup/", 0) != 0 || rel.back() == '/') continue;
        const std::string ordner = rel.substr(0, rel.rfind('/') + 1);
        if (nachher.count(ordner) && !nachher.count(rel))
            befunde.push_back(ordner + ": Sicherung ohne " + rel.substr(ordner.size()));
    }
    return befunde;
}

// A fresh working folder with the clock at 5 March 2018, 9:07:45.123 and
// the scripted dialogs, as for the data tests; after each test no fault,
// refusal or refused deletion stays armed.
class OrdnerTest : public testing::ArbeitsordnerTest {
protected:
    void TearDown() override {
        LoeschenVerweigern("", 0);
        NichtMehrVerweigern();
        Entschaerfen();
        testing::ArbeitsordnerTest::TearDown();
    }
};

// The payroll screen of a run and what it needs around it: a fixed clock,
// the scripted dialogs and event loop, a calculation state of its own.
struct Schirmlauf {
    FesteUhr uhr{Zeitpunkt{Datum{2018, 9, 5}, 9, 7, 45, 120}};
    ScriptedDialogs dialoge;
    ui::TestAblauf ablauf;
    Berechnungszustand zustand;
    std::unique_ptr<TPersFormLohnarten> lohnarten;
    std::unique_ptr<TPersForm> form;

    Schirmlauf() { UhrSetzen(&uhr); }
    ~Schirmlauf() {
        form.reset();
        lohnarten.reset();
        TPersForm::TeilGehaltTageLesen = nullptr;
        VorschlagMonat = 0;
        UhrSetzen(nullptr);
    }
    Schirmlauf(const Schirmlauf&) = delete;
    Schirmlauf& operator=(const Schirmlauf&) = delete;

    // The screen, shown.
    TPersForm& Schirm() {
        lohnarten = std::make_unique<TPersFormLohnarten>(zustand);
        form = std::make_unique<TPersForm>(*lohnarten, zustand);
        form->Show();
        return *form;
    }
};

// The texts of a run's dialogs, one to an indented line, for a failure's
// message.
inline std::string Liste(const std::vector<ScriptedDialogs::Eintrag>& log) {
    std::string s;
    for (const ScriptedDialogs::Eintrag& e : log) s += "\n    " + e.text;
    return s;
}

// The faults every file call of a run is tried with.
struct Fehlerart {
    const char* name;
    Modus modus;
    int fehler;
};
inline constexpr Fehlerart kFehlerarten[] = {
    {"ENOSPC", Modus::Einmal, ENOSPC}, {"EIO", Modus::Einmal, EIO}, {"voll", Modus::VollerDatentraeger, 0}};

// Where the fault of the last run struck, for a failure's message.
inline std::string Fehlerort(const Fehlerart& art, long n) {
    return std::string(art.name) + " bei Aufruf " + std::to_string(n) + " " +
           (static_cast<std::size_t>(n) <= Aufrufe().size() ? Aufrufe()[n - 1] : "");
}

// Two files of one run that come out together or not at all. `lauf` clears
// the working folder, runs the command under the given fault and returns
// whether it returned. It runs once without a fault (leaving the folder
// "ELDA/" and the two files), then once for every file call N of that run
// with each kind of fault at the N-th call: afterwards the folder is as
// after the fault-free run when the command returned, and holds nothing
// but the empty folder "ELDA/" when it raised. Deletions are not made to
// fail, but each one in "ELDA" needs the folder opened first: a run that
// raised because an open of the folder "ELDA" failed may leave files of
// `vorher` (the state the run started from, when given) as they were, as
// a deletion that fails would, but never a file of its own. Some run must
// have raised.
template <class Lauf>
void BeideOderKeine(Lauf lauf, const Stand* vorher = nullptr) {
    ASSERT_TRUE(lauf(Auftrag{}));
    const long anzahl = Entschaerfen();
    const Stand neu = StandLesen(".");
    ASSERT_EQ(neu.size(), 3u);  // the folder and the two files
    ASSERT_GT(anzahl, 0);
    int abgebrochen = 0;
    for (long n = 1; n <= anzahl; ++n) {
        for (const Fehlerart& art : kFehlerarten) {
            const bool fertig = lauf(Auftrag{art.modus, n, art.fehler});
            if (!Injiziert()) continue;
            SCOPED_TRACE(Fehlerort(art, n));
            const Stand nachher = StandLesen(".");
            if (fertig) {
                EXPECT_EQ(nachher, neu);
            } else {
                ++abgebrochen;
                if (vorher && Aufrufe().at(static_cast<std::size_t>(n - 1)) == "openat(ELDA)") {
                    for (const auto& [rel, inhalt] : nachher) {
                        const auto v = vorher->find(rel);
                        EXPECT_TRUE(rel == "ELDA/" || (v != vorher->end() && v->second == inhalt)) << rel;
                    }
                    continue;
                }
                EXPECT_EQ(nachher, (Stand{{"ELDA/", ""}}));
            }
        }
    }
    EXPECT_GT(abgebrochen, 0);
}

}  // namespace qz::fi
