// The main window's commands: a table over menu items, speed buttons and
// start-page labels (window, program or document, messages, log entry after
// the action), the automatic-backup and mBGM switches, the notes file, the
// own folder, the start picture, the hover colouring and the developer
// controls.
#include <gtest/gtest.h>

#include "data/begleitprogramme.h"
#include "shell/hauptmenue.h"
#include "shell/kalenderform.h"
#include "shell/startassistent.h"
#include "shell/videoform.h"
#include "start_fixture.h"
#include "ui/clipboard.h"
#include "data/hersteller.h"
#include "programmordner_umgebung.h"

namespace qz {
namespace {

using A = RecordingShell::Aufruf;
using testing::Zeit;

// The content written to Hersteller.cfg before each test, as Key=value lines ending in CRLF. Each
// command looks up its own key. For example, Korrekturen is opened with "_2018.htm" appended, and
// VertriebEMail becomes the recipient of a mailto with a subject.
const char* const kHersteller =
    "Web=hersteller.example\r\n"
    "EMail=info@hersteller.example\r\n"
    "VertriebEMail=verkauf@hersteller.example\r\n"
    "Update=https://hersteller.example/update\r\n"
    "Korrekturen=https://hersteller.example/korrekturen\r\n"
    "Homepage=https://hersteller.example/\r\n"
    "Support=https://hersteller.example/support\r\n"
    "Bestellung=https://hersteller.example/bestellung\r\n"
    "mBGMSupport=https://hersteller.example/mbgm\r\n"
    "Virenscanner=https://hersteller.example/virenscanner\r\n"
    "ELDA=https://elda.example/portal\r\n"
    "USP=https://usp.example/formulare\r\n"
    "SozDok=https://sozdok.example/\r\n"
    "SVmBGM=https://sv.example/mbgm\r\n";

// Shown when Dienstnehmer und Abrechnung is opened while the DEMO employer is current.
const char* const kDemoTipp =
    "Tipp: Für Ihre Lohndaten legen Sie bitte einen neuen Dienstgeber an (im Hauptmenü: Datei / Dienstgeber "
    "auswählen). Derzeit ist der DEMO-Dienstgeber geöffnet.";
// Follows the mBGM switch in the 2018 cases of the table below, but not in the 2017 ones.
const char* const kRestart = "Starten Sie brelixon jetzt neu!";
// The first question of the mBGM switch. Nein ends the command here.
const char* const kMbgmFrage1 =
    "Die monatliche Beitragsgrundlagenmeldung mBGM ersetzt ab 2019 die bisherige Beitragsnachweisung und den "
    "SV-Jahreslohnzettel. Soll die mBGM jetzt testweise aktiviert werden?";
// The second question. In the table below, Nein activates mBGM and Ja does not; in the 2017
// edition, Ja also opens the mBGM manual.
const char* const kMbgmFrage2 = "Wollen Sie jetzt zuerst Informationen über mBGM sehen und später aktivieren?";
const char* const kMbgmAktiviert =
    "mBGM ist jetzt aktiviert und kann jederzeit wieder deaktiviert werden unter \"Extras / mBGM "
    "aktivieren/deaktivieren\".";

// The main window runs with DEMO files, the manufacturer settings above, a fixed clock and a set
// exe name. The folder of that exe name is what Ordner-Info reports. TearDown clears the name so
// no later test sees it.
class Befehle : public testing::StartTest {
protected:
    void SetUp() override {
        StartTest::SetUp();
        DienstgeberDateien("DEMO");
        AktuellerDienstgeber = "DEMO";
        Schreiben("Hersteller.cfg", kHersteller);
        uhr.Setzen(Zeit(2018, 11, 5, 10, 0));
        ui::Anwendung().SetExeName("/opt/qz/QZ2018");
    }
    void TearDown() override {
        ui::Anwendung().SetExeName("");
        StartTest::TearDown();
    }
    // Creates the main window, makes it the main form and shows it. It then clears the messages
    // and windows that showing produced, so each test counts only what its own clicks cause.
    THauptmenue& Zeigen() {
        THauptmenue& h = ui::Anwendung().CreateForm<THauptmenue>();
        ui::Anwendung().SetMainForm(&h);
        h.Show();
        dialoge.log.clear();
        ablauf.gezeigt.clear();
        return h;
    }
    // Resets everything one table case checks: the DEMO.DSP file, messages, shell calls, and the
    // shown and modal window lists. It also hides the two non-modal windows, so each case starts
    // with them hidden.
    void Leeren() {
        std::filesystem::remove("DEMO.DSP");
        dialoge.log.clear();
        shell.aufrufe.clear();
        ablauf.gezeigt.clear();
        ablauf.modal.clear();
        VideosForm().Hide();
        StartAssistentForm().Hide();
    }
};

// One command: what it opens, shows and logs.
struct Fall {
    std::string name;
    // Performs the command on the main window.
    std::function<void(THauptmenue&)> klick;
    // The shell calls expected, in order.
    std::vector<A> aufrufe;
    // The texts of all message boxes expected, in order.
    std::vector<std::string> meldungen;
    std::string fenster;       // window shown modally ('*' in front: not modal)
    std::string protokoll;     // log entry expected after the action
};

// A web or mail address is opened through the shell's address call, a
// document or folder as a file.
A Auf(const std::string& ziel) {
    const bool adresse = ziel.starts_with("http") || ziel.starts_with("HTTP") || ziel.starts_with("mailto:");
    return {adresse ? A::Art::Adresse : A::Art::Oeffnen, ziel, {}};
}

// Each case runs on the same main window, cleared by Leeren. The log entry, when one is expected,
// may appear only after the modal window has closed.
TEST_F(Befehle, JederBefehlOeffnetSeinFensterOderSeinZielUndProtokolliertDanach) {
    THauptmenue& haupt = Zeigen();
    const std::string handbuch = "QZ_Handbuch.pdf", mbgm = "HTML\\mBGM.pdf",
                      meldungPdf = "HTML\\VersichertenMeldungElda.pdf";
    const std::string eldaHilfe = "Wählen Sie bitte im folgenden Fenster das Video >> elektronische Übermittlung ...";
    const std::string logo1 =
        "brelixon öffnet jetzt die Datei \"LOGO.bmp\" mit dem in Ihrer Version von Windows registrierten Programm. "
        "Wählen Sie zur Bearbeitung einen Bild-Editor (z.B. Paint) aus. Wenn Sie Hilfe zum Einfügen Ihres "
        "Firmenlogos benötigen, kontaktieren Sie uns bitte!";
    const std::string logo2 =
        "Die Datei LOGO.bmp existiert nicht. Erstellen Sie bitte eine neue Datei mit Ihrem Bildbearbeitungsprogramm.";
// M(x) builds a click on the member x. It is undefined after the table so it does not leak into
// the rest of the file.
#define M(x) [](THauptmenue& h) { h.x.UserClick(); }
    // Details the table fixes: the Dienstgeberdaten button logs nothing, while the menu item and
    // the label do. The Logo case opens LOGO.bmp and shows both notes, since the file does not
    // exist. The Update-per-Mail case expects the encoded subject after the recipient.
    const std::vector<Fall> faelle{
        {"Dienstnehmer und Abrechnung", M(Personaldaten1), {}, {kDemoTipp}, "TPersForm",
         "Dienstnehmer und Abrechnung öffnen "},
        {"Abrechnung Knopf", M(SpeedButton21), {}, {kDemoTipp}, "TPersForm", "Dienstnehmer und Abrechnung öffnen "},
        {"Abrechnung Startseite", M(Label5), {}, {kDemoTipp}, "TPersForm", "Dienstnehmer und Abrechnung öffnen "},
        {"Dienstgeberdaten", M(Firmendatenbearbeiten1), {}, {}, "TAdresseForm", "Dienstgeberdaten bearbeiten "},
        {"Dienstgeberdaten Startseite", M(Label6), {}, {}, "TAdresseForm", "Dienstgeberdaten bearbeiten "},
        {"Dienstgeberdaten Knopf", M(SpeedButton20), {}, {}, "TAdresseForm", ""},
        {"Dienstgeber auswählen", M(Firmaauswhlen1), {}, {}, "TDatOpenForm", ""},
        {"Dienstgeber Knopf", M(SpeedButton19), {}, {}, "TDatOpenForm", ""},
        {"Dienstgeber neu", M(neu1), {}, {}, "TDatOpenForm", ""},
        {"Dokumente", M(SpeedButton33), {}, {}, "TBuchgBelegForm", ""},
        {"ELDA Online", M(ELDAOnline1), {Auf("https://elda.example/portal")}, {}, "",
         "https://elda.example/portal gestartet "},
        {"An- Abmeldung", M(AnAbmeldungvonDienstnehmern1), {Auf(meldungPdf)}, {}, "", ""},
        {"Versichertenmeldungen", M(Versichertenmeldungen1), {Auf(meldungPdf)}, {}, "", ""},
        {"Hilfe zu Elda", M(HilfeZuElda1), {}, {eldaHilfe}, "*TVideosForm", ""},
        {"Hilfe zur ELDA", M(HilfezurelektronischenbermittlungELDA1), {}, {eldaHilfe}, "*TVideosForm", ""},
        {"ELDA-Fehlercodes", M(ELDAFehlercodes1), {Auf("EldaFehlerCodes.xls")}, {}, "", ""},
        {"USP", M(FormularevonBehrdenUSP1), {Auf("https://usp.example/formulare")}, {}, "", ""},
        {"SozDok", M(SozDok1), {Auf("https://sozdok.example/")}, {}, "", ""},
        {"Logo", M(LOGOBerichtebearbeiten1), {Auf("LOGO.bmp")}, {logo1, logo2}, "", ""},
        {"Formulare", M(Formulare1), {Auf("Formulare\\")}, {}, "", ""},
        {"was ist mBGM", M(wasistmBGM1), {Auf(mbgm)}, {}, "", ""},
        {"Handbuch mBGM", M(InfoszurmBGM1), {Auf(mbgm)}, {}, "", ""},
        {"Handbuch mBGM Startseite", M(Label47), {Auf(mbgm)}, {}, "", ""},
        {"Mapping", M(BeispieleMapping1), {Auf("HTML\\BEISPIELE_Mapping.pdf")}, {}, "", ""},
        {"Clearingsystem", M(BeispieleClearingsystemFehlermeldungen1), {Auf("HTML\\BEISPIELE_Fehlermeldungen.pdf")},
         {}, "", ""},
        {"Mappingtabelle Excel", M(MappingtabelleExcel1), {Auf("MappingTabelleExcel.xls")}, {}, "", ""},
        {"Mappingtabelle PDF", M(MappingtabelleCSV1), {Auf("HTML\\MappingTabelle.pdf")}, {}, "", ""},
        {"DSGVO Handbuch", M(DSGVOHandbuch1), {Auf("HTML\\DSGVO_Handbuch.pdf")}, {}, "", ""},
        {"Handbuch", M(Handbuch1), {Auf(handbuch)}, {}, "", ""},
        {"Handbuch Knopf", M(SpeedButton34), {Auf(handbuch)}, {}, "", ""},
        {"Handbuch Label3", M(Label3), {Auf(handbuch)}, {}, "", ""},
        {"Handbuch Label21", M(Label21), {Auf(handbuch)}, {}, "", ""},
        {"Support", M(HilfezuHandbuchffnen1), {Auf("https://hersteller.example/support")}, {}, "", ""},
        {"Support Startseite", M(Label35), {Auf("https://hersteller.example/support")}, {}, "", ""},
        {"Bestellung", M(BestellungperInternet1), {Auf("https://hersteller.example/bestellung")}, {}, "", ""},
        {"Bestellung Startseite", M(Label36), {Auf("https://hersteller.example/bestellung")}, {}, "", ""},
        {"SV-Infos mBGM", M(Label46), {Auf("https://sv.example/mbgm")}, {}, "", ""},
        {"Support mBGM", M(Label48), {Auf("https://hersteller.example/mbgm")}, {}, "", ""},
        {"Homepage", M(Homepage), {Auf("https://hersteller.example/")}, {}, "", ""},
        {"Updates online", M(UpdatesOnlineInformieren1), {Auf("https://hersteller.example/update")}, {}, "", ""},
        {"Korrekturen", M(auflaufendeAktualisierungprfen1), {Auf("https://hersteller.example/korrekturen_2018.htm")},
         {}, "", ""},
        {"Update per Mail", M(InformationenberUpdatespereMailanfordern1),
         {Auf("mailto:verkauf@hersteller.example?subject=Bestellung%20Update%20QZ%202019&body=Meine-Adresse:")},
         {"Senden Sie bitte eine Mail an verkauf@hersteller.example mit Angabe Ihrer Rechnungs-Adresse ..."}, "", ""},
        {"Versions-Info", M(Versionsinfo1), {}, {"Sie arbeiten mit Version: 2018.11.28 - ZUZ"}, "", ""},
        {"Ordner-Info", M(OrdnerInfo1), {}, {"/opt/qz/"}, "", ""},
        {"Videos", M(SchulungsVideos1), {}, {}, "*TVideosForm", ""},
        {"Videos Knopf", M(SpeedButton2), {}, {}, "*TVideosForm", ""},
        {"Videos Label30", M(Label30), {}, {}, "*TVideosForm", ""},
        {"Videos VideoLabel", M(VideoLabel), {}, {}, "*TVideosForm", ""},
        {"Videos Bild", M(Image6), {}, {}, "*TVideosForm", ""},
        {"Kalender", M(SpeedButton31), {}, {}, "*TKalenderForm", ""},
        {"Rechner", M(SpeedButton32), {{A::Art::Starten, kRechnerProgramme[0], {}}}, {}, "", ""},
        {"Start-Assistent", M(StartAssistent1), {},
         {"Sehen Sie für die ersten Schritte bitte den Start-Assistenten! Klicken Sie auf die einzelnen Punkte um "
          "Start-Infos zu erhalten. Klicken Sie hier zuerst auf [OK]:"},
         "*TStartAssistentForm", ""},
    };
#undef M
    // For a modal window, a callback checks that nothing is logged yet, then closes the window so
    // the click can return. A '*' window is non-modal and is compared with the list of shown
    // windows instead.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Leeren();
        bool geprueft = false;
        if (!f.fenster.empty() && f.fenster[0] != '*') {
            ablauf.BeiModal(f.fenster, [&](ui::Form& fenster) {
                EXPECT_TRUE(Protokoll("DEMO").empty());  // the entry comes after the window
                if (f.name == "Dienstgeber neu") {
                    // Only the new-employer window has to carry this colour in its Edit1.
                    EXPECT_EQ(fenster.Get<ui::Edit>("Edit1").GetColor(), 0xB7FFFFu);
                }
                geprueft = true;
                // Closing ends the modal loop. Without it, the click would not return.
                fenster.Close();
            });
        }
        f.klick(haupt);
        EXPECT_EQ(shell.aufrufe, f.aufrufe);
        EXPECT_EQ(dialoge.Texte(), f.meldungen);
        if (f.fenster.empty()) {
            EXPECT_TRUE(ablauf.modal.empty() && ablauf.gezeigt.empty());
        } else if (f.fenster[0] == '*') {
            EXPECT_EQ(ablauf.gezeigt, std::vector<std::string>{f.fenster.substr(1)});
        } else {
            EXPECT_TRUE(geprueft);
            EXPECT_EQ(ablauf.modal, std::vector<std::string>{f.fenster});
        }
        // Each command writes at most one log entry, and only the cases with a protokoll text
        // write any.
        EXPECT_EQ(Protokoll("DEMO"), f.protokoll.empty() ? std::vector<std::string>{}
                                                          : std::vector<std::string>{f.protokoll});
    }
    // State left behind by the table: Ordner-Info copied its text to the clipboard and to the
    // hidden edit, the video label ended with a white background and its grey font, and the
    // corrections command hid Panel3.
    EXPECT_EQ(Zwischenablage().Text(), "/opt/qz/");
    EXPECT_EQ(haupt.tempClipBoardEdit.Text(), "/opt/qz/");
    EXPECT_EQ(haupt.VideoLabel.GetColor(), ui::clWhite);
    EXPECT_EQ(haupt.VideoLabel.GetFont().color, kVideoLabelGrau);
    EXPECT_FALSE(haupt.Panel3.Visible());  // hidden by the corrections command
}

// Without Hersteller.cfg, the address commands open nothing and log nothing. Panel3's click still
// hides the panel.
TEST_F(Befehle, OhneEingestellteAdresseWirdNichtsGeoeffnetUndNichtsProtokolliert) {
    std::filesystem::remove("Hersteller.cfg");
    THauptmenue& h = Zeigen();
    for (ui::MenuItem* m : {&h.ELDAOnline1, &h.SozDok1, &h.FormularevonBehrdenUSP1, &h.HilfezuHandbuchffnen1,
                            &h.UpdatesOnlineInformieren1}) {
        m->UserClick();
    }
    h.Panel3.UserClick();
    EXPECT_TRUE(shell.aufrufe.empty());
    EXPECT_TRUE(Protokoll("DEMO").empty());
    EXPECT_FALSE(h.Panel3.Visible());
}

// In the 2017 edition, commands that log in 2018 leave no DEMO.DSP file. The mBGM help item opens
// the mBGM manual.
TEST_F(Befehle, EditionVonSiebzehnProtokolliertNichtsUndOeffnetDasMbgmHandbuch) {
    EditionWaehlen(2017);
    Schreiben("keinStartAssistent.opt", "");
    THauptmenue& h = Zeigen();
    ablauf.ImmerBeiModal("TPersForm", [](ui::Form& f) { f.Close(); });
    ablauf.ImmerBeiModal("TAdresseForm", [](ui::Form& f) { f.Close(); });
    h.Personaldaten1.UserClick();
    h.Firmendatenbearbeiten1.UserClick();
    h.ELDAOnline1.UserClick();
    h.HilfezurmBGM1.UserClick();
    EXPECT_FALSE(Existiert("DEMO.DSP"));
    EXPECT_EQ(shell.aufrufe, (std::vector<A>{Auf("https://elda.example/portal"), Auf("HTML\\mBGM.pdf")}));
}

// Nein keeps autobackup on. Ja writes the marker file with its line and switches the caption to
// "einschalten". Clicking again deletes the marker without asking.
TEST_F(Befehle, AutobackupSchalterMitMarkerDateiUndBeschriftung) {
    THauptmenue& h = Zeigen();
    dialoge.Antworten({Antwort::Nein});
    h.Autobackupausschalten1.UserClick();
    EXPECT_FALSE(Existiert("stopAutoBackup.cfg"));
    EXPECT_EQ(h.Autobackupausschalten1.Caption(), "Autobackup ausschalten");

    dialoge.log.clear();
    dialoge.Antworten({Antwort::Ja});
    h.Autobackupausschalten1.UserClick();
    EXPECT_EQ(Lesen("stopAutoBackup.cfg"), "Autobackup ausgeschaltet!\r\n");
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{"Autobackup erhöht die Sicherheit Ihrer Daten. Wollen Sie "
                                                         "Autobackup wirklich ausschalten?",
                                                         "Autobackup wurde ausgeschaltet!"}));
    EXPECT_EQ(h.Autobackupausschalten1.Caption(), "Autobackup einschalten");

    dialoge.log.clear();
    h.Autobackupausschalten1.UserClick();  // back: no question
    EXPECT_FALSE(Existiert("stopAutoBackup.cfg"));
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Autobackup eingeschaltet!"});
    EXPECT_EQ(h.Autobackupausschalten1.Caption(), "Autobackup ausschalten");
}

