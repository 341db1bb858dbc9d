// The windows around the main window: help viewer, calendar, start wizard,
// training videos, data folder and documents folder.
#include <gtest/gtest.h>

#include <cstdint>

#include "entry/lohnarten.h"
#include "reportui/druckshowform.h"
#include "reportui/druoptform.h"
#include "shell/adresseform.h"
#include "shell/datenform.h"
#include "shell/dokumentenordner.h"
#include "shell/hauptmenue.h"
#include "shell/hilfeform.h"
#include "shell/kalenderform.h"
#include "shell/startassistent.h"
#include "shell/videoform.h"
#include "start_fixture.h"
#include "ui/testing/recording_canvas.h"
#include "programmordner_umgebung.h"

namespace qz {
namespace {

using A = RecordingShell::Aufruf;

// Fixture for the windows around the main window: every test starts with the "DEMO" employer's
// files in place and "DEMO" as the current employer, so forms created later resolve folders such
// as QZ-DOKUMENTE_DEMO.
class Hilfsfenster : public testing::StartTest {
protected:
    // The base SetUp must run first, because the employer files and the current employer are set
    // up on top of it.
    void SetUp() override {
        StartTest::SetUp();
        DienstgeberDateien("DEMO");
        AktuellerDienstgeber = "DEMO";
    }
    // Clears the static hooks that HilfsfensterVerbinden sets and the executable name set by some
    // tests, so a later test neither calls into freed forms nor looks up help texts in this test's
    // program folder; the base TearDown runs last.
    void TearDown() override {
        TAdresseForm::HilfeOeffnen = nullptr;
        TPersFormLohnarten::HilfeAnzeigen = nullptr;
        TDruckShowForm::KalenderOeffnen = nullptr;
        TDruckShowForm::BelegeAnzeigen = nullptr;
        ui::Anwendung().SetExeName("");
        StartTest::TearDown();
    }
    // Copies the list items in display order, so a whole list can be compared with one EXPECT_EQ;
    // an empty list gives an empty vector.
    static std::vector<std::string> Eintraege(const ui::ListBox& l) {
        std::vector<std::string> r;
        for (int i = 0; i < l.Items().Count(); ++i) r.push_back(l.Items()[i]);
        return r;
    }
};

// Help viewer -----------------------------------------------------------------------

TEST_F(Hilfsfenster, HilfetextZeigtJedeZeileBeiJedemZeilenende) {
    struct Fall {
        std::string text;
        std::vector<std::string> zeilen;
    };
    // CR LF, LF and a lone CR each end a line, and a trailing line end adds no empty last line. In
    // "a\n\r\nb\r", "\n" ends "a", "\r\n" then ends an empty line, and "\r" ends "b", giving three
    // lines. Empty text gives no lines.
    const Fall faelle[] = {
        {"Code 1\r\nCode 2\r\n", {"Code 1", "Code 2"}},
        {"Code 1\r\nCode 2", {"Code 1", "Code 2"}},  // no final line end: the last line is shown too
        {"Code 1\nCode 2\n", {"Code 1", "Code 2"}},   // LF line ends
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\r\nb\r", {"a", "", "b"}},
        {"", {}},
    };
    // Streaming the input text names the failing case in the output.
    for (const Fall& f : faelle) EXPECT_EQ(HilfeZeilen(f.text), f.zeilen) << f.text;
}

TEST_F(Hilfsfenster, HilfeAusArbeitsordnerSonstAusDemProgrammordner) {
    // The executable is placed in a "programm" subfolder, so HilfeDateiPfad can fall back to the
    // folder the program lives in.
    const std::filesystem::path programm = std::filesystem::current_path() / "programm";
    std::filesystem::create_directory(programm);
    Schreiben("programm/Lohnarten.TXT", "aus dem Programmordner\r\n");
    ui::Anwendung().SetExeName((programm / "QZ2018").string());
    // So far only programm/Lohnarten.TXT exists, so the path resolves to the program folder.
    EXPECT_EQ(HilfeDateiPfad("Lohnarten.TXT"), (programm / "Lohnarten.TXT").string());
    THilfeForm& a = HilfeZeigen("Lohnarten.TXT", "INFO: Lohnarten", 5, 5);
    EXPECT_EQ(Eintraege(a.HilfeListBox), std::vector<std::string>{"aus dem Programmordner"});

    // A copy in the working folder now takes precedence. It has LF line ends and no final line
    // end, and still yields two lines.
    Schreiben("Lohnarten.TXT", "aus dem Arbeitsordner\nzweite Zeile");
    THilfeForm& b = HilfeZeigen("Lohnarten.TXT", "INFO: Lohnarten", 5, 5);
    EXPECT_EQ(Eintraege(b.HilfeListBox), (std::vector<std::string>{"aus dem Arbeitsordner", "zweite Zeile"}));
    EXPECT_EQ(HilfeDateiName, "Lohnarten.TXT");
    EXPECT_EQ(b.Caption(), "INFO: Lohnarten");
    EXPECT_EQ(b.HilfeListBox.GetFont().name, "Lucida Console");
    // The first viewer stays open after the second is shown, so each call creates a new form.
    EXPECT_TRUE(a.Visible() && b.Visible());  // each opening is a viewer of its own
    EXPECT_EQ(ablauf.gezeigt, (std::vector<std::string>{"THilfeForm", "THilfeForm"}));

    // A missing file: the error box, and no viewer.
    ablauf.gezeigt.clear();
    // The event is expected to return false, with exactly one error dialog and no form shown.
    EXPECT_FALSE(ui::UserEvent([] { HilfeZeigen("Fehlt.txt", "INFO", 5, 5); }));
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Fehler);
    EXPECT_TRUE(ablauf.gezeigt.empty());

