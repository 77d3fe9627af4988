// The style sheet editor as a user drives it: what it opens with, the snippet buttons, the
// clipboard buttons and their message, Preview and the style1.css it links until the editor
// closes, Open and Save through the file dialogs, and its keys.
#include "../model/test_app.h"

#include "app/outward_links.h"
#include "canvas/page_view.h"
#include "common/file_dialogs.h"
#include "common/tool_windows.h"
#include "common/write_failure.h"
#include "cssedit/cssedit_links.h"
#include "cssedit/frm_style.h"
#include "dialogs/dialog_links.h"
#include "story/frm_msg.h"

#include "../../faults/file_size_limit.h"

#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::testing;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares the same as an
// empty one.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opened for writing and every byte was written. A short write counts as
// failure.
bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The editor as the page's user opens it, with its preview folder and browser recorded.
struct Editor {
    TestApp t;
    QTemporaryDir folder;
    QList<QUrl> opened;
    QList<FileDialogRequest> dialogs;
    QStringList answers;  // taken in turn by the file dialogs; none left answers Cancel

    // Points the preview and program folders into the temporary folder. It also routes document
    // opening and file dialogs into the recorder lists, so no browser or real dialog appears and
    // each request can be checked afterwards.
    Editor()
    {
        t.app.PreviewFolder = folder.filePath(u"data"_s);
        t.app.ProgramFolder = folder.filePath(u"program"_s);
        SetDocumentOpenerForTests([this](const QUrl& url) { opened.append(url); });
        SetFileDialogHandlerForTests([this](const FileDialogRequest& request) {
            dialogs.append(request);
            return answers.isEmpty() ? QString() : answers.takeFirst();
        });
    }
    // Clears both hooks. The installed lambdas capture this, so leaving them in place after the
    // Editor is gone would record into a destroyed object.
    ~Editor()
    {
        SetDocumentOpenerForTests({});
        SetFileDialogHandlerForTests({});
    }
    // Copying is deleted because the hooks capture this: a copy would still record into the
    // original's lists.
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    FrmStyle* Open()
    {
        OpenStyleSheetEditor(t.app);
        return Window();
    }
    // Looks the window up afresh on each call, so after Close and Open it finds the new editor
    // rather than the deleted one.
    FrmStyle* Window() { return FindToolWindow<FrmStyle>(t.app); }
    QPlainTextEdit* Text() { return Window()->findChild<QPlainTextEdit*>(u"RTBCSS"_s); }
    QPushButton* Button(const QString& name) { return Window()->findChild<QPushButton*>(name); }
    // Processing events and flushing deferred deletions after the click means windows the click
    // closed, such as the message window, are gone before the test checks for them.
    void Press(const QString& name)
    {
        Button(name)->click();
        QCoreApplication::processEvents();
        TestApp::FlushDeletes();
    }
    void Close()
    {
        Press(u"CmdClose"_s);
        QCoreApplication::processEvents();
        TestApp::FlushDeletes();
    }
    // Text with CR LF line breaks; the caret (or selection) from `start` to `end`.
    void SetText(const QString& text, int start, int end)
    {
        // The cursor is placed after setPlainText replaces the text. KeepAnchor makes start..end a
        // selection, and start equal to end leaves a bare caret.
        Text()->setPlainText(text);
        QTextCursor cursor = Text()->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        Text()->setTextCursor(cursor);
    }
    // Focus checks, key clicks and the clipboard need an active main window. Returns false if the
    // window never became active.
    bool Activate()
    {
        t.window->activateWindow();
        return QTest::qWaitForWindowActive(t.window.get());
    }
    QString OutputPage()
    {
        // Read as Latin-1, one character per byte, so the contains checks on ASCII markup work
        // whatever encoding the page uses.
        return QString::fromLatin1(FileBytes(t.app.PreviewFolder + u"/output.html"_s));
    }
};

