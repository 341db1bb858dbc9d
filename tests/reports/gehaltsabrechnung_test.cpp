// The pay slips: golden report files typed from the slip layout, and the
// selection, spacing, message and failure rules.
#include <gtest/gtest.h>

#include <algorithm>

#include "berichte_umgebung.h"
#include "core/errors.h"
#include "data/lohnartzeile.h"
#include "data/satzdatei.h"
#include "editions/edition.h"
#include "data/programmstatus.h"
#include "reports/gehaltsabrechnung.h"
#include "ui/application.h"
#include "reports/lohnberichte.h"
#include "reportui/berichtsbefehle.h"

namespace qz {
namespace {

using testing::Abr;
using testing::Dn;

// Fixture for the text layout: the shared report setup, with ExcelExport not set.
class Gehaltsabrechnung : public testing::BerichtTest {};

// Employee 1 (Anna Berger) with a main payroll for March 2018: salary,
// other pay, a remark of 51 characters, overtime, a wage-type row with
// quantity 0 and one with a value, expenses with their text, an advance
// without its text; a 2017 record and an April record for the accounts.
TEST_F(Gehaltsabrechnung, MainPayrollMatchesGoldenFile) {
    Dienstgeber("", "Muster GmbH", "Hauptstraße 1", "1010", "Wien");
    // A spacing of 2 gives two empty lines before and after the address.
    Abstand("2");
    Personalsatz p = Dn(1, "Berger", false, "01.01.2018-");
    p.Vorname = "Anna";
    p.Strasse = "Gasse 5";
    p.PLZ = 1020;
    p.Ort = "Wien";
    p.AdresseLand = "A";
    p.weiblich = true;
    p.SVNr = "1234010180";
    Personal({p});

    Abrechnungssatz r = Abr(1, 3, 2018);
    r.Bank = "BKAUATWW";
    r.BankKtoNr = "AT611904300234573201";
    r.Beitragsgruppe = "D1";
    r.mBSGR = "B001";
    r.SozialeStellung = 3;
    r.Gehalt = 2500;
    r.Zulage = 150.5L;
    r.Bemerkungen = "Prämie für März und Überstunden laut Vereinbarung X";
    r.Ueberstunden50 = 4;
    r.Stundenlohn = 20;
    r.LohnGehaltUeberstunden50 = 120;
    // The quantity-0 row is left out of the slip (see LineRules); the 2,5 × 10 = 25.00 row is
    // printed.
    r.Lohnarten[0] = LohnartzeilePacken("10", "0", "Fahrtkosten", "12,50", true, true, true);
    r.Lohnarten[1] = LohnartzeilePacken("5", "2,5", "Zulage Schmutz", "10", true, true, true);
    // The stored totals agree with the slip: 2500 + 150.50 + 120 + 25 = 2795.50 gross, less 506.39
    // gives 2289.11, less 364.56 tax gives 1924.55 net, and + 45.80 − 100 gives 1870.35 paid out.
    r.Brutto = 2795.5L;
    r.BruttoGesamt = 2795.5L;
    r.SVBeitragsgrundlage = 2795.5L;
    r.SV_AbzGes = 506.39L;
    r.GrundlageLST = 2289.11L;
    r.LohnsteuerBetrag = 364.56L;
    r.LstGesamt = 364.56L;
    r.NettoBetrag = 1924.55L;
    r.Spesenersatz = 45.8L;
    r.Vorschuss = 100;
    r.Auszahlungsbetrag = 1870.35L;
    r.BMVGbetrag = 42.77L;
    r.SV_Lohn_Tage = 30;
    r.UrlaubsKontoTage = 2;
    r.ZeitKontoStd = -1.5L;
    Abrechnungssatz alt = Abr(1, 12, 2017);
    alt.UrlaubsKontoTage = 25;
    alt.ZeitKontoStd = 3.5L;
    Abrechnungssatz april = Abr(1, 4, 2018);
    april.UrlaubsKontoTage = 5;
    april.NettoBetrag = 999;
    Abrechnungen({alt, r, april});
    // Only the expenses text exists, and it has no final line break; the advance has no text file,
    // so it gets its label.
    Schreiben("FIRMA_1_Spesen.TXT", "Spesenersatz: Fahrt Linz");

    GehaltsabrechnungBericht("FIRMA", "ABR", 3, 3, 2018, 0);
    EXPECT_EQ(Bericht(), Golden("lohnzettel_haupt.doc"));
    EXPECT_TRUE(dialoge.log.empty());
}

// Employee 2 (address in Germany) with a main and a partial payroll and the
// running sums; employee 3 whose partial payroll was stored before its main
// payroll; employee 4 without payroll; a payroll of another month.
TEST_F(Gehaltsabrechnung, PartialPayrollsMatchGoldenFile) {
    Dienstgeber("Firma", "Muster GmbH", "Hauptstraße 1", "1010", "Wien");
    // A spacing of 0 still yields one empty line (see AddressSpacingIsAtLeastOneLine).
    Abstand("0");
    Personalsatz max = Dn(2, "Huber");
    max.Vorname = "Max";
    max.Strasse = "Ring 3";
    max.AdresseLand = "D";
    max.PLZ = 1234;
    max.Ort = "Berlin";
    max.SVNr = "2345020290";
    Personalsatz eva = Dn(3, "Gruber");
    eva.Vorname = "Eva";
    eva.Strasse = "Weg 7";
    eva.PLZ = 4020;
    eva.Ort = "Linz";
    eva.weiblich = true;
    eva.SVNr = "3456030375";
    Personal({max, eva, Dn(4, "Ohne")});

    // Builds a consistent record: brutto fills gross, total gross and the insurance basis, the tax
    // basis is brutto − sv, and net is also the payout. For h2 the tax basis is 1800 − 327.60 =
    // 1472.40.
    auto satz = [](std::int32_t nr, std::int32_t teil, int stellung, long double brutto, long double sv,
                   long double lst, long double netto, long double bmvg) {
        Abrechnungssatz r = Abr(nr, 3, 2018, teil);
        r.SozialeStellung = stellung;
        r.Brutto = brutto;
        r.BruttoGesamt = brutto;
        r.SVBeitragsgrundlage = brutto;
        r.SV_AbzGes = sv;
        r.GrundlageLST = brutto - sv;
        r.LohnsteuerBetrag = lst;
        r.LstGesamt = lst;
        r.NettoBetrag = netto;
        r.Auszahlungsbetrag = netto;
        r.BMVGbetrag = bmvg;
        return r;
    };
    Abrechnungssatz h2 = satz(2, 0, 2, 1800, 327.6L, 120.2L, 1352.2L, 27.54L);
    h2.Gehalt = 1800;
    Abrechnungssatz t2 = satz(2, 1, 2, 300, 54.6L, 0, 255.4L, 4.59L);
    t2.Zulage = 300;
    t2.SonstSZLST = -10;
    t2.VonDatum = 16;
    t2.BisDatum = 31;
    for (Abrechnungssatz* r : {&h2, &t2}) {
        r->Bank = "GIBAATWW";
        r->BankKtoNr = "AT022011100000000001";
        r->Beitragsgruppe = "A1";
    }
    // Employee 3's partial payroll is built, and later stored, ahead of its main payroll.
    Abrechnungssatz t3 = satz(3, 1, 3, 100, 0, 0, 100, 1.53L);
    t3.Zulage = 100;
    Abrechnungssatz h3 = satz(3, 0, 3, 400, 0, 0, 400, 6.12L);
    h3.Gehalt = 400;
    t3.Beitragsgruppe = h3.Beitragsgruppe = "D1";
    // The month is set after Abr, so this record belongs to February and must not appear in the
    // March report.
    Abrechnungssatz feb = satz(2, 0, 2, 1, 0, 0, 1, 0);
    feb.Monat = 2;
    // The stored order mixes employees and months; employee 4 has no record.
    Abrechnungen({h2, feb, t3, t2, h3});

    GehaltsabrechnungBericht("FIRMA", "ABR", 3, 3, 2018, 0);
    EXPECT_EQ(Bericht(), Golden("lohnzettel_teil.doc"));
}

// The lines of the slip of one payroll, for the rules checked line by line.
class EinZettel : public testing::BerichtTest {
protected:
    // Employee 2 is deregistered, the third argument of Dn, so the filter test can tell filter
    // values apart.
    void SetUp() override {
        BerichtTest::SetUp();
        Personal({Dn(1, "Berger"), Dn(2, "Huber", true)});
    }
    // Stores only this record and reports its own month and year, with the given filter.
    std::vector<std::string> Zeilen(const Abrechnungssatz& r, std::int32_t filter = 0) {
        Abrechnungen({r});
        GehaltsabrechnungBericht("FIRMA", "ABR", r.Monat, r.Monat, r.Jahr, filter);
        return BerichtTest::Zeilen();
    }
};

// Spacings below 1 are raised to 1: "0" and "1" give one empty line, "6" gives six.
TEST_F(EinZettel, AddressSpacingIsAtLeastOneLine) {
    const struct {
        std::string text;
        int leer;
    } faelle[] = {{"0", 1}, {"1", 1}, {"6", 6}};
    for (const auto& f : faelle) {
        Abstand(f.text);
        const auto z = Zeilen(Abr(1, 3, 2018));
        // empty line, employer name, employer address, then the spacing
        int leer = 0;
        while (3 + leer < static_cast<int>(z.size()) && z[3 + leer].empty()) ++leer;
        EXPECT_EQ(leer, f.leer) << f.text;
        EXPECT_EQ(z[3 + leer], "     Herrn") << f.text;
        EXPECT_EQ(z[3 + leer + 4 + f.leer], "L O H N - / G E H A L T S A B R E C H N U N G") << f.text;
    }
}

TEST_F(EinZettel, SpacingThatIsNoNumberEndsTheReportKeepingItsLines) {
    // the dialog keeps only digits; a number too large for an integer is left
    Abstand("99999999999");
    Dienstgeberdaten.DGName = "Muster GmbH";
    Abrechnungen({Abr(1, 3, 2018)});
    EXPECT_THROW(GehaltsabrechnungBericht("FIRMA", "ABR", 3, 3, 2018, 0), EConvertError);
    EXPECT_EQ(Bericht(), "\r\nMuster GmbH\r\n0  \r\n");
}

// The spacing comes from "<employer>DruOpt.dat" in the shared data folder:
// up to kAdressabstandMax empty lines are written, a larger number ends the
// report with its message instead of writing that many lines.
TEST_F(EinZettel, AddressSpacingIsBoundedToWhatASlipHolds) {
    // 30 is the largest spacing that is written; 31 and above end the report with the spacing
    // message, up to the largest 32-bit value.
    Dienstgeberdaten.DGName = "Muster GmbH";
    const struct {
        std::string text;
        bool geschrieben;
    } faelle[] = {{"30", true}, {"31", false}, {"1000", false}, {"2147483647", false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        Abstand(f.text);
        Abrechnungen({Abr(1, 3, 2018)});
        if (f.geschrieben) {
            GehaltsabrechnungBericht("FIRMA", "ABR", 3, 3, 2018, 0);
            const auto z = BerichtTest::Zeilen();
            EXPECT_EQ(std::count(z.begin() + 3, z.begin() + 33, ""), 30);
            EXPECT_EQ(z[33], "     Herrn");
            continue;
        }
        try {
            GehaltsabrechnungBericht("FIRMA", "ABR", 3, 3, 2018, 0);
            ADD_FAILURE() << "no error";
        } catch (const Fehler& e) {
            EXPECT_EQ(e.what(), AdressabstandText(f.text));
        }
        EXPECT_EQ(Bericht(), "\r\nMuster GmbH\r\n0  \r\n");  // the lines before the spacing
    }
    // Pins the wording of the message, including its allowed range of 0 to 30.
    EXPECT_EQ(AdressabstandText("31"),
              "Im Feld \"Zeilen vor/nach Adresse\" steht \"31\". So viele Leerzeilen fasst kein Lohnzettel: Geben "
              "Sie bitte eine Zahl von 0 bis 30 ein (z.B. 6).");
}

// The same through the pay-slip command with a planted option file: the
// command shows the message and the report file stays small.
TEST_F(EinZettel, PlantedHugeSpacingGivesTheMessageNotAFlood) {
    Dienstgeberdaten.DGName = "Muster GmbH";
    Abrechnungen({Abr(1, 3, 2018)});
    // The option file's spacing field holds 2147483647, which the dialog shows in ZeilenEdit
    // below.
    Schreiben("FIRMADruOpt.dat", "3;4,5;0,42;1;4;0;2;0;0,00;0;0,00;0,00;2147483647;0");
    LohnberichteRegistrieren();
    VorschlagMonat = 3;
    LohnzettelBefehl();
    EXPECT_EQ(dlg->ZeilenEdit.Text(), "2147483647");
    dlg->AbfrageJahrEdit.SetText("2018");
    // Clicking OK runs the report from the dialog; the error is shown as a dialog message, not
    // thrown to the test.
    dlg->druckOK.UserClick();
    ASSERT_FALSE(dialoge.log.empty());
    EXPECT_EQ(dialoge.log.back().art, ScriptedDialogs::Eintrag::Art::Fehler);
    EXPECT_EQ(dialoge.log.back().text, AdressabstandText("2147483647"));
    // The small report size proves that no run of empty lines was written before the check.
    EXPECT_LT(Bericht().size(), 1000u);
}

// Each case may change the record and the employee; the employee list is rewritten with only this
// employee before the report.
TEST_F(EinZettel, LineRules) {
    struct Fall {
        const char* name;
        void (*setzen)(Abrechnungssatz&, Personalsatz&);
        std::vector<std::string> mit;
        std::vector<std::string> ohne;
    };
    const Fall faelle[] = {
        {"remark of 50 characters stays on one line",
         [](Abrechnungssatz& r, Personalsatz&) { r.Bemerkungen = std::string(49, 'a') + "ä"; },
         {"(" + std::string(49, 'a') + "ä)"}, {}},
        {"wage-type row with quantity 0 is left out",
         [](Abrechnungssatz& r, Personalsatz&) {
             r.Lohnarten[3] = LohnartzeilePacken("7", "0", "Nichts", "99", true, true, true);
         },
         {}, {"Nichts"}},
        {"SonstSZLST 0 gives neither tax line",
         [](Abrechnungssatz& r, Personalsatz&) { r.SonstSZLST = 0; }, {},
         {"Lohnsteuer sonst. Sonderzahlg.:", "Absetzbetrag Lohnsteuer:"}},
        {"positive SonstSZLST",
         [](Abrechnungssatz& r, Personalsatz&) { r.SonstSZLST = 12.34L; },
         {"Lohnsteuer sonst. Sonderzahlg.:       12.34"}, {}},
        {"country D- pads a short postcode",
         [](Abrechnungssatz&, Personalsatz& p) {
             // The country text is printed as given, followed by "-" and the postcode, so 99 is
             // shown as 099.
             p.AdresseLand = "D-";
             p.PLZ = 99;
             p.Ort = "Ort";
         },
         {"     D--099 Ort"}, {}},
        {"empty country gives A",
         [](Abrechnungssatz&, Personalsatz& p) {
             // An empty country is printed as "A".
             p.AdresseLand = "";
             p.PLZ = 1234;
         },
         {"     A-1234 "}, {}},
        {"day range without first day",
         [](Abrechnungssatz& r, Personalsatz&) { r.BisDatum = 20; }, {" bis 20"}, {}},
        {"special payment text cut to 44",
         [](Abrechnungssatz& r, Personalsatz&) {
             // A 50-character text keeps its first 44 characters, and the amount follows.
             r.SonderZlg = std::string(50, 'S');
             r.Sonderzahlung = 1000;
         },
         {std::string(44, 'S') + "     1000.00"}, {}},
        {"commuter allowance splits the allowances",
         [](Abrechnungssatz& r, Personalsatz&) {
             // The commuter allowance is split off from the allowances: 100 − 58 = 42.00.
             r.Freibetr = 100;
             r.NormArbeitszeit = 58;
         },
         {"LST-Freibeträge:                      42.00", "Pendlerpauschale:                     58.00"}, {}},
        {"negative garnishment is printed",
         [](Abrechnungssatz& r, Personalsatz&) { r.Exekution = -5; },
         {"Exekution:                                 -       -5.00"}, {}},
        {"night-work lines",
         [](Abrechnungssatz& r, Personalsatz&) {
             // The night-work surcharge line shows 3 h × 20.00 = 60.00 for the 100% overtime; the
             // tax-free line shows davonNachtZuschl as stored.
             r.Stundenlohn = 20;
             r.Ueberstunden100 = 3;
             r.davonNachtZuschl = 15;
         },
         {"(davon Zuschlag Nachtarbeit § 68:     60.00)", "(steuerfrei für Nachtarbeit § 68:     15.00)"}, {}},
        {"a wide amount shifts the rest of the line",
         [](Abrechnungssatz& r, Personalsatz&) { r.BMVGbetrag = 1234567.891L; },
         {"BMVG-Beitrag:" + std::string(24, ' ') + "1234567.89"}, {}},
    };
    for (const Fall& f : faelle) {
        Abrechnungssatz r = Abr(1, 3, 2018);
        Personalsatz p = Dn(1, "Berger");
        f.setzen(r, p);
        Personal({p});
        const auto z = Zeilen(r);
        for (const auto& zeile : f.mit) EXPECT_TRUE(Hat(z, zeile)) << f.name << ": " << zeile;
        for (const auto& zeile : f.ohne) EXPECT_FALSE(Hat(z, zeile)) << f.name << ": " << zeile;
        // The "ohne" entries must be missing both as whole lines and inside any line.
        for (const auto& zeile : f.ohne)
            for (const auto& l : z) EXPECT_EQ(l.find(zeile), std::string::npos) << f.name << ": " << l;
    }
}

TEST_F(EinZettel, MbgmModeShowsTheEmploymentGroup) {
    Abrechnungssatz r = Abr(1, 3, 2018);
    r.mBSGR = "B001";
    r.Beitragsgruppe = "D1";
    Schreiben(kMbgmAktivMarker, "");
    auto z = Zeilen(r);
    EXPECT_TRUE(Hat(z, "Beschäftigtengruppe: B001"));
    EXPECT_FALSE(Hat(z, "BeitragsGruppe: D1"));
}

TEST_F(EinZettel, Edition2017Slip) {
    // The SV number and entry date are set, yet the 2017 edition prints neither.
    Personalsatz p = Dn(1, "Berger", false, "01.01.2018-");
    p.SVNr = "1234010180";
    Personal({p});
    Schreiben(kMbgmAktivMarker, "");
    Abrechnungssatz h = Abr(1, 3, 2017);
    h.Beitragsgruppe = "D1";
    h.mBSGR = "B001";
    h.VonDatum = 1;
    h.BisDatum = 15;
    Abrechnungssatz t = h;
    t.Teilabrechnung = 1;
    EditionWaehlen(2017);
    Abrechnungen({h, t});
    GehaltsabrechnungBericht("FIRMA", "ABR", 3, 3, 2017, 0);
    EditionWaehlen(2018);
    const std::string b = Bericht();
    EXPECT_NE(b.find("\r\nA B R E C H N U N G - T E I L : 1\r\n"), std::string::npos);
    EXPECT_NE(b.find("\r\nS U M M E N - bis Abrechnung-Teil 1\r\n"), std::string::npos);
    EXPECT_NE(b.find("\r\nBeitragsGruppe: D1\r\n"), std::string::npos);
    for (const char* fehlt : {"Von Tag", "SV-Nummer:", "Info Ein-/Austritt:", "Beschäftigtengruppe", "T E I L -"})
        EXPECT_EQ(b.find(fehlt), std::string::npos) << fehlt;
}

// Filter 2 takes the deregistered employee 2; filter 1 gives no lines at all for that employee.
TEST_F(EinZettel, FilterTakesDeregisteredEmployeesToo) {
    auto z = Zeilen(Abr(2, 3, 2018), 2);
    EXPECT_TRUE(Hat(z, "PersonalNr: 2"));
    z = Zeilen(Abr(2, 3, 2018), 1);
    EXPECT_TRUE(z.empty());
}

TEST_F(EinZettel, SeveralMonthsGiveTheMessageAndTheFirstMonth) {
    // A range of months 1 to 3 shows the one-month message and reports only month 1.
    Abrechnungen({Abr(1, 1, 2018), Abr(1, 3, 2018)});
    GehaltsabrechnungBericht("FIRMA", "ABR", 1, 3, 2018, 0);
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungNurEinMonat});
    const std::string b = Bericht();
    EXPECT_NE(b.find("Abrechnungsmonat: 1 / 2018"), std::string::npos);
    EXPECT_EQ(b.find("Abrechnungsmonat: 3 / 2018"), std::string::npos);
}

TEST_F(EinZettel, TwoRecordsWithTheSameKeyBothAppear) {
    // Two records with the same key both print, separated by a single form feed.
    Abrechnungen({Abr(1, 3, 2018), Abr(1, 3, 2018)});
    GehaltsabrechnungBericht("FIRMA", "ABR", 3, 3, 2018, 0);
    const std::string b = Bericht();
    EXPECT_EQ(std::count(b.begin(), b.end(), '\f'), 1);
    EXPECT_NE(b.find("PersonalNr: 1"), b.rfind("PersonalNr: 1"));
}

// An unavailable file was left silently with an empty report; it is
// reported, and the report ends there without being shown.
TEST_F(EinZettel, UnavailableFilesAreReportedAndLeaveTheReportEmpty) {
    // The old report is there beforehand; the empty report afterwards shows that a failed run
    // clears it. No XYZ payroll file exists.
    Schreiben("vamo.doc", "alter Bericht");
    EXPECT_THROW(GehaltsabrechnungBericht("FIRMA", "XYZ", 3, 3, 2018, 0), ui::StillerAbbruch);
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{MeldungDateiVerwendet("FIRMA.XYZ")});
    EXPECT_EQ(Bericht(), "");

