#pragma once
// For the tests that give a file of the folder a second name (a hard link to
// a file of the clerk's, testing::Draussen): the refusal that names it, and
// where else the clerk's bytes ended up.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace qz::testing {

// The message or error text refusing to read `datei`.
inline std::string EinNameVerweigert(const std::string& datei) {
    return "Die Datei \"" + datei +
           "\" kann nicht gelesen werden: Die Datei hat noch einen weiteren Namen (harte Verkn\xFCpfung). Geh\xF6rt "
           "sie zu den Daten dieses Ordners, ersetzen Sie sie durch eine Kopie von ihr; sonst entfernen Sie den "
           "Namen \"" + datei + "\" der anderen Datei.";
}

// The files below the working folder, other than the clerk's file `geheim`
// itself under its second name, that hold `stueck`.
inline std::vector<std::string> Fundorte(const std::filesystem::path& geheim, const std::string& stueck) {
    std::vector<std::string> funde;
    for (const auto& e : std::filesystem::recursive_directory_iterator(".")) {
        std::error_code ec;
        if (!e.is_regular_file(ec) || e.is_symlink(ec) || std::filesystem::equivalent(e.path(), geheim, ec)) continue;
        std::ifstream ein(e.path(), std::ios::binary);
        const std::string inhalt(std::istreambuf_iterator<char>(ein), {});
        if (inhalt.find(stueck) != std::string::npos) funde.push_back(e.path().string());
    }
    return funde;
}

}  // namespace qz::testing
