/*
 * Builds the insured-person notice panel on a host form and keeps its fields in line with the
 * chosen record kind. The constructor lays out edits, code lists, today buttons and the days
 * sub-panel. It records in zugehoerig_ the captions, notes and buttons of each field code, so
 * Verbergen and Zeigen treat a field together with them. Picking a list entry writes its code into
 * a read-only edit; that edit's OnChange recolours dependent fields, and the kind's edit runs
 * DN_SatzartChange. VersichertenmeldungSpeichern stores the kFelder values as one semicolon line,
 * and BitBtn2Click saves the employee and writes the notice file.
 */
#include "elda/versichertenmeldung.h"

#include <algorithm>

#include "core/clock.h"
#include "core/files.h"
#include "core/helpers.h"
#include "core/numconv.h"
#include "editions/edition.h"
#include "elda/versichertenmeldung_vm.h"
#include "elda/versichertenmeldung_vr.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace qz {

namespace {

// Their order is the column order of the line VersichertenmeldungSpeichern writes. Names ending in
// "_CB" are check boxes and are stored as 0 or 1; all others are edits read by name.
constexpr std::array<const char*, 42> kFelder = {
    "Testdaten_CB", "ADAT", "FNA1", "FNA2",    "AKGR", "STSL", "RDAT",    "GEGC", "GEGT", "VWVC", "VWVT",
    "BETL",         "ZUGE", "LVDA", "LBDA",    "TAMO_CB", "BETR", "ABEZ_CB", "SBZC_CB", "BTAG", "BSTD", "MALU_CB",
    "BGMA",         "BKFZ", "BPLZ", "BORT",    "EBSV", "AGRD", "SAGR",    "KEAB", "KEBI", "UEAB", "UEBI",
    "TAGE",         "E1LJ", "BUAK_CB", "ERTG", "NSGA", "NSGE", "BVAB",    "BVEN", "AABG_CB",
};

// ComboBoxChange keeps the first two characters of the picked entry as the code, e.g. "M6
// Änderungsmeldung" gives "M6", the code Satzartregeln looks for.
const std::vector<std::string> kArtenMbgm = {
    "M3 Anmeldung", "M4 Abmeldung", "M6 Änderungsmeldung", "M8 Richtigstellung Anmeldung",
    "M9 Richtigstellung Abmeldung", "S3 Storno Anmeldung", "S4 Storno Abmeldung"};
// Standard kinds: "03 Anmeldung" gives the code "03". Kinds 05 and 15 also change how ADATExit
// treats the date.
const std::vector<std::string> kArten = {
    "03 Anmeldung", "04 Abmeldung", "05 Meldung fallweise Beschäftigter", "06 Änderungsmeldung",
    "08 Richtigstellung Anmeldung", "09 Richtigstellung Abmeldung", "13 Storno Anmeldung", "14 Storno Abmeldung",
    "15 Storno Meldung fallweise Beschäftigter", "16 Sonderzahlungsmeldung", "17 Storno Sonderzahlungsmeldung"};
// The code is the first two characters; GEGCChange makes the text field GEGT optional only for
// "99".
const std::vector<std::string> kGrundlagen = {
    "01 - EFZG", "02 - Angestelltengesetz", "03 - Gutsangestelltengesetz", "04 - Vertragsbedienstetengesetz",
    "05 - Journalistengesetz", "06 - Schauspielergesetz", "07 - Landarbeitsgesetz", "08 - Hausbesorgergesetz",
    "09 - Hausgehilfen- und Hausang.", "10 - Heimarbeitsgesetz", "11 - Berufsausbildungsgesetz",
    "12 - freier Dienstvertrag", "13 - Unterrichtspraktikum", "14 - Rechtspraktikantengesetz",
    "15 - Zahnärztlicher Lehrgang", "16 - Universitätsorganisationsg.", "17 - Wehrgesetz (WehrG)",
    "18 - Zivildienstgesetz", "19 - Studienr. Veterinärmedizin", "20 - § 9 ASVG",
    "21 - Bauarbeiter Urlaubs- und Abfertigungsg.", "22 - Sozialhilfeempfänger", "99 - andere Gesetze"};
// This is list 3, the only one whose code is a single character: "2 - verwandt" gives "2", which
// VWVCChange needs to make VWVT optional.
const std::vector<std::string> kVerwandtschaft = {"0 - nicht verwandt", "1 - verheir./eing.Partnerschaft",
                                                  "2 - verwandt"};
// Used instead of kZugehoerigkeit only in the reduced mBGM notice (ListenFuellen).
const std::vector<std::string> kZugehoerigkeitMbgm = {
    "01 - Arbeiter", "02 - Angestellter", "03 - Arbeiterlehrling", "04 - Angestelltenlehrling", "05 - Beamte",
    "06 - Asylwerber", "07 - Zivildiener", "08 - Umschüler, Rehabilitanden – Arbeiter",
    "09 - Umschüler, Rehabilitanden – Angestellter", "10 - Mindestsicherung",
    "11 - Sonstige Personen ohne KV-Schutz"};
// ZUGEChange makes the apprenticeship dates optional for the codes "02" and "06".
const std::vector<std::string> kZugehoerigkeit = {
    "01 - Arbeiter(in)", "02 - Arbeiterlehrling", "03 - Ferialarbeiter(in)", "05 - Angestellte(r)",
    "06 - Angestelltenlehrling", "07 - Ferialangestellte(r)", "08 - Ferialpraktikant(in)",
    "09 - pensionsversicherungsfrei", "10 - Gehilfe(in)", "11 - Kraftfahrer(in)", "12 - Vertreter(in)",
    "13 - Alppersonal", "14 - Entwicklungshelfer(in)", "15 - Vorstandsmitglied", "16 - Geschäftsführer(in)",
    "17 - Ladner(in)", "18 - Krankenpfl.schül.mit Entgelt", "19 - Krankenpfl.schül.ohne Entgelt",
    "20 - Dienstnehmer mit SZ-Pauschale", "21 - Asylwerber(in)", "22 - Sozialhifeempfänger(in)",
    "23 - Beamter(in)", "24 - Witwe/Waise"};
// The base list of leaving reasons; Abmeldegruende overlays the edition's entries. AGRDChange
// makes the text SAGR optional only for the code "00".
const std::vector<std::string> kAbmeldegruende = {
    "01 - Kündigung durch den Dienstgeber", "02 - Kündigung durch den Dienstnehmer",
    "03 - Einvernehmliche Lösung", "04 - Zeitablauf", "05 - Berechtigter vorzeitiger Austritt",
    "06 - Fristlose Entlassung", "07 - Karenz nach MSchG / VKG", "08 - Präsenzdienstleistung im Bundesheer",
    "09 - Zivildienst", "10 - Pragmatisierung", "11 - Länger als 1 Monat währ. unbez. Urlaub", "12 - Ummeldung",
    "13 - Tod des Dienstnehmers", "14 - Änderung der SV-Pflicht", "15 - Truppenübung", "16 - Pensionierung",
    "17 - Ende freier Dienstvertrag gemäß § 4 Abs. 4 ASVG", "18 - Enthebung von der Gerichtspraxis",
    "19 - Unterbrechung der Gerichtspraxis", "20 - Entlassung aus der Bundesbetreuung",
    "21 - Kündigung durch den Dienstnehmer während einer Elternteilzeit nach dem MSchG oder VKG",
    "22 - Unberechtigter vorzeitiger Austritt", "23 - Bildungskarenz gemäß § 11 AVRAG",
    "24 - Vorzeitiger Austritt gemäß § 25 IO durch Dienstnehmer",
    "25 - Kündigung gemäß § 25 IO durch Insolvenzverwalter/in", "27 - Kündigung gemäß § 25 IO durch Dienstgeber",
    "29 - SV-Ende – Beschäftigung aufrecht", "30 - Lösung in der Probezeit durch Dienstgeber",
    "31 - Pflegekarenz (interner SV-Abmeldegrund)", "32 - Bildungskarenz gem. § 12 AVRAG",
    "33 - Familienhospizkarenz (für Neugewährungen ab 2014) (interner SV-Abmeldegrund)",
    "34 - Lösung in der Probezeit durch Dienstnehmer",
    "00 - sonstiger Grund mit Ende des Beschäftigungsverhältnisses"};

}  // namespace

