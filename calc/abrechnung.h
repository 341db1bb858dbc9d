#pragma once
// The gross-to-net calculation of one employee for one month
// (`AbrechnungBerechnen`). It works on the payroll screen's fields through a
// FeldSpeicher: it reads its inputs from the named edits and check boxes and
// writes every intermediate value and result back as text at the moment it
// is computed; every later step reads the rounded text back. A field whose
// text is not a number ends the run with EConvertError at the moment it is
// read; the fields written before keep their new texts.
#include <string>
#include <string_view>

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

// The program's one calculation state.
Berechnungszustand& Abrechnungszustand();

// The whole run on `felder`, with the stored payrolls of `quelle` for the
// annual sixth. Messages are shown through Dialog().
void AbrechnungBerechnen(FeldSpeicher& felder, Berechnungszustand& zustand, const AbrechnungsQuelle& quelle);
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
