#include "data/sitzung.h"

#include <optional>
#include <utility>

#include "core/errors.h"
#include "core/files.h"
#include "data/aktueller_dienstgeber.h"
#include "data/dienstgeber.h"
#include "data/kennworthash.h"
#include "data/programmstatus.h"
#include "ui/dialogs.h"

namespace qz {
namespace {

constexpr std::size_t kLetzterDienstgeber = 0;
constexpr std::size_t kDruckLogo = 108;
constexpr std::size_t kKennwort = 109;
constexpr std::size_t kKennwortLaenge = 50;
constexpr std::size_t kUmrechnungskurs = 3040;

const std::string kTitelAendern = "Kennwort ändern";
const std::string kNichtGeaendert = "Ihr Kennwort konnte nicht geändert werden!";
const std::string kFalsch = "Das von Ihnen eingegebene Kennwort ist falsch!";
const std::string kNichtGespeichert =
    "Der zuletzt bearbeitete Dienstgeber, die Logo-Einstellung und das Kennwort wurden daher nicht gespeichert.";

// The first record of a file of fixed-size records as read (`b`, nothing
// beyond it); a shorter file is an I/O error.
Bytes ErsterSatz(const char* name, Bytes b, std::size_t groesse) {
    if (b.size() < groesse) throw EInOutError("Die Datei \"" + std::string(name) + "\" kann nicht gelesen werden.");
    return b;
}

// The session record as the file holds it now. Every save writes the record
// anew with the bytes read, so they are read only from a file that has this
// one name: a file with another name besides may be any file of the
// clerk's (EMehrereNamen naming it).
Sitzungssatz SitzungsdateiLesen() {
    return SitzungssatzDekodieren(ErsterSatz(
        kSitzungsDatei, DateiAnfangLesenEinName(kSitzungsDatei, kSitzungssatzGroesse), kSitzungssatzGroesse));
}

std::string Gekuerzt(std::string_view text, std::size_t laenge) { return std::string(text.substr(0, laenge)); }

}  // namespace

std::string StandardKennwort() {
    if (DateiExistiert(kStandardKennwortDatei)) {
        // Only the first line counts, and of it at most the field's length.
        const Bytes b = DateiAnfangLesen(kStandardKennwortDatei, kKennwortLaenge);
        std::string zeile(b.begin(), b.end());
        zeile = zeile.substr(0, zeile.find_first_of("\r\n"));
        if (!zeile.empty()) return Gekuerzt(zeile, kKennwortLaenge);
    }
    return std::string(kStandardKennwortVorgabe);
}

Bytes SitzungssatzKodieren(const Sitzungssatz& satz) {
    Bytes b = satz.roh;
    b.resize(kSitzungssatzGroesse, 0);
    SchreibString(b.data(), kLetzterDienstgeber, 13, satz.LetzterDienstgeber);
    SchreibBool(b.data(), kDruckLogo, satz.DruckLogo);
    SchreibString(b.data(), kKennwort, kKennwortLaenge, satz.Kennwort);
    return b;
}

Sitzungssatz SitzungssatzDekodieren(const Bytes& b) {
    Sitzungssatz s;
    s.roh = b;
    s.roh.resize(kSitzungssatzGroesse, 0);
    s.LetzterDienstgeber = LiesString(s.roh.data(), kLetzterDienstgeber, 13);
    s.DruckLogo = LiesBool(s.roh.data(), kDruckLogo);
    s.Kennwort = LiesString(s.roh.data(), kKennwort, kKennwortLaenge);
    return s;
}

Sitzungssatz StartwerteSitzung() {
    Sitzungssatz s;
    SchreibInt32(s.roh.data(), 72, 1);
    SchreibInt32(s.roh.data(), 76, 1);
    SchreibInt32(s.roh.data(), 80, 2000);
    s.DruckLogo = true;
    s.Kennwort = KennwortHashBilden(StandardKennwort());
    return s;
}

Globalsatz StartwerteGlob() {
    Globalsatz g;
    SchreibReal48(g.daten.data(), kUmrechnungskurs, 13.7603L);
    return g;
}

void SitzungLaden() {
    if (!DateiExistiert(kSitzungsDatei)) DateiErsetzen(kSitzungsDatei, SitzungssatzKodieren(StartwerteSitzung()));
    // A file with another name besides is refused as one that cannot be
    // read (EMehrereNamen naming it): the start ends at its error, before
    // anything is written.
    Sitzung = SitzungsdateiLesen();
    AktuellerDienstgeber = Sitzung.LetzterDienstgeber;
    LogoDrucken = Sitzung.DruckLogo;
    ProgrammKennwort = Sitzung.Kennwort;
    if (!IstKennwortHash(Sitzung.Kennwort)) {
        // A plain text from an older file: the file holds its hash at once,
        // before anything (the automatic backup) copies it. Every other byte
        // of the record stays as it was.
        ProgrammKennwort = KennwortHashBilden(Sitzung.Kennwort);
        Sitzung.Kennwort = ProgrammKennwort;
        DateiErsetzen(kSitzungsDatei, SitzungssatzKodieren(Sitzung));
    }
    if (KennwortHashZuTeuer(ProgrammKennwort)) {
        Dialog().Meldung("Das Kennwort in der Datei \"" + std::string(kSitzungsDatei) + "\" ist mit " +
                         std::to_string(KennwortHashTausendRunden(ProgrammKennwort)) +
                         ".000 Runden gespeichert, mehr als brelixon prüft (höchstens " +
                         std::to_string(kKennwortTausendRundenHoechstens) +
                         ".000), und wird nicht angenommen. Stellen Sie die Datei bitte aus einer Datensicherung "
                         "wieder her.");
    }
}

void SitzungSpeichern() {
    Sitzungssatz neu = Sitzung;
    neu.LetzterDienstgeber = Gekuerzt(AktuellerDienstgeber, 13);
    neu.DruckLogo = LogoDrucken;
    neu.Kennwort = ProgrammKennwort;
    // The file as it is right before the write, as the re-hash after a
    // login reads it.
    std::optional<Sitzungssatz> jetzt;
    try {
        jetzt = SitzungsdateiLesen();
    } catch (const EMehrereNamen& e) {
        // Its name is left to the file it leads to, which may be any file of
        // the clerk's; this program keeps its values, and a later save
        // writes them once the name has a file of its own.
        Dialog().Meldung(std::string(e.what()) + " " + kNichtGespeichert);
        return;
    } catch (const Fehler&) {
        // Missing or unreadable: written anew with this program's values.
    }
    // This program has not changed the password: the file keeps the one it
    // holds now, which another program may have changed meanwhile.
    if (ProgrammKennwort == Sitzung.Kennwort && jetzt) neu.Kennwort = jetzt->Kennwort;
    DateiErsetzen(kSitzungsDatei, SitzungssatzKodieren(neu));
    Sitzung = std::move(neu);
    ProgrammKennwort = Sitzung.Kennwort;
}

void ProgrammStartLaden() {
    SitzungLaden();
    if (!DateiExistiert(kGlobDatei)) DateiErsetzen(kGlobDatei, StartwerteGlob().daten);
    const bool vollstaendig = DienstgeberNameGueltig(AktuellerDienstgeber) &&
                              DateiExistiert(DienstgeberDateiName(AktuellerDienstgeber, "PER")) &&
                              DateiExistiert(DienstgeberDateiName(AktuellerDienstgeber, "ABR"));
    if (!vollstaendig) {
        Dialog().Meldung("brelixon Lohnverrechnung - Die Daten des zuletzt bearbeiteten Dienstgebers \"" +
                         AktuellerDienstgeber +
                         "\" sind beschädigt, oder existieren nicht mehr - wählen Sie bitte nach dem "
                         "Programmstart einen anderen Dienstgeber aus!");
        AktuellerDienstgeber = std::string(kDemoDienstgeber);
        if (!DateiExistiert(DienstgeberDateiName(kDemoDienstgeber, "PER")) ||
            !DateiExistiert(DienstgeberDateiName(kDemoDienstgeber, "ABR"))) {
            bool vorhanden = false;
            DienstgeberAnlegen(kDemoDienstgeber, vorhanden);
        }
    }
    // Only read, never written back.
    Globaldaten.daten = ErsterSatz(kGlobDatei, DateiAnfangLesen(kGlobDatei, kGlobalsatzGroesse), kGlobalsatzGroesse);
}

bool KennwortIstStandard() { return KennwortPasst(StandardKennwort(), ProgrammKennwort); }

bool KennwortStimmt(std::string_view eingegeben) {
    return KennwortPasst(eingegeben.substr(0, kKennwortLaenge), ProgrammKennwort);
}

void KennwortSetzen(std::string_view kennwort) { ProgrammKennwort = KennwortHashBilden(Gekuerzt(kennwort, kKennwortLaenge)); }

void KennwortNachAnmeldungErneuern(std::string_view eingegeben) {
    if (!KennwortHashVeraltet(ProgrammKennwort)) return;
    const std::string alt = ProgrammKennwort;
    ProgrammKennwort = KennwortHashBilden(Gekuerzt(eingegeben, kKennwortLaenge));
    Sitzung.Kennwort = ProgrammKennwort;
    try {
        // Another program may have saved the session since it was loaded:
        // its other fields stay, and a password changed there is not
        // overwritten.
        Sitzungssatz jetzt = SitzungsdateiLesen();
        if (jetzt.Kennwort != alt) return;
        jetzt.Kennwort = ProgrammKennwort;
        DateiErsetzen(kSitzungsDatei, SitzungssatzKodieren(jetzt));
    } catch (const Fehler&) {
        // The older form stays in the file and is still valid. A file with
        // another name besides is neither read nor written: the next save
        // names it.
    }
}

bool KennwortAendern() {
    if (!KennwortIstStandard()) {
        Dialog().Meldung(
            "Geben Sie bitte in der nun folgenden Eingabemaske Ihr aktuelles Kennwort ein und anschließend Ihr "
            "neues Kennwort!");
        std::string aktuell;
        Dialog().Eingabe(kTitelAendern, "Bitte geben Sie Ihr aktuelles Kennwort ein:", aktuell, true);
        if (!KennwortStimmt(aktuell)) {
            Dialog().Meldung(kFalsch);
            Dialog().Meldung(kNichtGeaendert);
            return false;
        }
    }
    std::string neu;
    if (!Dialog().Eingabe(kTitelAendern, "Bitte geben Sie Ihr neues Kennwort ein:", neu, true)) {
        Dialog().Meldung(kNichtGeaendert);
        return false;
    }
    neu = Gekuerzt(neu, kKennwortLaenge);
    if (neu.size() < 2) {
        Dialog().Meldung(kNichtGeaendert);
        return false;
    }
    std::string wiederholt;
    const bool bestaetigt =
        Dialog().Eingabe(kTitelAendern, "Bitte wiederholen Sie Ihr neues Kennwort:", wiederholt, true) &&
        Gekuerzt(wiederholt, kKennwortLaenge) == neu;
    if (!bestaetigt) {
        Dialog().Meldung("Die beiden Eingaben des neuen Kennworts stimmen nicht überein!");
        Dialog().Meldung(kNichtGeaendert);
        return false;
    }
    KennwortSetzen(neu);
    Dialog().Meldung("Ihr neues Kennwort wurde registriert!");
    return true;
}

}  // namespace qz
