#pragma once
// Access to the record files: the availability probe, the writers' lock,
// whole-record reading, rewriting and appending.
//
// A record file is a file of fixed-size records without header; a trailing
// part shorter than one record is not part of it. Readers read the whole
// file; writers hold an exclusive advisory lock (flock) on it while they
// read, compute and write it. A rewrite reads it only while it has that one
// name and replaces it as a whole (complete new file, then renamed over the
// old one), so a failure leaves the old file whole and a reader sees either
// the old or the new file. A new record is appended in place
// (SatzAnhaengen: one write and a flush; never into a file with another
// name besides).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/fields.h"
#include "core/files.h"

namespace qz {

// The message of a file that another program holds, naming it: "Datei
// <name> wird von einer anderen Anwendung verwendet".
std::string MeldungDateiVerwendet(std::string_view dateiname);
// Shows MeldungDateiVerwendet.
void DateiVerwendetMelden(std::string_view dateiname);

// A small settings file (options, counters) whose values a writer later
// writes anew: read whole (at most kTextdateiGrenze bytes) only from a file
// of this one name. One with another name besides is refused with the
// message naming it and reads as empty, as a missing file would; the next
// write gives the name a file of its own. EInOutError when it cannot be read.
Bytes EinstellungsdateiLesen(std::string_view dateiname);

// True when the name is not empty, the file exists and opens for reading and
// writing, and no writer holds its lock at this moment (tested without
// waiting). Opens and closes the file without reading; shows nothing.
// An open that fails for another reason than a missing file, missing rights
// or a file in use (an I/O error, say) raises EInOutError: it tells nothing
// about the file, so it must never read as "no such record". Something else
// than a regular file at the name (a link, a pipe, a device, a folder) is
// neither available nor in use: it is refused with an EInOutError naming
// the file, without waiting on it.
bool DateiVerfuegbar(std::string_view dateiname);

// Holds the exclusive lock of an existing record file while a writer
// rewrites it; taken without waiting. While it is held, DateiVerfuegbar of
// the file is false for every process, this one included. Raises
// EInOutError where DateiVerfuegbar does.
class DateiSperre {
public:
    explicit DateiSperre(std::string_view dateiname);
    ~DateiSperre();
    DateiSperre(const DateiSperre&) = delete;
    DateiSperre& operator=(const DateiSperre&) = delete;
    // False when the file is missing, not accessible, or someone else holds it.
    bool Gehalten() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// The whole records of a file as read.
struct Satzbytes {
    Bytes daten;
    std::size_t satzgroesse = 1;

    std::size_t Anzahl() const { return daten.size() / satzgroesse; }
    const std::uint8_t* Satz(std::size_t i) const { return daten.data() + i * satzgroesse; }
    std::int32_t Int32(std::size_t i, std::size_t offset) const;
};

// Reads the whole file, for the readers that look up a record or count
// them; EInOutError when it cannot be read. The readers that look at each
// record once use the Satzleser; a writer reads with SatzdateiLesenEinName.
Satzbytes SatzdateiLesen(std::string_view dateiname, std::size_t satzgroesse);
// Reads the whole file for a writer that writes its records anew: only
// from a file that has this name alone (DateiLesenEinName), so that no file
// of the clerk's given this name besides is copied into the folder.
// EMehrereNamen naming the file for a file with another name besides;
// EInOutError when it cannot be read.
Satzbytes SatzdateiLesenEinName(std::string_view dateiname, std::size_t satzgroesse);

// Reads a record file a block of whole records at a time, for the readers
// that look at each record once: the file's bytes never lie in memory as a
// whole, only one block does, and none is cleared before it is read into.
// A trailing part shorter than one record is not part of the file. The file
// stays open until the reader is destroyed. EInOutError when the file
// cannot be opened or read.
class Satzleser {
public:
    Satzleser(std::string_view dateiname, std::size_t satzgroesse);
    ~Satzleser();
    Satzleser(const Satzleser&) = delete;
    Satzleser& operator=(const Satzleser&) = delete;

