#include "entry/persform.h"

#include <array>

#include "core/clock.h"
#include "core/files.h"
#include "core/helpers.h"
#include "core/numconv.h"
#include "data/aktueller_dienstgeber.h"
#include "data/dienstgeber.h"
#include "data/dsgvo.h"
#include "data/personaldatei.h"
#include "data/satzdatei.h"
#include "entry/beitragsgruppenfelder.h"
#include "entry/feldhinweise.h"
#include "entry/jahressechstel_hilfe.h"
#include "entry/lst_testbefehle.h"
#include "entry/persform_felder.h"
#include "entry/persform_verdrahtung.h"
#include "entry/plausibilitaet.h"
#include "entry/seitenbefehle.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/shell.h"

namespace qz {

namespace {

constexpr ui::Color kGrau = ui::Rgb(128, 128, 128);
constexpr ui::Color kDunkelrot = ui::Rgb(128, 0, 0);

// The contribution groups of the drop-down list, with its separators and
// headings.
constexpr std::array<const char*, 160> kBeitragsgruppenListe = {
    "A1",   "A13",  "A1l",  "A2",   "A2l",  "A2lu", "A2u",  "A3lu", "A3u",  "A3v",
    "A3y",  "A4lu", "A4u",  "A4v",  "A4y",  "A7v",  "A7y",  "A8v",  "A8y",  "D1",
    "D1e",  "D1p",  "D2",   "D2p",  "D2pu", "D2u",  "D2x",  "D3b",  "D3l",  "D3u",
    "D3w",  "D4b",  "D4l",  "D4pu", "D4u",  "D4xu", "D7b",  "D7l",  "D7w",  "D8b",
    "D8l",  "D8w",  "L14",  "L14u", "L1r",  "L2r",  "L2ru", "L4ru", "L3ru", "M1r",
    "M24",  "M24u", "M2r",  "M2ru", "M4ru", "N12o", "N13o", "N14",  "N14u", "N21r",
    "N22r", "N22u", "N23a", "N23u", "N24",  "N24u", "N72",  "N74",  "NKand", "-",
    "Geringf. ab 2017:", "N14k", "N14o", "N24k", "N24o", "L14k", "L14o", "M24k", "M24o", "-",
    "Lehrlinge seit 2016:", "A3z", "A3x", "D3z", "D3x", "D3j", "alte Beitragsgruppen:", "A11", "A11l", "A12",
    "A12l", "A12u", "A13u", "A1a",  "A1p",  "A1t",  "A22u", "A23u", "A2a",  "A2au",
    "A2o",  "A2p",  "A2pu", "A2t",  "A2tu", "A4au", "A4pu", "A4tu", "A4z",  "A6p",
    "A7pu", "D1t",  "D2eu", "D2k",  "D2o",  "D2t",  "D2tu", "D3c",  "D3pu", "D4eu",
    "D4tu", "D4z",  "D6",   "D7",   "D7u",  "G12p", "G13u", "G22p", "G23u", "J1",
    "J1a",  "J1l",  "J1p",  "J1r",  "J1t",  "J3u",  "K22",  "K23u", "N13u", "N13x",
    "N22p", "N23c", "P11p", "P12p", "P12u", "P13u", "Q15",  "Q15u", "Q25",  "Q25u",
    "S21r", "T22",  "T23u", "Y1",   "Y1e",  "Y1p",  "Y1r",  "Y1t",  "Z22",  "Z23u",
};

constexpr std::array<const char*, 5> kPendlerEuro = {
    "Pendlerinnen/Pendlern steht zusätzlich zur Pendlerpauschale der Pendlereuro, der abhängig von der Entfernung "
    "zum Arbeitsplatz ist, als steuerlicher Absetzbetrag zur Verfügung. Voraussetzung ist der Anspruch auf ein "
    "Pendlerpauschale. ",
    "Der Pendlereuro ist ein Jahresbetrag und wird berechnet, indem die Entfernung zwischen Wohnung und "
    "Arbeitsstätte mit \"zwei\" multipliziert wird. ",
    "Der Pendlereuro steht Bezieherinnen/Beziehern des sogenannten \"großen\" und des \"kleinen\" "
    "Pendlerpauschales gleichermaßen zu. Für Teilzeitkräfte wird der Pendlereuro wie das Pendlerpauschale "
    "aliquotiert.",
    "Anders als das Pendlerpauschale vermindert der Pendlereuro als Absetzbetrag direkt die Lohnsteuer.",
    "Der Pendlereuro kann vom Dienstgeber monatlich berücksichtigt werden oder im Rahmen des "
    "Veranlagungsverfahrens (Arbeitnehmerveranlagung L1) geltend gemacht werden.",
};

}  // namespace

// Builds the controls column by column: a caption label and its field per
// row, or a check box over the whole width of the column.
class PersFormAufbau {
public:
    PersFormAufbau(TPersForm& f, ui::Control* parent, int x, int y, int beschriftung, int feld)
        : f_(f), parent_(parent), x_(x), y_(y), beschriftung_(beschriftung), feld_(feld) {}

    ui::Edit& Feld(const std::string& name, const std::string& text, int breite = 0, const std::string& hinweis = "",
                   const std::string& beschriftungName = "") {
        Label(name, text, beschriftungName);
        ui::Edit& e = f_.Add<ui::Edit>(name, {x_ + beschriftung_, y_, breite > 0 ? breite : feld_, 21}, parent_);
        if (!hinweis.empty()) e.SetHint(hinweis);
        y_ += kZeile;
        return e;
    }
    // A field without a caption of its own beside a text field that names it
    // (the special-payment texts).
    ui::Edit& Paar(ui::Control& beschriftung, const std::string& name) {
        beschriftung.SetBounds(x_, y_, beschriftung_ - 4, 21);
        ui::Edit& e = f_.Add<ui::Edit>(name, {x_ + beschriftung_, y_, feld_, 21}, parent_);
        y_ += kZeile;
        return e;
    }
    ui::CheckBox& Box(const std::string& name, const std::string& text, const std::string& hinweis = "") {
        ui::CheckBox& b = f_.Add<ui::CheckBox>(name, {x_, y_ + 2, beschriftung_ + feld_, 17}, parent_, text);
        if (!hinweis.empty()) b.SetHint(hinweis);
        y_ += kBoxZeile;
        return b;
    }
    ui::Label& Label(const std::string& feld, const std::string& text, const std::string& name = "") {
        ui::Label& l = f_.Add<ui::Label>(name, {x_, y_ + 3, beschriftung_ - 4, 14}, parent_, text);
        l.SetAutoSize(false);
        if (!feld.empty()) f_.beschriftungen_[feld] = &l;
        return l;
    }
    void Zeile(int y) { y_ = y; }
    int Y() const { return y_; }

