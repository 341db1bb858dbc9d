/*
 * Finds the companion programs of this application in the folder of the running program file and
 * starts them through the shell with an argument vector, telling the user in a dialog when one is
 * missing or fails to start. Each named starter only picks the file name and the arguments and
 * hands them to BegleitprogrammStarten, which resolves the path with BegleitprogrammPfad before it
 * calls the shell. The calculator and documents bypass that lookup: their names or paths go to the
 * shell as they are. Every failure path builds its message text in its own function, so the
 * wording can be read without a dialog.
 */
#include "data/begleitprogramme.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/cp1252.h"
#include "core/files.h"
#include "core/numconv.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/shell.h"

namespace qz {
namespace {

// Keeps the separator at the end, so a file name can be appended directly: "/opt/qz/qz" gives
// "/opt/qz/". A name with no '/' or '\' gives an empty string, which callers treat as an unknown
// folder.
std::string OrdnerVon(const std::string& datei) {
    const std::size_t pos = datei.find_last_of("\\/");
    return pos == std::string::npos ? std::string() : datei.substr(0, pos + 1);
}

// Compares the last four characters without regard to case: OR-ing 0x20 turns 'E', 'X' into 'e',
// 'x', so ".EXE" and ".Exe" match as well as ".exe".
bool EndetAufExe(std::string_view name) {
    if (name.size() < 4) return false;
    const std::string_view s = name.substr(name.size() - 4);
    return s[0] == '.' && (s[1] | 0x20) == 'e' && (s[2] | 0x20) == 'x' && (s[3] | 0x20) == 'e';
}

}  // namespace

std::string ProgrammOrdner() { return OrdnerVon(ui::Anwendung().ExeName()); }

std::string BegleitprogrammPfad(std::string_view programm) {
    // Only the program's own folder, known by its full path: the working
    // folder holds the data, often shared with others, and what lies there
    // is never started.
    const std::string ordner = ProgrammOrdner();
    // A relative folder would be resolved against the working folder, which this lookup must never
    // search.
    if (ordner.empty() || !Pfad(ordner).is_absolute()) return {};
    std::vector<std::string> namen{std::string(programm)};
    // The full name is tried first, then the name without its last four characters: "Tool.EXE"
    // gives the candidates "Tool.EXE" and "Tool".
    if (EndetAufExe(programm)) namen.emplace_back(programm.substr(0, programm.size() - 4));
    for (const std::string& n : namen) {
        const std::string kandidat = ordner + n;
        if (DateiExistiert(kandidat)) return kandidat;  // a folder is no program
    }
    return {};
}

std::string BegleitprogrammFehltText(std::string_view programm) {
    const std::string ordner = ProgrammOrdner();
    std::string name(programm);
    // Shows backslashes as '/', so "S-Videos\Thema.exe" appears as "S-Videos/Thema.exe"; the
    // message names only the full name, not the variant without ".exe".
    std::replace(name.begin(), name.end(), '\\', '/');
    if (ordner.empty() || !Pfad(ordner).is_absolute())
        return "\"" + name + "\" kann nicht gestartet werden: Der Programmordner ist nicht bekannt.";
    return "\"" + name + "\" kann nicht gestartet werden: Dieses Programm ist im Programmordner \"" + ordner +
           "\" nicht vorhanden (gesucht: \"" + ordner + name + "\").";
}

std::string BegleitprogrammNichtGestartetText(std::string_view pfad) {
    return "\"" + std::string(pfad) + "\" konnte nicht gestartet werden.";
}

// An empty path from the lookup means nothing was started; only a failed shell start names the
// resolved path.
bool BegleitprogrammStarten(std::string_view programm, const std::vector<std::string>& argumente) {
    const std::string pfad = BegleitprogrammPfad(programm);
    if (pfad.empty()) {
        Dialog().Meldung(BegleitprogrammFehltText(programm));
        return false;
    }
    if (SystemShell().Starten(pfad, argumente)) return true;
    Dialog().Meldung(BegleitprogrammNichtGestartetText(pfad));
    return false;
}

bool StandortpflegeStarten(std::string_view dienstgeber) {
    return BegleitprogrammStarten(kFilialpflegeExe, {std::string(dienstgeber)});
}

bool KostenstellenpflegeStarten(std::string_view dienstgeber) {
    return BegleitprogrammStarten(kStellenpflegeExe, {std::string(dienstgeber)});
}

bool BuchvorschlagStarten(std::string_view dienstgeber) {
    return BegleitprogrammStarten(kBuchvorschlagExe, {std::string(dienstgeber)});
}

bool WegweiserStarten(int fensterBreite, int fensterHoehe) {
    // The arguments are the window size minus fixed amounts: a width of 1024 and a height of 768
    // give "304" and "648". Sizes below those amounts give negative numbers.
    return BegleitprogrammStarten(kWegweiserExe, {IntToStr(fensterBreite - 720), IntToStr(fensterHoehe - 120)});
}

bool DatensicherungStarten() { return BegleitprogrammStarten(kDatensicherungExe, {"QZ"}); }

bool NotizenStarten(std::string_view notizDatei) {
    return BegleitprogrammStarten(kNotizenExe, {std::string(notizDatei)});
}

bool FernwartungStarten(std::string_view dienstgeber) {
    return BegleitprogrammStarten(kFernwartungExe, {std::string(dienstgeber)});
}

bool Abrechnung201407Starten() { return BegleitprogrammStarten(kAbrechnung201407Exe, {}); }

// A year of 100 gives "QZ99.exe".
std::string VorjahrProgramm(int jahr) { return "QZ" + IntToStr(jahr - 1) + ".exe"; }

bool VorjahrStarten(int jahr) { return BegleitprogrammStarten(VorjahrProgramm(jahr), {}); }

bool SchulungsVideoStarten(std::string_view thema) {
    // The subfolder prefix becomes part of the name appended to the program's folder, so the video
    // is looked for below it.
    return BegleitprogrammStarten(std::string(kSchulungsVideoOrdner) + std::string(thema) + ".exe", {});
}

std::string RechnerFehltText() {
    std::string namen;
    // The first name is opened with a quote and every later one with a comma first: "\"a\",
    // \"b\"".
    for (const std::string& rechner : kRechnerProgramme) namen += (namen.empty() ? "\"" : ", \"") + rechner + "\"";
    return "Der Rechner kann nicht gestartet werden: Keines der Programme " + namen +
           " ist in den Programmordnern des Systems (PATH) vorhanden.";
}

bool RechnerStarten() {
    // The names are tried in list order and the first that the shell starts ends the search; none
    // of them is looked up in the program's folder.
    for (const std::string& rechner : kRechnerProgramme) {
        if (SystemShell().Starten(rechner, {})) return true;
    }
    Dialog().Meldung(RechnerFehltText());
    return false;
}

bool OrdnerOeffnen(std::string_view ordner) { return DokumentOeffnen(ordner); }

std::string DokumentNichtGeoeffnetText(std::string_view ziel) {
    std::error_code fehler;
    // Any error from absolute is kept in the error code instead of being thrown; then the name is
    // shown exactly as it was passed.
    const std::filesystem::path voll = std::filesystem::absolute(Pfad(ziel), fehler);
    const std::string pfad = fehler ? std::string(ziel) : Utf8ZuCp1252(voll.lexically_normal().string());
    // Which of the two reasons is shown depends only on whether the path exists; an error from
    // exists counts as "not present".
    if (!std::filesystem::exists(voll, fehler))
        return "\"" + pfad + "\" kann nicht geöffnet werden: Diese Datei bzw. dieser Ordner ist nicht vorhanden.";
    return "\"" + pfad +
           "\" kann nicht geöffnet werden: Auf diesem Computer ist kein Programm eingerichtet, das diese Datei bzw. "
           "diesen Ordner öffnet.";
}

bool DokumentOeffnen(std::string_view ziel) {
    if (SystemShell().Oeffnen(std::string(ziel))) return true;
    Dialog().Meldung(DokumentNichtGeoeffnetText(ziel));
    return false;
}

}  // namespace qz
