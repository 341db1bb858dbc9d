/*
 * Deletes an employer's payroll records up to a chosen month by calling
 * AbrechnungenBisMonatLoeschen twice: first a counting pass with both flags false, then, after the
 * user confirms and the action is logged, a deleting pass with both flags true. The locks taken
 * into `sperren` stay held until the function returns. Before the count and again just before
 * deleting, the payroll file is checked for use by another program. The returned `ergebnis`
 * records which step ended the command.
 */
#include "data/dsgvo_loeschen.h"

#include <string>

#include "core/files.h"
#include "data/abrechnungsdatei.h"
#include "data/dsgvo.h"
#include "data/satzdatei.h"
#include "data/sperren.h"
#include "ui/dialogs.h"

namespace qz {

// Example: heute 15.3.2024 gives 31.12.2017.
Datum DsgvoLoeschenVorschlag(const Datum& heute) { return Datum{heute.jahr - 7, 12, 31}; }

// Example: 31.12.2017 gives 201712, and so does 5.12.2017, because the day is dropped.
std::int32_t DsgvoLoeschGrenze(const Datum& bis) { return bis.jahr * 100 + bis.monat; }

namespace {

// The payroll file exists but another program is rewriting it: told,
// naming the file.
bool Belegt(const std::string& datei) {
    // A missing file counts as free, so the count still runs. Only an existing file that
    // DateiVerfuegbar reports as unavailable is reported and ends the command.
    if (!DateiExistiert(datei) || DateiVerfuegbar(datei)) return false;
    DateiVerwendetMelden(datei);
    return true;
}

}  // namespace

DsgvoLoeschung DsgvoDatenLoeschen(std::string_view dienstgeber, const Datum& bis) {
    DsgvoLoeschung ergebnis;
    const std::int32_t grenze = DsgvoLoeschGrenze(bis);
    const std::string datei = Satzdateiname(dienstgeber, "ABR");

    SperrenSatz sperren{std::string(dienstgeber)};
    // When the locks cannot be taken, the function ends as Gesperrt without showing any message of
    // its own.
    if (!AbrechnungsSperrenNehmen(sperren)) {
        ergebnis.ergebnis = DsgvoLoeschErgebnis::Gesperrt;
        return ergebnis;
    }
    if (Belegt(datei)) {
        ergebnis.ergebnis = DsgvoLoeschErgebnis::DateiBelegt;
        return ergebnis;
    }

    // A file taken by another program meanwhile is told as such (naming
    // it) and ends the command: its count is no "nothing to delete".
    if (AbrechnungenBisMonatLoeschen(dienstgeber, "ABR", grenze, false, ergebnis.anzahl, false) ==
        Loeschergebnis::Belegt) {
        ergebnis.ergebnis = DsgvoLoeschErgebnis::DateiBelegt;
        return ergebnis;
    }
    // Only the counting pass has run at this point, so nothing has been changed yet.
    if (ergebnis.anzahl == 0) {
        Dialog().Meldung("Keine zu löschenden Daten gefunden.");
        ergebnis.ergebnis = DsgvoLoeschErgebnis::KeineDaten;
        return ergebnis;
    }

    const Antwort antwort = Dialog().Frage("Sind Sie sicher, dass Sie " + IntToStr(ergebnis.anzahl) +
                                               " Abrechnungsdaten des ausgewählten Dienstgebers löschen wollen?",
                                           Meldungsart::Bestaetigung, tJa | tNein);
    if (antwort != Antwort::Ja) {
        ergebnis.ergebnis = DsgvoLoeschErgebnis::Abgebrochen;
        return ergebnis;
    }

    // The return value is ignored, so a held log lock or an edition without a log does not stop
    // the deletion. The entry is written before the second file check, so it is also written when
    // that check then stops the command.
    DsgvoProtokollieren(dienstgeber, "DSGVO Daten löschen bis " + IntToStr(grenze));
    if (Belegt(datei)) {
        ergebnis.ergebnis = DsgvoLoeschErgebnis::DateiBelegt;
        return ergebnis;
    }
    // The count from the deleting pass goes into `geloescht`; `ergebnis.anzahl` keeps the number
    // counted before the question.
    std::int32_t geloescht = 0;
    ergebnis.ergebnis =
        AbrechnungenBisMonatLoeschen(dienstgeber, "ABR", grenze, true, geloescht, true) == Loeschergebnis::Belegt
            ? DsgvoLoeschErgebnis::DateiBelegt
            : DsgvoLoeschErgebnis::Geloescht;
    return ergebnis;
}

}  // namespace qz
