// The employee and payroll records to and from the payroll screen's
// controls, the empty period, the notice data file onto the notice panel and
// the validation before an employee is stored.
#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

#include "calc/beitragssaetze.h"
#include "core/files.h"
#include "core/helpers.h"
#include "core/numconv.h"
#include "data/abrechnungsdatei.h"
#include "data/aktueller_dienstgeber.h"
#include "data/lohnartzeile.h"
#include "data/personaldatei.h"
#include "data/satzdatei.h"
#include "entry/beitragsgruppenfelder.h"
#include "entry/berechnen.h"
#include "entry/persform.h"
#include "entry/svnummer.h"
#include "ui/dialogs.h"

namespace qz {

namespace {

// The per-period controls that get "0" (the last six are emptied after the
// wage-type rows).
constexpr std::array<const char*, 73> kPeriodenNullen = {
    "ZeitKontoStdEdit", "UrlaubsKontoTageEdit", "SVFreibetragEdit", "NormalstundenEdit", "MehrstundenEdit",
    "Ueberstunden50Edit", "Ueberstunden75Edit", "Ueberstunden100Edit", "Ueberstunden200Edit", "davonNachtZuschl",
    "UrlaubstundenEdit", "FehlstundenEdit", "LohnNormalstundenEdit", "LohnGehaltMehrstundenEdit",
    "LohnGehaltUeberstunden50Edit", "LohnGehaltUeberstunden75Edit", "LohnGehaltUeberstunden100Edit",
    "LohnGehaltUeberstunden200Edit", "LohnUrlaubstundenEdit", "LohnFehlstundenEdit", "BruttoEdit",
    "BruttoGesamtEdit", "SVBeitragsgrundlageEdit", "SVBeitragsGrundlageSonderzahlungEdit", "DNAnteilEdit",
    "DGAnteilEdit", "BetragDNAnteilEdit", "DN_KU_Edit", "DN_WF_Edit", "DN_LK_Edit", "DN_SW_Edit", "SV_DN_GesamtEdit",
    "DN_LK_SZ_Edit", "DN_SW_SZ_Edit", "SV_DN_SZ_GesamtEdit", "BetragDNAnteilSonderZEdit", "SV_AbzGesEdit",
    "FreibetrEdit", "BMVGbetragEdit", "GrundlageLSTEdit", "LohnsteuerBetragEdit", "NettoBetragEdit",
    "AuszahlungsbetragEdit", "KrankenschEdit", "SonderzahlungEdit", "VorschussEdit", "SV_Lohn_TageEdit",
    "ExekutionEdit", "SachbezuegeAbreEdit", "SpesenersatzEdit", "JahressechstelEdit", "J6_reduktionEdit",
    "LstFreibetragSZ", "LstSZ", "LstGesamt", "GrundlLstSZ", "SummeLstFreibetrSZEdit", "SummeSonderZlgEdit",
    "SZSVfreiEdit", "SueberschreitungEdit", "InnerhSechstelEdit", "InnerhSechstelSVfreiEdit", "SonstSZEdit",
    "SonstSZSVEdit", "SonstSZLSTEdit", "fiktiveBMGedit", "MVzuschlagEdit", "ServiceEntgelt_eCardEdit",
    "AMPFG_RueckVerrBetragEdit", "AMPFG_RueckVerrBetrag_SZEdit", "AMPFG_SVGrundlageEdit",
    "AMPFG_SVGrundlage_SZEdit", "BMVGUebertragungsBetragEdit"};
// Six special-case basis edits. PeriodenFelderLeeren sets them to "0" only after its wage-type row
// loop. AbrechnungInFormular fills them from the payroll record, and
// AbrechnungAusFormularSpeichern stores them back.
constexpr std::array<const char*, 6> kSonderfaelle = {"UU_BeitrGrdlUnbezUrlaubEdit", "SA_SZ_AltersteilzeitEdit",
                                                      "SW_DiffBeitrGrundlEdit", "EH_DiffBeitrGrundlEdit",
                                                      "AA_AufloesungsabgabeEdit", "BE_BeitragspflEinmalzahlungEdit"};

// The edits bound to text fields of the records, with the fields' widths
// (s[50] unless said otherwise): an edit takes no more characters than its
// field holds. The remark (s[100]) is not limited: typing beyond its width
// shows a warning at every key instead.
struct Textfeld {
    // Control name, looked up through E() by TextfelderBegrenzen.
    const char* edit;
    // Maximum length handed to SetMaxLength. It matches the capacity that Bindung::Text cuts to
    // when the record is filled: 50 by default, 10 for FamStandEdit.
    int breite;
};
// Applied by TextfelderBegrenzen. FamStandEdit is the only entry whose width differs from 50.
constexpr std::array<Textfeld, 28> kTextfelder = {{
    {"FamNameEdit", 50},        {"VornameEdit", 50},          {"SVNrEdit", 50},
    {"StrasseEdit", 50},        {"AdresseLandEdit", 50},      {"OrtEdit", 50},
    {"TelefonEdit", 50},        {"BankEdit", 50},             {"BankKtoNrEdit", 50},
    {"SVtraegerEdit", 50},      {"GeburtsdatenEdit", 50},     {"FamStandEdit", 10},
    {"StaatEdit", 50},          {"BerufEdit", 50},            {"EintrittsDatumEdit", 50},
    {"AustrittsDatumEdit", 50}, {"mBSGRedit", 50},
    {"mERGBedit", 50},          {"mREFUedit", 50},            {"mREFVedit", 50},
    {"mVERGedit", 50},          {"StrReserve10edit", 50},     {"StrReserve011edit", 50},
    {"StrReserve022edit", 50},  {"SZSVfreiTextEdit", 50},     {"SonstSZTextEdit", 50},
    {"AMPFG_RueckVerrGruppeEdit", 50}, {"AMPFG_RueckVerrGruppe_SZEdit", 50},
}};

// Conversions between control texts and record fields.
class Bindung {
public:
    // Holds nothing but a reference to the form, so it must not outlive it. Each method below
    // creates one as a local const value and drops it on return.
    explicit Bindung(const TPersForm& f) : f_(f) {}

    // Into the record.
    std::string Text(const char* name, std::size_t kapazitaet = 50) const {
        // A text longer than the capacity is cut, and a shorter one comes back whole. For example,
        // 12 typed characters read with capacity 10 keep the first 10.
        return f_.Ctl(name).Text().substr(0, kapazitaet);
    }
    // The raw control text goes to StrToInt untouched. Ziffern is the variant that passes it
    // through NurZiffern first.
    std::int32_t Ganz(const char* name) const { return StrToInt(f_.Ctl(name).Text()); }
    // Used here only for VVON_Edit. The result of NurZiffern, not the typed text, is what StrToInt
    // sees.
    std::int32_t Ziffern(const char* name) const { return StrToInt(NurZiffern(f_.Ctl(name).Text())); }
    // A day of the day range; a text whose digits are no day ends the
    // command with the day message (never its digits without the sign).
    std::int32_t Tag(const char* name) const {
        // Bound by reference to the control's text, which is also quoted in the message when
        // TagLesen refuses it.
        const std::string& text = f_.Ctl(name).Text();
        // Starts at 0; TagLesen overwrites it only on success as far as this code relies on.
        std::int32_t tag = 0;
        // For text "3a" that TagLesen refuses, the message reads "<day message>: '3a'". Because
        // the callers assign fields in order, everything written into the target record before
        // this call stays written when it throws.
        if (!TagLesen(text, tag)) throw EConvertError(std::string(kMeldungTagNichtPlausibel) + ": '" + text + "'");
        return tag;
    }
    // StrToFloat decides how the text is parsed. Its result is wrapped in the record's Real48
    // type.
    Real48 Betrag(const char* name) const { return Real48(StrToFloat(f_.Ctl(name).Text())); }
    // Checkboxes are reached through K(), while text values go through Ctl().
    bool Box(const char* name) const { return f_.K(name).Checked(); }
    // Builds a 50-character flag string, all '0' at first. Position k turns to '1' when the k-th
    // box of kZuAbschlaege is checked. For example, with boxes 0 and 2 checked it starts
    // "101000…". Positions past the list stay '0'.
    std::string ZuAbschlaege() const {
        std::string r(50, '0');
        for (std::size_t k = 0; k < kZuAbschlaege.size(); ++k)
            if (f_.K(kZuAbschlaege[k]).Checked()) r[k] = '1';
        return r;
    }
    // Used for both the employee and the payroll record, so both store the same value for the same
    // screen.
    std::string Verrechnungsbasis() const {
        std::string t = Text("mVERGedit");
        // An empty or all-blank text becomes "1". Any other text is kept as read, so " 2" stays "
        // 2".
        if (t.find_first_not_of(' ') == std::string::npos) t = "1";
        return t;
    }

