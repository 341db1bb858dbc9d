/*
 * Draws the annual wage slip L16 onto the two page images of a preview window, one window per
 * employee, in a form from 2007 onwards and in the form used before 2007. Each function checks the
 * report files and reads the employee and payroll files. It then picks each employee's payroll
 * records of the chosen year and month range, finds the first and last month with a record, sums
 * the records in L16Summen, and writes the fields at fixed pixel positions with TextOut. The newer
 * form also splits records by whether they carry a foreign-activity amount, and it lists
 * deregistered employees in a report text file that it offers to show; the older form skips such
 * employees silently. Without a personnel filter, the user is asked after each window whether to
 * go on.
 */
#include "reports/l16.h"

#include <cstdio>
#include <vector>

#include "core/files.h"
#include "core/helpers.h"
#include "core/numconv.h"
#include "data/abrechnungsdatei.h"
#include "data/abrechnungswerte.h"
#include "data/aktueller_dienstgeber.h"
#include "data/dienstgebersatz.h"
#include "data/personaldatei.h"
#include "data/standort.h"
#include "reports/berichtsrahmen.h"
#include "reportui/berichtanzeigen.h"
#include "reportui/druckansicht_l16.h"
#include "reportui/druckshowform.h"
#include "reportui/druoptform.h"
#include "ui/canvas.h"
#include "ui/dialogs.h"

namespace qz {

namespace {

// "J" or "N", the yes and no marks of the form.
std::string JN(bool wert) { return wert ? "J" : "N"; }

// Cuts to at most laenge bytes; a shorter text stays unchanged.
std::string Gekuerzt(const std::string& text, std::size_t laenge) { return text.substr(0, laenge); }

// The number formed by the digits of a dialog field; -1 when the field is empty.
int FeldZahl(const std::string& text) {
    // -1 lets callers tell an empty field from 0. Otherwise only the digits count: "3a" gives 3,
    // and a field without digits or with a number too large gives 0.
    if (text.empty()) return -1;
    std::int32_t zahl = 0;
    if (!TryStrToInt(NurZiffern(text), zahl)) zahl = 0;
    return zahl;
}

// Totals of one employee's counted payroll records. vor2007 must be set before the first Addieren,
// because it changes which fields are taken and how.
struct L16Summen {
    long double brutto = 0, svbgLfd = 0, svbgSZ = 0, fiktiv = 0, sonderz = 0, svAbz = 0, svDnLfd = 0, svDnSZ = 0;
    long double sonstFreibetraege = 0, sachbezuege = 0, szSVfrei = 0, sonstSZ = 0, sonstSZSV = 0, sonstSZLST = 0;
    long double lstGesamt = 0, sueber = 0, freibMitteilg = 0, pendler = 0, spesen = 0, bmvg = 0, bmvgCent = 0;
    long double bmvgUebertragen = 0, auslPens = 0, landarb = 0, sonstSteuerfrei = 0, ausland = 0, freiwillig = 0;
    long double teilentgelt = 0, tageTeilentgelt = 0;
    long double dnAnteilSZ = 0, dnLkSZ = 0, dnSwSZ = 0;  // the form before 2007
    bool vor2007 = false;

