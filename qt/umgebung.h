#pragma once
// The Qt front end as a whole: the QApplication, the runner and the services
// installed for the program (dialogs, shell, clipboard, printer and the
// decode check of picture files). One per process.
//
// QZ_AUTOQUIT_MS=<n> in the environment closes open modal windows and then
// the main window <n> milliseconds after the message loop starts (for smoke
// tests, e.g. under QT_QPA_PLATFORM=offscreen).
#include <QApplication>
#include <QTimer>
#include <QTranslator>
#include <memory>

#include "qt/ablauf.h"
#include "qt/dienste.h"

namespace qz::qt {

class QtUmgebung {
public:
    QtUmgebung(int& argc, char** argv);
    ~QtUmgebung();
    QtUmgebung(const QtUmgebung&) = delete;
    QtUmgebung& operator=(const QtUmgebung&) = delete;

    // Runs the application's message loop on its main form; returns the
    // exit code.
    int Ausfuehren();

    QtAblauf& Ablauf() { return *ablauf_; }
    QtDrucker& Drucker() { return *drucker_; }

private:
    void AutoEnde();
    std::unique_ptr<QApplication> app_;
    QTranslator uebersetzung_;
    std::unique_ptr<QtAblauf> ablauf_;
    std::unique_ptr<QtDrucker> drucker_;
    std::unique_ptr<QtDialoge> dialoge_;
    QtShell shell_;
    QtZwischenablage ablage_;
    QtBildpruefung bildpruefung_;
    QTimer autoEnde_;
    int autoEndeVersuche_ = 0;
};

}  // namespace qz::qt