// Each edition entry replaces every base entry with the same two-character code, so its text wins
// but its position stays. An edition entry whose code is not in the base list is not added. If two
// edition entries share a code, the later one is kept, because the second compares against the
// first's text, which has the same prefix.
std::vector<std::string> Abmeldegruende() {
    std::vector<std::string> gruende = kAbmeldegruende;
    for (const std::string& abweichend : AktuelleEdition().abmeldegruendeAbweichend) {
        for (std::string& g : gruende)
            if (g.compare(0, 2, abweichend, 0, 2) == 0) g = abweichend;
    }
    return gruende;
}

namespace {

// Puts an empty entry first, so index 0 means nothing chosen; VersichertenmeldungVorbelegen
// selects exactly that entry.
void ListeSetzen(ui::ComboBox& liste, const std::vector<std::string>& eintraege) {
    std::vector<std::string> alle{""};
    alle.insert(alle.end(), eintraege.begin(), eintraege.end());
    liste.Items().Assign(std::move(alle));
}

// Row height: row n lies at y = 28 + n * 24, e.g. row 7 at 196.
constexpr int kZeile = 24;
constexpr int kSpalte1 = 6;
constexpr int kSpalte2 = 318;
// Width of the caption column; the control starts 160 px right of the caption, and the caption
// itself gets 156.
constexpr int kBeschriftung = 160;
// Text fields are narrower than in the first column's free space.
constexpr int kTextBreite = 130;
// The code lists: narrow, and wide while they have the focus.
constexpr int kListeSchmal = 95;
// kListeBreitAbmeldung is wider for ComboBox5, whose leaving reasons are the longest texts.
constexpr int kListeBreit = 200;
constexpr int kListeBreitAbmeldung = 260;

// The edits whose text is emptied by the defaults (every notice edit but
// STSL and BKFZ, in the order of the panel's description).
constexpr std::array<const char*, 33> kLeereFelder = {
    "ADAT", "FNA1", "FNA2", "AKGR", "RDAT", "GEGC", "GEGT", "VWVC", "VWVT", "BETL", "ZUGE",
    "LVDA", "LBDA", "BETR", "BTAG", "BSTD", "BGMA", "BPLZ", "BORT", "EBSV", "AGRD", "SAGR",
    "KEAB", "KEBI", "UEAB", "UEBI", "TAGE", "E1LJ", "ERTG", "NSGA", "NSGE", "BVAB", "BVEN"};

}  // namespace

// Gives callers the same 42-name table the panel saves in.
const std::array<const char*, 42>& MeldungsdatenFelder() { return kFelder; }

// Needs more than three characters, so "_CB" on its own is not a check box name.
bool IstMeldungsCheckBox(std::string_view feld) {
    return feld.size() > 3 && feld.substr(feld.size() - 3) == "_CB";
}

// The employer and "_EldaVM_" together are cut to 21 characters. For example "ABC" gives
// "ABC_EldaVM_", and with staff number "17" the name is "ABC_EldaVM_17.DAT". A 15-character
// employer gives 23 characters, cut to 21, so the tail becomes "_EldaV".
std::string MeldungsdatenDateiName(std::string_view dienstgeber, std::string_view persNrText) {
    std::string vorn = std::string(dienstgeber) + "_EldaVM_";
    if (vorn.size() > 21) vorn.resize(21);
    return vorn + std::string(persNrText) + ".DAT";
}

// Semicolons separate the columns of the saved line, so a text "a;b" is stored as "a,b" and the
// column count stays 42.
std::string SemikolonErsetzen(std::string_view text) {
    std::string r(text);
    std::replace(r.begin(), r.end(), ';', ',');
    return r;
}

// Empty text and "0" both mean no date and give ""; any other text is rewritten through StrToDate
// and DateToStr.
std::string MeldungDatumNormieren(std::string_view text) {
    if (text.empty() || text == "0") return "";
    return DateToStr(StrToDate(text));
}

// The label sits 3 px lower to line up with a 21-high edit. AutoSize is off so that it keeps the
// given width. Registering it under the field code lets Verbergen hide it and Zeigen rename it.
ui::Label& Versichertenmeldungspanel::Beschriftung(const std::string& feld, const std::string& text, int x, int y,
                                                   int breite) {
    ui::Label& l = form.Add<ui::Label>("", {x, y + 3, breite, 14}, DnEldaPanel, text);
    l.SetAutoSize(false);
    zugehoerig_.emplace_back(feld, &l);
    return l;
}

// The edit carries the field code as its name, which Feld and form.Get use to find it later.
ui::Edit& Versichertenmeldungspanel::NeuesFeld(const std::string& name, const std::string& beschriftung, int x, int y,
                                               int breite, ui::Color farbe, const std::string& hinweis) {
    Beschriftung(name, beschriftung, x, y, kBeschriftung - 4);
    ui::Edit& e = form.Add<ui::Edit>(name, {x + kBeschriftung, y, breite, 21}, DnEldaPanel);
    e.SetColor(farbe);
    if (!hinweis.empty()) e.SetHint(hinweis);
    return e;
}

