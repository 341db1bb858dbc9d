/*
 * Builds and runs the main window. The constructor lays out the controls, disables every command
 * control, lets BefehleVerbinden enable the bound ones and queues FormCreate. FormShow runs from
 * an event queued on each show: it sets captions, shows the controls the edition and the marker
 * files allow, and puts up the start-up messages. FormClose runs the automatic backup. A
 * file-scope pointer records the live window for Hauptmenue() and HauptmenueVorhanden().
 */
#include "shell/hauptmenue.h"

#include "core/clock.h"
#include "core/files.h"
#include "core/helpers.h"
#include "data/aktueller_dienstgeber.h"
#include "data/autobackup.h"
#include "data/dienstgeber.h"
#include "data/dienstgebersatz.h"
#include "data/dsgvo.h"
#include "data/hersteller.h"
#include "editions/edition.h"
#include "reportui/berichtanzeigen.h"
#include "shell/datopenform.h"
#include "shell/programmwerte.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/shell.h"

namespace qz {
namespace {

// Set by each constructor. Only the destructor of the window it still points to clears it, so an
// older window's destructor leaves a newer window's entry alone.
THauptmenue* instanz = nullptr;

// Start-page rows are 25 pixels apart, counted from 8 pixels below Panel2's top: row 4 is at 8 + 4
// * 25 = 108.
constexpr int kEintragsHoehe = 25;
constexpr int kSeitenOben = 8;
constexpr ui::Color kBlau = ui::Rgb(0, 70, 140);

// Fills the picture with one colour, then writes a bold first line and an optional smaller,
// non-bold second line. With hoehe 240 and groesse 24, the first line starts at y = 120 - 48 = 72
// and the second at y = 120 + 12 = 132, in size 12.
void Zeichnen(ui::Picture& p, int breite, int hoehe, ui::Color grund, ui::Color schrift, int groesse,
              const std::string& text, const std::string& zweite = "") {
    p.SetSize(breite, hoehe);
    p.SetBrushColor(grund);
    p.FillRect({0, 0, breite, hoehe});
    ui::Font f;
    f.size = groesse;
    f.bold = true;
    f.color = schrift;
    p.SetFont(f);
    p.TextOut(24, hoehe / 2 - groesse * 2, text);
    if (!zweite.empty()) {
        f.size = groesse / 2;
        f.bold = false;
        p.SetFont(f);
        p.TextOut(26, hoehe / 2 + groesse / 2, zweite);
    }
}

}  // namespace

// For jahr = J, the result is true in December of J or any later year and in January of J+1 or
// later. It is false in every other month, for example November of J, February of J+1 or December
// of J-1.
bool NeujahrsHinweisFaellig(int jahr, const Datum& heute) {
    return (heute.monat == 12 && heute.jahr >= jahr) || (heute.monat == 1 && heute.jahr >= jahr + 1);
}

std::string NeujahrsFrage(int jahr) {
    return "HINWEIS: Aufgrund gesetzlicher Bestimmungen haben sich die Berechnungsgrundlagen und Datenformate für "
           "das neue Abrechnungs-Jahr " +
           IntToStr(jahr + 1) + " geändert. Wollen Sie sich jetzt über ein Update informieren?";
}

// Only March, June and September qualify; the other nine months, December included, give false.
bool AktualisierungsMonat(int monat) { return monat == 3 || monat == 6 || monat == 9; }

// Places toolbar buttons left to right. Each call first adds its gap, then puts a 68-pixel button
// at the cursor and moves the cursor past it. Starting from 4 with the default gap of 2, the first
// button lands at 6 and the second at 6 + 68 + 2 = 76.
ui::Button& THauptmenue::Werkzeug(const std::string& name, const std::string& text, const std::string& hint,
                                  int abstand) {
    constexpr int breite = 68;  // holds "Überweisung" in the dialog font
    werkzeugLinks_ += abstand;
    ui::Button& b = Add<ui::Button>(name, {werkzeugLinks_, 3, breite, 28}, ToolBar1, text);
    werkzeugLinks_ += breite;
    b.SetKind(ui::ButtonKind::Speed);
    b.SetFlat(true);
    b.SetHint(hint);
    return b;
}

// Section heading of a start-page row: 300 pixels wide, bold, size 11 and blue.
ui::Label& THauptmenue::Seitentitel(const std::string& name, int zeile, const std::string& text) {
    ui::Label& l = Add<ui::Label>(name, {8, kSeitenOben + zeile * kEintragsHoehe, 300, 20}, Panel2, text);
    ui::Font f = l.GetFont();
    f.size = 11;
    f.bold = true;
    f.color = kBlau;
    l.SetFont(f);
    return l;
}

// Autosize is switched off so the fixed width holds. Entries at the usual indent of 16 get 360
// pixels; any other indent (the "+ Details" label at 200) gets 100. Every entry gets size 10 text.
ui::Label& THauptmenue::Eintrag(const std::string& name, int zeile, const std::string& text, int links) {
    ui::Label& l = Add<ui::Label>(name, {links, kSeitenOben + zeile * kEintragsHoehe, 0, 20}, Panel2, text);
    l.SetAutoSize(false);
    l.SetWidth(links == 16 ? 360 : 100);
    ui::Font f = l.GetFont();
    f.size = 10;
    l.SetFont(f);
    l.SetColor(ui::clWhite);
    return l;
}

THauptmenue::THauptmenue() : Form("THauptmenue") {
    SetColor(ui::clWhite);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetWindowState(ui::WindowState::Maximized);
    // The client area takes the full screen size, and Panel1 and Homepage below are placed from
    // the same screen width.
    const ui::ScreenInfo& schirm = ui::Anwendung().Screen();
    SetClientSize(schirm.width, schirm.height);

    // Menu details.
    Firmaauswhlen1.SetShortCut("Ctrl+F");
    Personaldaten1.SetShortCut("Ctrl+A");
    Firmendatenbearbeiten1.SetShortCut("Ctrl+D");
    Lohnzettel1.SetShortCut("Ctrl+L");
    Lohnkonten1.SetShortCut("Ctrl+K");
    Handbuch1.SetShortCut("F1");
    // N5 and VorJahrBearbeiten are shown again by FormShow. The other two items stay hidden by
    // everything in this file.
    N2014Monate16bearbeiten1.SetVisible(false);
    JahreslohnzettelaufFormular1.SetVisible(false);
    N5.SetVisible(false);
    VorJahrBearbeiten.SetVisible(false);
    {
        const Edition& e = AktuelleEdition();
        // Controls the edition lacks are hidden, not only disabled. Befehl only enables, so a
        // later binding does not make them visible.
        if (!e.lohnkontenDetails) {
            LohnkontenDetails1.SetVisible(false);
            Label43.Hide();
        }
        if (!e.dsgvoProtokoll) {
            for (ui::MenuItem* m : {&N8, &DSGVODatenlschen1, &DSGVOProtokoll1, &DSGVOHandbuch1}) m->SetVisible(false);
        }
        if (!e.mbgmHilfemenue) {
            for (ui::MenuItem* m : {&InfoszurmBGM1, &BeispieleMapping1, &BeispieleClearingsystemFehlermeldungen1,
                                    &MappingtabelleExcel1, &MappingtabelleCSV1}) {
                m->SetVisible(false);
            }
        }
    }

    // Toolbar, employer line and start page.
    ToolBar1.SetAlign(ui::Align::Top);
    ToolBar1.SetBevelOuter(ui::Bevel::None);
    SpeedButton7.Hide();
    Panel1.SetBounds(0, 34, schirm.width, 44);
    Panel1.SetBevelOuter(ui::Bevel::None);
    Panel1.SetColor(ui::clWhite);
    DienstgeberTitelLabel.SetFontStyle(false);
    {
        ui::Font f = DienstgeberLabel.GetFont();
        f.size = 14;
        f.bold = true;
        f.color = kBlau;
        DienstgeberLabel.SetFont(f);
    }
    DienstgeberLabel.SetHint("klicken Sie um den Windows-Explorer zu öffnen ...");
    Homepage.SetHint("hier klicken");
    Homepage.SetLeft(schirm.width - 320);
    Panel2.SetBevelOuter(ui::Bevel::None);
    Panel2.SetColor(ui::clWhite);

    // The start picture, the small arrow and the module picture are painted in code with Zeichnen
    // rather than loaded.
    Zeichnen(Image1.GetPicture(), 440, 240, kBlau, ui::clWhite, 24, "brelixon Lohnverrechnung",
             "Dienstnehmer, Abrechnung, Berichte und ELDA");
    Image1.SetStretch(true);
    Image1.SetHint("Bild ausblenden mit Doppelklick ...");
    Zeichnen(Image6.GetPicture(), 32, 24, kBlau, ui::clWhite, 8, ">");
    // Command labels keep the default text colour, so a disabled one shows grey.
    for (ui::Label* l : {&Label21, &Label3, &Label30, &VideoLabel, &Label35, &Label36, &Label38, &Label46, &Label47,
                         &Label48, &Label45}) {
        ui::Font f = l->GetFont();
        f.size = 10;
        if (l == &Label45) {
            f.color = kBlau;
            f.bold = true;
        }
        l->SetFont(f);
    }
    Panel3.SetCaption("auf laufende Aktualisierungen und Korrekturen prüfen");
    Panel3.Hide();
    ModulNaviImage.SetHint("Modul-Navi starten");
    ModulNaviImage.SetStretch(true);
    Zeichnen(ModulNaviImage.GetPicture(), 457, 110, ui::Rgb(230, 238, 246), kBlau, 16, "Modul-Navi",
             "alle Module im Überblick");
    ModulNaviImage.Hide();
    StarterPanel.SetColor(ui::Rgb(255, 255, 225));
    StarterPanel.Hide();

    // Developer controls: shown with "developmentToos.cfg"; the last two never.
    for (ui::Control* c : {static_cast<ui::Control*>(&checkStringLengthLabel), static_cast<ui::Control*>(&checkStringLengthEdit),
                           static_cast<ui::Control*>(&Button2), static_cast<ui::Control*>(&Button4),
                           static_cast<ui::Control*>(&DevTestPanel), static_cast<ui::Control*>(&Button1),
                           static_cast<ui::Control*>(&Button6), static_cast<ui::Control*>(&tempClipBoardEdit)}) {
        c->Hide();
    }

    // Every command stays disabled until one is bound to it.
    std::vector<ui::MenuItem*> menues{&MainMenu1};
    while (!menues.empty()) {
        ui::MenuItem* m = menues.back();
        menues.pop_back();
        for (ui::MenuItem* i : m->Items()) {
            if (!i->Items().empty()) {
                menues.push_back(i);
            } else if (!i->IsSeparator()) {
                i->SetEnabled(false);
            }
        }
    }
    // Every toolbar button is disabled. On the start page only the three section headings Label1,
    // Label2 and Label4 stay enabled.
    for (ui::Control* c : ToolBar1.Children()) c->SetEnabled(false);
    for (ui::Control* c : Panel2.Children()) {
        if (c != &Label1 && c != &Label2 && c != &Label4) c->SetEnabled(false);
    }
    // These controls lie outside ToolBar1 and Panel2, so the two loops above do not reach them.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &DienstgeberLabel, &Homepage, &Image1, &Label21, &Label3, &Label30, &Image6, &VideoLabel, &Panel3,
             &Label37, &Label46, &Label47, &Label48, &Label35, &Label36, &Label38, &ModulNaviImage, &Label41, &Label42,
             &Label39, &Button2, &Button4, &Button5, &Button1, &Button6}) {
        c->SetEnabled(false);
    }
    // The hidden "Datensatzlänge" field is typed into only while its buttons work.
    checkStringLengthEdit.SetEnabled(false);

    // Showing only queues FormShow, so its dialogs run after the show event has finished rather
    // than inside it.
    OnShow = [this](ui::Control&) { ui::UserEvent([this] { FormShow(); }); };
    OnClose = [this](ui::Form&, ui::CloseAction&) { FormClose(); };
    instanz = this;
    // The data-open window refreshes the employer caption through this hook. The destructor resets
    // it, so the hook does not keep a destroyed window.
    TDatOpenForm::HauptfensterAktualisieren = [this] { DienstgeberLabel.SetCaption(AktuellerDienstgeber); };
    // Binding comes after all the disabling above, so exactly the controls that get a command end
    // up enabled. FormCreate is queued and runs once construction has returned.
    BefehleVerbinden();
    ui::UserEvent([this] { FormCreate(); });
}

