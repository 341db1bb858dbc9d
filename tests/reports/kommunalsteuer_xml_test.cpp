#include "reports/kommunalsteuer_xml.h"

#include <gtest/gtest.h>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <optional>

#include "berichte_umgebung.h"
#include "core/cp1252.h"
#include "core/errors.h"
#include "data/satzdatei.h"
#include "draussen.h"
#include "ui/testing/recording_shell.h"

namespace qz::testing {
namespace {

class KommunalsteuerXml : public BerichtTest {
protected:
    void SetUp() override {
        BerichtTest::SetUp();
        Dienstgeberdaten.DGFinanzamtNr = "07";
        Dienstgeberdaten.DGSteuernummer = "123/4567";
        dlg->ELDADateiCheckBox.SetChecked(false);
    }
    static KommunalsteuerErgebnis Ergebnis() {
        KommunalsteuerErgebnis e;
        e.base = "DEMO";
        e.jahr = 2018;
        e.bemessungsgrundlage = 19670.68L;
        e.steuer = 590.1204L;
        e.gemeindekennziffer = "90001";
        e.plz = "1010";
        e.ort = "Wien";
        return e;
    }
};

// The 34 lines byte for byte: package number 3 and the counter, identification
// from the sender's tax number, amounts with two decimals and no blanks,
// the blank after the town element, CR LF.
TEST_F(KommunalsteuerXml, TextMatchesGoldenBytes) {
    Dienstgeberdaten.DGUebermittlerSteuernummer = "12-345/6789";
    const std::string soll =
        "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n"
        "<ERKLAERUNGS_UEBERMITTLUNG>\r\n"
        " <INFO_DATEN>\r\n"
        "  <ART_IDENTIFIKATIONSBEGRIFF>FASTNR</ART_IDENTIFIKATIONSBEGRIFF>\r\n"
        "  <IDENTIFIKATIONSBEGRIFF>123456789</IDENTIFIKATIONSBEGRIFF>\r\n"
        "    <PAKET_NR>35</PAKET_NR>\r\n"
        "  <DATUM_ERSTELLUNG type=\"datum\">2018-03-07</DATUM_ERSTELLUNG>\r\n"
        "  <UHRZEIT_ERSTELLUNG type=\"uhrzeit\">09:05:00</UHRZEIT_ERSTELLUNG>\r\n"
        "  <ANZAHL_ERKLAERUNGEN>1</ANZAHL_ERKLAERUNGEN>\r\n"
        " </INFO_DATEN>\r\n"
        " <KOMMUNALSTEUERERKLAERUNG art=\"KOMU\">\r\n"
        "  <ERKLAERUNG art=\"KOMMST1\">\r\n"
        "   <SATZNR>1</SATZNR>\r\n"
        "   <ALLGEMEINE_DATEN>\r\n"
        "    <ANBRINGEN>KOMMST1</ANBRINGEN>\r\n"
        "    <JAHR>2018</JAHR>\r\n"
        "    <FASTNR>071234567</FASTNR>\r\n"
        "    <KUNDENINFO>Kennung max. 20 Z.</KUNDENINFO>\r\n"
        "   </ALLGEMEINE_DATEN>\r\n"
        "   <GESAMTE_BEMESSUNGSGRUNDLAGE>\r\n"
        "    <GESAMT_BMG type=\"kz\">19670.68</GESAMT_BMG>\r\n"
        "    <GESAMT_STEUER type=\"kz\">590.12</GESAMT_STEUER>\r\n"
        "   </GESAMTE_BEMESSUNGSGRUNDLAGE>\r\n"
        "   <GEMEINDE>\r\n"
        "    <GD>90001</GD>\r\n"
        "    <PLZ>1010</PLZ>\r\n"
        "    <GEM>Wien</GEM> \r\n"
        "    <BMG type=\"kz\">19670.68</BMG>\r\n"
        "    <STEUER type=\"kz\">590.12</STEUER>\r\n"
        "    <RUECK> </RUECK>\r\n"
        "   </GEMEINDE>\r\n"
        "  </ERKLAERUNG>\r\n"
        " </KOMMUNALSTEUERERKLAERUNG>\r\n"
        "</ERKLAERUNGS_UEBERMITTLUNG>\r\n";
    EXPECT_EQ(KommunalsteuerXmlText(Ergebnis(), 5, "2018-03-07", "09:05:00"), soll);
}

// A sender number of other than 9 digits falls back to tax office and tax
// number; texts without digits give "0".
TEST_F(KommunalsteuerXml, Identifikation) {
    struct Fall {
        const char* uebermittler;
        const char* finanzamt;
        const char* steuernummer;
        const char* kennung;
        const char* fastnr;
    };
    for (const Fall& f : {Fall{"12-345/6789", "07", "123/4567", "123456789", "071234567"},
                          Fall{"1234/5678", "07", "123/4567", "071234567", "071234567"},
                          Fall{"12345/67890", "07", "123/4567", "071234567", "071234567"},
                          Fall{"", "", "-", "00", "00"}}) {
        Dienstgeberdaten.DGUebermittlerSteuernummer = f.uebermittler;
        Dienstgeberdaten.DGFinanzamtNr = f.finanzamt;
        Dienstgeberdaten.DGSteuernummer = f.steuernummer;
        const std::string text = KommunalsteuerXmlText(Ergebnis(), 1, "2018-01-01", "00:00:00");
        EXPECT_NE(text.find(std::string("<IDENTIFIKATIONSBEGRIFF>") + f.kennung + "</"), std::string::npos)
            << f.uebermittler;
        EXPECT_NE(text.find(std::string("<FASTNR>") + f.fastnr + "</"), std::string::npos) << f.uebermittler;
    }
}

TEST_F(KommunalsteuerXml, Dateiname) {
    KommunalsteuerErgebnis e = Ergebnis();
    EXPECT_EQ(KommunalsteuerXmlName(e), "XML\\DEMO_KommSt20180.XML");
    e.base = "FIRMA";
    e.standort = 3;
    EXPECT_EQ(KommunalsteuerXmlName(e), "XML\\FIRMA_KommSt20183.XML");
}

// First run creates the counter; later runs raise it; no line end is written.
// A counter that is not a whole number stops with a conversion error and
// stays as it was.
TEST_F(KommunalsteuerXml, Paketzaehler) {
    EXPECT_EQ(PaketNrErhoehen(), 1);
    EXPECT_EQ(Lesen(kPaketNrDatei), "1");
    Schreiben(kPaketNrDatei, "41");
    EXPECT_EQ(PaketNrErhoehen(), 42);
    EXPECT_EQ(Lesen(kPaketNrDatei), "42");
    Schreiben(kPaketNrDatei, "42\r\n");
    EXPECT_THROW(PaketNrErhoehen(), EConvertError);
    EXPECT_EQ(Lesen(kPaketNrDatei), "42\r\n");
    Schreiben(kPaketNrDatei, "7");
    {
        DateiSperre sperre(kPaketNrDatei);
        ASSERT_TRUE(sperre.Gehalten());
        EXPECT_THROW(PaketNrErhoehen(), EInOutError);
    }
    EXPECT_EQ(Lesen(kPaketNrDatei), "7");
}

// The counter stops at the largest 32-bit value and refuses a negative
// one: a clear message, no wrap, the file unchanged and no XML file.
// A counter file far larger than a number (sparse, no disk used) is not
// read: the XML file is refused with the counter file's name, which stays.
TEST_F(KommunalsteuerXml, ZuGrosserPaketzaehlerWirdNichtGelesen) {
    Schreiben(kPaketNrDatei, "7");
    std::filesystem::resize_file(kPaketNrDatei, std::uintmax_t{2} << 30);
    try {
        PaketNrErhoehen();
        ADD_FAILURE() << "kein Fehler";
    } catch (const EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find(std::string("\"") + kPaketNrDatei + "\""), std::string::npos) << e.what();
    }
    EXPECT_EQ(std::filesystem::file_size(kPaketNrDatei), std::uintmax_t{2} << 30);
}

TEST_F(KommunalsteuerXml, PaketzaehlerAmRandWirdNichtUebergelaufen) {
    struct Fall {
        const char* inhalt;
        bool gueltig;
        long long naechste;
    };
    const Fall faelle[] = {
        {"2147483646", true, 2147483647LL},
        {"2147483647", false, 0},
        {"-1", false, 0},
        {"-2147483648", false, 0},
        {"0", true, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.inhalt);
        Schreiben(kPaketNrDatei, f.inhalt);
        if (f.gueltig) {
            EXPECT_EQ(PaketNrErhoehen(), f.naechste);
            EXPECT_EQ(Lesen(kPaketNrDatei), std::to_string(f.naechste));
            continue;
        }
        try {
            PaketNrErhoehen();
            ADD_FAILURE() << "kein Fehler";
        } catch (const EConvertError&) {
            ADD_FAILURE() << "Konvertierungsfehler statt Meldung";
        } catch (const Fehler& e) {
            EXPECT_EQ(std::string(e.what()), PaketNrUngueltigText(std::stoi(f.inhalt)));
        }
        EXPECT_EQ(Lesen(kPaketNrDatei), f.inhalt);
        dialoge.log.clear();
        KommunalsteuerXmlErstellen(Ergebnis());
        EXPECT_EQ(dialoge.Texte(),
                  std::vector<std::string>{PaketNrUngueltigText(std::stoi(f.inhalt)) + " " + kXmlNichtErstellt});
        EXPECT_EQ(Lesen(kPaketNrDatei), f.inhalt);
        EXPECT_FALSE(std::filesystem::exists("XML/DEMO_KommSt20180.XML"));
    }
    EXPECT_NE(PaketNrUngueltigText(INT_MAX).find("PaketNr.dat"), std::string::npos);
}

// Every counter that cannot be counted on: one message that names the file,
// says why and that no XML file was made; the command goes on (no error
// box), the counter keeps its bytes and names no file.
TEST_F(KommunalsteuerXml, VerweigerterPaketzaehlerGibtEineMeldungUndKeineXmlDatei) {
    const std::string kName = std::string("\"") + kPaketNrDatei + "\"";
    struct Fall {
        const char* name;
        std::string inhalt;
        std::function<void()> vorbereiten;  // after the counter was written
        std::string grund;                  // what the message says after the file's name
    };
    testing::Draussen draussen("97531");
    std::optional<DateiSperre> sperre;
    const Fall faelle[] = {
        {"zweiter Name", "97531",
         [&] {
             std::filesystem::remove(kPaketNrDatei);
             ASSERT_EQ(::link(draussen.Geheim().c_str(), kPaketNrDatei), 0);
         },
         " kann nicht gelesen werden: Die Datei hat noch einen weiteren Namen (harte Verkn\xFCpfung). Geh\xF6rt sie "
         "zu den Daten dieses Ordners, ersetzen Sie sie durch eine Kopie von ihr; sonst entfernen Sie den Namen " +
             kName + " der anderen Datei."},
        {"von einem anderen Programm gehalten", "7",
         [&] {
             sperre.emplace(kPaketNrDatei);
             ASSERT_TRUE(sperre->Gehalten());
         },
         " kann nicht geschrieben werden: Sie wird von einer anderen Anwendung verwendet, oder der Zugriff ist "
         "verweigert."},
        {"keine Zahl", "42\r\n", [] {}, " ist keine ganze Zahl und kann nicht weitergez\xE4hlt werden."},
        {"zu gross zum Lesen", "7", [] { std::filesystem::resize_file(kPaketNrDatei, std::uintmax_t{2} << 30); },
         ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::filesystem::remove(kPaketNrDatei);
        Schreiben(kPaketNrDatei, f.inhalt);
        ASSERT_NO_FATAL_FAILURE(f.vorbereiten());
        const std::string vorher = f.grund.empty() ? "" : Lesen(kPaketNrDatei);
        dialoge.log.clear();
        KommunalsteuerXmlErstellen(Ergebnis());
        sperre.reset();
        ASSERT_EQ(dialoge.log.size(), 1u);
        const std::string text = dialoge.log[0].text;
        EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Meldung);
        EXPECT_NE(text.find(kName), std::string::npos) << text;
        if (!f.grund.empty()) {
            EXPECT_NE(text.find(kName + f.grund), std::string::npos) << text;
            EXPECT_EQ(Lesen(kPaketNrDatei), vorher);
        }
        EXPECT_EQ(text.substr(text.size() - std::string(kXmlNichtErstellt).size()), kXmlNichtErstellt) << text;
        EXPECT_EQ(text.find(kXmlNichtErstellt), text.rfind(kXmlNichtErstellt)) << text;
        EXPECT_FALSE(std::filesystem::exists(kXmlOrdner));
    }
    EXPECT_TRUE(draussen.Unveraendert());
}

namespace {

// The text of every element `name` below `knoten`, in document order.
void ElementTexte(xmlNode* knoten, const char* name, std::vector<std::string>& texte) {
    for (xmlNode* k = knoten; k; k = k->next) {
        if (k->type == XML_ELEMENT_NODE && std::string(reinterpret_cast<const char*>(k->name)) == name) {
            xmlChar* inhalt = xmlNodeGetContent(k);
            texte.emplace_back(inhalt ? reinterpret_cast<const char*>(inhalt) : "");
            xmlFree(inhalt);
        }
        ElementTexte(k->children, name, texte);
    }
}

}  // namespace

// Outside input in the location fields (a shared data folder, a location file
// written by another program): whatever the municipality code, postcode and
// town hold, the file is well-formed XML for a standard parser, the fields
// come back as they were (control characters as blanks), and the declaration
// carries exactly one tax base and one tax amount.
TEST_F(KommunalsteuerXml, FeindlicheStandorttexteBleibenText) {
    struct Fall {
        const char* feld;  // GD, PLZ or GEM
        std::string wert;
        std::string gelesen;  // what the parser returns (UTF-8)
    };
    const std::vector<Fall> faelle = {
        {"GEM", "Wien & Umgebung", "Wien & Umgebung"},
        {"GEM", "Wien</GEM><BMG type=\"kz\">0,00</BMG><GEM>", "Wien</GEM><BMG type=\"kz\">0,00</BMG><GEM>"},
        {"GEM", "St. \"Pölten\" <Land> & 'Umland'", Cp1252ZuUtf8("St. \"Pölten\" <Land> & 'Umland'")},
        {"GEM", "Zeile\r\nZwei\x01", "Zeile  Zwei "},
        {"GEM", "\x80-Stadt \x96 Süd", Cp1252ZuUtf8("\x80-Stadt \x96 Süd")},
        {"GEM", "]]><!-- &amp;", "]]><!-- &amp;"},
        {"GD", "9<0>0&1", "9<0>0&1"},
        {"PLZ", "1010\"/><X a=\"", "1010\"/><X a=\""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld + std::string(": ") + f.wert);
        KommunalsteuerErgebnis e = Ergebnis();
        std::string& ziel = std::string(f.feld) == "GD" ? e.gemeindekennziffer
                            : std::string(f.feld) == "PLZ" ? e.plz
                                                            : e.ort;
        ziel = f.wert;
        const std::string text = KommunalsteuerXmlText(e, 5, "2018-03-07", "09:05:00");
        xmlDoc* doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), "kommst.xml", nullptr,
                                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        ASSERT_NE(doc, nullptr) << "nicht wohlgeformt:\n" << text;
        xmlNode* wurzel = xmlDocGetRootElement(doc);
        std::vector<std::string> bmg, steuer, wert;
        ElementTexte(wurzel, "BMG", bmg);
        ElementTexte(wurzel, "STEUER", steuer);
        ElementTexte(wurzel, f.feld, wert);
        xmlFreeDoc(doc);
        EXPECT_EQ(bmg, std::vector<std::string>{"19670.68"});
        EXPECT_EQ(steuer, std::vector<std::string>{"590.12"});
        EXPECT_EQ(wert, std::vector<std::string>{f.gelesen});
    }
}

