// Opening the payroll screen, the employee list and the new-employee
// defaults, and choosing employee and period.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <set>

#include "data/satzdatei.h"
#include "entry/berechnen.h"
#include "persform_umgebung.h"
#include "satzdateien_schreiben.h"
#include "ui/application.h"

namespace qz::test {
namespace {

TEST_F(PersFormTest, DieListeZeigtNameUndNummerOhneRuecksichtAufGrossKlein) {
    Einfuegen(Dienstnehmer(1, "Zeller"));
    Einfuegen(Dienstnehmer(2, "auer"));
    Einfuegen(Dienstnehmer(7, "Huber"));
    Oeffnen();
    EXPECT_EQ(form->PersonalNrComboBox.Items().Strings(),
              (std::vector<std::string>{"", "auer | Nr. 2", "Huber | Nr. 7", "Zeller | Nr. 1"}));
    EXPECT_EQ(form->PersonalNrComboBox.ItemIndex(), 0);
    // The scan leaves the last record of the file in the working record,
    // then the defaults set its number to the next free one.
    EXPECT_EQ(form->AktuellerPersonalsatz.FamName, "Huber");
    EXPECT_EQ(T("PersNrEdit"), "8");
    EXPECT_EQ(form->AktuellerPersonalsatz.PersonalNr, 8);
}

TEST_F(PersFormTest, OhneDienstnehmerBleibtNurDerLeereEintragUndDieNummerEins) {
    Oeffnen();
    EXPECT_EQ(form->PersonalNrComboBox.Items().Strings(), std::vector<std::string>{""});
    EXPECT_EQ(T("PersNrEdit"), "1");
}

TEST_F(PersFormTest, EinNeuerDienstnehmerBeginntMitDenVorgaben) {
    Einfuegen(Dienstnehmer(3, "Auer"));
    Oeffnen();
    form->DienstnehmerLaden(3);
    form->K("LK").SetChecked(true);
    form->E("UrlaubsAnspruchEdit").SetText("30");
    form->Button1Click();
    const std::vector<std::pair<std::string, std::string>> texte = {
        {"PersNrEdit", "4"},          {"BeitragsgruppeComboBox", "D1"}, {"mBSGRedit", "B001"},
        {"UrlaubsAnspruchEdit", "25"}, {"AdresseLandEdit", "A"},         {"StaatEdit", "A"},
        {"SozialeStellungEdit", "3"},  {"mVERGedit", "1"},               {"gehoertZuStandortEdit", "0"},
        {"FamNameEdit", ""},           {"GehaltEdit", "0"},              {"PREI_Edit", "0"},
        {"MonatComboBox", ""},         {"JahrComboBox", ""},             {"AbrechngComboBox", "0"}};
    for (const auto& [name, text] : texte) EXPECT_EQ(T(name), text) << name;
    for (const char* name : {"AngestellterCheckBox", "KU", "WF", "IE"}) EXPECT_TRUE(form->K(name).Checked()) << name;
    for (const char* name : {"LK", "SW", "NB", "EF", "ArbeiterCheckBox", "ArbeiterCheckBoxNeu", "GeringfCheckBox",
                             "DNabgemeldetCheckBox", "EPAB_CB"})
        EXPECT_FALSE(form->K(name).Checked()) << name;
    EXPECT_EQ(form->PersonalNrComboBox.ItemIndex(), 0);
}

// The screen is built completely: the list stays empty, the new employee
// has his defaults with the number "0", and the commands answer with their
// own messages, never with a conversion error of an empty field.
TEST_F(PersFormTest, OhnePersonaldateiMeldetDieErstellungDenFehlerUndBleibtBedienbar) {
    std::filesystem::remove("FIRMA.PER");
    lohnarten = std::make_unique<TPersFormLohnarten>(zustand);
    form = std::make_unique<TPersForm>(*lohnarten, zustand);
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Fehler);
    EXPECT_EQ(dialoge.log[0].text, "Datei nicht gefunden");
    EXPECT_EQ(form->MonatComboBox.Items().Count(), 12);
    EXPECT_EQ(form->BeitragsgruppeComboBox.Items().Count(), 160);
    EXPECT_EQ(form->PersonalNrComboBox.Items().Count(), 0);
    for (const auto& [name, text] : std::vector<std::pair<std::string, std::string>>{
             {"PersNrEdit", "0"}, {"GehaltEdit", "0"}, {"NormalstundenEdit", "0"}, {"UrlaubsAnspruchEdit", "25"},
             {"BeitragsgruppeComboBox", "D1"}, {"mBSGRedit", "B001"}, {"FamNameEdit", ""}})
        EXPECT_EQ(T(name), text) << name;
    EXPECT_GT(form->Meldung().ComboBox1.Items().Count(), 1);  // the creation's last step

