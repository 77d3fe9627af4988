// The text editor's markup box: the story as plain text whose characters carry a display colour,
// bold, italic and underline as a reading aid (never stored). Typing always shows plain black,
// and a paste or drop of its own brings plain text only. A long line is held as display lines
// (story/markup_lines.h); the keys pass over their breaks as if they were not there.
#pragma once

#include "story/markup_commands.h"

#include <QColor>
#include <QTextEdit>

namespace vellumo {

// Tags the editor inserts are shown in pure blue, text in black.
inline const QColor kTagBlue(0, 0, 255);
inline const QColor kTextBlack(0, 0, 0);

class MarkupBox : public QTextEdit {
    Q_OBJECT

  public:
    explicit MarkupBox(QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
    void dropEvent(QDropEvent* event) override;

  private:
    void TypePlainBlack();
    void StartNewLine();
    void StepOverDisplayBreak(const QKeyEvent& key);
    void MendAroundCaret();
};

// The selected text as the story has it, each line break as one U+2029.
QString SelectedEditorText(const QTextEdit& box);

// Replaces the selection with `text` shown in `colour` and `display`; the caret ends after it
// with nothing selected. Line breaks (LF or CR LF) start new lines.
void InsertRun(QTextEdit& box, const QString& text, const QColor& colour, RunDisplay display);
// The same in the colour the text at the caret has.
void InsertRunInCaretColour(QTextEdit& box, const QString& text, RunDisplay display);

// What is typed or inserted next looks like this; nothing selected changes.
void SetTypingFormat(QTextEdit& box, const QColor& colour, RunDisplay display);

// Selects the first `marker` from the start of the text, letter case matching; false when the
// text holds none.
bool SelectFirstExact(QTextEdit& box, const QString& marker);

// Selects `length` characters of the story's text from `start` (a line break counting one).
void SelectEditorRange(QTextEdit& box, qsizetype start, qsizetype length);

}  // namespace vellumo
