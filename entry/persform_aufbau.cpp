// The layout of the payroll screen: every control of the screen itself with
// its position, caption and hint, column by column; the parts of the screen
// add theirs in their own ...Aufbauen. What the controls do is bound in
// entry/persform.cpp and the parts' ...Verbinden.
#include <string>

#include "entry/persform.h"

namespace qz {

// Builds the controls column by column: a caption label and its field per
// row, or a check box over the whole width of the column.
class PersFormAufbau {
public:
    // Keeps a reference to the form, so every control it adds goes into that one form. x and y are
    // the column's top-left corner in the parent's coordinates, beschriftung is the caption width
    // and feld the default field width. Fields therefore start at x + beschriftung.
    PersFormAufbau(TPersForm& f, ui::Control* parent, int x, int y, int beschriftung, int feld)
        : f_(f), parent_(parent), x_(x), y_(y), beschriftung_(beschriftung), feld_(feld) {}

    // Adds a caption label and an edit on the current row, then moves down one row. For a column
    // at x 4 with caption 80 and field 92, the edit sits at x 84 and is 92 wide, or 30 wide when
    // breite is 30. The edit is returned so callers can chain calls such as SetMaxLength.
    ui::Edit& Feld(const std::string& name, const std::string& text, int breite = 0, const std::string& hinweis = "",
                   const std::string& beschriftungName = "") {
        // The caption is registered in beschriftungen_ under the edit's name, so
        // Beschriftung(name) finds it later. beschriftungName is only the label's own control name
        // and may stay empty.
        Label(name, text, beschriftungName);
        // A breite of zero or less falls back to the column's field width. Every edit is 21 pixels
        // high.
        ui::Edit& e = f_.Add<ui::Edit>(name, {x_ + beschriftung_, y_, breite > 0 ? breite : feld_, 21}, parent_);
        // An empty hint leaves the control without a hint rather than setting an empty one.
        if (!hinweis.empty()) e.SetHint(hinweis);
        // The next Feld, Paar or Box starts 22 pixels lower.
        y_ += kZeile;
        return e;
    }
    // A field without a caption of its own beside a text field that names it
    // (the special-payment texts).
    ui::Edit& Paar(ui::Control& beschriftung, const std::string& name) {
        // The caption control arrives with empty bounds and is only placed here, 4 pixels narrower
        // than the caption slot. It is not entered in beschriftungen_, unlike the labels made by
        // Feld.
        beschriftung.SetBounds(x_, y_, beschriftung_ - 4, 21);
        ui::Edit& e = f_.Add<ui::Edit>(name, {x_ + beschriftung_, y_, feld_, 21}, parent_);
        y_ += kZeile;
        return e;
    }
    // `breite`: wider than the column where the caption needs it and the
    // space to the right is free.
    ui::CheckBox& Box(const std::string& name, const std::string& text, const std::string& hinweis = "",
                      int breite = 0) {
        // The box spans caption plus field width unless breite is given. It is drawn 2 pixels
        // below the row top so the 17-pixel box sits inside the row.
        ui::CheckBox& b =
            f_.Add<ui::CheckBox>(name, {x_, y_ + 2, breite > 0 ? breite : beschriftung_ + feld_, 17}, parent_, text);
        if (!hinweis.empty()) b.SetHint(hinweis);
        // Box rows advance by 19 rather than 22, so a run of boxes packs tighter than a run of
        // fields.
        y_ += kBoxZeile;
        return b;
    }
    // Places a caption 3 pixels below the row top but does not advance y_. The caller must place
    // the field and move the row itself, as Feld does. A second label for the same feld replaces
    // the first entry in beschriftungen_.
    ui::Label& Label(const std::string& feld, const std::string& text, const std::string& name = "") {
        ui::Label& l = f_.Add<ui::Label>(name, {x_, y_ + 3, beschriftung_ - 4, 14}, parent_, text);
        // With auto size off the caption keeps the fixed width of the caption slot.
        l.SetAutoSize(false);
        // An empty feld registers nothing, so the label is then reachable only through its control
        // name.
        if (!feld.empty()) f_.beschriftungen_[feld] = &l;
        return l;
    }
    // Jumps to an absolute y, used to leave gaps for other controls or to resume after controls
    // placed by hand.
    void Zeile(int y) { y_ = y; }
    int Y() const { return y_; }

