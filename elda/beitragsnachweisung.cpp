/*
 * Builds the contribution statement for one employer over a month range. It produces a printed or
 * semicolon-separated report and, when the ELDA option is ticked, one fixed-length ELDA record in
 * a file of its own. BeitragsnachweisungErstellen runs one Nachweisung: Erstellen prepares the
 * ELDA file and the record header, then Rumpf works in a fixed order through the heading, the file
 * probe, one Position per entry of BNPositionen, the Neufoeg and AV56 reductions, N64, padding,
 * levies, head counts, summary and booking suggestion. Each amount is added to the shared total
 * gesamt_, and for ELDA each stage appends its fields to rumpf_, so the record's field order is
 * the call order. The free functions at the end format the record's position and levy fields and
 * map the chosen statement type to a record type and a file suffix.
 */
#include "elda/beitragsnachweisung.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/helpers.h"
#include "core/numconv.h"
#include "data/abrechnungsdatei.h"
#include "data/abrechnungswerte.h"
#include "data/aktueller_dienstgeber.h"
#include "data/dienstgebersatz.h"
#include "data/personaldatei.h"
#include "data/satzdatei.h"
#include "editions/edition.h"
#include "elda/eldafelder.h"
#include "elda/eldarahmen.h"
#include "elda/rueckverrav56form.h"
#include "reports/berichtsrahmen.h"
#include "reports/kontierung.h"
#include "reportui/berichtanzeigen.h"
#include "reportui/druoptform.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace qz {

