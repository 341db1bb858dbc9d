#include "data/dienstgeber.h"

#include <algorithm>
#include <stdexcept>

#include "core/errors.h"
#include "core/files.h"
#include "data/aktueller_dienstgeber.h"
#include "data/dienstgebersatz.h"
#include "data/satzdatei.h"
#include "editions/edition.h"
#include "ui/dialogs.h"

namespace qz {
namespace {

bool ZeichenErlaubt(unsigned char c) {
    if (c < 0x20 || c == 0x7F) return false;  // control characters
    // CP1252 leaves these unassigned; they stand for control characters.
    if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) return false;
    for (char verboten : std::string_view("./\\<>:\"|?*"))
        if (c == static_cast<unsigned char>(verboten)) return false;
    return true;
}

void DateiLoeschenWennDa(const std::string& name) {
    if (!DateiExistiert(name)) return;
    if (!DateiLoeschen(name)) throw EInOutError("Die Datei \"" + name + "\" kann nicht gelöscht werden.");
}

}  // namespace

bool DienstgeberNameZeichenErlaubt(std::string_view name) {
    return std::all_of(name.begin(), name.end(), [](char c) { return ZeichenErlaubt(static_cast<unsigned char>(c)); });
}

DienstgeberNameFehler DienstgeberNamePruefen(std::string_view name) {
    if (name.empty()) return DienstgeberNameFehler::Leer;
    if (!DienstgeberNameZeichenErlaubt(name)) return DienstgeberNameFehler::Zeichen;
    if (name.size() > kDienstgeberNameMaxLaenge) return DienstgeberNameFehler::ZuLang;
    if (name.front() == '-') return DienstgeberNameFehler::Bindestrich;
    return DienstgeberNameFehler::Keiner;
}

std::string DienstgeberNameRegel() {
    return "Ein Dienstgeber-Name hat 1 bis 8 Zeichen, beginnt nicht mit '-' und enthält keinen Punkt, kein "
           "Steuerzeichen und keines der Zeichen / \\ < > : \" | ? *.";
}

std::string DienstgeberDateiName(std::string_view name, std::string_view suffix) { return Satzdateiname(name, suffix); }

bool DienstgeberAnlegen(std::string_view name, bool& vorhanden) {
    if (!DienstgeberNameGueltig(name))
        throw std::invalid_argument("Ungültiger Dienstgeber-Name: " + std::string(name));
    vorhanden = false;
    const std::string per = DienstgeberDateiName(name, "PER");
    const std::string abr = DienstgeberDateiName(name, "ABR");
    const std::string adr = DienstgeberDateiName(name, "ADR");
    auto existiertBereits = [&] {
        Dialog().Meldung("Ein Dienstgeber mit diesem Namen existiert bereits!");
        vorhanden = true;
        return false;
    };
    const bool abrDa = DateiExistiert(abr);
    if (abrDa && DateiExistiert(per)) return existiertBereits();
    // Each file is created only when nothing is at its name (an existing one
    // stays as it is). Another program may create the same employer at the
    // same moment: the one whose own create completes the pair has created
    // the employer; the other is told that it exists. The ".PER" comes
    // first, so whoever finds the ".ABR" there finds the ".PER" too.
    const bool perNeu = LeereDateiErzeugen(per);
    const bool abrNeu = LeereDateiErzeugen(abr);
    if (!(abrDa ? perNeu : abrNeu)) return existiertBereits();
    AktuellerDienstgeber = std::string(name);
    if (!DateiExistiert(adr)) DateiErsetzen(adr, DienstgebersatzKodieren(Dienstgebersatz{}));
    Dialog().Meldung("Der Dienstgeber " + std::string(name) + ". wurde angelegt und zur Bearbeitung ausgewählt");
    return true;
}

void DienstgeberDateienLoeschen(std::string_view name) {
    for (const char* suffix : {"PER", "ABR", "ADR", "STO"}) DateiLoeschenWennDa(DienstgeberDateiName(name, suffix));
}

std::string DokumentenordnerName(std::string_view name) { return "QZ-DOKUMENTE_" + std::string(name); }

void DokumentenordnerAnlegen(std::string_view name) { OrdnerAnlegen(DokumentenordnerName(name)); }

bool MitDsgvoProtokoll() { return AktuelleEdition().dsgvoProtokoll; }

}  // namespace qz
