#pragma once
// The start wizard `TStartAssistentForm`: a narrow window beside the main
// window that walks a new user through six first steps. Each step opens a
// panel with a title, a short text, a picture, a link and a video button.
// Created once at start-up; shown by the menu item "Start-Assistent"
// (highlighted) and by the 2017 edition's welcome panel.
#include <string>
#include <vector>

#include "ui/form.h"

namespace qz {

inline constexpr int kStartAssistentBreite = 297;
inline constexpr int kStartAssistentHoehe = 640;
// Colour of the highlighted wizard.
inline constexpr ui::Color kStartAssistentFarbe = 0xB0FFFF;

// "keinStartAssistent2018.opt" (2017 edition: "keinStartAssistent.opt"),
// written when the user turns the wizard off.
std::string KeinStartAssistentDatei();

// Where the wizard stands when it is shown beside a main window at
// (left, top) with the given client size.
struct StartAssistentPlatz {
    int links;
    int oben;
    int ziel;  // where it slides to: at the main window's right edge
};
StartAssistentPlatz StartAssistentPlatzieren(int hauptLinks, int hauptOben, int hauptBreite, int hauptHoehe);
// The left positions the wizard takes on its way from `links` to `ziel`:
// highlighted on a main window wider than 1200, one pixel at a time to 100
// and back to the target (when the target is at least 100); otherwise to
// the right, at every position divisible by 5.
std::vector<int> StartAssistentWeg(int links, int ziel, bool hervorheben, int hauptBreite);

class TStartAssistentForm : public ui::Form {
public:
    TStartAssistentForm();
    ~TStartAssistentForm() override;

    // The last chosen step (1 to 6).
    int Schritt() const { return schritt_; }

    // The list of steps.
    ui::Label& Titel = Add<ui::Label>("Titel", {12, 8, 270, 24}, "Start-Assistent");
    ui::Label& StartAssistentLabel = Add<ui::Label>("StartAssistentLabel", {12, 36, 273, 150});
    ui::Label& Label3 = Punkt("Label3", 0, "Erster Überblick");
    ui::Label& Label4 = Punkt("Label4", 1, "Mitarbeiter bearbeiten");
    ui::Label& Label5 = Punkt("Label5", 2, "Abrechnung erstellen");
    ui::Label& Label6 = Punkt("Label6", 3, "Lohnzettel und Sozialversicherung");
    ui::Label& Label10 = Punkt("Label10", 4, "Berichte für das Finanzamt");
    ui::Label& Label7 = Punkt("Label7", 5, "Eigene Firma anlegen");
    ui::Label& Label2 = Add<ui::Label>("Label2", {12, 560, 80, 20}, " beenden ");
    ui::Label& Label1 = Add<ui::Label>("Label1", {120, 560, 160, 20}, " nicht mehr anzeigen ");

    // The step panel.
    ui::Panel& Panel1 = Add<ui::Panel>("Panel1", {0, 0, kStartAssistentBreite, kStartAssistentHoehe});
    ui::Label& Label8 = Add<ui::Label>("Label8", {12, 8, 100, 20}, Panel1, "<< zurück");
    ui::Label& SchrittLabel = Add<ui::Label>("SchrittLabel", {12, 36, 273, 24}, Panel1);
    ui::Memo& Memo1 = Add<ui::Memo>("Memo1", {12, 64, 273, 228}, Panel1);
    ui::Label& LinkLabel = Add<ui::Label>("LinkLabel", {12, 300, 273, 20}, Panel1);
    ui::Image& Image2 = Bild("Image2");
    ui::Image& Image3 = Bild("Image3");
    ui::Image& Image4 = Bild("Image4");
    ui::Image& Image5 = Bild("Image5");
    ui::Image& Image6 = Bild("Image6");
    ui::Memo& Memo2 = Add<ui::Memo>("Memo2", {12, 328, 273, 150}, Panel1);
    ui::Label& Label11 = Add<ui::Label>("Label11", {12, 500, 120, 22}, Panel1, " Video sehen ");
    ui::Label& Label9 = Add<ui::Label>("Label9", {12, 560, 100, 20}, Panel1, "<< zurück");

    // A step (1 to 6), as a click on its label.
    void SchrittWaehlen(int schritt);
    // The link and the step's picture.
    void LinkClick();
    // " Video sehen ".
    void Label11Click();
    // "<< zurück".
    void ZurueckClick();
    // " beenden " and " nicht mehr anzeigen ".
    void Label2Click();
    void Label1Click();
    // Wizard shown: step 1 and the introduction.
    void FormShow();

private:
    ui::Label& Punkt(const char* name, int zeile, const char* text);
    ui::Image& Bild(const char* name);
    ui::Label& PunktLabel(int schritt);
    ui::Image* SchrittBild(int schritt);

    int schritt_ = 1;
};

// The wizard of the run (created with the first window group); created on
// first use when there is none.
TStartAssistentForm& StartAssistentForm();

// Places, colours and shows the wizard beside the main window, then lets it
// slide to the main window's right edge; with `hervorheben` it is coloured
// and a message points the user to it.
void StartAssistentZeigen(bool hervorheben);

}  // namespace qz
