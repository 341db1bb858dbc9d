#pragma once
// For tests of commands that start companion programs: those are started
// only from the running program's own folder, so a test gives the program a
// folder ("programm" below its working folder) and puts the programs it
// expects to start there. The calls the shell recorded can be compared with
// the program names as the commands know them.
#include <filesystem>
#include <string>
#include <vector>

#include "core/files.h"
#include "ui/application.h"
#include "ui/testing/recording_shell.h"

namespace qz::testing {

class Programmordner {
public:
    explicit Programmordner(const std::vector<std::string>& programme = {})
        : ordner_((std::filesystem::current_path() / "programm").string()), vorher_(ui::Anwendung().ExeName()) {
        std::filesystem::create_directories(ordner_);
        ui::Anwendung().SetExeName(ordner_ + "/QZ2018");
        for (const std::string& p : programme) Anlegen(p);
    }
    ~Programmordner() { ui::Anwendung().SetExeName(vorher_); }
    Programmordner(const Programmordner&) = delete;
    Programmordner& operator=(const Programmordner&) = delete;

    // Puts a program (a name such as "S-Videos\mBGM.exe") into the folder.
    void Anlegen(const std::string& name) const {
        std::filesystem::create_directories(Pfad(Datei(name)).parent_path());
        DateiErsetzen(Datei(name), std::string_view("#!/bin/sh\n"));
    }
    // The program as the shell gets it.
    std::string Datei(const std::string& name) const { return ordner_ + "/" + name; }
    const std::string& Ordner() const { return ordner_; }

    // The calls with this folder taken off the names of started programs.
    std::vector<RecordingShell::Aufruf> OhneOrdner(std::vector<RecordingShell::Aufruf> aufrufe) const {
        const std::string vorn = ordner_ + "/";
        for (auto& a : aufrufe) {
            if (a.art == RecordingShell::Aufruf::Art::Starten && a.ziel.rfind(vorn, 0) == 0)
                a.ziel = a.ziel.substr(vorn.size());
        }
        return aufrufe;
    }

private:
    std::string ordner_;
    std::string vorher_;
};

}  // namespace qz::testing
