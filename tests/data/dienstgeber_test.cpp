// Employers as file sets: name rules, creation without overwriting, deletion.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

#include "data/aktueller_dienstgeber.h"
#include "data/dienstgeber.h"
#include "data/arbeitsordner_fixture.h"

namespace qz {
namespace {

// The one name rule, for every way a name enters: typed, from the session
// file, from a "*.ABR" file name of the working folder.
TEST(DienstgeberName, EineRegelFuerJedenNamen) {
    using F = DienstgeberNameFehler;
    struct Fall {
        std::string name;
        bool zeichenErlaubt;
        F fehler;
    };
    const Fall faelle[] = {
        // Accepted: anything that can be a file name of its own.
        {"FIRMA", true, F::Keiner},
        {"Abc-1_2", true, F::Keiner},
        {"MÜLLER", true, F::Keiner},
        {"ßäöü", true, F::Keiner},
        {"ABCDEFGH", true, F::Keiner},
        {"A-", true, F::Keiner},
        {"A B", true, F::Keiner},
        {"M&M", true, F::Keiner},
        {"A&B", true, F::Keiner},
        {"A B ", true, F::Keiner},   // the tools warn about the blank at the end
        {" -rf", true, F::Keiner},   // begins with a blank: never an option
        {"(1)+'#", true, F::Keiner},
        {"A;B,C", true, F::Keiner},
        {"\x80uro", true, F::Keiner},  // the euro sign
        {"Caf\xE9", true, F::Keiner},
        // Refused: empty, too long, an option, or no file of its own.
        {"", true, F::Leer},
        {"ABCDEFGHI", true, F::ZuLang},
        {"LANGERNAME1", true, F::ZuLang},
        {"A B C D E", true, F::ZuLang},
        {"-rf", true, F::Bindestrich},
        {"--help", true, F::Bindestrich},
        {"-", true, F::Bindestrich},
        {"A.B", false, F::Zeichen},
        {".", false, F::Zeichen},
        {"..", false, F::Zeichen},
        {"../X", false, F::Zeichen},
        {"/etc", false, F::Zeichen},
        {"A/B", false, F::Zeichen},
        {"A\\B", false, F::Zeichen},
        {"C:X", false, F::Zeichen},
        {"A<B", false, F::Zeichen},
        {"A>B", false, F::Zeichen},
        {"A|B", false, F::Zeichen},
        {"A?", false, F::Zeichen},
        {"A*", false, F::Zeichen},
        {"A\"B", false, F::Zeichen},
        {std::string("A\nB"), false, F::Zeichen},
        {std::string("A\rB"), false, F::Zeichen},
        {std::string("A\tB"), false, F::Zeichen},
        {std::string("A\0B", 3), false, F::Zeichen},
        {std::string("A\x7F"), false, F::Zeichen},
        {std::string("A\x81"), false, F::Zeichen},  // unassigned in CP1252: a control character
        {std::string("A\x9D"), false, F::Zeichen},
        {"LANGER.NAME", false, F::Zeichen},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(DienstgeberNameZeichenErlaubt(f.name), f.zeichenErlaubt) << f.name;
        EXPECT_EQ(DienstgeberNamePruefen(f.name), f.fehler) << f.name;
        EXPECT_EQ(DienstgeberNameGueltig(f.name), f.fehler == F::Keiner) << f.name;
    }
}

// Every file of an employer comes from one builder; no two kinds of file
// share a name, for the longest name the rule allows too.
TEST(DienstgeberName, DateinamenSindNieGekuerzt) {
    const char* suffixe[] = {"PER", "ABR", "ADR", "STO", "KOR", "DSP", "TMD",
                             "SAB", "SPE", "SAD", "SDP", "SST", "SKO"};
    for (const std::string name : {"A", "ABCDEFGH"}) {
        std::set<std::string> namen;
        for (const char* s : suffixe) {
            const std::string datei = DienstgeberDateiName(name, s);
            EXPECT_EQ(datei, name + "." + s);
            EXPECT_LE(datei.size(), 13u);
            namen.insert(datei);
        }
        EXPECT_EQ(namen.size(), std::size(suffixe)) << name;
    }
    EXPECT_EQ(DienstgeberDateiName("LANGERNAME1", "SAB"), "LANGERNAME1.SAB");
}

class DienstgeberTest : public testing::ArbeitsordnerTest {
protected:
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        AktuellerDienstgeber = "ALT";
    }
};

TEST_F(DienstgeberTest, AnlegenSchreibtNurWasFehlt) {
    Schreiben("NEU.PER", std::string(2420, 'p'));  // only the .ABR is missing
    bool vorhanden = true;
    EXPECT_TRUE(DienstgeberAnlegen("NEU", vorhanden));
    EXPECT_FALSE(vorhanden);
    EXPECT_EQ(AktuellerDienstgeber, "NEU");
    EXPECT_EQ(Lesen("NEU.PER"), std::string(2420, 'p'));
    EXPECT_EQ(Lesen("NEU.ABR"), "");
    EXPECT_EQ(Lesen("NEU.ADR"), std::string(4136, '\0'));
    EXPECT_EQ(dialoge.Texte(),
              (std::vector<std::string>{"Der Dienstgeber NEU. wurde angelegt und zur Bearbeitung ausgewählt"}));

    // Now complete: refused, nothing changes.
    Schreiben("NEU.ADR", "x");
    dialoge.log.clear();
    AktuellerDienstgeber = "ALT";
    EXPECT_FALSE(DienstgeberAnlegen("NEU", vorhanden));
    EXPECT_TRUE(vorhanden);
    EXPECT_EQ(AktuellerDienstgeber, "ALT");
    EXPECT_EQ(Lesen("NEU.ADR"), "x");
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{"Ein Dienstgeber mit diesem Namen existiert bereits!"}));
}

TEST_F(DienstgeberTest, UngueltigeNamenErreichenDieDateienNie) {
    bool vorhanden = false;
    for (const char* name : {"", "NEUNZEICH", "A.B", "../X", "-rf"})
        EXPECT_THROW(DienstgeberAnlegen(name, vorhanden), std::invalid_argument) << name;
    EXPECT_EQ(AktuellerDienstgeber, "ALT");
}

TEST_F(DienstgeberTest, LoeschenEntferntVierDateienUndLaesstDenRest) {
    for (const char* s : {"PER", "ABR", "ADR", "STO", "DSP", "KOR", "SAD"}) Schreiben(std::string("WEG.") + s, "x");
    Schreiben("ANDER.PER", "x");
    DienstgeberDateienLoeschen("WEG");
    for (const char* s : {"PER", "ABR", "ADR", "STO"}) EXPECT_FALSE(Existiert(std::string("WEG.") + s)) << s;
    for (const char* s : {"DSP", "KOR", "SAD"}) EXPECT_TRUE(Existiert(std::string("WEG.") + s)) << s;
    EXPECT_TRUE(Existiert("ANDER.PER"));
    DienstgeberDateienLoeschen("NIX");  // nothing there: nothing to do
}

TEST_F(DienstgeberTest, Dokumentenordner) {
    DokumentenordnerAnlegen("NEU");
    EXPECT_TRUE(std::filesystem::is_directory("QZ-DOKUMENTE_NEU"));
    DokumentenordnerAnlegen("NEU");  // exists: nothing happens
    Schreiben("QZ-DOKUMENTE_X", "eine Datei");
    EXPECT_THROW(DokumentenordnerAnlegen("X"), EInOutError);
}

}  // namespace
}  // namespace qz