// The whole page's style sheet as a person reads it in the editor, kept beside this test.
QString ExpectedSheet(const QString& name)
{
    // A golden file that is missing reads as empty, so the comparison fails instead of the test
    // crashing.
    return QString::fromUtf8(FileBytes(QStringLiteral(VELLUMO_TEST_DATA "/golden/") + name));
}

}  // namespace

class FrmStyleTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void opensWithTheWholePage_data();
    void opensWithTheWholePage();
    void controls();
    void snippetInsertsAtTheCaret_data();
    void snippetInsertsAtTheCaret();
    void refreshUntilProtected();
    void cutAndCopyTakeDifferentSelections();
    void previewLinksTheEditedSheetUntilClosed();
    void failedPreviewWriteIsReported();
    void openAndSave();
    void failedSaveKeepsThePreviousFile();
    void keys();
    void ctrlHoldsTheTextAndMenusKeepTheirKeys();
};

// Opens the editor with box preview mode both off and on, to show that mode neither changes the
// opening text nor is switched off by opening.
void FrmStyleTest::opensWithTheWholePage_data()
{
    QTest::addColumn<Flag>("boxPreview");
    QTest::newRow("page") << kFalse;
    QTest::newRow("while the box preview is open") << kTrue;
}

void FrmStyleTest::opensWithTheWholePage()
{
    QFETCH(Flag, boxPreview);
    Editor e;
    NewTextBox(e.t.app);
    NewImageBox(e.t.app);
    e.t.run.BoxPreviewMode = boxPreview;
    e.t.run.TextActive = kTrue;

    FrmStyle* window = e.Open();
    QVERIFY(window != nullptr);
    // A text box and an image box as New makes them; the box preview changes nothing.
    QCOMPARE(window->EditedText(), ExpectedSheet(u"text_and_image_box.css"_s));
    QCOMPARE(e.t.run.BoxPreviewMode, boxPreview);
    QCOMPARE(window->windowTitle(), u"Style Sheet Editor"_s);
    // The frame opens at a fixed place and size inside the MDI area.
    QCOMPARE(ToolWindowFrame(*window)->geometry(), QRect(27, 27, 467, 567));
    QVERIFY(e.t.window->MainMenusEnabled());  // it does not lock the main window

    // With another window in front, a second "Style S&heet" brings the open editor to the
    // front with its edits.
    e.SetText(u"edited"_s, 0, 0);
    // The font chooser opens in front of the editor; the next check confirms the editor is no
    // longer last in stacking order.
    OpenFontChooser(e.t.app);
    QCoreApplication::processEvents();
    QMdiArea& area = e.t.window->MdiArea();
    QVERIFY(area.subWindowList(QMdiArea::StackingOrder).last() != ToolWindowFrame(*window));
    e.Open();
    QCOMPARE(window->EditedText(), u"edited"_s);
    // Exactly one FrmStyle exists after the second Open, so opening again reuses the window
    // instead of creating another.
    QCOMPARE(area.findChildren<FrmStyle*>(), QList<FrmStyle*>{window});
    QCOMPARE(area.subWindowList(QMdiArea::StackingOrder).last(), ToolWindowFrame(*window));
}

