// The mBGM writer: two passes over the employee and payroll files, the ELDA
// file of the second pass and its printed form.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/files.h"
#include "elda/eldarahmen.h"
#include "elda/mbgm.h"
#include "reports/lohnberichte.h"
#include "reportui/berichtsbefehle.h"
#include "ui/application.h"
#include "tests/reports/berichte_umgebung.h"

namespace qz::testing {
namespace {

// Runs the whole mBGM writer on test employee and payroll files and checks the ELDA file and
// printed report it leaves. A run needs two calls in order: a first pass with last argument 1 that
// only fills the global sums table, then a second with 0 that writes the file from those sums;
// Lauf makes both. The fixture fixes the clock at 5 March 2018 14:07:09, so package references end
// in 2018351479. It sets employer data and dialog fields for March 2018 and splits the written
// file into CRLF records, whose first two characters name the record kind.
class mBGMTest : public BerichtTest {
protected:
    void SetUp() override {
        BerichtTest::SetUp();
        // A fixed clock makes the time stamps in all references predictable; TearDown removes it
        // again.
        UhrSetzen(&uhr);
        Dienstgeberdaten.DGName = "Muster GmbH";
        Dienstgeberdaten.DGBeitragsKontonummer = "987654";
        dlg->AbfrageJahrEdit.SetText("2018");
        dlg->AbfrageMonatVonEdit.SetText("3");
        dlg->AbfrageMonatBisEdit.SetText("3");
        dlg->nurEinePersNrEdit.SetText("");
        // The ELDA file box stays off, so no question about the folder is asked unless a case
        // ticks it.
        dlg->ELDADateiCheckBox.SetChecked(false);
    }
    void TearDown() override {
        UhrSetzen(nullptr);
        BerichtTest::TearDown();
    }

    void Lauf(int von = 3, int bis = 3, int filter = 0) {
        // The order matters: the second pass refuses to write unless a complete first pass ran
        // right before it.
        mBGMErstellen("FIRMA", "ABR", von, bis, 2018, filter, 1);
        mBGMErstellen("FIRMA", "ABR", von, bis, 2018, filter, 0);
    }
    static std::vector<std::string> Saetze(const std::string& name) {
        std::vector<std::string> r;
        const std::string inhalt = Lesen(Pfad(name).string());
        std::size_t pos = 0;
        while (pos < inhalt.size()) {
            std::size_t e = inhalt.find("\r\n", pos);
            if (e == std::string::npos) e = inhalt.size();
            r.push_back(inhalt.substr(pos, e - pos));
            // Skips the two-byte CRLF; a last record without one ends at the end of the file.
            pos = e + 2;
        }
        return r;
    }
    static std::string Arten(const std::vector<std::string>& s) {
        std::string r;
        // Joins the two-character record kinds with spaces, as in 00 PS G1 T1 ... PE 99.
        for (const auto& z : s) r += (r.empty() ? "" : " ") + z.substr(0, 2);
        return r;
    }
    // Pay record for one person and month of 2018 with group D1, the given SV basis and current
    // rate.
    static Abrechnungssatz Lohn(std::int32_t nr, std::int32_t monat, long double ab, long double satz) {
        Abrechnungssatz a = Abr(nr, monat, 2018);
        a.mBSGR = "D1";
        a.SVBeitragsgrundlage = ab;
        a.BeitragssatzLfd = satz;
        return a;
    }

