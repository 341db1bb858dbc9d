#include "reports/kommunalsteuer_xml.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

#include "core/cp1252.h"
#include "core/errors.h"
#include "core/files.h"
#include "core/helpers.h"
#include "core/numconv.h"
#include "data/begleitprogramme.h"
#include "data/dienstgeber.h"
#include "data/dienstgebersatz.h"
#include "data/satzdatei.h"
#include "reports/berichtsrahmen.h"
#include "reportui/druoptform.h"
#include "ui/dialogs.h"
#include "elda/eldafelder.h"

namespace qz {

namespace {

// Digits of a text; "0" when there are none.
std::string Ziffern(std::string_view text) {
    std::string z = NurZiffern(text);
    return z.empty() ? "0" : z;
}

// A text as XML character data: the markup characters as entity
// references, the characters of 0x80 to 0x9F (the euro sign and the other
// Windows-1252 additions, which ISO-8859-1 lacks) as character references,
// and control characters, which XML does not allow, as a blank. Whatever a
// field holds, it stays the text of its own element.
std::string XmlText(std::string_view text) {
    std::string r;
    r.reserve(text.size());
    for (const char zeichen : text) {
        const auto c = static_cast<unsigned char>(zeichen);
        switch (c) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        case '"': r += "&quot;"; break;
        case '\'': r += "&apos;"; break;
        default:
            if (IstSteuerzeichen(zeichen)) {
                r += ' ';
            } else if (c >= 0x80 && c <= 0x9F) {
                // The code point of the character in Unicode.
                const std::string utf8 = Cp1252ZuUtf8(std::string_view(&zeichen, 1));
                std::uint32_t punkt = 0;
                if (utf8.size() == 3)
                    punkt = (static_cast<unsigned char>(utf8[0]) & 0x0Fu) << 12 |
                            (static_cast<unsigned char>(utf8[1]) & 0x3Fu) << 6 |
                            (static_cast<unsigned char>(utf8[2]) & 0x3Fu);
                else if (utf8.size() == 2)
                    punkt = (static_cast<unsigned char>(utf8[0]) & 0x1Fu) << 6 |
                            (static_cast<unsigned char>(utf8[1]) & 0x3Fu);
                r += punkt == 0 ? std::string(" ") : "&#" + std::to_string(punkt) + ";";
            } else {
                r += zeichen;
            }
        }
    }
    return r;
}

// (3, 2): two decimals, no leading blanks.
std::string Betrag(long double wert) {
    std::string s = BetragSpalte(wert, 3, 2);
    return s.substr(s.find_first_not_of(' '));
}

}  // namespace

std::string KommunalsteuerXmlName(const KommunalsteuerErgebnis& e) {
    return std::string(kXmlOrdner) + "\\" + e.base + "_KommSt" + std::to_string(e.jahr) +
           std::to_string(e.standort) + ".XML";
}

std::string PaketNrUngueltigText(std::int32_t stand) {
    return "Der Paketzähler in der Datei \"" + std::string(kPaketNrDatei) + "\" steht auf " + std::to_string(stand) +
           " und kann nicht weitergezählt werden (erlaubt sind 0 bis " +
           std::to_string(std::numeric_limits<std::int32_t>::max() - 1) + ").";
}

long long PaketNrErhoehen() {
    if (!DateiVerfuegbar(kPaketNrDatei)) {
        // A counter held by another program is not started again at 0.
        if (DateiExistiert(kPaketNrDatei))
            throw EInOutError("Die Datei \"" + std::string(kPaketNrDatei) +
                              "\" kann nicht geschrieben werden: Sie wird von einer anderen Anwendung verwendet, "
                              "oder der Zugriff ist verweigert.");
        DateiErsetzen(kPaketNrDatei, std::string_view("0"));
    }
    // The next number is written anew from the one read: only from a file of
    // this one name (EMehrereNamen naming it; the counter is not started
    // again at 0 either).
    const Bytes inhalt = DateiLesenEinName(kPaketNrDatei, kTextdateiGrenze);
    std::int32_t bisher = 0;
    try {
        bisher = StrToInt(std::string(inhalt.begin(), inhalt.end()));
    } catch (const EConvertError&) {
        throw EConvertError("Der Paketzähler in der Datei \"" + std::string(kPaketNrDatei) +
                            "\" ist keine ganze Zahl und kann nicht weitergezählt werden.");
    }
    // The counter is a whole number from 0 up to the largest 32-bit value;
    // the next one is formed only when it fits.
    if (bisher < 0 || bisher == std::numeric_limits<std::int32_t>::max())
        throw Fehler(PaketNrUngueltigText(bisher));
    const std::int32_t nr = bisher + 1;
    DateiErsetzen(kPaketNrDatei, std::to_string(nr));
    return nr;
}

