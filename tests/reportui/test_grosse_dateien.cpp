// Files of the report options and the viewer planted far larger than they
// can be (sparse, no disk used): none is read. A refusal names the file and
// the command goes on as for an unreadable file; a copy compared with the
// report is read no further than the report is long.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "core/errors.h"
#include "druopt_umgebung.h"
#include "reportui/berichtanzeigen.h"
#include "reportui/dgadatenform.h"
#include "reportui/druckoptionen.h"
#include "reportui/druckshowform.h"

namespace qz {
namespace {

constexpr std::uintmax_t kZweiGiB = std::uintmax_t{2} << 30;

class GrosseDateien : public testing::DruOptUmgebung {
protected:
    static void Pflanzen(const std::string& name) {
        Schreiben(name, "1;2;3");
        std::filesystem::resize_file(name, kZweiGiB);
    }
    // What the command raised (empty when nothing).
    static std::string Fehlertext(const std::function<void()>& befehl) {
        try {
            befehl();
        } catch (const EInOutError& e) {
            return e.what();
        }
        return {};
    }
};

// The options, the grid, the stored font and the footer's user name: the
// framework's I/O error box with the file's name ends the command.
TEST_F(GrosseDateien, OptionenUndViewerDateienWerdenAbgewiesen) {
    const struct {
        const char* datei;
        std::function<void()> befehl;
    } faelle[] = {
        {"DEMODruOpt.dat", [] { DruckOptionenLaden(); }},
        {"DEMODGAOpt.dat", [] { ui::Anwendung().CreateForm<TDGAdatenForm>().FormShow(); }},
        {"BerichtFont.dat", [] { BerichtAnzeigen(); }},
        {kBenutzerNameDatei, [] { ErstelltMitText(); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        Pflanzen(f.datei);
        const std::string text = Fehlertext(f.befehl);
        EXPECT_NE(text.find(std::string("\"") + f.datei + "\""), std::string::npos) << text;
        EXPECT_NE(text.find("größer als 1048576 Bytes"), std::string::npos) << text;
        EXPECT_EQ(std::filesystem::file_size(f.datei), kZweiGiB);
        std::filesystem::remove(f.datei);
    }
}

// The report file itself: its own message, no viewer, no copies.
TEST_F(GrosseDateien, BerichtsdateiWirdGenanntUndKeinViewerGezeigt) {
    Schreiben("VAMO.TXT", "alter Bericht");
    Pflanzen("vamo.doc");
    EXPECT_EQ(BerichtAnzeigen(), nullptr);
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_NE(dialoge.log[0].text.find("\"vamo.doc\""), std::string::npos) << dialoge.log[0].text;
    EXPECT_EQ(Lesen("VAMO.TXT"), "alter Bericht");
    EXPECT_EQ(NeueBetrachter(), 0);
}

// A copy is compared with the report as far as the report goes.
TEST_F(GrosseDateien, EineRiesigeKopieWirdUngelesenErsetzt) {
    Pflanzen("VAMO.TXT");
    KopieAbgleichen("VAMO.TXT", "Bericht\r\n");
    EXPECT_EQ(Lesen("VAMO.TXT"), "Bericht\r\n");
    Schreiben("VAMO.TXT", "Bericht\r\nmehr");
    KopieAbgleichen("VAMO.TXT", "Bericht\r\n");
    EXPECT_EQ(Lesen("VAMO.TXT"), "Bericht\r\n");
}

}  // namespace
}  // namespace qz
