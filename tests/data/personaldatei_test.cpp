// The employee file: insert order, last match, duplicates, held and missing
// files, creation, conversion of the 1212-byte layout, the location reader
// and the count of employees with payroll; all in a temporary folder.
#include <gtest/gtest.h>

#include <cstring>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>

#include "arbeitsordner_fixture.h"
#include "core/errors.h"
#include "data/aktueller_dienstgeber.h"
#include "data/personaldatei.h"
#include "data/satzdatei.h"
#include "data/standort.h"
#include "editions/edition.h"
#include "satzdatei_hilfen.h"

namespace qz {
namespace {

using testing::AbrechnungsDateiSchreiben;
using testing::Dn;
using testing::PersonalDateiSchreiben;
using Texte = std::vector<std::string>;

// Shown only when a record is really added and the caller passed true for the message flag; a
// silent insert (false) or a refused duplicate leaves the dialog log empty.
const std::string kHinzugefuegt = "Datensatz wurde hinzugefügt!";
const std::string kSchluesselNull =
    "Schlüssel mit Wert: 0 kann nicht angelegt werden! Drücken Sie bitte den Button [ Neu ] bevor Sie Daten "
    "eines neuen Dienstnehmers eingeben.";
const std::string kKeinDn = "Kein Dienstnehmer mit dieser PersonalNr vorhanden!";

class PersonaldateiTest : public testing::ArbeitsordnerTest {
protected:
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        // Calls that take no firm name, such as DienstnehmerVorhanden and ArbeiterFlagLesen, are
        // expected to find FIRMA.PER through this global, so it must be set before any test body
        // runs.
        AktuellerDienstgeber = "FIRMA";
    }
    void TearDown() override {
        // Cleared again so the global employer does not carry over into tests of other fixtures.
        AktuellerDienstgeber.clear();
        ArbeitsordnerTest::TearDown();
    }
    // Writes FIRMA.PER fresh from the given numbers in the given order, each record built by Dn
    // with its default name.
    static void Datei(std::initializer_list<std::int32_t> nummern) {
        std::vector<Personalsatz> s;
        for (auto n : nummern) s.push_back(Dn(n));
        PersonalDateiSchreiben("FIRMA.PER", s);
    }
    // Reads the whole file back in file order, so the expectations check position as well as
    // content.
    static std::vector<std::int32_t> Nummern() {
        std::vector<std::int32_t> n;
        for (const auto& s : PersonalsaetzeLesen("FIRMA.PER")) n.push_back(s.PersonalNr);
        return n;
    }
    static Texte Namen() {
        Texte n;
        for (const auto& s : PersonalsaetzeLesen("FIRMA.PER")) n.push_back(s.FamName);
        return n;
    }
};

// The insert rule: the new record goes after the last record in file order whose number is
// smaller, or to the front if none is smaller. Trace {2,9,1,8} with 5: the smaller numbers are 2
// and 1, the last of them is 1 at position 2, so 5 lands before 8. With {9,8} nothing is smaller,
// giving {5,9,8}.
TEST_F(PersonaldateiTest, EinfuegenInAufsteigenderFolge) {
    struct Fall {
        std::vector<std::int32_t> vorher;
        std::int32_t nr;
        bool meldung;
        std::vector<std::int32_t> nachher;
        Texte texte;
    } faelle[] = {
        {{}, 5, true, {5}, {kHinzugefuegt}},
        {{3, 7}, 1, true, {1, 3, 7}, {kHinzugefuegt}},
        {{3, 7}, 9, true, {3, 7, 9}, {kHinzugefuegt}},
        {{3, 7}, 5, false, {3, 5, 7}, {}},
        {{3, 7}, 0, true, {3, 7}, {kSchluesselNull}},
        {{3, 7}, 7, true, {3, 7}, {}},
        // Out of order: after the last smaller number in file order.
        {{2, 9, 1, 8}, 5, true, {2, 9, 1, 5, 8}, {kHinzugefuegt}},
        {{9, 8}, 5, true, {5, 9, 8}, {kHinzugefuegt}},
        {{4, -2}, -1, true, {4, -2, -1}, {kHinzugefuegt}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.nr);
        std::vector<Personalsatz> s;
        for (auto n : f.vorher) s.push_back(Dn(n, "alt"));
        PersonalDateiSchreiben("FIRMA.PER", s);
        dialoge.log.clear();
        const bool ok = PersonalsatzEinfuegen("FIRMA", "PER", Dn(f.nr, "neu"), f.meldung);
        EXPECT_EQ(Nummern(), f.nachher);
        EXPECT_EQ(dialoge.Texte(), f.texte);
        // Success is reported exactly when the file gained a record; both refusals, number 0 with
        // its message and the existing 7 without one, return false.
        EXPECT_EQ(ok, f.nachher.size() > f.vorher.size());
        const Texte namen = Namen();
        if (ok) {
            // Guards against the new record being written twice or overwriting an old one.
            EXPECT_EQ(std::count(namen.begin(), namen.end(), "neu"), 1);
        }
    }
}

TEST_F(PersonaldateiTest, DoppelteNummernLetzterTrefferGilt) {
    PersonalDateiSchreiben("FIRMA.PER", {Dn(1, "a"), Dn(4, "b"), Dn(6, "c"), Dn(4, "d")});
    Personalsatz satz;
    bool gefunden = false;
    // With number 4 twice in the file, the later record "d" is the one returned, not the first
    // match "b".
    PersonalsatzLesen("FIRMA", "PER", 4, satz, gefunden);
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(satz.FamName, "d");
    PersonalsatzLesen("FIRMA", "PER", 5, satz, gefunden);
    EXPECT_FALSE(gefunden);

    // Changing a duplicated number also hits only the last match: "d" becomes "e" while "b" stays.
    EXPECT_TRUE(PersonalsatzAendern("FIRMA", "PER", Dn(4, "e")));
    EXPECT_EQ(Namen(), (Texte{"a", "b", "c", "e"}));
    EXPECT_TRUE(PersonalsatzSpeichern("FIRMA", "PER", Dn(6, "f"), true));
    EXPECT_EQ(Namen(), (Texte{"a", "b", "f", "e"}));
    EXPECT_TRUE(dialoge.Texte().empty());
    // 5 is new, so saving inserts instead of changing: the last smaller number in file order is
    // the second 4 at the end, so 5 is appended, and the "added" message appears because the flag
    // is true.
    EXPECT_TRUE(PersonalsatzSpeichern("FIRMA", "PER", Dn(5, "g"), true));
    EXPECT_EQ(Nummern(), (std::vector<std::int32_t>{1, 4, 6, 4, 5}));
    EXPECT_EQ(dialoge.Texte(), Texte{kHinzugefuegt});

    dialoge.log.clear();
    std::int32_t anzahl = -1;
    // With false as the fourth argument the call only counts the matches (2) and deletes nothing,
    // and it shows no message.
    PersonalsatzLoeschen("FIRMA", "PER", 4, false, anzahl, true);
    EXPECT_EQ(anzahl, 2);
    EXPECT_EQ(Nummern().size(), 5u);
    // With true every record of number 4 goes at once, and a single "deleted" message is shown for
    // both.
    PersonalsatzLoeschen("FIRMA", "PER", 4, true, anzahl, true);
    EXPECT_EQ(anzahl, 2);
    EXPECT_EQ(Nummern(), (std::vector<std::int32_t>{1, 6, 5}));
    // An unknown number sets the count to 0 and reports that no employee exists.
    PersonalsatzLoeschen("FIRMA", "PER", 99, true, anzahl, true);
    EXPECT_EQ(anzahl, 0);
    EXPECT_EQ(dialoge.Texte(), (Texte{"Dienstnehmer wurde gelöscht!", kKeinDn}));
}

// The next number is the highest number plus one, but never less than 1: an empty file or one with
// only negative numbers gives 1, and {3,-5,10,2} gives 11.
TEST_F(PersonaldateiTest, ZaehlenUndNaechsteNummer) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const std::string kKeineFrei =
        "Es gibt keine weitere Personal-Nr.: die höchste mögliche Nummer 2147483647 ist bereits vergeben!";
    struct Fall {
        std::vector<std::int32_t> nummern;
        std::int32_t anzahl, naechste;  // -1: unchanged
        Texte texte;
    } faelle[] = {
        {{}, 0, 1, {}},
        {{3, -5, 10, 2}, 4, 11, {}},
        {{-3}, 1, 1, {}},
        {{kMin}, 1, 1, {}},
        {{kMax - 1, 7}, 2, kMax, {}},
        // No number follows the highest possible one: refused, never wrapped.
        {{5, kMax}, 2, -1, {kKeineFrei}},
    };
    for (const auto& f : faelle) {
        // Labels each case by its last number, or 0 for the empty file.
        SCOPED_TRACE(f.nummern.empty() ? 0 : f.nummern.back());
        dialoge.log.clear();
        std::vector<Personalsatz> s;
        for (auto n : f.nummern) s.push_back(Dn(n));
        PersonalDateiSchreiben("FIRMA.PER", s);
        std::int32_t anzahl = -1, nr = -1;
        PersonalsatzZaehlen("FIRMA", "PER", anzahl);
        NaechstePersonalNr("FIRMA", "PER", nr);
        EXPECT_EQ(anzahl, f.anzahl);
        EXPECT_EQ(nr, f.naechste);
        EXPECT_EQ(dialoge.Texte(), f.texte);
    }
}

