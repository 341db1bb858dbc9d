#pragma once
// The small text and number routines used all over the program: sanitising
// text before conversion, padding to a width, rounding to cents.
#include <string>
#include <string_view>

#include "core/real48.h"

namespace qz {

std::string NurZiffern(std::string_view text);
std::string NurZiffernOderLeer(std::string_view text);
std::string ZahlText(std::string_view text);
std::string ZahlTextSicher(std::string_view text);
std::string TextAufBreite(std::string_view text, int breite, bool rechtsAuffuellen, char fuellzeichen);
std::string TextFeldFesteBreite(std::string_view text, int breite);

// Rounding to cents, halves to the even cent. One rule in three forms whose
// results differ, so each caller keeps the form its figures were made with:
// - AufZweiStellenRunden counts the cents in 32 bits (EInvalidOp beyond
//   +-21,474,836.47) and keeps the stored Real48 precision: the payroll
//   calculation and every amount compared with a stored record.
// - AufCentRunden counts in 64 bits (EInvalidOp beyond) and divides back by
//   100: totals of reports and contribution statements.
// - AufCentRundenUngeprueft rounds without a range check (non-finite values
//   pass through) and multiplies back by 0.01; that product differs from
//   AufCentRunden in the last binary digit for about one amount in four,
//   and the wage-slip annual sums are added up from it.
Real48 AufZweiStellenRunden(Real48 betrag);
long double AufCentRunden(long double betrag);
long double AufCentRundenUngeprueft(long double betrag);

// What trimming takes off both ends of a text.
enum class Rand {
    Steuerzeichen,      // blanks and every control character (codes 0 to 32)
    LeerzeichenUndTab,  // blanks and tabs
    Leerzeichen,        // blanks only
};
// The text without the given characters at either end. Codes and values
// typed into fields are trimmed of control characters (a tab-padded group
// code is the same code everywhere); the narrower forms serve texts whose
// other characters count.
std::string_view Getrimmt(std::string_view text, Rand rand = Rand::Steuerzeichen);
// True when the text is empty or holds blanks only (the empty field of a
// fixed-width record).
bool NurLeerzeichen(std::string_view text);
// True for the control characters: codes 0 to 31 and 127 (DEL).
constexpr bool IstSteuerzeichen(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
}
// The text with every control character (CR, LF, TAB, NUL, ...) as a
// blank, byte for byte: a field written into a line-based file stays on
// its line and keeps its width.
std::string SteuerzeichenAlsLeerzeichen(std::string_view text);
std::string DateiNameOhnePfad(std::string_view pfad);
std::string KrankenkassenName(std::string_view code);

}  // namespace qz
