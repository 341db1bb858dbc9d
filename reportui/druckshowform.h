#pragma once
// The report viewer `TDruckShowForm` (caption "Bericht"): the report as a
// list of lines, its font and size, printing with logo, repeated column
// header, page counter and footer, and buttons that open the report's copies
// in the programs the desktop associates with them. Each viewer keeps the
// report text it was opened on: printing, the PDF export and the copies it
// opens always carry that report, even after a later report has rewritten
// the shared files.
//
// The progress window `TsendenAnDruckerForm` is shown while pages go to the
// printer.
#include <functional>
#include <string>
#include <vector>

#include "ui/form.h"

namespace qz {

// "BerichtFont.dat": the viewer's font name, the whole content of the file.
inline constexpr const char* kBerichtFontDatei = "BerichtFont.dat";
inline constexpr const char* kLogoDatei = "LOGO.bmp";
// Marker: when it exists, printouts and PDFs carry no footer.
inline constexpr const char* kOhneFusszeileDatei = "DruckOhneErstelltMit.cfg";
// The user's name for the footer, asked once and kept here.
inline constexpr const char* kBenutzerNameDatei = "BerichtBenutzer.dat";
inline constexpr const char* kStandardSchrift = "Lucida Console";
inline constexpr const char* kDruckJobTitel = "brelixon QZ";

// The footer of printouts and PDFs: "Erstellt mit " + web address + " von " +
// the user's name. The name is asked for once (input box) and kept in
// kBenutzerNameDatei; a cancelled input leaves it empty and asks again next
// time.
std::string ErstelltMitText();

class TsendenAnDruckerForm : public ui::Form {
public:
    TsendenAnDruckerForm();
    ui::Label& Label1 = Add<ui::Label>("Label1", {16, 12, 220, 16}, "der Bericht wird an den");
    ui::Label& Label2 = Add<ui::Label>("Label2", {16, 30, 220, 16}, "Drucker gesendet ...");
    ui::Label& InfoLabel = Add<ui::Label>("InfoLabel", {16, 56, 220, 16});
    // Every text InfoLabel showed, in order.
    std::vector<std::string> verlauf;
    void Info(const std::string& text);
};

class TDruckShowForm : public ui::Form {
public:
    TDruckShowForm();

    // Fills the list from the report text (at most 10000 lines and the
    // notice) and keeps the text for printing and export. `vorhanden`: the
    // report file existed (else printing and export do nothing); `excel`:
    // opened in Excel mode (the Excel button is shown).
    void BerichtLaden(std::string text, bool vorhanden, bool excel);
    const std::string& BerichtText() const { return text_; }
    bool BerichtVorhanden() const { return vorhanden_; }
    bool ExcelModus() const { return excel_; }

    // What report callers set after BerichtAnzeigen: the list's font size
    // and the text of the size box (the size printouts use).
    void Schriftgrad(int listenGroesse, int kastenGroesse);

    // Operations of other windows reached from the viewer; a button whose
    // operation is not installed is disabled.
    static inline std::function<void(TDruckShowForm&)> PdfExport;
    static inline std::function<void()> KalenderOeffnen;
    static inline std::function<void()> BelegeAnzeigen;

    // Controls.
    ui::Button& SpeedButton13 = Knopf("SpeedButton13", 0, "Drucken", "Bericht an den Drucker senden");
    ui::Button& SpeedButton11 = Knopf("SpeedButton11", 1, "PDF", "Bericht als PDF speichern, mit Acrobat Reader öffnen und drucken");
    ui::Button& SpeedButton3 = Knopf("SpeedButton3", 2, "Word", "Bericht mit Word öffnen, beliebige Formatierungen und Änderungen durchführen");
    ui::Button& SpeedButton6 = Knopf("SpeedButton6", 3, "Excel", "Bericht mit Excel öffnen, beliebige Berechnungen und Formatierungen durchführen");
    ui::Button& SpeedButton12 = Knopf("SpeedButton12", 4, "TXT", "Bericht mit Text-Editor (TXT) öffnen");
    ui::Button& SpeedButton4 = Knopf("SpeedButton4", 5, "HTML", "Bericht mit Web-Browser (HTML) öffnen");
    ui::Button& SpeedButton7 = Knopf("SpeedButton7", 6, "Kalender", "Kalender öffnen");
    ui::Button& SpeedButton8 = Knopf("SpeedButton8", 7, "Rechner", "Rechner öffnen");
    ui::Button& SpeedButton10 = Knopf("SpeedButton10", 8, "Belege", "gescannte Buchungsbelege anzeigen");
    ui::Button& SpeedButton9 = Knopf("SpeedButton9", 9, "Handbuch", "Handbuch öffnen");
    ui::Button& SpeedButton5 = Knopf("SpeedButton5", 10, "Schließen", "Bericht schließen");
    ui::ComboBox& SchriftgradComboBox = Add<ui::ComboBox>("SchriftgradComboBox", {672, 12, 44, 21});
    ui::ComboBox& FontCombobox = Add<ui::ComboBox>("FontCombobox", {720, 12, 150, 21});
    ui::CheckBox& printLogoCheckBox = Add<ui::CheckBox>("printLogoCheckBox", {878, 4, 100, 17}, "Logo drucken");
    ui::Label& Label2 = Add<ui::Label>("Label2", {878, 26, 100, 14}, "Logo bearbeiten");
    ui::Label& Label3 = Add<ui::Label>("Label3", {984, 4, 40, 14}, "ELDA");
    ui::Label& Label5 = Add<ui::Label>("Label5", {984, 26, 40, 14}, "Notizen");
    ui::ListBox& ListBox1 = Add<ui::ListBox>("ListBox1", {8, 48, 976, 610});
    ui::Image& LOGOImage = Add<ui::Image>("LOGOImage", {0, 0, 10, 10});
    ui::Memo& PDFMemo = Add<ui::Memo>("PDFMemo", {0, 0, 10, 10});

    // Handlers.
    void FormCreate();
    void FormShowOrResize();
    void FormClose(ui::CloseAction& action);
    void SpeedButton13Click();
    void SpeedButton3Click();
    void SpeedButton6Click();
    void SpeedButton12Click();
    void SpeedButton4Click();
    void SpeedButton11Click();
    void Label2Click();
    void printLogoCheckBoxClick();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton10Click();
    void SpeedButton9Click();
    void Label3Click();
    void Label5Click();
    void SpeedButton5Click();
    void SchriftgradComboBoxChange();
    void FontComboboxChange();
    void ListBox1Click();

private:
    ui::Button& Knopf(const char* name, int spalte, const char* text, const char* hinweis);
    void GespeicherteSchriftAnwenden();
    void ListenSchrift(const std::string& name, bool festeBreite);
    // Writes the copy from this viewer's report when the shared file holds
    // another one, then opens it.
    void KopieOeffnen(const std::string& name, const std::string& inhalt);

    std::string text_;
    bool vorhanden_ = false;
    bool excel_ = false;
};

// "LOGO (für Berichte) bearbeiten": the hint, a note when "LOGO.bmp" is
// missing, then the file opened with the desktop's program for it (the
// viewer's logo label and the main window's menu item).
void LogoBearbeiten();

}  // namespace qz