// The list is named ComboBoxN, while the read-only edit beside it carries the code name and shows
// the code that ComboBoxChange writes. The edit sits at x + 259, just right of the 95-wide list.
// Only the caption and list are registered, but Verbergen(code) hides the edit by its name.
ui::ComboBox& Versichertenmeldungspanel::NeueListe(const std::string& name, const std::string& code,
                                                   const std::string& beschriftung, int x, int y) {
    Beschriftung(code, beschriftung, x, y, kBeschriftung - 4);
    ui::ComboBox& c = form.Add<ui::ComboBox>(name, {x + kBeschriftung, y, kListeSchmal, 21}, DnEldaPanel);
    c.SetStyle(ui::ComboStyle::DropDownList);
    c.SetColor(kMeldungPflicht);
    zugehoerig_.emplace_back(code, &c);
    ui::Edit& e = form.Add<ui::Edit>(code, {x + kBeschriftung + 99, y, 30, 21}, DnEldaPanel);
    e.SetReadOnly(true);
    e.SetColor(kMeldungEntfaellt);
    return c;
}

// Without a caption the box starts at x and is 170 wide; with one it sits in the control column
// and is 150 wide. The box itself is not registered; Verbergen finds it by name.
ui::CheckBox& Versichertenmeldungspanel::NeueBox(const std::string& name, const std::string& beschriftung,
                                                 const std::string& text, int x, int y) {
    if (!beschriftung.empty()) Beschriftung(name, beschriftung, x, y, kBeschriftung - 4);
    const int links = beschriftung.empty() ? x : x + kBeschriftung;
    return form.Add<ui::CheckBox>(name, {links, y + 2, beschriftung.empty() ? 170 : 150, 17}, DnEldaPanel, text);
}

// Placed right of an 80-wide date edit. The field is looked up by name at click time, so the
// lambda keeps only the name.
void Versichertenmeldungspanel::HeuteKnopf(const std::string& name, const std::string& feld, int x, int y) {
    ui::Button& b = form.Add<ui::Button>(name, {x + kBeschriftung + 84, y, 40, 21}, DnEldaPanel, "heute");
    zugehoerig_.emplace_back(feld, &b);
    b.OnClick = [this, feld](ui::Control&) { HeuteClick(Feld(feld)); };
}

