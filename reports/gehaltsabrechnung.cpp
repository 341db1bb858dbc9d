/*
 * Writes the pay slips of one month. GehaltsabrechnungBericht reads the employee file, then
 * decodes only the month's payrolls together with the accounts up to that month, and hands each
 * employee's records to a single Lohnzettel. Lohnzettel::Dienstnehmer resets its per-employee
 * state and first sums the month's vacation and time-account entries. It then takes each record of
 * the month and either passes it to the Excel writer or writes the header, master data, pay lines,
 * gross to net, net to payout and, once a partial payroll has appeared, the running sums.
 * ersterZettel_ spans all employees; the other state is per employee.
 */
#include "reports/gehaltsabrechnung.h"

#include <algorithm>
#include <vector>

#include "core/files.h"
#include "core/helpers.h"
#include "core/numconv.h"
#include "data/abrechnungsdatei.h"
#include "data/aktueller_dienstgeber.h"
#include "data/dienstgebersatz.h"
#include "data/lohnartzeile.h"
#include "data/personaldatei.h"
#include "data/satzdatei.h"
#include "editions/edition.h"
#include "reports/berichtsrahmen.h"
#include "reports/gehaltsabrechnung_excel.h"
#include "reports/kontierung.h"
#include "reports/lohnkonten_details.h"
#include "reportui/berichtanzeigen.h"
#include "reportui/druoptform.h"
#include "ui/dialogs.h"

namespace qz {

// The message quotes the entered text and names the highest allowed number.
std::string AdressabstandText(std::string_view text) {
    return "Im Feld \"Zeilen vor/nach Adresse\" steht \"" + std::string(text) +
           "\". So viele Leerzeilen fasst kein Lohnzettel: Geben Sie bitte eine Zahl von 0 bis " +
           std::to_string(kAdressabstandMax) + " ein (z.B. 6).";
}

// A value above the maximum throws, and anything below 1 becomes 1, so at least one empty line
// always surrounds the address. For example, "0" and "-3" both give 1, and "6" gives 6.
int Adressabstand(std::string_view text) {
    const std::int32_t n = StrToInt(text);
    if (n > kAdressabstandMax) throw Fehler(AdressabstandText(text));
    return std::max(n, 1);
}

// For personnel number 12 this gives AktuellerDienstgeber followed by "_12_Spesen.TXT".
// NettoBisAuszahlung uses the file when it is present.
std::string SpesenTextDatei(std::int32_t personalNr) {
    return AktuellerDienstgeber + "_" + std::to_string(personalNr) + "_Spesen.TXT";
}

std::string VorschussTextDatei(std::int32_t personalNr) {
    return AktuellerDienstgeber + "_" + std::to_string(personalNr) + "_Vorschuss.TXT";
}

namespace {

const std::string kStrich56(56, '-');
const std::string kDoppelstrich56(56, '=');
// Thirteen equals signs after 43 blanks underline the amount field that ends at column 56.
const std::string kSummenstrich = std::string(43, ' ') + std::string(13, '=');

// Label filled to 31 + amount (12, 2): the amount ends at column 43.
std::string Spalte43(std::string_view label, long double betrag) {
    return Aufgefuellt(label, 31) + BetragSpalte(betrag, 12, 2);
}
// Label filled to 44 + amount (12, 2): the amount ends at column 56.
std::string Spalte56(std::string_view label, long double betrag) {
    return Aufgefuellt(label, 44) + BetragSpalte(betrag, 12, 2);
}
// A deduction: label filled to 43, "-" and the amount (12, 2).
std::string Abzug56(std::string_view label, long double betrag) {
    // 43 + 1 + 12 = 56, so a deduction ends in the same column as a Spalte56 amount, with the
    // minus sign directly before the amount field.
    return Aufgefuellt(label, 43) + "-" + BetragSpalte(betrag, 12, 2);
}

using Laufsummen = LohnzettelSummen;

// Writes the slips one employee at a time into aus_. A single instance serves a whole run, so that
// only the run's first slip starts without a page break.
class Lohnzettel {
public:
    // `ausgabe2017`: the slip of the 2017 edition (other partial and sums
    // titles, no day range, insurance number, entry and exit, mBGM group).
    // `excel`: the layout of "Export für Excel".
    Lohnzettel(Berichtsdatei& aus, const DienstgeberTexte& dg, bool mbgm, bool ausgabe2017, bool excel)
        : aus_(aus), dg_(dg), mbgm_(mbgm && !ausgabe2017), ausgabe2017_(ausgabe2017), excel_(excel) {}

