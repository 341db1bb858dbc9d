/*
 * Builds the report options dialog. Its fields clean their own input as it is typed, and on OK it
 * saves the options, empties the report file and passes itself to the report dispatch. The first
 * dialog created becomes the instance DruOptForm returns, until it is destroyed. The constructor
 * sets defaults and hints and connects handlers. FormCreate then places fields, fills lists and
 * hides most option groups, while FormShow and the report key decide what shows and whether OK is
 * enabled. druckOKClick cleans every field again before the options are saved, so saved and
 * dispatched values follow the same rules as typed ones.
 */
#include "reportui/druoptform.h"

#include <stdexcept>

#include "core/clock.h"
#include "core/errors.h"
#include "core/files.h"
#include "core/helpers.h"
#include "core/numconv.h"
#include "data/aktueller_dienstgeber.h"
#include "data/begleitprogramme.h"
#include "data/dsgvo.h"
#include "editions/edition.h"
#include "reportui/berichtanzeigen.h"
#include "reportui/dispatch.h"
#include "reportui/druckoptionen.h"
#include "ui/dialogs.h"
#include "ui/shell.h"

namespace qz {

namespace {

// Only the first dialog created registers here; the destructor clears it only when it is that same
// dialog.
TDruOptForm* instanz = nullptr;

// Shown when the report file cannot be emptied; the dispatch still runs after it.
const char* const kBerichtDateiFehler =
    "Der Bericht kann derzeit nicht erstellt werden. Komponenten werden von einem anderen Programm (z.B. Word "
    "oder Excel) oder von einem anderen Benutzer verwendet bzw. sind nicht verfügbar. Beenden Sie bitte alle "
    "Programme und starten Sie brelixon neu!";

// Value of a text of digits; texts too long for a number count as very large.
long long Ziffernwert(const std::string& ziffern) {
    // Empty text gives 0. More than 15 digits gives the fifteen-nines cap, so stoll never sees a
    // number too long for it. "00012" gives 12.
    if (ziffern.empty()) return 0;
    if (ziffern.size() > 15) return 999999999999999LL;
    return std::stoll(ziffern);
}

void Zeigen(std::initializer_list<ui::Control*> controls, bool sichtbar) {
    for (ui::Control* c : controls) c->SetVisible(sichtbar);
}

}  // namespace

// Throws logic_error while no dialog exists; DruOptFormVorhanden tells beforehand.
TDruOptForm& DruOptForm() {
    if (!instanz) throw std::logic_error("Der Dialog TDruOptForm ist nicht angelegt");
    return *instanz;
}

bool DruOptFormVorhanden() { return instanz != nullptr; }

// With edition year Y and first report year F, a four-digit year below Y other than F becomes Y.
// Shorter texts are left as they are, so typing can go on digit by digit.
std::string JahrRegel(const std::string& ziffern) {
    const Edition& e = AktuelleEdition();
    const long long jahr = Ziffernwert(ziffern);
    std::string r = ziffern;
    if (jahr != e.berichtErstesJahr && jahr < e.jahr && ziffern.size() == 4) r = IntToStr(e.jahr);
    // Checked on the result: any year above the upper bound, including a capped over-long digit
    // text, also becomes the edition year.
    if (Ziffernwert(r) > e.berichtJahrObergrenze) r = IntToStr(e.jahr);
    return r;
}

TDruOptForm::TDruOptForm() : Form("TDruOptForm") {
    SetCaption("Optionen für Bericht");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetClientSize(685, 512);
    SetFont({.name = "Arial", .size = 8});

    DruckErgebnis.SetFontStyle(true);
    DatumVorschlagenCheckBox.SetChecked(true);
    DGACheckBox.SetChecked(true);
    KontierungCheckBox.SetChecked(true);
    LohnartenDetailCheckBox.SetChecked(true);
    ELDADateiCheckBox.SetChecked(true);
    RueckVerrAV56CheckBox.SetVisible(false);
    RueckVerrAV56SpeedButton.SetVisible(false);
    VorschreiberCB.SetVisible(false);
    geringfAlterUV_CB.SetVisible(false);
    LohnzettelArt5CheckBox.SetVisible(false);
    ELDA_Satzaufbau_Label.SetVisible(false);
    AnzMalusArbEdit.SetMaxLength(3);
    AnzMalusAngEdit.SetMaxLength(3);
    ELDASatzartComboBox.SetStyle(ui::ComboStyle::DropDownList);
    LohnzettelSatzartComboBox.SetStyle(ui::ComboStyle::DropDownList);
    StatusBar1.SetAlign(ui::Align::Bottom);
    druckOK.SetDefault(true);
    for (ui::Button* b : {&SpeedButton1, &SpeedButton2, &SpeedButton3, &SpeedButton4, &KostenstellenSpeedButton,
                          &RueckVerrAV56SpeedButton}) {
        b->SetKind(ui::ButtonKind::Speed);
        b->SetFlat(true);
    }

    // Hints: the status bar shows them when a field is entered.
    AbfrageJahrEdit.SetHint("Berichtzeitraum Jahr");
    AbfrageJahrEdit.SetChangeOnCompletion(true);
    AbfrageMonatVonEdit.SetHint("Berichtzeitraum von Monat");
    AbfrageMonatBisEdit.SetHint("Berichtzeitraum bis Monat");
    vonTagEdit.SetHint("Berichtzeitraum von Tag");
    bisTagEdit.SetHint("Berichtzeitraum bis Tag");
    Label13.SetHint("optional abweichend");
    nurEinePersNrEdit.SetHint("nur für Personal-Nr. / leeres Feld = ALLE DN einbeziehen");
    nurStandortEdit.SetHint("erstellen Sie den Bericht getrennt nach Standorten (leer = keine Standorte-Trennung)");
    SpeedButton3.SetHint("Standort-Daten bearbeiten");
    KostenstelleEdit.SetHint("nur für Kostenstelle / leeres Feld = ALLE Kostenstellen einbeziehen");
    KostenstellenSpeedButton.SetHint("Kostenstellen bearbeiten");
    KommunalstEdit.SetHint("Kommunalsteuer % -Satz");
    DBedit.SetHint("Dienstgeberbeitrag FLAG %");
    DZedit.SetHint("Dienstgeberzuschlag % (setzen Sie den aktuellen %-Satz ein)");
    DZButton.SetHint("öffnet die Tabelle mit den DZ %-Sätzen für die Bundesländer");
    DGACheckBox.SetHint("Bericht mit Dienstgeberabgabe für Wien erstellen");
    DGAAnzMitarbCBox.SetHint("Anzahl Dienstnehmer in Wien");
    Wochen.SetHint("Anzahl Wochen/Monat für DGA");
    DGAabzugEdit.SetHint("abzüglich Wochen für die DGA entfällt (z.B. DN erst in der 3. Woche eigestellt...)");
    DGABeitrag.SetHint("DGA Beitrag je DN und Woche");
    befreitDGA.SetHint("von DGA befreite DN");
    AnzMalusArbEdit.SetHint("Anzahl Arbeiter (Malus)");
    AnzMalusAngEdit.SetHint("Anzahl Angestellte (Malus)");
    MalusArbEdit.SetHint("Malusbetrag EUR");
    MalusAngEdit.SetHint("Malusbetrag EUR");
    unbezUrlEdit.SetHint("Beitragsgrundlage für unbezahlten Urlaub");
    CheckBox1.SetHint("Bericht zum Export in Excel erstellen (brelixon.csv)");
    ELDADateiCheckBox.SetHint("Daten zur elektronischen Übermittlung erstellen");
    LohnartenDetailCheckBox.SetHint("Lohnarten werden detailliert dargestellt");
    RueckVerr.SetHint("Rückverrechnung von SV-Beiträgen gem. NEUFÖG");
    ELDASatzartComboBox.SetHint("Auswahl");
    LohnzettelSatzartComboBox.SetHint("Auswahl");
    ELDATestDatenCheckBox.SetHint("Testdaten für eine Testübermittlung erstellen");
    KontierungCheckBox.SetHint("Konten zum Kontierungsvorschlag anzeigen");
    LohnzettelArt5CheckBox.SetHint(
        "Entfall des Arbeitslosenversicherungsbeitrages für Männer ab 56 (übermittlung ab 2007/05)");
    VorschreiberCB.SetHint("dem DG werden die Beiträge von der SV vorgeschrieben");
    RueckVerrAV56SpeedButton.SetHint("Grundlagen für Rückverrechnung erfassen ...");

    // The handlers are in place before FormCreate sets the field texts.
    HandlerVerbinden();
    if (!instanz) instanz = this;
    FormCreate();
}

TDruOptForm::~TDruOptForm() {
    if (instanz == this) instanz = nullptr;
}

void TDruOptForm::HandlerVerbinden() {
    // Makes a change handler that rewrites the control's own text through the given rule.
    auto bereinigen = [](std::string (*regel)(std::string_view)) {
        return [regel](ui::Control& c) { c.SetText(regel(c.Text())); };
    };
    AbfrageMonatVonEdit.OnChange = [this](ui::Control&) { AbfrageMonatVonEditChange(); };
    AbfrageJahrEdit.OnChange = [this](ui::Control&) { AbfrageJahrEditChange(); };
    for (ui::Edit* e : {&AbfrageMonatBisEdit, &vonTagEdit, &bisTagEdit, &befreitDGA, &AnzMalusArbEdit, &AnzMalusAngEdit,
                        &ZeilenEdit}) {
        e->OnChange = bereinigen(NurZiffern);
    }
    // The DGA count box follows the same digits-only rule as the edit fields.
    DGAAnzMitarbCBox.OnChange = bereinigen(NurZiffern);
    for (ui::Edit* e : {&nurEinePersNrEdit, &nurStandortEdit}) e->OnChange = bereinigen(NurZiffernOderLeer);
    for (ui::Edit* e : {&KommunalstEdit, &DBedit, &DZedit, &Wochen, &DGAabzugEdit, &DGABeitrag, &MalusArbEdit,
                        &MalusAngEdit, &unbezUrlEdit, &AufloesAbgEdit, &N64Edit}) {
        e->OnChange = bereinigen(ZahlText);
    }
    KostenstelleEdit.OnChange = [this](ui::Control&) { KostenstelleEditChange(); };
    SVvonEdit.OnChange = [this](ui::Control&) { SVEditChange(SVvonEdit); };
    SVbisEdit.OnChange = [this](ui::Control&) { SVEditChange(SVbisEdit); };

    // On leaving, these must parse as numbers; the StrToFloat result is discarded, so the call
    // serves only as a check.
    for (ui::Edit* e : {&DBedit, &DZedit, &DGABeitrag}) {
        e->OnExit = [this, e](ui::Control&) { ZahlPruefen(*e); };
    }
    for (ui::Edit* e : {&MalusArbEdit, &MalusAngEdit, &unbezUrlEdit, &AufloesAbgEdit, &N64Edit}) {
        e->OnExit = [this, e](ui::Control&) { BetragFormatieren(*e); };
    }
    // An empty line count becomes "0" on leaving.
    ZeilenEdit.OnExit = [this](ui::Control&) { ZeilenEditExit(); };

    // Entering a field shows its hint in the status bar.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &AbfrageMonatVonEdit, &AbfrageMonatBisEdit, &AbfrageJahrEdit, &vonTagEdit, &bisTagEdit,
             &nurEinePersNrEdit, &nurStandortEdit, &KostenstelleEdit, &KommunalstEdit, &DBedit, &DZedit,
             &DGAAnzMitarbCBox, &Wochen, &DGAabzugEdit, &DGABeitrag, &AnzMalusArbEdit, &AnzMalusAngEdit,
             &MalusArbEdit, &MalusAngEdit, &unbezUrlEdit, &CheckBox1, &ELDADateiCheckBox, &LohnartenDetailCheckBox,
             &RueckVerr, &ELDASatzartComboBox, &LohnzettelSatzartComboBox, &ELDATestDatenCheckBox, &DZButton,
             &DGACheckBox, &KontierungCheckBox, &LohnzettelArt5CheckBox}) {
        // The hint is read from the sender, so one handler serves every listed control.
        c->OnEnter = [this](ui::Control& sender) { Status("Hinweis: " + sender.Hint()); };
    }
    AufloesAbgEdit.OnEnter = [this](ui::Control&) {
        Status("Hinweis: Auflösungsabgabe gem. § 2a des Arbeitsmarktpolitik-Finanzierungsgesetzes (AMPFG)");
    };
    N64Edit.OnEnter = [this](ui::Control&) {
        Status("Hinweis: pauschalierte Abgabe der Kranken- und Pensionsversicherung für mehrere geringf. DV");
    };
    // Entering OK clears the status bar.
    druckOK.OnEnter = [this](ui::Control&) { Status(""); };

    CheckBox1.OnClick = [this](ui::Control&) { CheckBox1Click(); };
    ELDADateiCheckBox.OnClick = [this](ui::Control&) { ELDADateiCheckBoxClick(); };
    druckOK.OnClick = [this](ui::Control&) { druckOKClick(); };
    Abbrechen.OnClick = [this](ui::Control&) { AbbrechenClick(); };
    Abbrechen.SetCancel(true);  // Escape
    SpeedButton1.OnClick = [this](ui::Control&) { SpeedButton1Click(); };
    // This button closes without the visibility reset that Abbrechen does.
    SpeedButton2.OnClick = [this](ui::Control&) { Close(); };
    SpeedButton3.OnClick = [this](ui::Control&) { SpeedButton3Click(); };
    KostenstellenSpeedButton.OnClick = [this](ui::Control&) { KostenstellenSpeedButtonClick(); };
    RueckVerrAV56SpeedButton.OnClick = [this](ui::Control&) { RueckVerrAV56SpeedButtonClick(); };
    DZButton.OnClick = [this](ui::Control&) { DZButtonClick(); };
    AuslandstaetHilfeLabel.OnClick = [this](ui::Control&) { AuslandstaetHilfeLabelClick(); };
    SpeedButton4.OnClick = [this](ui::Control&) { SpeedButton4Click(); };
    Label10.OnClick = [this](ui::Control&) { Label10Click(); };
    OnShow = [this](ui::Control&) { FormShow(); };
    OnClose = [this](ui::Form&, ui::CloseAction&) { FormClose(); };
}

