// The quote-free form of a story that the project file holds (`ContentForFile`).
//
// The file has no way to write a double quote inside a text item, so each one is stored as the
// three characters "}}}". Braces the user typed next to a quote or another brace would make that
// ambiguous, so they are stored as "&#125;"; an ampersand that would otherwise read back as one
// of the two references "&#38;" or "&#125;" is stored as "&#38;". Reading turns all three back,
// so every story survives a save and reload exactly. A file written without these references
// reads as before: every "}}}" becomes a double quote.
#pragma once

#include "model/page_document.h"

#include <QString>
#include <QStringView>

namespace vellumo {

QString StoryToFileForm(QStringView content);
QString StoryFromFileForm(QStringView contentForFile);

// Builds `ContentForFile` of the text slot from its `Content`.
void QouteRid(PageDocument& doc, int slot);

}  // namespace vellumo
