#pragma once
// The report text file and the copies made of it for other programs: the
// plain-text copy, the HTML copy and the CSV copy of Excel mode, and the
// lines the report viewer shows. Pure functions on Windows-1252 bytes; the
// file handling is in berichtanzeigen.h.
#include <string>
#include <string_view>
#include <vector>

namespace qz {

// File names, in the case the program writes them.
inline constexpr const char* kBerichtTextKopie = "VAMO.TXT";
inline constexpr const char* kBerichtHtmlKopie = "VAMO.HTM";
inline constexpr const char* kBerichtCsvKopie = "brelixon.csv";

// The viewer lists at most this many report lines; the next one is replaced
// by kZeilenHinweis and reading stops.
inline constexpr int kMaxBerichtZeilen = 10000;
extern const char* const kZeilenHinweis;

// Start of the HTML copy (no line end follows it).
extern const char* const kHtmlKopf;

// The HTML copy: the head, then every byte of the report with a blank as
// "&nbsp;", '&', '<' and '>' as entities, a form feed as form feed,
// "<br><br><br>", form feed, and "<BR>" after every CR. No closing tags.
std::string BerichtAlsHtml(std::string_view bericht);

// The CSV copy of Excel mode: '.' becomes ',', '_' and '=' are dropped,
// everything else (';', CR, LF, form feeds) stays.
std::string BerichtAlsCsv(std::string_view bericht);

// The lines of the viewer: CR ends a line, LF is ignored, a form feed adds
// three lines of one blank at once while the current line goes on. Text
// after the last CR is not shown. The line with index kMaxBerichtZeilen is
// replaced by kZeilenHinweis and ends the list.
std::vector<std::string> BerichtZeilen(std::string_view bericht);

}  // namespace qz