THauptmenue::~THauptmenue() {
    if (instanz != this) return;
    instanz = nullptr;
    TDatOpenForm::HauptfensterAktualisieren = nullptr;
}

void THauptmenue::Befehl(ui::MenuItem& item, std::function<void()> befehl) {
    // The command is moved into the handler, which replaces any earlier OnClick of the item.
    item.OnClick = [befehl = std::move(befehl)](ui::MenuItem&) { befehl(); };
    item.SetEnabled(true);
}

void THauptmenue::Befehl(ui::Control& control, std::function<void()> befehl) {
    control.OnClick = [befehl = std::move(befehl)](ui::Control&) { befehl(); };
    control.SetEnabled(true);
}

void THauptmenue::FormCreate() {
    BerichtsdateiName = "vamo.doc";
    DienstgeberDatenLaden();
    DienstgeberLabel.SetCaption(AktuellerDienstgeber);
    // With the no-start-picture marker file present, the picture is hidden and the manual link
    // moves up to y 144, into the area the picture used.
    if (DateiExistiert(kOhneStartbildDatei)) {
        Image1.Hide();
        Label21.SetBounds(584, 144, Label21.Width(), Label21.Height());
    }
}

void THauptmenue::FormShow() {
    const Edition& e = AktuelleEdition();
    const bool entwicklung = DateiExistiert(kDevelopmentToosDatei);

    // The typed value becomes Erstelldatum even when it has fewer than eight digits; that case
    // only shows a warning.
    if (e.erstelldatumZeitreise && entwicklung) {
        std::string eingabe = "TTMM" + IntToStr(e.jahr + 1);
        Dialog().Eingabe("Erstelldatum Zeitreise", "Erstelldatum: ", eingabe);  // cancelled: the proposal stays
        Erstelldatum = eingabe;
        if (NurZiffern(eingabe).size() < 8) Dialog().Meldung("A C H T U N G  DATUM " + eingabe + " FALSCH");
    } else {
        Erstelldatum = ErstelldatumText(Heute());
    }

    // In mBGM mode the start-page label, the report menu item and the toolbar hint all take the
    // mBGM name.
    if (MbgmModusAktiv()) {
        Label10.SetCaption(std::string("· ") + kMbgmBezeichnung);
        Beitragsnachweisung1.SetCaption(kMbgmBezeichnung);
        SpeedButton25.SetHint(kMbgmBezeichnung);
        if (e.mbgmTestversionMeldung) Dialog().Meldung(kMbgmTestversionMeldung);
    }

    SetCaption("brelixon Lohnverrechnung - Version " + IntToStr(e.jahr) + e.titelZusatz);

    if (entwicklung) {
        for (ui::Control* c : std::initializer_list<ui::Control*>{&checkStringLengthLabel, &checkStringLengthEdit,
                                                                  &Button4, &Button2, &DevTestPanel}) {
            c->Show();
        }
    }

    Autobackupausschalten1.SetCaption(DateiExistiert(kStopAutoBackupDatei) ? "Autobackup einschalten"
                                                                           : "Autobackup ausschalten");
    N5.SetVisible(true);
    VorJahrBearbeiten.SetVisible(true);
    VorJahrBearbeiten.SetCaption("Jahr " + IntToStr(e.Vorjahr()) + " bearbeiten ...");
    Panel3.Show();

    const Datum heute = Heute();
    // With neujahrFrage the user is asked. Only a Ja answer shows the contact text and opens the
    // maker's update page, and the e-mail part is left out when HerstellerEMail returns an empty
    // string. Without neujahrFrage a plain notice is shown.
    if (NeujahrsHinweisFaellig(e.jahr, heute)) {
        if (e.neujahrFrage) {
            if (Dialog().Frage(NeujahrsFrage(e.jahr), Meldungsart::Bestaetigung, tJa | tNein) == Antwort::Ja) {
                const std::string email = HerstellerEMail();
                Dialog().Meldung("Für die Information über ein Update ist eine Verbindung zum Internet erforderlich. "
                                 "Sie erreichen uns unter " +
                                 HerstellerWebAdresse() + (email.empty() ? "" : " und per E-Mail an " + email) + ".");
                HerstellerAdresseOeffnen("Update");
            }
        } else {
            Dialog().Meldung("HINWEIS: Aufgrund gesetzlicher Bestimmungen haben sich die Berechnungsgrundlagen und "
                             "Datenformate für das neue Abrechnungs-Jahr " +
                             IntToStr(e.jahr + 1) + " geändert.");
        }
    }
    // In update months the message always appears; the panel colour changes only when the edition
    // has aktualisierungFarbig.
    if (AktualisierungsMonat(heute.monat)) {
        if (e.aktualisierungFarbig) Panel3.SetColor(kAktualisierungFarbe);
        Dialog().Meldung(kAktualisierungMeldung);
    }

    // The module picture is placed and shown only in windows taller than 600 pixels; otherwise it
    // stays hidden from the constructor.
    if (Height() > 600) {
        // Anchored 720 pixels from the right and 162 from the bottom. With the Vers_De marker file
        // it moves 112 to the right and widens to 569.
        ModulNaviImage.SetBounds(Width() - 720, Height() - 162, ModulNaviImage.Width(), ModulNaviImage.Height());
        if (DateiExistiert(kVersDeDatei)) {
            ModulNaviImage.SetBounds(ModulNaviImage.Left() + 112, ModulNaviImage.Top(), 569, ModulNaviImage.Height());
        }
        // On a low screen the picture would cover the links at the end of
        // the start page ("Support", "Bestellung", "Virenscanner"): it goes
        // to the right of them where the window is wide enough (so it stays
        // on the screen whole), else below them.
        const int unterDenLinks = Label38.Top() + Label38.Height() + 4;
        const int nebenDenLinks = Label38.Left() + Label38.Width() + 8;
        // With Label38 at its created bounds (584, 648, 300x20), unterDenLinks = 672 and
        // nebenDenLinks = 892. In a 1024x768 window the picture starts at (304, 606) and overlaps,
        // and 892 + 457 > 1024, so it moves down to y 672.
        if (ModulNaviImage.Top() < unterDenLinks && ModulNaviImage.Left() < nebenDenLinks) {
            if (nebenDenLinks + ModulNaviImage.Width() <= Width())
                ModulNaviImage.SetBounds(nebenDenLinks, ModulNaviImage.Top(), ModulNaviImage.Width(), ModulNaviImage.Height());
            else
                ModulNaviImage.SetBounds(ModulNaviImage.Left(), unterDenLinks, ModulNaviImage.Width(), ModulNaviImage.Height());
        }
        ModulNaviImage.Show();
    }

    if (MitDsgvoProtokoll()) DsgvoProtokollBereinigen(AktuellerDienstgeber, true);
    // The welcome panel needs both the edition flag and the absence of the edition's opt-out file.
    if (e.willkommenPanel && !DateiExistiert(e.keinStartAssistentDatei)) StarterPanel.Show();
}

void THauptmenue::FormClose() {
    // Testabbruch is rethrown unchanged. Any other std::exception from the backup only shows a
    // message, so closing goes on.
    try {
        AutoBackup(AktuellerDienstgeber, MitDsgvoProtokoll());
    } catch (const Testabbruch&) {
        throw;
    } catch (const std::exception&) {
        Dialog().Meldung(kBackupFehlerMeldung);
    }
    // The reminder appears on every close while the stop-autobackup marker file exists.
    if (DateiExistiert(kStopAutoBackupDatei)) Dialog().Meldung(kDatensicherungErinnerung);
}

THauptmenue& Hauptmenue() {
    // A std::logic_error is thrown when no window is recorded, before construction or after the
    // recorded window's destructor.
    if (!instanz) throw std::logic_error("Das Hauptfenster THauptmenue ist nicht angelegt");
    return *instanz;
}

bool HauptmenueVorhanden() { return instanz != nullptr; }

}  // namespace qz
