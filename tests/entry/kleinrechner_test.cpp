// The four small calculators of the payroll screen, opened from the screen's
// buttons as a clerk opens them: presets from the screen, the computation,
// what "Übernehmen" writes back, the day-count rules and the holiday
// calculator's file of working days.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "calc/lohnsteuertarif.h"
#include "core/helpers.h"
#include "core/numconv.h"
#include "data/begleitprogramme.h"
#include "data/hersteller.h"
#include "editions/edition.h"
#include "entry/rechner_kleinrechner.h"
#include "persform_umgebung.h"
#include "seite_zeigen.h"
#include "ui/testing/recording_shell.h"

namespace qz::test {
namespace {

// Fixture with the payroll screen opened and shown, and the four calculators alive for the whole
// test, so a test can drive a calculator's fields directly or through the screen's buttons.
class KleinrechnerTest : public PersFormTest {
protected:
    void SetUp() override {
        PersFormTest::SetUp();
        // Created before the screen, as at program start.
        urlaub = std::make_unique<TUrlaubsAbfindungForm>();
        tageslohn = std::make_unique<TTagesLohnsteuerForm>();
        teilgehalt = std::make_unique<TTeilGehaltForm>();
        sonderzahlung = std::make_unique<TSonderzahlungForm>();
        Oeffnen();
        form->Show();
    }
    void TearDown() override {
        // The screen is destroyed first and the calculators after it, the reverse of their
        // creation in SetUp.
        form.reset();
        teilgehalt.reset();
        sonderzahlung.reset();
        urlaub.reset();
        tageslohn.reset();
        // KalenderOeffnen is static, and KalenderRechnerHandbuch sets it to a lambda that captures
        // a local counter by reference. Clearing it here keeps later tests from calling into a
        // finished test's stack. It also leaves the calendar button disabled again, which that
        // test expects at its start.
        TKleinrechnerForm::KalenderOeffnen = nullptr;
        PersFormTest::TearDown();
    }

    // A new employee with a period, as the screen proposes him.
    void Dienstnehmer(const std::string& monat = "6") {
        // The name is typed rather than set, so the screen reacts as it does to a clerk. The log
        // is cleared afterwards so each test sees only the messages of its own steps.
        form->FamNameEdit.UserInput("Berger");
        Zeitraum(monat, "2018");
        dialoge.log.clear();
    }
    // The button as the clerk reaches it (the salary's on the tab of pay
    // and social insurance).
    ui::Button& Knopf(const char* name) const {
        // Only the salary's button sits on the second tab (index 1), so that tab is selected
        // first; every other button is taken as it stands.
        if (std::string(name) == "SpeedButton30") form->DNSeiten.UserSelect(1);
        return form->Get<ui::Button>(name);
    }

