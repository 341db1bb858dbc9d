// The 2017 calculation: its own values and cases beside the 2018 run, and
// whole months field by field.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "abrechnung_umgebung.h"
#include "calc/abrechnung2017.h"
#include "core/errors.h"
#include "editions/edition.h"

namespace qz::test {
namespace {

// The screen of a salaried "D1" employee in January 2017 (no earlier
// payrolls), with the partial-retirement special payment field filled as the
// 2017 screen fills it.
Abrechnungsumgebung Umgebung2017(const std::vector<std::string>& eingaben = {}) {
    // The partial-retirement field starts as "0,00" because the 2017 run reads its text as a
    // number and an empty text throws (see AltersteilzeitfeldLeerIstKeineZahl). `eingaben` are set
    // afterwards and can override it.
    Abrechnungsumgebung u({"JahrComboBox=2017", "MonatComboBox=1", "SA_SZ_AltersteilzeitEdit=0,00"});
    Setzen(u.f, eingaben);
    return u;
}

// Calls the 2017 calculation directly with the screen, its output and the source of earlier
// payrolls. The 2018 run goes through u.Rechnen() instead.
void Rechnen2017(Abrechnungsumgebung& u) { AbrechnungBerechnen2017(u.f, u.z, u.quelle); }

// One row of a case table; SCOPED_TRACE shows its name when a field differs.
struct Fall {
    const char* name;
    std::vector<std::string> eingaben;
    std::vector<std::string> erwartet2017;
    std::vector<std::string> erwartet2018;  // the same inputs in the 2018 run (empty: not compared)
};

class Abrechnung2017Test : public AbrechnungTest {
protected:
    // Runs each case in both editions (the 2018 run on the same inputs with
    // the year 2018) and compares the fields.
    void Faelle(const std::vector<Fall>& faelle, bool mbgm = false) {
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.name);
            // Each run gets a fresh environment, so the 2018 run starts from the same inputs and
            // not from the 2017 results.
            auto u = Umgebung2017(fall.eingaben);
            if (mbgm) MbgmAktiv(u);
            Rechnen2017(u);
            Pruefen(u.f, fall.erwartet2017);
            if (fall.erwartet2018.empty()) continue;
            auto v = Umgebung2017(fall.eingaben);
            // The year is set after the case inputs, so it is the only thing that differs from the
            // 2017 screen.
            Setzen(v.f, {"JahrComboBox=2018"});
            if (mbgm) MbgmAktiv(v);
            v.Rechnen();
            Pruefen(v.f, fall.erwartet2018);
        }
    }
};

TEST_F(Abrechnung2017Test, JanuarAngestellterGanzerMonat) {
    // Trace: 17,12 % of 2000 is 342,40, and with 10,00 each for KU and WF the employee total is
    // 362,40. 2000 − 362,40 leaves 1637,60 for wage tax, and 1637,60 − 155,06 gives the net
    // 1482,54.
    auto u = Umgebung2017({"GehaltEdit=2000,00", "+KU", "+WF"});
    Rechnen2017(u);
    Pruefen(u.f, {"JahressechstelEdit=4000", "SachbezuegeAbreEdit=0,00", "BruttoEdit=2000,00",
                  "InnerhSechstelEdit=0,00", "SueberschreitungEdit=0,00", "BruttoGesamtEdit=2000,00",
                  "BMVGbetragEdit=0,00", "SVFreibetragEdit=0,00", "fiktiveBMGedit=0,00",
                  "SVBeitragsgrundlageEdit=2000,00", "SVBeitragsGrundlageSonderzahlungEdit=0,00",
                  "DGAnteilEdit=20,63", "DNAnteilEdit=17,12", "BetragDNAnteilEdit=342,40", "DN_KU_Edit=10,00",
                  "DN_WF_Edit=10,00", "DN_LK_Edit=0,00", "DN_SW_Edit=0,00", "SV_DN_GesamtEdit=362,40",
                  "SV_DN_SZ_GesamtEdit=0,00", "AMPFG_SVGrundlageEdit=2000,00", "AMPFG_RueckVerrGruppeEdit=",
                  "AMPFG_RueckVerrBetragEdit=0", "AMPFG_RueckVerrGruppe_SZEdit=",
                  "AMPFG_RueckVerrBetrag_SZEdit=0", "SV_AbzGesEdit=362,40", "FreibetrEdit=0,00",
                  "GrundlageLSTEdit=1637,60", "LohnsteuerBetragEdit=155,06", "LstSZ=0,00",
                  "LstGesamt=155,06", "NettoBetragEdit=1482,54", "AuszahlungsbetragEdit=1482,54"});
    // A full month with a salary raises no dialog.
    EXPECT_TRUE(dialoge.log.empty());
}

