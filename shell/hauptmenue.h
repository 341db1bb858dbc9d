/*
 * Declares the main window, with every menu item, toolbar button, label, panel and developer
 * control as a reference member created in its own initialiser. It also declares the marker-file
 * names and message texts the window checks and shows. Members initialise in declaration order, so
 * each menu or panel comes before its children, and toolbar positions follow the order of the
 * Werkzeug calls. Free functions decide when the new-year and update messages are due, and
 * Hauptmenue() gives other code the one live window.
 */
#pragma once
// The main window `THauptmenue`: the menu bar `MainMenu1`, the toolbar
// `ToolBar1` of speed buttons, the start page `Panel2` of clickable labels,
// the right-hand column (start picture, manual, videos, mBGM links, update
// panel), the module-navigator picture, the welcome panel and the developer
// controls. It is the first window of the run, and closing it ends the
// message loop.
//
// Commands: every menu item, speed button and start-page label that stands
// for a command is disabled until a command is bound to it with Befehl();
// the bindings are made in one place (BefehleVerbinden, hauptmenue_befehle.cpp),
// so a command whose window or procedure is not built yet stays disabled.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/numconv.h"
#include "shell/dsgvo_panel.h"
#include "editions/edition.h"
#include "reportui/berichtsbefehle.h"
#include "ui/form.h"

namespace qz {

// Marker files: FormCreate and FormShow test only whether each one exists, through DateiExistiert.
inline constexpr const char* kDevelopmentToosDatei = "developmentToos.cfg";
// The same marker as kMbgmAktivMarker, given a name in this file's scheme.
inline constexpr const char* kMbgmAktivDatei = kMbgmAktivMarker;
inline constexpr const char* kOhneStartbildDatei = "itsvamoPic.dat";
inline constexpr const char* kVersDeDatei = "Vers_De.cfg";

// Replaces the Beitragsnachweisung captions and toolbar hint while mBGM mode is active.
inline constexpr const char* kMbgmBezeichnung = "mBGM - Monatliche Beitragsgrundlagenmeldung";
// Shown at FormShow in mBGM mode when the edition sets mbgmTestversionMeldung.
inline constexpr const char* kMbgmTestversionMeldung =
    "A C H T U N G : Die Testversion von mBGM ist derzeit aktiviert. Wenn Sie produktive Abrechnungen erstellen "
    "deaktivieren Sie mBGM bitte vorher unter \"Extras / mBGM aktivieren/deaktivieren\".";
// Shown at FormShow in every month for which AktualisierungsMonat is true.
inline constexpr const char* kAktualisierungMeldung =
    "Prüfen Sie bitte Ihre Software auf laufende Aktualisierungen und Korrekturen!";
// Shown by FormClose when AutoBackup throws a std::exception other than Testabbruch.
inline constexpr const char* kBackupFehlerMeldung = "Daten-Verbindung ist nicht mehr verfügbar!";
// Shown by FormClose whenever the stop-autobackup marker file exists.
inline constexpr const char* kDatensicherungErinnerung =
    "Führen Sie bitte regelmässig eine Datensicherung durch! Sehen Sie dazu die Hinweise im Handbuch unter Hilfe.";
// Light yellow of the update panel in the quarter months.
inline constexpr ui::Color kAktualisierungFarbe = 0x5BFFFF;
// Background of the start-page label under the mouse.
inline constexpr ui::Color kStartseiteHoverFarbe = 0x88FFFF;
// Text colour of the video label once clicked.
inline constexpr ui::Color kVideoLabelGrau = 8421504;
// The line the switches write into the marker files they create.
inline constexpr const char* kAutobackupAusText = "Autobackup ausgeschaltet!";
inline constexpr const char* kMbgmAktivText = "mBGM ist jetzt aktiv!";
inline constexpr const char* kOhneStartbildText = "itsvamo Bild entfernt";

// The new-year question (or, in the 2017 edition, message) for the year
// after `jahr`: asked from December of `jahr` and from January of `jahr`+1 on.
bool NeujahrsHinweisFaellig(int jahr, const Datum& heute);
// The question names the following year, jahr + 1, and asks whether to look into an update.
std::string NeujahrsFrage(int jahr);
// The quarter months in which the update panel turns yellow.
bool AktualisierungsMonat(int monat);

// Non-static member initialisers run top to bottom. werkzeugLinks_ must therefore come before the
// first Werkzeug call, and each panel before the controls placed in it. Moving a toolbar member
// changes where every later button lands.
class THauptmenue : public ui::Form {
    // Each Werkzeug call adds its gap and then 68. After SpeedButton19 it holds 74.
    int werkzeugLinks_ = 4;  // next free place on the toolbar (before the buttons)

public:
    THauptmenue();
    // Clears the file-scope window pointer and the data-open hook only if this is the recorded
    // window.
    ~THauptmenue() override;

