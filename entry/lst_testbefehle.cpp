/*
 * Adds to the payroll screen the hidden wage-tax test controls next to the Einkommen edit and
 * binds their click handlers under the Verdrahtung name "LstTestbefehle". The binding looks
 * controls up by name, so LstTestbefehleAufbauen must run before LstTestbefehleVerbinden. Every
 * handler first collects the relevant screen values through LstFormularWerteLesen and passes them
 * on to the calculation functions.
 */
#include "entry/lst_testbefehle.h"

#include <string>

#include "calc/lst_test.h"
#include "entry/persform.h"
#include "entry/persform_verdrahtung.h"
#include "reportui/berichtanzeigen.h"
#include "ui/dialogs.h"

namespace qz {

// Reads the two tax-credit boxes and takes the children count as raw text; the calculation
// receives only these three values from the screen.
LstFormularWerte LstFormularWerteLesen(const TPersForm& f) {
    LstFormularWerte w;
    w.alleinverdiener = f.K("Alleinverdiener").Checked();
    w.alleinerzieher = f.K("grPendlPausch").Checked();
    w.anzahlKinder = f.E("AnzahlKinderEdit").Text();
    return w;
}

void Button7Click(TPersForm& f) {
    LstVergleichSchreiben(BerichtsdateiName, LstFormularWerteLesen(f));
    BerichtAnzeigen();
}

void LohnsteuerTestClick(TPersForm& f) {
    ui::Edit& einkommen = f.E("Einkommen");
    // The entry is passed in as a mutable copy and written back after the call, so any change the
    // calculation makes to it appears in the edit.
    std::string text = einkommen.Text();
    const LstFormularWerte werte = LstFormularWerteLesen(f);
    const std::string ergebnis = LohnsteuerTestBerechnen(text, f.E("GrundlageLSTEdit").Text(), werte);
    einkommen.SetText(text);
    f.Get<ui::Label>("LST").SetCaption(ergebnis);
}

void Button29Click(TPersForm& f) { Dialog().Meldung(LstTestMeldung(f.E("GehaltEdit").Text(), LstFormularWerteLesen(f))); }

void LstTestbefehleAufbauen(TPersForm& f) {
    ui::Edit& einkommen = f.E("Einkommen");
    einkommen.SetHint("Lohnsteuerrechner unabhängig von der lfd. Abrechnung");
    ui::Control* seite = einkommen.Parent();
    const int y = einkommen.Top();
    // The buttons are placed on the same page and row as Einkommen. "berechnen" sits 2 pixels to
    // the right of the edit, and the LST label 4 pixels to the right of that button and 3 pixels
    // lower.
    ui::Button& test = f.Add<ui::Button>("Button7", {154, y, 70, 21}, seite, "Test Lst");
    ui::Button& schnell = f.Add<ui::Button>("Button29", {228, y, 70, 21}, seite, "Lst TEST");
    ui::Button& berechnen =
        f.Add<ui::Button>("LohnsteuerTest", {einkommen.Left() + einkommen.Width() + 2, y, 60, 21}, seite, "berechnen");
    ui::Label& lst = f.Add<ui::Label>("LST", {berechnen.Left() + berechnen.Width() + 4, y + 3, 40, 14}, seite, "LST");
    // All four controls are created hidden.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&test, &schnell, &berechnen, &lst}) c->Hide();
}

void LstTestbefehleVerbinden(TPersForm& f) {
    // The lambdas capture a pointer to the form, so they call the free handlers on this same
    // screen.
    TPersForm* form = &f;
    Verdrahtung v(f, "LstTestbefehle");
    v.OnClick("Button7", [form](ui::Control&) { Button7Click(*form); });
    v.OnClick("LohnsteuerTest", [form](ui::Control&) { LohnsteuerTestClick(*form); });
    v.OnClick("Button29", [form](ui::Control&) { Button29Click(*form); });
}

}  // namespace qz
