// The manual annual sixth on the payroll screen: the switch "J 1/6 manuell",
// its hover behaviour, the calculation aid by days and its way into the
// payroll that "Berechnen" stores.
#include "entry/jahressechstel_hilfe.h"

#include <gtest/gtest.h>

#include "entry/berechnen.h"
#include "entry/rechner_kleinrechner.h"
#include "persform_umgebung.h"

namespace qz::test {
namespace {

// The message shown once "Berechnen" has stored a payroll; the aid test expects it after the aid
// has calculated the month first.
const std::string kHinzugefuegt = "Datensatz wurde hinzugefügt!";

// Each test opens the screen for a new employee, who becomes number 1; the stored payrolls of
// employee 1 are therefore his own.
class JahressechstelHilfeTest : public PersFormTest {
protected:
    // A new employee with a salary of 3000,00 in month `monat` 2018, the
    // tab with the switch in front.
    void NeuerDienstnehmer(const std::string& monat = "5") {
        Oeffnen();
        form->Show();
        form->FamNameEdit.UserInput("Berger");
        form->E("GehaltEdit").SetText("3000,00");
        // An empty month leaves the period unselected, which the aid refuses with
        // kMeldungAuswahlFehlt.
        if (!monat.empty()) Zeitraum(monat, "2018");
        form->DNSeiten.SetActivePage(form->Get<ui::TabSheet>("TabSteuer"));
        // Clears the dialogs of loading, so each test sees only those of its own clicks.
        dialoge.log.clear();
    }
    // Stored payrolls of employee 1 in 2018 with this current pay.
    void Gespeichert(int monat, long double brutto, int teil = 0) {
        // Appended straight to the payroll file; `teil` is the partial payroll number, 0 for the
        // full one.
        Abrechnungssatz a = Abrechnung(1, monat, 2018, teil);
        a.Brutto = brutto;
        Anhaengen(a);
    }
    void Manuell() {
        // Ticking shows kMeldungJ6Manuell once; the log is cleared so that message does not appear
        // in later expectations.
        form->JSmanuellCB.UserClick();
        dialoge.log.clear();
    }
    ui::Panel& Panel() const { return form->Get<ui::Panel>("JahresSechstelPanel"); }
    ui::Button& Hilfe() const { return form->Get<ui::Button>("J6manuellBerechnen"); }
    ui::Button& Knopf(const char* name) const { return form->Get<ui::Button>(name); }
};

TEST_F(JahressechstelHilfeTest, AnhakenZeigtMeldungFeldUndHilfe) {
    NeuerDienstnehmer();
    ui::Edit& sechstel = form->E("JahressechstelEdit");
    form->JSmanuellCB.UserClick();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungJ6Manuell});
    EXPECT_EQ(sechstel.Text(), "0");
    EXPECT_EQ(sechstel.GetColor(), ui::clYellow);
    EXPECT_EQ(sechstel.GetFont().color, ui::clBlack);
    EXPECT_TRUE(sechstel.Focused());
    EXPECT_TRUE(sechstel.Showing());  // its tab came to the front
    EXPECT_TRUE(Hilfe().Showing());
    EXPECT_EQ(Hilfe().Hint(), "Berechnungshilfe");
    EXPECT_EQ(form->JSmanuellCB.Width(), 12);
    EXPECT_FALSE(form->xLabel.Visible());

    // Puts the tax tab in front again, so the untick is clicked from the same place as the tick.
    form->DNSeiten.SetActivePage(form->Get<ui::TabSheet>("TabSteuer"));
    dialoge.log.clear();
    form->JSmanuellCB.UserClick();
    EXPECT_TRUE(dialoge.log.empty());
    EXPECT_EQ(sechstel.GetColor(), ui::clWhite);
    EXPECT_EQ(sechstel.GetFont().color, ui::clGray);
    EXPECT_FALSE(Hilfe().Visible());
}

