#pragma once
// Employment-group rate tables ("Beschäftigtengruppen" B001 ... B999): the
// four social-insurance percentages of a group, one table per payroll year.
#include <optional>
#include <span>
#include <string_view>

#include "core/real48.h"

namespace qz {

// One employment group and its rates in percent (18.12 means 18.12 %).
struct BeitragssatzZeile {
    std::string_view code;
    long double dnLfd;  // employee, current pay
    long double dgLfd;  // employer, current pay
    long double dnSZ;   // employee, special payments
    long double dgSZ;   // employer, special payments
    // Employee share on special payments when the Carinthia flag is set
    // (chamber levy on special payments); empty where the flag changes nothing.
    std::optional<long double> dnSZKaernten;
};

// The rate table of one payroll year.
struct BeitragssatzTabelle {
    int jahr;
    std::span<const BeitragssatzZeile> zeilen;
    // The supplement codes "E01" / "E02" / "E01E02" raise the rates.
    bool mitErgaenzungen;
};

// The marker in both current-pay rates for a code that is not in the table;
// callers test a current-pay rate below this limit.
inline constexpr long double kBeitragsgruppeUnbekannt = -999.0L;
inline constexpr long double kBeitragsgruppeUnbekanntGrenze = -99.0L;

// The 2018 table: 158 codes, 22 of them with a Carinthia rate.
const BeitragssatzTabelle& Beitragssaetze2018();
// The 2017 table: 157 codes (no "B511"), 22 with a Carinthia rate, no
// supplements.
const BeitragssatzTabelle& Beitragssaetze2017();

// The row of `code`, compared exactly (no trimming, case-sensitive);
// nullptr when the table does not hold it.
const BeitragssatzZeile* BeitragssatzSuchen(const BeitragssatzTabelle& tabelle, std::string_view code);

// Sets dnLfd and dgLfd to -999, trims the code of blanks and control
// characters (Getrimmt, as every check of the group code does) and, when the table holds it,
// sets all four rates from its row (dnSZ from the Carinthia column when
// `kaernten` is set and the row has one). A code not in the table leaves
// -999 in the current-pay rates and dnSZ/dgSZ as the caller passed them.
// Then, for a table with supplements, adds the supplement rates of
// `ergaenzungen` (compared exactly, not trimmed) whether or not the code
// was found: "E01" employer +3.4, "E02" all four +0.7, "E01E02" employee +0.7
// and employer +3.4 +0.7. Sums are formed in extended precision and stored
// as Real48.
void BeitragssaetzeErmitteln(const BeitragssatzTabelle& tabelle, std::string_view code,
                             std::string_view ergaenzungen, bool kaernten, Real48& dnLfd,
                             Real48& dgLfd, Real48& dnSZ, Real48& dgSZ);

// The same with the table of the current edition's year (2017 or 2018).
void BeitragssaetzeErmitteln(std::string_view code, std::string_view ergaenzungen, bool kaernten,
                             Real48& dnLfd, Real48& dgLfd, Real48& dnSZ, Real48& dgSZ);

// Class of an employment group for the bad-weather settlement items of the
// mBGM: 2 for B040-B043, B140-B147, B154, B156; 1 for B044, B045, B138,
// B139, B148, B149, B153, B155; 0 for anything else (exact comparison).
int BeitragsgruppenKlasse(std::string_view code);

}  // namespace qz
