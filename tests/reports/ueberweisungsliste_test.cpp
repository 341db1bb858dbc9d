// Transfer and booking list and the work and wage confirmation: both
// layouts against hand-written files, the social-position groups, wage-type
// details, the account proposal with and without the account files, the
// filters and the ends on unavailable files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "berichte_umgebung.h"
#include "data/lohnartzeile.h"
#include "editions/edition.h"
#include "reports/lohnberichte.h"
#include "reports/ueberweisungsliste.h"
#include "reportui/berichtsbefehle.h"
#include "ui/application.h"

namespace qz {
namespace {

using testing::Abr;
using testing::Dn;

// Underscore rule of 97 columns. It frames the list headings and the cost-centre banner (see the
// prefix check in the filter test).
const std::string kU(97, '_');
// Rule of 97 "=" characters. The last test uses it to check that the report ends with this rule
// plus CRLF, 97 + 2 = 99 bytes, so nothing such as a legend follows.
const std::string kD(97, '=');

// A main line: the label in 31 columns, the amount text right-aligned in 14.
std::string M(const std::string& label, const std::string& betrag) {
    // The label must not be longer than 31 bytes and the amount not longer than 14, or the size_t
    // subtraction wraps around. For example, M("Lohnsteuer:", "-50.00") gives 11 label bytes, 20
    // spaces, 8 spaces and "-50.00", 45 columns in all.
    return label + std::string(31 - label.size(), ' ') + std::string(14 - betrag.size(), ' ') + betrag;
}

// Requiring the CRLF after the text makes it match only at a line's end. It need not start the
// line, and it may span several lines, as the cost-centre banner and employer-address checks do.
bool Enthaelt(const std::string& bericht, const std::string& zeile) {
    return bericht.find(zeile + "\r\n") != std::string::npos;
}

// The fixture sets up an employer, employees 7 and 9, and six payroll records in mixed order. Only
// a, b and c (March 2018, known employees) should appear in a March 2018 report. April, employee 5
// and 2017 are there to be filtered out.
class Ueberweisung : public testing::BerichtTest {
protected:
    void SetUp() override {
        BerichtTest::SetUp();
        Dienstgeber("Firma", "Muster GmbH", "Hauptstraße 1", "1010", "Wien");
        Personalsatz huber = Dn(7, "Huber");
        huber.Vorname = "Anna";
        huber.Strasse = "Gasse 5";
        huber.PLZ = 123;
        huber.Ort = "Linz";
        huber.SVNr = "1234010180";
        huber.Beitragsgruppe = "A1";
        huber.mBSGR = "B001";
        huber.Beruf = "Tischlerin";
        huber.EinAustrittsDatum = "01.02.2010";
        huber.BankKtoNr = "AT000000000000000000";  // changed after the payrolls
        Personalsatz berger = Dn(9, "Berger");
        Personal({huber, berger});

        // Record a is the only one on cost centre 7, so the cost-centre filter keeps just its
        // payout of 1234.56.
        Abrechnungssatz a = Abr(7, 3, 2018);
        a.FamName = "Huber";
        a.Vorname = "Anna";
        a.Ort = "Linz";
        a.BankKtoNr = "AT611904300234573201";
        a.Bank = "BKAUATWW";
        a.SozialeStellung = 2;
        a.Kostenstelle = 7;
        a.BruttoGesamt = 2000;
        a.SV_AbzGes = 362;
        a.LohnsteuerBetrag = 200;
        a.LstGesamt = 200;
        a.NettoBetrag = 1438;
        a.Spesenersatz = 50;
        a.Vorschuss = 100;
        a.Exekution = 80;
        a.Krankensch = 23.44L;
        a.Auszahlungsbetrag = 1234.56L;

        // Partial payroll 1 of employee 7 has an IBAN made only of blanks. Its Krankensch of 12.5
        // adds to a's 23.44 to give the 35.94 of withheld voluntary contributions.
        Abrechnungssatz b = Abr(7, 3, 2018, 1);
        b.FamName = "Huber";
        b.Vorname = "Anna";
        b.Ort = "Linz";
        b.BankKtoNr = "   ";
        b.SozialeStellung = 2;
        b.BruttoGesamt = 150;
        b.SV_AbzGes = 27.5L;
        b.LohnsteuerBetrag = 10;
        b.LstGesamt = 10;
        b.NettoBetrag = 112.5L;
        b.Krankensch = 12.5L;
        b.Auszahlungsbetrag = 100;

        Abrechnungssatz c = Abr(9, 3, 2018);
        c.FamName = "Berger";
        c.Vorname = "Max";
        c.Ort = "Graz";
        c.BankKtoNr = "AT022050302101023600";
        c.Bank = "SPSTAT21";
        c.SozialeStellung = 5;
        c.BruttoGesamt = 1200;
        c.SachbezuegeAbre = 30;
        c.SV_AbzGes = 217.2L;
        // The grand-total wage tax of 210.00 equals 200 + 10 + the LstGesamt of 0. Summing
        // LohnsteuerBetrag would give 190.
        c.LohnsteuerBetrag = -20;
        c.LstGesamt = 0;
        c.NettoBetrag = 982.8L;
        c.Spesenersatz = 17.19L;
        c.Auszahlungsbetrag = 999.99L;

        Abrechnungssatz april = Abr(7, 4, 2018);
        april.Auszahlungsbetrag = 5000;
        april.SozialeStellung = 2;
        Abrechnungssatz fremd = Abr(5, 3, 2018);
        fremd.Auszahlungsbetrag = 777;
        Abrechnungssatz vorjahr = Abr(7, 3, 2017);
        vorjahr.Auszahlungsbetrag = 666;
        // The payouts of the March records sum to 1234.56 + 100 + 999.99 = 2334.55. The 5000, 777
        // and 666 must never show up in that total.
        Abrechnungen({april, c, a, fremd, b, vorjahr});
    }
    void TearDown() override {
        EditionWaehlen(2018);
        BerichtTest::TearDown();
    }
    // The booking list begins at the first form feed. If the report has none, find returns npos
    // and substr throws std::out_of_range.
    static std::string Buchungsteil(const std::string& bericht) { return bericht.substr(bericht.find('\f')); }
};

TEST_F(Ueberweisung, TransferAndBookingListMatchHandWrittenFile) {
    dlg->LohnartenDetailCheckBox.SetChecked(false);
    dlg->KontierungCheckBox.SetChecked(true);
    // The arguments are file name, extension, month from, month to, year, then the
    // personnel-number filter, the cost-centre filter (0 for all) and whether to make the
    // confirmation instead of the list.
    UeberweisungBestaetigungBericht("FIRMA", "ABR", 3, 3, 2018, 0, 0, false);
    EXPECT_EQ(Bericht(), Golden("ueberweisungsliste.doc"));
    EXPECT_TRUE(dialoge.log.empty());
}

TEST_F(Ueberweisung, SeveralMonthsAreCutToTheFirstWithOneMessage) {
    // The range 3 to 5 is cut to March: April's 5000 is missing and the total is March's 2334.55.
    UeberweisungBestaetigungBericht("FIRMA", "ABR", 3, 5, 2018, 0, 0, false);
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_EQ(dialoge.log[0].text, kMeldungEinAbrechnungsmonat);
    const std::string b = Bericht();
    EXPECT_TRUE(Enthaelt(b, "Abrechnungsmonat:     3 / 2018"));
    EXPECT_EQ(b.find("5000.00"), std::string::npos);
    EXPECT_TRUE(Enthaelt(b, "Gesamt:                               2334.55"));
}

TEST_F(Ueberweisung, CostCentreAndPersonnelFilter) {
    UeberweisungBestaetigungBericht("FIRMA", "ABR", 3, 3, 2018, 0, 7, false);
    std::string b = Bericht();
    // rfind with position 0 tests that the report starts with the heading, the cost-centre banner
    // and the employer line.
    EXPECT_EQ(b.rfind("ÜBERWEISUNGSLISTE LOHN- / GEHALTSABRECHNUNG\r\n" + kU + "\r\nF Ü R   K O S T E N S T E L L E   N R. 7\r\n" +
                          kU + "\r\nDienstgeber:",
                      0),
              0u);
    EXPECT_TRUE(Enthaelt(b, "\fBUCHUNGSLISTE LOHN- / GEHALTSABRECHNUNG\r\n" + kU +
                                "\r\nF Ü R   K O S T E N S T E L L E   N R. 7\r\n" + kU));
    EXPECT_TRUE(Enthaelt(b, "Gesamt:                               1234.56"));
    EXPECT_EQ(b.find("TEILABRECHNUNG"), std::string::npos);
    EXPECT_EQ(b.find("N I C H T"), std::string::npos);

    // The personnel filter 9 leaves only Berger, so the IBAN sum is c's 999.99 alone.
    UeberweisungBestaetigungBericht("FIRMA", "ABR", 3, 3, 2018, 9, 0, false);
    b = Bericht();
    EXPECT_EQ(b.find("Personal-Nr:          7"), std::string::npos);
    EXPECT_TRUE(Enthaelt(b, "Summe mit IBAN:                        999.99"));
}

// A file in use gave, without a word, a list of zero totals and a booking
// list of zeros; it is told, and no list is made.
TEST_F(Ueberweisung, UnavailableFileIsToldAndGivesNoList) {
    // Each file is removed in turn to make it unavailable, then written back. EXPECT failures do
    // not abort, so the second pass still finds the payroll file restored.
    for (const char* datei : {"FIRMA.ABR", "FIRMA.PER"}) {
        dialoge.log.clear();
        const std::string gerettet = Lesen(datei);
        std::filesystem::remove(datei);
        EXPECT_THROW(UeberweisungBestaetigungBericht("FIRMA", "ABR", 3, 3, 2018, 0, 0, false), ui::StillerAbbruch);
        const std::string b = Bericht();
        EXPECT_FALSE(Enthaelt(b, "Gesamt:                                  0.00")) << datei;
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{MeldungDateiVerwendet(datei)});
        Schreiben(datei, gerettet);
    }
}

// Details by pay component and wage type, and the wage tax of groups 1 to 3
// against the calculation's total in the grand total.
TEST_F(Ueberweisung, DetailLinesAndWageTaxOfGroups) {
    // SozialeStellung 2 puts this June record under "A R B E I T E R", and gehalt's 3 puts it
    // under "A N G E S T E L L T E".
    Abrechnungssatz lohn = Abr(7, 6, 2018);
    lohn.SozialeStellung = 2;
    lohn.Gehalt = 15;
    lohn.LohnNormalstunden = 2400;
    lohn.LohnsteuerBetrag = 100;
    lohn.LstSZ = -150;
    lohn.LstGesamt = 0;
    // The two code-120 rows are combined into one line of 42.00. Slots 1 and 2 stay empty and must
    // not print as code 0.
    lohn.Lohnarten[0] = LohnartzeilePacken("120", "2", "Zulage", "10,50", true, true, true);
    lohn.Lohnarten[3] = LohnartzeilePacken("120", "2", "Zulage", "10,50", true, true, true);
    lohn.Lohnarten[4] = LohnartzeilePacken("7", "1", "Anderes", "0,25", true, true, true);
    Abrechnungssatz gehalt = Abr(9, 6, 2018);
    gehalt.SozialeStellung = 3;
    gehalt.Gehalt = 2500;
    gehalt.Brutto = 2500;
    Abrechnungen({lohn, gehalt});
    dlg->LohnartenDetailCheckBox.SetChecked(true);
    UeberweisungBestaetigungBericht("FIRMA", "ABR", 6, 6, 2018, 0, 0, false);
    const std::string b = Buchungsteil(Bericht());

    // These cuts assume the booking part has the workers, salaried and total headings in this
    // order. A missing heading makes find return npos and breaks the substr.
    const std::string arbeiter = b.substr(b.find("A R B E I T E R"), b.find("A N G E S T E L L T E") - b.find("A R B E I T E R"));
    const std::string angestellte = b.substr(b.find("A N G E S T E L L T E"), b.find("G E S A M T") - b.find("A N G E S T E L L T E"));
    const std::string gesamt = b.substr(b.find("G E S A M T"));
    const struct {
        const std::string* teil;
        std::string zeile;
    } faelle[] = {
        {&arbeiter, " * Lohnarten im Detail:"},
        {&arbeiter, "   Gehalt:                      0.00"},
        {&arbeiter, "   Normalstunden:            2400.00"},
        {&arbeiter, "   Lohnart Code   7:            0.25"},
        {&arbeiter, "   Lohnart Code 120:           42.00"},
        {&arbeiter, M("Lohnsteuer:", "-50.00")},
        {&angestellte, "   Gehalt:                   2500.00"},
        {&angestellte, "   Summe lfd. Bezüge:        2500.00"},
        {&angestellte, "   Überstunden 200 %:           0.00"},
        {&gesamt, M("Lohnsteuer:", "0.00") + " (Dienstnehmeranteil)               / 3690"},
    };
    for (const auto& f : faelle) EXPECT_TRUE(Enthaelt(*f.teil, f.zeile)) << f.zeile;
    // Zero wage types and the other codes of a group are left out.
    EXPECT_EQ(angestellte.find("Lohnart Code"), std::string::npos);
    EXPECT_EQ(arbeiter.find("Lohnart Code   0:"), std::string::npos);
    EXPECT_EQ(gesamt.find("Lohnarten im Detail"), std::string::npos);

    dlg->LohnartenDetailCheckBox.SetChecked(false);
    UeberweisungBestaetigungBericht("FIRMA", "ABR", 6, 6, 2018, 0, 0, false);
    EXPECT_EQ(Bericht().find("Lohnart"), std::string::npos);
}

// With the account files present the accounts and the legend come from them.
TEST_F(Ueberweisung, AccountFilesGiveAccountsAndLegend) {
    // Keys edit10 to edit16 supply, in order, the accounts for social insurance, wage tax,
    // expenses, advance, garnishment, withheld contributions and payout. Gross pay has no key, so
    // its account stays empty (" / ").
    Schreiben("K_QZ.ini", "[K_QZ]\r\nedit10=3001\r\nedit11=3002\r\nedit12=3003\r\nedit13=3004\r\nedit14=3005\r\n"
                          "edit15=3006\r\nedit16=3007\r\n");
    Schreiben("Buchvorschlag.exe", "x");
    // The expected legend stops after "2 Zwei", so the text after the 0x1A character is not
    // copied.
    Schreiben("K_LG.txt", "  1 Eins\r\n  2 Zwei\r\n\x1a  3 nicht mehr");
    Schreiben("K_LDDK.txt", "");
    Schreiben("K_BN.txt", "");
    dlg->KontierungCheckBox.SetChecked(true);
    UeberweisungBestaetigungBericht("FIRMA", "ABR", 3, 3, 2018, 0, 0, false);
    const std::string b = Bericht();
    const std::string s31(31, ' '), s36(36, ' ');
    for (const std::string& zeile : std::vector<std::string>{
             M("Bruttobezüge:", "3350.00") + s31 + " / ",
             M("Sozialversicherung:", "606.70") + " (Dienstnehmeranteil)               / 3001",
             M("Lohnsteuer:", "210.00") + " (Dienstnehmeranteil)               / 3002",
             M("Spesenersatz:", "67.19") + s31 + "3003 / ",
             M("Vorschuss:", "100.00") + s36 + "/ 3004",
             M("Exekution:", "80.00") + s36 + "/ 3005",
             M("Einbehaltene.freiw.Beiträge:", "35.94") + s36 + "/ 3006",
             M("Auszahlung:", "2334.55") + s36 + "/ 3007",
         })
        EXPECT_TRUE(Enthaelt(b, zeile)) << zeile;
    EXPECT_NE(b.find("Kontierungsvorschlag - Konten: \r\n" + std::string(53, '-') + "\r\n  1 Eins\r\n  2 Zwei\r\n\r\n" +
                     std::string(53, '-') + "\r\n\r\n"),
              std::string::npos);
    EXPECT_EQ(b.find("Kilometergeld"), std::string::npos);

    // Without the companion program the built-in accounts, and no legend
    // unless asked for.
    std::filesystem::remove("Buchvorschlag.exe");
    dlg->KontierungCheckBox.SetChecked(false);
    UeberweisungBestaetigungBericht("FIRMA", "ABR", 3, 3, 2018, 0, 0, false);
    const std::string ohne = Bericht();
    EXPECT_TRUE(Enthaelt(ohne, M("Auszahlung:", "2334.55") + s36 + "/ 3670"));
    // The report ends right after the final "=" rule, so no legend is appended.
    EXPECT_EQ(ohne.rfind(kD + "\r\n"), ohne.size() - 99);
}

TEST_F(Ueberweisung, Edition2017CountsPartialPayrollsFromOneAndPrintsEmptyTown) {
    EditionWaehlen(2017);
    Dienstgeber("Firma", "Muster GmbH", "Hauptstraße 1", "1010", "");
    UeberweisungBestaetigungBericht("FIRMA", "ABR", 3, 3, 2018, 0, 0, false);
    const std::string b = Bericht();
    // Partial payroll 1 prints as 2 in the 2017 edition.
    EXPECT_TRUE(Enthaelt(b, "Personal-Nr:          7  TEILABRECHNUNG: 2"));
    // With an empty town the 2017 edition still prints the "1010 , street" line, while 2018 drops
    // it and goes straight to the payroll month.
    EXPECT_TRUE(Enthaelt(b, "Dienstgeber: Firma Muster GmbH\r\n1010 , Hauptstraße 1"));
    EditionWaehlen(2018);
    UeberweisungBestaetigungBericht("FIRMA", "ABR", 3, 3, 2018, 0, 0, false);
    EXPECT_TRUE(Enthaelt(Bericht(), "Dienstgeber: Firma Muster GmbH\r\nAbrechnungsmonat: 3 / 2018"));
}

TEST_F(Ueberweisung, ConfirmationMatchesHandWrittenFile) {
    // The presence of this marker file turns on the employee-group mode.
    Schreiben("mBGMaktiv.cfg", "");
    UeberweisungBestaetigungBericht("FIRMA", "ABR", 3, 3, 2018, 7, 0, true);
    EXPECT_EQ(Bericht(), Golden("arbeitsbestaetigung.doc"));
    EXPECT_TRUE(dialoge.log.empty());
}

TEST_F(Ueberweisung, ConfirmationCases) {
    // If the payroll month comes directly after this header end, no employee block was printed.
    const std::string kopfEnde = "                      1010 Wien, Hauptstraße 1\r\n" + kU + "\r\n";
    // Only a partial payroll: no block, but its sums.
    Abrechnungssatz teil = Abr(7, 8, 2018, 1);
    teil.BruttoGesamt = 150;
    teil.LstGesamt = 12;
    // The confirmation shows 12.00, the LstGesamt, not the LohnsteuerBetrag of 99. Having no form
    // feed means it stays one page.
    teil.LohnsteuerBetrag = 99;
    Abrechnungen({teil});
    UeberweisungBestaetigungBericht("FIRMA", "ABR", 8, 8, 2018, 7, 0, true);
    std::string b = Bericht();
    EXPECT_NE(b.find(kopfEnde + "Abrechnungsmonat:     8 / 2018\r\n"), std::string::npos);
    EXPECT_TRUE(Enthaelt(b, M("Bruttobezüge:", "150.00")));
    EXPECT_TRUE(Enthaelt(b, M("Lohnsteuer:", "12.00")));
    EXPECT_EQ(b.find('\f'), std::string::npos);

    // Without the marker file the old contribution group; in 2017 also the
    // entry-date label.
    Abrechnungen({Abr(7, 8, 2018)});
    UeberweisungBestaetigungBericht("FIRMA", "ABR", 8, 8, 2018, 7, 0, true);
    b = Bericht();
    EXPECT_TRUE(Enthaelt(b, "SV-Beitragsgruppe:    A1"));
    EXPECT_TRUE(Enthaelt(b, "Info Ein-Austritt:    01.02.2010"));
    Schreiben("mBGMaktiv.cfg", "");
    // In the 2017 edition the marker file is present but ignored: the group is still A1.
    EditionWaehlen(2017);
    UeberweisungBestaetigungBericht("FIRMA", "ABR", 8, 8, 2018, 7, 0, true);
    b = Bericht();
    EXPECT_TRUE(Enthaelt(b, "SV-Beitragsgruppe:    A1"));
    EXPECT_TRUE(Enthaelt(b, "Eintrittsdatum:       01.02.2010"));
    EditionWaehlen(2018);

    // An employee who does not exist: header and zero totals.
    UeberweisungBestaetigungBericht("FIRMA", "ABR", 8, 8, 2018, 42, 0, true);
    b = Bericht();
    EXPECT_NE(b.find(kopfEnde + "Abrechnungsmonat:     8 / 2018\r\n"), std::string::npos);
    EXPECT_TRUE(Enthaelt(b, M("Auszahlung:", "0.00")));

    // Unavailable payroll file: told, and no confirmation.
    std::filesystem::remove("FIRMA.ABR");
    dialoge.log.clear();
    // The unavailable file ends the run with StillerAbbruch and exactly one message. Nothing from
    // the confirmation body may remain.
    EXPECT_THROW(UeberweisungBestaetigungBericht("FIRMA", "ABR", 8, 8, 2018, 7, 0, true), ui::StillerAbbruch);
    b = Bericht();
    EXPECT_EQ(b.find("Abrechnungsmonat:"), std::string::npos);
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{MeldungDateiVerwendet("FIRMA.ABR")});
}