// Without any value or case of its own the 2017 run writes exactly what the
// 2018 run writes.
TEST_F(Abrechnung2017Test, OhneJahreswerteGleichWie2018) {
    const std::vector<std::string> eingaben = {"GehaltEdit=2400,00", "+KU", "+WF", "-AMPFGautoCheckBox",
                                               "Ueberstunden50Edit=4", "StundenlohnEdit=15,00",
                                               "SachbezuegeEdit=50,00", "FreibetragEdit=20,00"};
    auto a = Umgebung2017(eingaben);
    // Logging records every field a run writes, so both runs are compared on the same set of
    // fields.
    a.f.protokollieren = true;
    Rechnen2017(a);
    auto b = Umgebung2017(eingaben);
    b.f.protokollieren = true;
    b.Rechnen();
    // The same fields end with the same texts (the 2017 run writes the
    // severance-fund amount earlier).
    std::map<std::string, std::string> ea, eb;
    // Only each logged field's final text goes into the map, keyed by name, so the order of
    // writing does not matter.
    for (const auto& [feld, text] : a.f.protokoll) ea[feld] = a.T(feld);
    for (const auto& [feld, text] : b.f.protokoll) eb[feld] = b.T(feld);
    EXPECT_EQ(ea, eb);
    EXPECT_EQ(a.T("NettoBetragEdit"), b.T("NettoBetragEdit"));
}

TEST_F(Abrechnung2017Test, Hoechstbeitragsgrundlagen) {
    // 2017 caps the monthly basis at 4980 where the 2018 run keeps 5000. 15 days give 2490, half
    // of 4980. The NKand housing levy 12,45 is 0,5 % of 2490. The fictive 1980 fills 3000 up to
    // 4980, and the 2018 run's 3000 + 2130 = 5130 is twice its 15-day 2565.
    Faelle({
        {"5000 im 30-Tage-Monat", {"GehaltEdit=5000,00"}, {"SVBeitragsgrundlageEdit=4980,00"},
         {"SVBeitragsgrundlageEdit=5000,00"}},
        {"freier DN mit SZ-Anspruch", {"GehaltEdit=5000,00", "+freierDNcheckBox", "+SZanspruchCheckBox"},
         {"SVBeitragsgrundlageEdit=4980,00", "fiktiveBMGedit=0,00"}, {"SVBeitragsgrundlageEdit=5000,00"}},
        {"freier DN ohne SZ-Anspruch", {"GehaltEdit=5000,00", "+freierDNcheckBox"},
         {"SVBeitragsgrundlageEdit=5000,00"}, {}},
        {"freier DN ohne SZ-Anspruch ueber 5810", {"GehaltEdit=6000,00", "+freierDNcheckBox"},
         {"SVBeitragsgrundlageEdit=5810,00"}, {"SVBeitragsgrundlageEdit=5985,00"}},
        {"15 Tage", {"GehaltEdit=3000,00", "TageMaxSV=15"}, {"SVBeitragsgrundlageEdit=2490,00"},
         {"SVBeitragsgrundlageEdit=2565,00"}},
        // Step 7 leaves "NKand" above the daily maximum; the housing levy caps it.
        {"NKand 15 Tage", {"GehaltEdit=3000,00", "TageMaxSV=15", "BeitragsgruppeComboBox=NKand", "+WF"},
         {"SVBeitragsgrundlageEdit=2490,00", "DN_WF_Edit=12,45", "DNAnteilEdit=14,00"}, {}},
        {"NKand Mindestgrundlage", {"GehaltEdit=1500,00", "BeitragsgruppeComboBox=NKand"},
         {"SVBeitragsgrundlageEdit=2257,20"}, {"SVBeitragsgrundlageEdit=2257,20"}},
        {"fiktive Grundlage bis zur Monatsgrenze", {"GehaltEdit=3000,00", "beitrGrundlVorAltZeilzEdit=6000,00"},
         {"fiktiveBMGedit=1980,00", "SVBeitragsgrundlageEdit=3000,00"}, {"fiktiveBMGedit=2130,00"}},
    });
}

