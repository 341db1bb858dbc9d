// The payroll file: saving with the partial-payroll check, last match, the
// three deletions, held files, creation, conversion of the 1916-byte layout;
// a new key appended in place and a stored one written anew, byte for byte;
// two programs storing at once; all in a temporary folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <map>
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

// Builds the exact refusal text expected when partial payroll n is stored while a lower partial
// number is still free. The tests compare dialog texts verbatim, so this must match the shown
// message character for character.
std::string Achtung(int n) {
    return "A C H T U N G: Diese Abrechnung wurde nicht gespeichert! Vor dieser Teilabrechnung mit der Nr. " +
           std::to_string(n) +
           " sind noch Teilabrechnungsnummern frei. Wählen Sie die erste freie Nummer und klicken dann auf "
           "speichern!";
}

class AbrechnungsdateiTest : public testing::ArbeitsordnerTest {
protected:
    // Reduces each record of FIRMA.ABR, in file order, to its key plus family name. A test can
    // then state the whole file as a short list and still see order, duplicates and which record
    // of a doubled key was changed.
    static std::vector<Schluessel> Inhalt() {
        std::vector<Schluessel> k;
        for (const auto& s : AbrechnungssaetzeLesen("FIRMA.ABR"))
            k.emplace_back(s.Monat, s.Jahr, s.PersonalNr, s.Teilabrechnung, s.FamName);
        return k;
    }
};

TEST_F(AbrechnungsdateiTest, Speichern) {
    // One store per case: vorher is written as the whole file and satz is stored with the flag
    // ersetzen. The return value, the keys left and the dialog texts must then equal gespeichert,
    // nachher and texte. The arguments of Abr reappear reordered in the tuple, e.g. Abr(1, 3,
    // 2018) is {3, 2018, 1, 0, ""}.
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
    // Worked cases: with only partial 0 in the file, partial 2 is refused with Achtung(2) because
    // 1 is free, while partial 1 is stored. With key (1, 3, 2018, 0) held twice, only the later
    // record becomes "c" and the earlier "a" stays. A new key goes after the existing records even
    // when its month is earlier, so the file is never sorted.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        // Rewriting the whole file per case keeps each case independent of the stores of the cases
        // before it.
        AbrechnungsDateiSchreiben("FIRMA.ABR", f.vorher);
        dialoge.log.clear();
        EXPECT_EQ(AbrechnungSpeichern("FIRMA", "ABR", f.satz, f.ersetzen), f.gespeichert);
        EXPECT_EQ(Inhalt(), f.nachher);
        // An empty texte means the store showed no dialog at all, not merely no error.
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
    // Both cases store partial 2 over a file holding only partial 0 of the same month: the 2018
    // edition refuses with Achtung(2), and the 2017 edition stores it. The record year follows the
    // edition's jahr, so each case works inside its own edition's year.
    for (const Fall& f : {Fall{Edition2018(), false, {Achtung(2)}}, Fall{Edition2017(), true, {}}}) {
        // The object lives for one loop pass only, so the second case does not run under the first
        // case's edition.
        EditionGewaehlt gewaehlt(f.edition);
        AbrechnungsDateiSchreiben("FIRMA.ABR", {Abr(1, 3, f.edition.jahr)});
        dialoge.log.clear();
        EXPECT_EQ(AbrechnungSpeichern("FIRMA", "ABR", Abr(1, 3, f.edition.jahr, 2, "n"), true), f.gespeichert)
            << f.edition.jahr;
        // Two records (partial 0 and partial 2) when stored, one when refused.
        EXPECT_EQ(Inhalt().size(), f.gespeichert ? 2u : 1u);
        EXPECT_EQ(dialoge.Texte(), f.texte) << f.edition.jahr;
    }
}

