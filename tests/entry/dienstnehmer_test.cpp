// The employee record on the payroll screen: into the employee file byte for
// byte, the field conversions both ways, the validation before the store and
// the social-insurance number check.
#include <gtest/gtest.h>

#include <functional>

#include "core/errors.h"
#include "entry/svnummer.h"
#include "persform_umgebung.h"

namespace qz::test {
namespace {

using Bytes8 = std::vector<std::uint8_t>;

// Reads the whole file anew on each call, so each check sees the file as the store left it.
// Offsets count from the start of the file, which is the first record.
Bytes8 Ab(const std::string& datei, std::size_t offset, std::size_t n) {
    const std::string s = DateiText(datei);
    return Bytes8(s.begin() + static_cast<long>(offset), s.begin() + static_cast<long>(offset + n));
}
// A stored text: its length, then its characters.
Bytes8 Text(const std::string& t) {
    // One length byte, then the characters. Example: Text("D1") gives {2, 'D', '1'}.
    Bytes8 b(t.size() + 1);
    b[0] = static_cast<std::uint8_t>(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) b[i + 1] = static_cast<std::uint8_t>(t[i]);
    return b;
}

TEST_F(PersFormTest, EinNeuerDienstnehmerStehtByteGenauInDerPersonaldatei) {
    Oeffnen();
    form->PersNrEdit.SetText("17");
    form->SVNrEdit.UserInput("1237010180");
    form->FamNameEdit.UserInput("Huber");
    form->E("VornameEdit").UserInput("Anna");
    form->E("PLZEdit").UserInput("1010");
    // 120 characters typed make the screen warn once; the stored record then holds only the first
    // 100 of them.
    form->E("BemerkungenEdit").UserInput(std::string(120, 'x'));
    // Fields on pages and panels not shown: set as the page would.
    form->E("GehaltEdit").SetText("2000");
    // Two blanks are stored as mVERG "1", the same as an empty field in the conversion cases
    // below.
    form->E("mVERGedit").SetText("  ");
    form->E("LandarbFreiEdit").SetText("150,00");
    form->E("VonDatumEdit").SetText("5.");
    form->K("A09_CB").SetChecked(true);
    form->K("Z10_CB").SetChecked(true);

    // Starts false so the test shows the store sets it to true.
    bool ok = false;
    form->DienstnehmerPruefenSpeichern(ok);
    EXPECT_TRUE(ok);
    // Typing the long remark warns about its length once.
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{"Maximale Textlänge im Feld Bemerkung ist 100 Zeichen!",
                                                         "Datensatz wurde hinzugefügt!"}));

    // After storing this single employee, the file holds 2420 bytes.
    ASSERT_EQ(Lesen("FIRMA.PER").size(), 2420u);
    EXPECT_EQ(Ab("FIRMA.PER", 0, 4), (Bytes8{17, 0, 0, 0}));                       // PersonalNr
    EXPECT_EQ(Ab("FIRMA.PER", 4, 11), Text("1237010180"));                          // SVNr
    EXPECT_EQ(Ab("FIRMA.PER", 66, 5), Text("Anna"));                                // Vorname
    EXPECT_EQ(Ab("FIRMA.PER", 117, 6), Text("Huber"));                              // FamName
    // Little-endian integer: 0xF2 + 3 × 256 = 242 + 768 = 1010.
    EXPECT_EQ(Ab("FIRMA.PER", 220, 4), (Bytes8{0xF2, 0x03, 0, 0}));                 // PLZ 1010
    EXPECT_EQ(Ab("FIRMA.PER", 428, 3), Text("17"));                                 // EldaReferenzNr
    EXPECT_EQ(Ab("FIRMA.PER", 492, 4), (Bytes8{3, 0, 0, 0}));                       // SozialeStellung
    EXPECT_EQ(Ab("FIRMA.PER", 701, 3), (Bytes8{1, 0, 0}));                          // Gehalt, Std-Lohn, reserve
    EXPECT_EQ(Ab("FIRMA.PER", 704, 6), (Bytes8{0x8B, 0, 0, 0, 0, 0x7A}));           // Gehalt 2000
    EXPECT_EQ(Ab("FIRMA.PER", 716, 3), Text("D1"));                                 // Beitragsgruppe
    // Seven one-byte flags in this order. The new-employee defaults tick KU, WF and IE, which
    // gives 1,1,0,0,0,1,0.
    EXPECT_EQ(Ab("FIRMA.PER", 767, 7), (Bytes8{1, 1, 0, 0, 0, 1, 0}));              // KU WF LK SW EF IE NB
    EXPECT_EQ(Ab("FIRMA.PER", 780, 6), (Bytes8{0x85, 0, 0, 0, 0, 0x48}));           // UrlaubsAnspruch 25
    // 101 bytes: the length byte 100, then the 100 characters that were kept.
    EXPECT_EQ(Ab("FIRMA.PER", 798, 101), Text(std::string(100, 'x')));              // Bemerkungen cut to 100
    EXPECT_EQ(Ab("FIRMA.PER", 1196, 4), (Bytes8{0, 0, 0, 0}));                      // gehoertZuStandort
    EXPECT_EQ(Ab("FIRMA.PER", 1204, 4), (Bytes8{1, 0, 0, 0}));                      // ArtDesLohnzettels "01"
    EXPECT_EQ(Ab("FIRMA.PER", 1220, 4), (Bytes8{5, 0, 0, 0}));                      // VonTag "5."
    // Stored as 0 although "150,00" was entered. The screen then shows "0" with the yellow field
    // and the red "nur bis 2015" note.
    EXPECT_EQ(Ab("FIRMA.PER", 1298, 6), (Bytes8{0, 0, 0, 0, 0, 0}));                // LandarbFrei always 0
    EXPECT_EQ(Ab("FIRMA.PER", 1603, 5), Text("B001"));                              // mBSGR
    EXPECT_EQ(Ab("FIRMA.PER", 1807, 2), Text("1"));                                 // mVERG for blanks
    // 50 characters; the two '1's belong to the ticked A09_CB and Z10_CB, as the loading test
    // below reads them back into those boxes.
    EXPECT_EQ(Ab("FIRMA.PER", 2011, 51), Text("001000000001" + std::string(38, '0')));  // ZuAbschlaege

