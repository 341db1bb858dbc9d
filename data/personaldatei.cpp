/*
 * Reads, counts, saves, inserts and deletes personnel records in a file of fixed-size records
 * keyed by the 32-bit PersonalNr at offset 0. Lookups walk the file with SatzdateiDurchlaufen or
 * read it whole. Every change goes through SatzdateiUmschreiben, whose callback gets the current
 * records under the file's lock and either builds new content and returns true, or returns false
 * to leave the file as it is. Einsortieren places new records after the last smaller number. Where
 * a number occurs more than once, the last record of it is the one read, replaced or compared.
 */
#include "data/personaldatei.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "core/files.h"
#include "core/numconv.h"
#include "data/abrechnungssatz.h"
#include "data/aktueller_dienstgeber.h"
#include "data/konvertierung.h"
#include "data/satzdatei.h"
#include "ui/dialogs.h"

namespace qz {
namespace {

constexpr std::size_t kGroesse = kPersonalsatzGroesse;
constexpr std::size_t kNr = 0;            // offset of PersonalNr

Satzbytes Lesen(const std::string& name) { return SatzdateiLesen(name, kGroesse); }

// Rewrites the file under its lock; shows the message when it is held.
template <class F>
bool Umschreiben(const std::string& name, F aendern) {
    // True only when the callback built new content and it was written. A callback returning false
    // or a held lock both give false, and only the lock is reported.
    const Umschreibung u = SatzdateiUmschreiben(name, kGroesse, aendern);
    if (u == Umschreibung::Gesperrt) DateiVerwendetMelden(name);
    return u == Umschreibung::Geschrieben;
}

const std::string kMeldungNummerNull =
    "Schlüssel mit Wert: 0 kann nicht angelegt werden! Drücken Sie bitte den Button [ Neu ] bevor Sie "
    "Daten eines neuen Dienstnehmers eingeben.";

// A record as this program writes it: decoded and encoded again, it drops
// what the codec does not keep (bytes after a text's length, say), so a
// record read back compares equal to the one that was loaded.
Bytes Normalform(const std::uint8_t* satz) { return PersonalsatzKodieren(PersonalsatzDekodieren(satz)); }

// The highest personnel number of the file; 0 when there is none (negative
// numbers never count).
std::int32_t HoechsteNr(const Satzbytes& s) {
    // Starting at 0 keeps the result at 0 for an empty file or one holding only negative numbers,
    // so the next number is then 1.
    std::int32_t hoechste = 0;
    for (std::size_t i = 0; i < s.Anzahl(); ++i) hoechste = std::max(hoechste, s.Int32(i, kNr));
    return hoechste;
}

// The records are kept in ascending PersonalNr: a new one goes after the
// last record (in file order) with a smaller number.
void Einsortieren(const Satzbytes& s, const Bytes& satz, std::int32_t nr, Bytes& neu) {
    // Example: numbers 2, 5, 9 and nr 7 give position 2, so the file becomes 2, 5, 7, 9. In an
    // unsorted file 5, 2, a new 3 goes after the 2, at the end. Equal numbers are not passed, so a
    // duplicate lands before them.
    std::size_t position = 0;
    for (std::size_t i = 0; i < s.Anzahl(); ++i)
        if (s.Int32(i, kNr) < nr) position = i + 1;
    neu = s.daten;
    neu.insert(neu.begin() + static_cast<std::ptrdiff_t>(position * kGroesse), satz.begin(), satz.end());
}

const std::string kMeldungKeineNummerMehr =
    "Es gibt keine weitere Personal-Nr.: die höchste mögliche Nummer 2147483647 ist bereits vergeben!";

}  // namespace

// Returns false, leaving vorhanden untouched, when the file is not available; otherwise returns
// true, with vorhanden telling whether any record has the number.
bool PersonalsatzVorhanden(std::string_view base, std::string_view suffix, std::int32_t personalNr, bool& vorhanden) {
    const std::string name = Satzdateiname(base, suffix);
    if (!DateiVerfuegbar(name)) return false;
    bool da = false;
    SatzdateiDurchlaufen(name, kGroesse, [&](const std::uint8_t* b) { da = da || LiesInt32(b, kNr) == personalNr; });
    vorhanden = da;
    return true;
}

void PersonalVorhanden(std::string_view base, std::string_view suffix, std::int32_t personalNr, bool& vorhanden) {
    // Cleared first, so a busy file reads as not present after the message.
    vorhanden = false;
    // One probe: a file taken between a probe here and the reader's own
    // would read as "no such employee".
    if (!PersonalsatzVorhanden(base, suffix, personalNr, vorhanden))
        DateiVerwendetMelden(Satzdateiname(base, suffix));
}

bool DienstnehmerVorhanden(std::int32_t personalNr) {
    bool vorhanden = false;
    PersonalVorhanden(AktuellerDienstgeber, "PER", personalNr, vorhanden);
    return vorhanden;
}

bool PersonalsatzLesen(std::string_view base, std::string_view suffix, std::int32_t personalNr, Personalsatz& satz,
                       bool& gefunden) {
    const std::string name = Satzdateiname(base, suffix);
    // On false, satz and gefunden are left as they were.
    if (!DateiVerfuegbar(name)) return false;
    // The bytes of the last match; it is decoded when the whole file has been read.
    std::array<std::uint8_t, kGroesse> letzter{};
    bool da = false;
    // Each match overwrites the copy, so with duplicate numbers the last record in the file is the
    // one returned.
    SatzdateiDurchlaufen(name, kGroesse, [&](const std::uint8_t* b) {
        if (LiesInt32(b, kNr) != personalNr) return;
        std::memcpy(letzter.data(), b, kGroesse);
        da = true;
    });
    gefunden = da;
    if (da) satz = PersonalsatzDekodieren(letzter.data());
    return true;
}

bool ArbeiterFlagLesen(std::int32_t personalNr) {
    const std::string name = Satzdateiname(AktuellerDienstgeber, "PER");
    // A busy file reads as not a worker, without a message.
    if (!DateiVerfuegbar(name)) return false;
    const Satzbytes s = Lesen(name);
    bool arbeiter = false;
    for (std::size_t i = 0; i < s.Anzahl(); ++i)
        if (s.Int32(i, kNr) == personalNr && PersonalsatzDekodieren(s.Satz(i)).Arbeiter) arbeiter = true;
    return arbeiter;
}

void PersonalsatzZaehlen(std::string_view base, std::string_view suffix, std::int32_t& anzahl) {
    const std::string name = Satzdateiname(base, suffix);
    // anzahl is left unchanged when the file is busy.
    if (!DateiVerfuegbar(name)) {
        DateiVerwendetMelden(name);
        return;
    }
    anzahl = static_cast<std::int32_t>(Lesen(name).Anzahl());
}

bool PersonalNummernLesen(std::string_view base, std::string_view suffix, std::vector<std::int32_t>& nummern) {
    const std::string name = Satzdateiname(base, suffix);
    nummern.clear();
    if (!DateiVerfuegbar(name)) {
        // A file that does not exist gives an empty list and true; one that exists but is busy
        // gives false after the message.
        if (!DateiExistiert(name)) return true;
        DateiVerwendetMelden(name);
        return false;
    }
    SatzdateiDurchlaufen(name, kGroesse, [&](const std::uint8_t* b) { nummern.push_back(LiesInt32(b, kNr)); });
    // Sorted ascending with duplicates removed, so each number appears once whatever the file
    // order.
    std::sort(nummern.begin(), nummern.end());
    nummern.erase(std::unique(nummern.begin(), nummern.end()), nummern.end());
    return true;
}

void NaechstePersonalNr(std::string_view base, std::string_view suffix, std::int32_t& nr) {
    const std::string name = Satzdateiname(base, suffix);
    if (!DateiVerfuegbar(name)) {
        DateiVerwendetMelden(name);
        return;
    }
    // Example: numbers 3, 7, 5 give 8; an empty file gives 1.
    const std::int32_t hoechste = HoechsteNr(Lesen(name));
    if (hoechste == std::numeric_limits<std::int32_t>::max()) {
        // No number follows the highest one; nr stays as it is.
        Dialog().Meldung(kMeldungKeineNummerMehr);
        return;
    }
    nr = hoechste + 1;
}

bool PersonalsatzSpeichern(std::string_view base, std::string_view suffix, const Personalsatz& satz, bool ersetzen) {
    // Without ersetzen this is a plain insert that refuses an existing number and reports a new
    // record.
    if (!ersetzen) return PersonalsatzEinfuegen(base, suffix, satz, true);
    const std::string name = Satzdateiname(base, suffix);
    if (!DateiVerfuegbar(name)) {
        DateiVerwendetMelden(name);
        return false;
    }
    // Replace or insert in one step under the file's lock: a record another
    // program inserted in between is replaced, never refused unseen.
    bool eingefuegt = false;
    bool nummerNull = false;
    const bool gespeichert = Umschreiben(name, [&](const Satzbytes& s, Bytes& neu) {
        // Anzahl means no match, and the loop keeps the last record of the number.
        std::size_t treffer = s.Anzahl();
        for (std::size_t i = 0; i < s.Anzahl(); ++i)
            if (s.Int32(i, kNr) == satz.PersonalNr) treffer = i;
        const Bytes b = PersonalsatzKodieren(satz);
        if (treffer < s.Anzahl()) {
            neu = s.daten;
            std::copy(b.begin(), b.end(), neu.begin() + static_cast<std::ptrdiff_t>(treffer * kGroesse));
            return true;
        }
        // Number 0 is refused only for a new record; an existing record numbered 0 is replaced
        // above. The message is shown after the rewrite call returns.
        if (satz.PersonalNr == 0) {
            nummerNull = true;
            return false;
        }
        Einsortieren(s, b, satz.PersonalNr, neu);
        eingefuegt = true;
        return true;
    });
    if (nummerNull) Dialog().Meldung(kMeldungNummerNull);
    // eingefuegt is set inside the callback before the write, so the message also needs
    // gespeichert.
    if (gespeichert && eingefuegt) Dialog().Meldung("Datensatz wurde hinzugefügt!");
    return gespeichert;
}

PersonalsatzSicherung PersonalsatzSichern(std::string_view base, std::string_view suffix, const Personalsatz& satz,
                                          const Bytes& geladen) {
    PersonalsatzSicherung r;
    const std::string name = Satzdateiname(base, suffix);
    if (!DateiVerfuegbar(name)) {
        DateiVerwendetMelden(name);
        return r;
    }
    if (satz.PersonalNr == 0) {
        Dialog().Meldung(kMeldungNummerNull);
        return r;
    }
    // A loaded buffer that is not one whole record, or that holds another number, means the screen
    // holds a new employee, not an edited one.
    const bool neu = geladen.size() != kGroesse || LiesInt32(geladen.data(), kNr) != satz.PersonalNr;
    bool keineNummer = false;
    // What the screen started from and what the file holds now are compared
    // under the lock that the write takes, so no other program's save can
    // come in between.
    const Umschreibung u = SatzdateiUmschreiben(name, kGroesse, [&](const Satzbytes& s, Bytes& neuDaten) {
        std::size_t treffer = s.Anzahl();
        for (std::size_t i = 0; i < s.Anzahl(); ++i)
            if (s.Int32(i, kNr) == satz.PersonalNr) treffer = i;
        const std::int32_t hoechste = HoechsteNr(s);
        if (neu) {
            Personalsatz z = satz;
            r.ergebnis = Personalspeicherung::Gespeichert;
            if (treffer < s.Anzahl()) {
                // Another program stored an employee under this number since
                // the screen proposed it.
                if (hoechste == std::numeric_limits<std::int32_t>::max()) {
                    keineNummer = true;
                    return false;
                }
                // Example: proposed 12 is taken meanwhile and the highest is 15, giving 16. An
                // EldaReferenzNr of "12" follows as "16"; any other value is kept.
                z.PersonalNr = hoechste + 1;
                if (z.EldaReferenzNr == IntToStr(satz.PersonalNr)) z.EldaReferenzNr = IntToStr(z.PersonalNr);
                r.ergebnis = Personalspeicherung::Umnummeriert;
            }
            r.personalNr = z.PersonalNr;
            r.satz = PersonalsatzKodieren(z);
            Einsortieren(s, r.satz, z.PersonalNr, neuDaten);
            return true;
        }
        r.personalNr = satz.PersonalNr;
        // No record of the number means it was deleted meanwhile, and nothing is written.
        if (treffer == s.Anzahl()) {
            r.ergebnis = Personalspeicherung::Geloescht;
            return false;
        }
        // Both sides go through decoding and encoding, so bytes the codec does not keep cannot
        // make an unchanged record look changed.
        const Bytes imFile = Normalform(s.Satz(treffer));
        if (imFile != Normalform(geladen.data())) {
            r.ergebnis = Personalspeicherung::Geaendert;
            // On a conflict r.satz holds the file's raw record, not its normal form, for the
            // caller.
            r.satz.assign(s.Satz(treffer), s.Satz(treffer) + kGroesse);
            return false;
        }
        // Set before the no-change check, so an unchanged record also reports Gespeichert although
        // nothing is written.
        r.ergebnis = Personalspeicherung::Gespeichert;
        r.satz = PersonalsatzKodieren(satz);
        if (r.satz == imFile) return false;  // as in the file already: not written again
        neuDaten = s.daten;
        std::copy(r.satz.begin(), r.satz.end(), neuDaten.begin() + static_cast<std::ptrdiff_t>(treffer * kGroesse));
        return true;
    });
    // A held lock and an exhausted number range both return a default PersonalsatzSicherung,
    // discarding what the callback put into r.
    if (u == Umschreibung::Gesperrt) {
        DateiVerwendetMelden(name);
        return PersonalsatzSicherung{};
    }
    if (keineNummer) {
        Dialog().Meldung(kMeldungKeineNummerMehr);
        return PersonalsatzSicherung{};
    }
    if (r.ergebnis == Personalspeicherung::Umnummeriert)
        Dialog().Meldung("Die Personalnummer " + IntToStr(satz.PersonalNr) +
                         " wurde inzwischen vergeben; der Dienstnehmer wurde unter der Nummer " +
                         IntToStr(r.personalNr) + " gespeichert.");
    else if (neu && r.ergebnis == Personalspeicherung::Gespeichert)
        Dialog().Meldung("Datensatz wurde hinzugefügt!");
    return r;
}

bool PersonalsatzAendern(std::string_view base, std::string_view suffix, const Personalsatz& satz) {
    const std::string name = Satzdateiname(base, suffix);
    if (!DateiVerfuegbar(name)) {
        DateiVerwendetMelden(name);
        return false;
    }
    return Umschreiben(name, [&](const Satzbytes& s, Bytes& neu) {
        std::size_t treffer = s.Anzahl();
        for (std::size_t i = 0; i < s.Anzahl(); ++i)
            if (s.Int32(i, kNr) == satz.PersonalNr) treffer = i;
        // A missing number gives false and no write; unlike PersonalsatzSpeichern, nothing is
        // inserted.
        if (treffer == s.Anzahl()) return false;
        neu = s.daten;
        const Bytes b = PersonalsatzKodieren(satz);
        std::copy(b.begin(), b.end(), neu.begin() + static_cast<std::ptrdiff_t>(treffer * kGroesse));
        return true;
    });
}

bool PersonalsatzEinfuegen(std::string_view base, std::string_view suffix, const Personalsatz& satz, bool meldung) {
    const std::string name = Satzdateiname(base, suffix);
    if (!DateiVerfuegbar(name)) {
        DateiVerwendetMelden(name);
        return false;
    }
    // Number 0 is refused before the file is rewritten.
    if (satz.PersonalNr == 0) {
        Dialog().Meldung(kMeldungNummerNull);
        return false;
    }
    const bool eingefuegt = Umschreiben(name, [&](const Satzbytes& s, Bytes& neu) {
        for (std::size_t i = 0; i < s.Anzahl(); ++i)
            if (s.Int32(i, kNr) == satz.PersonalNr) return false;
        Einsortieren(s, PersonalsatzKodieren(satz), satz.PersonalNr, neu);
        return true;
    });
    if (eingefuegt && meldung) Dialog().Meldung("Datensatz wurde hinzugefügt!");
    return eingefuegt;
}

void PersonalsatzLoeschen(std::string_view base, std::string_view suffix, std::int32_t personalNr, bool loeschen,
                          std::int32_t& anzahl, bool meldung) {
    // With no loaded bytes, gilt always agrees, so every record of the number can be deleted.
    PersonalsatzLoeschenWieGeladen(base, suffix, personalNr, nullptr, loeschen, anzahl, meldung, nullptr);
}

Loeschergebnis PersonalsatzLoeschenWieGeladen(std::string_view base, std::string_view suffix, std::int32_t personalNr,
                                              const Bytes* geladen, bool loeschen,
                                              std::int32_t& anzahl, bool meldung, Bytes* vorhanden) {
    const std::string name = Satzdateiname(base, suffix);
    const bool vergleichen = geladen != nullptr;
    // No loaded bytes, or loaded bytes of another number, make neu true.
    const bool neu = !vergleichen || geladen->size() != kGroesse || LiesInt32(geladen->data(), kNr) != personalNr;
    auto passt = [&](const Satzbytes& s, std::size_t i) { return s.Int32(i, kNr) == personalNr; };
    // The last record of the number is the one a screen loads.
    auto gilt = [&](const Satzbytes& s) {
        if (!vergleichen) return true;
        std::size_t treffer = 0;
        for (std::size_t i = 0; i < s.Anzahl(); ++i)
            if (passt(s, i)) treffer = i;
        // Deletion is allowed only when the screen loaded this number and the file's last record
        // of it equals what was loaded in normal form. Otherwise that record is copied into
        // vorhanden for the caller.
        if (!neu && Normalform(s.Satz(treffer)) == Normalform(geladen->data())) return true;
        if (vorhanden) vorhanden->assign(s.Satz(treffer), s.Satz(treffer) + kGroesse);
        return false;
    };
    const Loeschergebnis l = SaetzeLoeschen(name, kGroesse, passt, gilt, loeschen, anzahl);
    // Zero matches, whether only counted or meant for deletion, gets the not-found message.
    if ((l == Loeschergebnis::Gezaehlt || l == Loeschergebnis::Geloescht) && anzahl == 0)
        Dialog().Meldung("Kein Dienstnehmer mit dieser PersonalNr vorhanden!");
    if (l == Loeschergebnis::Geloescht && meldung) Dialog().Meldung("Dienstnehmer wurde gelöscht!");
    return l;
}

void PersonaldateiAnlegen(std::string_view base, std::string_view suffix, bool& ok) {
    const std::string name = Satzdateiname(base, suffix);
    // Any failure of LeereDateiErzeugen is reported as the file already existing.
    ok = LeereDateiErzeugen(name);
    if (!ok) Dialog().Meldung("Datei existiert bereits!");
}

void PersonaldateiKonvertieren(std::string_view base) {
    Satzkonvertierung k{base,
                        "PER",
                        "PEX",
                        kPersonalsatzAltGroesse,
                        kPersonalsatzGroesse,
                        &PersonalsatzPlausibel,
                        [](const std::uint8_t* alt) {
                            // PersonalNr to FreibetrLtMitteilg value by value, everything else cleared.
                            Bytes b(kPersonalsatzGroesse, 0);
                            // Only the first kPersonalsatzAltUebernommen bytes of the old record
                            // are copied and the rest stays zero. Decoding and encoding again
                            // gives the record the form this program writes.
                            std::memcpy(b.data(), alt, kPersonalsatzAltUebernommen);
                            return PersonalsatzKodieren(PersonalsatzDekodieren(b.data()));
                        }};
    SatzdateiKonvertieren(k);
}

std::vector<Personalsatz> PersonalsaetzeLesen(std::string_view dateiname) {
    Satzleser leser(dateiname, kGroesse);
    std::vector<Personalsatz> saetze;
    // The count at opening only sizes the reservation; each pass of Weiter offers Anzahl records
    // to decode.
    saetze.reserve(leser.AnzahlBeimOeffnen());
    while (leser.Weiter())
        for (std::size_t i = 0; i < leser.Anzahl(); ++i) saetze.push_back(PersonalsatzDekodieren(leser.Satz(i)));
    return saetze;
}

}  // namespace qz
