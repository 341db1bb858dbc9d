// Golden bytes of the employee and payroll records: the expected bytes are
// written field by field at the documented offsets, independently of the
// record codec, and both directions are checked against them.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "data/abrechnungssatz.h"
#include "data/lohnartzeile.h"
#include "data/personalsatz.h"

namespace qz {
namespace {

// A 6-byte real of a value that it holds exactly, written without the codec.
std::array<std::uint8_t, 6> R48(long double v) {
    // The all-zero array is the encoding of zero, so zero returns it unchanged.
    std::array<std::uint8_t, 6> b{};
    // Zero needs this early return: frexp(0) yields m = 0 and e = 0, so the next lines would write
    // exponent byte 0x80 and a wrapped-around mantissa instead of six zero bytes.
    if (v == 0) return b;
    int e = 0;
    // For 100, frexp gives m = 0.78125 and e = 7.
    const long double m = std::frexp(std::fabs(v), &e);  // |v| = m * 2^e, m in [0.5, 1)
    // m * 2^40 lies in [2^39, 2^40), and subtracting 2^39 drops the leading one bit, leaving 39
    // stored bits. For 100 this is (0.25 + 0.03125) * 2^40 = 2^38 + 2^35. The cast truncates, so
    // only values whose mantissa fits in 39 bits come out exact.
    const auto mantisse = static_cast<std::uint64_t>(std::ldexp(m, 40)) - (std::uint64_t{1} << 39);
    // The exponent is stored with 128 added: 1 = 0.5 * 2^1 gives 0x81, and 0.5 = 0.5 * 2^0 gives
    // 0x80.
    b[0] = static_cast<std::uint8_t>(e + 128);
    // The mantissa is stored least significant byte first in b[1]..b[5]. For 100, bits 38 and 35
    // fall in b[5] as 0x40 | 0x08 = 0x48.
    for (int i = 0; i < 5; ++i) b[1 + i] = static_cast<std::uint8_t>(mantisse >> (8 * i));
    // The mantissa is below 2^39, so the top bit of b[5] is free and holds the sign.
    if (v < 0) b[5] |= 0x80;
    return b;
}

// These are hand-derived bytes, so every golden record below rests on a writer that has itself
// been checked.
TEST(Real48Schreiber, StimmtMitBekanntenBytes) {
    using A = std::array<std::uint8_t, 6>;
    EXPECT_EQ(R48(1), (A{0x81, 0, 0, 0, 0, 0}));
    EXPECT_EQ(R48(-1), (A{0x81, 0, 0, 0, 0, 0x80}));
    EXPECT_EQ(R48(0.5), (A{0x80, 0, 0, 0, 0, 0}));
    // 100 traces through R48 as exponent 7 + 128 = 0x87 with mantissa bits 38 and 35, which gives
    // 0x48 in the last byte.
    EXPECT_EQ(R48(100), (A{0x87, 0, 0, 0, 0, 0x48}));
}

// The expected record, byte by byte.
struct Golden {
    // The buffer is zero-filled to the record size, so text tails and padding stay zero unless a
    // field writes them.
    explicit Golden(std::size_t groesse) : b(groesse, 0) {}
    // The value is stored as four little-endian bytes of its two's-complement form, so -8 becomes
    // F8 FF FF FF.
    void I32(std::size_t o, std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) b[o + i] = static_cast<std::uint8_t>(u >> (8 * i));
    }
    // Writes a length byte followed by the raw bytes, without checking the field's capacity.
    // Callers keep each text within its column: Bemerkungen at 798 with 100 bytes ends at 898,
    // just before the bool at 899.
    void Txt(std::size_t o, const std::string& s) {
        b[o] = static_cast<std::uint8_t>(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) b[o + 1 + i] = static_cast<std::uint8_t>(s[i]);
    }
    // Writes 1 for true, which is the form the encoder is expected to produce. The decoder also
    // accepts other non-zero bytes, as the padding test shows.
    void Bool(std::size_t o, bool v) { b[o] = v ? 1 : 0; }
    // Copies the six bytes from R48 into the buffer at the given offset.
    void Real(std::size_t o, long double v) {
        const auto r = R48(v);
        std::copy(r.begin(), r.end(), b.begin() + static_cast<std::ptrdiff_t>(o));
    }
    Bytes b;
};

// Sizes are compared first so that the indexing below stays in range. ASSERT_EQ leaves the
// function at the first differing byte and names its index.
void GleichOhnePadding(const Bytes& ist, const Bytes& soll, const std::set<std::size_t>& padding) {
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < ist.size(); ++i)
        if (!padding.count(i)) {
            ASSERT_EQ(ist[i], soll[i]) << "Byte " << i;
        }
}

