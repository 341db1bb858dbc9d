// "Berechnen" on the payroll screen, driven as a clerk drives it: a new
// employee is entered, the month chosen and the button pressed; the stored
// payroll record is read by its offsets. The lock pair, the overwrite
// question, the negative net amount, the notices of a later year, the
// number check before anything is touched, the hints and the rates stored
// for an employment group the rate table does not know.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "calc/beitragssaetze.h"
#include "core/fields.h"
#include <optional>

#include "core/numconv.h"
#include "data/programmstatus.h"
#include "entry/berechnen.h"
#include "persform_umgebung.h"
#include "sperrmeldung.h"
#include "ui/testing/recording_shell.h"

namespace qz::test {
namespace {

using Bytes8 = std::vector<std::uint8_t>;

const std::string kSperrMeldung =
    "Die Daten dieses Mandanten werden gerade von einem anderen Anwender oder Prozess bearbeitet. Wenn die Daten "
    "länger nicht verfügbar sind, beenden Sie bitte alle anderen Lohn-Programme und wählen Sie im Hauptmenü: "
    "\"Extras / Lohndaten freigeben\"";
const std::string kHinzugefuegt = "Datensatz wurde hinzugefügt!";

bool Existiert(const char* name) { return std::filesystem::exists(name); }

class BerechnenTest : public PersFormTest {
protected:
    void TearDown() override {
        TPersForm::TeilGehaltTageLesen = nullptr;
        VorschlagMonat = 0;
        PersFormTest::TearDown();
    }

    // The screen shown as the main window shows it (without "mBGMaktiv.cfg":
    // the older contribution groups), a new employee as the screen proposes
    // him (number 1, D1, B001, KU, WF and IE ticked, salaried) with a salary
    // of 2000,00, and the period.
    void NeuerDienstnehmer(const std::string& monat = "8", const std::string& jahr = "2018") {
        Oeffnen();
        form->Show();
        form->FamNameEdit.UserInput("Berger");
        form->E("VornameEdit").UserInput("Anna");
        form->E("GehaltEdit").SetText("2000,00");
        if (!monat.empty()) Zeitraum(monat, jahr);
        dialoge.log.clear();
    }
    void Berechnen() { form->BerechnenButon.UserClick(); }

    static std::string Abr() { return DateiText("FIRMA.ABR"); }
    static const std::uint8_t* Satz(const std::string& datei, std::size_t n = 0) {
        return reinterpret_cast<const std::uint8_t*>(datei.data()) + n * kAbrechnungssatzGroesse;
    }
    static void KeineSperren() {
        EXPECT_FALSE(Existiert("FIRMA.SAB"));
        EXPECT_FALSE(Existiert("FIRMA.SPE"));
    }
};

Bytes8 Ab(const std::uint8_t* satz, std::size_t offset, std::size_t n) { return Bytes8(satz + offset, satz + offset + n); }
Bytes8 R48(long double wert) {
    const auto b = Real48Kodieren(wert);
    return Bytes8(b.begin(), b.end());
}

TEST_F(BerechnenTest, EinNeuerDienstnehmerImAugustWirdGerechnetUndGespeichert) {
    NeuerDienstnehmer();
    Berechnen();

    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kHinzugefuegt});
    ASSERT_EQ(Personal().size(), 1u);
    EXPECT_EQ(Personal()[0].FamName, "Berger");
    const std::string abr = Abr();
    ASSERT_EQ(abr.size(), 2236u);
    const std::uint8_t* s = Satz(abr);
    EXPECT_EQ(Ab(s, 4, 4), (Bytes8{8, 0, 0, 0}));              // Monat
    EXPECT_EQ(Ab(s, 8, 4), (Bytes8{0xE2, 0x07, 0, 0}));        // Jahr 2018
    EXPECT_EQ(Ab(s, 12, 4), (Bytes8{1, 0, 0, 0}));             // PersonalNr
    EXPECT_EQ(Ab(s, 1916, 4), (Bytes8{0, 0, 0, 0}));           // Teilabrechnung
    EXPECT_EQ(Ab(s, 16, 7), (Bytes8{6, 'B', 'e', 'r', 'g', 'e', 'r'}));  // FamName
    EXPECT_EQ(Ab(s, 362, 6), (Bytes8{0x8B, 0, 0, 0, 0, 0x7A}));  // Brutto 2000
    EXPECT_EQ(Ab(s, 486, 6), (Bytes8{0x8B, 0, 0, 0, 0, 0x7A}));  // BruttoGesamt 2000
    EXPECT_EQ(Ab(s, 374, 6), R48(342.40L));                      // BetragDNAnteil
    EXPECT_EQ(Ab(s, 380, 6), R48(10.00L));                       // DN_KU
    EXPECT_EQ(Ab(s, 386, 6), R48(10.00L));                       // DN_WF
    EXPECT_EQ(Ab(s, 840, 6), R48(362.40L));                      // SV_DN_Gesamt
    EXPECT_EQ(Ab(s, 492, 6), R48(362.40L));                      // SV_AbzGes
    EXPECT_EQ(Ab(s, 606, 6), R48(1637.60L));                     // GrundlageLST
    EXPECT_EQ(Ab(s, 614, 6), R48(155.06L));                      // LohnsteuerBetrag
    EXPECT_EQ(Ab(s, 822, 6), R48(155.06L));                      // LstGesamt
    EXPECT_EQ(Ab(s, 620, 6), R48(1482.54L));                     // NettoBetrag
    EXPECT_EQ(Ab(s, 638, 6), R48(1482.54L));                     // Auszahlungsbetrag
    EXPECT_EQ(Ab(s, 1932, 4), (Bytes8{30, 0, 0, 0}));            // SV_Lohn_Tage
    EXPECT_EQ(T("NettoBetragEdit"), "1482,54");
    KeineSperren();
    EXPECT_EQ(VorschlagMonat, 8);
    EXPECT_TRUE(form->PersonalNrComboBox.Focused());
}