void TDruOptForm::FormCreate() {
    ZeilenLabel.SetTop(212);
    ZeilenEdit.SetBounds(152, 208, ZeilenEdit.Width(), ZeilenEdit.Height());
    nurEinePersNrLabel.SetLeft(75);
    nurEinePersNrEdit.SetLeft(152);

    // The count box offers 0 to 200, 201 entries.
    for (int i = 0; i <= 200; ++i) DGAAnzMitarbCBox.Items().Add(IntToStr(i));

    Zeigen({&DGAabzugEdit, &befreitDGA, &Label2, &DGAabzugLabel, &bisTagEdit, &vonTagEdit}, false);

    // The constructor checks this box, so these defaults apply at creation: months 1 to 1, and the
    // current year, or the edition year when today lies before the first report year.
    if (DatumVorschlagenCheckBox.Checked()) {
        AbfrageMonatVonEdit.SetText("1");
        AbfrageMonatBisEdit.SetText("1");
        const int jahr = Heute().jahr;
        const Edition& e = AktuelleEdition();
        AbfrageJahrEdit.SetText(IntToStr(jahr < e.berichtErstesJahr ? e.jahr : jahr));
    }

    // The DB rate comes from the edition; DZ and municipal tax start with fixed values.
    DBedit.SetText(AktuelleEdition().dbSatz);
    DZedit.SetText("0,42");
    KommunalstEdit.SetText("3");

    // All these groups start hidden; the report setup shows the ones a report needs.
    Zeigen({&DBedit, &DZedit, &KommunalstEdit, &DBlabel, &DZlabel, &KommunalstLabel, &RueckVerr, &ELDADateiCheckBox,
            &ELDATestDatenCheckBox, &ELDASatzartLabel, &ELDASatzartComboBox, &LohnzettelSatzartLabel,
            &LohnzettelSatzartComboBox, &LohnzettelArt5CheckBox, &AufloesAbgabePanel, &N64Edit, &Label9, &Label10,
            &Label11, &AnzMalusArbEdit, &MalusArbEdit, &AnzMalusAngEdit, &MalusAngEdit, &MalusArbLabel,
            &MalusAngLabel, &unbezUrlEdit, &unbezUrlLabel, &nurEinePersNrEdit, &nurEinePersNrLabel, &nurStandortEdit,
            &nurStandortLabel, &SpeedButton3, &CheckBox1, &CSVimage},
           false);
    ELDADateiCheckBox.SetCaption(kELDADateiText);

    ELDASatzartComboBox.Items().Assign({"Beitragsnachweisung", "Nachtrag/Gutschrift Beitragsnachweisung",
                                        "Storno Beitragsnachweisung", "Storno Nachtrag/Gutschrift Beitragsnachw."});
    // Index 0 is the starting choice of each list.
    ELDASatzartComboBox.SetItemIndex(0);
    LohnzettelSatzartComboBox.Items().Assign({"Lohnzettel", "Storno Lohnzettel, Korrektur",
                                              "Fehlerindikator = LZ Finanz ohne Fehlerhinweis übernehmen"});
    LohnzettelSatzartComboBox.SetItemIndex(0);
}

