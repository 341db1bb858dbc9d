// Companion programs: where they are looked for, what is passed; and the
// single-instance guard.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "data/begleitprogramme.h"
#include "shell/einzelinstanz.h"
#include "start_fixture.h"

namespace qz {
namespace {

using Begleitprogramme = testing::StartTest;
using A = RecordingShell::Aufruf;

TEST_F(Begleitprogramme, JedesProgrammMitSeinenArgumenten) {
    struct Fall {
        std::function<bool()> starten;
        A aufruf;
    };
    const std::vector<Fall> faelle{
        {[] { return StandortpflegeStarten("FIRMA"); }, {A::Art::Starten, "Filialpflege.exe", {"FIRMA"}}},
        {[] { return KostenstellenpflegeStarten("FIRMA"); }, {A::Art::Starten, "Stellenpflege.exe", {"FIRMA"}}},
        {[] { return BuchvorschlagStarten("FIRMA"); }, {A::Art::Starten, "Buchvorschlag.exe", {"FIRMA"}}},
        {[] { return WegweiserStarten(1024, 768); }, {A::Art::Starten, "Wegweiser.exe", {"304", "648"}}},
        {[] { return DatensicherungStarten(); }, {A::Art::Starten, "vamoBackup.exe", {"QZ"}}},
        {[] { return NotizenStarten("FIRMA_QZ_Notizen.TXT"); },
         {A::Art::Starten, "vamoTEdit.exe", {"FIRMA_QZ_Notizen.TXT"}}},
        {[] { return FernwartungStarten("FIRMA"); }, {A::Art::Starten, "TeamViewerQS_de.exe", {"FIRMA"}}},
        {[] { return Abrechnung201407Starten(); }, {A::Art::Starten, "QZ201407.exe", {}}},
        {[] { return VorjahrStarten(2018); }, {A::Art::Starten, "QZ2017.exe", {}}},
        {[] { return VorjahrStarten(2017); }, {A::Art::Starten, "QZ2016.exe", {}}},
        {[] { return SchulungsVideoStarten("mBGM"); }, {A::Art::Starten, "S-Videos\\mBGM.exe", {}}},
        {[] { return OrdnerOeffnen("/daten"); }, {A::Art::Oeffnen, "/daten", {}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.aufruf.ziel);
        shell.aufrufe.clear();
        EXPECT_TRUE(f.starten());
        EXPECT_EQ(shell.aufrufe, std::vector<A>{f.aufruf});
    }
    // A name with characters a command line would interpret stays one argument.
    shell.aufrufe.clear();
    StandortpflegeStarten("A B;C");
    EXPECT_EQ(shell.aufrufe.at(0).argumente, std::vector<std::string>{"A B;C"});
}

TEST_F(Begleitprogramme, ProgrammordnerVorArbeitsordnerUndNameOhneExe) {
    std::filesystem::create_directories("bin/S-Videos");
    const std::string bin = (std::filesystem::current_path() / "bin").string();
    ui::Anwendung().SetExeName(bin + "/QZ2018");
    for (const char* d : {"bin/QZ2017", "Filialpflege.exe", "bin/Filialpflege.exe", "Stellenpflege", "bin/S-Videos/ELDA.exe"}) {
        Schreiben(d, "");
    }
    std::filesystem::create_directory("Buchvorschlag.exe");  // a folder is no program
    EXPECT_EQ(BegleitprogrammPfad("QZ2017.exe"), bin + "/QZ2017");
    EXPECT_EQ(BegleitprogrammPfad("Filialpflege.exe"), bin + "/Filialpflege.exe");
    EXPECT_EQ(BegleitprogrammPfad("Stellenpflege.exe"), "./Stellenpflege");
    EXPECT_EQ(BegleitprogrammPfad("Buchvorschlag.exe"), "Buchvorschlag.exe");
    EXPECT_EQ(BegleitprogrammPfad("S-Videos\\ELDA.exe"), bin + "/S-Videos\\ELDA.exe");
    EXPECT_EQ(BegleitprogrammPfad("Wegweiser.exe"), "Wegweiser.exe");
    ui::Anwendung().SetExeName("");

    // A program that does not start is no error.
    shell.ergebnis = false;
    EXPECT_FALSE(VorjahrStarten(2018));
    EXPECT_FALSE(RechnerStarten());
    EXPECT_EQ(shell.aufrufe.size(), 1u + kRechnerProgramme.size());
}

TEST_F(Begleitprogramme, EinzelinstanzJeNameBisZumEnde) {
    const std::string ordner = std::filesystem::current_path().string();
    EXPECT_EQ(Einzelinstanz::SperrDatei("Lohnverrechnung 2018"), ordner + "/Lohnverrechnung 2018.lock");
    {
        Einzelinstanz erste("Lohnverrechnung 2018");
        EXPECT_TRUE(erste.Haelt());
        EXPECT_FALSE(erste.LaeuftBereits());
        Einzelinstanz zweite("Lohnverrechnung 2018");
        EXPECT_TRUE(zweite.LaeuftBereits());
        EXPECT_FALSE(zweite.Haelt());
        Einzelinstanz andere("Lohnverrechnung 2017");
        EXPECT_TRUE(andere.Haelt());
    }
    EXPECT_TRUE(Einzelinstanz("Lohnverrechnung 2018").Haelt());
    EXPECT_TRUE(Existiert("Lohnverrechnung 2018.lock"));
    struct stat st {};
    ASSERT_EQ(::stat("Lohnverrechnung 2018.lock", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // Without a runtime folder: /tmp with the user id in the name.
    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(Einzelinstanz::SperrDatei("Lohnverrechnung 2018"),
              "/tmp/Lohnverrechnung 2018-" + std::to_string(::getuid()) + ".lock");
    // A folder that cannot hold the lock file: the program runs unguarded.
    ::setenv("XDG_RUNTIME_DIR", (ordner + "/fehlt").c_str(), 1);
    std::filesystem::create_directory("fehlt");
    std::filesystem::permissions("fehlt", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    Einzelinstanz ohne("Lohnverrechnung 2018");
    EXPECT_FALSE(ohne.LaeuftBereits());
    std::filesystem::permissions("fehlt", std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace qz
