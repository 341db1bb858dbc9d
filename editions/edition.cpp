#include "editions/edition.h"

#include <stdexcept>

namespace qz {

const Edition& Edition2018() {
    static const Edition e{2018, "Lohnverrechnung 2018", "Lohnverrechnung 2018", 27, "2018.11.28 - ZUZ"};
    return e;
}

const Edition& Edition2017() {
    static const Edition e{2017, "Lohnverrechnung 2017", "Lohnverrechnung 2017", 25, "2017.12.29"};
    return e;
}

namespace {
const Edition* aktuelle = nullptr;
}

const Edition& AktuelleEdition() { return aktuelle ? *aktuelle : Edition2018(); }

void EditionWaehlen(int jahr) {
    if (jahr == 2018) {
        aktuelle = &Edition2018();
    } else if (jahr == 2017) {
        aktuelle = &Edition2017();
    } else {
        throw std::invalid_argument("Keine Edition für das Jahr " + std::to_string(jahr));
    }
}

}  // namespace qz
