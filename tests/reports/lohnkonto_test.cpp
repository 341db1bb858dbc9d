// The wage accounts: one employee's account against a hand-written file,
// the period line, page breaks between accounts, Excel layout, the group
// line in mBGM mode, the 2017 account and unavailable files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "berichte_umgebung.h"
#include "editions/edition.h"
#include "reports/lohnberichte.h"
#include "reports/lohnkonto.h"
#include "reportui/berichtsbefehle.h"
#include "reportui/druckshowform.h"
#include "ui/application.h"

namespace qz {
namespace {

using testing::Abr;
using testing::Dn;

class Lohnkonto : public testing::BerichtTest {
protected:
    void SetUp() override {
        BerichtTest::SetUp();
        Dienstgeber("Firma", "Muster GmbH", "Hauptstraße 1", "1010", "Wien");
    }

    // Carries the fields the group and entry lines draw on: the entry text "01.01.2018-", the
    // insurance number and both group codes, D1 and B001.
    static Personalsatz Huber() {
        Personalsatz p = Dn(7, "Huber", false, "01.01.2018-");
        p.Vorname = "Anna";
        p.Ort = "Linz";
        p.SVtraeger = "15";
        p.SVNr = "1234010180";
        p.Beitragsgruppe = "D1";
        p.mBSGR = "B001";
        return p;
    }

    // Employee 7: February, January and a partial January payroll in this
    // file order, and payrolls outside the period; one of employee 8.
    static void HuberSchreiben() {
        Abrechnungssatz a = Abr(7, 2, 2018);
        a.Brutto = 2000;
        a.BruttoGesamt = 2000;
        a.SVBeitragsgrundlage = 2000;
        a.ueberMaxSVBeitrGrdlSZ = 50;
        a.Sueberschreitung = 20;
        a.SV_DN_Gesamt = 362;
        a.SV_AbzGes = 362;
        a.GrundlageLST = 1638;
        a.LohnsteuerBetrag = 150.25L;
        a.LstGesamt = 150.25L;
        a.NettoBetrag = 1487.75L;
        a.BMVGbetrag = 1.234L;
        a.Krankensch = 10;
        a.gehoertZuStandort = 1;
        a.DbDzKommStFreierBetrag = 100;
        a.Spesenersatz = 25.5L;
        a.Bemerkungen = "Februar";
        a.Vorschuss = 100;
        a.Auszahlungsbetrag = 1403.25L;

        Abrechnungssatz c = Abr(7, 1, 2018);
        c.Brutto = 1500;
        c.Sonderzahlung = 1500;
        c.BruttoGesamt = 3000;
        c.SVBeitragsgrundlage = 1500;
        c.SVBeitragsGrundlageSonderzahlung = 1500;
        c.SV_DN_Gesamt = 271.5L;
        c.SV_DN_SZ_Gesamt = 256.5L;
        c.SV_AbzGes = 528;
        c.ServiceEntgelt_eCard = 11.7L;
        c.GrundlageLST = 1228.5L;
        c.LohnsteuerBetrag = 60.1L;
        c.LstFreibetragSZ = 620;
        c.GrundlLstSZ = 1243.5L;
        c.LstSZ = 74.61L;
        c.LstGesamt = 134.71L;
        c.NettoBetrag = 2337.29L;
        c.BMVGbetrag = 1.234L;
        c.NormArbeitszeit = 58;
        c.gehoertZuStandort = 1;
        c.Zukunftssicherung = 25;
        c.Bemerkungen = "Jänner";
        c.Exekution = 50;
        c.Auszahlungsbetrag = 2275.59L;

        Abrechnungssatz d = Abr(7, 1, 2018, 1);
        d.Brutto = 200;
        d.BruttoGesamt = 200;
        d.SVBeitragsgrundlage = 200;
        d.SV_DN_Gesamt = 36.2L;
        d.SV_AbzGes = 36.2L;
        d.GrundlageLST = 163.8L;
        d.SonstSZLST = -5;
        d.LstGesamt = -5;
        d.NettoBetrag = 168.8L;
        d.gehoertZuStandort = 2;
        d.ueberSechzig = true;
        d.Auszahlungsbetrag = 168.8L;

        Abrechnungssatz anderer = Abr(8, 1, 2018);
        anderer.Brutto = 999;
        Abrechnungssatz april = Abr(7, 4, 2018);
        april.Brutto = 777;
        Abrechnungssatz vorjahr = Abr(7, 2, 2017);
        vorjahr.Brutto = 555;
        Abrechnungen({a, anderer, c, d, april, vorjahr});
    }

