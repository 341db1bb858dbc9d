// The stages of the gross-to-net calculation, each with its edge cases as a
// table of screens: inputs set on a fresh screen, the run, then the fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "calc/abrechnung.h"
#include "calc/beitragssaetze.h"
#include "abrechnung_umgebung.h"
#include "core/errors.h"
#include "editions/edition.h"

namespace qz::test {
namespace {

// One row of a table test: a name for the failure trace, inputs in the "Feld=Text" / "+Box" form,
// and expected fields in the same "Feld=Text" form.
struct Fall {
    const char* name;
    std::vector<std::string> eingaben;
    std::vector<std::string> erwartet;
};

// Each case gets a fresh environment, so no field left by one case can leak into the next.
// SCOPED_TRACE tags any failure with the case name.
void Durchlaufen(const std::vector<Fall>& faelle) {
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Abrechnungsumgebung u(fall.eingaben);
        u.Rechnen();
        Pruefen(u.f, fall.erwartet);
    }
}

// ---- Inputs, defaults, order of the run ----

TEST_F(AbrechnungTest, LeereZahlenfelderNullenFuelltNurLeereFelder) {
    SpeicherFelder f;
    Setzen(f, {"ZulageEdit= ", "GehaltEdit=1,5"});
    f.protokollieren = true;
    // Only fields that are empty get a default. The single blank in ZulageEdit and the "1,5" in
    // GehaltEdit are left as they are.
    LeereZahlenfelderNullen(f);
    // Each default written is one log entry, so 70 entries means 70 of the 72 fields were filled.
    EXPECT_EQ(f.protokoll.size(), 70u);  // 72 fields, two of them not empty
    // The defaults differ by field: amounts get "0,00", counts get "0", and ArtDesLohnzettelsEdit
    // gets "01".
    Pruefen(f, {"ZulageEdit= ", "GehaltEdit=1,5", "SonderzahlungEdit=0,00", "PersNrEdit=0",
                "ArtDesLohnzettelsEdit=01", "AnzahlKinderEdit=0", "SV_Lohn_TageEdit=0", "WERK_Edit=0",
                "UEBMO_Edit=0", "BMVGbetragEdit=0,00", "BPEND_Edit=0,00"});
    // The fill runs in a fixed order, starting at SonderzahlungEdit and ending at UEBMO_Edit.
    EXPECT_EQ(f.protokoll.front().first, "SonderzahlungEdit");
    EXPECT_EQ(f.protokoll.back().first, "UEBMO_Edit");
}

TEST_F(AbrechnungTest, FrischerSchirmMitNurEinemGehalt) {
    Abrechnungsumgebung u({"GehaltEdit=2000"});
    u.Rechnen();
    // The typed "2000" stays unformatted in GehaltEdit, while the derived gross is written as
    // "2000,00". Empty inputs come back filled.
    Pruefen(u.f, {"ArtDesLohnzettelsEdit=01", "ZulageEdit=0,00", "SachbezuegeEdit=0,00", "BruttoEdit=2000,00",
                  "GehaltEdit=2000"});
    EXPECT_TRUE(dialoge.log.empty());
}

// A lone blank does not count as empty, so it is not zero-filled. It reaches the float conversion
// as it stands and fails there, with the blank quoted in the message.
TEST_F(AbrechnungTest, EinzelnesLeerzeichenGehtUnveraendertInDieUmwandlung) {
    Abrechnungsumgebung u({"GehaltEdit=2000,00", "ZulageEdit= "});
    try {
        u.Rechnen();
        FAIL() << "keine Umwandlungsfehler";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "' ' ist kein gültiger Fließkommawert");
    }
}

// The run ends with the exception when it reaches the allowance field, and nothing is rolled back.
// 100 x 10,00 = 1000,00 has already replaced the typed 1,00, and 2 x 15,00 x 1,5 = 45,00 is
// written. The typed gross of 777,00 is not touched.
TEST_F(AbrechnungTest, KeineZahlBeendetDenLaufUndLaesstGeschriebeneFelderStehen) {
    // Hourly pay: the pay of normal hours and of the overtime is written
    // before the allowance field is read, the gross pay is not.
    Abrechnungsumgebung u({"-AngestellterCheckBox", "+ArbeiterCheckBox", "GehaltEdit=10,00",
                           "StundenlohnEdit=15,00", "NormalstundenEdit=100", "Ueberstunden50Edit=2",
                           "ZulageEdit=abc", "BruttoEdit=777,00", "LohnNormalstundenEdit=1,00"});
    try {
        u.Rechnen();
        FAIL() << "keine Umwandlungsfehler";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'abc' ist kein gültiger Fließkommawert");
    }
    Pruefen(u.f, {"LohnNormalstundenEdit=1000,00", "LohnGehaltUeberstunden50Edit=45,00",
                  "LohnUrlaubstundenEdit=0,00", "SonderzahlungEdit=0,00", "BruttoEdit=777,00"});
}

// Both integer fields reject "1,5" with the integer message rather than the float message.
TEST_F(AbrechnungTest, GanzzahlfelderMeldenDenIntegerfehler) {
    for (const char* feld : {"TageMaxSV", "MonatComboBox"}) {
        SCOPED_TRACE(feld);
        Abrechnungsumgebung u({"GehaltEdit=2000,00", std::string(feld) + "=1,5"});
        try {
            u.Rechnen();
            FAIL() << "keine Umwandlungsfehler";
        } catch (const EConvertError& e) {
            EXPECT_STREQ(e.what(), "'1,5' ist kein gültiger Integerwert");
        }
    }
    // An empty TageMaxSV also ends in EConvertError instead of reading as zero.
    Abrechnungsumgebung u({"GehaltEdit=2000,00", "TageMaxSV="});
    EXPECT_THROW(u.Rechnen(), EConvertError);
}

TEST_F(AbrechnungTest, ErgebnisseWerdenInDerReihenfolgeDesLaufsGeschrieben) {
    Abrechnungsumgebung u({"GehaltEdit=2000,00", "+KU", "+WF"});
    u.f.protokollieren = true;
    u.Rechnen();
    // The position of the last write of each field.
    auto zuletzt = [&](const std::string& feld) {
        auto it = std::find_if(u.f.protokoll.rbegin(), u.f.protokoll.rend(),
                               [&](const auto& p) { return p.first == feld; });
        EXPECT_NE(it, u.f.protokoll.rend()) << feld;
        return u.f.protokoll.rend() - it;
    };
    const std::vector<std::string> reihenfolge = {
        "SonderzahlungEdit", "SachbezuegeAbreEdit", "BruttoEdit", "JahressechstelEdit", "InnerhSechstelEdit",
        "SueberschreitungEdit", "BruttoGesamtEdit", "fiktiveBMGedit", "SVBeitragsgrundlageEdit", "DNAnteilEdit",
        "BetragDNAnteilEdit", "DN_KU_Edit", "TempEdit", "DN_WF_Edit", "SV_DN_GesamtEdit",
        "BetragDNAnteilSonderZEdit", "AMPFG_SVGrundlageEdit", "SV_AbzGesEdit", "FreibetrEdit", "GrundlageLSTEdit",
        "LohnsteuerBetragEdit", "LstGesamt", "NettoBetragEdit", "AuszahlungsbetragEdit"};
    // Each neighbouring pair must be strictly increasing. So the final write of every listed field
    // comes after the final write of the field before it.
    for (std::size_t i = 1; i < reihenfolge.size(); ++i)
        EXPECT_LT(zuletzt(reihenfolge[i - 1]), zuletzt(reihenfolge[i])) << reihenfolge[i - 1] << " vor " << reihenfolge[i];
}

