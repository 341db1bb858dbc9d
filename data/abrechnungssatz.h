#pragma once
// The payroll record of "<employer>.ABR" (2236 bytes, natural alignment).
// Key: Monat, Jahr, PersonalNr, Teilabrechnung. Fields marked "copy" hold the
// employee's field of the same name at the time of the calculation.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/fields.h"
#include "core/real48.h"

namespace qz {

constexpr std::size_t kAbrechnungssatzGroesse = 2236;
// The older layout: bytes 0 to 863 and 896 to 1048 as today.
constexpr std::size_t kAbrechnungssatzAltGroesse = 1916;

// Offset of wage-type line n (1 to 10) and the number of lines.
constexpr std::size_t kLohnartenOffset = 1049;
constexpr std::size_t kLohnartenAnzahl = 10;

struct Abrechnungssatz {
    std::int32_t Reserve1 = 0;                 //    0
    std::int32_t Monat = 0;                    //    4 key
    std::int32_t Jahr = 0;                     //    8 key
    std::int32_t PersonalNr = 0;               //   12 key
    std::string FamName;                       //   16 s[50] copy
    std::string Ort;                           //   67 s[50] copy
    std::string Bank;                          //  118 s[50] copy
    std::string BankKtoNr;                     //  169 s[50] copy
    std::string Beitragsgruppe;                //  220 s[50] copy
    Real48 Gehalt;                             //  272 copy
    Real48 Stundenlohn;                        //  278 copy of UeberstdSatz
    Real48 Zulage;                             //  284 copy
    Real48 Normalstunden;                      //  290
    Real48 Mehrstunden;                        //  296
    Real48 Ueberstunden50;                     //  302
    Real48 Ueberstunden100;                    //  308
    Real48 Urlaubstunden;                      //  314
    Real48 Fehlstunden;                        //  320
    Real48 LohnNormalstunden;                  //  326
    Real48 LohnGehaltMehrstunden;              //  332
    Real48 LohnGehaltUeberstunden50;           //  338
    Real48 LohnGehaltUeberstunden100;          //  344
    Real48 LohnUrlaubstunden;                  //  350
    Real48 LohnFehlstunden;                    //  356
    Real48 Brutto;                             //  362
    Real48 SVBeitragsgrundlage;                //  368
    Real48 BetragDNAnteil;                     //  374
    Real48 DN_KU;                              //  380
    Real48 DN_WF;                              //  386
    Real48 DN_LK;                              //  392
    Real48 DN_SW;                              //  398
    Real48 Sonderzahlung;                      //  404
    std::string SonderZlg;                     //  410 s[50]
    Real48 SVBeitragsGrundlageSonderzahlung;   //  462
    Real48 BetragDNAnteilSonderZ;              //  468
    Real48 DN_LK_SZ;                           //  474
    Real48 DN_SW_SZ;                           //  480
    Real48 BruttoGesamt;                       //  486
    Real48 SV_AbzGes;                          //  492
    Real48 Freibetr;                           //  498
    std::string Bemerkungen;                   //  504 s[100] copy
    Real48 GrundlageLST;                       //  606
    bool Alleinverdiener = false;              //  612 copy
    Real48 LohnsteuerBetrag;                   //  614
    Real48 NettoBetrag;                        //  620
    Real48 Spesenersatz;                       //  626
    Real48 Vorschuss;                          //  632
    Real48 Auszahlungsbetrag;                  //  638
    Real48 BeitragssatzSZ;                     //  644
    Real48 DNAnteil;                           //  650
    Real48 GrundlageKU;                        //  656
    Real48 GrundlageWF;                        //  662
    Real48 GrundlageLK;                        //  668
    Real48 GrundlageSW;                        //  674
    Real48 BeitragssatzLfd;                    //  680
    Real48 GrundlageIE;                        //  686
    Real48 GrundlageNB;                        //  692
    std::string AltText;                       //  698 s[50]
    Real48 AltBetrag;                          //  750
    Real48 Krankensch;                         //  756
    Real48 SachbezuegeAbre;                    //  762
    Real48 LstFreibetragSZ;                    //  768
    Real48 SZSVfrei;                           //  774
    Real48 Sueberschreitung;                   //  780
    Real48 InnerhSechstel;                     //  786
    Real48 InnerhSechstelSVfrei;               //  792
    Real48 SonstSZ;                            //  798
    Real48 SonstSZSV;                          //  804
    Real48 SonstSZLST;                         //  810
    Real48 SVFreibetrag;                       //  816
    Real48 LstGesamt;                          //  822
    Real48 LstSZ;                              //  828
    Real48 GrundlLstSZ;                        //  834
    Real48 SV_DN_Gesamt;                       //  840
    Real48 SV_DN_SZ_Gesamt;                    //  846
    Real48 FreibetrLtMitteilg;                 //  852 copy
    Real48 NormArbeitszeit;                    //  858 copy of Pendlerpauschale
    Real48 fiktiveBMG;                         //  864
    Real48 ReserveBetrag1;                     //  870
    bool GeschaeftsFuehrer = false;            //  876 copy
    bool ueberSechzig = false;                 //  877 copy
    bool ohneFreibSZ = false;                  //  878
    bool HalbPvBeitrag = false;                //  879 copy
    bool BMVGmanuell = false;                  //  880
    bool LstManuell = false;                   //  881
    bool KEUE = false;                         //  882
    std::array<bool, 13> ReserveSchalter{};    //  883
    std::string SZSVfreiText;                  //  896 s[50]
    std::string SonstSZText;                   //  947 s[50]
    std::string Vorname;                       //  998 s[50] copy
    std::array<std::string, kLohnartenAnzahl> Lohnarten{};  // 1049 10 x s[50]
    std::string AMPFG_RueckVerrGruppe;         // 1559 s[50]
    std::string AMPFG_RueckVerrGruppe_SZ;      // 1610 s[50]
    std::string mBSGR;                         // 1661 s[50] copy
    std::string mERGB;                         // 1712 s[50] copy
    std::string mVERG;                         // 1763 s[50] copy
    std::string AbZu;                          // 1814 s[50] copy of ZuAbschlaege
    std::string ReserveText1;                  // 1865 s[50]
    std::int32_t Teilabrechnung = 0;           // 1916 key
    std::int32_t gehoertZuStandort = 0;        // 1920 copy
    std::int32_t SozialeStellung = 0;          // 1924 copy
    std::int32_t Kostenstelle = 0;             // 1928 copy
    std::int32_t SV_Lohn_Tage = 0;             // 1932
    std::int32_t VonDatum = 0;                 // 1936 copy of VonTag
    std::int32_t BisDatum = 0;                 // 1940 copy of BisTag
    std::int32_t VVON = 0;                     // 1944
    std::array<std::int32_t, 12> ReserveZahlen{};  // 1948
    Real48 ueberMaxSVBeitrGrdlSZ;              // 1996
    Real48 BMVGbetrag;                         // 2002
    Real48 Ueberstunden200;                    // 2008
    Real48 LohnGehaltUeberstunden200;          // 2014
    Real48 davonNachtZuschl;                   // 2020
    Real48 LandarbFrei;                        // 2026 copy
    Real48 SonstSteuerfr;                      // 2032 copy
    Real48 AuslandsTaet;                       // 2038 copy
    Real48 freiwillBeitr;                      // 2044 copy
    Real48 Teilentgelt;                        // 2050 copy
    Real48 TageTeilentgelt;                    // 2056 copy
    Real48 DbDzKommStFreierBetrag;             // 2062 this payroll's pay free of DB, DZ and municipal tax
    Real48 MVzuschlag;                         // 2068
    Real48 ServiceEntgelt_eCard;               // 2074
    Real48 Freibetrag;                         // 2080 copy
    Real48 MehrstdSatz;                        // 2086 copy
    Real48 MehrstdZuschlag;                    // 2092 copy
    Real48 BMVGUebertragungsBetrag;            // 2098
    Real48 Zukunftssicherung;                  // 2104 copy
    Real48 Ueberstunden75;                     // 2110
    Real48 LohnGehaltUeberstunden75;           // 2116
    Real48 AuslPensDG;                         // 2122 copy
    Real48 AMPFG_RueckVerrBetrag;              // 2128
    Real48 AMPFG_RueckVerrBetrag_SZ;           // 2134
    Real48 AMPFG_SVGrundlage;                  // 2140
    Real48 AMPFG_SVGrundlage_SZ;               // 2146
    Real48 ZeitKontoStd;                       // 2152
    Real48 UrlaubsKontoTage;                   // 2158
    Real48 Exekution;                          // 2164
    Real48 Jahressechstel;                     // 2170
    Real48 J6_reduktion;                       // 2176
    Real48 UU_BeitrGrdlUnbezUrlaub;            // 2182
    Real48 SA_SZ_Altersteilzeit;               // 2188
    Real48 SW_DiffBeitrGrundl;                 // 2194
    Real48 EH_DiffBeitrGrundl;                 // 2200
    Real48 AA_Aufloesungsabgabe;               // 2206
    Real48 BE_BeitragspflEinmalzahlung;        // 2212
    std::array<Real48, 3> ReserveBetraege{};   // 2218

    friend bool operator==(const Abrechnungssatz&, const Abrechnungssatz&) = default;
};

// The 2236 bytes of a record (padding and unused text bytes are zero).
Bytes AbrechnungssatzKodieren(const Abrechnungssatz& satz);
// Reads a record from 2236 bytes.
Abrechnungssatz AbrechnungssatzDekodieren(const std::uint8_t* bytes);
// The same into an existing record (every field is set).
void AbrechnungssatzDekodieren(const std::uint8_t* bytes, Abrechnungssatz& satz);
// True when every text length and Boolean of the fields lying wholly within
// the first `laenge` bytes is valid (lengths within capacity, Booleans 0 or 1).
bool AbrechnungssatzPlausibel(const std::uint8_t* bytes, std::size_t laenge = kAbrechnungssatzGroesse);

}  // namespace qz