TEST_F(PersonaldateiTest, VorhandenUndArbeiterFlag) {
    Personalsatz angestellt = Dn(4), arbeiter = Dn(4);
    arbeiter.Arbeiter = true;
    // The first record of number 4 has the flag and the last one does not, which tells the flag
    // lookup apart from the last-match rule of PersonalsatzLesen.
    PersonalDateiSchreiben("FIRMA.PER", {Dn(1), arbeiter, angestellt});
    bool vorhanden = false;
    PersonalsatzVorhanden("FIRMA", "PER", 4, vorhanden);
    EXPECT_TRUE(vorhanden);
    PersonalVorhanden("FIRMA", "PER", 2, vorhanden);
    EXPECT_FALSE(vorhanden);
    EXPECT_TRUE(DienstnehmerVorhanden(1));
    EXPECT_FALSE(DienstnehmerVorhanden(2));
    EXPECT_TRUE(ArbeiterFlagLesen(4));  // any record of that number
    EXPECT_FALSE(ArbeiterFlagLesen(1));
    EXPECT_TRUE(dialoge.Texte().empty());
}

TEST_F(PersonaldateiTest, DateiVerfuegbar) {
    Datei({1});
    std::filesystem::create_directory("ORDNER.PER");
    // An empty name and a missing file both give false without an exception; only a name that is a
    // folder throws.
    EXPECT_FALSE(DateiVerfuegbar(""));
    EXPECT_FALSE(DateiVerfuegbar("FEHLT.PER"));
    EXPECT_THROW(DateiVerfuegbar("ORDNER.PER"), EInOutError);  // no file: refused, never "in use"
    EXPECT_TRUE(DateiVerfuegbar("FIRMA.PER"));
    {
        testing::FremdGehalten halter("FIRMA.PER");
        EXPECT_FALSE(DateiVerfuegbar("FIRMA.PER"));
    }
    {
        // The lock from DateiSperre counts as a foreign holder for DateiVerfuegbar, and a second
        // lock on the same file is not granted while the first lives.
        DateiSperre sperre("FIRMA.PER");
        EXPECT_TRUE(sperre.Gehalten());
        EXPECT_FALSE(DateiVerfuegbar("FIRMA.PER"));
        DateiSperre zweite("FIRMA.PER");
        EXPECT_FALSE(zweite.Gehalten());
    }
    // Once both locks are out of scope the file is available again, so the destructor must release
    // it.
    EXPECT_TRUE(DateiVerfuegbar("FIRMA.PER"));
}

