// QZ2018 and QZ2017 on one folder, saving at the same moment: the drivers
// of the payroll screen (tests/treiber) run as two processes started
// together, round after round. Each has done everything up to its click
// (loaded the employee, chosen the period, typed its mark) before the other
// clicks, and clicks at the same moment give or take a few milliseconds.
// Every save a clerk was told is stored must be in the files after the
// round as he stored it: none missing, none replaced by the other program
// without its clerk having answered the overwrite question with "Ja" (the
// drivers answer it "Nein"). The counts are printed.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "beispiel_dienstnehmer.h"
#include "core/numconv.h"
#include "data/abrechnungsdatei.h"
#include "data/personaldatei.h"
#include "satzdateien_schreiben.h"
#include "temp_arbeitsordner.h"

extern char** environ;

namespace qz {
namespace {

namespace fs = std::filesystem;

constexpr int kRunden = 25;          // per case
constexpr int kVorlaufMs = 250;      // both processes are loaded and waiting by then
constexpr int kStreuungMs = 100;     // each clicks at a random moment within this

fs::path Treiber(const std::string& programm) {
    return fs::read_symlink("/proc/self/exe").parent_path() / (programm + "_Abrechnen");
}

// One driver run in the current folder; its stdout is kept in a file.
class Treiberlauf {
public:
    Treiberlauf(const std::string& programm, std::vector<std::string> argumente, const std::string& name)
        : ausgabe_(fs::current_path() / (name + ".out")) {
        std::string pfad = Treiber(programm).string();
        std::vector<char*> argv{pfad.data()};
        for (auto& a : argumente) argv.push_back(a.data());
        argumente_ = std::move(argumente);
        argv.push_back(nullptr);
        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        posix_spawn_file_actions_addopen(&aktionen, 1, ausgabe_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
        gestartet_ = posix_spawn(&pid_, pfad.c_str(), &aktionen, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&aktionen);
    }
    // The lines "GESPEICHERT ..." of a run that ended with exit code 0.
    std::vector<std::string> Gespeichert() {
        std::vector<std::string> zeilen;
        if (!gestartet_) {
            ADD_FAILURE() << "nicht gestartet";
            return zeilen;
        }
        int status = 0;
        ::waitpid(pid_, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << testing::InhaltLesen(ausgabe_.string());
        std::istringstream ein(testing::InhaltLesen(ausgabe_.string()));
        for (std::string z; std::getline(ein, z);)
            if (z.rfind("GESPEICHERT ", 0) == 0) zeilen.push_back(z.substr(12));
        return zeilen;
    }

private:
    fs::path ausgabe_;
    std::vector<std::string> argumente_;
    pid_t pid_ = -1;
    bool gestartet_ = false;
};

// Employee 1 as the drivers put him in an empty folder.
Personalsatz Dienstnehmer1() {
    Personalsatz s = testing::BeispielDienstnehmer(1, "Berger");
    s.KU = s.WF = s.IE = true;
    return s;
}

// Whether a save told as stored ("DN <nr> <text>" or "ABR <nr> <monat>
// <jahr> <text>") is in the files as stored: the employee with that number
// has the mark as family name (neu) or first name (aendern); the payroll of
// that key has the mark as its expenses.
bool ImBestand(const std::string& zeile, bool vorname) {
    std::istringstream ein(zeile);
    std::string art, text;
    std::int32_t nr = 0;
    ein >> art >> nr;
    if (art == "DN") {
        ein >> text;
        for (const Personalsatz& p : PersonalsaetzeLesen("DEMO.PER"))
            if (p.PersonalNr == nr) return (vorname ? p.Vorname : p.FamName) == text;
        return false;
    }
    std::int32_t monat = 0, jahr = 0;
    ein >> monat >> jahr >> text;
    bool da = false;
    for (const Abrechnungssatz& a : AbrechnungssaetzeLesen("DEMO.ABR"))
        if (a.PersonalNr == nr && a.Monat == monat && a.Jahr == jahr && a.Teilabrechnung == 0)
            da = static_cast<long double>(a.Spesenersatz) == static_cast<long double>(Real48(StrToFloat(text)));
    return da;
}

struct Fall {
    const char* name;
    // The two runs of round r: program and arguments.
    std::function<std::vector<std::string>(int r)> erster, zweiter;
    const char* ersterProgramm;
    const char* zweiterProgramm;
    bool neueDienstnehmer;  // the round starts with employee 1 alone
    bool vorname;           // the employee saves mark the first name
};

// A failing case names itself by its name, not by its bytes.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

struct Zaehlung {
    int gespeichert = 0;
    int verloren = 0;
};

Zaehlung Runden(const Fall& f) {
    Zaehlung z;
    for (int r = 1; r <= kRunden; ++r) {
        if (f.neueDienstnehmer) testing::PersonalDateiSchreiben("DEMO.PER", {Dienstnehmer1()});
        testing::AbrechnungsDateiSchreiben("DEMO.ABR", {});
        const long long start = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count() +
                                kVorlaufMs;
        auto mitStart = [&](std::vector<std::string> a) {
            a.push_back("start=" + std::to_string(start));
            a.push_back("streuung=" + std::to_string(kStreuungMs));
            return a;
        };
        Treiberlauf a(f.ersterProgramm, mitStart(f.erster(r)), "erster");
        Treiberlauf b(f.zweiterProgramm, mitStart(f.zweiter(r)), "zweiter");
        std::vector<std::string> zeilen = a.Gespeichert();
        for (const std::string& s : b.Gespeichert()) zeilen.push_back(s);
        for (const std::string& s : zeilen) {
            ++z.gespeichert;
            if (!ImBestand(s, f.vorname)) {
                ++z.verloren;
                ADD_FAILURE() << f.name << ", Runde " << r << ": gespeichert gemeldet, aber nicht im Bestand: " << s;
            }
        }
    }
    std::printf("[Zwei Programme] %s: %d Runden, %d als gespeichert gemeldet, %d davon verloren oder ersetzt\n",
                f.name, kRunden, z.gespeichert, z.verloren);
    return z;
}

using Argumente = std::vector<std::string>;

class ZweiProgramme : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override {
        if (!fs::exists(Treiber("QZ2018")) || !fs::exists(Treiber("QZ2017"))) GTEST_SKIP() << "Treiber fehlen";
        ordner_.Betreten("qzzweiprogramme");
        testing::PersonalDateiSchreiben("DEMO.PER", {Dienstnehmer1()});
        testing::AbrechnungsDateiSchreiben("DEMO.ABR", {});
    }
    void TearDown() override { ordner_.Verlassen(); }

private:
    testing::TemporaererArbeitsordner ordner_;
};

TEST_P(ZweiProgramme, KeineGemeldeteSpeicherungGehtVerloren) {
    const Zaehlung z = Runden(GetParam());
    EXPECT_EQ(z.verloren, 0);
    EXPECT_GT(z.gespeichert, 0);
}

const Fall kFaelle[] = {
    // Both click "Neu" (both are offered number 2), type a name and save.
    {"ZweiNeueDienstnehmer",
     [](int r) { return Argumente{"DEMO", "12", "2018", "neu", "text=A" + std::to_string(r)}; },
     [](int r) { return Argumente{"DEMO", "12", "2017", "neu", "text=B" + std::to_string(r)}; }, "QZ2018", "QZ2017",
     true, false},
    // QZ2018 changes employee 1 while QZ2017 computes his December 2017.
    {"AenderungGegenBerechnen",
     [](int r) { return Argumente{"DEMO", "12", "2018", "aendern", "text=V" + std::to_string(r)}; },
     [](int r) { return Argumente{"DEMO", "12", "2017", "berechnen", "text=" + std::to_string(r) + ",17", "nein"}; },
     "QZ2018", "QZ2017", false, true},
    // Two QZ2018 compute December 2018 of employee 1, which neither has seen.
    {"DieselbeAbrechnungZweimal",
     [](int r) { return Argumente{"DEMO", "12", "2018", "berechnen", "text=" + std::to_string(r) + ",01", "nein"}; },
     [](int r) { return Argumente{"DEMO", "12", "2018", "berechnen", "text=" + std::to_string(r) + ",02", "nein"}; },
     "QZ2018", "QZ2018", false, false},
    // QZ2018 and QZ2017 compute December of their years for employee 1.
    {"AbrechnungenBeiderJahre",
     [](int r) { return Argumente{"DEMO", "12", "2018", "berechnen", "text=" + std::to_string(r) + ",18", "nein"}; },
     [](int r) { return Argumente{"DEMO", "12", "2017", "berechnen", "text=" + std::to_string(r) + ",17", "nein"}; },
     "QZ2018", "QZ2017", false, false},
};

INSTANTIATE_TEST_SUITE_P(Faelle, ZweiProgramme, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace qz
