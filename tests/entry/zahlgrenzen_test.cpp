// Employee records from outside (a shared data folder, another program)
// with numbers at the limits of a 32-bit integer: every record opens on the
// screen, an impossible value is refused with a message, and no number is
// ever wrapped or read without its sign.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/errors.h"
#include "entry/beitragsgruppenfelder.h"
#include "persform_umgebung.h"

namespace qz::test {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

const std::string kKeineNrFrei =
    "Es gibt keine weitere Personal-Nr.: die höchste mögliche Nummer 2147483647 ist bereits vergeben!";

TEST_F(PersFormTest, ZahlenAnDenGrenzenDerGanzzahlen) {
    using Feld = std::int32_t Personalsatz::*;
    struct Fall {
        const char* name;
        Feld feld;
        std::int32_t wert;                     // stored in the record
        std::vector<std::string> beimOeffnen;  // messages while the record is shown
        const char* control;                   // the control of the field and its text afterwards
        const char* text;
        std::int32_t zurueck;                  // the field taken back from the screen
        const char* fehler;                    // or the message that ends taking it back
    };
    const std::vector<Fall> faelle = {
        // A day beyond the range is no day: refused like day 32 on opening.
        {"Von-Tag -2147483648", &Personalsatz::VonTag, kMin, {kMeldungTagNichtPlausibel}, "VonDatumEdit", "1", 1,
         nullptr},
        {"Von-Tag 2147483647", &Personalsatz::VonTag, kMax, {kMeldungTagNichtPlausibel}, "VonDatumEdit", "1", 1,
         nullptr},
        {"Von-Tag 32", &Personalsatz::VonTag, 32, {kMeldungTagNichtPlausibel}, "VonDatumEdit", "1", 1, nullptr},
        {"Von-Tag -5", &Personalsatz::VonTag, -5, {}, "VonDatumEdit", "-5", 5, nullptr},
        // The to-day has no check while it is shown; taking it back refuses it.
        {"Bis-Tag -2147483648", &Personalsatz::BisTag, kMin, {}, "BisDatumEdit", "-2147483648", 0,
         "Tag nicht plausibel: '-2147483648'"},
        {"Bis-Tag 2147483647", &Personalsatz::BisTag, kMax, {}, "BisDatumEdit", "2147483647", kMax, nullptr},
        {"Kostenstelle -2147483648", &Personalsatz::Kostenstelle, kMin, {}, "KostenstelleEdit", "-2147483648", kMin,
         nullptr},
        {"Kostenstelle 2147483647", &Personalsatz::Kostenstelle, kMax, {}, "KostenstelleEdit", "2147483647", kMax,
         nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Schreiben("FIRMA.PER", "");
        Personalsatz s = Dienstnehmer(4, "Berger");
        s.*f.feld = f.wert;
        Einfuegen(s);
        Oeffnen();
        ASSERT_NO_THROW(form->DienstnehmerLaden(4));
        EXPECT_EQ(T("FamNameEdit"), "Berger");
        EXPECT_EQ(dialoge.Texte(), f.beimOeffnen);
        EXPECT_EQ(T(f.control), f.text);
        if (f.fehler) {
            try {
                form->DienstnehmerAusFormular();
                ADD_FAILURE() << "no error";
            } catch (const EConvertError& e) {
                EXPECT_EQ(std::string(e.what()), f.fehler);
            }
        } else {
            form->DienstnehmerAusFormular();
            EXPECT_EQ(form->AktuellerPersonalsatz.*f.feld, f.zurueck);
        }
    }
}

TEST_F(PersFormTest, NachDerHoechstenPersonalNrGibtEsKeineWeitere) {
    for (const std::int32_t hoechste : {kMax - 1, kMax}) {
        SCOPED_TRACE(hoechste);
        Schreiben("FIRMA.PER", "");
        Einfuegen(Dienstnehmer(hoechste, "Letzter"));
        Oeffnen();
        form->DienstnehmerLaden(hoechste);
        EXPECT_EQ(T("PersNrEdit"), std::to_string(hoechste));
        dialoge.log.clear();
        form->Button1.UserClick();  // "Neu": the next free number
        if (hoechste == kMax) {
            EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kKeineNrFrei});
            EXPECT_EQ(T("PersNrEdit"), "0");  // a number no store accepts
        } else {
            EXPECT_TRUE(dialoge.Texte().empty());
            EXPECT_EQ(T("PersNrEdit"), std::to_string(kMax));
        }
    }
}

}  // namespace
}  // namespace qz::test
