// From a calculated month to the pay slip in the viewer: an employee is
// stored, March 2018 is calculated on a screen held in memory and stored as
// a payroll record, then the pay-slip command and "&OK" in the options
// dialog run the missing-payroll check and the pay slip, and the viewer
// shows the slip.
#include <gtest/gtest.h>

#include <algorithm>

#include "berichte_umgebung.h"
#include "calc/abrechnung.h"
#include "calc/feldspeicher.h"
#include "core/numconv.h"
#include "data/abrechnungsdatei.h"
#include "data/personaldatei.h"
#include "data/programmstatus.h"
#include "reports/lohnberichte.h"
#include "reportui/berichtsbefehle.h"
#include "reportui/dispatch.h"
#include "reportui/druckshowform.h"

namespace qz {
namespace {

class EndeZuEnde : public testing::BerichtTest {};

// The screen field's amount as a report column ("1482,54" -> "1482.54").
std::string Spalte(const FeldSpeicher& f, const char* feld) {
    std::string s = f.Text(feld);
    std::replace(s.begin(), s.end(), ',', '.');
    return std::string(12 - s.size(), ' ') + s;
}

TEST_F(EndeZuEnde, CalculatedMonthAppearsOnThePaySlip) {
    Dienstgeber("", "Muster GmbH", "Hauptstraße 1", "1010", "Wien");
    Personalsatz p;
    p.PersonalNr = 1;
    p.Vorname = "Anna";
    p.FamName = "Berger";
    p.Beitragsgruppe = "D1";
    p.Gehalt = 2000;
    bool ok = false;
    PersonaldateiAnlegen("FIRMA", "PER", ok);
    ASSERT_TRUE(ok);
    LeereDateiAnlegen("FIRMA", "ABR", ok);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(PersonalsatzEinfuegen("FIRMA", "PER", p, false));

    SpeicherFelder f;
    for (const auto& [feld, text] : std::vector<std::pair<const char*, const char*>>{
             {"MonatComboBox", "3"}, {"JahrComboBox", "2018"}, {"PersNrEdit", "1"}, {"TageMaxSV", "30"},
             {"BeitragsgruppeComboBox", "D1"}, {"GehaltEdit", "2000,00"}, {"BE_BeitragspflEinmalzahlungEdit", "0,00"},
             {"beitrGrundlVorAltZeilzEdit", "0,00"}, {"AMPFG_RueckVerrBetragEdit", "0"},
             {"AMPFG_RueckVerrBetrag_SZEdit", "0"}, {"GrundlageLSTEdit", "0,00"}})
        f.TextSetzen(feld, text);
    for (const char* kreuz : {"AngestellterCheckBox", "LstBerechnen", "CheckBox32", "AMPFGautoCheckBox",
                              "BMVGberechnenCheckBox", "KU", "WF"})
        f.AngekreuztSetzen(kreuz, true);
    AbrechnungBerechnen(f);
    ASSERT_GE(StrToFloat(f.Text("NettoBetragEdit")), 0);

    // What the payroll screen stores of the calculated screen.
    Abrechnungssatz r;
    r.PersonalNr = 1;
    r.Monat = 3;
    r.Jahr = 2018;
    r.FamName = "Berger";
    r.Vorname = "Anna";
    r.Beitragsgruppe = "D1";
    r.SozialeStellung = 3;
    r.Gehalt = StrToFloat(f.Text("GehaltEdit"));
    r.Brutto = StrToFloat(f.Text("BruttoEdit"));
    r.BruttoGesamt = StrToFloat(f.Text("BruttoGesamtEdit"));
    r.SVBeitragsgrundlage = StrToFloat(f.Text("SVBeitragsgrundlageEdit"));
    r.SV_AbzGes = StrToFloat(f.Text("SV_AbzGesEdit"));
    r.GrundlageLST = StrToFloat(f.Text("GrundlageLSTEdit"));
    r.LohnsteuerBetrag = StrToFloat(f.Text("LohnsteuerBetragEdit"));
    r.LstGesamt = StrToFloat(f.Text("LstGesamt"));
    r.NettoBetrag = StrToFloat(f.Text("NettoBetragEdit"));
    r.Auszahlungsbetrag = StrToFloat(f.Text("AuszahlungsbetragEdit"));
    ASSERT_TRUE(AbrechnungSpeichern("FIRMA", "ABR", r, true));

    // The pay-slip command of the main window, then "&OK" in the options
    // dialog: the missing-payroll check finds nobody, the slip is shown.
    VorschlagMonat = 3;  // left by the calculation of March
    LohnberichteRegistrieren();
    ASSERT_TRUE(BerichtVerfuegbar(kBerichtLohnzettel));
    LohnzettelBefehl();
    dlg->AbfrageJahrEdit.SetText("2018");
    EXPECT_EQ(dlg->AbfrageMonatVonEdit.Text(), "3");
    dlg->druckOK.UserClick();
    EXPECT_TRUE(dialoge.log.empty()) << dialoge.Texte().front();
    TDruckShowForm* v = ablauf.Betrachter();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->Visible());
    EXPECT_EQ(v->SchriftgradComboBox.Text(), "10");

    const auto& z = v->ListBox1.Items().Strings();
    auto hat = [&](const std::string& zeile) { return std::find(z.begin(), z.end(), zeile) != z.end(); };
    EXPECT_TRUE(hat("L O H N - / G E H A L T S A B R E C H N U N G"));
    EXPECT_TRUE(hat("     Anna Berger"));
    EXPECT_TRUE(hat("Gehalt:" + std::string(29, ' ') + "2000.00"));
    EXPECT_TRUE(hat("Brutto gesamt:" + std::string(30, ' ') + Spalte(f, "BruttoGesamtEdit")));
    EXPECT_TRUE(hat("SV-Abzüge gesamt" + std::string(27, ' ') + "-" + Spalte(f, "SV_AbzGesEdit")));
    EXPECT_TRUE(hat("NettoBetrag:" + std::string(32, ' ') + Spalte(f, "NettoBetragEdit")));
    EXPECT_TRUE(hat("Auszahlungsbetrag:" + std::string(26, ' ') + Spalte(f, "AuszahlungsbetragEdit")));
    EXPECT_EQ(f.Text("NettoBetragEdit"), "1482,54");
}

}  // namespace
}  // namespace qz
