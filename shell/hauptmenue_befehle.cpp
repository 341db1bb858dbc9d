// The commands of the main window, bound to their menu items, speed
// buttons and start-page labels. A control gets its command here once the
// window or procedure behind it exists; until then it stays disabled.
#include <cctype>

#include "core/cp1252.h"
#include "core/errors.h"
#include "core/files.h"
#include "core/helpers.h"
#include "data/aktueller_dienstgeber.h"
#include "data/abrechnungsdatei.h"
#include "data/autobackup.h"
#include "data/begleitprogramme.h"
#include "data/dienstgeber.h"
#include "data/dienstgebersatz.h"
#include "data/dsgvo.h"
#include "data/hersteller.h"
#include "data/personaldatei.h"
#include "data/sitzung.h"
#include "editions/edition.h"
#include "elda/eldafelder.h"
#include "elda/eldarahmen.h"
#include "entry/persform.h"
#include "entry/seitenbefehle.h"
#include "entry/rechner_kleinrechner.h"
#include "reportui/berichtsbefehle.h"
#include "reportui/druckshowform.h"
#include "reportui/pdfexport.h"
#include "shell/adresseform.h"
#include "shell/datenform.h"
#include "shell/datopenform.h"
#include "shell/dokumentenordner.h"
#include "shell/hilfeform.h"
#include "shell/hauptmenue.h"
#include "shell/kalenderform.h"
#include "shell/startassistent.h"
#include "shell/videoform.h"
#include "ui/application.h"
#include "ui/clipboard.h"
#include "ui/dialogs.h"
#include "ui/shell.h"