    // Binds a command and enables its control (menu item, speed button or
    // label). The command runs as one event of the message loop.
    void Befehl(ui::MenuItem& item, std::function<void()> befehl);
    // Sets OnClick of a button, label or image. The menu overload sets the item's OnClick instead.
    void Befehl(ui::Control& control, std::function<void()> befehl);

    // Lifecycle handlers (run by the constructor, OnShow and OnClose).
    void FormCreate();
    void FormShow();
    // Runs from OnClose. It shows messages but leaves the close action unchanged.
    void FormClose();

    // Commands with more than one step (hauptmenue_befehle.cpp).
    // "Autobackup ausschalten" / "Autobackup einschalten".
    void AutobackupUmschalten();
    // "mBGM aktivieren/deaktivieren", then the captions and (2018) the
    // restart hint.
    void MbgmUmschalten();
    // The start-page label and the report menu item after the mBGM marker.
    void MbgmBeschriftungen();
    // Double click on the start picture.
    void StartbildAusblenden();
    // `Panel3`: the maker's page of corrections for this year; hides the panel.
    void AktualisierungenPruefen();
    // "Ordner-Info".
    void OrdnerInfo();
    // The twenty start-page labels that colour under the mouse, back to white.
    void StartseiteFarbenZuruecksetzen();
    std::vector<ui::Label*> HoverLabels();
    // The controls of each report command: its item of "Berichte", toolbar
    // button and start-page label (null where it has none).
    struct Berichtssteuerung {
        Berichtsbefehlsart befehl;
        ui::MenuItem* item;
        ui::Control* knopf;
        ui::Control* label;
    };
    // One entry per report command, so one command can enable or act on all three of its controls
    // together.
    std::vector<Berichtssteuerung> Berichtssteuerungen();

    // Menu bar ---------------------------------------------------------------
    ui::MainMenu& MainMenu1 = AddMainMenu("MainMenu1");

    // Menus appear in the bar, and items within each menu, in the order they are declared here.
    ui::MenuItem& Dienstgeber1 = MainMenu1.Add("Dienstgeber1", "&Dienstgeber");
    ui::MenuItem& neu1 = Dienstgeber1.Add("neu1", "neu");
    ui::MenuItem& Firmaauswhlen1 = Dienstgeber1.Add("Firmaauswhlen1", "&Dienstgeber auswählen");
    ui::MenuItem& Passwort1 = Dienstgeber1.Add("Passwort1", "&Kennwort ändern");
    ui::MenuItem& PositionIhrerDaten1 = Dienstgeber1.Add("PositionIhrerDaten1", "Daten &sichern und wiederherstellen");
    // Items captioned "-" separate groups. The constructor's disable walk leaves separators
    // untouched.
    ui::MenuItem& N1 = Dienstgeber1.Add("N1", "-");
    ui::MenuItem& Beenden1 = Dienstgeber1.Add("Beenden1", "B&eenden");

