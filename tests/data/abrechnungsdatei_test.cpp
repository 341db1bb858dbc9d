// The payroll file: saving with the partial-payroll check, last match, the
// three deletions, held files, creation, conversion of the 1916-byte layout;
// all in a temporary folder.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <tuple>

#include "arbeitsordner_fixture.h"
#include "core/errors.h"
#include "data/abrechnungsdatei.h"
#include "data/lohnartzeile.h"
#include "data/satzdatei.h"
#include "editions/edition.h"
#include "satzdatei_hilfen.h"

namespace qz {
namespace {

using testing::Abr;
using testing::AbrechnungsDateiSchreiben;
using Texte = std::vector<std::string>;
// Monat, Jahr, PersonalNr, Teilabrechnung, FamName
using Schluessel = std::tuple<int, int, int, int, std::string>;

std::string Achtung(int n) {
    return "A C H T U N G: Diese Abrechnung wurde nicht gespeichert! Vor dieser Teilabrechnung mit der Nr. " +
           std::to_string(n) +
           " sind noch Teilabrechnungsnummern frei. Wählen Sie die erste freie Nummer und klicken dann auf "
           "speichern!";
}

class AbrechnungsdateiTest : public testing::ArbeitsordnerTest {
protected:
    static std::vector<Schluessel> Inhalt() {
        std::vector<Schluessel> k;
        for (const auto& s : AbrechnungssaetzeLesen("FIRMA.ABR"))
            k.emplace_back(s.Monat, s.Jahr, s.PersonalNr, s.Teilabrechnung, s.FamName);
        return k;
    }
};

TEST_F(AbrechnungsdateiTest, Speichern) {
    struct Fall {
        const char* was;
        std::vector<Abrechnungssatz> vorher;
        Abrechnungssatz satz;
        bool ersetzen;
        bool gespeichert;
        std::vector<Schluessel> nachher;
        Texte texte;
    } faelle[] = {
        {"Teil 2 ohne Teil 1", {Abr(1, 3, 2018)}, Abr(1, 3, 2018, 2, "n"), true, false,
         {{3, 2018, 1, 0, ""}}, {Achtung(2)}},
        {"Teil 1 nach Teil 0", {Abr(1, 3, 2018)}, Abr(1, 3, 2018, 1, "n"), true, true,
         {{3, 2018, 1, 0, ""}, {3, 2018, 1, 1, "n"}}, {}},
        {"Teil 1 ohne Teil 0", {Abr(1, 4, 2018)}, Abr(1, 3, 2018, 1, "n"), true, false,
         {{4, 2018, 1, 0, ""}}, {Achtung(1)}},
        {"doppelter Schluessel: der spaetere", {Abr(1, 3, 2018, 0, "a"), Abr(2, 1, 2018), Abr(1, 3, 2018, 0, "b")},
         Abr(1, 3, 2018, 0, "c"), true, true,
         {{3, 2018, 1, 0, "a"}, {1, 2018, 2, 0, ""}, {3, 2018, 1, 0, "c"}}, {}},
        {"neuer Schluessel ans Ende", {Abr(1, 5, 2018)}, Abr(1, 1, 2018, 0, "n"), true, true,
         {{5, 2018, 1, 0, ""}, {1, 2018, 1, 0, "n"}}, {}},
        {"ohne ersetzen angehaengt", {Abr(1, 5, 2018, 0, "a")}, Abr(1, 6, 2018, 0, "n"), false, true,
         {{5, 2018, 1, 0, "a"}, {6, 2018, 1, 0, "n"}}, {}},
        {"ohne ersetzen nie doppelt", {Abr(1, 5, 2018, 0, "a")}, Abr(1, 5, 2018, 0, "n"), false, false,
         {{5, 2018, 1, 0, "a"}}, {"Diese Abrechnung ist bereits gespeichert und wurde nicht überschrieben."}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        AbrechnungsDateiSchreiben("FIRMA.ABR", f.vorher);
        dialoge.log.clear();
        EXPECT_EQ(AbrechnungSpeichern("FIRMA", "ABR", f.satz, f.ersetzen), f.gespeichert);
        EXPECT_EQ(Inhalt(), f.nachher);
        EXPECT_EQ(dialoge.Texte(), f.texte);
    }
}

// The gap check of partial payrolls exists in QZ2018 only.
TEST_F(AbrechnungsdateiTest, TeilabrechnungsregelJeEdition) {
    struct Fall {
        const Edition& edition;
        bool gespeichert;
        Texte texte;
    };
    for (const Fall& f : {Fall{Edition2018(), false, {Achtung(2)}}, Fall{Edition2017(), true, {}}}) {
        EditionGewaehlt gewaehlt(f.edition);
        AbrechnungsDateiSchreiben("FIRMA.ABR", {Abr(1, 3, f.edition.jahr)});
        dialoge.log.clear();
        EXPECT_EQ(AbrechnungSpeichern("FIRMA", "ABR", Abr(1, 3, f.edition.jahr, 2, "n"), true), f.gespeichert)
            << f.edition.jahr;
        EXPECT_EQ(Inhalt().size(), f.gespeichert ? 2u : 1u);
        EXPECT_EQ(dialoge.Texte(), f.texte) << f.edition.jahr;
    }
}

TEST_F(AbrechnungsdateiTest, LesenLetzterTreffer) {
    AbrechnungsDateiSchreiben("FIRMA.ABR",
                              {Abr(1, 3, 2018, 1, "x"), Abr(1, 3, 2018, 0, "y"), Abr(1, 4, 2018, 0, "z")});
    struct Fall {
        int teil;
        bool jede;
        bool gefunden;
        std::string name;
    } faelle[] = {{0, true, true, "y"}, {1, false, true, "x"}, {0, false, true, "y"}, {2, false, false, "-"}};
    for (const auto& f : faelle) {
        Abrechnungssatz satz = Abr(0, 0, 0, 0, "-");
        bool gefunden = !f.gefunden;
        AbrechnungLesen("FIRMA", "ABR", 1, 3, 2018, f.teil, f.jede, satz, gefunden);
        EXPECT_EQ(gefunden, f.gefunden) << f.teil;
        EXPECT_EQ(satz.FamName, f.name) << f.teil;
    }
    bool vorhanden = false;
    AbrechnungVorhanden("FIRMA", "ABR", 1, 4, 2018, 0, vorhanden);
    EXPECT_TRUE(vorhanden);
    AbrechnungVorhanden("FIRMA", "ABR", 1, 4, 2018, 1, vorhanden);
    EXPECT_FALSE(vorhanden);
}

TEST_F(AbrechnungsdateiTest, Loeschen) {
    const std::vector<Abrechnungssatz> datei{Abr(1, 12, 2017), Abr(1, 1, 2018), Abr(2, 11, 2017),
                                             Abr(1, 12, 2017), Abr(2, 1, 2017), Abr(3, 1, 2018)};
    using Aktion = std::function<void(std::int32_t&)>;
    struct Fall {
        const char* was;
        Aktion aktion;
        std::int32_t anzahl;
        std::vector<std::pair<int, int>> rest;  // (PersonalNr, Jahr x 100 + Monat)
        Texte texte;
    } faelle[] = {
        {"Schluessel doppelt",
         [](std::int32_t& a) { AbrechnungLoeschen("FIRMA", "ABR", 1, 12, 2017, 0, true, a, true); }, 2,
         {{1, 201801}, {2, 201711}, {2, 201701}, {3, 201801}}, {"Datensatz(sätze) wurde(n) gelöscht!"}},
        {"Schluessel fehlt",
         [](std::int32_t& a) { AbrechnungLoeschen("FIRMA", "ABR", 1, 12, 2017, 1, true, a, true); }, 0,
         {{1, 201712}, {1, 201801}, {2, 201711}, {1, 201712}, {2, 201701}, {3, 201801}},
         {"Keine Datensätze mit diesem Schlüssel gefunden!"}},
        {"nur zaehlen",
         [](std::int32_t& a) { AbrechnungLoeschen("FIRMA", "ABR", 1, 12, 2017, 0, false, a, true); }, 2,
         {{1, 201712}, {1, 201801}, {2, 201711}, {1, 201712}, {2, 201701}, {3, 201801}}, {}},
        {"Dienstnehmer",
         [](std::int32_t& a) { AbrechnungenDienstnehmerLoeschen("FIRMA", "ABR", 2, true, a, true); }, 2,
         {{1, 201712}, {1, 201801}, {1, 201712}, {3, 201801}}, {"Abrechnungsdaten wurden gelöscht!"}},
        {"Dienstnehmer ohne Abrechnung",
         [](std::int32_t& a) { AbrechnungenDienstnehmerLoeschen("FIRMA", "ABR", 9, true, a, true); }, 0,
         {{1, 201712}, {1, 201801}, {2, 201711}, {1, 201712}, {2, 201701}, {3, 201801}}, {}},
        {"bis Dezember 2017",
         [](std::int32_t& a) { AbrechnungenBisMonatLoeschen("FIRMA", "ABR", 201712, true, a, true); }, 4,
         {{1, 201801}, {3, 201801}}, {"4 Abrechnungsdaten wurden gelöscht!"}},
        {"bis November 2017 ohne Meldung",
         [](std::int32_t& a) { AbrechnungenBisMonatLoeschen("FIRMA", "ABR", 201711, true, a, false); }, 2,
         {{1, 201712}, {1, 201801}, {1, 201712}, {3, 201801}}, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        AbrechnungsDateiSchreiben("FIRMA.ABR", datei);
        dialoge.log.clear();
        std::int32_t anzahl = -1;
        f.aktion(anzahl);
        EXPECT_EQ(anzahl, f.anzahl);
        std::vector<std::pair<int, int>> rest;
        for (const auto& s : AbrechnungssaetzeLesen("FIRMA.ABR")) rest.emplace_back(s.PersonalNr, s.Jahr * 100 + s.Monat);
        EXPECT_EQ(rest, f.rest);
        EXPECT_EQ(dialoge.Texte(), f.texte);

        // The same on a held file: nothing counted (the employee's count is
        // -1), nothing removed, and the user learns that the file is in use.
        AbrechnungsDateiSchreiben("FIRMA.ABR", datei);
        const Bytes vorher = DateiLesen("FIRMA.ABR");
        testing::FremdGehalten halter("FIRMA.ABR");
        dialoge.log.clear();
        anzahl = 77;
        f.aktion(anzahl);
        EXPECT_EQ(anzahl, std::string(f.was).rfind("Dienstnehmer", 0) == 0 ? -1 : 0);
        EXPECT_EQ(dialoge.Texte(), Texte{"Datei FIRMA.ABR wird von einer anderen Anwendung verwendet"});
        EXPECT_EQ(DateiLesen("FIRMA.ABR"), vorher);
    }
}

TEST_F(AbrechnungsdateiTest, GehalteneOderFehlendeDatei) {
    const std::string verwendet = "Datei FIRMA.ABR wird von einer anderen Anwendung verwendet";
    for (const bool fehlt : {false, true}) {
        SCOPED_TRACE(fehlt ? "fehlt" : "gehalten");
        std::filesystem::remove("FIRMA.ABR");
        if (!fehlt) AbrechnungsDateiSchreiben("FIRMA.ABR", {Abr(1, 3, 2018)});
        const Bytes vorher = fehlt ? Bytes{} : DateiLesen("FIRMA.ABR");
        std::optional<testing::FremdGehalten> halter;
        if (!fehlt) halter.emplace("FIRMA.ABR");
        dialoge.log.clear();

        Abrechnungssatz satz = Abr(0, 0, 0, 0, "unverändert");
        bool gefunden = true, vorhanden = true;
        // A missing file holds no payroll; one held by another program may
        // hold it: that load ends with the file named, never as "not found".
        if (fehlt) {
            AbrechnungLesen("FIRMA", "ABR", 1, 3, 2018, 0, true, satz, gefunden);
            EXPECT_FALSE(gefunden);
        } else {
            try {
                AbrechnungLesen("FIRMA", "ABR", 1, 3, 2018, 0, true, satz, gefunden);
                ADD_FAILURE() << "gehaltene Datei gelesen";
            } catch (const EDateiVerwendet& e) {
                EXPECT_EQ(std::string(e.what()), "Datei FIRMA.ABR wird von einer anderen Anwendung verwendet");
            }
            EXPECT_TRUE(gefunden);
        }
        AbrechnungVorhanden("FIRMA", "ABR", 1, 3, 2018, 0, vorhanden);
        EXPECT_TRUE(vorhanden);
        EXPECT_EQ(satz.FamName, "unverändert");
        EXPECT_FALSE(AbrechnungAnhaengen("FIRMA", "ABR", Abr(1, 4, 2018)));
        EXPECT_FALSE(AbrechnungErsetzen("FIRMA", "ABR", Abr(1, 3, 2018, 0, "neu")));
        // The partial-payroll check passes on an unavailable file; the append reports.
        EXPECT_FALSE(AbrechnungSpeichern("FIRMA", "ABR", Abr(1, 3, 2018, 5), true));
        EXPECT_EQ(dialoge.Texte(), (Texte{verwendet, verwendet, verwendet}));
        if (fehlt)
            EXPECT_FALSE(std::filesystem::exists("FIRMA.ABR"));
        else
            EXPECT_EQ(DateiLesen("FIRMA.ABR"), vorher);
    }
}

TEST_F(AbrechnungsdateiTest, AnhaengenNachDemLetztenGanzenSatz) {
    AbrechnungsDateiSchreiben("FIRMA.ABR", {Abr(1, 3, 2018), Abr(2, 3, 2018)});
    Bytes b = DateiLesen("FIRMA.ABR");
    b.resize(b.size() + 100, 0x55);  // a cut-off record is not part of the file
    DateiErsetzen("FIRMA.ABR", b);
    EXPECT_EQ(Inhalt().size(), 2u);
    EXPECT_TRUE(AbrechnungAnhaengen("FIRMA", "ABR", Abr(3, 3, 2018)));
    EXPECT_EQ(DateiLesen("FIRMA.ABR").size(), 3 * kAbrechnungssatzGroesse);
    EXPECT_EQ(std::get<2>(Inhalt()[2]), 3);
}

TEST_F(AbrechnungsdateiTest, LeereDateiAnlegen) {
    bool ok = false;
    LeereDateiAnlegen("FIRMA", "ABR", ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(DateiLesen("FIRMA.ABR").empty());
    AbrechnungsDateiSchreiben("FIRMA.ABR", {Abr(1, 3, 2018)});
    LeereDateiAnlegen("FIRMA", "ABR", ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Inhalt().size(), 1u);
    EXPECT_EQ(dialoge.Texte(), Texte{"Datei existiert bereits!"});
}

// An old record: the fields at 0 to 863 and 896 to 1048 as today, the rest
// not carried over (among them values at 864 to 895).
Bytes AlterSatz(std::int32_t nr) {
    Abrechnungssatz s = Abr(nr, 3, 2004, 0, "Huber");
    s.Gehalt = 1850.5L;
    s.Bemerkungen = "alt";
    s.Alleinverdiener = true;
    s.NettoBetrag = 1300;
    s.AltText = "Alttext";
    s.NormArbeitszeit = 7;
    s.fiktiveBMG = 5;
    s.GeschaeftsFuehrer = true;
    s.KEUE = true;
    s.SZSVfreiText = "SZ SV frei";
    s.SonstSZText = "Sonstige SZ";
    s.Vorname = "Eva";
    Bytes b = AbrechnungssatzKodieren(s);
    b.resize(kAbrechnungssatzAltGroesse);
    std::memset(b.data() + 1049, 0xAB, kAbrechnungssatzAltGroesse - 1049);
    return b;
}

TEST_F(AbrechnungsdateiTest, KonvertierenAusDemAltenFormat) {
    const Bytes a1 = AlterSatz(1), a2 = AlterSatz(2);
    Bytes alt = a1;
    alt.insert(alt.end(), a2.begin(), a2.end());
    DateiErsetzen("FIRMA.ABR", alt);

    AbrechnungsdateiKonvertieren("FIRMA");
    EXPECT_TRUE(dialoge.Texte().empty());
    const Bytes neu = DateiLesen("FIRMA.ABR");
    ASSERT_EQ(neu.size(), 2 * kAbrechnungssatzGroesse);
    for (std::size_t r = 0; r < 2; ++r) {
        const Bytes& quelle = r == 0 ? a1 : a2;
        const std::uint8_t* satz = neu.data() + r * kAbrechnungssatzGroesse;
        for (std::size_t i = 0; i < kAbrechnungssatzGroesse; ++i) {
            const bool uebernommen = i < 864 || (i >= 896 && i < 1049);
            ASSERT_EQ(satz[i], uebernommen ? quelle[i] : 0) << i;
        }
    }
    const Abrechnungssatz s = AbrechnungssaetzeLesen("FIRMA.ABR")[1];
    EXPECT_EQ(s.PersonalNr, 2);
    EXPECT_EQ(s.AltText, "Alttext");
    EXPECT_EQ(s.Vorname, "Eva");
    EXPECT_EQ(s.Teilabrechnung, 0);
    EXPECT_FALSE(s.GeschaeftsFuehrer);
    for (const auto& zeile : s.Lohnarten) EXPECT_EQ(zeile, "");

    AbrechnungsdateiKonvertieren("FIRMA");
    EXPECT_EQ(DateiLesen("FIRMA.ABR"), neu);
    EXPECT_EQ(dialoge.Texte(),
              Texte{"Die Datei FIRMA.ABR hat bereits das neue Satzformat und wurde nicht konvertiert."});

    dialoge.log.clear();
    DateiErsetzen("FIRMA.ABX", Bytes{});
    DateiErsetzen("FIRMA.ABR", alt);
    AbrechnungsdateiKonvertieren("FIRMA");
    EXPECT_EQ(DateiLesen("FIRMA.ABR"), alt);
    EXPECT_EQ(dialoge.Texte(), (Texte{"Datei existiert bereits!", "Datei wurde bereits konvertiert"}));
}

TEST_F(AbrechnungsdateiTest, SchreibfehlerLaesstDieAlteDateiGanz) {
    struct Fall {
        const char* was;
        rlim_t grenze;
        std::function<void()> aktion;
    } faelle[] = {
        {"ersetzen", 4000, [] { AbrechnungSpeichern("FIRMA", "ABR", Abr(2, 3, 2018, 0, "neu"), true); }},
        {"loeschen", 1000,
         [] {
             std::int32_t anzahl = 0;
             AbrechnungenBisMonatLoeschen("FIRMA", "ABR", 201712, true, anzahl, true);
         }},
    };
    for (auto& f : faelle) {
        SCOPED_TRACE(f.was);
        AbrechnungsDateiSchreiben("FIRMA.ABR", {Abr(1, 12, 2017), Abr(2, 3, 2018), Abr(3, 3, 2018)});
        const Bytes vorher = DateiLesen("FIRMA.ABR");
        dialoge.log.clear();
        {
            testing::DateigroesseBegrenzt grenze(f.grenze);
            EXPECT_THROW(f.aktion(), EInOutError);
        }
        EXPECT_EQ(DateiLesen("FIRMA.ABR"), vorher);
        EXPECT_EQ(testing::DateienImOrdner(), std::set<std::string>{"FIRMA.ABR"});
        EXPECT_TRUE(dialoge.Texte().empty());
    }
}

}  // namespace
}  // namespace qz
