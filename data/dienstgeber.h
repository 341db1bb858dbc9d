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

// A name for a new employer may hold only letters (A-Z, a-z, the German
// umlauts and ß), digits, '-' and '_', so that it stays a plain file name
// inside the working folder. Says nothing about the length.
bool DienstgeberNameZeichenErlaubt(std::string_view name);
// A name read back (session file, file list) may become part of a file
// name: not empty, no '.', no folder separator, no drive colon, no control
// character.
bool DienstgeberNameSicher(std::string_view name);

// Employer base name + "." + suffix, cut to 13 characters.
std::string DienstgeberDateiName(std::string_view name, std::string_view suffix);

// Creates an employer (`name` must pass DienstgeberNameZeichenErlaubt and
// have at most 8 characters, else std::invalid_argument):
// - when "<name>.PER" and "<name>.ABR" both exist: "Ein Dienstgeber mit
//   diesem Namen existiert bereits!", vorhanden := true, nothing else;
// - otherwise AktuellerDienstgeber := name and the missing ones of
//   "<name>.PER" (empty), "<name>.ABR" (empty) and "<name>.ADR" (one cleared
//   record) are created; an existing file is never rewritten. Then "Der
//   Dienstgeber <name>. wurde angelegt und zur Bearbeitung ausgewählt".
// Returns true when the employer was created. An I/O error raises
// EInOutError; files already written stay.
bool DienstgeberAnlegen(std::string_view name, bool& vorhanden);

// Erases "<name>.PER", "<name>.ABR", "<name>.ADR" and "<name>.STO", each
// when it exists; its other files stay. A file that exists but cannot be
// erased raises EInOutError (the files erased before stay erased).
void DienstgeberDateienLoeschen(std::string_view name);

// Creates a folder below the working folder when it does not exist;
// EInOutError when it cannot be created.
void OrdnerAnlegen(std::string_view ordner);
// "QZ-DOKUMENTE_<name>"
std::string DokumentenordnerName(std::string_view name);
// Creates the documents folder when it does not exist; EInOutError when it
// cannot be created.
void DokumentenordnerAnlegen(std::string_view name);

// Whether this edition keeps the data-protection log (the 2017 edition does not).
bool MitDsgvoProtokoll();

}  // namespace qz