TEST_F(JahressechstelHilfeTest, DasKaestchenZeigtSeineBeschriftungNurUnterDerMaus) {
    NeuerDienstnehmer();
    ui::CheckBox& box = form->JSmanuellCB;
    EXPECT_EQ(box.Caption(), "J 1/6 manuell");
    struct Schritt {
        const char* was;
        std::function<void()> tun;
        int breite;
        ui::Color farbe;
        bool x;
    };
    // Under the mouse the box widens from 12 to 90 and shows the x label; clicking that label or
    // entering the sixth field narrows it again.
    const Schritt schritte[] = {
        {"Maus darüber", [&] { box.UserMouseMove(3, 3); }, 90, ui::clSilver, true},
        {"x geklickt", [&] { form->xLabel.UserClick(); }, 12, ui::clWhite, false},
        {"Maus wieder darüber", [&] { box.UserMouseMove(3, 3); }, 90, ui::clSilver, true},
        {"ins Jahressechstel",
         [&] {
             form->AbrSeiten.SetActivePage(form->Get<ui::TabSheet>("TabSechstel"));
             form->E("JahressechstelEdit").UserEnter();
         },
         12, ui::clWhite, false},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.was);
        s.tun();
        EXPECT_EQ(box.Width(), s.breite);
        EXPECT_EQ(box.GetColor(), s.farbe);
        EXPECT_EQ(form->xLabel.Visible(), s.x);
    }
    // Leaving the box narrows it.
    box.UserEnter();
    box.UserMouseMove(3, 3);
    form->E("ZeitKontoEdit").UserEnter();
    EXPECT_EQ(box.Width(), 12);
}

// The aid by days, and "Berechnen" keeping what it took over.
TEST_F(JahressechstelHilfeTest, HilfeRechntNachTagenUndBerechnenBehaeltDenWert) {
    // Two full months of 3000 plus the current May at 3000 give the gross total 9000,00.
    Gespeichert(3, 3000);
    Gespeichert(4, 3000);
    Gespeichert(4, 500, 2);  // a partial payroll above 1 does not count in the aid
    NeuerDienstnehmer("5");
    Manuell();

    // With no payroll stored for May, the aid first calculates and stores it (third full record,
    // fourth in all) before the panel opens.
    Hilfe().UserClick();
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{kMeldungJ6ZuerstBerechnen, kHinzugefuegt}));
    ASSERT_EQ(Abrechnungen().size(), 4u);  // the month was calculated and stored first
    EXPECT_EQ(T("JahressechstelEdit"), "0");
    ASSERT_TRUE(Panel().Showing());
    EXPECT_EQ(Panel().Left(), 296);
    EXPECT_EQ(Panel().Top(), 192);
    EXPECT_EQ(T("GesamtBruttoEdit"), "9000,00");
    EXPECT_EQ(T("VolleMonateEdit"), "3");
    EXPECT_EQ(T("TageImErstenMonatEdit"), "30");
    EXPECT_EQ(T("TageImLetztenMonatEdit"), "30");
    EXPECT_EQ(T("compJahresSechstelEdit"), "0");
    EXPECT_EQ(T("bisMonatLabel"), "bis Monat 5");
    EXPECT_EQ(T("BerechnungLabel"), "Berechnung: ");

    // Employed from 16 March: March counts 15 days, April is the full month.
    form->E("TageImErstenMonatEdit").UserInput("15");
    form->E("VolleMonateEdit").UserInput("1");
    // Calculates from the panel fields; a reduction in J6_reduktionEdit would be added after the
    // division.
    Knopf("Button30").UserClick();
    EXPECT_EQ(T("compJahresSechstelEdit"), "7200,00");  // 9000 / 75 * 60
    EXPECT_EQ(T("BerechnungLabel"), "Berechnung: 9000,00 / (1 * 30 + 15 + 30) * 60) = 7200,00");

    // Takes the result over into the sixth field and closes the panel.
    Knopf("Button31").UserClick();
    EXPECT_EQ(T("JahressechstelEdit"), "7200,00");
    EXPECT_FALSE(Panel().Visible());

    dialoge.log.clear();
    // The May record is replaced rather than added, so the count stays at 4, and the employee is
    // stored with the manual switch set.
    form->BerechnenButon.UserClick();
    EXPECT_EQ(T("JahressechstelEdit"), "7200,00");
    const auto saetze = Abrechnungen();
    ASSERT_EQ(saetze.size(), 4u);
    EXPECT_EQ(static_cast<long double>(saetze.back().Jahressechstel), 7200.0L);
    EXPECT_EQ(saetze.back().Monat, 5);
    EXPECT_TRUE(Personal()[0].JSmanuell);
}

