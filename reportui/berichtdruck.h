#pragma once
// Page layout of a printed report. The text is laid out on pages addressed
// in tenths of a millimetre from the top-left corner: an optional logo, the
// page counter, the repeated column header after an automatic page break,
// the lines, and the footer. The plan is then sent to the printer service
// (druckshowform.h); laying it out first lets several copies print the same
// pages.
#include <string>
#include <string_view>
#include <vector>

namespace qz {

struct DruckLayout {
    int schriftgroesse = 8;    // s: the number of the size box
    bool logo = false;         // "Logo drucken" ticked: the logo's room is reserved
    bool logoZeichnen = false; // the logo bitmap could be loaded
    std::string fusszeile;     // empty: no footer ("DruckOhneErstelltMit.cfg")
};

struct DruckText {
    int x = 0;
    int y = 0;
    int hoehe = 0;
    bool fett = false;
    std::string text;
    friend bool operator==(const DruckText&, const DruckText&) = default;
};

struct DruckSeite {
    int nummer = 0;
    bool logo = false;  // the logo is drawn at (kDruckLinks, kDruckOben)
    std::vector<DruckText> texte;
};

inline constexpr int kDruckLinks = 100;
inline constexpr int kDruckOben = 100;
inline constexpr int kFusszeileY = 2750;

// The sizes that can be printed: whole numbers from 1 to 999 (the page
// layout divides by the size, and beyond 999 a line is taller than a page).
inline constexpr int kDruckSchriftgroesseMax = 999;
// The size typed into the viewer's size box as a number to print with: a
// text that is no number raises the conversion error, a number outside 1 to
// kDruckSchriftgroesseMax a Fehler with DruckSchriftgroesseText; either ends
// the print command before anything is sent.
int DruckSchriftgroesse(std::string_view text);
std::string DruckSchriftgroesseText(std::string_view text);

// Text height h = 3 s, line pitch h + 3.
int DruckTexthoehe(int schriftgroesse);
// Lines per page before an automatic break: 600/s - 10/s + 9 with the logo,
// 650/s - 10/s + 10 without (integer division). A size outside the range
// above raises the Fehler of DruckSchriftgroesse.
int DruckSeitenumbruch(int schriftgroesse, bool logo);

// Lays out the report text (lines ended by CR LF) on pages.
std::vector<DruckSeite> DruckSeitenPlanen(std::string_view text, const DruckLayout& layout);

}  // namespace qz