TEST_F(AbrechnungTest, GerundeteBetraegeWerdenZurueckgelesen) {
    // 10,125 per hour: 3 hours give 30,375, written 30,38; one hour 10,13.
    // The gross pay adds the written amounts: 40,51, not 40,50.
    Abrechnungsumgebung u({"-AngestellterCheckBox", "+ArbeiterCheckBox", "GehaltEdit=10,125",
                           "NormalstundenEdit=3", "UrlaubstundenEdit=1"});
    // The gross is summed from the rounded amounts written to the fields: 30,38 + 10,13 = 40,51.
    u.Rechnen();
    Pruefen(u.f, {"GehaltEdit=10,125", "LohnNormalstundenEdit=30,38", "LohnUrlaubstundenEdit=10,13",
                  "BruttoEdit=40,51"});
}

TEST_F(AbrechnungTest, OhneGenauEinHaekchenBleibtDieStufeAAusUndDieUebertraegeWerdenGeleert) {
    // The first case leaves neither box ticked, and the second ticks the worker box as well.
    // Either way, not exactly one of the two is ticked.
    for (const char* ankreuzen : {"-AngestellterCheckBox", "+ArbeiterCheckBox"}) {
        SCOPED_TRACE(ankreuzen);
        dialoge.log.clear();
        // The pay fields hold a previous calculation; a previous run (of
        // another employee) left values for the record writer.
        Abrechnungsumgebung u({ankreuzen, "GehaltEdit=9999,00", "BruttoEdit=2000,00", "SachbezuegeAbreEdit=0,00",
                               "BruttoGesamtEdit=2000,00", "SVFreibetragEdit=0,00", "SueberschreitungEdit=0,00",
                               "InnerhSechstelEdit=0,00", "InnerhSechstelSVfreiEdit=0,00",
                               "SVBeitragsgrundlageEdit=2000,00", "SVBeitragsGrundlageSonderzahlungEdit=0,00",
                               "JahressechstelEdit=4000", "SummeLstFreibetrSZEdit=0", "LstFreibetragSZ=0,00",
                               "LstSZ=0,00", "GrundlLstSZ=0,00", "LohnNormalstundenEdit=5,00", "+KU", "+WF"});
        // These carries stand in for values left by an earlier run. The run must reset them to 0.
        u.z.UeberMaxSZGesamt = 700;
        u.z.ueberMaxSVBeitrGrdlSZ = 500;
        u.z.UeberMaxSZDifferenz = 200;
        // One message is shown, and the pay stage does not run, so GehaltEdit 9999 is never used.
        // The later stages work on the 2000,00 already in the fields: 342,40 + 10,00 + 10,00 =
        // 362,40, with the tax base and the net following from that.
        u.Rechnen();
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungGehaltOderStdLohn});
        Pruefen(u.f, {"BruttoEdit=2000,00", "LohnNormalstundenEdit=5,00", "JahressechstelEdit=4000",
                      "BetragDNAnteilEdit=342,40", "DN_KU_Edit=10,00", "DN_WF_Edit=10,00",
                      "SV_DN_GesamtEdit=362,40", "GrundlageLSTEdit=1637,60", "LohnsteuerBetragEdit=155,06",
                      "NettoBetragEdit=1482,54"});
        EXPECT_EQ(u.z.UeberMaxSZGesamt, 0);
        EXPECT_EQ(u.z.ueberMaxSVBeitrGrdlSZ, 0);
        EXPECT_EQ(u.z.UeberMaxSZDifferenz, 0);
    }
}

TEST_F(AbrechnungTest, ManuellesJahressechstelUeberstehtDasLeeren) {
    // With JSmanuellCB ticked, the typed sixth keeps its exact text "1234,5", unformatted, through
    // the run.
    Abrechnungsumgebung u({"GehaltEdit=2000,00", "+JSmanuellCB", "JahressechstelEdit=1234,5"});
    u.Rechnen();
    Pruefen(u.f, {"JahressechstelEdit=1234,5"});
}

TEST_F(AbrechnungTest, InMemoryFeldspeicherVorgaben) {
    SpeicherFelder f;
    // An unknown field reads as empty text, unticked and not visible.
    EXPECT_EQ(f.Text("X"), "");
    EXPECT_FALSE(f.Angekreuzt("X"));
    EXPECT_FALSE(f.Sichtbar("X"));
    // In the input syntax, "=" sets text, "+" ticks a box and "^" makes a field visible.
    Setzen(f, {"X=1", "+Y", "^Z"});
    EXPECT_EQ(f.Text("X"), "1");
    EXPECT_TRUE(f.Angekreuzt("Y"));
    EXPECT_TRUE(f.Sichtbar("Z"));
}

// ---- Gross pay and tax-free surcharges ----

TEST_F(AbrechnungTest, Ueberstunden) {
    // Overtime rate 10 (20 for the limit), nothing else tax-free: the
    // applied allowances show the counted overtime premium and the night
    // surcharges.
    Durchlaufen({
        {"12 h 50 %: zehn zaehlen", {"StundenlohnEdit=10,00", "Ueberstunden50Edit=12"},
         {"LohnGehaltUeberstunden50Edit=180,00", "FreibetrEdit=50,00"}},
        {"Praemie hoechstens 86", {"StundenlohnEdit=20,00", "Ueberstunden50Edit=12"}, {"FreibetrEdit=86,00"}},
        {"6 h 50 % + 6 h 100 %", {"StundenlohnEdit=10,00", "Ueberstunden50Edit=6", "Ueberstunden100Edit=6"},
         {"LohnGehaltUeberstunden100Edit=120,00", "FreibetrEdit=50,00"}},
        {"4/3/2/5", {"StundenlohnEdit=10,00", "Ueberstunden50Edit=4", "Ueberstunden75Edit=3",
                     "Ueberstunden100Edit=2", "Ueberstunden200Edit=5"},
         {"LohnGehaltUeberstunden75Edit=52,50", "LohnGehaltUeberstunden200Edit=150,00", "FreibetrEdit=50,00"}},
        {"unter zehn alle", {"StundenlohnEdit=10,00", "Ueberstunden50Edit=1", "Ueberstunden200Edit=2"},
         {"FreibetrEdit=15,00", "BruttoEdit=75,00"}},
        {"negative Stunden", {"StundenlohnEdit=10,00", "Ueberstunden50Edit=-5", "Ueberstunden75Edit=2"},
         {"LohnGehaltUeberstunden50Edit=-75,00", "FreibetrEdit=10,00", "BruttoEdit=-40,00"}},
        {"Mehrstunden mit Zuschlag", {"MehrstundenEdit=5", "MehrstdSatzEdit=12,50", "MehrstdZuschlagEdit=25"},
         {"LohnGehaltMehrstundenEdit=78,13"}},
        {"Nacht 400", {"davonNachtZuschl=400"}, {"FreibetrEdit=360,00"}},
        {"Nacht 400 ueberwiegend", {"davonNachtZuschl=400", "+UeberwiegNachtarbeitCheckBox"},
         {"FreibetrEdit=400,00"}},
        {"Nacht 600 ueberwiegend", {"davonNachtZuschl=600", "+UeberwiegNachtarbeitCheckBox"},
         {"FreibetrEdit=540,00"}},
        {"Nacht negativ", {"davonNachtZuschl=-50"}, {"FreibetrEdit=0,00"}},
        {"Angestellter mit Urlaubsstunden", {"GehaltEdit=2000,00", "UrlaubstundenEdit=8", "NormalstundenEdit=160"},
         {"LohnUrlaubstundenEdit=0,00", "LohnNormalstundenEdit=0,00", "BruttoEdit=2000,00"}},
        {"Zulage, Einmalzahlung, Sachbezug",
         {"GehaltEdit=1000,00", "ZulageEdit=100,00", "BE_BeitragspflEinmalzahlungEdit=50,00",
          "SachbezuegeEdit=20,5"},
         {"BruttoEdit=1150,00", "SachbezuegeAbreEdit=20,5", "SVBeitragsgrundlageEdit=1170,50"}},
    });
}

