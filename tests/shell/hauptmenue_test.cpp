// The main window: created, shown (date-dependent questions with a fixed
// clock, markers, the 2017 differences), closed, and its companion-program
// commands.
#include <gtest/gtest.h>

#include "reportui/berichtsbefehle.h"
#include "reportui/dispatch.h"
#include "reportui/druoptform.h"
#include "shell/hauptmenue.h"
#include "shell/programmstart.h"
#include "start_fixture.h"
#include "data/hersteller.h"
#include "programmordner_umgebung.h"

namespace qz {
namespace {

using testing::Zeit;

// Each case runs against the DEMO employer's files and a fixed clock. The window comes from the
// application's form factory and is shown without being made the main form.
class Hauptfenster : public testing::StartTest {
protected:
    void SetUp() override {
        StartTest::SetUp();
        DienstgeberDateien("DEMO");
        AktuellerDienstgeber = "DEMO";
        uhr.Setzen(Zeit(2018, 11, 5, 10, 0));  // no question, no quarter month
    }
    THauptmenue& Zeigen() {
        THauptmenue& h = ui::Anwendung().CreateForm<THauptmenue>();
        h.Show();
        return h;
    }
    // Frees every form and clears the recorded dialogs and shell calls, so a loop case starts with
    // a fresh window. Files written by an earlier case, and the chosen edition, are not reset.
    void Neu() {
        ui::Anwendung().FreeAll();
        dialoge.log.clear();
        shell.aufrufe.clear();
    }
};

// For the 2018 edition this question appears on 15 Dec 2018, on 10 Jan 2019 and on 10 Dec 2019,
// but not on 15 Nov or 10 Jan 2018. So from December of the edition year on, every checked later
// date asks it.
const std::string kFrage2019 =
    "HINWEIS: Aufgrund gesetzlicher Bestimmungen haben sich die Berechnungsgrundlagen und Datenformate für das neue "
    "Abrechnungs-Jahr 2019 geändert. Wollen Sie sich jetzt über ein Update informieren?";
// The 2017 edition's counterpart appears on 15 Dec 2017 and on 10 Jan 2018, but not on 10 Jan
// 2017.
const std::string kMeldung2018 =
    "HINWEIS: Aufgrund gesetzlicher Bestimmungen haben sich die Berechnungsgrundlagen und Datenformate für das neue "
    "Abrechnungs-Jahr 2018 geändert.";
// In the cases below it is shown on 1 June and on 30 September, but not on 1 October. Only the
// 2018 edition also turns Panel3 to the update colour with it.
const std::string kQuartal = "Prüfen Sie bitte Ihre Software auf laufende Aktualisierungen und Korrekturen!";

TEST_F(Hauptfenster, NeujahrsFrageUndQuartalsHinweisNachDatum) {
    struct Fall {
        int edition;
        Datum heute;
        std::vector<std::string> texte;  // what is shown, in order
        bool gelb;
    };
    const Fall faelle[] = {
        {2018, {2018, 12, 15}, {kFrage2019}, false},
        {2018, {2019, 1, 10}, {kFrage2019}, false},
        {2018, {2019, 12, 10}, {kFrage2019}, false},
        {2018, {2018, 11, 15}, {}, false},
        {2018, {2018, 1, 10}, {}, false},
        {2018, {2018, 6, 1}, {kQuartal}, true},
        {2018, {2018, 9, 30}, {kQuartal}, true},
        {2018, {2018, 10, 1}, {}, false},
        {2017, {2017, 12, 15}, {kMeldung2018}, false},
        {2017, {2018, 1, 10}, {kMeldung2018}, false},
        {2017, {2017, 1, 10}, {}, false},
        {2017, {2017, 6, 1}, {kQuartal}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.edition) + ": " + DateToStr(f.heute));
        Neu();
        // The edition, the marker file and the clock are set before the window is created, because
        // the questions are asked while it is shown.
        EditionWaehlen(f.edition);
        Schreiben("keinStartAssistent.opt", "");
        uhr.Setzen(Zeit(f.heute.jahr, f.heute.monat, f.heute.tag));
        // A single "Nein" is queued. When the question comes it is declined, which is why no shell
        // call may follow.
        dialoge.Antworten({Antwort::Nein});
        THauptmenue& h = Zeigen();
        EXPECT_EQ(dialoge.Texte(), f.texte);
        if (!f.texte.empty() && f.texte[0] == kFrage2019) {
            EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Frage);
            // The question offers exactly the Ja and Nein buttons; the 2018 message of the 2017
            // edition is not checked for this.
            EXPECT_EQ(dialoge.log[0].tasten, unsigned{tJa | tNein});
        }
        EXPECT_TRUE(h.Panel3.Visible());
        EXPECT_EQ(h.Panel3.GetColor() == kAktualisierungFarbe, f.gelb);
        EXPECT_TRUE(shell.aufrufe.empty());
        // Answers not used by a case, for example when nothing was asked, are dropped here so they
        // cannot answer the next case's question.
        dialoge.antworten.clear();
    }
}

