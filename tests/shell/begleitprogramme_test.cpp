// Companion programs: where they are looked for, what is passed; and the
// single-instance guard.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "data/begleitprogramme.h"
#include "shell/einzelinstanz.h"
#include "programmordner_umgebung.h"
#include "start_fixture.h"

namespace qz {
namespace {

using Begleitprogramme = testing::StartTest;
using A = RecordingShell::Aufruf;

// Each case clears the recorded calls, runs one starter and compares what the shell received
// against the expected call. The comparison uses the folder-free form, and for program starts it
// also checks that the full target path points into the program folder.
TEST_F(Begleitprogramme, JedesProgrammMitSeinenArgumenten) {
    // Every program named here exists in the test program folder, so each starter in the list
    // below finds its file and reaches the shell.
    const testing::Programmordner programme({"Filialpflege.exe", "Stellenpflege.exe", "Buchvorschlag.exe",
                                             "Wegweiser.exe", "vamoBackup.exe", "vamoTEdit.exe",
                                             "TeamViewerQS_de.exe", "QZ201407.exe", "QZ2017.exe", "QZ2016.exe",
                                             "S-Videos\\mBGM.exe"});
    struct Fall {
        std::function<bool()> starten;
        A aufruf;
    };
    // The numbers expected for WegweiserStarten(1024, 768) are fixed here as the test pins them.
    // DatensicherungStarten passes "QZ" although it takes no argument. VorjahrStarten(2018) maps
    // to the file for 2017, and VorjahrStarten(2017) maps to the file for 2016.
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
        // The trace names the target, so a failure inside the shared loop shows which case broke.
        SCOPED_TRACE(f.aufruf.ziel);
        shell.aufrufe.clear();
        EXPECT_TRUE(f.starten());
        // OhneOrdner strips the program folder from the recorded calls, so the expected values can
        // use bare file names. Exactly one call per starter is allowed.
        EXPECT_EQ(programme.OhneOrdner(shell.aufrufe), std::vector<A>{f.aufruf});
        // Only Starten calls resolve into the program folder. OrdnerOeffnen passes its path
        // unchanged, so it is excluded here.
        if (f.aufruf.art == A::Art::Starten) EXPECT_EQ(shell.aufrufe.at(0).ziel, programme.Datei(f.aufruf.ziel));
    }
    // A name with characters a command line would interpret stays one argument.
    shell.aufrufe.clear();
    // Blanks and semicolons must arrive inside one argument rather than being split or run as a
    // second command.
    StandortpflegeStarten("A B;C");
    EXPECT_EQ(shell.aufrufe.at(0).argumente, std::vector<std::string>{"A B;C"});
}

TEST_F(Begleitprogramme, NurAusDemProgrammordnerUndNameOhneExe) {
    // "QZ2017" is present without the ".exe" suffix. This shows that a requested "QZ2017.exe" is
    // also found under its suffix-free name.
    const testing::Programmordner programme({"QZ2017", "Filialpflege.exe", "S-Videos\\ELDA.exe"});
    const std::string bin = programme.Ordner();
    // A directory with a program's name must not count as a hit, so the lookup below returns an
    // empty string for it.
    std::filesystem::create_directory(bin + "/Buchvorschlag.exe");  // a folder is no program
    EXPECT_EQ(BegleitprogrammPfad("QZ2017.exe"), bin + "/QZ2017");
    EXPECT_EQ(BegleitprogrammPfad("Filialpflege.exe"), bin + "/Filialpflege.exe");
    EXPECT_EQ(BegleitprogrammPfad("Buchvorschlag.exe"), "");
    EXPECT_EQ(BegleitprogrammPfad("S-Videos\\ELDA.exe"), bin + "/S-Videos\\ELDA.exe");
    // Wegweiser.exe is not in the folder at all, so its path is empty too.
    EXPECT_EQ(BegleitprogrammPfad("Wegweiser.exe"), "");

    // A program that does not start, or is missing, is no error.
    shell.ergebnis = false;
    // With the shell reporting failure, the starter reports false but still makes its one call.
    EXPECT_FALSE(VorjahrStarten(2018));
    EXPECT_FALSE(RechnerStarten());
    // RechnerStarten tries every entry of kRechnerProgramme in turn when each start fails. The
    // total is therefore 1 call for the previous year plus one per calculator candidate.
    EXPECT_EQ(shell.aufrufe.size(), 1u + kRechnerProgramme.size());
    shell.aufrufe.clear();
    shell.ergebnis = true;
    // Stellenpflege.exe is missing from this program folder, so nothing is handed to the shell and
    // the result is false.
    EXPECT_FALSE(KostenstellenpflegeStarten("FIRMA"));
    EXPECT_TRUE(shell.aufrufe.empty());
}

// The working folder holds the data and is often shared: a file planted
// there under a companion program's name is never started, whether the
// program's own folder lacks the program or is not known at all (then
// nothing is started).
TEST_F(Begleitprogramme, ArbeitsordnerDateienWerdenNieGestartet) {
    struct Fall {
        const char* gepflanzt;  // below the working folder
        std::function<bool()> starten;
    };
    const std::vector<Fall> faelle{
        {"Filialpflege.exe", [] { return StandortpflegeStarten("FIRMA"); }},
        {"Filialpflege", [] { return StandortpflegeStarten("FIRMA"); }},
        {"Stellenpflege.exe", [] { return KostenstellenpflegeStarten("FIRMA"); }},
        {"Buchvorschlag", [] { return BuchvorschlagStarten("FIRMA"); }},
        {"Wegweiser.exe", [] { return WegweiserStarten(1024, 768); }},
        {"vamoBackup.exe", [] { return DatensicherungStarten(); }},
        {"vamoTEdit", [] { return NotizenStarten("ElUeNoti.TXT"); }},
        {"TeamViewerQS_de.exe", [] { return FernwartungStarten("FIRMA"); }},
        {"QZ201407.exe", [] { return Abrechnung201407Starten(); }},
        {"QZ2017", [] { return VorjahrStarten(2018); }},
        {"S-Videos/Einfuehrung.exe", [] { return SchulungsVideoStarten("Einfuehrung"); }},
        {"S-Videos/mBGM", [] { return SchulungsVideoStarten("mBGM"); }},
    };
    // The four program names cover an empty name, a bare name, a "./" name and a name inside a
    // folder. The bare and "./" forms would resolve to the working folder. For the folder case, a
    // real program folder is created that lacks every companion program.
    for (const char* programmname : {"", "QZ2018", "./QZ2018", "programm/QZ2018"}) {
        std::optional<testing::Programmordner> mitOrdner;
        if (std::string(programmname) == "programm/QZ2018") {
            mitOrdner.emplace();  // a program folder without the programs
        } else {
            ui::Anwendung().SetExeName(programmname);
        }
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(programmname) + " / " + f.gepflanzt);
            // Planted names with a subfolder (S-Videos) need that folder first. An empty parent
            // path is replaced by "." so create_directories gets a valid target.
            std::filesystem::create_directories(std::filesystem::path(f.gepflanzt).parent_path().empty()
                                                    ? std::filesystem::path(".")
                                                    : std::filesystem::path(f.gepflanzt).parent_path());
            // The planted file is a runnable shell script, so any accidental start would succeed
            // and would appear in the recorded calls.
            Schreiben(f.gepflanzt, "#!/bin/sh\n");
            shell.aufrufe.clear();
            EXPECT_FALSE(f.starten());
            EXPECT_TRUE(shell.aufrufe.empty());
            // Each planted file is removed before the next case, so it cannot satisfy a later
            // lookup.
            std::filesystem::remove(f.gepflanzt);
        }
    }
    // The executable name is reset after the loop because the cases above changed it.
    ui::Anwendung().SetExeName("");
}

