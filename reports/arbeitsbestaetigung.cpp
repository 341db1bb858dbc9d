/*
 * Writes the three blocks of the work and wage confirmation into a report file: the title with the
 * employer's address from Dienstgeberdaten, the employee block, and the month with its totals and
 * signature lines. The functions only append lines: the order of the blocks and the closing of the
 * file are left to the caller. Every rule is 97 characters wide. Labels are padded to 22
 * characters, so values start in the same column on every line.
 */
#include "reports/arbeitsbestaetigung.h"

#include <string>
#include <string_view>

#include "data/dienstgebersatz.h"
#include "data/personalsatz.h"
#include "editions/edition.h"
#include "reports/berichtsrahmen.h"
#include "reports/buchungsliste.h"

namespace qz {

namespace {

// All three rules share the 97-character width of the form.
const std::string kUnterstrich(97, '_');
const std::string kStrich(97, '-');
const std::string kDoppelstrich(97, '=');
// 22 blanks match the width of labels such as "Dienstgeber:          " (12 characters plus 10
// blanks), so continuation lines sit under the value above.
const std::string kEinzug(22, ' ');

// The label is padded to 31 characters and the amount is right-aligned in 14 with two decimals.
// For example "Lohnsteuer:" and 1234.5 give the label, 20 blanks, then 7 blanks and "1234.50", 45
// characters in all.
std::string Summenzeile(std::string_view label, long double betrag) {
    return Aufgefuellt(label, 31) + BetragSpalte(betrag, 14, 2);
}

}  // namespace

void ArbeitsbestaetigungKopf(Berichtsdatei& aus) {
    const DienstgeberTexte& dg = Dienstgeberdaten;
    aus.Zeile("ARBEITS- UND LOHNBESTÄTIGUNG");
    aus.Zeile(kUnterstrich);
    aus.Zeile();
    aus.Zeile("Dienstgeber:          " + dg.DGName);
    aus.Zeile(kEinzug + dg.DGPlz + " " + dg.DGOrt + ", " + dg.DGStrasse);
    aus.Zeile(kUnterstrich);
}

void ArbeitsbestaetigungDienstnehmer(Berichtsdatei& aus, const Personalsatz& p) {
    // The previous year's form differs in two places: the group line and the label of the
    // entry/exit line.
    const bool vorjahresform = !AktuelleEdition().berichtsformAktuell;
    aus.Zeile();
    aus.Zeile("Dienstnehmer:         " + p.FamName + " " + p.Vorname);
    aus.Zeile(kEinzug + p.Strasse);
    // The postcode is written as an integer right-aligned in 4 columns, so 123 appears as " 123".
    aus.Zeile(kEinzug + ZahlSpalte(p.PLZ, 4) + " " + p.Ort);
    aus.Zeile();
    aus.Zeile("Personal-Nr:          " + std::to_string(p.PersonalNr));
    aus.Zeile("SV-Nummer:            " + p.SVNr);
    // The mBGM employee group is printed only in the current form with mBGM mode active. Otherwise
    // the older contribution group is printed.
    if (!vorjahresform && MbgmModus())
        aus.Zeile("Beschäftigtengruppe:  " + p.mBSGR);
    else
        aus.Zeile("SV-Beitragsgruppe:    " + p.Beitragsgruppe);
    aus.Zeile("Tätigkeit/Beruf:      " + p.Beruf);
    aus.Zeile();
    aus.Zeile((vorjahresform ? "Eintrittsdatum:       " : "Info Ein-Austritt:    ") + p.EinAustrittsDatum);
    aus.Zeile(kDoppelstrich);
    aus.Zeile();
}

void ArbeitsbestaetigungSchluss(Berichtsdatei& aus, const Buchungshauptsummen& s, std::int32_t monat,
                                std::int32_t jahr) {
    aus.Zeile("Abrechnungsmonat:     " + std::to_string(monat) + " / " + std::to_string(jahr));
    aus.Zeile(kUnterstrich);
    aus.Zeile(Summenzeile("Bruttobezüge:", s.brutto));
    aus.Zeile(Summenzeile("Sachbezüge:", s.sachbezuege));
    aus.Zeile(Summenzeile("Sozialversicherung:", s.sozialversicherung));
    aus.Zeile(kStrich);
    aus.Zeile(Summenzeile("Lohnsteuer:", s.lohnsteuer));
    aus.Zeile(Summenzeile("Nettobezüge:", s.netto));
    aus.Zeile(Summenzeile("Spesenersatz:", s.spesenersatz));
    aus.Zeile(kStrich);
    aus.Zeile(Summenzeile("Vorschuss:", s.vorschuss));
    aus.Zeile(Summenzeile("Exekution:", s.exekution));
    aus.Zeile(Summenzeile("Einbehaltene.freiw.Beiträge:", s.freiwilligeBeitraege));
    aus.Zeile(Summenzeile("Auszahlung:", s.auszahlung));
    aus.Zeile(kDoppelstrich);
    // Eleven empty lines leave room for the date, stamp and signature above the closing rule.
    for (int i = 0; i < 11; ++i) aus.Zeile();
    aus.Zeile(kUnterstrich);
    aus.Zeile("  Datum                                              Stempel und Unterschrift des DIENSTGEBERS");
    aus.Zeile();
}

}  // namespace qz
