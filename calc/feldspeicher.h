#pragma once
// The field store of the gross-to-net calculation: the named texts (edits,
// combo boxes), check states (check boxes) and visibilities (panels) of the
// payroll screen, addressed by the control names. The calculation reads its
// inputs from it and writes every result back as text; the payroll screen
// implements it over its controls (where setting a text may fire the
// control's change handler), tests use the in-memory store below.
#include <functional>
#include <string>
#include <unordered_map>
#include <string_view>
#include <utility>
#include <vector>

namespace qz {

class FeldSpeicher {
public:
    virtual ~FeldSpeicher() = default;
    // The text of an edit or combo box.
    virtual std::string Text(std::string_view feld) const = 0;
    virtual void TextSetzen(std::string_view feld, std::string_view text) = 0;
    // The state of a check box.
    virtual bool Angekreuzt(std::string_view feld) const = 0;
    virtual void AngekreuztSetzen(std::string_view feld, bool wert) = 0;
    // Whether a control (e.g. the panel "mBGMPanel") is visible.
    virtual bool Sichtbar(std::string_view feld) const = 0;
};

// Reading and writing amounts under the program's number formats.
// The whole text converted with the framework's conversion (decimal comma);
// EConvertError "'<text>' ist kein gültiger Fließkommawert" otherwise.
long double FeldZahl(const FeldSpeicher& f, std::string_view feld);
// Integer fields (days, month, year): "'<text>' ist kein gültiger Integerwert".
int FeldGanzzahl(const FeldSpeicher& f, std::string_view feld);
// An amount with two decimals at ten significant digits ("1234,50").
void BetragSchreiben(FeldSpeicher& f, std::string_view feld, long double wert);

// The in-memory field store: an unknown text is empty, an unknown check box
// is not ticked, an unknown control is not visible. Every text written is
// logged in order when `protokollieren` is set.
class SpeicherFelder : public FeldSpeicher {
public:
    std::string Text(std::string_view feld) const override;
    void TextSetzen(std::string_view feld, std::string_view text) override;
    bool Angekreuzt(std::string_view feld) const override;
    void AngekreuztSetzen(std::string_view feld, bool wert) override;
    bool Sichtbar(std::string_view feld) const override;
    void SichtbarSetzen(std::string_view feld, bool wert);

    bool protokollieren = false;
    std::vector<std::pair<std::string, std::string>> protokoll;

private:
    // Looked up by name for every field a calculation reads or writes.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class T>
    using Nach = std::unordered_map<std::string, T, Hash, std::equal_to<>>;
    Nach<std::string> texte_;
    Nach<bool> kreuze_;
    Nach<bool> sichtbar_;
};

}  // namespace qz
