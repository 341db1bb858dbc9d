#include "data/hersteller.h"

#include <cctype>
#include <string_view>

#include "core/errors.h"
#include "core/files.h"
#include "core/helpers.h"
#include "ui/dialogs.h"
#include "ui/shell.h"

namespace qz {
namespace {

// A file that cannot be read is told once, not at each of the addresses a
// command asks for, until it is read again (or is gone).
bool unlesbarGemeldet = false;

std::string Wert(std::string_view schluessel) {
    if (!DateiExistiert(kHerstellerDatei)) {
        unlesbarGemeldet = false;
        return {};
    }
    Bytes inhalt;
    try {
        // A settings file of a few lines: a larger one is not read at all.
        inhalt = DateiLesen(kHerstellerDatei, kTextdateiGrenze);
    } catch (const Fehler& e) {
        // It counts as missing: the texts name the product, no page opens.
        if (!unlesbarGemeldet) {
            unlesbarGemeldet = true;
            Dialog().Meldung(std::string(e.what()) + " Die Adressen des Herstellers werden daher nicht verwendet.");
        }
        return {};
    }
    unlesbarGemeldet = false;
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
    if (Dialog().Frage(kFrageUpdateInformieren, Meldungsart::Bestaetigung, tJa | tNein) == Antwort::Ja)
        HerstellerAdresseOeffnen("Update");
}

std::string HerstellerAdresse(std::string_view schluessel) { return Wert(schluessel); }

namespace {

bool BeginntMit(std::string_view text, std::string_view anfang) {
    if (text.size() < anfang.size()) return false;
    for (std::size_t i = 0; i < anfang.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != anfang[i]) return false;
    return true;
}

void ProzentKodiert(std::string& r, unsigned char c) {
    static const char* const ziffern = "0123456789ABCDEF";
    r += '%';
    r += ziffern[c >> 4];
    r += ziffern[c & 15];
}

// Percent-encodes everything but the unreserved characters and `auch`.
std::string Kodieren(std::string_view text, std::string_view auch) {
    std::string r;
    for (const char z : text) {
        const auto c = static_cast<unsigned char>(z);
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || auch.find(z) != std::string_view::npos)
            r += z;
        else
            ProzentKodiert(r, c);
    }
    return r;
}

// The recipient of a mail address: without a leading "mailto:" and without
// the part from '?' on (subject, body, further recipients, "attach=" ...).
std::string_view NurEmpfaenger(std::string_view adresse) {
    if (BeginntMit(adresse, "mailto:")) adresse.remove_prefix(7);
    return adresse.substr(0, adresse.find('?'));
}

}  // namespace

std::string SichereAdresse(std::string_view adresse) {
    // Blanks and tabs around the value are no part of it.
    std::string a(Getrimmt(adresse, Rand::LeerzeichenUndTab));
    if (BeginntMit(a, "www.")) a = "https://" + a;
    if (BeginntMit(a, "mailto:")) {
        // Only the recipient: some mail programs attach a local file named
        // in the address ("?attach=") or add hidden recipients ("bcc=").
        return "mailto:" + Kodieren(NurEmpfaenger(a), "@+");
    }
    if (!BeginntMit(a, "http://") && !BeginntMit(a, "https://")) return {};
    // The characters of a web address stay; everything else is encoded.
    return Kodieren(a, ":/?#[]@!$&'()*+,;=%");
}

std::string MailtoAdresse(std::string_view an, std::string_view betreff, std::string_view text) {
    return "mailto:" + Kodieren(NurEmpfaenger(Getrimmt(an, Rand::LeerzeichenUndTab)), "@+") + "?subject=" + Kodieren(betreff, ":()") + "&body=" + Kodieren(text, ":()");
}

std::string KeineAdresseText(std::string_view schluessel) {
    return "Für diesen Befehl ist keine Adresse eingerichtet. Tragen Sie die Adresse bitte in der Datei \"" +
           std::string(kHerstellerDatei) + "\" im Arbeitsordner als Zeile \"" + std::string(schluessel) +
           "=<Adresse>\" ein.";
}

std::string AdresseAbgelehntText(std::string_view adresse, std::string_view schluessel) {
    return "Die Adresse \"" + std::string(adresse) + "\" (Einstellung \"" + std::string(schluessel) +
           "\" in der Datei \"" + kHerstellerDatei +
           "\") wird nicht geöffnet: brelixon öffnet nur Adressen, die mit \"http://\", \"https://\" oder "
           "\"mailto:\" beginnen.";
}

std::string AdresseNichtGeoeffnetText(std::string_view adresse) {
    return "Die Adresse \"" + std::string(adresse) +
           "\" konnte nicht geöffnet werden: Auf diesem Computer ist kein Programm (Web-Browser oder "
           "E-Mail-Programm) eingerichtet, das sie öffnet.";
}

bool EingestellteAdresseOeffnen(std::string_view adresse, std::string_view schluessel) {
    if (adresse.empty()) {
        Dialog().Meldung(KeineAdresseText(schluessel));
        return false;
    }
    const std::string sicher = SichereAdresse(adresse);
    if (sicher.empty()) {
        Dialog().Meldung(AdresseAbgelehntText(adresse, schluessel));
        return false;
    }
    if (SystemShell().AdresseOeffnen(sicher)) return true;
    Dialog().Meldung(AdresseNichtGeoeffnetText(sicher));
    return false;
}

bool HerstellerAdresseOeffnen(std::string_view schluessel, std::string_view anhang) {
    const std::string adresse = HerstellerAdresse(schluessel);
    return EingestellteAdresseOeffnen(adresse.empty() ? adresse : adresse + std::string(anhang), schluessel);
}

}  // namespace qz