    // Splits the report at each CRLF. Text after the last CRLF is dropped, so every returned line
    // was fully terminated.
    static std::vector<std::string> Zeilen(const std::string& text) {
        std::vector<std::string> z;
        std::size_t pos = 0;
        for (std::size_t e; (e = text.find("\r\n", pos)) != std::string::npos; pos = e + 2)
            z.push_back(text.substr(pos, e - pos));
        return z;
    }
};

TEST_F(Lohnkonto, AccountOfOneEmployeeMatchesHandWrittenFile) {
    Personal({Huber(), Dn(8, "Anderer")});
    HuberSchreiben();
    // 7 is the personnel number to print, and months 1 to 3 leave out the April payroll.
    LohnkontoBericht("FIRMA", "ABR", 1, 3, 2018, 7, kLohnkontenArt);
    EXPECT_EQ(Bericht(), Golden("lohnkonto_huber.doc"));
    EXPECT_TRUE(dialoge.log.empty());
}

// A period ending in December is printed as dates from day 1 of the first month. Any other period
// is printed as two-wide month numbers, as the cases show.
TEST_F(Lohnkonto, PeriodLine) {
    Personal({Huber()});
    Abrechnungen({});
    const struct {
        int von, bis;
        const char* zeile;
    } faelle[] = {
        {1, 12, "Für den Zeitraum von: 1. 1. bis 31.12.2018"},
        {4, 12, "Für den Zeitraum von: 1. 4. bis 31.12.2018"},
        {1, 3, "Für den Zeitraum von:  1 bis  3/2018"},
        {10, 11, "Für den Zeitraum von: 10 bis 11/2018"},
    };
    for (const auto& f : faelle) {
        LohnkontoBericht("FIRMA", "ABR", f.von, f.bis, 2018, 0, kLohnkontenArt);
        // The period line is the fifth line of the report.
        EXPECT_EQ(Zeilen(Bericht()).at(4), f.zeile);
    }
}

// Every account but the first starts with a form feed; an employee
// without payroll gets the whole account with zero totals; no employer
// town leaves the address line out.
TEST_F(Lohnkonto, SecondAccountWithoutPayrollsAfterFormFeed) {
    // With an empty greeting, the employer line keeps its double space. The missing town drops the
    // address line, so the third line is blank.
    Dienstgeber("", "Muster GmbH", "Hauptstraße 1", "1010", "");
    Personal({Huber(), Dn(9, "Leer", true)});
    HuberSchreiben();
    LohnkontoBericht("FIRMA", "ABR", 1, 3, 2018, 0, kLohnkontenArt);
    const std::vector<std::string> z = Zeilen(Bericht());
    EXPECT_EQ(z[0], "LOHN / GEHALTS-KONTO");
    EXPECT_EQ(z[1], "Dienstgeber:  Muster GmbH");
    EXPECT_EQ(z[2], "");
    // The second account's title line begins with the form feed itself.
    const auto zweites = std::find(z.begin(), z.end(), "\fLOHN / GEHALTS-KONTO");
    ASSERT_NE(zweites, z.end());
    const std::vector<std::string> konto(zweites, z.end());
    EXPECT_EQ(konto[4], "Personal Nr: 9");
    EXPECT_EQ(konto[5], "Name: Leer , ");
    const std::string regel(210, '_'), doppel(210, '=');
    // head, rule, two head lines, rule, rule, total row, double rule per table
    EXPECT_EQ(konto[9], regel);
    EXPECT_EQ(konto[13], regel);
    // The total row has one 12-wide column followed by 22 columns 9 wide each, all 0.00, since
    // employee 9 has no payroll.
    EXPECT_EQ(konto[14], "        0.00" + [] {
        std::string s;
        for (int i = 0; i < 22; ++i) s += "     0.00";
        return s;
    }());
    EXPECT_EQ(konto[15], doppel);
    EXPECT_EQ(konto[21], "        0.00     0.00     0.00     0.00              0.00     0.00     0.00     0.00     0.00");
    EXPECT_EQ(konto[28], "        0.00     0.00     0.00     0.00     0.00");
    EXPECT_EQ(konto[30], "*) Teilabrechnung");
    // A whole account without payrolls is 34 lines long.
    EXPECT_EQ(konto.size(), 34u);
}

// This test checks the account laid out for Excel.
TEST_F(Lohnkonto, ExcelLayout) {
    ExcelExport = true;
    Personal({Huber(), Dn(9, "Leer")});
    HuberSchreiben();
    LohnkontoBericht("FIRMA", "ABR", 1, 3, 2018, 0, kLohnkontenArt);
    const std::vector<std::string> z = Zeilen(Bericht());
    // In Excel layout the report starts with a blank line, and columns are separated by
    // semicolons.
    EXPECT_EQ(z[0], "");
    EXPECT_EQ(z[1], "LOHN / GEHALTS-KONTO");
    EXPECT_EQ(z[12], "Monat;Btto (Details s. unten);SZ;SZSVfrei;Sonst SZ;Btto Ges;Sachbez;SVfrei;SVgrd lfd;SV lfd;"
                     "SVGrdl SZ;SV-SZ;Sonst SZ;SV-Ges;e-Card;Freib;LSTGrdl;LST;LSTfr SZ;LSTgrd SZ;LstSZ;LSTsSZ;"
                     "LSTges;Netto");
    // Rows follow the file order, so February's row comes before January's.
    EXPECT_EQ(z[14].substr(0, 34), " 2 ;  2000.00;     0.00;     0.00;");
    // 3700.00 is the Brutto of 2000 + 1500 + 200 over all three of employee 7's payrolls in the
    // period. 1500.00 is January's special payment.
    EXPECT_EQ(z[18].substr(0, 23), ";     3700.00;  1500.00");
    EXPECT_EQ(z[21], "Monat;MV Grundlage;MV Beitrag;freiw Beiträge §16;Pendlerpauschale §16;Betriebsstätte;"
                     "Grundlage DB DZ;Auslandstätigkeit §3;Diäten Km-Geld §26;Zukunftssich. §3;"
                     "ausl.Pensionskassen §26 Z7;Bemerkungen");
    // The partial January payroll is marked with * after its month. Its location, 2, fills the
    // Betriebsstätte column.
    EXPECT_EQ(z[25], " 1*;     0.00;     0.00;     0.00;     0.00;        2;        0;     0.00;     0.00;     0.00;"
                     "     0.00;");
    EXPECT_EQ(z[27], ";      161.31;     2.46;    10.00;    58.00;         ;  4900.00;     0.00;    25.50;    25.00;"
                     "     0.00");
    EXPECT_EQ(z[30], "Monat;+Spesenersatz;-Vorschuss;-Exekution;-einbeh. freiw. Beiträge § 16;=Auszahlungsbetrag");
    // January's payout row: 50 for the garnishment, and 2275.59 paid out.
    EXPECT_EQ(z[33], " 1 ;     0.00;     0.00;    50.00;     0.00;  2275.59");
    // In Excel layout the form feed stands alone on its line, and the next line holds the title.
    const auto ff = std::find(z.begin(), z.end(), "\f");
    ASSERT_NE(ff, z.end());
    EXPECT_EQ(*(ff + 1), "LOHN / GEHALTS-KONTO");
}

TEST_F(Lohnkonto, GroupLineAndEntryLineByModeAndEdition) {
    Personal({Huber()});
    Abrechnungen({});
    // The marker file switches on mBGM mode. The lines printed then depend on the edition chosen
    // for the year.
    Schreiben(kMbgmAktivMarker, "");
    const struct {
        int jahr;
        const char* gruppe;
        const char* eintritt;
        bool vierteFussnote;
        const char* excelKopf;
    } faelle[] = {
        {2018, "Versicherungs-Nr: 1234010180 Beschäftigtengruppe: B001", "Info Ein-Austritt: 01.01.2018-", true,
         "Monat;Btto (Details s. unten);"},
        {2017, "Versicherungs-Nr: 1234010180 BeitragsGruppe: D1", "Ein-/Austrittsdatum: 01.01.2018-", false,
         "Monat;Btto;SZ;SZSVfrei;Sonst SZ;Btto Ges;Sachbez;SVfrei;SVgrd lfd;SV lfd;SVGrdl SZ;SV-SZ;Sonst SZ;SV-Ges;"
         "e-Card;Freib;LSTGrdl;LST;LSTfr SZ;LSTgrd SZ;LstSZ;LSTsSZ;LSTges;Netto"},
    };
    for (const auto& f : faelle) {
        // 2018 prints the Beschäftigtengruppe B001 and the "Info Ein-Austritt" label, and adds the
        // fourth footnote. 2017 prints BeitragsGruppe D1 and the entry-date label, and its Brutto
        // column has no "(Details s. unten)".
        EditionWaehlen(f.jahr);
        ExcelExport = false;
        LohnkontoBericht("FIRMA", "ABR", 1, 12, f.jahr, 0, kLohnkontenArt);
        std::vector<std::string> z = Zeilen(Bericht());
        EXPECT_EQ(z[8], f.gruppe);
        EXPECT_EQ(z[9], f.eintritt);
        EXPECT_EQ(z[12].substr(0, 37), f.jahr == 2018 ? "        (Details s. unten)           "
                                                      : "                                     ");
        EXPECT_EQ(z.back().rfind("Details der Lohnarten", 0) == 0, f.vierteFussnote);
        ExcelExport = true;
        LohnkontoBericht("FIRMA", "ABR", 1, 12, f.jahr, 0, kLohnkontenArt);
        z = Zeilen(Bericht());
        EXPECT_EQ(z[12].rfind(f.excelKopf, 0), 0u) << z[12];
    }
    // Chosen again so that 2017, the loop's last edition, does not stay selected.
    EditionWaehlen(2018);
}

TEST_F(Lohnkonto, KindOneWritesOnlyTheCompanyTotalsSheet) {
    Personal({Huber()});
    HuberSchreiben();
    // This kind writes only the company totals sheet, with no single account.
    LohnkontoBericht("FIRMA", "ABR", 1, 3, 2018, 0, kBetriebssummenblattArt);
    const std::string b = Bericht();
    EXPECT_EQ(b.rfind("BETRIEBSSUMMENBLATT\r\n", 0), 0u);
    EXPECT_EQ(b.find("LOHN / GEHALTS-KONTO"), std::string::npos);
}

TEST_F(Lohnkonto, AccountsThroughTheCommandAndTheDispatcher) {
    Personal({Huber()});
    HuberSchreiben();
    LohnberichteRegistrieren();
    ASSERT_TRUE(BerichtVerfuegbar(kBerichtLohnkonten));
    ASSERT_TRUE(BerichtVerfuegbar(kBerichtBetriebssummenblatt));
    // Goes the way a user would: fill the query dialog, press OK, then find the text viewer that
    // was opened. If several TDruckShowForm windows exist, the last one found is used.
    LohnkontenBefehl();
    dlg->AbfrageJahrEdit.SetText("2018");
    dlg->AbfrageMonatVonEdit.SetText("1");
    dlg->AbfrageMonatBisEdit.SetText("2");
    dlg->nurEinePersNrEdit.SetText("7");
    dlg->druckOK.UserClick();
    TDruckShowForm* v = nullptr;
    for (ui::Form* form : ablauf.formen)
        if (auto* d = dynamic_cast<TDruckShowForm*>(form)) v = d;
    ASSERT_NE(v, nullptr);
    // The viewer's list holds the report's lines one by one, including the period line for months
    // 1 to 2.
    const auto& z = v->ListBox1.Items().Strings();
    EXPECT_NE(std::find(z.begin(), z.end(), "LOHN / GEHALTS-KONTO"), z.end());
    EXPECT_NE(std::find(z.begin(), z.end(), "Für den Zeitraum von:  1 bis  2/2018"), z.end());
}

TEST_F(Lohnkonto, UnavailableFilesAreReportedAndLeaveTheReportEmpty) {
    const struct {
        bool personal, abrechnung;
        const char* fehlt;
    } faelle[] = {
        {true, false, "FIRMA.ABR"},
        {false, true, "FIRMA.PER"},
    };
    for (const auto& f : faelle) {
        // Both files are removed first, so each case sees exactly one file missing.
        std::filesystem::remove("FIRMA.PER");
        std::filesystem::remove("FIRMA.ABR");
        if (f.personal) Personal({Huber()});
        if (f.abrechnung) HuberSchreiben();
        // A stale "alt" in vamo.doc must be gone afterwards: the aborted run leaves an empty
        // report, with exactly one message naming the missing file.
        Schreiben("vamo.doc", "alt");
        dialoge.log.clear();
        // The message ends the report: nothing is shown after it.
        EXPECT_THROW(LohnkontoBericht("FIRMA", "ABR", 1, 3, 2018, 0, kLohnkontenArt), ui::StillerAbbruch);
        EXPECT_EQ(Bericht(), "");
        ASSERT_EQ(dialoge.log.size(), 1u);
        EXPECT_EQ(dialoge.log[0].text, MeldungDateiVerwendet(f.fehlt));
    }
}

}  // namespace
}  // namespace qz
