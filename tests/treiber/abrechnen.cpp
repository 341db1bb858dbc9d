// Headless driver of the payroll screen for the end-to-end tests of the two
// editions on one folder. Built once per edition with QZ_EDITION_YEAR, as
// QZ2018 and QZ2017 are; each run is a process of its own on the working
// folder it is started in:
//
//   QZ<jahr>_Abrechnen <dienstgeber> <monat> <jahr> <befehl> [<option>...]
//
// Commands, each as a clerk does it on the screen:
//   berechnen  load the employee, choose the period, click "Berechnen"
//   laden      load the employee and choose the period only
//   neu        click "Neu", type the family name, click "Speichern"
//   aendern    load the employee, type the first name, click "Speichern"
// Options:
//   nr=<n>        the employee (default 1)
//   text=<t>      the mark of this run: the family name (neu), the first name
//                 (aendern), the expenses amount of the payroll (berechnen)
//   start=<ms>    everything up to the click is done first; the click waits
//                 until this time (milliseconds of the system clock) plus
//   streuung=<ms> a random part of this many milliseconds
//   nein          the overwrite question is answered "Nein" (every other
//                 question "Ja")
//
// It puts employee 1 into "<dienstgeber>.PER" when the file has no employee.
// It prints "Jahr=<year shown> Geladen=<0|1> Netto=<net amount>" to stdout
// and, when the run has a mark and the clerk was told that his save was
// stored, one line
//   GESPEICHERT DN <nr> <text>                     (neu, aendern)
//   GESPEICHERT ABR <nr> <monat> <jahr> <text>     (berechnen)
// A save counts as told stored when the clerk saw no message but the
// confirmation of a new employee ("Datensatz wurde hinzugefügt!", or the
// number he got instead of the one proposed) and no question but an
// overwrite question answered "Ja". Every message goes to stderr; exit code
// 0 unless an error ended the run.
#include <chrono>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "beispiel_dienstnehmer.h"
#include "calc/abrechnung.h"
#include "data/aktueller_dienstgeber.h"
#include "data/personaldatei.h"
#include "editions/edition.h"
#include "entry/lohnarten.h"
#include "entry/persform.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/test_runner.h"

#ifndef QZ_EDITION_YEAR
#define QZ_EDITION_YEAR 2018
#endif

namespace {

const std::string kFrageUeberschreiben = "Wollen Sie die vorhandene Abrechnung wirklich neu berechnen und überschreiben?";

// Every question "Ja", the overwrite question as chosen.
class Antworten : public qz::ScriptedDialogs {
public:
    explicit Antworten(bool ueberschreiben) : ueberschreiben_(ueberschreiben) {}
    qz::Antwort Frage(const std::string& text, qz::Meldungsart, unsigned, const std::string& titel) override {
        const bool ja = text != kFrageUeberschreiben || ueberschreiben_;
        log.push_back({Eintrag::Art::Frage, text, titel, qz::Meldungsart::Ohne, 0});
        if (!ja) ++nein;
        return ja ? qz::Antwort::Ja : qz::Antwort::Nein;
    }
    int nein = 0;

private:
    bool ueberschreiben_;
};

// No message but a new employee's confirmation, no question but an
// overwrite question answered "Ja", no error.
bool AlsGespeichertGemeldet(const Antworten& d) {
    using Art = qz::ScriptedDialogs::Eintrag::Art;
    if (d.nein > 0) return false;
    for (const auto& e : d.log) {
        if (e.art == Art::Frage) continue;
        if (e.art == Art::Meldung && (e.text == "Datensatz wurde hinzugefügt!" ||
                                      e.text.rfind("Die Personalnummer ", 0) == 0))
            continue;
        return false;
    }
    return true;
}

void Warten(long long startMs, int streuungMs) {
    if (startMs <= 0) return;
    std::mt19937 zufall(std::random_device{}());
    const long long ziel =
        startMs + (streuungMs > 0 ? std::uniform_int_distribution<int>(0, streuungMs)(zufall) : 0);
    std::this_thread::sleep_until(std::chrono::system_clock::time_point(std::chrono::milliseconds(ziel)));
}

}  // namespace

int main(int argc, char** argv) {
    using namespace qz;
    if (argc < 5) {
        std::cerr << "Aufruf: " << argv[0]
                  << " <dienstgeber> <monat> <jahr> berechnen|laden|neu|aendern [nr=<n>] [text=<t>] [start=<ms>] "
                     "[streuung=<ms>] [nein]\n";
        return 2;
    }
    EditionWaehlen(QZ_EDITION_YEAR);
    const std::string dienstgeber = argv[1], monat = argv[2], jahr = argv[3], was = argv[4];
    int nr = 1, streuung = 0;
    long long start = 0;
    std::string text;
    bool ueberschreiben = true;
    for (int i = 5; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("nr=", 0) == 0) nr = std::stoi(a.substr(3));
        else if (a.rfind("text=", 0) == 0) text = a.substr(5);
        else if (a.rfind("start=", 0) == 0) start = std::stoll(a.substr(6));
        else if (a.rfind("streuung=", 0) == 0) streuung = std::stoi(a.substr(9));
        else if (a == "nein") ueberschreiben = false;
        else {
            std::cerr << "Unbekannte Option: " << a << "\n";
            return 2;
        }
    }
    try {
        Antworten dialoge(ueberschreiben);
        ui::TestAblauf ablauf;
        AktuellerDienstgeber = dienstgeber;
        if (PersonalsaetzeLesen(dienstgeber + ".PER").empty()) {
            Personalsatz s = testing::BeispielDienstnehmer(1, "Berger");
            s.KU = s.WF = s.IE = true;
            if (!PersonalsatzEinfuegen(dienstgeber, "PER", s, false)) return 3;
        }
        Berechnungszustand zustand;
        TPersFormLohnarten lohnarten(zustand);
        TPersForm form(lohnarten, zustand);
        form.Show();
        if (was == "neu") {
            form.Button1.UserClick();
            form.FamNameEdit.UserInput(text);
        } else {
            form.DienstnehmerLaden(nr);
            form.JahrComboBox.UserEnterText(jahr);
            form.MonatComboBox.UserEnterText(monat);
            if (was == "aendern") form.E("VornameEdit").UserInput(text);
            if (was == "berechnen" && !text.empty()) form.E("SpesenersatzEdit").SetText(text);
        }
        dialoge.log.clear();
        dialoge.nein = 0;
        Warten(start, streuung);
        if (was == "berechnen") form.BerechnenButon.UserClick();
        if (was == "neu" || was == "aendern") form.Button2.UserClick();
        const bool gespeichert = was != "laden" && !text.empty() && AlsGespeichertGemeldet(dialoge);
        for (const std::string& t : dialoge.Texte()) std::cerr << t << "\n";
        std::cout << "Jahr=" << form.JahrComboBox.Text() << " Geladen=" << (form.AbrechnungGeladen ? 1 : 0)
                  << " Netto=" << form.E("NettoBetragEdit").Text() << "\n";
        if (gespeichert && was == "berechnen")
            std::cout << "GESPEICHERT ABR " << form.PersNrEdit.Text() << " " << form.MonatComboBox.Text() << " "
                      << form.JahrComboBox.Text() << " " << text << "\n";
        if (gespeichert && (was == "neu" || was == "aendern"))
            std::cout << "GESPEICHERT DN " << form.PersNrEdit.Text() << " " << text << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "Fehler: " << e.what() << "\n";
        return 1;
    }
}
