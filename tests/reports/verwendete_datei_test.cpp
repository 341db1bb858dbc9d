// Every report command as the clerk runs it (the command, the options
// dialog's "&OK") while another program holds the payroll file or the
// employee file: whatever report it is, the clerk is told which file is in
// use. Every message about a file in use names the file held, and some
// message does (the employee lists, which do not read the payroll file,
// say nothing while only that is held).
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "berichte_umgebung.h"
#include "data/satzdatei.h"
#include "reports/lohnberichte.h"
#include "reportui/berichtsbefehle.h"
#include "reportui/dispatch.h"

namespace qz {
namespace {

bool NurPersonaldatei(const std::string& schluessel) {
    for (const char* k : {kBerichtLohnGehaltsliste, kBerichtDienstnehmerAdressen, kBerichtDienstnehmerGeburtsdaten,
                          kBerichtDienstnehmerDaten})
        if (schluessel == k) return true;
    return false;
}

class VerwendeteDatei : public testing::BerichtTest {
protected:
    void SetUp() override {
        BerichtTest::SetUp();
        LohnberichteRegistrieren();
        Personal({testing::Dn(1, "Auer")});
        Abrechnungssatz a = testing::Abr(1, 3, 2018);
        a.Brutto = 2000;
        Abrechnungen({a});
    }

    // The options a report checks before it starts: the period, one
    // employee, the rates.
    void Optionen() {
        dlg->AbfrageJahrEdit.SetText("2018");
        dlg->AbfrageMonatVonEdit.SetText("3");
        dlg->AbfrageMonatBisEdit.SetText("3");
        dlg->nurEinePersNrEdit.SetText("1");
        dlg->ELDADateiCheckBox.SetChecked(false);
        for (ui::Edit* e : {&dlg->DBedit, &dlg->DZedit, &dlg->KommunalstEdit}) e->SetText("3");
    }
};

TEST_F(VerwendeteDatei, JederBerichtNenntDieDatei) {
    int laeufe = 0, ohneName = 0;
    for (const char* datei : {"FIRMA.ABR", "FIRMA.PER"}) {
        for (const Berichtsbefehl& b : Berichtsbefehle()) {
            SCOPED_TRACE(std::string(b.schluessel) + ", " + datei + " gehalten");
            dialoge.log.clear();
            ui::Anwendung().FreeForm(*dlg);
            dlg = &ui::Anwendung().CreateForm<TDruOptForm>();
            b.ausfuehren();
            // A report this test program does not hold (the declaration's
            // employer-levy panel) cannot start.
            if (!dlg->druckOK.Enabled()) continue;
            Optionen();
            {
                DateiSperre gehalten(datei);
                ASSERT_TRUE(gehalten.Gehalten());
                dlg->druckOK.UserClick();
            }
            ++laeufe;
            int genannt = 0, ungenannt = 0;
            std::string texte;
            for (const auto& e : dialoge.log) {
                texte += "\n    " + e.text;
                if (e.text.find(datei) != std::string::npos)
                    ++genannt;
                else if (e.text.find("verwendet") != std::string::npos)
                    ++ungenannt;
            }
            // The employee lists do not read the payroll file at all.
            const bool braucht = std::string(datei) == "FIRMA.PER" || !NurPersonaldatei(b.schluessel);
            EXPECT_EQ(genannt > 0, braucht) << texte;
            EXPECT_EQ(ungenannt, 0) << texte;
            if ((genannt > 0) != braucht || ungenannt != 0) ++ohneName;
        }
    }
    std::cout << laeufe << " Berichtslaeufe mit einer gehaltenen Datei, " << ohneName << " ohne ihren Namen\n";
}

}  // namespace
}  // namespace qz
