// Every command that writes, run once without a fault and then once for
// every file call N of that run with the N-th call failing (ENOSPC once,
// EIO once, a full disk from N on). After each run every file is exactly as
// before or exactly as after the fault-free run, no lock or temporary file
// is left, a backup folder under its final name is complete, and a command
// that did not complete has shown a message the fault-free run does not
// show (or the error box). The figures are printed at the end.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "beispiel_dienstnehmer.h"
#include "core/clock.h"
#include "data/abrechnungsdatei.h"
#include "data/aktueller_dienstgeber.h"
#include "data/autobackup.h"
#include "data/dienstgeber.h"
#include "data/dsgvo.h"
#include "data/personaldatei.h"
#include "data/programmstatus.h"
#include "data/satzdatei.h"
#include "elda/eldarahmen.h"
#include "elda/lohnzettel_elda.h"
#include "entry/berechnen.h"
#include "entry/persform.h"
#include "reportui/druoptform.h"
#include "fehlerinjektion/dateiaufrufe.h"
#include "fehlerinjektion/umgebung.h"
#include "ui/application.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/test_runner.h"

namespace qz::fi {
namespace {

// What one command needs for a run: the payroll screen's surroundings.
struct Lauf : Schirmlauf {
    // Employee 1 on the screen with the period chosen as a clerk chooses it.
    TPersForm& Dienstnehmer1(const std::string& monat) {
        TPersForm& f = Schirm();
        f.DienstnehmerLaden(1);
        f.JahrComboBox.UserInput("2018");
        f.MonatComboBox.UserInput(monat);
        return f;
    }
};

struct Befehl {
    const char* name;
    std::function<void(Lauf&)> bereit;      // before the run, without faults
    std::function<void(Lauf&)> ausfuehren;  // the command, as the user starts it
};

void PrintTo(const Befehl& b, std::ostream* os) { *os << b.name; }

Personalsatz Dienstnehmer(std::int32_t nr, const std::string& name) { return testing::BeispielDienstnehmer(nr, name); }

Abrechnungssatz Abrechnung(std::int32_t nr, int monat) {
    Abrechnungssatz a;
    a.PersonalNr = nr;
    a.Monat = monat;
    a.Jahr = 2018;
    a.VVON = 1;
    a.Brutto = 1000 + monat;
    return a;
}

void Ereignis(const std::function<void()>& f) { ui::UserEvent(f); }

// The employer "FIRMA": employees 1 and 2, payrolls of employee 1 for
// July to September 2018 and of employee 2 for August, a master record and
// a data-protection log with entries of 2016 and 2018.
void FirmaAnlegen() {
    ScriptedDialogs still;
    bool ok = false;
    PersonaldateiAnlegen("FIRMA", "PER", ok);
    LeereDateiAnlegen("FIRMA", "ABR", ok);
    ASSERT_TRUE(PersonalsatzEinfuegen("FIRMA", "PER", Dienstnehmer(1, "Auer"), false));
    ASSERT_TRUE(PersonalsatzEinfuegen("FIRMA", "PER", Dienstnehmer(2, "Berger"), false));
    for (int m : {7, 8, 9}) ASSERT_TRUE(AbrechnungAnhaengen("FIRMA", "ABR", Abrechnung(1, m)));
    ASSERT_TRUE(AbrechnungAnhaengen("FIRMA", "ABR", Abrechnung(2, 8)));
    DateiErsetzen("FIRMA.ADR", Bytes(4136, 0));
    Bytes dsp;
    for (int jahr : {2016, 2016, 2018}) {
        const Bytes e = DsgvoProtokollSatzBilden("Mandant öffnen", Zeitpunkt{Datum{jahr, 3, 1}, 8, 0, 0, 0}, 1, 0, 0)
                            .Kodieren();
        dsp.insert(dsp.end(), e.begin(), e.end());
    }
    DateiErsetzen("FIRMA.DSP", dsp);
    DateiErsetzen("Lohnver.LOA", std::string_view("Lohnarten\r\n"));
    // An earlier run's ELDA file of every kind, which a new run replaces.
    std::filesystem::create_directory("ELDA");
    for (const char* endung : {"mBGM", "BG", "LF", "BN", "VM", "VR"})
        DateiErsetzen(std::string("ELDA\\FIRMA.") + endung, std::string_view("frühere Datei\r\n"));
}

// An ELDA file of that kind as every writer makes it: the records are
// gathered and the file is written whole at the end.
Befehl EldaDatei(const char* name, const ELDADateiart& art, const char* endung) {
    return {name, [](Lauf&) {},
            [&art, endung](Lauf&) {
                Ereignis([&] {
                    ELDADatei datei(std::string("ELDA\\FIRMA.") + endung, art, "FIRMA", false);
                    for (int i = 0; i < 3; ++i) datei.Satz("XX", std::string(120, static_cast<char>('a' + i)));
                    datei.Abschliessen();
                });
            }};
}

const std::vector<Befehl>& Befehle() {
    static const std::vector<Befehl> befehle = {
        {"DienstnehmerNeuSpeichern",
         [](Lauf& l) {
             TPersForm& f = l.Schirm();
             f.FamNameEdit.UserInput("Neumann");
             f.E("GehaltEdit").SetText("2100,00");
         },
         [](Lauf& l) { l.form->Button2.UserClick(); }},
        {"DienstnehmerGeaendertSpeichern",
         [](Lauf& l) {
             TPersForm& f = l.Dienstnehmer1("8");
             f.E("VornameEdit").UserInput("Anna");
             f.E("GehaltEdit").SetText("2500,00");
         },
         [](Lauf& l) { l.form->Button2.UserClick(); }},
        {"BerechnenNeueAbrechnung", [](Lauf& l) { l.Dienstnehmer1("10"); },
         [](Lauf& l) { l.form->BerechnenButon.UserClick(); }},
        {"BerechnenVorhandeneAbrechnung",
         [](Lauf& l) {
             TPersForm& f = l.Dienstnehmer1("8");
             f.E("GehaltEdit").SetText("3000,00");
             l.dialoge.Antworten({Antwort::Ja});
         },
         [](Lauf& l) { l.form->BerechnenButon.UserClick(); }},
        {"AbrechnungLoeschen",
         [](Lauf& l) {
             l.Dienstnehmer1("8");
             l.dialoge.Antworten({Antwort::Ja});
         },
         [](Lauf& l) { l.form->Button6.UserClick(); }},
        {"DienstnehmerMitAbrechnungenLoeschen",
         [](Lauf& l) {
             l.Dienstnehmer1("8");
             l.dialoge.Antworten({Antwort::Ja, Antwort::Ja});
         },
         [](Lauf& l) { l.form->Button5.UserClick(); }},
        {"DienstgeberAnlegen", [](Lauf&) {},
         [](Lauf&) {
             Ereignis([] {
                 bool vorhanden = false;
                 DienstgeberAnlegen("NEU", vorhanden);
             });
             AktuellerDienstgeber = "FIRMA";
         }},
        {"AutoBackup", [](Lauf&) {}, [](Lauf&) { Ereignis([] { AutoBackup("FIRMA"); }); }},
        {"DsgvoProtokollBereinigen", [](Lauf&) {},
         [](Lauf&) { Ereignis([] { DsgvoProtokollBereinigen("FIRMA", true); }); }},
        EldaDatei("ELDA_mBGM", kELDAmBGM, "mBGM"),
        EldaDatei("ELDA_LohnzettelSV", kELDALohnzettelSV, "BG"),
        EldaDatei("ELDA_LohnzettelFinanz", kELDALohnzettelFinanz, "LF"),
        EldaDatei("ELDA_Beitragsnachweisung", kELDABeitragsnachweisung, "BN"),
        EldaDatei("ELDA_Versichertenmeldung", kELDAVersichertenmeldung, "VM"),
        EldaDatei("ELDA_VersichertenmeldungRed", kELDAVersichertenmeldungRed, "VR"),
        // The annual wage slips: the ".BG"/".LF" pair and the empty ".ELZ".
        {"ELDALohnzettel",
         [](Lauf& l) {
             TDruOptForm& o = DruOptFormVorhanden() ? DruOptForm() : ui::Anwendung().CreateForm<TDruOptForm>();
             o.AbfrageJahrEdit.SetText("2018");
             o.AbfrageMonatVonEdit.SetText("1");
             o.AbfrageMonatBisEdit.SetText("12");
             l.dialoge.Antworten({Antwort::Nein});
         },
         [](Lauf&) { Ereignis([] { ELDALohnzettelErstellen("FIRMA", "ABR", 1, 1, 31, 12, 2018, 0, false); }); }},
    };
    return befehle;
}

struct Zahlen {
    long fehler = 0;            // faults injected
    long vollstaendig = 0;      // the command did all it says, nothing shown beyond the usual
    long vollstaendigMitMeldung = 0;
    long abgebrochenGemeldet = 0;  // not complete, and the user was told
    long abgebrochenStill = 0;     // not complete, nothing shown: a fault
    long beschaedigt = 0;          // a file neither old nor new, or something left behind: a fault
};

std::map<std::string, Zahlen>& Statistik() {
    static std::map<std::string, Zahlen> s;
    return s;
}

// The texts shown that the fault-free run does not show; an error box always counts.
std::vector<std::string> ZusaetzlicheMeldungen(const std::vector<ScriptedDialogs::Eintrag>& log,
                                               const std::vector<std::string>& ohneFehler) {
    std::vector<std::string> extra;
    std::multiset<std::string> erwartet(ohneFehler.begin(), ohneFehler.end());
    for (const auto& e : log) {
        const auto it = erwartet.find(e.text);
        if (e.art != ScriptedDialogs::Eintrag::Art::Fehler && it != erwartet.end()) {
            erwartet.erase(it);
            continue;
        }
        extra.push_back(e.text);
    }
    return extra;
}

class Fehlerinjektion : public ::testing::TestWithParam<Befehl> {
protected:
    void SetUp() override {
        vorher_ = fs::current_path();
        std::string muster = (fs::temp_directory_path() / "qzfehler-XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        ordner_ = muster;
        fs::current_path(ordner_);
        vorherDG_ = AktuellerDienstgeber;
        AktuellerDienstgeber = "FIRMA";
    }
    void TearDown() override {
        Entschaerfen();
        AktuellerDienstgeber = vorherDG_;
        fs::current_path(vorher_);
        std::error_code ec;
        fs::remove_all(ordner_, ec);
    }

    // One run from `alt`; the dialogs' texts and the folder afterwards.
    std::pair<std::vector<std::string>, Stand> Ausfuehren(const Stand& alt, const Auftrag& auftrag,
                                                          long* aufrufe = nullptr) {
        StandHerstellen(ordner_, alt);
        AktuellerDienstgeber = "FIRMA";
        std::vector<std::string> texte;
        std::vector<ScriptedDialogs::Eintrag> log;
        {
            Lauf lauf;
            GetParam().bereit(lauf);
            lauf.dialoge.log.clear();
            Scharf(auftrag);
            GetParam().ausfuehren(lauf);
            const long n = Entschaerfen();
            if (aufrufe) *aufrufe = n;
            log_ = lauf.dialoge.log;
        }
        for (const auto& e : log_) texte.push_back(e.text);
        return {texte, StandLesen(ordner_)};
    }

    std::vector<ScriptedDialogs::Eintrag> log_;

private:
    fs::path vorher_;
    fs::path ordner_;
    std::string vorherDG_;
};

std::string Liste(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& t : v) s += "\n    " + t;
    return s;
}

TEST_P(Fehlerinjektion, JedeDateiBleibtAltOderNeuUndJederAbbruchWirdGemeldet) {
    FirmaAnlegen();
    const Stand alt = StandLesen(fs::current_path());

    long anzahl = 0;
    const auto [ohneFehlerTexte, neu] = Ausfuehren(alt, Auftrag{}, &anzahl);
    ASSERT_NE(alt, neu) << "der Befehl ändert nichts";
    for (const auto& e : log_) ASSERT_NE(e.art, ScriptedDialogs::Eintrag::Art::Fehler) << e.text;
    ASSERT_TRUE(Befunde(alt, neu, neu).empty()) << Liste(Befunde(alt, neu, neu));
    ASSERT_GT(anzahl, 0);

    Zahlen& z = Statistik()[GetParam().name];
    for (long n = 1; n <= anzahl; ++n) {
        for (const Fehlerart& art : kFehlerarten) {
            const auto [texte, nachher] = Ausfuehren(alt, Auftrag{art.modus, n, art.fehler});
            if (!Injiziert()) continue;
            ++z.fehler;
            const std::string wo = Fehlerort(art, n);
            const std::vector<std::string> befunde = Befunde(alt, neu, nachher);
            const std::vector<std::string> extra = ZusaetzlicheMeldungen(log_, ohneFehlerTexte);
            if (!befunde.empty()) {
                ++z.beschaedigt;
                ADD_FAILURE() << wo << Liste(befunde);
            } else if (nachher == neu) {
                ++(extra.empty() ? z.vollstaendig : z.vollstaendigMitMeldung);
            } else if (!extra.empty()) {
                ++z.abgebrochenGemeldet;
            } else {
                ++z.abgebrochenStill;
                ADD_FAILURE() << wo << ": nicht ausgeführt und nichts gemeldet; gezeigt:" << Liste(texte);
            }
        }
    }
    std::printf("[Fehlerinjektion] %-36s %4ld Aufrufe, %4ld Fehler: %ld vollständig, %ld vollständig mit Meldung, "
                "%ld abgebrochen und gemeldet, %ld still abgebrochen, %ld beschädigt\n",
                GetParam().name, anzahl, z.fehler, z.vollstaendig, z.vollstaendigMitMeldung, z.abgebrochenGemeldet,
                z.abgebrochenStill, z.beschaedigt);
}

INSTANTIATE_TEST_SUITE_P(Befehle, Fehlerinjektion, ::testing::ValuesIn(Befehle()),
                         [](const ::testing::TestParamInfo<Befehl>& i) { return std::string(i.param.name); });

// The figures of every command run in this process, at the end.
class Zusammenfassung : public ::testing::Environment {
public:
    void TearDown() override {
        if (Statistik().empty()) return;
        Zahlen summe;
        for (const auto& [name, z] : Statistik()) {
            summe.fehler += z.fehler;
            summe.vollstaendig += z.vollstaendig;
            summe.vollstaendigMitMeldung += z.vollstaendigMitMeldung;
            summe.abgebrochenGemeldet += z.abgebrochenGemeldet;
            summe.abgebrochenStill += z.abgebrochenStill;
            summe.beschaedigt += z.beschaedigt;
        }
        std::printf("[Fehlerinjektion] %zu Befehle, %ld Fehler eingespielt: %ld vollständig, %ld vollständig mit "
                    "Meldung, %ld abgebrochen und gemeldet, %ld still abgebrochen, %ld beschädigt\n",
                    Statistik().size(), summe.fehler, summe.vollstaendig, summe.vollstaendigMitMeldung,
                    summe.abgebrochenGemeldet, summe.abgebrochenStill, summe.beschaedigt);
    }
};

const auto* const kZusammenfassung = ::testing::AddGlobalTestEnvironment(new Zusammenfassung);

}  // namespace
}  // namespace qz::fi
