/*
 * Writes the monthly contribution-basis report for one employer and month. Erstellen reads the
 * payroll and personnel files. For each employee with payroll records of the month, it has
 * mBGMDurchlauf print a report block and, when the edition has ELDA records, write the matching
 * records to an ELDADatei. The two global tables carry the per-employee sums and the count from
 * the first pass to the second, which prints them in the package header and the employee lines;
 * ersterDurchlaufVollstaendig enforces that order. mBGMDurchlauf keeps its pass's clock reading
 * and the running employee, provision and service totals that Paketende turns into the summary.
 */
#include "elda/mbgm.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/clock.h"
#include "core/files.h"
#include "core/helpers.h"
#include "data/abrechnungsdatei.h"
#include "data/abrechnungssatz.h"
#include "data/aktueller_dienstgeber.h"
#include "data/dienstgebersatz.h"
#include "data/personaldatei.h"
#include "data/personalsatz.h"
#include "data/satzdatei.h"
#include "editions/edition.h"
#include "elda/eldafelder.h"
#include "elda/eldarahmen.h"
#include "elda/mbgm_format.h"
#include "elda/mbgm_positionen.h"
#include "reports/berichtsrahmen.h"
#include "reports/kontierung.h"
#include "reportui/druoptform.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace qz {

// Entry i holds the i-th reported employee's sum. Each first pass zeroes it, Abrechnung results
// are added to it in both passes, and the second pass totals it into the package sum.
std::vector<long double> mBGMBeitragssummen(kmBGMTabellengroesse, 0.0L);
// Counts the employee reports of the current pass; the value left by the first pass is what the
// second pass prints as ANZM in the package header before it resets and recounts.
int mBGMAnzahl = 0;

const std::string kmBGMZuVieleDienstnehmer =
    "Eine mBGM kann höchstens 99999 Dienstnehmer melden. Bitte schränken Sie die Auswahl ein.";
const std::string kmBGMOhneErstenDurchlauf =
    "Die Beitragssummen der mBGM fehlen: ihr erster Durchlauf wurde nicht vollständig erstellt.";

