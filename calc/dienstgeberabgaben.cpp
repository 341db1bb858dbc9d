/*
 * Small arithmetic helpers for employer levies. The DB/DZ allowance of 1095 applies up to a basis
 * of 1460, so a basis of 1200 leaves 105 and 1500 stays whole. The Vienna levy multiplies weeks,
 * net of deducted weeks, by the weekly rate.
 */
#include "calc/dienstgeberabgaben.h"

namespace qz {

long double DbDzFreibetrag(long double grundlage) {
    return grundlage > kDbDzFreibetragsgrenze ? 0.0L : kDbDzFreibetrag;
}

long double DbDzFreibetragsregel(long double grundlage) {
    grundlage -= DbDzFreibetrag(grundlage);
    return grundlage < 0 ? 0 : grundlage;
}

long double DienstgeberabgabeWien(long double wochen, long double dienstnehmer, long double abzugWochen,
                                  long double beitragProWoche) {
    return (wochen * dienstnehmer - abzugWochen) * beitragProWoche;
}

}  // namespace qz
