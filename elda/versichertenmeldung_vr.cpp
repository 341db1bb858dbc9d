/*
 * Builds the reduced insured-person notice record and writes it as a ".VR" file.
 * ReduzierteMeldungDateiErstellen blanks the fields greyed as not applicable, stops without record
 * kind or family name, opens the file and hands one record from ReduzierteMeldungSatz to it. The
 * record is assembled field by field from the panel's controls, the employer data and a single
 * captured moment, which also feeds ReduzierteMeldungReferenz. Which fields stay blank depends on
 * the record kind, tested with Eine against short lists of kinds.
 */
#include "elda/versichertenmeldung_vr.h"

#include "core/clock.h"
#include "core/helpers.h"
#include "data/aktueller_dienstgeber.h"
#include "data/dienstgebersatz.h"
#include "elda/eldarahmen.h"
#include "elda/versichertenmeldung.h"
#include "elda/versichertenmeldung_vm.h"
#include "ui/controls.h"
#include "ui/dialogs.h"

namespace qz {

namespace {

using namespace meldungsfeld;
// A field counts as not applicable when its control carries the colour kMeldungEntfaellt; the text
// is not looked at.
bool Grau(const ui::Form& f, const char* name) { return f.Get<ui::Control>(name).GetColor() == kMeldungEntfaellt; }

// Exact, case-sensitive match of the record kind against the listed kinds; an empty list gives
// false.
bool Eine(std::string_view art, std::initializer_list<const char*> arten) {
    for (const char* a : arten)
        if (art == a) return true;
    return false;
}

}  // namespace

std::string ReduzierteMeldungReferenz(std::string_view famName, std::string_view persNr, const Zeitpunkt& z) {
    std::string r = TextAufBreite(famName, 10, true, '-');
    r += "-VR-";
    r += TextAufBreite(persNr, 4, false, '0');
    // Year, month and day are appended without padding, so a one-digit month or day takes one
    // character and the reference length varies; ELDATextfeld then fits it to 40.
    r += "-" + std::to_string(z.datum.jahr) + std::to_string(z.datum.monat) + std::to_string(z.datum.tag);
    r += "-" + std::to_string(z.stunde) + std::to_string(z.minute) + std::to_string(z.sekunde);
    return ELDATextfeld(r, 40);
}

// teil gives an empty string when the start lies past the end of the number, so a short number
// yields a shorter date or an empty year, which StrToInt rejects.
std::string GeburtsdatumAusSVNr(std::string_view svnr) {
    auto teil = [&](std::size_t von, std::size_t n) {
        return von < svnr.size() ? std::string(svnr.substr(von, n)) : std::string();
    };
    const std::string jj = teil(8, 2);
    const int jahr = StrToInt(jj);
    // The century follows the two-digit year: "85" is above 30 and gives "19" + "85", while "05"
    // reads as 5 and gives "20" + "05".
    return teil(4, 4) + (jahr > 30 ? "19" : "20") + jj;
}

std::string ReduzierteMeldungSatz(const ui::Form& f, const Zeitpunkt& z) {
    const DienstgeberTexte& dg = Dienstgeberdaten;
    const std::string art = T(f, "DN_Satzart");
    auto tx = [](std::string_view s, int w) { return ELDATextfeld(s, w); };
    auto d = [&](const char* feld) { return MeldungDatumZiffern(T(f, feld)); };
    // These four kinds carry neither family name nor first name in the record.
    const bool ohneName = Eine(art, {"M8", "M9", "S3", "S4"});

    std::string s = ELDASatzkopf(art, 2, dg.DGVersTraegerCode);                                 // 1-20
    s += ReduzierteMeldungReferenz(T(f, "FamNameEdit"), T(f, "PersNrEdit"), z);                  // 21
    s += tx(Eine(art, {"M3", "M4", "M6"}) ? "" : T(f, "mREFUedit"), 40);                        // 61
    s += tx(dg.DGBeitragsKontonummer, 10);                                                       // 101
    s += tx(dg.DGName, 70);                                                                      // 111
    s += tx(dg.DGTelefon, 50);                                                                   // 181
    s += tx(dg.DGEMail, 60);                                                                     // 231
    s += tx("", 24);                                                                             // 291-314
    s += tx(T(f, "SVNrEdit"), 10);                                                               // 315
    // The birth date has at most eight characters (four from the number, two of century, two of
    // year); a short insurance number gives fewer.
    s += GeburtsdatumAusSVNr(T(f, "SVNrEdit")).substr(0, 8);                                     // 325
    // Pads to 332 so the next field starts at 333 even when the birth date came out shorter than
    // eight characters.
    s.resize(332, ' ');
    s += tx(Eine(art, {"M9", "S3", "S4"}) ? "" : T(f, "mREFVedit"), 40);                        // 333
    s += tx(ohneName ? "" : T(f, "FamNameEdit"), 70);                                            // 373
    s += tx(ohneName ? "" : T(f, "VornameEdit"), 70);                                            // 443
    s += d("ADAT");                                                                              // 513
    // The field at 521 is always written as zeros, whatever the form holds.
    s += "00000000";                                                                             // 521
    s += d("RDAT");                                                                              // 529
    s += tx(T(f, "ZUGE"), 2);                                                                    // 537
    // Kinds M8, S3 and S4 leave the marginal-employment flag blank; all others write "J" or "N"
    // from the tick box.
    s += Eine(art, {"M8", "S3", "S4"}) ? " " : JN(f, "GeringfCheckBox");                        // 539
    s += Eine(art, {"M4", "M8", "M9", "S3", "S4"}) ? " " : JN(f, "freierDNcheckBox");           // 540
    s += d("EBSV");                                                                              // 541
    s += tx(T(f, "AGRD"), 2);                                                                    // 549
    s += tx(T(f, "SAGR"), 20);                                                                   // 551
    s += d("KEAB");                                                                              // 571
    s += d("KEBI");                                                                              // 579
    s += d("UEAB");                                                                              // 587
    s += d("UEBI");                                                                              // 595
    s += d("BVAB");                                                                              // 603
    s += d("BVEN");                                                                              // 611
    // The flag at 619 is filled only for kind M6; every other kind writes a blank.
    s += art == "M6" ? JN(f, "BMVGcheckBox") : " ";                                              // 619
    // Cuts or fills the whole record to the record length of kELDAVersichertenmeldungRed.
    return ELDATextfeld(s, kELDAVersichertenmeldungRed.satzlaenge);
}

void ReduzierteMeldungDateiErstellen(ui::Form& f) {
    // The moment is taken once, so the reference inside the record names one point in time.
    const Zeitpunkt jetzt = Jetzt();
    auto leeren = [&](const char* feld) { f.Get<ui::Control>(feld).SetText(" "); };
    // A greyed field is set to a single blank; a blank has no digits, so its date field in the
    // record comes out as zeros.
    for (const char* feld : {"EBSV", "RDAT", "KEAB", "KEBI", "UEAB", "UEBI", "BVAB", "BVEN"})
        if (Grau(f, feld)) leeren(feld);
    // ComboBox4 and ComboBox5 being grey decide over ZUGE and over AGRD and SAGR.
    if (Grau(f, "ComboBox4")) leeren("ZUGE");
    if (Grau(f, "ComboBox5")) {
        leeren("AGRD");
        leeren("SAGR");
    }
    // Blanking happens before this check, so the greyed fields are cleared even when no file is
    // written.
    if (T(f, "DN_Satzart").empty() || T(f, "FamNameEdit").empty()) {
        Dialog().Meldung(kMeldungArtWaehlen);
        return;
    }
    // Beginning the file removes an older one of that name, so that a notice
    // that cannot be built (an insurance number without a birth year) leaves
    // no file behind, neither a new one nor an earlier notice's.
    ELDADatei datei(MeldungDateiName(AktuellerDienstgeber, T(f, "PersNrEdit"), T(f, "FamNameEdit"),
                                     T(f, "DN_Satzart"), ".VR"),
                    kELDAVersichertenmeldungRed, Dienstgeberdaten.DGVersTraegerCode, B(f, "Testdaten_CB"));
    datei.Zeile(ReduzierteMeldungSatz(f, jetzt));
    datei.Abschliessen();
    // Offers the folder with the name of the file just closed.
    ELDAOrdnerAnbieten(kELDAFrageVersichertenmeldung, datei.Name());
}

}  // namespace qz
