// The text editor driven as a user drives it: buttons wrapping the selection, the refusals and
// their message, the editor's keys against the main window's, the dialogs that finish a
// command, opening on a box's story and the layout that follows the window's size.
#include "../app/app_test_support.h"

#include "app/frm_mdi.h"
#include "canvas/page_view.h"
#include "canvas/screen_geometry.h"
#include "common/tool_windows.h"
#include "dialogs/frm_color.h"
#include "model/box_commands.h"
#include "story/frm_class_select.h"
#include "story/frm_hyperlink.h"
#include "story/frm_msg.h"
#include "story/frm_story.h"
#include "story/markup_box.h"
#include "story/story_services.h"

#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::test;

namespace {

// Goes through the main window's "TextEditor" action, as the menu does; returns null if no editor
// opened.
FrmStory* OpenEditor(TestProgram& program)
{
    program.Trigger(u"TextEditor"_s);
    return FindToolWindow<FrmStory>(program.App());
}

// A page with one text box, selected, and the editor open on `text` with [start, start + length)
// selected.
struct EditorOnText {
    // The test program that owns the page and windows; editor and box point into its windows and
    // stay valid only while the editor is open.
    TestProgram program;
    FrmStory* editor = nullptr;
    QTextEdit* box = nullptr;

    explicit EditorOnText(const QString& text, int start = 0, int length = 0)
    {
        // NewTextBox creates and selects the box the editor opens on; Settle lets the windows that
        // come with it finish appearing first.
        NewTextBox(program.App());
        Settle();
        editor = OpenEditor(program);
        Require(editor != nullptr, "the editor opened");
        box = &editor->Markup();
        SetMarkupText(*box, text);
        Select(start, length);
    }

    // The anchor is set at start and the caret at start + length, so the caret ends at the right
    // end of the selection; positions count a line break as one character.
    void Select(int start, int length)
    {
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        box->setTextCursor(cursor);
        box->setFocus();
    }

    void Press(const QString& button)
    {
        auto* pressed = editor->findChild<QPushButton*>(button);
        Require(pressed != nullptr, "the button exists");
        // The button takes the focus before the click, as a mouse click gives it, so the test sees
        // whether the command hands the focus back to the box.
        pressed->setFocus();
        pressed->click();
        Settle();
    }

    QString Text() const { return MarkupText(*box); }
    // Empty when no FrmMsg is open, so an empty result also means no message.
    QString Message()
    {
        auto* message = FindToolWindow<FrmMsg>(program.App());
        return message != nullptr ? message->MessageText() : QString();
    }
    // A cursor's charFormat is the format of the character before it, hence position + 1:
    // FormatAt(0) reads the first character.
    QTextCharFormat FormatAt(int position) const
    {
        QTextCursor cursor(box->document());
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    }
};

// Closes every open popup and reports whether there was one; the tests use a false result as proof
// that a key did not open a main menu.
bool CloseOpenMenu()
{
    bool closed = false;
    while (QWidget* open = QApplication::activePopupWidget()) {
        open->close();
        closed = true;
    }
    Settle();
    return closed;
}

}  // namespace

class FrmStoryTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Clears the recorded message boxes and file dialogs so each test counts only its own.
    void init() { Recorded().Clear(); }
    // A popup left by a failing test would keep input away from the next test.
    void cleanup() { CloseOpenMenu(); }

    void buttonWrapsTheSelection_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");  // positions in the box, a line break counting one
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("expected");
        // Start 4 and length 5 select "Title" in "say Title now".
        QTest::newRow("Bold") << u"CmdBold"_s << u"say Title now"_s << 4 << 5
                              << u"say <b>Title</b> now"_s;
        QTest::newRow("Sub-Heading") << u"CmdSubHead"_s << u"Title"_s << 0 << 5
                                     << u"\r\n<p> </p>\r\n<b>Title</b><br />\r\n"_s;
        // Length 3 covers "a", the line break and "b", since the break counts as one position.
        QTest::newRow("Para keeps the line break")
            << u"CmdPara"_s << u"a\r\nb"_s << 0 << 3 << u"<p>a\r\nb</p>"_s;
        // Four spaces are accepted as a selection, while three are refused in the refusal test.
        QTest::newRow("four spaces are a selection")
            << u"CmdItalic"_s << u"    "_s << 0 << 4 << u"<i>    </i>"_s;
        QTest::newRow("Superscript")
            << u"CmdSuperscript"_s << u"x2"_s << 1 << 1 << u"x<sup>2</sup>"_s;
        QTest::newRow("Drop Cap, Arial 10")
            << u"CmdDropCap"_s << u"W"_s << 0 << 1
            << u"<span style=\"float:left; font-size:40pt; line-height:70%; padding-top:4pt\">"
               u"W</span>"_s;
    }

    // The tags in blue, the text in black, the caret after the closing tag, and what is typed
    // next plain black.
    void buttonWrapsTheSelection()
    {
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, expected);
        // Builds the page, opens the editor and selects [start, start + length).
        EditorOnText e(text, start, length);
        e.Press(button);
        QCOMPARE(e.Text(), expected);
        QVERIFY(FindToolWindow<FrmMsg>(e.program.App()) == nullptr);
        // Positions in the box count a line break as one character.
        const auto plainOf = [](QString markup) { return markup.replace(u"\r\n"_s, u"\n"_s); };
        const QString plain = e.box->toPlainText();
        const int caret = e.box->textCursor().position();
        // The caret sits right after the closing tag: the plain length minus what followed the
        // selection. Bold: "say <b>Title</b> now" is 20 long, " now" is 4, so the caret is at 16.
        QCOMPARE(caret, plain.size() - plainOf(text).mid(start + length).size());
        QVERIFY(!e.box->textCursor().hasSelection());
        const bool superscript = button == u"CmdSuperscript";
        // Superscript is the only command here that leaves the focus away from the box.
        QCOMPARE(QApplication::focusWidget() == e.box, !superscript);

        // The first "<" at or after start is the opening tag; for Sub-Heading the plain text
        // begins with a line break, so it is found at 1.
        const int opening = static_cast<int>(plain.indexOf(u'<', start));
        // Where the selected text now sits; for Bold "Title" is found at 7, after "say <b>".
        const int word = static_cast<int>(plain.indexOf(plainOf(text).mid(start, length), start));
        QCOMPARE(e.FormatAt(opening).foreground().color(), kTagBlue);
        QCOMPARE(e.FormatAt(word).foreground().color(), kTextBlack);
        const bool bold = button == u"CmdBold" || button == u"CmdSubHead";
        // Only Bold and Sub-Heading wrap the text in <b>, so only they show it bold.
        QCOMPARE(e.FormatAt(word).fontWeight() == QFont::Bold, bold);

        e.box->setFocus();
        // The typed "z" lands at the old caret, so FormatAt(caret) reads it.
        QTest::keyClicks(e.box, u"z"_s);
        const QTextCharFormat typed = e.FormatAt(caret);
        QCOMPARE(typed.foreground().color(), kTextBlack);
        QVERIFY(typed.fontWeight() != QFont::Bold && !typed.fontItalic());
    }

    void refusedSelectionLeavesTheTextAndShowsTheMessage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        // Each row is refused: a selection that is only "<", three spaces, or nothing at all.
        QTest::newRow("a lone <") << u"<b"_s << 1;
        QTest::newRow("three spaces") << u"   x"_s << 3;
        QTest::newRow("nothing") << u"abc"_s << 0;
    }

    void refusedSelectionLeavesTheTextAndShowsTheMessage()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        EditorOnText e(text, 0, length);
        e.Press(u"CmdOList"_s);
        QCOMPARE(e.Text(), text);
        QCOMPARE(e.Message(), u"You must select some text."_s);
        QCOMPARE(FindToolWindow<FrmMsg>(e.program.App())->windowTitle(), u"  No Text Selected"_s);
        // The list kind is stored even though the command failed.
        QCOMPARE(e.program.Doc().TextItems[e.program.Run().TxtIndex].ListState, 1);

        // A command that works closes the message.
        e.Select(0, static_cast<int>(text.size()));
        // Selecting the whole text and pressing UList succeeds, closes the message and sets
        // ListState back to 0.
        e.Press(u"CmdUList"_s);
        QCOMPARE(e.Text(), u"<ul>"_s + text + u"</ul>"_s);
        QVERIFY(FindToolWindow<FrmMsg>(e.program.App()) == nullptr);
        QCOMPARE(e.program.Doc().TextItems[e.program.Run().TxtIndex].ListState, 0);
    }

    void insertionsReplaceTheSelection()
    {
        // Selects the "-" of "a-b", which the inserted snippet replaces.
        EditorOnText e(u"a-b"_s, 1, 1);
        e.Press(u"CmdLeftWrap"_s);
        const QString snippet = u"<img src=\"clear.gif\" width=150 height=150 align=left>"_s;
        QCOMPARE(e.Text(), u"a"_s + snippet + u"b"_s);
        // The caret lands on the first "150", the width value, right after the kept "a".
        QCOMPARE(e.box->textCursor().position(), 1 + snippet.indexOf(u"150"_s));
        QCOMPARE(QApplication::focusWidget(), e.box);

        e.Select(0, 1);
        // The symbol buttons share one object name and differ by their "Index" property.
        const auto symbols = e.editor->findChildren<QPushButton*>(u"CmdSymbol"_s);
        QCOMPARE(symbols.size(), kSymbolCount);
        for (QPushButton* symbol : symbols) {
            // The Index 8 symbol replaces the selected "a"; the break then goes in at the caret
            // after it.
            if (symbol->property("Index").toInt() == 8) {
                symbol->click();
            }
        }
        e.Press(u"CmdBreak"_s);
        QVERIFY(e.Text().startsWith(u"&euro;<br />\r\n<img"_s));
        // "&euro;" is 6 characters long, so position 6 is the "<" of "<br />" and is coloured as a
        // tag.
        QCOMPARE(e.FormatAt(6).foreground().color(), kTagBlue);
    }

    // F3, the "&B + I" mnemonic (Alt+B is also "&Background") and Alt+F (also "&File") run in
    // the editor and never reach the main menus.
    void editorKeysWinOverTheMainWindow()
    {
        // Selects "one" in "one two".
        EditorOnText e(u"one two"_s, 0, 3);
        QTest::keyClick(e.box, Qt::Key_F3);
        Settle();
        QCOMPARE(e.Text(), u"<p>one</p> two"_s);
        // "<p>one</p> " is 11 characters long, so [11, 14) is "two".
        e.Select(11, 3);
        QTest::keyClick(e.box, Qt::Key_B, Qt::AltModifier);
        Settle();
        QVERIFY(!CloseOpenMenu());
        QCOMPARE(e.Text(), u"<p>one</p> <b><i>two</i></b>"_s);
        QTest::keyClick(e.box, Qt::Key_F, Qt::AltModifier);
        Settle();
        QVERIFY(!CloseOpenMenu());
        QVERIFY(e.program.ToolWindow(u"FrmBackground"_s) == nullptr);

        // Ctrl+A from the find box selects the whole story.
        auto* find = e.editor->findChild<QLineEdit*>(u"Text1"_s);
        find->setFocus();
        // Ctrl+A in the find box moves the focus to the markup box and selects all of it.
        QTest::keyClick(find, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), e.box);
        QCOMPARE(e.box->textCursor().selectedText(), e.box->toPlainText());
        // Ctrl+H puts the caret at the start, Ctrl+E at the end.
        QTest::keyClick(e.box, Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(e.box->textCursor().position(), 0);
        QTest::keyClick(e.box, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(e.box->textCursor().position(), e.box->toPlainText().size());

        // F2 breaks the line but, unlike its button, leaves the message open.
        QTest::keyClick(e.box, Qt::Key_D, Qt::AltModifier);
        // Alt+D with the caret at the end and nothing selected is refused and shows the message.
        Settle();
        QCOMPARE(e.Message(), u"You must select some text."_s);
        // F2 adds the break at the caret, at the end of the text, and the message stays open.
        QTest::keyClick(e.box, Qt::Key_F2);
        QVERIFY(e.Text().endsWith(u"<br />\r\n"_s));
        QVERIFY(FindToolWindow<FrmMsg>(e.program.App()) != nullptr);

        // "&Span" and "Clo&se" share Alt+S: each press takes the focus to the next of them and
        // presses neither, so the key never closes the editor and its text.
        e.box->setFocus();
        // The first Alt+S only moves the focus to the span button.
        QTest::keyClick(e.box, Qt::Key_S, Qt::AltModifier);
        Settle();
        QVERIFY(!CloseOpenMenu());
        QCOMPARE(QApplication::focusWidget()->objectName(), u"Cmdspan"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        Settle();
        QCOMPARE(QApplication::focusWidget()->objectName(), u"CmdClose"_s);
        // No recorded message proves the span button was not pressed, because pressing it without
        // text classes warns.
        QVERIFY(Recorded().Messages.isEmpty());
        QVERIFY(FindToolWindow<FrmStory>(e.program.App()) != nullptr);
    }

    // Ctrl held disables the markup box, so that its undo does nothing and Ctrl+Z is the main
    // window's Save As; the release gives the box back its focus.
    void ctrlZIsSaveAsAndNotTheBoxUndo()
    {
        EditorOnText e{QString()};
        QTest::keyClicks(e.box, u"abc"_s);
        // While Ctrl is held the box is disabled and the focus moves elsewhere, so the next keys
        // go to whatever has the focus.
        QTest::keyPress(e.box, Qt::Key_Control);
        QVERIFY(!e.box->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        Settle();
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
        // The box kept "abc": its undo never ran.
        QCOMPARE(e.box->toPlainText(), u"abc"_s);
        // Ctrl+Z opened exactly one file dialog, a Save dialog.
        QCOMPARE(Recorded().Dialogs.size(), 1);
        QCOMPARE(Recorded().Dialogs.front().Mode, FileDialogRequest::Kind::Save);
        QVERIFY(e.box->isEnabled());
        QCOMPARE(QApplication::focusWidget(), e.box);
    }

    void spanWithoutTextClassWarnsEvenWithoutSelection()
    {
        // No selection, yet the warning still comes up.
        EditorOnText e(u"word"_s);
        e.Press(u"Cmdspan"_s);
        // The warning is a recorded message box, not an FrmMsg window, and no class chooser opens.
        QCOMPARE(Recorded().Messages.size(), 1);
        QCOMPARE(Recorded().Messages.front().Title, u"No Text Classes"_s);
        QCOMPARE(Recorded().Messages.front().Text,
                 u"No text classes have been defined. To do this, click Text Class (menu bar) "
                 u"and select New.  "_s);
        QCOMPARE(Recorded().Messages.front().Icon, MessageIcon::Warning);
        QVERIFY(FindToolWindow<FrmClassSelect>(e.program.App()) == nullptr);
        QVERIFY(FindToolWindow<FrmMsg>(e.program.App()) == nullptr);
    }

    void secondSelectInsertsOnceMore()
    {
        EditorOnText e(u"word"_s, 0, 4);
        PageDocument& doc = e.program.Doc();
        // Slots 7 and 9 become the two text classes the chooser lists.
        doc.TextItems[7].Kind = 1;
        doc.TextItems[7].Name = u"note"_s;
        doc.TextItems[9].Kind = 1;
        doc.TextItems[9].Name = u"Alpha"_s;
        // Opens the class list, which the chooser closes when it opens.
        ShowTextList(e.program.App(), false);
        Settle();
        QVERIFY(e.program.ToolWindow(u"FrmTextClassList"_s) != nullptr);

        e.Press(u"CmdDiv"_s);
        auto* choice = FindToolWindow<FrmClassSelect>(e.program.App());
        QVERIFY(choice != nullptr);
        QCOMPARE(choice->windowTitle(), u" Select Text Class"_s);
        QVERIFY(e.program.ToolWindow(u"FrmTextClassList"_s) == nullptr);
        auto* list = choice->findChild<QListWidget*>(u"LstClass2"_s);
        QCOMPARE(list->count(), 2);
        // "Alpha" is the current item although "note" is in the earlier slot.
        QCOMPARE(list->currentItem()->text(), u"Alpha"_s);
        // Each Select inserts the wrapper again after the last one, and the chooser stays open.
        e.program.Press(u"FrmClassSelect"_s, u"CmdSelect"_s);
        e.program.Press(u"FrmClassSelect"_s, u"CmdSelect"_s);
        const QString once = u"<div class=\"Alpha\">word</div>"_s;
        QCOMPARE(e.Text(), once + once);
        QVERIFY(FindToolWindow<FrmClassSelect>(e.program.App()) != nullptr);
    }

    void hyperlinkLocksTheMainWindowUntilApplied()
    {
        EditorOnText e(u"Home"_s, 0, 4);
        // The dialog's caption carries the selected text and it locks the main menus until
        // applied.
        e.Press(u"CmdLink"_s);
        auto* link = FindToolWindow<FrmHyperlink>(e.program.App());
        QVERIFY(link != nullptr);
        QCOMPARE(link->windowTitle(), u" Hyperlink - Home"_s);
        QVERIFY(!e.program.Window().MainMenusEnabled());
        auto* target = link->findChild<QLineEdit*>(u"TxtLink"_s);
        // The field starts with ".html" and the caret at 0, so the typed "index" goes in front of
        // it.
        QCOMPARE(target->text(), u".html"_s);
        QCOMPARE(target->cursorPosition(), 0);
        QTest::keyClicks(target, u"index"_s);
        // A title of only spaces adds no title attribute to the link.
        QTest::keyClicks(link->findChild<QLineEdit*>(u"TxtTitle"_s), u"   "_s);
        e.program.Press(u"FrmHyperlink"_s, u"CmdClose"_s);
        QCOMPARE(e.Text(), u"<a href=\"index.html\">Home</a>"_s);
        QVERIFY(FindToolWindow<FrmHyperlink>(e.program.App()) == nullptr);
        QVERIFY(e.program.Window().MainMenusEnabled());
        QVERIFY(e.editor->FVar.isEmpty());
        // Back in the editor, not in the box dialog opened with the box.
        QVERIFY(e.program.ToolWindow(u"FrmText"_s) != nullptr);
        QCOMPARE(QApplication::focusWidget(), e.box);
    }

    // F7 opens the mixer preset to the editor's colour; "Apply and &Close" writes the tag. A
    // mixer on the editor's colour closes with the editor.
    void fontColorThroughF7AndTheMixer()
    {
        EditorOnText e(u"red"_s, 0, 3);
        // The mixer opens preset to this colour.
        e.program.Doc().StoryFontColor = {18, 52, 86};
        QTest::keyClick(e.box, Qt::Key_F7);
        Settle();
        auto* mixer = FindToolWindow<FrmColor>(e.program.App());
        QVERIFY(mixer != nullptr);
        QCOMPARE(mixer->SliderColour(), (RgbColor{18, 52, 86}));
        // Moving the red slider writes into the document at once.
        mixer->HSRed->setValue(255);
        QCOMPARE(e.program.Doc().StoryFontColor.Red, 255);
        e.program.Press(u"FrmColor"_s, u"CmdClose"_s);
        // 255, 52 and 86 are FF, 34 and 56 in hex.
        QCOMPARE(e.Text(), u"<font color=\"#FF3456\">red</font>"_s);
        QVERIFY(FindToolWindow<FrmColor>(e.program.App()) == nullptr);

        // F7 with nothing selected is refused with the message.
        e.Select(0, 0);
        QTest::keyClick(e.box, Qt::Key_F7);
        Settle();
        QCOMPARE(e.Message(), u"You must select some text."_s);
        // Five characters of "<font ...>red</font>" are enough for the Color button to open the
        // mixer.
        e.Select(0, 5);
        e.Press(u"CmdColor"_s);
        QVERIFY(FindToolWindow<FrmColor>(e.program.App()) != nullptr);
        // Closing the editor also closes the mixer opened on its colour.
        e.Press(u"CmdClose"_s);
        QVERIFY(FindToolWindow<FrmStory>(e.program.App()) == nullptr);
        QVERIFY(FindToolWindow<FrmColor>(e.program.App()) == nullptr);
    }

    // A double click on a box opens the editor on its story; the menu shows it as it was, and
    // Paste renames it.
    void doubleClickLoadsTheStory()
    {
        TestProgram program;
        NewTextBox(program.App());
        Settle();
        const int slot = program.Run().TxtIndex;
        // The story is written straight into the box's slot in the document.
        program.Doc().TextItems[slot].Content = u"<p>Hi</p>\r\nthere"_s;
        PageView& view = program.Window().Page();
        // The centre of the box as drawn on screen, where the double click lands.
        const QPoint inside = ScreenRect(program.App().Canvas.ImgText[slot].Rect).center();
        QTest::mouseDClick(&view, Qt::LeftButton, {}, inside);
        Settle();
        // A second round delivers the events and deletes queued while the first was handled.
        Settle();
        auto* editor = FindToolWindow<FrmStory>(program.App());
        QVERIFY(editor != nullptr);
        // In front of the property dialog that the click brought up.
        QCOMPARE(program.Window().MdiArea().activeSubWindow(), ToolWindowFrame(*editor));
        // Opened from a box, the caption is "Text Editor ".
        QCOMPARE(editor->windowTitle(), u"Text Editor "_s);
        QCOMPARE(MarkupText(editor->Markup()), u"<p>Hi</p>\r\nthere"_s);

        // Triggering the menu with the editor already open keeps the loaded story.
        program.Trigger(u"TextEditor"_s);
        QCOMPARE(MarkupText(editor->Markup()), u"<p>Hi</p>\r\nthere"_s);
        editor->findChild<QPushButton*>(u"CmdPaste"_s)->click();
        QCOMPARE(editor->windowTitle(), u"Story Editor"_s);
        editor->findChild<QPushButton*>(u"CmdClose"_s)->click();
        Settle();
        QVERIFY(FindToolWindow<FrmStory>(program.App()) == nullptr);
        // A reopened editor starts empty.
        QCOMPARE(MarkupText(OpenEditor(program)->Markup()), QString());
    }

    void layoutFollowsTheBottomEdge()
    {
        TestProgram program;
        FrmStory* editor = OpenEditor(program);
        QMdiSubWindow* frame = ToolWindowFrame(*editor);
        // The editor's default frame.
        QCOMPARE(frame->geometry(), QRect(13, 13, 493, 627));

        frame->resize(640, 480);
        Settle();
        const int w = editor->width();
        const int h = editor->height();
        // The box keeps 3 pixels on each side and starts 28 down; its bottom edge is at h - 126,
        // leaving room for the button rows.
        QCOMPARE(editor->Markup().geometry(), QRect(3, 28, w - 6, h - 154));
        auto* find = editor->findChild<QLineEdit*>(u"Text1"_s);
        // The find box ends 5 pixels from the right edge.
        QCOMPARE(find->geometry().right() + 1, w - 5);
        // The button rows follow the bottom edge: h - 124, h - 74 and, for Close, h - 24.
        QCOMPARE(editor->findChild<QPushButton*>(u"CmdDiv"_s)->pos(), QPoint(345, h - 124));
        QCOMPARE(editor->findChild<QPushButton*>(u"CmdDropCap"_s)->pos(), QPoint(345, h - 74));
        QCOMPARE(editor->findChild<QPushButton*>(u"CmdClose"_s)->pos(), QPoint(330, h - 24));
        for (QPushButton* symbol : editor->findChildren<QPushButton*>(u"CmdSymbol"_s)) {
            // Symbol buttons are 24 pixels apart from x = 5 on the h - 49 row; Index 3 stands at x
            // = 77.
            QCOMPARE(symbol->pos(), QPoint(5 + 24 * symbol->property("Index").toInt(), h - 49));
        }

        // The menu puts the editor back at its place and keeps its size.
        frame->move(100, 90);
        // The menu moves the frame back to (13, 13) and keeps the 640 by 480 size.
        program.Trigger(u"TextEditor"_s);
        QCOMPARE(frame->geometry(), QRect(13, 13, 640, 480));

        frame->resize(300, 150);  // narrower than 5895 twips, lower than 3300
        Settle();
        // Both sides are held at their smallest size.
        QCOMPARE(frame->size(), QSize(406, 220));
    }
};

// Started through RunAppTest rather than QTEST_MAIN.
int main(int argc, char** argv)
{
    return RunAppTest<FrmStoryTest>(argc, argv);
}

#include "frm_story_test.moc"
