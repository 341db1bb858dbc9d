#pragma once
// Surroundings of the report tests: a fresh working folder made current,
// the employer "FIRMA" with its employee and payroll files written from
// records, scripted dialogs, a test event loop for the viewers, and the
// options dialog whose fields the reports read.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/files.h"
#include "data/abrechnungssatz.h"
#include "data/aktueller_dienstgeber.h"
#include "data/dienstgebersatz.h"
#include "data/personalsatz.h"
#include "data/satzdatei.h"
#include "reports/berichtsrahmen.h"
#include "reports/gehaltsabrechnung.h"
#include "reportui/berichtanzeigen.h"
#include "reportui/dispatch.h"
#include "reportui/druckshowform.h"
#include "reportui/druoptform.h"
#include "satzdateien_schreiben.h"
#include "temp_arbeitsordner.h"
#include "ui/application.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/test_runner.h"

namespace qz::testing {

inline Personalsatz Dn(std::int32_t nr, const std::string& name = "", bool abgemeldet = false,
                       const std::string& einAustritt = "") {
    Personalsatz p;
    p.PersonalNr = nr;
    p.FamName = name;
    p.DNabgemeldet = abgemeldet;
    p.EinAustrittsDatum = einAustritt;
    return p;
}

inline Abrechnungssatz Abr(std::int32_t nr, std::int32_t monat, std::int32_t jahr, std::int32_t teil = 0) {
    Abrechnungssatz r;
    r.PersonalNr = nr;
    r.Monat = monat;
    r.Jahr = jahr;
    r.Teilabrechnung = teil;
    return r;
}

// The test event loop, keeping the forms shown modeless (the viewers).
class BerichtAblauf : public ui::TestAblauf {
public:
    void ShowForm(ui::Form& form) override {
        TestAblauf::ShowForm(form);
        formen.push_back(&form);
    }
    // The report viewer shown last, nullptr when none was.
    TDruckShowForm* Betrachter() const {
        TDruckShowForm* v = nullptr;
        for (ui::Form* form : formen)
            if (auto* d = dynamic_cast<TDruckShowForm*>(form)) v = d;
        return v;
    }
    std::vector<ui::Form*> formen;
};

class BerichtTest : public ::testing::Test {
protected:
    void SetUp() override {
        ordner_.Betreten("qzreports");
        ui::Anwendung().FreeAll();
        ui::Anwendung().CreateForm<ui::Form>("THauptmenue");
        AktuellerDienstgeber = "FIRMA";
        BerichtsdateiName = "vamo.doc";
        ExcelExport = false;
        BerichtSchriftgroesse = 8;
        Dienstgeberdaten = {};
        BerichtsprozedurenRegister() = Berichtsprozeduren{};
        dlg = &ui::Anwendung().CreateForm<TDruOptForm>();
        Abstand("1");
    }
    void TearDown() override {
        Dienstgeberdaten = {};
        BerichtsprozedurenRegister() = Berichtsprozeduren{};
        ui::Anwendung().FreeAll();
        ordner_.Verlassen();
    }

    static void Personal(const std::vector<Personalsatz>& saetze) { PersonalDateiSchreiben("FIRMA.PER", saetze); }
    static void Abrechnungen(const std::vector<Abrechnungssatz>& saetze) {
        AbrechnungsDateiSchreiben("FIRMA.ABR", saetze);
    }
    static void Schreiben(const std::string& name, const std::string& inhalt) { InhaltSchreiben(name, inhalt); }
    static std::string Lesen(const std::string& name) { return InhaltLesen(name); }
    static std::string Bericht() { return Lesen("vamo.doc"); }
    // The report's lines without their line ends.
    static std::vector<std::string> Zeilen() {
        std::vector<std::string> z;
        std::istringstream ein(Bericht());
        for (std::string zeile; std::getline(ein, zeile);) {
            if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            z.push_back(zeile);
        }
        return z;
    }
    static bool Hat(const std::vector<std::string>& z, const std::string& zeile) {
        return std::find(z.begin(), z.end(), zeile) != z.end();
    }
    static std::string Golden(const std::string& name) { return Lesen(std::string(QZ_TEST_DATA) + "/reports/" + name); }

    // The employer lines of the slip heads.
    static void Dienstgeber(const std::string& anrede, const std::string& name, const std::string& strasse,
                            const std::string& plz, const std::string& ort) {
        Dienstgeberdaten.DGAnrede = anrede;
        Dienstgeberdaten.DGName = name;
        Dienstgeberdaten.DGStrasse = strasse;
        Dienstgeberdaten.DGPlz = plz;
        Dienstgeberdaten.DGOrt = ort;
    }
    // The options dialog's empty lines around the address.
    void Abstand(const std::string& text) { dlg->ZeilenEdit.SetText(text); }

    TDruOptForm* dlg = nullptr;
    ScriptedDialogs dialoge;
    BerichtAblauf ablauf;

private:
    TemporaererArbeitsordner ordner_;
};

}  // namespace qz::testing
