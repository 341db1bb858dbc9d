// The report procedures and ELDA writers on a large employer: a year of
// 1,000 employees (12,000 payroll records) is written once into a temporary
// folder; then, in one run, the raw read of the payroll file's bytes, the
// readers of the payroll and employee files and every procedure that scans
// them are timed. Each is printed as a multiple of the raw read of the same
// run ("x_Rohlesen", the best of its runs against the best raw read), with
// the goal it must meet ("Ziel") and the peak heap it used as a multiple of
// the two files' size ("Speicher_x_Datei"). "CPU_x_Rohlesen" compares the
// processor time of the thread (user and system) the same way: on a busy
// machine it is the steadier figure, and it leaves out waiting for the disk
// (the ELDA writers flush their files to it).
//
//   qz_bench_berichte [--dienstnehmer=N] [--durchlaeufe=N] [--ausgaben=DIR]
//                     [--benchmark_filter=...]
//
// --ausgaben copies every report and ELDA file of the last run of each
// procedure into DIR/<benchmark>/, so two builds can be compared byte for byte.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/files.h"
#include "data/abrechnungsdatei.h"
#include "data/abrechnungssatz.h"
#include "data/aktueller_dienstgeber.h"
#include "data/dienstgebersatz.h"
#include "data/lohnartzeile.h"
#include "data/personaldatei.h"
#include "data/personalsatz.h"
#include "editions/edition.h"
#include "elda/beitragsnachweisung.h"
#include "elda/eldarahmen.h"
#include "elda/lohnzettel_elda.h"
#include "elda/mbgm.h"
#include "reports/beitragsgrundlagennachweis.h"
#include "reports/berichtsrahmen.h"
#include "reports/betriebssummenblatt.h"
#include "reports/dienstnehmerlisten.h"
#include "reports/fehlende_abrechnungen.h"
#include "reports/gehaltsabrechnung.h"
#include "reports/kommunalsteuer.h"
#include "reports/l16.h"
#include "reports/lohnkonten_details.h"
#include "reports/lohnkonto.h"
#include "reports/lohnsteuer_db_dz.h"
#include "reports/ueberweisungsliste.h"
#include "reports/zeitkonten.h"
#include "reportui/berichtanzeigen.h"
#include "reportui/dispatch.h"
#include "reportui/druoptform.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/testing/test_runner.h"

