// The insured-person notice files ".VM" and ".VR", the record kinds' field
// states and the panel's create button. Records are checked against bytes
// placed by their documented positions.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/clock.h"
#include "data/aktueller_dienstgeber.h"
#include "data/arbeitsordner_fixture.h"
#include "data/dienstgebersatz.h"
#include "data/programmstatus.h"
#include "editions/edition.h"
#include "elda/eldarahmen.h"
#include "elda/versichertenmeldung.h"
#include "elda/versichertenmeldung_vm.h"
#include "elda/versichertenmeldung_vr.h"
#include "ui/testing/test_runner.h"

namespace qz::test {
namespace {

// The master-data controls of the payroll screen that the notice files read.
class Bildschirm : public ui::Form {
public:
    // Registers every master-data control by name with the same dummy bounds. The tests and the
    // notice code reach them through the form with `Get<...>(name)`, so a name must match exactly.
    // `PersNrEdit` is added before all of these, because member initializers run before the
    // constructor body.
    Bildschirm() : Form("TPersForm") {
        for (const char* n : {"SVNrEdit", "FamNameEdit", "VornameEdit", "AdresseLandEdit", "PLZEdit", "OrtEdit",
                              "StrasseEdit", "BerufEdit", "GeburtsdatenEdit", "mREFUedit", "mREFVedit"})
            Add<ui::Edit>(n, {0, 0, 40, 21});
        for (const char* n : {"weiblichCheckBox", "GeringfCheckBox", "freierDNcheckBox", "BMVGcheckBox", "KU", "LK",
                              "WF", "SW", "IE", "NB"})
            Add<ui::CheckBox>(n, {0, 0, 40, 17});
        // The contribution group is a combo box, and the tests fill it through `SetText`, not
        // through a selection.
        Add<ui::ComboBox>("BeitragsgruppeComboBox", {0, 0, 40, 21});
    }
    // The personnel number "12" shows up in the file names ("FIRMA_P_12_..."), at position 101 of
    // the notice record and as "0012" in the reduced-notice reference.
    ui::Edit& PersNrEdit = Add<ui::Edit>("PersNrEdit", {0, 0, 40, 21}, "12");
};

// A record of `laenge` blanks into which fields are put at 1-based positions.
struct Satz {
    // Starts as `laenge` blanks, so every position not set with `an` stays a blank, as in the
    // written records.
    explicit Satz(int laenge) : s(static_cast<std::size_t>(laenge), ' ') {}
    // Overwrites `text.size()` characters starting at 1-based `pos`. For example, `Satz(10).an(3,
    // "ab")` gives "  ab      ". Text that runs past the end makes the string longer, because
    // `replace` inserts what it cannot overwrite. A `pos` of 0 or one beyond length+1 makes
    // `replace` throw `std::out_of_range`.
    Satz& an(int pos, const std::string& text) {
        s.replace(static_cast<std::size_t>(pos - 1), text.size(), text);
        return *this;
    }
    std::string s;
};

// Each test runs in its own working folder from `ArbeitsordnerTest`, which also provides `uhr`,
// `dialoge` and `Lesen` as the tests use them.
class Dateien : public testing::ArbeitsordnerTest {
protected:
    // The fixed clock gives the "05112018" "093015" in the header at position 31 and the
    // "2018115-93015" in the reduced reference. The employer fields appear in the expected header
    // and notice records.
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        uhr.Setzen(Zeitpunkt{Datum{2018, 11, 5}, 9, 30, 15});
        EditionWaehlen(2018);
        Erstelldatum = "05112018";
        AktuellerDienstgeber = "FIRMA";
        Dienstgeberdaten = {};
        Dienstgeberdaten.DGName = "Müller Bau GmbH";
        Dienstgeberdaten.DGStrasse = "Hauptstraße 1";
        Dienstgeberdaten.DGPlz = "1010";
        Dienstgeberdaten.DGOrt = "Wien";
        Dienstgeberdaten.DGTelefon = "01/234567";
        Dienstgeberdaten.DGEMail = "lohn@mueller.at";
        Dienstgeberdaten.DGBeitragsKontonummer = "987654";
        Dienstgeberdaten.DGVersTraegerCode = "19";
        Dienstgeberdaten.DGDvrNummer = "12345";
        // The lists must be filled before `ComboBox1.UserSelect` picks entries by index. `false`
        // selects the full lists, not the reduced ones.
        panel.ListenFuellen(false);
        panel.DnEldaPanel.Show();
        // "Musterfrau" gives the "Muste" part of every notice file name.
        T("SVNrEdit", "1234010180");
        T("FamNameEdit", "Musterfrau");
        T("VornameEdit", "Eva");
    }
    // Puts back the globals that `SetUp` changed, so the next test does not inherit the company,
    // creation date or employer data.
    void TearDown() override {
        EditionWaehlen(2018);
        Erstelldatum.clear();
        AktuellerDienstgeber.clear();
        Dienstgeberdaten = {};
        ArbeitsordnerTest::TearDown();
    }
    // Works on any control on the form, including the panel's own fields such as ADAT or
    // DN_Satzart. Setting DN_Satzart this way applies the kind's field states just as the list
    // does.
    void T(const char* name, const std::string& text) { form.Get<ui::Control>(name).SetText(text); }
    // Passing `an = false` unticks, as in the BMVG case of the storno test.
    void X(const char* name, bool an = true) { form.Get<ui::CheckBox>(name).SetChecked(an); }
    // Compared against `kMeldungPflicht`, `kMeldungEntfaellt` and `kMeldungOptional`.
    ui::Color Farbe(const char* name) { return form.Get<ui::Control>(name).GetColor(); }
    // Creates an empty "mBGMaktiv.cfg" in the working folder. Only with this file present are the
    // reduced kinds (M…, S…) accepted, as `ReduzierteArtenNurMitMarker` shows.
    static void MbgmMarker() {
        std::FILE* d = std::fopen("mBGMaktiv.cfg", "w");
        std::fclose(d);
    }

