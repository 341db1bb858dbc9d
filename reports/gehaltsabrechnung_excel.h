#pragma once
// The pay slip in the layout of "Export für Excel": the same slips as the
// text layout with columns separated by ';' (labels in the first column,
// amounts in later ones, blank padding of the amounts kept), so that the
// CSV copy of the report file opens as a sheet. No rules, a fixed address
// spacing, no contribution-basis lines.
#include "data/abrechnungssatz.h"
#include "data/dienstgebersatz.h"
#include "data/personalsatz.h"
#include "reports/berichtsrahmen.h"

namespace qz {

// Holiday and time accounts of the employee: change in the month, balance
// up to the month.
struct LohnzettelKonten {
    long double urlaubMonat = 0;
    long double urlaubGesamt = 0;
    long double zeitMonat = 0;
    long double zeitGesamt = 0;
};

// Running sums of the employee's slips printed so far.
struct LohnzettelSummen {
    long double brutto = 0;
    long double sv = 0;
    long double lohnsteuer = 0;
    long double netto = 0;
    long double auszahlung = 0;
};

struct ExcelLohnzettelArt {
    bool ersterZettel = false;  // the first slip of the report: no form feed in front
    bool adresse = false;       // the employer and address head (main payroll, or an
                                // employee's partial payroll stored before the main one)
    bool mbgm = false;          // group line "Beschäftigtengruppe"
    bool ausgabe2017 = false;   // partial and sums titles of 2017, no day range, no mBGM
};

// Writes the slip of payroll `r` of employee `p`; `summen` null: no sums
// block. Expenses and advance texts are read from SpesenTextDatei and
// VorschussTextDatei when they pass DateiVerfuegbar.
void ExcelLohnzettelSchreiben(Berichtsdatei& aus, const DienstgeberTexte& dg, const Personalsatz& p,
                              const Abrechnungssatz& r, const LohnzettelKonten& konten,
                              const LohnzettelSummen* summen, const ExcelLohnzettelArt& art);

}  // namespace qz