// Both report keys run through the options dialog once registered: the
// transfer list with the dialog's cost centre, the confirmation for the
// entered employee only.
TEST_F(Ueberweisung, OptionsDialogRunsBothKinds) {
    // Registration must come first, or the report key is not available and the commands find no
    // dialog.
    LohnberichteRegistrieren();
    const struct {
        void (*befehl)();
        const char* persNr;
        const char* kostenstelle;
        std::string erste;
        std::string enthalten;
    } faelle[] = {
        {UeberweisungslisteBefehl, "", "7", "ÜBERWEISUNGSLISTE LOHN- / GEHALTSABRECHNUNG",
         "Summe mit IBAN:                       1234.56"},
        {ArbeitsUndLohnbestaetigungBefehl, "9", "7", "ARBEITS- UND LOHNBESTÄTIGUNG", M("Auszahlung:", "999.99")},
    };
    for (const auto& f : faelle) {
        ASSERT_TRUE(BerichtVerfuegbar(kBerichtUeberweisungsliste));
        f.befehl();
        dialoge.log.clear();  // the confirmation command's note on the AMS certificate
        dlg->AbfrageJahrEdit.SetText("2018");
        dlg->AbfrageMonatVonEdit.SetText("3");
        dlg->AbfrageMonatBisEdit.SetText("3");
        // An empty personnel number means all employees, which is what the transfer list needs.
        // The confirmation gets employee 9.
        dlg->nurEinePersNrEdit.SetText(f.persNr);
        dlg->KostenstelleEdit.SetText(f.kostenstelle);
        dlg->druckOK.UserClick();
        // gtest evaluates the streamed message only on failure, so front() is reached only when
        // the log is not empty.
        EXPECT_TRUE(dialoge.log.empty()) << dialoge.Texte().front();
        const std::string b = Bericht();
        // Position 0 makes this a check that the report starts with the expected title line.
        EXPECT_EQ(b.rfind(f.erste + "\r\n", 0), 0u) << f.erste;
        EXPECT_TRUE(Enthaelt(b, f.enthalten)) << f.enthalten;
    }
}

}  // namespace
}  // namespace qz
