/*
 * Supplies the account numbers and legend texts for the account-assignment proposal blocks of the
 * reports. A KontierungBlock runs the presence test over the companion tool's file set when it is
 * built. When the set is there, it loads the settings file through IniDatei, and Konto then
 * searches the parsed entries; without the set, Konto falls back to the built-in table. File names
 * are resolved through DateiImOrdner, which tries the exact name first and then a case-insensitive
 * match among the folder's files. One static flag, shared by all loads, keeps an unreadable
 * settings file from being reported again until some file loads.
 */
#include "reports/kontierung.h"

#include <array>

#include "core/files.h"
#include "core/helpers.h"
#include "data/begleitprogramme.h"
#include "data/satzdatei.h"
#include "reports/berichtsrahmen.h"
#include "ui/dialogs.h"

namespace qz {
namespace {

// Only ASCII letters are folded; every other byte, including Windows-1252 umlauts, compares as it
// is.
char Gross(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool GleichOhneFall(std::string_view a, std::string_view b) {
    // Different lengths are unequal before any character is compared.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Gross(a[i]) != Gross(b[i])) return false;
    return true;
}

// The file `name` in `ordner` ("" = working folder, otherwise with its
// separator at the end), found without regard to case; the name as given
// when there is none.
std::string DateiImOrdner(const std::string& ordner, std::string_view name) {
    const std::string genau = ordner + std::string(name);
    // The exact name is tried first, so the folder is searched only on a miss; when several names
    // differ only in case, the first match DateienSuchen yields is taken.
    if (DateiExistiert(genau)) return genau;
    for (const std::string& n : DateienSuchen(ordner, name))
        if (GleichOhneFall(n, name)) return ordner + n;
    return genau;
}

// Probes the working folder only, since the folder argument is empty.
bool Verfuegbar(std::string_view name) { return DateiVerfuegbar(DateiImOrdner("", name)); }

}  // namespace

// INI reader --------------------------------------------------------------------

namespace {
// A settings file that cannot be read is told once, not at each proposal
// block of a report, until one is read again.
bool unlesbarGemeldet = false;
}  // namespace

IniDatei IniDatei::Laden(std::string_view dateiname) {
    // A missing file gives an empty set without a message and without touching the flag, so every
    // Lesen returns its default.
    if (!DateiExistiert(dateiname)) return {};
    try {
        // A settings file of a few lines: a larger one is not read at all.
        const Bytes b = DateiLesen(dateiname, kTextdateiGrenze);
        // A successful read clears the flag, so a later failure is reported again.
        unlesbarGemeldet = false;
        return AusText(std::string(b.begin(), b.end()));
    } catch (const std::exception& e) {
        // Only the first failure since the last good read shows a message; all of them return an
        // empty set.
        if (!unlesbarGemeldet) {
            unlesbarGemeldet = true;
            Dialog().Meldung(std::string(e.what()) + " Die Konten des Kontierungsvorschlags bleiben daher leer.");
        }
        return {};
    }
}

IniDatei IniDatei::AusText(std::string_view text) {
    IniDatei ini;
    std::string abschnitt;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // CR and LF each end a line; in a CR LF pair the LF then gives an empty line, which is
        // skipped.
        std::size_t ende = text.find_first_of("\r\n", pos);
        if (ende == std::string_view::npos) ende = text.size();
        const std::string_view zeile = Getrimmt(text.substr(pos, ende - pos), Rand::LeerzeichenUndTab);
        // After the last line, pos lies past the end and the loop stops.
        pos = ende + 1;
        // A ';' counts as a comment only as the first non-blank character.
        if (zeile.empty() || zeile[0] == ';') continue;
        if (zeile[0] == '[') {
            const auto zu = zeile.find(']');
            // The length zu - 1 takes the text between the brackets: "[K_QZ]" has zu 5 and gives
            // "K_QZ". A header without ']' takes the rest of the line.
            const std::string_view name = zeile.substr(1, zu == std::string_view::npos ? zeile.npos : zu - 1);
            abschnitt = std::string(Getrimmt(name, Rand::LeerzeichenUndTab));
            continue;
        }
        const auto gleich = zeile.find('=');
        // Lines without '=' are dropped; splitting at the first '=' lets a value contain '='.
        if (gleich == std::string_view::npos) continue;
        std::string_view wert = Getrimmt(zeile.substr(gleich + 1), Rand::LeerzeichenUndTab);
        // Quotes are stripped only when both ends hold the same quote character, so 'x" stays as
        // it is.
        if (wert.size() >= 2 && (wert.front() == '"' || wert.front() == '\'') && wert.back() == wert.front())
            wert = wert.substr(1, wert.size() - 2);
        const std::string_view schluessel = Getrimmt(zeile.substr(0, gleich), Rand::LeerzeichenUndTab);
        // Entries keep file order, duplicates included; keys before any header belong to the
        // section "".
        ini.eintraege_.push_back({abschnitt, std::string(schluessel), std::string(wert)});
    }
    return ini;
}

std::string IniDatei::Lesen(std::string_view abschnitt, std::string_view schluessel, std::string_view vorgabe) const {
    // A linear scan in file order, so a key repeated later, even in a second section of the same
    // name, is never returned.
    for (const Eintrag& e : eintraege_) {
        if (!GleichOhneFall(e.abschnitt, abschnitt)) continue;
        if (GleichOhneFall(e.schluessel, schluessel)) return e.wert;
    }
    return std::string(vorgabe);
}

// File set -----------------------------------------------------------------------

std::string KontierungLegendenName(KontierungLegende legende) {
    switch (legende) {
        case KontierungLegende::Buchungsliste: return "K_LG.TXT";
        case KontierungLegende::LohnsteuerDBDZ: return "K_LDDK.TXT";
        case KontierungLegende::Beitragsnachweis: return "K_BN.TXT";
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

bool KontierungDateienVorhanden() {
    // The checks stop at the first file that is not available.
    if (!Verfuegbar(kKontierungIni)) return false;
    // The companion tool may also be installed without the ".exe".
    if (!Verfuegbar(kBuchvorschlagProgramm) && !Verfuegbar("Buchvorschlag")) return false;
    // The mixed-case names still match "K_LG.TXT" and the like through the case-insensitive
    // lookup.
    return Verfuegbar("K_LG.txt") && Verfuegbar("K_LDDK.txt") && Verfuegbar("K_BN.txt");
}

std::string KontierungIniPfad() { return DateiImOrdner(ProgrammOrdner(), kKontierungIni); }

std::string KontierungStandardkonto(int nummer) {
    // Indexed by nummer - 1: edit1 gives "6610", edit21 gives "3600".
    static const std::array<const char*, 21> konten{
        "6610", "3680", "6615", "3680", "6620", "3645", "6600", "3645", "6000", "3695", "3690",
        "7370", "2400", "3xxx", "2xxx", "3670", "3695", "6500", "6562", "6570", "3600"};
    // Zero, negative numbers and numbers above 21 give an empty text.
    if (nummer < 1 || nummer > static_cast<int>(konten.size())) return {};
    return konten[static_cast<std::size_t>(nummer - 1)];
}

KontierungBlock::KontierungBlock() : vorhanden_(KontierungDateienVorhanden()) {
    // Without the set, the settings file is never opened, so no unreadable-file message can
    // appear.
    if (vorhanden_) ini_ = IniDatei::Laden(KontierungIniPfad());
}

std::string KontierungBlock::Konto(int nummer) const {
    if (!vorhanden_) return KontierungStandardkonto(nummer);
    // The key is "edit" plus the number, e.g. 5 gives "edit5"; a missing key yields an empty text,
    // not the built-in account.
    return ini_.Lesen(kKontierungAbschnitt, "edit" + std::to_string(nummer));
}

std::string KontierungBlock::Buchung(int soll, int haben) const { return Konto(soll) + " / " + Konto(haben); }

void KontierungLegendeKopieren(Berichtsdatei& aus, KontierungLegende legende) {
    const std::string name = KontierungLegendenName(legende);
    const std::string datei = DateiImOrdner("", name);
    if (!DateiVerfuegbar(datei)) {
        // A missing legend does not stop the report: only its name with "nicht gefunden" is
        // printed.
        aus.Zeile(name + " nicht gefunden");
        return;
    }
    aus.Text(KontierungTextdateiLesen(datei));
    aus.Zeile();
}

std::string KontierungTextdateiLesen(std::string_view datei) {
    const Bytes inhalt = DateiLesen(datei, kTextdateiGrenze);
    std::string text(inhalt.begin(), inhalt.end());
    // Ctrl-Z marks the end of text; whatever follows it is dropped.
    const auto ende = text.find('\x1a');
    if (ende != std::string::npos) text.resize(ende);
    return text;
}

}  // namespace qz
