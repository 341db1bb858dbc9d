#include "data/autobackup.h"

#include "arbeitsordner_fixture.h"
#include "lesbarer_testname.h"

namespace qz {
namespace {

using testing::ArbeitsordnerTest;
using testing::Zeit;

struct PraefixFall {
    std::string inhalt;
    std::string praefix;
};

class AutoBackupPraefixTest : public ::testing::TestWithParam<PraefixFall> {};

TEST_P(AutoBackupPraefixTest, LastSegmentWithoutTrailingLineEnd) {
    EXPECT_EQ(AutoBackupPraefixAusText(GetParam().inhalt), GetParam().praefix);
}

INSTANTIATE_TEST_SUITE_P(Faelle, AutoBackupPraefixTest,
                         ::testing::Values(PraefixFall{"", ""}, PraefixFall{"D:\\B\\", "D:\\B\\"},
                                           PraefixFall{"C:\\A;D:\\B\\", "D:\\B\\"},
                                           PraefixFall{"C:\\A;D:\\B\\;", "D:\\B\\"},
                                           PraefixFall{"C:\\A;D:\\B\\\r\n", "D:\\B\\"},
                                           PraefixFall{"C:\\A;D:\\B\\\n", "D:\\B\\"},
                                           PraefixFall{"C:\\A;D:\\B\\;\r\n", "D:\\B\\"},
                                           PraefixFall{"C:\\A\r\n;D:\\B\\", "D:\\B\\"},
                                           PraefixFall{"\\\\server\\freigabe\\", "\\\\server\\freigabe\\"}),
    [](const ::testing::TestParamInfo<PraefixFall>& i) { return qz::testing::LesbarerTestname(i.index, i.param.inhalt); });

TEST(AutoBackupOrdnerNameTest, DateTimeAndFirstTwoMillisecondDigits) {
    EXPECT_EQ(AutoBackupOrdnerName("FIRMA", Zeit(2018, 3, 5, 9, 7, 45, 123)), "QZ-FIRMA-20180305-0907-4512");
    EXPECT_EQ(AutoBackupOrdnerName("FIRMA", Zeit(2018, 12, 31, 23, 59, 5, 7)), "QZ-FIRMA-20181231-2359-0507");
    EXPECT_EQ(AutoBackupOrdnerName("DEMO", Zeit(2019, 1, 1, 0, 0, 0, 0)), "QZ-DEMO-20190101-0000-0000");
    EXPECT_EQ(AutoBackupOrdnerName("DEMO", Zeit(2019, 1, 1, 0, 0, 0, 999)), "QZ-DEMO-20190101-0000-0099");
}

TEST(AutoBackupDateienTest, DocumentedCopyOrder) {
    EXPECT_EQ(AutoBackupDateien("FIRMA"), (std::vector<std::string>{"FIRMA.PER", "FIRMA.ABR", "FIRMA.ADR", "FIRMA.STO",
                                                                     "FIRMA.KOR", "FIRMA.DSP", "Lohnver.LOA"}));
    EXPECT_EQ(AutoBackupDateien("FIRMA", false),
              (std::vector<std::string>{"FIRMA.PER", "FIRMA.ABR", "FIRMA.ADR", "FIRMA.STO", "FIRMA.KOR",
                                        "Lohnver.LOA"}));
}

class AutoBackupTest : public ArbeitsordnerTest {
protected:
    void Mandant() {
        Schreiben("FIRMA.PER", "personal");
        Schreiben("FIRMA.ABR", "abrechnung");
        Schreiben("FIRMA.DSP", "protokoll");
        Schreiben("Lohnver.LOA", "sitzung");
        Schreiben("ANDERE.PER", "fremd");
    }
};

TEST_F(AutoBackupTest, CopiesExistingFilesBelowThePrefixInOrder) {
    Mandant();
    Schreiben("AutoBackupPfad.cfg", "C:\\A;D:\\B\\\r\n");
    std::filesystem::create_directories("D:/B");

    const auto ergebnis = AutoBackup("FIRMA");

    EXPECT_TRUE(ergebnis.gesichert);
    EXPECT_EQ(ergebnis.ordner, "D:\\B\\AutoBackup\\QZ-FIRMA-20180305-0907-4512");
    EXPECT_EQ(ergebnis.kopiert, (std::vector<std::string>{"FIRMA.PER", "FIRMA.ABR", "FIRMA.DSP", "Lohnver.LOA"}));
    const std::string ordner = "D:/B/AutoBackup/QZ-FIRMA-20180305-0907-4512/";
    EXPECT_EQ(Lesen(ordner + "FIRMA.PER"), "personal");
    EXPECT_EQ(Lesen(ordner + "FIRMA.ABR"), "abrechnung");
    EXPECT_EQ(Lesen(ordner + "FIRMA.DSP"), "protokoll");
    EXPECT_EQ(Lesen(ordner + "Lohnver.LOA"), "sitzung");
    EXPECT_FALSE(Existiert(ordner + "ANDERE.PER"));
    EXPECT_FALSE(Existiert(ordner + "FIRMA.ADR"));
    EXPECT_TRUE(dialoge.log.empty());
}

TEST_F(AutoBackupTest, WithoutConfigInWorkingFolderAndWithoutLogIn2017) {
    Mandant();
    const auto ergebnis = AutoBackup("FIRMA", false);
    EXPECT_TRUE(ergebnis.gesichert);
    EXPECT_EQ(ergebnis.ordner, "AutoBackup\\QZ-FIRMA-20180305-0907-4512");
    EXPECT_EQ(ergebnis.kopiert, (std::vector<std::string>{"FIRMA.PER", "FIRMA.ABR", "Lohnver.LOA"}));
    EXPECT_TRUE(Existiert("AutoBackup/QZ-FIRMA-20180305-0907-4512/FIRMA.PER"));
    EXPECT_FALSE(Existiert("AutoBackup/QZ-FIRMA-20180305-0907-4512/FIRMA.DSP"));
}

TEST_F(AutoBackupTest, BackupsInOneSecondGetOwnFolders) {
    Mandant();
    const auto erste = AutoBackup("FIRMA");
    uhr.Setzen(Zeit(2018, 3, 5, 9, 7, 45, 456));
    const auto zweite = AutoBackup("FIRMA");
    EXPECT_NE(erste.ordner, zweite.ordner);
    EXPECT_TRUE(Existiert("AutoBackup/QZ-FIRMA-20180305-0907-4545/FIRMA.PER"));
}

TEST_F(AutoBackupTest, StopFileSwitchesItOff) {
    Mandant();
    Schreiben("stopAutoBackup.cfg", "Autobackup ausgeschaltet!");
    const auto ergebnis = AutoBackup("FIRMA");
    EXPECT_FALSE(ergebnis.gesichert);
    EXPECT_FALSE(Existiert("AutoBackup"));
    EXPECT_TRUE(dialoge.log.empty());
}

TEST_F(AutoBackupTest, MissingTargetIsReportedAndTheCallerGoesOn) {
    Mandant();
    Schreiben("AutoBackupPfad.cfg", "fehlt\\");
    const auto ergebnis = AutoBackup("FIRMA");
    EXPECT_FALSE(ergebnis.gesichert);
    EXPECT_EQ(dialoge.Texte(),
              std::vector<std::string>{"Autobackup konnte keine Sicherungskopien erstellen! Pr\xFC"
                                       "fen Sie bitte die Verf\xFC"
                                       "gbarkeit des Datentr\xE4gers fehlt\\AutoBackup"});
}

const std::string kFreigebenHinweis =
    "Beenden Sie bitte alle anderen brelixon-Lohn-Programme und klicken Sie dann auf OK, um die Lohn-Daten f\xFC"
    "r andere Benutzer freizugeben!";

TEST_F(AutoBackupTest, LohndatenFreigebenDeletesFiveLocksButNotTheLogLock) {
    Mandant();
    for (const char* name : {"FIRMA.SAB", "FIRMA.SAD", "FIRMA.SPE", "FIRMA.SST", "FIRMA.SKO", "FIRMA.SDP",
                             "ANDERE.SAB"}) {
        Schreiben(name, "x");
    }
    EXPECT_TRUE(LohndatenFreigeben("FIRMA"));
    for (const char* name : {"FIRMA.SAB", "FIRMA.SAD", "FIRMA.SPE", "FIRMA.SST", "FIRMA.SKO"}) {
        EXPECT_FALSE(Existiert(name)) << name;
    }
    EXPECT_TRUE(Existiert("FIRMA.SDP"));
    EXPECT_TRUE(Existiert("ANDERE.SAB"));
    EXPECT_TRUE(Existiert("AutoBackup/QZ-FIRMA-20180305-0907-4512/FIRMA.PER"));
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{kFreigebenHinweis, "Daten wurden freigegeben."}));
}