TEST_F(AbrechnungTest, LohnartenSummenFliessenEin) {
    // The wage-type sums are added on top of the screen values. The gross is 2000 + 300, the
    // SV-free amount is 10 + 100 = 110, and the SV base is 2300 − 110 = 2190. The tax-free 50
    // appears as FreibetrEdit.
    Abrechnungsumgebung u({"GehaltEdit=2000,00", "SVFreibetrEdit=10,00"});
    u.z.LohnartenSumme = 300;
    u.z.LohnartenSVFrei = 100;
    u.z.LohnartenLstFrei = 50;
    u.Rechnen();
    Pruefen(u.f, {"BruttoEdit=2300,00", "SVFreibetragEdit=110,00", "SVBeitragsgrundlageEdit=2190,00",
                  "FreibetrEdit=50,00"});
}

TEST_F(AbrechnungTest, ArbeiterOhneStundenlohnUebernimmtDenUeberstundenSatz) {
    // A worker with a rate of 0 takes StundenlohnEdit as the rate and shows a message. Then 10 x
    // 12,5 = 125 and 2 x 12,5 = 25 give a gross of 150, so absence hours are added to the gross.
    Abrechnungsumgebung u({"-AngestellterCheckBox", "+ArbeiterCheckBox", "GehaltEdit=0", "StundenlohnEdit=12,5",
                           "NormalstundenEdit=10", "FehlstundenEdit=2"});
    u.Rechnen();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungStundenlohnUebernommen});
    Pruefen(u.f, {"GehaltEdit=12,5", "LohnNormalstundenEdit=125,00", "LohnFehlstundenEdit=25,00",
                  "BruttoEdit=150,00"});
}

// ---- Special payments and the annual sixth ----

TEST_F(AbrechnungTest, SonderzahlungenUndJahressechstel) {
    // Fields: j6 is the typed sixth, f the SV-free and z the SV-liable special payment of this
    // month, and ueberMax the expected UeberMaxSZGesamt.
    struct SZFall {
        const char* name;
        const char* j6;
        long double frueher;  // special payments of an earlier month (SV-liable)
        const char* f;
        const char* z;
        std::vector<std::string> erwartet;
        long double ueberMax;
    };
    // The sixth is filled in order: earlier payments first, then the SV-free and then the
    // SV-liable part of this month. For example, with sixth 3000 and 2500 earlier, 500 of 1000 fit
    // within and 500 lie above. With 2000 SV-free first, only 1000 of the SV-liable 2000 fits.
    const std::vector<SZFall> faelle = {
        {"erste des Jahres", "3000", 0, "0", "2000",
         {"InnerhSechstelEdit=2000,00", "SueberschreitungEdit=0,00", "InnerhSechstelSVfreiEdit=0,00"}, 0},
        {"teilweise darueber", "3000", 2500, "0", "1000",
         {"InnerhSechstelEdit=500,00", "SueberschreitungEdit=500,00", "SummeSonderZlgEdit=2500,00"}, 0},
        {"Sechstel verbraucht", "3000", 3500, "0", "1000",
         {"InnerhSechstelEdit=0,00", "SueberschreitungEdit=1000,00"}, 0},
        {"SV-frei zuerst", "3000", 0, "2000", "2000",
         {"InnerhSechstelSVfreiEdit=2000,00", "InnerhSechstelEdit=1000,00", "SueberschreitungEdit=1000,00",
          "SummeSonderZlgEdit=2000,00", "BruttoGesamtEdit=6000,00"},
         0},
        {"Sechstel 0", "0", 0, "0", "1000", {"InnerhSechstelEdit=0,00", "SueberschreitungEdit=1000,00"}, 0},
        {"genau S + Z", "3000", 2000, "0", "1000", {"InnerhSechstelEdit=1000,00", "SueberschreitungEdit=0,00"}, 0},
        {"weit ueber 10260", "3000", 12000, "0", "1000", {"SueberschreitungEdit=1000,00"}, 1000},
        {"ueber 10260 nur zum Teil", "12000", 9500, "0", "4000",
         {"InnerhSechstelEdit=2500,00", "SueberschreitungEdit=1500,00", "SVBeitragsGrundlageSonderzahlungEdit=760,00"},
         1500},
    };
    for (const SZFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Month 2 with a typed sixth, so month 1 is the only earlier payroll.
        Abrechnungsumgebung u({"MonatComboBox=2", "GehaltEdit=2000,00", "+JSmanuellCB",
                               std::string("JahressechstelEdit=") + fall.j6, std::string("SZSVfreiEdit=") + fall.f,
                               std::string("SonderzahlungEdit=") + fall.z});
        // Month 1 pays 2000 and holds the case's earlier SV-liable special payment.
        u.quelle.Setzen(1, Frueher(2000, fall.frueher));
        u.Rechnen();
        Pruefen(u.f, fall.erwartet);
        EXPECT_EQ(u.z.UeberMaxSZGesamt, fall.ueberMax);
    }
}

TEST_F(AbrechnungTest, UeberMaxWerteZaehlenVerschieden) {
    // Earlier: 4500 SV-liable and 500 SV-free; this month 7000 with a sixth
    // of 6000: 1000 within, 6000 above.
    Abrechnungsumgebung u({"MonatComboBox=6", "GehaltEdit=3000,00", "SonderzahlungEdit=7000,00"});
    for (int m = 1; m <= 5; ++m) u.quelle.Setzen(m, Frueher(3000, m == 3 ? 4500 : 0, m == 2 ? 500 : 0));
    u.Rechnen();
    EXPECT_EQ(u.z.UeberMaxSZGesamt, 1740);
    EXPECT_EQ(u.z.ueberMaxSVBeitrGrdlSZ, 1240);
    EXPECT_EQ(u.z.UeberMaxSZDifferenz, 500);
    // TempEdit1 shows the same 1240 as ueberMaxSVBeitrGrdlSZ.
    Pruefen(u.f, {"TempEdit1=1240,00", "TempEdit2=0,00"});
}

// ---- Contribution bases, fictitious basis, severance fund ----