    // Declaration order matters: `panel` takes `form` by reference, so `form` must be built first
    // and destroyed after it.
    ui::TestAblauf ablauf;
    Bildschirm form;
    Versichertenmeldungspanel panel{form};
};

// Expected header record, padded with blanks to `laenge`. `tm` is "DM" unless the tests tick
// Testdaten_CB, which gives "TM". `art` ("VM"/"VR") follows it at 23, so the characters at offsets
// 20–23 read "DMVM" for a normal ".VM" file.
std::string Kopfsatz(int laenge, const char* art, const char* code, const char* tm = "DM") {
    return Satz(laenge)
        .an(1, "00000000" "1ED0012345" "19")
        .an(21, tm)
        .an(23, art)
        .an(31, "05112018" "093015")
        .an(45, "Müller Bau GmbH")
        .an(90, "A")
        .an(93, "1010")
        .an(100, "Wien")
        .an(120, "Hauptstraße 1")
        .an(150, code)
        .an(152, "01/234567")
        .an(172, "2018.11.28 - ZUZ")
        .s;
}
// Expected end record: "99" and the sender fields, padded with blanks to the record length of the
// file.
std::string Endesatz(int laenge) { return Satz(laenge).an(1, "99" "0000003" "ED0012345" "19" "000003").s; }

TEST_F(Dateien, AnmeldungVMSatzNachPositionen) {
    // Selecting through the list rather than typing the kind checks that the list writes
    // DN_Satzart.
    panel.ComboBox1.UserSelect(1);  // "03 Anmeldung"
    ASSERT_EQ(panel.Feld("DN_Satzart").Text(), "03");
    T("ADAT", "01.03.2018");
    T("FNA1", "Maier");
    T("AKGR", "Mag.");
    T("AdresseLandEdit", "A");
    T("PLZEdit", "1100");
    T("OrtEdit", "Wien");
    T("StrasseEdit", "Gasse 2");
    form.Get<ui::ComboBox>("BeitragsgruppeComboBox").SetText("A1");
    T("ZUGE", "05");
    T("BerufEdit", "Buchhalterin");
    T("GEGC", "02");
    T("VWVC", "0");
    T("BETR", "2.345,67");
    T("BTAG", "5");
    T("BSTD", "38,50");
    T("BKFZ", "A");
    T("GeburtsdatenEdit", "REF123");
    X("weiblichCheckBox");
    X("TAMO_CB");
    X("ABEZ_CB");
    X("KU");
    X("IE");
    X("AABG_CB");
    // Builds the 1400-character notice record straight from the form without writing a file.
    const std::string satz = VersichertenmeldungSatz(form);
    const std::string erwartet = Satz(1400)
                                     .an(1, "03" "0000002" "ED0012345" "19")
                                     .an(21, "987654")
                                     .an(31, "Müller Bau GmbH")
                                     .an(101, "12")
                                     .an(113, "1234010180")
                                     .an(123, "00000000")
                                     .an(131, "Musterfrau")
                                     .an(201, "Maier")
                                     .an(341, "Eva")
                                     .an(411, "Mag.")
                                     .an(441, "2AUTA")
                                     .an(448, "1100")
                                     .an(457, "Wien")
                                     .an(497, "Gasse 2")
                                     .an(551, "A1")
                                     .an(555, "01032018" "00000000" "05N")
                                     .an(574, "Buchhalterin")
                                     .an(604, "02")
                                     .an(614, "0")
                                     .an(650, "00000000" "00000000" "J6" "00234567" "0")
                                     .an(707, "5" "3850" "N" "000000")
                                     .an(719, "JNNN JN")
                                     .an(734, "A")
                                     .an(786, "00000000")
                                     .an(816, "00000000" "00000000" "00000000" "00000000")
                                     .an(910, "00000000" "N" "01/234567")
                                     .an(969, "REF123")
                                     .an(988, "0")
                                     .an(996, "0")
                                     .an(1264, "00000000" "00000000" "J")
                                     .an(1285, "lohn@mueller.at")
                                     .an(1345, "brelixon Vers. 2018.11.28 - ZU")
                                     .s;
    // The size check comes first, so the byte loop below cannot read past either string.
    ASSERT_EQ(satz.size(), 1400u);
    // A byte-by-byte compare reports the first wrong 1-based position instead of two
    // 1400-character strings.
    for (std::size_t i = 0; i < satz.size(); ++i) ASSERT_EQ(satz[i], erwartet[i]) << "Position " << i + 1;
}

// For kind "04" the record leaves out fields even though they are filled. Position 441 becomes "0"
// despite the weiblich tick, the group at 551–554 and the occupation at 574–603 are blank, and the
// flags at 719–733 are blank despite KU.
TEST_F(Dateien, AbmeldungOhneGeschlechtGruppeBerufUndBeitragsflags) {
    T("DN_Satzart", "04");
    form.Get<ui::ComboBox>("BeitragsgruppeComboBox").SetText("A1");
    T("BerufEdit", "Maurer");
    X("KU");
    X("weiblichCheckBox");
    const std::string satz = VersichertenmeldungSatz(form);
    // `substr` offsets are 0-based: 440 is position 441, and so on.
    EXPECT_EQ(satz.substr(440, 1), "0");
    EXPECT_EQ(satz.substr(550, 4), "    ");
    EXPECT_EQ(satz.substr(573, 30), std::string(30, ' '));
    EXPECT_EQ(satz.substr(718, 15), std::string(15, ' '));
}

// The notice is written twice. A second run that appended would double the size, so the exact size
// proves the file is replaced.
TEST_F(Dateien, VMDateiHatDreiSaetzeUndWirdUeberschrieben) {
    T("DN_Satzart", "03");
    // The test-data tick turns the header's "DM" into "TM".
    X("Testdaten_CB");
    for (int i = 0; i < 2; ++i) {
        // Each click asks the question checked at the end. The queued "Nein" answers it.
        dialoge.Antworten({Antwort::Nein});
        panel.BitBtn2Click();
    }
    const std::string inhalt = Lesen("ELDA/FIRMA_P_12_Muste_03.VM");
    // Three records with "\r\n" between them and none after the last: 3 × 1400 + 2 × 2 = 4204.
    // That puts the notice record at 1402 and the end record at 2804.
    ASSERT_EQ(inhalt.size(), 1400u * 3 + 4);
    EXPECT_EQ(inhalt.substr(0, 1400), Kopfsatz(1400, "VM", "13", "TM"));
    EXPECT_EQ(inhalt.substr(1400, 2), "\r\n");
    EXPECT_EQ(inhalt.substr(1402, 1400), VersichertenmeldungSatz(form));
    EXPECT_EQ(inhalt.substr(2802, 2), "\r\n");
    EXPECT_EQ(inhalt.substr(2804), Endesatz(1400));
    EXPECT_EQ(dialoge.log.back().text, kELDAFrageVersichertenmeldung);
}

// Line breaks and tabs typed into the names, the town or the street are
// written as blanks: the notice keeps its three records of 1400 characters.
TEST_F(Dateien, VMSteuerzeichenAlsLeerzeichen) {
    T("DN_Satzart", "03");
    // Each control character becomes exactly one blank, so "\r\n" turns into two blanks ("Muster
    // frau") and a tab into one ("E va").
    T("FamNameEdit", "Muster\r\nfrau");
    T("VornameEdit", "E\tva");
    // The town holds text that looks like the start of an end record after a line break. Blanked,
    // it stays inside the 40-character town field, and the file still has exactly one end record
    // at 2804.
    T("OrtEdit", "Wi\nen\r\n990000003ED0012345");
    // The explicit length 8 keeps the embedded NUL. The split literal stops "\x7F1" from being
    // read as a single hex escape.
    T("StrasseEdit", std::string("Gasse\0\x7F" "1", 8));
    // The employer name is checked in both places it is written: the notice record (offset 30) and
    // the header (offset 44).
    Dienstgeberdaten.DGName = "Müller\r\nBau";
    dialoge.Antworten({Antwort::Nein});
    panel.BitBtn2Click();
    const std::string inhalt = Lesen("ELDA/FIRMA_P_12_Muste_03.VM");
    ASSERT_EQ(inhalt.size(), 1400u * 3 + 4);
    EXPECT_EQ(inhalt.substr(1400, 2), "\r\n");
    EXPECT_EQ(inhalt.substr(2802, 2), "\r\n");
    EXPECT_EQ(inhalt.substr(2804), Endesatz(1400));
    const std::string satz = inhalt.substr(1402, 1400);
    // Passing 5 as the length puts the NUL into the searched set, which a plain C string would cut
    // off.
    EXPECT_EQ(satz.find_first_of(std::string("\t\r\n\0\x7F", 5)), std::string::npos);
    EXPECT_EQ(satz.substr(30, 70), Satz(70).an(1, "Müller  Bau").s);
    EXPECT_EQ(satz.substr(130, 70), Satz(70).an(1, "Muster  frau").s);
    EXPECT_EQ(satz.substr(340, 70), Satz(70).an(1, "E va").s);
    EXPECT_EQ(satz.substr(456, 40), Satz(40).an(1, "Wi en  990000003ED0012345").s);
    EXPECT_EQ(satz.substr(496, 50), Satz(50).an(1, "Gasse  1").s);
    EXPECT_EQ(inhalt.substr(44, 45), Satz(45).an(1, "Müller  Bau").s);
}

TEST_F(Dateien, DateinameDesFamiliennamens) {
    const std::string elda = std::string("ELDA") + kELDATrenner;
    // The file name is built as company "_P_" number "_" the first five characters of the name "_"
    // kind, under "ELDA" and `kELDATrenner`.
    EXPECT_EQ(MeldungDateiName("FIRMA", "12", "Musterfrau", "03", ".VM"), elda + "FIRMA_P_12_Muste_03.VM");
    // "  Ott " loses its outer blanks and is filled with "_" to five characters ("Ott__"),
    // followed by the "_" before the kind.
    EXPECT_EQ(MeldungDateiName("FIRMA", "7", "  Ott ", "M4", ".VR"), elda + "FIRMA_P_7_Ott___M4.VR");
}

TEST_F(Dateien, ErstellenPrueftArtNameUndSVNummer) {
    int gespeichert = 0;
    // The stub counts calls and always reports a successful save.
    panel.Speichern = [&] { return ++gespeichert > 0; };
    // Nine digits: refused after the save.
    T("DN_Satzart", "03");
    // Nine digits: the data is still saved once, and then only the SV-number message appears.
    T("SVNrEdit", "123401018");
    panel.BitBtn2Click();
    EXPECT_EQ(gespeichert, 1);
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kMeldungSVNrUngueltig});
    // Typed with a blank and dots it still has ten digits.
    T("SVNrEdit", "1234 01.01.80");
    T("FamNameEdit", "");
    panel.BitBtn2Click();
    // With a valid number but no family name, the message shown is `kMeldungArtWaehlen`, and no
    // ELDA folder is created.
    EXPECT_EQ(dialoge.Texte().back(), kMeldungArtWaehlen);
    EXPECT_FALSE(std::filesystem::exists("ELDA"));
    // A save that stored nothing (it said why) ends the command: no notice,
    // no offer of the folder.
    T("FamNameEdit", "Musterfrau");
    // Cleared so that the empty check below covers only this click.
    dialoge.log.clear();
    panel.Speichern = [] { return false; };
    panel.BitBtn2Click();
    EXPECT_TRUE(dialoge.log.empty());
    EXPECT_FALSE(std::filesystem::exists("ELDA"));
}

