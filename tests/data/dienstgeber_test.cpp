// Employers as file sets: name rules, creation without overwriting, deletion.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "data/aktueller_dienstgeber.h"
#include "data/dienstgeber.h"
#include "data/arbeitsordner_fixture.h"

namespace qz {
namespace {

TEST(DienstgeberName, Zeichen) {
    struct Fall {
        std::string name;
        bool erlaubt, sicher;
    };
    const Fall faelle[] = {
        {"FIRMA", true, true},      {"Abc-1_2", true, true},  {"MÜLLER", true, true}, {"ßäöü", true, true},
        {"A.B", false, false},      {"../X", false, false},   {"A/B", false, false},  {"A\\B", false, false},
        {"C:X", false, false},      {"A B", false, true},     {"A&B", false, true},   {"A*", false, true},
        {std::string("A\nB"), false, false}, {"", true, false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(DienstgeberNameZeichenErlaubt(f.name), f.erlaubt) << f.name;
        EXPECT_EQ(DienstgeberNameSicher(f.name), f.sicher) << f.name;
    }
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
    for (const char* name : {"", "NEUNZEICH", "A.B", "../X"})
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
