// Session and settings files, the start-up load with the fallback employer
// "DEMO", and the password change.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "data/aktueller_dienstgeber.h"
#include "data/dienstgebersatz.h"
#include "data/kennworthash.h"
#include "data/sitzung.h"
#include "data/arbeitsordner_fixture.h"
#include "begrenzt_ausfuehren.h"
#include "kennwort_kosten.h"
#include "reportui/berichtanzeigen.h"

namespace qz {
namespace {

const std::string kLetzterFehlt1 = "brelixon Lohnverrechnung - Die Daten des zuletzt bearbeiteten Dienstgebers \"";
const std::string kLetzterFehlt2 =
    "\" sind beschädigt, oder existieren nicht mehr - wählen Sie bitte nach dem Programmstart einen anderen "
    "Dienstgeber aus!";
const std::string kDemoAngelegt = "Der Dienstgeber DEMO. wurde angelegt und zur Bearbeitung ausgewählt";

// Records masked input and the proposal of every input box.
class VerdeckteDialoge : public ScriptedDialogs {
public:
    bool Eingabe(const std::string& titel, const std::string& aufforderung, std::string& wert,
                 bool verdeckt) override {
        this->verdeckt.push_back(verdeckt);
        vorschlaege.push_back(wert);
        return ScriptedDialogs::Eingabe(titel, aufforderung, wert, verdeckt);
    }
    std::vector<bool> verdeckt;
    std::vector<std::string> vorschlaege;
};

class SitzungTest : public testing::ArbeitsordnerTest {
protected:
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        AktuellerDienstgeber.clear();
        Sitzung = Sitzungssatz{};
        ProgrammKennwort.clear();
        LogoDrucken = true;
    }
    static Bytes Datei(const std::string& name) {
        const std::string s = Lesen(name);
        return Bytes(s.begin(), s.end());
    }
    // The password field of a session file: its length byte at 109, the
    // text from 110.
    static std::string KennwortFeld(const Bytes& satz) {
        return std::string(satz.begin() + 110, satz.begin() + 110 + satz[109]);
    }
    VerdeckteDialoge dlg;  // installed after the fixture's, so it answers
    testing::KennwortKostenGesenkt kosten;
};

TEST_F(SitzungTest, ErsterStartImLeerenOrdner) {
    ProgrammStartLaden();
    EXPECT_EQ(dlg.Texte(), (std::vector<std::string>{kLetzterFehlt1 + kLetzterFehlt2, kDemoAngelegt}));
    EXPECT_EQ(AktuellerDienstgeber, "DEMO");
    EXPECT_TRUE(LogoDrucken);
    EXPECT_TRUE(KennwortIstStandard());
    for (const auto& [name, groesse] : std::vector<std::pair<std::string, std::uintmax_t>>{
             {"Lohnver.LOA", 416}, {"GLOB.DAT", 3252}, {"DEMO.PER", 0}, {"DEMO.ABR", 0}, {"DEMO.ADR", 4136}}) {
        ASSERT_TRUE(Existiert(name)) << name;
        EXPECT_EQ(std::filesystem::file_size(name), groesse) << name;
    }
    // DEMO.ADR: one cleared record (number 0).
    const Bytes adr = Datei("DEMO.ADR");
    EXPECT_TRUE(std::all_of(adr.begin(), adr.end(), [](std::uint8_t b) { return b == 0; }));

    // Session defaults, byte by byte.
    const Bytes s = Datei("Lohnver.LOA");
    Bytes soll(416, 0);
    soll[72] = 1;
    soll[76] = 1;
    soll[80] = 0xD0;  // 2000
    soll[81] = 0x07;
    soll[108] = 1;    // DruckLogo
    for (std::size_t i = 0; i < 416; ++i)
        if (i < 109 || i >= 160) {
            ASSERT_EQ(s[i], soll[i]) << "Byte " << i;
        }
    // Kennwort: a hash of the current form, zeros after it.
    const std::string kennwort = KennwortFeld(s);
    EXPECT_EQ(kennwort.size(), 47u);
    EXPECT_TRUE(std::all_of(s.begin() + 110 + 47, s.begin() + 160, [](std::uint8_t b) { return b == 0; }));
    EXPECT_TRUE(IstKennwortHash(kennwort));
    EXPECT_FALSE(KennwortHashVeraltet(kennwort));
    EXPECT_TRUE(KennwortPasst("mirt", kennwort));

    // Settings: zero except 13,7603 as a 6-byte real at 3040.
    const Bytes g = Datei("GLOB.DAT");
    Bytes gsoll(3252, 0);
    const std::uint8_t kurs[6] = {0x84, 0x32, 0x55, 0x30, 0x2A, 0x5C};
    std::copy(kurs, kurs + 6, gsoll.begin() + 3040);
    EXPECT_EQ(g, gsoll);
    EXPECT_EQ(Globaldaten.daten, gsoll);
    EXPECT_EQ(StartwerteGlob().daten, gsoll);
}

TEST_F(SitzungTest, VorhandeneDemoDateienWerdenNieNeuGeschrieben) {
    struct Fall {
        bool per, abr, adr;
        std::vector<std::string> meldungen;
    };
    const std::vector<Fall> faelle = {
        {true, false, true, {kLetzterFehlt1 + "GONE" + kLetzterFehlt2, kDemoAngelegt}},
        {false, true, false, {kLetzterFehlt1 + "GONE" + kLetzterFehlt2, kDemoAngelegt}},
        {true, true, false, {kLetzterFehlt1 + "GONE" + kLetzterFehlt2}},
    };
    for (const auto& f : faelle) {
        for (const char* n : {"DEMO.PER", "DEMO.ABR", "DEMO.ADR", "Lohnver.LOA"}) std::filesystem::remove(n);
        dlg.log.clear();
        Sitzungssatz s = StartwerteSitzung();
        s.LetzterDienstgeber = "GONE";
        const Bytes b = SitzungssatzKodieren(s);
        Schreiben("Lohnver.LOA", std::string(b.begin(), b.end()));
        Schreiben("GONE.PER", "");  // its .ABR was deleted
        if (f.per) Schreiben("DEMO.PER", std::string(2420, 'p'));
        if (f.abr) Schreiben("DEMO.ABR", std::string(2236, 'a'));
        if (f.adr) Schreiben("DEMO.ADR", std::string(4136, 'd'));

        ProgrammStartLaden();
        EXPECT_EQ(dlg.Texte(), f.meldungen);
        EXPECT_EQ(AktuellerDienstgeber, "DEMO");
        EXPECT_EQ(Lesen("DEMO.PER"), f.per ? std::string(2420, 'p') : "");
        EXPECT_EQ(Lesen("DEMO.ABR"), f.abr ? std::string(2236, 'a') : "");
        if (f.adr) {
            EXPECT_EQ(Lesen("DEMO.ADR"), std::string(4136, 'd'));
        } else if (f.per && f.abr) {
            EXPECT_FALSE(Existiert("DEMO.ADR"));  // a DEMO whose two main files exist is not completed
        } else {
            EXPECT_EQ(Lesen("DEMO.ADR").size(), 4136u);
        }
    }
}

// The employer name in the session file is outside input: a name that
// breaks the employer name rule never becomes current, even when files of
// that name exist; the start goes on with "DEMO" after the message.
TEST_F(SitzungTest, LetzterDienstgeberWirdGeladenOderAbgewiesen) {
    std::filesystem::create_directory("SUB");
    struct Fall {
        std::string letzter;
        bool gilt;
    };
    const std::vector<Fall> faelle = {
        {"FIRMA", true},
        {"ABCDEFGH", true},
        {"SUB/X", false},          // a folder below the working folder
        {"SUB\\X", false},
        {"../X", false},           // above it
        {"/etc/passwd", false},    // an absolute path
        {"LANGERNAME1", false},    // more than 8 characters: file names would be cut
        {"-rf", false},            // an option of the programs that receive the name
        {"A\nB", false},           // control characters
        {std::string("A\x1B[2J"), false},
        {"A B", true},             // a blank is a name like any other
        {"A|B", false},            // Windows forbids it in file names
        {"", false},
    };
    for (const char* n : {"DEMO.PER", "DEMO.ABR"}) Schreiben(n, "");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.letzter);
        // Its files are there, where the name allows them at all.
        if (f.letzter.find("..") == std::string::npos && f.letzter.find("/etc") == std::string::npos &&
            !f.letzter.empty()) {
            std::string datei = f.letzter;
            std::replace(datei.begin(), datei.end(), '\\', '/');
            for (const char* s : {".PER", ".ABR"}) Schreiben(datei + s, "");
        }
        dlg.log.clear();
        Sitzungssatz s = StartwerteSitzung();
        s.LetzterDienstgeber = f.letzter;
        const Bytes b = SitzungssatzKodieren(s);
        Schreiben("Lohnver.LOA", std::string(b.begin(), b.end()));
        ProgrammStartLaden();
        EXPECT_EQ(AktuellerDienstgeber, f.gilt ? f.letzter : "DEMO");
        EXPECT_EQ(dlg.Texte(), f.gilt ? std::vector<std::string>{}
                                      : std::vector<std::string>{kLetzterFehlt1 + f.letzter + kLetzterFehlt2});
    }
}

