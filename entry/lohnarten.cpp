/*
 * Holds the fixed catalogue of 44 wage types and the "mehr Lohnarten" window with its ten rows of
 * code, quantity, text, rate, three liability flags and amount. A code typed into a row is cut to
 * digits on each change. When the user leaves the field, the code is looked up in the catalogue,
 * which fills in the text and the flags. Quantity, rate and flag changes all end in
 * BetraegeBerechnen, which rewrites every amount, the total, the free sums label and the four sums
 * of the shared Berechnungszustand. Closing the window runs that calculation once more. The
 * constructor registers the window in the global PersFormLohnarten, and the destructor clears that
 * global only while it still points at this window.
 */
#include "entry/lohnarten.h"

#include "core/helpers.h"
#include "core/numconv.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/shell.h"
#include "data/begleitprogramme.h"

namespace qz {

namespace {

// Searched linearly by LohnartenKatalog, so the ascending order of codes is not relied on; if a
// code were listed twice, the first entry would win. The three flags follow the struct's order:
// lst, sv, dbKomm.
constexpr std::array<Lohnart, 44> kLohnarten = {{
    {10, "Akkordlohn", true, true, true},
    {11, "Aushilfslohn", true, true, true},
    {12, "Altersteilzeit", true, true, true},
    {13, "Auslandsmontage steuerfrei", false, true, false},
    {20, "Prämie", true, true, true},
    {40, "Diäten frei - Std. ", false, false, false},
    {41, "Diäten frei - Tag", false, false, false},
    {42, "Diäten pflichtig", true, true, true},
    {49, "Erschwerniszulage steuerfrei bis max. Freibetrag", false, true, true},
    {50, "Erschwerniszulage steuerpflichtig", true, true, true},
    {59, "Feiertagsentgelt steuerfrei bis max. Freibetrag", false, true, true},
    {60, "Feiertagsentgelt steuerpflichtig", true, true, true},
    {61, "Freier Dienstn. Entgelt", false, true, false},
    {62, "Fahrtkosteners.(Whg-Arb)", true, true, true},
    {63, "Fahrtkostenersatz - frei", false, false, false},
    {64, "Fehlgeldentsch. SV-frei", true, false, true},
    {110, "Krankenentgelt", true, true, true},
    {111, "Km-Geld frei - Std.", false, false, false},
    {112, "Km-Geld frei - Tag", false, false, false},
    {113, "Kranken-Teilentgelt (49%) SV-frei", true, false, true},
    {114, "Kleiderpauschale", true, true, true},
    {120, "Lehrlingsentschädigung", true, true, true},
    {130, "Montagezulage frei", false, false, false},
    {131, "Montagezulage pflichtig", true, true, true},
    {139, "Nachtzulage steuerpflichtig", true, true, true},
    {140, "Nachtzulage steuerfrei bis EUR 360 (in Feld § 68 eintr.)", false, true, true},
    {141, "Nächtigungsgeld frei (KV)", false, false, false},
    {160, "Prämie lfd.Bezug", true, true, true},
    {161, "Provision lfd.Bezug pflichtig", true, true, true},
    {162, "Pflegefreistellung", true, true, true},
    {170, "Sachbezug laufend", true, true, true},
    {171, "Spätdienstzulage", true, true, true},
    {180, "Schmutzzulage steuerfrei bis max. Freibetrag", false, false, true},
    {181, "Schmutzzulage steuerpflichtig", true, true, true},
    {190, "Stücklohn", true, true, true},
    {210, "Urlaubsentgelt", true, true, true},
    {211, "Urlaubsersatzleistung", true, true, true},
    {212, "Unbezahlter Urlaub steuerfrei", false, true, false},
    {213, "Urlaubsabfindung", true, true, true},
    {214, "Umsatzprovision - frei", false, false, false},
    {230, "Werkzeugentgelt", true, true, true},
    {240, "Zulage pflichtig, laufend", true, true, true},
    {300, "Bauarbeiterurlaubskasse", true, true, true},
    {400, "Zukunftssicherung gem § 3", false, true, false},
}};

// Geometry of a row.
constexpr int kZeilenAnfang = 30;
// Row n starts at y = kZeilenAnfang + (n - 1) * kZeilenHoehe. Row 10 therefore sits at 30 + 9 * 24
// = 246 and ends at 267 with its 21-pixel edits, above the total edit at 274.
constexpr int kZeilenHoehe = 24;

}  // namespace

// Returns a reference to the namespace-scope constant, which lives for the whole program.
const std::array<Lohnart, 44>& LohnartenTabelle() { return kLohnarten; }

// Stops at the first entry whose code matches and copies its text and flags. For example, code 113
// gives "Kranken-Teilentgelt (49%) SV-frei" with lst true, sv false and dbKomm true.
void LohnartenKatalog(int code, std::string& text, bool& lst, bool& sv, bool& dbKomm) {
    for (const Lohnart& l : kLohnarten) {
        if (l.code == code) {
            text = l.text;
            lst = l.lst;
            sv = l.sv;
            dbKomm = l.dbKomm;
            return;
        }
    }
    // For an unknown code the outputs are emptied, so a caller can tell success from failure by
    // the text. The message is shown from inside the lookup itself.
    text.clear();
    lst = sv = dbKomm = false;
    Dialog().Meldung("Code " + IntToStr(code) + " ist nicht verfügbar!");
}

// Keeps a byte only if its unsigned value lies in 32..252. Control characters and the bytes 253 to
// 255 are dropped, and the order of the rest is kept.
std::string TextZeichenFiltern(std::string_view text) {
    std::string r;
    for (char c : text) {
        // The cast matters because char may be signed. Without it, bytes above 127 would compare
        // as negative and would all be dropped by the b >= 32 test.
        const auto b = static_cast<unsigned char>(c);
        if (b >= 32 && b <= 252) r += c;
    }
    return r;
}

// Creates the headings and the ten rows and binds each row's handlers. It runs from the member
// initializer of zeilen_, so the rows exist before the summary controls that are declared after
// it. The returned row count is what gets stored in zeilen_.
int TPersFormLohnarten::ZeilenAnlegen() {
    Add<ui::Label>("", {8, 10, 44, 14}, "Code");
    Add<ui::Label>("", {56, 10, 66, 14}, "Anzahl");
    Add<ui::Label>("", {126, 10, 200, 14}, "Lohnart");
    Add<ui::Label>("", {330, 10, 66, 14}, "Satz");
    // The flags' heading is wider than their three boxes; the amounts'
    // heading stands at the right, over the right-aligned amounts.
    Add<ui::Label>("", {398, 10, 74, 14}, " Lst  SV DB,K");
    ui::Label& betragKopf = Add<ui::Label>("", {466, 10, 84, 14}, "Betrag");
    betragKopf.SetAutoSize(false);
    betragKopf.SetAlignment(ui::Alignment::Right);
    for (int n = 1; n <= kLohnartenZeilen; ++n) {
        const std::string nr = std::to_string(n);
        // Vertical position of row n; for example, row 3 lies at 30 + 2 * 24 = 78.
        const int y = kZeilenAnfang + (n - 1) * kZeilenHoehe;
        ui::Edit& code = Add<ui::Edit>("CodeEdit" + nr, {8, y, 44, 21}, "0");
        code.SetHint("Code der Lohnart");
        ui::Edit& anzahl = Add<ui::Edit>("AnzahlEdit" + nr, {56, y, 66, 21}, "0");
        Add<ui::Edit>("TextEdit" + nr, {126, y, 200, 21});
        ui::Edit& satz = Add<ui::Edit>("SatzEdit" + nr, {330, y, 66, 21}, "0");
        Add<ui::CheckBox>("LstCheck" + nr, {402, y + 2, 16, 17}).SetHint("lohnsteuerpflichtig");
        Add<ui::CheckBox>("SVCheck" + nr, {422, y + 2, 16, 17}).SetHint("sozialversicherungspflichtig");
        Add<ui::CheckBox>("DB_KommCheck" + nr, {442, y + 2, 16, 17}).SetHint("DB und kommunalsteuerpflichtig");
        ui::Edit& betrag = Add<ui::Edit>("BetragEdit" + nr, {466, y, 84, 21}, "0");
        // Grey and read-only, because only BetraegeBerechnen writes the amount.
        betrag.SetColor(ui::clBtnFace);
        betrag.SetReadOnly(true);
        betrag.SetAlignment(ui::Alignment::Right);
        anzahl.SetAlignment(ui::Alignment::Right);
        satz.SetAlignment(ui::Alignment::Right);

        // Each lambda captures its row number by value. The handlers then reach that row's
        // controls by name, through the accessors such as CodeEdit(n).
        code.OnChange = [this, n](ui::Control&) { CodeEditChange(n); };
        code.OnExit = [this, n](ui::Control&) { CodeEditExit(n); };
        // Quantity and rate share ZahlChange. The control passed in is the edit that changed, so
        // the handler works on that same field.
        anzahl.OnChange = [this](ui::Control& c) { ZahlChange(static_cast<ui::Edit&>(c)); };
        satz.OnChange = [this](ui::Control& c) { ZahlChange(static_cast<ui::Edit&>(c)); };
        // Fetched again by name, because the result of Add for the text edit was not kept.
        ui::Edit& text = TextEdit(n);
        text.OnExit = [this, n](ui::Control&) { TextEditExit(n); };
        // Only row 5's text edit also filters its characters on every change; the other rows
        // filter only when the user leaves the field.
        if (n == 5) text.OnChange = [this](ui::Control&) { TextEditExit(5); };
        // Toggling any of the three flags of any row recomputes the free sums.
        for (ui::CheckBox* box : {&LstCheck(n), &SVCheck(n), &DB_KommCheck(n)})
            box->OnClick = [this](ui::Control&) { BetraegeBerechnen(); };
    }
    return kLohnartenZeilen;
}

// Members are initialized in declaration order: zustand_, then zeilen_ (the rows), then the
// summary controls, each created by Add. Both SpeedButton3 and SchliessenButton close the window,
// and SchliessenButton also resets Label9 and answers Escape.
TPersFormLohnarten::TPersFormLohnarten(Berechnungszustand& zustand)
    : Form("TPersFormLohnarten"),
      zustand_(zustand),
      zeilen_(ZeilenAnlegen()),
      SummeLohnartenEdit(Add<ui::Edit>("SummeLohnartenEdit", {466, 274, 84, 21}, "0,00")),
      FreiBetrLabel(Add<ui::Label>("FreiBetrLabel", {8, 304, 542, 14}, "...")),
      SpeedButton1(Add<ui::Button>("SpeedButton1", {8, 328, 130, 24}, "Liste der Codes ...")),
      SpeedButton4(Add<ui::Button>("SpeedButton4", {146, 328, 180, 24}, "Werte vom Vormonat laden ...")),
      Label9(Add<ui::Label>("Label9", {332, 333, 90, 14}, "von ...")),
      mitAnzahlCheckBox(Add<ui::CheckBox>("mitAnzahlCheckBox", {430, 331, 100, 17}, "mit Anzahl")),
      SpeedButton2(Add<ui::Button>("SpeedButton2", {8, 362, 80, 24}, "Handbuch")),
      SpeedButton3(Add<ui::Button>("SpeedButton3", {96, 362, 80, 24}, "Schliessen")),
      SchliessenButton(Add<ui::Button>("SchliessenButton", {470, 362, 80, 25}, "Schlie&ßen")) {
    SetCaption("mehr Lohnarten");
    SetClientSize(560, 440);
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    Add<ui::Label>("", {400, 277, 62, 14}, "Summe");
    SummeLohnartenEdit.SetHint("wird zur Summe der Bruttobezüge addiert");
    SummeLohnartenEdit.SetFontStyle(true);
    SummeLohnartenEdit.SetReadOnly(true);
    SummeLohnartenEdit.SetAlignment(ui::Alignment::Right);
    SummeLohnartenEdit.SetColor(ui::clBtnFace);
    Add<ui::Label>("", {8, 396, 542, 14}, "Schliessen Sie bitte dieses Fenster und klicken Sie dann auf Berechnen");
    Add<ui::Label>("", {8, 412, 542, 14}, "um die Abrechnung durchzuführen und die Daten zu speichern ...");

    for (ui::Button* b : {&SpeedButton1, &SpeedButton4, &SpeedButton2, &SpeedButton3})
        b->SetKind(ui::ButtonKind::Speed);
    SpeedButton1.SetHint("Liste der Codes öffnen");
    SpeedButton2.SetHint("Handbuch");
    SpeedButton3.SetHint("Schliessen");

    OnShow = [this](ui::Control&) { FormShow(); };
    // Every way of closing the window passes through here, so the calculation state matches the
    // rows whenever the window is gone.
    OnClose = [this](ui::Form&, ui::CloseAction&) { BetraegeBerechnen(); };
    SchliessenButton.OnClick = [this](ui::Control&) { SchliessenButtonClick(); };
    SchliessenButton.SetCancel(true);  // Escape
    SpeedButton3.OnClick = [this](ui::Control&) { Close(); };
    // TPersForm::HandlerBinden installs this callback, pointing it at its LohnartenUebernehmen.
    // The check covers a window that has no such callback.
    SpeedButton4.OnClick = [this](ui::Control&) {
        if (VormonatLaden) VormonatLaden();
    };
    SpeedButton2.OnClick = [](ui::Control&) { DokumentOeffnen("QZ_Handbuch.pdf"); };
    SpeedButton1.OnClick = [](ui::Control&) {
        if (HilfeAnzeigen) HilfeAnzeigen("Lohnarten.TXT", "INFO: Lohnarten");
    };
    // HilfeAnzeigen is static and may be installed after construction, so FormShow checks it
    // again, together with VormonatLaden.
    SpeedButton1.SetEnabled(static_cast<bool>(HilfeAnzeigen));
    PersFormLohnarten = this;
}

TPersFormLohnarten::~TPersFormLohnarten() {
    // Clears the global only if it still refers to this instance, so a newer window stays
    // registered.
    if (PersFormLohnarten == this) PersFormLohnarten = nullptr;
}

// Runs on every showing, so callbacks installed after construction enable their buttons.
void TPersFormLohnarten::FormShow() {
    SpeedButton1.SetEnabled(static_cast<bool>(HilfeAnzeigen));
    SpeedButton4.SetEnabled(static_cast<bool>(VormonatLaden));
}

// Runs three passes over the rows. The first writes each amount as quantity times rate, through
// BetragText. The second sums the amount texts just written, so the total uses the displayed
// values. The third adds each amount to the free sum of every flag left unchecked. For example, a
// row of 100 with Lst unchecked and SV and DB,K checked adds 100 to lstFrei only.
void TPersFormLohnarten::BetraegeBerechnen() {
    for (int n = 1; n <= kLohnartenZeilen; ++n) {
        const long double anzahl = StrToFloat(AnzahlEdit(n).Text());
        const long double satz = StrToFloat(SatzEdit(n).Text());
        BetragEdit(n).SetText(BetragText(anzahl * satz));
    }
    long double summe = 0;
    for (int n = 1; n <= kLohnartenZeilen; ++n) summe += StrToFloat(BetragEdit(n).Text());
    SummeLohnartenEdit.SetText(BetragText(summe));
    // Parsed back from the displayed total, so the state holds exactly the figure on screen.
    zustand_.LohnartenSumme = StrToFloat(SummeLohnartenEdit.Text());

    Real48 lstFrei = 0;
    Real48 svFrei = 0;
    Real48 dbKommFrei = 0;
    for (int n = 1; n <= kLohnartenZeilen; ++n) {
        const long double betrag = StrToFloat(BetragEdit(n).Text());
        // An unchecked flag means the row is not liable, so its amount counts as free for that
        // charge.
        if (!LstCheck(n).Checked()) lstFrei = lstFrei + betrag;
        if (!SVCheck(n).Checked()) svFrei = svFrei + betrag;
        if (!DB_KommCheck(n).Checked()) dbKommFrei = dbKommFrei + betrag;
    }
    zustand_.LohnartenLstFrei = lstFrei;
    zustand_.LohnartenSVFrei = svFrei;
    zustand_.LohnartenDBKommFrei = dbKommFrei;
    FreiBetrLabel.SetCaption("(Lst-frei: " + BetragText(lstFrei) + "  SV-frei: " + BetragText(svFrei) +
                             "  DB,Komm-frei: " + BetragText(dbKommFrei) + ")");
}

// Removes every non-digit character as the user types.
void TPersFormLohnarten::CodeEditChange(int n) { CodeEdit(n).SetText(NurZiffern(CodeEdit(n).Text())); }

// Skips the default "0", so an empty row produces no "not available" message. For an unknown code
// the flags are cleared but the text already typed stays, because the text is only overwritten
// when the lookup returned one.
void TPersFormLohnarten::CodeEditExit(int n) {
    const std::string& code = CodeEdit(n).Text();
    if (code == "0") return;
    std::string text;
    bool lst = false, sv = false, dbKomm = false;
    LohnartenKatalog(StrToInt(code), text, lst, sv, dbKomm);
    if (!text.empty()) TextEdit(n).SetText(text);
    LstCheck(n).SetChecked(lst);
    SVCheck(n).SetChecked(sv);
    DB_KommCheck(n).SetChecked(dbKomm);
}

// Normalizes the entry through ZahlText. A lone "-" is the start of a negative number, so no
// amounts are recomputed until more is typed.
void TPersFormLohnarten::ZahlChange(ui::Edit& feld) {
    feld.SetText(ZahlText(feld.Text()));
    if (feld.Text() != "-") BetraegeBerechnen();
}

void TPersFormLohnarten::TextEditExit(int n) { TextEdit(n).SetText(TextZeichenFiltern(TextEdit(n).Text())); }

// Resets Label9 to "von ..." before closing; the close itself then recomputes the sums through
// OnClose.
void TPersFormLohnarten::SchliessenButtonClick() {
    Label9.SetCaption("von ...");
    Close();
}

}  // namespace qz
