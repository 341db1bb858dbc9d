/*
 * Drives the employee and payroll screen. The constructor builds the layout through Aufbauen,
 * looks up the named controls, creates the field helper and the notice panel, lets the screen's
 * parts add their controls and sets the design defaults. It then binds the screen's own handlers
 * and afterwards the parts' handlers, and registers the global PersForm. FormCreate is queued to
 * fill the lists and the defaults for a new employee. Choosing an employee, from the list or with
 * the navigation buttons, goes through DienstnehmerLaden, which reads the record before changing
 * anything on screen. Changes to month, year or settlement clear the period fields and reload the
 * payroll into the form. The wage-type window is passed in and receives the callback for loading
 * the previous month.
 */
#include "entry/persform.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "core/clock.h"
#include "core/files.h"
#include "core/helpers.h"
#include "core/numconv.h"
#include "data/aktueller_dienstgeber.h"
#include "data/dienstgeber.h"
#include "data/dsgvo.h"
#include "data/personaldatei.h"
#include "data/satzdatei.h"
#include "entry/beitragsgruppenfelder.h"
#include "entry/feldhinweise.h"
#include "entry/jahressechstel_hilfe.h"
#include "entry/lst_testbefehle.h"
#include "entry/persform_felder.h"
#include "entry/persform_verdrahtung.h"
#include "entry/plausibilitaet.h"
#include "entry/seitenbefehle.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/shell.h"

