// The annual wage slip files: the ".BG" record and the ".LF" records "I1"
// and "L1" against records written out by position, the annual sums and
// months, and whole runs with their file names, selection and messages.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/cp1252.h"
#include "core/files.h"
#include "data/abrechnungssatz.h"
#include "data/aktueller_dienstgeber.h"
#include "data/dienstgebersatz.h"
#include "data/personalsatz.h"
#include "editions/edition.h"
#include "elda/eldarahmen.h"
#include "elda/lohnzettel_elda.h"
#include "elda/lohnzettel_finanz.h"
#include "reports/lohnberichte.h"
#include "reportui/dispatch.h"
#include "reportui/druoptform.h"
#include "ui/application.h"
#include "ui/testing/recording_shell.h"
#include "ui/testing/scripted_dialogs.h"

namespace qz::test {
namespace {

// Builds the blank padding for the fixed-width fields of the expected records, so each value plus
// its padding fills the field length implied by the column numbers beside it.
std::string Leer(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
// "brelixon Vers. 2018.11.28 - ZUZ" cut to 30.
const std::string kSoftware = "brelixon Vers. 2018.11.28 - ZU";

// Fixture for every test here. Each test runs with a fresh temporary folder as the working
// directory, so the FIRMA.PER, FIRMA.ABR and ELDA folder of one test never meet those of another.
// It also fixes the clock, the 2018 edition, one print-options form, and the employer data that
// the header, I1 and trailer records draw on.
class Lohnzettel : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before the working directory changes, so TearDown can step out of the temporary
        // folder before deleting it.
        vorher_ = std::filesystem::current_path();
        std::string muster = (std::filesystem::temp_directory_path() / "qzlohnzettel-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in the buffer itself. That is why the string's own
        // data is passed, and why muster then names the created folder. A null result ends SetUp
        // through the ASSERT.
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        ordner_ = muster;
        std::filesystem::current_path(ordner_);
        // The fixed clock's 2018-11-20 09:08:07 appears as "20181120" and "090807" in the I1 and
        // L1 records.
        UhrSetzen(&uhr);
        EditionWaehlen(2018);
        // Freeing all forms first makes the form created next the one the runs read their
        // selections from, reached here through dlg.
        ui::Anwendung().FreeAll();
        dlg = &ui::Anwendung().CreateForm<TDruOptForm>();
        // The company code is the stem of FIRMA.PER, FIRMA.ABR and ELDA file names such as
        // FIRMA20180112.BG.
        AktuellerDienstgeber = "FIRMA";
        // Reset to defaults first so that no employer field set by an earlier test reaches the
        // records; only the fields below are filled.
        Dienstgeberdaten = {};
        Dienstgeberdaten.DGName = "Müller Bau GmbH";
        Dienstgeberdaten.DGAnrede = "Firma";
        Dienstgeberdaten.DGStrasse = "Hauptstraße 1";
        Dienstgeberdaten.DGLandeskennung = "A";
        Dienstgeberdaten.DGPlz = "1010";
        Dienstgeberdaten.DGOrt = "Wien";
        Dienstgeberdaten.DGTelefon = "01/234567";
        Dienstgeberdaten.DGVersTraegerCode = "19";
        // Written zero-padded to seven digits as "0012345" in the I1, L1, SV and trailer records.
        Dienstgeberdaten.DGDvrNummer = "12345";
        Dienstgeberdaten.DGFinanzamtNr = "7";
        Dienstgeberdaten.DGSteuernummer = "12/345-6789";
        Dienstgeberdaten.DGBeitragsKontonummer = "987654";
    }
    // Undoes the global state that SetUp changed. The working directory must be restored before
    // remove_all, because the temporary folder stays current until then.
    void TearDown() override {
        UhrSetzen(nullptr);
        EditionWaehlen(2018);
        Dienstgeberdaten = {};
        ui::Anwendung().FreeAll();
        std::filesystem::current_path(vorher_);
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::filesystem::remove_all(ordner_, ec);
    }
    // Reads in binary so the CR LF separators survive for Zeilen. A missing file yields an empty
    // string, which Zeilen turns into one empty line that the count and length checks reject.
    static std::string Lesen(const std::string& name) {
        std::ifstream ein(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(ein), {}};
    }
    // Splits on CR LF and keeps whatever follows the last separator, so "a\r\nb" gives {"a", "b"}.
    // A file ending in CR LF would give a trailing empty element, which the per-line length checks
    // would reject.
    static std::vector<std::string> Zeilen(const std::string& inhalt) {
        std::vector<std::string> z;
        std::size_t pos = 0;
        for (;;) {
            const std::size_t ende = inhalt.find("\r\n", pos);
            if (ende == std::string::npos) {
                z.push_back(inhalt.substr(pos));
                return z;
            }
            z.push_back(inhalt.substr(pos, ende - pos));
            pos = ende + 2;
        }
    }
    // Employee 5, whose fields land at fixed places in the expected records. SVNr "123456789"
    // appears as "1234567890" in L1 and "0123456789" in the SV record. Partner number "4711"
    // becomes "0000004711", SozialeStellung 12 is cut to "1", PREI 10 becomes "+0000001000", WERK
    // 3 becomes "03" and Aufrollung -5 becomes "-0000000500".
    static Personalsatz Huber() {
        Personalsatz p;
        p.PersonalNr = 5;
        p.SVNr = "123456789";
        p.Vorname = "Anna";
        p.FamName = "Huber";
        p.Strasse = "Gasse 2";
        p.PLZ = 1020;
        p.Ort = "Wien";
        p.EldaReferenzNr = "REF1";
        p.SozialeStellung = 12;
        p.Staat = "A";
        p.SVNrPartner = "4711";
        p.Beitragsgruppe = "N14k";
        p.Geringf = true;
        p.SZanspruch = true;
        p.weiblich = true;
        p.Alleinverdiener = true;
        p.AnzahlKinder = 2;
        p.WERK = 3;
        p.PREI = 10;
        p.Aufrollung = -5;
        return p;
    }
    // Annual sums for the L1 and SV record tests, several of which combine in the output. For
    // example, sonderzahlung 200 + szSVfrei 50 - sechstelUeberschreitung 25 gives "+0000022500",
    // and svGrundlage 900 + fiktiveBMG 100 - teilentgelt 50 gives "0095000".
    static LohnzettelSummen Summen() {
        LohnzettelSummen s;
        s.brutto = 1000;
        s.sonderzahlung = 200;
        s.szSVfrei = 50;
        s.sonstSZ = 30;
        s.sachbezuege = 20;
        s.sonstFreibetraege = 15.5L;
        s.sechstelUeberschreitung = 25;
        s.svAbzuege = 180;
        s.svDNSZ = 35;
        s.sonstSZSV = 4;
        s.svDN = 150;
        s.pendler = 12;
        s.lstGesamt = 100;
        s.sonstLst = 3;
        s.freibetragMitteilung = 8;
        s.spesen = 7.25L;
        s.svGrundlage = 900;
        s.fiktiveBMG = 100;
        s.teilentgelt = 50;
        s.tageTeilentgelt = 3;
        s.svGrundlageSZ = 250;
        s.bmvg = 15.3L;
        s.bmvgUngerundet = 15.3L;
        return s;
    }
    // Encodes the records back to back and replaces FIRMA.PER whole, so each call's list is the
    // complete personnel file for the next run.
    static void PersonalSchreiben(const std::vector<Personalsatz>& saetze) {
        Bytes b;
        for (const auto& s : saetze) {
            const Bytes r = PersonalsatzKodieren(s);
            b.insert(b.end(), r.begin(), r.end());
        }
        DateiErsetzen("FIRMA.PER", b);
    }
    // Likewise for FIRMA.ABR, the payroll file that the runs open from the "ABR" extension they
    // are given.
    static void AbrechnungenSchreiben(const std::vector<Abrechnungssatz>& saetze) {
        Bytes b;
        for (const auto& s : saetze) {
            const Bytes r = AbrechnungssatzKodieren(s);
            b.insert(b.end(), r.begin(), r.end());
        }
        DateiErsetzen("FIRMA.ABR", b);
    }
    // Sets only personnel number, month, year, gross and foreign work; every other field keeps its
    // default.
    static Abrechnungssatz Abr(std::int32_t nr, std::int32_t monat, std::int32_t jahr, long double brutto,
                               long double ausland = 0) {
        Abrechnungssatz r;
        r.PersonalNr = nr;
        r.Monat = monat;
        r.Jahr = jahr;
        r.Brutto = brutto;
        r.AuslandsTaet = ausland;
        return r;
    }
    // The runs also read year, months and the single personnel number from the print-options form,
    // so each run test fills the form first. An empty number goes with the runs over all
    // employees, and "5" with the single-employee run.
    void Zeitraum(const std::string& persNr = "") {
        dlg->AbfrageJahrEdit.SetText("2018");
        dlg->AbfrageMonatVonEdit.SetText("1");
        dlg->AbfrageMonatBisEdit.SetText("12");
        dlg->nurEinePersNrEdit.SetText(persNr);
    }

    FesteUhr uhr{Zeitpunkt{{2018, 11, 20}, 9, 8, 7, 654}};
    ScriptedDialogs dialoge;
    TDruOptForm* dlg = nullptr;
    std::filesystem::path vorher_, ordner_;
};

// Amount fields are 11 characters: a sign, then ten digits of cents. Zero has a blank sign and
// 12.34 becomes "+0000001234". 99999999.99 is the largest amount whose cents fit in ten digits;
// one cent more leaves the digits blank while the sign stays.
TEST_F(Lohnzettel, Betragsfeld) {
    struct Fall {
        long double betrag;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {0, " 0000000000"},          {-12.30L, "-0000001230"}, {12.34L, "+0000001234"},
        {99999999.99L, "+9999999999"}, {100000000.00L, "+          "}, {-100000000.00L, "-          "},
    };
    for (const Fall& f : faelle) {
        // Labels a failure with the expected string, because a mismatch inside the loop would
        // otherwise not say which row failed.
        SCOPED_TRACE(f.erwartet);
        EXPECT_EQ(LohnzettelBetrag(f.betrag), f.erwartet);
    }
}

TEST_F(Lohnzettel, SatzI1) {
    // Assembled field by field. The trailing numbers give each field's 1-based start column, so a
    // field's width is the gap to the next number.
    const std::string erwartet = std::string("I1" "0000002" "ED" "0012345" "94")  // 1-20
                                 + "I" + Leer(13)                                 // 21, 22
                                 + "07" "1234567" "0012345"                       // 35, 37, 44
                                 + "07" "1234567" "0012345"                       // 51, 53, 60
                                 + "LZ" "20181120" "090807" "07"                  // 67, 69, 77, 83
                                 + "Müller Bau GmbH" + Leer(22)                   // 85
                                 + "Firma" + Leer(15)                             // 122
                                 + "Hauptstraße 1" + Leer(24)                     // 142
                                 + "A  "                                          // 179
                                 + "1010" + Leer(6)                               // 182
                                 + "Wien" + Leer(26)                              // 192
                                 + Leer(11)                                       // 222
                                 + "2018" "0000004" "0000004"                     // 233, 237, 244
                                 + Leer(850);                                     // 251
    // Checks the expectation's own length first, so a miscounted padding shows up here rather than
    // as a long string mismatch below.
    ASSERT_EQ(erwartet.size(), 1100u);
    // 2 becomes the sequence number "0000002" at column 3, and 4 fills both seven-digit counts
    // from column 237.
    EXPECT_EQ(LohnzettelI1Satz(2, 2018, 4), erwartet);
}

// The L1 record is built in two calls: the first 295 characters come from LohnzettelL1Anfang and
// the rest from LohnzettelL1Rest. The test checks the joined 1100 characters and the variants for
// cancellation and error indicator.
TEST_F(Lohnzettel, SatzL1) {
    const std::string anfang = std::string("L1" "0000003" "ED" "0012345" "94")  // 1-20
                               + "L" + Leer(13)                                 // 21, 22
                               + "07" "1234567" "0012345"                       // 35, 37, 44
                               + " " "20181120" "090807"                        // 51, 52, 60
                               + "REF1" + Leer(26)                              // 66
                               + "01"                                           // 96: Art 0 as 1
                               + Leer(20) + " "                                 // 98, 118
                               + "N"                                            // 119
                               + "01" "03" "31" "10" "2018"                     // 120-131
                               + "1"                                            // 132: 12 cut
                               + "1234567890"                                   // 133: '0' on the right
                               + "Huber Anna" + Leer(27)                        // 143
                               + Leer(20)                                       // 180
                               + "Gasse 2" + Leer(30)                           // 200
                               + "A  "                                          // 237
                               + "1020" + Leer(6)                               // 240
                               + "Wien" + Leer(26)                              // 250
                               + "J" " " "J" " " "J"                            // 280-284
                               + "0000004711"                                   // 285
                               + " ";                                           // 295
    ASSERT_EQ(anfang.size(), 295u);
    // The zero amount as LohnzettelBetrag writes it, with a blank sign.
    const std::string null = " 0000000000";
    // Takes the gross field and the mark at column 656 as parameters, so one expected layout
    // serves both the normal record and the cancellation, which differ only there.
    const auto rest = [&](const std::string& brutto, const std::string& k) {
        return brutto                                     // 296
               + "+0000001550"                            // 307 other allowances
               + "+0000022500"                            // 318 200 + 50 - 25
               + "+0000018000" "+0000003500" "+0000000400" "+0000015000"  // 329-362
               + null + null                              // 373, 384
               + "+0000001200"                            // 395 commuter
               + null                                     // 406
               + "+0000003000"                            // 417
               + null                                     // 428
               + "+0000005200"                            // 439 30 + 10 + 12
               + "+0000086650"                            // 450 taxable 866.50
               + "+0000010000" "+0000000300" "+0000009700" "+0000002500"  // 461-494
               + null + Leer(11)                          // 505, 516
               + "+0000000800"                            // 527
               + "-0000000500"                            // 538 Aufrollung
               + null + null + "0000" + null              // 549-575
               + "+0000000725"                            // 586
               + null + null + null                       // 597-619
               + " " "00000000" "07" "1234567" "0012345"  // 630-648
               + " " + k                                  // 655, 656
               + null + Leer(38)                          // 657, 668
               + "02" + Leer(12)                          // 706, 708
               + null + "N" + null                        // 720, 731, 732
               + "+0000001000"                            // 743 PREI
               + "03" + null + "00"                       // 754, 756, 767
               + Leer(232) + kSoftware + Leer(70);        // 769, 1001, 1031
    };
    const Personalsatz dn = Huber();
    const LohnzettelSummen s = Summen();
    // Field order as in SatzL1Zeitraum: 1, to-day, 12, first month, last month, year. Here that is
    // March to October 2018 with to-day 31, written as "01" "03" "31" "10" "2018".
    const LohnzettelZeitraum z{1, 31, 12, 3, 10, 2018};

    const std::string satz = LohnzettelL1Anfang(3, LohnzettelArt::Lohnzettel, dn, z) +
                             LohnzettelL1Rest(LohnzettelArt::Lohnzettel, dn, s);
    ASSERT_EQ(satz.size(), 1100u);
    EXPECT_EQ(satz, anfang + rest("+0000130000", " "));

    // Cancellation: gross 0 and "K", all else as before.
    EXPECT_EQ(LohnzettelL1Rest(LohnzettelArt::Storno, dn, s), rest(null, "K"));
    // Error indicator: "J" at 119.
    EXPECT_EQ(LohnzettelL1Anfang(3, LohnzettelArt::Fehlerindikator, dn, z).substr(118, 1), "J");
}

// Columns 120-131 hold from-day, from-month, to-day, to-month and the four-digit year. When the
// last month lies before the to-month 12, that month's own length is used: 31 for October, 29 for
// February 2020 and 2068, 28 for February 2100. Only a last month of 12 takes the to-day argument,
// as 15 in the last row.
TEST_F(Lohnzettel, SatzL1Zeitraum) {
    Personalsatz dn = Huber();
    struct Fall {
        int erster, letzter, bisTag, jahr;
        const char* erwartet;  // positions 120-131
    };
    const Fall faelle[] = {
        {3, 10, 31, 2018, "0103311018"},  // last month before the to-month: its days
        {3, 12, 31, 2018, "0103311218"},  // up to the to-month: the to-day argument
        {1, 2, 31, 2020, "0101290220"},   {1, 2, 31, 2100, "0101280200"},
        {1, 2, 31, 2068, "0101290268"},   {1, 12, 15, 2018, "0101151218"},
    };
    for (const Fall& f : faelle) {
        const LohnzettelZeitraum z{1, f.bisTag, 12, f.erster, f.letzter, f.jahr};
        const std::string satz = LohnzettelL1Anfang(3, LohnzettelArt::Lohnzettel, dn, z);
        const std::string jahr = std::to_string(f.jahr);
        // The table rows carry a two-digit year to stay short, so only their first eight
        // characters are compared and the full year is appended.
        EXPECT_EQ(satz.substr(119, 12), std::string(f.erwartet).substr(0, 8) + jahr) << f.erwartet;
    }
    // A SozialeStellung of 3 is written as "3" at column 132. A set ArtDesLohnzettels of 24
    // replaces the "01" that Huber's zero produced at columns 96-97.
    dn.SozialeStellung = 3;
    dn.ArtDesLohnzettels = 24;
    const std::string satz = LohnzettelL1Anfang(3, LohnzettelArt::Lohnzettel, dn, {1, 31, 12, 1, 12, 2018});
    EXPECT_EQ(satz.substr(131, 1), "3");
    EXPECT_EQ(satz.substr(95, 2), "24");
}

// The SV record of the .BG file is 450 characters, with 1-based start columns beside each piece.
// For example, the amount 15.30 divided by 1.53 % gives the basis 1000.00 at column 371.
TEST_F(Lohnzettel, SatzSV) {
    const std::string erwartet = std::string("40" "0000002" "ED" "0012345" "19")  // 1-20
                                 + "987654    "                                    // 21
                                 + "Müller Bau GmbH" + Leer(55)                   // 31
                                 + "REF1" + Leer(8)                               // 101
                                 + "0123456789"                                   // 113: '0' in front
                                 + "03" "10" "2018"                               // 123, 125, 127
                                 + "0095000"                                      // 131 900 + 100 - 50
                                 + "0025000"                                      // 138
                                 + "003"                                          // 145
                                 + "0005000"                                      // 148
                                 + Leer(4)                                        // 155
                                 + "8"                                            // 159 marginal salaried
                                 + "Huber" + Leer(65)                             // 160
                                 + "Anna" + Leer(66)                              // 230
                                 + "J" "J"                                        // 300, 301
                                 + "01/234567" + Leer(41)                         // 302
                                 + Leer(15)                                       // 352
                                 + "03" "10"                                      // 367, 369
                                 + "0000100000"                                   // 371 15.30 / 1.53 %
                                 + "0000001530"                                   // 381
                                 + Leer(9) + "00000000"                           // 391, 400
                                 + kSoftware + Leer(13);                          // 408, 438
    ASSERT_EQ(erwartet.size(), 450u);
    Personalsatz dn = Huber();
    const LohnzettelSummen s = Summen();
    const LohnzettelSVMonate m{3, 10, 3, 10};
    // The months {3, 10, 3, 10} fill columns 123-126 and 367-370.
    EXPECT_EQ(LohnzettelSVSatz(2, LohnzettelArt::Lohnzettel, dn, s, m, 2018), erwartet);
    // A cancellation changes only the record type, from "40" to "42"; the error indicator leaves
    // the SV record as it is.
    EXPECT_EQ(LohnzettelSVSatz(2, LohnzettelArt::Storno, dn, s, m, 2018).substr(0, 2), "42");
    EXPECT_EQ(LohnzettelSVSatz(2, LohnzettelArt::Fehlerindikator, dn, s, m, 2018), erwartet);

    // Column 159 carries a group digit and column 300 a flag. In these cases a worker gives "1", a
    // salaried employee "5", marginal employees "7" or "8", and the free employee "9". Column 300
    // stays blank unless the employee is marginal; it then reads "J" for "N14k" and "M24o" and "N"
    // for "n14k" and "X".
    struct Art {
        bool arbeiter, geringf, frei;
        const char* gruppe;
        const char* erwartet;  // 159, 300
    };
    const Art arten[] = {
        {true, false, false, "N14k", "1 "}, {false, false, false, "N14k", "5 "}, {true, true, false, "N14k", "7J"},
        {false, true, false, "n14k", "8N"}, {false, true, false, "M24o", "8J"}, {true, true, true, "X", "9N"},
    };
    for (const Art& a : arten) {
        dn.Arbeiter = a.arbeiter;
        dn.Geringf = a.geringf;
        dn.freierDN = a.frei;
        dn.Beitragsgruppe = a.gruppe;
        const std::string satz = LohnzettelSVSatz(2, LohnzettelArt::Lohnzettel, dn, s, m, 2018);
        EXPECT_EQ(satz.substr(158, 1) + satz.substr(299, 1), a.erwartet) << a.erwartet;
    }
    // A negative basis carries its sign in place of the leading '0'.
    LohnzettelSummen minus;
    // A default LohnzettelSummen with only a negative basis. -12.30 is written as "-001230", the
    // sign taking the place of the leading zero seen in "0095000".
    minus.svGrundlage = -12.3L;
    EXPECT_EQ(LohnzettelSVSatz(2, LohnzettelArt::Lohnzettel, dn, minus, m, 2018).substr(130, 7), "-001230");
}

// Each Addieren call rounds the record's amounts to cents before adding them. r is reused between
// the two calls, so every field not changed in between counts twice.
TEST_F(Lohnzettel, SummenRundenUndAuswaehlen) {
    LohnzettelSummen s;
    Abrechnungssatz r;
    r.Monat = 12;
    r.Brutto = 0.125L;        // exactly representable: half to even gives 0.12
    r.SonstSZLST = -40;       // a credit is not added
    r.SV_AbzGes = 10.004L;    // with the e-card fee rounded together
    // Rounded together with SV_AbzGes: 10.004 + 0.003 = 10.007 gives 10.01, and both calls add it,
    // giving 20.02.
    r.ServiceEntgelt_eCard = 0.003L;
    // bmvg takes the rounded 1.23 while bmvgUngerundet keeps 1.2345; the second record's zero adds
    // nothing to either.
    r.BMVGbetrag = 1.2345L;
    s.Addieren(r);
    r.Brutto = 0.375L;        // 0.38
    // Positive, so this 2.50 alone makes up sonstLst.
    r.SonstSZLST = 2.5L;
    r.BMVGbetrag = 0;
    r.Monat = 11;
    s.Addieren(r);
    EXPECT_NEAR(static_cast<double>(s.brutto), 0.50, 1e-9);
    EXPECT_NEAR(static_cast<double>(s.sonstLst), 2.50, 1e-9);
    EXPECT_NEAR(static_cast<double>(s.svAbzuege), 20.02, 1e-9);
    EXPECT_NEAR(static_cast<double>(s.bmvg), 1.23, 1e-9);
    EXPECT_NEAR(static_cast<double>(s.bmvgUngerundet), 1.2345, 1e-6);
    // Only December has a contribution.
    EXPECT_EQ(s.bmvgVon, 12);
    // November's record has no contribution, so both contribution months stay at 12.
    EXPECT_EQ(s.bmvgBis, 12);
}

// LohnzettelSVMonateBestimmen takes the payroll months 3 and 10, the sums, and two texts that may
// replace the months. Empty texts keep 3 to 10, a to-text of "9" or "12" replaces the end month,
// and mixed input such as "x3" and "1x1" still yields 3 and 11. Without a contribution, the
// contribution months are 0 and 0 for empty texts and otherwise run from 12 to the given to-month.
// With a contribution from April to September, the start stays 4 and a given to-month replaces the
// end.
TEST_F(Lohnzettel, MonateDesSVSatzes) {
    LohnzettelSummen ohne;  // no severance-fund contribution
    LohnzettelSummen mit;
    mit.bmvgVon = 4;
    mit.bmvgBis = 9;
    struct Fall {
        const LohnzettelSummen* s;
        const char* von;
        const char* bis;
        int svVon, svBis, bmvgVon, bmvgBis;
    };
    const Fall faelle[] = {
        {&ohne, "", "", 3, 10, 0, 0},   {&ohne, "3", "9", 3, 9, 12, 9},  {&ohne, "", "12", 3, 12, 12, 12},
        {&mit, "", "", 3, 10, 4, 9},    {&mit, "x3", "1x1", 3, 11, 4, 11},
    };
    for (const Fall& f : faelle) {
        const LohnzettelSVMonate m = LohnzettelSVMonateBestimmen(3, 10, *f.s, f.von, f.bis);
        EXPECT_EQ(m.svVon, f.svVon) << f.von << "/" << f.bis;
        EXPECT_EQ(m.svBis, f.svBis) << f.von << "/" << f.bis;
        EXPECT_EQ(m.bmvgVon, f.bmvgVon) << f.von << "/" << f.bis;
        EXPECT_EQ(m.bmvgBis, f.bmvgBis) << f.von << "/" << f.bis;
    }
}

// Four employees and six payroll records cover the selection rules. Employee 5 has March and
// October, a 2017 record and a November record with foreign work 40. Employee 6 is deregistered,
// employee 7 has no record, and employee 8 has only a June record with foreign work. The normal
// run writes one SV and one L1 record, both for employee 5.
TEST_F(Lohnzettel, LaufMitAuswahlUndDateien) {
    Personalsatz a = Huber();
    Personalsatz abgemeldet = Huber();
    abgemeldet.PersonalNr = 6;
    abgemeldet.DNabgemeldet = true;
    Personalsatz ohne = Huber();
    ohne.PersonalNr = 7;
    Personalsatz ausland = Huber();
    ausland.PersonalNr = 8;
    ausland.SVNr = "8888888888";
    PersonalSchreiben({a, abgemeldet, ohne, ausland});
    AbrechnungenSchreiben({Abr(5, 3, 2018, 100), Abr(5, 10, 2018, 200), Abr(5, 5, 2017, 999), Abr(6, 4, 2018, 50),
                           Abr(5, 11, 2018, 300, 40), Abr(8, 6, 2018, 70, 5)});
    Zeitraum();

    // Scripts the answer to the closing question, which the log shows last as
    // kELDAFrageLohnzettel.
    dialoge.Antworten({Antwort::Nein});
    // The 0 goes with the all-employee form, in contrast to the 5 of the single-employee run
    // below. false asks for the normal files rather than the foreign-only ones.
    ELDALohnzettelErstellen("FIRMA", "ABR", 1, 1, 31, 12, 2018, 0, false);
    // The run also leaves an empty FIRMA.ELZ in the working folder.
    EXPECT_TRUE(std::filesystem::exists("FIRMA.ELZ"));
    EXPECT_EQ(std::filesystem::file_size("FIRMA.ELZ"), 0u);
    // The names join company, year, and from- and to-month as two digits each, inside an ELDA
    // folder that did not exist in the fresh working folder.
    const auto bg = Zeilen(Lesen("ELDA/FIRMA20180112.BG"));
    const auto lf = Zeilen(Lesen("ELDA/FIRMA20180112.LF"));
    ASSERT_EQ(bg.size(), 3u);
    ASSERT_EQ(lf.size(), 4u);
    for (const auto& z : bg) EXPECT_EQ(z.size(), 450u);
    for (const auto& z : lf) EXPECT_EQ(z.size(), 1100u);
    // Header lines begin with "00". "DMBG" at columns 21-24 names the file kind; the test-data run
    // below writes "TM" in place of "DM".
    EXPECT_EQ(bg[0].substr(0, 2) + bg[0].substr(20, 4), "00DMBG");
    // SV record 2, for SVNr 123456789, covers months 03 to 10 of 2018; the November record with
    // foreign work lies outside that range.
    EXPECT_EQ(bg[1].substr(0, 9) + bg[1].substr(112, 18), "400000002" "0123456789" "0310" "2018");
    // Trailer "99" with sequence 3, the DVR number, carrier code 19, and in its last six digits
    // the file's line count 3. The .LF trailer below carries 94 and 4.
    EXPECT_EQ(bg[2].substr(0, 26), "990000003ED001234519000003");
    EXPECT_EQ(lf[0].substr(0, 2) + lf[0].substr(18, 6) + lf[0].substr(149, 2), "0094DMLF18");
    // I1 counts every employee with a payroll in the period, foreign work or not.
    EXPECT_EQ(lf[1].substr(0, 9) + lf[1].substr(236, 14), "I10000002" "0000002" "0000002");
    // Employee 5's L1 runs from 1 March to 31 October 2018.
    EXPECT_EQ(lf[2].substr(0, 9) + lf[2].substr(119, 12), "L10000003" "01033110" "2018");
    EXPECT_EQ(lf[2].substr(295, 11), "+0000030000");  // 100 + 200, the 2017 and foreign records left out
    EXPECT_EQ(lf[3].substr(0, 26), "990000004ED001234594000004");
    ASSERT_FALSE(dialoge.log.empty());
    EXPECT_EQ(dialoge.log.back().text, kELDAFrageLohnzettel);

    // Foreign work only: its own names, only the records with an amount.
    dialoge.Antworten({Antwort::Nein});
    // Foreign-only mode adds "Ausland" to the names and brings in employee 8. Employee 5's SV
    // record then covers only November ("1111"), and employee 8's covers only June ("0606").
    ELDALohnzettelErstellen("FIRMA", "ABR", 1, 1, 31, 12, 2018, 0, true);
    const auto bgA = Zeilen(Lesen("ELDA/FIRMA20180112Ausland.BG"));
    const auto lfA = Zeilen(Lesen("ELDA/FIRMA20180112Ausland.LF"));
    ASSERT_EQ(bgA.size(), 4u);
    ASSERT_EQ(lfA.size(), 5u);
    EXPECT_EQ(bgA[1].substr(112, 14), "0123456789" "1111");
    EXPECT_EQ(bgA[2].substr(112, 14), "8888888888" "0606");
    // Here the 300.00 is employee 5's November record alone.
    EXPECT_EQ(lfA[2].substr(295, 11), "+0000030000");

    // One employee, cancellation.
    Zeitraum("5");
    // Item 1 selects the cancellation: "_STO" in the names, SV type "42", gross zero and "K" at
    // column 656. The test-data box turns "DM" into "TM" at columns 21-22 of both headers.
    dlg->LohnzettelSatzartComboBox.SetItemIndex(1);
    dlg->ELDATestDatenCheckBox.SetChecked(true);
    dialoge.Antworten({Antwort::Nein});
    // The single-employee run puts "_DN5" into the names, and the I1 count at column 237 becomes
    // 1.
    ELDALohnzettelErstellen("FIRMA", "ABR", 1, 1, 31, 12, 2018, 5, false);
    const auto bgS = Zeilen(Lesen("ELDA/FIRMA_DN520180112_STO.BG"));
    const auto lfS = Zeilen(Lesen("ELDA/FIRMA_DN520180112_STO.LF"));
    ASSERT_EQ(bgS.size(), 3u);
    ASSERT_EQ(lfS.size(), 4u);
    EXPECT_EQ(bgS[0].substr(20, 2), "TM");
    EXPECT_EQ(lfS[0].substr(20, 2), "TM");
    EXPECT_EQ(bgS[1].substr(0, 2), "42");
    EXPECT_EQ(lfS[1].substr(236, 7), "0000001");
    EXPECT_EQ(lfS[2].substr(295, 11), " 0000000000");
    EXPECT_EQ(lfS[2].substr(655, 1), "K");
}

// Line breaks and tabs typed into a name or a town are written as blanks:
// each record stays one line of its length, and no second, forged record
// appears in the file.
TEST_F(Lohnzettel, SteuerzeichenInNamenBleibenEineZeile) {
    // Same as Leer, kept local to this test.
    const auto L = [](int n) { return std::string(static_cast<std::size_t>(n), ' '); };
    Personalsatz p = Huber();
    p.FamName = "Hu\r\nber";
    p.Vorname = "An\tna";
    // A line break followed by text shaped like an SV record: the break must become a blank, and
    // the text must stay inside the town field.
    p.Ort = "Wi\nen\r\n400000099ED0012345";
    // Built from a C string, so the literal ends at its \0 and DGOrt is "Wi\ren"; the CR becomes
    // the blank in "Wi en".
    Dienstgeberdaten.DGOrt = "Wi\ren\0";
    // The explicit length 4 keeps \x01 in the name; both DEL and \x01 come out as blanks in "M B
    // ".
    Dienstgeberdaten.DGName = std::string("M\x7F" "B\x01", 4);
    PersonalSchreiben({p});
    AbrechnungenSchreiben({Abr(5, 3, 2018, 100)});
    Zeitraum();
    dialoge.Antworten({Antwort::Nein});
    ELDALohnzettelErstellen("FIRMA", "ABR", 1, 1, 31, 12, 2018, 0, false);
    const auto bg = Zeilen(Lesen("ELDA/FIRMA20180112.BG"));
    const auto lf = Zeilen(Lesen("ELDA/FIRMA20180112.LF"));
    ASSERT_EQ(bg.size(), 3u);
    ASSERT_EQ(lf.size(), 4u);
    for (const auto& z : bg) EXPECT_EQ(z.size(), 450u);
    for (const auto& z : lf) EXPECT_EQ(z.size(), 1100u);
    // Header: name at 45, town at 100; body: family name at 160, first name at 230.
    EXPECT_EQ(bg[0].substr(44, 45), "M B " + L(41));
    // The header's town field is 20 characters wide; the body's family and first name fields are
    // 70 each.
    EXPECT_EQ(bg[0].substr(99, 20), "Wi en " + L(14));
    EXPECT_EQ(bg[1].substr(159, 70), "Hu  ber" + L(63));
    EXPECT_EQ(bg[1].substr(229, 70), "An na" + L(65));
    EXPECT_EQ(bg[2].substr(0, 26), "990000003ED001234519000003");
    // The character set is built with length 5 so that the NUL character is searched for too.
    for (const auto& z : lf) EXPECT_EQ(z.find_first_of(std::string("\t\r\n\0\x7F", 5)), std::string::npos);
}

TEST_F(Lohnzettel, mBGMModusUndHinweis) {
    PersonalSchreiben({Huber()});
    AbrechnungenSchreiben({Abr(5, 3, 2018, 100)});
    Zeitraum();
    // The temporary stream is flushed and closed at the end of this statement, before the run
    // reads the file.
    std::ofstream("mBGMaktiv.cfg") << "1";
    // Collects the shell calls made while it is in scope, so the test can inspect the folder the
    // run asks to open.
    RecordingShell shell;
    // Answering yes makes the run open the ELDA folder once through the shell, after which the
    // note follows.
    dialoge.Antworten({Antwort::Ja});
    ELDALohnzettelErstellen("FIRMA", "ABR", 1, 1, 31, 12, 2018, 0, false);
    EXPECT_EQ(Zeilen(Lesen("ELDA/FIRMA20180112_nicht_senden.BG")).size(), 3u);
    EXPECT_EQ(Zeilen(Lesen("ELDA/FIRMA20180112.LF")).size(), 4u);
    ASSERT_GE(dialoge.log.size(), 2u);
    EXPECT_EQ(dialoge.log[dialoge.log.size() - 2].text, kELDAFrageLohnzettel);
    EXPECT_EQ(dialoge.log.back().text,
              "HINWEIS: Die Datei *.BG (Lohnzettel SV) ist mit der Verwendung von mBGM nicht mehr zu übermitteln.");
    ASSERT_EQ(shell.aufrufe.size(), 1u);
    // The folder that holds the files: "ELDA" in the working folder.
    EXPECT_EQ(shell.aufrufe[0].ziel,
              Utf8ZuCp1252(std::filesystem::current_path().string()) + std::string(1, kELDATrenner) + "ELDA");
}

// A file that cannot be read: the pair of an earlier run of that name is
// gone and none is written, one message names the file and says that no
// ELDA file was made, and the folder is not offered.
TEST_F(Lohnzettel, DateiNichtVerfuegbarLaesstKeineDateien) {
    // Only FIRMA.PER is written, so the payroll file FIRMA.ABR is missing.
    PersonalSchreiben({Huber()});  // no payroll file
    Zeitraum();
    std::filesystem::create_directory("ELDA");
    // Stale files with the run's names, which the run must delete.
    std::ofstream("ELDA/FIRMA20180112.BG") << "alt";
    std::ofstream("ELDA/FIRMA20180112.LF") << "alt";
    ELDALohnzettelErstellen("FIRMA", "ABR", 1, 1, 31, 12, 2018, 0, false);
    // The ELDA folder exists but is empty: both old files are gone and no new pair is written.
    EXPECT_TRUE(std::filesystem::is_empty("ELDA"));
    // Exactly one dialog, the message; no closing question is asked, and none is scripted.
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Meldung);
    EXPECT_EQ(dialoge.log[0].text,
              ELDAKeineDateiText("Die Abrechnungsdatei \"FIRMA.ABR\" ist nicht vorhanden oder wird gerade von "
                                 "einem anderen Programm verwendet."));
}

// The procedure register is global, so it is cleared before registering and again right after the
// call, keeping this entry away from other tests.
TEST_F(Lohnzettel, AlsBerichtsprozedurRegistriert) {
    BerichtsprozedurenRegister() = Berichtsprozeduren{};
    LohnberichteRegistrieren();
    // LohnberichteRegistrieren must fill the ELDALohnzettelErstellen slot; the call through it
    // then writes the same pair of files as a direct call.
    ASSERT_TRUE(BerichtsprozedurenRegister().ELDALohnzettelErstellen);
    PersonalSchreiben({Huber()});
    AbrechnungenSchreiben({Abr(5, 3, 2018, 100)});
    Zeitraum();
    dialoge.Antworten({Antwort::Nein});
    BerichtsprozedurenRegister().ELDALohnzettelErstellen("FIRMA", "ABR", 1, 1, 31, 12, 2018, 0, false);
    BerichtsprozedurenRegister() = Berichtsprozeduren{};
    EXPECT_EQ(Zeilen(Lesen("ELDA/FIRMA20180112.BG")).size(), 3u);
    EXPECT_EQ(Zeilen(Lesen("ELDA/FIRMA20180112.LF")).size(), 4u);
}

TEST_F(Lohnzettel, Ausgabe2017) {
    // Selects the 2017 edition before the run; TearDown sets 2018 again. In 2017 the headers carry
    // "10" in the .BG and "17" in the .LF at columns 150-151, and both carry "1" followed by
    // blanks at 172-241.
    EditionWaehlen(2017);
    PersonalSchreiben({Huber()});
    AbrechnungenSchreiben({Abr(5, 3, 2018, 100)});
    Zeitraum();
    dialoge.Antworten({Antwort::Nein});
    ELDALohnzettelErstellen("FIRMA", "ABR", 1, 1, 31, 12, 2018, 0, false);
    const auto bg = Zeilen(Lesen("ELDA/FIRMA20180112.BG"));
    const auto lf = Zeilen(Lesen("ELDA/FIRMA20180112.LF"));
    ASSERT_EQ(bg.size(), 3u);
    ASSERT_EQ(lf.size(), 4u);
    EXPECT_EQ(bg[0].substr(149, 2), "10");
    EXPECT_EQ(lf[0].substr(149, 2), "17");
    EXPECT_EQ(bg[0].substr(171, 70), "1" + Leer(69));
    EXPECT_EQ(lf[0].substr(171, 70), "1" + Leer(69));
}

}  // namespace
}  // namespace qz::test
