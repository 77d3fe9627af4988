// The markup box's text as display lines. A line of the story longer than kDisplayLineLength is
// held as several blocks of the box's document: the block that continues a line carries a mark
// in its block format, and its break belongs to no story. So typing, a caret blink or a paint
// lays out one short block, never a whole paragraph of megabytes. The two characters the text
// layout reserves for itself (U+FDD0, U+FDD1) are held as a stand-in whose format remembers
// which one it is. Everything that reads or writes the box's text goes through here.
#pragma once

#include <QString>
#include <QStringView>

class QTextBlock;
class QTextCharFormat;
class QTextCursor;
class QTextDocument;

namespace vellumo {

// Replaces the cursor's selection with `text` in `format`: every line break of the text (CR LF,
// CR, LF, U+2028, U+2029) starts a new line, long lines are held as display lines. The cursor
// ends after the text. One undo step.
void InsertStoryText(QTextCursor& cursor, QStringView text, const QTextCharFormat& format);

// The text between two positions of the document as the story has it, each line break as one
// U+2029: the display breaks left out and the stand-ins back to what they stand for.
QString EditorTextBetween(const QTextDocument& document, int from, int to);
QString EditorText(const QTextDocument& document);

// The position of the document at which `editorPosition` of its editor text lies (the earlier
// one where a display break gives two).
int DocumentPosition(const QTextDocument& document, qsizetype editorPosition);

// Whether `block` continues the line of the block before it.
bool ContinuesLine(const QTextBlock& block);

// Brings the blocks from the one holding `from` to the one holding `to` back to display lines:
// a block longer than kDisplayLineLength is cut, an empty continuation is joined to its line.
// Returns whether anything changed. Adds to the undo step that is open, or to the last one.
bool MendDisplayLines(QTextDocument& document, int from, int to);

}  // namespace vellumo
