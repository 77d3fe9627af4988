// The position-and-size windows driven as a user drives them: opened from the position area
// of the image dialog (or for the text box under edit), digits only, the one message for
// entries out of range or left empty, snapping afterwards, Auto Height at once, and the main
// menus locked while the window is open.
#include "../app/app_test_support.h"

#include "app/frm_mdi.h"
#include "dialogs/dialog_links.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

using namespace vellumo;
using namespace vellumo::test;

namespace {

// The exact text of the single warning for entries out of range or left empty; the "\r\n" is part
// of the compared text, so the line break must match too.
const QString kUnacceptable = u"One or more of the entries were out of range.\r\nSafe value(s) "
                              u"have been substituted."_s;

// Finds a named control inside an open tool window. Require stops the test when the window is not
// open or the control is missing, so callers always get a usable pointer.
template <class Control>
Control* In(TestProgram& program, const QString& window, const QString& name)
{
    QWidget* open = program.ToolWindow(window);
    Require(open != nullptr, "the window is open");
    auto* control = open->findChild<Control*>(name);
    Require(control != nullptr, "the control exists");
    return control;
}

// Selecting all first makes the typed keys replace the current entry rather than add to it. Each
// character passes through the field's key filter, unlike setText, which the tests use to put text
// in as a paste would.
void Type(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

// A new image box at 100, 100 with its dialog, and the position window opened by a click on
// the dialog's position area.
ImageItem& ImageBoxWithPositionWindow(TestProgram& program)
{
    // NewImageBox makes Run().ImgIndex point at the new box. The returned reference lets a test
    // read Top and Left after Apply without looking the box up again.
    program.Trigger(u"NewImageBox"_s);
    ImageItem& item = program.Doc().ImageItems[program.Run().ImgIndex];
    // A click on ImgImgDim, the image dialog's position area, is what opens FrmImageDim; Settle
    // lets the new window show.
    QTest::mouseClick(In<QLabel>(program, u"FrmImage"_s, u"ImgImgDim"_s), Qt::LeftButton);
    Settle();
    return item;
}

// Chooses a box in the open text box list and presses "&Edit".
void ChooseInList(TestProgram& program, const QString& name)
{
    auto* list = In<QListWidget>(program, u"FrmTextClassList"_s, u"LstClass"_s);
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    // Exactly one match is required, so a repeated box name cannot select the wrong row.
    Require(found.size() == 1, "the box is listed once");
    list->setCurrentItem(found.front());
    program.Press(u"FrmTextClassList"_s, u"CmdEdit"_s);
}

}  // namespace

class FrmDimTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Runs before each test, so message counts such as Messages.size() == 1 see only that test's
    // messages.
    void init() { Recorded().Clear(); }

    void imagePositionIsCheckedAndTheMenusComeBack()
    {
        TestProgram program;
        ImageItem& item = ImageBoxWithPositionWindow(program);
        QWidget* window = program.ToolWindow(u"FrmImageDim"_s);
        QVERIFY(window != nullptr);
        // The caption is " Position - " followed by the name of the box, here image1.
        QCOMPARE(window->windowTitle(), u" Position - image1"_s);
        QVERIFY(!program.Window().MainMenusEnabled());
        QVERIFY(!In<QPushButton>(program, u"FrmImage"_s, u"CmdName"_s)->isEnabled());
        const QPoint parent = program.ToolWindow(u"FrmImage"_s)->parentWidget()->pos();
        // Placed relative to the image dialog's frame: 780 / 15 = 52 and 1360 / 15 = 90.67,
        // rounded to 91 pixels.
        QCOMPARE(window->parentWidget()->pos(), parent + QPoint(52, 91));  // 780, 1360 twips
        // With no snap size set, the snap note stays empty.
        QCOMPARE(In<QLabel>(program, u"FrmImageDim"_s, u"LblImageSnap"_s)->text(), QString());

        auto* top = In<QLineEdit>(program, u"FrmImageDim"_s, u"TxtImageTop"_s);
        auto* left = In<QLineEdit>(program, u"FrmImageDim"_s, u"TxtImageLeft"_s);
        QCOMPARE(top->text(), QString::number(item.Top));
        // Trace: 9 is taken, x and - are refused, 0 and 5 give "905", Backspace leaves "90", and
        // the final 0 gives "900".
        Type(top, u"9x-05\b0"_s);  // letters and signs refused, Backspace works
        QCOMPARE(top->text(), u"900"_s);
        Type(left, u"25"_s);
        // A top of 900 on a box 150 high does not fit a page 1000 high, so Apply shows the warning
        // once and uses 1000 - 150 = 850; a left of 25 is in range and kept.
        program.Press(u"FrmImageDim"_s, u"CmndApply"_s);

        QCOMPARE(Recorded().Messages.size(), 1);
        QCOMPARE(Recorded().Messages[0].Title, u"Unacceptable entry"_s);
        QCOMPARE(Recorded().Messages[0].Text, kUnacceptable);
        QCOMPARE(Recorded().Messages[0].Icon, MessageIcon::Warning);
        QCOMPARE(item.Top, 850);  // 150 high on a page 1000 high
        QCOMPARE(int(item.Left), 25);
        // The canvas rectangle is in twips, 15 per pixel: 850 * 15.
        QCOMPARE(program.App().Canvas.ImgImage[program.Run().ImgIndex].Rect.Top, 850.0 * 15);
        QCOMPARE(In<QLabel>(program, u"FrmImage"_s, u"LblTop"_s)->text(), u"Top: 850"_s);
        // Apply, even after the warning, closes the window and gives back both the main menus and
        // the image dialog's Name button.
        QVERIFY(program.ToolWindow(u"FrmImageDim"_s) == nullptr);
        QVERIFY(program.Window().MainMenusEnabled());
        QVERIFY(In<QPushButton>(program, u"FrmImage"_s, u"CmdName"_s)->isEnabled());
    }