TEST_F(Begleitprogramme, EinzelinstanzJeNameBisZumEnde) {
    const std::string ordner = std::filesystem::current_path().string();
    // With the test's runtime folder set, the lock file lies in the current directory and is named
    // "<name>.lock".
    EXPECT_EQ(Einzelinstanz::SperrDatei("Lohnverrechnung 2018"), ordner + "/Lohnverrechnung 2018.lock");
    {
        Einzelinstanz erste("Lohnverrechnung 2018");
        EXPECT_TRUE(erste.Haelt());
        EXPECT_FALSE(erste.LaeuftBereits());
        // A second guard for the same name sees the first one's lock. It reports that an instance
        // is running and holds nothing itself.
        Einzelinstanz zweite("Lohnverrechnung 2018");
        EXPECT_TRUE(zweite.LaeuftBereits());
        EXPECT_FALSE(zweite.Haelt());
        // Locks are per name, so a different year's guard is unaffected.
        Einzelinstanz andere("Lohnverrechnung 2017");
        EXPECT_TRUE(andere.Haelt());
    }
    // Leaving the block destroyed all three guards, so the lock for the name is free again.
    EXPECT_TRUE(Einzelinstanz("Lohnverrechnung 2018").Haelt());
    // Releasing the lock does not delete the file.
    EXPECT_TRUE(Existiert("Lohnverrechnung 2018.lock"));
    struct stat st {};
    ASSERT_EQ(::stat("Lohnverrechnung 2018.lock", &st), 0);
    // Only the owner may read and write the lock file.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // Without a runtime folder: /tmp with the user id in the name.
    ::unsetenv("XDG_RUNTIME_DIR");
    // The fallback in /tmp includes the user id, so different users on one machine do not block
    // each other.
    EXPECT_EQ(Einzelinstanz::SperrDatei("Lohnverrechnung 2018"),
              "/tmp/Lohnverrechnung 2018-" + std::to_string(::getuid()) + ".lock");
    // A folder that cannot hold the lock file: the program runs unguarded.
    ::setenv("XDG_RUNTIME_DIR", (ordner + "/fehlt").c_str(), 1);
    std::filesystem::create_directory("fehlt");
    // Read and execute without write means the lock file cannot be created inside "fehlt".
    std::filesystem::permissions("fehlt", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    Einzelinstanz ohne("Lohnverrechnung 2018");
    // A guard that cannot create its lock does not claim that another instance is running.
    EXPECT_FALSE(ohne.LaeuftBereits());
    // Write permission is restored so the folder can be removed again afterwards.
    std::filesystem::permissions("fehlt", std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace qz