// Field, offset, value: sets the record's field and writes the expected bytes.
#define I32(F, O, V) do { const std::int32_t v_ = (V); s.F = v_; g.I32(O, v_); } while (0)
// Each of these macros needs locals named s and g in the calling function. It evaluates V exactly
// once, so an argument such as ++n advances the counter once and the record and the golden bytes
// get the same value.
#define TXT(F, O, V) do { const std::string v_ = (V); s.F = v_; g.Txt(O, v_); } while (0)
#define BOOL(F, O, V) do { const bool v_ = (V); s.F = v_; g.Bool(O, v_); } while (0)
#define REAL(F, O, V) do { const long double v_ = (V); s.F = v_; g.Real(O, v_); } while (0)

// Each offset is a byte no field covers: Strasse 168 + 51 = 219 lies before PLZ at 220, FamStand
// 479 + 11 = 490 leaves 490 and 491 before 492, Reserve472 1138 + 51 = 1189 leaves 1189 to 1191
// before 1192, and the last text at 2368 + 51 = 2419 leaves the final byte.
const std::set<std::size_t> kPersonalPadding{219, 490, 491, 1189, 1190, 1191, 2419};

// Neighbouring fields get different values, so an encoder that writes a field at the wrong offset
// changes golden bytes.
Personalsatz PersonalsatzBeispiel(Golden& g) {
    Personalsatz s;
    I32(PersonalNr, 0, 4711);
    TXT(SVNr, 4, "1237010180");
    TXT(Reserve037, 55, "R037");
    TXT(Vorname, 66, "Anna");
    TXT(FamName, 117, "Müller");
    TXT(Strasse, 168, "Hauptstraße 1");
    I32(PLZ, 220, 1010);
    TXT(Ort, 224, "Wien");
    TXT(Telefon, 275, "01/234");
    TXT(Bank, 326, "BKAUATWW");
    TXT(BankKtoNr, 377, "AT611904300234573201");
    TXT(EldaReferenzNr, 428, "17");
    // With 10 bytes the text ends at byte 489, right before the padding at 490.
    TXT(FamStand, 479, "verheirat.");  // exactly 10
    I32(SozialeStellung, 492, 3);
    TXT(Staat, 496, "A");
    TXT(Beruf, 547, "Tischlerin");
    BOOL(Exekution, 598, true);
    TXT(EinAustrittsDatum, 599, "01.02.2018-31.12.2018");
    TXT(SVNrPartner, 650, "2345010170");
    BOOL(BezugGehalt, 701, true);
    BOOL(BezugStundenlohn, 702, false);
    BOOL(Reserve2BF, 703, true);
    REAL(Gehalt, 704, 2000);
    REAL(UeberstdSatz, 710, 18.5);
    TXT(Beitragsgruppe, 716, "D1");
    BOOL(KU, 767, true);
    BOOL(WF, 768, false);
    BOOL(LK, 769, true);
    BOOL(SW, 770, false);
    BOOL(EF, 771, true);
    BOOL(IE, 772, false);
    BOOL(NB, 773, true);
    REAL(Pendlerpauschale, 774, 58);
    REAL(UrlaubsAnspruch, 780, 25);
    REAL(RestUrlaub, 786, 12.25);
    REAL(ZeitKonto, 792, -3.5);
    TXT(Bemerkungen, 798, std::string(100, 'B'));  // full capacity
    BOOL(UeberwiegNachtarbeit, 899, false);
    BOOL(Alleinerzieher, 900, true);
    BOOL(Alleinverdiener, 901, false);
    BOOL(Kaernten, 902, true);
    BOOL(Reserve387, 903, false);
    REAL(Zulage, 904, 150);
    REAL(Freibetrag, 910, 11);
    REAL(SVFreibetr, 916, 12);
    REAL(Sachbezuege, 922, 13);
    REAL(FreibetrLtMitteilg, 928, 14);
    TXT(Reserve3A6, 934, "R3A6");
    TXT(AdresseLand, 985, "A");
    TXT(Reserve40C, 1036, "R40C");
    TXT(Reserve43F, 1087, "R43F");
    TXT(Reserve472, 1138, "R472");
    I32(AnzahlKinder, 1192, 2);
    I32(gehoertZuStandort, 1196, 7);
    I32(Kostenstelle, 1200, 42);
    I32(ArtDesLohnzettels, 1204, 1);
    I32(Reserve4B8, 1208, -8);
    I32(WERK, 1212, 5);
    I32(UEBMO, 1216, 6);
    I32(VonTag, 1220, 3);
    I32(BisTag, 1224, 28);
    // The 16 ints take bytes 1228 to 1291, and the reals start at 1292.
    for (int i = 0; i < 16; ++i) I32(Reserve4CC[i], 1228 + 4 * i, 100 + i);
    REAL(beitrGrundlVorAltZeilz, 1292, 21);
    REAL(LandarbFrei, 1298, 22);
    REAL(SonstSteuerfr, 1304, 23);
    REAL(AuslandsTaet, 1310, 24);
    REAL(freiwillBeitr, 1316, 25);
    REAL(Aufrollung, 1322, 26);
    REAL(Teilentgelt, 1328, 27);
    REAL(TageTeilentgelt, 1334, 28);
    REAL(DbDzKommStFreierBetrag, 1340, 29);
    REAL(MehrstdSatz, 1346, 30);
    REAL(MehrstdZuschlag, 1352, 31);
    REAL(Zukunftssicherung, 1358, 32);
    REAL(AuslPensDG, 1364, 33);
    REAL(ENTW, 1370, 34);
    REAL(PREI, 1376, 35);
    REAL(Reserve566, 1382, 36);
    REAL(BPEND, 1388, 37);
    REAL(Reserve572, 1394, 38);
    REAL(BSROL, 1400, 39);
    REAL(Reserve57E, 1406, 40);
    // The 20 reals take 120 bytes, from 1412 to 1531, and the bools start at 1532.
    for (int i = 0; i < 20; ++i) REAL(Reserve584[i], 1412 + 6 * i, 200 + i);
    BOOL(BMVG, 1532, true);
    BOOL(Arbeiter, 1533, false);
    BOOL(weiblich, 1534, true);
    BOOL(Teilzeit, 1535, false);
    BOOL(freierDN, 1536, true);
    BOOL(Geringf, 1537, false);
    BOOL(SZanspruch, 1538, true);
    BOOL(SZohneAllgBeitr, 1539, false);
    BOOL(ueberSechzig, 1540, true);
    BOOL(GeschaeftsFuehrer, 1541, false);
    BOOL(DNabgemeldet, 1542, true);
    BOOL(EPAB, 1543, false);
    BOOL(JSmanuell, 1544, true);
    BOOL(HalbPvBeitrag, 1545, false);
    for (int i = 0; i < 6; ++i) BOOL(Reserve60A[i], 1546 + i, i % 2 == 0);
    TXT(SVtraeger, 1552, "11");
    TXT(mBSGR, 1603, "B001");
    TXT(mERGB, 1654, "N14");
    TXT(mREFU, 1705, "REFU");
    TXT(mREFV, 1756, "REFV");
    TXT(mVERG, 1807, "1");
    TXT(StrReserve10, 1858, "S10");
    TXT(StrReserve011, 1909, "S011");
    TXT(StrReserve022, 1960, "S022");
    // 12 + 38 characters fill the 50-byte column.
    TXT(ZuAbschlaege, 2011, "001000000001" + std::string(38, '0'));
    // The stride is 51 bytes, one length byte plus 50. The seventh entry starts at 2368 and ends
    // at 2418.
    for (int i = 0; i < 7; ++i) TXT(Reserve80E[i], 2062 + 51 * i, "R80E" + std::to_string(i));
    return s;
}

