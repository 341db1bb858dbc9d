// The 2017 edition's mBGM: the printed report without ELDA records, the
// ".mBGM" notice file, and the positions that differ from 2018.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/files.h"
#include "data/abrechnungssatz.h"
#include "editions/edition.h"
#include "elda/mbgm.h"
#include "elda/mbgm_positionen.h"
#include "reports/lohnberichte.h"
#include "reportui/dispatch.h"
#include "ui/application.h"
#include "tests/reports/berichte_umgebung.h"

namespace qz::testing {
namespace {

// ---- positions -----------------------------------------------------------

Abrechnungssatz Satz(long double ab) {
    // A May 2019 record with group D1, rates 12 and 10, the given basis and 50 '0' flags in AbZu.
    // Each case sets one flag to '1' to switch on one position.
    Abrechnungssatz a;
    a.Monat = 5;
    a.Jahr = 2019;
    a.mBSGR = "D1";
    a.BeitragssatzLfd = 12;
    a.BeitragssatzSZ = 10;
    a.SVBeitragsgrundlage = ab;
    a.AbZu = std::string(50, '0');
    return a;
}

// Returns the first position with the given code in the section with the given code, or nullptr.
// The pointer refers into v, so v must outlive every use of it.
const mBGMPosition* Position(const std::vector<mBGMAbschnitt>& v, const std::string& abschnitt,
                             const std::string& code) {
    for (const auto& s : v)
        if (s.code == abschnitt)
            for (const auto& p : s.positionen)
                if (p.code == code) return &p;
    return nullptr;
}

// Renders the sections compactly, for example "AB:T01,A03 AZ:A03", so a whole layout is compared
// as one string.
std::string Codes(const std::vector<mBGMAbschnitt>& v) {
    std::string r;
    for (const auto& s : v) {
        r += (r.empty() ? "" : " ") + s.code + ":";
        for (std::size_t i = 0; i < s.positionen.size(); ++i) r += (i ? "," : "") + s.positionen[i].code;
    }
    return r;
}

TEST(mBGM2017Positionen, SaetzeDieVon2018Abweichen) {
    struct Fall {
        int flag;  // 1-based position in AbZu
        long double ab;
        const char* abschnitt;
        const char* code;
        long double satz2017, betrag2017, satz2018, betrag2018;
    } faelle[] = {
        {10, 1000, "AB", "Z01", 30.45L, 304.50L, 16.4L, 164.00L},
        {5, 1000, "AB", "A11", 0.1L, -1.00L, 3.0L, -30.00L},
        // The training levy of May 2019: 0.5 % in 2018, always 0.35 % in 2017.
        {11, 1000, "AB", "Z05", 0.35L, 3.50L, 0.5L, 5.00L},
        // A10 under AB: 2018 writes it rounded to cents, 2017 as calculated.
        {4, 100.01L, "AB", "A10", 6.35L, -6.350635L, 6.35L, -6.35L},
    };
    for (const auto& f : faelle) {
        Abrechnungssatz a = Satz(f.ab);
        // The table's flag numbers are 1-based, hence the minus one.
        a.AbZu[static_cast<std::size_t>(f.flag - 1)] = '1';
        const auto v17 = mBGMAbschnitte(a, Edition2017());
        const auto v18 = mBGMAbschnitte(a, Edition2018());
        const mBGMPosition* p17 = Position(v17, f.abschnitt, f.code);
        const mBGMPosition* p18 = Position(v18, f.abschnitt, f.code);
        // Stops this case before a null pointer would be dereferenced below.
        ASSERT_TRUE(p17 && p18) << f.code;
        EXPECT_NEAR(static_cast<double>(p17->satz), static_cast<double>(f.satz2017), 1e-12) << f.code;
        EXPECT_NEAR(static_cast<double>(p17->betrag), static_cast<double>(f.betrag2017), 1e-9) << f.code;
        EXPECT_NEAR(static_cast<double>(p18->satz), static_cast<double>(f.satz2018), 1e-12) << f.code;
        EXPECT_NEAR(static_cast<double>(p18->betrag), static_cast<double>(f.betrag2018), 1e-9) << f.code;
    }
    // The sum takes the amount rounded to cents in both editions.
    Abrechnungssatz a = Satz(1000);
    a.AbZu[9] = '1';
    // The pointer refers into the temporary vector, which lives until the end of this full
    // expression, where the pointer is used.
    EXPECT_NEAR(static_cast<double>(mBGMSummenbeitrag(*Position(mBGMAbschnitte(a, Edition2017()), "AB", "Z01"))), 304.50,
                1e-9);
    // Z01 under SZ and SO at 30.45 % as well.
    a.SVBeitragsGrundlageSonderzahlung = 200;
    // With a special-payment basis of 200, SZ gives 30.45 % of 200 = 60.90, and SO gives 30.45 %
    // of 1000 + 200 = 365.40.
    a.VonDatum = 3;
    const auto v = mBGMAbschnitte(a, Edition2017());
    EXPECT_NEAR(static_cast<double>(Position(v, "SZ", "Z01")->betrag), 60.90, 1e-9);
    EXPECT_NEAR(static_cast<double>(Position(v, "SO", "Z01")->betrag), 365.40, 1e-9);
}

// With fiktiveBMG 500, 2017 writes AZ:A02 at -10.00 and no A01 for these groups, while 2018 writes
// A01 at -5.00.
TEST(mBGM2017Positionen, AltersteilzeitNachDerSonderzahlungsgruppe) {
    Abrechnungssatz a = Satz(0);
    a.AMPFG_RueckVerrGruppe = "N25c";
    a.AMPFG_RueckVerrGruppe_SZ = "N25b";
    a.fiktiveBMG = 500;
    const auto v17 = mBGMAbschnitte(a, Edition2017());
    const auto v18 = mBGMAbschnitte(a, Edition2018());
    ASSERT_NE(Position(v17, "AZ", "A02"), nullptr);
    EXPECT_NEAR(static_cast<double>(Position(v17, "AZ", "A02")->betrag), -10.00, 1e-9);
    EXPECT_EQ(Position(v17, "AZ", "A01"), nullptr);
    ASSERT_NE(Position(v18, "AZ", "A01"), nullptr);
    EXPECT_NEAR(static_cast<double>(Position(v18, "AZ", "A01")->betrag), -5.00, 1e-9);

    // Only the special-payment group decides in 2017.
    a.AMPFG_RueckVerrGruppe = "N25a";
    // With these groups, 2017 writes no AZ section at all, while 2018 writes AZ:A03.
    a.AMPFG_RueckVerrGruppe_SZ = "N25d";
    EXPECT_EQ(Codes(mBGMAbschnitte(a, Edition2017())), "AB:T01,A03");
    EXPECT_EQ(Codes(mBGMAbschnitte(a, Edition2018())), "AB:T01,A03 AZ:A03");
}

// In 2017 a provision amount of 15.30 adds a BB section with Z04, using that amount as its basis
// and 0 as its amount; 2018 writes no BB here. A surcharge of 20 alone writes nothing in 2017, but
// BB:Z04 on a basis of 800 in 2018.
TEST(mBGM2017Positionen, BBAufDemVorsorgebetrag) {
    Abrechnungssatz a = Satz(0);
    a.BMVGbetrag = 15.3L;
    a.MVzuschlag = 0;
    auto v = mBGMAbschnitte(a, Edition2017());
    EXPECT_EQ(Codes(v), "BV:V01 BB:Z04");
    EXPECT_NEAR(static_cast<double>(v[1].basis), 15.30, 1e-9);
    EXPECT_EQ(v[1].positionen[0].betrag, 0);
    EXPECT_EQ(Codes(mBGMAbschnitte(a, Edition2018())), "BV:V01");

    a.BMVGbetrag = 0;
    a.MVzuschlag = 20;
    EXPECT_EQ(Codes(mBGMAbschnitte(a, Edition2017())), "");
    v = mBGMAbschnitte(a, Edition2018());
    EXPECT_EQ(Codes(v), "BB:Z04");
    EXPECT_NEAR(static_cast<double>(v[0].basis), 800.0, 1e-9);
}

// ---- writer --------------------------------------------------------------

std::string H(const std::string& text) { return text + std::string(99 - text.size(), '-') + "\r\n"; }

// The whole content of the 2017 notice file, written where 2018 writes ELDA records.
const std::string kHinweis = "Die elektronische Übermittlung der mBGM wird in Kürze verfügbar sein.\r\n";
// Always passed through the base fixture's Pfad before the file is read or checked.
const char* const kDatei = "ELDA\\FIRMA20180303.mBGM";

// The booking proposal that ends each report, with the account numbers that appear when no
// settings file in the program folder supplies others.
const std::string kKontierung = "\r\nKontierungsvorschlag SV-Beiträge:\r\n" + std::string(36, '-') +
                                "\r\n"
                                " Dienstnehmeranteil     3695 /      \r\n"
                                " Dienstgeberanteil      6500 /      \r\n"
                                " MV-Beiträge            6562 /      \r\n"
                                " Service-Entgelte       6570 /      \r\n"
                                " Verbindlichkeiten SV        / 3600 \r\n" +
                                std::string(36, '-') + "\r\n";

// Runs the base report fixture in the 2017 edition with a fixed clock. The form is set to March
// 2018, all employees, and no ELDA file. TearDown restores 2018 before the base fixture tears
// down.
class mBGM2017Test : public BerichtTest {
protected:
    void SetUp() override {
        BerichtTest::SetUp();
        EditionWaehlen(2017);
        UhrSetzen(&uhr);
        Dienstgeberdaten.DGName = "Muster GmbH";
        Dienstgeberdaten.DGBeitragsKontonummer = "987654";
        Dienstgeberdaten.DGTelefon = "01 234";
        Dienstgeberdaten.DGEMail = "a@b.at";
        dlg->AbfrageJahrEdit.SetText("2018");
        dlg->AbfrageMonatVonEdit.SetText("3");
        dlg->AbfrageMonatBisEdit.SetText("3");
        dlg->nurEinePersNrEdit.SetText("");
        dlg->ELDADateiCheckBox.SetChecked(false);
    }
    void TearDown() override {
        UhrSetzen(nullptr);
        EditionWaehlen(2018);
        BerichtTest::TearDown();
    }
    // The first call, with 1, only gathers sums; the second, with 0, writes the report and the
    // file. Every output check needs both calls, in this order.
    void Lauf() {
        mBGMErstellen("FIRMA", "ABR", 3, 3, 2018, 0, 1);
        mBGMErstellen("FIRMA", "ABR", 3, 3, 2018, 0, 0);
    }
    // Employee from the base helper Dn, named "Al", given the first name shown in VONA.
    static Personalsatz Al() {
        Personalsatz p = Dn(1, "Al");
        p.Vorname = "Eva";
        return p;
    }
    // A March 2018 record for employee 1 with group D1, current rate 12 and no flags set, so T01
    // alone gives 12 % of the basis.
    static Abrechnungssatz Lohn(long double ab) {
        Abrechnungssatz a = Abr(1, 3, 2018);
        a.mBSGR = "D1";
        a.SVBeitragsgrundlage = ab;
        a.BeitragssatzLfd = 12;
        a.AbZu = std::string(50, '0');
        return a;
    }
    // The report header up to BZRM; the package-total lines differ per test and are passed in.
    static std::string Kopf(const std::string& gsvzUndSumme) {
        return "mBGM - Monatliche Beitragsgrundlagenmeldung\r\n"
               "Firma Muster GmbH Mandant FIRMA Monat 3-2018\r\n"
               "Dieser Bericht wird mit dem ELDA-Modul auch zur elektronischen Übermittlung an die SV verfügbar "
               "sein.\r\n"
               "\r\n" +
               H("mBGM-Paket") +
               "REFP Paketreferenzwert:       FIRMA2018351479\r\n"
               "BKNR Beitragskontonummer:     987654\r\n"
               "DGNA Dienstgebername:         Muster GmbH\r\n"
               "MPKE Paketkennung:            FIRMA-201835-1479\r\n"
               "JAGB Jährliche Abrechn.gfg:   N\r\n"
               "DTEL Dienstgeber Telefonnr.:  01 234\r\n"
               "MAIL DG Mailadresse:          a@b.at\r\n"
               "BZRM Beitragszeitraum MMJJJJ  032018\r\n" +
               gsvzUndSumme;
    }

