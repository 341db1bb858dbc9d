/*
 * Tests forms under the test harness. TestAblauf scripts what happens while a form is modal or the
 * main loop runs, and moves virtual time forward for timers. ScriptedDialogs, RecordingShell and
 * RecordingCanvas record message boxes, shell calls and drawing on the printer. Each recorder is
 * created before the calls it is meant to catch, and the modal test shows that ShowModal needs a
 * live TestAblauf.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ui/testing/recording_canvas.h"
#include "ui/testing/recording_shell.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/test_runner.h"
#include "ui/ui.h"

namespace qz::ui {
namespace {

// A password dialog as the program declares one.
class TKennwortDlg : public Form {
public:
    // OK is the default button with mrOk and Cancel is the cancel button with mrCancel, so Enter
    // and Escape in the edit end the dialog. OK copies the password and Cancel clears it. The
    // counters record each OnShow and OnClose.
    TKennwortDlg() : Form("TPasswordDlg") {
        SetCaption("Kennwort");
        SetClientSize(233, 110);
        SetBorderStyle(BorderStyle::Dialog);
        SetPosition(FormPosition::ScreenCenter);
        OKBtn.SetModalResult(mrOk);
        OKBtn.SetDefault(true);
        CancelBtn.SetModalResult(mrCancel);
        CancelBtn.SetCancel(true);
        OKBtn.OnClick = [this](Control&) { eingegeben = Password.Text(); };
        CancelBtn.OnClick = [this](Control&) { eingegeben.clear(); };
        OnShow = [this](Control&) { ++gezeigt; };
        OnClose = [this](Form&, CloseAction&) { ++geschlossen; };
    }
    Label& Label1 = Add<Label>("Label1", {8, 9, 150, 13}, "Geben Sie das Kennwort ein:");
    Edit& Password = Add<Edit>("Password", {8, 27, 217, 21});
    Button& OKBtn = Add<Button>("OKBtn", {62, 75, 75, 25}, "OK");
    Button& CancelBtn = Add<Button>("CancelBtn", {150, 75, 75, 25}, "Abbrechen");
    std::string eingegeben;
    int gezeigt = 0;
    int geschlossen = 0;
};

// Each ShowModal uses the next BeiModal script in order, so the three calls end by Enter, by
// Cancel and by closing through the title bar. OnShow and OnClose run once per round. Centring
// gives Left=(width-233)/2; a screen 1024 wide gives 395.
TEST(Modal, ATestDrivesAModalFormAndReadsItsResult) {
    TestAblauf ablauf;
    TKennwortDlg dlg;
    ablauf.BeiModal("TPasswordDlg", [](Form& f) {
        EXPECT_TRUE(f.Visible());
        EXPECT_TRUE(f.Modal());
        f.Get<Edit>("Password").UserInput("geheim");
        f.Get<Edit>("Password").UserKey('\r');  // Enter presses the default button
    });
    ablauf.BeiModal("TPasswordDlg", [](Form& f) { f.Get<Button>("CancelBtn").UserClick(); });
    ablauf.BeiModal("TPasswordDlg", [](Form& f) { f.UserClose(); });

    EXPECT_EQ(dlg.ShowModal(), mrOk);
    EXPECT_EQ(dlg.eingegeben, "geheim");
    EXPECT_FALSE(dlg.Visible());
    EXPECT_EQ(dlg.ShowModal(), mrCancel);
    EXPECT_EQ(dlg.eingegeben, "");
    EXPECT_EQ(dlg.ShowModal(), mrCancel);  // closed by the title bar
    EXPECT_EQ(dlg.gezeigt, 3);
    EXPECT_EQ(dlg.geschlossen, 3);
    EXPECT_EQ(ablauf.modal, (std::vector<std::string>{"TPasswordDlg", "TPasswordDlg", "TPasswordDlg"}));
    // Centred on the screen.
    EXPECT_EQ(dlg.Left(), (Anwendung().Screen().width - 233) / 2);
}

// Setting the action to None keeps the form open. The ImmerBeiModal script then runs again: in
// round 1 OK is clicked with an empty password and refused, and in round 2 "x" is typed, so the
// form closes with mrOk.
TEST(Modal, OnCloseCanKeepAModalFormOpen) {
    TestAblauf ablauf;
    TKennwortDlg dlg;
    int runden = 0;
    dlg.OnClose = [&](Form& f, CloseAction& aktion) {
        if (f.ModalResult() == mrOk && dlg.Password.Text().empty()) aktion = CloseAction::None;
    };
    ablauf.ImmerBeiModal("TPasswordDlg", [&](Form&) {
        ++runden;
        if (runden == 2) dlg.Password.UserInput("x");
        dlg.OKBtn.UserClick();
    });
    EXPECT_EQ(dlg.ShowModal(), mrOk);
    EXPECT_EQ(runden, 2);
}

// With no script, ShowModal throws Testabbruch and leaves the form hidden. So does a script that
// leaves the form open, and afterwards Modal() is false. Once the TestAblauf is gone, ShowModal
// throws because there is no loop at all.
TEST(Modal, AModalFormNobodyAnswersFailsTheTest) {
    TKennwortDlg dlg;
    {
        TestAblauf ablauf;
        EXPECT_THROW(dlg.ShowModal(), Testabbruch);
        EXPECT_FALSE(dlg.Visible());
        ablauf.BeiModal("TPasswordDlg", [](Form&) {});  // leaves it open
        EXPECT_THROW(dlg.ShowModal(), Testabbruch);
        EXPECT_FALSE(dlg.Modal());
    }
    EXPECT_THROW(dlg.ShowModal(), Testabbruch);  // no event loop at all
}

// The first form created becomes MainForm. Run shows the main form and runs the hauptschleife
// script, and closing the main form ends the loop. The viewer was shown earlier, so it comes first
// in gezeigt. FreeAll resets MainForm to nullptr.
TEST(Modeless, ShowHideAndClosingTheMainFormEndTheLoop) {
    TestAblauf ablauf;
    Form& haupt = Anwendung().CreateForm<Form>("THauptmenue");
    Form& viewer = Anwendung().CreateForm<Form>("TDruckShowForm");
    EXPECT_EQ(Anwendung().MainForm(), &haupt);
    viewer.Show();
    viewer.Close();  // default action: hidden, not freed
    EXPECT_FALSE(viewer.Visible());
    ablauf.hauptschleife = [](Form& f) { f.UserClose(); };
    Anwendung().Run();
    EXPECT_TRUE(ablauf.beendet);
    EXPECT_EQ(ablauf.gezeigt, (std::vector<std::string>{"TDruckShowForm", "THauptmenue"}));
    Anwendung().FreeAll();
    EXPECT_EQ(Anwendung().MainForm(), nullptr);
}

// With an interval of 700, the 699th ms gives no tick and the 700th gives the first, which hides
// the form. The next 1400 ms give ticks at 1400 and 2100, for three in all, even though the form
// is no longer visible.
TEST(Timers, TickWhenTimePassesAndAFirstTickClosesTheSplash) {
    TestAblauf ablauf;
    Form warten("TWartenForm");
    Timer& timer = warten.AddTimer("Timer1", 700, false);
    int ticks = 0;
    timer.OnTimer = [&](Timer&) {
        ++ticks;
        warten.Close();
    };
    warten.Show();
    ablauf.Vergehen(1000);
    EXPECT_EQ(ticks, 0);  // disabled
    timer.SetEnabled(true);
    ablauf.Vergehen(699);
    EXPECT_TRUE(warten.Visible());
    ablauf.Vergehen(1);
    EXPECT_FALSE(warten.Visible());
    ablauf.Vergehen(1400);
    EXPECT_EQ(ticks, 3);  // a timer keeps ticking until disabled
}

// Antworten queues the answers, so the question gets Nein and the else branch shows its message.
// The log keeps the question's buttons and the exact texts of both dialogs.
TEST(Dialoge, ScriptedDialogsLogTheExactGermanTexts) {
    ScriptedDialogs dialoge;
    dialoge.Antworten({Antwort::Nein});
    Form f("TDatOpenForm");
    auto& loeschen = f.Add<Button>("Button4", {0, 0, 75, 25}, "&Löschen");
    loeschen.OnClick = [](Control&) {
        if (Dialog().Frage("Dienstgeber DEMO2 wirklich löschen?", Meldungsart::Bestaetigung, tJa | tNein) == Antwort::Ja) {
            Dialog().Meldung("gelöscht");
        } else {
            Dialog().Meldung("Die Lohnverrechnung 2018 läuft bereits und kann nicht gleichzeitig zwei mal gestartet werden!");
        }
    };
    loeschen.UserClick();
    ASSERT_EQ(dialoge.log.size(), 2u);
    EXPECT_EQ(dialoge.log[0].text, "Dienstgeber DEMO2 wirklich l\xF6schen?");
    EXPECT_EQ(dialoge.log[0].tasten, static_cast<unsigned>(tJa | tNein));
    EXPECT_EQ(dialoge.log[1].text,
              "Die Lohnverrechnung 2018 l\xE4uft bereits und kann nicht gleichzeitig zwei mal gestartet werden!");
}

// Shell calls are recorded with their arguments, and the clipboard gives back what was set. On the
// printer, NewPage makes two pages, each TextOut records the font in use, and TextHeight gives the
// font height of 24.
TEST(Services, ShellClipboardAndPrinterAreRecorded) {
    RecordingShell shell;
    SystemShell().Starten("Filialpflege.exe", {"DEMO 1", "x;y"});
    SystemShell().Oeffnen("HTML\\InfoELDA.htm");
    EXPECT_EQ(shell.aufrufe,
              (std::vector<RecordingShell::Aufruf>{{RecordingShell::Aufruf::Art::Starten, "Filialpflege.exe", {"DEMO 1", "x;y"}},
                                                   {RecordingShell::Aufruf::Art::Oeffnen, "HTML\\InfoELDA.htm", {}}}));

    Zwischenablage().SetText("C:\\QZ\\");
    EXPECT_EQ(Zwischenablage().Text(), "C:\\QZ\\");

    RecordingCanvas drucker;
    Font schrift;
    schrift.name = "Courier New";
    schrift.height = 24;
    Drucker().BeginDoc("brelixon QZ");
    Drucker().SetFont(schrift);
    Drucker().TextOut(100, 300, "Seite: 2");
    Drucker().NewPage();
    Drucker().EndDoc();
    EXPECT_EQ(drucker.Seiten(), 2);
    EXPECT_EQ(drucker.Calls(CanvasCall::Kind::BeginDoc).at(0).text, "brelixon QZ");
    const auto texte = drucker.Calls(CanvasCall::Kind::TextOut);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].font.height, 24);
    EXPECT_EQ(texte[0].y, 300);
    EXPECT_EQ(Drucker().TextHeight("x"), 24);
}

TEST(Pictures, LoadTheSizeFromTheFileAndRecordWhatIsDrawnOnThem) {
    const auto ordner = std::filesystem::temp_directory_path() / "qz_ui_bild";
    std::filesystem::create_directories(ordner);
    const auto datei = ordner / "L16_Seite1.bmp";
    {
        // A 1010 x 1450 BMP header is all the size reader needs.
        unsigned char kopf[54] = {'B', 'M'};
        // Writes v low byte first. 1010 becomes the bytes F2 03 00 00 at offsets 18 to 21, which
        // is where a BMP header keeps the width; the height sits at offset 22.
        auto le32 = [&](int o, std::uint32_t v) {
            for (int i = 0; i < 4; ++i) kopf[o + i] = static_cast<unsigned char>(v >> (8 * i));
        };
        le32(18, 1010);
        le32(22, 1450);
        std::ofstream(datei, std::ios::binary).write(reinterpret_cast<const char*>(kopf), sizeof kopf);
    }
    Form f("TDruckansichtL16_2007Form");
    auto& bild = f.Add<Image>("Image1", {0, 0, 500, 700});
    bild.GetPicture().LoadFromFile(datei.string());
    EXPECT_EQ(bild.GetPicture().Width(), 1010);
    EXPECT_EQ(bild.GetPicture().Height(), 1450);
    Font blau{"Lucida console", 12, 0, clBlue, true};
    bild.GetCanvas().SetFont(blau);
    bild.GetCanvas().TextOut(129, 60, "1");
    // The test expects two recorded calls, the second carrying the font that was set before it.
    ASSERT_EQ(bild.GetPicture().Calls().size(), 2u);
    EXPECT_EQ(bild.GetPicture().Calls()[1].font, blau);

    // Printing the page replays it.
    RecordingCanvas drucker;
    // StretchDraw records the picture itself. Replaying its calls on a fresh canvas draws the text
    // "1" again.
    Drucker().StretchDraw(Rect{0, 0, 2000, 2870}, bild.GetPicture());
    const auto gestreckt = drucker.Calls(CanvasCall::Kind::StretchDraw);
    ASSERT_EQ(gestreckt.size(), 1u);
    RecordingCanvas nachgespielt(false);
    Replay(gestreckt[0].picture->Calls(), nachgespielt);
    EXPECT_EQ(nachgespielt.Texte(), (std::vector<std::string>{"1"}));

    // A file that does not exist throws EInOutError.
    EXPECT_THROW(bild.GetPicture().LoadFromFile((ordner / "fehlt.bmp").string()), EInOutError);
    std::filesystem::remove_all(ordner);
}

}  // namespace
}  // namespace qz::ui
