// A payroll file in use (another program holds its lock, or its open is
// refused with EACCES, ENOLCK or EWOULDBLOCK) inside the annual sixth of
// "Berechnen", the load of a stored payroll and the annual wage-slip run:
// each stops with a message that the file is in use; no figure is computed
// from the records it could not read, nothing is stored, and no ELDA file
// is left that could be sent. The refusal lasts for the first call only
// (the other program lets go at once) or for the whole command.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "beispiel_dienstnehmer.h"
#include "core/clock.h"
#include "core/errors.h"
#include "core/files.h"
#include "core/numconv.h"
#include "data/abrechnungsdatei.h"
#include "data/aktueller_dienstgeber.h"
#include "data/dsgvo_loeschen.h"
#include "data/personaldatei.h"
#include "data/programmstatus.h"
#include "elda/beitragsnachweisung.h"
#include "elda/lohnzettel_elda.h"
#include "elda/mbgm.h"
#include "entry/berechnen.h"
#include "entry/persform.h"
#include "fehlerinjektion/dateiaufrufe.h"
#include "fehlerinjektion/firma.h"
#include "fehlerinjektion/umgebung.h"
#include "temp_arbeitsordner.h"
#include "reports/berichtsrahmen.h"
#include "reportui/druoptform.h"
#include "ui/application.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/test_runner.h"

