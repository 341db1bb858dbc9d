#pragma once
// `TDatenForm` ("Daten"): a window that no command shows; its directory
// list `DirectoryListBox1` names the data folder, the working folder when
// the window is created at start-up. It also carries an old data-copy page
// (employers of the data folder and of drive A:, copy through "copya.bat").
#include <string>

#include "ui/form.h"

namespace qz {

inline constexpr const char* kKopierSkript = "copya.bat";

class TDatenForm : public ui::Form {
public:
    TDatenForm();
    ~TDatenForm() override;

    ui::DirectoryListBox& DirectoryListBox1 = Add<ui::DirectoryListBox>("DirectoryListBox1", {8, 8, 300, 120});
    ui::FileListBox& FileListBox1 = Add<ui::FileListBox>("FileListBox1", {8, 136, 145, 160});
    ui::FileListBox& FileListBox2 = Add<ui::FileListBox>("FileListBox2", {163, 136, 145, 160});
    ui::Button& KopierenButton = Add<ui::Button>("KopierenButton", {320, 8, 180, 25}, "Daten kopieren");
    ui::Button& AktualisierenButton = Add<ui::Button>("AktualisierenButton", {320, 40, 180, 25}, "Aktualisieren");
    ui::Button& WiederherstellenButton =
        Add<ui::Button>("WiederherstellenButton", {320, 72, 180, 25}, "Wiederherstellung der Daten");
    ui::Button& ExplorerButton = Add<ui::Button>("ExplorerButton", {320, 104, 180, 25}, "Windows Explorer öffnen");
    ui::Button& ZiellaufwerkButton =
        Add<ui::Button>("ZiellaufwerkButton", {320, 136, 180, 25}, "Ziellaufwerk konfigurieren");
    ui::Button& HandbuchButton = Add<ui::Button>("HandbuchButton", {320, 168, 180, 25}, "Handbuch");
    ui::Button& SchliessenButton = Add<ui::Button>("SchliessenButton", {320, 271, 180, 25}, "Schließen");

private:
    void Aktualisieren();
};

// The data folder: the directory of TDatenForm's DirectoryListBox1 (the
// working folder when no such window exists).
std::string Datenordner();

}  // namespace qz