// Each case starts from a newly created main window in its edition. The marker file decides the
// captions of Label10 and the menu item after the click. Only the 2018 edition adds the restart
// note.
TEST_F(Befehle, MbgmSchalterMitZweiFragenMarkerDateiUndBeschriftungen) {
    struct Fall {
        std::string name;
        int edition;
        bool markerVorher;
        std::vector<Antwort> antworten;
        bool markerNachher;
        std::vector<std::string> texte;
        std::vector<A> aufrufe;
    };
    const std::vector<Fall> faelle{
        {"Ja, Nein schaltet ein", 2018, false, {Antwort::Ja, Antwort::Nein}, true,
         {kMbgmFrage1, kMbgmFrage2, kMbgmAktiviert, kRestart}, {}},
        {"Ja, Ja schaltet nichts", 2018, false, {Antwort::Ja, Antwort::Ja}, false, {kMbgmFrage1, kMbgmFrage2, kRestart},
         {}},
        {"Nein schaltet nichts", 2018, false, {Antwort::Nein}, false, {kMbgmFrage1, kRestart}, {}},
        {"aus", 2018, true, {}, false, {"mBGM ist jetzt deaktiviert!", kRestart}, {}},
        {"2017 Ja, Ja zeigt das Handbuch", 2017, false, {Antwort::Ja, Antwort::Ja}, false, {kMbgmFrage1, kMbgmFrage2},
         {Auf("HTML\\mBGM.pdf")}},
        {"2017 Ja, Nein ohne Neustart", 2017, false, {Antwort::Ja, Antwort::Nein}, true,
         {kMbgmFrage1, kMbgmFrage2, kMbgmAktiviert}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Destroys the forms of the previous round, so Zeigen builds a fresh main window for this
        // edition.
        ui::Anwendung().FreeAll();
        EditionWaehlen(f.edition);
        Schreiben("keinStartAssistent.opt", "");
        std::filesystem::remove(kMbgmAktivDatei);
        THauptmenue& h = Zeigen();
        // Written after the window exists. The click then finds the marker and takes the
        // switch-off path, which asks nothing.
        if (f.markerVorher) Schreiben(kMbgmAktivDatei, "");
        shell.aufrufe.clear();
        // Answers are queued one call at a time in the order the questions come. A case with fewer
        // answers ends before the later questions.
        for (Antwort a : f.antworten) dialoge.Antworten({a});
        h.mBGMaktivierendeaktivieren1.UserClick();
        EXPECT_EQ(Existiert(kMbgmAktivDatei), f.markerNachher);
        // Content is checked only where this click created the marker.
        if (f.markerNachher && !f.markerVorher) {
            EXPECT_EQ(Lesen(kMbgmAktivDatei), "mBGM ist jetzt aktiv!\r\n");
        }
        EXPECT_EQ(dialoge.Texte(), f.texte);
        EXPECT_EQ(shell.aufrufe, f.aufrufe);
        EXPECT_EQ(h.Label10.Caption(), f.markerNachher ? "· mBGM - Monatliche Beitragsgrundlagenmeldung"
                                                       : "· Beitragsnachweisung");
        EXPECT_EQ(h.Beitragsnachweisung1.Caption(),
                  f.markerNachher ? "mBGM - Monatliche Beitragsgrundlagenmeldung" : "Beitragsnachweisung");
    }
}

// The notes file is created with its header only when missing. Text already present survives the
// second click, and the editor is started with the file name both times. The own folder is created
// once, opened with a trailing backslash, and its full path ending in '/' goes to the clipboard.
TEST_F(Befehle, NotizdateiEinmalAngelegtUndEigenerOrdner) {
    THauptmenue& h = Zeigen();
    const testing::Programmordner programme({"vamoTEdit.exe"});
    const A notizen{A::Art::Starten, programme.Datei("vamoTEdit.exe"), {"DEMO_QZ_Notizen.TXT"}};
    h.meineNotizen1.UserClick();
    EXPECT_EQ(Lesen("DEMO_QZ_Notizen.TXT"), "Meine Notizen zu QZ \"DEMO\": \r\n");
    Schreiben("DEMO_QZ_Notizen.TXT", "meine Zeilen");
    h.meineNotizen1.UserClick();
    EXPECT_EQ(Lesen("DEMO_QZ_Notizen.TXT"), "meine Zeilen");
    EXPECT_EQ(shell.aufrufe, (std::vector<A>{notizen, notizen}));

    shell.aufrufe.clear();
    h.meinOrdner1.UserClick();
    EXPECT_TRUE(std::filesystem::is_directory("meinOrdner_QZ_DEMO"));
    EXPECT_EQ(shell.aufrufe, std::vector<A>{Auf("meinOrdner_QZ_DEMO\\")});
    EXPECT_EQ(Zwischenablage().Text(), std::filesystem::current_path().string() + "/meinOrdner_QZ_DEMO/");
    h.meinOrdner1.UserClick();  // exists: opened again
    EXPECT_EQ(shell.aufrufe.size(), 2u);
}

// Records how many boxes were shown when a program starts.
class ZaehlendeShell : public RecordingShell {
public:
    explicit ZaehlendeShell(const ScriptedDialogs& d) : dialoge_(d) {}
    // Stores how many messages had been logged at the moment of the start, then records the call
    // as usual. A value of 1 means exactly one box came before the tool ran.
    bool Starten(const std::string& programm, const std::vector<std::string>& argumente) override {
        meldungenBeimStart.push_back(dialoge_.log.size());
        return RecordingShell::Starten(programm, argumente);
    }
    std::vector<std::size_t> meldungenBeimStart;

private:
    const ScriptedDialogs& dialoge_;
};

// A leading space in the employer name gives one warning before each tool starts. The name is
// still passed unchanged as the argument.
TEST_F(Befehle, LeerzeichenWarnungKommtVorDemStartDesWerkzeugs) {
    THauptmenue& h = Zeigen();
    const testing::Programmordner programme({"Filialpflege.exe", "Stellenpflege.exe", "Buchvorschlag.exe"});
    ZaehlendeShell zaehler(dialoge);
    AktuellerDienstgeber = " DEMO";
    for (ui::MenuItem* m : {&h.StandortDatenbearbeiten1, &h.Kostenstellendatenbearbeiten1, &h.Vorkonierungbearbeiten1}) {
        SCOPED_TRACE(m->Name());
        dialoge.log.clear();
        zaehler.meldungenBeimStart.clear();
        m->UserClick();
        EXPECT_EQ(zaehler.meldungenBeimStart, std::vector<std::size_t>{1});
        EXPECT_EQ(zaehler.aufrufe.back().argumente, std::vector<std::string>{" DEMO"});
    }
}

// Nein keeps the picture and writes no marker, and a single click asks nothing. Ja writes the
// marker, hides the picture and moves Label21 up to 144.
TEST_F(Befehle, StartbildAusblendenMitDoppelklick) {
    THauptmenue& h = Zeigen();
    dialoge.Antworten({Antwort::Nein});
    h.Image1.UserDblClick();
    EXPECT_TRUE(h.Image1.Visible());
    EXPECT_FALSE(Existiert(kOhneStartbildDatei));
    dialoge.Antworten({Antwort::Ja});
    h.Image1.UserClick();  // a single click does nothing
    h.Image1.UserDblClick();
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{"Wollen Sie das Bild wirklich ausblenden?",
                                                         "Wollen Sie das Bild wirklich ausblenden?"}));
    EXPECT_EQ(Lesen(kOhneStartbildDatei), "itsvamo Bild entfernt\r\n");
    EXPECT_FALSE(h.Image1.Visible());
    EXPECT_EQ(h.Label21.Top(), 144);
}

