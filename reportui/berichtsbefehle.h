#pragma once
// The report commands of the main window (menu "Berichte", toolbar buttons,
// start-page labels) and of the payroll screen's report buttons. A command
// prepares the options dialog for one report: it loads the employer's
// saved options, resets the dialog, shows the controls the report needs,
// proposes a period (while "Zeitraum vorschlagen" is ticked), shows the
// dialog without blocking and writes the report key. The report starts
// with the dialog's "&OK".
#include <span>

namespace qz {

void LohnzettelBefehl();                      // "Lohn- / Gehaltsabrechnung"
void UeberweisungslisteBefehl();              // "Überweisungsliste Lohn- / Gehaltsabrechnung"
void BeitragsnachweisungBefehl();             // "Beitragsnachweisung" / mBGM with "mBGMaktiv.cfg"
void LohnsteuerDBDZKommunalsteuerBefehl();    // "Lohnsteuer DB DZ Kommunalsteuer"
void JahreslohnzettelVor2007Befehl();         // "JahresLohnzettel mit Formular L16 vor 2007"
void JahreslohnzettelL16Befehl();             // "JahresLohnzettel mit Formular L16"
void ELDALohnzettelBefehl();                  // "elektronische Übermittlung Lohnzettel"
void KommunalsteuererklaerungBefehl();        // "Kommunalsteuererklaerung"
void LohnkontenBefehl();                      // "Lohnkonten"
void LohnkontenDetailsBefehl();               // "Lohnkonten-Details"
void BetriebssummenblattBefehl();             // "Betriebssummenblatt"
void ArbeitsUndLohnbestaetigungBefehl();      // "Arbeits- und Lohnbestätigung"
void LohnGehaltslisteBefehl();                // "Lohn-Gehaltsliste"
void UrlaubsUndZeitkontenBefehl();            // "Urlaubs- und Zeitkonten"
void DienstnehmerZeitenBefehl();              // "Dienstnehmer-Zeiten"
void DienstnehmerAdressenBefehl();            // "Dienstnehmer-Adressen"
void DienstnehmerGeburtsdatenBefehl();        // "Dienstnehmer-Geburtsdaten"
void DienstnehmerDatenGesamtBefehl();         // "Dienstnehmer-Daten gesamt"
void BeitragsgrundlagennachweisBefehl();      // "Beitragsgrundlagennachweis" (neither loads nor resets)

// The report commands, one value each, in the order of Berichtsbefehle().
// The main window (THauptmenue::Berichtssteuerungen) and the payroll screen
// bind their controls by this value, so a command that does not exist does
// not build; the table in berichtsbefehle.cpp does not build unless every
// value has its row, in this order.
enum class Berichtsbefehlsart {
    Lohnzettel,
    Ueberweisungsliste,
    Beitragsnachweisung,
    LohnsteuerDBDZKommunalsteuer,
    JahreslohnzettelVor2007,
    JahreslohnzettelL16,
    ELDALohnzettel,
    Kommunalsteuererklaerung,
    Lohnkonten,
    LohnkontenDetails,
    Betriebssummenblatt,
    ArbeitsUndLohnbestaetigung,
    LohnGehaltsliste,
    UrlaubsUndZeitkonten,
    DienstnehmerZeiten,
    DienstnehmerAdressen,
    DienstnehmerGeburtsdaten,
    DienstnehmerDatenGesamt,
    Beitragsgrundlagennachweis,
    Anzahl  // not a command: the number of commands
};

// A command with the name of the main window's handler that runs it (its
// menu item's name and "Click"; for messages) and the report key it
// prepares (the contribution statement's key turns into the mBGM key with
// "mBGMaktiv.cfg"; both share one dispatch row).
struct Berichtsbefehl {
    Berichtsbefehlsart art;
    const char* handler;     // e.g. "Lohnzettel1Click"
    const char* schluessel;  // report key
    void (*ausfuehren)();
};
// Every command once, in the order of Berichtsbefehlsart.
std::span<const Berichtsbefehl> Berichtsbefehle();
const Berichtsbefehl& BerichtsbefehlVon(Berichtsbefehlsart art);

// The command's report can be made (BerichtVerfuegbar of its key): the main
// window disables the command's menu item, button and label otherwise.
bool BefehlVerfuegbar(const Berichtsbefehl& befehl);

}  // namespace qz
