#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <random>
#include <set>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "core/errors.h"
#include "core/files.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

class DateienTest : public ::testing::Test {
protected:
    void SetUp() override {
        ordner_ = fs::temp_directory_path() / ("qz_core_" + std::to_string(std::random_device{}()));
        fs::create_directories(ordner_);
        basis_ = ordner_.string() + "\\";  // names as the program writes them
    }
    void TearDown() override { fs::remove_all(ordner_); }
    std::string Name(const std::string& datei) const { return basis_ + datei; }
    static std::string Inhalt(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path ordner_;
    std::string basis_;
};

TEST(Pfad, BackslashesAndUtf8OnDisk) {
    EXPECT_EQ(Pfad("ELDA\\Müller.mBGM").string(), reinterpret_cast<const char*>(u8"ELDA/Müller.mBGM"));
    EXPECT_EQ(Pfad("").string(), "");
}

TEST_F(DateienTest, ReplaceWritesWholeFileAndLeavesNoTemporary) {
    const std::string name = Name("Müller.PER");
    EXPECT_FALSE(DateiExistiert(name));
    DateiErsetzen(name, std::string_view("alt"));
    EXPECT_TRUE(DateiExistiert(name));
    EXPECT_TRUE(fs::exists(ordner_ / reinterpret_cast<const char*>(u8"Müller.PER")));
    DateiErsetzen(name, Bytes{1, 2, 0, 3});
    EXPECT_EQ(DateiLesen(name), (Bytes{1, 2, 0, 3}));
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner_), fs::directory_iterator()), 1);
}

TEST_F(DateienTest, FailedReplaceLeavesNothingBehind) {
    // The target is a folder: the rename fails after the temporary was written.
    fs::create_directory(ordner_ / "ZIEL");
    std::ofstream(ordner_ / "ZIEL" / "drin") << "x";
    try {
        DateiErsetzen(Name("ZIEL"), std::string_view("neu"));
        FAIL();
    } catch (const EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find("ZIEL\" kann nicht geschrieben werden"), std::string::npos) << e.what();
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner_), fs::directory_iterator()), 1);  // no temporary
    EXPECT_EQ(Inhalt(ordner_ / "ZIEL" / "drin"), "x");
    // A missing folder: nothing is created.
    EXPECT_THROW(DateiErsetzen(Name("FEHLT\\A.DAT"), std::string_view("x")), EInOutError);
    EXPECT_FALSE(fs::exists(ordner_ / "FEHLT"));
}

TEST_F(DateienTest, SeveralReplacedTogetherOrNone) {
    fs::create_directory(ordner_ / "ELDA");
    const std::string a = Name("ELDA\\A.BG"), b = Name("B.ELZ"), c = Name("ELDA\\C.LF");
    const std::string d = Name("FEHLT\\D.LF"), ordner = Name("ELDA\\ORDNER");
    DateiErsetzen(a, std::string_view("alt A"));
    DateiErsetzen(b, std::string_view("alt B"));
    const NeuerInhalt neu[] = {{a, "neu A"}, {c, "neu C"}, {b, ""}};
    DateienErsetzen(neu);
    EXPECT_EQ(Inhalt(ordner_ / "ELDA" / "A.BG"), "neu A");
    EXPECT_EQ(Inhalt(ordner_ / "ELDA" / "C.LF"), "neu C");
    EXPECT_TRUE(fs::exists(ordner_ / "B.ELZ"));
    EXPECT_EQ(fs::file_size(ordner_ / "B.ELZ"), 0u);
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner_ / "ELDA"), fs::directory_iterator()), 2);

    // The last one cannot be written (its folder is missing): none is replaced, no temporary stays.
    const NeuerInhalt teils[] = {{a, "dritte A"}, {d, "D"}};
    EXPECT_THROW(DateienErsetzen(teils), EInOutError);
    EXPECT_EQ(Inhalt(ordner_ / "ELDA" / "A.BG"), "neu A");
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner_ / "ELDA"), fs::directory_iterator()), 2);
    EXPECT_FALSE(fs::exists(ordner_ / "FEHLT"));

    // The second rename fails (its name is a folder): the first is replaced, the temporaries are gone.
    fs::create_directory(ordner_ / "ELDA" / "ORDNER");
    const NeuerInhalt umbenennen[] = {{a, "vierte A"}, {ordner, "x"}};
    EXPECT_THROW(DateienErsetzen(umbenennen), EInOutError);
    EXPECT_EQ(Inhalt(ordner_ / "ELDA" / "A.BG"), "vierte A");
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner_ / "ELDA"), fs::directory_iterator()), 3);  // A, C, ORDNER
    EXPECT_TRUE(fs::is_directory(ordner_ / "ELDA" / "ORDNER"));
}

