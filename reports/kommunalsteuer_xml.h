#pragma once
// The municipal tax declaration as an XML file for FinanzOnline:
// "XML\<base>_KommSt<year><location>.XML" below the working folder, numbered
// by the package counter "PaketNr.dat" (one counter for all employers).
#include <cstdint>
#include <string>

#include "reports/kommunalsteuer.h"

namespace qz {

inline constexpr const char* kPaketNrDatei = "PaketNr.dat";
inline constexpr const char* kXmlOrdner = "XML";
inline constexpr const char* kXmlOrdnerOeffnenFrage =
    "brelixon hat eine XML-Datei zur elektronischen Übermittlung an FinanzOnline erstellt. Wollen Sie jetzt "
    "den Ordner mit der XML-Datei zusätzlich zum Bericht öffnen?";
inline constexpr const char* kXmlNichtErstellt = "Die XML-Datei wurde nicht erstellt.";
inline constexpr const char* kXmlPfadZuLang =
    "Der Verzeichnis-Pfad ist zu lang, öffnen Sie das Verzeichnis manuell: ";

// "XML\DEMO_KommSt20180.XML" for DEMO, 2018, the whole employer.
std::string KommunalsteuerXmlName(const KommunalsteuerErgebnis& e);

// Raises the package counter by one and returns the new value. A missing
// counter file is first written with "0". Every refusal names the file and
// says why, and leaves it unchanged: one held by another program
// (EInOutError), one with another name besides (EMehrereNamen), one that
// cannot be read (EInOutError), a content that is not a whole number
// (EConvertError), a counter below 0 or at the largest 32-bit value, which
// cannot be counted on (Fehler with PaketNrUngueltigText).
long long PaketNrErhoehen();
std::string PaketNrUngueltigText(std::int32_t stand);

// The 34 lines of the declaration (CR LF, Windows-1252) with package number
// `paketNr`, creation date "YYYY-MM-DD" and time "HH:MM:SS".
std::string KommunalsteuerXmlText(const KommunalsteuerErgebnis& e, long long paketNr, const std::string& datum,
                                  const std::string& uhrzeit);

// The last step of the declaration: raises the counter, writes the XML file
// and, when "XML-Datei erstellen" is ticked in the options dialog, offers to
// open the folder. A counter that refuses (PaketNrErhoehen) gives one message,
// its reason followed by kXmlNichtErstellt, and no XML file; the declaration
// is shown all the same.
void KommunalsteuerXmlErstellen(const KommunalsteuerErgebnis& e);

}  // namespace qz