TEST(PersonalsatzGolden, KodiertAnDenDokumentiertenOffsets) {
    Golden g(2420);
    const Personalsatz s = PersonalsatzBeispiel(g);
    // Padding bytes are excluded from the comparison, since the golden buffer holds zeros there
    // whatever the encoder writes.
    const Bytes ist = PersonalsatzKodieren(s);
    EXPECT_EQ(ist.size(), 2420u);
    GleichOhnePadding(ist, g.b, kPersonalPadding);
    // Decoding goes back from the hand-written bytes, so both directions are checked against the
    // same golden buffer.
    EXPECT_EQ(PersonalsatzDekodieren(g.b.data()), s);
}

TEST(PersonalsatzGolden, PaddingUndTextresteSindNichtSignifikant) {
    Golden g(2420);
    const Personalsatz s = PersonalsatzBeispiel(g);
    Bytes b = g.b;
    for (std::size_t p : kPersonalPadding) b[p] = 0xEE;
    // Vorname's length byte is at 66 and "Anna" fills 67 to 70, so 71 is the first byte past the
    // text.
    b[66 + 1 + 4] = 'X';  // behind "Anna"
    // Arbeiter was written as false. The byte 7 must decode as true, which is why the expected
    // record sets Arbeiter.
    b[1533] = 7;          // any non-zero byte is true
    Personalsatz erwartet = s;
    erwartet.Arbeiter = true;
    EXPECT_EQ(PersonalsatzDekodieren(b.data()), erwartet);
}