namespace qz::fi {
namespace {

using Eintrag = ScriptedDialogs::Eintrag;

// The payroll screen and what a run needs around it.
struct Lauf : Schirmlauf {
    // Employee 1 on the screen, year 2018; the month when one is given.
    TPersForm& Dienstnehmer1(const std::string& monat) {
        TPersForm& f = Schirm();
        f.DienstnehmerLaden(1);
        f.JahrComboBox.UserEnterText("2018");
        if (!monat.empty()) f.MonatComboBox.UserEnterText(monat);
        return f;
    }
};

// Whether a box told that the payroll file is in use, naming it.
bool VerwendetGemeldet(const std::vector<Eintrag>& log) {
    for (const Eintrag& e : log)
        if (e.text.find("FIRMA.ABR") != std::string::npos && e.text.find("verwendet") != std::string::npos)
            return true;
    return false;
}

class DateiInVerwendung : public FirmaTest {
protected:
    void SetUp() override {
        Betreten("qzverwendet");
        // Employee 1 with the payrolls of January to March 2018, 2000 each.
        std::vector<Abrechnungssatz> abrechnungen;
        for (int m : {1, 2, 3}) {
            Abrechnungssatz a;
            a.PersonalNr = 1;
            a.Monat = m;
            a.Jahr = 2018;
            a.VVON = 1;
            a.Brutto = 2000;
            abrechnungen.push_back(a);
        }
        FirmaAnlegen({testing::BeispielDienstnehmer(1, "Auer")}, abrechnungen);
        fs::create_directory("ELDA");
    }
};

struct Verweigerungsart {
    const char* name;
    Aufruf aufruf;
    int fehler;
};

const Verweigerungsart kArten[] = {
    {"open EACCES", Aufruf::Oeffnen, EACCES},     {"open ENOLCK", Aufruf::Oeffnen, ENOLCK},
    {"open EWOULDBLOCK", Aufruf::Oeffnen, EWOULDBLOCK}, {"flock EWOULDBLOCK", Aufruf::Sperren, EWOULDBLOCK},
    {"flock ENOLCK", Aufruf::Sperren, ENOLCK},
};

// The first refused call only, or every one.
const int kDauern[] = {1, 0};

std::string Fall(const Verweigerungsart& art, int anzahl) {
    return std::string(art.name) + (anzahl == 0 ? ", die ganze Zeit" : ", nur der erste Aufruf");
}

// "Berechnen" of April: the annual sixth needs January to March.
TEST_F(DateiInVerwendung, JahressechstelRechnetNieOhneDieFruherenAbrechnungen) {
    const Stand alt = StandLesen(".");
    std::string sechstelOhneFehler;
    {
        Lauf s;
        TPersForm& f = s.Dienstnehmer1("4");
        f.BerechnenButon.UserClick();
        sechstelOhneFehler = f.E("JahressechstelEdit").Text();
        ASSERT_GT(StrToFloat(sechstelOhneFehler), 0);
        ASSERT_NE(StandLesen("."), alt) << "nichts gespeichert" << Liste(s.dialoge.log);
    }
    for (const Verweigerungsart& art : kArten) {
        for (int anzahl : kDauern) {
            SCOPED_TRACE(Fall(art, anzahl));
            StandHerstellen(".", alt);
            Lauf s;
            TPersForm& f = s.Dienstnehmer1("4");
            ASSERT_EQ(StrToFloat(f.E("JahressechstelEdit").Text()), 0);
            s.dialoge.log.clear();
            Verweigern({"FIRMA.ABR", art.aufruf, art.fehler, anzahl});
            f.BerechnenButon.UserClick();
            EXPECT_GT(NichtMehrVerweigern(), 0);
            EXPECT_TRUE(VerwendetGemeldet(s.dialoge.log)) << Liste(s.dialoge.log);
            // No sixth from a part of the payrolls, and none stored.
            EXPECT_EQ(StrToFloat(f.E("JahressechstelEdit").Text()), 0) << f.E("JahressechstelEdit").Text();
            EXPECT_EQ(StandLesen(".").at("FIRMA.ABR"), alt.at("FIRMA.ABR"));
            EXPECT_FALSE(fs::exists("FIRMA.SAB") || fs::exists("FIRMA.SPE"));
        }
    }
}

// Choosing February, whose payroll is stored, while the file is in use; then
// "Berechnen" as the clerk would press it next.
TEST_F(DateiInVerwendung, GespeicherteAbrechnungWirdNieStillUeberschrieben) {
    const Stand alt = StandLesen(".");
    for (const Verweigerungsart& art : kArten) {
        for (int anzahl : kDauern) {
            SCOPED_TRACE(Fall(art, anzahl));
            StandHerstellen(".", alt);
            Lauf s;
            TPersForm& f = s.Dienstnehmer1("");
            f.MonatComboBox.UserEnterText("1");
            s.dialoge.log.clear();
            Verweigern({"FIRMA.ABR", art.aufruf, art.fehler, anzahl});
            f.MonatComboBox.UserEnterText("2");
            EXPECT_GT(NichtMehrVerweigern(), 0);
            EXPECT_TRUE(VerwendetGemeldet(s.dialoge.log)) << Liste(s.dialoge.log);
            // The payroll was not loaded: it is not replaced without the
            // overwrite question (answered No here).
            s.dialoge.Antworten({Antwort::Nein, Antwort::Nein, Antwort::Nein});
            s.dialoge.log.clear();
            f.BerechnenButon.UserClick();
            bool gefragt = false;
            for (const Eintrag& e : s.dialoge.log) gefragt = gefragt || e.art == Eintrag::Art::Frage;
            if (!gefragt) {
                EXPECT_EQ(StandLesen(".").at("FIRMA.ABR"), alt.at("FIRMA.ABR")) << Liste(s.dialoge.log);
            }
            EXPECT_FALSE(fs::exists("FIRMA.SAB") || fs::exists("FIRMA.SPE"));
        }
    }
}

// "Berechnen" while the employee file is refused, for the employee loaded
// and for a new one: one box, naming the file, and nothing after it;
// nothing computed, nothing stored.
TEST_F(DateiInVerwendung, BerechnenOhnePersonaldateiEineMeldung) {
    const Stand alt = StandLesen(".");
    for (const bool neu : {false, true}) {
        for (const Verweigerungsart& art : kArten) {
            for (int anzahl : kDauern) {
                SCOPED_TRACE(Fall(art, anzahl) + (neu ? ", neuer Dienstnehmer" : ", geladener Dienstnehmer"));
                StandHerstellen(".", alt);
                Lauf s;
                TPersForm& f = s.Dienstnehmer1("4");
                if (neu) {
                    f.Button1.UserClick();
                    f.FamNameEdit.UserInput("Neumann");
                    f.E("GehaltEdit").SetText("2000,00");
                    f.MonatComboBox.UserEnterText("4");
                }
                s.dialoge.log.clear();
                Verweigern({"FIRMA.PER", art.aufruf, art.fehler, anzahl});
                f.BerechnenButon.UserClick();
                EXPECT_GT(NichtMehrVerweigern(), 0);
                ASSERT_EQ(s.dialoge.log.size(), 1u) << Liste(s.dialoge.log);
                EXPECT_EQ(s.dialoge.log[0].text, "Datei FIRMA.PER wird von einer anderen Anwendung verwendet");
                EXPECT_EQ(StrToFloat(f.E("NettoBetragEdit").Text()), 0);
                EXPECT_EQ(StandLesen("."), alt);
            }
        }
    }
}

// A read whose open another program's lock refuses says so, naming the
// file, whatever errno the share gives for it.
TEST_F(DateiInVerwendung, EinVerweigertesOeffnenHeisstInVerwendung) {
    for (const Verweigerungsart& art : kArten) {
        if (art.aufruf != Aufruf::Oeffnen || art.fehler == EACCES) continue;
        SCOPED_TRACE(art.name);
        Verweigern({"FIRMA.PER", art.aufruf, art.fehler, 0});
        try {
            DateiLesen("FIRMA.PER");
            ADD_FAILURE() << "gelesen";
        } catch (const EInOutError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Die Datei \"FIRMA.PER\" kann nicht gelesen werden: Datei wird von einer anderen Anwendung "
                      "verwendet.");
        }
        EXPECT_GT(NichtMehrVerweigern(), 0);
    }
}

// "DSGVO Daten löschen" with the payroll file refused from its first, its
// second, ... call on: the refusal is told once and ends the command; it is
// never taken for a file without payrolls to delete, and nothing is deleted.
TEST_F(DateiInVerwendung, DsgvoLoeschenEndetBeiVerwendeterDatei) {
    const Stand alt = StandLesen(".");
    for (const Verweigerungsart& art : kArten) {
        for (int anzahl : kDauern) {
            for (int ab = 0;; ++ab) {
                SCOPED_TRACE(Fall(art, anzahl) + ", ab Aufruf " + std::to_string(ab + 1));
                StandHerstellen(".", alt);
                Lauf s;
                s.dialoge.Antworten({Antwort::Ja});
                Verweigern({"FIRMA.ABR", art.aufruf, art.fehler, anzahl, ab});
                // Without a result when an error ended it.
                std::optional<DsgvoLoeschung> r;
                ui::UserEvent([&] { r = DsgvoDatenLoeschen("FIRMA", Datum{2018, 12, 31}); });
                if (NichtMehrVerweigern() == 0) {
                    EXPECT_GT(ab, 2);
                    break;
                }
                std::vector<std::string> meldungen;
                for (const Eintrag& e : s.dialoge.log)
                    if (e.art != Eintrag::Art::Frage) meldungen.push_back(e.text);
                ASSERT_EQ(meldungen.size(), 1u) << Liste(s.dialoge.log);
                // Whichever call it hits, the message names the file.
                EXPECT_NE(meldungen[0].find("FIRMA.ABR"), std::string::npos) << meldungen[0];
                if (r) EXPECT_EQ(r->ergebnis, DsgvoLoeschErgebnis::DateiBelegt);
                EXPECT_EQ(StandLesen(".").at("FIRMA.ABR"), alt.at("FIRMA.ABR"));
            }
        }
    }
}

// The report options the ELDA writers read.
TDruOptForm& Optionen() {
    TDruOptForm& o = DruOptFormVorhanden() ? DruOptForm() : ui::Anwendung().CreateForm<TDruOptForm>();
    o.AbfrageJahrEdit.SetText("2018");
    o.AbfrageMonatVonEdit.SetText("1");
    o.AbfrageMonatBisEdit.SetText("12");
    return o;
}

// The ELDA files of the folder that hold something.
std::vector<std::string> EldaDateienMitInhalt() {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator("ELDA"))
        if (fs::file_size(e.path()) > 0) namen.push_back(e.path().filename().string());
    return namen;
}