// Employee 1 of March 2018 appears as partial 1 "x" before partial 0 "y", and April as "z". The
// cases read back by partial number and check whose name arrives.
TEST_F(AbrechnungsdateiTest, LesenLetzterTreffer) {
    AbrechnungsDateiSchreiben("FIRMA.ABR",
                              {Abr(1, 3, 2018, 1, "x"), Abr(1, 3, 2018, 0, "y"), Abr(1, 4, 2018, 0, "z")});
    // teil is the partial asked for, jede the flag passed through, gefunden and name the expected
    // outcome. With teil 0 the name is "y" whether jede is set or not; partial 2, absent from the
    // file, reports not found.
    struct Fall {
        int teil;
        bool jede;
        bool gefunden;
        std::string name;
    } faelle[] = {{0, true, true, "y"}, {1, false, true, "x"}, {0, false, true, "y"}, {2, false, false, "-"}};
    for (const auto& f : faelle) {
        // Presetting the name to "-" shows that an unfound read leaves the caller's record
        // untouched, as the last case expects.
        Abrechnungssatz satz = Abr(0, 0, 0, 0, "-");
        // Presetting the opposite of the expected value makes the check prove that the call wrote
        // gefunden.
        bool gefunden = !f.gefunden;
        AbrechnungLesen("FIRMA", "ABR", 1, 3, 2018, f.teil, f.jede, satz, gefunden);
        EXPECT_EQ(gefunden, f.gefunden) << f.teil;
        EXPECT_EQ(satz.FamName, f.name) << f.teil;
    }
    bool vorhanden = false;
    // vorhanden is reused: this call sets it true for partial 0 of April, and the next must reset
    // it to false for the absent partial 1.
    AbrechnungVorhanden("FIRMA", "ABR", 1, 4, 2018, 0, vorhanden);
    EXPECT_TRUE(vorhanden);
    AbrechnungVorhanden("FIRMA", "ABR", 1, 4, 2018, 1, vorhanden);
    EXPECT_FALSE(vorhanden);
}

TEST_F(AbrechnungsdateiTest, Loeschen) {
    // Key (1, 12, 2017, 0) appears twice, at the first and fourth position, and employee 2 has two
    // records, so each deletion kind has more than one record to remove.
    const std::vector<Abrechnungssatz> datei{Abr(1, 12, 2017), Abr(1, 1, 2018), Abr(2, 11, 2017),
                                             Abr(1, 12, 2017), Abr(2, 1, 2017), Abr(3, 1, 2018)};
    using Aktion = std::function<void(std::int32_t&)>;
    // Worked counts: deleting the doubled key removes both copies (2), and the call with its
    // deletion flag false reports 2 but removes nothing. Up to 201712 removes every record with
    // year*100+month at most 201712: December 2017 twice, November 2017 and January 2017, so 4. Up
    // to 201711 removes only November and January. The last argument false suppresses the message.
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
        // No case of the first run expects -1, so the check proves each call wrote the count.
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
        // Byte snapshot, compared after the refused call to show the held file was not touched.
        const Bytes vorher = DateiLesen("FIRMA.ABR");
        testing::FremdGehalten halter("FIRMA.ABR");
        dialoge.log.clear();
        // 77 is neither 0 nor -1, so either expected value can only come from the call.
        anzahl = 77;
        f.aktion(anzahl);
        // rfind at position 0 tests whether the case name starts with "Dienstnehmer", which picks
        // the two employee deletions; they report -1 where the others report 0.
        EXPECT_EQ(anzahl, std::string(f.was).rfind("Dienstnehmer", 0) == 0 ? -1 : 0);
        // The in-use text appears even in the cases whose normal run shows none, such as "nur
        // zaehlen" and the deletion with its message turned off.
        EXPECT_EQ(dialoge.Texte(), Texte{"Datei FIRMA.ABR wird von einer anderen Anwendung verwendet"});
        EXPECT_EQ(DateiLesen("FIRMA.ABR"), vorher);
    }
}

