/*
 * Handles the old contribution group and the employment group of the monthly report on the payroll
 * screen. BeitragsgruppenFelderAufbauen adds labels and a hidden button, and
 * BeitragsgruppenFelderVerbinden binds handlers to controls, partly by name, including the labels
 * Aufbauen creates. Exit handlers check entries against the code lists or the rate table from
 * SaetzeErmitteln, replace a rejected value and tick or untick dependent boxes. The day handlers
 * keep each day within 1 to 31 and the from-day not above the to-day. The edition flags from
 * Ergaenzungscodes and Bedienhilfen switch the supplement filtering and the extra helper labels
 * and handlers on or off.
 */
#include "entry/beitragsgruppenfelder.h"

#include <cstdint>
#include <limits>
#include <string>

#include "calc/beitragssaetze.h"
#include "core/files.h"
#include "core/helpers.h"
#include "core/numconv.h"
#include "editions/edition.h"
#include "entry/feldhinweise.h"
#include "entry/persform.h"
#include "entry/persform_verdrahtung.h"
#include "ui/dialogs.h"
#include "ui/shell.h"
#include "data/begleitprogramme.h"

namespace qz {

// Lookup is a linear, case-sensitive search through InListe; "L3ru" is listed but is refused by
// the exit handler in editions without beitragsgruppeL3ru.
const std::array<const char*, 164> GueltigeBeitragsgruppen = {
    "-",    "A1",   "A1a",  "H1",   "H1a",  "J1",   "J1a",  "A2",   "A13",  "L2r",   "A2u",  "J3u",  "A4u",  "A3u",
    "L3ru", "L4ru", "A1l",  "H1l",  "J1l",  "A2l",  "A13l", "A2lu", "A4lu", "D1",    "X1",   "Y1",   "D1e",  "X1e",
    "Y1e",  "D1p",  "D3pu", "X1p",  "Y1p",  "NKand", "D2",  "D2p",  "M2r",  "D2u",   "D4u",  "D2eu", "D4eu", "D2pu",
    "D4pu", "M4ru", "M1r",  "Y1r",  "M2ru", "L1r",  "J1r",  "L2ru", "N21r", "R21r",  "S21r", "N14",  "N24",  "L14",
    "M24",  "N22r", "N22u", "N23u", "N14u", "N24u", "N72",  "N74",  "L14u", "M24u",  "A8y",  "A7y",  "A4y",  "A3y",
    "A8v",  "A7v",  "A4v",  "A3v",  "D8b",  "D7b",  "D4b",  "D3b",  "D7w",  "D8w",   "D8l",  "D7l",  "D4l",  "D3l",
    "N12o", "N13o", "K22",  "K23u", "G22p", "G23u", "A11",  "A12u", "A12",  "A13u",  "A11l", "A22u", "A12l", "A23u",
    "D2x",  "D4xu", "A2au", "A2a",  "A4au", "A1p",  "J1p",  "A2pu", "A2p",  "A4pu",  "A1t",  "J1t",  "A2tu", "A2t",
    "A4tu", "A2o",  "A4z",  "A6p",  "A7pu", "Q15",  "Q15u", "D1t",  "Y1t",  "D2tu",  "D2t",  "D4tu", "D2k",  "D2o",
    "D3c",  "D3u",  "D4z",  "D6",   "D7u",  "D7",   "Q25",  "Q25u", "G12p", "G13u",  "N13x", "N22p", "N13u", "N23c",
    "P11p", "P12u", "P12p", "P13u", "T22",  "T23u", "Z22",  "Z23u", "A3lu", "N23a",  "A3z",  "A3x",  "D3z",  "D3x",
    "D3j",  "N14k", "N14o", "N24k", "N24o", "L14k", "L14o", "M24k", "M24o", "D3w"};

// "A1", the replacement for a rejected entry, is in this list, so a rejected entry always leaves
// the worker box ticked.
const std::array<const char*, 37> ArbeiterBeitragsgruppen = {
    "A1",  "A1a", "H1",  "H1a", "J1",  "J1a", "A2",  "A13",  "L2r", "A2u", "J3u", "A4lu", "A4u",
    "A3u", "L4ru", "L3ru", "A1l", "H1l", "J1l", "A2l", "A13l", "A2lu", "A8y", "A7y", "A4y",  "A3y",
    "A8v", "A7v", "A4v", "A3v", "A3z", "A3x", "N14", "N14u", "L14", "A3lu", "L14u"};

const std::array<const char*, 10> GeringfuegigeBeitragsgruppen = {"N14", "N14u", "L14", "L14u", "N24",
                                                                  "N24u", "N72",  "N74", "M24", "M24u"};

// Membership only triggers the levy question; the levy boxes change only on a "Ja" answer.
const std::array<const char*, 39> UmlagenfreieBeitragsgruppen = {
    "N14", "N14u", "N24", "N24u", "L14", "M24", "L14u", "M24u", "N12o", "N13o", "A8y", "A7y", "A4y",
    "A3y", "A8v",  "A7v", "A4v",  "A3v", "D8b", "D7b",  "D4b",  "D3b",  "D8w",  "D8l", "D7l", "D4l",
    "D3l", "D7w",  "D3w", "A2o",  "A6p", "A7pu", "D2k", "D2o",  "D2x",  "D4xu", "D3c", "D6",  "D7u"};

const std::array<const char*, 8> FreieDNBeitragsgruppen = {"M1r", "L1r", "L2ru", "M2ru", "L2r", "M2r", "L4ru", "M4ru"};

namespace {

// Grey marks the mapping-table label as opened, green its hover state, red a collapsed panel's
// title, light yellow the settlement-code field while its table is shown.
constexpr ui::Color kGrau = ui::Rgb(128, 128, 128);
constexpr ui::Color kRot = ui::Rgb(255, 0, 0);
constexpr ui::Color kGruen = ui::Rgb(0, 151, 0);
constexpr ui::Color kHellgelb = ui::Rgb(255, 255, 130);

// Whether the edition has the supplement codes and the panels' helpers
// (the older edition has a plainer form of several handlers).
bool Ergaenzungscodes() { return AktuelleEdition().ergaenzungscodes; }
bool Bedienhilfen() { return AktuelleEdition().mbgmBedienhilfen; }

// Supplement codes of the click list: label, code, text after the tab.
struct Ergaenzung {
    const char* label;
    const char* code;
    const char* text;
};
// The order gives the order and vertical position of the click list; "E01E02" stands for both
// codes at once, which mERGBeditExit turns into both boxes.
constexpr Ergaenzung kErgaenzungen[] = {
    {"Label243", "E01", "Nachtschwerarbeitsbeitrag"},
    {"Label244", "E02", "Schlechtwetterentschädigung"},
    {"Label245", "E01E02", "Nachtschwerarbeitsbeitrag / Schlechtwetterentsch."},
    {"Label246", "E03", "Schulpflichtiger Dienstnehmer"},
    {"Label247", "E04", "Bezug von Vorruhestandsgeld"},
    {"Label248", "E06", "Freier Dienstnehmer mit SZ"},
    {"Label249", "E09", "Entwicklungshelfer"},
    {"Label250", "E10", "Entwicklungshelfer - Altfall"},
    {"Label251", "E11", "Geistlicher Amtsträger definitiv bestellt"},
};

constexpr const char* kHilfeLohnsteuertage =
    "Bei unterjährigem Eintritt ist die Anzahl der Tage \r\nimmer ab 1. Jänner zu berechnen. \r\nBei Austritt während "
    "des Monats ist die tatsächliche\r\nAnzahl an Lohnsteuertagen im letzten Monat einzutragen.\r\n";
constexpr const char* kHilfeVerrechnungsbeginn =
    "Der Beginn der Verrechnung repräsentiert jenen Tag, ab dem der Tarifblock für die Verrechnung einer "
    "regelmäßigen Beschäftigung gilt. Gemeinsam mit dem Beitragszeitraum aus dem mBGM-Paket ergibt sich der "
    "Kalendertag für diesen Verrechnungsbeginn.";
constexpr const char* kHilfeKEUE =
    "Mit dem Datenfeld „Verrechnung enthält KE/UE“ wird festgelegt, ob der zugehörige Tarifblock (auch) eine "
    "Verrechnung eine Kündigungsentschädigung und/oder Urlaubsersatzleistung enthält.";
constexpr const char* kHilfeAltersteilzeit =
    "Wird bei Altersteilzeit (Feld BMGvAltTZ > 0) mit dem Betrag aus dem Feld \"Sonderzahlung\" automatisch befüllt.";

// A day field: its digits as an integer, an empty field 0; digits beyond
// the integer range count as a day above 31.
int Tag(const ui::Edit& e) {
    std::int32_t tag = 0;
    // A failed read yields the largest int32, which every "> 31" check rejects.
    return TagLesen(e.Text(), tag) ? tag : std::numeric_limits<std::int32_t>::max();
}

// Contribution rates for the current payment (lfd) and for special payments (SZ), employee and
// employer share.
struct Saetze {
    Real48 dnLfd, dgLfd, dnSZ, dgSZ;
    bool bekannt() const {
        // A group counts as known when at least one of the two current-payment rates reaches
        // kBeitragsgruppeUnbekanntGrenze; the special-payment rates are not looked at.
        return !(dnLfd < kBeitragsgruppeUnbekanntGrenze && dgLfd < kBeitragsgruppeUnbekanntGrenze);
    }
};

Saetze SaetzeErmitteln(std::string_view gruppe, std::string_view ergaenzungen, bool kaernten) {
    Saetze s;
    // The rate table fills the four fields through its output parameters.
    BeitragssaetzeErmitteln(gruppe, ergaenzungen, kaernten, s.dnLfd, s.dgLfd, s.dnSZ, s.dgSZ);
    return s;
}

std::string Zahl(long double w) { return FloatToStrFixed(w, 12, 2); }

// The supplements the rate table is asked with (none without supplement codes).
std::string Ergaenzungstext(TPersForm& f) { return Ergaenzungscodes() ? f.E("mERGBedit").Text() : std::string(); }

}  // namespace

// Each total is the sum of the employee and employer rate: a DN rate of 3 and a DG rate of 4 show
// as a total of 7; an unknown group gives the short not-available text instead.
std::string TarifText(std::string_view gruppe, std::string_view ergaenzungen, bool kaernten) {
    const Saetze s = SaetzeErmitteln(gruppe, ergaenzungen, kaernten);
    if (!s.bekannt()) return kMeldungBGruppeNichtVerfuegbar;
    const long double dn = s.dnLfd, dg = s.dgLfd, dnSZ = s.dnSZ, dgSZ = s.dgSZ;
    return "Tarif lfd. Bezug DN " + Zahl(dn) + " % DG " + Zahl(dg) + " % = " + Zahl(dn + dg) +
           " % / Sonderzahlung DN " + Zahl(dnSZ) + " % DG " + Zahl(dgSZ) + " % = " + Zahl(dnSZ + dgSZ) +
           " %  (+/- Zu- und Abschläge!)";
}

// Every line ends in CR LF, so the text shows as separate lines in the message box; the fill-in
// hint is added only with the panels' helpers.
std::string VerrechnungsbasisTabelle() {
    const bool mitHinweis = Bedienhilfen();
    const std::string linie(75, '-');
    std::string t;
    for (const std::string& z :
         {std::string("Code = Bedeutung"), linie,
          std::string("1  =  SV-Verrechnung und BV-Verrechnung mit Zeit in der SV und BV"),
          std::string("2  =  SV-Verrechnung mit Zeit in der SV"), std::string("3  =  BV-Verrechnung mit Zeit in der BV"),
          std::string("4  =  SV-Verrechnung ohne Zeit in der SV"),
          std::string("5  =  BV-Verrechnung ohne Zeit in der BV"),
          std::string("6  =  SV-Verrechnung und BV-Verrechnung ohne Zeit in der SV und BV"), linie,
          std::string("SV = Sozialversicherung, BV = betriebliche Vorsorge")})
        t += z + "\r\n";
    if (mitHinweis) t += "\r\nH I N W E I S:  bitte zutreffende Zahl in das Feld eintragen!\r\n";
    return t;
}

void BeitragsgruppeComboBoxEnter(TPersForm& f) {
    FeldHinweisZeigen(f, f.BeitragsgruppeComboBox);
    // The box widens to 130 unless the helpers are on and the report panel is visible but
    // collapsed (200 wide or less); the exit handler narrows it back to 72.
    if (!Bedienhilfen() || !f.mBGMPanel.Visible() || f.mBGMPanel.Width() > 200)
        f.BeitragsgruppeComboBox.SetWidth(130);
}

// Order matters: the entry is corrected first, so the worker, marginal-employment, levy and
// free-employee checks all see a listed code. In quiet mode (MbgmHinweiseStill) only hints are
// suppressed; the levy question is asked anyway.
void BeitragsgruppeComboBoxExit(TPersForm& f) {
    ui::ComboBox& box = f.BeitragsgruppeComboBox;
    const bool still = MbgmHinweiseStill();
    box.SetWidth(72);
    if (!InListe(GueltigeBeitragsgruppen, box.Text()) ||
        (!AktuelleEdition().beitragsgruppeL3ru && box.Text() == "L3ru")) {
        if (!still) Dialog().Meldung(kMeldungBeitragsgruppeNichtVerfuegbar);
        box.SetText("A1");
    }
    const bool gehalt = f.AngestellterCheckBox.Checked();
    // A worker code with "Gehalt" ticked hints at hourly wage; any other code without "Gehalt"
    // ticked hints at salary.
    if (InListe(ArbeiterBeitragsgruppen, box.Text())) {
        f.K("ArbeiterCheckBoxNeu").SetChecked(true);
        if (!still && gehalt) Dialog().Meldung(kMeldungPruefenStdLohn);
    } else {
        f.K("ArbeiterCheckBoxNeu").SetChecked(false);
        if (!still && !f.AngestellterCheckBox.Checked()) Dialog().Meldung(kMeldungPruefenGehalt);
    }
    f.K("GeringfCheckBox").SetChecked(InListe(GeringfuegigeBeitragsgruppen, box.Text()));
    if (InListe(UmlagenfreieBeitragsgruppen, box.Text()) &&
        Dialog().Frage(kFrageUmlagenEntfernen, Meldungsart::Bestaetigung, tJa | tNein) == Antwort::Ja) {
        // A "Ja" unticks all five levy boxes; "Nein" leaves them as they were.
        for (const char* u : {"KU", "SW", "WF", "IE", "NB"}) f.K(u).SetChecked(false);
    }
    if (InListe(FreieDNBeitragsgruppen, box.Text()) && !still) Dialog().Meldung(kMeldungFreierDN);
}

void mBSGReditEnter(TPersForm& f) {
    FeldHinweisZeigen(f, f.mBSGRedit);
    // Opens the report panel through its title label's handler and marks the title red while the
    // field is entered.
    f.Label220Click();
    f.Label220.SetFontColor(kRot);
}

void mBSGReditExit(TPersForm& f) {
    ui::Edit& e = f.mBSGRedit;
    bool fehler = false;
    // Only a code of exactly four characters is looked up in the rate table, with the supplements
    // and the Carinthia tick.
    if (e.Text().size() != 4) {
        Dialog().Meldung(kMeldungBeschaeftigtengruppe);
        fehler = true;
    } else if (!SaetzeErmitteln(e.Text(), Ergaenzungstext(f), f.K("KaerntenCheckBox").Checked()).bekannt()) {
        Dialog().Meldung(kMeldungBeschaeftigtengruppeNichtVerfuegbar);
        fehler = true;
    }
    if (!fehler) return;
    // On either error the field gets "B999", takes the focus back and has its text selected for
    // overwriting.
    e.SetText("B999");
    e.SetFocus();
    e.SelectAll();
}

// Shows the rate line for the current employment group, supplements and Carinthia tick.
void Label221Click(TPersForm& f) {
    Dialog().Meldung(TarifText(f.mBSGRedit.Text(), Ergaenzungstext(f), f.K("KaerntenCheckBox").Checked()));
}

void mERGBeditExit(TPersForm& f) {
    ui::Edit& e = f.E("mERGBedit");
    if (Ergaenzungscodes() && !e.Text().empty()) {
        const std::string vorher = e.Text();
        e.SetText("");
        std::string neu;
        for (char c : vorher)
            if (c == 'E' || (c >= '0' && c <= '9')) neu += c;
        e.SetText(neu);
        if (neu.size() != vorher.size()) Dialog().Meldung(kMeldungErgaenzungZeichen);
        const std::string getrimmt(Getrimmt(e.Text(), Rand::Leerzeichen));
        // Codes are three characters each, at most six: a length of 6 passes, 7 or 21 raises the
        // length message, an empty field none.
        if (!getrimmt.empty() && (getrimmt.size() % 3 != 0 || getrimmt.size() > 18))
            Dialog().Meldung(kMeldungErgaenzungLaenge);
    }
    // Trimming and the box update run in every edition, also without supplement codes.
    e.SetText(std::string(Getrimmt(e.Text(), Rand::Leerzeichen)));
    f.K("SW").SetChecked(false);
    f.K("NB").SetChecked(false);
    const std::string t = e.Text();
    if (t.size() == 3) {
        // Only an exact single code sets one box: "E01" the night-work box NB, "E02" the
        // bad-weather box SW.
        if (t == "E01") f.K("NB").SetChecked(true);
        if (t == "E02") f.K("SW").SetChecked(true);
    }
    // Both boxes are set only when the text starts with the pair: "E02E01E03" sets both, "E03E01"
    // sets neither.
    if (t.size() >= 6 && (t.compare(0, 6, "E01E02") == 0 || t.compare(0, 6, "E02E01") == 0)) {
        f.K("NB").SetChecked(true);
        f.K("SW").SetChecked(true);
    }
}

// Non-digit characters are dropped before the conversion, so "1." reads as 1.
bool TagLesen(std::string_view text, std::int32_t& tag) { return TryStrToInt(NurZiffern(text), tag); }

// Runs on every change of the from-day: a day above 31 becomes "1", and a from-day above a given
// to-day overwrites the to-day, so from 15 and to 10 leave both at 15. A to-day of 0 or empty
// skips the order check.
void VonDatumEditChange(TPersForm& f) {
    ui::Edit& von = f.E("VonDatumEdit");
    ui::Edit& bis = f.E("BisDatumEdit");
    if (Tag(von) > 31) {
        Dialog().Meldung(kMeldungTagNichtPlausibel);
        von.SetText("1");
        von.SelectAll();
    }
    if (Tag(von) > Tag(bis) && Tag(bis) != 0) {
        Dialog().Meldung(kMeldungVonBisReihenfolge);
        bis.SetText(von.Text());
        bis.SelectAll();
    }
}

namespace {
void VonTagFehltPruefen(ui::Edit& von, const ui::Edit& bis) {
    // A to-day without a from-day gets "1" as its from-day.
    if (Tag(bis) > 0 && Tag(von) == 0) {
        Dialog().Meldung(kMeldungVonTagFehlt);
        von.SetText("1");
        von.SelectAll();
    }
}
}  // namespace

// Leaves only digits or an empty text before the missing-day check.
void VonDatumEditExit(TPersForm& f) {
    ui::Edit& von = f.E("VonDatumEdit");
    von.SetText(NurZiffernOderLeer(von.Text()));
    VonTagFehltPruefen(von, f.E("BisDatumEdit"));
}

// Same order as on change, for the to-day: cleanup, range, order, then the missing from-day.
void BisDatumEditExit(TPersForm& f) {
    ui::Edit& von = f.E("VonDatumEdit");
    ui::Edit& bis = f.E("BisDatumEdit");
    bis.SetText(NurZiffernOderLeer(bis.Text()));
    if (Tag(bis) > 31) {
        Dialog().Meldung(kMeldungTagNichtPlausibel);
        bis.SetText("1");
        bis.SelectAll();
    }
    if (Tag(von) > Tag(bis) && Tag(bis) != 0) {
        Dialog().Meldung(kMeldungVonBisReihenfolge);
        bis.SetText(von.Text());
        bis.SelectAll();
    }
    VonTagFehltPruefen(von, bis);
}

void Label231Click(TPersForm& f) {
    ui::Edit& e = f.E("mVERGedit");
    if (!Bedienhilfen()) {
        Dialog().Meldung(VerrechnungsbasisTabelle());
        return;
    }
    // The field is highlighted only around the message box, then returns to the normal window
    // colour.
    e.SetColor(kHellgelb);
    Dialog().Meldung(VerrechnungsbasisTabelle());
    e.SetColor(ui::clWindow);
}

void SpeedButton38Click(TPersForm& f) {
    for (ui::Component* c : f.Components()) {
        auto* ctl = dynamic_cast<ui::Control*>(c);
        if (!ctl) continue;
        const ui::Bounds b = ctl->GetBounds();
        // Scales every control's position, size and font by 125/100 with integer division, so a
        // left of 10 becomes 12; each click scales again from the current values.
        ctl->SetBounds(b.left * 125 / 100, b.top * 125 / 100, b.width * 125 / 100, b.height * 125 / 100);
        ui::Font font = ctl->GetFont();
        font.size = font.size * 125 / 100;
        ctl->SetFont(font);
    }
    // The client area grows by the same factor so the scaled controls still fit.
    f.SetClientSize(f.ClientWidth() * 125 / 100, f.ClientHeight() * 125 / 100);
}

void BeitragsgruppenFelderAufbauen(TPersForm& f) {
    ui::Control* p = &f.mBGMPanel;
    NeuesLabel(f, "Label230", {164, 4, 120, 14}, p, "Mappingtabelle Excel");
    NeuesLabel(f, "Label240", {264, 31, 44, 14}, p, "Auswahl");
    NeuesLabel(f, "Label260", {312, 31, 12, 14}, p, "x");
    NeuesLabel(f, "Label231", {148, 53, 44, 14}, p, "Tabelle");
    NeuesLabel(f, "Label256", {148, 75, 24, 14}, p, "  x  ");
    NeuesLabel(f, "Label262", {198, 119, 12, 14}, p, "x");
    NeuesLabel(f, "Label261", {198, 141, 12, 14}, p, "x");

    ui::Control* sf = &f.SonderFaellePanel;
    NeuesLabel(f, "Label263", {258, 45, 20, 14}, sf, " ? ");
    NeuesLabel(f, "Label258", {208, 155, 20, 14}, sf, " ? ");
    NeuesLabel(f, "Label259", {258, 176, 20, 14}, sf, " ? ");

    ui::Control* eh = &f.ErgaenzHilfePanel;
    NeuesLabel(f, "Label241", {306, 4, 20, 14}, eh, " X ");
    // The supplement labels stack 17 pixels apart from 24; with nine entries "keine Ergänzung"
    // lands at 24 + 9 × 17 = 177.
    int y = 24;
    for (const Ergaenzung& e : kErgaenzungen) {
        NeuesLabel(f, e.label, {8, y, 312, 14}, eh, std::string(e.code) + "\t" + e.text);
        y += 17;
    }
    NeuesLabel(f, "Label255", {8, y, 312, 14}, eh, "keine Ergänzung");

    NeuesLabel(f, "Label218", {304, 51, 24, 14}, &f.Get<ui::Control>("TabLSt"), "(?)");
    // The scaling button has no parent control and is created hidden, so it is reachable only if
    // shown elsewhere.
    ui::Button& b = f.Add<ui::Button>("SpeedButton38", {700, 30, 40, 22}, nullptr, "125%");
    b.SetKind(ui::ButtonKind::Speed);
    b.Hide();

    // An edition without the panels' helpers has no clear labels and no
    // help on the special cases.
    if (!Bedienhilfen())
        for (const char* l : {"Label258", "Label259", "Label263", "Label260", "Label261", "Label262"}) f.Ctl(l).Hide();
}

void BeitragsgruppenFelderVerbinden(TPersForm& f) {
    // Every handler holds this pointer, so the form must outlive its bindings.
    TPersForm* form = &f;
    Verdrahtung v(f, "Beitragsgruppenfelder");
    // Each help label gets its own copy of its text.
    auto meldung = [&v](const std::string& name, std::string text) {
        v.Klick(name, [text] { Dialog().Meldung(text); });
    };

    v.OnEnter(f.BeitragsgruppeComboBox, [form](ui::Control&) { BeitragsgruppeComboBoxEnter(*form); });
    v.OnExit(f.BeitragsgruppeComboBox, [form](ui::Control&) { BeitragsgruppeComboBoxExit(*form); });
    v.OnExit(f.mBSGRedit, [form](ui::Control&) { mBSGReditExit(*form); });
    v.Klick("Label221", [form] { Label221Click(*form); });
    v.OnExit("mERGBedit", [form](ui::Control&) { mERGBeditExit(*form); });
    // The two panels expand and collapse by their title labels.
    v.Klick("Label220", [form] { form->Label220Click(); });
    v.Klick("Label227", [form] { form->Label227Click(); });
    v.Klick("Label232", [form] { form->Label232Click(); });
    v.Klick("Label233", [form] { form->Label233Click(); });
    v.Klick("Label240", [form] {
        ui::Panel& p = form->ErgaenzHilfePanel;
        // Places the supplement list 119 pixels above the top of the report panel, in front of the
        // other controls.
        p.SetBounds(292, form->mBGMPanel.Top() - 119, 329, 201);
        p.Show();
        p.BringToFront();
    });
    v.Klick("Label241", [form] { form->ErgaenzHilfePanel.Hide(); });
    for (const Ergaenzung& e : kErgaenzungen) {
        const std::string code = e.code;
        // Picking a supplement runs the exit handler, so the NB and SW boxes follow the chosen
        // code before the list closes.
        v.Klick(e.label, [form, code] {
            form->E("mERGBedit").SetText(code);
            mERGBeditExit(*form);
            form->ErgaenzHilfePanel.Hide();
        });
    }
    // "keine Ergänzung" empties the field and, through the exit handler, unticks NB and SW.
    v.Klick("Label255", [form] {
        form->E("mERGBedit").SetText("");
        mERGBeditExit(*form);
        form->ErgaenzHilfePanel.Hide();
    });
    v.Klick("Label231", [form] { Label231Click(*form); });
    v.OnExit("VonDatumEdit", [form](ui::Control&) { VonDatumEditExit(*form); });
    v.OnChange("VonDatumEdit", [form](ui::Control&) { VonDatumEditChange(*form); });
    v.OnExit("BisDatumEdit", [form](ui::Control&) { BisDatumEditExit(*form); });
    // Clears both days directly, without the day handlers' checks.
    v.Klick("Label256", [form] {
        form->E("VonDatumEdit").SetText("");
        form->E("BisDatumEdit").SetText("");
    });
    v.Klick("Label230", [form] {
        DokumentOeffnen(kMappingTabelle);
        // With the helpers the label turns grey once the table has been opened; hovering turns it
        // green again.
        if (Bedienhilfen()) form->Ctl("Label230").SetFontColor(kGrau);
    });
    meldung("Label218", kHilfeLohnsteuertage);
    v.OnClick(f.AbrechnInfoLabel, [form](ui::Control&) {
        // Shows the settlement info's caption in the status bar after kHinweisPrefix.
        form->StatusBar1.SetSimpleText(kHinweisPrefix + form->AbrechnInfoLabel.Caption());
    });
    v.Klick("SpeedButton38", [form] { SpeedButton38Click(*form); });

    // An edition without the panels' helpers has none of the following: no
    // enter handler of the employment group, no highlighting, no clear labels
    // and no help on the special cases (their labels stay hidden).
    if (!Bedienhilfen()) return;
    v.OnEnter(f.mBSGRedit, [form](ui::Control&) { mBSGReditEnter(*form); });
    v.Klick("Label260", [form] { form->E("mERGBedit").SetText(""); });
    v.Klick("Label261", [form] { form->E("mREFVedit").SetText(""); });
    v.Klick("Label262", [form] { form->E("mREFUedit").SetText(""); });
    v.OnMouseMove(f.Label220, [form](ui::Control&, int, int) {
        // The title turns red on hover only while its panel is collapsed (narrower than 200).
        if (form->mBGMPanel.Width() < 200) form->Label220.SetFontColor(kRot);
    });
    v.OnMouseMove("Label230", [](ui::Control& c, int, int) { c.SetFontColor(kGruen); });
    v.OnMouseMove(f.Label232, [form](ui::Control&, int, int) {
        if (form->SonderFaellePanel.Width() < 200) form->Label232.SetFontColor(kRot);
    });
    meldung("Label258", kHilfeVerrechnungsbeginn);
    meldung("Label259", kHilfeKEUE);
    meldung("Label263", kHilfeAltersteilzeit);
}

}  // namespace qz
