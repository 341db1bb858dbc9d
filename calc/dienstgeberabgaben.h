#pragma once
// Rules of the employer levies the reports share: the monthly allowance of
// DB, DZ and municipal tax, and the Vienna employer levy
// ("Dienstgeberabgabe", the "U-Bahn-Steuer") of a month. The levy's limit
// is a year value: `AktuelleEdition().dgaGrenzwert`.

namespace qz {

// The monthly allowance of DB, DZ and municipal tax: a basis of at most
// kDbDzFreibetragsgrenze is reduced by kDbDzFreibetrag.
inline constexpr long double kDbDzFreibetragsgrenze = 1460.00L;
inline constexpr long double kDbDzFreibetrag = 1095.00L;

// The allowance of a basis: kDbDzFreibetrag up to the limit, above it 0.
long double DbDzFreibetrag(long double grundlage);

// The basis less its allowance, not below 0; a basis above the limit stays whole.
long double DbDzFreibetragsregel(long double grundlage);

// The Vienna employer levy of a month: (weeks * liable employees - weeks
// deducted) * rate per employee and week.
long double DienstgeberabgabeWien(long double wochen, long double dienstnehmer, long double abzugWochen,
                                  long double beitragProWoche);

}  // namespace qz
