/*
 * Writes the municipal tax return for a year, optionally side by side with the employer levy.
 * StandortFestlegen chooses the address and numbers, and one of the two heads is written. Then
 * each month from January to December is summed through MonatAddieren and printed as one line, and
 * the totals and footer close the report. The Gelesen state lets all twelve months share one read
 * of the employee and payroll files. On success, KommunalsteuerErklaerungSchreiben fills a
 * KommunalsteuerErgebnis, which KommunalsteuerErklaerungBericht passes on to build the XML.
 */
#include "reports/kommunalsteuer.h"

#include <array>
#include <string>
#include <vector>

#include "calc/dienstgeberabgaben.h"
#include "data/abrechnungsdatei.h"
#include "data/dienstgebersatz.h"
#include "data/personaldatei.h"
#include "data/satzdatei.h"
#include "data/standort.h"
#include "editions/edition.h"
#include "reports/berichtsrahmen.h"
#include "reports/kommunalsteuer_xml.h"
#include "ui/dialogs.h"

namespace qz {

namespace {

// Indexed by month minus 1.
const std::array<const char*, 12> kMonatsnamen = {"Jänner", "Februar", "März",      "April",   "Mai",      "Juni",
                                                  "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

// The line is 58 columns: a 10-wide month name plus four 12-wide amounts. The double line adds
// three spaces and a second 58, which matches the "   " that joins the levy columns (name 10 plus
// three 16-wide amounts) to each month line.
const std::string kLinie(58, '_');
const std::string kDoppellinie = kLinie + "   " + kLinie;

struct Standortdaten {
    std::string strasse, plz, ort, steuernummer, geschaeftsfuehrer, beschaeftigte, gemeindekennziffer;
};

// Location 0 uses the employer address and Gemeindekennziffer. For any other location the record
// is read, and if it is found all seven values come from it: tax number from Bank, manager from
// Vorname, staff count from AnzahlKinder and Gemeindekennziffer from SVNrPartner. If it is not
// found, a message is shown and the employer address is used with the other four values empty.
Standortdaten StandortFestlegen(const std::string& base, std::int32_t standort) {
    const DienstgeberTexte& dg = Dienstgeberdaten;
    Standortdaten s{dg.DGStrasse, dg.DGPlz, dg.DGOrt, "", "", "", ""};
    if (standort == 0) {
        s.gemeindekennziffer = dg.DGGemeindekennziffer;
        return s;
    }
    Standortsatz satz;
    bool gefunden = false;
    StandortsatzLesen(base, "STO", standort, satz, gefunden);
    if (!gefunden) {
        Dialog().Meldung("Für den Standort Nr. \"" + std::to_string(standort) +
                         "\" existieren keine Standort-Daten, daher wird der Bericht mit der Adresse der "
                         "Dienstgeberdaten erstellt!");
        return s;
    }
    return {satz.Strasse,      std::to_string(satz.PLZ),        satz.Ort,        satz.Bank,
            satz.Vorname,      std::to_string(satz.AnzahlKinder), satz.SVNrPartner};
}

// This head has no levy part: title, form and lookup addresses, company data, then the column
// titles of the 58-wide table.
void KopfOhneDGA(Berichtsdatei& aus, std::int32_t jahr, const Standortdaten& s) {
    const DienstgeberTexte& dg = Dienstgeberdaten;
    aus.Zeile("KOMMUNALSTEUER-ERKLÄRUNG");
    aus.Zeile("für das Jahr " + std::to_string(jahr));
    aus.Zeile();
    aus.Zeile("Aktuelle Formulare zur Kommunalsteuererklärung sind unter");
    aus.Zeile(std::string(kKommStFormulareAdresse) + " verfügbar.");
    aus.Zeile(std::string("Die Gemeindekennziffer kann unter ") + kGemeindekennzifferAdresse);
    aus.Zeile("abgefragt werden.");
    aus.Zeile("Die Erklärung kann elektronisch übermittelt werden unter:");
    aus.Zeile(std::string(kFinanzOnlineAdresse) + " ");
    aus.Zeile(" ");
    aus.Zeile();
    aus.Zeile("Firma:        " + dg.DGName);
    aus.Zeile("Betriebsort:  " + s.strasse);
    aus.Zeile(std::string(14, ' ') + s.plz + " " + s.ort);
    aus.Zeile("GemeindeKennzahl:  " + s.gemeindekennziffer);
    aus.Zeile("Kommunalsteuernr: " + s.steuernummer);
    aus.Zeile("Geschäftsführer:  " + s.geschaeftsfuehrer);
    aus.Zeile("Telefonnr: " + dg.DGTelefon);
    aus.Zeile("Anzahl der Beschäftigten: " + s.beschaeftigte);
    aus.Zeile("Finanzamt: " + dg.DGFinanzamtNr + " Steuernummer: " + dg.DGSteuernummer);
    aus.Zeile(kLinie);
    aus.Zeile(Aufgefuellt("    Der Kommunalsteuer", 58));
    aus.Zeile("         unterliegende             Bemessungs-   Kommunal-");
    aus.Zeile("Monat     Arbeitslöhne  Freibetrag   Grundlage      steuer");
    aus.Zeile(kLinie);
}

// This head has the municipal tax columns on the left and, after three spaces, the levy columns.
// The levy limit of the current edition is printed as a note.
void KopfMitDGA(Berichtsdatei& aus, std::int32_t jahr, const Standortdaten& s) {
    const DienstgeberTexte& dg = Dienstgeberdaten;
    const std::string rand = std::string(33, ' ') + "|";
    aus.Zeile("KOMMUNALSTEUER-ERKLÄRUNG       DIENSTGEBERABGABE-ERKLÄRUNG");
    aus.Zeile();
    aus.Zeile("Raum für Eintragungen:           |Eingangsvermerk:           Aktuelle Formulare zur "
              "Kommunalsteuererklärung sind unter");
    aus.Zeile(rand + std::string(27, ' ') + kKommStFormulareAdresse + " verfügbar.");
    aus.Zeile(rand + std::string(27, ' ') + "Die Gemeindekennziffer kann unter " + kGemeindekennzifferAdresse);
    aus.Zeile(rand + std::string(27, ' ') + "abgefragt werden.");
    aus.Zeile(std::string(33, '_') + "|" + std::string(23, '_') + "    " +
              "Die Erklärung kann elektronisch übermittelt werden unter:");
    aus.Zeile(rand + "Datum:" + std::string(21, ' ') + kFinanzOnlineAdresse);
    aus.Zeile(rand + "DVR: " + dg.DGDvrNummer);
    aus.Zeile(rand + "Kontonr: " + s.steuernummer);
    aus.Zeile(rand + "Monat/Jahr:      " + ZahlSpalte(jahr, 4));
    const long double grenzwert = AktuelleEdition().dgaGrenzwert;
    aus.Zeile(std::string(61, ' ') + "HINWEIS! Dienstgeberabgabe Grenzwert = " + BetragSpalte(grenzwert, 12, 2) +
              " EUR");
    aus.Zeile("Firma:        " + dg.DGName);
    aus.Zeile("Betriebsort:  " + s.strasse);
    aus.Zeile(std::string(14, ' ') + s.plz + " " + s.ort);
    aus.Zeile("GemeindeKennzahl:  " + s.gemeindekennziffer);
    aus.Zeile(kDoppellinie);
    aus.Zeile("    Der Kommunalsteuer                                                           Anzahl          "
              "Anzahl             DGA");
    aus.Zeile("         unterliegende             Bemessungs-   Kommunal-                     befreite       "
              "abgabepfl         Abgaben");
    aus.Zeile("Monat     Arbeitslöhne  Freibetrag   Grundlage      steuer   Monat          Mitarbeiter         "
              "Mitarb.         beträge");
    aus.Zeile(kDoppellinie);
}

// The month's sums, kept in six-byte reals like the record fields.
struct Monatssummen {
    Real48 brutto, sonderzahlung, szSVfrei, sachbezuege, frei;
};

// Both files as read at the first month whose probe passed; every month
// probes them again.
struct Gelesen {
    // Set once both files have been read, so later months reuse personal and abrechnungen.
    bool gelesen = false;
    std::vector<Personalsatz> personal;
    Abrechnungsbestand abrechnungen;
};

// Sums one month's records for all employees, or only for those of the given location when it is
// not 0. A failed probe is reported and gives zero sums for that month, so a missing file can be
// reported once for every month. The first month whose probe passes reads both files into dateien.
Monatssummen MonatAddieren(const std::string& base, const std::string& suffix, std::int32_t monat,
                           std::int32_t jahr, std::int32_t standort, Gelesen& dateien) {
    Monatssummen m;
    const Dateipruefung pruefung = BerichtsdateienPruefen(base, suffix);
    if (pruefung != Dateipruefung::Verfuegbar) {
        DateipruefungMelden(pruefung);
        return m;
    }
    if (!dateien.gelesen) {
        dateien.personal = PersonalsaetzeLesen(BerichtsPersonaldatei());
        dateien.abrechnungen = Abrechnungsbestand::Lesen(Satzdateiname(base, suffix));
        dateien.gelesen = true;
    }
    for (const Personalsatz& p : dateien.personal) {
        if (standort != 0 && p.gehoertZuStandort != standort) continue;
        for (const Abrechnungssatz& r : dateien.abrechnungen.Von(p.PersonalNr)) {
            // Only records of this month, this year and this employee are counted.
            if (r.Monat != monat || r.Jahr != jahr || r.PersonalNr != p.PersonalNr) continue;
            m.brutto = m.brutto + r.Brutto;
            m.sonderzahlung = m.sonderzahlung + r.Sonderzahlung;
            m.szSVfrei = m.szSVfrei + r.SZSVfrei;
            m.sachbezuege = m.sachbezuege + r.SachbezuegeAbre;
            m.frei = m.frei + r.DbDzKommStFreierBetrag;
        }
    }
    return m;
}

}  // namespace

bool KommunalsteuerErklaerungSchreiben(const std::string& base, const std::string& suffix, std::int32_t jahr,
                                       Real48 satz, bool mitDGA, const DGAWerte& dga, std::int32_t standort,
                                       KommunalsteuerErgebnis& ergebnis) {
    const Standortdaten s = StandortFestlegen(base, standort);
    // A rate of zero shows kKommStSatzNull and writes no report. The location has already been
    // chosen at this point, so its message may appear first.
    if (static_cast<long double>(satz) == 0) {
        Dialog().Meldung(kKommStSatzNull);
        return false;
    }

    Berichtsdatei aus;
    if (mitDGA) {
        KopfMitDGA(aus, jahr, s);
    } else {
        KopfOhneDGA(aus, jahr, s);
    }

    long double summeGrundlage = 0;
    long double summeSteuer = 0;
    long double summeDGA = 0;
    Gelesen dateien;
    for (std::int32_t monat = 1; monat <= 12; ++monat) {
        const Monatssummen m = MonatAddieren(base, suffix, monat, jahr, standort, dateien);
        // The wages subject to the tax are gross pay, special payments, SV-free special payments
        // and benefits in kind, minus the exempt amount stored in the records.
        const long double lohn = static_cast<long double>(m.brutto) + m.sonderzahlung + m.szSVfrei +
                                 m.sachbezuege - m.frei;
        const long double freibetrag = DbDzFreibetrag(lohn);
        const long double grundlage = DbDzFreibetragsregel(lohn);
        // Satz is a percentage, so a base of 10000 at 3 gives 300. Only the base and the tax go
        // into the yearly sums.
        const long double steuer = grundlage * static_cast<long double>(satz) * 0.01L;
        summeGrundlage += grundlage;
        summeSteuer += steuer;

        const std::string name = Aufgefuellt(kMonatsnamen[static_cast<std::size_t>(monat - 1)], 10);
        std::string zeile = name + BetragSpalte(lohn, 12, 2) + BetragSpalte(freibetrag, 12, 2) +
                            BetragSpalte(grundlage, 12, 2) + BetragSpalte(steuer, 12, 2);
        if (mitDGA) {
            // dga holds five blocks of twelve months: exempt staff, liable staff, contribution,
            // weeks and deduction. March's liable count is dga[14].
            const std::size_t i = static_cast<std::size_t>(monat - 1);
            const long double befreit = dga[i];
            const long double pflichtig = dga[12 + i];
            const long double beitrag = dga[24 + i];
            const long double wochen = dga[36 + i];
            const long double abzug = dga[48 + i];
            // DienstgeberabgabeWien takes weeks, liable staff, deduction and contribution, in that
            // order.
            const long double abgabe = DienstgeberabgabeWien(wochen, pflichtig, abzug, beitrag);
            summeDGA += abgabe;
            zeile += "   " + name + BetragSpalte(befreit, 16, 2) + BetragSpalte(pflichtig, 16, 2) +
                     BetragSpalte(abgabe, 16, 2);
        }
        aus.Zeile(zeile);
    }

    // The 24- and 22-wide columns end the base sum at column 46, under the month base column. The
    // tax sum then ends at 58, under the tax column.
    const std::string summen =
        Aufgefuellt("Summen:", 24) + BetragSpalte(summeGrundlage, 22, 2) + BetragSpalte(summeSteuer, 12, 2);
    if (mitDGA) {
        const DienstgeberTexte& dg = Dienstgeberdaten;
        aus.Zeile(kDoppellinie);
        aus.Zeile(summen + "   Jahressumme DGA " + BetragSpalte(summeDGA, 42, 2));
        aus.Zeile(kDoppellinie);
        aus.Zeile("Finanzamt: " + dg.DGFinanzamtNr + "  Steuernummer: " + dg.DGSteuernummer);
        aus.Zeile();
        aus.Zeile(std::string(119, '_'));
    } else {
        aus.Zeile(kLinie);
        aus.Zeile(summen);
        aus.Zeile(kLinie);
        aus.Zeile("Abzüglich geleisteter Anzahlungen:");
        aus.Zeile("Restschuld:");
        aus.Zeile("Guthaben:");
        aus.Zeile("Ergänzende Angaben:");
        aus.Zeile();
        aus.Zeile(kLinie);
    }
    // The file is closed before the result is filled, and ergebnis is set only on this path.
    aus.Schliessen();

    ergebnis = {base, jahr, standort, summeGrundlage, summeSteuer, s.gemeindekennziffer, s.plz, s.ort};
    return true;
}

void KommunalsteuerErklaerungBericht(const std::string& base, const std::string& suffix, std::int32_t jahr,
                                     Real48 satz, bool mitDGA, const DGAWerte& dga, std::int32_t standort) {
    KommunalsteuerErgebnis ergebnis;
    // The XML is built only when the report was written.
    if (!KommunalsteuerErklaerungSchreiben(base, suffix, jahr, satz, mitDGA, dga, standort, ergebnis)) return;
    KommunalsteuerXmlErstellen(ergebnis);
}

}  // namespace qz
