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

std::string MeldungAbrechnungenNichtGeloescht(const std::string& nr) {
    return "Die Abrechnungsdaten des Dienstnehmers mit Personal Nr. " + nr +
           " konnten nicht gelöscht werden. Der Dienstnehmer wurde nicht gelöscht.";
}

std::string MeldungNurAbrechnungenGeloescht(const std::string& nr) {
    return "Die Abrechnungsdaten des Dienstnehmers mit Personal Nr. " + nr +
           " sind bereits gelöscht, der Dienstnehmer selbst konnte aber nicht gelöscht werden! Löschen Sie den "
           "Dienstnehmer bitte nochmals, sobald die Personaldatei \"" +
           Satzdateiname(AktuellerDienstgeber, "PER") + "\" wieder verfügbar ist.";
}

const char* const kNichtGeloeschtNeuGeladen =
    " und wurde nicht gelöscht; die gespeicherten Daten des Dienstnehmers werden neu geladen.";

}  // namespace

// A deletion removes only what the screen loaded and the questions named:
// each compares, in its count and again under the file's lock, with the
// records the screen loaded (GeladenerPersonalsatz, GeladeneAbrechnung) or
// the payrolls it counted. What another program stored or changed
// meanwhile is not deleted; the clerk is told, naming it, and the screen
// loads it.

