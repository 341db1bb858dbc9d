// The annual sixth from the stored payrolls of the year.
#include <gtest/gtest.h>

#include "abrechnung_umgebung.h"
#include "calc/jahressechstel.h"
#include "core/files.h"
#include "data/abrechnungssatz.h"
#include "data/aktueller_dienstgeber.h"

namespace qz::test {
namespace {

// One stored payroll for TestQuelle. The defaults make it count for the case: partial 0, employee
// 1, year 2018.
struct Gespeichert {
    int monat;
    long double brutto;
    int teilNr = 0;
    int personalNr = 1;
    int jahr = 2018;
};

// One sixth case: the current month, the stored payrolls, extra screen settings, and the expected
// JahressechstelEdit text.
struct SechstelFall {
    const char* name;
    int monat;
    std::vector<Gespeichert> gespeichert;
    std::vector<std::string> eingaben;
    std::string sechstel;
};

TEST_F(AbrechnungTest, JahressechstelAusGespeichertenAbrechnungen) {
    // The expected values fit twice the pay per month from the first stored month through the
    // current month. With January only in May: (3000 + 3000) * 2 / 5 = 2400. With none: 3000 * 2 /
    // 1 = 6000. With March and April: 9000 * 2 / 3 = 6000. Partials 0 to 2 and 31 add up, 32 does
    // not. A later month, another employee or another year are ignored, and so is a stored partial
    // of the current month.
    const std::vector<SechstelFall> faelle = {
        {"Jaenner", 1, {{1, 9000}, {12, 9000, 0, 1, 2017}}, {"BruttoEdit=1500,00", "SachbezuegeAbreEdit=100,00"}, "3200"},
        {"Monate 3 und 4", 5, {{3, 3000}, {4, 3000}}, {}, "6000"},
        {"nur Jaenner", 5, {{1, 3000}}, {}, "2400"},
        {"ohne fruehere", 5, {}, {}, "6000"},
        {"Teilabrechnungen 0, 1 und 2", 5, {{3, 3000}, {4, 1000}, {4, 1000, 1}, {4, 1000, 2}}, {}, "6000"},
        {"Teilabrechnung 31 zaehlt, 32 nicht", 3, {{2, 1000, 31}, {2, 5000, 32}}, {}, "4000"},
        {"laufender Monat und andere DN und Jahre zaehlen nicht", 5,
         {{5, 9000, 1}, {4, 9000, 0, 2}, {4, 9000, 0, 1, 2017}, {6, 9000}}, {}, "6000"},
        {"Reduktion", 5, {{3, 3000}, {4, 3000}}, {"J6_reduktionEdit=100,00"}, "5900"},
        {"allgemeines Format", 3, {{1, 1000}}, {"BruttoEdit=1000,00"}, "1333,33333333333"},
        {"Sachbezuege zaehlen", 2, {}, {"SachbezuegeAbreEdit=0,5"}, "6001"},
    };
    for (const SechstelFall& fall : faelle) {
        // SCOPED_TRACE puts the case name on every failure inside this iteration.
        SCOPED_TRACE(fall.name);
        // Each case gets a fresh field store and source, so no earlier case's fields or payrolls
        // leak in.
        SpeicherFelder f;
        Setzen(f, {"MonatComboBox=" + std::to_string(fall.monat), "JahrComboBox=2018", "PersNrEdit=1",
                   "BruttoEdit=3000,00", "SachbezuegeAbreEdit=0,00", "J6_reduktionEdit=0,00"});
        Setzen(f, fall.eingaben);
        TestQuelle quelle;
        for (const Gespeichert& g : fall.gespeichert)
            quelle.Setzen(g.monat, Frueher(g.brutto), g.teilNr, g.personalNr, g.jahr);
        Jahressummen summen;
        JahressechstelBerechnen(f, summen, quelle);
        EXPECT_EQ(f.Text("JahressechstelEdit"), fall.sechstel);
    }
}

TEST_F(AbrechnungTest, JahressummenDerSonderzahlungen) {
    SpeicherFelder f;
    Setzen(f, {"MonatComboBox=6", "JahrComboBox=2018", "PersNrEdit=1", "BruttoEdit=3000,00",
               "SachbezuegeAbreEdit=0,00", "J6_reduktionEdit=0,00", "+JSmanuellCB", "JahressechstelEdit=1234"});
    TestQuelle quelle;
    quelle.Setzen(2, Frueher(3000, 0, 500));
    quelle.Setzen(3, Frueher(3000, 4500, 0, 620));
    quelle.Setzen(3, Frueher(0, 250, 250, 0.5L), 1);
    // The sums start at 1, 2 and 3, so the expected values show they are replaced, not added to.
    Jahressummen summen{1, 2, 3};
    JahressechstelBerechnen(f, summen, quelle);
    // The typed sixth stays; the sums are refreshed.
    Pruefen(f, {"JahressechstelEdit=1234", "SummeLstFreibetrSZEdit=620,5", "SummeSonderZlgEdit=5500"});
    EXPECT_EQ(summen.SummeLstFreibetrSZ, 620.5L);
    EXPECT_EQ(summen.SummeSonderZlg, 5500);
    // 5500 = 4500 + 250 + 500 + 250 adds both special-payment arguments of Frueher. The SV sum
    // 4750 takes only the sonderzahlung argument.
    EXPECT_EQ(summen.SummeSonderZlgSV, 4750);
}

TEST_F(AbrechnungTest, JahressechstelManuellBerechnenZaehltTeilabrechnungenNullUndEins) {
    SpeicherFelder f;
    Setzen(f, {"MonatComboBox=5", "JahrComboBox=2018", "PersNrEdit=1", "BruttoEdit=3000,00",
               "SachbezuegeAbreEdit=10,00"});
    TestQuelle quelle;
    quelle.Setzen(1, Frueher(1000));
    quelle.Setzen(4, Frueher(1000), 1);
    quelle.Setzen(4, Frueher(5000), 2);
    // May: 1000 (January) + 1000 (April partial 1) + 3010 current gives 5010. Partial 2's 5000 is
    // left out, unlike in JahressechstelBerechnen.
    EXPECT_EQ(JahressechstelManuellBerechnen(f, quelle), 5010);
    Setzen(f, {"MonatComboBox=1"});
    // In January only the current 3000 + 10 count; the stored January payroll does not.
    EXPECT_EQ(JahressechstelManuellBerechnen(f, quelle), 3010);
}

TEST_F(AbrechnungTest, JahressechstelAusDerAbrechnungsdatei) {
    auto satz = [](int monat, int teilNr, int personalNr, int jahr, long double brutto) {
        Abrechnungssatz a;
        a.Monat = monat;
        a.Jahr = jahr;
        a.PersonalNr = personalNr;
        a.Teilabrechnung = teilNr;
        a.Brutto = brutto;
        a.Sonderzahlung = 100;
        return AbrechnungssatzKodieren(a);
    };
    Bytes datei;
    for (const Bytes& s : {satz(3, 0, 1, 2018, 3000), satz(4, 0, 1, 2018, 1000), satz(4, 0, 2, 2018, 7000),
                           satz(4, 0, 1, 2017, 7000), satz(4, 0, 1, 2018, 3000)})
        datei.insert(datei.end(), s.begin(), s.end());
    // The file is written into the working folder the fixture made for this test, where
    // AbrechnungsDatei("FIRMA") reads it.
    DateiErsetzen("FIRMA.ABR", datei);

    SpeicherFelder f;
    Setzen(f, {"MonatComboBox=5", "JahrComboBox=2018", "PersNrEdit=1", "BruttoEdit=3000,00",
               "SachbezuegeAbreEdit=0,00", "J6_reduktionEdit=0,00"});
    Jahressummen summen;
    // The later of the two records of April wins.
    JahressechstelBerechnen(f, summen, AbrechnungsDatei("FIRMA"));
    // Employee 1 in 2018: March and the later April record, 3000 each, plus 3000 current give 9000
    // * 2 / 3 = 6000. Their special payments give 100 + 100 = 200.
    Pruefen(f, {"JahressechstelEdit=6000", "SummeSonderZlgEdit=200"});

    // A missing payroll file holds no payrolls.
    JahressechstelBerechnen(f, summen, AbrechnungsDatei("ANDERE"));
    Pruefen(f, {"JahressechstelEdit=6000", "SummeSonderZlgEdit=0"});

    // The whole run on the program's state and the current employer's file.
    const std::string vorher = AktuellerDienstgeber;
    // The full run reads the global employer name, so it is set only for this call and restored
    // right after.
    AktuellerDienstgeber = "FIRMA";
    Abrechnungsumgebung u({"MonatComboBox=5", "GehaltEdit=3000,00"});
    AbrechnungBerechnen(u.f);
    AktuellerDienstgeber = vorher;
    // Here the run formats the sum as "200,00", unlike the bare "200" from JahressechstelBerechnen
    // alone. GehaltEdit feeds BruttoEdit.
    Pruefen(u.f, {"JahressechstelEdit=6000", "SummeSonderZlgEdit=200,00", "BruttoEdit=3000,00"});
    // The run without arguments keeps its sums in the state that Abrechnungszustand() returns.
    EXPECT_EQ(Abrechnungszustand().jahressummen.SummeSonderZlgSV, 200);
}

}  // namespace
}  // namespace qz::test