    ui::MenuItem& Bearbeiten1 = MainMenu1.Add("Bearbeiten1", "&Bearbeiten");
    ui::MenuItem& Personaldaten1 = Bearbeiten1.Add("Personaldaten1", "Dienstnehmer und &Abrechnung");
    ui::MenuItem& Firmendatenbearbeiten1 = Bearbeiten1.Add("Firmendatenbearbeiten1", "&Dienstgeber-Daten bearbeiten");
    ui::MenuItem& StandortDatenbearbeiten1 = Bearbeiten1.Add("StandortDatenbearbeiten1", "&Standort-Daten bearbeiten");
    ui::MenuItem& Kostenstellendatenbearbeiten1 =
        Bearbeiten1.Add("Kostenstellendatenbearbeiten1", "&Kostenstellen-Daten bearbeiten");
    ui::MenuItem& Vorkonierungbearbeiten1 = Bearbeiten1.Add("Vorkonierungbearbeiten1", "Kontierungsvorschlag bearbeiten");
    // Hidden by the constructor and not shown again by FormShow.
    ui::MenuItem& N2014Monate16bearbeiten1 =
        Bearbeiten1.Add("N2014Monate16bearbeiten1", "2014 Monate 7-12 bearbeiten");
    // Hidden by the constructor and shown by FormShow together with VorJahrBearbeiten.
    ui::MenuItem& N5 = Bearbeiten1.Add("N5", "-");
    // FormShow sets its caption to "Jahr <previous year> bearbeiten ...", using the edition's
    // Vorjahr().
    ui::MenuItem& VorJahrBearbeiten = Bearbeiten1.Add("VorJahrBearbeiten", "Vorjahr bearbeiten");

    ui::MenuItem& Berichte1 = MainMenu1.Add("Berichte1", "Be&richte");
    ui::MenuItem& Lohnzettel1 = Berichte1.Add("Lohnzettel1", "&Lohn- Gehaltszettel");
    ui::MenuItem& berweisungslisteLohnzettel1 =
        Berichte1.Add("berweisungslisteLohnzettel1", "Über&weisungs- und Buchungsliste Lohn / Gehaltszettel");
    // Its caption becomes kMbgmBezeichnung in mBGM mode.
    ui::MenuItem& Beitragsnachweisung1 = Berichte1.Add("Beitragsnachweisung1", "Be&itragsnachweisung");
    ui::MenuItem& D1 = Berichte1.Add("D1", "Lohnsteuer &DB DZ Kommunalsteuer");
    ui::MenuItem& N2 = Berichte1.Add("N2", "-");
    // Hidden by the constructor and not shown again by FormShow.
    ui::MenuItem& JahreslohnzettelaufFormular1 =
        Berichte1.Add("JahreslohnzettelaufFormular1", "Jahreslohnzettel mit Formular L16 vor 200&7");
    ui::MenuItem& JahreslohnzettelmitFormularL16ab20071 =
        Berichte1.Add("JahreslohnzettelmitFormularL16ab20071", "Jahreslohnzettel mit &Formular L16");
    ui::MenuItem& Lohnzettel2 = Berichte1.Add("Lohnzettel2", "Jahreslohnzettel &ELDA-Datenträger");
    ui::MenuItem& KommunalsteuerJahresbericht1 =
        Berichte1.Add("KommunalsteuerJahresbericht1", "Ko&mmunalsteuererklärung (jährlich)");
    ui::MenuItem& Lohnkonten1 = Berichte1.Add("Lohnkonten1", "Lohn&konten");
    // Hidden together with the start-page label Label43 when the edition lacks lohnkontenDetails.
    ui::MenuItem& LohnkontenDetails1 = Berichte1.Add("LohnkontenDetails1", "Lohnkonten-Details");
    ui::MenuItem& Betriebssummenblatt1 = Berichte1.Add("Betriebssummenblatt1", "&Betriebssummenblatt");
    ui::MenuItem& N3 = Berichte1.Add("N3", "-");
    ui::MenuItem& ArbeitsundLohnbesttigung1 =
        Berichte1.Add("ArbeitsundLohnbesttigung1", "Arbeit&s- und Lohnbestätigung");
    ui::MenuItem& MitarbeiterLohnGehaltsliste1 = Berichte1.Add("MitarbeiterLohnGehaltsliste1", "Lohn- Ge&haltsliste");
    ui::MenuItem& UrlaubsundZeitkonto1 = Berichte1.Add("UrlaubsundZeitkonto1", "Urlaubs- und Zeitkonten");
    ui::MenuItem& MitarbeiterZeiten1 = Berichte1.Add("MitarbeiterZeiten1", "Dienstnehmer-&Zeiten");
    ui::MenuItem& MitarbeiterAdressen1 = Berichte1.Add("MitarbeiterAdressen1", "Dienstnehmer-&Adressen");
    ui::MenuItem& MitarbeiterGeburtstagsliste1 =
        Berichte1.Add("MitarbeiterGeburtstagsliste1", "Dienstnehmer-&Geburtsdaten");
    ui::MenuItem& PersonalListe1 = Berichte1.Add("PersonalListe1", "Dienstnehmer-Da&ten gesamt");

