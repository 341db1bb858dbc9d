#include "data/sperren.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/errors.h"
#include "core/files.h"
#include "data/autobackup.h"
#include "data/dienstgeber.h"
#include "ui/dialogs.h"

namespace qz {

std::string SperrTextPersonal() { return "Daten (Typ) bearbeiten"; }
std::string SperrTextAdresse() { return "Konto anlegen / ´ändern"; }
std::string SperrTextProtokoll() { return "DSGVO-Protokoll"; }

std::string SperrMeldung() {
    return "Die Daten dieses Mandanten werden gerade von einem anderen Anwender oder Prozess bearbeitet. "
           "Wenn die Daten länger nicht verfügbar sind, beenden Sie bitte alle anderen Lohn-Programme und "
           "wählen Sie im Hauptmenü: \"Extras / Lohndaten freigeben\"";
}

std::string SperrDateiName(std::string_view dienstgeber, std::string_view suffix) {
    return DienstgeberDateiName(dienstgeber, suffix.substr(suffix.starts_with('.') ? 1 : 0));
}

bool SperreVorhanden(std::string_view dienstgeber, std::string_view suffix) {
    return DateiExistiert(SperrDateiName(dienstgeber, suffix));
}

namespace {

// "Die Sperrdatei "A"" or "Die Sperrdateien "A", "B"".
std::string SperrdateienGenannt(const std::vector<std::string>& dateien) {
    std::string namen;
    for (const std::string& d : dateien) namen += (namen.empty() ? "\"" : ", \"") + d + "\"";
    return (dateien.size() == 1 ? "Die Sperrdatei " : "Die Sperrdateien ") + namen;
}

}  // namespace

std::string HinterlasseneSperrenFrage(const std::vector<std::string>& dateien) {
    return SperrdateienGenannt(dateien) + (dateien.size() == 1 ? " stammt" : " stammen") +
           " von einem Lohn-Programm, das beendet wurde, ohne sie zu löschen; kein laufendes Programm hält "
           "sie. Wollen Sie sie jetzt löschen, um die Lohndaten freizugeben?";
}

std::string HinterlasseneSperrenFreigegebenMeldung(const std::vector<std::string>& geloescht,
                                                   const std::vector<std::string>& gehalten, bool alleFrei) {
    std::string text;
    if (!geloescht.empty())
        text = SperrdateienGenannt(geloescht) + (geloescht.size() == 1 ? " wurde" : " wurden") + " gelöscht.";
    if (!gehalten.empty()) {
        const bool eine = gehalten.size() == 1;
        text += (text.empty() ? "" : " ") + SperrdateienGenannt(gehalten) +
                (eine ? " hält inzwischen ein laufendes Programm; sie bleibt" :
                        " halten inzwischen laufende Programme; sie bleiben") +
                " bestehen.";
    }
    if (alleFrei) text += (text.empty() ? "" : " ") + std::string("Daten wurden freigegeben.");
    return text;
}

std::string SperreNichtGeloeschtMeldung(std::string_view datei, int fehler) {
    std::string grund;
    switch (fehler) {
        case EACCES:
        case EPERM:
            grund = "Zugriff verweigert";
            break;
        case EROFS:
            grund = "Datenträger ist schreibgeschützt";
            break;
        case EBUSY:
            grund = "Datei wird von einer anderen Anwendung verwendet";
            break;
        case EISDIR:
            grund = "Der Name bezeichnet einen Ordner";
            break;
        default:
            grund = "E/A-Fehler " + std::to_string(fehler);
    }
    return "Die Sperrdatei \"" + std::string(datei) + "\" konnte nicht gelöscht werden (" + grund +
           "). Prüfen Sie bitte die Zugriffsrechte im Datenordner.";
}

namespace {

// Deletes the lock files `dateien` that no running program holds. Each is
// taken over first (its flock) and deleted while this program holds it, so
// a lock that a running program holds, also one it has taken since the
// question, stays. What was deleted and what stays is told in one message;
// a file that cannot be deleted is named in a message of its own.
void HinterlasseneSperrenLoeschen(const std::vector<std::string>& dateien) {
    std::vector<std::string> geloescht;
    std::vector<std::string> gehalten;
    bool fehlgeschlagen = false;
    for (const std::string& name : dateien) {
        Sperrdatei datei;
        const SperrdateiLage lage = datei.Uebernehmen(name);
        if (lage == SperrdateiLage::Gehalten) {
            gehalten.push_back(name);
            continue;
        }
        int fehler = 0;
        if (lage == SperrdateiLage::Frei) {
            if (!datei.Gehalten()) continue;  // gone meanwhile
            if (!datei.Loesen(fehler)) fehler = fehler ? fehler : EIO;
        } else {
            // Not a regular file (a link, a folder): nothing a program of
            // ours holds, deleted as "Lohndaten freigeben" deletes it.
            fehler = SperrdateiEntfernen(name);
        }
        if (fehler == 0) {
            geloescht.push_back(name);
        } else {
            Dialog().Meldung(SperreNichtGeloeschtMeldung(name, fehler));
            fehlgeschlagen = true;
        }
    }
    const std::string meldung =
        HinterlasseneSperrenFreigegebenMeldung(geloescht, gehalten, gehalten.empty() && !fehlgeschlagen);
    if (!meldung.empty()) Dialog().Meldung(meldung);
}

// On Yes the employer is backed up first, as "Lohndaten freigeben" does
// before it frees the data; then only the files named are deleted, and
// only while no running program holds them.
void SperrenFreigebenAnbieten(const std::string& dienstgeber, const std::vector<std::string>& dateien) {
    if (Dialog().Frage(HinterlasseneSperrenFrage(dateien), Meldungsart::Bestaetigung, tJa | tNein) != Antwort::Ja)
        return;
    AutoBackup(dienstgeber, MitDsgvoProtokoll());
    HinterlasseneSperrenLoeschen(dateien);
}

// Shows a message without letting it escape a destructor.
void MeldungOhneAusnahme(const std::string& text) noexcept {
    try {
        Dialog().Meldung(text);
    } catch (...) {
    }
}

}  // namespace

SperrenSatz::SperrenSatz(std::string dienstgeber) : dienstgeber_(std::move(dienstgeber)) {}

SperrenSatz::~SperrenSatz() { Freigeben(); }

SperrenSatz::SperrenSatz(SperrenSatz&& other) noexcept
    : dienstgeber_(std::move(other.dienstgeber_)),
      gehalten_(std::move(other.gehalten_)),
      dateien_(std::move(other.dateien_)),
      hinterlassen_(std::move(other.hinterlassen_)) {
    other.gehalten_.clear();
    other.dateien_.clear();
}

bool SperrenSatz::Nehmen(std::string_view suffix, std::string_view text, bool pruefen) {
    const std::string name = SperrDateiName(dienstgeber_, suffix);
    hinterlassen_.clear();
    Sperrdatei datei;
    const SperrdateiLage lage = datei.Anlegen(name, text);
    if (lage == SperrdateiLage::Frei) {
        gehalten_.push_back(name);
        dateien_.push_back(std::move(datei));
        return true;
    }
    if (!pruefen) {
        if (lage == SperrdateiLage::Hinterlassen) Uebernehmen(suffix);
        return true;
    }
    if (lage == SperrdateiLage::Hinterlassen) hinterlassen_ = name;
    return false;
}

bool SperrenSatz::Uebernehmen(std::string_view suffix) {
    const std::string name = SperrDateiName(dienstgeber_, suffix);
    Sperrdatei datei;
    if (datei.Uebernehmen(name) != SperrdateiLage::Frei) return false;
    gehalten_.push_back(name);
    dateien_.push_back(std::move(datei));
    return true;
}

void SperrenSatz::Freigeben() { FreigebenAb(0); }

void SperrenSatz::FreigebenAb(std::size_t behalten) {
    for (std::size_t i = behalten; i < dateien_.size(); ++i) {
        int fehler = 0;
        if (!dateien_[i].Loesen(fehler)) MeldungOhneAusnahme(SperreNichtGeloeschtMeldung(gehalten_[i], fehler));
    }
    if (behalten < gehalten_.size()) {
        gehalten_.resize(behalten);
        dateien_.resize(behalten);
    }
}

namespace {

// The employer's ".SAB", ".SPE" and ".SAD" that no running program holds
// (this one's own locks are held).
std::vector<std::string> HinterlasseneSperren(const std::string& dienstgeber) {
    std::vector<std::string> hinterlassen;
    for (std::string_view suffix : {kSperreAbrechnung, kSperrePersonal, kSperreAdresse}) {
        const std::string name = SperrDateiName(dienstgeber, suffix);
        if (SperrdateiPruefen(name) == SperrdateiLage::Hinterlassen) hinterlassen.push_back(name);
    }
    return hinterlassen;
}

bool MitMeldung(SperrenSatz& sperren, std::size_t vorher, bool genommen) {
    if (!genommen) {
        const std::string hinterlassen = sperren.Hinterlassen();
        sperren.FreigebenAb(vorher);
        if (hinterlassen.empty()) {
            Dialog().Meldung(SperrMeldung());
        } else {
            // The stopped program may have left more than the lock met here:
            // all of them are named in one question.
            std::vector<std::string> dateien = HinterlasseneSperren(sperren.Dienstgeber());
            if (std::find(dateien.begin(), dateien.end(), hinterlassen) == dateien.end())
                dateien.push_back(hinterlassen);
            SperrenFreigebenAnbieten(sperren.Dienstgeber(), dateien);
        }
    }
    return genommen;
}

}  // namespace

bool AbrechnungsSperrenNehmen(SperrenSatz& sperren) {
    const std::size_t vorher = sperren.Gehalten().size();
    const std::string text = SperrTextPersonal();
    bool ok = sperren.Nehmen(kSperreAbrechnung, text) && sperren.Nehmen(kSperrePersonal, text);
    return MitMeldung(sperren, vorher, ok);
}

bool DienstnehmerLoeschSperrenNehmen(SperrenSatz& sperren) {
    const std::size_t vorher = sperren.Gehalten().size();
    const std::string text = SperrTextPersonal();
    bool ok = sperren.Nehmen(kSperrePersonal, text) && sperren.Nehmen(kSperreAbrechnung, text, false);
    return MitMeldung(sperren, vorher, ok);
}

bool PersonalSperreNehmen(SperrenSatz& sperren) {
    const std::size_t vorher = sperren.Gehalten().size();
    return MitMeldung(sperren, vorher, sperren.Nehmen(kSperrePersonal, SperrTextPersonal()));
}

bool AdressSperreNehmen(SperrenSatz& sperren) {
    const std::size_t vorher = sperren.Gehalten().size();
    return MitMeldung(sperren, vorher, sperren.Nehmen(kSperreAdresse, SperrTextAdresse()));
}

bool ProtokollSperreNehmen(SperrenSatz& sperren) {
    if (sperren.Nehmen(kSperreProtokoll, SperrTextProtokoll())) return true;
    return !sperren.Hinterlassen().empty() && sperren.Uebernehmen(kSperreProtokoll);
}

bool SperrDateiLoeschen(std::string_view datei) {
    const int fehler = SperrdateiEntfernen(datei);
    if (fehler == 0) return true;
    Dialog().Meldung(SperreNichtGeloeschtMeldung(datei, fehler));
    return false;
}

void HinterlasseneSperrenMelden(std::string_view dienstgeber) {
    const std::string dg(dienstgeber);
    // A temporary of a lock being created lives for a moment only (and is
    // unheld only in the first instant, before its flock); one that is older
    // and unheld was left by a program that stopped meanwhile.
    for (std::string_view suffix : {kSperreAbrechnung, kSperrePersonal, kSperreAdresse, kSperreProtokoll}) {
        for (const std::string& temp : DateienSuchen(".", SperrDateiName(dg, suffix) + "~*"))
            if (DateiAelterAls(temp, std::chrono::minutes(1))) UebrigeDateiEntfernen(temp);
    }
    const std::vector<std::string> hinterlassen = HinterlasseneSperren(dg);
    if (!hinterlassen.empty()) SperrenFreigebenAnbieten(dg, hinterlassen);
}

}  // namespace qz
