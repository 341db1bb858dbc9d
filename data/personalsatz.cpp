/*
 * Converts the 2420-byte employee record to a Personalsatz and back through one field list,
 * Felder, which names every field with its byte offset. Encoding walks the list with a Schreiber
 * over a zero-filled buffer. Decoding walks it with a Leser into a default record. The
 * plausibility test walks it with a Pruefer over the bytes present. All three share one layout, so
 * a field that is added or moved is changed in Felder alone, at the offset the header gives it.
 */
#include "data/personalsatz.h"

#include "data/feldcodec.h"

namespace qz {
namespace {

// Every field with its offset; S is Personalsatz or const Personalsatz.
template <class S, class V>
void Felder(S& s, V& v) {
    // A Text field takes its capacity plus one byte, so SVNr at 4 with 50 leads to Reserve037 at
    // 55. A Real takes six bytes. An Int32 after a text may skip padding: FamStand ends at 489, so
    // SozialeStellung starts at 492.
    v.Int32(0, s.PersonalNr);
    v.Text(4, 50, s.SVNr);
    v.Text(55, 10, s.Reserve037);
    v.Text(66, 50, s.Vorname);
    v.Text(117, 50, s.FamName);
    v.Text(168, 50, s.Strasse);
    v.Int32(220, s.PLZ);
    v.Text(224, 50, s.Ort);
    v.Text(275, 50, s.Telefon);
    v.Text(326, 50, s.Bank);
    v.Text(377, 50, s.BankKtoNr);
    v.Text(428, 50, s.EldaReferenzNr);
    v.Text(479, 10, s.FamStand);
    v.Int32(492, s.SozialeStellung);
    v.Text(496, 50, s.Staat);
    v.Text(547, 50, s.Beruf);
    v.Bool(598, s.Exekution);
    v.Text(599, 50, s.EinAustrittsDatum);
    v.Text(650, 50, s.SVNrPartner);
    v.Bool(701, s.BezugGehalt);
    v.Bool(702, s.BezugStundenlohn);
    v.Bool(703, s.Reserve2BF);
    v.Real(704, s.Gehalt);
    v.Real(710, s.UeberstdSatz);
    v.Text(716, 50, s.Beitragsgruppe);
    v.Bool(767, s.KU);
    v.Bool(768, s.WF);
    v.Bool(769, s.LK);
    v.Bool(770, s.SW);
    v.Bool(771, s.EF);
    v.Bool(772, s.IE);
    v.Bool(773, s.NB);
    v.Real(774, s.Pendlerpauschale);
    v.Real(780, s.UrlaubsAnspruch);
    v.Real(786, s.RestUrlaub);
    v.Real(792, s.ZeitKonto);
    v.Text(798, 100, s.Bemerkungen);
    v.Bool(899, s.UeberwiegNachtarbeit);
    v.Bool(900, s.Alleinerzieher);
    v.Bool(901, s.Alleinverdiener);
    v.Bool(902, s.Kaernten);
    v.Bool(903, s.Reserve387);
    v.Real(904, s.Zulage);
    v.Real(910, s.Freibetrag);
    v.Real(916, s.SVFreibetr);
    v.Real(922, s.Sachbezuege);
    v.Real(928, s.FreibetrLtMitteilg);
    // From byte 934 on, nothing is taken over from the old 1212-byte layout
    // (kPersonalsatzAltUebernommen).
    v.Text(934, 50, s.Reserve3A6);
    v.Text(985, 50, s.AdresseLand);
    v.Text(1036, 50, s.Reserve40C);
    v.Text(1087, 50, s.Reserve43F);
    v.Text(1138, 50, s.Reserve472);
    v.Int32(1192, s.AnzahlKinder);
    v.Int32(1196, s.gehoertZuStandort);
    v.Int32(1200, s.Kostenstelle);
    v.Int32(1204, s.ArtDesLohnzettels);
    v.Int32(1208, s.Reserve4B8);
    v.Int32(1212, s.WERK);
    v.Int32(1216, s.UEBMO);
    v.Int32(1220, s.VonTag);
    v.Int32(1224, s.BisTag);
    // Array fields are passed whole with their elements in a row: 16 × 4 bytes from 1228 brings
    // the next field to 1292.
    v.Int32(1228, s.Reserve4CC);
    v.Real(1292, s.beitrGrundlVorAltZeilz);
    v.Real(1298, s.LandarbFrei);
    v.Real(1304, s.SonstSteuerfr);
    v.Real(1310, s.AuslandsTaet);
    v.Real(1316, s.freiwillBeitr);
    v.Real(1322, s.Aufrollung);
    v.Real(1328, s.Teilentgelt);
    v.Real(1334, s.TageTeilentgelt);
    v.Real(1340, s.DbDzKommStFreierBetrag);
    v.Real(1346, s.MehrstdSatz);
    v.Real(1352, s.MehrstdZuschlag);
    v.Real(1358, s.Zukunftssicherung);
    v.Real(1364, s.AuslPensDG);
    v.Real(1370, s.ENTW);
    v.Real(1376, s.PREI);
    v.Real(1382, s.Reserve566);
    v.Real(1388, s.BPEND);
    v.Real(1394, s.Reserve572);
    v.Real(1400, s.BSROL);
    v.Real(1406, s.Reserve57E);
    // 20 × 6 bytes from 1412 brings the Booleans to 1532.
    v.Real(1412, s.Reserve584);
    v.Bool(1532, s.BMVG);
    v.Bool(1533, s.Arbeiter);
    v.Bool(1534, s.weiblich);
    v.Bool(1535, s.Teilzeit);
    v.Bool(1536, s.freierDN);
    v.Bool(1537, s.Geringf);
    v.Bool(1538, s.SZanspruch);
    v.Bool(1539, s.SZohneAllgBeitr);
    v.Bool(1540, s.ueberSechzig);
    v.Bool(1541, s.GeschaeftsFuehrer);
    v.Bool(1542, s.DNabgemeldet);
    v.Bool(1543, s.EPAB);
    v.Bool(1544, s.JSmanuell);
    v.Bool(1545, s.HalbPvBeitrag);
    v.Bool(1546, s.Reserve60A);
    v.Text(1552, 50, s.SVtraeger);
    v.Text(1603, 50, s.mBSGR);
    v.Text(1654, 50, s.mERGB);
    v.Text(1705, 50, s.mREFU);
    v.Text(1756, 50, s.mREFV);
    v.Text(1807, 50, s.mVERG);
    v.Text(1858, 50, s.StrReserve10);
    v.Text(1909, 50, s.StrReserve011);
    v.Text(1960, 50, s.StrReserve022);
    v.Text(2011, 50, s.ZuAbschlaege);
    // Seven texts of 51 bytes from 2062 end at byte 2418, leaving byte 2419 as padding.
    v.Text(2062, 50, s.Reserve80E);
}

}  // namespace

Bytes PersonalsatzKodieren(const Personalsatz& satz) {
    // Zero-filled first, so padding and text bytes beyond a string's length stay zero.
    Bytes b(kPersonalsatzGroesse, 0);
    feldcodec::Schreiber w(b.data());
    Felder(satz, w);
    return b;
}

Personalsatz PersonalsatzDekodieren(const std::uint8_t* bytes) {
    // Starts from a default record, which the Leser then fills field by field.
    Personalsatz satz;
    feldcodec::Leser r(bytes);
    Felder(satz, r);
    return satz;
}

bool PersonalsatzPlausibel(const std::uint8_t* bytes, std::size_t laenge) {
    const Personalsatz leer;
    // Input longer than one record is cut to 2420 bytes. With the old 1212 bytes, the last field
    // checked is Reserve4B8 at 1208, because WERK at 1212 lies outside.
    feldcodec::Pruefer p(bytes, laenge < kPersonalsatzGroesse ? laenge : kPersonalsatzGroesse);
    Felder(leer, p);
    return p.Gueltig();
}

}  // namespace qz
