/*
 * Cleans and shapes field text and amounts. One predicate loop filters characters for the digit
 * and number-text forms, and fixed-width fields are padded or cut. Amounts are rounded to cents
 * through Round32 or Round64, which round halves to even and throw EInvalidOp out of range.
 * Insurance carrier codes are turned into labels through a fixed table. ZahlTextSicher builds on
 * ZahlText, and KrankenkassenName on NurZiffern and TryStrToInt.
 */
#include "core/helpers.h"

#include <algorithm>
#include <cmath>

#include "core/numconv.h"

namespace qz {

namespace {

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// Characters ',' '-' '.' (codes 44 to 46) besides the digits.
bool IstZahlZeichen(char c) { return IstZiffer(c) || (c >= ',' && c <= '.'); }

// Copies only the characters the predicate keeps, in their order. The result is never longer than
// the input, so reserving its size avoids regrowth.
template <typename Behalten>
std::string Filtern(std::string_view text, Behalten behalten) {
    std::string r;
    r.reserve(text.size());
    for (const char c : text) {
        if (behalten(c)) r += c;
    }
    return r;
}

struct Kasse {
    int code;
    const char* name;
};

constexpr Kasse kKassen[] = {
    {4, "Versicherungsanstalt des österreichischen Bergbaues"},
    {5, "Versicherungsanstalt der österreichischen Eisenbahnen"},
    {11, "Wiener Gebietskrankenkasse"},
    {12, "Niederösterreichische Gebietskrankenkasse"},
    {13, "Burgenländische Gebietskrankenkasse"},
    {14, "Oberösterreichische Gebietskrankenkasse"},
    {15, "Steiermärkische Gebietskrankenkasse"},
    {16, "Kärntner Gebietskrankenkasse"},
    {17, "Salzburger Gebietskrankenkasse"},
    {18, "Tiroler Gebietskrankenkasse"},
    {19, "Vorarlberger Gebietskrankenkasse"},
    {21, "Betriebskrankenkasse Austria Tabak"},
    {22, "Betriebskrankenkasse d. Wiener Verkehrsbetriebe"},
    {23, "Betriebskrankenkasse Semperit"},
    {24, "Betriebskrankenkasse Neusiedler"},
    {25, "Betriebskrankenkasse VOEST-ALPINE Donawitz"},
    {26, "Betriebskrankenkasse Zeltweg"},
    {27, "Betriebskrankenkasse Kindberg"},
    {28, "Betriebskrankenkasse Kapfenberg"},
    {74, "KFG – Kranken- und Unfallfürsorgeträger der OÖ Gemeinden"},
    {94, "Bundesrechenzentrum GmbH"},
};

}  // namespace

std::string NurZiffern(std::string_view text) {
    std::string r = Filtern(text, IstZiffer);
    // With no digits the result is "0", so a later conversion still gets a number; "abc" gives
    // "0". NurZiffernOderLeer returns the empty text instead.
    if (r.empty()) r = "0";
    return r;
}

std::string NurZiffernOderLeer(std::string_view text) { return Filtern(text, IstZiffer); }

std::string ZahlText(std::string_view text) {
    // Signs, commas and points are kept wherever they stand; "-12,50 €" gives "-12,50".
    std::string r = Filtern(text, IstZahlZeichen);
    if (r.empty()) r = "0";
    return r;
}

std::string ZahlTextSicher(std::string_view text) {
    std::string r = ZahlText(text);
    // Only these exact one-character results, which hold no digit, are replaced.
    if (r == "." || r == "," || r == "-") r = "0";
    return r;
}

std::string TextAufBreite(std::string_view text, int breite, bool rechtsAuffuellen, char fuellzeichen) {
    // A width of zero or below gives the empty text.
    const std::size_t b = breite > 0 ? static_cast<std::size_t>(breite) : 0;
    // Longer text is cut from the right, keeping its start: "ABCDE" at width 3 gives "ABC".
    if (text.size() >= b) return std::string(text.substr(0, b));
    std::string r;
    r.reserve(b);
    // Padding on the left right-aligns: "7" at width 3 with '0' gives "007".
    if (!rechtsAuffuellen) r.append(b - text.size(), fuellzeichen);
    r.append(text);
    if (rechtsAuffuellen) r.append(b - text.size(), fuellzeichen);
    return r;
}

std::string TextFeldFesteBreite(std::string_view text, int breite) {
    // Empty text becomes one blank, so the field is all blanks; ';' becomes ',' so none stays in
    // the field.
    std::string r = TextAufBreite(text.empty() ? std::string_view(" ") : text, breite, true, ' ');
    std::replace(r.begin(), r.end(), ';', ',');
    return r;
}

Real48 AufZweiStellenRunden(Real48 betrag) {
    // 0.125 gives 12.5, which rounds to the even 12, so the result is 0.12.
    const std::int32_t cent = Round32(static_cast<long double>(betrag) * 100.0L);
    return Real48(static_cast<long double>(cent) * 0.01L);
}

long double AufCentRunden(long double betrag) {
    // 0.375 gives 37.5, which rounds to the even 38, so the result is 0.38.
    return static_cast<long double>(Round64(betrag * 100.0L)) / 100.0L;
}

// std::rint rounds to the same integer as std::nearbyint, in the current
// rounding mode and keeping the sign of a zero; it only also raises the
// inexact flag, which nothing here reads. It is one instruction, where
// nearbyint saves and restores the whole floating-point environment on
// every call.
long double AufCentRundenUngeprueft(long double betrag) { return std::rint(betrag * 100.0L) * 0.01L; }

std::string_view Getrimmt(std::string_view text, Rand rand) {
    auto weg = [rand](char c) {
        switch (rand) {
            case Rand::Steuerzeichen:
                // The unsigned cast keeps bytes above 127, such as UTF-8 letters, from being
                // trimmed.
                return static_cast<unsigned char>(c) <= ' ';
            case Rand::LeerzeichenUndTab:
                return c == ' ' || c == '\t';
            case Rand::Leerzeichen:
                // Leerzeichen leaves the switch and uses the blank-only test below.
                break;
        }
        return c == ' ';
    };
    while (!text.empty() && weg(text.front())) text.remove_prefix(1);
    while (!text.empty() && weg(text.back())) text.remove_suffix(1);
    return text;
}

bool NurLeerzeichen(std::string_view text) { return Getrimmt(text, Rand::Leerzeichen).empty(); }

std::string SteuerzeichenAlsLeerzeichen(std::string_view text) {
    std::string r(text);
    for (char& c : r)
        if (IstSteuerzeichen(c)) c = ' ';
    return r;
}

std::string DateiNameOhnePfad(std::string_view pfad) {
    // Only a backslash separates folders here.
    const std::size_t schraeg = pfad.rfind('\\');
    std::string_view name = schraeg == std::string_view::npos ? pfad : pfad.substr(schraeg + 1);
    // The name is cut at its first point: "C:\x\lohn.alt.txt" gives "lohn".
    return std::string(name.substr(0, name.find('.')));
}

std::string KrankenkassenName(std::string_view code) {
    // The code's digits, "0" for a code without any (so an empty code reads
    // "0 - ..."); a code too long for a number is no carrier's code.
    const std::string d = NurZiffern(code.substr(0, 50));
    std::int32_t nummer = 0;
    const char* name = "(kein gültiger Code gespeichert)";
    // Digits beyond the 32-bit range fail to convert, so the placeholder name is kept.
    if (TryStrToInt(d, nummer)) {
        for (const auto& k : kKassen) {
            // The scan does not stop at a match, so a duplicated code would take its last entry.
            if (k.code == nummer) name = k.name;
        }
    }
    // "11" gives "11 - Wiener Gebietskrankenkasse".
    return d + " - " + name;
}

}  // namespace qz
