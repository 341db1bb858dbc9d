/*
 * Computes a gross-to-net payroll on a store of named text fields. Each AbrechnungBerechnen
 * overload builds a Lauf over the fields, a state that persists across runs, a source of earlier
 * months and a year's parameters, then runs it once. Ausfuehren first gives empty number fields
 * their default texts. When exactly one of the salaried and waged boxes is ticked, it clears the
 * result fields and runs gross pay, the annual sixth, the special-payment split and the
 * contribution bases. Rates, employee contributions, the unemployment reduction, the 20 % cap and
 * wage tax then always follow, each stage reading amounts that earlier stages wrote into the
 * fields.
 */
#include "calc/abrechnung.h"

#include <algorithm>
#include <array>
#include <span>

#include "calc/beitragsgruppen_alt.h"
#include "calc/beitragssaetze.h"
#include "calc/lohnsteuertarif.h"
#include "editions/edition.h"
#include "core/files.h"
#include "core/helpers.h"
#include "core/numconv.h"
#include "data/aktueller_dienstgeber.h"
#include "ui/dialogs.h"

namespace qz {

namespace {

// Daily minimum basis for group "NKand", multiplied by TageMaxSV; for example, 30 days × 75.24 =
// 2257.20.
constexpr long double kMindestTagNKand = 75.24L;
constexpr long double kBMVGSatz = 1.53L;
// Employee levies in percent of the contribution basis: chamber levy (KU),
// housing contribution (WF), agricultural chamber levy (LK, on special
// payments only in Carinthia) and bad-weather compensation (SW).
constexpr long double kSatzKU = 0.5L;
constexpr long double kSatzWF = 0.5L;
constexpr long double kSatzLK = 0.75L;
constexpr long double kSatzSW = 0.7L;
// Wage tax on special payments.
constexpr long double kLstFreibetragSZ = 620;
// The sixth must exceed this amount for the 620 allowance and the 6 % tax on special payments to
// apply. At or below it, LstSZ and GrundlLstSZ are set to 0.
constexpr long double kJ6Freigrenze = 2100;
constexpr long double kLstSatzSZ = 6;
// BPEND_Edit is spread as one twelfth, entered negated into SonstSZLSTEdit.
constexpr long double kEinZwoelftel = 1.0L / 12.0L;
// The first period (month + 100 * year) of the reduced unemployment
// contribution, July 2008, in both editions.
constexpr int kAmpfgAbPeriode = 200807;

// An exact, case-sensitive match. Callers trim mBSGRedit first; the contribution-group text is
// compared untrimmed.
bool IstEines(std::string_view text, std::initializer_list<std::string_view> liste) {
    return std::find(liste.begin(), liste.end(), text) != liste.end();
}

// One run of the calculation: the working values live here, everything
// else in the fields.
class Lauf {
public:
    // Holds references only, so the fields, state, source and year must outlive the run. This
    // holds because AbrechnungBerechnen uses a temporary Lauf. The four ceilings are copied from
    // the year.
    Lauf(FeldSpeicher& felder, Berechnungszustand& zustand, const AbrechnungsQuelle& quelle,
         const Abrechnungsjahr& jahr)
        : f_(felder), z_(zustand), quelle_(quelle), j_(jahr),
          kHoechstTag(jahr.hoechstTag), kHoechstMonat(jahr.hoechstMonat),
          kHoechstFreierDNohneSZ(jahr.hoechstFreierDNohneSZ), kHoechstSZJahr(jahr.hoechstSZJahr) {}

    // The stages run in a fixed order. Each stage reads the fields written by the stages before
    // it, so reordering them changes the results.
    void Ausfuehren() {
        Vorbereiten();
        // Runs before anything is read, so that an empty field reads as its default text, such as
        // "0,00" or "01".
        LeereZahlenfelderNullen(f_);
        bool angestellt = K("AngestellterCheckBox");
        bool arbeiter = K("ArbeiterCheckBox");
        // Exactly one of the two boxes must be ticked. With both ticked or neither, the message is
        // shown and stage A is skipped; stufeA_ then stays false, and later stages take v_ and the
        // sixth from the fields instead.
        if (angestellt != arbeiter) {
            stufeA_ = true;
            ErgebnisFelderLeeren(f_);
            Bruttobezuege(arbeiter);
            // Runs before Sonderzahlungen, which reads JahressechstelEdit immediately afterwards.
            JahressechstelBerechnen(f_, z_.jahressummen, quelle_, j_.hoechsteTeilabrechnung);
            Sonderzahlungen();
            Beitragsgrundlagen();
        } else {
            Dialog().Meldung(kMeldungGehaltOderStdLohn);
            // Nothing of an earlier run (possibly another employee's) may
            // reach the record writer or the levy bases of this one.
            z_.UeberMaxSZGesamt = 0;
            z_.ueberMaxSVBeitrGrdlSZ = 0;
            z_.UeberMaxSZDifferenz = 0;
        }
        // These stages run in both branches. After the else branch they work on whatever bases the
        // fields already hold.
        Beitragssaetze();
        DNBeitraege();
        AmpfgMinderung();
        ZwanzigProzentGrenze();
        Lohnsteuer();
    }

private:
    // The one-letter helpers below read a field as a number, an integer, a tick or a text; B
    // writes an amount through BetragSchreiben, and S writes raw text.
    long double Z(std::string_view feld) const { return FeldZahl(f_, feld); }
    int I(std::string_view feld) const { return FeldGanzzahl(f_, feld); }
    bool K(std::string_view feld) const { return f_.Angekreuzt(feld); }
    std::string T(std::string_view feld) const { return f_.Text(feld); }
    void B(std::string_view feld, long double wert) { BetragSchreiben(f_, feld, wert); }
    void S(std::string_view feld, std::string_view text) { f_.TextSetzen(feld, text); }

    // The basis before partial retirement counts when its cleaned text is a
    // number above 0; the amount is then read from the text as it stands.
    bool VorAltersteilzeit(long double& betrag) const {
        std::string text = T("beitrGrundlVorAltZeilzEdit");
        std::string sauber = ZahlText(text);
        if (sauber.empty() || StrToFloat(sauber) <= 0) return false;
        betrag = StrToFloat(text);
        return true;
    }