TEST_F(DateienTest, LeereDateiCreatesEmptiesOrTouches) {
    const std::string name = Name("FIRMA.ELZ");
    LeereDatei(name);
    ASSERT_TRUE(fs::exists(ordner_ / "FIRMA.ELZ"));
    EXPECT_EQ(fs::file_size(ordner_ / "FIRMA.ELZ"), 0u);
    DateiErsetzen(name, std::string_view("Inhalt"));
    LeereDatei(name);
    EXPECT_EQ(fs::file_size(ordner_ / "FIRMA.ELZ"), 0u);
    // Already empty: only its time is now.
    const auto frueher = fs::file_time_type::clock::now() - std::chrono::hours(24);
    fs::last_write_time(ordner_ / "FIRMA.ELZ", frueher);
    LeereDatei(name);
    EXPECT_EQ(fs::file_size(ordner_ / "FIRMA.ELZ"), 0u);
    EXPECT_GT(fs::last_write_time(ordner_ / "FIRMA.ELZ"), frueher + std::chrono::hours(23));
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner_), fs::directory_iterator()), 1);
    // A folder of that name is not a file to empty.
    fs::create_directory(ordner_ / "ORDNER.ELZ");
    EXPECT_THROW(LeereDatei(Name("ORDNER.ELZ")), EInOutError);
}

TEST_F(DateienTest, ReadAppendDelete) {
    const std::string name = Name("LOG.DSP");
    try {
        DateiLesen(name);
        FAIL();
    } catch (const EInOutError& e) {
        EXPECT_EQ(std::string(e.what()), "Die Datei \"" + name + "\" kann nicht gelesen werden: Datei nicht gefunden.");
    }
    DateiAnhaengen(name, Bytes{'a'});
    DateiAnhaengen(name, Bytes{'b', 'c'});
    EXPECT_EQ(Inhalt(ordner_ / "LOG.DSP"), "abc");
    EXPECT_THROW(DateiAnhaengen(Name("FEHLT\\X"), Bytes{'a'}), EInOutError);
    EXPECT_TRUE(DateiLoeschen(name));
    EXPECT_FALSE(DateiLoeschen(name));
    EXPECT_FALSE(DateiExistiert(name));
    EXPECT_TRUE(OrdnerExistiert(ordner_.string()));
    EXPECT_FALSE(DateiExistiert(ordner_.string()));  // a folder is no file
    EXPECT_FALSE(DateiLoeschen(ordner_.string()));
    DateiAnhaengen(name, Bytes{'d'});
    EXPECT_TRUE(DateiLoeschenDauerhaft(name));
    EXPECT_FALSE(DateiLoeschenDauerhaft(name));
    EXPECT_FALSE(DateiExistiert(name));
    EXPECT_FALSE(DateiLoeschenDauerhaft(ordner_.string()));
}

// Two programs appending to one file at the same moment: each record lands
// whole, none is lost, and none is told as failed. A cut-off last record (a
// write that broke off) is replaced by the next one. So it is when both
// append in place (each with a watch on the file), when both write the
// file anew (no watch can be set), and when one does each.
struct Schreiberpaar {
    const char* name;
    bool wacheA, wacheB;
    int je;  // records each writes
};

class ZweiSchreiber : public DateienTest, public ::testing::WithParamInterface<Schreiberpaar> {};

