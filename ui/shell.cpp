/*
 * Supplies the shell that SystemShell returns; until ShellSetzen installs another, every call
 * answers false and nothing opens or starts.
 */
#include "ui/shell.h"

namespace qz {
namespace {

class OhneShell : public Shell {
public:
    bool Oeffnen(const std::string&) override { return false; }
    bool AdresseOeffnen(const std::string&) override { return false; }
    bool Starten(const std::string&, const std::vector<std::string>&) override { return false; }
};

OhneShell ohneShell;
Shell* aktuelleShell = &ohneShell;

}  // namespace

Shell& SystemShell() { return *aktuelleShell; }
// Passing nullptr restores the built-in shell, so SystemShell always has one to return.
void ShellSetzen(Shell* shell) { aktuelleShell = shell ? shell : &ohneShell; }

}  // namespace qz
