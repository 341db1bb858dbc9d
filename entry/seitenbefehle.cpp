/*
 * Builds and wires the small side commands of the payroll screen. SeitenbefehleAufbauen adds
 * buttons, labels, a hidden clipboard edit and the hidden night-surcharge panel, using the tables
 * in the anonymous namespace for names, places and captions. SeitenbefehleVerbinden then binds
 * click, change, enter, exit and mouse-move handlers to these and to existing fields through a
 * Verdrahtung. It looks up by name controls that Aufbauen creates, such as the tool buttons and
 * the panel labels, so Aufbauen runs first. Handlers name per-employee files from
 * AktuellerDienstgeber and the personnel number on the screen, and call other windows only through
 * hooks they check for being set.
 */
#include "entry/seitenbefehle.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "core/clock.h"
#include "core/cp1252.h"
#include "core/errors.h"
#include "core/files.h"
#include "core/helpers.h"
#include "core/numconv.h"
#include "data/aktueller_dienstgeber.h"
#include "data/begleitprogramme.h"
#include "data/dienstgeber.h"
#include "data/dienstgebersatz.h"
#include "data/hersteller.h"
#include "editions/edition.h"
#include "entry/feldhinweise.h"
#include "entry/persform.h"
#include "entry/persform_verdrahtung.h"
#include "reportui/berichtsbefehle.h"
#include "reportui/dispatch.h"
#include "reportui/druckshowform.h"
#include "reportui/druoptform.h"
#include "ui/clipboard.h"
#include "ui/dialogs.h"
#include "ui/shell.h"