    // Sums the rate corrections of every ticked box in the year's list. For 2018, ticking A10_CB
    // and A15_CB gives dnKorrektur_ = -3 + -5.12 = -8.12.
    void Vorbereiten() {
        // The corrections are stored values, rounded to a Real48 after each
        // box that adds to them.
        dnKorrektur_ = 0;
        dnKorrekturSZ_ = 0;
        for (const SatzKorrektur& k : j_.korrekturen) {
            if (!K(k.feld)) continue;
            dnKorrektur_ = dnKorrektur_ + k.lfd;
            dnKorrekturSZ_ = dnKorrekturSZ_ + k.sz;
        }
        ampfgAnteilUeberSechstel_ = 1;
        // The extra 0.1 applies only when geringfAlterUV_CB is ticked, and is passed to
        // AlteBeitragsgruppeAnteile.
        uvZuschlagAlt_ = K("geringfAlterUV_CB") ? 0.1L : 0;
        kuwfBasisSzUeberSechstel_ = 0;
        freibetragZuschlaege_ = 0;
        // Whether mBGMPanel is visible selects employment-group mode for DNBeitraege and
        // AmpfgMinderung.
        mbgm_ = f_.Sichtbar("mBGMPanel");
        stufeA_ = false;
    }

    // Gross pay, overtime and night-work surcharges.
    void Bruttobezuege(bool arbeiter) {
        Real48 gehalt = 0;
        freibetragZuschlaege_ = 0;
        Real48 nacht = 0;
        S("SachbezuegeAbreEdit", T("SachbezuegeEdit"));
        if (arbeiter) {
            // For a waged employee, a zero GehaltEdit takes the StundenlohnEdit text, and the
            // year's message is shown.
            if (Z("GehaltEdit") == 0) {
                S("GehaltEdit", T("StundenlohnEdit"));
                Dialog().Meldung(j_.meldungStundenlohn);
            }
            long double lohn = Z("GehaltEdit");
            // Wage × normal hours; for example, 20 × 160 = 3200.
            B("LohnNormalstundenEdit", lohn * Z("NormalstundenEdit"));
        }
        {
            long double stunden = Z("MehrstundenEdit");
            long double satz = Z("MehrstdSatzEdit");
            // Hours × rate × (1 + surcharge %); for example, 10 × 20 × 1.25 = 250.
            B("LohnGehaltMehrstundenEdit", stunden * satz * (Z("MehrstdZuschlagEdit") * 0.01L + 1));
        }
        struct Ueberstunden { const char* stunden; const char* betrag; long double faktor; };
        static constexpr std::array<Ueberstunden, 4> arten{{
            {"Ueberstunden50Edit", "LohnGehaltUeberstunden50Edit", 1.5L},
            {"Ueberstunden75Edit", "LohnGehaltUeberstunden75Edit", 1.75L},
            {"Ueberstunden100Edit", "LohnGehaltUeberstunden100Edit", 2},
            {"Ueberstunden200Edit", "LohnGehaltUeberstunden200Edit", 3},
        }};
        // Overtime is priced from StundenlohnEdit times the kind's factor; for example, 5 hours at
        // 20 and 50 % give 5 × 20 × 1.5 = 150.
        for (const auto& a : arten) {
            long double stunden = Z(a.stunden);
            B(a.betrag, stunden * Z("StundenlohnEdit") * a.faktor);
        }

        // Only the first ten overtime hours carry a tax-free surcharge,
        // counted from the cheapest kind upward.
        std::array<Real48, 4> h;
        for (std::size_t i = 0; i < 4; ++i) {
            h[i] = Z(arten[i].stunden);
            if (h[i] < 0) h[i] = 0;
        }
        // Negative hours count as 0. For example, hours of {6, 3, 4, 2}: 6 + 3 = 9 is under 10,
        // but 6 + 3 + 4 = 13 reaches it, so h[2] becomes 1 and h[3] becomes 0, giving 10 hours in
        // all.
        if (h[0] >= 10) {
            h[0] = 10;
            h[1] = h[2] = h[3] = 0;
        } else if (h[0] + h[1] >= 10) {
            h[1] = 10 - h[0];
            h[2] = h[3] = 0;
        } else if (h[0] + h[1] + h[2] >= 10) {
            h[2] = 10 - h[0] - h[1];
            h[3] = 0;
        } else if (h[0] + h[1] + h[2] + h[3] > 10) {
            h[3] = 10 - h[0] - h[1] - h[2];
        }
        long double praemie = 0;
        // Half the hourly wage per capped hour, limited to 0..86; for example, 10 hours × 20 × 0.5
        // = 100, which is capped to 86.
        for (Real48 stunden : h) praemie = praemie + stunden * Z("StundenlohnEdit") * 0.5L;
        if (praemie < 0) praemie = 0;
        if (praemie > 86) praemie = 86;
        freibetragZuschlaege_ = freibetragZuschlaege_ + praemie;

        nacht = Z("davonNachtZuschl");
        if (nacht < 0) nacht = 0;
        // The night-work surcharge counts tax-free up to 360, or up to 540 when
        // UeberwiegNachtarbeitCheckBox is ticked.
        long double nachtGrenze = K("UeberwiegNachtarbeitCheckBox") ? 540 : 360;
        if (nacht > nachtGrenze) nacht = nachtGrenze;
        freibetragZuschlaege_ = freibetragZuschlaege_ + nacht;

        if (arbeiter) {
            long double lohn = Z("GehaltEdit");
            B("LohnUrlaubstundenEdit", lohn * Z("UrlaubstundenEdit"));
            lohn = Z("GehaltEdit");
            B("LohnFehlstundenEdit", lohn * Z("FehlstundenEdit"));
        } else {
            // Only a salaried employee adds GehaltEdit as a monthly salary; for a waged employee,
            // that field holds the hourly wage already priced above.
            gehalt = Z("GehaltEdit");
        }

        long double brutto = 0;
        for (const char* feld : {"LohnNormalstundenEdit", "LohnGehaltMehrstundenEdit", "LohnGehaltUeberstunden50Edit",
                                 "LohnGehaltUeberstunden75Edit", "LohnGehaltUeberstunden100Edit",
                                 "LohnGehaltUeberstunden200Edit", "LohnUrlaubstundenEdit", "LohnFehlstundenEdit",
                                 "ZulageEdit", "BE_BeitragspflEinmalzahlungEdit"})
            brutto += Z(feld);
        // LohnartenSumme comes from the state. In the benchmark's screen this gives 150 + 3000
        // plus that sum.
        brutto = brutto + gehalt + z_.LohnartenSumme;
        B("BruttoEdit", brutto);
    }

