/*
 * Converts report text byte by byte into the HTML copy, the CSV copy of Excel mode and the
 * viewer's line list, without any encoding conversion.
 */
#include "reportui/berichtkopien.h"

namespace qz {

const char* const kZeilenHinweis =
    "Max 10.000 Zeilen darstellbar - Klicken Sie auf \"mit Textverarbeitung öffnen\" um alle Zeilen zu sehen!";

const char* const kHtmlKopf = "<FONT FACE=\"Courier New\"><FONT SIZE=1>";

std::string BerichtAlsHtml(std::string_view bericht) {
    std::string html = kHtmlKopf;
    // Twice the report size is only an estimate; the string still grows beyond it when blanks are
    // many.
    html.reserve(html.size() + bericht.size() * 2);
    for (char c : bericht) {
        switch (c) {
            case ' ': html += "&nbsp;"; break;
            case '&': html += "&amp;"; break;
            case '<': html += "&lt;"; break;
            case '>': html += "&gt;"; break;
            case '\f': html += "\f<br><br><br>\f"; break;
            // The LF after a CR passes through the default case, so "\r\n" becomes "\r<BR>\n".
            case '\r': html += "\r<BR>"; break;
            default: html += c; break;
        }
    }
    return html;
}

std::string BerichtAlsCsv(std::string_view bericht) {
    std::string csv;
    csv.reserve(bericht.size());
    for (char c : bericht) {
        // '_' and '=' are dropped anywhere, not only in separator lines: "A_B" becomes "AB". Every
        // '.' becomes ',', so "12.50" becomes "12,50".
        if (c == '_' || c == '=') continue;
        csv += (c == '.') ? ',' : c;
    }
    return csv;
}

std::vector<std::string> BerichtZeilen(std::string_view bericht) {
    std::vector<std::string> zeilen;
    std::string zeile;
    int gezaehlt = 0;
    for (char c : bericht) {
        if (c == '\r') {
            // gezaehlt counts the lines already ended. The 10001st line, pushed when gezaehlt is
            // 10000, is replaced by the hint; the count then reaches 10001 and reading stops.
            zeilen.push_back(gezaehlt == kMaxBerichtZeilen ? std::string(kZeilenHinweis) : zeile);
            zeile.clear();
            if (++gezaehlt > kMaxBerichtZeilen) break;
        } else if (c == '\n') {
            // line ends are CR LF; the LF carries nothing
        } else if (c == '\f') {
            // These blank lines do not count toward kMaxBerichtZeilen.
            zeilen.insert(zeilen.end(), 3, std::string(" "));
        } else {
            zeile += c;
        }
    }
    return zeilen;
}

}  // namespace qz
