// Links planted by another user of the data folder at the names of the
// folders the program creates or writes into, and at the backup path file:
// each folder is refused with a message naming it, nothing outside the
// working folder changes, and choosing another employer goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/errors.h"
#include "data/autobackup.h"
#include "data/dienstgeber.h"
#include "data/dsgvo.h"
#include "draussen.h"
#include "elda/eldarahmen.h"
#include "reports/kommunalsteuer_xml.h"
#include "shell/datopenform.h"
#include "shell/hauptmenue.h"
#include "start_fixture.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

class GepflanzteOrdner : public testing::StartTest {
protected:
    void SetUp() override {
        StartTest::SetUp();
        DienstgeberDateien("DEMO");
        AktuellerDienstgeber = "DEMO";
    }
    THauptmenue& Zeigen() {
        THauptmenue& h = ui::Anwendung().CreateForm<THauptmenue>();
        ui::Anwendung().SetMainForm(&h);
        h.Show();
        return h;
    }
    testing::Draussen draussen;
};

std::string Verweigert(const std::string& ordner, const char* verb = "angelegt") {
    return "Der Ordner \"" + ordner + "\" kann nicht " + verb +
           " werden. An seiner Stelle liegt eine Verkn\xFCpfung; ihr wird nicht gefolgt.";
}

// A link at each folder: the command that creates or writes into it stops
// with the folder named (an error or the backup's message), opens nothing,
// and writes nothing through the link.
TEST_F(GepflanzteOrdner, JederOrdnerMitVerknuepfungWirdVerweigert) {
    const struct {
        std::string ordner;
        std::function<void(THauptmenue&)> befehl;
        std::string meldung;
    } faelle[] = {
        {"ELDA", [](THauptmenue&) { ELDADatei("ELDA\\DEMO.BG", kELDALohnzettelSV, "19", false); },
         Verweigert("ELDA")},
        {"XML",
         [](THauptmenue&) {
             KommunalsteuerErgebnis e;
             e.base = "DEMO";
             e.jahr = 2018;
             KommunalsteuerXmlErstellen(e);
         },
         Verweigert("XML")},
        {"CSVBerichte",
         [](THauptmenue&) {
             DsgvoProtokollSchreiben("DEMO", "eins", 1, 0, 0);
             DsgvoProtokollExportieren("DEMO");
         },
         Verweigert("CSVBerichte")},
        {"QZ-DOKUMENTE_DEMO", [](THauptmenue&) { DokumentenordnerAnlegen("DEMO"); }, Verweigert("QZ-DOKUMENTE_DEMO")},
        {"meinOrdner_QZ_DEMO", [](THauptmenue& h) { h.meinOrdner1.UserClick(); }, Verweigert("meinOrdner_QZ_DEMO")},
        {"AutoBackup", [](THauptmenue&) { AutoBackup("DEMO"); },
         "Autobackup konnte keine Sicherungskopien erstellen! Pr\xFC" "fen Sie bitte die Verf\xFCgbarkeit des "
         "Datentr\xE4gers AutoBackup\r\n\r\n" + Verweigert("AutoBackup")},
    };
    THauptmenue& h = Zeigen();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ordner);
        fs::create_directory_symlink(draussen.Pfad(), f.ordner);
        dialoge.log.clear();
        shell.aufrufe.clear();
        std::string text;
        try {
            f.befehl(h);
        } catch (const EInOutError& e) {
            text = e.what();
        }
        if (text.empty() && !dialoge.log.empty()) text = dialoge.log.back().text;
        EXPECT_EQ(text, f.meldung);
        EXPECT_TRUE(shell.aufrufe.empty());
        EXPECT_EQ(fs::read_symlink(f.ordner), draussen.Pfad());
        EXPECT_TRUE(draussen.Unveraendert());
    }
}

// A link at "AutoBackupPfad.cfg": choosing another employer skips the
// backup with a message naming the file and goes on to the end.
TEST_F(GepflanzteOrdner, LinkAmSicherungspfadHaeltDieDienstgeberwahlNichtAuf) {
    DienstgeberDateien("NEU", "Neu GmbH");
    SitzungSpeichern();
    fs::create_symlink(draussen.Geheim(), "AutoBackupPfad.cfg");
    ablauf.BeiModal("TDatOpenForm", [](ui::Form& form) {
        auto& d = static_cast<TDatOpenForm&>(form);
        d.FileListBox1.UserSelect(d.FileListBox1.Items().IndexOfExact("NEU.ABR"));
        d.Button3.UserClick();
    });
    DienstgeberDialogZeigen();
    ASSERT_FALSE(dialoge.log.empty());
    EXPECT_EQ(dialoge.log.front().text,
              "Die Datei \"AutoBackupPfad.cfg\" kann nicht gelesen werden: Keine gew\xF6hnliche Datei (Verkn\xFCpfung, "
              "Pipe, Ger\xE4t oder Ordner). Autobackup hat keine Sicherungskopien erstellt.");
    EXPECT_EQ(AktuellerDienstgeber, "NEU");
    EXPECT_EQ(SitzungsDienstgeber(), "NEU");
    EXPECT_EQ(Dienstgeberdaten.DGName, "Neu GmbH");
    EXPECT_TRUE(fs::is_directory(fs::symlink_status("QZ-DOKUMENTE_NEU")));
    EXPECT_EQ(Protokoll("NEU"), (std::vector<std::string>{"Dienstgeber \xF6" "ffnen "}));
    EXPECT_FALSE(fs::exists("AutoBackup"));
    EXPECT_TRUE(draussen.Unveraendert());
}

}  // namespace
}  // namespace qz
