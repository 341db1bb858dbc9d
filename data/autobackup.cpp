#include "data/autobackup.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "core/clock.h"
#include "core/files.h"
#include "core/helpers.h"
#include "data/sperren.h"
#include "ui/dialogs.h"

namespace qz {

namespace fs = std::filesystem;

std::string AutoBackupPraefixAusText(std::string_view inhalt) {
    // An editor ends the last line with CR LF or LF; that line end is no
    // part of the path.
    while (!inhalt.empty() && (inhalt.back() == '\r' || inhalt.back() == '\n')) inhalt.remove_suffix(1);
    std::string praefix;
    std::string segment;
    for (char c : inhalt) {
        if (c == ';') {
            praefix = segment;
            segment.clear();
        } else {
            segment += c;
        }
    }
    if (!segment.empty()) praefix = segment;
    return praefix;
}

std::string AutoBackupPraefix() {
    // Something else than a regular file at the name is refused by the read.
    if (DateiartVon(kAutoBackupPfadDatei) == Dateiart::Fehlt) return "";
    const Bytes inhalt = DateiLesen(kAutoBackupPfadDatei);
    return AutoBackupPraefixAusText(std::string_view(reinterpret_cast<const char*>(inhalt.data()), inhalt.size()));
}

namespace {

std::string Zweistellig(int wert) { return TextAufBreite(IntToStr(wert), 2, false, '0'); }

}  // namespace

std::string AutoBackupOrdnerName(std::string_view dienstgeber, const Zeitpunkt& zeit) {
    std::string name = "QZ-";
    name += dienstgeber;
    name += "-" + IntToStr(zeit.datum.jahr) + Zweistellig(zeit.datum.monat) + Zweistellig(zeit.datum.tag);
    name += "-" + Zweistellig(zeit.stunde) + Zweistellig(zeit.minute);
    name += "-" + Zweistellig(zeit.sekunde) + Zweistellig(zeit.millisekunde);
    return name;
}

std::vector<std::string> AutoBackupDateien(std::string_view dienstgeber, bool mitProtokoll) {
    std::vector<std::string> dateien;
    for (const char* suffix : {"PER", "ABR", "ADR", "STO", "KOR", "DSP"}) {
        if (!mitProtokoll && std::string_view(suffix) == "DSP") continue;
        dateien.push_back(std::string(dienstgeber) + "." + suffix);
    }
    dateien.push_back("Lohnver.LOA");
    return dateien;
}

AutoBackupErgebnis AutoBackup(std::string_view dienstgeber, bool mitProtokoll) {
    AutoBackupErgebnis ergebnis;
    const std::string praefix = AutoBackupPraefix();
    if (DateiExistiert(kStopAutoBackupDatei)) return ergebnis;

    const std::string basis = praefix + "AutoBackup";
    try {
        ergebnis.ordner = basis + "\\" + AutoBackupOrdnerName(dienstgeber, Jetzt());
        // The copies are made in a folder whose name says that it is
        // incomplete; only when every copy is whole on disk does it take its
        // final name, in one step. A failure leaves it under the first name.
        const std::string arbeit = ergebnis.ordner + std::string(kAutoBackupUnvollstaendig);
        if (!OrdnerExistiert(basis)) fs::create_directory(Pfad(basis));
        if (!OrdnerExistiert(arbeit)) fs::create_directory(Pfad(arbeit));
        for (const auto& datei : AutoBackupDateien(dienstgeber, mitProtokoll)) {
            const Dateiart art = DateiartVon(datei);
            if (art == Dateiart::Fehlt) continue;
            // A link, pipe, device or folder at the name is not copied:
            // what a link points to may be any file of the clerk.
            if (art == Dateiart::Andere) {
                ergebnis.uebersprungen.push_back(datei);
                continue;
            }
            DateiErsetzen(arbeit + "\\" + datei, DateiLesen(datei));
            ergebnis.kopiert.push_back(datei);
        }
        if (!OrdnerExistiert(ergebnis.ordner)) {
            fs::rename(Pfad(arbeit), Pfad(ergebnis.ordner));
        } else {
            // A backup of the same hundredth of a second: each copy replaces
            // its older one in one step.
            for (const auto& datei : ergebnis.kopiert)
                fs::rename(Pfad(arbeit + "\\" + datei), Pfad(ergebnis.ordner + "\\" + datei));
            fs::remove(Pfad(arbeit));
        }
        ergebnis.gesichert = true;
        if (!ergebnis.uebersprungen.empty()) {
            std::string liste;
            for (const auto& datei : ergebnis.uebersprungen) liste += (liste.empty() ? "" : ", ") + datei;
            Dialog().Meldung("Autobackup hat folgende Dateien nicht gesichert, weil sie keine gewöhnlichen Dateien "
                             "sind (Verknüpfung, Pipe, Gerät oder Ordner): " +
                             liste);
        }
    } catch (const std::exception&) {
        Dialog().Meldung(
            "Autobackup konnte keine Sicherungskopien erstellen! Prüfen Sie bitte die Verfügbarkeit des "
            "Datenträgers " +
            basis);
    }
    return ergebnis;
}

bool LohndatenFreigeben(std::string_view dienstgeber, bool mitProtokoll) {
    AutoBackup(dienstgeber, mitProtokoll);
    Dialog().Meldung(
        "Beenden Sie bitte alle anderen brelixon-Lohn-Programme und klicken Sie dann auf OK, um die "
        "Lohn-Daten für andere Benutzer freizugeben!");
    bool alleGeloescht = true;
    for (std::string_view suffix :
         {kSperreAbrechnung, kSperreAdresse, kSperrePersonal, kSperreStandort, kSperreKostenstelle}) {
        // Anything of that name blocks the lock, so anything counts: a
        // name that cannot be deleted is no success, and is named.
        if (!SperrDateiLoeschen(SperrDateiName(dienstgeber, suffix))) alleGeloescht = false;
    }
    if (alleGeloescht) Dialog().Meldung("Daten wurden freigegeben.");
    return alleGeloescht;
}

}  // namespace qz