namespace qz {

namespace {

// Used by PersNrEditChange: dark red marks an existing folder or notes file, grey marks a missing
// one.
constexpr ui::Color kGrau = ui::Rgb(128, 128, 128);
constexpr ui::Color kDunkelrot = ui::Rgb(128, 0, 0);

// The contribution groups of the drop-down list, with its separators and
// headings.
constexpr std::array<const char*, 160> kBeitragsgruppenListe = {
    "A1",   "A13",  "A1l",  "A2",   "A2l",  "A2lu", "A2u",  "A3lu", "A3u",  "A3v",
    "A3y",  "A4lu", "A4u",  "A4v",  "A4y",  "A7v",  "A7y",  "A8v",  "A8y",  "D1",
    "D1e",  "D1p",  "D2",   "D2p",  "D2pu", "D2u",  "D2x",  "D3b",  "D3l",  "D3u",
    "D3w",  "D4b",  "D4l",  "D4pu", "D4u",  "D4xu", "D7b",  "D7l",  "D7w",  "D8b",
    "D8l",  "D8w",  "L14",  "L14u", "L1r",  "L2r",  "L2ru", "L4ru", "L3ru", "M1r",
    "M24",  "M24u", "M2r",  "M2ru", "M4ru", "N12o", "N13o", "N14",  "N14u", "N21r",
    "N22r", "N22u", "N23a", "N23u", "N24",  "N24u", "N72",  "N74",  "NKand", "-",
    "Geringf. ab 2017:", "N14k", "N14o", "N24k", "N24o", "L14k", "L14o", "M24k", "M24o", "-",
    "Lehrlinge seit 2016:", "A3z", "A3x", "D3z", "D3x", "D3j", "alte Beitragsgruppen:", "A11", "A11l", "A12",
    "A12l", "A12u", "A13u", "A1a",  "A1p",  "A1t",  "A22u", "A23u", "A2a",  "A2au",
    "A2o",  "A2p",  "A2pu", "A2t",  "A2tu", "A4au", "A4pu", "A4tu", "A4z",  "A6p",
    "A7pu", "D1t",  "D2eu", "D2k",  "D2o",  "D2t",  "D2tu", "D3c",  "D3pu", "D4eu",
    "D4tu", "D4z",  "D6",   "D7",   "D7u",  "G12p", "G13u", "G22p", "G23u", "J1",
    "J1a",  "J1l",  "J1p",  "J1r",  "J1t",  "J3u",  "K22",  "K23u", "N13u", "N13x",
    "N22p", "N23c", "P11p", "P12p", "P12u", "P13u", "Q15",  "Q15u", "Q25",  "Q25u",
    "S21r", "T22",  "T23u", "Y1",   "Y1e",  "Y1p",  "Y1r",  "Y1t",  "Z22",  "Z23u",
};

// FormCreate joins these paragraphs into the Pendlereuro memo, each followed by a blank line.
constexpr std::array<const char*, 5> kPendlerEuro = {
    "Pendlerinnen/Pendlern steht zusätzlich zur Pendlerpauschale der Pendlereuro, der abhängig von der Entfernung "
    "zum Arbeitsplatz ist, als steuerlicher Absetzbetrag zur Verfügung. Voraussetzung ist der Anspruch auf ein "
    "Pendlerpauschale. ",
    "Der Pendlereuro ist ein Jahresbetrag und wird berechnet, indem die Entfernung zwischen Wohnung und "
    "Arbeitsstätte mit \"zwei\" multipliziert wird. ",
    "Der Pendlereuro steht Bezieherinnen/Beziehern des sogenannten \"großen\" und des \"kleinen\" "
    "Pendlerpauschales gleichermaßen zu. Für Teilzeitkräfte wird der Pendlereuro wie das Pendlerpauschale "
    "aliquotiert.",
    "Anders als das Pendlerpauschale vermindert der Pendlereuro als Absetzbetrag direkt die Lohnsteuer.",
    "Der Pendlereuro kann vom Dienstgeber monatlich berücksichtigt werden oder im Rahmen des "
    "Veranlagungsverfahrens (Arbeitnehmerveranlagung L1) geltend gemacht werden.",
};

// The list entry of an employee, as the list spells it.
std::string ListenEintrag(const std::string& famName, const std::string& nummer) {
    // For example, the name "Berg" and number "7" give "Berg | Nr. 7".
    return famName + " | Nr. " + nummer;
}

// The personnel number of a list entry: every character after the marker
// "| Nr. ", whose characters are found one after the other (not
// necessarily next to each other).
std::string EintragsNummer(const std::string& eintrag) {
    // Walks the entry and advances through the marker whenever the next marker character appears;
    // every character after the marker is complete forms the number. "Berg | Nr. 7" gives "7", and
    // the empty first list entry gives an empty string, which PersonalNrComboBoxChange treats as
    // no choice.
    static constexpr std::string_view kMarke = "| Nr. ";
    std::size_t gefunden = 0;
    std::string nummer;
    for (char c : eintrag) {
        if (gefunden < kMarke.size()) {
            if (c == kMarke[gefunden]) ++gefunden;
        } else {
            nummer += c;
        }
    }
    return nummer;
}

}  // namespace

// aufgebaut_ is declared before the control references, so Aufbauen has created every control
// before the Get, C, E and K lookups by name run. felder_ comes last and receives the finished
// form.
TPersForm::TPersForm(TPersFormLohnarten& lohnarten, Berechnungszustand& zustand)
    : Form("TPersForm"),
      lohnarten_(lohnarten),
      zustand_(zustand),
      aufgebaut_(Aufbauen()),
      PersonalNrComboBox(C("PersonalNrComboBox")),
      PersNrEdit(E("PersNrEdit")),
      MonatComboBox(C("MonatComboBox")),
      JahrComboBox(C("JahrComboBox")),
      AbrechngComboBox(C("AbrechngComboBox")),
      TageMaxSV(E("TageMaxSV")),
      DG_Label(Get<ui::Label>("DG_Label")),
      FamNameEdit(E("FamNameEdit")),
      SVNrEdit(E("SVNrEdit")),
      BeitragsgruppeComboBox(C("BeitragsgruppeComboBox")),
      SonderZlgComboBox(C("SonderZlgComboBox")),
      AngestellterCheckBox(K("AngestellterCheckBox")),
      JSmanuellCB(K("JSmanuellCB")),
      xLabel(Get<ui::Label>("xLabel")),
      mBSGRedit(E("mBSGRedit")),
      ServiceEntgelt_eCardEdit(E("ServiceEntgelt_eCardEdit")),
      LandarbFreiEdit(E("LandarbFreiEdit")),
      LandarbFrei(Get<ui::Label>("LandarbFrei")),
      AbrechnInfoLabel(Get<ui::Label>("AbrechnInfoLabel")),
      LabelOrdner(Get<ui::Label>("LabelOrdner")),
      LabelNotizen(Get<ui::Label>("LabelNotizen")),
      Label10(Get<ui::Label>("Label10")),
      Label106(Get<ui::Label>("Label106")),
      Label220(Get<ui::Label>("Label220")),
      Label232(Get<ui::Label>("Label232")),
      Umlagen(Get<ui::GroupBox>("Umlagen")),
      mBGMPanel(Get<ui::Panel>("mBGMPanel")),
      SonderFaellePanel(Get<ui::Panel>("SonderFaellePanel")),
      ErgaenzHilfePanel(Get<ui::Panel>("ErgaenzHilfePanel")),
      ZuAbschlaegePanel(Get<ui::Panel>("ZuAbschlaegePanel")),
      mehrPanel(Get<ui::Panel>("mehrPanel")),
      PendlerEuroInfo(Get<ui::Panel>("PendlerEuroInfo")),
      MemoPendlerEuro(Get<ui::Memo>("MemoPendlerEuro")),
      MenuePanel(Get<ui::Panel>("MenuePanel")),
      Label172(Get<ui::Label>("Label172")),
      Label193(Get<ui::Label>("Label193")),
      Panel1(Get<ui::Panel>("Panel1")),
      Panel2(Get<ui::Panel>("Panel2")),
      Image20(Get<ui::Image>("Image20")),
      Image21(Get<ui::Image>("Image21")),
      Image2(Get<ui::Image>("Image2")),
      Image5(Get<ui::Image>("Image5")),
      DNSeiten(Get<ui::PageControl>("DNSeiten")),
      AbrSeiten(Get<ui::PageControl>("AbrSeiten")),
      StatusBar1(Get<ui::StatusBar>("StatusBar1")),
      Button1(Get<ui::Button>("Button1")),
      Button2(Get<ui::Button>("Button2")),
      Button3(Get<ui::Button>("Button3")),
      Button4(Get<ui::Button>("Button4")),
      Button5(Get<ui::Button>("Button5")),
      Button6(Get<ui::Button>("Button6")),
      BerechnenButon(Get<ui::Button>("BerechnenButon")),
      TageslohnButton(Get<ui::Button>("TageslohnButton")),
      BitBtn1(Get<ui::Button>("BitBtn1")),
      SpeedButton4(Get<ui::Button>("SpeedButton4")),
      SpeedButton10(Get<ui::Button>("SpeedButton10")),
      SpeedButton15(Get<ui::Button>("SpeedButton15")),
      SpeedButton16(Get<ui::Button>("SpeedButton16")),
      SpeedButton17(Get<ui::Button>("SpeedButton17")),
      SpeedButton18(Get<ui::Button>("SpeedButton18")),
      SpeedButton21(Get<ui::Button>("SpeedButton21")),
      SpeedButton24(Get<ui::Button>("SpeedButton24")),
      SpeedButton37(Get<ui::Button>("SpeedButton37")),
      felder_(std::make_unique<PersFormFelder>(*this)) {
    // The notice panel reports closing through Button9Click and saving through Button2Click, whose
    // result it receives.
    meldung_ = std::make_unique<Versichertenmeldungspanel>(*this);
    meldung_->Schliessen = [this] { Button9Click(); };
    meldung_->Speichern = [this] { return Button2Click(); };

    // The controls the parts of the screen add to the layout, in this order.
    BeitragsgruppenFelderAufbauen(*this);
    PlausibilitaetAufbauen(*this);
    SeitenbefehleAufbauen(*this);
    JahressechstelHilfeAufbauen(*this);
    LstTestbefehleAufbauen(*this);

    // Values as the screen is designed.
    E("gehoertZuStandortEdit").SetText("1");
    E("mVERGedit").SetText("1");
    E("ArtDesLohnzettelsEdit").SetText("01");
    JSmanuellCB.SetWidth(12);
    K("CheckBox32").SetChecked(true);
    K("AMPFGautoCheckBox").SetChecked(true);
    K("LstBerechnen").SetChecked(true);
    K("BMVGberechnenCheckBox").SetChecked(true);
    for (ui::Panel* p : {&SonderFaellePanel, &ZuAbschlaegePanel, &mehrPanel, &PendlerEuroInfo, &ErgaenzHilfePanel})
        p->Hide();
    // The report buttons (SpeedButton10 among them) are enabled by
    // SeitenbefehleVerbinden when their report can be made.

    // The handlers come after the creation's defaults, which they would
    // otherwise check. Each part binds the control events it owns through a
    // Verdrahtung, which refuses an event bound before: the screen's own
    // commands, then the parts.
    HandlerBinden();
    // Registered before FormCreate is queued. FormCreate runs after the screen's own handlers are
    // bound but before the parts bind theirs, so the defaults it sets reach the parts' fields
    // without those parts' filters.
    PersForm = this;
    ui::UserEvent([this] { FormCreate(); });
    FeldhinweiseVerbinden(*this);
    BeitragsgruppenFelderVerbinden(*this);
    PlausibilitaetVerbinden(*this);
    SeitenbefehleVerbinden(*this);
    JahressechstelHilfeVerbinden(*this);
    LstTestbefehleVerbinden(*this);
}

TPersForm::~TPersForm() {
    if (PersForm == this) PersForm = nullptr;
}

// All events go through one Verdrahtung named "TPersForm", which refuses a second binding of the
// same event. Button1 and SpeedButton21 both start a new employee. The buttons that open other
// windows call global callbacks only when those are installed, and SpeedButton30 and SpeedButton31
// are enabled according to whether their callback exists at binding time.
void TPersForm::HandlerBinden() {
    OnShow = [this](ui::Control&) { FormShow(); };
    OnClose = [this](ui::Form&, ui::CloseAction&) { FormClose(); };
    Verdrahtung v(*this, "TPersForm");
    v.OnChange(PersonalNrComboBox, [this](ui::Control&) { PersonalNrComboBoxChange(); });
    v.OnChange(PersNrEdit, [this](ui::Control&) { PersNrEditChange(); });
    v.OnChange(MonatComboBox, [this](ui::Control&) { MonatComboBoxChange(); });
    v.OnChange(JahrComboBox, [this](ui::Control&) { JahrComboBoxChange(); });
    v.OnChange(AbrechngComboBox, [this](ui::Control&) { AbrechngComboBoxChange(); });
    v.OnClick(SpeedButton4, [this](ui::Control&) { SpeedButton4Click(); });
    v.OnClick(SpeedButton15, [this](ui::Control&) { SpeedButton15Click(); });
    v.OnClick(SpeedButton16, [this](ui::Control&) { SpeedButton16Click(); });
    v.OnClick(SpeedButton17, [this](ui::Control&) { SpeedButton17Click(); });
    v.OnClick(SpeedButton18, [this](ui::Control&) { SpeedButton18Click(); });
    v.OnClick(Button1, [this](ui::Control&) { Button1Click(); });
    v.OnClick(SpeedButton21, [this](ui::Control&) { Button1Click(); });
    v.OnClick(Button3, [this](ui::Control&) { Close(); });
    v.OnClick(BerechnenButon, [this](ui::Control&) { BerechnenButonClick(); });
    v.OnClick(Button2, [this](ui::Control&) { Button2Click(); });
    v.OnClick(Button5, [this](ui::Control&) { Button5Click(); });
    v.OnClick(Button6, [this](ui::Control&) { Button6Click(); });
    v.OnClick(SpeedButton24, [this](ui::Control&) { SpeedButton24Click(); });
    v.OnClick(SpeedButton37, [this](ui::Control&) { SpeedButton37Click(); });
    v.OnClick(BitBtn1, [this](ui::Control&) { BitBtn1Click(); });
    v.OnClick(Button4, [](ui::Control&) {
        if (UrlaubsabfindungOeffnen) UrlaubsabfindungOeffnen();
    });
    v.OnClick(TageslohnButton, [](ui::Control&) {
        if (TageslohnOeffnen) TageslohnOeffnen();
    });
    v.OnClick(Get<ui::Button>("SpeedButton30"), [](ui::Control&) {
        if (TeilGehaltOeffnen) TeilGehaltOeffnen();
    });
    v.OnClick(Get<ui::Button>("SpeedButton31"), [](ui::Control&) {
        if (SonderzahlungOeffnen) SonderzahlungOeffnen();
    });
    Get<ui::Button>("SpeedButton30").SetEnabled(static_cast<bool>(TeilGehaltOeffnen));
    Get<ui::Button>("SpeedButton31").SetEnabled(static_cast<bool>(SonderzahlungOeffnen));
    v.OnChange(FamNameEdit, [this](ui::Control&) { InfoPanel1Ausblenden(); });
    v.OnClick(Image20, [this](ui::Control&) { InfoPanel1Ausblenden(); });
    v.OnClick(Get<ui::Label>("Info1Label"), [this](ui::Control&) { InfoPanel1Ausblenden(); });
    v.OnClick(Image21, [this](ui::Control&) { InfoPanel2Ausblenden(); });
    v.OnClick(Get<ui::Label>("Info2Label"), [this](ui::Control&) { InfoPanel2Ausblenden(); });
    // Opens the surcharge panel at a fixed place and brings it in front of the others.
    v.OnClick(Get<ui::Label>("Label252"), [this](ui::Control&) {
        ZuAbschlaegePanel.SetBounds(338, 305, 281, 225);
        ZuAbschlaegePanel.Show();
        ZuAbschlaegePanel.BringToFront();
    });
    v.OnClick(Get<ui::Label>("Label254"), [this](ui::Control&) { ZuAbschlaegePanel.Hide(); });
    v.OnClick(Get<ui::Label>("Label194"), [this](ui::Control&) {
        mehrPanel.Hide();
        PendlerEuroInfo.Hide();
    });
    v.OnClick(Get<ui::Label>("Label195"), [this](ui::Control&) {
        Label193Click();
        PendlerEuroInfo.SetLeft(664);
        PendlerEuroInfo.SetTop(256);
        PendlerEuroInfo.Show();
        PendlerEuroInfo.BringToFront();
    });
    v.OnClick(Get<ui::Label>("Label196"), [this](ui::Control&) { PendlerEuroInfo.Hide(); });
    v.OnClick(Get<ui::Label>("Label191"), [this](ui::Control&) { Label191Click(); });
    v.OnClick(Label193, [this](ui::Control&) { Label193Click(); });
    // The wage-type window's "Werte vom Vormonat laden ..." button runs LohnartenUebernehmen on
    // this screen.
    lohnarten_.VormonatLaden = [this] { LohnartenUebernehmen(); };
}

// Enables the button only when the caller allows it and the command callback is installed.
void TPersForm::KnopfFreigeben(ui::Button& knopf, bool frei, const std::function<void()>& befehl) {
    knopf.SetEnabled(frei && static_cast<bool>(befehl));
}

// Opening, lists and defaults -------------------------------------------------

void TPersForm::FormCreate() {
    std::string text;
    // Each paragraph is followed by two CR LF pairs, so the paragraphs are separated by blank
    // lines, and a blank line also follows the last one.
    for (const char* absatz : kPendlerEuro) text += std::string(absatz) + "\r\n\r\n";
    MemoPendlerEuro.SetText(text);
    TextfelderBegrenzen();

    TageslohnButton.SetEnabled(false);
    // An edition without the settlement start day and the KE/UE box.
    if (!AktuelleEdition().vvonKeue) {
        // Hides both controls and their captions; Beschriftung may return null for a control
        // without a caption.
        for (const char* name : {"VVON_Edit", "KEUE_CheckBox"}) {
            Ctl(name).Hide();
            if (ui::Label* l = Beschriftung(name)) l->Hide();
        }
    }

    std::vector<std::string> monate;
    for (int m = 1; m <= 12; ++m) monate.push_back(IntToStr(m));
    MonatComboBox.Items().Assign(monate);
    std::vector<std::string> jahre;
    // Years run from the edition's jahrVon to jahrListeBis. Both combo texts are then cleared, so
    // no period is selected until the user chooses one.
    for (int j = AktuelleEdition().jahrVon; j <= AktuelleEdition().jahrListeBis; ++j) jahre.push_back(IntToStr(j));
    JahrComboBox.Items().Assign(jahre);
    MonatComboBox.SetText("");
    JahrComboBox.SetText("");

    std::vector<std::string> teile;
    // Offers 0 to 31, although AbrechngComboBoxChange turns any value above 1 into "1"; typing
    // "5", for example, ends as "1".
    for (int t = 0; t <= 31; ++t) teile.push_back(IntToStr(t));
    AbrechngComboBox.Items().Assign(teile);
    AbrechngComboBox.SetText("0");

    std::vector<std::string> gruppen;
    for (const char* g : kBeitragsgruppenListe)
        if (AktuelleEdition().beitragsgruppeL3ru || std::string_view(g) != "L3ru") gruppen.push_back(g);
    BeitragsgruppeComboBox.Items().Assign(gruppen);
    SonderZlgComboBox.Items().Assign({"Urlaubsgeld", "Weihnachtsgeld", "Url.& Weihnachtsgeld"});
    // Shows "Sonderzahlung" as a prompt, which is not one of the three items.
    SonderZlgComboBox.SetText("Sonderzahlung");

    // An employee file that cannot be read (missing, not available) is
    // reported in the error box once; the screen is built all the same: the
    // list stays empty, the new employee's number is not asked of that file
    // again and stays "0", and his other defaults are in place.
    const bool liste = ui::UserEvent([this] { DienstnehmerListeFuellen(); });
    AngestellterCheckBox.SetChecked(true);
    // The result of the list fill becomes nummerSuchen, so a file that failed to load is not asked
    // again for the next number.
    ui::UserEvent([this, liste] { NeuerDienstnehmerVorbelegen(liste); });

    meldung_->ListenFuellen(MbgmModusAktiv() && AktuelleEdition().mbgmVersichertenmeldung);
}

// Resets the info panels' bounds and the menu width each time the screen is shown. Outside mBGM
// mode it shows the levies and the employer and employee share fields, enables the six levy boxes
// and returns. In mBGM mode it hides or greys those and relabels the fields as codes.
void TPersForm::FormShow() {
    ErgaenzHilfePanel.Hide();
    ZuAbschlaegePanel.Hide();
    Panel1.SetBounds(1, 247, 341, 293);
    Image20.SetBounds(0, 0, Image20.Width(), Image20.Height());
    Panel2.SetBounds(349, 74, 440, 466);
    Image21.SetBounds(1, 1, Image21.Width(), Image21.Height());
    VersichertenmeldungVorbelegen();
    // The form is 990 wide with the menu panel and 810 without it.
    SetWidth(MenuePanel.Visible() ? 990 : 810);
    SetCaption(AktuelleEdition().persFormTitel);
    JSmanuellCB.SetWidth(12);
    JSmanuellCB.SetColor(ui::clWhite);
    JSmanuellCB.SetChecked(false);
    xLabel.Hide();

    static constexpr std::array<const char*, 6> kUmlagen = {"KU", "WF", "LK", "IE", "SW", "NB"};
    ui::Label& labelKU = Get<ui::Label>("LabelKU");
    ui::Label& labelWF = Get<ui::Label>("LabelWF");
    ui::Label& labelLK = Get<ui::Label>("LabelLK");
    ui::Control* anteile[] = {&E("DGAnteilEdit"), &E("DNAnteilEdit"), &Get<ui::Label>("DGAnteilLabel"),
                              &Get<ui::Label>("DNAnteilLabel")};
    if (!MbgmModusAktiv()) {
        mBGMPanel.Hide();
        SonderFaellePanel.Hide();
        ErgaenzHilfePanel.Hide();
        ZuAbschlaegePanel.Hide();
        Umlagen.Show();
        for (ui::Control* c : anteile) c->Show();
        for (const char* u : kUmlagen) K(u).SetEnabled(true);
        labelKU.SetCaption("KU");
        labelWF.SetCaption("WF");
        labelLK.SetCaption("LK");
        Umlagen.SetHint("manche Beitragsgruppen zB. geringfügig Beschäftigte und Lehrlinge sind befreit von Umlagen");
        return;
    }
    // Editions marked as mBGM test versions warn on every showing.
    if (AktuelleEdition().mbgmTestversionMeldung) Dialog().Meldung(kMeldungMbgmTestversion);
    mBGMPanel.SetBounds(1, 172, 160, 22);
    mBGMPanel.Show();
    SonderFaellePanel.SetBounds(349, 215, 97, 15);
    SonderFaellePanel.Show();
    for (const char* name : {"HalbPvBeitragCB", "ueberSechzigCheckBox", "SZohneAllgBeitrCheckBox", "freierDNcheckBox",
                             "GeringfCheckBox", "SZanspruchCheckBox"})
        K(name).SetFontColor(kGrau);
    for (const char* name : {"TeilentgeltEdit", "TageTeilentgeltEdit"}) {
        E(name).SetFontColor(kGrau);
        if (ui::Label* l = Beschriftung(name)) l->SetFontColor(kGrau);
    }
    SpeedButton10.SetHint("mBGM - Monatliche Beitragsgrundlagenmeldung");
    Umlagen.Hide();
    for (ui::Control* c : anteile) c->Hide();
    for (const char* u : kUmlagen) K(u).SetEnabled(false);
    labelKU.SetCaption("");
    labelWF.SetCaption("");
    labelLK.SetCaption("");
    Umlagen.SetHint("Umlagen werden durch die neue Beschäftigtengruppe und Ergänzungen bestimmt");
    E("AMPFG_RueckVerrGruppe_SZEdit").SetHint("Code");
    E("AMPFG_RueckVerrGruppeEdit").SetHint("Code");
    Label106.SetCaption("Code       Grundlage    Beitrag         ");
}

// Closes an open ELDA notice panel through Button9Click, which also restores the width and the
// images.
void TPersForm::FormClose() {
    if (meldung_->DnEldaPanel.Visible()) Button9Click();
}

// Throws EInOutError when the employee file is missing; in FormCreate this happens inside
// ui::UserEvent. The list starts with an empty entry, so index 0 means no employee.
// AktuellerPersonalsatz is overwritten by each record read and ends holding the last one.
void TPersForm::DienstnehmerListeFuellen() {
    const std::string datei = Satzdateiname(AktuellerDienstgeber, "PER");
    if (!DateiExistiert(datei)) throw EInOutError("Datei nicht gefunden");
    std::vector<std::string> eintraege{""};
    for (const Personalsatz& satz : PersonalsaetzeLesen(datei)) {
        AktuellerPersonalsatz = satz;
        eintraege.push_back(ListenEintrag(satz.FamName, IntToStr(satz.PersonalNr)));
    }
    // Sorting is switched off while the entries are assigned and the empty entry selected, and
    // switched back on afterwards.
    PersonalNrComboBox.SetSorted(false);
    PersonalNrComboBox.Items().Assign(std::move(eintraege));
    PersonalNrComboBox.SetItemIndex(0);
    PersonalNrComboBox.SetSorted(true);
}

// Clears or defaults every employee field and the period fields. It empties GeladenerPersonalsatz,
// so DienstnehmerInListeZeigen selects no list entry afterwards. PersNrEdit is set to "0" first
// and receives its final number only at the end.
void TPersForm::NeuerDienstnehmerVorbelegen(bool nummerSuchen) {
    K("EPAB_CB").SetChecked(false);
    for (const char* name : {"PREI_Edit", "WERK_Edit", "BPEND_Edit", "UEBMO_Edit", "BSROL_Edit", "ENTW_Edit",
                             "SVFreibetrEdit", "PersNrEdit", "UrlaubsAnspruchEdit"})
        E(name).SetText("0");
    PersonalNrComboBox.SetText("");

    PeriodenFelderLeeren();

    // A new employee: his save expects no record under his number.
    GeladenerPersonalsatz.clear();

    for (const char* name : {"FamNameEdit", "VornameEdit", "SVNrEdit", "StrasseEdit", "OrtEdit", "TelefonEdit",
                             "BankEdit", "BankKtoNrEdit", "FamStandEdit", "BerufEdit",
                             "SVtraegerEdit", "EintrittsDatumEdit", "AustrittsDatumEdit", "BemerkungenEdit",
                             "mERGBedit", "VonDatumEdit", "BisDatumEdit", "mREFVedit", "mREFUedit",
                             "StrReserve10edit", "StrReserve011edit", "StrReserve022edit"})
        E(name).SetText("");
    // No ELDA reference: "0", as the field's digit filter shows an empty
    // one, also on the first opening, before the filter is bound.
    E("GeburtsdatenEdit").SetText("0");
    for (const char* name : {"PLZEdit", "AnzahlKinderEdit", "KostenstelleEdit", "GehaltEdit", "ZulageEdit",
                             "FreibetragEdit", "StundenlohnEdit", "MehrstdSatzEdit", "MehrstdZuschlagEdit",
                             "NormArbeitszeitEdit", "RestUrlaubEdit", "ZeitKontoEdit", "SachbezuegeEdit",
                             "FreibetrLtMitteilgEdit", "LandarbFreiEdit", "SonstSteuerfrEdit", "AuslandsTaetEdit",
                             "freiwillBeitrEdit", "AufrollungEdit", "TeilentgeltEdit", "TageTeilentgeltEdit",
                             "DbDzKommStFreierBetragEdit", "ZukunftssicherungEdit", "AuslPensDGEdit",
                             "beitrGrundlVorAltZeilzEdit", "gehoertZuStandortEdit"})
        E(name).SetText("0");
    E("AdresseLandEdit").SetText("A");
    E("StaatEdit").SetText("A");
    E("SozialeStellungEdit").SetText("3");
    BeitragsgruppeComboBox.SetText("D1");
    E("UrlaubsAnspruchEdit").SetText("25");
    mBSGRedit.SetText("B001");
    E("mVERGedit").SetText("1");

    for (const char* name : {"AngestellterCheckBox", "KU", "WF", "IE"}) K(name).SetChecked(true);
    for (const char* name : {"KaerntenCheckBox", "ExekutionCheckBox", "BMVGcheckBox", "weiblichCheckBox",
                             "ArbeiterCheckBoxNeu", "TeilzeitCheckBox", "freierDNcheckBox", "GeringfCheckBox",
                             "SZanspruchCheckBox", "ArbeiterCheckBox", "UeberwiegNachtarbeitCheckBox",
                             "grPendlPausch", "Alleinverdiener", "LK", "SW", "EF", "NB", "SZohneAllgBeitrCheckBox",
                             "ueberSechzigCheckBox", "GeschaeftsFuehrerCheckBox", "DNabgemeldetCheckBox",
                             "HalbPvBeitragCB"})
        K(name).SetChecked(false);

    // The number last: an employee file that cannot be read leaves every
    // other default in place and the number "0", which is never stored.
    std::int32_t naechste = 0;
    // NaechstePersonalNr writes into naechste; when it is not asked, the number stays 0.
    if (nummerSuchen) NaechstePersonalNr(AktuellerDienstgeber, "PER", naechste);
    PersNrEdit.SetText(IntToStr(naechste));
}

// Starts a new employee. The list text is cleared again and focus moves to the social security
// number.
void TPersForm::Button1Click() {
    VersichertenmeldungVorbelegen();
    NeuerDienstnehmerVorbelegen();
    PersonalNrComboBox.SetText("");
    SVNrEdit.SetFocus();
}

void TPersForm::InfoPanel1Ausblenden() {
    if (!Panel1.Visible()) return;
    // Slides the panel away in 20 steps. Each step moves the left edge 15 pixels right and shrinks
    // the width by 15, keeping the right edge at 341; step 20 reaches left 300 and width 41, and
    // the panel is then hidden. The repaints make each step visible.
    for (int i = 1; i <= 20; ++i) {
        Panel1.SetBounds(15 * i, Panel1.Top(), 341 - 15 * i, Panel1.Height());
        Image20.Repaint();
        Repaint();
    }
    Panel1.Hide();
}

void TPersForm::InfoPanel2Ausblenden() {
    if (!Panel2.Visible()) return;
    // Does the same with steps of 20 pixels and a right edge at 790; step 20 reaches left 749 and
    // width 41.
    for (int i = 1; i <= 20; ++i) {
        Panel2.SetBounds(349 + 20 * i, Panel2.Top(), 441 - 20 * i, Panel2.Height());
        Image21.Repaint();
        Repaint();
    }
    Panel2.Hide();
}

// Choosing employee and period ------------------------------------------------

void TPersForm::DienstnehmerLaden(int personalNr) {
    // The record is read before anything on the screen changes.
    Personalsatz satz;
    bool gefunden = false;
    // If the read is refused, WahlLesen has already restored the list, so nothing on screen
    // changes.
    if (!WahlLesen([&] { return DienstnehmerLesen(personalNr, satz, gefunden); })) return;
    VersichertenmeldungVorbelegen();
    // An unknown number loads no one; the list keeps naming the employee still on the screen.
    if (!gefunden) {
        DienstnehmerInListeZeigen();
        return;
    }
    KnopfFreigeben(Button4, true, UrlaubsabfindungOeffnen);
    TageslohnButton.SetEnabled(false);
    PersNrEdit.SetText(IntToStr(personalNr));
    DienstnehmerZeigen(satz);
    // Until the payroll's load empties the list, it names him.
    DienstnehmerInListeZeigen();
    PeriodenFelderLeeren();
    AbrechnungInFormular();
    VersichertenmeldungLesen();
}

// Returns true only when the read succeeded. On a refusal the list is restored and false is
// returned. On an exception the list is restored and the exception is rethrown to the caller.
bool TPersForm::WahlLesen(const std::function<bool()>& lesen) {
    // Refused, the choice loads no one: the list names the employee still
    // on the screen, not the one chosen.
    try {
        if (lesen()) return true;
    } catch (...) {
        DienstnehmerInListeZeigen();
        throw;
    }
    DienstnehmerInListeZeigen();
    return false;
}

// Looks for a list entry only when a complete record is loaded. Among entries whose number
// matches, it takes the one spelled exactly like the loaded record and otherwise the first match.
// For example, with "Berg | Nr. 7" and "Bergmann | Nr. 7" and the loaded name "Bergmann", the
// second entry is chosen. If no entry matches, the list text is cleared.
void TPersForm::DienstnehmerInListeZeigen() {
    // The employee on the screen is the one it loaded or stored last; a new
    // employee has no entry. Of two entries with his number, the one
    // spelled as his record.
    int index = -1;
    if (GeladenerPersonalsatz.size() == kPersonalsatzGroesse) {
        const std::string& nummer = PersNrEdit.Text();
        const std::string eigener =
            ListenEintrag(PersonalsatzDekodieren(GeladenerPersonalsatz.data()).FamName, nummer);
        const ui::StringList& eintraege = PersonalNrComboBox.Items();
        for (int i = 0; i < eintraege.Count(); ++i) {
            if (EintragsNummer(eintraege[i]) != nummer) continue;
            if (eintraege[i] == eigener) {
                index = i;
                break;
            }
            if (index < 0) index = i;
        }
    }
    if (index >= 0)
        PersonalNrComboBox.SetItemIndex(index);
    else
        PersonalNrComboBox.SetText("");
}

void TPersForm::ZuAbschlaegeLeeren() {
    for (const char* name : kZuAbschlaege) K(name).SetChecked(false);
}

// Resets the manual-sixth box and the SV day limit to 30 and copies the number into
// AktuellerPersonalsatz. The folder prefix is cut to 21 characters: a 20-character employer name
// plus "_PersNr_" is 28 characters and is cut to the name plus "_". The two labels then show in
// dark red when the employee's folder or notes file exists.
void TPersForm::PersNrEditChange() {
    if (AktuelleEdition().persNrWechselLeertPeriode) {
        ZuAbschlaegeLeeren();
        AbrechngComboBox.SetText("0");
    }
    JSmanuellCB.SetWidth(12);
    JSmanuellCB.SetColor(ui::clWhite);
    JSmanuellCB.SetChecked(false);
    xLabel.Hide();
    TageMaxSV.SetText("30");
    AktuellerPersonalsatz.PersonalNr = StrToInt(PersNrEdit.Text());
    std::string vorn = AktuellerDienstgeber + "_PersNr_";
    if (vorn.size() > 21) vorn.resize(21);
    const std::string basis = vorn + PersNrEdit.Text();
    LabelOrdner.SetFontColor(OrdnerExistiert(basis + "\\") ? kDunkelrot : kGrau);
    LabelNotizen.SetFontColor(DateiExistiert(basis + "_Notizen.TXT") ? kDunkelrot : kGrau);
}

void TPersForm::PersonalNrComboBoxChange() {
    TageMaxSV.SetText("30");
    AbrechngComboBox.SetText("0");
    const std::string nummer = EintragsNummer(PersonalNrComboBox.Text());
    // The empty entry, or any entry without a number, loads nothing.
    if (!nummer.empty()) DienstnehmerLaden(StrToInt(nummer));
}

// Shared tail of every period change: the settlement is reset to 0, the period fields are cleared,
// the payroll is reloaded and the list selection is cleared.
void TPersForm::AbschlussSchritte() {
    AbrechngComboBox.SetText("0");
    PeriodenFelderLeeren();
    AbrechnungInFormular();
    PersonalNrComboBox.SetText("");
    KnopfFreigeben(Button4, true, UrlaubsabfindungOeffnen);
    TageslohnButton.SetEnabled(false);
}

void TPersForm::MonatComboBoxChange() {
    InfoPanel1Ausblenden();
    InfoPanel2Ausblenden();
    // The yellow warning colour from an earlier November check is cleared first.
    ServiceEntgelt_eCardEdit.SetColor(ui::clWhite);
    TageMaxSV.SetText("30");
    const std::string ziffern = NurZiffern(MonatComboBox.Text());
    MonatComboBox.SetText(ziffern);
    const int monat = StrToInt(ziffern);
    // A month outside 1..12, such as "13", becomes "1".
    if (monat < 1 || monat > 12) MonatComboBox.SetText("1");
    AbschlussSchritte();
    // Warns for November when the e-card fee holds no nonzero digit. That covers "0,00", whose
    // digits are "000", as well as an empty field, because find_first_not_of on an empty string
    // also returns npos.
    if (StrToInt(MonatComboBox.Text()) == 11 &&
        NurZiffern(ServiceEntgelt_eCardEdit.Text()).find_first_not_of('0') == std::string::npos) {
        Dialog().Meldung(kMeldungNovember);
        ServiceEntgelt_eCardEdit.SetColor(ui::clYellow);
    }
}

void TPersForm::JahrComboBoxChange() {
    InfoPanel1Ausblenden();
    InfoPanel2Ausblenden();
    // A year chosen before a month starts at month 1.
    if (MonatComboBox.Text().empty()) MonatComboBox.SetText("1");
    TageMaxSV.SetText("30");
    const std::string ziffern = NurZiffern(JahrComboBox.Text());
    JahrComboBox.SetText(ziffern);
    const int jahr = StrToInt(ziffern);
    const Edition& e = AktuelleEdition();
    // The year is clamped to jahrVon..jahrBis, while the list offered in FormCreate runs up to
    // jahrListeBis.
    if (jahr < e.jahrVon) JahrComboBox.SetText(IntToStr(e.jahrVon));
    if (jahr > e.jahrBis) JahrComboBox.SetText(IntToStr(e.jahrBis));
    AbschlussSchritte();
}

void TPersForm::AbrechngComboBoxChange() {
    const std::string ziffern = NurZiffern(AbrechngComboBox.Text());
    AbrechngComboBox.SetText(ziffern);
    // NurZiffern leaves no sign, so only values above 1 need correcting.
    if (StrToInt(ziffern) > 1) AbrechngComboBox.SetText("1");
    PeriodenFelderLeeren();
    AbrechnungInFormular();
    PersonalNrComboBox.SetText("");
}

void TPersForm::SpeedButton4Click() {
    InfoPanel1Ausblenden();
    InfoPanel2Ausblenden();
    TageMaxSV.SetText("30");
    const Datum heute = Heute();
    const Edition& e = AktuelleEdition();
    JahrComboBox.SetText(IntToStr(heute.jahr));
    MonatComboBox.SetText(IntToStr(heute.monat));
    // A date before the edition's range starts at January of jahrVon.
    if (heute.jahr < e.jahrVon) {
        JahrComboBox.SetText(IntToStr(e.jahrVon));
        MonatComboBox.SetText("1");
    }
    // An edition that computes no later year stays on its last month.
    if (heute.jahr > e.jahrBis) {
        JahrComboBox.SetText(IntToStr(e.jahrBis));
        MonatComboBox.SetText("12");
    }
    AbschlussSchritte();
}

// Expects the numbers in ascending order, because the binary searches rely on it. Take the numbers
// {2, 5, 9}, so N is 10. Next from 5 gives 9, and next from 9 gives nothing because 10 >= 10.
// Previous from 5 searches from 4 and gives 2; previous from 2 searches from 1, finds no number
// and gives 1, which is not in the file. First gives 2 and Last gives 9.
std::optional<std::int32_t> NavigationsZiel(const std::vector<std::int32_t>& nummern, Navigation wohin,
                                            std::int64_t aktuell) {
    // N, the highest number plus 1 (negative numbers never count), taken as
    // a wider integer: a file with 2147483647 still has a last employee.
    const std::int64_t n = (nummern.empty() ? 0 : std::max<std::int64_t>(0, nummern.back())) + 1;
    if (n <= 1) return std::nullopt;
    // The smallest number of the file from `von` on; N - 1 is in the file.
    auto abVon = [&](std::int64_t von) {
        return *std::lower_bound(nummern.begin(), nummern.end(), von,
                                 [](std::int32_t nr, std::int64_t v) { return nr < v; });
    };
    switch (wohin) {
        case Navigation::Naechste:
            if (aktuell + 1 >= n) return std::nullopt;
            return abVon(aktuell + 1);
        case Navigation::Vorherige: {
            const std::int64_t von = aktuell - 1;
            if (von <= 0) return std::nullopt;
            // Down to the first number that exists, stopping at 1 (whether
            // or not it exists).
            const auto nach = std::upper_bound(nummern.begin(), nummern.end(), von,
                                               [](std::int64_t v, std::int32_t nr) { return v < nr; });
            if (nach == nummern.begin() || *(nach - 1) < 1) return 1;
            return *(nach - 1);
        }
        case Navigation::Erste:
            return abVon(1);
        case Navigation::Letzte:
            return static_cast<std::int32_t>(n - 1);
    }
    // Reached only for a value outside the four enumerators.
    return std::nullopt;
}

void TPersForm::Navigieren(Navigation wohin) {
    std::vector<std::int32_t> nummern;
    if (!WahlLesen([&] { return PersonalNummernLesen(AktuellerDienstgeber, "PER", nummern); })) return;
    // Without employees nothing happens, whatever the number field holds.
    if (nummern.empty() || nummern.back() < 1) return;
    // The number field is read only for Next and Previous; First and Last ignore it. The value is
    // widened to 64 bits, so aktuell + 1 cannot overflow.
    const std::int64_t aktuell = wohin == Navigation::Naechste || wohin == Navigation::Vorherige
                                     ? StrToInt(PersNrEdit.Text())
                                     : 0;
    if (const std::optional<std::int32_t> ziel = NavigationsZiel(nummern, wohin, aktuell)) DienstnehmerLaden(*ziel);
}

void TPersForm::SpeedButton15Click() { Navigieren(Navigation::Naechste); }

void TPersForm::SpeedButton16Click() { Navigieren(Navigation::Vorherige); }

void TPersForm::SpeedButton17Click() { Navigieren(Navigation::Erste); }

void TPersForm::SpeedButton18Click() { Navigieren(Navigation::Letzte); }

// Notice panel -------------------------------------------------------------------

void TPersForm::VersichertenmeldungVorbelegen() { meldung_->VersichertenmeldungVorbelegen(); }

void TPersForm::VersichertenmeldungSpeichern() { meldung_->VersichertenmeldungSpeichern(AktuellerDienstgeber); }

// Widens the form to 990, stretches the header images to the new client width and shows the notice
// panel in the current mode.
void TPersForm::BitBtn1Click() {
    InfoPanel2Ausblenden();
    SetWidth(990);
    MenuePanel.Show();
    Label172.Show();
    Image2.SetWidth(ClientWidth());
    Image5.SetWidth(ClientWidth());
    meldung_->Zeigen(MbgmModusAktiv() && AktuelleEdition().mbgmVersichertenmeldung);
}

void TPersForm::Button9Click() {
    meldung_->DnEldaPanel.Hide();
    SetWidth(990);
    Image2.SetWidth(ClientWidth());
    Image5.SetWidth(ClientWidth());
}

// Panels --------------------------------------------------------------------------

void TPersForm::SpeedButton24Click() {
    // A text that is empty or consists only of spaces counts as not chosen.
    auto leer = [](const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; };
    if (leer(FamNameEdit.Text()) || leer(MonatComboBox.Text()) || leer(JahrComboBox.Text())) {
        Dialog().Meldung(kMeldungVorherAuswaehlen);
        return;
    }
    // The wage-type window opens modally only once a name, a month and a year are set.
    lohnarten_.ShowModal();
}

void TPersForm::SpeedButton37Click() {
    InfoPanel2Ausblenden();
    // Only editions with this flag close the supplementary panels first.
    if (AktuelleEdition().mehrFelderSchliesstPanels) {
        ErgaenzHilfePanel.Hide();
        Label233Click();
    }
    mehrPanel.SetBounds(340, 226, 360, 225);
    mehrPanel.Show();
    mehrPanel.BringToFront();
}

// Unfolds the mBGM panel over the old group field and greys the old contribution-group caption.
void TPersForm::Label220Click() {
    InfoPanel1Ausblenden();
    mBGMPanel.SetBounds(1, 193, 340, 189);
    mBGMPanel.BringToFront();
    BeitragsgruppeComboBox.SetColor(ui::Rgb(248, 248, 248));
    Label10.SetFontColor(kGrau);
    Label10.SetLeft(6);
    Label10.SetCaption("BGR alt");
    Label10.SetHint("Beitragsgruppe alt - vor mBGM");
}

// The panel is always collapsed; the remaining steps run only in editions with mBGM operating
// aids.
void TPersForm::Label227Click() {
    mBGMPanel.SetBounds(1, 172, 160, 22);
    if (!AktuelleEdition().mbgmBedienhilfen) return;
    BeitragsgruppeComboBox.SetWidth(72);
    Label220.SetFontColor(ui::Rgb(0, 0, 128));
    ZuAbschlaegePanel.Hide();
}

void TPersForm::Label232Click() {
    SonderFaellePanel.SetWidth(440);
    SonderFaellePanel.SetHeight(226);
    SonderFaellePanel.BringToFront();
}

// Collapses the special-cases panel to the size that FormShow gives it.
void TPersForm::Label233Click() {
    SonderFaellePanel.SetBounds(349, 215, 97, 15);
    if (!AktuelleEdition().mbgmBedienhilfen) return;
    Label232.SetFontColor(ui::Rgb(0, 0, 128));
}

// Collapses the menu to a width of 810, while Label193Click reopens it at 1006, not at the 990
// that BitBtn1Click uses.
void TPersForm::Label191Click() {
    SetWidth(810);
    MenuePanel.Hide();
    Label172.Hide();
    Label193.Show();
}

void TPersForm::Label193Click() {
    SetWidth(1006);
    MenuePanel.Show();
    Label172.Show();
    Label193.Hide();
}

// Creation and the main window's command ------------------------------------------

TPersForm& PersFormAnlegen() {
    // The wage-type window is created first because TPersForm takes it in its constructor. Both
    // windows register their globals in their constructors, so each is created only once.
    if (!PersFormLohnarten) ui::Anwendung().CreateForm<TPersFormLohnarten>();
    if (!PersForm) ui::Anwendung().CreateForm<TPersForm>(*PersFormLohnarten);
    return *PersForm;
}

void DienstnehmerUndAbrechnungOeffnen() {
    TPersForm& f = PersFormAnlegen();
    if (AktuellerDienstgeber == "DEMO")
        Dialog().Meldung(
            "Tipp: Für Ihre Lohndaten legen Sie bitte einen neuen Dienstgeber an (im Hauptmenü: Datei / "
            "Dienstgeber auswählen). Derzeit ist der DEMO-Dienstgeber geöffnet.");
    // Called directly, without ui::UserEvent, so a missing employee file throws out of this
    // function before the screen is shown.
    f.DienstnehmerListeFuellen();
    f.NeuerDienstnehmerVorbelegen();
    f.DG_Label.SetCaption(AktuellerDienstgeber);
    f.ShowModal();
    // After the modal screen closes, the period fields are cleared, and the data-protection log
    // records the opening if logging is enabled.
    f.PeriodenFelderLeeren();
    if (MitDsgvoProtokoll()) DsgvoProtokollieren(AktuellerDienstgeber, "Dienstnehmer und Abrechnung öffnen ");
}

}  // namespace qz
