#pragma once
// The programs outside this one that its commands start: the maker's
// companion tools, the backup and notes programs, the module navigator, the
// remote-support program, the training videos, the previous year's edition,
// the calculator and the file manager. This is the one place that knows
// their names and what is passed to them.
//
// Every program is started through the shell service with an argument
// vector (never a command line), without waiting. A program is looked for
// under its name in the folder of the running program only, never in the
// working folder (the data folder, often shared, is outside input); on this
// platform the name without ".exe" counts as well. A program that is
// missing is named in a message with the file looked for and the program's
// folder; one that fails to start is named too. The command goes on in
// either case. The functions return whether the shell reported a start (for
// tests; the commands do not look at it).
#include <string>
#include <string_view>
#include <vector>

namespace qz {

inline constexpr const char* kFilialpflegeExe = "Filialpflege.exe";
inline constexpr const char* kStellenpflegeExe = "Stellenpflege.exe";
inline constexpr const char* kBuchvorschlagExe = "Buchvorschlag.exe";
inline constexpr const char* kWegweiserExe = "Wegweiser.exe";
inline constexpr const char* kDatensicherungExe = "vamoBackup.exe";
inline constexpr const char* kNotizenExe = "vamoTEdit.exe";
inline constexpr const char* kFernwartungExe = "TeamViewerQS_de.exe";
inline constexpr const char* kAbrechnung201407Exe = "QZ201407.exe";
inline constexpr const char* kSchulungsVideoOrdner = "S-Videos\\";

// The folder of the running program file with its separator at the end;
// empty when the program file is not known.
std::string ProgrammOrdner();

// The program as handed to the shell: the file found in the program's own
// folder, with that folder's full path; empty when it is not there or the
// program's folder is not known (then nothing is started).
std::string BegleitprogrammPfad(std::string_view programm);

// Starts a program of the list above (or any other) with its arguments.
bool BegleitprogrammStarten(std::string_view programm, const std::vector<std::string>& argumente);
// The messages of a missing program (the file looked for, in the program's
// folder) and of a failed start.
std::string BegleitprogrammFehltText(std::string_view programm);
std::string BegleitprogrammNichtGestartetText(std::string_view pfad);

// Location tool: "Filialpflege.exe <employer>". It edits "<employer>.STO"
// and holds ".SST" while it works.
bool StandortpflegeStarten(std::string_view dienstgeber);
// Cost-centre tool: "Stellenpflege.exe <employer>". It edits
// "<employer>.KOR" and holds ".SKO" while it works.
bool KostenstellenpflegeStarten(std::string_view dienstgeber);
// Account-assignment tool: "Buchvorschlag.exe <employer>".
bool BuchvorschlagStarten(std::string_view dienstgeber);
// Module navigator: "Wegweiser.exe <width - 720> <height - 120>" of the
// main window.
bool WegweiserStarten(int fensterBreite, int fensterHoehe);
// Backup program: "vamoBackup.exe QZ".
bool DatensicherungStarten();
// Notes program on a notes file: "vamoTEdit.exe <file>".
bool NotizenStarten(std::string_view notizDatei);
// Remote support: "TeamViewerQS_de.exe <employer>".
bool FernwartungStarten(std::string_view dienstgeber);
// The program for the second half of 2014: "QZ201407.exe", no arguments.
bool Abrechnung201407Starten();
// The previous year's edition: "QZ<year - 1>.exe", no arguments.
std::string VorjahrProgramm(int jahr);
bool VorjahrStarten(int jahr);
// A training video: "S-Videos\<topic>.exe", no arguments.
bool SchulungsVideoStarten(std::string_view thema);
// The desktop's calculator: the first of kRechnerProgramme that starts.
inline const std::vector<std::string> kRechnerProgramme{"gnome-calculator", "kcalc", "galculator", "qalculate-gtk",
                                                        "xcalc"};
// None of them starts: RechnerFehltText names them.
bool RechnerStarten();
std::string RechnerFehltText();
// The file manager on a folder (the desktop's explorer): the folder is
// opened with the default program; when that fails, as DokumentOeffnen.
bool OrdnerOeffnen(std::string_view ordner);
// Opens a document or folder (relative to the working folder, or a full
// path) with the desktop's program for it. When that fails the user is told
// what could not be opened and why, with its full path: it does not exist,
// or no program is set up to open it. True when opened.
bool DokumentOeffnen(std::string_view ziel);
std::string DokumentNichtGeoeffnetText(std::string_view ziel);

}  // namespace qz
