/*
 * Builds the fixed-layout text records of ELDA files and writes them. The field formatters pad or
 * cut each value and blank out control characters; ELDASatzkopf makes the prefix shared by header,
 * body and trailer records. ELDADatei writes the header in its constructor, gathers lines in
 * memory and writes to disk only in Abschliessen, which appends the trailer and removes every file
 * of the group when writing fails. The remaining helpers build name parts, add the standard
 * no-file text to messages and errors, and find and offer the folder after writing.
 */
#include "elda/eldarahmen.h"

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "core/cp1252.h"
#include "core/errors.h"
#include "core/files.h"
#include "core/helpers.h"
#include "core/numconv.h"
#include "data/begleitprogramme.h"
#include "data/dienstgeber.h"
#include "data/dienstgebersatz.h"
#include "data/satzdatei.h"
#include "editions/edition.h"
#include "elda/eldafelder.h"
#include "reportui/druoptform.h"
#include "ui/dialogs.h"

namespace qz {

namespace {

// The longest folder path handed to the file manager.
constexpr std::size_t kMaxOrdnerPfad = 79;

}  // namespace

// Fields: header kind, header code, record length, old-layout code and old-layout version flag.
// For example, the finance file's header carries "17" instead of "18" in the old layout.
const ELDADateiart kELDAmBGM{"MB", "01", 326, "", false};
const ELDADateiart kELDALohnzettelSV{"BG", "10", 450, "", true};
const ELDADateiart kELDALohnzettelFinanz{"LF", "18", 1100, "17", true};
const ELDADateiart kELDABeitragsnachweisung{"BN", "11", 1300, "", true};
const ELDADateiart kELDAVersichertenmeldung{"VM", "13", 1400, "", true};
const ELDADateiart kELDAVersichertenmeldungRed{"VR", "01", 619, "", false};

const std::string kELDAFragemBGM =
    "brelixon hat mBGM-Daten für ELDA erstellt. Wollen Sie den Ordner jetzt öffnen um die Daten mit \"ELDA "
    "Software\" zu übermitteln?  Prüfen Sie dann bitte die Meldebestätigung von ELDA!";
const std::string kELDAFrageLohnzettel =
    "brelixon hat ELDA-Daten erstellt (*.BG = Lohnzettel SV, *.LF = Lohnzettel Finanz). Wollen Sie den Ordner "
    "jetzt öffnen um die Daten mit \"ELDA Software\" zu übermitteln?  Prüfen Sie dann bitte die Meldebestätigung "
    "von ELDA!";
const std::string kELDAFrageBeitragsnachweisung =
    "brelixon hat ELDA-Daten erstellt (*.BN = Beitragsnachweisung). Wollen Sie den Ordner jetzt öffnen um die "
    "Daten mit \"ELDA Software\" zu übermitteln? Prüfen Sie dann bitte die Meldebestätigung von ELDA!";
const std::string kELDAFrageVersichertenmeldung =
    "brelixon hat ELDA-Daten erstellt. Wollen Sie den Ordner jetzt öffnen um die Daten mit \"ELDA Software\" zu "
    "übermitteln? Prüfen Sie dann bitte die Meldebestätigung von ELDA!";
const std::string kELDAPfadZuLang = "Der Verzeichnis-Pfad ist zu lang, öffnen Sie das Verzeichnis manuell: ";
const std::string kELDAKeineDatei =
    "brelixon hat keine ELDA-Datei erstellt. Übermitteln Sie bitte keine ältere Datei aus dem Ordner \"ELDA\", "
    "sondern erstellen Sie die Daten nach der Behebung des Problems neu.";

namespace {

// A control character in a field would end the record's line early or
// hide in it: each becomes a blank, so the widths stay as they are.
std::string OhneSteuerzeichen(std::string feld) {
    // Each character is replaced in place, so the length never changes.
    for (char& c : feld)
        if (IstSteuerzeichen(c)) c = ' ';
    return feld;
}

}  // namespace

std::string ELDATextfeld(std::string_view text, int breite) {
    // Padding and cutting happen first; the blanking afterwards keeps the width exact.
    return OhneSteuerzeichen(TextAufBreite(text, breite, true, ' '));
}

std::string ELDANummernfeld(std::string_view text, int breite) {
    return OhneSteuerzeichen(TextAufBreite(text, breite, false, '0'));
}

std::string ELDASatzkopf(std::string_view satzart, int laufendeNummer, std::string_view absenderFeld) {
    // Example: record type "01" with number 3 gives "01", "0000003", "ED", the 7-digit sender
    // number and the 2-character sender field: 20 characters in all.
    return ELDATextfeld(satzart, 2) + ELDANummernfeld(IntToStr(laufendeNummer), 7) + "ED" +
           ELDANummernfeld(Dienstgeberdaten.DGDvrNummer, 7) + ELDATextfeld(absenderFeld, 2);
}

std::string ELDANummer(std::int64_t wert, int breite) { return ELDANummernfeld(IntToStr(wert), breite); }

std::string ELDAKopfsatz(const ELDADateiart& art, std::string_view absenderFeld, bool testdaten) {
    // The fields up to the version add up to 241 characters, with the code at position 150. The
    // final text field blank-fills the record to the kind's length, e.g. 326 for mBGM.
    const bool alteForm = AktuelleEdition().eldaKopfAlteForm;
    const DienstgeberTexte& dg = Dienstgeberdaten;
    std::string s = ELDASatzkopf("00", 1, absenderFeld);
    // "TM" marks test data, "DM" real data.
    s += testdaten ? "TM" : "DM";
    s += ELDATextfeld(art.art, 2);
    s += std::string(6, ' ');
    s += ELDATextfeld(ErstelldatumText(), 8);
    s += ELDATextfeld(JetztHHMMSS(), 6);
    s += ELDATextfeld(dg.DGName, 45);
    s += "A  ";
    s += ELDATextfeld(dg.DGPlz, 7);
    s += ELDATextfeld(dg.DGOrt, 20);
    s += ELDATextfeld(dg.DGStrasse, 30);
    s += ELDATextfeld(alteForm && !art.codeAlteForm.empty() ? art.codeAlteForm : art.code, 2);
    s += ELDATextfeld(dg.DGTelefon, 20);
    s += ELDATextfeld(alteForm && art.versionEinsAlteForm ? std::string("1") : AktuelleEdition().versionstext, 70);
    return ELDATextfeld(s, art.satzlaenge);
}

std::string ELDAEndesatz(const ELDADateiart& art, std::string_view absenderFeld, int anzahlSaetze) {
    // The count appears twice. For 5 records: prefix number "0000005" and count "000005".
    return ELDATextfeld(ELDASatzkopf("99", anzahlSaetze, absenderFeld) + ELDANummernfeld(IntToStr(anzahlSaetze), 6),
                        art.satzlaenge);
}

std::string ELDASoftwareFeld() { return ELDATextfeld("brelixon Vers. " + AktuelleEdition().versionstext, 30); }

std::string ELDAPeriodenteil(std::string_view jahr, std::string_view monatVon, std::string_view monatBis) {
    return std::string(jahr) + ELDANummernfeld(monatVon, 2) + ELDANummernfeld(monatBis, 2);
}

std::string ELDAPersNrTeil(std::string_view persNr) {
    // Both "" and "0" give no name part.
    if (persNr.empty() || persNr == "0") return "";
    return "_DN" + std::string(persNr);
}

std::string ELDADateiname(std::string_view name) { return std::string(kELDAOrdner) + kELDATrenner + std::string(name); }

std::string ELDAPeriodenteilAusOptionen() {
    const TDruOptForm& o = DruOptForm();
    return ELDAPeriodenteil(o.AbfrageJahrEdit.Text(), o.AbfrageMonatVonEdit.Text(), o.AbfrageMonatBisEdit.Text());
}

std::string ELDAPersNrTeilAusOptionen() { return ELDAPersNrTeil(DruOptForm().nurEinePersNrEdit.Text()); }

void ELDAOrdnerSicherstellen() { OrdnerAnlegen(kELDAOrdner); }

ELDADatei::ELDADatei(std::string name, const ELDADateiart& art, std::string absenderFeld, bool testdaten)
    : name_(std::move(name)), art_(art), absender_(std::move(absenderFeld)) {
    // The order matters: the older file is removed before the header is gathered, so a run that
    // fails later leaves no file of that name. After the header, anzahl_ is 1, so the first body
    // record gets number 2.
    ELDAOrdnerSicherstellen();
    ELDAFruehereDateiEntfernen(name_);
    Zeile(ELDAKopfsatz(art_, absender_, testdaten));
}

void ELDADatei::Reservieren(std::size_t saetze) {
    // Each record with its line end, and the trailer.
    inhalt_.reserve(inhalt_.size() + (saetze + 1) * (static_cast<std::size_t>(art_.satzlaenge) + 2));
}

void ELDADatei::Satz(std::string_view satzart, std::string_view rumpf) {
    // NaechsteNummer is read before Zeile raises the count, so the prefix number equals the
    // record's line number.
    std::string satz = ELDASatzkopf(satzart, NaechsteNummer(), absender_);
    satz += rumpf;
    Zeile(satz);
}

void ELDADatei::Zeile(std::string_view satz) {
    // Once the file is written, any further line is a programming error.
    if (abgeschlossen_) throw std::logic_error("ELDA-Datei " + name_ + " ist schon abgeschlossen");
    // One record is one line: a control character that reached the record
    // past the field formatters is written as a blank too.
    const std::size_t anfang = inhalt_.size();
    inhalt_ += satz;
    // Only the newly appended part is scanned.
    for (std::size_t i = anfang; i < inhalt_.size(); ++i)
        if (IstSteuerzeichen(inhalt_[i])) inhalt_[i] = ' ';
    inhalt_ += "\r\n";
    ++anzahl_;
}

void ELDADatei::Abschliessen() { Abschliessen({this}); }

void ELDADatei::Abschliessen(std::initializer_list<ELDADatei*> dateien) {
    std::vector<ELDADatei*> offen;
    for (ELDADatei* d : dateien)
        if (!d->abgeschlossen_) offen.push_back(d);
    // Files already finished are skipped; if all of them are finished, nothing is written.
    if (offen.empty()) return;
    std::vector<NeuerInhalt> neu;
    std::vector<std::size_t> ohneEndesatz;
    for (ELDADatei* d : offen) {
        // The length before the trailer is kept, so the content can be rolled back on failure.
        ohneEndesatz.push_back(d->inhalt_.size());
        // +1 counts the trailer itself. A header and 3 body records make 4 lines, so the trailer
        // says 5.
        d->inhalt_ += ELDAEndesatz(d->art_, d->absender_, d->anzahl_ + 1);
        neu.push_back({d->name_, d->inhalt_});
    }
    try {
        DateienErsetzen(neu);
    } catch (...) {
        // None of them stays: the constructor removed the earlier ones, and
        // those already in place are this run's, incomplete without the rest.
        for (std::size_t i = 0; i < offen.size(); ++i) {
            // Every file of the group is deleted, whether or not DateienErsetzen had already put
            // it in place.
            DateiLoeschenDauerhaft(offen[i]->name_);
            offen[i]->inhalt_.resize(ohneEndesatz[i]);
        }
        throw;
    }
    // The count and the flag change only after a successful write, so a failed call leaves each
    // object as it was before the call.
    for (ELDADatei* d : offen) {
        ++d->anzahl_;
        d->abgeschlossen_ = true;
    }
}

void ELDAFruehereDateiEntfernen(const std::string& name) {
    // The function raises an error only when the file is still there after a failed deletion; a
    // file that vanished in the meantime counts as removed.
    if (DateiExistiert(name) && !DateiLoeschenDauerhaft(name) && DateiExistiert(name))
        throw EInOutError("Die Datei \"" + name +
                          "\" kann nicht ersetzt werden; sie wird vielleicht von einem anderen Programm verwendet.");
}

std::string ELDADateienPruefen(std::string_view abrDatei, std::string_view perDatei) {
    const auto text = [](const char* was, std::string_view datei) {
        return std::string("Die ") + was + " \"" + std::string(datei) +
               "\" ist nicht vorhanden oder wird gerade von einem anderen Programm verwendet.";
    };
    // The payroll file is checked first, and only the first failure is reported.
    if (!DateiVerfuegbar(abrDatei)) return text("Abrechnungsdatei", abrDatei);
    if (!DateiVerfuegbar(perDatei)) return text("Personaldatei", perDatei);
    return {};
}

std::string ELDAKeineDateiText(std::string_view grund) {
    // A blank line separates the reason from the standard text.
    return grund.empty() ? kELDAKeineDatei : std::string(grund) + "\r\n\r\n" + kELDAKeineDatei;
}

void ELDAKeineDateiMelden(std::string_view grund) { Dialog().Meldung(ELDAKeineDateiText(grund)); }

void ELDAAbbruchWeitergeben() {
    // This must run inside a catch block, because a bare throw rethrows the exception being
    // handled. The handlers are tried in order, so EConvertError and EInOutError are matched
    // before the general Fehler. Any other exception finds no handler and passes on unchanged.
    try {
        throw;
    } catch (const EConvertError& e) {
        throw EConvertError(ELDAKeineDateiText(e.what()));
    } catch (const EInOutError& e) {
        throw EInOutError(ELDAKeineDateiText(e.what()));
    } catch (const Fehler& e) {
        throw Fehler(ELDAKeineDateiText(e.what()));
    }
}

std::string ELDAOrdnerDerDatei(std::string_view datei) {
    const std::size_t trenner = datei.find_last_of("\\/");
    const std::string ordner(trenner == std::string_view::npos ? std::string_view() : datei.substr(0, trenner));
    // A leading separator or a drive letter followed by ':' marks a full path. Examples:
    // "C:\ELDA\a.BN" gives "C:\ELDA", and "/a.BN" gives "/".
    const bool voll = !datei.empty() && (datei[0] == '/' || datei[0] == '\\' || (datei.size() > 1 && datei[1] == ':'));
    std::string pfad;
    if (voll) {
        pfad = ordner.empty() ? std::string(datei.substr(0, 1)) : ordner;
    } else {
        // A name relative to the working folder: that folder's full path first.
        std::error_code fehler;
        const auto arbeitsordner = std::filesystem::current_path(fehler);
        // If the working folder cannot be determined, "." is used. Otherwise its UTF-8 path is
        // converted to code page 1252.
        const std::string basis = fehler ? std::string(".") : Utf8ZuCp1252(arbeitsordner.string());
        pfad = ordner.empty() ? basis : basis + kELDATrenner + ordner;
    }
    // Written as the system writes its paths.
    for (char& c : pfad)
        if (c == '\\' || c == '/') c = kELDATrenner;
    return pfad;
}

void ELDAOrdnerAnbieten(const std::string& frage, std::string_view datei, const std::string& hinweis) {
    // Any answer other than Yes ends the offer silently.
    if (Dialog().Frage(frage, Meldungsart::Bestaetigung, tJa | tNein) != Antwort::Ja) return;
    if (!hinweis.empty()) Dialog().Meldung(hinweis);
    const std::string pfad = ELDAOrdnerDerDatei(datei);
    // A path longer than kMaxOrdnerPfad is named in a message instead of being opened.
    if (pfad.size() > kMaxOrdnerPfad) {
        Dialog().Meldung(kELDAPfadZuLang + pfad);
        return;
    }
    OrdnerOeffnen(pfad);
}

}  // namespace qz