TEST_F(Hauptfenster, NeujahrsFrageJaOeffnetDieUpdateSeiteAusDenEinstellungen) {
    uhr.Setzen(Zeit(2018, 12, 15));
    // The pass without a maker's file runs first. Neu leaves files in place, so in the second pass
    // "Hersteller.cfg" exists.
    for (const bool mitSeite : {false, true}) {
        SCOPED_TRACE(mitSeite);
        Neu();
        if (mitSeite) Schreiben("Hersteller.cfg", "Web=hersteller.example\r\nEMail=info@hersteller.example\r\nUpdate=https://hersteller.example/update\r\n");
        dialoge.Antworten({Antwort::Ja});
        Zeigen();
        // Without a page the user is told which setting is missing.
        ASSERT_EQ(dialoge.log.size(), mitSeite ? 2u : 3u);
        EXPECT_NE(dialoge.log[1].text.find("Internet"), std::string::npos);
        if (!mitSeite) EXPECT_EQ(dialoge.log[2].text, KeineAdresseText("Update"));
        if (mitSeite) {
            // The addresses in that text come from the "Web" and "EMail" lines of the file, and
            // the page that is opened comes from its "Update" line.
            EXPECT_NE(dialoge.log[1].text.find("hersteller.example und per E-Mail an info@hersteller.example"),
                      std::string::npos);
            EXPECT_EQ(shell.aufrufe, (std::vector<RecordingShell::Aufruf>{
                                         {RecordingShell::Aufruf::Art::Adresse, "https://hersteller.example/update", {}}}));
        } else {
            EXPECT_TRUE(shell.aufrufe.empty());  // no page is set
        }
    }
}

