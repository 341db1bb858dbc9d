#pragma once
// Opening documents and starting programs. The program never builds a
// command line: a document, folder or address is opened with the desktop's
// default program, and a program is started with its arguments as a vector.
// Nothing waits for the started program. All texts are Windows-1252; file
// names may use '\' as the separator.
#include <string>
#include <vector>

namespace qz {

class Shell {
public:
    virtual ~Shell() = default;
    // Opens a file, a folder, or a web or mail address ("https://...",
    // "mailto:...") with the default program. False when nothing could be
    // opened (the program ignores it, as the desktop's shell did).
    virtual bool Oeffnen(const std::string& ziel) = 0;
    // Starts a program with an argument vector, never through a shell.
    virtual bool Starten(const std::string& programm, const std::vector<std::string>& argumente) = 0;
};

// The shell in use; until the front end or a test installs one, nothing is
// opened or started. The caller keeps ownership.
Shell& SystemShell();
void ShellSetzen(Shell* shell);

}  // namespace qz
