#pragma once
// Test double of the shell: records every document and address opened and
// every program started, each with its kind of call; installs itself for its
// lifetime.
#include <string>
#include <vector>

#include "ui/shell.h"

namespace qz {

class RecordingShell : public Shell {
public:
    struct Aufruf {
        enum class Art { Oeffnen, Starten, Adresse } art;  // file or folder, program, address
        std::string ziel;  // document, folder, address or program
        std::vector<std::string> argumente;
        friend bool operator==(const Aufruf&, const Aufruf&) = default;
    };

    RecordingShell() : vorher_(&SystemShell()) { ShellSetzen(this); }
    ~RecordingShell() override { ShellSetzen(vorher_); }
    RecordingShell(const RecordingShell&) = delete;
    RecordingShell& operator=(const RecordingShell&) = delete;

    bool Oeffnen(const std::string& ziel) override {
        aufrufe.push_back({Aufruf::Art::Oeffnen, ziel, {}});
        return ergebnis;
    }
    bool AdresseOeffnen(const std::string& adresse) override {
        aufrufe.push_back({Aufruf::Art::Adresse, adresse, {}});
        return ergebnis;
    }
    bool Starten(const std::string& programm, const std::vector<std::string>& argumente) override {
        aufrufe.push_back({Aufruf::Art::Starten, programm, argumente});
        return ergebnis;
    }

    std::vector<Aufruf> aufrufe;
    bool ergebnis = true;  // what every call answers

private:
    Shell* vorher_;
};

}  // namespace qz
