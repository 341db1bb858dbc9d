/*
 * Builds the hidden deletion panel on the main window and wires its two buttons. The menu handler
 * resets the panel's position, fills the date picker with DsgvoLoeschenVorschlag of today and
 * shows the panel. "LÖSCHEN" passes the current employer and the picked date to
 * DsgvoDatenLoeschen.
 */
#include "shell/dsgvo_panel.h"

#include "core/clock.h"
#include "data/aktueller_dienstgeber.h"
#include "data/dsgvo_loeschen.h"

namespace qz {

DsgvoLoeschPanel::DsgvoLoeschPanel(ui::Form& f)
    : DSGVO_Panel(f.Add<ui::Panel>("DSGVO_Panel", {440, 168, 409, 209})),
      TitelLabel(f.Add<ui::Label>("DSGVOTitelLabel", {0, 0, 409, 24}, DSGVO_Panel, "  DSGVO Daten löschen")),
      BisLabel(f.Add<ui::Label>("DSGVOBisLabel", {24, 56, 220, 16}, DSGVO_Panel, "Abrechnungsdaten löschen bis zum")),
      DateTimePicker1(f.Add<ui::DateTimePicker>("DateTimePicker1", {24, 80, 186, 21}, DSGVO_Panel)),
      Button7(f.Add<ui::Button>("Button7", {24, 152, 120, 30}, DSGVO_Panel, "LÖSCHEN")),
      Button8(f.Add<ui::Button>("Button8", {160, 152, 120, 30}, DSGVO_Panel, "Abbrechen")) {
    DSGVO_Panel.Hide();
    TitelLabel.SetAutoSize(false);
    TitelLabel.SetFontStyle(true);
    Button7.OnClick = [this](ui::Control&) { Button7Click(); };
    Button8.OnClick = [this](ui::Control&) { Button8Click(); };
}

void DsgvoLoeschPanel::DSGVODatenlschen1Click() {
    // The bounds are set again on each opening, so the panel always reappears in the same place.
    DSGVO_Panel.SetBounds(440, 168, 409, 209);
    DateTimePicker1.SetDate(DsgvoLoeschenVorschlag(Heute()));
    DSGVO_Panel.Show();
    DSGVO_Panel.BringToFront();
}

void DsgvoLoeschPanel::Button7Click() {
    // The panel goes away however the deletion ends.
    struct Verbergen {
        ui::Panel& panel;
        ~Verbergen() { panel.Hide(); }
    } verbergen{DSGVO_Panel};
    DsgvoDatenLoeschen(AktuellerDienstgeber, DateTimePicker1.Date());
}

void DsgvoLoeschPanel::Button8Click() { DSGVO_Panel.Hide(); }

}  // namespace qz
