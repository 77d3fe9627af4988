// Undo and redo of changes to the page document. The windows write the document directly and
// send no change notice, so the history works on snapshots: at the end of every user action the
// caller hands in the document as it is now; when it differs from the last one a step is
// recorded. Snapshots share their strings with the document (Qt's implicit sharing), so one
// step costs a few tens of kilobytes however long the stories are.
#pragma once

#include "model/page_document.h"

#include <QString>

#include <deque>

namespace vellumo {

// The box a step changed, so that undoing it can select that box again.
struct StepTarget {
    enum class Kind { None, TextSlot, ImageSlot };
    Kind What = Kind::None;
    int Slot = -1;
    friend bool operator==(const StepTarget&, const StepTarget&) = default;
};

// How a user action ended: typing into a field merges with the typing step before it when both
// change the same thing, every other action is a step of its own.
enum class ActionKind { Other, Typing };

class PageHistory {
  public:
    static constexpr int kDefaultLimit = 200;
    explicit PageHistory(int limit = kDefaultLimit);

    // A new page or a page read from a file: no steps, `current` is the state to compare with.
    void Reset(const PageDocument& current);

    // The end of a user action. Records a step when the page differs from the last state (the
    // tool state kept in the document — the property clipboard, the user palette, the colour
    // value base, the text editor's colour — is not a change of the page). Returns whether a step
    // was recorded or merged. A command that changes many boxes at once names its step
    // (`name`) and the box to select when it is undone (`target`); otherwise both come from
    // what changed.
    bool Record(const PageDocument& current, ActionKind kind = ActionKind::Other,
                const QString& name = {}, StepTarget target = {});

    bool CanUndo() const { return position_ > 0; }
    bool CanRedo() const { return position_ < steps_.size(); }
    // The name of the step that Undo or Redo would take back or do again ("Move intro").
    QString UndoName() const;
    QString RedoName() const;
    int StepCount() const { return static_cast<int>(steps_.size()); }

    // Puts `doc` back as it was before the last step (or after the next one) and returns the
    // box that step changed. The tool state of `doc` stays as it is now. Nothing happens when
    // there is nothing to undo or redo.
    StepTarget Undo(PageDocument& doc);
    StepTarget Redo(PageDocument& doc);

  private:
    struct Step {
        PageDocument Before;
        PageDocument After;
        QString Name;
        StepTarget Target;
        ActionKind Kind = ActionKind::Other;
    };

    StepTarget Restore(PageDocument& doc, const PageDocument& state, const Step& step);

    int limit_;
    std::deque<Step> steps_;
    std::size_t position_ = 0;  // steps_[0, position_) are done, the rest can be redone
    PageDocument last_;
};

}  // namespace vellumo
