// Deleting an employee with his payrolls, deleting the payroll of the
// period and saving the employee from the payroll screen: the questions and
// messages in their order, what is left in the record files, the screen
// afterwards, and a deletion whose second file fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "data/satzdatei.h"
#include "entry/berechnen.h"
#include "persform_umgebung.h"

namespace qz::test {
namespace {

bool Existiert(const char* name) { return std::filesystem::exists(name); }

// Employees 1 "Auer" (three payrolls, one of them August 2018) and 2
// "Berger" (one payroll); employee 1 on the screen.
class LoeschenTest : public PersFormTest {
protected:
    void SetUp() override {
        PersFormTest::SetUp();
        Einfuegen(Dienstnehmer(1, "Auer"));
        Einfuegen(Dienstnehmer(2, "Berger"));
        Anhaengen(Abrechnung(1, 7, 2018));
        Anhaengen(Abrechnung(2, 8, 2018));
        Abrechnungssatz august = Abrechnung(1, 8, 2018);
        august.NettoBetrag = 1482.54L;
        Anhaengen(august);
        Anhaengen(Abrechnung(1, 9, 2018));
    }
    void Bereit() {
        Oeffnen();
        form->DienstnehmerLaden(1);
        Zeitraum("8", "2018");
        dialoge.log.clear();
    }
    static std::vector<std::int32_t> PersonalNummern() {
        std::vector<std::int32_t> n;
        for (const Personalsatz& s : Personal()) n.push_back(s.PersonalNr);
        return n;
    }
    static std::vector<std::int32_t> AbrechnungsNummern() {
        std::vector<std::int32_t> n;
        for (const Abrechnungssatz& s : Abrechnungen()) n.push_back(s.PersonalNr * 100 + s.Monat);
        return n;
    }
    static void KeineSperren() {
        EXPECT_FALSE(Existiert("FIRMA.SAB"));
        EXPECT_FALSE(Existiert("FIRMA.SPE"));
    }
    bool ListeZeigt(const std::string& eintrag) const {
        const auto& z = form->PersonalNrComboBox.Items().Strings();
        return std::find(z.begin(), z.end(), eintrag) != z.end();
    }
};

const std::string kFrage1 = "Personal Nr. 1 wirklich löschen?";
const std::string kFrage2 =
    "Für den Dienstnehmer mit Personal Nr. 1 existieren 3 Abrechnungsdatensätze! Wenn Sie den Dienstnehmer löschen, "
    "werden auch die Abrechnungsdaten aller Jahre gelöscht und sind nicht mehr verfügbar! Wollen Sie den "
    "Dienstnehmer wirklich löschen?";
const std::string kAbrGeloescht = "Abrechnungsdaten wurden gelöscht!";
const std::string kDnGeloescht = "Dienstnehmer wurde gelöscht!";

TEST_F(LoeschenTest, DienstnehmerLoeschen) {
    struct Fall {
        const char* name;
        bool ohneAbrechnungen;
        std::vector<Antwort> antworten;
        std::vector<std::string> texte;
        bool geloescht;
    };
    const std::vector<Fall> faelle = {
        {"mit drei Abrechnungen", false, {Antwort::Ja, Antwort::Ja}, {kFrage1, kFrage2, kAbrGeloescht, kDnGeloescht}, true},
        {"ohne Abrechnungen", true, {Antwort::Ja}, {kFrage1, kDnGeloescht}, true},
        {"Nein zur zweiten Frage", false, {Antwort::Ja, Antwort::Nein}, {kFrage1, kFrage2}, false},
        {"Nein zur ersten Frage", false, {Antwort::Nein}, {kFrage1}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::filesystem::remove("FIRMA.PER");
        std::filesystem::remove("FIRMA.ABR");
        Schreiben("FIRMA.PER", "");
        Schreiben("FIRMA.ABR", "");
        Einfuegen(Dienstnehmer(1, "Auer"));
        Einfuegen(Dienstnehmer(2, "Berger"));
        if (f.ohneAbrechnungen) {
            Anhaengen(Abrechnung(2, 8, 2018));
        } else {
            for (int m : {7, 8, 9}) Anhaengen(Abrechnung(1, m, 2018));
            Anhaengen(Abrechnung(2, 8, 2018));
        }
        Bereit();
        for (Antwort a : f.antworten) dialoge.Antworten({a});
        form->Button5.UserClick();

        EXPECT_EQ(dialoge.Texte(), f.texte);
        const std::vector<std::int32_t> personal = f.geloescht ? std::vector<std::int32_t>{2} : std::vector<std::int32_t>{1, 2};
        EXPECT_EQ(PersonalNummern(), personal);
        if (f.geloescht) {
            EXPECT_EQ(AbrechnungsNummern(), std::vector<std::int32_t>{208});
            // The screen shows a new employee with the next free number.
            EXPECT_EQ(T("PersNrEdit"), "3");
            EXPECT_EQ(T("FamNameEdit"), "");
            EXPECT_EQ(form->PersonalNrComboBox.Text(), "");
            EXPECT_FALSE(ListeZeigt("Auer | Nr. 1"));
            EXPECT_TRUE(ListeZeigt("Berger | Nr. 2"));
        } else {
            EXPECT_EQ(AbrechnungsNummern().size(), f.ohneAbrechnungen ? 1u : 4u);
            EXPECT_EQ(T("FamNameEdit"), "Auer");
        }
        KeineSperren();
    }
}

TEST_F(LoeschenTest, EinNeuerDienstnehmerKannNichtGeloeschtWerden) {
    Bereit();
    form->Button1.UserClick();
    dialoge.log.clear();
    form->Button5.UserClick();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Kein Dienstnehmer mit dieser PersonalNr vorhanden!"});
    EXPECT_EQ(PersonalNummern(), (std::vector<std::int32_t>{1, 2}));
    KeineSperren();
}

// The dialogs of the test, which make one record file unavailable (as
// another program holding it would) when a given text is shown.
class SperrendeDialoge : public ScriptedDialogs {
public:
    SperrendeDialoge(std::string text, std::string datei) : text_(std::move(text)), datei_(std::move(datei)) {}
    void Meldung(const std::string& text) override {
        ScriptedDialogs::Meldung(text);
        Pruefen(text);
    }
    Antwort Frage(const std::string& text, Meldungsart art, unsigned tasten, const std::string& titel) override {
        const Antwort a = ScriptedDialogs::Frage(text, art, tasten, titel);
        Pruefen(text);
        return a;
    }

private:
    void Pruefen(const std::string& text) {
        if (text == text_) sperre_ = std::make_unique<DateiSperre>(datei_);
    }
    std::string text_;
    std::string datei_;
    std::unique_ptr<DateiSperre> sperre_;
};

// Payrolls first, then the employee: the employee goes only after his
// payrolls, and when he cannot go after them the user learns that the
// payrolls are gone already.
TEST_F(LoeschenTest, ScheitertEinSchrittErfaehrtEsDerBenutzer) {
    struct Fall {
        const char* gesperrtBei;
        const char* datei;
        std::vector<std::string> texte;
        std::vector<std::int32_t> personal;
        std::size_t abrechnungen;
    };
    const std::vector<Fall> faelle = {
        {kAbrGeloescht.c_str(),
         "FIRMA.PER",
         {kFrage1, kFrage2, kAbrGeloescht,
          "Die Abrechnungsdaten des Dienstnehmers mit Personal Nr. 1 sind bereits gelöscht, der Dienstnehmer selbst "
          "konnte aber nicht gelöscht werden! Löschen Sie den Dienstnehmer bitte nochmals, sobald die Personaldatei "
          "\"FIRMA.PER\" wieder verfügbar ist."},
         {1, 2},
         1},
        {kFrage2.c_str(),
         "FIRMA.ABR",
         {kFrage1, kFrage2, "Datei FIRMA.ABR wird von einer anderen Anwendung verwendet",
          "Die Abrechnungsdaten des Dienstnehmers mit Personal Nr. 1 konnten nicht gelöscht werden. Der Dienstnehmer "
          "wurde nicht gelöscht."},
         {1, 2},
         4},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        std::filesystem::remove("FIRMA.ABR");
        Schreiben("FIRMA.ABR", "");
        for (int m : {7, 8, 9}) Anhaengen(Abrechnung(1, m, 2018));
        Anhaengen(Abrechnung(2, 8, 2018));
        Bereit();
        {
            SperrendeDialoge d(f.gesperrtBei, f.datei);
            d.Antworten({Antwort::Ja, Antwort::Ja});
            form->Button5.UserClick();
            EXPECT_EQ(d.Texte(), f.texte);
        }
        EXPECT_EQ(PersonalNummern(), f.personal);
        EXPECT_EQ(Abrechnungen().size(), f.abrechnungen);
        EXPECT_EQ(T("FamNameEdit"), "Auer");  // the employee stays on the screen
        KeineSperren();
    }
}

// A ".SAB" left behind alone (a program ended during "Berechnen") does not
// stop the employee deletion, which holds ".SPE" and so knows that nobody
// else works: it is erased at the end, on every way through the command.
TEST_F(LoeschenTest, DienstnehmerLoeschenEntferntEineLiegengebliebeneAbrechnungssperre) {
    struct Fall {
        const char* name;
        bool neuerDienstnehmer;
        std::vector<Antwort> antworten;
        std::size_t personal;
    };
    const std::vector<Fall> faelle = {
        {"Ja, Ja", false, {Antwort::Ja, Antwort::Ja}, 0},
        {"Ja, Nein", false, {Antwort::Ja, Antwort::Nein}, 1},
        {"Nein", false, {Antwort::Nein}, 1},
        {"neuer Dienstnehmer auf dem Schirm", true, {}, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Schreiben("FIRMA.PER", "");
        Schreiben("FIRMA.ABR", "");
        Einfuegen(Dienstnehmer(1, "Auer"));
        Anhaengen(Abrechnung(1, 8, 2018));
        Bereit();
        if (f.neuerDienstnehmer) form->Button1.UserClick();
        Schreiben("FIRMA.SAB", "Daten (Typ) bearbeiten");
        dialoge.log.clear();
        for (Antwort a : f.antworten) dialoge.Antworten({a});
        form->Button5.UserClick();
        const auto& texte = dialoge.Texte();
        EXPECT_EQ(std::count_if(texte.begin(), texte.end(),
                                [](const std::string& t) { return t.find("Lohndaten freigeben") != std::string::npos; }),
                  0);
        EXPECT_EQ(Personal().size(), f.personal);
        KeineSperren();
    }
}

TEST_F(LoeschenTest, AbrechnungLoeschen) {
    struct Fall {
        const char* name;
        const char* monat;
        const char* jahr;
        std::vector<Antwort> antworten;
        std::vector<std::string> texte;
        std::size_t uebrig;
    };
    const std::string frage = "Abrechnung mit PersNr: 1 Monat: 8 Jahr: 2018 Teilabrechnung: 0 wirklich löschen?";
    const std::vector<Fall> faelle = {
        {"Ja", "8", "2018", {Antwort::Ja}, {frage, "Datensatz(sätze) wurde(n) gelöscht!"}, 3},
        {"Nein", "8", "2018", {Antwort::Nein}, {frage}, 4},
        {"keine Abrechnung", "10", "2018", {}, {"Keine Datensätze mit diesem Schlüssel gefunden!"}, 4},
        {"kein Jahr", "8", "", {}, {kMeldungKeineAbrechnungAusgewaehlt}, 4},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::filesystem::remove("FIRMA.ABR");
        Schreiben("FIRMA.ABR", "");
        for (int m : {7, 8, 9}) Anhaengen(Abrechnung(1, m, 2018));
        Anhaengen(Abrechnung(2, 8, 2018));
        Bereit();
        Zeitraum(f.monat, "2018");
        form->JahrComboBox.SetText(f.jahr);
        form->E("NettoBetragEdit").SetText("1482,54");
        dialoge.log.clear();
        for (Antwort a : f.antworten) dialoge.Antworten({a});
        // A leftover lock would show the lock message: with no payroll
        // chosen the command ends before it looks at the locks.
        if (std::string(f.jahr).empty()) Schreiben("FIRMA.SAB", "fremd");
        form->Button6.UserClick();

        EXPECT_EQ(dialoge.Texte(), f.texte);
        EXPECT_EQ(Abrechnungen().size(), f.uebrig);
        if (f.uebrig == 3) {
            EXPECT_EQ(AbrechnungsNummern(), (std::vector<std::int32_t>{107, 109, 208}));
            EXPECT_EQ(T("NettoBetragEdit"), "0");  // the period fields are emptied
            EXPECT_EQ(T("FamNameEdit"), "Auer");   // employee and period stay
            EXPECT_EQ(T("MonatComboBox"), "8");
        }
        std::filesystem::remove("FIRMA.SAB");
        KeineSperren();
    }
}

TEST_F(LoeschenTest, DienstnehmerSpeichern) {
    Bereit();
    form->E("VornameEdit").UserInput("Anna");
    form->E("GehaltEdit").SetText("2500,00");
    form->Button2.UserClick();
    EXPECT_TRUE(dialoge.Texte().empty()) << dialoge.Texte().front();
    ASSERT_EQ(PersonalNummern(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(Personal()[0].Vorname, "Anna");
    EXPECT_EQ(static_cast<long double>(Personal()[0].Gehalt), 2500);
    EXPECT_TRUE(Existiert("FIRMA_EldaVM_1.DAT"));  // the notice data are written too
    EXPECT_EQ(T("FamNameEdit"), "Auer");             // employee and period stay on the screen
    EXPECT_EQ(T("MonatComboBox"), "8");
    KeineSperren();

    // Without a family name nothing is stored, and the lock is gone as well.
    form->FamNameEdit.UserInput("");
    dialoge.log.clear();
    form->Button2.UserClick();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Dienstnehmer ohne Familienname kann nicht gespeichert werden!"});
    EXPECT_EQ(Personal()[0].FamName, "Auer");
    KeineSperren();
}

}  // namespace
}  // namespace qz::test
