// The ELDA writers beside another program that holds the payroll or the
// employee file for a moment. Each command runs as the clerk starts it
// (the report command and "OK" of the options dialog, or the notice panel's
// create button), and one call on the file is refused: its open with EACCES,
// or its lock as a flock held by another program (EWOULDBLOCK), at each
// such call of the command in turn, in the missing-payroll check, in either
// pass of the mBGM or in the save before a notice. Whatever call it hits:
// no file in "ELDA", no offer of the folder (no question at all), no report
// shown, and one message (naming the file, for the report writers).
// Besides, another process that really holds the payroll file's lock.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "anderer_prozess.h"
#include "beispiel_dienstnehmer.h"
#include "data/abrechnungsdatei.h"
#include "data/aktueller_dienstgeber.h"
#include "data/personaldatei.h"
#include "editions/edition.h"
#include "elda/eldarahmen.h"
#include "elda/mbgm.h"
#include "entry/persform.h"
#include "fehlerinjektion/dateiaufrufe.h"
#include "fehlerinjektion/firma.h"
#include "fehlerinjektion/umgebung.h"
#include "reports/berichtsrahmen.h"
#include "reports/lohnberichte.h"
#include "reportui/berichtanzeigen.h"
#include "reportui/berichtsbefehle.h"
#include "reportui/dispatch.h"
#include "reportui/druoptform.h"
#include "temp_arbeitsordner.h"
#include "ui/application.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/test_runner.h"

namespace qz::fi {
namespace {

using Eintrag = ScriptedDialogs::Eintrag;

// The files below "ELDA".
std::vector<std::string> EldaDateien() {
    std::vector<std::string> namen;
    if (fs::exists("ELDA"))
        for (const auto& e : fs::directory_iterator("ELDA")) namen.push_back(e.path().filename().string());
    return namen;
}

int Betrachter(const ui::TestAblauf& ablauf) {
    return static_cast<int>(std::count(ablauf.gezeigt.begin(), ablauf.gezeigt.end(), "TDruckShowForm"));
}

// One command as the clerk runs it (after `vorbereiten`, when given);
// a question is answered No.
struct Schreiber {
    const char* name;
    int edition;
    bool mbgmModus;
    bool bericht;        // the command ends with the report viewer
    bool nenntDatei;     // its message names the file (the notices' save
                         // reports with the payroll screen's own message)
    std::function<void(Schirmlauf&, const std::string& jahr)> befehl;
    std::function<void(Schirmlauf&)> vorbereiten;
};

// The report options of a run: "ELDA-Datenträger erstellen" ticked.
void Optionen(const std::string& jahr, const char* von, const char* bis) {
    TDruOptForm& f = DruOptForm();
    f.AbfrageJahrEdit.SetText(jahr);
    f.AbfrageMonatVonEdit.SetText(von);
    f.AbfrageMonatBisEdit.SetText(bis);
    f.nurEinePersNrEdit.SetText("");
    f.ELDADateiCheckBox.SetChecked(true);
}

void Beitragsmeldung(Schirmlauf&, const std::string& jahr) {
    BeitragsnachweisungBefehl();
    Optionen(jahr, "3", "3");
    TDruOptForm& f = DruOptForm();
    f.ELDASatzartComboBox.SetText("Beitragsnachweisung");
    for (ui::Edit* e : {&f.N64Edit, &f.AufloesAbgEdit, &f.unbezUrlEdit}) e->SetText("0");
    f.druckOK.UserClick();
}

void Lohnzettel(Schirmlauf&, const std::string& jahr) {
    ELDALohnzettelBefehl();
    Optionen(jahr, "1", "12");
    DruOptForm().druckOK.UserClick();
}

// The notice of employee 1 from the payroll screen's panel: the screen
// loaded, the panel filled, then its create button.
void MeldungVorbereiten(Schirmlauf& s) {
    TPersForm& f = s.Schirm();
    f.DienstnehmerLaden(1);
    f.Get<ui::Button>("BitBtn1").UserClick();
    f.Meldung().ComboBox1.UserSelect(1);
    f.SVNrEdit.SetText("1237010180");
}
void Meldung(Schirmlauf& s, const std::string&) { s.form->Meldung().BitBtn2.UserClick(); }

const Schreiber kSchreiber[] = {
    {"mBGM", 2018, true, true, true, Beitragsmeldung},
    {"mBGM 2017", 2017, true, true, true, Beitragsmeldung},
    {"Beitragsnachweisung", 2018, false, true, true, Beitragsmeldung},
    {"Lohnzettel", 2018, false, false, true, Lohnzettel},
    {"Versichertenmeldung", 2018, false, false, false, Meldung, MeldungVorbereiten},
    {"reduzierte Versichertenmeldung", 2018, true, false, false, Meldung, MeldungVorbereiten},
};

struct Verweigerungsart {
    const char* name;
    const char* datei;
    Aufruf aufruf;
    int fehler;
};
const Verweigerungsart kArten[] = {
    {"open FIRMA.ABR EACCES", "FIRMA.ABR", Aufruf::Oeffnen, EACCES},
    {"flock FIRMA.ABR gehalten", "FIRMA.ABR", Aufruf::Sperren, EWOULDBLOCK},
    {"open FIRMA.PER EACCES", "FIRMA.PER", Aufruf::Oeffnen, EACCES},
    {"flock FIRMA.PER gehalten", "FIRMA.PER", Aufruf::Sperren, EWOULDBLOCK},
};

// A message that tells which file could not be read.
bool NenntDatei(const std::string& text, const std::string& datei) {
    const char* art = datei == "FIRMA.ABR" ? "Abrechnungsdatei" : "Personaldatei";
    return text.find(datei) != std::string::npos || text.find(art) != std::string::npos;
}

class EldaNachVerweigerung : public BerichtsTest {
protected:
    void SetUp() override {
        Betreten("qzeldaverweigert");
        BerichteEinrichten();
        // Employee 1 with a payroll of March 2017 and one of March 2018.
        FirmaAnlegen({testing::BeispielDienstnehmer(1, "Auer")}, {Maerzabrechnung(1, 2017), Maerzabrechnung(1, 2018)});
        grundstand_ = StandLesen(".");
    }

