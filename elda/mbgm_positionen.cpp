/*
 * Turns one payroll record into the list of mBGM sections. Each nonzero basis becomes an
 * mBGMAbschnitt built by an Abschnittsbau, which appends positions with code, sign, rate and
 * amount. Amounts are basis × rate / 100, negated for the '-' reductions. A11, Z01 and the Z05
 * stages take their rates from the edition, the other fixed rates from kFestsaetze. Which flagged
 * positions a basis gets depends on the AbZu flags and the code list passed for that basis;
 * mBGMSummenbeitrag gives the cent-rounded amount the writer sums.
 */
#include "elda/mbgm_positionen.h"

#include <array>
#include <string_view>

#include "calc/beitragssaetze.h"
#include "core/helpers.h"
#include "core/numconv.h"
#include "data/abrechnungssatz.h"
#include "editions/edition.h"

namespace qz {
namespace {

// True for an empty text too, so a missing group counts as no group.
bool Leer(std::string_view s) {
    return s.find_first_not_of(' ') == std::string_view::npos;
}

// Flags 1 to 12 of AbZu.
constexpr std::array<std::string_view, 12> kFlagCodes = {"A07", "A08", "A09", "A10", "A11", "A12",
                                                         "A13", "A14", "A15", "Z01", "Z05", "Z10"};

// The fixed rates; those of A11 and Z01 differ by edition and come from it.
struct Festsatz {
    const char* code;
    char vorzeichen;
    long double satz;
};
// Reductions carry '-' and surcharges '+'; A11 and Z01 hold 0 here and get the edition's rate in
// Festsatz.
constexpr std::array<Festsatz, 17> kFestsaetze = {{
    {"A01", '-', 1.0L},  {"A02", '-', 2.0L},  {"A03", '-', 3.0L},   {"A04", '-', 1.2L},  {"A05", '-', 0.2L},
    {"A07", '-', 0.5L},  {"A08", '-', 1.3L},  {"A09", '-', 1.3L},   {"A10", '-', 6.35L}, {"A11", '-', 0},
    {"A12", '-', 6.0L},  {"A13", '-', 6.0L},  {"A14", '-', 2.4L},   {"A15", '-', 11.4L}, {"Z01", '+', 0},
    {"Z10", '+', 0.75L}, {"Z07", '+', 22.8L},
}};

const Festsatz& Fest(std::string_view code) {
    for (const auto& f : kFestsaetze)
        if (code == f.code) return f;
    return kFestsaetze[0];
}

// Flag nr (1 to 12) is character nr - 1 of AbZu; an AbZu shorter than nr counts as not set.
bool Flag(const Abrechnungssatz& a, int nr) {
    return static_cast<std::size_t>(nr) <= a.AbZu.size() && a.AbZu[static_cast<std::size_t>(nr - 1)] == '1';
}

class Abschnittsbau {
public:
    Abschnittsbau(std::string code, long double basis, int monat, int jahr, const Edition& e)
        : monat_(monat), jahr_(jahr), e_(e) {
        a_.code = std::move(code);
        a_.basis = basis;
    }
    // Tariff positions carry '+' and basis × rate / 100, e.g. basis 2000 at 17.12 gives 342.40
    // before any rounding.
    void Tarif(const char* code, long double satz) { Neu(code, '+', satz, a_.basis * satz / 100); }
    void Festsatz(const char* code) {
        auto f = Fest(code);  // a copy: the edition's rates go in
        if (std::string_view(code) == "A11") f.satz = e_.mbgmSatzA11;
        if (std::string_view(code) == "Z01") f.satz = e_.mbgmSatzZ01;
        // E.g. on basis 2000, A08 at 1.3 gives -26 and Z10 at 0.75 gives +15.
        const long double b = f.vorzeichen == '-' ? -a_.basis * f.satz / 100 : a_.basis * f.satz / 100;
        Neu(code, f.vorzeichen, f.satz, b);
    }
    void Z05() {
        // Z05 takes the rate of the stage that applies to the payroll's month and year.
        const long double s = mBGMWeiterbildungssatz(monat_, jahr_, e_);
        Neu("Z05", '+', s, a_.basis * s / 100);
    }
    // A01 to A05 by the refund group.
    void Rueckverrechnung(std::string_view gruppe) {
        // Exact comparisons, so at most one of A01 to A05 is added; an unknown or empty group adds
        // none.
        if (gruppe == "N25c") Festsatz("A01");
        if (gruppe == "N25b") Festsatz("A02");
        if (gruppe == "N25a") Festsatz("A03");
        if (gruppe == "N25d") Festsatz("A04");
        if (gruppe == "N25e") Festsatz("A05");
    }
    // The flagged positions among `codes`, in the order given.
    void Flags(const Abrechnungssatz& a, std::initializer_list<const char*> codes) {
        // Most payrolls have none of the flags.
        if (std::string_view(a.AbZu).substr(0, kFlagCodes.size()).find('1') == std::string_view::npos) return;
        // Output follows the order of `codes`. A code adds a position only where its flag is set;
        // Z05 goes through its staged rate, every other code through Festsatz.
        for (const char* c : codes) {
            const std::string_view code(c);
            for (int i = 0; i < 12; ++i) {
                if (kFlagCodes[static_cast<std::size_t>(i)] != code || !Flag(a, i + 1)) continue;
                if (code == "Z05")
                    Z05();
                else
                    Festsatz(c);
            }
        }
    }
    void Neu(const char* code, char vz, long double satz, long double betrag) {
        a_.positionen.push_back({code, vz, satz, betrag});
    }
    mBGMAbschnitt& Ergebnis() { return a_; }

private:
    mBGMAbschnitt a_;
    int monat_, jahr_;
    const Edition& e_;
};

bool Altersteilzeitgruppe(std::string_view g) { return g == "N25c" || g == "N25b" || g == "N25a"; }

}  // namespace

// Starts from the edition's base rate; each stage whose abMonat and abJahr are both reached
// replaces it, so the last such stage in the list wins.
long double mBGMWeiterbildungssatz(int monat, int jahr, const Edition& e) {
    long double s = e.mbgmWeiterbildungssatz;
    for (const Satzstufe& stufe : e.mbgmWeiterbildungsstufen)
        if (monat >= stufe.abMonat && jahr >= stufe.abJahr) s = stufe.satz;
    return s;
}

// The amount rounded to cents via Real48 and AufZweiStellenRunden; this, not the raw amount, is
// what the writer adds to the sums.
long double mBGMSummenbeitrag(const mBGMPosition& p) {
    return static_cast<long double>(AufZweiStellenRunden(Real48(p.betrag)));
}

std::vector<mBGMAbschnitt> mBGMAbschnitte(const Abrechnungssatz& a, const Edition& e) {
    std::vector<mBGMAbschnitt> r;
    // Without a group both rates are 0, so T01, T02 and T03 come out with rate and amount 0.
    const bool ohneGruppe = Leer(a.mBSGR);
    const long double satzLfd = ohneGruppe ? 0 : static_cast<long double>(a.BeitragssatzLfd);
    const long double satzSZ = ohneGruppe ? 0 : static_cast<long double>(a.BeitragssatzSZ);
    const std::string& gruppeLfd = a.AMPFG_RueckVerrGruppe;
    const std::string& gruppeSZ = a.AMPFG_RueckVerrGruppe_SZ;
    // AB basis: SV basis plus fictitious basis minus partial pay, e.g. 3000 + 500 - 200 = 3300.
    const long double ab = static_cast<long double>(a.SVBeitragsgrundlage) + a.fiktiveBMG - a.Teilentgelt;
    const long double sz = a.SVBeitragsGrundlageSonderzahlung;
    const int m = a.Monat, j = a.Jahr;
    auto neu = [&](const char* code, long double basis) { return Abschnittsbau(code, basis, m, j, e); };

    // Sections appear only for nonzero bases and in this fixed order; a payroll whose bases are
    // all zero gives an empty list.
    if (ab != 0) {
        auto b = neu("AB", ab);
        b.Tarif("T01", satzLfd);
        b.Rueckverrechnung(gruppeLfd);
        b.Flags(a, {"A07", "A08", "A09", "A10", "A11", "A12", "A13", "A14", "A15", "Z01", "Z05"});
        // A10 under AB goes out rounded to cents where the edition says so
        // (else as calculated).
        for (auto& p : b.Ergebnis().positionen)
            if (p.code == "A10" && e.mbgmA10Gerundet)
                p.betrag = static_cast<long double>(Round64(p.betrag * 100)) / 100;
        r.push_back(std::move(b.Ergebnis()));
    }
    if (sz != 0) {
        auto b = neu("SZ", sz);
        b.Tarif("T02", satzSZ);
        b.Rueckverrechnung(gruppeSZ);
        b.Flags(a, {"A08", "A09", "A10", "A11", "A12", "A13", "A14", "A15", "Z01", "Z05", "Z10"});
        r.push_back(std::move(b.Ergebnis()));
    }
    // Part-time retirement on current pay: by the refund group the edition
    // names.
    const std::string& gruppeAZ = e.mbgmAltersteilzeitNachSZGruppe ? gruppeSZ : gruppeLfd;
    // AZ and SA carry only refund positions, and only for the groups N25a, N25b and N25c.
    if (a.fiktiveBMG != 0 && Altersteilzeitgruppe(gruppeAZ)) {
        auto b = neu("AZ", a.fiktiveBMG);
        b.Rueckverrechnung(gruppeAZ);
        r.push_back(std::move(b.Ergebnis()));
    }
    if (a.SA_SZ_Altersteilzeit != 0 && Altersteilzeitgruppe(gruppeSZ)) {
        auto b = neu("SA", a.SA_SZ_Altersteilzeit);
        b.Rueckverrechnung(gruppeSZ);
        r.push_back(std::move(b.Ergebnis()));
    }
    // UU takes the current-pay rate for T03 but the special-payment refund group.
    if (a.UU_BeitrGrdlUnbezUrlaub != 0) {
        auto b = neu("UU", a.UU_BeitrGrdlUnbezUrlaub);
        b.Tarif("T03", satzLfd);
        b.Rueckverrechnung(gruppeSZ);
        b.Flags(a, {"A08", "A09", "A10", "A12", "A13", "A14", "Z05", "Z10"});
        r.push_back(std::move(b.Ergebnis()));
    }
    // 0.6535947712418301 is 1/1.53, V01's rate, so the basis is provision amount × 100 / 1.53,
    // e.g. 15.30 gives 1000; V01's amount is the provision amount itself.
    const long double bv = static_cast<long double>(a.BMVGbetrag) * 100 * 0.6535947712418301L;
    if (bv != 0) {
        auto b = neu("BV", bv);
        b.Neu("V01", '+', 1.53L, a.BMVGbetrag);
        r.push_back(std::move(b.Ergebnis()));
    }
    // The basis of "BB": the provision amount itself rounded to cents, or
    // the surcharge's basis, as the edition says.
    const bool bbAufVorsorge = e.mbgmBBAufVorsorgebetrag;
    // 0.4 is 1/2.5, Z04's rate, e.g. a surcharge of 25 gives a basis of 1000. With bbAufVorsorge
    // the section appears when the rounded provision amount is nonzero, otherwise when the
    // surcharge is.
    const long double bb = bbAufVorsorge ? static_cast<long double>(AufZweiStellenRunden(a.BMVGbetrag))
                                         : static_cast<long double>(a.MVzuschlag) * 100 * 0.4L;
    if (bbAufVorsorge ? bb != 0 : a.MVzuschlag != 0) {
        auto b = neu("BB", bb);
        b.Neu("Z04", '+', 2.5L, a.MVzuschlag);
        r.push_back(std::move(b.Ergebnis()));
    }
    // A from day marks occasional or short employment; then AB and SZ together form the SO basis
    // with Z01 at the edition's rate.
    const int art = (a.VonDatum > 0) ? 1 : 0;  // occasional or shorter than a month
    if (ab + sz != 0 && art) {
        auto b = neu("SO", ab + sz);
        b.Festsatz("Z01");
        r.push_back(std::move(b.Ergebnis()));
    }
    // The group's class picks Z11 at 3.35 or 7.65, and any other class Z06 at 7.65; e.g. 1000 in
    // class 1 gives 33.50.
    if (a.SW_DiffBeitrGrundl != 0) {
        auto b = neu("SW", a.SW_DiffBeitrGrundl);
        const int klasse = BeitragsgruppenKlasse(a.mBSGR);
        const long double basis = a.SW_DiffBeitrGrundl;
        if (klasse == 1)
            b.Neu("Z11", '+', 3.35L, basis * 3.35L / 100);
        else if (klasse == 2)
            b.Neu("Z11", '+', 7.65L, basis * 7.65L / 100);
        else
            b.Neu("Z06", '+', 7.65L, basis * 7.65L / 100);
        r.push_back(std::move(b.Ergebnis()));
    }
    if (a.EH_DiffBeitrGrundl != 0) {
        auto b = neu("EH", a.EH_DiffBeitrGrundl);
        b.Festsatz("Z07");
        r.push_back(std::move(b.Ergebnis()));
    }
    // Service fee and termination levy pass through whole: rate 100, with the amount as its own
    // basis.
    if (a.ServiceEntgelt_eCard != 0) {
        auto b = neu("SE", a.ServiceEntgelt_eCard);
        b.Neu("Z02", '+', 100.0L, a.ServiceEntgelt_eCard);
        r.push_back(std::move(b.Ergebnis()));
    }
    if (a.AA_Aufloesungsabgabe != 0) {
        auto b = neu("AA", a.AA_Aufloesungsabgabe);
        b.Neu("Z03", '+', 100.0L, a.AA_Aufloesungsabgabe);
        r.push_back(std::move(b.Ergebnis()));
    }
    // One-off payments are charged at the current-pay rate under T01, without refund or flagged
    // positions.
    if (a.BE_BeitragspflEinmalzahlung != 0) {
        auto b = neu("BE", a.BE_BeitragspflEinmalzahlung);
        b.Tarif("T01", satzLfd);
        r.push_back(std::move(b.Ergebnis()));
    }
    return r;
}

}  // namespace qz
