#pragma once
// The contribution bases and positions of the mBGM: for one stored payroll
// record, which "BS" sections are written, in which order, and under each
// its "V1" positions with rate and amount. Nothing is recalculated: the
// values are those the payroll calculation stored.
#include <string>
#include <vector>

#include "editions/edition.h"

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

// The training-levy rate of Z05 for a payroll of this month and year, by
// the edition's base rate and steps.
long double mBGMWeiterbildungssatz(int monat, int jahr, const Edition& e = AktuelleEdition());

// The sections of one payroll record, in the order they are written, with
// the edition's rates and rules (Edition: the mbgm... position members).
std::vector<mBGMAbschnitt> mBGMAbschnitte(const Abrechnungssatz& a, const Edition& e = AktuelleEdition());

// What a position adds to the employee's contribution sum: its amount
// rounded to cents.
long double mBGMSummenbeitrag(const mBGMPosition& p);

}  // namespace qz