    dialoge.log.clear();
    Abrechnungen({Abr(1, 3, 2018)});
    {
        // The lock on the personnel file is held only inside this block and released before the
        // checks below.
        DateiSperre gehalten("FIRMA.PER");
        ASSERT_TRUE(gehalten.Gehalten());
        EXPECT_THROW(GehaltsabrechnungBericht("FIRMA", "ABR", 3, 3, 2018, 0), ui::StillerAbbruch);
    }
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{MeldungDateiVerwendet("FIRMA.PER")});
    EXPECT_EQ(Bericht(), "");
}

// The advance text ends with CRLF: the text line, then an empty line, then the amount, indented 43
// spaces with a minus sign.
TEST_F(EinZettel, AdvanceTextIsCopiedWithTheAmountBelow) {
    Abrechnungssatz r = Abr(1, 3, 2018);
    r.Vorschuss = 50;
    r.Spesenersatz = 10;
    Schreiben("FIRMA_1_Vorschuss.TXT", "Vorschuss: 1.3.\r\n");
    const auto z = Zeilen(r);
    const auto v = std::find(z.begin(), z.end(), "Vorschuss: 1.3.");
    ASSERT_NE(v, z.end());
    EXPECT_EQ(*(v + 1), "");
    EXPECT_EQ(*(v + 2), std::string(43, ' ') + "-       50.00");
    // without its text the expenses get their label
    EXPECT_TRUE(Hat(z, "Spesenersatz:                                      10.00"));
}

