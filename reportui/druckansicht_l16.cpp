/*
 * Builds and runs the two L16 page-preview windows on a shared base form: the base constructor
 * wires every toolbar button to the view, zoom, print and helper handlers, and the two subclasses
 * differ only in title, the `aktuell_` flag and extra handlers on the current form. The view
 * handlers switch between a single page at full size, where zoom is off, and a fitted side-by-side
 * view, where zoom is on. The global current-window pointers are shared state: the factories free
 * and replace the window, and each destructor clears its pointer only while it still names that
 * object.
 */
#include "reportui/druckansicht_l16.h"

#include "core/files.h"
#include "data/begleitprogramme.h"
#include "reportui/druckshowform.h"
#include "ui/application.h"
#include "ui/canvas.h"
#include "ui/dialogs.h"
#include "ui/shell.h"

namespace qz {

namespace {

// Both limits are tested against Image1's height only, and Image2 is scaled alongside it.
constexpr int kZoomObergrenze = 3200;
constexpr int kZoomUntergrenze = 400;

void Oeffnen(const std::string& ziel) { DokumentOeffnen(ziel); }

}  // namespace

// Buttons sit 52 pixels apart from left 4, so slot 12 (Schließen) lands at left 628 in Panel1.
ui::Button& TDruckansichtL16Basis::Knopf(const std::string& name, int platz, const std::string& text,
                                         const std::string& hinweis) {
    auto& b = Add<ui::Button>(name, {4 + platz * 52, 4, 50, 32}, Panel1, text);
    b.SetKind(ui::ButtonKind::Speed);
    b.SetHint(hinweis);
    b.SetShowHint(true);
    return b;
}

// Button4 starts hidden here; only the current form's ResizeScrollboxes shows it, when the
// position-test marker file exists.
TDruckansichtL16Basis::TDruckansichtL16Basis(const std::string& klasse, const std::string& titel, bool aktuell)
    : Form(klasse), aktuell_(aktuell) {
    SetCaption(titel);
    SetClientSize(1040, 760);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetWindowState(ui::WindowState::Maximized);
    Panel1.SetAlign(ui::Align::Top);
    Label2.SetVisible(false);
    Button1.SetVisible(false);
    Button2.SetVisible(false);
    Button3.SetVisible(false);
    Button4.SetVisible(false);

    SpeedButton10.OnClick = [this](ui::Control&) { SeiteDrucken(1); };
    SpeedButton11.OnClick = [this](ui::Control&) { SeiteDrucken(2); };
    // Only chooses the printer for later jobs; nothing is printed from this button.
    SpeedButton3.OnClick = [](ui::Control&) {
        DruckAuswahl auswahl;
        if (Dialog().DruckDialog(auswahl)) Drucker().Select(auswahl);
    };
    SpeedButton12.OnClick = [this](ui::Control&) { SeiteZeigen(1); };
    SpeedButton13.OnClick = [this](ui::Control&) { SeiteZeigen(2); };
    SpeedButton5.OnClick = [this](ui::Control&) { NebeneinanderZeigen(); };
    SpeedButton1.OnClick = [this](ui::Control&) { Vergroessern(); };
    SpeedButton2.OnClick = [this](ui::Control&) { Verkleinern(); };
    SpeedButton6.OnClick = [](ui::Control&) {
        if (TDruckShowForm::KalenderOeffnen) TDruckShowForm::KalenderOeffnen();
    };
    SpeedButton7.OnClick = [](ui::Control&) { RechnerStarten(); };
    SpeedButton8.OnClick = [](ui::Control&) {
        if (TDruckShowForm::BelegeAnzeigen) TDruckShowForm::BelegeAnzeigen();
    };
    SpeedButton9.OnClick = [](ui::Control&) { Oeffnen("QZ_Handbuch.pdf"); };
    Label1.OnClick = [](ui::Control&) { Oeffnen("HTML\\InfoELDA.htm"); };
    Label3.OnClick = [](ui::Control&) { Oeffnen("ElUeNoti.TXT"); };
    SpeedButton4.OnClick = [this](ui::Control&) { Close(); };
    Button4.OnClick = [this](ui::Control&) { PositionenTesten(); };
}

void TDruckansichtL16Basis::ZoomSchalten(bool an) {
    for (ui::Button* b : {&SpeedButton1, &SpeedButton2}) {
        b->SetEnabled(an);
        b->SetShowHint(an);
    }
}

// A single page is shown unstretched at full size, so zoom is switched off. Page 2's box is moved
// to left 2 because its designed left is 505, beside page 1.
void TDruckansichtL16Basis::SeiteZeigen(int seite) {
    ui::ScrollBox& box = seite == 1 ? ScrollBox1 : ScrollBox2;
    ui::ScrollBox& andere = seite == 1 ? ScrollBox2 : ScrollBox1;
    ui::Image& bild = seite == 1 ? Image1 : Image2;
    box.SetWidth(Width() - 30);
    if (seite == 2) box.SetLeft(2);
    box.SetVisible(true);
    andere.SetVisible(false);
    bild.SetStretch(false);
    bild.SetBounds(0, 0, kL16SeiteBreite, kL16SeiteHoehe);
    ZoomSchalten(false);
}

// Only the current form refits the boxes to half the window; the pre-2007 form keeps its designed
// 500×700 boxes. With Width 1040: breite 505, the second box starts at 515, and each image becomes
// 505×707 (height 1.4 × width, truncated).
void TDruckansichtL16Basis::NebeneinanderZeigen() {
    if (aktuell_) {
        const int breite = Width() / 2 - 15;
        const int hoehe = Height() - 105;
        ScrollBox1.SetBounds(2, ScrollBox1.Top(), breite, hoehe);
        ScrollBox2.SetBounds(Width() / 2 - 5, ScrollBox2.Top(), breite, hoehe);
    }
    ScrollBox1.SetVisible(true);
    ScrollBox2.SetVisible(true);
    ZoomSchalten(true);
    for (auto [box, bild] : {std::pair{&ScrollBox1, &Image1}, std::pair{&ScrollBox2, &Image2}}) {
        bild->SetBounds(0, 0, box->Width(), box->Width() * 14 / 10);
        bild->SetStretch(true);
    }
}

// Integer scaling truncates: a height of 2950 would become 3245, which reaches the limit, so the
// step is refused and both images keep their size.
void TDruckansichtL16Basis::Vergroessern() {
    if (Image1.Height() * 11 / 10 >= kZoomObergrenze) return;
    for (ui::Image* bild : {&Image1, &Image2}) {
        bild->SetBounds(bild->Left(), bild->Top(), bild->Width() * 11 / 10, bild->Height() * 11 / 10);
        bild->SetStretch(true);
    }
}

// A height of 440 would shrink to 396, at or below 400, so it stays at 440.
void TDruckansichtL16Basis::Verkleinern() {
    if (Image1.Height() * 9 / 10 <= kZoomUntergrenze) return;
    for (ui::Image* bild : {&Image1, &Image2}) {
        bild->SetBounds(bild->Left(), bild->Top(), bild->Width() * 9 / 10, bild->Height() * 9 / 10);
        bild->SetStretch(true);
    }
}

// Copies start at 0, so a cancelled dialog or a choice of zero copies prints nothing. The sending
// form is freed on both paths; on an exception the job is aborted first and the exception
// rethrown.
void TDruckansichtL16Basis::SeiteDrucken(int seite) {
    DruckAuswahl auswahl;
    auswahl.kopien = 0;
    if (!Dialog().DruckDialog(auswahl) || auswahl.kopien <= 0) return;
    const ui::Picture& bild = (seite == 1 ? Image1 : Image2).GetPicture();
    Printer& drucker = Drucker();
    drucker.Select(auswahl);
    TsendenAnDruckerForm* anzeige = &ui::Anwendung().CreateForm<TsendenAnDruckerForm>();
    try {
        anzeige->Show();
        drucker.BeginDoc(seite == 1 ? "brelixon QZ S1" : "brelixon QZ S2");
        // A page never loaded nor drawn on prints as an empty page.
        if (!bild.Empty()) drucker.StretchDraw({0, 0, drucker.PageWidth(), drucker.PageHeight()}, bild);
        drucker.EndDoc();
    } catch (...) {
        drucker.Abort();
        ui::Anwendung().FreeForm(*anzeige);
        throw;
    }
    ui::Anwendung().FreeForm(*anzeige);
}

// Writes 50 coordinate labels diagonally from 25:40 to 1250:2000 onto both pages, so printed
// positions can be matched to canvas coordinates.
void TDruckansichtL16Basis::PositionenTesten() {
    for (ui::Image* bild : {&Image1, &Image2}) {
        ui::Canvas& c = bild->GetCanvas();
        ui::Font f = c.GetFont();
        f.size = 8;
        f.height = 0;
        f.fixedPitch = true;
        c.SetFont(f);
        for (int i = 1; i <= 50; ++i) c.TextOut(25 * i, 40 * i, std::to_string(25 * i) + ":" + std::to_string(40 * i));
    }
}

// The current form ----------------------------------------------------------

TDruckansichtL16_2007Form::TDruckansichtL16_2007Form()
    : TDruckansichtL16Basis("TDruckansichtL16_2007Form", "Jahreslohnzettel mit Formular L16", true) {
    OnShow = [this](ui::Control&) { ResizeScrollboxes(); };
    OnResize = [this](ui::Control&) { ResizeScrollboxes(); };
    Image1.OnMouseDown = [this](ui::Control&, int x, int y) { PositionMarkieren(Image1, x, y); };
    Image2.OnMouseDown = [this](ui::Control&, int x, int y) { PositionMarkieren(Image2, x, y); };
}

// Cleared only while it still names this object, so a newer window made by the factory stays
// current.
TDruckansichtL16_2007Form::~TDruckansichtL16_2007Form() {
    if (DruckansichtL16_2007Form == this) DruckansichtL16_2007Form = nullptr;
}

// Runs on every show and resize, so a page-2 or side-by-side view is reset to page 1 whenever the
// window is resized.
void TDruckansichtL16_2007Form::ResizeScrollboxes() {
    if (DateiExistiert(kL16PositionstestMarker)) Button4.SetVisible(true);
    ScrollBox1.SetBounds(ScrollBox1.Left(), ScrollBox1.Top(), Width() - 30, Height() - 105);
    ScrollBox1.SetVisible(true);
    ScrollBox2.SetVisible(false);
    Image1.SetBounds(0, 0, kL16SeiteBreite, kL16SeiteHoehe);
    Image1.SetStretch(false);
    ZoomSchalten(false);
}

// Active only while Button4 is visible, that is, while the marker file was found; each click
// writes its own coordinates in purple at the clicked point.
void TDruckansichtL16_2007Form::PositionMarkieren(ui::Image& bild, int x, int y) {
    if (!Button4.Visible()) return;
    ui::Canvas& c = bild.GetCanvas();
    ui::Font f = c.GetFont();
    f.color = ui::clPurple;
    c.SetFont(f);
    c.TextOut(x, y, std::to_string(x) + ":" + std::to_string(y));
}

// The form before 2007 -------------------------------------------------------

TDruckansichtForm::TDruckansichtForm()
    : TDruckansichtL16Basis("TDruckansichtForm", "Jahreslohnzettel mit Formular L16 - VOR 2007 !!!", false) {}

TDruckansichtForm::~TDruckansichtForm() {
    if (DruckansichtForm == this) DruckansichtForm = nullptr;
}

// The previous window is freed before the new one is created, so at most one current-form preview
// exists.
TDruckansichtL16_2007Form& DruckansichtL16_2007FormNeu() {
    if (DruckansichtL16_2007Form) ui::Anwendung().FreeForm(*DruckansichtL16_2007Form);
    DruckansichtL16_2007Form = nullptr;
    DruckansichtL16_2007Form = &ui::Anwendung().CreateForm<TDruckansichtL16_2007Form>();
    return *DruckansichtL16_2007Form;
}

TDruckansichtForm& DruckansichtFormNeu() {
    if (DruckansichtForm) ui::Anwendung().FreeForm(*DruckansichtForm);
    DruckansichtForm = nullptr;
    DruckansichtForm = &ui::Anwendung().CreateForm<TDruckansichtForm>();
    return *DruckansichtForm;
}

}  // namespace qz
