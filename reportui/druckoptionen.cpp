#include "reportui/druckoptionen.h"

#include <vector>

#include "core/files.h"
#include "data/aktueller_dienstgeber.h"
#include "data/satzdatei.h"
#include "editions/edition.h"
#include "reportui/druoptform.h"
#include "ui/dialogs.h"

namespace qz {

namespace {

std::string Verbinden(const std::vector<const ui::Control*>& felder) {
    std::string zeile;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        if (i > 0) zeile += ';';
        zeile += felder[i]->Text();
    }
    return zeile;
}

// Reads ';'-separated values from the start of a text: a value is every
// character up to the next ';' or the end, the ';' dropped.
class Werteleser {
public:
    explicit Werteleser(std::string text) : text_(std::move(text)) {}
    bool Rest() const { return pos_ < text_.size(); }
    std::string Naechster() {
        const std::size_t ende = text_.find(';', pos_);
        std::string wert = text_.substr(pos_, ende == std::string::npos ? std::string::npos : ende - pos_);
        pos_ = ende == std::string::npos ? text_.size() : ende + 1;
        return wert;
    }

private:
    std::string text_;
    std::size_t pos_ = 0;
};

// A number typed with leading zeros ("03") as the file names write it ("3");
// any other text as it stands.
std::string OhneFuehrendeNullen(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::string(text);
    const std::size_t erste = text.find_first_not_of('0');
    return erste == std::string_view::npos ? "0" : std::string(text.substr(erste));
}

}  // namespace

std::string DruckOptionenDateiName(std::string_view dienstgeber) {
    std::string name = std::string(dienstgeber) + "DruOpt.dat";
    if (name.size() > 23) name.resize(23);
    return name;
}

std::string DGADruckOptionenDateiName(std::string_view dienstgeber, std::string_view jahr, std::string_view monat) {
    return std::string(dienstgeber) + OhneFuehrendeNullen(jahr) + OhneFuehrendeNullen(monat) + "DGADruOpt.dat";
}

std::string DruckOptionenText(const TDruOptForm& f) {
    const std::string kFest = "4,5";
    return f.KommunalstEdit.Text() + ";" + kFest + ";" +
           Verbinden({&f.DZedit, &f.DGAAnzMitarbCBox, &f.Wochen, &f.DGAabzugEdit, &f.DGABeitrag, &f.AnzMalusArbEdit,
                      &f.MalusArbEdit, &f.AnzMalusAngEdit, &f.MalusAngEdit, &f.unbezUrlEdit, &f.ZeilenEdit,
                      &f.befreitDGA});
}

std::string DGADruckOptionenText(const TDruOptForm& f) {
    return Verbinden({&f.DGAAnzMitarbCBox, &f.Wochen, &f.DGAabzugEdit, &f.DGABeitrag, &f.befreitDGA});
}

void DruckOptionenLaden(TDruOptForm& f) {
    bool ersterWertLeer = false;
    const std::string name = DruckOptionenDateiName(AktuellerDienstgeber);
    if (DateiExistiert(name)) {
        // "&OK" writes the values anew: read only from a file of this one
        // name. One with another name besides is refused, naming it, and the
        // fields keep their texts as without a file.
        const Bytes inhalt = EinstellungsdateiLesen(name);
        Werteleser leser(std::string(inhalt.begin(), inhalt.end()));
        if (leser.Rest()) {
            const std::string wert1 = leser.Naechster();
            ersterWertLeer = wert1.empty();
            f.KommunalstEdit.SetText(wert1);
            if (leser.Rest()) leser.Naechster();  // the fixed DB text, not used
            ui::Control* felder[] = {&f.DZedit,      &f.DGAAnzMitarbCBox, &f.Wochen,          &f.DGAabzugEdit,
                                     &f.DGABeitrag,  &f.AnzMalusArbEdit,  &f.MalusArbEdit,    &f.AnzMalusAngEdit,
                                     &f.MalusAngEdit, &f.unbezUrlEdit,    &f.ZeilenEdit,      &f.befreitDGA};
            for (ui::Control* feld : felder) {
                if (!leser.Rest()) break;
                feld->SetText(leser.Naechster());
            }
        }
    }
    f.DBedit.SetText(AktuelleEdition().dbSatz);
    if (ersterWertLeer || f.KommunalstEdit.Text().empty()) {
        Dialog().Meldung("Prüfen Sie bitte die Optionen für den Bericht!");
    }
}

void DruckOptionenLaden() { DruckOptionenLaden(DruOptForm()); }

void DruckOptionenSpeichern(const TDruOptForm& f) {
    DateiErsetzen(DruckOptionenDateiName(AktuellerDienstgeber), DruckOptionenText(f));
}

void DGADruckOptionenSpeichern(const TDruOptForm& f) {
    DateiErsetzen(DGADruckOptionenDateiName(AktuellerDienstgeber, f.AbfrageJahrEdit.Text(), f.AbfrageMonatVonEdit.Text()),
                  DGADruckOptionenText(f));
}

}  // namespace qz
