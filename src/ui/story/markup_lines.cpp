#include "story/markup_lines.h"

#include "story/display_lines.h"
#include "story/story_text.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace vellumo {
namespace {

// In a block format: the block continues the line of the block before it.
constexpr int kContinuesLine = QTextFormat::UserProperty + 1;
// In a character format: the character is a stand-in for this reserved character.
constexpr int kStandsFor = QTextFormat::UserProperty + 2;

// An invalid block, such as the one after the last, never continues, so callers may pass
// block.next() unchecked.
bool Continues(const QTextBlock& block)
{
    return block.isValid() && block.blockFormat().boolProperty(kContinuesLine);
}

QTextBlockFormat LineFormat(QTextBlockFormat format, bool continues)
{
    if (continues) {
        format.setProperty(kContinuesLine, true);
    } else {
        format.clearProperty(kContinuesLine);
    }
    return format;
}

// One line of the story, without line breaks, with the reserved characters as stand-ins.
void InsertLine(QTextCursor& cursor, QStringView line, const QTextCharFormat& format)
{
    qsizetype from = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (!IsLayoutReserved(line[i])) {
            continue;
        }
        cursor.insertText(line.sliced(from, i - from).toString(), format);
        QTextCharFormat standIn = format;
        standIn.setProperty(kStandsFor, static_cast<int>(line[i].unicode()));
        cursor.insertText(QString(QChar(kReservedStandIn)), standIn);
        from = i + 1;
    }
    cursor.insertText(line.sliced(from).toString(), format);
}

// Cuts a block longer than a display line into display lines, the last cut first so that the
// positions of the others stay put.
void CutBlock(QTextCursor& cursor, const QTextBlock& block)
{
    // The original block keeps its format; only the pieces cut off carry the mark, so the first
    // piece still starts the line.
    const std::vector<qsizetype> breaks = DisplayBreaks(block.text());
    const QTextBlockFormat continuation = LineFormat(block.blockFormat(), true);
    for (auto at = breaks.rbegin(); at != breaks.rend(); ++at) {
        cursor.setPosition(block.position() + static_cast<int>(*at));
        cursor.insertBlock(continuation, cursor.charFormat());
    }
}

// Deletes the break that ends the block before `position`'s block: the two blocks become one,
// in the format of the first.
void JoinAt(QTextCursor& cursor, int blockStart)
{
    // blockStart - 1 is the separator that ends the previous block.
    cursor.setPosition(blockStart - 1);
    cursor.deleteChar();
}

// The mending of MendDisplayLines; `open` starts the undo step on the first change.
template <typename OpenStep>
bool MendBlocks(QTextCursor& cursor, int from, int to, OpenStep open)
{
    QTextDocument& document = *cursor.document();
    QTextCursor end(&document);
    // A cursor rather than an int: its position follows the cuts and joins made through the other
    // cursor, so the stop stays at the same text.
    end.setPosition(std::clamp(to, 0, document.characterCount() - 1));
    bool changed = false;
    int position = document.findBlock(from).position();
    for (QTextBlock block = document.findBlock(position);
         block.isValid() && block.position() <= end.position();
         block = document.findBlock(position)) {
        const QTextBlock next = block.next();
        const bool empty = block.length() == 1;
        // An empty continuation is joined to the line before; the walk returns to that block to
        // check it again.
        if (empty && Continues(block) && block.position() > 0) {
            open(), changed = true;
            const int previousEnd = block.position() - 1;
            JoinAt(cursor, block.position());
            position = document.findBlock(previousEnd).position();
            continue;
        }
        // The empty block takes the continuation's text and keeps its own format; the same
        // position is checked again.
        if (empty && Continues(next)) {
            open(), changed = true;
            JoinAt(cursor, next.position());
            continue;
        }
        // After a cut the walk goes on to the first piece cut off.
        if (block.length() - 1 > kDisplayLineLength) {
            open(), changed = true;
            CutBlock(cursor, block);
        }
        if (!block.next().isValid()) {
            break;
        }
        position = block.next().position();
    }
    return changed;
}

}  // namespace

void InsertStoryText(QTextCursor& cursor, QStringView text, const QTextCharFormat& format)
{
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const int from = cursor.position();
    // New blocks copy the caret block's format with the mark cleared, so a break typed inside a
    // continuation starts a story line.
    const QTextBlockFormat newLine = LineFormat(cursor.blockFormat(), false);
    const QString lines = EditorTextFromStory(text);
    qsizetype start = 0;
    // Each LF of the converted text ends a block: "a\nb" inserts "a", a new block, then "b".
    for (qsizetype end = lines.indexOf(u'\n'); end >= 0; end = lines.indexOf(u'\n', start)) {
        InsertLine(cursor, QStringView(lines).sliced(start, end - start), format);
        cursor.insertBlock(newLine, format);
        start = end + 1;
    }
    InsertLine(cursor, QStringView(lines).sliced(start), format);
    // The caret stays after the text, wherever the mending puts the display breaks.
    QTextCursor after(cursor);
    // The edit block is already open, so the mending needs no step of its own.
    MendBlocks(after, from, cursor.position(), [] {});
    cursor.endEditBlock();
}

QString EditorTextBetween(const QTextDocument& document, int from, int to)
{
    // The cursor only reads; QTextCursor takes a non-const document.
    QTextCursor range(const_cast<QTextDocument*>(&document));
    range.setPosition(from);
    range.setPosition(to, QTextCursor::KeepAnchor);
    QString raw = range.selectedText();
    for (qsizetype at = raw.indexOf(QChar(kReservedStandIn)); at >= 0;
         at = raw.indexOf(QChar(kReservedStandIn), at + 1)) {
        QTextCursor after(const_cast<QTextDocument*>(&document));
        after.setPosition(from + static_cast<int>(at) + 1);
        const int code = after.charFormat().intProperty(kStandsFor);
        if (code != 0) {
            raw[at] = QChar(static_cast<char16_t>(code));
        }
    }
    std::vector<qsizetype> breaks;
    for (QTextBlock block = document.findBlock(from).next();
         block.isValid() && block.position() - 1 < to; block = block.next()) {
        if (Continues(block)) {
            breaks.push_back(block.position() - 1 - from);
        }
    }
    return WithoutDisplayBreaks(raw, breaks);
}

QString EditorText(const QTextDocument& document)
{
    return EditorTextBetween(document, 0, document.characterCount() - 1);
}

int DocumentPosition(const QTextDocument& document, qsizetype editorPosition)
{
    int breaksBefore = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.position() > 0 && Continues(block)) {
            ++breaksBefore;
        }
        // Example: "abc" at 0, continuation "de" at 4. Editor position 3 maps to 3; 4 gets
        // breaksBefore 1 and maps to 5, after the d.
        const qsizetype editorEnd = block.position() - breaksBefore + block.length() - 1;
        if (editorPosition <= editorEnd) {
            return static_cast<int>(editorPosition + breaksBefore);
        }
    }
    return document.characterCount() - 1;
}

bool ContinuesLine(const QTextBlock& block)
{
    return Continues(block);
}

bool MendDisplayLines(QTextDocument& document, int from, int to)
{
    QTextCursor cursor(&document);
    bool opened = false;
    // The first change joins the previous undo step, so undoing a key also undoes its mending; no
    // change touches no step.
    const bool changed = MendBlocks(cursor, from, to, [&] {
        if (!opened) {
            cursor.joinPreviousEditBlock();
            opened = true;
        }
    });
    if (opened) {
        cursor.endEditBlock();
    }
    return changed;
}

}  // namespace vellumo
