// The notice data file of an employee: written from the notice panel, read
// back onto it when the employee is loaded.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "persform_umgebung.h"

namespace qz::test {
namespace {

class MeldungsdatenTest : public PersFormTest {
protected:
    void SetUp() override {
        PersFormTest::SetUp();
        Einfuegen(Dienstnehmer(1, "Auer"));
        Einfuegen(Dienstnehmer(2, "Berger"));
        Oeffnen();
    }
    Versichertenmeldungspanel& Panel() { return form->Meldung(); }
    // The 42 values in file order as the panel shows them.
    std::vector<std::string> Werte() {
        std::vector<std::string> w;
        for (const char* feld : MeldungsdatenFelder())
            w.push_back(IstMeldungsCheckBox(feld) ? (form->K(feld).Checked() ? "1" : "0") : form->E(feld).Text());
        return w;
    }
};

TEST_F(MeldungsdatenTest, AlleZweiundvierzigWerteKommenInIhrerReihenfolgeZurueck) {
    form->DienstnehmerLaden(1);
    std::vector<std::string> gesetzt;
    int i = 0;
    for (const char* feld : MeldungsdatenFelder()) {
        ++i;
        if (IstMeldungsCheckBox(feld)) {
            const bool an = i % 2 == 0;
            form->K(feld).SetChecked(an);
            gesetzt.push_back(an ? "1" : "0");
        } else {
            const std::string wert = "W" + std::to_string(i);
            form->E(feld).SetText(wert);
            gesetzt.push_back(wert);
        }
    }
    form->E("GEGC").SetText("99");
    gesetzt[7] = "99";
    form->VersichertenmeldungSpeichern();
    std::string zeile;
    for (const std::string& w : gesetzt) zeile += w + ";";
    EXPECT_EQ(Lesen("FIRMA_EldaVM_1.DAT"), zeile);

    form->DienstnehmerLaden(2);  // defaults, no file for employee 2
    EXPECT_EQ(form->E("STSL").Text(), "AUT");
    EXPECT_EQ(form->E("ADAT").Text(), "");
    form->DienstnehmerLaden(1);
    EXPECT_EQ(Werte(), gesetzt);
    EXPECT_EQ(form->E("GEGT").GetColor(), kMeldungOptional);  // loading runs the colour handlers
}

TEST_F(MeldungsdatenTest, KurzeUndLangeDateien) {
    struct Fall {
        const char* name;
        std::string inhalt;
        std::function<void(TPersForm&)> pruefen;
    };
    std::string lang;
    for (int i = 1; i <= 42; ++i) lang += (i == 1 || i == 42) ? "1;" : ";";
    lang += "0;X;";  // values 43 and 44 start again at the first control
    const std::vector<Fall> faelle = {
        {"erster 0, letzter 1", "0" + std::string(40, ';') + ";1;",
         [](TPersForm& f) {
             EXPECT_FALSE(f.K("Testdaten_CB").Checked());
             EXPECT_TRUE(f.K("AABG_CB").Checked());
             EXPECT_EQ(f.E("STSL").Text(), "");
         }},
        {"nach dem zehnten Wert zu Ende", "1;01.03.2018;A;B;Dr.;DEU;;02;;1",
         [](TPersForm& f) {
             EXPECT_TRUE(f.K("Testdaten_CB").Checked());
             EXPECT_EQ(f.E("ADAT").Text(), "01.03.2018");
             EXPECT_EQ(f.E("STSL").Text(), "DEU");
             EXPECT_EQ(f.E("VWVC").Text(), "1");
             EXPECT_EQ(f.E("BKFZ").Text(), "A");  // beyond the end: the default stays
         }},
        {"mehr als 42 Werte", lang,
         [](TPersForm& f) {
             EXPECT_FALSE(f.K("Testdaten_CB").Checked());
             EXPECT_EQ(f.E("ADAT").Text(), "X");
             EXPECT_TRUE(f.K("AABG_CB").Checked());
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Schreiben("FIRMA_EldaVM_1.DAT", fall.inhalt);
        form->DienstnehmerLaden(1);
        fall.pruefen(*form);
    }
}

// A notice data file far larger than 42 values can be (sparse, no disk
// used) is not read: the message names it, the employee is loaded with the
// notice defaults.
TEST_F(MeldungsdatenTest, ZuGrosseDateiWirdNichtGelesen) {
    Schreiben("FIRMA_EldaVM_1.DAT", "1;01.03.2018;");
    std::filesystem::resize_file("FIRMA_EldaVM_1.DAT", std::uintmax_t{2} << 30);
    dialoge.log.clear();
    form->DienstnehmerLaden(1);
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_EQ(dialoge.log[0].text,
              std::string(kMeldungMeldungLesen) +
                  " Die Datei \"FIRMA_EldaVM_1.DAT\" kann nicht gelesen werden: Sie ist größer als 1048576 Bytes.");
    EXPECT_EQ(form->E("ADAT").Text(), "");
    EXPECT_EQ(form->E("STSL").Text(), "AUT");
    EXPECT_EQ(form->E("FamNameEdit").Text(), "Auer");
}

TEST_F(MeldungsdatenTest, DasPanelOeffnetUndSchliesstMitDemSchirm) {
    form->BitBtn1.UserClick();
    EXPECT_TRUE(Panel().DnEldaPanel.Visible());
    EXPECT_EQ(Panel().DnEldaPanel.GetBounds(), (ui::Bounds{342, 32, 638, 532}));
    EXPECT_FALSE(form->Panel2.Visible());
    Panel().Label103.UserClick();
    EXPECT_FALSE(Panel().DnEldaPanel.Visible());
    EXPECT_EQ(form->Width(), 990);
}

}  // namespace
}  // namespace qz::test