namespace {

// Separator of 80 underscores between blocks of the print layout; the Excel layout uses a blank
// line or nothing instead.
const std::string kLinie(80, '_');

using K = BNKategorie;
using G = BNGruppe;
// Shorthand for the routine of the ordinary positions, which sum records whose contribution group
// equals the position code.
constexpr BNRoutine BG = BNRoutine::Beitragsgruppe;

// The ordinary positions and the reductions, in calling order.
const BNPosition kPositionen[] = {
    {"A1", 37.75L, false, G::D, K::Arbeiter, BG},
    {"A1a", 37.85L, false, G::D, K::Arbeiter, BG},
    {"D1", 37.75L, false, G::D, K::Angestellte, BG},
    {"N14", 1.30L, true, G::A, K::GeringfArb, BG},
    {"N24", 1.30L, true, G::A, K::GeringfAng, BG},
    {"A3lu", 36.45L, false, G::C, K::Arbeiter, BG},
    {"N23a", 13.65L, false, G::C, K::Keine, BG},
    {"D2x", 31.75L, false, G::D, K::Angestellte, BG},
    {"D4xu", 30.45L, false, G::D, K::Angestellte, BG},
    {"H1", 36.35L, false, G::D, K::Arbeiter, BG},
    {"H1a", 36.35L, false, G::D, K::Arbeiter, BG},
    {"J1", 34.85L, false, G::D, K::Arbeiter, BG},
    {"J1a", 34.85L, false, G::D, K::Arbeiter, BG},
    {"A2", 31.75L, true, G::D, K::Arbeiter, BG},
    {"A13", 7.65L, false, G::D, K::Arbeiter, BG},
    {"L2r", 31.75L, false, G::D, K::Arbeiter, BG},
    {"A1l", 37.75L, false, G::D, K::Arbeiter, BG},
    {"H1l", 36.35L, false, G::D, K::Arbeiter, BG},
    {"J1l", 34.85L, false, G::D, K::Arbeiter, BG},
    {"A2l", 31.75L, false, G::D, K::Arbeiter, BG},
    {"A13l", 7.85L, false, G::D, K::Arbeiter, BG},
    {"X1", 36.35L, false, G::D, K::Angestellte, BG},
    {"Y1", 34.85L, false, G::D, K::Angestellte, BG},
    {"D1e", 37.75L, false, G::D, K::Angestellte, BG},
    {"X1e", 36.35L, false, G::D, K::Angestellte, BG},
    {"Y1e", 34.85L, false, G::D, K::Angestellte, BG},
    {"D1p", 37.75L, false, G::D, K::Angestellte, BG},
    {"D3pu", 36.45L, false, G::D, K::Angestellte, BG},
    {"X1p", 36.35L, false, G::D, K::Angestellte, BG},
    {"Y1p", 34.85L, false, G::D, K::Angestellte, BG},
    {"NKand", 14.00L, false, G::D, K::Angestellte, BG},
    {"D2", 31.75L, false, G::D, K::Angestellte, BG},
    {"D2p", 31.75L, false, G::D, K::Angestellte, BG},
    {"M2r", 31.75L, false, G::D, K::Angestellte, BG},
    {"N21r", 14.95L, false, G::D, K::Angestellte, BG},
    {"R21r", 13.40L, false, G::D, K::Angestellte, BG},
    {"S21r", 12.05L, false, G::D, K::Angestellte, BG},
    {"L14", 1.30L, true, G::A, K::GeringfArb, BG},
    {"M24", 1.30L, true, G::A, K::GeringfAng, BG},
    {"A8y", 28.80L, false, G::B, K::ArbLehrlinge, BG},
    {"A7y", 22.80L, false, G::B, K::ArbLehrlinge, BG},
    {"A4y", 30.45L, false, G::B, K::ArbLehrlinge, BG},
    {"A3y", 36.45L, false, G::B, K::ArbLehrlinge, BG},
    {"A8v", 28.80L, false, G::B, K::ArbLehrlinge, BG},
    {"A7v", 22.80L, false, G::B, K::ArbLehrlinge, BG},
    {"A4v", 30.45L, false, G::B, K::ArbLehrlinge, BG},
    {"A3v", 36.45L, false, G::B, K::ArbLehrlinge, BG},
    {"D8b", 28.80L, false, G::B, K::AngLehrlinge, BG},
    {"D7b", 22.80L, false, G::B, K::AngLehrlinge, BG},
    {"D4b", 30.45L, false, G::B, K::AngLehrlinge, BG},
    {"D3b", 36.45L, false, G::B, K::AngLehrlinge, BG},
    {"D7w", 22.80L, false, G::B, K::AngLehrlinge, BG},
    {"D8w", 28.80L, false, G::B, K::AngLehrlinge, BG},
    {"D8l", 28.80L, false, G::B, K::AngLehrlinge, BG},
    {"D7l", 22.80L, false, G::B, K::AngLehrlinge, BG},
    {"D4l", 30.45L, false, G::B, K::AngLehrlinge, BG},
    {"D3l", 36.45L, false, G::B, K::AngLehrlinge, BG},
    {"D3w", 36.35L, false, G::B, K::AngLehrlinge, BG},
    {"A2u", 31.75L, false, G::D, K::Arbeiter, BG},
    {"J3u", 33.45L, false, G::D, K::Arbeiter, BG},
    {"A4u", 30.45L, false, G::C, K::Arbeiter, BG},
    {"A3u", 36.45L, false, G::C, K::Arbeiter, BG},
    {"L3ru", 36.45L, false, G::C, K::Arbeiter, BG},
    {"L4ru", 30.45L, false, G::C, K::Keine, BG},
    {"A2lu", 31.75L, false, G::D, K::Arbeiter, BG},
    {"A4lu", 30.45L, false, G::C, K::Arbeiter, BG},
    {"D2u", 31.75L, false, G::D, K::Angestellte, BG},
    {"D4u", 30.45L, false, G::C, K::Angestellte, BG},
    {"D2eu", 31.85L, false, G::D, K::Angestellte, BG},
    {"D4eu", 30.45L, false, G::D, K::Angestellte, BG},
    {"D2pu", 31.75L, false, G::D, K::Angestellte, BG},
    {"D4pu", 30.45L, false, G::C, K::Angestellte, BG},
    {"M4ru", 30.45L, false, G::C, K::Angestellte, BG},
    {"N22r", 8.95L, false, G::D, K::Angestellte, BG},
    {"N22u", 8.95L, false, G::D, K::Angestellte, BG},
    {"N23u", 7.65L, false, G::C, K::Angestellte, BG},
    {"N14u", 0.00L, false, G::A, K::GeringfArb, BG},
    {"N24u", 0.00L, false, G::A, K::GeringfAng, BG},
    {"N72", 17.70L, true, G::A, K::N72, BG},
    {"N74", 16.40L, false, G::A, K::GeringfArb, BG},
    {"L14u", 0.00L, false, G::A, K::GeringfArb, BG},
    {"M24u", 0.00L, false, G::A, K::GeringfAng, BG},
    {"N12o", 8.85L, false, G::D, K::Keine, BG},
    {"N13o", 7.55L, false, G::D, K::Keine, BG},
    {"K22", 8.95L, false, G::D, K::Keine, BG},
    {"K23u", 7.55L, false, G::D, K::Keine, BG},
    {"G22p", 9.05L, false, G::D, K::Keine, BG},
    {"G23u", 7.65L, false, G::D, K::Keine, BG},
    {"A11", 15.05L, false, G::D, K::Arbeiter, BG},
    {"A12u", 9.05L, false, G::D, K::Arbeiter, BG},
    {"A12", 9.05L, false, G::D, K::Arbeiter, BG},
    {"A13u", 7.65L, false, G::D, K::Arbeiter, BG},
    {"A11l", 14.95L, false, G::D, K::Arbeiter, BG},
    {"A22u", 9.05L, false, G::D, K::Arbeiter, BG},
    {"A12l", 9.05L, false, G::D, K::Arbeiter, BG},
    {"A23u", 7.65L, false, G::D, K::Arbeiter, BG},
    {"M1r", 37.75L, false, G::D, K::Angestellte, BG},
    {"Y1r", 34.85L, false, G::D, K::Angestellte, BG},
    {"M2ru", 31.75L, false, G::D, K::Angestellte, BG},
    {"L1r", 37.75L, false, G::D, K::Arbeiter, BG},
    {"J1r", 34.85L, false, G::D, K::Arbeiter, BG},
    {"L2ru", 31.75L, false, G::D, K::Arbeiter, BG},
    {"A2au", 31.85L, false, G::D, K::Arbeiter, BG},
    {"A2a", 31.85L, false, G::D, K::Arbeiter, BG},
    {"A4au", 30.45L, false, G::D, K::Arbeiter, BG},
    {"A1p", 37.85L, false, G::D, K::Arbeiter, BG},
    {"J1p", 34.85L, false, G::D, K::Arbeiter, BG},
    {"A2pu", 30.45L, false, G::D, K::Arbeiter, BG},
    {"A2p", 31.85L, false, G::D, K::Arbeiter, BG},
    {"A4pu", 30.45L, false, G::D, K::Arbeiter, BG},
    {"A1t", 37.85L, false, G::D, K::Arbeiter, BG},
    {"J1t", 34.85L, false, G::D, K::Arbeiter, BG},
    {"A2tu", 31.85L, false, G::D, K::Arbeiter, BG},
    {"A2t", 31.85L, false, G::D, K::Arbeiter, BG},
    {"A4tu", 30.45L, false, G::D, K::Arbeiter, BG},
    {"A2o", 31.50L, false, G::D, K::Arbeiter, BG},
    {"A4z", 30.45L, false, G::D, K::Arbeiter, BG},
    {"A6p", 24.20L, false, G::D, K::Arbeiter, BG},
    {"A7pu", 22.80L, false, G::D, K::Arbeiter, BG},
    {"Q15", 6.00L, false, G::D, K::Arbeiter, BG},
    {"Q15u", 0.00L, false, G::D, K::Arbeiter, BG},
    {"D1t", 37.85L, false, G::D, K::Angestellte, BG},
    {"Y1t", 34.85L, false, G::D, K::Angestellte, BG},
    {"D2tu", 31.85L, false, G::D, K::Angestellte, BG},
    {"D2t", 31.85L, false, G::D, K::Angestellte, BG},
    {"D4tu", 30.45L, false, G::D, K::Angestellte, BG},
    {"D2k", 31.75L, false, G::D, K::Angestellte, BG},
    {"D2o", 31.75L, false, G::D, K::Angestellte, BG},
    {"D3c", 36.25L, false, G::D, K::Angestellte, BG},
    {"D3u", 36.45L, false, G::C, K::Angestellte, BG},
    {"D4z", 22.80L, false, G::D, K::Angestellte, BG},
    {"D6", 24.20L, false, G::D, K::Angestellte, BG},
    {"D7u", 22.80L, false, G::D, K::Angestellte, BG},
    {"D7", 22.80L, false, G::D, K::Angestellte, BG},
    {"Q25", 6.00L, false, G::D, K::Angestellte, BG},
    {"Q25u", 0.00L, false, G::D, K::Angestellte, BG},
    {"G12p", 9.05L, false, G::D, K::Angestellte, BG},
    {"G13u", 7.65L, false, G::D, K::Angestellte, BG},
    {"N13x", 9.10L, false, G::D, K::Angestellte, BG},
    {"N22p", 9.05L, false, G::D, K::Angestellte, BG},
    {"N13u", 7.65L, false, G::D, K::Angestellte, BG},
    {"N23c", 7.45L, false, G::D, K::Angestellte, BG},
    {"P11p", 15.05L, false, G::D, K::Angestellte, BG},
    {"P12u", 9.05L, false, G::D, K::Angestellte, BG},
    {"P12p", 9.05L, false, G::D, K::Angestellte, BG},
    {"P13u", 7.65L, false, G::D, K::Angestellte, BG},
    {"T22", 8.95L, false, G::D, K::Angestellte, BG},
    {"T23u", 7.55L, false, G::D, K::Angestellte, BG},
    {"Z22", 8.95L, false, G::D, K::Angestellte, BG},
    {"Z23u", 7.55L, false, G::D, K::Angestellte, BG},
    {"A3z", 28.55L, false, G::D, K::ArbLehrlinge, BG},
    {"A3x", 28.55L, false, G::D, K::ArbLehrlinge, BG},
    {"D3z", 28.55L, false, G::D, K::AngLehrlinge, BG},
    {"D3x", 28.55L, false, G::D, K::AngLehrlinge, BG},
    {"D3j", 28.55L, false, G::D, K::AngLehrlinge, BG},
    {"N14k", 1.30L, false, G::D, K::GeringfArb, BG},
    {"N14o", 0.00L, false, G::D, K::GeringfArb, BG},
    {"N24k", 1.30L, false, G::D, K::GeringfAng, BG},
    {"N24o", 0.00L, false, G::D, K::GeringfAng, BG},
    {"L14k", 1.30L, false, G::D, K::GeringfArb, BG},
    {"L14o", 0.00L, false, G::D, K::GeringfArb, BG},
    {"M24k", 1.30L, false, G::D, K::GeringfAng, BG},
    {"M24o", 0.00L, false, G::D, K::GeringfAng, BG},
    {"N25a", 3.00L, false, G::Keine, K::Keine, BNRoutine::Abschlag},
    {"N25b", 2.00L, false, G::Keine, K::Keine, BNRoutine::Abschlag},
    {"N25c", 1.00L, false, G::Keine, K::Keine, BNRoutine::Abschlag},
    {"N25d", 1.20L, false, G::Keine, K::Keine, BNRoutine::Abschlag},
    {"N25e", 0.20L, false, G::Keine, K::Keine, BNRoutine::Abschlag},
    {"N25i", 2.40L, false, G::Keine, K::Keine, BNRoutine::Abschlag},
    {"N70", 11.40L, false, G::Keine, K::Keine, BNRoutine::N70},
};

// Turns a stored Real48 value into long double so that all sums in this file are kept in one type.
long double R(const Real48& r) { return static_cast<long double>(r); }

// Rounds to cents through AufCentRunden; the positions, levies, MV, surcharge and service amounts
// enter gesamt_ through it, while the AV56, N64, Neufoeg and AufloesAbg amounts are added
// unrounded.
long double Cent(long double betrag) { return AufCentRunden(betrag); }

// Formats a signed amount or count as an ELDA digit field with the given decimal places and width,
// for example Feld(arb_, 0, 5) for a head count.
std::string Feld(long double betrag, int stellen, int breite) {
    return BetragZiffernMitVorzeichen(betrag, stellen, breite);
}

// First column of a position line: the code padded to 12 characters.
std::string Label12(const std::string& code) { return Aufgefuellt(code, 12); }

// Group column of a position line: normally the code with a leading space, padded to 5, so "A1"
// gives " A1" padded to 5 and "D3pu" gives " D3pu". "NKand" would not fit and is shortened to "
// NKnd"; N72 and N74 get the leading space without padding.
std::string Label5(const std::string& code) {
    if (code == "NKand") return " NKnd";
    if (code == "N72" || code == "N74") return " " + code;
    return Aufgefuellt(" " + code, 5);
}

// One levy: its code in the ELDA record, its printed label (already padded so the amounts line up)
// and its rate in percent.
struct Umlage {
    const char* code;
    const char* label;
    long double satz;
};
// The order is fixed: index i here matches umlage_[i] as filled in Position and the order of the
// levy fields in the record. The fictitious base is added only to the KU, WF and IE bases.
const Umlage kUmlagen[] = {
    {"KU", "Umlage zur Kammer f. Arb. u. Angest ", 0.5L},
    {"WF", "Wohnbauförderungsbeitrag            ", 1.0L},
    {"LK", "Landarbeiterkammerumlage            ", 0.75L},
    {"SW", "Schlechtwetterentschädigungsbeitrag ", 1.4L},
    {"IE", "IESG-Zuschlag                       ", 0.35L},
    {"NB", "Nachtschwerarbeitsbeitrag           ", 3.4L},
};

// Whether an employee is in the employer's employee file, and whether he
// is a worker (a record of his number with the Arbeiter flag): the file is
// read once per statement, after its probe.
class Dienstnehmerliste {
public:
    // Rebuilds both lists from the employee file, so a second call replaces the first. Both lists
    // are sorted so Vorhanden and Arbeiter can use binary search; a number that occurs twice does
    // no harm.
    void Lesen(const std::string& name) {
        nummern_.clear();
        arbeiter_.clear();
        for (const Personalsatz& p : PersonalsaetzeLesen(name)) {
            nummern_.push_back(p.PersonalNr);
            if (p.Arbeiter) arbeiter_.push_back(p.PersonalNr);
        }
        std::sort(nummern_.begin(), nummern_.end());
        std::sort(arbeiter_.begin(), arbeiter_.end());
    }
    // True if the number is in the employee file; Position skips billing records of employees not
    // in it.
    bool Vorhanden(std::int32_t personalNr) const {
        return std::binary_search(nummern_.begin(), nummern_.end(), personalNr);
    }
    // True if a record with this number carries the Arbeiter flag; only Zaehlen asks, to count N72
    // employees as marginal workers or marginal salaried staff.
    bool Arbeiter(std::int32_t personalNr) const {
        return std::binary_search(arbeiter_.begin(), arbeiter_.end(), personalNr);
    }

private:
    // Every personnel number in the file, sorted.
    std::vector<std::int32_t> nummern_;
    // Numbers of the records flagged Arbeiter, sorted.
    std::vector<std::int32_t> arbeiter_;
};

// One run of the statement.
class Nachweisung {
public:
    // o_ binds to the print options form, which every later step reads for its inputs; excel_
    // fixes the layout for the whole run at construction.
    Nachweisung(const std::string& base, const std::string& suffix, int von, int bis, int jahr, long double malusAng,
                long double malusArb, bool neufoeg)
        : base_(base), suffix_(suffix), von_(von), bis_(bis), jahr_(jahr), malusAng_(malusAng),
          malusArb_(malusArb), neufoeg_(neufoeg), o_(DruOptForm()), excel_(ExcelExport) {}