    // Split of the month's special payments by the annual sixth.
    void Sonderzahlungen() {
        j6_ = Z("JahressechstelEdit");
        Real48 frei = Z("SZSVfreiEdit");
        Real48 summe = Z("SummeSonderZlgEdit");
        Real48 sz = SonderzahlungLiable();
        // The parts within the sixth and above it are stored values: each
        // assignment rounds to a Real48.
        Real48 w0 = 0, w1 = 0, ueber = 0;
        // For example, with a sixth of 6000, earlier payments of 4000, no free part and sz 3000:
        // 6000 is less than 7000, so w1 = 6000 − 4000 = 2000 and ueber = 1000. With earlier
        // payments of 2000 instead, w1 = 3000 and ueber = 0.
        if (j6_ >= summe + frei) {
            w0 = frei;
        } else if (frei > 0) {
            w0 = summe < j6_ ? j6_ - summe : 0;
            ueber = frei - w0;
        }
        // The free part now counts as used, so the liable payment is measured against the room
        // that is left.
        summe = summe + frei;
        if (j6_ >= summe + sz) {
            w1 = sz;
        } else if (sz > 0) {
            w1 = summe < j6_ ? j6_ - summe : 0;
            ueber = ueber + sz - w1;
        }
        B("InnerhSechstelSVfreiEdit", w0);
        B("InnerhSechstelEdit", w1);
        B("SueberschreitungEdit", ueber);
        // Written back with the free part included; the cap calculations below read this sum.
        B("SummeSonderZlgEdit", summe);

        long double gesamt = Z("BruttoEdit");
        gesamt += Z("SonderzahlungEdit");
        if (j_.szAltersteilzeit) gesamt += Z("SA_SZ_AltersteilzeitEdit");
        gesamt += Z("SZSVfreiEdit");
        B("BruttoGesamtEdit", gesamt + Z("SonstSZEdit"));
        // Years with this flag compute the severance contribution here, without the fictitious
        // basis. Other years compute it in Beitragsgrundlagen, after fiktiveBMGedit has been set.
        if (j_.bmvgOhneFiktiveBasis) Abfertigungsbeitrag(false);
        B("SVFreibetragEdit", Z("SVFreibetrEdit") + z_.LohnartenSVFrei);

        z_.UeberMaxSZGesamt = 0;
        {
            long double w = Z("InnerhSechstelEdit");
            w += Z("SueberschreitungEdit");
            // The amount above the annual cap, at most the part above the sixth. For example, 2000
            // + 1000 + 8000 − 10260 = 740, which is not above 1000, so 740 stays.
            z_.UeberMaxSZGesamt = w + Z("SummeSonderZlgEdit") - kHoechstSZJahr;
        }
        if (z_.UeberMaxSZGesamt < 0) z_.UeberMaxSZGesamt = 0;
        if (Z("SueberschreitungEdit") < z_.UeberMaxSZGesamt) z_.UeberMaxSZGesamt = Z("SueberschreitungEdit");

        z_.ueberMaxSVBeitrGrdlSZ = 0;
        {
            long double w = Z("InnerhSechstelEdit");
            w += Z("SueberschreitungEdit");
            w += z_.jahressummen.SummeSonderZlgSV;
            // The same as above, but against the year's social-insurance sum from jahressummen and
            // the free part.
            z_.ueberMaxSVBeitrGrdlSZ = w + Z("SZSVfreiEdit") - kHoechstSZJahr;
        }
        if (z_.ueberMaxSVBeitrGrdlSZ < 0) z_.ueberMaxSVBeitrGrdlSZ = 0;
        if (Z("SueberschreitungEdit") < z_.ueberMaxSVBeitrGrdlSZ) z_.ueberMaxSVBeitrGrdlSZ = Z("SueberschreitungEdit");
    }

    // The month's special payment liable to social insurance (with the one
    // under partial retirement where the year counts it).
    long double SonderzahlungLiable() const {
        long double sz = Z("SonderzahlungEdit");
        if (j_.szAltersteilzeit) sz += Z("SA_SZ_AltersteilzeitEdit");
        return sz;
    }

    // Severance-fund contribution: 1.53 % of the total gross and benefits in
    // kind (and the fictitious basis); a typed amount stays while
    // "BMVGberechnenCheckBox" is off.
    void Abfertigungsbeitrag(bool mitFiktiverBasis) {
        // With BMVGcheckBox off, the amount is zeroed. With it on but the calculate box off, the
        // typed amount stays.
        if (K("BMVGcheckBox")) {
            if (K("BMVGberechnenCheckBox")) {
                long double b = Z("BruttoGesamtEdit");
                b += Z("SachbezuegeEdit");
                if (mitFiktiverBasis) b += Z("fiktiveBMGedit");
                S("BMVGbetragEdit", BetragText4(b * kBMVGSatz * 0.01L));
            }
        } else {
            B("BMVGbetragEdit", 0);
        }
    }

