#pragma once
// The DGA grid `TDGAdatenForm` ("  DGA-Daten erfassen"): for the twelve
// months of the report year the figures of the Vienna employer levy DGA
// that the municipal tax declaration needs. 60 fields, column by column,
// January to December:
//   Edit1..Edit12   exempt employments               preset "0"
//   Edit13..Edit24  levy-liable employments          preset "1"
//   Edit25..Edit36  levy per employment and begun week, euros, preset "2"
//   Edit37..Edit48  weeks of the month               preset 5,4,5,4,5,4,5,4,4,5,4,4
//   Edit49..Edit60  weeks to deduct                  preset "0"
// Typing into a month of the first three columns copies the text into the
// later months of that column; the January field of each column keeps only
// digits (the amount column: digits, ',', '-', '.').
//
// Showing the grid loads "<employer>DGAOpt.dat" (the 60 texts joined by
// ';') and then the per-month options "<employer><year><month>DGADruOpt.dat"
// that the monthly tax statement saved; "&OK" saves the 60 texts. The
// report dispatcher shows the grid modally and reads the 60 texts.
#include <array>
#include <string>
#include <string_view>

#include "reportui/dispatch.h"
#include "ui/form.h"

namespace qz {

// Keys in "Hersteller.cfg" of the city of Vienna's pages about the levy:
// its information page, and the page that leads to the online declaration.
// Nothing is opened while a key is unset.
inline constexpr const char* kDGAInformationSchluessel = "DGAInfo";
inline constexpr const char* kDGAErklaerungSchluessel = "DGAErklaerung";

// "<employer>DGAOpt.dat", cut to 23 characters.
std::string DGAOptionenDateiName(std::string_view dienstgeber);
// The exemption threshold of the levy in this edition's year.
long double DGAGrenzwert();

class TDGAdatenForm : public ui::Form {
public:
    static constexpr int kSpalten = 5;
    static constexpr int kMonate = 12;

    TDGAdatenForm();
    ~TDGAdatenForm() override;

    // Edit1 .. Edit60; Feld(spalte, monat) with spalte 0..4, monat 0..11.
    std::array<ui::Edit*, 60> Edits{};
    ui::Edit& Feld(int spalte, int monat) const {
        return *Edits.at(static_cast<std::size_t>(spalte * kMonate + monat));
    }
    DGAFeldtexte Feldtexte() const;
    // Row captions Label1 .. Label12 ("Jänner" .. "Dezember"); column
    // captions Label13 .. Label22, two lines per column.
    std::array<ui::Label*, 10> Spaltentitel{};

    ui::Label& Label23 = Add<ui::Label>("Label23", {24, 382, 160, 14}, "seit 1.6.2012 EUR 2");
    ui::Label& Label24 = Add<ui::Label>("Label24", {24, 404, 320, 14}, kGrenzwertText);
    ui::Label& Label25 = Add<ui::Label>("Label25", {24, 428, 320, 14}, "INFORMATIONEN bei www.wien.gv.at");
    ui::Label& Label26 = Add<ui::Label>("Label26", {24, 448, 320, 14}, "Online-Dienstgeberabgabeerklärung");
    ui::Button& weiterButton = Add<ui::Button>("weiterButton", {570, 440, 90, 27}, "&OK");
    // Never shown: "Speichern" does what "&OK" does; "?" explains the dates.
    ui::Button& SpeichernButton = Add<ui::Button>("SpeichernButton", {470, 440, 90, 27}, "Speichern");
    ui::Button& HilfeButton = Add<ui::Button>("HilfeButton", {440, 440, 24, 27}, "?");

    // Loads the saved grid and the per-month options.
    void FormShow();
    // Checks that every field holds a number, saves the grid, closes.
    void weiterButtonClick();
    void HilfeButtonClick();

private:
    static constexpr const char* kGrenzwertText = "Grenzwert für Dienstgeberabgabe (DGA): € ";
    void FeldChange(int spalte, int monat);
};

// The grid of the run (created with the first window group; created on
// first use when there is none).
TDGAdatenForm& DGAdatenForm();
// Registers the grid with the report dispatcher (the DGADaten slot).
void DGADatenRegistrieren();

}  // namespace qz
