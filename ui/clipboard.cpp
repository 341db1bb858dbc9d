/*
 * Keeps the clipboard in use: an in-memory one until another is installed, and again after null.
 */
#include "ui/clipboard.h"

namespace qz {
namespace {

SpeicherZwischenablage speicher;
Clipboard* aktuelleAblage = &speicher;

}  // namespace

Clipboard& Zwischenablage() { return *aktuelleAblage; }
void ZwischenablageSetzen(Clipboard* clipboard) { aktuelleAblage = clipboard ? clipboard : &speicher; }

}  // namespace qz