void FrmStyleTest::controls()
{
    Editor e;
    e.Open();
    // Each entry gives the object name, the caption with its & mnemonic, and the tooltip. Empty
    // braces mean none, so CmdAdvanced has no caption and is checked for its icon instead.
    const struct {
        QString Name;
        QString Caption;
        QString Tip;
    } buttons[] = {
        {u"CmdCut"_s, u"&Cut"_s, {}},
        {u"CmdCopy"_s, u"Cop&y"_s, {}},
        {u"CmdPaste"_s, u"&Paste"_s, {}},
        {u"CmdRefresh"_s, u"&Refresh"_s, {}},
        {u"CmdPreview"_s, u"Pre&view"_s,
         u"Apply style sheet to current page and preview in browser"_s},
        {u"CmdHelp"_s, u"&Help"_s, u"View a help page relating to this dialog"_s},
        {u"CmdComment"_s, u"C&omment"_s, u"Insert comment placeholder"_s},
        {u"CmdIndent"_s, u"&Indent"_s, {}},
        {u"CmdAdvanced"_s, {}, u"Advanced options"_s},
        {u"CmdOpen"_s, u"Op&en"_s, u"Open style sheet file"_s},
        {u"CmdSave"_s, u"&Save"_s, u"Save style sheet file"_s},
        {u"CmdClose"_s, u"C&lose"_s, {}},
    };
    for (const auto& b : buttons) {
        QPushButton* button = e.Button(b.Name);
        QVERIFY2(button != nullptr && button->isVisible(), qPrintable(b.Name));
        QCOMPARE(button->text(), b.Caption);
        QCOMPARE(button->toolTip(), b.Tip);
    }
    QVERIFY(!e.Button(u"CmdAdvanced"_s)->icon().isNull());

    // The advanced rows are hidden on opening; showing them takes room from the text only.
    auto* margin = e.Window()->findChild<QLabel*>(u"LblMargin"_s);
    QVERIFY(!margin->isVisible());
    const int textHeight = e.Text()->height();
    // Maps Close's corner into the editor window, so the value does not depend on where the frame
    // sits in the MDI area.
    const auto closeTop = [&e] { return e.Button(u"CmdClose"_s)->mapTo(e.Window(), QPoint()).y(); };
    const int closeTopBefore = closeTop();
    e.Press(u"CmdAdvanced"_s);
    QVERIFY(margin->isVisible());
    QCOMPARE(margin->text(), u"Margin >"_s);
    QVERIFY(e.Button(u"CmdDisplayListItem"_s)->isVisible());
    QVERIFY(e.Text()->height() < textHeight);
    QVERIFY(closeTop() < closeTopBefore);
    QVERIFY(!e.Button(u"CmdHideAdvanced"_s)->icon().isNull());
    e.Press(u"CmdHideAdvanced"_s);
    QVERIFY(!margin->isVisible());

    // A window made lower than its controls need is enlarged to its minimum.
    QMdiSubWindow* frame = ToolWindowFrame(*e.Window());
    // Asks for a 40 px frame; the checks expect the frame to stay over 150 px and the text to keep
    // a positive height.
    frame->resize(frame->width(), 40);
    QVERIFY(frame->height() > 150);
    QVERIFY(e.Text()->height() > 0);

    // The Help button opens stylesheet.html in the program folder. F1 in keys() opens
    // mainhelp.html instead.
    e.Press(u"CmdHelp"_s);
    QCOMPARE(e.opened,
             QList<QUrl>{QUrl::fromLocalFile(e.t.app.ProgramFolder + u"/stylesheet.html"_s)});
}

void FrmStyleTest::snippetInsertsAtTheCaret_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("beforeCaret");
    QTest::addColumn<QString>("afterCaret");
    QTest::newRow("comment at the caret")
        << u"CmdComment"_s << u"ab"_s << 1 << 1 << u"a    /* "_s << u" */b"_s;
    QTest::newRow("equal in an empty editor")
        << u"CmdMarginEqual"_s << QString() << 0 << 0 << u"    margin: "_s << u"0px;\r\n"_s;
    QTest::newRow("unequal replaces the selection")
        << u"CmdMarginUnequal"_s << u"a XX b"_s << 2 << 4 << u"a     margin-top: "_s
        << u"0px;\r\n    margin-left: 0px;\r\n    margin-right: 0px;\r\n    margin-bottom: "
           u"0px;\r\n b"_s;
    QTest::newRow("display block after a line break")
        << u"CmdDisplayBlock"_s << u"p {\r\n}"_s << 4 << 4 << u"p {\r\n    display: block;\r\n"_s
        << u"}"_s;
}