TEST_F(Hauptfenster, TitelMenueUndUnterschiedeDerEditionen) {
    THauptmenue& h = Zeigen();
    EXPECT_EQ(h.Caption(), "brelixon Lohnverrechnung - Version 2018-ZUZ");
    EXPECT_EQ(h.GetWindowState(), ui::WindowState::Maximized);
    EXPECT_EQ(h.GetColor(), ui::clWhite);
    std::vector<std::string> menues;
    for (const ui::MenuItem* m : h.MainMenu1.Items()) menues.push_back(m->Caption());
    EXPECT_EQ(menues, (std::vector<std::string>{"&Dienstgeber", "&Bearbeiten", "Be&richte",
                                                "&elektronische Übermittlung", "E&xtras", "&Hilfe"}));
    EXPECT_TRUE(h.VorJahrBearbeiten.Visible() && h.N5.Visible());
    EXPECT_EQ(h.VorJahrBearbeiten.Caption(), "Jahr 2017 bearbeiten ...");
    EXPECT_EQ(h.Autobackupausschalten1.Caption(), "Autobackup ausschalten");
    EXPECT_FALSE(h.StarterPanel.Visible());
    EXPECT_TRUE(h.DSGVODatenlschen1.Visible() && h.LohnkontenDetails1.Visible() && h.Label43.Visible());
    // The creation date is the clock's day in DDMMYYYY form: 5 Nov 2018 gives "05112018". It is
    // set even without a prompt.
    EXPECT_EQ(Erstelldatum, "05112018");
    EXPECT_FALSE(h.DevTestPanel.Visible());

    // The 2017 edition.
    Neu();
    EditionWaehlen(2017);
    Schreiben(kDevelopmentToosDatei, "");  // no creation-date prompt in 2017
    Schreiben(kMbgmAktivDatei, "");        // relabels, but no test-mode message
    THauptmenue& alt = Zeigen();
    EXPECT_EQ(alt.Caption(), "brelixon Lohnverrechnung - Version 2017");
    EXPECT_EQ(alt.VorJahrBearbeiten.Caption(), "Jahr 2016 bearbeiten ...");
    EXPECT_TRUE(alt.StarterPanel.Visible());
    // These entries are not shown in the 2017 edition, not even with the mBGM marker that relabels
    // Beitragsnachweisung1.
    EXPECT_FALSE(alt.DSGVODatenlschen1.Visible() || alt.DSGVOProtokoll1.Visible() || alt.LohnkontenDetails1.Visible() ||
                 alt.Label43.Visible() || alt.InfoszurmBGM1.Visible());
    EXPECT_EQ(alt.Beitragsnachweisung1.Caption(), kMbgmBezeichnung);
    EXPECT_TRUE(dialoge.log.empty());
    EXPECT_EQ(Erstelldatum, "05112018");
    EXPECT_TRUE(alt.DevTestPanel.Visible());
    Neu();
    // The 2017 edition takes its own no-start-assistant file; with it the starter panel is hidden.
    Schreiben(Edition2017().keinStartAssistentDatei.c_str(), "");
    EXPECT_FALSE(Zeigen().StarterPanel.Visible());
}

TEST_F(Hauptfenster, ErstelldatumAbfrageNurMitEntwicklerMarker) {
    // The development marker alone brings the prompt in the 2018 edition.
    Schreiben(kDevelopmentToosDatei, "");
    struct Fall {
        std::string eingabe;  // ScriptedDialogs::kAbbruch: cancelled
        std::string datum;
        bool warnung;
    };
    // Any answer is taken as it stands: "1234" is kept but warned about, and a full eight-digit
    // date is not. Cancelling leaves "TTMM2019", which is warned about as well.
    const Fall faelle[] = {
        {"1234", "1234", true},
        {"15122018", "15122018", false},
        {ScriptedDialogs::kAbbruch, "TTMM2019", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datum);
        Neu();
        dialoge.Eingaben({f.eingabe});
        THauptmenue& h = Zeigen();
        ASSERT_FALSE(dialoge.log.empty());
        EXPECT_EQ(dialoge.log[0].titel, "Erstelldatum Zeitreise");
        EXPECT_EQ(dialoge.log[0].text, "Erstelldatum: ");
        EXPECT_EQ(Erstelldatum, f.datum);
        EXPECT_EQ(Enthaelt(dialoge.Texte(), "A C H T U N G  DATUM " + f.datum + " FALSCH"), f.warnung);
        EXPECT_TRUE(h.DevTestPanel.Visible() && h.checkStringLengthEdit.Visible() && h.Button2.Visible() &&
                    h.Button4.Visible());
        // Button6 stays hidden here; the rounding test further down calls its handler directly for
        // this reason.
        EXPECT_FALSE(h.Button1.Visible() || h.Button6.Visible());
    }
}