std::string KommunalsteuerXmlText(const KommunalsteuerErgebnis& e, long long paketNr, const std::string& datum,
                                  const std::string& uhrzeit) {
    const DienstgeberTexte& dg = Dienstgeberdaten;
    const std::string fastnr = Ziffern(dg.DGFinanzamtNr) + Ziffern(dg.DGSteuernummer);
    const std::string uebermittler = Ziffern(dg.DGUebermittlerSteuernummer);
    const std::string kennung = uebermittler.size() == 9 ? uebermittler : fastnr;
    const std::string bmg = Betrag(e.bemessungsgrundlage);
    const std::string steuer = Betrag(e.steuer);
    const std::string zeilen[] = {
        "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>",
        "<ERKLAERUNGS_UEBERMITTLUNG>",
        " <INFO_DATEN>",
        "  <ART_IDENTIFIKATIONSBEGRIFF>FASTNR</ART_IDENTIFIKATIONSBEGRIFF>",
        "  <IDENTIFIKATIONSBEGRIFF>" + kennung + "</IDENTIFIKATIONSBEGRIFF>",
        "    <PAKET_NR>3" + std::to_string(paketNr) + "</PAKET_NR>",
        "  <DATUM_ERSTELLUNG type=\"datum\">" + datum + "</DATUM_ERSTELLUNG>",
        "  <UHRZEIT_ERSTELLUNG type=\"uhrzeit\">" + uhrzeit + "</UHRZEIT_ERSTELLUNG>",
        "  <ANZAHL_ERKLAERUNGEN>1</ANZAHL_ERKLAERUNGEN>",
        " </INFO_DATEN>",
        " <KOMMUNALSTEUERERKLAERUNG art=\"KOMU\">",
        "  <ERKLAERUNG art=\"KOMMST1\">",
        "   <SATZNR>1</SATZNR>",
        "   <ALLGEMEINE_DATEN>",
        "    <ANBRINGEN>KOMMST1</ANBRINGEN>",
        "    <JAHR>" + std::to_string(e.jahr) + "</JAHR>",
        "    <FASTNR>" + fastnr + "</FASTNR>",
        "    <KUNDENINFO>Kennung max. 20 Z.</KUNDENINFO>",
        "   </ALLGEMEINE_DATEN>",
        "   <GESAMTE_BEMESSUNGSGRUNDLAGE>",
        "    <GESAMT_BMG type=\"kz\">" + bmg + "</GESAMT_BMG>",
        "    <GESAMT_STEUER type=\"kz\">" + steuer + "</GESAMT_STEUER>",
        "   </GESAMTE_BEMESSUNGSGRUNDLAGE>",
        "   <GEMEINDE>",
        "    <GD>" + XmlText(e.gemeindekennziffer) + "</GD>",
        "    <PLZ>" + XmlText(e.plz) + "</PLZ>",
        "    <GEM>" + XmlText(e.ort) + "</GEM> ",
        "    <BMG type=\"kz\">" + bmg + "</BMG>",
        "    <STEUER type=\"kz\">" + steuer + "</STEUER>",
        "    <RUECK> </RUECK>",
        "   </GEMEINDE>",
        "  </ERKLAERUNG>",
        " </KOMMUNALSTEUERERKLAERUNG>",
        "</ERKLAERUNGS_UEBERMITTLUNG>",
    };
    std::string text;
    for (const std::string& z : zeilen) text += z + "\r\n";
    return text;
}

void KommunalsteuerXmlErstellen(const KommunalsteuerErgebnis& e) {
    long long paketNr = 0;
    try {
        paketNr = PaketNrErhoehen();
    } catch (const Fehler& fehler) {
        // The counter stays as it was and numbers no file; the declaration
        // itself is shown all the same.
        Dialog().Meldung(std::string(fehler.what()) + " " + kXmlNichtErstellt);
        return;
    }
    OrdnerAnlegen(kXmlOrdner);
    DateiErsetzen(KommunalsteuerXmlName(e), KommunalsteuerXmlText(e, paketNr, HeuteIsoDatum(), JetztUhrzeit()));

    if (!DruOptForm().ELDADateiCheckBox.Checked()) return;
    if (Dialog().Frage(kXmlOrdnerOeffnenFrage, Meldungsart::Bestaetigung, tJa | tNein) != Antwort::Ja) return;
    // The data folder is the working folder the XML folder was made in.
    std::error_code fehler;
    const std::filesystem::path arbeitsordner = std::filesystem::current_path(fehler);
    const std::string pfad = (fehler ? std::string(".") : Utf8ZuCp1252(arbeitsordner.string())) + "/" + kXmlOrdner;
    if (pfad.size() < 80) {
        OrdnerOeffnen(pfad);
    } else {
        Dialog().Meldung(kXmlPfadZuLang + pfad);
    }
}

}  // namespace qz