    // What the store did to the screen.
    EXPECT_EQ(T("GeburtsdatenEdit"), "17");
    EXPECT_EQ(T("LandarbFreiEdit"), "0");
    EXPECT_EQ(form->LandarbFrei.Caption(), "nur bis 2015");
    EXPECT_EQ(form->LandarbFreiEdit.GetColor(), ui::clYellow);
    EXPECT_EQ(form->LandarbFrei.GetFont().color, ui::clRed);
    // The list shows the new employee; its edit line is empty.
    EXPECT_EQ(form->PersonalNrComboBox.Items().Strings(), (std::vector<std::string>{"", "Huber | Nr. 17"}));
    EXPECT_EQ(form->PersonalNrComboBox.Text(), "");
}

// One control set on the screen, then the employee converted into the
// working record.
struct UmwandlungsFall {
    const char* name;
    std::function<void(TPersForm&)> setzen;
    std::function<void(const Personalsatz&, TPersForm&)> pruefen;
};

// Each case starts from NeuerDienstnehmerVorbelegen so no setting carries over.
// DienstnehmerAusFormular only fills AktuellerPersonalsatz and writes no file.
TEST_F(PersFormTest, FelderWerdenBeimSpeichernUmgewandelt) {
    const std::vector<UmwandlungsFall> faelle = {
        {"Referenz leer", [](TPersForm& f) { f.PersNrEdit.SetText("17"); f.E("GeburtsdatenEdit").SetText(""); },
         [](const Personalsatz& s, TPersForm& f) {
             EXPECT_EQ(s.EldaReferenzNr, "17");
             EXPECT_EQ(f.E("GeburtsdatenEdit").Text(), "17");
         }},
        {"Referenz 0", [](TPersForm& f) { f.PersNrEdit.SetText("17"); f.E("GeburtsdatenEdit").SetText("0"); },
         [](const Personalsatz& s, TPersForm&) { EXPECT_EQ(s.EldaReferenzNr, "17"); }},
        {"Referenz 00", [](TPersForm& f) { f.PersNrEdit.SetText("17"); f.E("GeburtsdatenEdit").SetText("00"); },
         [](const Personalsatz& s, TPersForm&) { EXPECT_EQ(s.EldaReferenzNr, "00"); }},
        {"Von-Tag 5.", [](TPersForm& f) { f.E("VonDatumEdit").SetText("5."); },
         [](const Personalsatz& s, TPersForm&) { EXPECT_EQ(s.VonTag, 5); }},
        {"Von-Tag 05", [](TPersForm& f) { f.E("VonDatumEdit").SetText("05"); },
         [](const Personalsatz& s, TPersForm&) { EXPECT_EQ(s.VonTag, 5); }},
        {"Von-Tag leer", [](TPersForm& f) { f.E("VonDatumEdit").SetText(""); },
         [](const Personalsatz& s, TPersForm&) { EXPECT_EQ(s.VonTag, 0); }},
        {"mVERG leer", [](TPersForm& f) { f.E("mVERGedit").SetText(""); },
         [](const Personalsatz& s, TPersForm&) { EXPECT_EQ(s.mVERG, "1"); }},
        {"mVERG 3", [](TPersForm& f) { f.E("mVERGedit").SetText("3"); },
         [](const Personalsatz& s, TPersForm&) { EXPECT_EQ(s.mVERG, "3"); }},
        {"Straße 60 Zeichen", [](TPersForm& f) { f.E("StrasseEdit").SetText(std::string(60, 's')); },
         [](const Personalsatz& s, TPersForm&) { EXPECT_EQ(s.Strasse, std::string(50, 's')); }},
        {"Familienstand 12 Zeichen", [](TPersForm& f) { f.E("FamStandEdit").SetText("verheiratet!"); },
         [](const Personalsatz& s, TPersForm&) { EXPECT_EQ(s.FamStand, "verheirate"); }},
        {"Art des Lohnzettels 01", [](TPersForm& f) { f.E("ArtDesLohnzettelsEdit").SetText("01"); },
         [](const Personalsatz& s, TPersForm&) { EXPECT_EQ(s.ArtDesLohnzettels, 1); }},
        {"Beschäftigtengruppe B01 ohne mBGM", [](TPersForm& f) { f.mBSGRedit.SetText("B01"); },
         [](const Personalsatz& s, TPersForm&) { EXPECT_EQ(s.mBSGR, "B01"); }},
        {"Std-Lohn statt Gehalt",
         [](TPersForm& f) {
             f.K("AngestellterCheckBox").SetChecked(false);
             f.K("ArbeiterCheckBox").SetChecked(true);
         },
         [](const Personalsatz& s, TPersForm&) {
             EXPECT_FALSE(s.BezugGehalt);
             EXPECT_TRUE(s.BezugStundenlohn);
         }},
    };
    Oeffnen();
    for (const UmwandlungsFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        form->NeuerDienstnehmerVorbelegen();
        fall.setzen(*form);
        form->DienstnehmerAusFormular();
        fall.pruefen(form->AktuellerPersonalsatz, *form);
    }
}