TEST_F(Dateien, EinSchreibfehlerWirdGemeldet) {
    T("DN_Satzart", "03");
    // A folder with the target file's name makes writing the notice fail.
    std::filesystem::create_directories("ELDA/FIRMA_P_12_Muste_03.VM");
    panel.BitBtn2Click();
    EXPECT_EQ(dialoge.Texte().back(), kMeldungErstellenFehler);
}

TEST_F(Dateien, SatzartSetztDieFeldzustaende) {
    panel.ComboBox1.UserSelect(4);  // "06 Änderungsmeldung"
    // "06" fills AECD with 90 "J". Switching to "04" below empties it again.
    EXPECT_EQ(panel.Feld("AECD").Text(), std::string(90, 'J'));
    EXPECT_EQ(Farbe("STSL"), kMeldungPflicht);
    EXPECT_EQ(Farbe("RDAT"), kMeldungEntfaellt);
    EXPECT_EQ(Farbe("BVAB"), kMeldungOptional);
    // MALU_CB is disabled for "06" and enabled for "04", while BUAK_CB is disabled for "04".
    EXPECT_FALSE(form.Get<ui::CheckBox>("MALU_CB").Enabled());
    panel.ComboBox1.UserSelect(2);  // "04 Abmeldung"
    EXPECT_EQ(panel.Feld("AECD").Text(), "");
    EXPECT_EQ(Farbe("EBSV"), kMeldungPflicht);
    EXPECT_EQ(Farbe("ComboBox5"), kMeldungPflicht);
    EXPECT_EQ(Farbe("BTAG"), kMeldungEntfaellt);
    EXPECT_EQ(Farbe("GEGT"), kMeldungEntfaellt);
    EXPECT_EQ(Farbe("BGMA"), kMeldungOptional);
    EXPECT_TRUE(form.Get<ui::CheckBox>("MALU_CB").Enabled());
    EXPECT_FALSE(form.Get<ui::CheckBox>("BUAK_CB").Enabled());
    panel.ComboBox1.UserSelect(1);  // "03": GEGT stays grey until the code is 99
    EXPECT_EQ(Farbe("GEGT"), kMeldungEntfaellt);
    EXPECT_EQ(Farbe("FNA1"), kMeldungOptional);
    EXPECT_EQ(Farbe("ComboBox5"), kMeldungEntfaellt);
    panel.ComboBox1.UserSelect(5);  // "08": EBSV white, BVAB grey
    EXPECT_EQ(Farbe("EBSV"), kMeldungOptional);
    EXPECT_EQ(Farbe("BVAB"), kMeldungEntfaellt);
    EXPECT_EQ(Farbe("RDAT"), kMeldungPflicht);
    panel.ComboBox1.UserSelect(0);  // the empty entry changes nothing
    // The empty entry leaves both the kind and the colours of the previous kind "08".
    EXPECT_EQ(panel.Feld("DN_Satzart").Text(), "08");
    EXPECT_EQ(Farbe("BVAB"), kMeldungEntfaellt);
    panel.ComboBox1.UserSelect(8);  // "14": the compensation periods stay white
    EXPECT_EQ(Farbe("KEAB"), kMeldungOptional);
    EXPECT_EQ(Farbe("EBSV"), kMeldungOptional);
    EXPECT_EQ(Farbe("BVAB"), kMeldungEntfaellt);
    // The casual-employment kind keeps the day out of ADAT; another kind puts 01.
    T("ADAT", "15.03.2018");
    panel.ComboBox1.UserSelect(3);  // "05"
    // The day is replaced by "00" for kind "05". Going back to "03" turns it into "01", not back
    // to 15.
    EXPECT_EQ(panel.Feld("ADAT").Text(), "00.03.2018");
    panel.ComboBox1.UserSelect(1);
    EXPECT_EQ(panel.Feld("ADAT").Text(), "01.03.2018");
}

