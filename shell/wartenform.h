#pragma once
// The splash window `TWartenForm` (" brelixon Lohnverrechnung"): shown
// during the start-up, closed by the first tick of its 700 ms timer, which
// comes as soon as the login dialog or the message loop handles events.
#include "ui/form.h"

namespace qz {

class TWartenForm : public ui::Form {
public:
    TWartenForm();
    ~TWartenForm() override;

    // Shows the window, repaints its pictures at once and starts the timer.
    void Starten();
    void Timer1Timer();

    ui::Image& LogoImage = Add<ui::Image>("LogoImage", {16, 12, 200, 56});
    ui::Image& StartImage = Add<ui::Image>("StartImage", {0, 80, 568, 240});
    ui::Label& WartenLabel = Add<ui::Label>("WartenLabel", {16, 334, 300, 16}, "brelixon wird gestartet ...");
    ui::Timer& Timer1 = AddTimer("Timer1", 700, false);
};

// The splash window of the run; nullptr when none exists.
TWartenForm* WartenForm();

}  // namespace qz
