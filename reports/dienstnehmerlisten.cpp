/*
 * Writes four reports from the employee file alone. Each report reads the whole file through
 * PersonalLesen, writes one block per employee to a fresh Berichtsdatei and closes it at the end.
 * Shared helpers format the name, the postcode with the place, amounts nine characters wide, the
 * social-position line, remarks split over two lines, and the insurance number with the birth
 * date. An erster flag marks the first block: the data and address reports put a form feed before
 * every later block, and the two lists write their title only before the first.
 */
#include "reports/dienstnehmerlisten.h"

#include <optional>
#include <vector>

#include "data/aktueller_dienstgeber.h"
#include "data/personaldatei.h"
#include "data/satzdatei.h"
#include "editions/edition.h"
#include "reports/berichtsrahmen.h"
#include "ui/dialogs.h"

namespace qz {

namespace {

// A remark longer than this is cut after 50 characters and continued on a second line.
constexpr std::size_t kBemerkungEineZeile = 50;

// Nine characters with two decimals, used for every amount in these reports.
std::string Betrag(long double wert) { return BetragSpalte(wert, 9, 2); }

std::string Name(const Personalsatz& p) { return p.FamName + " " + p.Vorname; }

// The postcode always takes a four-character column ahead of the place.
std::string PlzOrt(const Personalsatz& p) { return ZahlSpalte(p.PLZ, 4) + " " + p.Ort; }

void BemerkungSchreiben(Berichtsdatei& aus, std::string_view label, std::string_view bemerkung) {
    for (const std::string& z : BemerkungZeilen(label, bemerkung)) aus.Zeile(z);
}

// The employee file, read after probing it under both names. When it is not
// available the report is closed as it stands (with an empty line first when
// `leerzeile`), the user is told, and the report ends without being shown
// (ui::StillerAbbruch).
std::optional<std::vector<Personalsatz>> PersonalLesen(Berichtsdatei& aus, std::string_view base,
                                                       std::string_view suffix, bool leerzeile = false) {
    // Only a file that is not Verfuegbar leads to the message. The report is closed first, so it
    // keeps what was written up to here (at most the optional empty line).
    if (const Dateipruefung pruefung = BerichtsdateienPruefen(base, suffix); pruefung != Dateipruefung::Verfuegbar) {
        if (leerzeile) aus.Zeile();
        aus.Schliessen();
        DateipruefungMelden(pruefung);
    }
    // The file read is the same base and suffix that was just probed.
    return PersonalsaetzeLesen(Satzdateiname(base, suffix));
}

}  // namespace

std::string SozialeStellungZeile(std::int32_t stellung) {
    // The code is written one character wide. For example, 5 gives "5 = " with nothing after it.
    std::string z = "Soziale Stellung:     " + ZahlSpalte(stellung, 1) + " = ";
    switch (stellung) {
        case 1: z += "Lehrling"; break;
        case 2: z += "Arbeiter"; break;
        case 3: z += "Angestellter"; break;
        default: break;
    }
    return z;
}

std::vector<std::string> BemerkungZeilen(std::string_view label, std::string_view bemerkung) {
    // Exactly 50 characters still fit on one line. With 51, the first line carries 50 characters
    // and "-", and the second line carries the last character.
    if (bemerkung.size() <= kBemerkungEineZeile) return {std::string(label) + std::string(bemerkung)};
    // The continuation is always indented 22 blanks, whatever the label's length, so it lines up
    // only under 22-character labels.
    return {std::string(label) + std::string(bemerkung.substr(0, kBemerkungEineZeile)) + "-",
            std::string(22, ' ') + std::string(bemerkung.substr(kBemerkungEineZeile))};
}

std::string SvNrGeburtsdatum(std::string_view svNr) {
    std::string nr(svNr);
    // A number shorter than 10 is padded with blanks so every substr below stays in range.
    // substr(10) then yields nothing after the final blank.
    if (nr.size() < 10) nr.resize(10, ' ');
    return nr.substr(0, 4) + " / " + nr.substr(4, 2) + "." + nr.substr(6, 2) + "." + nr.substr(8, 2) + " " +
           nr.substr(10);
}

void DienstnehmerDatenBericht(std::string_view base, std::string_view suffix) {
    Berichtsdatei aus;
    const auto personal = PersonalLesen(aus, base, suffix);
    if (!personal) return;
    // The previous year's form changes several labels. mBGM mode applies only with the current
    // form.
    const bool vorjahresform = !AktuelleEdition().berichtsformAktuell;
    const bool mbgm = !vorjahresform && MbgmModus();
    bool erster = true;
    for (const Personalsatz& p : *personal) {
        // Every employee after the first starts a new page through a form feed.
        if (!erster) aus.Text("\f");
        erster = false;
        aus.Zeile("DIENSTNEHMER-DATEN von " + AktuellerDienstgeber);
        aus.Zeile("Personal-Nr:          " + std::to_string(p.PersonalNr));
        aus.Zeile(std::string(73, '-'));
        aus.Zeile("Anschrift:            " + Name(p));
        aus.Zeile(std::string(22, ' ') + p.Strasse);
        aus.Zeile(std::string(22, ' ') + PlzOrt(p));
        aus.Zeile();
        aus.Zeile("Telefon:              " + p.Telefon);
        aus.Zeile();
        aus.Zeile("Versicherungsdaten:");
        if (vorjahresform) {
            aus.Zeile("      SV-Nr:          " + p.SVNr);
            aus.Zeile("      BeitragsGr.:    " + p.Beitragsgruppe);
        } else {
            aus.Zeile(" SV-Nummer:           " + p.SVNr);
            // In mBGM mode the employment group takes the place of the contribution group.
            aus.Zeile(mbgm ? " Beschäftigtengruppe: " + p.mBSGR : " Beitragsgruppe:      " + p.Beitragsgruppe);
        }
        aus.Zeile();
        aus.Zeile(SozialeStellungZeile(p.SozialeStellung));
        aus.Zeile();
        aus.Zeile("Bezüge:");
        aus.Zeile("      Gehalt:         " + Betrag(p.Gehalt));
        aus.Zeile("      Stundenlohn:    " + Betrag(p.UeberstdSatz));
        aus.Zeile("      Sonst.Bezüge:   " + Betrag(p.Zulage));
        aus.Zeile("      Sachbezüge:     " + Betrag(p.Sachbezuege));
        BemerkungSchreiben(aus, "      Bemerkung:      ", p.Bemerkungen);
        aus.Zeile();
        aus.Zeile("Sonstiges:");
        aus.Zeile("      BIC (BLZ/Bank): " + p.Bank);
        aus.Zeile("      IBAN (Konto):   " + p.BankKtoNr);
        aus.Zeile("      Familienstand:  " + p.FamStand);
        aus.Zeile("      Landeskennz.:   " + p.Staat);
        aus.Zeile("      Beruf:          " + p.Beruf);
        aus.Zeile((vorjahresform ? "      Ein/Austritt:   " : "      Info Ein/Austr: ") + p.EinAustrittsDatum);
        aus.Zeile();
        aus.Zeile("Urlaubsanspruch:   " + Betrag(p.UrlaubsAnspruch) + " Tage");
        aus.Zeile(std::string(73, '-'));
    }
    aus.Schliessen();
}

void LohnGehaltslisteBericht(std::string_view base, std::string_view suffix) {
    Berichtsdatei aus;
    const auto personal = PersonalLesen(aus, base, suffix);
    if (!personal) return;
    bool erster = true;
    for (const Personalsatz& p : *personal) {
        // The title is written once, before the first employee, so an employee file with no
        // records gives an empty report.
        if (erster) aus.Zeile("LOHN-GEHALTSLISTE von " + AktuellerDienstgeber);
        erster = false;
        aus.Zeile(std::string(73, '-'));
        aus.Zeile("Personal-Nr:          " + std::to_string(p.PersonalNr));
        aus.Zeile("Dienstnehmer:         " + Name(p));
        aus.Zeile(SozialeStellungZeile(p.SozialeStellung));
        // The label tells whether the Gehalt field holds an hourly wage or a salary.
        aus.Zeile((p.BezugStundenlohn ? "   Std-Lohn:          " : "   Gehalt:            ") + Betrag(p.Gehalt));
        aus.Zeile("   Überstd-Satz       " + Betrag(p.UeberstdSatz));
        aus.Zeile("   Sonst.Bezüge:      " + Betrag(p.Zulage));
        aus.Zeile("   Sachbezüge:        " + Betrag(p.Sachbezuege));
        BemerkungSchreiben(aus, "   Bemerkung:         ", p.Bemerkungen);
        aus.Zeile();
    }
    aus.Schliessen();
}

void DienstnehmerAdressenBericht(std::string_view base, std::string_view suffix) {
    Berichtsdatei aus;
    const auto personal = PersonalLesen(aus, base, suffix);
    if (!personal) return;
    bool erster = true;
    for (const Personalsatz& p : *personal) {
        if (!erster) aus.Text("\f");
        erster = false;
        // Nine empty lines come before the address on every page.
        for (int i = 0; i < 9; ++i) aus.Zeile();
        aus.Zeile("   " + p.Vorname + " " + p.FamName);
        aus.Zeile("   " + p.Strasse);
        aus.Zeile("   " + PlzOrt(p));
    }
    aus.Schliessen();
}

void DienstnehmerGeburtsdatenBericht(std::string_view base, std::string_view suffix) {
    Berichtsdatei aus;
    // Only this report asks for the empty line, so it alone holds one line when the file is
    // missing.
    const auto personal = PersonalLesen(aus, base, suffix, true);
    if (!personal) return;
    bool erster = true;
    for (const Personalsatz& p : *personal) {
        if (erster) aus.Zeile("DIENSTNEHMER-GEBURTSDATEN von " + AktuellerDienstgeber);
        erster = false;
        aus.Zeile(std::string(94, '-'));
        aus.Zeile("Personal-Nr:         " + std::to_string(p.PersonalNr));
        aus.Zeile("Dienstnehmer:        " + Name(p));
        aus.Zeile("SV-Nr / Geburtsdatum " + SvNrGeburtsdatum(p.SVNr));
    }
    // This empty line ends the list in every case, even when no employee was read.
    aus.Zeile();
    aus.Schliessen();
}

}  // namespace qz
