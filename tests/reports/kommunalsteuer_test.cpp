#include "reports/kommunalsteuer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "berichte_umgebung.h"
#include "core/errors.h"
#include "data/satzdatei.h"
#include "draussen.h"
#include "editions/edition.h"
#include "reports/kommunalsteuer_xml.h"
#include "reports/lohnberichte.h"
#include "reportui/berichtsbefehle.h"
#include "reportui/dgadatenform.h"
#include "reportui/druckshowform.h"
#include "ui/application.h"

namespace qz::testing {
namespace {

class Kommunalsteuer : public BerichtTest {
protected:
    void SetUp() override {
        BerichtTest::SetUp();
        Dienstgeber("Firma", "Muster GmbH", "Ring 1", "1010", "Wien");
        Dienstgeberdaten.DGGemeindekennziffer = "90001";
        Dienstgeberdaten.DGTelefon = "01 234";
        Dienstgeberdaten.DGFinanzamtNr = "07";
        Dienstgeberdaten.DGSteuernummer = "123/4567";
        Dienstgeberdaten.DGDvrNummer = "0123456";
        dlg->ELDADateiCheckBox.SetChecked(false);
    }

    static Abrechnungssatz Lohn(std::int32_t nr, std::int32_t monat, std::int32_t jahr, long double brutto,
                                std::int32_t teil = 0) {
        Abrechnungssatz r = Abr(nr, monat, jahr, teil);
        r.Brutto = brutto;
        return r;
    }
    static Personalsatz Standort(std::int32_t nr, std::int32_t standort, bool abgemeldet = false) {
        Personalsatz p = Dn(nr, "DN" + std::to_string(nr), abgemeldet);
        p.gehoertZuStandort = standort;
        return p;
    }
    // Employee 1 (no location) at 2000.00 in every month of 2018, and the
    // options dialog of the declaration filled for 2018 at 3 %, all locations.
    void OptionsdialogFuer2018(bool mitDGA) {
        Personal({Standort(1, 0)});
        std::vector<Abrechnungssatz> r;
        for (std::int32_t m = 1; m <= 12; ++m) r.push_back(Lohn(1, m, 2018, 2000));
        Abrechnungen(r);
        LohnberichteRegistrieren();
        DGADatenRegistrieren();
        ASSERT_TRUE(BerichtVerfuegbar(kBerichtKommunalsteuer));
        KommunalsteuererklaerungBefehl();
        dlg->AbfrageJahrEdit.SetText("2018");
        dlg->KommunalstEdit.SetText("3");
        dlg->nurStandortEdit.SetText("");
        dlg->DGACheckBox.SetChecked(mitDGA);
        dlg->ELDADateiCheckBox.SetChecked(false);
    }
    // Employee 1 (no location) and the deregistered employee 2 of location 3.
    static void Jahresdaten() {
        Personal({Standort(1, 0), Standort(2, 3, true)});
        Abrechnungssatz jan = Lohn(1, 1, 2018, 1000.50L);
        jan.Sonderzahlung = 459.50L;
        Abrechnungssatz aprTeil = Lohn(1, 4, 2018, 1000, 1);
        aprTeil.SZSVfrei = 150;
        aprTeil.SachbezuegeAbre = 250;
        aprTeil.DbDzKommStFreierBetrag = 400;
        Abrechnungen({jan, Lohn(1, 2, 2018, 1460.01L), Lohn(1, 3, 2018, 500), Lohn(1, 4, 2018, 2000), aprTeil,
                      Lohn(2, 5, 2018, 2500), Lohn(99, 6, 2018, 5000), Lohn(1, 7, 2017, 1234),
                      Lohn(1, 12, 2018, 12345.67L)});
    }
    static DGAWerte Raster() {
        DGAWerte w{};
        // January: 1 exempt, 3 liable, 2.00 per week, 5 weeks, 1 week off: 28.00.
        // February: 1 liable, 4 weeks, 6 weeks off: a levy of -4.00.
        w[0] = 1, w[12] = 3, w[24] = 2, w[36] = 5, w[48] = 1;
        w[13] = 1, w[25] = 2, w[37] = 4, w[49] = 6;
        return w;
    }
    static std::string Monatszeile(const char* name, const char* lohn, const char* frei, const char* grundlage,
                                   const char* steuer) {
        auto r = [](const char* s) { return std::string(12 - std::string(s).size(), ' ') + s; };
        return Aufgefuellt(name, 10) + r(lohn) + r(frei) + r(grundlage) + r(steuer);
    }
};

// Allowance at 1460.00 and not at 1460.01, a basis floored at 0, partial
// payrolls added, deductions of free pay, deregistered employees counted,
// payrolls of other years and of unknown personnel numbers left out, months
// without payroll with the allowance; the period fields of the dialog play
// no part. The XML file is written alongside.
TEST_F(Kommunalsteuer, ErklaerungMatchesGoldenFile) {
    Jahresdaten();
    dlg->AbfrageMonatVonEdit.SetText("3");
    dlg->AbfrageMonatBisEdit.SetText("4");
    KommunalsteuerErklaerungBericht("FIRMA", "ABR", 2018, 3, false, DGAWerte{}, 0);
    EXPECT_EQ(Bericht(), Golden("kommunalsteuer.doc"));
    EXPECT_TRUE(dialoge.log.empty());
    EXPECT_TRUE(DateiExistiert("XML\\FIRMA_KommSt20180.XML"));
}

// The combined layout with the levy of the grid, a negative month lowering
// the year's levy.
TEST_F(Kommunalsteuer, MitDGAMatchesGoldenFile) {
    Jahresdaten();
    KommunalsteuerErklaerungBericht("FIRMA", "ABR", 2018, 3, true, Raster(), 0);
    EXPECT_EQ(Bericht(), Golden("kommunalsteuer_dga.doc"));
    EXPECT_TRUE(dialoge.log.empty());
}

TEST_F(Kommunalsteuer, Ausgabe2017HatAnderenGrenzwert) {
    Jahresdaten();
    EditionWaehlen(2017);
    KommunalsteuerErklaerungBericht("FIRMA", "ABR", 2018, 3, true, Raster(), 0);
    EditionWaehlen(2018);
    const auto z = Zeilen();
    ASSERT_GT(z.size(), 12u);
    EXPECT_EQ(z[11], std::string(61, ' ') + "HINWEIS! Dienstgeberabgabe Grenzwert =       638.55 EUR");
}

// A rate of 0 writes nothing: neither the report, nor the XML file, nor the
// package counter.
TEST_F(Kommunalsteuer, SatzNullSchreibtNichts) {
    Jahresdaten();
    Schreiben("vamo.doc", "alter Bericht");
    KommunalsteuerErklaerungBericht("FIRMA", "ABR", 2018, 0, false, DGAWerte{}, 0);
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kKommStSatzNull});
    EXPECT_EQ(Bericht(), "alter Bericht");
    EXPECT_FALSE(DateiExistiert(kPaketNrDatei));
    EXPECT_FALSE(OrdnerExistiert(kXmlOrdner));
}

