#pragma once
// The employee most tests start from: a salaried employee of group D1 /
// B001, social position 3, Austrian address, wage slip kind 1.
#include <cstdint>
#include <string>

#include "data/personalsatz.h"

namespace qz::testing {

inline Personalsatz BeispielDienstnehmer(std::int32_t nr, const std::string& name) {
    Personalsatz s;
    s.PersonalNr = nr;
    s.FamName = name;
    s.Beitragsgruppe = "D1";
    s.BezugGehalt = true;
    s.Gehalt = 2000;
    s.mBSGR = "B001";
    s.mVERG = "1";
    s.SozialeStellung = 3;
    s.AdresseLand = "A";
    s.Staat = "A";
    s.ArtDesLohnzettels = 1;
    s.ZuAbschlaege = std::string(50, '0');
    return s;
}

}  // namespace qz::testing
