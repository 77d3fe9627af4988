// Tag highlighting painted onto the markup box.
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

class BusyPointer {
  public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

QColor ColourOf(TagColour colour)
{
    return colour == TagColour::Tag ? QColor(0, 0, 255) : QColor(0, 0, 0);
}

// The stretches of `runs` whose colour the document doesn't show yet, found by walking its
// fragments (runs of one format) alongside the runs. A highlight after a few keystrokes then
// changes a few characters instead of the whole text. A line break between two stretches
// belongs to no fragment and shows no colour, so it doesn't split them.
class ChangeFinder {
  public:
    explicit ChangeFinder(const QTextDocument& document)
        : block_(document.begin()), fragment_(block_.begin())
    {
    }

    void Add(const ColourRun& run)
    {
        const QBrush wanted(ColourOf(run.Colour));
        const auto end = static_cast<int>(run.Start + run.Length);
        auto at = static_cast<int>(run.Start);
        while (at < end && SkipTo(at)) {
            const QTextFragment piece = fragment_.fragment();
            const int pieceStart = std::max(at, piece.position());
            const int pieceEnd = std::min(end, piece.position() + piece.length());
            if (pieceStart >= end) {
                break;
            }
            if (piece.charFormat().foreground() == wanted) {
                Close();
            } else {
                Extend(pieceStart, pieceEnd, run.Colour);
            }
            at = pieceEnd;
        }
        Close();
    }

    const std::vector<ColourRun>& Changes() const { return changes_; }

  private:
    // Moves to the first fragment that ends after `position`; false past the last one.
    bool SkipTo(int position)
    {
        while (block_.isValid()) {
            for (; !fragment_.atEnd(); ++fragment_) {
                const QTextFragment piece = fragment_.fragment();
                if (piece.position() + piece.length() > position) {
                    return true;
                }
            }
            block_ = block_.next();
            if (block_.isValid()) {
                fragment_ = block_.begin();
            }
        }
        return false;
    }

    void Extend(int from, int to, TagColour colour)
    {
        if (!open_) {
            changes_.push_back({from, 0, colour});
            open_ = true;
        }
        changes_.back().Length = to - changes_.back().Start;
    }

    void Close() { open_ = false; }

    QTextBlock block_;
    QTextBlock::iterator fragment_;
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

    QTextCursor place = markup.textCursor();
    place.setPosition(caret);
    markup.setTextCursor(place);
    markup.setTextColor(QColor(Qt::black));
    across->setValue(left);
    down->setValue(top);
}

}  // namespace vellumo