// Byte 271 follows Beitragsgruppe (220 + 51), 461 follows SonderZlg (410 + 51), 605 follows
// Bemerkungen (504 + 101), 613 follows the bool at 612, and 749 follows AltText (698 + 51).
const std::set<std::size_t> kAbrechnungPadding{271, 461, 605, 613, 749};

Abrechnungssatz AbrechnungssatzBeispiel(Golden& g) {
    Abrechnungssatz s;
    // The golden buffer is already zero here, so this checks that the encoder writes zero at
    // offset 0.
    I32(Reserve1, 0, 0);
    I32(Monat, 4, 8);
    I32(Jahr, 8, 2018);
    I32(PersonalNr, 12, 4711);
    TXT(FamName, 16, "Müller");
    TXT(Ort, 67, "Wien");
    TXT(Bank, 118, "BKAUATWW");
    TXT(BankKtoNr, 169, "AT611904300234573201");
    TXT(Beitragsgruppe, 220, "D1");
    // Real fields get distinct values 1, 2, 3, ... in table order, a few special ones.
    long double n = 0;
    // Gehalt, Brutto, BetragDNAnteil, NettoBetrag and a few others take fixed values and leave the
    // counter n untouched.
    REAL(Gehalt, 272, 2000);
    REAL(Stundenlohn, 278, ++n);
    REAL(Zulage, 284, ++n);
    REAL(Normalstunden, 290, ++n);
    REAL(Mehrstunden, 296, ++n);
    REAL(Ueberstunden50, 302, ++n);
    REAL(Ueberstunden100, 308, ++n);
    REAL(Urlaubstunden, 314, ++n);
    REAL(Fehlstunden, 320, ++n);
    REAL(LohnNormalstunden, 326, ++n);
    REAL(LohnGehaltMehrstunden, 332, ++n);
    REAL(LohnGehaltUeberstunden50, 338, ++n);
    REAL(LohnGehaltUeberstunden100, 344, ++n);
    REAL(LohnUrlaubstunden, 350, ++n);
    REAL(LohnFehlstunden, 356, ++n);
    REAL(Brutto, 362, 2000);
    REAL(SVBeitragsgrundlage, 368, ++n);
    // 362.25 sets fraction bits that the whole-number counter values never reach.
    REAL(BetragDNAnteil, 374, 362.25);
    REAL(DN_KU, 380, ++n);
    REAL(DN_WF, 386, ++n);
    REAL(DN_LK, 392, ++n);
    REAL(DN_SW, 398, ++n);
    REAL(Sonderzahlung, 404, ++n);
    TXT(SonderZlg, 410, "Sonderzahlung");
    // This negative amount sets the sign bit in the field's last byte.
    REAL(SVBeitragsGrundlageSonderzahlung, 462, -120);
    REAL(BetragDNAnteilSonderZ, 468, ++n);
    REAL(DN_LK_SZ, 474, ++n);
    REAL(DN_SW_SZ, 480, ++n);
    REAL(BruttoGesamt, 486, ++n);
    REAL(SV_AbzGes, 492, ++n);
    REAL(Freibetr, 498, ++n);
    TXT(Bemerkungen, 504, std::string(100, 'b'));
    REAL(GrundlageLST, 606, ++n);
    BOOL(Alleinverdiener, 612, true);
    REAL(LohnsteuerBetrag, 614, ++n);
    REAL(NettoBetrag, 620, 1419.5);
    REAL(Spesenersatz, 626, ++n);
    REAL(Vorschuss, 632, ++n);
    REAL(Auszahlungsbetrag, 638, ++n);
    REAL(BeitragssatzSZ, 644, ++n);
    REAL(DNAnteil, 650, ++n);
    REAL(GrundlageKU, 656, ++n);
    REAL(GrundlageWF, 662, ++n);
    REAL(GrundlageLK, 668, ++n);
    REAL(GrundlageSW, 674, ++n);
    REAL(BeitragssatzLfd, 680, ++n);
    REAL(GrundlageIE, 686, ++n);
    REAL(GrundlageNB, 692, ++n);
    TXT(AltText, 698, "alt");
    REAL(AltBetrag, 750, ++n);
    REAL(Krankensch, 756, ++n);
    REAL(SachbezuegeAbre, 762, ++n);
    REAL(LstFreibetragSZ, 768, ++n);
    REAL(SZSVfrei, 774, ++n);
    REAL(Sueberschreitung, 780, ++n);
    REAL(InnerhSechstel, 786, ++n);
    REAL(InnerhSechstelSVfrei, 792, ++n);
    REAL(SonstSZ, 798, ++n);
    REAL(SonstSZSV, 804, ++n);
    // n is incremented first and then negated, so this field gets minus the next counter value.
    REAL(SonstSZLST, 810, -(++n));
    REAL(SVFreibetrag, 816, ++n);
    REAL(LstGesamt, 822, ++n);
    REAL(LstSZ, 828, ++n);
    REAL(GrundlLstSZ, 834, ++n);
    REAL(SV_DN_Gesamt, 840, ++n);
    REAL(SV_DN_SZ_Gesamt, 846, ++n);
    REAL(FreibetrLtMitteilg, 852, ++n);
    REAL(NormArbeitszeit, 858, ++n);
    REAL(fiktiveBMG, 864, ++n);
    // A zero real leaves the field as six zero bytes.
    REAL(ReserveBetrag1, 870, 0);
    BOOL(GeschaeftsFuehrer, 876, true);
    BOOL(ueberSechzig, 877, false);
    BOOL(ohneFreibSZ, 878, true);
    BOOL(HalbPvBeitrag, 879, false);
    BOOL(BMVGmanuell, 880, true);
    BOOL(LstManuell, 881, false);
    BOOL(KEUE, 882, true);
    // The flags at indices 1, 4, 7 and 10 are true, and the 13 flags end at 895, before the text
    // at 896.
    for (int i = 0; i < 13; ++i) BOOL(ReserveSchalter[i], 883 + i, i % 3 == 1);
    TXT(SZSVfreiText, 896, "SZ SV frei");
    TXT(SonstSZText, 947, "Sonstige SZ");
    TXT(Vorname, 998, "Anna");
    // Index 9 fills its 50-byte column. Ten entries of 51 bytes end at 1558, just before 1559.
    for (int i = 0; i < 10; ++i) TXT(Lohnarten[i], 1049 + 51 * i, i == 9 ? std::string(50, 'L') : "LA" + std::to_string(i));
    TXT(AMPFG_RueckVerrGruppe, 1559, "AG1");
    TXT(AMPFG_RueckVerrGruppe_SZ, 1610, "AG2");
    TXT(mBSGR, 1661, "B001");
    TXT(mERGB, 1712, "N14");
    TXT(mVERG, 1763, "1");
    TXT(AbZu, 1814, std::string(50, '0'));
    // An empty text writes only a zero length byte.
    TXT(ReserveText1, 1865, "");
    I32(Teilabrechnung, 1916, 2);
    I32(gehoertZuStandort, 1920, 7);
    I32(SozialeStellung, 1924, 3);
    I32(Kostenstelle, 1928, 42);
    I32(SV_Lohn_Tage, 1932, 30);
    I32(VonDatum, 1936, 3);
    I32(BisDatum, 1940, 28);
    I32(VVON, 1944, 1);
    // The reserve ints hold -1 to -12, so every one is negative and different from the others.
    for (int i = 0; i < 12; ++i) I32(ReserveZahlen[i], 1948 + 4 * i, -(i + 1));
    REAL(ueberMaxSVBeitrGrdlSZ, 1996, ++n);
    REAL(BMVGbetrag, 2002, ++n);
    REAL(Ueberstunden200, 2008, ++n);
    REAL(LohnGehaltUeberstunden200, 2014, ++n);
    REAL(davonNachtZuschl, 2020, ++n);
    REAL(LandarbFrei, 2026, ++n);
    REAL(SonstSteuerfr, 2032, ++n);
    REAL(AuslandsTaet, 2038, ++n);
    REAL(freiwillBeitr, 2044, ++n);
    REAL(Teilentgelt, 2050, ++n);
    REAL(TageTeilentgelt, 2056, ++n);
    REAL(DbDzKommStFreierBetrag, 2062, ++n);
    REAL(MVzuschlag, 2068, ++n);
    REAL(ServiceEntgelt_eCard, 2074, ++n);
    REAL(Freibetrag, 2080, ++n);
    REAL(MehrstdSatz, 2086, ++n);
    REAL(MehrstdZuschlag, 2092, ++n);
    REAL(BMVGUebertragungsBetrag, 2098, ++n);
    REAL(Zukunftssicherung, 2104, ++n);
    REAL(Ueberstunden75, 2110, ++n);
    REAL(LohnGehaltUeberstunden75, 2116, ++n);
    REAL(AuslPensDG, 2122, ++n);
    REAL(AMPFG_RueckVerrBetrag, 2128, ++n);
    REAL(AMPFG_RueckVerrBetrag_SZ, 2134, ++n);
    REAL(AMPFG_SVGrundlage, 2140, ++n);
    REAL(AMPFG_SVGrundlage_SZ, 2146, ++n);
    REAL(ZeitKontoStd, 2152, ++n);
    REAL(UrlaubsKontoTage, 2158, ++n);
    REAL(Exekution, 2164, ++n);
    REAL(Jahressechstel, 2170, ++n);
    REAL(J6_reduktion, 2176, ++n);
    REAL(UU_BeitrGrdlUnbezUrlaub, 2182, ++n);
    REAL(SA_SZ_Altersteilzeit, 2188, ++n);
    REAL(SW_DiffBeitrGrundl, 2194, ++n);
    REAL(EH_DiffBeitrGrundl, 2200, ++n);
    REAL(AA_Aufloesungsabgabe, 2206, ++n);
    REAL(BE_BeitragspflEinmalzahlung, 2212, ++n);
    // The last real ends at 2218 + 18 = 2236, the record size, so this record has no trailing
    // padding.
    for (int i = 0; i < 3; ++i) REAL(ReserveBetraege[i], 2218 + 6 * i, ++n);
    return s;
}

