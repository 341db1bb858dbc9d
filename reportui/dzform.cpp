/*
 * Builds the DZ rate table as one clickable province label and one rate label per row of
 * kDZSaetze. A click on a province copies its rate into the options dialog's DZ field, if that
 * dialog exists, and closes the table. The first table built is kept in a file-local pointer,
 * which DZForm returns or fills by creating a new table.
 */
#include "reportui/dzform.h"

#include <string>

#include "reportui/druoptform.h"
#include "ui/application.h"
#include "ui/shell.h"
#include "data/hersteller.h"
#include "ui/dialogs.h"

namespace qz {
namespace {

// Cleared by the destructor, so DZForm never hands out a destroyed table.
TDZForm* instanz = nullptr;

}  // namespace

TDZForm::TDZForm() : Form("TDZForm") {
    SetCaption("  DZ Dienstgeberzuschlag");
    SetClientSize(520, 380);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetHint("Klicken Sie bitte auf Ihr Bundesland um den Prozentsatz zu übernehmen");
    SetShowHint(true);

    for (std::size_t i = 0; i < kDZSaetze.size(); ++i) {
        const int oben = 80 + static_cast<int>(i) * 24;
        // Example: row 1 (Kärnten) sits at top 104, with Label5 and Label6.
        const int nummer = 3 + 2 * static_cast<int>(i);
        ui::Label& land =
            Add<ui::Label>("Label" + std::to_string(nummer), {40, oben, 180, 16}, kDZSaetze[i].bundesland);
        land.SetFontStyle(false, false, true);
        land.SetFontColor(ui::clBlue);
        // Captures i by value, so each label reports its own row.
        land.OnClick = [this, i](ui::Control&) { BundeslandClick(static_cast<int>(i)); };
        Bundeslaender[i] = &land;
        Saetze[i] = &Add<ui::Label>("Label" + std::to_string(nummer + 1), {240, oben, 80, 16},
                                    std::string(kDZSaetze[i].satz) + " %");
    }
    Label23.SetFontStyle(false, false, true);
    Label23.SetFontColor(ui::clBlue);
    Label23.OnClick = [this](ui::Control&) { Label23Click(); };
    Button1.OnClick = [this](ui::Control&) { Button1Click(); };
    if (!instanz) instanz = this;
}

TDZForm::~TDZForm() {
    if (instanz == this) instanz = nullptr;
}

void TDZForm::BundeslandClick(int zeile) {
    // Checked first because DruOptForm() throws when there is no dialog.
    if (DruOptFormVorhanden()) DruOptForm().DZedit.SetText(kDZSaetze.at(static_cast<std::size_t>(zeile)).satz);
    Close();
}

void TDZForm::Label23Click() {
    if (!SystemShell().AdresseOeffnen(kWKOAdresse)) Dialog().Meldung(AdresseNichtGeoeffnetText(kWKOAdresse));
}

TDZForm& DZForm() { return instanz ? *instanz : ui::Anwendung().CreateForm<TDZForm>(); }

void DZFormZeigen() {
    TDZForm& f = DZForm();
    f.Show();
    f.BringToFront();
}

}  // namespace qz