// Without a payroll file every month is reported and printed with zero pay.
// A payroll file in use was told for every month and gave a declaration of
// zeros; the first month's message ends the command, with no declaration
// shown and no XML file.
TEST_F(Kommunalsteuer, FehlendeAbrechnungsdateiBeendetDieErklaerung) {
    Personal({Standort(1, 0)});
    EXPECT_THROW(KommunalsteuerErklaerungBericht("FIRMA", "ABR", 2018, 3, false, DGAWerte{}, 0), ui::StillerAbbruch);
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{MeldungDateiVerwendet("FIRMA.ABR")});
    for (const auto& z : Zeilen()) EXPECT_EQ(z.find("Jänner"), std::string::npos) << z;
}

// The options dialog's "&OK" with the report's key runs the declaration for
// the dialog's year, rate and location, writes the XML file and shows the report.
TEST_F(Kommunalsteuer, OptionsdialogStartetDieErklaerung) {
    ASSERT_NO_FATAL_FAILURE(OptionsdialogFuer2018(false));
    dlg->druckOK.UserClick();
    EXPECT_TRUE(dialoge.log.empty()) << dialoge.Texte().front();
    TDruckShowForm* v = ablauf.Betrachter();
    ASSERT_NE(v, nullptr);
    const auto& z = v->ListBox1.Items().Strings();
    EXPECT_NE(std::find(z.begin(), z.end(), Aufgefuellt("Summen:", 24) + std::string(14, ' ') + "24000.00" +
                                                "      720.00"),
              z.end());
    EXPECT_TRUE(DateiExistiert("XML\\FIRMA_KommSt20180.XML"));
}

