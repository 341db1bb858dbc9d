/*
 * Drives the manual annual sixth of the payroll screen. JahressechstelHilfeAufbauen adds the speed
 * button and the hidden calculation panel at run time; JahressechstelHilfeVerbinden then binds the
 * handlers, finding those controls by name, so building must come first. Ticking the switch zeroes
 * the sixth and shows the speed button. The speed button first runs the full "Berechnen" and then
 * fills the panel with the year's gross and day counts. "J/6 berechnen" computes the result and
 * its formula text, and "Übernehmen" copies the result into the sixth. The handlers share no state
 * of their own; everything passes through the form's controls.
 */
#include "entry/jahressechstel_hilfe.h"

#include "calc/jahressechstel.h"
#include "core/errors.h"
#include "core/helpers.h"
#include "core/numconv.h"
#include "data/aktueller_dienstgeber.h"
#include "entry/berechnen.h"
#include "entry/persform.h"
#include "entry/persform_verdrahtung.h"
#include "entry/rechner_kleinrechner.h"
#include "ui/dialogs.h"

namespace qz {

namespace {

// The switch's width when collapsed; kBreit is its width while the mouse is over it.
constexpr int kSchmal = 12;
constexpr int kBreit = 90;

// These lookups go by name on each call and find the controls only after
// JahressechstelHilfeAufbauen has added them.
ui::Panel& Panel(TPersForm& f) { return f.Get<ui::Panel>("JahresSechstelPanel"); }
ui::Edit& Sechstel(TPersForm& f) { return f.E("JahressechstelEdit"); }
ui::Button& Hilfeknopf(TPersForm& f) { return f.Get<ui::Button>("J6manuellBerechnen"); }

// Fixed notation with two decimals, used for both the gross total and the result.
std::string Fest2(long double wert) { return FloatToStrFixed(wert, 20, 2); }

}  // namespace

// Called at the end of most handlers, so the switch does not stay wide after an action.
void JSmanuellCBZuklappen(TPersForm& f) {
    f.JSmanuellCB.SetWidth(kSchmal);
    f.JSmanuellCB.SetColor(ui::clWhite);
    f.xLabel.Hide();
}

void JSmanuellCBClick(TPersForm& f) {
    ui::Edit& sechstel = Sechstel(f);
    if (f.JSmanuellCB.Checked()) {
        sechstel.SetFontColor(ui::clBlack);
        sechstel.SetColor(ui::clYellow);
        // The sixth is reset to "0" when manual mode starts, so an automatically calculated value
        // is not kept. Focus and select-all let the first keystroke replace it.
        sechstel.SetText("0");
        Dialog().Meldung(kMeldungJ6Manuell);
        // The sixth lies on a tab of its own: that tab comes to the front.
        f.AbrSeiten.SetActivePage(f.Get<ui::TabSheet>("TabSechstel"));
        sechstel.SetFocus();
        sechstel.SelectAll();
        Hilfeknopf(f).Show();
    } else {
        // Unticking only greys the field and hides the button; the typed value stays.
        sechstel.SetFontColor(ui::clGray);
        sechstel.SetColor(ui::clWhite);
        Hilfeknopf(f).Hide();
    }
    JSmanuellCBZuklappen(f);
}

void JSmanuellCBMouseMove(TPersForm& f) {
    f.JSmanuellCB.SetWidth(kBreit);
    f.JSmanuellCB.SetColor(ui::clSilver);
    // Over the caption label beside it.
    f.JSmanuellCB.BringToFront();
    f.xLabel.Show();
}

void JSmanuellCBExit(TPersForm& f) { f.JSmanuellCB.SetWidth(kSchmal); }

void J6manuellBerechnenClick(TPersForm& f) {
    if (f.MonatComboBox.Text().empty() || f.JahrComboBox.Text().empty() || f.FamNameEdit.Text().empty()) {
        Dialog().Meldung(kMeldungAuswahlFehlt);
        return;
    }
    if (!f.JSmanuellCB.Checked()) {
        Dialog().Meldung(kMeldungJ6NichtManuell);
        return;
    }
    // The panel fields are reset before the calculation, so a previous run's values never mix with
    // this one.
    f.E("GesamtBruttoEdit").SetText("0");
    f.E("TageImErstenMonatEdit").SetText("30");
    f.E("VolleMonateEdit").SetText("0");
    f.E("TageImLetztenMonatEdit").SetText("30");
    f.E("compJahresSechstelEdit").SetText("0");

    // The payroll of the month is calculated and stored first, so that its
    // current pay is on the screen.
    Dialog().Meldung(kMeldungJ6ZuerstBerechnen);
    // This runs the complete command, including its locks, questions and storing; the aid then
    // reads the payroll file as it stands afterwards, whether or not the calculation was stored.
    f.BerechnenButonClick();

    const AbrechnungsDatei gespeicherte(AktuellerDienstgeber);
    const long double brutto =
        JahressechstelManuellBerechnen(f.Felder(), gespeicherte) - 6 * StrToFloat(f.E("J6_reduktionEdit").Text());
    f.E("GesamtBruttoEdit").SetText(Fest2(brutto));

    const int monat = StrToInt(NurZiffern(f.MonatComboBox.Text()));
    // The full months lie between the first and the current month. For month 5 that is 3, and for
    // months 1 and 2 it is 0. In month 1, only the first month's 30 days count, so the last month
    // is set to 0.
    if (monat - 2 < 0) {
        f.E("VolleMonateEdit").SetText("0");
        if (monat == 1) f.E("TageImLetztenMonatEdit").SetText("0");
    } else {
        f.E("VolleMonateEdit").SetText(IntToStr(monat - 2));
    }

    f.Get<ui::Label>("bisMonatLabel").SetCaption("bis Monat " + f.MonatComboBox.Text());
    ui::Panel& panel = Panel(f);
    // The panel goes back to its build position each time it opens.
    panel.SetLeft(296);
    panel.SetTop(192);
    f.E("compJahresSechstelEdit").SetText("0");
    f.Get<ui::Label>("BerechnungLabel").SetCaption("Berechnung: ");
    panel.Show();
    panel.BringToFront();
    JSmanuellCBZuklappen(f);
}

std::string J6Berechnungstext(const std::string& brutto, const std::string& volleMonate,
                              const std::string& ersterMonat, const std::string& letzterMonat,
                              const std::string& reduktion, const std::string& ergebnis) {
    // With the reduction, the text reads like "Berechnung: (35400 / (3 * 30 + 30 + 30) * 60) + 100
    // = 14260" for a result of 14260.
    const std::string tage = volleMonate + " * 30 + " + ersterMonat + " + " + letzterMonat + ") * 60)";
    if (StrToFloat(reduktion) != 0)
        return "Berechnung: (" + brutto + " / (" + tage + " + " + reduktion + " = " + ergebnis;
    return "Berechnung: " + brutto + " / (" + tage + " = " + ergebnis;
}

void Button30Click(TPersForm& f) {
    const std::string volle = NurZiffern(f.E("VolleMonateEdit").Text());
    const std::string& erster = f.E("TageImErstenMonatEdit").Text();
    const std::string& letzter = f.E("TageImLetztenMonatEdit").Text();
    // Only the full-month text is stripped to digits; the day fields are converted as typed.
    const int tage = StrToInt(volle) * 30 + StrToInt(erster) + StrToInt(letzter);
    const std::string& reduktion = f.E("J6_reduktionEdit").Text();
    const long double brutto = StrToFloat(f.E("GesamtBruttoEdit").Text());
    const long double abzug = StrToFloat(reduktion);
    // The zero check comes after all fields are read, so a conversion error in any field is raised
    // first.
    if (tage == 0) throw Fehler(kMeldungDivisionDurchNull);
    ui::Edit& ergebnis = f.E("compJahresSechstelEdit");
    // The average pay per day times 60 days, plus the reduction. For example, 36000 over 150 days
    // gives 240 a day, and times 60 that is 14400.
    ergebnis.SetText(Fest2(brutto / tage * 60 + abzug));
    f.Get<ui::Label>("BerechnungLabel")
        .SetCaption(J6Berechnungstext(f.E("GesamtBruttoEdit").Text(), volle, erster, letzter, reduktion,
                                      ergebnis.Text()));
}

void Button31Click(TPersForm& f) {
    // The result text is copied as it stands; it is still "0" if "J/6 berechnen" was not clicked
    // since the panel opened.
    Sechstel(f).SetText(f.E("compJahresSechstelEdit").Text());
    Panel(f).Hide();
    JSmanuellCBZuklappen(f);
}

void Button32Click(TPersForm& f) { Panel(f).Hide(); }

void JahressechstelEditExit(TPersForm& f) {
    ui::Edit& sechstel = Sechstel(f);
    // This applies the same text cleaning as the amount fields, but without their range check; a
    // text that is no number raises the conversion error.
    sechstel.SetText(ZahlText(sechstel.Text()));
    static_cast<void>(StrToFloat(sechstel.Text()));
}

void JahressechstelHilfeAufbauen(TPersForm& f) {
    ui::Edit& sechstel = Sechstel(f);

    // The speed button beside the sixth, shown in manual mode.
    ui::Button& knopf = f.Add<ui::Button>("J6manuellBerechnen",
                                          {sechstel.Left() + sechstel.Width() + 2, sechstel.Top(), 18, 21},
                                          sechstel.Parent(), "...");
    knopf.SetKind(ui::ButtonKind::Speed);
    knopf.SetHint("Berechnungshilfe");
    knopf.Hide();

    // The calculation aid.
    ui::Panel& p = f.Add<ui::Panel>("JahresSechstelPanel", {296, 192, 390, 256});
    p.SetColor(ui::clBtnFace);
    p.Hide();
    // Autosize is turned off so every label keeps the bounds given here.
    auto label = [&](const std::string& name, ui::Bounds b, const std::string& text) -> ui::Label& {
        ui::Label& l = f.Add<ui::Label>(name, b, p, text);
        l.SetAutoSize(false);
        return l;
    };
    auto feld = [&](const std::string& name, int y, const std::string& text, int breite) -> ui::Edit& {
        // Each field's caption sits 3 pixels lower than its edit, which starts at x 180.
        label("", {8, y + 3, 168, 14}, text);
        return f.Add<ui::Edit>(name, {180, y, breite, 21}, p);
    };
    label("Label207", {4, 4, 340, 16}, " Berechnung des Jahressechstels nach Tagen").SetFontStyle(true);
    // The red " X " serves as the panel's close control; it is bound to Button32Click below.
    ui::Label& schliessen = label("Label208", {364, 4, 20, 16}, " X ");
    schliessen.SetFontColor(ui::clWhite);
    schliessen.SetColor(ui::clRed);
    feld("GesamtBruttoEdit", 28, "Bruttobezüge des Jahres", 90).SetHint("laufende Bezüge und Sachbezüge");
    label("bisMonatLabel", {276, 31, 100, 14}, "bis Monat");
    feld("TageImErstenMonatEdit", 54, "Tage im ersten Monat", 40);
    feld("VolleMonateEdit", 80, "volle Monate dazwischen", 40);
    feld("TageImLetztenMonatEdit", 106, "Tage im letzten Monat", 40);
    f.Add<ui::Button>("Button30", {180, 134, 110, 25}, p, "J/6 berechnen");
    feld("compJahresSechstelEdit", 168, "Jahressechstel", 90).SetFontStyle(true);
    label("BerechnungLabel", {8, 194, 376, 28}, "Berechnung: ").SetWordWrap(true);
    f.Add<ui::Button>("Button31", {180, 224, 95, 25}, p, "Übernehmen");
    f.Add<ui::Button>("Button32", {282, 224, 95, 25}, p, "Abbrechen");

    // The switch shows its caption only while the mouse is over it.
    f.JSmanuellCB.SetCaption("J 1/6 manuell");
    f.xLabel.SetCaption(" x ");
    f.xLabel.SetWidth(16);
    // The sixth starts with the unticked look that JSmanuellCBClick sets when the box is cleared.
    sechstel.SetFontColor(ui::clGray);
    sechstel.SetColor(ui::clWhite);
}

void JahressechstelHilfeVerbinden(TPersForm& f) {
    TPersForm* form = &f;
    Verdrahtung v(f, "Jahressechstel");
    ui::Edit& sechstel = Sechstel(f);
    v.OnClick(f.JSmanuellCB, [form](ui::Control&) { JSmanuellCBClick(*form); });
    v.OnMouseMove(f.JSmanuellCB, [form](ui::Control&, int, int) { JSmanuellCBMouseMove(*form); });
    v.OnExit(f.JSmanuellCB, [form](ui::Control&) { JSmanuellCBExit(*form); });
    // Entering the sixth collapses the switch beside it.
    v.OnEnter(sechstel, [form](ui::Control&) { JSmanuellCBZuklappen(*form); });
    v.OnExit(sechstel, [form](ui::Control&) { JahressechstelEditExit(*form); });
    v.OnClick(f.xLabel, [form](ui::Control&) { JSmanuellCBZuklappen(*form); });
    v.OnClick(Hilfeknopf(f), [form](ui::Control&) { J6manuellBerechnenClick(*form); });
    v.OnClick(f.Get<ui::Button>("Button30"), [form](ui::Control&) { Button30Click(*form); });
    v.OnClick(f.Get<ui::Button>("Button31"), [form](ui::Control&) { Button31Click(*form); });
    v.OnClick(f.Get<ui::Button>("Button32"), [form](ui::Control&) { Button32Click(*form); });
    v.OnClick("Label208", [form](ui::Control&) { Button32Click(*form); });
}

}  // namespace qz