// The first answer, Nein, opens nothing. The second, Ja, opens the Virenscanner address. The
// question names the current folder and offers Ja and Nein. Label37 only hides the update panel.
TEST_F(Befehle, VirenscannerFrageUndUpdateLeiste) {
    THauptmenue& h = Zeigen();
    dialoge.Antworten({Antwort::Nein, Antwort::Ja});
    h.Label38.UserClick();
    h.Label38.UserClick();
    ASSERT_EQ(dialoge.log.size(), 2u);
    EXPECT_EQ(dialoge.log[0].text, "Wichtige INFO zu Ihrem Virenscanner:\r\n\r\nEs wird dringend empfohlen den "
                                   "installierten Virenscanner so zu konfigurieren,\r\ndass das "
                                   "Installationsverzeichnis " +
                                       std::filesystem::current_path().string() +
                                       "\r\nvom Echtzeitscann ausgeschlossen wird.\r\n\r\nDas erhöht die "
                                       "Arbeitsgeschwindigkeit und die Stabilität des Systems.\r\n\r\n\r\nWollen Sie "
                                       "jetzt mehr Details dazu erfahren?");
    EXPECT_EQ(dialoge.log[0].tasten, unsigned{tJa | tNein});
    EXPECT_EQ(shell.aufrufe, std::vector<A>{Auf("https://hersteller.example/virenscanner")});

    shell.aufrufe.clear();
    h.Label37.UserClick();  // " X " only hides the panel
    EXPECT_FALSE(h.Panel3.Visible());
    EXPECT_TRUE(shell.aufrufe.empty());
}