    struct Befehl {
        const char* name;
        std::function<void()> tun;
        std::string meldung;
    };
    const Befehl alle[] = {
        {"Berechnen", [&] { form->BerechnenButonClick(); }, kMeldungAuswahlFehlt},
        {"Speichern", [&] { form->Button2Click(); }, kMeldungOhneFamilienname},
        {"Mitarbeiter löschen", [&] { form->Button5Click(); }, "Kein Dienstnehmer mit dieser PersonalNr vorhanden!"},
    };
    for (const Befehl& b : alle) {
        dialoge.log.clear();
        ui::UserEvent(b.tun);
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{b.meldung}) << b.name;
    }
    EXPECT_FALSE(std::filesystem::exists("FIRMA.PER"));
}

// Navigation -------------------------------------------------------------------

class NavigationTest : public PersFormTest {
protected:
    void Mit(std::initializer_list<int> nummern) {
        for (int n : nummern) Einfuegen(Dienstnehmer(n, "DN" + std::to_string(n)));
        Oeffnen();
    }
    std::string Nach(void (TPersForm::*befehl)(), int von = 0) {
        if (von > 0) form->DienstnehmerLaden(von);
        (form.get()->*befehl)();
        return T("PersNrEdit") + " " + T("FamNameEdit");
    }
};

TEST_F(NavigationTest, NummernEinsZweiFuenf) {
    Mit({1, 2, 5});
    EXPECT_EQ(Nach(&TPersForm::SpeedButton15Click, 2), "5 DN5");
    EXPECT_EQ(Nach(&TPersForm::SpeedButton16Click, 5), "2 DN2");
    EXPECT_EQ(Nach(&TPersForm::SpeedButton18Click, 1), "5 DN5");
    EXPECT_EQ(Nach(&TPersForm::SpeedButton17Click, 5), "1 DN1");
    EXPECT_EQ(Nach(&TPersForm::SpeedButton15Click, 5), "5 DN5");  // at the last: nothing
}

TEST_F(NavigationTest, NurDreiUndVier) {
    Mit({3, 4});
    EXPECT_EQ(Nach(&TPersForm::SpeedButton16Click, 3), "3 DN3");  // tries 2 and 1, loads nothing
    EXPECT_EQ(Nach(&TPersForm::SpeedButton17Click, 4), "3 DN3");
}

TEST_F(NavigationTest, VomNeuenDienstnehmer) {
    Mit({1, 2, 5});
    form->Button1Click();
    ASSERT_EQ(T("PersNrEdit"), "6");
    EXPECT_EQ(Nach(&TPersForm::SpeedButton15Click), "6 ");
    EXPECT_EQ(Nach(&TPersForm::SpeedButton16Click), "5 DN5");
}

