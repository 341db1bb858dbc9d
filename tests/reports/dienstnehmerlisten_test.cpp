// The lists of the employee file: golden pages of the four lists, the
// mBGM and 2017 variants of the employee data, the split remark, the
// social-position line, the birth-date positions, an empty and an
// unavailable employee file.
#include <gtest/gtest.h>

#include "berichte_umgebung.h"
#include "editions/edition.h"
#include "reports/dienstnehmerlisten.h"
#include "reports/lohnberichte.h"
#include "ui/application.h"

namespace qz {
namespace {

// This is fifty characters. Twice this gives exactly two remark lines, and Maier's remark runs one
// umlaut past the break.
const std::string kB50 = "Bemerkung1Bemerkung2Bemerkung3Bemerkung4Bemerkung5";

// Huber sets both Beitragsgruppe "D1" and mBSGR "B001", so the mBGM and 2017 variants can be told
// apart by which of the two appears.
Personalsatz Huber() {
    Personalsatz p;
    p.PersonalNr = 1;
    p.FamName = "Huber";
    p.Vorname = "Anna";
    p.Strasse = "Hauptstraße 12";
    p.PLZ = 1010;
    p.Ort = "Wien";
    p.Telefon = "01/234567";
    p.SVNr = "1234010180";
    p.Beitragsgruppe = "D1";
    p.mBSGR = "B001";
    p.SozialeStellung = 3;
    p.Gehalt = 2345.5;
    p.UeberstdSatz = 18.25;
    p.Sachbezuege = 120;
    p.Bemerkungen = kB50;
    p.Bank = "BKAUATWW";
    p.BankKtoNr = "AT611904300234573201";
    p.FamStand = "verh";
    p.Staat = "A";
    p.Beruf = "Buchhalterin";
    p.EinAustrittsDatum = "01.02.2015-";
    p.UrlaubsAnspruch = 25;
    return p;
}

// Maier is paid by the hour and has an allowance, unlike Huber.
Personalsatz Maier() {
    Personalsatz p;
    p.PersonalNr = 2;
    p.FamName = "Maier";
    p.Vorname = "Josef";
    p.Strasse = "Bahnhofweg 3";
    p.PLZ = 4020;
    p.Ort = "Linz";
    p.SVNr = "5678150375";
    p.Beitragsgruppe = "A1";
    p.mBSGR = "B002";
    p.SozialeStellung = 2;
    p.BezugStundenlohn = true;
    p.Gehalt = 14.8;
    p.UeberstdSatz = 22.2;
    p.Zulage = 50;
    p.Bemerkungen = kB50 + "ü";
    p.FamStand = "ledig";
    p.Staat = "A";
    p.Beruf = "Maurer";
    p.UrlaubsAnspruch = 30;
    return p;
}

// Kurz has a three-digit SV number, a seven-digit salary, a negative allowance and no address
// fields.
Personalsatz Kurz() {
    Personalsatz p;
    p.PersonalNr = 3;
    p.FamName = "Kurz";
    p.Vorname = "Eva";
    p.SVNr = "123";
    p.SozialeStellung = 4;
    p.Gehalt = 1234567.891;
    p.Zulage = -0.5;
    return p;
}

class Dienstnehmerlisten : public testing::BerichtTest {
protected:
    void SetUp() override {
        BerichtTest::SetUp();
        Personal({Huber(), Maier(), Kurz()});
    }
    // EditionWaehlen(2018) runs after every test, so the 2017 edition chosen in
    // EmployeeDataInMbgmModeAndIn2017 is not left for the next test.
    void TearDown() override {
        EditionWaehlen(2018);
        BerichtTest::TearDown();
    }
};

// Each list is called with the company and the employee-file suffix and must match its golden file
// byte for byte. The ASSERT keeps a golden file that reads as empty from passing against an empty
// report.
TEST_F(Dienstnehmerlisten, GoldenLists) {
    const struct {
        void (*bericht)(std::string_view, std::string_view);
        const char* golden;
    } faelle[] = {
        {&DienstnehmerDatenBericht, "dienstnehmerdaten.doc"},
        {&LohnGehaltslisteBericht, "lohngehaltsliste.doc"},
        {&DienstnehmerAdressenBericht, "dienstnehmeradressen.doc"},
        {&DienstnehmerGeburtsdatenBericht, "dienstnehmergeburtsdaten.doc"},
    };
    for (const auto& f : faelle) {
        const std::string golden = Golden(f.golden);
        ASSERT_FALSE(golden.empty()) << f.golden;
        f.bericht("FIRMA", "PER");
        EXPECT_EQ(Bericht(), golden) << f.golden;
    }
    EXPECT_TRUE(dialoge.log.empty());
}

// An empty mBGMaktiv.cfg is enough to switch the data page to the Beschäftigtengruppe line with
// mBSGR and to drop Beitragsgruppe. Under the 2017 edition the "Versicherungsdaten" block with
// BeitragsGr. and Ein/Austritt is written even though that file is still there.
TEST_F(Dienstnehmerlisten, EmployeeDataInMbgmModeAndIn2017) {
    Personal({Huber()});
    Schreiben("mBGMaktiv.cfg", "");
    DienstnehmerDatenBericht("FIRMA", "PER");
    std::string b = Bericht();
    EXPECT_NE(b.find("\r\n SV-Nummer:           1234010180\r\n Beschäftigtengruppe: B001\r\n"), std::string::npos);
    EXPECT_EQ(b.find("Beitragsgruppe"), std::string::npos);

    EditionWaehlen(2017);
    DienstnehmerDatenBericht("FIRMA", "PER");
    b = Bericht();
    EXPECT_NE(b.find("\r\nVersicherungsdaten:\r\n      SV-Nr:          1234010180\r\n      BeitragsGr.:    D1\r\n"),
              std::string::npos);
    EXPECT_NE(b.find("\r\n      Ein/Austritt:   01.02.2015-\r\n"), std::string::npos);
    EXPECT_EQ(b.find("Info Ein/Austr"), std::string::npos);
    EXPECT_EQ(b.find("Beschäftigtengruppe"), std::string::npos);
}

// An unknown social position (0 or 12) keeps the number with an empty name. A 100-character remark
// splits into the first 50 plus a hyphen, then the rest indented by 22 blanks. SvNrGeburtsdatum
// cuts at fixed positions, not at digits: in "1234 010180X" the blank shifts the date to "
// 0.10.18" and leaves "0X" at the end, and an empty number gives only the separators.
TEST_F(Dienstnehmerlisten, SharedLineRules) {
    EXPECT_EQ(SozialeStellungZeile(1), "Soziale Stellung:     1 = Lehrling");
    EXPECT_EQ(SozialeStellungZeile(0), "Soziale Stellung:     0 = ");
    EXPECT_EQ(SozialeStellungZeile(12), "Soziale Stellung:     12 = ");
    EXPECT_EQ(BemerkungZeilen("L: ", ""), std::vector<std::string>{"L: "});
    EXPECT_EQ(BemerkungZeilen("L: ", kB50 + kB50),
              (std::vector<std::string>{"L: " + kB50 + "-", std::string(22, ' ') + kB50}));
    EXPECT_EQ(SvNrGeburtsdatum("1234010180"), "1234 / 01.01.80 ");
    EXPECT_EQ(SvNrGeburtsdatum("1234 010180X"), "1234 /  0.10.18 0X");
    EXPECT_EQ(SvNrGeburtsdatum(""), "     /   .  .   ");
}

// With no employees, three lists write nothing and the birth-date list writes one line end. "alt"
// is gone in every case, and no dialog appears.
TEST_F(Dienstnehmerlisten, EmptyEmployeeFile) {
    Personal({});
    const struct {
        void (*bericht)(std::string_view, std::string_view);
        std::string inhalt;
    } faelle[] = {
        {&DienstnehmerDatenBericht, ""},
        {&LohnGehaltslisteBericht, ""},
        {&DienstnehmerAdressenBericht, ""},
        {&DienstnehmerGeburtsdatenBericht, "\r\n"},
    };
    for (const auto& f : faelle) {
        Schreiben("vamo.doc", "alt");
        f.bericht("FIRMA", "PER");
        EXPECT_EQ(Bericht(), f.inhalt);
    }
    EXPECT_TRUE(dialoge.log.empty());
}

// Each list shows the file's message once, throws StillerAbbruch and leaves the same report text
// as an empty employee file, so "alt" never survives.
TEST_F(Dienstnehmerlisten, UnavailableEmployeeFile) {
    std::filesystem::remove("FIRMA.PER");
    const struct {
        void (*bericht)(std::string_view, std::string_view);
        std::string inhalt;
    } faelle[] = {
        {&DienstnehmerDatenBericht, ""},
        {&LohnGehaltslisteBericht, ""},
        {&DienstnehmerAdressenBericht, ""},
        {&DienstnehmerGeburtsdatenBericht, "\r\n"},
    };
    for (const auto& f : faelle) {
        dialoge.log.clear();
        Schreiben("vamo.doc", "alt");
        // The message ends the report: nothing is shown after it.
        EXPECT_THROW(f.bericht("FIRMA", "PER"), ui::StillerAbbruch);
        EXPECT_EQ(Bericht(), f.inhalt);
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{MeldungDateiVerwendet("FIRMA.PER")});
    }
}

}  // namespace
}  // namespace qz

namespace qz {
namespace {

// LohnberichteRegistrieren must make all four list keys available to BerichtVerfuegbar.
TEST_F(Dienstnehmerlisten, RegisteredForTheirKeys) {
    LohnberichteRegistrieren();
    for (const char* k : {kBerichtDienstnehmerDaten, kBerichtLohnGehaltsliste, kBerichtDienstnehmerAdressen,
                          kBerichtDienstnehmerGeburtsdaten})
        EXPECT_TRUE(BerichtVerfuegbar(k)) << k;
}

}  // namespace
}  // namespace qz
