// The mBGM as the report dispatcher makes it after "OK" of the options
// dialog (the missing-payroll check, both passes, the report), run once
// without a fault and then once for every file call N of that run with the
// N-th call failing (ENOSPC once, EIO once, a full disk from N on), in both
// editions. The ".mBGM" file under its name and the messages agree after
// every run: either the command told that the file was made (the folder
// question) and the file is the one of the run without a fault, or it
// showed exactly one message that ends it and there is no ".mBGM" file at
// all; a message that says no ELDA file was made is never next to one.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "beispiel_dienstnehmer.h"
#include "data/abrechnungsdatei.h"
#include "data/aktueller_dienstgeber.h"
#include "data/personaldatei.h"
#include "editions/edition.h"
#include "elda/eldarahmen.h"
#include "fehlerinjektion/dateiaufrufe.h"
#include "fehlerinjektion/firma.h"
#include "fehlerinjektion/umgebung.h"
#include "reports/berichtsrahmen.h"
#include "reports/lohnberichte.h"
#include "reportui/berichtanzeigen.h"
#include "reportui/berichtsbefehle.h"
#include "reportui/dispatch.h"
#include "reportui/druoptform.h"
#include "temp_arbeitsordner.h"
#include "ui/application.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/test_runner.h"

namespace qz::fi {
namespace {

using Eintrag = ScriptedDialogs::Eintrag;

// The ".mBGM" files below "ELDA" with their content.
Stand MbgmDateien() {
    Stand s;
    for (const auto& [rel, inhalt] : StandLesen("."))
        if (rel.rfind("ELDA/", 0) == 0 && rel.size() > 5 && rel.substr(rel.size() - 5) == ".mBGM") s[rel] = inhalt;
    return s;
}

class MbgmNachFehler : public BerichtsTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Betreten("qzmbgmfehler");
        EditionWaehlen(GetParam());
        BerichteEinrichten();
        // Two employees with payrolls of March of the edition's year, mBGM mode, the
        // companion tool's account files (the report reads them).
        FirmaAnlegen({testing::BeispielDienstnehmer(1, "Auer"), testing::BeispielDienstnehmer(2, "Auer")},
                     {Maerzabrechnung(1, GetParam()), Maerzabrechnung(2, GetParam())});
        testing::InhaltSchreiben("mBGMaktiv.cfg", "");
        testing::InhaltSchreiben("K_QZ.ini", "[K_QZ]\r\nedit17=3695\r\nedit21=3600\r\n");
        for (const char* name : {"Buchvorschlag.exe", "K_LG.txt", "K_LDDK.txt"}) testing::InhaltSchreiben(name, "");
        testing::InhaltSchreiben("K_BN.txt", "Legende SV\r\n");
        grundstand_ = StandLesen(".");
    }

    // The command from the data folder as set up; its dialogs' log.
    std::vector<Eintrag> Lauf(const Auftrag& auftrag) {
        StandHerstellen(".", grundstand_);
        Schirmlauf s;
        BeitragsnachweisungBefehl();
        TDruOptForm& f = DruOptForm();
        f.AbfrageJahrEdit.SetText(std::to_string(GetParam()));
        f.AbfrageMonatVonEdit.SetText("3");
        f.AbfrageMonatBisEdit.SetText("3");
        f.nurEinePersNrEdit.SetText("");
        f.ELDADateiCheckBox.SetChecked(true);
        s.dialoge.log.clear();
        s.dialoge.Antworten({Antwort::Nein});
        Scharf(auftrag);
        ui::UserEvent([&f] { f.druckOptionOK(); });
        Entschaerfen();
        return s.dialoge.log;
    }

    Stand grundstand_;
};

TEST_P(MbgmNachFehler, DateiNurWennGemeldetSonstEineMeldung) {
    // Without a fault: the file, the question, nothing else.
    const std::vector<Eintrag> ohneFehler = Lauf(Auftrag{});
    const long anzahl = Entschaerfen();
    const Stand fertig = MbgmDateien();
    ASSERT_EQ(fertig.size(), 1u) << Liste(ohneFehler);
    ASSERT_EQ(ohneFehler.size(), 1u) << Liste(ohneFehler);
    ASSERT_EQ(ohneFehler[0].art, Eintrag::Art::Frage);
    ASSERT_GT(anzahl, 0);

    int laeufe = 0, abgebrochen = 0, widersprueche = 0;
    for (long n = 1;; ++n) {
        bool injiziert = false;
        for (const Fehlerart& art : kFehlerarten) {
            const std::vector<Eintrag> log = Lauf(Auftrag{art.modus, n, art.fehler});
            if (!Injiziert()) continue;
            injiziert = true;
            ++laeufe;
            SCOPED_TRACE(Fehlerort(art, n));
            int fragen = 0, meldungen = 0, keineDatei = 0;
            for (const Eintrag& e : log) {
                if (e.art == Eintrag::Art::Frage) ++fragen;
                if (e.art != Eintrag::Art::Meldung && e.art != Eintrag::Art::Fehler) continue;
                // The notice that the report goes on without the companion
                // tool's accounts does not end the command.
                if (e.text.find("Kontierungsvorschlags bleiben daher leer") != std::string::npos) continue;
                ++meldungen;
                if (e.text.find(kELDAKeineDatei) != std::string::npos) ++keineDatei;
            }
            const Stand dateien = MbgmDateien();
            bool stimmt;
            if (!dateien.empty()) {
                // Made and told: the file of the run without a fault.
                // (A report viewer that fails after that may still say so.)
                stimmt = dateien == fertig && fragen == 1 && keineDatei == 0 && meldungen <= 1;
            } else {
                ++abgebrochen;
                stimmt = fragen == 0 && meldungen == 1;
            }
            EXPECT_TRUE(stimmt) << dateien.size() << " Datei(en), " << fragen << " Frage(n), " << meldungen
                                << " Meldung(en):" << Liste(log);
            if (!stimmt) ++widersprueche;
        }
        if (!injiziert) break;
    }
    EXPECT_GT(abgebrochen, 0);
    std::cout << "mBGM " << GetParam() << ": " << anzahl << " Aufrufe, " << laeufe << " Laeufe mit Fehler, "
              << abgebrochen << " ohne Datei, " << widersprueche << " Widersprueche\n";
}

INSTANTIATE_TEST_SUITE_P(Editionen, MbgmNachFehler, ::testing::Values(2018, 2017));

}  // namespace
}  // namespace qz::fi