TEST_F(AbrechnungTest, Beitragsgrundlagen) {
    // The monthly cap is 5130, scaled by days: 15 days give 5130 x 15 / 30 = 2565. For part-time
    // before retirement, the fictitious base fills the gap up to the earlier base, capped at 5130:
    // 5130 − 4000 = 1130. Free employees without a special-payment claim use 5985 instead, so 5985
    // − 5000 = 985. BMVG is 1,53 % of the sum of salary, benefits in kind and fictitious base.
    Durchlaufen({
        {"voller Monat ueber Hoechst", {"GehaltEdit=6000,00"},
         {"SVBeitragsgrundlageEdit=5130,00", "fiktiveBMGedit=0,00"}},
        {"15 Tage, 2000", {"GehaltEdit=2000,00", "TageMaxSV=15"},
         {"SVBeitragsgrundlageEdit=2000,00", "fiktiveBMGedit=0,00"}},
        {"15 Tage, 3000", {"GehaltEdit=3000,00", "TageMaxSV=15"}, {"SVBeitragsgrundlageEdit=2565,00"}},
        {"genau die Grenze", {"GehaltEdit=5130,00"}, {"SVBeitragsgrundlageEdit=5130,00", "fiktiveBMGedit=0,00"}},
        {"Altersteilzeit", {"GehaltEdit=2000,00", "beitrGrundlVorAltZeilzEdit=4000,00"},
         {"fiktiveBMGedit=2000,00", "SVBeitragsgrundlageEdit=2000,00"}},
        {"Altersteilzeit bis 5130", {"GehaltEdit=4000,00", "beitrGrundlVorAltZeilzEdit=6000,00"},
         {"fiktiveBMGedit=1130,00"}},
        {"Altersteilzeit 15 Tage", {"GehaltEdit=2000,00", "TageMaxSV=15", "beitrGrundlVorAltZeilzEdit=4000,00"},
         {"fiktiveBMGedit=3130,00", "SVBeitragsgrundlageEdit=2000,00"}},
        {"freier DN ohne SZ-Anspruch", {"GehaltEdit=5500,00", "+freierDNcheckBox"},
         {"SVBeitragsgrundlageEdit=5500,00"}},
        {"freier DN ohne SZ-Anspruch ueber 5985", {"GehaltEdit=6500,00", "+freierDNcheckBox"},
         {"SVBeitragsgrundlageEdit=5985,00"}},
        {"freier DN mit SZ-Anspruch", {"GehaltEdit=5500,00", "+freierDNcheckBox", "+SZanspruchCheckBox"},
         {"SVBeitragsgrundlageEdit=5130,00"}},
        {"freier DN Altersteilzeit", {"GehaltEdit=5000,00", "+freierDNcheckBox", "beitrGrundlVorAltZeilzEdit=6000,00"},
         {"fiktiveBMGedit=985,00"}},
        {"NKand Mindestgrundlage", {"GehaltEdit=1000,00", "BeitragsgruppeComboBox=NKand"},
         {"SVBeitragsgrundlageEdit=2257,20"}},
        {"Sachbezug und SV-frei", {"GehaltEdit=2000,00", "SachbezuegeEdit=150,00", "SVFreibetrEdit=50,00"},
         {"SVBeitragsgrundlageEdit=2100,00", "SVFreibetragEdit=50,00"}},
        {"BMVG automatisch", {"GehaltEdit=1000,00", "+BMVGcheckBox"}, {"BMVGbetragEdit=15,3000"}},
        {"BMVG mit Sachbezug und fiktiver Grundlage",
         {"GehaltEdit=1000,00", "SachbezuegeEdit=100,00", "beitrGrundlVorAltZeilzEdit=1900,00", "+BMVGcheckBox"},
         {"fiktiveBMGedit=800,00", "BMVGbetragEdit=29,0700"}},
        {"BMVG getippt", {"GehaltEdit=1000,00", "+BMVGcheckBox", "-BMVGberechnenCheckBox", "BMVGbetragEdit=12,34"},
         {"BMVGbetragEdit=12,34"}},
        {"ohne BMVG", {"GehaltEdit=1000,00", "BMVGbetragEdit=12,34"}, {"BMVGbetragEdit=0,00"}},
    });
}

// The earlier 10500 already exceeds the 10260 limit, so the 1000 within the sixth gets an SV base
// of 0 and no contribution.
TEST_F(AbrechnungTest, SonderzahlungsgrundlageNachJahreshoechstbetrag) {
    // The special payments of the year have reached 10260 already.
    Abrechnungsumgebung u({"MonatComboBox=2", "GehaltEdit=2000,00", "+JSmanuellCB", "JahressechstelEdit=20000",
                           "SonderzahlungEdit=1000,00"});
    u.quelle.Setzen(1, Frueher(2000, 10500));
    u.Rechnen();
    Pruefen(u.f, {"InnerhSechstelEdit=1000,00", "SVBeitragsGrundlageSonderzahlungEdit=0,00",
                  "BetragDNAnteilSonderZEdit=0,00"});
}

// ---- Rates of the older contribution groups ----

TEST_F(AbrechnungTest, AlteBeitragsgruppen) {
    // The older group code is matched exactly. "A1 " with a trailing blank finds no rates and
    // gives 0, and B001 gives 0 outside the mBGM mode. For X1e, 1000 x 17,28 % = 172,80.
    Durchlaufen({
        {"A1", {"BeitragsgruppeComboBox=A1"}, {"DGAnteilEdit=20,63", "DNAnteilEdit=17,12"}},
        {"A1 mit Leerzeichen", {"BeitragsgruppeComboBox=A1 "}, {"DGAnteilEdit=0,00", "DNAnteilEdit=0,00"}},
        {"B001 ohne mBGM", {"BeitragsgruppeComboBox=B001"}, {"DGAnteilEdit=0,00", "DNAnteilEdit=0,00"}},
        {"N14 mit altem UV", {"BeitragsgruppeComboBox=N14", "+geringfAlterUV_CB"},
         {"DGAnteilEdit=1,40", "DNAnteilEdit=0,00"}},
        {"N14", {"BeitragsgruppeComboBox=N14"}, {"DGAnteilEdit=1,30"}},
        {"A1t", {"BeitragsgruppeComboBox=A1t"}, {"DGAnteilEdit=17,20", "DNAnteilEdit=20,65"}},
        {"D1 halbe PV", {"BeitragsgruppeComboBox=D1", "+HalbPvBeitragCB"},
         {"DGAnteilEdit=14,36", "DNAnteilEdit=11,99"}},
        {"N21r halbe PV", {"BeitragsgruppeComboBox=N21r", "+HalbPvBeitragCB"},
         {"DGAnteilEdit=8,08", "DNAnteilEdit=6,87"}},
        {"A13 halbe PV", {"BeitragsgruppeComboBox=A13", "+HalbPvBeitragCB"},
         {"DGAnteilEdit=1,38", "DNAnteilEdit=0,00"}},
        {"X1e", {"BeitragsgruppeComboBox=X1e", "GehaltEdit=1000,00"},
         {"DGAnteilEdit=19,08", "DNAnteilEdit=17,28", "BetragDNAnteilEdit=172,80"}},
    });
}

// ---- Employee contributions ----