TEST_F(NavigationTest, DieListeLaedtDenGewaehltenDienstnehmer) {
    Mit({1, 2});
    form->PersonalNrComboBox.UserSelect(2);  // "DN2 | Nr. 2"
    EXPECT_EQ(T("PersNrEdit"), "2");
    EXPECT_EQ(T("FamNameEdit"), "DN2");
    form->PersonalNrComboBox.UserSelect(0);  // the empty entry loads nothing
    EXPECT_EQ(T("FamNameEdit"), "DN2");
}

// The buttons as the screen's steps describe them: one number at a time
// from the number on the screen, each looked up in the file.
std::optional<std::int32_t> Schrittweise(const std::set<std::int32_t>& da, Navigation wohin, std::int64_t aktuell) {
    std::int64_t n = 1;
    for (std::int32_t nr : da) n = std::max<std::int64_t>(n, std::int64_t{nr} + 1);
    if (n <= 1) return std::nullopt;
    auto gibt = [&](std::int64_t nr) { return da.count(static_cast<std::int32_t>(nr)) > 0; };
    std::int64_t nr = 0;
    switch (wohin) {
        case Navigation::Naechste:
            nr = aktuell + 1;
            if (nr >= n) return std::nullopt;
            while (nr < n - 1 && !gibt(nr)) ++nr;
            break;
        case Navigation::Vorherige:
            nr = aktuell - 1;
            if (nr <= 0) return std::nullopt;
            while (nr > 1 && !gibt(nr)) --nr;
            break;
        case Navigation::Erste:
            nr = 1;
            while (nr < n - 1 && !gibt(nr)) ++nr;
            break;
        case Navigation::Letzte:
            nr = n - 1;
            break;
    }
    return static_cast<std::int32_t>(nr);
}

// Every set of numbers from -1 to 6 (0 and a negative number as a damaged
// file may hold them), every button, every number on the screen from -3 to 9.
TEST(NavigationsZielTest, WieDieSchritteUeberJedeNummer) {
    const std::vector<std::int32_t> kandidaten = {-1, 0, 1, 2, 3, 4, 5, 6};
    int verglichen = 0;
    for (unsigned maske = 0; maske < (1u << kandidaten.size()); ++maske) {
        std::set<std::int32_t> da;
        for (std::size_t i = 0; i < kandidaten.size(); ++i)
            if (maske & (1u << i)) da.insert(kandidaten[i]);
        const std::vector<std::int32_t> nummern(da.begin(), da.end());
        for (Navigation wohin : {Navigation::Naechste, Navigation::Vorherige, Navigation::Erste, Navigation::Letzte})
            for (std::int64_t aktuell = -3; aktuell <= 9; ++aktuell) {
                ASSERT_EQ(NavigationsZiel(nummern, wohin, aktuell), Schrittweise(da, wohin, aktuell))
                    << "Maske " << maske << ", Knopf " << static_cast<int>(wohin) << ", von " << aktuell;
                ++verglichen;
            }
    }
    EXPECT_EQ(verglichen, 256 * 4 * 13);
}