    std::unique_ptr<TTeilGehaltForm> teilgehalt;
    std::unique_ptr<TSonderzahlungForm> sonderzahlung;
    std::unique_ptr<TUrlaubsAbfindungForm> urlaub;
    std::unique_ptr<TTagesLohnsteuerForm> tageslohn;
};

// The salary is 3000 for 10 of 30 days: 3000 / 30 * 10 = 1000,00. The window opens with the
// screen's salary, a result of "0" and the focus on the days.
TEST_F(KleinrechnerTest, TeilgehaltFuerZehnTageWirdUebernommen) {
    form->E("GehaltEdit").SetText("3000,00");
    bool gezeigt = false;
    // The handler runs while the calculator is shown modally, so its checks see the window open,
    // and its last click ends the window.
    ablauf.BeiModal("TTeilGehaltForm", [&](ui::Form&) {
        gezeigt = true;
        EXPECT_EQ(teilgehalt->MonatsGehaltEdit.Text(), "3000,00");
        EXPECT_EQ(teilgehalt->GehaltEdit.Text(), "0");
        EXPECT_TRUE(teilgehalt->TageEdit.Focused());
        teilgehalt->TageEdit.UserInput("10");
        teilgehalt->BerechnenButton.UserClick();
        EXPECT_EQ(teilgehalt->GehaltEdit.Text(), "1000,00");
        teilgehalt->UebernehmenButton.UserClick();
    });
    Knopf("SpeedButton30").UserClick();
    EXPECT_TRUE(gezeigt);
    // Übernehmen closes the calculator and writes its result into the screen's salary field
    // without any message.
    EXPECT_FALSE(teilgehalt->Visible());
    EXPECT_EQ(T("GehaltEdit"), "1000,00");
    // The day count is the payroll's day count for "Berechnen".
    EXPECT_EQ(TPersForm::TeilGehaltTageLesen(), "10");
    EXPECT_TRUE(dialoge.log.empty());
}

TEST_F(KleinrechnerTest, TeilgehaltAbbrechenLaesstDasGehalt) {
    form->E("GehaltEdit").SetText("3000,00");
    ablauf.BeiModal("TTeilGehaltForm", [&](ui::Form&) {
        teilgehalt->TageEdit.UserInput("10");
        teilgehalt->BerechnenButton.UserClick();
        // Abbrechen after Berechnen discards the computed 1000,00, so the salary keeps 3000,00.
        teilgehalt->AbbrechenButton.UserClick();
    });
    Knopf("SpeedButton30").UserClick();
    EXPECT_EQ(T("GehaltEdit"), "3000,00");
}

TEST_F(KleinrechnerTest, TeilgehaltTageNurZiffernUndHoechstens31) {
    struct Fall {
        const char* eingabe;
        const char* ergebnis;
        bool meldung;
    };
    // 31 is the highest value kept. 45 becomes 30 with the implausibility message. Non-digits are
    // dropped, so "1a2" gives 12. Empty input shows 0.
    for (const Fall& f : {Fall{"31", "31", false}, Fall{"45", "30", true}, Fall{"1a2", "12", false},
                          Fall{"", "0", false}}) {
        SCOPED_TRACE(f.eingabe);
        dialoge.log.clear();
        teilgehalt->TageEdit.UserInput(f.eingabe);
        EXPECT_EQ(teilgehalt->TageEdit.Text(), f.ergebnis);
        EXPECT_EQ(dialoge.Texte(), f.meldung ? std::vector<std::string>{kMeldungTageNichtPlausibel}
                                             : std::vector<std::string>{});
    }
}

TEST_F(KleinrechnerTest, TeilgehaltTageFolgenDerGeladenenAbrechnung) {
    // Setting the payroll's day count copies it into the calculator at once, even with its window
    // closed.
    TPersForm::TeilGehaltTageSetzen("12");
    EXPECT_EQ(teilgehalt->TageEdit.Text(), "12");
    // A payroll with 0 days opens the calculator with 30 days.
    form->E("SV_Lohn_TageEdit").SetText("0");
    ablauf.BeiModal("TTeilGehaltForm", [&](ui::Form& f) {
        EXPECT_EQ(teilgehalt->TageEdit.Text(), "30");
        f.Close();
    });
    Knopf("SpeedButton30").UserClick();
    // Other day counts are the payroll's: every change of the screen's
    // field is copied into the calculator.
    teilgehalt->TageEdit.SetText("12");
    form->E("SV_Lohn_TageEdit").SetText("15");
    EXPECT_EQ(teilgehalt->TageEdit.Text(), "15");
    ablauf.BeiModal("TTeilGehaltForm", [&](ui::Form& f) {
        EXPECT_EQ(teilgehalt->TageEdit.Text(), "15");
        f.Close();
    });
    Knopf("SpeedButton30").UserClick();
}

// The payroll's days as "Berechnen" stores them, month after month from
// program start, whatever the order of the months: 30 unless the clerk
// changed the days, on the screen ("SV-/LSt-Tage") or in the part-month
// calculator, for that month; a payroll computed again keeps its stored
// days, 0 included, and so does one whose days the clerk set to 0.
TEST_F(KleinrechnerTest, TageJeMonatUnabhaengigVonDerReihenfolgeDerMonate) {
    struct Schritt {
        const char* monat;
        const char* schirm;   // typed into "SV-/LSt-Tage" first; nullptr: not typed
        const char* rechner;  // typed into the calculator before "Berechnen"; nullptr: not opened
        // The SV_Lohn_Tage that the stored payroll of that month must hold after Berechnen, and
        // that the screen must then show.
        std::int32_t gespeichert;
    };
    struct Fall {
        const char* name;
        std::vector<Schritt> schritte;
    };
    // Worked case "12 Tage am Schirm, dann 0": March stores 12 and April stores 0. March computed
    // again keeps 12 and April again keeps 0, with no days typed on either rerun.
    const Fall faelle[] = {
        {"Jänner, dann Februar", {{"1", nullptr, nullptr, 30}, {"2", nullptr, nullptr, 30}}},
        {"Februar, dann Jänner", {{"2", nullptr, nullptr, 30}, {"1", nullptr, nullptr, 30}}},
        {"drei Monate", {{"1", nullptr, nullptr, 30}, {"2", nullptr, nullptr, 30}, {"3", nullptr, nullptr, 30}}},
        {"15 Tage im Jänner", {{"1", nullptr, "15", 15}, {"2", nullptr, nullptr, 30}}},
        {"15 Tage im Februar", {{"1", nullptr, nullptr, 30}, {"2", nullptr, "15", 15}, {"3", nullptr, nullptr, 30}}},
        {"Jänner nochmals gerechnet",
         {{"1", nullptr, "15", 15}, {"2", nullptr, nullptr, 30}, {"1", nullptr, nullptr, 15}}},
        {"0 Tage am Schirm", {{"1", "0", nullptr, 0}, {"2", nullptr, nullptr, 30}, {"1", nullptr, nullptr, 0}}},
        {"0 Tage im Rechner", {{"1", nullptr, "0", 0}, {"2", nullptr, nullptr, 30}, {"1", nullptr, nullptr, 0}}},
        {"12 Tage am Schirm, dann 0",
         {{"3", "12", nullptr, 12}, {"4", "0", nullptr, 0}, {"3", nullptr, nullptr, 12}, {"4", nullptr, nullptr, 0}}},
        {"0 Tage geladen, dann 20 im Rechner",
         {{"1", "0", nullptr, 0}, {"2", nullptr, nullptr, 30}, {"1", nullptr, "20", 20}}},
        {"20 Tage geladen, dann 0 am Schirm",
         {{"1", nullptr, "20", 20}, {"2", nullptr, nullptr, 30}, {"1", "0", nullptr, 0}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The program as just started: a fresh calculator and screen, no
        // payrolls.
        form.reset();
        teilgehalt.reset();
        // Emptying both record files drops the previous case's payrolls, so each case starts with
        // none stored.
        Schreiben("FIRMA.PER", "");
        Schreiben("FIRMA.ABR", "");
        teilgehalt = std::make_unique<TTeilGehaltForm>();
        Oeffnen();
        form->Show();
        form->FamNameEdit.UserInput("Berger");
        form->E("GehaltEdit").SetText("2000,00");
        std::vector<std::string> gerechnet;
        for (const Schritt& s : fall.schritte) {
            SCOPED_TRACE(std::string("Monat ") + s.monat);
            Zeitraum(s.monat, "2018");
            if (s.schirm) Seite(*form, "SV_Lohn_TageEdit").UserInput(s.schirm);
            if (s.rechner) {
                // The calculator is only opened and closed, with no Berechnen or Übernehmen, so
                // the typed days alone reach the payroll.
                ablauf.BeiModal("TTeilGehaltForm", [&](ui::Form& f) {
                    teilgehalt->TageEdit.UserInput(s.rechner);
                    f.Close();
                });
                Knopf("SpeedButton30").UserClick();
            }
            // A month already computed in this case has a stored payroll, so Berechnen asks
            // whether to overwrite it; the Ja is queued before the click.
            const bool nochmals = std::find(gerechnet.begin(), gerechnet.end(), s.monat) != gerechnet.end();
            if (nochmals) dialoge.Antworten({Antwort::Ja});  // overwrite the stored payroll
            form->BerechnenButon.UserClick();
            gerechnet.push_back(s.monat);
            const std::int32_t monat = StrToInt(s.monat);
            // The -1 stays when no payroll of that month is found, so a missing payroll fails the
            // check instead of matching 0. If several match, the last one counts.
            std::int32_t tage = -1;
            for (const Abrechnungssatz& a : Abrechnungen())
                if (a.Monat == monat) tage = a.SV_Lohn_Tage;
            EXPECT_EQ(tage, s.gespeichert);
            EXPECT_EQ(T("SV_Lohn_TageEdit"), std::to_string(s.gespeichert));  // the screen shows what was stored
        }
    }
}

TEST_F(KleinrechnerTest, SonderzahlungNurNachJaMitBerechnenDerAbrechnung) {
    Dienstnehmer("8");
    form->E("GehaltEdit").SetText("2000,00");
    dialoge.Antworten({Antwort::Nein});
    Knopf("SpeedButton31").UserClick();
    // With Nein the command ends after its question: no modal window opens and nothing is stored.
    EXPECT_TRUE(ablauf.modal.empty());
    EXPECT_TRUE(Abrechnungen().empty());
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kFrageSonderzahlungSpeichern});

    dialoge.log.clear();
    dialoge.Antworten({Antwort::Ja});
    bool gezeigt = false;
    ablauf.BeiModal("TSonderzahlungForm", [&](ui::Form&) {
        gezeigt = true;
        // The payroll was computed and stored before the window opens.
        EXPECT_EQ(Abrechnungen().size(), 1u);
        // The average is preset to half of the screen's Jahressechstel amount, formatted like any
        // amount.
        EXPECT_EQ(sonderzahlung->BruttoDurchschnittEdit.Text(),
                  BetragText(StrToFloat(T("JahressechstelEdit")) * 0.5L));
        EXPECT_EQ(sonderzahlung->BruttoLfdEdit.Text(), "2000,00");
        EXPECT_EQ(sonderzahlung->AnzahlMonateEdit.Text(), "12");
        EXPECT_EQ(sonderzahlung->SonderZahlungEdit.Text(), "0");
        EXPECT_TRUE(sonderzahlung->AnzahlMonateEdit.Focused());

        // Six months of an average of 3000: 1500; of a current gross of
        // 3200: 1600.
        sonderzahlung->BruttoDurchschnittEdit.UserInput("3000");
        sonderzahlung->BruttoLfdEdit.UserInput("3200");
        sonderzahlung->AnzahlMonateEdit.UserInput("6");
        sonderzahlung->BerechnenButton.UserClick();
        EXPECT_EQ(sonderzahlung->SonderZahlungEdit.Text(), "1500,00");
        // Unchecking the box switches the source from the average to the current gross. Übernehmen
        // then carries the 1600,00 into the screen's special payment.
        sonderzahlung->DurchschnittCheckBox.UserClick();
        sonderzahlung->BerechnenButton.UserClick();
        EXPECT_EQ(sonderzahlung->SonderZahlungEdit.Text(), "1600,00");
        sonderzahlung->UebernehmenButton.UserClick();
    });
    Knopf("SpeedButton31").UserClick();
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(T("SonderzahlungEdit"), "1600,00");
}

TEST_F(KleinrechnerTest, SonderzahlungDieAktiveQuelleIstGelbHinterlegt) {
    // This yellow marks the field whose amount the computation uses; the other field keeps the
    // window color, and its label is disabled.
    const ui::Color gelb = ui::Rgb(255, 255, 185);
    auto& s = *sonderzahlung;
    // A new calculator starts with the average as the active source.
    EXPECT_TRUE(s.DurchschnittCheckBox.Checked());
    EXPECT_EQ(s.BruttoDurchschnittEdit.GetColor(), gelb);
    EXPECT_EQ(s.BruttoLfdEdit.GetColor(), ui::clWindow);
    EXPECT_TRUE(s.BruttoDurchschnittLabel.Enabled());
    EXPECT_FALSE(s.BruttoLfdLabel.Enabled());
    s.DurchschnittCheckBox.SetChecked(false);
    EXPECT_EQ(s.BruttoDurchschnittEdit.GetColor(), ui::clWindow);
    EXPECT_EQ(s.BruttoLfdEdit.GetColor(), gelb);
    EXPECT_FALSE(s.BruttoDurchschnittLabel.Enabled());
    EXPECT_TRUE(s.BruttoLfdLabel.Enabled());
    // Amount fields are cleaned when left.
    s.AnzahlMonateEdit.UserInput("6 Mon.");
    // Entering another field is what leaves the months field and cleans it; the expected text is
    // whatever ZahlText makes of the raw input.
    s.BruttoLfdEdit.UserEnter();
    EXPECT_EQ(s.AnzahlMonateEdit.Text(), ZahlText("6 Mon."));
}

// June, 25 days a year, nothing used (25 days = 192,5 hours left), monthly
// pay 2200, 22 working days.
TEST_F(KleinrechnerTest, UrlaubsabfindungImJuniWirdUebernommen) {
    Dienstnehmer("6");
    form->E("BruttoEdit").SetText("2200,00");
    form->E("UrlaubsAnspruchEdit").SetText("25");
    form->E("RestUrlaubEdit").SetText("192,5");
    form->E("ZulageEdit").SetText("100,00");
    form->E("SonderzahlungEdit").SetText("0");
    ASSERT_TRUE(form->Button4.Enabled());
    ablauf.BeiModal("TUrlaubsAbfindungForm", [&](ui::Form&) {
        auto& u = *urlaub;
        EXPECT_EQ(u.MonatsentgeltEdit.Text(), "2200,00");
        EXPECT_EQ(u.Sonderzahlung12telEdit.Text(), "4400,00");
        // There are 181 calendar days from 1 January to the end of June: 31+28+31+30+31+30.
        EXPECT_EQ(u.KalenderTageEdit.Text(), "181");
        EXPECT_EQ(u.UrlaubsAnspruchEdit.Text(), "25");
        EXPECT_EQ(u.verbrauchterUrlaubEdit.Text(), "0,00");
        EXPECT_EQ(u.TageEdit.Text(), "22");
        u.BerechnenButton.UserClick();
        // The figures work out as 25 * 181 / 365 = 12,397, shown as 12,40. With 192,5 hours left
        // nothing is used, so the rest is also 12,40. The current part is 2200 / 22 * 12,40 =
        // 1240,00, the special-payment part 4400 / 12 / 22 * 12,40 = 206,67, together 1446,67.
        EXPECT_EQ(u.AliquoterUrlaubEdit.Text(), "12,40");
        EXPECT_EQ(u.aliqResturlaubEdit.Text(), "12,40");
        EXPECT_EQ(u.aliqResturlaubLabel.Caption(), "12,40");
        EXPECT_EQ(u.ErsatzleistungLfdEdit.Text(), "1240,00");
        EXPECT_EQ(u.ErsatzleistungSZEdit.Text(), "206,67");
        EXPECT_EQ(u.ErsatzleistungGesEdit.Text(), "1446,67");
        u.UebernehmenButton.UserClick();
    });
    form->Button4.UserClick();
    EXPECT_EQ(ablauf.modal, std::vector<std::string>{"TUrlaubsAbfindungForm"});
    EXPECT_FALSE(urlaub->Visible());
    // The current part is added to the Zulage (100 + 1240 = 1340). The special-payment part fills
    // both the special payment and J6_reduktion, and Button4 is disabled afterwards.
    EXPECT_EQ(T("ZulageEdit"), "1340,00");
    EXPECT_EQ(T("SonderzahlungEdit"), "206,67");
    EXPECT_EQ(T("J6_reduktionEdit"), "206,67");
    EXPECT_FALSE(form->Button4.Enabled());
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungErsatzleistungUebernommen});
}

