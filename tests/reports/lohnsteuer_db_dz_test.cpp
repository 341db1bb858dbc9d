// Monthly statement of wage tax, DB, DZ and municipal tax.
#include "reports/lohnsteuer_db_dz.h"
#include "ui/application.h"

#include <algorithm>

#include "berichte_umgebung.h"
#include "core/errors.h"
#include "editions/edition.h"
#include "reports/lohnberichte.h"
#include "reportui/berichtsbefehle.h"

namespace qz::testing {
namespace {

class LohnsteuerDBDZ : public BerichtTest {
protected:
    void SetUp() override {
        BerichtTest::SetUp();
        Dienstgeber("Firma", "Muster GmbH", "Ring 1", "1010", "Wien");
        Dienstgeberdaten.DGSteuernummer = "12 345/6789";
        dlg->KostenstelleEdit.SetText("");
        dlg->KontierungCheckBox.SetChecked(false);
    }
    void TearDown() override {
        EditionWaehlen(2018);
        BerichtTest::TearDown();
    }

    static Personalsatz Mitarbeiter(std::int32_t nr, const std::string& famName, const std::string& vorname,
                                    const std::string& gruppe, bool ueber60 = false) {
        Personalsatz p = Dn(nr, famName);
        p.Vorname = vorname;
        p.Beitragsgruppe = gruppe;
        p.ueberSechzig = ueber60;
        return p;
    }
    struct Betraege {
        long double brutto = 0, sz = 0, szSVfrei = 0, sonstSZ = 0, lst = 0, sachbez = 0, frei = 0;
    };
    static Abrechnungssatz Satz(std::int32_t nr, std::int32_t monat, std::int32_t jahr, const Betraege& b,
                                std::int32_t teil = 0, std::int32_t kostenstelle = 0) {
        Abrechnungssatz r = Abr(nr, monat, jahr, teil);
        r.Brutto = b.brutto;
        r.Sonderzahlung = b.sz;
        r.SZSVfrei = b.szSVfrei;
        r.SonstSZ = b.sonstSZ;
        r.LstGesamt = b.lst;
        r.SachbezuegeAbre = b.sachbez;
        r.DbDzKommStFreierBetrag = b.frei;
        r.Kostenstelle = kostenstelle;
        return r;
    }
    // March 2018 at 3.9 % DB, 0.4 % DZ, 3 % municipal tax; DGA 4 weeks,
    // 2 employees, no deduction, 2.00 a week.
    static void Bericht3(bool mitDGA = true, long double wochen = 4, long double dn = 2) {
        LohnsteuerDBDZKommunalsteuerBericht("FIRMA", "ABR", 3, 3, 2018, 3.9L, 0.4L, 3.0L, wochen, dn, 2.0L, 0.0L,
                                            mitDGA);
    }
    static bool Enthaelt(const std::vector<std::string>& z, const std::string& zeile) { return Hat(z, zeile); }
    static bool BeginntMit(const std::vector<std::string>& z, const std::string& anfang) {
        return std::any_of(z.begin(), z.end(), [&](const std::string& s) { return s.rfind(anfang, 0) == 0; });
    }
    static void Kontierungsdateien(const std::string& ini, const std::string& legende) {
        std::filesystem::create_directory("prog");
        ui::Anwendung().SetExeName((std::filesystem::current_path() / "prog" / "QZ2018").string());
        for (const char* n : {"K_QZ.ini", "Buchvorschlag.exe", "K_LG.txt", "K_BN.txt"}) Schreiben(n, "x");
        Schreiben("K_LDDK.txt", legende);
        Schreiben("prog/K_QZ.ini", ini);
    }
};

// Two listed employees (one with a partial payroll, one over 60 with a cut
// family name and first name), one whose printed sums are 0 but whose pay
// free of DB, DZ and municipal tax still counts, records of other months and
// years left out; proposals with the built-in accounts and the DGA block.
TEST_F(LohnsteuerDBDZ, StatementMatchesGoldenFile) {
    Personal({Mitarbeiter(1, "Huber", "Jürgen", "A1"), Mitarbeiter(2, "Oberhofermaie", "Maximilianus", "A2", true),
              Mitarbeiter(3, "Null", "Summe", "A1")});
    Abrechnungen({
        Satz(1, 3, 2018, {.brutto = 2500, .lst = 300.50L, .sachbez = 100}),
        Satz(1, 4, 2018, {.brutto = 9999}),
        Satz(1, 3, 2017, {.brutto = 8888}),
        Satz(2, 3, 2018, {.brutto = 1000, .sz = 1000, .szSVfrei = 200, .sonstSZ = 50, .lst = 100}),
        Satz(3, 3, 2018, {.frei = 150}),
        Satz(1, 3, 2018, {.brutto = 500, .lst = 50}, 1),
    });
    dlg->KontierungCheckBox.SetChecked(true);
    Bericht3();
    EXPECT_EQ(Bericht(), Golden("lohnsteuer_db_dz.doc"));
    EXPECT_TRUE(dialoge.log.empty());
}

// The monthly allowance and the parts that depend on a positive basis.
TEST_F(LohnsteuerDBDZ, BasisUndFreibetrag) {
    const struct {
        long double brutto;
        const char* kostenstelle;
        const char* basiszeile;  // nullptr: no "Basis:" line
        bool freibetragsnotiz;
    } faelle[] = {
        {1460.00L, "", "Basis:                                                            365.00", true},
        {1460.01L, "", "Basis:                                                           1460.01", true},
        {1460.00L, "7", "Basis:                                                           1460.00", false},
        {1000.00L, "", nullptr, true},
    };
    Personal({Mitarbeiter(1, "Huber", "Jürgen", "A1")});
    for (const auto& f : faelle) {
        Abrechnungen({Satz(1, 3, 2018, {.brutto = f.brutto, .lst = 12.125L}, 0, 7)});
        dlg->KostenstelleEdit.SetText(f.kostenstelle);
        Bericht3(false);
        const auto z = Zeilen();
        SCOPED_TRACE(std::to_string(static_cast<double>(f.brutto)) + " " + f.kostenstelle);
        EXPECT_EQ(BeginntMit(z, "Bei Bruttolohnsumme von höchst. "), f.freibetragsnotiz);
        EXPECT_EQ(BeginntMit(z, "F Ü R   K O S T E N S T E L L E   N R. 7"), *f.kostenstelle != 0);
        if (f.basiszeile) {
            EXPECT_TRUE(Enthaelt(z, f.basiszeile));
            EXPECT_TRUE(BeginntMit(z, "                DB              3.90 % von "));
            EXPECT_TRUE(BeginntMit(z, "                Kommunalsteuer  3.00 % von "));
        } else {
            // Nothing payable: no DB, DZ and municipal tax; the total is the
            // rounded wage tax (12.125 to the even cent).
            EXPECT_FALSE(BeginntMit(z, "Basis:"));
            EXPECT_FALSE(BeginntMit(z, "                DB "));
            EXPECT_FALSE(BeginntMit(z, "An das Gemeinde"));
            EXPECT_TRUE(Enthaelt(z, "                Gesamt:                                            12.12"));
        }
    }
}

// Pay of employees over 60 beyond the basis: DB and DZ of 0.00, the basis
// block shows the pay as summed.
TEST_F(LohnsteuerDBDZ, AeltereUeberDerBasisWerdenGekappt) {
    Personal({Mitarbeiter(1, "Alt", "Anna", "A1", true), Mitarbeiter(2, "Jung", "Jan", "A1")});
    Abrechnungen({Satz(1, 3, 2018, {.brutto = 3000}), Satz(2, 3, 2018, {.brutto = 500, .frei = 1000})});
    Bericht3(false);
    const auto z = Zeilen();
    EXPECT_TRUE(Enthaelt(z, "          - DB,DZ,KommSt-freie Bezüge =                          2500.00"));
    EXPECT_TRUE(Enthaelt(z, "          - DB und DZ -freie Bezüge älterer Dienstnehmer:        3000.00"));
    EXPECT_TRUE(Enthaelt(z, "                DB              3.90 % von         0.00 =           0.00"));
    EXPECT_TRUE(Enthaelt(z, "                DZ              0.40 % von         0.00 =           0.00"));
    EXPECT_TRUE(Enthaelt(z, "                Kommunalsteuer  3.00 % von      2500.00 =          75.00"));
}

// The DGA limit is shown from the four values even without "DGA (Wien)".
TEST_F(LohnsteuerDBDZ, DGAGrenzwertOhneDGABlock) {
    Personal({Mitarbeiter(1, "Huber", "Jürgen", "A1")});
    Abrechnungen({Satz(1, 3, 2018, {.brutto = 3000})});
    Bericht3(false, 4, 100);
    const auto z = Zeilen();
    EXPECT_TRUE(Enthaelt(z, "                ACHTUNG! Dienstgeberabgabe Grenzwert =                       657.08"));
    EXPECT_FALSE(BeginntMit(z, "DGA Dienstgeberabgabe"));
    Bericht3(true, 4, 82);  // 656.00: below the limit
    EXPECT_FALSE(BeginntMit(Zeilen(), "                ACHTUNG!"));
}

// Refusals and unavailable files.
TEST_F(LohnsteuerDBDZ, NegativerSatzUndFehlendeDateien) {
    Schreiben("vamo.doc", "vorher\r\n");
    LohnsteuerDBDZKommunalsteuerBericht("FIRMA", "ABR", 3, 3, 2018, 3.9L, -0.1L, 3.0L, 4, 1, 2, 0, false);
    EXPECT_EQ(Bericht(), "vorher\r\n");
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_EQ(dialoge.log[0].text, "DB, DZ und Kommunalsteuersätze dürfen nicht < 0 sein!");

    dlg->KostenstelleEdit.SetText("99999999999");
    EXPECT_THROW(Bericht3(), EConvertError);
    EXPECT_EQ(Bericht(), "vorher\r\n");
    dlg->KostenstelleEdit.SetText("");

    // No payroll file: the message ends the report, with no totals of zero.
    dialoge.log.clear();
    Personal({Mitarbeiter(1, "Huber", "Jürgen", "A1")});
    EXPECT_THROW(Bericht3(false), ui::StillerAbbruch);
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_EQ(dialoge.log[0].text, MeldungDateiVerwendet("FIRMA.ABR"));
    EXPECT_FALSE(Enthaelt(Zeilen(), "                Gesamt:                                             0.00"));
}

// With the account-assignment files: accounts from the settings beside the
// program (one blank before the DGA and municipal-tax accounts, a missing
// key prints nothing) and the legend copied.
TEST_F(LohnsteuerDBDZ, KontierungAusDenDateien) {
    Kontierungsdateien("[K_QZ]\r\nedit1=7010\r\nedit2=3700\r\nedit3=7015\r\nedit4=3700\r\nedit5=7020\r\nedit7=7000\r\n"
                       "edit8=3600\r\n",
                       "  7010 DB\r\n  7015 DZ\r\n");
    Personal({Mitarbeiter(1, "Huber", "Jürgen", "A1")});
    Abrechnungen({Satz(1, 3, 2018, {.brutto = 3000})});
    dlg->KontierungCheckBox.SetChecked(true);
    Bericht3(true);
    ui::Anwendung().SetExeName("");
    const auto z = Zeilen();
    for (const char* zeile : {"                Kontierungsvorschlag:  DB 7010 / 3700",
                              "                                       DZ 7015 / 3700",
                              "                Kontierungsvorschlag: 7000 / 3600",
                              "                Kontierungsvorschlag: 7020 / "})
        EXPECT_TRUE(Enthaelt(z, zeile)) << zeile;
    const std::string k(53, '-');
    const std::string ende = "Kontierungsvorschlag - Konten: \r\n" + k + "\r\n  7010 DB\r\n  7015 DZ\r\n\r\n" + k + "\r\n";
    const std::string b = Bericht();
    ASSERT_GE(b.size(), ende.size());
    EXPECT_EQ(b.substr(b.size() - ende.size()), ende);
}

// The 2017 layout: address line also without a town, the 15-wide group
// column, no indentation in the transfer list, "EUR" after the totals, "="
// rules, the 2017 DGA line and limit.
TEST_F(LohnsteuerDBDZ, Ausgabe2017) {
    EditionWaehlen(2017);
    Dienstgeber("Firma", "Muster GmbH", "Ring 1", "1010", "");
    Personal({Mitarbeiter(1, "Huber", "Jürgen", "A1")});
    Abrechnungen({Satz(1, 3, 2018, {.brutto = 3000, .lst = 100})});
    dlg->KontierungCheckBox.SetChecked(true);
    LohnsteuerDBDZKommunalsteuerBericht("FIRMA", "ABR", 3, 3, 2018, 3.9L, 0.4L, 3.0L, 4, 100, 2, 0, true);
    const auto z = Zeilen();
    const std::string e(72, '=');
    for (const std::string& zeile : std::vector<std::string>{
             "1010 , Ring 1",
             "       Huber      Jürgen              A1  3- 3/2018      1",
             "Basis für DB, DZ, Kommunalsteuer:",
             "          - DB,DZ,KommSt-freie Bezüge =                      3000.00",
             "Bei Bruttolohnsumme von höchst.  1460.00 abzgl. Freibetrag - 1095.00",
             "Basis:                                                       3000.00",
             "DB              3.90 % von      3000.00 =         117.00",
             "Gesamt:                                           229.00 EUR",
             "Kontierungsvorschlag:  DB 6610 / 3680",
             "                       DZ 6615 / 3680",
             "Kommunalsteuer  3.00 % von      3000.00 =          90.00 EUR",
             "Kontierungsvorschlag:  6600 / 3645",
             "DGA: ((4.00 Wochen * 100 DN - 0.00 Wo) * 2.00) =              800.00 EUR",
             "ACHTUNG! Dienstgeberabgabe Grenzwert =                        638.55 EUR",
             "Kontierungsvorschlag:  6620 / 3645",
         })
        EXPECT_TRUE(Enthaelt(z, zeile)) << zeile;
    EXPECT_EQ(std::count(z.begin(), z.end(), e), 4);  // totals, tax office, municipality, DGA
}

}  // namespace
}  // namespace qz::testing