// The annual wage slips: the ".BG"/".LF" pair with the count of employees.
TEST_F(DateiInVerwendung, LohnzettelLaufBietetKeineDateiAn) {
    {
        Lauf s;
        Optionen();
        s.dialoge.Antworten({Antwort::Nein});
        ui::UserEvent([] { ELDALohnzettelErstellen("FIRMA", "ABR", 1, 1, 31, 12, 2018, 0, false); });
        ASSERT_EQ(EldaDateienMitInhalt().size(), 2u) << Liste(s.dialoge.log);
    }
    for (const Verweigerungsart& art : kArten) {
        for (int anzahl : kDauern) {
            SCOPED_TRACE(Fall(art, anzahl));
            for (const auto& e : fs::directory_iterator("ELDA")) fs::remove(e.path());
            Lauf s;
            Optionen();
            s.dialoge.Antworten({Antwort::Nein});  // should the folder be offered after all
            Verweigern({"FIRMA.ABR", art.aufruf, art.fehler, anzahl});
            ui::UserEvent([] { ELDALohnzettelErstellen("FIRMA", "ABR", 1, 1, 31, 12, 2018, 0, false); });
            EXPECT_GT(NichtMehrVerweigern(), 0);
            EXPECT_TRUE(EldaDateienMitInhalt().empty());
            // One message for the file, no offer of the folder.
            int verwendet = 0;
            for (const Eintrag& e : s.dialoge.log) {
                if (e.text.find("verwendet") != std::string::npos) ++verwendet;
                EXPECT_NE(e.art, Eintrag::Art::Frage) << e.text;
            }
            EXPECT_EQ(verwendet, 1) << Liste(s.dialoge.log);
        }
    }
}

