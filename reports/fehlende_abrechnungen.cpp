/*
 * Checks which employees have no payroll in a month range and reports them.
 * FehlendeAbrechnungenPruefen first probes the files, then writes the report heading and walks the
 * employee file. For each employee it checks, it looks for a record in the range and writes one
 * line when none is found, building the question text at the same time. Only after the report is
 * closed does it ask the question, and then, depending on modus, it shows the list or says that
 * all payrolls are recorded.
 */
#include "reports/fehlende_abrechnungen.h"

#include <vector>

#include "data/abrechnungsdatei.h"
#include "data/personaldatei.h"
#include "data/satzdatei.h"
#include "reports/berichtsrahmen.h"
#include "reportui/berichtanzeigen.h"
#include "reportui/druckshowform.h"
#include "ui/dialogs.h"

namespace qz {

std::string Zeitraumtext(std::int32_t vonMonat, std::int32_t bisMonat, std::int32_t jahr) {
    const std::string monate =
        vonMonat == bisMonat ? std::to_string(bisMonat) : std::to_string(vonMonat) + "-" + std::to_string(bisMonat);
    return monate + "/" + std::to_string(jahr);
}

void FehlendeAbrechnungenPruefen(std::string_view base, std::string_view suffix, std::int32_t vonMonat,
                                 std::int32_t bisMonat, std::int32_t jahr, std::int32_t personalNrFilter,
                                 std::int32_t modus) {
    // A file that cannot be read ends the check and the command after it
    // with its message, as it ends a report: nobody is listed as missing
    // for want of the file, and the report is not made without the check.
    DateipruefungMelden(BerichtsdateienPruefen(base, suffix));
    const std::string zeitraum = Zeitraumtext(vonMonat, bisMonat, jahr);
    Berichtsdatei aus;
    aus.Zeile("Für folgende nicht abgemeldete Dienstnehmer wurde im Zeitraum " + zeitraum +
              " keine Abrechnung erfasst!");
    aus.Zeile();
    aus.Zeile("Personal-Nr. Name                           Ein-/Austrittsdatum");
    aus.Zeile(std::string(94, '-'));

    // Every missing personnel number is appended followed by ", ", so the question's number list
    // ends in ", " just before " wurde im Zeitraum".
    std::string frage = modus == 0 ? "HINWEIS: Für die Dienstnehmer mit Personal Nr.: "
                                   : "Für die Dienstnehmer mit Personal Nr.: ";
    bool fehlend = false;
    const std::vector<Personalsatz> personal = PersonalsaetzeLesen(BerichtsPersonaldatei());
    const Abrechnungsbestand abrechnungen = Abrechnungsbestand::Lesen(Satzdateiname(base, suffix), personalNrFilter);
    for (const Personalsatz& p : personal) {
        // With a filter, only that employee is checked, whether deregistered or not. With 0, every
        // employee who is not deregistered is checked.
        const bool pruefen = p.PersonalNr == personalNrFilter || (personalNrFilter == 0 && !p.DNabgemeldet);
        if (!pruefen) continue;
        bool abgerechnet = false;
        for (const Abrechnungssatz& r : abrechnungen.Von(p.PersonalNr)) {
            // One record in the inclusive month range of the year is enough, so the search stops
            // at the first one.
            if (r.PersonalNr == p.PersonalNr && r.Jahr == jahr && r.Monat >= vonMonat && r.Monat <= bisMonat) {
                abgerechnet = true;
                break;
            }
        }
        if (abgerechnet) continue;
        frage += std::to_string(p.PersonalNr) + ", ";
        fehlend = true;
        aus.Zeile(ZahlSpalte(p.PersonalNr, 12) + " " + Aufgefuellt(p.FamName, 30) + " " + p.EinAustrittsDatum);
    }
    frage += " wurde im Zeitraum " + zeitraum + " keine Abrechnung erfasst!";
    // The report is closed before the question, so a viewer opened after Yes shows the complete
    // list.
    aus.Schliessen();

    if (fehlend) {
        if (Dialog().Frage(frage + " DETAILS ANZEIGEN ?", Meldungsart::Bestaetigung, tJa | tNein) != Antwort::Ja)
            return;
        TDruckShowForm* liste = BerichtAnzeigen();
        if (!liste) return;
        // Both the viewer and the global BerichtSchriftgroesse are set to 10.
        liste->Schriftgrad(10, 10);
        BerichtSchriftgroesse = 10;
        if (modus == 0) {
            Dialog().Meldung(kMeldungListeSchliessen);
            liste->Close();
        }
    } else if (modus == 1) {
        Dialog().Meldung(kMeldungAlleAbgerechnet);
    }
}

}  // namespace qz