    // Sets up the ELDA file, runs Rumpf, and then closes the file, reports why no file was made,
    // or offers the folder.
    void Erstellen();

private:
    // Writes the whole report and builds the ELDA record; it sets vollstaendig_ only if the file
    // probe found nothing in use.
    void Rumpf();
    void Kopf();
    // Sums one position over the billing records, adds its amount to gesamt_ and prints it if it
    // has a base.
    void Position(const BNPosition& p, long double satz, const std::vector<Abrechnungssatz>& saetze, int kst);
    // Prints one position line and, for ELDA, puts it in the next free position field.
    void PositionAusgeben(const std::string& code, long double allg, long double sz, long double gesamt,
                          long double satz, long double betrag, bool abschlag, long double fiktiv);
    // Appends one position field to rumpf_, or records the code in ohneFeld_ once all
    // kBNPositionsfelder fields are used.
    void Slot(const std::string& code, long double allg, long double sz, long double satz, long double betrag);
    void Neufoeg();
    void RueckVerrAV56();
    void Umlagen();
    void Zaehlen(const std::vector<Abrechnungssatz>& saetze);
    void Zusammenfassung();
    void Kontierung();

    // Base name and suffix of the billing file read by Rumpf.
    std::string base_, suffix_;
    // Month range and year the records must fall in; bis_ may be narrowed to von_ in Erstellen and
    // is the month written into the record and used for the head counts.
    int von_, bis_, jahr_;
    // Malus amounts from the caller, added to gesamt_ in Umlagen and shown rounded in the summary.
    long double malusAng_, malusArb_;
    // Whether the Neufoeg reductions N44, N73 and N69 are printed, put in the record and taken off
    // gesamt_.
    bool neufoeg_;
    TDruOptForm& o_;
    bool excel_;
    // Set from the ELDA checkbox in Erstellen; when false, datei_ is never created and no step
    // touches rumpf_.
    bool elda_ = false;
    // The ELDA file; present only when elda_ is set.
    std::optional<ELDADatei> datei_;
    // The single ELDA record: header, position fields, levy fields and the closing fields of
    // Zaehlen, appended in that order.
    std::string rumpf_;
    bool vollstaendig_ = false;  // the statement ran to its end
    std::string grund_;          // why it did not: the file in use
    std::vector<std::string> ohneFeld_;  // positions beyond the body record's last slot
    // Name of the ELDA file, also used when offering its folder.
    std::string dateiname_;
    // The report; created at the start of Rumpf and closed at its end.
    std::optional<Berichtsdatei> aus_;
    // Employees of the current employer, read once in Rumpf before any record is summed.
    Dienstnehmerliste dienstnehmer_;

