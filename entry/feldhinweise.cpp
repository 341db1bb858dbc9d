/*
 * Binds the payroll screen's shared enter and exit handlers from name tables and holds the
 * amount-cleaning rule. FeldhinweiseVerbinden walks each table and registers one lambda per
 * control through a Verdrahtung named "Feldhinweise". Entering a control shows its hint; some
 * controls also hide an info panel, grow wider, or show the marginal-employment message. Leaving
 * an amount or count field rewrites its text. The lambdas capture the form by pointer, so the form
 * must outlive the bindings.
 */
#include "entry/feldhinweise.h"

#include "core/helpers.h"
#include "core/numconv.h"
#include "core/real48.h"
#include "data/hersteller.h"
#include "editions/edition.h"
#include "entry/persform.h"
#include "entry/persform_verdrahtung.h"
#include "ui/dialogs.h"

namespace qz {

namespace {

// Controls whose enter handler shows only their hint.
constexpr const char* kNurHinweis[] = {
    "GehaltEdit", "GeburtsdatenEdit", "AustrittsDatumEdit", "SozialeStellungEdit", "StaatEdit", "BerufEdit",
    "ArbeiterCheckBoxNeu", "AnzahlKinderEdit", "UrlaubsAnspruchEdit", "RestUrlaubEdit", "ZeitKontoEdit",
    "AngestellterCheckBox", "ArbeiterCheckBox", "MehrstdSatzEdit", "MehrstdZuschlagEdit", "StundenlohnEdit",
    "SVFreibetrEdit", "FreibetragEdit", "LandarbFreiEdit", "SonstSteuerfrEdit", "freiwillBeitrEdit",
    "SachbezuegeEdit", "DbDzKommStFreierBetragEdit", "FreibetrLtMitteilgEdit", "NormArbeitszeitEdit",
    "AuslandsTaetEdit", "gehoertZuStandortEdit", "AufrollungEdit", "TeilentgeltEdit", "TageTeilentgeltEdit",
    "GeschaeftsFuehrerCheckBox", "grPendlPausch", "Alleinverdiener", "ExekutionCheckBox",
    "UeberwiegNachtarbeitCheckBox", "KaerntenCheckBox", "KU", "WF", "LK", "SW", "IE", "NB",
    "beitrGrundlVorAltZeilzEdit", "SVtraegerEdit", "BMVGcheckBox", "weiblichCheckBox", "TeilzeitCheckBox",
    "freierDNcheckBox", "SZanspruchCheckBox", "SZohneAllgBeitrCheckBox", "ueberSechzigCheckBox", "MehrstundenEdit",
    "davonNachtZuschl", "SonderzahlungEdit", "SZSVfreiEdit", "SonstSZEdit", "ServiceEntgelt_eCardEdit",
    "SonstSZSVEdit", "SonstSZLSTEdit", "SpesenersatzEdit", "VorschussEdit", "BMVGbetragEdit",
    "BMVGberechnenCheckBox", "MVzuschlagEdit", "BMVGUebertragungsBetragEdit", "MonatComboBox", "JahrComboBox",
    "AbrechngComboBox", "FamStandEdit", "VornameEdit", "BankEdit", "BankKtoNrEdit", "Ueberstunden50Edit",
    "Ueberstunden100Edit", "Ueberstunden200Edit", "UrlaubstundenEdit", "FehlstundenEdit", "KrankenschEdit",
    "fiktiveBMGedit", "DNabgemeldetCheckBox", "KostenstelleEdit", "ZukunftssicherungEdit", "Ueberstunden75Edit",
    "ohneFreibSZCheckBox", "AuslPensDGEdit", "HalbPvBeitragCB"};

// Controls whose entering empties the status line.
constexpr const char* kStatusLeeren[] = {"StrasseEdit",  "PLZEdit", "OrtEdit", "TelefonEdit", "AuszahlungsbetragEdit",
                                         "NettoBetragEdit"};

// Controls that grow while they have the focus: width on entering, width
// after leaving.
struct Wachsend {
    const char* name;
    int breit;
    int ruhe;
};
// For example, EintrittsDatumEdit is 130 wide while it has the focus and drops back to 87 when it
// loses it.
constexpr Wachsend kWachsend[] = {{"EintrittsDatumEdit", 130, 87},
                                  {"BemerkungenEdit", 230, 95},
                                  {"SonderZlgComboBox", 114, 72},
                                  {"SZSVfreiTextEdit", 110, 72},
                                  {"SonstSZTextEdit", 110, 72}};

// Amount fields cleaned when they lose the focus.
constexpr const char* kBetragsfelder[] = {
    "SonderzahlungEdit", "SZSVfreiEdit", "SonstSZEdit", "SonstSZSVEdit", "SonstSZLSTEdit", "NormalstundenEdit",
    "MehrstundenEdit", "Ueberstunden50Edit", "Ueberstunden75Edit", "Ueberstunden100Edit", "Ueberstunden200Edit",
    "davonNachtZuschl", "UrlaubstundenEdit", "FehlstundenEdit", "ServiceEntgelt_eCardEdit", "BMVGbetragEdit",
    "MVzuschlagEdit", "BMVGUebertragungsBetragEdit", "AufrollungEdit", "TeilentgeltEdit", "TageTeilentgeltEdit",
    "beitrGrundlVorAltZeilzEdit", "SpesenersatzEdit", "VorschussEdit", "RestUrlaubEdit", "UrlaubsAnspruchEdit",
    "ZeitKontoEdit", "GehaltEdit", "StundenlohnEdit", "MehrstdSatzEdit", "MehrstdZuschlagEdit", "ZulageEdit",
    "SVFreibetrEdit", "FreibetragEdit", "SachbezuegeEdit", "DbDzKommStFreierBetragEdit", "ZukunftssicherungEdit",
    "AuslPensDGEdit", "LandarbFreiEdit", "SonstSteuerfrEdit", "freiwillBeitrEdit", "FreibetrLtMitteilgEdit",
    "NormArbeitszeitEdit", "AMPFG_SVGrundlageEdit", "AMPFG_RueckVerrBetragEdit", "AMPFG_RueckVerrBetrag_SZEdit",
    "AMPFG_SVGrundlage_SZEdit", "UU_BeitrGrdlUnbezUrlaubEdit", "SA_SZ_AltersteilzeitEdit", "SW_DiffBeitrGrundlEdit",
    "EH_DiffBeitrGrundlEdit", "AA_AufloesungsabgabeEdit", "BE_BeitragspflEinmalzahlungEdit"};

// Count fields: digits only when they lose the focus.
constexpr const char* kZaehlfelder[] = {"AnzahlKinderEdit", "gehoertZuStandortEdit", "SVtraegerEdit"};

void Hinweis(TPersForm& f, ui::Control& c) { FeldHinweisZeigen(f, c); }

}  // namespace

std::string GeringfuegigHinweisText() {
    std::string portal = HerstellerAdresse(kAdresseSVInfoportal);
    if (portal.empty()) portal = "dem Informationsportal der Sozialversicherung";
    // Both texts end in "auf ", so the portal address, or the fallback phrase, completes the
    // sentence.
    const std::string anfang =
        !AktuelleEdition().geringfuegigHinweisZ01
            ? "Wichtiger Hinweis: bei mehr als einem geringf. Beschäftigten und > 1,5 der Geringfügigkeitsgrenze ist "
              "die Verrechnungsgruppe N72 zu verwenden! Mehr Infos im Handbuch und auf "
            : "Wichtiger Hinweis: bei mehr als einem geringf. Beschäftigten und > 1,5 der Geringfügigkeitsgrenze ist "
              "die Dienstgeberabgabe (Z01) zu verrechnen! Mehr Infos im Handbuch und auf ";
    return anfang + portal;
}

void FeldHinweisZeigen(TPersForm& f, const ui::Control& c) {
    f.StatusBar1.SetSimpleText(kHinweisPrefix + c.Hint());
}

// The cleaned text is written back before any conversion, so it stays in the field even when the
// conversion below throws. For example, "abc" keeps none of the allowed characters, so it becomes
// "0".
void BetragsfeldBereinigen(ui::Edit& e) {
    e.SetText(ZahlText(e.Text()));
    const std::string text = e.Text();
    // StrToFloat raises its own conversion error for a text that is no number; the range check
    // below runs only on a value that parsed.
    const long double wert = StrToFloat(text);
    try {
        static_cast<void>(Real48Kodieren(wert));
    } catch (const EInvalidOp&) {
        // An out-of-range value surfaces as the same conversion error as a non-number, so callers
        // handle one error type for both.
        throw EConvertError("'" + text + "' ist kein gültiger Fließkommawert");
    }
}

void FeldhinweiseVerbinden(TPersForm& f) {
    TPersForm* form = &f;
    Verdrahtung v(f, "Feldhinweise");
    for (const char* name : kNurHinweis) {
        v.OnEnter(name, [form](ui::Control& c) { Hinweis(*form, c); });
    }
    for (const char* name : kStatusLeeren) {
        v.OnEnter(name, [form](ui::Control&) { form->StatusBar1.SetSimpleText(""); });
    }
    // These three controls, and NormalstundenEdit below with the second panel, hide an info panel
    // before showing their hint.
    for (const char* name : {"SVNrEdit", "FamNameEdit", "ZulageEdit"}) {
        v.OnEnter(name, [form](ui::Control& c) {
            form->InfoPanel1Ausblenden();
            Hinweis(*form, c);
        });
    }
    v.OnEnter("NormalstundenEdit", [form](ui::Control& c) {
        form->InfoPanel2Ausblenden();
        Hinweis(*form, c);
    });
    for (const Wachsend& w : kWachsend) {
        // The widths are copied into locals so each lambda carries its own pair by value.
        const int breit = w.breit;
        const int ruhe = w.ruhe;
        v.OnEnter(w.name, [form, breit](ui::Control& c) {
            Hinweis(*form, c);
            c.SetWidth(breit);
        });
        v.OnExit(w.name, [ruhe](ui::Control& c) { c.SetWidth(ruhe); });
    }
    // The message appears on every entering of the box, ticked or not.
    v.OnEnter("GeringfCheckBox", [form](ui::Control& c) {
        Hinweis(*form, c);
        Dialog().Meldung(GeringfuegigHinweisText());
    });
    for (const char* name : kBetragsfelder) {
        // The Edit is resolved by name once, at binding time. The handler cleans that Edit rather
        // than the Control it receives, because BetragsfeldBereinigen needs the Edit interface.
        ui::Edit* e = &f.E(name);
        v.OnExit(*e, [e](ui::Control&) { BetragsfeldBereinigen(*e); });
    }
    for (const char* name : kZaehlfelder) {
        // For example, "2a3" becomes "23".
        v.OnExit(name, [](ui::Control& c) { c.SetText(NurZiffern(c.Text())); });
    }
    v.OnExit("KostenstelleEdit", [](ui::Control& c) {
        c.SetText(NurZiffern(c.Text()));
        // The cost centre is capped after the digits are stripped, so "150" and "1x50" both end as
        // "99".
        if (StrToInt(c.Text()) > 99) c.SetText("99");
    });
}

}  // namespace qz
