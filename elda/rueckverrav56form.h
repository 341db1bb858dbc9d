#pragma once
// `TRueckVerrAV56Form` ("Rückverrechnung geringf. DN C14"): the bases of a
// one-time refund of contributions for marginal employees, by contribution
// group. The contribution statement reads the twelve fields while the
// options dialog's "Rückverrechnung C14 geringf. DN" is ticked. The values
// live as long as the run; they are never saved.
#include <array>
#include <string>

#include "ui/form.h"

namespace qz {

class TRueckVerrAV56Form : public ui::Form {
public:
    TRueckVerrAV56Form();
    ~TRueckVerrAV56Form() override;

    // Arial 11 pixels high, set before the controls are added so that they
    // take it over.
    static ui::Font Schrift();

private:
    bool schriftGesetzt_ = (SetFont(Schrift()), true);

public:
    ui::Label& Label1 = Add<ui::Label>("Label1", {16, 10, 410, 14},
                                       "Erfassen Sie hier die Beitragsgrundlagen zur Rückverrechnung ...");
    ui::Label& Label2 = Add<ui::Label>("Label2", {16, 40, 90, 14}, "Beitragsgruppe");
    ui::Label& Label3 = Add<ui::Label>("Label3", {120, 40, 140, 14}, "Allgem. Beitragsgrundlage");
    ui::Label& Label4 = Add<ui::Label>("Label4", {270, 40, 160, 14}, "Beitragsgrundlage Sonderzahlung");

    ui::Label& C14Label = Add<ui::Label>("C14Label", {16, 64, 60, 14}, "C14");
    ui::Edit& N15gLfdEdit = Add<ui::Edit>("N15gLfdEdit", {120, 60, 100, 21}, "0");
    ui::Edit& N15gSZEdit = Add<ui::Edit>("N15gSZEdit", {270, 60, 100, 21}, "0");
    ui::Label& N25gLabel = Add<ui::Label>("N25gLabel", {16, 88, 60, 14}, "N25g");
    ui::Edit& N25gLfdEdit = Add<ui::Edit>("N25gLfdEdit", {120, 84, 100, 21}, "0");
    ui::Edit& N25gSZEdit = Add<ui::Edit>("N25gSZEdit", {270, 84, 100, 21}, "0");
    ui::Label& N15mLabel = Add<ui::Label>("N15mLabel", {16, 112, 60, 14}, "N15m");
    ui::Edit& N15mLfdEdit = Add<ui::Edit>("N15mLfdEdit", {120, 108, 100, 21}, "0");
    ui::Edit& N15mSZEdit = Add<ui::Edit>("N15mSZEdit", {270, 108, 100, 21}, "0");
    ui::Label& N25mLabel = Add<ui::Label>("N25mLabel", {16, 136, 60, 14}, "N25m");
    ui::Edit& N25mLfdEdit = Add<ui::Edit>("N25mLfdEdit", {120, 132, 100, 21}, "0");
    ui::Edit& N25mSZEdit = Add<ui::Edit>("N25mSZEdit", {270, 132, 100, 21}, "0");
    ui::Label& N15nLabel = Add<ui::Label>("N15nLabel", {16, 160, 60, 14}, "N15n");
    ui::Edit& N15nLfdEdit = Add<ui::Edit>("N15nLfdEdit", {120, 156, 100, 21}, "0");
    ui::Edit& N15nSZEdit = Add<ui::Edit>("N15nSZEdit", {270, 156, 100, 21}, "0");
    ui::Label& N25nLabel = Add<ui::Label>("N25nLabel", {16, 184, 60, 14}, "N25n");
    ui::Edit& N25nLfdEdit = Add<ui::Edit>("N25nLfdEdit", {120, 180, 100, 21}, "0");
    ui::Edit& N25nSZEdit = Add<ui::Edit>("N25nSZEdit", {270, 180, 100, 21}, "0");

    ui::Label& Label5 =
        Add<ui::Label>("Label5", {16, 214, 410, 14}, "Die Rückverrechnung erfolgt nur einmalig, die Beträge");
    ui::Label& Label6 =
        Add<ui::Label>("Label6", {16, 230, 410, 14}, "werden beim Beenden des Programms auf 0 zurückgesetzt!");
    ui::Button& Button1 = Add<ui::Button>("Button1", {336, 244, 90, 25}, "Schließen");
    ui::StatusBar& StatusBar1 = Add<ui::StatusBar>("StatusBar1", {0, 274, 442, 19});

    void Button1Click() { Close(); }
    // Each field keeps only a number text (ZahlTextSicher).
    void N15gLfdEditChange() { Bereinigen(N15gLfdEdit); }
    void N25gLfdEditChange() { Bereinigen(N25gLfdEdit); }
    void N15mLfdEditChange() { Bereinigen(N15mLfdEdit); }
    void N25mLfdEditChange() { Bereinigen(N25mLfdEdit); }
    void N15nLfdEditChange() { Bereinigen(N15nLfdEdit); }
    void N25nLfdEditChange() { Bereinigen(N25nLfdEdit); }
    void N15gSZEditChange() { Bereinigen(N15gSZEdit); }
    void N25gSZEditChange() { Bereinigen(N25gSZEdit); }
    void N15mSZEditChange() { Bereinigen(N15mSZEdit); }
    void N25mSZEditChange() { Bereinigen(N25mSZEdit); }
    void N15nSZEditChange() { Bereinigen(N15nSZEdit); }
    void N25nSZEditChange() { Bereinigen(N25nSZEdit); }

    struct Zeile {
        const char* code;       // "C14", "N25g", ...
        long double satz;       // refund rate, percent
        ui::Edit* allgemein;    // general basis
        ui::Edit* sonder;       // special-payment basis
    };
    // The six rows in the order the statement reads them.
    std::array<Zeile, 6> Zeilen();

private:
    static void Bereinigen(ui::Edit& feld);
};

// The dialog of the run (created on first use when there is none).
TRueckVerrAV56Form& RueckVerrAV56Form();
bool RueckVerrAV56FormVorhanden();
// Shows the dialog modally; the options dialog's "..." calls it.
void RueckVerrAV56FormZeigen();

}  // namespace qz
