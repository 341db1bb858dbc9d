// The time list and the holiday and time account: golden pages, period and
// personnel filters, the year brackets of the account, the mBGM and 2017
// variants of the insurance line, unavailable files.
#include <gtest/gtest.h>

#include <algorithm>

#include "berichte_umgebung.h"
#include "editions/edition.h"
#include "reports/lohnberichte.h"
#include "reports/zeitkonten.h"
#include "ui/application.h"

namespace qz {
namespace {

using testing::Abr;

// Fills only these seven fields; every other field of Personalsatz keeps its default. The third
// employee has an empty town and groups and a three-digit insurance number.
Personalsatz Dn(std::int32_t nr, const std::string& fam, const std::string& vor, const std::string& ort,
                const std::string& svnr, const std::string& gruppe, const std::string& bsgr) {
    Personalsatz p;
    p.PersonalNr = nr;
    p.FamName = fam;
    p.Vorname = vor;
    p.Ort = ort;
    p.SVNr = svnr;
    p.Beitragsgruppe = gruppe;
    p.mBSGR = bsgr;
    return p;
}

// Hours: normal, extra, 50, 75, 100, 200 %, holiday, absence; then the
// holiday and time-account movements.
Abrechnungssatz Std(std::int32_t nr, std::int32_t monat, std::int32_t jahr, std::int32_t teil,
                    std::array<double, 8> h, double urlaub = 0, double zeit = 0) {
    // Passes teil through to Abr. The row with teil 1 is the partial settlement that appears as
    // month "   3*" in the time list.
    Abrechnungssatz r = Abr(nr, monat, jahr, teil);
    r.Normalstunden = h[0];
    r.Mehrstunden = h[1];
    r.Ueberstunden50 = h[2];
    r.Ueberstunden75 = h[3];
    r.Ueberstunden100 = h[4];
    r.Ueberstunden200 = h[5];
    r.Urlaubstunden = h[6];
    r.Fehlstunden = h[7];
    r.UrlaubsKontoTage = urlaub;
    r.ZeitKontoStd = zeit;
    return r;
}

class Zeitkonten : public testing::BerichtTest {
protected:
    void SetUp() override {
        BerichtTest::SetUp();
        // Employee 1 has rows in 2017, in February, March (twice) and June of 2018, and in 2019.
        // The period and year filters therefore each have a row to exclude.
        Personal({Dn(1, "Huber", "Anna", "Wien", "1234010180", "D1", "B001"),
                  Dn(2, "Maier", "Josef", "Linz", "5678150375", "A1", "B002"),
                  Dn(3, "Kurz", "Eva", "", "123", "", "")});
        Abrechnungen({
            Std(1, 3, 2018, 0, {160, 2.5, 4, 1.25, 3, 0.5, 8, 0}, -2, 4.5),
            Std(2, 4, 2018, 0, {140, 0, 0, 0, 0, 0, 0, 8}),
            Std(1, 3, 2018, 1, {10, 0, 0, 0, 0, 0, 0, 1.5}, -1, 0),
            Std(1, 6, 2018, 0, {100, 0, 0, 0, 0, 0, 0, 0}, 1.5, 0),
            Std(1, 2, 2018, 0, {50, 0, 0, 0, 0, 0, 0, 0}, 2.08, -1.25),
            Std(1, 4, 2017, 0, {99, 0, 0, 0, 0, 0, 0, 0}, 25, 10),
            Std(1, 1, 2019, 0, {77, 0, 0, 0, 0, 0, 0, 0}, 5, 5),
        });
    }
    // Restores the 2018 edition after a test that picks 2017, because the other tests'
    // expectations assume 2018.
    void TearDown() override {
        EditionWaehlen(2018);
        BerichtTest::TearDown();
    }
};

TEST_F(Zeitkonten, GoldenPages) {
    DienstnehmerZeitenBericht("FIRMA", "ABR", 3, 5, 2018);
    EXPECT_EQ(Bericht(), Golden("dienstnehmerzeiten.doc"));
    // the year the dialog passes does not move the account off the edition's year
    UrlaubsZeitkontoBericht("FIRMA", "ABR", 2016, 0);
    EXPECT_EQ(Bericht(), Golden("urlaubszeitkonto.doc"));
    EXPECT_TRUE(dialoge.log.empty());
}

TEST_F(Zeitkonten, TimeListPeriods) {
    const struct {
        int von, bis, jahr;
        std::vector<std::string> monate;  // month columns of employee 1's lines
    } faelle[] = {
        {1, 12, 2018, {"   3 ", "   3*", "   6 ", "   2 "}},
        {6, 6, 2018, {"   6 "}},
        {5, 3, 2018, {}},
        {1, 12, 2017, {"   4 "}},
    };
    for (const auto& f : faelle) {
        DienstnehmerZeitenBericht("FIRMA", "ABR", f.von, f.bis, f.jahr);
        const std::string b = Bericht();
        // Only the first page, up to the first form feed, holds employee 1's lines.
        const std::string erste = b.substr(0, b.find('\f'));
        std::vector<std::string> monate;
        // Starts right after the heading line ending in FehlStd plus a fixed 103 characters more.
        // It then takes the first five characters of each line until a line beginning with '-'.
        std::size_t pos = erste.find("FehlStd\r\n") + 9 + 103;
        for (std::size_t ende; (ende = erste.find("\r\n", pos)) != std::string::npos && erste[pos] != '-';
             pos = ende + 2)
            monate.push_back(erste.substr(pos, 5));
        EXPECT_EQ(monate, f.monate) << f.von << "-" << f.bis << "/" << f.jahr;
        // Every case has two form feeds, including the one with no lines for employee 1.
        EXPECT_EQ(std::count(b.begin(), b.end(), '\f'), 2);
    }
}

TEST_F(Zeitkonten, AccountForOneEmployeeAndInThe2017Edition) {
    // Employee 2 alone gives a report without a form feed. Number 9, which has no record, gives an
    // empty text.
    UrlaubsZeitkontoBericht("FIRMA", "ABR", 2018, 2);
    std::string b = Bericht();
    EXPECT_EQ(b.find('\f'), std::string::npos);
    EXPECT_EQ(b.substr(0, 51), "URLAUBS- UND ZEITKONTO von FIRMA\r\nDN: Maier Josef\r\n");

    UrlaubsZeitkontoBericht("FIRMA", "ABR", 2018, 9);
    EXPECT_EQ(Bericht(), "");

    EditionWaehlen(2017);
    // Even with mBGMaktiv.cfg present, the 2017 edition prints BeitragsGruppe and the 2017 period,
    // although 2018 is passed.
    Schreiben("mBGMaktiv.cfg", "");
    UrlaubsZeitkontoBericht("FIRMA", "ABR", 2018, 1);
    b = Bericht();
    const std::string R55 = std::string(55, '-') + "\r\n";
    EXPECT_EQ(b, "URLAUBS- UND ZEITKONTO von FIRMA\r\nDN: Huber Anna\r\n    Wien\r\n"
                 "SV-Nr: 1234010180 BeitragsGruppe: D1\r\n"
                 "Für den Zeitraum von: 1 bis 12 2017\r\n" +
                     R55 + "Monat                  Urlaub               Zeitkonto\r\n" + R55 +
                     "    Anfangsstand:        0.00                    0.00\r\n" + R55 +
                     "   4                    25.00                   10.00\r\n" + R55 +
                     "    Gesamt:             25.00                   10.00\r\n" + std::string(56, '=') +
                     "\r\n*) Teilabrechnung\r\n");
    DienstnehmerZeitenBericht("FIRMA", "ABR", 4, 4, 2017);
    EXPECT_NE(Bericht().find("\r\nSV-Nr: 1234010180 BeitragsGruppe: D1\r\n"), std::string::npos);
}

TEST_F(Zeitkonten, EmploymentGroupInMbgmMode) {
    // The flag file switches the 2018 edition's header to the mBSGR value under
    // "Beschäftigtengruppe".
    Schreiben("mBGMaktiv.cfg", "");
    DienstnehmerZeitenBericht("FIRMA", "ABR", 3, 3, 2018);
    EXPECT_NE(Bericht().find("\r\nSV-Nr: 1234010180 Beschäftigtengruppe: B001\r\n"), std::string::npos);
    UrlaubsZeitkontoBericht("FIRMA", "ABR", 2018, 2);
    EXPECT_NE(Bericht().find("\r\nSV-Nr: 5678150375 Beschäftigtengruppe: B002\r\n"), std::string::npos);
}

TEST_F(Zeitkonten, UnavailableFiles) {
    for (const char* fehlt : {"FIRMA.ABR", "FIRMA.PER"}) {
        // The file is saved and written back at the end of its pass. That way, while FIRMA.PER is
        // missing, FIRMA.ABR is present again and only one file is unavailable at a time.
        const std::string gerettet = Lesen(fehlt);
        std::filesystem::remove(fehlt);
        for (int liste = 0; liste < 2; ++liste) {
            dialoge.log.clear();
            // Old text goes into vamo.doc before each run, yet Bericht() must come back empty.
            Schreiben("vamo.doc", "alt");
            // The message ends the report: nothing is shown after it.
            if (liste == 0)
                EXPECT_THROW(DienstnehmerZeitenBericht("FIRMA", "ABR", 1, 12, 2018), ui::StillerAbbruch);
            else
                EXPECT_THROW(UrlaubsZeitkontoBericht("FIRMA", "ABR", 2018, 0), ui::StillerAbbruch);
            EXPECT_EQ(Bericht(), "") << fehlt;
            // Exactly one message is shown, and a missing file gets the same text as a file in
            // use.
            EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{MeldungDateiVerwendet(fehlt)}) << fehlt;
        }
        Schreiben(fehlt, gerettet);
    }
}

}  // namespace
}  // namespace qz