TEST_F(Hauptfenster, MarkerDateienBeimErzeugenUndZeigen) {
    Schreiben(kMbgmAktivDatei, "");
    Schreiben("stopAutoBackup.cfg", "");
    Schreiben(kOhneStartbildDatei, "");
    Schreiben(kVersDeDatei, "");
    THauptmenue& h = Zeigen();
    EXPECT_EQ(h.Label10.Caption(), "· mBGM - Monatliche Beitragsgrundlagenmeldung");
    EXPECT_EQ(h.Beitragsnachweisung1.Caption(), kMbgmBezeichnung);
    EXPECT_EQ(h.SpeedButton25.Hint(), kMbgmBezeichnung);
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMbgmTestversionMeldung});
    EXPECT_EQ(h.Autobackupausschalten1.Caption(), "Autobackup einschalten");
    EXPECT_FALSE(h.Image1.Visible());
    // This position is checked with all four markers present; the test does not show which of them
    // sets it.
    EXPECT_EQ(h.Label21.Left(), 584);
    EXPECT_EQ(h.Label21.Top(), 144);
    // Module navigator on a 1280 x 1024 screen, moved and widened by "Vers_De.cfg".
    EXPECT_TRUE(h.ModulNaviImage.Visible());
    // With "Vers_De.cfg" the image moves 112 to the right and grows by 112: left 1280 - 720 + 112
    // = 672, width 457 + 112 = 569. Its top, 1024 - 162 = 862, is the same as without the file.
    EXPECT_EQ(h.ModulNaviImage.GetBounds(), (ui::Bounds{1280 - 720 + 112, 1024 - 162, 569, 110}));

    Neu();
    std::filesystem::remove(kVersDeDatei);
    std::filesystem::remove(kMbgmAktivDatei);
    // Without "Vers_De.cfg" the image sits at 1280 - 720 = 560, with the same top of 862 and a
    // width of 457.
    EXPECT_EQ(Zeigen().ModulNaviImage.GetBounds(), (ui::Bounds{560, 862, 457, 110}));
    Neu();
    // The screen values belong to the application and are not reset by Neu, so they are saved here
    // and put back at the end.
    ui::ScreenInfo& schirm = ui::Anwendung().Screen();
    const int hoehe = schirm.height;
    schirm.height = 600;
    // A screen 600 lines high leaves no room, so the image is not shown at all.
    EXPECT_FALSE(Zeigen().ModulNaviImage.Visible());
    // On a screen of 768 lines it starts below the start page's last link.
    Neu();
    schirm.height = 768;
    THauptmenue& niedrig = Zeigen();
    // At 768 lines the image sits 4 pixels below the last link of the start page instead of being
    // counted from the screen's bottom.
    EXPECT_EQ(niedrig.ModulNaviImage.Top(), niedrig.Label38.Top() + niedrig.Label38.Height() + 4);
    // On a screen of 1366 x 768 it fits whole to the right of the links.
    Neu();
    const int breite = schirm.width;
    schirm.width = 1366;
    THauptmenue& breit = Zeigen();
    // At 1366 x 768 the image is again counted from the window's bottom. It lies between the
    // links' right edge and the window's right edge.
    EXPECT_EQ(breit.ModulNaviImage.Top(), breit.Height() - 162);
    EXPECT_GE(breit.ModulNaviImage.Left(), breit.Label38.Left() + breit.Label38.Width());
    EXPECT_LE(breit.ModulNaviImage.Left() + breit.ModulNaviImage.Width(), breit.Width());
    schirm.width = breite;
    schirm.height = hoehe;
}

TEST_F(Hauptfenster, ProtokollWirdBeimZeigenBereinigt) {
    uhr.Setzen(Zeit(2017, 1, 2));
    // The entry dated 2 Jan 2017 is older than the cut-off applied when the window is shown on 5
    // Nov 2018. That one entry is removed and reported, while the 2018 entry stays.
    ASSERT_TRUE(DsgvoProtokollieren("DEMO", "alt"));
    uhr.Setzen(Zeit(2018, 11, 5));
    ASSERT_TRUE(DsgvoProtokollieren("DEMO", "neu"));
    Zeigen();
    EXPECT_EQ(Protokoll("DEMO"), std::vector<std::string>{"neu"});
    ASSERT_EQ(dialoge.log.size(), 1u);
    // rfind with position 0 only matches at the start, so this checks that the message begins with
    // the text; the date at its end is left open.
    EXPECT_EQ(dialoge.log[0].text.rfind("DSGVO-Protokoll: 1 Einträge vor dem Datum ", 0), 0u);
}