    FesteUhr uhr{Zeitpunkt{{2018, 3, 5}, 14, 7, 9, 0}};
};

// 424.50 is T01's 120.00 plus Z01's 304.50, the same total shown in GSUM and VSUM.
TEST_F(mBGM2017Test, GanzerBerichtUndHinweisdatei) {
    Personal({Al()});
    Abrechnungssatz r = Lohn(1000);
    r.AbZu[9] = '1';  // Z01
    r.VVON = 1;
    r.KEUE = true;
    Abrechnungen({r});
    mBGMErstellen("FIRMA", "ABR", 3, 3, 2018, 0, 1);
    // The first pass only gathers: the file comes with the second.
    EXPECT_FALSE(std::filesystem::exists(Pfad(kDatei)));
    EXPECT_NEAR(static_cast<double>(mBGMBeitragssummen[1]), 424.50, 1e-9);
    EXPECT_EQ(mBGMAnzahl, 1);
    // The gathering pass leaves a marker line in the report, right after the header text.
    EXPECT_NE(Bericht().find("verfügbar sein.\r\nTESTAUSGABE INITARRAY 1. Durchlauf\r\n\r\n"), std::string::npos);
    mBGMErstellen("FIRMA", "ABR", 3, 3, 2018, 0, 0);
    // Only after the second pass does the notice file exist, holding just the notice.
    EXPECT_EQ(Lesen(Pfad(kDatei).string()), kHinweis);

    const std::string erwartet =
        Kopf("GSVZ Vorzeich Ges. Beiträge   ?\r\n"
             "GSUM Gesamtsumme d.Beiträge   " +
             std::string(25, ' ') +
             "424,50\r\n"
             "ANZM Anzahl der mBGM im Paket 1\r\n") +
        "\r\n" + H("---mBGM") +
        "REFW Referenzwert der Meldung  Al--------0001-201835-1479\r\n"
        "REFU Refwert ursprüngl.Meldung \r\n"
        "REFV Refwert VSNR Anforderung  \r\n"
        "VSNR Versicherungsnummer       0000000000\r\n"
        "FANA Familienname/Nachname     Al" +
        std::string(68, ' ') +
        "\r\n"
        "VONA Vorname                   Eva" +
        std::string(67, ' ') +
        "\r\n"
        "VSUM Summe der Beiträge        " +
        std::string(25, ' ') +
        "424,50\r\n"
        "VERG Verrechnungsgrundlage     \r\n"
        "INF1 1. Informationsfeld für den Dienstgeber 12 a/n\r\n"
        "INF2 2. Informationsfeld für den Dienstgeber 12 a/n\r\n"
        "\r\n" +
        H("------Tarifblock") +
        "BSGR Beschäftigtengruppe       D1  \r\n"
        "ERGB Block für 5 Ergänzungen   " +
        std::string(15, ' ') + "\r\n\r\n" + H("---------Verrechnungsbasis") +
        "AB allgemeine Beitragsgrundlage                           " + std::string(14, ' ') + "1000,00\r\n\r\n" +
        H("------------Verrechnungspositionen") + "T01 Standard-Tarifgruppenverrechnung              Tarif % " +
        std::string(16, ' ') + "12,00\r\n" + std::string(50, ' ') + "Beitrag " + std::string(5, ' ') +
        "120,00\r\n"
        "Z01 Dienstgeberabgabe (PV+KV)                             " +
        std::string(5, ' ') + "304,50\r\n" + kKontierung;
    EXPECT_EQ(Bericht(), erwartet);
    EXPECT_EQ(mBGMAnzahl, 1);
    // A run with all its files present shows no dialog.
    EXPECT_TRUE(dialoge.log.empty());
}

// The first record has a negative basis and a provision amount, the second only a surcharge. The
// checks look for single pieces of the report rather than comparing it whole.
TEST_F(mBGM2017Test, VorsorgeZeilenUndNegativeSumme) {
    Personal({Al()});
    Abrechnungssatz r = Lohn(-100);
    r.BMVGbetrag = 15.3L;
    Abrechnungssatz ohneBB = Lohn(0);
    ohneBB.Teilabrechnung = 1;
    ohneBB.MVzuschlag = 20;
    Abrechnungen({r, ohneBB});
    Lauf();
    const std::string b = Bericht();
    auto enthaelt = [&](const std::string& t) { EXPECT_NE(b.find(t), std::string::npos) << t; };
    enthaelt("V01 Betriebliche Vorsorge                                 " + std::string(6, ' ') + "15,30\r\n" +
             H("---------Verrechnungsbasis").insert(0, "\r\n"));
    enthaelt("BB Beitrag zur BV                                         " + std::string(16, ' ') + "15,30\r\n");
    // The second record, without a provision amount, has its tariff block only.
    enthaelt("Z04 BV-Zuschlag bei jährlicher Zahlung                    " + std::string(7, ' ') + "0,00\r\n\r\n" +
             H("------Tarifblock") + "BSGR Beschäftigtengruppe       D1  \r\nERGB Block für 5 Ergänzungen   " +
             std::string(15, ' ') + "\r\n" + kKontierung);
    // T01 -12.00 + V01 15.30; the 20.00 of the second record is not added.
    enthaelt("VSUM Summe der Beiträge        " + std::string(27, ' ') + "3,30\r\n");
    // None of these lines appear in the 2017 report.
    EXPECT_EQ(b.find("SART"), std::string::npos);
    EXPECT_EQ(b.find("SANR"), std::string::npos);
    // Under BB only the basis line appears, with no contribution line for the 15.30.
    EXPECT_EQ(b.find("Beitrag " + std::string(6, ' ') + "15,30"), std::string::npos);
    EXPECT_EQ(b.find("Paket-ENDE"), std::string::npos);
    EXPECT_EQ(b.find("SUMMEN"), std::string::npos);

    // A negative package total still shows "?".
    Abrechnungen({Lohn(-100)});
    Lauf();
    // rfind starting at 0 can match only at the very start, so this checks that the report begins
    // with the header. With T01 at -12.00, the sign field still shows "?".
    EXPECT_EQ(Bericht().rfind(Kopf("GSVZ Vorzeich Ges. Beiträge   ?\r\n"
                                   "GSUM Gesamtsumme d.Beiträge   " +
                                   std::string(25, ' ') + "-12,00\r\n"),
                              0),
              0u);
}

// The cancellation is chosen by the combo box text. It adds "_STO" to the notice file name, while
// the report keeps its full content.
TEST_F(mBGM2017Test, StornoWahlGibtVollenBerichtMitSTOImNamen) {
    dlg->ELDASatzartComboBox.Items().Add("Storno Beitragsnachweisung");
    dlg->ELDASatzartComboBox.SetText("Storno Beitragsnachweisung");
    ASSERT_EQ(dlg->ELDASatzartComboBox.Text(), "Storno Beitragsnachweisung");
    Personal({Al()});
    Abrechnungen({Lohn(1000)});
    Lauf();
    EXPECT_EQ(Lesen(Pfad("ELDA\\FIRMA20180303_STO.mBGM").string()), kHinweis);
    const std::string b = Bericht();
    EXPECT_NE(b.find(H("------Tarifblock")), std::string::npos);
    EXPECT_NE(b.find("VSUM Summe der Beiträge        " + std::string(25, ' ') + "120,00\r\n"), std::string::npos);
}

// A file that cannot be read ends the command with one message naming it:
// no notice file (an earlier one is gone), no second pass.
TEST_F(mBGM2017Test, BelegteDateiGibtKeineDatei) {
    // A first run creates the notice, so the test can show that the failing run removes it.
    Personal({Al()});
    Abrechnungen({Lohn(1000)});
    Lauf();
    ASSERT_EQ(Lesen(Pfad(kDatei).string()), kHinweis);
    std::filesystem::remove("FIRMA.ABR");
    // Cleared so the final check sees only the failing run's messages.
    dialoge.log.clear();
    // The failure ends the command with StillerAbbruch, so the second call inside Lauf is never
    // reached.
    EXPECT_THROW(Lauf(), ui::StillerAbbruch);
    EXPECT_FALSE(std::filesystem::exists(Pfad(kDatei)));
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Die Abrechnungsdatei \"FIRMA.ABR\" ist nicht vorhanden "
                                                        "oder wird gerade von einem anderen Programm verwendet."});
}

