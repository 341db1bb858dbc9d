/*
 * Runs the splash window. The constructor paints a logo and a start picture into its image
 * controls in code, Starten shows the window and arms the timer, and the first tick disables the
 * timer and closes the form. WartenForm returns a file-scope pointer that the constructor sets and
 * the destructor clears only while it still points to that form.
 */
#include "shell/wartenform.h"

namespace qz {
namespace {

TWartenForm* instanz = nullptr;

void LogoZeichnen(ui::Picture& p) {
    // The picture size matches LogoImage's 200 by 56 bounds, so the drawing fits without scaling.
    p.SetSize(200, 56);
    p.SetBrushColor(ui::clWhite);
    p.FillRect({0, 0, 200, 56});
    ui::Font f;
    f.size = 24;
    f.bold = true;
    f.color = ui::Rgb(0, 70, 140);
    p.SetFont(f);
    p.TextOut(4, 8, "brelixon");
}

void StartbildZeichnen(ui::Picture& p) {
    p.SetSize(568, 240);
    p.SetBrushColor(ui::Rgb(0, 70, 140));
    p.FillRect({0, 0, 568, 240});
    p.SetBrushColor(ui::Rgb(0, 70, 140));
    ui::Font f;
    f.size = 26;
    f.bold = true;
    f.color = ui::clWhite;
    p.SetFont(f);
    p.TextOut(40, 80, "Lohnverrechnung");
    f.size = 12;
    f.bold = false;
    p.SetFont(f);
    p.TextOut(42, 140, "Abrechnung, Berichte und ELDA");
}

}  // namespace

TWartenForm::TWartenForm() : Form("TWartenForm") {
    SetCaption(" brelixon Lohnverrechnung");
    SetBorderStyle(ui::BorderStyle::ToolWindow);
    SetStayOnTop(true);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetClientSize(568, 367);
    SetColor(ui::clWhite);
    LogoZeichnen(LogoImage.GetPicture());
    StartImage.SetStretch(true);
    StartbildZeichnen(StartImage.GetPicture());
    WartenLabel.SetFontStyle(true);
    Timer1.OnTimer = [this](ui::Timer&) { Timer1Timer(); };
    instanz = this;
}

TWartenForm::~TWartenForm() {
    if (instanz == this) instanz = nullptr;
}

void TWartenForm::Starten() {
    Show();
    // Repainting right after Show draws both pictures at once rather than on a later paint event.
    LogoImage.Repaint();
    StartImage.Repaint();
    Timer1.SetEnabled(true);
}

void TWartenForm::Timer1Timer() {
    // Only the first tick matters; the timer has nothing more to do.
    Timer1.SetEnabled(false);
    Close();
}

TWartenForm* WartenForm() { return instanz; }

}  // namespace qz
