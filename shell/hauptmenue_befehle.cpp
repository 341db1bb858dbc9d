// The commands of the main window, bound to their menu items, speed
// buttons and start-page labels. A control gets its command here once the
// window or procedure behind it exists; until then it stays disabled.
#include <filesystem>
#include <map>

#include "core/cp1252.h"
#include "data/aktueller_dienstgeber.h"
#include "data/autobackup.h"
#include "data/dienstgeber.h"
#include "data/dienstgebersatz.h"
#include "data/dsgvo.h"
#include "data/sitzung.h"
#include "editions/edition.h"
#include "entry/persform.h"
#include "reportui/berichtsbefehle.h"
#include "shell/adresseform.h"
#include "data/begleitprogramme.h"
#include "shell/datopenform.h"
#include "shell/hauptmenue.h"
#include "ui/dialogs.h"

namespace qz {
namespace {

bool NeueEdition() { return AktuelleEdition().jahr >= 2018; }

// The log entry of a command (the 2017 edition keeps no log).
void Protokoll(const std::string& vorgang) {
    if (MitDsgvoProtokoll() && NeueEdition()) DsgvoProtokollieren(AktuellerDienstgeber, vorgang);
}

// Before a companion tool works on the employer's files: a name with
// leading or trailing blanks cannot be handled by the tools.
void LeerzeichenWarnung() {
    if (!NeueEdition()) return;
    const std::string& n = AktuellerDienstgeber;
    if (!n.empty() && (n.front() == ' ' || n.back() == ' ')) {
        Dialog().Meldung(
            "Hinweis: die Daten können wegen eines Leerzeichens im Dateinamen der Datenbank nicht korrekt bearbeitet "
            "werden!");
    }
}

// The data folder: the working folder of the run.
std::string Datenordner() { return Utf8ZuCp1252(std::filesystem::current_path().string()); }

void DienstgeberDatenBearbeiten() {
    AdresseNameVorgabe = AktuellerDienstgeber;
    AdresseBearbeiten();
}

}  // namespace

void THauptmenue::BefehleVerbinden() {
    const Edition& e = AktuelleEdition();

    // Employer menu.
    Befehl(neu1, [] { DienstgeberDialogZeigen(true); });
    Befehl(Firmaauswhlen1, [] { DienstgeberDialogZeigen(false); });
    Befehl(SpeedButton19, [] { DienstgeberDialogZeigen(false); });
    Befehl(Passwort1, [] {
        if (Dialog().Frage("Wollen Sie Ihr Kennwort wirklich ändern?", Meldungsart::Bestaetigung, tJa | tNein) ==
            Antwort::Ja) {
            KennwortAendern();
            SitzungSpeichern();
        }
        Protokoll("Kennwort ändern ausgewählt");
    });
    Befehl(PositionIhrerDaten1, [] {
        DatensicherungStarten();
        Protokoll("Daten sichern und wiederherstellen ");
    });
    Befehl(SpeedButton29, [] { DatensicherungStarten(); });
    const auto beenden = [this] {
        SitzungSpeichern();
        Close();
    };
    Befehl(Beenden1, beenden);
    Befehl(SpeedButton35, beenden);

    // Edit menu.
    Befehl(Personaldaten1, [] { DienstnehmerUndAbrechnungOeffnen(); });
    Befehl(SpeedButton21, [] { DienstnehmerUndAbrechnungOeffnen(); });
    Befehl(Label5, [] { DienstnehmerUndAbrechnungOeffnen(); });
    Befehl(Firmendatenbearbeiten1, [] {
        DienstgeberDatenBearbeiten();
        Protokoll("Dienstgeberdaten bearbeiten ");
    });
    Befehl(Label6, [] {
        DienstgeberDatenBearbeiten();
        Protokoll("Dienstgeberdaten bearbeiten ");
    });
    Befehl(SpeedButton20, [] { DienstgeberDatenBearbeiten(); });
    Befehl(StandortDatenbearbeiten1, [] {
        LeerzeichenWarnung();
        StandortpflegeStarten(AktuellerDienstgeber);
        Protokoll("Standortdaten bearbeiten ");
    });
    Befehl(Label7, [] { StandortpflegeStarten(AktuellerDienstgeber); });
    Befehl(Kostenstellendatenbearbeiten1, [] {
        LeerzeichenWarnung();
        KostenstellenpflegeStarten(AktuellerDienstgeber);
        Protokoll("Kostenstellendaten bearbeiten");
    });
    Befehl(Vorkonierungbearbeiten1, [] {
        LeerzeichenWarnung();
        BuchvorschlagStarten(AktuellerDienstgeber);
    });
    Befehl(N2014Monate16bearbeiten1, [] {
        Dialog().Meldung(
            "brelixon öffnet jetzt das Fenster für den Abrechnungszeitraum 2014 07-12 klicken Sie auf OK!");
        Abrechnung201407Starten();
    });
    Befehl(VorJahrBearbeiten, [&e] {
        const std::string vorjahr = IntToStr(e.Vorjahr());
        Dialog().Meldung("brelixon öffnet jetzt das Fenster für das Abrechnungsjahr " + vorjahr +
                         ". Beachten Sie bitte, dass nachträgliche Änderungen in den Personaldaten oder Abrechnungen "
                         "im alten Jahr auch Auswirkungen auf den Datenbestand des aktuellen Jahres haben können!");
        VorjahrStarten(e.jahr);
        Protokoll("Vorjahresdaten bearbeiten" + vorjahr);
    });

    // Report menu, toolbar and start page: each command once its report
    // can be made.
    struct Berichtssteuerung {
        ui::MenuItem* item;
        ui::Control* knopf;
        ui::Control* label;
    };
    const std::map<std::string, Berichtssteuerung> berichte{
        {"Lohnzettel1Click", {&Lohnzettel1, &SpeedButton22, &Label8}},
        {"berweisungslisteLohnzettel1Click", {&berweisungslisteLohnzettel1, &SpeedButton23, &Label9}},
        {"Beitragsnachweisung1Click", {&Beitragsnachweisung1, &SpeedButton25, &Label10}},
        {"D1Click", {&D1, &SpeedButton26, &Label11}},
        {"JahreslohnzettelaufFormular1Click", {&JahreslohnzettelaufFormular1, nullptr, nullptr}},
        {"JahreslohnzettelmitFormularL16ab20071Click", {&JahreslohnzettelmitFormularL16ab20071, &SpeedButton24, &Label12}},
        {"Lohnzettel2Click", {&Lohnzettel2, &SpeedButton1, &Label13}},
        {"KommunalsteuerJahresbericht1Click", {&KommunalsteuerJahresbericht1, &SpeedButton27, &Label14}},
        {"Lohnkonten1Click", {&Lohnkonten1, &SpeedButton28, &Label15}},
        {"LohnkontenDetails1Click", {&LohnkontenDetails1, nullptr, &Label43}},
        {"Betriebssummenblatt1Click", {&Betriebssummenblatt1, nullptr, &Label25}},
        {"ArbeitsundLohnbesttigung1Click", {&ArbeitsundLohnbesttigung1, nullptr, &Label24}},
        {"MitarbeiterLohnGehaltsliste1Click", {&MitarbeiterLohnGehaltsliste1, nullptr, &Label16}},
        {"UrlaubsundZeitkonto1Click", {&UrlaubsundZeitkonto1, nullptr, &Label28}},
        {"MitarbeiterZeiten1Click", {&MitarbeiterZeiten1, nullptr, &Label17}},
        {"MitarbeiterAdressen1Click", {&MitarbeiterAdressen1, nullptr, &Label18}},
        {"MitarbeiterGeburtstagsliste1Click", {&MitarbeiterGeburtstagsliste1, nullptr, &Label19}},
        {"PersonalListe1Click", {&PersonalListe1, nullptr, &Label20}},
        {"Beitragsgrundlagennachweis1Click", {nullptr, &SpeedButton7, nullptr}},
    };
    for (const Berichtsbefehl& b : Berichtsbefehle()) {
        const auto it = berichte.find(b.handler);
        if (it == berichte.end() || !BefehlVerfuegbar(b)) continue;
        void (*ausfuehren)() = b.ausfuehren;
        if (it->second.item) Befehl(*it->second.item, ausfuehren);
        if (it->second.knopf) Befehl(*it->second.knopf, ausfuehren);
        if (it->second.label) Befehl(*it->second.label, ausfuehren);
    }

    // Electronic transmission.
    Befehl(Notizen1, [] { NotizenStarten("ElUeNoti.TXT"); });

    // Extras.
    Befehl(Explorerffnen1, [] { OrdnerOeffnen(Datenordner()); });
    Befehl(DienstgeberLabel, [] { OrdnerOeffnen(Datenordner()); });
    Befehl(Lohndatenfreigeben1, [] { LohndatenFreigeben(AktuellerDienstgeber, MitDsgvoProtokoll()); });
    if (NeueEdition()) {
        Befehl(DSGVODatenlschen1, [this] { DsgvoPanel.DSGVODatenlschen1Click(); });
        Befehl(DSGVOProtokoll1, [] { DsgvoProtokollAbfragen(AktuellerDienstgeber); });
    }

    // Help and tools.
    Befehl(Fernwartung1, [] { FernwartungStarten(AktuellerDienstgeber); });
    Befehl(SpeedButton32, [] { RechnerStarten(); });
    Befehl(ModulNaviImage, [this] { WegweiserStarten(Width(), Height()); });
}

}  // namespace qz