TEST_F(Abrechnung2017Test, JahreshoechstgrenzeDerSonderzahlungen) {
    // Juli with six earlier months of 6000 and 9000 (or 9960) special
    // payments in June: sixth 12000, the 1500 of this month lie within it.
    for (long double frueher : {9000.0L, 9960.0L}) {
        SCOPED_TRACE(static_cast<double>(frueher));
        auto u = Umgebung2017({"MonatComboBox=7", "GehaltEdit=6000,00", "SonderzahlungEdit=1500,00",
                               "-AMPFGautoCheckBox"});
        // Each earlier month carries 6000 of current pay; only June also carries `frueher` in
        // special payments.
        for (int m = 1; m <= 6; ++m) u.quelle.Setzen(m, Frueher(6000, m == 6 ? frueher : 0), 0, 1, 2017);
        Rechnen2017(u);
        // 9000 + 960 = 9960 and 9960 + 0 = 9960: the special-payment basis takes only what is left
        // up to 9960 in the year, and the second value leaves nothing.
        Pruefen(u.f, {"JahressechstelEdit=12000", "InnerhSechstelEdit=1500,00", "SueberschreitungEdit=0,00",
                      "SVBeitragsGrundlageSonderzahlungEdit=" + std::string(frueher == 9000 ? "960,00" : "0,00")});
    }
}

// The annual sixth of 2017 counts partial payrolls 0 and 1 only.
TEST_F(Abrechnung2017Test, JahressechstelNurTeilabrechnungenNullUndEins) {
    auto u = Umgebung2017({"MonatComboBox=2", "GehaltEdit=2000,00"});
    // Three partial payrolls of January: 0 with 2000, 1 with 500, 2 with 1000.
    u.quelle.Setzen(1, Frueher(2000), 0, 1, 2017);
    u.quelle.Setzen(1, Frueher(500), 1, 1, 2017);
    u.quelle.Setzen(1, Frueher(1000), 2, 1, 2017);
    Rechnen2017(u);
    // 4500 is 2000 + 500 + this month's 2000; the 1000 of partial payroll 2 is not in it.
    EXPECT_EQ(u.T("JahressechstelEdit"), "4500");
}

TEST_F(Abrechnung2017Test, SonderzahlungAltersteilzeit) {
    // Trace for 800: 17,12 % is 136,96, less the N25a reduction of 24,00 gives 112,96. 800 −
    // 112,96 = 687,04, less the 620 allowance leaves 67,04, taxed at 6 % = 4,02. The current
    // 342,40 plus 112,96 gives 455,36. The 2018 run ignores the field. In the second case 1500 +
    // 800 = 2300 exceeds the sixth 2000 by 300, and the gross is 1000 + 2000 + 300 = 3300.
    Faelle({
        // Treated as a liable special payment: within the sixth, in the total
        // gross, in the special-payment basis and in the tax on it
        // (620 allowance, 6 % of the rest).
        {"800 allein", {"GehaltEdit=2000,00", "SA_SZ_AltersteilzeitEdit=800,00"},
         {"InnerhSechstelEdit=800,00", "SueberschreitungEdit=0,00", "SummeSonderZlgEdit=0,00",
          "BruttoGesamtEdit=2800,00", "SVBeitragsGrundlageSonderzahlungEdit=800,00",
          "BetragDNAnteilSonderZEdit=136,96", "AMPFG_SVGrundlage_SZEdit=800,00",
          "AMPFG_RueckVerrGruppe_SZEdit=N25a", "AMPFG_RueckVerrBetrag_SZEdit=-24,00",
          "SV_DN_SZ_GesamtEdit=112,96", "LstFreibetragSZ=620,00", "GrundlLstSZ=67,04", "LstSZ=4,02",
          "SV_AbzGesEdit=455,36", "LohnsteuerBetragEdit=162,06", "LstGesamt=166,08",
          "NettoBetragEdit=2178,56"},
         {"InnerhSechstelEdit=0,00", "BruttoGesamtEdit=2000,00", "SVBeitragsGrundlageSonderzahlungEdit=0,00",
          "LstSZ=0,00"}},
        {"mit Sonderzahlung ueber dem Sechstel",
         {"GehaltEdit=1000,00", "SonderzahlungEdit=1500,00", "SA_SZ_AltersteilzeitEdit=800,00",
          "-AMPFGautoCheckBox"},
         {"JahressechstelEdit=2000", "InnerhSechstelEdit=2000,00", "SueberschreitungEdit=300,00",
          "BruttoGesamtEdit=3300,00"},
         {"InnerhSechstelEdit=1500,00", "SueberschreitungEdit=0,00", "BruttoGesamtEdit=2500,00"}},
    });
}

