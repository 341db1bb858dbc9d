#include "reports/berichtsrahmen.h"

#include <charconv>

#include "core/errors.h"
#include "core/files.h"
#include "core/helpers.h"
#include "core/numconv.h"
#include "data/aktueller_dienstgeber.h"
#include "data/satzdatei.h"
#include "editions/edition.h"
#include "reportui/berichtanzeigen.h"
#include "reportui/druoptform.h"
#include "ui/dialogs.h"

namespace qz {

std::string BetragSpalte(long double wert, int breite, int stellen) {
    std::string s;
    BetragSpalteAnhaengen(s, wert, breite, stellen);
    return s;
}

void BetragSpalteAnhaengen(std::string& zeile, long double wert, int breite, int stellen) {
    // Fixed notation at the full 18 digits, so only the decimals round.
    FloatToStrFixedAnhaengen(zeile, wert, 18, stellen, '.', breite);
}

std::string ZahlSpalte(long long wert, int breite) {
    char puffer[24];
    const auto laenge = static_cast<int>(std::to_chars(puffer, puffer + sizeof puffer, wert).ptr - puffer);
    std::string s;
    if (breite > laenge) s.assign(static_cast<std::size_t>(breite - laenge), ' ');
    s.append(puffer, static_cast<std::size_t>(laenge));
    return s;
}

std::string Aufgefuellt(std::string_view text, int breite) {
    std::string s = SteuerzeichenAlsLeerzeichen(text);
    if (breite > static_cast<int>(s.size())) s.append(static_cast<std::size_t>(breite) - s.size(), ' ');
    return s;
}

std::string Rechtsbuendig(std::string_view text, int breite) {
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

Berichtsdatei::Berichtsdatei() {
    datei_ = std::fopen(Pfad(BerichtsdateiName).c_str(), "wb");
    if (!datei_) SchreibFehler();
}

Berichtsdatei::~Berichtsdatei() {
    if (!datei_) return;
    Leeren();
    std::fclose(datei_);
}

void Berichtsdatei::Leeren() {
    if (!puffer_.empty() && std::fwrite(puffer_.data(), 1, puffer_.size(), datei_) != puffer_.size()) fehler_ = true;
    puffer_.clear();
}

void Berichtsdatei::Text(std::string_view text) {
    if (!datei_) SchreibFehler();
    puffer_.append(text);
    if (puffer_.size() >= kPuffergroesse) Leeren();
}

void Berichtsdatei::Zeile(std::string_view text) {
    Text(text);
    Text("\r\n");
}

void Berichtsdatei::Seitenwechsel() { Zeile("\f"); }

void Berichtsdatei::Schliessen() {
    if (!datei_) return;
    Leeren();
    const bool ok = std::fclose(datei_) == 0;
    datei_ = nullptr;
    if (!ok || fehler_) SchreibFehler();
}

// Probes -----------------------------------------------------------------------

std::string BerichtsPersonaldatei() { return AktuellerDienstgeber + ".PER"; }

Dateipruefung BerichtsdateienPruefen(std::string_view base, std::string_view suffix) {
    if (!DateiVerfuegbar(Satzdateiname(base, suffix))) return Dateipruefung::AbrechnungsdateiFehlt;
    if (!DateiVerfuegbar(BerichtsPersonaldatei())) return Dateipruefung::PersonaldateiFehlt;
    return Dateipruefung::Verfuegbar;
}

void DateipruefungMelden(Dateipruefung ergebnis) {
    if (ergebnis == Dateipruefung::AbrechnungsdateiFehlt) Dialog().Meldung(kAbrechnungsdateiVerwendet);
    if (ergebnis == Dateipruefung::PersonaldateiFehlt) Dialog().Meldung(kPersonaldateiVerwendet);
}

bool BerichtsdateienVerfuegbar(std::string_view base, std::string_view suffix) {
    const Dateipruefung ergebnis = BerichtsdateienPruefen(base, suffix);
    DateipruefungMelden(ergebnis);
    return ergebnis == Dateipruefung::Verfuegbar;
}

bool MbgmModus() { return MbgmModusAktiv(); }

}  // namespace qz