TEST_F(Dateien, ReduzierteArtenNurMitMarker) {
    // The marker does not exist yet, so "M8" is not taken as a kind and the fields stay in their
    // reset state.
    T("DN_Satzart", "M8");  // without the marker no kind: reset state
    EXPECT_EQ(Farbe("EBSV"), kMeldungOptional);
    MbgmMarker();
    // The marker is looked at when the kind is set, so creating it between the two settings
    // changes the result.
    T("DN_Satzart", "M6");
    EXPECT_EQ(panel.Feld("AECD").Text(), std::string(90, 'J'));
    EXPECT_EQ(Farbe("BVAB"), kMeldungEntfaellt);
    T("DN_Satzart", "M8");
    EXPECT_EQ(Farbe("EBSV"), kMeldungEntfaellt);
    EXPECT_EQ(Farbe("BVAB"), kMeldungOptional);
}

TEST_F(Dateien, TageDialog) {
    // Button10 and `Button10Click` open the same days panel. Both ways are used below.
    form.Get<ui::Button>("Button10").UserClick();
    EXPECT_TRUE(panel.TagePanel.Visible());
    for (int tag : {1, 2, 15}) X(("CheckBox" + std::to_string(tag)).c_str());
    T("AnzTageEdit", "7");
    // With a count typed in, TAGE takes the count and ignores the ticked days.
    form.Get<ui::Button>("Button12").UserClick();  // the count wins over the ticks
    EXPECT_EQ(panel.Feld("TAGE").Text(), "7");
    EXPECT_FALSE(panel.TagePanel.Visible());
    panel.Button10Click();
    form.Get<ui::Button>("Button13").UserClick();  // "X" empties the count
    EXPECT_EQ(panel.Feld("AnzTageEdit").Text(), "");
    panel.Button12Click();
    // Without a count, the ticked days are written as two-digit numbers one after another: 1, 2,
    // 15 → "010215".
    EXPECT_EQ(panel.Feld("TAGE").Text(), "010215");
    panel.Button10Click();
    X("CheckBox31");
    // Closing with Button11 keeps the earlier TAGE, even though CheckBox31 is now ticked.
    panel.Button11Click();  // "Beenden" leaves TAGE
    EXPECT_EQ(panel.Feld("TAGE").Text(), "010215");
    EXPECT_FALSE(panel.TagePanel.Visible());
}