    ui::MenuItem& elektronischebermittlung1 = MainMenu1.Add("elektronischebermittlung1", "&elektronische Übermittlung");
    ui::MenuItem& ELDAOnline1 = elektronischebermittlung1.Add("ELDAOnline1", "ELDA &Online");
    ui::MenuItem& AnAbmeldungvonDienstnehmern1 =
        elektronischebermittlung1.Add("AnAbmeldungvonDienstnehmern1", "An- Abmeldung von Dienstnehmern");
    ui::MenuItem& HilfeZuElda1 = elektronischebermittlung1.Add("HilfeZuElda1", "Hilfe zu Elda");
    ui::MenuItem& ELDAFehlercodes1 = elektronischebermittlung1.Add("ELDAFehlercodes1", "ELDA-Fehlercodes");
    ui::MenuItem& FormularevonBehrdenUSP1 =
        elektronischebermittlung1.Add("FormularevonBehrdenUSP1", "Formulare von Behörden (USP)");
    ui::MenuItem& SozDok1 = elektronischebermittlung1.Add("SozDok1", "SozDok Dokumentation");
    ui::MenuItem& N4 = elektronischebermittlung1.Add("N4", "-");
    ui::MenuItem& Notizen1 = elektronischebermittlung1.Add("Notizen1", "&Notizen");

    ui::MenuItem& Extras1 = MainMenu1.Add("Extras1", "E&xtras");
    ui::MenuItem& Explorerffnen1 = Extras1.Add("Explorerffnen1", "E&xplorer öffnen");
    ui::MenuItem& Lohndatenfreigeben1 = Extras1.Add("Lohndatenfreigeben1", "Lohndaten &freigeben");
    ui::MenuItem& LOGOBerichtebearbeiten1 = Extras1.Add("LOGOBerichtebearbeiten1", "LOGO (für Berichte) bearbeiten");
    ui::MenuItem& Formulare1 = Extras1.Add("Formulare1", "Formulare ...");
    // FormShow sets the caption from the stop-autobackup marker: "einschalten" when the file
    // exists, "ausschalten" otherwise.
    ui::MenuItem& Autobackupausschalten1 = Extras1.Add("Autobackupausschalten1", "Autobackup ausschalten");
    ui::MenuItem& N6 = Extras1.Add("N6", "-");
    ui::MenuItem& meineNotizen1 = Extras1.Add("meineNotizen1", "meine Notizen");
    ui::MenuItem& meinOrdner1 = Extras1.Add("meinOrdner1", "mein Ordner");
    ui::MenuItem& N7 = Extras1.Add("N7", "-");
    ui::MenuItem& wasistmBGM1 = Extras1.Add("wasistmBGM1", "was ist mBGM ?");
    ui::MenuItem& mBGMaktivierendeaktivieren1 = Extras1.Add("mBGMaktivierendeaktivieren1", "mBGM aktivieren/deaktivieren");
    // N8 and the two DSGVO items below, plus DSGVOHandbuch1 in the help menu, are hidden when the
    // edition lacks dsgvoProtokoll.
    ui::MenuItem& N8 = Extras1.Add("N8", "-");
    ui::MenuItem& DSGVODatenlschen1 = Extras1.Add("DSGVODatenlschen1", "DSGVO Daten löschen");
    ui::MenuItem& DSGVOProtokoll1 = Extras1.Add("DSGVOProtokoll1", "DSGVO Protokoll");