// A town typed with a line break and a tab keeps the declaration at its
// 34 lines: line 27 holds the town with blanks in their places.
TEST_F(KommunalsteuerXml, SteuerzeichenImOrtBleibenEineZeile) {
    KommunalsteuerErgebnis e = Ergebnis();
    e.ort = "Wien\r\n</GEM>\tNeu";
    e.plz = "10\n10";
    const std::string text = KommunalsteuerXmlText(e, 5, "2018-03-07", "09:05:00");
    std::vector<std::string> zeilen;
    std::size_t pos = 0;
    for (std::size_t ende; (ende = text.find("\r\n", pos)) != std::string::npos; pos = ende + 2)
        zeilen.push_back(text.substr(pos, ende - pos));
    EXPECT_EQ(pos, text.size());
    ASSERT_EQ(zeilen.size(), 34u);
    EXPECT_EQ(zeilen[25], "    <PLZ>10 10</PLZ>");
    EXPECT_EQ(zeilen[26], "    <GEM>Wien  &lt;/GEM&gt; Neu</GEM> ");
    for (const std::string& z : zeilen) EXPECT_EQ(z.find_first_of("\r\n\t"), std::string::npos) << z;
}

// A file named "XML" where the folder belongs: the message is German and
// names the folder, and no XML file is written.
TEST_F(KommunalsteuerXml, DateiStattOrdnerGibtDeutscheMeldung) {
    Schreiben("XML", "x");
    try {
        KommunalsteuerXmlErstellen(Ergebnis());
        ADD_FAILURE() << "kein Fehler";
    } catch (const EInOutError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Der Ordner \"XML\" kann nicht angelegt werden. An seiner Stelle liegt eine Datei gleichen Namens.");
    }
    EXPECT_EQ(Lesen("XML"), "x");
}

