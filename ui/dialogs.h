#pragma once
// Message boxes, questions, input and file-name prompts, the print dialog:
// the program asks through this service; the front end shows real dialogs,
// tests answer from a script. All texts are Windows-1252.
#include <string>
#include <vector>

namespace qz {

enum class Meldungsart { Warnung, Fehler, Information, Bestaetigung, Ohne };

// Buttons of a message box, combinable as a bit set.
enum Taste : unsigned {
    tOK = 1u << 0,
    tAbbrechen = 1u << 1,
    tJa = 1u << 2,
    tNein = 1u << 3,
    tAbbruch = 1u << 4,
    tWiederholen = 1u << 5,
    tIgnorieren = 1u << 6,
    tAlle = 1u << 7,
};

// The button the user pressed; Keine when the box was closed otherwise.
enum class Antwort { Keine, OK, Abbrechen, Ja, Nein, Abbruch, Wiederholen, Ignorieren, Alle };

struct DruckAuswahl {
    int kopien = 1;
    std::string drucker;  // empty: the default printer
};

class Dialoge {
public:
    virtual ~Dialoge() = default;
    // A plain message with an OK button (the program's title as caption).
    virtual void Meldung(const std::string& text) = 0;
    // A message box with a symbol, buttons and an optional caption; returns
    // the button pressed.
    virtual Antwort Frage(const std::string& text, Meldungsart art, unsigned tasten,
                          const std::string& titel = "") = 0;
    // The error box that shows an error which ended a command.
    virtual void Fehlermeldung(const std::string& text) = 0;
    // An input box; `wert` holds the proposal and receives the input. False
    // when cancelled. `verdeckt` hides the typed characters (passwords).
    virtual bool Eingabe(const std::string& titel, const std::string& aufforderung, std::string& wert,
                         bool verdeckt = false) = 0;
    // A file-name prompt; `name` holds the proposal and receives the choice.
    virtual bool DateinameWaehlen(const std::string& titel, const std::string& filter, std::string& name,
                                  bool speichern) = 0;
    // The print dialog; false when cancelled.
    virtual bool DruckDialog(DruckAuswahl& auswahl) = 0;
};

// The dialogs in use. Tests and the front end install theirs; the caller
// keeps ownership.
Dialoge& Dialog();
void DialogeSetzen(Dialoge* dialoge);

}  // namespace qz
