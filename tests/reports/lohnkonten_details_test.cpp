// The wage-account details: two employees against a hand-written file, a
// payroll without pay lines, the long remark, the filter and silent ends
// on unavailable files.
#include <gtest/gtest.h>

#include <filesystem>

#include "berichte_umgebung.h"
#include "data/lohnartzeile.h"
#include "reports/lohnberichte.h"
#include "reports/lohnkonten_details.h"
#include "ui/application.h"

namespace qz {
namespace {

using testing::Abr;
using testing::Dn;

// Employee 7 has a full and a partial March payroll plus a January payroll. Employee 9's payroll
// belongs to no listed employee, the 2017 payroll lies outside the year, and employee 8 is
// deregistered with no payroll at all.
class LohnkontenDetails : public testing::BerichtTest {
protected:
    void SetUp() override {
        BerichtTest::SetUp();
        Dienstgeber("Firma", "Muster GmbH", "Hauptstraße 1", "1010", "Wien");
        Personalsatz p = Dn(7, "Huber");
        p.Vorname = "Anna";
        p.Ort = "Linz";
        Personal({p, Dn(8, "Leer", true)});

        Abrechnungssatz maerz = Abr(7, 3, 2018);
        maerz.SozialeStellung = 3;
        maerz.Gehalt = 2000;
        maerz.BE_BeitragspflEinmalzahlung = 150;
        maerz.Zulage = 120.5L;
        maerz.Bemerkungen = "abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij";  // 60 characters
        maerz.Ueberstunden50 = 4;
        maerz.Stundenlohn = 20;
        maerz.LohnGehaltUeberstunden50 = 120;
        maerz.Lohnarten[0] = LohnartzeilePacken("5", "2,5", "Zulage Schmutz", "10", true, true, true);
        maerz.Lohnarten[1] = LohnartzeilePacken("7", "0", "Nichts", "99", true, true, true);
        maerz.Brutto = 2415.5L;

        Abrechnungssatz teil = Abr(7, 3, 2018, 1);

        Abrechnungssatz jaenner = Abr(7, 1, 2018);
        jaenner.SozialeStellung = 2;
        jaenner.Gehalt = 15;
        jaenner.Normalstunden = 160;
        jaenner.LohnNormalstunden = 2400;
        jaenner.Brutto = 2400;

        Abrechnungssatz anderer = Abr(9, 3, 2018);
        anderer.Gehalt = 999;
        Abrechnungssatz vorjahr = Abr(7, 3, 2017);
        vorjahr.Gehalt = 555;
        Abrechnungen({maerz, anderer, teil, jaenner, vorjahr});
    }
    // The head every run writes before its period line. It is built once and shared by the tests
    // that check the report's start.
    static const std::string& Kopf() {
        static const std::string k =
            "Lohnkonten-Details\r\n"
            "enthält Details über die Lohnarten der lfd. Bezüge\r\n"
            "\r\n"
            "Dienstgeber: Firma Muster GmbH\r\n"
            "1010 Wien, Hauptstraße 1\r\n"
            "\r\n";
        return k;
    }
};

TEST_F(LohnkontenDetails, WholeYearMatchesHandWrittenFile) {
    LohnkontenDetailsBericht("FIRMA", "ABR", 1, 12, 2018, 0);
    // The whole report must equal the hand-written file byte for byte, and no dialog may appear.
    EXPECT_EQ(Bericht(), Golden("lohnkonten_details.doc"));
    EXPECT_TRUE(dialoge.log.empty());
}

// Filter 7 with months 1 to 2 keeps only January. Filter 8 in March still lists employee 8, though
// without any month section. Filter 5 matches nobody, so only the head and the period line remain.
// A whole-year period is printed as dates, a shorter one as two-wide month numbers.
TEST_F(LohnkontenDetails, FilterAndPeriod) {
    const struct {
        int von, bis, filter;
        std::vector<const char*> enthalten;
        std::vector<const char*> fehlt;
    } faelle[] = {
        {1, 2, 7, {"Für den Zeitraum von:  1 bis  2/2018", "Abrechnungsmonat: 1 / 2018"},
         {"Abrechnungsmonat: 3 / 2018", "P E R S O N A L - N R . : 8"}},
        {3, 3, 8, {"P E R S O N A L - N R . : 8"}, {"P E R S O N A L - N R . : 7", "Abrechnungsmonat"}},
        {1, 12, 5, {"Für den Zeitraum von: 1. 1. bis 31.12.2018"}, {"P E R S O N A L"}},
    };
    for (const auto& f : faelle) {
        LohnkontenDetailsBericht("FIRMA", "ABR", f.von, f.bis, 2018, f.filter);
        const std::string b = Bericht();
        EXPECT_EQ(b.rfind(Kopf(), 0), 0u);
        // The appended line break makes each expected text match only at the end of a report line.
        for (const char* s : f.enthalten) EXPECT_NE(b.find(std::string(s) + "\r\n"), std::string::npos) << s;
        for (const char* s : f.fehlt) EXPECT_EQ(b.find(s), std::string::npos) << s;
    }
}

// A file in use ended the report silently after its head, and the head
// was shown as the report; it is told, and nothing is shown.
TEST_F(LohnkontenDetails, UnavailableFileEndsTheReportAfterTheHead) {
    // Each file is removed in turn, the run is checked, and the file is then put back. The report
    // keeps the head and the period line, and the message names the missing file.
    for (const char* datei : {"FIRMA.ABR", "FIRMA.PER"}) {
        dialoge.log.clear();
        const std::string gerettet = Lesen(datei);
        std::filesystem::remove(datei);
        EXPECT_THROW(LohnkontenDetailsBericht("FIRMA", "ABR", 1, 3, 2018, 0), ui::StillerAbbruch);
        EXPECT_EQ(Bericht(), Kopf() + "Für den Zeitraum von:  1 bis  3/2018\r\n");
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{MeldungDateiVerwendet(datei)});
        // Restoring the file means the next case misses only its own file.
        Schreiben(datei, gerettet);
    }
}

// The remark in both forms, short and cut after 50 characters.
TEST_F(LohnkontenDetails, RemarkForms) {
    // 53 characters. The bracket form breaks after 50 with a hyphen and carries "bcd" onto a new
    // line starting with a space. The heading form writes a 50-character remark whole. An empty
    // remark writes nothing at all.
    const std::string lang = std::string(50, 'a') + "bcd";
    const struct {
        std::string bemerkung;
        Bemerkungsform form;
        std::string zeilen;
    } faelle[] = {
        {"kurz", Bemerkungsform::Klammern, "(kurz)\r\n"},
        {lang, Bemerkungsform::Klammern, "(" + std::string(50, 'a') + "-\r\n bcd)\r\n"},
        {"kurz", Bemerkungsform::MitUeberschrift, "Bemerkungen: \r\nkurz\r\n"},
        {std::string(50, 'a'), Bemerkungsform::MitUeberschrift, "Bemerkungen: \r\n" + std::string(50, 'a') + "\r\n"},
        {"", Bemerkungsform::MitUeberschrift, ""},
    };
    for (const auto& f : faelle) {
        Abrechnungssatz r = Abr(1, 1, 2018);
        r.Bemerkungen = f.bemerkung;
        {
            // Schliessen runs inside this block, so the file is finished before Bericht() reads
            // it.
            Berichtsdatei aus;
            BezugszeilenSchreiben(aus, r, f.form);
            aus.Schliessen();
        }
        EXPECT_EQ(Bericht(), f.zeilen) << f.bemerkung;
    }
}

TEST_F(LohnkontenDetails, RegisteredForItsReportKey) {
    LohnberichteRegistrieren();
    EXPECT_TRUE(BerichtVerfuegbar(kBerichtLohnkontenDetails));
}

}  // namespace
}  // namespace qz
