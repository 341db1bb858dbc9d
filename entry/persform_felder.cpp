/*
 * Serves the calculation's field reads and writes by looking each control up by name on the
 * wrapped form, then reading or setting its text, check state or visibility; the lookup's control
 * type decides which of these a field offers.
 */
#include "entry/persform_felder.h"

#include <string>

#include "reportui/druoptform.h"

namespace qz {

namespace {
constexpr std::string_view kGeringfAlterUV = "geringfAlterUV_CB";
}

std::string PersFormFelder::Text(std::string_view feld) const {
    return form_.Get<ui::Control>(std::string(feld)).Text();
}

void PersFormFelder::TextSetzen(std::string_view feld, std::string_view text) {
    form_.Get<ui::Control>(std::string(feld)).SetText(std::string(text));
}

bool PersFormFelder::Angekreuzt(std::string_view feld) const {
    // This box is on the report options dialog, not on this form. The dialog's existence is
    // checked first, so a missing dialog reads as not ticked.
    if (feld == kGeringfAlterUV) return DruOptFormVorhanden() && DruOptForm().geringfAlterUV_CB.Checked();
    return form_.Get<ui::CheckBox>(std::string(feld)).Checked();
}

void PersFormFelder::AngekreuztSetzen(std::string_view feld, bool wert) {
    form_.Get<ui::CheckBox>(std::string(feld)).SetChecked(wert);
}

bool PersFormFelder::Sichtbar(std::string_view feld) const {
    return form_.Get<ui::Control>(std::string(feld)).Visible();
}

}  // namespace qz
