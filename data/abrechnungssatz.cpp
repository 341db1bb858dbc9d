/*
 * Maps an Abrechnungssatz to its fixed-size byte record and back through one field list, Felder,
 * which gives each field's offset and kind and hands it to a visitor. Encoding runs that list with
 * a writer over a zeroed buffer, decoding with a reader into a record, and the plausibility test
 * with a checker over raw bytes. Because all three walk the same list, they agree on the layout,
 * and changing an offset in Felder changes all of them at once.
 */
#include "data/abrechnungssatz.h"

#include "data/feldcodec.h"

namespace qz {
namespace {

// Every field with its offset; S is Abrechnungssatz or const Abrechnungssatz.
template <class S, class V>
void Felder(S& s, V& v) {
    // The payroll file code also reads offsets 4, 8, 12 and 1916 (Monat, Jahr, PersonalNr,
    // Teilabrechnung) straight from the bytes for its key checks. The conversion copies bytes 0 to
    // 863 and 896 to 1048 unchanged from the old layout. So those fields must keep their places.
    v.Int32(0, s.Reserve1);
    v.Int32(4, s.Monat);
    v.Int32(8, s.Jahr);
    v.Int32(12, s.PersonalNr);
    // By the offsets, each 50-character text spans 51 bytes (16 to 66) and each Real 6 bytes (272
    // to 277). A single byte between some fields, such as 271, belongs to no field.
    v.Text(16, 50, s.FamName);
    v.Text(67, 50, s.Ort);
    v.Text(118, 50, s.Bank);
    v.Text(169, 50, s.BankKtoNr);
    v.Text(220, 50, s.Beitragsgruppe);
    v.Real(272, s.Gehalt);
    v.Real(278, s.Stundenlohn);
    v.Real(284, s.Zulage);
    v.Real(290, s.Normalstunden);
    v.Real(296, s.Mehrstunden);
    v.Real(302, s.Ueberstunden50);
    v.Real(308, s.Ueberstunden100);
    v.Real(314, s.Urlaubstunden);
    v.Real(320, s.Fehlstunden);
    v.Real(326, s.LohnNormalstunden);
    v.Real(332, s.LohnGehaltMehrstunden);
    v.Real(338, s.LohnGehaltUeberstunden50);
    v.Real(344, s.LohnGehaltUeberstunden100);
    v.Real(350, s.LohnUrlaubstunden);
    v.Real(356, s.LohnFehlstunden);
    v.Real(362, s.Brutto);
    v.Real(368, s.SVBeitragsgrundlage);
    v.Real(374, s.BetragDNAnteil);
    v.Real(380, s.DN_KU);
    v.Real(386, s.DN_WF);
    v.Real(392, s.DN_LK);
    v.Real(398, s.DN_SW);
    v.Real(404, s.Sonderzahlung);
    v.Text(410, 50, s.SonderZlg);
    v.Real(462, s.SVBeitragsGrundlageSonderzahlung);
    v.Real(468, s.BetragDNAnteilSonderZ);
    v.Real(474, s.DN_LK_SZ);
    v.Real(480, s.DN_SW_SZ);
    v.Real(486, s.BruttoGesamt);
    v.Real(492, s.SV_AbzGes);
    v.Real(498, s.Freibetr);
    v.Text(504, 100, s.Bemerkungen);
    v.Real(606, s.GrundlageLST);
    v.Bool(612, s.Alleinverdiener);
    v.Real(614, s.LohnsteuerBetrag);
    v.Real(620, s.NettoBetrag);
    v.Real(626, s.Spesenersatz);
    v.Real(632, s.Vorschuss);
    v.Real(638, s.Auszahlungsbetrag);
    v.Real(644, s.BeitragssatzSZ);
    v.Real(650, s.DNAnteil);
    v.Real(656, s.GrundlageKU);
    v.Real(662, s.GrundlageWF);
    v.Real(668, s.GrundlageLK);
    v.Real(674, s.GrundlageSW);
    v.Real(680, s.BeitragssatzLfd);
    v.Real(686, s.GrundlageIE);
    v.Real(692, s.GrundlageNB);
    v.Text(698, 50, s.AltText);
    v.Real(750, s.AltBetrag);
    v.Real(756, s.Krankensch);
    v.Real(762, s.SachbezuegeAbre);
    v.Real(768, s.LstFreibetragSZ);
    v.Real(774, s.SZSVfrei);
    v.Real(780, s.Sueberschreitung);
    v.Real(786, s.InnerhSechstel);
    v.Real(792, s.InnerhSechstelSVfrei);
    v.Real(798, s.SonstSZ);
    v.Real(804, s.SonstSZSV);
    v.Real(810, s.SonstSZLST);
    v.Real(816, s.SVFreibetrag);
    v.Real(822, s.LstGesamt);
    v.Real(828, s.LstSZ);
    v.Real(834, s.GrundlLstSZ);
    v.Real(840, s.SV_DN_Gesamt);
    v.Real(846, s.SV_DN_SZ_Gesamt);
    v.Real(852, s.FreibetrLtMitteilg);
    v.Real(858, s.NormArbeitszeit);
    v.Real(864, s.fiktiveBMG);
    v.Real(870, s.ReserveBetrag1);
    v.Bool(876, s.GeschaeftsFuehrer);
    v.Bool(877, s.ueberSechzig);
    v.Bool(878, s.ohneFreibSZ);
    v.Bool(879, s.HalbPvBeitrag);
    v.Bool(880, s.BMVGmanuell);
    v.Bool(881, s.LstManuell);
    v.Bool(882, s.KEUE);
    v.Bool(883, s.ReserveSchalter);
    // Bytes 884 to 895 belong to no field, so the encoder leaves them zero.
    v.Text(896, 50, s.SZSVfreiText);
    v.Text(947, 50, s.SonstSZText);
    v.Text(998, 50, s.Vorname);
    v.Text(kLohnartenOffset, 50, s.Lohnarten);
    v.Text(1559, 50, s.AMPFG_RueckVerrGruppe);
    v.Text(1610, 50, s.AMPFG_RueckVerrGruppe_SZ);
    v.Text(1661, 50, s.mBSGR);
    v.Text(1712, 50, s.mERGB);
    v.Text(1763, 50, s.mVERG);
    v.Text(1814, 50, s.AbZu);
    v.Text(1865, 50, s.ReserveText1);
    v.Int32(1916, s.Teilabrechnung);
    v.Int32(1920, s.gehoertZuStandort);
    v.Int32(1924, s.SozialeStellung);
    v.Int32(1928, s.Kostenstelle);
    v.Int32(1932, s.SV_Lohn_Tage);
    v.Int32(1936, s.VonDatum);
    v.Int32(1940, s.BisDatum);
    v.Int32(1944, s.VVON);
    v.Int32(1948, s.ReserveZahlen);
    // Bytes 1952 to 1995 also belong to no field.
    v.Real(1996, s.ueberMaxSVBeitrGrdlSZ);
    v.Real(2002, s.BMVGbetrag);
    v.Real(2008, s.Ueberstunden200);
    v.Real(2014, s.LohnGehaltUeberstunden200);
    v.Real(2020, s.davonNachtZuschl);
    v.Real(2026, s.LandarbFrei);
    v.Real(2032, s.SonstSteuerfr);
    v.Real(2038, s.AuslandsTaet);
    v.Real(2044, s.freiwillBeitr);
    v.Real(2050, s.Teilentgelt);
    v.Real(2056, s.TageTeilentgelt);
    v.Real(2062, s.DbDzKommStFreierBetrag);
    v.Real(2068, s.MVzuschlag);
    v.Real(2074, s.ServiceEntgelt_eCard);
    v.Real(2080, s.Freibetrag);
    v.Real(2086, s.MehrstdSatz);
    v.Real(2092, s.MehrstdZuschlag);
    v.Real(2098, s.BMVGUebertragungsBetrag);
    v.Real(2104, s.Zukunftssicherung);
    v.Real(2110, s.Ueberstunden75);
    v.Real(2116, s.LohnGehaltUeberstunden75);
    v.Real(2122, s.AuslPensDG);
    v.Real(2128, s.AMPFG_RueckVerrBetrag);
    v.Real(2134, s.AMPFG_RueckVerrBetrag_SZ);
    v.Real(2140, s.AMPFG_SVGrundlage);
    v.Real(2146, s.AMPFG_SVGrundlage_SZ);
    v.Real(2152, s.ZeitKontoStd);
    v.Real(2158, s.UrlaubsKontoTage);
    v.Real(2164, s.Exekution);
    v.Real(2170, s.Jahressechstel);
    v.Real(2176, s.J6_reduktion);
    v.Real(2182, s.UU_BeitrGrdlUnbezUrlaub);
    v.Real(2188, s.SA_SZ_Altersteilzeit);
    v.Real(2194, s.SW_DiffBeitrGrundl);
    v.Real(2200, s.EH_DiffBeitrGrundl);
    v.Real(2206, s.AA_Aufloesungsabgabe);
    v.Real(2212, s.BE_BeitragspflEinmalzahlung);
    v.Real(2218, s.ReserveBetraege);
}

}  // namespace

Bytes AbrechnungssatzKodieren(const Abrechnungssatz& satz) {
    // Every byte that no field covers stays zero. Encoding a decoded record therefore gives the
    // same bytes whatever the gaps held, which is the form in which the payroll file code compares
    // records.
    Bytes b(kAbrechnungssatzGroesse, 0);
    feldcodec::Schreiber w(b.data());
    Felder(satz, w);
    return b;
}

Abrechnungssatz AbrechnungssatzDekodieren(const std::uint8_t* bytes) {
    Abrechnungssatz satz;
    // The fresh default record is filled by the in-place overload below.
    AbrechnungssatzDekodieren(bytes, satz);
    return satz;
}

void AbrechnungssatzDekodieren(const std::uint8_t* bytes, Abrechnungssatz& satz) {
    // Fills an existing record in place, so a caller can decode straight into a vector element
    // without a copy.
    feldcodec::Leser r(bytes);
    Felder(satz, r);
}

bool AbrechnungssatzPlausibel(const std::uint8_t* bytes, std::size_t laenge) {
    // Felder needs a record to walk even when only bytes are checked; a const default record is
    // passed, so the checker can write nothing into it.
    const Abrechnungssatz leer;
    // The checker gets laenge capped at one record's size: with laenge 3000 it is given 2236, with
    // laenge 100 it is given 100.
    feldcodec::Pruefer p(bytes, laenge < kAbrechnungssatzGroesse ? laenge : kAbrechnungssatzGroesse);
    Felder(leer, p);
    return p.Gueltig();
}

}  // namespace qz
