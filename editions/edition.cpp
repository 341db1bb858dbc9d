/*
 * Holds the two edition tables as function-local statics and the process-wide choice between them.
 * EditionWaehlen sets a single pointer that AktuelleEdition reads, falling back to the 2018 table
 * until something is chosen. EditionGewaehlt saves the current choice and restores it on
 * destruction, so scoped choices nest. The helpers at the end read the current edition on every
 * call, so they follow the latest choice.
 */
#include "editions/edition.h"

#include <stdexcept>

#include "core/files.h"

namespace qz {

// The table is built on the first call and lives until the program ends, so the returned reference
// and any pointer to it stay valid. The designated initializers must follow the member order of
// Edition.
const Edition& Edition2018() {
    // The Z05 steps need both month and year to hold, and the last one that holds wins. In March
    // 2020 only {1, 2020} holds (3 is below 4), giving 0.5. In May 2021 all three hold and 0.8
    // wins.
    static const Edition e{
        .jahr = 2018,
        .mutexName = "Lohnverrechnung 2018",
        .anwendungsTitel = "Lohnverrechnung 2018",
        .versionsNummer = 27,
        .versionstext = "2018.11.28 - ZUZ",
        .hatMbgmModus = true,

        .jahrVon = 2018,
        .jahrListeBis = 2030,
        .jahrBis = 2100,
        .rechenjahr = 2018,
        .persFormTitel = "Dienstnehmer und Abrechnungsdaten 2018",
        .beitragsgruppeL3ru = true,
        .mbgmVersichertenmeldung = true,
        .mbgmTestversionMeldung = true,
        .mbgmHinweiseStill = true,
        .mbgmAb60Hinweis = true,
        .persNrWechselLeertPeriode = true,
        .altersteilzeitSZ = true,
        .updateHinweisEntwicklerStill = true,
        .sozialeStellungBis = 3,
        .meldungStellung3Arbeiter =
            "Hinweis: Soziale Stellung 3 = Angestellter und Checkbox \"Arbeiter\" angehakt, ist nicht plausibel.",
        .leerzeichenWarnung = true,
        .mehrFelderSchliesstPanels = true,
        .aufloesungsabgabe = 128,
        .videoMonatsmeldung = "mBGM",
        .ergaenzungscodes = true,
        .mbgmBedienhilfen = true,
        .vvonKeue = true,
        .infoZeileNurMitMbgmPanel = true,
        .grundlageNBMitSZ = true,
        .teilabrechnungLueckenPruefen = true,
        .standortNichtGefundenOhneDatei = true,
        .dsgvoProtokoll = true,
        .geringfuegigHinweisZ01 = true,
        .gkkKalenderMitJahr = true,
        // Reports, ELDA files and main window.
        .berichtErstesJahr = 2017,
        .berichtJahrObergrenze = 2030,
        .berichtLetztesJahr = 2200,
        .dbSatz = "3,9",
        .lohnkontenDetails = true,
        .mbgmStornoUndVorschreiber = true,
        .optionenKopfAnpassen = true,
        .dgaGrenzwert = 657.08L,
        .mbgmEldaDatei = true,
        .mbgmStornoText = "Storno mBGM",
        .mbgmPaketkennungKurz = false,
        .mbgmVorzeichenOffen = false,
        .mbgmVorsorgeEinzeilig = false,
        .mbgmSatzA11 = 3.0L,
        .mbgmSatzZ01 = 16.4L,
        .mbgmWeiterbildungssatz = 0.35L,
        .mbgmWeiterbildungsstufen = {{4, 2019, 0.5L}, {1, 2020, 0.5L}, {4, 2021, 0.8L}},
        .mbgmA10Gerundet = true,
        .mbgmAltersteilzeitNachSZGruppe = false,
        .mbgmBBAufVorsorgebetrag = false,
        .berichtsformAktuell = true,
        .teilabrechnungZaehlung = 0,
        .bnSatzA11l = 14.95L,
        .bnKontierungLegende = true,
        .eldaKopfAlteForm = false,
        .meldungLeereAuswahlLeertCode = true,
        .abmeldegruendeAbweichend = {},
        .titelZusatz = "-ZUZ",
        .mbgmHilfemenue = true,
        .erstelldatumZeitreise = true,
        .neujahrFrage = true,
        .aktualisierungFarbig = true,
        .willkommenPanel = false,
        .keinStartAssistentDatei = "keinStartAssistent2018.opt",
        .startAssistentMbgmText = true,
        .mehrfachstartMarker = true,
        .dienstgeberNameTrimmen = true,
        .videosMbgm = true,
        .rundungsbeispiele = {290.195L, 290.2L},
    };
    return e;
}

// The year range collapses to 2017 alone (jahrVon, jahrListeBis and jahrBis). Versionsvariante
// still gives 8, since 25 is above 9.
const Edition& Edition2017() {
    static const Edition e{
        .jahr = 2017,
        .mutexName = "Lohnverrechnung 2017",
        .anwendungsTitel = "Lohnverrechnung 2017",
        .versionsNummer = 25,
        .versionstext = "2017.12.29",
        .hatMbgmModus = true,  // the command and the printed mBGM, no electronic file yet

        .jahrVon = 2017,
        .jahrListeBis = 2017,
        .jahrBis = 2017,  // never a payroll stored under a year it does not compute
        .rechenjahr = 2017,
        .persFormTitel = "Dienstnehmer und Abrechnungsdaten 2017",
        .beitragsgruppeL3ru = false,
        .mbgmVersichertenmeldung = false,
        .mbgmTestversionMeldung = false,
        .mbgmHinweiseStill = false,
        .mbgmAb60Hinweis = false,
        .persNrWechselLeertPeriode = false,
        .altersteilzeitSZ = false,
        .updateHinweisEntwicklerStill = false,
        .sozialeStellungBis = 8,
        .meldungStellung3Arbeiter = "Hinweis: Soziale Stellung 3 = Angestellter und Checkbox \"Arbeiter\" angehakt "
                                    "(weiter unten neben der Beitragsgruppe) ist nicht plausibel.",
        .leerzeichenWarnung = false,
        .mehrFelderSchliesstPanels = false,
        .aufloesungsabgabe = 124,
        .videoMonatsmeldung = "Beitragsnachweisung",
        .ergaenzungscodes = false,
        .mbgmBedienhilfen = false,
        .vvonKeue = false,
        .infoZeileNurMitMbgmPanel = false,
        .grundlageNBMitSZ = false,
        .teilabrechnungLueckenPruefen = false,
        .standortNichtGefundenOhneDatei = false,
        .dsgvoProtokoll = false,
        .geringfuegigHinweisZ01 = false,
        .gkkKalenderMitJahr = false,
        // Reports, ELDA files and main window.
        .berichtErstesJahr = 2016,
        .berichtJahrObergrenze = 2030,
        .berichtLetztesJahr = 2200,
        .dbSatz = "4,1",
        .lohnkontenDetails = false,
        .mbgmStornoUndVorschreiber = false,
        .optionenKopfAnpassen = false,
        .dgaGrenzwert = 638.55L,
        .mbgmEldaDatei = false,
        .mbgmStornoText = "Storno Beitragsnachweisung",
        .mbgmPaketkennungKurz = true,
        .mbgmVorzeichenOffen = true,
        .mbgmVorsorgeEinzeilig = true,
        .mbgmSatzA11 = 0.1L,
        .mbgmSatzZ01 = 30.45L,
        .mbgmWeiterbildungssatz = 0.35L,
        .mbgmWeiterbildungsstufen = {},
        .mbgmA10Gerundet = false,
        .mbgmAltersteilzeitNachSZGruppe = true,
        .mbgmBBAufVorsorgebetrag = true,
        .berichtsformAktuell = false,
        .teilabrechnungZaehlung = 1,
        .bnSatzA11l = 15.05L,
        .bnKontierungLegende = false,
        .eldaKopfAlteForm = true,
        .meldungLeereAuswahlLeertCode = false,
        .abmeldegruendeAbweichend = {"17 - Ende freier Dienstvertrag", "21 - Kündigung des Teilzeitb. Karenz",
                                     "24 - Vorzeitiger Austritt durch DN",
                                     "25 - Kündigung gemäß § 25 IO durch Insolvenzv."},
        .titelZusatz = "",
        .mbgmHilfemenue = false,
        .erstelldatumZeitreise = false,
        .neujahrFrage = false,
        .aktualisierungFarbig = false,
        .willkommenPanel = true,
        .keinStartAssistentDatei = "keinStartAssistent.opt",
        .startAssistentMbgmText = false,
        .mehrfachstartMarker = false,
        .dienstgeberNameTrimmen = false,
        .videosMbgm = false,
        .rundungsbeispiele = {123.456L},
    };
    return e;
}

namespace {
// Null means nothing has been chosen yet. The pointer may hold a caller's own Edition, so that
// object must outlive its selection.
const Edition* aktuelle = nullptr;
}

// The fallback is not stored, so a run that never chooses gets the 2018 values and a later
// EditionWaehlen simply replaces them.
const Edition& AktuelleEdition() { return aktuelle ? *aktuelle : Edition2018(); }

void EditionWaehlen(const Edition& edition) { aktuelle = &edition; }

// Only 2018 and 2017 map to a table. Any other year throws before aktuelle changes, so the
// previous choice stays in effect.
void EditionWaehlen(int jahr) {
    if (jahr == 2018) {
        aktuelle = &Edition2018();
    } else if (jahr == 2017) {
        aktuelle = &Edition2017();
    } else {
        throw std::invalid_argument("Keine Edition fÃ¼r das Jahr " + std::to_string(jahr));
    }
}

// vorher_ is bound before the new edition is chosen, and that includes the 2018 fallback. Reading
// it after EditionWaehlen would save the new edition instead.
EditionGewaehlt::EditionGewaehlt(const Edition& edition) : vorher_(AktuelleEdition()) { EditionWaehlen(edition); }
// If nothing was chosen before, this stores the address of Edition2018(), which gives the same
// values as the fallback.
EditionGewaehlt::~EditionGewaehlt() { EditionWaehlen(vorher_); }

// The text is built from the current edition on each call: 128 under 2018 gives "(Höhe = EUR
// 128)", and 124 under 2017 gives "(Höhe = EUR 124)".
std::string AufloesungsabgabeHinweis() {
    return "Diese Abgabe haben Dienstgeber grundsätzlich dann zu entrichten, wenn ein "
           "arbeitslosenversicherungspflichtiges (\"echtes\" oder freies) Dienstverhältnis beendet wird. "
           "(Höhe = EUR " +
           std::to_string(AktuelleEdition().aufloesungsabgabe) + ")";
}

// The edition flag short-circuits, so an edition without the mode never calls DateiExistiert.
// Because the marker is checked on every call, creating or removing it takes effect on the next
// call.
bool MbgmModusAktiv() { return AktuelleEdition().hatMbgmModus && DateiExistiert(kMbgmAktivMarker); }

// Under 2017 (flag false) the result is false without checking the marker; under 2018 it equals
// MbgmModusAktiv().
bool MbgmHinweiseStill() { return AktuelleEdition().mbgmHinweiseStill && MbgmModusAktiv(); }

}  // namespace qz