    void Addieren(const Abrechnungssatz& a) {
        brutto += a.Brutto;
        svbgLfd += SvGrundlageLfd(a);
        svbgSZ += SvGrundlageSZ(a);
        // The fictitious base is summed only on the newer form.
        if (!vor2007) fiktiv += a.fiktiveBMG;
        sonderz += a.Sonderzahlung;
        // From 2007 the e-card service fee is added to both the total deduction and the employee's
        // regular contribution.
        const long double eCard = vor2007 ? 0 : static_cast<long double>(a.ServiceEntgelt_eCard);
        svAbz += static_cast<long double>(a.SV_AbzGes) + eCard;
        svDnLfd += static_cast<long double>(a.SV_DN_Gesamt) + eCard;
        svDnSZ += a.SV_DN_SZ_Gesamt;
        // The remaining allowances are the total allowances minus those the form shows on their
        // own lines, so no amount is counted twice.
        sonstFreibetraege += static_cast<long double>(a.Freibetr) - a.FreibetrLtMitteilg - a.NormArbeitszeit -
                             a.AuslandsTaet - a.freiwillBeitr - a.SonstSteuerfr - a.LandarbFrei;
        sachbezuege += a.SachbezuegeAbre;
        szSVfrei += a.SZSVfrei;
        sonstSZ += a.SonstSZ;
        sonstSZSV += a.SonstSZSV;
        // On the newer form, only positive amounts add to the tax on other special payments; on
        // the older form, every amount adds.
        if (vor2007 || static_cast<long double>(a.SonstSZLST) > 0) sonstSZLST += a.SonstSZLST;
        lstGesamt += a.LstGesamt;
        sueber += a.Sueberschreitung;
        freibMitteilg += a.FreibetrLtMitteilg;
        pendler += a.NormArbeitszeit;
        spesen += a.Spesenersatz;
        bmvg += a.BMVGbetrag;
        // Each month is rounded to the cent before it is added, so bmvgCent can differ from bmvg
        // by the rounding of each month.
        bmvgCent += AufCentRundenUngeprueft(a.BMVGbetrag);
        bmvgUebertragen += a.BMVGUebertragungsBetrag;
        auslPens += a.AuslPensDG;
        landarb += a.LandarbFrei;
        sonstSteuerfrei += a.SonstSteuerfr;
        ausland += a.AuslandsTaet;
        freiwillig += a.freiwillBeitr;
        teilentgelt += a.Teilentgelt;
        tageTeilentgelt += a.TageTeilentgelt;
        dnAnteilSZ += a.BetragDNAnteilSonderZ;
        dnLkSZ += a.DN_LK_SZ;
        dnSwSZ += a.DN_SW_SZ;
    }

