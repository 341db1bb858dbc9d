// Hints in the status line on entering a field, controls that grow while
// focused, and the cleaning of amount and count fields on leaving them.
#include <gtest/gtest.h>

#include "entry/feldhinweise.h"
#include "persform_umgebung.h"
#include "seite_zeigen.h"

namespace qz::test {
namespace {

// Fixture with helpers to type into fields, read the status line and pick out error dialogs.
class FeldhinweiseTest : public PersFormTest {
protected:
    // Types `text` into the field and leaves it for another one.
    void EingebenUndVerlassen(const std::string& feld, const std::string& text) {
        // Entering BruttoEdit afterwards makes the field's leave handler run, which cleans the
        // text and reports errors.
        Seite(*form, feld).UserInput(text);
        Z("BruttoEdit").UserEnter();
    }
    // The control with its tab page in front.
    ui::Control& Z(const std::string& name) { return Seite<ui::Control>(*form, name); }
    // Keeps only the log entries of kind Fehler, in the order they came; other dialogs are
    // ignored.
    std::vector<std::string> Fehler() const {
        std::vector<std::string> r;
        for (const auto& e : dialoge.log)
            if (e.art == ScriptedDialogs::Eintrag::Art::Fehler) r.push_back(e.text);
        return r;
    }
    // Returns the status bar's simple text, where the field hints appear.
    std::string Status() const { return form->StatusBar1.SimpleText(); }
};

TEST_F(FeldhinweiseTest, DerHinweisStehtBisEinAnderesFeldEtwasZeigt) {
    Oeffnen();
    // KU's own hint follows the "Hinweis: " prefix.
    Z("KU").UserEnter();
    EXPECT_EQ(Status(), "Hinweis: Kammerumlage (AK)");
    // Leaving does not clear it; a field without a hint of its own shows the
    // bare prefix, the address fields empty the line.
    Z("GehaltEdit").UserEnter();
    EXPECT_EQ(Status(), "Hinweis: ");
    Z("KU").UserEnter();
    Z("StrasseEdit").UserEnter();
    EXPECT_EQ(Status(), "");
    // A hint set at run time counts.
    form->E("SozialeStellungEdit").SetHint("neu");
    Z("SozialeStellungEdit").UserEnter();
    EXPECT_EQ(Status(), "Hinweis: neu");
}

TEST_F(FeldhinweiseTest, GeringfuegigZeigtSeineMeldungBeiJedemEintreten) {
    Oeffnen();
    // Two messages are expected: one for the first entry, and one for the click, which enters the
    // box again after BruttoEdit took the focus.
    Z("GeringfCheckBox").UserEnter();
    Z("BruttoEdit").UserEnter();
    Z("GeringfCheckBox").UserClick();
    const std::string text = GeringfuegigHinweisText();
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{text, text}));
    // rfind at position 0 is a prefix test on the fixed start of the text.
    EXPECT_EQ(text.rfind("Wichtiger Hinweis: bei mehr als einem geringf. Beschäftigten und > 1,5 der "
                         "Geringfügigkeitsgrenze ist die Dienstgeberabgabe (Z01) zu verrechnen! Mehr Infos im "
                         "Handbuch und auf ",
                         0),
              0u);
    // The portal's address is a setting.
    Schreiben("Hersteller.cfg", "SVInfoportal=https://portal.example\r\n");
    // 23 is one blank plus the 22 characters of the configured address, so the text must end with
    // the setting value after a space.
    EXPECT_EQ(GeringfuegigHinweisText().substr(GeringfuegigHinweisText().size() - 23), " https://portal.example");
}

