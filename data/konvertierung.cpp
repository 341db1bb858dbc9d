/*
 * Converts a record file from the old layout to the new one while holding the file's lock, passing
 * each old record through the caller's umsetzen function. It refuses in four cases: a marker file
 * from an earlier conversion exists, the file is busy, every record already looks plausible in the
 * new layout, or the size is not a whole number of old records.
 */
#include "data/konvertierung.h"

#include "core/files.h"
#include "core/numconv.h"
#include "data/satzdatei.h"
#include "ui/dialogs.h"

namespace qz {
namespace {

bool AllePlausibel(const Bytes& daten, std::size_t groesse, std::size_t geprueft,
                   bool (*plausibel)(const std::uint8_t*, std::size_t)) {
    // Only whole records are checked, each starting at a multiple of groesse, and the first
    // implausible one ends the test.
    for (std::size_t o = 0; o + groesse <= daten.size(); o += groesse)
        if (!plausibel(daten.data() + o, geprueft)) return false;
    return true;
}

}  // namespace

void SatzdateiKonvertieren(const Satzkonvertierung& k) {
    if (DateiExistiert(Satzdateiname(k.base, k.markerSuffix))) {
        Dialog().Meldung("Datei existiert bereits!");
        Dialog().Meldung("Datei wurde bereits konvertiert");
        return;
    }
    const std::string name = Satzdateiname(k.base, k.suffix);
    if (!DateiVerfuegbar(name)) {
        DateiVerwendetMelden(name);
        return;
    }
    DateiSperre sperre(name);
    if (!sperre.Gehalten()) {
        DateiVerwendetMelden(name);
        return;
    }
    const Bytes alt = DateiLesenEinName(name);
    // Tell the layouts apart by size and, where the size fits both, by the
    // text lengths and Booleans of the records.
    const bool neu = !alt.empty() && alt.size() % k.neuGroesse == 0 &&
                     AllePlausibel(alt, k.neuGroesse, k.neuGroesse, k.plausibel);
    if (neu) {
        Dialog().Meldung("Die Datei " + name +
                         " hat bereits das neue Satzformat und wurde nicht konvertiert.");
        return;
    }
    if (alt.size() % k.altGroesse != 0) {
        Dialog().Meldung("Die Datei " + name + " hat nicht das alte Satzformat (" + IntToStr(k.altGroesse) +
                         " Bytes je Datensatz) und wurde nicht konvertiert.");
        return;
    }
    Bytes inhalt;
    inhalt.reserve(alt.size() / k.altGroesse * k.neuGroesse);
    for (std::size_t o = 0; o < alt.size(); o += k.altGroesse) {
        const Bytes satz = k.umsetzen(alt.data() + o);
        inhalt.insert(inhalt.end(), satz.begin(), satz.end());
    }
    // The lock is still held here, because sperre lives until the function returns.
    DateiErsetzen(name, inhalt);
}

}  // namespace qz
