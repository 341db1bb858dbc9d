// The contribution statement: its ELDA slots and file against bytes written
// out by position, the printed lines, the period question and the refund
// bases dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/errors.h"
#include "data/programmstatus.h"
#include "data/satzdatei.h"
#include "editions/edition.h"
#include "elda/beitragsnachweisung.h"
#include "elda/eldarahmen.h"
#include "elda/rueckverrav56form.h"
#include "reports/berichte_umgebung.h"
#include "reports/lohnberichte.h"
#include "reportui/berichtsbefehle.h"
#include "ui/application.h"

namespace qz::test {
namespace {

using namespace qz::testing;

// L and Z build the blank and zero padding of the fixed-width ELDA fields, so the expected strings
// below can be written by width.
std::string L(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string Z(int n) { return std::string(static_cast<std::size_t>(n), '0'); }

// An unused position slot is 4+10+10+10+10+4+11 = 59 characters: blanks for the code and the two
// filler runs, zeros for both bases, the rate and the amount.
const std::string kLeerSlot = L(4) + Z(10) + L(10) + Z(10) + L(10) + Z(4) + Z(11);
// An unused levy slot is 2+10+4+11 = 27 characters: blank code, zero basis, rate and amount.
const std::string kLeerUmlage = L(2) + Z(10) + Z(4) + Z(11);

TEST(BNFelder, SatzartUndDateiname) {
    struct Fall {
        const char* text;
        const char* satzart;
        const char* name;
    };
    // In the folder "ELDA", with the system's separator.
    for (const Fall& f : {Fall{"Beitragsnachweisung", "20", "MUSTER20180303.BN"},
                          Fall{"Nachtrag/Gutschrift Beitragsnachweisung", "21", "MUSTER20180303_NG.BN"},
                          Fall{"Storno Beitragsnachweisung", "23", "MUSTER20180303_STO.BN"},
                          Fall{"Storno Nachtrag/Gutschrift Beitragsnachw.", "24", "MUSTER20180303_StoNG.BN"},
                          Fall{"irgendwas", "20", "MUSTER20180303.BN"}}) {
        // Any text that is not one of the four known types falls back to Satzart 20 and the plain
        // .BN name, as the last case shows.
        EXPECT_EQ(BNSatzartAusText(f.text).satzart, f.satzart) << f.text;
        // ELDAPeriodenteil turns year 2018 and months 3 and 3 into 20180303, which follows the
        // company name; the type only adds its suffix before .BN.
        EXPECT_EQ(BNDateiname("MUSTER", ELDAPeriodenteil("2018", "3", "3"), f.text),
                  std::string("ELDA") + kELDATrenner + f.name)
            << f.text;
    }
}

// Amounts are written in cents with zero padding and two implied decimals: 2000 becomes
// 0000200000, 755 becomes 00000075500 and the rate 37.75 becomes 3775.
TEST(BNFelder, Positionsfeld) {
    //                                code   allg          blanks  sz            blanks  rate    amount
    EXPECT_EQ(BNPositionsfeld("A1", 2000, 0, 37.75L, 755), "A1  " "0000200000" + L(10) + "0000000000" + L(10) + "3775" "00000075500");
    // A reduction: negative bases and amount; the rate 1.3 reads 0130.
    EXPECT_EQ(BNPositionsfeld("N73", -250, -10, 1.3L, -3.38L),
              "N73 " "-000025000" + L(10) + "-000001000" + L(10) + "0130" "-0000000338");
    // NKand is cut to four characters.
    EXPECT_EQ(BNPositionsfeld("NKand", 1, 0, 14, 0.14L).substr(0, 4), "NKan");
    // An empty slot has the same width as a filled one, so every slot of the body record stays at
    // a fixed offset.
    EXPECT_EQ(BNLeeresPositionsfeld().size(), 59u);
    EXPECT_EQ(BNLeeresPositionsfeld(), kLeerSlot);
}

TEST(BNFelder, Umlagefeld) {
    // A basis of 1000 at 0.5 % gives 5.00: basis 0000100000, rate 0050, amount 00000000500.
    EXPECT_EQ(BNUmlagefeld("KU", 1000, 0.5L), "KU" "0000100000" "0050" "00000000500");
    // A zero basis yields the empty levy slot even though a code and a rate were passed.
    EXPECT_EQ(BNUmlagefeld("KU", 0, 0.5L), kLeerUmlage);
    // 0.008 counts as zero for code and rate; the basis rounds to a cent.
    EXPECT_EQ(BNUmlagefeld("NB", 0.008L, 3.4L), L(2) + "0000000001" "0000" "00000000000");
    EXPECT_EQ(BNLeeresUmlagefeld(), kLeerUmlage);
}

TEST(BNFelder, PositionstabelleJeAusgabe) {
    EditionWaehlen(2018);
    // BNPositionen depends on the chosen edition, so the test pins 2018 first and restores it at
    // the end.
    auto p = BNPositionen();
    ASSERT_EQ(p.size(), 170u);
    EXPECT_STREQ(p.front().code, "A1");
    EXPECT_STREQ(p[62].code, "L3ru");
    EXPECT_STREQ(p[163].code, "N25a");
    EXPECT_STREQ(p.back().code, "N70");
    auto a11l = [](const std::vector<BNPosition>& v) {
        for (const auto& x : v)
            if (std::string(x.code) == "A11l") return x.satz;
        // -1 marks a missing A11l, which would then fail the rate checks.
        return -1.0L;
    };
    EXPECT_DOUBLE_EQ(static_cast<double>(a11l(p)), 14.95);
    int alt = 0;
    // Each entry adds its alterUV flag as 0 or 1; in 2018 six positions carry it.
    for (const auto& x : p) alt += x.alterUV;
    EXPECT_EQ(alt, 6);
    EditionWaehlen(2017);
    p = BNPositionen();
    // 2017 has one position fewer than 2018, and A11l has a different rate: 15.05 instead of
    // 14.95.
    EXPECT_EQ(p.size(), 169u);
    EXPECT_DOUBLE_EQ(static_cast<double>(a11l(p)), 15.05);
    EditionWaehlen(2018);
}

// Fixture for full runs of the statement. It sets a company with its insurance data and a fixed
// creation date. The options dialog is set to March 2018, type Beitragsnachweisung, without an
// ELDA file. Each test then adds staff and payroll records and calls Lauf.
class Nachweis : public BerichtTest {
protected:
    void SetUp() override {
        BerichtTest::SetUp();
        // Cleared again in TearDown, so this fixed creation date does not carry over into other
        // tests.
        Erstelldatum = "05112018";
        Dienstgeberdaten.DGVersicherungstraeger = "Gebietskrankenkasse";
        Dienstgeber("Firma", "Muster GmbH", "Gasse 1", "1010", "Wien");
        Dienstgeberdaten.DGBeitragsKontonummer = "123456";
        Dienstgeberdaten.DGSteuernummer = "12/345";
        Dienstgeberdaten.DGVersTraegerCode = "19";
        Dienstgeberdaten.DGDvrNummer = "12345";
        Dienstgeberdaten.DGTelefon = "01/234";
        dlg->AbfrageJahrEdit.SetText("2018");
        dlg->AbfrageMonatVonEdit.SetText("3");
        dlg->AbfrageMonatBisEdit.SetText("3");
        dlg->ELDASatzartComboBox.SetText("Beitragsnachweisung");
        dlg->ELDADateiCheckBox.SetChecked(false);
    }
    void TearDown() override {
        Erstelldatum.clear();
        BerichtTest::TearDown();
    }
    void Lauf(int von, int bis, bool neufoeg = false) {
        // Runs for company FIRMA and payroll file ABR in 2018, with both Real48 amounts zero;
        // neufoeg is passed through unchanged.
        BeitragsnachweisungErstellen("FIRMA", "ABR", von, bis, 2018, Real48(0), Real48(0), neufoeg);
    }
    // Builds one payroll record of employee nr for the given month of 2018. It sets the
    // contribution group and the general SV basis, and everything else comes from Abr.
    static Abrechnungssatz A(int nr, const std::string& gruppe, double allg, int monat = 3) {
        Abrechnungssatz r = Abr(nr, monat, 2018);
        r.Beitragsgruppe = gruppe;
        r.SVBeitragsgrundlage = Real48(allg);
        return r;
    }
};

TEST_F(Nachweis, PositionszeileUndZaehlung) {
    Personal({Dn(1), Dn(2)});
    Abrechnungssatz teil = A(2, "D1", 100);
    // A partial payroll record: its group D1 still gets a printed line, as checked below.
    teil.Teilabrechnung = 1;
    Abrechnungssatz gesch = A(3, "A1", 500);  // employee deleted: no position, still counted
    // The April record of employee 1 lies outside the March run and must not raise the A1 line
    // above 2000.
    Abrechnungen({A(1, "A1", 2000), teil, gesch, A(1, "A1", 999, 4)});
    Lauf(3, 3);
    const std::string b = Bericht();
    // 2000 at 37.75 % = 755.00, and the general basis 2000 plus the special basis 0 gives the 2000
    // of the total column.
    EXPECT_NE(b.find("A1          " "     2000.00" "        0.00" "     2000.00" + L(9) + "  37.75" " A1  " "     755.00\r\n"),
              std::string::npos)
        << b;
    EXPECT_NE(b.find("D1          " "      100.00"), std::string::npos);
    EXPECT_NE(b.find("  2 Arbeitern         0 Arb. Lehrlingen     0 geringf.besch.Arb.\r\n"), std::string::npos) << b;
    EXPECT_NE(b.find("  0 Angestellten      0 Ang. Lehrlingen     0 geringf.besch.Ang.\r\n"), std::string::npos) << b;
    // 755.00 + 37.75 = 792.75
    EXPECT_NE(b.find(L(53) + "GESAMTSUMME    " "      792.75\r\n"), std::string::npos) << b;
    EXPECT_NE(b.find("BEITRAGSNACHWEISUNG für den Beitragszeitraum: 3 bis 3/2018\r\n"), std::string::npos);
    // In this plain printed run no type line appears; the ELDA and Excel tests below show when it
    // does.
    EXPECT_EQ(b.find("Typ: "), std::string::npos);
}

TEST_F(Nachweis, ELDADateiMitDreiSaetzen) {
    Personal({Dn(1)});
    Abrechnungssatz r = A(1, "A1", 2000);
    r.GrundlageKU = Real48(1000.0);
    Abrechnungen({r});
    dlg->ELDADateiCheckBox.SetChecked(true);
    dlg->ELDASatzartComboBox.SetText("Storno Beitragsnachweisung");
    dialoge.Antworten({Antwort::Nein});  // the folder offer
    Lauf(3, 3);
    const std::string d = Lesen("ELDA/FIRMA20180303_STO.BN");
    // The file holds three 1300-character records joined by two CRLFs: 3 * 1300 + 4 bytes.
    ASSERT_EQ(d.size(), 3u * 1300 + 4) << d;
    EXPECT_EQ(d.substr(1300, 2), "\r\n");
    // The body record starts at 1302, after the first record and its CRLF; all offsets below count
    // from there.
    const std::string rumpf = d.substr(1302, 1300);
    EXPECT_EQ(d.substr(2602, 2), "\r\n");
    // Satzart 23 for the storno type comes first, later the DVR number 12345 padded to 0012345,
    // and the carrier code 19 from the fixture closes the first 20 characters.
    EXPECT_EQ(rumpf.substr(0, 20), "23" "0000002" "ED" "0012345" "19");
    // The account number 123456 is padded to ten and the company name is padded too; month 03 and
    // year 2018 end at offset 118, where the slots begin.
    EXPECT_EQ(rumpf.substr(20, 98), "123456    " "Muster GmbH" + L(59) + "1" + L(11) + "03" "2018");
    EXPECT_EQ(rumpf.substr(118, 59), "A1  " "0000200000" + L(10) + "0000000000" + L(10) + "3775" "00000075500");
    // Slot n sits at 118 + 59 * (n - 1); the twelfth ends at 118 + 12 * 59 = 826, where the levies
    // start.
    for (int n = 2; n <= 12; ++n) EXPECT_EQ(rumpf.substr(118 + 59 * (n - 1), 59), kLeerSlot) << n;
    EXPECT_EQ(rumpf.substr(826, 27), "KU" "0000100000" "0050" "00000000500");
    // Eight levy slots of 27 run from 826 to 826 + 8 * 27 = 1042, where the staff counts begin.
    for (int n = 2; n <= 8; ++n) EXPECT_EQ(rumpf.substr(826 + 27 * (n - 1), 27), kLeerUmlage) << n;
    // Counts: 1 worker, no apprentices, no salaried; MV 0; "0"; unpaid leave 0,00; no managing director.
    EXPECT_EQ(rumpf.substr(1042, 20), "00001" "00000" "00000" "00000");
    EXPECT_EQ(rumpf.substr(1062, 9), Z(9));
    EXPECT_EQ(rumpf.substr(1071, 1), "0");
    EXPECT_EQ(rumpf.substr(1072, 10), Z(10));
    // 755.00 + 5.00 (KU) = 760.00
    EXPECT_EQ(rumpf.substr(1179, 11), "00000076000");
    EXPECT_EQ(rumpf.substr(1190, 50), "01/234" + L(44));
    EXPECT_EQ(rumpf.substr(1240, 24), L(24));
    // The software field is taken from ELDASoftwareFeld rather than spelled out here.
    EXPECT_EQ(rumpf.substr(1264, 30), ELDASoftwareFeld());
    EXPECT_EQ(rumpf.substr(1294, 6), L(6));
    // The last record starts with 99 and the first with 00; the body lies between them.
    EXPECT_EQ(d.substr(2604, 2), "99");
    EXPECT_EQ(d.substr(0, 2), "00");
    // With an ELDA type chosen, the printed statement also names the type.
    EXPECT_NE(Bericht().find("Typ: Storno Beitragsnachweisung"), std::string::npos);
}

TEST_F(Nachweis, MehrereMonateAbgelehnt) {
    Personal({Dn(1)});
    Abrechnungen({A(1, "A1", 100, 1), A(1, "A1", 200, 3)});
    dlg->AbfrageMonatVonEdit.SetText("1");
    dlg->AbfrageMonatBisEdit.SetText("3");
    dlg->ELDADateiCheckBox.SetChecked(true);
    // The ELDA file covers one month, so a run over months 1 to 3 is cut to month 1, and the log's
    // second entry names that month.
    dialoge.Antworten({Antwort::Nein, Antwort::Nein});
    Lauf(1, 3);
    ASSERT_GE(dialoge.log.size(), 2u);
    EXPECT_EQ(dialoge.log[1].text, "Beitragsnachweisung wird erstellt für Monat: 1");
    const std::string b = Bericht();
    EXPECT_NE(b.find("Beitragszeitraum: 1 bis 1/2018"), std::string::npos);
    EXPECT_NE(b.find("      100.00"), std::string::npos);
    // The March record of 200 falls outside the shortened period and is not printed.
    EXPECT_EQ(b.find("      200.00"), std::string::npos);
    const std::string d = Lesen("ELDA/FIRMA20180103.BN");
    ASSERT_EQ(d.size(), 3u * 1300 + 4);
    // The last six characters before the slots, at body offset 112, hold month 01 and year 2018.
    EXPECT_EQ(d.substr(1302 + 112, 6), "012018");
}

TEST_F(Nachweis, OhneELDAKeineFrageUndDreiMonate) {
    Personal({Dn(1)});
    Abrechnungen({A(1, "A1", 100, 1), A(1, "A1", 200, 3)});
    Lauf(1, 3);
    // Without the ELDA file nothing is asked and all three months are summed: 100 + 200 = 300.00.
    EXPECT_TRUE(dialoge.log.empty());
    EXPECT_NE(Bericht().find("      300.00"), std::string::npos);
}

// Without the payroll file the statement stops after its message, with or
// without the ELDA file: no half-written ".BN", no offer of the folder, and
// the command ends (the dispatcher shows no heading page).
TEST_F(Nachweis, OhneAbrechnungsdateiHoertAuf) {
    const std::string grund =
        "Die Abrechnungsdatei \"FIRMA.ABR\" ist nicht vorhanden oder wird gerade von einem anderen Programm verwendet.";
    // Both cases end the same way; with the ELDA file the message is only wrapped by
    // ELDAKeineDateiText.
    for (const bool elda : {false, true}) {
        SCOPED_TRACE(elda ? "mit ELDA-Datei" : "ohne ELDA-Datei");
        dialoge.log.clear();
        dlg->ELDADateiCheckBox.SetChecked(elda);
        // StillerAbbruch ends the command without any further dialog, so the one logged entry is
        // the message itself.
        EXPECT_THROW(Lauf(3, 3), ui::StillerAbbruch);
        EXPECT_FALSE(std::filesystem::exists("ELDA/FIRMA20180303.BN"));
        ASSERT_EQ(dialoge.log.size(), 1u);
        EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Meldung);
        EXPECT_EQ(dialoge.log[0].text, elda ? ELDAKeineDateiText(grund) : grund);
    }
}

// A statement that stops early (payroll file missing or held by another
// program, an amount field of the dialog that is not a number) leaves no ".BN" of that
// period: an earlier run's complete file is gone, so last month's data
// cannot be sent as this month's, and instead of the folder offer the user
// is told that no ELDA file was created.
TEST_F(Nachweis, AbgebrochenerLaufHinterlaesstKeineVollstaendigeDatei) {
    const std::string name = "ELDA/FIRMA20180303.BN";
    const std::string keineAbr = ELDAKeineDateiText(
        "Die Abrechnungsdatei \"FIRMA.ABR\" ist nicht vorhanden oder wird gerade von einem anderen Programm "
        "verwendet.");
    struct Fall {
        const char* was;
        std::function<void()> stoeren;
        std::string meldung;  // the message, or the text of the error box
        bool fehlerbox;
    };
    // Two cases fail on the payroll file and end as a logged message. Three fail on a dialog
    // number field and end as an EConvertError carrying the wrapped text, with nothing logged.
    const std::vector<Fall> faelle = {
        {"ohne Abrechnungsdatei", [] { std::filesystem::remove("FIRMA.ABR"); }, keineAbr, false},
        {"Abrechnungsdatei gehalten", [] {}, keineAbr, false},
        {"N64Edit", [this] { dlg->N64Edit.SetText(",,"); },
         ELDAKeineDateiText("',,' ist kein gültiger Fließkommawert"), true},
        {"AufloesAbgEdit", [this] { dlg->AufloesAbgEdit.SetText("1,2,3"); },
         ELDAKeineDateiText("'1,2,3' ist kein gültiger Fließkommawert"), true},
        {"unbezUrlEdit", [this] { dlg->unbezUrlEdit.SetText("1-2"); },
         ELDAKeineDateiText("'1-2' ist kein gültiger Fließkommawert"), true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Personal({Dn(1)});
        Abrechnungen({A(1, "A1", 2000)});
        dlg->N64Edit.SetText("0");
        dlg->AufloesAbgEdit.SetText("0");
        dlg->unbezUrlEdit.SetText("0");
        dlg->ELDADateiCheckBox.SetChecked(true);
        // last month's complete run
        dialoge.Antworten({Antwort::Nein});
        Lauf(3, 3);
        // The earlier file exists in full before the failing run, so its absence afterwards shows
        // the failing run removed it.
        ASSERT_EQ(Lesen(name).size(), 3u * 1300 + 4);
        dialoge.log.clear();

        f.stoeren();
        std::optional<DateiSperre> gehalten;
        // Only the held-file case locks FIRMA.ABR; the lock lasts through the failing run.
        if (std::string(f.was) == "Abrechnungsdatei gehalten") gehalten.emplace("FIRMA.ABR");
        if (f.fehlerbox) {
            try {
                Lauf(3, 3);
                ADD_FAILURE() << "kein Fehler";
            } catch (const EConvertError& e) {
                EXPECT_EQ(std::string(e.what()), f.meldung);
            }
            EXPECT_TRUE(dialoge.log.empty());
        } else {
            EXPECT_THROW(Lauf(3, 3), ui::StillerAbbruch);
            ASSERT_EQ(dialoge.log.size(), 1u);
            EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Meldung);
            EXPECT_EQ(dialoge.log[0].text, f.meldung);
        }
        // The lock is released before the file check and before the next case writes its records.
        gehalten.reset();
        EXPECT_FALSE(std::filesystem::exists(name));
        dialoge.log.clear();
    }
}

// ELDA records have a fixed length: the body record holds twelve position
// slots. A statement with more positions gets no file (an earlier run's is
// gone too), and the message names the positions that do not fit; the
// printed statement lists them all.
TEST_F(Nachweis, MehrAlsZwoelfPositionenGebenKeineDatei) {
    // Thirteen different groups, one per employee, so each record makes its own position.
    const char* const gruppen[] = {"A1", "A1a", "D1", "N14", "N24", "A3lu", "N23a", "D2x", "D4xu", "H1", "H1a", "J1", "J1a"};
    const std::string name = "ELDA/FIRMA20180303.BN";
    struct Fall {
        int positionen;
        const char* n64;
        std::vector<std::string> ohneFeld;  // empty: the file is written
    };
    // Twelve positions fit. A thirteenth group, or an N64 amount, adds a position past the
    // twelfth, and the message lists each one that does not fit.
    const std::vector<Fall> faelle = {
        {12, "0", {}},
        {13, "0", {"J1a"}},
        {13, "100", {"J1a", "N64"}},
        {12, "100", {"N64"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.positionen) + " N64 " + f.n64);
        std::vector<Personalsatz> personal;
        std::vector<Abrechnungssatz> abrechnungen;
        for (int i = 0; i < f.positionen; ++i) {
            personal.push_back(Dn(i + 1));
            abrechnungen.push_back(A(i + 1, gruppen[i], 1000 + i));
        }
        Personal(personal);
        Abrechnungen(abrechnungen);
        dlg->N64Edit.SetText(f.n64);
        dlg->ELDADateiCheckBox.SetChecked(true);
        // an earlier run's complete file
        std::filesystem::create_directory("ELDA");
        // An older file already lies in the folder; after the run it is either overwritten with a
        // complete file or gone.
        Schreiben(name, "alt");
        dialoge.log.clear();
        dialoge.Antworten({Antwort::Nein});
        Lauf(3, 3);
        const std::string b = Bericht();
        // The printed statement lists the last group even when the file is refused: its code
        // padded to 12, then its basis 1000 + index.
        EXPECT_NE(b.find(std::string(gruppen[f.positionen - 1]) + std::string(12 - std::string(gruppen[f.positionen - 1]).size(), ' ') +
                         "     " + std::to_string(1000 + f.positionen - 1) + ".00"),
                  std::string::npos)
            << b;
        ASSERT_EQ(dialoge.log.size(), 1u);
        if (f.ohneFeld.empty()) {
            EXPECT_EQ(dialoge.log[0].text, kELDAFrageBeitragsnachweisung);
            const std::string d = Lesen(name);
            ASSERT_EQ(d.size(), 3u * 1300 + 4);
            // The twelfth slot starts at 118 + 59 * 11 and holds J1 padded to four characters.
            EXPECT_EQ(d.substr(1302 + 118 + 59 * 11, 4), std::string(gruppen[11]) + "  ");
        } else {
            EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Meldung);
            EXPECT_EQ(dialoge.log[0].text, ELDAKeineDateiText(BNZuVielePositionenText(f.ohneFeld)));
            EXPECT_FALSE(std::filesystem::exists(name));
        }
    }
    // The message has fixed text followed by the names that do not fit, joined by commas and ended
    // by a full stop.
    EXPECT_EQ(BNZuVielePositionenText({"J1a", "N64"}),
              "Die ELDA-Beitragsnachweisung hat Platz für 12 Positionen. Diese Positionen passen nicht mehr in den "
              "Datensatz: J1a, N64.");
}

TEST_F(Nachweis, LeererZeitraumUndN64) {
    Personal({Dn(1)});
    Abrechnungen({A(1, "A1", 100, 5)});
    // The N64 amount 100,00 is read with a decimal comma and yields 16.40. That is also the whole
    // total, because the May record lies outside March.
    dlg->N64Edit.SetText("100,00");
    Lauf(3, 3);
    const std::string b = Bericht();
    EXPECT_NE(b.find(L(46) + "Verrechnungsgruppe N64" "       16.40\r\n"), std::string::npos) << b;
    EXPECT_NE(b.find(L(53) + "GESAMTSUMME    " "       16.40\r\n"), std::string::npos) << b;
    // twenty empty lines before the levies
    EXPECT_NE(b.find(std::string(80, '_') + "\r\n" + [] {
                  std::string s;
                  for (int i = 0; i < 20; ++i) s += "\r\n";
                  return s;
              }() + std::string(80, '_') + "\r\nUmlage zur Kammer"),
              std::string::npos);
}

TEST_F(Nachweis, NeufoegNurN73) {
    Personal({Dn(1)});
    Abrechnungen({A(1, "N14", 400)});
    Lauf(3, 3, true);
    const std::string b = Bericht();
    // With neufoeg set, neither N44 nor N69 is printed.
    EXPECT_EQ(b.find("N44   "), std::string::npos);
    EXPECT_EQ(b.find("N69   "), std::string::npos);
    // The N14 basis of 400 reappears negated under N73 at rate 1.30.
    EXPECT_NE(b.find("N73   " "           -400.00" "        0.00" "     -400.00" "            1.30" " N73" "       -5.20"),
              std::string::npos)
        << b;
    // 400 x 1.3 % = 5.20 position, -5.20 refund
    EXPECT_NE(b.find("GESAMTSUMME    " "        0.00\r\n"), std::string::npos) << b;
}

TEST_F(Nachweis, RueckverrechnungGeringfuegige) {
    Personal({Dn(1)});
    Abrechnungen({});
    // The refund bases come from a separate form created in the application, which the statement
    // reads once its check box is set.
    TRueckVerrAV56Form& f = ui::Anwendung().CreateForm<TRueckVerrAV56Form>();
    f.N15gLfdEdit.SetText("1000");
    f.N15gSZEdit.SetText("0");
    f.N25gLfdEdit.SetText("-50");
    f.N25gSZEdit.SetText("20");
    dlg->RueckVerrAV56CheckBox.SetChecked(true);
    Lauf(3, 3);
    const std::string b = Bericht();
    // The N15g bases, 1000 general and 0 special, print under C14 as -1000 at 0.10 %, giving
    // -1.00.
    EXPECT_NE(b.find("C14   " "          -1000.00" "        0.00" "    -1000.00" "            0.10" " C14 " "      -1.00\r\n"),
              std::string::npos)
        << b;
    // N25g gets no line under its own code.
    EXPECT_EQ(b.find("N25g  "), std::string::npos);
}

TEST_F(Nachweis, ExcelKopfMitTypOhneKostenstelleUndKontierung) {
    Personal({Dn(1)});
    Abrechnungen({A(1, "A1", 2000)});
    // Excel output turns the columns into semicolon-separated fields, with the header lines kept.
    ExcelExport = true;
    dlg->ELDASatzartComboBox.SetText("Nachtrag/Gutschrift Beitragsnachweisung");
    dlg->KostenstelleEdit.SetText("");
    dlg->KontierungCheckBox.SetChecked(true);
    Lauf(3, 3);
    const std::string b = Bericht();
    EXPECT_NE(b.find("Dienstgeber ;Firma Muster GmbH\r\n;1010 Wien, Gasse 1\r\nDG-Kontonummer ; 123456\r\n"
                     "Steuernummer ; 12/345\r\n\r\nBEITRAGSNACHWEISUNG für den Beitragszeitraum: 3 bis 3/2018\r\n"
                     "Typ: Nachtrag/Gutschrift Beitragsnachweisung\r\n \r\nBeitragsgruppe;"),
              std::string::npos)
        << b;
    EXPECT_NE(b.find("A1          ;     2000.00;        0.00;     2000.00; ;  37.75; A1  ;     755.00\r\n"),
              std::string::npos)
        << b;
    EXPECT_NE(b.find("GESAMTSUMME;;;;;;;      755.00\r\n"), std::string::npos) << b;
    // Neither the posting proposal nor a Verrechnungsgruppe line appears in the Excel output, even
    // though the Kontierung box is checked.
    EXPECT_EQ(b.find("Kontierungsvorschlag"), std::string::npos);
    EXPECT_EQ(b.find("Verrechnungsgruppe"), std::string::npos);
}

TEST_F(Nachweis, KostenstelleUndKontierungOhneDateien) {
    Personal({Dn(1), Dn(2)});
    Abrechnungssatz r1 = A(1, "A1", 2000);
    r1.Kostenstelle = 5;
    r1.SV_AbzGes = Real48(362.0);
    Abrechnungen({r1, A(2, "A1", 1000)});
    // An empty salutation leaves the 14-blank indent in front of the town line, as checked below.
    Dienstgeberdaten.DGAnrede = "";
    // Cost centre 5 limits the statement to records of that cost centre: employee 1's 2000
    // appears, employee 2's 1000 does not.
    dlg->KostenstelleEdit.SetText("5");
    dlg->KontierungCheckBox.SetChecked(true);
    Lauf(3, 3);
    const std::string b = Bericht();
    EXPECT_NE(b.find("\r\n" + L(14) + "1010 Wien"), std::string::npos);
    EXPECT_NE(b.find("F Ü R   K O S T E N S T E L L E   N R. 5\r\n"
                     "NUR FÜR KALKULATORISCHE ZWECKE - NICHT ZUR ÜBERMITTLUNG AN DIE SV.\r\n"),
              std::string::npos);
    EXPECT_NE(b.find("     2000.00"), std::string::npos);
    EXPECT_EQ(b.find("     1000.00"), std::string::npos);
    const std::string linie(36, '-');
    // The posting proposal starts a new page. The employee share is SV_AbzGes = 362.00, and the
    // employer share is the rest of the 755.00: 755.00 - 362.00 = 393.00.
    EXPECT_NE(b.find("\f\r\nKontierungsvorschlag SV-Beiträge:\r\n" + linie +
                     "\r\n Dienstnehmeranteil *)  3695 /      \r\n   EUR      362.00\r\n"
                     " Dienstgeberanteil      6500 /      \r\n   EUR      393.00\r\n"
                     " MV-Beiträge            6562 /      \r\n Service-Entgelte       6570 /      \r\n"
                     " Verbindlichkeiten SV        / 3600 \r\n" +
                     linie + "\r\n\r\n*) Dienstnehmeranteil siehe auch Bericht \"Buchungsliste Lohn- Gehaltsabrechnung\"\r\n"),
              std::string::npos)
        << b;
}

TEST_F(Nachweis, FiktiveGrundlageUndUeberschreitung) {
    Personal({Dn(1)});
    Abrechnungssatz r = A(1, "A1", 2000);
    r.Sueberschreitung = Real48(300.0);
    r.ueberMaxSVBeitrGrdlSZ = Real48(100.0);
    r.fiktiveBMG = Real48(400.0);
    Abrechnungen({r});
    Lauf(3, 3);
    const std::string b = Bericht();
    // general 2000 + 100 - 300 + 400, special 300 - 100, total 2400
    EXPECT_NE(b.find("A1          " "     2200.00" "      200.00" "     2400.00"), std::string::npos) << b;
    // The fictitious basis 400 at 37.75 % gives 151.00, printed in its own bracketed line.
    EXPECT_NE(b.find("(fiktive BGL Altersteilzeit:              400.00" + L(9) + "  37.75 A1       151.00)\r\n"),
              std::string::npos)
        << b;
}

// Registered, the statement runs from its command through the options dialog.
TEST_F(Nachweis, LaeuftUeberDenOptionsdialog) {
    // Registration makes the command available; the command opens the options dialog, whose OK
    // button starts the run.
    LohnberichteRegistrieren();
    Personal({Dn(1, "Huber")});
    Abrechnungen({A(1, "A1", 2000)});
    ASSERT_TRUE(BerichtVerfuegbar(kBerichtBeitragsnachweisung));
    BeitragsnachweisungBefehl();
    dialoge.log.clear();
    dlg->AbfrageJahrEdit.SetText("2018");
    dlg->AbfrageMonatVonEdit.SetText("3");
    dlg->AbfrageMonatBisEdit.SetText("3");
    dlg->KostenstelleEdit.SetText("");
    dlg->ELDADateiCheckBox.SetChecked(false);
    // A worker malus of 10,00 adds an N35 line of 10.00, so the total is 755.00 + 10.00 = 765.00.
    dlg->MalusArbEdit.SetText("10,00");
    dlg->druckOK.UserClick();
    EXPECT_TRUE(dialoge.log.empty()) << dialoge.Texte().front();
    const std::string b = Bericht();
    EXPECT_NE(b.find("A1          " "     2000.00"), std::string::npos) << b;
    EXPECT_NE(b.find("MALUS |    0 Arb N35       10.00"), std::string::npos) << b;
    EXPECT_NE(b.find("GESAMTSUMME    " "      765.00"), std::string::npos) << b;
}

TEST(RueckVerrAV56Form, FelderBereinigt) {
    TRueckVerrAV56Form f;
    EXPECT_EQ(f.N15gLfdEdit.Text(), "0");
    // The N25g fields start hidden, while the N15g fields start at 0.
    EXPECT_FALSE(f.N25gLfdEdit.Visible());
    EXPECT_EQ(f.Caption(), "Rückverrechnung geringf. DN C14");
    // Trailing text after the number is dropped: "1.234,50 EUR" keeps "1.234,50".
    f.N15gLfdEdit.SetText("1.234,50 EUR");
    EXPECT_EQ(f.N15gLfdEdit.Text(), "1.234,50");
    // An empty field or a bare minus becomes 0, while a signed number stays as typed.
    f.N15gLfdEdit.SetText("");
    EXPECT_EQ(f.N15gLfdEdit.Text(), "0");
    f.N15gSZEdit.SetText("-");
    EXPECT_EQ(f.N15gSZEdit.Text(), "0");
    f.N15gSZEdit.SetText("-5");
    EXPECT_EQ(f.N15gSZEdit.Text(), "-5");
    const auto z = f.Zeilen();
    // Every control is drawn in the dialog's font, Arial 11 pixels high.
    for (const ui::Control* c : {static_cast<const ui::Control*>(&f), static_cast<const ui::Control*>(&f.Label2),
                                 static_cast<const ui::Control*>(z[0].allgemein),
                                 static_cast<const ui::Control*>(&f.Label5),
                                 static_cast<const ui::Control*>(&f.Button1)}) {
        SCOPED_TRACE(c->Name());
        EXPECT_EQ(c->GetFont().name, "Arial");
        EXPECT_EQ(c->GetFont().height, 11);
    }
    EXPECT_EQ(f.Label5.GetFont().color, ui::clNavy);
    EXPECT_TRUE(f.Button1.GetFont().bold);
    // Row 0 carries code C14 and row 5 N25n; each row also points to its edit controls, as
    // z[0].allgemein shows.
    EXPECT_STREQ(z[0].code, "C14");
    EXPECT_STREQ(z[5].code, "N25n");
}

}  // namespace
}  // namespace qz::test
