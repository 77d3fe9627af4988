// What the text editor does with its markup box besides the markup commands: the text going in
// and out with the editor's line breaks as CR LF, Place Text, find, tag highlighting and the
// clipboard commands. Each works on the markup box it is given, so it can be used and tested
// without the editor window around it.
#pragma once

#include <QString>

class QTextEdit;
class QWidget;

namespace vellumo {

struct AppContext;

// The whole text and the selected text of the markup box, every line break as CR LF.
QString MarkupText(const QTextEdit& markup);
QString SelectedMarkup(const QTextEdit& markup);
// Replaces the whole text with `story` (a Content, CR LF or any line breaks), plain black.
void SetMarkupText(QTextEdit& markup, const QString& story);

// "P&lace Text": the selection or the whole text becomes the Content of text box TxtIndex, its
// label follows on the canvas; the message "You must select a text box." otherwise.
void PlaceText(AppContext& app, QTextEdit& markup);

// Find from the start of the text, any letter case; the match becomes the selection, or the
// message "Text not found." shows.
void DoFind(AppContext& app, QTextEdit& markup, const QString& needle);

// Tags blue, the text between them black; the caret stays where it was.
void TagHighlight(QTextEdit& markup);

// "&Cut", "Cop&y", "&Paste" of the editor with their selection rules. Paste replaces the
// selection with the clipboard's text, focuses the box and highlights the tags; the caller
// changes its caption.
void StoryCut(AppContext& app, QTextEdit& markup);
void StoryCopy(AppContext& app, QTextEdit& markup);
void StoryPaste(AppContext& app, QTextEdit& markup);

}  // namespace vellumo
