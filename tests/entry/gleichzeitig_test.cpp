// The payroll screen when another program saves between the screen's load
// and its click: a new employee whose number was taken, a changed employee,
// "Berechnen" over an employee changed meanwhile, a payroll stored
// meanwhile, the employee file held by another process during
// "Berechnen", the notice data file of a "Neu" that failed, and the two
// deletions against a store of a second process.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "anderer_prozess.h"
#include "entry/berechnen.h"
#include "persform_umgebung.h"
#include "satzdateien_schreiben.h"

namespace qz::test {
namespace {

using Texte = std::vector<std::string>;

const std::string kVerwendet = "Datei FIRMA.PER wird von einer anderen Anwendung verwendet";
const std::string kHinzugefuegt = "Datensatz wurde hinzugefügt!";

bool Existiert(const char* name) { return std::filesystem::exists(name); }

ino_t Inode(const char* name) {
    struct stat st {};
    ::stat(name, &st);
    return st.st_ino;
}

using testing::AndererProzessHaelt;

// A second program: a child process that runs `befehl` on the same files
// and ends; true when it ran through.
bool ZweitesProgramm(const std::function<void()>& befehl) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        try {
            befehl();
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The dialogs of the test, which run `zwischenfall` while the question
// `frage` is open.
class DialogeMitZwischenfall : public ScriptedDialogs {
public:
    DialogeMitZwischenfall(std::string frage, std::function<void()> zwischenfall)
        : frage_(std::move(frage)), zwischenfall_(std::move(zwischenfall)) {}
    Antwort Frage(const std::string& text, Meldungsart art, unsigned tasten, const std::string& titel) override {
        if (text == frage_ && zwischenfall_) zwischenfall_();
        return ScriptedDialogs::Frage(text, art, tasten, titel);
    }

private:
    std::string frage_;
    std::function<void()> zwischenfall_;
};

class GleichzeitigTest : public PersFormTest {
protected:
    void SetUp() override {
        PersFormTest::SetUp();
        Einfuegen(Dienstnehmer(1, "Auer"));
    }
    // Employee 1 loaded with the period August 2018.
    void Geladen() {
        Oeffnen();
        form->Show();
        form->DienstnehmerLaden(1);
        Zeitraum("8", "2018");
        dialoge.log.clear();
    }
    // A new employee as the screen proposes him (number 2).
    void Neu(const std::string& name) {
        Oeffnen();
        form->Show();
        form->Button1.UserClick();
        form->FamNameEdit.UserInput(name);
        form->E("GehaltEdit").SetText("2000,00");
        Zeitraum("8", "2018");
        dialoge.log.clear();
    }
    // What another program stores meanwhile.
    static void AndererSpeichert(const Personalsatz& s) {
        std::vector<Personalsatz> alle = Personal();
        bool ersetzt = false;
        for (Personalsatz& p : alle)
            if (p.PersonalNr == s.PersonalNr) p = s, ersetzt = true;
        if (!ersetzt) alle.push_back(s);
        testing::PersonalDateiSchreiben("FIRMA.PER", alle);
    }
    static Texte Namen() {
        Texte n;
        for (const Personalsatz& p : Personal()) n.push_back(p.FamName + "/" + std::to_string(p.PersonalNr));
        return n;
    }
};

TEST_F(GleichzeitigTest, EinNeuerDienstnehmerBekommtDieNaechsteFreieNummer) {
    Neu("Neumann");
    ASSERT_EQ(T("PersNrEdit"), "2");
    AndererSpeichert(Dienstnehmer(2, "Fremd"));
    form->Button2.UserClick();
    EXPECT_EQ(dialoge.Texte(), Texte{"Die Personalnummer 2 wurde inzwischen vergeben; der Dienstnehmer wurde unter der "
                                     "Nummer 3 gespeichert."});
    EXPECT_EQ(Namen(), (Texte{"Auer/1", "Fremd/2", "Neumann/3"}));
    EXPECT_EQ(T("PersNrEdit"), "3");
    EXPECT_EQ(T("GeburtsdatenEdit"), "3");  // the ELDA reference followed the number
    // His notice data are his own, the other employee's file is not touched.
    EXPECT_TRUE(Existiert("FIRMA_EldaVM_3.DAT"));
    EXPECT_FALSE(Existiert("FIRMA_EldaVM_2.DAT"));

    // Saved again, he is the employee the screen stored: no other number.
    dialoge.log.clear();
    form->E("VornameEdit").UserInput("Nina");
    form->Button2.UserClick();
    EXPECT_TRUE(dialoge.Texte().empty()) << dialoge.Texte().front();
    EXPECT_EQ(Personal()[2].Vorname, "Nina");
}

TEST_F(GleichzeitigTest, EinInzwischenGeaenderterDienstnehmerWirdNichtUeberschrieben) {
    const std::string kGeaendert =
        "Der Dienstnehmer Auer (Personal Nr. 1) wurde inzwischen von einem anderen Programm geändert. Ihre Eingaben "
        "wurden nicht gespeichert; die gespeicherten Daten des Dienstnehmers werden neu geladen.";
    struct Fall {
        const char* name;
        bool berechnen;
    };
    for (const Fall f : {Fall{"Speichern", false}, Fall{"Berechnen", true}}) {
        SCOPED_TRACE(f.name);
        testing::PersonalDateiSchreiben("FIRMA.PER", {Dienstnehmer(1, "Auer")});
        testing::AbrechnungsDateiSchreiben("FIRMA.ABR", {});
        Geladen();
        form->E("StrasseEdit").UserInput("Hauptplatz 1");
        Personalsatz fremd = Dienstnehmer(1, "Auer");
        fremd.Vorname = "von anderswo";
        AndererSpeichert(fremd);
        f.berechnen ? form->BerechnenButon.UserClick() : form->Button2.UserClick();
        EXPECT_EQ(dialoge.Texte(), Texte{kGeaendert});
        ASSERT_EQ(Personal().size(), 1u);
        EXPECT_EQ(Personal()[0].Vorname, "von anderswo");
        EXPECT_TRUE(Abrechnungen().empty());               // nothing computed over stale master data
        EXPECT_EQ(T("VornameEdit"), "von anderswo");       // the stored employee is shown again
        EXPECT_FALSE(Existiert("FIRMA.SAB") || Existiert("FIRMA.SPE"));

        // Now that the screen shows him as stored, the save goes through.
        dialoge.log.clear();
        form->E("StrasseEdit").UserInput("Hauptplatz 1");
        f.berechnen ? form->BerechnenButon.UserClick() : form->Button2.UserClick();
        EXPECT_TRUE(dialoge.Texte().empty()) << dialoge.Texte().front();
        EXPECT_EQ(Personal()[0].Strasse, "Hauptplatz 1");
        EXPECT_EQ(Personal()[0].Vorname, "von anderswo");
        EXPECT_EQ(Abrechnungen().size(), f.berechnen ? 1u : 0u);
    }
}

TEST_F(GleichzeitigTest, BerechnenSchreibtEinenUnveraendertenDienstnehmerNichtNeu) {
    Geladen();
    form->BerechnenButon.UserClick();  // stores him as the screen keeps him (his ELDA reference filled in)
    dialoge.log.clear();
    const ino_t vorher = Inode("FIRMA.PER");
    form->BerechnenButon.UserClick();
    EXPECT_TRUE(dialoge.Texte().empty()) << dialoge.Texte().front();
    EXPECT_EQ(Inode("FIRMA.PER"), vorher);
    EXPECT_EQ(Abrechnungen().size(), 1u);
}

// The screen saw no payroll of August; another program stored one before
// the click. It is replaced only after the overwrite question.
TEST_F(GleichzeitigTest, EineInzwischenGespeicherteAbrechnungNurNachDerFrage) {
    const std::string kInzwischen =
        "Die Abrechnung 8/2018 des Dienstnehmers Auer (Personal Nr. 1) wurde inzwischen von einem anderen Programm "
        "gespeichert.";
    struct Fall {
        Antwort antwort;
        long double spesen;  // the expenses of the stored record afterwards
    };
    for (const Fall f : {Fall{Antwort::Nein, 11}, Fall{Antwort::Ja, 22}}) {
        SCOPED_TRACE(f.antwort == Antwort::Ja ? "Ja" : "Nein");
        testing::AbrechnungsDateiSchreiben("FIRMA.ABR", {});
        Geladen();
        ASSERT_FALSE(form->AbrechnungGeladen);
        form->E("SpesenersatzEdit").SetText("22");
        Abrechnungssatz fremd = Abrechnung(1, 8, 2018);
        fremd.Spesenersatz = 11;
        Anhaengen(fremd);
        dialoge.Antworten({f.antwort});
        form->BerechnenButon.UserClick();
        EXPECT_EQ(dialoge.Texte(), (Texte{kInzwischen, kFrageUeberschreiben}));
        ASSERT_EQ(Abrechnungen().size(), 1u);
        EXPECT_EQ(static_cast<long double>(Abrechnungen()[0].Spesenersatz), f.spesen);
    }
    // Once stored by this screen, "Berechnen" again replaces its own record
    // without a question (the screen did not load it).
    dialoge.log.clear();
    form->E("SpesenersatzEdit").SetText("33");
    form->BerechnenButon.UserClick();
    EXPECT_TRUE(dialoge.Texte().empty()) << dialoge.Texte().front();
    EXPECT_EQ(static_cast<long double>(Abrechnungen()[0].Spesenersatz), 33);
}

// The employee file held by another process during "Berechnen": the
// employee is not stored, and neither is a payroll for him.
TEST_F(GleichzeitigTest, OhneGespeichertenDienstnehmerKeineAbrechnung) {
    struct Fall {
        const char* name;
        bool neu;
    };
    for (const Fall f : {Fall{"NeuerDienstnehmer", true}, Fall{"GeaenderterDienstnehmer", false}}) {
        SCOPED_TRACE(f.name);
        testing::PersonalDateiSchreiben("FIRMA.PER", {Dienstnehmer(1, "Auer")});
        testing::AbrechnungsDateiSchreiben("FIRMA.ABR", {});
        if (f.neu) {
            Neu("Neumann");
        } else {
            Geladen();
            form->E("StrasseEdit").UserInput("Hauptplatz 1");
        }
        {
            AndererProzessHaelt gehalten("FIRMA.PER");
            ASSERT_TRUE(gehalten.Gehalten());
            form->BerechnenButon.UserClick();
        }
        EXPECT_EQ(dialoge.Texte(), Texte{kVerwendet});
        EXPECT_EQ(Namen(), Texte{"Auer/1"});
        EXPECT_EQ(Personal()[0].Strasse, Dienstnehmer(1, "Auer").Strasse);
        EXPECT_TRUE(Abrechnungen().empty());
        EXPECT_FALSE(Existiert("FIRMA.SAB") || Existiert("FIRMA.SPE"));

        // Once the file is free, the same click stores both.
        dialoge.log.clear();
        form->BerechnenButon.UserClick();
        EXPECT_EQ(Personal().size(), f.neu ? 2u : 1u);
        EXPECT_EQ(Abrechnungen().size(), 1u);
    }
}

// A deletion against a store of a second process, before the click or
// while a question of the deletion is open: what the screen did not load
// (or the question did not count) is not deleted, the clerk is told, naming
// it, and the screen shows what is stored now.
TEST_F(GleichzeitigTest, EinLoeschenEntferntNurWasDerSchirmGeladenHat) {
    const std::string kAbrechnungGespeichert =
        "Die Abrechnung 8/2018 des Dienstnehmers Auer (Personal Nr. 1) wurde inzwischen von einem anderen Programm "
        "gespeichert und wurde nicht gelöscht; die gespeicherte Abrechnung wird neu geladen.";
    const std::string kAbrechnungVorDnLoeschen =
        "Die Abrechnung 8/2018 des Dienstnehmers Auer (Personal Nr. 1) wurde inzwischen von einem anderen Programm "
        "gespeichert; der Dienstnehmer wurde nicht gelöscht. Die gespeicherten Daten werden neu geladen.";
    const std::string kDnGeaendert =
        "Der Dienstnehmer Bernd Auer (Personal Nr. 1) wurde inzwischen von einem anderen Programm geändert und wurde "
        "nicht gelöscht; die gespeicherten Daten des Dienstnehmers werden neu geladen.";
    const std::string kAbrechnungenGeaendert =
        "Die Abrechnungsdaten des Dienstnehmers Auer (Personal Nr. 1) wurden inzwischen von einem anderen Programm "
        "geändert; der Dienstnehmer und seine Abrechnungsdaten wurden nicht gelöscht. Die gespeicherten Daten werden "
        "neu geladen.";
    const std::string kFrageAbrechnung =
        "Abrechnung mit PersNr: 1 Monat: 8 Jahr: 2018 Teilabrechnung: 0 wirklich löschen?";
    const std::string kFrageDn = "Personal Nr. 1 wirklich löschen?";
    const std::string kFrageDnAbrechnungen =
        "Für den Dienstnehmer mit Personal Nr. 1 existieren 2 Abrechnungsdatensätze! Wenn Sie den Dienstnehmer "
        "löschen, werden auch die Abrechnungsdaten aller Jahre gelöscht und sind nicht mehr verfügbar! Wollen Sie den "
        "Dienstnehmer wirklich löschen?";

    // What the second program stores: August computed again (expenses 22),
    // August computed for the first time, September, employee 1 changed.
    auto augustNeu = [] {
        Abrechnungssatz a = Abrechnung(1, 8, 2018);
        a.Spesenersatz = 22;
        if (!AbrechnungSpeichern("FIRMA", "ABR", a, true)) throw 1;
    };
    auto september = [] {
        if (!AbrechnungSpeichern("FIRMA", "ABR", Abrechnung(1, 9, 2018), true)) throw 1;
    };
    auto auerGeaendert = [] {
        Personalsatz p = Dienstnehmer(1, "Auer");
        p.Vorname = "Bernd";
        if (!PersonalsatzSpeichern("FIRMA", "PER", p, true)) throw 1;
    };
    enum class Wann { VorDemKlick, BeiDerFrage };
    struct Fall {
        const char* name;
        bool augustGespeichert;  // August is stored (expenses 11) when the screen loads it
        bool dienstnehmer;       // delete the employee (else the payroll)
        std::function<void()> zweites;
        Wann wann;
        std::string frage;  // the question the second program stores at
        std::vector<Antwort> antworten;
        Texte texte;
        std::size_t abrechnungen;  // payrolls afterwards
        const char* spesen;        // the expenses the screen shows afterwards
    };
    const std::vector<Fall> faelle = {
        {"Abrechnung inzwischen neu berechnet", true, false, augustNeu, Wann::VorDemKlick, "", {},
         {kAbrechnungGespeichert}, 2, "22,00"},
        {"Abrechnung neu berechnet während der Frage", true, false, augustNeu, Wann::BeiDerFrage, kFrageAbrechnung,
         {Antwort::Ja}, {kFrageAbrechnung, kAbrechnungGespeichert}, 2, "22,00"},
        {"Abrechnung inzwischen erstmals gespeichert", false, false, augustNeu, Wann::VorDemKlick, "", {},
         {kAbrechnungGespeichert}, 2, "22,00"},
        {"Dienstnehmer inzwischen geändert", true, true, auerGeaendert, Wann::VorDemKlick, "", {}, {kDnGeaendert}, 2,
         "11,00"},
        {"Dienstnehmer geändert während der Frage", true, true, auerGeaendert, Wann::BeiDerFrage,
         kFrageDnAbrechnungen, {Antwort::Ja, Antwort::Ja}, {kFrageDn, kFrageDnAbrechnungen, kDnGeaendert}, 2, "11,00"},
        {"Abrechnung des Schirms inzwischen neu berechnet", true, true, augustNeu, Wann::VorDemKlick, "",
         {Antwort::Ja}, {kFrageDn, kAbrechnungVorDnLoeschen}, 2, "22,00"},
        {"weitere Abrechnung während der Frage", true, true, september, Wann::BeiDerFrage, kFrageDnAbrechnungen,
         {Antwort::Ja, Antwort::Ja}, {kFrageDn, kFrageDnAbrechnungen, kAbrechnungenGeaendert}, 3, "11,00"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        testing::PersonalDateiSchreiben("FIRMA.PER", {Dienstnehmer(1, "Auer")});
        Abrechnungssatz juli = Abrechnung(1, 7, 2018);
        Abrechnungssatz august = Abrechnung(1, 8, 2018);
        august.Spesenersatz = 11;
        testing::AbrechnungsDateiSchreiben("FIRMA.ABR", f.augustGespeichert ? std::vector<Abrechnungssatz>{juli, august}
                                                                            : std::vector<Abrechnungssatz>{juli});
        Geladen();
        ASSERT_EQ(form->AbrechnungGeladen, f.augustGespeichert);
        if (f.wann == Wann::VorDemKlick) {
            ASSERT_TRUE(ZweitesProgramm(f.zweites));
        }
        const Bytes perVorher = DateiLesen("FIRMA.PER");
        const Bytes abrVorher = DateiLesen("FIRMA.ABR");
        bool gelaufen = f.wann == Wann::VorDemKlick;
        {
            DialogeMitZwischenfall d(f.frage, [&] { gelaufen = ZweitesProgramm(f.zweites); });
            for (Antwort a : f.antworten) d.Antworten({a});
            (f.dienstnehmer ? form->Button5 : form->Button6).UserClick();
            EXPECT_EQ(d.Texte(), f.texte);
        }
        EXPECT_TRUE(gelaufen);
        if (f.wann == Wann::VorDemKlick) {
            // Nothing removed: the files are as the second program left them.
            EXPECT_EQ(DateiLesen("FIRMA.PER"), perVorher);
            EXPECT_EQ(DateiLesen("FIRMA.ABR"), abrVorher);
        }
        EXPECT_EQ(Personal().size(), 1u);
        EXPECT_EQ(Abrechnungen().size(), f.abrechnungen);
        // The screen shows the employee and the payroll as stored now.
        EXPECT_EQ(T("VornameEdit"), Personal()[0].Vorname);
        EXPECT_EQ(T("SpesenersatzEdit"), f.spesen);
        EXPECT_FALSE(Existiert("FIRMA.SAB") || Existiert("FIRMA.SPE"));
    }
}

// "Neu" while the employee file is held leaves the number 0 on the screen;
// saving then stores nothing and writes no notice data file of employee 0.
// The notice data of a stored employee are still written first, even when
// the save ends on a wrong amount.
TEST_F(GleichzeitigTest, MeldungsdatenNurFuerGespeicherteDienstnehmer) {
    Oeffnen();
    form->Show();
    {
        AndererProzessHaelt gehalten("FIRMA.PER");
        ASSERT_TRUE(gehalten.Gehalten());
        form->Button1.UserClick();
    }
    EXPECT_EQ(T("PersNrEdit"), "0");
    form->FamNameEdit.UserInput("Neumann");
    dialoge.log.clear();
    form->Button2.UserClick();
    EXPECT_EQ(Namen(), Texte{"Auer/1"});
    EXPECT_FALSE(Existiert("FIRMA_EldaVM_0.DAT"));

    form->DienstnehmerLaden(1);
    form->E("GehaltEdit").SetText("zwei");
    form->Button2.UserClick();
    EXPECT_TRUE(Existiert("FIRMA_EldaVM_1.DAT"));
}

}  // namespace
}  // namespace qz::test
