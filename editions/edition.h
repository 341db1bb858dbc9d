#pragma once
// The payroll year a program is built for. QZ2018 and QZ2017 come from one
// source; the edition chosen once at start-up carries every value and rule in
// which they differ, so no other code names a year or compares the edition's
// year: it asks the edition. Edition2018() and Edition2017() (edition.cpp)
// are the one table of differences.
#include <string>
#include <vector>

namespace qz {

// A rate from a month and year on: it holds for a payroll whose month is at
// least `abMonat` and whose year is at least `abJahr` (both tests, so
// {4, 2021} does not hold in February 2022).
struct Satzstufe {
    int abMonat;
    int abJahr;
    long double satz;
};

struct Edition {
    int jahr;                    // 2018 or 2017
    std::string mutexName;       // single-instance guard, "Lohnverrechnung 2018"
    std::string anwendungsTitel; // application title
    int versionsNummer;          // 27 (2018), 25 (2017)
    std::string versionstext;    // "2018.11.28 - ZUZ", "2017.12.29"

    // The monthly contribution statement (mBGM): whether the edition has the
    // mode switched on by the marker file "mBGMaktiv.cfg" at all (both do;
    // what the mode changes differs, see the fields below).
    bool hatMbgmModus;

    // --- Payroll screen, its calculation and the payroll file ---------------
    int jahrVon;                 // lowest year of the screen: year list, typed year, current-month button
    int jahrListeBis;            // last year of the screen's year list
    int jahrBis;                 // highest year a typed year keeps (a higher one becomes this)
    int rechenjahr;              // the year whose calculation rules "Berechnen" applies
    std::string persFormTitel;   // caption of the payroll screen
    bool beitragsgruppeL3ru;     // "L3ru" in the contribution-group list and accepted by its check
    bool mbgmVersichertenmeldung;  // the mBGM mode gives the notice panel its reduced kinds and categories
    bool mbgmTestversionMeldung;   // showing the screen in mBGM mode first shows the test-version message
    // In mBGM mode the screen leaves out its hints on contribution groups,
    // apprentices' levies and managing directors, and "Berechnen" its
    // message on a group from before 2003.
    bool mbgmHinweiseStill;
    bool mbgmAb60Hinweis;        // the age-60 check has its own message in mBGM mode
    bool persNrWechselLeertPeriode;  // a new personnel number unticks surcharges/deductions, partial payroll "0"
    bool altersteilzeitSZ;       // "Berechnen" copies the special payment of a partial retirement
    bool updateHinweisEntwicklerStill;  // "DevelopmentTools.cfg" silences the notice on years after the edition
    int sozialeStellungBis;      // highest social position the check accepts
    std::string meldungStellung3Arbeiter;  // position 3 with the worker box ticked
    bool leerzeichenWarnung;     // blank-name warning before the location and cost-centre programs
    bool mehrFelderSchliesstPanels;  // the extra-fields button closes the supplement help and special cases
    int aufloesungsabgabe;       // termination levy in euro, shown in its help texts
    std::string videoMonatsmeldung;  // training video of the monthly report: "S-Videos\<this>.exe"
    bool ergaenzungscodes;       // supplement codes (mERGB) exist: filtered, checked, passed to the rate table
    // The helpers of the employment-group panels: the enter handlers, the
    // mouse-over highlighting, the clear and help labels, the hint line of the
    // settlement table, the full collapse handlers, the greyed mapping link.
    bool mbgmBedienhilfen;
    bool vvonKeue;               // the screen has VVON_Edit and KEUE_CheckBox (else stored as 0 and false)
    bool infoZeileNurMitMbgmPanel;  // a loaded payroll's info line is built only in mBGM mode
    bool grundlageNBMitSZ;       // the stored night heavy-work basis includes the special-payment basis
    bool teilabrechnungLueckenPruefen;  // saving refuses a partial payroll whose predecessor is missing
    bool standortNichtGefundenOhneDatei;  // reading a location reports "not found" also when its file is missing
    bool dsgvoProtokoll;         // the edition keeps the data-protection log
    bool geringfuegigHinweisZ01; // the marginal-employment hint names Z01 (else group N72)
    bool gkkKalenderMitJahr;     // the health-insurance calendar address gets the edition year

    // Selects the current ELDA and options layouts: 8 for version numbers
    // above 9, else 4.
    int Versionsvariante() const { return versionsNummer > 9 ? 8 : 4; }
    int Vorjahr() const { return jahr - 1; }