void TDruOptForm::FormShow() {
    if (AktuelleEdition().optionenKopfAnpassen) {
        Image3.SetWidth(ClientWidth());
        Image2.SetLeft(ClientWidth() - Image2.Width());
        VorschreiberCB.Hide();
    }
    // The SV month fields are hidden again on every show.
    Zeigen({&Label12, &Label13, &SVvonEdit, &SVbisEdit}, false);
    // The dissolution levy is reset to "0,00" on every show, so its value does not carry over
    // between runs.
    AufloesAbgEdit.SetText("0,00");
    // The ELDA sub-controls stay hidden while the file box is unchecked; ELDADateiCheckBoxClick
    // shows them again.
    if (!ELDADateiCheckBox.Checked()) Zeigen({&ELDASatzartComboBox, &ELDASatzartLabel, &ELDATestDatenCheckBox}, false);
    DZButton.SetEnabled(static_cast<bool>(DZTabelleZeigen));
    RueckVerrAV56SpeedButton.SetEnabled(static_cast<bool>(RueckVerrAV56Zeigen));
}

void TDruOptForm::FormClose() {
    Zeigen({&LohnartenDetailCheckBox, &KostenstelleLabel, &KostenstelleEdit, &KostenstellenSpeedButton}, false);
}

// The key is shown in DruckErgebnis; OK is enabled only for keys BerichtVerfuegbar accepts.
void TDruOptForm::BerichtsschluesselSetzen(const std::string& schluessel) {
    DruckErgebnis.SetCaption(schluessel);
    druckOK.SetEnabled(BerichtVerfuegbar(schluessel));
}

