#pragma once
// The main window: its menu bar, toolbar and start page. The window runs
// the message loop of the program until it is closed.
#include "ui/form.h"

namespace qz {

class THauptmenue : public ui::Form {
public:
    THauptmenue();

    ui::MainMenu& MainMenu1;
    ui::MenuItem& Dienstgeber1;
    ui::MenuItem& Beenden1;

private:
    void FormShow();
    void Beenden1Click();
};

}  // namespace qz
