// Entry point of QZ2018 and QZ2017; the edition is fixed at compile time
// (QZ_EDITION_YEAR). The program takes no arguments.
//
// QZ_AUTOQUIT_MS=<n> (smoke tests): the front end ends the message loop <n>
// milliseconds after it starts; besides, every modal window that opens
// before or while the main window is shown (the second-copy message, the
// last-employer message, the login, the questions of the main window) is
// closed within min(<n>, 250) milliseconds, as a user pressing Escape would.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include "editions/edition.h"
#include "qt/fenster.h"
#include "qt/umgebung.h"
#include "shell/programmstart.h"

#ifndef QZ_EDITION_YEAR
#define QZ_EDITION_YEAR 2018
#endif

int main(int argc, char** argv) {
    qz::EditionWaehlen(QZ_EDITION_YEAR);
    qz::qt::QtUmgebung umgebung(argc, argv);

    QTimer modalEnde;
    if (const char* ms = std::getenv("QZ_AUTOQUIT_MS")) {
        QObject::connect(&modalEnde, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
            } else if (QWidget* form = qz::qt::FormFenster::LaufendesModal()) {
                form->close();
            }
        });
        modalEnde.start(std::clamp(std::atoi(ms), 1, 250));
    }

    return qz::ProgrammAusfuehren([&umgebung] { umgebung.Ausfuehren(); });
}