// NeueListe uses form, DnEldaPanel and zugehoerig_, so those members must be initialised before
// ComboBox1 to ComboBox5. Member initialisation follows declaration order, so they must also be
// declared before the lists.
Versichertenmeldungspanel::Versichertenmeldungspanel(ui::Form& f)
    : form(f),
      DnEldaPanel(f.Add<ui::Panel>("DnEldaPanel", {342, 32, 638, 532})),
      TitelLabel(f.Add<ui::Label>("DnEldaTitelLabel", {6, 4, 300, 18}, DnEldaPanel, " Versicherten-Meldung")),
      Label103(f.Add<ui::Label>("Label103", {610, 4, 22, 18}, DnEldaPanel, " X ")),
      ComboBox1(NeueListe("ComboBox1", "DN_Satzart", "Art der Meldung:", kSpalte1, 28)),
      ComboBox2(NeueListe("ComboBox2", "GEGC", "Gesetzl. Grundlage Code", kSpalte1, 28 + 7 * kZeile)),
      ComboBox3(NeueListe("ComboBox3", "VWVC", "Verwantsch.Verhältnis Code", kSpalte1, 28 + 9 * kZeile)),
      ComboBox4(NeueListe("ComboBox4", "ZUGE", "Zugehörigkeit", kSpalte1, 28 + 12 * kZeile)),
      ComboBox5(NeueListe("ComboBox5", "AGRD", "Abmeldegrund Code", kSpalte2, 28 + 8 * kZeile)),
      BitBtn2(f.Add<ui::Button>("BitBtn2", {kSpalte2, 28 + 20 * kZeile - 2, 190, 24}, DnEldaPanel,
                                "[Daten für ELDA erstellen]")),
      Button28(f.Add<ui::Button>("Button28", {kSpalte2 + 200, 28 + 20 * kZeile - 2, 90, 24}, DnEldaPanel,
                                 "Schließen")),
      TagePanel(f.Add<ui::Panel>("TagePanel", {72, 146, 369, 329}, DnEldaPanel)) {
    // The panel stays hidden until Zeigen.
    DnEldaPanel.Hide();
    DnEldaPanel.SetColor(ui::clBtnFace);
    TitelLabel.SetFontStyle(true);
    Label103.SetFontColor(ui::clWhite);
    Label103.SetColor(ui::clRed);
    // Schliessen is an optional callback: both the red X and the close button do nothing while it
    // is empty.
    Label103.OnClick = [this](ui::Control&) { if (Schliessen) Schliessen(); };
    Button28.OnClick = [this](ui::Control&) { if (Schliessen) Schliessen(); };
    BitBtn2.SetKind(ui::ButtonKind::Bit);
    BitBtn2.OnClick = [this](ui::Control&) { BitBtn2Click(); };
    // The kind's code edit came from NeueListe. Its OnChange is what runs DN_SatzartChange
    // whenever ComboBoxChange writes a new kind.
    ui::Edit& satzart = Feld("DN_Satzart");
    satzart.SetWidth(28);
    satzart.OnChange = [this](ui::Control&) { DN_SatzartChange(); };

    const ui::Color gelb = kMeldungPflicht;
    const ui::Color weiss = kMeldungOptional;
    const ui::Color grau = kMeldungEntfaellt;
    const std::string datumHinweis = "Format: TT.MM.JJJJ";
    // For example y(1) = 52 and y(20) = 508.
    auto y = [](int zeile) { return 28 + zeile * kZeile; };

    // First column.
    NeuesFeld("ADAT", "An/Abmeld/Änd.-Datum", kSpalte1, y(1), 80, gelb, "TT.MM.JJJJ  (Entgeltanspruch)");
    HeuteKnopf("Button15", "ADAT", kSpalte1, y(1));
    NeuesFeld("RDAT", "Richtiges An/Abmeldedatum", kSpalte1, y(2), 80, weiss, datumHinweis);
    HeuteKnopf("Button14", "RDAT", kSpalte1, y(2));
    NeuesFeld("FNA1", "früherer Fam-Name 1", kSpalte1, y(3), kTextBreite, weiss);
    NeuesFeld("FNA2", "früherer Fam-Name 2", kSpalte1, y(4), kTextBreite, weiss);
    NeuesFeld("AKGR", "Akad. Grad, Titel", kSpalte1, y(5), kTextBreite, weiss);
    NeuesFeld("STSL", "Staatsangehörigkeit", kSpalte1, y(6), 40, gelb);
    // The note is registered under STSL so that hiding STSL hides it too.
    zugehoerig_.emplace_back(
        "STSL", &form.Add<ui::Label>("", {kSpalte1 + kBeschriftung + 46, y(6) + 3, 100, 14}, DnEldaPanel,
                                     "AUT = Österr."));
    NeuesFeld("GEGT", "Gesetzl. Grundlage Text", kSpalte1, y(8), kTextBreite, grau);
    NeuesFeld("VWVT", "Verwantsch.Verhältnis Text", kSpalte1, y(10), kTextBreite, grau);
    NeuesFeld("BETL", "Beteiligung", kSpalte1, y(11), kTextBreite, weiss, "Art und Höhe (z.B.: Teilhaber 25 %)");
    NeuesFeld("LVDA", "Lehrzeitdatum von", kSpalte1, y(13), 80, grau, datumHinweis);
    HeuteKnopf("Button16", "LVDA", kSpalte1, y(13));
    NeuesFeld("LBDA", "Lehrzeitdatum bis", kSpalte1, y(14), 80, grau, datumHinweis);
    HeuteKnopf("Button17", "LBDA", kSpalte1, y(14));
    NeuesFeld("E1LJ", "Ende 1. Lehrjahr", kSpalte1, y(15), 80, weiss, datumHinweis);
    HeuteKnopf("Button23", "E1LJ", kSpalte1, y(15));
    NeueBox("TAMO_CB", "Tabakmonopolgesetz", "z.B. Trafik od. TabMG ", kSpalte1, y(16));
    NeuesFeld("BETR", "Gesamtentgelt (btto+Sachb)", kSpalte1, y(17), 80, gelb);
    NeueBox("ABEZ_CB", "", "Zeitlohn (zeitlich begrenzt)", kSpalte1, y(18));
    NeueBox("SBZC_CB", "", "Sachbezug", kSpalte1, y(19));
    // AECD is read-only and hidden; DN_SatzartChange alone fills it.
    NeuesFeld("AECD", "Änderungscode", kSpalte1, y(20), 80, weiss);
    Feld("AECD").SetReadOnly(true);
    Verbergen("AECD");

    // Second column.
    NeuesFeld("BTAG", "Tage pro Woche", kSpalte2, y(0), 30, gelb);
    NeuesFeld("BSTD", "Stunden pro Woche", kSpalte2, y(1), 50, gelb);
    zugehoerig_.emplace_back(
        "BSTD", &form.Add<ui::Label>("", {kSpalte2 + kBeschriftung + 54, y(1) + 3, 104, 14}, DnEldaPanel,
                                     "(1/4 Stunde = 0025)"));
    NeueBox("MALU_CB", "Malus", "", kSpalte2, y(2));
    NeuesFeld("BGMA", "BG für Malus", kSpalte2, y(3), 80, weiss);
    NeuesFeld("BKFZ", "Beschäftigungsort Int. KFZ-K.", kSpalte2, y(4), 30, gelb);
    zugehoerig_.emplace_back(
        "BKFZ", &form.Add<ui::Label>("", {kSpalte2 + kBeschriftung + 36, y(4) + 3, 110, 14}, DnEldaPanel,
                                     "A = Österreich"));
    NeuesFeld("BPLZ", "Besch.Ort Postleitzahl", kSpalte2, y(5), 60, weiss);
    NeuesFeld("BORT", "Beschäftigungsort Ort", kSpalte2, y(6), kTextBreite, weiss);
    NeuesFeld("EBSV", "Ende Beschäftig. Datum", kSpalte2, y(7), 80, gelb, "TT.MM.JJJJ (arbeitsrechtlich)");
    HeuteKnopf("Button18", "EBSV", kSpalte2, y(7));
    NeuesFeld("SAGR", "Abmeldegrund Text", kSpalte2, y(9), kTextBreite, grau);
    NeuesFeld("KEAB", "Kündigungsentschäd. ab", kSpalte2, y(10), 80, weiss, datumHinweis);
    HeuteKnopf("Button19", "KEAB", kSpalte2, y(10));
    NeuesFeld("KEBI", "Kündigungsentschäd. bis", kSpalte2, y(11), 80, weiss, datumHinweis);
    HeuteKnopf("Button20", "KEBI", kSpalte2, y(11));
    NeuesFeld("UEAB", "Urlaubsersatzleistung ab", kSpalte2, y(12), 80, weiss, datumHinweis);
    HeuteKnopf("Button21", "UEAB", kSpalte2, y(12));
    NeuesFeld("UEBI", "Urlaubsersatzleistung bis", kSpalte2, y(13), 80, weiss, datumHinweis);
    HeuteKnopf("Button22", "UEBI", kSpalte2, y(13));
    NeuesFeld("TAGE", "Tage fallw. Besch. / Zeitlohn", kSpalte2, y(14), 80, grau);
    Feld("TAGE").SetReadOnly(true);
    {
        // Opens the days sub-panel; registered under TAGE so that it is hidden along with the
        // field.
        ui::Button& b = form.Add<ui::Button>("Button10", {kSpalte2 + kBeschriftung + 84, y(14), 74, 21},
                                             DnEldaPanel, "Eingabe Tage ...");
        b.OnClick = [this](ui::Control&) { Button10Click(); };
        ui::Font klein = b.GetFont();
        klein.size = 7;
        b.SetFont(klein);
        zugehoerig_.emplace_back("TAGE", &b);
    }
    NeuesFeld("NSGA", "Nacht-Schwerarb. Anfang", kSpalte2, y(15), 80, weiss, datumHinweis);
    HeuteKnopf("Button24", "NSGA", kSpalte2, y(15));
    NeuesFeld("NSGE", "Nacht-Schwerarb. Ende", kSpalte2, y(16), 80, weiss, datumHinweis);
    HeuteKnopf("Button25", "NSGE", kSpalte2, y(16));
    NeuesFeld("BVAB", "Betr. Vorsorgebeitr. ab", kSpalte2, y(17), 80, weiss, datumHinweis);
    HeuteKnopf("Button26", "BVAB", kSpalte2, y(17));
    NeuesFeld("BVEN", "Betr. Vorsorgebeitr. Ende", kSpalte2, y(18), 80, weiss, datumHinweis);
    HeuteKnopf("Button27", "BVEN", kSpalte2, y(18));
    NeueBox("BUAK_CB", "", "Bauarbeiter Urlaubskasse", kSpalte2, y(19));
    // Narrowed from 170 to 150 so that AABG_CB fits 156 px to its right on the same row.
    Box("BUAK_CB").SetWidth(150);
    {
        ui::CheckBox& b = form.Get<ui::CheckBox>("BUAK_CB");
        // Placed relative to BUAK_CB, so moving that box moves this one when the panel is built.
        ui::CheckBox& aabg = form.Add<ui::CheckBox>("AABG_CB", {b.Left() + 156, b.Top(), 120, 17}, DnEldaPanel,
                                                    "Auflösungsabgabe");
        ui::Label& frage = form.Add<ui::Label>("Label192", {aabg.Left() + 124, aabg.Top(), 24, 14}, DnEldaPanel, "(?)");
        // The "(?)" label belongs to AABG_CB, so hiding AABG_CB hides it.
        zugehoerig_.emplace_back("AABG_CB", &frage);
        frage.OnClick = [](ui::Control&) { Dialog().Meldung(AufloesungsabgabeHinweis()); };
    }
    // The days dialog: the days of a casual employment, or the number of
    // time-wage days.
    TagePanel.Hide();
    form.Add<ui::Label>("", {8, 8, 350, 14}, TagePanel,
                        " Bei fallweiser Beschäft. haken Sie bitte jeden Kalendertag an: ");
    // The 31 boxes form a grid of 7 columns, 50 px apart, with rows 24 px apart. Day 8, for
    // example, lands in column 0, row 1, at x 12, y 54. Their two-digit texts are what
    // Button12Click joins into TAGE.
    for (int tag = 1; tag <= 31; ++tag) {
        const std::string text = (tag < 10 ? "0" : "") + std::to_string(tag);
        form.Add<ui::CheckBox>("CheckBox" + std::to_string(tag),
                               {12 + ((tag - 1) % 7) * 50, 30 + ((tag - 1) / 7) * 24, 44, 17}, TagePanel, text);
    }
    form.Add<ui::Label>("", {8, 160, 300, 14}, TagePanel, " Bei Zeitlohn geben Sie bitte die Anzahl der Tage ein: ");
    // At most two digits, enough for a day count up to 99.
    form.Add<ui::Edit>("AnzTageEdit", {310, 156, 30, 21}, TagePanel).SetMaxLength(2);
    form.Add<ui::Button>("Button13", {342, 156, 21, 21}, TagePanel, "X").OnClick = [this](ui::Control&) {
        Button13Click();
    };
    form.Add<ui::Button>("Button12", {100, 290, 80, 25}, TagePanel, "OK").OnClick = [this](ui::Control&) {
        Button12Click();
    };
    form.Add<ui::Button>("Button11", {190, 290, 80, 25}, TagePanel, "Beenden").OnClick = [this](ui::Control&) {
        Button11Click();
    };

    // ERTG shares row 20 of the first column with AECD and is hidden too.
    NeuesFeld("ERTG", "Werktage Ersatzleistung", kSpalte1, y(20), 40, weiss, "Urlaubstage abgerundet");
    Verbergen("ERTG");
    form.Add<ui::CheckBox>("Testdaten_CB", {430, 5, 140, 17}, DnEldaPanel, "ELDA Testdaten")
        .SetHint("zur Test-Übermittlung erstellen");

    // The captions and notes in a smaller font, so that the long ones fit.
    for (auto& [feld, control] : zugehoerig_) {
        if (!dynamic_cast<ui::Label*>(control)) continue;
        ui::Font klein = control->GetFont();
        klein.size = 7;
        control->SetFont(klein);
    }

    // Initial values as the panel is designed.
    Feld("STSL").SetText("AUT");
    Feld("BKFZ").SetText("A");
    Feld("BETR").SetText("0,00");
    Feld("BTAG").SetText("0");
    Feld("BSTD").SetText("0,00");
    Feld("BGMA").SetText("0,00");
    Feld("ERTG").SetText("0");

    // Handlers.
    Feld("GEGC").OnChange = [this](ui::Control&) { GEGCChange(); };
    Feld("VWVC").OnChange = [this](ui::Control&) { VWVCChange(); };
    Feld("ZUGE").OnChange = [this](ui::Control&) { ZUGEChange(); };
    Feld("AGRD").OnChange = [this](ui::Control&) { AGRDChange(); };
    ui::ComboBox* listen[] = {&ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4, &ComboBox5};
    // i is captured by value and passed 1-based, matching the list numbers ComboBoxChange expects.
    for (int i = 0; i < 5; ++i) listen[i]->OnChange = [this, i](ui::Control&) { ComboBoxChange(i + 1); };
    // The code lists are wider while they have the focus, so that their
    // texts can be read; one that would then reach over the panel's right
    // edge moves left meanwhile.
    for (int i = 1; i < 5; ++i) {
        ui::ComboBox* liste = listen[i];
        const int breit = liste == &ComboBox5 ? kListeBreitAbmeldung : kListeBreit;
        const int links = liste->Left();
        ui::Panel* panel = &DnEldaPanel;
        liste->OnEnter = [liste, breit, links, panel](ui::Control&) {
            // The panel width is read on each entry, not when the handler is set up.
            liste->SetBounds(std::min(links, panel->Width() - breit - 4), liste->Top(), breit, liste->Height());
            liste->BringToFront();
        };
        // Restores the remembered left edge and the narrow width, so a list that moved left
        // returns.
        liste->OnExit = [liste, links](ui::Control&) {
            liste->SetBounds(links, liste->Top(), kListeSchmal, liste->Height());
        };
    }
    // Text fields lose their semicolons when left, so a saved line keeps its columns.
    for (const char* name : {"FNA1", "FNA2", "AKGR", "STSL", "GEGT", "VWVT", "BETL", "BKFZ", "BPLZ", "BORT", "SAGR"})
        Feld(name).OnExit = [this](ui::Control& c) { TextfeldExit(static_cast<ui::Edit&>(c)); };
    // Dates are normalised on exit; "0" or empty clears the field.
    for (const char* name : {"RDAT", "LVDA", "LBDA", "EBSV", "KEAB", "KEBI", "UEAB", "UEBI", "E1LJ", "NSGA", "NSGE",
                             "BVAB", "BVEN"})
        Feld(name).OnExit = [this](ui::Control& c) { DatumExit(static_cast<ui::Edit&>(c)); };
    // ADAT has its own rule because of the 00 day of casual employment.
    Feld("ADAT").OnExit = [this](ui::Control&) { ADATExit(); };
    // Amounts are rewritten with two decimals, e.g. the defaults "0,00".
    for (const char* name : {"BETR", "BSTD", "BGMA"})
        Feld(name).OnExit = [this](ui::Control& c) { BetragExit(static_cast<ui::Edit&>(c)); };
    // Day counts keep only their digits.
    for (const char* name : {"BTAG", "ERTG"})
        Feld(name).OnExit = [this](ui::Control& c) { ZiffernExit(static_cast<ui::Edit&>(c)); };
}

