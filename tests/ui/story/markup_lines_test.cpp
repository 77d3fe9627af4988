// The markup box holding long lines as display lines: stories come back byte for byte, the keys
// act on the story's characters across a display break, an idle box paints no more than the
// caret's line, and the characters the text layout reserves survive a paste.
#include "../model/test_app.h"

#include "story/display_lines.h"
#include "story/markup_box.h"
#include "story/story_services.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::testing;

namespace {

void PutCaret(QTextEdit& box, int position)
{
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(position);
    box.setTextCursor(cursor);
}

int LongestBlock(const QTextEdit& box)
{
    int longest = 0;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        longest = std::max(longest, block.length() - 1);
    }
    return longest;
}

// Minified markup: one line of `bytes` characters or a little more, tags every few words.
QString OneLineOfMarkup(int bytes)
{
    QString line;
    while (line.size() < bytes) {
        line += u"<p class=\"intro\">Some <b>bold</b> words and a <a href=\"x.html\">link</a></p>"_s;
    }
    return line;
}

// Counts, for each paint of the box, the characters of the blocks the paint has to draw: the
// text layout draws a block whole, so this is the work a paint does.
class PaintWork : public QObject {
  public:
    explicit PaintWork(QTextEdit& box) : box_(box) { box.viewport()->installEventFilter(this); }

    int Paints = 0;
    int MostCharacters = 0;

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++Paints;
            const QRectF painted = static_cast<QPaintEvent*>(event)->rect().toRectF().translated(
                box_.horizontalScrollBar()->value(), box_.verticalScrollBar()->value());
            int characters = 0;
            QAbstractTextDocumentLayout& layout = *box_.document()->documentLayout();
            for (QTextBlock block = box_.document()->begin(); block.isValid();
                 block = block.next()) {
                if (layout.blockBoundingRect(block).intersects(painted)) {
                    characters += block.length();
                }
            }
            MostCharacters = std::max(MostCharacters, characters);
        }
        return false;
    }

  private:
    QTextEdit& box_;
};

}  // namespace

class MarkupLinesTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void longLinesComeBackByteForByte()
    {
        const QString surrogates = u"\U0001F600"_s.repeated(1500);
        const QString stories[] = {
            OneLineOfMarkup(5000),
            u"x"_s.repeated(3500),
            u"short\r\n"_s + OneLineOfMarkup(2500) + u"\r\n\r\nend\r\n"_s,
            surrogates + u"<br />\r\n"_s + surrogates,
            u"a\uFDD0b\uFDD1c"_s + u"y"_s.repeated(2000) + u"\uFFFD"_s,
        };
        MarkupBox box(nullptr);
        for (const QString& story : stories) {
            SetMarkupText(box, story);
            QCOMPARE(MarkupText(box), story);
            QVERIFY(LongestBlock(box) <= kDisplayLineLength);
            box.selectAll();
            QCOMPARE(SelectedMarkup(box), story);
            TagHighlight(box);
            QCOMPARE(MarkupText(box), story);
        }
        QVERIFY(!box.document()->isUndoAvailable());
    }

    void typingIntoALongLineKeepsItShortAndUndoes()
    {
        const QString story = u"<p>"_s + u"w"_s.repeated(995);
        MarkupBox box(nullptr);
        SetMarkupText(box, story);
        PutCaret(box, 500);
        QTest::keyClicks(&box, u"typed words "_s.repeated(5));
        QString expected = story;
        expected.insert(500, u"typed words "_s.repeated(5));
        QCOMPARE(MarkupText(box), expected);
        QVERIFY(box.document()->blockCount() > 1);
        QVERIFY(LongestBlock(box) <= kDisplayLineLength);
        while (box.document()->isUndoAvailable()) {
            box.document()->undo();
        }
        QCOMPARE(MarkupText(box), story);
    }

    // The line is cut after its ">": block 1 holds the a's and ">" (positions 0..999), the
    // display break is position 1000, the b's start at 1001.
    void keysActOnTheStoryAcrossADisplayBreak()
    {
        const QString as = u"a"_s.repeated(999);
        const QString bs = u"b"_s.repeated(600);
        const QString story = as + u">"_s + bs;
        const struct {
            const char* name;
            int caret;
            Qt::Key key;
            QString typed;
            QString expected;
        } cases[] = {
            {"Backspace after the break", 1001, Qt::Key_Backspace, {}, as + bs},
            {"Delete before the break", 1000, Qt::Key_Delete, {}, as + u">"_s + bs.mid(1)},
            {"Left over the break", 1001, Qt::Key_Left, u"X"_s, as + u"X>"_s + bs},
            {"Right over the break", 1000, Qt::Key_Right, u"X"_s, as + u">bX"_s + bs.mid(1)},
            {"Enter after the break", 1301, Qt::Key_Return, {},
             as + u">"_s + bs.left(300) + u"\r\n"_s + bs.mid(300)},
        };
        MarkupBox box(nullptr);
        for (const auto& c : cases) {
            SetMarkupText(box, story);
            QCOMPARE(box.document()->findBlock(1001).position(), 1001);
            PutCaret(box, c.caret);
            QTest::keyClick(&box, c.key);
            QTest::keyClicks(&box, c.typed);
            QVERIFY2(MarkupText(box) == c.expected, c.name);
            QVERIFY2(LongestBlock(box) <= kDisplayLineLength, c.name);
        }

        // Shift+Left from after the break selects the ">" before it and nothing else.
        SetMarkupText(box, story);
        PutCaret(box, 1001);
        QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(SelectedMarkup(box), u">"_s);

        // Two lines joined by Backspace are cut again.
        SetMarkupText(box, u"a"_s.repeated(800) + u"\r\n"_s + u"b"_s.repeated(800));
        PutCaret(box, 801);
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(MarkupText(box), u"a"_s.repeated(800) + u"b"_s.repeated(800));
        QVERIFY(LongestBlock(box) <= kDisplayLineLength);
    }

    void findAndCopySeeThroughADisplayBreak()
    {
        TestApp t;
        // No safe point: the line is cut at 1000, inside "needle".
        const QString story = u"a"_s.repeated(996) + u"needle"_s + u"b"_s.repeated(500);
        MarkupBox box(nullptr);
        SetMarkupText(box, story);
        DoFind(t.app, box, u"NEEDLE"_s);
        QCOMPARE(SelectedMarkup(box), u"needle"_s);
        StoryCopy(t.app, box);
        QCOMPARE(QApplication::clipboard()->text(), u"needle"_s);
        QVERIFY(SelectFirstExact(box, u"eedl"_s));
        QCOMPARE(SelectedMarkup(box), u"eedl"_s);
    }

    void pasteKeepsEveryCharacter()
    {
        TestApp t;
        MarkupBox box(nullptr);
        const QString pasted = u"a\uFDD0b\uFDD1c\uFFFDd\r\ne"_s;
        QApplication::clipboard()->setText(pasted);
        StoryPaste(t.app, box);
        QCOMPARE(MarkupText(box), pasted);
        QCOMPARE(box.document()->blockCount(), 2);
        // Typed next to a stand-in, a character is itself.
        PutCaret(box, 2);
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, u"\uFFFD"_s);
        QCoreApplication::sendEvent(&box, &typed);
        QCOMPARE(MarkupText(box), u"a\uFDD0\uFFFDb\uFDD1c\uFFFDd\r\ne"_s);
        box.selectAll();
        StoryCopy(t.app, box);
        QCOMPARE(QApplication::clipboard()->text(), u"a\uFDD0\uFFFDb\uFDD1c\uFFFDd\ne"_s);
    }

    // A caret blink repaints the caret's place; the paint draws the display line there, never
    // the whole paragraph, and nothing is laid out again.
    void anIdleBoxPaintsOnlyTheCaretsLine()
    {
        MarkupBox box(nullptr);
        box.resize(493, 627);
        SetMarkupText(box, OneLineOfMarkup(200 * 1024));
        TagHighlight(box);
        box.show();
        box.activateWindow();
        box.setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        PutCaret(box, box.document()->characterCount() / 2);
        box.ensureCursorVisible();
        box.document()->documentLayout()->documentSize();
        QCoreApplication::processEvents();

        int layoutChanges = 0;
        QAbstractTextDocumentLayout& layout = *box.document()->documentLayout();
        connect(&layout, &QAbstractTextDocumentLayout::documentSizeChanged, this,
                [&layoutChanges] { ++layoutChanges; });
        connect(&layout, &QAbstractTextDocumentLayout::updateBlock, this,
                [&layoutChanges] { ++layoutChanges; });
        PaintWork work(box);
        QTRY_VERIFY_WITH_TIMEOUT(work.Paints >= 3, 10000);
        QVERIFY2(work.MostCharacters <= 2 * (kDisplayLineLength + 1),
                 qPrintable(QString::number(work.MostCharacters)));
        QCOMPARE(layoutChanges, 0);
    }
};

QTEST_MAIN(MarkupLinesTest)
#include "markup_lines_test.moc"
