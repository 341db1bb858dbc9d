/*
 * Tests the contribution-basis statement. Each test writes FIRMA's employee and payroll files into
 * BerichtTest's fresh folder and runs the report for a range of months in one year. It then checks
 * vamo.doc, the scripted dialogs or the viewer. The cases cover which records the report selects
 * (checked against a golden file), a missing input file that ends the report after its head with
 * one message, the address line's indent for each salutation, and starting the report from the
 * options dialog.
 */
#include "reports/beitragsgrundlagennachweis.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "berichte_umgebung.h"
#include "reports/lohnberichte.h"
#include "reportui/berichtsbefehle.h"
#include "reportui/druckshowform.h"
#include "ui/application.h"

namespace qz::testing {
namespace {

// BerichtTest's surroundings plus the employer's address, insurance carrier and account number
// that the statement's head prints; the helpers build records holding only the fields these tests
// vary.
class Beitragsgrundlagennachweis : public BerichtTest {
protected:
    void SetUp() override {
        BerichtTest::SetUp();
        Dienstgeber("Firma", "Muster GmbH", "Ring 1", "1010", "Wien");
        Dienstgeberdaten.DGVersicherungstraeger = "ÖGK Wien";
        Dienstgeberdaten.DGBeitragsKontonummer = "12345678";
    }