// Hides the named control and every control registered under that name, e.g. for "GEGC" the code
// edit, its caption and ComboBox2.
void Versichertenmeldungspanel::Verbergen(const std::string& name) {
    form.Get<ui::Control>(name).Hide();
    for (auto& [feld, control] : zugehoerig_)
        if (feld == name) control->Hide();
}

// The reduced lists are used only when the caller asks for mBGM and the edition reduces the
// notice; the other three lists are the same either way.
void Versichertenmeldungspanel::ListenFuellen(bool mbgm) {
    const bool reduziert = mbgm && AktuelleEdition().mbgmVersichertenmeldung;
    ListeSetzen(ComboBox1, reduziert ? kArtenMbgm : kArten);
    ListeSetzen(ComboBox2, kGrundlagen);
    ListeSetzen(ComboBox3, kVerwandtschaft);
    ListeSetzen(ComboBox4, reduziert ? kZugehoerigkeitMbgm : kZugehoerigkeit);
    ListeSetzen(ComboBox5, Abmeldegruende());
}

// Index 0 is the empty entry ListeSetzen puts first, or -1 for an empty list. Every "_CB" field is
// unticked, Testdaten_CB included. STSL and BKFZ get their defaults, while the other edits are
// emptied, the amounts too. The code edits are not in kLeereFelder.
void Versichertenmeldungspanel::VersichertenmeldungVorbelegen() {
    for (ui::ComboBox* liste : {&ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4, &ComboBox5})
        liste->SetItemIndex(liste->Items().Empty() ? -1 : 0);
    for (const char* name : kFelder)
        if (IstMeldungsCheckBox(name)) Box(name).SetChecked(false);
    Feld("STSL").SetText("AUT");
    Feld("BKFZ").SetText("A");
    for (const char* name : kLeereFelder) Feld(name).SetText("");
}

