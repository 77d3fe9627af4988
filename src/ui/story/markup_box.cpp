#include "story/markup_box.h"

#include "common/typed_characters.h"

#include <QFont>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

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
    QTextEdit::keyPressEvent(event);
}

void MarkupBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty()) {
        TypePlainBlack();
    }
    QTextEdit::inputMethodEvent(event);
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

void InsertRun(QTextEdit& box, const QString& text, const QColor& colour, RunDisplay display)
{
    QTextCursor cursor = box.textCursor();
    cursor.insertText(text, RunFormat(colour, display));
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
    const QTextCursor found = box.document()->find(marker, 0, QTextDocument::FindCaseSensitively);
    if (found.isNull()) {
        return false;
    }
    box.setTextCursor(found);
    return true;
}

}  // namespace vellumo
