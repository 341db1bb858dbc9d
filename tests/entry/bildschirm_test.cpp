// The screen as a whole: every control the calculation and the bindings use
// exists, controls shown side by side do not overlap, the showing of the
// screen, and its opening from the main window.
#include <gtest/gtest.h>

#include "calc/abrechnung.h"
#include "data/dsgvo.h"
#include "entry/rechner_kleinrechner.h"
#include "persform_umgebung.h"

namespace qz::test {
namespace {

// Panels that open over the screen (placed where they open).
bool Ueberlagerung(const ui::Control& c) {
    // Ueberlagerung compares the control's name exactly against this list, so a panel left out of
    // it, or renamed, is checked against its neighbours like any other control; panels that open
    // over the screen would then fail the overlap test.
    static const std::vector<std::string> namen = {"Panel1", "Panel2", "DnEldaPanel", "mehrPanel",
                                                   "ZuAbschlaegePanel", "ErgaenzHilfePanel", "PendlerEuroInfo",
                                                   "SonderFaellePanel", "mBGMPanel", "StatusBar1"};
    return std::find(namen.begin(), namen.end(), c.Name()) != namen.end();
}

// Two bounds overlap only when they share inner area; edges that merely touch do not count.
// Example: a at left 0, width 10 and b at left 10 give 0 < 20 but not 10 < 10, so no overlap.
bool Schneiden(const ui::Bounds& a, const ui::Bounds& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Collects the visible children of the container that are not overlay panels, then checks each one
// for positive width, for lying inside breite × hoehe and for overlap with every later sibling, so
// each pair is compared once. It recurses with each child's own size, since child bounds are
// relative to their container.
void KeineUeberschneidung(const ui::Control& container, int breite, int hoehe) {
    std::vector<const ui::Control*> kinder;
    for (const ui::Control* c : container.Children())
        if (c->Visible() && !Ueberlagerung(*c)) kinder.push_back(c);
    for (std::size_t i = 0; i < kinder.size(); ++i) {
        const ui::Bounds a = kinder[i]->GetBounds();
        EXPECT_GT(a.width, 0) << kinder[i]->Name() << " " << kinder[i]->Text();
        // Bounds are relative to the container. A control at left 900 with width 100 fails in the
        // 990-wide form because 900 + 100 = 1000 > 990. Height is bounded here, but only the width
        // must be positive.
        EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.left + a.width <= breite && a.top + a.height <= hoehe)
            << container.Name() << ": " << kinder[i]->Name() << " '" << kinder[i]->Text() << "' " << a.left << ","
            << a.top << " " << a.width << "x" << a.height;
        for (std::size_t j = i + 1; j < kinder.size(); ++j) {
            EXPECT_FALSE(Schneiden(a, kinder[j]->GetBounds()))
                << container.Name() << ": " << kinder[i]->Name() << " '" << kinder[i]->Text() << "' and "
                << kinder[j]->Name() << " '" << kinder[j]->Text() << "'";
        }
        // A page control is not checked as a plain container. Each of its tab sheets is checked on
        // its own with the sheet's size, so controls on different pages are never compared with
        // each other.
        if (kinder[i]->IsContainer() && !dynamic_cast<const ui::PageControl*>(kinder[i]))
            KeineUeberschneidung(*kinder[i], a.width, a.height);
        if (auto* seiten = dynamic_cast<const ui::PageControl*>(kinder[i])) {
            for (int p = 0; p < seiten->PageCount(); ++p) {
                const ui::TabSheet& s = seiten->Page(p);
                KeineUeberschneidung(s, s.Width(), s.Height());
            }
        }
    }
}

// The form's size is asserted first because the top-level check uses the fixed 990 × 586 and not
// the form's own size.
TEST_F(PersFormTest, NebeneinanderGezeigteSteuerelementeUeberschneidenSichNicht) {
    Oeffnen();
    EXPECT_EQ(form->Width(), 990);
    EXPECT_EQ(form->Height(), 586);
    KeineUeberschneidung(*form, 990, 586);
    // The panels that open over the screen, each on its own.
    for (const char* name : {"DnEldaPanel", "mehrPanel", "ZuAbschlaegePanel", "PendlerEuroInfo"}) {
        const ui::Control& p = form->Ctl(name);
        KeineUeberschneidung(p, p.Width(), p.Height());
    }
    // Expanded, the special cases and the employment group show all fields.
    form->SonderFaellePanel.Show();
    // After the label clicks, the panels are checked against fixed sizes (440 × 226, 340 × 189)
    // and not against their current bounds, so the test pins the expanded size.
    form->Label232Click();
    KeineUeberschneidung(form->SonderFaellePanel, 440, 226);
    form->mBGMPanel.Show();
    form->Label220Click();
    KeineUeberschneidung(form->mBGMPanel, 340, 189);
}

// The calculation runs for three contribution groups, each with the mBGM panel hidden and shown.
// Each run gets a fresh AbrechnungsDatei, and any exception fails the case, with the group and the
// flag in the message.
TEST_F(PersFormTest, DieBerechnungFindetAlleIhreFelderAufDemSchirm) {
    Einfuegen(Dienstnehmer(1, "Auer"));
    Oeffnen();
    form->DienstnehmerLaden(1);
    Zeitraum("3", "2018");
    for (const char* gruppe : {"D1", "A1", "N14"}) {
        form->BeitragsgruppeComboBox.SetText(gruppe);
        for (bool mbgm : {false, true}) {
            form->mBGMPanel.SetVisible(mbgm);
            AbrechnungsDatei quelle("FIRMA");
            EXPECT_NO_THROW(AbrechnungBerechnen(form->Felder(), zustand, quelle)) << gruppe << " " << mbgm;
        }
    }
}

TEST_F(PersFormTest, BeimZeigenOhneMbgm) {
    Oeffnen();
    // Hidden before showing; the later check that it is visible again shows that showing the
    // screen resets this field.
    form->E("DGAnteilEdit").Hide();
    // The modal handler closes the form at once, so ShowModal returns and the test can inspect the
    // state that showing left behind.
    ablauf.BeiModal("TPersForm", [](ui::Form& f) { f.Close(); });
    form->ShowModal();
    EXPECT_EQ(form->Caption(), "Dienstnehmer und Abrechnungsdaten 2018");
    EXPECT_FALSE(form->mBGMPanel.Visible());
    EXPECT_FALSE(form->SonderFaellePanel.Visible());
    EXPECT_TRUE(form->Umlagen.Visible());
    EXPECT_TRUE(form->E("DGAnteilEdit").Visible());
    EXPECT_TRUE(form->K("KU").Enabled());
    EXPECT_EQ(form->Get<ui::Label>("LabelKU").Caption(), "KU");
    EXPECT_TRUE(dialoge.log.empty());
}

TEST_F(PersFormTest, BeimZeigenMitMbgm) {
    Oeffnen();
    // The config file is written after Oeffnen but before ShowModal, and the mBGM layout still
    // appears, so the file is read when the screen is shown.
    Schreiben("mBGMaktiv.cfg", "");
    ablauf.BeiModal("TPersForm", [](ui::Form& f) { f.Close(); });
    form->ShowModal();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungMbgmTestversion});
    EXPECT_TRUE(form->mBGMPanel.Visible());
    EXPECT_EQ(form->mBGMPanel.GetBounds(), (ui::Bounds{1, 172, 160, 22}));
    EXPECT_EQ(form->SonderFaellePanel.GetBounds(), (ui::Bounds{349, 215, 97, 15}));
    EXPECT_FALSE(form->Umlagen.Visible());
    EXPECT_FALSE(form->K("NB").Enabled());
    EXPECT_EQ(form->Get<ui::Label>("LabelKU").Caption(), "");
    EXPECT_EQ(form->Label106.Caption(), "Code       Grundlage    Beitrag         ");
    EXPECT_EQ(form->K("GeringfCheckBox").GetFont().color, ui::Rgb(128, 128, 128));
}