TEST_F(AbrechnungTest, DienstnehmerBeitraegeAlterModus) {
    // LK is 0,75 % and SW 0,7 % of the base: 15,00 and 14,00 on 2000. KU and WF follow the base
    // before part-time work, 0,5 % of 3000 = 15,00, while the main contribution stays on 2000. The
    // NKand case caps the base at 5130: 25,65 + 35,91 + 840,00 = 901,56.
    Durchlaufen({
        {"D1 mit KU und WF", {"GehaltEdit=2000,00", "+KU", "+WF"},
         {"BetragDNAnteilEdit=342,40", "DN_KU_Edit=10,00", "DN_WF_Edit=10,00", "SV_DN_GesamtEdit=362,40",
          "SV_AbzGesEdit=362,40"}},
        {"LK und SW", {"GehaltEdit=2000,00", "+LK", "+SW"},
         {"DN_LK_Edit=15,00", "DN_SW_Edit=14,00", "SV_DN_GesamtEdit=371,40"}},
        {"KU und WF mit Altersteilzeit", {"GehaltEdit=2000,00", "+KU", "+WF", "beitrGrundlVorAltZeilzEdit=3000,00"},
         {"DN_KU_Edit=15,00", "DN_WF_Edit=15,00", "BetragDNAnteilEdit=342,40"}},
        {"sonstige SZ-SV", {"GehaltEdit=2000,00", "SonstSZSVEdit=12,00"}, {"SV_AbzGesEdit=354,40"}},
        {"NKand ueber der Hoechstgrundlage", {"GehaltEdit=6000,00", "BeitragsgruppeComboBox=NKand", "+WF", "+SW"},
         {"BetragDNAnteilEdit=840,00", "SVBeitragsgrundlageEdit=5130,00", "DN_WF_Edit=25,65", "DN_SW_Edit=35,91",
          "SV_DN_GesamtEdit=901,56"}},
    });
}

// LK on the special payment, 0,75 % of 1000 = 7,50, is charged only with KaerntenCheckBox ticked.
// Then 171,20 + 7,50 + 7,00 = 185,70.
TEST_F(AbrechnungTest, SonderzahlungsbeitraegeInKaernten) {
    Durchlaufen({
        {"Kaernten", {"GehaltEdit=3000,00", "SonderzahlungEdit=1000,00", "+LK", "+KaerntenCheckBox", "+SW",
                      "-AMPFGautoCheckBox"},
         {"SVBeitragsGrundlageSonderzahlungEdit=1000,00", "BetragDNAnteilSonderZEdit=171,20", "DN_LK_SZ_Edit=7,50",
          "DN_SW_SZ_Edit=7,00", "SV_DN_SZ_GesamtEdit=185,70"}},
        {"ausserhalb Kaerntens", {"GehaltEdit=3000,00", "SonderzahlungEdit=1000,00", "+LK", "-AMPFGautoCheckBox"},
         {"DN_LK_SZ_Edit=0,00", "SV_DN_SZ_GesamtEdit=171,20"}},
    });
}

TEST_F(AbrechnungTest, DienstnehmerBeitraegeImMbgmModus) {
    struct MFall {
        const char* name;
        std::vector<std::string> eingaben;
        std::vector<std::string> erwartet;
    };
    const std::vector<MFall> faelle = {
        {"B001", {"mBSGRedit=B001"}, {"BetragDNAnteilEdit=362,40", "DN_KU_Edit=0,00", "DN_WF_Edit=0,00",
                                      "DN_LK_Edit=0,00", "DN_SW_Edit=0,00", "SV_DN_GesamtEdit=362,40"}},
        {"B001 mit A10", {"mBSGRedit=B001", "+A10_CB"}, {"BetragDNAnteilEdit=302,40", "SV_DN_GesamtEdit=302,40"}},
        {"B001 getrimmt mit E02", {"mBSGRedit= B001 ", "mERGBedit=E02"}, {"BetragDNAnteilEdit=376,40"}},
        {"geringfuegig mit allen Abzuegen", {"mBSGRedit=B010", "+A10_CB", "+A12_CB", "+A13_CB", "+A15_CB"},
         {"BetragDNAnteilEdit=0,00", "SV_DN_GesamtEdit=0,00"}},
        {"unbekannte Gruppe", {"mBSGRedit=B003"}, {"BetragDNAnteilEdit=0,00", "BetragDNAnteilSonderZEdit=0,00"}},
        {"SZ mit Z10", {"mBSGRedit=B001", "SonderzahlungEdit=1000,00", "+Z10_CB", "-AMPFGautoCheckBox"},
         {"BetragDNAnteilSonderZEdit=178,70", "SV_DN_SZ_GesamtEdit=178,70", "DN_LK_SZ_Edit=0,00"}},
        {"SZ in Kaernten", {"mBSGRedit=B101", "+KaerntenCheckBox", "SonderzahlungEdit=1000,00",
                            "-AMPFGautoCheckBox"},
         {"BetragDNAnteilSonderZEdit=178,70", "BetragDNAnteilEdit=357,40"}},
    };
    for (const MFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // All four older boxes are ticked in every case, so the cases show that in this mode they
        // add nothing.
        Abrechnungsumgebung u({"GehaltEdit=2000,00", "+KU", "+WF", "+LK", "+SW"});
        MbgmAktiv(u);
        // The case inputs are set over the base screen after MbgmAktiv, so they replace any base
        // value of the same field.
        Setzen(u.f, fall.eingaben);
        u.Rechnen();
        Pruefen(u.f, fall.erwartet);
    }
}

