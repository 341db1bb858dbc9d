// The maker's addresses from "Hersteller.cfg": a mail address is opened with
// its recipient only, and every address goes to the shell as an address,
// never as a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/files.h"
#include "data/arbeitsordner_fixture.h"
#include "data/hersteller.h"
#include "ui/testing/recording_shell.h"

namespace qz {
namespace {

using A = RecordingShell::Aufruf;

class Hersteller : public testing::ArbeitsordnerTest {
protected:
    RecordingShell shell;
};

// Some mail programs attach a local file named by "attach=" or add hidden
// recipients: of a planted mail address only the recipient is opened.
TEST_F(Hersteller, MailadresseNurMitEmpfaenger) {
    struct Fall {
        std::string wert;
        std::string geoeffnet;
    };
    const std::vector<Fall> faelle{
        {"mailto:hilfe@hersteller.example", "mailto:hilfe@hersteller.example"},
        {"mailto:hilfe@hersteller.example?attach=/home/clerk/.ssh/id_rsa", "mailto:hilfe@hersteller.example"},
        {"MAILTO:hilfe@hersteller.example?subject=x&bcc=z@y.example", "mailto:hilfe@hersteller.example"},
        {"mailto:hilfe@hersteller.example?body=a&attachment=%2Fetc%2Fpasswd", "mailto:hilfe@hersteller.example"},
        {"mailto:hilfe@hersteller.example&bcc=z@y.example", "mailto:hilfe@hersteller.example%26bcc%3Dz@y.example"},
        {"mailto:a b@hersteller.example", "mailto:a%20b@hersteller.example"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert);
        EXPECT_EQ(SichereAdresse(f.wert), f.geoeffnet);
        Schreiben("Hersteller.cfg", "Support=" + f.wert + "\r\n");
        shell.aufrufe.clear();
        EXPECT_TRUE(HerstellerAdresseOeffnen("Support"));
        EXPECT_EQ(shell.aufrufe, (std::vector<A>{{A::Art::Adresse, f.geoeffnet, {}}}));
        EXPECT_TRUE(dialoge.log.empty());
    }
}

TEST_F(Hersteller, MailAnDenVertriebNurAnDenEmpfaenger) {
    struct Fall {
        std::string an;
        std::string empfaenger;
    };
    const std::vector<Fall> faelle{
        {"verkauf@hersteller.example", "verkauf@hersteller.example"},
        {"verkauf@hersteller.example?cc=x@y.example&bcc=z@y.example", "verkauf@hersteller.example"},
        {"mailto:verkauf@hersteller.example?attach=/etc/passwd", "verkauf@hersteller.example"},
        {" verkauf@hersteller.example\t", "verkauf@hersteller.example"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.an);
        EXPECT_EQ(MailtoAdresse(f.an, "Bestellung Update", "Meine-Adresse:"),
                  "mailto:" + f.empfaenger + "?subject=Bestellung%20Update&body=Meine-Adresse:");
    }
}

// A settings file larger than a settings file can be is not read: it counts
// as missing, and its message names it once, not at each address asked for,
// until the file is read again.
TEST_F(Hersteller, ZuGrosseEinstellungsdateiGiltAlsFehlendUndWirdEinmalGenannt) {
    const std::string inhalt = "Web=hersteller.example\r\nUpdate=https://hersteller.example/update\r\n";
    Schreiben("Hersteller.cfg", inhalt);
    std::filesystem::resize_file("Hersteller.cfg", std::uintmax_t{2} << 30);  // sparse: no disk used
    const std::string meldung =
        "Die Datei \"Hersteller.cfg\" kann nicht gelesen werden: Sie ist größer als 1048576 Bytes. Die Adressen des "
        "Herstellers werden daher nicht verwendet.";
    EXPECT_EQ(HerstellerWebAdresse(), "brelixon Lohnverrechnung");
    EXPECT_EQ(HerstellerEMail(), "");
    EXPECT_FALSE(HerstellerAdresseOeffnen("Update"));
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{meldung, KeineAdresseText("Update")}));
    EXPECT_TRUE(shell.aufrufe.empty());
    EXPECT_EQ(std::filesystem::file_size("Hersteller.cfg"), std::uintmax_t{2} << 30);

    // Mended, it is read again; planted again, it is named again.
    dialoge.log.clear();
    Schreiben("Hersteller.cfg", inhalt);
    EXPECT_EQ(HerstellerWebAdresse(), "hersteller.example");
    std::filesystem::resize_file("Hersteller.cfg", kTextdateiGrenze + 1);
    EXPECT_EQ(HerstellerWebAdresse(), "brelixon Lohnverrechnung");
    EXPECT_EQ(HerstellerWebAdresse(), "brelixon Lohnverrechnung");
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_NE(dialoge.log[0].text.find("\"Hersteller.cfg\""), std::string::npos);
    std::filesystem::remove("Hersteller.cfg");
    EXPECT_EQ(HerstellerWebAdresse(), "brelixon Lohnverrechnung");  // gone: the next refusal is named again
}

}  // namespace
}  // namespace qz