// The expenses and advance texts are read like the legend files: an editor's
// end-of-file mark (Ctrl-Z) ends them, and nothing after it reaches the slip.
TEST_F(EinZettel, PersonalTextsEndAtCtrlZ) {
    // The expenses file holds text, then Ctrl-Z, then more text; the advance file starts with
    // Ctrl-Z, so it gives no text at all.
    Abrechnungssatz r = Abr(1, 3, 2018);
    r.Vorschuss = 50;
    r.Spesenersatz = 10;
    Schreiben("FIRMA_1_Spesen.TXT", std::string("Spesenersatz: Fahrt\x1aRest") + "\x1a");
    Schreiben("FIRMA_1_Vorschuss.TXT", std::string("\x1aVorschuss: alt"));
    const auto z = Zeilen(r);
    EXPECT_TRUE(Hat(z, "Spesenersatz: Fahrt"));
    const auto s = std::find(z.begin(), z.end(), "Spesenersatz: Fahrt");
    ASSERT_NE(s, z.end());
    EXPECT_EQ(*(s + 1), std::string(44, ' ') + "       10.00");
    EXPECT_EQ(*(s + 2), "");
    EXPECT_EQ(*(s + 3), std::string(43, ' ') + "-       50.00");
    // Neither the Ctrl-Z byte nor any text after it may reach a line.
    for (const std::string& zeile : z) {
        EXPECT_EQ(zeile.find('\x1a'), std::string::npos);
        EXPECT_EQ(zeile.find("Rest"), std::string::npos);
        EXPECT_EQ(zeile.find("alt"), std::string::npos);
    }
}

}  // namespace
}  // namespace qz
