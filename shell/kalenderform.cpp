/*
 * Implements the calendar window: month stepping for the arrow buttons, the month name taken from
 * the long date format, and the wiring that keeps the `Monat` and `Jahr` labels in step with
 * `Calendar1`. `Calendar1Change` runs on each calendar change and once at the end of construction.
 * Escape on the form or on any of its three controls closes the window.
 */
#include "shell/kalenderform.h"

#include "ui/application.h"

namespace qz {

// Day 1 keeps the result valid whatever the month's length: from 31 March 2024 it gives 1 February
// 2024, and from January 2024 it gives 1 December 2023.
Datum MonatZurueck(const Datum& d) { return d.monat == 1 ? Datum{d.jahr - 1, 12, 1} : Datum{d.jahr, d.monat - 1, 1}; }

Datum MonatVor(const Datum& d) { return d.monat == 12 ? Datum{d.jahr + 1, 1, 1} : Datum{d.jahr, d.monat + 1, 1}; }

std::string MonatsName(int monat) {
    // "dddd, d. MMMM yyyy": the name stands between "1. " and the year.
    const std::string lang = LangesDatum(Datum{2000, monat, 1});
    // With a long date such as "Samstag, 1. Januar 2000", `anfang` points at the name's first
    // letter, and the substring runs up to the last space, the one before the year.
    const std::size_t anfang = lang.find("1. ") + 3;
    return lang.substr(anfang, lang.rfind(' ') - anfang);
}

TKalenderForm::TKalenderForm() : Form("TKalenderForm") {
    SetCaption("Kalender");
    SetClientSize(240, 208);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetStayOnTop(true);
    SetBorderStyle(ui::BorderStyle::Dialog);
    ZurueckButton.SetHint("1 Monat zurück");
    VorButton.SetHint("1 Monat nach vor");
    for (ui::Label* l : {&Monat, &Jahr}) {
        ui::Font f = l->GetFont();
        f.size = 10;
        f.bold = true;
        l->SetFont(f);
    }
    ZurueckButton.OnClick = [this](ui::Control&) { ZurueckButtonClick(); };
    VorButton.OnClick = [this](ui::Control&) { VorButtonClick(); };
    Calendar1.OnChange = [this](ui::Control&) { Calendar1Change(); };
    // No close button of its own: Escape closes it as the window's close
    // button does.
    for (ui::Control* c : {static_cast<ui::Control*>(this), static_cast<ui::Control*>(&Calendar1),
                           static_cast<ui::Control*>(&ZurueckButton), static_cast<ui::Control*>(&VorButton)}) {
        // Each of the four controls gets the same handler, so Escape closes the window wherever
        // the focus is.
        c->OnKeyPress = [this](ui::Control&, char& taste) {
            if (taste != '\x1b') return;
            taste = 0;
            Close();
        };
    }
    // Fills both labels from the calendar's initial date before the window is first shown.
    Calendar1Change();
}

void TKalenderForm::Calendar1Change() {
    Monat.SetCaption(MonatsName(Calendar1.Date().monat));
    Jahr.SetCaption(IntToStr(Calendar1.Date().jahr));
}

TKalenderForm& KalenderZeigen() {
    TKalenderForm& f = ui::Anwendung().CreateForm<TKalenderForm>();
    f.Show();
    return f;
}

}  // namespace qz
