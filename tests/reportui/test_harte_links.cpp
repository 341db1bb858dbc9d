// Option files that are read and written anew with what was read (the
// report options, the DGA grid and the month's DGA options it takes, the
// viewer's font) with a second name at their name: a hard link to a file of
// the clerk's outside the folder. The dialog refuses it with one message
// naming it and goes on as without the file; its next save gives the name
// a file of its own. The clerk's file stays as it was, and none of its bytes
// end up in a file of the folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "draussen.h"
#include "druopt_umgebung.h"
#include "reportui/berichtanzeigen.h"
#include "reportui/berichtsbefehle.h"
#include "reportui/dgadatenform.h"
#include "reportui/druckshowform.h"
#include "zweiter_name.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

// The saved grid with the form's presets.
const char* const kGitterVorgabe =
    "0;0;0;0;0;0;0;0;0;0;0;0;"
    "1;1;1;1;1;1;1;1;1;1;1;1;"
    "2;2;2;2;2;2;2;2;2;2;2;2;"
    "5;4;5;4;5;4;5;4;4;5;4;4;"
    "0;0;0;0;0;0;0;0;0;0;0;0";

using HarteLinks = testing::DruOptUmgebung;

TEST_F(HarteLinks, OptionsdateienWerdenNurMitEinemNamenGelesen) {
    AlleRegistrieren();
    D().AbfrageJahrEdit.SetText("2018");
    // The values the clerk's file would put into the fields: numbers, so
    // that the dialog's cleaning would keep them.
    const std::string kMarke = "97531";
    const auto gitter = [this] {
        ablauf.BeiModal("TDGAdatenForm", [](ui::Form& f) {
            auto& g = static_cast<TDGAdatenForm&>(f);
            EXPECT_EQ(g.Feld(1, 2).Text(), "1");  // March: the preset, not the file's
            g.weiterButton.UserClick();
        });
        DGAdatenForm().ShowModal();
    };
    const struct {
        const char* datei;
        std::string geheim;
        std::function<void()> tun;  // reads the file (showing what it shows without it), then saves
        const char* danach;         // the name's new file of its own
        std::vector<std::string> weitere = {};  // messages of the dialog besides the refusal
    } faelle[] = {
        {"DEMODruOpt.dat", kMarke + ";4,5;0," + kMarke + ";" + kMarke + ";4;0;" + kMarke + ";0;0,00;0;0,00;0,00;6;0",
         [this] {
             DienstnehmerAdressenBefehl();
             EXPECT_EQ(D().KommunalstEdit.Text(), "3");
             EXPECT_EQ(D().DZedit.Text(), "0,42");
             D().druckOK.UserClick();
         },
         "3;4,5;0,42;1;4;0;2;0;0,00;0;0,00;0,00;6;0"},
        {"DEMODGAOpt.dat", kMarke + ";" + kMarke + ";" + kMarke, gitter, kGitterVorgabe},
        // The month's options the monthly tax statement saved: the grid would
        // take them into its own file. The statement saves them anew.
        {"DEMO20183DGADruOpt.dat", kMarke + ";" + kMarke + ";0;" + kMarke + ";0",
         [&] {
             gitter();
             VorschlagMonat = 3;
             LohnsteuerDBDZKommunalsteuerBefehl();
             D().druckOK.UserClick();
         },
         "1;4;0;2;0",
         {"Hinweis: Pr\xFC" "fen Sie bitte den f\xFCr Ihr Bundesland aktuellen DZ-Prozentsatz und setzten diesen ein."}},
        // The viewer's font name: written back when the viewer closes.
        {kBerichtFontDatei, "Arial;Tagebuch-" + kMarke,
         [this] {
             Schreiben("vamo.doc", "Bericht\r\n");
             TDruckShowForm* v = BerichtAnzeigen();
             ASSERT_NE(v, nullptr);
             EXPECT_EQ(v->ListBox1.GetFont().name, kStandardSchrift);
             EXPECT_EQ(v->FontCombobox.Text(), kStandardSchrift);
             v->UserResize(900, 500);  // reads the stored font again: no second message
             EXPECT_EQ(v->ListBox1.GetFont().name, kStandardSchrift);
             v->SpeedButton5.UserClick();
         },
         kStandardSchrift},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        const testing::Draussen draussen(f.geheim);
        fs::remove(f.datei);
        ASSERT_EQ(::link(draussen.Geheim().c_str(), f.datei), 0);
        dialoge.log.clear();
        f.tun();
        std::vector<std::string> meldungen{testing::EinNameVerweigert(f.datei)};
        meldungen.insert(meldungen.end(), f.weitere.begin(), f.weitere.end());
        EXPECT_EQ(dialoge.Texte(), meldungen);
        EXPECT_TRUE(draussen.Unveraendert());
        EXPECT_EQ(fs::hard_link_count(f.datei), 1u);
        EXPECT_EQ(Lesen(f.datei), f.danach);
        EXPECT_EQ(testing::Fundorte(draussen.Geheim(), kMarke), std::vector<std::string>{});
        fs::remove(f.datei);
    }
}

}  // namespace
}  // namespace qz
