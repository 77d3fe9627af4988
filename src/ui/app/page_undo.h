// Undo and redo in the desktop program: the end of every user action (a mouse button or key let
// go, a wheel turn, a dialog window closing) is noted, and once the program has handled it and
// waits for the next input the page is compared with the last state and a step is recorded. A
// drag is one step because nothing is recorded while a mouse button is held; a held key's
// repeats are one step because only a real release counts. Undo and redo put the page back and
// bring the canvas, the open dialogs and the box preview in line.
#pragma once

#include "model/page_history.h"

#include <QObject>

class QAction;

namespace vellumo {

struct AppContext;

class PageUndo : public QObject {
    Q_OBJECT

  public:
    PageUndo(AppContext& app, QAction& undo, QAction& redo, QObject* parent);

    // Start-up has finished: the history starts from the page as it stands now. Until then
    // nothing is recorded.
    void Start();
    // New, Open, the example page: the old page's steps go at once, and the history starts
    // again once the command is done (the first idle moment outside a modal dialog, such as
    // the open dialog of the command).
    void PageReplaced();
    // The Edit entries are locked with the main menus.
    void SetLocked(bool locked);

    void UndoStep();
    void RedoStep();
    // Records what the last user action changed (the program does this itself when idle).
    void RecordNow();
    // Records what a command just changed as one step with the command's name; undoing it
    // selects `target` again.
    void RecordNamed(const QString& name, StepTarget target = {});
    const PageHistory& History() const { return history_; }

  Q_SIGNALS:
    // A step was recorded, undone or redone.
    void PageChanged();
    // A user action has ended and been recorded, whether or not it changed the page, or the
    // page was replaced: whatever shows the page may show it again.
    void ActionEnded();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void WhenIdle();
    void StartAgain();
    void BringInLine(StepTarget target, const PageDocument& shown);
    void UpdateEntries();

    AppContext& app_;
    QAction& undo_;
    QAction& redo_;
    PageHistory history_;
    bool started_ = false;
    bool pending_ = false;
    bool resetPending_ = false;
    bool locked_ = false;
    ActionKind kind_ = ActionKind::Other;
};

}  // namespace vellumo
