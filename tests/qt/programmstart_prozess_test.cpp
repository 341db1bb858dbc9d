// The programs QZ2018 and QZ2017 as processes (offscreen, ended by
// QZ_AUTOQUIT_MS): first start in an empty folder, and the single-instance
// guard between two processes.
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
            const std::string& name)
        : fehlerDatei_(ordner.parent_path() / (name + ".stderr")) {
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
        char* argv[] = {pfad.data(), nullptr};
        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        posix_spawn_file_actions_addchdir_np(&aktionen, ordner.c_str());
        posix_spawn_file_actions_addopen(&aktionen, 2, fehlerDatei_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
        gestartet_ = posix_spawn(&pid_, pfad.c_str(), &aktionen, nullptr, argv, envp.data()) == 0;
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
    bool Gestartet() const { return gestartet_; }

private:
    pid_t pid_ = -1;
    bool gestartet_ = false;
    bool beendet_ = false;
    fs::path fehlerDatei_;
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

}  // namespace
}  // namespace qz
