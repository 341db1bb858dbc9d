// Files that are read and written anew with what was read, with a second
// name at their name: a hard link to a file of the clerk's outside the
// folder. The session file at the program start, and the files of the
// payroll screen (an employee's notice data, the holiday calculator's
// working days) and of the municipal tax declaration (its package counter):
// each is refused with one message naming it, the clerk's file stays as it
// was, and none of its bytes end up in a file of the folder. A refused
// session file ends the start before anything is written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/errors.h"
#include "draussen.h"
#include "entry/persform_umgebung.h"
#include "entry/rechner_kleinrechner.h"
#include "kennwort_kosten.h"
#include "reports/kommunalsteuer_xml.h"
#include "reportui/zweiter_name.h"
#include "shell/einzelinstanz.h"
#include "shell/hauptmenue.h"
#include "shell/passworddlg.h"
#include "shell/programmstart.h"
#include "start_fixture.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

using HarteLinksStart = testing::StartTest;

// The folder as it stands: every entry below it (relative path) with the
// content of its files; folders as "<path>/".
std::map<std::string, std::string> Ordnerstand() {
    std::map<std::string, std::string> stand;
    for (const auto& e : fs::recursive_directory_iterator(".")) {
        const std::string name = e.path().lexically_relative(".").generic_string();
        if (e.is_directory()) {
            stand[name + "/"] = "";
        } else {
            std::ifstream ein(e.path(), std::ios::binary);
            stand[name] = std::string(std::istreambuf_iterator<char>(ein), {});
        }
    }
    return stand;
}

// "Lohnver.LOA" with a second name at the start: a session record of the
// clerk's naming an employer of the folder, with a password and private
// texts in its reserves. The start ends with the one error that names it
// and says what to do, before any window, as for a session file that cannot
// be read: nothing is read from it, nothing is written into the folder (no
// start values, no employer "DEMO", no settings, no backup, no log, no lock
// file), and both names keep their bytes.
TEST_F(HarteLinksStart, SitzungsdateiMitZweitemNamenBeendetDenStart) {
    const testing::KennwortKostenGesenkt kosten;
    DienstgeberDateien("FIRMA");
    const std::string kReserve = "IBAN AT61 1904 3002 3457 3201";
    Sitzungssatz privat = StartwerteSitzung();
    privat.LetzterDienstgeber = "FIRMA";
    privat.Kennwort = "Tagebuch-geheim";
    std::copy(kReserve.begin(), kReserve.end(), privat.roh.begin() + 160);
    const Bytes geheim = SitzungssatzKodieren(privat);
    const testing::Draussen draussen(std::string(geheim.begin(), geheim.end()));
    ASSERT_EQ(::link(draussen.Geheim().c_str(), "Lohnver.LOA"), 0);
    // The guard's lock file lives in the runtime folder, which this fixture
    // puts into the working folder: it is no file of the data.
    const std::string waechter = fs::path(Einzelinstanz::SperrDatei("Lohnverrechnung 2018")).filename().string();
    std::map<std::string, std::string> vorher = Ordnerstand();
    vorher.erase(waechter);

    bool schleife = false;
    ablauf.hauptschleife = [&](ui::Form&) { schleife = true; };
    EXPECT_NE(ProgrammAusfuehren(), 0);
    EXPECT_FALSE(schleife);
    EXPECT_TRUE(ablauf.gezeigt.empty());
    EXPECT_TRUE(ablauf.modal.empty());  // no login either
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{testing::EinNameVerweigert("Lohnver.LOA")});
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Fehler);  // as for a file that cannot be read

    std::map<std::string, std::string> nachher = Ordnerstand();
    nachher.erase(waechter);
    EXPECT_EQ(nachher, vorher);
    EXPECT_TRUE(draussen.Unveraendert());
    EXPECT_EQ(fs::hard_link_count("Lohnver.LOA"), 2u);
    EXPECT_TRUE(fs::equivalent("Lohnver.LOA", draussen.Geheim()));
    EXPECT_FALSE(Existiert("DEMO.PER") || Existiert("DEMO.ABR") || Existiert("DEMO.ADR"));
    EXPECT_TRUE(Sicherungen().empty());
    // Nothing the start loaded is left in the program's values.
    EXPECT_TRUE(AktuellerDienstgeber.empty());
    EXPECT_TRUE(ProgrammKennwort.empty());
}

class HarteLinksBildschirm : public test::PersFormTest {};

// The payroll screen writes an employee's notice data back from the panel
// it loaded them onto, the holiday calculator its working days from the
// field it loaded them into: refused, named, and the defaults go into the
// name's new file of its own. The package counter counts on from what it
// read: refused, no XML file is made (the message says so) and the name
// keeps its file.
TEST_F(HarteLinksBildschirm, GelesenUndNeuGeschriebenNurMitEinemNamen) {
    Einfuegen(Dienstnehmer(1, "Auer"));
    Oeffnen();
    TUrlaubsAbfindungForm urlaub;
    urlaub.UrlaubsAnspruchEdit.SetText("28");  // a claim that proposes no working days
    const struct {
        const char* datei;
        std::string geheim;
        std::string stueck;  // what of it must end up in no other file
        std::function<void()> tun;
        std::string meldung;
        bool eigeneDatei;  // the name has a file of its own afterwards
    } faelle[] = {
        {"FIRMA_EldaVM_1.DAT", "1;Tagebuch-97531;01.03.2018;", "Tagebuch",
         [this] {
             form->DienstnehmerLaden(1);
             form->VersichertenmeldungSpeichern();
         },
         std::string(kMeldungMeldungLesen) + " " + testing::EinNameVerweigert("FIRMA_EldaVM_1.DAT"), true},
        {"FIRMAUrlErsatzTage.dat", "97531;Tagebuch", "9753",
         [&] {
             ablauf.BeiModal("TUrlaubsAbfindungForm", [&](ui::Form& f) {
                 urlaub.TageEdit.UserEnter();
                 urlaub.KalenderTageEdit.UserEnter();  // leaving the field saves it
                 f.Close();
             });
             urlaub.ShowModal();
         },
         testing::EinNameVerweigert("FIRMAUrlErsatzTage.dat"), true},
        {kPaketNrDatei, "97531", "9753",
         [] {
             KommunalsteuerErgebnis e;
             e.base = "FIRMA";
             e.jahr = 2018;
             KommunalsteuerXmlErstellen(e);
             EXPECT_FALSE(fs::exists(kXmlOrdner));
         },
         testing::EinNameVerweigert(kPaketNrDatei) + " " + kXmlNichtErstellt, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        const testing::Draussen draussen(f.geheim);
        ASSERT_EQ(::link(draussen.Geheim().c_str(), f.datei), 0);
        dialoge.log.clear();
        // What the clerk is told: the messages, or the error box that ends the command.
        std::string fehler;
        try {
            f.tun();
        } catch (const EInOutError& e) {
            fehler = e.what();
        }
        std::vector<std::string> gesagt = dialoge.Texte();
        if (!fehler.empty()) gesagt.push_back(fehler);
        EXPECT_EQ(gesagt, std::vector<std::string>{f.meldung});
        EXPECT_TRUE(draussen.Unveraendert());
        EXPECT_EQ(fs::hard_link_count(f.datei), f.eigeneDatei ? 1u : 2u);
        EXPECT_EQ(testing::Fundorte(draussen.Geheim(), f.stueck), std::vector<std::string>{});
        fs::remove(f.datei);
    }
}

}  // namespace
}  // namespace qz
