// A file whose size says far more than it holds (a sparse file: holes that
// take no room on disk). A backup copy and an append copy its holes as
// holes: the new file takes no more room on disk than the old one, and its
// bytes are the same.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/files.h"
#include "temp_arbeitsordner.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

constexpr off_t kGroesse = off_t{256} << 20;  // 256 MiB
constexpr off_t kDatenAn = off_t{100} << 20;
const std::string kDaten(4096, 'd');
// Room for the rounding of a file system's blocks: 64 KiB.
constexpr blkcnt_t kSpielraum = 128;

struct Stand {
    off_t groesse = -1;
    blkcnt_t bloecke = 0;
};

Stand StandVon(const std::string& name) {
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0) return {};
    return {st.st_size, st.st_blocks};
}

// The data parts of a file (SEEK_DATA / SEEK_HOLE) with their bytes.
std::vector<std::pair<off_t, std::string>> Daten(const std::string& name) {
    std::vector<std::pair<off_t, std::string>> teile;
    const int fd = ::open(name.c_str(), O_RDONLY);
    if (fd < 0) return teile;
    for (off_t pos = 0;;) {
        const off_t daten = ::lseek(fd, pos, SEEK_DATA);
        if (daten < 0) break;
        const off_t loch = ::lseek(fd, daten, SEEK_HOLE);
        std::string bytes(static_cast<std::size_t>(loch - daten), '\0');
        if (::pread(fd, bytes.data(), bytes.size(), daten) != static_cast<ssize_t>(bytes.size())) break;
        teile.emplace_back(daten, std::move(bytes));
        pos = loch;
    }
    ::close(fd);
    return teile;
}

class Loecher : public ::testing::Test {
protected:
    void SetUp() override {
        ordner_.Betreten("qzloecher");
        // 256 MiB in size, 4 KiB of data in the middle.
        const int fd = ::open("FIRMA.STO", O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, kGroesse), 0);
        ASSERT_EQ(::pwrite(fd, kDaten.data(), kDaten.size(), kDatenAn), static_cast<ssize_t>(kDaten.size()));
        ASSERT_EQ(::fsync(fd), 0);
        const bool loecher = ::lseek(fd, 0, SEEK_HOLE) == 0;
        ::close(fd);
        if (!loecher || StandVon("FIRMA.STO").bloecke * 512 >= kGroesse / 2)
            GTEST_SKIP() << "Das Dateisystem des Testordners kennt keine L\xF6" "cher.";
        quelle_ = StandVon("FIRMA.STO");
        ASSERT_EQ(Daten("FIRMA.STO").size(), 1u);
    }
    void TearDown() override { ordner_.Verlassen(); }
    Stand quelle_;

private:
    testing::TemporaererArbeitsordner ordner_;
};

TEST_F(Loecher, KopieBrauchtNichtMehrPlatzAlsDieDatei) {
    const OffenerOrdner ziel = OffenerOrdner::Anlegen("SICHERUNG");
    ASSERT_EQ(DateiKopieren("FIRMA.STO", ziel), Kopie::Kopiert);
    const Stand kopie = StandVon("SICHERUNG/FIRMA.STO");
    EXPECT_EQ(kopie.groesse, kGroesse);
    EXPECT_LE(kopie.bloecke, quelle_.bloecke + kSpielraum) << "Quelle " << quelle_.bloecke << " Bl\xF6" "cke";
    EXPECT_EQ(Daten("SICHERUNG/FIRMA.STO"), Daten("FIRMA.STO"));

    // At most the first bytes: the copy ends inside a hole, or inside the data.
    for (const std::size_t grenze : {std::size_t{1} << 20, static_cast<std::size_t>(kDatenAn) + 100}) {
        SCOPED_TRACE(grenze);
        const OffenerOrdner teil = OffenerOrdner::Anlegen("TEIL" + std::to_string(grenze));
        ASSERT_EQ(DateiKopieren("FIRMA.STO", teil, grenze), Kopie::Kopiert);
        const std::string name = "TEIL" + std::to_string(grenze) + "/FIRMA.STO";
        EXPECT_EQ(StandVon(name).groesse, static_cast<off_t>(grenze));
        EXPECT_LE(StandVon(name).bloecke, quelle_.bloecke + kSpielraum);
        const auto daten = Daten(name);
        if (grenze < static_cast<std::size_t>(kDatenAn)) {
            EXPECT_TRUE(daten.empty());
        } else {
            ASSERT_EQ(daten.size(), 1u);
            EXPECT_EQ(daten[0].first, kDatenAn);
            EXPECT_EQ(daten[0].second.substr(0, 100), kDaten.substr(0, 100));
            EXPECT_EQ(daten[0].second.find_first_not_of('\0', 100), std::string::npos);
        }
    }
}

TEST_F(Loecher, AnhaengenBehaeltDieLoecher) {
    DateiAnhaengen("FIRMA.STO", Bytes{'n', 'e', 'u'});
    const Stand neu = StandVon("FIRMA.STO");
    EXPECT_EQ(neu.groesse, kGroesse + 3);
    EXPECT_LE(neu.bloecke, quelle_.bloecke + kSpielraum);
    const auto daten = Daten("FIRMA.STO");
    ASSERT_EQ(daten.size(), 2u);
    EXPECT_EQ(daten[0], std::make_pair(kDatenAn, kDaten));
    EXPECT_EQ(daten[1].second.substr(daten[1].second.size() - 3), "neu");
}

}  // namespace
}  // namespace qz