    // Contribution bases, fictitious basis, severance-fund contribution.
    void Beitragsgrundlagen() {
        const bool nkand = T("BeitragsgruppeComboBox") == "NKand";
        {
            long double v = Z("BruttoEdit");
            v -= Z("SVFreibetragEdit");
            // Gross minus the social-insurance allowance, plus benefits in kind.
            v_ = v + Z("SachbezuegeAbreEdit");
        }
        // The fictitious basis fills the gap up to the basis before partial
        // retirement, within the cap.
        auto fiktiv = [&](long double grenzeTest, long double grenzeNeu) {
            Real48 fb = Z("beitrGrundlVorAltZeilzEdit") - v_;
            if (fb < 0) fb = 0;
            if (fb + v_ > grenzeTest) fb = grenzeNeu - v_;
            B("fiktiveBMGedit", fb);
        };
        // A free employee's ceiling is 5130 with a special-payment right and 5985 without. Above
        // the ceiling, v_ is capped (except for NKand) and the fictitious basis is 0.
        if (K("freierDNcheckBox")) {
            long double m = K("SZanspruchCheckBox") ? kHoechstMonat : kHoechstFreierDNohneSZ;
            if (v_ > m) {
                if (!nkand) v_ = m;
                B("fiktiveBMGedit", 0);
            } else {
                fiktiv(m, m);
            }
        } else {
            // Days × daily maximum; for example, 30 × 171 = 5130.
            long double c = I("TageMaxSV") * kHoechstTag;
            if (v_ > c) {
                if (!nkand) v_ = c;
                B("fiktiveBMGedit", 0);
            } else {
                fiktiv(c, kHoechstMonat);
            }
        }

        if (!j_.bmvgOhneFiktiveBasis) Abfertigungsbeitrag(true);

        // NKand is raised to its minimum even though it skipped the cap; for example, 30 days
        // gives at least 2257.20.
        if (nkand) {
            long double mindest = I("TageMaxSV") * kMindestTagNKand;
            if (mindest > v_) v_ = I("TageMaxSV") * kMindestTagNKand;
        }

        {
            long double d = Z("SZSVfreiEdit");
            d -= Z("InnerhSechstelSVfreiEdit");
            // The free part outside the sixth, less the amount over the cap, floored at 0.
            z_.SZSVfreiDifferenz = d - z_.UeberMaxSZGesamt;
        }
        if (z_.SZSVfreiDifferenz < 0) z_.SZSVfreiDifferenz = 0;
        // Adds the part above the sixth, which current contributions also bear, less what exceeds
        // the annual social-insurance ceiling and less the free difference; the result is floored
        // at 0 two lines on.
        v_ = v_ + Z("SueberschreitungEdit") - z_.ueberMaxSVBeitrGrdlSZ - z_.SZSVfreiDifferenz;
        B("TempEdit1", z_.ueberMaxSVBeitrGrdlSZ);
        B("TempEdit2", z_.SZSVfreiDifferenz);
        // Kept in the state; Ausfuehren zeroes it when stage A is skipped, so a later run cannot
        // reuse it.
        z_.UeberMaxSZDifferenz = z_.UeberMaxSZGesamt - z_.ueberMaxSVBeitrGrdlSZ;
        if (v_ < 0) v_ = 0;
        B("SVBeitragsgrundlageEdit", v_);
        kuwfBasisSzUeberSechstel_ = z_.UeberMaxSZDifferenz + Z("SueberschreitungEdit");

        // For example, with 2000 inside, 1000 over and 8000 earlier: 11000 > 10260, and the room
        // is 2260, so the basis is min(2260, 2000) = 2000. With 10500 earlier, the room is
        // negative, so the basis is 0 and the levy basis above the sixth is recomputed without the
        // free difference.
        long double basisSZ = Z("InnerhSechstelEdit");
        long double jahr = Z("InnerhSechstelEdit");
        jahr += Z("SueberschreitungEdit");
        if (jahr + Z("SummeSonderZlgEdit") > kHoechstSZJahr) {
            if (kHoechstSZJahr - Z("SummeSonderZlgEdit") > 0 && Z("InnerhSechstelEdit") > 0) {
                basisSZ = kHoechstSZJahr - Z("SummeSonderZlgEdit");
                if (Z("InnerhSechstelEdit") < basisSZ) basisSZ = Z("InnerhSechstelEdit");
            } else {
                basisSZ = 0;
                long double k = z_.UeberMaxSZDifferenz + Z("SueberschreitungEdit");
                kuwfBasisSzUeberSechstel_ = k - z_.SZSVfreiDifferenz;
            }
        }
        B("SVBeitragsGrundlageSonderzahlungEdit", basisSZ);
    }

    // Rates of the older contribution group.
    void Beitragssaetze() {
        // Zeroes every rate and contribution first, because the levy fields are written only when
        // their boxes are ticked; SVGesamtLfd then reads 0 for the rest.
        for (const char* feld : {"DNAnteilEdit", "DGAnteilEdit", "BetragDNAnteilEdit", "DN_KU_Edit", "DN_WF_Edit",
                                 "DN_LK_Edit", "DN_SW_Edit", "SV_DN_GesamtEdit", "DN_LK_SZ_Edit", "DN_SW_SZ_Edit",
                                 "SV_DN_SZ_GesamtEdit"})
            B(feld, 0);
        const AlteGruppenAnteile anteile = AlteBeitragsgruppeAnteile(
            *j_.alteGruppen, T("BeitragsgruppeComboBox"), uvZuschlagAlt_, K("HalbPvBeitragCB"));
        S("DGAnteilEdit", anteile.dgAnteil);
        S("DNAnteilEdit", anteile.dnAnteil);
    }

    long double Basis() const { return Z("SVBeitragsgrundlageEdit"); }
    long double BasisSZ() const { return Z("SVBeitragsGrundlageSonderzahlungEdit"); }

    // The employee rates of the employment group (mBGM mode): current pay
    // or special payments. A code the table does not know gives 0.
    long double BeschaeftigtengruppenSatz(bool sonderzahlung) const {
        // Uses the year's rate table when present, otherwise the lookup that takes mERGBedit. For
        // example, 17.87 with a correction of −5.12 gives 12.75; a negative result becomes 0.
        Real48 dnLfd, dgLfd, dnSZ = 0, dgSZ = 0;
        if (j_.beitragssaetze)
            BeitragssaetzeErmitteln(*j_.beitragssaetze, T("mBSGRedit"), "", K("KaerntenCheckBox"), dnLfd, dgLfd,
                                    dnSZ, dgSZ);
        else
            BeitragssaetzeErmitteln(T("mBSGRedit"), T("mERGBedit"), K("KaerntenCheckBox"), dnLfd, dgLfd, dnSZ, dgSZ);
        // The corrected rate is stored: 17,87 less 5,12 is 12,75 exactly.
        Real48 satz = sonderzahlung ? dnSZ + dnKorrektur_ + dnKorrekturSZ_ : dnLfd + dnKorrektur_;
        if (satz < 0) satz = 0;
        return satz;
    }

