/*
 * Supplies helpers that read amounts and integers from any field store and write amounts back as
 * text. It also implements the in-memory store over three maps keyed by control name. Getters fall
 * back to empty text, false or not visible, setters insert or overwrite, and text writes are also
 * appended to the log while logging is on.
 */
#include "calc/feldspeicher.h"

#include "core/numconv.h"

namespace qz {

// The field's text goes to StrToFloat as it stands, so an unknown field reaches the conversion as
// an empty text.
long double FeldZahl(const FeldSpeicher& f, std::string_view feld) { return StrToFloat(f.Text(feld)); }

int FeldGanzzahl(const FeldSpeicher& f, std::string_view feld) { return StrToInt(f.Text(feld)); }

void BetragSchreiben(FeldSpeicher& f, std::string_view feld, long double wert) {
    f.TextSetzen(feld, BetragText(wert));
}

namespace {

template <class Map, class T>
T Suchen(const Map& m, std::string_view feld, T vorgabe) {
    auto it = m.find(feld);
    return it == m.end() ? vorgabe : it->second;
}

// Looks the name up by string_view through the transparent hash; a std::string key is built only
// when the name is new.
template <class Map, class T>
void Setzen(Map& m, std::string_view feld, T wert) {
    auto it = m.find(feld);
    if (it == m.end())
        m.emplace(std::string(feld), std::move(wert));
    else
        it->second = std::move(wert);
}

}  // namespace

std::string SpeicherFelder::Text(std::string_view feld) const { return Suchen(texte_, feld, std::string()); }

void SpeicherFelder::TextSetzen(std::string_view feld, std::string_view text) {
    Setzen(texte_, feld, std::string(text));
    // The log records every write in order, repeated writes of one field included, while the map
    // keeps only the last.
    if (protokollieren) protokoll.emplace_back(std::string(feld), std::string(text));
}

bool SpeicherFelder::Angekreuzt(std::string_view feld) const { return Suchen(kreuze_, feld, false); }

void SpeicherFelder::AngekreuztSetzen(std::string_view feld, bool wert) { Setzen(kreuze_, feld, wert); }

bool SpeicherFelder::Sichtbar(std::string_view feld) const { return Suchen(sichtbar_, feld, false); }

void SpeicherFelder::SichtbarSetzen(std::string_view feld, bool wert) { Setzen(sichtbar_, feld, wert); }

}  // namespace qz
