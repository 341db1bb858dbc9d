// The L16 form: number formatters, the texts drawn on the page images and
// their positions, the selection of employees and payroll records, and the
// preview window (views, zoom, printing, position test).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "reports/berichte_umgebung.h"
#include "reports/l16.h"
#include "reports/lohnberichte.h"
#include "reportui/druckansicht_l16.h"
#include "ui/application.h"
#include "ui/canvas.h"
#include "ui/testing/recording_canvas.h"

namespace qz::testing {
namespace {

using l16::BetragText15;
using l16::BetragText8;
using l16::BetragTextGanz;

TEST(L16Betragstexte, FesteStellenRechtsbuendig) {
    EXPECT_EQ(BetragText15(1234.5), "        1234,50");
    EXPECT_EQ(BetragText15(0), "           0,00");
    EXPECT_EQ(BetragText15(-12.345), "         -12,35");  // halves away from zero
    EXPECT_EQ(BetragText15(0.125), "           0,13");
    EXPECT_EQ(BetragTextGanz(30, 4), "  30");
    EXPECT_EQ(BetragTextGanz(12345, 4), "12345");  // longer text unchanged
    EXPECT_EQ(BetragText8(12.5), "   12,50");
    // 8 significant digits: one decimal is left, the second is filled with 0.
    EXPECT_EQ(BetragText8(1234567.891), "1234567,90");
}

using Texte = std::map<std::pair<int, int>, std::string>;

// Keeps only TextOut calls, keyed by their (x, y) point. A later text drawn at the same point
// replaces an earlier one, so the map holds the last text seen at each position. Lines, fills and
// the other calls are ignored.
Texte TexteVon(const ui::Picture& bild) {
    Texte t;
    for (const auto& c : bild.Calls())
        if (c.kind == ui::CanvasCall::Kind::TextOut) t[{c.x, c.y}] = c.text;
    return t;
}

// One snapshot of what the preview showed for one employee: the texts of both pages, plus the size
// and font of the page 1 image, taken while the window was open.
struct Formular {
    Texte seite1, seite2;
    int breite1 = 0, hoehe1 = 0;
    ui::Font schrift1;
};

class L16Test : public BerichtTest {
protected:
    void SetUp() override {
        BerichtTest::SetUp();
        // The handler copies both images before it answers, because the window is gone once it
        // returns. Setting mrOk lets the report go on, and the tests count one Formular per
        // showing of the preview.
        ablauf.ImmerBeiModal("TDruckansichtL16_2007Form", [this](ui::Form& f) {
            auto& fenster = static_cast<TDruckansichtL16_2007Form&>(f);
            Formular formular;
            formular.seite1 = TexteVon(fenster.Image1.GetPicture());
            formular.seite2 = TexteVon(fenster.Image2.GetPicture());
            formular.breite1 = fenster.Image1.GetPicture().Width();
            formular.hoehe1 = fenster.Image1.GetPicture().Height();
            formular.schrift1 = fenster.Image1.GetPicture().GetFont();
            formulare.push_back(formular);
            fenster.SetModalResult(ui::mrOk);
        });
    }
    // Company "FIRMA" and file kind "ABR" are fixed here. The defaults are the whole year 2018,
    // days 1 to 31 and no foreign-work selection. filter is the personnel number to print, and 0
    // means every employee.
    void Lauf(int filter, int vonTag = 1, int bisTag = 31, bool ausland = false, int von = 1, int bis = 12,
              int jahr = 2018) {
        L16Formular("FIRMA", "ABR", von, bis, jahr, true, filter, vonTag, bisTag, ausland);
    }
    std::vector<Formular> formulare;
};

TEST_F(L16Test, TexteAnIhrenPositionenAufLeerenSeiten) {
    Personalsatz p = Dn(1, "Muster");
    p.Vorname = "Eva";
    p.weiblich = true;
    p.Arbeiter = true;
    p.PREI = 100;
    p.SVtraeger = std::string(60, 'K');
    Personal({p});
    Abrechnungssatz a = Abr(1, 3, 2018);
    a.Brutto = 2000;
    a.Sonderzahlung = 500;
    a.SonstSZLST = -50;
    a.LstGesamt = 300;
    a.BMVGbetrag = 30.6;
    Abrechnungssatz b = Abr(1, 12, 2018);
    b.Brutto = 1000.25;
    b.SonstSZLST = 30;
    b.LstGesamt = 100;
    Abrechnungen({a, b, Abr(2, 5, 2018)});
    Dienstgeberdaten.DGAnrede = "Firma";
    Dienstgeberdaten.DGName = "Beispiel GmbH";
    Dienstgeberdaten.DGFinanzamtNr = "07";

    // Employee 1 only, with the out-of-range days 0 and 40. Page 1 still shows day 1 and day 31,
    // with months 3 and 12. These are the months of employee 1's payrolls, not the run's 1 to 12.
    // Employee 2's May payroll is left out.
    Lauf(1, 0, 40);

    ASSERT_EQ(formulare.size(), 1u);  // filter set: no question about the next employee
    const Formular& f = formulare[0];
    // The test folder holds neither page image, so each page gives its own not-found message and
    // is drawn blank.
    const std::vector<std::string> erwartet{"Bilddatei: L16_Seite1_2013.bmp nicht gefunden!",
                                            "Bilddatei: L16_Seite2_2013.bmp nicht gefunden!"};
    EXPECT_EQ(dialoge.Texte(), erwartet);
    EXPECT_EQ(f.breite1, kL16SeiteBreite);
    EXPECT_EQ(f.hoehe1, kL16SeiteHoehe);
    EXPECT_EQ(f.schrift1.name, "Lucida console");
    EXPECT_EQ(f.schrift1.size, 12);
    EXPECT_TRUE(f.schrift1.bold);
    EXPECT_TRUE(f.schrift1.fixedPitch);
    EXPECT_EQ(f.schrift1.color, ui::clBlue);

    // 3500,25 is 2000 + 1000,25 of Brutto plus the 500 special payment. 400,00 is the tax total
    // 300 + 100. 370,00 is 400 - 30. 100,00 matches PREI.
    const Texte s1{
        {{129, 60}, "1"}, {{176, 60}, "3"}, {{289, 60}, "31"}, {{330, 60}, "12"}, {{380, 60}, "2018"},
        {{570, 40}, "07"}, {{70, 130}, "Muster"}, {{500, 130}, "J"}, {{699, 130}, "J"}, {{70, 165}, "Eva"},
        {{665, 275}, "        3500,25"}, {{430, 591}, "         100,00"}, {{430, 799}, "         400,00"},
        {{430, 836}, "          30,00"}, {{665, 835}, "         370,00"},
        // taxable income: 3000.25 - 100
        {{665, 763}, "        2900,25"},
    };
    // at() throws when a position holds no text, which fails the test. The streamed x,y names the
    // position that was checked.
    for (const auto& [pos, text] : s1) EXPECT_EQ(f.seite1.at(pos), text) << pos.first << "," << pos.second;
    EXPECT_EQ(f.seite1.count({585, 130}), 0u);  // weiblich on: only the left box
    EXPECT_EQ(f.seite1.count({814, 130}), 0u);

    // The 60-character SVtraeger appears cut to 50 characters. "Firma Beispiel GmbH" is DGAnrede
    // and DGName joined by one space. Both severance-fund months read 3, the month of the only
    // payroll with a BMVG amount (30,60). The location field is drawn empty because the employee
    // has no location.
    const Texte s2{
        {{266, 47}, std::string(50, 'K')}, {{327, 83}, "3"}, {{395, 83}, "12"}, {{215, 119}, "J"},
        {{413, 120}, "N"}, {{261, 230}, "        2000,00"}, {{639, 230}, "3"}, {{707, 230}, "3"},
        {{261, 266}, "          30,60"}, {{273, 682}, ""}, {{81, 935}, "Firma Beispiel GmbH"},
        {{81, 955}, ", 0 "},
    };
    for (const auto& [pos, text] : s2) EXPECT_EQ(f.seite2.at(pos), text) << pos.first << "," << pos.second;
}

// A page image that is not there is "nicht gefunden"; one that is there but
// cannot be used (a header claiming 20000 x 20000 pixels in 70 bytes, a
// link, a folder, a file too large to read) is named with the reason. Either
// way the page is drawn blank at the form's size. A page-sized one is taken.
TEST_F(L16Test, FehlendesUndVerweigertesSeitenbildWerdenUnterschieden) {
    namespace fs = std::filesystem;
    // Builds a 70-byte file with no pixel data: "BM", 16 zero bytes, then the width and the height
    // as four little-endian bytes each, then zero padding. The header alone decides the size the
    // loader sees. For example, 20000 x 20000 is refused, while 2480 x 3508 is taken.
    auto bmp = [](std::uint32_t breite, std::uint32_t hoehe) {
        std::string b = "BM" + std::string(16, '\0');
        for (const std::uint32_t v : {breite, hoehe})
            for (int i = 0; i < 4; ++i) b += static_cast<char>(v >> (8 * i));
        b.resize(70, '\0');
        return b;
    };
    const std::string seite1 = "L16_Seite1_2013.bmp";
    const std::string verweigert = "HINWEIS: Die Datei \"" + seite1 + "\" ";
    const std::string schluss = " Die Seite wird daher ohne Formular angezeigt.";
    // grund is the expected start of the refusal reason. An empty grund means the plain not-found
    // message is expected instead.
    const struct {
        const char* fall;
        std::function<void()> anlegen;
        std::string grund;  // empty: not found
    } faelle[] = {
        {"fehlt", [] {}, ""},
        {"größer als eine Seite", [&] { Schreiben(seite1, bmp(20000, 20000)); },
         "ist kein verwendbares Bild: Ihre Bildgröße ist ungültig oder größer als eine gedruckte Seite"},
        {"Verknüpfung auf ein gutes Bild",
         [&] {
             // The link points at a good page-sized image, yet the expected reason is still "Keine
             // gewöhnliche Datei". A link is refused for being a link, whatever it points at.
             Schreiben("echt.bmp", bmp(2480, 3508));
             fs::create_symlink("echt.bmp", seite1);
         },
         "kann nicht gelesen werden: Keine gewöhnliche Datei"},
        {"Verknüpfung ins Leere", [&] { fs::create_symlink("fehlt.bmp", seite1); },
         "kann nicht gelesen werden: Keine gewöhnliche Datei"},
        {"Ordner", [&] { fs::create_directory(seite1); }, "kann nicht gelesen werden: Keine gewöhnliche Datei"},
        {"zu groß zum Lesen",
         [&] {
             Schreiben(seite1, bmp(2480, 3508));
             // The header still claims a page-sized image, so the file's byte size alone, one past
             // ui::kBildDateiGrenze, is the reason for the refusal.
             fs::resize_file(seite1, ui::kBildDateiGrenze + 1);
         },
         "kann nicht gelesen werden: Sie ist größer als"},
    };
    Personal({Dn(1, "A")});
    Abrechnungen({Abr(1, 3, 2018)});
    // Page 2 gets a usable image, so every case produces exactly one message, and that message is
    // about page 1.
    Schreiben("L16_Seite2_2013.bmp", bmp(2480, 3508));
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // remove_all is needed because one case leaves a folder. Neither call follows a link, so
        // the previous case's link is removed and its target is not. echt.bmp is removed
        // separately.
        fs::remove_all(seite1);
        fs::remove("echt.bmp");
        f.anlegen();
        // The snapshots and the dialog log are cleared so that each case checks only its own run.
        formulare.clear();
        dialoge.log.clear();
        Lauf(1);
        ASSERT_EQ(formulare.size(), 1u);
        ASSERT_EQ(dialoge.Texte().size(), 1u);
        const std::string text = dialoge.Texte()[0];
        if (f.grund.empty()) {
            EXPECT_EQ(text, "Bilddatei: " + seite1 + " nicht gefunden!");
        } else {
            // rfind(prefix, 0) == 0 is a starts-with test. For the too-large case, only the text
            // up to "größer als" is fixed.
            EXPECT_EQ(text.rfind(verweigert + f.grund, 0), 0u) << text;
            EXPECT_TRUE(text.ends_with(schluss)) << text;
        }
        EXPECT_EQ(formulare[0].breite1, kL16SeiteBreite);
        EXPECT_EQ(formulare[0].hoehe1, kL16SeiteHoehe);
        // Even with no image, page 1 keeps the form's size and still carries the drawn texts.
        EXPECT_FALSE(formulare[0].seite1.empty());
    }
}

TEST_F(L16Test, BisTagImFebruarNachSchaltjahr) {
    // The end day printed is the last day of February, whatever bisTag (15 here) says. 2068 is
    // divisible by 4, so it gives 29. 2100 is a century year not divisible by 400, so it gives 28.
    // 2018 also gives 28.
    const std::vector<std::pair<int, std::string>> faelle{{2068, "29"}, {2100, "28"}, {2018, "28"}};
    for (const auto& [jahr, tag] : faelle) {
        formulare.clear();
        Personal({Dn(1, "A")});
        Abrechnungen({Abr(1, 2, jahr)});
        Lauf(1, 1, 15, false, 1, 12, jahr);
        ASSERT_EQ(formulare.size(), 1u);
        EXPECT_EQ(formulare[0].seite1.at({289, 60}), tag) << jahr;
    }
}

// This test checks which payrolls each kind of run picks.
TEST_F(L16Test, AuslandstaetigkeitWaehltDieAbrechnungen) {
    Personal({Dn(1, "A")});
    Abrechnungssatz a = Abr(1, 4, 2018);
    a.AuslandsTaet = 700;
    a.Brutto = 1000;
    Abrechnungen({a});
    Lauf(1);
    // An ordinary run leaves out the payroll that has foreign work. Employee 1 then has no
    // payroll, so no preview opens.
    EXPECT_TRUE(formulare.empty());

    Abrechnungssatz b = Abr(1, 5, 2018);
    b.Brutto = 5;
    Abrechnungen({a, b});
    // With ausland set, only April's payroll (AuslandsTaet 700) is taken. May's payroll, which has
    // no foreign work, is not: both month fields read 4 and the 700,00 is printed.
    Lauf(1, 1, 31, true);
    ASSERT_EQ(formulare.size(), 1u);
    EXPECT_EQ(formulare[0].seite1.at({430, 516}), "         700,00");
    EXPECT_EQ(formulare[0].seite1.at({176, 60}), "4");
    EXPECT_EQ(formulare[0].seite1.at({330, 60}), "4");
}

TEST_F(L16Test, StandortNurBeimEigenenDienstnehmerUndAbfertigungsmonate) {
    // The location record is written to FIRMA.STO under number 5. Only employee 1 points at
    // location 5, so only the first form gets street, postcode and partner number.
    Standortsatz sto;
    sto.PersonalNr = 5;
    sto.Strasse = "Hauptplatz 1";
    sto.PLZ = 8010;
    sto.Ort = "Graz";
    sto.SVNrPartner = "60101";
    Bytes b = PersonalsatzKodieren(sto);
    DateiErsetzen("FIRMA.STO", b);
    Personalsatz p1 = Dn(1, "A");
    p1.gehoertZuStandort = 5;
    Personal({p1, Dn(2, "B")});
    Abrechnungssatz a1 = Abr(1, 1, 2018);
    a1.BMVGbetrag = 10;
    Abrechnungen({a1, Abr(2, 1, 2018)});
    // The end month typed in the dialog, 12, shows up on the first form next to January, the month
    // of the BMVG amount. The existing comment below explains why the second form reads 0.
    dlg->SVbisEdit.SetText("12");
    // These answers are queued for the run's questions in the order the questions are asked.
    dialoge.Antworten({Antwort::Ja, Antwort::Ja});

    Lauf(0);

    ASSERT_EQ(formulare.size(), 2u);
    EXPECT_EQ(formulare[0].seite2.at({273, 682}), "Hauptplatz 1");
    EXPECT_EQ(formulare[0].seite2.at({273, 756}), "8010");
    EXPECT_EQ(formulare[0].seite2.at({274, 827}), "60101");
    EXPECT_EQ(formulare[0].seite2.at({639, 230}), "1");
    EXPECT_EQ(formulare[0].seite2.at({707, 230}), "12");
    EXPECT_EQ(formulare[0].seite2.at({395, 83}), "12");
    EXPECT_EQ(formulare[1].seite2.at({273, 682}), "");
    EXPECT_EQ(formulare[1].seite2.at({273, 756}), "");
    // no severance-fund contribution: 0 and 0 despite SVbisEdit
    EXPECT_EQ(formulare[1].seite2.at({639, 230}), "0");
    EXPECT_EQ(formulare[1].seite2.at({707, 230}), "0");
}

TEST_F(L16Test, NeinBeendetDenLaufUndAbgemeldeteStehenNurImBericht) {
    // Employee 2 is marked as deregistered, so only employees 1 and 3 get a form.
    Personal({Dn(1, "A"), Dn(2, "Weg", true), Dn(3, "C")});
    Abrechnungen({Abr(1, 1, 2018), Abr(2, 1, 2018), Abr(3, 1, 2018)});
    dialoge.Antworten({Antwort::Ja, Antwort::Nein, Antwort::Nein});
    Lauf(0);
    EXPECT_EQ(formulare.size(), 2u);
    const std::string bericht = Bericht();
    // The report opens with the list of deregistered employees. Under its header and a 94-dash
    // rule, employee 2 appears with the number right-aligned.
    EXPECT_EQ(bericht.rfind("Für folgende(n) Dienstnehmer ist die Checkbox \"[x] DN abgemeldet ...\" \r\n", 0), 0u);
    EXPECT_NE(bericht.find("Personal-Nr. Name \r\n" + std::string(94, '-') + "\r\n           2 Weg\r\n"),
              std::string::npos);
    // The last question offers to show that list. It was answered Nein, so no viewer form is
    // opened.
    EXPECT_EQ(dialoge.Texte().back(),
              "Für bereits abgemeldete Dienstnehmer wurden keine Lohnzettel gedruckt. Wollen Sie die Liste der "
              "abgemeldeten DN sehen?");
    EXPECT_TRUE(ablauf.formen.empty());  // no viewer
}

TEST_F(L16Test, DateiInVerwendungOhneFrage) {
    // No payroll file is written. Opening FIRMA.ABR fails, the run ends at once with
    // ui::StillerAbbruch, and the file-in-use message is the only dialog shown.
    Personal({Dn(1, "A", true)});
    EXPECT_THROW(Lauf(0), ui::StillerAbbruch);
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{MeldungDateiVerwendet("FIRMA.ABR")});
    EXPECT_TRUE(formulare.empty());
}