namespace {

const std::string kStrich61(61, '-');
const std::string kDoppel61(61, '=');
const std::string kStrich36(36, '-');
// Prefix of the second line of a position, which carries the contribution amount after 50 blanks.
const std::string kBeitragZeile = std::string(50, ' ') + "Beitrag ";
const std::string kSANR = "SANR laufende Satznummer       ";
const std::string kSART = "SART Satzart                   ";
// The content of the ".mBGM" file of an edition without ELDA records.
const std::string kHinweisOhneEldaDatei = "Die elektronische Übermittlung der mBGM wird in Kürze verfügbar sein.";

// Pads a heading with dashes to 99 characters, e.g. "mBGM-Paket" (10 characters) gets 89 dashes; a
// text of 99 or more stays as it is.
std::string Ueberschrift(const std::string& text) {
    std::string s = text;
    if (s.size() < 99) s.append(99 - s.size(), '-');
    return s;
}

// Maps a basis code to its fixed-width print label; an unknown code gives an empty text, and "SO"
// never comes here because Abrechnung prints its own two lines for it.
const char* Basislabel(const std::string& code) {
    static const std::pair<const char*, const char*> k[] = {
        {"AB", "AB allgemeine Beitragsgrundlage                           "},
        {"SZ", "SZ Sonderzahlung                                          "},
        {"AZ", "AZ Beitragsgrundlage Altersteilzeit                       "},
        {"SA", "SA Sonderzahlung Altersteilzeit                           "},
        {"UU", "UU Beitragsgrundlage bei unbezahltem Urlaub               "},
        {"BV", "BV Beitragsgrundlage zur BV                               "},
        {"BB", "BB Beitrag zur BV                                         "},
        {"SW", "SW Differenzbeitragsgrundlage SW-Entschädigung            "},
        {"EH", "EH Differenzbeitragsgrundlage Entwicklungshelfer          "},
        {"SE", "SE Service-Entgelt                                        "},
        {"AA", "AA Auflösungsabgabe                                       "},
        {"BE", "BE Beitragspflichtige Einmalzahlung                       "},
    };
    for (const auto& [c, l] : k)
        if (code == c) return l;
    return "";
}

// Maps a position code to its print label; A12 has one text under the AB basis and another under
// every other basis, and an unknown code gives 58 blanks in place of a label.
std::string Positionslabel(const std::string& code, const std::string& abschnitt) {
    if (code == "A12")
        return abschnitt == "AB" ? "A12 AV Entfall Pensiosanspruch (IE-freie DV)              "
                                 : "A12 AV Entfall Pensionsanspruch (IE-freie DV)             ";
    static const std::pair<const char*, const char*> k[] = {
        {"A01", "A01 Minderung AV um 1%                                    "},
        {"A02", "A02 Minderung AV um 2%                                    "},
        {"A03", "A03 Minderung AV um 3%                                    "},
        {"A04", "A04 Minderung AV um 1,2% (Lg.)                            "},
        {"A05", "A05 Minderung AV um 0,2% (Lg.)                            "},
        {"A07", "A07 WF- Entfall Neugründerförderung                       "},
        {"A08", "A08 UV- Entfall Neugründerförderung                       "},
        {"A09", "A09 UV-Entfall 60. LJ vollendet                           "},
        {"A10", "A10 AV+IE Entfall Pensionsanspruch                        "},
        {"A11", "A11 Bonus-Altfall                                         "},
        {"A13", "A13 Entfall AV - Lehrlingssonderfall alt                  "},
        {"A14", "A14 Entfall AV - Lehrlingssonderfall                      "},
        {"A15", "A15 Minderung PV um 50%                                   "},
        {"Z01", "Z01 Dienstgeberabgabe (PV+KV)                             "},
        {"Z02", "Z02 Service-Entgelt                                       "},
        {"Z03", "Z03 Auflösungsabgabe                                      "},
        {"Z05", "Z05 Weiterbildungsbeitrag - AÜG                           "},
        {"Z06", "Z06 KV-Beitrag für SW-Entschädigung                       "},
        {"Z07", "Z07 Differenzbeitrag Entwicklungshelfer                   "},
        {"Z10", "Z10 LK-Umlage für SZ und unbezahltem Urlaub               "},
        {"Z11", "Z11 KV-Beitrag für SW-Entschädigung Lehrling              "},
        {"T01", "T01 Standard-Tarifgruppenverrechnung              Tarif % "},
        {"T02", "T02 Standard-Tarifgruppenverrechnung (Sonderzahlung) Trf% "},
        {"T03", "T03 Standard-Tarifgruppenverrechnung (unbezahlter Urlaub) "},
        {"V01", "V01 Betriebliche Vorsorge %                               "},
        {"Z04", "Z04 BV-Zuschlag bei jährlicher Zahlung %                  "},
    };
    for (const auto& [c, l] : k)
        if (code == c) return l;
    return std::string(58, ' ');
}

// One pass of the writer. Without an ELDA file (`datei` null, an edition
// without mbgmEldaDatei) no record is written and the report has no
// SART/SANR lines.
class mBGMDurchlauf {
public:
    // The clock is read once here, so REFP, MPKE and every REFW of one pass share the same date
    // and time parts.
    mBGMDurchlauf(Berichtsdatei& aus, int monat, int jahr, const Edition& e)
        : aus_(aus), monat_(monat), jahr_(jahr), e_(e), zeit_(mBGMZeit::Aus(Jetzt())) {}

    void Titel() {
        aus_.Zeile("mBGM - Monatliche Beitragsgrundlagenmeldung");
        aus_.Zeile("Firma " + Dienstgeberdaten.DGName + " Mandant " + AktuellerDienstgeber + " Monat " +
                   std::to_string(monat_) + "-" + std::to_string(jahr_));
        aus_.Zeile("Dieser Bericht wird mit dem ELDA-Modul auch zur elektronischen Übermittlung an die SV verfügbar sein.");
    }

    // Header lines shared by the package start and end; GSVZ shows '?' where the edition leaves
    // the sign open, else the sign of the sum, with zero counting as '+'.
    void PaketZeilen(long double summe) {
        const DienstgeberTexte& dg = Dienstgeberdaten;
        aus_.Zeile("REFP Paketreferenzwert:       " + mBGMPaketreferenz(AktuellerDienstgeber, zeit_));
        aus_.Zeile("BKNR Beitragskontonummer:     " + dg.DGBeitragsKontonummer);
        aus_.Zeile("DGNA Dienstgebername:         " + dg.DGName);
        aus_.Zeile("MPKE Paketkennung:            " +
                   (e_.mbgmPaketkennungKurz ? AktuellerDienstgeber + "-" + zeit_.Datumsteile() + "-" + zeit_.Zeitteile()
                                            : mBGMPaketkennung(AktuellerDienstgeber, zeit_)));
        aus_.Zeile("JAGB Jährliche Abrechn.gfg:   N");
        aus_.Zeile("DTEL Dienstgeber Telefonnr.:  " + dg.DGTelefon);
        aus_.Zeile("MAIL DG Mailadresse:          " + dg.DGEMail);
        aus_.Zeile("BZRM Beitragszeitraum MMJJJJ  " + mBGMBeitragszeitraum(monat_, jahr_));
        aus_.Zeile(std::string("GSVZ Vorzeich Ges. Beiträge   ") + (e_.mbgmVorzeichenOffen ? "?" : summe < 0 ? "-" : "+"));
    }