TEST_F(KleinrechnerTest, UrlaubsabfindungOhneBruttoAusGehaltUndZulage) {
    Dienstnehmer("1");
    form->E("GehaltEdit").SetText("1800,00");
    form->E("ZulageEdit").SetText("200,00");
    // Without a gross on the screen, the monthly pay is preset as Gehalt plus Zulage (1800 + 200 =
    // 2000), and January gives 31 calendar days. Closing without Übernehmen leaves the Zulage as
    // it was.
    ablauf.BeiModal("TUrlaubsAbfindungForm", [&](ui::Form& f) {
        EXPECT_EQ(urlaub->MonatsentgeltEdit.Text(), "2000,00");
        EXPECT_EQ(urlaub->KalenderTageEdit.Text(), "31");
        f.Close();
    });
    form->Button4.UserClick();
    EXPECT_EQ(T("ZulageEdit"), "200,00");
}

TEST_F(KleinrechnerTest, UrlaubsabfindungUndTageslohnsteuerNurMitAuswahl) {
    form->FamNameEdit.UserInput("Berger");
    dialoge.log.clear();
    // With only a name typed and no period set through Zeitraum, both commands refuse with their
    // own message and open no window.
    TPersForm::UrlaubsabfindungOeffnen();
    TPersForm::TageslohnOeffnen();
    EXPECT_TRUE(ablauf.modal.empty());
    EXPECT_EQ(dialoge.Texte(),
              (std::vector<std::string>{kMeldungUrlaubsabfindungAuswahl, kMeldungTageslohnsteuerAuswahl}));
}