    // So does a help text far larger than a help text can be (sparse, not
    // read), with its name.
    std::filesystem::resize_file("Lohnarten.TXT", std::uintmax_t{2} << 30);
    dialoge.log.clear();
    EXPECT_FALSE(ui::UserEvent([] { HilfeZeigen("Lohnarten.TXT", "INFO", 5, 5); }));
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Fehler);
    // The error text must quote the file name and give the size limit as the reason.
    EXPECT_NE(dialoge.log[0].text.find("\"Lohnarten.TXT\" kann nicht gelesen werden: Sie ist größer als"),
              std::string::npos)
        << dialoge.log[0].text;
    EXPECT_TRUE(ablauf.gezeigt.empty());
}

TEST_F(Hilfsfenster, MitgelieferteHilfetexteSindCp1252MitCrLfUndWerdenGanzGezeigt) {
    // Putting the executable inside the bundled help folder lets the bare names below resolve to
    // the shipped files.
    ui::Anwendung().SetExeName(std::string(QZ_HILFE_ORDNER) + "/QZ2018");
    for (const char* name : {"VersicherungsTraeger.txt", "Lohnarten.TXT", "ArtLohnzettel.txt", "SozialeStellung.txt"}) {
        SCOPED_TRACE(name);
        const std::string text = Lesen(std::string(QZ_HILFE_ORDNER) + "/" + name);
        // At least two bytes are needed before the last two can be taken as the line end.
        ASSERT_GE(text.size(), 2u);
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
        std::size_t zeilen = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto b = static_cast<unsigned char>(text[i]);
            // Every LF must follow a CR, and since the file ends with CR LF, the LF count equals
            // the number of lines HilfeZeilen yields.
            if (b == '\n') {
                EXPECT_EQ(text[i - 1], '\r') << "Byte " << i;
                ++zeilen;
            }
            // A byte 0xC3 is taken as a sign of UTF-8 encoded umlauts, which the shipped files
            // must not contain.
            EXPECT_NE(b, 0xC3) << "UTF-8 statt CP1252, Byte " << i;
            // No control bytes other than CR and LF are allowed, tabs included.
            EXPECT_TRUE(b >= 0x20 || b == '\r' || b == '\n') << "Byte " << i;
        }
        // The viewer must show every line, so its item count must equal the counted LFs.
        EXPECT_EQ(HilfeZeigen(name, "INFO", 5, 5).HilfeListBox.Items().Count(), static_cast<int>(zeilen));
    }
    // The list of codes names every code of the catalogue with its text and flags.
    const std::string liste = Lesen(std::string(QZ_HILFE_ORDNER) + "/Lohnarten.TXT");
    // Each catalogue entry must appear as a fixed-width row. Trailing spaces are trimmed from the
    // text. The code is right-aligned in 4 columns, so 100 becomes " 100". The text is then padded
    // to 56 columns, followed by the lst, sv and dbKomm flags and CR LF.
    for (const Lohnart& l : LohnartenTabelle()) {
        std::string text = l.text;
        while (text.back() == ' ') text.pop_back();
        char zeile[128];
        std::snprintf(zeile, sizeof zeile, "%4d  %-56s   %d   %d    %d\r\n", l.code, text.c_str(), l.lst, l.sv,
                      l.dbKomm);
        EXPECT_NE(liste.find(zeile), std::string::npos) << zeile;
    }
}

