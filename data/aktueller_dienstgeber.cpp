#include "data/aktueller_dienstgeber.h"

namespace qz {

std::string AktuellerDienstgeber;

}  // namespace qz
