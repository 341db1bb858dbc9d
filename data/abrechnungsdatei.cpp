#include "data/abrechnungsdatei.h"

#include <array>
#include <cstring>

#include "core/numconv.h"
#include "data/konvertierung.h"
#include "data/satzdatei.h"
#include "editions/edition.h"
#include "ui/dialogs.h"

namespace qz {
namespace {

constexpr std::size_t kGroesse = kAbrechnungssatzGroesse;
// Offsets of the key fields.
constexpr std::size_t kMonat = 4;
constexpr std::size_t kJahr = 8;
constexpr std::size_t kNr = 12;
constexpr std::size_t kTeil = 1916;

bool Schluessel(const std::uint8_t* b, std::int32_t nr, std::int32_t monat, std::int32_t jahr) {
    return LiesInt32(b, kMonat) == monat && LiesInt32(b, kJahr) == jahr && LiesInt32(b, kNr) == nr;
}

// A record as this program writes it (decoded and encoded again), so that
// a record read back compares equal to the one the screen loaded.
Bytes Normalform(const std::uint8_t* satz) { return AbrechnungssatzKodieren(AbrechnungssatzDekodieren(satz)); }

bool VollerSchluessel(const std::uint8_t* b, std::int32_t nr, std::int32_t monat, std::int32_t jahr,
                      std::int32_t teilNr) {
    return Schluessel(b, nr, monat, jahr) && LiesInt32(b, kTeil) == teilNr;
}

// Whether the record of a key in the file (`imFile`, nullptr when the key
// holds none) is the record `geladen` a screen loaded or stored under that
// key (AbrechnungssatzKodieren, empty when it saw none; bytes of another
// key count as empty): the same when decoded.
bool WieGeladen(const std::uint8_t* imFile, const Bytes& geladen, std::int32_t nr, std::int32_t monat,
                std::int32_t jahr, std::int32_t teilNr) {
    const bool gesehen = AbrechnungDesSchluessels(geladen, nr, monat, jahr, teilNr);
    if (imFile == nullptr) return !gesehen;
    return gesehen && Normalform(imFile) == Normalform(geladen.data());
}

// The last of `anzahl` records at `daten` with the full key; nullptr when none has it.
const std::uint8_t* LetzterMitSchluessel(const std::uint8_t* daten, std::size_t anzahl, std::int32_t nr,
                                         std::int32_t monat, std::int32_t jahr, std::int32_t teilNr) {
    const std::uint8_t* letzter = nullptr;
    for (std::size_t i = 0; i < anzahl; ++i)
        if (VollerSchluessel(daten + i * kGroesse, nr, monat, jahr, teilNr)) letzter = daten + i * kGroesse;
    return letzter;
}

void VorgaengerFehltMelden(std::int32_t n) {
    Dialog().Meldung("A C H T U N G: Diese Abrechnung wurde nicht gespeichert! Vor dieser Teilabrechnung mit der Nr. " +
                     IntToStr(n) +
                     " sind noch Teilabrechnungsnummern frei. Wählen Sie die erste freie Nummer und klicken dann auf "
                     "speichern!");
}

// What the records of the file hold of `satz`'s key: where its last record
// stands (and its bytes), and whether the part before it is there, or need
// not be (the 2017 edition stores a partial payroll without its
// predecessor). Fed the records one by one, in file order.
struct Fundstelle {
    explicit Fundstelle(const Abrechnungssatz& satz)
        : satz(&satz), vorgaengerDa(satz.Teilabrechnung <= 0 || !AktuelleEdition().teilabrechnungLueckenPruefen) {}

    void Sehen(const std::uint8_t* b) {
        if (Schluessel(b, satz->PersonalNr, satz->Monat, satz->Jahr)) {
            const std::int32_t teil = LiesInt32(b, kTeil);
            if (teil == satz->Teilabrechnung - 1) vorgaengerDa = true;
            if (teil == satz->Teilabrechnung) {
                treffer = gesehen;
                std::memcpy(imFile.data(), b, kGroesse);
                da = true;
            }
        }
        ++gesehen;
    }

