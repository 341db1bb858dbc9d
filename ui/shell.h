#pragma once
// Opening documents and addresses and starting programs. The program never
// builds a command line: a document, folder or address is opened with the
// desktop's default program, and a program is started with its arguments as
// a vector. Nothing waits for the started program. All texts are
// Windows-1252; file names may use '\' as the separator.
//
// A file and an address are opened by two calls: a file name is never read
// as an address, whatever it looks like ("www.example.PDF", "file:x.PDF",
// "https:x" are files of the working folder of that name), and only the
// address call opens a web or mail address.
#include <string>
#include <vector>

namespace qz {

class Shell {
public:
    virtual ~Shell() = default;
    // Opens a file or folder with the default program: `datei` is a path,
    // absolute or relative to the working folder, and is opened by its
    // absolute path. False when nothing could be opened.
    virtual bool Oeffnen(const std::string& datei) = 0;
    // Opens a web or mail address ("http://...", "https://...",
    // "mailto:...", any letter case) with the default program. Any other
    // text is not opened (false), and nothing is read as a file.
    virtual bool AdresseOeffnen(const std::string& adresse) = 0;
    // Starts a program with an argument vector, never through a shell.
    virtual bool Starten(const std::string& programm, const std::vector<std::string>& argumente) = 0;
};

// The shell in use; until the front end or a test installs one, nothing is
// opened or started. The caller keeps ownership.
Shell& SystemShell();
void ShellSetzen(Shell* shell);

}  // namespace qz