TEST_F(Hauptfenster, SchliessenSichertUndErinnertOhneAutobackup) {
    Zeigen().Close();
    // With autobackup on, closing makes exactly one backup and shows nothing.
    EXPECT_EQ(Sicherungen().size(), 1u);
    EXPECT_TRUE(dialoge.log.empty());
    EXPECT_TRUE(ablauf.beendet);

    Neu();
    // The earlier backup folder is removed so that the empty checks in the next two phases see
    // only what those phases create.
    std::filesystem::remove_all("AutoBackup");
    Schreiben("stopAutoBackup.cfg", "");
    Zeigen().Close();
    EXPECT_TRUE(Sicherungen().empty());
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kDatensicherungErinnerung});

    // A backup path file that is refused: the message naming it, no backup,
    // and the window still closes.
    Neu();
    std::filesystem::remove("stopAutoBackup.cfg");
    // The path file is a link to a special file, and it must be refused as no ordinary file rather
    // than read.
    std::filesystem::create_symlink("/proc/self/mem", "AutoBackupPfad.cfg");
    THauptmenue& h = Zeigen();
    h.Close();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{
                                   "Die Datei \"AutoBackupPfad.cfg\" kann nicht gelesen werden: Keine gew\xF6hnliche "
                                   "Datei (Verkn\xFCpfung, Pipe, Ger\xE4t oder Ordner). Autobackup hat keine "
                                   "Sicherungskopien erstellt."});
    EXPECT_TRUE(Sicherungen().empty());
    // The refusal does not stop the window from closing.
    EXPECT_FALSE(h.Visible());
}

TEST_F(Hauptfenster, BeendenSpeichertDieSitzung) {
    // The session is loaded first, so that quitting writes the employer back into a session file
    // that exists.
    SitzungLaden();
    AktuellerDienstgeber = "DEMO";
    THauptmenue& h = Zeigen();
    h.Beenden1.UserClick();
    EXPECT_EQ(SitzungsDienstgeber(), "DEMO");
    EXPECT_FALSE(h.Visible());
    EXPECT_TRUE(ablauf.beendet);
}

TEST_F(Hauptfenster, RundenKnopfZeigtRundungUndZiffernfeld) {
    THauptmenue& h = Zeigen();
    dialoge.log.clear();
    // The 2018 edition shows three texts: the stored real, which is checked only by its leading
    // "290,", then the same digit string twice.
    h.Button6.OnClick(h.Button6);  // never shown: called as the developer would
    ASSERT_EQ(dialoge.log.size(), 3u);
    EXPECT_EQ(dialoge.log[0].text.rfind("290,", 0), 0u);  // the stored real, as it comes
    // The digit string is the rounded amount without a comma, padded with zeros to 11 places:
    // 00000029020 stands for 290,20.
    EXPECT_EQ(dialoge.log[1].text, "00000029020");
    EXPECT_EQ(dialoge.log[2].text, "00000029020");
    Neu();
    EditionWaehlen(2017);
    THauptmenue& h17 = Zeigen();
    dialoge.log.clear();
    h17.Button6.OnClick(h17.Button6);
    // The 2017 edition shows the digit string only once: 12346 for a value beginning with "123,4".
    ASSERT_EQ(dialoge.log.size(), 2u);
    EXPECT_EQ(dialoge.log[0].text.rfind("123,4", 0), 0u);
    EXPECT_EQ(dialoge.log[1].text, "00000012346");
}

TEST_F(Hauptfenster, BefehleOhneFensterBleibenGesperrt) {
    BerichteRegistrieren();
    // A report whose procedure is not registered (the L16 form before 2007).
    BerichtsprozedurenRegister().L16FormularVor2007 = nullptr;
    THauptmenue& h = Zeigen();
    // Only the item whose procedure was removed is disabled. The other report and menu commands
    // checked below stay enabled.
    EXPECT_FALSE(h.JahreslohnzettelaufFormular1.Enabled());
    EXPECT_TRUE(h.SpeedButton22.Enabled() && h.Label8.Enabled());
    for (ui::MenuItem* m : {&h.Beenden1, &h.Firmaauswhlen1, &h.Personaldaten1, &h.DSGVODatenlschen1,
                            &h.Lohndatenfreigeben1, &h.Lohnzettel1}) {
        EXPECT_TRUE(m->Enabled()) << m->Name();
    }
    // A user click on the disabled item must end the test run with Testabbruch.
    EXPECT_THROW(h.JahreslohnzettelaufFormular1.UserClick(), Testabbruch);
}