    // The slips of one employee's payrolls of the month, in file order;
    // `konten` are the accounts up to the month.
    void Dienstnehmer(const Personalsatz& p, std::span<const Abrechnungssatz> saetze,
                      const Abrechnungsbestand::Konten& konten, int monat, int jahr);

private:
    void Kopf(const Personalsatz& p, const Abrechnungssatz& r, bool mitMonat);
    void TeilKopf(const Abrechnungssatz& r);
    void Stammdaten(const Personalsatz& p, const Abrechnungssatz& r);
    void Bezuege(const Abrechnungssatz& r);
    void BruttoBisNetto(const Abrechnungssatz& r);
    void NettoBisAuszahlung(const Abrechnungssatz& r);
    void Summen(const Abrechnungssatz& r);
    void PersonenText(const std::string& datei);

    Berichtsdatei& aus_;
    const DienstgeberTexte& dg_;
    // The mBGM labels are never used on the 2017 slip, whatever the mode.
    const bool mbgm_;
    const bool ausgabe2017_;
    const bool excel_;
    // Starts true and is cleared after the first slip of the run, across all employees.
    bool ersterZettel_ = true;
    // Per employee.
    long double urlaubMonat_ = 0, urlaubGesamt_ = 0, zeitMonat_ = 0, zeitGesamt_ = 0;
    // Running totals of the employee's payrolls of the month so far, including the record being
    // written.
    Laufsummen summen_;
    // Becomes true at the first partial payroll and stays true for the rest of the employee, so a
    // main payroll stored after it also gets the sums block.
    bool summenblock_ = false;
    // Tells whether the employee's address header has already been written, so a leading partial
    // payroll opens the page only once.
    bool kopfGeschrieben_ = false;
};

void Lohnzettel::Dienstnehmer(const Personalsatz& p, std::span<const Abrechnungssatz> saetze,
                              const Abrechnungsbestand::Konten& konten, int monat, int jahr) {
    // The month counters start at zero. The totals start from the accounts, which already cover
    // the payrolls up to the month.
    urlaubMonat_ = zeitMonat_ = 0;
    urlaubGesamt_ = konten.urlaubsTage;
    zeitGesamt_ = konten.zeitStunden;
    summen_ = {};
    summenblock_ = false;
    kopfGeschrieben_ = false;
    // The month sums are complete before any slip is written, so every slip of the month shows the
    // whole month rather than a running value.
    for (const Abrechnungssatz& r : saetze) {
        if (r.Monat == monat && r.Jahr == jahr) {
            urlaubMonat_ += r.UrlaubsKontoTage;
            zeitMonat_ += r.ZeitKontoStd;
        }
    }
    for (const Abrechnungssatz& r : saetze) {
        if (r.Monat != monat || r.Jahr != jahr) continue;
        // The sums include the current record before it is written. For example, a main payroll
        // with 2000 gross followed by a part with 500 shows 2500 in the part's sums.
        summen_.brutto += r.BruttoGesamt;
        summen_.sv += r.SV_AbzGes;
        summen_.lohnsteuer += static_cast<long double>(r.LohnsteuerBetrag) + r.LstSZ + r.SonstSZLST;
        summen_.netto += r.NettoBetrag;
        summen_.auszahlung += r.Auszahlungsbetrag;
        if (excel_) {
            // In Excel mode the address goes with every main payroll, but with a partial payroll
            // only when nothing has yet been written for the employee.
            const bool adresse = r.Teilabrechnung == 0 || !kopfGeschrieben_;
            if (r.Teilabrechnung != 0) summenblock_ = true;
            // The running sums are passed only once summenblock_ is set; before that the pointer
            // is nullptr.
            ExcelLohnzettelSchreiben(aus_, dg_, p, r, {urlaubMonat_, urlaubGesamt_, zeitMonat_, zeitGesamt_},
                                     summenblock_ ? &summen_ : nullptr,
                                     {ersterZettel_, adresse, mbgm_, ausgabe2017_});
            kopfGeschrieben_ = kopfGeschrieben_ || adresse;
            ersterZettel_ = false;
            continue;
        }
        // A main payroll always opens a new header with its month. A partial payroll stays on the
        // current page under its own heading.
        if (r.Teilabrechnung == 0) {
            Kopf(p, r, true);
        } else {
            // A partial payroll stored before the employee's main payroll
            // starts the employee's page itself.
            if (!kopfGeschrieben_) Kopf(p, r, false);
            TeilKopf(r);
            summenblock_ = true;
        }
        Stammdaten(p, r);
        Bezuege(r);
        BruttoBisNetto(r);
        NettoBisAuszahlung(r);
        if (summenblock_) Summen(r);
        ersterZettel_ = false;
    }
}

void Lohnzettel::Kopf(const Personalsatz& p, const Abrechnungssatz& r, bool mitMonat) {
    // Only the very first slip of the run opens with an empty line. Every later header, even for
    // the same employee, starts a new page.
    if (ersterZettel_) {
        aus_.Zeile();
    } else {
        aus_.Seitenwechsel();
    }
    // A salutation made only of blanks is left out, so the line does not start with blanks.
    aus_.Zeile(NurLeerzeichen(dg_.DGAnrede) ? dg_.DGName : dg_.DGAnrede + " " + dg_.DGName);
    aus_.Zeile(dg_.DGPlz + " " + dg_.DGOrt + " " + dg_.DGStrasse);
    // The distance is read again for every header, so an invalid entry throws at the first slip
    // written.
    const int abstand = Adressabstand(DruOptForm().ZeilenEdit.Text());
    for (int i = 0; i < abstand; ++i) aus_.Zeile();
    aus_.Zeile(p.weiblich ? "     Frau" : "     Herrn");
    aus_.Zeile("     " + p.Vorname + " " + p.FamName);
    aus_.Zeile("     " + p.Strasse);
    // A blank country code is prefixed with "A". For example, " " gives "A ", and the line reads
    // "A -" followed by the postcode.
    const std::string land = (NurLeerzeichen(p.AdresseLand) ? "A" : "") + p.AdresseLand;
    const bool deutschland = p.AdresseLand == "D" || p.AdresseLand == "D " || p.AdresseLand == "D-";
    // For country codes "D", "D " or "D-" the leading zero of a five-digit postcode is restored
    // for values 1 to 9999, so 1067 prints as 01067. Other postcodes are printed as stored.
    const std::string plz = (deutschland && p.PLZ > 0 && p.PLZ < 10000 ? "0" : "") + std::to_string(p.PLZ);
    aus_.Zeile("     " + land + "-" + plz + " " + p.Ort);
    for (int i = 0; i < abstand; ++i) aus_.Zeile();
    aus_.Zeile("L O H N - / G E H A L T S A B R E C H N U N G");
    // When a partial payroll opens the page, the month is written by TeilKopf instead.
    if (mitMonat) aus_.Zeile("Abrechnungsmonat: " + std::to_string(r.Monat) + " / " + std::to_string(r.Jahr));
    kopfGeschrieben_ = true;
}

void Lohnzettel::TeilKopf(const Abrechnungssatz& r) {
    aus_.Zeile();
    aus_.Zeile((ausgabe2017_ ? "A B R E C H N U N G - T E I L : " : "T E I L - A B R E C H N U N G : ") +
               std::to_string(r.Teilabrechnung));
    aus_.Zeile("Abrechnungsmonat: " + std::to_string(r.Monat) + " / " + std::to_string(r.Jahr));
}

void Lohnzettel::Stammdaten(const Personalsatz& p, const Abrechnungssatz& r) {
    // The day range appears only on the current form: "Von Tag 3 bis 17", "Von Tag 3" when there
    // is no end, or " bis 17" when there is no start.
    if (!ausgabe2017_ && r.VonDatum > 0) {
        aus_.Zeile("Von Tag " + std::to_string(r.VonDatum) +
                   (r.BisDatum > 0 ? " bis " + std::to_string(r.BisDatum) : std::string()));
    } else if (!ausgabe2017_ && r.BisDatum > 0) {
        aus_.Zeile(" bis " + std::to_string(r.BisDatum));
    }
    aus_.Zeile("PersonalNr: " + std::to_string(r.PersonalNr));
    aus_.Zeile("BIC (BLZ/Bank): " + r.Bank);
    aus_.Zeile("IBAN (Konto):   " + r.BankKtoNr);
    aus_.Zeile(mbgm_ ? "Beschäftigtengruppe: " + r.mBSGR : "BeitragsGruppe: " + r.Beitragsgruppe);
    if (!ausgabe2017_) {
        aus_.Zeile("SV-Nummer:      " + p.SVNr);
        if (!NurLeerzeichen(p.EinAustrittsDatum)) aus_.Zeile("Info Ein-/Austritt:  " + p.EinAustrittsDatum);
    }
    const char* stellung = r.SozialeStellung == 1   ? "Lehrling"
                           : r.SozialeStellung == 2 ? "Arbeiter"
                           : r.SozialeStellung == 3 ? "Angestellter"
                                                    : "";
    aus_.Zeile("Soziale Stellung: " + ZahlSpalte(r.SozialeStellung, 1) + " = " + stellung);
    aus_.Zeile("Urlaub   :" + BetragSpalte(urlaubMonat_, 12, 2) + " Gesamt: " + BetragSpalte(urlaubGesamt_, 12, 2));
    aus_.Zeile("Zeitkonto:" + BetragSpalte(zeitMonat_, 12, 2) + " Gesamt: " + BetragSpalte(zeitGesamt_, 12, 2));
    if (r.SV_Lohn_Tage > 0) aus_.Zeile("SV/Lst. Tage:     " + std::to_string(r.SV_Lohn_Tage));
    aus_.Zeile(kStrich56);
    aus_.Zeile("Lohnart           Anzahl     Satz       EUR   Gesamt EUR");
    aus_.Zeile(kStrich56);
}

void Lohnzettel::Bezuege(const Abrechnungssatz& r) {
    BezugszeilenSchreiben(aus_, r, Bemerkungsform::Klammern);
    aus_.Zeile(kStrich56);
}

void Lohnzettel::BruttoBisNetto(const Abrechnungssatz& r) {
    aus_.Zeile(Spalte56("Brutto lfd. Bezüge:", r.Brutto));
    // The three special payments are printed with their stored texts, each only when its amount is
    // not zero. Each text is padded to 44 characters so the amounts end at column 56.
    const std::pair<const std::string*, long double> sonderzahlungen[] = {
        {&r.SonderZlg, r.Sonderzahlung}, {&r.SZSVfreiText, r.SZSVfrei}, {&r.SonstSZText, r.SonstSZ}};
    for (const auto& [text, betrag] : sonderzahlungen) {
        if (betrag != 0) aus_.Zeile(TextAufBreite(*text, 44, true, ' ') + BetragSpalte(betrag, 12, 2));
    }
    aus_.Zeile(Spalte56("Brutto gesamt:", r.BruttoGesamt));
    aus_.Zeile(kSummenstrich);
    if (r.SachbezuegeAbre > 0) aus_.Zeile(Spalte43("Sachbezüge:", r.SachbezuegeAbre));
    aus_.Zeile();
    if (r.SVFreibetrag > 0) aus_.Zeile(Spalte43("SV-Freibeträge:", r.SVFreibetrag));
    aus_.Zeile(Spalte56("SV-Beitragsgrundlage lfd:", r.SVBeitragsgrundlage));
    if (r.SVBeitragsGrundlageSonderzahlung != 0)
        aus_.Zeile(Spalte56("SV-Beitragsgrundlage SZ:", r.SVBeitragsGrundlageSonderzahlung));
    aus_.Zeile(Abzug56("SV-Abzüge gesamt", r.SV_AbzGes));
    // When NormArbeitszeit is set, it is shown as the commuter allowance, and the allowances line
    // shows Freibetr minus it. For example, Freibetr 150 and 50 give 100 and 50.
    if (r.NormArbeitszeit > 0) {
        if (r.Freibetr > 0)
            aus_.Zeile(Spalte43("LST-Freibeträge:", static_cast<long double>(r.Freibetr) - r.NormArbeitszeit));
        aus_.Zeile(Spalte43("Pendlerpauschale:", r.NormArbeitszeit));
    } else if (r.Freibetr > 0) {
        aus_.Zeile(Spalte43("LST-Freibeträge:", r.Freibetr));
    }
    aus_.Zeile(Spalte43("LST-Grundlage lfd:", r.GrundlageLST));
    if (r.Alleinverdiener) aus_.Zeile("Alleinverdiener");
    aus_.Zeile(Spalte43("Lohnsteuerbetrag lfd:", r.LohnsteuerBetrag));
    if (r.GrundlLstSZ != 0) aus_.Zeile(Spalte43("LST-Grundlage Sonderzahlungen: ", r.GrundlLstSZ));
    if (r.LstSZ != 0) aus_.Zeile(Spalte43("Lohnsteuerbetrag Sonderzahlg.: ", r.LstSZ));
    // SonstSZLST is shown as tax when positive and as a deductible amount when negative; zero
    // gives no line.
    if (r.SonstSZLST > 0) aus_.Zeile(Spalte43("Lohnsteuer sonst. Sonderzahlg.:", r.SonstSZLST));
    if (r.SonstSZLST < 0) aus_.Zeile(Spalte43("Absetzbetrag Lohnsteuer:", r.SonstSZLST));
    aus_.Zeile(kStrich56);
    aus_.Zeile(Abzug56("Lohnsteuer:", r.LstGesamt));
    aus_.Zeile(Spalte56("NettoBetrag:", r.NettoBetrag));
    aus_.Zeile(kSummenstrich);
}

void Lohnzettel::PersonenText(const std::string& datei) {
    aus_.Zeile(KontierungTextdateiLesen(datei));
}

void Lohnzettel::NettoBisAuszahlung(const Abrechnungssatz& r) {
    if (r.ServiceEntgelt_eCard != 0) aus_.Zeile(Abzug56("Service-Entgelt e-Card:", r.ServiceEntgelt_eCard));
    // When the employee's expense text file exists, its text takes the place of the label, and the
    // amount stands alone in the amount column.
    if (r.Spesenersatz > 0) {
        const std::string datei = SpesenTextDatei(r.PersonalNr);
        if (DateiVerfuegbar(datei)) {
            PersonenText(datei);
            aus_.Zeile(std::string(44, ' ') + BetragSpalte(r.Spesenersatz, 12, 2));
        } else {
            aus_.Zeile(Spalte56("Spesenersatz:", r.Spesenersatz));
        }
    }
    if (r.Vorschuss != 0) {
        const std::string datei = VorschussTextDatei(r.PersonalNr);
        if (DateiVerfuegbar(datei)) {
            PersonenText(datei);
            // The empty label keeps the minus and the amount aligned beneath the vacation text.
            aus_.Zeile(Abzug56("", r.Vorschuss));
        } else {
            aus_.Zeile(Abzug56("Vorschuss:", r.Vorschuss));
        }
    }
    if (r.Exekution != 0) aus_.Zeile(Abzug56("Exekution:", r.Exekution));
    if (r.Krankensch > 0) aus_.Zeile(Abzug56("Einbehaltene freiwillige Beiträge:", r.Krankensch));
    aus_.Zeile(Spalte56("Auszahlungsbetrag:", r.Auszahlungsbetrag));
    aus_.Zeile(kDoppelstrich56);
    // These lines use 37 + 6 = 43 columns, so they end where the Spalte43 amounts end.
    aus_.Zeile(Aufgefuellt("BMVG-Beitrag:", 37) + BetragSpalte(r.BMVGbetrag, 6, 2));
    if (r.Zukunftssicherung != 0)
        aus_.Zeile(Aufgefuellt("Zukunftssicherung gem § 3:", 37) + BetragSpalte(r.Zukunftssicherung, 6, 2));
    if (r.AuslPensDG != 0) {
        aus_.Zeile("Arbeitgeberbeiträge an ausländische");
        aus_.Zeile(Aufgefuellt("   Pensionskassen (§ 26 Z 7):", 37) + BetragSpalte(r.AuslPensDG, 6, 2));
    }
}

void Lohnzettel::Summen(const Abrechnungssatz& r) {
    aus_.Zeile();
    // The title names the partial payroll up to which the sums run.
    aus_.Zeile((ausgabe2017_ ? "S U M M E N - bis Abrechnung-Teil " : "S U M M E N - bis Teil-Abrechnung ") +
               std::to_string(r.Teilabrechnung));
    aus_.Zeile(kStrich56);
    aus_.Zeile(Spalte56("Brutto Gesamtbetrag:", summen_.brutto));
    aus_.Zeile(Spalte56("Sozialversicherung Gesamtbetrag:", summen_.sv));
    aus_.Zeile(Spalte56("Lohnsteuer Gesamtbetrag:", summen_.lohnsteuer));
    aus_.Zeile(Spalte56("Netto Gesamtbetrag:", summen_.netto));
    aus_.Zeile(Spalte56("Auszahlungsbetrag gesamt:", summen_.auszahlung));
    aus_.Zeile(kDoppelstrich56);
}

}  // namespace

void GehaltsabrechnungBericht(std::string_view base, std::string_view suffix, std::int32_t vonMonat,
                              std::int32_t bisMonat, std::int32_t jahr, std::int32_t personalNrFilter) {
    // Only one month is reported. A range is announced and then reduced to its first month.
    if (bisMonat != vonMonat) Dialog().Meldung(kMeldungNurEinMonat);
    const std::int32_t monat = vonMonat;

    Berichtsdatei aus;
    // Without the files the report is closed while still empty, and no slip is written.
    if (!BerichtsdateienVerfuegbar(base, suffix)) {
        aus.Schliessen();
        return;
    }
    const std::vector<Personalsatz> personal = PersonalsaetzeLesen(BerichtsPersonaldatei());
    // A pay slip shows the payrolls of its month and the accounts up to it:
    // only the payrolls of the month are decoded.
    const Abrechnungsbestand abrechnungen = Abrechnungsbestand::Lesen(
        Satzdateiname(base, suffix), personalNrFilter, [&](std::int32_t m, std::int32_t j) { return m == monat && j == jahr; },
        [&](std::int32_t m, std::int32_t j) { return j < jahr || (j == jahr && m <= monat); });
    // The 2017 layout applies whenever the edition's report form is not the current one.
    Lohnzettel zettel(aus, Dienstgeberdaten, MbgmModus(), !AktuelleEdition().berichtsformAktuell, ExcelExport);
    for (const Personalsatz& p : personal) {
        // Employees are taken in employee-file order. An employee without a record of the month
        // writes nothing, because Dienstnehmer finds no record to write.
        if (personalNrFilter != 0 && personalNrFilter != p.PersonalNr) continue;
        zettel.Dienstnehmer(p, abrechnungen.Von(p.PersonalNr), abrechnungen.KontenVon(p.PersonalNr), monat, jahr);
    }
    aus.Schliessen();
}

}  // namespace qz