    // Opens the package; the PS record, written only with a file, carries the sum and count handed
    // in, which are 0 and 0 in the first pass and the first pass's totals in the second.
    void Paketanfang(ELDADatei* datei, long double summe, int anzahl) {
        if (datei) datei->Satz("PS", mBGMPaketRumpf(AktuellerDienstgeber, zeit_, monat_, jahr_, summe, anzahl));
        aus_.Zeile();
        aus_.Zeile(Ueberschrift("mBGM-Paket"));
        PaketZeilen(summe);
        aus_.Zeile("GSUM Gesamtsumme d.Beiträge   " + BetragSpalteExcel(summe, 2, 31));
        aus_.Zeile("ANZM Anzahl der mBGM im Paket " + std::to_string(anzahl));
    }

    // Prints one employee's report head: `sart` is the record type chosen by Erstellen and `vsum`
    // the sum from the table, written into the record and the VSUM line alike. VERG prints at most
    // its first character, nothing when empty.
    void Meldung(ELDADatei* datei, const std::string& sart, const Personalsatz& p, long double vsum) {
        aus_.Zeile();
        aus_.Zeile(Ueberschrift("---mBGM"));
        Satz(datei, sart, [&] { return mBGMMeldungRumpf(p, zeit_, vsum); });
        aus_.Zeile("REFW Referenzwert der Meldung  " + mBGMMeldungsreferenz(p, zeit_));
        aus_.Zeile("REFU Refwert ursprüngl.Meldung " + p.mREFU);
        aus_.Zeile("REFV Refwert VSNR Anforderung  " + p.mREFV);
        aus_.Zeile("VSNR Versicherungsnummer       " + ELDANummernfeld(p.SVNr, 10));
        aus_.Zeile("FANA Familienname/Nachname     " + ELDATextfeld(p.FamName, 70));
        aus_.Zeile("VONA Vorname                   " + ELDATextfeld(p.Vorname, 70));
        aus_.Zeile("VSUM Summe der Beiträge        " + BetragSpalteExcel(vsum, 2, 31));
        aus_.Zeile("VERG Verrechnungsgrundlage     " + p.mVERG.substr(0, std::min<std::size_t>(1, p.mVERG.size())));
        aus_.Zeile("INF1 1. Informationsfeld für den Dienstgeber 12 a/n");
        aus_.Zeile("INF2 2. Informationsfeld für den Dienstgeber 12 a/n");
    }

