// The payroll record on the payroll screen: loading a period, the store
// after a calculation with its rates, shift and levy bases, the copy of the
// previous month's wage types, and the calculation run on the screen.
#include <gtest/gtest.h>

#include "calc/abrechnung.h"
#include "calc/beitragssaetze.h"
#include "core/numconv.h"
#include "data/lohnartzeile.h"
#include "reportui/druoptform.h"
#include "persform_umgebung.h"

namespace qz::test {
namespace {

// Employee 1 on the screen with March 2018 chosen.
class AbrechnungTest : public PersFormTest {
protected:
    // Each test starts with employee 1, "Auer", in the employee file. The payroll file is not
    // touched here, so it holds whatever the base fixture leaves there.
    void SetUp() override {
        PersFormTest::SetUp();
        Einfuegen(Dienstnehmer(1, "Auer"));
    }
    // Opens the screen, loads employee 1 and chooses March 2018. The dialog log is cleared last,
    // so later checks see only the messages raised by the test's own steps, not by the load.
    void Bereit() {
        Oeffnen();
        form->DienstnehmerLaden(1);
        Zeitraum("3", "2018");
        dialoge.log.clear();
    }
    // Stores the screen and returns the one stored record.
    Abrechnungssatz Speichern() {
        form->AbrechnungAusFormularSpeichern();
        const auto alle = Abrechnungen();
        EXPECT_EQ(alle.size(), 1u);
        // Calling back() on an empty vector is undefined, so the default record is returned
        // instead; the failed size check above then reports the problem without a crash.
        return alle.empty() ? Abrechnungssatz{} : alle.back();
    }
};

// The cases read as follows. With 200 of the 500 SV-free entered inside the sixth, 200 moves from
// the special-payment base of 1000 to the current base of 3000, giving 3200 and 800. With all 500
// inside, both bases stay as entered.
TEST_F(AbrechnungTest, DieSonderzahlungsgrundlageWirdUmDenSVFreienTeilVerschoben) {
    struct Fall {
        const char* innerhalbSVfrei;
        long double basis;
        long double basisSZ;
    };
    const Fall faelle[] = {{"200", 3200, 800}, {"500", 3000, 1000}};
    for (const Fall& f : faelle) {
        // The payroll file is emptied for each case, so Speichern finds exactly the one record
        // this case stores, as its size check requires.
        std::filesystem::remove("FIRMA.ABR");
        Schreiben("FIRMA.ABR", "");
        Bereit();
        form->E("SVBeitragsgrundlageEdit").SetText("3000,00");
        form->E("SVBeitragsGrundlageSonderzahlungEdit").SetText("1000,00");
        form->E("SZSVfreiEdit").SetText("500");
        form->E("InnerhSechstelSVfreiEdit").SetText(f.innerhalbSVfrei);
        // This is set on the shared calculation state, not on a control, and it takes part in the
        // stored bases.
        zustand.UeberMaxSZGesamt = 100;
        const Abrechnungssatz s = Speichern();
        EXPECT_EQ(static_cast<long double>(s.SVBeitragsgrundlage), f.basis) << f.innerhalbSVfrei;
        EXPECT_EQ(static_cast<long double>(s.SVBeitragsGrundlageSonderzahlung), f.basisSZ) << f.innerhalbSVfrei;
    }
}

// The stored bases are 2000 and -120. On loading, the negative special-payment base is shown
// within the current one (2000 - 120 = 1880), and the special-payment field shows 0,00.
TEST_F(AbrechnungTest, EineNegativeSonderzahlungsgrundlageErscheintInDerLaufenden) {
    Abrechnungssatz a = Abrechnung(1, 3, 2018);
    a.SVBeitragsgrundlage = 2000;
    a.SVBeitragsGrundlageSonderzahlung = -120;
    Anhaengen(a);
    Bereit();
    EXPECT_EQ(T("SVBeitragsgrundlageEdit"), "1880,00");
    EXPECT_EQ(T("SVBeitragsGrundlageSonderzahlungEdit"), "0,00");
}

TEST_F(AbrechnungTest, UmlagengrundlagenAusDenGezeigtenGrundlagen) {
    Bereit();
    form->E("SVBeitragsgrundlageEdit").SetText("2000,00");
    form->E("SVBeitragsGrundlageSonderzahlungEdit").SetText("-100,00");
    form->E("SueberschreitungEdit").SetText("50,00");
    // Both over-maximum values live on the shared state. The store combines them with the shown
    // bases in the levy formulas noted below.
    zustand.UeberMaxSZGesamt = 100;
    zustand.UeberMaxSZDifferenz = 30;
    // Five levy boxes are ticked. LK stays unticked, so its base must come out as 0.
    for (const char* box : {"KU", "WF", "SW", "IE", "NB"}) form->K(box).SetChecked(true);
    form->K("LK").SetChecked(false);
    const Abrechnungssatz s = Speichern();
    EXPECT_EQ(static_cast<long double>(s.GrundlageKU), 2020);  // B + U - S - Diff + D
    EXPECT_EQ(static_cast<long double>(s.GrundlageWF), 2020);
    EXPECT_EQ(static_cast<long double>(s.GrundlageLK), 0);
    EXPECT_EQ(static_cast<long double>(s.GrundlageSW), 1900);  // B + Z, also with Z below 0
    EXPECT_EQ(static_cast<long double>(s.GrundlageIE), 1900);
    EXPECT_EQ(static_cast<long double>(s.GrundlageNB), 1950);  // B + Z + U - S
}

// LK is unticked, but an employee LK rate is given for the special payment. The LK base is then
// still the special-payment base, 300.
TEST_F(AbrechnungTest, KammerumlageDerSonderzahlungZaehltAuchOhneHaken) {
    Bereit();
    form->E("SVBeitragsgrundlageEdit").SetText("2000,00");
    form->E("SVBeitragsGrundlageSonderzahlungEdit").SetText("300,00");
    form->E("DN_LK_SZ_Edit").SetText("2,25");
    form->K("LK").SetChecked(false);
    EXPECT_EQ(static_cast<long double>(Speichern().GrundlageLK), 300);
}

TEST_F(AbrechnungTest, BeitragssaetzeDerBeschaeftigtengruppeMitErgaenzung) {
    Bereit();
    form->mBSGRedit.SetText("B001");
    form->E("mERGBedit").SetText("E01");
    // B001 with the supplement E01 is stored as one combined current rate.
    const Abrechnungssatz s = Speichern();
    // The two current rates of B001 plus 3.4 for the night heavy-work supplement.
    EXPECT_EQ(static_cast<long double>(s.BeitragssatzLfd), static_cast<long double>(Real48(18.12L + 21.48L + 3.4L)));
}

TEST_F(AbrechnungTest, EinzelneFelderDesSatzes) {
    struct Fall {
        const char* name;
        std::function<void(TPersForm&)> setzen;
        std::function<void(const Abrechnungssatz&)> pruefen;
    };
    // Each case changes one thing on a freshly prepared screen and checks only the record fields
    // it concerns. VVON 0 or empty becomes 1, "12a" keeps its leading 12, and an empty mVERG
    // becomes "1".
    const std::vector<Fall> faelle = {
        {"VVON 0", [](TPersForm& f) { f.E("VVON_Edit").SetText("0"); },
         [](const Abrechnungssatz& s) { EXPECT_EQ(s.VVON, 1); }},
        {"VVON leer", [](TPersForm& f) { f.E("VVON_Edit").SetText(""); },
         [](const Abrechnungssatz& s) { EXPECT_EQ(s.VVON, 1); }},
        {"VVON 12a", [](TPersForm& f) { f.E("VVON_Edit").SetText("12a"); },
         [](const Abrechnungssatz& s) { EXPECT_EQ(s.VVON, 12); }},
        {"mVERG leer", [](TPersForm& f) { f.E("mVERGedit").SetText(""); },
         [](const Abrechnungssatz& s) { EXPECT_EQ(s.mVERG, "1"); }},
        {"MV-Beitrag von Hand", [](TPersForm& f) { f.K("BMVGberechnenCheckBox").SetChecked(false); },
         [](const Abrechnungssatz& s) {
             // Unticking the MV checkbox marks only the MV contribution as manual. The income tax
             // stays calculated.
             EXPECT_TRUE(s.BMVGmanuell);
             EXPECT_FALSE(s.LstManuell);
         }},
        {"Kopien des Dienstnehmers",
         [](TPersForm& f) {
             f.E("VornameEdit").SetText("Eva");
             f.K("A08_CB").SetChecked(true);
             // "3." is read as day 3.
             f.E("VonDatumEdit").SetText("3.");
         },
         [](const Abrechnungssatz& s) {
             // The family name comes from the loaded employee, while the first name comes from the
             // edit on the screen.
             EXPECT_EQ(s.FamName, "Auer");
             EXPECT_EQ(s.Vorname, "Eva");
             EXPECT_EQ(s.Beitragsgruppe, "D1");
             EXPECT_EQ(s.AbZu, "01" + std::string(48, '0'));
             EXPECT_EQ(s.VonDatum, 3);
             EXPECT_EQ(static_cast<long double>(s.Gehalt), 2000);
             EXPECT_EQ(s.Monat, 3);
             EXPECT_EQ(s.Jahr, 2018);
             EXPECT_EQ(s.PersonalNr, 1);
             EXPECT_EQ(s.Teilabrechnung, 0);
         }},
        {"Leere Lohnartenzeilen",
         [](TPersForm&) {},
         [](const Abrechnungssatz& s) {
             // Every stored wage-type line is a fixed 50 characters. An untouched row unpacks to
             // zeros, an empty text and no ticks.
             for (const std::string& zeile : s.Lohnarten) {
                 EXPECT_EQ(zeile.size(), 50u);
                 EXPECT_EQ(LohnartzeileEntpacken(zeile), (Lohnartfelder{"0", "0", "", "0", false, false, false}));
             }
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::filesystem::remove("FIRMA.ABR");
        Schreiben("FIRMA.ABR", "");
        Bereit();
        fall.setzen(*form);
        fall.pruefen(Speichern());
    }
}

// The manual MV flag is stored with the payroll. April has no record, so the box goes back to
// ticked there; returning to March reloads the record and unticks it again.
TEST_F(AbrechnungTest, BMVGVonHandBleibtBeimLadenAbgehakt) {
    Bereit();
    form->K("BMVGberechnenCheckBox").SetChecked(false);
    Speichern();
    form->MonatComboBox.UserEnterText("4");
    EXPECT_TRUE(form->K("BMVGberechnenCheckBox").Checked());
    form->MonatComboBox.UserEnterText("3");
    EXPECT_TRUE(form->AbrechnungGeladen);
    EXPECT_FALSE(form->K("BMVGberechnenCheckBox").Checked());
}

TEST_F(AbrechnungTest, OhneGueltigenSchluesselWirdNichtsGespeichert) {
    Bereit();
    // SetText, unlike UserEnterText, leaves the month 0 uncorrected. The key stays invalid, so the
    // store shows one message and writes nothing.
    form->MonatComboBox.SetText("0");
    form->AbrechnungAusFormularSpeichern();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungSchluesselfelder});
    EXPECT_TRUE(Abrechnungen().empty());
}

TEST_F(AbrechnungTest, DBFreieLohnartenZaehlenZumFreienBetrag) {
    Bereit();
    form->E("DbDzKommStFreierBetragEdit").SetText("10,00");
    lohnarten->AnzahlEdit(1).SetText("2");
    lohnarten->SatzEdit(1).SetText("12,5");
    // Row 1 gives 2 × 12,5 = 25. Added to the 10,00 already entered, the free amount is 35.
    EXPECT_EQ(static_cast<long double>(Speichern().DbDzKommStFreierBetrag), 35);
}

TEST_F(AbrechnungTest, ImMbgmModusZeigtDieInfozeileDenGespeichertenTarif) {
    Abrechnungssatz a = Abrechnung(1, 3, 2018);
    a.mBSGR = "B001";
    a.mERGB = "E01";
    a.mVERG = "1";
    a.VonDatum = 1;
    a.BisDatum = 31;
    a.BeitragssatzLfd = 43;
    a.BeitragssatzSZ = 38.1L;
    a.AbZu = "1;0";
    Anhaengen(a);
    Oeffnen();
    form->mBGMPanel.Show();
    form->DienstnehmerLaden(1);
    Zeitraum("3", "2018");
    // The info line is built from the stored record. The rates are shown with a decimal comma,
    // AbZu "1;0" appears as "1,0", and the text is padded with trailing blanks.
    EXPECT_EQ(form->AbrechnInfoLabel.Caption(),
              "B001 E01 VG: 1 von Tag 1 bis 31 %LFD 43,00 %SZ 38,10 AbZu 1,0         ");
    form->mBGMPanel.Hide();
    form->MonatComboBox.UserEnterText("4");
    form->MonatComboBox.UserEnterText("3");
    EXPECT_TRUE(form->AbrechnungGeladen);
    // Outside the mbgm mode, the same reload leaves the plain caption.
    EXPECT_EQ(form->AbrechnInfoLabel.Caption(), "Info");
}

TEST_F(AbrechnungTest, LohnartenDesVormonats) {
    Abrechnungssatz dez = Abrechnung(1, 12, 2017);
    dez.Lohnarten[0] = LohnartzeilePacken("10", "3", "Akkordlohn", "12,5", true, true, true);
    dez.Lohnarten[2] = LohnartzeilePacken("13", "1", "Auslandsmontage steuerfrei", "100", false, true, false);
    Anhaengen(dez);
    // The partial payroll 1 of December is ignored. Row 1 comes from the main December record,
    // code 10, not from the partial record's code 20.
    Abrechnungssatz teil = Abrechnung(1, 12, 2017, 1);
    teil.Lohnarten[0] = LohnartzeilePacken("20", "1", "Prämie", "1", true, true, true);
    Anhaengen(teil);
    Bereit();
    Zeitraum("1", "2018");
    lohnarten->AnzahlEdit(1).SetText("7");
    lohnarten->SpeedButton4.UserClick();
    EXPECT_EQ(lohnarten->Label9.Caption(), "von 12/2017");
    EXPECT_EQ(lohnarten->CodeEdit(1).Text(), "10");
    EXPECT_EQ(lohnarten->TextEdit(1).Text(), "Akkordlohn");
    EXPECT_EQ(lohnarten->SatzEdit(1).Text(), "12,5");
    EXPECT_EQ(lohnarten->AnzahlEdit(1).Text(), "7");  // without "mit Anzahl" the quantity stays
    // Without "mit Anzahl" the quantity 7 typed on the screen is kept, and the amount is 7 × 12,5
    // = 87,50.
    EXPECT_EQ(lohnarten->BetragEdit(1).Text(), "87,50");
    EXPECT_EQ(lohnarten->CodeEdit(2).Text(), "0");    // an empty stored line leaves the row
    EXPECT_EQ(lohnarten->CodeEdit(3).Text(), "13");
    EXPECT_FALSE(lohnarten->LstCheck(3).Checked());
    EXPECT_TRUE(lohnarten->SVCheck(3).Checked());

    // Ticking "mit Anzahl" and copying again also takes the stored quantity, 3.
    lohnarten->mitAnzahlCheckBox.UserClick();
    lohnarten->SpeedButton4.UserClick();
    EXPECT_EQ(lohnarten->AnzahlEdit(1).Text(), "3");
    // The sum is 3 × 12,5 = 37,50 from row 1 plus 1 × 100 from row 3, giving 137,50. Row 3 is
    // unticked for income tax, so its 100 is tax-free; both rows count for SV, so nothing is
    // SV-free.
    EXPECT_EQ(lohnarten->SummeLohnartenEdit.Text(), "137,50");
    EXPECT_EQ(static_cast<long double>(zustand.LohnartenLstFrei), 100);
    EXPECT_EQ(static_cast<long double>(zustand.LohnartenSVFrei), 0);
}

TEST_F(AbrechnungTest, GespeicherteLohnartenKommenMitDerAbrechnungZurueck) {
    Bereit();
    lohnarten->CodeEdit(4).SetText("110");
    lohnarten->AnzahlEdit(4).SetText("2");
    lohnarten->TextEdit(4).SetText("Krankenentgelt");
    lohnarten->SatzEdit(4).SetText("40");
    lohnarten->LstCheck(4).SetChecked(true);
    Speichern();
    form->MonatComboBox.UserEnterText("4");
    // April has no record, so the wage-type rows are cleared.
    EXPECT_EQ(lohnarten->CodeEdit(4).Text(), "0");
    EXPECT_EQ(lohnarten->SummeLohnartenEdit.Text(), "0,00");
    form->MonatComboBox.UserEnterText("3");
    EXPECT_EQ(lohnarten->CodeEdit(4).Text(), "110");
    EXPECT_EQ(lohnarten->TextEdit(4).Text(), "Krankenentgelt");
    EXPECT_TRUE(lohnarten->LstCheck(4).Checked());
    EXPECT_FALSE(lohnarten->SVCheck(4).Checked());
    // Reloading March gives row 4 back as 2 × 40 = 80. Its SV box is unticked, so the 80 also
    // counts as SV-free.
    EXPECT_EQ(lohnarten->SummeLohnartenEdit.Text(), "80,00");
    EXPECT_EQ(static_cast<long double>(zustand.LohnartenSVFrei), 80);
}

// The calculation runs on the screen's controls and its result is stored,
// as "Berechnen" does it.
TEST_F(AbrechnungTest, BerechnungAufDemSchirmUndSpeichern) {
    Bereit();
    form->E("SonderzahlungEdit").SetText("1000,00");
    AbrechnungsDatei quelle("FIRMA");
    // The calculation runs against the screen's fields and the shared state, reading the payroll
    // file through quelle. It writes its figures back into the edits before anything is stored.
    AbrechnungBerechnen(form->Felder(), zustand, quelle);
    ASSERT_NE(T("NettoBetragEdit"), "0");
    const Abrechnungssatz s = Speichern();
    // The screen text is passed through Real48, so the comparison uses the precision at which the
    // record stores its amounts.
    auto feld = [this](const char* name) { return static_cast<long double>(Real48(StrToFloat(T(name)))); };
    EXPECT_EQ(static_cast<long double>(s.Brutto), feld("BruttoEdit"));
    EXPECT_EQ(static_cast<long double>(s.NettoBetrag), feld("NettoBetragEdit"));
    EXPECT_EQ(static_cast<long double>(s.LstGesamt), feld("LstGesamt"));
    EXPECT_EQ(static_cast<long double>(s.SV_DN_Gesamt), feld("SV_DN_GesamtEdit"));
    EXPECT_GT(static_cast<long double>(s.BeitragssatzLfd), 0);

    // Loaded again, the period shows what was calculated.
    const std::string netto = T("NettoBetragEdit");
    // Both texts are taken before switching months, so the reload can be compared with what the
    // calculation showed.
    const std::string sv = T("SVBeitragsGrundlageSonderzahlungEdit");
    form->MonatComboBox.UserEnterText("4");
    form->MonatComboBox.UserEnterText("3");
    EXPECT_EQ(T("NettoBetragEdit"), netto);
    EXPECT_EQ(T("SVBeitragsGrundlageSonderzahlungEdit"), sv);
}

TEST_F(AbrechnungTest, DieBerechnungLiestDasHakerlDesDruckdialogs) {
    Bereit();
    EXPECT_FALSE(form->Felder().Angekreuzt("geringfAlterUV_CB"));  // no dialog: not ticked
    {
        TDruOptForm dialog;
        EXPECT_FALSE(form->Felder().Angekreuzt("geringfAlterUV_CB"));
        dialog.geringfAlterUV_CB.SetChecked(true);
        EXPECT_TRUE(form->Felder().Angekreuzt("geringfAlterUV_CB"));
    }
    EXPECT_FALSE(form->Felder().Angekreuzt("geringfAlterUV_CB"));
    // Asking for a field name the screen does not have throws, rather than returning an empty
    // text.
    EXPECT_THROW(form->Felder().Text("GibtEsNicht"), std::logic_error);
}

}  // namespace
}  // namespace qz::test