// Cents that fall on a half cent: the parts within and above the sixth, the
// year's sums of the sixth and the corrected employment-group rate are
// stored values, each rounded to a 6-byte real when it is assigned; the cent
// follows from the value so stored, not from the unrounded intermediate.
TEST_F(AbrechnungTest, HalbeCentNachDemGespeichertenWert) {
    // Pairs a month with the earlier payroll record stored for it.
    struct Frueher {
        int monat;
        FruehereAbrechnung satz;
    };
    struct HFall {
        const char* name;
        bool mbgm;
        std::vector<Frueher> frueher;
        std::vector<std::string> eingaben;
        std::vector<std::string> erwartet;
    };
    const std::vector<HFall> faelle = {
        // 17,87 % less 5,12 is 12,75 %: 5130 x 12,75 % = 654,075.
        {"B151 mit A15 an der Hoechstgrundlage", true, {},
         {"GehaltEdit=6000,00", "mBSGRedit=B151", "+A15_CB"},
         {"SVBeitragsgrundlageEdit=5130,00", "BetragDNAnteilEdit=654,08"}},
        {"B143 mit A15 an der Hoechstgrundlage", true, {},
         {"GehaltEdit=6000,00", "mBSGRedit=B143", "+A15_CB"},
         {"SVBeitragsgrundlageEdit=5130,00", "BetragDNAnteilEdit=654,08"}},
        // 18,12 % less 3 and 5,12 is 10 %: 1411,65 x 10 % = 141,165.
        {"B001 mit A10 und A15", true, {},
         {"GehaltEdit=1411,65", "mBSGRedit=B001", "+A10_CB", "+A15_CB"},
         {"BetragDNAnteilEdit=141,17"}},
        // Sixth 11972,39 x 2 / 4 = 5986,195, less 1852,85 paid before:
        // 4133,345 within the sixth.
        {"innerhalb des Sechstels", false,
         {{1, {1586.44L, 0, 0, 0, 0}}, {2, {3631.72L, 0, 0, 1852.85L, 0}}, {3, {2921.06L, 0, 0, 0, 0}}},
         {"MonatComboBox=4", "GehaltEdit=3833,17", "SonderzahlungEdit=7362,84"},
         {"JahressechstelEdit=5986,1950000003", "InnerhSechstelEdit=4133,34", "SVBeitragsGrundlageSonderzahlungEdit=4133,34"}},
        // Sixth 9145,69 / 2 = 4572,845, less 1918,28: 2654,565 of the SV-free
        // payment of 2903,58 within the sixth, 249,015 above it.
        {"ueber dem Sechstel", false,
         {{1, {2049.48L, 0, 0, 1918.28L, 0}}, {2, {3424.37L, 0, 0, 0, 0}}, {3, {2058.76L, 0, 0, 0, 0}}},
         {"MonatComboBox=4", "GehaltEdit=1613,08", "SZSVfreiEdit=2903,58"},
         {"JahressechstelEdit=4572,84499999881", "SueberschreitungEdit=249,02", "SVBeitragsgrundlageEdit=1613,08"}},
        // Sixth 11049,71 / 2 = 5524,855, less the special payments before,
        // 2768,85 + 1986,89 + 198,59 = 4954,33, summed as stored after each
        // addition: 570,525 of the SV-free payment within the sixth.
        {"Summe der Sonderzahlungen des Jahres", false,
         {{1, {2348.62L, 0, 0, 0, 0}}, {2, {3876.44L, 0, 0, 2768.85L, 1986.89L}}, {3, {3702.11L, 0, 0, 198.59L, 0}}},
         {"MonatComboBox=4", "GehaltEdit=1122,54", "SZSVfreiEdit=2357,58"},
         {"JahressechstelEdit=5524,85500000417", "InnerhSechstelSVfreiEdit=570,53"}},
    };
    for (const HFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Abrechnungsumgebung u(fall.eingaben);
        // The earlier records go into the source before the run, one per listed month.
        for (const Frueher& fr : fall.frueher) u.quelle.Setzen(fr.monat, fr.satz);
        if (fall.mbgm) MbgmAktiv(u);
        u.Rechnen();
        Pruefen(u.f, fall.erwartet);
        // The marker file is deleted after each case. As the marker-file test shows, its mere
        // presence changes whether the reduction is allowed, so it must not carry over into the
        // next case.
        std::remove("mBGMaktiv.cfg");
    }
}

TEST_F(AbrechnungTest, ZwanzigProzentGrenze) {
    // "H1" (employee 17,2 %) admits no reduction of the unemployment
    // contribution. Pay 300 with benefits in kind of 100: 68,80 on 400 would
    // exceed 20 % of 300.
    Abrechnungsumgebung u({"BeitragsgruppeComboBox=H1", "GehaltEdit=300,00", "SachbezuegeEdit=100,00", "+KU"});
    // 400 x 17,2 % = 68,80 would exceed 20 % of 300 = 60. The contribution is held at 60,00 and a
    // message is shown. KU is 0,5 % of 400 = 2,00.
    u.Rechnen();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungSV20Prozent});
    Pruefen(u.f, {"BetragDNAnteilEdit=60,00", "DN_KU_Edit=2,00", "SV_DN_GesamtEdit=62,00", "SV_AbzGesEdit=62,00"});

    // With 1000 above the sixth: its contribution is kept, 172,00 + 60,00.
    dialoge.log.clear();
    Abrechnungsumgebung v({"BeitragsgruppeComboBox=H1", "GehaltEdit=300,00", "SachbezuegeEdit=100,00",
                           "+JSmanuellCB", "JahressechstelEdit=0", "SonderzahlungEdit=1000,00"});
    // The 1000 above the sixth joins the base of 1400. Its 172,00 is added to the capped 60,00,
    // giving 232,00.
    v.Rechnen();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungSV20Prozent});
    Pruefen(v.f, {"SVBeitragsgrundlageEdit=1400,00", "BetragDNAnteilEdit=232,00", "SV_DN_GesamtEdit=232,00"});

    // Just below 20 %: 59,86 on 300.
    dialoge.log.clear();
    Abrechnungsumgebung w({"BeitragsgruppeComboBox=H1", "GehaltEdit=300,00", "SachbezuegeEdit=48,00"});
    // 348 x 17,2 % = 59,856, shown as 59,86, stays below 60, so no message appears.
    w.Rechnen();
    EXPECT_TRUE(dialoge.log.empty());
    Pruefen(w.f, {"BetragDNAnteilEdit=59,86"});
}

// ---- Reduced unemployment contribution ----