TEST_F(Hilfsfenster, HilfeDruckenNurWennDerDruckdialogBestaetigtWird) {
    Schreiben("SozialeStellung.txt", "1 = Lehrling\r\n2 = Arbeiter\r\n3 = Angestellter");
    THilfeForm& h = HilfeZeigen("SozialeStellung.txt", "INFO: Soziale Stellung", 5, 5);
    // The recording canvas captures the drawing calls checked below. After a cancelled print
    // dialog it must have none.
    RecordingCanvas drucker;
    dialoge.druckAbbrechen = true;
    h.SpeedButton1.UserClick();
    EXPECT_TRUE(drucker.Calls().empty());

    dialoge.druckAbbrechen = false;
    dialoge.druckKopien = 2;
    h.SpeedButton1.UserClick();
    EXPECT_EQ(drucker.Texte(), (std::vector<std::string>{"1 = Lehrling", "2 = Arbeiter", "3 = Angestellter"}));
    // The first line is drawn at y 0, and the spacing between lines is constant.
    const auto texte = drucker.Calls(ui::CanvasCall::Kind::TextOut);
    EXPECT_EQ(texte[0].y, 0);
    EXPECT_GT(texte[1].y, texte[0].y);
    EXPECT_EQ(texte[2].y - texte[1].y, texte[1].y - texte[0].y);
    EXPECT_EQ(texte[0].font.name, "Lucida Console");
    EXPECT_EQ(texte[0].font.size, 8);
    // The copy count from the print dialog reaches Select, and the window caption becomes the
    // document title.
    EXPECT_EQ(drucker.Calls(ui::CanvasCall::Kind::Select).at(0).copies, 2);
    EXPECT_EQ(drucker.Calls(ui::CanvasCall::Kind::BeginDoc).at(0).text, "INFO: Soziale Stellung");
    EXPECT_EQ(drucker.Calls(ui::CanvasCall::Kind::EndDoc).size(), 1u);
    EXPECT_EQ(drucker.Seiten(), 1);

    // Lines beyond the page height go on to a new page.
    drucker.Leeren();
    // With the lines at 0, d and 2d, a page height of 2d leaves no room for the third line, so it
    // starts page 2 at y 0.
    drucker.seitenHoehe = texte[1].y * 2;
    h.SpeedButton1.UserClick();
    EXPECT_EQ(drucker.Seiten(), 2);
    EXPECT_EQ(drucker.Calls(ui::CanvasCall::Kind::TextOut).at(2).y, 0);

    // The second button closes the viewer.
    h.SpeedButton2.UserClick();
    EXPECT_FALSE(h.Visible());
}

// HilfsfensterVerbinden fills the static hooks, so the forms below can open the help viewer, the
// calendar and the documents window.
TEST_F(Hilfsfenster, DieFensterDarunterOeffnenDenHilfetextDenKalenderUndDieDokumente) {
    HilfsfensterVerbinden();
    Schreiben("VersicherungsTraeger.txt", "19 = ÖGK Wien\r\n");
    Schreiben("Lohnarten.TXT", "100 Zulage\r\n");
    {
        TAdresseForm adresse;
        ASSERT_TRUE(adresse.Button3.Enabled());
        adresse.Button3.UserClick();
    }
    TPersFormLohnarten& lohnarten = ui::Anwendung().CreateForm<TPersFormLohnarten>();
    lohnarten.SpeedButton1.UserClick();
    ASSERT_EQ(ablauf.gezeigt, (std::vector<std::string>{"THilfeForm", "THilfeForm"}));
    EXPECT_EQ(HilfeDateiName, "Lohnarten.TXT");

    ablauf.gezeigt.clear();
    // The calendar is only shown, while the documents window runs modally. BeiModal closes it so
    // that the BelegeAnzeigen call returns.
    TDruckShowForm::KalenderOeffnen();
    EXPECT_EQ(ablauf.gezeigt, std::vector<std::string>{"TKalenderForm"});
    ablauf.BeiModal("TBuchgBelegForm", [](ui::Form& f) { f.Close(); });
    TDruckShowForm::BelegeAnzeigen();
    EXPECT_EQ(ablauf.modal, std::vector<std::string>{"TBuchgBelegForm"});
}

