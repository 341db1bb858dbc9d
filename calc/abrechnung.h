#pragma once
// The gross-to-net calculation of one employee for one month
// (`AbrechnungBerechnen`). It works on the payroll screen's fields through a
// FeldSpeicher: it reads its inputs from the named edits and check boxes and
// writes every intermediate value and result back as text at the moment it
// is computed; every later step reads the rounded text back. A field whose
// text is not a number ends the run with EConvertError at the moment it is
// read; the fields written before keep their new texts.
#include <span>
#include <string>
#include <string_view>

#include "calc/beitragsgruppen_alt.h"
#include "calc/beitragssaetze.h"
#include "calc/feldspeicher.h"
#include "calc/jahressechstel.h"
#include "core/real48.h"

namespace qz {

// State of the calculation outside the screen's fields.
struct Berechnungszustand {
    // Sums of the ten additional wage-type rows, as the wage-type window last
    // computed them (read by the calculation; the fourth by the record writer).
    Real48 LohnartenSumme;
    Real48 LohnartenLstFrei;
    Real48 LohnartenSVFrei;
    Real48 LohnartenDBKommFrei;

    // Left by the run for the payroll-record writer; they keep their values
    // until the next run. A run whose gross-pay stage is skipped (neither or
    // both of "Gehalt" and "Std-Lohn" ticked) sets them to 0.
    Real48 UeberMaxSZGesamt;       // special payments above the sixth and above the annual maximum
    Real48 ueberMaxSVBeitrGrdlSZ;  // the same counted by the SV-liable special payments
    Real48 UeberMaxSZDifferenz;    // UeberMaxSZGesamt - ueberMaxSVBeitrGrdlSZ
    Real48 SZSVfreiDifferenz;      // SV-free special payment above the sixth not covered (shown in "TempEdit2")

    // Year-to-date sums of the annual sixth.
    Jahressummen jahressummen;
};

// A correction of the employee rate of the employment-group table, in
// percentage points, for a ticked box of the panel "Zuschläge und Abschläge":
// `lfd` counts on current pay and special payments, `sz` on special payments
// only.
struct SatzKorrektur {
    const char* feld;
    long double lfd;
    long double sz;
};

// One band of the reduced unemployment contribution: a basis above `ueber`
// and up to `bis` gives `gruppe` and `satz`, or for the exception groups
// `gruppeAusnahme` and `satzAusnahme` (an empty code: no reduction).
struct AmpfgStufe {
    long double ueber, bis;
    const char* gruppe;
    long double satz;
    const char* gruppeAusnahme;
    long double satzAusnahme;
};

// The values and rules of one payroll year: everything in which the
// calculations of the two editions differ.
struct Abrechnungsjahr {
    int jahr;  // the calculation year of the edition this belongs to (`rechenjahr`)
    long double hoechstTag;             // daily maximum basis (times "TageMaxSV")
    long double hoechstMonat;           // monthly maximum basis
    long double hoechstFreierDNohneSZ;  // free employee without special-payment entitlement
    long double hoechstSZJahr;          // annual maximum basis of special payments
    std::span<const SatzKorrektur> korrekturen;
    std::span<const AmpfgStufe> ampfgStufen;
    // Bands that replace the first result for a month after June or a year
    // after `jahr`; empty when the year has one set.
    std::span<const AmpfgStufe> ampfgStufenAbJuli;
    const AlteBeitragsgruppenTabelle* alteGruppen;
    // The employment-group table; nullptr: the table of the current edition.
    const BeitragssatzTabelle* beitragssaetze;
    // "SA_SZ_AltersteilzeitEdit" counts as a liable special payment.
    bool szAltersteilzeit;
    // The severance-fund contribution is computed with the special payments,
    // on gross pay and benefits in kind alone; otherwise after the
    // contribution bases, with the fictitious basis.
    bool bmvgOhneFiktiveBasis;
    // Chamber and bad-weather levies on special payments also in mBGM mode.
    bool szAbgabenImMbgm;
    // The bad-weather levy on current pay also in mBGM mode.
    bool swLfdImMbgm;
    // The reduced unemployment contribution is decided by the older group
    // alone (no employment-group or deduction-box test).
    bool ampfgNurAlteGruppe;
    // Highest partial-payroll number read for the annual sixth.
    int hoechsteTeilabrechnung;
    const char* meldungStundenlohn;
};

const Abrechnungsjahr& Abrechnungsjahr2018();

// The program's one calculation state.
Berechnungszustand& Abrechnungszustand();

// The whole run on `felder`, with the stored payrolls of `quelle` for the
// annual sixth. Messages are shown through Dialog().
void AbrechnungBerechnen(FeldSpeicher& felder, Berechnungszustand& zustand, const AbrechnungsQuelle& quelle);
// The same with the values and rules of `jahr`.
void AbrechnungBerechnen(FeldSpeicher& felder, Berechnungszustand& zustand, const AbrechnungsQuelle& quelle,
                         const Abrechnungsjahr& jahr);
// The same on the program's state and the payroll file of the current
// employer ("<AktuellerDienstgeber>.ABR").
void AbrechnungBerechnen(FeldSpeicher& felder);

// Writes "0,00" (or the field's own zero text) into every empty amount field
// of the payroll screen; fields that are not empty are left alone.
void LeereZahlenfelderNullen(FeldSpeicher& felder);
// Resets the result fields of the gross-pay stage to "0,00"
// ("JahressechstelEdit" only while "JSmanuellCB" is not ticked).
void ErgebnisFelderLeeren(FeldSpeicher& felder);
// Whether the employee's group admits the reduced unemployment contribution;
// with the marker file "mBGMaktiv.cfg" in the working folder the employment
// group and its deduction boxes decide.
bool AmpfgMinderungZulaessig(const FeldSpeicher& felder);
// The first test of it: the older group is one of the 38 eligible groups.
bool AmpfgAlteGruppeZulaessig(const FeldSpeicher& felder);

// Messages of the run.
inline constexpr const char* kMeldungGehaltOderStdLohn = "Checkbox Gehalt ODER StdLohn muß angekreuzt sein";
inline constexpr const char* kMeldungStundenlohnUebernommen =
    "ACHTUNG: Es muss für Arbeiter der Stundenlohn im Feld \"Gehalt/Std-Lohn\" erfasst werden. "
    "Der Stundenlohn wurde aus dem Feld \"Überstd-Satz\" übernommen. Bitte überprüfen Sie den Wert "
    "und speichern Sie die Daten des Dienstnehmers!";
inline constexpr const char* kMeldungSV20Prozent =
    "Sonderfall zur Berechnung der Versichertenanteile (SV darf 20 % der Geldbezüge nicht "
    "überschreiten ...) wurde berücksichtigt!";

}  // namespace qz