TEST_F(AutoBackupTest, LohndatenFreigebenWithoutLocksConfirmsAndStopFileMakesNoBackup) {
    Mandant();
    Schreiben("stopAutoBackup.cfg", "");
    EXPECT_TRUE(LohndatenFreigeben("FIRMA"));
    EXPECT_FALSE(Existiert("AutoBackup"));
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{kFreigebenHinweis, "Daten wurden freigegeben."}));
}

TEST_F(AutoBackupTest, LohndatenFreigebenNamesALockItCannotDeleteAndDoesNotConfirm) {
    // A lock that cannot be deleted: a folder of that name with content.
    std::filesystem::create_directories("FIRMA.SPE/inhalt");
    Schreiben("FIRMA.SAB", "x");
    Schreiben("FIRMA.SKO", "x");
    EXPECT_FALSE(LohndatenFreigeben("FIRMA"));
    EXPECT_FALSE(Existiert("FIRMA.SAB"));
    EXPECT_FALSE(Existiert("FIRMA.SKO"));
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{
                                   kFreigebenHinweis,
                                   "Die Sperrdatei \"FIRMA.SPE\" konnte nicht gel\xF6scht werden (Der Name bezeichnet "
                                   "einen Ordner). Pr\xFC" "fen Sie bitte die Zugriffsrechte im Datenordner."}));
}

}  // namespace
}  // namespace qz
