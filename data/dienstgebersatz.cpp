/*
 * Turns the employer master records of "<employer>.ADR" into Dienstgebersatz values and back, and
 * reads, inserts and replaces them in the file. One field table, Felder, drives both the writer
 * and the reader, so encoding and decoding use the same offsets; AdressNummer is kept separately
 * as a 16-bit value. Each change goes through Umschreiben: a lambda receives the current records
 * under the file's lock and builds the new bytes, or returns false to leave the file as it is. The
 * records stay sorted by number, and when a number occurs more than once the first record in file
 * order wins. DienstgeberDatenLaden copies record 1 of the current employer into the program-wide
 * texts.
 */
#include "data/dienstgebersatz.h"

#include "core/errors.h"
#include "core/files.h"
#include "core/numconv.h"
#include "data/aktueller_dienstgeber.h"
#include "data/dienstgeber.h"
#include "data/feldcodec.h"
#include "data/satzdatei.h"
#include "ui/dialogs.h"

namespace qz {
namespace {

constexpr std::size_t kGroesse = kDienstgebersatzGroesse;
// The number is read and written apart from Felder, with LiesUInt16 and SchreibUInt16 at this
// offset.
constexpr std::size_t kNummer = 3574;  // offset of AdressNummer

// Instantiated with feldcodec::Schreiber to encode and with feldcodec::Leser to decode, so a field
// added here is handled the same way in both directions; each call gives offset, length and
// member.
template <class S, class V>
void Felder(S& s, V& v) {
    v.Text(4, 161, s.Anrede);
    v.Text(166, 80, s.Name);
    v.Text(409, 80, s.Strasse);
    v.Text(490, 80, s.Landeskennung);
    v.Int32(572, s.Plz);
    v.Text(576, 80, s.Ort);
    v.Text(657, 80, s.Telefon);
    v.Text(738, 80, s.EMail);
    v.Text(819, 80, s.BeitragsKontonummer);
    v.Text(1062, 80, s.Steuernummer);
    v.Text(1143, 80, s.Versicherungstraeger);
    v.Text(1224, 80, s.VersTraegerCode);
    v.Text(1872, 80, s.DvrNummer);
    v.Text(1953, 80, s.Gemeindekennziffer);
    v.Text(2034, 80, s.UebermittlerSteuernummer);
    v.Text(3087, 80, s.FinanzamtNr);
}

// Reads the number of record i at the same offset within that record's 4136 bytes.
std::uint16_t Nummer(const Satzbytes& s, std::size_t i) { return LiesUInt16(s.Satz(i), kNummer); }

// Rewrites the file under its lock; shows the message when it is held.
template <class F>
bool Umschreiben(const std::string& name, F aendern) {
    // Only Geschrieben counts as success; a held lock also shows the "in use" message, and any
    // other outcome returns false with no message.
    const Umschreibung u = SatzdateiUmschreiben(name, kGroesse, aendern);
    if (u == Umschreibung::Gesperrt) DateiVerwendetMelden(name);
    return u == Umschreibung::Geschrieben;
}

// Index of the first record numbered `nummer`, Anzahl() when there is none.
std::size_t ErsterTreffer(const Satzbytes& s, std::uint16_t nummer) {
    // A linear search in file order: for the numbers [1, 3, 3] a search for 3 gives index 1.
    for (std::size_t i = 0; i < s.Anzahl(); ++i)
        if (Nummer(s, i) == nummer) return i;
    return s.Anzahl();
}

// The records are kept in ascending number: a new one goes after the last
// record (in file order) with a smaller number.
void Einsortieren(const Satzbytes& s, const Bytes& satz, std::uint16_t nummer, Bytes& neu) {
    // For the numbers [1, 5, 3], inserting 4 sets the position to 1 after the first record and to
    // 3 after the last, so the new record goes at the end: [1, 5, 3, 4]. The byte offset is that
    // position times the record size.
    std::size_t position = 0;
    for (std::size_t i = 0; i < s.Anzahl(); ++i)
        if (Nummer(s, i) < nummer) position = i + 1;
    neu = s.daten;
    neu.insert(neu.begin() + static_cast<std::ptrdiff_t>(position * kGroesse), satz.begin(), satz.end());
}

}  // namespace

Bytes DienstgebersatzKodieren(const Dienstgebersatz& satz) {
    // Starts from zeros, so every byte that Felder does not name is written as 0.
    Bytes b(kGroesse, 0);
    feldcodec::Schreiber w(b.data());
    Felder(satz, w);
    SchreibUInt16(b.data(), kNummer, satz.AdressNummer);
    return b;
}

// satz must point at a whole record of kDienstgebersatzGroesse bytes.
Dienstgebersatz DienstgebersatzDekodieren(const std::uint8_t* satz) {
    Dienstgebersatz s;
    feldcodec::Leser r(satz);
    Felder(s, r);
    s.AdressNummer = LiesUInt16(satz, kNummer);
    return s;
}

void DienstgebersatzLeeren(Dienstgebersatz& satz) { satz = Dienstgebersatz{}; }

std::string AdressDateiName(std::string_view basis) { return DienstgeberDateiName(basis, "ADR"); }

// Assigns the result of the search directly, so vorhanden is changed only when the file exists.
void AdresseNummerVorhanden(std::string_view basis, std::uint16_t nummer, bool& vorhanden) {
    const std::string name = AdressDateiName(basis);
    if (!DateiExistiert(name)) return;
    const Satzbytes s = SatzdateiLesen(name, kGroesse);
    vorhanden = ErsterTreffer(s, nummer) < s.Anzahl();
}

bool AdresseAendern(std::string_view basis, const Dienstgebersatz& satz) {
    const std::string name = AdressDateiName(basis);
    if (!DateiExistiert(name)) {
        Dialog().Meldung(kMeldungDienstgeberDatenFehlen);
        return false;
    }
    return Umschreiben(name, [&](const Satzbytes& s, Bytes& neu) {
        const std::size_t treffer = ErsterTreffer(s, satz.AdressNummer);
        // Returning false when no record has the number leaves the file unchanged, and the call
        // reports false without a message of its own.
        if (treffer == s.Anzahl()) return false;
        neu = s.daten;
        const Bytes b = DienstgebersatzKodieren(satz);
        // The record is overwritten in place, so the count and the order of the records stay the
        // same.
        std::copy(b.begin(), b.end(), neu.begin() + static_cast<std::ptrdiff_t>(treffer * kGroesse));
        return true;
    });
}

bool AdresseAnlegen(std::string_view basis, const Dienstgebersatz& satz) {
    const std::string name = AdressDateiName(basis);
    if (!DateiExistiert(name)) {
        Dialog().Meldung(kMeldungDienstgeberDatenFehlen);
        return false;
    }
    // Number 0 is refused before the lock is taken, so the file is never opened for it.
    if (satz.AdressNummer == 0) {
        Dialog().Meldung("Adresse mit Nummer: 0 kann nicht angelegt werden!");
        return false;
    }
    return Umschreiben(name, [&](const Satzbytes& s, Bytes& neu) {
        if (ErsterTreffer(s, satz.AdressNummer) < s.Anzahl()) return false;
        Einsortieren(s, DienstgebersatzKodieren(satz), satz.AdressNummer, neu);
        return true;
    });
}

Adressspeicherung AdresseSichern(std::string_view basis, const Dienstgebersatz& satz, const Bytes& geladen) {
    const std::string name = AdressDateiName(basis);
    if (!DateiExistiert(name)) {
        Dialog().Meldung(kMeldungDienstgeberDatenFehlen);
        return Adressspeicherung::Abgelehnt;
    }
    if (satz.AdressNummer == 0) {
        Dialog().Meldung("Adresse mit Nummer: 0 kann nicht angelegt werden!");
        return Adressspeicherung::Abgelehnt;
    }
    // Encoded once outside the lambda, so the work under the lock stays short.
    const Bytes neuerSatz = DienstgebersatzKodieren(satz);
    bool geaendert = false;
    const bool geschrieben = Umschreiben(name, [&](const Satzbytes& s, Bytes& neu) {
        const std::size_t treffer = ErsterTreffer(s, satz.AdressNummer);
        const bool da = treffer < s.Anzahl();
        // The record as this program writes it, to compare what was loaded.
        const bool wieGeladen =
            da ? geladen.size() == kGroesse &&
                     DienstgebersatzKodieren(DienstgebersatzDekodieren(s.Satz(treffer))) == geladen
               : geladen.empty();
        if (!wieGeladen) {
            geaendert = true;
            return false;
        }
        if (!da) {
            Einsortieren(s, neuerSatz, satz.AdressNummer, neu);
            return true;
        }
        neu = s.daten;
        std::copy(neuerSatz.begin(), neuerSatz.end(), neu.begin() + static_cast<std::ptrdiff_t>(treffer * kGroesse));
        return true;
    });
    // A change made by another program takes precedence over the write result, and no message is
    // shown for it.
    if (geaendert) return Adressspeicherung::Geaendert;
    return geschrieben ? Adressspeicherung::Gespeichert : Adressspeicherung::Abgelehnt;
}

bool DienstgebersatzLesen(std::string_view basis, Dienstgebersatz& satz) {
    // Cleared first, so both a false return and an exception leave satz empty.
    DienstgebersatzLeeren(satz);
    const std::string name = AdressDateiName(basis);
    if (!DateiExistiert(name))
        throw EInOutError("Die Datei \"" + name + "\" wurde nicht gefunden.");
    const Satzbytes s = SatzdateiLesen(name, kGroesse);
    // Record number 1 is the employer itself.
    const std::size_t treffer = ErsterTreffer(s, 1);
    if (treffer == s.Anzahl()) return false;
    satz = DienstgebersatzDekodieren(s.Satz(treffer));
    return true;
}

DienstgeberTexte DienstgeberTexteAus(const Dienstgebersatz& s) {
    DienstgeberTexte t;
    t.DGAnrede = s.Anrede;
    t.DGName = s.Name;
    t.DGStrasse = s.Strasse;
    t.DGLandeskennung = s.Landeskennung;
    // A postcode of 0 becomes "0", the same as the default in DienstgeberTexte.
    t.DGPlz = IntToStr(s.Plz);
    t.DGOrt = s.Ort;
    t.DGTelefon = s.Telefon;
    t.DGEMail = s.EMail;
    t.DGBeitragsKontonummer = s.BeitragsKontonummer;
    t.DGSteuernummer = s.Steuernummer;
    t.DGVersicherungstraeger = s.Versicherungstraeger;
    t.DGVersTraegerCode = s.VersTraegerCode;
    t.DGDvrNummer = s.DvrNummer;
    t.DGGemeindekennziffer = s.Gemeindekennziffer;
    t.DGUebermittlerSteuernummer = s.UebermittlerSteuernummer;
    t.DGFinanzamtNr = s.FinanzamtNr;
    return t;
}

void DienstgeberDatenLaden() {
    // The texts never keep another employer's data: they are cleared before
    // the file is read, also when reading fails.
    Dienstgeberdaten = DienstgeberTexte{};
    Dienstgebersatz satz;
    // The return value is ignored: without a record 1, satz stays cleared and the texts become
    // empty, with the postcode "0".
    DienstgebersatzLesen(AktuellerDienstgeber, satz);
    Dienstgeberdaten = DienstgeberTexteAus(satz);
}

}  // namespace qz