// Every report command is bound on the main window exactly once, and each
// of its controls runs it: the options dialog then holds the command's
// report key. A command's handler name is its menu item's name and "Click".
TEST_F(Hauptfenster, JederBerichtsbefehlLaeuftUeberSeineSteuerelemente) {
    BerichteRegistrieren();
    THauptmenue& h = Zeigen();
    TDruOptForm& optionen = ui::Anwendung().CreateForm<TDruOptForm>();
    // One counter per report command, indexed by the command's number. at() fails loudly if a
    // control names a command outside the list.
    std::vector<int> bindungen(Berichtsbefehle().size());
    for (const THauptmenue::Berichtssteuerung& s : h.Berichtssteuerungen()) {
        const Berichtsbefehl& b = BerichtsbefehlVon(s.befehl);
        SCOPED_TRACE(b.handler);
        ++bindungen.at(static_cast<std::size_t>(s.befehl));
        if (s.item) {
            EXPECT_EQ(s.item->Name() + "Click", b.handler);
        }
        auto pruefen = [&](const std::string& was, bool gebunden, const std::function<void()>& klick) {
            SCOPED_TRACE(was);
            ASSERT_TRUE(gebunden);
            // The key is emptied before every click and the dialog is cancelled after it, so a key
            // left by an earlier control cannot make a later control pass.
            optionen.BerichtsschluesselSetzen("");
            klick();
            EXPECT_EQ(optionen.Berichtsschluessel(), b.schluessel);
            optionen.AbbrechenClick();
        };
        if (s.item) pruefen(s.item->Name(), s.item->Enabled() && s.item->OnClick, [&] { s.item->OnClick(*s.item); });
        for (ui::Control* c : {s.knopf, s.label}) {
            if (c) pruefen(c->Name(), c->Enabled() && c->OnClick, [c] { c->OnClick(*c); });
        }
        // Every entry has at least one control; the loop above tests only the controls that are
        // present.
        EXPECT_TRUE(s.item || s.knopf || s.label);
    }
    // Every command counted exactly once means that none is missing and none is bound twice.
    EXPECT_EQ(bindungen, std::vector<int>(Berichtsbefehle().size(), 1));
}