TEST_F(BerechnenTest, DieTageKommenVomTeilgehaltsrechner) {
    TPersForm::TeilGehaltTageLesen = [] { return std::string("12"); };
    NeuerDienstnehmer();
    Berechnen();
    EXPECT_EQ(T("SV_Lohn_TageEdit"), "12");
    ASSERT_EQ(Abrechnungen().size(), 1u);
    EXPECT_EQ(Abrechnungen()[0].SV_Lohn_Tage, 12);
}

// Which leftover lock file stops which command; a stopped command shows the
// lock message, creates and erases nothing, and leaves the other program's
// lock in place.
TEST_F(BerechnenTest, UebriggebliebeneSperrdateien) {
    struct Fall {
        const char* befehl;
        const char* uebrig;
        bool gesperrt;
        bool entfernt;  // the leftover is erased at the end of the command
    };
    // Deleting an employee holds ".SPE", so a ".SAB" it finds is a leftover,
    // which it erases at its end.
    const Fall faelle[] = {
        {"Berechnen", "FIRMA.SPE", true, false}, {"Berechnen", "FIRMA.SAB", true, false},
        {"Button6", "FIRMA.SPE", true, false},   {"Button6", "FIRMA.SAB", true, false},
        {"Button5", "FIRMA.SPE", true, false},   {"Button5", "FIRMA.SAB", false, true},
        {"Button2", "FIRMA.SPE", true, false},   {"Button2", "FIRMA.SAB", false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.befehl) + " " + f.uebrig);
        std::filesystem::remove("FIRMA.PER");
        Schreiben("FIRMA.PER", "");
        Einfuegen(Dienstnehmer(1, "Auer"));
        Anhaengen(Abrechnung(1, 8, 2018));
        Oeffnen();
        form->DienstnehmerLaden(1);
        Zeitraum("8", "2018");
        dialoge.log.clear();
        const std::string per = DateiText("FIRMA.PER");
        const std::string abr = Abr();
        // A lock that stops the command is held by another running program.
        std::optional<testing::FremdeSperre> fremd;
        f.gesperrt ? (void)fremd.emplace(f.uebrig) : Schreiben(f.uebrig, "fremd");
        dialoge.Antworten({Antwort::Nein, Antwort::Nein});  // for the questions of the commands that run

        VorschlagMonat = 0;
        std::string{f.befehl} == "Berechnen" ? Berechnen() : form->Get<ui::Button>(f.befehl).UserClick();

        const auto texte = dialoge.Texte();
        EXPECT_EQ(std::count(texte.begin(), texte.end(), kSperrMeldung), f.gesperrt ? 1 : 0);
        if (f.gesperrt) {
            EXPECT_EQ(texte.size(), 1u);
            EXPECT_EQ(DateiText("FIRMA.PER"), per);
            EXPECT_EQ(Abr(), abr);
        }
        if (f.entfernt) {
            EXPECT_FALSE(Existiert(f.uebrig));
        } else {
            EXPECT_EQ(DateiText(f.uebrig), "fremd");
        }
        const char* andere = std::string{f.uebrig} == "FIRMA.SPE" ? "FIRMA.SAB" : "FIRMA.SPE";
        EXPECT_FALSE(Existiert(andere));
        if (std::string{f.befehl} == "Berechnen") {
            EXPECT_EQ(VorschlagMonat, 8);  // set before the lock test
        }
        std::filesystem::remove(f.uebrig);
        dialoge.antworten.clear();
    }
}

