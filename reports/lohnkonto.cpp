/*
 * Writes one wage account per employee. LohnkontoBericht reads the employee and payroll files and
 * hands each employee's payrolls to one Lohnkonten object. That object picks the rows of the
 * wanted year and months and writes a head, three tables and footnotes. Tables 1 and 3 are built
 * from arrays of field getters passed through Betragsspalten, which writes each row and returns
 * the total row. Table 2 is built by hand because it mixes amounts, a number column and free text.
 * Excel mode, read once, puts ';' between columns instead of fixed-width spacing.
 */
#include "reports/lohnkonto.h"

#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/helpers.h"
#include "data/abrechnungsdatei.h"
#include "data/dienstgebersatz.h"
#include "data/personaldatei.h"
#include "data/satzdatei.h"
#include "editions/edition.h"
#include "reports/berichtsrahmen.h"
#include "reports/betriebssummenblatt.h"
#include "reportui/berichtanzeigen.h"

namespace qz {

namespace {

// The single rule encloses each table heading and opens the total row; the double rule closes each
// table (see Zeilenfuss).
const std::string kRegel(210, '_');
const std::string kDoppelregel(210, '=');

using R = const Abrechnungssatz&;
using Feld = long double (*)(R);

// Values derived from a payroll record.
long double SvGrundlageLfd(R r) {
    // Moves the part above the maximum from one base to the other; SvGrundlageSZ moves the same
    // amount the opposite way, so the two results add up to the two stored bases. Example: base
    // 3000, ueberMax 200, Sueberschreitung 50 gives 3150 here; with a special-payment base of 1000
    // it gives 850 there, and 3150 + 850 = 4000. The cast makes the arithmetic long double before
    // the fields are added.
    return static_cast<long double>(r.SVBeitragsgrundlage) + r.ueberMaxSVBeitrGrdlSZ - r.Sueberschreitung;
}
long double SvGrundlageSZ(R r) {
    return static_cast<long double>(r.SVBeitragsGrundlageSonderzahlung) + r.Sueberschreitung -
           r.ueberMaxSVBeitrGrdlSZ;
}
// The Netto column of table 1 shows this value, with the e-card fee already taken off, not the
// stored NettoBetrag.
long double NettoNachECard(R r) { return static_cast<long double>(r.NettoBetrag) - r.ServiceEntgelt_eCard; }
// The severance-fund contribution is 1.53 % of its basis.
long double MvGrundlage(long double beitrag) { return beitrag * (1.0L / 1.53L) * 100; }
// Returns 0 for an employee flagged ueberSechzig, so that employee adds nothing to the DB/DZ total
// of table 2. Otherwise it is gross total plus benefits in kind less the DB/DZ/municipal-tax-free
// amount, e.g. 2500 + 100 - 200 = 2400.
long double DbDzGrundlage(R r) {
    if (r.ueberSechzig) return 0;
    return static_cast<long double>(r.BruttoGesamt) + r.SachbezuegeAbre - r.DbDzKommStFreierBetrag;
}

// Table 1: the payroll from gross to net.
const Feld kTabelle1[] = {
    [](R r) -> long double { return r.Brutto; },
    [](R r) -> long double { return r.Sonderzahlung; },
    [](R r) -> long double { return r.SZSVfrei; },
    [](R r) -> long double { return r.SonstSZ; },
    [](R r) -> long double { return r.BruttoGesamt; },
    [](R r) -> long double { return r.SachbezuegeAbre; },
    [](R r) -> long double { return r.SVFreibetrag; },
    &SvGrundlageLfd,
    [](R r) -> long double { return r.SV_DN_Gesamt; },
    &SvGrundlageSZ,
    [](R r) -> long double { return r.SV_DN_SZ_Gesamt; },
    [](R r) -> long double { return r.SonstSZSV; },
    [](R r) -> long double { return r.SV_AbzGes; },
    [](R r) -> long double { return r.ServiceEntgelt_eCard; },
    [](R r) -> long double { return r.Freibetr; },
    [](R r) -> long double { return r.GrundlageLST; },
    [](R r) -> long double { return r.LohnsteuerBetrag; },
    [](R r) -> long double { return r.LstFreibetragSZ; },
    [](R r) -> long double { return r.GrundlLstSZ; },
    [](R r) -> long double { return r.LstSZ; },
    [](R r) -> long double { return r.SonstSZLST; },
    [](R r) -> long double { return r.LstGesamt; },
    &NettoNachECard,
};

// Table 3: from net to the amount paid out.
const Feld kTabelle3[] = {
    [](R r) -> long double { return r.Spesenersatz; },
    [](R r) -> long double { return r.Vorschuss; },
    [](R r) -> long double { return r.Exekution; },
    [](R r) -> long double { return r.Krankensch; },
    [](R r) -> long double { return r.Auszahlungsbetrag; },
};

// Writes all wage accounts of one report into one Berichtsdatei. A single instance has to serve
// every employee in turn, because erstesKonto_ decides whether an account begins with a page
// break.
class Lohnkonten {
public:
    // Excel mode, report form and mbgm mode are copied into const flags here, so every account of
    // one report uses the same layout.
    Lohnkonten(Berichtsdatei& aus, int von, int bis, int jahr)
        : aus_(aus), von_(von), bis_(bis), jahr_(jahr), excel_(ExcelExport),
          vorjahresform_(!AktuelleEdition().berichtsformAktuell), mbgm_(MbgmModus()) {}

