/*
 * Builds the annual wage slip files of one employer for one period: the social-insurance file
 * ".BG" and the tax-office file ".LF", and also empties the ".ELZ" file. ELDALohnzettelErstellen
 * calls LohnzettelDateienSchreiben, which reads the options dialog, removes the previous pair and
 * checks the payroll and employee files. It then reads both files once and counts the employees
 * for the "I1" record. Next, for each selected employee, it adds up the counted payroll records in
 * LohnzettelSummen. From those sums it builds one SV record and one "L1" record, and both files
 * are written to disk together at the end. The caller then either offers the folder or reports why
 * no file was made.
 */
#include "elda/lohnzettel_elda.h"

#include "editions/edition.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "core/cp1252.h"
#include "core/files.h"
#include "core/helpers.h"
#include "core/numconv.h"
#include "data/abrechnungsdatei.h"
#include "data/aktueller_dienstgeber.h"
#include "data/begleitprogramme.h"
#include "data/dienstgebersatz.h"
#include "data/personaldatei.h"
#include "data/satzdatei.h"
#include "elda/eldafelder.h"
#include "elda/eldarahmen.h"
#include "elda/lohnzettel_finanz.h"
#include "reportui/druoptform.h"
#include "ui/dialogs.h"

namespace qz {

namespace {

// Each amount is rounded to the cent before it is added, so every sum is a sum of cent values.
long double R(long double x) { return AufCentRundenUngeprueft(x); }

// The number formed by the digits of an edit text (at most nine of them).
int ZiffernWert(std::string_view text) {
    // Only the first nine digits count, which keeps the value below 10^9 and inside int. For
    // example, "0 5" gives "05", which is 5, and a text with no digits gives 0.
    const std::string z = NurZiffern(text);
    int wert = 0;
    for (std::size_t i = 0; i < z.size() && i < 9; ++i) wert = wert * 10 + (z[i] - '0');
    return wert;
}

const std::string kHinweismBGM =
    "HINWEIS: Die Datei *.BG (Lohnzettel SV) ist mit der Verwendung von mBGM nicht mehr zu übermitteln.";

// The folder question for the folder that holds `datei`; in mBGM mode the
// hint follows the Yes answer before the folder is opened.
void OrdnerAnbietenMitHinweis(bool mbgm, const std::string& datei) {
    // Outside mBGM mode an empty hint is passed.
    ELDAOrdnerAnbieten(kELDAFrageLohnzettel, datei, mbgm ? kHinweismBGM : "");
}

}  // namespace

// Only an exact match with one of the two combo box texts selects Storno or Fehlerindikator; any
// other text, including an empty one, gives a plain wage slip.
LohnzettelArt LohnzettelArtAusText(std::string_view text) {
    if (text == kLohnzettelArtStorno) return LohnzettelArt::Storno;
    if (text == kLohnzettelArtFehlerindikator) return LohnzettelArt::Fehlerindikator;
    return LohnzettelArt::Lohnzettel;
}

// The suffix goes into the common file name stem, so each kind gets its own pair of file names.
std::string LohnzettelArtSuffix(LohnzettelArt art) {
    switch (art) {
        case LohnzettelArt::Storno:
            return "_STO";
        case LohnzettelArt::Fehlerindikator:
            return "_FI";
        default:
            return "";
    }
}

// Called once for each counted payroll record of one employee; every field accumulates across
// calls and none is reset.
void LohnzettelSummen::Addieren(const Abrechnungssatz& r) {
    brutto += R(r.Brutto);
    // The sixth-overrun amount moves from the ongoing basis (here) to the special-payment basis
    // (next line), and the over-maximum amount moves the other way. The two bases together
    // therefore always add up to the plain sum of both bases. For example, a basis of 3000 with an
    // overrun of 200 adds 2800 here and 200 to the special-payment basis.
    svGrundlage += R(r.SVBeitragsgrundlage) + R(r.ueberMaxSVBeitrGrdlSZ) - R(r.Sueberschreitung);
    svGrundlageSZ += R(r.SVBeitragsGrundlageSonderzahlung) + R(r.Sueberschreitung) - R(r.ueberMaxSVBeitrGrdlSZ);
    fiktiveBMG += R(r.fiktiveBMG);
    sonderzahlung += R(r.Sonderzahlung);
    // The e-card service fee is counted in both the total deductions and the employee's share.
    svAbzuege += R(static_cast<long double>(r.SV_AbzGes) + static_cast<long double>(r.ServiceEntgelt_eCard));
    svDN += R(static_cast<long double>(r.SV_DN_Gesamt) + static_cast<long double>(r.ServiceEntgelt_eCard));
    svDNSZ += R(r.SV_DN_SZ_Gesamt);
    // Freibetr minus the amounts that have their own fields below, so those amounts are not
    // counted twice in the taxable income.
    sonstFreibetraege += R(r.Freibetr) - R(r.FreibetrLtMitteilg) - R(r.NormArbeitszeit) - R(r.AuslandsTaet) -
                         R(r.freiwillBeitr) - R(r.SonstSteuerfr) - R(r.LandarbFrei);
    sachbezuege += R(r.SachbezuegeAbre);
    szSVfrei += R(r.SZSVfrei);
    sonstSZ += R(r.SonstSZ);
    sonstSZSV += R(r.SonstSZSV);
    // Only positive amounts count; a zero or negative SonstSZLST leaves sonstLst unchanged.
    if (static_cast<long double>(r.SonstSZLST) > 0) sonstLst += R(r.SonstSZLST);
    lstGesamt += R(r.LstGesamt);
    sechstelUeberschreitung += R(r.Sueberschreitung);
    freibetragMitteilung += R(r.FreibetrLtMitteilg);
    pendler += R(r.NormArbeitszeit);
    spesen += R(r.Spesenersatz);
    bmvg += R(r.BMVGbetrag);
    // Kept unrounded because position 371 of the SV record is scaled from the raw total.
    bmvgUngerundet += static_cast<long double>(r.BMVGbetrag);
    bmvgUebertragung += R(r.BMVGUebertragungsBetrag);
    auslPension += R(r.AuslPensDG);
    landarbeiter += R(r.LandarbFrei);
    sonstSteuerfrei += R(r.SonstSteuerfr);
    auslandstaetigkeit += R(r.AuslandsTaet);
    freiwillig += R(r.freiwillBeitr);
    teilentgelt += R(r.Teilentgelt);
    tageTeilentgelt += R(r.TageTeilentgelt);
    // Only months with a nonzero contribution widen the range. For example, contributions in
    // months 3 and 7 give bmvgVon 3 and bmvgBis 7. Without any, the range stays at 12 and 0.
    if (static_cast<long double>(r.BMVGbetrag) != 0) {
        if (r.Monat < bmvgVon) bmvgVon = r.Monat;
        if (r.Monat > bmvgBis) bmvgBis = r.Monat;
    }
}

// Starts from the employee's first and last counted month and the contribution months, then
// applies the dialog overrides.
LohnzettelSVMonate LohnzettelSVMonateBestimmen(int ersterMonat, int letzterMonat, const LohnzettelSummen& s,
                                               std::string_view svVonText, std::string_view svBisText) {
    LohnzettelSVMonate m{ersterMonat, letzterMonat, s.bmvgVon, s.bmvgBis};
    if (!svVonText.empty()) m.svVon = ZiffernWert(svVonText);
    if (!svBisText.empty()) {
        m.svBis = ZiffernWert(svBisText);
        // An entered to-month also becomes the contribution to-month.
        m.bmvgBis = m.svBis;
    }
    // The untouched pair 12/0 means no contribution month, so both fields become 0. If the
    // to-month was overridden, bmvgBis is no longer 0 and bmvgVon stays 12; for example, svBis 12
    // gives 12/12.
    if (m.bmvgVon == 12 && m.bmvgBis == 0) m.bmvgVon = 0;
    return m;
}

namespace {

// The freierDN check comes first, so a free employee gets "9" even when Geringf is also set.
std::string Beschaeftigungsart(const Personalsatz& dn) {
    if (dn.freierDN) return "9";
    if (dn.Geringf) return dn.Arbeiter ? "7" : "8";
    return dn.Arbeiter ? "1" : "5";
}

std::string GeringfuegigKennzeichen(const Personalsatz& dn) {
    if (!dn.Geringf) return " ";
    // The group must equal one of these strings exactly.
    static const char* const kGruppen[] = {"N14k", "N14o", "N24k", "N24o", "L14k", "L14o", "M24k", "M24o"};
    for (const char* g : kGruppen)
        if (dn.Beitragsgruppe == g) return "J";
    return "N";
}

}  // namespace

std::string LohnzettelSVSatz(int laufendeNummer, LohnzettelArt art, const Personalsatz& dn,
                             const LohnzettelSummen& s, const LohnzettelSVMonate& m, int jahr) {
    const DienstgeberTexte& dg = Dienstgeberdaten;
    // The record kind is "42" for a cancellation and "40" otherwise; the trailing numbers on the
    // lines below are the 1-based start positions of the fields.
    std::string r = ELDASatzkopf(art == LohnzettelArt::Storno ? "42" : "40", laufendeNummer, dg.DGVersTraegerCode);
    r += ELDATextfeld(dg.DGBeitragsKontonummer, 10);                                          // 21
    r += ELDATextfeld(dg.DGName, 70);                                                         // 31
    r += ELDATextfeld(dn.EldaReferenzNr, 12);                                                 // 101
    r += ELDANummernfeld(dn.SVNr, 10);                                                        // 113
    r += ELDANummer(m.svVon, 2);                                                                  // 123
    r += ELDANummer(m.svBis, 2);                                                                  // 125
    r += ELDANummer(jahr, 4);                                                                     // 127
    // Ongoing basis plus the fictive basis, minus the partial pay, which is reported on its own at
    // position 148.
    r += BetragZiffernMitVorzeichen(s.svGrundlage + s.fiktiveBMG - s.teilentgelt, 2, 7);      // 131
    r += BetragZiffernMitVorzeichen(s.svGrundlageSZ, 2, 7);                                   // 138
    r += BetragZiffernMitVorzeichen(s.tageTeilentgelt, 0, 3);                                 // 145
    r += BetragZiffernMitVorzeichen(s.teilentgelt, 2, 7);                                     // 148
    r += ELDALeer(4);                                                                             // 155
    r += Beschaeftigungsart(dn);                                                              // 159
    r += ELDATextfeld(dn.FamName, 70);                                                        // 160
    r += ELDATextfeld(dn.Vorname, 70);                                                        // 230
    r += GeringfuegigKennzeichen(dn);                                                         // 300
    r += dn.SZanspruch ? "J" : "N";                                                           // 301
    r += ELDATextfeld(dg.DGTelefon, 50);                                                      // 302
    r += ELDALeer(15);                                                                            // 352
    r += ELDANummer(m.bmvgVon, 2);                                                                // 367
    r += ELDANummer(m.bmvgBis, 2);                                                                // 369
    // Scaled from the unrounded contribution total; position 381 carries the rounded total.
    r += BetragZiffernMitVorzeichen(s.bmvgUngerundet * 100.0L * 0.6535947712418301L, 2, 10);  // 371
    r += BetragZiffernMitVorzeichen(s.bmvg, 2, 10);                                           // 381
    r += ELDALeer(9);                                                                             // 391
    r += "00000000";                                                                          // 400
    r += ELDASoftwareFeld();                                                                  // 408
    r += ELDALeer(13);                                                                            // 438
    // The field widths must add up to 450. If any width changes, the function throws instead of
    // returning a shifted record.
    if (r.size() != 450) throw std::logic_error("Lohnzettel SV: falsche Satzlänge " + IntToStr(r.size()));
    return r;
}

// For example, with ausland true and art Storno, "Ausland_STO" ends the stem. mBGM mode adds
// "_nicht_senden" to the ".BG" name only, and the ".ELZ" name uses the employer alone.
LohnzettelDateinamen LohnzettelDateinamenBilden(std::string_view dienstgeber, LohnzettelArt art, bool ausland,
                                                bool mbgmModus) {
    const std::string stamm = ELDADateiname(std::string(dienstgeber) + ELDAPersNrTeilAusOptionen() +
                                            ELDAPeriodenteilAusOptionen() + (ausland ? "Ausland" : "") +
                                            LohnzettelArtSuffix(art));
    LohnzettelDateinamen n;
    n.sv = stamm + (mbgmModus ? "_nicht_senden" : "") + ".BG";
    n.finanz = stamm + ".LF";
    n.elz = std::string(dienstgeber) + ".ELZ";
    return n;
}

namespace {

// The run; false when it stopped before the files were written, with its
// reason in `grund`. `datei` gets the name of the ".BG" file.
bool LohnzettelDateienSchreiben(const std::string& baseName, const std::string& ext, int vonTag, int vonMonat,
                                int bisTag, int bisMonat, int jahr, int personalNrFilter, bool mitAuslandstaetigkeit,
                                bool& mbgm, std::string& datei, std::string& grund) {
    // The dialog texts are read once here, so each employee in the run gets the same kind and the
    // same month overrides.
    const TDruOptForm& o = DruOptForm();
    const LohnzettelArt art = LohnzettelArtAusText(o.LohnzettelSatzartComboBox.Text());
    const bool testdaten = o.ELDATestDatenCheckBox.Checked();
    const std::string svVonText = o.SVvonEdit.Text();
    const std::string svBisText = o.SVbisEdit.Text();

    ELDAOrdnerSicherstellen();
    // Set before any early return, so the caller's folder hint always sees the mode of this run.
    mbgm = MbgmModusAktiv();
    const LohnzettelDateinamen namen = LohnzettelDateinamenBilden(AktuellerDienstgeber, art, mitAuslandstaetigkeit, mbgm);
    datei = namen.sv;
    // The pair of an earlier run goes before anything is read: a run that
    // stops leaves neither file of that name.
    ELDAFruehereDateiEntfernen(namen.sv);
    ELDAFruehereDateiEntfernen(namen.finanz);
    LeereDatei(namen.elz);
    const std::string abrDatei = Satzdateiname(baseName, ext);
    const std::string perDatei = Satzdateiname(AktuellerDienstgeber, "PER");
    // Each file is probed once and read once; the count of the "I1" record
    // comes from what was read, so a file in use never gives a pair with a
    // count of 0.
    grund = ELDADateienPruefen(abrDatei, perDatei);
    // On a failed check, nothing has been read or written except the removals and the emptied
    // ".ELZ".
    if (!grund.empty()) return false;

    const std::vector<Personalsatz> personal = PersonalsaetzeLesen(perDatei);
    const Abrechnungsbestand abrechnungen = Abrechnungsbestand::Lesen(abrDatei, personalNrFilter);
    auto gewaehlt = [&](const Personalsatz& dn) {
        // A filter of 0 selects everyone; employees who are deregistered are always skipped, in
        // this count and in the loop below.
        return (personalNrFilter == 0 || personalNrFilter == dn.PersonalNr) && !dn.DNabgemeldet;
    };
    // The employees with a payroll in the period, foreign work or not.
    std::int32_t anzahl = 0;
    for (const Personalsatz& dn : personal) {
        if (!gewaehlt(dn)) continue;
        // The break counts an employee once, however many matching months they have.
        for (const Abrechnungssatz& r : abrechnungen.Von(dn.PersonalNr)) {
            if (r.Jahr == jahr && vonMonat <= r.Monat && r.Monat <= bisMonat) {
                ++anzahl;
                break;
            }
        }
    }

    // Both files are gathered whole and go to disk only at the end, so a
    // run that stops early leaves neither rather than a half-written one.
    ELDADatei bg(namen.sv, kELDALohnzettelSV, Dienstgeberdaten.DGVersTraegerCode, testdaten);
    ELDADatei lf(namen.finanz, kELDALohnzettelFinanz, kELDAAbsenderFinanz, testdaten);
    // The "I1" record takes the first number of the ".LF" file, before any "L1".
    lf.Zeile(LohnzettelI1Satz(lf.NaechsteNummer(), jahr, anzahl));
    // At most one record per employee in each file.
    bg.Reservieren(personal.size());
    lf.Reservieren(personal.size());
    // With mitAuslandstaetigkeit set, only records with a nonzero foreign-work amount count;
    // without it, only records where that amount is zero count.
    auto zaehlt = [&](const Abrechnungssatz& r, std::int32_t nr) {
        if (r.Monat < vonMonat || r.Monat > bisMonat || r.Jahr != jahr || r.PersonalNr != nr) return false;
        const bool ausland = static_cast<long double>(r.AuslandsTaet) != 0;
        return mitAuslandstaetigkeit ? ausland : !ausland;
    };
    for (const Personalsatz& dn : personal) {
        if (!gewaehlt(dn)) continue;
        // 13 and 0 are sentinels that any counted month replaces.
        int erster = 13;
        int letzter = 0;
        for (const Abrechnungssatz& r : abrechnungen.Von(dn.PersonalNr)) {
            if (!zaehlt(r, dn.PersonalNr)) continue;
            if (r.Monat < erster) erster = r.Monat;
            if (r.Monat > letzter) letzter = r.Monat;
        }
        // An employee with no counted record gets neither an SV record nor an "L1" record.
        if (letzter == 0 && erster == 13) continue;

        const LohnzettelZeitraum z{vonTag, bisTag, bisMonat, erster, letzter, jahr};
        // The ".BG" and ".LF" files number their records independently; ".LF" is one ahead because
        // of "I1".
        const int l1Nummer = lf.NaechsteNummer();
        std::string l1 = LohnzettelL1Anfang(l1Nummer, art, dn, z);
        LohnzettelSummen summen;
        // A second pass over the same records sums what the first pass found.
        for (const Abrechnungssatz& r : abrechnungen.Von(dn.PersonalNr))
            if (zaehlt(r, dn.PersonalNr)) summen.Addieren(r);
        const LohnzettelSVMonate m = LohnzettelSVMonateBestimmen(erster, letzter, summen, svVonText, svBisText);
        bg.Zeile(LohnzettelSVSatz(bg.NaechsteNummer(), art, dn, summen, m, jahr));
        l1 += LohnzettelL1Rest(art, dn, summen);
        lf.Zeile(l1);
    }
    // Never one of the pair complete and the other missing.
    ELDADatei::Abschliessen({&bg, &lf});
    return true;
}

}  // namespace

// Any exception leaves fertig false, so the run ends with the no-file message and no folder offer.
void ELDALohnzettelErstellen(const std::string& baseName, const std::string& ext, int vonTag, int vonMonat, int bisTag,
                             int bisMonat, int jahr, int personalNrFilter, bool mitAuslandstaetigkeit) {
    bool mbgm = false;
    bool fertig = false;
    std::string datei;
    std::string grund;
    try {
        fertig = LohnzettelDateienSchreiben(baseName, ext, vonTag, vonMonat, bisTag, bisMonat, jahr, personalNrFilter,
                                            mitAuslandstaetigkeit, mbgm, datei, grund);
    } catch (...) {
        ELDAAbbruchWeitergeben();
    }
    // A run that stopped offers no folder: it says why, once, and that it
    // made no file.
    if (fertig)
        OrdnerAnbietenMitHinweis(mbgm, datei);
    else
        ELDAKeineDateiMelden(grund);
}

}  // namespace qz
