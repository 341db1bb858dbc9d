// The payroll stored by "Berechnen", byte for byte: a new payroll goes to
// the end of the payroll file in place, a payroll calculated again is
// written into a new file between the records before and after it; a store
// that the file refuses (a second name of a file of the clerk's at its name)
// or that fails ends with one error box saying that the payroll was not
// stored.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/satzdatei_hilfen.h"
#include "draussen.h"
#include "entry/berechnen.h"
#include "persform_umgebung.h"
#include "satzdateien_schreiben.h"

namespace qz::test {
namespace {

using Texte = std::vector<std::string>;
using Art = ScriptedDialogs::Eintrag::Art;

ino_t Inode(const char* name) {
    struct stat st {};
    return ::stat(name, &st) == 0 ? st.st_ino : 0;
}

Bytes Teil(const Bytes& b, std::size_t von, std::size_t bis) {
    return Bytes(b.begin() + static_cast<std::ptrdiff_t>(von), b.begin() + static_cast<std::ptrdiff_t>(bis));
}

Bytes Verbunden(std::initializer_list<Bytes> teile) {
    Bytes b;
    for (const Bytes& t : teile) b.insert(b.end(), t.begin(), t.end());
    return b;
}

// Employee 1 with his payrolls of January and February 2018 among those of
// employee 2.
class AbrechnungSpeichernTest : public PersFormTest {
protected:
    void SetUp() override {
        PersFormTest::SetUp();
        Einfuegen(Dienstnehmer(1, "Auer"));
        Einfuegen(Dienstnehmer(2, "Berger"));
        testing::AbrechnungsDateiSchreiben("FIRMA.ABR", {Abrechnung(2, 1, 2018), Abrechnung(1, 1, 2018),
                                                         Abrechnung(1, 2, 2018), Abrechnung(2, 2, 2018)});
    }
    // Employee 1 on the screen with the month chosen (2018); the question
    // before a payroll is calculated again is answered "Ja".
    void Bereit(const std::string& monat) {
        Oeffnen();
        form->Show();
        form->DienstnehmerLaden(1);
        Zeitraum(monat, "2018");
        dialoge.log.clear();
        if (form->AbrechnungGeladen) dialoge.Antworten({Antwort::Ja});
    }
    void Berechnen() { form->BerechnenButon.UserClick(); }
    // What the screen stored last.
    Bytes Gespeichert() const { return AbrechnungssatzKodieren(form->Abrechnungsarbeitssatz); }
    static bool TemporaereOderSperren() {
        for (const auto& e : std::filesystem::directory_iterator(".")) {
            const std::string n = e.path().filename().string();
            if (n.find(".neu-") != std::string::npos || n == "FIRMA.SAB" || n == "FIRMA.SPE" || n == "FIRMA.TMA")
                return true;
        }
        return false;
    }
};

TEST_F(AbrechnungSpeichernTest, EineNeueAbrechnungWirdAnDieDateiAngehaengt) {
    Bereit("3");
    ASSERT_FALSE(form->AbrechnungGeladen);
    const Bytes vorher = DateiLesen("FIRMA.ABR");
    const ino_t inode = Inode("FIRMA.ABR");
    Berechnen();
    EXPECT_TRUE(dialoge.Texte().empty()) << dialoge.Texte().front();
    EXPECT_EQ(DateiLesen("FIRMA.ABR"), Verbunden({vorher, Gespeichert()}));
    EXPECT_EQ(form->GeladeneAbrechnung, Gespeichert());
    EXPECT_EQ(Inode("FIRMA.ABR"), inode);
    EXPECT_FALSE(TemporaereOderSperren());
}

// January (the second record) and February (the third) calculated again.
TEST_F(AbrechnungSpeichernTest, EineNeuBerechneteAbrechnungWirdAnIhrerStelleNeuGeschrieben) {
    for (const int monat : {1, 2}) {
        SCOPED_TRACE(monat);
        Bereit(std::to_string(monat));
        ASSERT_TRUE(form->AbrechnungGeladen);
        form->E("SpesenersatzEdit").SetText("22");
        const Bytes vorher = DateiLesen("FIRMA.ABR");
        const ino_t inode = Inode("FIRMA.ABR");
        Berechnen();
        EXPECT_EQ(dialoge.Texte(), Texte{kFrageUeberschreiben});
        const std::size_t an = static_cast<std::size_t>(monat) * kAbrechnungssatzGroesse;
        EXPECT_EQ(DateiLesen("FIRMA.ABR"), Verbunden({Teil(vorher, 0, an), Gespeichert(),
                                                      Teil(vorher, an + kAbrechnungssatzGroesse, vorher.size())}));
        EXPECT_EQ(static_cast<long double>(Abrechnungen()[static_cast<std::size_t>(monat)].Spesenersatz), 22);
        EXPECT_NE(Inode("FIRMA.ABR"), inode);
        EXPECT_FALSE(TemporaereOderSperren());
    }
}

// A store that fails, of a new payroll (March) and of one calculated again
// (February): one error box says that the payroll was not stored and why,
// the payroll file (and the clerk's file at its name) stays as it was, and
// the calculated figures stay on the screen.
TEST_F(AbrechnungSpeichernTest, EineNichtGespeicherteAbrechnungWirdSoGemeldet) {
    const std::string kZweiterName =
        "Die Datei hat noch einen weiteren Namen (harte Verkn\xFCpfung). Geh\xF6rt sie zu den Daten dieses Ordners, "
        "ersetzen Sie sie durch eine Kopie von ihr; sonst entfernen Sie den Namen \"FIRMA.ABR\" der anderen Datei.";
    const std::string kZuGross = "E/A-Fehler " + std::to_string(EFBIG) + ".";
    struct Fall {
        const char* name;
        const char* monat;
        bool harteVerknuepfung;  // else: files cannot grow beyond `grenze`
        rlim_t grenze;
        std::string meldung;
    };
    const Fall faelle[] = {
        {"neu, zweiter Name", "3", true, 0,
         "Die Abrechnung wurde nicht gespeichert. Die Datei \"FIRMA.ABR\" kann nicht geschrieben werden: " +
             kZweiterName},
        {"neu berechnet, zweiter Name", "2", true, 0,
         "Die Abrechnung wurde nicht gespeichert. Die Datei \"FIRMA.ABR\" kann nicht gelesen werden: " +
             kZweiterName},
        {"neu, Datei voll", "3", false, 4 * kAbrechnungssatzGroesse + 100,
         "Die Abrechnung wurde nicht gespeichert. Die Datei \"FIRMA.ABR\" kann nicht geschrieben werden: " + kZuGross},
        {"neu berechnet, Datei voll", "2", false, 3 * kAbrechnungssatzGroesse,
         "Die Abrechnung wurde nicht gespeichert. Die Datei \"FIRMA.ABR\" kann nicht geschrieben werden: " + kZuGross},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Bytes vorher = DateiLesen("FIRMA.ABR");
        testing::Draussen draussen(std::string(vorher.begin(), vorher.end()));
        if (f.harteVerknuepfung) {
            std::filesystem::remove("FIRMA.ABR");
            ASSERT_EQ(::link(draussen.Geheim().c_str(), "FIRMA.ABR"), 0);
        }
        Bereit(f.monat);
        {
            std::optional<testing::DateigroesseBegrenzt> begrenzt;
            if (!f.harteVerknuepfung) begrenzt.emplace(f.grenze);
            Berechnen();
        }
        Texte texte = {f.meldung};
        if (std::string(f.monat) == "2") texte.insert(texte.begin(), kFrageUeberschreiben);
        EXPECT_EQ(dialoge.Texte(), texte);
        EXPECT_EQ(dialoge.log.back().art, Art::Fehler);
        EXPECT_EQ(DateiLesen("FIRMA.ABR"), vorher);
        EXPECT_TRUE(draussen.Unveraendert());
        EXPECT_EQ(std::filesystem::hard_link_count("FIRMA.ABR"), f.harteVerknuepfung ? 2u : 1u);
        EXPECT_EQ(T("BruttoEdit"), "2000,00");
        EXPECT_NE(T("NettoBetragEdit"), "0");
        EXPECT_FALSE(TemporaereOderSperren());
        // The folder gets a payroll file of its own again.
        std::filesystem::remove("FIRMA.ABR");
        DateiErsetzen("FIRMA.ABR", vorher);
    }
}

}  // namespace
}  // namespace qz::test
