// Entry point of QZ2018 and QZ2017; the edition is fixed at compile time
// (QZ_EDITION_YEAR).
#include "editions/edition.h"
#include "qt/umgebung.h"
#include "shell/hauptmenue.h"
#include "ui/application.h"

#ifndef QZ_EDITION_YEAR
#define QZ_EDITION_YEAR 2018
#endif

int main(int argc, char** argv) {
    qz::EditionWaehlen(QZ_EDITION_YEAR);
    qz::qt::QtUmgebung umgebung(argc, argv);
    qz::ui::Anwendung().SetTitle(qz::AktuelleEdition().anwendungsTitel);
    qz::ui::Anwendung().CreateForm<qz::THauptmenue>();
    return umgebung.Ausfuehren();
}