    const Abrechnungssatz* satz;
    std::size_t gesehen = 0;  // records seen
    bool vorgaengerDa;
    bool da = false;          // a record has the full key
    std::size_t treffer = 0;  // the last of them: its number
    std::array<std::uint8_t, kGroesse> imFile{};  // and its bytes
};

Fundstelle Suchen(const Satzbytes& s, const Abrechnungssatz& satz) {
    Fundstelle f(satz);
    for (std::size_t i = 0; i < s.Anzahl(); ++i) f.Sehen(s.Satz(i));
    return f;
}

// How a store of a payroll ended (Speichern).
struct Speicherung {
    Umschreibung u = Umschreibung::Unveraendert;
    bool vorgaengerFehlt = false;
    bool vorhanden = false;  // a record under the key that must not be replaced
    Bytes imFile;            // its bytes
};

// Stores `satz` under the file's lock: a key the file does not hold is
// appended in place, after the file was read once to find no record under
// it (and the partial payroll's predecessor); a key whose last record
// `ersetzbar(const std::uint8_t* imFile)` allows is replaced by a rewrite,
// written straight from a second read, only from a file of this one name
// (the decision is taken again on what that read found); any other record
// under the key is left as it is (vorhanden, with its bytes). Gesperrt when
// the lock cannot be taken. Shows nothing.
template <class E>
Speicherung Speichern(const std::string& name, const Abrechnungssatz& satz, E ersetzbar) {
    Speicherung r;
    DateiSperre sperre(name);
    if (!sperre.Gehalten()) {
        r.u = Umschreibung::Gesperrt;
        return r;
    }
    enum class Schritt { VorgaengerFehlt, Anhaengen, Vorhanden, Ersetzen };
    auto entscheiden = [&](const Fundstelle& f) {
        if (!f.vorgaengerDa) return Schritt::VorgaengerFehlt;
        if (!f.da) return Schritt::Anhaengen;
        return ersetzbar(f.imFile.data()) ? Schritt::Ersetzen : Schritt::Vorhanden;
    };
    // The look for the key takes one block of the file at a time.
    Fundstelle f(satz);
    SatzdateiDurchlaufen(name, kGroesse, [&](const std::uint8_t* b) { f.Sehen(b); });
    Schritt schritt = entscheiden(f);
    Satzbytes alt;
    if (schritt == Schritt::Ersetzen) {
        alt = SatzdateiLesenEinName(name, kGroesse);
        f = Suchen(alt, satz);
        schritt = entscheiden(f);
    }
    switch (schritt) {
        case Schritt::VorgaengerFehlt:
            r.vorgaengerFehlt = true;
            break;
        case Schritt::Vorhanden:
            r.vorhanden = true;
            r.imFile.assign(f.imFile.begin(), f.imFile.end());
            break;
        case Schritt::Anhaengen:
            SatzAnhaengen(name, AbrechnungssatzKodieren(satz));
            r.u = Umschreibung::Geschrieben;
            break;
        case Schritt::Ersetzen:
            SatzdateiMitSatzSchreiben(name, alt, f.treffer, AbrechnungssatzKodieren(satz));
            r.u = Umschreibung::Geschrieben;
            break;
    }
    return r;
}

}  // namespace

void AbrechnungVorhanden(std::string_view base, std::string_view suffix, std::int32_t personalNr, std::int32_t monat,
                         std::int32_t jahr, std::int32_t teilNr, bool& vorhanden) {
    const std::string name = Satzdateiname(base, suffix);
    if (!DateiVerfuegbar(name)) return;
    bool da = false;
    SatzdateiDurchlaufen(name, kGroesse, [&](const std::uint8_t* b) {
        if (Schluessel(b, personalNr, monat, jahr) && LiesInt32(b, kTeil) == teilNr) da = true;
    });
    vorhanden = da;
}

void AbrechnungLesen(std::string_view base, std::string_view suffix, std::int32_t personalNr, std::int32_t monat,
                     std::int32_t jahr, std::int32_t teilNr, bool jedeTeilNr, Abrechnungssatz& satz, bool& gefunden) {
    const std::string name = Satzdateiname(base, suffix);
    // A file in use may hold the payroll: that is never "not found".
    if (!SatzdateiLesbar(name)) {
        gefunden = false;
        return;
    }
    // The bytes of the last match; it is decoded when the whole file has been read.
    std::array<std::uint8_t, kGroesse> letzter{};
    bool da = false;
    SatzdateiDurchlaufen(name, kGroesse, [&](const std::uint8_t* b) {
        if (Schluessel(b, personalNr, monat, jahr) && (jedeTeilNr || LiesInt32(b, kTeil) == teilNr)) {
            std::memcpy(letzter.data(), b, kGroesse);
            da = true;
        }
    });
    gefunden = da;
    if (da) AbrechnungssatzDekodieren(letzter.data(), satz);
}

bool AbrechnungErsetzen(std::string_view base, std::string_view suffix, const Abrechnungssatz& satz) {
    const std::string name = Satzdateiname(base, suffix);
    if (!DateiVerfuegbar(name)) {
        DateiVerwendetMelden(name);
        return false;
    }
    const Umschreibung u = SatzdateiNeuSchreiben(name, kGroesse, [&](const Satzbytes& s, Neuschrift& neu) {
        const Fundstelle f = Suchen(s, satz);
        if (!f.da) return false;
        neu.MitSatz(s, f.treffer, AbrechnungssatzKodieren(satz));
        return true;
    });
    if (u == Umschreibung::Gesperrt) DateiVerwendetMelden(name);
    return u == Umschreibung::Geschrieben;
}

bool AbrechnungAnhaengen(std::string_view base, std::string_view suffix, const Abrechnungssatz& satz) {
    const std::string name = Satzdateiname(base, suffix);
    if (!DateiVerfuegbar(name)) {
        DateiVerwendetMelden(name);
        return false;
    }
    DateiSperre sperre(name);
    if (!sperre.Gehalten()) {
        DateiVerwendetMelden(name);
        return false;
    }
    SatzAnhaengen(name, AbrechnungssatzKodieren(satz));
    return true;
}

bool AbrechnungSpeichern(std::string_view base, std::string_view suffix, const Abrechnungssatz& satz, bool ersetzen) {
    const std::string name = Satzdateiname(base, suffix);
    if (!DateiVerfuegbar(name)) {
        DateiVerwendetMelden(name);
        return false;
    }
    // The look for the key and the write happen under one lock, so that a
    // second program storing the same key in between can never make it
    // appear twice.
    const Speicherung r = Speichern(name, satz, [&](const std::uint8_t*) { return ersetzen; });
    if (r.u == Umschreibung::Gesperrt) DateiVerwendetMelden(name);
    if (r.vorgaengerFehlt) VorgaengerFehltMelden(satz.Teilabrechnung);
    if (r.vorhanden) Dialog().Meldung("Diese Abrechnung ist bereits gespeichert und wurde nicht überschrieben.");
    return r.u == Umschreibung::Geschrieben;
}

AbrechnungSicherung AbrechnungSichern(std::string_view base, std::string_view suffix, const Abrechnungssatz& satz,
                                      const Bytes& erwartet) {
    const std::string name = Satzdateiname(base, suffix);
    if (!DateiVerfuegbar(name)) {
        DateiVerwendetMelden(name);
        return {};
    }
    // The record under the key is compared with what the screen started
    // from under the lock that the write takes.
    const Speicherung s = Speichern(name, satz, [&](const std::uint8_t* imFile) {
        return WieGeladen(imFile, erwartet, satz.PersonalNr, satz.Monat, satz.Jahr, satz.Teilabrechnung);
    });
    if (s.u == Umschreibung::Gesperrt) {
        DateiVerwendetMelden(name);
        return {};
    }
    if (s.vorgaengerFehlt) VorgaengerFehltMelden(satz.Teilabrechnung);
    AbrechnungSicherung r;
    if (s.u == Umschreibung::Geschrieben) r.ergebnis = Abrechnungsspeicherung::Gespeichert;
    if (s.vorhanden) {
        r.ergebnis = Abrechnungsspeicherung::Vorhanden;
        r.vorhanden = s.imFile;
    }
    return r;
}

namespace {
// Every record seen is still the one the caller saw.
constexpr auto kImmer = [](const Satzbytes&) { return true; };
}  // namespace

void AbrechnungLoeschen(std::string_view base, std::string_view suffix, std::int32_t personalNr, std::int32_t monat,
                        std::int32_t jahr, std::int32_t teilNr, bool loeschen, std::int32_t& anzahl, bool meldung) {
    AbrechnungLoeschenWieGeladen(base, suffix, personalNr, monat, jahr, teilNr, nullptr, loeschen, anzahl, meldung);
}

Loeschergebnis AbrechnungLoeschenWieGeladen(std::string_view base, std::string_view suffix, std::int32_t personalNr,
                                            std::int32_t monat, std::int32_t jahr, std::int32_t teilNr,
                                            const Bytes* geladen, bool loeschen, std::int32_t& anzahl, bool meldung) {
    auto gilt = [&](const Satzbytes& s) {
        return geladen == nullptr ||
               WieGeladen(LetzterMitSchluessel(s.daten.data(), s.Anzahl(), personalNr, monat, jahr, teilNr), *geladen,
                          personalNr, monat, jahr, teilNr);
    };
    const Loeschergebnis l = SaetzeLoeschen(
        Satzdateiname(base, suffix), kGroesse,
        [&](const Satzbytes& s, std::size_t i) { return VollerSchluessel(s.Satz(i), personalNr, monat, jahr, teilNr); },
        gilt, loeschen, anzahl);
    if ((l == Loeschergebnis::Gezaehlt || l == Loeschergebnis::Geloescht) && anzahl == 0)
        Dialog().Meldung("Keine Datensätze mit diesem Schlüssel gefunden!");
    if (l == Loeschergebnis::Geloescht && meldung) Dialog().Meldung("Datensatz(sätze) wurde(n) gelöscht!");
    return l;
}

bool AbrechnungDesSchluessels(const Bytes& satz, std::int32_t personalNr, std::int32_t monat, std::int32_t jahr,
                              std::int32_t teilNr) {
    return satz.size() == kGroesse && VollerSchluessel(satz.data(), personalNr, monat, jahr, teilNr);
}

bool AbrechnungWieGeladen(const Bytes& saetze, std::int32_t personalNr, std::int32_t monat, std::int32_t jahr,
                          std::int32_t teilNr, const Bytes& geladen) {
    return WieGeladen(LetzterMitSchluessel(saetze.data(), saetze.size() / kGroesse, personalNr, monat, jahr, teilNr),
                      geladen, personalNr, monat, jahr, teilNr);
}

void AbrechnungenDienstnehmerLoeschen(std::string_view base, std::string_view suffix, std::int32_t personalNr,
                                      bool loeschen, std::int32_t& anzahl, bool meldung) {
    const Loeschergebnis l = SaetzeLoeschen(
        Satzdateiname(base, suffix), kGroesse,
        [&](const Satzbytes& s, std::size_t i) { return s.Int32(i, kNr) == personalNr; }, kImmer, loeschen, anzahl);
    if (l == Loeschergebnis::Belegt) anzahl = -1;
    if (l == Loeschergebnis::Geloescht && meldung) Dialog().Meldung("Abrechnungsdaten wurden gelöscht!");
}

Loeschergebnis AbrechnungenDienstnehmerLoeschenWieGezaehlt(std::string_view base, std::string_view suffix,
                                                          std::int32_t personalNr, Bytes& gezaehlt, bool loeschen,
                                                          std::int32_t& anzahl, bool meldung) {
    auto passt = [&](const Satzbytes& s, std::size_t i) { return s.Int32(i, kNr) == personalNr; };
    auto seine = [&](const Satzbytes& s) {
        Bytes b;
        for (std::size_t i = 0; i < s.Anzahl(); ++i)
            if (passt(s, i)) b.insert(b.end(), s.Satz(i), s.Satz(i) + kGroesse);
        return b;
    };
    if (!loeschen) gezaehlt.clear();
    // The count takes note of the records; the removal finds them as noted.
    auto gilt = [&](const Satzbytes& s) {
        if (!loeschen) {
            gezaehlt = seine(s);
            return true;
        }
        return seine(s) == gezaehlt;
    };
    const Loeschergebnis l =
        SaetzeLoeschen(Satzdateiname(base, suffix), kGroesse, passt, gilt, loeschen, anzahl);
    if (l == Loeschergebnis::Geloescht && meldung) Dialog().Meldung("Abrechnungsdaten wurden gelöscht!");
    return l;
}

Loeschergebnis AbrechnungenBisMonatLoeschen(std::string_view base, std::string_view suffix, std::int32_t grenze,
                                            bool loeschen, std::int32_t& anzahl, bool meldung) {
    const Loeschergebnis l = SaetzeLoeschen(
        Satzdateiname(base, suffix), kGroesse,
        [&](const Satzbytes& s, std::size_t i) {
            return static_cast<std::int64_t>(s.Int32(i, kJahr)) * 100 + s.Int32(i, kMonat) <= grenze;
        },
        kImmer, loeschen, anzahl);
    if (l == Loeschergebnis::Geloescht && meldung)
        Dialog().Meldung(IntToStr(anzahl) + " Abrechnungsdaten wurden gelöscht!");
    return l;
}

void LeereDateiAnlegen(std::string_view base, std::string_view suffix, bool& ok) {
    ok = LeereDateiErzeugen(Satzdateiname(base, suffix));
    if (!ok) Dialog().Meldung("Datei existiert bereits!");
}

void AbrechnungsdateiKonvertieren(std::string_view base) {
    Satzkonvertierung k{base,
                        "ABR",
                        "ABX",
                        kAbrechnungssatzAltGroesse,
                        kAbrechnungssatzGroesse,
                        &AbrechnungssatzPlausibel,
                        [](const std::uint8_t* alt) {
                            // Reserve1 to NormArbeitszeit and SZSVfreiText to Vorname value by
                            // value; everything else cleared (Teilabrechnung 0, no wage-type lines).
                            Bytes b(kAbrechnungssatzGroesse, 0);
                            std::memcpy(b.data(), alt, 864);
                            std::memcpy(b.data() + 896, alt + 896, 1049 - 896);
                            return AbrechnungssatzKodieren(AbrechnungssatzDekodieren(b.data()));
                        }};
    SatzdateiKonvertieren(k);
}

std::vector<Abrechnungssatz> AbrechnungssaetzeLesen(std::string_view dateiname) {
    // Each record is made and decoded in its place while its block is in the
    // cache: none is copied or moved, none touched twice.
    Satzleser leser(dateiname, kGroesse);
    std::vector<Abrechnungssatz> saetze;
    saetze.reserve(leser.AnzahlBeimOeffnen());
    while (leser.Weiter())
        for (std::size_t i = 0; i < leser.Anzahl(); ++i) AbrechnungssatzDekodieren(leser.Satz(i), saetze.emplace_back());
    return saetze;
}

}  // namespace qz
