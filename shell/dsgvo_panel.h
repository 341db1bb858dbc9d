#pragma once
// The panel "DSGVO Daten löschen" of the main window: the user picks a date,
// and "LÖSCHEN" deletes the current employer's payroll records up to and
// including that month.
#include "ui/form.h"

namespace qz {

class DsgvoLoeschPanel {
public:
    // Adds the hidden panel and its controls to the main window.
    explicit DsgvoLoeschPanel(ui::Form& hauptfenster);
    DsgvoLoeschPanel(const DsgvoLoeschPanel&) = delete;
    DsgvoLoeschPanel& operator=(const DsgvoLoeschPanel&) = delete;

    // Menu item "DSGVO Daten löschen": places the panel at 440, 168 (409 x
    // 209), proposes 31 December of the current year minus 7 and shows it.
    void DSGVODatenlschen1Click();
    // "LÖSCHEN": deletes for `AktuellerDienstgeber`, then hides the panel.
    void Button7Click();
    // "Abbrechen": hides the panel.
    void Button8Click();

    ui::Panel& DSGVO_Panel;
    ui::Label& TitelLabel;
    ui::Label& BisLabel;
    ui::DateTimePicker& DateTimePicker1;
    ui::Button& Button7;
    ui::Button& Button8;
};

}  // namespace qz