// "&OK" ---------------------------------------------------------------------

void TDruOptForm::druckOKClick() {
    // Data-protection log; skipped silently while another entry is written.
    if (AktuelleEdition().dsgvoProtokoll) DsgvoProtokollieren(AktuellerDienstgeber, "Bericht " + Berichtsschluessel());

    auto reinigen = [](std::initializer_list<ui::Control*> felder, std::string (*regel)(std::string_view)) {
        for (ui::Control* f : felder) f->SetText(regel(f->Text()));
    };
    // Cleans every field before saving: amounts and rates through ZahlText, counts and days
    // through NurZiffern, and optional filters through NurZiffernOderLeer, which lets them stay
    // empty.
    reinigen({&KommunalstEdit, &DBedit, &DZedit, &DGAAnzMitarbCBox, &Wochen, &DGAabzugEdit, &DGABeitrag, &befreitDGA},
             ZahlText);
    // Digits first, then JahrRegel: the same two steps as AbfrageJahrEditChange.
    AbfrageJahrEdit.SetText(NurZiffern(AbfrageJahrEdit.Text()));
    AbfrageJahrEdit.SetText(JahrRegel(AbfrageJahrEdit.Text()));
    reinigen({&vonTagEdit, &AbfrageMonatVonEdit, &bisTagEdit, &AbfrageMonatBisEdit}, NurZiffern);
    reinigen({&nurStandortEdit, &nurEinePersNrEdit}, NurZiffernOderLeer);
    reinigen({&AnzMalusArbEdit, &AnzMalusAngEdit}, NurZiffern);
    reinigen({&MalusArbEdit, &MalusAngEdit, &unbezUrlEdit}, ZahlText);
    reinigen({&KostenstelleEdit}, NurZiffernOderLeer);
    reinigen({&ZeilenEdit}, NurZiffern);

    // The options are saved before the report is made. The per-month DGA options are saved only
    // when the DGA count box is visible.
    DruckOptionenSpeichern(*this);
    if (DGAAnzMitarbCBox.Visible()) DGADruckOptionenSpeichern(*this);

    try {
        // The report file is replaced with empty content before the dispatch; a failure only shows
        // the message, and the dispatch still runs.
        DateiErsetzen(BerichtsdateiName, std::string_view());
    } catch (const Fehler&) {
        Dialog().Meldung(kBerichtDateiFehler);
    }

    druckOptionOK();
}

