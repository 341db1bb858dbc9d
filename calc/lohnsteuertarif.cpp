/*
 * Implements four wage-tax tariffs over shared helpers. The 2018 and 2005 tariffs project the
 * monthly base to a year, subtract fixed allowances, apply annual bands and credits, then take a
 * twelfth. The 2004 monthly and daily tariffs look the base up in tables of effective bands
 * instead. The children deduction follows the first floor at zero and applies only with the credit
 * flag, so the children count is converted only then.
 */
#include "calc/lohnsteuertarif.h"

#include <limits>
#include <span>

#include "core/numconv.h"

namespace qz {

namespace {

// Every factor below is an extended-precision constant, not a division at
// run time.
constexpr long double kEinZwoelftel = 1.0L / 12.0L;
constexpr long double kEinKind = 130.0L / 12.0L;            // 10.8333...
constexpr long double kZweiKinder = 305.0L / 12.0L;         // 25.41666...
constexpr long double kDreiKinder = 43.75L;                 // 525 / 12
constexpr long double kJedesWeitereKind = 220.0L / 12.0L;   // 18.3333...

// lohnsteuer := lohnsteuer - children amount; the count is read here, so an
// invalid text only matters when the credit applies.
void KinderAbziehen(Real48& lohnsteuer, std::string_view anzahlKinder) {
    // A count of zero or less matches no branch and deducts nothing.
    const int anzahl = StrToInt(anzahlKinder);
    if (anzahl == 1) {
        lohnsteuer = lohnsteuer - kEinKind;
    } else if (anzahl == 2) {
        lohnsteuer = lohnsteuer - kZweiKinder;
    } else if (anzahl == 3) {
        lohnsteuer = lohnsteuer - kDreiKinder;
    } else if (anzahl > 3) {
        // Five children deduct 43.75 + 2 * 18.333... = 80.4167 a month.
        lohnsteuer = lohnsteuer - kDreiKinder - static_cast<long double>(anzahl - 3) * kJedesWeitereKind;
    }
}

// One band of an effective tariff: up to `bis` (inclusive), the tax is the
// base times `satz` percent less `abzug`.
struct Tarifstufe {
    long double bis;
    long double satz;
    long double abzug;
};

// An infinite last bound lets any finite base match the top band.
constexpr long double kOhneGrenze = std::numeric_limits<long double>::infinity();

// The 2004 effective tariffs: monthly, and daily with the deduction per day.
constexpr Tarifstufe kMonat2004MitAbsetzbetrag[] = {
    {1266.0L, 38.5L, 357.36L},  {1832.67L, 35.0L, 313.05L},    {2975.25L, 45.5L, 505.48L},
    {4255.17L, 41.0L, 371.593L}, {kOhneGrenze, 50.0L, 754.558L},
};
constexpr Tarifstufe kMonat2004[] = {
    {1266.0L, 38.5L, 327.027L}, {1832.67L, 35.0L, 282.717L}, {2975.25L, 45.5L, 475.147L},
    {4255.17L, 41.0L, 341.26L}, {kOhneGrenze, 50.0L, 724.225L},
};
constexpr Tarifstufe kTag2004MitAbsetzbetrag[] = {
    {42.22L, 38.5L, 11.912L}, {61.1L, 35.0L, 10.435L},         {99.18L, 45.50004L, 16.85L},
    {141.85L, 41.0L, 12.386L}, {kOhneGrenze, 50.0L, 25.152L},
};
constexpr Tarifstufe kTag2004[] = {
    {42.22L, 38.5L, 10.901L}, {61.1L, 35.0L, 9.424L},          {99.19L, 45.50004L, 15.839L},
    {141.85L, 41.0L, 11.375L}, {kOhneGrenze, 50.0L, 24.141L},
};

// The tax of base `b` in the first band it does not exceed, the deduction
// taken `anzahl` times; 0 below `ab`.
long double Stufentarif(long double b, long double ab, std::span<const Tarifstufe> stufen, long double anzahl = 1) {
    // Written as a negation so a NaN base gives 0 instead of reaching the bands.
    if (!(b >= ab)) return 0;
    // Bands are ascending, so the first bound the base does not exceed picks the band: a monthly
    // 1500 with credit gives 1500 * 0.35 - 313.05 = 211.95.
    for (const Tarifstufe& s : stufen)
        if (b <= s.bis) return b * s.satz * 0.01L - anzahl * s.abzug;
    return 0;
}

}  // namespace

void LohnsteuerTarif(bool absetzbetrag, Real48& lohnsteuer, Real48 grundlage, std::string_view anzahlKinder) {
    lohnsteuer = 0;

    // Example: base 2000 gives 24000 - 60 - 132 = 23808, band above 18000: 5808 * 0.35 + 1750 =
    // 3782.80, less 400 is 3382.80, a twelfth is 281.90.
    Real48 jahr = grundlage * 12.0L;
    jahr = jahr - 60.0L;   // advertising-costs allowance
    jahr = jahr - 132.0L;  // special-expenses allowance

    Real48 steuer = 0;
    // Bands are tested from the top, so each branch only sees incomes below the previous limit;
    // 11000 or less leaves the tax at 0 before credits.
    if (jahr > 1000000.0L) {
        steuer = (jahr - 1000000.0L) * 0.55L + 487880.0L;
    } else if (jahr > 90000.0L) {
        steuer = (jahr - 90000.0L) * 0.5L + 32880.0L;
    } else if (jahr > 60000.0L) {
        steuer = (jahr - 60000.0L) * 0.48L + 18480.0L;
    } else if (jahr > 31000.0L) {
        steuer = (jahr - 31000.0L) * 0.42L + 6300.0L;
    } else if (jahr > 18000.0L) {
        steuer = (jahr - 18000.0L) * 0.35L + 1750.0L;
    } else if (jahr > 11000.0L) {
        steuer = (jahr - 11000.0L) * 0.25L;
    }

    steuer = steuer - 400.0L;                         // traffic credit
    if (absetzbetrag) steuer = steuer - 364.0L;       // sole-earner / single-parent credit

    lohnsteuer = steuer * kEinZwoelftel;
    // The first floor keeps a negative annual result from being offset into the children
    // deduction; the second floor catches the deduction itself.
    if (lohnsteuer < 0.0L) lohnsteuer = 0;
    if (absetzbetrag) KinderAbziehen(lohnsteuer, anzahlKinder);
    if (lohnsteuer < 0.0L) lohnsteuer = 0;
}

void LohnsteuerTarif2004(Real48& lohnsteuer, Real48 grundlage, const LstFormularWerte& formular) {
    if (formular.Absetzbetrag()) {
        // Below 928.23 the band tax is 0, and the children deduction then goes negative until the
        // floor below.
        lohnsteuer = Stufentarif(grundlage, 928.23L, kMonat2004MitAbsetzbetrag);
        KinderAbziehen(lohnsteuer, formular.anzahlKinder);
    } else {
        lohnsteuer = Stufentarif(grundlage, 849.44L, kMonat2004);
    }
    if (lohnsteuer < 0.0L) lohnsteuer = 0;
}

void LohnsteuerTarif2005(bool absetzbetrag, Real48& lohnsteuer, Real48 grundlage, std::string_view anzahlKinder) {
    lohnsteuer = 0;

    Real48 jahr = grundlage * 12.0L;
    jahr = jahr - 59.52L;
    jahr = jahr - 130.8L;

    Real48 steuer = 0;
    if (jahr > 51000.0L) {
        steuer = (jahr - 51000.0L) * 0.5L + 17085.0L;
    } else if (jahr > 25000.0L) {
        steuer = (jahr - 25000.0L) * 11335.0L * (1.0L / 26000.0L) + 5750.0L;
    } else if (jahr > 10000.0L) {
        steuer = (jahr - 10000.0L) * 5750.0L * (1.0L / 15000.0L);
    }

    if (absetzbetrag) steuer = steuer - 364.0L;
    steuer = steuer - 291.0L;
    steuer = steuer - 54.0L;

    lohnsteuer = steuer * kEinZwoelftel;
    if (lohnsteuer < 0.0L) lohnsteuer = 0;
    if (absetzbetrag) KinderAbziehen(lohnsteuer, anzahlKinder);
    // The 0.06 is taken after the children deduction and before the final floor.
    lohnsteuer = lohnsteuer - 0.06L;
    if (lohnsteuer < 0.0L) lohnsteuer = 0;
}

void TagesLohnsteuerTarif2004(bool absetzbetrag, int tage, Real48& lohnsteuer, Real48 tagesgrundlage) {
    // Each day's deduction is taken `tage` times from one application of the rate to the daily
    // base, and the result is not floored at zero.
    lohnsteuer = absetzbetrag ? Stufentarif(tagesgrundlage, 30.96L, kTag2004MitAbsetzbetrag, tage)
                              : Stufentarif(tagesgrundlage, 28.33L, kTag2004, tage);
}

}  // namespace qz
