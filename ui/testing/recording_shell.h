#pragma once
// Test double of the shell: records every document opened and program
// started; installs itself for its lifetime.
#include <string>
#include <vector>

#include "ui/shell.h"

namespace qz {

class RecordingShell : public Shell {
public:
    struct Aufruf {
        enum class Art { Oeffnen, Starten } art;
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