TEST_F(L16Test, IstAlsBerichtRegistriert) {
    // The report is available only after LohnberichteRegistrieren has run. Through the register,
    // filter 7 picks employee 7, whose one payroll is in June.
    EXPECT_FALSE(BerichtVerfuegbar(kBerichtL16));
    LohnberichteRegistrieren();
    EXPECT_TRUE(BerichtVerfuegbar(kBerichtL16));
    Personal({Dn(7, "A")});
    Abrechnungen({Abr(7, 6, 2018)});
    BerichtsprozedurenRegister().L16Formular("FIRMA", "ABR", 1, 12, 2018, 1, 7, 1, 31, false);
    ASSERT_EQ(formulare.size(), 1u);
    EXPECT_EQ(formulare[0].seite1.at({176, 60}), "6");
}

// The form before 2007 ------------------------------------------------------

class L16Vor2007Test : public BerichtTest {
protected:
    void SetUp() override {
        BerichtTest::SetUp();
        // The pre-2007 preview is a different form class. Only page 1's texts are kept, plus the
        // number of calls drawn on page 2 and page 1's font.
        ablauf.ImmerBeiModal("TDruckansichtForm", [this](ui::Form& f) {
            auto& fenster = static_cast<TDruckansichtForm&>(f);
            seite1.push_back(TexteVon(fenster.Image1.GetPicture()));
            seite2Aufrufe.push_back(fenster.Image2.GetPicture().Calls().size());
            schrift = fenster.Image1.GetPicture().GetFont();
            fenster.SetModalResult(ui::mrOk);
        });
    }
    std::vector<Texte> seite1;
    std::vector<std::size_t> seite2Aufrufe;
    ui::Font schrift;
};