TEST_F(AbrechnungTest, AmpfgMinderung) {
    // The band depends on the month. In March, 1300 gets 3 % (39,00) and 1600 gets 1 %, while 1700
    // gets none. In August, 1700 gets N25b at 2 % = 34,00, and 1648 still gets 3 % = 49,44. The
    // reduction lowers the SV total: 222,56 − 39,00 = 183,56.
    Durchlaufen({
        {"D1 Maerz 1300", {"MonatComboBox=3", "GehaltEdit=1300,00"},
         {"AMPFG_SVGrundlageEdit=1300,00", "AMPFG_RueckVerrGruppeEdit=N25a", "AMPFG_RueckVerrBetragEdit=-39,00",
          "BetragDNAnteilEdit=222,56", "SV_DN_GesamtEdit=183,56"}},
        {"D1 August 1600", {"GehaltEdit=1600,00"},
         {"AMPFG_RueckVerrGruppeEdit=N25a", "AMPFG_RueckVerrBetragEdit=-48,00"}},
        {"D1 Maerz 1600", {"MonatComboBox=3", "GehaltEdit=1600,00"},
         {"AMPFG_RueckVerrGruppeEdit=N25c", "AMPFG_RueckVerrBetragEdit=-16,00"}},
        {"D1 Maerz 1700", {"MonatComboBox=3", "GehaltEdit=1700,00"},
         {"AMPFG_SVGrundlageEdit=1700,00", "AMPFG_RueckVerrGruppeEdit=", "AMPFG_RueckVerrBetragEdit=0"}},
        {"D1 August 1700", {"GehaltEdit=1700,00"},
         {"AMPFG_RueckVerrGruppeEdit=N25b", "AMPFG_RueckVerrBetragEdit=-34,00"}},
        {"Grenze 1648 gehoert zum unteren Band", {"GehaltEdit=1648,00"},
         {"AMPFG_RueckVerrGruppeEdit=N25a", "AMPFG_RueckVerrBetragEdit=-49,44"}},
        {"D1 August 1948", {"GehaltEdit=1948,00"}, {"AMPFG_RueckVerrGruppeEdit=N25c"}},
        {"D1 August 1948,01", {"GehaltEdit=1948,01"}, {"AMPFG_RueckVerrGruppeEdit=", "AMPFG_RueckVerrBetragEdit=0"}},
        {"Sachbezug zaehlt, SV-frei nicht", {"GehaltEdit=1500,00", "SachbezuegeEdit=200,00", "SVFreibetrEdit=100,00"},
         {"AMPFG_SVGrundlageEdit=1600,00", "AMPFG_RueckVerrBetragEdit=-48,00"}},
        {"Lehrling A3z 1400 Maerz", {"MonatComboBox=3", "BeitragsgruppeComboBox=A3z", "GehaltEdit=1400,00"},
         {"AMPFG_RueckVerrGruppeEdit=N25e", "AMPFG_RueckVerrBetragEdit=-2,80"}},
        {"Lehrling A3z 1600 Maerz", {"MonatComboBox=3", "BeitragsgruppeComboBox=A3z", "GehaltEdit=1600,00"},
         {"AMPFG_RueckVerrGruppeEdit=", "AMPFG_RueckVerrBetragEdit=0"}},
        {"auto aus", {"GehaltEdit=2000,00", "-AMPFGautoCheckBox", "AMPFG_RueckVerrBetragEdit=-5,00",
                      "AMPFG_RueckVerrBetrag_SZEdit=-1,00", "AMPFG_RueckVerrGruppeEdit=N25x"},
         {"SV_DN_GesamtEdit=337,40", "SV_DN_SZ_GesamtEdit=-1,00", "AMPFG_RueckVerrGruppeEdit=N25x",
          "AMPFG_RueckVerrBetragEdit=-5,00"}},
        {"vor Juli 2008", {"MonatComboBox=6", "JahrComboBox=2008", "GehaltEdit=1300,00", "-AMPFGautoCheckBox",
                           "AMPFG_RueckVerrBetragEdit=-5,00", "AMPFG_RueckVerrGruppeEdit=N25a"},
         {"AMPFG_RueckVerrGruppeEdit=", "AMPFG_RueckVerrBetragEdit=0", "AMPFG_SVGrundlageEdit=0",
          "AMPFG_SVGrundlage_SZEdit=0", "AMPFG_RueckVerrBetrag_SZEdit=0"}},
        {"B001 ohne mBGM", {"BeitragsgruppeComboBox=B001", "GehaltEdit=1300,00", "AMPFG_RueckVerrGruppeEdit=N25a",
                            "AMPFG_SVGrundlageEdit=1,00"},
         {"AMPFG_RueckVerrGruppeEdit=", "AMPFG_RueckVerrBetragEdit=0", "AMPFG_SVGrundlageEdit=0",
          "AMPFG_RueckVerrGruppe_SZEdit=", "SV_DN_GesamtEdit=0,00"}},
        {"SZ nur innerhalb", {"GehaltEdit=3000,00", "+JSmanuellCB", "JahressechstelEdit=3000",
                              "SonderzahlungEdit=1000,00"},
         {"AMPFG_SVGrundlage_SZEdit=1000,00", "AMPFG_RueckVerrGruppe_SZEdit=N25a",
          "AMPFG_RueckVerrBetrag_SZEdit=-30,00", "SV_DN_SZ_GesamtEdit=141,20", "SV_DN_GesamtEdit=513,60"}},
        {"SZ 400 darueber", {"GehaltEdit=3000,00", "+JSmanuellCB", "JahressechstelEdit=600",
                             "SonderzahlungEdit=1000,00"},
         {"SueberschreitungEdit=400,00", "AMPFG_RueckVerrBetrag_SZEdit=-30,00", "SV_DN_SZ_GesamtEdit=84,72",
          "SV_DN_GesamtEdit=570,08"}},
        {"SZ ganz darueber, Summe negativ", {"GehaltEdit=3000,00", "+JSmanuellCB", "JahressechstelEdit=0",
                                             "SonderzahlungEdit=1000,00", "MonatComboBox=2"},
         {"SVBeitragsGrundlageSonderzahlungEdit=0,00", "AMPFG_RueckVerrBetrag_SZEdit=-30,00",
          "SV_DN_SZ_GesamtEdit=0,00", "SV_DN_GesamtEdit=654,80"}},
    });
}

TEST_F(AbrechnungTest, AmpfgImMbgmModus) {
    struct MFall {
        const char* name;
        std::vector<std::string> eingaben;
        std::vector<std::string> erwartet;
    };
    const std::vector<MFall> faelle = {
        {"B001", {"mBSGRedit=B001"}, {"AMPFG_RueckVerrGruppeEdit=N25a", "AMPFG_RueckVerrBetragEdit=-39,00"}},
        {"B001 mit A10", {"mBSGRedit=B001", "+A10_CB"},
         {"AMPFG_RueckVerrGruppeEdit=", "AMPFG_RueckVerrBetragEdit=0", "AMPFG_SVGrundlageEdit=0"}},
        {"B001 mit A14", {"mBSGRedit=B001", "+A14_CB"}, {"AMPFG_RueckVerrGruppeEdit="}},
        {"ausgeschlossene Gruppe", {"mBSGRedit= B030"}, {"AMPFG_RueckVerrGruppeEdit="}},
        {"Lehrling B044", {"mBSGRedit=B044 ", "GehaltEdit=1700,00"},
         {"AMPFG_RueckVerrGruppeEdit=N25e", "AMPFG_RueckVerrBetragEdit=-3,40"}},
        {"aeltere Gruppe zaehlt nicht", {"mBSGRedit=B001", "BeitragsgruppeComboBox=A3z", "GehaltEdit=1700,00"},
         {"AMPFG_RueckVerrGruppeEdit=N25b"}},
    };
    for (const MFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The older group X9 is set in every case. The "aeltere Gruppe" case shows that in this
        // mode the reduction follows mBSGRedit, not BeitragsgruppeComboBox.
        Abrechnungsumgebung u({"GehaltEdit=1300,00", "BeitragsgruppeComboBox=X9"});
        MbgmAktiv(u);
        Setzen(u.f, fall.eingaben);
        u.Rechnen();
        Pruefen(u.f, fall.erwartet);
    }
}

TEST_F(AbrechnungTest, AmpfgMinderungZulaessigNachMarkerdatei) {
    SpeicherFelder f;
    Setzen(f, {"BeitragsgruppeComboBox=D1", "mBSGRedit=B030"});
    // Without the marker file the older group decides: D1 is allowed and D2 is not, whatever
    // mBSGRedit holds.
    EXPECT_TRUE(AmpfgMinderungZulaessig(f));
    Setzen(f, {"BeitragsgruppeComboBox=D2"});
    EXPECT_FALSE(AmpfgMinderungZulaessig(f));
    // Creating the empty marker file alone switches the check to mBSGRedit.
    std::fclose(std::fopen("mBGMaktiv.cfg", "w"));
    EXPECT_FALSE(AmpfgMinderungZulaessig(f));  // B030 is excluded
    Setzen(f, {"mBSGRedit=B001"});
    EXPECT_TRUE(AmpfgMinderungZulaessig(f));  // the older group no longer counts
    for (const char* box : {"A10_CB", "A12_CB", "A13_CB", "A14_CB"}) {
        // Each box is ticked on its own copy, so the ticks do not add up from one box to the next.
        SpeicherFelder g = f;
        g.AngekreuztSetzen(box, true);
        EXPECT_FALSE(AmpfgMinderungZulaessig(g)) << box;
    }
    // A15 does not exclude the reduction, unlike A10 to A14.
    Setzen(f, {"+A15_CB"});
    EXPECT_TRUE(AmpfgMinderungZulaessig(f));
}