    // gesamt_ is the grand total of the statement; svAbz_ is the employee share used in
    // Kontierung; mv_, mvZuschlag_ and service_ are collected over all ordinary positions.
    long double gesamt_ = 0, svAbz_ = 0, mv_ = 0, mvZuschlag_ = 0, service_ = 0;
    // Bases of the six levies, in the order of kUmlagen.
    long double umlage_[6] = {0, 0, 0, 0, 0, 0};
    // Bases of the Neufoeg reductions, filled in Position by the position's group: A feeds N73
    // with both bases, C feeds N69 with the ordinary base only, D feeds N44 with the ordinary base
    // and N73 with the special-payment base.
    long double n44_ = 0, n73Allg_ = 0, n73Sz_ = 0, n69_ = 0;
    // gedruckt_ counts printed position lines so that Rumpf can pad to ten; slots_ counts position
    // fields already in rumpf_.
    int gedruckt_ = 0, slots_ = 0;
    // Head counts by category for the last month, filled in Zaehlen.
    int arb_ = 0, arbL_ = 0, gArb_ = 0, ang_ = 0, angL_ = 0, gAng_ = 0, gf_ = 0;
    // Ordinary and special-payment bases of managing directors in the last month.
    long double gfAllg_ = 0, gfSz_ = 0;
};

void Nachweisung::Erstellen() {
    // The period part of the file name, taken from the options form.
    const std::string periode = ELDAPeriodenteilAusOptionen();
    elda_ = o_.ELDADateiCheckBox.Checked();
    const std::string kombi = o_.ELDASatzartComboBox.Text();
    if (elda_) {
        // A run over more than one month needs confirmation; any answer other than Ja narrows it
        // to the first month before the heading is written, so title, record and counts all use
        // von_.
        if (bis_ != von_) {
            const Antwort a = Dialog().Frage(
                "Die Beitragsnachweisung wird normalerweise für 1 Monat übermittelt! Sind Sie sicher, dass Sie die "
                "Monate " +
                    std::to_string(von_) + "-" + std::to_string(bis_) +
                    " (zB. für geringfügige DN) übermitteln wollen?",
                Meldungsart::Bestaetigung, tJa | tNein);
            if (a != Antwort::Ja) {
                Dialog().Meldung("Beitragsnachweisung wird erstellt für Monat: " + std::to_string(von_));
                bis_ = von_;
            }
        }
        // The file name is the employer, the period and the suffix of the chosen type, with ".BN"
        // appended.
        dateiname_ = BNDateiname(AktuellerDienstgeber, periode, kombi);
        const DienstgeberTexte& dg = Dienstgeberdaten;
        // Opens the ELDA file with the carrier code of the employer and the test-data flag from
        // the form.
        datei_.emplace(dateiname_, kELDABeitragsnachweisung, dg.DGVersTraegerCode,
                       o_.ELDATestDatenCheckBox.Checked());
        // Starts the record: a header with the record type of the chosen text and the file's next
        // sequence number, then the account number in 10 characters, the name in 70, a fixed "1",
        // 11 blanks, and the month bis_ and the year as digit fields of 2 and 4.
        rumpf_ = ELDASatzkopf(BNSatzartAusText(kombi).satzart, datei_->NaechsteNummer(), dg.DGVersTraegerCode) +
                 ELDATextfeld(dg.DGBeitragsKontonummer, 10) + ELDATextfeld(dg.DGName, 70) + "1" +
                 std::string(11, ' ') + ELDANummernfeld(std::to_string(bis_), 2) +
                 ELDANummernfeld(std::to_string(jahr_), 4);
    }

    try {
        Rumpf();
        // The file is finished only when the statement ran to its end and every position found a
        // field; in any other case it is left unfinished.
        if (elda_ && vollstaendig_ && ohneFeld_.empty()) datei_->Abschliessen();
    } catch (...) {
        if (datei_) ELDAAbbruchWeitergeben();
        throw;
    }
    // A statement that stopped says why, once (and that it made no ELDA
    // file), and ends the command: neither its heading is shown nor the
    // folder offered; a run that stopped early has removed an older file
    // of that name.
    if (!vollstaendig_) {
        if (elda_)
            ELDAKeineDateiMelden(grund_);
        else
            Dialog().Meldung(grund_);
        // Ends the command without a further message; the report written so far holds only its
        // heading.
        throw ui::StillerAbbruch();
    }
    if (elda_) {
        // The record would be longer than its fixed length: no file, as
        // for a run that stopped early; the printed statement stays whole.
        if (!ohneFeld_.empty()) {
            ELDAKeineDateiMelden(BNZuVielePositionenText(ohneFeld_));
            return;
        }
        // Reached only for a finished ELDA file.
        ELDAOrdnerAnbieten(kELDAFrageBeitragsnachweisung, dateiname_);
    }
}

// Steps 4 to 18: the report and the records of the ELDA file.
void Nachweisung::Rumpf() {
    // When the option is ticked, each position flagged for it is charged 0.1 points more; for
    // example N14 goes from 1.30 to 1.40 percent.
    const bool alterUV = o_.geringfAlterUV_CB.Checked();
    // Every run writes a new report, even one that stops at the probe.
    aus_.emplace();
    Kopf();
    // The billing records come from base_ and suffix_; the employee file belongs to the current
    // employer.
    const std::string abr = Satzdateiname(base_, suffix_);
    const std::string per = Satzdateiname(AktuellerDienstgeber, "PER");
    // Each file is probed once; a file in use ends the statement before any
    // figure is taken, never a statement without the employees it hides.
    grund_ = ELDADateienPruefen(abr, per);
    // With a reason set, nothing is summed and only the heading is written; vollstaendig_ stays
    // false and Erstellen reports grund_.
    if (grund_.empty()) {
        dienstnehmer_.Lesen(per);
        const std::vector<Abrechnungssatz> saetze = AbrechnungssaetzeLesen(abr);
        const std::string kstText = o_.KostenstelleEdit.Text();
        // An empty cost-centre box gives 0, which Position reads as every cost centre.
        const int kst = kstText.empty() ? 0 : StrToInt(kstText);
        // Ordinary positions and reductions are taken in table order, which is the order of their
        // lines and of their record fields.
        for (const BNPosition& p : BNPositionen())
            Position(p, p.satz + (alterUV && p.alterUV ? 0.1L : 0.0L), saetze, kst);
        Neufoeg();
        if (o_.RueckVerrAV56CheckBox.Checked()) RueckVerrAV56();
        // The termination levy typed into the form goes into the total as it is; Zusammenfassung
        // shows it rounded.
        gesamt_ += StrToFloat(o_.AufloesAbgEdit.Text());
        const long double n64 = StrToFloat(o_.N64Edit.Text());
        // N64 is charged 16.4 percent of the figure typed in, for example 1000 gives 164; its
        // field comes after the AV56 fields, but it is added to the total even when no ELDA file
        // is made.
        if (elda_ && n64 != 0) Slot("N64", n64, 0, 16.4L, n64 * 16.4L / 100);
        gesamt_ += n64 * 16.4L / 100;
        // Fills the remaining position fields with empty ones so the record always has
        // kBNPositionsfelder of them before the levy fields that Umlagen appends.
        if (elda_)
            while (slots_ < kBNPositionsfelder) {
                rumpf_ += BNLeeresPositionsfeld();
                ++slots_;
            }
        // Pads the position block with two empty lines for each printed position short of ten, for
        // example 3 missing lines give 6 blanks; with ten or more printed, nothing is added.
        for (int i = gedruckt_; i < 10; ++i) {
            aus_->Zeile();
            aus_->Zeile();
        }
        Umlagen();
        // The Neufoeg amounts are taken off the total here, with the same rates Neufoeg printed;
        // Neufoeg itself only prints them and fills fields.
        if (neufoeg_)
            gesamt_ += -n44_ * 1.8L / 100 - (n73Allg_ + n73Sz_) * 1.3L / 100 - n69_ * 0.5L / 100;
        // Zaehlen must follow every addition to gesamt_, because it writes the total into the
        // record and then writes the record.
        Zaehlen(saetze);
        Zusammenfassung();
        // The booking suggestion appears only in the print layout and only when its checkbox is
        // ticked.
        if (!excel_ && o_.KontierungCheckBox.Checked()) Kontierung();
        vollstaendig_ = true;
    }
    // The report is closed on both paths, after a stop at the probe as well as after a full run.
    aus_->Schliessen();
}

void Nachweisung::Kopf() {
    Berichtsdatei& a = *aus_;
    const DienstgeberTexte& dg = Dienstgeberdaten;
    const std::string kombi = o_.ELDASatzartComboBox.Text();
    const std::string titel = "BEITRAGSNACHWEISUNG für den Beitragszeitraum: " + std::to_string(von_) + " bis " +
                              std::to_string(bis_) + "/" + std::to_string(jahr_);
    // A Typ line is printed for every chosen type other than the plain statement; the text is
    // trimmed before the comparison.
    const bool typ = Getrimmt(kombi, Rand::Leerzeichen) != "Beitragsnachweisung";
    a.Zeile(dg.DGVersicherungstraeger);
    a.Zeile();
    // The Excel heading has its own semicolon columns and returns early, so that layout never
    // shows the cost-centre note or the separator lines.
    if (excel_) {
        a.Zeile("Dienstgeber ;" + dg.DGAnrede + " " + dg.DGName);
        a.Zeile(";" + dg.DGPlz + " " + dg.DGOrt + ", " + dg.DGStrasse);
        a.Zeile("DG-Kontonummer ; " + dg.DGBeitragsKontonummer);
        a.Zeile("Steuernummer ; " + dg.DGSteuernummer);
        a.Zeile();
        a.Zeile(titel);
        if (typ) a.Zeile("Typ: " + kombi);
        a.Zeile(" ");
        a.Zeile("Beitragsgruppe;Summe allg Beitragsgrundl ;Summe SZ ;Gesamt je Beitrgr ;Berichtig der Kasse "
                ";Prozentsatz ;Beitragsgruppe ;Gesamt DG+DN");
        return;
    }
    a.Zeile("Dienstgeber: " + dg.DGAnrede + " " + dg.DGName);
    // The address line is indented 14 spaces when the salutation is only blanks, otherwise 13.
    a.Zeile(std::string(NurLeerzeichen(dg.DGAnrede) ? 14 : 13, ' ') + dg.DGPlz + " " + dg.DGOrt + ", " + dg.DGStrasse);
    a.Zeile("DG-Kontonummer: " + dg.DGBeitragsKontonummer);
    a.Zeile("Steuernummer:   " + dg.DGSteuernummer);
    a.Zeile();
    a.Zeile(titel);
    if (typ) a.Zeile("Typ: " + kombi);
    // A statement limited to one cost centre is marked for calculation only.
    if (!o_.KostenstelleEdit.Text().empty()) {
        a.Zeile(kLinie);
        a.Zeile("F Ü R   K O S T E N S T E L L E   N R. " + o_.KostenstelleEdit.Text());
        a.Zeile("NUR FÜR KALKULATORISCHE ZWECKE - NICHT ZUR ÜBERMITTLUNG AN DIE SV.");
    }
    a.Zeile(kLinie);
    a.Zeile("Beitrags Summe d.allgem.   Summe der   Gesamt je  Berichtig Proz Beitr-   Gesamt");
    a.Zeile("-gruppe  Beitragsgrundl.   Sonderzlg    Beitrgr.  der Kasse satz gruppe   DG+DN");
    a.Zeile(kLinie);
}

void Nachweisung::Position(const BNPosition& p, long double satz, const std::vector<Abrechnungssatz>& saetze,
                           int kst) {
    // allg and sz are the figures the rate is applied to; gesamt is only printed; fiktiv is the
    // fictitious part already inside allg.
    long double allg = 0, sz = 0, gesamt = 0, fiktiv = 0;
    const std::string code = p.code;
    for (const Abrechnungssatz& r : saetze) {
        // Only records of the chosen months of the chosen year count; when a cost centre is set,
        // also only records of that centre.
        if (r.Monat < von_ || r.Monat > bis_ || r.Jahr != jahr_) continue;
        if (kst != 0 && r.Kostenstelle != kst) continue;
        switch (p.routine) {
        case BNRoutine::Beitragsgruppe: {
            // A record counts for the position whose code equals its contribution group, and only
            // if its employee is in the employee file.
            if (r.Beitragsgruppe != code || !dienstnehmer_.Vorhanden(r.PersonalNr)) break;
            const long double teilAllg = SvGrundlageLfd(r);
            const long double teilSz = SvGrundlageSZ(r);
            // The fictitious base is charged like an ordinary base and is also counted in the KU,
            // WF and IE bases below.
            allg += teilAllg + R(r.fiktiveBMG);
            sz += teilSz;
            gesamt += R(r.SVBeitragsgrundlage) + R(r.SVBeitragsGrundlageSonderzahlung) + R(r.fiktiveBMG);
            fiktiv += R(r.fiktiveBMG);
            // These sums run over all ordinary positions; a record adds to them only through the
            // position matching its group.
            svAbz_ += R(r.SV_AbzGes);
            mv_ += R(r.BMVGbetrag);
            mvZuschlag_ += R(r.MVzuschlag);
            service_ += R(r.ServiceEntgelt_eCard);
            umlage_[0] += R(r.GrundlageKU) + R(r.fiktiveBMG);
            umlage_[1] += R(r.GrundlageWF) + R(r.fiktiveBMG);
            umlage_[2] += R(r.GrundlageLK);
            umlage_[3] += R(r.GrundlageSW);
            umlage_[4] += R(r.GrundlageIE) + R(r.fiktiveBMG);
            umlage_[5] += R(r.GrundlageNB);
            // Groups B and Keine feed no Neufoeg base.
            switch (p.gruppe) {
            case G::A:
                n73Allg_ += teilAllg;
                n73Sz_ += teilSz;
                break;
            case G::C: n69_ += teilAllg; break;
            case G::D:
                n44_ += teilAllg;
                n73Sz_ += teilSz;
                break;
            default: break;
            }
            break;
        }
        case BNRoutine::Abschlag:
            // A reduction takes the ordinary base of records whose reduction group is its code.
            // The special-payment part is matched separately on its own group field, so one record
            // can feed two different reductions.
            if (r.AMPFG_RueckVerrGruppe == code && dienstnehmer_.Vorhanden(r.PersonalNr)) {
                allg += R(r.AMPFG_SVGrundlage);
                gesamt += R(r.AMPFG_SVGrundlage);
            }
            if (r.AMPFG_RueckVerrGruppe_SZ == code) {
                sz += R(r.AMPFG_SVGrundlage_SZ);
                gesamt += R(r.AMPFG_SVGrundlage_SZ);
            }
            break;
        case BNRoutine::N70:
            // N70 takes the full bases of records flagged HalbPvBeitrag.
            if (!r.HalbPvBeitrag || !dienstnehmer_.Vorhanden(r.PersonalNr)) break;
            allg += R(r.SVBeitragsgrundlage);
            sz += R(r.SVBeitragsGrundlageSonderzahlung);
            gesamt += R(r.SVBeitragsgrundlage) + R(r.SVBeitragsGrundlageSonderzahlung);
            break;
        }
    }
    // Every routine other than Beitragsgruppe is a reduction and gives a negative amount; for
    // example N25a at 3 percent of 2000 plus 500 gives -75.00.
    const bool abschlag = p.routine != BNRoutine::Beitragsgruppe;
    long double betrag = (allg + sz) * satz / 100;
    if (abschlag) betrag = -betrag;
    // The total takes the amount rounded to cents, while the printed line and the record field
    // receive the unrounded amount.
    gesamt_ += Cent(betrag);
    // A position with no base is neither printed nor given a record field, but it still adds its
    // zero amount.
    if (allg != 0 || sz != 0) PositionAusgeben(code, allg, sz, gesamt, satz, betrag, abschlag, fiktiv);
}

void Nachweisung::Slot(const std::string& code, long double allg, long double sz, long double satz,
                       long double betrag) {
    // Once the record is full, the code is only remembered; the printed line has already been or
    // will still be written, and Erstellen then makes no file and names these codes.
    if (slots_ >= kBNPositionsfelder) {
        ohneFeld_.push_back(code);
        return;
    }
    rumpf_ += BNPositionsfeld(code, allg, sz, satz, betrag);
    ++slots_;
}

void Nachweisung::PositionAusgeben(const std::string& code, long double allg, long double sz, long double gesamt,
                                   long double satz, long double betrag, bool abschlag, long double fiktiv) {
    // Reductions carry positive bases and an already negative amount; v turns the bases negative
    // for the line and the field, so all columns of a reduction show as negative.
    const long double v = abschlag ? -1 : 1;
    if (elda_) Slot(code, v * allg, v * sz, satz, betrag);
    ++gedruckt_;
    const std::string l5 = Label5(code);
    // The Excel line leaves the cash correction column empty between the total and the rate.
    if (excel_)
        aus_->Zeile(Label12(code) + ";" + BetragSpalte(v * allg, 12, 2) + ";" + BetragSpalte(v * sz, 12, 2) + ";" +
                    BetragSpalte(v * gesamt, 12, 2) + "; ;" + BetragSpalte(satz, 7, 2) + ";" + l5 + ";" +
                    BetragSpalte(betrag, 11, 2));
    else
        aus_->Zeile(Label12(code) + BetragSpalte(v * allg, 12, 2) + BetragSpalte(v * sz, 12, 2) +
                    BetragSpalte(v * gesamt, 12, 2) + std::string(9, ' ') + BetragSpalte(satz, 7, 2) + l5 +
                    BetragSpalte(betrag, 11, 2));
    // An informational line showing the fictitious base and its share at the same rate, for
    // example 1000 at 37.75 gives 377.50; that share is already in the position amount and is not
    // added again.
    if (!abschlag && fiktiv > 0) {
        const long double f = Cent(fiktiv * satz / 100);
        if (excel_)
            aus_->Zeile("fiktive BGL Altersteilzeit;" + BetragSpalte(fiktiv, 10, 2) + ";" + BetragSpalte(satz, 7, 2) +
                        ";" + l5 + ";" + BetragSpalte(f, 11, 2));
        else
            aus_->Zeile("(fiktive BGL Altersteilzeit:          " + BetragSpalte(fiktiv, 10, 2) + std::string(9, ' ') +
                        BetragSpalte(satz, 7, 2) + l5 + BetragSpalte(f, 11, 2) + ")");
    }
    if (!excel_) aus_->Zeile(kLinie);
}

void Nachweisung::Neufoeg() {
    // With the option off, nothing is printed or appended, and Rumpf adds no Neufoeg amount
    // either.
    if (!neufoeg_) return;
    Berichtsdatei& a = *aus_;
    // Each reduction is a negative share of its base: for example an N44 base of 10000 gives
    // -180.00 at 1.8 percent.
    const long double aN44 = -n44_ * 1.8L / 100;
    const long double aN73 = -(n73Allg_ + n73Sz_) * 1.3L / 100;
    const long double aN69 = -n69_ * 0.5L / 100;
    // Prints one reduction line with the bases negated, in the widths used for these lines rather
    // than those of PositionAusgeben.
    auto zeile = [&](const std::string& code, long double allg, long double sz, long double satz, long double betrag) {
        if (excel_)
            a.Zeile(code + " ;" + BetragSpalte(-allg, 12, 2) + ";" + BetragSpalte(-sz, 12, 2) + ";" +
                    BetragSpalte(-(allg + sz), 12, 2) + ";" + ";" + BetragSpalte(satz, 16, 2) + ";" + " " + code +
                    ";" + BetragSpalte(betrag, 12, 2));
        else {
            a.Zeile(code + "   " + BetragSpalte(-allg, 18, 2) + BetragSpalte(-sz, 12, 2) +
                    BetragSpalte(-(allg + sz), 12, 2) + BetragSpalte(satz, 16, 2) + " " + code +
                    BetragSpalte(betrag, 12, 2));
            a.Zeile(kLinie);
        }
    };
    // N44 has no special-payment part, so its second column is always printed as zero.
    if (n44_ != 0) {
        if (excel_)
            a.Zeile("N44 ;" + BetragSpalte(-n44_, 12, 2) + ";        0,00;" + BetragSpalte(-n44_, 12, 2) + ";" + ";" +
                    BetragSpalte(1.8L, 16, 2) + "; N44" + ";" + BetragSpalte(aN44, 12, 2));
        else {
            a.Zeile("N44   " + BetragSpalte(-n44_, 18, 2) + "        0,00" + BetragSpalte(-n44_, 12, 2) +
                    BetragSpalte(1.8L, 16, 2) + " N44" + BetragSpalte(aN44, 12, 2));
            a.Zeile(kLinie);
        }
    }
    if (n73Allg_ != 0 || n73Sz_ != 0) zeile("N73", n73Allg_, n73Sz_, 1.3L, aN73);
    if (n69_ != 0) zeile("N69", n69_, 0, 0.5L, aN69);
    // The record fields follow the printed lines and come after all position fields, in the order
    // N44, N73, N69.
    if (!elda_) return;
    if (n44_ != 0) Slot("N44", -n44_, 0, 1.8L, aN44);
    if (n73Allg_ != 0 || n73Sz_ != 0) Slot("N73", -n73Allg_, -n73Sz_, 1.3L, aN73);
    if (n69_ != 0) Slot("N69", -n69_, 0, 0.5L, aN69);
}

void Nachweisung::RueckVerrAV56() {
    struct Wert {
        std::string code;
        long double l, s, satz, betrag;
    };
    std::vector<Wert> werte;
    // Each row of the AV56 form with a positive sum of its two bases becomes one negative amount:
    // for example 1000 and 0 at 6 percent give -60.
    for (const TRueckVerrAV56Form::Zeile& z : RueckVerrAV56Form().Zeilen()) {
        const long double l = StrToFloat(z.allgemein->Text());
        const long double s = StrToFloat(z.sonder->Text());
        if (l + s <= 0) continue;
        const long double betrag = -(l + s) * z.satz / 100;
        const std::string code = z.code;
        if (excel_)
            aus_->Zeile(Aufgefuellt(code, 5) + ";" + BetragSpalte(-l, 12, 2) + ";" + BetragSpalte(-s, 12, 2) + ";" +
                        BetragSpalte(-(l + s), 12, 2) + ";" + ";" + BetragSpalte(z.satz, 16, 2) + ";" +
                        Aufgefuellt(" " + code, 5) + ";" + BetragSpalte(betrag, 12, 2));
        else {
            aus_->Zeile(Aufgefuellt(code, 6) + BetragSpalte(-l, 18, 2) + BetragSpalte(-s, 12, 2) +
                        BetragSpalte(-(l + s), 12, 2) + BetragSpalte(z.satz, 16, 2) + Aufgefuellt(" " + code, 5) +
                        BetragSpalte(betrag, 11, 2));
            aus_->Zeile(kLinie);
        }
        // The amount enters the total unrounded.
        gesamt_ += betrag;
        werte.push_back({code, l, s, z.satz, betrag});
    }
    // Fields are appended only after all rows are printed, so they follow the Neufoeg fields in
    // the record.
    if (elda_)
        for (const Wert& w : werte) Slot(w.code, -w.l, -w.s, w.satz, w.betrag);
}

void Nachweisung::Umlagen() {
    Berichtsdatei& a = *aus_;
    a.Zeile(excel_ ? " " : kLinie);
    for (int i = 0; i < 6; ++i) {
        const Umlage& u = kUmlagen[i];
        // Each levy is its base times its rate, rounded to cents: for example a KU base of 5000 at
        // 0.5 percent gives 25.00.
        const long double betrag = Cent(umlage_[i] * u.satz / 100);
        if (excel_)
            a.Zeile(std::string(u.label) + ";;;;" + BetragSpalte(umlage_[i], 12, 2) + ";" +
                    BetragSpalte(u.satz, 7, 2) + "; " + u.code + "; " + BetragSpalte(betrag, 12, 2));
        else
            a.Zeile(std::string(u.label) + BetragSpalte(umlage_[i], 12, 2) + std::string(9, ' ') +
                    BetragSpalte(u.satz, 7, 2) + " " + u.code + " " + BetragSpalte(betrag, 12, 2));
        gesamt_ += betrag;
    }
    a.Zeile(excel_ ? " " : kLinie);
    // The malus amounts enter unrounded; MV, MV surcharge and service charges enter rounded to
    // cents.
    gesamt_ += malusArb_ + malusAng_ + Cent(mv_) + Cent(mvZuschlag_) + Cent(service_);
    if (elda_) {
        // Six levy fields in kUmlagen order and then two empty ones; these must follow the padded
        // position fields in the record.
        for (int i = 0; i < 6; ++i) rumpf_ += BNUmlagefeld(kUmlagen[i].code, umlage_[i], kUmlagen[i].satz);
        rumpf_ += BNLeeresUmlagefeld() + BNLeeresUmlagefeld();
    }
}

void Nachweisung::Zaehlen(const std::vector<Abrechnungssatz>& saetze) {
    const std::vector<BNPosition> positionen = BNPositionen();
    for (const Abrechnungssatz& r : saetze) {
        // Heads are counted from the last month's records that are not partial settlements,
        // without regard to cost centre or to the employee file.
        if (r.Monat != bis_ || r.Jahr != jahr_ || r.Teilabrechnung != 0) continue;
        // A record's category comes from the first position whose code equals its group; a record
        // whose group matches no position is counted under no category.
        const auto p = std::find_if(positionen.begin(), positionen.end(),
                                    [&](const BNPosition& x) { return r.Beitragsgruppe == x.code; });
        if (p != positionen.end()) switch (p->kategorie) {
            case K::Arbeiter: ++arb_; break;
            case K::ArbLehrlinge: ++arbL_; break;
            case K::GeringfArb: ++gArb_; break;
            case K::Angestellte: ++ang_; break;
            case K::AngLehrlinge: ++angL_; break;
            case K::GeringfAng: ++gAng_; break;
            // N72 employees are counted as marginal workers when the employee file flags them as
            // workers, otherwise as marginal salaried staff.
            case K::N72: ++(dienstnehmer_.Arbeiter(r.PersonalNr) ? gArb_ : gAng_); break;
            case K::Keine: break;
            }
        // Managing directors are counted and summed even if their group matched no position.
        if (r.GeschaeftsFuehrer) {
            ++gf_;
            gfAllg_ += SvGrundlageLfd(r);
            gfSz_ += SvGrundlageSZ(r);
        }
    }
    Berichtsdatei& a = *aus_;
    const std::string s = excel_ ? ";" : " ";
    a.Zeile("Diese Beitragsnachweisung enthält die Beitragsgrundlagen für die Anzahl von:");
    a.Zeile(ZahlSpalte(arb_, 3) + s + "Arbeitern       " + (excel_ ? ";" : "") + ZahlSpalte(arbL_, 3) + s +
            "Arb. Lehrlingen   " + (excel_ ? ";" : "") + ZahlSpalte(gArb_, 3) + s + "geringf.besch.Arb.");
    a.Zeile(ZahlSpalte(ang_, 3) + s + "Angestellten    " + (excel_ ? ";" : "") + ZahlSpalte(angL_, 3) + s +
            "Ang. Lehrlingen   " + (excel_ ? ";" : "") + ZahlSpalte(gAng_, 3) + s + "geringf.besch.Ang.");
    a.Zeile("(Stand per " + ZahlSpalte(bis_, 2) + "/" + ZahlSpalte(jahr_, 4) + ")");
    a.Zeile("Davon allgem. Beitragsgrundlage unbezahlter Urlaub: " + o_.unbezUrlEdit.Text());
    a.Zeile("Davon allgem. Beitragsgrundlage: " + FloatToStrFixed(gfAllg_, 8, 2) + " SZ: " +
            FloatToStrFixed(gfSz_, 8, 2) + " für: " + std::to_string(gf_) + " Geschäftsführer.");
    if (!elda_) return;
    const DienstgeberTexte& dg = Dienstgeberdaten;
    // The closing fields of the record: the head counts, MV, a fixed "0", the unpaid-leave base,
    // managing directors, the malus counts and amounts from the form, the termination levy,
    // service charges, surcharge, grand total and phone number. Here the marginal salaried count
    // comes before the marginal worker count, the reverse of the printed line.
    std::string t = Feld(arb_, 0, 5) + Feld(arbL_, 0, 5) + Feld(ang_, 0, 5) + Feld(angL_, 0, 5) + Feld(mv_, 2, 9) +
                    "0" + Feld(StrToFloat(o_.unbezUrlEdit.Text()), 2, 10) + Feld(gf_, 0, 2) + Feld(gfAllg_, 2, 10) +
                    Feld(gfSz_, 2, 10) + Feld(gAng_, 0, 5) + Feld(gArb_, 0, 5) +
                    Feld(StrToInt(o_.AnzMalusArbEdit.Text()), 0, 5) + Feld(StrToFloat(o_.MalusArbEdit.Text()), 2, 11) +
                    Feld(StrToInt(o_.AnzMalusAngEdit.Text()), 0, 5) + Feld(StrToFloat(o_.MalusAngEdit.Text()), 2, 11) +
                    Feld(StrToFloat(o_.AufloesAbgEdit.Text()), 2, 11) + Feld(service_, 2, 11) +
                    Feld(mvZuschlag_, 2, 11) + Feld(gesamt_, 2, 11) + ELDATextfeld(dg.DGTelefon, 50) +
                    std::string(24, ' ') + ELDASoftwareFeld() + std::string(6, ' ');
    rumpf_ += t;
    // The record is written once, as a single line, after all its parts are appended.
    datei_->Zeile(rumpf_);
}

// Summary of the amounts added to gesamt_ after the positions, each rounded to cents, followed by
// the grand total and a space for the cash office's notes.
void Nachweisung::Zusammenfassung() {
    Berichtsdatei& a = *aus_;
    const long double n64 = StrToFloat(o_.N64Edit.Text());
    const long double aufloes = StrToFloat(o_.AufloesAbgEdit.Text());
    if (excel_) {
        a.Zeile(" ");
        a.Zeile(";;;;;MALUS;Arb N35;" + BetragSpalte(Cent(malusArb_), 12, 2));
        a.Zeile(";;;;;;Ang N45;" + BetragSpalte(Cent(malusAng_), 12, 2));
        a.Zeile("Summe der Beiträge zur Mitarbeitervorsorge;;;;;;N98;" + BetragSpalte(Cent(mv_), 12, 2));
        a.Zeile("2,5 % MV-Zuschlag;;;;;;N97;" + BetragSpalte(Cent(mvZuschlag_), 12, 2));
        a.Zeile("Summe der Service-Entgelte;;;;;;N89;" + BetragSpalte(Cent(service_), 12, 2));
        a.Zeile("Auflösungsabgabe;;;;;;N80;" + BetragSpalte(Cent(aufloes), 12, 2));
        // The N64 line appears only when a figure was typed in.
        if (n64 != 0) a.Zeile("Verrechnungsgruppe;;;;;;N64;" + BetragSpalte(Cent(n64 * 16.4L / 100), 12, 2));
        a.Zeile("GESAMTSUMME;;;;;;;" + BetragSpalte(Cent(gesamt_), 12, 2));
        a.Zeile();
        a.Zeile("Kassenvermerke");
        a.Zeile(" ");
        a.Zeile(" ");
        a.Zeile(" ");
        a.Zeile("Ort und Datum;;Firmenstempel und Unterschrift");
        return;
    }
    a.Zeile(kLinie);
    a.Zeile(std::string(48, ' ') + "MALUS | " + ZahlSpalte(StrToInt(o_.AnzMalusArbEdit.Text()), 4) + " Arb N35" +
            BetragSpalte(Cent(malusArb_), 12, 2));
    a.Zeile(std::string(54, ' ') + "| " + ZahlSpalte(StrToInt(o_.AnzMalusAngEdit.Text()), 4) + " Ang N45" +
            BetragSpalte(Cent(malusAng_), 12, 2));
    a.Zeile(std::string(22, ' ') + "Summe der Beiträge zur Mitarbeitervorsorge N98" + BetragSpalte(Cent(mv_), 12, 2));
    a.Zeile(std::string(47, ' ') + "2,5 % MV-Zuschlag N97" + BetragSpalte(Cent(mvZuschlag_), 12, 2));
    a.Zeile(std::string(38, ' ') + "Summe der Service-Entgelte N89" + BetragSpalte(Cent(service_), 12, 2));
    a.Zeile(std::string(48, ' ') + "Auflösungsabgabe N80" + BetragSpalte(Cent(aufloes), 12, 2));
    if (n64 != 0)
        a.Zeile(std::string(46, ' ') + "Verrechnungsgruppe N64" + BetragSpalte(Cent(n64 * 16.4L / 100), 12, 2));
    a.Zeile(std::string(53, ' ') + "GESAMTSUMME    " + BetragSpalte(Cent(gesamt_), 12, 2));
    a.Zeile(kLinie);
    a.Zeile(std::string(54, ' ') + "| Kassenvermerke");
    for (int i = 0; i < 5; ++i) a.Zeile(std::string(54, ' ') + "|");
    a.Zeile("...............  ................................     |");
    a.Zeile(" Ort und Datum    Firmenstempel und Unterschrift      |");
    a.Zeile(kLinie);
}

void Nachweisung::Kontierung() {
    Berichtsdatei& a = *aus_;
    a.Seitenwechsel();
    // Account numbers 17 to 21 come from the booking block; without its files a fixed account
    // number is printed for the liabilities and no legend is copied.
    const KontierungBlock k;
    const std::string linie(36, '-');
    a.Zeile("Kontierungsvorschlag SV-Beiträge:");
    a.Zeile(linie);
    a.Zeile(" Dienstnehmeranteil *)  " + k.Konto(17) + " /      ");
    a.Zeile("   EUR " + BetragSpalte(svAbz_, 11, 2));
    a.Zeile(" Dienstgeberanteil      " + k.Konto(18) + " /      ");
    // The employer share is what remains of the grand total after the employee deductions.
    a.Zeile("   EUR " + BetragSpalte(gesamt_ - svAbz_, 11, 2));
    a.Zeile(" MV-Beiträge            " + k.Konto(19) + " /      ");
    a.Zeile(" Service-Entgelte       " + k.Konto(20) + " /      ");
    if (k.DateienVorhanden()) {
        a.Zeile(" Verbindlichkeiten SV        / " + k.Konto(21));
        a.Zeile(linie);
        // The legend is copied only for editions that enable it.
        if (AktuelleEdition().bnKontierungLegende) KontierungLegendeKopieren(a, KontierungLegende::Beitragsnachweis);
    } else {
        a.Zeile(" Verbindlichkeiten SV        / 3600 ");
        a.Zeile(linie);
    }
    a.Zeile();
    a.Zeile("*) Dienstnehmeranteil siehe auch Bericht \"Buchungsliste Lohn- Gehaltsabrechnung\"");
    a.Zeile();
    a.Zeile(kLinie);
}


}  // namespace

