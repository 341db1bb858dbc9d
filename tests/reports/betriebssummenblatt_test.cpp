// The company totals sheet: golden report files of a small company typed
// from the sheet's layout (text and Excel layout), the DB DZ allowance rule,
// the period line, a period inside the year, a rate that is not a number and
// unavailable files.
#include <gtest/gtest.h>

#include <algorithm>

#include "berichte_umgebung.h"
#include "core/errors.h"
#include "reports/berichtsrahmen.h"
#include "reports/betriebssummenblatt.h"
#include "ui/application.h"

namespace qz {
namespace {

using testing::Abr;
using testing::Dn;

// Every summed field with a value of its own, so a mixed-up row shows.
Abrechnungssatz JaennerVoll() {
    Abrechnungssatz r = Abr(1, 1, 2018);
    r.Brutto = 3000.00L;
    r.Sonderzahlung = 1500.00L;
    r.SZSVfrei = 10.01L;
    r.SonstSZ = 20.02L;
    r.BruttoGesamt = 4530.03L;
    r.SachbezuegeAbre = 100.50L;
    r.SVFreibetrag = 5.05L;
    r.SVBeitragsgrundlage = 3000.00L;
    r.ueberMaxSVBeitrGrdlSZ = 7.00L;
    r.Sueberschreitung = 2.00L;
    r.SV_DN_Gesamt = 543.30L;
    r.SVBeitragsGrundlageSonderzahlung = 1500.00L;
    r.SV_DN_SZ_Gesamt = 256.65L;
    r.SonstSZSV = 3.30L;
    r.ServiceEntgelt_eCard = 11.70L;
    r.SV_AbzGes = 814.95L;
    r.Freibetr = 6.06L;
    r.GrundlageLST = 2456.70L;
    r.LohnsteuerBetrag = 400.12L;
    r.LstFreibetragSZ = 620.00L;
    r.GrundlLstSZ = 623.35L;
    r.LstSZ = 37.40L;
    r.SonstSZLST = 1.11L;
    r.LstGesamt = 438.63L;
    r.NettoBetrag = 3276.45L;
    r.BMVGbetrag = 45.90L;
    r.Krankensch = 12.34L;
    r.NormArbeitszeit = 58.00L;
    r.AuslandsTaet = 1.23L;
    r.Spesenersatz = 77.77L;
    r.Zukunftssicherung = 25.00L;
    r.AuslPensDG = 2.22L;
    r.Vorschuss = 300.00L;
    r.Exekution = 44.44L;
    r.DbDzKommStFreierBetrag = 30.53L;
    return r;
}

Abrechnungssatz Einfach(std::int32_t nr, std::int32_t monat, std::int32_t jahr, long double brutto,
                        long double netto, std::int32_t teil = 0) {
    Abrechnungssatz r = Abr(nr, monat, jahr, teil);
    r.Brutto = brutto;
    r.BruttoGesamt = brutto;
    r.NettoBetrag = netto;
    return r;
}

// Employee 2, over 60, in March: its pay leaves the DB DZ basis whole, its
// pay free of DB, DZ and municipal tax is not deducted a second time.
Abrechnungssatz MaerzUeberSechzig() {
    Abrechnungssatz r = Einfach(2, 3, 2018, 2500.00L, 2000.00L);
    r.SonstSZ = 100.00L;
    r.BruttoGesamt = 2600.00L;
    r.SachbezuegeAbre = 50.00L;
    r.DbDzKommStFreierBetrag = 40.00L;
    r.ServiceEntgelt_eCard = 11.70L;
    r.ueberSechzig = true;
    return r;
}

class Betriebssummenblatt : public testing::BerichtTest {
protected:
    void SetUp() override {
        BerichtTest::SetUp();
        Dienstgeber("Firma", "Muster GmbH", "Hauptstraße 1", "1010", "Wien");
        // a deregistered employee counts like the others
        Personal({Dn(1, "Maier"), Dn(2, "Huber", true)});
        Abrechnungssatz februar = Einfach(1, 2, 2018, 1000.00L, 800.00L);
        februar.BMVGbetrag = 15.30L;
        Abrechnungen({
            JaennerVoll(),
            Einfach(9, 1, 2018, 5000.00L, 4000.00L),  // not in the employee file
            februar,
            Einfach(2, 2, 2018, 231.00L, 200.00L, 1),  // partial payroll
            Einfach(1, 1, 2017, 7000.00L, 5000.00L),   // other year
            MaerzUeberSechzig(),
            Einfach(2, 4, 2018, 3000.00L, 2000.00L),   // after the period
        });
    }
    // The 36 data lines after the column head's rule.
    static std::vector<std::string> Datenzeilen(const std::string& bericht) {
        std::vector<std::string> zeilen;
        std::size_t pos = 0;
        while (pos < bericht.size()) {
            const std::size_t ende = bericht.find("\r\n", pos);
            zeilen.push_back(bericht.substr(pos, ende - pos));
            pos = ende + 2;
        }
        const auto kopf = std::find_if(zeilen.begin(), zeilen.end(),
                                       [](const std::string& z) { return z.starts_with("Bezeichnung "); });
        if (std::distance(kopf, zeilen.end()) < 2 + 36) return {};
        return std::vector<std::string>(kopf + 2, kopf + 2 + 36);
    }
};

TEST_F(Betriebssummenblatt, SmallCompanyMatchesGoldenFilesInBothLayouts) {
    for (const bool excel : {false, true}) {
        ExcelExport = excel;
        BetriebssummenblattBericht("FIRMA", "ABR", 1, 3, 2018, 0);
        EXPECT_EQ(Bericht(), Golden(excel ? "betriebssummenblatt_excel.doc" : "betriebssummenblatt_text.doc"))
            << "Excel layout: " << excel;
        if (excel) {
            const std::vector<std::string> zeilen = Datenzeilen(Bericht());
            EXPECT_EQ(zeilen.size(), 36u);
            for (const std::string& z : zeilen) EXPECT_EQ(z.back(), ';') << z;
        }
    }
    EXPECT_TRUE(dialoge.log.empty());
}

TEST_F(Betriebssummenblatt, AllowanceRuleOfTheMonthlyBasis) {
    const struct {
        long double grundlage, ergebnis;
    } faelle[] = {
        {1200.00L, 105.00L}, {1460.00L, 365.00L}, {1460.01L, 1460.01L}, {900.00L, 0.00L},
        {1095.00L, 0.00L},   {-40.00L, 0.00L},    {3000.00L, 3000.00L},
    };
    for (const auto& f : faelle) EXPECT_EQ(BetragSpalte(DbDzFreibetragsregel(f.grundlage), 0, 2),
                                           BetragSpalte(f.ergebnis, 0, 2)) << double(f.grundlage);
}

TEST_F(Betriebssummenblatt, PeriodLine) {
    const struct {
        int von, bis;
        const char* zeile;
    } faelle[] = {
        {1, 12, "Für den Zeitraum von: 1. 1. bis 31.12.2018"},
        {4, 12, "Für den Zeitraum von: 1. 4. bis 31.12.2018"},
        {1, 3, "Für den Zeitraum von:  1 bis  3/2018"},
        {10, 11, "Für den Zeitraum von: 10 bis 11/2018"},
    };
    for (const auto& f : faelle) EXPECT_EQ(LohnkontoZeitraumZeile(f.von, f.bis, 2018), f.zeile);
}

TEST_F(Betriebssummenblatt, PeriodInsideTheYearAndRatesFromTheDialog) {
    // April to June: one month basis of 3000.00 and one of 1201.00 (allowance
    // basis 106.00); the empty months add nothing to the period's levies.
    // In May an employee over 60 with pay free of DB and DZ leaves the
    // others' basis as it is.
    Personal({Dn(1, "Maier"), Dn(2, "Huber")});
    Abrechnungssatz sechzig = Einfach(2, 5, 2018, 2000.00L, 1500.00L);
    sechzig.ueberSechzig = true;
    sechzig.DbDzKommStFreierBetrag = 100.00L;
    Abrechnungen({Einfach(1, 5, 2018, 3000.00L, 2000.00L), Einfach(1, 6, 2018, 1201.00L, 900.00L),
                  Einfach(1, 3, 2018, 9000.00L, 1.00L), Einfach(1, 7, 2018, 9000.00L, 1.00L), sechzig});
    dlg->DBedit.SetText("3,9");
    dlg->DZedit.SetText("0,4");
    Dienstgeber("", "Ohne Ort", "", "0", "");
    BetriebssummenblattBericht("FIRMA", "ABR", 4, 6, 2018, 0);
    const std::string bericht = Bericht();
    // no address line without a town
    EXPECT_EQ(bericht.substr(0, bericht.find(std::string(210, '_'))),
              "BETRIEBSSUMMENBLATT\r\nDienstgeber:  Ohne Ort\r\nFür den Zeitraum von:  4 bis  6/2018\r\n");
    const std::vector<std::string> zeilen = Datenzeilen(bericht);
    auto erwartet = [](const char* bezeichnung, const char* gesamt, const char* mai, const char* juni) {
        std::string z = std::string(bezeichnung) + std::string(14 - std::string(gesamt).size(), ' ') + gesamt;
        for (int m = 1; m <= 12; ++m) {
            const std::string w = m == 5 ? mai : m == 6 ? juni : "0.00";
            z += std::string(14 - w.size(), ' ') + w;
        }
        return z;
    };
    EXPECT_EQ(zeilen[0], erwartet("Laufende Bezüge brutto      ", "6201.00", "5000.00", "1201.00"));
    EXPECT_EQ(zeilen[27], erwartet("Grundlage DB DZ             ", "4201.00", "3000.00", "1201.00"));
    // DB: 3000.00 x 3,9 % = 117.00 and 106.00 x 3,9 % = 4.134; the period's
    // DB is 3106.00 x 3,9 % = 121.134
    EXPECT_EQ(zeilen[28], erwartet("Dienstgeberbeitrag          ", "121.13", "117.00", "4.13"));
    EXPECT_EQ(zeilen[29], erwartet("Dienstgeberzuschlag         ", "12.42", "12.00", "0.42"));
}

TEST_F(Betriebssummenblatt, RateThatIsNoNumberEndsTheSheetAfterTheBasisRow) {
    dlg->DBedit.SetText("3,9");
    dlg->DZedit.SetText("0,,42");  // survives the field's cleaning
    EXPECT_THROW(BetriebssummenblattBericht("FIRMA", "ABR", 1, 3, 2018, 0), EConvertError);
    const std::string golden = Golden("betriebssummenblatt_text.doc");
    // title, employer lines, period, rule, head, rule and rows 1 to 29
    std::size_t ende = 0;
    for (int i = 0; i < 7 + 29; ++i) ende = golden.find("\r\n", ende) + 2;
    EXPECT_EQ(Bericht(), golden.substr(0, ende));
}

TEST_F(Betriebssummenblatt, UnavailableFilesAreReportedAndLeaveTheReportEmpty) {
    for (const char* fehlt : {"FIRMA.ABR", "FIRMA.PER"}) {
        Personal({Dn(1, "Maier")});
        Abrechnungen({JaennerVoll()});
        dialoge.log.clear();
        std::filesystem::remove(fehlt);
        // The message ends the report: nothing is shown after it.
        EXPECT_THROW(BetriebssummenblattBericht("FIRMA", "ABR", 1, 3, 2018, 0), ui::StillerAbbruch);
        EXPECT_EQ(Bericht(), "");
        ASSERT_EQ(dialoge.log.size(), 1u);
        EXPECT_EQ(dialoge.log[0].text, MeldungDateiVerwendet(fehlt));
    }
}

}  // namespace
}  // namespace qz