    // Onto the screen.
    void Text(const char* name, const std::string& wert) const { f_.Ctl(name).SetText(wert); }
    // Writes the decimal form from IntToStr. Day fields go out this way and come back through Tag.
    void Ganz(const char* name, std::int32_t wert) const { f_.Ctl(name).SetText(IntToStr(wert)); }
    // Takes long double, so the record's Real48 fields are converted on the way in. BetragText
    // decides the shown format.
    void Betrag(const char* name, long double wert) const { f_.Ctl(name).SetText(BetragText(wert)); }
    // Counterpart of Box(name) above, writing the flag rather than reading it.
    void Box(const char* name, bool wert) const { f_.K(name).SetChecked(wert); }
    // Inverse of the reader. A box is checked only when the string has a '1' at its index, so a
    // shorter string unchecks the rest. For example, "1" checks the first box and clears all
    // others.
    void ZuAbschlaege(const std::string& wert) const {
        for (std::size_t k = 0; k < kZuAbschlaege.size(); ++k)
            f_.K(kZuAbschlaege[k]).SetChecked(k < wert.size() && wert[k] == '1');
    }

private:
    // Non-owning; the form must stay alive while the Bindung is used.
    const TPersForm& f_;
};

}  // namespace

// Employee record ------------------------------------------------------------------

void TPersForm::TextfelderBegrenzen() {
    // After this, typed text in the listed edits fits the width that Bindung::Text cuts to.
    // BemerkungenEdit is left out of the list.
    for (const Textfeld& t : kTextfelder) E(t.edit).SetMaxLength(t.breite);
}

// Copies every employee control into AktuellerPersonalsatz and sets the reserve fields to fixed
// values. DienstnehmerNeuSpeichern calls it right before storing.
void TPersForm::DienstnehmerAusFormular() {
    // When the mBGM mode is on and the group code is not exactly 4 characters, the clerk sees the
    // message and the edit becomes "B999". The method carries on, so "B999" is what mBSGR takes
    // further down.
    if (MbgmModusAktiv() && mBSGRedit.Text().size() != 4) {
        Dialog().Meldung(kMeldungBeschaeftigtengruppe);
        mBSGRedit.SetText("B999");
        mBSGRedit.SetFocus();
        mBSGRedit.SelectAll();
    }
    // The combo's text is emptied before any field is read.
    PersonalNrComboBox.SetText("");

    const Bindung b(*this);
    // A reference, not a copy: each assignment lands directly in the working record. A throw from
    // b.Tag further down leaves the fields before it already updated.
    Personalsatz& s = AktuellerPersonalsatz;
    s.PersonalNr = b.Ganz("PersNrEdit");
    s.FamName = b.Text("FamNameEdit");
    s.Vorname = b.Text("VornameEdit");
    s.SVNr = b.Text("SVNrEdit");
    s.Strasse = b.Text("StrasseEdit");
    s.AdresseLand = b.Text("AdresseLandEdit");
    s.PLZ = b.Ganz("PLZEdit");
    s.Ort = b.Text("OrtEdit");
    s.Telefon = b.Text("TelefonEdit");
    s.Bank = b.Text("BankEdit");
    s.BankKtoNr = b.Text("BankKtoNrEdit");
    s.SVtraeger = b.Text("SVtraegerEdit");
    {
        // An empty or "0" reference edit takes the personal number as text, and that text is
        // written back to the screen. For example, personal number 17 gives "17" in both the
        // record and the edit. Any other text is stored as typed, cut at 50.
        ui::Edit& referenz = E("GeburtsdatenEdit");
        if (referenz.Text().empty() || referenz.Text() == "0") {
            s.EldaReferenzNr = IntToStr(s.PersonalNr);
            referenz.SetText(s.EldaReferenzNr);
        } else {
            s.EldaReferenzNr = b.Text("GeburtsdatenEdit");
        }
    }
    // Width 10, matching FamStandEdit's entry in kTextfelder.
    s.FamStand = b.Text("FamStandEdit", 10);
    s.SozialeStellung = b.Ganz("SozialeStellungEdit");
    s.AnzahlKinder = b.Ganz("AnzahlKinderEdit");
    s.Staat = b.Text("StaatEdit");
    s.Beruf = b.Text("BerufEdit");
    s.Exekution = b.Box("ExekutionCheckBox");
    s.GeschaeftsFuehrer = b.Box("GeschaeftsFuehrerCheckBox");
    s.DNabgemeldet = b.Box("DNabgemeldetCheckBox");
    s.BMVG = b.Box("BMVGcheckBox");
    s.weiblich = b.Box("weiblichCheckBox");
    s.Arbeiter = b.Box("ArbeiterCheckBoxNeu");
    s.Teilzeit = b.Box("TeilzeitCheckBox");
    s.freierDN = b.Box("freierDNcheckBox");
    s.Geringf = b.Box("GeringfCheckBox");
    s.SZanspruch = b.Box("SZanspruchCheckBox");
    // These two edits feed EinAustrittsDatum and SVNrPartner. DienstnehmerZeigen writes them back
    // in the same pairs, and DienstnehmerPruefenSpeichern checks AustrittsDatumEdit as the
    // partner's number.
    s.EinAustrittsDatum = b.Text("EintrittsDatumEdit");
    s.SVNrPartner = b.Text("AustrittsDatumEdit");
    s.BezugGehalt = b.Box("AngestellterCheckBox");
    s.BezugStundenlohn = b.Box("ArbeiterCheckBox");
    // Reserve fields get fixed values here, so whatever a loaded record held in them is replaced
    // on each store.
    s.Reserve2BF = false;
    // grPendlPausch feeds Alleinerzieher; DienstnehmerZeigen writes the same pair back.
    s.Alleinerzieher = b.Box("grPendlPausch");
    s.Alleinverdiener = b.Box("Alleinverdiener");
    s.Gehalt = b.Betrag("GehaltEdit");
    s.Zulage = b.Betrag("ZulageEdit");
    s.Freibetrag = b.Betrag("FreibetragEdit");
    s.SVFreibetr = b.Betrag("SVFreibetrEdit");
    s.UeberstdSatz = b.Betrag("StundenlohnEdit");
    s.Beitragsgruppe = b.Text("BeitragsgruppeComboBox");
    s.KU = b.Box("KU");
    s.WF = b.Box("WF");
    s.LK = b.Box("LK");
    s.SW = b.Box("SW");
    s.EF = b.Box("EF");
    s.IE = b.Box("IE");
    s.NB = b.Box("NB");
    // NormArbeitszeitEdit feeds Pendlerpauschale here. AbrechnungAusFormularSpeichern stores the
    // same edit as NormArbeitszeit in the payroll record.
    s.Pendlerpauschale = b.Betrag("NormArbeitszeitEdit");
    s.UrlaubsAnspruch = b.Betrag("UrlaubsAnspruchEdit");
    s.RestUrlaub = b.Betrag("RestUrlaubEdit");
    s.ZeitKonto = b.Betrag("ZeitKontoEdit");
    // The remark is cut at 100 characters, since TextfelderBegrenzen sets no limit on it.
    s.Bemerkungen = b.Text("BemerkungenEdit", 100);
    s.Kaernten = b.Box("KaerntenCheckBox");
    s.Sachbezuege = b.Betrag("SachbezuegeEdit");
    s.FreibetrLtMitteilg = b.Betrag("FreibetrLtMitteilgEdit");
    // The allowance for agricultural workers applies only up to 2015: a
    // typed amount is marked and never stored.
    if (StrToFloat(LandarbFreiEdit.Text()) != 0) {
        // The colors and caption are set only when a nonzero amount was typed, and this method
        // does not reset them.
        LandarbFreiEdit.SetColor(ui::clYellow);
        LandarbFrei.SetFontColor(ui::clRed);
        LandarbFrei.SetCaption("nur bis 2015");
    }
    // Zero whether or not something was typed. The edit is also reset to "0", so the payroll
    // record, which reads LandarbFreiEdit, gets 0 as well.
    s.LandarbFrei = 0;
    LandarbFreiEdit.SetText("0");
    s.SonstSteuerfr = b.Betrag("SonstSteuerfrEdit");
    s.AuslandsTaet = b.Betrag("AuslandsTaetEdit");
    s.freiwillBeitr = b.Betrag("freiwillBeitrEdit");
    s.Aufrollung = b.Betrag("AufrollungEdit");
    s.gehoertZuStandort = b.Ganz("gehoertZuStandortEdit");
    s.Teilentgelt = b.Betrag("TeilentgeltEdit");
    s.TageTeilentgelt = b.Betrag("TageTeilentgeltEdit");
    s.SZohneAllgBeitr = b.Box("SZohneAllgBeitrCheckBox");
    s.DbDzKommStFreierBetrag = b.Betrag("DbDzKommStFreierBetragEdit");
    s.EPAB = b.Box("EPAB_CB");
    s.ENTW = b.Betrag("ENTW_Edit");
    s.PREI = b.Betrag("PREI_Edit");
    s.BPEND = b.Betrag("BPEND_Edit");
    s.BSROL = b.Betrag("BSROL_Edit");
    s.WERK = b.Ganz("WERK_Edit");
    s.UEBMO = b.Ganz("UEBMO_Edit");
    s.UeberwiegNachtarbeit = b.Box("UeberwiegNachtarbeitCheckBox");
    s.beitrGrundlVorAltZeilz = b.Betrag("beitrGrundlVorAltZeilzEdit");
    s.ueberSechzig = b.Box("ueberSechzigCheckBox");
    // The reserve strings are emptied, which replaces any loaded content.
    s.Reserve3A6.clear();
    s.Reserve40C.clear();
    s.Reserve43F.clear();
    s.Reserve472.clear();
    s.Kostenstelle = b.Ganz("KostenstelleEdit");
    s.ArtDesLohnzettels = b.Ganz("ArtDesLohnzettelsEdit");
    s.Reserve4B8 = 0;
    // Both day reads come after nearly every other field. A refused day therefore leaves
    // AktuellerPersonalsatz almost fully updated while the command ends with the day message.
    s.VonTag = b.Tag("VonDatumEdit");
    s.BisTag = b.Tag("BisDatumEdit");
    s.Reserve4CC.fill(0);
    s.MehrstdSatz = b.Betrag("MehrstdSatzEdit");
    s.MehrstdZuschlag = b.Betrag("MehrstdZuschlagEdit");
    s.Zukunftssicherung = b.Betrag("ZukunftssicherungEdit");
    s.AuslPensDG = b.Betrag("AuslPensDGEdit");
    s.Reserve566 = 0;
    s.Reserve572 = 0;
    s.Reserve57E = 0;
    s.Reserve584.fill(Real48(0));
    s.JSmanuell = b.Box("JSmanuellCB");
    s.HalbPvBeitrag = b.Box("HalbPvBeitragCB");
    s.Reserve60A.fill(false);
    // Holds "B999" when the length check above replaced the code.
    s.mBSGR = b.Text("mBSGRedit");
    s.mERGB = b.Text("mERGBedit");
    s.mREFU = b.Text("mREFUedit");
    s.mREFV = b.Text("mREFVedit");
    // A blank basis is stored as "1"; see Bindung::Verrechnungsbasis.
    s.mVERG = b.Verrechnungsbasis();
    s.StrReserve10 = b.Text("StrReserve10edit");
    s.StrReserve011 = b.Text("StrReserve011edit");
    s.StrReserve022 = b.Text("StrReserve022edit");
    // The 50-character flag string; AbrechnungAusFormularSpeichern stores the same string as AbZu.
    s.ZuAbschlaege = b.ZuAbschlaege();
    for (std::string& r : s.Reserve80E) r.clear();
}

// With vorname "X", famName "Y" and number 12, the result is "X Y (Personal Nr. 12)". An empty
// first name drops it and its space: "Y (Personal Nr. 12)".
std::string DienstnehmerNameNr(const std::string& vorname, const std::string& famName, std::int32_t personalNr) {
    return (vorname.empty() ? famName : vorname + " " + famName) + " (Personal Nr. " + IntToStr(personalNr) + ")";
}

// Adds the subject prefix for messages that name the employee.
std::string DienstnehmerBenannt(const std::string& vorname, const std::string& famName, std::int32_t personalNr) {
    return "Der Dienstnehmer " + DienstnehmerNameNr(vorname, famName, personalNr);
}

// A teilNr of 0 or below leaves the part out. A teilNr of 2 adds " (Teilabrechnung 2)" after the
// month/year pair.
std::string AbrechnungBenannt(std::int32_t monat, std::int32_t jahr, std::int32_t teilNr, const std::string& vorname,
                              const std::string& famName, std::int32_t personalNr) {
    return "Die Abrechnung " + IntToStr(monat) + "/" + IntToStr(jahr) +
           (teilNr > 0 ? " (Teilabrechnung " + IntToStr(teilNr) + ")" : std::string()) + " des Dienstnehmers " +
           DienstnehmerNameNr(vorname, famName, personalNr);
}

Personalspeicherung TPersForm::DienstnehmerNeuSpeichern() {
    // May throw from the day fields before anything is stored.
    DienstnehmerAusFormular();
    const Personalsatz& s = AktuellerPersonalsatz;
    // Built before storing, so messages name the employee as typed.
    const std::string wer = DienstnehmerBenannt(s.Vorname, s.FamName, s.PersonalNr);
    // GeladenerPersonalsatz, the encoded record last loaded or stored, goes in as the comparison
    // value. The cases below tell whether the file still matched it.
    const PersonalsatzSicherung r = PersonalsatzSichern(AktuellerDienstgeber, "PER", s, GeladenerPersonalsatz);
    switch (r.ergebnis) {
        case Personalspeicherung::Gespeichert:
            // Later stores compare against what was just written.
            GeladenerPersonalsatz = r.satz;
            break;
        case Personalspeicherung::Umnummeriert: {
            // The screen shows the number he was stored under (the message
            // said which), and the reference number that followed it.
            GeladenerPersonalsatz = r.satz;
            // The number comes from the store result, and the reference number is decoded from the
            // stored bytes. That way both edits match the file.
            PersNrEdit.SetText(IntToStr(r.personalNr));
            const std::string referenz = PersonalsatzDekodieren(r.satz.data()).EldaReferenzNr;
            E("GeburtsdatenEdit").SetText(referenz);
            break;
        }
        case Personalspeicherung::Geaendert:
            Dialog().Meldung(wer +
                             " wurde inzwischen von einem anderen Programm geändert. Ihre Eingaben wurden nicht "
                             "gespeichert; die gespeicherten Daten des Dienstnehmers werden neu geladen.");
            // Reloads the stored record over the typed input. DienstnehmerInFormular leaves the
            // screen as it is when the record cannot be read or is gone.
            DienstnehmerInFormular(r.personalNr);
            break;
        case Personalspeicherung::Geloescht:
            // The typed values stay on screen, and GeladenerPersonalsatz keeps its old bytes.
            Dialog().Meldung(wer + " wurde inzwischen von einem anderen Programm gelöscht und wurde nicht gespeichert.");
            break;
        case Personalspeicherung::Abgelehnt:
            // Refused with its message (the file in use, say): nothing in
            // the file changed, and the list is not read again from a file
            // that was just refused.
            return r.ergebnis;
    }
    // Runs for every outcome except Abgelehnt, which returned above.
    DienstnehmerListeFuellen();
    PersonalNrComboBox.SetText("");
    // The caller treats only Gespeichert as success.
    return r.ergebnis;
}

// The screen changes only when the read succeeded and the record was found. A missing record
// leaves it untouched with no message.
void TPersForm::DienstnehmerInFormular(int personalNr) {
    Personalsatz satz;
    bool gefunden = false;
    // gefunden is checked only after a successful read, since it is meaningful only then.
    if (DienstnehmerLesen(personalNr, satz, gefunden) && gefunden) DienstnehmerZeigen(satz);
}

bool TPersForm::DienstnehmerLesen(int personalNr, Personalsatz& satz, bool& gefunden) {
    // Returns true whenever the file could be read, found or not.
    if (PersonalsatzLesen(AktuellerDienstgeber, "PER", personalNr, satz, gefunden)) return true;
    // The message names the PER file of the current employer.
    DateiVerwendetMelden(Satzdateiname(AktuellerDienstgeber, "PER"));
    return false;
}

void TPersForm::DienstnehmerZeigen(const Personalsatz& satz) {
    // A copy: the change handlers of the fields below may touch the
    // working record.
    const Personalsatz s = satz;
    // Both the working record and the comparison bytes are set before any control is written.
    AktuellerPersonalsatz = s;
    // The comparison bytes are the encoded form of the record being shown. A later
    // DienstnehmerNeuSpeichern sends them as the expected state.
    GeladenerPersonalsatz = PersonalsatzKodieren(s);
    const Bindung b(*this);
    b.Text("FamNameEdit", s.FamName);
    b.Text("VornameEdit", s.Vorname);
    b.Box("ueberSechzigCheckBox", s.ueberSechzig);
    b.Text("SVNrEdit", s.SVNr);
    b.Text("StrasseEdit", s.Strasse);
    b.Text("AdresseLandEdit", s.AdresseLand);
    b.Ganz("PLZEdit", s.PLZ);
    b.Text("OrtEdit", s.Ort);
    b.Text("TelefonEdit", s.Telefon);
    b.Text("BankEdit", s.Bank);
    b.Text("BankKtoNrEdit", s.BankKtoNr);
    b.Text("GeburtsdatenEdit", s.EldaReferenzNr);
    b.Text("FamStandEdit", s.FamStand);
    b.Box("KU", s.KU);
    b.Box("WF", s.WF);
    b.Box("LK", s.LK);
    b.Box("SW", s.SW);
    b.Box("EF", s.EF);
    b.Box("IE", s.IE);
    b.Box("NB", s.NB);
    b.Box("AngestellterCheckBox", s.BezugGehalt);
    b.Box("ArbeiterCheckBoxNeu", s.Arbeiter);
    b.Ganz("SozialeStellungEdit", s.SozialeStellung);
    b.Ganz("AnzahlKinderEdit", s.AnzahlKinder);
    b.Ganz("KostenstelleEdit", s.Kostenstelle);
    b.Ganz("ArtDesLohnzettelsEdit", s.ArtDesLohnzettels);
    b.Text("StaatEdit", s.Staat);
    b.Text("BerufEdit", s.Beruf);
    b.Box("ExekutionCheckBox", s.Exekution);
    b.Box("GeschaeftsFuehrerCheckBox", s.GeschaeftsFuehrer);
    b.Box("DNabgemeldetCheckBox", s.DNabgemeldet);
    b.Box("HalbPvBeitragCB", s.HalbPvBeitrag);
    b.Box("BMVGcheckBox", s.BMVG);
    b.Text("SVtraegerEdit", s.SVtraeger);
    b.Box("weiblichCheckBox", s.weiblich);
    b.Box("AngestellterCheckBox", s.BezugGehalt);
    b.Box("ArbeiterCheckBoxNeu", s.Arbeiter);
    b.Box("TeilzeitCheckBox", s.Teilzeit);
    b.Box("freierDNcheckBox", s.freierDN);
    b.Box("GeringfCheckBox", s.Geringf);
    b.Box("SZanspruchCheckBox", s.SZanspruch);
    b.Text("EintrittsDatumEdit", s.EinAustrittsDatum);
    b.Text("AustrittsDatumEdit", s.SVNrPartner);
    b.Box("ArbeiterCheckBox", s.BezugStundenlohn);
    b.Box("grPendlPausch", s.Alleinerzieher);
    b.Box("Alleinverdiener", s.Alleinverdiener);
    b.Betrag("GehaltEdit", s.Gehalt);
    b.Betrag("ZulageEdit", s.Zulage);
    b.Betrag("FreibetragEdit", s.Freibetrag);
    b.Betrag("SVFreibetrEdit", s.SVFreibetr);
    b.Betrag("StundenlohnEdit", s.UeberstdSatz);
    b.Betrag("MehrstdSatzEdit", s.MehrstdSatz);
    b.Betrag("MehrstdZuschlagEdit", s.MehrstdZuschlag);
    b.Text("BeitragsgruppeComboBox", s.Beitragsgruppe);
    b.Betrag("NormArbeitszeitEdit", s.Pendlerpauschale);
    b.Betrag("UrlaubsAnspruchEdit", s.UrlaubsAnspruch);
    b.Betrag("RestUrlaubEdit", s.RestUrlaub);
    b.Betrag("ZeitKontoEdit", s.ZeitKonto);
    b.Text("BemerkungenEdit", s.Bemerkungen);
    b.Box("KaerntenCheckBox", s.Kaernten);
    b.Betrag("SachbezuegeEdit", s.Sachbezuege);
    b.Betrag("FreibetrLtMitteilgEdit", s.FreibetrLtMitteilg);
    b.Box("UeberwiegNachtarbeitCheckBox", s.UeberwiegNachtarbeit);
    b.Betrag("beitrGrundlVorAltZeilzEdit", s.beitrGrundlVorAltZeilz);
    // Shows the stored amount, which DienstnehmerAusFormular always writes as 0.
    b.Betrag("LandarbFreiEdit", s.LandarbFrei);
    b.Betrag("SonstSteuerfrEdit", s.SonstSteuerfr);
    b.Betrag("AuslandsTaetEdit", s.AuslandsTaet);
    b.Betrag("freiwillBeitrEdit", s.freiwillBeitr);
    b.Betrag("AufrollungEdit", s.Aufrollung);
    b.Ganz("gehoertZuStandortEdit", s.gehoertZuStandort);
    b.Betrag("TeilentgeltEdit", s.Teilentgelt);
    b.Betrag("TageTeilentgeltEdit", s.TageTeilentgelt);
    b.Box("SZohneAllgBeitrCheckBox", s.SZohneAllgBeitr);
    b.Betrag("DbDzKommStFreierBetragEdit", s.DbDzKommStFreierBetrag);
    b.Betrag("ZukunftssicherungEdit", s.Zukunftssicherung);
    b.Betrag("AuslPensDGEdit", s.AuslPensDG);
    b.Box("EPAB_CB", s.EPAB);
    b.Betrag("ENTW_Edit", s.ENTW);
    b.Betrag("PREI_Edit", s.PREI);
    b.Betrag("BPEND_Edit", s.BPEND);
    b.Betrag("BSROL_Edit", s.BSROL);
    b.Ganz("WERK_Edit", s.WERK);
    b.Ganz("UEBMO_Edit", s.UEBMO);
    b.Box("JSmanuellCB", s.JSmanuell);
    b.Text("mBSGRedit", s.mBSGR);
    b.Text("mERGBedit", s.mERGB);
    b.Text("mVERGedit", s.mVERG);
    // The days go out as plain integers and come back through Bindung::Tag.
    b.Ganz("VonDatumEdit", s.VonTag);
    b.Ganz("BisDatumEdit", s.BisTag);
    b.Text("mREFVedit", s.mREFV);
    b.Text("mREFUedit", s.mREFU);
    b.Text("StrReserve10edit", s.StrReserve10);
    b.Text("StrReserve011edit", s.StrReserve011);
    b.Text("StrReserve022edit", s.StrReserve022);
    // Unchecks every box beyond the stored string's length.
    b.ZuAbschlaege(s.ZuAbschlaege);
}

void TPersForm::PeriodenFelderLeeren() {
    // All 73 per-period edits are set to "0", including SV_Lohn_TageEdit, which is then
    // overwritten below.
    for (const char* name : kPeriodenNullen) E(name).SetText("0");
    // A period without a payroll has the full month's days until the clerk
    // changes them; the field shows what "Berechnen" will store (its change
    // handler gives the part-month calculator the same count).
    E("SV_Lohn_TageEdit").SetText("30");
    // Captions and default texts for a period that has no stored payroll.
    AbrechnInfoLabel.SetCaption("Info");
    SonderZlgComboBox.SetText("Sonderzahlung");
    E("SZSVfreiTextEdit").SetText("SZ SV frei");
    E("SonstSZTextEdit").SetText("Sonstige SZ");
    E("AMPFG_RueckVerrGruppeEdit").SetText("");
    E("AMPFG_RueckVerrGruppe_SZEdit").SetText("");
    K("ohneFreibSZCheckBox").SetChecked(false);
    // Checked means "calculate": AbrechnungAusFormularSpeichern stores the negation as BMVGmanuell
    // and LstManuell.
    K("BMVGberechnenCheckBox").SetChecked(true);
    K("LstBerechnen").SetChecked(true);

    TPersFormLohnarten& l = lohnarten_;
    // Wage-type rows are numbered from 1 to kLohnartenZeilen.
    for (int n = 1; n <= kLohnartenZeilen; ++n) {
        l.CodeEdit(n).SetText("0");
        l.AnzahlEdit(n).SetText("0");
        l.SatzEdit(n).SetText("0");
        l.BetragEdit(n).SetText("0");
        l.TextEdit(n).SetText("");
        l.LstCheck(n).SetChecked(false);
        l.SVCheck(n).SetChecked(false);
        l.DB_KommCheck(n).SetChecked(false);
    }

    for (const char* name : kSonderfaelle) E(name).SetText("0");
    // "1" is the same default that AbrechnungAusFormularSpeichern applies when VVON reads as 0.
    if (AktuelleEdition().vvonKeue) {
        E("VVON_Edit").SetText("1");
        K("KEUE_CheckBox").SetChecked(false);
    }
}

void TPersForm::VersichertenmeldungLesen() {
    // The file name depends on the employer and the personal-number text as typed.
    const std::string name = MeldungsdatenDateiName(AktuellerDienstgeber, PersNrEdit.Text());
    // No file means the panel keeps its current values, with no message.
    if (!DateiExistiert(name)) return;
    try {
        // Saving writes the panel's values anew: read only from a file of
        // this one name (one with another name besides is named below).
        const Bytes inhalt = DateiLesenEinName(name, kTextdateiGrenze);
        // The semicolon-separated values are assigned in the order of this field list.
        const auto& felder = MeldungsdatenFelder();
        std::size_t pos = 0;
        // The list starts over while bytes remain, so a file holding more values than fields
        // writes the later values over the earlier ones.
        while (pos < inhalt.size()) {
            for (const char* feld : felder) {
                // When the data runs out mid-list, the remaining fields keep their values.
                if (pos >= inhalt.size()) break;
                std::string wert;
                // The last value needs no closing ';'. For example, "1;abc" with fields [box,
                // edit] checks the box and sets the edit to "abc".
                while (pos < inhalt.size()) {
                    const char c = static_cast<char>(inhalt[pos++]);
                    if (c == ';') break;
                    wert += c;
                }
                if (IstMeldungsCheckBox(feld)) {
                    // Only the exact text "1" checks a box; any other value unchecks it.
                    K(feld).SetChecked(wert == "1");
                } else {
                    E(feld).SetText(wert);
                }
            }
        }
    } catch (const EInOutError& e) {
        // A read error is reported with its own text and does not end the command.
        Dialog().Meldung(std::string(kMeldungMeldungLesen) + " " + e.what());
    }
}

void TPersForm::DienstnehmerPruefenSpeichern(bool& ok) {
    // False until the store reports Gespeichert, which is also the result on every early exit.
    ok = false;
    // Without a family name nothing is read or stored.
    if (FamNameEdit.Text().empty()) {
        Dialog().Meldung(kMeldungOhneFamilienname);
        return;
    }
    bool dnGueltig = true;
    bool partnerGueltig = true;
    // Both numbers are checked before storing, but an invalid one does not stop the store. Its
    // message follows afterwards.
    SVNummerPruefen(SVNrEdit.Text(), dnGueltig);
    SVNummerPruefen(E("AustrittsDatumEdit").Text(), partnerGueltig);
    // LeereZahlenfelderNullen runs over Felder() before DienstnehmerNeuSpeichern reads the
    // controls.
    LeereZahlenfelderNullen(Felder());
    // Only Gespeichert counts as ok. A renumbered store (Umnummeriert) saves the record but still
    // leaves ok false.
    ok = DienstnehmerNeuSpeichern() == Personalspeicherung::Gespeichert;
    if (!dnGueltig) Dialog().Meldung(kMeldungSVNrDN);
    if (!partnerGueltig) Dialog().Meldung(kMeldungSVNrPartner);
}

// Payroll record --------------------------------------------------------------------

void TPersForm::AbrechnungInFormular() {
    bool gefunden = false;
    Abrechnungssatz s;
    // All four key boxes must hold text; otherwise gefunden stays false and the not-found branch
    // runs.
    if (!MonatComboBox.Text().empty() && !JahrComboBox.Text().empty() && !PersNrEdit.Text().empty() &&
        !AbrechngComboBox.Text().empty()) {
        try {
            AbrechnungLesen(AktuellerDienstgeber, "ABR", StrToInt(PersNrEdit.Text()), StrToInt(MonatComboBox.Text()),
                            StrToInt(JahrComboBox.Text()), StrToInt(AbrechngComboBox.Text()), false, s, gefunden);
        } catch (const EInOutError&) {
            // The payroll of this period may exist: without a month nothing
            // is calculated or stored over it until it has been loaded.
            AbrechnungGeladen = false;
            // Emptying the month makes the four-key checks in this file fail until a month is
            // chosen again. The error then propagates to the caller.
            MonatComboBox.SetText("");
            throw;
        }
    }
    // Not found: the loaded flag and bytes are reset. The period controls keep whatever they
    // showed before.
    if (!gefunden) {
        AbrechnungGeladen = false;
        GeladeneAbrechnung.clear();
        PersonalNrComboBox.SetText("");
        return;
    }
    AbrechnungGeladen = true;
    // AbrechnungAusFormularSpeichern sends these bytes as the expected record when storing.
    GeladeneAbrechnung = AbrechnungssatzKodieren(s);
    // The info line is shown when the mBGM panel is visible, or when the edition does not tie it
    // to that panel. It ends with the first 12 flags of AbZu, brought to width 12.
    if (mBGMPanel.Visible() || !AktuelleEdition().infoZeileNurMitMbgmPanel) {
        AbrechnInfoLabel.SetCaption(s.mBSGR + " " + s.mERGB + " VG: " + s.mVERG + " von Tag " + IntToStr(s.VonDatum) +
                                    " bis " + IntToStr(s.BisDatum) + " %LFD " +
                                    FloatToStrFixed(s.BeitragssatzLfd, 6, 2) + " %SZ " +
                                    FloatToStrFixed(s.BeitragssatzSZ, 6, 2) + " AbZu " +
                                    TextFeldFesteBreite(s.AbZu.substr(0, 12), 12));
    }
    const Bindung b(*this);
    b.Betrag("SachbezuegeAbreEdit", s.SachbezuegeAbre);
    b.Betrag("LstFreibetragSZ", s.LstFreibetragSZ);
    b.Betrag("NormalstundenEdit", s.Normalstunden);
    b.Betrag("ZeitKontoStdEdit", s.ZeitKontoStd);
    b.Betrag("UrlaubsKontoTageEdit", s.UrlaubsKontoTage);
    b.Betrag("MehrstundenEdit", s.Mehrstunden);
    b.Betrag("Ueberstunden50Edit", s.Ueberstunden50);
    b.Betrag("Ueberstunden75Edit", s.Ueberstunden75);
    b.Betrag("Ueberstunden100Edit", s.Ueberstunden100);
    b.Betrag("Ueberstunden200Edit", s.Ueberstunden200);
    b.Betrag("UrlaubstundenEdit", s.Urlaubstunden);
    b.Betrag("FehlstundenEdit", s.Fehlstunden);
    b.Betrag("KrankenschEdit", s.Krankensch);
    b.Betrag("SonderzahlungEdit", s.Sonderzahlung);
    b.Betrag("SpesenersatzEdit", s.Spesenersatz);
    b.Betrag("VorschussEdit", s.Vorschuss);
    b.Ganz("SV_Lohn_TageEdit", s.SV_Lohn_Tage);
    // The callback is optional. It receives the text just written, so it sees the same day count
    // as the screen.
    if (TeilGehaltTageSetzen) TeilGehaltTageSetzen(E("SV_Lohn_TageEdit").Text());
    b.Betrag("ExekutionEdit", s.Exekution);
    b.Betrag("JahressechstelEdit", s.Jahressechstel);
    b.Betrag("J6_reduktionEdit", s.J6_reduktion);
    b.Text("SonderZlgComboBox", s.SonderZlg);
    b.Text("SZSVfreiTextEdit", s.SZSVfreiText);
    b.Betrag("SZSVfreiEdit", s.SZSVfrei);
    b.Betrag("SueberschreitungEdit", s.Sueberschreitung);
    b.Betrag("InnerhSechstelEdit", s.InnerhSechstel);
    b.Betrag("InnerhSechstelSVfreiEdit", s.InnerhSechstelSVfrei);
    b.Text("SonstSZTextEdit", s.SonstSZText);
    b.Betrag("SonstSZEdit", s.SonstSZ);
    b.Betrag("SonstSZSVEdit", s.SonstSZSV);
    b.Betrag("SonstSZLSTEdit", s.SonstSZLST);
    b.Betrag("SVFreibetragEdit", s.SVFreibetrag);
    b.Betrag("FreibetrEdit", s.Freibetr);
    b.Betrag("BMVGbetragEdit", s.BMVGbetrag);
    b.Betrag("MVzuschlagEdit", s.MVzuschlag);
    b.Betrag("BMVGUebertragungsBetragEdit", s.BMVGUebertragungsBetrag);
    b.Betrag("ServiceEntgelt_eCardEdit", s.ServiceEntgelt_eCard);
    b.Betrag("AMPFG_RueckVerrBetragEdit", s.AMPFG_RueckVerrBetrag);
    b.Betrag("AMPFG_RueckVerrBetrag_SZEdit", s.AMPFG_RueckVerrBetrag_SZ);
    b.Text("AMPFG_RueckVerrGruppeEdit", s.AMPFG_RueckVerrGruppe);
    b.Text("AMPFG_RueckVerrGruppe_SZEdit", s.AMPFG_RueckVerrGruppe_SZ);
    b.Betrag("AMPFG_SVGrundlageEdit", s.AMPFG_SVGrundlage);
    b.Betrag("AMPFG_SVGrundlage_SZEdit", s.AMPFG_SVGrundlage_SZ);
    b.Box("ohneFreibSZCheckBox", s.ohneFreibSZ);
    // The manual flags are stored inverted, so a manual value shows as an unchecked "calculate"
    // box.
    b.Box("BMVGberechnenCheckBox", !s.BMVGmanuell);
    b.Box("LstBerechnen", !s.LstManuell);
    b.Betrag("LohnNormalstundenEdit", s.LohnNormalstunden);
    b.Betrag("LohnGehaltMehrstundenEdit", s.LohnGehaltMehrstunden);
    b.Betrag("LohnGehaltUeberstunden50Edit", s.LohnGehaltUeberstunden50);
    b.Betrag("LohnGehaltUeberstunden75Edit", s.LohnGehaltUeberstunden75);
    b.Betrag("LohnGehaltUeberstunden100Edit", s.LohnGehaltUeberstunden100);
    b.Betrag("LohnGehaltUeberstunden200Edit", s.LohnGehaltUeberstunden200);
    b.Betrag("davonNachtZuschl", s.davonNachtZuschl);
    b.Betrag("LohnUrlaubstundenEdit", s.LohnUrlaubstunden);
    b.Betrag("LohnFehlstundenEdit", s.LohnFehlstunden);
    b.Betrag("BruttoEdit", s.Brutto);
    // A negative special-payment basis is shown within the current basis.
    if (s.SVBeitragsGrundlageSonderzahlung < 0) {
        b.Betrag("SVBeitragsgrundlageEdit",
                 static_cast<long double>(s.SVBeitragsgrundlage) + s.SVBeitragsGrundlageSonderzahlung);
        b.Text("SVBeitragsGrundlageSonderzahlungEdit", "0,00");
    } else {
        b.Betrag("SVBeitragsgrundlageEdit", s.SVBeitragsgrundlage);
        b.Betrag("SVBeitragsGrundlageSonderzahlungEdit", s.SVBeitragsGrundlageSonderzahlung);
    }
    b.Betrag("BetragDNAnteilEdit", s.BetragDNAnteil);
    b.Betrag("DN_KU_Edit", s.DN_KU);
    b.Betrag("DN_WF_Edit", s.DN_WF);
    b.Betrag("DN_LK_Edit", s.DN_LK);
    b.Betrag("DN_SW_Edit", s.DN_SW);
    b.Betrag("BetragDNAnteilSonderZEdit", s.BetragDNAnteilSonderZ);
    b.Betrag("DN_LK_SZ_Edit", s.DN_LK_SZ);
    b.Betrag("DN_SW_SZ_Edit", s.DN_SW_SZ);
    b.Betrag("BruttoGesamtEdit", s.BruttoGesamt);
    b.Betrag("SV_AbzGesEdit", s.SV_AbzGes);
    b.Betrag("GrundlageLSTEdit", s.GrundlageLST);
    b.Betrag("LohnsteuerBetragEdit", s.LohnsteuerBetrag);
    b.Betrag("GrundlLstSZ", s.GrundlLstSZ);
    b.Betrag("LstSZ", s.LstSZ);
    b.Betrag("SV_DN_GesamtEdit", s.SV_DN_Gesamt);
    b.Betrag("SV_DN_SZ_GesamtEdit", s.SV_DN_SZ_Gesamt);
    b.Betrag("LstGesamt", s.LstGesamt);
    b.Betrag("NettoBetragEdit", s.NettoBetrag);
    b.Betrag("AuszahlungsbetragEdit", s.Auszahlungsbetrag);
    b.Betrag("fiktiveBMGedit", s.fiktiveBMG);
    b.Betrag("UU_BeitrGrdlUnbezUrlaubEdit", s.UU_BeitrGrdlUnbezUrlaub);
    b.Betrag("SA_SZ_AltersteilzeitEdit", s.SA_SZ_Altersteilzeit);
    b.Betrag("SW_DiffBeitrGrundlEdit", s.SW_DiffBeitrGrundl);
    b.Betrag("EH_DiffBeitrGrundlEdit", s.EH_DiffBeitrGrundl);
    b.Betrag("AA_AufloesungsabgabeEdit", s.AA_Aufloesungsabgabe);
    b.Betrag("BE_BeitragspflEinmalzahlungEdit", s.BE_BeitragspflEinmalzahlung);
    // The VVON and KEUE controls are filled only in editions that use them.
    if (AktuelleEdition().vvonKeue) {
        b.Ganz("VVON_Edit", s.VVON);
        b.Box("KEUE_CheckBox", s.KEUE);
    }

    // Rows whose stored line is empty are skipped and keep their current content. The amount
    // column (BetragEdit) is not set from the record.
    for (int n = 1; n <= kLohnartenZeilen; ++n) {
        const std::string& zeile = s.Lohnarten[static_cast<std::size_t>(n - 1)];
        if (zeile.empty()) continue;
        const Lohnartfelder l = LohnartzeileEntpacken(zeile);
        lohnarten_.CodeEdit(n).SetText(l.code);
        lohnarten_.AnzahlEdit(n).SetText(l.anzahl);
        lohnarten_.TextEdit(n).SetText(l.text);
        lohnarten_.SatzEdit(n).SetText(l.satz);
        lohnarten_.LstCheck(n).SetChecked(l.lstPflichtig);
        lohnarten_.SVCheck(n).SetChecked(l.svPflichtig);
        lohnarten_.DB_KommCheck(n).SetChecked(l.dbKommPflichtig);
    }
    // The combo's text is emptied after the load, as it is on the not-found path.
    PersonalNrComboBox.SetText("");
}

void TPersForm::LohnartenUebernehmen() {
    // Without all four key boxes filled, nothing is read and the label keeps its text.
    if (MonatComboBox.Text().empty() || JahrComboBox.Text().empty() || PersNrEdit.Text().empty() ||
        AbrechngComboBox.Text().empty())
        return;
    int monat = StrToInt(MonatComboBox.Text());
    int jahr = StrToInt(JahrComboBox.Text());
    // Steps back one month: January (or any value ≤ 1) becomes December of the previous year, so 1
    // of year J reads 12 of J-1, and month 5 reads month 4. The personal number and part number
    // stay the same.
    if (monat <= 1) {
        monat = 12;
        --jahr;
    } else {
        --monat;
    }
    // The label names the source period even when no record is found there.
    lohnarten_.Label9.SetCaption("von " + IntToStr(monat) + "/" + IntToStr(jahr));
    Abrechnungssatz s;
    bool gefunden = false;
    // Read errors are not caught here and propagate to the caller.
    AbrechnungLesen(AktuellerDienstgeber, "ABR", StrToInt(PersNrEdit.Text()), monat, jahr,
                    StrToInt(AbrechngComboBox.Text()), false, s, gefunden);
    // A missing record leaves the rows as they were.
    if (!gefunden) return;
    // Only non-empty stored rows are copied. Code, text, rate and flags always come over, and the
    // amount is not touched.
    for (int n = 1; n <= kLohnartenZeilen; ++n) {
        const std::string& zeile = s.Lohnarten[static_cast<std::size_t>(n - 1)];
        if (zeile.empty()) continue;
        const Lohnartfelder l = LohnartzeileEntpacken(zeile);
        lohnarten_.CodeEdit(n).SetText(l.code);
        lohnarten_.TextEdit(n).SetText(l.text);
        lohnarten_.SatzEdit(n).SetText(l.satz);
        lohnarten_.LstCheck(n).SetChecked(l.lstPflichtig);
        lohnarten_.SVCheck(n).SetChecked(l.svPflichtig);
        lohnarten_.DB_KommCheck(n).SetChecked(l.dbKommPflichtig);
        // The count is copied only when mitAnzahlCheckBox is checked.
        if (lohnarten_.mitAnzahlCheckBox.Checked()) lohnarten_.AnzahlEdit(n).SetText(l.anzahl);
    }
}

// Fills the working payroll record from the screen, adds the rates and levy bases, and stores it.
// Returns true only when the record was written.
bool TPersForm::AbrechnungAusFormularSpeichern() {
    const Bindung b(*this);
    Abrechnungssatz& s = Abrechnungsarbeitssatz;
    const Berechnungszustand& z = zustand_;

    // A group the table does not know keeps its "not found" marker in all
    // four rates, so both stored totals carry it.
    Real48 dnLfd, dgLfd, dnSZ = kBeitragsgruppeUnbekannt, dgSZ = kBeitragsgruppeUnbekannt;
    // The supplement codes take part only in editions that have them; otherwise an empty text is
    // passed.
    const std::string ergaenzungen = AktuelleEdition().ergaenzungscodes ? E("mERGBedit").Text() : std::string();
    BeitragssaetzeErmitteln(mBSGRedit.Text(), ergaenzungen, K("KaerntenCheckBox").Checked(), dnLfd, dgLfd,
                            dnSZ, dgSZ);
    // The stored rate is the employee rate plus the employer rate, for example 17.5 + 21.0 = 38.5.
    // The special-payment rate is summed the same way.
    const Real48 satzLfd = static_cast<long double>(dnLfd) + dgLfd;
    const Real48 satzSZ = static_cast<long double>(dnSZ) + dgSZ;

    // The rows are cleared before the key check. An early return leaves the working record with
    // empty rows; they are refilled at the end only on a valid key.
    for (std::string& zeile : s.Lohnarten) zeile.clear();

    // Read one after the other: the first that is not above 0 ends the test.
    int monat = 0, jahr = 0, personalNr = 0;
    // With month text "0", the year and personal number are never read and stay 0. The part number
    // only needs to be non-empty.
    const bool schluessel = (monat = StrToInt(MonatComboBox.Text())) > 0 && (jahr = StrToInt(JahrComboBox.Text())) > 0 &&
                            (personalNr = StrToInt(PersNrEdit.Text())) > 0 && !AbrechngComboBox.Text().empty();
    if (!schluessel) {
        Dialog().Meldung(kMeldungSchluesselfelder);
        return false;
    }

    // The part of the SV-free special payment above the sixth that the
    // maximum basis does not cover moves from the special-payment basis to
    // the current basis.
    Real48 differenz = (static_cast<long double>(b.Betrag("SZSVfreiEdit")) - b.Betrag("InnerhSechstelSVfreiEdit")) -
                       z.UeberMaxSZGesamt;
    // A negative difference is floored at 0, so no amount moves the other way.
    if (differenz < 0) differenz = 0;

    s.Monat = monat;
    s.Jahr = jahr;
    s.PersonalNr = personalNr;
    s.FamName = b.Text("FamNameEdit");
    s.Ort = b.Text("OrtEdit");
    s.Bank = b.Text("BankEdit");
    s.BankKtoNr = b.Text("BankKtoNrEdit");
    s.Beitragsgruppe = b.Text("BeitragsgruppeComboBox");
    s.Gehalt = b.Betrag("GehaltEdit");
    s.Stundenlohn = b.Betrag("StundenlohnEdit");
    s.Zulage = b.Betrag("ZulageEdit");
    s.Normalstunden = b.Betrag("NormalstundenEdit");
    s.Mehrstunden = b.Betrag("MehrstundenEdit");
    s.Ueberstunden50 = b.Betrag("Ueberstunden50Edit");
    s.Ueberstunden100 = b.Betrag("Ueberstunden100Edit");
    s.Urlaubstunden = b.Betrag("UrlaubstundenEdit");
    s.Fehlstunden = b.Betrag("FehlstundenEdit");
    s.LohnNormalstunden = b.Betrag("LohnNormalstundenEdit");
    s.LohnGehaltMehrstunden = b.Betrag("LohnGehaltMehrstundenEdit");
    s.LohnGehaltUeberstunden50 = b.Betrag("LohnGehaltUeberstunden50Edit");
    s.LohnGehaltUeberstunden100 = b.Betrag("LohnGehaltUeberstunden100Edit");
    s.LohnUrlaubstunden = b.Betrag("LohnUrlaubstundenEdit");
    s.LohnFehlstunden = b.Betrag("LohnFehlstundenEdit");
    s.Brutto = b.Betrag("BruttoEdit");
    // The shifted current basis; the matching subtraction is on the special-payment basis.
    s.SVBeitragsgrundlage = static_cast<long double>(b.Betrag("SVBeitragsgrundlageEdit")) + differenz;
    s.BetragDNAnteil = b.Betrag("BetragDNAnteilEdit");
    s.DN_KU = b.Betrag("DN_KU_Edit");
    s.DN_WF = b.Betrag("DN_WF_Edit");
    s.DN_LK = b.Betrag("DN_LK_Edit");
    s.DN_SW = b.Betrag("DN_SW_Edit");
    s.Sonderzahlung = b.Betrag("SonderzahlungEdit");
    s.SonderZlg = b.Text("SonderZlgComboBox");
    s.SVBeitragsGrundlageSonderzahlung =
        static_cast<long double>(b.Betrag("SVBeitragsGrundlageSonderzahlungEdit")) - differenz;
    s.BetragDNAnteilSonderZ = b.Betrag("BetragDNAnteilSonderZEdit");
    s.DN_LK_SZ = b.Betrag("DN_LK_SZ_Edit");
    s.DN_SW_SZ = b.Betrag("DN_SW_SZ_Edit");
    s.BruttoGesamt = b.Betrag("BruttoGesamtEdit");
    s.SV_AbzGes = b.Betrag("SV_AbzGesEdit");
    s.Freibetr = b.Betrag("FreibetrEdit");
    s.Bemerkungen = b.Text("BemerkungenEdit", 100);
    s.GrundlageLST = b.Betrag("GrundlageLSTEdit");
    s.Alleinverdiener = b.Box("Alleinverdiener");
    s.LohnsteuerBetrag = b.Betrag("LohnsteuerBetragEdit");
    s.NettoBetrag = b.Betrag("NettoBetragEdit");
    s.Spesenersatz = b.Betrag("SpesenersatzEdit");
    s.Vorschuss = b.Betrag("VorschussEdit");
    s.Auszahlungsbetrag = b.Betrag("AuszahlungsbetragEdit");
    s.Krankensch = b.Betrag("KrankenschEdit");
    s.SachbezuegeAbre = b.Betrag("SachbezuegeAbreEdit");
    s.LstFreibetragSZ = b.Betrag("LstFreibetragSZ");
    s.SZSVfrei = b.Betrag("SZSVfreiEdit");
    s.Sueberschreitung = b.Betrag("SueberschreitungEdit");
    s.InnerhSechstel = b.Betrag("InnerhSechstelEdit");
    s.InnerhSechstelSVfrei = b.Betrag("InnerhSechstelSVfreiEdit");
    s.SonstSZ = b.Betrag("SonstSZEdit");
    s.SonstSZSV = b.Betrag("SonstSZSVEdit");
    s.SonstSZLST = b.Betrag("SonstSZLSTEdit");
    s.SVFreibetrag = b.Betrag("SVFreibetragEdit");
    s.LstGesamt = b.Betrag("LstGesamt");
    s.LstSZ = b.Betrag("LstSZ");
    s.GrundlLstSZ = b.Betrag("GrundlLstSZ");
    s.SV_DN_Gesamt = b.Betrag("SV_DN_GesamtEdit");
    s.SV_DN_SZ_Gesamt = b.Betrag("SV_DN_SZ_GesamtEdit");
    s.FreibetrLtMitteilg = b.Betrag("FreibetrLtMitteilgEdit");
    s.NormArbeitszeit = b.Betrag("NormArbeitszeitEdit");
    s.fiktiveBMG = b.Betrag("fiktiveBMGedit");
    s.ReserveBetrag1 = 0;
    s.GeschaeftsFuehrer = b.Box("GeschaeftsFuehrerCheckBox");
    s.ueberSechzig = b.Box("ueberSechzigCheckBox");
    s.ohneFreibSZ = b.Box("ohneFreibSZCheckBox");
    s.HalbPvBeitrag = b.Box("HalbPvBeitragCB");
    s.BMVGmanuell = !b.Box("BMVGberechnenCheckBox");
    s.LstManuell = !b.Box("LstBerechnen");
    // False in editions without KEUE, whatever the box shows.
    s.KEUE = AktuelleEdition().vvonKeue && b.Box("KEUE_CheckBox");
    s.ReserveSchalter.fill(false);
    s.SZSVfreiText = b.Text("SZSVfreiTextEdit");
    s.SonstSZText = b.Text("SonstSZTextEdit");
    s.Vorname = b.Text("VornameEdit");
    s.AMPFG_RueckVerrGruppe = b.Text("AMPFG_RueckVerrGruppeEdit");
    s.AMPFG_RueckVerrGruppe_SZ = b.Text("AMPFG_RueckVerrGruppe_SZEdit");
    s.mBSGR = b.Text("mBSGRedit");
    s.mERGB = b.Text("mERGBedit");
    s.mVERG = b.Verrechnungsbasis();
    s.AbZu = b.ZuAbschlaege();
    s.ReserveText1.clear();
    // The part number is read from the combo text as an integer.
    s.Teilabrechnung = b.Ganz("AbrechngComboBox");
    s.gehoertZuStandort = b.Ganz("gehoertZuStandortEdit");
    s.SozialeStellung = b.Ganz("SozialeStellungEdit");
    s.Kostenstelle = b.Ganz("KostenstelleEdit");
    s.SV_Lohn_Tage = b.Ganz("SV_Lohn_TageEdit");
    // A refused day ends the command here. The record is already partly filled, and nothing has
    // been stored.
    s.VonDatum = b.Tag("VonDatumEdit");
    s.BisDatum = b.Tag("BisDatumEdit");
    // An empty or zero VVON becomes 1 in editions with VVON/KEUE; other editions store 0.
    if (AktuelleEdition().vvonKeue) {
        s.VVON = b.Ziffern("VVON_Edit");
        if (s.VVON == 0) s.VVON = 1;
    } else {
        s.VVON = 0;
    }
    s.ReserveZahlen.fill(0);
    // Comes from the calculation state in zustand_, not from a control.
    s.ueberMaxSVBeitrGrdlSZ = z.ueberMaxSVBeitrGrdlSZ;
    s.BMVGbetrag = b.Betrag("BMVGbetragEdit");
    s.Ueberstunden200 = b.Betrag("Ueberstunden200Edit");
    s.LohnGehaltUeberstunden200 = b.Betrag("LohnGehaltUeberstunden200Edit");
    s.davonNachtZuschl = b.Betrag("davonNachtZuschl");
    s.LandarbFrei = b.Betrag("LandarbFreiEdit");
    s.SonstSteuerfr = b.Betrag("SonstSteuerfrEdit");
    s.AuslandsTaet = b.Betrag("AuslandsTaetEdit");
    s.freiwillBeitr = b.Betrag("freiwillBeitrEdit");
    s.Teilentgelt = b.Betrag("TeilentgeltEdit");
    s.TageTeilentgelt = b.Betrag("TageTeilentgeltEdit");
    // Adds the DB/Komm-free sum collected from the wage-type rows in zustand_ to the typed amount.
    s.DbDzKommStFreierBetrag = static_cast<long double>(b.Betrag("DbDzKommStFreierBetragEdit")) + z.LohnartenDBKommFrei;
    s.MVzuschlag = b.Betrag("MVzuschlagEdit");
    s.ServiceEntgelt_eCard = b.Betrag("ServiceEntgelt_eCardEdit");
    s.Freibetrag = b.Betrag("FreibetragEdit");
    s.MehrstdSatz = b.Betrag("MehrstdSatzEdit");
    s.MehrstdZuschlag = b.Betrag("MehrstdZuschlagEdit");
    s.BMVGUebertragungsBetrag = b.Betrag("BMVGUebertragungsBetragEdit");
    s.Zukunftssicherung = b.Betrag("ZukunftssicherungEdit");
    s.Ueberstunden75 = b.Betrag("Ueberstunden75Edit");
    s.LohnGehaltUeberstunden75 = b.Betrag("LohnGehaltUeberstunden75Edit");
    s.AuslPensDG = b.Betrag("AuslPensDGEdit");
    s.AMPFG_RueckVerrBetrag = b.Betrag("AMPFG_RueckVerrBetragEdit");
    s.AMPFG_RueckVerrBetrag_SZ = b.Betrag("AMPFG_RueckVerrBetrag_SZEdit");
    s.AMPFG_SVGrundlage = b.Betrag("AMPFG_SVGrundlageEdit");
    s.AMPFG_SVGrundlage_SZ = b.Betrag("AMPFG_SVGrundlage_SZEdit");
    s.ZeitKontoStd = b.Betrag("ZeitKontoStdEdit");
    s.UrlaubsKontoTage = b.Betrag("UrlaubsKontoTageEdit");
    s.Exekution = b.Betrag("ExekutionEdit");
    s.Jahressechstel = b.Betrag("JahressechstelEdit");
    s.J6_reduktion = b.Betrag("J6_reduktionEdit");
    s.UU_BeitrGrdlUnbezUrlaub = b.Betrag("UU_BeitrGrdlUnbezUrlaubEdit");
    s.SA_SZ_Altersteilzeit = b.Betrag("SA_SZ_AltersteilzeitEdit");
    s.SW_DiffBeitrGrundl = b.Betrag("SW_DiffBeitrGrundlEdit");
    s.EH_DiffBeitrGrundl = b.Betrag("EH_DiffBeitrGrundlEdit");
    s.AA_Aufloesungsabgabe = b.Betrag("AA_AufloesungsabgabeEdit");
    s.BE_BeitragspflEinmalzahlung = b.Betrag("BE_BeitragspflEinmalzahlungEdit");
    s.ReserveBetraege.fill(Real48(0));

    s.BeitragssatzSZ = satzSZ;
    s.DNAnteil = b.Betrag("DNAnteilEdit");
    s.BeitragssatzLfd = satzLfd;
    // All six bases start at 0; each is filled below only when its box is checked.
    s.GrundlageKU = 0;
    s.GrundlageWF = 0;
    s.GrundlageLK = 0;
    s.GrundlageSW = 0;
    s.GrundlageIE = 0;
    s.GrundlageNB = 0;

    // Levy bases from the bases as shown (before the shift above).
    const long double basis = b.Betrag("SVBeitragsgrundlageEdit");
    const long double basisSZ = b.Betrag("SVBeitragsGrundlageSonderzahlungEdit");
    const long double ueber = b.Betrag("SueberschreitungEdit");
    const long double gesamt = z.UeberMaxSZGesamt;
    const long double d = differenz;
    // For example, basis 3000, UeberMaxSZGesamt 500, Sueberschreitung 100, UeberMaxSZDifferenz 50
    // and difference 200 give a KU base of 3550. LK from the same numbers is 3400.
    if (b.Box("KU")) s.GrundlageKU = basis + gesamt - ueber - static_cast<long double>(z.UeberMaxSZDifferenz) + d;
    if (b.Box("WF")) s.GrundlageWF = basis + gesamt - ueber - static_cast<long double>(z.UeberMaxSZDifferenz) + d;
    if (b.Box("LK")) s.GrundlageLK = basis + gesamt - ueber;
    // SW and IE take the current plus special-payment basis, with no adjustment.
    if (b.Box("SW")) s.GrundlageSW = basis + basisSZ;
    if (b.Box("IE")) s.GrundlageIE = basis + basisSZ;
    // The special-payment basis is included only in editions with grundlageNBMitSZ.
    if (b.Box("NB")) s.GrundlageNB = basis + (AktuelleEdition().grundlageNBMitSZ ? basisSZ : 0) + gesamt - ueber;
    // Any positive LK special-payment amount adds the special-payment basis, even when LK is
    // unchecked. In that case GrundlageLK holds that basis alone.
    if (b.Betrag("DN_LK_SZ_Edit") > 0) s.GrundlageLK = static_cast<long double>(s.GrundlageLK) + basisSZ;

    // Rows are packed from the controls. The amount column is not part of the packed line.
    for (int n = 1; n <= kLohnartenZeilen; ++n) {
        s.Lohnarten[static_cast<std::size_t>(n - 1)] = LohnartzeilePacken(
            lohnarten_.CodeEdit(n).Text(), lohnarten_.AnzahlEdit(n).Text(), lohnarten_.TextEdit(n).Text(),
            lohnarten_.SatzEdit(n).Text(), lohnarten_.LstCheck(n).Checked(), lohnarten_.SVCheck(n).Checked(),
            lohnarten_.DB_KommCheck(n).Checked());
    }

    // A record under the key that this screen neither loaded nor stored
    // (another program stored or changed it meanwhile) is replaced only
    // after the question, asked with the file unlocked; the store then
    // expects the record that was found and looks again.
    Bytes erwartet = GeladeneAbrechnung;
    // A store that failed ends the command with one error box that says so
    // before the file's own words.
    auto sichern = [&] {
        try {
            return AbrechnungSichern(AktuellerDienstgeber, "ABR", s, erwartet);
        } catch (const EMehrereNamen& e) {
            // EMehrereNamen is caught first and rethrown as its own type, so a caller can still
            // tell the two errors apart.
            throw EMehrereNamen(kMeldungAbrechnungNichtGespeichert + std::string(e.what()));
        } catch (const EInOutError& e) {
            throw EInOutError(kMeldungAbrechnungNichtGespeichert + std::string(e.what()));
        }
    };
    // Repeats until the record is stored, another result comes back, or the clerk declines to
    // overwrite.
    for (;;) {
        const AbrechnungSicherung r = sichern();
        if (r.ergebnis == Abrechnungsspeicherung::Gespeichert) {
            // The comparison bytes now match the stored record, so the next store expects this
            // state.
            GeladeneAbrechnung = AbrechnungssatzKodieren(s);
            return true;
        }
        // Any result other than Vorhanden ends with false and no message from this method.
        if (r.ergebnis != Abrechnungsspeicherung::Vorhanden) return false;
        Dialog().Meldung(AbrechnungBenannt(monat, jahr, s.Teilabrechnung, s.Vorname, s.FamName, personalNr) +
                         " wurde inzwischen von einem anderen Programm gespeichert.");
        // Declining leaves the file untouched and returns false.
        if (Dialog().Frage(kFrageUeberschreiben, Meldungsart::Bestaetigung, tJa | tNein) != Antwort::Ja) return false;
        // The record that was found becomes the expected one, so the next attempt can replace it.
        erwartet = r.vorhanden;
    }
}

}  // namespace qz
