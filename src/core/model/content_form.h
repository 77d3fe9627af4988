// The form of a story that the project file holds (`ContentForFile`).
//
// The file has no way to write a double quote inside a text item, so each one is stored as the
// three characters "}}}", as in the original format. A brace the user typed next to a quote or
// another brace would make that ambiguous, so it is stored as "&#125;". A character that
// Windows-1252 cannot hold is stored as a decimal reference, and a typed reference that would
// read as a character (or as a brace) gets one more leading zero (see io/char_reference.h).
// Reading turns all of these back, so every story survives a save and reload exactly. Nothing
// else is changed: a story in the original format reads as before, every "}}}" becoming a
// double quote and every other reference ("&#38;amp;", "&#34;") staying text.
#pragma once

#include "model/page_document.h"

#include <QString>
#include <QStringView>

namespace vellumo {

QString StoryToFileForm(QStringView content);

QString StoryFromFileForm(QStringView contentForFile);
// The same, written over the text itself when it is not shared.
QString StoryFromFileForm(QString&& contentForFile);

// Builds `ContentForFile` of the text slot from its `Content`.
void QouteRid(PageDocument& doc, int slot);

// Rebuilds `Content` from the file form held in `ContentForFile`, writing it over that form,
// and leaves `ContentForFile` empty: the file form is built from `Content` whenever it is
// needed, so a read page holds each story once. Does nothing when `ContentForFile` is empty,
// so a story already taken stays as it is.
void TakeStoryFromFileForm(TextItem& item);

}  // namespace vellumo