    void emptyOrPastedEntriesAreOutOfRange()
    {
        TestProgram program;
        // With MarginTop at 20, the expected substitutes are a top of 20, equal to that margin,
        // and a left of 0.
        program.Doc().MarginTop = 20;
        ImageItem& item = ImageBoxWithPositionWindow(program);
        In<QLineEdit>(program, u"FrmImageDim"_s, u"TxtImageTop"_s)->clear();
        // setText skips the key filter, so the letter reaches the range check and makes the whole
        // entry out of range.
        In<QLineEdit>(program, u"FrmImageDim"_s, u"TxtImageLeft"_s)->setText(u"4a"_s);  // a paste
        program.Press(u"FrmImageDim"_s, u"CmndApply"_s);
        QCOMPARE(Recorded().Messages.size(), 1);
        QCOMPARE(item.Top, 20);
        QCOMPARE(int(item.Left), 0);
    }

    void imagePositionSnapsAfterTheChecks()
    {
        TestProgram program;
        // A snap size turns on the snap note. The Apply button sits lower, at 2200 / 15 = 146.67,
        // shown as 147 pixels.
        program.Doc().SnapSize = 10;
        ImageItem& item = ImageBoxWithPositionWindow(program);
        QCOMPARE(In<QLabel>(program, u"FrmImageDim"_s, u"LblImageSnap"_s)->text(),
                 u"A Snapping value of 10 pixels currently applies (see Page Setup dialog). Any "
                 u"entry that is not a multiple of this will be modified accordingly."_s);
        QCOMPARE(In<QPushButton>(program, u"FrmImageDim"_s, u"CmndApply"_s)->y(), 147);  // 2200
        Type(In<QLineEdit>(program, u"FrmImageDim"_s, u"TxtImageTop"_s), u"14"_s);
        Type(In<QLineEdit>(program, u"FrmImageDim"_s, u"TxtImageLeft"_s), u"25"_s);
        // Return presses the window's default button, Apply.
        QTest::keyClick(program.ToolWindow(u"FrmImageDim"_s), Qt::Key_Return);  // the default
        Settle();
        QVERIFY(Recorded().Messages.isEmpty());
        // Snapping comes after the range checks: 14 goes down to 10 and 25 goes up to 30, and
        // neither change raises a warning.
        QCOMPARE(item.Top, 10);
        QCOMPARE(int(item.Left), 30);
        QCOMPARE(In<QLabel>(program, u"FrmImage"_s, u"LblLeft"_s)->text(), u"Left: 30"_s);
    }

