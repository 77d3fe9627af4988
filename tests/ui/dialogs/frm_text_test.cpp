// The text box and text class properties dialog driven as a user drives it: a click on a box
// opens it, its keys and step buttons change the document and the canvas label at once, and
// what it changed is what Save As writes.
#include "../app/app_test_support.h"

#include "app/frm_mdi.h"
#include "canvas/canvas_layout.h"
#include "canvas/page_view.h"
#include "canvas/screen_geometry.h"
#include "dialogs/dialog_links.h"
#include "dialogs/frm_text.h"
#include "dialogs/frm_text_pictures.h"
#include "model/box_commands.h"
#include "project/project_reader.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::test;

namespace {

bool FocusInside(const QWidget* window)
{
    const QWidget* focus = QApplication::focusWidget();
    return window != nullptr && focus != nullptr &&
           (focus == window || window->isAncestorOf(focus));
}

template <typename Control = QWidget> Control* Find(TestProgram& program, const QString& name)
{
    QWidget* dialog = program.ToolWindow(u"FrmText"_s);
    return dialog != nullptr ? dialog->findChild<Control*>(name) : nullptr;
}

QString Text(TestProgram& program, const QString& label)
{
    auto* found = Find<QLabel>(program, label);
    return found != nullptr ? found->text() : u"<missing>"_s;
}

// A new text box, with the dialog closed again so that a click has to open it.
int AddTextBox(TestProgram& program)
{
    NewTextBox(program.App());
    Settle();
    // NewTextBox may open the dialog; it is closed here so that a later ClickBox is what opens it.
    if (QWidget* dialog = program.ToolWindow(u"FrmText"_s)) {
        dialog->close();
        Settle();
    }
    return program.Run().TxtIndex;
}

// Clicks the centre of the slot's canvas label rectangle on the page view and lets the program
// settle before the test checks what happened.
void ClickBox(TestProgram& program, int slot, Qt::MouseButton button = Qt::LeftButton)
{
    const QRect box = ScreenRect(program.App().Canvas.ImgText[slot].Rect);
    QTest::mouseClick(&program.Window().Page(), button, Qt::NoModifier, box.center());
    Settle();
}

void Release(TestProgram& program, const QString& picture, Qt::MouseButton button)
{
    auto* step = Find<StepPicture>(program, picture);
    Require(step != nullptr, "the step picture exists");
    QTest::mouseClick(step, button);
    Settle();
}

}  // namespace

class FrmTextTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Clears the recorded dialogs, answers and opened pages after each test.
    void cleanup() { Recorded().Clear(); }

    // A new user's first steps: click the box, F6 three times and Ctrl+B; the canvas label
    // follows at once and Save As writes what the dialog set.
    void keysAfterAClickReachTheCanvasAndTheFile()
    {
        TestProgram program;
        const int slot = AddTextBox(program);
        QCOMPARE(program.ToolWindow(u"FrmText"_s), nullptr);
        ClickBox(program, slot);
        QWidget* dialog = program.ToolWindow(u"FrmText"_s);
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->windowTitle(), u"Text Box Properties - text1"_s);
        QVERIFY(FocusInside(dialog));

        for (int i = 0; i < 3; ++i) {
            // Each key goes to whichever widget holds the focus, as a user's key would, so it
            // passes through the dialog's own shortcuts.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::ControlModifier);
        Settle();
        const TextItem& item = program.Doc().TextItems[slot];
        QCOMPARE(item.FontSize, 13);
        QCOMPARE(item.Bold, kTrue);
        QVERIFY(!program.Doc().TextItems[slot + 1].Placed);  // Ctrl+B made no new box
        const CanvasLabel& label = program.App().Canvas.LblText[slot];
        QCOMPARE(label.PointSize, 13.0);
        QVERIFY(label.Bold);
        QCOMPARE(Text(program, u"LblFontSize"_s), u"13 pt"_s);
        // The bold picture must lie inside the font style frame.
        QVERIFY(Find<QWidget>(program, u"ShpFontStyle"_s)
                    ->geometry()
                    .contains(Find<QWidget>(program, u"ImgBold"_s)->geometry()));

        // Ctrl+N, Ctrl+O and Ctrl+L are the dialog's too: no New question, no Open, no list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_J, Qt::ControlModifier);
        // After these three keys italic is on, the alignment is 3, no file dialog was recorded and
        // the text class list stayed closed.
        Settle();
        QCOMPARE(item.Italic, kTrue);
        QCOMPARE(item.TextAlign, 3);
        QVERIFY(Recorded().Dialogs.isEmpty());
        QCOMPARE(program.ToolWindow(u"FrmTextClassList"_s), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        Settle();
        QCOMPARE(program.ToolWindow(u"FrmNew"_s), nullptr);
        // Ctrl+N clears italic and bold in the dialog instead of asking about a new project.
        QCOMPARE(item.Italic, kFalse);
        QCOMPARE(item.Bold, kFalse);
        // Bold is switched back on, so the saved file must hold Bold as true.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::ControlModifier);

        const QString path = program.Folder() + u"/saved.vel4"_s;
        Recorded().DialogAnswers << path;
        // The queued path answers Save As, and the file is then read back into a fresh document
        // and run state.
        program.Trigger(u"SaveAs2"_s);
        PageDocument read;
        RunState readRun;
        QVERIFY(ReadProjectFile(read, readRun, path, program.ProgramFolder()).Accepted);
        QCOMPARE(read.TextItems[slot].FontSize, 13);
        QCOMPARE(read.TextItems[slot].Bold, kTrue);
        QCOMPARE(read.TextItems[slot].TextAlign, 3);
    }

    // One release steps once: 1 with the left button, 10 with the right, held at the limits;
    // the size label, the sample and the canvas label follow.
    void stepButtonsActOncePerRelease()
    {
        TestProgram program;
        const int slot = AddTextBox(program);
        TextItem& item = program.Doc().TextItems[slot];
        // From 995 one right-button step of 10 would pass the limit, so the size is held at 999.
        item.FontSize = 995;
        ClickBox(program, slot);
        Release(program, u"ImgFontBigger"_s, Qt::RightButton);
        QCOMPARE(item.FontSize, 999);
        QCOMPARE(Text(program, u"LblFontSize"_s), u"999 pt"_s);
        // At the limit the size label turns red.
        QCOMPARE(Find<QLabel>(program, u"LblFontSize"_s)->palette().color(QPalette::WindowText),
                 QColor(255, 0, 0));
        auto* sample = Find<QTextEdit>(program, u"RtfFont"_s);
        // The sample stays at 36 pt while the size and the canvas label read 999.
        QCOMPARE(sample->textCursor().charFormat().font().pointSizeF(), 36.0);
        QCOMPARE(program.App().Canvas.LblText[slot].PointSize, 999.0);

        // From 5 a step of 10 would go below 1, so the size is held at 1, shown as "None", and the
        // sample text says the size is not set.
        item.FontSize = 5;
        Release(program, u"ImgFontSmaller"_s, Qt::RightButton);
        QCOMPARE(item.FontSize, 1);
        QCOMPARE(Text(program, u"LblFontSize"_s), u"None"_s);
        QCOMPARE(sample->toPlainText(), u"Arial - size not set"_s);
        QCOMPARE(sample->textCursor().position(), 0);
        // With the size at 1 the canvas label falls back to 12 pt.
        QCOMPARE(program.App().Canvas.LblText[slot].PointSize, 12.0);
        // The middle button does not step the size.
        Release(program, u"ImgFontBigger"_s, Qt::MiddleButton);
        QCOMPARE(item.FontSize, 1);

        // The "Euro" locale shows a decimal comma in the label, while the stored CSS value keeps
        // the point: " .01" against "0,01 em".
        program.Run().NumberLocale = u"Euro"_s;
        Release(program, u"ImgLetterBigger"_s, Qt::LeftButton);
        QCOMPARE(item.LetterSpacingCss, u" .01"_s);
        QCOMPARE(Text(program, u"LblLetterSpace"_s), u" Letter Spacing: 0,01 em"_s);
        Release(program, u"ImgLineSmaller"_s, Qt::RightButton);
        QCOMPARE(Text(program, u"LblLinespace"_s), u" Line Spacing: 110 %"_s);
    }

    // Equal sides through the dialog, and the canvas's border rectangle following them.
    void equalBordersStepTogether()
    {
        TestProgram program;
        const int slot = AddTextBox(program);
        TextItem& item = program.Doc().TextItems[slot];
        // Only the left side is set, so the sides differ before Equal is checked.
        item.BorderLeft = 4;
        ClickBox(program, slot);
        QCOMPARE(Text(program, u"LblLeftBDim"_s), u"4"_s);
        QCOMPARE(Text(program, u"LblTopBDim"_s), u"0"_s);
        Find<QCheckBox>(program, u"ChkEqual"_s)->click();
        Release(program, u"ImgBorderBottomIncrease"_s, Qt::RightButton);
        for (const QString& side : {u"Top"_s, u"Left"_s, u"Right"_s, u"Bottom"_s}) {
            // Every side shows 14, so the sides were first set from the left's 4 and the
            // right-button step then added 10; starting from the top's 0 would have given 10.
            QCOMPARE(Text(program, u"Lbl"_s + side + u"BDim"_s), u"14"_s);
        }
        auto* dialog = static_cast<FrmText*>(program.ToolWindow(u"FrmText"_s));
        QCOMPARE(dialog->ButtonVar(), 2);
        // Unchecking Equal sets the sides apart again and keeps the 14 on each of them.
        Find<QCheckBox>(program, u"ChkEqual"_s)->click();
        QCOMPARE(item.BorderSidesApart, kTrue);
        QCOMPARE(item.BorderTop, 14);
        QCOMPARE(item.BorderBottom, 14);
        const CanvasModel& canvas = program.App().Canvas;
        // The padding rectangle starts 14 × 15 = 210 units inside the border rectangle.
        QCOMPARE(canvas.ShpPadding.Rect.Left - canvas.ShpBorder.Rect.Left, 14.0 * 15);
    }

    // Copy on one box, paste on another: styles and geometry arrive and the canvas shows them at
    // once; a locked box takes nothing.
    void copyAndPasteProperties()
    {
        TestProgram program;
        const int source = AddTextBox(program);
        const int target = AddTextBox(program);
        PageDocument& doc = program.Doc();
        doc.TextItems[source].FontFace = u"Georgia"_s;
        // The target is moved and placed again, so that its Top differs from the source's until
        // the paste.
        doc.TextItems[target].Top = 300;
        PlaceTextSlotItems(doc, program.Run(), program.App().Canvas, target);
        ClickBox(program, source);
        // Paste stays disabled until a Copy has filled the clipboard slot.
        QVERIFY(!Find<QPushButton>(program, u"CmdPaste"_s)->isEnabled());
        Find<QPushButton>(program, u"CmdCopy"_s)->click();
        QCOMPARE(program.Run().PasteAvailable, kTrue);
        ClickBox(program, target);
        auto* paste = Find<QPushButton>(program, u"CmdPaste"_s);
        QVERIFY(paste->isEnabled());
        // Ctrl+K locks without touching the buttons; the lock picture decides them.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(doc.TextItems[target].Locked, kTrue);
        // Delete is still enabled after Ctrl+K.
        QVERIFY(Find<QPushButton>(program, u"CmdDelete"_s)->isEnabled());
        QTest::mouseClick(Find<QWidget>(program, u"ImgUnlock"_s), Qt::LeftButton);
        QCOMPARE(doc.TextItems[target].Locked, kFalse);
        paste->click();
        Settle();
        const TextItem& pasted = doc.TextItems[target];
        QCOMPARE(pasted.FontFace, u"Georgia"_s);
        QCOMPARE(pasted.Top, doc.TextItems[source].Top);
        QCOMPARE(pasted.Left, doc.TextItems[source].Left);
        // The canvas border rectangle matches the pasted item's rectangle at 15 units per pixel.
        QCOMPARE(program.App().Canvas.ShpBorder.Rect, CanvasRectOf(pasted, 15));
        QCOMPARE(program.App().Canvas.LblText[target].FontFace, u"Georgia"_s);

        // Locking through the picture turns off Paste and Delete together.
        QTest::mouseClick(Find<QWidget>(program, u"ImgLocked"_s), Qt::LeftButton);
        QVERIFY(!paste->isEnabled());
        QVERIFY(!Find<QPushButton>(program, u"CmdDelete"_s)->isEnabled());
        // Even with the clipboard slot changed, a paste on the locked box leaves its face as
        // Georgia.
        doc.TextItems[kClipboardSlot].FontFace = u"Impact"_s;
        PasteTextProperties(program.App());
        QCOMPARE(pasted.FontFace, u"Georgia"_s);
    }

    // Transparency, scroll with and without auto height, and the order options.
    void checkBoxesAndOrder()
    {
        TestProgram program;
        const int slot = AddTextBox(program);
        TextItem& item = program.Doc().TextItems[slot];
        ClickBox(program, slot);
        Find<QCheckBox>(program, u"ChkTransparent"_s)->click();
        QCOMPARE(item.Transparent, kTrue);
        // A transparent box hides the background colour button and leaves its canvas label
        // unfilled; unchecking brings both back.
        QVERIFY(!Find<QPushButton>(program, u"CmdBackColor"_s)->isVisible());
        QVERIFY(!program.App().Canvas.LblText[slot].Filled);
        Find<QCheckBox>(program, u"ChkTransparent"_s)->click();
        QVERIFY(Find<QPushButton>(program, u"CmdBackColor"_s)->isVisible());
        QVERIFY(program.App().Canvas.LblText[slot].Filled);

        Find<QCheckBox>(program, u"ChkScroll"_s)->click();
        QCOMPARE(item.ScrollOverflow, kTrue);
        // Auto height is set directly on the item, and LoadTextDialog reloads the dialog so that
        // it shows the change.
        item.AutoHeight = 1;
        LoadTextDialog(program.App());
        // With auto height, scroll is shown unchecked and cannot be changed, and the height label
        // reads auto.
        QVERIFY(!Find<QCheckBox>(program, u"ChkScroll"_s)->isChecked());
        QVERIFY(!Find<QCheckBox>(program, u"ChkScroll"_s)->isEnabled());
        QCOMPARE(Text(program, u"LblHeight"_s), u"Height: auto"_s);

        Find<QRadioButton>(program, u"OptOrder(0)"_s)->click();
        // As in the image dialog, each option's order is 5 minus its index: option 0 gives 5 and
        // option 4 gives 1.
        QCOMPARE(item.Order, 5);
        Find<QRadioButton>(program, u"OptOrder(4)"_s)->click();
        QCOMPARE(item.Order, 1);
        QVERIFY(!Find<QRadioButton>(program, u"OptOrder(0)"_s)->isChecked());
    }

    // Name holds the position area until the naming window closes; Help opens the dialog's
    // page; Delete asks first, and the dialog goes with the box.
    void nameHelpAndDelete()
    {
        TestProgram program;
        const int slot = AddTextBox(program);
        ClickBox(program, slot);
        Find<QPushButton>(program, u"CmdName"_s)->click();
        Settle();
        QVERIFY(program.ToolWindow(u"FrmName"_s) != nullptr);
        // The position area stays disabled while the naming window is open.
        QVERIFY(!Find<QWidget>(program, u"ImgDim"_s)->isEnabled());
        auto* field = program.ToolWindow(u"FrmName"_s)->findChild<QLineEdit*>(u"TxtName"_s);
        field->setText(u"intro"_s);
        program.Press(u"FrmName"_s, u"CmdClose"_s);
        QCOMPARE(program.ToolWindow(u"FrmText"_s)->windowTitle(), u"Text Box Properties - intro"_s);
        QVERIFY(Find<QWidget>(program, u"ImgDim"_s)->isEnabled());

        Find<QPushButton>(program, u"CmdTxtHelp"_s)->click();
        // Help opens a page whose path contains "textbox", recorded in place of a real browser.
        QVERIFY(!Recorded().Opened.isEmpty());
        QVERIFY(Recorded().Opened.last().path().contains(u"textbox"_s));

        Find<QPushButton>(program, u"CmdDelete"_s)->click();
        Settle();
        // The box is removed only after the Yes button of the confirmation window, and the dialog
        // closes with it.
        program.Press(u"FrmDeleteBox"_s, u"CmdYes"_s);
        QVERIFY(!program.Doc().TextItems[slot].Placed);
        QCOMPARE(program.ToolWindow(u"FrmText"_s), nullptr);
    }

    // A class: its own caption, no lock, copy, paste or scroll, no position to enter.
    void aTextClassHidesWhatItHasNot()
    {
        TestProgram program;
        // A new text class opens the dialog at once, with no click on the canvas.
        NewTextClass(program.App());
        Settle();
        QWidget* dialog = program.ToolWindow(u"FrmText"_s);
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->windowTitle(), u"Text Class Properties - text1"_s);
        QCOMPARE(Text(program, u"Lbltop"_s),
                 u"Text classes do not have top, left, height or width properties."_s);
        QVERIFY(!Find<QWidget>(program, u"ImgLocked"_s)->isVisible());
        QVERIFY(!Find<QPushButton>(program, u"CmdCopy"_s)->isEnabled());
        QVERIFY(!Find<QPushButton>(program, u"CmdPaste"_s)->isEnabled());
        QVERIFY(!Find<QCheckBox>(program, u"ChkScroll"_s)->isEnabled());
        // The text preview action is off while the dialog shows a class and is on again once a
        // text box exists.
        QVERIFY(!program.Action(u"TextPreview"_s)->isEnabled());
        // For a class a click on the position area leaves Name enabled.
        QTest::mouseClick(Find<QWidget>(program, u"ImgDim"_s), Qt::LeftButton);
        QVERIFY(Find<QPushButton>(program, u"CmdName"_s)->isEnabled());
        Find<QPushButton>(program, u"CmdClose"_s)->click();
        Settle();
        QCOMPARE(program.ToolWindow(u"FrmText"_s), nullptr);

        NewTextBox(program.App());
        Settle();
        QVERIFY(program.Action(u"TextPreview"_s)->isEnabled());
    }
};

int main(int argc, char** argv)
{
    // RunAppTest runs the FrmTextTest slots with the command-line arguments and returns their
    // result.
    return RunAppTest<FrmTextTest>(argc, argv);
}

#include "frm_text_test.moc"
