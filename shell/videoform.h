#pragma once
// The list of training videos `TVideosForm` ("Schulungsvideos ansehen"):
// labels that start the training-video programs in "S-Videos\" and open the
// manual and the notice guide. Created once at start-up and shown (not
// modal) by the main window, the wizard and the payroll screen.
#include "ui/form.h"

namespace qz {

class TVideosForm : public ui::Form {
public:
    TVideosForm();
    ~TVideosForm() override;

    ui::Label& Ueberschrift1 = Add<ui::Label>("Ueberschrift1", {16, 12, 400, 20}, "Grundlagen und Abrechnung");
    ui::Label& Label1 = Eintrag("Label1", 40, "Neuen Dienstnehmer anlegen");
    ui::Label& Label2 = Eintrag("Label2", 64, "Neuen Dienstgeber anlegen");
    ui::Label& Label3 = Eintrag("Label3", 88, "Lohn-Gehaltsabrechnung erstellen");
    ui::Label& Label4 = Eintrag("Label4", 112, "Überweisungs- und Buchungsliste (monatlich)");
    ui::Label& Label6 = Eintrag("Label6", 136, ">> elektronische Übermittlung");
    ui::Label& Ueberschrift2 =
        Add<ui::Label>("Ueberschrift2", {16, 176, 400, 20}, "Berichte an Sozialversicherung und Finanzamt");
    ui::Label& Label5 = Eintrag("Label5", 204, "mBGM - monatliche Beitragsgrundlagenmeldung");
    ui::Label& Label7 = Eintrag("Label7", 228, "Lohnsteuer DB DZ Kommunalsteuer (monatlich)");
    ui::Label& Label8 = Eintrag("Label8", 252, "Jahreslohnzettel auf Papier ");
    ui::Label& Label9 = Eintrag("Label9", 276, "Jahreslohnzettel elektronisch");
    ui::Label& Label11 = Eintrag("Label11", 300, "Kommunalsteuererklärung (jährlich)");
    ui::Label& Label10 = Eintrag("Label10", 324, ">> elektronische Übermittlung");
    ui::Label& Label29 = Eintrag("Label29", 364, "Handbuch öffnen");
    ui::Label& Label34 = Eintrag("Label34", 388, "An- Abmeldung von Dienstnehmern [PDF]");
    ui::Button& SchliessenButton = Add<ui::Button>("SchliessenButton", {330, 420, 100, 25}, "Schließen");

private:
    ui::Label& Eintrag(const char* name, int oben, const char* text);
};

// The list of the run (created with the first window group); created on
// first use when there is none.
TVideosForm& VideosForm();
// Shows the list (not modal).
void VideosZeigen();

}  // namespace qz
