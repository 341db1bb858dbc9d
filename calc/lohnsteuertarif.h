#pragma once
// The wage-tax tariffs: the 2018 tariff used by the calculation and the daily
// wage-tax calculator (also by the 2017 edition), and the three older
// tariffs kept for the comparison printout of the payroll screen's hidden
// test commands.
//
// The number of children is read from the payroll screen's field
// "Anzahl Kinder - Alleinverdiener(erzieher)" (`AnzahlKinderEdit`): callers
// pass its text, which is converted to an integer only when the sole-earner /
// single-parent credit applies. A text that is no integer then raises
// EConvertError; the result keeps the value it had reached.
#include <string>
#include <string_view>

#include "core/real48.h"

namespace qz {

// What the tariffs read from the payroll screen.
struct LstFormularWerte {
    bool alleinverdiener = false;    // check box `Alleinverdiener`
    bool alleinerzieher = false;     // check box `grPendlPausch` ("Alleinerzieher")
    std::string anzahlKinder = "0";  // text of `AnzahlKinderEdit`
    // The credit flag: either check box ticked.
    bool Absetzbetrag() const { return alleinverdiener || alleinerzieher; }
};

// 2018 tariff: monthly assessment base -> monthly wage tax (not rounded to
// cents). `absetzbetrag` is the sole-earner / single-parent credit flag.
void LohnsteuerTarif(bool absetzbetrag, Real48& lohnsteuer, Real48 grundlage,
                     std::string_view anzahlKinder);

// 2004 monthly effective tariff; the credit flag is either check box.
void LohnsteuerTarif2004(Real48& lohnsteuer, Real48 grundlage, const LstFormularWerte& formular);

// 2005 annual tariff.
void LohnsteuerTarif2005(bool absetzbetrag, Real48& lohnsteuer, Real48 grundlage,
                         std::string_view anzahlKinder);

// 2004 daily tariff: daily base for `tage` days; no floor at 0, no children.
void TagesLohnsteuerTarif2004(bool absetzbetrag, int tage, Real48& lohnsteuer, Real48 tagesgrundlage);

}  // namespace qz
