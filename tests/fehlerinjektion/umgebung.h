#pragma once
// The working folder of a fault-injection run: snapshots of every file
// below it (backup folders included), restoring a snapshot, and the
// comparison of the folder after a run with the states before and after the
// same command without a fault.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fehlerinjektion/satzlayout.h"

namespace qz::fi {

namespace fs = std::filesystem;

// Relative path -> content; a folder is listed as "<path>/" with no content.
using Stand = std::map<std::string, std::string>;

inline Stand StandLesen(const fs::path& ordner) {
    Stand s;
    for (auto it = fs::recursive_directory_iterator(ordner); it != fs::recursive_directory_iterator(); ++it) {
        const std::string rel = fs::relative(it->path(), ordner).generic_string();
        if (it->is_directory()) {
            s[rel + "/"] = "";
        } else {
            std::ifstream ein(it->path(), std::ios::binary);
            s[rel] = std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
        }
    }
    return s;
}

inline void StandHerstellen(const fs::path& ordner, const Stand& s) {
    for (const auto& eintrag : fs::directory_iterator(ordner)) fs::remove_all(eintrag.path());
    for (const auto& [rel, inhalt] : s) {
        if (!rel.empty() && rel.back() == '/') {
            fs::create_directories(ordner / rel);
            continue;
        }
        fs::create_directories((ordner / rel).parent_path());
        std::ofstream aus(ordner / rel, std::ios::binary);
        aus << inhalt;
    }
}

// A backup folder below "AutoBackup/" whose name says it is incomplete.
inline bool UnvollstaendigeSicherung(const std::string& rel) {
    return rel.rfind("AutoBackup/", 0) == 0 && rel.find("-unvollstaendig") != std::string::npos;
}

// Everything wrong with the folder after a run, one text per finding:
// a file that is neither as before nor as after the command without fault,
// a file left behind that neither state has (outside a backup folder marked
// incomplete), a final backup folder that is not complete, a file whose
// layout is broken.
inline std::vector<std::string> Befunde(const Stand& alt, const Stand& neu, const Stand& nachher) {
    std::vector<std::string> befunde;
    std::set<std::string> pfade;
    for (const Stand* s : {&alt, &neu, &nachher})
        for (const auto& [rel, inhalt] : *s) pfade.insert(rel);
    for (const std::string& rel : pfade) {
        if (UnvollstaendigeSicherung(rel)) continue;
        const auto a = alt.find(rel), n = neu.find(rel), x = nachher.find(rel);
        const bool inAlt = a != alt.end(), inNeu = n != neu.end(), da = x != nachher.end();
        if (da) {
            if (const std::string f = LayoutFehler(rel, x->second); !f.empty()) befunde.push_back(rel + ": " + f);
            if ((inAlt && a->second == x->second) || (inNeu && n->second == x->second)) continue;
            if (!inAlt && !inNeu)
                befunde.push_back(rel + ": zurückgeblieben");
            else
                befunde.push_back(rel + ": weder alt noch neu (" + std::to_string(x->second.size()) + " Bytes)");
        } else if (inAlt && inNeu && rel.rfind("ELDA/", 0) != 0) {
            // An ELDA run that stops removes the earlier file of that name,
            // so that it is never taken for this run's: gone is sound there.
            befunde.push_back(rel + ": fehlt");
        }
    }
    // A backup folder under its final name holds every copy.
    for (const auto& [rel, inhalt] : neu) {
        if (rel.rfind("AutoBackup/", 0) != 0 || rel.back() == '/') continue;
        const std::string ordner = rel.substr(0, rel.rfind('/') + 1);
        if (nachher.count(ordner) && !nachher.count(rel))
            befunde.push_back(ordner + ": Sicherung ohne " + rel.substr(ordner.size()));
    }
    return befunde;
}

}  // namespace qz::fi