TEST_F(KleinrechnerTest, UrlaubsabfindungNegativerRestGibtNullUndNichtsWirdUebernommen) {
    Dienstnehmer("6");
    form->E("BruttoEdit").SetText("2200,00");
    form->E("UrlaubsAnspruchEdit").SetText("25");
    form->E("RestUrlaubEdit").SetText("0");  // all 25 days used
    form->E("ZulageEdit").SetText("100,00");
    form->E("J6_reduktionEdit").SetText("5,00");
    ablauf.BeiModal("TUrlaubsAbfindungForm", [&](ui::Form& f) {
        auto& u = *urlaub;
        u.BerechnenButton.UserClick();
        // An aliquot of 12,40 minus 25 used days gives -12,60; a negative rest yields 0 in all
        // three amounts.
        EXPECT_EQ(u.aliqResturlaubEdit.Text(), "-12,60");
        for (ui::Edit* e : {&u.ErsatzleistungLfdEdit, &u.ErsatzleistungSZEdit, &u.ErsatzleistungGesEdit})
            EXPECT_EQ(e->Text(), "0");
        // Übernehmen with nothing to take leaves the window open and shows the zero message. The
        // screen's Zulage and Button4 stay unchanged, yet J6_reduktion is set to 0.
        u.UebernehmenButton.UserClick();
        EXPECT_TRUE(u.Visible());
        f.Close();
    });
    form->Button4.UserClick();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungErsatzleistungNull});
    EXPECT_EQ(T("J6_reduktionEdit"), "0");
    EXPECT_EQ(T("ZulageEdit"), "100,00");
    EXPECT_TRUE(form->Button4.Enabled());
}

