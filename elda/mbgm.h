#pragma once
// The monthly contribution-basis report (mBGM): the ELDA file ".mBGM" and
// its printed form in the report text file. The dispatcher calls the writer
// twice in a row with the same arguments: the first pass gathers each
// reported employee's contribution sum and the count, the second writes
// the package header and the employee reports with them and replaces the
// first pass's file and report.
#include <string>
#include <vector>

namespace qz {

// One contribution sum per reported employee of the run, indexed by the
// employee's position in the run (the first is entry 1); entry 0 stays 0.
inline constexpr int kmBGMTabellengroesse = 100000;
extern std::vector<long double> mBGMBeitragssummen;
// The number of employee reports of a pass.
extern int mBGMAnzahl;

// The message when a run would report more employees than the table holds.
extern const std::string kmBGMZuVieleDienstnehmer;
// The message of a second pass without a complete first pass before it.
extern const std::string kmBGMOhneErstenDurchlauf;

// (base name, "ABR", from month, to month, year, personnel filter (0 = all),
// first pass 1 / second pass 0). The report covers `vonMonat` alone; the
// file name takes its period from the print options. Each pass removes an
// earlier file of its name before it reads anything; the first pass writes
// no file, and the second puts its file under the name as its very last
// step, after the report, so that a command that stops anywhere leaves no
// ".mBGM" file of its own. A pass that stops (a file that cannot be read,
// too many employees, a second pass without a complete first pass right
// before it) shows its reason once, with the note that no ELDA file was
// made (not in an edition without ELDA records), and ends the command
// (ui::StillerAbbruch): no file, no folder offer, no report, no second
// pass. An error ends it with that note added. Every difference of
// the editions comes from the current edition's mbgm... members: without
// mbgmEldaDatei the same printed report is written without the ELDA records
// (no SART/SANR lines, no package end or summary), and the ".mBGM" file only
// says that the electronic transmission is to follow.
void mBGMErstellen(const std::string& baseName, const std::string& suffix, int vonMonat, int bisMonat, int jahr,
                   int personalNrFilter, int ersterDurchlauf);

}  // namespace qz
