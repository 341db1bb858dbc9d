#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <random>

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
