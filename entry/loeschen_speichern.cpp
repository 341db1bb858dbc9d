// Deleting the employee with all his payrolls, deleting the payroll of the
// period and saving the employee on the payroll screen, each under the
// screen's lock files.
#include <cstdint>
#include <string>

#include "core/numconv.h"
#include "data/abrechnungsdatei.h"
#include "data/aktueller_dienstgeber.h"
#include "data/personaldatei.h"
#include "data/satzdatei.h"
#include "data/sperren.h"
#include "entry/berechnen.h"
#include "entry/persform.h"
#include "ui/dialogs.h"

namespace qz {

namespace {

// Whether a record file of the employer still holds records of the
// employee; true also when the file cannot be read now, since then nothing
// is known to be gone.
bool PersonalNrNochInPersonaldatei(std::int32_t nr) {
    const std::string datei = Satzdateiname(AktuellerDienstgeber, "PER");
    if (!DateiVerfuegbar(datei)) return true;
    for (const Personalsatz& s : PersonalsaetzeLesen(datei))
        if (s.PersonalNr == nr) return true;
    return false;
}

bool PersonalNrNochInAbrechnungsdatei(std::int32_t nr) {
    const std::string datei = Satzdateiname(AktuellerDienstgeber, "ABR");
    if (!DateiVerfuegbar(datei)) return true;
    for (const Abrechnungssatz& s : AbrechnungssaetzeLesen(datei))
        if (s.PersonalNr == nr) return true;
    return false;
}

std::string MeldungAbrechnungenNichtGeloescht(const std::string& nr) {
    return "Die Abrechnungsdaten des Dienstnehmers mit Personal Nr. " + nr +
           " konnten nicht gelöscht werden. Der Dienstnehmer wurde nicht gelöscht.";
}

std::string MeldungNurAbrechnungenGeloescht(const std::string& nr) {
    return "Die Abrechnungsdaten des Dienstnehmers mit Personal Nr. " + nr +
           " sind bereits gelöscht, der Dienstnehmer selbst konnte aber nicht gelöscht werden! Löschen Sie den "
           "Dienstnehmer bitte nochmals, sobald die Personaldatei wieder verfügbar ist.";
}

}  // namespace

void TPersForm::Button5Click() {
    SperrenSatz sperren(AktuellerDienstgeber);
    if (!DienstnehmerLoeschSperrenNehmen(sperren)) return;

    const std::string nrText = PersNrEdit.Text();
    const std::int32_t nr = StrToInt(nrText);
    std::int32_t anzahl = 0;
    PersonalsatzLoeschen(AktuellerDienstgeber, "PER", nr, false, anzahl, false);
    if (anzahl == 0) return;
    if (Dialog().Frage("Personal Nr. " + nrText + " wirklich löschen?", Meldungsart::Bestaetigung, tJa | tNein) !=
        Antwort::Ja)
        return;

    std::int32_t abrechnungen = 0;
    AbrechnungenDienstnehmerLoeschen(AktuellerDienstgeber, "ABR", nr, false, abrechnungen, false);
    if (abrechnungen < 0) return;  // the payroll file is in use (shown): the employee stays
    if (abrechnungen == 0) {
        PersonalsatzLoeschen(AktuellerDienstgeber, "PER", nr, true, anzahl, true);
    } else {
        if (Dialog().Frage("Für den Dienstnehmer mit Personal Nr. " + nrText + " existieren " +
                               IntToStr(abrechnungen) +
                               " Abrechnungsdatensätze! Wenn Sie den Dienstnehmer löschen, werden auch die "
                               "Abrechnungsdaten aller Jahre gelöscht und sind nicht mehr verfügbar! Wollen Sie den "
                               "Dienstnehmer wirklich löschen?",
                           Meldungsart::Bestaetigung, tJa | tNein) != Antwort::Ja)
            return;
        // Payrolls first, then the employee: the employee goes only when his
        // payrolls are gone, and when he cannot go after them the user learns
        // that the payrolls are gone already.
        AbrechnungenDienstnehmerLoeschen(AktuellerDienstgeber, "ABR", nr, true, abrechnungen, true);
        if (PersonalNrNochInAbrechnungsdatei(nr)) {
            Dialog().Meldung(MeldungAbrechnungenNichtGeloescht(nrText));
            return;
        }
        bool entfernt = false;
        try {
            if (DateiVerfuegbar(Satzdateiname(AktuellerDienstgeber, "PER")))
                PersonalsatzLoeschen(AktuellerDienstgeber, "PER", nr, true, anzahl, true);
            entfernt = !PersonalNrNochInPersonaldatei(nr);
        } catch (...) {
            Dialog().Meldung(MeldungNurAbrechnungenGeloescht(nrText));
            throw;
        }
        if (!entfernt) {
            // The employee stays on the screen, without the payroll shown.
            Dialog().Meldung(MeldungNurAbrechnungenGeloescht(nrText));
            PeriodenFelderLeeren();
            return;
        }
    }

    DienstnehmerListeFuellen();
    PersonalNrComboBox.SetItemIndex(0);
    PeriodenFelderLeeren();
    NeuerDienstnehmerVorbelegen();
}

void TPersForm::Button6Click() {
    if (PersNrEdit.Text().empty() || MonatComboBox.Text().empty() || JahrComboBox.Text().empty()) {
        Dialog().Meldung(kMeldungKeineAbrechnungAusgewaehlt);
        return;
    }
    SperrenSatz sperren(AktuellerDienstgeber);
    if (!AbrechnungsSperrenNehmen(sperren)) return;

    const std::int32_t nr = StrToInt(PersNrEdit.Text());
    const std::int32_t monat = StrToInt(MonatComboBox.Text());
    const std::int32_t jahr = StrToInt(JahrComboBox.Text());
    const std::int32_t teil = StrToInt(AbrechngComboBox.Text());
    std::int32_t anzahl = 0;
    AbrechnungLoeschen(AktuellerDienstgeber, "ABR", nr, monat, jahr, teil, false, anzahl, false);
    if (anzahl == 0) return;
    if (Dialog().Frage("Abrechnung mit PersNr: " + PersNrEdit.Text() + " Monat: " + MonatComboBox.Text() +
                           " Jahr: " + JahrComboBox.Text() + " Teilabrechnung: " + AbrechngComboBox.Text() +
                           " wirklich löschen?",
                       Meldungsart::Bestaetigung, tJa | tNein) != Antwort::Ja)
        return;
    AbrechnungLoeschen(AktuellerDienstgeber, "ABR", nr, monat, jahr, teil, true, anzahl, true);
    PeriodenFelderLeeren();
}

bool TPersForm::Button2Click() {
    // The notice data of an employee in the file are written whatever
    // follows; those of a new employee only once he is stored, under the
    // number he got, so that no notice data file names a number without an
    // employee (the "0" left by a "Neu" that failed, a number taken
    // meanwhile by another program's employee).
    const bool neu = GeladenerPersonalsatz.empty();
    if (!neu) VersichertenmeldungSpeichern();
    ZahlenfelderPruefen(*this, kSpeichernZahlenfelder);
    DienstnehmerAusFormular();

    SperrenSatz sperren(AktuellerDienstgeber);
    if (!PersonalSperreNehmen(sperren)) return false;
    bool ok = false;
    DienstnehmerPruefenSpeichern(ok);
    const bool gespeichert = ok || (neu && !GeladenerPersonalsatz.empty());  // also under another number
    if (neu && !GeladenerPersonalsatz.empty()) VersichertenmeldungSpeichern();
    return gespeichert;
}

}  // namespace qz
