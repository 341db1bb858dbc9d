// Headless driver of the payroll screen for the end-to-end test of the two
// editions on one folder. Built once per edition with QZ_EDITION_YEAR, as
// QZ2018 and QZ2017 are; each run is a process of its own on the working
// folder it is started in:
//
//   QZ<jahr>_Abrechnen <dienstgeber> <monat> <jahr> berechnen|laden
//
// It puts employee 1 into "<dienstgeber>.PER" when the file has no employee,
// opens the payroll screen, loads employee 1, chooses the period as a clerk
// types it and either clicks "Berechnen" (every question answered "Ja") or
// only loads it. It prints one line "Jahr=<year shown> Geladen=<0|1>
// Netto=<net amount>" to stdout and every message to stderr; exit code 0
// unless an error ended the run.
#include <iostream>
#include <string>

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

int main(int argc, char** argv) {
    using namespace qz;
    if (argc != 5) {
        std::cerr << "Aufruf: " << argv[0] << " <dienstgeber> <monat> <jahr> berechnen|laden\n";
        return 2;
    }
    EditionWaehlen(QZ_EDITION_YEAR);
    const std::string dienstgeber = argv[1], monat = argv[2], jahr = argv[3], was = argv[4];
    try {
        ScriptedDialogs dialoge;
        for (int i = 0; i < 20; ++i) dialoge.Antworten({Antwort::Ja});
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
        form.DienstnehmerLaden(1);
        form.JahrComboBox.UserEnterText(jahr);
        form.MonatComboBox.UserEnterText(monat);
        if (was == "berechnen") form.BerechnenButon.UserClick();
        for (const std::string& t : dialoge.Texte()) std::cerr << t << "\n";
        std::cout << "Jahr=" << form.JahrComboBox.Text() << " Geladen=" << (form.AbrechnungGeladen ? 1 : 0)
                  << " Netto=" << form.E("NettoBetragEdit").Text() << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "Fehler: " << e.what() << "\n";
        return 1;
    }
}
