#pragma once
// The small side commands of the payroll screen: report buttons that run the
// main window's report commands for the employee on the screen, buttons and
// labels that open windows, documents, help texts, programs and the
// per-employee files (notes, documents folder, advance and expense texts),
// the slide-in panels, and the field reactions beyond the general hint and
// cleaning rules (age 60 from the social-insurance number, pay-type boxes
// excluding each other, automatic severance fund, days fields).
//
// Windows of the shell (employer master data, training videos) are opened
// through the hooks below, which the shell installs at start; the help
// viewer, the calendar and the documents window through the hooks the
// wage-type window and the report viewer already offer.
#include <functional>
#include <string>

namespace qz {

class TPersForm;

// Installed by the shell: the employer master-data form (modal; the screen
// has set AdresseNameVorgabe) and the training-video list.
inline std::function<void()> PersFormDienstgeberdatenOeffnen;
inline std::function<void()> PersFormVideosOeffnen;

inline constexpr const char* kMeldungZeitraumVorher = "Wählen Sie bitte vorher einen Abrechnungszeitraum aus!";
inline constexpr const char* kMeldungAb60Mbgm =
    "HINWEIS: DN Alter ab 60! Bitte überprüfen Sie die Einstellungen und klicken Sie auf \"Speichern\"!";
inline constexpr const char* kMeldungAb60 =
    "HINWEIS: DB und DZ entfallen für DN ab 60! Checkbox \"DB, DZ frei\" wurde daher angehakt. Bitte überprüfen Sie "
    "die Einstellungen und klicken Sie auf \"Speichern\"!";
inline constexpr const char* kMeldungBmvgAktivieren =
    "Hinweis: Die Checkbox \"BMVG\" links unten bei den DN-Daten muss ebenfalls aktiviert sein um Beiträge für den "
    "Dienstnehmer zu berechnen. Die Checkbox \"BMVG\" wird jetzt für diesen DN aktiviert!";
inline constexpr const char* kMeldungTageMindestens = "Anzahl Tage mindestens 1";
inline constexpr const char* kMeldungTageMaximal = "Anzahl Tage maximal 30";
// The key in "Hersteller.cfg" of the maker's commuter-euro video page;
// nothing is opened while it is unset.
inline constexpr const char* kAdressePendlerEuroVideo = "PendlerEuroVideo";

// The per-employee files and folder of personnel number `nr` of the
// current employer.
std::string NotizenDatei(const std::string& nr);
std::string DokumentenOrdner(const std::string& nr);  // ends with '\'
std::string VorschussDatei(const std::string& nr);
std::string SpesenDatei(const std::string& nr);

// The 60th birthday has come on `heute` (as YYYYMMDD) for the birth date in
// characters 5 to 10 (DDMMYY) of a ten-digit social-insurance number; two-
// digit years from 30 count as 19xx, below as 20xx.
bool Ab60(const std::string& svNr, int heute);

// Handlers (bound by SeitenbefehleVerbinden; callable directly).
void LabelNotizenClick(TPersForm& f);
void LabelOrdnerClick(TPersForm& f);
void SVNrEditChange(TPersForm& f);
void SpeedButton19Click(TPersForm& f);
void TageMaxSVExit(TPersForm& f);

// Adds the buttons, labels and the night-surcharge panel of these commands
// that the layout leaves out.
void SeitenbefehleAufbauen(TPersForm& f);
// Binds all their handlers.
void SeitenbefehleVerbinden(TPersForm& f);

}  // namespace qz
