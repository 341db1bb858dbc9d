#pragma once
// The frame every ELDA file shares: text records of fixed layout that begin
// with the 20-character prefix, the header record "00" first and the
// trailer record "99" last (without a line end), the file in the folder
// "ELDA" of the working folder, its name parts, and afterwards the offer to
// open that folder.
//
// A writer:
//   ELDADatei datei(name, kELDAmBGM, Dienstgeberdaten.DGVersTraegerCode, testdaten);
//   datei.Satz("01", rumpf);   // prefix with the next running number + rumpf
//   datei.Abschliessen();       // trailer, then the file goes to disk whole
//   ELDAOrdnerAnbieten(kELDAFragemBGM, datei.Name());
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace qz {

// What a file kind puts into its header and trailer.
struct ELDADateiart {
    std::string art;            // position 23 of the header: "MB", "BG", ...
    std::string code;           // position 150 of the header: "01", "10", ...
    int satzlaenge = 0;         // length of header and trailer
    std::string codeAlteForm;   // the code in the previous header layout (empty: the same)
    bool versionEinsAlteForm = false;  // previous header layout: "1" in the version field
};

extern const ELDADateiart kELDAmBGM;                    // ".mBGM"
extern const ELDADateiart kELDALohnzettelSV;            // ".BG"
extern const ELDADateiart kELDALohnzettelFinanz;        // ".LF"
extern const ELDADateiart kELDABeitragsnachweisung;     // ".BN"
extern const ELDADateiart kELDAVersichertenmeldung;     // ".VM"
extern const ELDADateiart kELDAVersichertenmeldungRed;  // ".VR"

// The sender field of the tax-office wage slip file.
inline constexpr const char* kELDAAbsenderFinanz = "94";
// The folder of the ELDA files, relative to the working folder.
inline constexpr const char* kELDAOrdner = "ELDA";
// The system's separator between a folder and what it holds: the ELDA
// files' names and the folder offered are shown with it.
#ifdef _WIN32
inline constexpr char kELDATrenner = '\\';
#else
inline constexpr char kELDATrenner = '/';
#endif

// The questions after writing (ELDAOrdnerAnbieten).
extern const std::string kELDAFragemBGM;
extern const std::string kELDAFrageLohnzettel;
extern const std::string kELDAFrageBeitragsnachweisung;
extern const std::string kELDAFrageVersichertenmeldung;
extern const std::string kELDAPfadZuLang;
// What a writer says instead of offering the folder when its run stopped
// before the file was complete.
extern const std::string kELDAKeineDatei;

// Text field: left-aligned, blank-filled, cut to its first characters;
// control characters (CR, LF, TAB, NUL, ...) are written as blanks.
std::string ELDATextfeld(std::string_view text, int breite);
// Number-text field: right-aligned, '0'-filled on the left, cut to its
// first characters; control characters are written as blanks.
std::string ELDANummernfeld(std::string_view text, int breite);
// A whole number as a number-text field.
std::string ELDANummer(std::int64_t wert, int breite);
// An empty field: `breite` blanks.
inline std::string ELDALeer(int breite) { return std::string(static_cast<std::size_t>(breite), ' '); }

// Positions 1 to 20 of every record: record type, running number, "ED",
// the employer's DGDvrNummer as sender number, and the sender field (the
// employer's carrier code, or "94" for the tax-office file).
std::string ELDASatzkopf(std::string_view satzart, int laufendeNummer, std::string_view absenderFeld);
// The header record "00" (running number 1) of a file kind, from the
// employer data, the creation date and the current time.
std::string ELDAKopfsatz(const ELDADateiart& art, std::string_view absenderFeld, bool testdaten);
// The trailer record "99": running number and count are the number of
// records in the file, header and trailer included.
std::string ELDAEndesatz(const ELDADateiart& art, std::string_view absenderFeld, int anzahlSaetze);
// "brelixon Vers. " and the version text, blank-filled and cut to 30: the
// software field of the body records.
std::string ELDASoftwareFeld();

// Name parts. The period part: the year text as typed, then the two month
// texts, each '0'-filled on the left and cut to 2.
std::string ELDAPeriodenteil(std::string_view jahr, std::string_view monatVon, std::string_view monatBis);
// "_DN" and the personnel-number text as typed; empty for "" and "0".
std::string ELDAPersNrTeil(std::string_view persNr);
// The name of the ELDA file `name` in the folder "ELDA" of the working
// folder: "ELDA", the system's separator, `name`.
std::string ELDADateiname(std::string_view name);
// Both from the report options dialog.
std::string ELDAPeriodenteilAusOptionen();
std::string ELDAPersNrTeilAusOptionen();

// Creates the folder "ELDA" in the working folder when it is missing
// (OrdnerAnlegen: EInOutError naming the folder and why).
void ELDAOrdnerSicherstellen();

// One ELDA file being written. The constructor makes sure of the folder,
// removes an older file of that name for good, so that not even a crash
// brings it back (EInOutError when it cannot), and starts with the header;
// records are gathered in order and the file goes to disk only in
// Abschliessen. A run that stops early therefore leaves no
// file of that name: neither a half-written one nor an earlier run's
// complete one that could be taken for this run's.
class ELDADatei {
public:
    ELDADatei(std::string name, const ELDADateiart& art, std::string absenderFeld, bool testdaten);

    // The running number the next record gets.
    int NaechsteNummer() const { return anzahl_ + 1; }
    // Room for `saetze` more records of the file's length (when known
    // beforehand, the content is not copied as it grows).
    void Reservieren(std::size_t saetze);
    // Writes the prefix of `satzart` with the next running number followed
    // by `rumpf` (positions 21 on) and CR LF.
    void Satz(std::string_view satzart, std::string_view rumpf);
    // Writes a complete record as it is (the caller built its prefix with
    // NaechsteNummer()), followed by CR LF. A control character inside the
    // record is written as a blank, so each record stays one line.
    void Zeile(std::string_view satz);
    // Appends the trailer without a line end and writes the file; raises
    // EInOutError when it cannot be written.
    void Abschliessen();
    // The files of one run that belong together, finished as one: each as
    // Abschliessen does, all written with one flush of their folder, or,
    // when one cannot be written, none of them left (EInOutError).
    static void Abschliessen(std::initializer_list<ELDADatei*> dateien);

    const std::string& Name() const { return name_; }
    const std::string& AbsenderFeld() const { return absender_; }
    int Anzahl() const { return anzahl_; }

private:
    std::string name_;
    ELDADateiart art_;
    std::string absender_;
    std::string inhalt_;
    int anzahl_ = 0;
    bool abgeschlossen_ = false;
};

// Removes an earlier file of that name for good, so that not even a crash
// brings it back; EInOutError when it stays. A writer does so before it
// reads anything: a run that stops leaves no file of that name that could
// be taken for this run's.
void ELDAFruehereDateiEntfernen(const std::string& name);

// The payroll file `abrDatei`, then the employee file `perDatei` probed
// (DateiVerfuegbar): the message for the first one that cannot be read now
// (missing, or held or refused by another program), naming it; empty when
// both can be read.
std::string ELDADateienPruefen(std::string_view abrDatei, std::string_view perDatei);

// `grund` (when not empty) and kELDAKeineDatei, as one message text.
std::string ELDAKeineDateiText(std::string_view grund);
// Shows ELDAKeineDateiText: the end of a run that wrote no file.
void ELDAKeineDateiMelden(std::string_view grund = {});
// Inside a catch block of a writer's run: raises the error being handled
// again, of the same kind (conversion, I/O or other Fehler), with
// kELDAKeineDatei added to its text; other exceptions pass unchanged.
[[noreturn]] void ELDAAbbruchWeitergeben();

// The folder that holds the ELDA file `datei` (a name as the writers give
// it, "ELDA" and the name, relative to the working folder, or a full path;
// '\\' and '/' both separate) as a full path written with the system's
// separator (kELDATrenner).
std::string ELDAOrdnerDerDatei(std::string_view datei);

// Asks `frage` (Yes/No); on Yes shows `hinweis` (when not empty), then opens
// the folder that holds `datei` (ELDAOrdnerDerDatei) in the file manager,
// or, for a path of more than 79 characters, names it in a message so that
// the user opens it by hand.
void ELDAOrdnerAnbieten(const std::string& frage, std::string_view datei, const std::string& hinweis = {});

}  // namespace qz
