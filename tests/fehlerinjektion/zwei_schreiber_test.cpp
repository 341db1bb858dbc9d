// Two processes save employees and payrolls of one employer at the same
// time, both on the same keys, as two programs on one folder do. Afterwards
// no key is stored twice, every file is whole, and every save that was
// refused told its user so.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>

#include "data/abrechnungsdatei.h"
#include "data/personaldatei.h"
#include "fehlerinjektion/satzlayout.h"
#include "fehlerinjektion/umgebung.h"
#include "ui/testing/scripted_dialogs.h"

namespace qz::fi {
namespace {

constexpr int kSpeicherungen = 120;  // per process and file
constexpr int kDienstnehmer = 4;

struct Zaehlung {
    int gespeichert = 0;
    int gemeldet = 0;  // refused with a message
    int still = 0;     // refused without a message: a fault
};

// One writer: alternately an employee and a payroll of employees 1 to 4,
// months 1 to 12 of 2018, the same keys in the same order as the other.
Zaehlung Schreiber(int wer) {
    ScriptedDialogs dialoge;
    Zaehlung z;
    auto zaehlen = [&](bool ok, std::size_t meldungenVorher) {
        if (ok)
            ++z.gespeichert;
        else if (dialoge.log.size() > meldungenVorher)
            ++z.gemeldet;
        else
            ++z.still;
    };
    for (int i = 0; i < kSpeicherungen; ++i) {
        const std::int32_t nr = 1 + i % kDienstnehmer;
        Personalsatz p;
        p.PersonalNr = nr;
        p.FamName = "Schreiber " + std::to_string(wer);
        p.ZuAbschlaege = std::string(50, '0');
        std::size_t vorher = dialoge.log.size();
        zaehlen(PersonalsatzSpeichern("FIRMA", "PER", p, true), vorher);

        Abrechnungssatz a;
        a.PersonalNr = nr;
        a.Monat = 1 + (i / kDienstnehmer) % 12;
        a.Jahr = 2018;
        a.Brutto = 1000 * wer + i;
        vorher = dialoge.log.size();
        zaehlen(AbrechnungSpeichern("FIRMA", "ABR", a, true), vorher);
    }
    return z;
}

TEST(ZweiSchreiber, KeinSchluesselDoppeltUndKeineStilleAblehnung) {
    const fs::path vorher = fs::current_path();
    std::string muster = (fs::temp_directory_path() / "qzzwei-XXXXXX").string();
    ASSERT_NE(::mkdtemp(muster.data()), nullptr);
    const fs::path ordner = muster;
    fs::current_path(ordner);
    {
        ScriptedDialogs still;
        bool ok = false;
        PersonaldateiAnlegen("FIRMA", "PER", ok);
        LeereDateiAnlegen("FIRMA", "ABR", ok);
    }

    // Both start together when the start pipe closes.
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    pid_t kinder[2];
    int ergebnisse[2][2];
    for (int k = 0; k < 2; ++k) {
        ASSERT_EQ(::pipe(ergebnisse[k]), 0);
        kinder[k] = ::fork();
        ASSERT_GE(kinder[k], 0);
        if (kinder[k] == 0) {
            ::close(start[1]);
            char c;
            while (::read(start[0], &c, 1) > 0) {
            }
            Zaehlung z{};
            try {
                z = Schreiber(k + 1);
            } catch (...) {
                ::_exit(2);
            }
            const bool geschrieben = ::write(ergebnisse[k][1], &z, sizeof z) == static_cast<ssize_t>(sizeof z);
            ::_exit(geschrieben ? 0 : 3);
        }
        ::close(ergebnisse[k][1]);
    }
    ::close(start[0]);
    ::close(start[1]);

    Zaehlung summe;
    for (int k = 0; k < 2; ++k) {
        Zaehlung z{};
        const bool gelesen = ::read(ergebnisse[k][0], &z, sizeof z) == static_cast<ssize_t>(sizeof z);
        ::close(ergebnisse[k][0]);
        int status = 0;
        ::waitpid(kinder[k], &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "Schreiber " << k + 1;
        EXPECT_TRUE(gelesen);
        summe.gespeichert += z.gespeichert;
        summe.gemeldet += z.gemeldet;
        summe.still += z.still;
    }

    const Stand stand = StandLesen(ordner);
    const std::string& per = stand.at("FIRMA.PER");
    const std::string& abr = stand.at("FIRMA.ABR");
    EXPECT_EQ(LayoutFehler("FIRMA.PER", per), "");
    EXPECT_EQ(LayoutFehler("FIRMA.ABR", abr), "");
    // At most one record per key (the layout check finds a key stored twice).
    EXPECT_LE(per.size() / 2420, static_cast<std::size_t>(kDienstnehmer));
    EXPECT_LE(abr.size() / 2236, static_cast<std::size_t>(kDienstnehmer * 12));
    EXPECT_EQ(summe.still, 0);
    EXPECT_GT(summe.gespeichert, 0);
    for (const auto& [rel, inhalt] : stand) EXPECT_TRUE(rel == "FIRMA.PER" || rel == "FIRMA.ABR") << rel;
    std::printf("[Zwei Schreiber] %d Speicherungen: %d gespeichert, %d abgelehnt und gemeldet, %d still abgelehnt\n",
                4 * kSpeicherungen, summe.gespeichert, summe.gemeldet, summe.still);

    fs::current_path(vorher);
    std::error_code ec;
    fs::remove_all(ordner, ec);
}

}  // namespace
}  // namespace qz::fi