TEST_F(BerechnenTest, EineGeladeneAbrechnungWirdNurNachJaUeberschrieben) {
    NeuerDienstnehmer();
    Berechnen();
    // Pressed again without choosing the period anew: stored over the first
    // without a question.
    dialoge.log.clear();
    Berechnen();
    EXPECT_TRUE(dialoge.Texte().empty()) << dialoge.Texte().front();
    ASSERT_EQ(Abrechnungen().size(), 1u);

    // Chosen again, the payroll is loaded: the command asks first.
    Zeitraum("7", "2018");
    Zeitraum("8", "2018");
    ASSERT_TRUE(form->AbrechnungGeladen);
    form->E("GehaltEdit").SetText("3000,00");
    const std::string per = DateiText("FIRMA.PER");
    const std::string abr = Abr();
    dialoge.log.clear();
    dialoge.Antworten({Antwort::Nein});
    Berechnen();
    EXPECT_EQ(dialoge.Texte(),
              std::vector<std::string>{"Wollen Sie die vorhandene Abrechnung wirklich neu berechnen und überschreiben?"});
    EXPECT_EQ(DateiText("FIRMA.PER"), per);
    EXPECT_EQ(Abr(), abr);
    KeineSperren();

    dialoge.Antworten({Antwort::Ja});
    Berechnen();
    ASSERT_EQ(Abrechnungen().size(), 1u);
    EXPECT_EQ(static_cast<long double>(Abrechnungen()[0].Brutto), 3000);
    EXPECT_EQ(static_cast<long double>(Personal()[0].Gehalt), 3000);
    KeineSperren();
}

TEST_F(BerechnenTest, NurEinNichtNegativerNettobetragWirdGespeichert) {
    // Another wage tax of the net amount and one cent more or less.
    struct Fall {
        const char* sonstigeLst;
        const char* netto;
        bool gespeichert;
    };
    const Fall faelle[] = {{"1482,55", "-0,01", false}, {"1482,54", "0,00", true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.netto);
        std::filesystem::remove("FIRMA.PER");
        std::filesystem::remove("FIRMA.ABR");
        Schreiben("FIRMA.PER", "");
        Schreiben("FIRMA.ABR", "");
        NeuerDienstnehmer();
        form->E("SonstSZLSTEdit").SetText(f.sonstigeLst);
        Berechnen();
        EXPECT_EQ(T("NettoBetragEdit"), f.netto);
        EXPECT_EQ(Abrechnungen().size(), f.gespeichert ? 1u : 0u);
        std::vector<std::string> texte{kHinzugefuegt};
        if (!f.gespeichert) texte.push_back(kMeldungNettoNegativ);
        EXPECT_EQ(dialoge.Texte(), texte);
        KeineSperren();
    }
}

TEST_F(BerechnenTest, EinSpaeteresJahrAlsDasDerAusgabeBringtDieHinweise) {
    const std::vector<std::string> hinweise = {
        "Beachten Sie bitte, dass es aufgrund geänderter Berechnungsgrundlagen ab dem Jahr2019 ohne entsprechendes "
        "Update Ihrer Software zu falschen Abrechnungen kommt. Informieren Sie sich bitte bei brelixon "
        "Lohnverrechnung über verfügbare Updates!",
        "Wenn Sie das Update für 2019 bereits erworben haben, starten Sie jetzt bitte die Lohnverrechnung 2019 und "
        "speichern die Abrechnung in der neuen Version!",
        "Wollen Sie sich jetzt über ein Update ihrer Software informieren?"};
    struct Fall {
        int heute;
        bool entwickler;
        bool hinweise;
    };
    const Fall faelle[] = {{2019, false, true}, {2018, false, false}, {2019, true, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.heute);
        std::filesystem::remove("FIRMA.PER");
        std::filesystem::remove("FIRMA.ABR");
        Schreiben("FIRMA.PER", "");
        Schreiben("FIRMA.ABR", "");
        if (f.entwickler) Schreiben("DevelopmentTools.cfg", "");
        uhr.Setzen(Zeitpunkt{Datum{f.heute, 1, 10}, 9, 0, 0, 0});
        NeuerDienstnehmer("1", "2019");
        if (f.hinweise) dialoge.Antworten({Antwort::Nein});
        Berechnen();
        std::vector<std::string> texte = f.hinweise ? hinweise : std::vector<std::string>{};
        texte.push_back(kHinzugefuegt);
        EXPECT_EQ(dialoge.Texte(), texte);
        ASSERT_EQ(Abrechnungen().size(), 1u);  // the notices never stop the calculation
        EXPECT_EQ(Abrechnungen()[0].Jahr, 2019);
        std::filesystem::remove("DevelopmentTools.cfg");
    }
}