TEST_F(SitzungTest, ReservenBleibenBeimSpeichernErhaltenUndKlartextWirdZuHash) {
    Bytes alt(416);
    for (std::size_t i = 0; i < alt.size(); ++i) alt[i] = static_cast<std::uint8_t>(i * 7 + 3);
    const auto feld = [](std::size_t i) { return i < 14 || (i >= 108 && i < 160); };
    std::fill(alt.begin(), alt.begin() + 14, 0);
    alt[0] = 3;
    std::copy_n("ALT", 3, alt.begin() + 1);
    alt[108] = 0;  // DruckLogo false
    std::fill(alt.begin() + 109, alt.begin() + 160, 0);
    alt[109] = 2;  // an older file: the password as plain text
    alt[110] = 'a';
    alt[111] = 'b';
    Schreiben("Lohnver.LOA", std::string(alt.begin(), alt.end()));

    SitzungLaden();
    EXPECT_EQ(AktuellerDienstgeber, "ALT");
    EXPECT_FALSE(LogoDrucken);
    EXPECT_FALSE(KennwortIstStandard());
    EXPECT_TRUE(KennwortStimmt("ab"));
    EXPECT_FALSE(KennwortStimmt("AB"));
    // Loading stores the hash in place of the plain text at once and changes
    // nothing else.
    const Bytes geladen = Datei("Lohnver.LOA");
    ASSERT_EQ(geladen.size(), 416u);
    for (std::size_t i = 0; i < 416; ++i)
        if (i < 109 || i >= 160) {
            ASSERT_EQ(geladen[i], alt[i]) << "Byte " << i;
        }
    EXPECT_TRUE(IstKennwortHash(KennwortFeld(geladen)));
    EXPECT_FALSE(KennwortHashVeraltet(KennwortFeld(geladen)));
    EXPECT_TRUE(KennwortPasst("ab", KennwortFeld(geladen)));
    // A file that holds a hash already is not written again.
    const auto zeit = std::filesystem::last_write_time("Lohnver.LOA");
    Schreiben("Lohnver.LOA", std::string(geladen.begin(), geladen.end()));
    std::filesystem::last_write_time("Lohnver.LOA", zeit - std::chrono::hours(1));
    SitzungLaden();
    EXPECT_EQ(std::filesystem::last_write_time("Lohnver.LOA"), zeit - std::chrono::hours(1));
    EXPECT_EQ(Datei("Lohnver.LOA"), geladen);

    AktuellerDienstgeber = "NEU";
    LogoDrucken = true;
    SitzungSpeichern();
    const Bytes neu = Datei("Lohnver.LOA");
    ASSERT_EQ(neu.size(), 416u);
    for (std::size_t i = 0; i < 416; ++i)
        if (!feld(i)) {
            ASSERT_EQ(neu[i], alt[i]) << "Reserve-Byte " << i;
        }
    EXPECT_EQ(neu[0], 3);
    EXPECT_EQ(std::string(neu.begin() + 1, neu.begin() + 4), "NEU");
    EXPECT_EQ(neu[108], 1);
    const std::string kennwort = KennwortFeld(neu);
    EXPECT_TRUE(IstKennwortHash(kennwort));
    EXPECT_TRUE(KennwortPasst("ab", kennwort));
}