// A package counter that refuses (a second name, perhaps after a snapshot of
// hard links; held by another program) costs the XML file only: the
// declaration is made and shown as always, one message names the counter,
// says why and that no XML file was made, and the counter stays as it was.
TEST_F(Kommunalsteuer, VerweigerterPaketzaehlerZeigtDieErklaerungOhneXmlDatei) {
    const std::string kSummen = Aufgefuellt("Summen:", 24) + std::string(14, ' ') + "24000.00" + "      720.00";
    for (const bool hartVerlinkt : {true, false}) {
        SCOPED_TRACE(hartVerlinkt ? "zweiter Name" : "gehalten");
        ui::Anwendung().FreeAll();
        ui::Anwendung().CreateForm<ui::Form>("THauptmenue");
        dlg = &ui::Anwendung().CreateForm<TDruOptForm>();
        ablauf.formen.clear();
        std::filesystem::remove(kPaketNrDatei);
        ASSERT_NO_FATAL_FAILURE(OptionsdialogFuer2018(false));
        const testing::Draussen draussen("41");
        std::optional<DateiSperre> sperre;
        if (hartVerlinkt) {
            ASSERT_EQ(::link(draussen.Geheim().c_str(), kPaketNrDatei), 0);
        } else {
            Schreiben(kPaketNrDatei, "41");
            sperre.emplace(kPaketNrDatei);
            ASSERT_TRUE(sperre->Gehalten());
        }
        dialoge.log.clear();
        dlg->druckOK.UserClick();
        sperre.reset();

        TDruckShowForm* v = ablauf.Betrachter();
        ASSERT_NE(v, nullptr);
        const auto& z = v->ListBox1.Items().Strings();
        EXPECT_NE(std::find(z.begin(), z.end(), kSummen), z.end());
        EXPECT_TRUE(Hat(Zeilen(), kSummen));
        const std::vector<std::string> texte = dialoge.Texte();
        ASSERT_EQ(texte.size(), 1u);
        EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Meldung);
        EXPECT_EQ(texte[0].rfind(std::string("Die Datei \"") + kPaketNrDatei + "\" kann nicht ", 0), 0u) << texte[0];
        EXPECT_NE(texte[0].find(hartVerlinkt ? "weiteren Namen" : "anderen Anwendung"), std::string::npos) << texte[0];
        EXPECT_EQ(texte[0].substr(texte[0].size() - std::string(kXmlNichtErstellt).size()), kXmlNichtErstellt);
        EXPECT_FALSE(OrdnerExistiert(kXmlOrdner));
        EXPECT_EQ(Lesen(kPaketNrDatei), "41");
        EXPECT_TRUE(draussen.Unveraendert());
    }
}

