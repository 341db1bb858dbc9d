// Employer master record and file: golden bytes from the offset table, the
// insert and replace rules, and the loader.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/errors.h"
#include "data/aktueller_dienstgeber.h"
#include "data/dienstgebersatz.h"
#include "data/adressdatei_inhalt.h"
#include "data/arbeitsordner_fixture.h"
#include "data/satzdatei.h"
#include "data/satzdatei_hilfen.h"

namespace qz {
namespace {

// The expected bytes, written without the codec.
struct Golden {
    // Starts as kDienstgebersatzGroesse zero bytes, so every byte the field table does not set is
    // expected to stay zero in the encoded record.
    Bytes b = Bytes(kDienstgebersatzGroesse, 0);
    // Writes a length-prefixed string: one length byte at o, then the raw bytes from o+1. For
    // example, "A" at 490 gives b[490]=1 and b[491]='A'. Nothing is cut here, so each test value
    // must fit its field.
    void Txt(std::size_t o, const std::string& s) {
        b[o] = static_cast<std::uint8_t>(s.size());
        std::memcpy(b.data() + o + 1, s.data(), s.size());
    }
};

// Encoding and decoding are both checked against the same hand-written buffer, so a shifted offset
// or a wrong length byte is reported at its exact byte index.
TEST(Dienstgebersatz, GoldeneBytes) {
    Dienstgebersatz s;
    Golden g;
    struct Feld {
        // A pointer to member lets one table both fill the record and write the golden bytes.
        std::string Dienstgebersatz::*feld;
        std::size_t offset;
        std::string wert;
    };
    const Feld felder[] = {
        {&Dienstgebersatz::Anrede, 4, "Firma"},
        {&Dienstgebersatz::Name, 166, "Muster Bäckerei GmbH"},
        {&Dienstgebersatz::Strasse, 409, "Hauptstraße 1"},
        {&Dienstgebersatz::Landeskennung, 490, "A"},
        {&Dienstgebersatz::Ort, 576, "Wien"},
        {&Dienstgebersatz::Telefon, 657, "01/234567"},
        {&Dienstgebersatz::EMail, 738, "office@example.at"},
        {&Dienstgebersatz::BeitragsKontonummer, 819, "123456789"},
        {&Dienstgebersatz::Steuernummer, 1062, "1234567"},
        {&Dienstgebersatz::Versicherungstraeger, 1143, "Wiener Gebietskrankenkasse"},
        {&Dienstgebersatz::VersTraegerCode, 1224, "11"},
        {&Dienstgebersatz::DvrNummer, 1872, "0012345"},
        {&Dienstgebersatz::Gemeindekennziffer, 1953, "90001"},
        {&Dienstgebersatz::UebermittlerSteuernummer, 2034, "071234567"},
        {&Dienstgebersatz::FinanzamtNr, 3087, "07"},
    };
    for (const auto& f : felder) {
        // The same value goes into the record and the golden buffer, so the expected layout comes
        // only from the offsets in the table.
        s.*f.feld = f.wert;
        g.Txt(f.offset, f.wert);
    }
    // 1010 is 0x03F2, stored low byte first: 0xF2 at 572, then 0x03 at 573.
    s.Plz = 1010;  // 572: 0x03F2
    g.b[572] = 0xF2;
    g.b[573] = 0x03;
    s.AdressNummer = 0xABCD;  // 3574: uint16, little-endian
    g.b[3574] = 0xCD;
    g.b[3575] = 0xAB;

    const Bytes ist = DienstgebersatzKodieren(s);
    ASSERT_EQ(ist.size(), 4136u);
    // ASSERT stops at the first differing byte instead of flooding the output with up to 4136
    // failures.
    for (std::size_t i = 0; i < ist.size(); ++i) ASSERT_EQ(ist[i], g.b[i]) << "Byte " << i;

    // Decoding runs on the golden bytes, not on the codec's own output, so an error shared by the
    // encoder and the decoder is still caught by the byte loop above.
    const Dienstgebersatz zurueck = DienstgebersatzDekodieren(g.b.data());
    for (const auto& f : felder) EXPECT_EQ(zurueck.*f.feld, f.wert) << f.offset;
    EXPECT_EQ(zurueck.Plz, 1010);
    EXPECT_EQ(zurueck.AdressNummer, 0xABCD);
}

// Anrede starts at 4 and Name at 166, which leaves 162 bytes: one length byte and 161 characters.
// A 200-character value is cut to 161, so the length byte is 161 and byte 166 stays zero.
TEST(Dienstgebersatz, AnredeHatPlatzFuer161Zeichen) {
    Dienstgebersatz s;
    s.Anrede = std::string(200, 'x');
    const Bytes b = DienstgebersatzKodieren(s);
    EXPECT_EQ(b[4], 161);
    EXPECT_EQ(b[166], 0);  // Name follows untouched
}

class AdressDatei : public testing::ArbeitsordnerTest {
protected:
    // Sets only the number and the name, which is enough to tell records apart in file order.
    static Dienstgebersatz Satz(std::uint16_t nr, const std::string& name) {
        Dienstgebersatz s;
        s.AdressNummer = nr;
        s.Name = name;
        return s;
    }
    // Concatenates encoded records with no header, so the file is a plain run of fixed-size
    // records in the given order. This allows unsorted or duplicate numbers to be set up on
    // purpose.
    static void DateiMit(std::initializer_list<Dienstgebersatz> saetze) {
        std::string inhalt;
        for (const auto& s : saetze) {
            const Bytes b = DienstgebersatzKodieren(s);
            inhalt.append(b.begin(), b.end());
        }
        Schreiben("FIRMA.ADR", inhalt);
    }
    // (number, name) of every record in file order.
    static std::vector<std::pair<int, std::string>> Inhalt() { return testing::AdressdateiInhalt("FIRMA.ADR"); }
    // Clears Dienstgeberdaten so that no loaded value can come from an earlier test.
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        AktuellerDienstgeber = "FIRMA";
        Dienstgeberdaten = {};
    }
    using Liste = std::vector<std::pair<int, std::string>>;
};

// The file starts with numbers 0 and 3, and new records must land in ascending position. 65535
// goes last only if numbers compare as unsigned. A duplicate 3 is refused without a dialog, number
// 0 is refused with a message, and the count stays at 4.
TEST_F(AdressDatei, AnlegenFuegtAufsteigendEinUndVerweigert) {
    DateiMit({Satz(0, ""), Satz(3, "drei")});
    EXPECT_TRUE(AdresseAnlegen("FIRMA", Satz(1, "eins")));
    EXPECT_TRUE(AdresseAnlegen("FIRMA", Satz(65535, "max")));  // unsigned comparison
    EXPECT_EQ(Inhalt(), (Liste{{0, ""}, {1, "eins"}, {3, "drei"}, {65535, "max"}}));

    EXPECT_FALSE(AdresseAnlegen("FIRMA", Satz(3, "doppelt")));  // silently
    EXPECT_FALSE(AdresseAnlegen("FIRMA", Satz(0, "null")));
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{"Adresse mit Nummer: 0 kann nicht angelegt werden!"}));
    EXPECT_EQ(Inhalt().size(), 4u);
}