    void textBoxSizeSnapsAfterTheChecks()
    {
        TestProgram program;
        program.Doc().SnapSize = 10;
        // TextBox2 makes a text box and points Run().TxtIndex at it; OpenTextDim opens the window
        // for that box.
        program.Trigger(u"TextBox2"_s);
        TextItem& item = program.Doc().TextItems[program.Run().TxtIndex];
        OpenTextDim(program.App());
        Settle();
        QWidget* window = program.ToolWindow(u"FrmTextDim"_s);
        QVERIFY(window != nullptr);
        QCOMPARE(window->windowTitle(), u" Position and Size - text1"_s);
        QVERIFY(!program.Window().MainMenusEnabled());
        // 3500 / 15 = 233.3, shown as 233 pixels.
        QCOMPARE(In<QPushButton>(program, u"FrmTextDim"_s, u"CmdApply"_s)->y(), 233);  // 3500
        QVERIFY(In<QLabel>(program, u"FrmTextDim"_s, u"Lblsnap"_s)
                    ->text()
                    .startsWith(u"A Snapping value of 10 pixels currently applies (see"_s));
        // With a snap of 10 these become 10, 30, 100 and 100.
        const QStringList entries{u"14"_s, u"25"_s, u"101"_s, u"99"_s};
        const QStringList fields{u"TxtTop"_s, u"TxtLeft"_s, u"TxtWidth"_s, u"TxtHeight"_s};
        for (int i = 0; i < fields.size(); ++i) {
            Type(In<QLineEdit>(program, u"FrmTextDim"_s, fields[i]), entries[i]);
        }
        program.Press(u"FrmTextDim"_s, u"CmdApply"_s);
        QVERIFY(Recorded().Messages.isEmpty());
        QCOMPARE(item.Top, 10);
        QCOMPARE(int(item.Left), 30);
        QCOMPARE(int(item.Width), 100);
        QCOMPARE(item.Height, 100);
        // Width in twips: 100 * 15.
        QCOMPARE(program.App().Canvas.ImgText[program.Run().TxtIndex].Rect.Width, 100.0 * 15);
        QVERIFY(program.Window().MainMenusEnabled());
    }

    void autoHeightActsAtOnce()
    {
        TestProgram program;
        program.Trigger(u"TextBox2"_s);
        TextItem& item = program.Doc().TextItems[program.Run().TxtIndex];
        // ScrollOverflow on and 400 characters of label text give Auto Height something to
        // estimate and a setting to clear.
        item.ScrollOverflow = kTrue;
        program.App().Canvas.LblText[program.Run().TxtIndex].Text = QString(400, u'x');
        OpenTextDim(program.App());
        Settle();
        auto* height = In<QLineEdit>(program, u"FrmTextDim"_s, u"TxtHeight"_s);
        auto* check = In<QCheckBox>(program, u"FrmTextDim"_s, u"CheckAuto"_s);
        QCOMPARE(check->toolTip(), u"Check to make box height fit text "_s);
        // Before Auto Height the field shows the box's stored height of 150.
        QCOMPARE(height->text(), u"150"_s);
        check->click();
        // The check box writes AutoHeight into the document at once, with no Apply.
        QCOMPARE(int(item.AutoHeight), 1);
        // Refilling the text dialog gives no locked command back.
        QVERIFY(!program.Window().MainMenusEnabled());
        // TextPreview is one of the commands that stays locked while the window is open.
        QVERIFY(!program.Action(u"TextPreview"_s)->isEnabled());
        QCOMPARE(item.ScrollOverflow, kFalse);
        QCOMPARE(height->text(), u"auto"_s);
        QVERIFY(!height->isEnabled());
        QCOMPARE(item.Height, 285);  // 400 letters of 10 points spread over 150 pixels
        // The estimate is kept so the test can check that unchecking shows it as a number and
        // enables the field again.
        const std::int32_t estimated = item.Height;
        check->click();
        QCOMPARE(int(item.AutoHeight), 0);
        QCOMPARE(height->text(), QString::number(estimated));
        QVERIFY(height->isEnabled());
        // The third click turns Auto Height back on before closing, so the later checks see it
        // kept.
        check->click();

        // Closing discards the entries but not Auto Height.
        Type(In<QLineEdit>(program, u"FrmTextDim"_s, u"TxtTop"_s), u"300"_s);
        // Closing the frame instead of pressing Apply discards the typed top of 300.
        program.ToolWindow(u"FrmTextDim"_s)->parentWidget()->close();
        Settle();
        QVERIFY(program.ToolWindow(u"FrmTextDim"_s) == nullptr);
        QVERIFY(program.Window().MainMenusEnabled());
        QCOMPARE(int(item.AutoHeight), 1);
        QVERIFY(item.Top != 300);

        // Opened again, the height shows "auto" and is estimated anew.
        OpenTextDim(program.App());
        Settle();
        // On reopening, AutoHeight is read from the box, so the field shows "auto" without a fresh
        // click.
        QCOMPARE(In<QLineEdit>(program, u"FrmTextDim"_s, u"TxtHeight"_s)->text(), u"auto"_s);
        QVERIFY(In<QCheckBox>(program, u"FrmTextDim"_s, u"CheckAuto"_s)->isChecked());
    }

