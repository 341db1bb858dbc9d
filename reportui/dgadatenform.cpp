/*
 * Builds and runs the DGA grid: 60 edit fields stored column by column, so Feld(spalte, monat)
 * reads Edits[spalte*12 + monat]. The constructor lays out, presets and wires the fields. FormShow
 * fills them first from the saved grid file and then from the per-month print-option files, so a
 * month's file wins over the saved grid. "&OK" checks every field and writes the 60 texts joined
 * by ';', the layout Werte splits again. One grid serves the run through instanz, and the
 * dispatcher reaches it through the DGADaten slot.
 */
#include "reportui/dgadatenform.h"

#include "data/hersteller.h"
#include "data/satzdatei.h"

#include "core/files.h"
#include "core/helpers.h"
#include "core/numconv.h"
#include "data/aktueller_dienstgeber.h"
#include "editions/edition.h"
#include "reportui/druckoptionen.h"
#include "reportui/druoptform.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/shell.h"

namespace qz {
namespace {

void AdresseOeffnen(const char* schluessel) { HerstellerAdresseOeffnen(schluessel); }

// The first grid constructed; later ones never replace it, and the destructor clears it only for
// that same grid, so DGAdatenForm creates a new one once it is gone.
TDGAdatenForm* instanz = nullptr;

constexpr std::array<const char*, 12> kMonatsnamen{"Jänner", "Februar", "März",      "April",   "Mai",      "Juni",
                                                   "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
// Column captions (two lines each).
constexpr std::array<std::array<const char*, 2>, 5> kSpaltentitel{{{"Anzahl der befreiten", "Dienstverhältnisse"},
                                                                   {"Anzahl Abgabepfl.", "Dienstverhältnisse"},
                                                                   {"Beitrag/DN/WO", ""},
                                                                   {"Wochen/Monat", ""},
                                                                   {"Abzug Wochen", ""}}};
constexpr std::array<const char*, 12> kWochenJeMonat{"5", "4", "5", "4", "5", "4", "5", "4", "4", "5", "4", "4"};

// Each index is also the block of twelve Edits the column occupies, e.g. kBeitrag 2 is
// Edit25..Edit36.
constexpr int kBefreit = 0, kPflichtig = 1, kBeitrag = 2, kWochen = 3, kAbzug = 4;

// The values of an option file: each is the text up to the next ';' or the
// end of the file. "&OK" writes the grid they fill anew, so they are read
// only from a file of this one name: one with another name besides is
// refused, naming it, and gives no values, as without the file.
std::vector<std::string> Werte(const std::string& name) {
    const Bytes inhalt = EinstellungsdateiLesen(name);
    const std::string text(inhalt.begin(), inhalt.end());
    std::vector<std::string> werte;
    std::size_t pos = 0;
    // No trimming or quoting: "0;1;;2" gives "0", "1", "", "2"; a trailing ';' adds no empty
    // value, since the loop ends when pos reaches the end, and an empty file gives none.
    while (pos < text.size()) {
        const std::size_t ende = text.find(';', pos);
        if (ende == std::string::npos) {
            werte.push_back(text.substr(pos));
            break;
        }
        werte.push_back(text.substr(pos, ende - pos));
        pos = ende + 1;
    }
    return werte;
}

}  // namespace

std::string DGAOptionenDateiName(std::string_view dienstgeber) {
    std::string name = std::string(dienstgeber) + "DGAOpt.dat";
    // The suffix counts toward the limit: "DGAOpt.dat" has 10 characters, so a 15-character
    // employer name gives 25 and is cut to end in "DGAOpt.d".
    if (name.size() > 23) name.resize(23);
    return name;
}

long double DGAGrenzwert() { return AktuelleEdition().dgaGrenzwert; }

TDGAdatenForm::TDGAdatenForm() : Form("TDGAdatenForm") {
    SetCaption("  DGA-Daten erfassen");
    SetClientSize(680, 480);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBorderStyle(ui::BorderStyle::Dialog);

    // Column s starts at 110 + s*112 pixels (the fifth at 558); month m's row at 58 + m*25
    // (December at 333).
    constexpr int kLinks = 110, kBreite = 96, kAbstand = 112, kOben = 58, kZeile = 25;
    for (int s = 0; s < kSpalten; ++s) {
        const int links = kLinks + s * kAbstand;
        for (int z = 0; z < 2; ++z) {
            Spaltentitel[static_cast<std::size_t>(2 * s + z)] =
                &Add<ui::Label>("Label" + std::to_string(13 + 2 * s + z), {links, 16 + z * 16, kAbstand - 4, 14},
                                kSpaltentitel[static_cast<std::size_t>(s)][static_cast<std::size_t>(z)]);
        }
    }
    for (int m = 0; m < kMonate; ++m) {
        const int oben = kOben + m * kZeile;
        Add<ui::Label>("Label" + std::to_string(m + 1), {16, oben + 4, 88, 14},
                       kMonatsnamen[static_cast<std::size_t>(m)]);
        for (int s = 0; s < kSpalten; ++s) {
            // nummer counts down each column: spalte 2, monat 0 gives 25, so Edit25 sits at
            // Edits[24], the slot Feld(2, 0) reads.
            const int nummer = s * kMonate + m + 1;
            Edits[static_cast<std::size_t>(nummer - 1)] =
                &Add<ui::Edit>("Edit" + std::to_string(nummer), {kLinks + s * kAbstand, oben, kBreite, 21});
        }
    }
    // The fields are filled column by column so that the tab order runs
    // down each column.
    for (std::size_t i = 0; i < Edits.size(); ++i) Edits[i]->SetTabOrder(static_cast<int>(i));

    // Presets are set before OnChange is wired below, so they pass through neither FeldChange's
    // filter nor its copying.
    for (int m = 0; m < kMonate; ++m) {
        Feld(kBefreit, m).SetText("0");
        Feld(kPflichtig, m).SetText("1");
        Feld(kBeitrag, m).SetText("2");
        Feld(kWochen, m).SetText(kWochenJeMonat[static_cast<std::size_t>(m)]);
        Feld(kAbzug, m).SetText("0");
    }
    for (int z = 0; z < 2; ++z) {
        Spaltentitel[static_cast<std::size_t>(2 * kBeitrag + z)]->SetHint(
            "pro Dienstverhältnis und angefangener Woche");
        Spaltentitel[static_cast<std::size_t>(2 * kAbzug + z)]->SetHint(
            "abzüglich Wochen für die DGA entfällt (z.B. DN erst in der 3. Woche eigestellt...)");
    }
    for (int m = 0; m < kMonate; ++m) {
        for (int s = 0; s < kSpalten; ++s) {
            Feld(s, m).OnChange = [this, s, m](ui::Control&) { FeldChange(s, m); };
        }
    }
    for (int m = 0; m < 3; ++m) {
        ui::Edit& feld = Feld(kBeitrag, m);
        feld.OnExit = [&feld](ui::Control&) { StrToFloat(feld.Text()); };
    }

    Label23.SetFontColor(ui::clRed);
    Label23.SetHint("tragen Sie den neuen Wert in das Feld \"Beitrag\" ein");
    for (ui::Label* l : {&Label25, &Label26}) {
        l->SetFontStyle(false, false, true);
        l->SetFontColor(ui::clBlue);
        l->SetHint("klicken Sie um den Link zu öffnen");
    }
    Label25.OnClick = [](ui::Control&) { AdresseOeffnen(kDGAInformationSchluessel); };
    Label26.OnClick = [](ui::Control&) { AdresseOeffnen(kDGAErklaerungSchluessel); };
    weiterButton.OnClick = [this](ui::Control&) { weiterButtonClick(); };
    SpeichernButton.OnClick = [this](ui::Control&) { weiterButtonClick(); };
    HilfeButton.OnClick = [this](ui::Control&) { HilfeButtonClick(); };
    SpeichernButton.Hide();
    HilfeButton.Hide();
    OnShow = [this](ui::Control&) { FormShow(); };
    if (!instanz) instanz = this;
}

TDGAdatenForm::~TDGAdatenForm() {
    if (instanz == this) instanz = nullptr;
}

DGAFeldtexte TDGAdatenForm::Feldtexte() const {
    DGAFeldtexte t;
    // Index i of the result is Edit(i+1): 0..11 exempt, 12..23 liable, 24..35 amount, 36..47
    // weeks, 48..59 deduction.
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = Edits[i]->Text();
    return t;
}

// The January field keeps only what its column allows; a month of the
// first three columns (before December) is copied into the later months.
void TDGAdatenForm::FeldChange(int spalte, int monat) {
    ui::Edit& feld = Feld(spalte, monat);
    if (monat == 0) feld.SetText(spalte == kBeitrag ? ZahlText(feld.Text()) : NurZiffern(feld.Text()));
    // Weeks and deduction never copy, nor does December; typing "3" into April's amount sets May
    // to December to "3", overwriting what they held.
    if (spalte > kBeitrag || monat == kMonate - 1) return;
    const std::string text = feld.Text();
    for (int m = monat + 1; m < kMonate; ++m) Feld(spalte, m).SetText(text);
}

void TDGAdatenForm::FormShow() {
    Label24.SetCaption(kGrenzwertText + BetragText(DGAGrenzwert()));

    const std::string gespeichert = DGAOptionenDateiName(AktuellerDienstgeber);
    if (DateiExistiert(gespeichert)) {
        const std::vector<std::string> werte = Werte(gespeichert);
        // A file with more than 60 values wraps round, value 61 landing in Edit1 again; a shorter
        // file leaves the other fields as they were.
        for (std::size_t i = 0; i < werte.size(); ++i) Edits[i % Edits.size()]->SetText(werte[i]);
    }

    // Without the options form there is no report year, so only the saved grid is loaded.
    if (!DruOptFormVorhanden()) return;
    const std::string jahr = DruOptForm().AbfrageJahrEdit.Text();
    // The file holds levy-liable, weeks, deduction, amount, exempt.
    constexpr std::array<int, 5> kReihenfolge{kPflichtig, kWochen, kAbzug, kBeitrag, kBefreit};
    for (int m = 0; m < kMonate; ++m) {
        const std::string name = DGADruckOptionenDateiName(AktuellerDienstgeber, jahr, IntToStr(m + 1));
        if (!DateiExistiert(name)) continue;
        const std::vector<std::string> werte = Werte(name);
        // A month file's first value goes into the liable column, the second into weeks, and so on
        // per kReihenfolge; values past the fifth are ignored.
        for (std::size_t i = 0; i < werte.size() && i < kReihenfolge.size(); ++i) {
            Feld(kReihenfolge[i], m).SetText(werte[i]);
        }
    }
}

void TDGAdatenForm::weiterButtonClick() {
    // A text that is not a number would stop the report later, and a ';'
    // in it would shift every later value of the saved line.
    for (int s = 0; s < kSpalten; ++s) {
        for (int m = 0; m < kMonate; ++m) {
            ui::Edit& feld = Feld(s, m);
            long double wert = 0;
            // The first failing field, in column order, stops the save; the grid stays open with
            // nothing written and focus on that field.
            if (TryStrToFloat(feld.Text(), wert)) continue;
            const auto& titel = kSpaltentitel[static_cast<std::size_t>(s)];
            std::string spalte = titel[0];
            // The second caption line is added only when set: column 0 reads "Anzahl der befreiten
            // Dienstverhältnisse", column 2 just "Beitrag/DN/WO".
            if (*titel[1]) spalte += std::string(" ") + titel[1];
            Dialog().Meldung("Im Feld \"" + spalte + "\" für " + kMonatsnamen[static_cast<std::size_t>(m)] +
                             " steht \"" + feld.Text() + "\". Bitte geben Sie eine Zahl ein!");
            feld.SetFocus();
            return;
        }
    }
    std::string zeile;
    // Joined in Edits order, the order FormShow reads back through Werte, so both sides must keep
    // column-by-column order.
    for (std::size_t i = 0; i < Edits.size(); ++i) {
        if (i > 0) zeile += ';';
        zeile += Edits[i]->Text();
    }
    DateiErsetzen(DGAOptionenDateiName(AktuellerDienstgeber), zeile);
    Close();
}

void TDGAdatenForm::HilfeButtonClick() {
    Dialog().Meldung(
        "Entrichtung der Abgabe: für einen Monat bis zum 15. des darauf folgenden Monats - Abgabe der "
        "Dienstgeberabgabeerklärung: bis zum 31. März des darauf folgenden Kalenderjahres");
}

TDGAdatenForm& DGAdatenForm() { return instanz ? *instanz : ui::Anwendung().CreateForm<TDGAdatenForm>(); }

void DGADatenRegistrieren() {
    // With zeigen false FormShow does not run and no file is read: the texts are whatever the
    // fields hold at that moment.
    BerichtsprozedurenRegister().DGADaten = [](bool zeigen) {
        TDGAdatenForm& f = DGAdatenForm();
        if (zeigen) f.ShowModal();
        return f.Feldtexte();
    };
}

}  // namespace qz
