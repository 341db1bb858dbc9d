#include "data/autobackup.h"

#include <algorithm>
#include <cerrno>
#include <exception>

#include "core/clock.h"
#include "core/errors.h"
#include "core/files.h"
#include "core/helpers.h"
#include "data/sitzung.h"
#include "data/sperren.h"
#include "ui/dialogs.h"

namespace qz {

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
    const Bytes inhalt = DateiLesen(kAutoBackupPfadDatei, kTextdateiGrenze);
    return AutoBackupPraefixAusText(std::string_view(reinterpret_cast<const char*>(inhalt.data()), inhalt.size()));
}

namespace {

std::string Zweistellig(int wert) { return TextAufBreite(IntToStr(wert), 2, false, '0'); }

// How many names a backup tries before it gives up: a minute of names.
constexpr int kNamensversuche = 6000;

}  // namespace

std::string AutoBackupOrdnerName(std::string_view dienstgeber, const Zeitpunkt& zeit) {
    std::string name = "QZ-";
    name += dienstgeber;
    name += "-" + IntToStr(zeit.datum.jahr) + Zweistellig(zeit.datum.monat) + Zweistellig(zeit.datum.tag);
    name += "-" + Zweistellig(zeit.stunde) + Zweistellig(zeit.minute);
    name += "-" + Zweistellig(zeit.sekunde) + Zweistellig(zeit.millisekunde);
    return name;
}

Zeitpunkt AutoBackupNaechsterName(Zeitpunkt zeit) {
    // The last two digits of the name as a number, one more.
    const std::string cc = Zweistellig(zeit.millisekunde);
    int hundertstel = (cc[0] - '0') * 10 + (cc[1] - '0') + 1;
    if (hundertstel == 100) {
        hundertstel = 0;
        if (++zeit.sekunde == 60) {
            zeit.sekunde = 0;
            if (++zeit.minute == 60) {
                zeit.minute = 0;
                if (++zeit.stunde == 24) {
                    zeit.stunde = 0;
                    if (++zeit.datum.tag > TageImMonat(zeit.datum.jahr, zeit.datum.monat)) {
                        zeit.datum.tag = 1;
                        if (++zeit.datum.monat == 13) {
                            zeit.datum.monat = 1;
                            ++zeit.datum.jahr;
                        }
                    }
                }
            }
        }
    }
    // A millisecond count whose first two characters are those digits.
    zeit.millisekunde = hundertstel < 10 ? hundertstel : hundertstel * 10;
    return zeit;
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

std::string AutoBackupAnzeige(std::string_view text) {
    static constexpr char kZiffern[] = "0123456789ABCDEF";
    std::string angezeigt;
    angezeigt.reserve(text.size());
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            angezeigt += "\\x";
            angezeigt += kZiffern[b >> 4];
            angezeigt += kZiffern[b & 0x0F];
        } else {
            angezeigt += c;
        }
    }
    return angezeigt;
}

