#pragma once
// The annual wage slips of one employer and one period as two ELDA files:
// "<employer>...BG" in the folder "ELDA" for the social insurance (records
// "40"/"42") and "<employer>...LF" for the tax office (records "I1" and
// "L1", see lohnzettel_finanz.h), plus the empty "<employer>.ELZ".
#include <string>
#include <string_view>

#include "data/abrechnungssatz.h"
#include "data/personalsatz.h"

namespace qz {

// The kind of wage slip chosen in the options dialog.
enum class LohnzettelArt { Lohnzettel, Storno, Fehlerindikator };

inline constexpr const char* kLohnzettelArtStorno = "Storno Lohnzettel, Korrektur";
inline constexpr const char* kLohnzettelArtFehlerindikator =
    "Fehlerindikator = LZ Finanz ohne Fehlerhinweis übernehmen";

// From the text of the kind combo box (anything unknown: a plain wage slip).
LohnzettelArt LohnzettelArtAusText(std::string_view text);
// "", "_STO" or "_FI".
std::string LohnzettelArtSuffix(LohnzettelArt art);

// The annual sums of one employee, each the sum of the rounded amounts of
// the payroll records in file order.
struct LohnzettelSummen {
    long double brutto = 0;
    long double svGrundlage = 0;
    long double svGrundlageSZ = 0;
    long double fiktiveBMG = 0;
    long double sonderzahlung = 0;
    long double svAbzuege = 0;
    long double svDN = 0;
    long double svDNSZ = 0;
    long double sonstFreibetraege = 0;
    long double sachbezuege = 0;
    long double szSVfrei = 0;
    long double sonstSZ = 0;
    long double sonstSZSV = 0;
    long double sonstLst = 0;
    long double lstGesamt = 0;
    long double sechstelUeberschreitung = 0;
    long double freibetragMitteilung = 0;
    long double pendler = 0;
    long double spesen = 0;
    long double bmvg = 0;
    long double bmvgUngerundet = 0;
    long double bmvgUebertragung = 0;
    long double auslPension = 0;
    long double landarbeiter = 0;
    long double sonstSteuerfrei = 0;
    long double auslandstaetigkeit = 0;
    long double freiwillig = 0;
    long double teilentgelt = 0;
    long double tageTeilentgelt = 0;

    // The months with a severance-fund contribution (12 and 0 while none).
    int bmvgVon = 12;
    int bmvgBis = 0;

    void Addieren(const Abrechnungssatz& r);
};

// The months of the social-insurance record after the overrides of the
// options dialog.
struct LohnzettelSVMonate {
    int svVon = 0;
    int svBis = 0;
    int bmvgVon = 0;
    int bmvgBis = 0;
};
// svVonText / svBisText: the texts of SVvonEdit and SVbisEdit; an empty text
// keeps the payroll months.
LohnzettelSVMonate LohnzettelSVMonateBestimmen(int ersterMonat, int letzterMonat, const LohnzettelSummen& s,
                                               std::string_view svVonText, std::string_view svBisText);

// The social-insurance record "40" ("42" for a cancellation), 450
// characters without line end.
std::string LohnzettelSVSatz(int laufendeNummer, LohnzettelArt art, const Personalsatz& dn,
                             const LohnzettelSummen& s, const LohnzettelSVMonate& m, int jahr);

// The file names (relative to the working folder) for the options dialog's
// current texts.
struct LohnzettelDateinamen {
    std::string sv;
    std::string finanz;
    std::string elz;
};
LohnzettelDateinamen LohnzettelDateinamenBilden(std::string_view dienstgeber, LohnzettelArt art, bool ausland,
                                                bool mbgmModus);

// The report procedure: (base, "ABR", first day, from month, last day, to
// month, year, personnel filter 0 = all, foreign work only). Earlier files
// of the pair's names are removed before anything is read; the pair is
// written whole or not at all. A payroll or employee file that cannot be
// read ends the run with one message naming it and saying that no ELDA
// file was made, without the folder offer.
void ELDALohnzettelErstellen(const std::string& baseName, const std::string& ext, int vonTag, int vonMonat, int bisTag,
                             int bisMonat, int jahr, int personalNrFilter, bool mitAuslandstaetigkeit);

}  // namespace qz