namespace qz {
namespace {

// The log entry of a command (the 2017 edition keeps no log).
void Protokoll(const std::string& vorgang) {
    // Writes the entry under the current employer's name, but only when DSGVO logging is switched
    // on and the current edition supports it; otherwise the call does nothing, so commands can
    // call it unconditionally.
    if (MitDsgvoProtokoll() && AktuelleEdition().dsgvoProtokoll) DsgvoProtokollieren(AktuellerDienstgeber, vorgang);
}

// Before a companion tool works on the employer's files: a name with
// leading or trailing blanks cannot be handled by the tools.
void LeerzeichenWarnung() {
    // Editions without this warning return here, so the companion tools start without any message.
    if (!AktuelleEdition().leerzeichenWarnung) return;
    const std::string& n = AktuellerDienstgeber;
    // The empty check comes first because front() and back() need at least one character. Only the
    // first and last characters count: " Muster" and "Muster " warn, while "Mus ter" does not.
    if (!n.empty() && (n.front() == ' ' || n.back() == ' ')) {
        Dialog().Meldung(
            "Hinweis: die Daten können wegen eines Leerzeichens im Dateinamen der Datenbank nicht korrekt bearbeitet "
            "werden!");
    }
}

// The relative file names passed here by the commands are handed on unchanged.
void Oeffnen(const std::string& ziel) { DokumentOeffnen(ziel); }

// Opens the address set under `schluessel` in "Hersteller.cfg" (only a web
// or mail address; a missing one or one that cannot be opened is named in a
// message). Returns the address when it was opened. The keys of the main
// window:
//   ELDA          the ELDA web portal ("ELDA Online", logged with the address)
//   USP, SozDok   the authorities' form search and the social-insurance documentation
//   SVmBGM        the social insurance's mBGM information page
//   Homepage, Support, Bestellung, mBGMSupport, Virenscanner
//                 the maker's home, support, order, mBGM support and
//                 security-software pages
//   Korrekturen   the maker's corrections page, opened as <address>_<year>.htm
//   VertriebEMail the maker's sales address (else EMail)
std::string AdresseOeffnen(std::string_view schluessel) {
    // A page that was not opened yields an empty string, which the ELDA command uses to skip its
    // log entry.
    return HerstellerAdresseOeffnen(schluessel) ? HerstellerAdresse(schluessel) : std::string();
}

// The support and the sales address: their own settings, else the
// maker's e-mail address.
std::string Mail(std::string_view schluessel) {
    // A key that is present but empty counts as missing. When both this key and the maker's e-mail
    // address are empty, the result is empty, and UpdatePerMail reports that case.
    const std::string eigene = HerstellerAdresse(schluessel);
    return eigene.empty() ? HerstellerEMail() : eigene;
}

void DienstgeberDatenBearbeiten() {
    // The default name must be set before the address form opens, so the form starts on the
    // current employer.
    AdresseNameVorgabe = AktuellerDienstgeber;
    AdresseBearbeiten();
}

void HandbuchOeffnen() { Oeffnen(kHandbuchDatei); }
void MbgmHandbuchOeffnen() { Oeffnen("HTML\\mBGM.pdf"); }
void VersichertenmeldungOeffnen() { Oeffnen("HTML\\VersichertenMeldungElda.pdf"); }

// "mBGM ab 1.1.2019": a menu of its own where the edition has the mBGM help
// items; otherwise it opens the mBGM manual.
void MbgmAb2019() {
    // Where the edition has the mBGM help menu this does nothing; MbgmUmschalten still calls it
    // when the user asks for information first.
    if (!AktuelleEdition().mbgmHilfemenue) MbgmHandbuchOeffnen();
}

void HilfeZuElda() {
    // The hint comes first because the video window opens on a list and the user must pick the
    // video there.
    Dialog().Meldung("Wählen Sie bitte im folgenden Fenster das Video >> elektronische Übermittlung ...");
    VideosZeigen();
}

void UpdatePerMail() {
    const std::string an = Mail("VertriebEMail");
    // Without any sales or e-mail address, the message names the missing key and no mail is
    // started.
    if (an.empty()) {
        Dialog().Meldung(KeineAdresseText("VertriebEMail") + " (Ohne diese Zeile gilt die Zeile \"EMail=<Adresse>\".)");
        return;
    }
    Dialog().Meldung("Senden Sie bitte eine Mail an " + an + " mit Angabe Ihrer Rechnungs-Adresse ...");
    // The subject asks for the next year's update: an edition whose jahr is N gets N+1 in the
    // subject.
    const std::string betreff = "Bestellung Update QZ " + IntToStr(AktuelleEdition().jahr + 1);
    const std::string adresse = MailtoAdresse(an, betreff, "Meine-Adresse:");
    // If the mailto address cannot be handed to the system, the address itself is shown in a
    // message so the user can write the mail by hand.
    if (!SystemShell().AdresseOeffnen(adresse)) Dialog().Meldung(AdresseNichtGeoeffnetText(adresse));
}

void MeineNotizen() {
    // The name is built from the employer, so an employer "Muster" gets "Muster_QZ_Notizen.TXT" in
    // the working folder.
    const std::string datei = AktuellerDienstgeber + "_QZ_" + "Notizen" + ".TXT";
    // The file is created with a header line only when it is missing, so existing notes are never
    // overwritten.
    if (!DateiExistiert(datei))
        DateiErsetzen(datei, "Meine Notizen zu QZ \"" + AktuellerDienstgeber + "\": \r\n");
    NotizenStarten(datei);
}

void MeinOrdner() {
    const std::string ordner = "meinOrdner_QZ_" + AktuellerDienstgeber;
    // The folder name is relative and carries the employer's name; it is opened with a trailing
    // backslash.
    OrdnerAnlegen(ordner);
    OrdnerOeffnen(ordner + "\\");
    // The folder's full path, for pasting into other programs.
    Zwischenablage().SetText(Datenordner() + "/" + ordner + "/");
}

void Virenscanner() {
    const std::string frage = "Wichtige INFO zu Ihrem Virenscanner:\r\n\r\n"
                              "Es wird dringend empfohlen den installierten Virenscanner so zu konfigurieren,\r\n"
                              "dass das Installationsverzeichnis " +
                              Datenordner() +
                              "\r\nvom Echtzeitscann ausgeschlossen wird.\r\n\r\n"
                              "Das erhöht die Arbeitsgeschwindigkeit und die Stabilität des Systems.\r\n\r\n\r\n"
                              "Wollen Sie jetzt mehr Details dazu erfahren?";
    // Only a Yes opens the security-software page; any other answer just closes the question.
    if (Dialog().Frage(frage, Meldungsart::Bestaetigung, tJa | tNein) == Antwort::Ja) AdresseOeffnen("Virenscanner");
}

// Delphi's Copy: `laenge` characters from position `von` (1-based); a start
// before 1 counts as 1, past the end gives nothing.
std::string Teilstring(const std::string& text, int von, int laenge) {
    // Examples: ("abcdef", 0, 3) gives "abc"; ("abcdef", 5, 10) gives "ef" because substr stops at
    // the end; ("abc", 4, 1) gives "", and the guard here keeps substr from throwing on a start
    // past the end.
    if (von < 1) von = 1;
    if (laenge <= 0 || static_cast<std::size_t>(von) > text.size()) return {};
    return text.substr(static_cast<std::size_t>(von - 1), static_cast<std::size_t>(laenge));
}

}  // namespace

void THauptmenue::StartseiteFarbenZuruecksetzen() {
    // Runs on every mouse move over the form and its two panels, so a label keeps its hover colour
    // only until the pointer moves onto the background.
    for (ui::Label* l : HoverLabels()) l->SetColor(ui::clWhite);
}

// The same list is used both to set the hover colour and to reset it, so the two always cover the
// same labels.
std::vector<ui::Label*> THauptmenue::HoverLabels() {
    return {&Label43, &Label5,  &Label6,  &Label7,  &Label8,  &Label9,  &Label10, &Label11, &Label12, &Label13,
            &Label14, &Label15, &Label25, &Label24, &Label16, &Label17, &Label18, &Label19, &Label20, &Label28};
}

// Each row ties one report command to its menu item, speed button and start-page label. A nullptr
// marks a control the report does not have, for example no button or label for the pre-2007 annual
// payslip and only a button for the contribution-base statement. BefehleVerbinden skips these
// entries.
std::vector<THauptmenue::Berichtssteuerung> THauptmenue::Berichtssteuerungen() {
    using B = Berichtsbefehlsart;
    return {
        {B::Lohnzettel, &Lohnzettel1, &SpeedButton22, &Label8},
        {B::Ueberweisungsliste, &berweisungslisteLohnzettel1, &SpeedButton23, &Label9},
        {B::Beitragsnachweisung, &Beitragsnachweisung1, &SpeedButton25, &Label10},
        {B::LohnsteuerDBDZKommunalsteuer, &D1, &SpeedButton26, &Label11},
        {B::JahreslohnzettelVor2007, &JahreslohnzettelaufFormular1, nullptr, nullptr},
        {B::JahreslohnzettelL16, &JahreslohnzettelmitFormularL16ab20071, &SpeedButton24, &Label12},
        {B::ELDALohnzettel, &Lohnzettel2, &SpeedButton1, &Label13},
        {B::Kommunalsteuererklaerung, &KommunalsteuerJahresbericht1, &SpeedButton27, &Label14},
        {B::Lohnkonten, &Lohnkonten1, &SpeedButton28, &Label15},
        {B::LohnkontenDetails, &LohnkontenDetails1, nullptr, &Label43},
        {B::Betriebssummenblatt, &Betriebssummenblatt1, nullptr, &Label25},
        {B::ArbeitsUndLohnbestaetigung, &ArbeitsundLohnbesttigung1, nullptr, &Label24},
        {B::LohnGehaltsliste, &MitarbeiterLohnGehaltsliste1, nullptr, &Label16},
        {B::UrlaubsUndZeitkonten, &UrlaubsundZeitkonto1, nullptr, &Label28},
        {B::DienstnehmerZeiten, &MitarbeiterZeiten1, nullptr, &Label17},
        {B::DienstnehmerAdressen, &MitarbeiterAdressen1, nullptr, &Label18},
        {B::DienstnehmerGeburtsdaten, &MitarbeiterGeburtstagsliste1, nullptr, &Label19},
        {B::DienstnehmerDatenGesamt, &PersonalListe1, nullptr, &Label20},
        {B::Beitragsgrundlagennachweis, nullptr, &SpeedButton7, nullptr},
    };
}

void THauptmenue::MbgmBeschriftungen() {
    // The start-page label and the menu item are switched together; the label keeps its "· "
    // prefix in both modes.
    const bool mbgm = MbgmModusAktiv();
    Label10.SetCaption(mbgm ? std::string("· ") + kMbgmBezeichnung : std::string("· Beitragsnachweisung"));
    Beitragsnachweisung1.SetCaption(mbgm ? std::string(kMbgmBezeichnung) : std::string("Beitragsnachweisung"));
}

void THauptmenue::AutobackupUmschalten() {
    // The marker file being present means autobackup is off, so this branch turns it back on by
    // deleting the file.
    if (DateiExistiert(kStopAutoBackupDatei)) {
        // A failed delete throws before the message and the caption change, so the caption keeps
        // showing the current state.
        if (!DateiLoeschen(kStopAutoBackupDatei))
            throw EInOutError("Die Datei \"" + std::string(kStopAutoBackupDatei) + "\" kann nicht gelöscht werden.");
        Dialog().Meldung("Autobackup eingeschaltet!");
        Autobackupausschalten1.SetCaption("Autobackup ausschalten");
        return;
    }
    // Turning autobackup off needs a Yes; any other answer leaves the marker file absent and the
    // caption unchanged.
    if (Dialog().Frage("Autobackup erhöht die Sicherheit Ihrer Daten. Wollen Sie Autobackup wirklich ausschalten?",
                       Meldungsart::Bestaetigung, tJa | tNein) != Antwort::Ja)
        return;
    DateiErsetzen(kStopAutoBackupDatei, std::string(kAutobackupAusText) + "\r\n");
    Dialog().Meldung("Autobackup wurde ausgeschaltet!");
    // The caption always names the action the next click will take.
    Autobackupausschalten1.SetCaption("Autobackup einschalten");
}

void THauptmenue::MbgmUmschalten() {
    // There are three outcomes: deleting the marker deactivates mBGM, choosing information shows
    // help without a change, and writing the marker activates it.
    if (DateiExistiert(kMbgmAktivDatei)) {
        if (!DateiLoeschen(kMbgmAktivDatei))
            throw EInOutError("Die Datei \"" + std::string(kMbgmAktivDatei) + "\" kann nicht gelöscht werden.");
        Dialog().Meldung("mBGM ist jetzt deaktiviert!");
    } else if (Dialog().Frage("Die monatliche Beitragsgrundlagenmeldung mBGM ersetzt ab 2019 die bisherige "
                              "Beitragsnachweisung und den SV-Jahreslohnzettel. Soll die mBGM jetzt testweise "
                              "aktiviert werden?",
                              Meldungsart::Bestaetigung, tJa | tNein) == Antwort::Ja) {
        if (Dialog().Frage("Wollen Sie jetzt zuerst Informationen über mBGM sehen und später aktivieren?",
                           Meldungsart::Bestaetigung, tJa | tNein) == Antwort::Ja) {
            MbgmAb2019();
        } else {
            DateiErsetzen(kMbgmAktivDatei, std::string(kMbgmAktivText) + "\r\n");
            Dialog().Meldung(
                "mBGM ist jetzt aktiviert und kann jederzeit wieder deaktiviert werden unter \"Extras / mBGM "
                "aktivieren/deaktivieren\".");
        }
    }
    // Captions are refreshed after every outcome, including a No answer that changed nothing.
    MbgmBeschriftungen();
    // In editions that show it, the restart message appears after every call, even when the mode
    // stayed the same.
    if (AktuelleEdition().mbgmTestversionMeldung) Dialog().Meldung("Starten Sie brelixon jetzt neu!");
}

void THauptmenue::StartbildAusblenden() {
    if (Dialog().Frage("Wollen Sie das Bild wirklich ausblenden?", Meldungsart::Bestaetigung, tJa | tNein) !=
        Antwort::Ja)
        return;
    DateiErsetzen(kOhneStartbildDatei, std::string(kOhneStartbildText) + "\r\n");
    Image1.Hide();
    // The label moves to a fixed position and keeps its own width and height.
    Label21.SetBounds(584, 144, Label21.Width(), Label21.Height());
}

void THauptmenue::AktualisierungenPruefen() {
    // Builds the page from the Korrekturen address with "_" + jahr + ".htm" appended.
    HerstellerAdresseOeffnen("Korrekturen", "_" + IntToStr(AktuelleEdition().jahr) + ".htm");
    // The update panel is hidden whether or not the page could be opened.
    Panel3.Hide();
}

void THauptmenue::OrdnerInfo() {
    std::string ordner = ProgrammOrdner();
    // When no program folder is known, the data folder with a trailing slash is used instead.
    if (ordner.empty()) ordner = Datenordner() + "/";
    // The path is put into the hidden edit and selected there, copied to the clipboard and shown,
    // so the user can paste it or read it off.
    tempClipBoardEdit.SetText(ordner);
    tempClipBoardEdit.SelectAll();
    Zwischenablage().SetText(ordner);
    Dialog().Meldung(ordner);
}

void THauptmenue::BefehleVerbinden() {
    // Lambdas capture e by reference, so they read the edition object returned here rather than a
    // copy.
    const Edition& e = AktuelleEdition();

    // Employer menu.
    Befehl(neu1, [] { DienstgeberDialogZeigen(true); });
    Befehl(Firmaauswhlen1, [] { DienstgeberDialogZeigen(false); });
    Befehl(SpeedButton19, [] { DienstgeberDialogZeigen(false); });
    // The command is logged whether or not the user confirms; the session is saved only after the
    // password has actually been changed.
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
    // Menu item and speed button share this lambda, so both save the session before the window
    // closes.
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
        // The menu path warns about blanks and logs the command; the start-page label below starts
        // the same tool without either.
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
        // The message names the previous year, but VorjahrStarten receives the current year
        // e.jahr.
        const std::string vorjahr = IntToStr(e.Vorjahr());
        Dialog().Meldung("brelixon öffnet jetzt das Fenster für das Abrechnungsjahr " + vorjahr +
                         ". Beachten Sie bitte, dass nachträgliche Änderungen in den Personaldaten oder Abrechnungen "
                         "im alten Jahr auch Auswirkungen auf den Datenbestand des aktuellen Jahres haben können!");
        VorjahrStarten(e.jahr);
        // The year is appended directly to the log text, with no space before it.
        Protokoll("Vorjahresdaten bearbeiten" + vorjahr);
    });

    // Report menu, toolbar and start page: each command once its report
    // can be made.
    for (const Berichtssteuerung& s : Berichtssteuerungen()) {
        const Berichtsbefehl& b = BerichtsbefehlVon(s.befehl);
        // Commands whose report cannot be made leave all their controls unbound, so those controls
        // stay disabled.
        if (!BefehlVerfuegbar(b)) continue;
        // Each control present in the row gets the same action object.
        if (s.item) Befehl(*s.item, b.ausfuehren);
        if (s.knopf) Befehl(*s.knopf, b.ausfuehren);
        if (s.label) Befehl(*s.label, b.ausfuehren);
    }

    // Electronic transmission.
    Befehl(ELDAOnline1, [] {
        const std::string adresse = AdresseOeffnen("ELDA");
        // Only a page that was actually opened is logged, together with its address.
        if (!adresse.empty()) Protokoll(adresse + " gestartet ");
    });
    Befehl(AnAbmeldungvonDienstnehmern1, VersichertenmeldungOeffnen);
    Befehl(HilfeZuElda1, HilfeZuElda);
    Befehl(ELDAFehlercodes1, [] { Oeffnen("EldaFehlerCodes.xls"); });
    Befehl(FormularevonBehrdenUSP1, [] { AdresseOeffnen("USP"); });
    Befehl(SozDok1, [] { AdresseOeffnen("SozDok"); });
    Befehl(Notizen1, [] { NotizenStarten("ElUeNoti.TXT"); });

    // Extras.
    Befehl(Explorerffnen1, [] { OrdnerOeffnen(Datenordner()); });
    Befehl(DienstgeberLabel, [] { OrdnerOeffnen(Datenordner()); });
    Befehl(Lohndatenfreigeben1, [] { LohndatenFreigeben(AktuellerDienstgeber, MitDsgvoProtokoll()); });
    Befehl(LOGOBerichtebearbeiten1, LogoBearbeiten);
    Befehl(Formulare1, [] { OrdnerOeffnen("Formulare\\"); });
    Befehl(Autobackupausschalten1, [this] { AutobackupUmschalten(); });
    Befehl(meineNotizen1, MeineNotizen);
    Befehl(meinOrdner1, MeinOrdner);
    Befehl(wasistmBGM1, MbgmHandbuchOeffnen);
    Befehl(mBGMaktivierendeaktivieren1, [this] { MbgmUmschalten(); });
    // The DSGVO menu items get a command only in editions with DSGVO logging; elsewhere they stay
    // disabled.
    if (e.dsgvoProtokoll) {
        Befehl(DSGVODatenlschen1, [this] { DsgvoPanel.DSGVODatenlschen1Click(); });
        Befehl(DSGVOProtokoll1, [] { DsgvoProtokollAbfragen(AktuellerDienstgeber); });
    }

    // Help.
    Befehl(StartAssistent1, [] {
        // The start assistant is set up with true here, while the welcome panel's Label41 passes
        // false and does not show the form itself.
        StartAssistentZeigen(true);
        StartAssistentForm().Show();
    });
    Befehl(SchulungsVideos1, VideosZeigen);
    Befehl(Handbuch1, HandbuchOeffnen);
    // The edition gets either the full mBGM help menu or the single item that falls back to
    // MbgmAb2019.
    if (e.mbgmHilfemenue) {
        Befehl(InfoszurmBGM1, MbgmHandbuchOeffnen);
        Befehl(BeispieleMapping1, [] { Oeffnen("HTML\\BEISPIELE_Mapping.pdf"); });
        Befehl(BeispieleClearingsystemFehlermeldungen1, [] { Oeffnen("HTML\\BEISPIELE_Fehlermeldungen.pdf"); });
        Befehl(MappingtabelleExcel1, [] { Oeffnen("MappingTabelleExcel.xls"); });
        Befehl(MappingtabelleCSV1, [] { Oeffnen("HTML\\MappingTabelle.pdf"); });
    } else {
        Befehl(HilfezurmBGM1, MbgmAb2019);
    }
    if (e.dsgvoProtokoll) Befehl(DSGVOHandbuch1, [] { Oeffnen("HTML\\DSGVO_Handbuch.pdf"); });
    Befehl(HilfezurelektronischenbermittlungELDA1, HilfeZuElda);
    Befehl(Versichertenmeldungen1, VersichertenmeldungOeffnen);
    Befehl(HilfezuHandbuchffnen1, [] { AdresseOeffnen("Support"); });
    Befehl(BestellungperInternet1, [] { AdresseOeffnen("Bestellung"); });
    Befehl(auflaufendeAktualisierungprfen1, [this] { AktualisierungenPruefen(); });
    // This calls the maker lookup directly, so the returned address is not used.
    Befehl(UpdatesOnlineInformieren1, [] { HerstellerAdresseOeffnen("Update"); });
    Befehl(InformationenberUpdatespereMailanfordern1, UpdatePerMail);
    Befehl(Versionsinfo1, [&e] { Dialog().Meldung("Sie arbeiten mit Version: " + e.versionstext); });
    Befehl(OrdnerInfo1, [this] { OrdnerInfo(); });
    Befehl(Fernwartung1, [] { FernwartungStarten(AktuellerDienstgeber); });

    // Toolbar.
    Befehl(SpeedButton31, [] { KalenderZeigen(); });
    Befehl(SpeedButton32, [] { RechnerStarten(); });
    Befehl(SpeedButton33, BelegeAnzeigen);
    Befehl(SpeedButton34, HandbuchOeffnen);
    Befehl(SpeedButton2, VideosZeigen);

    // Start page and right-hand column.
    Befehl(Label3, HandbuchOeffnen);
    Befehl(Label21, HandbuchOeffnen);
    Befehl(Label30, VideosZeigen);
    // VideoLabel and Image6 share this lambda; after the video window opens, the label is
    // repainted in white with grey text.
    const auto videoLabel = [this] {
        VideosZeigen();
        VideoLabel.SetColor(ui::clWhite);
        VideoLabel.SetFontColor(kVideoLabelGrau);
    };
    Befehl(VideoLabel, videoLabel);
    Befehl(Image6, videoLabel);
    Befehl(Label35, [] { AdresseOeffnen("Support"); });
    Befehl(Label36, [] { AdresseOeffnen("Bestellung"); });
    Befehl(Label38, Virenscanner);
    Befehl(Label46, [] { AdresseOeffnen("SVmBGM"); });
    Befehl(Label47, MbgmHandbuchOeffnen);
    Befehl(Label48, [] { AdresseOeffnen("mBGMSupport"); });
    Befehl(Homepage, [] { AdresseOeffnen("Homepage"); });
    // The empty command only enables the image; a single click does nothing.
    Befehl(Image1, [] {});
    // A double click asks before hiding the start image.
    Image1.OnDblClick = [this](ui::Control&) { StartbildAusblenden(); };
    Befehl(Panel3, [this] { AktualisierungenPruefen(); });
    Befehl(Label37, [this] { Panel3.Hide(); });
    // The navigator receives the main window's current width and height.
    Befehl(ModulNaviImage, [this] { WegweiserStarten(Width(), Height()); });

    // Welcome panel (where the edition shows it).
    Befehl(Label41, [] { StartAssistentZeigen(false); });
    Befehl(Label42, [this] { StarterPanel.Hide(); });
    Befehl(Label39, VideosZeigen);

    // Hover colouring of the start page.
    for (ui::Label* l : HoverLabels()) {
        // Entering a label gives it the hover colour; the reset handlers below turn it back to
        // white.
        l->OnMouseMove = [](ui::Control& c, int, int) { c.SetColor(kStartseiteHoverFarbe); };
    }
    const auto zuruecksetzen = [this](ui::Control&, int, int) { StartseiteFarbenZuruecksetzen(); };
    // The form and both panels share one reset handler that repaints every hover label.
    OnMouseMove = zuruecksetzen;
    Panel1.OnMouseMove = zuruecksetzen;
    Panel2.OnMouseMove = zuruecksetzen;

    // Developer controls.
    checkStringLengthEdit.SetEnabled(true);
    Befehl(Button2, [this] {
        // std::string::size counts bytes, so in a multi-byte encoding the number can exceed the
        // visible character count.
        Dialog().Meldung(IntToStr(static_cast<std::int64_t>(checkStringLengthEdit.Text().size())));
    });
    Befehl(Button4, [this] { checkStringLengthEdit.SetText(""); });
    Befehl(Button5, [this] {
        // Edit2 supplies the 1-based start and Edit3 the length, both passed to Teilstring.
        Edit1.SetText(Teilstring(checkStringLengthEdit.Text(), StrToInt(Edit2.Text()), StrToInt(Edit3.Text())));
    });
    Befehl(Button1, [] {
        // The personnel file is converted first, then the payroll file, both for the current
        // employer.
        PersonaldateiKonvertieren(AktuellerDienstgeber);
        AbrechnungsdateiKonvertieren(AktuellerDienstgeber);
    });
    // Rounding and the signed digit field on sample amounts.
    Befehl(Button6, [] {
        const std::vector<long double>& beispiele = AktuelleEdition().rundungsbeispiele;
        // An empty sample list shows no message at all.
        for (std::size_t i = 0; i < beispiele.size(); ++i) {
            // Only the first sample is also shown rounded to two places through Real48, before its
            // digit field.
            if (i == 0) Dialog().Meldung(FloatToStr(static_cast<long double>(AufZweiStellenRunden(Real48(beispiele[0])))));
            // Every sample is shown as a signed digit field with 2 decimals and width 11.
            Dialog().Meldung(BetragZiffernMitVorzeichen(beispiele[i], 2, 11));
        }
    });
}

// Fills the static hooks of other forms with the shell's functions; it must run before those forms
// use their hooks.
void HilfsfensterVerbinden() {
    TAdresseForm::HilfeOeffnen = [](const std::string& datei, const std::string& titel, int links, int oben) {
        HilfeZeigen(datei, titel, links, oben);
    };
    TPersFormLohnarten::HilfeAnzeigen = [](const std::string& datei, const std::string& titel) {
        // The wage-type help has no position of its own and always opens at 5, 5.
        HilfeZeigen(datei, titel, 5, 5);
    };
    TDruckShowForm::KalenderOeffnen = [] { KalenderZeigen(); };
    TKleinrechnerForm::KalenderOeffnen = [] { KalenderZeigen(); };
    TDruckShowForm::BelegeAnzeigen = BelegeAnzeigen;
    TDruckShowForm::PdfExport = PdfExportieren;
    PersFormDienstgeberdatenOeffnen = AdresseBearbeiten;
    PersFormVideosOeffnen = VideosZeigen;
}

}  // namespace qz
