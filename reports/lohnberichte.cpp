/*
 * Fills the shared report procedure table with the addresses of the report, check and ELDA writer
 * functions from the included headers, so that code holding the table can call them through its
 * fields.
 */
#include "reports/lohnberichte.h"

#include "elda/beitragsnachweisung.h"
#include "elda/lohnzettel_elda.h"
#include "elda/mbgm.h"
#include "editions/edition.h"
#include "reports/beitragsgrundlagennachweis.h"
#include "reports/dienstnehmerlisten.h"
#include "reports/fehlende_abrechnungen.h"
#include "reports/gehaltsabrechnung.h"
#include "reports/kommunalsteuer.h"
#include "reports/l16.h"
#include "reports/lohnkonten_details.h"
#include "reports/lohnkonto.h"
#include "reports/lohnsteuer_db_dz.h"
#include "reports/ueberweisungsliste.h"
#include "reports/zeitkonten.h"
#include "reportui/dispatch.h"

namespace qz {

void LohnberichteRegistrieren() {
    // The table is taken by reference, so each assignment below changes the shared register
    // itself; a field not named here keeps whatever it held before.
    Berichtsprozeduren& p = BerichtsprozedurenRegister();
    p.FehlendeAbrechnungenPruefen = &FehlendeAbrechnungenPruefen;
    p.GehaltsabrechnungBericht = &GehaltsabrechnungBericht;
    p.LohnkontoBericht = &LohnkontoBericht;
    p.LohnkontenDetailsBericht = &LohnkontenDetailsBericht;
    p.BeitragsgrundlagennachweisBericht = &BeitragsgrundlagennachweisBericht;
    p.mBGMErstellen = &mBGMErstellen;
    p.DienstnehmerDatenBericht = &DienstnehmerDatenBericht;
    p.LohnGehaltslisteBericht = &LohnGehaltslisteBericht;
    p.DienstnehmerAdressenBericht = &DienstnehmerAdressenBericht;
    p.DienstnehmerGeburtsdatenBericht = &DienstnehmerGeburtsdatenBericht;
    p.DienstnehmerZeitenBericht = &DienstnehmerZeitenBericht;
    p.UrlaubsZeitkontoBericht = &UrlaubsZeitkontoBericht;
    p.UeberweisungBestaetigungBericht = &UeberweisungBestaetigungBericht;
    p.KommunalsteuerErklaerungBericht = &KommunalsteuerErklaerungBericht;
    p.LohnsteuerDBDZKommunalsteuerBericht = &LohnsteuerDBDZKommunalsteuerBericht;
    p.BeitragsnachweisungErstellen = &BeitragsnachweisungErstellen;
    p.ELDALohnzettelErstellen = &ELDALohnzettelErstellen;
    // Both L16 variants get their own field. Nothing here chooses between them; that is left to
    // whoever calls through the table.
    p.L16Formular = &L16Formular;
    p.L16FormularVor2007 = &L16FormularVor2007;
}

}  // namespace qz