TEST_F(BerechnenTest, JaZumUpdateOeffnetDieUpdateSeite) {
    Schreiben("Hersteller.cfg", "Update=https://update.example/\n");
    RecordingShell shell;
    uhr.Setzen(Zeitpunkt{Datum{2019, 2, 1}, 9, 0, 0, 0});
    NeuerDienstnehmer("2", "2019");
    dialoge.Antworten({Antwort::Ja});
    Berechnen();
    ASSERT_EQ(shell.aufrufe.size(), 1u);
    EXPECT_EQ(shell.aufrufe[0].ziel, "https://update.example/");
}

// A field that is not a number ends the command before the month check,
// before the lock test and before any record is written: even with a
// leftover lock the conversion error is what the user sees.
TEST_F(BerechnenTest, EinFalscherBetragHaeltDenBefehlVorJederDateiAuf) {
    struct Fall {
        const char* befehl;
        const char* feld;
        const char* text;
    };
    const Fall faelle[] = {
        // (the hidden "Einkommen" and "KrankenschEdit" are cleaned on every
        // change and cannot hold such a text)
        {"Berechnen", "GehaltEdit", "2.000,00"}, {"Berechnen", "SonstSZEdit", "x"},
        {"Berechnen", "BSROL_Edit", ""},         {"Berechnen", "beitrGrundlVorAltZeilzEdit", "abc"},
        {"Button2", "GehaltEdit", "zwei"},       {"Button2", "AMPFG_SVGrundlage_SZEdit", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.befehl) + " " + f.feld);
        NeuerDienstnehmer("", "");  // no period: the month check would come after the number check
        form->E(f.feld).SetText(f.text);
        Schreiben("FIRMA.SPE", "fremd");
        VorschlagMonat = 0;
        std::string{f.befehl} == "Berechnen" ? Berechnen() : form->Get<ui::Button>(f.befehl).UserClick();
        ASSERT_EQ(dialoge.log.size(), 1u) << dialoge.Texte().front();
        EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Fehler);
        EXPECT_EQ(dialoge.log[0].text, "'" + std::string(f.text) + "' ist kein gültiger Fließkommawert");
        EXPECT_TRUE(Personal().empty());
        EXPECT_TRUE(Abrechnungen().empty());
        EXPECT_FALSE(Existiert("FIRMA.SAB"));
        EXPECT_EQ(VorschlagMonat, 0);
        // A new employee's notice data are written only once he is stored
        // (those of a stored employee first, whatever follows).
        EXPECT_FALSE(Existiert("FIRMA_EldaVM_1.DAT"));
        std::filesystem::remove("FIRMA.SPE");
        std::filesystem::remove("FIRMA_EldaVM_1.DAT");
    }
}

// An error inside the calculation, after the locks were taken, ends the
// command with the error box and leaves no lock file behind.
TEST_F(BerechnenTest, EinFehlerNachDerSperreGibtSieFrei) {
    NeuerDienstnehmer();
    // (the field keeps digits only, but more than an integer holds)
    form->TageMaxSV.SetText("99999999999");
    Berechnen();
    ASSERT_FALSE(dialoge.log.empty());
    EXPECT_EQ(dialoge.log.back().art, ScriptedDialogs::Eintrag::Art::Fehler);
    EXPECT_EQ(dialoge.log.back().text, "'99999999999' ist kein gültiger Integerwert");
    EXPECT_TRUE(Abrechnungen().empty());
    KeineSperren();

    // The next attempt is not blocked.
    form->TageMaxSV.SetText("30");
    dialoge.log.clear();
    Berechnen();
    EXPECT_EQ(Abrechnungen().size(), 1u);
    KeineSperren();
}

TEST_F(BerechnenTest, OhneMonatJahrOderNameWirdNichtGerechnet) {
    for (const char* leer : {"MonatComboBox", "JahrComboBox", "FamNameEdit"}) {
        SCOPED_TRACE(leer);
        NeuerDienstnehmer();
        form->Ctl(leer).SetText("");
        Berechnen();
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungAuswahlFehlt});
        EXPECT_TRUE(Personal().empty());
        EXPECT_TRUE(Abrechnungen().empty());
    }
}