    ui::MenuItem& Hilfe1 = MainMenu1.Add("Hilfe1", "&Hilfe");
    ui::MenuItem& StartAssistent1 = Hilfe1.Add("StartAssistent1", "Start-Assistent");
    ui::MenuItem& SchulungsVideos1 = Hilfe1.Add("SchulungsVideos1", "&Schulungs-Videos");
    ui::MenuItem& Handbuch1 = Hilfe1.Add("Handbuch1", "&Handbuch");
    // Its five children are hidden when the edition lacks mbgmHilfemenue. This submenu item is not
    // in that list.
    ui::MenuItem& HilfezurmBGM1 = Hilfe1.Add("HilfezurmBGM1", "mBGM ab 1.1.2019");
    ui::MenuItem& InfoszurmBGM1 = HilfezurmBGM1.Add("InfoszurmBGM1", "Handbuch mBGM");
    ui::MenuItem& BeispieleMapping1 = HilfezurmBGM1.Add("BeispieleMapping1", "Beispiele Mapping 2018 > 2019");
    ui::MenuItem& BeispieleClearingsystemFehlermeldungen1 =
        HilfezurmBGM1.Add("BeispieleClearingsystemFehlermeldungen1", "Beispiele Clearingsystem");
    ui::MenuItem& MappingtabelleExcel1 = HilfezurmBGM1.Add("MappingtabelleExcel1", "Mappingtabelle Excel");
    ui::MenuItem& MappingtabelleCSV1 = HilfezurmBGM1.Add("MappingtabelleCSV1", "Mappingtabelle PDF");
    ui::MenuItem& DSGVOHandbuch1 = Hilfe1.Add("DSGVOHandbuch1", "DSGVO Handbuch");
    ui::MenuItem& HilfezurelektronischenbermittlungELDA1 =
        Hilfe1.Add("HilfezurelektronischenbermittlungELDA1", "Hilfe zur elektronischen Übermittlung (ELDA)");
    ui::MenuItem& Versichertenmeldungen1 = Hilfe1.Add("Versichertenmeldungen1", "Versichertenmeldungen");
    ui::MenuItem& N9 = Hilfe1.Add("N9", "-");
    ui::MenuItem& HilfezuHandbuchffnen1 = Hilfe1.Add("HilfezuHandbuchffnen1", "Support und Hilfe sofort online");
    ui::MenuItem& BestellungperInternet1 = Hilfe1.Add("BestellungperInternet1", "Bestellung per Internet");
    ui::MenuItem& Updates1 = Hilfe1.Add("Updates1", "U&pdates");
    ui::MenuItem& auflaufendeAktualisierungprfen1 =
        Updates1.Add("auflaufendeAktualisierungprfen1", "auf laufende Aktualisierungen und Korrekturen prüfen");
    ui::MenuItem& UpdatesOnlineInformieren1 =
        Updates1.Add("UpdatesOnlineInformieren1", "online über Updates informieren ...");
    ui::MenuItem& InformationenberUpdatespereMailanfordern1 =
        Updates1.Add("InformationenberUpdatespereMailanfordern1", "Update per Mail bestellen ...");
    ui::MenuItem& N10 = Hilfe1.Add("N10", "-");
    ui::MenuItem& Versionsinfo1 = Hilfe1.Add("Versionsinfo1", "Versions-Info");
    ui::MenuItem& OrdnerInfo1 = Hilfe1.Add("OrdnerInfo1", "Ordner-Info");
    ui::MenuItem& Fernwartung1 = Hilfe1.Add("Fernwartung1", "Fernwartung starten");

