/*
 * Shows a report as a list of lines, prints it and opens copies of it with the programs the
 * desktop associates with them. BerichtAnzeigen reads the report file and writes its shared
 * copies. It then creates a viewer and hands it the text through BerichtLaden. From then on every
 * button works from that stored text_ and the vorhanden_ flag. The list font is read from the font
 * file on create, show and resize. Closing writes the current font name back and clears the
 * file-scope refusal flag. Printing lays out pages with DruckSeitenPlanen and sends them while a
 * TsendenAnDruckerForm shows progress.
 */
#include "reportui/druckshowform.h"

#include "data/begleitprogramme.h"
#include "data/hersteller.h"

#include <algorithm>

#include "core/errors.h"
#include "core/files.h"
#include "core/numconv.h"
#include "reportui/berichtanzeigen.h"
#include "reportui/berichtdruck.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/shell.h"

namespace qz {

namespace {

// The two command entries appended to the font box; FontComboboxChange treats choosing them as a
// command (list all printer fonts, or return to the standard font), not as a font name.
const char* const kZeigeAlle = "Zeige alle ...";
const char* const kStandardEintrag = "... Standard-Schrift";

// Reads a whole text file, up to kTextdateiGrenze bytes, into a string; used for the stored user
// name.
std::string DateiText(const std::string& name) {
    Bytes b = DateiLesen(name, kTextdateiGrenze);
    return std::string(b.begin(), b.end());
}

// The stored font file was refused (another name besides): the viewers take
// the standard font without reading it again, and without telling it again,
// until closing a viewer writes the file anew.
bool schriftDateiAbgewiesen = false;

void Oeffnen(const std::string& name) { DokumentOeffnen(name); }

}  // namespace

std::string ErstelltMitText() {
    std::string name;
    // A stored name is used as it is, even when empty; only a missing file brings up the input
    // box.
    if (DateiExistiert(kBenutzerNameDatei)) {
        name = DateiText(kBenutzerNameDatei);
    } else if (Dialog().Eingabe("Bericht drucken", "Ihr Name für die Fußzeile der Ausdrucke (\"Erstellt mit ... von <Name>\"):", name)) {
        DateiErsetzen(kBenutzerNameDatei, name);
    } else {
        // Clearing drops whatever text the cancelled input box left in name, so the footer then
        // ends right after " von ".
        name.clear();
    }
    return "Erstellt mit " + HerstellerWebAdresse() + " von " + name;
}

// ---------------------------------------------------------------------------

TsendenAnDruckerForm::TsendenAnDruckerForm() : Form("TsendenAnDruckerForm") {
    SetCaption("Bericht an den Drucker senden");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetClientSize(260, 90);
}

// Each step is also appended to verlauf. Repainting and processing messages let the label update
// while the print loop runs without returning to the message loop.
void TsendenAnDruckerForm::Info(const std::string& text) {
    InfoLabel.SetCaption(text);
    verlauf.push_back(text);
    InfoLabel.Repaint();
    ui::Anwendung().ProcessMessages();
}

// ---------------------------------------------------------------------------

ui::Button& TDruckShowForm::Knopf(const char* name, int spalte, const char* text, const char* hinweis) {
    // Buttons sit in one row, 60 pixels apart and 58 wide: column 3 starts at x = 8 + 3 * 60 =
    // 188.
    auto& b = Add<ui::Button>(name, {8 + spalte * 60, 8, 58, 32}, text);
    b.SetKind(ui::ButtonKind::Speed);
    b.SetHint(hinweis);
    return b;
}

TDruckShowForm::TDruckShowForm() : Form("TDruckShowForm") {
    SetCaption("Bericht");
    SetClientSize(1040, 700);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetWindowState(ui::WindowState::Maximized);

    ListBox1.SetFont({.name = "Courier New", .size = 8});
    ListBox1.SetHint("Klicken Sie hier um zu scrollen ...");
    SchriftgradComboBox.SetText("8");
    SchriftgradComboBox.SetHint("Schriftgröße (Standard-Drucker)");
    FontCombobox.SetSorted(true);
    FontCombobox.SetHint("Schriftart (Standard-Drucker)");
    printLogoCheckBox.SetHint("Bericht mit Ihrem Firmen-LOGO auf dem Standard-Drucker drucken");
    Label2.SetHint("Datei \"LOGO.bmp\" mit Ihrem Bild-Editor bearbeiten");
    LOGOImage.SetVisible(false);
    PDFMemo.SetVisible(false);
    SpeedButton6.SetVisible(false);

    SpeedButton13.OnClick = [this](ui::Control&) { SpeedButton13Click(); };
    SpeedButton3.OnClick = [this](ui::Control&) { SpeedButton3Click(); };
    SpeedButton6.OnClick = [this](ui::Control&) { SpeedButton6Click(); };
    SpeedButton12.OnClick = [this](ui::Control&) { SpeedButton12Click(); };
    SpeedButton4.OnClick = [this](ui::Control&) { SpeedButton4Click(); };
    SpeedButton11.OnClick = [this](ui::Control&) { SpeedButton11Click(); };
    Label2.OnClick = [this](ui::Control&) { Label2Click(); };
    printLogoCheckBox.OnClick = [this](ui::Control&) { printLogoCheckBoxClick(); };
    SpeedButton7.OnClick = [this](ui::Control&) { SpeedButton7Click(); };
    SpeedButton8.OnClick = [this](ui::Control&) { SpeedButton8Click(); };
    SpeedButton10.OnClick = [this](ui::Control&) { SpeedButton10Click(); };
    SpeedButton9.OnClick = [this](ui::Control&) { SpeedButton9Click(); };
    Label3.OnClick = [this](ui::Control&) { Label3Click(); };
    Label5.OnClick = [this](ui::Control&) { Label5Click(); };
    SpeedButton5.OnClick = [this](ui::Control&) { SpeedButton5Click(); };
    SpeedButton5.SetCancel(true);  // Escape closes the viewer as its button does
    SchriftgradComboBox.OnChange = [this](ui::Control&) { SchriftgradComboBoxChange(); };
    FontCombobox.OnChange = [this](ui::Control&) { FontComboboxChange(); };
    ListBox1.OnClick = [this](ui::Control&) { ListBox1Click(); };
    OnShow = [this](ui::Control&) { FormShowOrResize(); };
    OnResize = [this](ui::Control&) { FormShowOrResize(); };
    OnClose = [this](ui::Form&, ui::CloseAction& action) { FormClose(action); };

    // Whether these three buttons are enabled is decided once, when the viewer is built, from
    // whether the static hook is set at that moment.
    SpeedButton11.SetEnabled(static_cast<bool>(PdfExport));
    SpeedButton7.SetEnabled(static_cast<bool>(KalenderOeffnen));
    SpeedButton10.SetEnabled(static_cast<bool>(BelegeAnzeigen));

    // Runs last, so the list font, the size choices and the stored font are applied to controls
    // that already exist.
    FormCreate();
}

void TDruckShowForm::FormCreate() {
    printLogoCheckBox.SetChecked(LogoDrucken);
    ui::Font f = ListBox1.GetFont();
    // The size box holds "8" from the constructor, so the list starts at 8 points; the choices 6
    // to 18 (13 items) are added only afterwards.
    f.size = StrToInt(SchriftgradComboBox.Text());
    ListBox1.SetFont(f);
    for (int i = 6; i <= 18; ++i) SchriftgradComboBox.Items().Add(std::to_string(i));
    // A wide scroll range lets long report lines scroll sideways; it is set again after a size
    // change and on each list click.
    ListBox1.SetScrollWidth(3000);
    GespeicherteSchriftAnwenden();
}

// Changes only the name, and asks for fixed pitch when told to; size and other attributes of the
// list font stay.
void TDruckShowForm::ListenSchrift(const std::string& name, bool festeBreite) {
    ui::Font f = ListBox1.GetFont();
    f.name = name;
    if (festeBreite) f.fixedPitch = true;
    ListBox1.SetFont(f);
}

// Reads the file anew on each call (create, every show and every resize); the standard font is
// used when the file is missing or was refused.
void TDruckShowForm::GespeicherteSchriftAnwenden() {
    const auto standard = [this] {
        ListenSchrift(kStandardSchrift, true);
        FontCombobox.SetText(kStandardSchrift);
    };
    // The refusal flag is file-scope, so once set it covers every viewer until one of them closes.
    if (schriftDateiAbgewiesen || !DateiExistiert(kBerichtFontDatei)) return standard();
    // Closing writes the name anew: read only from a file of this one name.
    // One with another name besides is refused, naming it, as without a file.
    std::string inhalt;
    try {
        const Bytes b = DateiLesenEinName(kBerichtFontDatei, kTextdateiGrenze);
        inhalt.assign(b.begin(), b.end());
    } catch (const EMehrereNamen& e) {
        schriftDateiAbgewiesen = true;
        Dialog().Meldung(e.what());
        return standard();
    }
    // Takes the text after the last ';', or the whole content when there is none: "a;Courier New"
    // gives "Courier New".
    std::size_t semikolon = inhalt.rfind(';');
    std::string name = semikolon == std::string::npos ? inhalt : inhalt.substr(semikolon + 1);
    // A report needs a fixed pitch to keep its columns, whatever name was
    // stored (the desktop stands in a fixed-pitch font for one it lacks).
    ListenSchrift(name, true);
    FontCombobox.SetText(name);
}

void TDruckShowForm::FormShowOrResize() {
    // Keeps the list 24 pixels narrower and 90 lower than the form, never below zero: a form 1040
    // wide gives a list 1016 wide.
    ListBox1.SetBounds(ListBox1.Left(), ListBox1.Top(), std::max(0, Width() - 24), std::max(0, Height() - 90));
    // The box is rebuilt on every show or resize. This also replaces a full printer font list that
    // "Zeige alle ..." put there; the two command entries are appended after the sorted names.
    std::vector<std::string> namen = ui::Anwendung().Screen().fixedPitchFonts;
    std::sort(namen.begin(), namen.end());
    namen.push_back(kZeigeAlle);
    namen.push_back(kStandardEintrag);
    FontCombobox.Items().Assign(std::move(namen));
    GespeicherteSchriftAnwenden();
}

// The whole file is rewritten with the list's current font name, for the next viewer or show to
// read. Clearing the flag lets the file be read again. The viewer is hidden, not freed.
void TDruckShowForm::FormClose(ui::CloseAction& action) {
    DateiErsetzen(kBerichtFontDatei, ListBox1.GetFont().name);
    schriftDateiAbgewiesen = false;
    action = ui::CloseAction::Hide;
}

void TDruckShowForm::BerichtLaden(std::string text, bool vorhanden, bool excel) {
    text_ = std::move(text);
    vorhanden_ = vorhanden;
    excel_ = excel;
    SpeedButton6.SetVisible(excel);
    ListBox1.Items().Assign(BerichtZeilen(text_));
    // The first line is selected when there is one; an empty list gets index -1.
    ListBox1.SetItemIndex(ListBox1.Items().Empty() ? -1 : 0);
}

// The list size and the box text may differ; printing takes its size from the box text only.
void TDruckShowForm::Schriftgrad(int listenGroesse, int kastenGroesse) {
    ui::Font f = ListBox1.GetFont();
    f.size = listenGroesse;
    ListBox1.SetFont(f);
    SchriftgradComboBox.SetText(std::to_string(kastenGroesse));
}

// Printing -----------------------------------------------------------------

void TDruckShowForm::SpeedButton13Click() {
    DruckAuswahl auswahl;
    // A cancelled dialog or zero copies returns before anything else.
    if (!Dialog().DruckDialog(auswahl) || auswahl.kopien <= 0) return;

    ui::Picture logo;
    bool logoGeladen = false;
    const bool mitLogo = printLogoCheckBox.Checked();
    // The logo notes are shown even when vorhanden_ is false, because that check comes only
    // afterwards.
    if (mitLogo) {
        if (DateiExistiert(kLogoDatei)) {
            try {
                logo.LoadFromFile(kLogoDatei);
                logoGeladen = true;
            } catch (const EInOutError& e) {
                // A logo that cannot be used counts as none.
                Dialog().Meldung("HINWEIS: " + std::string(e.what()) + " Bericht wird daher ohne Logo gedruckt.");
            }
        } else {
            Dialog().Meldung("HINWEIS: Datei LOGO.bmp existiert nicht! Bericht wird daher ohne Logo gedruckt.");
        }
    }
    // The print size comes from the box text, not from the list font.
    const int s = DruckSchriftgroesse(SchriftgradComboBox.Text());
    if (!vorhanden_) return;

    DruckLayout layout;
    layout.schriftgroesse = s;
    // logo records the wish and logoZeichnen whether the bitmap loaded; a page draws the bitmap
    // only when the planner set its seite.logo.
    layout.logo = mitLogo;
    layout.logoZeichnen = logoGeladen;
    // A footer only when the marker file is absent; otherwise it stays empty.
    if (!DateiExistiert(kOhneFusszeileDatei)) layout.fusszeile = ErstelltMitText();
    const std::vector<DruckSeite> seiten = DruckSeitenPlanen(text_, layout);

    Printer& drucker = Drucker();
    drucker.Select(auswahl);
    // The document is begun before the progress window exists. Any exception afterwards, including
    // one from creating that window, aborts the job, frees the window if it was made, and
    // rethrows.
    drucker.BeginDoc(kDruckJobTitel);
    TsendenAnDruckerForm* anzeige = nullptr;
    try {
        anzeige = &ui::Anwendung().CreateForm<TsendenAnDruckerForm>();
        TsendenAnDruckerForm& fortschritt = *anzeige;
        fortschritt.Show();
        fortschritt.Info("sende Seite 1");
        for (const DruckSeite& seite : seiten) {
            // Page 1 uses the page BeginDoc opened; each later page first starts a new sheet.
            if (seite.nummer > 1) drucker.NewPage();
            // At each page start the font is reset: the list's font name, the print size, the
            // height DruckTexthoehe gives and regular weight.
            ui::Font schrift = ListBox1.GetFont();
            schrift.size = s;
            schrift.height = DruckTexthoehe(s);
            schrift.bold = false;
            drucker.SetFont(schrift);
            drucker.SetBrushColor(ui::clWhite);
            if (seite.logo) {
                fortschritt.Info("sende LOGO");
                drucker.Draw(kDruckLinks, kDruckOben, logo);
            }
            fortschritt.Info("sende Seite " + std::to_string(seite.nummer));
            for (const DruckText& t : seite.texte) {
                // The font is set again only when height or boldness differs from the previous
                // text, so runs of same-style texts share one call.
                if (schrift.height != t.hoehe || schrift.bold != t.fett) {
                    schrift.height = t.hoehe;
                    schrift.bold = t.fett;
                    drucker.SetFont(schrift);
                }
                drucker.TextOut(t.x, t.y, t.text);
            }
        }
        drucker.EndDoc();
        fortschritt.Info("alle Daten an Drucker gesendet");
    } catch (...) {
        drucker.Abort();
        if (anzeige) ui::Anwendung().FreeForm(*anzeige);
        throw;
    }
    // anzeige is set here, since reaching this line means the form was created without throwing.
    ui::Anwendung().FreeForm(*anzeige);
}

// Buttons ------------------------------------------------------------------

void TDruckShowForm::KopieOeffnen(const std::string& name, const std::string& inhalt) {
    // With no report file the existing copy is opened as it is. A failed write shows kKopienFehler
    // and opens nothing.
    if (vorhanden_) {
        try {
            KopieAbgleichen(name, inhalt);
        } catch (const EInOutError&) {
            Dialog().Meldung(kKopienFehler);
            return;
        }
    }
    Oeffnen(name);
}

void TDruckShowForm::SpeedButton3Click() {
    Dialog().Meldung(
        "brelixon versucht den Bericht mit Word zu öffnen. HINWEIS: Beachten Sie bitte die Hinweise im "
        "Handbuch zur korrekten Formatierung des Berichtes in Word! Beenden Sie Word bitte bevor Sie mit "
        "brelixon einen neuen Bericht erstellen!");
    // The report file itself is the copy opened, brought back to this viewer's text when it holds
    // another report.
    KopieOeffnen(BerichtsdateiName, text_);
}

void TDruckShowForm::SpeedButton6Click() {
    if (!ExcelExport) {
        Dialog().Meldung(
            "Wählen Sie bitte in den Optionen für den Bericht: <<Export-Datei \"brelixon.csv\" für EXCEL "
            "erstellen>> um den Bericht in Excel zu öffnen!");
        return;
    }
    Dialog().Meldung(
        "brelixon versucht den Bericht mit Excel zu öffnen. HINWEIS: Beachten Sie bitte die Hinweise im "
        "Handbuch zur korrekten Formatierung des Berichtes in Excel! BEENDEN Sie Excel bitte bevor Sie mit "
        "brelixon einen neuen Bericht erstellen!");
    // The CSV text is built from this viewer's text_, not read from the shared files.
    KopieOeffnen(kBerichtCsvKopie, BerichtAlsCsv(text_));
}

void TDruckShowForm::SpeedButton12Click() { KopieOeffnen(kBerichtTextKopie, text_); }

void TDruckShowForm::SpeedButton4Click() { KopieOeffnen(kBerichtHtmlKopie, BerichtAlsHtml(text_)); }

void TDruckShowForm::SpeedButton11Click() {
    // The hook gets the viewer itself, so it exports this viewer's report.
    if (PdfExport) PdfExport(*this);
}

void TDruckShowForm::Label2Click() { LogoBearbeiten(); }

void LogoBearbeiten() {
    Dialog().Meldung(
        "brelixon öffnet jetzt die Datei \"LOGO.bmp\" mit dem in Ihrer Version von Windows registrierten "
        "Programm. Wählen Sie zur Bearbeitung einen Bild-Editor (z.B. Paint) aus. Wenn Sie Hilfe zum "
        "Einfügen Ihres Firmenlogos benötigen, kontaktieren Sie uns bitte!");
    if (!DateiExistiert(kLogoDatei))
        Dialog().Meldung(
            "Die Datei LOGO.bmp existiert nicht. Erstellen Sie bitte eine neue Datei mit Ihrem "
            "Bildbearbeitungsprogramm.");
    // The open is tried even after the note that the file is missing.
    Oeffnen(kLogoDatei);
}

// LogoDrucken is static state read by FormCreate, so this choice carries over to viewers created
// later.
void TDruckShowForm::printLogoCheckBoxClick() { LogoDrucken = printLogoCheckBox.Checked(); }

void TDruckShowForm::SpeedButton7Click() {
    if (KalenderOeffnen) KalenderOeffnen();
}

void TDruckShowForm::SpeedButton8Click() { RechnerStarten(); }

void TDruckShowForm::SpeedButton10Click() {
    if (BelegeAnzeigen) BelegeAnzeigen();
}

void TDruckShowForm::SpeedButton9Click() { Oeffnen("QZ_Handbuch.pdf"); }

void TDruckShowForm::Label3Click() { Oeffnen("HTML\\InfoELDA.htm"); }

void TDruckShowForm::Label5Click() { Oeffnen("ElUeNoti.TXT"); }

void TDruckShowForm::SpeedButton5Click() { Close(); }

void TDruckShowForm::SchriftgradComboBoxChange() {
    ui::Font f = ListBox1.GetFont();
    // The size comes from the box text; the scroll range is set again after the font change.
    f.size = StrToInt(SchriftgradComboBox.Text());
    ListBox1.SetFont(f);
    ListBox1.SetScrollWidth(3000);
}

void TDruckShowForm::FontComboboxChange() {
    // Three cases: "Zeige alle ..." fills the box with all printer fonts, the standard entry
    // returns to the standard font, and any other text is taken as a font name.
    const std::string wahl = FontCombobox.Text();
    if (wahl == kZeigeAlle) {
        // Only the box items change; the list keeps its font until a name is chosen.
        std::vector<std::string> namen = Drucker().Fonts();
        namen.push_back(kStandardEintrag);
        FontCombobox.Items().Assign(std::move(namen));
    } else if (wahl == kStandardEintrag) {
        ListenSchrift(kStandardSchrift, true);
        FontCombobox.SetText(kStandardSchrift);
    } else {
        // Any other name, including a printer font without fixed pitch, is applied with fixed
        // pitch requested.
        ListenSchrift(wahl, true);
    }
}

void TDruckShowForm::ListBox1Click() { ListBox1.SetScrollWidth(3000); }

// ---------------------------------------------------------------------------

TDruckShowForm* BerichtAnzeigen() {
    std::string text;
    bool vorhanden = false;
    try {
        vorhanden = DateiExistiert(BerichtsdateiName);
        text = BerichtLesen();
    } catch (const EInOutError& e) {
        Dialog().Meldung(e.what());
        return nullptr;
    }
    try {
        // The copies are written before the viewer exists, from the same text the viewer keeps,
        // with the Excel form only when ExcelExport is set.
        BerichtKopienSchreiben(text, ExcelExport);
    } catch (const EInOutError&) {
        Dialog().Meldung(kKopienFehler);
        return nullptr;
    }
    auto& viewer = ui::Anwendung().CreateForm<TDruckShowForm>();
    // ExcelExport at this moment decides whether the Excel button shows; SpeedButton6Click reads
    // the flag again when clicked.
    viewer.BerichtLaden(std::move(text), vorhanden, ExcelExport);
    viewer.Show();
    return &viewer;
}

}  // namespace qz