    static Personalsatz Mitarbeiter(std::int32_t nr, const std::string& famName, const std::string& vorname,
                                    const std::string& svNr, const std::string& gruppe) {
        Personalsatz p = Dn(nr, famName);
        p.Vorname = vorname;
        p.SVNr = svNr;
        p.Beitragsgruppe = gruppe;
        return p;
    }
    // lfd is the ongoing contribution basis and sz the basis of special payments; a teil other
    // than 0 marks a partial payroll of the same month.
    static Abrechnungssatz Grundlagen(std::int32_t nr, std::int32_t monat, std::int32_t jahr, long double lfd,
                                      long double sz, std::int32_t teil = 0) {
        Abrechnungssatz r = Abr(nr, monat, jahr, teil);
        r.SVBeitragsgrundlage = lfd;
        r.SVBeitragsGrundlageSonderzahlung = sz;
        return r;
    }
};

// Months 3 and 5 (a partial payroll among them) of a period 1 to 6; records
// of other months, years and personnel numbers are left out; an employee
// without payrolls and one whose bases add up to 0 get no line, the latter's
// sums still count; a 25-character family name shifts its line.
TEST_F(Beitragsgrundlagennachweis, StatementMatchesGoldenFile) {
    Personal({Mitarbeiter(1, "Huber", "Jürgen", "1234010180", "A1"), Mitarbeiter(2, "Leer", "Ohne", "", "A1"),
              Mitarbeiter(3, "Null", "Summe", "", "A2"),
              Mitarbeiter(4, "Oberhofer-Kleinschmidtova", "Eva", "", "B001")});
    // Only the records of employee 1 (month 3, month 5 and its partial), employee 3 (month 2, 100
    // + -100 = 0) and employee 4 (month 6) fall into months 1 to 6 of 2018.
    Abrechnungen({
        Grundlagen(1, 3, 2018, 2500.50L, 0),
        Grundlagen(1, 5, 2018, 2500.50L, 1250.25L),
        Grundlagen(3, 2, 2018, 100, -100),
        Grundlagen(1, 5, 2018, 100, 0, 1),
        Grundlagen(1, 7, 2018, 999, 999),
        Grundlagen(1, 4, 2017, 888, 888),
        Grundlagen(99, 4, 2018, 777, 777),
        Grundlagen(2, 12, 2018, 555, 0),
        Grundlagen(4, 6, 2018, 1234567.89L, 0),
    });
    BeitragsgrundlagennachweisBericht("FIRMA", "ABR", 1, 6, 2018);
    // Bericht returns the file unchanged, so this comparison also covers line ends and trailing
    // blanks.
    EXPECT_EQ(Bericht(), Golden("beitragsgrundlagennachweis.doc"));
    EXPECT_TRUE(dialoge.log.empty());
}

// name becomes the test's suffix; abrechnungen and personal choose which of the two files are
// written; fehlt is the file the expected message names.
struct DateiFall {
    const char* name;
    bool abrechnungen;
    bool personal;
    const char* fehlt;
};

class BeitragsgrundlagennachweisDateien : public Beitragsgrundlagennachweis,
                                          public ::testing::WithParamInterface<DateiFall> {};

// A missing file is reported and ends the report after its head: it is not
// shown, and it has no totals of 0 that would look like the data.
TEST_P(BeitragsgrundlagennachweisDateien, FehlendeDateiBeendetDenBerichtNachDemKopf) {
    const DateiFall& f = GetParam();
    if (f.personal) Personal({Mitarbeiter(1, "Huber", "Jürgen", "1234010180", "A1")});
    if (f.abrechnungen) Abrechnungen({Grundlagen(1, 3, 2018, 100, 0)});
    // A one-line stale report; the 13-line check below shows that the run replaced it with the new
    // head.
    Schreiben("vamo.doc", "alter Bericht");
    EXPECT_THROW(BeitragsgrundlagennachweisBericht("FIRMA", "ABR", 3, 3, 2018), ui::StillerAbbruch);
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{MeldungDateiVerwendet(f.fehlt)});
    const auto z = Zeilen();
    ASSERT_EQ(z.size(), 13u);
    EXPECT_EQ(z[0], "BEITRAGSGRUNDLAGENNACHWEIS");
    EXPECT_EQ(z[8], "Beitragsgrundlagennachweis für den Zeitraum: 3 bis 3/2018");
}

INSTANTIATE_TEST_SUITE_P(Dateien, BeitragsgrundlagennachweisDateien,
                         ::testing::Values(DateiFall{"OhneAbrechnungen", false, true, "FIRMA.ABR"},
                                           DateiFall{"OhnePersonal", true, false, "FIRMA.PER"}),
                         [](const ::testing::TestParamInfo<DateiFall>& i) { return std::string(i.param.name); });

// The address line starts one place further right without a salutation.
TEST_F(Beitragsgrundlagennachweis, AdresszeileOhneAnredeEineStelleWeiter) {
    Personal({});
    Abrechnungen({});
    struct Fall {
        const char* anrede;
        const char* zeile4;
        const char* zeile5;
    };
    for (const Fall& f : {Fall{"", "Dienstgeber:  Muster GmbH", "              1010 Wien, Ring 1"},
                          Fall{"   ", "Dienstgeber:     Muster GmbH", "              1010 Wien, Ring 1"},
                          Fall{" Fa ", "Dienstgeber:  Fa  Muster GmbH", "             1010 Wien, Ring 1"}}) {
        Dienstgeberdaten.DGAnrede = f.anrede;
        // Each pass rewrites vamo.doc, so Zeilen reads only this pass's report.
        BeitragsgrundlagennachweisBericht("FIRMA", "ABR", 1, 12, 2018);
        const auto z = Zeilen();
        ASSERT_GT(z.size(), 6u);
        EXPECT_EQ(z[4], f.zeile4) << "'" << f.anrede << "'";
        EXPECT_EQ(z[5], f.zeile5) << "'" << f.anrede << "'";
    }
    EXPECT_TRUE(dialoge.log.empty());
}

// The options dialog's "&OK" with the report's key runs the statement for
// the dialog's period and shows it.
TEST_F(Beitragsgrundlagennachweis, OptionsdialogStartetDenBericht) {
    Personal({Mitarbeiter(1, "Huber", "Jürgen", "1234010180", "A1")});
    Abrechnungen({Grundlagen(1, 2, 2018, 300, 0), Grundlagen(1, 4, 2018, 400, 50)});
    LohnberichteRegistrieren();
    ASSERT_TRUE(BerichtVerfuegbar(kBerichtBeitragsgrundlagennachweis));
    BeitragsgrundlagennachweisBefehl();
    dlg->AbfrageMonatVonEdit.SetText("3");
    dlg->AbfrageMonatBisEdit.SetText("4");
    dlg->AbfrageJahrEdit.SetText("2018");
    // OK runs the report for the fields' period, 3 to 4/2018; ablauf keeps the viewer that is
    // shown modeless.
    dlg->druckOK.UserClick();
    EXPECT_TRUE(dialoge.log.empty()) << dialoge.Texte().front();
    TDruckShowForm* v = ablauf.Betrachter();
    ASSERT_NE(v, nullptr);
    const auto& z = v->ListBox1.Items().Strings();
    EXPECT_NE(std::find(z.begin(), z.end(), "Beitragsgrundlagennachweis für den Zeitraum: 3 bis 4/2018"), z.end());
    // Only month 4 lies in 3 to 4, so the totals are 400.00 and 50.00, and month 2's 300 is left
    // out; each sum fills 12 places after the 76 blanks.
    EXPECT_NE(std::find(z.begin(), z.end(), "Gesamtsummen:" + std::string(76, ' ') + "      400.00       50.00"),
              z.end());
}

}  // namespace
}  // namespace qz::testing
