// A hard link swapped in and out while the program appends and copies: a
// co-worker makes the data-folder name a second name of a file of the
// clerk's, then renames a fresh regular file over that name, again and
// again. Whatever the moment, the clerk's file is never written, and its
// bytes never reach a file the program writes, neither the appended file
// nor a backup copy.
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

class LinkGetauscht : public ::testing::Test {
protected:
    void SetUp() override { ordner_.Betreten("qzgetauscht"); }
    void TearDown() override { ordner_.Verlassen(); }
    testing::Draussen draussen{kGeheim};

private:
    testing::TemporaererArbeitsordner ordner_;
};

// Swaps the clerk's file in and out at `name` until told to stop: the file
// found at the name is first taken away and looked at (a file of the
// program's holding the clerk's bytes counts as leaked), then the clerk's
// file is linked to the name, then a fresh file is renamed over it.
class Tauscher {
public:
    Tauscher(std::string name, fs::path geheim) : name_(std::move(name)), geheim_(std::move(geheim)) {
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
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            else
                Warten(static_cast<int>(zufall() % 30000));
        }
    }

    std::string name_;
    fs::path geheim_;
    ino_t geheimInode_ = 0;
    std::thread faden_;
    std::atomic<bool> halt_{false};
    std::atomic<int> durchgelassen_{0};
    std::atomic<long> runden_{0};
};

TEST_F(LinkGetauscht, AnhaengenUndKopierenLassenKeinByteDurch) {
    constexpr int kAnhaenge = 3000;
    constexpr int kKopien = 300;
    const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    fs::create_directory("S");
    int angehaengt = 0, kopiert = 0, verweigert = 0, kopieDurchgelassen = 0;
    {
        Tauscher log("FIRMA.DSP", draussen.Geheim());
        Tauscher schluessel("FIRMA.KOR", draussen.Geheim());
        for (int i = 0; i < kAnhaenge && std::chrono::steady_clock::now() < bis; ++i) {
            try {
                DateiAnhaengen("FIRMA.DSP", Bytes{'x'});
                ++angehaengt;
            } catch (const EInOutError& e) {
                ++verweigert;
                EXPECT_NE(std::string(e.what()).find("\"FIRMA.DSP\""), std::string::npos) << e.what();
            }
            if (i % (kAnhaenge / kKopien) != 0) continue;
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
        }
        EXPECT_EQ(log.Durchgelassen(), 0) << "angeh\xE4ngte Dateien mit dem Inhalt der fremden Datei";
        EXPECT_EQ(schluessel.Durchgelassen(), 0);
        EXPECT_GT(log.Runden(), 0);
        EXPECT_GT(schluessel.Runden(), 0);
    }
    EXPECT_EQ(kopieDurchgelassen, 0) << "von " << kopiert << " Kopien";
    // The copies left behind hold none of it either, nor does the folder.
    for (const auto& e : fs::recursive_directory_iterator(".")) {
        if (e.is_regular_file() && fs::hard_link_count(e.path()) == 1) {
            EXPECT_EQ(InhaltLesen(e.path().string()).find(kGeheim), std::string::npos) << e.path();
        }
    }
    EXPECT_TRUE(draussen.Unveraendert());
    EXPECT_GT(angehaengt, 0);
    EXPECT_GT(kopiert, 0);
    RecordProperty("angehaengt", angehaengt);
    RecordProperty("kopiert", kopiert);
    RecordProperty("verweigert", verweigert);
}

}  // namespace
}  // namespace qz
