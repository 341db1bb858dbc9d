#pragma once
// The program's start and end. The start-up runs in this order:
//  1. the regional formats (fixed in core/numconv.h for the whole run);
//  2. the single-instance guard under the edition's name, unless
//     "LohnvMultiStart.cfg" exists (2018 edition; the 2017 edition always
//     guards): a second copy shows the message and ends with 255;
//  3. ProgrammStartLaden (session, settings, current employer or "DEMO");
//  4. the application title; the report procedures register;
//  5. the first group of long-lived windows, the main window first;
//  6. the version values (carried by the edition object);
//  7. the splash window;
//  8. the second group of windows;
//  9. the login (a failed login ends the program without the main window);
//    then the current employer's lock files that no running program holds
//    are named and "Lohndaten freigeben" is offered;
// 10. VorschlagMonat := 0;
// 11. the message loop until the main window is closed;
// 12. the guard is released.
//
// Long-lived windows are created through the application in the order of
// ErsteFenstergruppeErzeugen / ZweiteFenstergruppeErzeugen and live until
// the program ends; each offers a global accessor (Hauptmenue(),
// WartenForm(), DruOptForm(), PersForm, PersFormLohnarten, ...). A window
// that is created afresh for each opening (report viewer, employer dialog,
// master-data window) gets no instance at start.
#include <functional>
#include <string>

namespace qz {

class TPasswordDlg;

inline constexpr int kExitcodeLaeuftBereits = 255;
inline constexpr const char* kMehrfachstartDatei = "LohnvMultiStart.cfg";

// "Die Lohnverrechnung <year> läuft bereits und kann nicht gleichzeitig zwei
// mal gestartet werden!"
std::string LaeuftBereitsMeldung(int jahr);
// The guard is switched off ("LohnvMultiStart.cfg"; never in the 2017 edition).
bool MehrfachstartErlaubt();

// The report and ELDA procedures register with the report dispatcher.
void BerichteRegistrieren();
// Steps 5 and 8: the long-lived windows in their order. The first group
// returns its login dialog.
TPasswordDlg& ErsteFenstergruppeErzeugen();
void ZweiteFenstergruppeErzeugen();

// Runs the whole program and returns its exit code. `hauptschleife` runs
// the message loop (the front end's; without one the application's Run).
int ProgrammAusfuehren(const std::function<void()>& hauptschleife = {});

}  // namespace qz
