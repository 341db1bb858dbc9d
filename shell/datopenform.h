#pragma once
// The employer dialog `TDatOpenForm` ("  Dienstgeber auswählen"): lists the
// employers by their payroll files "*.ABR" and creates, selects or deletes
// one. Created anew for each opening and shown modally.
#include <functional>

#include "ui/form.h"

namespace qz {

class TDatOpenForm : public ui::Form {
public:
    TDatOpenForm();

    // Shows the current employer on the main window; installed by the main
    // window (called wherever the employer shown there changes).
    static inline std::function<void()> HauptfensterAktualisieren;

    // Set by a deletion: the dialog closed so that a new one reads the list again.
    bool NeuOeffnen() const { return neuOeffnen_; }

    ui::Label& Label2 = Add<ui::Label>("Label2", {16, 8, 200, 13}, "Dienstgeber:");
    ui::FileListBox& FileListBox1 = Add<ui::FileListBox>("FileListBox1", {16, 24, 200, 230});
    ui::GroupBox& GroupBox1 = Add<ui::GroupBox>("GroupBox1", {232, 24, 250, 90}, "neuen Dienstgeber anlegen:");
    ui::Label& Label1 = Add<ui::Label>("Label1", {12, 24, 100, 13}, GroupBox1, "Kurzbezeichnung:");
    ui::Edit& Edit1 = Add<ui::Edit>("Edit1", {12, 42, 120, 21}, GroupBox1);
    ui::Button& Button1 = Add<ui::Button>("Button1", {144, 40, 95, 25}, GroupBox1, "&Anlegen");
    ui::Button& Button3 = Add<ui::Button>("Button3", {232, 130, 120, 25}, "A&uswählen");
    ui::Button& Button4 = Add<ui::Button>("Button4", {232, 162, 120, 25}, "&Löschen");
    ui::Button& Button2 = Add<ui::Button>("Button2", {232, 194, 120, 25}, "&Abbrechen");
    ui::Label& Label3 = Add<ui::Label>("Label3", {16, 266, 200, 13}, "derzeit ausgewählter Dienstgeber:");
    ui::Label& Label4 = Add<ui::Label>("Label4", {220, 266, 120, 13});
    ui::Button& SpeedButton1 = Add<ui::Button>("SpeedButton1", {400, 226, 80, 25}, "Handbuch");
    ui::Button& SpeedButton2 = Add<ui::Button>("SpeedButton2", {400, 258, 80, 25}, "Schließen");

    void FileListBox1Change();
    void Edit1Change();
    void Edit1Exit();
    void Button1Click();  // create
    void Button3Click();  // select
    void Button4Click();  // delete

private:
    bool neuOeffnen_ = false;
};

// Opens the employer dialog (again after each deletion). With `neu` (the
// command "neu") the name field is coloured light yellow.
void DienstgeberDialogZeigen(bool neu = false);

}  // namespace qz
