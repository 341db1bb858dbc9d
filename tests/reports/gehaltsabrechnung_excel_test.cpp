// The pay slips in the layout of "Export für Excel": a golden report file
// typed from the layout, and the rules that differ from the text layout.
#include <gtest/gtest.h>

#include <algorithm>

#include "berichte_umgebung.h"
#include "data/lohnartzeile.h"
#include "editions/edition.h"
#include "reports/gehaltsabrechnung.h"

namespace qz {
namespace {

using testing::Abr;
using testing::Dn;

// Fixture for the Excel layout: it runs the shared report setup, then sets ExcelExport, so every
// report built in its tests uses that layout.
class GehaltsabrechnungExcel : public testing::BerichtTest {
protected:
    void SetUp() override {
        BerichtTest::SetUp();
        ExcelExport = true;
    }
};

// Employee 1 (Anna Berger) with a main payroll for March 2018 that fills
// nearly every line, the expenses text without and the advance text with a
// final line break, and a partial payroll with the running sums; a 2017
// and an April record for the accounts. The address spacing of the options
// dialog does not apply to this layout.
TEST_F(GehaltsabrechnungExcel, MainAndPartialPayrollMatchGoldenFile) {
    Dienstgeber("Firma", "Muster GmbH", "Hauptstraße 1", "1010", "Wien");
    // A spacing of 3 is stored on purpose; the golden file then shows that this layout writes none
    // of those empty lines.
    Abstand("3");
    Personalsatz p = Dn(1, "Berger", false, "01.01.2018-");
    p.Vorname = "Anna";
    p.Strasse = "Gasse 5";
    p.PLZ = 1020;
    p.Ort = "Wien";
    p.weiblich = true;
    p.SVNr = "1234010180";
    Personal({p});

    // The main payroll of March 2018; t below is partial payroll 1 of the same month, made by the
    // fourth argument of Abr.
    Abrechnungssatz r = Abr(1, 3, 2018);
    r.VonDatum = 1;
    r.BisDatum = 31;
    r.Bank = "BKAUATWW";
    r.BankKtoNr = "AT611904300234573201";
    r.Beitragsgruppe = "D1";
    r.mBSGR = "B001";
    r.SozialeStellung = 3;
    r.SV_Lohn_Tage = 30;
    r.UrlaubsKontoTage = 2;
    r.ZeitKontoStd = -1.5L;
    r.Gehalt = 2500;
    r.BE_BeitragspflEinmalzahlung = 99;
    r.Normalstunden = 10;
    r.LohnNormalstunden = 150;
    r.Zulage = 150.5L;
    r.Bemerkungen = "Prämie für März und Überstunden laut Vereinbarung X";
    r.Mehrstunden = 5;
    r.MehrstdSatz = 15.4L;
    r.LohnGehaltMehrstunden = 77;
    r.MehrstdZuschlag = 25;
    r.Stundenlohn = 20;
    r.Ueberstunden50 = 4;
    r.LohnGehaltUeberstunden50 = 120;
    r.Ueberstunden100 = 2;
    r.LohnGehaltUeberstunden100 = 80;
    r.davonNachtZuschl = 40;
    r.SVFreibetrag = 30;
    // Row 0 has quantity "0" and row 1 has 2,5 × 10; quantities and amounts are passed as strings
    // with a decimal comma.
    r.Lohnarten[0] = LohnartzeilePacken("10", "0", "Fahrtkosten", "12,50", true, true, true);
    r.Lohnarten[1] = LohnartzeilePacken("5", "2,5", "Zulage Schmutz", "10", true, true, true);
    r.Brutto = 3002.5L;
    r.SonderZlg = "Urlaubszuschuss";
    r.Sonderzahlung = 1250;
    r.BruttoGesamt = 4252.5L;
    r.SachbezuegeAbre = 14.53L;
    r.SVBeitragsgrundlage = 3002.5L;
    r.ServiceEntgelt_eCard = 11.7L;
    r.SV_AbzGes = 771.63L;
    r.Freibetr = 70;
    r.NormArbeitszeit = 58;
    r.GrundlageLST = 2101.87L;
    r.Alleinverdiener = true;
    r.LohnsteuerBetrag = 312.45L;
    r.GrundlLstSZ = 1100;
    r.LstSZ = 66;
    r.SonstSZLST = 5.25L;
    r.NettoBetrag = 3085.47L;
    r.Spesenersatz = 45.8L;
    r.Vorschuss = 100;
    r.Exekution = 50;
    r.Krankensch = 12.3L;
    r.Auszahlungsbetrag = 2969.07L;
    r.BMVGbetrag = 42.77L;
    r.Zukunftssicherung = 25;
    r.AuslPensDG = 10;

    // The partial payroll carries negative other-tax and garnishment values; LineRules shows that
    // a negative garnishment is left out of this layout.
    Abrechnungssatz t = Abr(1, 3, 2018, 1);
    t.BisDatum = 31;
    t.Bank = r.Bank;
    t.BankKtoNr = r.BankKtoNr;
    t.Beitragsgruppe = "D1";
    t.SozialeStellung = 3;
    t.Zulage = 300;
    t.Bemerkungen = "Nachzahlung Zulage laut Betriebsvereinb.";
    t.Brutto = 300;
    t.BruttoGesamt = 300;
    t.SV_AbzGes = 54.6L;
    t.GrundlageLST = 245.4L;
    t.SonstSZLST = -10;
    t.NettoBetrag = 255.4L;
    t.Exekution = -20;
    t.Auszahlungsbetrag = 255.4L;
    t.BMVGbetrag = 4.59L;

    // The December 2017 and April 2018 records lie outside the reported month; only their effect
    // on the accounts may reach the golden file.
    Abrechnungssatz alt = Abr(1, 12, 2017);
    alt.UrlaubsKontoTage = 25;
    alt.ZeitKontoStd = 3.5L;
    Abrechnungssatz april = Abr(1, 4, 2018);
    april.UrlaubsKontoTage = 5;
    april.NettoBetrag = 999;
    // The partial payroll is stored last, after the April record and not next to its main payroll.
    Abrechnungen({alt, r, april, t});
    // The expenses text has no final line break and the advance text ends with CRLF, so both ways
    // of attaching the amount are covered.
    Schreiben("FIRMA_1_Spesen.TXT", "Spesenersatz: Fahrt Linz");
    Schreiben("FIRMA_1_Vorschuss.TXT", "Vorschuss: März\r\n");

    // Report for months 3 to 3 of 2018 with filter 0, written from the payroll file with extension
    // ABR.
    GehaltsabrechnungBericht("FIRMA", "ABR", 3, 3, 2018, 0);
    EXPECT_EQ(Bericht(), Golden("lohnzettel_excel.doc"));
    // A clean run shows no dialog message at all.
    EXPECT_TRUE(dialoge.log.empty());
}

// Fixture for single Excel slips, with two registered employees and an employer whose first field
// is empty.
class EinExcelZettel : public GehaltsabrechnungExcel {
protected:
    void SetUp() override {
        GehaltsabrechnungExcel::SetUp();
        Dienstgeber("", "Muster GmbH", "Hauptstraße 1", "1010", "Wien");
        Personal({Dn(1, "Berger"), Dn(2, "Huber")});
    }
    // The report month and year come from the first record, so the vector must not be empty;
    // records of other months are stored but not reported.
    std::vector<std::string> Zeilen(const std::vector<Abrechnungssatz>& saetze) {
        Abrechnungen(saetze);
        GehaltsabrechnungBericht("FIRMA", "ABR", saetze[0].Monat, saetze[0].Monat, saetze[0].Jahr, 0);
        return BerichtTest::Zeilen();
    }
};

// The first slip starts with the employer line; the next employee's slip
// starts with a form-feed line; the spacing field is not read.
TEST_F(EinExcelZettel, FirstSlipStartsWithTheEmployerLine) {
    // Text that is not a number ends the text layout with EConvertError, but here the report still
    // runs.
    Abstand("kein Wert");
    const auto z = Zeilen({Abr(1, 3, 2018), Abr(2, 3, 2018)});
    ASSERT_GE(z.size(), 3u);
    EXPECT_EQ(z[0], "Muster GmbH");
    EXPECT_EQ(z[1], "1010 Wien Hauptstraße 1");
    EXPECT_EQ(z[6], "Herrn");
    EXPECT_EQ(z[7], " Berger");
    EXPECT_EQ(z[9], "A-0 ");
    EXPECT_EQ(z[17], "Dienstgeber ; Muster GmbH");
    // Exactly one form-feed line is written, between the two slips and never before the first.
    EXPECT_EQ(std::count(z.begin(), z.end(), "\f"), 1);
    const auto ff = std::find(z.begin(), z.end(), "\f");
    ASSERT_NE(ff, z.end());
    EXPECT_EQ(*(ff + 1), "Muster GmbH");
    EXPECT_TRUE(Hat(z, "PersonalNr ;2"));
}

// Each case starts from a fresh March record and changes only its own fields. Every "mit" entry
// must occur as a whole line, and no line may contain any "ohne" text, even as part of a longer
// line.
TEST_F(EinExcelZettel, LineRules) {
    struct Fall {
        const char* name;
        void (*setzen)(Abrechnungssatz&);
        std::vector<std::string> mit;
        std::vector<std::string> ohne;
    };
    const Fall faelle[] = {
        {"negative garnishment is left out",
         [](Abrechnungssatz& r) { r.Exekution = -20; },
         {},
         {"Exekution"}},
        {"remark of 50 characters on one line",
         [](Abrechnungssatz& r) { r.Bemerkungen = std::string(49, 'a') + "ä"; },
         {"(" + std::string(49, 'a') + "ä)"},
         {}},
        {"German postcode with leading zero, apprentice, 200% overtime",
         [](Abrechnungssatz& r) {
             // Apprentice with 200% overtime: 1.5 h × 10.00 = 15.00 base, and 45.00 − 15.00 =
             // 30.00 surcharge.
             r.SozialeStellung = 1;
             r.Gehalt = 800;
             r.Stundenlohn = 10;
             r.Ueberstunden200 = 1.5L;
             r.LohnGehaltUeberstunden200 = 45;
         },
         {"Lehrlingsentschädigung ;;;      800.00", "Soziale Stellung: ;1 = Lehrling",
          "Übstd  200% ;        1.50;    10.00;     45.00", "  (Grundbetrag:;     15.00;Zuschlag: ;       30.00)"},
         {}},
        {"other position, hours lines, no commuter allowance",
         [](Abrechnungssatz& r) {
             // Position 7 has no label, so its line ends at "7 = ". The hour rates come from pay
             // over hours: 100/8 = 12.50 and 25/2 = 12.50. With NormArbeitszeit left at 0, no
             // commuter line is written.
             r.SozialeStellung = 7;
             r.Gehalt = 12.5L;
             r.Urlaubstunden = 8;
             r.LohnUrlaubstunden = 100;
             r.Fehlstunden = 2;
             r.LohnFehlstunden = 25;
             r.Freibetr = 20;
         },
         {"Bezüge                 ;;;       12.50", "Soziale Stellung: ;7 = ",
          "UrlaubStd  ;        8.00;    12.50;    100.00", "FehlStd    ;        2.00;    12.50;     25.00",
          "LST-Freibeträge ;;;       20.00"},
         {"Pendlerpauschale", "Normalstd"}},
        {"expenses and advance without their texts, sums need a partial payroll",
         [](Abrechnungssatz& r) {
             // The expenses amount is printed in full with no width limit. SV_Lohn_Tage 0 removes
             // the days line. A lone main payroll gets no sums block, and unset day fields give no
             // day range.
             r.Spesenersatz = 123456789012.5L;
             r.Vorschuss = 5;
             r.SV_Lohn_Tage = 0;
         },
         {"Spesenersatz", " ;;;;123456789012.50", "Vorschuss ;;;; -        5.00"},
         {"S U M M E N", "SV/Lst. Tage", "Von Tag", " bis ", "SV-Beitragsgrundlage", "Zukunftssicherung"}},
    };
    for (const Fall& f : faelle) {
        Abrechnungssatz r = Abr(1, 3, 2018);
        f.setzen(r);
        const auto z = Zeilen({r});
        for (const auto& zeile : f.mit) EXPECT_TRUE(Hat(z, zeile)) << f.name << ": " << zeile;
        for (const auto& teil : f.ohne)
            for (const auto& l : z) EXPECT_EQ(l.find(teil), std::string::npos) << f.name << ": " << l;
    }
}

// The country "D" pads the postcode 1234 to five digits, so it keeps its leading zero; the first
// name comes before the surname on the name line.
TEST_F(EinExcelZettel, GermanPostcodeKeepsItsLeadingZero) {
    Personalsatz p = Dn(1, "Huber");
    p.Vorname = "Max";
    p.AdresseLand = "D";
    p.PLZ = 1234;
    p.Ort = "Berlin";
    Personal({p});
    const auto z = Zeilen({Abr(1, 3, 2018)});
    EXPECT_EQ(z[7], "Max Huber");
    EXPECT_EQ(z[9], "D-01234 Berlin");
}

// An expenses text ending with a line break puts the amount on a line of
// its own; an advance text without one gets the amount after its last line.
// Ctrl-Z ends either text, as in the files older copies wrote.
TEST_F(EinExcelZettel, PersonalTextsCarryTheAmount) {
    // Both cases must give the same four lines. In the second case the text after Ctrl-Z is
    // dropped, and the advance text keeps no line break, so its amount is added after it.
    struct Fall {
        const char* spesen;
        const char* vorschuss;
    };
    for (const Fall& f : {Fall{"Spesenersatz:\r\nFahrt Linz\r\n", "Vorschuss: März"},
                          Fall{"Spesenersatz:\r\nFahrt Linz\r\n\x1a" "alter Text\r\n", "Vorschuss: März\x1a\x1a"}}) {
        SCOPED_TRACE(f.vorschuss);
        Abrechnungssatz r = Abr(1, 3, 2018);
        r.Spesenersatz = 45.8L;
        r.Vorschuss = 100;
        Schreiben("FIRMA_1_Spesen.TXT", f.spesen);
        Schreiben("FIRMA_1_Vorschuss.TXT", f.vorschuss);
        const auto z = Zeilen({r});
        // The lines checked are the expenses text line, the expenses amount on a line of its own,
        // then the advance text with its amount.
        const auto a = std::find(z.begin(), z.end(), "Spesenersatz:");
        ASSERT_NE(a, z.end());
        // Checked first so that the three dereferences below stay within the lines.
        ASSERT_LT(a + 3, z.end());
        EXPECT_EQ(*(a + 1), "Fahrt Linz");
        EXPECT_EQ(*(a + 2), " ;;;;       45.80");
        EXPECT_EQ(*(a + 3), "Vorschuss: März;;;; -      100.00");
    }
}

// The marker file switches the slip from the contribution group to the employment group, and the
// contribution group is then not shown.
TEST_F(EinExcelZettel, MbgmModeShowsTheEmploymentGroup) {
    Abrechnungssatz r = Abr(1, 3, 2018);
    r.mBSGR = "B001";
    r.Beitragsgruppe = "D1";
    Schreiben(kMbgmAktivMarker, "");
    const auto z = Zeilen({r});
    EXPECT_TRUE(Hat(z, "Beschäftigtengruppe ;B001"));
    EXPECT_FALSE(Hat(z, "BeitragsGruppe ;D1"));
}

// A partial payroll stored before the employee's main payroll starts the
// employee's page with its address, like the text layout.
TEST_F(EinExcelZettel, PartialPayrollBeforeMainPayrollHasTheAddressHead) {
    const auto z = Zeilen({Abr(1, 3, 2018, 1), Abr(1, 3, 2018)});
    ASSERT_GE(z.size(), 24u);
    EXPECT_EQ(z[0], "Muster GmbH");
    EXPECT_EQ(z[16], "L O H N - / G E H A L T S A B R E C H N U N G");
    EXPECT_EQ(z[19], "");
    EXPECT_EQ(z[20], "");
    EXPECT_EQ(z[21], "T E I L - A B R E C H N U N G  ;1");
    EXPECT_EQ(z[22], "Abrechnungsmonat ;3 / 2018");
    EXPECT_EQ(std::count(z.begin(), z.end(), "Abrechnungsmonat ;3 / 2018"), 2);
    EXPECT_EQ(std::count(z.begin(), z.end(), "S U M M E N - bis Teil-Abrechnung ; ;1"), 1);
    EXPECT_EQ(std::count(z.begin(), z.end(), "S U M M E N - bis Teil-Abrechnung ; ;0"), 1);
}

// Even with the marker file written, the 2017 edition keeps the contribution group, uses its older
// partial heading and shows no day range.
TEST_F(EinExcelZettel, Edition2017Slip) {
    Schreiben(kMbgmAktivMarker, "");
    Abrechnungssatz h = Abr(1, 3, 2017);
    h.Beitragsgruppe = "D1";
    h.mBSGR = "B001";
    h.VonDatum = 1;
    h.BisDatum = 15;
    // The copy keeps the day range of h and differs only in its partial number.
    Abrechnungssatz t = h;
    t.Teilabrechnung = 1;
    // The edition is switched back right after the report, so only this report uses 2017.
    EditionWaehlen(2017);
    const auto z = Zeilen({h, t});
    EditionWaehlen(2018);
    EXPECT_TRUE(Hat(z, "A B R E C H N U N G - T E I L  ;1"));
    EXPECT_TRUE(Hat(z, "S U M M E N - bis Abrechnung-Teil ; ;1"));
    EXPECT_TRUE(Hat(z, "BeitragsGruppe ;D1"));
    for (const char* fehlt : {"Von Tag", " bis 15", "Beschäftigtengruppe", "T E I L -"})
        for (const auto& l : z) EXPECT_EQ(l.find(fehlt), std::string::npos) << fehlt;
}

}  // namespace
}  // namespace qz
