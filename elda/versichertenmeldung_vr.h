#pragma once
// The reduced insured-person notice file ".VR" of mBGM mode (2018 edition):
// header, one notice record and trailer, 619 characters each.
#include <string>
#include <string_view>

#include "core/numconv.h"
#include "ui/form.h"

namespace qz {

// The reference of the notice, 40 characters: the family name cut to ten or
// filled with '-', "-VR-", the personnel number right-aligned and
// '0'-filled to four (a longer one keeps its first four), "-", year, month
// and day, "-", hour, minute and second (plain numbers), blank-filled.
std::string ReduzierteMeldungReferenz(std::string_view famName, std::string_view persNr, const Zeitpunkt& z);

// The birth date DDMMYYYY from the insurance number as typed: characters 5
// to 8, then "19" when characters 9 and 10 are above 30 and "20" otherwise,
// then characters 9 and 10. EConvertError when these are no number.
std::string GeburtsdatumAusSVNr(std::string_view svnr);

// The notice record (running number 2) of `form` at the moment `z`.
std::string ReduzierteMeldungSatz(const ui::Form& form, const Zeitpunkt& z);

// Blanks the fields the record kind marked not applicable, then writes the
// ".VR" file for AktuellerDienstgeber and offers the folder. Without a
// record kind or family name it shows kMeldungArtWaehlen and writes nothing.
void ReduzierteMeldungDateiErstellen(ui::Form& form);

}  // namespace qz
