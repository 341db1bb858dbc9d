#include "calc/lohnsteuertarif.h"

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
    const int anzahl = StrToInt(anzahlKinder);
    if (anzahl == 1) {
        lohnsteuer = lohnsteuer - kEinKind;
    } else if (anzahl == 2) {
        lohnsteuer = lohnsteuer - kZweiKinder;
    } else if (anzahl == 3) {
        lohnsteuer = lohnsteuer - kDreiKinder;
    } else if (anzahl > 3) {
        lohnsteuer = lohnsteuer - kDreiKinder - static_cast<long double>(anzahl - 3) * kJedesWeitereKind;
    }
}

}  // namespace

void LohnsteuerTarif(bool absetzbetrag, Real48& lohnsteuer, Real48 grundlage, std::string_view anzahlKinder) {
    lohnsteuer = 0;

    Real48 jahr = grundlage * 12.0L;
    jahr = jahr - 60.0L;   // advertising-costs allowance
    jahr = jahr - 132.0L;  // special-expenses allowance

    Real48 steuer = 0;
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
    if (lohnsteuer < 0.0L) lohnsteuer = 0;
    if (absetzbetrag) KinderAbziehen(lohnsteuer, anzahlKinder);
    if (lohnsteuer < 0.0L) lohnsteuer = 0;
}

void LohnsteuerTarif2004(Real48& lohnsteuer, Real48 grundlage, const LstFormularWerte& formular) {
    lohnsteuer = 0;
    const long double b = grundlage;
    if (formular.Absetzbetrag()) {
        if (b >= 928.23L && b <= 1266.0L) {
            lohnsteuer = b * 38.5L * 0.01L - 357.36L;
        } else if (b > 1266.0L && b <= 1832.67L) {
            lohnsteuer = b * 35.0L * 0.01L - 313.05L;
        } else if (b > 1832.67L && b <= 2975.25L) {
            lohnsteuer = b * 45.5L * 0.01L - 505.48L;
        } else if (b > 2975.25L && b <= 4255.17L) {
            lohnsteuer = b * 41.0L * 0.01L - 371.593L;
        } else if (b > 4255.17L) {
            lohnsteuer = b * 50.0L * 0.01L - 754.558L;
        }
        KinderAbziehen(lohnsteuer, formular.anzahlKinder);
    } else {
        if (b >= 849.44L && b <= 1266.0L) {
            lohnsteuer = b * 38.5L * 0.01L - 327.027L;
        } else if (b > 1266.0L && b <= 1832.67L) {
            lohnsteuer = b * 35.0L * 0.01L - 282.717L;
        } else if (b > 1832.67L && b <= 2975.25L) {
            lohnsteuer = b * 45.5L * 0.01L - 475.147L;
        } else if (b > 2975.25L && b <= 4255.17L) {
            lohnsteuer = b * 41.0L * 0.01L - 341.26L;
        } else if (b > 4255.17L) {
            lohnsteuer = b * 50.0L * 0.01L - 724.225L;
        }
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
    lohnsteuer = lohnsteuer - 0.06L;
    if (lohnsteuer < 0.0L) lohnsteuer = 0;
}

void TagesLohnsteuerTarif2004(bool absetzbetrag, int tage, Real48& lohnsteuer, Real48 tagesgrundlage) {
    lohnsteuer = 0;
    const long double d = tagesgrundlage;
    const long double n = tage;
    if (absetzbetrag) {
        if (d >= 30.96L && d <= 42.22L) {
            lohnsteuer = d * 38.5L * 0.01L - n * 11.912L;
        } else if (d > 42.22L && d <= 61.1L) {
            lohnsteuer = d * 35.0L * 0.01L - n * 10.435L;
        } else if (d > 61.1L && d <= 99.18L) {
            lohnsteuer = d * 45.50004L * 0.01L - n * 16.85L;
        } else if (d > 99.18L && d <= 141.85L) {
            lohnsteuer = d * 41.0L * 0.01L - n * 12.386L;
        } else if (d > 141.85L) {
            lohnsteuer = d * 50.0L * 0.01L - n * 25.152L;
        }
    } else {
        if (d >= 28.33L && d <= 42.22L) {
            lohnsteuer = d * 38.5L * 0.01L - n * 10.901L;
        } else if (d > 42.22L && d <= 61.1L) {
            lohnsteuer = d * 35.0L * 0.01L - n * 9.424L;
        } else if (d > 61.1L && d <= 99.19L) {
            lohnsteuer = d * 45.50004L * 0.01L - n * 15.839L;
        } else if (d > 99.19L && d <= 141.85L) {
            lohnsteuer = d * 41.0L * 0.01L - n * 11.375L;
        } else if (d > 141.85L) {
            lohnsteuer = d * 50.0L * 0.01L - n * 24.141L;
        }
    }
}

}  // namespace qz
