#pragma once
// The records of the ".mBGM" file (monthly contribution-basis report): the
// bodies from position 21 on, each record type with its own length. The
// prefix (positions 1 to 20) comes from the ELDA frame.
#include <string>
#include <string_view>

#include "core/numconv.h"

namespace qz {

struct Abrechnungssatz;
struct Personalsatz;

// The six parts of the clock reading of one pass, as decimal texts without
// leading zeros ("2018", "3", "5", "14", "7", "9").
struct mBGMZeit {
    int jahr = 0, monat = 0, tag = 0, stunde = 0, minute = 0, sekunde = 0;
    static mBGMZeit Aus(const Zeitpunkt& z);
    std::string Datumsteile() const;  // year, month, day run together
    std::string Zeitteile() const;    // hour, minute, second run together
};

// Lengths of the record types.
inline constexpr int kmBGMPaketLaenge = 305;   // "PS", "PE"
inline constexpr int kmBGMMeldungLaenge = 326;  // "G1".."G6", "R1".."R6"

// REFP as built (not cut): base name and the six parts.
std::string mBGMPaketreferenz(std::string_view basisName, const mBGMZeit& zeit);
// MPKE as built (not cut): base name + "_mBGM" cut to 18, then the six parts.
std::string mBGMPaketkennung(std::string_view basisName, const mBGMZeit& zeit);
// BZRM: month to 2 and year to 4 digits.
std::string mBGMBeitragszeitraum(int monat, int jahr);
// Body of "PS"/"PE" (positions 21 to 305) from Dienstgeberdaten.
std::string mBGMPaketRumpf(std::string_view basisName, const mBGMZeit& zeit, int monat, int jahr,
                           long double summe, int anzahl);

// REFW as built (not cut to 40).
std::string mBGMMeldungsreferenz(const Personalsatz& p, const mBGMZeit& zeit);
// Body of "G"/"R" (positions 21 to 326).
std::string mBGMMeldungRumpf(const Personalsatz& p, const mBGMZeit& zeit, long double vsum);

// Tariff block kinds: 1 standard, 2 occasional, 3 shorter than a month.
int mBGMTarifart(const Abrechnungssatz& a);
// Body of "T1"/"T2"/"T3" (42, 41 or 43 characters in the whole record).
std::string mBGMTarifRumpf(int art, const Abrechnungssatz& a);
// Body of "BS" (33 in all).
std::string mBGMBasisRumpf(std::string_view code, long double betrag);
// Body of "V1" (42 in all).
std::string mBGMPositionRumpf(std::string_view code, char satzVorzeichen, long double satz, long double betrag);

}  // namespace qz
