#pragma once
// The records of the tax-office wage slip file ".LF": the employer record
// "I1" and one wage slip "L1" per employee, each 1100 characters without
// line end.
#include <string>

#include "data/personalsatz.h"
#include "elda/lohnzettel_elda.h"

namespace qz {

// One amount field of 11 characters: '+', '-' or a blank, then the cents
// of the absolute amount in 10 digits (10 blanks when they do not fit).
std::string LohnzettelBetrag(long double betrag);

// The employer record; `anzahl` is the number of employees with a payroll
// in the period.
std::string LohnzettelI1Satz(int laufendeNummer, int jahr, int anzahl);

// The period of one wage slip: the procedure's days, the period's to-month,
// the first and last payroll month of the employee.
struct LohnzettelZeitraum {
    int vonTag = 1;
    int bisTag = 31;
    int bisMonat = 12;
    int ersterMonat = 1;
    int letzterMonat = 12;
    int jahr = 0;
};

// Positions 1 to 295 of "L1" (written before the employee's sums).
std::string LohnzettelL1Anfang(int laufendeNummer, LohnzettelArt art, const Personalsatz& dn,
                               const LohnzettelZeitraum& z);
// Positions 296 to 1100 of "L1".
std::string LohnzettelL1Rest(LohnzettelArt art, const Personalsatz& dn, const LohnzettelSummen& s);
// The taxable income of position 450.
long double LohnzettelSteuerpflichtig(const Personalsatz& dn, const LohnzettelSummen& s);

}  // namespace qz