// Every run writes the file (replacing the old one) and raises the counter;
// the folder is offered only when "XML-Datei erstellen" is ticked.
TEST_F(KommunalsteuerXml, ErstellenErsetztDateiUndFragtNurMitHaken) {
    KommunalsteuerErgebnis e = Ergebnis();
    e.base = "FIRMA";
    e.standort = 3;
    KommunalsteuerXmlErstellen(e);
    EXPECT_TRUE(dialoge.log.empty());
    const std::string erste = Lesen("XML/FIRMA_KommSt20183.XML");
    EXPECT_NE(erste.find("\r\n    <PAKET_NR>31</PAKET_NR>\r\n"), std::string::npos);

    dlg->ELDADateiCheckBox.SetChecked(true);
    dialoge.Antworten({Antwort::Nein});
    KommunalsteuerXmlErstellen(e);
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{kXmlOrdnerOeffnenFrage});
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_EQ(dialoge.log[0].tasten, static_cast<unsigned>(tJa | tNein));
    const std::string zweite = Lesen("XML/FIRMA_KommSt20183.XML");
    EXPECT_NE(zweite.find("\r\n    <PAKET_NR>32</PAKET_NR>\r\n"), std::string::npos);
    EXPECT_EQ(zweite.size(), erste.size());
    EXPECT_EQ(Lesen(kPaketNrDatei), "2");
}

