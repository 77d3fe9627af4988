#include "model/page_history.h"

#include "model/page_step_names.h"

namespace vellumo {
namespace {

// The parts of the document that belong to the tools rather than to the page: kept as they are
// when a step is undone, and never a step of their own.
void CopyToolState(const PageDocument& from, PageDocument& to)
{
    to.TextItems[kClipboardSlot] = from.TextItems[kClipboardSlot];
    to.UserPalette = from.UserPalette;
    to.ColourValuesHex = from.ColourValuesHex;
    to.StoryFontColor = from.StoryFontColor;
}

}  // namespace


PageHistory::PageHistory(int limit) : limit_(limit < 1 ? 1 : limit) {}

void PageHistory::Reset(const PageDocument& current)
{
    steps_.clear();
    position_ = 0;
    last_ = current;
}

bool PageHistory::Record(const PageDocument& current, ActionKind kind, const QString& name,
                         StepTarget target)
{
    // The tool state follows the document without being a step; comparing afterwards leaves it
    // out without copying a whole page.
    CopyToolState(current, last_);
    if (last_ == current) {
        return false;
    }
    StepDescription description =
        name.isEmpty() ? DescribeStep(last_, current) : StepDescription{name, target};
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_), steps_.end());
    // Typing into one field is one step however many keys it took.
    if (kind == ActionKind::Typing && !steps_.empty() && steps_.back().Kind == kind &&
        steps_.back().Name == description.Name && steps_.back().Target == description.Target) {
        steps_.back().After = current;
        last_ = current;
        return true;
    }
    steps_.push_back({last_, current, description.Name, description.Target, kind});
    if (steps_.size() > static_cast<std::size_t>(limit_)) {
        steps_.pop_front();
    }
    position_ = steps_.size();
    last_ = current;
    return true;
}

QString PageHistory::UndoName() const
{
    return CanUndo() ? steps_[position_ - 1].Name : QString();
}

QString PageHistory::RedoName() const
{
    return CanRedo() ? steps_[position_].Name : QString();
}

StepTarget PageHistory::Undo(PageDocument& doc)
{
    if (!CanUndo()) {
        return {};
    }
    --position_;
    const Step& step = steps_[position_];
    return Restore(doc, step.Before, step);
}

StepTarget PageHistory::Redo(PageDocument& doc)
{
    if (!CanRedo()) {
        return {};
    }
    const Step& step = steps_[position_];
    ++position_;
    return Restore(doc, step.After, step);
}

StepTarget PageHistory::Restore(PageDocument& doc, const PageDocument& state, const Step& step)
{
    PageDocument restored = state;
    CopyToolState(doc, restored);
    doc = restored;
    last_ = doc;
    return step.Target;
}

}  // namespace vellumo