// Compares the type text exactly, without trimming. Any other text, including the plain statement
// or an empty text, gives type "20" and no file suffix.
BNSatzart BNSatzartAusText(std::string_view kombitext) {
    if (kombitext == "Nachtrag/Gutschrift Beitragsnachweisung") return {"21", "_NG"};
    if (kombitext == "Storno Beitragsnachweisung") return {"23", "_STO"};
    if (kombitext == "Storno Nachtrag/Gutschrift Beitragsnachw.") return {"24", "_StoNG"};
    return {"20", ""};
}

// For example, the storno type gives the employer, then the period part, then "_STO.BN", handed to
// ELDADateiname.
std::string BNDateiname(std::string_view dienstgeber, std::string_view periodenteil, std::string_view kombitext) {
    return ELDADateiname(std::string(dienstgeber) + std::string(periodenteil) + BNSatzartAusText(kombitext).suffix +
                         ".BN");
}

// One position field: the code in 4 characters, the ordinary base in 10 digits, 10 blanks, the
// special-payment base in 10 digits, 10 blanks, the rate in 4 digits with two decimals and the
// amount in 11.
std::string BNPositionsfeld(std::string_view code, long double allgemein, long double sonder, long double satz,
                            long double betrag) {
    return ELDATextfeld(code, 4) + Feld(allgemein, 2, 10) + std::string(10, ' ') + Feld(sonder, 2, 10) +
           std::string(10, ' ') + Feld(satz, 2, 4) + Feld(betrag, 2, 11);
}

