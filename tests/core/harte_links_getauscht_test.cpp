// A hard link swapped in and out while the program appends, copies and
// reads: a co-worker makes the data-folder name a second name of a file of
// the clerk's, then renames a fresh regular file over that name, again and
// again. Whatever the moment, the clerk's file is never written, and its
// bytes never reach a file the program writes, neither the appended file
// nor a backup copy, nor a read whose bytes a writer writes anew. So it is
// with an inotify watch on the files looked at and where none can be set.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "core/errors.h"
#include "core/files.h"
#include "draussen.h"
#include "temp_arbeitsordner.h"

namespace qz {
namespace {

namespace fs = std::filesystem;
using testing::InhaltLesen;
using testing::InhaltSchreiben;

const std::string kGeheim = "GEHEIMER SCHLUESSEL DER SACHBEARBEITERIN";

// The parameter: whether a watch can be set.
class LinkGetauscht : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        NamenswacheAbschalten(!GetParam());
        ordner_.Betreten("qzgetauscht");
    }
    void TearDown() override {
        ordner_.Verlassen();
        NamenswacheAbschalten(false);
    }
    testing::Draussen draussen{kGeheim};

private:
    testing::TemporaererArbeitsordner ordner_;
};

// Swaps the clerk's file in and out at `name` until told to stop: the file
// found at the name is first taken away and looked at (a file of the
// program's holding the clerk's bytes counts as leaked), then the clerk's
// file is linked to the name, then a fresh file is renamed over it; every
// eighth round the fresh file stays for `ruhe`.
class Tauscher {
public:
    Tauscher(std::string name, fs::path geheim, std::chrono::milliseconds ruhe)
        : name_(std::move(name)), geheim_(std::move(geheim)), ruhe_(ruhe) {
        struct stat st {};
        EXPECT_EQ(::stat(geheim_.c_str(), &st), 0);
        geheimInode_ = st.st_ino;
        faden_ = std::thread([this] { Laufen(); });
    }
    ~Tauscher() {
        halt_ = true;
        faden_.join();
    }
    int Durchgelassen() const { return durchgelassen_; }
    long Runden() const { return runden_; }

private:
    static void Warten(int runden) {
        for (int i = 0; i < runden; ++i) std::atomic_signal_fence(std::memory_order_seq_cst);
    }
    void Laufen() {
        const std::string gesehen = name_ + ".gesehen";
        const std::string frisch = name_ + ".frisch";
        std::minstd_rand zufall(4711);
        ino_t frischInode = 0;
        while (!halt_) {
            if (std::rename(name_.c_str(), gesehen.c_str()) == 0) {
                struct stat st {};
                // Only a file of the program's is read, while the link goes in.
                if (::lstat(gesehen.c_str(), &st) == 0 && st.st_ino != geheimInode_ && st.st_ino != frischInode &&
                    InhaltLesen(gesehen).find(kGeheim) != std::string::npos)
                    ++durchgelassen_;
                ::unlink(gesehen.c_str());
            }
            // In: the clerk's file has a second name in the folder ...
            if (::link(geheim_.c_str(), name_.c_str()) != 0) continue;
            // ... and out again, just after the program may have opened it.
            InhaltSchreiben(frisch, "frisch");
            struct stat st {};
            frischInode = ::stat(frisch.c_str(), &st) == 0 ? st.st_ino : 0;
            std::rename(frisch.c_str(), name_.c_str());
            ++runden_;
            // Mostly swapped again at once; now and then the fresh file stays
            // long enough for a whole append (with its flush) or copy.
            if (runden_ % 8 == 0)
                std::this_thread::sleep_for(ruhe_);
            else
                Warten(static_cast<int>(zufall() % 30000));
        }
    }

    std::string name_;
    fs::path geheim_;
    std::chrono::milliseconds ruhe_;
    ino_t geheimInode_ = 0;
    std::thread faden_;
    std::atomic<bool> halt_{false};
    std::atomic<int> durchgelassen_{0};
    std::atomic<long> runden_{0};
};

