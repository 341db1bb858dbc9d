#pragma once
// The insured-person notice panel `DnEldaPanel` of the payroll screen and the
// per-employee notice data file "<employer>_EldaVM_<personnel number>.DAT".
//
// The panel is built onto the payroll screen's form (hidden until it is
// opened); each notice field is one control named after the field. The data
// file keeps the panel's 42 values between uses of the screen: one line
// without a line end, each value followed by ';', check boxes as "1" or "0".
//
// The record kind (`DN_Satzart`) sets the fields' states; the create button
// writes the notice file (".VM", or ".VR" in mBGM mode of the 2018 edition).
// "Eingabe Tage ..." opens the days dialog `TagePanel`, which fills TAGE.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/form.h"

namespace qz {

// The 42 values of the notice data file in file order; the names ending in
// "_CB" are check boxes, the others edits.
const std::array<const char*, 42>& MeldungsdatenFelder();
bool IstMeldungsCheckBox(std::string_view feld);

// "<employer>_EldaVM_" (the two cut together to 21 characters), then the
// personnel number as shown, then ".DAT".
std::string MeldungsdatenDateiName(std::string_view dienstgeber, std::string_view persNrText);

// Every ';' replaced by ','.
std::string SemikolonErsetzen(std::string_view text);

// The date in the text as "DD.MM.YYYY"; empty for an empty text or "0".
// A text that is no date raises EConvertError.
std::string MeldungDatumNormieren(std::string_view text);

// The deregistration reasons of the list ComboBox5 ("code - text"), with the
// edition's own texts where they differ.
std::vector<std::string> Abmeldegruende();

// Colours of the field states.
inline constexpr ui::Color kMeldungPflicht = ui::Rgb(255, 255, 130);  // required
inline constexpr ui::Color kMeldungOptional = ui::clWhite;
inline constexpr ui::Color kMeldungEntfaellt = ui::clBtnFace;          // not applicable

inline constexpr const char* kMeldungSVNrUngueltig =
    "Geben Sie bitte eine gültige Sozialversicherungsnummer (SV-Nr) ein!";
inline constexpr const char* kMeldungErstellenFehler =
    "Bei der Erstellung der Daten ist ein Fehler aufgetreten, starten Sie das Programm bitte neu!";
inline constexpr const char* kMeldungSpeichernFehler = "Daten-Verbindung ist nicht mehr verfügbar!";

class Versichertenmeldungspanel {
    // Labels, notes and buttons that belong to a field (hidden together with
    // it); filled while the controls are built, so it comes first.
    std::vector<std::pair<std::string, ui::Control*>> zugehoerig_;

public:
    // Adds the hidden panel and its controls to the payroll screen `form`
    // (which must have the edit "PersNrEdit") at left 342, top 32.
    explicit Versichertenmeldungspanel(ui::Form& form);
    Versichertenmeldungspanel(const Versichertenmeldungspanel&) = delete;
    Versichertenmeldungspanel& operator=(const Versichertenmeldungspanel&) = delete;

    // The five lists, each starting with an empty entry; `mbgm`: the mBGM
    // mode was on when the screen was created (in an edition that reduces
    // the notice: the reduced record kinds and the 11-entry category list).
    // The deregistration reasons carry the edition's texts.
    void ListenFuellen(bool mbgm);

    // Defaults: lists to their empty entry (`DN_Satzart` keeps its code),
    // every check box cleared, every notice edit emptied except STSL "AUT"
    // and BKFZ "A".
    void VersichertenmeldungVorbelegen();
    // Writes the data file of the personnel number in "PersNrEdit" for
    // `dienstgeber` anew from the panel. A ';' inside a text is written as
    // ',' so that it cannot shift the later values. A failure shows
    // kMeldungSpeichernFehler and leaves an earlier file whole.
    void VersichertenmeldungSpeichern(std::string_view dienstgeber);

    // Shows the panel at 342, 32 (638 x 532); `mbgm`: the mBGM mode is on,
    // which in an edition that reduces the notice turns the panel into the
    // reduced notice (title, category label, hidden fields for the rest of
    // the run).
    void Zeigen(bool mbgm);

    // Reset state of the field states (before a record kind is applied).
    void MeldungsfelderZuruecksetzen();
    // Applies the record kind in `DN_Satzart`: reset, AECD emptied, ADAT
    // normalised for the kind, the kind's required and not-applicable
    // fields, and 90 "J" in AECD for a change notice.
    void DN_SatzartChange();
    // The create button: runs `Speichern` (and stops when it stored
    // nothing), checks the insurance number in "SVNrEdit" and writes the
    // notice file.
    void BitBtn2Click();
    // The days dialog: open, "Beenden", "OK" (the count of AnzTageEdit, or
    // else the ticked days' numbers run together, into TAGE), "X".
    void Button10Click();
    void Button11Click();
    void Button12Click();
    void Button13Click();

    // Handlers.
    void GEGCChange();
    void VWVCChange();
    void ZUGEChange();
    void AGRDChange();
    void ComboBoxChange(int liste);     // 1 to 5: the code into its edit
    void TextfeldExit(ui::Edit& feld);  // ';' -> ','
    void DatumExit(ui::Edit& feld);
    void ADATExit();
    void BetragExit(ui::Edit& feld);
    void ZiffernExit(ui::Edit& feld);
    void HeuteClick(ui::Edit& feld);

    // Closing the panel is the screen's command (" X ", "Schließen").
    std::function<void()> Schliessen;
    // The screen's save command, run before a notice file is written; false
    // when it did not store the employee (it has said why): no notice file
    // is written and none offered then.
    std::function<bool()> Speichern;

    ui::Form& form;
    ui::Panel& DnEldaPanel;
    ui::Label& TitelLabel;
    ui::Label& Label103;
    ui::ComboBox& ComboBox1;
    ui::ComboBox& ComboBox2;
    ui::ComboBox& ComboBox3;
    ui::ComboBox& ComboBox4;
    ui::ComboBox& ComboBox5;
    ui::Button& BitBtn2;
    ui::Button& Button28;
    ui::Panel& TagePanel;

    ui::Edit& Feld(const std::string& name) const { return form.Get<ui::Edit>(name); }
    ui::CheckBox& Box(const std::string& name) const { return form.Get<ui::CheckBox>(name); }

private:
    ui::Label& Beschriftung(const std::string& feld, const std::string& text, int x, int y, int breite);
    ui::Edit& NeuesFeld(const std::string& name, const std::string& beschriftung, int x, int y, int breite,
                        ui::Color farbe, const std::string& hinweis = "");
    ui::ComboBox& NeueListe(const std::string& name, const std::string& code, const std::string& beschriftung,
                            int x, int y);
    ui::CheckBox& NeueBox(const std::string& name, const std::string& beschriftung, const std::string& text, int x,
                          int y);
    void HeuteKnopf(const std::string& name, const std::string& feld, int x, int y);
    void Verbergen(const std::string& name);
};

}  // namespace qz
