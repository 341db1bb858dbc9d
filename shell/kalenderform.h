#pragma once
// The calendar `TKalenderForm` ("Kalender"): a month calendar with the
// labels `Monat` and `Jahr`, which always show the calendar's month and
// year, and buttons one month back and forward. A new calendar is created
// for every opening and shown without waiting (KalenderZeigen).
#include <string>

#include "core/numconv.h"
#include "ui/form.h"

namespace qz {

// The first day of the month before / after the month of `d`.
Datum MonatZurueck(const Datum& d);
Datum MonatVor(const Datum& d);
// The month's name in the long date format ("Januar" ... "Dezember").
std::string MonatsName(int monat);

class TKalenderForm : public ui::Form {
public:
    TKalenderForm();

    ui::Button& ZurueckButton = Add<ui::Button>("ZurueckButton", {4, 4, 40, 24}, "<<<");
    ui::Label& Monat = Add<ui::Label>("Monat", {56, 8, 90, 16});
    ui::Label& Jahr = Add<ui::Label>("Jahr", {150, 8, 40, 16});
    ui::Button& VorButton = Add<ui::Button>("VorButton", {196, 4, 40, 24}, ">>>");
    ui::Calendar& Calendar1 = Add<ui::Calendar>("Calendar1", {4, 34, 232, 170});

    // "<<<" and ">>>": day 1, then one month back or forward.
    void ZurueckButtonClick() { Calendar1.SetDate(MonatZurueck(Calendar1.Date())); }
    void VorButtonClick() { Calendar1.SetDate(MonatVor(Calendar1.Date())); }

private:
    void Calendar1Change();
};

// Creates a new calendar and shows it (not modal).
TKalenderForm& KalenderZeigen();

}  // namespace qz