// Calendar ------------------------------------------------------------------------------

TEST_F(Hilfsfenster, KalenderBlaettertMonatsweiseAmErstenDesMonats) {
    TKalenderForm& k = KalenderZeigen();
    EXPECT_EQ(k.Caption(), "Kalender");
    EXPECT_TRUE(k.StayOnTop());
    EXPECT_EQ(k.Calendar1.Date(), (Datum{2018, 3, 5}));  // today
    EXPECT_EQ(k.Monat.Caption(), "März");
    EXPECT_EQ(k.Jahr.Caption(), "2018");
    struct Fall {
        Datum vorher;
        bool vor;
        Datum nachher;
        std::string monat, jahr;
    };
    // Paging always lands on the first of the target month, whatever the day: 31 March back gives
    // 1 February instead of an invalid 31 February. The year wraps both ways: 31 December 2018
    // forward gives 1 January 2019, and 15 January 2018 back gives 1 December 2017.
    const Fall faelle[] = {
        {{2018, 1, 31}, true, {2018, 2, 1}, "Februar", "2018"},
        {{2018, 1, 15}, false, {2017, 12, 1}, "Dezember", "2017"},
        {{2018, 12, 31}, true, {2019, 1, 1}, "Januar", "2019"},
        {{2018, 3, 31}, false, {2018, 2, 1}, "Februar", "2018"},
    };
    for (const Fall& f : faelle) {
        // Sets the date directly, then clicks the forward or back button the case names.
        k.Calendar1.SetDate(f.vorher);
        (f.vor ? k.VorButton : k.ZurueckButton).UserClick();
        // DateToStr labels the failing case by its start date.
        EXPECT_EQ(k.Calendar1.Date(), f.nachher) << DateToStr(f.vorher);
        EXPECT_EQ(k.Monat.Caption(), f.monat);
        EXPECT_EQ(k.Jahr.Caption(), f.jahr);
    }
    EXPECT_EQ(k.ZurueckButton.Hint(), "1 Monat zurück");
    EXPECT_EQ(k.VorButton.Hint(), "1 Monat nach vor");
}

// Start wizard ----------------------------------------------------------------------------

TEST_F(Hilfsfenster, AssistentPositionBeiFensterbreiten1280Und1024) {
    struct Fall {
        int breite, hoehe;
        bool hervorheben;
        int links, oben, ziel;
        std::vector<int> anfang;  // the first positions of the way
        std::size_t schritte;
        int ende;
    };
    // Case 1 runs 393 positions from 492 down to 100, then 864 positions from 100 up to 963. Case
    // 2 ends at 495 + 5 × 93 = 960, since one more step would pass 963. Cases 3 and 4 end at 365 +
    // 5 × 68 = 705.
    const Fall faelle[] = {
        // 492 down to 100 one pixel at a time, then 100 up to 963.
        {1280, 1024, true, 492, 192, 963, {492, 491, 490}, 393 + 864, 963},
        // Not highlighted: to the right in 5-pixel steps.
        {1280, 1024, false, 492, 192, 963, {495, 500, 505}, 94, 960},
        // 1024 is not wider than 1200: straight to the right edge.
        {1024, 768, true, 364, 64, 707, {365, 370, 375}, 69, 705},
        // A low main window puts the wizard at -20.
        {1024, 600, false, 364, -20, 707, {365, 370, 375}, 69, 705},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.breite) + "x" + std::to_string(f.hoehe));
        const StartAssistentPlatz p = StartAssistentPlatzieren(0, 0, f.breite, f.hoehe);
        EXPECT_EQ(p.links, f.links);
        EXPECT_EQ(p.oben, f.oben);
        EXPECT_EQ(p.ziel, f.ziel);
        // The way is computed from the start position and the target alone, independent of the
        // height.
        const std::vector<int> weg = StartAssistentWeg(p.links, p.ziel, f.hervorheben, f.breite);
        ASSERT_GE(weg.size(), 3u);
        EXPECT_EQ(std::vector<int>(weg.begin(), weg.begin() + 3), f.anfang);
        EXPECT_EQ(weg.size(), f.schritte);
        EXPECT_EQ(weg.back(), f.ende);
    }
    const std::vector<int> weg = StartAssistentWeg(492, 963, true, 1280);
    // The turning point of the highlighted way on a wide screen is exactly 100.
    EXPECT_EQ(*std::min_element(weg.begin(), weg.end()), 100);

    // Through the menu on a 1024 x 768 screen: highlighted, then at the right edge.
    ui::ScreenInfo& schirm = ui::Anwendung().Screen();
    // The screen size is changed for the menu part and set back to 1280 x 1024 at the end, so
    // later tests see the usual screen.
    schirm.width = 1024;
    schirm.height = 768;
    THauptmenue& h = ui::Anwendung().CreateForm<THauptmenue>();
    ui::Anwendung().SetMainForm(&h);
    h.Show();
    dialoge.log.clear();
    h.StartAssistent1.UserClick();
    TStartAssistentForm& w = StartAssistentForm();
    // The wizard ends at 705, the last position of the 1024-wide way, with the top of 64 computed
    // for a height of 768.
    EXPECT_EQ(w.GetBounds(), (ui::Bounds{705, 64, kStartAssistentBreite, kStartAssistentHoehe}));
    EXPECT_EQ(w.GetColor(), kStartAssistentFarbe);
    EXPECT_EQ(w.StartAssistentLabel.GetColor(), kStartAssistentFarbe);
    // Exactly one dialog is logged while the wizard is started from the menu.
    EXPECT_EQ(dialoge.log.size(), 1u);
    schirm.width = 1280;
    schirm.height = 1024;
}

