/*
 * Writes the monthly wage-tax, DB, DZ and municipal-tax statement. The entry function reads
 * options from the print dialog and checks the rates. It then adds up each employee's payrolls of
 * the period in a Summen value and hands employee blocks, the grand total, the tax basis and the
 * transfer list to one Monatsbericht. Monatsbericht formats everything into a Berichtsdatei and
 * must be called in report order: Kopf, Dienstnehmer per printed employee, Summenblock,
 * Basisblock, Ueberweisungsliste. The vorjahresform flag, fixed for the whole statement, selects
 * indentation, column widths and rule styles. A cost-centre filter limits the sums to that cost
 * centre and skips the allowance rule.
 */
#include "reports/lohnsteuer_db_dz.h"

#include <algorithm>
#include <string>
#include <vector>

#include "calc/dienstgeberabgaben.h"
#include "core/helpers.h"
#include "core/numconv.h"
#include "data/abrechnungsdatei.h"
#include "data/dienstgebersatz.h"
#include "data/personaldatei.h"
#include "data/satzdatei.h"
#include "editions/edition.h"
#include "reports/berichtsrahmen.h"
#include "reports/kontierung.h"
#include "reportui/druoptform.h"
#include "ui/dialogs.h"

namespace qz {
namespace {

// A width of 72 matches the six 12-wide amount columns of a Summen row; the 80-wide rule frames
// the cost-centre title.
const std::string kLinie72(72, '_');
const std::string kStrich72(72, '-');
const std::string kDoppel72(72, '=');
const std::string kLinie80(80, '_');
const std::string kStrich53(53, '-');
const std::string kKostenstelleTitel = "F Ü R   K O S T E N S T E L L E   N R. ";
const std::string kKalkulatorisch = "NUR FÜR KALKULATORISCHE ZWECKE";

// Right-aligns text in breite columns. Longer text is returned whole, not cut: 'Huber' at width 12
// gets 7 leading blanks.
std::string Rechts(std::string_view text, std::size_t breite) {
    std::string s(text.size() < breite ? breite - text.size() : 0, ' ');
    s += text;
    return s;
}

// The six printed amounts and the pay free of DB, DZ and municipal tax.
struct Summen {
    // The six amounts printed per employee and in the totals, in column order.
    long double brutto = 0, sonderzahlung = 0, szSVfrei = 0, sonstSZ = 0, lohnsteuer = 0, sachbezuege = 0;
    // Pay free of DB, DZ and municipal tax. It is added up but has no printed column; it only
    // lowers the basis.
    long double frei = 0;

    void Addieren(const Summen& s) {
        brutto += s.brutto;
        sonderzahlung += s.sonderzahlung;
        szSVfrei += s.szSVfrei;
        sonstSZ += s.sonstSZ;
        lohnsteuer += s.lohnsteuer;
        sachbezuege += s.sachbezuege;
        frei += s.frei;
    }
    // Used to skip employees with nothing to show. frei is left out, and amounts that cancel, e.g.
    // +100 and -100, also count as zero.
    long double Gedruckt() const { return brutto + sonderzahlung + szSVfrei + sonstSZ + lohnsteuer + sachbezuege; }
    // Six 12-wide columns give 72 characters, the width of kLinie72.
    std::string Zeile() const {
        return BetragSpalte(brutto, 12, 2) + BetragSpalte(sonderzahlung, 12, 2) + BetragSpalte(szSVfrei, 12, 2) +
               BetragSpalte(sonstSZ, 12, 2) + BetragSpalte(lohnsteuer, 12, 2) + BetragSpalte(sachbezuege, 12, 2);
    }
};

class Monatsbericht {
public:
    Monatsbericht(Berichtsdatei& aus, bool vorjahresform, const std::string& kostenstelleText, bool mitKontierung,
                  bool mitDGA)
        : aus_(aus),
          vorjahresform_(vorjahresform),
          kostenstelle_(kostenstelleText),
          kontierung_(mitKontierung),
          dga_(mitDGA) {}

