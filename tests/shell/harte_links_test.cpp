// Files that are read and written anew with what was read, with a second
// name at their name: a hard link to a file of the clerk's outside the
// folder. The session file at the program start, and the files of the
// payroll screen (an employee's notice data, the holiday calculator's
// working days) and of the municipal tax declaration (its package counter):
// each is refused with one message naming it, the clerk's file stays as it
// was, and none of its bytes end up in a file of the folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "draussen.h"
#include "entry/persform_umgebung.h"
#include "entry/rechner_kleinrechner.h"
#include "kennwort_kosten.h"
#include "reports/kommunalsteuer_xml.h"
#include "reportui/zweiter_name.h"
#include "shell/hauptmenue.h"
#include "shell/passworddlg.h"
#include "shell/programmstart.h"
#include "start_fixture.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

using HarteLinksStart = testing::StartTest;

// "Lohnver.LOA" with a second name at the start: a session record of the
// clerk's naming an employer of the folder, with a password as plain text
// and private texts in its reserves. The start refuses it with one message
// and goes on as without the file: the start values (no login), the
// employer "DEMO" without the message about the last employer. The end
// saves the session as a file of its own and backs it up.
TEST_F(HarteLinksStart, SitzungsdateiMitZweitemNamen) {
    const testing::KennwortKostenGesenkt kosten;
    DienstgeberDateien("FIRMA");
    DienstgeberDateien("DEMO");
    const std::string kReserve = "IBAN AT61 1904 3002 3457 3201";
    Sitzungssatz privat;
    privat.LetzterDienstgeber = "FIRMA";
    privat.Kennwort = "Tagebuch-geheim";
    std::copy(kReserve.begin(), kReserve.end(), privat.roh.begin() + 160);
    const Bytes geheim = SitzungssatzKodieren(privat);
    const testing::Draussen draussen(std::string(geheim.begin(), geheim.end()));
    ASSERT_EQ(::link(draussen.Geheim().c_str(), "Lohnver.LOA"), 0);

    bool anmeldung = false;
    ablauf.BeiModal("TPasswordDlg", [&](ui::Form& form) {
        anmeldung = true;
        static_cast<TPasswordDlg&>(form).CancelBtn.UserClick();
    });
    bool schleife = false;
    ablauf.hauptschleife = [&](ui::Form&) {
        schleife = true;
        EXPECT_EQ(Hauptmenue().DienstgeberLabel.Caption(), "DEMO");
        Hauptmenue().Beenden1.UserClick();
    };
    EXPECT_EQ(ProgrammAusfuehren(), 0);
    EXPECT_TRUE(schleife);
    EXPECT_FALSE(anmeldung);  // the start values ask for no login
    const std::vector<std::string> texte = dialoge.Texte();
    ASSERT_FALSE(texte.empty());
    EXPECT_EQ(texte.front(), testing::EinNameVerweigert("Lohnver.LOA"));
    EXPECT_EQ(std::count_if(texte.begin(), texte.end(),
                            [](const std::string& t) { return t.find("Lohnver.LOA") != std::string::npos; }),
              1);
    EXPECT_EQ(std::count_if(texte.begin(), texte.end(),
                            [](const std::string& t) { return t.find("zuletzt bearbeiteten") != std::string::npos; }),
              0);
    EXPECT_TRUE(draussen.Unveraendert());
    EXPECT_EQ(fs::hard_link_count("Lohnver.LOA"), 1u);
    EXPECT_EQ(SitzungsDienstgeber(), "DEMO");
    ASSERT_EQ(Sicherungen().size(), 1u);
    EXPECT_TRUE(Existiert("AutoBackup/" + Sicherungen().at(0) + "/Lohnver.LOA"));
    for (const std::string& stueck : {kReserve, std::string("Tagebuch")}) {
        EXPECT_EQ(testing::Fundorte(draussen.Geheim(), stueck), std::vector<std::string>{}) << stueck;
    }
}

class HarteLinksBildschirm : public test::PersFormTest {};

// The payroll screen writes an employee's notice data back from the panel
// it loaded them onto, the holiday calculator its working days from the
// field it loaded them into: refused, named, and the defaults go into the
// name's new file of its own. The package counter counts on from what it
// read: refused, the declaration is not made and the name keeps its file.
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
        {kPaketNrDatei, "97531", "9753", [] { PaketNrErhoehen(); }, testing::EinNameVerweigert(kPaketNrDatei), false},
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