TEST_P(LinkGetauscht, AnhaengenKopierenUndLesenLassenKeinByteDurch) {
    constexpr int kAnhaenge = 3000;
    constexpr int kKopien = 300;
    const auto bis = std::chrono::steady_clock::now() + std::chrono::milliseconds(2500);
    fs::create_directory("S");
    int angehaengt = 0, kopiert = 0, gelesen = 0, verweigert = 0;
    int kopieDurchgelassen = 0, leseDurchgelassen = 0, getauschtDurchgelassen = 0;
    // Without a watch a look waits until the file's last change lies a tick
    // of the clock back: the fresh file stays longer now and then, and
    // copies and reads are tried more often, so that some go through.
    const bool wache = GetParam();
    const auto ruhe = std::chrono::milliseconds(wache ? 2 : 15);
    const int jede = wache ? kAnhaenge / kKopien : 2;
    {
        Tauscher log("FIRMA.DSP", draussen.Geheim(), ruhe);
        Tauscher schluessel("FIRMA.KOR", draussen.Geheim(), ruhe);
        for (int i = 0; i < kAnhaenge && std::chrono::steady_clock::now() < bis; ++i) {
            try {
                DateiAnhaengen("FIRMA.DSP", Bytes{'x'});
                ++angehaengt;
            } catch (const EInOutError& e) {
                ++verweigert;
                EXPECT_NE(std::string(e.what()).find("\"FIRMA.DSP\""), std::string::npos) << e.what();
            }
            if (i % jede != 0) continue;
            const std::string ordner = "S\\K" + std::to_string(i);
            const OffenerOrdner ziel = OffenerOrdner::Anlegen(ordner);
            try {
                if (DateiKopieren("FIRMA.KOR", ziel) == Kopie::Kopiert) {
                    ++kopiert;
                    if (InhaltLesen("S/K" + std::to_string(i) + "/FIRMA.KOR").find(kGeheim) != std::string::npos)
                        ++kopieDurchgelassen;
                }
            } catch (const EInOutError& e) {
                ++verweigert;
                EXPECT_NE(std::string(e.what()).find("\"FIRMA.KOR\""), std::string::npos) << e.what();
            }
            try {
                const Bytes b = DateiLesenEinName("FIRMA.KOR");
                ++gelesen;
                if (std::string(b.begin(), b.end()).find(kGeheim) != std::string::npos) ++leseDurchgelassen;
            } catch (const EInOutError& e) {
                ++verweigert;
                EXPECT_NE(std::string(e.what()).find("\"FIRMA.KOR\""), std::string::npos) << e.what();
            }
        }
        EXPECT_EQ(log.Durchgelassen(), 0) << "angeh\xE4ngte Dateien mit dem Inhalt der fremden Datei";
        EXPECT_EQ(schluessel.Durchgelassen(), 0);
        getauschtDurchgelassen = log.Durchgelassen() + schluessel.Durchgelassen();
        EXPECT_GT(log.Runden(), 0);
        EXPECT_GT(schluessel.Runden(), 0);
    }
    EXPECT_EQ(kopieDurchgelassen, 0) << "von " << kopiert << " Kopien";
    EXPECT_EQ(leseDurchgelassen, 0) << "von " << gelesen << " Lesevorg\xE4ngen";
    // The copies left behind hold none of it either, nor does the folder.
    for (const auto& e : fs::recursive_directory_iterator(".")) {
        if (e.is_regular_file() && fs::hard_link_count(e.path()) == 1) {
            EXPECT_EQ(InhaltLesen(e.path().string()).find(kGeheim), std::string::npos) << e.path();
        }
    }
    EXPECT_TRUE(draussen.Unveraendert());
    EXPECT_GT(angehaengt, 0);
    EXPECT_GT(kopiert, 0);
    EXPECT_GT(gelesen, 0);
    RecordProperty("angehaengt", angehaengt);
    RecordProperty("kopiert", kopiert);
    RecordProperty("gelesen", gelesen);
    RecordProperty("verweigert", verweigert);
    // Files and reads with the clerk's bytes, and whether the clerk's file was written.
    RecordProperty("durchgelassen", getauschtDurchgelassen + kopieDurchgelassen + leseDurchgelassen);
    RecordProperty("fremdeDateiBeschrieben", draussen.Unveraendert() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Wache, LinkGetauscht, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "MitWache" : "OhneWache";
                         });

}  // namespace
}  // namespace qz
