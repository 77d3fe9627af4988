#include "story/markup_box.h"

#include "common/typed_characters.h"
#include "story/markup_lines.h"

#include <QDropEvent>
#include <QFont>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace vellumo {
namespace {

QTextCharFormat RunFormat(const QColor& colour, RunDisplay display)
{
    QTextCharFormat format;
    format.setForeground(colour);
    format.setFontWeight(display.Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(display.Italic);
    format.setFontUnderline(display.Underline);
    return format;
}

bool IsPlainEnter(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

MarkupBox::MarkupBox(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setCurrentCharFormat(RunFormat(kTextBlack, {}));
}

void MarkupBox::TypePlainBlack()
{
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        // The typed text replaces the selection; removing it first keeps the format from being
        // applied to text that is about to go.
        cursor.removeSelectedText();
        setTextCursor(cursor);
    }
    setCurrentCharFormat(RunFormat(kTextBlack, {}));
}

void MarkupBox::keyPressEvent(QKeyEvent* event)
{
    if (TypesCharacter(*event)) {
        TypePlainBlack();
    }
    if (IsPlainEnter(*event) && !isReadOnly()) {
        StartNewLine();
        return;
    }
    StepOverDisplayBreak(*event);
    QTextEdit::keyPressEvent(event);
    MendAroundCaret();
}

// A new line of the story, also inside a display line that continues another.
void MarkupBox::StartNewLine()
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    InsertStoryText(cursor, u"\n", cursor.charFormat());
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

// A display break is no character of the story: Backspace, Delete and the arrows act as if it
// were not there, so the caret first moves across it.
void MarkupBox::StepOverDisplayBreak(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    if (modifiers != Qt::NoModifier && !shift) {
        return;
    }
    QTextCursor cursor = textCursor();
    const bool atBreakEnd = cursor.atBlockStart() && cursor.position() > 0 &&
                            ContinuesLine(cursor.block());
    const bool atBreakStart = cursor.atBlockEnd() && ContinuesLine(cursor.block().next());
    const bool selecting = shift && (key.key() == Qt::Key_Left || key.key() == Qt::Key_Right);
    if (cursor.hasSelection() && !selecting) {
        return;
    }
    const auto mode = selecting ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    if (atBreakEnd && (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Left)) {
        cursor.setPosition(cursor.position() - 1, mode);
    } else if (atBreakStart && (key.key() == Qt::Key_Delete || key.key() == Qt::Key_Right)) {
        cursor.setPosition(cursor.position() + 1, mode);
    } else {
        return;
    }
    setTextCursor(cursor);
}

// After a key the lines around the caret are display lines again.
void MarkupBox::MendAroundCaret()
{
    const QTextBlock block = textCursor().block();
    const QTextBlock next = block.next();
    MendDisplayLines(*document(), std::max(0, block.position() - 1),
                     next.isValid() ? next.position() : block.position());
}

void MarkupBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty()) {
        TypePlainBlack();
    }
    QTextEdit::inputMethodEvent(event);
    MendAroundCaret();
}

bool MarkupBox::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText();
}

void MarkupBox::insertFromMimeData(const QMimeData* source)
{
    if (source->hasText()) {
        InsertRun(*this, source->text(), kTextBlack, {});
    }
}

// Drag and drop within the box carries the story's text, not its display lines.
QMimeData* MarkupBox::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    QString text = SelectedEditorText(*this);
    text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    data->setText(text);
    return data;
}

// A move takes the text away from where it was; the lines there are mended too.
void MarkupBox::dropEvent(QDropEvent* event)
{
    QTextEdit::dropEvent(event);
    MendDisplayLines(*document(), 0, document()->characterCount() - 1);
}

QString SelectedEditorText(const QTextEdit& box)
{
    const QTextCursor selection = box.textCursor();
    return EditorTextBetween(*box.document(), selection.selectionStart(),
                             selection.selectionEnd());
}

void InsertRun(QTextEdit& box, const QString& text, const QColor& colour, RunDisplay display)
{
    QTextCursor cursor = box.textCursor();
    InsertStoryText(cursor, text, RunFormat(colour, display));
    box.setTextCursor(cursor);
}

void InsertRunInCaretColour(QTextEdit& box, const QString& text, RunDisplay display)
{
    const QBrush caretColour = box.textCursor().charFormat().foreground();
    const QColor colour = caretColour.style() == Qt::NoBrush ? kTextBlack : caretColour.color();
    InsertRun(box, text, colour, display);
}

void SetTypingFormat(QTextEdit& box, const QColor& colour, RunDisplay display)
{
    // With text selected, setCurrentCharFormat would restyle that text instead.
    if (!box.textCursor().hasSelection()) {
        box.setCurrentCharFormat(RunFormat(colour, display));
    }
}

bool SelectFirstExact(QTextEdit& box, const QString& marker)
{
    const qsizetype at = EditorText(*box.document()).indexOf(marker, 0, Qt::CaseSensitive);
    if (at < 0 || marker.isEmpty()) {
        return false;
    }
    SelectEditorRange(box, at, marker.size());
    return true;
}

void SelectEditorRange(QTextEdit& box, qsizetype start, qsizetype length)
{
    const QTextDocument& document = *box.document();
    QTextCursor found = box.textCursor();
    found.setPosition(DocumentPosition(document, start));
    found.setPosition(DocumentPosition(document, start + length), QTextCursor::KeepAnchor);
    box.setTextCursor(found);
}

}  // namespace vellumo
