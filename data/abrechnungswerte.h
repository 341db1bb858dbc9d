#pragma once
// Values derived from a payroll record that several reports and ELDA files
// show: one rule, one place.
#include "data/abrechnungssatz.h"

namespace qz {

// The social-insurance bases of current pay and of special payments as the
// reports show them. The calculation counts the special payment above the
// sixth (`Sueberschreitung`), less its part above the annual maximum
// (`ueberMaxSVBeitrGrdlSZ`), into the basis of current pay; these move it
// back to the special payments. The two add up to the recorded bases.
inline long double SvGrundlageLfd(const Abrechnungssatz& r) {
    return static_cast<long double>(r.SVBeitragsgrundlage) + r.ueberMaxSVBeitrGrdlSZ - r.Sueberschreitung;
}
inline long double SvGrundlageSZ(const Abrechnungssatz& r) {
    return static_cast<long double>(r.SVBeitragsGrundlageSonderzahlung) + r.Sueberschreitung -
           r.ueberMaxSVBeitrGrdlSZ;
}

// The net pay after the e-card service fee.
inline long double NettoNachECard(const Abrechnungssatz& r) {
    return static_cast<long double>(r.NettoBetrag) - r.ServiceEntgelt_eCard;
}

}  // namespace qz