// The dispatch sees the dialog with its groups still visible; only afterwards are they hidden and
// the dialog closed.
void TDruOptForm::druckOptionOK() {
    BerichtDispatch(*this);
    DruckOptionenZuruecksetzen();
    Close();
}

// Hides every report-specific group and restores the ELDA caption, which the report setup may have
// changed.
void TDruOptForm::DruckOptionenZuruecksetzen() {
    Zeigen({&RueckVerr, &ELDADateiCheckBox, &ELDATestDatenCheckBox, &ELDASatzartLabel, &ELDASatzartComboBox,
            &LohnzettelSatzartLabel, &LohnzettelSatzartComboBox, &LohnzettelArt5CheckBox, &AufloesAbgabePanel, &Label9,
            &Label11, &N64Edit, &Label10, &AnzMalusArbEdit, &MalusArbEdit, &AnzMalusAngEdit, &MalusAngEdit,
            &MalusArbLabel, &MalusAngLabel, &unbezUrlLabel, &unbezUrlEdit, &nurEinePersNrEdit, &nurEinePersNrLabel,
            &bisTagEdit, &vonTagEdit, &DGAabzugEdit, &befreitDGA, &Label2, &DGAabzugLabel, &RueckVerrAV56SpeedButton,
            &RueckVerrAV56CheckBox, &nurStandortLabel, &nurStandortEdit, &SpeedButton3, &CheckBox1, &CSVimage,
            &geringfAlterUV_CB},
           false);
    ELDADateiCheckBox.SetCaption(kELDADateiText);
}