TEST_P(ZweiSchreiber, VerlierenNichts) {
    constexpr std::size_t kSatz = 250;
    const int kJe = GetParam().je;
    const std::string name = Name("LOG.DSP");
    std::ofstream(ordner_ / "LOG.DSP", std::ios::binary) << std::string(kSatz, '-') << "abgeschn";
    NamenswacheAbschalten(!GetParam().wacheA);
    DateiAnhaengen(name, Bytes(kSatz, '='), kSatz);
    NamenswacheAbschalten(false);
    EXPECT_EQ(Inhalt(ordner_ / "LOG.DSP"), std::string(kSatz, '-') + std::string(kSatz, '='));

    int los[2];
    ASSERT_EQ(::pipe(los), 0);
    std::vector<pid_t> kinder;
    for (char wer : {'A', 'B'}) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(los[1]);
            NamenswacheAbschalten(!(wer == 'A' ? GetParam().wacheA : GetParam().wacheB));
            char c;
            if (::read(los[0], &c, 1) != 0) ::_exit(2);
            int fehler = 0;
            for (int i = 0; i < kJe; ++i) {
                std::string satz = std::string(1, wer) + std::to_string(i) + ";";
                satz.resize(kSatz, wer);
                try {
                    DateiAnhaengen(name, Bytes(satz.begin(), satz.end()), kSatz);
                } catch (const EInOutError& e) {
                    std::fprintf(stderr, "%c: %s\n", wer, e.what());
                    ++fehler;
                }
            }
            ::_exit(fehler == 0 ? 0 : 1);
        }
        kinder.push_back(pid);
    }
    ::close(los[0]);
    ::close(los[1]);  // both start now
    for (pid_t pid : kinder) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "ein Schreiber meldete einen Fehler";
    }
    const std::string inhalt = Inhalt(ordner_ / "LOG.DSP");
    ASSERT_EQ(inhalt.size(), static_cast<std::size_t>(2 + 2 * kJe) * kSatz);
    std::set<std::string> gesehen;
    for (std::size_t pos = 2 * kSatz; pos < inhalt.size(); pos += kSatz) {
        const std::string satz = inhalt.substr(pos, kSatz);
        const std::size_t ende = satz.find(';');
        ASSERT_NE(ende, std::string::npos) << satz;
        EXPECT_EQ(satz.find_first_not_of(satz[0], ende + 1), std::string::npos) << "zerrissen: " << satz;
        gesehen.insert(satz.substr(0, ende));
    }
    EXPECT_EQ(gesehen.size(), 2u * kJe);
}

// Without a watch every append writes the whole file anew and waits for the
// file's last change to lie a tick of the clock back: fewer records.
INSTANTIATE_TEST_SUITE_P(Wache, ZweiSchreiber,
                         ::testing::Values(Schreiberpaar{"BeideMitWache", true, true, 400},
                                           Schreiberpaar{"BeideOhneWache", false, false, 60},
                                           Schreiberpaar{"EinerOhneWache", true, false, 60}),
                         [](const ::testing::TestParamInfo<Schreiberpaar>& info) { return info.param.name; });

TEST_F(DateienTest, BoundedReadRefusesALargerFileUnread) {
    const std::string name = Name("Hersteller.cfg");
    DateiErsetzen(name, std::string_view("Web=x"));
    EXPECT_EQ(DateiLesen(name, 5).size(), 5u);
    try {
        DateiLesen(name, 4);
        FAIL();
    } catch (const EInOutError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Die Datei \"" + name + "\" kann nicht gelesen werden: Sie ist größer als 4 Bytes.");
    }
    // A sparse file of 2 GiB takes no disk and is refused by its size.
    fs::resize_file(ordner_ / "Hersteller.cfg", std::uintmax_t{2} << 30);
    EXPECT_THROW(DateiLesen(name, kTextdateiGrenze), EInOutError);
}

TEST_F(DateienTest, SearchByMaskIgnoresCase) {
    for (const char* datei : {"DEMO.ABR", "firma.abr", "Müller.ABR", "X.ABRX", "QZ-1", "ABR"}) {
        DateiErsetzen(Name(datei), std::string_view(""));
    }
    fs::create_directory(ordner_ / "ORDNER.ABR");
    EXPECT_EQ(DateienSuchen(ordner_.string(), "*.ABR"), (std::vector<std::string>{"DEMO.ABR", "firma.abr", "Müller.ABR"}));
    EXPECT_EQ(DateienSuchen(ordner_.string(), "mü*"), (std::vector<std::string>{"Müller.ABR"}));
    EXPECT_EQ(DateienSuchen(ordner_.string(), "qz-?"), (std::vector<std::string>{"QZ-1"}));
    EXPECT_EQ(DateienSuchen(ordner_.string(), "*.*").size(), 6u);
    EXPECT_TRUE(DateienSuchen(Name("FEHLT"), "*").empty());
}

}  // namespace
}  // namespace qz
