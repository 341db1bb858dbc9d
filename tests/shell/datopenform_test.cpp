// The employer dialog: create, choose and delete with scripted answers.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/files.h"
#include "data/dienstgeber.h"
#include "data/dsgvo.h"
#include "data/kennworthash.h"
#include "editions/edition.h"
#include "shell/datopenform.h"
#include "shell_fixture.h"

namespace qz {
namespace {

using testing::Zeit;

// This question follows every successful creation. A scripted Ja leads to the master-data form,
// and a Nein skips it.
const std::string kFrageBearbeiten = "Wollen Sie jetzt gleich die Daten des neuen Dienstgebers bearbeiten?";

class DatOpenForm : public testing::ShellTest {
protected:
    // Each test starts with two employers, ALT (with a company name) and DEMO. ALT is current and
    // has been written to and read back from the session, so the session file and the in-memory
    // state agree.
    void SetUp() override {
        ShellTest::SetUp();
        DienstgeberDateien("ALT", "Alt GmbH");
        DienstgeberDateien("DEMO");
        AktuellerDienstgeber = "ALT";
        SitzungSpeichern();
        SitzungLaden();
    }
    // The callback gets the generic form, which is cast to the employer dialog. This is only valid
    // inside BeiModal for "TDatOpenForm".
    static TDatOpenForm& F(ui::Form& f) { return static_cast<TDatOpenForm&>(f); }
    // IndexOfExact returns -1 for a missing entry. The ASSERT then ends only this helper, and the
    // calling test continues without a selection.
    static void Waehlen(TDatOpenForm& f, const std::string& datei) {
        const int i = f.FileListBox1.Items().IndexOfExact(datei);
        ASSERT_GE(i, 0) << datei;
        f.FileListBox1.UserSelect(i);
    }
    // The helper returns only the entry types of the employer's log, in stored order, so tests
    // compare the sequence of actions without timestamps.
    static std::vector<std::string> Protokoll(const std::string& dg) {
        std::vector<std::string> r;
        for (const auto& e : DsgvoProtokollLesen(dg)) r.push_back(e.VorgangTyp);
        return r;
    }
    // The one backup folder made, empty when none.
    static std::string BackupOrdner() {
        if (!std::filesystem::exists("AutoBackup")) return {};
        std::string r;
        // With several subfolders, the last one the iterator yields is returned, and the order is
        // unspecified. Tests therefore clear "AutoBackup" first when they need a definite answer.
        for (const auto& e : std::filesystem::directory_iterator("AutoBackup")) r = e.path().string();
        return r;
    }
};

TEST_F(DatOpenForm, AnlegenVerweigertUngueltigeNamen) {
    struct Fall {
        std::string name;
        std::vector<std::string> texte;
    };
    const std::string kTippen = "Punkte und Sonderzeichen im Dienstgeber-Namen nicht erlaubt!";
    const std::string kFirma = "Punkte und Sonderzeichen im Firma-Namen nicht erlaubt!";
    // Every refused name gets a message, and none creates anything. Names containing dots, path
    // separators, control characters or Windows-forbidden characters produce two messages, one for
    // each wording. Overlong, empty and leading-'-' names produce one message each.
    const std::vector<Fall> faelle = {
        {"NEUNZEICH", {"Dienstgeber-Name maximal 8 Zeichen!"}},
        {"A.B", {kTippen, kFirma}},
        {"../X", {kTippen, kFirma}},
        {"A|B", {kTippen, kFirma}},
        {"A<B>", {kTippen, kFirma}},
        {"A:B", {kTippen, kFirma}},
        {"", {"Bitte geben Sie einen Namen für den neuen Dienstgeber ein!"}},
        {"LANGERNAME1", {"Dienstgeber-Name maximal 8 Zeichen!"}},
        {"/etc/x", {kTippen, kFirma}},
        {"A\nB", {kTippen, kFirma}},
        {"A\x1B", {kTippen, kFirma}},
        {"A\t", {kTippen, kFirma}},  // only blanks are trimmed off a typed name
        {"-rf", {"Ein Dienstgeber-Name darf nicht mit '-' beginnen!"}},
        {"--help", {"Ein Dienstgeber-Name darf nicht mit '-' beginnen!"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Only this case's messages are compared, so the log from earlier cases is dropped.
        dialoge.log.clear();
        ablauf.BeiModal("TDatOpenForm", [&](ui::Form& form) {
            auto& d = F(form);
            // Button1 is disabled while the name field is still empty.
            EXPECT_FALSE(d.Button1.Enabled());
            // "X" is typed first so the field has changed before f.name goes in. Even the empty
            // name then leaves Button1 enabled, and the refusal comes from the click.
            d.Edit1.UserInput("X");
            d.Edit1.UserInput(f.name);
            EXPECT_TRUE(d.Button1.Enabled());
            EXPECT_TRUE(d.Button1.Default());
            d.Button1.UserClick();
            EXPECT_EQ(form.ModalResult(), ui::mrNone);  // stays open
            // Button2 ends the modal run, so DienstgeberDialogZeigen returns and the checks below
            // can look at the unchanged state.
            d.Button2.UserClick();
        });
        DienstgeberDialogZeigen();
        EXPECT_EQ(dialoge.Texte(), f.texte);
        // A refused name must not switch the employer in memory or in the saved session.
        EXPECT_EQ(AktuellerDienstgeber, "ALT");
        EXPECT_EQ(SitzungsDienstgeber(), "ALT");
    }
    // No file, folder or log entry for any of them.
    EXPECT_EQ(DateienSuchen(".", "*.ABR"), (std::vector<std::string>{"ALT.ABR", "DEMO.ABR"}));
    EXPECT_FALSE(Existiert("X"));
    EXPECT_FALSE(Existiert("ALT.DSP"));
}

TEST_F(DatOpenForm, AnlegenMitUndOhneStammdaten) {
    // Both paths through the creation question are run: Nein creates only the files, and Ja also
    // opens the master-data form.
    for (const bool bearbeiten : {false, true}) {
        SCOPED_TRACE(bearbeiten);
        // Names with '-' inside or '_' are allowed, unlike the characters refused above.
        const std::string name = bearbeiten ? "NEU_2" : "NEU-1";
        AktuellerDienstgeber = "ALT";
        dialoge.log.clear();
        ablauf.modal.clear();
        // This is the one scripted answer, given to kFrageBearbeiten.
        dialoge.Antworten({bearbeiten ? Antwort::Ja : Antwort::Nein});
        ablauf.BeiModal("TDatOpenForm", [&](ui::Form& form) {
            EXPECT_EQ(F(form).Edit1.GetColor(), 0xB7FFFFu);  // the command "neu"
            // The surrounding blanks must be trimmed before the name is checked and used, as the
            // label and file names below show.
            F(form).Edit1.UserInput(" " + name + " ");
            F(form).Button1.UserClick();  // leaving the field trims it first
            EXPECT_EQ(F(form).Label4.Caption(), name);
        });
        if (bearbeiten) {
            ablauf.BeiModal("TAdresseForm", [&](ui::Form& form) {
                EXPECT_EQ(form.Get<ui::Edit>("NameEdit").Text(), name);
                form.Get<ui::Edit>("NameEdit").UserInput("Neu & Söhne");
                form.Get<ui::Button>("Button1").UserClick();
            });
        }
        DienstgeberDialogZeigen(true);
        const std::vector<std::string> modal =
            bearbeiten ? std::vector<std::string>{"TDatOpenForm", "TAdresseForm"} : std::vector<std::string>{"TDatOpenForm"};
        EXPECT_EQ(ablauf.modal, modal);
        EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{
                                       "Der Dienstgeber " + name + ". wurde angelegt und zur Bearbeitung ausgewählt",
                                       kFrageBearbeiten}));
        EXPECT_EQ(AktuellerDienstgeber, name);
        EXPECT_EQ(SitzungsDienstgeber(), name);
        // A new employer starts with empty personnel and payroll files.
        EXPECT_EQ(Lesen(name + ".PER"), "");
        EXPECT_EQ(Lesen(name + ".ABR"), "");
        // Saving edited master data leaves the address file exactly twice as large as the unedited
        // one: 8272 bytes against 4136.
        EXPECT_EQ(Lesen(name + ".ADR").size(), bearbeiten ? 8272u : 4136u);
        EXPECT_EQ(Dienstgeberdaten.DGName, bearbeiten ? "Neu & Söhne" : "");
        EXPECT_TRUE(std::filesystem::is_directory("QZ-DOKUMENTE_" + name));
        // The log entry type carries a trailing blank, and creation writes exactly this one entry.
        EXPECT_EQ(Protokoll(name), std::vector<std::string>{"Dienstgeber anlegen "});
    }
}

// The name exists: told so, and nothing more is asked (no employer was
// created whose data could be edited); the dialog stays open.
TEST_F(DatOpenForm, AnlegenEinesVorhandenenBleibtOffenOhneFrageUndProtokoll) {
    DienstgeberDateien("OTHER", "Other");
    ablauf.BeiModal("TDatOpenForm", [](ui::Form& form) {
        F(form).Edit1.UserInput("OTHER");
        // OTHER already exists, so the click neither closes the dialog nor switches the employer.
        F(form).Button1.UserClick();
        EXPECT_EQ(form.ModalResult(), ui::mrNone);
        EXPECT_EQ(F(form).Label4.Caption(), "ALT");
        F(form).SpeedButton2.UserClick();
    });
    DienstgeberDialogZeigen();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Ein Dienstgeber mit diesem Namen existiert bereits!"});
    // Only the employer dialog appeared. A refused creation never reaches the question or the
    // master-data form.
    EXPECT_EQ(ablauf.modal, std::vector<std::string>{"TDatOpenForm"});  // no master-data form either
    EXPECT_EQ(AktuellerDienstgeber, "ALT");
    EXPECT_EQ(Dienstgeberdaten.DGName, "Alt GmbH");
    // A refused creation writes no log entry for either employer.
    EXPECT_FALSE(Existiert("OTHER.DSP"));
    EXPECT_FALSE(Existiert("ALT.DSP"));
}

TEST_F(DatOpenForm, AuswaehlenInDerFestenReihenfolge) {
    // Double-clicking the list entry and pressing Button3 must run the same six steps.
    for (const bool doppelklick : {false, true}) {
        SCOPED_TRACE(doppelklick);
        // Both are removed so the second pass starts without the first pass's backup folder and
        // documents folder.
        std::filesystem::remove_all("AutoBackup");
        std::filesystem::remove_all("QZ-DOKUMENTE_NEU");
        AktuellerDienstgeber = "ALT";
        SitzungSpeichern();
        DienstgeberDateien("NEU", "Neu GmbH");
        // A log record dated 2016-01-01 is written into NEU's log beforehand, so that opening NEU
        // has one old entry to purge.
        const Bytes alt = DsgvoProtokollSatzBilden("alt", Zeit(2016, 1, 1), 1, 0, 0).Kodieren();
        Schreiben("NEU.DSP", std::string(alt.begin(), alt.end()));
        dialoge.log.clear();

        ablauf.BeiModal("TDatOpenForm", [&](ui::Form& form) {
            auto& d = F(form);
            EXPECT_EQ(d.Label4.Caption(), "ALT");
            // Button3 stays disabled until a file is chosen in the list.
            EXPECT_FALSE(d.Button3.Enabled());
            Waehlen(d, "NEU.ABR");
            EXPECT_TRUE(d.Button3.Enabled());
            EXPECT_TRUE(d.Button4.Enabled());
            // Choosing an entry disables Button1, so choosing and creating cannot both be
            // triggered.
            EXPECT_FALSE(d.Button1.Enabled());
            if (doppelklick) {
                d.FileListBox1.UserDblClick();
            } else {
                d.Button3.UserClick();
            }
        });
        DienstgeberDialogZeigen();

        // 1. Backup of the employer current until then, with the session as it was.
        const std::string backup = BackupOrdner();
        // Exactly one backup exists, named with the employer current until then.
        ASSERT_EQ(backup, "AutoBackup/QZ-ALT-20180305-0907-4512");
        EXPECT_TRUE(Existiert(backup + "/ALT.ADR"));
        // The session copy in the backup still names ALT. This proves the backup ran before the
        // session switched to NEU.
        EXPECT_EQ(Lesen(backup + "/Lohnver.LOA").substr(1, 3), "ALT");
        // 2. Session, 3. master data, 4. documents folder, 5. log entry, 6. purge.
        EXPECT_EQ(AktuellerDienstgeber, "NEU");
        EXPECT_EQ(SitzungsDienstgeber(), "NEU");
        EXPECT_EQ(Dienstgeberdaten.DGName, "Neu GmbH");
        EXPECT_TRUE(std::filesystem::is_directory("QZ-DOKUMENTE_NEU"));
        EXPECT_EQ(Protokoll("NEU"), std::vector<std::string>{"Dienstgeber öffnen "});
        // The 2016 record lies before the cut-off 20170305 shown in the message, so exactly 1
        // entry is deleted. The new "Dienstgeber öffnen " entry stays.
        EXPECT_EQ(dialoge.Texte(),
                  std::vector<std::string>{"DSGVO-Protokoll: 1 Einträge vor dem Datum 20170305 gelöscht!"});
    }
}

// A session file of an older version keeps the password as plain text; the
// backup that choosing an employer makes first copies "Lohnver.LOA", which
// by then holds only the hash.
TEST_F(DatOpenForm, KlartextKennwortKommtNieInsBackup) {
    std::string alt = Lesen("Lohnver.LOA");
    // The session file is expected to be exactly 416 bytes, and the offsets below rely on that
    // layout.
    ASSERT_EQ(alt.size(), 416u);
    // The 51-byte field at offset 109 is overwritten with a length byte 0x0b (11), then the 11
    // characters of "Geheim-1234", then 39 zero bytes: 1 + 11 + 39 = 51.
    alt.replace(109, 51, std::string("\x0bGeheim-1234") + std::string(39, '\0'));
    Schreiben("Lohnver.LOA", alt);
    // Reloading the session reads the plain-text password, which must then be replaced by its hash
    // before any backup copies the file.
    SitzungLaden();
    DienstgeberDateien("NEU", "Neu GmbH");
    ablauf.BeiModal("TDatOpenForm", [](ui::Form& form) {
        Waehlen(F(form), "NEU.ABR");
        F(form).Button3.UserClick();
    });
    DienstgeberDialogZeigen();
    const std::string backup = BackupOrdner();
    ASSERT_NE(backup, "");
    // Both the backup copy and the live session file are checked.
    for (const std::string datei : {backup + "/Lohnver.LOA", std::string("Lohnver.LOA")}) {
        const std::string s = Lesen(datei);
        EXPECT_EQ(s.find("Geheim"), std::string::npos) << datei;
        // The length byte at offset 109 gives how many bytes from offset 110 form the stored
        // value. That value must verify the old password without containing it.
        EXPECT_TRUE(KennwortPasst("Geheim-1234", s.substr(110, static_cast<unsigned char>(s[109])))) << datei;
    }
    EXPECT_EQ(AktuellerDienstgeber, "NEU");
}

TEST_F(DatOpenForm, AuswaehlenBrichtBeimErstenFehlerAb) {
    // A step that fails ends the choice: the steps after it do not run.
    struct Fall {
        std::string name;
        bool adrFehlt, ordnerIstDatei;
        std::string dgName;
    };
    // The first case removes NEU's address file, so loading master data fails. The second case
    // puts a file where the documents folder belongs, so creating the folder fails.
    for (const Fall& f : {Fall{"Stammdaten fehlen", true, false, ""}, Fall{"Ordner unmöglich", false, true, "Neu GmbH"}}) {
        SCOPED_TRACE(f.name);
        std::filesystem::remove_all("AutoBackup");
        std::filesystem::remove_all("QZ-DOKUMENTE_NEU");
        AktuellerDienstgeber = "ALT";
        SitzungSpeichern();
        DienstgeberDateien("NEU", "Neu GmbH");
        if (f.adrFehlt) std::filesystem::remove("NEU.ADR");
        if (f.ordnerIstDatei) Schreiben("QZ-DOKUMENTE_NEU", "");
        dialoge.log.clear();
        ablauf.BeiModal("TDatOpenForm", [](ui::Form& form) {
            Waehlen(F(form), "NEU.ABR");
            F(form).Button3.UserClick();
        });
        DienstgeberDialogZeigen();
        // The backup and the session switch come before the failing step, so they have already
        // happened.
        EXPECT_NE(BackupOrdner(), "");
        EXPECT_EQ(SitzungsDienstgeber(), "NEU");
        // Master data stay empty when loading them failed, and they are loaded when only the
        // folder step failed.
        EXPECT_EQ(Dienstgeberdaten.DGName, f.dgName);
        EXPECT_FALSE(std::filesystem::is_directory("QZ-DOKUMENTE_NEU"));
        // No log entry is written in either case, so the log step comes after both failing steps.
        EXPECT_FALSE(Existiert("NEU.DSP"));
        // Exactly one error message is shown, and nothing further is asked.
        ASSERT_EQ(dialoge.log.size(), 1u);
        EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Fehler);
        // The planted file is removed so it does not affect the next case.
        std::filesystem::remove("QZ-DOKUMENTE_NEU");
    }
}

TEST_F(DatOpenForm, LoeschenMitVerweigerungenUndNeuemDialog) {
    // OTHER gets a log file as well, to show that deletion leaves it in place.
    for (const char* s : {"PER", "ABR", "ADR", "STO", "DSP"}) Schreiben(std::string("OTHER.") + s, "x");
    // Only OTHER's deletion asks a question. The first click is answered Nein and the second Ja.
    dialoge.Antworten({Antwort::Nein, Antwort::Ja});
    ablauf.BeiModal("TDatOpenForm", [](ui::Form& form) {
        auto& d = F(form);
        // DEMO and the current employer ALT are refused with a message before any question is
        // asked.
        Waehlen(d, "DEMO.ABR");
        d.Button4.UserClick();
        Waehlen(d, "ALT.ABR");
        d.Button4.UserClick();
        Waehlen(d, "OTHER.ABR");
        d.Button4.UserClick();  // Nein
        EXPECT_TRUE(Existiert("OTHER.PER"));
        EXPECT_EQ(form.ModalResult(), ui::mrNone);
        d.Button4.UserClick();  // Ja
    });
    // After a successful deletion the dialog opens again. The new list no longer shows OTHER, and
    // ALT is still current.
    ablauf.BeiModal("TDatOpenForm", [](ui::Form& form) {
        auto& d = F(form);
        EXPECT_EQ(d.FileListBox1.Items().IndexOfExact("OTHER.ABR"), -1);
        EXPECT_EQ(d.Label4.Caption(), "ALT");
        d.Button2.UserClick();
    });
    DienstgeberDialogZeigen();
    EXPECT_EQ(ablauf.modal, (std::vector<std::string>{"TDatOpenForm", "TDatOpenForm"}));
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{
                                   "DEMO-Dienstgeber kann nicht gelöscht werden!",
                                   "Derzeit ausgewählter Dienstgeber kann nicht gelöscht werden!",
                                   "Dienstgeber OTHER wirklich löschen?",
                                   "Dienstgeber OTHER wirklich löschen?",
                               }));
    for (const char* s : {"PER", "ABR", "ADR", "STO"}) EXPECT_FALSE(Existiert(std::string("OTHER.") + s)) << s;
    // Deletion removes the four data files but keeps the employer's log.
    EXPECT_TRUE(Existiert("OTHER.DSP"));
    EXPECT_TRUE(Existiert("DEMO.PER"));
    EXPECT_TRUE(Existiert("ALT.PER"));
    EXPECT_EQ(AktuellerDienstgeber, "ALT");
}

