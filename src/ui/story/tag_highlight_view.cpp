// Tag highlighting painted onto the markup box.
#include "common/busy_pointer.h"
#include "story/story_services.h"

#include "story/tag_highlight.h"

#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace vellumo {
namespace {

QColor ColourOf(TagColour colour)
{
    return colour == TagColour::Tag ? QColor(0, 0, 255) : QColor(0, 0, 0);
}

// The document's fragments (stretches of one format) in order, with their positions counted
// along the way: asking a fragment for its position searches the document each time.
class Fragments {
  public:
    explicit Fragments(const QTextDocument& document)
        : block_(document.begin()), fragment_(block_.begin()), start_(block_.position())
    {
    }

    // Moves to the first fragment that ends after `position`; false past the last one.
    bool SkipTo(int position)
    {
        while (block_.isValid()) {
            for (; !fragment_.atEnd(); ++fragment_) {
                if (End() > position) {
                    return true;
                }
                start_ = End();
            }
            block_ = block_.next();
            if (block_.isValid()) {
                fragment_ = block_.begin();
                start_ = block_.position();
            }
        }
        return false;
    }

    int Start() const { return start_; }
    int End() const { return start_ + fragment_.fragment().length(); }
    QTextFragment Fragment() const { return fragment_.fragment(); }

  private:
    QTextBlock block_;
    QTextBlock::iterator fragment_;
    int start_;
};

// The stretches of `runs` whose colour the document doesn't show yet, found by walking its
// fragments alongside the runs. A highlight after a few keystrokes then changes a few
// characters instead of the whole text. A line break between two stretches belongs to no
// fragment and shows no colour, so it doesn't split them.
class ChangeFinder {
  public:
    explicit ChangeFinder(const QTextDocument& document) : fragments_(document) {}

    void Add(const ColourRun& run)
    {
        const auto end = static_cast<int>(run.Start + run.Length);
        auto at = static_cast<int>(run.Start);
        while (at < end && fragments_.SkipTo(at)) {
            const int pieceStart = std::max(at, fragments_.Start());
            const int pieceEnd = std::min(end, fragments_.End());
            if (pieceStart >= end) {
                break;
            }
            if (Shows(fragments_.Fragment(), run.Colour)) {
                open_ = false;
            } else {
                Extend(pieceStart, pieceEnd, run.Colour);
            }
            at = pieceEnd;
        }
        open_ = false;
    }

    const std::vector<ColourRun>& Changes() const { return changes_; }

  private:
    enum Known : std::uint8_t { Unknown, Blue, Black, Other };

    // The colour of each format is looked up once: a story has a handful of formats.
    bool Shows(const QTextFragment& fragment, TagColour colour)
    {
        const auto index = static_cast<std::size_t>(fragment.charFormatIndex());
        if (index >= known_.size()) {
            known_.resize(index + 1, Unknown);
        }
        if (known_[index] == Unknown) {
            const QBrush shown = fragment.charFormat().foreground();
            known_[index] = shown == QBrush(ColourOf(TagColour::Tag))    ? Blue
                            : shown == QBrush(ColourOf(TagColour::Text)) ? Black
                                                                         : Other;
        }
        return known_[index] == (colour == TagColour::Tag ? Blue : Black);
    }

    void Extend(int from, int to, TagColour colour)
    {
        if (!open_) {
            changes_.push_back({from, 0, colour});
            open_ = true;
        }
        changes_.back().Length = to - changes_.back().Start;
    }

    Fragments fragments_;
    std::vector<std::uint8_t> known_;
    std::vector<ColourRun> changes_;
    bool open_ = false;
};

// All changes in one edit block, so that the box lays out and repaints once.
void PaintChanges(QTextDocument& document, const std::vector<ColourRun>& changes)
{
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const ColourRun& change : changes) {
        cursor.setPosition(static_cast<int>(change.Start));
        cursor.setPosition(static_cast<int>(change.Start + change.Length), QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setForeground(ColourOf(change.Colour));
        cursor.mergeCharFormat(format);
    }
    cursor.endEditBlock();
}

void PaintRuns(QTextDocument& document, const std::vector<ColourRun>& runs)
{
    ChangeFinder finder(document);
    for (const ColourRun& run : runs) {
        finder.Add(run);
    }
    if (!finder.Changes().empty()) {
        PaintChanges(document, finder.Changes());
    }
}

}  // namespace

void TagHighlight(QTextEdit& markup)
{
    BusyPointer busy;
    QScrollBar* across = markup.horizontalScrollBar();
    QScrollBar* down = markup.verticalScrollBar();
    const int left = across->value();
    const int top = down->value();
    const int caret = markup.textCursor().selectionStart();

    QTextDocument& document = *markup.document();
    PaintRuns(document, TagHighlightRuns(document.toRawText()));

    // The caret goes back to where the selection started, with nothing selected; putting it
    // there may scroll, so the scroll position is put back after it.
    QTextCursor place = markup.textCursor();
    place.setPosition(caret);
    markup.setTextCursor(place);
    markup.setTextColor(QColor(Qt::black));
    across->setValue(left);
    down->setValue(top);
}

}  // namespace vellumo
