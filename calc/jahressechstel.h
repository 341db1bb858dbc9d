#pragma once
// The annual sixth (Jahressechstel) of special payments: one sixth of the
// year's current pay projected to twelve months, from the payrolls stored
// for the earlier months of the year and the current pay on the screen.
#include <array>
#include <string>
#include <vector>

#include "calc/feldspeicher.h"
#include "core/real48.h"

namespace qz {

// What the annual sixth needs of a stored payroll.
struct FruehereAbrechnung {
    Real48 Brutto;
    Real48 SachbezuegeAbre;
    Real48 LstFreibetragSZ;
    Real48 Sonderzahlung;
    Real48 SZSVfrei;
};

// The stored payrolls of the current employer.
class AbrechnungsQuelle {
public:
    virtual ~AbrechnungsQuelle() = default;
    // The payroll with exactly this key (the last one in file order); false
    // when there is none. A payroll file that cannot be read ends the
    // calculation with its error (EInOutError), never reads as "none".
    virtual bool Lesen(int personalNr, int monat, int jahr, int teilNr, FruehereAbrechnung& satz) const = 0;
};

// The payroll file "<base>.ABR" of an employer. It is read once, at the
// first lookup (after the availability probe: a missing file holds no
// payrolls, one in use or refused raises EDateiVerwendet, a read failure
// EInOutError), so the object serves one calculation.
class AbrechnungsDatei : public AbrechnungsQuelle {
public:
    explicit AbrechnungsDatei(std::string basis) : basis_(std::move(basis)) {}
    bool Lesen(int personalNr, int monat, int jahr, int teilNr, FruehereAbrechnung& satz) const override;

private:
    struct Eintrag {
        std::array<int, 4> schluessel;  // personnel number, month, year, partial number
        FruehereAbrechnung werte;
    };
    std::string basis_;
    mutable bool gelesen_ = false;
    mutable std::vector<Eintrag> eintraege_;  // in file order
};

// The year-to-date sums of the earlier payrolls, kept for the rest of the
// calculation.
struct Jahressummen {
    Real48 SummeLstFreibetrSZ;  // tax allowance used on special payments
    Real48 SummeSonderZlg;      // special payments, SV-liable and SV-free
    Real48 SummeSonderZlgSV;    // SV-liable special payments only
};

// Highest partial-payroll number read per earlier month.
inline constexpr int kHoechsteTeilabrechnung = 31;

// Reads "MonatComboBox", "JahrComboBox", "PersNrEdit", "BruttoEdit",
// "SachbezuegeAbreEdit", "J6_reduktionEdit" and "JSmanuellCB"; sets `summen`;
// writes "JahressechstelEdit" (unless "JSmanuellCB" is ticked),
// "SummeLstFreibetrSZEdit" and "SummeSonderZlgEdit" in the general number
// format.
// Partial payrolls 0 to `hoechsteTeilabrechnung` of each earlier month count.
void JahressechstelBerechnen(FeldSpeicher& felder, Jahressummen& summen, const AbrechnungsQuelle& quelle,
                             int hoechsteTeilabrechnung = kHoechsteTeilabrechnung);

// The current pay of the year up to and including the month on the screen
// (partial payrolls 0 and 1 of the earlier months), for the calculation aid
// of the manual mode.
long double JahressechstelManuellBerechnen(const FeldSpeicher& felder, const AbrechnungsQuelle& quelle);

}  // namespace qz
