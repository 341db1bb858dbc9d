#pragma once
// The login at start: `TPasswordDlg` ("Anmelden bei brelixon Lohnverrechnung")
// asks once for the program password unless the default password is set.
#include "ui/form.h"

namespace qz {

class TPasswordDlg : public ui::Form {
public:
    TPasswordDlg();

    // The text typed when the dialog was left with OK; empty after Abbrechen.
    const std::string& Eingegeben() const { return eingegeben_; }
    // Forgets the typed text (also clears the edit).
    void Vergessen();

    ui::Image& Banner = Add<ui::Image>("Banner", {0, 0, 396, 70});
    ui::Label& NameLabel = Add<ui::Label>("NameLabel", {40, 88, 60, 13}, "Name:");
    ui::ComboBox& BenutzerComboBox = Add<ui::ComboBox>("BenutzerComboBox", {120, 84, 230, 21});
    ui::Label& KennwortLabel = Add<ui::Label>("KennwortLabel", {40, 122, 60, 13}, "Kennwort:");
    ui::Edit& Password = Add<ui::Edit>("Password", {120, 118, 230, 21});
    ui::Button& OKBtn = Add<ui::Button>("OKBtn", {120, 170, 85, 27}, "OK");
    ui::Button& CancelBtn = Add<ui::Button>("CancelBtn", {220, 170, 85, 27}, "Abbrechen");

    void OKBtnClick();
    void CancelBtnClick();

private:
    std::string eingegeben_;
};

// The login: true at once while the default password is set; otherwise one
// attempt in the dialog (`dlg`, or a new one when nullptr). A wrong or
// cancelled password: "Das von Ihnen eingegebene Kennwort ist falsch!" and
// false, after which the program ends. A successful login gives a stored
// hash of an older form or a lower cost a new one (KennwortNachAnmeldungErneuern).
bool AnmeldungPruefen(TPasswordDlg* dlg = nullptr);

}  // namespace qz