    // Employee contributions on current pay and special payments.
    void DNBeitraege() {
        {
            // The older group's rate is used first; in mBGM mode the next block overwrites it.
            long double basis = Basis();
            B("BetragDNAnteilEdit", basis * Z("DNAnteilEdit") * 0.01L);
        }
        if (mbgm_) {
            long double satz = BeschaeftigtengruppenSatz(false);
            B("BetragDNAnteilEdit", Basis() * satz * 0.01L);
        }
        long double vorAlt = 0;
        const Real48 kuwf = kuwfBasisSzUeberSechstel_;
        const Real48 ueberMax = z_.ueberMaxSVBeitrGrdlSZ;
        if (!mbgm_ && K("KU")) {
            // For example, Basis 5130, kuwf 1000 and ueberMax 740 give 4870 × 0.5 % = 24.35. A
            // basis before partial retirement replaces Basis when it is above 0.
            B("DN_KU_Edit", (Basis() - kuwf + ueberMax) * kSatzKU * 0.01L);
            if (VorAltersteilzeit(vorAlt)) B("DN_KU_Edit", (vorAlt - kuwf + ueberMax) * kSatzKU * 0.01L);
        }
        B("TempEdit", kuwf);
        if (!mbgm_) {
            if (T("BeitragsgruppeComboBox") == "NKand") {
                // The basis was not formed in this run when the gross-pay
                // stage was skipped: take it as it stands.
                if (!stufeA_) v_ = Basis();
                long double grenze = I("TageMaxSV") * kHoechstTag;
                if (grenze < v_) {
                    v_ = I("TageMaxSV") * kHoechstTag;
                    B("SVBeitragsgrundlageEdit", v_);
                }
                if (K("WF")) B("DN_WF_Edit", (v_ - kuwf) * kSatzWF * 0.01L);
            } else if (K("WF")) {
                B("DN_WF_Edit", (Basis() - kuwf + ueberMax) * kSatzWF * 0.01L);
                if (VorAltersteilzeit(vorAlt)) B("DN_WF_Edit", (vorAlt - kuwf + ueberMax) * kSatzWF * 0.01L);
            }
            if (K("LK")) B("DN_LK_Edit", Basis() * kSatzLK * 0.01L);
            if (K("SW")) B("DN_SW_Edit", Basis() * kSatzSW * 0.01L);
        } else if (j_.swLfdImMbgm && K("SW")) {
            B("DN_SW_Edit", Basis() * kSatzSW * 0.01L);
        }
        SVGesamtLfd();

        {
            long double basis = BasisSZ();
            B("BetragDNAnteilSonderZEdit", basis * Z("DNAnteilEdit") * 0.01L);
        }
        if (mbgm_) {
            long double satz = BeschaeftigtengruppenSatz(true);
            B("BetragDNAnteilSonderZEdit", BasisSZ() * satz * 0.01L);
        }
        // The agricultural levy on special payments applies only when KaerntenCheckBox is ticked.
        if (!mbgm_ || j_.szAbgabenImMbgm) {
            if (K("LK") && K("KaerntenCheckBox")) B("DN_LK_SZ_Edit", BasisSZ() * kSatzLK * 0.01L);
            if (K("SW")) B("DN_SW_SZ_Edit", BasisSZ() * kSatzSW * 0.01L);
        }
        long double sz = Z("BetragDNAnteilSonderZEdit");
        sz += Z("DN_LK_SZ_Edit");
        B("SV_DN_SZ_GesamtEdit", sz + Z("DN_SW_SZ_Edit"));
    }

    void SVGesamtLfd() {
        long double summe = 0;
        for (const char* feld : {"BetragDNAnteilEdit", "DN_KU_Edit", "DN_WF_Edit", "DN_LK_Edit", "DN_SW_Edit"})
            summe += Z(feld);
        B("SV_DN_GesamtEdit", summe);
    }

    // Reduction band of the unemployment contribution for basis x.
    void Band(Real48 x, bool lehrling, bool abJuli, std::string& gruppe, Real48& rate) const {
        auto anwenden = [&](std::span<const AmpfgStufe> stufen) {
            for (const AmpfgStufe& s : stufen) {
                if (x > s.ueber && x <= s.bis) {
                    gruppe = lehrling ? s.gruppeAusnahme : s.gruppe;
                    rate = lehrling ? s.satzAusnahme : s.satz;
                }
            }
        };
        anwenden(j_.ampfgStufen);
        if (abJuli) anwenden(j_.ampfgStufenAbJuli);
    }

    // The refund of basis x in its band: the band's group into `gruppeFeld`,
    // the (negative) amount into `betragFeld` and added to `gesamtFeld`;
    // outside every band both fields are cleared. True where a band applies.
    bool Rueckverrechnung(Real48 x, bool lehrling, bool abJuli, const char* gruppeFeld, const char* betragFeld,
                          const char* gesamtFeld) {
        std::string gruppe;
        Real48 rate = 0;
        Band(x, lehrling, abJuli, gruppe, rate);
        // This happens outside every band, and in a band whose apprentice group is empty when the
        // employee is an apprentice.
        if (gruppe.empty()) {
            S(gruppeFeld, "");
            S(betragFeld, "0");
            return false;
        }
        S(gruppeFeld, gruppe);
        // The refund is negative; for example, 1600 at 3 % gives −48, which is added to the total
        // field.
        B(betragFeld, x * -1.0L * rate * 0.01L);
        const long double g = Z(gesamtFeld);
        B(gesamtFeld, g + Z(betragFeld));
        return true;
    }

    // Reduced unemployment contribution for low incomes.
    void AmpfgMinderung() {
        const bool zulaessig = j_.ampfgNurAlteGruppe ? AmpfgAlteGruppeZulaessig(f_) : AmpfgMinderungZulaessig(f_);
        const bool automatisch = K("AMPFGautoCheckBox");
        // For example, December 2018 gives 12 + 201800 = 201812.
        const int periode = I("MonatComboBox") + 100 * I("JahrComboBox");
        if (!(zulaessig && automatisch && periode >= kAmpfgAbPeriode)) {
            // In manual mode from July 2008 on, the typed refunds are added to the totals.
            // Otherwise (not permitted, or before the period) every AMPFG field is cleared.
            if (!automatisch && periode >= kAmpfgAbPeriode) {
                long double g = Z("SV_DN_GesamtEdit");
                B("SV_DN_GesamtEdit", g + Z("AMPFG_RueckVerrBetragEdit"));
                g = Z("SV_DN_SZ_GesamtEdit");
                B("SV_DN_SZ_GesamtEdit", g + Z("AMPFG_RueckVerrBetrag_SZEdit"));
            } else {
                S("AMPFG_RueckVerrGruppeEdit", "");
                S("AMPFG_RueckVerrGruppe_SZEdit", "");
                S("AMPFG_RueckVerrBetragEdit", "0");
                S("AMPFG_RueckVerrBetrag_SZEdit", "0");
                S("AMPFG_SVGrundlageEdit", "0");
                S("AMPFG_SVGrundlage_SZEdit", "0");
            }
            return;
        }
        const bool lehrling =
            mbgm_ ? IstEines(Getrimmt(T("mBSGRedit")),
                             {"B044", "B045", "B138", "B139", "B148", "B149", "B153", "B155"})
                  : IstEines(T("BeitragsgruppeComboBox"), {"A3z", "A3x", "D3z", "D3x", "D3j"});
        const int monat = StrToInt(NurZiffern(T("MonatComboBox")));
        const int jahr = StrToInt(NurZiffern(T("JahrComboBox")));
        // False only for months 1–6 of a year up to j_.jahr. For example, March 2018 uses only the
        // first table.
        const bool abJuli = !(monat <= 6 && jahr <= j_.jahr);

        {
            long double b = Z("BruttoEdit");
            b += Z("SachbezuegeAbreEdit");
            // Gross plus benefits in kind, less the allowance, written as text through
            // BetragText15.
            S("AMPFG_SVGrundlageEdit", BetragText15(b - Z("SVFreibetragEdit")));
        }
        Rueckverrechnung(Z("AMPFG_SVGrundlageEdit"), lehrling, abJuli, "AMPFG_RueckVerrGruppeEdit",
                         "AMPFG_RueckVerrBetragEdit", "SV_DN_GesamtEdit");

        // The liable special payment itself, not the capped special-payment basis.
        B("AMPFG_SVGrundlage_SZEdit", SonderzahlungLiable());
        if (Rueckverrechnung(Z("AMPFG_SVGrundlage_SZEdit"), lehrling, abJuli, "AMPFG_RueckVerrGruppe_SZEdit",
                             "AMPFG_RueckVerrBetrag_SZEdit", "SV_DN_SZ_GesamtEdit")) {
            // The part of the refund that belongs to the special payments
            // above the sixth moves to the current-pay total.
            const bool beideTeile = Z("InnerhSechstelEdit") != 0 && Z("SueberschreitungEdit") != 0;
            const bool verschieben = Z("SV_DN_SZ_GesamtEdit") < 0 || beideTeile;
            if (beideTeile) {
                long double ueber = Z("SueberschreitungEdit");
                long double innerh = Z("InnerhSechstelEdit");
                ampfgAnteilUeberSechstel_ = ueber / (innerh + Z("SueberschreitungEdit"));
            }
            if (verschieben) {
                long double g = Z("SV_DN_GesamtEdit");
                B("SV_DN_GesamtEdit", g + ampfgAnteilUeberSechstel_ * Z("AMPFG_RueckVerrBetrag_SZEdit"));
                g = Z("SV_DN_SZ_GesamtEdit");
                B("SV_DN_SZ_GesamtEdit", g - ampfgAnteilUeberSechstel_ * Z("AMPFG_RueckVerrBetrag_SZEdit"));
            }
        }
    }

