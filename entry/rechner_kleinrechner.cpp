/*
 * Four small modal calculators that take values from the payroll screen, compute one result and
 * write it back into that screen's fields. All four derive from TKleinrechnerForm, which supplies
 * the calendar, calculator and manual buttons, the modal display and the pointer to the screen.
 * Each constructor builds its controls, binds its handlers, registers the instance in its global
 * pointer and installs a static opener on TPersForm. The opener checks or presets from the screen,
 * sets the screen pointer and shows the window. "Übernehmen" writes back through Bildschirm(), and
 * each destructor removes its opener only when its own instance is the registered one.
 */
#include "entry/rechner_kleinrechner.h"

#include <array>
#include <stdexcept>

#include "calc/lohnsteuertarif.h"
#include "core/files.h"
#include "core/helpers.h"
#include "core/numconv.h"
#include "data/aktueller_dienstgeber.h"
#include "data/begleitprogramme.h"
#include "data/hersteller.h"
#include "data/satzdatei.h"
#include "editions/edition.h"
#include "entry/persform.h"
#include "ui/dialogs.h"
#include "ui/shell.h"

namespace qz {

namespace {

// Pale yellow marks the gross field the special payment is computed from.
constexpr ui::Color kAktivFarbe = ui::Rgb(255, 255, 185);

long double Zahl(const ui::Edit& e) { return StrToFloat(e.Text()); }

// Amount fields are cleaned when the focus leaves them.
void BeimVerlassenBereinigen(ui::Edit& e) {
    // The field is rewritten as a number text when the focus leaves it, so later reads by Zahl see
    // the cleaned form.
    e.OnExit = [](ui::Control& c) { c.SetText(ZahlText(c.Text())); };
}

void KnoepfeSchliessen(ui::Form& f, ui::Button& abbrechen) {
    // Escape triggers the button as the cancel result, and a click closes the window.
    abbrechen.SetModalResult(ui::mrCancel);
    abbrechen.SetCancel(true);
    abbrechen.OnClick = [&f](ui::Control&) { f.Close(); };
}

}  // namespace

int KalenderTageBisMonatsende(int monat) {
    // Cumulative days at each month's end in a 365-day year; for example, month 6 gives
    // 31+28+31+30+31+30 = 181.
    static constexpr std::array<int, 12> kTage = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    // Months outside 1 to 12 throw, including a month text that does not parse to one of them.
    if (monat < 1 || monat > 12) throw std::out_of_range("Monat");
    return kTage[static_cast<std::size_t>(monat - 1)];
}

// Common buttons ----------------------------------------------------------------

TKleinrechnerForm::TKleinrechnerForm(std::string klasse, const std::string& titel, int breite, int hoehe)
    : Form(std::move(klasse)) {
    SetCaption(titel);
    SetClientSize(breite, hoehe);
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
}

void TKleinrechnerForm::HilfsKnoepfe(int links, int oben) {
    ui::Button& kalender = Add<ui::Button>("KalenderButton", {links, oben, 76, 25}, "Kalender");
    ui::Button& rechner = Add<ui::Button>("RechnerButton", {links + 80, oben, 76, 25}, "Rechner");
    ui::Button& handbuch = Add<ui::Button>("HandbuchButton", {links + 160, oben, 76, 25}, "Handbuch");
    for (ui::Button* b : {&kalender, &rechner, &handbuch}) b->SetKind(ui::ButtonKind::Speed);
    kalender.OnClick = [](ui::Control&) {
        if (KalenderOeffnen) KalenderOeffnen();
    };
    rechner.OnClick = [](ui::Control&) { RechnerStarten(); };
    handbuch.OnClick = [](ui::Control&) { DokumentOeffnen("QZ_Handbuch.pdf"); };
}

void TKleinrechnerForm::ModalZeigen() {
    // Checked on each show, so an opener installed after construction still enables the button.
    Get<ui::Button>("KalenderButton").SetEnabled(static_cast<bool>(KalenderOeffnen));
    ShowModal();
}

TPersForm& TKleinrechnerForm::Bildschirm() const {
    // Opening any calculator sets the pointer; using Übernehmen or the day-tax tariff before then
    // throws.
    if (!bildschirm_) throw std::logic_error("Rechner ohne Abrechnungsformular geöffnet");
    return *bildschirm_;
}

// Part-month salary ---------------------------------------------------------------

TTeilGehaltForm::TTeilGehaltForm() : TKleinrechnerForm("TTeilGehaltForm", "Gehalt berechnen", 300, 166) {
    HilfsKnoepfe(12, 130);
    // The days-per-month field stays hidden at its default "30", but it is still read as the
    // divisor: a salary of 3000 with 10 days gives 3000 × 10 / 30 = 1000.
    Label3.Hide();
    Tage_MonatEdit.Hide();
    GkkKalenderLabel.SetFontColor(ui::Rgb(0, 0, 255));
    GkkKalenderLabel.SetFontStyle(false, false, true);
    BerechnenButton.SetDefault(true);
    for (ui::Edit* e : {&MonatsGehaltEdit, &Tage_MonatEdit, &GehaltEdit}) BeimVerlassenBereinigen(*e);
    TageEdit.OnChange = [this](ui::Control&) { TageEditChange(); };
    BerechnenButton.OnClick = [this](ui::Control&) { BerechnenButtonClick(); };
    UebernehmenButton.OnClick = [this](ui::Control&) { UebernehmenButtonClick(); };
    KnoepfeSchliessen(*this, AbbrechenButton);
    GkkKalenderLabel.OnClick = [this](ui::Control&) { GkkKalenderLabelClick(); };
    OnShow = [this](ui::Control&) {
        TageEdit.SetFocus();
        TageEdit.SelectAll();
    };

    TeilGehaltForm = this;
    // The opener works only when both this window and the screen exist; otherwise it does nothing.
    TPersForm::TeilGehaltOeffnen = [] {
        if (TeilGehaltForm && PersForm) TeilGehaltForm->Oeffnen(*PersForm);
    };
    // The screen's days as they stand, a typed or stored 0 included (an
    // emptied period shows the full month, 30, on the screen already).
    TPersForm::TeilGehaltTageSetzen = [](const std::string& tage) {
        if (TeilGehaltForm) TeilGehaltForm->TageEdit.SetText(tage);
    };
    // Without an instance, the screen reads the full month, "30".
    TPersForm::TeilGehaltTageLesen = [] { return TeilGehaltForm ? TeilGehaltForm->TageEdit.Text() : "30"; };
}

TTeilGehaltForm::~TTeilGehaltForm() {
    // Another instance's destruction leaves the registered window's openers in place.
    if (TeilGehaltForm != this) return;
    TeilGehaltForm = nullptr;
    TPersForm::TeilGehaltOeffnen = nullptr;
    TPersForm::TeilGehaltTageSetzen = nullptr;
    TPersForm::TeilGehaltTageLesen = nullptr;
}

void TTeilGehaltForm::Oeffnen(TPersForm& f) {
    bildschirm_ = &f;
    MonatsGehaltEdit.SetText(f.E("GehaltEdit").Text());
    // Only a 0 on the screen is replaced by 30; any other count stays as it was last set through
    // TeilGehaltTageSetzen.
    if (StrToInt(f.E("SV_Lohn_TageEdit").Text()) == 0) TageEdit.SetText("30");
    GehaltEdit.SetText("0");
    ModalZeigen();
}

void TTeilGehaltForm::TageEditChange() {
    TageEdit.SetText(NurZiffern(TageEdit.Text()));
    // For example, "4a5" becomes "45", which exceeds 31 and is reset to "30" after the message.
    if (StrToInt(TageEdit.Text()) > 31) {
        Dialog().Meldung(kMeldungTageNichtPlausibel);
        TageEdit.SetText("30");
    }
}

void TTeilGehaltForm::BerechnenButtonClick() {
    const long double tageMonat = Zahl(Tage_MonatEdit);
    // A zero divisor raises the framework's division text as an error instead of producing an
    // infinite salary.
    if (tageMonat == 0) throw Fehler(kMeldungDivisionDurchNull);
    GehaltEdit.SetText(BetragText(Zahl(MonatsGehaltEdit) * Zahl(TageEdit) / tageMonat));
}

void TTeilGehaltForm::UebernehmenButtonClick() {
    Bildschirm().E("GehaltEdit").SetText(GehaltEdit.Text());
    Close();
}

void TTeilGehaltForm::GkkKalenderLabelClick() {
    std::string adresse = HerstellerAdresse(kGkkKalenderSchluessel);
    const std::string platzhalter = "{Jahr}";
    const Edition& e = AktuelleEdition();
    // Every "{Jahr}" is replaced by the edition year as digits, or removed when the edition drops
    // the year; the search restarts from the front after each replacement.
    for (std::size_t p; (p = adresse.find(platzhalter)) != std::string::npos;)
        adresse.replace(p, platzhalter.size(), e.gkkKalenderMitJahr ? IntToStr(e.jahr) : std::string());
    EingestellteAdresseOeffnen(adresse, kGkkKalenderSchluessel);
}

// Special payment -----------------------------------------------------------------

TSonderzahlungForm::TSonderzahlungForm()
    : TKleinrechnerForm("TSonderzahlungForm", "Sonderzahlung berechnen", 300, 214) {
    HilfsKnoepfe(12, 178);
    BerechnenButton.SetDefault(true);
    for (ui::Edit* e : {&BruttoLfdEdit, &BruttoDurchschnittEdit, &AnzahlMonateEdit, &SonderZahlungEdit})
        BeimVerlassenBereinigen(*e);
    DurchschnittCheckBox.OnClick = [this](ui::Control&) { DurchschnittCheckBoxClick(); };
    BerechnenButton.OnClick = [this](ui::Control&) { BerechnenButtonClick(); };
    UebernehmenButton.OnClick = [this](ui::Control&) { UebernehmenButtonClick(); };
    KnoepfeSchliessen(*this, AbbrechenButton);
    OnShow = [this](ui::Control&) {
        AnzahlMonateEdit.SetFocus();
        AnzahlMonateEdit.SelectAll();
    };
    DurchschnittCheckBox.SetChecked(true);
    // Called directly so the colours and labels match the ticked box before the first show.
    DurchschnittCheckBoxClick();

    SonderzahlungForm = this;
    TPersForm::SonderzahlungOeffnen = [] {
        if (SonderzahlungForm && PersForm) SonderzahlungForm->Oeffnen(*PersForm);
    };
}

TSonderzahlungForm::~TSonderzahlungForm() {
    if (SonderzahlungForm != this) return;
    SonderzahlungForm = nullptr;
    TPersForm::SonderzahlungOeffnen = nullptr;
}

void TSonderzahlungForm::Oeffnen(TPersForm& f) {
    // Answering "Nein" leaves without running the screen's calculation or opening the window.
    if (Dialog().Frage(kFrageSonderzahlungSpeichern, Meldungsart::Bestaetigung, tJa | tNein) != Antwort::Ja) return;
    bildschirm_ = &f;
    // The screen's calculation runs first so that the sixth part and gross read below are current.
    f.BerechnenButonClick();
    // The average is half the screen's annual sixth; for example, 6000 gives 3000.
    BruttoDurchschnittEdit.SetText(BetragText(StrToFloat(f.E("JahressechstelEdit").Text()) * 0.5L));
    BruttoLfdEdit.SetText(f.E("BruttoEdit").Text());
    AnzahlMonateEdit.SetText("12");
    SonderZahlungEdit.SetText("0");
    ModalZeigen();
}

void TSonderzahlungForm::DurchschnittCheckBoxClick() {
    const bool durchschnitt = DurchschnittCheckBox.Checked();
    BruttoDurchschnittEdit.SetColor(durchschnitt ? kAktivFarbe : ui::clWindow);
    BruttoDurchschnittLabel.SetEnabled(durchschnitt);
    BruttoLfdEdit.SetColor(durchschnitt ? ui::clWindow : kAktivFarbe);
    BruttoLfdLabel.SetEnabled(!durchschnitt);
}

void TSonderzahlungForm::BerechnenButtonClick() {
    const long double zwoelftel = 1.0L / 12.0L;
    const ui::Edit& quelle = DurchschnittCheckBox.Checked() ? BruttoDurchschnittEdit : BruttoLfdEdit;
    // The result is months × gross / 12 from the highlighted source; for example, 6 months of 3000
    // give 1500.
    SonderZahlungEdit.SetText(BetragText(Zahl(AnzahlMonateEdit) * Zahl(quelle) * zwoelftel));
}

void TSonderzahlungForm::UebernehmenButtonClick() {
    Bildschirm().E("SonderzahlungEdit").SetText(SonderZahlungEdit.Text());
    Close();
}

// Holiday compensation --------------------------------------------------------------

TUrlaubsAbfindungForm::TUrlaubsAbfindungForm()
    : TKleinrechnerForm("TUrlaubsAbfindungForm", "Ersatzleistungen für Urlaubsentgelt berechnen", 370, 406) {
    HilfsKnoepfe(12, 372);
    BerechnenButton.SetDefault(true);
    UrlaubsAnspruchEdit.OnChange = [this](ui::Control&) { UrlaubsAnspruchEditChange(); };
    TageEdit.OnExit = [this](ui::Control&) { TageEditExit(); };
    BerechnenButton.OnClick = [this](ui::Control&) { BerechnenButtonClick(); };
    UebernehmenButton.OnClick = [this](ui::Control&) { UebernehmenButtonClick(); };
    KnoepfeSchliessen(*this, AbbrechenButton);
    OnShow = [this](ui::Control&) { FormShow(); };

    UrlaubsAbfindungForm = this;
    TPersForm::UrlaubsabfindungOeffnen = [] {
        if (UrlaubsAbfindungForm && PersForm) UrlaubsAbfindungForm->Oeffnen(*PersForm);
    };
}

TUrlaubsAbfindungForm::~TUrlaubsAbfindungForm() {
    if (UrlaubsAbfindungForm != this) return;
    UrlaubsAbfindungForm = nullptr;
    TPersForm::UrlaubsabfindungOeffnen = nullptr;
}

std::string TUrlaubsAbfindungForm::TageDateiName() { return AktuellerDienstgeber + kUrlErsatzTageEndung; }

void TUrlaubsAbfindungForm::Oeffnen(TPersForm& f) {
    // Month, year and employee name must all be filled; otherwise only the message is shown.
    if (f.MonatComboBox.Text().empty() || f.JahrComboBox.Text().empty() || f.FamNameEdit.Text().empty()) {
        Dialog().Meldung(kMeldungUrlaubsabfindungAuswahl);
        return;
    }
    bildschirm_ = &f;
    const long double brutto = StrToFloat(f.E("BruttoEdit").Text());
    MonatsentgeltEdit.SetText(BetragText(
        brutto != 0 ? brutto : StrToFloat(f.E("GehaltEdit").Text()) + StrToFloat(f.E("ZulageEdit").Text())));
    // Twice the monthly pay is stored here and divided by 12 later; for example, 2200 gives 4400,
    // or 366.67 a month.
    Sonderzahlung12telEdit.SetText(BetragText(Zahl(MonatsentgeltEdit) * 2));
    // The month text must name 1 to 12, or the table lookup throws and the window is not shown.
    KalenderTageEdit.SetText(IntToStr(KalenderTageBisMonatsende(StrToInt(f.MonatComboBox.Text()))));
    UrlaubsAnspruchEdit.SetText(f.E("UrlaubsAnspruchEdit").Text());
    // Used holiday = entitlement − rest × (1 / 7.7); for example, an entitlement of 25 with a rest
    // of 7.7 gives 24.00.
    verbrauchterUrlaubEdit.SetText(BetragText(StrToFloat(f.E("UrlaubsAnspruchEdit").Text()) -
                                              StrToFloat(f.E("RestUrlaubEdit").Text()) * (1.0L / 7.7L)));
    ModalZeigen();
}

void TUrlaubsAbfindungForm::FormShow() {
    const std::string datei = TageDateiName();
    if (DateiExistiert(datei)) {
        // Leaving the field writes the days anew: read only from a file of
        // this one name. One with another name besides is refused, naming
        // it, and the field keeps its days as without the file.
        const Bytes inhalt = EinstellungsdateiLesen(datei);
        std::string wert(inhalt.begin(), inhalt.end());
        wert = wert.substr(0, wert.find(';'));
        // Only the text before the first ';' is taken, and an empty part keeps the field's days.
        if (!wert.empty()) TageEdit.SetText(wert);
    }
    // This runs after the file is read, so an entitlement of 25 or 30 overrides the file's days
    // with 22 or 26.
    UrlaubsAnspruchEditChange();
}

void TUrlaubsAbfindungForm::UrlaubsAnspruchEditChange() {
    const std::string& anspruch = UrlaubsAnspruchEdit.Text();
    // Only these exact texts change the days; "25,0" or any other value leaves them as they are.
    if (anspruch == "30" || anspruch == "30,00") TageEdit.SetText("26");
    if (anspruch == "25" || anspruch == "25,00") TageEdit.SetText("22");
}

void TUrlaubsAbfindungForm::TageEditExit() {
    TageEdit.SetText(NurZiffern(TageEdit.Text()));
    const int tage = StrToInt(TageEdit.Text());
    // A count above 31 is reported but kept; only zero or less becomes 1. In both cases, the value
    // is written to the employer's file.
    if (tage <= 0 || tage > 31) Dialog().Meldung(kMeldungUrlaubTageNichtPlausibel);
    if (tage <= 0) TageEdit.SetText("1");
    DateiErsetzen(TageDateiName(), TageEdit.Text());
}

void TUrlaubsAbfindungForm::BerechnenButtonClick() {
    // Zero or fewer days become 1, so the per-day divisions below never divide by zero.
    if (StrToInt(TageEdit.Text()) <= 0) TageEdit.SetText("1");
    const long double tageJahr = Zahl(TageJahrEdit);
    if (tageJahr == 0) throw Fehler(kMeldungDivisionDurchNull);
    // For example, 181 calendar days × 25 / 365 give 12.40; the result is rounded and read back
    // for the rest below.
    AliquoterUrlaubEdit.SetText(BetragText(Zahl(KalenderTageEdit) * (Zahl(UrlaubsAnspruchEdit) / tageJahr)));
    aliqResturlaubEdit.SetText(BetragText(Zahl(AliquoterUrlaubEdit) - Zahl(verbrauchterUrlaubEdit)));
    aliqResturlaubLabel.SetCaption(aliqResturlaubEdit.Text());
    const long double rest = Zahl(aliqResturlaubEdit);
    const long double tage = Zahl(TageEdit);
    ErsatzleistungLfdEdit.SetText(BetragText(rest * (Zahl(MonatsentgeltEdit) / tage)));
    // For example, a rest of 2 with a twelfth field of 4400 and 22 days gives 2 × (4400 / 12) / 22
    // = 33.33; the current part with a monthly pay of 2200 gives 200.00.
    ErsatzleistungSZEdit.SetText(BetragText(rest * (Zahl(Sonderzahlung12telEdit) * (1.0L / 12.0L) / tage)));
    ErsatzleistungGesEdit.SetText(BetragText(Zahl(ErsatzleistungLfdEdit) + Zahl(ErsatzleistungSZEdit)));
    // A negative part sets all three results to 0, which Übernehmen then refuses.
    if (Zahl(ErsatzleistungLfdEdit) < 0 || Zahl(ErsatzleistungSZEdit) < 0) {
        for (ui::Edit* e : {&ErsatzleistungLfdEdit, &ErsatzleistungSZEdit, &ErsatzleistungGesEdit}) e->SetText("0");
    }
}

void TUrlaubsAbfindungForm::UebernehmenButtonClick() {
    TPersForm& f = Bildschirm();
    // A total of 0 clears the reduction field and keeps the window open.
    if (Zahl(ErsatzleistungGesEdit) == 0) {
        f.E("J6_reduktionEdit").SetText("0");
        Dialog().Meldung(kMeldungErsatzleistungNull);
        return;
    }
    const long double lfd = Zahl(ErsatzleistungLfdEdit);
    ui::Edit& zulage = f.E("ZulageEdit");
    ui::Edit& sonderzahlung = f.E("SonderzahlungEdit");
    zulage.SetText(BetragText(StrToFloat(zulage.Text()) + lfd));
    sonderzahlung.SetText(BetragText(StrToFloat(sonderzahlung.Text()) + Zahl(ErsatzleistungSZEdit)));
    // The reduction is lfd / 3 − lfd / 6, so a current part of 200 gives 33.33.
    f.E("J6_reduktionEdit").SetText(BetragText(lfd * (1.0L / 3.0L) - lfd * (1.0L / 6.0L)));
    // The screen's compensation button is disabled, which blocks a second addition through it.
    f.Button4.SetEnabled(false);
    Close();
    Dialog().Meldung(kMeldungErsatzleistungUebernommen);
}

// Daily-wage tax ---------------------------------------------------------------------

TTagesLohnsteuerForm::TTagesLohnsteuerForm()
    : TKleinrechnerForm("TTagesLohnsteuerForm", "Lohnsteuer für Tageslohn berechnen", 300, 214) {
    HilfsKnoepfe(12, 178);
    BerechnenButton.SetDefault(true);
    TageEdit.OnChange = [this](ui::Control&) { TageEditChange(); };
    BerechnenButton.OnClick = [this](ui::Control&) { BerechnenButtonClick(); };
    UebernehmenButton.OnClick = [this](ui::Control&) { UebernehmenButtonClick(); };
    KnoepfeSchliessen(*this, AbbrechenButton);

    TagesLohnsteuerForm = this;
    TPersForm::TageslohnOeffnen = [] {
        if (TagesLohnsteuerForm && PersForm) TagesLohnsteuerForm->Oeffnen(*PersForm);
    };
}

TTagesLohnsteuerForm::~TTagesLohnsteuerForm() {
    if (TagesLohnsteuerForm != this) return;
    TagesLohnsteuerForm = nullptr;
    TPersForm::TageslohnOeffnen = nullptr;
}

void TTagesLohnsteuerForm::Oeffnen(TPersForm& f) {
    if (f.MonatComboBox.Text().empty() || f.JahrComboBox.Text().empty() || f.FamNameEdit.Text().empty()) {
        Dialog().Meldung(kMeldungTageslohnsteuerAuswahl);
        return;
    }
    bildschirm_ = &f;
    BruttoBezugEdit.SetText(BetragText(StrToFloat(f.E("GrundlageLSTEdit").Text())));
    // The credit follows the employee on the screen, also when it is not
    // due: a box left ticked from an earlier employee would understate the
    // tax.
    AlleinErzVerdCheckBox.SetChecked(f.K("grPendlPausch").Checked() || f.K("Alleinverdiener").Checked());
    ModalZeigen();
}

void TTagesLohnsteuerForm::TageEditChange() {
    // Counts above 31 are clamped to 31 without a message.
    if (StrToInt(TageEdit.Text()) > 31) TageEdit.SetText("31");
}

void TTagesLohnsteuerForm::BerechnenButtonClick() {
    const int tage = StrToInt(TageEdit.Text());
    // Zero, negative or unparsable days stop the calculation with a message.
    if (!(tage > 0)) {
        Dialog().Meldung(kMeldungTageNull);
        return;
    }
    TagesLohnEdit.SetText(BetragText(Zahl(BruttoBezugEdit) / tage));
    // The tariff is applied to thirty rounded daily wages; for example, a basis of 1500 over 10
    // days gives 150 a day and 4500 a month.
    const long double monatsgrundlage = Zahl(TagesLohnEdit) * 30;
    Real48 steuer = 0;
    LohnsteuerTarif(AlleinErzVerdCheckBox.Checked(), steuer, monatsgrundlage,
                    Bildschirm().E("AnzahlKinderEdit").Text());
    // The tariff's monthly tax is scaled to the days: with 10 days, a third of it.
    TagesLohnsteuerEdit.SetText(BetragText(static_cast<long double>(steuer) * (1.0L / 30.0L) * tage));
}

void TTagesLohnsteuerForm::UebernehmenButtonClick() {
    TPersForm& f = Bildschirm();
    f.E("LohnsteuerBetragEdit").SetText(TagesLohnsteuerEdit.Text());
    // The screen's wage-tax calculation box is unticked, as the following message reports.
    f.K("LstBerechnen").SetChecked(false);
    Close();
    Dialog().Meldung(kMeldungTageslohnsteuerUebernommen);
    Dialog().Meldung(kMeldungTageslohnsteuerBerechnen);
}

}  // namespace qz
