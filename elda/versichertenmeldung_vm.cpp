/*
 * Builds the insured-person notice from the payroll screen. MeldungDateiName forms the file name,
 * and the two digit helpers bring dates and amounts to fixed widths. VersichertenmeldungSatz lays
 * out the single fixed-width record from the form's values and the current employer's data, and
 * VersichertenmeldungDateiErstellen writes that record into a new ".VM" file. The record kind in
 * DN_Satzart steers both the file name and which fields the record leaves blank.
 */
#include "elda/versichertenmeldung_vm.h"

#include "core/helpers.h"
#include "data/aktueller_dienstgeber.h"
#include "data/dienstgebersatz.h"
#include "elda/eldarahmen.h"
#include "ui/controls.h"
#include "ui/dialogs.h"

namespace qz {

namespace {

using namespace meldungsfeld;

}  // namespace

// The family name is trimmed of spaces and tabs and brought to a width of five with '_' as fill,
// so that part of the name always has the same length; employer "DG1", number "7" and kind "01"
// give "DG1_P_7_", then the five name characters, then "_01.VM", which ELDADateiname then adjusts.
std::string MeldungDateiName(std::string_view dienstgeber, std::string_view persNr, std::string_view famName,
                             std::string_view satzart, std::string_view endung) {
    std::string name = std::string(dienstgeber) + "_P_" + std::string(persNr);
    name += "_" + TextAufBreite(Getrimmt(famName, Rand::LeerzeichenUndTab), 5, true, '_');
    name += "_" + std::string(satzart) + std::string(endung);
    return ELDADateiname(name);
}

// Only the digits are kept, so "01.02.2020" becomes "01022020" before it is brought to `breite`
// with '0' as fill.
std::string MeldungDatumZiffern(std::string_view text, int breite) {
    return TextAufBreite(NurZiffern(text), breite, true, '0');
}

// Works like the date form but passes the other value of TextAufBreite's third argument; used for
// BETR, BSTD and BGMA.
std::string MeldungBetragZiffern(std::string_view text, int breite) {
    return TextAufBreite(NurZiffern(text), breite, false, '0');
}

// Reads every value by control name from `f`, so all of these controls must exist on the form; the
// employer's values come from Dienstgeberdaten.
std::string VersichertenmeldungSatz(const ui::Form& f) {
    const DienstgeberTexte& dg = Dienstgeberdaten;
    const std::string art = T(f, "DN_Satzart");
    // For deregistration and correction kinds, sex, contribution group, occupation and the flag
    // block are written empty or as "0".
    const bool abmeldungOderKorrektur = art == "04" || art == "08" || art == "09";
    // Each value is fitted to its field width so later fields keep their places; the trailing
    // numbers are start positions, e.g. 21 plus 10 gives 31.
    auto tx = [](std::string_view s, int w) { return ELDATextfeld(s, w); };
    auto d = [&](const char* feld) { return MeldungDatumZiffern(T(f, feld)); };

    std::string s = ELDASatzkopf(art, 2, dg.DGVersTraegerCode);           // 1-20
    s += tx(dg.DGBeitragsKontonummer, 10);                                 // 21
    s += tx(dg.DGName, 70);                                                // 31
    s += tx(T(f, "PersNrEdit"), 12);                                       // 101
    s += tx(T(f, "SVNrEdit"), 10);                                         // 113
    s += "00000000";                                                       // 123
    s += tx(T(f, "FamNameEdit"), 70);                                      // 131
    s += tx(T(f, "FNA1"), 70);                                             // 201
    s += tx(T(f, "FNA2"), 70);                                             // 271
    s += tx(T(f, "VornameEdit"), 70);                                      // 341
    s += tx(T(f, "AKGR"), 30);                                             // 411
    // Sex is "0" for those kinds, otherwise "2" when weiblichCheckBox is ticked, else "1".
    s += abmeldungOderKorrektur ? "0" : (B(f, "weiblichCheckBox") ? "2" : "1");  // 441
    s += tx(T(f, "STSL"), 3);                                              // 442
    s += tx(T(f, "AdresseLandEdit"), 3);                                   // 445
    s += tx(T(f, "PLZEdit"), 9);                                           // 448
    s += tx(T(f, "OrtEdit"), 40);                                          // 457
    s += tx(T(f, "StrasseEdit"), 50);                                      // 497
    s += tx("", 4);                                                        // 547
    s += tx(abmeldungOderKorrektur ? "" : T(f, "BeitragsgruppeComboBox"), 4);  // 551
    s += d("ADAT");                                                        // 555
    s += d("RDAT");                                                        // 563
    s += tx(T(f, "ZUGE"), 2);                                              // 571
    s += JN(f, "GeringfCheckBox");                                         // 573
    s += tx(abmeldungOderKorrektur ? "" : T(f, "BerufEdit"), 30);          // 574
    s += tx(T(f, "GEGC"), 2);                                              // 604
    s += tx(T(f, "GEGT"), 8);                                              // 606
    s += tx(T(f, "VWVC"), 1);                                              // 614
    s += tx(T(f, "VWVT"), 15);                                             // 615
    s += tx(T(f, "BETL"), 20);                                             // 630
    s += d("LVDA");                                                        // 650
    s += d("LBDA");                                                        // 658
    s += JN(f, "TAMO_CB");                                                 // 666
    s += B(f, "ABEZ_CB") ? "6" : "4";                                      // 667
    s += MeldungBetragZiffern(T(f, "BETR"), 8);                            // 668
    s += B(f, "SBZC_CB") ? "1" : "0";                                      // 676
    s += tx("", 30);                                                       // 677-706
    const std::string& btag = T(f, "BTAG");
    // Only the first character of BTAG is used, and "0" stands in when it is empty, so the field
    // is always one character wide.
    s += btag.empty() ? std::string("0") : btag.substr(0, 1);              // 707
    s += MeldungBetragZiffern(T(f, "BSTD"), 4);                            // 708
    s += JN(f, "MALU_CB");                                                 // 712
    s += MeldungBetragZiffern(T(f, "BGMA"), 6);                            // 713
    // Both branches fill the 15 positions 719 to 733: seven characters (six J/N flags and a blank)
    // plus eight blanks, or fifteen blanks.
    if (abmeldungOderKorrektur) {                                          // 719
        s += tx("", 15);
    } else {
        s += JN(f, "KU") + JN(f, "LK") + JN(f, "WF") + JN(f, "SW") + " " + JN(f, "IE") + JN(f, "NB");
        s += tx("", 8);
    }
    s += tx(T(f, "BKFZ"), 3);                                              // 734
    s += tx(T(f, "BPLZ"), 9);                                              // 737
    s += tx(T(f, "BORT"), 40);                                             // 746
    s += d("EBSV");                                                        // 786
    s += tx(T(f, "AGRD"), 2);                                              // 794
    s += tx(T(f, "SAGR"), 20);                                             // 796
    s += d("KEAB");                                                        // 816
    s += d("KEBI");                                                        // 824
    s += d("UEAB");                                                        // 832
    s += d("UEBI");                                                        // 840
    s += tx(T(f, "TAGE"), 62);                                             // 848
    s += d("E1LJ");                                                        // 910
    s += JN(f, "BUAK_CB");                                                 // 918
    s += tx(dg.DGTelefon, 50);                                             // 919
    s += tx(T(f, "GeburtsdatenEdit"), 15);                                 // 969
    s += tx("", 4);                                                        // 984-987
    s += tx(NurZiffern(T(f, "NSGA")), 8);                                  // 988
    s += tx(NurZiffern(T(f, "NSGE")), 8);                                  // 996
    s += tx("", 170);                                                      // 1004-1173
    s += tx(T(f, "AECD"), 90);                                             // 1174
    s += d("BVAB");                                                        // 1264
    s += d("BVEN");                                                        // 1272
    s += JN(f, "AABG_CB");                                                 // 1280
    s += tx("", 4);                                                        // 1281
    s += tx(dg.DGEMail, 60);                                               // 1285
    s += ELDASoftwareFeld();                                               // 1345
    // Fitting the whole line once more to the record length of kELDAVersichertenmeldung fills the
    // tail up to that length.
    return ELDATextfeld(s, kELDAVersichertenmeldung.satzlaenge);           // 1375-1400
}

void VersichertenmeldungDateiErstellen(ui::Form& f) {
    // A record kind and a family name are required, since both go into the file name; without them
    // only kMeldungArtWaehlen is shown and no file is written.
    if (T(f, "DN_Satzart").empty() || T(f, "FamNameEdit").empty()) {
        Dialog().Meldung(kMeldungArtWaehlen);
        return;
    }
    // The constructor receives the insurance carrier code and whether Testdaten_CB is ticked.
    ELDADatei datei(MeldungDateiName(AktuellerDienstgeber, T(f, "PersNrEdit"), T(f, "FamNameEdit"),
                                     T(f, "DN_Satzart"), ".VM"),
                    kELDAVersichertenmeldung, Dienstgeberdaten.DGVersTraegerCode, B(f, "Testdaten_CB"));
    datei.Zeile(VersichertenmeldungSatz(f));
    // The file is completed before its folder is offered, so the offer points at a finished file.
    datei.Abschliessen();
    ELDAOrdnerAnbieten(kELDAFrageVersichertenmeldung, datei.Name());
}

}  // namespace qz