// Through the screen, on files with gaps of every size up to the highest
// number there is: the neighbour is loaded as the steps would load it, at
// once (stepping through 2147483645 numbers, each a scan of the file, would
// take a day).
TEST_F(NavigationTest, UeberJedeLueckeZumNachbarn) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    struct Fall {
        std::vector<std::int32_t> nummern;
        std::int32_t von;  // loaded first; 0: a new employee on the screen
        void (TPersForm::*knopf)();
        std::string ergebnis;
    };
    const std::string max = std::to_string(kMax);
    const std::vector<Fall> faelle = {
        {{1, kMax}, 1, &TPersForm::SpeedButton15Click, max + " DN" + max},
        {{1, kMax}, kMax, &TPersForm::SpeedButton16Click, "1 DN1"},
        {{1, kMax}, kMax, &TPersForm::SpeedButton17Click, "1 DN1"},
        {{1, kMax}, 1, &TPersForm::SpeedButton18Click, max + " DN" + max},
        {{1, kMax}, kMax, &TPersForm::SpeedButton15Click, max + " DN" + max},  // the last: nothing
        {{1, kMax}, 1, &TPersForm::SpeedButton16Click, "1 DN1"},              // the first: nothing
        {{1, 100000}, 1, &TPersForm::SpeedButton15Click, "100000 DN100000"},
        {{1, 100000}, 0, &TPersForm::SpeedButton16Click, "100000 DN100000"},  // from the new employee 100001
        {{7, 300007, 300008}, 300007, &TPersForm::SpeedButton16Click, "7 DN7"},
        {{7, 300007, 300008}, 7, &TPersForm::SpeedButton15Click, "300007 DN300007"},
        {{kMax - 1, kMax}, kMax, &TPersForm::SpeedButton17Click, max.substr(0, 9) + "6 DN" + max.substr(0, 9) + "6"},
        {{300000, 300001}, 300000, &TPersForm::SpeedButton16Click, "300000 DN300000"},  // down to 1: loads nothing
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.nummern.front()) + " .. " + std::to_string(f.nummern.back()) + " von " +
                     std::to_string(f.von));
        Schreiben("FIRMA.PER", "");
        for (std::int32_t n : f.nummern) Einfuegen(Dienstnehmer(n, "DN" + std::to_string(n)));
        Oeffnen();
        if (f.von == 0) form->Button1Click();
        EXPECT_EQ(Nach(f.knopf, f.von), f.ergebnis);
        EXPECT_TRUE(dialoge.Texte().empty()) << dialoge.Texte().front();
    }
}

// The employee file in use: one message naming it, nothing loaded.
TEST_F(NavigationTest, GehalteneDateiWirdGenannt) {
    Mit({1, 2, 5});
    form->DienstnehmerLaden(2);
    for (void (TPersForm::*knopf)() : {&TPersForm::SpeedButton15Click, &TPersForm::SpeedButton16Click,
                                       &TPersForm::SpeedButton17Click, &TPersForm::SpeedButton18Click}) {
        dialoge.log.clear();
        {
            DateiSperre andere("FIRMA.PER");
            ASSERT_TRUE(andere.Gehalten());
            (form.get()->*knopf)();
        }
        EXPECT_EQ(dialoge.Texte(),
                  std::vector<std::string>{"Datei FIRMA.PER wird von einer anderen Anwendung verwendet"});
        EXPECT_EQ(T("PersNrEdit") + " " + T("FamNameEdit"), "2 DN2");
        EXPECT_EQ(form->PersonalNrComboBox.Text(), "DN2 | Nr. 2");
    }
}

