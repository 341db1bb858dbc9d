// "Berechnen" on the payroll screen: the entries are checked, the employee
// is validated and stored (when he differs from the record loaded, and never
// over a record another program changed meanwhile), the gross-to-net
// calculation runs on the screen's fields and the payroll is stored when its
// net amount is not negative, all of it under the lock pair ".SAB" and ".SPE"
// of the employer.
#include "entry/berechnen.h"

#include <algorithm>
#include <string>

#include "calc/abrechnung.h"
#include "calc/abrechnung2017.h"
#include "calc/jahressechstel.h"
#include "core/clock.h"
#include "core/files.h"
#include "core/numconv.h"
#include "data/aktueller_dienstgeber.h"
#include "data/hersteller.h"
#include "data/programmstatus.h"
#include "data/sperren.h"
#include "editions/edition.h"
#include "entry/persform.h"
#include "reportui/dispatch.h"
#include "ui/dialogs.h"
#include "ui/shell.h"

namespace qz {

const std::array<const char*, 56> kBerechnenZahlenfelder = {
    "Einkommen", "KrankenschEdit", "AuslandsTaetEdit", "SonderzahlungEdit", "SZSVfreiEdit", "SonstSZEdit",
    "SonstSZSVEdit", "SonstSZLSTEdit", "NormalstundenEdit", "MehrstundenEdit", "Ueberstunden50Edit",
    "Ueberstunden75Edit", "Ueberstunden100Edit", "Ueberstunden200Edit", "davonNachtZuschl", "UrlaubstundenEdit",
    "FehlstundenEdit", "ServiceEntgelt_eCardEdit", "BMVGbetragEdit", "MVzuschlagEdit", "BMVGUebertragungsBetragEdit",
    "AufrollungEdit", "TeilentgeltEdit", "TageTeilentgeltEdit", "beitrGrundlVorAltZeilzEdit", "SpesenersatzEdit",
    "VorschussEdit", "ExekutionEdit", "JahressechstelEdit", "RestUrlaubEdit", "UrlaubsAnspruchEdit", "ZeitKontoEdit",
    "GehaltEdit", "StundenlohnEdit", "MehrstdSatzEdit", "MehrstdZuschlagEdit", "ZulageEdit", "SVFreibetrEdit",
    "FreibetragEdit", "SachbezuegeEdit", "DbDzKommStFreierBetragEdit", "ZukunftssicherungEdit", "AuslPensDGEdit",
    "LandarbFreiEdit", "SonstSteuerfrEdit", "freiwillBeitrEdit", "FreibetrLtMitteilgEdit", "NormArbeitszeitEdit",
    "AMPFG_SVGrundlageEdit", "AMPFG_RueckVerrBetragEdit", "AMPFG_RueckVerrBetrag_SZEdit", "AMPFG_SVGrundlage_SZEdit",
    "ENTW_Edit", "PREI_Edit", "BPEND_Edit", "BSROL_Edit"};

void ZahlenfelderPruefen(const TPersForm& f, std::size_t anzahl) {
    for (std::size_t i = 0; i < anzahl && i < kBerechnenZahlenfelder.size(); ++i)
        static_cast<void>(StrToFloat(f.Ctl(kBerechnenZahlenfelder[i]).Text()));
}

namespace {

bool BeitragsgruppeVeraltet(const std::string& gruppe) {
    if (gruppe.empty()) return true;
    return std::any_of(kBeitragsgruppenVor2003.begin(), kBeitragsgruppenVor2003.end(),
                       [&](const char* alt) { return gruppe == alt; });
}

}  // namespace

void TPersForm::HinweisGeringfuegigTeilzeit() {
    if (K("GeringfCheckBox").Checked() && !K("TeilzeitCheckBox").Checked()) Dialog().Meldung(kHinweisGeringfuegigTeilzeit);
}

void TPersForm::HinweisGeschaeftsfuehrer() {
    if (!K("GeschaeftsFuehrerCheckBox").Checked()) return;
    if (!(K("KU").Checked() || !K("WF").Checked() || !K("IE").Checked())) return;
    if (MbgmHinweiseStill()) return;
    Dialog().Meldung(kHinweisGeschaeftsfuehrer);
}

void TPersForm::BerechnenButonClick() {
    const Edition& edition = AktuelleEdition();

    // The special payment of a partial retirement follows the special payment.
    if (edition.altersteilzeitSZ) {
        ui::Edit& altersteilzeit = E("SA_SZ_AltersteilzeitEdit");
        if (StrToFloat(E("beitrGrundlVorAltZeilzEdit").Text()) > 0)
            altersteilzeit.SetText(E("SonderzahlungEdit").Text());
        else
            altersteilzeit.SetText("0");
    }
    AbrechnInfoLabel.SetCaption("Info");
    // The social-insurance and wage-tax days come from the part-month
    // calculator's day count (without a calculator they stay as shown).
    if (TeilGehaltTageLesen) E("SV_Lohn_TageEdit").SetText(TeilGehaltTageLesen());

    // Every amount is converted once before any file is touched.
    ZahlenfelderPruefen(*this, kBerechnenZahlenfelder.size());

    const Datum heute = Heute();
    if (MonatComboBox.Text().empty() || JahrComboBox.Text().empty() || FamNameEdit.Text().empty()) {
        Dialog().Meldung(kMeldungAuswahlFehlt);
        return;
    }

    if (StrToInt(JahrComboBox.Text()) > edition.jahr && heute.jahr > edition.jahr &&
        !(edition.updateHinweisEntwicklerStill && DateiExistiert(kEntwicklerMarker)))
        UpdateHinweiseZeigen(JahrComboBox.Text());

    VorschlagMonat = StrToInt(MonatComboBox.Text());
    HinweisGeringfuegigTeilzeit();
    HinweisGeschaeftsfuehrer();
    DienstnehmerAusFormular();
    if (K("ExekutionCheckBox").Checked() && !(StrToFloat(E("ExekutionEdit").Text()) > 0))
        Dialog().Meldung(kHinweisExekution);
    KnopfFreigeben(TageslohnButton, true, TageslohnOeffnen);

    // From here on the lock pair is held; it is released on every way out,
    // an error included.
    SperrenSatz sperren(AktuellerDienstgeber);
    if (!AbrechnungsSperrenNehmen(sperren)) return;

    auto rechnenUndSpeichern = [&] {
        if (BeitragsgruppeVeraltet(BeitragsgruppeComboBox.Text())) {
            if (!MbgmHinweiseStill()) Dialog().Meldung(kMeldungBeitragsgruppeAlt);
            return;
        }
        if (AbrechnungGeladen &&
            Dialog().Frage(kFrageUeberschreiben, Meldungsart::Bestaetigung, tJa | tNein) != Antwort::Ja)
            return;
        // Nothing is calculated or stored for an employee whose master data
        // did not reach the file as the screen shows them (refused, file in
        // use, changed by another program meanwhile, or stored under another
        // number, which the clerk sees before he calculates).
        const std::string nummer = PersNrEdit.Text();
        bool ok = false;
        DienstnehmerPruefenSpeichern(ok);
        if (!ok) {
            if (PersNrEdit.Text() != nummer) Dialog().Meldung(kMeldungNochmalsBerechnen);
            return;
        }

        const AbrechnungsDatei gespeicherte(AktuellerDienstgeber);
        AbrechnungBerechnenNachEdition(Felder(), Zustand(), gespeicherte);

        if (StrToFloat(E("NettoBetragEdit").Text()) >= 0)
            AbrechnungAusFormularSpeichern();
        else
            Dialog().Meldung(kMeldungNettoNegativ);
    };
    rechnenUndSpeichern();

    PersonalNrComboBox.SetFocus();
    sperren.Freigeben();
}

}  // namespace qz
