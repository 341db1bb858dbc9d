// A record file that cannot be opened or read ends the lookup with an
// error, never with "no such record": each lookup of the employee and
// payroll files, with the availability probe's open, the reader's open or
// its read failing; the block readers with any of their opens and reads
// failing.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <functional>
#include <string>

#include "core/errors.h"
#include "core/files.h"
#include "data/abrechnungsbestand.h"
#include "data/abrechnungsdatei.h"
#include "data/personaldatei.h"
#include "fehlerinjektion/dateiaufrufe.h"
#include "fehlerinjektion/umgebung.h"
#include "ui/testing/scripted_dialogs.h"

namespace qz::fi {
namespace {

class Lesefehler : public ::testing::Test {
protected:
    void SetUp() override {
        vorher_ = fs::current_path();
        std::string muster = (fs::temp_directory_path() / "qzlesen-XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        ordner_ = muster;
        fs::current_path(ordner_);
        bool ok = false;
        PersonaldateiAnlegen("FIRMA", "PER", ok);
        LeereDateiAnlegen("FIRMA", "ABR", ok);
        Personalsatz p;
        p.PersonalNr = 1;
        p.FamName = "Auer";
        ASSERT_TRUE(PersonalsatzEinfuegen("FIRMA", "PER", p, false));
        Abrechnungssatz a;
        a.PersonalNr = 1;
        a.Monat = 8;
        a.Jahr = 2018;
        ASSERT_TRUE(AbrechnungSpeichern("FIRMA", "ABR", a, true));
        dialoge.log.clear();
    }
    void TearDown() override {
        Entschaerfen();
        fs::current_path(vorher_);
        std::error_code ec;
        fs::remove_all(ordner_, ec);
    }
    ScriptedDialogs dialoge;

private:
    fs::path vorher_;
    fs::path ordner_;
};

TEST_F(Lesefehler, BeendetDieSucheUndGiltNieAlsNichtGefunden) {
    const struct {
        const char* name;
        std::function<void()> suche;
    } faelle[] = {
        {"PersonalsatzVorhanden",
         [] {
             bool v = true;
             PersonalsatzVorhanden("FIRMA", "PER", 1, v);
         }},
        {"PersonalsatzLesen",
         [] {
             Personalsatz s;
             bool g = true;
             PersonalsatzLesen("FIRMA", "PER", 1, s, g);
         }},
        {"PersonalsatzLoeschen",
         [] {
             std::int32_t n = 0;
             PersonalsatzLoeschen("FIRMA", "PER", 1, false, n, false);
         }},
        {"AbrechnungVorhanden",
         [] {
             bool v = true;
             AbrechnungVorhanden("FIRMA", "ABR", 1, 8, 2018, 0, v);
         }},
        {"AbrechnungLesen",
         [] {
             Abrechnungssatz s;
             bool g = true;
             AbrechnungLesen("FIRMA", "ABR", 1, 8, 2018, 0, false, s, g);
         }},
        {"AbrechnungLoeschen",
         [] {
             std::int32_t n = 0;
             AbrechnungLoeschen("FIRMA", "ABR", 1, 8, 2018, 0, false, n, false);
         }},
    };
    for (const auto& f : faelle) {
        for (int fehler : {EIO, ENOSPC, ENOMEM}) {
            // 1: the probe's open, 2: its close, 3: the reader's open, 4: its read.
            for (long n : {1, 3, 4}) {
                SCOPED_TRACE(std::string(f.name) + " Aufruf " + std::to_string(n) + " errno " + std::to_string(fehler));
                dialoge.log.clear();
                Scharf(Auftrag{Modus::Einmal, n, fehler});
                EXPECT_THROW(f.suche(), EInOutError);
                Entschaerfen();
                ASSERT_TRUE(Injiziert());
                const std::string aufruf = Aufrufe().at(static_cast<std::size_t>(n - 1));
                EXPECT_TRUE(aufruf.rfind("open(FIRMA.", 0) == 0 || aufruf.rfind("openat(FIRMA.", 0) == 0 ||
                            aufruf.rfind("read(FIRMA.", 0) == 0)
                    << aufruf;
                EXPECT_TRUE(dialoge.log.empty()) << dialoge.log.front().text;
            }
        }
    }
}

// The readers that scan a whole file a block at a time (and the grouped
// payroll read, which may read it twice): on a file of many blocks, each of
// their opens and reads that fails ends the read with an error, never with
// the records read so far.
TEST_F(Lesefehler, JederFehlerDerBlockweisenLeserIstEinFehler) {
    // Well over one block and over the part whose bytes the grouped read keeps.
    Bytes abr;
    for (std::int32_t i = 0; i < 700; ++i) {
        Abrechnungssatz a;
        a.PersonalNr = 1 + i % 7;
        a.Monat = 1 + i % 12;
        a.Jahr = 2018;
        const Bytes b = AbrechnungssatzKodieren(a);
        abr.insert(abr.end(), b.begin(), b.end());
    }
    DateiErsetzen("FIRMA.ABR", abr);
    const struct {
        const char* name;
        std::function<void()> lesen;
    } faelle[] = {
        {"AbrechnungssaetzeLesen", [] { AbrechnungssaetzeLesen("FIRMA.ABR"); }},
        {"Abrechnungsbestand", [] { Abrechnungsbestand::Lesen("FIRMA.ABR"); }},
        {"Abrechnungsbestand Monat",
         [] { Abrechnungsbestand::Lesen("FIRMA.ABR", 0, [](std::int32_t m, std::int32_t) { return m == 3; }); }},
        {"Abrechnungsbestand Dienstnehmer", [] { Abrechnungsbestand::Lesen("FIRMA.ABR", 2); }},
        {"AbrechnungLesen",
         [] {
             Abrechnungssatz s;
             bool g = true;
             AbrechnungLesen("FIRMA", "ABR", 1, 8, 2018, 0, false, s, g);
         }},
    };
    for (const auto& f : faelle) {
        Scharf(Auftrag{});
        ASSERT_NO_THROW(f.lesen()) << f.name;
        const long anzahl = Entschaerfen();
        const std::vector<std::string> aufrufe = Aufrufe();
        int gelesen = 0;
        for (long n = 1; n <= anzahl; ++n) {
            const std::string& aufruf = aufrufe.at(static_cast<std::size_t>(n - 1));
            if (aufruf.rfind("open(", 0) != 0 && aufruf.rfind("read(", 0) != 0) continue;
            if (aufruf.rfind("read(FIRMA.ABR", 0) == 0) ++gelesen;
            SCOPED_TRACE(std::string(f.name) + " Aufruf " + std::to_string(n) + " " + aufruf);
            Scharf(Auftrag{Modus::Einmal, n, EIO});
            EXPECT_THROW(f.lesen(), EInOutError);
            Entschaerfen();
            EXPECT_TRUE(Injiziert());
        }
        EXPECT_GT(gelesen, 3) << f.name;
    }
}

}  // namespace
}  // namespace qz::fi