    // Toolbar ------------------------------------------------------------------
    ui::Panel& ToolBar1 = Add<ui::Panel>("ToolBar1", {0, 0, 1024, 34});
    // Positions follow declaration order: SpeedButton19 at 6, SpeedButton20 at 76 and
    // SpeedButton21 at 144 + 10 = 154.
    ui::Button& SpeedButton19 = Werkzeug("SpeedButton19", "Dienstgeber", "Dienstgeber auswählen");
    ui::Button& SpeedButton20 = Werkzeug("SpeedButton20", "DG-Daten", "Dienstgeber-Daten bearbeiten");
    // A gap of 10 instead of 2 sets off a new group of buttons.
    ui::Button& SpeedButton21 = Werkzeug("SpeedButton21", "Abrechnung", "Dienstnehmer und Abrechnung", 10);
    ui::Button& SpeedButton22 = Werkzeug("SpeedButton22", "Lohnzettel", "Bericht Lohn / Gehaltszettel");
    ui::Button& SpeedButton23 =
        Werkzeug("SpeedButton23", "Überweisung", "Überweisungs- und Buchungsliste Lohn / Gehaltszettel");
    ui::Button& SpeedButton25 = Werkzeug("SpeedButton25", "Beitragsnw.", "Bericht Beitragsnachweisung");
    ui::Button& SpeedButton26 = Werkzeug("SpeedButton26", "LSt DB DZ", "Bericht Lohnsteuer DB DZ Kommunalsteuer");
    ui::Button& SpeedButton24 = Werkzeug("SpeedButton24", "L16", "Jahreslohnzettel mit Formular L16 drucken");
    ui::Button& SpeedButton1 = Werkzeug("SpeedButton1", "L16 ELDA", "Jahreslohnzettel ELDA-Datenträger erstellen");
    ui::Button& SpeedButton27 = Werkzeug("SpeedButton27", "KommSt", "Bericht Kommunalsteuererklärung (jährlich)");
    ui::Button& SpeedButton28 = Werkzeug("SpeedButton28", "Lohnkonten", "Bericht Lohnkonten");
    ui::Button& SpeedButton29 = Werkzeug("SpeedButton29", "Sicherung", "Daten sichern und wiederherstellen", 10);
    ui::Button& SpeedButton31 = Werkzeug("SpeedButton31", "Kalender", "Kalender");
    ui::Button& SpeedButton32 = Werkzeug("SpeedButton32", "Rechner", "Rechner");
    ui::Button& SpeedButton33 = Werkzeug("SpeedButton33", "Dokumente", "gescannte Dokumente anzeigen");
    ui::Button& SpeedButton34 = Werkzeug("SpeedButton34", "Handbuch", "Handbuch");
    ui::Button& SpeedButton2 = Werkzeug("SpeedButton2", "Videos", "Schulungs-Videos ansehen");
    ui::Button& SpeedButton35 =
        Werkzeug("SpeedButton35", "Beenden", "Einstellungen speichern und Programm beenden", 10);
    // Declared last, so it takes the last slot. The constructor hides it.
    ui::Button& SpeedButton7 = Werkzeug("SpeedButton7", "BGN", "fällt mit 2003 weg - Beitragsgrundlagennachweis");

    // Employer line --------------------------------------------------------------
    ui::Panel& Panel1 = Add<ui::Panel>("Panel1", {0, 34, 1024, 44});
    ui::Label& DienstgeberTitelLabel =
        Add<ui::Label>("DienstgeberTitelLabel", {16, 12, 170, 20}, Panel1, "derzeit ausgewählter Dienstgeber:");
    // Its caption is the current employer, set at FormCreate and again whenever the data-open
    // window calls its refresh hook.
    ui::Label& DienstgeberLabel = Add<ui::Label>("DienstgeberLabel", {196, 8, 200, 24}, Panel1);
    // The constructor moves it to 320 pixels left of the screen's right edge.
    ui::Label& Homepage = Add<ui::Label>("Homepage", {700, 12, 300, 20}, Panel1, "brelixon Lohnverrechnung");