TEST_F(KleinrechnerTest, UrlaubsabfindungNullTageImJahrEndetBerechnenOhneErgebnis) {
    auto& u = *urlaub;
    // Berechnen with 0 days in the year shows the division message and leaves the aliquot at 0.
    u.TageJahrEdit.UserInput("0");
    u.BerechnenButton.UserClick();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungDivisionDurchNull});
    EXPECT_EQ(u.AliquoterUrlaubEdit.Text(), "0");
}

TEST_F(KleinrechnerTest, UrlaubsanspruchBestimmtDieArbeitstage) {
    struct Fall {
        const char* anspruch;
        const char* tage;
    };
    // Only the exact texts "30", "30,00", "25" and "25,00" replace the working days, with 26 or
    // 22. Any other claim, "30,0" included, leaves the 19 set before.
    for (const Fall& f : {Fall{"30", "26"}, Fall{"30,00", "26"}, Fall{"25", "22"}, Fall{"25,00", "22"},
                          Fall{"28", "19"}, Fall{"30,0", "19"}}) {
        SCOPED_TRACE(f.anspruch);
        urlaub->UrlaubsAnspruchEdit.SetText("0");
        urlaub->TageEdit.SetText("19");
        urlaub->UrlaubsAnspruchEdit.UserInput(f.anspruch);
        EXPECT_EQ(urlaub->TageEdit.Text(), f.tage);
    }
}