    // Text Box > List, Edit text1, its position window, then Edit text2 in the list: the
    // window still edits text1, and text2 keeps the selection and its place.
    void thePositionWindowEditsTheBoxItOpenedFor()
    {
        TestProgram program;
        program.Trigger(u"TextBox2"_s);
        const int first = program.Run().TxtIndex;
        program.Trigger(u"TextBox2"_s);
        const int second = program.Run().TxtIndex;
        TextItem& text1 = program.Doc().TextItems[first];
        TextItem& text2 = program.Doc().TextItems[second];
        // text2's position is saved to prove later that Apply never touched it.
        const std::int32_t text2Top = text2.Top;
        const std::int16_t text2Left = text2.Left;
        program.Trigger(u"List2"_s);
        ChooseInList(program, u"text1"_s);
        // Choosing text1 and pressing Edit makes it the box under edit before the window opens,
        // which ties the window to text1.
        QCOMPARE(int(program.Run().TxtIndex), first);
        OpenTextDim(program.App());
        Settle();
        // Choosing text2 moves TxtIndex, but the open window must still write to text1.
        ChooseInList(program, u"text2"_s);
        QCOMPARE(int(program.Run().TxtIndex), second);

        const QStringList entries{u"300"_s, u"250"_s, u"120"_s, u"80"_s};
        const QStringList fields{u"TxtTop"_s, u"TxtLeft"_s, u"TxtWidth"_s, u"TxtHeight"_s};
        for (int i = 0; i < fields.size(); ++i) {
            Type(In<QLineEdit>(program, u"FrmTextDim"_s, fields[i]), entries[i]);
        }
        program.Press(u"FrmTextDim"_s, u"CmdApply"_s);
        QVERIFY(program.ToolWindow(u"FrmTextDim"_s) == nullptr);
        QCOMPARE(text1.Top, 300);
        QCOMPARE(int(text1.Left), 250);
        QCOMPARE(int(text1.Width), 120);
        QCOMPARE(text1.Height, 80);
        QCOMPARE(text2.Top, text2Top);
        QCOMPARE(text2.Left, text2Left);
        const CanvasModel& canvas = program.App().Canvas;
        // text1's canvas rectangle moves to 300 * 15 twips.
        QCOMPARE(canvas.ImgText[first].Rect.Top, 300.0 * 15);
        QCOMPARE(int(program.Run().TxtIndex), second);
        // The focus frame stays on text2's rectangle, so Apply did not move the selection back to
        // text1.
        QCOMPARE(canvas.ShpFocus.Rect.Left, canvas.ImgText[second].Rect.Left);
    }

    // Delete in the box's dialog, Yes: the position window of the deleted box closes, and the
    // box stays deleted.
    void deletingTheBoxClosesItsPositionWindow()
    {
        TestProgram program;
        program.Trigger(u"TextBox2"_s);
        const int text = program.Run().TxtIndex;
        OpenTextDim(program.App());
        Settle();
        QVERIFY(program.ToolWindow(u"FrmTextDim"_s) != nullptr);
        // A text box is deleted through FrmDeleteBox and its Yes button; an image box further down
        // uses FrmImageDelete with its Delete button.
        program.Press(u"FrmText"_s, u"CmdDelete"_s);
        program.Press(u"FrmDeleteBox"_s, u"CmdYes"_s);
        QVERIFY(program.ToolWindow(u"FrmTextDim"_s) == nullptr);
        // Placed false marks the box as deleted.
        QVERIFY(!program.Doc().TextItems[text].Placed);
        QVERIFY(program.Window().MainMenusEnabled());

        ImageBoxWithPositionWindow(program);
        const int image = program.Run().ImgIndex;
        QVERIFY(program.ToolWindow(u"FrmImageDim"_s) != nullptr);
        program.Press(u"FrmImage"_s, u"CmdDelete"_s);
        program.Press(u"FrmImageDelete"_s, u"CmdDelete"_s);
        QVERIFY(program.ToolWindow(u"FrmImageDim"_s) == nullptr);
        QVERIFY(!program.Doc().ImageItems[image].Placed);
        QVERIFY(program.Window().MainMenusEnabled());
        // With both boxes deleted, the page has no items left.
        QVERIFY(!PageHasItems(program.Doc()));
    }

    void textClassesHaveNoPositionWindow()
    {
        TestProgram program;
        // For a new text class, OpenTextDim opens nothing and leaves no lock on the menus.
        program.Trigger(u"NewTextClass"_s);
        OpenTextDim(program.App());
        Settle();
        QVERIFY(program.ToolWindow(u"FrmTextDim"_s) == nullptr);
        QVERIFY(program.Window().MainMenusEnabled());
    }
};

int main(int argc, char** argv)
{
    // RunAppTest runs the test class in place of QTEST_MAIN.
    return RunAppTest<FrmDimTest>(argc, argv);
}

#include "frm_dim_test.moc"
