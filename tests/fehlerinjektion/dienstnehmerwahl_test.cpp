// Choosing an employee on the payroll screen beside another program that
// holds the employee file for a moment: each open of "FIRMA.PER" (refused
// with EACCES) or each lock probe on it (a flock held by another program)
// during the choice is refused once, in turn, for every way of choosing
// (next, previous, first, last, the list, a number loaded directly as the
// screen's reloads do). Whatever call it hits, the screen shows one
// employee — the one before or the one chosen, never the number of one with
// the fields of another —, the employee list names no other one (after a
// refused choice the entry of the employee on the screen, or nothing on a
// new employee; after a choice that went through nothing, as after every
// load), exactly one message names the file, and "Speichern" without a
// change afterwards stores no new record.
// Besides, the screen created while the employee file is refused: it is
// built completely, and "Berechnen", "Speichern" and "Mitarbeiter löschen"
// then answer with their own messages, never with a conversion error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "beispiel_dienstnehmer.h"
#include "core/numconv.h"
#include "data/abrechnungsdatei.h"
#include "data/aktueller_dienstgeber.h"
#include "data/personaldatei.h"
#include "entry/berechnen.h"
#include "entry/persform.h"
#include "fehlerinjektion/dateiaufrufe.h"
#include "fehlerinjektion/firma.h"
#include "fehlerinjektion/umgebung.h"
#include "temp_arbeitsordner.h"
#include "ui/application.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/test_runner.h"

namespace qz::fi {
namespace {

using Eintrag = ScriptedDialogs::Eintrag;

const std::string kDatei = "FIRMA.PER";

// Messages and error boxes of a log.
std::vector<Eintrag> Meldungen(const std::vector<Eintrag>& log) {
    std::vector<Eintrag> m;
    for (const Eintrag& e : log)
        if (e.art == Eintrag::Art::Meldung || e.art == Eintrag::Art::Fehler) m.push_back(e);
    return m;
}

bool Umwandlungsfehler(const std::vector<Eintrag>& log) {
    return std::any_of(log.begin(), log.end(),
                       [](const Eintrag& e) { return e.text.find("ist kein gültiger") != std::string::npos; });
}

// Employees 1, 2 and 5; each differs from the others in every field below.
Personalsatz Dienstnehmer(int nr) {
    Personalsatz s = testing::BeispielDienstnehmer(nr, "Name" + std::to_string(nr));
    s.Vorname = "Vorname" + std::to_string(nr);
    s.Strasse = "Gasse " + std::to_string(nr);
    s.PLZ = 1000 + nr;
    s.Gehalt = 1000 + 100 * nr;
    s.Kostenstelle = nr;
    s.Exekution = nr % 2 == 1;
    return s;
}
const int kNummern[] = {1, 2, 5};

// Number and names of every record of the employee file, in file order.
std::vector<std::string> Belegschaft() {
    std::vector<std::string> b;
    for (const Personalsatz& s : PersonalsaetzeLesen("FIRMA.PER"))
        b.push_back(IntToStr(s.PersonalNr) + " " + s.FamName + " " + s.Vorname);
    return b;
}
const std::vector<std::string> kBelegschaft = {"1 Name1 Vorname1", "2 Name2 Vorname2", "5 Name5 Vorname5"};

// What the screen shows of the employee: his number, master data and the
// record a save compares with.
struct Anzeige {
    std::vector<std::string> texte;
    bool exekution = false;
    Bytes geladen;
    bool operator==(const Anzeige&) const = default;
};

Anzeige Zeigt(const TPersForm& f) {
    Anzeige a;
    for (const char* name : {"PersNrEdit", "FamNameEdit", "VornameEdit", "StrasseEdit", "PLZEdit", "GehaltEdit",
                             "KostenstelleEdit"})
        a.texte.push_back(f.Ctl(name).Text());
    a.exekution = f.K("ExekutionCheckBox").Checked();
    a.geladen = f.GeladenerPersonalsatz;
    return a;
}

std::string Text(const Anzeige& a) {
    std::string s;
    for (const std::string& t : a.texte) s += t + " ";
    return s + (a.exekution ? "E" : "-") + " geladen " +
           (a.geladen.size() == kPersonalsatzGroesse ? IntToStr(PersonalsatzDekodieren(a.geladen.data()).PersonalNr)
                                                      : "-");
}

// The list entry of employee `nr`; nothing for a new employee (0).
std::string Listeneintrag(int nr) {
    return nr == 0 ? "" : "Name" + std::to_string(nr) + " | Nr. " + std::to_string(nr);
}

// A way of choosing an employee, from the employee loaded first (0: from
// the new employee the screen opens with).
struct Wahl {
    const char* name;
    int von;
    int ziel;
    std::function<void(TPersForm&)> tun;
};

void ListeWaehlen(TPersForm& f, const std::string& eintrag) {
    const std::vector<std::string> eintraege = f.PersonalNrComboBox.Items().Strings();
    const auto i = std::find(eintraege.begin(), eintraege.end(), eintrag);
    ASSERT_NE(i, eintraege.end()) << eintrag;
    f.PersonalNrComboBox.UserSelect(static_cast<int>(i - eintraege.begin()));
}

const Wahl kWahlen[] = {
    {"nächste", 1, 2, [](TPersForm& f) { f.SpeedButton15.UserClick(); }},
    {"vorherige", 5, 2, [](TPersForm& f) { f.SpeedButton16.UserClick(); }},
    {"erste", 5, 1, [](TPersForm& f) { f.SpeedButton17.UserClick(); }},
    {"letzte", 1, 5, [](TPersForm& f) { f.SpeedButton18.UserClick(); }},
    {"Liste", 1, 5, [](TPersForm& f) { ListeWaehlen(f, "Name5 | Nr. 5"); }},
    {"Nummer", 5, 1, [](TPersForm& f) { ui::UserEvent([&] { f.DienstnehmerLaden(1); }); }},
    {"Liste vom neuen", 0, 2, [](TPersForm& f) { ListeWaehlen(f, "Name2 | Nr. 2"); }},
    {"vorherige vom neuen", 0, 5, [](TPersForm& f) { f.SpeedButton16.UserClick(); }},
};

struct Verweigerungsart {
    const char* name;
    Aufruf aufruf;
    int fehler;
};
const Verweigerungsart kArten[] = {
    {"open EACCES", Aufruf::Oeffnen, EACCES},
    {"flock gehalten", Aufruf::Sperren, EWOULDBLOCK},
};

class Dienstnehmerwahl : public FirmaTest {
protected:
    void SetUp() override {
        Betreten("qzdnwahl");
        std::vector<Personalsatz> dienstnehmer;
        for (int nr : kNummern) dienstnehmer.push_back(Dienstnehmer(nr));
        FirmaAnlegen(dienstnehmer, {});
        grundstand_ = StandLesen(".");
    }

