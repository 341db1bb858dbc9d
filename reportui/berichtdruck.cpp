/*
 * Turns report text into pages of positioned text items. DruckSeitenPlanen splits the text with
 * TextZeilen and opens a new page at a form feed or when the line counter reaches the break from
 * DruckSeitenumbruch. KopfBlock collects the column header of page 1 so it can be repeated after
 * automatic breaks. The size is checked against 1 to kDruckSchriftgroesseMax before anything
 * divides by it.
 */
#include "reportui/berichtdruck.h"

#include <cstdint>

#include "core/errors.h"
#include "core/numconv.h"

namespace qz {

namespace {

// Only the start of the line is checked, so any line beginning with five '_', such as a
// 97-character separator, qualifies.
bool IstTrennlinie(const std::string& zeile) { return zeile.rfind("_____", 0) == 0; }

// Splits the text copy into lines as a text-file reader does: a line ends at
// LF (a CR before it belongs to the line end); the last line needs no end.
std::vector<std::string> TextZeilen(std::string_view text) {
    std::vector<std::string> zeilen;
    std::size_t start = 0;
    // Empty text yields no lines, and a final LF adds no empty line: "a\r\nb" gives "a" and "b",
    // and "a\n" gives only "a".
    while (start < text.size()) {
        std::size_t lf = text.find('\n', start);
        std::size_t ende = lf == std::string_view::npos ? text.size() : lf;
        std::string_view zeile = text.substr(start, ende - start);
        // Only one CR directly before the LF is removed.
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        zeilen.emplace_back(zeile);
        start = lf == std::string_view::npos ? text.size() : lf + 1;
    }
    return zeilen;
}

// The column header of page 1: from the first line that begins with five '_'
// up to and including the next such line, at most four lines; a longer block
// repeats as its first four lines and one empty line.
class KopfBlock {
public:
    void Zeile(const std::string& zeile) {
        // Once the block is finished, later lines are ignored.
        if (fertig_) return;
        if (zeilen_.empty()) {
            // Lines before the first separator do not belong to the header.
            if (IstTrennlinie(zeile)) zeilen_.push_back(zeile);
            return;
        }
        // At most four lines are kept, counting the opening separator. Separator, a, b, separator
        // fits exactly. Separator, a, b, c, separator is too long: the fifth line sets zuLang_ and
        // the repeat becomes separator, a, b, c plus one empty line.
        if (zeilen_.size() == 4) {
            zuLang_ = true;
            fertig_ = true;
            return;
        }
        zeilen_.push_back(zeile);
        if (IstTrennlinie(zeile)) fertig_ = true;
    }
    bool Begonnen() const { return !zeilen_.empty(); }
    std::vector<std::string> Wiederholung() const {
        std::vector<std::string> w = zeilen_;
        if (zuLang_) w.emplace_back();
        return w;
    }

private:
    std::vector<std::string> zeilen_;
    bool fertig_ = false;
    bool zuLang_ = false;
};

}  // namespace

std::string DruckSchriftgroesseText(std::string_view text) {
    return "Mit der Schriftgröße \"" + std::string(text) +
           "\" kann der Bericht nicht gedruckt werden. Geben Sie bitte eine ganze Zahl von 1 bis " +
           std::to_string(kDruckSchriftgroesseMax) + " ein (z.B. 8).";
}

int DruckSchriftgroesse(std::string_view text) {
    // A text that is not a number already raises the conversion error here.
    const std::int32_t s = StrToInt(text);
    if (s < 1 || s > kDruckSchriftgroesseMax) throw Fehler(DruckSchriftgroesseText(text));
    return s;
}

// For s = 8 the height is 24 and the line pitch is 27.
int DruckTexthoehe(int schriftgroesse) { return 3 * schriftgroesse; }

int DruckSeitenumbruch(int s, bool logo) {
    if (s < 1 || s > kDruckSchriftgroesseMax) throw Fehler(DruckSchriftgroesseText(std::to_string(s)));
    // Example with s = 8: without a logo 81 - 1 + 10 = 90, with a logo 75 - 1 + 9 = 83. With s = 1
    // and no logo the result is 650.
    return logo ? 600 / s - 10 / s + 9 : 650 / s - 10 / s + 10;
}

std::vector<DruckSeite> DruckSeitenPlanen(std::string_view text, const DruckLayout& layout) {
    const int s = layout.schriftgroesse;
    const int h = DruckTexthoehe(s);
    // The logo reserves 200 units, and every y below is shifted down by this amount.
    const int r = layout.logo ? 200 : 0;
    const int umbruch = DruckSeitenumbruch(s, layout.logo);

    std::vector<DruckSeite> seiten;
    // Pages are numbered from 1 in the order they are opened.
    auto neueSeite = [&] { seiten.push_back({static_cast<int>(seiten.size()) + 1, false, {}}); };
    // A footer is added only when its text is non-empty; it sits at kFusszeileY at half the text
    // height.
    auto fusszeile = [&] {
        if (!layout.fusszeile.empty())
            seiten.back().texte.push_back({kDruckLinks, kFusszeileY, h / 2, false, layout.fusszeile});
    };

    neueSeite();
    KopfBlock kopf;
    bool seitenvorschubGesehen = false;
    bool ueberschrift = true;  // the first line of page 1
    int d = 0;
    for (std::string zeile : TextZeilen(text)) {
        // Lines shorter than 5 gain five blanks, so zeile[0] exists and an empty line still takes
        // a position.
        if (zeile.size() < 5) zeile += "     ";
        ++d;
        bool automatisch = false;
        // A form feed at the start of a line closes the current page with its footer. The rest of
        // the line, plus one blank, becomes the bold heading of the new page.
        if (zeile[0] == '\f') {
            fusszeile();
            neueSeite();
            zeile = zeile.substr(1) + " ";
            d = 1;
            // After the first form feed, no later page gets the "Seite:" counter, including pages
            // opened by automatic breaks.
            seitenvorschubGesehen = true;
            ueberschrift = true;
        } else if (d >= umbruch) {
            neueSeite();
            d = 1;
            automatisch = true;
        }
        DruckSeite& seite = seiten.back();
        if (d == 1) {
            seite.logo = layout.logo && layout.logoZeichnen;
            if (seite.nummer > 1 && !seitenvorschubGesehen)
                seite.texte.push_back({kDruckLinks, kDruckOben + r - 15, h, false,
                                       "Seite: " + std::to_string(seite.nummer)});
            // Repeated header lines take positions from d = 1 upward, pushing the current line
            // down by their count.
            if (automatisch) {
                for (const std::string& k : kopf.Wiederholung()) {
                    seite.texte.push_back({kDruckLinks, kDruckOben + r + d * (h + 3), h, false, k});
                    ++d;
                }
            }
        }
        if (ueberschrift) {
            // For s = 8 and d = 1 the heading sits at 100 + 0 + 1 × (24 - 35) = 89, at double
            // height.
            seite.texte.push_back({kDruckLinks, kDruckOben + r + d * (h - 35), 2 * h, true, zeile});
            ueberschrift = false;
        } else {
            // The line pitch is h + 3: for s = 8, line d = 2 sits at 100 + 2 × 27 = 154.
            seite.texte.push_back({kDruckLinks, kDruckOben + r + d * (h + 3), h, false, zeile});
        }
        // Collection starts only on page 1 but goes on onto later pages once begun, so a header
        // cut by a break still completes.
        if (seite.nummer == 1 || kopf.Begonnen()) kopf.Zeile(zeile);
    }
    // This adds the footer to the last page, which no form feed has closed.
    fusszeile();
    return seiten;
}

}  // namespace qz