// Pointing the program name into "prog" makes the run take its account numbers from prog/K_QZ.ini,
// not from the "x" files in the working folder. K_BN.txt holds the legend that only the 2018
// writer appends.
TEST_F(mBGM2017Test, KontierungOhneLegende) {
    std::filesystem::create_directory("prog");
    ui::Anwendung().SetExeName((std::filesystem::current_path() / "prog" / "QZ2017").string());
    for (const char* n : {"K_QZ.ini", "Buchvorschlag.exe", "K_LG.txt", "K_LDDK.txt"}) Schreiben(n, "x");
    Schreiben("K_BN.txt", "LEGENDE\r\n");
    Schreiben("prog/K_QZ.ini", "[K_QZ]\r\nedit17=1111\r\nedit18=2222\r\nedit19=3333\r\nedit20=4444\r\nedit21=5555\r\n");
    Personal({Al()});
    // With no payroll records, the report ends right after the booking proposal, so its tail can
    // be compared directly.
    Abrechnungen({});  // no payroll: the report ends with the booking proposal
    Lauf();
    const std::string ohneLegende = "\r\nKontierungsvorschlag SV-Beiträge:\r\n" + std::string(36, '-') +
                                    "\r\n"
                                    " Dienstnehmeranteil     1111 /      \r\n"
                                    " Dienstgeberanteil      2222 /      \r\n"
                                    " MV-Beiträge            3333 /      \r\n"
                                    " Service-Entgelte       4444 /      \r\n"
                                    " Verbindlichkeiten SV        / 5555\r\n" +
                                    std::string(36, '-') + "\r\n";
    std::string b = Bericht();
    ASSERT_GE(b.size(), ohneLegende.size());
    EXPECT_EQ(b.substr(b.size() - ohneLegende.size()), ohneLegende);
    // The 2018 writer copies the legend after the same lines.
    {
        // e selects the 2018 edition for the run in this block.
        EditionGewaehlt e(Edition2018());
        Lauf();
    }
    b = Bericht();
    EXPECT_NE(b.find(ohneLegende + "LEGENDE"), std::string::npos);
    // The program name is application state shared with other tests, so it is reset.
    ui::Anwendung().SetExeName("");
}

