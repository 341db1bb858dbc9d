/*
 * Implements the start wizard. The `kSchritte` table and `SchrittText` give each of the six steps
 * its title, picture size and caption, link text, and the actions behind its link and its video
 * label. The constructor draws the pictures of steps 2 to 6 and wires every click. Choosing a step
 * stores `schritt_`, which `LinkClick` and `Label11Click` read to pick their action, and
 * `ZurueckClick` returns to the list. `StartAssistentForm` reuses the instance that `instanz`
 * tracks, and `StartAssistentZeigen` places the window with `StartAssistentPlatzieren` and slides
 * it along `StartAssistentWeg`.
 */
#include "shell/startassistent.h"

#include "core/files.h"
#include "core/numconv.h"
#include "data/begleitprogramme.h"
#include "editions/edition.h"
#include "entry/persform.h"
#include "reportui/druoptform.h"
#include "shell/hauptmenue.h"
#include "shell/videoform.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace qz {
namespace {

// Set by each constructor and cleared by the destructor only when it still points at that form, so
// the most recently built wizard is the one reused.
TStartAssistentForm* instanz = nullptr;

constexpr ui::Color kGrau = 8421504;
constexpr ui::Color kBlau = ui::Rgb(0, 70, 140);
constexpr int kBildLinks = 16;
constexpr int kBildOben = 328;


// What a step shows and does.
enum class Aktion { Nichts, Abrechnung, Videos, Video };
// A row of `kSchritte`: `link_` is the action of the link label and of the step's picture, `video`
// is the action of " Video sehen ", and `videoThema` is passed only to `Aktion::Video`.
struct SchrittDaten {
    const char* titel;
    int bildBreite;  // 0: no picture
    int bildHoehe;
    const char* bildText;
    const char* link;
    Aktion link_;
    Aktion video;
    const char* videoThema;
};

const char* const kZurAbrechnung = "jetzt zu \"Dienstnehmer und Abrechnung\"";
const char* const kVideoSehen = "Klicken Sie auf [Video sehen]:";

// Indexed by step minus 1. Step 1 has no picture and no actions, so its link and video clicks do
// nothing.
const SchrittDaten kSchritte[6] = {
    {"Erster Überblick", 0, 0, "", "", Aktion::Nichts, Aktion::Nichts, ""},
    {"Mitarbeiter bearbeiten:", 265, 150, "Dienstnehmer und Abrechnung", kZurAbrechnung, Aktion::Abrechnung,
     Aktion::Video, "NeuenDN-anlegen"},
    {"Abrechnung erstellen:", 265, 123, "Berechnen", kZurAbrechnung, Aktion::Abrechnung, Aktion::Video,
     "Abrechnung_erstellen_QZ"},
    {"Lohnzettel und Sozialvers.:", 249, 103, "Menü Berichte", kVideoSehen, Aktion::Videos, Aktion::Videos, ""},
    {"Berichte für das Finanzamt:", 265, 110, "Menü Berichte", kVideoSehen, Aktion::Videos, Aktion::Videos, ""},
    {"Eigene Firma anlegen:", 265, 110, "Dienstgeber / neu", kVideoSehen, Aktion::Video, Aktion::Video,
     "Dienstgeber_anlegen"},
};

// Step 6 and any value outside 1 to 5 fall into the default text.
std::vector<std::string> SchrittText(int schritt) {
    switch (schritt) {
        case 1:
            return {"Beim ersten Start ist der DEMO-Dienstgeber geöffnet. Mit ihm können Sie sofort Abrechnungen "
                    "erstellen und alle Funktionen ausprobieren.",
                    "",
                    "Für Ihre echte Lohnverrechnung legen Sie später einen eigenen Dienstgeber an (Punkt \"Eigene "
                    "Firma anlegen\"). brelixon berechnet dann alle Abgaben automatisch."};
        case 2:
            return {"Wählen Sie im Menü Bearbeiten den Punkt \"Dienstnehmer und Abrechnung\".",
                    "Wählen Sie den Beispiel-Dienstnehmer aus der Liste oder legen Sie einen neuen an.",
                    "Erfassen Sie die Daten des Dienstnehmers mit der Beitragsgruppe.",
                    "Zum Beispiel Beitragsgruppe A1 = Arbeiter, D1 = Angestellter, N14 = geringf. Arbeiter, N24 = "
                    "geringf. Angestellte usw.",
                    "",
                    "Klicken Sie auf das Bild um das Fenster zu öffnen:"};
        case 3:
            return {"Wählen Sie den Dienstnehmer und den Abrechnungszeitraum (Monat und Jahr).",
                    "Erfassen Sie die Stunden und gegebenenfalls eine Sonderzahlung.",
                    "Klicken Sie auf [Berechnen].",
                    "",
                    "Fertig! Die Abrechnung wurde erstellt und gespeichert.",
                    "",
                    "Klicken Sie auf das Bild oder den Link:"};
        case 4:
            return {"Den Lohn- Gehaltszettel erstellen Sie mit dem Bericht \"Lohn- Gehaltszettel\": Sie sehen ihn "
                    "zuerst am Bildschirm und drucken ihn von dort aus.",
                    AktuelleEdition().startAssistentMbgmText ? "Monatlich melden Sie die Beitragsgrundlagen mit der mBGM an die "
                                    "Sozialversicherung, jährlich übermitteln Sie den Jahreslohnzettel."
                                  : "Monatlich senden Sie die Beitragsnachweisung an die Sozialversicherung, jährlich "
                                    "übermitteln Sie den Jahreslohnzettel.",
                    "",
                    "Alle Berichte sehen Sie im Menü:"};
        case 5:
            return {"Die monatliche Lohnsteuer, den DB und den DZ für das Finanzamt zeigt der Bericht \"Lohnsteuer DB "
                    "DZ Kommunalsteuer\", ebenso die Kommunalsteuer für die Zahlung an die Gemeinde.",
                    "Die jährliche Kommunalsteuererklärung erstellen Sie mit dem gleichnamigen Bericht.",
                    "",
                    "Alle Berichte sehen Sie im Menü:"};
        default:
            return {"Wählen Sie im Menü \"Dienstgeber / neu\".",
                    "Geben Sie eine Kurzbezeichnung ein und klicken Sie auf [Anlegen].",
                    "Folgen Sie dann den Hinweisen am Bildschirm.",
                    "",
                    "Das Video zeigt Ihnen die einzelnen Schritte."};
    }
}

void Ausfuehren(Aktion a, const char* thema) {
    switch (a) {
        case Aktion::Nichts: break;
        case Aktion::Abrechnung: DienstnehmerUndAbrechnungOeffnen(); break;
        case Aktion::Videos: VideosZeigen(); break;
        case Aktion::Video: SchulungsVideoStarten(thema); break;
    }
}

// Touches the main menu's starter panel only when a main menu exists.
void WillkommenAusblenden() {
    if (HauptmenueVorhanden()) Hauptmenue().StarterPanel.Hide();
}

}  // namespace

