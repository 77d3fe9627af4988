// Several boxes at once as a person works with them: Shift+click and the rubber band on the page
// view, a drag of the selection, Delete of many asked once, and the Arrange menu, whose every
// entry is one undo step named after it.
#include "app_test_support.h"

#include "app/frm_mdi.h"
#include "app/page_undo.h"
#include "canvas/page_rebuild.h"
#include "canvas/page_view.h"
#include "canvas/screen_geometry.h"
#include "canvas/selection.h"

#include <QAction>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::test;

namespace {

// Where and how big one text box is, copied unchanged into a TextItem by MakeBoxes.
struct Geometry {
    int Left;
    int Top;
    int Width;
    int Height;
};

// Text boxes made with "T&ext Box" "New" and put where the test wants them.
void MakeBoxes(TestProgram& program, std::initializer_list<Geometry> boxes)
{
    // Each "New" makes one box, and the second loop then writes the geometry into slots 0 upward
    // in the order given, so the boxes made here must be the first ones in the document.
    PageView& view = program.Window().Page();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        program.Trigger(u"TextBox2"_s);
        Idle();
    }
    int slot = 0;
    for (const Geometry& g : boxes) {
        TextItem& item = program.Doc().TextItems[slot++];
        item.Left = static_cast<std::int16_t>(g.Left);
        item.Top = g.Top;
        item.Width = static_cast<std::int16_t>(g.Width);
        item.Height = g.Height;
    }
    // The geometry was written straight into the document, so the canvas is rebuilt and redrawn
    // from it before CentreOf and the page view's clicks rely on the new places; RecordNow then
    // records the arranged page in the undo history, ahead of the steps the tests count.
    ShowDocumentOnCanvas(program.Doc(), program.Run(), program.App().Canvas,
                         program.App().ProgramFolder, view.PictureLoader());
    RefreshCanvas(program.App());
    program.Window().Undo().RecordNow();
    Idle();
}

// The centre of text box `slot` on the page view, and a point of the page in pixels.
QPoint CentreOf(TestProgram& program, int slot)
{
    // Maps the box's canvas rectangle to page-view coordinates, so a click there lands inside the
    // box whatever the scale.
    return ScreenRect(program.App().Canvas.ImgText[slot].Rect).center();
}

QPoint PageSpot(TestProgram& program, int left, int top)
{
    // Pixels of the page are scaled by TwipsPerPixel into canvas units before ScreenRect maps
    // them; with 15 twips per pixel, (20, 20) becomes (300, 300). The 1 by 1 rectangle only
    // carries that corner.
    const double scale = program.Run().TwipsPerPixel;
    return ScreenRect({left * scale, top * scale, 1, 1}).topLeft();
}

void Click(PageView& view, QPoint at, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(&view, Qt::LeftButton, modifiers, at);
    Idle();
}

void Drag(PageView& view, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mousePress(&view, Qt::LeftButton, modifiers, from);
    const QPoint delta = to - from;
    // Four moves with the left button held, at a quarter, half, three quarters and all of the
    // distance, so the view sees a drag rather than a jump; QPoint division rounds, so a delta of
    // (40, 30) moves through (10, 8), (20, 15), (30, 23) and (40, 30).
    for (int step = 1; step <= 4; ++step) {
        QMouseEvent move(QEvent::MouseMove, from + delta * step / 4, view.mapToGlobal(from),
                         Qt::NoButton, Qt::LeftButton, modifiers);
        QApplication::sendEvent(&view, &move);
    }
    QTest::mouseRelease(&view, Qt::LeftButton, modifiers, to);
    Idle();
}

// As the tests expect it, the list starts with the box clicked last: clicks on box 0 and then box
// 1 give {1, 0}.
std::vector<BoxRef> Selected(TestProgram& program)
{
    return SelectedBoxes(program.Doc(), program.Run(), program.App().Canvas);
}

// What SelectAll gives: box 2, clicked last, and then boxes 0 and 1.
const std::vector<BoxRef> kAll{{false, 2}, {false, 0}, {false, 1}};

void SelectAll(TestProgram& program)
{
    // A plain click makes box 0 the only selected box, and each Shift+click adds one more.
    PageView& view = program.Window().Page();
    Click(view, CentreOf(program, 0));
    Click(view, CentreOf(program, 1), Qt::ShiftModifier);
    Click(view, CentreOf(program, 2), Qt::ShiftModifier);
}

}  // namespace

class AppArrangeTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Each test starts with an empty record, so nothing recorded by an earlier test carries over.
    void init() { Recorded().Clear(); }

    void selectDragAndDeleteSeveralBoxes()
    {
        TestProgram program;
        Idle();
        MakeBoxes(program, {{50, 50, 100, 60}, {300, 50, 100, 60}, {50, 300, 100, 60}});
        PageView& view = program.Window().Page();

        Click(view, CentreOf(program, 0));
        Click(view, CentreOf(program, 1), Qt::ShiftModifier);
        QCOMPARE(Selected(program), (std::vector<BoxRef>{{false, 1}, {false, 0}}));
        QCOMPARE(program.ToolWindow(u"FrmText"_s)->windowTitle(), u"Text Box Properties - text2"_s);

        // A band from the empty top-left corner over A and C; B stays out.
        Drag(view, PageSpot(program, 20, 20), PageSpot(program, 170, 380), Qt::ShiftModifier);
        // The band's result replaces the earlier selection: box 1, picked by Shift+click, is no
        // longer listed.
        QCOMPARE(Selected(program), (std::vector<BoxRef>{{false, 0}, {false, 2}}));

        PageHistory const& history = program.Window().Undo().History();
        const int steps = history.StepCount();
        Drag(view, CentreOf(program, 0), CentreOf(program, 0) + QPoint(40, 30));
        // The 40 pixels of the drag turned into document units; with 15 twips per pixel this is
        // 40, so boxes 0 and 2 go from 50 to 90 and box 1 stays at 300.
        const int moved = 40 * 15 / program.Run().TwipsPerPixel;
        QCOMPARE(int(program.Doc().TextItems[0].Left), 50 + moved);
        QCOMPARE(int(program.Doc().TextItems[2].Left), 50 + moved);
        QCOMPARE(int(program.Doc().TextItems[1].Left), 300);
        // Moving both boxes counts as a single undo step.
        QCOMPARE(history.StepCount(), steps + 1);

        QStringList asked;
        // Answers yes to every question and keeps its text, so the test can check that one
        // question covered both boxes.
        SetQuestionHandlerForTests([&asked](const QString&, const QString& text) {
            asked << text;
            return true;
        });
        QTest::keyClick(&view, Qt::Key_Delete);
        Idle();
        // Later questions go back to the normal handler rather than being answered here.
        SetQuestionHandlerForTests({});
        QCOMPARE(asked, QStringList{u"Delete the 2 selected boxes?"_s});
        QVERIFY(!program.Doc().TextItems[0].Placed);
        QVERIFY(!program.Doc().TextItems[2].Placed);
        QVERIFY(program.Doc().TextItems[1].Placed);
        QCOMPARE(program.Action(u"Undo"_s)->text(), u"&Undo Delete Boxes"_s);
        // Alt+Backspace undoes, and one undo brings back both deleted boxes.
        QTest::keyClick(&view, Qt::Key_Backspace, Qt::AltModifier);
        Idle();
        QVERIFY(program.Doc().TextItems[0].Placed);
        QVERIFY(program.Doc().TextItems[2].Placed);
    }

    void everyArrangeEntryIsOneNamedUndoStep()
    {
        TestProgram program;
        Idle();
        MakeBoxes(program, {{50, 50, 100, 60}, {300, 80, 140, 40}, {120, 300, 60, 90}});
        // A copy of the arranged page; after each entry the document must differ from it, and
        // after one undo it must equal it again.
        const PageDocument original = program.Doc();
        PageView& view = program.Window().Page();
        const PageHistory& history = program.Window().Undo().History();
        const int steps = history.StepCount();
        const QStringList entries{u"AlignLeft"_s,
                                  u"AlignRight"_s,
                                  u"AlignTop"_s,
                                  u"AlignBottom"_s,
                                  u"AlignCentres"_s,
                                  u"AlignMiddles"_s,
                                  u"DistributeHorizontally"_s,
                                  u"DistributeVertically"_s,
                                  u"SameWidth"_s,
                                  u"SameHeight"_s,
                                  u"SameSize"_s,
                                  u"Duplicate"_s,
                                  u"BringToFront"_s,
                                  u"SendToBack"_s};
        for (const QString& entry : entries) {
            // The selection is made again and checked each round, so every entry starts from the
            // same three boxes.
            SelectAll(program);
            QCOMPARE(Selected(program), kAll);
            program.Trigger(entry);
            Idle();
            // The undo label is "&Undo " followed by the entry's own text with its & removed.
            const QString name = program.Action(entry)->text().remove(u'&');
            QCOMPARE(program.Action(u"Undo"_s)->text(), u"&Undo "_s + name);
            // Without a change here, the undo check below would pass without proving anything.
            QVERIFY2(!(program.Doc() == original), qPrintable(entry));
            QTest::keyClick(&view, Qt::Key_Backspace, Qt::AltModifier);
            Idle();
            // One undo takes the whole command back.
            QVERIFY2(program.Doc() == original, qPrintable(entry));
            QVERIFY(history.CanRedo());
        }

        // Ctrl+Shift+D duplicates the one box selected.
        Click(view, CentreOf(program, 1));
        QTest::keyClick(&view, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        Idle();
        QVERIFY(program.Doc().TextItems[3].Placed);
        QCOMPARE(program.Doc().TextItems[3].Name, u"text4"_s);
        // The copy of box 1 lands 10 to the right of the original's 300 and takes the next free
        // slot and name.
        QCOMPARE(int(program.Doc().TextItems[3].Left), 310);
        QCOMPARE(program.Action(u"Undo"_s)->text(), u"&Undo Duplicate"_s);
        QCOMPARE(history.StepCount(), steps + 1);  // the steps undone before are gone
        QCOMPARE(int(program.Run().TxtIndex), 3);  // the copy is the key box
        // Undone, the copy goes and the box it was made from is the key box again.
        QTest::keyClick(&view, Qt::Key_Backspace, Qt::AltModifier);
        Idle();
        QVERIFY(!program.Doc().TextItems[3].Placed);
        QCOMPARE(int(program.Run().TxtIndex), 1);
        // The properties window follows the key box back to box 1.
        QCOMPARE(program.ToolWindow(u"FrmText"_s)->windowTitle(), u"Text Box Properties - text2"_s);

        // While a window waits for a decision, Ctrl+Shift+D rests with the menus.
        DisableMainMenus(program.App());
        QTest::keyClick(&program.Window(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        Idle();
        EnableMainMenus(program.App());
        // With the menus disabled, the shortcut makes no copy; the slot after the three boxes
        // stays empty.
        QVERIFY(!program.Doc().TextItems[3].Placed);
    }
};

int main(int argc, char** argv)
{
    // The run goes through RunAppTest instead of a plain QTest::qExec call.
    return RunAppTest<AppArrangeTest>(argc, argv);
}

#include "app_arrange_test.moc"
