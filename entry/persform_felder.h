#pragma once
// The payroll screen as the field store of the gross-to-net calculation:
// texts, check states and visibilities of the screen's controls by name.
// Setting a text runs the control's change handler as typing would.
#include <string_view>

#include "calc/feldspeicher.h"
#include "ui/form.h"

namespace qz {

class PersFormFelder : public FeldSpeicher {
public:
    explicit PersFormFelder(ui::Form& form) : form_(form) {}
    // A name the screen does not have is a fault of the program
    // (std::logic_error). The calculation also reads the report options
    // dialog's hidden box "geringfAlterUV_CB" here: its state when the dialog
    // exists, otherwise not ticked.
    std::string Text(std::string_view feld) const override;
    void TextSetzen(std::string_view feld, std::string_view text) override;
    bool Angekreuzt(std::string_view feld) const override;
    void AngekreuztSetzen(std::string_view feld, bool wert) override;
    bool Sichtbar(std::string_view feld) const override;

private:
    ui::Form& form_;
};

}  // namespace qz