// An empty position field with the same widths as BNPositionsfeld: blank code and blank gaps,
// zeros everywhere else.
std::string BNLeeresPositionsfeld() {
    return std::string(4, ' ') + std::string(10, '0') + std::string(10, ' ') + std::string(10, '0') +
           std::string(10, ' ') + std::string(4, '0') + std::string(11, '0');
}

std::string BNUmlagefeld(std::string_view code, long double grundlage, long double satz) {
    // A base within 0.009 of zero counts as empty: the code turns blank and the rate zeros, but
    // the base and the amount are still written.
    const bool leer = std::fabs(static_cast<double>(grundlage)) <= 0.009;
    // The amount is base times rate over 100, written without the cent rounding that Umlagen
    // applies to the printed amount.
    return (leer ? std::string("  ") : ELDATextfeld(code, 2)) + Feld(grundlage, 2, 10) +
           (leer ? std::string("0000") : Feld(satz, 2, 4)) + Feld(grundlage * satz / 100, 2, 11);
}

std::string BNZuVielePositionenText(const std::vector<std::string>& codes) {
    std::string liste;
    // Joins the codes with a comma and a space, for example N44 and N73 give "N44, N73".
    for (const std::string& c : codes) liste += (liste.empty() ? "" : ", ") + c;
    return "Die ELDA-Beitragsnachweisung hat Platz für " + std::to_string(kBNPositionsfelder) +
           " Positionen. Diese Positionen passen nicht mehr in den Datensatz: " + liste + ".";
}