// Moving over a label colours it, and several can stay coloured at once. Moving over Panel2 or the
// main window turns all 20 hover labels white again.
TEST_F(Befehle, StartseiteFaerbtUnterDerMausUndSetztZurueck) {
    THauptmenue& h = Zeigen();
    h.Label5.UserMouseMove(3, 3);
    h.Label7.UserMouseMove(3, 3);
    EXPECT_EQ(h.Label5.GetColor(), kStartseiteHoverFarbe);
    EXPECT_EQ(h.Label7.GetColor(), kStartseiteHoverFarbe);
    EXPECT_EQ(h.Label6.GetColor(), ui::clWhite);
    h.Panel2.UserMouseMove(400, 500);
    for (ui::Label* l : h.HoverLabels()) EXPECT_EQ(l->GetColor(), ui::clWhite) << l->Name();
    EXPECT_EQ(h.HoverLabels().size(), 20u);
    h.Label6.UserMouseMove(3, 3);
    h.UserMouseMove(900, 900);
    EXPECT_EQ(h.Label6.GetColor(), ui::clWhite);
}

// The developer controls appear when the marker file exists. An input answer is queued before the
// window is shown. Button2 reports the length, 7 for "ABCDEFG". Button5 takes a 0-based start and
// a length and cuts at the end: from 6 with length 9 gives "FG", and from 9 gives "".
TEST_F(Befehle, EntwicklerFelder) {
    Schreiben(kDevelopmentToosDatei, "");
    dialoge.Eingaben({"05112018"});
    THauptmenue& h = Zeigen();
    h.checkStringLengthEdit.UserInput("ABCDEFG");
    h.Button2.UserClick();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"7"});
    struct Fall {
        std::string von, laenge, ergebnis;
    };
    for (const Fall& f : {Fall{"3", "2", "CD"}, Fall{"6", "9", "FG"}, Fall{"0", "1", "A"}, Fall{"9", "1", ""}}) {
        h.Edit2.UserInput(f.von);
        h.Edit3.UserInput(f.laenge);
        h.Button5.UserClick();
        EXPECT_EQ(h.Edit1.Text(), f.ergebnis) << f.von << "," << f.laenge;
    }
    h.Edit2.UserInput("x");
    h.Button5.UserClick();
    // "x" is not a number, so the start cannot be converted and an error box is shown.
    EXPECT_EQ(dialoge.log.back().art, ScriptedDialogs::Eintrag::Art::Fehler);  // the conversion error
    h.Button4.UserClick();
    EXPECT_EQ(h.checkStringLengthEdit.Text(), "");
}

}  // namespace
}  // namespace qz