// Every operation on a file that is held by another writer, or missing:
// readers say nothing and touch nothing, writers report, nothing changes.
TEST_F(PersonaldateiTest, GehalteneOderFehlendeDatei) {
    const std::string verwendet = "Datei FIRMA.PER wird von einer anderen Anwendung verwendet";
    for (const bool fehlt : {false, true}) {
        SCOPED_TRACE(fehlt ? "fehlt" : "gehalten");
        std::filesystem::remove("FIRMA.PER");
        if (!fehlt) Datei({1, 3});
        // Byte snapshot taken before the file is held, to prove afterwards that no writer touched
        // it.
        const Bytes vorher = fehlt ? Bytes{} : DateiLesen("FIRMA.PER");
        std::optional<testing::FremdGehalten> halter;
        if (!fehlt) halter.emplace("FIRMA.PER");
        dialoge.log.clear();

        Personalsatz satz = Dn(77, "unverändert");
        bool gefunden = true, vorhanden = true;
        PersonalsatzLesen("FIRMA", "PER", 1, satz, gefunden);
        PersonalsatzVorhanden("FIRMA", "PER", 1, vorhanden);
        // The flags were preset to true and stay true: these two readers leave their outputs as
        // the caller set them.
        EXPECT_TRUE(gefunden);
        EXPECT_TRUE(vorhanden);
        EXPECT_EQ(satz, Dn(77, "unverändert"));
        EXPECT_FALSE(ArbeiterFlagLesen(1));
        EXPECT_TRUE(dialoge.Texte().empty());

        // Unlike the readers above, these two lookups set their result to false, and each shows
        // the in-use message.
        PersonalVorhanden("FIRMA", "PER", 1, vorhanden);
        EXPECT_FALSE(vorhanden);
        EXPECT_FALSE(DienstnehmerVorhanden(1));
        std::int32_t anzahl = 77, nr = 77;
        PersonalsatzZaehlen("FIRMA", "PER", anzahl);
        NaechstePersonalNr("FIRMA", "PER", nr);
        // Count and next number leave their outputs at the preset 77 and each reports once.
        EXPECT_EQ(anzahl, 77);
        EXPECT_EQ(nr, 77);
        EXPECT_FALSE(PersonalsatzEinfuegen("FIRMA", "PER", Dn(2), true));
        EXPECT_FALSE(PersonalsatzAendern("FIRMA", "PER", Dn(1, "neu")));
        EXPECT_FALSE(PersonalsatzSpeichern("FIRMA", "PER", Dn(1, "neu"), true));
        PersonalsatzLoeschen("FIRMA", "PER", 1, true, anzahl, true);
        EXPECT_EQ(anzahl, 0);
        // Eight reports for eight calls from PersonalVorhanden on; for a missing file the first
        // seven still expect the in-use message, and only the delete reports that no employee
        // exists.
        EXPECT_EQ(dialoge.Texte(), (Texte{verwendet, verwendet, verwendet, verwendet, verwendet, verwendet, verwendet,
                                          fehlt ? kKeinDn : verwendet}));
        if (fehlt)
            EXPECT_FALSE(std::filesystem::exists("FIRMA.PER"));
        else
            EXPECT_EQ(DateiLesen("FIRMA.PER"), vorher);
    }
}