TEST_F(L16Vor2007Test, SVMonateNurAbweichendVomZeitraumUndAlleTexteAufSeiteEins) {
    Personal({Dn(1, "Ganzjahr"), Dn(2, "AbMaerz"), Dn(3, "Weg", true)});
    std::vector<Abrechnungssatz> r;
    for (int m = 1; m <= 12; ++m) r.push_back(Abr(1, m, 2006));
    for (int m = 3; m <= 12; ++m) r.push_back(Abr(2, m, 2006));
    // January's -50 and February's 30 add up to the -20,00 expected on page 1.
    r[0].SonstSZLST = -50;  // counts whatever its sign
    r[1].SonstSZLST = 30;
    // March's 100 of foreign work is still summed here and printed as 100,00.
    r[2].AuslandsTaet = 100;  // no foreign-work selection
    r.push_back(Abr(3, 1, 2006));
    Abrechnungen(r);
    dialoge.Antworten({Antwort::Ja, Antwort::Ja});

    L16FormularVor2007("FIRMA", "ABR", 1, 12, 2006, true, 0, 1, 31);

    ASSERT_EQ(seite1.size(), 2u);  // the deregistered employee gets no form and no list
    const std::vector<std::string> erwartet{"Bilddatei: L16_Seite1.bmp nicht gefunden!",
                                            "Bilddatei: L16_Seite2.bmp nicht gefunden!",
                                            "L16 des nächsten Dienstnehmers anzeigen?"};
    std::vector<std::string> texte = dialoge.Texte();
    // Only the first three messages are compared, whatever dialogs follow them.
    texte.resize(3);
    EXPECT_EQ(texte, erwartet);
    // Employee 1 has payrolls from January to December, so the two SV month fields are left
    // undrawn. Employee 2 starts in March, so 3 and 12 are printed.
    EXPECT_EQ(seite1[0].count({325, 895}), 0u);
    EXPECT_EQ(seite1[0].count({385, 895}), 0u);
    EXPECT_EQ(seite1[0].at({425, 725}), "         -20,00");
    EXPECT_EQ(seite1[0].at({425, 505}), "         100,00");
    EXPECT_EQ(seite1[1].at({325, 895}), "3");
    EXPECT_EQ(seite1[1].at({385, 895}), "12");
    EXPECT_EQ(seite1[1].at({50, 1138}), "    ");
    EXPECT_EQ(seite2Aufrufe, (std::vector<std::size_t>{0, 0}));  // page 2: the bare form
    EXPECT_FALSE(schrift.bold);
    EXPECT_EQ(schrift.color, ui::clBlue);
    EXPECT_FALSE(std::filesystem::exists("vamo.doc"));
}

