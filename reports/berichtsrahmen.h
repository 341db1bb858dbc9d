#pragma once
// What every text report shares: the report text file written line by line
// (CR LF, Windows-1252, a form feed at the start of a line that begins a new
// page or employee), amounts in fixed columns, the probes of the employee
// and payroll files with their messages.
//
// Amount columns: an amount written as (w, d) is rounded to d decimals
// (halves away from zero), written with a decimal point and without
// thousands separator, right-aligned in w characters; a longer number is
// written in full and pushes the rest of the line to the right.
#include <memory>
#include <string>
#include <string_view>

namespace qz {

class NeueDatei;

// (w, d): "1234567.89" for (1234567.891, 12, 2) with two blanks in front.
std::string BetragSpalte(long double wert, int breite, int stellen);
// The same appended to `zeile`.
void BetragSpalteAnhaengen(std::string& zeile, long double wert, int breite, int stellen);
// (w): an integer right-aligned in w characters (longer ones in full).
std::string ZahlSpalte(long long wert, int breite);
// The text filled with blanks on the right to at least `breite` characters;
// a longer text is kept whole. Control characters (CR, LF, TAB, NUL, ...)
// are written as blanks in both column helpers, so a field never breaks
// or pushes its line.
std::string Aufgefuellt(std::string_view text, int breite);
// The text right-aligned in `breite` characters; a longer text is kept whole.
std::string Rechtsbuendig(std::string_view text, int breite);

// The report text file `BerichtsdateiName`, written anew line by line
// through the one write path (a fresh temporary renamed over the file, so a
// link at the name is replaced, never followed). Schliessen puts it in
// place; a report that ends early with an error puts the lines written so
// far in place when the Berichtsdatei is destroyed.
class Berichtsdatei {
public:
    // EInOutError when the file cannot be created.
    Berichtsdatei();
    ~Berichtsdatei();
    Berichtsdatei(const Berichtsdatei&) = delete;
    Berichtsdatei& operator=(const Berichtsdatei&) = delete;

    // The text and CR LF.
    void Zeile(std::string_view text = {});
    // The text without line end.
    void Text(std::string_view text);
    // A line holding only a form feed.
    void Seitenwechsel();
    // Closes the file; EInOutError when the content could not be written.
    void Schliessen();

private:
    // The lines gather in `puffer_` and go to the file a block at a time,
    // and when the file closes or the report ends early.
    static constexpr std::size_t kPuffergroesse = 1 << 16;
    void Leeren();

    std::unique_ptr<NeueDatei> datei_;
    std::string puffer_;
    bool fehler_ = false;
};

// "<AktuellerDienstgeber>.PER": the employee file every report reads.
std::string BerichtsPersonaldatei();

// The outcome of the probes: which file cannot be read now, and its name.
struct Dateipruefung {
    enum Ergebnis { Verfuegbar, AbrechnungsdateiFehlt, PersonaldateiFehlt };
    Ergebnis ergebnis = Verfuegbar;
    std::string datei;  // the file that cannot be read; empty when Verfuegbar

    friend bool operator==(const Dateipruefung& p, Ergebnis e) { return p.ergebnis == e; }
};
// Probes the payroll file "<base>.<suffix>", then the employee file, with
// DateiVerfuegbar (missing and held files both fail); shows nothing.
Dateipruefung BerichtsdateienPruefen(std::string_view base, std::string_view suffix);
// The same probes; a failed one is shown as DateipruefungMelden shows it.
// True when both files are available.
bool BerichtsdateienVerfuegbar(std::string_view base, std::string_view suffix);
// A failed probe ends the report: its message naming the file
// (MeldungDateiVerwendet, as every in-use message), then ui::StillerAbbruch,
// so that no report is shown or offered after it and nothing is computed
// without the file. Nothing for Verfuegbar.
void DateipruefungMelden(const Dateipruefung& ergebnis);

// mBGM mode of the reports: MbgmModusAktiv() (editions/edition.h).
bool MbgmModus();

}  // namespace qz