// Runs twice, once without FIRMA.ABR and once with it held by another program, and drives every
// entry point against that file.
TEST_F(AbrechnungsdateiTest, GehalteneOderFehlendeDatei) {
    const std::string verwendet = "Datei FIRMA.ABR wird von einer anderen Anwendung verwendet";
    for (const bool fehlt : {false, true}) {
        SCOPED_TRACE(fehlt ? "fehlt" : "gehalten");
        // Removing first makes the missing-file pass start without the file, whatever the earlier
        // pass left.
        std::filesystem::remove("FIRMA.ABR");
        if (!fehlt) AbrechnungsDateiSchreiben("FIRMA.ABR", {Abr(1, 3, 2018)});
        const Bytes vorher = fehlt ? Bytes{} : DateiLesen("FIRMA.ABR");
        // The optional holds the file only in the held pass; the holder is released when it goes
        // out of scope at the end of that pass.
        std::optional<testing::FremdGehalten> halter;
        if (!fehlt) halter.emplace("FIRMA.ABR");
        dialoge.log.clear();

        // The presets differ from what a successful read or a found check would leave, so the
        // expectations show which outputs each call writes.
        Abrechnungssatz satz = Abr(0, 0, 0, 0, "unverändert");
        bool gefunden = true, vorhanden = true;
        // A missing file holds no payroll; one held by another program may
        // hold it: that load ends with the file named, never as "not found".
        if (fehlt) {
            AbrechnungLesen("FIRMA", "ABR", 1, 3, 2018, 0, true, satz, gefunden);
            EXPECT_FALSE(gefunden);
        } else {
            // On a held file the read throws EDateiVerwendet naming the file instead of ending as
            // not found, and gefunden keeps its preset true.
            try {
                AbrechnungLesen("FIRMA", "ABR", 1, 3, 2018, 0, true, satz, gefunden);
                ADD_FAILURE() << "gehaltene Datei gelesen";
            } catch (const EDateiVerwendet& e) {
                EXPECT_EQ(std::string(e.what()), "Datei FIRMA.ABR wird von einer anderen Anwendung verwendet");
            }
            EXPECT_TRUE(gefunden);
        }
        // AbrechnungVorhanden leaves the preset true in both passes and adds no dialog.
        AbrechnungVorhanden("FIRMA", "ABR", 1, 3, 2018, 0, vorhanden);
        EXPECT_TRUE(vorhanden);
        EXPECT_EQ(satz.FamName, "unverändert");
        EXPECT_FALSE(AbrechnungAnhaengen("FIRMA", "ABR", Abr(1, 4, 2018)));
        EXPECT_FALSE(AbrechnungErsetzen("FIRMA", "ABR", Abr(1, 3, 2018, 0, "neu")));
        // The partial-payroll check passes on an unavailable file; the append reports.
        EXPECT_FALSE(AbrechnungSpeichern("FIRMA", "ABR", Abr(1, 3, 2018, 5), true));
        // The three identical texts come from the append, the replace and the save. A missing file
        // gets the same in-use text, and neither the throwing read nor AbrechnungVorhanden adds
        // one.
        EXPECT_EQ(dialoge.Texte(), (Texte{verwendet, verwendet, verwendet}));
        // No refused store creates the missing file.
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
    // The append lands directly after the second whole record, over the tail: the size is exactly
    // three records, not two records plus 100 bytes plus one.
    EXPECT_EQ(DateiLesen("FIRMA.ABR").size(), 3 * kAbrechnungssatzGroesse);
    EXPECT_EQ(std::get<2>(Inhalt()[2]), 3);
}

TEST_F(AbrechnungsdateiTest, LeereDateiAnlegen) {
    // ok starts false, so the first check proves the call set it.
    bool ok = false;
    LeereDateiAnlegen("FIRMA", "ABR", ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(DateiLesen("FIRMA.ABR").empty());
    AbrechnungsDateiSchreiben("FIRMA.ABR", {Abr(1, 3, 2018)});
    // On an existing file the call sets ok false, keeps the file's one record and shows "Datei
    // existiert bereits!".
    LeereDateiAnlegen("FIRMA", "ABR", ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Inhalt().size(), 1u);
    EXPECT_EQ(dialoge.Texte(), Texte{"Datei existiert bereits!"});
}

// An old record: the fields at 0 to 863 and 896 to 1048 as today, the rest
// not carried over (among them values at 864 to 895).
Bytes AlterSatz(std::int32_t nr) {
    // Every field gets a non-default value, so the conversion check can see which ones survive and
    // which are dropped.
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
    // The record is encoded in today's layout and resized to the old record size. Every byte from
    // 1049 to the end is then set to 0xAB, so any of them carried over shows up as non-zero after
    // conversion.
    Bytes b = AbrechnungssatzKodieren(s);
    b.resize(kAbrechnungssatzAltGroesse);
    std::memset(b.data() + 1049, 0xAB, kAbrechnungssatzAltGroesse - 1049);
    return b;
}

TEST_F(AbrechnungsdateiTest, KonvertierenAusDemAltenFormat) {
    // The old file is two such records back to back, differing only in PersonalNr.
    const Bytes a1 = AlterSatz(1), a2 = AlterSatz(2);
    Bytes alt = a1;
    alt.insert(alt.end(), a2.begin(), a2.end());
    DateiErsetzen("FIRMA.ABR", alt);

    // A first conversion of an old-format file shows no dialog.
    AbrechnungsdateiKonvertieren("FIRMA");
    EXPECT_TRUE(dialoge.Texte().empty());
    const Bytes neu = DateiLesen("FIRMA.ABR");
    ASSERT_EQ(neu.size(), 2 * kAbrechnungssatzGroesse);
    for (std::size_t r = 0; r < 2; ++r) {
        const Bytes& quelle = r == 0 ? a1 : a2;
        const std::uint8_t* satz = neu.data() + r * kAbrechnungssatzGroesse;
        for (std::size_t i = 0; i < kAbrechnungssatzGroesse; ++i) {
            // A byte is carried over only below 864 or from 896 to 1048, and there it must equal
            // the old record. Every other byte must be zero, including 864 to 895, which held
            // encoded values, and 1049 onward, which held 0xAB. For example, byte 1049 goes from
            // 0xAB to 0.
            const bool uebernommen = i < 864 || (i >= 896 && i < 1049);
            ASSERT_EQ(satz[i], uebernommen ? quelle[i] : 0) << i;
        }
    }
    const Abrechnungssatz s = AbrechnungssaetzeLesen("FIRMA.ABR")[1];
    EXPECT_EQ(s.PersonalNr, 2);
    EXPECT_EQ(s.AltText, "Alttext");
    EXPECT_EQ(s.Vorname, "Eva");
    EXPECT_EQ(s.Teilabrechnung, 0);
    // GeschaeftsFuehrer was set in the old record but reads false, so it lies in a byte range that
    // is not carried over.
    EXPECT_FALSE(s.GeschaeftsFuehrer);
    for (const auto& zeile : s.Lohnarten) EXPECT_EQ(zeile, "");

    // A second conversion recognises the new format, leaves the file byte for byte as it was, and
    // says so.
    AbrechnungsdateiKonvertieren("FIRMA");
    EXPECT_EQ(DateiLesen("FIRMA.ABR"), neu);
    EXPECT_EQ(dialoge.Texte(),
              Texte{"Die Datei FIRMA.ABR hat bereits das neue Satzformat und wurde nicht konvertiert."});

    dialoge.log.clear();
    // With a file FIRMA.ABX present, even an old-format FIRMA.ABR is not converted: it stays as
    // written, and two messages follow.
    DateiErsetzen("FIRMA.ABX", Bytes{});
    DateiErsetzen("FIRMA.ABR", alt);
    AbrechnungsdateiKonvertieren("FIRMA");
    EXPECT_EQ(DateiLesen("FIRMA.ABR"), alt);
    EXPECT_EQ(dialoge.Texte(), (Texte{"Datei existiert bereits!", "Datei wurde bereits konvertiert"}));
}

// Each case runs under the limit set by DateigroesseBegrenzt, and its store must throw
// EInOutError. Afterwards FIRMA.ABR must be byte for byte as before, with no other file in the
// folder and no dialog.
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
        // Employee 2 of March 2018 is already stored, so "ersetzen" takes the rewrite path;
        // "loeschen" removes the December 2017 record.
        AbrechnungsDateiSchreiben("FIRMA.ABR", {Abr(1, 12, 2017), Abr(2, 3, 2018), Abr(3, 3, 2018)});
        const Bytes vorher = DateiLesen("FIRMA.ABR");
        dialoge.log.clear();
        {
            // The limit object lives only inside this block, so the reads that follow run without
            // it.
            testing::DateigroesseBegrenzt grenze(f.grenze);
            EXPECT_THROW(f.aktion(), EInOutError);
        }
        EXPECT_EQ(DateiLesen("FIRMA.ABR"), vorher);
        // No temporary file may be left behind after the failed write.
        EXPECT_EQ(testing::DateienImOrdner(), std::set<std::string>{"FIRMA.ABR"});
        EXPECT_TRUE(dialoge.Texte().empty());
    }
}