// A choice from the list that loads no one (the file held by another
// program, or the chosen employee gone meanwhile) leaves the list at the
// entry of the employee still on the screen, the one he was loaded from when
// a number is listed twice; nothing on a new employee. A choice that loads
// him ends with nothing in the list, as every load of the payroll does.
TEST_F(PersFormTest, DieListeNenntNurDenDienstnehmerAufDemSchirm) {
    const Personalsatz auer = Dienstnehmer(2, "Auer");
    const Personalsatz huber = Dienstnehmer(2, "Huber");
    const Personalsatz maier = Dienstnehmer(3, "Maier");
    struct Fall {
        const char* name;
        std::vector<Personalsatz> datei;
        int geladen;  // 0: the new employee
        bool gehalten;
        std::vector<Personalsatz> danach;  // the file rewritten before the choice (when not empty)
        std::string schirm;
        std::string liste;
    };
    const Fall faelle[] = {
        {"gewählt", {huber, maier}, 2, false, {}, "3 Maier", ""},
        {"gehalten", {huber, maier}, 2, true, {}, "2 Huber", "Huber | Nr. 2"},
        {"gehalten, neuer Dienstnehmer", {huber, maier}, 0, true, {}, "4 ", ""},
        {"inzwischen geloescht", {huber, maier}, 2, false, {huber}, "2 Huber", "Huber | Nr. 2"},
        {"Nummer zweimal, gehalten", {auer, huber, maier}, 2, true, {}, "2 Huber", "Huber | Nr. 2"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        testing::PersonalDateiSchreiben("FIRMA.PER", f.datei);
        Oeffnen();
        if (f.geladen != 0) form->DienstnehmerLaden(f.geladen);
        if (!f.danach.empty()) testing::PersonalDateiSchreiben("FIRMA.PER", f.danach);
        {
            std::optional<DateiSperre> andere;
            if (f.gehalten) ASSERT_TRUE(andere.emplace("FIRMA.PER").Gehalten());
            const std::vector<std::string> eintraege = form->PersonalNrComboBox.Items().Strings();
            const auto i = std::find(eintraege.begin(), eintraege.end(), "Maier | Nr. 3");
            ASSERT_NE(i, eintraege.end());
            form->PersonalNrComboBox.UserSelect(static_cast<int>(i - eintraege.begin()));
        }
        EXPECT_EQ(T("PersNrEdit") + " " + T("FamNameEdit"), f.schirm);
        EXPECT_EQ(form->PersonalNrComboBox.Text(), f.liste);
    }
}

// The list names the employee before a refused choice; the next one then
// loads the employee but stops at his payroll, the payroll file held by
// another program: the list names him, not the one before.
TEST_F(PersFormTest, NachDerVerweigertenAbrechnungNenntDieListeDenGeladenen) {
    Einfuegen(Dienstnehmer(2, "Huber"));
    Einfuegen(Dienstnehmer(3, "Maier"));
    Oeffnen();
    Zeitraum("3", "2018");
    form->DienstnehmerLaden(2);
    {
        DateiSperre andere("FIRMA.PER");
        ASSERT_TRUE(andere.Gehalten());
        form->PersonalNrComboBox.UserSelect(2);  // "Maier | Nr. 3"
    }
    ASSERT_EQ(form->PersonalNrComboBox.Text(), "Huber | Nr. 2");
    dialoge.log.clear();
    {
        DateiSperre andere("FIRMA.ABR");
        ASSERT_TRUE(andere.Gehalten());
        form->SpeedButton15.UserClick();
    }
    EXPECT_EQ(dialoge.log.size(), 1u);
    EXPECT_EQ(T("PersNrEdit") + " " + T("FamNameEdit"), "3 Maier");
    EXPECT_EQ(form->PersonalNrComboBox.Text(), "Maier | Nr. 3");
}

// Period --------------------------------------------------------------------------

TEST_F(PersFormTest, MonatJahrUndTeilabrechnungWerdenBerichtigt) {
    Einfuegen(Dienstnehmer(1, "Auer"));
    Oeffnen();
    form->DienstnehmerLaden(1);
    struct Fall {
        const char* feld;
        const char* eingabe;
        const char* monat;
        const char* jahr;
    };
    const Fall faelle[] = {
        {"JahrComboBox", "2018", "1", "2018"},  // an empty month becomes 1
        {"MonatComboBox", "13", "1", "2018"},   {"MonatComboBox", "0", "1", "2018"},
        {"MonatComboBox", "1x2", "12", "2018"}, {"JahrComboBox", "2", "12", "2018"},
        {"JahrComboBox", "2201", "12", "2100"}, {"JahrComboBox", "2019", "12", "2019"},
    };
    for (const Fall& f : faelle) {
        form->C(f.feld).UserEnterText(f.eingabe);
        EXPECT_EQ(T("MonatComboBox"), f.monat) << f.feld << " " << f.eingabe;
        EXPECT_EQ(T("JahrComboBox"), f.jahr) << f.feld << " " << f.eingabe;
    }
    form->AbrechngComboBox.UserInput("5");
    EXPECT_EQ(T("AbrechngComboBox"), "1");
    EXPECT_FALSE(form->Panel1.Visible());
    EXPECT_FALSE(form->Panel2.Visible());
}

TEST_F(PersFormTest, AbrechnungGeladenFolgtDemGespeichertenSatz) {
    Einfuegen(Dienstnehmer(1, "Auer"));
    Abrechnungssatz a = Abrechnung(1, 3, 2018);
    a.Brutto = 2000;
    Anhaengen(a);
    Abrechnungssatz teil = Abrechnung(1, 3, 2018, 1);
    teil.Brutto = 150;
    Anhaengen(teil);
    Oeffnen();
    form->DienstnehmerLaden(1);
    EXPECT_FALSE(form->AbrechnungGeladen);

    Zeitraum("3", "2018");
    EXPECT_TRUE(form->AbrechnungGeladen);
    EXPECT_EQ(T("BruttoEdit"), "2000,00");

    form->AbrechngComboBox.UserInput("5");  // partial payroll 5 becomes 1 and loads it
    EXPECT_TRUE(form->AbrechnungGeladen);
    EXPECT_EQ(T("BruttoEdit"), "150,00");

    form->MonatComboBox.UserEnterText("4");  // partial payroll 0 of the new month: none
    EXPECT_EQ(T("AbrechngComboBox"), "0");
    EXPECT_FALSE(form->AbrechnungGeladen);
    EXPECT_EQ(T("BruttoEdit"), "0");

    form->MonatComboBox.UserEnterText("3");
    EXPECT_TRUE(form->AbrechnungGeladen);
    EXPECT_EQ(form->PersonalNrComboBox.Text(), "");
}

TEST_F(PersFormTest, ImNovemberErinnertDerSchirmAnDasServiceEntgelt) {
    Einfuegen(Dienstnehmer(1, "Auer"));
    Oeffnen();
    form->DienstnehmerLaden(1);
    Zeitraum("11", "2018");
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungNovember});
    EXPECT_EQ(form->ServiceEntgelt_eCardEdit.GetColor(), ui::clYellow);
    dialoge.log.clear();
    form->MonatComboBox.UserEnterText("10");
    EXPECT_TRUE(dialoge.log.empty());
    EXPECT_EQ(form->ServiceEntgelt_eCardEdit.GetColor(), ui::clWhite);
}

