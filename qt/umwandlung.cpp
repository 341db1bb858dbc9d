/*
 * Converts between the program's Windows-1252 strings and Qt's QString, always by way of UTF-8,
 * and maps the program's file names, captions, colours and fonts to their Qt forms. The font
 * conversion uses the installed-font helpers to pick a family that can be drawn. MeldeUnerwartet
 * is the end point of Sicher: it writes what escaped a model call to the error stream, prefixed
 * with "qz: ".
 */
#include "qt/umwandlung.h"

#include <iostream>

#include "core/cp1252.h"
#include "core/files.h"
#include "qt/schriften.h"

namespace qz::qt {

QString ZuQ(const std::string& cp1252) {
    const std::string utf8 = Cp1252ZuUtf8(cp1252);
    // The explicit length keeps any NUL bytes inside the text instead of stopping at the first
    // one.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string AusQ(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return Utf8ZuCp1252(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QString PfadZuQ(const std::string& name) {
    const std::string utf8 = Pfad(name).string();
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString OhneKuerzel(const std::string& caption) {
    std::string r;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // A single '&' is dropped and a doubled one gives one literal '&'. For example "A&b&&c"
        // becomes "Ab&c", and a lone '&' at the end is simply dropped.
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                r += '&';
                ++i;
            }
            continue;
        }
        r += caption[i];
    }
    return ZuQ(r);
}

QColor FarbeZuQ(ui::Color farbe, const QPalette& palette) {
    // System colours become palette roles. clBtnFace and any system colour not listed fall through
    // to the Window role.
    if (ui::IstSystemfarbe(farbe)) {
        switch (farbe) {
            case ui::clWindow: return palette.color(QPalette::Base);
            case ui::clWindowText: return palette.color(QPalette::Text);
            case ui::clBtnText: return palette.color(QPalette::ButtonText);
            case ui::clHighlight: return palette.color(QPalette::Highlight);
            case ui::clGrayText: return palette.color(QPalette::Disabled, QPalette::Text);
            case ui::clBtnFace:
            default: return palette.color(QPalette::Window);
        }
    }
    return QColor(ui::RotAnteil(farbe), ui::GruenAnteil(farbe), ui::BlauAnteil(farbe));
}

QFont SchriftZuQ(const ui::Font& schrift) {
    QFont f(InstallierteFamilie(ZuQ(schrift.name)));
    // A pixel height wins over a point size. When neither is positive, the font keeps the default
    // size QFont gives the family.
    if (schrift.height > 0) {
        f.setPixelSize(schrift.height);
    } else if (schrift.size > 0) {
        f.setPointSize(schrift.size);
    }
    f.setBold(schrift.bold);
    f.setItalic(schrift.italic);
    f.setUnderline(schrift.underline);
    f.setFixedPitch(schrift.fixedPitch);
    if (schrift.fixedPitch) {
        // The TypeWriter hint is set before the check, so the lookup of a substitute already asks
        // for a fixed-pitch face.
        f.setStyleHint(QFont::TypeWriter);
        // A fixed-pitch font that is not installed (or a proportional one
        // asked for with fixed pitch): an installed fixed-pitch font.
        if (!ZeichnetFest(f)) f.setFamily(FesteSchriftFamilie());
    }
    return f;
}

// The text is converted from Windows-1252 to UTF-8 before writing, and std::endl flushes each
// message at once.
void MeldeUnerwartet(const char* was) { std::cerr << "qz: " << Cp1252ZuUtf8(was) << std::endl; }

}  // namespace qz::qt