// One writer is registered in both editions; the edition decides what it
// writes: ELDA records in 2018, the notice in 2017.
TEST_F(mBGM2017Test, DieEditionWaehltWasDerSchreiberSchreibt) {
    // In each edition the register is filled and called, and it must hold mBGMErstellen itself
    // both times. The 2018 file then starts with the ELDA header "00"; the 2017 file holds the
    // notice.
    Personal({Al()});
    Abrechnungen({Lohn(1000)});
    for (const int jahr : {2017, 2018}) {
        SCOPED_TRACE(jahr);
        EditionWaehlen(jahr);
        LohnberichteRegistrieren();
        using Zeiger = decltype(&mBGMErstellen);
        // target yields null unless the stored callable is a function pointer of exactly this
        // type.
        const Zeiger* z = BerichtsprozedurenRegister().mBGMErstellen.target<Zeiger>();
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(*z, &mBGMErstellen);
        (*z)("FIRMA", "ABR", 3, 3, 2018, 0, 1);
        (*z)("FIRMA", "ABR", 3, 3, 2018, 0, 0);
        const std::string datei = Lesen(Pfad(kDatei).string());
        if (jahr == 2017)
            EXPECT_EQ(datei, kHinweis);
        else
            EXPECT_EQ(datei.substr(0, 2), "00");
    }
}

}  // namespace
}  // namespace qz::testing
