/*
 * Builds either the transfer list or, with `bestaetigung`, the work confirmation, both from the
 * employee file and the payroll records of one month. UeberweisungBestaetigungBericht first writes
 * the header. It then walks the employees in file order and, for each, the payroll records that
 * pass the employee, month, year and cost-centre filters. Each selected record is added to the
 * booking sums. The record is then either printed as a transfer entry, with its payout summed by
 * whether its IBAN field holds a visible character, or, for the confirmation, it adds one employee
 * block per main payroll. The transfer list ends with three sums, a note and, after a form feed,
 * the booking list of the same records.
 */
#include "reports/ueberweisungsliste.h"

#include <string>
#include <vector>

#include "ui/dialogs.h"
#include "data/abrechnungsdatei.h"
#include "data/abrechnungssatz.h"
#include "data/dienstgebersatz.h"
#include "data/personaldatei.h"
#include "data/personalsatz.h"
#include "data/satzdatei.h"
#include "editions/edition.h"
#include "reports/arbeitsbestaetigung.h"
#include "reports/berichtsrahmen.h"
#include "reports/buchungsliste.h"

namespace qz {

namespace {

const std::string kUnterstrich(97, '_');
const std::string kDoppelstrich(97, '=');
// 22 blanks is the width of labels such as "Dienstgeber:          " (12 characters and 10 blanks),
// so continuation lines start under the values.
const std::string kEinzug(22, ' ');

// Blanks and control characters only.
bool OhneIban(const std::string& iban) {
    // Bytes are compared as unsigned, so Windows-1252 letters above 127 count as visible. An empty
    // field returns true, as does " \t"; "AT12" returns false at 'A'.
    for (const char c : iban)
        if (static_cast<unsigned char>(c) > ' ') return false;
    return true;
}

void UeberweisungKopf(Berichtsdatei& aus, std::int32_t kostenstelleFilter, std::int32_t monat, std::int32_t jahr) {
    const DienstgeberTexte& dg = Dienstgeberdaten;
    aus.Zeile("ÜBERWEISUNGSLISTE LOHN- / GEHALTSABRECHNUNG");
    // The cost-centre line appears only when a cost centre is selected; 0 selects all and prints
    // no such line.
    if (kostenstelleFilter != 0) {
        aus.Zeile(kUnterstrich);
        aus.Zeile("F Ü R   K O S T E N S T E L L E   N R. " + std::to_string(kostenstelleFilter));
    }
    aus.Zeile(kUnterstrich);
    aus.Zeile("Dienstgeber:          " + dg.DGName);
    aus.Zeile(kEinzug + dg.DGPlz + " " + dg.DGOrt + ", " + dg.DGStrasse);
    aus.Zeile("Abrechnungsmonat:     " + std::to_string(monat) + " / " + std::to_string(jahr));
    aus.Zeile(kUnterstrich);
}

void UeberweisungEintrag(Berichtsdatei& aus, const Abrechnungssatz& r) {
    std::string nr = "Personal-Nr:          " + std::to_string(r.PersonalNr);
    if (r.Teilabrechnung > 0) {
        // The printed number is the stored one shifted by the edition's teilabrechnungZaehlung: a
        // stored 1 with a shift of 1 prints 2.
        const std::int32_t teil = r.Teilabrechnung + AktuelleEdition().teilabrechnungZaehlung;
        nr += "  TEILABRECHNUNG: " + std::to_string(teil);
    }
    aus.Zeile(nr);
    aus.Zeile("IBAN (Konto):         " + r.BankKtoNr);
    aus.Zeile("BIC (BLZ, Bank)       " + r.Bank);
    aus.Zeile("Empfänger:            " + r.FamName + " " + r.Vorname);
    aus.Zeile(kEinzug + r.Ort);
    aus.Zeile("Auszahlungsbetrag:               " + BetragSpalte(r.Auszahlungsbetrag, 12, 2));
    aus.Zeile(kDoppelstrich);
    aus.Zeile();
}

}  // namespace

void UeberweisungBestaetigungBericht(std::string_view base, std::string_view suffix, std::int32_t vonMonat,
                                     std::int32_t bisMonat, std::int32_t jahr, std::int32_t personalNrFilter,
                                     std::int32_t kostenstelleFilter, bool bestaetigung) {
    // A period is cut to its first month, for example 3 to 5 becomes 3 to 3 with the message. The
    // header, the filter and the booking list all use vonMonat.
    if (vonMonat != bisMonat) {
        bisMonat = vonMonat;
        Dialog().Meldung(kMeldungEinAbrechnungsmonat);
    }
    Berichtsdatei aus;
    Buchungssummen buchung;
    // The two payout sums are kept apart so the closing lines can show both and their total.
    long double ohneIban = 0, mitIban = 0;

    // The probes run and their result is reported before either file is read; nothing here stops
    // on that result.
    DateipruefungMelden(BerichtsdateienPruefen(base, suffix));
    if (bestaetigung)
        ArbeitsbestaetigungKopf(aus);
    else
        UeberweisungKopf(aus, kostenstelleFilter, vonMonat, jahr);
    const std::vector<Personalsatz> personal = PersonalsaetzeLesen(BerichtsPersonaldatei());
    const Abrechnungsbestand abrechnungen =
        Abrechnungsbestand::Lesen(Satzdateiname(base, suffix), personalNrFilter);
    for (const Personalsatz& p : personal) {
        if (personalNrFilter != 0 && p.PersonalNr != personalNrFilter) continue;
        for (const Abrechnungssatz& r : abrechnungen.Von(p.PersonalNr)) {
            // Each returned record has its employee number checked again. After the cut above, the
            // month test accepts only vonMonat.
            if (r.PersonalNr != p.PersonalNr || r.Monat < vonMonat || r.Monat > bisMonat || r.Jahr != jahr)
                continue;
            if (kostenstelleFilter != 0 && r.Kostenstelle != kostenstelleFilter) continue;
            // Every selected record enters the booking sums, in both modes; the confirmation uses
            // buchung.gesamt in its closing section.
            buchung.Hinzufuegen(r);
            if (bestaetigung) {
                // Only a main payroll (Teilabrechnung 0) adds the employee block, so an employee
                // appears once. An employee with only partial payrolls gets no block, yet those
                // payrolls still count in the sums.
                if (r.Teilabrechnung == 0) ArbeitsbestaetigungDienstnehmer(aus, p);
                continue;
            }
            // After the entry, its payout goes to ohneIban when OhneIban holds, else to mitIban.
            UeberweisungEintrag(aus, r);
            (OhneIban(r.BankKtoNr) ? ohneIban : mitIban) += r.Auszahlungsbetrag;
        }
    }

    // The confirmation ends with its own closing section and returns early: no IBAN sums and no
    // booking list.
    if (bestaetigung) {
        ArbeitsbestaetigungSchluss(aus, buchung.gesamt, vonMonat, jahr);
        aus.Schliessen();
        return;
    }
    aus.Zeile("Summe ohne IBAN  :               " + BetragSpalte(ohneIban, 12, 2));
    aus.Zeile("Summe mit IBAN:                  " + BetragSpalte(mitIban, 12, 2));
    aus.Zeile("Gesamt:                          " + BetragSpalte(ohneIban + mitIban, 12, 2));
    aus.Zeile(kDoppelstrich);
    aus.Zeile("Bitte beachten Sie auch weitere Zahlungen wie z.B. die Überweisungsliste");
    aus.Zeile("im Bericht \"Lohnsteuer DB DZ Kommunalsteuer\".");
    aus.Zeile();
    // The form feed puts the booking list on a page of its own.
    aus.Text("\f");
    BuchungslisteSchreiben(aus, buchung, kostenstelleFilter, vonMonat, jahr);
    aus.Schliessen();
}

}  // namespace qz
