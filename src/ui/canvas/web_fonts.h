// The twelve web-safe faces a page can use, shown with the metric-compatible fonts a Debian
// system has, so that the canvas sets text about as wide as a browser will.
#pragma once

#include <QFont>
#include <QString>

namespace vellumo {

// Registers, for each of the twelve faces, the installed fonts that stand in for it. Call once
// after the application object exists and before the first label is laid out.
void InstallWebFontSubstitutes();

// The font a label of this face shows. Faces whose stand-in lacks their weight or width get it
// from the font's weight and stretch (Arial Black black, Impact bold and condensed, Tahoma
// condensed).
QFont WebFont(const QString& face, double pointSize, bool bold, bool italic);

}  // namespace vellumo