void FrmStyleTest::snippetInsertsAtTheCaret()
{
    QFETCH(QString, button);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, beforeCaret);
    QFETCH(QString, afterCaret);
    Editor e;
    QVERIFY(e.Activate());
    e.Open();
    const QString opening = e.Window()->EditedText();
    e.SetText(text, start, end);
    // Shows the advanced rows, where the margin and display snippet buttons sit, before the
    // snippet button is pressed.
    e.Press(u"CmdAdvanced"_s);
    e.Press(button);

    QCOMPARE(e.Window()->EditedText(), beforeCaret + afterCaret);
    const QTextCursor caret = e.Text()->textCursor();
    QVERIFY(!caret.hasSelection());
    // The text edit holds each CR LF as one line break, so the caret counts one character per
    // break. In the display row, "p {\r\n    display: block;\r\n" is 26 characters with 2 CR LF,
    // so the caret is at 24.
    QCOMPARE(caret.position(), beforeCaret.size() - beforeCaret.count(u"\r\n"_s));
    QVERIFY(e.Text()->hasFocus());
    // Inserting a snippet protects the edits: Refresh can no longer replace them with the page's
    // sheet.
    QVERIFY(!e.Button(u"CmdRefresh"_s)->isEnabled());

    // Only closing and opening again lets Refresh throw the edits away.
    e.Close();
    e.Open();
    QVERIFY(e.Button(u"CmdRefresh"_s)->isEnabled());
    QCOMPARE(e.Window()->EditedText(), opening);
}

void FrmStyleTest::refreshUntilProtected()
{
    Editor e;
    e.Open();
    NewTextBox(e.t.app);  // the page changed since the editor opened
    NewImageBox(e.t.app);
    // Replaces the opening sheet with a selected "typed", so Copy has something to take without
    // protecting the text.
    e.SetText(u"typed"_s, 0, 5);
    e.Press(u"CmdCopy"_s);
    QVERIFY(e.Button(u"CmdRefresh"_s)->isEnabled());  // typing and Copy keep it
    // Refresh rebuilds the sheet from the page as it is now, which includes the boxes added after
    // opening.
    e.Press(u"CmdRefresh"_s);
    QCOMPARE(e.Window()->EditedText(), ExpectedSheet(u"text_and_image_box.css"_s));
    // Each of Paste, Cut and Open is tried in a freshly opened editor, so each one alone is shown
    // to disable Refresh.
    for (const QString& protector : {u"CmdPaste"_s, u"CmdCut"_s, u"CmdOpen"_s}) {
        e.Close();
        e.Open();
        e.Press(protector);
        QVERIFY2(!e.Button(u"CmdRefresh"_s)->isEnabled(), qPrintable(protector));
    }
}

void FrmStyleTest::cutAndCopyTakeDifferentSelections()
{
    Editor e;
    QVERIFY(e.Activate());
    e.Open();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Seeds the clipboard so a Copy that takes nothing can be told apart from one that copied.
    clipboard->setText(u"before"_s);
    // Selects the two spaces between a and b.
    e.SetText(u"a  b"_s, 1, 3);

    // Copy refuses a selection of only spaces. It shows the message window and leaves the
    // clipboard unchanged.
    e.Press(u"CmdCopy"_s);
    auto* message = FindToolWindow<FrmMsg2>(e.t.app);
    QVERIFY(message != nullptr);
    QCOMPARE(message->windowTitle(), u"  No Text Selected"_s);
    QCOMPARE(message->MessageText(), u"You must select some text."_s);
    QCOMPARE(clipboard->text(), u"before"_s);

    e.Press(u"CmdCut"_s);  // the same two spaces: Cut takes them and closes the message
    QCOMPARE(e.Window()->EditedText(), u"ab"_s);
    QCOMPARE(clipboard->text(), u"  "_s);
    QCoreApplication::processEvents();
    QVERIFY(FindToolWindow<FrmMsg2>(e.t.app) == nullptr);

    // In "a b" with a single break, positions 1..2 are the lone space. Cut refuses it, shows the
    // message again and leaves the text as it was.
    e.SetText(u"a b\r\nc"_s, 1, 2);
    e.Press(u"CmdCut"_s);  // a single space is refused
    QVERIFY(FindToolWindow<FrmMsg2>(e.t.app) != nullptr);
    QCOMPARE(e.Window()->EditedText(), u"a b\r\nc"_s);

    // Positions 2..5 are b, the line break and c. The clipboard gets LF only, and Paste at the
    // caret in "xy" turns it back into CR LF.
    e.SetText(u"a b\r\nc"_s, 2, 5);
    e.Press(u"CmdCopy"_s);
    QCOMPARE(clipboard->text(), u"b\nc"_s);
    e.SetText(u"xy"_s, 1, 1);
    e.Press(u"CmdPaste"_s);
    QCOMPARE(e.Window()->EditedText(), u"xb\r\ncy"_s);
    QVERIFY(e.Text()->hasFocus());
    QCoreApplication::processEvents();
    QVERIFY(FindToolWindow<FrmMsg2>(e.t.app) == nullptr);
}

