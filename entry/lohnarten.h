#pragma once
// The window of the additional wage types `TPersFormLohnarten` ("mehr
// Lohnarten"): ten free rows of code, quantity, text, rate and three
// liability flags with their amount, the total and the three free sums. Every
// change of a quantity, a rate or a flag - typed or set by the payroll
// screen's binding - recomputes the amounts and the four sums of the
// calculation state, so that they always match the rows.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "calc/abrechnung.h"
#include "ui/form.h"

namespace qz {

inline constexpr int kLohnartenZeilen = 10;

// One entry of the wage-type catalogue.
struct Lohnart {
    int code;
    const char* text;
    bool lst;     // liable to wage tax
    bool sv;      // liable to social insurance
    bool dbKomm;  // liable to DB and municipal tax
};

// The 44 fixed codes.
const std::array<Lohnart, 44>& LohnartenTabelle();
// Looks a code up: for a known code it sets the text and the three flags;
// for any other code it empties the text, clears the flags and shows
// "Code <code> ist nicht verfügbar!".
void LohnartenKatalog(int code, std::string& text, bool& lst, bool& sv, bool& dbKomm);
// The text without the characters outside the codes 32 to 252.
std::string TextZeichenFiltern(std::string_view text);

class TPersFormLohnarten : public ui::Form {
    Berechnungszustand& zustand_;
    // The ten rows come first (creation order is the tab order).
    int zeilen_;

public:
    // `zustand`: where the four sums go (the program's calculation state).
    explicit TPersFormLohnarten(Berechnungszustand& zustand = Abrechnungszustand());

    // Controls of row n (1 to 10).
    ui::Edit& CodeEdit(int n) const { return Get<ui::Edit>("CodeEdit" + std::to_string(n)); }
    ui::Edit& AnzahlEdit(int n) const { return Get<ui::Edit>("AnzahlEdit" + std::to_string(n)); }
    ui::Edit& TextEdit(int n) const { return Get<ui::Edit>("TextEdit" + std::to_string(n)); }
    ui::Edit& SatzEdit(int n) const { return Get<ui::Edit>("SatzEdit" + std::to_string(n)); }
    ui::CheckBox& LstCheck(int n) const { return Get<ui::CheckBox>("LstCheck" + std::to_string(n)); }
    ui::CheckBox& SVCheck(int n) const { return Get<ui::CheckBox>("SVCheck" + std::to_string(n)); }
    ui::CheckBox& DB_KommCheck(int n) const { return Get<ui::CheckBox>("DB_KommCheck" + std::to_string(n)); }
    ui::Edit& BetragEdit(int n) const { return Get<ui::Edit>("BetragEdit" + std::to_string(n)); }

    // Amounts, total, label and the four sums from the rows.
    void BetraegeBerechnen();
    Berechnungszustand& Zustand() const { return zustand_; }

    // "Werte vom Vormonat laden ...": the payroll screen installs its copy
    // of the previous month's rows here.
    std::function<void()> VormonatLaden;
    // "Liste der Codes ...": opens the help viewer on "Lohnarten.TXT" with
    // the caption "INFO: Lohnarten" at top 5, left 5; the button is
    // disabled while no help viewer is installed.
    static inline std::function<void(const std::string& datei, const std::string& titel)> HilfeAnzeigen;

    ui::Edit& SummeLohnartenEdit;
    ui::Label& FreiBetrLabel;
    ui::Button& SpeedButton1;
    ui::Button& SpeedButton4;
    ui::Label& Label9;
    ui::CheckBox& mitAnzahlCheckBox;
    ui::Button& SpeedButton2;
    ui::Button& SpeedButton3;
    ui::Button& SchliessenButton;

    // Handlers (row n).
    void CodeEditChange(int n);
    void CodeEditExit(int n);
    void ZahlChange(ui::Edit& feld);
    void TextEditExit(int n);
    void FormShow();
    void SchliessenButtonClick();

    ~TPersFormLohnarten() override;

private:
    int ZeilenAnlegen();
};

// The window's single instance (nullptr until it is created).
inline TPersFormLohnarten* PersFormLohnarten = nullptr;

}  // namespace qz
