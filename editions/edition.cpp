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
        // Reports, ELDA files and main window.
        .berichtErstesJahr = 2017,
        .berichtJahrObergrenze = 2030,
        .berichtLetztesJahr = 2200,
        .dbSatz = "3,9",
        .aufloesungsabgabe = 128,
        .jahresHinweiseAbschaltbar = true,
        .dsgvoProtokoll = true,
        .lohnkontenDetails = true,
        .mbgmStornoUndVorschreiber = true,
        .optionenKopfAnpassen = true,
        .dgaGrenzwert = 657.08L,
        .mbgmEldaDatei = true,
        .berichtsformAktuell = true,
        .teilabrechnungZaehlung = 0,
        .bnPositionL3ru = true,
        .bnSatzA11l = 14.95L,
        .bnKontierungLegende = true,
        .eldaKopfAlteForm = false,
        .meldungReduziertImMbgmModus = true,
        .meldungLeereAuswahlLeertCode = true,
        .abmeldegruendeAbweichend = {},
        .titelZusatz = "-ZUZ",
        .mbgmHilfemenue = true,
        .mbgmTestversionHinweise = true,
        .erstelldatumZeitreise = true,
        .neujahrFrage = true,
        .aktualisierungFarbig = true,
        .willkommenPanel = false,
        .keinStartAssistentDatei = "keinStartAssistent2018.opt",
        .startAssistentMbgmText = true,
        .leerzeichenWarnung = true,
        .mehrfachstartMarker = true,
        .dienstgeberNameTrimmen = true,
        .videosMbgm = true,
        .rundungsbeispiele = {290.195L, 290.2L},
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
        // Reports, ELDA files and main window.
        .berichtErstesJahr = 2016,
        .berichtJahrObergrenze = 2030,
        .berichtLetztesJahr = 2200,
        .dbSatz = "4,1",
        .aufloesungsabgabe = 124,
        .jahresHinweiseAbschaltbar = false,
        .dsgvoProtokoll = false,
        .lohnkontenDetails = false,
        .mbgmStornoUndVorschreiber = false,
        .optionenKopfAnpassen = false,
        .dgaGrenzwert = 638.55L,
        .mbgmEldaDatei = false,
        .berichtsformAktuell = false,
        .teilabrechnungZaehlung = 1,
        .bnPositionL3ru = false,
        .bnSatzA11l = 15.05L,
        .bnKontierungLegende = false,
        .eldaKopfAlteForm = true,
        .meldungReduziertImMbgmModus = false,
        .meldungLeereAuswahlLeertCode = false,
        .abmeldegruendeAbweichend = {"17 - Ende freier Dienstvertrag", "21 - Kündigung des Teilzeitb. Karenz",
                                     "24 - Vorzeitiger Austritt durch DN",
                                     "25 - Kündigung gemäß § 25 IO durch Insolvenzv."},
        .titelZusatz = "",
        .mbgmHilfemenue = false,
        .mbgmTestversionHinweise = false,
        .erstelldatumZeitreise = false,
        .neujahrFrage = false,
        .aktualisierungFarbig = false,
        .willkommenPanel = true,
        .keinStartAssistentDatei = "keinStartAssistent.opt",
        .startAssistentMbgmText = false,
        .leerzeichenWarnung = false,
        .mehrfachstartMarker = false,
        .dienstgeberNameTrimmen = false,
        .videosMbgm = false,
        .rundungsbeispiele = {123.456L},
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
        throw std::invalid_argument("Keine Edition fÃ¼r das Jahr " + std::to_string(jahr));
    }
}

EditionGewaehlt::EditionGewaehlt(const Edition& edition) : vorher_(AktuelleEdition()) { EditionWaehlen(edition); }
EditionGewaehlt::~EditionGewaehlt() { EditionWaehlen(vorher_); }

bool MbgmModusAktiv() { return AktuelleEdition().hatMbgmModus && DateiExistiert(kMbgmAktivMarker); }

}  // namespace qz