// Panel1 disappears when an employee is loaded and Panel2 when a period is chosen. A later
// ShowModal does not bring either back, and Panel2 keeps its placed bounds.
TEST_F(PersFormTest, DieInfobilderVerschwindenNurEinmal) {
    Einfuegen(Dienstnehmer(1, "Auer"));
    Oeffnen();
    EXPECT_TRUE(form->Panel1.Visible());
    EXPECT_TRUE(form->Panel2.Visible());
    form->DienstnehmerLaden(1);  // the family name slides the first away
    EXPECT_FALSE(form->Panel1.Visible());
    EXPECT_TRUE(form->Panel2.Visible());
    Zeitraum("3", "2018");
    EXPECT_FALSE(form->Panel2.Visible());
    ablauf.BeiModal("TPersForm", [](ui::Form& f) { f.Close(); });
    form->ShowModal();
    EXPECT_FALSE(form->Panel1.Visible());
    EXPECT_FALSE(form->Panel2.Visible());
    EXPECT_EQ(form->Panel2.GetBounds(), (ui::Bounds{349, 74, 440, 466}));
}

TEST_F(PersFormTest, MehrLohnartenNurMitDienstnehmerUndZeitraum) {
    Einfuegen(Dienstnehmer(1, "Auer"));
    Oeffnen();
    form->DienstnehmerLaden(1);
    form->JahrComboBox.SetText("");
    // With the year emptied, the button only shows the message and opens no dialog. After a period
    // is set, it opens TPersFormLohnarten modally exactly once.
    form->SpeedButton24.UserClick();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungVorherAuswaehlen});
    Zeitraum("3", "2018");
    ablauf.BeiModal("TPersFormLohnarten", [](ui::Form& f) { f.Get<ui::Button>("SchliessenButton").UserClick(); });
    form->SpeedButton24.UserClick();
    EXPECT_EQ(ablauf.modal, std::vector<std::string>{"TPersFormLohnarten"});
}

