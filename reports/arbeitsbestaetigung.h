#pragma once
// The work and wage confirmation: for one employee and month the employment
// data from the employee file and the month's pay totals over all its
// payrolls, with a line for the employer's date, stamp and signature. Made
// by UeberweisungBestaetigungBericht from the scan it shares with the
// transfer list.
#include <cstdint>

namespace qz {

class Berichtsdatei;
struct Personalsatz;
struct Buchungshauptsummen;

// Title and employer lines.
void ArbeitsbestaetigungKopf(Berichtsdatei& aus);
// The block of the employee (current master data) for an ordinary payroll.
void ArbeitsbestaetigungDienstnehmer(Berichtsdatei& aus, const Personalsatz& p);
// The month, the totals and the signature lines.
void ArbeitsbestaetigungSchluss(Berichtsdatei& aus, const Buchungshauptsummen& summen, std::int32_t monat,
                                std::int32_t jahr);

}  // namespace qz