TEST_F(L16Vor2007Test, IstAlsBerichtRegistriert) {
    LohnberichteRegistrieren();
    EXPECT_TRUE(BerichtVerfuegbar(kBerichtL16Vor2007));
}

// The preview window ----------------------------------------------------------

class L16AnsichtTest : public BerichtTest {
protected:
    void SetUp() override {
        BerichtTest::SetUp();
        // Creates the preview window without running a report, so each test drives its buttons and
        // images directly.
        f_ = &DruckansichtL16_2007FormNeu();
    }
    TDruckansichtL16_2007Form& F() { return *f_; }
    TDruckansichtL16_2007Form* f_ = nullptr;
};

TEST_F(L16AnsichtTest, ZoomGrenzenUndSeitenansicht) {
    // The two-page view turns the zoom buttons on.
    F().SpeedButton5.UserClick();
    EXPECT_TRUE(F().SpeedButton1.Enabled());
    F().Image1.SetBounds(0, 0, 2000, 2950);
    // Zooming in multiplies the height by 11/10, and a step that would reach 3200 is not taken.
    // Zooming out multiplies by 9/10, and a step that would reach 400 or less is not taken.
    F().SpeedButton1.UserClick();
    EXPECT_EQ(F().Image1.Height(), 2950);  // 3245 would reach 3200
    F().Image1.SetBounds(0, 0, 300, 440);
    F().SpeedButton2.UserClick();
    EXPECT_EQ(F().Image1.Height(), 440);  // 396 is 400 or less
    F().Image1.SetBounds(0, 0, 500, 700);
    F().SpeedButton1.UserClick();
    // 700 * 11 / 10 = 770.
    EXPECT_EQ(F().Image1.Height(), 770);
    // Image2's width follows ScrollBox2's width times 11/10, not its own previous width.
    EXPECT_EQ(F().Image2.Width(), F().ScrollBox2.Width() * 11 / 10);

    // The single-page view turns both zoom buttons off and hides the first scroll box. It shows
    // page 2 at full form height with no stretching, and switching back to two pages turns zoom on
    // again.
    F().SpeedButton13.UserClick();
    EXPECT_FALSE(F().SpeedButton1.Enabled());
    EXPECT_FALSE(F().SpeedButton2.Enabled());
    EXPECT_FALSE(F().ScrollBox1.Visible());
    EXPECT_EQ(F().ScrollBox2.Left(), 2);
    EXPECT_EQ(F().Image2.Height(), kL16SeiteHoehe);
    EXPECT_FALSE(F().Image2.Stretch());
    F().SpeedButton5.UserClick();
    EXPECT_TRUE(F().SpeedButton1.Enabled());
}

