// The saves and deletions of the payroll screen, which compare the file with
// what the screen started from under the file's lock: a new employee whose
// number was taken meanwhile, an employee or payroll that another program
// changed or stored meanwhile, and an unchanged employee that is not
// written again.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "arbeitsordner_fixture.h"
#include "data/abrechnungsdatei.h"
#include "data/personaldatei.h"
#include "satzdatei_hilfen.h"

namespace qz {
namespace {

using testing::Abr;
using testing::Dn;
using Texte = std::vector<std::string>;
using S = Personalspeicherung;

ino_t Inode(const char* name) {
    struct stat st {};
    ::stat(name, &st);
    return st.st_ino;
}

class SichernTest : public testing::ArbeitsordnerTest {};

// Employees 1 "Auer" and 3 "Berger" in the file; the screen loaded
// "geladen" (or nothing) and stores "satz".
TEST_F(SichernTest, DienstnehmerNurUeberDenGeladenenSatz) {
    struct Fall {
        const char* name;
        Personalsatz satz;
        std::optional<Personalsatz> geladen;  // as the screen read it; none for a new employee
        S ergebnis;
        std::int32_t nr;                      // the number in the file afterwards
        std::vector<std::string> namen;       // family names in file order afterwards
        Texte meldungen;
    };
    Personalsatz neu4 = Dn(4, "Neu");
    Personalsatz neu3 = Dn(3, "Neu");
    neu3.EldaReferenzNr = "3";
    Personalsatz auerNeu = Dn(1, "Auer-Neu");
    Personalsatz fremd = Dn(1, "Auer von anderswo");
    const std::vector<Fall> faelle = {
        {"NeuUnterFreierNummer", neu4, std::nullopt, S::Gespeichert, 4, {"Auer", "Berger", "Neu"},
         {"Datensatz wurde hinzugefügt!"}},
        {"NeuUnterVergebenerNummer", neu3, std::nullopt, S::Umnummeriert, 4, {"Auer", "Berger", "Neu"},
         {"Die Personalnummer 3 wurde inzwischen vergeben; der Dienstnehmer wurde unter der Nummer 4 gespeichert."}},
        {"GeaendertUeberUnveraendertem", auerNeu, Dn(1, "Auer"), S::Gespeichert, 1, {"Auer-Neu", "Berger"}, {}},
        {"UeberEinemFremdGeaendertenNicht", auerNeu, fremd, S::Geaendert, 1, {"Auer", "Berger"}, {}},
        {"UeberEinemGeloeschtenNicht", Dn(2, "Zwei"), Dn(2, "Zwei"), S::Geloescht, 2, {"Auer", "Berger"}, {}},
        {"NummerNull", Dn(0, "Null"), std::nullopt, S::Abgelehnt, 0, {"Auer", "Berger"},
         {"Schlüssel mit Wert: 0 kann nicht angelegt werden! Drücken Sie bitte den Button [ Neu ] bevor Sie Daten "
          "eines neuen Dienstnehmers eingeben."}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        testing::PersonalDateiSchreiben("FIRMA.PER", {Dn(1, "Auer"), Dn(3, "Berger")});
        dialoge.log.clear();
        const Bytes geladen = f.geladen ? PersonalsatzKodieren(*f.geladen) : Bytes{};
        const PersonalsatzSicherung r = PersonalsatzSichern("FIRMA", "PER", f.satz, geladen);
        EXPECT_EQ(r.ergebnis, f.ergebnis);
        EXPECT_EQ(r.personalNr, f.nr);
        Texte namen;
        for (const Personalsatz& p : PersonalsaetzeLesen("FIRMA.PER")) namen.push_back(p.FamName);
        EXPECT_EQ(namen, f.namen);
        EXPECT_EQ(dialoge.Texte(), f.meldungen);
        if (f.ergebnis == S::Umnummeriert) {
            // The reference number that was the old number follows the new one.
            EXPECT_EQ(PersonalsaetzeLesen("FIRMA.PER")[2].EldaReferenzNr, "4");
            EXPECT_EQ(PersonalsatzDekodieren(r.satz.data()).PersonalNr, 4);
        }
    }
}

TEST_F(SichernTest, EinUnveraenderterDienstnehmerWirdNichtNeuGeschrieben) {
    testing::PersonalDateiSchreiben("FIRMA.PER", {Dn(1, "Auer")});
    const ino_t vorher = Inode("FIRMA.PER");
    const PersonalsatzSicherung r =
        PersonalsatzSichern("FIRMA", "PER", Dn(1, "Auer"), PersonalsatzKodieren(Dn(1, "Auer")));
    EXPECT_EQ(r.ergebnis, S::Gespeichert);
    EXPECT_EQ(Inode("FIRMA.PER"), vorher);  // every write renames a new file over the old one
    EXPECT_TRUE(dialoge.Texte().empty());
}

TEST_F(SichernTest, EineGehalteneDateiWirdGemeldet) {
    testing::PersonalDateiSchreiben("FIRMA.PER", {Dn(1, "Auer")});
    testing::AbrechnungsDateiSchreiben("FIRMA.ABR", {});
    testing::FremdGehalten per("FIRMA.PER");
    testing::FremdGehalten abr("FIRMA.ABR");
    EXPECT_EQ(PersonalsatzSichern("FIRMA", "PER", Dn(2, "Neu"), {}).ergebnis, S::Abgelehnt);
    EXPECT_EQ(AbrechnungSichern("FIRMA", "ABR", Abr(1, 8, 2018), {}).ergebnis, Abrechnungsspeicherung::Abgelehnt);
    EXPECT_EQ(dialoge.Texte(), (Texte{"Datei FIRMA.PER wird von einer anderen Anwendung verwendet",
                                      "Datei FIRMA.ABR wird von einer anderen Anwendung verwendet"}));
}

// The payroll of August 2018 of employee 1 is "Alt" in the file (or
// missing); the screen expects "erwartet" and stores "Neu".
TEST_F(SichernTest, AbrechnungNurUeberDerErwarteten) {
    struct Fall {
        const char* name;
        bool vorhanden;                          // "Alt" is in the file
        std::optional<Abrechnungssatz> erwartet;  // what the screen loaded or stored
        Abrechnungsspeicherung ergebnis;
        const char* danach;  // the family name of the record afterwards
    };
    const std::vector<Fall> faelle = {
        {"NeuerSchluessel", false, std::nullopt, Abrechnungsspeicherung::Gespeichert, "Neu"},
        {"InzwischenGespeichert", true, std::nullopt, Abrechnungsspeicherung::Vorhanden, "Alt"},
        {"WieGeladen", true, Abr(1, 8, 2018, 0, "Alt"), Abrechnungsspeicherung::Gespeichert, "Neu"},
        {"InzwischenGeaendert", true, Abr(1, 8, 2018, 0, "Anders"), Abrechnungsspeicherung::Vorhanden, "Alt"},
        {"ErwartetEinAndererSchluessel", true, Abr(1, 7, 2018, 0, "Alt"), Abrechnungsspeicherung::Vorhanden, "Alt"},
        {"InzwischenGeloescht", false, Abr(1, 8, 2018, 0, "Alt"), Abrechnungsspeicherung::Gespeichert, "Neu"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<Abrechnungssatz> saetze{Abr(2, 8, 2018, 0, "Anderer")};
        if (f.vorhanden) saetze.push_back(Abr(1, 8, 2018, 0, "Alt"));
        testing::AbrechnungsDateiSchreiben("FIRMA.ABR", saetze);
        dialoge.log.clear();
        const Bytes erwartet = f.erwartet ? AbrechnungssatzKodieren(*f.erwartet) : Bytes{};
        const AbrechnungSicherung r = AbrechnungSichern("FIRMA", "ABR", Abr(1, 8, 2018, 0, "Neu"), erwartet);
        EXPECT_EQ(r.ergebnis, f.ergebnis);
        const std::vector<Abrechnungssatz> danach = AbrechnungssaetzeLesen("FIRMA.ABR");
        ASSERT_EQ(danach.size(), 2u);
        EXPECT_EQ(danach[1].FamName, f.danach);
        EXPECT_TRUE(dialoge.Texte().empty());
        if (f.ergebnis == Abrechnungsspeicherung::Vorhanden) {
            // With the record found as the expectation, the store goes through.
            EXPECT_EQ(AbrechnungssatzDekodieren(r.vorhanden.data()).FamName, "Alt");
            EXPECT_EQ(AbrechnungSichern("FIRMA", "ABR", Abr(1, 8, 2018, 0, "Neu"), r.vorhanden).ergebnis,
                      Abrechnungsspeicherung::Gespeichert);
            EXPECT_EQ(AbrechnungssaetzeLesen("FIRMA.ABR")[1].FamName, "Neu");
        }
    }
}

}  // namespace
}  // namespace qz

namespace qz {
namespace {

// A record as an older writer may have left it: bytes after the family
// name's length that no reader looks at.
Bytes MitRestbytes(Bytes satz, std::size_t famNameOffset) {
    for (std::size_t i = famNameOffset + 1 + satz[famNameOffset]; i < famNameOffset + 51; ++i) satz[i] = 'x';
    return satz;
}

// The deletions that compare with what the screen loaded: they remove the
// records only while the file holds what the screen loaded (compared as
// decoded, so bytes no reader looks at do not count), counted and removed
// alike; a record of another key or number counts as none loaded.
TEST_F(SichernTest, LoeschenNurWasGeladenWurde) {
    const Bytes august = MitRestbytes(AbrechnungssatzKodieren(Abr(1, 8, 2018, 0, "Auer")), 16);
    const Bytes auer = MitRestbytes(PersonalsatzKodieren(Dn(1, "Auer")), 117);
    const Bytes augustGeladen = AbrechnungssatzKodieren(AbrechnungssatzDekodieren(august.data()));
    const Bytes auerGeladen = PersonalsatzKodieren(PersonalsatzDekodieren(auer.data()));
    using L = Loeschergebnis;
    struct Fall {
        const char* name;
        bool dienstnehmer;  // the employee deletion (else the payroll's)
        Bytes geladen;
        L zaehlung, loeschung;
        std::int32_t anzahl;  // after the deletion
        Texte meldungen;
    };
    const std::vector<Fall> faelle = {
        {"Abrechnung wie geladen", false, augustGeladen, L::Gezaehlt, L::Geloescht, 1,
         {"Datensatz(sätze) wurde(n) gelöscht!"}},
        {"Abrechnung anders", false, AbrechnungssatzKodieren(Abr(1, 8, 2018, 0, "Berger")), L::Geaendert, L::Geaendert,
         1, {}},
        {"Abrechnung keine geladen", false, {}, L::Geaendert, L::Geaendert, 1, {}},
        {"Abrechnung eines anderen Monats geladen", false, AbrechnungssatzKodieren(Abr(1, 7, 2018, 0, "Auer")),
         L::Geaendert, L::Geaendert, 1, {}},
        {"Dienstnehmer wie geladen", true, auerGeladen, L::Gezaehlt, L::Geloescht, 1,
         {"Dienstnehmer wurde gelöscht!"}},
        {"Dienstnehmer anders", true, PersonalsatzKodieren(Dn(1, "Berger")), L::Geaendert, L::Geaendert, 1, {}},
        {"Dienstnehmer nicht geladen", true, {}, L::Geaendert, L::Geaendert, 1, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DateiErsetzen("FIRMA.ABR", august);
        DateiErsetzen("FIRMA.PER", auer);
        dialoge.log.clear();
        std::int32_t anzahl = -1;
        Bytes vorhanden;
        auto loeschen = [&](bool l) {
            return f.dienstnehmer ? PersonalsatzLoeschenWieGeladen("FIRMA", "PER", 1, &f.geladen, l, anzahl, true,
                                                                   &vorhanden)
                                  : AbrechnungLoeschenWieGeladen("FIRMA", "ABR", 1, 8, 2018, 0, &f.geladen, l, anzahl,
                                                                 true);
        };
        EXPECT_EQ(loeschen(false), f.zaehlung);
        EXPECT_EQ(anzahl, 1);
        EXPECT_EQ(loeschen(true), f.loeschung);
        EXPECT_EQ(anzahl, f.anzahl);
        EXPECT_EQ(dialoge.Texte(), f.meldungen);
        const bool geloescht = f.loeschung == L::Geloescht;
        EXPECT_EQ(DateiLesen(f.dienstnehmer ? "FIRMA.PER" : "FIRMA.ABR").empty(), geloescht);
        if (f.dienstnehmer && !geloescht) {
            EXPECT_EQ(vorhanden, auer);
        }
    }

    // A key without a record: nothing loaded is what the file holds.
    DateiErsetzen("FIRMA.ABR", august);
    dialoge.log.clear();
    std::int32_t anzahl = -1;
    EXPECT_EQ(AbrechnungLoeschenWieGeladen("FIRMA", "ABR", 1, 9, 2018, 0, &augustGeladen, true, anzahl, true),
              L::Gezaehlt);
    EXPECT_EQ(anzahl, 0);
    EXPECT_EQ(dialoge.Texte(), Texte{"Keine Datensätze mit diesem Schlüssel gefunden!"});
}

// The employee's payrolls go only as the count saw them.
TEST_F(SichernTest, AbrechnungenDesDienstnehmersNurWieGezaehlt) {
    using L = Loeschergebnis;
    for (const bool dazwischen : {false, true}) {
        SCOPED_TRACE(dazwischen ? "inzwischen eine weitere" : "wie gezählt");
        testing::AbrechnungsDateiSchreiben("FIRMA.ABR", {Abr(1, 7, 2018), Abr(2, 7, 2018), Abr(1, 8, 2018)});
        Bytes gezaehlt;
        std::int32_t anzahl = -1;
        EXPECT_EQ(AbrechnungenDienstnehmerLoeschenWieGezaehlt("FIRMA", "ABR", 1, gezaehlt, false, anzahl, false),
                  L::Gezaehlt);
        EXPECT_EQ(anzahl, 2);
        EXPECT_EQ(gezaehlt.size(), 2 * kAbrechnungssatzGroesse);
        if (dazwischen) {
            ASSERT_TRUE(AbrechnungSpeichern("FIRMA", "ABR", Abr(1, 9, 2018), true));
        }
        EXPECT_EQ(AbrechnungenDienstnehmerLoeschenWieGezaehlt("FIRMA", "ABR", 1, gezaehlt, true, anzahl, false),
                  dazwischen ? L::Geaendert : L::Geloescht);
        EXPECT_EQ(AbrechnungssaetzeLesen("FIRMA.ABR").size(), dazwischen ? 4u : 1u);
    }
}

}  // namespace
}  // namespace qz