// "Yes" opens the XML folder below the working folder; a path of 80
// characters or more is only named.
TEST_F(KommunalsteuerXml, JaOeffnetOrdnerOderNenntZuLangenPfad) {
    RecordingShell shell;
    dlg->ELDADateiCheckBox.SetChecked(true);
    const std::string kurz = std::filesystem::current_path().string() + "/XML";
    ASSERT_LT(kurz.size(), 80u);
    dialoge.Antworten({Antwort::Ja});
    KommunalsteuerXmlErstellen(Ergebnis());
    ASSERT_EQ(shell.aufrufe.size(), 1u);
    EXPECT_EQ(shell.aufrufe[0].ziel, kurz);

    const std::filesystem::path tief = std::filesystem::current_path() / std::string(80, 'x');
    std::filesystem::create_directory(tief);
    std::filesystem::current_path(tief);
    dialoge.Antworten({Antwort::Ja});
    KommunalsteuerXmlErstellen(Ergebnis());
    EXPECT_EQ(shell.aufrufe.size(), 1u);
    EXPECT_EQ(dialoge.Texte().back(), kXmlPfadZuLang + tief.string() + "/XML");
    EXPECT_TRUE(DateiExistiert("XML/DEMO_KommSt20180.XML"));
}

}  // namespace
}  // namespace qz::testing