void FrmStyleTest::previewLinksTheEditedSheetUntilClosed()
{
    Editor e;
    NewTextBox(e.t.app);
    e.Open();
    e.t.run.BoxPreviewMode = kTrue;  // the box preview is open
    // The é must reach style1.css as the single byte E9, as the next comparison checks.
    e.SetText(u"div { color: red; } /* caf\u00e9 */\r\n"_s, 0, 0);

    // Preview writes style1.css, turns box preview mode off, marks the edited sheet in use and
    // opens output.html. That page links style1.css instead of carrying an inline style element.
    e.Press(u"CmdPreview"_s);
    QCOMPARE(FileBytes(e.t.app.PreviewFolder + u"/style1.css"_s),
             QByteArray("div { color: red; } /* caf\xe9 */\r\n"));
    QCOMPARE(e.t.run.UseEditedStyleSheet, kTrue);
    QCOMPARE(e.t.run.BoxPreviewMode, kFalse);
    const QUrl output = QUrl::fromLocalFile(e.t.app.PreviewFolder + u"/output.html"_s);
    QCOMPARE(e.opened, QList<QUrl>{output});
    QVERIFY(e.OutputPage().contains(u"href=\"style1.css\""_s));
    QVERIFY(!e.OutputPage().contains(u"<style"_s));

    // F12 from the page view previews with the edited style sheet as well.
    QTest::keyClick(&e.t.window->Page(), Qt::Key_F12);
    QCOMPARE(e.opened.size(), 2);
    QVERIFY(e.OutputPage().contains(u"href=\"style1.css\""_s));

    // Closing clears the flag: the next preview inlines the page's style again. The style1.css
    // written earlier stays in the folder, and no message is shown.
    e.Close();
    QCOMPARE(e.t.run.UseEditedStyleSheet, kFalse);
    PreviewPageInBrowser(e.t.app);
    QVERIFY(e.OutputPage().contains(u"<style"_s));
    QVERIFY(!e.OutputPage().contains(u"style1.css"_s));
    QVERIFY(QFile::exists(e.t.app.PreviewFolder + u"/style1.css"_s));
    QVERIFY(e.t.messages.empty());
}

void FrmStyleTest::failedPreviewWriteIsReported()
{
    Editor e;
    // A plain file named "plain" makes "plain/data" an impossible folder, so writing style1.css
    // there must fail.
    QVERIFY(WriteBytes(e.folder.filePath(u"plain"_s), "a file, not a folder"));
    e.t.app.PreviewFolder = e.folder.filePath(u"plain/data"_s);
    e.Open();
    e.Press(u"CmdPreview"_s);
    // Exactly one write-failure message names the file. The flag stays off and no browser is
    // opened.
    QCOMPARE(e.t.messages.size(), std::size_t{1});
    QCOMPARE(e.t.messages[0].Title, kWriteFailedTitle);
    QVERIFY(e.t.messages[0].Text.contains(e.t.app.PreviewFolder + u"/style1.css"_s));
    QCOMPARE(e.t.run.UseEditedStyleSheet, kFalse);
    QVERIFY(e.opened.isEmpty());
}

