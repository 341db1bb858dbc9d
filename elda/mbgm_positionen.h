#pragma once
// The contribution bases and positions of the mBGM: for one stored payroll
// record, which "BS" sections are written, in which order, and under each
// its "V1" positions with rate and amount. Nothing is recalculated: the
// values are those the payroll calculation stored.
#include <string>
#include <vector>

namespace qz {

struct Abrechnungssatz;

struct mBGMPosition {
    std::string code;           // "T01", "A01", ...
    char satzVorzeichen = '+';  // fixed per position
    long double satz = 0;       // percent
    long double betrag = 0;     // unrounded, except A10 under AB
};

struct mBGMAbschnitt {
    std::string code;          // "AB", "SZ", ...
    long double basis = 0;     // the amount of the "BS" record
    std::vector<mBGMPosition> positionen;
};

// The training-levy rate of Z05 for a payroll of this month and year.
long double mBGMWeiterbildungssatz(int monat, int jahr);

// The sections of one payroll record, in the order they are written.
std::vector<mBGMAbschnitt> mBGMAbschnitte(const Abrechnungssatz& a);
// The same for the 2017 edition: AZ by the special-payment refund group,
// A10 unrounded, A11 at 0.1 %, Z01 at 30.45 %, Z05 always at 0.35 %, and
// "BB" on the provision amount rounded to cents.
std::vector<mBGMAbschnitt> mBGMAbschnitte2017(const Abrechnungssatz& a);

// What a position adds to the employee's contribution sum: its amount
// rounded to cents.
long double mBGMSummenbeitrag(const mBGMPosition& p);

}  // namespace qz
