// The markup box services on a plain QTextEdit: Place Text into the selected box, find from the
// start, tag highlighting and the clipboard commands with their selection rules.
#include "../model/test_app.h"

#include "common/tool_windows.h"
#include "model/content_form.h"
#include "story/frm_msg.h"
#include "story/story_services.h"

#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::testing;

namespace {

// Runs queued events and then TestApp::FlushDeletes, so a message window that the previous call
// showed or closed has settled before Message or windowTitle reads it.
void Settle()
{
    QCoreApplication::processEvents();
    TestApp::FlushDeletes();
}

// The anchor goes to from and the caret to to, so from greater than to gives a backward selection.
// For example, Select(markup, 2, 1) selects character 1 and leaves the caret at 1.
void Select(QTextEdit& markup, int from, int to)
{
    QTextCursor cursor = markup.textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    markup.setTextCursor(cursor);
}

// The message FrmMsg shows; empty when it is closed.
QString Message(TestApp& t)
{
    // There may be no message window at all, and a hidden one counts as closed, so both cases give
    // the empty string.
    const auto* message = FindToolWindow<FrmMsg>(t.app);
    return message != nullptr && message->isVisible() ? message->MessageText() : QString();
}

// One letter per character of the box: 'B' blue, 't' black, 'r' red, '?' any other colour or
// none set, and '|' for a line break, which shows no colour.
QString Colours(const QTextEdit& markup)
{
    QTextDocument* document = markup.document();
    const QString text = document->toRawText();
    QTextCursor cursor(document);
    QString colours;
    for (int i = 0; i < text.size(); ++i) {
        // toRawText keeps each block break as U+2029, so a break yields one '|' and index i stays
        // equal to the document position of the character.
        if (text[i] == QChar::ParagraphSeparator) {
            colours += u'|';
            continue;
        }
        // charFormat reports the format of the character before the cursor, so position i + 1
        // reads character i.
        cursor.setPosition(i + 1);
        const QColor colour = cursor.charFormat().foreground().color();
        colours += colour == QColor(0, 0, 255)   ? u'B'
                   : colour == QColor(0, 0, 0)   ? u't'
                   : colour == QColor(255, 0, 0) ? u'r'
                                                 : u'?';
    }
    return colours;
}

// Only the foreground is merged, so weight and other properties stay. A red that is still there
// after TagHighlight marks a character the highlighter left alone.
void PaintAll(QTextEdit& markup, const QColor& colour)
{
    QTextCursor all(markup.document());
    all.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setForeground(colour);
    all.mergeCharFormat(format);
}

}  // namespace

class StoryServicesTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void theBoxTakesAStoryAndGivesItBackWithCrLf()
    {
        QTextEdit markup;
        SetMarkupText(markup, u"a\r\nb\rc\nd\u00A0\"e\""_s);
        // Each of "\r\n", a lone "\r" and a lone "\n" starts a new block, giving four blocks. All
        // three come back as "\r\n".
        QCOMPARE(markup.document()->blockCount(), 4);
        QCOMPARE(MarkupText(markup), u"a\r\nb\r\nc\r\nd\u00A0\"e\""_s);
        // Positions 0..3 cover "a", the block break and "b", so the selection returns the break as
        // "\r\n".
        Select(markup, 0, 3);
        QCOMPARE(SelectedMarkup(markup), u"a\r\nb"_s);
        QCOMPARE(Colours(markup), u"t|t|t|ttttt"_s);
    }

    void placeTextGivesTheBoxItsStoryAndLabel()
    {
        TestApp t;
        NewTextBox(t.app);
        // NewTextBox leaves the new box's slot in TxtIndex. item is a reference, so the checks
        // below see what PlaceText writes.
        const int slot = t.run.TxtIndex;
        TextItem& item = t.doc.TextItems[slot];
        item.FontFace = u"Georgia"_s;
        QTextEdit markup;
        SetMarkupText(markup, u"<p>Say \"hi\"</p>\nnext\r\nline"_s);
        PlaceText(t.app, markup);
        QCOMPARE(item.Content, u"<p>Say \"hi\"</p>\r\nnext\r\nline"_s);
        QCOMPARE(item.ContentForFile, u"<p>Say }}}hi}}}</p>\r\nnext\r\nline"_s);
        // ContentForFile differs from Content only where the quotes were, and StoryFromFileForm
        // must turn it back into Content exactly.
        QCOMPARE(StoryFromFileForm(item.ContentForFile), item.Content);
        QCOMPARE(t.model.LblText[slot].Text, u"\r\n\r\nSay \"hi\"nextline"_s);
        QCOMPARE(t.model.LblText[slot].FontFace, u"Georgia"_s);
        QCOMPARE(MarkupText(markup), item.Content);  // the editor keeps its text

        // Three spaces or "<" are placed as selected; two spaces place the whole text.
        SetMarkupText(markup, u"a   b<c"_s);
        const struct {
            int from;
            int to;
            QString placed;
        } selections[] = {{1, 4, u"   "_s}, {5, 6, u"<"_s}, {1, 3, u"a   b<c"_s}};
        // Each pass overwrites item.Content, so every selection is checked on its own against the
        // same seven-character story.
        for (const auto& selection : selections) {
            Select(markup, selection.from, selection.to);
            PlaceText(t.app, markup);
            QCOMPARE(item.Content, selection.placed);
        }
    }

    void anAutoHeightBoxFollowsThePlacedText()
    {
        TestApp t;
        NewTextBox(t.app);
        TextItem& item = t.doc.TextItems[t.run.TxtIndex];
        item.AutoHeight = 1;
        QTextEdit markup;
        SetMarkupText(markup, QString(3000, u'w'));
        PlaceText(t.app, markup);
        // The height is read after 3000 characters are placed, so the one-character story placed
        // next must give a smaller height.
        const std::int32_t tall = item.Height;
        QVERIFY(tall > 150);
        SetMarkupText(markup, u"w"_s);
        PlaceText(t.app, markup);
        QVERIFY(item.Height < tall);
        // The image rectangle must follow the new height, scaled by 15.
        QCOMPARE(t.model.ImgText[t.run.TxtIndex].Rect.Height, item.Height * 15.0);
    }

    void placingWithoutATextBoxShowsTheMessageAndChangesNothing()
    {
        TestApp t;
        NewTextBox(t.app);
        const int box = t.run.TxtIndex;
        // After NewTextClass the selected item is a class. PlaceText refuses it with the message
        // and leaves that item's Content empty.
        NewTextClass(t.app);
        QTextEdit markup;
        SetMarkupText(markup, u"story"_s);
        PlaceText(t.app, markup);
        Settle();
        QCOMPARE(Message(t), u"You must select a text box."_s);
        QCOMPARE(FindToolWindow<FrmMsg>(t.app)->windowTitle(), u"  No Text Box Selected"_s);
        QCOMPARE(t.doc.TextItems[t.run.TxtIndex].Content, QString());

        // TxtIndex points back at the real box, but with TextActive false PlaceText still refuses.
        // Neither Content nor the label changes.
        t.run.TxtIndex = static_cast<std::int16_t>(box);
        t.run.TextActive = kFalse;  // an image box is selected
        PlaceText(t.app, markup);
        QCOMPARE(t.doc.TextItems[box].Content, QString());
        QCOMPARE(t.model.LblText[box].Text, QString());
        QCOMPARE(Message(t), u"You must select a text box."_s);
    }

    void findSelectsTheFirstMatchFromTheStart()
    {
        TestApp t;
        QTextEdit markup;
        SetMarkupText(markup, u"x\r\n<br />y<BR>"_s);
        // The search ignores case and always starts from the top. Both presses select "br" at
        // 3..5, which comes after "x", the break and "<", and never the later "BR".
        for (int press = 0; press < 2; ++press) {
            DoFind(t.app, markup, u"bR"_s);
            QCOMPARE(markup.textCursor().selectionStart(), 3);
            QCOMPARE(markup.textCursor().selectionEnd(), 5);
        }
        QCOMPARE(Message(t), QString());

        // A search for the empty string also counts as not found. In both cases the "br" selection
        // from before stays in place.
        for (const QString& missing : {u"zz"_s, QString()}) {
            DoFind(t.app, markup, missing);
            Settle();
            QCOMPARE(Message(t), u"Text not found."_s);
            QCOMPARE(FindToolWindow<FrmMsg>(t.app)->windowTitle(), u"  No Match"_s);
            QCOMPARE(markup.textCursor().selectedText(), u"br"_s);
        }
        DoFind(t.app, markup, u"y"_s);  // a find that succeeds closes the message
        Settle();
        QCOMPARE(Message(t), QString());
    }

    void highlightColoursTagsAndKeepsTheCaret()
    {
        const struct {
            QString text;
            QString colours;
        } cases[] = {
            {u"<b>word</b> more"_s, u"BBBttttBBBBttttt"_s},
            {u"plain words"_s, u"ttttttttttt"_s},
            {u"<b"_s, u"Bt"_s},
            {u"ab<c>d"_s, u"trBBBt"_s},  // text before the first tag keeps its colour
            {u"a>b"_s, u"tBt"_s},
            {u"a>b<c"_s, u"trtBB"_s},
            {u"<<"_s, u"BB"_s},
            {u">>"_s, u"tt"_s},
            {u"x\r\n<a\r\nhref>y"_s, u"t|BB|BBBBBt"_s},
        };
        QTextEdit markup;
        for (const auto& c : cases) {
            SetMarkupText(markup, c.text);
            // Painting everything red first means any character the highlighter does not recolour
            // reads as 'r' in the expected strings.
            PaintAll(markup, Qt::red);
            // The selection is backward with the caret at 1. Afterwards the caret must still be at
            // 1, with no selection and black as the typing colour.
            Select(markup, 2, 1);
            TagHighlight(markup);
            QCOMPARE(Colours(markup), c.colours);
            QCOMPARE(markup.textCursor().position(), 1);
            QVERIFY(!markup.textCursor().hasSelection());
            QCOMPARE(markup.currentCharFormat().foreground().color(), QColor(Qt::black));
        }
        // Highlighting again changes nothing, and bold stays bold.
        SetMarkupText(markup, u"<b>x</b>"_s);
        // Making 'x' bold and highlighting twice checks that the second pass gives the same
        // colours as one pass and leaves the weight alone.
        Select(markup, 3, 4);
        markup.setFontWeight(QFont::Bold);
        TagHighlight(markup);
        TagHighlight(markup);
        QCOMPARE(Colours(markup), u"BBBtBBBB"_s);
        QTextCursor letter(markup.document());
        letter.setPosition(4);
        QCOMPARE(letter.charFormat().fontWeight(), int(QFont::Bold));
    }

    void highlightKeepsTheScrollPosition()
    {
        QTextEdit markup;
        markup.resize(300, 200);
        markup.show();
        SetMarkupText(markup, u"<p>line</p>\r\n"_s.repeated(300));
        Select(markup, 1, 1);
        QScrollBar* down = markup.verticalScrollBar();
        down->setValue(down->maximum() / 2);  // the caret is now far above what shows
        // The scroll value is taken after the caret has been left out of view, so a highlight that
        // scrolled to the caret would change it.
        const int top = down->value();
        QVERIFY(top > 0);
        TagHighlight(markup);
        QCOMPARE(down->value(), top);
        QCOMPARE(markup.textCursor().position(), 1);
    }

    void cutNeedsAUsableSelectionCopyTakesALoneAngleBracket()
    {
        TestApp t;
        QTextEdit markup;
        SetMarkupText(markup, u"a > b\r\nc"_s);
        QApplication::clipboard()->setText(u"before"_s);
        // Positions 2..3 hold the lone ">". Cut refuses it and leaves the text and clipboard as
        // they were, while Copy takes the same selection.
        Select(markup, 2, 3);
        StoryCut(t.app, markup);
        Settle();
        QCOMPARE(Message(t), u"You must select some text."_s);
        QCOMPARE(MarkupText(markup), u"a > b\r\nc"_s);
        QCOMPARE(QApplication::clipboard()->text(), u"before"_s);

        StoryCopy(t.app, markup);
        Settle();
        QCOMPARE(Message(t), QString());
        QCOMPARE(QApplication::clipboard()->text(), u">"_s);

        // An empty selection makes Copy show the message too, and the clipboard keeps the ">" from
        // before.
        Select(markup, 3, 3);  // nothing selected
        StoryCopy(t.app, markup);
        Settle();
        QCOMPARE(Message(t), u"You must select some text."_s);
        QCOMPARE(QApplication::clipboard()->text(), u">"_s);

        // Positions 4..7 are "b", the break and "c". The clipboard gets the break as "\n", while
        // MarkupText would give "\r\n".
        Select(markup, 4, 7);
        StoryCut(t.app, markup);
        Settle();
        QCOMPARE(Message(t), QString());
        QCOMPARE(QApplication::clipboard()->text(), u"b\nc"_s);
        QCOMPARE(MarkupText(markup), u"a > "_s);
    }

    void pasteReplacesTheSelectionAndHighlights()
    {
        TestApp t;
        // The box is a child of the active window, so the focus check can pass. The message is
        // shown first so that the paste can be seen to close it.
        QTextEdit markup(t.window.get());
        markup.show();
        t.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.window.get()));
        SetMarkupText(markup, u"1old2"_s);
        ShowStoryMessage(t.app, EditorMessageKind::NoTextSelected, &markup);
        QApplication::clipboard()->setText(u"<b>x</b>\r\ny"_s);
        Select(markup, 1, 4);
        StoryPaste(t.app, markup);
        Settle();
        QCOMPARE(MarkupText(markup), u"1<b>x</b>\r\ny2"_s);
        QCOMPARE(Colours(markup), u"tBBBtBBBB|tt"_s);
        // The caret ends just after the pasted text: 1 + 8 for "<b>x</b>" + 1 for the break + 1
        // for "y" = 11.
        QCOMPARE(markup.textCursor().position(), 11);
        QVERIFY(markup.hasFocus());
        QCOMPARE(Message(t), QString());

        // With an empty clipboard the paste still removes the selected "1".
        QApplication::clipboard()->clear();
        Select(markup, 0, 1);
        StoryPaste(t.app, markup);
        QCOMPARE(MarkupText(markup), u"<b>x</b>\r\ny2"_s);
    }
};

QTEST_MAIN(StoryServicesTest)

#include "story_services_test.moc"
