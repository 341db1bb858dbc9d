#pragma once
// The annual municipal tax declaration ("KOMMUNALSTEUER-ERKLÄRUNG") of an
// employer or of one of its locations: per month the pay liable to municipal
// tax, the monthly allowance, the basis and the tax; with "DGA (Wien)" the
// combined declaration with the Vienna employer levy of the DGA grid.
#include <cstdint>
#include <string>

#include "core/real48.h"
#include "reportui/dispatch.h"

namespace qz {

// Web addresses printed in the head of the declaration.
inline constexpr const char* kKommStFormulareAdresse = "https://www.bmf.gv.at";
inline constexpr const char* kGemeindekennzifferAdresse = "https://www.statistik.at";
inline constexpr const char* kFinanzOnlineAdresse = "https://finanzonline.bmf.gv.at";

inline constexpr const char* kKommStSatzNull = "Kommunalsteuersatz darf nicht 0 sein!";

// The values the declaration hands on to its XML file.
struct KommunalsteuerErgebnis {
    std::string base;
    std::int32_t jahr = 0;
    std::int32_t standort = 0;
    long double bemessungsgrundlage = 0;  // year total of the bases, unrounded
    long double steuer = 0;               // year total of the tax, unrounded
    std::string gemeindekennziffer;
    std::string plz;
    std::string ort;
};

// Rewrites the report text file with the declaration of months 1 to 12 of
// `jahr` from the payroll file "<base>.<suffix>" and the employee file
// "<AktuellerDienstgeber>.PER", the tax at `satz` percent. `standort` 0
// covers the whole employer; otherwise only employees assigned to that
// location count and the address comes from the location file
// "<base>.STO" (the employer's address, with a message, when the location
// has no record). A rate of 0 is refused with kKommStSatzNull and nothing is
// written. With `mitDGA` the month lines carry the levy of the grid `dga`
// (Edit1 .. Edit60 of the DGA form). Returns false when nothing was written.
bool KommunalsteuerErklaerungSchreiben(const std::string& base, const std::string& suffix, std::int32_t jahr,
                                       Real48 satz, bool mitDGA, const DGAWerte& dga, std::int32_t standort,
                                       KommunalsteuerErgebnis& ergebnis);

// The report command: the declaration, then its XML file.
void KommunalsteuerErklaerungBericht(const std::string& base, const std::string& suffix, std::int32_t jahr,
                                     Real48 satz, bool mitDGA, const DGAWerte& dga, std::int32_t standort);

}  // namespace qz