TEST_F(JahressechstelHilfeTest, ReduktionUndJaenner) {
    struct Fall {
        const char* monat;
        const char* reduktion;
        const char* brutto;
        const char* volle;
        const char* letzter;
        const char* ergebnis;
        const char* text;
    };
    // Worked numbers: January 3000 / (0*30+30+0) * 60 = 6000; February 3000 / 60 * 60 = 3000;
    // March with reduction 100: gross 3000 - 6*100 = 2400, 2400 / 90 * 60 = 1600, plus 100 = 1700.
    const Fall faelle[] = {
        // January: 30 days of the first month only.
        {"1", "0", "3000,00", "0", "0", "6000,00", "Berechnung: 3000,00 / (0 * 30 + 30 + 0) * 60) = 6000,00"},
        // February: first and last month.
        {"2", "0", "3000,00", "0", "30", "3000,00", "Berechnung: 3000,00 / (0 * 30 + 30 + 30) * 60) = 3000,00"},
        // A reduction lowers the gross total by six times and raises the result again.
        {"3", "100", "2400,00", "1", "30", "1700,00",
         "Berechnung: (2400,00 / (1 * 30 + 30 + 30) * 60) + 100 = 1700,00"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.monat);
        // Each case is a new employee with only the payroll the aid stores for its own month.
        NeuerDienstnehmer(f.monat);
        Manuell();
        form->E("J6_reduktionEdit").SetText(f.reduktion);
        Hilfe().UserClick();
        EXPECT_EQ(T("GesamtBruttoEdit"), f.brutto);
        EXPECT_EQ(T("VolleMonateEdit"), f.volle);
        EXPECT_EQ(T("TageImLetztenMonatEdit"), f.letzter);
        Knopf("Button30").UserClick();
        EXPECT_EQ(T("compJahresSechstelEdit"), f.ergebnis);
        EXPECT_EQ(T("BerechnungLabel"), f.text);
        // Runs the fixture down and up again, so each case starts from its own screen and its own
        // files.
        TearDown();
        SetUp();
    }
}

TEST_F(JahressechstelHilfeTest, HilfeVerlangtAuswahlUndManuellenModus) {
    NeuerDienstnehmer("");
    Manuell();
    Hilfe().UserClick();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungAuswahlFehlt});
    EXPECT_FALSE(Panel().Visible());

    // The button is hidden without the manual mode; its command says so.
    Zeitraum("5", "2018");
    // Unchecked directly rather than clicked, so the command is reached with the mode off although
    // the button would be hidden.
    form->JSmanuellCB.SetChecked(false);
    dialoge.log.clear();
    // Calls the aid's command directly; without the manual mode it stops before calculating, so no
    // payroll is stored, unlike a click in manual mode.
    J6manuellBerechnenClick(*form);
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungJ6NichtManuell});
    EXPECT_FALSE(Panel().Visible());
    EXPECT_TRUE(Abrechnungen().empty());
}

TEST_F(JahressechstelHilfeTest, NullTageUndAbbrechen) {
    NeuerDienstnehmer("5");
    Manuell();
    Hilfe().UserClick();
    Knopf("Button30").UserClick();
    const std::string vorher = T("compJahresSechstelEdit");
    // All three day counts at zero make the divisor 0 * 30 + 0 + 0 = 0.
    for (const char* feld : {"TageImErstenMonatEdit", "VolleMonateEdit", "TageImLetztenMonatEdit"})
        form->E(feld).UserInput("0");
    dialoge.log.clear();
    Knopf("Button30").UserClick();
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Fehler);
    EXPECT_EQ(dialoge.log[0].text, kMeldungDivisionDurchNull);
    // The failed calculation keeps the earlier result in the panel.
    EXPECT_EQ(T("compJahresSechstelEdit"), vorher);

    // Cancelling closes the panel without taking the result over, so the sixth field keeps its 0.
    Knopf("Button32").UserClick();
    EXPECT_FALSE(Panel().Visible());
    EXPECT_EQ(T("JahressechstelEdit"), "0");
    Hilfe().UserClick();
    // This label closes the panel as cancelling does.
    form->Get<ui::Label>("Label208").UserClick();
    EXPECT_FALSE(Panel().Visible());
}

TEST_F(JahressechstelHilfeTest, VerlassenDesJahressechstelsPrueftDieZahl) {
    NeuerDienstnehmer();
    Manuell();
    ui::Edit& sechstel = form->E("JahressechstelEdit");
    // On leaving, the letter is dropped from the number and an error is shown; the thousands point
    // stays, giving 4.500,50.
    sechstel.UserInput("4.5a00,50");
    form->E("J6_reduktionEdit").UserEnter();
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Fehler);
    EXPECT_EQ(sechstel.Text(), "4.500,50");

    dialoge.log.clear();
    // A trailing currency word is cut off without a message.
    sechstel.UserInput("4500,50 EUR");
    form->E("J6_reduktionEdit").UserEnter();
    EXPECT_TRUE(dialoge.log.empty());
    EXPECT_EQ(sechstel.Text(), "4500,50");
}

}  // namespace
}  // namespace qz::test