TEST_F(KleinrechnerTest, ArbeitstageWerdenBeimVerlassenGeprueftUndGemerkt) {
    // The file in which the calculator remembers its working days; it is written each time the
    // field is left.
    const std::string datei = "FIRMAUrlErsatzTage.dat";
    struct Fall {
        const char* eingabe;
        const char* ergebnis;
        bool meldung;
    };
    // Leaving the field checks the days. 0 and empty input become 1 with the message, 45 stays but
    // also shows it, and non-digits are dropped, so "2x1" gives 21. Whatever remains is written to
    // the file.
    for (const Fall& f : {Fall{"20", "20", false}, Fall{"0", "1", true}, Fall{"45", "45", true},
                          Fall{"2x1", "21", false}, Fall{"", "1", true}}) {
        SCOPED_TRACE(f.eingabe);
        dialoge.log.clear();
        urlaub->TageEdit.UserInput(f.eingabe);
        // Entering another field is what leaves TageEdit and triggers both the check and the
        // write.
        urlaub->KalenderTageEdit.UserEnter();
        EXPECT_EQ(urlaub->TageEdit.Text(), f.ergebnis);
        EXPECT_EQ(dialoge.Texte(), f.meldung ? std::vector<std::string>{kMeldungUrlaubTageNichtPlausibel}
                                             : std::vector<std::string>{});
        EXPECT_EQ(Lesen(datei), f.ergebnis);  // without a line end
    }
}

TEST_F(KleinrechnerTest, GemerkteArbeitstageGeltenBeimOeffnen) {
    struct Fall {
        const char* inhalt;
        const char* anspruch;
        const char* tage;
    };
    // On opening, a remembered 18 is used even with ";x" after it, but a claim of 25 or 30 still
    // sets 22 or 26. An empty or missing file keeps the 20 set beforehand.
    for (const Fall& f : {Fall{"18;x", "28", "18"}, Fall{"18", "25", "22"}, Fall{"18", "30", "26"},
                          Fall{"", "28", "20"}, Fall{nullptr, "28", "20"}}) {
        SCOPED_TRACE(f.inhalt ? f.inhalt : "ohne Datei");
        // Each case starts without the file, so an earlier case's write cannot leak in.
        std::filesystem::remove("FIRMAUrlErsatzTage.dat");
        if (f.inhalt) Schreiben("FIRMAUrlErsatzTage.dat", f.inhalt);
        urlaub->UrlaubsAnspruchEdit.SetText(f.anspruch);
        urlaub->TageEdit.SetText("20");
        // The window is closed as soon as it shows, so only its opening logic runs.
        ablauf.BeiModal("TUrlaubsAbfindungForm", [](ui::Form& u) { u.Close(); });
        urlaub->ShowModal();
        EXPECT_EQ(urlaub->TageEdit.Text(), f.tage);
    }
}

