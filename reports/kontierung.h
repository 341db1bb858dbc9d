#pragma once
// Account-assignment proposals of the booking list, the monthly statement
// of wage tax, DB, DZ and municipal tax, the printed mBGM and the printed
// contribution statement.
//
// The companion tool "Buchvorschlag.exe" keeps a set of files beside the
// program: "K_QZ.ini" (section "K_QZ", keys "edit1" to "edit21": the account
// numbers) and the legends "K_LG.txt" (booking list), "K_LDDK.txt" (monthly
// statement) and "K_BN.txt" (mBGM, contribution statement). We only read
// them. When the set is missing, each output prints the built-in accounts.
//
// Where the files are looked for:
//  - the presence test probes the five names in the working folder;
//  - the account numbers are read from "K_QZ.ini" in the folder of the
//    program file (ProgrammOrdner(), the folder of
//    ui::Anwendung().ExeName()); with no program file known, in the working
//    folder. Both are the same folder when the program runs in its own one.
//  - the legends are copied from the working folder.
// Names are matched without regard to case, as the files come from a tool
// that does not care about it ("K_LDDK.txt" and "K_LDDK.TXT" are one file).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qz {

class Berichtsdatei;

inline constexpr const char* kKontierungIni = "K_QZ.ini";
inline constexpr const char* kKontierungAbschnitt = "K_QZ";
inline constexpr const char* kBuchvorschlagProgramm = "Buchvorschlag.exe";

// A small reader of INI text: "[section]" lines and "key=value" lines.
// Section and key names compare without regard to ASCII case; blanks and
// tabs around names and values are dropped, as are one pair of matching
// quotes around a value. Lines starting with ';' are comments. The first
// occurrence of a key in a section of that name counts.
class IniDatei {
public:
    IniDatei() = default;
    // Reads the file; a missing or unreadable file reads as empty. One that
    // cannot be read (also one larger than kTextdateiGrenze, which is not
    // read at all) is named in a message, once until a file is read again.
    static IniDatei Laden(std::string_view dateiname);
    static IniDatei AusText(std::string_view text);

    // The value, or `vorgabe` when the section or key is missing.
    std::string Lesen(std::string_view abschnitt, std::string_view schluessel,
                      std::string_view vorgabe = {}) const;

private:
    struct Eintrag {
        std::string abschnitt, schluessel, wert;
    };
    std::vector<Eintrag> eintraege_;
};

// Which output's legend.
enum class KontierungLegende {
    Buchungsliste,     // "K_LG.txt"
    LohnsteuerDBDZ,    // "K_LDDK.txt"
    Beitragsnachweis,  // "K_BN.txt" (mBGM and contribution statement)
};

// "K_LG.TXT", "K_LDDK.TXT", "K_BN.TXT": the name the legend is copied from
// and printed in its "... nicht gefunden" line.
std::string KontierungLegendenName(KontierungLegende legende);

// The presence test: "K_QZ.ini", "Buchvorschlag.exe" (also without ".exe"),
// "K_LG.txt", "K_LDDK.txt", "K_BN.txt" in this order, each with
// DateiVerfuegbar in the working folder; false at the first that fails.
bool KontierungDateienVorhanden();

// Where "K_QZ.ini" is read: beside the program file.
std::string KontierungIniPfad();

// The built-in account of key "edit<nummer>" (1 to 21) printed when the file
// set is missing: "6610", ..., "3xxx", ...; empty for other numbers.
std::string KontierungStandardkonto(int nummer);

// One proposal block: construct it at the start of the block (it runs the
// presence test and, with the set present, reads "K_QZ.ini"), ask for the
// accounts, let it go at the end of the block.
class KontierungBlock {
public:
    KontierungBlock();

    bool DateienVorhanden() const { return vorhanden_; }
    // With the set present: the value of "edit<nummer>" in section "K_QZ" as
    // read (empty when missing); otherwise the built-in account.
    std::string Konto(int nummer) const;
    // Konto(soll) + " / " + Konto(haben).
    std::string Buchung(int soll, int haben) const;

private:
    bool vorhanden_ = false;
    IniDatei ini_;
};

// The one reader of the texts a report copies (the legends here, the
// pay slip's expenses and advance texts): the file's bytes up to its end or
// the first Ctrl-Z (character 26), whichever comes first. EInOutError when
// the file cannot be read or is larger than kTextdateiGrenze (then it is not
// read at all).
std::string KontierungTextdateiLesen(std::string_view datei);

// Copies the legend into the report: with the file available (DateiVerfuegbar)
// its bytes up to the end or the first Ctrl-Z, unchanged, then a line end;
// otherwise the line "<name> nicht gefunden". EInOutError when the legend
// cannot be read.
void KontierungLegendeKopieren(Berichtsdatei& aus, KontierungLegende legende);

}  // namespace qz
