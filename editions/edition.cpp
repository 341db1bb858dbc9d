#include "editions/edition.h"

#include <stdexcept>

#include "core/files.h"

namespace qz {

const Edition& Edition2018() {
    static const Edition e{
        .jahr = 2018,
        .mutexName = "Lohnverrechnung 2018",
        .anwendungsTitel = "Lohnverrechnung 2018",
        .versionsNummer = 27,
        .versionstext = "2018.11.28 - ZUZ",
        .hatMbgmModus = true,
    };
    return e;
}

const Edition& Edition2017() {
    static const Edition e{
        .jahr = 2017,
        .mutexName = "Lohnverrechnung 2017",
        .anwendungsTitel = "Lohnverrechnung 2017",
        .versionsNummer = 25,
        .versionstext = "2017.12.29",
        .hatMbgmModus = true,  // the command and the printed mBGM, no electronic file yet
    };
    return e;
}

namespace {
const Edition* aktuelle = nullptr;
}

const Edition& AktuelleEdition() { return aktuelle ? *aktuelle : Edition2018(); }

void EditionWaehlen(const Edition& edition) { aktuelle = &edition; }

void EditionWaehlen(int jahr) {
    if (jahr == 2018) {
        aktuelle = &Edition2018();
    } else if (jahr == 2017) {
        aktuelle = &Edition2017();
    } else {
        throw std::invalid_argument("Keine Edition für das Jahr " + std::to_string(jahr));
    }
}

EditionGewaehlt::EditionGewaehlt(const Edition& edition) : vorher_(AktuelleEdition()) { EditionWaehlen(edition); }
EditionGewaehlt::~EditionGewaehlt() { EditionWaehlen(vorher_); }

bool MbgmModusAktiv() { return AktuelleEdition().hatMbgmModus && DateiExistiert(kMbgmAktivMarker); }

}  // namespace qz
