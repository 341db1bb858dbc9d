/*
 * Implements the login dialog and its check. The user choice holds one disabled entry, and the
 * focus starts in the password edit. OK copies the typed text into `eingegeben_` and Abbrechen
 * empties it. `AnmeldungPruefen` works either with the caller's long-lived dialog or with a local
 * one, and it forgets the typed text both before and after the single attempt.
 */
#include "shell/passworddlg.h"

#include <optional>

#include "data/sitzung.h"
#include "ui/dialogs.h"

namespace qz {

TPasswordDlg::TPasswordDlg() : Form("TPasswordDlg") {
    SetCaption("Anmelden bei brelixon Lohnverrechnung");
    SetClientSize(396, 213);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBorderStyle(ui::BorderStyle::Dialog);
    NameLabel.SetEnabled(false);
    BenutzerComboBox.Items().Add("QZ-Benutzer");
    BenutzerComboBox.SetItemIndex(0);
    BenutzerComboBox.SetEnabled(false);
    Password.SetPasswordChar('*');
    OKBtn.SetModalResult(ui::mrOk);
    OKBtn.SetDefault(true);
    CancelBtn.SetModalResult(ui::mrCancel);
    CancelBtn.SetCancel(true);
    OKBtn.OnClick = [this](ui::Control&) { OKBtnClick(); };
    CancelBtn.OnClick = [this](ui::Control&) { CancelBtnClick(); };
    SetActiveControl(&Password);
}

void TPasswordDlg::OKBtnClick() { eingegeben_ = Password.Text(); }

void TPasswordDlg::CancelBtnClick() { eingegeben_.clear(); }

void TPasswordDlg::Vergessen() {
    eingegeben_.clear();
    Password.SetText("");
}

bool AnmeldungPruefen(TPasswordDlg* dlg) {
    // With the default password set, no dialog appears, but the stored hash is still renewed from
    // the default password.
    if (KennwortIstStandard()) {
        KennwortNachAnmeldungErneuern(StandardKennwort());
        return true;
    }
    // Holds a dialog only when `dlg` is nullptr; that dialog is destroyed on return.
    std::optional<TPasswordDlg> eigener;
    TPasswordDlg& d = dlg ? *dlg : eigener.emplace();
    // Clears the edit, so the attempt never starts with text left from an earlier one.
    d.Vergessen();
    // Escape or the title bar leave it without OK: nothing typed counts.
    const bool ok = d.ShowModal() == ui::mrOk;
    const bool richtig = ok && KennwortStimmt(d.Eingegeben());
    if (richtig) KennwortNachAnmeldungErneuern(d.Eingegeben());
    // Runs on both outcomes, so the typed password does not stay in a dialog that lives on.
    d.Vergessen();
    if (!richtig) {
        Dialog().Meldung("Das von Ihnen eingegebene Kennwort ist falsch!");
        return false;
    }
    return true;
}

}  // namespace qz
