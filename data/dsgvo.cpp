#include "data/dsgvo.h"

#include <algorithm>

#include "core/clock.h"
#include "core/errors.h"
#include "core/files.h"
#include "data/dienstgeber.h"
#include "data/sperren.h"
#include "ui/dialogs.h"
#include "ui/shell.h"
#include "data/begleitprogramme.h"

namespace qz {

namespace {

// Offsets of the entry.
constexpr std::size_t kVorgangTyp = 4;
constexpr std::size_t kReserveText = 55;
constexpr std::size_t kDatumUhrzeit = 106;
constexpr std::size_t kDatumZahl = 128;
constexpr std::size_t kBenutzerID = 212;
constexpr std::size_t kPersonalID = 216;
constexpr std::size_t kAbrechnungID = 220;

std::string Gekuerzt(std::string_view text, std::size_t laenge) {
    return std::string(text.substr(0, std::min(text.size(), laenge)));
}

std::string BereinigungFehlgeschlagenMeldung() {
    return "Der Vorgang konnte nicht abgeschlossen werden. Prüfen Sie bitte die Netzwerkverbindung und "
           "Windows-Zugriffsrechte. Beenden Sie das Modul und wählen Sie dann im Hauptmenü / Extras / "
           "Datenverbindung freigeben! Führen Sie den Vorgang dann nochmals aus.";
}

// A log with a second name (a hard link) may be any file of the clerk's:
// it is neither read nor written. The clerk decides what it is.
std::string MehrereNamenMeldung(std::string_view name) {
    return "Die Protokoll-Datei \"" + std::string(name) +
           "\" hat noch einen weiteren Namen (harte Verknüpfung) und wird nicht beschrieben. Ist sie das "
           "DSGVO-Protokoll dieses Dienstgebers, ersetzen Sie sie durch eine Kopie von ihr; sonst entfernen Sie "
           "den Namen \"" + std::string(name) + "\" der anderen Datei.";
}

}  // namespace

Bytes DsgvoProtokollSatz::Kodieren() const {
    Bytes satz(kDsgvoProtokollSatzGroesse, 0);
    SchreibString(satz.data(), kVorgangTyp, 50, VorgangTyp);
    SchreibString(satz.data(), kReserveText, 50, "");
    SchreibString(satz.data(), kDatumUhrzeit, 20, DatumUhrzeit);
    SchreibInt32(satz.data(), kDatumZahl, DatumZahl);
    SchreibInt32(satz.data(), kBenutzerID, BenutzerID);
    SchreibInt32(satz.data(), kPersonalID, PersonalID);
    SchreibInt32(satz.data(), kAbrechnungID, AbrechnungID);
    return satz;
}

DsgvoProtokollSatz DsgvoProtokollSatz::Dekodieren(const std::uint8_t* satz) {
    DsgvoProtokollSatz s;
    s.VorgangTyp = LiesString(satz, kVorgangTyp, 50);
    s.DatumUhrzeit = LiesString(satz, kDatumUhrzeit, 20);
    s.DatumZahl = LiesInt32(satz, kDatumZahl);
    s.BenutzerID = LiesInt32(satz, kBenutzerID);
    s.PersonalID = LiesInt32(satz, kPersonalID);
    s.AbrechnungID = LiesInt32(satz, kAbrechnungID);
    return s;
}

DsgvoProtokollSatz DsgvoProtokollSatzBilden(std::string_view vorgang, const Zeitpunkt& zeit, std::int32_t benutzerId,
                                            std::int32_t personalId, std::int32_t abrechnungId) {
    DsgvoProtokollSatz s;
    s.VorgangTyp = Gekuerzt(vorgang, 50);
    const std::string text = IntToStr(zeit.datum.tag) + "." + IntToStr(zeit.datum.monat) + "." +
                             IntToStr(zeit.datum.jahr) + " " + IntToStr(zeit.stunde) + ":" + IntToStr(zeit.minute) +
                             ":" + IntToStr(zeit.sekunde);
    s.DatumUhrzeit = Gekuerzt(text, 20);
    s.DatumZahl = zeit.datum.jahr * 10000 + zeit.datum.monat * 100 + zeit.datum.tag;
    s.BenutzerID = benutzerId;
    s.PersonalID = personalId;
    s.AbrechnungID = abrechnungId;
    return s;
}

std::string DsgvoKeineDateiMeldung(std::string_view name) {
    return "Die Protokoll-Datei \"" + std::string(name) +
           "\" ist keine gewöhnliche Datei (Verknüpfung, Pipe, Gerät oder Ordner) und wird nicht beschrieben.";
}

std::string DsgvoProtokollDatei(std::string_view dienstgeber) { return DienstgeberDateiName(dienstgeber, "DSP"); }

void DsgvoProtokollSchreiben(std::string_view dienstgeber, std::string_view vorgang, std::int32_t benutzerId,
                             std::int32_t personalId, std::int32_t abrechnungId) {
    const Bytes satz = DsgvoProtokollSatzBilden(vorgang, Jetzt(), benutzerId, personalId, abrechnungId).Kodieren();
    const std::string name = DsgvoProtokollDatei(dienstgeber);
    if (DateiartVon(name) == Dateiart::Fehlt) {
        try {
            DateiAnlegen(name);
        } catch (const EInOutError&) {
        }
    }
    switch (DateiartVon(name)) {
        case Dateiart::Fehlt:
            Dialog().Meldung("Protokoll-Datei wird von einer anderen Anwendung verwendet");
            return;
        case Dateiart::Andere:
            // A link, pipe or folder at the log's name: never written through.
            Dialog().Meldung(DsgvoKeineDateiMeldung(name));
            return;
        case Dateiart::Datei:
            // Refuses what was put at the name meanwhile, naming the file. The
            // entry is appended in place; a log this program wrote that was
            // given a second name since is written anew once as a file of one
            // name. Only a file with a second name whose content the program
            // cannot vouch for is refused, without ending the command. A
            // cut-off last entry (a write that broke off) is no part of the
            // log: this one takes its place.
            try {
                DateiAnhaengen(name, satz, kDsgvoProtokollSatzGroesse);
            } catch (const EMehrereNamen&) {
                Dialog().Meldung(MehrereNamenMeldung(name));
            }
            return;
    }
}

bool DsgvoProtokollieren(std::string_view dienstgeber, std::string_view vorgang) {
    if (!MitDsgvoProtokoll()) return false;  // the 2017 edition keeps no log
    SperrenSatz sperren{std::string(dienstgeber)};
    if (!ProtokollSperreNehmen(sperren)) return false;
    DsgvoProtokollSchreiben(dienstgeber, vorgang, 1, 0, 0);
    return true;
}

namespace {

// Read for the purge and the export, which write the entries anew into the
// folder: only from a log of this one name (EMehrereNamen naming it).
Bytes ProtokollBytes(const std::string& name) {
    Bytes inhalt = DateiLesenEinName(name);
    if (inhalt.size() % kDsgvoProtokollSatzGroesse != 0) {
        throw EInOutError("Die Datei " + name + " ist kein gültiges DSGVO-Protokoll (Über das Dateiende hinaus gelesen).");
    }
    return inhalt;
}

}  // namespace

std::vector<DsgvoProtokollSatz> DsgvoProtokollLesen(std::string_view dienstgeber) {
    std::vector<DsgvoProtokollSatz> eintraege;
    const std::string name = DsgvoProtokollDatei(dienstgeber);
    if (!DateiExistiert(name)) return eintraege;
    const Bytes inhalt = ProtokollBytes(name);
    for (std::size_t pos = 0; pos < inhalt.size(); pos += kDsgvoProtokollSatzGroesse) {
        eintraege.push_back(DsgvoProtokollSatz::Dekodieren(inhalt.data() + pos));
    }
    return eintraege;
}

DsgvoBereinigung DsgvoProtokollBereinigen(std::string_view dienstgeber, bool meldung) {
    DsgvoBereinigung ergebnis;
    const Datum heute = Heute();
    ergebnis.grenze = heute.jahr * 10000 + heute.monat * 100 + heute.tag - 10000;

    const std::string dg(dienstgeber);
    const std::string dsp = DsgvoProtokollDatei(dg);
    const std::string ausgabe = dg + "._DP";
    const std::string recover = dg + ".RecoverDSP";
    if (!DateiExistiert(dsp) && !DateiExistiert(recover)) return ergebnis;

    // Nobody may append while the log is rewritten; a held lock skips the
    // purge until the next time.
    SperrenSatz sperren(dg);
    if (!ProtokollSperreNehmen(sperren)) return ergebnis;

    // An earlier purge that failed halfway left the old log as
    // "<employer>.RecoverDSP". It is the only copy of those entries: put it
    // back when there is no log, otherwise keep it.
    if (DateiExistiert(recover)) {
        if (!DateiExistiert(dsp)) {
            int fehler = 0;
            if (!DateiUmbenennen(recover, dsp, fehler)) {
                Dialog().Meldung("Die Sicherungskopie " + recover +
                                 " des DSGVO-Protokolls konnte nicht wiederhergestellt werden. " +
                                 BereinigungFehlgeschlagenMeldung());
                return ergebnis;
            }
            Dialog().Meldung("Das DSGVO-Protokoll wurde aus der Sicherungskopie " + recover +
                             " eines früher abgebrochenen Vorgangs wiederhergestellt.");
        } else {
            Dialog().Meldung("Die Datei " + recover +
                             " enthält das DSGVO-Protokoll aus einem früher abgebrochenen Vorgang und wurde nicht "
                             "gelöscht. Bewahren Sie diese Datei bitte auf.");
        }
    }

    // A log with a second name is refused as the append refuses it; it stays
    // as it is, and the program start goes on.
    Bytes alt;
    try {
        alt = ProtokollBytes(dsp);
    } catch (const EMehrereNamen&) {
        Dialog().Meldung(MehrereNamenMeldung(dsp));
        return ergebnis;
    }
    Bytes neu;
    neu.reserve(alt.size());
    for (std::size_t pos = 0; pos < alt.size(); pos += kDsgvoProtokollSatzGroesse) {
        if (LiesInt32(alt.data() + pos, kDatumZahl) < ergebnis.grenze) {
            ++ergebnis.entfernt;
        } else {
            neu.insert(neu.end(), alt.begin() + static_cast<std::ptrdiff_t>(pos),
                       alt.begin() + static_cast<std::ptrdiff_t>(pos + kDsgvoProtokollSatzGroesse));
        }
    }

    // The kept entries replace the log in one step; until then the old log
    // stays whole.
    DateiErsetzen(ausgabe, neu);
    int fehler = 0;
    if (!DateiUmbenennen(ausgabe, dsp, fehler)) {
        DateiLoeschen(ausgabe);  // the log stays as it was; no second copy is left beside it
        Dialog().Meldung(BereinigungFehlgeschlagenMeldung());
        return ergebnis;
    }
    ergebnis.ausgefuehrt = true;

    if (meldung && ergebnis.entfernt > 0) {
        Dialog().Meldung("DSGVO-Protokoll: " + IntToStr(ergebnis.entfernt) + " Einträge vor dem Datum " +
                         IntToStr(ergebnis.grenze) + " gelöscht!");
    }
    return ergebnis;
}

std::string DsgvoExportDateiName(std::string_view dienstgeber, const Zeitpunkt& zeit) {
    return "CSVBerichte\\" + std::string(dienstgeber) + "_Protokoll" + IntToStr(zeit.datum.jahr) +
           IntToStr(zeit.datum.monat) + IntToStr(zeit.datum.tag) + IntToStr(zeit.stunde) + IntToStr(zeit.minute) +
           IntToStr(zeit.sekunde) + ".csv";
}

std::string DsgvoExportText(const std::vector<DsgvoProtokollSatz>& eintraege) {
    std::string text = "BenutzerID;Datum Uhrzeit;VorgangTyp;PersonalID;AbrechnungID\r\n";
    for (const auto& e : eintraege) {
        text += IntToStr(e.BenutzerID) + ";" + e.DatumUhrzeit + ";" + e.VorgangTyp + ";" + IntToStr(e.PersonalID) +
                ";" + IntToStr(e.AbrechnungID) + "\r\n";
    }
    return text;
}

std::string DsgvoProtokollExportieren(std::string_view dienstgeber) {
    if (!DateiExistiert(DsgvoProtokollDatei(dienstgeber))) return "";
    OrdnerAnlegen("CSVBerichte");
    const std::string name = DsgvoExportDateiName(dienstgeber, Jetzt());
    DateiErsetzen(name, DsgvoExportText(DsgvoProtokollLesen(dienstgeber)));
    DokumentOeffnen("CSVBerichte\\");
    return name;
}

std::string DsgvoProtokollAbfragen(std::string_view dienstgeber) {
    DsgvoProtokollieren(dienstgeber, "DSGVO-Protokoll abfragen");
    Dialog().Meldung("Klicken Sie auf OK und warten Sie bitte, bis der Ordner mit dem Protokoll geöffnet wird!");
    return DsgvoProtokollExportieren(dienstgeber);
}

}  // namespace qz
