// Which bases and positions a stored payroll record gives in the mBGM.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/abrechnungssatz.h"
#include "elda/mbgm_positionen.h"

namespace qz::test {
namespace {

// Checks which sections and positions mBGMAbschnitte derives from one payroll record, in what
// order, and with which rates and amounts; Folge turns the result into a short string so order and
// codes compare at once. Each case starts from Satz, a March 2018 record with group D1, current
// and special-payment rates of 39.75 and 38.45 and all fifty AbZu flags off, then sets only the
// fields that should raise a section or position. The last cases pin the bad-weather code and rate
// by group and the training rate by month, year and edition.
Abrechnungssatz Satz(long double ab) {
    Abrechnungssatz a;
    a.Monat = 3;
    a.Jahr = 2018;
    a.mBSGR = "D1";
    a.BeitragssatzLfd = 39.75L;
    a.BeitragssatzSZ = 38.45L;
    a.SVBeitragsgrundlage = ab;
    a.AbZu = std::string(50, '0');
    return a;
}

// "AB:T01,A02,A08" for the codes in order.
std::string Folge(const std::vector<mBGMAbschnitt>& v) {
    std::string s;
    for (const auto& a : v) {
        if (!s.empty()) s += " ";
        s += a.code + ":";
        for (std::size_t i = 0; i < a.positionen.size(); ++i) s += (i ? "," : "") + a.positionen[i].code;
    }
    return s;
}

TEST(mBGMPositionen, OrderAndTriggers) {
    // With a zero basis and no other amount, no section at all is produced.
    EXPECT_EQ(Folge(mBGMAbschnitte(Satz(0))), "");

    Abrechnungssatz a = Satz(1000);
    a.AMPFG_RueckVerrGruppe = "N25b";
    a.AbZu[1] = '1';
    a.AbZu[9] = '1';
    // The refund group and the two flags add their positions after T01, all inside the one AB
    // section.
    EXPECT_EQ(Folge(mBGMAbschnitte(a)), "AB:T01,A02,A08,Z01");

    // A07 stands under AB only; the special payment uses its own refund group.
    a = Satz(1000);
    a.AbZu[0] = '1';
    a.SVBeitragsGrundlageSonderzahlung = 500;
    a.AMPFG_RueckVerrGruppe_SZ = "N25e";
    a.AbZu[11] = '1';
    EXPECT_EQ(Folge(mBGMAbschnitte(a)), "AB:T01,A07 SZ:T02,A05,Z10");

    // AZ only with a fictitious basis and an old-age part-time group.
    a = Satz(1000);
    a.AMPFG_RueckVerrGruppe = "N25a";
    EXPECT_EQ(Folge(mBGMAbschnitte(a)), "AB:T01,A03");
    a.fiktiveBMG = 200;
    EXPECT_EQ(Folge(mBGMAbschnitte(a)), "AB:T01,A03 AZ:A03");
    a.AMPFG_RueckVerrGruppe = "N25d";
    EXPECT_EQ(Folge(mBGMAbschnitte(a)), "AB:T01,A04");

    a = Satz(0);
    a.UU_BeitrGrdlUnbezUrlaub = 100;
    a.BMVGbetrag = 15.3L;
    a.MVzuschlag = 2.5L;
    a.EH_DiffBeitrGrundl = 10;
    a.ServiceEntgelt_eCard = 12.3L;
    a.AA_Aufloesungsabgabe = 124;
    a.BE_BeitragspflEinmalzahlung = 50;
    a.SA_SZ_Altersteilzeit = 30;
    a.AMPFG_RueckVerrGruppe_SZ = "N25c";
    // Sections follow a fixed order set by the code, not the order in which the fields were set:
    // SA comes first although it was set last.
    EXPECT_EQ(Folge(mBGMAbschnitte(a)), "SA:A01 UU:T03,A01 BV:V01 BB:Z04 EH:Z07 SE:Z02 AA:Z03 BE:T01");
}

TEST(mBGMPositionen, Amounts) {
    Abrechnungssatz a = Satz(1000);
    a.AbZu[3] = '1';  // A10
    auto v = mBGMAbschnitte(a);
    ASSERT_EQ(v.size(), 1u);
    // T01 is basis times current rate: 1000 at 39.75 % gives 397.50.
    EXPECT_NEAR(static_cast<double>(v[0].positionen[0].betrag), 397.5, 1e-9);
    EXPECT_EQ(v[0].positionen[1].satzVorzeichen, '-');
    // A10 at 6.35 % of 1000 gives 63.50, carried as a negative amount with a '-' rate sign.
    EXPECT_NEAR(static_cast<double>(v[0].positionen[1].betrag), -63.5, 1e-9);

    // A negative basis flips the amounts, not the rate signs.
    a = Satz(-100);
    a.AMPFG_RueckVerrGruppe = "N25c";
    v = mBGMAbschnitte(a);
    EXPECT_LT(v[0].positionen[0].betrag, 0);
    EXPECT_EQ(v[0].positionen[1].satzVorzeichen, '-');
    EXPECT_GT(v[0].positionen[1].betrag, 0);

    // Occasional employment: SO with Z01 at 16.4 %.
    a = Satz(100);
    a.VonDatum = 12;
    v = mBGMAbschnitte(a);
    ASSERT_EQ(Folge(v), "AB:T01 SO:Z01");
    // Z01 is 16.4 % of the SO basis of 100.
    EXPECT_NEAR(static_cast<double>(v[1].positionen[0].betrag), 16.4, 1e-9);

    // Empty employment group: tariff rate 0, fixed rates stay.
    a = Satz(1000);
    a.mBSGR = "   ";
    a.AbZu[1] = '1';
    v = mBGMAbschnitte(a);
    EXPECT_EQ(v[0].positionen[0].satz, 0);
    EXPECT_EQ(v[0].positionen[0].betrag, 0);
    // The blank group leaves no tariff rate, yet the flagged position keeps its 1.3 %.
    EXPECT_NEAR(static_cast<double>(v[0].positionen[1].satz), 1.3, 1e-9);

    // BV basis and the V01 amount.
    a = Satz(0);
    a.BMVGbetrag = 15.3L;
    v = mBGMAbschnitte(a);
    // The basis is worked back from the amount: 15.30 at 1.53 % gives 1000.
    EXPECT_NEAR(static_cast<double>(v[0].basis), 1000.0, 1e-6);
    EXPECT_NEAR(static_cast<double>(v[0].positionen[0].betrag), 15.3, 1e-9);
}

TEST(mBGMPositionen, SchlechtwetterNachKlasse) {
    struct Fall {
        const char* gruppe;
        const char* code;
        double satz, betrag;
    } faelle[] = {{"B044", "Z11", 3.35, 6.70}, {"B040", "Z11", 7.65, 15.30}, {"D1", "Z06", 7.65, 15.30}};
    for (const auto& f : faelle) {
        Abrechnungssatz a = Satz(0);
        a.mBSGR = f.gruppe;
        a.SW_DiffBeitrGrundl = 200;
        auto v = mBGMAbschnitte(a);
        ASSERT_EQ(v.size(), 1u) << f.gruppe;
        EXPECT_EQ(v[0].positionen[0].code, f.code) << f.gruppe;
        EXPECT_NEAR(static_cast<double>(v[0].positionen[0].satz), f.satz, 1e-9) << f.gruppe;
        // Each amount is the rate applied to the 200 basis: 3.35 % gives 6.70 and 7.65 % gives
        // 15.30.
        EXPECT_NEAR(static_cast<double>(mBGMSummenbeitrag(v[0].positionen[0])), f.betrag, 1e-9) << f.gruppe;
    }
}

TEST(mBGMPositionen, Weiterbildungssatz) {
    struct Fall {
        int monat, jahr;
        double satz;
    } faelle[] = {{3, 2018, 0.35}, {4, 2018, 0.35}, {3, 2019, 0.35}, {5, 2019, 0.5},
                  {2, 2022, 0.5},  {4, 2021, 0.8},  {3, 2021, 0.5}};
    // The 2017 edition has no steps: always 0.35 %.
    for (const auto& f : faelle)
        EXPECT_NEAR(static_cast<double>(mBGMWeiterbildungssatz(f.monat, f.jahr, Edition2017())), 0.35, 1e-12)
            << f.monat << "/" << f.jahr;
    // The default edition steps the rate: 0.35 up to 3/2019, 0.5 from 5/2019, 0.8 in 4/2021, but
    // 0.5 in 3/2021 and 2/2022.
    for (const auto& f : faelle)
        EXPECT_NEAR(static_cast<double>(mBGMWeiterbildungssatz(f.monat, f.jahr)), f.satz, 1e-12)
            << f.monat << "/" << f.jahr;
}

}  // namespace
}  // namespace qz::test