    // Start page -------------------------------------------------------------------
    ui::Panel& Panel2 = Add<ui::Panel>("Panel2", {16, 86, 520, 610});
    // Each row's top is kSeitenOben + row * 25, so row 21 (Label20) sits at 533.
    ui::Label& Label1 = Seitentitel("Label1", 0, "Bearbeiten");
    ui::Label& Label5 = Eintrag("Label5", 1, "· Dienstnehmer und Abrechnung");
    ui::Label& Label6 = Eintrag("Label6", 2, "· Dienstgeber-Daten ");
    ui::Label& Label7 = Eintrag("Label7", 3, "· Standort-Daten");
    ui::Label& Label2 = Seitentitel("Label2", 4, "Berichte");
    ui::Label& Label8 = Eintrag("Label8", 5, "· Lohn- Gehaltszettel");
    ui::Label& Label9 = Eintrag("Label9", 6, "· Überweisungs- und Buchungsliste Lohnzettel");
    ui::Label& Label10 = Eintrag("Label10", 7, "· Beitragsnachweisung");
    ui::Label& Label11 = Eintrag("Label11", 8, "· Lohnsteuer DB DZ Kommunalsteuer");
    ui::Label& Label12 = Eintrag("Label12", 9, "· Jahreslohnzettel mit Formular L16");
    ui::Label& Label13 = Eintrag("Label13", 10, "· Jahreslohnzettel ELDA-Datenträger");
    ui::Label& Label14 = Eintrag("Label14", 11, "· Kommunalsteuererklärung (jährlich)");
    ui::Label& Label15 = Eintrag("Label15", 12, "· Lohnkonten");
    // Shares row 12 with Label15, to its right at indent 200, so it gets the narrow 100-pixel
    // width.
    ui::Label& Label43 = Eintrag("Label43", 12, "+ Details", 200);
    ui::Label& Label25 = Eintrag("Label25", 13, "· Betriebssummenblatt");
    ui::Label& Label4 = Seitentitel("Label4", 14, "Listen");
    ui::Label& Label24 = Eintrag("Label24", 15, "· Arbeits- und Lohnbestätigung");
    ui::Label& Label16 = Eintrag("Label16", 16, "· Lohn- Gehaltsliste");
    ui::Label& Label28 = Eintrag("Label28", 17, "· Urlaubs- und Zeitkonten");
    ui::Label& Label17 = Eintrag("Label17", 18, "· Dienstnehmer-Zeiten");
    ui::Label& Label18 = Eintrag("Label18", 19, "· Dienstnehmer-Adressen");
    ui::Label& Label19 = Eintrag("Label19", 20, "· Dienstnehmer-Geburtsdaten");
    ui::Label& Label20 = Eintrag("Label20", 21, "· Dienstnehmer-Daten gesamt");

    // Right-hand column -------------------------------------------------------------
    ui::Image& Image1 = Add<ui::Image>("Image1", {584, 96, 440, 240});
    // Moves up to y 144 when the start picture is hidden.
    ui::Label& Label21 = Add<ui::Label>("Label21", {584, 344, 200, 20}, "Handbuch ...");
    ui::Label& Label3 = Add<ui::Label>("Label3", {584, 376, 120, 20}, "Handbuch");
    ui::Label& Label30 = Add<ui::Label>("Label30", {720, 376, 160, 20}, "Schulungs-Videos");
    ui::Image& Image6 = Add<ui::Image>("Image6", {584, 408, 32, 24});
    // Image6 and this label sit side by side at y 408 and 410.
    ui::Label& VideoLabel = Add<ui::Label>("VideoLabel", {624, 410, 160, 20}, " Schulungs-Videos ");
    // Hidden at construction and shown by FormShow. In update months its colour can change.
    ui::Panel& Panel3 = Add<ui::Panel>("Panel3", {584, 444, 440, 30});
    // Placed inside Panel3, at its right end.
    ui::Label& Label37 = Add<ui::Label>("Label37", {414, 6, 20, 18}, Panel3, " X ");
    // Styled bold and blue in the constructor, unlike the other right-hand labels, which keep the
    // default colour.
    ui::Label& Label45 = Add<ui::Label>("Label45", {584, 490, 300, 20}, "mBGM ab 1.1.2019");
    ui::Label& Label46 = Add<ui::Label>("Label46", {600, 514, 200, 20}, "SV-Infos zur mBGM");
    ui::Label& Label47 = Add<ui::Label>("Label47", {600, 538, 200, 20}, "Handbuch mBGM");
    ui::Label& Label48 = Add<ui::Label>("Label48", {600, 562, 200, 20}, "Support zur mBGM");
    ui::Label& Label35 = Add<ui::Label>("Label35", {584, 600, 260, 20}, "Support und Hilfe sofort online");
    ui::Label& Label36 = Add<ui::Label>("Label36", {584, 624, 200, 20}, "Bestellung");
    // Its bounds decide where FormShow moves ModulNaviImage when the two would overlap.
    ui::Label& Label38 = Add<ui::Label>("Label38", {584, 648, 300, 20}, "Wichtige INFO zu Ihrem Virenscanner!");
    // Starts at y 860. FormShow moves it relative to the window size and shows it only in windows
    // taller than 600.
    ui::Image& ModulNaviImage = Add<ui::Image>("ModulNaviImage", {560, 860, 457, 110});

