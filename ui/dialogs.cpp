#include "ui/dialogs.h"

#include <iostream>

#include "core/cp1252.h"

namespace qz {
namespace {

// Until a front end or a test installs its dialogs, messages go to the
// error stream and every question is answered with its first button.
class KonsolenDialoge : public Dialoge {
public:
    void Meldung(const std::string& text) override { std::cerr << Cp1252ZuUtf8(text) << '\n'; }
    Antwort Frage(const std::string& text, Meldungsart, unsigned tasten, const std::string&) override {
        std::cerr << Cp1252ZuUtf8(text) << '\n';
        if (tasten & tOK) return Antwort::OK;
        if (tasten & tJa) return Antwort::Ja;
        return Antwort::Keine;
    }
    void Fehlermeldung(const std::string& text) override { std::cerr << Cp1252ZuUtf8(text) << '\n'; }
    bool Eingabe(const std::string&, const std::string&, std::string&, bool) override { return false; }
    bool DateinameWaehlen(const std::string&, const std::string&, std::string&, bool) override { return false; }
    bool DruckDialog(DruckAuswahl&) override { return false; }
};

KonsolenDialoge konsole;
Dialoge* aktuell = &konsole;

}  // namespace

Dialoge& Dialog() { return *aktuell; }
void DialogeSetzen(Dialoge* dialoge) { aktuell = dialoge ? dialoge : &konsole; }

}  // namespace qz
