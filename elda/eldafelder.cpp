/*
 * Formats the date and time stamps of the ELDA record headers and turns amounts into fixed-width
 * digit texts and into the number column of the printed report. It keeps no state: each stamp
 * reads the clock again when called. The two amount formatters round through the same
 * significant-digit limit, and both give a field of blanks when the result would not fit.
 */
#include "elda/eldafelder.h"

#include <cmath>

#include "core/clock.h"
#include "core/helpers.h"
#include "core/numconv.h"
#include "data/programmstatus.h"
#include "editions/edition.h"
#include "reportui/druoptform.h"

namespace qz {

namespace {

// Shared by BetragZiffern and BetragSpalteExcel, so the ELDA field and the printed column round an
// amount the same way.
constexpr int kSignifikanteStellen = 12;

// Right-aligned and '0'-filled to the width, e.g. Teil(7, 2) gives "07" and Teil(2024, 4) gives
// "2024".
std::string Teil(int wert, int breite) { return TextAufBreite(IntToStr(wert), breite, false, '0'); }

std::string DatumTTMMJJJJ(const Datum& d) { return Teil(d.tag, 2) + Teil(d.monat, 2) + Teil(d.jahr, 4); }

}  // namespace

std::string ErstelldatumText() {
    // The old header layout takes the date at the moment of the call; otherwise the global
    // Erstelldatum text is returned unchanged.
    if (AktuelleEdition().eldaKopfAlteForm) return DatumTTMMJJJJ(Heute());
    return Erstelldatum;
}

std::string HeuteJJJJMMTT() {
    const Datum d = Heute();
    return Teil(d.jahr, 4) + Teil(d.monat, 2) + Teil(d.tag, 2);
}

std::string JetztHHMMSS() {
    const Zeitpunkt z = Jetzt();
    return Teil(z.stunde, 2) + Teil(z.minute, 2) + Teil(z.sekunde, 2);
}

std::string HeuteIsoDatum() {
    const Datum d = Heute();
    return Teil(d.jahr, 4) + "-" + Teil(d.monat, 2) + "-" + Teil(d.tag, 2);
}

std::string JetztUhrzeit() {
    const Zeitpunkt z = Jetzt();
    return Teil(z.stunde, 2) + ":" + Teil(z.minute, 2) + ":" + Teil(z.sekunde, 2);
}

// Example: -12.345 with 2 decimals and width 8 becomes 12.345, then "12,35", then "1235", then
// "00001235". With 0 decimals, 12.9 is truncated to "00000012".
std::string BetragZiffern(long double betrag, int stellen, int breite) {
    const long double absolut = std::fabs(betrag);
    // A negative width counts as 0, so every result is empty.
    const std::size_t b = breite > 0 ? static_cast<std::size_t>(breite) : 0;
    std::string ziffern;
    if (stellen == 0) {
        ziffern = IntToStr(Trunc64(absolut));
    } else {
        const std::string fest = FloatToStrFixed(absolut, kSignifikanteStellen, stellen);
        // Beyond 12 integer digits the text comes in exponent notation, whose
        // digits are not the amount: such an amount does not fit any field.
        if (fest.find_first_not_of("0123456789,") != std::string::npos) return std::string(b, ' ');
        ziffern = NurZiffern(fest);
    }
    // Too many digits give blanks rather than cut digits, because cut digits would show a
    // different amount.
    if (ziffern.size() > b) return std::string(b, ' ');
    return TextAufBreite(ziffern, breite, false, '0');
}

std::string BetragZiffernMitVorzeichen(long double betrag, int stellen, int breite) {
    std::string text = BetragZiffern(betrag, stellen, breite);
    // Example: -5 with 2 decimals and width 4 gives "0500", which becomes "-500". An amount that
    // fills all 4 digits, or one that already gave blanks, has no leading '0' and ends as 4
    // blanks.
    if (betrag < 0) {
        if (!text.empty() && text[0] == '0')
            text[0] = '-';
        else
            text.assign(text.size(), ' ');
    }
    return text;
}

std::string BetragSpalteExcel(long double betrag, int stellen, int breite) {
    const std::string zahl = FloatToStrFixed(betrag, kSignifikanteStellen, stellen);
    const std::size_t b = breite > 0 ? static_cast<std::size_t>(breite) : 0;
    std::string text = zahl.size() > b ? std::string(b, ' ') : TextAufBreite(zahl, breite, false, ' ');
    // The dialog's existence is checked first, so the checkbox is read only when the dialog is
    // there. A width of 25 gets ";;" in front.
    if (DruOptFormVorhanden() && DruOptForm().CheckBox1.Checked()) {
        std::string vorn = ";";
        if (breite > 20) vorn += ';';
        if (breite > 30) vorn += ';';
        text = vorn + text;
    }
    return text;
}

}  // namespace qz