std::string KeinStartAssistentDatei() {
    return AktuelleEdition().keinStartAssistentDatei;
}

// Example: a main window at (0, 0) with client size 1280×800 gives oben = 400 − 320 = 80, links =
// 640 − 148 = 492 and ziel = 1280 − 297 − 20 = 963. A client height under 620 sets oben to −20
// whatever the main window's top is.
StartAssistentPlatz StartAssistentPlatzieren(int hauptLinks, int hauptOben, int hauptBreite, int hauptHoehe) {
    StartAssistentPlatz p;
    p.oben = hauptHoehe < 620 ? -20 : hauptOben + hauptHoehe / 2 - kStartAssistentHoehe / 2;
    p.links = hauptLinks + hauptBreite / 2 - kStartAssistentBreite / 2;
    p.ziel = hauptBreite + hauptLinks - kStartAssistentBreite - 20;
    return p;
}

// Example with links 492 and ziel 963: when highlighted on a window wider than 1200, the positions
// run 492 down to 100 and then 100 up to 963, so 100 appears twice. Otherwise they run 495, 500,
// …, 960. When `links` is greater than `ziel`, the plain path is empty and the wizard does not
// move.
std::vector<int> StartAssistentWeg(int links, int ziel, bool hervorheben, int hauptBreite) {
    std::vector<int> weg;
    if (hervorheben && hauptBreite > 1200) {
        for (int l = links; l >= 100; --l) weg.push_back(l);
        if (ziel >= 100) {
            for (int l = 100; l <= ziel; ++l) weg.push_back(l);
        }
    } else {
        for (int l = links; l <= ziel; ++l) {
            if (l % 5 == 0) weg.push_back(l);
        }
    }
    return weg;
}

// Called from the member initialisers. Rows stand 36 pixels apart from y = 200, so row 5 sits at y
// = 380.
ui::Label& TStartAssistentForm::Punkt(const char* name, int zeile, const char* text) {
    ui::Label& l = Add<ui::Label>(name, {24, 200 + zeile * 36, 260, 22}, text);
    ui::Font f = l.GetFont();
    f.size = 10;
    f.bold = true;
    f.underline = true;
    f.color = kBlau;
    l.SetFont(f);
    return l;
}

// Called from the member initialisers. It needs `Panel1` to be built already, which holds because
// members are initialised in declaration order and `Panel1` is declared before the images. Each
// picture starts hidden at 265×150; the constructor then sets its real size.
ui::Image& TStartAssistentForm::Bild(const char* name) {
    ui::Image& i = Add<ui::Image>(name, {kBildLinks, kBildOben, 265, 150}, Panel1);
    i.Hide();
    return i;
}