// The remembered working days: a file far larger than the number it holds
// (sparse) is not read; the window does not open, with the file named.
TEST_F(KleinrechnerTest, ZuGrosseArbeitstageDateiWirdNichtGelesen) {
    Schreiben("FIRMAUrlErsatzTage.dat", "18");
    // 2 << 30 is 2 GiB; resize_file extends the file beyond the two digits it holds.
    std::filesystem::resize_file("FIRMAUrlErsatzTage.dat", std::uintmax_t{2} << 30);
    ablauf.BeiModal("TUrlaubsAbfindungForm", [](ui::Form& u) { u.Close(); });
    try {
        urlaub->ShowModal();
        ADD_FAILURE() << "kein Fehler";
    } catch (const EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find("\"FIRMAUrlErsatzTage.dat\""), std::string::npos) << e.what();
    }
    // The failed opening leaves the file as it was, still 2 GiB long.
    EXPECT_EQ(std::filesystem::file_size("FIRMAUrlErsatzTage.dat"), std::uintmax_t{2} << 30);
}

TEST_F(KleinrechnerTest, TageslohnsteuerNachBerechnenUebernommen) {
    Dienstnehmer("8");
    form->E("GehaltEdit").SetText("2000,00");
    // The daily tax button stays disabled until the payroll is computed.
    EXPECT_FALSE(form->TageslohnButton.Enabled());
    form->BerechnenButon.UserClick();
    ASSERT_TRUE(form->TageslohnButton.Enabled());
    dialoge.log.clear();

    Real48 monatssteuer = 0;
    // This is the reference value: the monthly tariff for 3000 without the credit and with no
    // children. The daily figure must equal it divided by 30 and multiplied by 5 days.
    LohnsteuerTarif(false, monatssteuer, 3000, "0");
    ablauf.BeiModal("TTagesLohnsteuerForm", [&](ui::Form&) {
        auto& t = *tageslohn;
        EXPECT_EQ(t.BruttoBezugEdit.Text(), T("GrundlageLSTEdit"));
        EXPECT_FALSE(t.AlleinErzVerdCheckBox.Checked());
        t.BruttoBezugEdit.UserInput("500");
        t.TageEdit.UserInput("5");
        t.BerechnenButton.UserClick();
        // 500 over 5 days gives 100 a day, and 100 * 30 = 3000 is the monthly basis of the
        // reference tariff.
        EXPECT_EQ(t.TagesLohnEdit.Text(), "100,00");
        EXPECT_EQ(t.TagesLohnsteuerEdit.Text(),
                  BetragText(static_cast<long double>(monatssteuer) * (1.0L / 30.0L) * 5));
        t.UebernehmenButton.UserClick();
    });
    form->TageslohnButton.UserClick();
    // Übernehmen copies the daily tax into the screen's tax amount and unchecks LstBerechnen; two
    // messages follow, in this order.
    EXPECT_EQ(T("LohnsteuerBetragEdit"), tageslohn->TagesLohnsteuerEdit.Text());
    EXPECT_FALSE(form->K("LstBerechnen").Checked());
    EXPECT_EQ(dialoge.Texte(),
              (std::vector<std::string>{kMeldungTageslohnsteuerUebernommen, kMeldungTageslohnsteuerBerechnen}));
}

