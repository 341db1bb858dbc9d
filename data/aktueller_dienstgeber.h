#pragma once
// The base name of the current employer: every file of an employer is this
// name plus a suffix ("FIRMA" -> "FIRMA.PER", "FIRMA.ABR").
#include <string>

namespace qz {

extern std::string AktuellerDienstgeber;

}  // namespace qz