void Versichertenmeldungspanel::VersichertenmeldungSpeichern(std::string_view dienstgeber) {
    // The file name uses the host form's PersNrEdit, which this panel does not create.
    const std::string name = MeldungsdatenDateiName(dienstgeber, form.Get<ui::Edit>("PersNrEdit").Text());
    std::string zeile;
    // Each value is followed by ';', so a line of 42 values ends in a semicolon. A line whose
    // first three fields are unticked and empty starts "0;;;".
    for (const char* feld : kFelder) {
        if (IstMeldungsCheckBox(feld)) {
            zeile += Box(feld).Checked() ? "1" : "0";
        } else {
            zeile += SemikolonErsetzen(Feld(feld).Text());
        }
        zeile += ';';
    }
    // A failed write shows kMeldungSpeichernFehler instead of passing the exception on.
    try {
        DateiErsetzen(name, zeile);
    } catch (const std::exception&) {
        Dialog().Meldung(kMeldungSpeichernFehler);
    }
}

// Bounds are set again on each call. In the reduced mode the ZUGE caption is renamed; the
// dynamic_cast keeps ComboBox4, also registered under ZUGE, from getting the caption. The listed
// fields are hidden with all their companions.
void Versichertenmeldungspanel::Zeigen(bool mbgm) {
    DnEldaPanel.SetBounds(342, 32, 638, 532);
    if (mbgm && AktuelleEdition().mbgmVersichertenmeldung) {
        TitelLabel.SetCaption(" Versichertenmeldung reduziert");
        for (auto& [feld, control] : zugehoerig_)
            if (feld == "ZUGE" && dynamic_cast<ui::Label*>(control)) control->SetCaption("Beschäftigungsbereich");
        for (const char* name : {"FNA1", "FNA2", "AKGR", "STSL", "GEGC", "GEGT", "VWVC", "VWVT", "BETL", "LVDA",
                                 "LBDA", "TAMO_CB", "BETR", "ABEZ_CB", "SBZC_CB", "BTAG", "BSTD", "MALU_CB", "BGMA",
                                 "BKFZ", "BPLZ", "BORT", "TAGE", "E1LJ", "BUAK_CB", "ERTG", "NSGA", "NSGE",
                                 "AABG_CB"})
            Verbergen(name);
    }
    DnEldaPanel.Show();
    DnEldaPanel.BringToFront();
}

// "99" makes the text field optional; any other code, blank included, makes it not applicable.
void Versichertenmeldungspanel::GEGCChange() {
    Feld("GEGT").SetColor(Feld("GEGC").Text() == "99" ? kMeldungOptional : kMeldungEntfaellt);
}

void Versichertenmeldungspanel::VWVCChange() {
    Feld("VWVT").SetColor(Feld("VWVC").Text() == "2" ? kMeldungOptional : kMeldungEntfaellt);
}

// Both lists use this test, so in the mBGM list "02 - Angestellter" also makes the apprenticeship
// dates optional.
void Versichertenmeldungspanel::ZUGEChange() {
    const std::string& code = Feld("ZUGE").Text();
    const ui::Color farbe = code == "02" || code == "06" ? kMeldungOptional : kMeldungEntfaellt;
    Feld("LVDA").SetColor(farbe);
    Feld("LBDA").SetColor(farbe);
}

void Versichertenmeldungspanel::AGRDChange() {
    Feld("SAGR").SetColor(Feld("AGRD").Text() == "00" ? kMeldungOptional : kMeldungEntfaellt);
}

// liste runs from 1 to 5, in the order of kCodes. Under the edition flag, lists 4 and 5 first set
// the code to two spaces. A code is taken only from an entry longer than 5 characters, so the
// empty entry leaves the code as it was. List 3 takes one character, the others two.
void Versichertenmeldungspanel::ComboBoxChange(int liste) {
    static const char* const kCodes[] = {"DN_Satzart", "GEGC", "VWVC", "ZUGE", "AGRD"};
    ui::ComboBox* listen[] = {&ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4, &ComboBox5};
    ui::ComboBox& l = *listen[liste - 1];
    ui::Edit& code = Feld(kCodes[liste - 1]);
    if ((liste == 4 || liste == 5) && AktuelleEdition().meldungLeereAuswahlLeertCode) code.SetText("  ");
    if (l.Text().size() > 5) code.SetText(l.Text().substr(0, liste == 3 ? 1 : 2));
}

void Versichertenmeldungspanel::TextfeldExit(ui::Edit& feld) { feld.SetText(SemikolonErsetzen(feld.Text())); }

void Versichertenmeldungspanel::DatumExit(ui::Edit& feld) { feld.SetText(MeldungDatumNormieren(feld.Text())); }