    // Tariff block, bases and positions of one payroll record; returns the
    // sum of the positions' amounts rounded to cents.
    long double Abrechnung(ELDADatei* datei, const Abrechnungssatz& a) {
        // The block kind from the payroll's from and to days (1 standard, 2 occasional, 3 shorter
        // than a month) picks both the heading and the record type T1, T2 or T3.
        const int art = mBGMTarifart(a);
        const std::string sart = "T" + std::to_string(art);
        aus_.Zeile();
        aus_.Zeile(Ueberschrift(art == 2   ? "------Tarifblock fallweise Beschäftigte "
                                : art == 3 ? "------Tarifblock kürzer 1 Monat Beschäftigte "
                                           : "------Tarifblock"));
        Satz(datei, sart, [&] { return mBGMTarifRumpf(art, a); });
        // A payroll without a group of employees is still printed; mBGMAbschnitte then uses rates
        // of 0 for it.
        if (NurLeerzeichen(a.mBSGR))
            aus_.Zeile("BSGR Beschäftigtengruppe       F E H L T ! >> Berechnungen nicht möglich !");
        else
            aus_.Zeile("BSGR Beschäftigtengruppe       " + ELDATextfeld(a.mBSGR, 4));
        aus_.Zeile("ERGB Block für 5 Ergänzungen   " + ELDATextfeld(a.mERGB, 15));
        // The kind decides the day fields: VVON/KEUE for kind 1 only where the edition prints them
        // (the T1 record carries them regardless), FTAG for kind 2, BTAB/BTBS for kind 3.
        if (art == 1) {
            if (e_.vvonKeue) {
                aus_.Zeile("VVON Beginn der Verrechnung    " + ELDANummernfeld(std::to_string(a.VVON), 2));
                aus_.Zeile(a.KEUE ? "KEUE – Verrechng enthält KE/UE J" : "KEUE – Verrechng enthält KE/UE N");
            }
        } else if (art == 2) {
            aus_.Zeile("FTAG Beschäft.Tag der fallw.Bs." + ELDANummernfeld(std::to_string(a.VonDatum), 2));
        } else {
            aus_.Zeile("BTAB erster Tag < 1 Monat      " + ELDANummernfeld(std::to_string(a.VonDatum), 2));
            aus_.Zeile("BTBS letzter Tag < 1 Monat     " + ELDANummernfeld(std::to_string(a.BisDatum), 2));
        }

        // Each position is added as rounded to cents by mBGMSummenbeitrag, so the employee's sum
        // is the sum of rounded amounts, not the rounded sum of raw ones.
        long double summe = 0;
        for (const mBGMAbschnitt& s : mBGMAbschnitte(a, e_)) {
            aus_.Zeile();
            aus_.Zeile(Ueberschrift("---------Verrechnungsbasis"));
            Satz(datei, "BS", [&] { return mBGMBasisRumpf(s.code, s.basis); });
            if (s.code == "SO") {
                aus_.Zeile("SO Beitragsgrundlage DAG fallweise / kürzer als           ");
                aus_.Zeile("   ... ein Monat vereinbarte geringf. Beschäftigung       " +
                           BetragSpalteExcel(s.basis, 2, 21));
            } else {
                // The BB line shows the provision amount itself rather than the basis the section
                // carries.
                const long double gezeigt = s.code == "BB" ? static_cast<long double>(a.BMVGbetrag) : s.basis;
                aus_.Zeile(Basislabel(s.code) + BetragSpalteExcel(gezeigt, 2, 21));
            }
            aus_.Zeile();
            aus_.Zeile(Ueberschrift("------------Verrechnungspositionen"));
            for (const mBGMPosition& p : s.positionen) {
                Satz(datei, "V1", [&] { return mBGMPositionRumpf(p.code, p.satzVorzeichen, p.satz, p.betrag); });
                const std::string label = Positionslabel(p.code, s.code);
                // With mbgmVorsorgeEinzeilig, V01 and Z04 print only their amount. Otherwise
                // tariff positions show the rate to two places and the raw amount on a second
                // line, and V01/Z04 the rate to three places and the rounded contribution.
                if (e_.mbgmVorsorgeEinzeilig && p.code == "V01") {
                    aus_.Zeile("V01 Betriebliche Vorsorge                                 " +
                               BetragSpalteExcel(p.betrag, 2, 11));
                } else if (e_.mbgmVorsorgeEinzeilig && p.code == "Z04") {
                    aus_.Zeile("Z04 BV-Zuschlag bei jährlicher Zahlung                    " +
                               BetragSpalteExcel(p.betrag, 2, 11));
                } else if (p.code[0] == 'T') {
                    aus_.Zeile(label + BetragSpalteExcel(p.satz, 2, 21));
                    aus_.Zeile(kBeitragZeile + BetragSpalteExcel(p.betrag, 2, 11));
                } else if (p.code == "V01" || p.code == "Z04") {
                    aus_.Zeile(label + BetragSpalteExcel(p.satz, 3, 21));
                    aus_.Zeile(kBeitragZeile + BetragSpalteExcel(mBGMSummenbeitrag(p), 2, 11));
                } else {
                    aus_.Zeile(label + BetragSpalteExcel(p.betrag, 2, 11));
                }
                summe += mBGMSummenbeitrag(p);
            }
        }
        // Totals for the summary: the employee share excludes the e-card service fee, which
        // service_ keeps apart, and mv_ adds the provision amount and its surcharge.
        dnAnteil_ += static_cast<long double>(a.SV_AbzGes) - a.ServiceEntgelt_eCard;
        mv_ += static_cast<long double>(a.BMVGbetrag) + a.MVzuschlag;
        service_ += a.ServiceEntgelt_eCard;
        return summe;
    }