    // Only the first month of the period is shown, even when several months are covered. The
    // cost-centre block appears only when a cost centre was entered.
    void Kopf(std::int32_t monat, std::int32_t jahr) {
        const DienstgeberTexte& dg = Dienstgeberdaten;
        aus_.Zeile("LOHNSTEUER, DB, DZ, KOMMUNALSTEUER");
        if (!kostenstelle_.empty()) {
            aus_.Zeile(kLinie80);
            aus_.Zeile(kKostenstelleTitel + kostenstelle_);
            aus_.Zeile(kKalkulatorisch);
            aus_.Zeile(kLinie80);
        }
        aus_.Zeile("Dienstgeber: " + dg.DGAnrede + " " + dg.DGName);
        // The vorjahresform layout prints the address line even when no place is stored; the
        // current form leaves it out then.
        if (vorjahresform_ || !dg.DGOrt.empty()) aus_.Zeile(dg.DGPlz + " " + dg.DGOrt + ", " + dg.DGStrasse);
        aus_.Zeile("Finanzamt / Steuernummer: " + dg.DGSteuernummer);
        aus_.Zeile(kLinie72);
        aus_.Zeile("für Monat/Jahr: " + std::to_string(monat) + "/" + std::to_string(jahr));
        aus_.Zeile(kLinie72);
        // The heading asks MbgmModus itself, while Dienstnehmer gets the mode from the caller.
        if (!vorjahresform_ && MbgmModus())
            aus_.Zeile("Name und Vorname Beschäftigtengruppe  Beitr.Zeit     lfd.Nr.         EUR");
        else
            aus_.Zeile("      Zuname     Vorname  Beitragsgruppe Beitr.Zeit lfd.Nr    ");
        aus_.Zeile("      Brutto   SonderZlg  SZ SV-frei    sonst SZ  Lohnsteuer Sachbez/Trg");
        aus_.Zeile(kLinie72);
    }

    void Dienstnehmer(const Personalsatz& p, const Summen& s, std::int32_t erster, std::int32_t letzter,
                      std::int32_t jahr, bool mbgm) {
        // The surname is cut to 12 and the first name to 11 characters, each right-aligned in 12,
        // so at least one blank always separates the two names.
        std::string z = Rechts(std::string_view(p.FamName).substr(0, 12), 12) +
                        Rechts(std::string_view(p.Vorname).substr(0, 11), 12);
        if (vorjahresform_)
            z += " " + Rechts(p.Beitragsgruppe, 15);
        else if (mbgm)
            z += " " + Rechts(p.mBSGR, 11) + " ";
        else
            z += "  " + Rechts(p.Beitragsgruppe, 10) + " ";
        // The period runs from the first to the last month that had payrolls, e.g. months 2 and 5
        // give a 3-wide 2, '-', a 2-wide 5, then '/' and the year. The personnel number is 7 wide
        // in the vorjahresform layout and 12 wide otherwise.
        z += ZahlSpalte(erster, 3) + "-" + ZahlSpalte(letzter, 2) + "/" + ZahlSpalte(jahr, 4) +
             ZahlSpalte(p.PersonalNr, vorjahresform_ ? 7 : 12);
        aus_.Zeile(z);
        aus_.Zeile(s.Zeile());
        aus_.Zeile(kStrich72);
    }

    void Summenblock(const Summen& s) {
        aus_.Zeile("Summen:");
        aus_.Zeile(s.Zeile());
        aus_.Zeile(kDoppel72);
    }

    // basisVorher is the raw sum and basis the value after the allowance rule; under a cost-centre
    // filter the two are equal. The over-sixty line needs both basisVorher and ueber60 to be
    // positive, and the Basis line needs a positive basis.
    void Basisblock(long double basisVorher, long double basis, long double ueber60, bool freibetragsnotiz) {
        const std::string formel = "          + SV-freie SonderZlg + Sachbezüge";
        const std::string gleich = "          - DB,DZ,KommSt-freie Bezüge =                 ";
        if (vorjahresform_) {
            aus_.Zeile();
            aus_.Zeile("Basis für DB, DZ, Kommunalsteuer:");
            aus_.Zeile(kLinie72);
            aus_.Zeile("Basis für DB, DZ, Kommunalsteuer = Bruttozahlungen + SonderZahlungen");
            aus_.Zeile(formel);
            aus_.Zeile(gleich + BetragSpalte(basisVorher, 12, 2));
            if (basisVorher > 0 && ueber60 > 0)
                aus_.Zeile("DB und DZ -freie Bezüge älterer Dienstnehmer:          -" + BetragSpalte(ueber60, 12, 2));
        } else {
            aus_.Zeile(kLinie72);
            aus_.Zeile("B A S I S   für DB, DZ, Kommunalsteuer ");
            aus_.Zeile("          = Bruttozahlungen + SonderZahlungen");
            aus_.Zeile(formel);
            aus_.Zeile(gleich + BetragSpalte(basisVorher, 16, 2));
            if (basisVorher > 0 && ueber60 > 0) {
                aus_.Zeile("          - DB und DZ -freie Bezüge älterer Dienstnehmer: " + BetragSpalte(ueber60, 14, 2));
                aus_.Zeile("            (ergibt Basis für DB und DZ s. weiter unten)");
            }
        }
        aus_.Zeile();
        // The allowance note is written only for the whole employer, the only case in which the
        // allowance rule is applied.
        if (freibetragsnotiz)
            aus_.Zeile("Bei Bruttolohnsumme von höchst. " + BetragSpalte(kDbDzFreibetragsgrenze, 8, 2) +
                       (vorjahresform_ ? " abzgl. Freibetrag -" : " abzgl. Freibetrag     -") +
                       BetragSpalte(kDbDzFreibetrag, 8, 2));
        if (basis > 0) aus_.Zeile(Aufgefuellt("Basis:", vorjahresform_ ? 51 : 55) + BetragSpalte(basis, 17, 2));
        aus_.Zeile(kLinie72);
        aus_.Zeile();
    }

