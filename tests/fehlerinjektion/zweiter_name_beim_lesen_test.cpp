// Another program changes a file's names while a backup copy or a
// writer's whole read (a save, the log's purge) reads it, right after the
// file was found to have that name alone: it gives the file a second name,
// or renames another file over the name. The look after the read sees it:
// nothing read through a second name is kept (the copy is removed, the
// read refused, naming the file), and a file renamed over the name is read
// anew. An append is looked at the same way before it writes. A name that is a second name of a file of the
// clerk's when a save or the purge opens it, and has another file renamed
// over it right after, never gets that file's bytes into the folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/errors.h"
#include "core/files.h"
#include "data/abrechnungssatz.h"
#include "data/dsgvo.h"
#include "data/personaldatei.h"
#include "draussen.h"
#include "fehlerinjektion/dateiaufrufe.h"
#include "temp_arbeitsordner.h"
#include "ui/testing/scripted_dialogs.h"

namespace qz::fi {
namespace {

namespace fs = std::filesystem;
using testing::InhaltLesen;
using testing::InhaltSchreiben;
using testing::Eintraege;

class ZweiterNameBeimLesen : public ::testing::Test {
protected:
    void SetUp() override { ordner_.Betreten("qzzweitername"); }
    void TearDown() override {
        Entschaerfen();
        ordner_.Verlassen();
    }
    // Runs `tun` with `vorher` done by the other program right before the
    // first read of `datei`.
    static void BeimLesen(const std::string& datei, std::function<void()> vorher, const std::function<void()>& tun) {
        Vorher("read(" + datei + ")", std::move(vorher));
        Scharf({});
        try {
            tun();
        } catch (...) {
            Entschaerfen();
            throw;
        }
        Entschaerfen();
    }
    testing::Draussen draussen;

private:
    testing::TemporaererArbeitsordner ordner_;
};

TEST_F(ZweiterNameBeimLesen, KopieWirdEntferntOderNeuGelesen) {
    const fs::path zweiter = draussen.Pfad() / "zweiter";
    InhaltSchreiben("FIRMA.KOR", "schluessel");
    const OffenerOrdner eins = OffenerOrdner::Anlegen("EINS");
    BeimLesen(
        "FIRMA.KOR", [&] { ASSERT_EQ(::link("FIRMA.KOR", zweiter.c_str()), 0); },
        [&] { EXPECT_EQ(DateiKopieren("FIRMA.KOR", eins), Kopie::MehrereNamen); });
    EXPECT_TRUE(Eintraege("EINS").empty());

    fs::remove(zweiter);
    InhaltSchreiben("FIRMA.KOR.frisch", "frisch");
    const OffenerOrdner zwei = OffenerOrdner::Anlegen("ZWEI");
    BeimLesen(
        "FIRMA.KOR", [] { fs::rename("FIRMA.KOR.frisch", "FIRMA.KOR"); },
        [&] { EXPECT_EQ(DateiKopieren("FIRMA.KOR", zwei), Kopie::Kopiert); });
    EXPECT_EQ(InhaltLesen("ZWEI/FIRMA.KOR"), "frisch");
    // Readable for others again, as a new file is, once it is known to be that file.
    InhaltSchreiben("neu", "");
    EXPECT_EQ(fs::status("ZWEI/FIRMA.KOR").permissions(), fs::status("neu").permissions());
}

// An append looks at the file it opened before it writes into it. What
// another program does in between, right before that look ends, is seen:
// a second name refuses the append, another file renamed over the name is
// opened and appended to instead. A file renamed over the name once the
// bytes were written is told as a failure, not as success.
TEST_F(ZweiterNameBeimLesen, AnhaengenWirdVerweigertOderNeuGeoeffnet) {
    const fs::path zweiter = draussen.Pfad() / "zweiter";
    // Right before the look at the open file and its name ends.
    const auto beimPruefen = [](std::function<void()> vorher, const std::function<void()>& tun) {
        Vorher("rename(FIRMA.DSP -> FIRMA.DSP)", std::move(vorher));
        Scharf({});
        tun();
        Entschaerfen();
    };
    InhaltSchreiben("FIRMA.DSP", "alt");
    beimPruefen([&] { ASSERT_EQ(::link("FIRMA.DSP", zweiter.c_str()), 0); },
                [&] {
                    try {
                        DateiAnhaengen("FIRMA.DSP", Bytes{'x'});
                        ADD_FAILURE() << "kein Fehler";
                    } catch (const EMehrereNamen& e) {
                        EXPECT_EQ(std::string(e.what()),
                                  "Die Datei \"FIRMA.DSP\" kann nicht geschrieben werden: Die Datei hat noch einen "
                                  "weiteren Namen (harte Verkn\xFCpfung). Geh\xF6rt sie zu den Daten dieses Ordners, "
                                  "ersetzen Sie sie durch eine Kopie von ihr; sonst entfernen Sie den Namen "
                                  "\"FIRMA.DSP\" der anderen Datei.");
                    }
                });
    EXPECT_EQ(Eintraege("."), std::vector<std::string>{"FIRMA.DSP"});
    EXPECT_EQ(InhaltLesen(zweiter.string()), "alt");
    EXPECT_EQ(fs::hard_link_count("FIRMA.DSP"), 2u);

    fs::remove(zweiter);
    InhaltSchreiben("FIRMA.DSP.frisch", "frisch");
    beimPruefen([] { fs::rename("FIRMA.DSP.frisch", "FIRMA.DSP"); },
                [] { DateiAnhaengen("FIRMA.DSP", Bytes{'x'}); });
    EXPECT_EQ(InhaltLesen("FIRMA.DSP"), "frischx");
    EXPECT_EQ(Eintraege("."), std::vector<std::string>{"FIRMA.DSP"});

    // Renamed over right before the bytes are written: they go into the file
    // that lost its name, and the append says so.
    InhaltSchreiben("FIRMA.DSP.frisch", "frisch");
    Vorher("write(FIRMA.DSP)", [] { fs::rename("FIRMA.DSP.frisch", "FIRMA.DSP"); });
    Scharf({});
    try {
        DateiAnhaengen("FIRMA.DSP", Bytes{'y'});
        ADD_FAILURE() << "kein Fehler";
    } catch (const EInOutError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Die Datei \"FIRMA.DSP\" kann nicht geschrieben werden: Ihr Name wurde w\xE4hrend des Schreibens "
                  "einer anderen Datei gegeben; der neue Eintrag steht wom\xF6glich nicht in ihr.");
    }
    Entschaerfen();
    EXPECT_EQ(InhaltLesen("FIRMA.DSP"), "frisch");
}

TEST_F(ZweiterNameBeimLesen, GanzesLesenWirdVerweigertOderNeuGelesen) {
    const fs::path zweiter = draussen.Pfad() / "zweiter";
    InhaltSchreiben("FIRMA.PER", "alt");
    BeimLesen(
        "FIRMA.PER", [&] { ASSERT_EQ(::link("FIRMA.PER", zweiter.c_str()), 0); },
        [&] {
            try {
                DateiLesenEinName("FIRMA.PER");
                ADD_FAILURE() << "kein Fehler";
            } catch (const EMehrereNamen& e) {
                EXPECT_EQ(std::string(e.what()), "Die Datei \"FIRMA.PER\" kann nicht gelesen werden: Die Datei hat "
                                                 "noch einen weiteren Namen (harte Verkn\xFCpfung)."
                                                 " Geh\xF6rt sie zu den Daten dieses Ordners, ersetzen Sie sie durch eine Kopie von ihr; sonst entfernen Sie den Namen \"FIRMA.PER\" der anderen Datei.");
            }
        });

    fs::remove(zweiter);
    InhaltSchreiben("FIRMA.PER.frisch", "frisch");
    BeimLesen(
        "FIRMA.PER", [] { fs::rename("FIRMA.PER.frisch", "FIRMA.PER"); },
        [] { EXPECT_EQ(DateiLesenEinName("FIRMA.PER"), (Bytes{'f', 'r', 'i', 's', 'c', 'h'})); });
}

TEST_F(ZweiterNameBeimLesen, SpeichernUndBereinigenNehmenKeineFremdeDatei) {
    ScriptedDialogs dialoge;
    static const FesteUhr uhr(Zeitpunkt{Datum{2018, 3, 5}});
    UhrSetzen(&uhr);
    const struct {
        const char* datei;
        std::size_t satz;
        std::function<void()> tun;
    } faelle[] = {
        {"FIRMA.PER", kPersonalsatzGroesse,
         [] {
             Personalsatz satz;
             satz.PersonalNr = 1;
             PersonalsatzSpeichern("FIRMA", "PER", satz, true);
         }},
        {"FIRMA.DSP", kDsgvoProtokollSatzGroesse, [] { DsgvoProtokollBereinigen("FIRMA", true); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        const std::string geheim(2 * f.satz, 'p');
        const testing::Draussen akte(geheim);
        for (const auto& e : fs::directory_iterator(".")) fs::remove_all(e.path());
        ASSERT_EQ(::link(akte.Geheim().c_str(), f.datei), 0);
        InhaltSchreiben("frisch", "");
        dialoge.log.clear();
        std::string fehler;
        BeimLesen(
            f.datei, [&] { fs::rename("frisch", f.datei); },
            [&] {
                try {
                    f.tun();
                } catch (const EInOutError& e) {
                    fehler = e.what();
                }
            });
        const std::vector<std::string> texte = dialoge.Texte();
        std::string gezeigt = fehler;
        for (const std::string& t : texte) gezeigt += t;
        EXPECT_EQ(texte.size() + !fehler.empty(), 1u) << gezeigt;
        EXPECT_NE(gezeigt.find(std::string("\"") + f.datei + "\""), std::string::npos) << gezeigt;
        EXPECT_TRUE(akte.Unveraendert());
        for (const auto& e : fs::recursive_directory_iterator(".")) {
            if (e.is_regular_file() && !fs::equivalent(e.path(), akte.Geheim())) {
                EXPECT_EQ(InhaltLesen(e.path().string()).find(std::string(f.satz, 'p')), std::string::npos)
                    << e.path();
            }
        }
    }
    UhrSetzen(nullptr);
}

}  // namespace
}  // namespace qz::fi
