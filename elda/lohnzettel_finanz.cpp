/*
 * Builds the fixed-width records of the tax-office file ".LF": the employer record "I1" and each
 * employee's "L1". An "L1" is made in two parts. LohnzettelL1Anfang covers positions 1 to 295 from
 * the employee's master data and period, and LohnzettelL1Rest covers positions 296 to 1100 from
 * the employee's LohnzettelSummen. The caller joins the two parts. Each builder ends with a length
 * check that throws std::logic_error when the fields do not add up. The employer's tax office, tax
 * number and DVR fields come from the global employer data and are repeated in several places.
 */
#include "elda/lohnzettel_finanz.h"

#include <stdexcept>

#include "core/helpers.h"
#include "core/numconv.h"
#include "data/dienstgebersatz.h"
#include "elda/eldafelder.h"
#include "elda/eldarahmen.h"

namespace qz {

namespace {

// The digits of the employer's tax number, all other characters dropped.
std::string SteuernummerZiffern() { return ELDANummernfeld(NurZiffernOderLeer(Dienstgeberdaten.DGSteuernummer), 7); }

// Finanzamt, SteuernummerZiffern and Dvr together make a 16-character block (2 + 7 + 7), used in
// the "I1" record, at the start of "L1" and at position 639.
std::string Finanzamt() { return ELDANummernfeld(Dienstgeberdaten.DGFinanzamtNr, 2); }

std::string Dvr() { return ELDANummernfeld(Dienstgeberdaten.DGDvrNummer, 7); }

// Throws rather than returning a record of the wrong length, so a changed field width shows up the
// first time a record is built.
void LaengePruefen(const std::string& s, std::size_t laenge, const char* was) {
    if (s.size() != laenge) throw std::logic_error(std::string(was) + ": falsche Satzlänge " + IntToStr(s.size()));
}

}  // namespace

std::string LohnzettelBetrag(long double betrag) {
    // Zero gets a blank sign. For example, -12.34 becomes '-' followed by ten digits holding 1234.
    const char vorzeichen = betrag > 0 ? '+' : (betrag < 0 ? '-' : ' ');
    return std::string(1, vorzeichen) + BetragZiffern(betrag, 2, 10);
}

std::string LohnzettelI1Satz(int laufendeNummer, int jahr, int anzahl) {
    const DienstgeberTexte& dg = Dienstgeberdaten;
    // Each record stamps the date and time of its own build.
    std::string s = ELDASatzkopf("I1", laufendeNummer, kELDAAbsenderFinanz);
    s += "I";
    s += ELDALeer(13);
    // The 16-character employer block appears twice in a row.
    s += Finanzamt() + SteuernummerZiffern() + Dvr();
    s += Finanzamt() + SteuernummerZiffern() + Dvr();
    s += "LZ";
    s += ELDATextfeld(HeuteJJJJMMTT(), 8);
    s += ELDATextfeld(JetztHHMMSS(), 6);
    s += "07";
    s += ELDATextfeld(dg.DGName, 37);
    s += ELDATextfeld(dg.DGAnrede, 20);
    s += ELDATextfeld(dg.DGStrasse, 37);
    s += ELDATextfeld(dg.DGLandeskennung, 3);
    s += ELDATextfeld(dg.DGPlz, 10);
    s += ELDATextfeld(dg.DGOrt, 30);
    s += ELDALeer(11);
    s += ELDANummer(jahr, 4);
    // The employee count is written twice, in two 7-digit fields.
    s += ELDANummer(anzahl, 7);
    s += ELDANummer(anzahl, 7);
    // Blank filler that brings the record to 1100 characters.
    s += ELDALeer(850);
    LaengePruefen(s, 1100, "I1");
    return s;
}

std::string LohnzettelL1Anfang(int laufendeNummer, LohnzettelArt art, const Personalsatz& dn,
                               const LohnzettelZeitraum& z) {
    std::string s = ELDASatzkopf("L1", laufendeNummer, kELDAAbsenderFinanz);
    s += "L";
    s += ELDALeer(13);
    s += Finanzamt() + SteuernummerZiffern() + Dvr();
    s += " ";
    s += ELDATextfeld(HeuteJJJJMMTT(), 8);
    s += ELDATextfeld(JetztHHMMSS(), 6);
    s += ELDATextfeld(dn.EldaReferenzNr, 30);
    // A stored slip kind of 0 is written as 1.
    s += ELDANummer(dn.ArtDesLohnzettels == 0 ? 1 : dn.ArtDesLohnzettels, 2);
    s += ELDALeer(20);
    s += " ";
    s += art == LohnzettelArt::Fehlerindikator ? "J" : "N";
    s += ELDANummer(z.vonTag, 2);
    s += ELDANummer(z.ersterMonat, 2);
    // The procedure's last day applies only when the employee's last month is the period's
    // to-month. Otherwise the slip ends on the last day of that month; for example, letzterMonat
    // 10 with bisMonat 12 gives TageImMonat(jahr, 10).
    const int bisTag = z.letzterMonat == z.bisMonat ? z.bisTag : TageImMonat(z.jahr, z.letzterMonat);
    s += ELDANummer(bisTag, 2);
    s += ELDANummer(z.letzterMonat, 2);
    s += ELDANummer(z.jahr, 4);
    s += ELDATextfeld(IntToStr(dn.SozialeStellung), 1);
    s += TextAufBreite(dn.SVNr, 10, true, '0');
    s += ELDATextfeld(dn.FamName + " " + dn.Vorname, 37);
    s += ELDALeer(20);
    s += ELDATextfeld(dn.Strasse, 37);
    s += ELDATextfeld(dn.Staat, 3);
    s += ELDATextfeld(IntToStr(dn.PLZ), 10);
    s += ELDATextfeld(dn.Ort, 30);
    // The two gender fields are exclusive: "J" in the first for weiblich, otherwise "J" in the
    // second.
    s += dn.weiblich ? "J" : " ";
    s += dn.weiblich ? " " : "J";
    // The first field marks full time and the second part time.
    s += dn.Teilzeit ? " " : "J";
    s += dn.Teilzeit ? "J" : " ";
    s += dn.Alleinverdiener ? "J" : " ";
    s += ELDANummernfeld(dn.SVNrPartner, 10);
    s += dn.Alleinerzieher ? "J" : " ";
    LaengePruefen(s, 295, "L1 Anfang");
    return s;
}

// Works on the unrounded running total of already rounded sums. PREI comes from the employee's
// master data, not from the payroll.
long double LohnzettelSteuerpflichtig(const Personalsatz& dn, const LohnzettelSummen& s) {
    long double x = s.brutto;
    x -= static_cast<long double>(dn.PREI);
    x += s.sonderzahlung;
    x += s.szSVfrei;
    x -= s.szSVfrei;
    x += s.sachbezuege;
    x -= s.sonstFreibetraege;
    x -= s.sonderzahlung;
    x -= s.svAbzuege;
    x += s.svDNSZ;
    x += s.sonstSZSV;
    x += s.sechstelUeberschreitung;
    // sonstFreibetraege already excluded these five amounts in Addieren, so each one is subtracted
    // exactly once here.
    x -= s.pendler;
    x -= s.auslandstaetigkeit;
    x -= s.freiwillig;
    x -= s.sonstSteuerfrei;
    x -= s.landarbeiter;
    return x;
}

// The trailing numbers are the 1-based positions within the full 1100-character "L1".
std::string LohnzettelL1Rest(LohnzettelArt art, const Personalsatz& dn, const LohnzettelSummen& s) {
    const bool storno = art == LohnzettelArt::Storno;
    const long double prei = dn.PREI;
    std::string r;
    r += LohnzettelBetrag(
        storno ? 0.0L : AufCentRundenUngeprueft(s.brutto + s.sonderzahlung + s.szSVfrei + s.sonstSZ + s.sachbezuege));  // 296
    r += LohnzettelBetrag(AufCentRundenUngeprueft(s.sonstFreibetraege));                                                 // 307
    r += LohnzettelBetrag(AufCentRundenUngeprueft(s.sonderzahlung + s.szSVfrei - s.sechstelUeberschreitung));           // 318
    r += LohnzettelBetrag(s.svAbzuege);                                                                        // 329
    r += LohnzettelBetrag(s.svDNSZ);                                                                           // 340
    r += LohnzettelBetrag(s.sonstSZSV);                                                                        // 351
    r += LohnzettelBetrag(s.svDN);                                                                             // 362
    r += LohnzettelBetrag(s.landarbeiter);                                                                     // 373
    r += LohnzettelBetrag(s.auslandstaetigkeit);                                                               // 384
    r += LohnzettelBetrag(s.pendler);                                                                          // 395
    r += LohnzettelBetrag(s.freiwillig);                                                                       // 406
    r += LohnzettelBetrag(s.sonstSZ);                                                                          // 417
    r += LohnzettelBetrag(s.sonstSteuerfrei);                                                                  // 428
    // PREI from the master data plus the special payments and the four tax-free amounts.
    r += LohnzettelBetrag(s.sonstSZ + prei + s.pendler + s.auslandstaetigkeit + s.freiwillig +
                          s.sonstSteuerfrei);                                                                  // 439
    r += LohnzettelBetrag(LohnzettelSteuerpflichtig(dn, s));                                                   // 450
    r += LohnzettelBetrag(s.lstGesamt);                                                                        // 461
    r += LohnzettelBetrag(s.sonstLst);                                                                         // 472
    // The income tax minus the part on other special payments, which counts only positive amounts.
    r += LohnzettelBetrag(s.lstGesamt - s.sonstLst);                                                           // 483
    r += LohnzettelBetrag(s.sechstelUeberschreitung);                                                          // 494
    r += LohnzettelBetrag(0);                                                                                  // 505
    r += ELDALeer(11);                                                                                             // 516
    r += LohnzettelBetrag(s.freibetragMitteilung);                                                             // 527
    r += LohnzettelBetrag(static_cast<long double>(dn.Aufrollung));                                            // 538
    r += LohnzettelBetrag(0);                                                                                  // 549
    r += LohnzettelBetrag(0);                                                                                  // 560
    r += "0000";                                                                                               // 571
    r += LohnzettelBetrag(0);                                                                                  // 575
    r += LohnzettelBetrag(s.spesen);                                                                           // 586
    r += LohnzettelBetrag(0);                                                                                  // 597
    r += LohnzettelBetrag(0);                                                                                  // 608
    r += LohnzettelBetrag(0);                                                                                  // 619
    r += " ";                                                                                                  // 630
    r += "00000000";                                                                                           // 631
    r += Finanzamt() + SteuernummerZiffern() + Dvr();                                                          // 639
    r += " ";                                                                                                  // 655
    // "K" marks a cancellation; every other kind gets a blank.
    r += storno ? "K" : " ";                                                                                   // 656
    r += LohnzettelBetrag(s.bmvgUebertragung);                                                                 // 657
    r += ELDALeer(38);                                                                                             // 668
    r += ELDANummer(dn.AnzahlKinder, 2);                                                                           // 706
    r += ELDALeer(12);                                                                                             // 708
    r += LohnzettelBetrag(s.auslPension);                                                                      // 720
    r += dn.EPAB ? "J" : "N";                                                                                  // 731
    r += LohnzettelBetrag(static_cast<long double>(dn.ENTW));                                                  // 732
    r += LohnzettelBetrag(prei);                                                                               // 743
    r += ELDANummer(dn.WERK, 2);                                                                                   // 754
    r += LohnzettelBetrag(static_cast<long double>(dn.BPEND));                                                 // 756
    r += ELDANummer(dn.UEBMO, 2);                                                                                  // 767
    r += ELDALeer(232);                                                                                            // 769
    r += ELDASoftwareFeld();                                                                                   // 1001
    r += ELDALeer(70);                                                                                             // 1031
    // 805 is 1100 minus the 295 characters of LohnzettelL1Anfang.
    LaengePruefen(r, 805, "L1 Rest");
    return r;
}

}  // namespace qz