    FesteUhr uhr{Zeitpunkt{{2018, 3, 5}, 14, 7, 9, 0}};
};

// Made of the firm, the year 2018 and month 03 twice for the run from March to March.
const char* const kDatei = "ELDA\\FIRMA20180303.mBGM";

TEST_F(mBGMTest, GedruckteAbschnitteUndPositionen) {
    Personal({Dn(1, "A")});
    Abrechnungssatz r = Lohn(1, 3, 100, 10);
    r.VonDatum = 3;
    // From-day 3 and to-day 17 make the tariff block the shorter-than-a-month kind T3 in print.
    r.BisDatum = 17;
    r.AbZu = std::string(50, '0');
    r.AbZu[5] = '1';  // A12
    r.SVBeitragsGrundlageSonderzahlung = 200;
    r.BMVGbetrag = 15.3L;
    r.MVzuschlag = 2.5L;
    // The second, partial record has no group, which prints the missing-group warning and gives
    // its T01 no amount.
    Abrechnungssatz leer = Lohn(1, 3, 50, 10);
    leer.mBSGR = "  ";
    leer.Teilabrechnung = 1;
    Abrechnungen({r, leer});
    Lauf();
    const std::string b = Bericht();
    auto enthaelt = [&](const std::string& t) { EXPECT_NE(b.find(t), std::string::npos) << t; };
    enthaelt("\r\n------Tarifblock kürzer 1 Monat Beschäftigte " + std::string(54, '-') + "\r\nSART Satzart                   T3\r\n");
    enthaelt("BTAB erster Tag < 1 Monat      03\r\nBTBS letzter Tag < 1 Monat     17\r\n");
    enthaelt("A12 AV Entfall Pensiosanspruch (IE-freie DV)              " + std::string(6, ' ') + "-6,00\r\n");
    enthaelt("A12 AV Entfall Pensionsanspruch (IE-freie DV)             " + std::string(-0 + 5, ' ') + "-12,00\r\n");
    enthaelt("BB Beitrag zur BV                                         " + std::string(16, ' ') + "15,30\r\n");
    enthaelt("V01 Betriebliche Vorsorge %                               " + std::string(16, ' ') + "1,530\r\n" +
             std::string(50, ' ') + "Beitrag " + std::string(6, ' ') + "15,30\r\n");
    // The SO basis is AB 100 plus SZ 200, and Z01 at 16.4 % of it gives the 49.20 in the total
    // below.
    enthaelt("SO Beitragsgrundlage DAG fallweise / kürzer als           \r\n"
             "   ... ein Monat vereinbarte geringf. Beschäftigung       " + std::string(15, ' ') + "300,00\r\n");
    enthaelt("BSGR Beschäftigtengruppe       F E H L T ! >> Berechnungen nicht möglich !\r\n");
    // Package total: T01 10.00, A12 -6.00, T02 0 (no SZ rate), A12 -12.00, V01 15.30, Z04 2.50, Z01 49.20,
    // then the record without group: T01 0.
    enthaelt("GSUM Gesamtsumme d.Beiträge   " + std::string(26, ' ') + "59,00\r\n");
}

TEST_F(mBGMTest, StornoDrucktNurDieMeldungsbloecke) {
    dlg->ELDASatzartComboBox.Items().Add("Storno mBGM");
    dlg->ELDASatzartComboBox.SetText("Storno mBGM");
    Personal({Dn(1, "A")});
    Abrechnungen({Lohn(1, 3, 1000, 12)});
    // In Storno mode the report shows only the message blocks, with no tariff part and a zero
    // employer share.
    Lauf();
    const std::string b = Bericht();
    EXPECT_NE(b.find("SART Satzart                   R1\r\n"), std::string::npos);
    EXPECT_EQ(b.find("Tarifblock"), std::string::npos);
    EXPECT_NE(b.find("Dienstgeberanteil             " + std::string(27, ' ') + "0,00\r\n"), std::string::npos);
}

TEST_F(mBGMTest, ZweiDurchlaeufeTragenSummeUndAnzahlInsPaket) {
    Personalsatz a = Dn(1, "Al");
    a.Vorname = "Eva";
    Personal({a, Dn(2, "Be"), Dn(3, "Nur April")});
    // Person 3 has pay only in April and so gives no message in the March run.
    Abrechnungen({Lohn(1, 3, 1000, 12), Lohn(2, 3, -100, 10), Lohn(3, 4, 1000, 12)});
    Lauf();
    const auto s = Saetze(kDatei);
    // Each employee yields G1, tariff block T1, basis BS and position V1, between the opening 00
    // PS and the closing PE 99.
    ASSERT_EQ(Arten(s), "00 PS G1 T1 BS V1 G1 T1 BS V1 PE 99");
    // Positions 3 to 9 hold a running record number over the whole file, seven digits counting
    // from 1.
    for (std::size_t i = 0; i < s.size(); ++i) EXPECT_EQ(s[i].substr(2, 7), ELDANummernfeld(std::to_string(i + 1), 7));
    EXPECT_EQ(s[1].size(), 305u);
    // The package start already carries period, sign, the sum 110.00 = 120.00 + (-10.00) and the
    // count 2, and PE repeats them.
    EXPECT_EQ(s[1].substr(281, 24), "032018+00000011000000002");
    EXPECT_EQ(s[10].substr(281, 24), "032018+00000011000000002");
    EXPECT_EQ(s[1].substr(20, 40), "FIRMA2018351479" + std::string(25, ' '));
    EXPECT_EQ(s[1].substr(140, 30), "FIRMA_mBGM2018351479" + std::string(10, ' '));
    EXPECT_EQ(s[2].size(), 326u);
    // The message reference uses hour 14, minute 7 and second 9 unpadded, giving 1479 after the
    // date.
    EXPECT_EQ(s[2].substr(20, 40), "Al--------0001-201835-1479" + std::string(14, ' '));
    EXPECT_EQ(s[2].substr(290, 11), "00000012000");
    // Be's basis of -100 at 10 % gives -10.00, written as sign plus ten digits.
    EXPECT_EQ(s[6].substr(290, 11), "-0000001000");
    EXPECT_EQ(s[3], s[3].substr(0, 20) + "D1                 00 ");
    EXPECT_EQ(s[4].substr(20), "AB00000100000");
    EXPECT_EQ(s[5].substr(20), "T01+012000+00000012000");
    // The rate sign stays + while the negative amount carries the -.
    EXPECT_EQ(s[9].substr(20), "T01+010000-00000001000");
    // The trailer's running number is 12, the number of records in the file.
    EXPECT_EQ(s[11].substr(0, 9), "990000012");
    // Equals the two messages, not the twelve records.
    EXPECT_EQ(mBGMAnzahl, 2);

    const std::string b = Bericht();
    // The pass marker appears only in the output of a lone first pass.
    EXPECT_EQ(b.find("TESTAUSGABE"), std::string::npos);
    EXPECT_NE(b.find("Firma Muster GmbH Mandant FIRMA Monat 3-2018\r\n"), std::string::npos);
    EXPECT_NE(b.find("REFP Paketreferenzwert:       FIRMA2018351479\r\n"), std::string::npos);
    EXPECT_NE(b.find("GSUM Gesamtsumme d.Beiträge   " + std::string(25, ' ') + "110,00\r\n"), std::string::npos);
    // The VSUM of Be's message is -10.00, while GSUM holds the package total.
    EXPECT_NE(b.find("VSUM Summe der Beiträge        " + std::string(25, ' ') + "-10,00\r\n"), std::string::npos);
    EXPECT_NE(b.find("FANA Familienname/Nachname     Al" + std::string(68, ' ') + "\r\n"), std::string::npos);
    EXPECT_NE(b.find("T01 Standard-Tarifgruppenverrechnung              Tarif % " + std::string(16, ' ') +
                     "12,00\r\n" + std::string(50, ' ') + "Beitrag " + std::string(5, ' ') + "120,00\r\n"),
              std::string::npos);
    EXPECT_NE(b.find("AB allgemeine Beitragsgrundlage                           " + std::string(14, ' ') +
                     "1000,00\r\n"),
              std::string::npos);
    EXPECT_NE(b.find("ANZM Anzahl der mBGM im Paket 2\r\n"), std::string::npos);
    // The built-in accounts without the companion tool's files.
    EXPECT_NE(b.find("Kontierungsvorschlag SV-Beiträge:\r\n" + std::string(36, '-') +
                     "\r\n Dienstnehmeranteil     3695 /      \r\n"),
              std::string::npos);
    EXPECT_NE(b.find(" Verbindlichkeiten SV        / 3600 \r\n" + std::string(36, '-') + "\r\n"), std::string::npos);
    // A complete run with the file box off asks nothing.
    EXPECT_TRUE(dialoge.log.empty());
}

TEST_F(mBGMTest, ErsterDurchlaufAlleinMarkiertSeineAusgabe) {
    Personal({Dn(1, "Al")});
    Abrechnungen({Lohn(1, 3, 1000, 12)});
    mBGMErstellen("FIRMA", "ABR", 3, 3, 2018, 0, 1);
    EXPECT_NE(Bericht().find("\r\nTESTAUSGABE INITARRAY 1. Durchlauf\r\n"), std::string::npos);
    // Its records are only counted: the file comes with the second pass.
    EXPECT_FALSE(std::filesystem::exists(Pfad(kDatei)));
    // Slot 1 holds person 1's 120.00, which is 1000 at 12 %, and slot 0 stays 0.
    EXPECT_NEAR(static_cast<double>(mBGMBeitragssummen[1]), 120.0, 1e-9);
    EXPECT_EQ(mBGMBeitragssummen[0], 0);
    // A fresh first pass starts the table anew.
    mBGMErstellen("FIRMA", "ABR", 3, 3, 2018, 0, 1);
    // Had the table kept its values, slot 1 would now read 240.
    EXPECT_NEAR(static_cast<double>(mBGMBeitragssummen[1]), 120.0, 1e-9);
}

TEST_F(mBGMTest, TeilabrechnungGibtZweiTarifbloeckeUndEineSumme) {
    Personal({Dn(1, "Al")});
    Abrechnungen({Lohn(1, 3, 1000, 12), Abr(1, 3, 2018, 1)});
    Abrechnungssatz t = Lohn(1, 3, 100, 10);
    t.Teilabrechnung = 1;
    Abrechnungen({Lohn(1, 3, 1000, 12), t});
    Lauf();
    const auto s = Saetze(kDatei);
    ASSERT_EQ(Arten(s), "00 PS G1 T1 BS V1 T1 BS V1 PE 99");
    // Each partial record gets its own tariff block, but the message amount adds them: 120.00 +
    // 10.00 = 130.00.
    EXPECT_EQ(s[2].substr(290, 11), "00000013000");
}

TEST_F(mBGMTest, StornoMeldetNurRSaetze) {
    dlg->ELDASatzartComboBox.Items().Add("mBGM");
    dlg->ELDASatzartComboBox.Items().Add("Storno mBGM");
    dlg->ELDASatzartComboBox.SetText("Storno mBGM");
    ASSERT_EQ(dlg->ELDASatzartComboBox.Text(), "Storno mBGM");
    Personal({Dn(1, "A"), Dn(2, "B"), Dn(3, "C")});
    Abrechnungen({Lohn(1, 3, 1000, 12), Lohn(2, 3, 1000, 12), Lohn(3, 3, 1000, 12)});
    Lauf();
    const auto s = Saetze("ELDA\\FIRMA20180303_STO.mBGM");
    // Storno writes one R1 per employee and no tariff, basis or position records, into a file
    // ending in _STO.
    ASSERT_EQ(Arten(s), "00 PS R1 R1 R1 PE 99");
}

TEST_F(mBGMTest, SatzartNachBeschaeftigungUndVorschreiber) {
    // Without days the kind is G1, with from-day 12 only G3, with days 3 to 17 G5; a ticked
    // prescriber box gives G2, G4 (days 12 to 12) and G6.
    struct Fall {
        int von, bis;
        bool vorschreiber;
        const char* art;
    } faelle[] = {{0, 0, false, "G1"}, {0, 0, true, "G2"},  {12, 0, false, "G3"},
                  {12, 12, true, "G4"}, {3, 17, false, "G5"}, {3, 17, true, "G6"}};
    for (const auto& f : faelle) {
        Personalsatz p = Dn(1, "A");
        p.VonTag = f.von;
        p.BisTag = f.bis;
        Personal({p});
        Abrechnungen({Lohn(1, 3, 1000, 12)});
        dlg->VorschreiberCB.SetChecked(f.vorschreiber);
        Lauf();
        const auto s = Saetze(kDatei);
        ASSERT_GE(s.size(), 3u);
        EXPECT_EQ(s[2].substr(0, 2), f.art) << f.von << "-" << f.bis;
    }
}

TEST_F(mBGMTest, FilterOhneAbrechnungGibtLeeresPaket) {
    Personal({Dn(1, "A"), Dn(2, "B")});
    Abrechnungen({Lohn(1, 3, 1000, 12)});
    dlg->nurEinePersNrEdit.SetText("2");
    Lauf(3, 3, 2);
    const auto s = Saetze("ELDA\\FIRMA_DN220180303.mBGM");
    // Person 2 has no March pay, so the package holds no message and its count is zero; the filter
    // adds _DN and the number to the file name.
    ASSERT_EQ(Arten(s), "00 PS PE 99");
    EXPECT_EQ(s[1].substr(299, 6), "000000");
    const std::string b = Bericht();
    EXPECT_NE(b.find("Dienstnehmeranteil            " + std::string(27, ' ') + "0,00\r\n"), std::string::npos);
}

TEST_F(mBGMTest, ExcelSpaltenUndOrdnerangebot) {
    Personal({Dn(1, "A")});
    Abrechnungen({Lohn(1, 3, 1000, 12)});
    ExcelExport = true;
    dlg->CheckBox1.SetChecked(true);
    dlg->ELDADateiCheckBox.SetChecked(true);
    // The scripted No answers the one folder question that the ticked file box raises.
    dialoge.Antworten({Antwort::Nein});
    Lauf();
    const std::string b = Bericht();
    // Excel export inserts the ;;; separators between label and value.
    EXPECT_NE(b.find("GSUM Gesamtsumme d.Beiträge   ;;;" + std::string(25, ' ') + "120,00\r\n"), std::string::npos);
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_EQ(dialoge.log[0].text, kELDAFragemBGM);
}

// A file that cannot be read, in the first or in the second pass, ends the
// command with one message that names it and says that no ELDA file was
// made, ticked or not: the file of an earlier run is gone, none is written,
// the folder is not offered and no second pass follows a stopped first.
TEST_F(mBGMTest, AbgebrochenerDurchlaufHinterlaesstKeineDatei) {
    // ELDAKeineDateiText wraps the reason into the single message each case expects.
    const std::string ohneAbr = ELDAKeineDateiText(
        "Die Abrechnungsdatei \"FIRMA.ABR\" ist nicht vorhanden oder wird gerade von einem anderen Programm "
        "verwendet.");
    const std::string ohnePer = ELDAKeineDateiText(
        "Die Personaldatei \"FIRMA.PER\" ist nicht vorhanden oder wird gerade von einem anderen Programm "
        "verwendet.");
    struct Fall {
        const char* was;
        const char* datei;  // removed before the pass
        bool zweiter;       // in the second pass (the first one complete)
        const std::string& meldung;
    };
    for (const Fall& f : {Fall{"ohne Abrechnungsdatei", "FIRMA.ABR", false, ohneAbr},
                          Fall{"ohne Personaldatei", "FIRMA.PER", false, ohnePer},
                          Fall{"Abrechnungsdatei im zweiten Durchlauf", "FIRMA.ABR", true, ohneAbr},
                          Fall{"Personaldatei im zweiten Durchlauf", "FIRMA.PER", true, ohnePer}}) {
        for (const bool angekreuzt : {true, false}) {
            SCOPED_TRACE(std::string(f.was) + (angekreuzt ? ", ELDA angekreuzt" : ""));
            Personal({Dn(1, "A")});
            Abrechnungen({Lohn(1, 3, 1000, 12)});
            dlg->ELDADateiCheckBox.SetChecked(angekreuzt);
            // last run's complete file
            if (angekreuzt) dialoge.Antworten({Antwort::Nein});
            Lauf();
            // A complete run comes first, so the missing file afterwards proves the stopped run
            // removed it.
            ASSERT_EQ(Arten(Saetze(kDatei)), "00 PS G1 T1 BS V1 PE 99");
            dialoge.log.clear();

            // For a second-pass case a complete first pass runs before the file is removed.
            if (f.zweiter) mBGMErstellen("FIRMA", "ABR", 3, 3, 2018, 0, 1);
            std::filesystem::remove(f.datei);
            // The pass that meets the missing file is the first (1) or the second (0).
            EXPECT_THROW(mBGMErstellen("FIRMA", "ABR", 3, 3, 2018, 0, f.zweiter ? 0 : 1), ui::StillerAbbruch);
            EXPECT_FALSE(std::filesystem::exists(Pfad(kDatei)));
            ASSERT_EQ(dialoge.log.size(), 1u);
            // One plain message and no question, so the folder is not offered.
            EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Meldung);
            EXPECT_EQ(dialoge.log[0].text, f.meldung);
            dialoge.log.clear();
        }
    }
}

// The second pass writes only on the sums of a complete first pass right
// before it: not after a first pass that stopped, not twice on one first
// pass (it adds its own amounts to the table).
TEST_F(mBGMTest, ZweiterDurchlaufNurNachVollstaendigemErstem) {
    Personal({Dn(1, "A")});
    Abrechnungen({Lohn(1, 3, 1000, 12)});
    std::filesystem::remove("FIRMA.ABR");
    EXPECT_THROW(mBGMErstellen("FIRMA", "ABR", 3, 3, 2018, 0, 1), ui::StillerAbbruch);
    Abrechnungen({Lohn(1, 3, 1000, 12)});
    dialoge.log.clear();
    // The refusal uses the no-first-pass text, and no file appears.
    EXPECT_THROW(mBGMErstellen("FIRMA", "ABR", 3, 3, 2018, 0, 0), ui::StillerAbbruch);
    EXPECT_FALSE(std::filesystem::exists(Pfad(kDatei)));
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{ELDAKeineDateiText(kmBGMOhneErstenDurchlauf)});

