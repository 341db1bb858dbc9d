#pragma once
// The employer master file "<employer>.ADR": Dienstgebersatz records (4136
// bytes, natural alignment) in ascending AdressNummer; record number 1 is
// the employer itself. `DienstgeberDatenLaden` copies the first record
// numbered 1 into the program-wide texts `Dienstgeberdaten` that reports and
// ELDA writers read.
//
// Layout (every byte not named here is a reserve or padding, written as 0):
//      4 s[161] Anrede (at most 80 characters are stored by the window)
//    166 s[80] Name            409 s[80] Strasse         490 s[80] Landeskennung
//    572 int32 Plz             576 s[80] Ort             657 s[80] Telefon
//    738 s[80] EMail           819 s[80] BeitragsKontonummer
//   1062 s[80] Steuernummer    1143 s[80] Versicherungstraeger
//   1224 s[80] VersTraegerCode 1872 s[80] DvrNummer      1953 s[80] Gemeindekennziffer
//   2034 s[80] UebermittlerSteuernummer                  3087 s[80] FinanzamtNr
//   3574 uint16 AdressNummer
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/fields.h"

namespace qz {

inline constexpr std::size_t kDienstgebersatzGroesse = 4136;

struct Dienstgebersatz {
    std::string Anrede;                    //    4 s[161]
    std::string Name;                      //  166 s[80]
    std::string Strasse;                   //  409 s[80]
    std::string Landeskennung;             //  490 s[80]
    std::int32_t Plz = 0;                  //  572
    std::string Ort;                       //  576 s[80]
    std::string Telefon;                   //  657 s[80]
    std::string EMail;                     //  738 s[80]
    std::string BeitragsKontonummer;       //  819 s[80]
    std::string Steuernummer;              // 1062 s[80]
    std::string Versicherungstraeger;      // 1143 s[80]
    std::string VersTraegerCode;           // 1224 s[80]
    std::string DvrNummer;                 // 1872 s[80]
    std::string Gemeindekennziffer;        // 1953 s[80]
    std::string UebermittlerSteuernummer;  // 2034 s[80]
    std::string FinanzamtNr;               // 3087 s[80]
    std::uint16_t AdressNummer = 0;        // 3574
};

Bytes DienstgebersatzKodieren(const Dienstgebersatz& satz);
Dienstgebersatz DienstgebersatzDekodieren(const std::uint8_t* satz);
// Texts empty, numbers 0.
void DienstgebersatzLeeren(Dienstgebersatz& satz);

// "<basis>.ADR" (DienstgeberDateiName).
std::string AdressDateiName(std::string_view basis);

inline const std::string kMeldungDienstgeberDatenFehlen = "Dienstgeber-Daten nicht verfügbar!";

// When "<basis>.ADR" exists: vorhanden := false, then true when a record has
// that number. When it does not exist, vorhanden is left as it is.
void AdresseNummerVorhanden(std::string_view basis, std::uint16_t nummer, bool& vorhanden);
// Replaces the first record with the same AdressNummer (the one the readers
// take). "Dienstgeber-Daten nicht verfügbar!" when the file does not exist.
// True when stored.
bool AdresseAendern(std::string_view basis, const Dienstgebersatz& satz);
// Inserts after the last record (in file order) with a smaller number
// (unsigned comparison). Number 0: "Adresse mit Nummer: 0 kann nicht angelegt
// werden!"; an existing number is refused silently; a missing file:
// "Dienstgeber-Daten nicht verfügbar!". True when inserted.
bool AdresseAnlegen(std::string_view basis, const Dienstgebersatz& satz);
// How a save of the master-data window ended (AdresseSichern).
enum class Adressspeicherung {
    Gespeichert,
    Geaendert,  // another program stored the record meanwhile: nothing written, nothing shown
    Abgelehnt,  // refused with its message (file missing or in use, number 0)
};
// The window's save: `satz` replaces the first record with its number (or is
// inserted as AdresseAnlegen inserts when there is none), under the file's
// lock, only while that record is still the one the window loaded:
// `geladen` as DienstgebersatzKodieren gave it when the window read it,
// empty when it found none (compared as decoded).
Adressspeicherung AdresseSichern(std::string_view basis, const Dienstgebersatz& satz, const Bytes& geladen);
// The first record numbered 1 of "<basis>.ADR"; false (satz cleared) when
// there is none. A missing or unreadable file raises EInOutError.
bool DienstgebersatzLesen(std::string_view basis, Dienstgebersatz& satz);

// The employer's texts as the reports and ELDA writers read them; empty
// (postcode "0") until loaded.
struct DienstgeberTexte {
    std::string DGAnrede;
    std::string DGName;
    std::string DGStrasse;
    std::string DGLandeskennung;
    std::string DGPlz = "0";
    std::string DGOrt;
    std::string DGTelefon;
    std::string DGEMail;
    std::string DGBeitragsKontonummer;
    std::string DGSteuernummer;
    std::string DGVersicherungstraeger;
    std::string DGVersTraegerCode;
    std::string DGDvrNummer;
    std::string DGGemeindekennziffer;
    std::string DGUebermittlerSteuernummer;
    std::string DGFinanzamtNr;
};

// Changed only by DienstgeberDatenLaden.
inline DienstgeberTexte Dienstgeberdaten;

// The name the master-data window proposes when the employer has no record
// 1 yet; set by the caller before it opens the window.
inline std::string AdresseNameVorgabe;

DienstgeberTexte DienstgeberTexteAus(const Dienstgebersatz& satz);
// Loads Dienstgeberdaten from the first record numbered 1 of
// "<AktuellerDienstgeber>.ADR" (cleared texts when there is none). A missing
// file raises EInOutError (the error box ends the command).
void DienstgeberDatenLaden();

}  // namespace qz