// For kinds 05 and 15 the first two characters become "00", and a one-character text becomes "00";
// nothing is normalised. For other kinds a leading "00" becomes "01" first, so a casual-employment
// date is turned into a valid date. DN_SatzartChange calls this too, so changing the kind rewrites
// ADAT.
void Versichertenmeldungspanel::ADATExit() {
    ui::Edit& adat = Feld("ADAT");
    const std::string art = Feld("DN_Satzart").Text();
    std::string text = adat.Text();
    if (art == "05" || art == "15") {
        if (!text.empty()) adat.SetText(text.size() < 2 ? "00" : "00" + text.substr(2));
        return;
    }
    if (text.size() >= 2 && text.compare(0, 2, "00") == 0) text = "01" + text.substr(2);
    adat.SetText(MeldungDatumNormieren(text));
}

// ZahlText cleans the text before StrToFloat, and FloatToStrFixed writes it back with 2 decimals.
void Versichertenmeldungspanel::BetragExit(ui::Edit& feld) {
    feld.SetText(FloatToStrFixed(StrToFloat(ZahlText(feld.Text())), 15, 2));
}

void Versichertenmeldungspanel::ZiffernExit(ui::Edit& feld) { feld.SetText(NurZiffern(feld.Text())); }

// Only kind 05 sets the day to "00" here. Kind 15 keeps today's full date until ADAT is left.
void Versichertenmeldungspanel::HeuteClick(ui::Edit& feld) {
    feld.SetText(DateToStr(Heute()));
    if (&feld == &Feld("ADAT") && Feld("DN_Satzart").Text() == "05") feld.SetText("00" + feld.Text().substr(2));
}

namespace {

// The reduced notice kinds apply while the mBGM mode is on, in an edition
// whose mBGM mode reduces the notice.
bool ReduzierteMeldung() { return AktuelleEdition().mbgmVersichertenmeldung && MbgmModusAktiv(); }

// Names are control names: "ComboBoxN" for lists, field codes for edits and check boxes. arten
// holds the kind codes a rule covers; pflicht and entfaellt are applied in DN_SatzartChange.
struct Satzartregel {
    std::vector<const char*> arten;
    std::vector<const char*> pflicht;
    std::vector<const char*> entfaellt;
};

// The record kinds: the fields that end required and those that end not
// applicable; every other field of the reset state is optional.
const std::vector<Satzartregel>& Satzartregeln(bool reduziert) {
    // The static tables are built once, on the first call. This list is shared by 03, M3, 06 and
    // M6.
    static const std::vector<const char*> kAnmeldungPflicht = {"STSL", "ComboBox2", "ComboBox3", "ComboBox4",
                                                               "BTAG", "BSTD",      "BKFZ"};
    static const std::vector<const char*> kRichtigstellungAn = {
        "FNA1", "FNA2", "STSL", "ComboBox2", "GEGT", "ComboBox3", "BETL", "ComboBox4", "LVDA", "LBDA",
        "BTAG", "BSTD", "BKFZ", "BPLZ", "BORT", "ComboBox5", "KEAB", "KEBI", "UEAB", "UEBI",
        "TAGE", "E1LJ", "BUAK_CB", "NSGA", "NSGE", "BVEN", "AECD"};
    // Works on a copy, so the shared static lists stay unchanged. For example M6 gets
    // kAenderungEntfaellt plus BVAB, while 06 gets kAenderungEntfaellt alone.
    auto mit = [](std::vector<const char*> v, std::initializer_list<const char*> dazu) {
        v.insert(v.end(), dazu);
        return v;
    };
    static const std::vector<const char*> kAbmeldung = {
        "FNA1", "FNA2", "STSL", "RDAT", "ComboBox2", "GEGT", "ComboBox4", "LVDA", "LBDA", "BTAG", "BSTD",
        "BETL", "BKFZ", "BPLZ", "BORT", "TAGE", "E1LJ", "BUAK_CB", "NSGA", "NSGE", "BVAB", "AECD"};
    static const std::vector<const char*> kRichtigstellungAb = {
        "FNA1", "FNA2", "STSL", "ComboBox2", "GEGT", "ComboBox3", "BETL", "ComboBox4", "LVDA", "LBDA", "BTAG",
        "BSTD", "BKFZ", "BPLZ", "BORT", "TAGE", "E1LJ", "BUAK_CB", "NSGA", "NSGE", "BVAB", "AECD"};
    static const std::vector<const char*> kStornoOhneEBSV = {
        "FNA1", "FNA2", "STSL", "RDAT", "ComboBox2", "GEGT", "ComboBox3", "BETL", "ComboBox4", "LVDA",
        "LBDA", "BTAG", "BSTD", "BKFZ", "BPLZ", "BORT", "ComboBox5", "KEAB", "KEBI", "UEAB", "UEBI",
        "TAGE", "E1LJ", "BUAK_CB", "NSGA", "NSGE", "BVAB", "BVEN", "AECD"};
    static const std::vector<const char*> kAnmeldungEntfaellt = {
        "RDAT", "MALU_CB", "BGMA", "EBSV", "ComboBox5", "SAGR", "KEAB", "KEBI", "UEAB",
        "UEBI", "TAGE", "ERTG", "NSGA", "NSGE", "BVEN", "AABG_CB", "AECD"};
    static const std::vector<const char*> kAenderungEntfaellt = {
        "RDAT", "MALU_CB", "BGMA", "EBSV", "ComboBox5", "SAGR", "KEAB", "KEBI",
        "UEAB", "UEBI", "TAGE", "ERTG", "BVEN", "AABG_CB"};
    // A code in none of the rules, such as an empty kind, leaves the reset state of
    // MeldungsfelderZuruecksetzen.
    static const std::vector<Satzartregel> kReduziert = {
        {{"M3"}, kAnmeldungPflicht, kAnmeldungEntfaellt},
        {{"M4"}, {"ComboBox3", "EBSV", "ComboBox5"}, kAbmeldung},
        {{"M6"}, kAnmeldungPflicht, mit(kAenderungEntfaellt, {"BVAB"})},
        {{"M8"}, {"RDAT"}, mit(kRichtigstellungAn, {"EBSV"})},
        {{"M9"}, {"RDAT", "ComboBox5"}, kRichtigstellungAb},
        {{"S3", "S4"}, {}, mit(kStornoOhneEBSV, {"EBSV"})},
    };
    // The cancellations 13, 15, 16 and 17 share one rule; 14 has its own list.
    static const std::vector<Satzartregel> kStandard = {
        {{"03"}, kAnmeldungPflicht, kAnmeldungEntfaellt},
        {{"04"}, {"ComboBox3", "EBSV", "ComboBox5"}, kAbmeldung},
        {{"05"},
         {"STSL", "ComboBox2", "ComboBox3", "ComboBox4", "BKFZ"},
         {"RDAT", "LVDA", "LBDA", "BTAG", "BSTD", "MALU_CB", "BGMA", "EBSV", "ComboBox5", "SAGR", "KEAB", "KEBI",
          "UEAB", "UEBI", "E1LJ", "BUAK_CB", "ERTG", "NSGA", "NSGE", "BVAB", "BVEN", "AABG_CB", "AECD"}},
        {{"06"}, kAnmeldungPflicht, kAenderungEntfaellt},
        {{"08"}, {"RDAT"}, mit(kRichtigstellungAn, {"BVAB"})},
        {{"09"}, {"RDAT", "ComboBox5"}, kRichtigstellungAb},
        {{"13", "15", "16", "17"}, {}, kStornoOhneEBSV},
        {{"14"},
         {},
         {"FNA1", "FNA2", "STSL", "RDAT", "ComboBox2", "GEGT", "ComboBox3", "BETL", "ComboBox4", "LVDA", "LBDA",
          "BTAG", "BSTD", "BKFZ", "BPLZ", "BORT", "ComboBox5", "TAGE", "E1LJ", "BUAK_CB", "NSGA", "NSGE", "BVAB",
          "AECD"}},
    };
    return reduziert ? kReduziert : kStandard;
}

// The fields of the reset state: required, not applicable, optional, and
// the check boxes that are enabled.
const char* const kZurueckPflicht[] = {"RDAT", "STSL", "ComboBox2", "ComboBox3", "ComboBox4", "BTAG", "BSTD", "BKFZ"};
const char* const kZurueckOptional[] = {"BGMA", "EBSV", "KEAB", "KEBI", "UEAB", "UEBI", "ERTG",
                                        "NSGA", "NSGE", "AECD", "BVAB", "BVEN", "FNA1", "FNA2",
                                        "BETL", "LVDA", "LBDA", "BPLZ", "BORT", "E1LJ"};
// Every check box that a rule's entfaellt list names is here (MALU_CB, AABG_CB and BUAK_CB), so
// the reset enables again each box any kind can disable.
const char* const kZurueckBoxen[] = {"MALU_CB", "AABG_CB", "BUAK_CB"};

}  // namespace