// An empty levy field with the widths of BNUmlagefeld: blank code, then zeros for the base, rate
// and amount.
std::string BNLeeresUmlagefeld() { return "  " + std::string(10, '0') + "0000" + std::string(11, '0'); }

// Copies the table in its order for the current edition. L3ru is dropped unless the edition allows
// it, and A11l takes its rate from the edition; Rumpf and Zaehlen both use this list, so summing
// and counting see the same positions.
std::vector<BNPosition> BNPositionen() {
    std::vector<BNPosition> v;
    const Edition& e = AktuelleEdition();
    for (const BNPosition& p : kPositionen) {
        if (!e.beitragsgruppeL3ru && std::string_view(p.code) == "L3ru") continue;
        v.push_back(p);
        if (std::string_view(p.code) == "A11l") v.back().satz = e.bnSatzA11l;
    }
    return v;
}

// Entry point for one statement. rueckVerrNeufoeg switches the Neufoeg reductions on; any
// exception from the run, including the silent abort after a stop, reaches the caller.
void BeitragsnachweisungErstellen(const std::string& base, const std::string& suffix, int vonMonat, int bisMonat,
                                  int jahr, Real48 malusAng, Real48 malusArb, bool rueckVerrNeufoeg) {
    Nachweisung n(base, suffix, vonMonat, bisMonat, jahr, static_cast<long double>(malusAng),
                  static_cast<long double>(malusArb), rueckVerrNeufoeg);
    n.Erstellen();
}

}  // namespace qz