TEST(AbrechnungssatzGolden, KodiertAnDenDokumentiertenOffsets) {
    // 2236 bytes is the payroll record size, the end of the last reserve real.
    Golden g(2236);
    const Abrechnungssatz s = AbrechnungssatzBeispiel(g);
    const Bytes ist = AbrechnungssatzKodieren(s);
    EXPECT_EQ(ist.size(), 2236u);
    GleichOhnePadding(ist, g.b, kAbrechnungPadding);
    EXPECT_EQ(AbrechnungssatzDekodieren(g.b.data()), s);
}

// Only padding is varied here; this test does not change the bytes after a text's length.
TEST(AbrechnungssatzGolden, PaddingIstNichtSignifikant) {
    Golden g(2236);
    const Abrechnungssatz s = AbrechnungssatzBeispiel(g);
    Bytes b = g.b;
    for (std::size_t p : kAbrechnungPadding) b[p] = 0xEE;
    EXPECT_EQ(AbrechnungssatzDekodieren(b.data()), s);
}

#undef I32
#undef TXT
#undef BOOL
#undef REAL

// The expected string shows the columns: number 3 wide and right-aligned, quantity 8 wide and
// right-aligned, text 25 wide and left-aligned, amount 8 wide and right-aligned, three flags as
// '1' or '0', then three spaces, for 3 + 8 + 25 + 8 + 3 + 3 = 50.
TEST(Lohnartzeile, PackenNachBeispiel) {
    const std::string z = LohnartzeilePacken("7", "1,5", "Stunde", "100,00", true, true, false);
    // "Stunde" plus 19 spaces fills the 25-character text column.
    EXPECT_EQ(z, "  7" "     1,5" "Stunde" + std::string(19, ' ') + "  100,00" "110" "   ");
    EXPECT_EQ(z.size(), 50u);
    // Longer texts are cut to their column width.
    EXPECT_EQ(LohnartzeilePacken("1234", "123456789", std::string(30, 't'), "987654321", false, false, true),
              "123" "12345678" + std::string(25, 't') + "98765432" "001" "   ");
}