TEST_F(Abrechnung2017Test, AbfertigungsbeitragOhneFiktiveGrundlage) {
    // 32,13 is 1,53 % of 2100 (salary plus benefits in kind). 2017 leaves the fictive 900 out,
    // while 2018 takes 3000 and gives 45,90. An entered amount stays when calculation is off, and
    // without the box the amount becomes 0.
    Faelle({
        {"berechnet", {"GehaltEdit=2000,00", "SachbezuegeEdit=100,00", "+BMVGcheckBox"},
         {"BMVGbetragEdit=32,1300"}, {"BMVGbetragEdit=32,1300"}},
        {"mit fiktiver Grundlage",
         {"GehaltEdit=2000,00", "SachbezuegeEdit=100,00", "+BMVGcheckBox", "beitrGrundlVorAltZeilzEdit=3000,00"},
         {"fiktiveBMGedit=900,00", "BMVGbetragEdit=32,1300"}, {"BMVGbetragEdit=45,9000"}},
        {"eingegeben", {"GehaltEdit=2000,00", "+BMVGcheckBox", "-BMVGberechnenCheckBox", "BMVGbetragEdit=12,3456"},
         {"BMVGbetragEdit=12,3456"}, {}},
        {"ohne Abfertigung", {"GehaltEdit=2000,00", "BMVGbetragEdit=12,3456"}, {"BMVGbetragEdit=0,00"}, {}},
    });
}

TEST_F(Abrechnung2017Test, AlteBeitragsgruppen) {
    // A group missing from the 2017 table (L3ru) gives zero rates where 2018 has rates of its own.
    Faelle({
        {"A11l", {"GehaltEdit=400,00", "BeitragsgruppeComboBox=A11l"}, {"DGAnteilEdit=8,18", "DNAnteilEdit=6,87"},
         {"DGAnteilEdit=8,08"}},
        {"L3ru nicht gelistet", {"GehaltEdit=2000,00", "BeitragsgruppeComboBox=L3ru"},
         {"DGAnteilEdit=0,00", "DNAnteilEdit=0,00", "BetragDNAnteilEdit=0,00"},
         {"DGAnteilEdit=19,33", "DNAnteilEdit=17,12"}},
        {"A1 halbe PV", {"GehaltEdit=2000,00", "BeitragsgruppeComboBox=A1", "+HalbPvBeitragCB"},
         {"DGAnteilEdit=14,36", "DNAnteilEdit=11,99"}, {}},
        {"N21r ausgenommen", {"GehaltEdit=2000,00", "BeitragsgruppeComboBox=N21r", "+HalbPvBeitragCB"},
         {"DGAnteilEdit=8,08", "DNAnteilEdit=6,87"}, {}},
        {"A13 DN-Satz bleibt 0", {"GehaltEdit=2000,00", "BeitragsgruppeComboBox=A13", "+HalbPvBeitragCB"},
         {"DGAnteilEdit=1,38", "DNAnteilEdit=0,00"}, {}},
        {"N14 alter UV-Beitrag", {"GehaltEdit=400,00", "BeitragsgruppeComboBox=N14", "+geringfAlterUV_CB"},
         {"DGAnteilEdit=1,40", "DNAnteilEdit=0,00"}, {}},
        {"A2 alter UV-Beitrag", {"GehaltEdit=400,00", "BeitragsgruppeComboBox=A2", "+geringfAlterUV_CB"},
         {"DGAnteilEdit=17,73", "DNAnteilEdit=14,12"}, {}},
    });
    // Pins the row count of the 2017 table of old contribution groups.
    EXPECT_EQ(AlteBeitragsgruppen2017().zeilen.size(), 162u);
}

