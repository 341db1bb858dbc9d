#include "data/abrechnungsdatei.h"

#include <cstring>

#include "core/numconv.h"
#include "data/konvertierung.h"
#include "data/satzdatei.h"
#include "editions/edition.h"
#include "ui/dialogs.h"

namespace qz {
namespace {

constexpr std::size_t kGroesse = kAbrechnungssatzGroesse;
// Offsets of the key fields.
constexpr std::size_t kMonat = 4;
constexpr std::size_t kJahr = 8;
constexpr std::size_t kNr = 12;
constexpr std::size_t kTeil = 1916;

Satzbytes Lesen(const std::string& name) { return SatzdateiLesen(name, kGroesse); }

bool Schluessel(const Satzbytes& s, std::size_t i, std::int32_t nr, std::int32_t monat, std::int32_t jahr) {
    return s.Int32(i, kMonat) == monat && s.Int32(i, kJahr) == jahr && s.Int32(i, kNr) == nr;
}

// Counts the records matching `passt` (only when the file is available) and,
// with loeschen, removes them while the file is still available. True when
// records were removed.
template <class P>
bool Loeschen(const std::string& name, P passt, bool loeschen, std::int32_t& anzahl) {
    anzahl = 0;
    if (DateiVerfuegbar(name)) {
        const Satzbytes s = Lesen(name);
        for (std::size_t i = 0; i < s.Anzahl(); ++i)
            if (passt(s, i)) ++anzahl;
    }
    if (anzahl == 0 || !loeschen) return false;
    const Umschreibung u = SatzdateiUmschreiben(name, kGroesse, [&](const Satzbytes& s, Bytes& neu) {
        for (std::size_t i = 0; i < s.Anzahl(); ++i)
            if (!passt(s, i)) neu.insert(neu.end(), s.Satz(i), s.Satz(i) + kGroesse);
        return true;
    });
    return u == Umschreibung::Geschrieben;
}

}  // namespace

void AbrechnungVorhanden(std::string_view base, std::string_view suffix, std::int32_t personalNr, std::int32_t monat,
                         std::int32_t jahr, std::int32_t teilNr, bool& vorhanden) {
    const std::string name = Satzdateiname(base, suffix);
    if (!DateiVerfuegbar(name)) return;
    const Satzbytes s = Lesen(name);
    vorhanden = false;
    for (std::size_t i = 0; i < s.Anzahl(); ++i)
        if (Schluessel(s, i, personalNr, monat, jahr) && s.Int32(i, kTeil) == teilNr) vorhanden = true;
}

void AbrechnungLesen(std::string_view base, std::string_view suffix, std::int32_t personalNr, std::int32_t monat,
                     std::int32_t jahr, std::int32_t teilNr, bool jedeTeilNr, Abrechnungssatz& satz, bool& gefunden) {
    const std::string name = Satzdateiname(base, suffix);
    if (!DateiVerfuegbar(name)) return;
    const Satzbytes s = Lesen(name);
    gefunden = false;
    for (std::size_t i = 0; i < s.Anzahl(); ++i) {
        if (Schluessel(s, i, personalNr, monat, jahr) && (jedeTeilNr || s.Int32(i, kTeil) == teilNr)) {
            satz = AbrechnungssatzDekodieren(s.Satz(i));
            gefunden = true;
        }
    }
}

bool AbrechnungErsetzen(std::string_view base, std::string_view suffix, const Abrechnungssatz& satz) {
    const std::string name = Satzdateiname(base, suffix);
    if (!DateiVerfuegbar(name)) {
        Dialog().Meldung(kMeldungDateiVerwendet);
        return false;
    }
    const Umschreibung u = SatzdateiUmschreiben(name, kGroesse, [&](const Satzbytes& s, Bytes& neu) {
        std::size_t treffer = s.Anzahl();
        for (std::size_t i = 0; i < s.Anzahl(); ++i)
            if (Schluessel(s, i, satz.PersonalNr, satz.Monat, satz.Jahr) &&
                s.Int32(i, kTeil) == satz.Teilabrechnung)
                treffer = i;
        if (treffer == s.Anzahl()) return false;
        neu = s.daten;
        const Bytes b = AbrechnungssatzKodieren(satz);
        std::memcpy(neu.data() + treffer * kGroesse, b.data(), kGroesse);
        return true;
    });
    if (u == Umschreibung::Gesperrt) Dialog().Meldung(kMeldungDateiVerwendet);
    return u == Umschreibung::Geschrieben;
}

bool AbrechnungAnhaengen(std::string_view base, std::string_view suffix, const Abrechnungssatz& satz) {
    const std::string name = Satzdateiname(base, suffix);
    if (!DateiVerfuegbar(name)) {
        Dialog().Meldung(kMeldungDateiVerwendet);
        return false;
    }
    DateiSperre sperre(name);
    if (!sperre.Gehalten()) {
        Dialog().Meldung(kMeldungDateiVerwendet);
        return false;
    }
    SatzAnhaengen(name, AbrechnungssatzKodieren(satz));
    return true;
}

bool AbrechnungSpeichern(std::string_view base, std::string_view suffix, const Abrechnungssatz& satz, bool ersetzen) {
    const std::int32_t n = satz.Teilabrechnung;
    if (n > 0 && AktuelleEdition().teilabrechnungLueckenPruefen) {
        // When the file is not available at this moment the check passes.
        bool vorgaengerDa = true;
        AbrechnungVorhanden(base, suffix, satz.PersonalNr, satz.Monat, satz.Jahr, n - 1, vorgaengerDa);
        if (!vorgaengerDa) {
            Dialog().Meldung(
                "A C H T U N G: Diese Abrechnung wurde nicht gespeichert! Vor dieser Teilabrechnung mit der Nr. " +
                IntToStr(n) +
                " sind noch Teilabrechnungsnummern frei. Wählen Sie die erste freie Nummer und klicken dann auf "
                "speichern!");
            return false;
        }
    }
    if (ersetzen) {
        bool vorhanden = false;
        AbrechnungVorhanden(base, suffix, satz.PersonalNr, satz.Monat, satz.Jahr, n, vorhanden);
        if (vorhanden) return AbrechnungErsetzen(base, suffix, satz);
    }
    return AbrechnungAnhaengen(base, suffix, satz);
}

void AbrechnungLoeschen(std::string_view base, std::string_view suffix, std::int32_t personalNr, std::int32_t monat,
                        std::int32_t jahr, std::int32_t teilNr, bool loeschen, std::int32_t& anzahl, bool meldung) {
    const bool geloescht = Loeschen(
        Satzdateiname(base, suffix),
        [&](const Satzbytes& s, std::size_t i) {
            return Schluessel(s, i, personalNr, monat, jahr) && s.Int32(i, kTeil) == teilNr;
        },
        loeschen, anzahl);
    if (anzahl == 0) Dialog().Meldung("Keine Datensätze mit diesem Schlüssel gefunden!");
    if (geloescht && meldung) Dialog().Meldung("Datensatz(sätze) wurde(n) gelöscht!");
}

void AbrechnungenDienstnehmerLoeschen(std::string_view base, std::string_view suffix, std::int32_t personalNr,
                                      bool loeschen, std::int32_t& anzahl, bool meldung) {
    const bool geloescht = Loeschen(
        Satzdateiname(base, suffix), [&](const Satzbytes& s, std::size_t i) { return s.Int32(i, kNr) == personalNr; },
        loeschen, anzahl);
    if (geloescht && meldung) Dialog().Meldung("Abrechnungsdaten wurden gelöscht!");
}

void AbrechnungenBisMonatLoeschen(std::string_view base, std::string_view suffix, std::int32_t grenze, bool loeschen,
                                  std::int32_t& anzahl, bool meldung) {
    const bool geloescht = Loeschen(
        Satzdateiname(base, suffix),
        [&](const Satzbytes& s, std::size_t i) {
            return static_cast<std::int64_t>(s.Int32(i, kJahr)) * 100 + s.Int32(i, kMonat) <= grenze;
        },
        loeschen, anzahl);
    if (geloescht && meldung) Dialog().Meldung(IntToStr(anzahl) + " Abrechnungsdaten wurden gelöscht!");
}

void LeereDateiAnlegen(std::string_view base, std::string_view suffix, bool& ok) {
    ok = LeereDateiErzeugen(Satzdateiname(base, suffix));
    if (!ok) Dialog().Meldung("Datei existiert bereits!");
}

void AbrechnungsdateiKonvertieren(std::string_view base) {
    Satzkonvertierung k{base,
                        "ABR",
                        "ABX",
                        kAbrechnungssatzAltGroesse,
                        kAbrechnungssatzGroesse,
                        &AbrechnungssatzPlausibel,
                        [](const std::uint8_t* alt) {
                            // Reserve1 to NormArbeitszeit and SZSVfreiText to Vorname value by
                            // value; everything else cleared (Teilabrechnung 0, no wage-type lines).
                            Bytes b(kAbrechnungssatzGroesse, 0);
                            std::memcpy(b.data(), alt, 864);
                            std::memcpy(b.data() + 896, alt + 896, 1049 - 896);
                            return AbrechnungssatzKodieren(AbrechnungssatzDekodieren(b.data()));
                        }};
    SatzdateiKonvertieren(k);
}

std::vector<Abrechnungssatz> AbrechnungssaetzeLesen(std::string_view dateiname) {
    const Satzbytes s = SatzdateiLesen(dateiname, kGroesse);
    std::vector<Abrechnungssatz> saetze;
    saetze.reserve(s.Anzahl());
    for (std::size_t i = 0; i < s.Anzahl(); ++i) saetze.push_back(AbrechnungssatzDekodieren(s.Satz(i)));
    return saetze;
}

}  // namespace qz