namespace qz {
namespace {

TEST_F(Zeitkonten, RegisteredForTheirKeys) {
    LohnberichteRegistrieren();
    EXPECT_TRUE(BerichtVerfuegbar(kBerichtDienstnehmerZeiten));
    EXPECT_TRUE(BerichtVerfuegbar(kBerichtUrlaubskonten));
}

}  // namespace
}  // namespace qz

namespace qz {
namespace {

// "&OK" of the options dialog for the account with the month and year fields
// hidden (the year field holding a stale year) and one personnel number.
TEST_F(Zeitkonten, AccountThroughTheDispatcher) {
    LohnberichteRegistrieren();
    dlg->DruckErgebnis.SetCaption(kBerichtUrlaubskonten);
    dlg->AbfrageMonatVonEdit.SetVisible(false);
    dlg->AbfrageMonatBisEdit.SetVisible(false);
    dlg->AbfrageJahrEdit.SetVisible(false);
    // The stale 2016 behind the hidden year field is not used. The account still covers the
    // edition's year.
    dlg->AbfrageJahrEdit.SetText("2016");
    dlg->nurEinePersNrEdit.SetVisible(true);
    dlg->nurEinePersNrEdit.SetText("1");
    BerichtDispatch(*dlg);
    EXPECT_TRUE(dialoge.log.empty());
    const std::string b = Bericht();
    EXPECT_EQ(b.find('\f'), std::string::npos);
    // For employee 1 the 2017 row (25 and 10) enters as the starting balance. 2018 adds -2 - 1 +
    // 1.5 + 2.08 = 0.58 holiday days and 4.5 - 1.25 = 3.25 hours. The 2019 row is left out.
    EXPECT_NE(b.find("\r\n    Gesamt:             25.58                   13.25\r\n"), std::string::npos);
    EXPECT_NE(ablauf.Betrachter(), nullptr);
}

}  // namespace
}  // namespace qz
