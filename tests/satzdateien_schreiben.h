#pragma once
// Employee and payroll files written whole from records, for the tests of
// every layer that read them.
#include <string>
#include <vector>

#include "core/files.h"
#include "data/abrechnungssatz.h"
#include "data/personalsatz.h"

namespace qz::testing {

template <class Satz>
void SatzdateiSchreiben(const std::string& name, const std::vector<Satz>& saetze, Bytes (*kodieren)(const Satz&)) {
    Bytes b;
    for (const Satz& s : saetze) {
        const Bytes r = kodieren(s);
        b.insert(b.end(), r.begin(), r.end());
    }
    DateiErsetzen(name, b);
}

inline void PersonalDateiSchreiben(const std::string& name, const std::vector<Personalsatz>& saetze) {
    SatzdateiSchreiben(name, saetze, &PersonalsatzKodieren);
}

inline void AbrechnungsDateiSchreiben(const std::string& name, const std::vector<Abrechnungssatz>& saetze) {
    SatzdateiSchreiben(name, saetze, &AbrechnungssatzKodieren);
}

}  // namespace qz::testing
