#pragma once
// File helpers. Names are Windows-1252 text as the program writes them;
// a '\' in a name becomes '/'. Case is kept as written; only listing by a
// mask matches case-insensitively.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/fields.h"

namespace qz {

// The program's name (CP1252, '\' separators allowed) as a path on disk.
std::filesystem::path Pfad(std::string_view name);
bool DateiExistiert(std::string_view name);
bool OrdnerExistiert(std::string_view name);
// Names (CP1252, without folder) of the files in `ordner` matching `maske`
// ("*.ABR", "QZ-*"; '*' and '?'), case-insensitively, sorted.
std::vector<std::string> DateienSuchen(std::string_view ordner, std::string_view maske);

// Whole file as bytes; EInOutError when it cannot be read.
Bytes DateiLesen(std::string_view name);
// Raises the EInOutError of a file that cannot be read, with the reason for
// the errno value.
[[noreturn]] void DateiLesefehler(std::string_view name, int fehler);
// Writes the complete new content to "<name>.neu" (same folder), flushes it
// (an empty one has nothing to flush), then renames it over `name` and
// flushes the folder. A failure leaves the old file whole and no
// temporary behind; raises EInOutError.
void DateiErsetzen(std::string_view name, const Bytes& inhalt);
void DateiErsetzen(std::string_view name, std::string_view inhalt);
// Several files replaced as DateiErsetzen replaces one, each folder flushed
// once: every new content is written and flushed to its "<name>.neu" before
// the first rename. A failure while writing leaves every file as it was; a
// failed rename leaves the files before it replaced and the others as they
// were. No temporary stays behind; raises EInOutError.
struct NeuerInhalt {
    std::string_view name;
    std::string_view inhalt;
};
void DateienErsetzen(std::span<const NeuerInhalt> dateien);
// As DateiErsetzen(name, ""), except that a file that is empty already only
// has its times set to now: nothing to write, nothing to flush.
void LeereDatei(std::string_view name);
// Appends bytes (creating the file when missing); EInOutError on failure.
void DateiAnhaengen(std::string_view name, const Bytes& inhalt);
// Deletes a file; false when it did not exist or could not be deleted.
bool DateiLoeschen(std::string_view name);
// As DateiLoeschen, and a file deleted stays deleted (its folder is flushed):
// an earlier file that must not come back after a crash.
bool DateiLoeschenDauerhaft(std::string_view name);

}  // namespace qz
