#pragma once
// Showing a report: the report text file "vamo.doc" that every text report
// rewrites is converted into its copies for other programs ("VAMO.TXT",
// "VAMO.HTM" and, in Excel mode, "brelixon.csv") and shown in a new report
// viewer. The state shared by the options dialog, the report procedures,
// the session and the viewers lives here too.
#include <cstddef>
#include <string>

#include "data/programmstatus.h"
#include "reportui/berichtkopien.h"

namespace qz {

class TDruckShowForm;

// The report text file (`Berichtsdatei`); set at program start.
inline std::string BerichtsdateiName = "vamo.doc";
// "Export für Excel" of the options dialog: columns separated by ';' and a
// CSV copy.
inline bool ExcelExport = false;
// The font size (7, 8 or 10) the current report is laid out for.
inline int BerichtSchriftgroesse = 8;

// Shown when a copy cannot be written.
extern const char* const kKopienFehler;

// The largest report file read: far beyond any report of the program, far
// below what a file planted at its name may claim.
inline constexpr std::size_t kBerichtsdateiGrenze = std::size_t{128} << 20;
// The report file's text; empty when it does not exist. A larger file than
// kBerichtsdateiGrenze is not read. Raises EInOutError naming the file.
std::string BerichtLesen();
// Rewrites "VAMO.TXT" and "VAMO.HTM" from the report text, and
// "brelixon.csv" when `excel` is set (else that file is left as it is).
// Raises EInOutError; copies already written stay.
void BerichtKopienSchreiben(const std::string& bericht, bool excel);

// Rewrites the copy `name` with `inhalt` unless it holds exactly that
// already (read no further than that). Raises EInOutError.
void KopieAbgleichen(const std::string& name, const std::string& inhalt);

// Converts the report file into its copies and opens a new viewer on it
// (earlier viewers stay). When the report file cannot be read, shows the
// reason naming it and returns nullptr; when a copy cannot be written, shows
// kKopienFehler and returns
// nullptr; otherwise returns the new viewer, shown modeless, which the
// caller may adjust (font size, size box) or close again.
TDruckShowForm* BerichtAnzeigen();

}  // namespace qz