TEST_F(PersFormTest, AktuellerMonatNachDerUhr) {
    Oeffnen();
    form->SpeedButton4Click();
    EXPECT_EQ(T("MonatComboBox"), "3");
    EXPECT_EQ(T("JahrComboBox"), "2018");
    uhr.Setzen(Zeitpunkt{Datum{2017, 9, 1}});
    form->SpeedButton4Click();
    EXPECT_EQ(T("MonatComboBox"), "1");
    EXPECT_EQ(T("JahrComboBox"), "2018");
}

TEST_F(PersFormTest, EinWechselDesDienstnehmersSetztDiePeriodenschalterZurueck) {
    Einfuegen(Dienstnehmer(1, "Auer"));
    Einfuegen(Dienstnehmer(2, "Berger"));
    std::filesystem::create_directory("FIRMA_PersNr_2");
    Oeffnen();
    form->DienstnehmerLaden(1);
    form->K("A12_CB").SetChecked(true);
    form->TageMaxSV.SetText("12");
    form->AbrechngComboBox.SetText("1");
    form->JSmanuellCB.SetChecked(true);
    form->DienstnehmerLaden(2);
    EXPECT_FALSE(form->K("A12_CB").Checked());
    EXPECT_EQ(T("TageMaxSV"), "30");
    EXPECT_EQ(T("AbrechngComboBox"), "0");
    EXPECT_FALSE(form->JSmanuellCB.Checked());
    EXPECT_EQ(form->LabelOrdner.GetFont().color, ui::Rgb(128, 0, 0));
    EXPECT_EQ(form->LabelNotizen.GetFont().color, ui::Rgb(128, 128, 128));
}

}  // namespace
}  // namespace qz::test