// ---- Heap use: every allocation of the program is counted.
namespace {
// Bytes held right now, counted by malloc_usable_size rather than the requested size, so that
// Freigeben subtracts exactly what Belegen added.
std::atomic<long long> gBelegt{0};
// Highest value gBelegt has reached since Lauf last reset it; Lauf reads the growth over its reset
// value as a report's peak heap.
std::atomic<long long> gSpitze{0};

// Backs every replaced operator new: a request of 0 bytes is turned into 1 so each call returns a
// distinct non-null pointer, and a failed malloc throws std::bad_alloc as operator new must.
void* Belegen(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    const long long jetzt = gBelegt += static_cast<long long>(malloc_usable_size(p));
    // Raises the peak without a lock: compare_exchange_weak reloads `spitze` when it fails, so the
    // loop ends once the stored peak is at least `jetzt`, whichever thread raised it.
    long long spitze = gSpitze.load();
    while (jetzt > spitze && !gSpitze.compare_exchange_weak(spitze, jetzt)) {
    }
    return p;
}
void Freigeben(void* p) {
    // Deleting a null pointer must do nothing, and malloc_usable_size cannot be asked about it.
    if (!p) return;
    gBelegt -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
}  // namespace

// All six forms route through the same pair, so sized and array deletes subtract the same usable
// size that the matching new added.
void* operator new(std::size_t n) { return Belegen(n); }
void* operator new[](std::size_t n) { return Belegen(n); }
void operator delete(void* p) noexcept { Freigeben(p); }
void operator delete[](void* p) noexcept { Freigeben(p); }
void operator delete(void* p, std::size_t) noexcept { Freigeben(p); }
void operator delete[](void* p, std::size_t) noexcept { Freigeben(p); }

namespace {

using namespace qz;

// Employees in the generated year, set by --dienstnehmer; the payroll file holds 12 records for
// each.
int gDienstnehmer = 1000;
// Timed runs of each report; Rohlesen runs at least 20 times regardless.
int gDurchlaeufe = 3;
// Absolute folder for copies of the report outputs; empty means AusgabenSichern copies nothing.
std::string gAusgaben;
std::filesystem::path gOrdner;
// Denominator of Speicher_x_Datei and the byte count of Rohlesen.
long long gDateigroesse = 0;  // payroll and employee file together
// Best wall time of a raw read; it starts at infinity and is lowered by the 20 warm-up reads in
// main before any ratio is formed.
double gRohBest = std::numeric_limits<double>::infinity();
double gRohCpuBest = std::numeric_limits<double>::infinity();

// CPU time of the calling thread in seconds, user and system together, so time spent waiting for
// the disk is left out.
double Prozessorzeit() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// ---- Surroundings: dialogs answered with Yes/OK, modal windows closed.
class Antworten : public Dialoge {
public:
    // Installs itself as the dialog handler for its lifetime and puts the previous one back on
    // destruction, so a Lauf leaves the handler as it found it.
    Antworten() : vorher_(&Dialog()) { DialogeSetzen(this); }
    ~Antworten() override { DialogeSetzen(vorher_); }
    void Meldung(const std::string&) override {}
    Antwort Frage(const std::string&, Meldungsart, unsigned tasten, const std::string&) override {
        // Picks Ja whenever the question offers a Ja button, otherwise OK, so confirmations inside
        // a report never stop it.
        return (tasten & tJa) ? Antwort::Ja : Antwort::OK;
    }
    void Fehlermeldung(const std::string&) override {}
    // Input, file choice and the print dialog all report false without asking anyone.
    bool Eingabe(const std::string&, const std::string&, std::string&, bool) override { return false; }
    bool DateinameWaehlen(const std::string&, const std::string&, std::string&, bool) override { return false; }
    bool DruckDialog(DruckAuswahl&) override { return false; }

private:
    Dialoge* vorher_;
};

class Ablauf : public ui::TestAblauf {
public:
    // Ends every modal form at once with mrOk instead of waiting for a user.
    void RunModal(ui::Form& form) override { form.SetModalResult(ui::mrOk); }
};

// ---- The employer's year, deterministic.
class Zufall {
public:
    std::uint32_t Zahl() {
        // One 64-bit linear congruential step; the upper 31 bits of the state are returned, since
        // the low bits of such a generator repeat quickly.
        z_ = z_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(z_ >> 33);
    }
    // Remainder of the next number, 0 to n-1; n must be positive.
    int Bis(int n) { return static_cast<int>(Zahl() % static_cast<std::uint32_t>(n)); }
    // A whole part from von to bis-1 plus hundredths from 0 to 99: Betrag(1500, 6000) yields
    // 1500.00 to 5999.99.
    long double Betrag(int von, int bis) { return von + Bis(bis - von) + Bis(100) / 100.0L; }

private:
    // Fixed seed: each run and each build generate the same files, so outputs copied by --ausgaben
    // can be compared byte for byte.
    std::uint64_t z_ = 20181231;
};

const char* const kNamen[] = {"Huber",        "Gruber",  "Bauer",    "Wagner", "Müller",         "Pichler",
                              "Steiner",      "Moser",   "Mayer",    "Hofer",  "Leitner",        "Berger",
                              "Fuchs",        "Eder",    "Fischer",  "Schmid", "Winkler",        "Weber",
                              "Schwarz",      "Maier",   "Schneider", "Reiter", "Mayr",          "Schmidt",
                              "Wimmer-Egger", "Egger",   "Brunner",  "Lang",   "Baumgartner-Öz", "Auer"};
const char* const kVornamen[] = {"Anna", "Maria", "Elisabeth", "Johann", "Franz", "Josef", "Karl", "Theresia"};

// Every z call advances the one generator shared by all employees and payrolls, so adding or
// reordering a call changes every later record and every report.
Personalsatz Dienstnehmer(int nr, Zufall& z) {
    Personalsatz p;
    p.PersonalNr = nr;
    p.SVNr = std::to_string(1000 + z.Bis(9000)) + "010180";
    p.Vorname = kVornamen[z.Bis(8)];
    p.FamName = kNamen[z.Bis(30)];
    p.Strasse = "Hauptstraße " + std::to_string(1 + z.Bis(200));
    p.PLZ = 1010 + 10 * z.Bis(23);
    p.Ort = "Wien";
    p.Bank = "Erste Bank der österreichischen Sparkassen";
    p.BankKtoNr = "AT61 1904 3002 3457 " + std::to_string(1000 + nr);
    // Stellung 2 or 1 with even odds; Arbeiter and mBSGR below follow from it, so the two kinds of
    // employee both appear in the reports.
    p.SozialeStellung = z.Bis(2) ? 2 : 1;
    p.Staat = "A";
    p.Beruf = "Angestellter";
    p.EinAustrittsDatum = "01.03.2010";
    p.BezugGehalt = true;
    p.Gehalt = z.Betrag(1500, 6000);
    p.UeberstdSatz = z.Betrag(12, 40);
    p.Beitragsgruppe = "D1";
    p.KU = p.WF = p.LK = p.SW = true;
    p.UrlaubsAnspruch = 25;
    p.RestUrlaub = z.Bis(10);
    p.Kostenstelle = 1 + z.Bis(5);
    p.gehoertZuStandort = 0;
    p.Arbeiter = p.SozialeStellung == 1;
    p.weiblich = z.Bis(2) == 0;
    p.SZanspruch = true;
    p.mBSGR = p.Arbeiter ? "N01" : "D1";
    p.mERGB = "";
    p.mVERG = "";
    p.SVtraeger = "19";
    p.EldaReferenzNr = "R" + std::to_string(nr);
    p.ZuAbschlaege = std::string(50, '0');
    return p;
}

Abrechnungssatz Abrechnung(const Personalsatz& p, int monat, int jahr, Zufall& z) {
    Abrechnungssatz a;
    a.Monat = monat;
    a.Jahr = jahr;
    a.PersonalNr = p.PersonalNr;
    a.FamName = p.FamName;
    a.Vorname = p.Vorname;
    a.Ort = p.Ort;
    a.Bank = p.Bank;
    a.BankKtoNr = p.BankKtoNr;
    a.Beitragsgruppe = p.Beitragsgruppe;
    a.mBSGR = p.mBSGR;
    a.AbZu = p.ZuAbschlaege;
    a.SozialeStellung = p.SozialeStellung;
    a.Kostenstelle = p.Kostenstelle;
    a.Gehalt = p.Gehalt;
    a.Stundenlohn = p.UeberstdSatz;
    a.Ueberstunden50 = z.Bis(12);
    // Overtime paid at 1.5 times the hourly rate: 10 hours at 20.00 give 300.00.
    a.LohnGehaltUeberstunden50 = static_cast<long double>(a.Ueberstunden50) * a.Stundenlohn * 1.5L;
    a.Brutto = a.Gehalt + a.LohnGehaltUeberstunden50;
    // June and November payrolls carry a special payment equal to the salary, with its own
    // contribution and tax fields.
    const bool sonderzahlung = monat == 6 || monat == 11;
    if (sonderzahlung) {
        a.Sonderzahlung = a.Gehalt;
        a.SonderZlg = monat == 6 ? "Urlaubszuschuss" : "Weihnachtsremuneration";
        a.SVBeitragsGrundlageSonderzahlung = a.Gehalt;
        a.BetragDNAnteilSonderZ = a.Gehalt * 0.1712L;
        a.LstSZ = (a.Gehalt - 620) * 0.06L;
        a.GrundlLstSZ = a.Gehalt - 620 - a.BetragDNAnteilSonderZ;
    }
    // Contribution base capped at 5130: a Brutto of 6200 is counted as 5130 for BetragDNAnteil and
    // all the Grundlage fields.
    a.SVBeitragsgrundlage = std::min<long double>(a.Brutto, 5130);
    a.BeitragssatzLfd = 18.12L;
    a.BeitragssatzSZ = 17.12L;
    a.BetragDNAnteil = a.SVBeitragsgrundlage * 0.1812L;
    a.DN_LK = a.SVBeitragsgrundlage * 0.005L;
    a.DN_WF = a.SVBeitragsgrundlage * 0.005L;
    a.BruttoGesamt = a.Brutto + a.Sonderzahlung;
    a.SV_AbzGes = a.BetragDNAnteil + a.BetragDNAnteilSonderZ;
    a.GrundlageLST = a.Brutto - a.BetragDNAnteil;
    // Tax of 30 percent on the part above 1066, never below zero. Gehalt 3000 without overtime: DN
    // share 543.60, GrundlageLST 2456.40, tax 417.12, NettoBetrag 2039.28.
    a.LohnsteuerBetrag = std::max<long double>(0, (a.GrundlageLST - 1066) * 0.3L);
    a.LstGesamt = a.LohnsteuerBetrag + a.LstSZ;
    a.NettoBetrag = a.BruttoGesamt - a.SV_AbzGes - a.LstGesamt;
    a.Spesenersatz = z.Bis(4) == 0 ? z.Betrag(10, 200) : 0;
    a.Auszahlungsbetrag = a.NettoBetrag + a.Spesenersatz;
    a.GrundlageKU = a.GrundlageWF = a.GrundlageLK = a.GrundlageSW = a.SVBeitragsgrundlage;
    a.GrundlageIE = a.GrundlageNB = a.SVBeitragsgrundlage;
    a.SV_DN_Gesamt = a.BetragDNAnteil;
    a.SV_DN_SZ_Gesamt = a.BetragDNAnteilSonderZ;
    a.SV_Lohn_Tage = 30;
    a.VonDatum = 1;
    a.BisDatum = 30;
    a.Bemerkungen = z.Bis(3) == 0 ? "Zeitausgleich laut Vereinbarung" : "";
    a.ZeitKontoStd = z.Bis(20) - 10;
    a.UrlaubsKontoTage = z.Bis(5);
    a.Urlaubstunden = z.Bis(3) * 8;
    a.Normalstunden = 173;
    a.Jahressechstel = a.Brutto * 2;
    a.DbDzKommStFreierBetrag = 0;
    a.ServiceEntgelt_eCard = monat == 11 ? 11.7L : 0;
    // Between none and three wage-type lines, in slots 0 upwards, so reports see records with and
    // without them.
    for (int i = 0, n = z.Bis(4); i < n; ++i)
        a.Lohnarten[i] = LohnartzeilePacken(std::to_string(100 + i), std::to_string(1 + z.Bis(8)),
                                            i == 0 ? "Schmutzzulage" : "Erschwerniszulage Baustelle",
                                            std::to_string(5 + z.Bis(20)) + ",50", true, true, true);
    return a;
}

// Builds both files in memory and writes each in one go, so generating 12,000 records costs one
// write per file.
void DateienErzeugen() {
    Zufall z;
    std::vector<Personalsatz> personal;
    Bytes per;
    for (int nr = 1; nr <= gDienstnehmer; ++nr) {
        personal.push_back(Dienstnehmer(nr, z));
        const Bytes b = PersonalsatzKodieren(personal.back());
        per.insert(per.end(), b.begin(), b.end());
    }
    Bytes abr;
    // One reservation for the whole year, as every payroll record has the same encoded size.
    abr.reserve(static_cast<std::size_t>(gDienstnehmer) * 12 * kAbrechnungssatzGroesse);
    // Month by month, as the payroll screen appends them.
    for (int monat = 1; monat <= 12; ++monat)
        for (const Personalsatz& p : personal) {
            const Bytes b = AbrechnungssatzKodieren(Abrechnung(p, monat, 2018, z));
            abr.insert(abr.end(), b.begin(), b.end());
        }
    // Writes the employee file, then the payroll file; both stay in place for all runs, as
    // Aufraeumen spares them.
    DateiErsetzen("FIRMA.PER", per);
    DateiErsetzen("FIRMA.ABR", abr);
    // Default 1000 employees: 1000 employee records plus 12,000 payroll records.
    gDateigroesse = static_cast<long long>(per.size() + abr.size());
}

// Runs before each timed run, after FreeAll, so global settings a case changed (the Excel case
// sets ExcelExport) and the forms it left do not carry over to the next run.
void UmgebungEinrichten() {
    AktuellerDienstgeber = "FIRMA";
    BerichtsdateiName = "vamo.doc";
    ExcelExport = false;
    BerichtSchriftgroesse = 8;
    Dienstgeberdaten = {};
    Dienstgeberdaten.DGName = "Muster Bau GmbH";
    Dienstgeberdaten.DGAnrede = "Firma";
    Dienstgeberdaten.DGStrasse = "Hauptstraße 1";
    Dienstgeberdaten.DGLandeskennung = "A";
    Dienstgeberdaten.DGPlz = "1010";
    Dienstgeberdaten.DGOrt = "Wien";
    Dienstgeberdaten.DGTelefon = "01/234567";
    Dienstgeberdaten.DGVersTraegerCode = "19";
    Dienstgeberdaten.DGVersicherungstraeger = "Gebietskrankenkasse";
    Dienstgeberdaten.DGDvrNummer = "12345";
    Dienstgeberdaten.DGFinanzamtNr = "7";
    Dienstgeberdaten.DGSteuernummer = "12/345-6789";
    Dienstgeberdaten.DGBeitragsKontonummer = "987654";
    // A main-menu form and the print-options dialog filled with all of 2018 and every employee,
    // which the report procedures are run against.
    ui::Anwendung().CreateForm<ui::Form>("THauptmenue");
    TDruOptForm& dlg = ui::Anwendung().CreateForm<TDruOptForm>();
    dlg.ZeilenEdit.SetText("1");
    dlg.AbfrageJahrEdit.SetText("2018");
    dlg.AbfrageMonatVonEdit.SetText("1");
    dlg.AbfrageMonatBisEdit.SetText("12");
    dlg.nurEinePersNrEdit.SetText("");
    dlg.ELDADateiCheckBox.SetChecked(false);
}

// ---- Timing.
double RohLesen() {
    const double cpu = Prozessorzeit();
    const auto start = std::chrono::steady_clock::now();
    const int fd = ::open("FIRMA.ABR", O_RDONLY | O_CLOEXEC);
    struct stat st {};
    ::fstat(fd, &st);
    std::vector<std::uint8_t> inhalt(static_cast<std::size_t>(st.st_size));
    std::size_t gelesen = 0;
    // read may return fewer bytes than asked, so it is repeated until the file is read or it
    // returns 0 or an error.
    while (gelesen < inhalt.size()) {
        const ssize_t n = ::read(fd, inhalt.data() + gelesen, inhalt.size() - gelesen);
        if (n <= 0) break;
        gelesen += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // Keeps the buffer observable so the read cannot be dropped as having no effect.
    benchmark::DoNotOptimize(inhalt.data());
    const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Records the best CPU time as a side effect for CPU_x_Rohlesen, while only the wall time is
    // returned.
    gRohCpuBest = std::min(gRohCpuBest, Prozessorzeit() - cpu);
    return t;
}

// Timed by hand with the best of its runs; as gRohBest already holds the warm-up best, its
// x_Rohlesen is at most 1.
void BM_Rohlesen(benchmark::State& state) {
    double best = std::numeric_limits<double>::infinity();
    for (auto _ : state) {
        const double t = RohLesen();
        state.SetIterationTime(t);
        best = std::min(best, t);
    }
    gRohBest = std::min(gRohBest, best);
    state.counters["x_Rohlesen"] = best / gRohBest;
    state.counters["Ziel"] = 1;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * (gDateigroesse));
}

// Runs once after the timed loop; Aufraeumen clears only at the start of a run, so the folder then
// holds the last run's outputs.
void AusgabenSichern(const std::string& name) {
    if (gAusgaben.empty()) return;
    namespace fs = std::filesystem;
    const fs::path ziel = fs::path(gAusgaben) / name;
    // Removes an older copy under the same name first, so no file of an earlier invocation remains
    // for the comparison.
    fs::remove_all(ziel);
    fs::create_directories(ziel);
    for (const auto& e : fs::recursive_directory_iterator(gOrdner)) {
        if (!e.is_regular_file()) continue;
        const fs::path rel = fs::relative(e.path(), gOrdner);
        const std::string n = rel.string();
        // The two generated input files are identical in every run and are not outputs.
        if (n == "FIRMA.ABR" || n == "FIRMA.PER") continue;
        fs::create_directories((ziel / rel).parent_path());
        fs::copy_file(e.path(), ziel / rel, fs::copy_options::overwrite_existing);
    }
}

// Deletes everything in the folder but the two input files, so each run finds the same folder and
// outputs do not pile up.
void Aufraeumen() {
    namespace fs = std::filesystem;
    for (const auto& e : fs::directory_iterator(gOrdner)) {
        const std::string n = e.path().filename().string();
        if (n != "FIRMA.ABR" && n != "FIRMA.PER") fs::remove_all(e.path());
    }
}

// Times `lauf` (one report run) against the raw read; `ziel` is its goal.
void Lauf(benchmark::State& state, const std::string& name, double ziel, const std::function<void()>& lauf) {
    // Both surroundings live for the whole loop; Antworten restores the previous dialog handler
    // when Lauf returns.
    Antworten antworten;
    Ablauf ablauf;
    double best = std::numeric_limits<double>::infinity();
    double cpuBest = std::numeric_limits<double>::infinity();
    long long spitze = 0;
    for (auto _ : state) {
        // Cleanup, freeing the forms and setup all happen before the clocks start, so only the
        // report itself is timed.
        Aufraeumen();
        ui::Anwendung().FreeAll();
        UmgebungEinrichten();
        const long long vorher = gBelegt.load();
        // Resets the peak to the current count, so the peak taken after the run is the growth
        // caused by `lauf` alone: a report peaking at twice the two files' bytes above the
        // baseline shows Speicher_x_Datei 2.
        gSpitze = vorher;
        const double cpu = Prozessorzeit();
        const auto start = std::chrono::steady_clock::now();
        lauf();
        const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpuBest = std::min(cpuBest, Prozessorzeit() - cpu);
        // Manual time: Google Benchmark reports this interval, not the whole loop body with its
        // setup.
        state.SetIterationTime(t);
        best = std::min(best, t);
        spitze = std::max(spitze, gSpitze.load() - vorher);
    }
    AusgabenSichern(name);
    // Frees the forms of the last run so they do not stay allocated into the next benchmark.
    ui::Anwendung().FreeAll();
    state.counters["x_Rohlesen"] = best / gRohBest;
    // Divides by the best CPU time of a raw read, kept by RohLesen across the warm-up and
    // Rohlesen.
    state.counters["CPU_x_Rohlesen"] = cpuBest / gRohCpuBest;
    state.counters["Ziel"] = ziel;
    state.counters["Speicher_x_Datei"] = static_cast<double>(spitze) / static_cast<double>(gDateigroesse);
}

// Goals as multiples of the raw read, printed as the Ziel counter next to x_Rohlesen; nothing here
// fails a run that exceeds them.
constexpr double kLesen = 8;
constexpr double kEinzeln = 20;  // one month or one employee
constexpr double kJahr = 40;     // yearly reports and ELDA writers

// One named report case: its benchmark name, its goal and the call timed.
struct Fall {
    const char* name;
    double ziel;
    std::function<void()> lauf;
};

std::vector<Fall> Faelle() {
    // An employee in the middle of the file: 500 of 1000, and employee 1 when there is one.
    const int einer = (gDienstnehmer + 1) / 2;
    // Default-constructed values, copied into the Kommunalsteuer lambda so the vector's cases own
    // everything they use.
    const DGAWerte dga{};
    return {
        {"AbrechnungssaetzeLesen", kLesen,
         [] { benchmark::DoNotOptimize(AbrechnungssaetzeLesen("FIRMA.ABR").size()); }},
        {"PersonalsaetzeLesen", kLesen, [] { benchmark::DoNotOptimize(PersonalsaetzeLesen("FIRMA.PER").size()); }},
        {"Gehaltsabrechnung_Monat", kEinzeln, [] { GehaltsabrechnungBericht("FIRMA", "ABR", 6, 6, 2018, 0); }},
        {"Gehaltsabrechnung_Dienstnehmer", kEinzeln,
         [einer] { GehaltsabrechnungBericht("FIRMA", "ABR", 6, 6, 2018, einer); }},
        {"Gehaltsabrechnung_Excel_Monat", kEinzeln,
         [] {
             // Left set after the run; UmgebungEinrichten sets it back to false before the next
             // run of any case.
             ExcelExport = true;
             GehaltsabrechnungBericht("FIRMA", "ABR", 6, 6, 2018, 0);
         }},
        {"Ueberweisungsliste_Monat", kEinzeln,
         [] { UeberweisungBestaetigungBericht("FIRMA", "ABR", 6, 6, 2018, 0, 0, false); }},
        {"Arbeitsbestaetigung_Dienstnehmer", kEinzeln,
         [einer] { UeberweisungBestaetigungBericht("FIRMA", "ABR", 6, 6, 2018, einer, 0, true); }},
        {"Lohnkonto_Dienstnehmer", kEinzeln, [einer] { LohnkontoBericht("FIRMA", "ABR", 1, 12, 2018, einer, 0); }},
        {"UrlaubsZeitkonto_Dienstnehmer", kEinzeln, [einer] { UrlaubsZeitkontoBericht("FIRMA", "ABR", 2018, einer); }},
        {"mBGM_Monat", kEinzeln,
         [] {
             // Both calls belong to one case, so its time is that of the pair.
             mBGMErstellen("FIRMA", "ABR", 6, 6, 2018, 0, 1);
             mBGMErstellen("FIRMA", "ABR", 6, 6, 2018, 0, 0);
         }},
        {"Beitragsnachweisung_Monat", kEinzeln,
         [] { BeitragsnachweisungErstellen("FIRMA", "ABR", 6, 6, 2018, Real48(0), Real48(0), false); }},
        {"FehlendeAbrechnungen_Jahr", kJahr, [] { FehlendeAbrechnungenPruefen("FIRMA", "ABR", 1, 12, 2018, 0, 0); }},
        {"Lohnkonto_Jahr", kJahr, [] { LohnkontoBericht("FIRMA", "ABR", 1, 12, 2018, 0, 0); }},
        {"Betriebssummenblatt_Jahr", kJahr, [] { BetriebssummenblattBericht("FIRMA", "ABR", 1, 12, 2018, 0); }},
        {"LohnkontenDetails_Jahr", kJahr, [] { LohnkontenDetailsBericht("FIRMA", "ABR", 1, 12, 2018, 0); }},
        {"DienstnehmerZeiten_Jahr", kJahr, [] { DienstnehmerZeitenBericht("FIRMA", "ABR", 1, 12, 2018); }},
        {"UrlaubsZeitkonto_Jahr", kJahr, [] { UrlaubsZeitkontoBericht("FIRMA", "ABR", 2018, 0); }},
        {"Beitragsgrundlagennachweis_Jahr", kJahr,
         [] { BeitragsgrundlagennachweisBericht("FIRMA", "ABR", 1, 12, 2018); }},
        {"LohnsteuerDBDZ_Jahr", kJahr,
         [] { LohnsteuerDBDZKommunalsteuerBericht("FIRMA", "ABR", 1, 12, 2018, 3.9L, 0.4L, 3, 0, 0, 0, 0, false); }},
        {"Kommunalsteuer_Jahr", kJahr,
         [dga] { KommunalsteuerErklaerungBericht("FIRMA", "ABR", 2018, Real48(3), false, dga, 0); }},
        {"Dienstnehmerdaten", kJahr, [] { DienstnehmerDatenBericht("FIRMA", "PER"); }},
        {"L16_Jahr", kJahr, [] { L16Formular("FIRMA", "ABR", 1, 12, 2018, true, 0, 1, 31, false); }},
        {"ELDALohnzettel_Jahr", kJahr, [] { ELDALohnzettelErstellen("FIRMA", "ABR", 1, 1, 31, 12, 2018, 0, false); }},
        {"mBGM_Jahr_Dienstnehmer", kEinzeln,
         [einer] {
             mBGMErstellen("FIRMA", "ABR", 12, 12, 2018, einer, 1);
             mBGMErstellen("FIRMA", "ABR", 12, 12, 2018, einer, 0);
         }},
    };
}

}  // namespace

// Takes its own flags out of argv and passes the rest, argv[0] included, to Google Benchmark.
int main(int argc, char** argv) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--dienstnehmer=", 0) == 0) {
            // 15 is the length of "--dienstnehmer="; zero, negative or non-numeric values become
            // 1.
            gDienstnehmer = std::max(1, std::atoi(a.c_str() + 15));
        } else if (a.rfind("--durchlaeufe=", 0) == 0) {
            gDurchlaeufe = std::max(1, std::atoi(a.c_str() + 14));
        } else if (a.rfind("--ausgaben=", 0) == 0) {
            // Made absolute now because the working folder changes to the temporary folder below.
            gAusgaben = std::filesystem::absolute(a.substr(11)).string();
        } else {
            rest.push_back(argv[i]);
        }
    }
    int restAnzahl = static_cast<int>(rest.size());
    benchmark::Initialize(&restAnzahl, rest.data());
    // Any argument neither flag parser knows ends the program with 1 before files are generated.
    if (benchmark::ReportUnrecognizedArguments(restAnzahl, rest.data())) return 1;

    const std::filesystem::path vorher = std::filesystem::current_path();
    std::string muster = (std::filesystem::temp_directory_path() / "qzbench-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the string's own buffer, which is why `muster` is a writable
    // std::string.
    if (!::mkdtemp(muster.data())) return 1;
    gOrdner = muster;
    std::filesystem::current_path(gOrdner);
    EditionWaehlen(2018);
    // A fixed clock so any date or time a report or ELDA file writes is the same in every run and
    // every build.
    FesteUhr uhr{Zeitpunkt{{2019, 1, 15}, 10, 0, 0, 0}};
    UhrSetzen(&uhr);
    DateienErzeugen();
    // Twenty untimed reads bring the file into the page cache and give gRohBest a value before any
    // ratio is computed.
    for (int i = 0; i < 20; ++i) gRohBest = std::min(gRohBest, RohLesen());

    // At least 20 iterations so the raw-read best is steady even when --durchlaeufe is small.
    benchmark::RegisterBenchmark("Rohlesen", BM_Rohlesen)
        ->Iterations(std::max(20, gDurchlaeufe))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    for (const Fall& f : Faelle()) {
        // Each case is copied into its lambda, as the vector Faelle returns is gone before the
        // benchmarks run.
        benchmark::RegisterBenchmark(f.name, [f](benchmark::State& s) { Lauf(s, f.name, f.ziel, f.lauf); })
            ->Iterations(gDurchlaeufe)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // The clock is unset before `uhr` goes out of scope, so nothing is left pointing at it.
    UhrSetzen(nullptr);
    std::filesystem::current_path(vorher);
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing at the end of the run.
    std::filesystem::remove_all(gOrdner, ec);
    return 0;
}