// Only in mBGM mode is a group shorter than four characters replaced by B999, on screen and in the
// record, with a message. Without the mode, "B01" is kept, as the conversion case above shows.
TEST_F(PersFormTest, ImMbgmModusWirdEineKurzeBeschaeftigtengruppeZuB999) {
    Oeffnen();
    Schreiben("mBGMaktiv.cfg", "");
    form->mBSGRedit.SetText("B01");
    form->DienstnehmerAusFormular();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungBeschaeftigtengruppe});
    EXPECT_EQ(form->mBSGRedit.Text(), "B999");
    EXPECT_EQ(form->AktuellerPersonalsatz.mBSGR, "B999");
}

// The dot is not read as a thousands separator: the text fails conversion and the raw
// EConvertError reaches the caller.
TEST_F(PersFormTest, EinFalscherBetragBeendetDieUmwandlungMitDemFehlerDesRahmens) {
    Oeffnen();
    form->E("GehaltEdit").SetText("1.500,00");
    try {
        form->DienstnehmerAusFormular();
        FAIL() << "keine Umwandlungsfehlermeldung";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'1.500,00' ist kein gültiger Fließkommawert");
    }
}

// A full round trip: the stored record is loaded onto the screen, converted back and compared
// field by field with the original. Amounts show two decimals, so -0.5 appears as "-0,50".
TEST_F(PersFormTest, GespeicherterDienstnehmerKommtUnveraendertAufDenSchirm) {
    Personalsatz s = Dienstnehmer(4, "Berger");
    s.Vorname = "Eva";
    s.Gehalt = 1234.5L;
    s.Zulage = -0.5L;
    s.PLZ = 4020;
    s.KU = true;
    s.NB = true;
    s.ArtDesLohnzettels = 1;
    s.VonTag = 5;
    s.ZuAbschlaege = "001000000001" + std::string(38, '0');
    s.EldaReferenzNr = "4";
    Einfuegen(s);
    Oeffnen();
    form->DienstnehmerLaden(4);
    EXPECT_EQ(T("PersNrEdit"), "4");
    EXPECT_EQ(T("FamNameEdit"), "Berger");
    EXPECT_EQ(T("VornameEdit"), "Eva");
    EXPECT_EQ(T("GehaltEdit"), "1234,50");
    EXPECT_EQ(T("ZulageEdit"), "-0,50");
    EXPECT_EQ(T("PLZEdit"), "4020");
    EXPECT_EQ(T("ArtDesLohnzettelsEdit"), "1");
    EXPECT_EQ(T("VonDatumEdit"), "5");
    EXPECT_TRUE(form->K("KU").Checked());
    EXPECT_TRUE(form->K("NB").Checked());
    EXPECT_FALSE(form->K("WF").Checked());
    EXPECT_TRUE(form->K("A09_CB").Checked());
    EXPECT_TRUE(form->K("Z10_CB").Checked());
    EXPECT_FALSE(form->K("A07_CB").Checked());

    // Stored again from the screen, the record is the same.
    form->DienstnehmerAusFormular();
    Personalsatz zurueck = form->AktuellerPersonalsatz;
    EXPECT_EQ(zurueck, s);
}