// Expects a step from 1 to 6. Step 5 maps to `Label10` and step 6 to `Label7`, which follows the
// row order and not the label numbers.
ui::Label& TStartAssistentForm::PunktLabel(int schritt) {
    ui::Label* labels[6] = {&Label3, &Label4, &Label5, &Label6, &Label10, &Label7};
    return *labels[schritt - 1];
}

// Step 1 returns nullptr; `SchrittWaehlen` uses that to show the introduction memo instead of a
// picture.
ui::Image* TStartAssistentForm::SchrittBild(int schritt) {
    ui::Image* bilder[6] = {nullptr, &Image2, &Image3, &Image4, &Image5, &Image6};
    return bilder[schritt - 1];
}

TStartAssistentForm::TStartAssistentForm() : Form("TStartAssistentForm") {
    SetCaption("Start-Assistent");
    SetClientSize(kStartAssistentBreite, kStartAssistentHoehe);
    SetBorderStyle(ui::BorderStyle::ToolWindow);
    SetStayOnTop(true);
    SetColor(ui::clWhite);
    StartAssistentLabel.SetAutoSize(false);
    StartAssistentLabel.SetWordWrap(true);
    Panel1.SetColor(ui::clWhite);
    Panel1.SetBevelOuter(ui::Bevel::None);
    Panel1.Hide();
    for (ui::Label* l : {&Titel, &SchrittLabel}) {
        ui::Font f = l->GetFont();
        f.size = 12;
        f.bold = true;
        f.color = kBlau;
        l->SetFont(f);
    }
    for (ui::Memo* m : {&Memo1, &Memo2}) {
        m->SetReadOnly(true);
        m->SetWordWrap(true);
        m->SetColor(ui::clWhite);
    }
    Memo2.Lines().Clear();
    Memo2.Lines().Add("Der Assistent führt Sie durch die wichtigsten ersten Schritte.");
    Memo2.Lines().Add("");
    Memo2.Lines().Add("Mit \"<< zurück\" kommen Sie wieder zur Liste der Punkte.");
    Memo2.Hide();
    for (ui::Label* l : {&LinkLabel, &Label11, &Label8, &Label9, &Label2, &Label1}) {
        ui::Font f = l->GetFont();
        f.size = 10;
        f.underline = l == &LinkLabel;
        f.bold = l == &Label11;
        f.color = kBlau;
        l->SetFont(f);
    }
    Label11.SetColor(ui::Rgb(255, 255, 225));

    // The pictures: a sketch of the window or menu the step leads to.
    for (int s = 2; s <= 6; ++s) {
        const SchrittDaten& d = kSchritte[s - 1];
        ui::Image& bild = *SchrittBild(s);
        bild.SetBounds(kBildLinks, kBildOben, d.bildBreite, d.bildHoehe);
        ui::Picture& p = bild.GetPicture();
        p.SetSize(d.bildBreite, d.bildHoehe);
        p.SetBrushColor(ui::Rgb(230, 238, 246));
        p.FillRect({0, 0, d.bildBreite, d.bildHoehe});
        p.SetBrushColor(kBlau);
        p.FillRect({0, 0, d.bildBreite, 22});
        ui::Font f;
        f.size = 9;
        f.bold = true;
        f.color = ui::clWhite;
        p.SetFont(f);
        p.TextOut(8, 4, d.bildText);
        f.color = kBlau;
        f.bold = false;
        p.SetBrushColor(ui::Rgb(230, 238, 246));
        p.SetFont(f);
        p.TextOut(8, 36, d.titel);
        bild.OnClick = [this](ui::Control&) { LinkClick(); };
    }

    // `s` is captured by value, so each label opens its own step.
    for (int s = 1; s <= 6; ++s) PunktLabel(s).OnClick = [this, s](ui::Control&) { SchrittWaehlen(s); };
    LinkLabel.OnClick = [this](ui::Control&) { LinkClick(); };
    Label11.OnClick = [this](ui::Control&) { Label11Click(); };
    Label8.OnClick = [this](ui::Control&) { ZurueckClick(); };
    Label9.OnClick = [this](ui::Control&) { ZurueckClick(); };
    Label2.OnClick = [this](ui::Control&) { Label2Click(); };
    Label1.OnClick = [this](ui::Control&) { Label1Click(); };
    OnShow = [this](ui::Control&) { FormShow(); };
    instanz = this;
}

TStartAssistentForm::~TStartAssistentForm() {
    if (instanz == this) instanz = nullptr;
}