    // ---- Reports, ELDA files and main window (reportui/, reports/, elda/, shell/) ----
    // Shared with the payroll screen above: aufloesungsabgabe (levy help
    // texts), updateHinweisEntwicklerStill (the update notices of reports),
    // dsgvoProtokoll, leerzeichenWarnung, mbgmTestversionMeldung (also the
    // main window's test-version and restart messages), beitragsgruppeL3ru
    // (also the contribution statement's position).
    // Report options: the lowest report year (the year rule keeps it, the
    // period check accepts it, a system date before it proposes `jahr`),
    // the year above which a typed year becomes `jahr`, and the last year
    // the period check accepts.
    int berichtErstesJahr = 0;
    int berichtJahrObergrenze = 2030;
    int berichtLetztesJahr = 2200;
    std::string dbSatz;                 // DB rate the dialog sets on creation and every load
    bool lohnkontenDetails = false;     // the report "Lohnkonten-Details" (menu, "+ Details", its hint)
    bool mbgmStornoUndVorschreiber = false;  // mBGM contribution statement: "Storno mBGM" list and "Vorschreiber"
    bool optionenKopfAnpassen = false;  // options dialog on showing: stretch the header, hide "Vorschreiber"
    long double dgaGrenzwert = 0;       // Vienna employer levy limit
    // mBGM writer: ELDA records (else the printed mBGM and a notice file).
    // Its cancellation choice is `mbgmStornoText` ("_STO" in the file name);
    // with mbgmStornoUndVorschreiber the cancellation reports the notices
    // alone and "Vorschreiber" counts, otherwise the full report is printed.
    // The account legend after its booking proposal is bnKontierungLegende,
    // the VVON/KEUE lines of its tariff blocks follow vvonKeue.
    bool mbgmEldaDatei = false;
    std::string mbgmStornoText;
    // The printed package lines: MPKE as "<employer>-<date>-<time>" without
    // the package suffix, and "?" for the sign of the total.
    bool mbgmPaketkennungKurz = false;
    bool mbgmVorzeichenOffen = false;
    // The printed V01 and Z04: one line with the amount (else a rate line
    // and a "Beitrag" line).
    bool mbgmVorsorgeEinzeilig = false;
    // mBGM positions (elda/mbgm_positionen): the rates of A11 and Z01, the
    // training levy Z05 (its base rate and the steps by the payroll's month
    // and year, the last that holds wins), A10 under "AB" rounded to cents,
    // the part-time retirement section "AZ" by the special-payment refund
    // group (else the current-pay group), and the basis of "BB": the
    // provision amount rounded to cents, written when not 0 (else
    // MVzuschlag x 100 x 0.4, written when MVzuschlag is not 0).
    long double mbgmSatzA11 = 0;
    long double mbgmSatzZ01 = 0;
    long double mbgmWeiterbildungssatz = 0;
    std::vector<Satzstufe> mbgmWeiterbildungsstufen;
    bool mbgmA10Gerundet = false;
    bool mbgmAltersteilzeitNachSZGruppe = false;
    bool mbgmBBAufVorsorgebetrag = false;
    // Reports in this year's layout: the employment group in mBGM mode, the
    // day range, the SV number, "Info Ein-Austritt", the current headings;
    // otherwise the previous year's layout.
    bool berichtsformAktuell = false;
    int teilabrechnungZaehlung = 0;     // added to the stored partial-payroll number in the transfer list
    // Contribution statement: the rate of "A11l" and the account legend after
    // the booking proposal (its position "L3ru" follows beitragsgruppeL3ru).
    long double bnSatzA11l = 0;
    bool bnKontierungLegende = false;
    // ELDA header in the previous layout: today's date, the kinds' old
    // codes and "1" as version.
    bool eldaKopfAlteForm = false;
    // Insured-person notice panel (its reduction in mBGM mode is
    // mbgmVersichertenmeldung): the empty category/reason entry blanks
    // ZUGE/AGRD; deregistration reasons whose text differs ("code - text").
    bool meldungLeereAuswahlLeertCode = false;
    std::vector<std::string> abmeldegruendeAbweichend;
    // Main window and start-up.
    std::string titelZusatz;            // after the year in the main window's caption
    bool mbgmHilfemenue = false;        // mBGM help items; else "mBGM ab 1.1.2019" opens the manual
    bool erstelldatumZeitreise = false; // "developmentToos.cfg" asks for the creation date
    bool neujahrFrage = false;          // the new-year question (else a message)
    bool aktualisierungFarbig = false;  // the update panel in its colour
    bool willkommenPanel = false;       // the welcome panel at start
    std::string keinStartAssistentDatei;  // marker written when the wizard is turned off
    bool startAssistentMbgmText = false;  // the wizard names the mBGM (else the contribution statement)
    bool mehrfachstartMarker = false;   // "LohnvMultiStart.cfg" switches the single-instance guard off
    bool dienstgeberNameTrimmen = false;  // the employer dialog trims the typed name
    bool videosMbgm = false;            // the training videos list the mBGM (else the contribution statement)
    std::vector<long double> rundungsbeispiele;  // developer button: first rounded, all as signed digits
};

const Edition& Edition2018();
const Edition& Edition2017();

// The edition of this run (2018 until another is chosen).
const Edition& AktuelleEdition();
// Chooses the edition by its year; an unknown year raises std::invalid_argument.
void EditionWaehlen(int jahr);
void EditionWaehlen(const Edition& edition);

// Chooses an edition for the lifetime of the object and restores the one
// before (tests that run a case under each edition).
class EditionGewaehlt {
public:
    explicit EditionGewaehlt(const Edition& edition);
    ~EditionGewaehlt();
    EditionGewaehlt(const EditionGewaehlt&) = delete;
    EditionGewaehlt& operator=(const EditionGewaehlt&) = delete;

private:
    const Edition& vorher_;
};

// The help text on the termination levy with this edition's amount
// ("... (Höhe = EUR 128)"), shown by the payroll screen's notice panel and the
// report options.
std::string AufloesungsabgabeHinweis();

// The marker file in the working folder that switches the mBGM mode on.
inline constexpr const char* kMbgmAktivMarker = "mBGMaktiv.cfg";

// Whether this run works in mBGM mode: the edition has the mode and the
// marker file exists in the working folder. Every layer asks this one
// question (an edition without the mode ignores the marker file).
bool MbgmModusAktiv();
// Whether the payroll screen leaves out its hints now: in mBGM mode of an
// edition whose mode silences them (Edition::mbgmHinweiseStill).
bool MbgmHinweiseStill();

}  // namespace qz