    // Writes the tax-office block, the municipal-tax block when basis is positive, the DGA block
    // when it is enabled, and finally the account list when proposals are on.
    void Ueberweisungsliste(long double basis, long double ueber60, long double lohnsteuer, long double dbSatz,
                            long double dzSatz, long double kommSatz, long double wochen, long double dn,
                            long double beitrag, long double abzug) {
        // The current form indents amount lines by 16 blanks and leaves out ' EUR'. The
        // vorjahresform layout closes each block with a double rule instead of a single one.
        const std::string einzug = vorjahresform_ ? "" : std::string(16, ' ');
        const std::string eur = vorjahresform_ ? " EUR" : "";
        const std::string& abschluss = vorjahresform_ ? kDoppel72 : kLinie72;

        aus_.Zeile("Ü B E R W E I S U N G S L I S T E :");
        if (!kostenstelle_.empty()) {
            aus_.Zeile(kKalkulatorisch);
            aus_.Zeile(kKostenstelleTitel + kostenstelle_);
        }
        aus_.Zeile(kLinie72);
        aus_.Zeile("An das Finanzamt zu entrichten:");
        // Without a positive basis, only the wage tax rounded to cents is due to the tax office.
        long double gesamt = AufCentRunden(lohnsteuer);
        if (basis > 0) {
            // Over-sixty pay is clamped to 0..basis before it is subtracted, so the DB and DZ base
            // stays between 0 and basis. Example: basis 10000, ueber60 2500 and a DB rate of 4
            // give a base of 7500 and DB 300.00.
            const long double ohneAeltere = basis - std::max<long double>(0, std::min(ueber60, basis));
            const long double db = AufCentRunden(ohneAeltere * dbSatz / 100.0L);
            const long double dz = AufCentRunden(ohneAeltere * dzSatz / 100.0L);
            aus_.Zeile(einzug + "DB              " + BetragSpalte(dbSatz, 4, 2) + " % von " +
                       BetragSpalte(ohneAeltere, 12, 2) + " =" + BetragSpalte(db, 15, 2));
            aus_.Zeile(einzug + "DZ              " + BetragSpalte(dzSatz, 4, 2) + " % von " +
                       BetragSpalte(ohneAeltere, 12, 2) + " =" + BetragSpalte(dz, 15, 2));
            // The total adds the cent-rounded parts, while the Lohnsteuer line shows the amount as
            // passed in.
            gesamt = db + dz + AufCentRunden(lohnsteuer);
        }
        aus_.Zeile(einzug + "Lohnsteuer:                              " + BetragSpalte(lohnsteuer, 15, 2));
        aus_.Zeile(einzug + std::string(41, ' ') + std::string(15, '-'));
        aus_.Zeile(einzug + "Gesamt:                                  " + BetragSpalte(gesamt, 15, 2) + eur);
        if (kontierung_) {
            aus_.Zeile();
            const KontierungBlock k;
            aus_.Zeile(einzug + "Kontierungsvorschlag:  DB " + k.Buchung(1, 2));
            aus_.Zeile(einzug + "                       DZ " + k.Buchung(3, 4));
        }
        aus_.Zeile(abschluss);

        if (basis > 0) {
            aus_.Zeile("An das Gemeinde-/Stadtamt bzw. Magistrat zu entrichten:");
            // Municipal tax is charged on the full basis, over-sixty pay included. It is not
            // passed through AufCentRunden and is not added to any total.
            aus_.Zeile(einzug + "Kommunalsteuer  " + BetragSpalte(kommSatz, 4, 2) + " % von " +
                       BetragSpalte(basis, 12, 2) + " =" + BetragSpalte(basis * kommSatz * 0.01L, 15, 2) + eur);
            if (kontierung_) {
                aus_.Zeile();
                Vorschlag(einzug, 7, 8);
            }
            aus_.Zeile(abschluss);
        }

        // The levy is computed even when the DGA block is off, because the limit warning below
        // depends on it.
        const long double abgabe = DienstgeberabgabeWien(wochen, dn, abzug, beitrag);
        if (dga_) {
            aus_.Zeile("DGA Dienstgeberabgabe (U-Bahn-Steuer) - nur für Wien!");
            if (vorjahresform_)
                aus_.Zeile("DGA: ((" + BetragSpalte(wochen, 4, 2) + " Wochen * " + BetragSpalte(dn, 0, 0) + " DN - " +
                           BetragSpalte(abzug, 4, 2) + " Wo) * " + BetragSpalte(beitrag, 2, 2) + ") =     " +
                           BetragSpalte(abgabe, 15, 2) + " EUR");
            else
                aus_.Zeile(einzug + "DGA: (" + BetragSpalte(wochen, 4, 2) + " Wochen * " + BetragSpalte(dn, 3, 0) +
                           " DN - " + BetragSpalte(abzug, 4, 2) + " Wo) * " + BetragSpalte(beitrag, 2, 2) + " = " +
                           BetragSpalte(abgabe, 9, 2));
        }
        // The limit is shown whenever the four values exceed it, even
        // without the DGA block.
        const long double grenzwert = AktuelleEdition().dgaGrenzwert;
        if (abgabe > grenzwert)
            aus_.Zeile(einzug + "ACHTUNG! Dienstgeberabgabe Grenzwert =                  " +
                       BetragSpalte(grenzwert, vorjahresform_ ? 12 : 11, 2) + eur);
        if (dga_) {
            if (kontierung_) {
                aus_.Zeile();
                Vorschlag(einzug, 5, 6);
            }
            aus_.Zeile(abschluss);
        }
        // The account list comes last, after the DGA block.
        if (kontierung_) Kontenliste();
    }

private:
    // The DGA and municipal-tax proposals: the read accounts after one blank,
    // the built-in ones after two.
    void Vorschlag(const std::string& einzug, int soll, int haben) {
        const KontierungBlock k;
        aus_.Zeile(einzug + "Kontierungsvorschlag: " + (k.DateienVorhanden() ? "" : " ") + k.Buchung(soll, haben));
    }

