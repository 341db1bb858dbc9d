#pragma once
// The payroll year a program is built for. QZ2018 and QZ2017 come from one
// source; the edition chosen once at start-up carries the values that
// differ between them.
#include <string>

namespace qz {

struct Edition {
    int jahr;                    // 2018 or 2017
    std::string mutexName;       // single-instance guard, "Lohnverrechnung 2018"
    std::string anwendungsTitel; // application title
    int versionsNummer;          // 27 (2018), 25 (2017)
    std::string versionstext;    // "2018.11.28 - ZUZ", "2017.12.29"

    // Selects the current ELDA and options layouts: 8 for version numbers
    // above 9, else 4.
    int Versionsvariante() const { return versionsNummer > 9 ? 8 : 4; }
    int Vorjahr() const { return jahr - 1; }
};

const Edition& Edition2018();
const Edition& Edition2017();

// The edition of this run (2018 until another is chosen).
const Edition& AktuelleEdition();
// Chooses the edition by its year; an unknown year raises std::invalid_argument.
void EditionWaehlen(int jahr);

}  // namespace qz