    // 22 is the 21-pixel field height plus one pixel of spacing.
    static constexpr int kZeile = 22;
    // 19 is the 17-pixel box height plus two pixels.
    static constexpr int kBoxZeile = 19;

private:
    TPersForm& f_;
    // May be nullptr; the special-payment column uses that to put its controls directly on the
    // form.
    ui::Control* parent_;
    int x_;
    // The only member that changes after construction. Each Feld, Paar and Box advances it, and
    // Zeile sets it.
    int y_;
    int beschriftung_;
    int feld_;
};

// Uses find rather than operator[], so asking for a field without a caption returns nullptr and
// adds no empty entry.
ui::Label* TPersForm::Beschriftung(const std::string& feld) const {
    auto it = beschriftungen_.find(feld);
    return it == beschriftungen_.end() ? nullptr : it->second;
}

// Builds every control of the screen in one pass and always returns 1. Each container (page
// control, tab sheet, panel, group box) is added before the controls that take it as parent.
// Bounds are in pixels relative to that parent, or to the form when the parent is null.
int TPersForm::Aufbauen() {
    SetCaption("Dienstnehmer und Abrechnungsdaten");
    SetClientSize(990, 586);
    SetBorderStyle(ui::BorderStyle::Single);
    SetPosition(ui::FormPosition::ScreenCenter);

    // Creates a button of the given kind. The parent defaults to nullptr, which places it on the
    // form.
    auto knopf = [this](const std::string& name, ui::Bounds b, const std::string& text, const std::string& hinweis,
                        ui::ButtonKind art, ui::Control* parent = nullptr) -> ui::Button& {
        ui::Button& k = Add<ui::Button>(name, b, parent, text);
        k.SetKind(art);
        if (!hinweis.empty()) k.SetHint(hinweis);
        return k;
    };
    // Unlike PersFormAufbau::Label, this does not register the caption in beschriftungen_. Callers
    // that need the entry assign the returned label themselves, as the hour rows and totals do.
    auto label = [this](ui::Bounds b, const std::string& text, ui::Control* parent = nullptr,
                        const std::string& name = "") -> ui::Label& {
        ui::Label& l = Add<ui::Label>(name, b, parent, text);
        l.SetAutoSize(false);
        return l;
    };
    using ui::ButtonKind;

    // Header: employer, employee choice and navigation, period.
    label({4, 7, 74, 14}, "Dienstgeber:");
    // Gets no text here, only bold type.
    Add<ui::Label>("DG_Label", {80, 7, 70, 14}).SetFontStyle(true);
    label({154, 7, 84, 14}, "Dienstnehmer:");
    // The DropDownList style limits the choice to the list's entries.
    ui::ComboBox& liste = Add<ui::ComboBox>("PersonalNrComboBox", {240, 4, 190, 21});
    liste.SetStyle(ui::ComboStyle::DropDownList);
    // The four navigation buttons sit side by side, 26 pixels apart, each 24 wide.
    knopf("SpeedButton17", {434, 4, 24, 22}, "|<", "erste Personal Nr.", ButtonKind::Speed);
    knopf("SpeedButton16", {460, 4, 24, 22}, "<", "vorherige Personal Nr.", ButtonKind::Speed);
    knopf("SpeedButton15", {486, 4, 24, 22}, ">", "nächste Personal Nr.", ButtonKind::Speed);
    knopf("SpeedButton18", {512, 4, 24, 22}, ">|", "letzte Personal Nr.", ButtonKind::Speed);
    label({540, 7, 50, 14}, "Pers.-Nr.");
    // The personnel number is read-only and greyed, so it can only be filled in by code.
    ui::Edit& nr = Add<ui::Edit>("PersNrEdit", {592, 4, 40, 21});
    nr.SetReadOnly(true);
    nr.SetColor(ui::clBtnFace);
    nr.SetHint("Die Personalnummer wird automatisch vergeben");
    knopf("SpeedButton21", {636, 4, 24, 22}, "+", "neuen Dienstnehmer anlegen", ButtonKind::Speed);
    knopf("Button1", {664, 3, 56, 24}, "Neu", "neuen Dienstnehmer anlegen", ButtonKind::Bit);
    knopf("Button2", {724, 3, 66, 24}, "Speichern", "Dienstnehmer speichern", ButtonKind::Bit);

    label({4, 33, 36, 14}, "Monat");
    // Month and year combos fire their change on completion of the entry rather than on each
    // keystroke.
    Add<ui::ComboBox>("MonatComboBox", {40, 30, 44, 21}).SetChangeOnCompletion(true);
    label({90, 33, 28, 14}, "Jahr");
    Add<ui::ComboBox>("JahrComboBox", {118, 30, 56, 21}).SetChangeOnCompletion(true);
    label({180, 33, 42, 14}, "Teilabr.");
    Add<ui::ComboBox>("AbrechngComboBox", {224, 30, 40, 21})
        .SetHint("Teilabrechnung für den ausgewählten Monat: 0 = keine Teilabrechnung, 1 = 1. Teilabrechnung");
    knopf("SpeedButton4", {268, 30, 70, 22}, "akt. Monat", "aktueller Monat", ButtonKind::Speed);
    label({344, 33, 72, 14}, "Tage HBGrdl.");
    // Starts with the text 30, the days used for the social insurance maximum basis.
    Add<ui::Edit>("TageMaxSV", {418, 30, 30, 21}, "30").SetHint("Anzahl Tage für SV-HöchstbeitragsGrdl.");
    knopf("BerechnenButon", {454, 28, 90, 26}, "Berechnen", "Berechnen", ButtonKind::Bit).SetFontStyle(true);
    knopf("Button6", {548, 30, 86, 22}, "Abr. löschen", "Abrechnung löschen", ButtonKind::Bit);
    knopf("Button5", {638, 30, 80, 22}, "DN löschen", "den Dienstnehmer mit Abrechnungsdaten LÖSCHEN",
          ButtonKind::Bit);
    knopf("Button3", {722, 30, 68, 22}, "Schließen", "Beenden und Fenster schließen", ButtonKind::Bit);

    // Master data.
    ui::PageControl& dn = Add<ui::PageControl>("DNSeiten", {2, 56, 346, 420});
    // All three sheets share one rectangle. 2 + 342 + 2 fits the page control's 346 width, and 24
    // + 394 + 2 fits its 420 height.
    const ui::Bounds seite{2, 24, 342, 394};
    ui::TabSheet& person = Add<ui::TabSheet>("TabPerson", seite, dn, "Person");
    ui::TabSheet& bezuege = Add<ui::TabSheet>("TabBezuege", seite, dn, "Bezüge / SV");
    ui::TabSheet& steuer = Add<ui::TabSheet>("TabSteuer", seite, dn, "Steuer / Urlaub");

    {
        // Seventeen rows from y 6 put the last field at 358, ending at 379, inside the 394-high
        // sheet. Fields run from x 84 to 176, just short of the second column at 182.
        PersFormAufbau a(*this, &person, 4, 6, 80, 92);
        a.Feld("SVNrEdit", "SV-Nr.", 0, "In der Form: SVNRTTMMJJ");
        a.Feld("FamNameEdit", "Familienname");
        a.Feld("VornameEdit", "Vorname");
        a.Feld("StrasseEdit", "Straße");
        a.Feld("AdresseLandEdit", "Land", 30);
        a.Feld("PLZEdit", "PLZ", 50);
        a.Feld("OrtEdit", "Ort");
        a.Feld("TelefonEdit", "Telefon");
        // Here, and for the partner SV number below, caption and control name differ. The name
        // keys beschriftungen_; the caption is what the user reads.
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

        // Caption 82 plus field 72 from x 182 ends at 336, inside the 342-wide sheet.
        PersFormAufbau b(*this, &person, 182, 6, 82, 72);
        // Input is limited to two characters, enough for the codes the hint lists.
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
        // After six fields and three boxes y is 6 + 132 + 57 = 195; the extra 8 puts the Notizen
        // and Ordner labels at 203.
        b.Zeile(b.Y() + 8);
        // These two labels are placed by hand and do not move b's row.
        label({182, b.Y(), 70, 14}, "Notizen", &person, "LabelNotizen").SetHint("Notizen zu dieser Personal-Nr.");
        label({256, b.Y(), 70, 14}, "Ordner", &person, "LabelOrdner")
            .SetHint("Ordner für Dokumente zu dieser Personal-Nr.");
    }
    {
        // With caption 102 the fields start at 106. The 44-wide salary field ends at 150, leaving
        // room for the 20-wide button at 152.
        PersFormAufbau a(*this, &bezuege, 4, 6, 102, 64);
        a.Feld("GehaltEdit", "Gehalt/Std-Lohn", 44);
        knopf("SpeedButton30", {152, 6, 20, 21}, "...", "Teilgehalt: berechnet Gehalt für Teil des Monats",
              ButtonKind::Speed, &bezuege);
        a.Feld("StundenlohnEdit", "Überstd-Satz");
        a.Feld("ZulageEdit", "Zulage");
        a.Feld("MehrstdSatzEdit", "Mehrstd-Satz");
        a.Feld("MehrstdZuschlagEdit", "Mehrstd-Zuschl. %");
        a.Feld("SVFreibetrEdit", "SV-Freibetrag");
        // Six fields end the column at y 138; jumping to 150 leaves a 12-pixel gap before the
        // contribution group row.
        a.Zeile(150);
        // Registered under the combo's name so Beschriftung finds it for the combo. Label10 is
        // only the label's control name.
        a.Label("BeitragsgruppeComboBox", "Beitr.Gruppe", "Label10").SetHint("Beitragsgruppen-Tabelle öffnen");
        // x 106 repeats the column's field position (4 + 102) by hand, since a.Label does not
        // place a field.
        Add<ui::ComboBox>("BeitragsgruppeComboBox", {106, 150, 64, 21}, bezuege);
        // Row 172 to 194 at the left is where the collapsed employment-group
        // panel lies.
        a.Zeile(198);
        a.Feld("beitrGrundlVorAltZeilzEdit", "BMGvAltTZ");
        a.Feld("TeilentgeltEdit", "Teilentgelt");
        a.Feld("TageTeilentgeltEdit", "Tage Teilentgelt");

        // Each box is 60 + 100 = 160 wide, from 176 to 336. Fourteen boxes of 19 pixels end at y
        // 272, just above the Umlagen group at 280.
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

        // The group ends at y 328, so the KU/WF/LK captions start below it at 334.
        ui::GroupBox& umlagen = Add<ui::GroupBox>("Umlagen", {4, 280, 334, 48}, bezuege, "Umlagen / SV-Anteile %");
        label({8, 22, 20, 14}, "DG", &umlagen, "DGAnteilLabel");
        Add<ui::Edit>("DGAnteilEdit", {30, 19, 60, 21}, umlagen);
        label({100, 22, 20, 14}, "DN", &umlagen, "DNAnteilLabel");
        Add<ui::Edit>("DNAnteilEdit", {122, 19, 60, 21}, umlagen);
        label({4, 334, 26, 14}, "KU", &bezuege, "LabelKU");
        label({34, 334, 26, 14}, "WF", &bezuege, "LabelWF");
        label({64, 334, 26, 14}, "LK", &bezuege, "LabelLK");
        // KU, WF and LK have no text of their own and rely on the labels above them. SW, EF, IE
        // and NB carry their caption in the box.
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
        // Only the caption and mBSGRedit lie inside its 160 x 22 rectangle. The fields of column m
        // and the labels at x 318 or y 164 are placed beyond it.
        p.SetBevelOuter(ui::Bevel::None);
        label({2, 4, 110, 14}, "Beschäftigtengruppe", &p, "Label220");
        // Starts with the text B001.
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
        // All three share one rectangle and are hidden, so the overlap is never seen.
        for (const char* reserve : {"StrReserve10edit", "StrReserve011edit", "StrReserve022edit"})
            Add<ui::Edit>(reserve, {240, 140, 40, 21}, p).Hide();
    }
    {
        // Caption 112 puts every field of this column at x 116.
        PersFormAufbau a(*this, &steuer, 4, 6, 112, 64);
        a.Feld("FreibetragEdit", "Freibetrag § 68");
        a.Feld("FreibetrLtMitteilgEdit", "Freibetr. lt. Mitteilg.");
        a.Feld("NormArbeitszeitEdit", "Pendlerpauschale");
        a.Feld("SachbezuegeEdit", "Sachbezüge");
        {
            // Builds the same row as Feld by hand: the caption is registered under the edit's name
            // with its own control name LandarbFrei. The edit goes at the column's field position
            // and current y.
            ui::Label& l = a.Label("LandarbFreiEdit", "Landarb.-frei", "LandarbFrei");
            (void)l;
            Add<ui::Edit>("LandarbFreiEdit", {4 + 112, a.Y(), 64, 21}, steuer);
            // Needed because Label leaves y unchanged; without it the next field would overlap
            // this row.
            a.Zeile(a.Y() + PersFormAufbau::kZeile);
        }
        a.Feld("SonstSteuerfrEdit", "sonst. steuerfrei");
        a.Feld("AuslandsTaetEdit", "Auslandstätigkeit");
        a.Feld("freiwillBeitrEdit", "freiw. Beiträge");
        a.Feld("AufrollungEdit", "Aufrollung");
        a.Feld("DbDzKommStFreierBetragEdit", "DB/DZ/KommSt-frei");
        a.Feld("ZukunftssicherungEdit", "Zukunftssicherung");
        a.Feld("AuslPensDGEdit", "ausl. Pension DG");

        // Caption 90 plus field 60 from x 186 ends at 336.
        PersFormAufbau b(*this, &steuer, 186, 6, 90, 60);
        b.Feld("UrlaubsAnspruchEdit", "Urlaubsanspruch");
        b.Feld("RestUrlaubEdit", "Resturlaub");
        b.Feld("ZeitKontoEdit", "Zeitkonto");
        b.Box("grPendlPausch", "Alleinerzieher");
        b.Box("Alleinverdiener", "Alleinverdiener");
        // After three fields and two boxes b.Y() is 6 + 66 + 38 = 110. The bare box sits at 112
        // with its separate caption beside it at 202.
        Add<ui::CheckBox>("JSmanuellCB", {186, b.Y() + 2, 12, 17}, steuer);
        label({202, b.Y() + 3, 90, 14}, "J 1/6 manuell", &steuer);
        label({296, b.Y() + 3, 10, 14}, "x", &steuer, "xLabel").Hide();
        // Skips this hand-made row plus 8 pixels (110 + 27 = 137), where the button goes.
        b.Zeile(b.Y() + PersFormAufbau::kBoxZeile + 8);
        knopf("SpeedButton37", {186, b.Y(), 150, 22}, "mehr Felder ...",
              "mehr Felder: Pendlereuro und Jahreslohnzettel", ButtonKind::Speed, &steuer);
    }

    // Period: hours and pay, special payments.
    {
        // Column headings above the hour and amount edits, which sit directly on the form.
        label({444, 58, 46, 14}, "Stunden");
        label({494, 58, 70, 14}, "Betrag");
        struct Stunden { const char* stunden; const char* betrag; const char* text; };
        // Each entry yields one row: a caption registered under the hours edit's name, the hours
        // edit at x 444 and the amount edit at x 494.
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
        // Rows fall at 74, 96, 118, 140, 162 and 184. The seventh would be 206 and is moved to
        // 234, the eighth goes to 256, and the loop leaves y at 278.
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
        // Wider than the other captions because this row has no hours field, only the amount edit
        // at x 494.
        ui::Label& l = label({350, y + 3, 140, 14}, "davon Zuschl.§68", nullptr, "Label80");
        beschriftungen_["davonNachtZuschl"] = &l;
        Add<ui::Edit>("davonNachtZuschl", {494, y, 70, 21});

        // Parent nullptr puts this column on the form. Fields start at 684 and end at 756, so the
        // button at 758 sits right of the first row.
        PersFormAufbau b(*this, nullptr, 572, 58, 112, 72);
        // The combo is created with empty bounds; Paar then moves it into the caption slot of the
        // current row.
        b.Paar(Add<ui::ComboBox>("SonderZlgComboBox", {}, nullptr, "Sonderzahlung"), "SonderzahlungEdit");
        knopf("SpeedButton31", {758, 58, 22, 21}, "...", "Sonderzahlung berechnen", ButtonKind::Speed);
        b.Paar(Add<ui::Edit>("SZSVfreiTextEdit", {}, nullptr, "SZ SV frei"), "SZSVfreiEdit");
        b.Paar(Add<ui::Edit>("SonstSZTextEdit", {}, nullptr, "Sonstige SZ"), "SonstSZEdit");
        b.Feld("SonstSZSVEdit", "SV sonst. SZ");
        b.Feld("SonstSZLSTEdit", "LSt sonst. SZ/Bezug");
        b.Feld("SachbezuegeAbreEdit", "Sachbezüge");
        // The gross field is bold, set on the edit Feld returns.
        b.Feld("BruttoEdit", "Brutto").SetFontStyle(true);
        // These two captions get explicit control names, Label55 and Label56, through Feld's last
        // argument.
        b.Feld("SpesenersatzEdit", "Steuerfr. § 26, § 3 (Diäten-Km)", 0, "", "Label55");
        b.Feld("VorschussEdit", "Vorschuss (freier Text)", 0, "", "Label56");
        b.Feld("ExekutionEdit", "Exekution");
    }

    // Period: results and further inputs on tabs.
    {
        ui::PageControl& abr = Add<ui::PageControl>("AbrSeiten", {349, 304, 458, 172});
        // As with the master data tabs: 2 + 454 + 2 gives the 458 width, and 24 + 146 + 2 the 172
        // height.
        const ui::Bounds s{2, 24, 454, 146};
        ui::TabSheet& sv = Add<ui::TabSheet>("TabSV", s, abr, "SV");
        ui::TabSheet& lst = Add<ui::TabSheet>("TabLSt", s, abr, "Lohnsteuer");
        ui::TabSheet& sechstel = Add<ui::TabSheet>("TabSechstel", s, abr, "1/6 / Konten");
        ui::TabSheet& mv = Add<ui::TabSheet>("TabMV", s, abr, "MV / e-card");
        ui::TabSheet& ampfg = Add<ui::TabSheet>("TabAMPFG", s, abr, "AMPFG");

        // Three columns, each 82 + 64 = 146 wide, start at 4, 154 and 304, leaving 4 pixels
        // between them. Six rows end at 135, inside the 146-high sheet.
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
        // Three hidden edits that start at 0. They share a spot below column c's two rows.
        for (const char* hilfe : {"TempEdit", "TempEdit1", "TempEdit2"})
            Add<ui::Edit>(hilfe, {304, 120, 40, 21}, sv, "0").Hide();

        PersFormAufbau d(*this, &lst, 4, 4, 82, 64);
        d.Feld("FreibetrEdit", "LSt-Freibeträge");
        d.Feld("GrundlageLSTEdit", "LSt-Grundlage");
        d.Feld("LohnsteuerBetragEdit", "Lohnsteuer lfd.");
        // The box lands at y 72 (three rows of 22 plus 2), below e's third field, which ends at
        // 69.
        d.Box("LstBerechnen", "Lohnsteuer autom. berechnen", "", 200);  // below the three fields of the next column
        d.Box("ohneFreibSZCheckBox", "o.Freib SZ");
        PersFormAufbau e(*this, &lst, 154, 4, 82, 64);
        e.Feld("LstFreibetragSZ", "LSt-Freib. SZ");
        e.Feld("GrundlLstSZ", "LSt-Grdl. SZ");
        e.Feld("LstSZ", "Lohnsteuer SZ");
        PersFormAufbau g(*this, &lst, 304, 4, 82, 64);
        g.Feld("KrankenschEdit", "Krankensch.");
        g.Feld("SV_Lohn_TageEdit", "SV-/LSt-Tage");
        Add<ui::Edit>("Einkommen", {304, 120, 40, 21}, lst, "0").Hide();

        // Column h ends at 4 + 110 + 64 = 178, before column i at 200. Column i ends at 384.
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
        // A full-width box between two fields, so the MV rows below move down by 19 instead of 22.
        j.Box("BMVGberechnenCheckBox", "auto", "MV-Beitrag autom. berechnen");
        j.Feld("MVzuschlagEdit", "MV-Zuschlag");
        j.Feld("BMVGUebertragungsBetragEdit", "MV-Übertragung");
        PersFormAufbau k(*this, &mv, 200, 4, 110, 70);
        k.Feld("ServiceEntgelt_eCardEdit", "e-card Entgelt");

        // This tab is laid out by hand. The spaced heading lines up roughly with edit columns at
        // 60, 114 and 208, for the current-pay row at 42 and the special-payment row at 66.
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
        // Five totals, each a caption above a bold edit, 160 pixels apart.
        static constexpr Summe kSummen[] = {{"BruttoGesamtEdit", "Brutto gesamt"},
                                            {"SV_AbzGesEdit", "SV-Abzüge"},
                                            {"LstGesamt", "Lohnsteuer gesamt"},
                                            {"NettoBetragEdit", "Netto"},
                                            {"AuszahlungsbetragEdit", "Auszahlung"}};
        int x = 4;
        for (const Summe& s : kSummen) {
            // The caption is registered under the edit's name, as Feld would do.
            beschriftungen_[s.name] = &label({x, 480, 120, 14}, s.text);
            Add<ui::Edit>(s.name, {x, 496, 120, 21}).SetFontStyle(true);
            // x runs 4, 164, 324, 484, 644, so the last edit ends at 764, left of the menu panel
            // at 810.
            x += 160;
        }
        knopf("SpeedButton24", {4, 522, 120, 24}, "mehr Lohnarten ...", "mehr Lohnarten", ButtonKind::Speed);
        knopf("BitBtn1", {128, 522, 120, 24}, "An-/Abmelden ...", "Dienstnehmer an- abmelden ...", ButtonKind::Bit);
        // An empty hint leaves these two push buttons without a hint.
        knopf("TageslohnButton", {252, 522, 100, 24}, "Lst. Tageslohn", "", ButtonKind::Push);
        knopf("Button4", {356, 522, 110, 24}, "Urlaubsabfindung", "", ButtonKind::Push);
        knopf("SpeedButton10", {470, 522, 120, 24}, "Beitragsnachweisung", "Bericht Beitragsnachweisung",
              ButtonKind::Speed);
        // Spans from 4 to 806, up to the menu panel.
        Add<ui::Label>("AbrechnInfoLabel", {4, 550, 802, 14}, "Info").SetHint("Abrechnungs-Info");
        // 566 + 20 matches the client height of 586; the bottom alignment keeps the bar on the
        // form's bottom edge.
        ui::StatusBar& status = Add<ui::StatusBar>("StatusBar1", {0, 566, 990, 20});
        status.SetAlign(ui::Align::Bottom);
    }

    // Video and manual links at the right edge.
    {
        // 810 + 180 matches the client width of 990; the height of 564 stops above the status bar.
        ui::Panel& menue = Add<ui::Panel>("MenuePanel", {810, 0, 180, 564});
        menue.SetColor(ui::clWhite);
        menue.SetBevelOuter(ui::Bevel::None);
        label({8, 8, 120, 16}, "Schulungsvideos:", &menue, "Label172").SetFontStyle(true);
        label({150, 8, 24, 14}, " << ", &menue, "Label191").SetHint("Infos ausblenden");
        label({8, 40, 160, 14}, "Handbuch öffnen", &menue, "Label166").SetHint("Handbuch öffnen");
        // This label lies on the form just left of the menu panel, not inside it.
        label({794, 7, 12, 14}, ">", nullptr, "Label193").SetHint("Infos einblenden");
        // Looked up again by its name and hidden, so it starts invisible.
        Get<ui::Label>("Label193").Hide();
    }

    // Panels that open over the screen.
    {
        // Only the caption fits the 97 x 15 rectangle. Column a's rows from y 20 lie beyond it.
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
        // Lays the entries out in columns of six: index 7 gives column 1, row 1, at x 144, y 48.
        // Each box is named by its entry and captioned with the entry's first three characters, or
        // the whole entry if it is shorter.
        for (std::size_t i = 0; i < kZuAbschlaege.size(); ++i) {
            const std::string name = kZuAbschlaege[i];
            // Integer division and remainder turn the running index into grid column and row.
            const int spalte = static_cast<int>(i) / 6;
            const int zeile = static_cast<int>(i) % 6;
            Add<ui::CheckBox>(name, {8 + spalte * 136, 26 + zeile * 22, 130, 17}, za, name.substr(0, 3));
        }

        ui::Panel& mehr = Add<ui::Panel>("mehrPanel", {340, 226, 360, 225});
        label({4, 4, 300, 14}, "mehr Felder: Pendlereuro und Jahreslohnzettel", &mehr).SetFontStyle(true);
        label({310, 4, 20, 14}, " ? ", &mehr, "Label195");
        label({336, 4, 20, 14}, " X ", &mehr, "Label194");
        // Wide 230-pixel captions for the long texts; fields end at 6 + 230 + 80 = 316.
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
        // The memo is read-only, so users can read its text but not edit it.
        memo.SetReadOnly(true);

        // Holds only its heading here.
        ui::Panel& eh = Add<ui::Panel>("ErgaenzHilfePanel", {292, 74, 329, 201});
        label({4, 4, 300, 14}, " Ergänzungen - Auswahl per Klick:", &eh);

        // A white panel with an image and a word-wrapped hint over the left area, from y 247 to
        // 540.
        ui::Panel& p1 = Add<ui::Panel>("Panel1", {1, 247, 341, 293});
        p1.SetColor(ui::clWhite);
        Add<ui::Image>("Image20", {0, 0, 341, 293}, p1);
        ui::Label& t1 = label({16, 120, 300, 60},
                              "Wählen Sie oben einen Dienstnehmer aus der Liste oder legen Sie mit \"Neu\" "
                              "einen neuen Dienstnehmer an.",
                              &p1, "Info1Label");
        t1.SetWordWrap(true);
        // A second white panel covers the period area, x 349 to 789, y 74 to 540, with its own
        // hint text.
        ui::Panel& p2 = Add<ui::Panel>("Panel2", {349, 74, 440, 466});
        p2.SetColor(ui::clWhite);
        Add<ui::Image>("Image21", {1, 1, 438, 464}, p2);
        ui::Label& t2 = label({20, 200, 400, 60},
                              "Wählen Sie Monat und Jahr der Abrechnung, erfassen Sie die Stunden und Bezüge "
                              "des Monats und klicken Sie auf \"Berechnen\".",
                              &p2, "Info2Label");
        t2.SetWordWrap(true);
        // Two hidden images, each the form's full width and 1 pixel high.
        Add<ui::Image>("Image2", {0, 0, 990, 1}).Hide();
        Add<ui::Image>("Image5", {0, 0, 990, 1}).Hide();
    }
    // Always 1; nothing in the build reports failure through this value.
    return 1;
}

// Does for any form what the label lambda does inside Aufbauen: it adds a label with auto size
// off. Unlike PersFormAufbau::Label, it registers nothing in beschriftungen_.
ui::Label& NeuesLabel(TPersForm& f, const std::string& name, ui::Bounds b, ui::Control* parent,
                      const std::string& text) {
    ui::Label& l = f.Add<ui::Label>(name, b, parent, text);
    l.SetAutoSize(false);
    return l;
}

// Always makes a speed button and sets the hint only when it is not empty.
ui::Button& Knopf(TPersForm& f, const std::string& name, ui::Bounds b, ui::Control* parent, const std::string& text,
                  const std::string& hinweis) {
    ui::Button& k = f.Add<ui::Button>(name, b, parent, text);
    k.SetKind(ui::ButtonKind::Speed);
    if (!hinweis.empty()) k.SetHint(hinweis);
    return k;
}

}  // namespace qz
