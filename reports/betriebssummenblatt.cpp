/*
 * Accumulates payroll records in Betriebssummen, which holds 13 accumulators (the period, then
 * each month) of 36 row sums plus two DB/DZ-free amounts, and writes them as the company totals
 * sheet. BetriebssummenblattBericht probes the files, reads employees and payrolls, and passes
 * each matching record to Einspeisen. BetriebssummenblattSchreiben then prints the rows in order.
 * Rows 24 and 28 are derived in Zeilenwert from other sums. Rows 29 and 30 apply the rates from
 * the options dialog to row 28's monthly values after DbDzFreibetragsregel, so row 28 must be
 * written earlier in the same loop.
 */
#include "reports/betriebssummenblatt.h"

#include <string_view>
#include <vector>

#include "core/numconv.h"
#include "data/abrechnungsdatei.h"
#include "data/abrechnungswerte.h"
#include "data/personaldatei.h"
#include "data/satzdatei.h"
#include "reports/berichtsrahmen.h"
#include "reportui/berichtanzeigen.h"
#include "reportui/druoptform.h"

namespace qz {

namespace {

// The row labels, 28 characters each with their blanks.
constexpr const char* kBezeichnung[Betriebssummen::kZeilen] = {
    "Laufende Bezüge brutto      ",  // 1
    "Sonderzahlung               ",  // 2
    "Sonderzahlung SV-frei       ",  // 3
    "Sonstige Sonderzahlungen    ",  // 4
    "Bruttobezüge gesamt         ",  // 5
    "Sachbezüge                  ",  // 6
    "Sozialversicherungsfrei     ",  // 7
    "Sozialversicherungsgrundlage",  // 8
    "SV-Beiträge lfd. Bezüge     ",  // 9
    "SV-Grundlage Sonderzahlung  ",  // 10
    "SV-Beiträge Sonderzahlung   ",  // 11
    "SV-Beiträge sonst. Sonderzlg",  // 12
    "Service-Entgelt eCard       ",  // 13
    "SV-Beiträge DN gesamt       ",  // 14
    "Lohnsteuerfreibeträge       ",  // 15
    "Lohnsteuergrundlage         ",  // 16
    "Lohnsteuer                  ",  // 17
    "Lohnsteuer Freibetrag SZ    ",  // 18
    "Lohnsteuergrundlage SZ      ",  // 19
    "Lohnsteuer Sonderzahlung    ",  // 20
    "Lohnsteuer / Absetzbetrag   ",  // 21
    "Lohnsteuer gesamt           ",  // 22
    "Netto Auszahlungsbetrag     ",  // 23
    "Grundl. Mitarbeitervorsorge ",  // 24
    "Mitarbeitervorsorgebeitrag  ",  // 25
    "Freiwillige Beiträge § 16   ",  // 26
    "Pendlerpauschale § 16       ",  // 27
    "Grundlage DB DZ             ",  // 28
    "Dienstgeberbeitrag          ",  // 29
    "Dienstgeberzuschlag         ",  // 30
    "Auslandstätigkeit § 3       ",  // 31
    "Diäten, KM-Geld § 26        ",  // 32
    "Zukunftssicherung § 3       ",  // 33
    "Beitr.ausl.PensK (§ 26 Z 7) ",  // 34
    "Vorschuss                   ",  // 35
    "Exekution                   ",  // 36
};

// This is checked at compile time, so a label of the wrong width cannot shift the value columns.
consteval bool AlleBezeichnungen28() {
    for (const char* b : kBezeichnung)
        if (std::string_view(b).size() != 28) return false;
    return true;
}
static_assert(AlleBezeichnungen28(), "every row label is 28 characters wide");

// Row numbers are 1-based, as in the label table and the printed sheet.
constexpr int kZeileMvGrundlage = 24;
constexpr int kZeileMvBeitrag = 25;
constexpr int kZeileDbDzGrundlage = 28;
constexpr int kZeileDB = 29;
constexpr int kZeileDZ = 30;

// The record's value for a summed row (0 for the derived rows).
long double Satzwert(const Abrechnungssatz& r, int zeile) {
    // Rows 24, 28, 29 and 30 reach the default and add 0, because they are derived later. Rows 8,
    // 10 and 23 are computed from the record by helpers rather than read from one field.
    switch (zeile) {
        case 1: return r.Brutto;
        case 2: return r.Sonderzahlung;
        case 3: return r.SZSVfrei;
        case 4: return r.SonstSZ;
        case 5: return r.BruttoGesamt;
        case 6: return r.SachbezuegeAbre;
        case 7: return r.SVFreibetrag;
        case 8: return SvGrundlageLfd(r);
        case 9: return r.SV_DN_Gesamt;
        case 10: return SvGrundlageSZ(r);
        case 11: return r.SV_DN_SZ_Gesamt;
        case 12: return r.SonstSZSV;
        case 13: return r.ServiceEntgelt_eCard;
        case 14: return r.SV_AbzGes;
        case 15: return r.Freibetr;
        case 16: return r.GrundlageLST;
        case 17: return r.LohnsteuerBetrag;
        case 18: return r.LstFreibetragSZ;
        case 19: return r.GrundlLstSZ;
        case 20: return r.LstSZ;
        case 21: return r.SonstSZLST;
        case 22: return r.LstGesamt;
        case 23: return NettoNachECard(r);
        case 25: return r.BMVGbetrag;
        case 26: return r.Krankensch;
        case 27: return r.NormArbeitszeit;
        case 31: return r.AuslandsTaet;
        case 32: return r.Spesenersatz;
        case 33: return r.Zukunftssicherung;
        case 34: return r.AuslPensDG;
        case 35: return r.Vorschuss;
        case 36: return r.Exekution;
        default: return 0;
    }
}

// A rate of the options dialog in percent (decimal comma).
long double Satz(const ui::Edit& feld) { return StrToFloat(feld.Text()); }

// 210 is the 28-character label plus 13 value columns of 14 characters each.
const std::string kStrich(210, '_');

}  // namespace

std::string LohnkontoZeitraumZeile(std::int32_t vonMonat, std::int32_t bisMonat, std::int32_t jahr) {
    // A period ending in December is written as dates from the 1st of vonMonat to 31 December. Any
    // other period is written as month numbers, e.g. "Für den Zeitraum von:  1 bis  3/2018".
    if (bisMonat == 12)
        return "Für den Zeitraum von: 1." + ZahlSpalte(vonMonat, 2) + ". bis 31." + ZahlSpalte(bisMonat, 2) + "." +
               ZahlSpalte(jahr, 4);
    return "Für den Zeitraum von: " + ZahlSpalte(vonMonat, 2) + " bis " + ZahlSpalte(bisMonat, 2) + "/" +
           ZahlSpalte(jahr, 4);
}

void Betriebssummen::Einspeisen(const Abrechnungssatz& r) {
    const int m = r.Monat;
    // The month indexes the accumulators, so a month outside 1..12 is skipped rather than written
    // past the arrays.
    if (m < 1 || m > 12) return;
    // Each record goes into its month and into accumulator 0, so the period column is the sum of
    // the month columns.
    for (int a : {m, 0}) {
        for (int zeile = 1; zeile <= kZeilen; ++zeile) {
            Real48& s = summen_[a][zeile - 1];
            s = s + Satzwert(r, zeile);
        }
        // The amount free of DB, DZ and municipal tax is summed apart from the row sums, because
        // it only enters the DB DZ basis.
        dbDzFrei_[a] = dbDzFrei_[a] + r.DbDzKommStFreierBetrag;
        // The pay of an employee over 60 leaves the basis whole: the part of
        // it that is free of DB and DZ anyway is already deducted above.
        if (r.ueberSechzig)
            ueberSechzig_[a] =
                ueberSechzig_[a] + r.BruttoGesamt + r.SachbezuegeAbre - r.SonstSZ - r.DbDzKommStFreierBetrag;
    }
}

// Basis = gross total (row 5) + benefits in kind (row 6) − the free amount − other special
// payments (row 4) − over-sixty pay. For 3000 gross, 100 benefits and 50 free amount, this gives
// 3050. If that employee is over 60, ueberSechzig_ also holds 3050, so the basis is 0.
long double Betriebssummen::DbDzGrundlage(int a) const {
    const auto& s = summen_[a];
    return static_cast<long double>(s[5 - 1]) + s[6 - 1] - dbDzFrei_[a] - s[4 - 1] - ueberSechzig_[a];
}

long double Betriebssummen::Zeilenwert(int zeile, int a) const {
    // Row 24 is worked back from the contribution in row 25 at 1.53 percent: a contribution of 153
    // gives a basis of 10000.
    if (zeile == kZeileMvGrundlage) return summen_[a][kZeileMvBeitrag - 1] * (1 / 1.53L) * 100;
    if (zeile == kZeileDbDzGrundlage) return DbDzGrundlage(a);
    return summen_[a][zeile - 1];
}

void BetriebssummenblattSchreiben(Berichtsdatei& aus, const Betriebssummen& summen, const DienstgeberTexte& dg,
                                  std::int32_t vonMonat, std::int32_t bisMonat, std::int32_t jahr, bool excel) {
    // In Excel layout every field is followed by ';'. In text layout the fixed column widths alone
    // separate the fields.
    const std::string trenner = excel ? ";" : "";
    aus.Zeile("BETRIEBSSUMMENBLATT");
    aus.Zeile("Dienstgeber: " + dg.DGAnrede + " " + dg.DGName);
    if (!dg.DGOrt.empty()) aus.Zeile(dg.DGPlz + " " + dg.DGOrt + ", " + dg.DGStrasse);
    aus.Zeile(LohnkontoZeitraumZeile(vonMonat, bisMonat, jahr));
    aus.Zeile(kStrich);

    std::string kopf = "Bezeichnung                 ";
    // The text head's "   Gesamtsumme / Monat:    1" is exactly 28 characters, two 14-character
    // columns, so month 1 lines up with the later ZahlSpalte(m, 14) headings.
    kopf += excel ? ";Gesamtsumme;Monat: 1;" : "   Gesamtsumme / Monat:    1";
    for (int m = 2; m <= 12; ++m) kopf += ZahlSpalte(m, 14) + trenner;
    aus.Zeile(kopf);
    aus.Zeile(kStrich);

    // The monthly bases after the allowance rule, filled with row 28.
    std::array<long double, 13> freibetragsgrundlage{};
    // Rows are written in ascending order, which row 29 and row 30 depend on: they read
    // freibetragsgrundlage, which only row 28 fills.
    for (int zeile = 1; zeile <= Betriebssummen::kZeilen; ++zeile) {
        std::string text = std::string(kBezeichnung[zeile - 1]) + trenner;
        if (zeile == kZeileDB || zeile == kZeileDZ) {
            // The rate is read from the dialog again for every value, so text that is not a number
            // stops the sheet after the rows already written.
            const ui::Edit& feld = zeile == kZeileDB ? DruOptForm().DBedit : DruOptForm().DZedit;
            long double summe = 0;
            for (int m = 1; m <= 12; ++m) summe += freibetragsgrundlage[m];
            // The period value of DB and DZ is the sum of the monthly bases after the allowance
            // rule, not the rule applied to the period total. Months of 1000 and 2000 at rate
            // "3,9" give 117.00.
            text += BetragSpalte(summe * Satz(feld) / 100, 14, 2) + trenner;
            for (int m = 1; m <= 12; ++m)
                text += BetragSpalte(freibetragsgrundlage[m] * Satz(feld) / 100, 14, 2) + trenner;
        } else {
            for (int a = 0; a <= 12; ++a) {
                const long double wert = summen.Zeilenwert(zeile, a);
                // Only the monthly basis values go through the allowance rule. The period value of
                // row 28 is printed and kept as it is, and index 0 of freibetragsgrundlage stays
                // 0.
                if (zeile == kZeileDbDzGrundlage && a > 0)
                    freibetragsgrundlage[a] = DbDzFreibetragsregel(wert);
                text += BetragSpalte(wert, 14, 2) + trenner;
            }
        }
        aus.Zeile(text);
    }
    aus.Zeile(kStrich);
    aus.Zeile();
}

void BetriebssummenblattBericht(std::string_view base, std::string_view suffix, std::int32_t vonMonat,
                                std::int32_t bisMonat, std::int32_t jahr, std::int32_t personalNrFilter) {
    Berichtsdatei aus;
    if (!BerichtsdateienVerfuegbar(base, suffix)) {
        aus.Schliessen();
        return;
    }
    const std::vector<Personalsatz> personal = PersonalsaetzeLesen(BerichtsPersonaldatei());
    // The personnel filter is also passed to the reading of the payroll file.
    const Abrechnungsbestand abrechnungen = Abrechnungsbestand::Lesen(Satzdateiname(base, suffix), personalNrFilter);
    Betriebssummen summen;
    for (const Personalsatz& p : personal) {
        // A filter of 0 takes every employee of the employee file.
        if (personalNrFilter != 0 && personalNrFilter != p.PersonalNr) continue;
        for (const Abrechnungssatz& r : abrechnungen.Von(p.PersonalNr)) {
            // A record is summed only when it belongs to the employee, falls in the year and lies
            // in vonMonat..bisMonat, main and partial payrolls alike.
            if (r.PersonalNr == p.PersonalNr && r.Jahr == jahr && r.Monat >= vonMonat && r.Monat <= bisMonat)
                summen.Einspeisen(r);
        }
    }
    // ExcelExport chooses between the ';'-separated layout and the fixed-column layout.
    BetriebssummenblattSchreiben(aus, summen, Dienstgeberdaten, vonMonat, bisMonat, jahr, ExcelExport);
    aus.Schliessen();
}

}  // namespace qz