// Every surcharge and deduction box of 2017 on the employee rates of "B001"
// (18.12 % on current pay, 17.12 % on special payments): current basis 2000,
// special-payment basis 1000.
TEST_F(Abrechnung2017Test, ZuschlaegeUndAbschlaegeImMbgmModus) {
    struct K { const char* box; const char* lfd; const char* sz; const char* lfd2018; };
    // Per box: the employee amount on current pay, on special payments, and on current pay in the
    // 2018 run. Without a box the rates give 362,40 (18,12 % of 2000) and 171,20 (17,12 % of
    // 1000); Z10_CB, for one, moves only the special-payment side, to 178,70.
    const std::vector<K> faelle = {
        {"A07_CB", "352,40", "171,20", "362,40"}, {"A08_CB", "336,40", "158,20", "362,40"},
        {"A09_CB", "336,40", "158,20", "362,40"}, {"A10_CB", "235,40", "107,70", "302,40"},
        {"A11_CB", "360,40", "170,20", "362,40"}, {"A12_CB", "242,40", "111,20", "302,40"},
        {"A13_CB", "242,40", "111,20", "302,40"}, {"A14_CB", "314,40", "147,20", "338,40"},
        {"A15_CB", "134,40", "57,20", "260,00"},  {"Z01_CB", "971,40", "475,70", "362,40"},
        {"Z05_CB", "369,40", "174,70", "362,40"}, {"Z10_CB", "362,40", "178,70", "362,40"},
    };
    std::vector<Fall> tabelle;
    for (const K& k : faelle)
        tabelle.push_back({k.box,
                           {"GehaltEdit=2000,00", "SonderzahlungEdit=1000,00", "mBSGRedit=B001",
                            "-AMPFGautoCheckBox", std::string("+") + k.box},
                           {std::string("BetragDNAnteilEdit=") + k.lfd, std::string("BetragDNAnteilSonderZEdit=") + k.sz},
                           {std::string("BetragDNAnteilEdit=") + k.lfd2018}});
    // A10 and A15 together bring B010's amount down to 0,00, while the rate field still shows
    // 17,12.
    tabelle.push_back({"A10 und A15 bis 0", {"GehaltEdit=2000,00", "mBSGRedit=B010", "+A10_CB", "+A15_CB"},
                       {"BetragDNAnteilEdit=0,00", "DNAnteilEdit=17,12"}, {}});
    Faelle(tabelle, true);

    // Outside mBGM mode the boxes change nothing.
    auto u = Umgebung2017({"GehaltEdit=2000,00", "mBSGRedit=B010", "+A10_CB", "+Z01_CB"});
    Rechnen2017(u);
    // 342,40 is 17,12 % of 2000, the plain group rate with no box taken in.
    EXPECT_EQ(u.T("BetragDNAnteilEdit"), "342,40");
}

TEST_F(Abrechnung2017Test, AbgabenImMbgmModus) {
    // In mBGM mode KU and WF come to 0,00 in their fields. SW adds 0,7 %: 14,00 on 2000 (362,40 +
    // 14,00 = 376,40) and 7,00 on 1000 (171,20 + 7,00 = 178,20). LK in Carinthia shows only on
    // special payments, 7,50 on 1000. The unknown group B003 zeroes the contributions.
    Faelle(
        {
            {"KU und SW", {"GehaltEdit=2000,00", "SonderzahlungEdit=1000,00", "mBSGRedit=B001", "+KU", "+WF", "+SW",
                           "-AMPFGautoCheckBox"},
             {"DN_KU_Edit=0,00", "DN_WF_Edit=0,00", "DN_SW_Edit=14,00", "SV_DN_GesamtEdit=376,40",
              "DN_SW_SZ_Edit=7,00", "SV_DN_SZ_GesamtEdit=178,20"},
             {"DN_SW_Edit=0,00", "DN_SW_SZ_Edit=0,00", "SV_DN_SZ_GesamtEdit=171,20"}},
            {"LK in Kaernten", {"GehaltEdit=2000,00", "SonderzahlungEdit=1000,00", "mBSGRedit=B001", "+LK",
                                "+KaerntenCheckBox", "-AMPFGautoCheckBox"},
             {"DN_LK_Edit=0,00", "DN_LK_SZ_Edit=7,50"}, {"DN_LK_SZ_Edit=0,00"}},
            {"unbekannte Beschaeftigtengruppe", {"GehaltEdit=2000,00", "SonderzahlungEdit=1000,00", "mBSGRedit=B003",
                                                 "-AMPFGautoCheckBox"},
             {"BetragDNAnteilEdit=0,00", "BetragDNAnteilSonderZEdit=0,00", "SV_DN_GesamtEdit=0,00"}, {}},
        },
        true);
}

