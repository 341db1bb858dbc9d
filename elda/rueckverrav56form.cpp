/*
 * Builds the C14 refund dialog. The constructor hides every row except C14, orders the tab stops
 * row by row and makes each edit clean its own text on change. The font comes from a header member
 * initialiser that runs before the controls are added. One instance per run is kept in instanz:
 * RueckVerrAV56Form returns it, or has the application create one, which registers itself in its
 * constructor.
 */
#include "elda/rueckverrav56form.h"

#include "core/helpers.h"
#include "ui/application.h"

namespace qz {
namespace {

// The first form constructed. Its destructor clears it, so the next call creates a new form.
TRueckVerrAV56Form* instanz = nullptr;

}  // namespace

TRueckVerrAV56Form::TRueckVerrAV56Form() : Form("TRueckVerrAV56Form") {
    SetCaption("Rückverrechnung geringf. DN C14");
    SetClientSize(442, 293);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBorderStyle(ui::BorderStyle::Dialog);
    Label1.SetFontColor(ui::clNavy);
    Label5.SetFontColor(ui::clNavy);
    Label6.SetFontColor(ui::clNavy);
    Button1.SetFontStyle(true);

    // Only the C14 row is offered; the others stay at "0".
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &N25gLabel, &N25gLfdEdit, &N25gSZEdit, &N15mLabel, &N15mLfdEdit, &N15mSZEdit, &N25mLabel,
             &N25mLfdEdit, &N25mSZEdit, &N15nLabel, &N15nLfdEdit, &N15nSZEdit, &N25nLabel, &N25nLfdEdit,
             &N25nSZEdit})
        c->SetVisible(false);

    // Tab order follows Zeilen: the general edit of each row, then its special-payment edit,
    // hidden rows included. Six rows take indexes 0 to 11, so the close button gets 12.
    int reihenfolge = 0;
    for (const Zeile& z : Zeilen()) {
        z.allgemein->SetTabOrder(reihenfolge++);
        z.sonder->SetTabOrder(reihenfolge++);
        ui::Edit* a = z.allgemein;
        ui::Edit* s = z.sonder;
        a->OnChange = [a](ui::Control&) { Bereinigen(*a); };
        s->OnChange = [s](ui::Control&) { Bereinigen(*s); };
    }
    Button1.SetTabOrder(reihenfolge);
    Button1.OnClick = [this](ui::Control&) { Button1Click(); };
    if (!instanz) instanz = this;
}

ui::Font TRueckVerrAV56Form::Schrift() {
    ui::Font f;
    f.name = "Arial";
    f.height = 11;
    return f;
}

TRueckVerrAV56Form::~TRueckVerrAV56Form() {
    if (instanz == this) instanz = nullptr;
}

// Row C14 reads the N15g edits, which are shown under the C14 label.
std::array<TRueckVerrAV56Form::Zeile, 6> TRueckVerrAV56Form::Zeilen() {
    return {{
        {"C14", 0.1L, &N15gLfdEdit, &N15gSZEdit},
        {"N25g", 6.0L, &N25gLfdEdit, &N25gSZEdit},
        {"N15m", 3.0L, &N15mLfdEdit, &N15mSZEdit},
        {"N25m", 3.0L, &N25mLfdEdit, &N25mSZEdit},
        {"N15n", 3.0L, &N15nLfdEdit, &N15nSZEdit},
        {"N25n", 3.0L, &N25nLfdEdit, &N25nSZEdit},
    }};
}

// Writes back only when ZahlTextSicher changed the text, so a field that is already clean is not
// set again.
void TRueckVerrAV56Form::Bereinigen(ui::Edit& feld) {
    const std::string sicher = ZahlTextSicher(feld.Text());
    if (sicher != feld.Text()) feld.SetText(sicher);
}

TRueckVerrAV56Form& RueckVerrAV56Form() {
    return instanz ? *instanz : ui::Anwendung().CreateForm<TRueckVerrAV56Form>();
}

bool RueckVerrAV56FormVorhanden() { return instanz != nullptr; }

void RueckVerrAV56FormZeigen() { RueckVerrAV56Form().ShowModal(); }

}  // namespace qz
