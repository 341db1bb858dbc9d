#pragma once
// The employee record of "<employer>.PER" (2420 bytes, natural alignment).
// The location file "<employer>.STO" holds records of the same layout.
// Fields named Reserve... hold no data; they are carried as read.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/fields.h"
#include "core/real48.h"

namespace qz {

constexpr std::size_t kPersonalsatzGroesse = 2420;
// The older layout: bytes 0 to 933 (PersonalNr to FreibetrLtMitteilg) as today.
constexpr std::size_t kPersonalsatzAltGroesse = 1212;
constexpr std::size_t kPersonalsatzAltUebernommen = 934;

struct Personalsatz {
    std::int32_t PersonalNr = 0;          //    0
    std::string SVNr;                     //    4 s[50]
    std::string Reserve037;               //   55 s[10]
    std::string Vorname;                  //   66 s[50]
    std::string FamName;                  //  117 s[50]
    std::string Strasse;                  //  168 s[50]
    std::int32_t PLZ = 0;                 //  220
    std::string Ort;                      //  224 s[50]
    std::string Telefon;                  //  275 s[50]
    std::string Bank;                     //  326 s[50]
    std::string BankKtoNr;                //  377 s[50]
    std::string EldaReferenzNr;           //  428 s[50]
    std::string FamStand;                 //  479 s[10]
    std::int32_t SozialeStellung = 0;     //  492
    std::string Staat;                    //  496 s[50]
    std::string Beruf;                    //  547 s[50]
    bool Exekution = false;               //  598
    std::string EinAustrittsDatum;        //  599 s[50]
    std::string SVNrPartner;              //  650 s[50]
    bool BezugGehalt = false;             //  701
    bool BezugStundenlohn = false;        //  702
    bool Reserve2BF = false;              //  703
    Real48 Gehalt;                        //  704
    Real48 UeberstdSatz;                  //  710
    std::string Beitragsgruppe;           //  716 s[50]
    bool KU = false;                      //  767
    bool WF = false;                      //  768
    bool LK = false;                      //  769
    bool SW = false;                      //  770
    bool EF = false;                      //  771
    bool IE = false;                      //  772
    bool NB = false;                      //  773
    Real48 Pendlerpauschale;              //  774
    Real48 UrlaubsAnspruch;               //  780
    Real48 RestUrlaub;                    //  786
    Real48 ZeitKonto;                     //  792
    std::string Bemerkungen;              //  798 s[100]
    bool UeberwiegNachtarbeit = false;    //  899
    bool Alleinerzieher = false;          //  900
    bool Alleinverdiener = false;         //  901
    bool Kaernten = false;                //  902
    bool Reserve387 = false;              //  903
    Real48 Zulage;                        //  904
    Real48 Freibetrag;                    //  910
    Real48 SVFreibetr;                    //  916
    Real48 Sachbezuege;                   //  922
    Real48 FreibetrLtMitteilg;            //  928
    std::string Reserve3A6;               //  934 s[50]
    std::string AdresseLand;              //  985 s[50]
    std::string Reserve40C;               // 1036 s[50]
    std::string Reserve43F;               // 1087 s[50]
    std::string Reserve472;               // 1138 s[50]
    std::int32_t AnzahlKinder = 0;        // 1192
    std::int32_t gehoertZuStandort = 0;   // 1196
    std::int32_t Kostenstelle = 0;        // 1200
    std::int32_t ArtDesLohnzettels = 0;   // 1204
    std::int32_t Reserve4B8 = 0;          // 1208
    std::int32_t WERK = 0;                // 1212
    std::int32_t UEBMO = 0;               // 1216
    std::int32_t VonTag = 0;              // 1220
    std::int32_t BisTag = 0;              // 1224
    std::array<std::int32_t, 16> Reserve4CC{};  // 1228
    Real48 beitrGrundlVorAltZeilz;        // 1292
    Real48 LandarbFrei;                   // 1298
    Real48 SonstSteuerfr;                 // 1304
    Real48 AuslandsTaet;                  // 1310
    Real48 freiwillBeitr;                 // 1316
    Real48 Aufrollung;                    // 1322
    Real48 Teilentgelt;                   // 1328
    Real48 TageTeilentgelt;               // 1334
    Real48 DbDzKommStFreierBetrag;        // 1340
    Real48 MehrstdSatz;                   // 1346
    Real48 MehrstdZuschlag;               // 1352
    Real48 Zukunftssicherung;             // 1358
    Real48 AuslPensDG;                    // 1364
    Real48 ENTW;                          // 1370
    Real48 PREI;                          // 1376
    Real48 Reserve566;                    // 1382
    Real48 BPEND;                         // 1388
    Real48 Reserve572;                    // 1394
    Real48 BSROL;                         // 1400
    Real48 Reserve57E;                    // 1406
    std::array<Real48, 20> Reserve584{};  // 1412
    bool BMVG = false;                    // 1532
    bool Arbeiter = false;                // 1533
    bool weiblich = false;                // 1534
    bool Teilzeit = false;                // 1535
    bool freierDN = false;                // 1536
    bool Geringf = false;                 // 1537
    bool SZanspruch = false;              // 1538
    bool SZohneAllgBeitr = false;         // 1539
    bool ueberSechzig = false;            // 1540
    bool GeschaeftsFuehrer = false;       // 1541
    bool DNabgemeldet = false;            // 1542
    bool EPAB = false;                    // 1543
    bool JSmanuell = false;               // 1544
    bool HalbPvBeitrag = false;           // 1545
    std::array<bool, 6> Reserve60A{};     // 1546
    std::string SVtraeger;                // 1552 s[50]
    std::string mBSGR;                    // 1603 s[50]
    std::string mERGB;                    // 1654 s[50]
    std::string mREFU;                    // 1705 s[50]
    std::string mREFV;                    // 1756 s[50]
    std::string mVERG;                    // 1807 s[50]
    std::string StrReserve10;             // 1858 s[50]
    std::string StrReserve011;            // 1909 s[50]
    std::string StrReserve022;            // 1960 s[50]
    std::string ZuAbschlaege;             // 2011 s[50]
    std::array<std::string, 7> Reserve80E{};  // 2062 7 x s[50]

    friend bool operator==(const Personalsatz&, const Personalsatz&) = default;
};

// A location of "<employer>.STO": PersonalNr is the location number; Strasse,
// PLZ, Ort the address, Vorname the managing director, Bank the municipal-tax
// number, SVNrPartner the municipality code, AnzahlKinder the number of
// employees, BankKtoNr a further address line.
using Standortsatz = Personalsatz;

// The 2420 bytes of a record (padding and unused text bytes are zero).
Bytes PersonalsatzKodieren(const Personalsatz& satz);
// Reads a record from 2420 bytes.
Personalsatz PersonalsatzDekodieren(const std::uint8_t* bytes);
// True when every text length and Boolean of the fields lying wholly within
// the first `laenge` bytes is valid (lengths within capacity, Booleans 0 or 1):
// tells the layout of a file to be converted.
bool PersonalsatzPlausibel(const std::uint8_t* bytes, std::size_t laenge = kPersonalsatzGroesse);

}  // namespace qz