TEST_F(Abrechnung2017Test, AmpfgStufen) {
    const std::vector<std::string> mai = {"MonatComboBox=5"};
    // Builds a May case from a salary text and further inputs; the 2018 expectation defaults to
    // empty, so such rows run in 2017 only.
    auto fall = [&](const char* name, const char* gehalt, std::vector<std::string> mehr,
                    std::vector<std::string> erwartet, std::vector<std::string> erwartet2018 = {}) {
        std::vector<std::string> e = {"MonatComboBox=5", std::string("GehaltEdit=") + gehalt};
        e.insert(e.end(), mehr.begin(), mehr.end());
        return Fall{name, e, erwartet, erwartet2018};
    };
    // Bands by basis: up to 1342 N25a at 3 % (−39 on 1300), above it N25b at 2 % (−28 on 1400),
    // then N25c at 1 % (−16 on 1600), and none at 1650 in 2017. 1300 × 17,12 % = 222,56, and − 39
    // gives 183,56. Apprentices A3z get N25d, −15,60. A group without the right clears even
    // entered amounts. Manual entries stay: 222,56 − 5 = 217,56, and −2 on the special-payment
    // side.
    Faelle({
        fall("1300", "1300,00", {}, {"AMPFG_RueckVerrGruppeEdit=N25a", "AMPFG_RueckVerrBetragEdit=-39,00",
                                     "SV_DN_GesamtEdit=183,56"}),
        fall("1342 obere Grenze", "1342,00", {}, {"AMPFG_RueckVerrGruppeEdit=N25a"}),
        fall("1342,01", "1342,01", {}, {"AMPFG_RueckVerrGruppeEdit=N25b"}),
        fall("1400", "1400,00", {}, {"AMPFG_RueckVerrGruppeEdit=N25b", "AMPFG_RueckVerrBetragEdit=-28,00"}),
        fall("1600", "1600,00", {}, {"AMPFG_RueckVerrGruppeEdit=N25c", "AMPFG_RueckVerrBetragEdit=-16,00"}),
        fall("1650", "1650,00", {}, {"AMPFG_SVGrundlageEdit=1650,00", "AMPFG_RueckVerrGruppeEdit=",
                                     "AMPFG_RueckVerrBetragEdit=0"},
             {"AMPFG_RueckVerrGruppeEdit=N25c"}),
        fall("Lehrling A3z", "1300,00", {"BeitragsgruppeComboBox=A3z"},
             {"AMPFG_RueckVerrGruppeEdit=N25d", "AMPFG_RueckVerrBetragEdit=-15,60"}),
        fall("nicht berechtigt", "1300,00", {"BeitragsgruppeComboBox=A2", "AMPFG_RueckVerrBetragEdit=-5,00"},
             {"AMPFG_RueckVerrGruppeEdit=", "AMPFG_RueckVerrBetragEdit=0", "AMPFG_SVGrundlageEdit=0",
              "AMPFG_SVGrundlage_SZEdit=0", "AMPFG_RueckVerrBetrag_SZEdit=0"}),
        fall("manuell", "1300,00", {"-AMPFGautoCheckBox", "AMPFG_RueckVerrBetragEdit=-5,00",
                                    "AMPFG_RueckVerrBetrag_SZEdit=-2,00"},
             {"SV_DN_GesamtEdit=217,56", "SV_DN_SZ_GesamtEdit=-2,00"}),
        fall("Sonderzahlung", "2000,00", {"SonderzahlungEdit=1300,00"},
             {"AMPFG_RueckVerrGruppe_SZEdit=N25a", "AMPFG_RueckVerrBetrag_SZEdit=-39,00",
              "SV_DN_SZ_GesamtEdit=183,56"}),
    });
}