TEST_F(PersFormTest, EinUnbekannterDienstnehmerLaesstDenSchirmWieErIst) {
    Einfuegen(Dienstnehmer(1, "Auer"));
    Oeffnen();
    form->DienstnehmerLaden(1);
    // Number 9 is not stored, so the screen keeps Auer's data instead of being cleared.
    form->DienstnehmerInFormular(9);
    EXPECT_EQ(T("FamNameEdit"), "Auer");
    EXPECT_EQ(T("PersNrEdit"), "1");
}

// Social-insurance number ------------------------------------------------------

TEST(SVNummer, Pruefziffer) {
    struct Fall {
        const char* text;
        bool gueltig;
    };
    const Fall faelle[] = {
        {"1237010180", true},   // 3+14+27+0+0+8+0+2+8+0 = 62, 62 mod 11 = 7
        {"1236010180", false},  // wrong check digit
        {"0000010180", true},   // no number assigned: four zeros and the birth date
        {"0000", true},         // sum 0 equals the 4th character 0
        {"", true},
        {"123", false},
        {"1", false},
        {"7000010180", false},     // remainder 10 matches no digit
        {"1237 010180", false},    // the blank moves the birth date to other weights
        {"123701018099", true},    // judged by its first ten characters
    };
    for (const Fall& f : faelle) {
        // Starts as the opposite of the expected result, so each case shows that SVNummerPruefen
        // writes the flag.
        bool gueltig = !f.gueltig;
        SVNummerPruefen(f.text, gueltig);
        EXPECT_EQ(gueltig, f.gueltig) << f.text;
    }
    bool gueltig = true;
    // A non-digit among the first ten characters throws EConvertError instead of reporting the
    // number as invalid.
    EXPECT_THROW(SVNummerPruefen("123x010180", gueltig), EConvertError);
}

// Invalid numbers do not stop the store. Their messages come after "Datensatz wurde hinzugefügt!",
// the number in AustrittsDatumEdit with the partner message, and the number is stored as typed.
TEST_F(PersFormTest, FalscheSVNummernWerdenNachDemSpeichernGemeldet) {
    Oeffnen();
    form->FamNameEdit.SetText("Huber");
    form->SVNrEdit.SetText("1236010180");
    form->E("AustrittsDatumEdit").SetText("1236010180");
    form->E("PLZEdit").SetText("");  // empty number fields get their zero text
    bool ok = false;
    form->DienstnehmerPruefenSpeichern(ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(dialoge.Texte(),
              (std::vector<std::string>{"Datensatz wurde hinzugefügt!", kMeldungSVNrDN, kMeldungSVNrPartner}));
    ASSERT_EQ(Personal().size(), 1u);
    EXPECT_EQ(Personal()[0].SVNr, "1236010180");
    EXPECT_EQ(T("PLZEdit"), "0");
}

TEST_F(PersFormTest, OhneFamiliennamenWirdNichtsGespeichert) {
    Oeffnen();
    form->SVNrEdit.SetText("1236010180");
    // Starts true so the test shows a missing family name sets it to false, shows one message and
    // stores nothing.
    bool ok = true;
    form->DienstnehmerPruefenSpeichern(ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungOhneFamilienname});
    EXPECT_TRUE(Personal().empty());
}

}  // namespace
}  // namespace qz::test
