#pragma once
// The L16 page previews: the two page images of the annual wage slip form,
// each in its scroll box, with page views, a fitted side-by-side view and
// zoom, and printing of one page per print job.
//
// `TDruckansichtL16_2007Form` shows the current form, `TDruckansichtForm`
// the form used before 2007; both have the same controls. The L16 report
// procedures replace the window for each employee, draw onto the page
// images and show it modally.
#include <string>

#include "ui/form.h"

namespace qz {

// Page images at full size.
inline constexpr int kL16SeiteBreite = 1010;
inline constexpr int kL16SeiteHoehe = 1450;
// Marker file: when it exists, the position test is offered.
inline constexpr const char* kL16PositionstestMarker = "developmentToos.cfg";

class TDruckansichtL16Basis : public ui::Form {
public:
    ui::Panel& Panel1 = Add<ui::Panel>("Panel1", {0, 0, 1000, 40});
    ui::Button& SpeedButton10 = Knopf("SpeedButton10", 0, "Seite 1", "druckt die Seite 1 des Formulars L16");
    ui::Button& SpeedButton11 = Knopf("SpeedButton11", 1, "Seite 2", "druckt die Seite 2 des Formulars L16");
    ui::Button& SpeedButton3 = Knopf("SpeedButton3", 2, "Drucker", "Drucker einrichten");
    ui::Button& SpeedButton12 = Knopf("SpeedButton12", 3, "S1", "Vorschau Seite 1");
    ui::Button& SpeedButton13 = Knopf("SpeedButton13", 4, "S2", "Vorschau Seite 2");
    ui::Button& SpeedButton5 = Knopf("SpeedButton5", 5, "S1+S2", "Vorschau auf ganze Seite anpassen");
    ui::Button& SpeedButton1 = Knopf("SpeedButton1", 6, "+", "vergrössert die Vorschau");
    ui::Button& SpeedButton2 = Knopf("SpeedButton2", 7, "-", "verkleinert die Vorschau");
    ui::Button& SpeedButton6 = Knopf("SpeedButton6", 8, "Kalender", "Kalender");
    ui::Button& SpeedButton7 = Knopf("SpeedButton7", 9, "Rechner", "Rechner");
    ui::Button& SpeedButton8 = Knopf("SpeedButton8", 10, "Belege", "gescannte Dokumente anzeigen");
    ui::Button& SpeedButton9 = Knopf("SpeedButton9", 11, "Handbuch", "Handbuch");
    ui::Button& SpeedButton4 = Knopf("SpeedButton4", 12, "Schließen", "Bericht schließen");
    ui::Label& Label1 = Add<ui::Label>("Label1", {700, 12, 40, 16}, Panel1, "ELDA");
    ui::Label& Label3 = Add<ui::Label>("Label3", {750, 12, 50, 16}, Panel1, "Notizen");
    ui::Label& Label2 = Add<ui::Label>("Label2", {810, 12, 90, 16}, Panel1, "FINANZonline");
    ui::Button& Button4 = Add<ui::Button>("Button4", {900, 8, 120, 24}, Panel1, "Test XY Positionen");
    ui::Button& Button1 = Add<ui::Button>("Button1", {0, 0, 90, 24}, Panel1, "Seite &1 drucken");
    ui::Button& Button2 = Add<ui::Button>("Button2", {0, 0, 90, 24}, Panel1, "Seite &2 drucken");
    ui::Button& Button3 = Add<ui::Button>("Button3", {0, 0, 90, 24}, Panel1, "Seite &3 drucken");
    ui::ScrollBox& ScrollBox1 = Add<ui::ScrollBox>("ScrollBox1", {2, 42, 500, 700});
    ui::Image& Image1 = Add<ui::Image>("Image1", {0, 0, kL16SeiteBreite, kL16SeiteHoehe}, ScrollBox1);
    ui::ScrollBox& ScrollBox2 = Add<ui::ScrollBox>("ScrollBox2", {505, 42, 500, 700});
    ui::Image& Image2 = Add<ui::Image>("Image2", {0, 0, kL16SeiteBreite, kL16SeiteHoehe}, ScrollBox2);

    // Handlers.
    void SeiteDrucken(int seite);  // SpeedButton10 / SpeedButton11
    void SeiteZeigen(int seite);   // SpeedButton12 / SpeedButton13
    void NebeneinanderZeigen();    // SpeedButton5
    void Vergroessern();           // SpeedButton1
    void Verkleinern();            // SpeedButton2
    void PositionenTesten();       // Button4

protected:
    TDruckansichtL16Basis(const std::string& klasse, const std::string& titel, bool aktuell);
    void ZoomSchalten(bool an);

private:
    ui::Button& Knopf(const std::string& name, int platz, const std::string& text, const std::string& hinweis);
    bool aktuell_;
};

class TDruckansichtL16_2007Form : public TDruckansichtL16Basis {
public:
    TDruckansichtL16_2007Form();
    ~TDruckansichtL16_2007Form() override;
    // Showing and resizing: page-1 view filling the window.
    void ResizeScrollboxes();
    // A click on a page image while the position test is offered.
    void PositionMarkieren(ui::Image& bild, int x, int y);
};

class TDruckansichtForm : public TDruckansichtL16Basis {
public:
    TDruckansichtForm();
    ~TDruckansichtForm() override;
};

// The current preview windows (nullptr: none); each is replaced by the L16
// procedures for every employee.
inline TDruckansichtL16_2007Form* DruckansichtL16_2007Form = nullptr;
inline TDruckansichtForm* DruckansichtForm = nullptr;

// Frees the current window of that kind (when there is one) and creates a
// new one, which becomes the current.
TDruckansichtL16_2007Form& DruckansichtL16_2007FormNeu();
TDruckansichtForm& DruckansichtFormNeu();

}  // namespace qz
