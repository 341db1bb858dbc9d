// The programs QZ2018 and QZ2017 as processes (offscreen, ended by
// QZ_AUTOQUIT_MS): first start in an empty folder, a start refused for a
// session file with a second name, the single-instance guard between two
// processes, and both editions computing on one folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace qz {
namespace {

namespace fs = std::filesystem;

// The programs are built next to the test folders (<build>/tests/qt/test_qt).
fs::path Programm(const std::string& name) { return fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / name; }

// UTF-8 text (the programs write their messages to stderr as UTF-8).
std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

std::string Lesen(const fs::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

class Prozess {
public:
    // Starts `programm` in `ordner` with its own runtime folder; stderr goes
    // to a file in `ordner`.
    Prozess(const fs::path& programm, const fs::path& ordner, const fs::path& laufzeit, int autoEndeMs,
            const std::string& name, std::vector<std::string> argumente = {})
        : fehlerDatei_(ordner.parent_path() / (name + ".stderr")), ausgabeDatei_(ordner.parent_path() / (name + ".stdout")) {
        std::vector<std::string> umgebung{"QT_QPA_PLATFORM=offscreen", "QZ_AUTOQUIT_MS=" + std::to_string(autoEndeMs),
                                          "XDG_RUNTIME_DIR=" + laufzeit.string()};
        for (char** e = environ; *e; ++e) {
            const std::string v = *e;
            if (v.rfind("QT_QPA_PLATFORM=", 0) != 0 && v.rfind("QZ_AUTOQUIT_MS=", 0) != 0 &&
                v.rfind("XDG_RUNTIME_DIR=", 0) != 0) {
                umgebung.push_back(v);
            }
        }
        std::vector<char*> envp;
        for (auto& v : umgebung) envp.push_back(v.data());
        envp.push_back(nullptr);
        std::string pfad = programm.string();
        std::vector<char*> argv{pfad.data()};
        for (auto& a : argumente) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        posix_spawn_file_actions_addchdir_np(&aktionen, ordner.c_str());
        posix_spawn_file_actions_addopen(&aktionen, 2, fehlerDatei_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&aktionen, 1, ausgabeDatei_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        gestartet_ = posix_spawn(&pid_, pfad.c_str(), &aktionen, nullptr, argv.data(), envp.data()) == 0;
        posix_spawn_file_actions_destroy(&aktionen);
    }
    ~Prozess() {
        if (gestartet_ && !beendet_) {
            ::kill(pid_, SIGKILL);
            Warten();
        }
    }
    // The exit code (-1 after a signal).
    int Warten() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        beendet_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Fehlerausgabe() const { return Lesen(fehlerDatei_); }
    std::string Ausgabe() const { return Lesen(ausgabeDatei_); }
    bool Gestartet() const { return gestartet_; }

private:
    pid_t pid_ = -1;
    bool gestartet_ = false;
    bool beendet_ = false;
    fs::path fehlerDatei_;
    fs::path ausgabeDatei_;
};

class Programmprozess : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(Programm("QZ2018")) || !fs::exists(Programm("QZ2017"))) GTEST_SKIP() << "Programme fehlen";
        std::string muster = (fs::temp_directory_path() / "qzprozess-XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        basis_ = muster;
        ordner_ = basis_ / "daten";
        laufzeit_ = basis_ / "laufzeit";
        fs::create_directories(ordner_);
        fs::create_directories(laufzeit_);
        fs::permissions(laufzeit_, fs::perms::owner_all);
    }
    void TearDown() override {
        std::error_code ec;
        if (!basis_.empty()) fs::remove_all(basis_, ec);
    }
    Prozess Starten(const std::string& programm, int autoEndeMs, const std::string& name) {
        return Prozess(Programm(programm), ordner_, laufzeit_, autoEndeMs, name);
    }
    // The backup folders made when a main window was closed.
    int Sicherungen() const {
        if (!fs::exists(ordner_ / "AutoBackup")) return 0;
        return static_cast<int>(std::distance(fs::directory_iterator(ordner_ / "AutoBackup"), fs::directory_iterator()));
    }

    fs::path basis_, ordner_, laufzeit_;
};

TEST_F(Programmprozess, ErsterStartImLeerenOrdnerLegtDateienAnUndZeigtDasHauptfenster) {
    Prozess p = Starten("QZ2018", 400, "erster");
    ASSERT_TRUE(p.Gestartet());
    EXPECT_EQ(p.Warten(), 0) << p.Fehlerausgabe();
    EXPECT_EQ(fs::file_size(ordner_ / "Lohnver.LOA"), 416u);
    EXPECT_EQ(fs::file_size(ordner_ / "GLOB.DAT"), 3252u);
    EXPECT_EQ(fs::file_size(ordner_ / "DEMO.PER"), 0u);
    EXPECT_EQ(fs::file_size(ordner_ / "DEMO.ABR"), 0u);
    EXPECT_EQ(fs::file_size(ordner_ / "DEMO.ADR"), 4136u);
    // The main window was shown and closed: closing backs up.
    EXPECT_EQ(Sicherungen(), 1);
}

// Every entry below `ordner` (relative path) with the content of its files;
// folders as "<path>/".
std::map<std::string, std::string> Stand(const fs::path& ordner) {
    std::map<std::string, std::string> stand;
    for (const auto& e : fs::recursive_directory_iterator(ordner)) {
        const std::string name = fs::relative(e.path(), ordner).generic_string();
        stand[e.is_directory() ? name + "/" : name] = e.is_directory() ? "" : Lesen(e.path());
    }
    return stand;
}

// A snapshot of the folder made of hard links (as "cp -al" makes it) gives
// "Lohnver.LOA" a second name: the next start ends with the error that
// names it, before any window, and neither folder changes in any byte, nor
// gets a file.
TEST_F(Programmprozess, SchnappschussAusHartenLinksBeendetDenStartOhneZuSchreiben) {
    Prozess erster = Starten("QZ2018", 400, "erster");
    ASSERT_TRUE(erster.Gestartet());
    ASSERT_EQ(erster.Warten(), 0) << erster.Fehlerausgabe();
    const fs::path schnappschuss = basis_ / "schnappschuss";
    fs::copy(ordner_, schnappschuss, fs::copy_options::recursive | fs::copy_options::create_hard_links);
    ASSERT_EQ(fs::hard_link_count(ordner_ / "Lohnver.LOA"), 2u);
    const auto ordnerVorher = Stand(ordner_);
    const auto schnappschussVorher = Stand(schnappschuss);
    ASSERT_TRUE(ordnerVorher.count("DEMO.PER"));

    Prozess zweiter = Starten("QZ2018", 400, "zweiter");
    ASSERT_TRUE(zweiter.Gestartet());
    EXPECT_EQ(zweiter.Warten(), 1) << zweiter.Fehlerausgabe();
    EXPECT_EQ(Stand(ordner_), ordnerVorher);
    EXPECT_EQ(Stand(schnappschuss), schnappschussVorher);
    EXPECT_EQ(fs::hard_link_count(ordner_ / "Lohnver.LOA"), 2u);
    EXPECT_EQ(Sicherungen(), 1);
}

TEST_F(Programmprozess, ZweiteKopieEndetMit255UndDieAndereEditionLaeuftDaneben) {
    Prozess erster = Starten("QZ2018", 3000, "erster");
    ASSERT_TRUE(erster.Gestartet());
    // The session file is written right after the guard was taken.
    for (int i = 0; i < 200 && !fs::exists(ordner_ / "Lohnver.LOA"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    ASSERT_TRUE(fs::exists(ordner_ / "Lohnver.LOA"));

    Prozess zweiter = Starten("QZ2018", 300, "zweiter");
    EXPECT_EQ(zweiter.Warten(), 255);
    EXPECT_NE(zweiter.Fehlerausgabe().find(
                  U8(u8"Die Lohnverrechnung 2018 läuft bereits und kann nicht gleichzeitig zwei mal gestartet werden!")),
              std::string::npos)
        << zweiter.Fehlerausgabe();

    Prozess vorjahr = Starten("QZ2017", 300, "vorjahr");
    EXPECT_EQ(vorjahr.Warten(), 0) << vorjahr.Fehlerausgabe();

    std::ofstream(ordner_ / "LohnvMultiStart.cfg") << "";
    Prozess mehrfach = Starten("QZ2018", 300, "mehrfach");
    EXPECT_EQ(mehrfach.Warten(), 0) << mehrfach.Fehlerausgabe();

    EXPECT_EQ(erster.Warten(), 0) << erster.Fehlerausgabe();
}

TEST_F(Programmprozess, Edition2017WachtImmer) {
    std::ofstream(ordner_ / "LohnvMultiStart.cfg") << "";
    Prozess erster = Starten("QZ2017", 3000, "erster");
    ASSERT_TRUE(erster.Gestartet());
    for (int i = 0; i < 200 && !fs::exists(ordner_ / "Lohnver.LOA"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    Prozess zweiter = Starten("QZ2017", 300, "zweiter");
    EXPECT_EQ(zweiter.Warten(), 255);
    EXPECT_NE(zweiter.Fehlerausgabe().find(U8(u8"Die Lohnverrechnung 2017 läuft bereits")), std::string::npos);
    EXPECT_EQ(erster.Warten(), 0);
}

// QZ2018 and QZ2017 side by side on one folder: each program's "Berechnen"
// (run by the per-edition drivers of the payroll screen, tests/treiber)
// stores under the year it computes, and the other program's payrolls of the
// same employee survive it, as do both programs' starts on that folder.
TEST_F(Programmprozess, BeideEditionenRechnenImSelbenOrdnerOhneEinanderZuUeberschreiben) {
    const fs::path hier = fs::read_symlink("/proc/self/exe").parent_path();
    if (!fs::exists(hier / "QZ2018_Abrechnen") || !fs::exists(hier / "QZ2017_Abrechnen"))
        GTEST_SKIP() << "Treiber fehlen";
    int lauf = 0;
    auto treiber = [&](const std::string& programm, const std::string& monat, const std::string& jahr,
                       const std::string& was) {
        Prozess p(hier / (programm + "_Abrechnen"), ordner_, laufzeit_, 0, "treiber" + std::to_string(++lauf),
                  {"DEMO", monat, jahr, was});
        EXPECT_TRUE(p.Gestartet());
        EXPECT_EQ(p.Warten(), 0) << p.Fehlerausgabe();
        return p.Ausgabe();
    };
    auto programm = [&](const std::string& name) {
        Prozess p = Starten(name, 400, name + std::to_string(++lauf));
        ASSERT_TRUE(p.Gestartet());
        EXPECT_EQ(p.Warten(), 0) << p.Fehlerausgabe();
    };
    const auto satz = [&](std::size_t n) {
        const std::string abr = Lesen(ordner_ / "DEMO.ABR");
        return abr.size() >= (n + 1) * 2236 ? abr.substr(n * 2236, 2236) : std::string();
    };
    const auto netto = [](const std::string& zeile) { return zeile.substr(zeile.find("Netto=")); };

    programm("QZ2018");  // first start: the DEMO employer
    const std::string r2018 = treiber("QZ2018", "12", "2018", "berechnen");
    EXPECT_EQ(r2018.rfind("Jahr=2018 ", 0), 0u) << r2018;
    const std::string satz2018 = satz(0);
    ASSERT_FALSE(satz2018.empty());

    // QZ2017 with the same month typed as 2018 computes and stores 12/2017.
    const std::string r2017 = treiber("QZ2017", "12", "2018", "berechnen");
    EXPECT_EQ(r2017.rfind("Jahr=2017 ", 0), 0u) << r2017;
    const std::string satz2017 = satz(1);
    ASSERT_EQ(satz2017.size(), 2236u);
    EXPECT_EQ(satz2017.substr(4, 8), std::string("\x0C\x00\x00\x00\xE1\x07\x00\x00", 8));
    EXPECT_EQ(satz(0), satz2018);

    // QZ2018 computes its month again: QZ2017's payroll stays.
    programm("QZ2017");
    const std::string nochmal = treiber("QZ2018", "12", "2018", "berechnen");
    EXPECT_EQ(nochmal.rfind("Jahr=2018 Geladen=1 ", 0), 0u) << nochmal;  // replaced after the question
    EXPECT_EQ(netto(nochmal), netto(r2018));
    EXPECT_EQ(satz(1), satz2017);
    EXPECT_EQ(Lesen(ordner_ / "DEMO.ABR").size(), 2u * 2236u);

    // Each program loads its own payroll with the amounts it computed.
    programm("QZ2018");
    const std::string l2018 = treiber("QZ2018", "12", "2018", "laden");
    EXPECT_EQ(l2018.rfind("Jahr=2018 Geladen=1 ", 0), 0u) << l2018;
    EXPECT_EQ(netto(l2018), netto(r2018));
    const std::string l2017 = treiber("QZ2017", "12", "2017", "laden");
    EXPECT_EQ(l2017.rfind("Jahr=2017 Geladen=1 ", 0), 0u) << l2017;
    EXPECT_EQ(netto(l2017), netto(r2017));
}

}  // namespace
}  // namespace qz