// A base of 1400: "N25b" in June 2017 and June 2018, "N25a" from July 2018.
TEST_F(Abrechnung2017Test, AmpfgStufenNachJahr) {
    auto u = Umgebung2017({"MonatComboBox=6", "GehaltEdit=1400,00"});
    Rechnen2017(u);
    EXPECT_EQ(u.T("AMPFG_RueckVerrGruppeEdit"), "N25b");
    // The same 1400 falls into N25b in June 2018 and N25a from July 2018.
    for (auto [monat, gruppe] : {std::pair{"6", "N25b"}, std::pair{"7", "N25a"}}) {
        auto v = Umgebung2017({"JahrComboBox=2018", std::string("MonatComboBox=") + monat, "GehaltEdit=1400,00"});
        v.Rechnen();
        EXPECT_EQ(v.T("AMPFG_RueckVerrGruppeEdit"), gruppe) << monat;
    }
}

TEST_F(Abrechnung2017Test, AmpfgImMbgmModus) {
    Faelle(
        {
            // The exception bands follow the employment group.
            {"B045", {"MonatComboBox=5", "GehaltEdit=1300,00", "mBSGRedit=B045"},
             {"AMPFG_RueckVerrGruppeEdit=N25d", "AMPFG_RueckVerrBetragEdit=-15,60"}, {}},
            // The older group decides alone: a refused employment group or
            // a deduction box does not stop the reduction.
            {"A10 und B010", {"MonatComboBox=5", "GehaltEdit=1300,00", "mBSGRedit=B010", "+A10_CB"},
             {"AMPFG_RueckVerrGruppeEdit=N25a", "AMPFG_RueckVerrBetragEdit=-39,00"},
             {"AMPFG_RueckVerrGruppeEdit=", "AMPFG_RueckVerrBetragEdit=0"}},
        },
        true);
}

TEST_F(Abrechnung2017Test, ArbeiterOhneStundenlohn) {
    auto u = Umgebung2017({"-AngestellterCheckBox", "+ArbeiterCheckBox", "StundenlohnEdit=12,50",
                           "NormalstundenEdit=160"});
    // A wage earner without a salary has the hourly wage 12,50 taken into the salary field: 160
    // hours × 12,50 = 2000.
    Rechnen2017(u);
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_EQ(dialoge.log[0].text, kMeldungStundenlohnUebernommen2017);
    // Beside the constant, the text's start is pinned, so a change to the message's constant alone
    // still fails.
    EXPECT_EQ(dialoge.log[0].text.rfind("ACHTUNG: Ab Version 2004 muss für Arbeiter ", 0), 0u);
    Pruefen(u.f, {"GehaltEdit=12,50", "LohnNormalstundenEdit=2000,00", "BruttoEdit=2000,00"});
}

// Tax on special payments: the 620 allowance above a sixth of 2100, 6 % of
// the rest; "N14u" has no employee contribution, so Q is the payment itself.
TEST_F(Abrechnung2017Test, LohnsteuerSonderzahlungen) {
    const std::vector<std::string> basis = {"BeitragsgruppeComboBox=N14u", "-AMPFGautoCheckBox"};
    auto mit = [&](std::vector<std::string> e) {
        e.insert(e.begin(), basis.begin(), basis.end());
        return e;
    };
    // Q 500 stays under the 620 allowance. Q 900 leaves 280, taxed at 6 % = 16,80, or without the
    // allowance 6 % of 900 = 54,00. The allowance needs a sixth above 2100: 1050,00 gives exactly
    // 2100 and no allowance, 1050,01 gives 2100,02. The commuter amount 696 spreads monthly as 696
    // / 12 = 58 and brings the tax to 0.
    Faelle({
        {"Q 500", mit({"GehaltEdit=2000,00", "SonderzahlungEdit=500,00"}),
         {"LstFreibetragSZ=500,00", "GrundlLstSZ=0,00", "LstSZ=0,00"}, {}},
        {"Q 900", mit({"GehaltEdit=2000,00", "SonderzahlungEdit=900,00"}),
         {"LstFreibetragSZ=620,00", "GrundlLstSZ=280,00", "LstSZ=16,80"}, {}},
        {"Q 900 ohne Freibetrag", mit({"GehaltEdit=2000,00", "SonderzahlungEdit=900,00", "+ohneFreibSZCheckBox"}),
         {"LstFreibetragSZ=0,00", "GrundlLstSZ=900,00", "LstSZ=54,00"}, {}},
        {"Sechstel genau 2100", mit({"GehaltEdit=1050,00", "SonderzahlungEdit=500,00"}),
         {"JahressechstelEdit=2100", "LstFreibetragSZ=0,00", "GrundlLstSZ=0,00", "LstSZ=0,00"}, {}},
        {"Sechstel 2100,02", mit({"GehaltEdit=1050,01", "SonderzahlungEdit=900,00"}),
         {"LstFreibetragSZ=620,00", "GrundlLstSZ=280,00", "LstSZ=16,80"}, {}},
        {"Pendlereuro monatlich", mit({"GehaltEdit=800,00", "BPEND_Edit=696,00", "+CheckBox32"}),
         {"SonstSZLSTEdit=-58,00", "LohnsteuerBetragEdit=0,00", "LstGesamt=0,00", "NettoBetragEdit=800,00"}, {}},
    });
}