namespace qz {
namespace {

// "Hersteller.cfg" lies in the data folder, often shared: only web and mail
// addresses are opened, encoded; anything else, and a missing line, is
// named in a message, and so is an address or document that no program
// could open.
TEST_F(Befehle, HerstellerAdressenNurWebUndMailKodiert) {
    THauptmenue& h = Zeigen();
    struct Fall {
        std::string zeile;      // the line for "Support" ("" : none)
        std::string geoeffnet;  // "" : nothing opened
        std::string meldung;    // "" : none
    };
    const std::vector<Fall> faelle{
        {"Support=https://hersteller.example/hilfe", "https://hersteller.example/hilfe", ""},
        {"Support=HTTP://hersteller.example", "HTTP://hersteller.example", ""},
        {"Support=www.hersteller.example", "https://www.hersteller.example", ""},
        {"Support=\t www.hersteller.example\t ", "https://www.hersteller.example", ""},
        {"Support=https://hersteller.example/a b\"<x>\x01\xFC", "https://hersteller.example/a%20b%22%3Cx%3E%01%FC", ""},
        {"Support=mailto:hilfe@hersteller.example", "mailto:hilfe@hersteller.example", ""},
        {"Support=file:///etc/passwd", "", AdresseAbgelehntText("file:///etc/passwd", "Support")},
        {"Support=/usr/bin/xterm", "", AdresseAbgelehntText("/usr/bin/xterm", "Support")},
        {"Support=Filialpflege.exe", "", AdresseAbgelehntText("Filialpflege.exe", "Support")},
        {"Support=javascript:alert(1)", "", AdresseAbgelehntText("javascript:alert(1)", "Support")},
        {"Support=smb://server/freigabe", "", AdresseAbgelehntText("smb://server/freigabe", "Support")},
        {"", "", KeineAdresseText("Support")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        Schreiben("Hersteller.cfg", f.zeile + "\r\n");
        dialoge.log.clear();
        shell.aufrufe.clear();
        h.Label35.UserClick();
        EXPECT_EQ(shell.aufrufe, f.geoeffnet.empty() ? std::vector<A>{} : std::vector<A>{Auf(f.geoeffnet)});
        EXPECT_EQ(dialoge.Texte(), f.meldung.empty() ? std::vector<std::string>{}
                                                     : std::vector<std::string>{f.meldung});
    }
    // The message names the file and the expected form of the missing line.
    EXPECT_NE(KeineAdresseText("Support").find("\"Hersteller.cfg\""), std::string::npos);
    EXPECT_NE(KeineAdresseText("Support").find("\"Support=<Adresse>\""), std::string::npos);

    // The mail recipient cannot add recipients or header fields: only the
    // recipient is used.
    Schreiben("Hersteller.cfg", "VertriebEMail=verkauf@hersteller.example?cc=x@y.example&bcc=z@y.example\r\n");
    shell.aufrufe.clear();
    dialoge.log.clear();
    h.InformationenberUpdatespereMailanfordern1.UserClick();
    ASSERT_EQ(shell.aufrufe.size(), 1u);
    const std::string mail = shell.aufrufe[0].ziel;
    EXPECT_EQ(mail.substr(0, mail.find("?subject=")), "mailto:verkauf@hersteller.example");
    EXPECT_EQ(mail.find("?", mail.find("?subject=") + 1), std::string::npos);

    // No address at all: the setting is named, nothing is opened.
    Schreiben("Hersteller.cfg", "Web=hersteller.example\r\n");
    shell.aufrufe.clear();
    dialoge.log.clear();
    h.InformationenberUpdatespereMailanfordern1.UserClick();
    EXPECT_TRUE(shell.aufrufe.empty());
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_NE(dialoge.log[0].text.find("VertriebEMail=<Adresse>"), std::string::npos);
    EXPECT_EQ(dialoge.log[0].text.find("Mail an mit"), std::string::npos);

    // Nothing to open it with: the address or the document's full path.
    shell.ergebnis = false;
    Schreiben("Hersteller.cfg", "Support=https://hersteller.example\r\n");
    dialoge.log.clear();
    h.Label35.UserClick();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{AdresseNichtGeoeffnetText("https://hersteller.example")});
    dialoge.log.clear();
    h.ELDAFehlercodes1.UserClick();
    const std::string voll = (std::filesystem::current_path() / "EldaFehlerCodes.xls").string();
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_EQ(dialoge.log[0].text, DokumentNichtGeoeffnetText("EldaFehlerCodes.xls"));
    EXPECT_NE(dialoge.log[0].text.find(voll), std::string::npos);
    EXPECT_NE(dialoge.log[0].text.find("nicht vorhanden"), std::string::npos);
    Schreiben("EldaFehlerCodes.xls", "x");
    dialoge.log.clear();
    h.Explorerffnen1.UserClick();
    h.ELDAFehlercodes1.UserClick();
    ASSERT_EQ(dialoge.log.size(), 2u);
    EXPECT_NE(dialoge.log[0].text.find("kein Programm"), std::string::npos);
    EXPECT_NE(dialoge.log[1].text.find("kein Programm"), std::string::npos);
    shell.ergebnis = true;
}

}  // namespace
}  // namespace qz