void FrmStyleTest::openAndSave()
{
    Editor e;
    e.Open();
    const QString last = e.folder.filePath(u"last.css"_s);
    const QString chosen = e.folder.filePath(u"site.css"_s);
    QVERIFY(WriteBytes(chosen, "h1 { font-family: \"Caf\xe9\"; }\r\np { }\r\n"));
    e.t.run.LastCssOpenPath = last;
    e.t.run.LastCssSavePath = last;

    e.answers << chosen;
    // Called directly rather than through the button. The dialog takes the first queued answer, so
    // one request is recorded and the chosen file is loaded.
    e.Window()->CSSOpen();
    QCOMPARE(e.dialogs.size(), 1);
    const FileDialogRequest& open = e.dialogs[0];
    QVERIFY(open.Mode == FileDialogRequest::Kind::Open);
    QCOMPARE(open.ProposedPath, last);
    QCOMPARE(open.Filter, u"Style Sheet Files (*.css)"_s);
    QCOMPARE(open.DefaultSuffix, u"css"_s);
    // The file's byte E9 is read back as é, matching the single-byte form Preview writes.
    QCOMPARE(e.Window()->EditedText(), u"h1 { font-family: \"Caf\u00e9\"; }\r\np { }\r\n"_s);
    QCOMPARE(e.t.run.LastCssOpenPath, chosen);
    // Opening a file protects the text, as Paste and Cut do.
    QVERIFY(!e.Button(u"CmdRefresh"_s)->isEnabled());

    // Cancel, and a file that cannot be read, leave the text.
    e.Press(u"CmdOpen"_s);
    e.answers << e.folder.filePath(u"gone.css"_s);
    e.Press(u"CmdOpen"_s);
    QCOMPARE(e.Window()->EditedText(), u"h1 { font-family: \"Caf\u00e9\"; }\r\np { }\r\n"_s);

    const QString saved = e.folder.filePath(u"copy.css"_s);
    e.SetText(u"p {\r\n    margin: 0px;\r\n}"_s, 0, 0);
    e.answers << saved;
    // The saved bytes keep CR LF exactly as shown in the editor. The dialog proposes the
    // remembered save path and does not ask before overwriting.
    e.Press(u"CmdSave"_s);
    const FileDialogRequest& save = e.dialogs.last();
    QVERIFY(save.Mode == FileDialogRequest::Kind::Save);
    QCOMPARE(save.ProposedPath, last);
    QCOMPARE(save.Filter, u"Style Sheet Files (*.css)"_s);
    QCOMPARE(save.DefaultSuffix, u"css"_s);
    QVERIFY(!save.ConfirmOverwrite);
    QCOMPARE(FileBytes(saved), QByteArray("p {\r\n    margin: 0px;\r\n}"));
    QCOMPARE(e.t.run.LastCssSavePath, saved);
    QVERIFY(e.t.messages.empty());
}

void FrmStyleTest::failedSaveKeepsThePreviousFile()
{
    Editor e;
    e.Open();
    const QString path = e.folder.filePath(u"site.css"_s);
    QVERIFY(WriteBytes(path, "p { }"));
    e.t.run.LastCssSavePath = e.folder.filePath(u"last.css"_s);
    e.SetText(u"p { margin: 0px; padding: 0px; color: red; }"_s, 0, 0);
    e.answers << path;
    {
        // The limit holds only within this block, around the Save press. The text being saved is
        // longer than 16 bytes.
        const faults::FileSizeLimit limit(16);
        e.Press(u"CmdSave"_s);
    }
    QCOMPARE(e.t.messages.size(), std::size_t{1});
    QCOMPARE(e.t.messages[0].Title, kWriteFailedTitle);
    QVERIFY(e.t.messages[0].Text.contains(path));
    // After the failed save, the earlier "p { }" is still in the file and the remembered save path
    // is unchanged.
    QCOMPARE(FileBytes(path), QByteArray("p { }"));
    QCOMPARE(e.t.run.LastCssSavePath, e.folder.filePath(u"last.css"_s));
}