    // From the data folder as set up: the screen of the run `s` with
    // employee `w.von`, then the choice `w` under the refusal `v`.
    TPersForm& Waehlen(Schirmlauf& s, const Wahl& w, const Verweigerung& v) {
        StandHerstellen(".", grundstand_);
        TPersForm& f = s.Schirm();
        if (w.von != 0) f.DienstnehmerLaden(w.von);
        s.dialoge.log.clear();
        Verweigern(v);
        w.tun(f);
        return f;
    }

    Stand grundstand_;
};

TEST_F(Dienstnehmerwahl, EinVerweigertesLesenLaesstDenSchirmBeiEinemDienstnehmer) {
    // Each employee as the screen shows him when nothing is refused.
    std::map<int, Anzeige> angezeigt;
    {
        Schirmlauf s;
        TPersForm& f = s.Schirm();
        angezeigt[0] = Zeigt(f);
        for (int nr : kNummern) {
            f.DienstnehmerLaden(nr);
            angezeigt[nr] = Zeigt(f);
        }
        ASSERT_TRUE(s.dialoge.log.empty()) << Liste(s.dialoge.log);
    }
    int laeufe = 0, fehlerhaft = 0;
    for (const Wahl& w : kWahlen) {
        for (const Verweigerungsart& art : kArten) {
            SCOPED_TRACE(std::string(w.name) + ", " + art.name);
            // The choice undisturbed, counting its calls on the file.
            int aufrufe = 0;
            {
                Schirmlauf s;
                TPersForm& f = Waehlen(s, w, {kDatei, art.aufruf, art.fehler, 1, INT_MAX});
                aufrufe = VerweigerbareAufrufe();
                ASSERT_EQ(NichtMehrVerweigern(), 0);
                ASSERT_EQ(Zeigt(f), angezeigt[w.ziel]) << Text(Zeigt(f));
                // The payroll's load empties the list, as after every load.
                EXPECT_EQ(f.PersonalNrComboBox.Text(), "");
                ASSERT_TRUE(s.dialoge.log.empty()) << Liste(s.dialoge.log);
                ASSERT_GT(aufrufe, 0);
            }
            // Each of those calls refused once.
            for (int n = 0; n < aufrufe; ++n) {
                SCOPED_TRACE("verweigert: Aufruf " + std::to_string(n + 1) + " von " + std::to_string(aufrufe));
                Schirmlauf s;
                TPersForm& f = Waehlen(s, w, {kDatei, art.aufruf, art.fehler, 1, n});
                ASSERT_EQ(NichtMehrVerweigern(), 1);
                ++laeufe;
                const Anzeige nachher = Zeigt(f);
                const bool einer = nachher == angezeigt[w.von] || nachher == angezeigt[w.ziel];
                const std::vector<Eintrag> meldungen = Meldungen(s.dialoge.log);
                const bool eineMeldung =
                    meldungen.size() == 1 && meldungen[0].text.find(kDatei) != std::string::npos;
                EXPECT_TRUE(einer) << Text(nachher);
                EXPECT_TRUE(eineMeldung) << Liste(s.dialoge.log);
                // The list: nothing when the choice went through, else the
                // entry of the employee still on the screen.
                const std::string liste = f.PersonalNrComboBox.Text();
                const bool listeStimmt = liste == (nachher == angezeigt[w.ziel] ? "" : Listeneintrag(w.von));
                EXPECT_TRUE(listeStimmt) << "Liste: \"" << liste << "\", Schirm: " << Text(nachher);

                // "Speichern" without a change: the same employees, each
                // under his own number, and no other record.
                s.dialoge.log.clear();
                f.Button2.UserClick();
                const bool unveraendert = Belegschaft() == kBelegschaft;
                EXPECT_TRUE(unveraendert) << Liste(s.dialoge.log);
                if (!einer || !eineMeldung || !listeStimmt || !unveraendert) ++fehlerhaft;
            }
        }
    }
    std::cout << laeufe << " Laeufe mit einer Verweigerung, " << fehlerhaft << " fehlerhaft\n";
}

// The screen is created while the employee file is refused (every open with
// EACCES, or its lock held by another program) or while the n-th open or
// lock probe of its creation is refused: it is built all the same, with one
// message naming the file, the new employee's defaults in its fields; the
// commands then answer as on any screen without a chosen employee.
TEST_F(Dienstnehmerwahl, DerSchirmEntstehtAuchBeiVerweigerterPersonaldatei) {
    struct Fall {
        std::string name;
        Verweigerung verweigerung;
    };
    std::vector<Fall> faelle;
    for (const Verweigerungsart& art : kArten) {
        faelle.push_back({std::string(art.name) + ", die ganze Zeit", {kDatei, art.aufruf, art.fehler, 0, 0}});
        // How often the creation opens and probes the file.
        StandHerstellen(".", grundstand_);
        Verweigern({kDatei, art.aufruf, art.fehler, 1, INT_MAX});
        int aufrufe = 0;
        {
            Schirmlauf s;
            s.Schirm();
            aufrufe = VerweigerbareAufrufe();
            EXPECT_TRUE(s.dialoge.log.empty()) << Liste(s.dialoge.log);
        }
        ASSERT_EQ(NichtMehrVerweigern(), 0);
        ASSERT_GT(aufrufe, 0) << art.name;
        for (int n = 0; n < aufrufe; ++n)
            faelle.push_back({std::string(art.name) + ", Aufruf " + std::to_string(n + 1) + " von " +
                                  std::to_string(aufrufe),
                              {kDatei, art.aufruf, art.fehler, 1, n}});
    }
    int fehlerhaft = 0;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        StandHerstellen(".", grundstand_);
        Schirmlauf s;
        Verweigern(fall.verweigerung);
        TPersForm& f = s.Schirm();
        const int verweigert = NichtMehrVerweigern();
        ASSERT_GT(verweigert, 0);
        const std::vector<Eintrag> erstellt = Meldungen(s.dialoge.log);
        bool gut = erstellt.size() == 1 && erstellt[0].text.find(kDatei) != std::string::npos;
        EXPECT_TRUE(gut) << Liste(s.dialoge.log);
        // The new employee's defaults: amounts "0", the group "D1".
        for (const char* name : {"GehaltEdit", "ZulageEdit", "NormalstundenEdit", "BruttoEdit"}) {
            EXPECT_EQ(f.Ctl(name).Text(), "0") << name;
            gut = gut && f.Ctl(name).Text() == "0";
        }
        EXPECT_EQ(f.BeitragsgruppeComboBox.Text(), "D1");
        // The creation's last step, the lists of the notice panel.
        EXPECT_GT(f.Meldung().ComboBox1.Items().Count(), 1);
        gut = gut && f.BeitragsgruppeComboBox.Text() == "D1" && f.Meldung().ComboBox1.Items().Count() > 1;

        // The three commands, each answered with its own message.
        struct Befehl {
            const char* name;
            ui::Button& knopf;
            std::string meldung;
        };
        const Befehl befehle[] = {
            {"Berechnen", f.BerechnenButon, kMeldungAuswahlFehlt},
            {"Speichern", f.Button2, kMeldungOhneFamilienname},
            {"Mitarbeiter löschen", f.Button5, "Kein Dienstnehmer mit dieser PersonalNr vorhanden!"},
        };
        for (const Befehl& b : befehle) {
            SCOPED_TRACE(b.name);
            s.dialoge.log.clear();
            b.knopf.UserClick();
            const std::vector<Eintrag> m = Meldungen(s.dialoge.log);
            EXPECT_FALSE(Umwandlungsfehler(m)) << Liste(m);
            EXPECT_TRUE(m.size() == 1 && m[0].text == b.meldung) << Liste(m);
            gut = gut && !Umwandlungsfehler(m) && m.size() == 1 && m[0].text == b.meldung;
        }
        EXPECT_EQ(StandLesen("."), grundstand_);
        if (!gut) ++fehlerhaft;
    }
    std::cout << faelle.size() << " Schirme mit verweigerter Personaldatei, " << fehlerhaft << " fehlerhaft\n";
}

}  // namespace
}  // namespace qz::fi
