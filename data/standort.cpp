/*
 * Reads one location record from the companion program's record file, resetting the found flag by
 * the edition's rule and scanning every record for the number.
 */
#include "data/standort.h"

#include "core/files.h"
#include "data/satzdatei.h"
#include "editions/edition.h"

namespace qz {

void StandortsatzLesen(std::string_view base, std::string_view suffix, std::int32_t nummer, Standortsatz& satz,
                       bool& gefunden) {
    const std::string name = Satzdateiname(base, suffix);
    // Without the file the older edition leaves `gefunden` as it was.
    if (AktuelleEdition().standortNichtGefundenOhneDatei || DateiExistiert(name)) gefunden = false;
    if (!DateiExistiert(name)) return;
    const Satzbytes s = SatzdateiLesen(name, kPersonalsatzGroesse);
    // There is no break, so the scan runs to the end; with duplicate numbers the last matching
    // record is the one kept.
    for (std::size_t i = 0; i < s.Anzahl(); ++i) {
        if (s.Int32(i, 0) == nummer) {
            satz = PersonalsatzDekodieren(s.Satz(i));
            gefunden = true;
        }
    }
}

}  // namespace qz
