#include "reports/lohnberichte.h"

#include "reports/fehlende_abrechnungen.h"
#include "reports/gehaltsabrechnung.h"
#include "reportui/dispatch.h"

namespace qz {

void LohnberichteRegistrieren() {
    Berichtsprozeduren& p = BerichtsprozedurenRegister();
    p.FehlendeAbrechnungenPruefen = &FehlendeAbrechnungenPruefen;
    p.GehaltsabrechnungBericht = &GehaltsabrechnungBericht;
}

}  // namespace qz