    // Closes the package. The employer share is not read from the payrolls; it is what is left of
    // the package sum after the employee share, provision contributions and service fees, e.g.
    // 1000 - 400 - 30 - 10 = 560.
    void Paketende(ELDADatei* datei, long double summe, int anzahl) {
        if (datei) datei->Satz("PE", mBGMPaketRumpf(AktuellerDienstgeber, zeit_, monat_, jahr_, summe, anzahl));
        aus_.Zeile(Ueberschrift("mBGM-Paket-ENDE"));
        PaketZeilen(summe);
        aus_.Zeile(kStrich61);
        aus_.Zeile("SUMMEN:");
        aus_.Zeile(kStrich61);
        aus_.Zeile("Dienstnehmeranteil            " + BetragSpalteExcel(dnAnteil_, 2, 31));
        aus_.Zeile("Dienstgeberanteil             " + BetragSpalteExcel(summe - dnAnteil_ - mv_ - service_, 2, 31));
        aus_.Zeile("DG MV-Beiträge                " + BetragSpalteExcel(mv_, 2, 31));
        aus_.Zeile("DN Serviceentgelte            " + BetragSpalteExcel(service_, 2, 31));
        aus_.Zeile(kStrich61);
        aus_.Zeile("GSUM Gesamtsumme d.Beiträge   " + BetragSpalteExcel(summe, 2, 31));
        aus_.Zeile(kDoppel61);
        aus_.Zeile("ANZM Anzahl der mBGM im Paket " + std::to_string(anzahl));
    }

private:
    // SART and SANR lines and the record itself, when there is a file.
    template <class Rumpf>
    void Satz(ELDADatei* datei, const std::string& sart, Rumpf rumpf) {
        // Without a file the SART/SANR lines are left out too, and the record body is never built
        // because `rumpf` is called last; the number is fetched before Satz adds the record.
        if (!datei) return;
        aus_.Zeile(kSART + sart);
        aus_.Zeile(kSANR + std::to_string(datei->NaechsteNummer()));
        datei->Satz(sart, rumpf());
    }