namespace qz {

namespace {

// Clicked notes and folder labels turn this colour.
constexpr ui::Color kDunkelrot = ui::Rgb(128, 0, 0);
// A relative name, opened through DokumentOeffnen by both SpeedButton1 and Label166.
constexpr const char* kHandbuchDateiName = "QZ_Handbuch.pdf";


// Cuts s to at most laenge characters and leaves shorter strings as they are, e.g. "ABC" with 2
// gives "AB".
std::string Abgeschnitten(std::string s, std::size_t laenge) {
    if (s.size() > laenge) s.resize(laenge);
    return s;
}

// Employer name plus "_PersNr_", cut to 21 characters, so a long employer name also loses the end
// of the suffix; e.g. "Muster" gives "Muster_PersNr_", 14 characters, uncut.
std::string PersNrPrefix() { return Abgeschnitten(AktuellerDienstgeber + "_PersNr_", 21); }
// Employer name and "_", cut to 14 characters: a name of 14 or more characters loses the
// underscore.
std::string DienstgeberPrefix() { return Abgeschnitten(AktuellerDienstgeber + "_", 14); }

// Only shows the message when the name differs from its trimmed copy; nothing is changed.
void LeerzeichenWarnen() {
    if (AktuellerDienstgeber != Getrimmt(AktuellerDienstgeber, Rand::Leerzeichen))
        Dialog().Meldung(
            "Hinweis: die Daten können wegen eines Leerzeichens im Dateinamen der Datenbank nicht korrekt bearbeitet "
            "werden!");
}

// Writes a new per-employee text file when it is missing; a failure ends
// the command with the I/O error.
void TextdateiAnlegen(const std::string& name, const std::string& inhalt) {
    // An existing file is left untouched, so text the user wrote survives later clicks.
    if (!DateiExistiert(name)) DateiErsetzen(name, inhalt);
}

// Amount text with two decimals as written back into the edits; 15 is the precision argument of
// FloatToStrFixed.
std::string ZweiStellen(long double wert) { return FloatToStrFixed(wert, 15, 2); }

// The report buttons and the command each one runs.
struct Berichtsknopf {
    // Control name on the form; Aufbauen copies text and hinweis onto the tool-column entry of the
    // same name.
    const char* name;
    Berichtsbefehlsart befehl;
    const char* text;
    const char* hinweis;
};
using B = Berichtsbefehlsart;
// Verbinden enables each button by BefehlVerfuegbar and runs its command on click; the empty
// captions of kWerkzeuge's SpeedButton8 to 14 are filled from here.
constexpr Berichtsknopf kBerichtsknoepfe[] = {
    {"SpeedButton8", B::Lohnzettel, "LZ", "Bericht Lohn / Gehaltszettel"},
    {"SpeedButton9", B::JahreslohnzettelL16, "L16", "Jahreslohnzettel mit Formular L16 drucken"},
    {"SpeedButton10", B::Beitragsnachweisung, "", ""},
    {"SpeedButton11", B::LohnsteuerDBDZKommunalsteuer, "LSt", "Bericht Lohnsteuer DB DZ Kommunalsteuer"},
    {"SpeedButton12", B::Kommunalsteuererklaerung, "KSt", "Bericht Kommunalsteuererklärung (jährlich)"},
    {"SpeedButton13", B::Lohnkonten, "LK", "Bericht Lohnkonten"},
    {"SpeedButton14", B::Ueberweisungsliste, "ÜW", "Überweisungs- und Buchungsliste Lohn / Gehaltszettel"},
    {"SpeedButton32", B::UrlaubsUndZeitkonten, "Konto ...", "Konto anzeigen"},
};

// Speed buttons of the tool column right of the special payments, two per
// row, in this order.
struct Werkzeug {
    const char* name;
    const char* text;
    const char* hinweis;
};
// The first entry sits alone at the top; the rest fill a two-column grid in this order, so
// reordering moves the buttons.
constexpr Werkzeug kWerkzeuge[] = {
    {"SpeedButton8", "", ""},
    {"SpeedButton9", "", ""},
    {"SpeedButton11", "", ""},
    {"SpeedButton12", "", ""},
    {"SpeedButton13", "", ""},
    {"SpeedButton14", "", ""},
    {"SpeedButton19", "?A", "Existenz von Abrechnungsdaten für alle DN checken"},
    {"SpeedButton1", "?", "Hilfe öffnen"},
    {"SpeedButton2", "Kal", "Kalender"},
    {"SpeedButton3", "R", "Rechner"},
    {"SpeedButton6", "D", "gescannte Dokumente öffnen"},
    {"SpeedButton7", "DG", "Dienstgeber-Daten bearbeiten"},
    {"SpeedButton20", "Sto", "Standort-Daten bearbeiten"},
    {"SpeedButton22", "S", "Dienstnehmer speichern"},
    {"SpeedButton23", "X", "den Dienstnehmer mit Abrechnungsdaten LÖSCHEN"},
    {"SpeedButton5", "E", "Beenden und Fenster schließen"},
};

// The training-video links of MenuePanel.
struct Videolink {
    const char* name;
    const char* text;
    const char* thema;  // program below "S-Videos\" without ".exe"; empty: the edition's monthly report
};
// Aufbauen stacks these labels 20 pixels apart in this order, and the y left after them places the
// labels and button that follow.
constexpr Videolink kVideolinks[] = {
    {"Label173", "eine neue Firma anlegen", "Dienstgeber_anlegen"},
    {"Label174", "neuen Mitarbeiter anlegen", "NeuenDN-anlegen"},
    {"Label175", "eine Abrechnung erstellen", "Abrechnung_erstellen_QZ"},
    {"Label177", "monatl. Bericht Sozialvers.", ""},
    {"Label178", "elektronische Übermittlung", "ELDA-Übermittlung"},
};
// Links that underline under the mouse; moving over MenuePanel itself removes the underline from
// all of them again.
constexpr const char* kUnterstrichen[] = {"Label173", "Label174", "Label175", "Label176",
                                          "Label177", "Label178", "Label169", "Label166"};

// Help buttons placed right of a field on TabPerson; datei and titel go to the wage-type window's
// help viewer.
struct Hilfetext {
    const char* name;
    const char* text;
    const char* hinweis;
    const char* datei;
    const char* titel;
};
constexpr Hilfetext kHilfetexte[] = {
    {"SpeedButton34", "?", "Liste Art des Lohnzettels anzeigen", "ArtLohnzettel.txt",
     "INFO: Art des Lohnzettels (elektronische Übermittlung)"},
    {"SpeedButton35", "?", "SV-Träger Codes anzeigen", "VersicherungsTraeger.txt", "INFO: Versicherungsträger"},
    {"SpeedButton36", "?", "Liste Soziale Stellung", "SozialeStellung.txt", "INFO: Soziale Stellung"},
};

// Reads the font first so only the underline flag changes and the control's other font settings
// stay.
void Unterstreichen(ui::Control& c, bool an) {
    ui::Font font = c.GetFont();
    font.underline = an;
    c.SetFont(font);
}

}  // namespace

// E.g. employer "Muster" and number 7 give "Muster_PersNr_7_Notizen.TXT", a name relative to the
// working folder.
std::string NotizenDatei(const std::string& nr) { return PersNrPrefix() + nr + "_Notizen.TXT"; }
std::string DokumentenOrdner(const std::string& nr) { return PersNrPrefix() + nr + "\\"; }
// Uses the shorter employer prefix without "_PersNr_", e.g. "Muster_7_Vorschuss.TXT".
std::string VorschussDatei(const std::string& nr) { return DienstgeberPrefix() + nr + "_Vorschuss.TXT"; }
std::string SpesenDatei(const std::string& nr) { return DienstgeberPrefix() + nr + "_Spesen.TXT"; }

// Adding 600000 to a YYYYMMDD number raises its year by 60 and keeps month and day, so the test
// holds from the 60th birthday on. Only the length is checked here.
bool Ab60(const std::string& svNr, int heute) {
    if (svNr.size() != 10) return false;
    const int tag = StrToInt(svNr.substr(4, 2));
    const int monat = StrToInt(svNr.substr(6, 2));
    const int jahr2 = StrToInt(svNr.substr(8, 2));
    // Year digits 30 to 99 become 1930 to 1999, 00 to 29 become 2000 to 2029.
    const int jahr = (jahr2 >= 30 ? 1900 : 2000) + jahr2;
    return heute >= jahr * 10000 + monat * 100 + tag + 600000;
}

// Marks the label as visited, creates the notes file with a heading naming number and employer
// when it is missing, then opens it with NotizenStarten. An empty number still yields a name,
// "Muster_PersNr__Notizen.TXT".
void LabelNotizenClick(TPersForm& f) {
    f.LabelNotizen.SetFontColor(kDunkelrot);
    const std::string nr = f.PersNrEdit.Text();
    const std::string datei = NotizenDatei(nr);
    TextdateiAnlegen(datei, "Meine Notizen zu Personal-Nr. " + nr + " Firma: " + AktuellerDienstgeber + ": \r\n");
    NotizenStarten(datei);
}

void LabelOrdnerClick(TPersForm& f) {
    f.LabelOrdner.SetFontColor(kDunkelrot);
    const std::string ordner = DokumentenOrdner(f.PersNrEdit.Text());
    OrdnerAnlegen(ordner);
    OrdnerOeffnen(ordner);
    // The full path of the folder where it was created: the working folder,
    // which need not be the program's.
    const std::string pfad =
        Utf8ZuCp1252(std::filesystem::absolute(Pfad(ordner)).lexically_normal().string());
    // The path goes through the hidden tempClipBoardEdit that Aufbauen adds and is copied from
    // there to the clipboard.
    ui::Edit& ablage = f.E("tempClipBoardEdit");
    ablage.SetText(pfad);
    ablage.SelectAll();
    Zwischenablage().SetText(ablage.Text());
}

// Runs on every change: strips non-digits, and only when exactly ten digits remain checks the age
// against today. The message appears and the box is ticked only while it is still unticked, so
// further edits do not repeat it.
void SVNrEditChange(TPersForm& f) {
    ui::Edit& e = f.SVNrEdit;
    if (e.Text().empty()) return;
    e.SetText(NurZiffern(e.Text()));
    if (e.Text().size() != 10) return;
    const Datum d = Heute();
    // Today as one comparable number, year*10000 + month*100 + day, matching Ab60's form.
    if (!Ab60(e.Text(), d.jahr * 10000 + d.monat * 100 + d.tag)) return;
    ui::CheckBox& box = f.K("ueberSechzigCheckBox");
    if (box.Checked()) return;
    // The edition flag together with active MBGM mode selects the shorter message that only asks
    // to check the settings.
    Dialog().Meldung(AktuelleEdition().mbgmAb60Hinweis && MbgmModusAktiv() ? kMeldungAb60Mbgm : kMeldungAb60);
    box.SetChecked(true);
}

// Needs both month and year chosen; the month is passed as both start and end of the range.
void SpeedButton19Click(TPersForm& f) {
    if (f.MonatComboBox.Text().empty() || f.JahrComboBox.Text().empty()) {
        Dialog().Meldung(kMeldungZeitraumVorher);
        return;
    }
    const int monat = StrToInt(f.MonatComboBox.Text());
    const int jahr = StrToInt(f.JahrComboBox.Text());
    const Berichtsprozeduren& p = BerichtsprozedurenRegister();
    // Does nothing when the report module has not registered this procedure.
    if (p.FehlendeAbrechnungenPruefen) p.FehlendeAbrechnungenPruefen(AktuellerDienstgeber, "ABR", monat, monat, jahr, 0, 1);
}

// Clamps on leaving after stripping non-digits: "45" gives a message and 30, "0" a message and 1.
void TageMaxSVExit(TPersForm& f) {
    ui::Edit& e = f.TageMaxSV;
    e.SetText(NurZiffern(e.Text()));
    const int tage = StrToInt(e.Text());
    if (tage < 1) {
        Dialog().Meldung(kMeldungTageMindestens);
        e.SetText("1");
    } else if (tage > 30) {
        Dialog().Meldung(kMeldungTageMaximal);
        e.SetText("30");
    }
}

void SeitenbefehleAufbauen(TPersForm& f) {
    // The tool column: beside the special-payment calculator's button, then
    // two per row down to the result pages.
    int i = 0;
    // Tool 0 at 784,58; tool i from 1 on at column (i-1)%2 and row (i-1)/2, 24 pixels apart, so
    // i=4 lands at 784,106.
    for (const Werkzeug& w : kWerkzeuge) {
        std::string text = w.text;
        std::string hinweis = w.hinweis;
        // A report entry with the same name replaces the tool's caption and hint; the last match
        // wins.
        for (const Berichtsknopf& b : kBerichtsknoepfe)
            if (std::string_view(b.name) == w.name) {
                text = b.text;
                hinweis = b.hinweis;
            }
        const ui::Bounds ort = i == 0 ? ui::Bounds{784, 58, 22, 22}
                                      : ui::Bounds{760 + ((i - 1) % 2) * 24, 82 + ((i - 1) / 2) * 24, 22, 22};
        Knopf(f, w.name, ort, nullptr, text, hinweis);
        ++i;
    }
    // SpeedButton32 goes onto TabSechstel, outside the column.
    Knopf(f, "SpeedButton32", {388, 48, 60, 22}, &f.Get<ui::Control>("TabSechstel"), "Konto ...", "Konto anzeigen");

    ui::Control* person = &f.Get<ui::Control>("TabPerson");
    for (const Hilfetext& h : kHilfetexte) {
        // Each help button sits 4 pixels right of its field; any name other than SpeedButton34 and
        // 35 falls to SozialeStellungEdit.
        const std::string feld = std::string_view(h.name) == "SpeedButton34"   ? "ArtDesLohnzettelsEdit"
                                 : std::string_view(h.name) == "SpeedButton35" ? "SVtraegerEdit"
                                                                               : "SozialeStellungEdit";
        const ui::Control& e = f.Ctl(feld);
        Knopf(f, h.name, {e.Left() + e.Width() + 4, e.Top(), 22, 21}, person, h.text, h.hinweis);
    }
    // Hidden edit that LabelOrdnerClick uses to hand the folder path to the clipboard.
    f.Add<ui::Edit>("tempClipBoardEdit", {0, 0, 10, 21}).Hide();

    ui::Control* menue = &f.MenuePanel;
    // After the five links y is 164, so the next label lands at 168, Label176 at 196 and the video
    // button at 220.
    int y = 64;
    for (const Videolink& v : kVideolinks) {
        NeuesLabel(f, v.name, {8, y, 164, 14}, menue, v.text);
        y += 20;
    }
    NeuesLabel(f, "Label169", {8, y + 4, 164, 14}, menue, "mehr Schulungs-Videos");
    NeuesLabel(f, "Label176", {8, y + 32, 164, 14}, menue, "Mitarbeiter an-/abmelden");
    Knopf(f, "SpeedButton33", {8, y + 56, 164, 22}, menue, "Schulungs-Videos ansehen", "Schulungs-Videos ansehen");

    Knopf(f, "Button8", {188, 45, 22, 21}, &f.Get<ui::Control>("TabMV"), "...", "MV-Zuschlag berechnen");

    // Created hidden; Label80 shows it, Label206 or the computation in Label200 hides it.
    ui::Panel& nacht = f.Add<ui::Panel>("FreibetragNachtzuschlagPanel", {480, 160, 260, 70});
    NeuesLabel(f, "", {6, 4, 248, 14}, &nacht, "steuerfreier Nachtzuschlag § 68").SetFontStyle(true);
    NeuesLabel(f, "Label200", {6, 26, 248, 14}, &nacht, "$68 Nachtzuschlag für ÜST 100 %ig");
    NeuesLabel(f, "Label206", {6, 48, 80, 14}, &nacht, "Schließen");
    nacht.Hide();

    // The video link below the commuter-euro text.
    ui::Memo& memo = f.Get<ui::Memo>("MemoPendlerEuro");
    // Height 250 leaves room for the video label placed at y 280.
    memo.SetHeight(250);
    NeuesLabel(f, "Label199", {6, 280, 160, 14}, &f.PendlerEuroInfo, "> Schulungs-Video")
        .SetHint("Internetverbindung erforderlich");

    // The long caption of the tax-free expenses in one line of the usual
    // size, right-aligned against its field: it reaches to the left into the
    // free part of its row, between the hours columns' rows and past the
    // special-cases panel (which ends at 446).
    {
        ui::Label& spesen = f.Get<ui::Label>("Label55");
        // The right edge is kept: Left 600 and Width 100 give right 700, so the new bounds start
        // at 452 with width 248.
        const int rechts = spesen.Left() + spesen.Width();
        spesen.SetAlignment(ui::Alignment::Right);
        spesen.SetBounds(452, spesen.Top(), rechts - 452, spesen.Height());
        // The advance's caption takes the few pixels of the gap to its left.
        ui::Label& vorschuss = f.Get<ui::Label>("Label56");
        vorschuss.SetBounds(vorschuss.Left() - 4, vorschuss.Top(), vorschuss.Width() + 4, vorschuss.Height());
    }
}

void SeitenbefehleVerbinden(TPersForm& f) {
    // Handlers capture the form by pointer, not by copy.
    TPersForm* form = &f;
    Verdrahtung v(f, "Seitenbefehle");
    // ziel is copied into the handler, so it outlives this call.
    auto oeffnen = [&v](const std::string& name, std::string ziel) {
        v.Klick(name, [ziel] { DokumentOeffnen(ziel); });
    };

    // Report buttons: enabled when their report can be made.
    for (const Berichtsknopf& k : kBerichtsknoepfe) {
        // Points into the command registry and is kept by the handler; availability is read once
        // here, not at each click.
        const Berichtsbefehl* b = &BerichtsbefehlVon(k.befehl);
        f.Get<ui::Button>(k.name).SetEnabled(BefehlVerfuegbar(*b));
        const bool konto = std::string_view(k.name) == "SpeedButton32";
        v.Klick(k.name, [form, b, konto] {
            b->ausfuehren();
            // After the account report runs, its options window, when present, gets the number on
            // screen in nurEinePersNrEdit.
            if (konto && DruOptFormVorhanden()) DruOptForm().nurEinePersNrEdit.SetText(form->PersNrEdit.Text());
        });
    }
    v.Klick("SpeedButton19", [form] { SpeedButton19Click(*form); });

    // Windows, programs and documents.
    oeffnen("SpeedButton1", kHandbuchDateiName);
    oeffnen("Label166", kHandbuchDateiName);
    v.Klick("SpeedButton2", [] {
        if (TDruckShowForm::KalenderOeffnen) TDruckShowForm::KalenderOeffnen();
    });
    v.Klick("SpeedButton3", [] { RechnerStarten(); });
    v.Klick("SpeedButton5", [form] { form->Close(); });
    v.Klick("SpeedButton6", [] {
        if (TDruckShowForm::BelegeAnzeigen) TDruckShowForm::BelegeAnzeigen();
    });
    v.Klick("SpeedButton7", [] {
        // The employer name, cut to 50 characters, is left in AdresseNameVorgabe before the
        // master-data form opens.
        AdresseNameVorgabe = Abgeschnitten(AktuellerDienstgeber, 50);
        if (PersFormDienstgeberdatenOeffnen) PersFormDienstgeberdatenOeffnen();
    });
    v.Klick("SpeedButton20", [] {
        if (AktuelleEdition().leerzeichenWarnung) LeerzeichenWarnen();
        StandortpflegeStarten(AktuellerDienstgeber);
    });
    for (const char* name : {"SpeedButton33", "Label169"}) {
        v.Klick(name, [] {
            if (PersFormVideosOeffnen) PersFormVideosOeffnen();
        });
    }
    oeffnen("Label10", "HTML\\Beitragsgruppen.pdf");
    oeffnen("Label176", "HTML\\VersichertenMeldungElda.pdf");
    for (const Videolink& video : kVideolinks) {
        const std::string thema = video.thema;
        v.Klick(video.name, [thema] {
            // An empty thema picks the edition's monthly-report video at click time, not at
            // binding time.
            SchulungsVideoStarten(thema.empty() ? AktuelleEdition().videoMonatsmeldung : thema);
        });
    }
    v.Klick("Label199", [] {
        HerstellerAdresseOeffnen(kAdressePendlerEuroVideo);
    });
    for (const Hilfetext& h : kHilfetexte) {
        const std::string datei = h.datei;
        const std::string titel = h.titel;
        v.Klick(h.name, [datei, titel] {
            if (TPersFormLohnarten::HilfeAnzeigen) TPersFormLohnarten::HilfeAnzeigen(datei, titel);
        });
    }
    // Save and delete reuse the form's own button handlers.
    v.Klick("SpeedButton22", [form] { form->Button2Click(); });
    v.Klick("SpeedButton23", [form] { form->Button5Click(); });

    // Per-employee files.
    v.OnClick(f.LabelNotizen, [form](ui::Control&) { LabelNotizenClick(*form); });
    v.OnClick(f.LabelOrdner, [form](ui::Control&) { LabelOrdnerClick(*form); });
    // The captions of the advance and the expenses open their free texts.
    struct Freitext {
        const char* feld;
        std::string (*datei)(const std::string&);
        const char* anfang;
    };
    // The file name comes from the number on screen at click time; a missing file is created with
    // the heading word before it is opened.
    for (const Freitext t : {Freitext{"VorschussEdit", VorschussDatei, "Vorschuss: "},
                             Freitext{"SpesenersatzEdit", SpesenDatei, "Spesenersatz: "}}) {
        ui::Label* l = f.Beschriftung(t.feld);
        l->SetHint("Text für Lohnzettel frei definieren ...");
        v.OnClick(*l, [form, t](ui::Control&) {
            const std::string datei = t.datei(form->PersNrEdit.Text());
            TextdateiAnlegen(datei, t.anfang);
            DokumentOeffnen(datei);
        });
    }

    // Hover underline of the links.
    for (const char* name : kUnterstrichen)
        v.OnMouseMove(name, [](ui::Control& c, int, int) { Unterstreichen(c, true); });
    // The per-link handlers set the underline again whenever the mouse reaches a link.
    v.OnMouseMove(f.MenuePanel, [form](ui::Control&, int, int) {
        for (const char* name : kUnterstrichen) Unterstreichen(form->Ctl(name), false);
    });

    // The night-surcharge calculator.
    v.Klick("Label80", [form] {
        ui::Control& p = form->Ctl("FreibetragNachtzuschlagPanel");
        // Put back at 480,160 each time it is opened.
        p.SetLeft(480);
        p.SetTop(160);
        p.Show();
        p.BringToFront();
    });
    v.Klick("Label206", [form] { form->Ctl("FreibetragNachtzuschlagPanel").Hide(); });
    v.Klick("Label200", [form] {
        // Hourly wage × 100% overtime hours × 0.5: 20 × 10 × 0.5 = 100, written as "100.00".
        const long double wert =
            StrToFloat(form->E("StundenlohnEdit").Text()) * StrToFloat(form->E("Ueberstunden100Edit").Text()) * 0.5L;
        form->E("davonNachtZuschl").SetText(ZweiStellen(wert));
        form->Ctl("FreibetragNachtzuschlagPanel").Hide();
    });

    // Field reactions.
    v.OnChange(f.SVNrEdit, [form](ui::Control&) { SVNrEditChange(*form); });
    ui::CheckBox* stunden = &f.K("ArbeiterCheckBox");
    ui::CheckBox* gehalt = &f.AngestellterCheckBox;
    // Each box sets the other to its opposite, so after a click on either the two show opposite
    // states.
    v.OnClick(*stunden, [stunden, gehalt](ui::Control&) { gehalt->SetChecked(!stunden->Checked()); });
    v.OnClick(*gehalt, [stunden, gehalt](ui::Control&) { stunden->SetChecked(!gehalt->Checked()); });
    ui::CheckBox* bmvgAuto = &f.K("BMVGberechnenCheckBox");
    v.OnClick(*bmvgAuto, [form, bmvgAuto](ui::Control&) {
        // Acts only when automatic calculation is switched on while BMVG is still off.
        if (!bmvgAuto->Checked() || form->K("BMVGcheckBox").Checked()) return;
        Dialog().Meldung(kMeldungBmvgAktivieren);
        form->K("BMVGcheckBox").SetChecked(true);
    });
    ui::CheckBox* lst = &f.K("LstBerechnen");
    v.OnClick(*lst, [form, lst](ui::Control&) {
        // A computed tax gets the button colour, an entered one the window colour.
        const ui::Color farbe = lst->Checked() ? ui::clBtnFace : ui::clWindow;
        form->E("LohnsteuerBetragEdit").SetColor(farbe);
        form->E("GrundlageLSTEdit").SetColor(farbe);
    });
    v.Klick("Button8", [form] {
        // 2.5% of the BMVG amount: 1000 gives "25.00".
        form->E("MVzuschlagEdit").SetText(ZweiStellen(StrToFloat(form->E("BMVGbetragEdit").Text()) * 2.5L / 100));
    });
    // Change only strips non-digits; the 1 to 30 range is enforced on exit.
    v.OnChange(f.TageMaxSV, [form](ui::Control&) { form->TageMaxSV.SetText(NurZiffern(form->TageMaxSV.Text())); });
    v.OnExit(f.TageMaxSV, [form](ui::Control&) { TageMaxSVExit(*form); });
    // The payroll's days and the part-month calculator's day count stay equal.
    ui::Edit* svTage = &f.E("SV_Lohn_TageEdit");
    // The part-month calculator gets the cleaned text whenever that hook is set.
    v.OnChange(*svTage, [svTage](ui::Control&) {
        svTage->SetText(ZahlText(svTage->Text()));
        if (TPersForm::TeilGehaltTageSetzen) TPersForm::TeilGehaltTageSetzen(svTage->Text());
    });
    struct Grenze {
        const char* feld;
        int hoechstens;
    };
    // Capped on leaving, e.g. "15" in WERK_Edit becomes 12; there is no lower bound.
    for (const Grenze g : {Grenze{"WERK_Edit", 12}, Grenze{"UEBMO_Edit", 12}, Grenze{"ArtDesLohnzettelsEdit", 99}}) {
        const int hoechstens = g.hoechstens;
        v.OnExit(g.feld, [hoechstens](ui::Control& c) {
            c.SetText(NurZiffern(c.Text()));
            if (StrToInt(c.Text()) > hoechstens) c.SetText(IntToStr(hoechstens));
        });
    }

    // Hints, amounts on leaving and on every change.
    for (const char* name : {"UrlaubsKontoTageEdit", "ZeitKontoStdEdit", "TageMaxSV", "ExekutionEdit",
                             "ArtDesLohnzettelsEdit", "SV_Lohn_TageEdit", "ENTW_Edit", "PREI_Edit", "WERK_Edit",
                             "BPEND_Edit", "UEBMO_Edit", "BSROL_Edit"})
        v.OnEnter(name, [form](ui::Control& c) { FeldHinweisZeigen(*form, c); });
    // These amounts are cleaned on leaving, the two below on every change.
    for (const char* name : {"ExekutionEdit", "ENTW_Edit", "PREI_Edit", "BPEND_Edit", "BSROL_Edit"}) {
        ui::Edit* e = &f.E(name);
        v.OnExit(*e, [e](ui::Control&) { BetragsfeldBereinigen(*e); });
    }
    for (const char* name : {"Einkommen", "KrankenschEdit"}) {
        ui::Edit* e = &f.E(name);
        v.OnChange(*e, [e](ui::Control&) { BetragsfeldBereinigen(*e); });
    }
}

}  // namespace qz