void FrmStyleTest::keys()
{
    Editor e;
    QVERIFY(e.Activate());
    e.Open();
    QPlainTextEdit* text = e.Text();
    QVERIFY(text->hasFocus());
    e.SetText(u"p { }\r\ndiv { }"_s, 2, 2);

    // Ctrl+Shift+A must not act as select-all.
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!text->textCursor().hasSelection());
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    // A whole-text selection reports its line break as U+2029, while the clipboard then gets LF.
    QCOMPARE(text->textCursor().selectedText(), u"p { }\u2029div { }"_s);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"p { }\ndiv { }"_s);
    QTest::keyClick(text, Qt::Key_E, Qt::ControlModifier);
    // Ctrl+E moves to the end: "p { }" is 5, the break 1 and "div { }" 7, giving 13.
    QCOMPARE(text->textCursor().position(), 13);
    QTest::keyClick(text, Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(text->textCursor().position(), 0);
    QVERIFY(e.Button(u"CmdRefresh"_s)->isEnabled());
    // Ctrl+V pastes at position 0, where Ctrl+H left the caret, and the paste protects the text.
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(e.Window()->EditedText(), u"p { }\r\ndiv { }p { }\r\ndiv { }"_s);
    QVERIFY(!e.Button(u"CmdRefresh"_s)->isEnabled());

    // Alt+C is the window's "&Cut", not the main window's "Text &Class".
    QTest::keyClick(text, Qt::Key_C, Qt::AltModifier);
    // Alt+C reached Cut, which with nothing selected shows the message window, and the main
    // window's menu did not open.
    QVERIFY(FindToolWindow<FrmMsg2>(e.t.app) != nullptr);
    QVERIFY(!e.t.window->Menus().DummyName->isVisible());

    QTest::keyClick(text, Qt::Key_F1);
    QCOMPARE(e.opened.last(), QUrl::fromLocalFile(e.t.app.ProgramFolder + u"/mainhelp.html"_s));
}

void FrmStyleTest::ctrlHoldsTheTextAndMenusKeepTheirKeys()
{
    Editor e;
    QVERIFY(e.Activate());
    e.Open();
    QPlainTextEdit* text = e.Text();
    e.SetText(u"p { }"_s, 5, 5);
    // Types an x at the end so the later checks can see that Ctrl+Z and Ctrl+K change nothing.
    QTest::keyClicks(text, u"x"_s);

    // As typed: Ctrl goes down on its own and holds the text, the window keeps the keys, and
    // a command key enables the text again and acts in it.
    QTest::keyPress(text, Qt::Key_Control, Qt::ControlModifier);
    QVERIFY(!text->isEnabled());
    QCOMPARE(QApplication::focusWidget(), e.Window());
    // Sent to the window while the text is disabled, Ctrl+H re-enables the text and moves its
    // caret to the start.
    QTest::keyClick(e.Window(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(text->isEnabled());
    QCOMPARE(text->textCursor().position(), 0);
    // Pressing Q with Ctrl held disables the text again. Releasing Ctrl enables it and returns
    // focus to it.
    QTest::keyPress(e.Window(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!text->isEnabled());
    QTest::keyRelease(e.Window(), Qt::Key_Q, Qt::ControlModifier);
    QTest::keyRelease(e.Window(), Qt::Key_Control, Qt::NoModifier);
    QVERIFY(text->isEnabled());
    QVERIFY(text->hasFocus());

    // Ctrl+Z is Save As, as the main menu says, and not the text's undo.
    QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Z opened a single Save As dialog, and the typed x is still there, so no undo happened.
    QCOMPARE(e.dialogs.size(), 1);
    QCOMPARE(e.dialogs[0].Caption, u"Save As"_s);
    QCOMPARE(e.Window()->EditedText(), u"p { }x"_s);
    QVERIFY(text->isEnabled());

    // Any other Ctrl key does nothing in the text (Ctrl+K would delete the line).
    text->moveCursor(QTextCursor::Start);
    QTest::keyClick(text, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(e.Window()->EditedText(), u"p { }x"_s);
    QVERIFY(text->isEnabled());
    QVERIFY(text->hasFocus());
}

QTEST_MAIN(FrmStyleTest)
#include "frm_style_test.moc"
