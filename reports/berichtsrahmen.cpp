/*
 * Supplies the column formatting every text report uses, the report text file, and the probes of
 * the payroll and employee files. Berichtsdatei gathers text in a string and hands it to its
 * NeueDatei in blocks of at least 64 KiB, on Schliessen, or on destruction. A write error is only
 * recorded in fehler_ and surfaces as EInOutError from Schliessen. The probes return which file
 * fails, and DateipruefungMelden turns a failure into a message followed by ui::StillerAbbruch.
 */
#include "reports/berichtsrahmen.h"

#include <charconv>
#include <utility>

#include "core/errors.h"
#include "core/files.h"
#include "core/helpers.h"
#include "core/numconv.h"
#include "data/aktueller_dienstgeber.h"
#include "data/satzdatei.h"
#include "editions/edition.h"
#include "reportui/berichtanzeigen.h"
#include "reportui/druoptform.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace qz {

std::string BetragSpalte(long double wert, int breite, int stellen) {
    std::string s;
    BetragSpalteAnhaengen(s, wert, breite, stellen);
    return s;
}

// `stellen` gives the decimals and `breite` the minimum width. The 18 significant digits keep
// large amounts from being shortened.
void BetragSpalteAnhaengen(std::string& zeile, long double wert, int breite, int stellen) {
    // Fixed notation at the full 18 digits, so only the decimals round.
    FloatToStrFixedAnhaengen(zeile, wert, 18, stellen, '.', breite);
}

std::string ZahlSpalte(long long wert, int breite) {
    char puffer[24];
    // 24 bytes hold any long long including its sign (at most 20 characters). ZahlSpalte(-42, 5)
    // gives "  -42".
    const auto laenge = static_cast<int>(std::to_chars(puffer, puffer + sizeof puffer, wert).ptr - puffer);
    std::string s;
    if (breite > laenge) s.assign(static_cast<std::size_t>(breite - laenge), ' ');
    s.append(puffer, static_cast<std::size_t>(laenge));
    return s;
}

std::string Aufgefuellt(std::string_view text, int breite) {
    std::string s = SteuerzeichenAlsLeerzeichen(text);
    // Aufgefuellt("Summe", 8) gives "Summe   "; a text of 8 or more characters is returned without
    // padding.
    if (breite > static_cast<int>(s.size())) s.append(static_cast<std::size_t>(breite) - s.size(), ' ');
    return s;
}

std::string Rechtsbuendig(std::string_view text, int breite) {
    // Rechtsbuendig("ab", 5) gives "   ab". The padding is counted from the text's length before
    // control characters are blanked.
    std::string s(breite > static_cast<int>(text.size()) ? static_cast<std::size_t>(breite) - text.size() : 0, ' ');
    s += SteuerzeichenAlsLeerzeichen(text);
    return s;
}

// Report text file ------------------------------------------------------------

namespace {

[[noreturn]] void SchreibFehler() {
    throw EInOutError("Die Datei \"" + BerichtsdateiName + "\" kann nicht geschrieben werden.");
}

}  // namespace

Berichtsdatei::Berichtsdatei() : datei_(std::make_unique<NeueDatei>(BerichtsdateiName)) {}

Berichtsdatei::~Berichtsdatei() {
    // After Schliessen the file has moved out, so the destructor has nothing left to do.
    if (!datei_) return;
    // A report that ended early keeps the lines written so far.
    try {
        // Nothing may leave the destructor, so Fehler is swallowed. After a failed block the file
        // is not completed with Fertig.
        Leeren();
        if (!fehler_) datei_->Fertig();
    } catch (const Fehler&) {
    }
}

void Berichtsdatei::Leeren() {
    // Once a block has failed, later text is discarded, so the file never gets a gap in the
    // middle.
    if (puffer_.empty() || fehler_) return;
    try {
        datei_->Schreiben(puffer_);
    } catch (const Fehler&) {
        fehler_ = true;
    }
    // The buffer is emptied even after a failure, so it cannot keep growing.
    puffer_.clear();
}

void Berichtsdatei::Text(std::string_view text) {
    // Writing after Schliessen throws the same EInOutError as a failed write.
    if (!datei_) SchreibFehler();
    puffer_.append(text);
    // Flushing at 65536 bytes bounds memory for long reports while keeping the number of writes
    // small.
    if (puffer_.size() >= kPuffergroesse) Leeren();
}

void Berichtsdatei::Zeile(std::string_view text) {
    Text(text);
    Text("\r\n");
}

// The line holds "\f" followed by CR LF.
void Berichtsdatei::Seitenwechsel() { Zeile("\f"); }

void Berichtsdatei::Schliessen() {
    if (!datei_) return;
    Leeren();
    // The file is moved out before anything can throw, so the destructor and later calls see it as
    // closed even when EInOutError follows.
    std::unique_ptr<NeueDatei> datei = std::move(datei_);
    if (fehler_) SchreibFehler();
    datei->Fertig();
}

// Probes -----------------------------------------------------------------------

std::string BerichtsPersonaldatei() { return AktuellerDienstgeber + ".PER"; }

Dateipruefung BerichtsdateienPruefen(std::string_view base, std::string_view suffix) {
    std::string datei = Satzdateiname(base, suffix);
    // The payroll file is probed first. When both files are missing, only the payroll file is
    // named.
    if (!DateiVerfuegbar(datei)) return {Dateipruefung::AbrechnungsdateiFehlt, std::move(datei)};
    datei = BerichtsPersonaldatei();
    if (!DateiVerfuegbar(datei)) return {Dateipruefung::PersonaldateiFehlt, std::move(datei)};
    // The default value is Verfuegbar with an empty file name.
    return {};
}

void DateipruefungMelden(const Dateipruefung& ergebnis) {
    if (ergebnis == Dateipruefung::Verfuegbar) return;
    DateiVerwendetMelden(ergebnis.datei);
    // The report is not shown: what it holds would look like the data.
    throw ui::StillerAbbruch();
}

bool BerichtsdateienVerfuegbar(std::string_view base, std::string_view suffix) {
    const Dateipruefung ergebnis = BerichtsdateienPruefen(base, suffix);
    DateipruefungMelden(ergebnis);
    return ergebnis == Dateipruefung::Verfuegbar;
}

bool MbgmModus() { return MbgmModusAktiv(); }

}  // namespace qz