// Each case pairs a line with the fields it should give. A missing number, quantity or amount
// reads as "0", and a cut-off text column reads as empty. "12-" reads as 12, "abc" in the number
// column reads as "0", and a flag character other than '1' reads as false.
TEST(Lohnartzeile, Entpacken) {
    const std::string voll = LohnartzeilePacken("7", "1,5", "Stunde", "100,00", true, false, true);
    struct Fall {
        std::string zeile;
        Lohnartfelder erwartet;
    } faelle[] = {
        {voll, {"7", "1,5", "Stunde", "100,00", true, false, true}},
        {"", {"0", "0", "0", "0", false, false, false}},
        // 40 characters: no rate, no flags.
        {voll.substr(0, 40), {"7", "1,5", "Stunde", "0", false, false, false}},
        // 10 characters: the quantity column is incomplete and not read.
        {voll.substr(0, 10), {"7", "0", "", "0", false, false, false}},
        {"  7     12-" + std::string(25, ' ') + "      - " "111", {"7", "12", "", "0", true, true, true}},
        {"abc" "  EUR 5." + std::string(25, ' ') + "       ," "1x1", {"0", "5.", "", "0", true, false, true}},
        // Beyond 50 characters nothing counts.
        {voll + "ZZZZ", {"7", "1,5", "Stunde", "100,00", true, false, true}},
    };
    // Each case's line is printed in quotes on failure, which makes leading and trailing spaces
    // visible.
    for (const auto& f : faelle) EXPECT_EQ(LohnartzeileEntpacken(f.zeile), f.erwartet) << '"' << f.zeile << '"';
}

}  // namespace
}  // namespace qz