// The main window's command ----------------------------------------------------------

TEST_F(PersFormTest, OeffnenAusDemHauptfenster) {
    Einfuegen(Dienstnehmer(1, "Auer"));
    Einfuegen(Dienstnehmer(2, "Berger"));
    ablauf.BeiModal("TPersForm", [](ui::Form& f) {
        auto& p = static_cast<TPersForm&>(f);
        EXPECT_EQ(p.DG_Label.Caption(), "FIRMA");
        // Employees 1 and 2 are stored, so the proposed number for a new employee is 3.
        EXPECT_EQ(p.PersNrEdit.Text(), "3");  // a new employee with the next free number
        // Index 2, because the list begins with an empty entry; index 1 would be "Auer".
        p.PersonalNrComboBox.UserSelect(2);    // "Berger | Nr. 2"
        p.MonatComboBox.UserEnterText("4");
        EXPECT_EQ(p.FamNameEdit.Text(), "Berger");
        EXPECT_EQ(p.JahrComboBox.Text(), "");
        p.JahrComboBox.UserEnterText("2018");
        EXPECT_EQ(p.E("GehaltEdit").Text(), "2000,00");
        p.Button3.UserClick();
    });
    // The form outlives its modal run: PersForm stays set until FreeAll, and only one DSGVO log
    // entry is written for the opening.
    DienstnehmerUndAbrechnungOeffnen();
    ASSERT_NE(PersForm, nullptr);
    EXPECT_EQ(ablauf.modal, std::vector<std::string>{"TPersForm"});
    EXPECT_EQ(PersForm->E("BruttoEdit").Text(), "0");  // the period fields emptied after closing
    const auto protokoll = DsgvoProtokollLesen("FIRMA");
    ASSERT_EQ(protokoll.size(), 1u);
    EXPECT_EQ(protokoll[0].VorgangTyp, "Dienstnehmer und Abrechnung öffnen ");
    ui::Anwendung().FreeAll();
    EXPECT_EQ(PersForm, nullptr);
}

// The defaults of a new employee are the same on the program's first
// opening of the screen as on every later one: no ELDA reference ("0") and
// the part-month calculator's full month, also after an employee with a
// reference and a payroll of 12 days was shown.
TEST_F(PersFormTest, ErsteUndSpaetereOeffnungMitDenselbenVorgaben) {
    Personalsatz auer = Dienstnehmer(1, "Auer");
    auer.EldaReferenzNr = "17";
    Einfuegen(auer);
    Abrechnungssatz maerz = Abrechnung(1, 3, 2018);
    maerz.SV_Lohn_Tage = 12;
    Anhaengen(maerz);
    // Created before the first opening, so both openings see the same part-month form. The second
    // opening shows whether the 12 days and the reference "17" from the first opening were reset.
    TTeilGehaltForm teilgehalt;  // created at program start, before the screen
    std::vector<std::string> referenzen;
    std::vector<std::string> tage;
    auto oeffnung = [&](ui::Form& f) {
        auto& p = static_cast<TPersForm&>(f);
        referenzen.push_back(p.E("GeburtsdatenEdit").Text());
        tage.push_back(teilgehalt.TageEdit.Text());
        // Only the first opening loads Auer's March payroll; the second records the defaults
        // untouched and closes.
        if (referenzen.size() == 1) {
            p.PersonalNrComboBox.UserSelect(1);  // "Auer | Nr. 1"
            p.JahrComboBox.UserEnterText("2018");
            p.MonatComboBox.UserEnterText("3");
            EXPECT_EQ(p.E("GeburtsdatenEdit").Text(), "17");
            EXPECT_EQ(teilgehalt.TageEdit.Text(), "12");
        }
        p.Button3.UserClick();
    };
    for (int i = 0; i < 2; ++i) {
        ablauf.BeiModal("TPersForm", oeffnung);
        DienstnehmerUndAbrechnungOeffnen();
    }
    EXPECT_EQ(referenzen, (std::vector<std::string>{"0", "0"}));
    EXPECT_EQ(tage, (std::vector<std::string>{"30", "30"}));
    ui::Anwendung().FreeAll();
}

TEST_F(PersFormTest, ImDemoDienstgeberKommtEinTipp) {
    AktuellerDienstgeber = "DEMO";
    Schreiben("DEMO.PER", "");
    ablauf.BeiModal("TPersForm", [](ui::Form& f) { f.Close(); });
    DienstnehmerUndAbrechnungOeffnen();
    ASSERT_FALSE(dialoge.log.empty());
    EXPECT_EQ(dialoge.log[0].text.substr(0, 5), "Tipp:");
    ui::Anwendung().FreeAll();
}

}  // namespace
}  // namespace qz::test
