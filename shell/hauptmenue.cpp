#include "shell/hauptmenue.h"

#include "editions/edition.h"

namespace qz {

THauptmenue::THauptmenue()
    : Form("THauptmenue"),
      MainMenu1(AddMainMenu("MainMenu1")),
      Dienstgeber1(MainMenu1.Add("Dienstgeber1", "&Dienstgeber")),
      Beenden1(Dienstgeber1.Add("Beenden1", "B&eenden")) {
    SetColor(ui::clWhite);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetWindowState(ui::WindowState::Maximized);
    SetClientSize(1024, 700);
    OnShow = [this](ui::Control&) { FormShow(); };
    Beenden1.OnClick = [this](ui::MenuItem&) { Beenden1Click(); };
}

void THauptmenue::FormShow() {
    const Edition& e = AktuelleEdition();
    SetCaption("brelixon Lohnverrechnung - Version " + std::to_string(e.jahr) + (e.jahr == 2018 ? "-ZUZ" : ""));
}

void THauptmenue::Beenden1Click() { Close(); }

}  // namespace qz