// Each showing resets `schritt_` to 1, so the link and video clicks do nothing until a step is
// chosen.
void TStartAssistentForm::FormShow() {
    schritt_ = 1;
    StartAssistentLabel.SetCaption(
        "\r\n\r\nKlicken Sie bitte auf die einzelnen Punkte in dieser Liste, um wichtige Start-Infos zu erhalten. "
        "\r\n\r\nArbeiten Sie die Punkte einfach der Reihe nach durch: \r\n\r\n");
}

void TStartAssistentForm::SchrittWaehlen(int schritt) {
    const SchrittDaten& d = kSchritte[schritt - 1];
    // Greys the step's label to mark it as visited; nothing turns it back to blue.
    PunktLabel(schritt).SetFontColor(kGrau);
    schritt_ = schritt;
    Panel1.SetBounds(0, 0, Panel1.Width(), Panel1.Height());
    SchrittLabel.SetCaption(d.titel);
    Memo1.Lines().Clear();
    for (const std::string& z : SchrittText(schritt)) Memo1.Lines().Add(z);
    LinkLabel.SetCaption(d.link);
    // Step 1 shows `Memo2` and hides the video label instead of showing a picture. `ZurueckClick`
    // undoes both.
    if (ui::Image* bild = SchrittBild(schritt)) {
        bild->SetBounds(kBildLinks, kBildOben, d.bildBreite, d.bildHoehe);
        bild->Show();
    } else {
        Memo2.Show();
        Label11.Hide();
    }
    Panel1.Show();
    Panel1.BringToFront();
}

void TStartAssistentForm::LinkClick() {
    const SchrittDaten& d = kSchritte[schritt_ - 1];
    Ausfuehren(d.link_, d.videoThema);
}

void TStartAssistentForm::Label11Click() {
    const SchrittDaten& d = kSchritte[schritt_ - 1];
    Ausfuehren(d.video, d.videoThema);
}

// Hides every picture, not only the current step's, so no picture is left over when the next step
// opens.
void TStartAssistentForm::ZurueckClick() {
    Panel1.Hide();
    for (ui::Image* b : {&Image2, &Image3, &Image4, &Image5, &Image6}) b->Hide();
    Memo2.Hide();
    Label11.Show();
    if (DruOptFormVorhanden() && DruOptForm().Visible()) DruOptForm().Close();
}

void TStartAssistentForm::Label2Click() {
    WillkommenAusblenden();
    Close();
}

// Hides the welcome panel even when the user then answers No.
void TStartAssistentForm::Label1Click() {
    WillkommenAusblenden();
    if (Dialog().Frage("Wollen Sie den Assistenen beenden und auch später nicht mehr verwenden?",
                       Meldungsart::Bestaetigung, tJa | tNein) != Antwort::Ja)
        return;
    // Writes the edition's marker file, replacing any file of that name.
    DateiErsetzen(KeinStartAssistentDatei(),
                  "StartAssistent " + IntToStr(AktuelleEdition().jahr) + " nicht mehr anzeigen!\r\n");
    Close();
}

TStartAssistentForm& StartAssistentForm() {
    // Creates a wizard only when none exists; later calls return the same window.
    return instanz ? *instanz : ui::Anwendung().CreateForm<TStartAssistentForm>();
}

void StartAssistentZeigen(bool hervorheben) {
    TStartAssistentForm& w = StartAssistentForm();
    ui::Form* haupt = ui::Anwendung().MainForm();
    // Without a main window, the screen size stands in for the client size and the left and top
    // are taken as 0.
    const int hauptLinks = haupt ? haupt->Left() : 0;
    const int hauptOben = haupt ? haupt->Top() : 0;
    const int hauptBreite = haupt ? haupt->ClientWidth() : ui::Anwendung().Screen().width;
    const int hauptHoehe = haupt ? haupt->ClientHeight() : ui::Anwendung().Screen().height;
    const StartAssistentPlatz platz = StartAssistentPlatzieren(hauptLinks, hauptOben, hauptBreite, hauptHoehe);
    w.SetBounds(platz.links, platz.oben, kStartAssistentBreite, kStartAssistentHoehe);
    if (hervorheben) {
        w.SetColor(kStartAssistentFarbe);
        w.StartAssistentLabel.SetColor(kStartAssistentFarbe);
    }
    w.Show();
    w.BringToFront();
    // The slide below runs only after this message call returns.
    if (hervorheben)
        Dialog().Meldung(
            "Sehen Sie für die ersten Schritte bitte den Start-Assistenten! Klicken Sie auf die einzelnen Punkte um "
            "Start-Infos zu erhalten. Klicken Sie hier zuerst auf [OK]:");
    // Reads the left position after `SetBounds`, so the path starts at `platz.links`. Repainting
    // at each position makes the movement visible.
    for (int links : StartAssistentWeg(w.Left(), platz.ziel, hervorheben, hauptBreite)) {
        w.SetLeft(links);
        w.Repaint();
    }
}

}  // namespace qz
