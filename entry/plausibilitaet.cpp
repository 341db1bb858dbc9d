/*
 * Checks single fields of the payroll screen as the clerk leaves, changes or clicks them, and
 * wires the buttons beside those fields. Findings are only message boxes; some handlers also
 * correct the field, reset it to a default or return the focus to it. PlausibilitaetAufbauen
 * creates the extra buttons and PlausibilitaetVerbinden binds every handler by control name, so
 * the buttons must exist before they are bound. The handlers reach the screen only through the
 * TPersForm passed in and share no state of their own.
 */
#include "entry/plausibilitaet.h"

#include <string>

#include "core/files.h"
#include "core/helpers.h"
#include "core/numconv.h"
#include "data/aktueller_dienstgeber.h"
#include "data/begleitprogramme.h"
#include "data/hersteller.h"
#include "editions/edition.h"
#include "entry/feldhinweise.h"
#include "entry/persform.h"
#include "entry/persform_verdrahtung.h"
#include "reportui/berichtsbefehle.h"
#include "ui/dialogs.h"
#include "ui/shell.h"

namespace qz {

namespace {

// The six AMPFG amount and group fields whose colour follows the automatic box.
constexpr const char* kAmpfgFelder[] = {"AMPFG_RueckVerrGruppeEdit", "AMPFG_RueckVerrGruppe_SZEdit",
                                        "AMPFG_RueckVerrBetragEdit", "AMPFG_RueckVerrBetrag_SZEdit",
                                        "AMPFG_SVGrundlageEdit",     "AMPFG_SVGrundlage_SZEdit"};

}  // namespace

void SozialeStellungEditExit(TPersForm& f) {
    ui::Edit& e = f.E("SozialeStellungEdit");
    // Non-digits are stripped first, so both hints and the range check below see digits only; for
    // example, "a3" becomes "3".
    e.SetText(NurZiffern(e.Text()));
    if (e.Text() == "1" && !MbgmHinweiseStill()) {
        bool umlage = false;
        // Any one of the five levy boxes being ticked is enough for the apprentice hint.
        for (const char* u : {"KU", "SW", "WF", "IE", "NB"}) umlage = umlage || f.K(u).Checked();
        if (umlage) Dialog().Meldung(kMeldungLehrlingUmlagen);
    }
    if (e.Text() == "3" && f.K("ArbeiterCheckBoxNeu").Checked())
        Dialog().Meldung(AktuelleEdition().meldungStellung3Arbeiter);
    // The two hints above do not stop the range check: a 3 with the worker box ticked is reported
    // but kept.
    const int wert = StrToInt(e.Text());
    // The upper bound comes from the edition; with a limit of 3, a typed 4 or 0 is replaced by
    // "2", and the focus returns with the text selected.
    if (wert < 1 || wert > AktuelleEdition().sozialeStellungBis) {
        Dialog().Meldung(kMeldungStellungNichtPlausibel);
        e.SetText("2");
        e.SetFocus();
        e.SelectAll();
    }
}

void ArbeiterCheckBoxNeuExit(TPersForm& f) {
    if (f.E("SozialeStellungEdit").Text() == "3" && f.K("ArbeiterCheckBoxNeu").Checked())
        Dialog().Meldung(kMeldungArbeiterBoxStellung3);
}

void AmpfgGruppeExit(TPersForm& f, const char* feld) {
    ui::Edit& e = f.E(feld);
    // Surrounding spaces are trimmed before comparing, so " N25a " is accepted as "N25a"; the
    // match is exact and case-sensitive.
    e.SetText(std::string(Getrimmt(e.Text(), Rand::Leerzeichen)));
    // An empty field is valid and clears the group.
    if (e.Text().empty()) return;
    for (const char* g : kAmpfgGruppen)
        if (e.Text() == g) return;
    // An invalid group is kept in the field; only the focus is returned to it.
    Dialog().Meldung(kMeldungAmpfgGruppe);
    e.SetFocus();
}

void AMPFGautoCheckBoxClick(TPersForm& f) {
    // Only the colour changes; nothing here makes the fields read-only.
    const ui::Color farbe = f.K("AMPFGautoCheckBox").Checked() ? ui::clBtnFace : ui::clWindow;
    for (const char* name : kAmpfgFelder) f.E(name).SetColor(farbe);
}

void SpeedButton26Click(TPersForm&) {
    // The warning appears only when the edition asks for it and the employer name differs from its
    // space-trimmed form; the cost-centre maintenance opens either way.
    if (AktuelleEdition().leerzeichenWarnung &&
        AktuellerDienstgeber != Getrimmt(AktuellerDienstgeber, Rand::Leerzeichen))
        Dialog().Meldung(kMeldungLeerzeichenDateiname);
    KostenstellenpflegeStarten(AktuellerDienstgeber);
}

void SpeedButton29Click(TPersForm& f) {
    // "Ja" opens the configured calculator address and ends; "Nein" falls through to the local
    // documents.
    if (Dialog().Frage(kFrageEService, Meldungsart::Bestaetigung, tJa | tNein) == Antwort::Ja) {
        HerstellerAdresseOeffnen(kAdresseBeitragsgruppenRechner);
        return;
    }
    // With the mBGM panel shown, the mapping spreadsheet is opened after the group table.
    if (f.mBGMPanel.Visible()) {
        Dialog().Meldung(kMeldungMappingTabelle);
        DokumentOeffnen(kBeitragsgruppenTabelle);
        DokumentOeffnen("MappingTabelleExcel.xls");
    } else {
        DokumentOeffnen(kBeitragsgruppenTabelle);
    }
}

void PlausibilitaetAufbauen(TPersForm& f) {
    Knopf(f, "SpeedButton25", {594, 522, 24, 24}, nullptr, "...", "mehr Lohnarten");
    Knopf(f, "SpeedButton26", {308, 72, 24, 22}, &f.Get<ui::Control>("TabPerson"), "...", "Kostenstellen bearbeiten");
    Knopf(f, "SpeedButton27", {6, 200, 300, 22}, &f.mehrPanel, "Jahreslohnzettel ELDA-Datenträger erstellen",
          "Jahreslohnzettel ELDA-Datenträger erstellen");
    Knopf(f, "SpeedButton28", {4, 96, 300, 22}, &f.Get<ui::Control>("TabAMPFG"),
          "Informationen zur Beitragssenkung [PDF] ...", "Informationen zur Beitragssenkung [PDF] ...");
    Knopf(f, "SpeedButton29", {4, 370, 230, 22}, &f.Get<ui::Control>("TabBezuege"),
          "e-Service oder Beitragsgruppen-Tabelle", "e-Service oder Beitragsgruppen-Tabelle öffnen");
}

void PlausibilitaetVerbinden(TPersForm& f) {
    // The handlers outlive this call, so they capture the form by pointer; `aenderung` captures
    // `f` and `v` by reference and is used only during binding.
    TPersForm* form = &f;
    Verdrahtung v(f, "Plausibilitaet");
    auto aenderung = [&f, &v](const std::string& name, std::function<void(ui::Edit&)> befehl) {
        ui::Edit* e = &f.E(name);
        // The handler keeps its own pointer to the edit and its own copy of the command.
        v.OnChange(*e, [e, befehl](ui::Control&) { befehl(*e); });
    };

    v.OnExit("SozialeStellungEdit", [form](ui::Control&) { SozialeStellungEditExit(*form); });
    v.OnExit("ArbeiterCheckBoxNeu", [form](ui::Control&) { ArbeiterCheckBoxNeuExit(*form); });
    aenderung("PLZEdit", [](ui::Edit& e) { e.SetText(NurZiffern(e.Text())); });
    aenderung("GeburtsdatenEdit", [](ui::Edit& e) { e.SetText(NurZiffern(e.Text())); });
    aenderung("AustrittsDatumEdit", [](ui::Edit& e) {
        // An empty leaving date is left empty rather than passed through the digit filter.
        if (!e.Text().empty()) e.SetText(NurZiffern(e.Text()));
    });
    aenderung("AuslandsTaetEdit", [](ui::Edit& e) { BetragsfeldBereinigen(e); });
    aenderung("fiktiveBMGedit", [](ui::Edit& e) { e.SetText(ZahlText(e.Text())); });
    aenderung("BemerkungenEdit", [](ui::Edit& e) {
        // The size is counted in bytes of the text; the remark is not shortened, and the message
        // repeats on each change while it is too long.
        if (e.Text().size() > 100) Dialog().Meldung(kMeldungBemerkungZuLang);
    });
    for (const char* feld : {"AMPFG_RueckVerrGruppeEdit", "AMPFG_RueckVerrGruppe_SZEdit"})
        v.OnExit(feld, [form, feld](ui::Control&) { AmpfgGruppeExit(*form, feld); });
    v.OnClick("AMPFGautoCheckBox", [form](ui::Control&) { AMPFGautoCheckBoxClick(*form); });
    v.Klick("Label107", [] {});
    v.Klick("SpeedButton28", [] { DokumentOeffnen(kBeitragssenkungInfo); });
    // This button runs the same action as the screen's SpeedButton24.
    v.Klick("SpeedButton25", [form] { form->SpeedButton24Click(); });
    v.Klick("SpeedButton26", [form] { SpeedButton26Click(*form); });
    v.Klick("SpeedButton27", [] { ELDALohnzettelBefehl(); });
    v.Klick("SpeedButton29", [form] { SpeedButton29Click(*form); });
}

}  // namespace qz