TEST(ReduzierteMeldung, ReferenzUndGeburtsdatum) {
    // The name is filled with "-" to ten characters, and the personnel number is zero-filled to
    // four digits. Date and time parts have no leading zeros (2018-11-5 → "2018115", 9:30:15 →
    // "93015"). The result is filled with blanks to 40 characters.
    EXPECT_EQ(ReduzierteMeldungReferenz("Maus", "12", Zeitpunkt{Datum{2018, 11, 5}, 9, 30, 15}),
              "Maus-------VR-0012-2018115-93015" + std::string(8, ' '));
    // The name is cut to ten characters and the personnel number to its first four digits.
    // 2018-1-2 at midnight gives "201812" and "000". 29 characters plus 11 blanks make 40.
    EXPECT_EQ(ReduzierteMeldungReferenz("Musterfrauen-Huber", "123456", Zeitpunkt{Datum{2018, 1, 2}, 0, 0, 0}),
              "Musterfrau-VR-1234-201812-000" + std::string(11, ' '));
    // The birth date comes from the last six digits. Year "30" is read as 2030 and "31" as 1931.
    EXPECT_EQ(GeburtsdatumAusSVNr("1234010130"), "01012030");
    EXPECT_EQ(GeburtsdatumAusSVNr("1234010131"), "01011931");
    EXPECT_THROW(GeburtsdatumAusSVNr("12340101xx"), std::exception);
}

