// Quick colour entry in the colour mixer: a colour typed as hexadecimal ("#8B4513", "8B4513",
// "#853"), the hexadecimal form the mixer shows, and the row of recently applied colours that
// lasts for the run and is kept in the settings store between runs.
#pragma once

#include "model/page_document.h"

#include <QList>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace vellumo {

// "#RRGGBB", "RRGGBB" or "#RGB" (each digit doubled), in either letter case, with spaces around
// it allowed. Anything else gives nothing.
std::optional<RgbColor> ParseHexColour(QStringView text);

// "#RRGGBB" in upper case; values outside 0..255 (a damaged project) are held to that range.
QString HexColourText(const RgbColor& colour);

// The recently applied colours, the latest first.
constexpr int kRecentColourCount = 8;

// `colour` goes to the front; an equal colour further back goes, and so does the ninth.
void NoteRecentColour(QList<RgbColor>& recent, const RgbColor& colour);

// The list as one text of "#RRGGBB" words, and back. Reading skips words that are no colour,
// repeats and anything past the eighth, so a damaged or hand-edited store never fails.
QString RecentColoursText(const QList<RgbColor>& recent);
QList<RgbColor> RecentColoursFromText(QStringView text);

// Where the list lives in the settings store: its own group beside "Startup".
inline const QString kRecentColoursGroup = QStringLiteral("ColourMixer");
inline const QString kRecentColoursKey = QStringLiteral("RecentColours");

QList<RgbColor> ReadRecentColours(QSettings& store);
void WriteRecentColours(QSettings& store, const QList<RgbColor>& recent);

}  // namespace vellumo