void TPersForm::Button5Click() {
    SperrenSatz sperren(AktuellerDienstgeber);
    if (!DienstnehmerLoeschSperrenNehmen(sperren)) return;

    const std::string nrText = PersNrEdit.Text();
    const std::int32_t nr = StrToInt(nrText);
    std::int32_t anzahl = 0;
    Bytes imFile;
    // How another program's record of the number is named: stored over a
    // new employee's number, or the loaded employee changed.
    auto dienstnehmerGeaendert = [&](const std::string& vorher) {
        const Personalsatz p = PersonalsatzDekodieren(imFile.data());
        const bool geladen = GeladenerPersonalsatz.size() == kPersonalsatzGroesse &&
                             PersonalsatzDekodieren(GeladenerPersonalsatz.data()).PersonalNr == nr;
        Dialog().Meldung(vorher + DienstnehmerBenannt(p.Vorname, p.FamName, nr) +
                         (geladen ? " wurde inzwischen von einem anderen Programm geändert"
                                  : " wurde inzwischen von einem anderen Programm gespeichert") +
                         kNichtGeloeschtNeuGeladen);
        DienstnehmerLaden(nr);
    };
    // True while the file holds the employee as the screen loaded him.
    auto wieGeladen = [&] {
        const Loeschergebnis l = PersonalsatzLoeschenWieGeladen(AktuellerDienstgeber, "PER", nr, &GeladenerPersonalsatz,
                                                                false, anzahl, false, &imFile);
        if (l == Loeschergebnis::Geaendert) dienstnehmerGeaendert("");
        return l == Loeschergebnis::Gezaehlt && anzahl > 0;
    };
    if (!wieGeladen()) return;
    if (Dialog().Frage("Personal Nr. " + nrText + " wirklich löschen?", Meldungsart::Bestaetigung, tJa | tNein) !=
        Antwort::Ja)
        return;

    Bytes gezaehlt;
    std::int32_t abrechnungen = 0;
    if (AbrechnungenDienstnehmerLoeschenWieGezaehlt(AktuellerDienstgeber, "ABR", nr, gezaehlt, false, abrechnungen,
                                                    false) == Loeschergebnis::Belegt)
        return;  // the payroll file is in use (shown): the employee stays
    // The payroll of the period on the screen is still the one it loaded.
    if (!MonatComboBox.Text().empty() && !JahrComboBox.Text().empty() && !AbrechngComboBox.Text().empty()) {
        const std::int32_t monat = StrToInt(MonatComboBox.Text());
        const std::int32_t jahr = StrToInt(JahrComboBox.Text());
        const std::int32_t teil = StrToInt(AbrechngComboBox.Text());
        if (!AbrechnungWieGeladen(gezaehlt, nr, monat, jahr, teil, GeladeneAbrechnung)) {
            Dialog().Meldung(AbrechnungBenannt(monat, jahr, teil, E("VornameEdit").Text(), FamNameEdit.Text(), nr) +
                             " wurde inzwischen von einem anderen Programm gespeichert; der Dienstnehmer wurde nicht "
                             "gelöscht. Die gespeicherten Daten werden neu geladen.");
            DienstnehmerLaden(nr);
            return;
        }
    }
    if (abrechnungen == 0) {
        const Loeschergebnis l = PersonalsatzLoeschenWieGeladen(AktuellerDienstgeber, "PER", nr,
                                                                &GeladenerPersonalsatz, true, anzahl, true, &imFile);
        if (l == Loeschergebnis::Geaendert) dienstnehmerGeaendert("");
        if (l != Loeschergebnis::Geloescht) return;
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
        // that the payrolls are gone already. He is looked at once more
        // right before, so that his payrolls do not go for an employee who
        // then stays.
        if (!wieGeladen()) return;
        const Loeschergebnis l = AbrechnungenDienstnehmerLoeschenWieGezaehlt(AktuellerDienstgeber, "ABR", nr, gezaehlt,
                                                                            true, abrechnungen, true);
        if (l == Loeschergebnis::Geaendert) {
            Dialog().Meldung("Die Abrechnungsdaten des Dienstnehmers " +
                             DienstnehmerNameNr(E("VornameEdit").Text(), FamNameEdit.Text(), nr) +
                             " wurden inzwischen von einem anderen Programm geändert; der Dienstnehmer und seine "
                             "Abrechnungsdaten wurden nicht gelöscht. Die gespeicherten Daten werden neu geladen.");
            DienstnehmerLaden(nr);
            return;
        }
        if (l == Loeschergebnis::Belegt) {
            Dialog().Meldung(MeldungAbrechnungenNichtGeloescht(nrText));
            return;
        }
        bool entfernt = false;
        Loeschergebnis p = Loeschergebnis::Belegt;
        try {
            if (DateiVerfuegbar(Satzdateiname(AktuellerDienstgeber, "PER"))) {
                p = PersonalsatzLoeschenWieGeladen(AktuellerDienstgeber, "PER", nr, &GeladenerPersonalsatz, true,
                                                   anzahl, true, &imFile);
                // Removed, or gone already (told by the deletion).
                entfernt = p == Loeschergebnis::Geloescht || (p == Loeschergebnis::Gezaehlt && anzahl == 0);
            }
        } catch (...) {
            Dialog().Meldung(MeldungNurAbrechnungenGeloescht(nrText));
            throw;
        }
        if (p == Loeschergebnis::Geaendert) {
            dienstnehmerGeaendert("Die Abrechnungsdaten des Dienstnehmers mit Personal Nr. " + nrText +
                                  " sind bereits gelöscht. ");
            return;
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
    auto neuLaden = [&] {
        PeriodenFelderLeeren();
        AbrechnungInFormular();
    };
    auto geaendert = [&] {
        Dialog().Meldung(AbrechnungBenannt(monat, jahr, teil, E("VornameEdit").Text(), FamNameEdit.Text(), nr) +
                         " wurde inzwischen von einem anderen Programm gespeichert und wurde nicht gelöscht; die "
                         "gespeicherte Abrechnung wird neu geladen.");
        neuLaden();
    };
    // Whether the screen shows a payroll of this key that it loaded.
    const bool geladen = AbrechnungDesSchluessels(GeladeneAbrechnung, nr, monat, jahr, teil);
    std::int32_t anzahl = 0;
    Loeschergebnis l = AbrechnungLoeschenWieGeladen(AktuellerDienstgeber, "ABR", nr, monat, jahr, teil,
                                                    &GeladeneAbrechnung, false, anzahl, false);
    if (l == Loeschergebnis::Geaendert) {
        geaendert();
        return;
    }
    if (anzahl == 0) {
        // Removed by another program since the screen loaded it (told by
        // the count): the screen no longer shows it.
        if (l == Loeschergebnis::Gezaehlt && geladen) neuLaden();
        return;
    }
    if (Dialog().Frage("Abrechnung mit PersNr: " + PersNrEdit.Text() + " Monat: " + MonatComboBox.Text() +
                           " Jahr: " + JahrComboBox.Text() + " Teilabrechnung: " + AbrechngComboBox.Text() +
                           " wirklich löschen?",
                       Meldungsart::Bestaetigung, tJa | tNein) != Antwort::Ja)
        return;
    l = AbrechnungLoeschenWieGeladen(AktuellerDienstgeber, "ABR", nr, monat, jahr, teil, &GeladeneAbrechnung, true,
                                     anzahl, true);
    switch (l) {
        case Loeschergebnis::Geloescht:
            PeriodenFelderLeeren();
            GeladeneAbrechnung.clear();  // the screen now knows of no payroll of the key
            break;
        case Loeschergebnis::Geaendert:
            geaendert();
            break;
        case Loeschergebnis::Gezaehlt:  // removed meanwhile (told)
            neuLaden();
            break;
        case Loeschergebnis::Belegt:
            break;
    }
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