// A stored hash older than the current form (the 20,000-round form of the
// earlier program, or fewer rounds than new hashes get) is replaced once the
// password is known, at the login; only the password field of the file
// changes, and not when another program has changed it since the load.
TEST_F(SitzungTest, AeltereHashformWirdNachDerAnmeldungErneuert) {
    const std::string kAlteForm = "$AAAAAAAA$chDUy4e4B4UW91AWpDfalu6QK6E2exxqL/V3WqRx";  // "geheim", 20,000 rounds
    const std::string kEinTausend = KennwortHashBilden("geheim", std::string(16, 'C'), 1);
    const std::string kZweiTausend = KennwortHashBilden("geheim", std::string(16, 'C'), 2);
    struct Fall {
        std::string name;
        std::string gespeichert;
        const char* inzwischen;  // the password field another program saved meanwhile, or nullptr
        bool erneuert;           // the file holds a new hash afterwards
    };
    const std::vector<Fall> faelle = {
        {"20.000 Runden", kAlteForm, nullptr, true},
        {"weniger Runden als neue Hashes", kEinTausend, nullptr, true},
        {"aktuelle Kosten", kZweiTausend, nullptr, false},
        {"inzwischen anderswo geändert", kAlteForm, "anders", false},
    };
    const testing::KennwortKostenGesenkt kosten(2);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Sitzungssatz s = StartwerteSitzung();
        for (std::size_t i = 160; i < 416; ++i) s.roh[i] = static_cast<std::uint8_t>(i * 5 + 1);
        s.LetzterDienstgeber = "FIRMA";
        s.Kennwort = f.gespeichert;
        Bytes b = SitzungssatzKodieren(s);
        Schreiben("Lohnver.LOA", std::string(b.begin(), b.end()));
        SitzungLaden();
        EXPECT_EQ(Datei("Lohnver.LOA"), b);  // a hash is not rewritten by the load
        ASSERT_TRUE(KennwortStimmt("geheim"));
        if (f.inzwischen) {
            s.Kennwort = f.inzwischen;
            s.LetzterDienstgeber = "ANDERE";
            b = SitzungssatzKodieren(s);
            Schreiben("Lohnver.LOA", std::string(b.begin(), b.end()));
        }

        KennwortNachAnmeldungErneuern("geheim");
        const Bytes nachher = Datei("Lohnver.LOA");
        ASSERT_EQ(nachher.size(), 416u);
        const std::string feld = KennwortFeld(nachher);
        if (f.erneuert) {
            EXPECT_EQ(feld.substr(0, 3), "$2$");
            EXPECT_TRUE(KennwortPasst("geheim", feld));
            EXPECT_FALSE(KennwortPasst("Geheim", feld));
            for (std::size_t i = 0; i < 416; ++i)
                if (i < 109 || i >= 160) {
                    ASSERT_EQ(nachher[i], b[i]) << "Byte " << i;
                }
        } else {
            EXPECT_EQ(nachher, b);
        }
        // The program goes on with a current hash of the password either way.
        EXPECT_FALSE(KennwortHashVeraltet(ProgrammKennwort));
        EXPECT_TRUE(KennwortStimmt("geheim"));
        EXPECT_FALSE(KennwortStimmt("geheim "));
    }
}