TEST_F(BerechnenTest, VeralteteBeitragsgruppeRechnetNichts) {
    struct Fall {
        const char* gruppe;
        bool mbgm;
        bool meldung;
    };
    const Fall faelle[] = {{"D1 Angest", false, true}, {"", false, true}, {"D1 Angest", true, false},
                           {"D1", false, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gruppe);
        std::filesystem::remove("FIRMA.PER");
        std::filesystem::remove("FIRMA.ABR");
        Schreiben("FIRMA.PER", "");
        Schreiben("FIRMA.ABR", "");
        NeuerDienstnehmer();
        if (f.mbgm) Schreiben("mBGMaktiv.cfg", "");
        form->BeitragsgruppeComboBox.SetText(f.gruppe);
        Berechnen();
        const bool gerechnet = std::string{f.gruppe} == "D1";
        EXPECT_EQ(Abrechnungen().size(), gerechnet ? 1u : 0u);
        const auto texte = dialoge.Texte();
        EXPECT_EQ(std::count(texte.begin(), texte.end(), std::string(kMeldungBeitragsgruppeAlt)), f.meldung ? 1 : 0);
        KeineSperren();
        std::filesystem::remove("mBGMaktiv.cfg");
    }
}

TEST_F(BerechnenTest, HinweiseVorDerBerechnung) {
    struct Fall {
        std::vector<const char*> angekreuzt;
        std::vector<const char*> frei;
        std::vector<std::string> hinweise;
    };
    const std::vector<Fall> faelle = {
        {{"GeringfCheckBox"}, {}, {kHinweisGeringfuegigTeilzeit}},
        {{"GeringfCheckBox", "TeilzeitCheckBox"}, {}, {}},
        {{"GeschaeftsFuehrerCheckBox"}, {}, {kHinweisGeschaeftsfuehrer}},  // KU ticked
        {{"GeschaeftsFuehrerCheckBox", "WF", "IE"}, {"KU"}, {}},
        {{"ExekutionCheckBox"}, {}, {kHinweisExekution}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.angekreuzt.front());
        std::filesystem::remove("FIRMA.PER");
        std::filesystem::remove("FIRMA.ABR");
        Schreiben("FIRMA.PER", "");
        Schreiben("FIRMA.ABR", "");
        NeuerDienstnehmer();
        for (const char* k : f.angekreuzt) form->K(k).SetChecked(true);
        for (const char* k : f.frei) form->K(k).SetChecked(false);
        dialoge.log.clear();
        Berechnen();
        std::vector<std::string> texte = f.hinweise;
        texte.push_back(kHinzugefuegt);
        EXPECT_EQ(dialoge.Texte(), texte);
        EXPECT_EQ(Abrechnungen().size(), 1u);
    }
}

// The payroll of an employment group the rate table does not know carries
// the table's "not found" marker in both stored total rates.
TEST_F(BerechnenTest, GespeicherteSaetzeEinerUnbekanntenBeschaeftigtengruppe) {
    struct Fall {
        const char* gruppe;
        const char* ergaenzung;
        long double lfd;
        long double sz;
    };
    const Fall faelle[] = {
        {"B001", "", 18.12L + 21.48L, 17.12L + 20.98L},
        {"X999", "", 2 * kBeitragsgruppeUnbekannt, 2 * kBeitragsgruppeUnbekannt},
        {"X999", "E01", 2 * kBeitragsgruppeUnbekannt + 3.4L, 2 * kBeitragsgruppeUnbekannt + 3.4L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.gruppe) + f.ergaenzung);
        std::filesystem::remove("FIRMA.PER");
        std::filesystem::remove("FIRMA.ABR");
        Schreiben("FIRMA.PER", "");
        Schreiben("FIRMA.ABR", "");
        NeuerDienstnehmer();
        form->mBSGRedit.SetText(f.gruppe);
        form->E("mERGBedit").SetText(f.ergaenzung);
        Berechnen();
        ASSERT_EQ(Abrechnungen().size(), 1u);
        const std::string abr = Abr();
        EXPECT_EQ(Ab(Satz(abr), 680, 6), R48(f.lfd));  // BeitragssatzLfd
        EXPECT_EQ(Ab(Satz(abr), 644, 6), R48(f.sz));   // BeitragssatzSZ
    }
}

}  // namespace
}  // namespace qz::test
