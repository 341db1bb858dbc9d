#pragma once
// Employers as sets of files in the working folder that share a base name:
// "<name>.PER", "<name>.ABR", "<name>.ADR" (plus files other parts add), and
// the documents folder "QZ-DOKUMENTE_<name>".
#include <cstddef>
#include <string>
#include <string_view>

namespace qz {

inline constexpr std::size_t kDienstgeberNameMaxLaenge = 8;
inline constexpr std::string_view kDemoDienstgeber = "DEMO";

// The characters of an employer name: anything that can stand in a file
// name of its own on Linux and on a Windows share, that is everything but
// '.', '/', '\', the control characters (also DEL and the five codes CP1252
// leaves unassigned, which stand for control characters) and the characters
// Windows forbids in file names: < > : " | ? *. Blanks, '&', umlauts and
// the like are allowed. Says nothing about the length; the dialog warns
// with it while a new name is typed.
bool DienstgeberNameZeichenErlaubt(std::string_view name);

// The one rule for an employer base name, wherever the name enters: typed
// for a new employer, read back from the session file, or taken from a
// "*.ABR" file of the working folder (which anyone with access to the folder
// can place there). A name that passes is 1 to 8 allowed characters and does
// not begin with '-', so it is a plain file name inside the working folder,
// every "<name>.<suffix>" fits the 13 characters that the companion programs
// and older versions use, and as the argument of a started program (always
// one element of an argument vector, never a shell command line) it can
// never be read as an option.
enum class DienstgeberNameFehler { Keiner, Leer, Zeichen, ZuLang, Bindestrich };
DienstgeberNameFehler DienstgeberNamePruefen(std::string_view name);
inline bool DienstgeberNameGueltig(std::string_view name) {
    return DienstgeberNamePruefen(name) == DienstgeberNameFehler::Keiner;
}
// The rule in one sentence, for the messages that refuse a name found in
// the working folder.
std::string DienstgeberNameRegel();

// The one place that names the files of an employer: base name + "." +
// suffix ("FIRMA", "PER" -> "FIRMA.PER"; lock files are the suffixes
// "SAB", "SPE", ...). Nothing is cut, so two different suffixes never give
// the same file; the name rule above keeps the result within 13 characters.
std::string DienstgeberDateiName(std::string_view name, std::string_view suffix);

// Creates an employer (`name` must pass the name rule, else
// std::invalid_argument):
// - when "<name>.PER" and "<name>.ABR" both exist: "Ein Dienstgeber mit
//   diesem Namen existiert bereits!", vorhanden := true, nothing else;
// - otherwise the missing ones of "<name>.PER" (empty) and "<name>.ABR"
//   (empty) are created, each only when nothing is at its name; an existing
//   file is never rewritten. When another program completed the pair
//   meanwhile, this call did not create the employer: "existiert bereits"
//   as above. Else AktuellerDienstgeber := name, "<name>.ADR" (one cleared
//   record) is created when missing, and "Der Dienstgeber <name>. wurde
//   angelegt und zur Bearbeitung ausgewählt".
// Returns true when this call created the employer; of two programs that
// create the same one at once, one does. An I/O error raises EInOutError;
// files already written stay.
bool DienstgeberAnlegen(std::string_view name, bool& vorhanden);

// Erases "<name>.PER", "<name>.ABR", "<name>.ADR" and "<name>.STO", each
// when it exists; its other files stay. A file that exists but cannot be
// erased raises EInOutError (the files erased before stay erased).
void DienstgeberDateienLoeschen(std::string_view name);

// "QZ-DOKUMENTE_<name>"
std::string DokumentenordnerName(std::string_view name);
// Creates the documents folder when it does not exist (OrdnerAnlegen,
// core/files.h); EInOutError naming the folder when it cannot be created or
// when a link or a file stands at its name.
void DokumentenordnerAnlegen(std::string_view name);

// Whether this edition keeps the data-protection log (the 2017 edition does not).
bool MitDsgvoProtokoll();

}  // namespace qz
