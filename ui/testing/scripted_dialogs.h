#pragma once
// Test double of the dialogs: every box shown is logged with its exact text,
// answers come from a queue (a question with no queued answer fails the test
// run with a Testabbruch naming the text, which no event dispatch swallows).
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/dialogs.h"
#include "ui/testabbruch.h"

namespace qz {

class ScriptedDialogs : public Dialoge {
public:
    struct Eintrag {
        enum class Art { Meldung, Frage, Fehler, Eingabe, Dateiname, Druck } art;
        std::string text;
        std::string titel;
        Meldungsart symbol = Meldungsart::Ohne;
        unsigned tasten = 0;
    };

    ScriptedDialogs() { vorher_ = &Dialog(); DialogeSetzen(this); }
    ~ScriptedDialogs() override { DialogeSetzen(vorher_); }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Queue answers for questions, inputs (text; "\x01" as cancel), file names, print dialogs.
    void Antworten(std::initializer_list<Antwort> a) { antworten.insert(antworten.end(), a); }
    void Eingaben(std::initializer_list<std::string> e) { eingaben.insert(eingaben.end(), e); }
    static inline const std::string kAbbruch = std::string(1, '\x01');

    void Meldung(const std::string& text) override { log.push_back({Eintrag::Art::Meldung, text, "", Meldungsart::Ohne, tOK}); }
    Antwort Frage(const std::string& text, Meldungsart art, unsigned tasten, const std::string& titel) override {
        log.push_back({Eintrag::Art::Frage, text, titel, art, tasten});
        if (antworten.empty()) {
            // A box with only OK needs no scripted answer.
            if (tasten == tOK) return Antwort::OK;
            throw Testabbruch("unerwartete Frage: " + text);
        }
        Antwort a = antworten.front();
        antworten.pop_front();
        return a;
    }
    void Fehlermeldung(const std::string& text) override { log.push_back({Eintrag::Art::Fehler, text, "", Meldungsart::Fehler, tOK}); }
    bool Eingabe(const std::string& titel, const std::string& aufforderung, std::string& wert, bool) override {
        log.push_back({Eintrag::Art::Eingabe, aufforderung, titel, Meldungsart::Ohne, 0});
        return NaechsteEingabe(wert);
    }
    bool DateinameWaehlen(const std::string& titel, const std::string&, std::string& name, bool) override {
        log.push_back({Eintrag::Art::Dateiname, titel, titel, Meldungsart::Ohne, 0});
        return NaechsteEingabe(name);
    }
    bool DruckDialog(DruckAuswahl& auswahl) override {
        log.push_back({Eintrag::Art::Druck, "", "", Meldungsart::Ohne, 0});
        if (druckAbbrechen) return false;
        auswahl.kopien = druckKopien;
        return true;
    }

    // All texts shown, in order.
    std::vector<std::string> Texte() const {
        std::vector<std::string> t;
        for (const auto& e : log) t.push_back(e.text);
        return t;
    }

    std::vector<Eintrag> log;
    std::deque<Antwort> antworten;
    std::deque<std::string> eingaben;
    bool druckAbbrechen = false;
    int druckKopien = 1;

private:
    bool NaechsteEingabe(std::string& wert) {
        if (eingaben.empty()) throw Testabbruch("unerwartete Eingabe");
        std::string e = eingaben.front();
        eingaben.pop_front();
        if (e == kAbbruch) return false;
        wert = e;
        return true;
    }
    Dialoge* vorher_ = nullptr;
};

}  // namespace qz