// Fields in none of these arrays, such as GEGT, VWVT and SAGR, keep their colour here; their code
// handlers set it.
void Versichertenmeldungspanel::MeldungsfelderZuruecksetzen() {
    for (const char* n : kZurueckPflicht) form.Get<ui::Control>(n).SetColor(kMeldungPflicht);
    ComboBox5.SetColor(kMeldungEntfaellt);
    for (const char* n : kZurueckOptional) form.Get<ui::Control>(n).SetColor(kMeldungOptional);
    for (const char* n : kZurueckBoxen) Box(n).SetEnabled(true);
}

// The order matters: the reset comes first, so that the rule starts from a known state. AECD is
// cleared before it may be filled at the end. Only the first rule that lists the kind applies. Its
// required fields are first made optional again, then its pflicht fields are made required. For
// 04, for example, STSL becomes optional and then not applicable, while ComboBox5 turns from not
// applicable to required.
void Versichertenmeldungspanel::DN_SatzartChange() {
    MeldungsfelderZuruecksetzen();
    Feld("AECD").SetText("");
    ADATExit();
    const std::string art = Feld("DN_Satzart").Text();
    for (const Satzartregel& m : Satzartregeln(ReduzierteMeldung())) {
        if (std::find_if(m.arten.begin(), m.arten.end(), [&](const char* a) { return art == a; }) == m.arten.end())
            continue;
        for (const char* n : kZurueckPflicht) form.Get<ui::Control>(n).SetColor(kMeldungOptional);
        for (const char* n : m.pflicht) form.Get<ui::Control>(n).SetColor(kMeldungPflicht);
        for (const char* n : m.entfaellt) {
            ui::Control& c = form.Get<ui::Control>(n);
            // Check boxes are disabled instead of coloured; MeldungsfelderZuruecksetzen enables
            // them again.
            if (dynamic_cast<ui::CheckBox*>(&c))
                c.SetEnabled(false);
            else
                c.SetColor(kMeldungEntfaellt);
        }
        break;
    }
    // Set after the clear above, so only 06 and M6 end with the 90 "J" characters.
    if (art == "M6" || art == "06") Feld("AECD").SetText(std::string(90, 'J'));
}

void Versichertenmeldungspanel::BitBtn2Click() {
    // An employee that was not stored (his file in use, changed meanwhile,
    // ...) gets no notice: nothing is offered after the save's message.
    if (Speichern && !Speichern()) return;
    // Non-digits are dropped first, so "12 34 56 78 90" counts as 10 digits and passes.
    if (NurZiffern(Feld("SVNrEdit").Text()).size() < 10) {
        Dialog().Meldung(kMeldungSVNrUngueltig);
        return;
    }
    try {
        // The choice follows the mBGM mode and the edition, not the mbgm argument Zeigen was
        // given.
        if (ReduzierteMeldung())
            ReduzierteMeldungDateiErstellen(form);
        else
            VersichertenmeldungDateiErstellen(form);
    } catch (const std::exception&) {
        // Any std::exception from the file creation ends in kMeldungErstellenFehler.
        Dialog().Meldung(kMeldungErstellenFehler);
    }
}

void Versichertenmeldungspanel::Button10Click() {
    // Bounds are set again each time, undoing any change made meanwhile.
    TagePanel.SetBounds({72, 146, 369, 329});
    TagePanel.Show();
    TagePanel.BringToFront();
}

void Versichertenmeldungspanel::Button11Click() { TagePanel.Hide(); }

void Versichertenmeldungspanel::Button12Click() {
    ui::Edit& tage = Feld("TAGE");
    ui::Edit& anzahl = Feld("AnzTageEdit");
    const std::string zahl = NurZiffern(Getrimmt(anzahl.Text(), Rand::Leerzeichen));
    std::string ergebnis;
    // The day boxes are read only when the count is exactly "0". Any other text, an empty one
    // included, goes into TAGE as the count. With a count of 0 and days 3 and 15 ticked, TAGE
    // becomes "0315".
    if (zahl != "0") {
        ergebnis = zahl;
        anzahl.SetText(zahl);
    } else {
        for (int tag = 1; tag <= 31; ++tag) {
            ui::CheckBox& b = Box("CheckBox" + std::to_string(tag));
            if (b.Checked()) ergebnis += b.Text();
        }
    }
    tage.SetText(ergebnis);
    TagePanel.Hide();
}

// The X only empties the count; it does not change TAGE or the day boxes.
void Versichertenmeldungspanel::Button13Click() { Feld("AnzTageEdit").SetText(""); }

}  // namespace qz