    static constexpr int kZeile = 22;
    static constexpr int kBoxZeile = 19;

private:
    TPersForm& f_;
    ui::Control* parent_;
    int x_;
    int y_;
    int beschriftung_;
    int feld_;
};

ui::Label* TPersForm::Beschriftung(const std::string& feld) const {
    auto it = beschriftungen_.find(feld);
    return it == beschriftungen_.end() ? nullptr : it->second;
}

int TPersForm::Aufbauen() {
    SetCaption("Dienstnehmer und Abrechnungsdaten");
    SetClientSize(990, 586);
    SetBorderStyle(ui::BorderStyle::Single);
    SetPosition(ui::FormPosition::ScreenCenter);

    auto knopf = [this](const std::string& name, ui::Bounds b, const std::string& text, const std::string& hinweis,
                        ui::ButtonKind art, ui::Control* parent = nullptr) -> ui::Button& {
        ui::Button& k = Add<ui::Button>(name, b, parent, text);
        k.SetKind(art);
        if (!hinweis.empty()) k.SetHint(hinweis);
        return k;
    };
    auto label = [this](ui::Bounds b, const std::string& text, ui::Control* parent = nullptr,
                        const std::string& name = "") -> ui::Label& {
        ui::Label& l = Add<ui::Label>(name, b, parent, text);
        l.SetAutoSize(false);
        return l;
    };
    using ui::ButtonKind;

    // Header: employer, employee choice and navigation, period.
    label({4, 7, 74, 14}, "Dienstgeber:");
    Add<ui::Label>("DG_Label", {80, 7, 70, 14}).SetFontStyle(true);
    label({154, 7, 84, 14}, "Dienstnehmer:");
    ui::ComboBox& liste = Add<ui::ComboBox>("PersonalNrComboBox", {240, 4, 190, 21});
    liste.SetStyle(ui::ComboStyle::DropDownList);
    knopf("SpeedButton17", {434, 4, 24, 22}, "|<", "erste Personal Nr.", ButtonKind::Speed);
    knopf("SpeedButton16", {460, 4, 24, 22}, "<", "vorherige Personal Nr.", ButtonKind::Speed);
    knopf("SpeedButton15", {486, 4, 24, 22}, ">", "nächste Personal Nr.", ButtonKind::Speed);
    knopf("SpeedButton18", {512, 4, 24, 22}, ">|", "letzte Personal Nr.", ButtonKind::Speed);
    label({540, 7, 50, 14}, "Pers.-Nr.");
    ui::Edit& nr = Add<ui::Edit>("PersNrEdit", {592, 4, 40, 21});
    nr.SetReadOnly(true);
    nr.SetColor(ui::clBtnFace);
    nr.SetHint("Die Personalnummer wird automatisch vergeben");
    knopf("SpeedButton21", {636, 4, 24, 22}, "+", "neuen Dienstnehmer anlegen", ButtonKind::Speed);
    knopf("Button1", {664, 3, 56, 24}, "Neu", "neuen Dienstnehmer anlegen", ButtonKind::Bit);
    knopf("Button2", {724, 3, 66, 24}, "Speichern", "Dienstnehmer speichern", ButtonKind::Bit);

    label({4, 33, 36, 14}, "Monat");
    Add<ui::ComboBox>("MonatComboBox", {40, 30, 44, 21}).SetChangeOnCompletion(true);
    label({90, 33, 28, 14}, "Jahr");
    Add<ui::ComboBox>("JahrComboBox", {118, 30, 56, 21}).SetChangeOnCompletion(true);
    label({180, 33, 42, 14}, "Teilabr.");
    Add<ui::ComboBox>("AbrechngComboBox", {224, 30, 40, 21})
        .SetHint("Teilabrechnung für den ausgewählten Monat: 0 = keine Teilabrechnung, 1 = 1. Teilabrechnung");
    knopf("SpeedButton4", {268, 30, 70, 22}, "akt. Monat", "aktueller Monat", ButtonKind::Speed);
    label({344, 33, 72, 14}, "Tage HBGrdl.");
    Add<ui::Edit>("TageMaxSV", {418, 30, 30, 21}, "30").SetHint("Anzahl Tage für SV-HöchstbeitragsGrdl.");
    knopf("BerechnenButon", {454, 28, 90, 26}, "Berechnen", "Berechnen", ButtonKind::Bit).SetFontStyle(true);
    knopf("Button6", {548, 30, 86, 22}, "Abr. löschen", "Abrechnung löschen", ButtonKind::Bit);
    knopf("Button5", {638, 30, 80, 22}, "DN löschen", "den Dienstnehmer mit Abrechnungsdaten LÖSCHEN",
          ButtonKind::Bit);
    knopf("Button3", {722, 30, 68, 22}, "Schließen", "Beenden und Fenster schließen", ButtonKind::Bit);

    // Master data.
    ui::PageControl& dn = Add<ui::PageControl>("DNSeiten", {2, 56, 346, 420});
    const ui::Bounds seite{2, 24, 342, 394};
    ui::TabSheet& person = Add<ui::TabSheet>("TabPerson", seite, dn, "Person");
    ui::TabSheet& bezuege = Add<ui::TabSheet>("TabBezuege", seite, dn, "Bezüge / SV");
    ui::TabSheet& steuer = Add<ui::TabSheet>("TabSteuer", seite, dn, "Steuer / Urlaub");

    {
        PersFormAufbau a(*this, &person, 4, 6, 80, 92);
        a.Feld("SVNrEdit", "SV-Nr.", 0, "In der Form: SVNRTTMMJJ");
        a.Feld("FamNameEdit", "Familienname");
        a.Feld("VornameEdit", "Vorname");
        a.Feld("StrasseEdit", "Straße");
        a.Feld("AdresseLandEdit", "Land", 30);
        a.Feld("PLZEdit", "PLZ", 50);
        a.Feld("OrtEdit", "Ort");
        a.Feld("TelefonEdit", "Telefon");
        a.Feld("BankEdit", "BIC");
        a.Feld("BankKtoNrEdit", "IBAN");
        a.Feld("GeburtsdatenEdit", "ELDA Ref.-Nr.", 0,
               "ELDA ReferenzNr je Arbeitgeber und Dienstverhältnis eindeutig! ");
        a.Feld("FamStandEdit", "Fam.-Stand");
        a.Feld("StaatEdit", "Staat", 30);
        a.Feld("BerufEdit", "Beruf");
        a.Feld("EintrittsDatumEdit", "Ein-/Austritt");
        a.Feld("AustrittsDatumEdit", "SV-Nr. Partner", 0, "SV-Nr des Partners");
        a.Feld("BemerkungenEdit", "Bemerkung", 0, "Bemerkung wird am Lohzettel u. Lohnkonto gedruckt");

        PersFormAufbau b(*this, &person, 182, 6, 82, 72);
        b.Feld("SozialeStellungEdit", "Soz. Stellung", 30, "Lehrling = 1, Arbeiter = 2, Angestellter = 3, ... siehe ?")
            .SetMaxLength(2);
        b.Feld("AnzahlKinderEdit", "Kinder", 30);
        b.Feld("SVtraegerEdit", "SV-Träger", 40);
        b.Feld("KostenstelleEdit", "Kostenstelle", 40);
        b.Feld("gehoertZuStandortEdit", "Standort", 40);
        b.Feld("ArtDesLohnzettelsEdit", "Art Lohnzettel", 30,
               "Art des Lohnzettels (Jahreslohnzettel elektronische Übermittlung)");
        b.Box("weiblichCheckBox", "weiblich");
        b.Box("DNabgemeldetCheckBox", "DN abgemeldet");
        b.Box("ExekutionCheckBox", "Exekution");
        b.Zeile(b.Y() + 8);
        label({182, b.Y(), 70, 14}, "Notizen", &person, "LabelNotizen").SetHint("Notizen zu dieser Personal-Nr.");
        label({256, b.Y(), 70, 14}, "Ordner", &person, "LabelOrdner")
            .SetHint("Ordner für Dokumente zu dieser Personal-Nr.");
    }
    {
        PersFormAufbau a(*this, &bezuege, 4, 6, 102, 64);
        a.Feld("GehaltEdit", "Gehalt/Std-Lohn", 44);
        knopf("SpeedButton30", {152, 6, 20, 21}, "...", "Teilgehalt: berechnet Gehalt für Teil des Monats",
              ButtonKind::Speed, &bezuege);
        a.Feld("StundenlohnEdit", "Überstd-Satz");
        a.Feld("ZulageEdit", "Zulage");
        a.Feld("MehrstdSatzEdit", "Mehrstd-Satz");
        a.Feld("MehrstdZuschlagEdit", "Mehrstd-Zuschl. %");
        a.Feld("SVFreibetrEdit", "SV-Freibetrag");
        a.Zeile(150);
        a.Label("BeitragsgruppeComboBox", "Beitr.Gruppe", "Label10").SetHint("Beitragsgruppen-Tabelle öffnen");
        Add<ui::ComboBox>("BeitragsgruppeComboBox", {106, 150, 64, 21}, bezuege);
        // Row 172 to 194 at the left is where the collapsed employment-group
        // panel lies.
        a.Zeile(198);
        a.Feld("beitrGrundlVorAltZeilzEdit", "BMGvAltTZ");
        a.Feld("TeilentgeltEdit", "Teilentgelt");
        a.Feld("TageTeilentgeltEdit", "Tage Teilentgelt");

        PersFormAufbau b(*this, &bezuege, 176, 6, 60, 100);
        b.Box("AngestellterCheckBox", "Gehalt");
        b.Box("ArbeiterCheckBox", "Std-Lohn (Zeitlohn)");
        b.Box("ArbeiterCheckBoxNeu", "Arbeiter");
        b.Box("TeilzeitCheckBox", "Teilzeit");
        b.Box("freierDNcheckBox", "freier DN");
        b.Box("GeringfCheckBox", "geringf.Besch.");
        b.Box("SZanspruchCheckBox", "SZ-Anspruch");
        b.Box("SZohneAllgBeitrCheckBox", "SZ ohne allg. Beitr.");
        b.Box("ueberSechzigCheckBox", "DN > 60 J.");
        b.Box("GeschaeftsFuehrerCheckBox", "Geschäftsführer");
        b.Box("HalbPvBeitragCB", "halber PV-Beitrag");
        b.Box("BMVGcheckBox", "BMVG");
        b.Box("KaerntenCheckBox", "Kärnten (LK.SZ)");
        b.Box("UeberwiegNachtarbeitCheckBox", "überw. Nachtarbeit");

        ui::GroupBox& umlagen = Add<ui::GroupBox>("Umlagen", {4, 280, 334, 48}, bezuege, "Umlagen / SV-Anteile %");
        label({8, 22, 20, 14}, "DG", &umlagen, "DGAnteilLabel");
        Add<ui::Edit>("DGAnteilEdit", {30, 19, 60, 21}, umlagen);
        label({100, 22, 20, 14}, "DN", &umlagen, "DNAnteilLabel");
        Add<ui::Edit>("DNAnteilEdit", {122, 19, 60, 21}, umlagen);
        label({4, 334, 26, 14}, "KU", &bezuege, "LabelKU");
        label({34, 334, 26, 14}, "WF", &bezuege, "LabelWF");
        label({64, 334, 26, 14}, "LK", &bezuege, "LabelLK");
        Add<ui::CheckBox>("KU", {6, 350, 20, 17}, bezuege).SetHint("Kammerumlage (AK)");
        Add<ui::CheckBox>("WF", {36, 350, 20, 17}, bezuege).SetHint("Wohnbauförderung");
        Add<ui::CheckBox>("LK", {66, 350, 20, 17}, bezuege).SetHint("Landarbeiterkammerumlage");
        Add<ui::CheckBox>("SW", {96, 350, 44, 17}, bezuege, "SW").SetHint("Schlechtwetterentschädigung");
        Add<ui::CheckBox>("EF", {142, 350, 40, 17}, bezuege, "EF");
        Add<ui::CheckBox>("IE", {184, 350, 54, 17}, bezuege, "IESG").SetHint("Insolvenzentgeltsicherung");
        Add<ui::CheckBox>("NB", {240, 350, 44, 17}, bezuege, "NB").SetHint("Nachtschwerarbeitsbeitrag");

        // The employment group of the monthly contribution report (shown in
        // mBGM mode).
        ui::Panel& p = Add<ui::Panel>("mBGMPanel", {1, 172, 160, 22}, bezuege);
        p.SetBevelOuter(ui::Bevel::None);
        label({2, 4, 110, 14}, "Beschäftigtengruppe", &p, "Label220");
        Add<ui::Edit>("mBSGRedit", {114, 1, 44, 21}, p, "B001");
        label({318, 4, 20, 14}, " < ", &p, "Label227");
        PersFormAufbau m(*this, &p, 4, 28, 110, 80);
        m.Feld("mERGBedit", "Ergänzungen");
        m.Feld("mVERGedit", "Verrechnungsbasis", 30);
        m.Feld("VonDatumEdit", "von Tag", 30);
        m.Feld("BisDatumEdit", "bis Tag", 30);
        m.Feld("mREFUedit", "Ref. Korrektur");
        m.Feld("mREFVedit", "Ref. SV-Nr.-Antrag");
        label({4, 164, 160, 14}, "Zuschläge und Abschläge >", &p, "Label252");
        label({200, 32, 60, 14}, "Tarif ?", &p, "Label221");
        for (const char* reserve : {"StrReserve10edit", "StrReserve011edit", "StrReserve022edit"})
            Add<ui::Edit>(reserve, {240, 140, 40, 21}, p).Hide();
    }
    {
        PersFormAufbau a(*this, &steuer, 4, 6, 112, 64);
        a.Feld("FreibetragEdit", "Freibetrag § 68");
        a.Feld("FreibetrLtMitteilgEdit", "Freibetr. lt. Mitteilg.");
        a.Feld("NormArbeitszeitEdit", "Pendlerpauschale");
        a.Feld("SachbezuegeEdit", "Sachbezüge");
        {
            ui::Label& l = a.Label("LandarbFreiEdit", "Landarb.-frei", "LandarbFrei");
            (void)l;
            Add<ui::Edit>("LandarbFreiEdit", {4 + 112, a.Y(), 64, 21}, steuer);
            a.Zeile(a.Y() + PersFormAufbau::kZeile);
        }
        a.Feld("SonstSteuerfrEdit", "sonst. steuerfrei");
        a.Feld("AuslandsTaetEdit", "Auslandstätigkeit");
        a.Feld("freiwillBeitrEdit", "freiw. Beiträge");
        a.Feld("AufrollungEdit", "Aufrollung");
        a.Feld("DbDzKommStFreierBetragEdit", "DB/DZ/KommSt-frei");
        a.Feld("ZukunftssicherungEdit", "Zukunftssicherung");
        a.Feld("AuslPensDGEdit", "ausl. Pension DG");

        PersFormAufbau b(*this, &steuer, 186, 6, 90, 60);
        b.Feld("UrlaubsAnspruchEdit", "Urlaubsanspruch");
        b.Feld("RestUrlaubEdit", "Resturlaub");
        b.Feld("ZeitKontoEdit", "Zeitkonto");
        b.Box("grPendlPausch", "Alleinerzieher");
        b.Box("Alleinverdiener", "Alleinverdiener");
        Add<ui::CheckBox>("JSmanuellCB", {186, b.Y() + 2, 12, 17}, steuer);
        label({202, b.Y() + 3, 90, 14}, "J 1/6 manuell", &steuer);
        label({296, b.Y() + 3, 10, 14}, "x", &steuer, "xLabel").Hide();
        b.Zeile(b.Y() + PersFormAufbau::kBoxZeile + 8);
        knopf("SpeedButton37", {186, b.Y(), 150, 22}, "mehr Felder ...",
              "mehr Felder: Pendlereuro und Jahreslohnzettel", ButtonKind::Speed, &steuer);
    }

    // Period: hours and pay, special payments.
    {
        label({444, 58, 46, 14}, "Stunden");
        label({494, 58, 70, 14}, "Betrag");
        struct Stunden { const char* stunden; const char* betrag; const char* text; };
        static constexpr Stunden kStunden[] = {
            {"NormalstundenEdit", "LohnNormalstundenEdit", "Normalstunden"},
            {"MehrstundenEdit", "LohnGehaltMehrstundenEdit", "Mehrstunden"},
            {"Ueberstunden50Edit", "LohnGehaltUeberstunden50Edit", "Überstd. 50 %"},
            {"Ueberstunden75Edit", "LohnGehaltUeberstunden75Edit", "Überstd. 75 %"},
            {"Ueberstunden100Edit", "LohnGehaltUeberstunden100Edit", "Überstd. 100 %"},
            {"Ueberstunden200Edit", "LohnGehaltUeberstunden200Edit", "Überstd. 200 %"},
            {"UrlaubstundenEdit", "LohnUrlaubstundenEdit", "Urlaubsstunden"},
            {"FehlstundenEdit", "LohnFehlstundenEdit", "Fehlstunden"},
        };
        int y = 74;
        for (const Stunden& s : kStunden) {
            // Row 208 to 232 at the left is where the collapsed special-cases
            // panel lies.
            if (y == 206) y = 234;
            ui::Label& l = label({350, y + 3, 92, 14}, s.text);
            beschriftungen_[s.stunden] = &l;
            Add<ui::Edit>(s.stunden, {444, y, 46, 21});
            Add<ui::Edit>(s.betrag, {494, y, 70, 21});
            y += PersFormAufbau::kZeile;
        }
        ui::Label& l = label({350, y + 3, 140, 14}, "davon Zuschl.§68", nullptr, "Label80");
        beschriftungen_["davonNachtZuschl"] = &l;
        Add<ui::Edit>("davonNachtZuschl", {494, y, 70, 21});

        PersFormAufbau b(*this, nullptr, 572, 58, 112, 72);
        b.Paar(Add<ui::ComboBox>("SonderZlgComboBox", {}, nullptr, "Sonderzahlung"), "SonderzahlungEdit");
        knopf("SpeedButton31", {758, 58, 22, 21}, "...", "Sonderzahlung berechnen", ButtonKind::Speed);
        b.Paar(Add<ui::Edit>("SZSVfreiTextEdit", {}, nullptr, "SZ SV frei"), "SZSVfreiEdit");
        b.Paar(Add<ui::Edit>("SonstSZTextEdit", {}, nullptr, "Sonstige SZ"), "SonstSZEdit");
        b.Feld("SonstSZSVEdit", "SV sonst. SZ");
        b.Feld("SonstSZLSTEdit", "LSt sonst. SZ/Bezug");
        b.Feld("SachbezuegeAbreEdit", "Sachbezüge");
        b.Feld("BruttoEdit", "Brutto").SetFontStyle(true);
        b.Feld("SpesenersatzEdit", "Steuerfr. § 26, § 3 (Diäten-Km)", 0, "", "Label55");
        b.Feld("VorschussEdit", "Vorschuss (freier Text)", 0, "", "Label56");
        b.Feld("ExekutionEdit", "Exekution");
    }

    // Period: results and further inputs on tabs.
    {
        ui::PageControl& abr = Add<ui::PageControl>("AbrSeiten", {349, 304, 458, 172});
        const ui::Bounds s{2, 24, 454, 146};
        ui::TabSheet& sv = Add<ui::TabSheet>("TabSV", s, abr, "SV");
        ui::TabSheet& lst = Add<ui::TabSheet>("TabLSt", s, abr, "Lohnsteuer");
        ui::TabSheet& sechstel = Add<ui::TabSheet>("TabSechstel", s, abr, "1/6 / Konten");
        ui::TabSheet& mv = Add<ui::TabSheet>("TabMV", s, abr, "MV / e-card");
        ui::TabSheet& ampfg = Add<ui::TabSheet>("TabAMPFG", s, abr, "AMPFG");

        PersFormAufbau a(*this, &sv, 4, 4, 82, 64);
        a.Feld("SVBeitragsgrundlageEdit", "SV-Grdl. lfd.");
        a.Feld("SVBeitragsGrundlageSonderzahlungEdit", "SV-Grdl. SZ");
        a.Feld("fiktiveBMGedit", "fiktive BMG");
        a.Feld("SVFreibetragEdit", "SV-frei");
        a.Feld("BetragDNAnteilEdit", "DN-Anteil lfd.");
        a.Feld("BetragDNAnteilSonderZEdit", "DN-Anteil SZ");
        PersFormAufbau b(*this, &sv, 154, 4, 82, 64);
        b.Feld("DN_KU_Edit", "KU");
        b.Feld("DN_WF_Edit", "WF");
        b.Feld("DN_LK_Edit", "LK");
        b.Feld("DN_SW_Edit", "SW");
        b.Feld("DN_LK_SZ_Edit", "LK SZ");
        b.Feld("DN_SW_SZ_Edit", "SW SZ");
        PersFormAufbau c(*this, &sv, 304, 4, 82, 64);
        c.Feld("SV_DN_GesamtEdit", "SV DN lfd.");
        c.Feld("SV_DN_SZ_GesamtEdit", "SV DN SZ");
        for (const char* hilfe : {"TempEdit", "TempEdit1", "TempEdit2"})
            Add<ui::Edit>(hilfe, {304, 120, 40, 21}, sv, "0").Hide();

        PersFormAufbau d(*this, &lst, 4, 4, 82, 64);
        d.Feld("FreibetrEdit", "LSt-Freibeträge");
        d.Feld("GrundlageLSTEdit", "LSt-Grundlage");
        d.Feld("LohnsteuerBetragEdit", "Lohnsteuer lfd.");
        d.Box("LstBerechnen", "Lohnsteuer autom. berechnen");
        d.Box("ohneFreibSZCheckBox", "o.Freib SZ");
        PersFormAufbau e(*this, &lst, 154, 4, 82, 64);
        e.Feld("LstFreibetragSZ", "LSt-Freib. SZ");
        e.Feld("GrundlLstSZ", "LSt-Grdl. SZ");
        e.Feld("LstSZ", "Lohnsteuer SZ");
        PersFormAufbau g(*this, &lst, 304, 4, 82, 64);
        g.Feld("KrankenschEdit", "Krankensch.");
        g.Feld("SV_Lohn_TageEdit", "SV-/LSt-Tage");
        Add<ui::Edit>("Einkommen", {304, 120, 40, 21}, lst, "0").Hide();

        PersFormAufbau h(*this, &sechstel, 4, 4, 110, 64);
        h.Feld("JahressechstelEdit", "Jahressechstel");
        h.Feld("J6_reduktionEdit", "J/6-Reduktion");
        h.Feld("InnerhSechstelEdit", "innerh. 1/6");
        h.Feld("InnerhSechstelSVfreiEdit", "innerh. 1/6 SV-frei");
        h.Feld("SueberschreitungEdit", "Überschreitung 1/6");
        h.Feld("SummeSonderZlgEdit", "Summe SZ bisher");
        PersFormAufbau i(*this, &sechstel, 200, 4, 120, 64);
        i.Feld("SummeLstFreibetrSZEdit", "Summe LSt-Freib. SZ");
        i.Feld("ZeitKontoStdEdit", "Zeitkonto Std.");
        i.Feld("UrlaubsKontoTageEdit", "Urlaubskonto Tage");

        PersFormAufbau j(*this, &mv, 4, 4, 110, 70);
        j.Feld("BMVGbetragEdit", "MV-Beitrag");
        j.Box("BMVGberechnenCheckBox", "auto", "MV-Beitrag autom. berechnen");
        j.Feld("MVzuschlagEdit", "MV-Zuschlag");
        j.Feld("BMVGUebertragungsBetragEdit", "MV-Übertragung");
        PersFormAufbau k(*this, &mv, 200, 4, 110, 70);
        k.Feld("ServiceEntgelt_eCardEdit", "e-card Entgelt");

        label({4, 6, 220, 14}, "Beitragssenkung niedrige Einkommen", &ampfg, "Label107");
        Add<ui::CheckBox>("AMPFGautoCheckBox", {240, 4, 60, 17}, ampfg, "auto");
        label({60, 26, 300, 14}, "Gruppe     Grundlage         Betrag", &ampfg, "Label106");
        label({4, 45, 52, 14}, "lfd.", &ampfg);
        Add<ui::Edit>("AMPFG_RueckVerrGruppeEdit", {60, 42, 50, 21}, ampfg);
        Add<ui::Edit>("AMPFG_SVGrundlageEdit", {114, 42, 90, 21}, ampfg);
        Add<ui::Edit>("AMPFG_RueckVerrBetragEdit", {208, 42, 80, 21}, ampfg);
        label({4, 69, 52, 14}, "SZ", &ampfg);
        Add<ui::Edit>("AMPFG_RueckVerrGruppe_SZEdit", {60, 66, 50, 21}, ampfg);
        Add<ui::Edit>("AMPFG_SVGrundlage_SZEdit", {114, 66, 90, 21}, ampfg);
        Add<ui::Edit>("AMPFG_RueckVerrBetrag_SZEdit", {208, 66, 80, 21}, ampfg);
    }

    // Totals and further commands.
    {
        struct Summe { const char* name; const char* text; };
        static constexpr Summe kSummen[] = {{"BruttoGesamtEdit", "Brutto gesamt"},
                                            {"SV_AbzGesEdit", "SV-Abzüge"},
                                            {"LstGesamt", "Lohnsteuer gesamt"},
                                            {"NettoBetragEdit", "Netto"},
                                            {"AuszahlungsbetragEdit", "Auszahlung"}};
        int x = 4;
        for (const Summe& s : kSummen) {
            beschriftungen_[s.name] = &label({x, 480, 120, 14}, s.text);
            Add<ui::Edit>(s.name, {x, 496, 120, 21}).SetFontStyle(true);
            x += 160;
        }
        knopf("SpeedButton24", {4, 522, 120, 24}, "mehr Lohnarten ...", "mehr Lohnarten", ButtonKind::Speed);
        knopf("BitBtn1", {128, 522, 120, 24}, "An-/Abmelden ...", "Dienstnehmer an- abmelden ...", ButtonKind::Bit);
        knopf("TageslohnButton", {252, 522, 100, 24}, "Lst. Tageslohn", "", ButtonKind::Push);
        knopf("Button4", {356, 522, 110, 24}, "Urlaubsabfindung", "", ButtonKind::Push);
        knopf("SpeedButton10", {470, 522, 120, 24}, "Beitragsnachweisung", "Bericht Beitragsnachweisung",
              ButtonKind::Speed);
        Add<ui::Label>("AbrechnInfoLabel", {4, 550, 802, 14}, "Info").SetHint("Abrechnungs-Info");
        ui::StatusBar& status = Add<ui::StatusBar>("StatusBar1", {0, 566, 990, 20});
        status.SetAlign(ui::Align::Bottom);
    }

    // Video and manual links at the right edge.
    {
        ui::Panel& menue = Add<ui::Panel>("MenuePanel", {810, 0, 180, 564});
        menue.SetColor(ui::clWhite);
        menue.SetBevelOuter(ui::Bevel::None);
        label({8, 8, 120, 16}, "Schulungsvideos:", &menue, "Label172").SetFontStyle(true);
        label({150, 8, 24, 14}, " << ", &menue, "Label191").SetHint("Infos ausblenden");
        label({8, 40, 160, 14}, "Handbuch öffnen", &menue, "Label166").SetHint("Handbuch öffnen");
        label({794, 7, 12, 14}, ">", nullptr, "Label193").SetHint("Infos einblenden");
        Get<ui::Label>("Label193").Hide();
    }

    // Panels that open over the screen.
    {
        ui::Panel& sf = Add<ui::Panel>("SonderFaellePanel", {349, 215, 97, 15});
        label({2, 0, 93, 14}, "Sonderfälle mBGM", &sf, "Label232");
        label({420, 0, 16, 14}, " < ", &sf, "Label233");
        PersFormAufbau a(*this, &sf, 4, 20, 170, 80);
        a.Feld("UU_BeitrGrdlUnbezUrlaubEdit", "BGrdl. unbez. Urlaub");
        a.Feld("SA_SZ_AltersteilzeitEdit", "SZ Altersteilzeit");
        a.Feld("SW_DiffBeitrGrundlEdit", "SW Diff.-BGrdl.");
        a.Feld("EH_DiffBeitrGrundlEdit", "EH Diff.-BGrdl.");
        a.Feld("AA_AufloesungsabgabeEdit", "Auflösungsabgabe");
        a.Feld("BE_BeitragspflEinmalzahlungEdit", "beitragspfl. Einmalzahlung");
        a.Feld("VVON_Edit", "Beginn Verrechnung (Tag)", 30);
        a.Box("KEUE_CheckBox", "Verrechnung enthält KE/UE");

        ui::Panel& za = Add<ui::Panel>("ZuAbschlaegePanel", {338, 305, 281, 225});
        label({4, 4, 220, 14}, "Zuschläge und Abschläge", &za).SetFontStyle(true);
        label({256, 4, 20, 14}, " X ", &za, "Label254");
        for (std::size_t i = 0; i < kZuAbschlaege.size(); ++i) {
            const std::string name = kZuAbschlaege[i];
            const int spalte = static_cast<int>(i) / 6;
            const int zeile = static_cast<int>(i) % 6;
            Add<ui::CheckBox>(name, {8 + spalte * 136, 26 + zeile * 22, 130, 17}, za, name.substr(0, 3));
        }

        ui::Panel& mehr = Add<ui::Panel>("mehrPanel", {340, 226, 360, 225});
        label({4, 4, 300, 14}, "mehr Felder: Pendlereuro und Jahreslohnzettel", &mehr).SetFontStyle(true);
        label({310, 4, 20, 14}, " ? ", &mehr, "Label195");
        label({336, 4, 20, 14}, " X ", &mehr, "Label194");
        PersFormAufbau m(*this, &mehr, 6, 26, 230, 80);
        m.Feld("BPEND_Edit", "Pendlereuro jährlich");
        m.Box("CheckBox32", "monatlich berücksichtigen");
        m.Box("EPAB_CB", "erhöhter Pendlerabsetzbetrag");
        m.Feld("PREI_Edit", "Pauschale Reisekosten jährlich");
        m.Feld("ENTW_Edit", "Entwicklungshelfer (§ 3 Abs 1 Z 11)");
        m.Feld("BSROL_Edit", "Sonderausgaben (Aufrollung)");
        m.Feld("WERK_Edit", "Werkverkehr (Monate)", 30);
        m.Feld("UEBMO_Edit", "Dienstauto Arbeitsweg (Monate)", 30);

        ui::Panel& pe = Add<ui::Panel>("PendlerEuroInfo", {664, 256, 320, 300});
        label({6, 4, 280, 14}, "Infos zu Pendler-Euro:", &pe).SetFontStyle(true);
        label({298, 4, 16, 14}, "X", &pe, "Label196");
        ui::Memo& memo = Add<ui::Memo>("MemoPendlerEuro", {6, 24, 308, 270}, pe);
        memo.SetReadOnly(true);

        ui::Panel& eh = Add<ui::Panel>("ErgaenzHilfePanel", {292, 74, 329, 201});
        label({4, 4, 300, 14}, " Ergänzungen - Auswahl per Klick:", &eh);

        ui::Panel& p1 = Add<ui::Panel>("Panel1", {1, 247, 341, 293});
        p1.SetColor(ui::clWhite);
        Add<ui::Image>("Image20", {0, 0, 341, 293}, p1);
        ui::Label& t1 = label({16, 120, 300, 60},
                              "Wählen Sie oben einen Dienstnehmer aus der Liste oder legen Sie mit \"Neu\" "
                              "einen neuen Dienstnehmer an.",
                              &p1, "Info1Label");
        t1.SetWordWrap(true);
        ui::Panel& p2 = Add<ui::Panel>("Panel2", {349, 74, 440, 466});
        p2.SetColor(ui::clWhite);
        Add<ui::Image>("Image21", {1, 1, 438, 464}, p2);
        ui::Label& t2 = label({20, 200, 400, 60},
                              "Wählen Sie Monat und Jahr der Abrechnung, erfassen Sie die Stunden und Bezüge "
                              "des Monats und klicken Sie auf \"Berechnen\".",
                              &p2, "Info2Label");
        t2.SetWordWrap(true);
        Add<ui::Image>("Image2", {0, 0, 990, 1}).Hide();
        Add<ui::Image>("Image5", {0, 0, 990, 1}).Hide();
    }
    return 1;
}

TPersForm::TPersForm(TPersFormLohnarten& lohnarten, Berechnungszustand& zustand)
    : Form("TPersForm"),
      lohnarten_(lohnarten),
      zustand_(zustand),
      aufgebaut_(Aufbauen()),
      PersonalNrComboBox(C("PersonalNrComboBox")),
      PersNrEdit(E("PersNrEdit")),
      MonatComboBox(C("MonatComboBox")),
      JahrComboBox(C("JahrComboBox")),
      AbrechngComboBox(C("AbrechngComboBox")),
      TageMaxSV(E("TageMaxSV")),
      DG_Label(Get<ui::Label>("DG_Label")),
      FamNameEdit(E("FamNameEdit")),
      SVNrEdit(E("SVNrEdit")),
      BeitragsgruppeComboBox(C("BeitragsgruppeComboBox")),
      SonderZlgComboBox(C("SonderZlgComboBox")),
      AngestellterCheckBox(K("AngestellterCheckBox")),
      JSmanuellCB(K("JSmanuellCB")),
      xLabel(Get<ui::Label>("xLabel")),
      mBSGRedit(E("mBSGRedit")),
      ServiceEntgelt_eCardEdit(E("ServiceEntgelt_eCardEdit")),
      LandarbFreiEdit(E("LandarbFreiEdit")),
      LandarbFrei(Get<ui::Label>("LandarbFrei")),
      AbrechnInfoLabel(Get<ui::Label>("AbrechnInfoLabel")),
      LabelOrdner(Get<ui::Label>("LabelOrdner")),
      LabelNotizen(Get<ui::Label>("LabelNotizen")),
      Label10(Get<ui::Label>("Label10")),
      Label106(Get<ui::Label>("Label106")),
      Label220(Get<ui::Label>("Label220")),
      Label232(Get<ui::Label>("Label232")),
      Umlagen(Get<ui::GroupBox>("Umlagen")),
      mBGMPanel(Get<ui::Panel>("mBGMPanel")),
      SonderFaellePanel(Get<ui::Panel>("SonderFaellePanel")),
      ErgaenzHilfePanel(Get<ui::Panel>("ErgaenzHilfePanel")),
      ZuAbschlaegePanel(Get<ui::Panel>("ZuAbschlaegePanel")),
      mehrPanel(Get<ui::Panel>("mehrPanel")),
      PendlerEuroInfo(Get<ui::Panel>("PendlerEuroInfo")),
      MemoPendlerEuro(Get<ui::Memo>("MemoPendlerEuro")),
      MenuePanel(Get<ui::Panel>("MenuePanel")),
      Label172(Get<ui::Label>("Label172")),
      Label193(Get<ui::Label>("Label193")),
      Panel1(Get<ui::Panel>("Panel1")),
      Panel2(Get<ui::Panel>("Panel2")),
      Image20(Get<ui::Image>("Image20")),
      Image21(Get<ui::Image>("Image21")),
      Image2(Get<ui::Image>("Image2")),
      Image5(Get<ui::Image>("Image5")),
      DNSeiten(Get<ui::PageControl>("DNSeiten")),
      AbrSeiten(Get<ui::PageControl>("AbrSeiten")),
      StatusBar1(Get<ui::StatusBar>("StatusBar1")),
      Button1(Get<ui::Button>("Button1")),
      Button2(Get<ui::Button>("Button2")),
      Button3(Get<ui::Button>("Button3")),
      Button4(Get<ui::Button>("Button4")),
      Button5(Get<ui::Button>("Button5")),
      Button6(Get<ui::Button>("Button6")),
      BerechnenButon(Get<ui::Button>("BerechnenButon")),
      TageslohnButton(Get<ui::Button>("TageslohnButton")),
      BitBtn1(Get<ui::Button>("BitBtn1")),
      SpeedButton4(Get<ui::Button>("SpeedButton4")),
      SpeedButton10(Get<ui::Button>("SpeedButton10")),
      SpeedButton15(Get<ui::Button>("SpeedButton15")),
      SpeedButton16(Get<ui::Button>("SpeedButton16")),
      SpeedButton17(Get<ui::Button>("SpeedButton17")),
      SpeedButton18(Get<ui::Button>("SpeedButton18")),
      SpeedButton21(Get<ui::Button>("SpeedButton21")),
      SpeedButton24(Get<ui::Button>("SpeedButton24")),
      SpeedButton37(Get<ui::Button>("SpeedButton37")),
      felder_(std::make_unique<PersFormFelder>(*this)) {
    meldung_ = std::make_unique<Versichertenmeldungspanel>(*this);
    meldung_->Schliessen = [this] { Button9Click(); };
    meldung_->Speichern = [this] { Button2Click(); };

    // The controls the parts of the screen add to the layout, in this order.
    BeitragsgruppenFelderAufbauen(*this);
    PlausibilitaetAufbauen(*this);
    SeitenbefehleAufbauen(*this);
    JahressechstelHilfeAufbauen(*this);
    LstTestbefehleAufbauen(*this);

    // Values as the screen is designed.
    E("gehoertZuStandortEdit").SetText("1");
    E("mVERGedit").SetText("1");
    E("ArtDesLohnzettelsEdit").SetText("01");
    JSmanuellCB.SetWidth(12);
    K("CheckBox32").SetChecked(true);
    K("AMPFGautoCheckBox").SetChecked(true);
    K("LstBerechnen").SetChecked(true);
    K("BMVGberechnenCheckBox").SetChecked(true);
    for (ui::Panel* p : {&SonderFaellePanel, &ZuAbschlaegePanel, &mehrPanel, &PendlerEuroInfo, &ErgaenzHilfePanel})
        p->Hide();
    // The report buttons (SpeedButton10 among them) are enabled by
    // SeitenbefehleVerbinden when their report can be made.

    // The handlers come after the creation's defaults, which they would
    // otherwise check. Each part binds the control events it owns through a
    // Verdrahtung, which refuses an event bound before: the screen's own
    // commands, then the parts.
    HandlerBinden();
    PersForm = this;
    ui::UserEvent([this] { FormCreate(); });
    FeldhinweiseVerbinden(*this);
    BeitragsgruppenFelderVerbinden(*this);
    PlausibilitaetVerbinden(*this);
    SeitenbefehleVerbinden(*this);
    JahressechstelHilfeVerbinden(*this);
    LstTestbefehleVerbinden(*this);
}

TPersForm::~TPersForm() {
    if (PersForm == this) PersForm = nullptr;
}

void TPersForm::HandlerBinden() {
    OnShow = [this](ui::Control&) { FormShow(); };
    OnClose = [this](ui::Form&, ui::CloseAction&) { FormClose(); };
    Verdrahtung v(*this, "TPersForm");
    v.OnChange(PersonalNrComboBox, [this](ui::Control&) { PersonalNrComboBoxChange(); });
    v.OnChange(PersNrEdit, [this](ui::Control&) { PersNrEditChange(); });
    v.OnChange(MonatComboBox, [this](ui::Control&) { MonatComboBoxChange(); });
    v.OnChange(JahrComboBox, [this](ui::Control&) { JahrComboBoxChange(); });
    v.OnChange(AbrechngComboBox, [this](ui::Control&) { AbrechngComboBoxChange(); });
    v.OnClick(SpeedButton4, [this](ui::Control&) { SpeedButton4Click(); });
    v.OnClick(SpeedButton15, [this](ui::Control&) { SpeedButton15Click(); });
    v.OnClick(SpeedButton16, [this](ui::Control&) { SpeedButton16Click(); });
    v.OnClick(SpeedButton17, [this](ui::Control&) { SpeedButton17Click(); });
    v.OnClick(SpeedButton18, [this](ui::Control&) { SpeedButton18Click(); });
    v.OnClick(Button1, [this](ui::Control&) { Button1Click(); });
    v.OnClick(SpeedButton21, [this](ui::Control&) { Button1Click(); });
    v.OnClick(Button3, [this](ui::Control&) { Close(); });
    v.OnClick(BerechnenButon, [this](ui::Control&) { BerechnenButonClick(); });
    v.OnClick(Button2, [this](ui::Control&) { Button2Click(); });
    v.OnClick(Button5, [this](ui::Control&) { Button5Click(); });
    v.OnClick(Button6, [this](ui::Control&) { Button6Click(); });
    v.OnClick(SpeedButton24, [this](ui::Control&) { SpeedButton24Click(); });
    v.OnClick(SpeedButton37, [this](ui::Control&) { SpeedButton37Click(); });
    v.OnClick(BitBtn1, [this](ui::Control&) { BitBtn1Click(); });
    v.OnClick(Button4, [](ui::Control&) {
        if (UrlaubsabfindungOeffnen) UrlaubsabfindungOeffnen();
    });
    v.OnClick(TageslohnButton, [](ui::Control&) {
        if (TageslohnOeffnen) TageslohnOeffnen();
    });
    v.OnClick(Get<ui::Button>("SpeedButton30"), [](ui::Control&) {
        if (TeilGehaltOeffnen) TeilGehaltOeffnen();
    });
    v.OnClick(Get<ui::Button>("SpeedButton31"), [](ui::Control&) {
        if (SonderzahlungOeffnen) SonderzahlungOeffnen();
    });
    Get<ui::Button>("SpeedButton30").SetEnabled(static_cast<bool>(TeilGehaltOeffnen));
    Get<ui::Button>("SpeedButton31").SetEnabled(static_cast<bool>(SonderzahlungOeffnen));
    v.OnChange(FamNameEdit, [this](ui::Control&) { InfoPanel1Ausblenden(); });
    v.OnClick(Image20, [this](ui::Control&) { InfoPanel1Ausblenden(); });
    v.OnClick(Get<ui::Label>("Info1Label"), [this](ui::Control&) { InfoPanel1Ausblenden(); });
    v.OnClick(Image21, [this](ui::Control&) { InfoPanel2Ausblenden(); });
    v.OnClick(Get<ui::Label>("Info2Label"), [this](ui::Control&) { InfoPanel2Ausblenden(); });
    v.OnClick(Get<ui::Label>("Label252"), [this](ui::Control&) {
        ZuAbschlaegePanel.SetBounds(338, 305, 281, 225);
        ZuAbschlaegePanel.Show();
        ZuAbschlaegePanel.BringToFront();
    });
    v.OnClick(Get<ui::Label>("Label254"), [this](ui::Control&) { ZuAbschlaegePanel.Hide(); });
    v.OnClick(Get<ui::Label>("Label194"), [this](ui::Control&) {
        mehrPanel.Hide();
        PendlerEuroInfo.Hide();
    });
    v.OnClick(Get<ui::Label>("Label195"), [this](ui::Control&) {
        Label193Click();
        PendlerEuroInfo.SetLeft(664);
        PendlerEuroInfo.SetTop(256);
        PendlerEuroInfo.Show();
        PendlerEuroInfo.BringToFront();
    });
    v.OnClick(Get<ui::Label>("Label196"), [this](ui::Control&) { PendlerEuroInfo.Hide(); });
    v.OnClick(Get<ui::Label>("Label191"), [this](ui::Control&) { Label191Click(); });
    v.OnClick(Label193, [this](ui::Control&) { Label193Click(); });
    lohnarten_.VormonatLaden = [this] { LohnartenUebernehmen(); };
}

void TPersForm::KnopfFreigeben(ui::Button& knopf, bool frei, const std::function<void()>& befehl) {
    knopf.SetEnabled(frei && static_cast<bool>(befehl));
}

// Opening, lists and defaults -------------------------------------------------

void TPersForm::FormCreate() {
    std::string text;
    for (const char* absatz : kPendlerEuro) text += std::string(absatz) + "\r\n\r\n";
    MemoPendlerEuro.SetText(text);
    TextfelderBegrenzen();

    TageslohnButton.SetEnabled(false);
    // An edition without the settlement start day and the KE/UE box.
    if (!AktuelleEdition().vvonKeue) {
        for (const char* name : {"VVON_Edit", "KEUE_CheckBox"}) {
            Ctl(name).Hide();
            if (ui::Label* l = Beschriftung(name)) l->Hide();
        }
    }

    std::vector<std::string> monate;
    for (int m = 1; m <= 12; ++m) monate.push_back(IntToStr(m));
    MonatComboBox.Items().Assign(monate);
    std::vector<std::string> jahre;
    for (int j = AktuelleEdition().jahrVon; j <= AktuelleEdition().jahrListeBis; ++j) jahre.push_back(IntToStr(j));
    JahrComboBox.Items().Assign(jahre);
    MonatComboBox.SetText("");
    JahrComboBox.SetText("");

    std::vector<std::string> teile;
    for (int t = 0; t <= 31; ++t) teile.push_back(IntToStr(t));
    AbrechngComboBox.Items().Assign(teile);
    AbrechngComboBox.SetText("0");

    std::vector<std::string> gruppen;
    for (const char* g : kBeitragsgruppenListe)
        if (AktuelleEdition().beitragsgruppeL3ru || std::string_view(g) != "L3ru") gruppen.push_back(g);
    BeitragsgruppeComboBox.Items().Assign(gruppen);
    SonderZlgComboBox.Items().Assign({"Urlaubsgeld", "Weihnachtsgeld", "Url.& Weihnachtsgeld"});
    SonderZlgComboBox.SetText("Sonderzahlung");

    DienstnehmerListeFuellen();
    AngestellterCheckBox.SetChecked(true);
    NeuerDienstnehmerVorbelegen();

    meldung_->ListenFuellen(MbgmModusAktiv() && AktuelleEdition().mbgmVersichertenmeldung);
}

void TPersForm::FormShow() {
    ErgaenzHilfePanel.Hide();
    ZuAbschlaegePanel.Hide();
    Panel1.SetBounds(1, 247, 341, 293);
    Image20.SetBounds(0, 0, Image20.Width(), Image20.Height());
    Panel2.SetBounds(349, 74, 440, 466);
    Image21.SetBounds(1, 1, Image21.Width(), Image21.Height());
    VersichertenmeldungVorbelegen();
    SetWidth(MenuePanel.Visible() ? 990 : 810);
    SetCaption(AktuelleEdition().persFormTitel);
    JSmanuellCB.SetWidth(12);
    JSmanuellCB.SetColor(ui::clWhite);
    JSmanuellCB.SetChecked(false);
    xLabel.Hide();

    static constexpr std::array<const char*, 6> kUmlagen = {"KU", "WF", "LK", "IE", "SW", "NB"};
    ui::Label& labelKU = Get<ui::Label>("LabelKU");
    ui::Label& labelWF = Get<ui::Label>("LabelWF");
    ui::Label& labelLK = Get<ui::Label>("LabelLK");
    ui::Control* anteile[] = {&E("DGAnteilEdit"), &E("DNAnteilEdit"), &Get<ui::Label>("DGAnteilLabel"),
                              &Get<ui::Label>("DNAnteilLabel")};
    if (!MbgmModusAktiv()) {
        mBGMPanel.Hide();
        SonderFaellePanel.Hide();
        ErgaenzHilfePanel.Hide();
        ZuAbschlaegePanel.Hide();
        Umlagen.Show();
        for (ui::Control* c : anteile) c->Show();
        for (const char* u : kUmlagen) K(u).SetEnabled(true);
        labelKU.SetCaption("KU");
        labelWF.SetCaption("WF");
        labelLK.SetCaption("LK");
        Umlagen.SetHint("manche Beitragsgruppen zB. geringfügig Beschäftigte und Lehrlinge sind befreit von Umlagen");
        return;
    }
    if (AktuelleEdition().mbgmTestversionMeldung) Dialog().Meldung(kMeldungMbgmTestversion);
    mBGMPanel.SetBounds(1, 172, 160, 22);
    mBGMPanel.Show();
    SonderFaellePanel.SetBounds(349, 215, 97, 15);
    SonderFaellePanel.Show();
    for (const char* name : {"HalbPvBeitragCB", "ueberSechzigCheckBox", "SZohneAllgBeitrCheckBox", "freierDNcheckBox",
                             "GeringfCheckBox", "SZanspruchCheckBox"})
        K(name).SetFontColor(kGrau);
    for (const char* name : {"TeilentgeltEdit", "TageTeilentgeltEdit"}) {
        E(name).SetFontColor(kGrau);
        if (ui::Label* l = Beschriftung(name)) l->SetFontColor(kGrau);
    }
    SpeedButton10.SetHint("mBGM - Monatliche Beitragsgrundlagenmeldung");
    Umlagen.Hide();
    for (ui::Control* c : anteile) c->Hide();
    for (const char* u : kUmlagen) K(u).SetEnabled(false);
    labelKU.SetCaption("");
    labelWF.SetCaption("");
    labelLK.SetCaption("");
    Umlagen.SetHint("Umlagen werden durch die neue Beschäftigtengruppe und Ergänzungen bestimmt");
    E("AMPFG_RueckVerrGruppe_SZEdit").SetHint("Code");
    E("AMPFG_RueckVerrGruppeEdit").SetHint("Code");
    Label106.SetCaption("Code       Grundlage    Beitrag         ");
}

void TPersForm::FormClose() {
    if (meldung_->DnEldaPanel.Visible()) Button9Click();
}

void TPersForm::DienstnehmerListeFuellen() {
    const std::string datei = Satzdateiname(AktuellerDienstgeber, "PER");
    if (!DateiExistiert(datei)) throw EInOutError("Datei nicht gefunden");
    std::vector<std::string> eintraege{""};
    for (const Personalsatz& satz : PersonalsaetzeLesen(datei)) {
        AktuellerPersonalsatz = satz;
        eintraege.push_back(satz.FamName + " | Nr. " + IntToStr(satz.PersonalNr));
    }
    PersonalNrComboBox.SetSorted(false);
    PersonalNrComboBox.Items().Assign(std::move(eintraege));
    PersonalNrComboBox.SetItemIndex(0);
    PersonalNrComboBox.SetSorted(true);
}

void TPersForm::NeuerDienstnehmerVorbelegen() {
    K("EPAB_CB").SetChecked(false);
    for (const char* name : {"PREI_Edit", "WERK_Edit", "BPEND_Edit", "UEBMO_Edit", "BSROL_Edit", "ENTW_Edit",
                             "SVFreibetrEdit", "PersNrEdit", "UrlaubsAnspruchEdit"})
        E(name).SetText("0");
    PersonalNrComboBox.SetText("");

    PeriodenFelderLeeren();

    std::int32_t naechste = 0;
    NaechstePersonalNr(AktuellerDienstgeber, "PER", naechste);
    PersNrEdit.SetText(IntToStr(naechste));

    for (const char* name : {"FamNameEdit", "VornameEdit", "SVNrEdit", "StrasseEdit", "OrtEdit", "TelefonEdit",
                             "BankEdit", "BankKtoNrEdit", "GeburtsdatenEdit", "FamStandEdit", "BerufEdit",
                             "SVtraegerEdit", "EintrittsDatumEdit", "AustrittsDatumEdit", "BemerkungenEdit",
                             "mERGBedit", "VonDatumEdit", "BisDatumEdit", "mREFVedit", "mREFUedit",
                             "StrReserve10edit", "StrReserve011edit", "StrReserve022edit"})
        E(name).SetText("");
    for (const char* name : {"PLZEdit", "AnzahlKinderEdit", "KostenstelleEdit", "GehaltEdit", "ZulageEdit",
                             "FreibetragEdit", "StundenlohnEdit", "MehrstdSatzEdit", "MehrstdZuschlagEdit",
                             "NormArbeitszeitEdit", "RestUrlaubEdit", "ZeitKontoEdit", "SachbezuegeEdit",
                             "FreibetrLtMitteilgEdit", "LandarbFreiEdit", "SonstSteuerfrEdit", "AuslandsTaetEdit",
                             "freiwillBeitrEdit", "AufrollungEdit", "TeilentgeltEdit", "TageTeilentgeltEdit",
                             "DbDzKommStFreierBetragEdit", "ZukunftssicherungEdit", "AuslPensDGEdit",
                             "beitrGrundlVorAltZeilzEdit", "gehoertZuStandortEdit"})
        E(name).SetText("0");
    E("AdresseLandEdit").SetText("A");
    E("StaatEdit").SetText("A");
    E("SozialeStellungEdit").SetText("3");
    BeitragsgruppeComboBox.SetText("D1");
    E("UrlaubsAnspruchEdit").SetText("25");
    mBSGRedit.SetText("B001");
    E("mVERGedit").SetText("1");

    for (const char* name : {"AngestellterCheckBox", "KU", "WF", "IE"}) K(name).SetChecked(true);
    for (const char* name : {"KaerntenCheckBox", "ExekutionCheckBox", "BMVGcheckBox", "weiblichCheckBox",
                             "ArbeiterCheckBoxNeu", "TeilzeitCheckBox", "freierDNcheckBox", "GeringfCheckBox",
                             "SZanspruchCheckBox", "ArbeiterCheckBox", "UeberwiegNachtarbeitCheckBox",
                             "grPendlPausch", "Alleinverdiener", "LK", "SW", "EF", "NB", "SZohneAllgBeitrCheckBox",
                             "ueberSechzigCheckBox", "GeschaeftsFuehrerCheckBox", "DNabgemeldetCheckBox",
                             "HalbPvBeitragCB"})
        K(name).SetChecked(false);
}

void TPersForm::Button1Click() {
    VersichertenmeldungVorbelegen();
    NeuerDienstnehmerVorbelegen();
    PersonalNrComboBox.SetText("");
    SVNrEdit.SetFocus();
}

void TPersForm::InfoPanel1Ausblenden() {
    if (!Panel1.Visible()) return;
    for (int i = 1; i <= 20; ++i) {
        Panel1.SetBounds(15 * i, Panel1.Top(), 341 - 15 * i, Panel1.Height());
        Image20.Repaint();
        Repaint();
    }
    Panel1.Hide();
}

void TPersForm::InfoPanel2Ausblenden() {
    if (!Panel2.Visible()) return;
    for (int i = 1; i <= 20; ++i) {
        Panel2.SetBounds(349 + 20 * i, Panel2.Top(), 441 - 20 * i, Panel2.Height());
        Image21.Repaint();
        Repaint();
    }
    Panel2.Hide();
}

// Choosing employee and period ------------------------------------------------

bool TPersForm::Vorhanden(int personalNr) {
    bool vorhanden = false;
    PersonalVorhanden(AktuellerDienstgeber, "PER", personalNr, vorhanden);
    return vorhanden;
}

void TPersForm::DienstnehmerLaden(int personalNr) {
    VersichertenmeldungVorbelegen();
    if (!Vorhanden(personalNr)) return;
    KnopfFreigeben(Button4, true, UrlaubsabfindungOeffnen);
    TageslohnButton.SetEnabled(false);
    PersNrEdit.SetText(IntToStr(personalNr));
    if (!PersNrEdit.Text().empty()) DienstnehmerInFormular(personalNr);
    PeriodenFelderLeeren();
    AbrechnungInFormular();
    VersichertenmeldungLesen();
}

void TPersForm::ZuAbschlaegeLeeren() {
    for (const char* name : kZuAbschlaege) K(name).SetChecked(false);
}

void TPersForm::PersNrEditChange() {
    if (AktuelleEdition().persNrWechselLeertPeriode) {
        ZuAbschlaegeLeeren();
        AbrechngComboBox.SetText("0");
    }
    JSmanuellCB.SetWidth(12);
    JSmanuellCB.SetColor(ui::clWhite);
    JSmanuellCB.SetChecked(false);
    xLabel.Hide();
    TageMaxSV.SetText("30");
    AktuellerPersonalsatz.PersonalNr = StrToInt(PersNrEdit.Text());
    std::string vorn = AktuellerDienstgeber + "_PersNr_";
    if (vorn.size() > 21) vorn.resize(21);
    const std::string basis = vorn + PersNrEdit.Text();
    LabelOrdner.SetFontColor(OrdnerExistiert(basis + "\\") ? kDunkelrot : kGrau);
    LabelNotizen.SetFontColor(DateiExistiert(basis + "_Notizen.TXT") ? kDunkelrot : kGrau);
}

void TPersForm::PersonalNrComboBoxChange() {
    TageMaxSV.SetText("30");
    AbrechngComboBox.SetText("0");
    static constexpr std::string_view kMarke = "| Nr. ";
    std::size_t gefunden = 0;
    std::string nummer;
    for (char c : PersonalNrComboBox.Text()) {
        if (gefunden < kMarke.size()) {
            if (c == kMarke[gefunden]) ++gefunden;
        } else {
            nummer += c;
        }
    }
    if (!nummer.empty()) DienstnehmerLaden(StrToInt(nummer));
}

void TPersForm::AbschlussSchritte() {
    AbrechngComboBox.SetText("0");
    PeriodenFelderLeeren();
    AbrechnungInFormular();
    PersonalNrComboBox.SetText("");
    KnopfFreigeben(Button4, true, UrlaubsabfindungOeffnen);
    TageslohnButton.SetEnabled(false);
}

void TPersForm::MonatComboBoxChange() {
    InfoPanel1Ausblenden();
    InfoPanel2Ausblenden();
    ServiceEntgelt_eCardEdit.SetColor(ui::clWhite);
    TageMaxSV.SetText("30");
    const std::string ziffern = NurZiffern(MonatComboBox.Text());
    MonatComboBox.SetText(ziffern);
    const int monat = StrToInt(ziffern);
    if (monat < 1 || monat > 12) MonatComboBox.SetText("1");
    AbschlussSchritte();
    if (StrToInt(MonatComboBox.Text()) == 11 &&
        NurZiffern(ServiceEntgelt_eCardEdit.Text()).find_first_not_of('0') == std::string::npos) {
        Dialog().Meldung(kMeldungNovember);
        ServiceEntgelt_eCardEdit.SetColor(ui::clYellow);
    }
}

void TPersForm::JahrComboBoxChange() {
    InfoPanel1Ausblenden();
    InfoPanel2Ausblenden();
    if (MonatComboBox.Text().empty()) MonatComboBox.SetText("1");
    TageMaxSV.SetText("30");
    const std::string ziffern = NurZiffern(JahrComboBox.Text());
    JahrComboBox.SetText(ziffern);
    const int jahr = StrToInt(ziffern);
    const Edition& e = AktuelleEdition();
    if (jahr < e.jahrVon) JahrComboBox.SetText(IntToStr(e.jahrVon));
    if (jahr > e.jahrBis) JahrComboBox.SetText(IntToStr(e.jahrBis));
    AbschlussSchritte();
}

void TPersForm::AbrechngComboBoxChange() {
    const std::string ziffern = NurZiffern(AbrechngComboBox.Text());
    AbrechngComboBox.SetText(ziffern);
    if (StrToInt(ziffern) > 1) AbrechngComboBox.SetText("1");
    PeriodenFelderLeeren();
    AbrechnungInFormular();
    PersonalNrComboBox.SetText("");
}

void TPersForm::SpeedButton4Click() {
    InfoPanel1Ausblenden();
    InfoPanel2Ausblenden();
    TageMaxSV.SetText("30");
    const Datum heute = Heute();
    const Edition& e = AktuelleEdition();
    JahrComboBox.SetText(IntToStr(heute.jahr));
    MonatComboBox.SetText(IntToStr(heute.monat));
    if (heute.jahr < e.jahrVon) {
        JahrComboBox.SetText(IntToStr(e.jahrVon));
        MonatComboBox.SetText("1");
    }
    // An edition that computes no later year stays on its last month.
    if (heute.jahr > e.jahrBis) {
        JahrComboBox.SetText(IntToStr(e.jahrBis));
        MonatComboBox.SetText("12");
    }
    AbschlussSchritte();
}

void TPersForm::SpeedButton15Click() {
    std::int32_t n = 0;
    NaechstePersonalNr(AktuellerDienstgeber, "PER", n);
    if (n <= 1) return;
    int nr = StrToInt(PersNrEdit.Text()) + 1;
    if (nr >= n) return;
    while (nr < n - 1 && !Vorhanden(nr)) ++nr;
    DienstnehmerLaden(nr);
}

void TPersForm::SpeedButton16Click() {
    std::int32_t n = 0;
    NaechstePersonalNr(AktuellerDienstgeber, "PER", n);
    if (n <= 1) return;
    int nr = StrToInt(PersNrEdit.Text()) - 1;
    if (nr <= 0) return;
    while (nr > 1 && !Vorhanden(nr)) --nr;
    DienstnehmerLaden(nr);
}

void TPersForm::SpeedButton17Click() {
    std::int32_t n = 0;
    NaechstePersonalNr(AktuellerDienstgeber, "PER", n);
    if (n <= 1) return;
    int nr = 1;
    while (nr < n - 1 && !Vorhanden(nr)) ++nr;
    DienstnehmerLaden(nr);
}

void TPersForm::SpeedButton18Click() {
    std::int32_t n = 0;
    NaechstePersonalNr(AktuellerDienstgeber, "PER", n);
    if (n <= 1) return;
    DienstnehmerLaden(n - 1);
}

// Notice panel -------------------------------------------------------------------

void TPersForm::VersichertenmeldungVorbelegen() { meldung_->VersichertenmeldungVorbelegen(); }

void TPersForm::VersichertenmeldungSpeichern() { meldung_->VersichertenmeldungSpeichern(AktuellerDienstgeber); }

void TPersForm::BitBtn1Click() {
    InfoPanel2Ausblenden();
    SetWidth(990);
    MenuePanel.Show();
    Label172.Show();
    Image2.SetWidth(ClientWidth());
    Image5.SetWidth(ClientWidth());
    meldung_->Zeigen(MbgmModusAktiv() && AktuelleEdition().mbgmVersichertenmeldung);
}

void TPersForm::Button9Click() {
    meldung_->DnEldaPanel.Hide();
    SetWidth(990);
    Image2.SetWidth(ClientWidth());
    Image5.SetWidth(ClientWidth());
}

// Panels --------------------------------------------------------------------------

void TPersForm::SpeedButton24Click() {
    auto leer = [](const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; };
    if (leer(FamNameEdit.Text()) || leer(MonatComboBox.Text()) || leer(JahrComboBox.Text())) {
        Dialog().Meldung(kMeldungVorherAuswaehlen);
        return;
    }
    lohnarten_.ShowModal();
}

void TPersForm::SpeedButton37Click() {
    InfoPanel2Ausblenden();
    if (AktuelleEdition().mehrFelderSchliesstPanels) {
        ErgaenzHilfePanel.Hide();
        Label233Click();
    }
    mehrPanel.SetBounds(340, 226, 360, 225);
    mehrPanel.Show();
    mehrPanel.BringToFront();
}

void TPersForm::Label220Click() {
    InfoPanel1Ausblenden();
    mBGMPanel.SetBounds(1, 193, 340, 189);
    mBGMPanel.BringToFront();
    BeitragsgruppeComboBox.SetColor(ui::Rgb(248, 248, 248));
    Label10.SetFontColor(kGrau);
    Label10.SetLeft(6);
    Label10.SetCaption("BGR alt");
    Label10.SetHint("Beitragsgruppe alt - vor mBGM");
}

void TPersForm::Label227Click() {
    mBGMPanel.SetBounds(1, 172, 160, 22);
    if (!AktuelleEdition().mbgmBedienhilfen) return;
    BeitragsgruppeComboBox.SetWidth(72);
    Label220.SetFontColor(ui::Rgb(0, 0, 128));
    ZuAbschlaegePanel.Hide();
}

void TPersForm::Label232Click() {
    SonderFaellePanel.SetWidth(440);
    SonderFaellePanel.SetHeight(226);
    SonderFaellePanel.BringToFront();
}

void TPersForm::Label233Click() {
    SonderFaellePanel.SetBounds(349, 215, 97, 15);
    if (!AktuelleEdition().mbgmBedienhilfen) return;
    Label232.SetFontColor(ui::Rgb(0, 0, 128));
}

void TPersForm::Label191Click() {
    SetWidth(810);
    MenuePanel.Hide();
    Label172.Hide();
    Label193.Show();
}

void TPersForm::Label193Click() {
    SetWidth(1006);
    MenuePanel.Show();
    Label172.Show();
    Label193.Hide();
}

// Creation and the main window's command ------------------------------------------

TPersForm& PersFormAnlegen() {
    if (!PersFormLohnarten) ui::Anwendung().CreateForm<TPersFormLohnarten>();
    if (!PersForm) ui::Anwendung().CreateForm<TPersForm>(*PersFormLohnarten);
    return *PersForm;
}

void DienstnehmerUndAbrechnungOeffnen() {
    TPersForm& f = PersFormAnlegen();
    if (AktuellerDienstgeber == "DEMO")
        Dialog().Meldung(
            "Tipp: Für Ihre Lohndaten legen Sie bitte einen neuen Dienstgeber an (im Hauptmenü: Datei / "
            "Dienstgeber auswählen). Derzeit ist der DEMO-Dienstgeber geöffnet.");
    f.DienstnehmerListeFuellen();
    f.NeuerDienstnehmerVorbelegen();
    f.DG_Label.SetCaption(AktuellerDienstgeber);
    f.ShowModal();
    f.PeriodenFelderLeeren();
    if (MitDsgvoProtokoll()) DsgvoProtokollieren(AktuellerDienstgeber, "Dienstnehmer und Abrechnung öffnen ");
}

ui::Label& NeuesLabel(TPersForm& f, const std::string& name, ui::Bounds b, ui::Control* parent,
                      const std::string& text) {
    ui::Label& l = f.Add<ui::Label>(name, b, parent, text);
    l.SetAutoSize(false);
    return l;
}

ui::Button& Knopf(TPersForm& f, const std::string& name, ui::Bounds b, ui::Control* parent, const std::string& text,
                  const std::string& hinweis) {
    ui::Button& k = f.Add<ui::Button>(name, b, parent, text);
    k.SetKind(ui::ButtonKind::Speed);
    if (!hinweis.empty()) k.SetHint(hinweis);
    return k;
}

}  // namespace qz