TEST_F(Hauptfenster, BegleitprogrammeMitIhrenArgumentenUndProtokoll) {
    using A = RecordingShell::Aufruf;
    THauptmenue& h = Zeigen();
    const std::string vorjahrMeldung =
        "brelixon öffnet jetzt das Fenster für das Abrechnungsjahr 2017. Beachten Sie bitte, dass nachträgliche "
        "Änderungen in den Personaldaten oder Abrechnungen im alten Jahr auch Auswirkungen auf den Datenbestand des "
        "aktuellen Jahres haben können!";
    struct Fall {
        std::string name;
        std::function<void()> klick;
        A aufruf;
        std::vector<std::string> meldungen;
        std::string protokoll;  // empty: no entry
    };
    const std::vector<Fall> faelle{
        {"Datensicherung", [&] { h.PositionIhrerDaten1.UserClick(); }, {A::Art::Starten, "vamoBackup.exe", {"QZ"}}, {},
         "Daten sichern und wiederherstellen "},
        {"Datensicherung Knopf", [&] { h.SpeedButton29.UserClick(); }, {A::Art::Starten, "vamoBackup.exe", {"QZ"}}, {}, ""},
        {"Standorte", [&] { h.StandortDatenbearbeiten1.UserClick(); }, {A::Art::Starten, "Filialpflege.exe", {"DEMO"}},
         {}, "Standortdaten bearbeiten "},
        {"Standorte Startseite", [&] { h.Label7.UserClick(); }, {A::Art::Starten, "Filialpflege.exe", {"DEMO"}}, {}, ""},
        {"Kostenstellen", [&] { h.Kostenstellendatenbearbeiten1.UserClick(); },
         {A::Art::Starten, "Stellenpflege.exe", {"DEMO"}}, {}, "Kostenstellendaten bearbeiten"},
        {"Kontierung", [&] { h.Vorkonierungbearbeiten1.UserClick(); }, {A::Art::Starten, "Buchvorschlag.exe", {"DEMO"}},
         {}, ""},
        {"Vorjahr", [&] { h.VorJahrBearbeiten.UserClick(); }, {A::Art::Starten, "QZ2017.exe", {}}, {vorjahrMeldung},
         "Vorjahresdaten bearbeiten2017"},
        {"Notizen", [&] { h.Notizen1.UserClick(); }, {A::Art::Starten, "vamoTEdit.exe", {"ElUeNoti.TXT"}}, {}, ""},
        {"Fernwartung", [&] { h.Fernwartung1.UserClick(); }, {A::Art::Starten, "TeamViewerQS_de.exe", {"DEMO"}}, {}, ""},
        {"Modul-Navi", [&] { h.ModulNaviImage.UserClick(); }, {A::Art::Starten, "Wegweiser.exe", {"560", "904"}}, {}, ""},
        {"Rechner", [&] { h.SpeedButton32.UserClick(); }, {A::Art::Starten, "gnome-calculator", {}}, {}, ""},
        {"Explorer", [&] { h.Explorerffnen1.UserClick(); },
         {A::Art::Oeffnen, std::filesystem::current_path().string(), {}}, {}, ""},
    };
    // The companion programs are created in a program folder so they can be started.
    // gnome-calculator is not among them and is started by its name.
    const testing::Programmordner programme({"vamoBackup.exe", "Filialpflege.exe", "Stellenpflege.exe",
                                             "Buchvorschlag.exe", "QZ2017.exe", "vamoTEdit.exe",
                                             "TeamViewerQS_de.exe", "Wegweiser.exe"});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Removing the employer's log file before each click means the log holds at most this
        // click's entry.
        std::filesystem::remove("DEMO.DSP");
        dialoge.log.clear();
        shell.aufrufe.clear();
        f.klick();
        // The recorded calls are compared without the program folder, so only the program name and
        // its arguments count.
        EXPECT_EQ(programme.OhneOrdner(shell.aufrufe), std::vector<A>{f.aufruf});
        EXPECT_EQ(dialoge.Texte(), f.meldungen);
        // Only the menu commands write a log entry. The button and start-page link that start the
        // same program write none, and Vorjahr appends the previous year to its entry.
        EXPECT_EQ(Protokoll("DEMO"), f.protokoll.empty() ? std::vector<std::string>{}
                                                          : std::vector<std::string>{f.protokoll});
    }
}

TEST_F(Hauptfenster, LeerzeichenImNamenWarntVorDenWerkzeugen) {
    const testing::Programmordner programme({"Filialpflege.exe", "Stellenpflege.exe", "Buchvorschlag.exe"});
    const std::string warnung =
        "Hinweis: die Daten können wegen eines Leerzeichens im Dateinamen der Datenbank nicht korrekt bearbeitet "
        "werden!";
    THauptmenue& h = Zeigen();
    // The employer is changed after the window is shown, so the commands read the name at click
    // time.
    AktuellerDienstgeber = "DEMO ";
    for (ui::MenuItem* m : {&h.StandortDatenbearbeiten1, &h.Kostenstellendatenbearbeiten1, &h.Vorkonierungbearbeiten1}) {
        SCOPED_TRACE(m->Name());
        dialoge.log.clear();
        shell.aufrufe.clear();
        m->UserClick();
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{warnung});
        ASSERT_EQ(shell.aufrufe.size(), 1u);  // started anyway
        // The name is passed on with its trailing blank and is not trimmed.
        EXPECT_EQ(shell.aufrufe[0].argumente, std::vector<std::string>{"DEMO "});
    }
    dialoge.log.clear();
    // The start-page link starts the same site tool as its menu item but gives no warning.
    h.Label7.UserClick();
    EXPECT_TRUE(dialoge.log.empty());
}

}  // namespace
}  // namespace qz
