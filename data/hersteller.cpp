#include "data/hersteller.h"

#include <string_view>

#include "core/errors.h"
#include "core/files.h"
#include "ui/dialogs.h"
#include "ui/shell.h"

namespace qz {
namespace {

std::string Wert(std::string_view schluessel) {
    if (!DateiExistiert(kHerstellerDatei)) return {};
    Bytes inhalt;
    try {
        inhalt = DateiLesen(kHerstellerDatei);
    } catch (const Fehler&) {
        return {};
    }
    std::string text(inhalt.begin(), inhalt.end());
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t ende = text.find_first_of("\r\n", pos);
        if (ende == std::string::npos) ende = text.size();
        std::string_view zeile(text.data() + pos, ende - pos);
        if (zeile.size() > schluessel.size() && zeile.substr(0, schluessel.size()) == schluessel &&
            zeile[schluessel.size()] == '=') {
            return std::string(zeile.substr(schluessel.size() + 1));
        }
        pos = ende + 1;
    }
    return {};
}

}  // namespace

std::string HerstellerWebAdresse() {
    std::string w = Wert("Web");
    return w.empty() ? "brelixon Lohnverrechnung" : w;
}

std::string HerstellerEMail() { return Wert("EMail"); }

std::string HerstellerUpdateSeite() { return Wert("Update"); }

void UpdateHinweiseZeigen(const std::string& jahr) {
    Dialog().Meldung("Beachten Sie bitte, dass es aufgrund geänderter Berechnungsgrundlagen ab dem Jahr" + jahr +
                     " ohne entsprechendes Update Ihrer Software zu falschen Abrechnungen kommt. Informieren Sie sich "
                     "bitte bei " +
                     HerstellerWebAdresse() + " über verfügbare Updates!");
    Dialog().Meldung("Wenn Sie das Update für " + jahr + " bereits erworben haben, starten Sie jetzt bitte die "
                     "Lohnverrechnung " + jahr + " und speichern die Abrechnung in der neuen Version!");
    if (Dialog().Frage(kFrageUpdateInformieren, Meldungsart::Bestaetigung, tJa | tNein) == Antwort::Ja) {
        const std::string seite = HerstellerUpdateSeite();
        if (!seite.empty()) SystemShell().Oeffnen(seite);
    }
}

std::string HerstellerAdresse(std::string_view schluessel) { return Wert(schluessel); }

}  // namespace qz