// Payroll files placed in the working folder by someone else: the list
// shows every "*.ABR", but a name that breaks the employer name rule is
// refused with a message when it is chosen or deleted, before anything uses
// it: the current employer, the session, the documents folders, the log and
// the files stay as they were, and the dialog stays open.
TEST_F(DatOpenForm, FremdeAbrDateienWerdenBeimWaehlenAbgewiesen) {
    struct Fall {
        std::string datei;    // "<name>.ABR" as it lies in the folder
        std::string gezeigt;  // the file name as the message shows it
    };
    // Each file name breaks the employer name rule in a different way. Line breaks and tabs are
    // shown as '?' in the message.
    const std::vector<Fall> faelle = {
        {"LANGERNAME1.ABR", "LANGERNAME1.ABR"},  // more than 8 characters
        {".ABR", ".ABR"},                        // an empty name
        {"-rf.ABR", "-rf.ABR"},                  // would be an option of a started program
        {"--help.ABR", "--help.ABR"},
        {"A\nB.ABR", "A?B.ABR"},                 // a line break
        {"A\tB.ABR", "A?B.ABR"},
        {"A|B.ABR", "A|B.ABR"},  // Windows forbids it
        {"A?B.ABR", "A?B.ABR"},
        {"ALT.X.ABR", "ALT.X.ABR"},  // never the employer "ALT"
    };
    // The rule text is taken from the code under test, so the expected message follows any change
    // to its wording.
    const std::string regel = DienstgeberNameRegel();
    for (const Fall& f : faelle) {
        for (const bool loeschen : {false, true}) {
            SCOPED_TRACE(f.gezeigt + (loeschen ? " loeschen" : " waehlen"));
            // Cutting the 4 characters of ".ABR" gives the employer name; ".ABR" gives an empty
            // name.
            const std::string name = f.datei.substr(0, f.datei.size() - 4);
            // The three data files exist with known contents, so any write to them or deletion of
            // them would show.
            for (const char* s : {".PER", ".ABR", ".ADR"}) Schreiben(name + s, "fremd");
            AktuellerDienstgeber = "ALT";
            SitzungSpeichern();
            DienstgeberDatenLaden();
            // The session file is kept byte for byte so the check below can prove it was not
            // rewritten.
            const std::string sitzung = Lesen("Lohnver.LOA");
            dialoge.log.clear();
            ablauf.modal.clear();
            ablauf.BeiModal("TDatOpenForm", [&](ui::Form& form) {
                auto& d = F(form);
                Waehlen(d, f.datei);
                (loeschen ? d.Button4 : d.Button3).UserClick();
                EXPECT_EQ(form.ModalResult(), ui::mrNone);
                EXPECT_EQ(d.Label4.Caption(), "ALT");
                d.Button2.UserClick();
            });
            DienstgeberDialogZeigen();
            // The dialog is not reopened, which shows that no deletion took place.
            EXPECT_EQ(ablauf.modal, std::vector<std::string>{"TDatOpenForm"});
            EXPECT_EQ(dialoge.Texte(),
                      std::vector<std::string>{"Die Datei \"" + f.gezeigt + "\" kann nicht als Dienstgeber " +
                                               (loeschen ? "gelöscht" : "ausgewählt") + " werden. " + regel +
                                               " Benennen Sie die Dateien dieses Dienstgebers bitte entsprechend um."});
            EXPECT_EQ(AktuellerDienstgeber, "ALT");
            EXPECT_EQ(Lesen("Lohnver.LOA"), sitzung);
            EXPECT_EQ(Dienstgeberdaten.DGName, "Alt GmbH");
            for (const char* s : {".PER", ".ABR", ".ADR"}) EXPECT_EQ(Lesen(name + s), "fremd") << s;
            // Neither a documents folder nor a log file was created under the refused name.
            EXPECT_FALSE(Existiert("QZ-DOKUMENTE_" + name));
            EXPECT_FALSE(Existiert(name + ".DSP"));
            // The files are removed so the next case starts with a clean list.
            for (const char* s : {".PER", ".ABR", ".ADR"}) std::filesystem::remove(name + s);
        }
    }
}