TEST_F(L16AnsichtTest, SeiteZweiDruckenEineSeiteMitTitel) {
    // Records what printing sends to the printer, so the document, page and draw calls can be
    // counted.
    RecordingCanvas drucker;
    F().Image2.GetPicture().SetSize(kL16SeiteBreite, kL16SeiteHoehe);
    F().Image2.GetCanvas().TextOut(10, 20, "x");
    // With the print dialog cancelled, nothing reaches the printer.
    dialoge.druckAbbrechen = true;
    F().SpeedButton11.UserClick();
    EXPECT_TRUE(drucker.Calls().empty());

    dialoge.druckAbbrechen = false;
    F().SpeedButton11.UserClick();
    // A successful print is one titled document with no new page. It holds a single StretchDraw
    // across the printer's full page width, and that draw carries the page 2 picture, whose last
    // text is "x".
    const auto beginn = drucker.Calls(ui::CanvasCall::Kind::BeginDoc);
    ASSERT_EQ(beginn.size(), 1u);
    EXPECT_EQ(beginn[0].text, "brelixon QZ S2");
    EXPECT_TRUE(drucker.Calls(ui::CanvasCall::Kind::NewPage).empty());
    const auto bild = drucker.Calls(ui::CanvasCall::Kind::StretchDraw);
    ASSERT_EQ(bild.size(), 1u);
    EXPECT_EQ(bild[0].rect.right, drucker.PageWidth());
    EXPECT_EQ(bild[0].picture->Calls().back().text, "x");
    EXPECT_EQ(drucker.Calls(ui::CanvasCall::Kind::EndDoc).size(), 1u);
}