    // The data folder as set up, with or without mBGM mode, the edition chosen.
    void Ausgangslage(const Schreiber& w) {
        StandHerstellen(".", grundstand_);
        if (w.mbgmModus) testing::InhaltSchreiben("mBGMaktiv.cfg", "");
        EditionWaehlen(w.edition);
    }

    Stand grundstand_;
};

TEST_F(EldaNachVerweigerung, KeineDateiKeinAngebotEineMeldung) {
    int laeufe = 0;
    int fehlerhaft = 0;
    for (const Schreiber& w : kSchreiber) {
        int aufrufeDesSchreibers = 0;
        for (const Verweigerungsart& art : kArten) {
            SCOPED_TRACE(std::string(w.name) + ", " + art.name);
            // The command undisturbed: its file, its question, how often it
            // opens or locks the file.
            Ausgangslage(w);
            int aufrufe = 0;
            {
                Schirmlauf s;
                if (w.vorbereiten) w.vorbereiten(s);
                s.dialoge.log.clear();
                s.dialoge.Antworten({Antwort::Nein});
                Verweigern({art.datei, art.aufruf, art.fehler, 1, INT_MAX});
                w.befehl(s, std::to_string(w.edition));
                aufrufe = VerweigerbareAufrufe();
                ASSERT_EQ(NichtMehrVerweigern(), 0);
                ASSERT_FALSE(EldaDateien().empty()) << Liste(s.dialoge.log);
                ASSERT_TRUE(s.dialoge.antworten.empty()) << "keine Frage:" << Liste(s.dialoge.log);
                ASSERT_EQ(Betrachter(s.ablauf), w.bericht ? 1 : 0);
            }
            aufrufeDesSchreibers += aufrufe;
            // Each of those calls refused once.
            for (int n = 0; n < aufrufe; ++n) {
                SCOPED_TRACE("verweigert: Aufruf " + std::to_string(n + 1) + " von " + std::to_string(aufrufe));
                Ausgangslage(w);
                Schirmlauf s;
                if (w.vorbereiten) w.vorbereiten(s);
                s.dialoge.log.clear();
                s.dialoge.Antworten({Antwort::Nein});  // should the folder be offered after all
                Verweigern({art.datei, art.aufruf, art.fehler, 1, n});
                w.befehl(s, std::to_string(w.edition));
                ASSERT_EQ(NichtMehrVerweigern(), 1);
                ++laeufe;
                int meldungen = 0, fragen = 0, ungenannt = 0;
                for (const Eintrag& e : s.dialoge.log) {
                    if (e.art == Eintrag::Art::Frage) ++fragen;
                    if (e.art != Eintrag::Art::Meldung && e.art != Eintrag::Art::Fehler) continue;
                    ++meldungen;
                    if (w.nenntDatei) ungenannt += NenntDatei(e.text, art.datei) ? 0 : 1;
                }
                const std::vector<std::string> dateien = EldaDateien();
                const int betrachter = Betrachter(s.ablauf);
                EXPECT_EQ(dateien, std::vector<std::string>{});
                EXPECT_EQ(betrachter, 0);
                EXPECT_EQ(fragen, 0) << Liste(s.dialoge.log);
                EXPECT_EQ(meldungen, 1) << Liste(s.dialoge.log);
                EXPECT_EQ(ungenannt, 0) << Liste(s.dialoge.log);
                if (!dateien.empty() || betrachter != 0 || fragen != 0 || meldungen != 1 || ungenannt != 0)
                    ++fehlerhaft;
            }
        }
        EXPECT_GT(aufrufeDesSchreibers, 0) << w.name;
        std::cout << w.name << ": " << aufrufeDesSchreibers << " Aufrufe verweigert\n";
    }
    std::cout << laeufe << " Laeufe mit einer Verweigerung, " << fehlerhaft << " fehlerhaft\n";
}

using testing::AndererProzessHaelt;

// Dialogs whose first message lets the other program go (when one is given).
class FreigebendeDialoge : public ScriptedDialogs {
public:
    explicit FreigebendeDialoge(AndererProzessHaelt* p) : p_(p) {}
    void Meldung(const std::string& text) override {
        ScriptedDialogs::Meldung(text);
        if (p_) p_->Freigeben();
    }
    void Fehlermeldung(const std::string& text) override {
        ScriptedDialogs::Fehlermeldung(text);
        if (p_) p_->Freigeben();
    }

private:
    AndererProzessHaelt* p_;
};

// The mBGM beside another program that holds the payroll file: for the
// whole command, or (the two passes as the dispatcher runs them) only
// until the first message, so that the second pass could read it.
TEST_F(EldaNachVerweigerung, MbgmNebenEinemProgrammDasDieAbrechnungsdateiHaelt) {
    for (const bool nurKurz : {false, true}) {
        SCOPED_TRACE(nurKurz ? "bis zur ersten Meldung" : "den ganzen Befehl");
        Ausgangslage(kSchreiber[0]);
        Schirmlauf s;
        AndererProzessHaelt anderer("FIRMA.ABR");
        ASSERT_TRUE(anderer.Gehalten());
        std::vector<Eintrag> log;
        {
            FreigebendeDialoge dialoge(nurKurz ? &anderer : nullptr);
            dialoge.Antworten({Antwort::Nein});  // should the folder be offered after all
            if (nurKurz) {
                Optionen("2018", "3", "3");
                ui::UserEvent([] {
                    mBGMErstellen("FIRMA", "ABR", 3, 3, 2018, 0, 1);
                    mBGMErstellen("FIRMA", "ABR", 3, 3, 2018, 0, 0);
                });
            } else {
                Beitragsmeldung(s, "2018");
            }
            log = dialoge.log;
        }
        anderer.Freigeben();
        EXPECT_EQ(EldaDateien(), std::vector<std::string>{});
        EXPECT_EQ(Betrachter(s.ablauf), 0);
        ASSERT_EQ(log.size(), 1u) << Liste(log);
        EXPECT_EQ(log[0].art, Eintrag::Art::Meldung);
        EXPECT_TRUE(NenntDatei(log[0].text, "FIRMA.ABR")) << log[0].text;
    }
}

}  // namespace
}  // namespace qz::fi