// The partial-retirement field is not filled by the empty-field defaults:
// an empty text stops the run at the special payments.
TEST_F(Abrechnung2017Test, AltersteilzeitfeldLeerIstKeineZahl) {
    auto u = Umgebung2017({"GehaltEdit=2000,00", "SA_SZ_AltersteilzeitEdit="});
    // The run throws after writing the gross, so the total gross and the net keep their empty
    // texts.
    EXPECT_THROW(Rechnen2017(u), EConvertError);
    EXPECT_EQ(u.T("BruttoEdit"), "2000,00");
    EXPECT_EQ(u.T("BruttoGesamtEdit"), "");
    EXPECT_EQ(u.T("NettoBetragEdit"), "");
}

// Neither kind of pay: the message, then contributions and tax on what the
// screen holds.
TEST_F(Abrechnung2017Test, OhneLohnart) {
    // The prefilled result fields stand in for what the skipped pay steps would write, so
    // contributions and tax still have inputs.
    auto u = Umgebung2017({"-AngestellterCheckBox", "GehaltEdit=9999,00", "BruttoEdit=2000,00",
                           "BruttoGesamtEdit=2000,00", "SVBeitragsgrundlageEdit=2000,00",
                           "SVBeitragsGrundlageSonderzahlungEdit=0,00", "SueberschreitungEdit=0,00",
                           "InnerhSechstelEdit=0,00", "InnerhSechstelSVfreiEdit=0,00", "SachbezuegeAbreEdit=0,00",
                           "SVFreibetragEdit=0,00", "JahressechstelEdit=4000", "LstFreibetragSZ=0,00",
                           "GrundlLstSZ=0,00", "-AMPFGautoCheckBox"});
    Rechnen2017(u);
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungGehaltOderStdLohn});
    // The salary 9999 is ignored: 2000 − 342,40 = 1657,60 is the tax basis, and 1657,60 less a tax
    // of 162,06 gives 1495,54.
    Pruefen(u.f, {"BruttoEdit=2000,00", "BetragDNAnteilEdit=342,40", "GrundlageLSTEdit=1657,60",
                  "NettoBetragEdit=1495,54"});
}

// Each edition computes with the year values of its own calculation year
// (the monthly maximum basis tells them apart).
TEST_F(Abrechnung2017Test, AuswahlNachEdition) {
    struct Fall {
        const Edition& edition;
        int rechenjahr;
        const char* grundlage;
    };
    for (const Fall& f : {Fall{Edition2017(), 2017, "4980,00"}, Fall{Edition2018(), 2018, "5000,00"}}) {
        // The chosen edition decides the calculation year that AbrechnungBerechnenNachEdition
        // uses, 4980 marking the 2017 maximum and 5000 the uncapped 2018 basis.
        EditionGewaehlt gewaehlt(f.edition);
        auto u = Umgebung2017({"GehaltEdit=5000,00"});
        EXPECT_EQ(AbrechnungsjahrDerEdition().jahr, f.rechenjahr);
        AbrechnungBerechnenNachEdition(u.f, u.z, u.quelle);
        EXPECT_EQ(u.T("SVBeitragsgrundlageEdit"), f.grundlage) << f.edition.jahr;
    }
}

}  // namespace
}  // namespace qz::test