TEST_F(L16AnsichtTest, PositionstestNurMitMarker) {
    // ResizeScrollboxes is where the marker file is checked. Without the marker, the position-test
    // button stays hidden and clicks on a page draw nothing.
    F().ResizeScrollboxes();
    EXPECT_FALSE(F().Button4.Visible());
    F().Image1.UserMouseDown(5, 6);
    EXPECT_TRUE(F().Image1.GetPicture().Calls().empty());

    Schreiben(kL16PositionstestMarker, "");
    // The marker is only noticed when ResizeScrollboxes runs again.
    F().ResizeScrollboxes();
    ASSERT_TRUE(F().Button4.Visible());
    F().SpeedButton5.UserClick();  // both pages
    // With the marker, a click writes its own "x:y" in purple at the clicked point.
    F().Image2.UserMouseDown(5, 6);
    const Texte t = TexteVon(F().Image2.GetPicture());
    EXPECT_EQ(t.at({5, 6}), "5:6");
    EXPECT_EQ(F().Image2.GetPicture().GetFont().color, ui::clPurple);
    // Button4 fills page 1 with 50 labels, one of them at 1250,2000.
    F().Button4.UserClick();
    const Texte t1 = TexteVon(F().Image1.GetPicture());
    EXPECT_EQ(t1.size(), 50u);
    EXPECT_EQ(t1.at({1250, 2000}), "1250:2000");
}

}  // namespace
}  // namespace qz::testing
