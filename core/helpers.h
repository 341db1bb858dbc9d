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
Real48 AufZweiStellenRunden(Real48 betrag);
std::string DateiNameOhnePfad(std::string_view pfad);
std::string KrankenkassenName(std::string_view code);

}  // namespace qz