TEST_F(DatOpenForm, Edition2017OhneProtokollUndOhneTrimmen) {
    // Under edition 2017 a choice writes no log and does not trim the typed name. The edition is
    // switched back to 2018 right after the dialog.
    EditionWaehlen(2017);
    DienstgeberDateien("NEU", "Neu GmbH");
    // ALT has a log file, so its absence from the backup below is meaningful.
    Schreiben("ALT.DSP", "x");
    ablauf.BeiModal("TDatOpenForm", [](ui::Form& form) {
        F(form).Edit1.UserInput(" A ");
        Waehlen(F(form), "NEU.ABR");
        // Under 2017, choosing an entry leaves the typed text untouched, including its blanks.
        EXPECT_EQ(F(form).Edit1.Text(), " A ");
        F(form).Button3.UserClick();
    });
    DienstgeberDialogZeigen();
    EditionWaehlen(2018);
    EXPECT_EQ(AktuellerDienstgeber, "NEU");
    EXPECT_FALSE(Existiert("NEU.DSP"));
    EXPECT_FALSE(Existiert(BackupOrdner() + "/ALT.DSP"));  // the 2017 backup leaves the log out
    // The backup was still made; it only omits the log file.
    EXPECT_TRUE(Existiert(BackupOrdner() + "/ALT.PER"));
}

}  // namespace
}  // namespace qz