// With two records numbered 1, the replace hits the first one, which is also the one the loader
// reads. So DGName becomes "neu" while "zweiter" is kept. The unknown number 7 changes nothing.
TEST_F(AdressDatei, AendernErsetztDenErstenSatzDenDieLeserNehmen) {
    DateiMit({Satz(0, ""), Satz(1, "erster"), Satz(1, "zweiter")});
    bool vorhanden = false;
    AdresseNummerVorhanden("FIRMA", 1, vorhanden);
    EXPECT_TRUE(vorhanden);
    EXPECT_TRUE(AdresseAendern("FIRMA", Satz(1, "neu")));
    EXPECT_EQ(Inhalt(), (Liste{{0, ""}, {1, "neu"}, {1, "zweiter"}}));
    DienstgeberDatenLaden();
    EXPECT_EQ(Dienstgeberdaten.DGName, "neu");
    EXPECT_FALSE(AdresseAendern("FIRMA", Satz(7, "fehlt")));
    EXPECT_EQ(Inhalt().size(), 3u);
}

// Without FIRMA.ADR, the lookup leaves the flag unchanged, both writes fail with the same message,
// and neither creates the file.
TEST_F(AdressDatei, FehlendeDatei) {
    bool vorhanden = true;
    AdresseNummerVorhanden("FIRMA", 1, vorhanden);
    EXPECT_TRUE(vorhanden);  // left as it was
    EXPECT_FALSE(AdresseAendern("FIRMA", Satz(1, "x")));
    EXPECT_FALSE(AdresseAnlegen("FIRMA", Satz(1, "x")));
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>(2, "Dienstgeber-Daten nicht verfügbar!")));
    EXPECT_FALSE(Existiert("FIRMA.ADR"));

    // The loader ends the command and keeps no other employer's texts.
    Dienstgeberdaten.DGName = "ANDERE";
    // The loader throws, but it has already reset the fields: the name becomes empty and the
    // postcode text becomes "0".
    EXPECT_THROW(DienstgeberDatenLaden(), EInOutError);
    EXPECT_EQ(Dienstgeberdaten.DGName, "");
    EXPECT_EQ(Dienstgeberdaten.DGPlz, "0");
}

// Held by another program's writer: nothing changes, and the message names
// the file.
TEST_F(AdressDatei, GehalteneDateiWirdGenannt) {
    DateiMit({Satz(0, ""), Satz(1, "eins")});
    {
        // While the file is held, both writes fail. Their messages are checked after the holder's
        // scope ends.
        testing::FremdGehalten halter("FIRMA.ADR");
        EXPECT_FALSE(AdresseAendern("FIRMA", Satz(1, "neu")));
        EXPECT_FALSE(AdresseAnlegen("FIRMA", Satz(2, "zwei")));
    }
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>(2, MeldungDateiVerwendet("FIRMA.ADR")));
    EXPECT_EQ(Inhalt(), (Liste{{0, ""}, {1, "eins"}}));
}

// The loader takes the first record numbered 1, skipping record 0 and any later duplicates, and
// turns the numeric Plz into text.
TEST_F(AdressDatei, LaderNimmtErstenSatzNummerEins) {
    Dienstgebersatz a = Satz(1, "A GmbH");
    a.Plz = 8010;
    a.FinanzamtNr = "68";
    DateiMit({Satz(0, "null"), a, Satz(1, "B GmbH")});
    DienstgeberDatenLaden();
    EXPECT_EQ(Dienstgeberdaten.DGName, "A GmbH");
    EXPECT_EQ(Dienstgeberdaten.DGPlz, "8010");
    EXPECT_EQ(Dienstgeberdaten.DGFinanzamtNr, "68");

    // Rewriting the file with only record 0 must reset the fields rather than keep the previous
    // values.
    DateiMit({Satz(0, "null")});  // a new employer: no record 1
    DienstgeberDatenLaden();
    EXPECT_EQ(Dienstgeberdaten.DGName, "");
    EXPECT_EQ(Dienstgeberdaten.DGPlz, "0");
}

}  // namespace
}  // namespace qz