    Lauf();
    // After a full run the sum is 120.00 and the count 1.
    EXPECT_EQ(Saetze(kDatei)[1].substr(281, 24), "032018+00000012000000001");
    dialoge.log.clear();
    // Another second pass on the same first pass is refused, and the earlier file is gone too.
    EXPECT_THROW(mBGMErstellen("FIRMA", "ABR", 3, 3, 2018, 0, 0), ui::StillerAbbruch);
    EXPECT_FALSE(std::filesystem::exists(Pfad(kDatei)));
}

TEST_F(mBGMTest, LaeuftUeberDenOptionsdialogImMbgmModus) {
    LohnberichteRegistrieren();
    // The empty mBGMaktiv.cfg file puts the command into mBGM mode.
    Schreiben("mBGMaktiv.cfg", "");
    Personal({Dn(1, "Al")});
    Abrechnungen({Lohn(1, 3, 1000, 12)});
    ASSERT_TRUE(BerichtVerfuegbar(kBerichtMBGM));
    // Opens the options dialog; the fields are then set as in SetUp before OK.
    BeitragsnachweisungBefehl();
    dialoge.log.clear();
    dlg->AbfrageJahrEdit.SetText("2018");
    dlg->AbfrageMonatVonEdit.SetText("3");
    dlg->AbfrageMonatBisEdit.SetText("3");
    dlg->nurEinePersNrEdit.SetText("");
    dlg->ELDADateiCheckBox.SetChecked(false);
    // One click on OK runs both passes: the file carries the sum and count of the first.
    dlg->druckOK.UserClick();
    const auto s = Saetze(kDatei);
    ASSERT_EQ(Arten(s), "00 PS G1 T1 BS V1 PE 99");
    EXPECT_EQ(s[1].substr(281, 24), "032018+00000012000000001");
    // The report begins with the mBGM title.
    EXPECT_EQ(Bericht().rfind("mBGM - Monatliche Beitragsgrundlagenmeldung\r\n", 0), 0u);
}

}  // namespace
}  // namespace qz::testing