// Returns 0 when stat fails. Comparing inodes tells an in-place write, which keeps the inode, from
// a new file renamed over the name, which gets a new one.
ino_t Inode(const char* name) {
    struct stat st {};
    return ::stat(name, &st) == 0 ? st.st_ino : 0;
}

// The expected bytes of a file holding these records: their encodings back to back, with no header
// or separator.
Bytes Kodiert(const std::vector<Abrechnungssatz>& saetze) {
    Bytes b;
    for (const Abrechnungssatz& s : saetze) {
        const Bytes r = AbrechnungssatzKodieren(s);
        b.insert(b.end(), r.begin(), r.end());
    }
    return b;
}

// a is taken by value, so the caller's bytes stay as they were.
Bytes Verbunden(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The stores of a payroll, each as its caller makes it; true when stored.
struct Speicherweg {
    const char* name;
    // `imFile`: the record of the key in the file (empty when there is none).
    std::function<bool(const Abrechnungssatz&, const Bytes& imFile)> speichern;
};
// Only Gespeichert counts as stored; imFile is passed on unchanged.
const Speicherweg kSichern{"AbrechnungSichern", [](const Abrechnungssatz& s, const Bytes& imFile) {
                               return AbrechnungSichern("FIRMA", "ABR", s, imFile).ergebnis ==
                                      Abrechnungsspeicherung::Gespeichert;
                           }};
// Ignores imFile and always stores with ersetzen set.
const Speicherweg kSpeichern{"AbrechnungSpeichern",
                             [](const Abrechnungssatz& s, const Bytes&) {
                                 return AbrechnungSpeichern("FIRMA", "ABR", s, true);
                             }};

// A key the file does not hold goes to its end in place: the same file, its
// bytes as they were (of a cut-off last record, its whole records), then
// exactly the new record.
TEST_F(AbrechnungsdateiTest, EinNeuerSchluesselWirdAngehaengt) {
    const std::vector<Abrechnungssatz> vorher = {Abr(1, 3, 2018, 0, "a"), Abr(2, 3, 2018, 0, "b"),
                                                 Abr(1, 4, 2018, 0, "c")};
    const Speicherweg ohneErsetzen{"AbrechnungSpeichern ohne ersetzen", [](const Abrechnungssatz& s, const Bytes&) {
                                       return AbrechnungSpeichern("FIRMA", "ABR", s, false);
                                   }};
    struct Fall {
        const Speicherweg& weg;
        Abrechnungssatz satz;
        std::string abgeschnitten;  // bytes after the last whole record
    };
    // The second case reuses employee 1 of March as partial 1, which is a new key. The fourth has
    // a month earlier than any in the file, yet still goes last.
    for (const Fall& f : {
             Fall{kSichern, Abr(3, 3, 2018, 0, "neu"), ""},
             Fall{kSichern, Abr(1, 3, 2018, 1, "Teil 1"), ""},
             Fall{kSichern, Abr(3, 3, 2018, 0, "neu"), std::string(100, 'x')},
             Fall{kSpeichern, Abr(1, 5, 2017, 0, "neu"), ""},
             Fall{ohneErsetzen, Abr(3, 3, 2018, 0, "neu"), std::string(100, 'x')},
         }) {
        SCOPED_TRACE(std::string(f.weg.name) + " " + f.satz.FamName + (f.abgeschnitten.empty() ? "" : " abgeschnitten"));
        const Bytes alt = Kodiert(vorher);
        // The file is the three records plus the cut-off bytes, if any.
        DateiErsetzen("FIRMA.ABR", Verbunden(alt, Bytes(f.abgeschnitten.begin(), f.abgeschnitten.end())));
        const ino_t inode = Inode("FIRMA.ABR");
        dialoge.log.clear();
        // imFile is empty because the key is not in the file.
        EXPECT_TRUE(f.weg.speichern(f.satz, {}));
        // The expected file has no cut-off bytes: the new record starts right after the last whole
        // record.
        EXPECT_EQ(DateiLesen("FIRMA.ABR"), Verbunden(alt, AbrechnungssatzKodieren(f.satz)));
        // Same inode: the file was written in place, not replaced.
        EXPECT_EQ(Inode("FIRMA.ABR"), inode);
        EXPECT_EQ(testing::DateienImOrdner(), std::set<std::string>{"FIRMA.ABR"});
        // gtest evaluates the streamed front() only when the expectation fails, that is, only when
        // the list is not empty.
        EXPECT_TRUE(dialoge.Texte().empty()) << dialoge.Texte().front();
    }
}

// A key the file holds is written anew: the records before it, the new
// record and the records after it, as a new file renamed over the name (a
// cut-off last record is not carried over); no temporary stays.
TEST_F(AbrechnungsdateiTest, EinGespeicherterSchluesselWirdNeuGeschrieben) {
    const std::vector<Abrechnungssatz> vorher = {Abr(1, 3, 2018, 0, "a"), Abr(2, 3, 2018, 0, "b"),
                                                 Abr(3, 3, 2018, 0, "c")};
    const Speicherweg ersetzen{"AbrechnungErsetzen", [](const Abrechnungssatz& s, const Bytes&) {
                                   return AbrechnungErsetzen("FIRMA", "ABR", s);
                               }};
    // Each store way replaces each of the three records, with and without a cut-off tail: 3 × 3 ×
    // 2 = 18 runs.
    for (const Speicherweg* weg : {&kSichern, &kSpeichern, &ersetzen}) {
        for (std::size_t i = 0; i < vorher.size(); ++i) {
            for (const bool abgeschnitten : {false, true}) {
                SCOPED_TRACE(std::string(weg->name) + " Satz " + std::to_string(i) +
                             (abgeschnitten ? " abgeschnitten" : ""));
                Bytes alt = Kodiert(vorher);
                if (abgeschnitten) alt.resize(alt.size() + 100, 'x');
                DateiErsetzen("FIRMA.ABR", alt);
                const ino_t inode = Inode("FIRMA.ABR");
                dialoge.log.clear();
                // Changing name and net amount makes the new record differ from the stored one in
                // two fields.
                Abrechnungssatz neu = vorher[i];
                neu.FamName = "neu";
                neu.NettoBetrag = 1234.5L;
                // imFile is the encoding of the record the file holds for this key.
                EXPECT_TRUE(weg->speichern(neu, AbrechnungssatzKodieren(vorher[i])));
                std::vector<Abrechnungssatz> nachher = vorher;
                nachher[i] = neu;
                // The file is the three records with the i-th one new, and the cut-off tail is
                // gone.
                EXPECT_EQ(DateiLesen("FIRMA.ABR"), Kodiert(nachher));
                // A different inode: the file was replaced by a new one under the same name.
                EXPECT_NE(Inode("FIRMA.ABR"), inode);
                EXPECT_EQ(testing::DateienImOrdner(), std::set<std::string>{"FIRMA.ABR"});
                EXPECT_TRUE(dialoge.Texte().empty()) << dialoge.Texte().front();
            }
        }
    }
}

// Two programs store new payrolls at the same time, each its own keys and
// some keys of the other's; a store refused because the other one holds the
// file is tried again, as the clerk clicks again. Every store told as
// stored is in the file, whole, and no key twice; of a key both store, one
// program stored it and the other was told of that record (Vorhanden).
TEST_F(AbrechnungsdateiTest, ZweiProgrammeSpeichernNeueAbrechnungenZugleich) {
    // Both programs start on an existing file whose one record, employee 999 "alt", must survive
    // unchanged.
    AbrechnungsDateiSchreiben("FIRMA.ABR", {Abr(999, 1, 2018, 0, "alt")});
    // Both first store employees 21 to 40, in the same order, then program
    // A employees 1 to 20 and program B 41 to 60.
    struct Programm {
        std::string name;
        std::vector<std::int32_t> nummern;
        pid_t pid = -1;
        int aus = -1;  // its reports
    };
    Programm programme[2] = {{"A", {}}, {"B", {}}};
    // Employees 21 to 40 go first into both lists, so the programs race on the same keys in the
    // same order before each goes on to its own keys.
    for (std::int32_t nr = 21; nr <= 40; ++nr)
        for (Programm& p : programme) p.nummern.push_back(nr);
    for (std::int32_t nr = 1; nr <= 20; ++nr) {
        programme[0].nummern.push_back(nr);
        programme[1].nummern.push_back(nr + 40);
    }
    // One report per key: the number, 'G' (stored) or 'V' (found stored,
    // with the name of the record found).
    struct Bericht {
        // The struct is written raw through a pipe as sizeof b bytes and read back the same way,
        // so both sides share this layout.
        std::int32_t nr;
        // '?' until a try ends with Gespeichert ('G') or Vorhanden ('V'); gefunden is the first
        // letter of the found record's name, 'A' or 'B', and ' ' otherwise.
        char ergebnis;
        char gefunden;
    };
    // Both children read the start pipe until end of file. That comes only once every write end is
    // closed, and the parent closes its own only after both forks, so the children begin together.
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    for (Programm& p : programme) {
        int bericht[2];
        ASSERT_EQ(::pipe(bericht), 0);
        p.pid = ::fork();
        ASSERT_GE(p.pid, 0);
        // Child: it must close its copy of the start write end, or its own open end would keep its
        // read from ever seeing end of file.
        if (p.pid == 0) {
            ::close(start[1]);
            ::close(bericht[0]);
            char c;
            while (::read(start[0], &c, 1) > 0) {
            }
            try {
                for (const std::int32_t nr : p.nummern) {
                    Bericht b{nr, '?', ' '};
                    // A try refused with Abgelehnt waits 100 microseconds and tries again, up to
                    // 100000 times. A key still '?' after that is reported as such and fails the
                    // comparison.
                    for (int versuch = 0; versuch < 100000 && b.ergebnis == '?'; ++versuch) {
                        const AbrechnungSicherung r = AbrechnungSichern("FIRMA", "ABR", Abr(nr, 3, 2018, 0, p.name), {});
                        if (r.ergebnis == Abrechnungsspeicherung::Gespeichert) b.ergebnis = 'G';
                        if (r.ergebnis == Abrechnungsspeicherung::Vorhanden) {
                            b.ergebnis = 'V';
                            // The first letter of the found record's family name tells which
                            // program stored it.
                            b.gefunden = AbrechnungssatzDekodieren(r.vorhanden.data()).FamName.at(0);
                        }
                        if (r.ergebnis == Abrechnungsspeicherung::Abgelehnt) ::usleep(100);
                    }
                    // A short write ends the child with 3 and any exception with 2. _exit skips
                    // atexit handlers and static destructors, so the child never runs the test
                    // framework's end-of-program work.
                    if (::write(bericht[1], &b, sizeof b) != sizeof b) ::_exit(3);
                }
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        ::close(bericht[1]);
        // The parent keeps only the read end. Its write end is already closed, so the read sees
        // end of file once the child exits.
        p.aus = bericht[0];
    }
    ::close(start[0]);
    ::close(start[1]);  // both begin now

    // For example, "AG  " means A stored the key, and "AVB " means A found it already stored by B.
    std::map<std::int32_t, std::string> berichte;  // per key: "<program><result><found>" of each
    for (Programm& p : programme) {
        Bericht b{};
        while (::read(p.aus, &b, sizeof b) == sizeof b) berichte[b.nr] += p.name + b.ergebnis + b.gefunden + " ";
        ::close(p.aus);
        int status = 0;
        ASSERT_EQ(::waitpid(p.pid, &status, 0), p.pid);
        // Exit status 0 means every key was reported and no exception occurred.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << p.name;
    }

    const Bytes datei = DateiLesen("FIRMA.ABR");
    // The file must end on a whole record.
    EXPECT_EQ(datei.size() % kAbrechnungssatzGroesse, 0u);
    std::map<std::int32_t, std::string> gespeichert;  // per employee: the names of his records
    for (const Abrechnungssatz& s : AbrechnungssaetzeLesen("FIRMA.ABR")) gespeichert[s.PersonalNr] += s.FamName;
    // 61 employees: the 60 stored plus 999.
    ASSERT_EQ(gespeichert.size(), 61u);
    EXPECT_EQ(gespeichert[999], "alt");
    for (std::int32_t nr = 1; nr <= 60; ++nr) {
        SCOPED_TRACE(nr);
        const std::string& wer = gespeichert[nr];
        // One name per employee means the key is in the file exactly once.
        ASSERT_EQ(wer.size(), 1u);  // once
        if (nr <= 20) {
            EXPECT_EQ(berichte[nr], "AG  ");
        } else if (nr > 40) {
            EXPECT_EQ(berichte[nr], "BG  ");
        } else {
            // One stored it, and the other found that record.
            const std::string a = wer == "A" ? "AG  " : "AVB ";
            const std::string b = wer == "B" ? "BG  " : "BVA ";
            EXPECT_EQ(berichte[nr], a + b);
        }
    }
}

}  // namespace
}  // namespace qz