TEST_F(PersonaldateiTest, DateiAnlegenUeberschreibtNie) {
    bool ok = false;
    // On a fresh folder the call creates an empty file.
    PersonaldateiAnlegen("FIRMA", "PER", ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(DateiLesen("FIRMA.PER").empty());
    Datei({1});
    const Bytes vorher = DateiLesen("FIRMA.PER");
    PersonaldateiAnlegen("FIRMA", "PER", ok);
    EXPECT_FALSE(ok);
    {
        testing::FremdGehalten halter("FIRMA.PER");
        // Preset to true so the check below shows that the held case clears the flag itself.
        ok = true;
        PersonaldateiAnlegen("FIRMA", "PER", ok);
        EXPECT_FALSE(ok);
    }
    EXPECT_EQ(DateiLesen("FIRMA.PER"), vorher);
    // One message for the existing file and one for the held file; neither changed its bytes.
    EXPECT_EQ(dialoge.Texte(), (Texte{"Datei existiert bereits!", "Datei existiert bereits!"}));
}

// An old record: the fields up to FreibetrLtMitteilg as in the new layout,
// then 278 bytes that are not carried over.
Bytes AlterSatz(std::int32_t nr) {
    Personalsatz s = Dn(nr, "Huber");
    s.SVNr = "1237010180";
    s.Reserve037 = "R037";
    s.Vorname = "Eva";
    s.PLZ = 8010;
    s.FamStand = "ledig";
    s.SozialeStellung = 2;
    s.Exekution = true;
    s.Gehalt = 1850.5L;
    s.Beitragsgruppe = "A1";
    s.KU = s.NB = true;
    s.Bemerkungen = "alt";
    s.Kaernten = true;
    s.FreibetrLtMitteilg = 12.25L;
    Bytes b = PersonalsatzKodieren(s);
    b.resize(kPersonalsatzAltGroesse);
    // Every byte past the carried-over part is set to a nonzero filler, so the conversion test
    // would see any of them copied into the new record.
    std::memset(b.data() + kPersonalsatzAltUebernommen, 0xAB, kPersonalsatzAltGroesse - kPersonalsatzAltUebernommen);
    return b;
}

TEST_F(PersonaldateiTest, KonvertierenAusDemAltenFormat) {
    const Bytes a1 = AlterSatz(1), a2 = AlterSatz(2);
    Bytes alt = a1;
    alt.insert(alt.end(), a2.begin(), a2.end());
    DateiErsetzen("FIRMA.PER", alt);

    PersonaldateiKonvertieren("FIRMA");
    EXPECT_TRUE(dialoge.Texte().empty());
    const Bytes neu = DateiLesen("FIRMA.PER");
    // Two old records give exactly two new ones; each keeps the carried-over prefix byte for byte,
    // and all bytes after it are zero.
    ASSERT_EQ(neu.size(), 2 * kPersonalsatzGroesse);
    for (std::size_t r = 0; r < 2; ++r) {
        const Bytes& quelle = r == 0 ? a1 : a2;
        const std::uint8_t* satz = neu.data() + r * kPersonalsatzGroesse;
        for (std::size_t i = 0; i < kPersonalsatzAltUebernommen; ++i) ASSERT_EQ(satz[i], quelle[i]) << i;
        for (std::size_t i = kPersonalsatzAltUebernommen; i < kPersonalsatzGroesse; ++i) ASSERT_EQ(satz[i], 0) << i;
    }
    const Personalsatz s = PersonalsaetzeLesen("FIRMA.PER")[1];
    EXPECT_EQ(s.PersonalNr, 2);
    EXPECT_EQ(s.Reserve037, "R037");
    // Fields that exist only in the new layout read as 0 or empty after conversion.
    EXPECT_EQ(s.gehoertZuStandort, 0);
    EXPECT_EQ(s.StrReserve10, "");
    EXPECT_EQ(s.StrReserve011, "");
    EXPECT_EQ(s.AdresseLand, "");
    EXPECT_EQ(s.SVtraeger, "");
    // A successful conversion leaves no FIRMA.PEX in the folder; an existing one makes the next
    // test refuse.
    EXPECT_FALSE(std::filesystem::exists("FIRMA.PEX"));

    // A second conversion is refused and changes nothing.
    PersonaldateiKonvertieren("FIRMA");
    // The new layout is recognised by its size, so running the conversion again leaves the file
    // unchanged.
    EXPECT_EQ(DateiLesen("FIRMA.PER"), neu);
    EXPECT_EQ(dialoge.Texte(),
              Texte{"Die Datei FIRMA.PER hat bereits das neue Satzformat und wurde nicht konvertiert."});
}

TEST_F(PersonaldateiTest, KonvertierenVerweigert) {
    const std::string nichtAlt =
        "Die Datei FIRMA.PER hat nicht das alte Satzformat (1212 Bytes je Datensatz) und wurde nicht konvertiert.";
    const std::string schonNeu = "Die Datei FIRMA.PER hat bereits das neue Satzformat und wurde nicht konvertiert.";
    struct Fall {
        const char* was;
        std::function<void()> vorbereiten;
        Texte texte;
    } faelle[] = {
        {"PEX vorhanden", [] { DateiErsetzen("FIRMA.PER", AlterSatz(1)); DateiErsetzen("FIRMA.PEX", Bytes{}); },
         {"Datei existiert bereits!", "Datei wurde bereits konvertiert"}},
        {"kein Vielfaches", [] { DateiErsetzen("FIRMA.PER", Bytes(1000, 0)); }, {nichtAlt}},
        // 303 new records have the size of 605 old ones.
        {"Groesse passt zu beiden",
         [] {
             std::vector<Personalsatz> s;
             // With 1212 bytes per old record, 605 old records equal 303 new ones, so each new
             // record is 2420 bytes; this ambiguous size is treated as the new format.
             for (int i = 1; i <= 303; ++i) s.push_back(Dn(i, std::string(50, 'x')));
             PersonalDateiSchreiben("FIRMA.PER", s);
         },
         {schonNeu}},
        {"gehalten", [] { DateiErsetzen("FIRMA.PER", AlterSatz(1)); }, {MeldungDateiVerwendet("FIRMA.PER")}},
    };
    for (auto& f : faelle) {
        SCOPED_TRACE(f.was);
        // The first case leaves FIRMA.PEX behind, so it is removed before each preparation to keep
        // later cases independent.
        std::filesystem::remove("FIRMA.PEX");
        f.vorbereiten();
        // Taken after preparation, so a planted FIRMA.PEX belongs to the baseline and any file the
        // conversion adds or removes shows up.
        const auto dateien = testing::DateienImOrdner();
        const Bytes vorher = DateiLesen("FIRMA.PER");
        dialoge.log.clear();
        {
            std::optional<testing::FremdGehalten> halter;
            // Only the held case locks the file, and the holder ends with the block so the checks
            // below can read the file.
            if (std::string(f.was) == "gehalten") halter.emplace("FIRMA.PER");
            PersonaldateiKonvertieren("FIRMA");
        }
        EXPECT_EQ(dialoge.Texte(), f.texte);
        EXPECT_EQ(DateiLesen("FIRMA.PER"), vorher);
        EXPECT_EQ(testing::DateienImOrdner(), dateien);
    }
}

TEST_F(PersonaldateiTest, StandortsatzLesen) {
    Standortsatz satz = Dn(9, "unverändert");
    bool gefunden = true;
    // A missing location file reports not found and leaves the record untouched.
    StandortsatzLesen("FIRMA", "STO", 1, satz, gefunden);
    EXPECT_FALSE(gefunden);
    EXPECT_EQ(satz.FamName, "unverändert");

    PersonalDateiSchreiben("FIRMA.STO", {Dn(1, "a"), Dn(2, "b"), Dn(1, "c")});
    testing::FremdGehalten halter("FIRMA.STO");  // read without a probe
    StandortsatzLesen("FIRMA", "STO", 1, satz, gefunden);
    EXPECT_TRUE(gefunden);
    // As with the employee file, the last record of a number wins.
    EXPECT_EQ(satz.FamName, "c");
    StandortsatzLesen("FIRMA", "STO", 3, satz, gefunden);
    EXPECT_FALSE(gefunden);
}

// Without the location file QZ2018 reports "not found", QZ2017 leaves the
// flag as the caller set it; with the file both clear it before the search.
TEST_F(PersonaldateiTest, StandortsatzLesenJeEdition) {
    struct Fall {
        const Edition& edition;
        bool mitDatei;
        bool gefundenDanach;
    };
    const Fall faelle[] = {
        {Edition2018(), false, false},
        {Edition2017(), false, true},
        {Edition2018(), true, false},
        {Edition2017(), true, false},
    };
    for (const Fall& f : faelle) {
        // Selects the edition only for this iteration; the next iteration chooses its own.
        EditionGewaehlt gewaehlt(f.edition);
        std::filesystem::remove("FIRMA.STO");
        if (f.mitDatei) PersonalDateiSchreiben("FIRMA.STO", {Dn(2, "b")});
        Standortsatz satz = Dn(9, "unverändert");
        bool gefunden = true;
        StandortsatzLesen("FIRMA", "STO", 1, satz, gefunden);
        EXPECT_EQ(gefunden, f.gefundenDanach) << f.edition.jahr << " Datei " << f.mitDatei;
        // In every case the record keeps its old content, since no record of number 1 exists.
        EXPECT_EQ(satz.FamName, "unverändert");
    }
}

// A write that fails before the rename leaves the old file whole and no
// temporary file behind.
TEST_F(PersonaldateiTest, SchreibfehlerLaesstDieAlteDateiGanz) {
    struct Fall {
        const char* was;
        rlim_t grenze;
        std::function<void()> aktion;
    } faelle[] = {
        {"einfuegen", 8000, [] { PersonalsatzEinfuegen("FIRMA", "PER", Dn(2), true); }},
        {"aendern", 4000, [] { PersonalsatzAendern("FIRMA", "PER", Dn(3, "neu")); }},
        {"loeschen", 3000,
         [] {
             std::int32_t anzahl = 0;
             PersonalsatzLoeschen("FIRMA", "PER", 1, true, anzahl, true);
         }},
    };
    for (auto& f : faelle) {
        SCOPED_TRACE(f.was);
        Datei({1, 3, 5});
        const Bytes vorher = DateiLesen("FIRMA.PER");
        {
            // The size limit lasts for this block only; each action must throw once its write hits
            // the limit.
            testing::DateigroesseBegrenzt grenze(f.grenze);
            EXPECT_THROW(f.aktion(), EInOutError);
        }
        EXPECT_EQ(DateiLesen("FIRMA.PER"), vorher);
        // Only FIRMA.PER remains in the folder, so any temporary file was removed after the
        // failure.
        EXPECT_EQ(testing::DateienImOrdner(), std::set<std::string>{"FIRMA.PER"});
        // The failed write must not leave FIRMA.PER locked.
        EXPECT_TRUE(DateiVerfuegbar("FIRMA.PER"));
    }
}

}  // namespace
}  // namespace qz
