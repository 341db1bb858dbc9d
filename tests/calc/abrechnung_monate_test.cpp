// Whole months through the calculation, every result field checked.
#include <gtest/gtest.h>

#include <map>

#include "abrechnung_umgebung.h"

namespace qz::test {
namespace {

// Every field of the result record as a run leaves it when nothing is due,
// with `abweichend` applied.
void ErgebnisPruefen(const FeldSpeicher& f, const std::map<std::string, std::string>& abweichend) {
    // The expected map starts from the state a run leaves when nothing is due. Each listed amount
    // reads "0,00", so a test that names only the fields it changes still catches a stray write to
    // any other field in this list.
    std::map<std::string, std::string> erwartet;
    for (const char* feld :
         {"SachbezuegeAbreEdit", "LohnNormalstundenEdit", "LohnGehaltMehrstundenEdit", "LohnGehaltUeberstunden50Edit",
          "LohnGehaltUeberstunden75Edit", "LohnGehaltUeberstunden100Edit", "LohnGehaltUeberstunden200Edit",
          "LohnUrlaubstundenEdit", "LohnFehlstundenEdit", "BruttoEdit", "InnerhSechstelSVfreiEdit",
          "InnerhSechstelEdit", "SueberschreitungEdit", "SummeSonderZlgEdit", "BruttoGesamtEdit", "SVFreibetragEdit",
          "fiktiveBMGedit", "BMVGbetragEdit", "SVBeitragsgrundlageEdit", "SVBeitragsGrundlageSonderzahlungEdit",
          "TempEdit1", "TempEdit2", "TempEdit", "DNAnteilEdit", "DGAnteilEdit", "BetragDNAnteilEdit", "DN_KU_Edit",
          "DN_WF_Edit", "DN_LK_Edit", "DN_SW_Edit", "SV_DN_GesamtEdit", "BetragDNAnteilSonderZEdit", "DN_LK_SZ_Edit",
          "DN_SW_SZ_Edit", "SV_DN_SZ_GesamtEdit", "AMPFG_SVGrundlage_SZEdit", "SV_AbzGesEdit", "FreibetrEdit",
          "KrankenschEdit", "GrundlageLSTEdit", "LohnsteuerBetragEdit", "LstFreibetragSZ", "GrundlLstSZ", "LstSZ",
          "SonstSZLSTEdit", "LstGesamt", "NettoBetragEdit", "AuszahlungsbetragEdit"})
        erwartet[feld] = "0,00";
    // This base is expected in the same "0,00" form as the amounts above. The group and amount
    // fields of the reduction below are left as an empty text or a bare "0" instead.
    erwartet["AMPFG_SVGrundlageEdit"] = "0,00";
    // Both reduction groups read as empty text when no reduced contribution applies. A case with a
    // reduction overrides them with its group code, such as "N25a".
    for (const char* feld : {"AMPFG_RueckVerrGruppeEdit", "AMPFG_RueckVerrGruppe_SZEdit"}) erwartet[feld] = "";
    // These three fields are compared as a bare "0" without decimals, so formatting them with two
    // decimals would break every month test.
    for (const char* feld : {"AMPFG_RueckVerrBetragEdit", "AMPFG_RueckVerrBetrag_SZEdit", "SummeLstFreibetrSZEdit"})
        erwartet[feld] = "0";
    // Overrides are merged last, so they win over any default above. A field named only in
    // abweichend, such as JahressechstelEdit, is added to the map and checked as well.
    for (const auto& [feld, text] : abweichend) erwartet[feld] = text;
    // Every field of the merged map is compared. EXPECT_EQ goes on after a mismatch, and the
    // streamed name tells which of the fields failed.
    for (const auto& [feld, text] : erwartet) EXPECT_EQ(f.Text(feld), text) << "Feld " << feld;
}

// Salary 2000 with KU and WF ticked: 2000 x 17,12 % = 342,40 plus 10,00 each gives 362,40. Then
// 2000 − 362,40 = 1637,60 is the wage-tax base, and 1637,60 − 155,06 = 1482,54 is both the net and
// the payout. The annual sixth of 4000 equals two monthly salaries.
TEST_F(AbrechnungTest, AngestellterD1August) {
    Abrechnungsumgebung u({"GehaltEdit=2000,00", "+KU", "+WF"});
    u.Rechnen();
    ErgebnisPruefen(u.f, {{"BruttoEdit", "2000,00"},
                          {"JahressechstelEdit", "4000"},
                          {"BruttoGesamtEdit", "2000,00"},
                          {"SVBeitragsgrundlageEdit", "2000,00"},
                          {"DGAnteilEdit", "20,63"},
                          {"DNAnteilEdit", "17,12"},
                          {"BetragDNAnteilEdit", "342,40"},
                          {"DN_KU_Edit", "10,00"},
                          {"DN_WF_Edit", "10,00"},
                          {"SV_DN_GesamtEdit", "362,40"},
                          {"AMPFG_SVGrundlageEdit", "2000,00"},
                          {"SV_AbzGesEdit", "362,40"},
                          {"GrundlageLSTEdit", "1637,60"},
                          {"LohnsteuerBetragEdit", "155,06"},
                          {"LstGesamt", "155,06"},
                          {"NettoBetragEdit", "1482,54"},
                          {"AuszahlungsbetragEdit", "1482,54"}});
    // The run opened no dialog, and with no special payment nothing was counted above the annual
    // maximum.
    EXPECT_TRUE(dialoge.log.empty());
    EXPECT_EQ(u.z.UeberMaxSZGesamt, 0);
}

// Hourly worker with a rate of 12,50 in GehaltEdit. The normal, holiday and absence hours are paid
// at that rate: 160 gives 2000, 8 gives 100, 4 gives 50. Extra hours are 5 x 12,50 x 1,25 =
// 78,125, shown as 78,13. Overtime uses the 15,00 rate: 6 x 15 x 1,5 = 135 and 6 x 15 x 2 = 180.
TEST_F(AbrechnungTest, ArbeiterMitUeberstundenUndNachtarbeit) {
    Abrechnungsumgebung u({"-AngestellterCheckBox", "+ArbeiterCheckBox", "BeitragsgruppeComboBox=A1",
                           "GehaltEdit=12,50", "StundenlohnEdit=15,00", "NormalstundenEdit=160",
                           "UrlaubstundenEdit=8", "FehlstundenEdit=4", "MehrstundenEdit=5", "MehrstdSatzEdit=12,50",
                           "MehrstdZuschlagEdit=25", "Ueberstunden50Edit=6", "Ueberstunden100Edit=6",
                           "davonNachtZuschl=400,00", "ZulageEdit=49,87"});
    u.Rechnen();
    // The gross of 2593,00 is the sum of the six pay lines plus the allowance of 49,87; the night
    // surcharge of 400 is not added. The tax base is 2593 − 443,92 − 435 = 1714,08, and the net is
    // 2593 − 443,92 − 181,83 = 1967,25.
    ErgebnisPruefen(u.f, {{"LohnNormalstundenEdit", "2000,00"},
                          {"LohnGehaltMehrstundenEdit", "78,13"},
                          {"LohnGehaltUeberstunden50Edit", "135,00"},
                          {"LohnGehaltUeberstunden100Edit", "180,00"},
                          {"LohnUrlaubstundenEdit", "100,00"},
                          {"LohnFehlstundenEdit", "50,00"},
                          {"BruttoEdit", "2593,00"},
                          {"JahressechstelEdit", "5186"},
                          {"BruttoGesamtEdit", "2593,00"},
                          {"SVBeitragsgrundlageEdit", "2593,00"},
                          {"DGAnteilEdit", "20,63"},
                          {"DNAnteilEdit", "17,12"},
                          {"BetragDNAnteilEdit", "443,92"},
                          {"SV_DN_GesamtEdit", "443,92"},
                          {"AMPFG_SVGrundlageEdit", "2593,00"},
                          {"SV_AbzGesEdit", "443,92"},
                          {"FreibetrEdit", "435,00"},  // 10 counted hours x 7,50 + night 360
                          {"GrundlageLSTEdit", "1714,08"},
                          {"LohnsteuerBetragEdit", "181,83"},
                          {"LstGesamt", "181,83"},
                          {"NettoBetragEdit", "1967,25"},
                          {"AuszahlungsbetragEdit", "1967,25"}});
    // The hourly rate typed into GehaltEdit keeps its text after the run, even though the hour
    // pays were computed from it.
    EXPECT_EQ(u.T("GehaltEdit"), "12,50");
    EXPECT_TRUE(dialoge.log.empty());
}

TEST_F(AbrechnungTest, SonderzahlungUeberDasJahressechstel) {
    // June: five earlier payrolls of 3000, in February 500 SV-free and in
    // March 4500 SV-liable special payments with the tax allowance used up.
    // The sixth is 6000, of this month's 7000 only 1000 lie within it; the
    // 6000 above it pass the annual maximum by 1740 (1240 counted by the
    // SV-liable payments).
    Abrechnungsumgebung u({"MonatComboBox=6", "GehaltEdit=3000,00", "SonderzahlungEdit=7000,00", "+KU", "+WF",
                           "+BMVGcheckBox"});
    // Months 1 to 5 are filled with earlier payrolls of 3000 each. Month 2 carries 500 SV-free,
    // and month 3 carries 4500 SV-liable together with the used tax allowance of 620.
    for (int m = 1; m <= 5; ++m) u.quelle.Setzen(m, Frueher(3000, m == 3 ? 4500 : 0, m == 2 ? 500 : 0, m == 3 ? 620 : 0));
    u.Rechnen();
    // The earlier payments sum to 4500 + 500 = 5000, leaving 6000 − 5000 = 1000 of the sixth and
    // 6000 above it. The ongoing base is 3000 + 6000 − 1240 = 7760, and 7760 x 17,12 % = 1328,51.
    // The tax base is 9000 − 1353,51 = 7646,49. The special payment gives 1000 − 171,20 = 828,80,
    // with no allowance left, and 6 % of that is 49,73. The net is 10000 − 1524,71 − 2821,64 =
    // 5653,65.
    ErgebnisPruefen(u.f, {{"BruttoEdit", "3000,00"},
                          {"JahressechstelEdit", "6000"},
                          {"SummeLstFreibetrSZEdit", "620"},
                          {"SummeSonderZlgEdit", "5000,00"},
                          {"InnerhSechstelEdit", "1000,00"},
                          {"SueberschreitungEdit", "6000,00"},
                          {"BruttoGesamtEdit", "10000,00"},
                          {"BMVGbetragEdit", "153,0000"},
                          {"TempEdit1", "1240,00"},
                          {"SVBeitragsgrundlageEdit", "7760,00"},
                          {"SVBeitragsGrundlageSonderzahlungEdit", "1000,00"},
                          {"DGAnteilEdit", "20,63"},
                          {"DNAnteilEdit", "17,12"},
                          {"BetragDNAnteilEdit", "1328,51"},
                          {"DN_KU_Edit", "12,50"},
                          {"DN_WF_Edit", "12,50"},
                          {"TempEdit", "6500,00"},
                          {"SV_DN_GesamtEdit", "1353,51"},
                          {"BetragDNAnteilSonderZEdit", "171,20"},
                          {"SV_DN_SZ_GesamtEdit", "171,20"},
                          {"AMPFG_SVGrundlageEdit", "3000,00"},
                          {"AMPFG_SVGrundlage_SZEdit", "7000,00"},
                          {"SV_AbzGesEdit", "1524,71"},
                          {"GrundlageLSTEdit", "7646,49"},
                          {"LohnsteuerBetragEdit", "2771,91"},
                          {"GrundlLstSZ", "828,80"},
                          {"LstSZ", "49,73"},
                          {"LstGesamt", "2821,64"},
                          {"NettoBetragEdit", "5653,65"},
                          {"AuszahlungsbetragEdit", "5653,65"}});
    // With a limit of 10260, the year's 4500 + 500 + 7000 = 12000 exceed it by 1740. The SV-liable
    // 4500 + 7000 = 11500 exceed it by 1240. The difference between the two is 500, and only the
    // 4500 is summed as SV-liable.
    EXPECT_EQ(u.z.UeberMaxSZGesamt, 1740);
    EXPECT_EQ(u.z.ueberMaxSVBeitrGrdlSZ, 1240);
    EXPECT_EQ(u.z.UeberMaxSZDifferenz, 500);
    EXPECT_EQ(u.z.jahressummen.SummeSonderZlgSV, 4500);
}

TEST_F(AbrechnungTest, BeschaeftigtengruppeB001ImMbgmModus) {
    // KU and WF stay ticked from the older mode but count no more; the
    // special payment of 1000 gets the reduced unemployment contribution.
    Abrechnungsumgebung u({"GehaltEdit=2000,00", "SonderzahlungEdit=1000,00", "mBSGRedit=B001", "mERGBedit=",
                           "+KU", "+WF"});
    // The mBGM mode is switched on after the screen is built and before the run, so the run reads
    // the employment group from mBSGRedit.
    MbgmAktiv(u);
    u.Rechnen();
    // KU and WF give 0 in this mode, so the ongoing total is 2000 x 18,12 % = 362,40. The special
    // payment's 171,20 is reduced by 30,00 (N25a) to 141,20. For wage tax, 1000 − 141,20 − 620 =
    // 238,80, and 6 % of that is 14,33. The net is 3000 − 503,60 − 169,39 = 2327,01.
    ErgebnisPruefen(u.f, {{"BruttoEdit", "2000,00"},
                          {"JahressechstelEdit", "4000"},
                          {"InnerhSechstelEdit", "1000,00"},
                          {"BruttoGesamtEdit", "3000,00"},
                          {"SVBeitragsgrundlageEdit", "2000,00"},
                          {"SVBeitragsGrundlageSonderzahlungEdit", "1000,00"},
                          {"DGAnteilEdit", "20,63"},
                          {"DNAnteilEdit", "17,12"},
                          {"BetragDNAnteilEdit", "362,40"},
                          {"SV_DN_GesamtEdit", "362,40"},
                          {"BetragDNAnteilSonderZEdit", "171,20"},
                          {"SV_DN_SZ_GesamtEdit", "141,20"},
                          {"AMPFG_SVGrundlageEdit", "2000,00"},
                          {"AMPFG_SVGrundlage_SZEdit", "1000,00"},
                          {"AMPFG_RueckVerrGruppe_SZEdit", "N25a"},
                          {"AMPFG_RueckVerrBetrag_SZEdit", "-30,00"},
                          {"SV_AbzGesEdit", "503,60"},
                          {"GrundlageLSTEdit", "1637,60"},
                          {"LohnsteuerBetragEdit", "155,06"},
                          {"LstFreibetragSZ", "620,00"},
                          {"GrundlLstSZ", "238,80"},
                          {"LstSZ", "14,33"},
                          {"LstGesamt", "169,39"},
                          {"NettoBetragEdit", "2327,01"},
                          {"AuszahlungsbetragEdit", "2327,01"}});
}

TEST_F(AbrechnungTest, ZweiterLaufUeberschreibtDieErgebnisse) {
    // The same screen calculated twice gives the same fields.
    Abrechnungsumgebung u({"MonatComboBox=6", "GehaltEdit=3000,00", "SonderzahlungEdit=7000,00", "+KU", "+WF"});
    u.Rechnen();
    // A copy of the fields after the first run, used as the reference for the second.
    SpeicherFelder erster = u.f;
    // Logging is switched on only now, so the log holds just the writes of the second run. Each
    // field written there must read as it did after the first run.
    u.f.protokollieren = true;
    u.Rechnen();
    for (const auto& [feld, text] : u.f.protokoll) EXPECT_EQ(u.T(feld), erster.Text(feld)) << feld;
}

}  // namespace
}  // namespace qz::test
