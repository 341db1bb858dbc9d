#pragma once
// The fonts the forms and reports ask for by their Windows names, mapped to
// fonts installed on a Linux desktop: the Liberation fonts (metric-compatible
// with Arial, Times New Roman and Courier New; installed by scripts/setup.sh)
// stand in for them, and a fixed-pitch request never ends in a proportional
// font.
#include <QFont>
#include <QString>

namespace qz::qt {

// Registers the substitutions with Qt and sets the application font (Qt's
// own dialogs, menus). Needs the QApplication.
void SchriftenEinrichten();

// The installed family that draws `windowsName` ("Arial" -> "Liberation
// Sans"); an installed name stays as it is.
QString InstallierteFamilie(const QString& windowsName);

// An installed fixed-pitch family ("Liberation Mono" when present).
QString FesteSchriftFamilie();

// Whether `font` is drawn with a fixed pitch on this desktop.
bool ZeichnetFest(const QFont& font);

}  // namespace qz::qt
