#include "data/standort.h"

#include "core/files.h"
#include "data/satzdatei.h"

namespace qz {

void StandortsatzLesen(std::string_view base, std::string_view suffix, std::int32_t nummer, Standortsatz& satz,
                       bool& gefunden) {
    gefunden = false;
    const std::string name = Satzdateiname(base, suffix);
    if (!DateiExistiert(name)) return;
    const Satzbytes s = SatzdateiLesen(name, kPersonalsatzGroesse);
    for (std::size_t i = 0; i < s.Anzahl(); ++i) {
        if (s.Int32(i, 0) == nummer) {
            satz = PersonalsatzDekodieren(s.Satz(i));
            gefunden = true;
        }
    }
}

}  // namespace qz
