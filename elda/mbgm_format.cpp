/*
 * Builds the record bodies of the ELDA mBGM file from employer, personnel and payroll data. Each
 * body is a run of fixed-width fields made by ELDATextfeld, ELDANummernfeld and the BetragZiffern
 * helpers, in the order of the record type. The references REFP, MPKE and REFW combine a base name
 * or employee data with the date and time parts of one mBGMZeit, so every record of a pass carries
 * the same clock reading.
 */
#include "elda/mbgm_format.h"

#include "core/helpers.h"
#include "data/abrechnungssatz.h"
#include "data/dienstgebersatz.h"
#include "data/personalsatz.h"
#include "elda/eldafelder.h"
#include "elda/eldarahmen.h"

namespace qz {

mBGMZeit mBGMZeit::Aus(const Zeitpunkt& z) {
    return {z.datum.jahr, z.datum.monat, z.datum.tag, z.stunde, z.minute, z.sekunde};
}

std::string mBGMZeit::Datumsteile() const {
    return std::to_string(jahr) + std::to_string(monat) + std::to_string(tag);
}

// No padding: 14:07:09 gives "1479", and 5 March 2018 gives "201835" in Datumsteile.
std::string mBGMZeit::Zeitteile() const {
    return std::to_string(stunde) + std::to_string(minute) + std::to_string(sekunde);
}

std::string mBGMPaketreferenz(std::string_view basisName, const mBGMZeit& zeit) {
    return std::string(basisName) + zeit.Datumsteile() + zeit.Zeitteile();
}

// The base name and "_mBGM" together are cut to 18 characters before the time parts are added; a
// 14-character base gives 19 characters and loses its last one, ending in "_mBG".
std::string mBGMPaketkennung(std::string_view basisName, const mBGMZeit& zeit) {
    std::string k = std::string(basisName) + "_mBGM";
    if (k.size() > 18) k.resize(18);
    return k + zeit.Datumsteile() + zeit.Zeitteile();
}

// Each number keeps only its digits, padded to 2 and to 4 places by ELDANummernfeld.
std::string mBGMBeitragszeitraum(int monat, int jahr) {
    return ELDANummernfeld(NurZiffern(std::to_string(monat)), 2) + ELDANummernfeld(NurZiffern(std::to_string(jahr)), 4);
}

// Field order: REFP (40), account number (10), name (70), MPKE (30), a fixed "N", phone (50), mail
// (60), BZRM, the sign as its own character, the amount's digits, then the count in 6 places.
// Unlike the printed GSVZ, this sign is never '?'.
std::string mBGMPaketRumpf(std::string_view basisName, const mBGMZeit& zeit, int monat, int jahr,
                           long double summe, int anzahl) {
    const DienstgeberTexte& dg = Dienstgeberdaten;
    std::string r;
    r += ELDATextfeld(mBGMPaketreferenz(basisName, zeit), 40);
    r += ELDATextfeld(dg.DGBeitragsKontonummer, 10);
    r += ELDATextfeld(dg.DGName, 70);
    r += ELDATextfeld(mBGMPaketkennung(basisName, zeit), 30);
    r += "N";
    r += ELDATextfeld(dg.DGTelefon, 50);
    r += ELDATextfeld(dg.DGEMail, 60);
    r += mBGMBeitragszeitraum(monat, jahr);
    r += summe < 0 ? "-" : "+";
    r += BetragZiffern(summe, 2, 11);
    r += ELDANummernfeld(std::to_string(anzahl), 6);
    return r;
}

// Family name fitted to 10 characters with '-', personnel number in 4 digits, then the date and
// time parts, each joined by '-'.
std::string mBGMMeldungsreferenz(const Personalsatz& p, const mBGMZeit& zeit) {
    return TextAufBreite(p.FamName, 10, true, '-') + ELDANummernfeld(std::to_string(p.PersonalNr), 4) + "-" +
           zeit.Datumsteile() + "-" + zeit.Zeitteile();
}

// VERG contributes only its first character, a blank when it is empty; 24 blanks close the body.
std::string mBGMMeldungRumpf(const Personalsatz& p, const mBGMZeit& zeit, long double vsum) {
    std::string r;
    r += ELDATextfeld(mBGMMeldungsreferenz(p, zeit), 40);
    r += ELDATextfeld(p.mREFU, 40);
    r += ELDATextfeld(p.mREFV, 40);
    r += ELDATextfeld(p.SVNr, 10);
    r += ELDATextfeld(p.FamName, 70);
    r += ELDATextfeld(p.Vorname, 70);
    r += BetragZiffernMitVorzeichen(vsum, 2, 11);
    r += p.mVERG.empty() ? ' ' : p.mVERG[0];
    r += std::string(24, ' ');
    return r;
}

// E.g. days 3 and 17 give 3; from day 3 with to day 0 or 3 gives 2; from day 0 gives 1 whatever
// the to day.
int mBGMTarifart(const Abrechnungssatz& a) {
    if (a.VonDatum > 0 && a.BisDatum > 0 && a.VonDatum != a.BisDatum) return 3;
    if (a.VonDatum > 0 && (a.BisDatum == 0 || a.BisDatum == a.VonDatum)) return 2;
    return 1;
}

// Kind 1 writes VVON and 'J' or a blank for KEUE, so the bodies are 22, 21 and 23 characters long
// for kinds 1, 2 and 3.
std::string mBGMTarifRumpf(int art, const Abrechnungssatz& a) {
    std::string r = ELDATextfeld(a.mBSGR, 4) + ELDATextfeld(a.mERGB, 15);
    if (art == 2) return r + ELDANummernfeld(NurZiffern(std::to_string(a.VonDatum)), 2);
    if (art == 3)
        return r + ELDANummernfeld(NurZiffern(std::to_string(a.VonDatum)), 2) +
               ELDANummernfeld(NurZiffern(std::to_string(a.BisDatum)), 2);
    return r + ELDANummernfeld(std::to_string(a.VVON), 2) + (a.KEUE ? "J" : " ");
}

std::string mBGMBasisRumpf(std::string_view code, long double betrag) {
    return ELDATextfeld(code, 2) + BetragZiffernMitVorzeichen(betrag, 2, 11);
}

// Rate sign as given, rate in 6 digits with three decimals, then the amount's own sign and 11
// digits.
std::string mBGMPositionRumpf(std::string_view code, char satzVorzeichen, long double satz, long double betrag) {
    std::string r = ELDATextfeld(code, 3);
    r += satzVorzeichen;
    r += BetragZiffern(satz, 3, 6);
    r += betrag < 0 ? '-' : '+';
    r += BetragZiffern(betrag, 2, 11);
    return r;
}

}  // namespace qz