namespace {

std::string Liste(const std::vector<std::string>& dateien) {
    std::string liste;
    for (const auto& datei : dateien) liste += (liste.empty() ? "" : ", ") + datei;
    return AutoBackupAnzeige(liste);
}

// The backup folder itself, in the folder "AutoBackup" open at `basis`.
void Sichern(const OffenerOrdner& basis, std::string_view dienstgeber, bool mitProtokoll,
             AutoBackupErgebnis& ergebnis) {
    // A fresh folder: a name at which anything stands (also a link, or only
    // the working name) is never used, the next name is taken instead.
    const std::string unvollstaendig(kAutoBackupUnvollstaendig);
    Zeitpunkt zeit = Jetzt();
    std::string name;
    OffenerOrdner arbeit;
    int versuch = 0;
    for (; versuch < kNamensversuche && !arbeit.Offen(); ++versuch) {
        if (versuch > 0) zeit = AutoBackupNaechsterName(zeit);
        name = AutoBackupOrdnerName(dienstgeber, zeit);
        if (!NameVergeben(basis, name)) arbeit = NeuenOrdnerAnlegen(basis, name + unvollstaendig);
    }
    if (!arbeit.Offen())
        throw EOrdnerVerweigert("Im Ordner \"" + basis.Name() + "\" ist kein neuer Name für eine Sicherung frei.");
    ergebnis.ordner = arbeit.Name();

    // The copies are made in a folder whose name says that it is
    // incomplete, each created anew through the open folder.
    for (const auto& datei : AutoBackupDateien(dienstgeber, mitProtokoll)) {
        // The session file holds one record; the program reads no more of
        // it, and a backup copies no more.
        const std::size_t grenze =
            datei == kSitzungsDatei ? kSitzungssatzGroesse : static_cast<std::size_t>(-1);
        try {
            switch (DateiKopieren(datei, arbeit, grenze)) {
                case Kopie::Kopiert:
                    ergebnis.kopiert.push_back(datei);
                    break;
                case Kopie::Fehlt:
                    break;
                // A link, pipe, device or folder at the name is not copied:
                // what a link points to may be any file of the clerk; nor is
                // a file with a second name, which may be any file of the
                // clerk too.
                case Kopie::KeineDatei:
                    ergebnis.uebersprungen.push_back(datei);
                    break;
                case Kopie::MehrereNamen:
                    ergebnis.mehrereNamen.push_back(datei);
                    break;
            }
        } catch (const EInOutError& e) {
            // A file that cannot be read, or whose copy cannot be written:
            // named with its error; the other files are still copied.
            ergebnis.nichtKopiert.push_back({datei, e.what()});
        }
    }
    // Without every file of the list that exists the backup keeps the name
    // that says it is incomplete.
    if (!ergebnis.uebersprungen.empty() || !ergebnis.mehrereNamen.empty() || !ergebnis.nichtKopiert.empty()) return;

    // Complete only when it holds exactly the copies: then it takes its
    // final name in one step, never over or into anything that has that
    // name by now.
    std::vector<std::string> erwartet = ergebnis.kopiert;
    std::sort(erwartet.begin(), erwartet.end());
    if (OrdnerInhalt(arbeit) != erwartet)
        throw EOrdnerVerweigert("Der Ordner \"" + arbeit.Name() +
                                "\" enthält Dateien, die nicht zur Sicherung gehören; er bleibt unvollständig.");
    // The copies' names are on disk before the folder's final name is.
    OrdnerEintraegeSichern(arbeit);
    int fehler = 0;
    std::string ziel = name;
    while (!UmbenennenOhneErsetzen(basis, name + unvollstaendig, ziel, fehler)) {
        if (fehler != EEXIST || ++versuch >= kNamensversuche)
            throw EInOutError("Der Ordner \"" + arbeit.Name() + "\" kann nicht umbenannt werden.");
        zeit = AutoBackupNaechsterName(zeit);
        ziel = AutoBackupOrdnerName(dienstgeber, zeit);
    }
    // The rename went by name: the final name must now be the very folder
    // that was checked and filled, not whatever was put at the working name
    // meanwhile. A link there is taken away again.
    if (!GleicherOrdner(basis, ziel, arbeit)) {
        const bool entfernt = VerknuepfungEntfernen(basis, ziel);
        throw EOrdnerVerweigert("Der Ordner \"" + basis.Eintrag(ziel) +
                                "\" ist nicht der Ordner, in den Autobackup kopiert hat: Er wurde während der "
                                "Sicherung ausgetauscht." +
                                (entfernt ? " Die Verknüpfung an seiner Stelle wurde entfernt." : ""));
    }
    ergebnis.ordner = basis.Eintrag(ziel);
    ergebnis.gesichert = true;
}

}  // namespace

AutoBackupErgebnis AutoBackup(std::string_view dienstgeber, bool mitProtokoll) {
    AutoBackupErgebnis ergebnis;
    if (DateiExistiert(kStopAutoBackupDatei)) return ergebnis;
    std::string praefix;
    try {
        praefix = AutoBackupPraefix();
    } catch (const EInOutError& e) {
        // The command that called the backup goes on.
        Dialog().Meldung(AutoBackupAnzeige(e.what()) + " Autobackup hat keine Sicherungskopien erstellt.");
        return ergebnis;
    }

    const std::string basis = praefix + "AutoBackup";
    try {
        Sichern(OffenerOrdner::AnlegenWieAngegeben(basis), dienstgeber, mitProtokoll, ergebnis);
    } catch (const std::exception& e) {
        std::string text =
            "Autobackup konnte keine Sicherungskopien erstellen! Prüfen Sie bitte die Verfügbarkeit des "
            "Datenträgers " +
            AutoBackupAnzeige(basis);
        // A folder refused (a link or a file at its name) is named with the reason.
        if (dynamic_cast<const EOrdnerVerweigert*>(&e)) text += "\r\n\r\n" + AutoBackupAnzeige(e.what());
        Dialog().Meldung(text);
        return ergebnis;
    }
    std::vector<std::string> saetze;
    if (!ergebnis.uebersprungen.empty())
        saetze.push_back("Autobackup hat folgende Dateien nicht gesichert, weil sie keine gewöhnlichen Dateien sind "
                         "(Verknüpfung, Pipe, Gerät oder Ordner): " +
                         Liste(ergebnis.uebersprungen));
    if (!ergebnis.mehrereNamen.empty())
        saetze.push_back("Autobackup hat folgende Dateien nicht gesichert, weil sie noch einen weiteren Namen haben "
                         "(harte Verknüpfung) und damit auch eine andere Datei sein können: " +
                         Liste(ergebnis.mehrereNamen));
    if (!ergebnis.nichtKopiert.empty()) {
        std::string satz = "Autobackup konnte folgende Dateien nicht sichern:";
        for (const auto& f : ergebnis.nichtKopiert) satz += "\r\n" + AutoBackupAnzeige(f.grund);
        saetze.push_back(satz);
    }
    if (saetze.empty()) return ergebnis;
    saetze.push_back("Die Sicherung ist daher unvollständig und bleibt im Ordner \"" +
                     AutoBackupAnzeige(ergebnis.ordner) + "\".");
    std::string text;
    for (const auto& satz : saetze) text += (text.empty() ? "" : "\r\n\r\n") + satz;
    Dialog().Meldung(text);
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