namespace qz::testing {
namespace {

// In mBGM mode the head and the group column show the employee group.
TEST_F(LohnsteuerDBDZ, MbgmModusZeigtBeschaeftigtengruppe) {
    Schreiben("mBGMaktiv.cfg", "");
    Personalsatz p = Mitarbeiter(12, "Huber", "Jürgen", "A1");
    p.mBSGR = "B001";
    Personal({p});
    Abrechnungen({Satz(12, 3, 2018, {.brutto = 3000})});
    Bericht3(false);
    const auto z = Zeilen();
    EXPECT_TRUE(Enthaelt(z, "Name und Vorname Beschäftigtengruppe  Beitr.Zeit     lfd.Nr.         EUR"));
    EXPECT_TRUE(Enthaelt(z, "       Huber      Jürgen        B001   3- 3/2018          12"));
}

}  // namespace
}  // namespace qz::testing

namespace qz::testing {
namespace {

// Registered, the report runs from its command through the options dialog
// with the dialog's rates.
TEST_F(LohnsteuerDBDZ, LaeuftUeberDenOptionsdialog) {
    LohnberichteRegistrieren();
    Personal({Mitarbeiter(1, "Huber", "Jürgen", "A1")});
    Abrechnungen({Satz(1, 3, 2018, {.brutto = 3000, .lst = 100})});
    ASSERT_TRUE(BerichtVerfuegbar(kBerichtLohnsteuer));
    LohnsteuerDBDZKommunalsteuerBefehl();
    dialoge.log.clear();  // the note on the DZ rate
    dlg->AbfrageJahrEdit.SetText("2018");
    dlg->AbfrageMonatVonEdit.SetText("3");
    dlg->AbfrageMonatBisEdit.SetText("3");
    dlg->DBedit.SetText("3,9");
    dlg->KostenstelleEdit.SetText("");
    dlg->druckOK.UserClick();
    EXPECT_TRUE(dialoge.log.empty()) << dialoge.Texte().front();
    const auto z = Zeilen();
    ASSERT_FALSE(z.empty());
    EXPECT_EQ(z[0], "LOHNSTEUER, DB, DZ, KOMMUNALSTEUER");
    EXPECT_TRUE(Enthaelt(z, "                DB              3.90 % von      3000.00 =         117.00"));
}

}  // namespace
}  // namespace qz::testing