    // Welcome panel (shown only by the 2017 edition) ----------------------------------
    ui::Panel& StarterPanel = Add<ui::Panel>("StarterPanel", {560, 96, 460, 200});
    ui::Label& StarterTitelLabel =
        Add<ui::Label>("StarterTitelLabel", {16, 12, 400, 20}, StarterPanel, "Willkommen bei brelixon Lohnverrechnung");
    ui::Label& Label41 =
        Add<ui::Label>("Label41", {16, 60, 400, 20}, StarterPanel, "Jetzt Start-Assistent verwenden!");
    ui::Label& Label42 =
        Add<ui::Label>("Label42", {16, 96, 400, 20}, StarterPanel, "Ich habe Erfahrung in der Lohnverrechnung");
    ui::Label& Label39 = Add<ui::Label>("Label39", {16, 160, 100, 20}, StarterPanel, "mehr >>");

    // Developer controls ("developmentToos.cfg") ---------------------------------------
    ui::Label& checkStringLengthLabel =
        Add<ui::Label>("checkStringLengthLabel", {16, 706, 150, 16}, "Datensatzlänge testen >");
    // The constructor also disables it, separately from hiding it.
    ui::Edit& checkStringLengthEdit = Add<ui::Edit>("checkStringLengthEdit", {170, 704, 260, 21});
    ui::Button& Button2 = Add<ui::Button>("Button2", {436, 702, 50, 25}, "Test");
    ui::Button& Button4 = Add<ui::Button>("Button4", {490, 702, 30, 25}, "X");
    // The panel's own children are not in the constructor's disable lists; the constructor
    // disables Button5 separately.
    ui::Panel& DevTestPanel = Add<ui::Panel>("DevTestPanel", {16, 736, 520, 64});
    ui::Label& DevTestLabel =
        Add<ui::Label>("DevTestLabel", {8, 4, 300, 16}, DevTestPanel, "Teilstring (Feld) aus Datensatz auslesen:");
    ui::Label& VonZeichenLabel = Add<ui::Label>("VonZeichenLabel", {8, 36, 70, 16}, DevTestPanel, "Von Zeichen");
    ui::Edit& Edit2 = Add<ui::Edit>("Edit2", {80, 34, 40, 21}, DevTestPanel);
    ui::Label& LaengeLabel = Add<ui::Label>("LaengeLabel", {128, 36, 40, 16}, DevTestPanel, "Länge");
    ui::Edit& Edit3 = Add<ui::Edit>("Edit3", {170, 34, 40, 21}, DevTestPanel);
    ui::Button& Button5 = Add<ui::Button>("Button5", {216, 32, 40, 25}, DevTestPanel, ">>>");
    ui::Edit& Edit1 = Add<ui::Edit>("Edit1", {262, 34, 250, 21}, DevTestPanel);
    // Button1 and Button6 are hidden at construction and not shown by FormShow.
    ui::Button& Button1 = Add<ui::Button>("Button1", {540, 702, 90, 25}, "Konvertieren");
    ui::Button& Button6 = Add<ui::Button>("Button6", {636, 702, 70, 25}, "runden");
    // Hidden at construction and not shown by FormShow.
    ui::Edit& tempClipBoardEdit = Add<ui::Edit>("tempClipBoardEdit", {0, 0, 10, 21});

    // The panel of "DSGVO Daten löschen".
    DsgvoLoeschPanel DsgvoPanel{*this};

private:
    // abstand is the gap in pixels before the button, 2 unless given.
    ui::Button& Werkzeug(const std::string& name, const std::string& text, const std::string& hint, int abstand = 2);
    ui::Label& Seitentitel(const std::string& name, int zeile, const std::string& text);
    // links 16 is the usual indent and selects the wide 360-pixel label; any other value gets 100.
    ui::Label& Eintrag(const std::string& name, int zeile, const std::string& text, int links = 16);
    // Called once by the constructor, after every command control has been disabled.
    void BefehleVerbinden();
};

// The main window of the run. A program fault (std::logic_error) when none
// exists.
THauptmenue& Hauptmenue();
// True from the constructor until the recorded window's destructor runs.
bool HauptmenueVorhanden();

// Installs the help viewer, the calendar and the documents window into the
// windows below the shell that offer them (master-data window, wage-type
// window, report viewer). Run once at start-up.
void HilfsfensterVerbinden();

}  // namespace qz
