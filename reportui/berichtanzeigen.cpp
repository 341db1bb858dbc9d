/*
 * Reads the report text file with a size cap and writes its text, HTML and, in Excel mode, CSV
 * copies through the converters of berichtkopien. KopieAbgleichen rewrites a single copy only when
 * its content differs from the given text.
 */
#include "reportui/berichtanzeigen.h"

#include "core/errors.h"
#include "core/files.h"

namespace qz {

const char* const kKopienFehler =
    "Eine der Dateien \"brelixon.csv\", \"vamo.txt\" oder \"vamo.htm\" wird gerade von einem anderen "
    "Programm (z.B. Excel) oder von einem anderen brelixon-Benutzer im Netzwerk verwendet. Versuchen "
    "Sie es bitte nochmals oder beenden Sie das andere Programm!";

namespace {

// The bytes are taken unchanged, with no encoding conversion.
std::string AlsText(const Bytes& b) { return std::string(b.begin(), b.end()); }

}  // namespace

std::string BerichtLesen() {
    if (!DateiExistiert(BerichtsdateiName)) return {};
    // The read stops at kBerichtsdateiGrenze bytes.
    return AlsText(DateiLesen(BerichtsdateiName, kBerichtsdateiGrenze));
}

void BerichtKopienSchreiben(const std::string& bericht, bool excel) {
    // The copies are written in the order text, HTML, CSV, so a failure leaves the earlier copies
    // written.
    DateiErsetzen(kBerichtTextKopie, bericht);
    DateiErsetzen(kBerichtHtmlKopie, BerichtAlsHtml(bericht));
    if (excel) DateiErsetzen(kBerichtCsvKopie, BerichtAlsCsv(bericht));
}

void KopieAbgleichen(const std::string& name, const std::string& inhalt) {
    // One byte more than the content tells a longer copy without reading it.
    if (DateiExistiert(name) && AlsText(DateiAnfangLesen(name, inhalt.size() + 1)) == inhalt) return;
    // Reached when the copy is missing or its first bytes differ, including when it is shorter or
    // longer.
    DateiErsetzen(name, inhalt);
}

}  // namespace qz