    void Dienstnehmer(const Personalsatz& p, std::span<const Abrechnungssatz> saetze);

private:
    void Kopf(const Personalsatz& p);
    void Tabelle1(const std::vector<const Abrechnungssatz*>& zeilen);
    void Tabelle2(const std::vector<const Abrechnungssatz*>& zeilen);
    void Tabelle3(const std::vector<const Abrechnungssatz*>& zeilen);
    void Fussnoten();
    // Empty in text mode, where fixed column widths keep the alignment; ';' when exporting for
    // Excel.
    std::string_view Trenner() const { return excel_ ? ";" : ""; }
    // The month, '*' for a partial payroll, the separator.
    std::string Zeilenanfang(R r) const {
        // The prefix is three characters plus the separator: a 2-wide month, then '*' for a
        // partial payroll or a blank. Amounts are appended directly after it.
        std::string zeile = ZahlSpalte(r.Monat, 2);
        zeile.reserve(256);
        zeile += r.Teilabrechnung > 0 ? '*' : ' ';
        zeile += Trenner();
        return zeile;
    }
    void Kopfzeilen(std::initializer_list<const char*> text, const char* excel);
    void Zeilenfuss(const std::string& summen);

    Berichtsdatei& aus_;
    // A payroll is listed only if its year equals jahr_ and its month lies in von_..bis_, both
    // ends included.
    const int von_, bis_, jahr_;
    const bool excel_, vorjahresform_, mbgm_;
    // True until the first account is finished. Kopf uses it to leave out the page break before
    // the first account.
    bool erstesKonto_ = true;
};

// Keeps the employee's payrolls in the order of saetze, then writes the account. An employee
// without a matching payroll still gets the head, tables with a zero total row and the footnotes.
void Lohnkonten::Dienstnehmer(const Personalsatz& p, std::span<const Abrechnungssatz> saetze) {
    std::vector<const Abrechnungssatz*> zeilen;
    for (const Abrechnungssatz& r : saetze) {
        // The personal number is checked again here even though the caller passes only that
        // employee's payrolls.
        if (r.PersonalNr == p.PersonalNr && r.Jahr == jahr_ && r.Monat >= von_ && r.Monat <= bis_)
            zeilen.push_back(&r);
    }
    Kopf(p);
    Tabelle1(zeilen);
    Tabelle2(zeilen);
    Tabelle3(zeilen);
    Fussnoten();
    erstesKonto_ = false;
}

void Lohnkonten::Kopf(const Personalsatz& p) {
    // The first account gets no page break; in Excel mode it is preceded by a blank line. Later
    // accounts start on a new page: through a page-break call for Excel, or a form feed before the
    // title in text mode.
    if (erstesKonto_) {
        if (excel_) aus_.Zeile();
        aus_.Zeile("LOHN / GEHALTS-KONTO");
    } else if (excel_) {
        aus_.Seitenwechsel();
        aus_.Zeile("LOHN / GEHALTS-KONTO");
    } else {
        aus_.Zeile("\fLOHN / GEHALTS-KONTO");
    }
    const DienstgeberTexte& dg = Dienstgeberdaten;
    aus_.Zeile("Dienstgeber: " + dg.DGAnrede + " " + dg.DGName);
    // The address line is left out when no place is stored.
    if (!dg.DGOrt.empty()) aus_.Zeile(dg.DGPlz + " " + dg.DGOrt + ", " + dg.DGStrasse);
    aus_.Zeile();
    aus_.Zeile(LohnkontoZeitraumZeile(von_, bis_, jahr_));
    aus_.Zeile("Personal Nr: " + std::to_string(p.PersonalNr));
    aus_.Zeile("Name: " + p.FamName + " " + p.Vorname + ", " + p.Ort);
    aus_.Zeile("Sozialversicherungsträger: " + KrankenkassenName(p.SVtraeger));
    // The current form in mbgm mode shows the employment group; every other case shows the
    // contribution group.
    if (mbgm_ && !vorjahresform_) {
        aus_.Zeile("Versicherungs-Nr: " + p.SVNr + " Beschäftigtengruppe: " + p.mBSGR);
    } else {
        aus_.Zeile("Versicherungs-Nr: " + p.SVNr + " BeitragsGruppe: " + p.Beitragsgruppe);
    }
    aus_.Zeile((vorjahresform_ ? "Ein-/Austrittsdatum: " : "Info Ein-Austritt: ") + p.EinAustrittsDatum);
}

// Writes either the text heading lines or the single Excel heading line, with a rule above and
// below.
void Lohnkonten::Kopfzeilen(std::initializer_list<const char*> text, const char* excel) {
    aus_.Zeile(kRegel);
    if (excel_) {
        aus_.Zeile(excel);
    } else {
        for (const char* z : text) aus_.Zeile(z);
    }
    aus_.Zeile(kRegel);
}

void Lohnkonten::Zeilenfuss(const std::string& summen) {
    aus_.Zeile(kRegel);
    // In Excel the leading ';' leaves the month column empty, so the totals sit under the amounts.
    // In text mode the separator is empty and the 12-wide first total covers the 3-character month
    // prefix plus the first 9-wide column.
    aus_.Text(Trenner());
    aus_.Zeile(summen);
    aus_.Zeile(kDoppelregel);
}

// The rows and the total row of a table whose columns are all amounts.
template <std::size_t N, typename Anfang>
std::string Betragsspalten(const Feld (&felder)[N], const std::vector<const Abrechnungssatz*>& zeilen,
                           std::string_view trenner, const Anfang& anfang, Berichtsdatei& aus) {
    // The totals start at zero, so an empty period still produces a total row of zeros.
    std::array<long double, N> summe{};
    for (const Abrechnungssatz* r : zeilen) {
        // The prefix already ends with the separator, so a separator is added only between
        // amounts, never before the first one.
        std::string zeile = anfang(*r);
        for (std::size_t i = 0; i < N; ++i) {
            const long double wert = felder[i](*r);
            // The totals add the values exactly as the getters return them; each getter is called
            // once per row.
            summe[i] += wert;
            if (i > 0) zeile += trenner;
            BetragSpalteAnhaengen(zeile, wert, 9, 2);
        }
        aus.Zeile(zeile);
    }
    std::string summen;
    // The first total is 12 wide so that it lines up under the month prefix plus the first 9-wide
    // amount column.
    BetragSpalteAnhaengen(summen, summe[0], 12, 2);
    for (std::size_t i = 1; i < N; ++i) {
        summen += trenner;
        BetragSpalteAnhaengen(summen, summe[i], 9, 2);
    }
    return summen;
}

void Lohnkonten::Tabelle1(const std::vector<const Abrechnungssatz*>& zeilen) {
    // The two forms differ only in the note '(Details s. unten)' under Btto. In both, the headings
    // must keep the order of kTabelle1.
    if (vorjahresform_) {
        Kopfzeilen({"Monat   Btto       SZ   SZSVfr    Sonst     Btto    Sachb     SVfr    SVgrd       SV   SVGrdl    "
                    "SV-SZ    Sonst   SV-Ges   e-Card    Freib  LSTGrdl      LST    LSTfr   LSTgrd    LstSZ   LST      "
                    "LSTges    Netto",
                    "                                     SZ      Ges                        Lfd      Lfd       SZ     "
                    "           SZ                                                    SZ       SZ            Absetzbetr."},
                   "Monat;Btto;SZ;SZSVfrei;Sonst SZ;Btto Ges;Sachbez;SVfrei;SVgrd lfd;SV lfd;SVGrdl SZ;SV-SZ;Sonst "
                   "SZ;SV-Ges;e-Card;Freib;LSTGrdl;LST;LSTfr SZ;LSTgrd SZ;LstSZ;LSTsSZ;LSTges;Netto");
    } else {
        Kopfzeilen({"Monat   Btto       SZ   SZSVfr    Sonst     Btto    Sachb     SVfr    SVgrd       SV   SVGrdl    "
                    "SV-SZ    Sonst   SV-Ges   e-Card    Freib  LSTGrdl      LST    LSTfr   LSTgrd    LstSZ   LST      "
                    "LSTges    Netto",
                    "        (Details s. unten)           SZ      Ges                        Lfd      Lfd       SZ     "
                    "           SZ                                                    SZ       SZ            Absetzbetr."},
                   "Monat;Btto (Details s. unten);SZ;SZSVfrei;Sonst SZ;Btto Ges;Sachbez;SVfrei;SVgrd lfd;SV "
                   "lfd;SVGrdl SZ;SV-SZ;Sonst SZ;SV-Ges;e-Card;Freib;LSTGrdl;LST;LSTfr SZ;LSTgrd "
                   "SZ;LstSZ;LSTsSZ;LSTges;Netto");
    }
    // The 23 getters of kTabelle1 match the 23 amount headings after Monat, in the same order.
    Zeilenfuss(Betragsspalten(kTabelle1, zeilen, Trenner(), [this](R r) { return Zeilenanfang(r); }, aus_));
}

// Built by hand because Betriebsstätte is a whole-number column with no total and each row ends
// with free-text remarks.
void Lohnkonten::Tabelle2(const std::vector<const Abrechnungssatz*>& zeilen) {
    Kopfzeilen({"Monat     MV       MV fw Beitr   Pausch Betriebs   Grundl Auslands   Diäten Zukunfts  a.PensK  "
                "Bemerkungen",
                "      Grundl    Beitr      §16      §16   stätte    DB DZ Tätig §3   km §26 sich. §3   §26 Z7"},
               "Monat;MV Grundlage;MV Beitrag;freiw Beiträge §16;Pendlerpauschale §16;Betriebsstätte;Grundlage DB "
               "DZ;Auslandstätigkeit §3;Diäten Km-Geld §26;Zukunftssich. §3;ausl.Pensionskassen §26 Z7;Bemerkungen");
    const std::string_view t = Trenner();
    long double mvGrundlage = 0, mvBeitrag = 0, freiwillig = 0, pendler = 0, dbDz = 0, ausland = 0, spesen = 0,
                zukunft = 0, pension = 0;
    for (const Abrechnungssatz* z : zeilen) {
        R r = *z;
        // The MV basis is worked back from the contribution, e.g. 15.30 / 1.53 * 100 = 1000.
        const long double mv = MvGrundlage(r.BMVGbetrag);
        mvGrundlage += mv;
        // The total adds the contribution rounded to two places, while the row shows the stored
        // value.
        mvBeitrag += AufZweiStellenRunden(r.BMVGbetrag);
        freiwillig += r.Krankensch;
        pendler += r.NormArbeitszeit;
        const long double grundlage = DbDzGrundlage(r);
        dbDz += grundlage;
        ausland += r.AuslandsTaet;
        spesen += r.Spesenersatz;
        zukunft += r.Zukunftssicherung;
        pension += r.AuslPensDG;
        std::string zeile = Zeilenanfang(r);
        // Appends a 9-wide amount followed by the separator. The last amount column is appended
        // without this helper, so no separator comes before the remarks spacing.
        auto betrag = [&](long double wert) {
            BetragSpalteAnhaengen(zeile, wert, 9, 2);
            zeile += t;
        };
        betrag(mv);
        betrag(r.BMVGbetrag);
        betrag(r.Krankensch);
        betrag(r.NormArbeitszeit);
        zeile += ZahlSpalte(r.gehoertZuStandort, 9);
        zeile += t;
        // For over-sixty employees a plain 0 is shown instead of an amount. DbDzGrundlage already
        // returned 0 for them, so the dbDz total is unchanged.
        if (r.ueberSechzig) {
            zeile += ZahlSpalte(0, 9);
            zeile += t;
        } else {
            betrag(grundlage);
        }
        betrag(r.AuslandsTaet);
        betrag(r.Spesenersatz);
        betrag(r.Zukunftssicherung);
        BetragSpalteAnhaengen(zeile, r.AuslPensDG, 9, 2);
        // The remarks follow a ';' in Excel and two blanks in text mode.
        zeile += excel_ ? ";" : "  ";
        zeile += r.Bemerkungen;
        aus_.Zeile(zeile);
    }
    std::string summen;
    BetragSpalteAnhaengen(summen, mvGrundlage, 12, 2);
    for (const long double summe : {mvBeitrag, freiwillig, pendler}) {
        summen += t;
        BetragSpalteAnhaengen(summen, summe, 9, 2);
    }
    summen += t;
    // Nine blanks hold the place of the Betriebsstätte column, which has no total, so the totals
    // after it stay under their columns.
    summen.append(9, ' ');
    for (const long double summe : {dbDz, ausland, spesen, zukunft, pension}) {
        summen += t;
        BetragSpalteAnhaengen(summen, summe, 9, 2);
    }
    Zeilenfuss(summen);
}

void Lohnkonten::Tabelle3(const std::vector<const Abrechnungssatz*>& zeilen) {
    Kopfzeilen({"Monat Spesen    - Vor    - Exe - fw.Btr   Auszlg   ",
                "      ersatz   schuss   kution     § 16   betrag   "},
               "Monat;+Spesenersatz;-Vorschuss;-Exekution;-einbeh. freiw. Beiträge § 16;=Auszahlungsbetrag");
    // Table 3 uses the same row and total builder as table 1, with the five getters of kTabelle3
    // in heading order.
    Zeilenfuss(Betragsspalten(kTabelle3, zeilen, Trenner(), [this](R r) { return Zeilenanfang(r); }, aus_));
}

// The footnotes close every account. The last line appears only when the current edition has
// lohnkontenDetails set.
void Lohnkonten::Fussnoten() {
    aus_.Zeile("*) Teilabrechnung");
    aus_.Zeile(
        "Zahltag soweit nicht anders vermerkt: laut gesetzlicher Fälligkeit (Angestellte: der Letzte des lfd "
        "Monats, Arbeiter: kollektivvertragliche Fälligkeit)");
    aus_.Zeile("Betriebsstätten lt Bericht \"STANDORT-DATEN\"");
    if (AktuelleEdition().lohnkontenDetails)
        aus_.Zeile("Details der Lohnarten von den lfd. Bezügen sehen Sie im Bericht \"Lohnkonten-Details\"");
}

}  // namespace

void LohnkontoBericht(std::string_view base, std::string_view suffix, std::int32_t vonMonat, std::int32_t bisMonat,
                      std::int32_t jahr, std::int32_t personalNrFilter, std::int32_t art) {
    // Only kind 1 is handled separately; any other value of art writes wage accounts.
    if (art == kBetriebssummenblattArt) {
        // The totals sheet alone: all taken employees' payrolls summed.
        BetriebssummenblattBericht(base, suffix, vonMonat, bisMonat, jahr, personalNrFilter);
        return;
    }
    Berichtsdatei aus;
    // If the input files are not available, the report is closed without any account written.
    if (!BerichtsdateienVerfuegbar(base, suffix)) {
        aus.Schliessen();
        return;
    }
    const std::vector<Personalsatz> personal = PersonalsaetzeLesen(BerichtsPersonaldatei());
    // personalNrFilter is also passed when reading, so the store may already be reduced to that
    // employee.
    const Abrechnungsbestand abrechnungen = Abrechnungsbestand::Lesen(Satzdateiname(base, suffix), personalNrFilter);
    // A single Lohnkonten serves the whole loop, so page breaks fall only between accounts.
    Lohnkonten konten(aus, vonMonat, bisMonat, jahr);
    for (const Personalsatz& p : personal) {
        // A filter of 0 takes every employee, in the order of the employee file.
        if (personalNrFilter != 0 && personalNrFilter != p.PersonalNr) continue;
        konten.Dienstnehmer(p, abrechnungen.Von(p.PersonalNr));
    }
    aus.Schliessen();
}

}  // namespace qz
