/*
 * Maps Windows font family names to families installed on this desktop, using a fixed table that
 * pairs each Windows name with two candidates tried in order. InstallierteFamilie keeps a name
 * that is installed, else takes the first installed candidate, else returns the name unchanged.
 * SchriftenEinrichten registers each changed result with Qt's substitution table and then sets the
 * application font. FesteSchriftFamilie and ZeichnetFest handle fixed-pitch requests apart from
 * the table.
 */
#include "qt/schriften.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <array>
#include <utility>

namespace qz::qt {

namespace {

struct Ersatz {
    const char* windows;
    std::array<const char*, 2> linux;  // first installed one counts
};

// Metric-compatible where such a font exists; the fixed-pitch ones to a
// fixed-pitch font of the same advance (0.6 em).
constexpr std::array<Ersatz, 11> kErsatz{{
    {"Arial", {"Liberation Sans", "DejaVu Sans"}},
    {"Helvetica", {"Liberation Sans", "DejaVu Sans"}},
    {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
    {"Microsoft Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
    {"Tahoma", {"Liberation Sans", "DejaVu Sans"}},
    {"Times New Roman", {"Liberation Serif", "DejaVu Serif"}},
    {"Courier New", {"Liberation Mono", "DejaVu Sans Mono"}},
    {"Courier", {"Liberation Mono", "DejaVu Sans Mono"}},
    {"Lucida Console", {"Liberation Mono", "DejaVu Sans Mono"}},
    {"Consolas", {"Liberation Mono", "DejaVu Sans Mono"}},
    {"Fixedsys", {"Liberation Mono", "DejaVu Sans Mono"}},
}};

// The match ignores case, so "arial" finds the Arial entry; a name not in the table gives nullptr.
const Ersatz* ErsatzFuer(const QString& name) {
    for (const Ersatz& e : kErsatz) {
        if (name.compare(QLatin1String(e.windows), Qt::CaseInsensitive) == 0) return &e;
    }
    return nullptr;
}

// The application font: the dialog font the forms were laid out with
// ("MS Sans Serif", 8 points) in its stand-in.
constexpr int kDialogSchriftPunkte = 8;

}  // namespace

QString InstallierteFamilie(const QString& windowsName) {
    // An installed Windows family beats the table, so the table applies only where that family is
    // absent.
    if (QFontDatabase::hasFamily(windowsName)) return windowsName;
    if (const Ersatz* e = ErsatzFuer(windowsName)) {
        for (const char* kandidat : e->linux) {
            const QString k = QLatin1String(kandidat);
            if (QFontDatabase::hasFamily(k)) return k;
        }
    }
    // When neither the name nor any candidate is installed, the name goes back unchanged and Qt's
    // own font matching decides.
    return windowsName;
}

QString FesteSchriftFamilie() {
    for (const char* kandidat : {"Liberation Mono", "DejaVu Sans Mono"}) {
        const QString k = QLatin1String(kandidat);
        if (QFontDatabase::hasFamily(k)) return k;
    }
    // Used only when neither listed family is installed.
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

// Checks the font Qt actually resolved, so a substituted family is judged by what it draws.
bool ZeichnetFest(const QFont& font) { return QFontInfo(font).fixedPitch(); }

void SchriftenEinrichten() {
    for (const Ersatz& e : kErsatz) {
        const QString windows = QLatin1String(e.windows);
        const QString ziel = InstallierteFamilie(windows);
        // Only real changes are registered: with Arial installed, Arial maps to itself and is
        // skipped.
        if (ziel != windows) QFont::insertSubstitution(windows, ziel);
    }
    QFont dialog(InstallierteFamilie(QStringLiteral("MS Sans Serif")));
    dialog.setPointSize(kDialogSchriftPunkte);
    QApplication::setFont(dialog);
}

}  // namespace qz::qt
