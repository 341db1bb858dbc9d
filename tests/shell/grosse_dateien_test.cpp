// The start with settings files planted far larger than what they hold:
// sparse files of 2 GiB (no disk used) at "GLOB.DAT", "Lohnver.LOA",
// "Hersteller.cfg" and "Standardkennwort.cfg" make the start take neither
// their size in memory nor the time to read it. The program starts in a
// forked child (a generous time bound), which hands back its exit code, its
// peak memory and the messages it showed.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "begrenzt_ausfuehren.h"
#include "data/hersteller.h"
#include "shell/programmstart.h"
#include "start_fixture.h"

namespace qz {
namespace {

using GrosseDateien = testing::StartTest;

constexpr std::uintmax_t kZweiGiB = std::uintmax_t{2} << 30;

TEST_F(GrosseDateien, DerStartLiestNurWasDieEinstellungsdateienFassen) {
    DienstgeberDateien("FIRMA");
    Sitzungssatz sitzung = StartwerteSitzung();
    sitzung.LetzterDienstgeber = "FIRMA";
    const Bytes satz = SitzungssatzKodieren(sitzung);
    Schreiben("Lohnver.LOA", std::string(satz.begin(), satz.end()));
    const Bytes glob = StartwerteGlob().daten;
    Schreiben("GLOB.DAT", std::string(glob.begin(), glob.end()));
    Schreiben("Hersteller.cfg", "Web=hersteller.example\r\nUpdate=https://hersteller.example/update\r\n");
    Schreiben("Standardkennwort.cfg", std::string(StandardKennwort()) + "\r\n");
    for (const char* name : {"Lohnver.LOA", "GLOB.DAT", "Hersteller.cfg", "Standardkennwort.cfg"})
        std::filesystem::resize_file(name, kZweiGiB);
    // The backup at the close copies the employer's files and the session
    // file whole: that is not the start.
    Schreiben("stopAutoBackup.cfg", "");
    // December: the start asks about the next year's update; "Ja" reads the
    // maker's addresses from "Hersteller.cfg".
    uhr.Setzen(testing::Zeit(2018, 12, 15, 9, 0));
    dialoge.Antworten({Antwort::Ja});

    const auto ergebnis = testing::BegrenztAusfuehren(
        [&] {
            ablauf.hauptschleife = [](ui::Form& haupt) { haupt.Close(); };
            const int code = ProgrammAusfuehren();
            rusage verbrauch{};
            ::getrusage(RUSAGE_SELF, &verbrauch);
            std::ostringstream aus;
            aus << code << '\n' << verbrauch.ru_maxrss << '\n';
            for (const std::string& t : dialoge.Texte()) aus << t << '\n';
            return aus.str();
        },
        60);
    ASSERT_TRUE(ergebnis.has_value()) << "der Start endete nicht in 60 s";
    std::istringstream ein(*ergebnis);
    int code = -1;
    long spitzeKiB = 0;
    ein >> code >> spitzeKiB;
    ein.ignore();
    std::vector<std::string> texte;
    for (std::string zeile; std::getline(ein, zeile);) texte.push_back(zeile);

    EXPECT_EQ(code, 0);
    // The whole test process, with what it held when it forked: far below
    // the 2 GiB of any one of the files.
    EXPECT_LT(spitzeKiB, 256L * 1024) << spitzeKiB << " KiB";
    RecordProperty("SpitzeKiB", std::to_string(spitzeKiB));
    // The maker's settings file is named once and counts as missing.
    const std::string hersteller =
        "Die Datei \"Hersteller.cfg\" kann nicht gelesen werden: Sie ist größer als 1048576 Bytes. Die Adressen des "
        "Herstellers werden daher nicht verwendet.";
    EXPECT_EQ(std::count(texte.begin(), texte.end(), hersteller), 1) << ::testing::PrintToString(texte);
    EXPECT_TRUE(Enthaelt(texte, KeineAdresseText("Update")));
    // The default password came from the first line of
    // "Standardkennwort.cfg": no login was asked. Nothing was written.
    EXPECT_TRUE(ablauf.modal.empty());
    for (const char* name : {"Lohnver.LOA", "GLOB.DAT", "Hersteller.cfg", "Standardkennwort.cfg"})
        EXPECT_EQ(std::filesystem::file_size(name), kZweiGiB) << name;
}

}  // namespace
}  // namespace qz