    void Kontenliste() {
        aus_.Zeile();
        aus_.Zeile("Kontierungsvorschlag - Konten: ");
        aus_.Zeile(kStrich53);
        // When the files are present, the legend is copied from them. Otherwise a built-in list is
        // written, which includes the DGA account only when the DGA block is on.
        if (KontierungDateienVorhanden()) {
            KontierungLegendeKopieren(aus_, KontierungLegende::LohnsteuerDBDZ);
        } else {
            aus_.Zeile("  3680 Verbindlichkeiten Finanzamt DB und DZ");
            aus_.Zeile("  3645 Verbindlichkeiten Stadtkasse");
            aus_.Zeile("  6600 Kommunalsteuer");
            aus_.Zeile("  6610 DB");
            aus_.Zeile("  6615 DZ");
            if (dga_) aus_.Zeile("  6620 DGA (Wien)");
        }
        aus_.Zeile(kStrich53);
    }

    Berichtsdatei& aus_;
    bool vorjahresform_;
    // The entered cost-centre text; empty means the statement covers all cost centres.
    std::string kostenstelle_;
    bool kontierung_;
    bool dga_;
};

}  // namespace

void LohnsteuerDBDZKommunalsteuerBericht(std::string_view base, std::string_view suffix, std::int32_t vonMonat,
                                         std::int32_t bisMonat, std::int32_t jahr, long double dbSatz,
                                         long double dzSatz, long double kommunalSatz, long double wochen,
                                         long double dienstnehmer, long double beitragProWoche,
                                         long double abzugWochen, bool mitDGA) {
    TDruOptForm& dlg = DruOptForm();
    // The dialog is read before the rate check, so cost-centre text that is not a whole number
    // fails before a negative rate can be reported.
    const std::string kostenstelleText = dlg.KostenstelleEdit.Text();
    const bool mitFilter = !kostenstelleText.empty();
    // The number is compared with payrolls only when mitFilter is set.
    const std::int32_t kostenstelle = mitFilter ? StrToInt(kostenstelleText) : 0;
    const bool mitKontierung = dlg.KontierungCheckBox.Checked();

    // Only the three rates are checked; weeks, employee count, contribution and deduction are
    // passed on unchecked.
    if (dbSatz < 0 || dzSatz < 0 || kommunalSatz < 0) {
        Dialog().Meldung(kMeldungSaetzeNegativ);
        return;
    }

    const bool vorjahresform = !AktuelleEdition().berichtsformAktuell;
    Berichtsdatei aus;
    Monatsbericht bericht(aus, vorjahresform, kostenstelleText, mitKontierung, mitDGA);
    // The head is written before the files are checked, so an unavailable file still leaves a
    // complete statement.
    bericht.Kopf(vonMonat, jahr);

    Summen gesamt;
    // The over-sixty pay is added up across all employees, not kept per employee.
    long double ueber60 = 0;
    const Dateipruefung pruefung = BerichtsdateienPruefen(base, suffix);
    if (pruefung != Dateipruefung::Verfuegbar) {
        DateipruefungMelden(pruefung);
    } else {
        const bool mbgm = MbgmModus();
        const std::vector<Personalsatz> personal = PersonalsaetzeLesen(BerichtsPersonaldatei());
        const Abrechnungsbestand abrechnungen = Abrechnungsbestand::Lesen(Satzdateiname(base, suffix));
        for (const Personalsatz& p : personal) {
            Summen s;
            // The start values 12 and 0 are narrowed by min and max to the first and last matching
            // month. They stay unchanged only for employees without matching payrolls, whose zero
            // amounts keep them off the statement.
            std::int32_t erster = 12;
            std::int32_t letzter = 0;
            for (const Abrechnungssatz& r : abrechnungen.Von(p.PersonalNr)) {
                // Every partial payroll of a month in the period is added on its own; with a
                // filter, the cost centre must match as well.
                if (r.PersonalNr != p.PersonalNr || r.Jahr != jahr || r.Monat < vonMonat || r.Monat > bisMonat)
                    continue;
                if (mitFilter && r.Kostenstelle != kostenstelle) continue;
                s.brutto += r.Brutto;
                s.sonderzahlung += r.Sonderzahlung;
                s.szSVfrei += r.SZSVfrei;
                s.sonstSZ += r.SonstSZ;
                s.lohnsteuer += r.LstGesamt;
                s.sachbezuege += r.SachbezuegeAbre;
                s.frei += r.DbDzKommStFreierBetrag;
                erster = std::min(erster, r.Monat);
                letzter = std::max(letzter, r.Monat);
                // Uses the same formula as the basis below, so this part can be subtracted from it
                // in full; sonstSZ is in neither.
                if (p.ueberSechzig)
                    ueber60 += static_cast<long double>(r.Brutto) + r.Sonderzahlung + r.SZSVfrei + r.SachbezuegeAbre -
                               r.DbDzKommStFreierBetrag;
            }
            // Employees whose printed amounts add up to zero are not listed, but their sums are
            // still added, so their free amount still lowers the basis.
            if (s.Gedruckt() != 0) bericht.Dienstnehmer(p, s, erster, letzter, jahr, mbgm);
            gesamt.Addieren(s);
        }
    }

    bericht.Summenblock(gesamt);
    // Example: gross 8000, special payments 1000, SV-free 500, benefits 300 and a free amount of
    // 800 give 9000.
    const long double basisVorher =
        gesamt.brutto + gesamt.sonderzahlung + gesamt.szSVfrei + gesamt.sachbezuege - gesamt.frei;
    // The allowance rule is applied only for the whole employer; a cost-centre statement uses the
    // raw sum.
    const long double basis = mitFilter ? basisVorher : DbDzFreibetragsregel(basisVorher);
    bericht.Basisblock(basisVorher, basis, ueber60, !mitFilter);
    bericht.Ueberweisungsliste(basis, ueber60, gesamt.lohnsteuer, dbSatz, dzSatz, kommunalSatz, wochen, dienstnehmer,
                               beitragProWoche, abzugWochen);
    aus.Schliessen();
}

}  // namespace qz