TEST_F(Dateien, VRDateiNachPositionenMitGeleertenGrauenFeldern) {
    MbgmMarker();
    T("DN_Satzart", "M3");
    T("ADAT", "01.11.2018");
    // RDAT and EBSV are grey for M3. Writing blanks them on the panel to " ", so the record gets
    // "00000000" for them.
    T("RDAT", "02.11.2018");  // grey for M3: blanked before writing
    T("EBSV", "30.11.2018");
    T("ZUGE", "02");
    T("mREFUedit", "ALT");
    T("mREFVedit", "CLR7");
    X("GeringfCheckBox");
    X("BMVGcheckBox");
    X("Testdaten_CB");
    dialoge.Antworten({Antwort::Nein});
    panel.BitBtn2Click();
    EXPECT_EQ(panel.Feld("RDAT").Text(), " ");
    EXPECT_EQ(panel.Feld("EBSV").Text(), " ");
    const std::string inhalt = Lesen("ELDA/FIRMA_P_12_Muste_M3.VR");
    // A reduced record is 619 characters, so the file is 3 × 619 + 4 bytes. The notice record
    // starts at 621 and the end record at 1242.
    ASSERT_EQ(inhalt.size(), 619u * 3 + 4);
    // The header uses the code "01" for ".VR", where ".VM" uses "13".
    EXPECT_EQ(inhalt.substr(0, 619), Kopfsatz(619, "VR", "01", "TM"));
    // For M3, mREFUedit ("ALT") does not reach position 61. mREFVedit goes to 333, and the birth
    // date from the SV number goes to 325.
    const std::string erwartet = Satz(619)
                                     .an(1, "M3" "0000002" "ED0012345" "19")
                                     .an(21, "Musterfrau-VR-0012-2018115-93015")
                                     .an(101, "987654")
                                     .an(111, "Müller Bau GmbH")
                                     .an(181, "01/234567")
                                     .an(231, "lohn@mueller.at")
                                     .an(315, "1234010180" "01011980")
                                     .an(333, "CLR7")
                                     .an(373, "Musterfrau")
                                     .an(443, "Eva")
                                     .an(513, "01112018" "00000000" "00000000" "02" "JN" "00000000")
                                     .an(571, std::string(48, '0'))
                                     .s;
    const std::string satz = inhalt.substr(621, 619);
    for (std::size_t i = 0; i < 619; ++i) ASSERT_EQ(satz[i], erwartet[i]) << "Position " << i + 1;
    EXPECT_EQ(inhalt.substr(619, 2), "\r\n");
    EXPECT_EQ(inhalt.substr(1242), Endesatz(619));
}

