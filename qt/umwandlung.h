#pragma once
// The edge between the program's Windows-1252 texts and Qt: every text goes
// through these conversions, so no QString is built from a program literal
// directly.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <string>

#include "ui/graphics.h"

namespace qz::qt {

QString ZuQ(const std::string& cp1252);
std::string AusQ(const QString& text);
// A file name of the program ('\' separators allowed) as a path on disk.
QString PfadZuQ(const std::string& name);
// A caption without the accelerator marks ("&Abbrechen" -> "Abbrechen",
// "&&" -> "&"), for widgets that show '&' literally.
QString OhneKuerzel(const std::string& caption);

// A colour; system colours come from the palette.
QColor FarbeZuQ(ui::Color farbe, const QPalette& palette);
// A font; sizes in points, or the height in pixels when it is set.
QFont SchriftZuQ(const ui::Font& schrift);

// Runs a call into the model from a Qt signal: nothing may escape into Qt's
// event dispatch (the model's user events show their errors themselves;
// what is left is reported on the error stream).
template <class F>
void Sicher(F&& f);

void MeldeUnerwartet(const char* was);

template <class F>
void Sicher(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        MeldeUnerwartet(e.what());
    } catch (...) {
        MeldeUnerwartet("unbekannter Fehler");
    }
}

}  // namespace qz::qt