// Cancel hides the foreign-activity, line-count and account controls besides what the reset hides.
void TDruOptForm::AbbrechenClick() {
    DruckOptionenZuruecksetzen();
    Zeigen({&MitAuslandsTaetPar3CheckBox, &AuslandstaetHilfeLabel, &ZeilenEdit, &ZeilenLabel, &KontierungCheckBox},
           false);
    Close();
}

// Input handling --------------------------------------------------------------

void TDruOptForm::AbfrageMonatVonEditChange() {
    // While date suggestion is on, the bis month follows the von month as it is typed.
    if (!DatumVorschlagenCheckBox.Checked()) return;
    AbfrageMonatVonEdit.SetText(NurZiffern(AbfrageMonatVonEdit.Text()));
    AbfrageMonatBisEdit.SetText(AbfrageMonatVonEdit.Text());
}

void TDruOptForm::AbfrageJahrEditChange() {
    AbfrageJahrEdit.SetText(NurZiffern(AbfrageJahrEdit.Text()));
    AbfrageJahrEdit.SetText(JahrRegel(AbfrageJahrEdit.Text()));
}

// An empty field gets the button-face color; a non-empty one is cut to digits and kept within
// month 1 to 12: "0" becomes empty and "15" becomes "12".
void TDruOptForm::SVEditChange(ui::Edit& feld) {
    if (!feld.Text().empty()) feld.SetText(NurZiffern(feld.Text()));
    feld.SetColor(feld.Text().empty() ? ui::clBtnFace : ui::clWindow);
    if (feld.Text().empty()) return;
    const long long monat = Ziffernwert(feld.Text());
    if (monat < 1) {
        feld.SetText("");
    } else if (monat > 12) {
        feld.SetText("12");
    }
}