    // Held by reference: the report file and the edition must outlive the pass.
    Berichtsdatei& aus_;
    int monat_, jahr_;
    const Edition& e_;
    mBGMZeit zeit_;
    // Running totals over every payroll of the pass, read only by Paketende.
    long double dnAnteil_ = 0, mv_ = 0, service_ = 0;
};

// Prints the posting suggestion. Accounts 17 to 21 of the KontierungBlock are used when its files
// exist, with the legend copied only then and only if asked; otherwise fixed account numbers are
// printed.
void Kontierungsvorschlag(Berichtsdatei& aus, bool mitLegende) {
    aus.Zeile();
    aus.Zeile("Kontierungsvorschlag SV-Beiträge:");
    aus.Zeile(kStrich36);
    const KontierungBlock k;
    if (k.DateienVorhanden()) {
        aus.Zeile(" Dienstnehmeranteil     " + k.Konto(17) + " /      ");
        aus.Zeile(" Dienstgeberanteil      " + k.Konto(18) + " /      ");
        aus.Zeile(" MV-Beiträge            " + k.Konto(19) + " /      ");
        aus.Zeile(" Service-Entgelte       " + k.Konto(20) + " /      ");
        aus.Zeile(" Verbindlichkeiten SV        / " + k.Konto(21));
        aus.Zeile(kStrich36);
        if (mitLegende) KontierungLegendeKopieren(aus, KontierungLegende::Beitragsnachweis);
    } else {
        aus.Zeile(" Dienstnehmeranteil     3695 /      ");
        aus.Zeile(" Dienstgeberanteil      6500 /      ");
        aus.Zeile(" MV-Beiträge            6562 /      ");
        aus.Zeile(" Service-Entgelte       6570 /      ");
        aus.Zeile(" Verbindlichkeiten SV        / 3600 ");
        aus.Zeile(kStrich36);
    }
}

// Whether the last pass was a complete first pass: only then does the table
// hold the sums the second pass writes.
bool ersterDurchlaufVollstaendig = false;

// Both editions: an edition without mbgmEldaDatei prints the same report
// without the ELDA records, and its ".mBGM" file holds only the notice lines.
void Erstellen(const std::string& baseName, const std::string& suffix, int vonMonat, int bisMonat, int jahr,
               int personalNrFilter, int ersterDurchlauf, const Edition& e) {
    // `summenDa` keeps whether the previous pass was a complete first pass. The flag is cleared at
    // once, so a pass that throws anywhere after this leaves it false, and a following second pass
    // stops at the check below.
    const bool erster = ersterDurchlauf != 0;
    const bool summenDa = ersterDurchlaufVollstaendig;
    ersterDurchlaufVollstaendig = false;
    const TDruOptForm& o = DruOptForm();
    Berichtsdatei aus;

    ELDAOrdnerSicherstellen();
    // The cancellation choice is taken from the combo box text; it adds "_STO" to the file name
    // even in editions where it does not turn the reports into R records.
    const bool stornoWahl = o.ELDASatzartComboBox.Text() == e.mbgmStornoText;
    const std::string name = ELDADateiname(AktuellerDienstgeber + ELDAPersNrTeilAusOptionen() +
                                           ELDAPeriodenteilAusOptionen() + (stornoWahl ? "_STO" : "") + ".mBGM");
    // The file of an earlier run goes before anything is read. Only the
    // second pass puts its file under this name, and only as its last step,
    // after the report: a command that stops anywhere before leaves no file
    // of this run that could be taken for a complete one.
    ELDAFruehereDateiEntfernen(name);

    // A pass that stops ends the command with its reason: no file, no
    // offer of the folder, no report, and no second pass on the totals of
    // a first one that stopped.
    const auto abbrechen = [&](const std::string& grund) {
        // Editions with ELDA records report the reason with the no-file note; the others show it
        // in a plain dialog.
        if (e.mbgmEldaDatei)
            ELDAKeineDateiMelden(grund);
        else
            Dialog().Meldung(grund);
        throw ui::StillerAbbruch();
    };
    // A second pass needs the sums of a complete first pass right before it; a first pass needs
    // nothing.
    if (!erster && !summenDa) abbrechen(kmBGMOhneErstenDurchlauf);

    // Restores the table's size if it was changed, so every index up to kmBGMTabellengroesse - 1
    // stays valid.
    if (mBGMBeitragssummen.size() != static_cast<std::size_t>(kmBGMTabellengroesse))
        mBGMBeitragssummen.assign(kmBGMTabellengroesse, 0.0L);
    long double paketSumme = 0;
    // The first pass starts from an empty table and count; the second totals the table (entry 0
    // stays 0) for the package sum.
    if (erster) {
        std::fill(mBGMBeitragssummen.begin(), mBGMBeitragssummen.end(), 0.0L);
        mBGMAnzahl = 0;
    } else {
        for (long double s : mBGMBeitragssummen) paketSumme += s;
    }

    mBGMDurchlauf lauf(aus, vonMonat, jahr, e);

    // Both files are probed once, the one that cannot be read named, and
    // read once.
    const std::string abrDatei = Satzdateiname(baseName, suffix);
    // The personnel file is named after the employer, not after the base name of the payroll file.
    const std::string perDatei = Satzdateiname(AktuellerDienstgeber, "PER");
    // The first file that cannot be read stops the run with its reason before either file is read.
    if (const std::string grund = ELDADateienPruefen(abrDatei, perDatei); !grund.empty()) abbrechen(grund);
    // Only payrolls of `vonMonat` in `jahr` are kept, together with the personnel filter given.
    const Abrechnungsbestand abrechnungen = Abrechnungsbestand::Lesen(
        abrDatei, personalNrFilter, [&](std::int32_t m, std::int32_t j) { return m == vonMonat && j == jahr; });
    const std::vector<Personalsatz> personal = PersonalsaetzeLesen(perDatei);

    // Without the mBGM cancellation the full report is printed also with
    // the cancellation choice.
    const bool storno = stornoWahl && e.mbgmStornoUndVorschreiber;
    // The ELDADatei exists only in editions with ELDA records; `datei` is null otherwise, and
    // every writer call then skips its records.
    std::optional<ELDADatei> eldaDatei;
    if (e.mbgmEldaDatei)
        eldaDatei.emplace(name, kELDAmBGM, Dienstgeberdaten.DGVersTraegerCode, o.ELDATestDatenCheckBox.Checked());
    ELDADatei* const datei = eldaDatei ? &*eldaDatei : nullptr;
    lauf.Titel();
    if (erster) {
        // (The first pass's ELDA records are gathered for the count only;
        // they never reach the disk.)
        if (datei) datei->Zeile("TESTAUSGABE INITARRAY 1. Durchlauf");
        // The test line goes into the report in every edition, and into the ELDA file only when
        // there is one.
        aus.Zeile("TESTAUSGABE INITARRAY 1. Durchlauf");
    }
    // In the first pass this prints 0 and 0, in the second the first pass's total and count; the
    // count is then reset and recounted by this pass.
    lauf.Paketanfang(datei, paketSumme, mBGMAnzahl);
    mBGMAnzahl = 0;

    const bool vorschreiber = e.mbgmStornoUndVorschreiber && o.VorschreiberCB.Checked();
    int index = 0;
    // Employees are numbered in the order of the personnel file, so with unchanged files and the
    // same filter an employee gets the same table entry in both passes.
    for (const Personalsatz& dn : personal) {
        if (personalNrFilter != 0 && personalNrFilter != dn.PersonalNr) continue;
        // The employee's payrolls of the month (only those were read).
        const std::span<const Abrechnungssatz> eigene = abrechnungen.Von(dn.PersonalNr);
        if (eigene.empty()) continue;
        // The table holds no more: nothing of this run goes out.
        if (index + 1 >= kmBGMTabellengroesse) abbrechen(kmBGMZuVieleDienstnehmer);
        ++index;
        ++mBGMAnzahl;
        // Record digit: 1 for a whole month, 5 when the from and to days are both set and differ,
        // 3 when otherwise a from day is set; a Vorschreiber adds 1. E.g. days 3 and 17 with
        // Vorschreiber give "G6", or "R6" when cancelling.
        int ziffer = 1;
        if (dn.VonTag > 0 && dn.BisTag > 0 && dn.VonTag != dn.BisTag)
            ziffer = 5;
        else if (dn.VonTag > 0)
            ziffer = 3;
        if (vorschreiber) ++ziffer;
        const auto i = static_cast<std::size_t>(index);
        // Meldung reads the entry before this employee's payrolls are added: 0 in the first pass,
        // the first pass's sum in the second.
        lauf.Meldung(datei, (storno ? "R" : "G") + std::to_string(ziffer), dn, mBGMBeitragssummen[i]);
        // A cancellation reports the employee without tariff blocks, so nothing is added to the
        // sum.
        if (storno) continue;
        for (const Abrechnungssatz& r : eigene) mBGMBeitragssummen[i] += lauf.Abrechnung(datei, r);
    }
    // The package end and its summary come only with a file.
    if (datei) lauf.Paketende(datei, paketSumme, mBGMAnzahl);

    // The legend under the posting suggestion only where the edition asks for it.
    Kontierungsvorschlag(aus, e.bnKontierungLegende);
    aus.Schliessen();
    if (!erster) {
        // The file under its name last, when nothing else can fail.
        if (datei)
            datei->Abschliessen();
        else  // no electronic transmission yet: the file holds only the notice
            DateiErsetzen(name, kHinweisOhneEldaDatei + "\r\n");
    }
    // Set only here, after the report was closed. A completed first pass lets the next call be its
    // second pass; a second pass clears the flag, so a further second pass needs a new first one.
    ersterDurchlaufVollstaendig = erster;
    // The folder is offered only after the second pass, and only when the ELDA file checkbox is
    // ticked.
    if (!erster && o.ELDADateiCheckBox.Checked()) ELDAOrdnerAnbieten(kELDAFragemBGM, name);
}

}  // namespace

// Takes the current edition once for both branches; with ELDA records every exception from
// Erstellen, including the StillerAbbruch of a stopped pass, goes to ELDAAbbruchWeitergeben.
void mBGMErstellen(const std::string& baseName, const std::string& suffix, int vonMonat, int bisMonat, int jahr,
                   int personalNrFilter, int ersterDurchlauf) {
    const Edition& e = AktuelleEdition();
    // Without ELDA records an error ends the command as it is; with them it
    // also says that no file was made.
    if (!e.mbgmEldaDatei) {
        Erstellen(baseName, suffix, vonMonat, bisMonat, jahr, personalNrFilter, ersterDurchlauf, e);
        return;
    }
    try {
        Erstellen(baseName, suffix, vonMonat, bisMonat, jahr, personalNrFilter, ersterDurchlauf, e);
    } catch (...) {
        ELDAAbbruchWeitergeben();
    }
}

}  // namespace qz
