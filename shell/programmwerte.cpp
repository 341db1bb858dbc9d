/*
 * Formats a date as zero-filled DDMMYYYY text, each field cut to its width.
 */
#include "shell/programmwerte.h"

#include <cstdio>

namespace qz {

std::string ErstelldatumText(const Datum& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d%02d%04d", d.tag % 100, d.monat % 100, d.jahr % 10000);
    return text;
}

}  // namespace qz
