#include "reports/kommunalsteuer_xml.h"

#include <filesystem>
#include <string>

#include "core/cp1252.h"
#include "core/errors.h"
#include "core/files.h"
#include "core/helpers.h"
#include "core/numconv.h"
#include "data/begleitprogramme.h"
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

long long PaketNrErhoehen() {
    if (!DateiVerfuegbar(kPaketNrDatei)) {
        // A counter held by another program is not started again at 0.
        if (DateiExistiert(kPaketNrDatei))
            throw EInOutError("Die Datei \"" + std::string(kPaketNrDatei) + "\" kann nicht geschrieben werden.");
        DateiErsetzen(kPaketNrDatei, std::string_view("0"));
    }
    const Bytes inhalt = DateiLesen(kPaketNrDatei);
    const std::int32_t nr = StrToInt(std::string(inhalt.begin(), inhalt.end())) + 1;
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
        "    <GD>" + e.gemeindekennziffer + "</GD>",
        "    <PLZ>" + e.plz + "</PLZ>",
        "    <GEM>" + e.ort + "</GEM> ",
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
    const long long paketNr = PaketNrErhoehen();
    if (!OrdnerExistiert(kXmlOrdner)) std::filesystem::create_directories(Pfad(kXmlOrdner));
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
