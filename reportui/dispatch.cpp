/*
 * Maps the report key chosen in the options form to the registered procedure that makes the
 * report, through a table built once on first use. Each row lists its keys, its checks, how the
 * viewer shows the result, an availability test, an optional precondition, the call itself and
 * optionally the edition flag that admits it. Procedures are function slots in one static register
 * that other code fills, such as DGADatenRegistrieren; availability tests read the slots at call
 * time, so slots filled after the table is built still count. BerichtDispatch validates the form
 * and runs each matching row through ZeileAusfuehren.
 */
#include "reportui/dispatch.h"

#include "data/hersteller.h"

#include "core/errors.h"
#include "core/files.h"
#include "core/numconv.h"
#include "data/aktueller_dienstgeber.h"
#include "reportui/berichtanzeigen.h"
#include "reportui/druckshowform.h"
#include "reportui/druoptform.h"
#include "ui/dialogs.h"
#include "ui/shell.h"

namespace qz {

namespace {

const char* const kABR = "ABR";
const char* const kPER = "PER";
const char* const kQuerHinweis =
    "HINWEIS: Für diesen Bericht wird die Druckereinrichtung (Button \"Drucker einrichten\" links oben) mit \"A4 "
    "Querformat (Landscape)\" empfohlen!";

Berichtsprozeduren& P() { return BerichtsprozedurenRegister(); }

// A whole-number field: 0 when empty.
int Zahl(const ui::Control& feld) { return feld.Text().empty() ? 0 : StrToInt(feld.Text()); }
Real48 Betrag(const ui::Control& feld) { return Real48(StrToFloat(feld.Text())); }

// Each helper converts the field text afresh on every call, so after BerichtDispatch sets the
// "bis" field for the monthly report, T reads the new value.
int F(const TDruOptForm& f) { return Zahl(f.AbfrageMonatVonEdit); }
int T(const TDruOptForm& f) { return Zahl(f.AbfrageMonatBisEdit); }
int J(const TDruOptForm& f) { return Zahl(f.AbfrageJahrEdit); }
int VT(const TDruOptForm& f) { return Zahl(f.vonTagEdit); }
int BT(const TDruOptForm& f) { return Zahl(f.bisTagEdit); }
const std::string& B() { return AktuellerDienstgeber; }


// Folds the slots with &&: Braucht(&BP::A, &BP::B) is true only while both P().A and P().B are
// set; the lambda copies the member pointers, not the slots.
template <class... Fn>
std::function<bool()> Braucht(Fn Berichtsprozeduren::*... slots) {
    return [=] { return (static_cast<bool>(P().*slots) && ...); };
}

std::vector<Dispatchzeile> TabelleBauen() {
    using FP = FehlendePruefung;
    using BA = Berichtsansicht;
    using BP = Berichtsprozeduren;
    // BerichtDispatch runs every row that lists the key, in this order; ZeileFuer takes only the
    // first.
    std::vector<Dispatchzeile> t;
    t.push_back({{kBerichtLohnzettel}, true, FP::Zeitraum, BA::Standard,
                 Braucht(&BP::FehlendeAbrechnungenPruefen, &BP::GehaltsabrechnungBericht), {},
                 [](TDruOptForm& f) {
                     P().GehaltsabrechnungBericht(B(), kABR, F(f), T(f), J(f), Personalfilter(f));
                 }});
    t.push_back({{kBerichtLohnkontenDetails}, true, FP::Keine, BA::Standard, Braucht(&BP::LohnkontenDetailsBericht), {},
                 [](TDruOptForm& f) {
                     P().LohnkontenDetailsBericht(B(), kABR, F(f), T(f), J(f), Personalfilter(f));
                 },
                 &Edition::lohnkontenDetails});
    t.push_back({{kBerichtUeberweisungsliste}, true, FP::Zeitraum, BA::Standard,
                 Braucht(&BP::FehlendeAbrechnungenPruefen, &BP::UeberweisungBestaetigungBericht), {},
                 [](TDruOptForm& f) {
                     P().UeberweisungBestaetigungBericht(B(), kABR, F(f), T(f), J(f), Personalfilter(f),
                                                         Zahl(f.KostenstelleEdit), 0);
                 }});
    // The same procedure as the transfer list; only the last two arguments, 0 and 1 instead of the
    // cost-centre field and 0, tell the two reports apart.
    t.push_back({{kBerichtArbeitsbestaetigung}, false, FP::Zeitraum, BA::Standard,
                 Braucht(&BP::FehlendeAbrechnungenPruefen, &BP::UeberweisungBestaetigungBericht),
                 [](TDruOptForm& f) {
                     // Personalfilter gives 0 both for an empty and for a hidden field, so either
                     // case stops the report here.
                     if (Personalfilter(f) != 0) return true;
                     Dialog().Meldung("Geben Sie für diese Bericht bitte eine Personalnummer ein!");
                     return false;
                 },
                 [](TDruOptForm& f) {
                     P().UeberweisungBestaetigungBericht(B(), kABR, F(f), T(f), J(f), Personalfilter(f), 0, 1);
                 }});
    t.push_back({{kBerichtL16Vor2007}, false, FP::Zeitraum, BA::Keine,
                 Braucht(&BP::FehlendeAbrechnungenPruefen, &BP::L16FormularVor2007), {},
                 [](TDruOptForm& f) {
                     P().L16FormularVor2007(B(), kABR, F(f), T(f), J(f), 1, Personalfilter(f), VT(f), BT(f));
                 }});
    t.push_back({{kBerichtL16}, true, FP::Zeitraum, BA::Keine,
                 Braucht(&BP::FehlendeAbrechnungenPruefen, &BP::L16Formular), {},
                 [](TDruOptForm& f) {
                     P().L16Formular(B(), kABR, F(f), T(f), J(f), 1, Personalfilter(f), VT(f), BT(f),
                                     f.MitAuslandsTaetPar3CheckBox.Checked());
                 }});
    t.push_back({{kBerichtELDALohnzettel}, true, FP::Keine, BA::Keine, Braucht(&BP::ELDALohnzettelErstellen), {},
                 [](TDruOptForm& f) {
                     P().ELDALohnzettelErstellen(B(), kABR, VT(f), F(f), BT(f), T(f), J(f), Personalfilter(f),
                                                 f.MitAuslandsTaetPar3CheckBox.Checked());
                 }});
    t.push_back({{kBerichtLohnkonten}, true, FP::Zeitraum, BA::Quer,
                 Braucht(&BP::FehlendeAbrechnungenPruefen, &BP::LohnkontoBericht), {},
                 [](TDruOptForm& f) { P().LohnkontoBericht(B(), kABR, F(f), T(f), J(f), Personalfilter(f), 0); }});
    // The same procedure as the wage accounts, with personnel filter 0 and last argument 1 instead
    // of the filter and 0.
    t.push_back({{kBerichtBetriebssummenblatt}, false, FP::Zeitraum, BA::Quer,
                 Braucht(&BP::FehlendeAbrechnungenPruefen, &BP::LohnkontoBericht), {},
                 [](TDruOptForm& f) { P().LohnkontoBericht(B(), kABR, F(f), T(f), J(f), 0, 1); }});
    t.push_back({{kBerichtDienstnehmerZeiten}, false, FP::Keine, BA::Standard, Braucht(&BP::DienstnehmerZeitenBericht), {},
                 [](TDruOptForm& f) { P().DienstnehmerZeitenBericht(B(), kABR, F(f), T(f), J(f)); }});
    t.push_back({{kBerichtUrlaubskonten}, false, FP::Keine, BA::Standard, Braucht(&BP::UrlaubsZeitkontoBericht), {},
                 [](TDruOptForm& f) { P().UrlaubsZeitkontoBericht(B(), kABR, J(f), Personalfilter(f)); }});
    // These lists pass "PER" and no period, and their rows run no missing-payroll check.
    t.push_back({{kBerichtDienstnehmerDaten}, false, FP::Keine, BA::Standard, Braucht(&BP::DienstnehmerDatenBericht), {},
                 [](TDruOptForm&) { P().DienstnehmerDatenBericht(B(), kPER); }});
    t.push_back({{kBerichtLohnGehaltsliste}, false, FP::Keine, BA::Standard, Braucht(&BP::LohnGehaltslisteBericht), {},
                 [](TDruOptForm&) { P().LohnGehaltslisteBericht(B(), kPER); }});
    t.push_back({{kBerichtDienstnehmerAdressen}, false, FP::Keine, BA::Standard,
                 Braucht(&BP::DienstnehmerAdressenBericht), {},
                 [](TDruOptForm&) { P().DienstnehmerAdressenBericht(B(), kPER); }});
    t.push_back({{kBerichtDienstnehmerGeburtsdaten}, false, FP::Keine, BA::Standard,
                 Braucht(&BP::DienstnehmerGeburtsdatenBericht), {},
                 [](TDruOptForm&) { P().DienstnehmerGeburtsdatenBericht(B(), kPER); }});
    t.push_back({{kBerichtBeitragsnachweisung, kBerichtMBGM}, true, FP::Zeitraum, BA::Standard,
                 [] {
                     return static_cast<bool>(P().FehlendeAbrechnungenPruefen) &&
                            (MbgmModusAktiv() ? static_cast<bool>(P().mBGMErstellen)
                                         : static_cast<bool>(P().BeitragsnachweisungErstellen));
                 },
                 {},
                 [](TDruOptForm& f) {
                     if (MbgmModusAktiv()) {
                         // In mBGM mode the procedure runs twice, with last argument 1 and then 0.
                         P().mBGMErstellen(B(), kABR, F(f), T(f), J(f), Personalfilter(f), 1);
                         P().mBGMErstellen(B(), kABR, F(f), T(f), J(f), Personalfilter(f), 0);
                     } else {
                         P().BeitragsnachweisungErstellen(B(), kABR, F(f), T(f), J(f), Betrag(f.MalusAngEdit),
                                                          Betrag(f.MalusArbEdit), f.RueckVerr.Checked());
                     }
                 }});
    t.push_back({{kBerichtBeitragsgrundlagennachweis}, false, FP::Keine, BA::Standard,
                 Braucht(&BP::BeitragsgrundlagennachweisBericht), {},
                 [](TDruOptForm& f) { P().BeitragsgrundlagennachweisBericht(B(), kABR, F(f), T(f), J(f)); }});
    t.push_back({{kBerichtLohnsteuer}, true, FP::Zeitraum, BA::Standard,
                 Braucht(&BP::FehlendeAbrechnungenPruefen, &BP::LohnsteuerDBDZKommunalsteuerBericht), {},
                 [](TDruOptForm& f) {
                     P().LohnsteuerDBDZKommunalsteuerBericht(
                         B(), kABR, F(f), T(f), J(f), Betrag(f.DBedit), Betrag(f.DZedit), Betrag(f.KommunalstEdit),
                         Betrag(f.Wochen), Betrag(f.DGAAnzMitarbCBox), Betrag(f.DGABeitrag), Betrag(f.DGAabzugEdit),
                         f.DGACheckBox.Checked());
                 }});
    // GanzesJahr makes ZeileAusfuehren check months 1 to 12 whatever the month fields hold.
    t.push_back({{kBerichtKommunalsteuer}, true, FP::GanzesJahr, BA::StandardQuerMitDGA,
                 Braucht(&BP::FehlendeAbrechnungenPruefen, &BP::KommunalsteuerErklaerungBericht, &BP::DGADaten), {},
                 [](TDruOptForm& f) {
                     const bool dga = f.DGACheckBox.Checked();
                     // The grid is shown only while DGA is ticked; its texts arrive column by
                     // column, so werte[0..11] hold the exempt counts and werte[48..59] the
                     // deducted weeks.
                     const DGAFeldtexte texte = P().DGADaten(dga);
                     DGAWerte werte;
                     for (std::size_t i = 0; i < texte.size(); ++i) werte[i] = Real48(StrToFloat(texte[i]));
                     P().KommunalsteuerErklaerungBericht(B(), kABR, J(f), Betrag(f.KommunalstEdit), dga, werte,
                                                         Zahl(f.nurStandortEdit));
                 }});
    return t;
}

// A row without an edition member is in every edition; otherwise the current edition's flag
// decides.
bool InEdition(const Dispatchzeile& z) { return !z.nurInEdition || AktuelleEdition().*z.nurInEdition; }

const Dispatchzeile* ZeileFuer(const std::string& schluessel) {
    for (const Dispatchzeile& z : DispatchTabelle()) {
        if (!InEdition(z)) continue;
        for (const std::string& s : z.schluessel) {
            if (s == schluessel) return &z;
        }
    }
    return nullptr;
}

void Anzeigen(Berichtsansicht ansicht, const TDruOptForm& f) {
    switch (ansicht) {
        case Berichtsansicht::Keine:
            return;
        case Berichtsansicht::Standard:
        case Berichtsansicht::StandardQuerMitDGA:
            // The shared BerichtSchriftgroesse is set even when BerichtAnzeigen gives no viewer;
            // landscape rows always show the hint, StandardQuerMitDGA only with DGA ticked.
            if (TDruckShowForm* v = BerichtAnzeigen()) v->Schriftgrad(10, 10);
            BerichtSchriftgroesse = 10;
            if (ansicht == Berichtsansicht::StandardQuerMitDGA && f.DGACheckBox.Checked()) Dialog().Meldung(kQuerHinweis);
            return;
        case Berichtsansicht::Quer:
            if (TDruckShowForm* v = BerichtAnzeigen()) v->Schriftgrad(8, 7);
            BerichtSchriftgroesse = 7;
            Dialog().Meldung(kQuerHinweis);
            return;
    }
}

void ZeileAusfuehren(const Dispatchzeile& z, TDruOptForm& f, const std::string& schluessel) {
    // Steps run in this order: availability, year hint, precondition, missing-payroll check,
    // report, view; each early return skips all later steps.
    if (!z.verfuegbar()) {
        throw Fehler("Der Bericht \"" + schluessel + "\" ist in dieser Programmversion nicht verfügbar.");
    }
    const Edition& e = AktuelleEdition();
    // With edition year Y and year field Y+1, a flagged row shows the update hints and makes no
    // report, unless the edition is set to stay quiet and the marker file exists.
    if (z.jahresHinweise && J(f) > e.jahr && !(e.updateHinweisEntwicklerStill && DateiExistiert(kEntwicklerMarker))) {
        UpdateHinweiseZeigen(f.AbfrageJahrEdit.Text());
        return;
    }
    if (z.voraussetzung && !z.voraussetzung(f)) return;
    if (z.fehlende == FehlendePruefung::Zeitraum) {
        P().FehlendeAbrechnungenPruefen(B(), kABR, F(f), T(f), J(f), Personalfilter(f), 0);
    } else if (z.fehlende == FehlendePruefung::GanzesJahr) {
        P().FehlendeAbrechnungenPruefen(B(), kABR, 1, 12, J(f), Personalfilter(f), 0);
    }
    z.bericht(f);
    Anzeigen(z.ansicht, f);
}

}  // namespace

Berichtsprozeduren& BerichtsprozedurenRegister() {
    // One register for the run, built on first call, so registration and dispatch see the same
    // slots.
    static Berichtsprozeduren prozeduren;
    return prozeduren;
}

const std::vector<Dispatchzeile>& DispatchTabelle() {
    static const std::vector<Dispatchzeile> tabelle = TabelleBauen();
    return tabelle;
}

bool BerichtVerfuegbar(const std::string& schluessel) {
    const Dispatchzeile* z = ZeileFuer(schluessel);
    return z && z->verfuegbar();
}

int Personalfilter(const TDruOptForm& f) {
    // A hidden field means the current report takes no personnel filter, so text left there from
    // another report is ignored.
    if (!f.nurEinePersNrEdit.Visible()) return 0;
    return Zahl(f.nurEinePersNrEdit);
}

bool BerichtszeitraumGueltig(int von, int bis, int jahr) {
    const Edition& e = AktuelleEdition();
    // Both bounds are inclusive: von 4, bis 3 fails; von 1, bis 12 passes when the year lies
    // between the edition's first and last report years.
    return !(von > bis || von < 1 || von > 12 || bis < 1 || bis > 12 || jahr < e.berichtErstesJahr ||
             jahr > e.berichtLetztesJahr);
}

void BerichtDispatch(TDruOptForm& f) {
    // Reset on every run, so a row whose view is Keine leaves the size at 8 rather than the
    // previous report's.
    BerichtSchriftgroesse = 8;
    f.ELDADateiCheckBox.SetCaption(kELDADateiText);
    // Only a visible "Export für Excel" is in force: a tick the current
    // command hid must not change the layout of its report.
    ExcelExport = f.CheckBox1.Visible() && f.CheckBox1.Checked();
    // The whole-number fields are converted first, so that a value too large
    // stops the command before anything runs.
    Personalfilter(f);
    Zahl(f.KostenstelleEdit);
    Zahl(f.nurStandortEdit);

    const std::string schluessel = f.Berichtsschluessel();
    bool gueltig = true;
    if (f.AbfrageMonatVonEdit.Visible()) {
        const int von = F(f);
        const int bis = T(f);
        const int jahr = J(f);
        gueltig = BerichtszeitraumGueltig(von, bis, jahr);
        if (schluessel == kBerichtLohnsteuer) {
            // The check above used the original months: 3 to 5 passes, the message follows, and
            // "bis" becomes 3 before the report reads it.
            if (f.AbfrageMonatBisEdit.Text() != f.AbfrageMonatVonEdit.Text()) {
                Dialog().Meldung("Dieser Bericht ist monatlich zu erstellen!");
            }
            f.AbfrageMonatBisEdit.SetText(f.AbfrageMonatVonEdit.Text());
        }
    }
    if (!gueltig) {
        Dialog().Meldung("Die Felder müssen folgende Daten enthalten: \"Monat\" 1 - 12 / \"Jahr\" ab " +
                         IntToStr(AktuelleEdition().jahr));
        return;
    }

    f.StatusBar1.SetSimpleText("Die Daten für den Bericht werden vorbereitet ...");
    // With no matching row nothing runs and only the status text changes.
    for (const Dispatchzeile& z : DispatchTabelle()) {
        if (!InEdition(z)) continue;
        for (const std::string& s : z.schluessel) {
            if (s == schluessel) ZeileAusfuehren(z, f, schluessel);
        }
    }
    f.StatusBar1.SetSimpleText("");
}

}  // namespace qz