    // The number of records the file had when it was opened (a guess for
    // reserving room: the file may grow while it is read).
    std::size_t AnzahlBeimOeffnen() const { return anzahlBeimOeffnen_; }
    // Reads the next block; false at the end of the file.
    bool Weiter();
    // Reads the same file again from its first record (a file renamed over
    // it meanwhile is not seen; records appended meanwhile are).
    void VonVorn();
    std::size_t Anzahl() const { return anzahl_; }
    const std::uint8_t* Satz(std::size_t i) const { return puffer_.get() + i * satzgroesse_; }

private:
    std::string name_;
    std::size_t satzgroesse_;
    int fd_ = -1;
    std::unique_ptr<std::uint8_t[]> puffer_;
    std::size_t kapazitaet_ = 0;  // bytes
    std::size_t anzahl_ = 0;      // whole records of the current block
    std::size_t anzahlBeimOeffnen_ = 0;
    bool ende_ = false;
};

// Hands every whole record of the file to `satz(const std::uint8_t*)` in file
// order; EInOutError when the file cannot be read (the records seen until
// then have been handed on).
template <class F>
void SatzdateiDurchlaufen(std::string_view dateiname, std::size_t satzgroesse, F&& satz) {
    Satzleser leser(dateiname, satzgroesse);
    while (leser.Weiter())
        for (std::size_t i = 0; i < leser.Anzahl(); ++i) satz(leser.Satz(i));
}

enum class Umschreibung { Gesperrt, Unveraendert, Geschrieben };

// Rewrites a record file under its lock: `aendern(const Satzbytes& alt,
// Bytes& neu)` computes the new content and returns false to leave the file
// as it is. Gesperrt when the lock cannot be taken (nothing shown). A file
// with another name besides is not read and stays as it is (EMehrereNamen
// naming it).
template <class F>
Umschreibung SatzdateiUmschreiben(std::string_view dateiname, std::size_t satzgroesse, F aendern);

// The new content of a record file written in pieces, in order, straight
// from the records read and the new ones, through the one write path
// (NeueDatei: a fresh file, flushed and renamed over the name by Fertig),
// so that the content is never built in memory as a whole. The fresh file
// is created with the first piece (or by Fertig, for an empty content);
// without Fertig nothing of it stays. EInOutError naming the file.
class Neuschrift {
public:
    explicit Neuschrift(std::string_view dateiname) : name_(dateiname) {}
    void Schreiben(const std::uint8_t* daten, std::size_t laenge);
    // The records alt[von, bis).
    void Saetze(const Satzbytes& alt, std::size_t von, std::size_t bis);
    // The records `alt` with record `i` replaced by `satz`, or `satz`
    // appended when i is alt.Anzahl(): the records before it, the new record
    // and the records after it, each written straight from `alt`.
    void MitSatz(const Satzbytes& alt, std::size_t i, const Bytes& satz);
    void Fertig();

private:
    NeueDatei& Datei();
    std::string name_;
    std::optional<NeueDatei> datei_;
};

// As SatzdateiUmschreiben, but `aendern(const Satzbytes& alt, Neuschrift&
// neu)` writes the new content itself, in pieces (Neuschrift); returning
// false leaves the file as it is, whatever was written.
template <class F>
Umschreibung SatzdateiNeuSchreiben(std::string_view dateiname, std::size_t satzgroesse, F aendern);

// Writes the file anew as the records `alt` (read under the file's lock,
// from a file of this one name) with record `i` replaced by `satz`
// (Neuschrift::MitSatz).
void SatzdateiMitSatzSchreiben(std::string_view dateiname, const Satzbytes& alt, std::size_t i, const Bytes& satz);

// How a deletion of records ended (SaetzeLoeschen).
enum class Loeschergebnis {
    Gezaehlt,   // counted only, or nothing left to remove: the count is in anzahl
    Geloescht,  // removed: anzahl records
    Geaendert,  // the records are no longer the ones the caller saw: nothing removed
    Belegt,     // the file exists but is in use (message shown): nothing removed, anzahl 0
};

// Counts the records for which `passt(const Satzbytes&, std::size_t i)` holds
// and, with loeschen, removes them under the file's lock. When some match,
// `gilt(const Satzbytes&)` is asked whether the records read are still the
// ones the caller saw: in the count, and again under the lock before
// anything is removed; false gives Geaendert and removes nothing. A file
// that exists but is in use, or is taken in between, gives Belegt with
// MeldungDateiVerwendet; a missing file counts no records. Nothing else is
// shown. EInOutError when the file cannot be read or written.
template <class P, class G>
Loeschergebnis SaetzeLoeschen(std::string_view dateiname, std::size_t satzgroesse, P passt, G gilt, bool loeschen,
                              std::int32_t& anzahl);

// Appends one record after the last whole record; EInOutError on failure.
void SatzAnhaengen(std::string_view dateiname, const Bytes& satz);

// Creates an empty file; false when a file of that name exists already (it
// is left as it is). EInOutError when it cannot be created.
bool LeereDateiErzeugen(std::string_view dateiname);

// "<base>.<suffix>"
std::string Satzdateiname(std::string_view base, std::string_view suffix);

template <class F>
Umschreibung SatzdateiUmschreiben(std::string_view dateiname, std::size_t satzgroesse, F aendern) {
    DateiSperre sperre(dateiname);
    if (!sperre.Gehalten()) return Umschreibung::Gesperrt;
    const Satzbytes alt = SatzdateiLesenEinName(dateiname, satzgroesse);
    Bytes neu;
    if (!aendern(alt, neu)) return Umschreibung::Unveraendert;
    DateiErsetzen(dateiname, neu);
    return Umschreibung::Geschrieben;
}

template <class F>
Umschreibung SatzdateiNeuSchreiben(std::string_view dateiname, std::size_t satzgroesse, F aendern) {
    DateiSperre sperre(dateiname);
    if (!sperre.Gehalten()) return Umschreibung::Gesperrt;
    const Satzbytes alt = SatzdateiLesenEinName(dateiname, satzgroesse);
    Neuschrift neu(dateiname);
    if (!aendern(alt, neu)) return Umschreibung::Unveraendert;
    neu.Fertig();
    return Umschreibung::Geschrieben;
}

template <class P, class G>
Loeschergebnis SaetzeLoeschen(std::string_view dateiname, std::size_t satzgroesse, P passt, G gilt, bool loeschen,
                              std::int32_t& anzahl) {
    anzahl = 0;
    if (!DateiVerfuegbar(dateiname)) {
        if (!DateiExistiert(dateiname)) return Loeschergebnis::Gezaehlt;
        DateiVerwendetMelden(dateiname);
        return Loeschergebnis::Belegt;
    }
    auto zaehlen = [&](const Satzbytes& s) {
        std::int32_t n = 0;
        for (std::size_t i = 0; i < s.Anzahl(); ++i)
            if (passt(s, i)) ++n;
        return n;
    };
    {
        const Satzbytes s = SatzdateiLesen(dateiname, satzgroesse);
        anzahl = zaehlen(s);
        if (anzahl > 0 && !gilt(s)) return Loeschergebnis::Geaendert;
    }
    if (anzahl == 0 || !loeschen) return Loeschergebnis::Gezaehlt;
    bool geaendert = false;
    std::int32_t entfernt = 0;
    const Umschreibung u = SatzdateiNeuSchreiben(dateiname, satzgroesse, [&](const Satzbytes& s, Neuschrift& neu) {
        entfernt = zaehlen(s);
        if (entfernt == 0) return false;
        if (!gilt(s)) {
            geaendert = true;
            return false;
        }
        // Each run of records that stay is written in one piece.
        std::size_t lauf = 0;
        for (std::size_t i = 0; i < s.Anzahl(); ++i) {
            if (!passt(s, i)) continue;
            neu.Saetze(s, lauf, i);
            lauf = i + 1;
        }
        neu.Saetze(s, lauf, s.Anzahl());
        return true;
    });
    if (u == Umschreibung::Gesperrt) {
        anzahl = 0;
        DateiVerwendetMelden(dateiname);
        return Loeschergebnis::Belegt;
    }
    if (geaendert) return Loeschergebnis::Geaendert;
    anzahl = entfernt;
    return entfernt > 0 ? Loeschergebnis::Geloescht : Loeschergebnis::Gezaehlt;
}

}  // namespace qz