// A program that was already open when another program (another clerk)
// changed the password writes the session when it changes employer or
// closes: the password in the file stays the other program's, unless this
// program changed the password itself since.
TEST_F(SitzungTest, SitzungSpeichernBehaeltDasKennwortEinesAnderenProgramms) {
    struct Fall {
        std::string name;
        const char* anderswo;  // the password another process stores meanwhile, or nullptr
        const char* hier;      // the password this program sets before its save, or nullptr
        std::string gilt;      // the password the file holds afterwards
    };
    const std::vector<Fall> faelle = {
        {"anderswo geändert", "neu-B", nullptr, "neu-B"},
        {"niemand geändert", nullptr, nullptr, "alt"},
        {"hier geändert", nullptr, "neu-A", "neu-A"},
        {"hier und anderswo geändert", "neu-B", "neu-A", "neu-A"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Sitzungssatz s = StartwerteSitzung();
        s.LetzterDienstgeber = "FIRMA";
        s.Kennwort = KennwortHashBilden("alt");
        const Bytes start = SitzungssatzKodieren(s);
        Schreiben("Lohnver.LOA", std::string(start.begin(), start.end()));
        SitzungLaden();
        ASSERT_TRUE(KennwortStimmt("alt"));

        std::string vomAnderen;
        if (f.anderswo) {
            // Another program loads the session, changes the password and
            // saves, while this one runs.
            const auto ende = testing::BegrenztAusfuehren([&] {
                SitzungLaden();
                KennwortSetzen(f.anderswo);
                SitzungSpeichern();
                return std::string("fertig");
            });
            ASSERT_EQ(ende, std::optional<std::string>("fertig"));
            vomAnderen = KennwortFeld(Datei("Lohnver.LOA"));
            ASSERT_TRUE(KennwortPasst(f.anderswo, vomAnderen));
        }
        if (f.hier) KennwortSetzen(f.hier);

        // This program changes the employer, later it closes: two saves.
        AktuellerDienstgeber = "ANDERE";
        LogoDrucken = false;
        SitzungSpeichern();
        SitzungSpeichern();
        const Bytes nachher = Datei("Lohnver.LOA");
        ASSERT_EQ(nachher.size(), 416u);
        const std::string feld = KennwortFeld(nachher);
        EXPECT_TRUE(KennwortPasst(f.gilt, feld));
        if (f.anderswo && !f.hier) EXPECT_EQ(feld, vomAnderen);  // the other program's form, as it wrote it
        EXPECT_EQ(SitzungssatzDekodieren(nachher).LetzterDienstgeber, "ANDERE");
        EXPECT_FALSE(SitzungssatzDekodieren(nachher).DruckLogo);
        // This program goes on with the password in the file.
        EXPECT_TRUE(KennwortStimmt(f.gilt));
        EXPECT_FALSE(KennwortStimmt(f.gilt == "alt" ? "neu-B" : "alt"));
    }
}

// The stored form can name up to 9,999,000 rounds; one that names more than
// twice the program's own cost is reported, fits no password and costs no
// rounds; the file keeps it (it is no plain text to be hashed).
TEST_F(SitzungTest, KennwortMitZuHohenKostenWirdNichtGeprueft) {
    Sitzungssatz s = StartwerteSitzung();
    s.LetzterDienstgeber = "FIRMA";
    s.Kennwort = "$9999$" + std::string(16, 'S') + std::string(28, 'H');
    const Bytes b = SitzungssatzKodieren(s);
    Schreiben("Lohnver.LOA", std::string(b.begin(), b.end()));
    SitzungLaden();
    EXPECT_EQ(dlg.Texte(), (std::vector<std::string>{
                               "Das Kennwort in der Datei \"Lohnver.LOA\" ist mit 9999.000 Runden gespeichert, mehr "
                               "als brelixon prüft (höchstens 1200.000), und wird nicht angenommen. Stellen Sie die "
                               "Datei bitte aus einer Datensicherung wieder her."}));
    EXPECT_EQ(Datei("Lohnver.LOA"), b);
    EXPECT_FALSE(KennwortIstStandard());
    EXPECT_FALSE(KennwortStimmt("mirt"));
    EXPECT_FALSE(KennwortStimmt(s.Kennwort));
    KennwortNachAnmeldungErneuern("mirt");
    EXPECT_EQ(Datei("Lohnver.LOA"), b);
}

// A session file that cannot be read ends the start-up load before
// anything is written: no settings file, no "DEMO", the file as it was.
TEST_F(SitzungTest, ZuKurzeDateienSindEinFehler) {
    Schreiben("Lohnver.LOA", std::string(415, '\0'));
    EXPECT_THROW(ProgrammStartLaden(), EInOutError);
    EXPECT_EQ(Lesen("Lohnver.LOA"), std::string(415, '\0'));
    for (const char* n : {"GLOB.DAT", "DEMO.PER", "DEMO.ABR", "DEMO.ADR"}) EXPECT_FALSE(Existiert(n)) << n;
    EXPECT_TRUE(dlg.log.empty());
    std::filesystem::remove("Lohnver.LOA");
    Schreiben("GLOB.DAT", std::string(100, '\0'));
    EXPECT_THROW(ProgrammStartLaden(), EInOutError);
}

TEST_F(SitzungTest, StandardkennwortIstEineEinstellung) {
    EXPECT_EQ(StandardKennwort(), "mirt");
    Schreiben("Standardkennwort.cfg", "anders\r\nzweite Zeile");
    EXPECT_EQ(StandardKennwort(), "anders");
    SitzungLaden();
    EXPECT_TRUE(KennwortIstStandard());
    std::filesystem::remove("Standardkennwort.cfg");
    EXPECT_FALSE(KennwortIstStandard());
    Schreiben("Standardkennwort.cfg", "\n");
    EXPECT_EQ(StandardKennwort(), "mirt");
}

TEST_F(SitzungTest, KennwortAendern) {
    const std::string kFalsch = "Das von Ihnen eingegebene Kennwort ist falsch!";
    const std::string kNicht = "Ihr Kennwort konnte nicht geändert werden!";
    const std::string kHinweis =
        "Geben Sie bitte in der nun folgenden Eingabemaske Ihr aktuelles Kennwort ein und anschließend Ihr neues "
        "Kennwort!";
    const std::string kAktuell = "Bitte geben Sie Ihr aktuelles Kennwort ein:";
    const std::string kNeu = "Bitte geben Sie Ihr neues Kennwort ein:";
    const std::string kNochmal = "Bitte wiederholen Sie Ihr neues Kennwort:";
    const std::string kUngleich = "Die beiden Eingaben des neuen Kennworts stimmen nicht überein!";
    const std::string kOk = "Ihr neues Kennwort wurde registriert!";
    const std::string A = ScriptedDialogs::kAbbruch;
    struct Fall {
        std::string name;
        std::string vorher;  // "" = the default password
        std::vector<std::string> eingaben;
        bool ergebnis;
        std::string nachher;  // the password that holds afterwards
        std::vector<std::string> texte;
    };
    const std::vector<Fall> faelle = {
        {"vom Standard auf zwei Zeichen", "", {"xy", "xy"}, true, "xy", {kNeu, kNochmal, kOk}},
        {"ein Zeichen", "", {"x"}, false, "mirt", {kNeu, kNicht}},
        {"leer", "", {""}, false, "mirt", {kNeu, kNicht}},
        {"neues abgebrochen", "", {A}, false, "mirt", {kNeu, kNicht}},
        {"Wiederholung anders", "", {"xy", "xz"}, false, "mirt", {kNeu, kNochmal, kUngleich, kNicht}},
        {"Wiederholung abgebrochen", "", {"xy", A}, false, "mirt", {kNeu, kNochmal, kUngleich, kNicht}},
        {"aktuelles richtig", "ab", {"ab", "neu1", "neu1"}, true, "neu1", {kHinweis, kAktuell, kNeu, kNochmal, kOk}},
        {"aktuelles falsch (Gross/Klein)", "ab", {"AB"}, false, "ab", {kHinweis, kAktuell, kFalsch, kNicht}},
        {"aktuelles abgebrochen", "ab", {A}, false, "ab", {kHinweis, kAktuell, kFalsch, kNicht}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        dlg.log.clear();
        dlg.verdeckt.clear();
        dlg.vorschlaege.clear();
        dlg.eingaben.assign(f.eingaben.begin(), f.eingaben.end());
        KennwortSetzen(f.vorher.empty() ? "mirt" : f.vorher);
        EXPECT_EQ(KennwortAendern(), f.ergebnis);
        EXPECT_TRUE(KennwortStimmt(f.nachher));
        EXPECT_EQ(dlg.Texte(), f.texte);
        EXPECT_TRUE(dlg.eingaben.empty());
        // Masked, and never proposing the current password.
        EXPECT_TRUE(std::all_of(dlg.verdeckt.begin(), dlg.verdeckt.end(), [](bool v) { return v; }));
        EXPECT_TRUE(std::all_of(dlg.vorschlaege.begin(), dlg.vorschlaege.end(),
                                [](const std::string& v) { return v.empty(); }));
        for (const auto& e : dlg.log)
            if (e.art == ScriptedDialogs::Eintrag::Art::Eingabe) {
                EXPECT_EQ(e.titel, "Kennwort ändern");
            }
    }
}

}  // namespace
}  // namespace qz