    // Taxable income, evaluated from left to right.
    long double Steuerpflichtig(long double prei) const {
        long double w = brutto;
        // sonderz and szSVfrei are each added and taken away again, so apart from rounding the
        // result is brutto minus prei, allowances, deductions, pendler, ausland, freiwillig,
        // sonstSteuerfrei and landarb, plus sachbezuege, svDnSZ, sonstSZSV and sueber.
        w = w - prei + sonderz + szSVfrei - szSVfrei + sachbezuege - sonstFreibetraege - sonderz - svAbz + svDnSZ +
            sonstSZSV + sueber - pendler - ausland - freiwillig - sonstSteuerfrei - landarb;
        return w;
    }
    // Taxable income on the form before 2007, added in this order.
    long double SteuerpflichtigVor2007() const {
        long double w = brutto;
        // Here too sonderz and szSVfrei cancel; in place of svDnSZ the older form adds the
        // employee share on special payments minus its LK and SW parts.
        w = w + sonderz + szSVfrei + sachbezuege - sonstFreibetraege - sonderz - szSVfrei - svAbz + dnAnteilSZ -
            dnLkSZ - dnSwSZ + sonstSZSV + sueber - pendler - ausland - freiwillig - sonstSteuerfrei - landarb;
        return w;
    }
};

// A record counts for the right employee, year and month range only when it matches the flag: with
// ausland, only records with a nonzero foreign-activity amount; without it, only records with a
// zero amount. Two runs thus split a year between two slips.
bool Zaehlt(const Abrechnungssatz& a, const Personalsatz& p, int vonMonat, int bisMonat, int jahr, bool ausland) {
    if (a.PersonalNr != p.PersonalNr || a.Jahr != jahr || a.Monat < vonMonat || a.Monat > bisMonat) return false;
    const bool mitAuslandsbetrag = static_cast<long double>(a.AuslandsTaet) != 0;
    return ausland ? mitAuslandsbetrag : !mitAuslandsbetrag;
}

void SeiteLaden(ui::Image& bild, const char* datei) {
    ui::Picture& p = bild.GetPicture();
    std::string meldung;
    try {
        // Loads the scanned form as the page background; the fields are drawn on top of it.
        p.LoadFromFile(datei);
    } catch (const std::exception& e) {
        // Nothing at the name: not found. Something there that cannot be
        // used (a link, too large, no picture): the refusal names the file
        // and why.
        if (DateiartVon(datei) == Dateiart::Fehlt)
            meldung = std::string("Bilddatei: ") + datei + " nicht gefunden!";
        else
            meldung = "HINWEIS: " + std::string(e.what()) + " Die Seite wird daher ohne Formular angezeigt.";
    }
    // On any failure the user is told, and the page still gets a size so the fields can be drawn.
    if (!meldung.empty()) {
        Dialog().Meldung(meldung);
        // The fields are drawn on a blank page of the form's size.
        p.SetSize(kL16SeiteBreite, kL16SeiteHoehe);
    }
}

void SchriftSetzen(ui::Image& bild, bool fett = true) {
    ui::Font f;
    f.name = "Lucida console";
    f.size = 12;
    f.bold = fett;
    f.color = ui::clBlue;
    // A fixed pitch makes the blank-padded, right-aligned amounts line up in their columns.
    f.fixedPitch = true;
    bild.GetCanvas().SetFont(f);
}

}  // namespace

namespace l16 {

// Two decimals, right-aligned in 15 characters; BetragText8 fits the narrow commuter field, and
// BetragTextGanz prints no decimals at the given width.
std::string BetragText15(long double betrag) { return Rechtsbuendig(FloatToStrFixed(betrag, 12, 2), 15); }
std::string BetragText8(long double betrag) { return Rechtsbuendig(FloatToStrFixed(betrag, 8, 2), 8); }
std::string BetragTextGanz(long double betrag, int breite) {
    return Rechtsbuendig(FloatToStrFixed(betrag, 12, 0), breite);
}

}  // namespace l16

void L16Formular(const std::string& baseName, const std::string& ext, int vonMonat, int bisMonat, int jahr,
                 bool neuErzeugen, int personalNrFilter, int vonTag, int bisTag, bool mitAuslandstaetigkeit) {
    (void)neuErzeugen;  // every form starts on a new window
    // This report file only collects the list of deregistered employees, under the heading written
    // here.
    Berichtsdatei aus;
    aus.Zeile("Für folgende(n) Dienstnehmer ist die Checkbox \"[x] DN abgemeldet ...\" ");
    aus.Zeile("im Fenster \"Dienstnehmer und Abrechnungsdaten\" angehakt,");
    aus.Zeile("daher wird für diese(n) DN kein Lohnzettel gedruckt");
    aus.Zeile();
    aus.Zeile("Personal-Nr. Name ");
    aus.Zeile(std::string(94, '-'));

    // Day numbers outside 1 to 31 fall back to the first and last possible day.
    if (vonTag < 1 || vonTag > 31) vonTag = 1;
    if (bisTag < 1 || bisTag > 31) bisTag = 31;

    bool abgemeldeteGelistet = false;
    const Dateipruefung pruefung = BerichtsdateienPruefen(baseName, ext);
    if (pruefung != Dateipruefung::Verfuegbar) {
        DateipruefungMelden(pruefung);
    } else {
        const std::vector<Personalsatz> personal = PersonalsaetzeLesen(BerichtsPersonaldatei());
        const Abrechnungsbestand abrechnungen = Abrechnungsbestand::Lesen(baseName + "." + ext, personalNrFilter);
        const TDruOptForm& dlg = DruOptForm();
        // -1, an empty field, lets the second page use the first and last month found instead.
        const int svVon = FeldZahl(dlg.SVvonEdit.Text());
        const int svBis = FeldZahl(dlg.SVbisEdit.Text());
        const DienstgeberTexte& dg = Dienstgeberdaten;

        for (const Personalsatz& p : personal) {
            if (personalNrFilter != 0 && personalNrFilter != p.PersonalNr) continue;
            // A deregistered employee gets a line in the list and no form.
            if (p.DNabgemeldet) {
                aus.Zeile(ZahlSpalte(p.PersonalNr, 12) + " " + p.FamName);
                abgemeldeteGelistet = true;
                continue;
            }
            // 13 and 0 are sentinels: if letzterMonat is still 0 after the loop, no record counted
            // and no window opens.
            int ersterMonat = 13, letzterMonat = 0;
            for (const Abrechnungssatz& a : abrechnungen.Von(p.PersonalNr)) {
                if (!Zaehlt(a, p, vonMonat, bisMonat, jahr, mitAuslandstaetigkeit)) continue;
                if (a.Monat < ersterMonat) ersterMonat = a.Monat;
                if (a.Monat > letzterMonat) letzterMonat = a.Monat;
            }
            if (letzterMonat == 0) continue;

            // Each employee gets a window of its own.
            TDruckansichtL16_2007Form& fenster = DruckansichtL16_2007FormNeu();
            SeiteLaden(fenster.Image1, kL16Seite1Datei);
            SeiteLaden(fenster.Image2, kL16Seite2Datei);
            SchriftSetzen(fenster.Image1);
            SchriftSetzen(fenster.Image2);
            ui::Canvas& s1 = fenster.Image1.GetCanvas();
            ui::Canvas& s2 = fenster.Image2.GetCanvas();

            Standortsatz standort;
            bool standortGefunden = false;
            // The location is read only for an assigned employee; when it is not assigned or not
            // found, the location texts stay empty.
            if (p.gehoertZuStandort != 0)
                StandortsatzLesen(AktuellerDienstgeber, "STO", p.gehoertZuStandort, standort, standortGefunden);
            std::string stoStrasse, stoKonto, stoPlz, stoOrt, stoGemeinde;
            if (standortGefunden) {
                stoStrasse = standort.Strasse;
                stoKonto = standort.BankKtoNr;
                stoPlz = std::to_string(standort.PLZ);
                stoOrt = standort.Ort;
                stoGemeinde = standort.SVNrPartner;
            }

            // The end day applies only when the last month found is the end of the range. Example:
            // range 1 to 12, bisTag 15, last record in June 2018, so the slip ends on the 30th.
            const int tagBis = letzterMonat == bisMonat ? bisTag : TageImMonat(jahr, letzterMonat);
            s1.TextOut(129, 60, std::to_string(vonTag));
            s1.TextOut(176, 60, std::to_string(ersterMonat));
            s1.TextOut(289, 60, std::to_string(tagBis));
            s1.TextOut(330, 60, std::to_string(letzterMonat));
            s1.TextOut(380, 60, std::to_string(jahr));
            s1.TextOut(570, 40, dg.DGFinanzamtNr);
            s1.TextOut(610, 40, dg.DGSteuernummer);
            s1.TextOut(500, 95, std::to_string(p.SozialeStellung));
            s1.TextOut(573, 95, p.SVNr);
            s1.TextOut(70, 130, p.FamName);
            // Sex and part-time each put a "J" in one of two boxes.
            if (p.weiblich) s1.TextOut(500, 130, "J");
            if (!p.weiblich) s1.TextOut(585, 130, "J");
            if (p.Teilzeit) s1.TextOut(814, 130, "J");
            if (!p.Teilzeit) s1.TextOut(699, 130, "J");
            s1.TextOut(70, 165, p.Vorname);
            s1.TextOut(546, 165, JN(p.Alleinverdiener));
            s1.TextOut(673, 165, JN(p.Alleinerzieher));
            s1.TextOut(814, 165, JN(p.EPAB));
            s1.TextOut(70, 200, p.Strasse);
            s1.TextOut(800, 200, std::to_string(p.AnzahlKinder));
            s1.TextOut(70, 235, std::to_string(p.PLZ));
            s1.TextOut(180, 235, p.Ort);
            s1.TextOut(620, 235, p.SVNrPartner);

            L16Summen s;
            // Sentinels as above; the check further down sets both months to 0 when no month
            // carried a BMVG amount.
            int ersterBMVG = 12, letzterBMVG = 0;
            for (const Abrechnungssatz& a : abrechnungen.Von(p.PersonalNr)) {
                if (!Zaehlt(a, p, vonMonat, bisMonat, jahr, mitAuslandstaetigkeit)) continue;
                s.Addieren(a);
                if (static_cast<long double>(a.BMVGbetrag) != 0) {
                    if (a.Monat < ersterBMVG) ersterBMVG = a.Monat;
                    if (a.Monat > letzterBMVG) letzterBMVG = a.Monat;
                }
            }
            const long double prei = p.PREI;
            // The gross total takes in special payments, the SV-free part, other special payments
            // and benefits in kind.
            s1.TextOut(665, 275, l16::BetragText15(s.brutto + s.sonderz + s.szSVfrei + s.sonstSZ + s.sachbezuege));
            s1.TextOut(665, 310, l16::BetragText15(s.sonstFreibetraege));
            s1.TextOut(665, 348, l16::BetragText15(s.sonderz + s.szSVfrei - s.sueber));
            s1.TextOut(430, 385, l16::BetragText15(s.svAbz));
            s1.TextOut(665, 419, l16::BetragText15(s.svDnLfd));
            s1.TextOut(430, 422, l16::BetragText15(s.svDnSZ));
            s1.TextOut(430, 457, l16::BetragText15(s.sonstSZSV));
            s1.TextOut(665, 485, l16::BetragText15(s.landarb));
            s1.TextOut(430, 516, l16::BetragText15(s.ausland));
            s1.TextOut(430, 554, l16::BetragText15(p.ENTW));
            s1.TextOut(430, 591, l16::BetragText15(prei));
            s1.TextOut(430, 625, l16::BetragText15(s.pendler));
            s1.TextOut(320, 663, l16::BetragText8(p.BPEND));
            s1.TextOut(430, 690, l16::BetragText15(s.freiwillig));
            s1.TextOut(665, 690,
                       l16::BetragText15(s.sonstSZ + prei + s.pendler + s.ausland + s.freiwillig + s.sonstSteuerfrei));
            s1.TextOut(430, 728, l16::BetragText15(s.sonstSZ));
            s1.TextOut(430, 763, l16::BetragText15(s.sonstSteuerfrei));
            s1.TextOut(665, 763, l16::BetragText15(s.Steuerpflichtig(prei)));
            s1.TextOut(430, 799, l16::BetragText15(s.lstGesamt));
            s1.TextOut(665, 835, l16::BetragText15(s.lstGesamt - s.sonstSZLST));
            s1.TextOut(430, 836, l16::BetragText15(s.sonstSZLST));
            s1.TextOut(277, 871, l16::BetragText15(s.sueber));
            s1.TextOut(665, 871, l16::BetragText15(s.freibMitteilg));
            s1.TextOut(277, 909, l16::BetragText15(s.spesen));
            s1.TextOut(665, 909, l16::BetragText15(p.Aufrollung));
            s1.TextOut(277, 944, l16::BetragText15(s.auslPens));
            s1.TextOut(665, 944, l16::BetragText15(s.bmvgUebertragen));
            s1.TextOut(408, 978, std::to_string(p.WERK));
            s1.TextOut(793, 978, std::to_string(p.UEBMO));

            // A filled SV-bis field replaces the last BMVG month, but only when one was found.
            // Example: BMVG in months 3 to 10 and svBis 2 give 2, which is below 3, so both become
            // 0.
            if (svBis >= 0 && letzterBMVG != 0) letzterBMVG = svBis;
            if (letzterBMVG < ersterBMVG) ersterBMVG = letzterBMVG = 0;
            s2.TextOut(266, 47, Gekuerzt(p.SVtraeger, 50));
            s2.TextOut(637, 48, dg.DGBeitragsKontonummer);
            s2.TextOut(327, 83, std::to_string(svVon >= 0 ? svVon : ersterMonat));
            s2.TextOut(395, 83, std::to_string(svBis >= 0 ? svBis : letzterMonat));
            s2.TextOut(637, 83, JN(p.SZanspruch));
            s2.TextOut(829, 83, JN(p.SZohneAllgBeitr));
            s2.TextOut(215, 119, JN(p.Arbeiter));
            s2.TextOut(413, 120, JN(!p.Arbeiter));
            s2.TextOut(637, 120, JN(p.freierDN));
            s2.TextOut(830, 120, JN(p.Geringf));
            // Partial pay is taken out of the regular base because it has a field of its own.
            s2.TextOut(261, 157, l16::BetragText15(s.svbgLfd + s.fiktiv - s.teilentgelt));
            s2.TextOut(678, 157, l16::BetragText15(s.teilentgelt));
            s2.TextOut(261, 195, l16::BetragText15(s.svbgSZ));
            s2.TextOut(788, 195, l16::BetragTextGanz(s.tageTeilentgelt, 4));
            s2.TextOut(261, 230, l16::BetragText15(s.bmvg * 100 * 0.6535947712418301L));
            s2.TextOut(639, 230, std::to_string(ersterBMVG));
            s2.TextOut(707, 230, std::to_string(letzterBMVG));
            s2.TextOut(261, 266, l16::BetragText15(s.bmvgCent));
            s2.TextOut(273, 682, stoStrasse);
            s2.TextOut(273, 719, stoKonto);
            s2.TextOut(273, 756, stoPlz);
            s2.TextOut(467, 755, stoOrt);
            s2.TextOut(274, 827, stoGemeinde);
            s2.TextOut(81, 935, Gekuerzt(dg.DGAnrede + " " + dg.DGName, 50));
            s2.TextOut(81, 955, Gekuerzt(dg.DGStrasse + ", " + dg.DGPlz + " " + dg.DGOrt, 50));
            s2.TextOut(81, 975, Gekuerzt(dg.DGTelefon, 50));

            // Blocks until the user closes the window.
            fenster.ShowModal();
            // With a personnel filter only one employee can qualify, so no question is asked.
            if (personalNrFilter == 0 &&
                Dialog().Frage("L16 des nächsten Dienstnehmers anzeigen?", Meldungsart::Bestaetigung, tJa | tNein) !=
                    Antwort::Ja)
                break;
        }
    }
    // The list is closed before it is offered for display.
    aus.Schliessen();

    if (abgemeldeteGelistet &&
        Dialog().Frage("Für bereits abgemeldete Dienstnehmer wurden keine Lohnzettel gedruckt. Wollen Sie die Liste "
                       "der abgemeldeten DN sehen?",
                       Meldungsart::Bestaetigung, tJa | tNein) == Antwort::Ja) {
        // The display may not open; the global font size is set either way.
        TDruckShowForm* liste = BerichtAnzeigen();
        if (liste) liste->Schriftgrad(10, 10);
        BerichtSchriftgroesse = 10;
    }
}

// Works like L16Formular, except that it has no foreign-activity split and no list of deregistered
// employees, and it writes every field on the first page.
void L16FormularVor2007(const std::string& baseName, const std::string& ext, int vonMonat, int bisMonat, int jahr,
                        bool neuErzeugen, int personalNrFilter, int vonTag, int bisTag) {
    (void)neuErzeugen;  // every form starts on a new window
    if (vonTag < 1 || vonTag > 31) vonTag = 1;
    if (bisTag < 1 || bisTag > 31) bisTag = 31;
    const Dateipruefung pruefung = BerichtsdateienPruefen(baseName, ext);
    if (pruefung != Dateipruefung::Verfuegbar) {
        DateipruefungMelden(pruefung);
        return;
    }
    const std::vector<Personalsatz> personal = PersonalsaetzeLesen(BerichtsPersonaldatei());
    const Abrechnungsbestand abrechnungen = Abrechnungsbestand::Lesen(baseName + "." + ext, personalNrFilter);
    const DienstgeberTexte& dg = Dienstgeberdaten;
    // Unlike Zaehlt, this test has no foreign-activity condition.
    auto zaehlt = [&](const Abrechnungssatz& a, const Personalsatz& p) {
        return a.PersonalNr == p.PersonalNr && a.Jahr == jahr && a.Monat >= vonMonat && a.Monat <= bisMonat;
    };

    for (const Personalsatz& p : personal) {
        if (personalNrFilter != 0 && personalNrFilter != p.PersonalNr) continue;
        if (p.DNabgemeldet) continue;
        int ersterMonat = 13, letzterMonat = 0;
        for (const Abrechnungssatz& a : abrechnungen.Von(p.PersonalNr)) {
            if (!zaehlt(a, p)) continue;
            if (a.Monat < ersterMonat) ersterMonat = a.Monat;
            if (a.Monat > letzterMonat) letzterMonat = a.Monat;
        }
        if (letzterMonat == 0) continue;

        TDruckansichtForm& fenster = DruckansichtFormNeu();
        SeiteLaden(fenster.Image1, kL16Seite1DateiVor2007);
        SeiteLaden(fenster.Image2, kL16Seite2DateiVor2007);
        // Only the first page gets a font, in normal weight, since nothing is drawn on the second.
        SchriftSetzen(fenster.Image1, false);
        ui::Canvas& s1 = fenster.Image1.GetCanvas();

        const int tagBis = letzterMonat == bisMonat ? bisTag : TageImMonat(jahr, letzterMonat);
        s1.TextOut(120, 50, std::to_string(vonTag));
        s1.TextOut(160, 50, std::to_string(ersterMonat));
        s1.TextOut(245, 50, std::to_string(tagBis));
        s1.TextOut(285, 50, std::to_string(letzterMonat));
        s1.TextOut(370, 50, std::to_string(jahr));
        s1.TextOut(535, 40, dg.DGFinanzamtNr);
        s1.TextOut(680, 40, dg.DGSteuernummer);
        s1.TextOut(530, 90, std::to_string(p.SozialeStellung));
        s1.TextOut(620, 90, p.SVNr);
        s1.TextOut(70, 130, p.FamName);
        if (p.weiblich) s1.TextOut(490, 130, "J");
        if (!p.weiblich) s1.TextOut(580, 130, "J");
        if (p.Teilzeit) s1.TextOut(810, 130, "J");
        if (!p.Teilzeit) s1.TextOut(695, 130, "J");
        s1.TextOut(70, 165, p.Vorname);
        s1.TextOut(555, 165, JN(p.Alleinverdiener));
        s1.TextOut(810, 165, JN(p.Alleinerzieher));
        s1.TextOut(70, 200, p.Strasse);
        s1.TextOut(800, 200, std::to_string(p.AnzahlKinder));
        s1.TextOut(70, 235, std::to_string(p.PLZ));
        s1.TextOut(180, 235, p.Ort);
        s1.TextOut(620, 235, p.SVNrPartner);

        L16Summen s;
        s.vor2007 = true;
        int ersterBMVG = 12, letzterBMVG = 0;
        for (const Abrechnungssatz& a : abrechnungen.Von(p.PersonalNr)) {
            if (!zaehlt(a, p)) continue;
            s.Addieren(a);
            if (static_cast<long double>(a.BMVGbetrag) != 0) {
                if (a.Monat < ersterBMVG) ersterBMVG = a.Monat;
                if (a.Monat > letzterBMVG) letzterBMVG = a.Monat;
            }
        }
        if (letzterBMVG < ersterBMVG) ersterBMVG = letzterBMVG = 0;
        // The older form builds the SV on special payments from its three shares, and the regular
        // SV from the total deduction minus those shares and sonstSZSV.
        const long double svDnSZ = s.dnAnteilSZ + s.dnLkSZ + s.dnSwSZ;
        const long double svDnLfd = s.svAbz - s.dnLkSZ - s.dnSwSZ - s.dnAnteilSZ - s.sonstSZSV;
        s1.TextOut(665, 275, l16::BetragText15(s.brutto + s.sonderz + s.szSVfrei + s.sonstSZ + s.sachbezuege));
        s1.TextOut(665, 310, l16::BetragText15(s.sonstFreibetraege));
        s1.TextOut(665, 345, l16::BetragText15(s.sonderz + s.szSVfrei - s.sueber));
        s1.TextOut(425, 380, l16::BetragText15(s.svAbz));
        s1.TextOut(425, 415, l16::BetragText15(svDnSZ));
        s1.TextOut(665, 415, l16::BetragText15(svDnLfd));
        s1.TextOut(425, 455, l16::BetragText15(s.sonstSZSV));
        s1.TextOut(665, 470, l16::BetragText15(s.landarb));
        s1.TextOut(425, 505, l16::BetragText15(s.ausland));
        s1.TextOut(425, 540, l16::BetragText15(s.pendler));
        s1.TextOut(425, 580, l16::BetragText15(s.freiwillig));
        s1.TextOut(665, 580, l16::BetragText15(s.sonstSZ + s.pendler + s.ausland + s.freiwillig + s.sonstSteuerfrei));
        s1.TextOut(425, 615, l16::BetragText15(s.sonstSZ));
        s1.TextOut(425, 650, l16::BetragText15(s.sonstSteuerfrei));
        s1.TextOut(665, 650, l16::BetragText15(s.SteuerpflichtigVor2007()));
        s1.TextOut(425, 685, l16::BetragText15(s.lstGesamt));
        s1.TextOut(425, 725, l16::BetragText15(s.sonstSZLST));
        s1.TextOut(665, 725, l16::BetragText15(s.lstGesamt - s.sonstSZLST));
        s1.TextOut(250, 760, l16::BetragText15(s.sueber));
        s1.TextOut(665, 760, l16::BetragText15(s.freibMitteilg));
        s1.TextOut(250, 795, l16::BetragText15(s.spesen));
        s1.TextOut(665, 795, l16::BetragText15(p.Aufrollung));
        s1.TextOut(255, 855, Gekuerzt(p.SVtraeger, 50));
        s1.TextOut(615, 855, dg.DGBeitragsKontonummer);
        s1.TextOut(615, 895, JN(p.SZanspruch));
        s1.TextOut(810, 895, JN(p.SZohneAllgBeitr));
        // The months go into the SV section only when the records found do not span exactly the
        // requested range.
        if (!(ersterMonat == vonMonat && letzterMonat == bisMonat)) {
            s1.TextOut(325, 895, std::to_string(ersterMonat));
            s1.TextOut(385, 895, std::to_string(letzterMonat));
        }
        s1.TextOut(195, 930, JN(p.Arbeiter));
        s1.TextOut(400, 930, JN(!p.Arbeiter));
        s1.TextOut(615, 930, JN(p.freierDN));
        s1.TextOut(810, 930, JN(p.Geringf));
        s1.TextOut(665, 965, l16::BetragText15(s.teilentgelt));
        s1.TextOut(255, 965, l16::BetragText15(s.svbgLfd));
        s1.TextOut(775, 1000, l16::BetragTextGanz(s.tageTeilentgelt, 4));
        s1.TextOut(255, 1000, l16::BetragText15(s.svbgSZ));
        s1.TextOut(255, 1033, l16::BetragText15(s.bmvg * 100 * 0.6535947712418301L));
        s1.TextOut(625, 1040, std::to_string(ersterBMVG));
        s1.TextOut(680, 1040, std::to_string(letzterBMVG));
        s1.TextOut(255, 1067, l16::BetragText15(s.bmvgCent));
        s1.TextOut(255, 1102, l16::BetragText15(s.bmvgUebertragen));
        s1.TextOut(50, 1138, Gekuerzt("   " + dg.DGAnrede + " " + dg.DGName, 50));
        s1.TextOut(50, 1153, Gekuerzt("   " + dg.DGStrasse + ", " + dg.DGPlz + " " + dg.DGOrt, 50));
        s1.TextOut(50, 1168, Gekuerzt("   " + dg.DGTelefon, 50));

        fenster.ShowModal();
        if (personalNrFilter == 0 &&
            Dialog().Frage("L16 des nächsten Dienstnehmers anzeigen?", Meldungsart::Bestaetigung, tJa | tNein) !=
                Antwort::Ja)
            break;
    }
}

}  // namespace qz