TEST_F(Dateien, VRStornoUndAenderung) {
    MbgmMarker();
    T("ADAT", "01.11.2018");
    T("KEAB", "01.12.2018");
    X("GeringfCheckBox");
    X("freierDNcheckBox");
    X("BMVGcheckBox");
    T("mREFUedit", "ALT");
    T("DN_Satzart", "S3");
    // For S3, "ALT" stands at position 61, and the name fields 373–512, positions 539–540 and 619
    // are blank.
    std::string s = ReduzierteMeldungSatz(form, Jetzt());
    EXPECT_EQ(s.substr(60, 3), "ALT");
    EXPECT_EQ(s.substr(372, 140), std::string(140, ' '));
    EXPECT_EQ(s.substr(538, 2), "  ");
    EXPECT_EQ(s.substr(618, 1), " ");
    T("DN_Satzart", "M6");
    // For M6, position 61 is blank. The two ticks give "JJ" at 539–540, and BMVG gives "J" at 619,
    // which turns to "N" once it is unticked.
    s = ReduzierteMeldungSatz(form, Jetzt());
    EXPECT_EQ(s.substr(60, 40), std::string(40, ' '));
    EXPECT_EQ(s.substr(538, 2), "JJ");
    EXPECT_EQ(s.substr(618, 1), "J");
    X("BMVGcheckBox", false);
    EXPECT_EQ(ReduzierteMeldungSatz(form, Jetzt()).substr(618, 1), "N");
}

TEST_F(Dateien, VROhneGeburtsjahrLaesstKeineDatei) {
    MbgmMarker();
    T("DN_Satzart", "M4");
    // The number still counts ten digits, but the birth date cannot be taken from it, so writing
    // fails.
    T("SVNrEdit", "12340101.80");  // ten digits, but the year is shifted
    // an earlier notice of the same name does not stay to be taken for this one
    std::filesystem::create_directory("ELDA");
    { std::ofstream("ELDA/FIRMA_P_12_Muste_M4.VR") << "frühere Meldung"; }
    // The earlier file is deleted rather than left in place, so no old notice remains under the
    // name of the failed one.
    panel.BitBtn2Click();
    EXPECT_EQ(dialoge.Texte().back(), kMeldungErstellenFehler);
    EXPECT_FALSE(std::filesystem::exists("ELDA/FIRMA_P_12_Muste_M4.VR"));
}

