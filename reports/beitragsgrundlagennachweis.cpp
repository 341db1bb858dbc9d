/*
 * Builds the contribution-basis statement. For each employee of the employee file, it sums the
 * current-pay and special-payment social-insurance bases of the payrolls in the chosen months of
 * one year. It then writes one fixed-column row per employee with the first and last month found,
 * followed by the grand totals. The head comes from Dienstgeberdaten and is written before the
 * files are probed, so the report file always holds at least the head.
 */
#include "reports/beitragsgrundlagennachweis.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/helpers.h"
#include "data/abrechnungsdatei.h"
#include "data/dienstgebersatz.h"
#include "data/personaldatei.h"
#include "data/satzdatei.h"
#include "reports/berichtsrahmen.h"

namespace qz {

namespace {

const std::string kLinie(113, '_');
const std::string kTrennlinie(113, '-');

// The text right-aligned in `breite` characters; a longer text is kept whole.
std::string Rechtsbuendig(std::string_view text, std::size_t breite) {
    std::string s(text.size() < breite ? breite - text.size() : 0, ' ');
    s += text;
    return s;
}

void Kopf(Berichtsdatei& aus, std::int32_t vonMonat, std::int32_t bisMonat, std::int32_t jahr) {
    const DienstgeberTexte& dg = Dienstgeberdaten;
    aus.Zeile("BEITRAGSGRUNDLAGENNACHWEIS");
    aus.Zeile(kLinie);
    aus.Zeile(dg.DGVersicherungstraeger);
    aus.Zeile(kLinie);
    aus.Zeile("Dienstgeber: " + dg.DGAnrede + " " + dg.DGName);
    // Without a salutation the address line moves one place to the right.
    aus.Zeile(std::string(NurLeerzeichen(dg.DGAnrede) ? 14 : 13, ' ') + dg.DGPlz + " " + dg.DGOrt + ", " +
              dg.DGStrasse);
    aus.Zeile("DG-Kontonummer: " + dg.DGBeitragsKontonummer);
    aus.Zeile();
    // The period reads e.g. "1 bis 3/2018"; the month numbers are not padded here.
    aus.Zeile("Beitragsgrundlagennachweis für den Zeitraum: " + std::to_string(vonMonat) + " bis " +
              std::to_string(bisMonat) + "/" + std::to_string(jahr));
    aus.Zeile(kLinie);
    aus.Zeile("Zu- und Vorname                             Vers.Nummer         Arb/Ang Beitr.Zeit lfd.Nr Allg.Beitr-   "
              "SonderZlg");
    aus.Zeile("                                                                        von - bis         grundlage     "
              "Grundlage");
    aus.Zeile(kLinie);
}

}  // namespace

void BeitragsgrundlagennachweisBericht(std::string_view base, std::string_view suffix, std::int32_t vonMonat,
                                       std::int32_t bisMonat, std::int32_t jahr) {
    Berichtsdatei aus;
    Kopf(aus, vonMonat, bisMonat, jahr);

    long double gesamtLfd = 0;
    long double gesamtSZ = 0;
    // A failed probe goes to DateipruefungMelden, which throws ui::StillerAbbruch. The function
    // then leaves at once, and the destructor of `aus` puts the head lines written so far in
    // place.
    const Dateipruefung pruefung = BerichtsdateienPruefen(base, suffix);
    if (pruefung != Dateipruefung::Verfuegbar) {
        DateipruefungMelden(pruefung);
    } else {
        const std::vector<Personalsatz> personal = PersonalsaetzeLesen(BerichtsPersonaldatei());
        const Abrechnungsbestand abrechnungen = Abrechnungsbestand::Lesen(Satzdateiname(base, suffix));
        for (const Personalsatz& p : personal) {
            long double summeLfd = 0;
            long double summeSZ = 0;
            // Starting at 12 and 0 lets the first matching record set both bounds. Records of
            // months 5 and 3 give the range 3 to 5.
            std::int32_t ersterMonat = 12;
            std::int32_t letzterMonat = 0;
            for (const Abrechnungssatz& r : abrechnungen.Von(p.PersonalNr)) {
                // Only records of this employee, this year and months vonMonat..bisMonat count.
                // Ordinary and partial payrolls are both included.
                if (r.PersonalNr != p.PersonalNr || r.Jahr != jahr || r.Monat < vonMonat || r.Monat > bisMonat)
                    continue;
                summeLfd += static_cast<long double>(r.SVBeitragsgrundlage);
                summeSZ += static_cast<long double>(r.SVBeitragsGrundlageSonderzahlung);
                ersterMonat = std::min(ersterMonat, r.Monat);
                letzterMonat = std::max(letzterMonat, r.Monat);
            }
            // Only an employee whose sums add up to something other than 0 gets a row. A +100 base
            // and a -100 special payment give no row.
            if (summeLfd + summeSZ != 0) {
                // The columns are name 20, first name 20, SV number 15, a blank, group 15, months
                // as "  3- 5/2018", personnel number 7, then the two amounts in 12 each.
                aus.Zeile(Rechtsbuendig(p.FamName, 20) + Rechtsbuendig(p.Vorname, 20) + Rechtsbuendig(p.SVNr, 15) +
                          " " + Rechtsbuendig(p.Beitragsgruppe, 15) + ZahlSpalte(ersterMonat, 3) + "-" +
                          ZahlSpalte(letzterMonat, 2) + "/" + ZahlSpalte(jahr, 4) + ZahlSpalte(p.PersonalNr, 7) +
                          BetragSpalte(summeLfd, 12, 2) + BetragSpalte(summeSZ, 12, 2));
                aus.Zeile(kTrennlinie);
            }
            // The employee's sums go into the grand totals even when no row was printed.
            gesamtLfd += summeLfd;
            gesamtSZ += summeSZ;
        }
    }

    aus.Zeile(kLinie);
    // 89 is the width of all columns before the amounts (20+20+15+1+15+3+1+2+1+4+7), so the totals
    // sit under the amount columns.
    aus.Zeile(Aufgefuellt("Gesamtsummen:", 89) + BetragSpalte(gesamtLfd, 12, 2) + BetragSpalte(gesamtSZ, 12, 2));
    aus.Zeile(kLinie);
    // EInOutError here when any block of the report could not be written.
    aus.Schliessen();
}

}  // namespace qz
