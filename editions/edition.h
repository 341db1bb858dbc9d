#pragma once
// The payroll year a program is built for. QZ2018 and QZ2017 come from one
// source; the edition chosen once at start-up carries every value and rule in
// which they differ, so no other code names a year or compares the edition's
// year: it asks the edition. Edition2018() and Edition2017() (edition.cpp)
// are the one table of differences.
#include <string>

namespace qz {

struct Edition {
    int jahr;                    // 2018 or 2017
    std::string mutexName;       // single-instance guard, "Lohnverrechnung 2018"
    std::string anwendungsTitel; // application title
    int versionsNummer;          // 27 (2018), 25 (2017)
    std::string versionstext;    // "2018.11.28 - ZUZ", "2017.12.29"

    // The monthly contribution statement (mBGM): whether the edition has the
    // mode switched on by the marker file "mBGMaktiv.cfg" at all (both do;
    // what the mode changes differs, see the fields below).
    bool hatMbgmModus;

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
void EditionWaehlen(const Edition& edition);

// Chooses an edition for the lifetime of the object and restores the one
// before (tests that run a case under each edition).
class EditionGewaehlt {
public:
    explicit EditionGewaehlt(const Edition& edition);
    ~EditionGewaehlt();
    EditionGewaehlt(const EditionGewaehlt&) = delete;
    EditionGewaehlt& operator=(const EditionGewaehlt&) = delete;

private:
    const Edition& vorher_;
};

// The marker file in the working folder that switches the mBGM mode on.
inline constexpr const char* kMbgmAktivMarker = "mBGMaktiv.cfg";

// Whether this run works in mBGM mode: the edition has the mode and the
// marker file exists in the working folder. Every layer asks this one
// question (an edition without the mode ignores the marker file).
bool MbgmModusAktiv();

}  // namespace qz