    // Employee contributions may not exceed 20 % of the money pay; then the
    // social-insurance deductions in total.
    void ZwanzigProzentGrenze() {
        // The current-pay contribution without the part above the sixth, plus the refund, is
        // tested against 20 % of BruttoEdit; for example, gross 1000 allows 200.
        long double x = Basis();
        x -= Z("SueberschreitungEdit");
        x = x * Z("DNAnteilEdit") * 0.01L;
        x += Z("AMPFG_RueckVerrBetragEdit");
        if (x > Z("BruttoEdit") * 20 * 0.01L) {
            Dialog().Meldung(kMeldungSV20Prozent);
            long double ueber = Z("SueberschreitungEdit");
            // When capped, the contribution becomes the rounded share on the part above the sixth
            // plus 20 % of the gross.
            Real48 anteilUeber = AufZweiStellenRunden(Real48(ueber * Z("DNAnteilEdit") * 0.01L));
            B("BetragDNAnteilEdit", anteilUeber + Z("BruttoEdit") * 20 * 0.01L);
            SVGesamtLfd();
        }
        long double s = Z("SV_DN_GesamtEdit");
        s += Z("SV_DN_SZ_GesamtEdit");
        B("SV_AbzGesEdit", s + Z("SonstSZSVEdit"));
    }

    // Wage tax, net amount and payout.
    void Lohnsteuer() {
        {
            // From here on, freibetragZuschlaege_ holds all tax allowances, not only the
            // surcharges.
            long double f = Z("FreibetragEdit") + freibetragZuschlaege_;
            for (const char* feld : {"FreibetrLtMitteilgEdit", "NormArbeitszeitEdit", "LandarbFreiEdit",
                                     "SonstSteuerfrEdit", "AuslandsTaetEdit", "freiwillBeitrEdit"})
                f += Z(feld);
            freibetragZuschlaege_ = f;
        }
        B("FreibetrEdit", freibetragZuschlaege_ + z_.LohnartenLstFrei);
        B("KrankenschEdit", Z("freiwillBeitrEdit"));

        const bool lstBerechnen = K("LstBerechnen");
        // Gross + benefits + the part above the sixth − current social insurance − allowances −
        // e-card fee. Without LstBerechnen, the typed basis stands; either way it is floored at 0.
        if (lstBerechnen) {
            long double g = Z("BruttoEdit");
            g += Z("SachbezuegeAbreEdit");
            g += Z("SueberschreitungEdit");
            g -= Z("SV_DN_GesamtEdit");
            g -= Z("FreibetrEdit");
            B("GrundlageLSTEdit", g - Z("ServiceEntgelt_eCardEdit"));
        }
        if (Z("GrundlageLSTEdit") < 0) B("GrundlageLSTEdit", 0);

        // The sixth as read by the special-payment split, or as it stands
        // when that stage did not run.
        const Real48 j6 = stufeA_ ? j6_ : Real48(Z("JahressechstelEdit"));
        // A special payment under partial retirement is taxed like any other
        // liable special payment, also when it is the month's only one.
        if (Z("SonderzahlungEdit") > 0 || Z("SZSVfreiEdit") > 0 ||
            (j_.szAltersteilzeit && Z("SA_SZ_AltersteilzeitEdit") > 0)) {
            // The special payments inside the sixth, plus the free part inside it, less their
            // social insurance.
            long double q = Z("InnerhSechstelEdit");
            q -= Z("SV_DN_SZ_GesamtEdit");
            q += Z("InnerhSechstelSVfreiEdit");
            // When q is above 620, the allowance is 620 less the amount already used, if the sixth
            // exceeds 2100 and the box is off; otherwise the field keeps its value, which
            // ErgebnisFelderLeeren zeroed when stage A ran. When q is 620 or less, the allowance
            // is limited to q.
            if (q > kLstFreibetragSZ) {
                if (!K("ohneFreibSZCheckBox") && j6 > kJ6Freigrenze)
                    B("LstFreibetragSZ", kLstFreibetragSZ - Z("SummeLstFreibetrSZEdit"));
            } else {
                if (j6 > kJ6Freigrenze) B("LstFreibetragSZ", kLstFreibetragSZ - Z("SummeLstFreibetrSZEdit"));
                if (q < Z("LstFreibetragSZ")) B("LstFreibetragSZ", q);
            }
            if (Z("LstFreibetragSZ") < 0) B("LstFreibetragSZ", 0);
            // For example, 1800 − 620 = 1180, which at 6 % gives LstSZ 70.80.
            B("GrundlLstSZ", q - Z("LstFreibetragSZ"));
            if (Z("GrundlLstSZ") < 0) B("GrundlLstSZ", 0);
        }

        if (lstBerechnen) {
            Real48 lst = 0;
            const bool absetzbetrag = K("Alleinverdiener") || K("grPendlPausch");
            LohnsteuerTarif(absetzbetrag, lst, Real48(Z("GrundlageLSTEdit")), T("AnzahlKinderEdit"));
            B("LohnsteuerBetragEdit", lst);
        }
        // Tests the field, not j6; a sixth of 2100 or less clears both the tax on special payments
        // and its basis.
        if (Z("JahressechstelEdit") > kJ6Freigrenze) {
            B("LstSZ", Z("GrundlLstSZ") * 0.01L * kLstSatzSZ);
        } else {
            B("LstSZ", 0);
            B("GrundlLstSZ", 0);
        }
        if (Z("BPEND_Edit") > 0 && K("CheckBox32")) B("SonstSZLSTEdit", Z("BPEND_Edit") * kEinZwoelftel * -1.0L);

        {
            long double l = Z("LohnsteuerBetragEdit");
            l += Z("LstSZ");
            B("LstGesamt", l + Z("SonstSZLSTEdit"));
        }
        // The total tax is floored at 0 before the net amount is formed from it.
        if (Z("LstGesamt") < 0) B("LstGesamt", 0);
        {
            long double n = Z("BruttoGesamtEdit");
            n -= Z("SV_AbzGesEdit");
            B("NettoBetragEdit", n - Z("LstGesamt"));
        }
        long double a = Z("NettoBetragEdit");
        a += Z("SpesenersatzEdit");
        a -= Z("VorschussEdit");
        a -= Z("ExekutionEdit");
        a -= Z("KrankenschEdit");
        // Net + expenses − advance − garnishment − voluntary insurance − e-card fee.
        B("AuszahlungsbetragEdit", a - Z("ServiceEntgelt_eCardEdit"));
    }

