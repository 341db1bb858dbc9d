#pragma once
// The DZ table `TDZForm` ("  DZ Dienstgeberzuschlag"): the rate of the
// employer's surcharge DZ for each province. A click on a province writes
// its rate into the options dialog's DZ field and closes the table. Created
// once at program start and shown (not modal) from the options dialog's
// "?" next to the DZ field.
#include <array>

#include "ui/form.h"

namespace qz {

// The chamber of commerce's portal, where the current rates are published.
inline constexpr const char* kWKOAdresse = "https://www.wko.at/";

struct DZSatz {
    const char* bundesland;  // caption of the clickable label
    const char* satz;        // text written into the DZ field
};
// The nine provinces in the order of the table.
inline constexpr std::array<DZSatz, 9> kDZSaetze{{
    {"Burgenland", "0,44"},
    {"Kärnten", "0,41"},
    {"Niederösterreich", "0,40"},
    {"Oberösterreich", "0,36"},
    {"Salzburg", "0,42"},
    {"Steiermark", "0,39"},
    {"Tirol", "0,43"},
    {"Vorarlberg ", "0,39"},
    {"Wien", "0,40"},
}};

class TDZForm : public ui::Form {
public:
    TDZForm();
    ~TDZForm() override;

    ui::Label& Label1 = Add<ui::Label>(
        "Label1", {16, 12, 496, 14},
        "Der Prozentsatz für die Berechnung des Dienstgeberzuschlags ist je Bundesland unterschiedlich.");
    ui::Label& Label2 = Add<ui::Label>("Label2", {16, 30, 496, 14},
                                       "Klicken Sie bitte auf Ihr Bundesland um den Prozentsatz zu übernehmen,");
    ui::Label& Label21 =
        Add<ui::Label>("Label21", {16, 48, 496, 14},
                       "oder setzen Sie den für Ihr Bundesland aktuell gültigen Wert in den Druckoptionen ein!");
    // Province (Label3, Label5, ... Label19) and rate (Label4, ... Label20)
    // of each row, in the order of kDZSaetze.
    std::array<ui::Label*, 9> Bundeslaender{};
    std::array<ui::Label*, 9> Saetze{};
    ui::Label& Label23 = Add<ui::Label>("Label23", {16, 316, 460, 14},
                                        "Suche nach aktuellen Werten für \"Zuschlag zum Dienstgeberbeitrag\" bei WKO");
    ui::Button& Button1 = Add<ui::Button>("Button1", {414, 344, 90, 25}, "Schließen");

    // A click on the province of row `zeile` (0 = Burgenland): its rate goes
    // into the options dialog's DZ field, then the table closes.
    void BundeslandClick(int zeile);
    void Button1Click() { Close(); }
    // Opens the chamber of commerce's portal.
    void Label23Click();
};

// The table of the run (created with the first window group; created on
// first use when there is none).
TDZForm& DZForm();
// Shows the table (not modal); the options dialog's "?" calls it.
void DZFormZeigen();

}  // namespace qz