void TDruOptForm::KostenstelleEditChange() {
    KostenstelleEdit.SetText(NurZiffernOderLeer(KostenstelleEdit.Text()));
    // A cost-centre filter unchecks the ELDA file option.
    if (!KostenstelleEdit.Text().empty()) ELDADateiCheckBox.SetChecked(false);
}

// ExcelExport is shared state, read by BerichtAnzeigen and the viewer's Excel button.
void TDruOptForm::CheckBox1Click() { ExcelExport = CheckBox1.Checked(); }

void TDruOptForm::ELDADateiCheckBoxClick() {
    // In MBGM mode the box leaves visibility alone. Otherwise checking shows the sub-controls only
    // for the "Beitragsnachweisung" report, and unchecking always hides them.
    if (MbgmModusAktiv()) return;
    if (ELDADateiCheckBox.Checked()) {
        if (Berichtsschluessel() == "Beitragsnachweisung") {
            Zeigen({&ELDASatzartComboBox, &ELDASatzartLabel, &ELDATestDatenCheckBox}, true);
        }
    } else {
        Zeigen({&ELDASatzartComboBox, &ELDASatzartLabel, &ELDATestDatenCheckBox}, false);
    }
}

void TDruOptForm::ZahlPruefen(ui::Edit& feld) { StrToFloat(feld.Text()); }

// A lone "-" (spaces around it allowed) or text ending in '-' becomes "0" before the check; e.g.
// "12-" gives "0". The value is then normalised with ZahlText and shown through BetragText15.
void TDruOptForm::BetragFormatieren(ui::Edit& feld) {
    std::string text = feld.Text();
    std::string getrimmt = text;
    getrimmt.erase(0, getrimmt.find_first_not_of(' '));
    getrimmt.erase(getrimmt.find_last_not_of(' ') + 1);
    if (getrimmt == "-") feld.SetText("0");
    if (!feld.Text().empty() && feld.Text().back() == '-') feld.SetText("0");
    StrToFloat(feld.Text());
    feld.SetText(BetragText15(StrToFloat(ZahlText(feld.Text()))));
}

void TDruOptForm::ZeilenEditExit() {
    if (ZeilenEdit.Text().empty()) ZeilenEdit.SetText("0");
}

// Buttons -------------------------------------------------------------------------

void TDruOptForm::SpeedButton1Click() { DokumentOeffnen("QZ_Handbuch.pdf"); }

// The hint goes to the status bar, then the site editing starts for the current employer.
void TDruOptForm::SpeedButton3Click() {
    Status("Hinweis: " + SpeedButton3.Hint());
    StandortpflegeStarten(AktuellerDienstgeber);
}

void TDruOptForm::KostenstellenSpeedButtonClick() {
    Status("Hinweis: " + KostenstellenSpeedButton.Hint());
    KostenstellenpflegeStarten(AktuellerDienstgeber);
}

void TDruOptForm::RueckVerrAV56SpeedButtonClick() {
    if (RueckVerrAV56Zeigen) RueckVerrAV56Zeigen();
}

void TDruOptForm::DZButtonClick() {
    if (DZTabelleZeigen) DZTabelleZeigen();
}

void TDruOptForm::AuslandstaetHilfeLabelClick() {
    Dialog().Meldung(
        "Bei Vorliegen von teilweiser Auslandstätigkeit (§ 3 Abs. 1 Z 10 oder Z 11 EStG 1988) ist für diese "
        "Tätigkeit ein eigener Lohnzettel auszustellen.");
}

void TDruOptForm::SpeedButton4Click() { Dialog().Meldung(AufloesungsabgabeHinweis()); }

void TDruOptForm::Label10Click() {
    Dialog().Meldung(
        std::string("Beitragsgrundlage für Rückverrechnungen oder Nachzahlungen der Dienstgeberabgabe (pauschalierte "
                    "Abgabe der Kranken- und Pensionsversicherung für mehrere geringf. DV)") +
        " steht Ihnen die Verrechnungsgruppe N64 (16,40 %) zur Verfügung. Bei kürzer als einem Monat vereinbarten DV "
        "ist die BGR zB N14k plus" +
        " die Verrechnungsgruppe N64 zu verwenden. Siehe auch Arbeitsbehelf der SV.");
}

}  // namespace qz