    // References to the caller's objects; a Lauf lives only for one AbrechnungBerechnen call.
    FeldSpeicher& f_;
    Berechnungszustand& z_;
    const AbrechnungsQuelle& quelle_;
    const Abrechnungsjahr& j_;
    const long double kHoechstTag;
    const long double kHoechstMonat;
    const long double kHoechstFreierDNohneSZ;
    const long double kHoechstSZJahr;

    Real48 dnKorrektur_ = 0;
    Real48 dnKorrekturSZ_ = 0;
    // A share of 1 means the whole special-payment refund moves when it moves at all.
    Real48 ampfgAnteilUeberSechstel_ = 1;
    long double uvZuschlagAlt_ = 0;
    // The basis for chamber and housing levies on payments above the sixth, subtracted in
    // DNBeitraege.
    Real48 kuwfBasisSzUeberSechstel_ = 0;
    // Holds the tax-free surcharges after Bruttobezuege, and all tax allowances after Lohnsteuer.
    Real48 freibetragZuschlaege_ = 0;
    bool mbgm_ = false;
    bool stufeA_ = false;  // the gross-pay stage ran
    Real48 j6_ = 0;        // the sixth as read by the special-payment split
    Real48 v_ = 0;         // the working contribution basis
};

}  // namespace

// A single function-local static, shared by every call of the one-argument overload, so its values
// carry from run to run.
Berechnungszustand& Abrechnungszustand() {
    static Berechnungszustand zustand;
    return zustand;
}

// Everything here is static, so the returned reference stays valid for the rest of the program.
const Abrechnungsjahr& Abrechnungsjahr2018() {
    static constexpr SatzKorrektur korrekturen[] = {
        {"A10_CB", -3, 0}, {"A12_CB", -3, 0}, {"A13_CB", -3, 0},
        {"A14_CB", -1.2L, 0}, {"A15_CB", -5.12L, 0}, {"Z10_CB", 0, 0.75L},
    };
    // Rows run upward (0–1381, 1381–1506, 1506–1696); the third has no apprentice group, so an
    // apprentice there gets no refund.
    static constexpr AmpfgStufe bisJuni[] = {
        {0, 1381, "N25a", 3, "N25d", 1.2L},
        {1381, 1506, "N25b", 2, "N25e", 0.2L},
        {1506, 1696, "N25c", 1, "", 0},
    };
    static constexpr AmpfgStufe abJuli[] = {
        {0, 1648, "N25a", 3, "N25d", 1.2L},
        {1648, 1798, "N25b", 2, "N25e", 0.2L},
        {1798, 1948, "N25c", 1, "", 0},
    };
    // The ceilings follow from the daily 171: 30 × 171 = 5130, 35 × 171 = 5985 and 2 × 5130 =
    // 10260.
    static const Abrechnungsjahr jahr{
        .jahr = Edition2018().rechenjahr,
        .hoechstTag = 171,
        .hoechstMonat = 5130,
        .hoechstFreierDNohneSZ = 5985,
        .hoechstSZJahr = 10260,
        .korrekturen = korrekturen,
        .ampfgStufen = bisJuni,
        .ampfgStufenAbJuli = abJuli,
        .alteGruppen = &AlteBeitragsgruppen2018(),
        .beitragssaetze = nullptr,
        .szAltersteilzeit = false,
        .bmvgOhneFiktiveBasis = false,
        .szAbgabenImMbgm = false,
        .swLfdImMbgm = false,
        .ampfgNurAlteGruppe = false,
        .hoechsteTeilabrechnung = kHoechsteTeilabrechnung,
        .meldungStundenlohn = kMeldungStundenlohnUebernommen,
    };
    return jahr;
}

void AbrechnungBerechnen(FeldSpeicher& felder, Berechnungszustand& zustand, const AbrechnungsQuelle& quelle,
                         const Abrechnungsjahr& jahr) {
    Lauf(felder, zustand, quelle, jahr).Ausfuehren();
}

// Uses the 2018 parameters.
void AbrechnungBerechnen(FeldSpeicher& felder, Berechnungszustand& zustand, const AbrechnungsQuelle& quelle) {
    AbrechnungBerechnen(felder, zustand, quelle, Abrechnungsjahr2018());
}

// Reads earlier months from AktuellerDienstgeber's file and uses the shared state.
void AbrechnungBerechnen(FeldSpeicher& felder) {
    AbrechnungsDatei datei{AktuellerDienstgeber};
    AbrechnungBerechnen(felder, Abrechnungszustand(), datei);
}

// Only empty fields get a default, so a typed value always stays; the static_assert holds the
// table at 72 entries.
void LeereZahlenfelderNullen(FeldSpeicher& felder) {
    struct Vorgabe { const char* feld; const char* text; };
    static constexpr Vorgabe vorgaben[] = {
        {"SonderzahlungEdit", "0,00"}, {"PersNrEdit", "0"}, {"SZSVfreiEdit", "0,00"},
        {"StundenlohnEdit", "0,00"}, {"MehrstdSatzEdit", "0,00"}, {"MehrstdZuschlagEdit", "0,00"},
        {"NormalstundenEdit", "0,00"}, {"ZeitKontoStdEdit", "0,00"}, {"UrlaubsKontoTageEdit", "0,00"},
        {"MehrstundenEdit", "0,00"}, {"Ueberstunden50Edit", "0,00"}, {"Ueberstunden75Edit", "0,00"},
        {"Ueberstunden100Edit", "0,00"}, {"Ueberstunden200Edit", "0,00"}, {"UrlaubstundenEdit", "0,00"},
        {"FehlstundenEdit", "0,00"}, {"GehaltEdit", "0,00"}, {"LohnNormalstundenEdit", "0,00"},
        {"LohnGehaltMehrstundenEdit", "0,00"}, {"LohnGehaltUeberstunden50Edit", "0,00"},
        {"LohnGehaltUeberstunden75Edit", "0,00"}, {"LohnGehaltUeberstunden100Edit", "0,00"},
        {"LohnGehaltUeberstunden200Edit", "0,00"}, {"davonNachtZuschl", "0,00"},
        {"LohnUrlaubstundenEdit", "0,00"}, {"LohnFehlstundenEdit", "0,00"}, {"ZulageEdit", "0,00"},
        {"SonstSZEdit", "0,00"}, {"SonstSZSVEdit", "0,00"}, {"SonstSZLSTEdit", "0,00"},
        {"LohnsteuerBetragEdit", "0,00"}, {"SpesenersatzEdit", "0,00"}, {"VorschussEdit", "0,00"},
        {"SV_Lohn_TageEdit", "0"}, {"ExekutionEdit", "0,00"}, {"JahressechstelEdit", "0,00"},
        {"J6_reduktionEdit", "0,00"}, {"KrankenschEdit", "0,00"}, {"FreibetragEdit", "0,00"},
        {"SVFreibetrEdit", "0,00"}, {"SachbezuegeEdit", "0,00"}, {"PLZEdit", "0"},
        {"SozialeStellungEdit", "0"}, {"AnzahlKinderEdit", "0"}, {"KostenstelleEdit", "0"},
        {"ArtDesLohnzettelsEdit", "01"}, {"UrlaubsAnspruchEdit", "0,00"}, {"NormArbeitszeitEdit", "0,00"},
        {"RestUrlaubEdit", "0,00"}, {"ZeitKontoEdit", "0,00"}, {"FreibetrLtMitteilgEdit", "0,00"},
        {"BMVGbetragEdit", "0,00"}, {"MVzuschlagEdit", "0,00"}, {"BMVGUebertragungsBetragEdit", "0,00"},
        {"ServiceEntgelt_eCardEdit", "0,00"}, {"LandarbFreiEdit", "0,00"}, {"SonstSteuerfrEdit", "0,00"},
        {"AuslandsTaetEdit", "0,00"}, {"freiwillBeitrEdit", "0,00"}, {"AufrollungEdit", "0,00"},
        {"gehoertZuStandortEdit", "0"}, {"TeilentgeltEdit", "0,00"}, {"TageTeilentgeltEdit", "0,00"},
        {"DbDzKommStFreierBetragEdit", "0,00"}, {"ZukunftssicherungEdit", "0,00"}, {"AuslPensDGEdit", "0,00"},
        {"ENTW_Edit", "0,00"}, {"PREI_Edit", "0,00"}, {"BPEND_Edit", "0,00"}, {"BSROL_Edit", "0,00"},
        {"WERK_Edit", "0"}, {"UEBMO_Edit", "0"},
    };
    static_assert(std::size(vorgaben) == 72);
    for (const Vorgabe& v : vorgaben)
        if (felder.Text(v.feld).empty()) felder.TextSetzen(v.feld, v.text);
}

// Clears the computed fields before stage A; the sixth is kept when JSmanuellCB is ticked.
void ErgebnisFelderLeeren(FeldSpeicher& felder) {
    for (const char* feld : {"InnerhSechstelEdit", "SueberschreitungEdit", "InnerhSechstelSVfreiEdit"})
        felder.TextSetzen(feld, "0,00");
    if (!felder.Angekreuzt("JSmanuellCB")) felder.TextSetzen("JahressechstelEdit", "0,00");
    for (const char* feld : {"LstFreibetragSZ", "LstSZ", "LstGesamt", "GrundlLstSZ", "LohnNormalstundenEdit",
                             "LohnGehaltMehrstundenEdit", "LohnGehaltUeberstunden50Edit",
                             "LohnGehaltUeberstunden75Edit", "LohnGehaltUeberstunden100Edit",
                             "LohnGehaltUeberstunden200Edit", "LohnUrlaubstundenEdit", "LohnFehlstundenEdit",
                             "fiktiveBMGedit"})
        felder.TextSetzen(feld, "0,00");
}

bool AmpfgAlteGruppeZulaessig(const FeldSpeicher& felder) {
    return IstEines(felder.Text("BeitragsgruppeComboBox"),
                             {"N23a", "D3u", "A3lu", "A3u", "A1",  "J1",   "A1l", "J1l", "D1",  "D1p",
                              "D3pu", "Y1", "Y1p",  "L1r", "M1r", "J1r",  "Y1r", "N21r", "S21r", "A11l",
                              "A11",  "A8y", "A3y", "A8v", "A3v", "D8l",  "D3l", "D8b", "D3b", "D8w",
                              "D7l",  "D4l", "A3z", "A3x", "D3z", "D3x",  "D3j", "D3w"});
}

// In mBGM mode, the old-group answer is replaced: the reduction is allowed unless the trimmed code
// is in the list, or any of A10_CB to A14_CB is ticked.
bool AmpfgMinderungZulaessig(const FeldSpeicher& felder) {
    bool ergebnis = AmpfgAlteGruppeZulaessig(felder);
    if (MbgmModusAktiv()) {
        ergebnis = !IstEines(Getrimmt(felder.Text("mBSGRedit")),
                             {"B511", "B160", "B161", "B142", "B144", "B146", "B140", "B135", "B110", "B060",
                              "B061", "B030", "B040", "B042", "B028", "B010"});
        if (felder.Angekreuzt("A10_CB") || felder.Angekreuzt("A12_CB") || felder.Angekreuzt("A13_CB") ||
            felder.Angekreuzt("A14_CB"))
            ergebnis = false;
    }
    return ergebnis;
}

}  // namespace qz