// With "mBGMaktiv.cfg" present: the 2018 edition turns the panel into the
// reduced notice (".VR"), the 2017 edition keeps the full panel, its kinds
// and categories, its own deregistration texts, leaves ZUGE/AGRD alone on
// the empty entry and writes a ".VM" with its record kind.
TEST_F(Dateien, MbgmModusJeEdition) {
    // Holds what each edition must show with the marker present, covering both the reduced and the
    // full panel behaviour.
    struct Fall {
        int edition;
        const char* titel;
        const char* ersteArt;
        int kategorien;
        const char* zugeNachLeer;  // after "02" and then the empty entry
        const char* grund17;
        const char* grund21;
        const char* grund24;
        const char* grund25;
        const char* datei;  // written by the create button with the first kind
    };
    const Fall faelle[] = {
        {2018, " Versichertenmeldung reduziert", "M3 Anmeldung", 12, "  ",
         "17 - Ende freier Dienstvertrag gemäß § 4 Abs. 4 ASVG",
         "21 - Kündigung durch den Dienstnehmer während einer Elternteilzeit nach dem MSchG oder VKG",
         "24 - Vorzeitiger Austritt gemäß § 25 IO durch Dienstnehmer",
         "25 - Kündigung gemäß § 25 IO durch Insolvenzverwalter/in", "ELDA/FIRMA_P_12_Muste_M3.VR"},
        {2017, " Versicherten-Meldung", "03 Anmeldung", 24, "02", "17 - Ende freier Dienstvertrag",
         "21 - Kündigung des Teilzeitb. Karenz", "24 - Vorzeitiger Austritt durch DN",
         "25 - Kündigung gemäß § 25 IO durch Insolvenzv.", "ELDA/FIRMA_P_12_Muste_03.VM"},
    };
    // One marker serves both cases, so the edition alone decides the mode.
    MbgmMarker();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.edition);
        // The selection is scoped to the loop body. `TearDown` still resets to 2018.
        EditionGewaehlt gewaehlt(f.edition == 2017 ? Edition2017() : Edition2018());
        // A fresh form and panel per case, so nothing from the first edition carries over to the
        // second.
        Bildschirm bildschirm;
        Versichertenmeldungspanel p{bildschirm};
        // `MbgmModusAktiv()` depends on marker and edition. The expectations show it is on for
        // 2018 and off for 2017.
        p.ListenFuellen(MbgmModusAktiv());
        p.Zeigen(MbgmModusAktiv());
        EXPECT_EQ(p.TitelLabel.Caption(), f.titel);
        EXPECT_EQ(p.ComboBox1.Items()[1], f.ersteArt);
        EXPECT_EQ(p.ComboBox4.Items().Count(), f.kategorien);
        // BETR is visible only on the full 2017 panel.
        EXPECT_EQ(bildschirm.Get<ui::Control>("BETR").Visible(), f.edition == 2017);

        const auto& gruende = p.ComboBox5.Items();
        ASSERT_EQ(gruende.Count(), 34);
        const std::vector<std::string> abweichend{gruende[17], gruende[21], gruende[24], gruende[25]};
        EXPECT_EQ(abweichend, (std::vector<std::string>{f.grund17, f.grund21, f.grund24, f.grund25}));
        EXPECT_EQ(gruende[33], "00 - sonstiger Grund mit Ende des Beschäftigungsverhältnisses");

        p.ComboBox4.UserSelect(2);
        EXPECT_EQ(p.Feld("ZUGE").Text(), "02");
        p.ComboBox4.UserSelect(0);
        // The empty category entry blanks ZUGE in 2018 and leaves "02" in 2017.
        EXPECT_EQ(p.Feld("ZUGE").Text(), f.zugeNachLeer);
        p.ComboBox5.UserSelect(3);
        EXPECT_EQ(p.Feld("AGRD").Text(), "03");
        p.ComboBox5.UserSelect(0);
        // Likewise, the empty reason entry blanks AGRD in 2018 and keeps "03" in 2017.
        EXPECT_EQ(p.Feld("AGRD").Text(), f.edition == 2017 ? "03" : "  ");

        p.ComboBox1.UserSelect(1);
        p.Feld("SVNrEdit").SetText("1234010180");
        p.Feld("FamNameEdit").SetText("Musterfrau");
        p.Feld("GeburtsdatenEdit").SetText("01.01.1980");
        p.Feld("ADAT").SetText("01.03.2018");
        dialoge.Antworten({Antwort::Nein});
        // Writes the notice with the first kind of each edition to the file named in `datei`.
        p.BitBtn2Click();
        const std::string inhalt = Lesen(f.datei);
        ASSERT_FALSE(inhalt.empty()) << f.datei;
        if (f.edition == 2017) {
            // header, then the notice record with the 2017 kind
            EXPECT_EQ(inhalt.substr(20, 4), "DMVM");
            // 1402 is where the notice record starts after the 1400-character header and "\r\n".
            EXPECT_EQ(inhalt.substr(1402, 2), "03");
        }
    }
}

}  // namespace
}  // namespace qz::test
