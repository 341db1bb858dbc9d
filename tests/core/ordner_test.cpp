// Folders of the data folder as outside input: a link, a dangling link or a
// file planted at the name of a folder in a file's name, or a folder swapped
// for a link while a file in it is being written. No call follows the link,
// nothing outside the folder changes, and a refusal names the folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/errors.h"
#include "core/files.h"
#include "draussen.h"
#include "temp_arbeitsordner.h"

namespace qz {
namespace {

namespace fs = std::filesystem;
using testing::InhaltLesen;
using testing::InhaltSchreiben;
using testing::Eintraege;

class Ordner : public ::testing::Test {
protected:
    void SetUp() override { ordner_.Betreten("qzordner"); }
    void TearDown() override { ordner_.Verlassen(); }
    testing::Draussen draussen;

private:
    testing::TemporaererArbeitsordner ordner_;
};

const std::string kLinkGrund = "An seiner Stelle liegt eine Verkn\xFCpfung; ihr wird nicht gefolgt.";

// Every call with a name below "A\B", where "A\B" is a link to a folder
// outside, a dangling link, or a file; the working folder's "A" is a real
// folder. What raises names the folder "A\B"; what never raises answers
// "not there"; nothing outside changes and nothing is created in the folder.
TEST_F(Ordner, JederAufrufVerweigertEinenOrdnerDerKeinerIst) {
    const struct {
        const char* art;
        std::function<void(const fs::path& draussen)> pflanzen;
        std::string grund;
    } pflanzen[] = {
        {"Verknüpfung nach draußen", [](const fs::path& d) { fs::create_directory_symlink(d, "A/B"); }, kLinkGrund},
        {"Verknüpfung ins Leere", [](const fs::path& d) { fs::create_directory_symlink(d / "neu", "A/B"); },
         kLinkGrund},
        {"Datei", [](const fs::path&) { InhaltSchreiben("A/B", "x"); },
         "An seiner Stelle liegt eine Datei gleichen Namens."},
    };
    const NeuerInhalt paar[] = {{"A\\B\\X.BG", "BG"}, {"A\\B\\X.LF", "LF"}};
    const struct {
        const char* art;
        std::function<void()> tun;
        const char* verb;
    } verweigernd[] = {
        {"DateiErsetzen", [] { DateiErsetzen("A\\B\\geheim", std::string_view("neu")); }, "ge\xF6" "ffnet"},
        {"DateienErsetzen", [&] { DateienErsetzen(paar); }, "ge\xF6" "ffnet"},
        {"NeueDatei", [] { NeueDatei d("A\\B\\geheim"); }, "ge\xF6" "ffnet"},
        {"LeereDatei", [] { LeereDatei("A\\B\\geheim"); }, "ge\xF6" "ffnet"},
        {"DateiAnhaengen", [] { DateiAnhaengen("A\\B\\geheim", Bytes{'x'}); }, "ge\xF6" "ffnet"},
        {"DateiAnlegen", [] { DateiAnlegen("A\\B\\neu"); }, "ge\xF6" "ffnet"},
        {"DateiLesen", [] { DateiLesen("A\\B\\geheim"); }, "ge\xF6" "ffnet"},
        {"DateiOeffnen", [] { int f = 0; DateiOeffnen("A\\B\\geheim", Zugriff::LesenSchreiben, f); }, "ge\xF6" "ffnet"},
        {"OrdnerAnlegen darunter", [] { OrdnerAnlegen("A\\B\\C"); }, "ge\xF6" "ffnet"},
        {"OrdnerAnlegen selbst", [] { OrdnerAnlegen("A\\B"); }, "angelegt"},
        {"OffenerOrdner", [] { OffenerOrdner::Oeffnen("A\\B\\"); }, "ge\xF6" "ffnet"},
    };
    for (const auto& p : pflanzen) {
        fs::remove_all("A");
        fs::create_directory("A");
        p.pflanzen(draussen.Pfad());
        for (const auto& v : verweigernd) {
            SCOPED_TRACE(std::string(p.art) + " / " + v.art);
            try {
                v.tun();
                ADD_FAILURE() << "kein Fehler";
            } catch (const EOrdnerVerweigert& e) {
                EXPECT_EQ(std::string(e.what()),
                          std::string("Der Ordner \"A\\B\" kann nicht ") + v.verb + " werden. " + p.grund);
            }
            EXPECT_TRUE(draussen.Unveraendert());
            EXPECT_EQ(Eintraege("A"), std::vector<std::string>{"B"});
        }
        SCOPED_TRACE(p.art);
        EXPECT_FALSE(DateiExistiert("A\\B\\geheim"));
        EXPECT_EQ(DateiartVon("A\\B\\geheim"), Dateiart::Andere);
        EXPECT_FALSE(OrdnerExistiert("A\\B"));
        EXPECT_FALSE(OrdnerExistiert("A\\B\\"));
        EXPECT_TRUE(DateienSuchen("A\\B", "*").empty());
        EXPECT_FALSE(DateiLoeschen("A\\B\\geheim"));
        EXPECT_FALSE(UebrigeDateiEntfernen("A\\B\\geheim"));
        EXPECT_EQ(UebrigeTemporaereEntfernen("A\\B"), 0);
        int fehler = 0;
        EXPECT_FALSE(DateiUmbenennen("A\\B\\geheim", "A\\weg", fehler));
        EXPECT_TRUE(draussen.Unveraendert());
        EXPECT_EQ(Eintraege("A"), std::vector<std::string>{"B"});
    }
}

// A real folder is walked as before, also with '/' and '\' mixed, an
// absolute name and a separator at the end.
TEST_F(Ordner, EchteOrdnerWerdenWieBisherBenutzt) {
    OrdnerAnlegen("A");
    OrdnerAnlegen("A\\B\\");
    EXPECT_TRUE(OrdnerExistiert("A/B"));
    EXPECT_TRUE(OrdnerExistiert("A\\B\\"));
    DateiErsetzen("A\\B/X.TXT", std::string_view("x"));
    const std::string absolut = fs::current_path().string() + "/A\\B\\X.TXT";
    EXPECT_EQ(DateiLesen(absolut), (Bytes{'x'}));
    EXPECT_EQ(DateienSuchen(fs::current_path().string() + "/A/B/", "*.TXT"), std::vector<std::string>{"X.TXT"});
    try {
        OrdnerAnlegen("FEHLT\\C");
        ADD_FAILURE() << "kein Fehler";
    } catch (const EInOutError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Der Ordner \"FEHLT\\C\" kann nicht angelegt werden. Der \xFC" "bergeordnete Ordner fehlt.");
    }
    EXPECT_FALSE(fs::exists("FEHLT"));
}

// The folder is swapped for a link to a folder outside after the file in it
// was begun: the file still goes into the folder that was opened, wherever
// that folder is by now, and never through the link.
TEST_F(Ordner, EinGetauschterOrdnerWirdNieVerfolgt) {
    fs::create_directory("ELDA");
    NeueDatei datei("ELDA\\X.BG");
    datei.Schreiben("Inhalt");
    fs::rename("ELDA", "ELDA.weg");
    fs::create_directory_symlink(draussen.Pfad(), "ELDA");
    datei.Fertig();
    EXPECT_EQ(InhaltLesen("ELDA.weg/X.BG"), "Inhalt");
    EXPECT_TRUE(draussen.Unveraendert());

    // And a folder opened for a backup: the copy goes into it too.
    fs::remove("ELDA");
    fs::rename("ELDA.weg", "ELDA");
    InhaltSchreiben("FIRMA.PER", "personal");
    const OffenerOrdner ziel = OffenerOrdner::Oeffnen("ELDA");
    fs::rename("ELDA", "ELDA.weg");
    fs::create_directory_symlink(draussen.Pfad(), "ELDA");
    EXPECT_EQ(DateiKopieren("FIRMA.PER", ziel), Kopie::Kopiert);
    EXPECT_EQ(InhaltLesen("ELDA.weg/FIRMA.PER"), "personal");
    EXPECT_TRUE(draussen.Unveraendert());
}

// The backup's helpers: a fresh folder is never one that exists, a rename
// never replaces or merges into anything, a copy never goes through what
// stands at its name and never copies a link or a file with a second name.
TEST_F(Ordner, FrischeOrdnerUndKopien) {
    fs::create_directory("S");
    const OffenerOrdner s = OffenerOrdner::Oeffnen("S");
    fs::create_directory_symlink(draussen.Pfad(), "S/link");
    InhaltSchreiben("S/datei", "x");
    fs::create_directory("S/leer");
    for (const char* name : {"link", "datei", "leer"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(NameVergeben(s, name));
        EXPECT_FALSE(NeuenOrdnerAnlegen(s, name).Offen());
    }
    EXPECT_FALSE(NameVergeben(s, "neu"));
    const OffenerOrdner neu = NeuenOrdnerAnlegen(s, "neu");
    ASSERT_TRUE(neu.Offen());
    EXPECT_EQ(neu.Name(), "S\\neu");
    for (const char* name : {"link", "datei", "leer"}) {
        SCOPED_TRACE(name);
        int fehler = 0;
        EXPECT_FALSE(UmbenennenOhneErsetzen(s, "neu", name, fehler));
        EXPECT_EQ(fehler, EEXIST);
    }
    EXPECT_EQ(OrdnerInhalt(s), (std::vector<std::string>{"datei", "leer", "link", "neu"}));
    EXPECT_TRUE(fs::is_empty("S/leer"));
    EXPECT_EQ(fs::read_symlink("S/link"), draussen.Pfad());

    InhaltSchreiben("FIRMA.PER", "personal");
    fs::create_symlink(draussen.Geheim(), "FIRMA.ABR");
    ASSERT_EQ(::link(draussen.Geheim().c_str(), "FIRMA.KOR"), 0);
    fs::create_directory("FIRMA.STO");
    EXPECT_EQ(DateiKopieren("FIRMA.PER", neu), Kopie::Kopiert);
    EXPECT_EQ(DateiKopieren("FIRMA.ABR", neu), Kopie::KeineDatei);
    EXPECT_EQ(DateiKopieren("FIRMA.STO", neu), Kopie::KeineDatei);
    EXPECT_EQ(DateiKopieren("FIRMA.KOR", neu), Kopie::MehrereNamen);
    EXPECT_EQ(DateiKopieren("FIRMA.ADR", neu), Kopie::Fehlt);
    EXPECT_EQ(OrdnerInhalt(neu), std::vector<std::string>{"FIRMA.PER"});
    EXPECT_EQ(InhaltLesen("S/neu/FIRMA.PER"), "personal");
    // A name taken in the target meanwhile (here a link) is never written through.
    fs::create_symlink(draussen.Geheim(), "S/neu/Lohnver.LOA");
    InhaltSchreiben("Lohnver.LOA", "sitzung");
    EXPECT_THROW(DateiKopieren("Lohnver.LOA", neu), EInOutError);
    EXPECT_TRUE(fs::is_symlink("S/neu/Lohnver.LOA"));
    int fehler = 0;
    EXPECT_TRUE(UmbenennenOhneErsetzen(s, "neu", "fertig", fehler));
    EXPECT_EQ(InhaltLesen("S/fertig/FIRMA.PER"), "personal");
    EXPECT_TRUE(draussen.Unveraendert());
}

// A hard link: appending to it would change the clerk's other file.
TEST_F(Ordner, AnhaengenVerweigertEineDateiMitZweitemNamen) {
    ASSERT_EQ(::link(draussen.Geheim().c_str(), "LOG.DSP"), 0);
    try {
        DateiAnhaengen("LOG.DSP", Bytes{'x'});
        ADD_FAILURE() << "kein Fehler";
    } catch (const EInOutError& e) {
        EXPECT_EQ(std::string(e.what()), "Die Datei \"LOG.DSP\" kann nicht geschrieben werden: Die Datei hat noch "
                                         "einen weiteren Namen (harte Verkn\xFCpfung)."
                                         " Geh\xF6rt sie zu den Daten dieses Ordners, ersetzen Sie sie durch eine Kopie von ihr; sonst entfernen Sie den Namen \"LOG.DSP\" der anderen Datei.");
    }
    EXPECT_TRUE(draussen.Unveraendert());
    // The replace path renames a new file over the name: the other stays as it was.
    DateiErsetzen("LOG.DSP", std::string_view("neu"));
    EXPECT_EQ(InhaltLesen("LOG.DSP"), "neu");
    EXPECT_TRUE(draussen.Unveraendert());
}

}  // namespace
}  // namespace qz
