/*
 * Menu commands that prepare the single report options dialog for each report. Most commands load
 * the saved options and reset the form, show or hide groups of controls and preset the period.
 * They then show the form and set the report key after showing, so these settings come after the
 * show handler has run. The table kBerichtsbefehle ties every Berichtsbefehlsart to its menu
 * handler name, report key and command. A compile-time check keeps the table in enumeration order,
 * which lets BerichtsbefehlVon index it directly.
 */
#include "reportui/berichtsbefehle.h"

#include <iterator>
#include <stdexcept>

#include "core/clock.h"
#include "core/files.h"
#include "core/numconv.h"
#include "data/programmstatus.h"
#include "reportui/dispatch.h"
#include "reportui/druckoptionen.h"
#include "reportui/druoptform.h"
#include "ui/dialogs.h"

namespace qz {

namespace {

// Shown at the end of the Lohnsteuer and Betriebssummenblatt commands, once the DZ field is
// visible.
const char* const kDZHinweis =
    "Hinweis: Prüfen Sie bitte den für Ihr Bundesland aktuellen DZ-Prozentsatz und setzten diesen ein.";

void Zeigen(std::initializer_list<ui::Control*> controls, bool sichtbar) {
    for (ui::Control* c : controls) c->SetVisible(sichtbar);
}

// The period group: month from and to, the year and the suggestion box.
void Zeitraumgruppe(TDruOptForm& f, bool s) {
    Zeigen({&f.AbfrageMonatVonEdit, &f.VonDLabel, &f.Label3, &f.AbfrageMonatBisEdit, &f.BisDLabel, &f.AbfrageJahrEdit,
            &f.DatumVorschlagenCheckBox},
           s);
}

// The levy group: DB, DZ and municipal tax fields with their labels and the DGA part.
void Abgabengruppe(TDruOptForm& f, bool s) {
    Zeigen({&f.DBedit, &f.DZedit, &f.DZButton, &f.KommunalstEdit, &f.DBlabel, &f.DZlabel, &f.KommunalstLabel,
            &f.DGACheckBox, &f.Label4, &f.Label5, &f.Label6, &f.Wochen, &f.DGAAnzMitarbCBox, &f.DGABeitrag, &f.Label7},
           s);
}

void PersNrPaar(TDruOptForm& f, bool s) { Zeigen({&f.nurEinePersNrEdit, &f.nurEinePersNrLabel}, s); }
void ExcelPaar(TDruOptForm& f, bool s) { Zeigen({&f.CheckBox1, &f.CSVimage}, s); }
// Unticking runs the box's click handler, which clears ExcelExport.
void ExcelAbwaehlen(TDruOptForm& f) { f.CheckBox1.SetChecked(false); }

void Kostenstellentrio(TDruOptForm& f, bool s) {
    Zeigen({&f.KostenstelleLabel, &f.KostenstelleEdit, &f.KostenstellenSpeedButton}, s);
}

// The cost-centre trio shown at its place: the label at (labelLinks,
// labelOben), field and button at feldOben.
void KostenstellentrioZeigen(TDruOptForm& f, int labelLinks, int labelOben, int feldLinks, int knopfLinks, int feldOben) {
    // Only the position changes; width and height are kept. The transfer list, for example, puts
    // the label at (73, 211) and field and button at top 208.
    f.KostenstelleLabel.SetBounds(labelLinks, labelOben, f.KostenstelleLabel.Width(), f.KostenstelleLabel.Height());
    f.KostenstelleEdit.SetBounds(feldLinks, feldOben, f.KostenstelleEdit.Width(), f.KostenstelleEdit.Height());
    f.KostenstellenSpeedButton.SetBounds(knopfLinks, feldOben, f.KostenstellenSpeedButton.Width(),
                                         f.KostenstellenSpeedButton.Height());
    Kostenstellentrio(f, true);
}

// Steps 1 and 2: the saved options, then the reset (which closes a dialog
// that is shown, so that showing it again runs its show handler).
void LadenUndZuruecksetzen(TDruOptForm& f) {
    DruckOptionenLaden(f);
    f.AbbrechenClick();
}

void MonatVorschlagen(TDruOptForm& f) {
    // 0 means no month yet: the first call takes today's month, and later calls reuse the stored
    // value even when the box is unticked.
    if (VorschlagMonat == 0) VorschlagMonat = Heute().monat;
    // With the box unticked, the fields keep the values loaded from the saved options.
    if (!f.DatumVorschlagenCheckBox.Checked()) return;
    f.AbfrageMonatVonEdit.SetText(IntToStr(VorschlagMonat));
    f.AbfrageMonatBisEdit.SetText(IntToStr(VorschlagMonat));
}

void JahrVorschlagen(TDruOptForm& f) {
    if (!f.DatumVorschlagenCheckBox.Checked()) return;
    // These presets give the whole year, months 1 to 12.
    f.AbfrageMonatVonEdit.SetText("1");
    f.AbfrageMonatBisEdit.SetText("12");
}

void LohnzettelzeitraumVorschlagen(TDruOptForm& f) {
    if (!f.DatumVorschlagenCheckBox.Checked()) return;
    f.AbfrageMonatVonEdit.SetText("1");
    // The day field gets 31, closing the period at the end of month 12.
    f.bisTagEdit.SetText("31");
    f.AbfrageMonatBisEdit.SetText("12");
}

// Standard pattern after showing: period group visible, key, levy group hidden.
void Standard(TDruOptForm& f, const std::string& schluessel) {
    // Every caller runs this after Show, so the key is set last apart from later overrides.
    Zeitraumgruppe(f, true);
    f.BerichtsschluesselSetzen(schluessel);
    Abgabengruppe(f, false);
}

void AuslandstaetigkeitZeigen(TDruOptForm& f) {
    // Both controls are moved to top 208 before being shown.
    f.MitAuslandsTaetPar3CheckBox.SetTop(208);
    f.AuslandstaetHilfeLabel.SetTop(208);
    Zeigen({&f.MitAuslandsTaetPar3CheckBox, &f.AuslandstaetHilfeLabel}, true);
}

void SVTeilZeigen(TDruOptForm& f) { Zeigen({&f.Label12, &f.Label13, &f.SVvonEdit, &f.SVbisEdit}, true); }

void MBGMUmschalten(TDruOptForm& f) {
    // The mode is read once, so all the switching below follows one answer.
    const bool mbgm = MbgmModusAktiv();
    if (mbgm) {
        if (AktuelleEdition().mbgmStornoUndVorschreiber) {
            // The list is replaced by "Storno mBGM" and a blank entry, with nothing selected.
            f.ELDASatzartComboBox.Show();
            f.ELDASatzartComboBox.Items().Clear();
            f.ELDASatzartComboBox.Items().Add("Storno mBGM");
            f.ELDASatzartComboBox.Items().Add(" ");
            f.ELDASatzartComboBox.SetItemIndex(-1);
            f.VorschreiberCB.Show();
        } else {
            // The list keeps its kinds: "Storno Beitragsnachweisung" chosen
            // for the contribution statement makes the writer's cancellation.
            f.ELDASatzartComboBox.Hide();
        }
        PersNrPaar(f, true);
    }
    // These controls are shown only outside mBGM mode, which hides in mBGM mode what
    // BeitragsnachweisungBefehl showed before.
    Zeigen({&f.AnzMalusArbEdit, &f.MalusArbEdit, &f.AnzMalusAngEdit, &f.MalusAngEdit, &f.MalusArbLabel, &f.MalusAngLabel,
            &f.unbezUrlLabel, &f.unbezUrlEdit, &f.RueckVerr, &f.Label8, &f.AufloesAbgEdit, &f.SpeedButton4, &f.Label9,
            &f.Label11, &f.N64Edit, &f.Label10, &f.ELDASatzartLabel, &f.KontierungCheckBox},
           !mbgm);
    Kostenstellentrio(f, !mbgm);
    // Outside mBGM mode the record-type list is shown again whatever the branch above did.
    if (!mbgm) f.ELDASatzartComboBox.Show();
    f.BerichtsschluesselSetzen(mbgm ? kBerichtMBGM : kBerichtBeitragsnachweisung);
    // In mBGM mode only one month field stays: the "bis" field and Label3 are hidden.
    Zeigen({&f.Label3, &f.AbfrageMonatBisEdit}, !mbgm);
}

// The four employee lists.
void Mitarbeiterliste(const char* schluessel) {
    // The employee lists need neither a period nor levies, so both groups are hidden after
    // showing.
    TDruOptForm& f = DruOptForm();
    LadenUndZuruecksetzen(f);
    f.Show();
    f.BerichtsschluesselSetzen(schluessel);
    Abgabengruppe(f, false);
    Zeitraumgruppe(f, false);
}

}  // namespace

void LohnzettelBefehl() {
    TDruOptForm& f = DruOptForm();
    LadenUndZuruecksetzen(f);
    // Only the payslip command shows the line-count field.
    Zeigen({&f.ZeilenEdit, &f.ZeilenLabel}, true);
    ExcelPaar(f, true);
    PersNrPaar(f, true);
    MonatVorschlagen(f);
    f.Show();
    Standard(f, kBerichtLohnzettel);
}

void UeberweisungslisteBefehl() {
    TDruOptForm& f = DruOptForm();
    LadenUndZuruecksetzen(f);
    f.KontierungCheckBox.Show();
    // The detail box moves to (152, 233), under the cost-centre field at 208.
    f.LohnartenDetailCheckBox.SetBounds(152, 233, f.LohnartenDetailCheckBox.Width(), f.LohnartenDetailCheckBox.Height());
    f.LohnartenDetailCheckBox.Show();
    KostenstellentrioZeigen(f, 73, 211, 152, 197, 208);
    // Excel mode is switched off for the transfer list.
    ExcelAbwaehlen(f);
    PersNrPaar(f, true);
    MonatVorschlagen(f);
    f.Show();
    Standard(f, kBerichtUeberweisungsliste);
}

void BeitragsnachweisungBefehl() {
    TDruOptForm& f = DruOptForm();
    LadenUndZuruecksetzen(f);
    f.KontierungCheckBox.Show();
    // The contribution statement places the cost-centre trio at its own position: label at (380,
    // 235), field and button at top 232.
    KostenstellentrioZeigen(f, 380, 235, 459, 504, 232);
    ExcelPaar(f, true);
    f.RueckVerr.Show();
    Zeigen({&f.ELDADateiCheckBox, &f.ELDATestDatenCheckBox, &f.ELDASatzartLabel, &f.ELDASatzartComboBox}, true);
    Zeigen({&f.AufloesAbgabePanel, &f.Label9, &f.Label11, &f.N64Edit, &f.Label10}, true);
    Zeigen({&f.AnzMalusArbEdit, &f.MalusArbEdit, &f.AnzMalusAngEdit, &f.MalusAngEdit, &f.MalusArbLabel, &f.MalusAngLabel,
            &f.unbezUrlLabel, &f.unbezUrlEdit},
           true);
    MonatVorschlagen(f);
    f.Show();
    Standard(f, kBerichtBeitragsnachweisung);
    // This runs last, after Standard, so in mBGM mode it replaces the key and hides controls shown
    // above.
    MBGMUmschalten(f);
}

void LohnsteuerDBDZKommunalsteuerBefehl() {
    TDruOptForm& f = DruOptForm();
    LadenUndZuruecksetzen(f);
    f.KontierungCheckBox.Show();
    KostenstellentrioZeigen(f, 73, 211, 152, 197, 208);
    ExcelAbwaehlen(f);
    MonatVorschlagen(f);
    f.Show();
    // The DGA deduction controls are shown after Show, on top of the form as its show handler left
    // it.
    Zeigen({&f.DGAabzugEdit, &f.befreitDGA, &f.Label2, &f.DGAabzugLabel}, true);
    Zeitraumgruppe(f, true);
    f.BerichtsschluesselSetzen(kBerichtLohnsteuer);
    // This is the only command here that shows the whole levy group.
    Abgabengruppe(f, true);
    Dialog().Meldung(kDZHinweis);
}

void JahreslohnzettelVor2007Befehl() {
    TDruOptForm& f = DruOptForm();
    LadenUndZuruecksetzen(f);
    ExcelAbwaehlen(f);
    Zeigen({&f.vonTagEdit, &f.bisTagEdit}, true);
    PersNrPaar(f, true);
    // The preset is month 1 to month 12, day 31; the "from" day field is not preset.
    LohnzettelzeitraumVorschlagen(f);
    f.Show();
    Standard(f, kBerichtL16Vor2007);
}

void JahreslohnzettelL16Befehl() {
    TDruOptForm& f = DruOptForm();
    LadenUndZuruecksetzen(f);
    AuslandstaetigkeitZeigen(f);
    ExcelAbwaehlen(f);
    Zeigen({&f.vonTagEdit, &f.bisTagEdit}, true);
    PersNrPaar(f, true);
    LohnzettelzeitraumVorschlagen(f);
    f.Show();
    Standard(f, kBerichtL16);
    SVTeilZeigen(f);
}

void ELDALohnzettelBefehl() {
    TDruOptForm& f = DruOptForm();
    f.AbbrechenClick();  // the saved options are not loaded here
    AuslandstaetigkeitZeigen(f);
    Zeigen({&f.vonTagEdit, &f.bisTagEdit}, true);
    LohnzettelzeitraumVorschlagen(f);
    // Here the standard pattern runs before Show, which comes only after the record-type fields
    // are rearranged.
    Standard(f, kBerichtELDALohnzettel);
    PersNrPaar(f, true);
    f.ELDATestDatenCheckBox.Show();
    Zeigen({&f.ELDASatzartLabel, &f.ELDASatzartComboBox}, false);
    f.LohnzettelSatzartLabel.SetTop(275);
    f.LohnzettelSatzartComboBox.SetTop(271);
    Zeigen({&f.LohnzettelSatzartLabel, &f.LohnzettelSatzartComboBox}, true);
    // The art-5 box is unticked on every call.
    f.LohnzettelArt5CheckBox.SetChecked(false);
    f.Show();
    SVTeilZeigen(f);
}

void KommunalsteuererklaerungBefehl() {
    TDruOptForm& f = DruOptForm();
    LadenUndZuruecksetzen(f);
    ExcelAbwaehlen(f);
    f.Show();
    // Only the year remains for this report: the month fields are hidden and the year is shown.
    Zeigen({&f.AbfrageMonatVonEdit, &f.VonDLabel, &f.Label3, &f.AbfrageMonatBisEdit}, false);
    Zeigen({&f.BisDLabel, &f.AbfrageJahrEdit, &f.DatumVorschlagenCheckBox}, true);
    f.BerichtsschluesselSetzen(kBerichtKommunalsteuer);
    // The ELDA file box is relabelled with kXMLDateiText for this report.
    f.ELDADateiCheckBox.SetCaption(kXMLDateiText);
    f.ELDADateiCheckBox.Show();
    Abgabengruppe(f, false);
    // From the hidden levy group, the municipal tax field, its label and the DGA box are shown
    // again.
    Zeigen({&f.KommunalstEdit, &f.KommunalstLabel, &f.DGACheckBox}, true);
    Zeigen({&f.nurStandortLabel, &f.nurStandortEdit, &f.SpeedButton3}, true);
}

void LohnkontenBefehl() {
    TDruOptForm& f = DruOptForm();
    LadenUndZuruecksetzen(f);
    ExcelPaar(f, true);
    JahrVorschlagen(f);
    f.Show();
    Standard(f, kBerichtLohnkonten);
    PersNrPaar(f, true);
}

void LohnkontenDetailsBefehl() {
    TDruOptForm& f = DruOptForm();
    LadenUndZuruecksetzen(f);
    // Lohnkonten shows the Excel pair, while its detail report hides it.
    ExcelPaar(f, false);
    PersNrPaar(f, true);
    JahrVorschlagen(f);
    f.Show();
    Standard(f, kBerichtLohnkontenDetails);
}

void BetriebssummenblattBefehl() {
    TDruOptForm& f = DruOptForm();
    LadenUndZuruecksetzen(f);
    ExcelPaar(f, true);
    JahrVorschlagen(f);
    f.Show();
    Zeitraumgruppe(f, true);
    f.BerichtsschluesselSetzen(kBerichtBetriebssummenblatt);
    Abgabengruppe(f, false);
    Zeigen({&f.DZedit, &f.DZButton, &f.DZlabel}, true);
    // The field is emptied before it is hidden, so no number loaded from the saved options remains
    // in it.
    f.nurEinePersNrEdit.SetText("");
    PersNrPaar(f, false);
    Dialog().Meldung(kDZHinweis);
}

void ArbeitsUndLohnbestaetigungBefehl() {
    // The notice comes before the dialog is prepared and shown.
    Dialog().Meldung(
        "Für DienstgeberInnen, die ihre SV-Meldungen per ELDA übermitteln, entfällt ab 1. Dezember 2008 das Ausfüllen "
        "der Arbeitsbescheinigung. Das AMS kann ab diesem Zeitpunkt online auf die Abmeldung zur Sozialversicherung "
        "zugreifen.");
    TDruOptForm& f = DruOptForm();
    LadenUndZuruecksetzen(f);
    ExcelAbwaehlen(f);
    PersNrPaar(f, true);
    MonatVorschlagen(f);
    f.Show();
    Standard(f, kBerichtArbeitsbestaetigung);
}

void UrlaubsUndZeitkontenBefehl() {
    TDruOptForm& f = DruOptForm();
    LadenUndZuruecksetzen(f);
    f.Show();
    PersNrPaar(f, true);
    // The field is shown but emptied, so the report starts without an employee filter.
    f.nurEinePersNrEdit.SetText("");
    // The period is hidden because this report uses the edition's year.
    Zeitraumgruppe(f, false);
    f.BerichtsschluesselSetzen(kBerichtUrlaubskonten);
    Abgabengruppe(f, false);
}

void DienstnehmerZeitenBefehl() {
    TDruOptForm& f = DruOptForm();
    LadenUndZuruecksetzen(f);
    f.Show();
    Standard(f, kBerichtDienstnehmerZeiten);
}

void LohnGehaltslisteBefehl() { Mitarbeiterliste(kBerichtLohnGehaltsliste); }
void DienstnehmerAdressenBefehl() { Mitarbeiterliste(kBerichtDienstnehmerAdressen); }
void DienstnehmerGeburtsdatenBefehl() { Mitarbeiterliste(kBerichtDienstnehmerGeburtsdaten); }
void DienstnehmerDatenGesamtBefehl() { Mitarbeiterliste(kBerichtDienstnehmerDaten); }

void BeitragsgrundlagennachweisBefehl() {
    TDruOptForm& f = DruOptForm();
    // This command neither loads the saved options nor resets the form; it only shows it, sets the
    // key and hides the levy group.
    f.Show();
    f.BerichtsschluesselSetzen(kBerichtBeitragsgrundlagennachweis);
    Abgabengruppe(f, false);
}

namespace {

using B = Berichtsbefehlsart;

// Each row holds the kind, the menu handler name, the report key and the command. The rows must
// follow the enumeration order.
constexpr Berichtsbefehl kBerichtsbefehle[] = {
    {B::Lohnzettel, "Lohnzettel1Click", kBerichtLohnzettel, LohnzettelBefehl},
    {B::Ueberweisungsliste, "berweisungslisteLohnzettel1Click", kBerichtUeberweisungsliste, UeberweisungslisteBefehl},
    {B::Beitragsnachweisung, "Beitragsnachweisung1Click", kBerichtBeitragsnachweisung, BeitragsnachweisungBefehl},
    {B::LohnsteuerDBDZKommunalsteuer, "D1Click", kBerichtLohnsteuer, LohnsteuerDBDZKommunalsteuerBefehl},
    {B::JahreslohnzettelVor2007, "JahreslohnzettelaufFormular1Click",
     kBerichtL16Vor2007, JahreslohnzettelVor2007Befehl},
    {B::JahreslohnzettelL16, "JahreslohnzettelmitFormularL16ab20071Click", kBerichtL16, JahreslohnzettelL16Befehl},
    {B::ELDALohnzettel, "Lohnzettel2Click", kBerichtELDALohnzettel, ELDALohnzettelBefehl},
    {B::Kommunalsteuererklaerung, "KommunalsteuerJahresbericht1Click",
     kBerichtKommunalsteuer, KommunalsteuererklaerungBefehl},
    {B::Lohnkonten, "Lohnkonten1Click", kBerichtLohnkonten, LohnkontenBefehl},
    {B::LohnkontenDetails, "LohnkontenDetails1Click", kBerichtLohnkontenDetails, LohnkontenDetailsBefehl},
    {B::Betriebssummenblatt, "Betriebssummenblatt1Click", kBerichtBetriebssummenblatt, BetriebssummenblattBefehl},
    {B::ArbeitsUndLohnbestaetigung, "ArbeitsundLohnbesttigung1Click",
     kBerichtArbeitsbestaetigung, ArbeitsUndLohnbestaetigungBefehl},
    {B::LohnGehaltsliste, "MitarbeiterLohnGehaltsliste1Click", kBerichtLohnGehaltsliste, LohnGehaltslisteBefehl},
    {B::UrlaubsUndZeitkonten, "UrlaubsundZeitkonto1Click", kBerichtUrlaubskonten, UrlaubsUndZeitkontenBefehl},
    {B::DienstnehmerZeiten, "MitarbeiterZeiten1Click", kBerichtDienstnehmerZeiten, DienstnehmerZeitenBefehl},
    {B::DienstnehmerAdressen, "MitarbeiterAdressen1Click", kBerichtDienstnehmerAdressen, DienstnehmerAdressenBefehl},
    {B::DienstnehmerGeburtsdaten, "MitarbeiterGeburtstagsliste1Click",
     kBerichtDienstnehmerGeburtsdaten, DienstnehmerGeburtsdatenBefehl},
    {B::DienstnehmerDatenGesamt, "PersonalListe1Click", kBerichtDienstnehmerDaten, DienstnehmerDatenGesamtBefehl},
    {B::Beitragsgrundlagennachweis, "Beitragsgrundlagennachweis1Click",
     kBerichtBeitragsgrundlagennachweis, BeitragsgrundlagennachweisBefehl},
};

// Being constexpr, the check runs inside the static_assert below.
constexpr bool InDerReihenfolgeDerArten() {
    for (std::size_t i = 0; i < std::size(kBerichtsbefehle); ++i)
        if (kBerichtsbefehle[i].art != static_cast<B>(i)) return false;
    return true;
}
// Adding a kind without a row, or reordering rows, fails to compile.
static_assert(std::size(kBerichtsbefehle) == static_cast<std::size_t>(B::Anzahl) && InDerReihenfolgeDerArten(),
              "every Berichtsbefehlsart has its row, in the order of the enumeration");

}  // namespace

std::span<const Berichtsbefehl> Berichtsbefehle() { return kBerichtsbefehle; }

// Row i holds kind i, as the static_assert guarantees, so the enumeration value is the index.
const Berichtsbefehl& BerichtsbefehlVon(Berichtsbefehlsart art) {
    const auto i = static_cast<std::size_t>(art);
    // B::Anzahl itself, or any cast value beyond it, raises logic_error instead of reading past
    // the table.
    if (i >= std::size(kBerichtsbefehle)) throw std::logic_error("Berichtsbefehlsart ohne Befehl");
    return kBerichtsbefehle[i];
}

// Availability depends on the report key alone.
bool BefehlVerfuegbar(const Berichtsbefehl& befehl) { return BerichtVerfuegbar(befehl.schluessel); }

}  // namespace qz