// The mBGM's two passes: the first names the file in use once and ends the
// command; no second pass writes on its empty totals.
TEST_F(DateiInVerwendung, MbgmMeldetJedeDateiEinmal) {
    for (const char* datei : {"FIRMA.ABR", "FIRMA.PER"}) {
        for (const Verweigerungsart& art : kArten) {
            SCOPED_TRACE(std::string(datei) + " " + art.name);
            Lauf s;
            TDruOptForm& o = Optionen();
            o.AbfrageMonatBisEdit.SetText("1");
            o.ELDADateiCheckBox.SetChecked(true);
            Verweigern({datei, art.aufruf, art.fehler, 0});
            ui::UserEvent([] {
                mBGMErstellen("FIRMA", "ABR", 1, 1, 2018, 0, 1);
                mBGMErstellen("FIRMA", "ABR", 1, 1, 2018, 0, 0);
            });
            EXPECT_GT(NichtMehrVerweigern(), 0);
            int gemeldet = 0;
            for (const Eintrag& e : s.dialoge.log) {
                if (e.text.find(datei) != std::string::npos && e.text.find("verwendet") != std::string::npos)
                    ++gemeldet;
                EXPECT_NE(e.art, Eintrag::Art::Frage) << e.text;
            }
            EXPECT_EQ(gemeldet, 1) << Liste(s.dialoge.log);
            EXPECT_EQ(s.dialoge.log.size(), 1u) << Liste(s.dialoge.log);
            EXPECT_TRUE(fs::is_empty("ELDA"));
        }
    }
}

// The contribution statement: the employee file in use left every employee
// out of the positions (one message per look-up) and still gave the file.
TEST_F(DateiInVerwendung, BeitragsnachweisungOhnePersonaldateiGibtKeineDatei) {
    for (const Verweigerungsart& art : kArten) {
        SCOPED_TRACE(art.name);
        for (const auto& e : fs::directory_iterator("ELDA")) fs::remove(e.path());
        Lauf s;
        TDruOptForm& o = Optionen();
        o.AbfrageMonatBisEdit.SetText("1");
        o.ELDASatzartComboBox.SetText("Beitragsnachweisung");
        o.ELDADateiCheckBox.SetChecked(true);
        for (ui::Edit* e : {&o.N64Edit, &o.AufloesAbgEdit, &o.unbezUrlEdit}) e->SetText("0");
        s.dialoge.Antworten({Antwort::Nein});  // should the folder be offered after all
        Verweigern({"FIRMA.PER", art.aufruf, art.fehler, 0});
        ui::UserEvent([] { BeitragsnachweisungErstellen("FIRMA", "ABR", 1, 1, 2018, Real48(0), Real48(0), false); });
        EXPECT_GT(NichtMehrVerweigern(), 0);
        EXPECT_TRUE(EldaDateienMitInhalt().empty());
        int verwendet = 0;
        for (const Eintrag& e : s.dialoge.log) {
            if (e.text.find("FIRMA.PER") != std::string::npos && e.text.find("verwendet") != std::string::npos)
                ++verwendet;
            EXPECT_NE(e.art, Eintrag::Art::Frage) << e.text;
        }
        EXPECT_EQ(verwendet, 1) << Liste(s.dialoge.log);
    }
}

}  // namespace
}  // namespace qz::fi