// A group code padded with a tab or line end is the same code for the
// reduction check and for the rate table of either edition (the 2018 rate
// table once trimmed blanks only and did not know "\tB030").
TEST_F(AbrechnungTest, GruppencodeMitTabGiltUeberallAlsDerselbeCode) {
    std::fclose(std::fopen("mBGMaktiv.cfg", "w"));
    // Tab, CR/LF and mixed padding around the same code.
    for (const char* code : {"\tB030", "B030\r\n", " \tB030 "}) {
        SCOPED_TRACE(std::string("'") + code + "'");
        SpeicherFelder f;
        Setzen(f, {"BeitragsgruppeComboBox=D1"});
        f.TextSetzen("mBSGRedit", code);
        EXPECT_FALSE(AmpfgMinderungZulaessig(f));  // B030 is excluded
        for (const int jahr : {2018, 2017}) {
            EditionWaehlen(jahr);
            Real48 dnLfd = 0, dgLfd = 0, dnSZ = 0, dgSZ = 0, dnB030 = 0, dgB030 = 0;
            // A padded code must get the same nonzero employer rate as the bare "B030" in both
            // editions. An unrecognized group would give 0, as the B003 case shows.
            BeitragssaetzeErmitteln(code, "", false, dnLfd, dgLfd, dnSZ, dgSZ);
            BeitragssaetzeErmitteln("B030", "", false, dnB030, dgB030, dnSZ, dgSZ);
            EXPECT_EQ(static_cast<long double>(dgLfd), static_cast<long double>(dgB030)) << jahr;
            EXPECT_GT(static_cast<long double>(dgLfd), 0.0L) << jahr;
        }
        // The inner loop ends on 2017, so 2018 is chosen again before the next code or test.
        EditionWaehlen(2018);
    }
}

// ---- Wage tax, net amount and payout ----

TEST_F(AbrechnungTest, LohnsteuerNettoAuszahlung) {
    // Special payments without the automatic reduction, so that their
    // contributions are 171,20 on 1000.
    const std::vector<std::string> sz = {"GehaltEdit=2000,00", "-AMPFGautoCheckBox", "+JSmanuellCB",
                                         "JahressechstelEdit=3000", "SonderzahlungEdit=1000,00"};
    // Appends extra inputs after the shared special-payment screen. The "SZ Q 500" case shows that
    // a later entry replaces an earlier one for the same field.
    auto mit = [&](std::vector<std::string> weitere) {
        std::vector<std::string> alle = sz;
        alle.insert(alle.end(), weitere.begin(), weitere.end());
        return alle;
    };
    // The allowances sum to 1 + 2 + 3 + 4 + 5 + 6 + 7 = 28. The tax base is 3100 − 530,72 − 28 −
    // 11,70 = 2529,58, and the net is 3100 − 530,72 − 467,25 = 2102,03. The payout is 2102,03 −
    // 7,00 − 11,70 = 2083,33. A negative base is shown as 0,00, and a typed tax of 99,00 is kept.
    Durchlaufen({
        {"Grundlage 1637,60", {"GehaltEdit=2000,00", "+KU", "+WF"},
         {"GrundlageLSTEdit=1637,60", "LohnsteuerBetragEdit=155,06", "LstGesamt=155,06"}},
        {"negative Grundlage", {"GehaltEdit=2000,00", "FreibetragEdit=3000,00"},
         {"FreibetrEdit=3000,00", "GrundlageLSTEdit=0,00", "LohnsteuerBetragEdit=0,00"}},
        {"alle Freibetraege", {"GehaltEdit=3100,00", "FreibetragEdit=1,00", "FreibetrLtMitteilgEdit=2,00",
                               "NormArbeitszeitEdit=3,00", "LandarbFreiEdit=4,00", "SonstSteuerfrEdit=5,00",
                               "AuslandsTaetEdit=6,00", "freiwillBeitrEdit=7,00", "ServiceEntgelt_eCardEdit=11,70"},
         {"FreibetrEdit=28,00", "KrankenschEdit=7,00", "GrundlageLSTEdit=2529,58", "LohnsteuerBetragEdit=467,25",
          "NettoBetragEdit=2102,03", "AuszahlungsbetragEdit=2083,33"}},
        {"Alleinverdiener mit Kind", {"GehaltEdit=2000,00", "+KU", "+WF", "+Alleinverdiener", "AnzahlKinderEdit=1"},
         {"LohnsteuerBetragEdit=113,89"}},
        {"Lohnsteuer getippt", {"GehaltEdit=2000,00", "-LstBerechnen", "GrundlageLSTEdit=-5,00",
                                "LohnsteuerBetragEdit=99,00"},
         {"GrundlageLSTEdit=0,00", "LohnsteuerBetragEdit=99,00", "LstGesamt=99,00"}},
        {"SZ 828,80", mit({}),
         {"SV_DN_SZ_GesamtEdit=171,20", "LstFreibetragSZ=620,00", "GrundlLstSZ=208,80", "LstSZ=12,53"}},
        {"SZ ohne Freibetrag", mit({"+ohneFreibSZCheckBox"}),
         {"LstFreibetragSZ=0,00", "GrundlLstSZ=828,80", "LstSZ=49,73"}},
        {"SZ Q 500 mit o.Freib", mit({"SonderzahlungEdit=0,00", "SZSVfreiEdit=500,00", "+ohneFreibSZCheckBox"}),
         {"InnerhSechstelSVfreiEdit=500,00", "LstFreibetragSZ=500,00", "GrundlLstSZ=0,00", "LstSZ=0,00"}},
        {"Sechstel 2000", mit({"JahressechstelEdit=2000"}),
         {"InnerhSechstelEdit=1000,00", "LstSZ=0,00", "GrundlLstSZ=0,00", "LstFreibetragSZ=0,00"}},
        {"Pendlereuro", {"GehaltEdit=2000,00", "-LstBerechnen", "LohnsteuerBetragEdit=5,00", "BPEND_Edit=120,00"},
         {"SonstSZLSTEdit=-10,00", "LstGesamt=0,00"}},
        {"Pendlereuro nicht monatlich", {"GehaltEdit=2000,00", "-CheckBox32", "-LstBerechnen",
                                         "LohnsteuerBetragEdit=5,00", "BPEND_Edit=120,00", "SonstSZLSTEdit=-1,00"},
         {"SonstSZLSTEdit=-1,00", "LstGesamt=4,00"}},
        {"Vorschuss ueber Netto", {"GehaltEdit=400,00", "BeitragsgruppeComboBox=", "VorschussEdit=500,00"},
         {"NettoBetragEdit=400,00", "AuszahlungsbetragEdit=-100,00"}},
        {"Spesen und Exekution", {"GehaltEdit=400,00", "BeitragsgruppeComboBox=", "SpesenersatzEdit=50,00",
                                  "ExekutionEdit=20,00"},
         {"AuszahlungsbetragEdit=430,00"}},
    });
}

TEST_F(AbrechnungTest, LohnsteuerfreibetragSZSchonVerbraucht) {
    Abrechnungsumgebung u({"MonatComboBox=2", "GehaltEdit=2000,00", "-AMPFGautoCheckBox", "+JSmanuellCB",
                           "JahressechstelEdit=3000", "SonderzahlungEdit=1000,00"});
    // Month 1 has already used the full 620 of the allowance, so none is left. 828,80 x 6 % =
    // 49,728, shown as 49,73.
    u.quelle.Setzen(1, Frueher(2000, 0, 0, 620));
    u.Rechnen();
    Pruefen(u.f, {"SummeLstFreibetrSZEdit=620", "LstFreibetragSZ=0,00", "GrundlLstSZ=828,80", "LstSZ=49,73"});
}

}  // namespace
}  // namespace qz::test