TEST_F(KleinrechnerTest, TageslohnsteuerTageUndAbsetzbetrag) {
    Dienstnehmer("8");
    auto& t = *tageslohn;
    // The screen holds "1637,6", which the calculator shows as an amount, 1637,60; the credit box
    // is also taken from the screen.
    form->E("GrundlageLSTEdit").SetText("1637,6");
    form->K("Alleinverdiener").SetChecked(true);
    form->E("AnzahlKinderEdit").SetText("2");
    ablauf.BeiModal("TTagesLohnsteuerForm", [&](ui::Form& f) {
        EXPECT_EQ(t.BruttoBezugEdit.Text(), "1637,60");
        EXPECT_TRUE(t.AlleinErzVerdCheckBox.Checked());
        t.TageEdit.UserInput("45");
        // More than 31 days is cut to 31 while typing.
        EXPECT_EQ(t.TageEdit.Text(), "31");
        t.TageEdit.UserInput("0");
        // With 0 days, Berechnen shows the message and leaves the daily wage at 0.
        t.BerechnenButton.UserClick();
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungTageNull});
        EXPECT_EQ(t.TagesLohnEdit.Text(), "0");
        // The credit and the children of the screen go into the tariff.
        t.BruttoBezugEdit.UserInput("600");
        t.TageEdit.UserInput("6");
        t.BerechnenButton.UserClick();
        Real48 steuer = 0;
        // 600 / 6 is again 100 a day, so the reference is the 3000 tariff, here with the credit
        // and two children.
        LohnsteuerTarif(true, steuer, 3000, "2");
        EXPECT_EQ(t.TagesLohnsteuerEdit.Text(), BetragText(static_cast<long double>(steuer) * (1.0L / 30.0L) * 6));
        f.Close();
    });
    TPersForm::TageslohnOeffnen();
    // The box follows the next employee without the credit.
    form->K("Alleinverdiener").SetChecked(false);
    // Opened again after the screen's box is cleared, the calculator's box follows it, so the box
    // is taken anew on each opening.
    ablauf.BeiModal("TTagesLohnsteuerForm", [&](ui::Form& f) {
        EXPECT_FALSE(t.AlleinErzVerdCheckBox.Checked());
        f.Close();
    });
    TPersForm::TageslohnOeffnen();
}

TEST_F(KleinrechnerTest, KalenderRechnerHandbuch) {
    RecordingShell shell;
    int kalender = 0;
    form->E("GehaltEdit").SetText("0");
    // With no calendar hook set, the calendar button is disabled.
    ablauf.BeiModal("TTeilGehaltForm", [&](ui::Form& f) {
        EXPECT_FALSE(f.Get<ui::Button>("KalenderButton").Enabled());
        f.Close();
    });
    Knopf("SpeedButton30").UserClick();
    // The hook counts its calls and holds the local counter by reference, which the reset in
    // TearDown keeps from outliving this test.
    TKleinrechnerForm::KalenderOeffnen = [&] { ++kalender; };
    ablauf.BeiModal("TTeilGehaltForm", [&](ui::Form& f) {
        f.Get<ui::Button>("KalenderButton").UserClick();
        f.Get<ui::Button>("HandbuchButton").UserClick();
        f.Get<ui::Button>("RechnerButton").UserClick();
        f.Close();
    });
    Knopf("SpeedButton30").UserClick();
    EXPECT_EQ(kalender, 1);
    // There are two shell calls: the manual's file opened by name, then a Starten call from
    // RechnerButton. The calendar goes only through the hook.
    ASSERT_EQ(shell.aufrufe.size(), 2u);
    EXPECT_EQ(shell.aufrufe[0].ziel, "QZ_Handbuch.pdf");
    EXPECT_EQ(shell.aufrufe[1].art, RecordingShell::Aufruf::Art::Starten);
}

// The regional insurer's calendar: the address setting with the edition
// year; the 2017 edition's document carries no year; no setting, no page.
TEST_F(KleinrechnerTest, GkkKalenderMitJahrAusDerEinstellung) {
    RecordingShell shell;
    // With no setting in the maker's file yet, a click opens nothing.
    teilgehalt->GkkKalenderLabel.UserClick();
    EXPECT_TRUE(shell.aufrufe.empty());
    // The setting holds a {Jahr} placeholder. The edition in force outside the block fills in
    // 2018, while the 2017 edition drops it.
    Schreiben(kHerstellerDatei, "GKKKalender=https://kalender.example/gkk{Jahr}.pdf\r\n");
    teilgehalt->GkkKalenderLabel.UserClick();
    {
        // The guard object lives only for this block, around the single click.
        EditionGewaehlt gewaehlt(Edition2017());
        teilgehalt->GkkKalenderLabel.UserClick();
    }
    ASSERT_EQ(shell.aufrufe.size(), 2u);
    EXPECT_EQ(shell.aufrufe[0].ziel, "https://kalender.example/gkk2018.pdf");
    EXPECT_EQ(shell.aufrufe[1].ziel, "https://kalender.example/gkk.pdf");
}

TEST(KalenderTage, BisZumMonatsende) {
    // Cumulative days up to each month's end in a year of 365 days, with February counted as 28.
    const int erwartet[] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(KalenderTageBisMonatsende(m), erwartet[m - 1]) << m;
}

}  // namespace
}  // namespace qz::test