TEST_F(FeldhinweiseTest, BetragsfelderBehaltenDenBereinigtenText) {
    struct Fall {
        const char* eingabe;
        const char* danach;
        bool fehler;
    };
    // Amount fields clean in two ways. An empty field becomes "0" and "12 EUR" becomes "12"
    // without an error, while "1.500,00", a trailing or lone minus and two commas keep their text
    // and raise an error that quotes it.
    const Fall faelle[] = {
        {"1500,00", "1500,00", false}, {"12,5", "12,5", false},       {"", "0", false},
        {"12 EUR", "12", false},       {"1.500,00", "1.500,00", true}, {"100-", "100-", true},
        {"-", "-", true},              {"1,2,3", "1,2,3", true},
        // Beyond the 6-byte real of the records.
        {std::string(40, '9').c_str(), nullptr, true},
    };
    Oeffnen();
    const std::string gross(40, '9');
    // The four amount fields are checked against the same table, so each must clean in the same
    // way.
    for (const char* feld : {"GehaltEdit", "SonderzahlungEdit", "AMPFG_SVGrundlageEdit", "davonNachtZuschl"}) {
        for (const Fall& f : faelle) {
            dialoge.log.clear();
            // The row whose danach is null stands for the 40-nine input: gross is typed in its
            // place and must come back unchanged, together with an error.
            const std::string eingabe = f.danach ? f.eingabe : gross;
            EingebenUndVerlassen(feld, eingabe);
            EXPECT_EQ(T(feld), f.danach ? f.danach : gross) << feld << " " << eingabe;
            if (f.fehler) {
                // The error quotes the field's text after leaving, read again through T.
                EXPECT_EQ(Fehler(), std::vector<std::string>{"'" + T(feld) + "' ist kein gültiger Fließkommawert"})
                    << feld << " " << eingabe;
            } else {
                EXPECT_TRUE(Fehler().empty()) << feld << " " << eingabe;
            }
        }
    }
}

TEST_F(FeldhinweiseTest, ZaehlfelderBehaltenNurZiffern) {
    struct Fall {
        const char* feld;
        const char* eingabe;
        const char* danach;
    };
    // Count fields keep only their digits: "K7" gives "7" and "Nr 3" gives "3". An empty field
    // becomes "0", and KostenstelleEdit limits "150" to "99".
    const Fall faelle[] = {
        {"KostenstelleEdit", "150", "99"}, {"KostenstelleEdit", "K7", "7"},     {"KostenstelleEdit", "", "0"},
        {"KostenstelleEdit", "99", "99"},  {"AnzahlKinderEdit", "2 Kinder", "2"}, {"SVtraegerEdit", "", "0"},
        {"gehoertZuStandortEdit", "Nr 3", "3"},
    };
    Oeffnen();
    for (const Fall& f : faelle) {
        EingebenUndVerlassen(f.feld, f.eingabe);
        EXPECT_EQ(T(f.feld), f.danach) << f.feld << " " << f.eingabe;
    }
}

TEST_F(FeldhinweiseTest, FelderWachsenSolangeSieDenFokusHaben) {
    struct Fall {
        const char* feld;
        int breit;
        int ruhe;
    };
    // Width while focused and width at rest for each field.
    const Fall faelle[] = {{"EintrittsDatumEdit", 130, 87},
                           {"BemerkungenEdit", 230, 95},
                           {"SonderZlgComboBox", 114, 72},
                           {"SZSVfreiTextEdit", 110, 72},
                           {"SonstSZTextEdit", 110, 72}};
    Oeffnen();
    for (const Fall& f : faelle) {
        Z(f.feld).UserEnter();
        EXPECT_EQ(form->Ctl(f.feld).Width(), f.breit) << f.feld;
        // Moving the focus to BruttoEdit must shrink the field back to its resting width.
        Z("BruttoEdit").UserEnter();
        EXPECT_EQ(form->Ctl(f.feld).Width(), f.ruhe) << f.feld;
    }
}

TEST_F(FeldhinweiseTest, NameUndStundenSchiebenDieInfoBilderWeg) {
    Oeffnen();
    form->Show();
    ASSERT_TRUE(form->Panel1.Visible());
    ASSERT_TRUE(form->Panel2.Visible());
    // Entering SVNrEdit hides Panel1 and leaves Panel2; Panel2 only goes once NormalstundenEdit is
    // entered.
    Z("SVNrEdit").UserEnter();
    EXPECT_FALSE(form->Panel1.Visible());
    EXPECT_TRUE(form->Panel2.Visible());
    Z("NormalstundenEdit").UserEnter();
    EXPECT_FALSE(form->Panel2.Visible());
}

}  // namespace
}  // namespace qz::test