// With "DGA (Wien)" the grid window is shown first and its values give the
// levy; the report then comes with the landscape hint.
TEST_F(Kommunalsteuer, OptionsdialogMitDGARaster) {
    ASSERT_NO_FATAL_FAILURE(OptionsdialogFuer2018(true));
    ablauf.BeiModal("TDGAdatenForm", [](ui::Form& form) {
        auto& f = dynamic_cast<TDGAdatenForm&>(form);
        f.Feld(1, 0).SetText("3");
        f.Feld(2, 0).SetText("2");
        f.Feld(3, 0).SetText("5");
        f.Feld(4, 0).SetText("1");
        f.Close();
    });
    dlg->druckOK.UserClick();
    const auto z = Zeilen();
    ASSERT_GT(z.size(), 22u);
    EXPECT_EQ(z[21].substr(58), "   " + Aufgefuellt("Jänner", 10) + std::string(12, ' ') + "0.00" +
                                    std::string(12, ' ') + "3.00" + std::string(11, ' ') + "28.00");
}

struct StandortFall {
    const char* name;
    bool standortdatei;
    std::vector<std::string> meldungen;
    std::vector<std::string> kopf;  // lines 12 to 19
    const char* gd;                 // GD of the XML file
};

class KommunalsteuerStandort : public Kommunalsteuer, public ::testing::WithParamInterface<StandortFall> {};

// Location 3: its address from the location file, or the employer's address
// with an empty municipality code when it has no record; either way only
// the employees of location 3 count.
TEST_P(KommunalsteuerStandort, AdresseUndFilter) {
    const StandortFall& f = GetParam();
    Jahresdaten();
    if (f.standortdatei) {
        Standortsatz s;
        s.PersonalNr = 3;
        s.Strasse = "Hauptplatz 2";
        s.PLZ = 8010;
        s.Ort = "Graz";
        s.Bank = "KS-77";
        s.Vorname = "Eva Berger";
        s.AnzahlKinder = 12;
        s.SVNrPartner = "60101";
        Standortsatz anderer;
        anderer.PersonalNr = 4;
        anderer.Ort = "Linz";
        const Bytes a = PersonalsatzKodieren(anderer);
        Bytes b = PersonalsatzKodieren(s);
        b.insert(b.end(), a.begin(), a.end());
        DateiErsetzen("FIRMA.STO", b);
    }
    KommunalsteuerErklaerungBericht("FIRMA", "ABR", 2018, 3, false, DGAWerte{}, 3);
    EXPECT_EQ(dialoge.Texte(), f.meldungen);
    const auto z = Zeilen();
    ASSERT_GT(z.size(), 38u);
    EXPECT_EQ(std::vector<std::string>(z.begin() + 12, z.begin() + 19), f.kopf);
    EXPECT_EQ(z[25], Monatszeile("Jänner", "0.00", "1095.00", "0.00", "0.00"));
    EXPECT_EQ(z[29], Monatszeile("Mai", "2500.00", "0.00", "2500.00", "75.00"));
    EXPECT_EQ(z[38], Aufgefuellt("Summen:", 24) + std::string(15, ' ') + "2500.00" + "       75.00");
    const std::string xml = Lesen("XML/FIRMA_KommSt20183.XML");
    EXPECT_NE(xml.find(std::string("\r\n    <GD>") + f.gd + "</GD>\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Standorte, KommunalsteuerStandort,
    ::testing::Values(
        StandortFall{"Gefunden",
                     true,
                     {},
                     {"Betriebsort:  Hauptplatz 2", "              8010 Graz", "GemeindeKennzahl:  60101",
                      "Kommunalsteuernr: KS-77", "Geschäftsführer:  Eva Berger", "Telefonnr: 01 234",
                      "Anzahl der Beschäftigten: 12"},
                     "60101"},
        StandortFall{"NichtGefunden",
                     false,
                     {"Für den Standort Nr. \"3\" existieren keine Standort-Daten, daher wird der Bericht mit der "
                      "Adresse der Dienstgeberdaten erstellt!"},
                     {"Betriebsort:  Ring 1", "              1010 Wien", "GemeindeKennzahl:  ",
                      "Kommunalsteuernr: ", "Geschäftsführer:  ", "Telefonnr: 01 234", "Anzahl der Beschäftigten: "},
                     ""}),
    [](const ::testing::TestParamInfo<StandortFall>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace qz::testing