TEST_F(Hilfsfenster, AssistentSchritteMitBildLinkUndVideo) {
    // Creates the three video programs. OhneOrdner strips the program folder from the recorded
    // calls, so the expectations can use relative names.
    const testing::Programmordner programme({"S-Videos\\NeuenDN-anlegen.exe", "S-Videos\\Abrechnung_erstellen_QZ.exe",
                                             "S-Videos\\Dienstgeber_anlegen.exe"});
    TStartAssistentForm& w = StartAssistentForm();
    w.Show();
    EXPECT_EQ(w.Schritt(), 1);
    EXPECT_EQ(w.StartAssistentLabel.Caption(),
              "\r\n\r\nKlicken Sie bitte auf die einzelnen Punkte in dieser Liste, um wichtige Start-Infos zu "
              "erhalten. \r\n\r\nArbeiten Sie die Punkte einfach der Reihe nach durch: \r\n\r\n");
    struct Fall {
        ui::Label* label;
        int schritt;
        std::string titel, link;
        ui::Image* bild;
        ui::Bounds bounds;
        std::vector<A> video;          // what " Video sehen " starts
        std::vector<std::string> gezeigt;  // windows " Video sehen " shows
    };
    const std::string zuAbrechnung = "jetzt zu \"Dienstnehmer und Abrechnung\"";
    const std::string videoSehen = "Klicken Sie auf [Video sehen]:";
    const A dn{A::Art::Starten, "S-Videos\\NeuenDN-anlegen.exe", {}};
    const A abr{A::Art::Starten, "S-Videos\\Abrechnung_erstellen_QZ.exe", {}};
    const A dg{A::Art::Starten, "S-Videos\\Dienstgeber_anlegen.exe", {}};
    // Steps 2, 3 and 6 start their own video program. Steps 4 and 5 start no program and show the
    // video list instead.
    const std::vector<Fall> faelle{
        {&w.Label4, 2, "Mitarbeiter bearbeiten:", zuAbrechnung, &w.Image2, {16, 328, 265, 150}, {dn}, {}},
        {&w.Label5, 3, "Abrechnung erstellen:", zuAbrechnung, &w.Image3, {16, 328, 265, 123}, {abr}, {}},
        {&w.Label6, 4, "Lohnzettel und Sozialvers.:", videoSehen, &w.Image4, {16, 328, 249, 103}, {}, {"TVideosForm"}},
        {&w.Label10, 5, "Berichte für das Finanzamt:", videoSehen, &w.Image5, {16, 328, 265, 110}, {}, {"TVideosForm"}},
        {&w.Label7, 6, "Eigene Firma anlegen:", videoSehen, &w.Image6, {16, 328, 265, 110}, {dg}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        shell.aufrufe.clear();
        ablauf.gezeigt.clear();
        // Each case starts with the video list hidden, so steps 4 and 5 begin from the same state.
        VideosForm().Hide();
        f.label->UserClick();
        EXPECT_EQ(w.Schritt(), f.schritt);
        // The clicked step label changes its font to the given colour.
        EXPECT_EQ(f.label->GetFont().color, 8421504u);
        EXPECT_TRUE(w.Panel1.Visible());
        EXPECT_EQ(w.Panel1.Left(), 0);
        EXPECT_EQ(w.SchrittLabel.Caption(), f.titel);
        EXPECT_EQ(w.LinkLabel.Caption(), f.link);
        EXPECT_TRUE(f.bild->Visible());
        EXPECT_EQ(f.bild->GetBounds(), f.bounds);
        EXPECT_FALSE(w.Memo1.Lines().Count() == 0);
        w.Label11.UserClick();
        EXPECT_EQ(programme.OhneOrdner(shell.aufrufe), f.video);
        EXPECT_EQ(ablauf.gezeigt, f.gezeigt);
        // "<< zurück" must hide the step panel and the step's picture again.
        w.Label9.UserClick();  // "<< zurück"
        EXPECT_FALSE(w.Panel1.Visible() || f.bild->Visible());
    }
    // After the last case, Memo1 ends with the video hint.
    EXPECT_EQ(w.Memo1.Lines()[w.Memo1.Lines().Count() - 1], "Das Video zeigt Ihnen die einzelnen Schritte.");

    // Step 1: the second text instead of a picture, no video.
    w.Label3.UserClick();
    EXPECT_TRUE(w.Memo2.Visible());
    EXPECT_FALSE(w.Label11.Visible());
    EXPECT_EQ(w.LinkLabel.Caption(), "");
    w.Label8.UserClick();
    EXPECT_FALSE(w.Memo2.Visible());
    EXPECT_TRUE(w.Label11.Visible());

    // The link of steps 2 and 3 opens the payroll screen as the main window does.
    w.Label4.UserClick();
    ablauf.BeiModal("TPersForm", [](ui::Form& f) { f.Close(); });
    dialoge.log.clear();
    w.LinkLabel.UserClick();
    EXPECT_EQ(ablauf.modal, std::vector<std::string>{"TPersForm"});
    EXPECT_EQ(Protokoll("DEMO"), std::vector<std::string>{"Dienstnehmer und Abrechnung öffnen "});
}

// With step 2 open, Label8 must also hide an options dialog that is showing.
TEST_F(Hilfsfenster, AssistentZurueckSchliesstDenOptionendialog) {
    TDruOptForm& optionen = ui::Anwendung().CreateForm<TDruOptForm>();
    TStartAssistentForm& w = StartAssistentForm();
    w.Show();
    w.Label4.UserClick();
    optionen.Show();
    w.Label8.UserClick();
    EXPECT_FALSE(optionen.Visible());
}

TEST_F(Hilfsfenster, AssistentNichtMehrAnzeigenSchreibtDieMarkerdatei) {
    struct Fall {
        int edition;
        Antwort antwort;
        std::string datei, inhalt;
    };
    // The 2018 edition uses keinStartAssistent2018.opt and the 2017 edition
    // keinStartAssistent.opt. "Nein" writes no file and keeps the wizard open, while "Ja" writes
    // one CR LF line naming the edition and closes it.
    const Fall faelle[] = {
        {2018, Antwort::Nein, "keinStartAssistent2018.opt", ""},
        {2018, Antwort::Ja, "keinStartAssistent2018.opt", "StartAssistent 2018 nicht mehr anzeigen!\r\n"},
        {2017, Antwort::Ja, "keinStartAssistent.opt", "StartAssistent 2017 nicht mehr anzeigen!\r\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.edition);
        // Freeing all forms and deleting the marker gives each case a fresh main menu and wizard
        // for its edition, so the file's existence reflects only this case.
        ui::Anwendung().FreeAll();
        std::filesystem::remove(f.datei);
        EditionWaehlen(f.edition);
        THauptmenue& h = ui::Anwendung().CreateForm<THauptmenue>();
        h.StarterPanel.Show();
        TStartAssistentForm& w = StartAssistentForm();
        w.Show();
        dialoge.log.clear();
        dialoge.Antworten({f.antwort});
        w.Label1.UserClick();
        EXPECT_EQ(dialoge.Texte(),
                  std::vector<std::string>{"Wollen Sie den Assistenen beenden und auch später nicht mehr verwenden?"});
        // The welcome panel is hidden whatever the answer.
        EXPECT_FALSE(h.StarterPanel.Visible());
        EXPECT_EQ(Existiert(f.datei), !f.inhalt.empty());
        if (!f.inhalt.empty()) {
            EXPECT_EQ(Lesen(f.datei), f.inhalt);
        }
        EXPECT_EQ(w.Visible(), f.antwort == Antwort::Nein);
    }
    // " beenden " hides the welcome panel and closes.
    THauptmenue& h = Hauptmenue();
    h.StarterPanel.Show();
    TStartAssistentForm& w = StartAssistentForm();
    w.Show();
    w.Label2.UserClick();
    EXPECT_FALSE(h.StarterPanel.Visible() || w.Visible());
}

// Training videos ----------------------------------------------------------------------------

TEST_F(Hilfsfenster, VideolisteStartetDieVideoprogramme) {
    testing::Programmordner programme;
    // Creates all eleven video programs, so both editions find theirs.
    for (const char* t : {"NeuenDN-anlegen", "Dienstgeber_anlegen", "Abrechnung_erstellen_QZ",
                          "Ueberweisungs-Buchungsliste", "mBGM", "Beitragsnachweisung", "ELDA-Übermittlung",
                          "Bericht_Steuern_DB_DZ", "Jahreslohnzettel", "Jahreslohnzettel_elektronisch",
                          "Kommunalsteuererklaerung"})
        programme.Anlegen(std::string("S-Videos\\") + t + ".exe");
    // Both editions are run. Only the fifth label differs, starting mBGM for 2018 and
    // Beitragsnachweisung for 2017.
    for (const int edition : {2018, 2017}) {
        SCOPED_TRACE(edition);
        ui::Anwendung().FreeAll();
        EditionWaehlen(edition);
        TVideosForm& v = VideosForm();
        EXPECT_EQ(v.Caption(), "Schulungsvideos ansehen");
        shell.aufrufe.clear();
        // Label6 and Label10 both start the ELDA program. Label29 and Label34 open PDF documents
        // instead of starting programs.
        for (ui::Label* l : {&v.Label1, &v.Label2, &v.Label3, &v.Label4, &v.Label5, &v.Label6, &v.Label10, &v.Label7,
                             &v.Label8, &v.Label9, &v.Label11, &v.Label29, &v.Label34}) {
            l->UserClick();
        }
        const auto s = [](const std::string& t) { return A{A::Art::Starten, "S-Videos\\" + t + ".exe", {}}; };
        EXPECT_EQ(programme.OhneOrdner(shell.aufrufe),
                  (std::vector<A>{s("NeuenDN-anlegen"), s("Dienstgeber_anlegen"), s("Abrechnung_erstellen_QZ"),
                                  s("Ueberweisungs-Buchungsliste"), s(edition == 2018 ? "mBGM" : "Beitragsnachweisung"),
                                  s("ELDA-Übermittlung"), s("ELDA-Übermittlung"), s("Bericht_Steuern_DB_DZ"),
                                  s("Jahreslohnzettel"), s("Jahreslohnzettel_elektronisch"),
                                  s("Kommunalsteuererklaerung"), {A::Art::Oeffnen, "QZ_Handbuch.pdf", {}},
                                  {A::Art::Oeffnen, "HTML\\VersichertenMeldungElda.pdf", {}}}));
    }
}

// Data folder and documents folder ----------------------------------------------------------------

TEST_F(Hilfsfenster, DatenordnerIstDerArbeitsordnerBeimErzeugen) {
    // Datenordner keeps the working folder captured when TDatenForm is created, even after the
    // working folder changes. The original folder is restored at the end so later tests are
    // unaffected.
    const std::string start = std::filesystem::current_path().string();
    EXPECT_EQ(Datenordner(), start);
    ui::Anwendung().CreateForm<TDatenForm>();
    std::filesystem::create_directory("anderer");
    std::filesystem::current_path("anderer");
    EXPECT_EQ(Datenordner(), start);
    std::filesystem::current_path(start);
}

TEST_F(Hilfsfenster, DokumentZurPersonalnummerInDerReihenfolgeDerEndungen) {
    std::filesystem::create_directory("QZ-DOKUMENTE_DEMO");
    Schreiben("QZ-DOKUMENTE_DEMO/7.pdf", "");
    Schreiben("QZ-DOKUMENTE_DEMO/7.jpg", "");
    Schreiben("QZ-DOKUMENTE_DEMO/9.PNG", "");
    Schreiben("QZ-DOKUMENTE_DEMO/10.tiff", "");
    Schreiben("QZ-DOKUMENTE_DEMO/10.tif", "");
    struct Fall {
        std::string nummer, typ, dokument;
    };
    // Where several files match, the order of the endings decides, unless the preferred type is
    // present: for 7, "jpg" wins under GIF but "pdf" under PDF. For 10 with ZIP, "tif" comes
    // before "tiff". A missing number, a wildcard, or a number with a path part all give an empty
    // result.
    const Fall faelle[] = {
        {"7", "GIF", "QZ-DOKUMENTE_DEMO\\7.jpg"},  // "jpg" comes before "pdf"
        {"7", "PDF", "QZ-DOKUMENTE_DEMO\\7.pdf"},  // the preferred type first
        {"9", "GIF", "QZ-DOKUMENTE_DEMO\\9.PNG"},  // names compared without regard to case
        {"10", "ZIP", "QZ-DOKUMENTE_DEMO\\10.tif"},
        {"8", "GIF", ""},
        {"*", "PDF", ""},
        {"..\\7", "PDF", ""},
    };
    // Streaming the number and type names the failing case.
    for (const Fall& f : faelle) EXPECT_EQ(BelegZurNummer("DEMO", f.nummer, f.typ), f.dokument) << f.nummer << f.typ;
    // The fallback list of endings has exactly 28 entries.
    EXPECT_EQ(kBelegErsatzEndungen.size(), 28u);
}

TEST_F(Hilfsfenster, DokumentenfensterOeffnetNachNummerAuswahlUndOrdner) {
    std::filesystem::create_directory("QZ-DOKUMENTE_DEMO");
    Schreiben("QZ-DOKUMENTE_DEMO/7.jpg", "");
    Schreiben("QZ-DOKUMENTE_DEMO/Vertrag.doc", "");
    TBuchgBelegForm f;
    EXPECT_EQ(f.Caption(), "Dokumente");
    // The path field uses "/" as separator, while the lookup results above use "\".
    EXPECT_EQ(f.PfadEdit.Text(), std::filesystem::current_path().string() + "/QZ-DOKUMENTE_DEMO");
    EXPECT_EQ(f.BuchungNrEdit.Text(), "1");
    EXPECT_EQ(f.DateiTypCombobox.Text(), "GIF");
    // The window starts with number 1 and type GIF selected, out of 13 types. The file list is
    // sorted by name.
    EXPECT_EQ(f.DateiTypCombobox.Items().Count(), 13);
    EXPECT_EQ(Eintraege(f.FileListBox1), (std::vector<std::string>{"7.jpg", "Vertrag.doc"}));

    // Number 1 has no document, which gives the first message. Number 7 then opens 7.jpg, and
    // opening with nothing selected gives the second message. Selecting item 1 opens Vertrag.doc
    // on both the button and the double-click, and SpeedButton1 opens the folder itself.
    f.AnzeigenButton.UserClick();  // number 1: none
    f.BuchungNrEdit.UserInput("7");
    f.AnzeigenButton.UserClick();
    f.OeffnenButton.UserClick();  // nothing selected
    f.FileListBox1.UserSelect(1);
    f.OeffnenButton.UserClick();
    f.FileListBox1.UserDblClick();
    f.SpeedButton1.UserClick();
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{"Kein Dokument mit dieser Personalnummer verfügbar!",
                                                         "Selektieren Sie bitte zuerst ein Dokument!"}));
    EXPECT_EQ(shell.aufrufe, (std::vector<A>{{A::Art::Oeffnen, "QZ-DOKUMENTE_DEMO\\7.jpg", {}},
                                             {A::Art::Oeffnen, "QZ-DOKUMENTE_DEMO\\Vertrag.doc", {}},
                                             {A::Art::Oeffnen, "QZ-DOKUMENTE_DEMO\\Vertrag.doc", {}},
                                             {A::Art::Oeffnen, f.PfadEdit.Text(), {}}}));

    // Without the folder: an empty list, and the folder is still offered.
    AktuellerDienstgeber = "NEU";
    shell.aufrufe.clear();
    TBuchgBelegForm leer;
    EXPECT_EQ(leer.FileListBox1.Items().Count(), 0);
    leer.Image1.UserClick();
    EXPECT_EQ(shell.aufrufe,
              (std::vector<A>{{A::Art::Oeffnen, std::filesystem::current_path().string() + "/QZ-DOKUMENTE_NEU", {}}}));
}

}  // namespace
}  // namespace qz
