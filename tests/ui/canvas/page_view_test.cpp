// The page view driven with real mouse and key events: what a drag, a resize and a nudge leave
// in the page document, and what the view paints.
#include "canvas/box_creation.h"
#include "canvas/canvas_items.h"
#include "canvas/canvas_mouse.h"
#include "canvas/page_rebuild.h"
#include "canvas/page_view.h"
#include "canvas/screen_geometry.h"
#include "canvas/web_fonts.h"
#include "canvas/zoom_grid.h"
#include "model/page_rules.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

// A new page with margins 17 and 20 and a snap step of 10 pixels, shown in a page view.
struct TestPage {
    PageDocument doc;
    RunState run;
    CanvasModel model = NewCanvasModel(15);
    PageView view{doc, run, model};
    CanvasFollowUp lastFollowUp;

    explicit TestPage(float zoom)
    {
        ResetPageForStartup(doc, run);
        doc.MarginLeft = 17;
        doc.MarginTop = 20;
        doc.SnapSize = 10;
        run.ZoomFactor = zoom;
        ResetCanvas(doc, run, model);
        ApplyZoom(doc, run, model, view.PictureLoader());
        QObject::connect(&view, &PageView::FollowUpNeeded, &view,
                         [this](const CanvasFollowUp& follow) { lastFollowUp = follow; });
    }

    TextItem& AddTextBox(int slot, int top, int left, int width, int height)
    {
        TextItem& item = doc.TextItems[slot];
        item.Top = top;
        item.Left = static_cast<std::int16_t>(left);
        item.Width = static_cast<std::int16_t>(width);
        item.Height = height;
        item.Name = DefaultTextName(slot);
        item.Placed = true;
        run.TextBoxesExist = kTrue;
        return item;
    }

    ImageItem& AddImageBox(int slot, int top, int left, int width, int height)
    {
        ImageItem& item = doc.ImageItems[slot];
        item.Top = top;
        item.Left = static_cast<std::int16_t>(left);
        item.Width = static_cast<std::int16_t>(width);
        item.Height = height;
        item.Name = DefaultImageName(slot);
        item.Placed = true;
        run.ImageBoxesExist = kTrue;
        return item;
    }

    // Puts the boxes on the canvas the way reading a project does, and shows the view.
    void Show()
    {
        RebuildPageView(doc, run, model, QString(), view.PictureLoader());
        view.ShowChanges();
        view.show();
    }

    // A point `offset` screen pixels inside the item's top-left corner.
    static QPoint Inside(const CanvasItem& item, QPoint offset)
    {
        return ScreenRect(item.Rect).topLeft() + offset;
    }

    // Presses, moves in steps of at most 10 pixels, as a hand does, and releases.
    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(&view, Qt::LeftButton, {}, from);
        const QPoint delta = to - from;
        const int steps = std::max(std::abs(delta.x()), std::abs(delta.y())) / 10 + 1;
        for (int step = 1; step <= steps; ++step) {
            QTest::mouseMove(&view, from + delta * step / steps);
        }
        QTest::mouseRelease(&view, Qt::LeftButton, {}, to);
    }
};

}  // namespace

class PageViewTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { InstallWebFontSubstitutes(); }
    void dragMovesTextBox_data();
    void dragMovesTextBox();
    void dragInBottomRightBandResizesTextBox();
    void dragMovesImageBox();
    void arrowKeysNudgeSelectedBox();
    void toolTipNamesTheSelectedBox();
    void paintsPageLabelAndPicture();
    void transparentFocusedBoxHidesTheGrid();
    void repaintingTheDamageMatchesAFullRepaint();
    void tallPageRepaintsItsLowerPartAndNoParkedItem();
};

void PageViewTest::dragMovesTextBox_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QPoint>("delta");  // screen pixels
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("snaps to the nearest step") << 1.0F << QPoint(14, 23) << 110 << 120;
    QTest::newRow("half way snaps up") << 1.0F << QPoint(15, 25) << 120 << 130;
    QTest::newRow("held inside the margins") << 1.0F << QPoint(-200, -200) << 17 << 20;
    QTest::newRow("held inside the page") << 1.0F << QPoint(700, 1000) << 600 << 900;
    // 33 screen pixels are 495 twips, 22.5 page pixels at 22 twips per page pixel.
    QTest::newRow("150 %") << 1.5F << QPoint(33, 44) << 120 << 130;
}

void PageViewTest::dragMovesTextBox()
{
    QFETCH(float, zoom);
    QFETCH(QPoint, delta);
    TestPage page(zoom);
    page.AddTextBox(0, 100, 100, 100, 100);
    page.Show();
    const QPoint from = TestPage::Inside(page.model.ImgText[0], {30, 30});
    page.Drag(from, from + delta);
    const TextItem& item = page.doc.TextItems[0];
    QTEST(static_cast<int>(item.Left), "left");
    QTEST(static_cast<int>(item.Top), "top");
    QCOMPARE(item.Width, 100);
    QCOMPARE(item.Height, 100);
    QVERIFY(page.lastFollowUp.LoadTextDialog);
    QCOMPARE(page.view.cursor().shape(), Qt::ArrowCursor);
}

void PageViewTest::dragInBottomRightBandResizesTextBox()
{
    TestPage page(1.0F);
    page.AddTextBox(0, 100, 100, 100, 100);
    page.Show();
    const QPoint from = TestPage::Inside(page.model.ImgText[0], {96, 97});
    QTest::mousePress(&page.view, Qt::LeftButton, {}, from);
    QCOMPARE(page.view.cursor().shape(), Qt::SizeFDiagCursor);
    QTest::mouseMove(&page.view, from + QPoint(17, 31));
    QTest::mouseRelease(&page.view, Qt::LeftButton, {}, from + QPoint(17, 31));
    const TextItem& item = page.doc.TextItems[0];
    QCOMPARE(item.Width, 120);   // 117 snapped
    QCOMPARE(item.Height, 130);  // 131 snapped
    QCOMPARE(item.Left, 100);
    QCOMPARE(item.Top, 100);
}

void PageViewTest::dragMovesImageBox()
{
    TestPage page(1.0F);
    page.AddImageBox(0, 200, 300, 120, 60);
    page.Show();
    const QPoint from = TestPage::Inside(page.model.ImgImage[0], {60, 30});
    page.Drag(from, from + QPoint(33, -18));
    const ImageItem& item = page.doc.ImageItems[0];
    QCOMPARE(item.Left, 330);
    QCOMPARE(item.Top, 180);
    QCOMPARE(page.run.TextActive, kFalse);
    QCOMPARE(page.run.ImgIndex, 0);
}

void PageViewTest::arrowKeysNudgeSelectedBox()
{
    TestPage page(1.0F);
    page.AddTextBox(0, 100, 100, 100, 100);
    page.Show();
    const QPoint inside = TestPage::Inside(page.model.ImgText[0], {30, 30});
    QTest::mouseClick(&page.view, Qt::LeftButton, {}, inside);
    QTest::keyClick(&page.view, Qt::Key_Right);
    QTest::keyClick(&page.view, Qt::Key_Up);
    QTest::keyClick(&page.view, Qt::Key_Down, Qt::ControlModifier);
    const TextItem& item = page.doc.TextItems[0];
    QCOMPARE(item.Left, 101);  // keys move by page pixels and never snap
    QCOMPARE(item.Top, 99);
    QCOMPARE(item.Height, 101);
    // Tab stays with the page view instead of moving the keyboard focus on.
    QTest::keyClick(&page.view, Qt::Key_Tab);
    QVERIFY(page.lastFollowUp.CloseColourMixer);
}

void PageViewTest::toolTipNamesTheSelectedBox()
{
    TestPage page(1.0F);
    page.AddTextBox(0, 100, 100, 100, 100);
    page.AddImageBox(0, 300, 100, 100, 100);
    page.Show();
    const auto toolTipAt = [&page](QPoint point) {
        QTest::mouseMove(&page.view, point);
        QHelpEvent help(QEvent::ToolTip, point, page.view.mapToGlobal(point));
        QCoreApplication::sendEvent(&page.view, &help);
        return QToolTip::text();
    };
    const QPoint textBox = TestPage::Inside(page.model.ImgText[0], {30, 30});
    const QPoint imageBox = TestPage::Inside(page.model.ImgImage[0], {30, 30});
    QTest::mouseClick(&page.view, Qt::LeftButton, {}, textBox);
    QCOMPARE(toolTipAt(textBox), u"text1"_s);
    QTest::mouseClick(&page.view, Qt::LeftButton, {}, imageBox);
    QCOMPARE(toolTipAt(imageBox), u"image1"_s);
    toolTipAt({20, 20});  // the empty page has none
    QTRY_VERIFY(!QToolTip::isVisible());
}

void PageViewTest::paintsPageLabelAndPicture()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pictureFile = folder.filePath(u"blue.bmp"_s);
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    QVERIFY(picture.save(pictureFile));

    TestPage page(1.0F);
    page.doc.PageBackColor = {10, 200, 30};
    TextItem& box = page.AddTextBox(0, 300, 100, 200, 150);
    box.BackColor = {200, 10, 10};
    box.FontColor = {255, 255, 0};
    box.FontSize = 20;
    box.ContentForFile = u"WWW<br>WWW<br>WWW"_s;
    page.AddImageBox(0, 100, 100, 40, 40).ImageFile = pictureFile;
    page.Show();
    const QImage painted = page.view.grab().toImage();

    QCOMPARE(painted.pixelColor(50, 50), QColor(10, 200, 30));
    QCOMPARE(painted.pixelColor(295, 440), QColor(200, 10, 10));  // the label's back
    QCOMPARE(painted.pixelColor(100, 350), QColor(0, 0, 0));      // the hit frame's outline
    QCOMPARE(painted.pixelColor(120, 120), QColor(0, 0, 255));    // the stretched picture
    // The third line of text is drawn in its colour.
    const int line = QFontMetrics(WebFont(u"Arial"_s, 20, false, false)).lineSpacing();
    bool textShown = false;
    for (int y = 300 + 2 * line; y < 300 + 3 * line && !textShown; ++y) {
        for (int x = 101; x < 299 && !textShown; ++x) {
            textShown = painted.pixelColor(x, y) == QColor(255, 255, 0);
        }
    }
    QVERIFY(textShown);
}

// After a click the focused display shows the box's padding in the page colour over the grid.
void PageViewTest::transparentFocusedBoxHidesTheGrid()
{
    TestPage page(1.0F);
    page.doc.PageBackColor = {10, 200, 30};
    page.doc.GridSize = 20;
    TextItem& box = page.AddTextBox(0, 100, 100, 200, 100);
    box.Transparent = kTrue;
    box.PaddingTop = box.PaddingLeft = box.PaddingRight = box.PaddingBottom = 10;
    page.Show();
    LayoutGrid(page.doc, page.run, page.model);
    page.view.ShowChanges();
    const QColor grid(192, 192, 192);
    QCOMPARE(page.view.grab().toImage().pixelColor(120, 150), grid);  // x = 120 is a grid line

    QTest::mouseClick(&page.view, Qt::LeftButton, {}, QPoint(150, 150));
    const QImage painted = page.view.grab().toImage();
    QCOMPARE(painted.pixelColor(120, 150), QColor(10, 200, 30));  // inside the box
    QCOMPARE(painted.pixelColor(120, 250), grid);                 // below it
}

// Repainting only what the damage log names after each step of a drag gives the same picture
// as painting everything: no change escapes the log.
void PageViewTest::repaintingTheDamageMatchesAFullRepaint()
{
    TestPage page(1.5F);
    page.doc.GridSize = 20;
    page.doc.MarginsVisible = kTrue;
    page.AddTextBox(0, 100, 100, 150, 80).ContentForFile = u"<p>Moving text</p>"_s;
    page.AddTextBox(1, 140, 160, 150, 80).ContentForFile = u"Underneath"_s;
    page.AddImageBox(0, 120, 120, 60, 60);
    ApplyZoom(page.doc, page.run, page.model, page.view.PictureLoader());
    page.Show();

    QImage incremental(page.view.size(), QImage::Format_RGB32);
    page.view.render(&incremental);
    ClearDamage(page.model);
    const QPoint from = TestPage::Inside(page.model.ImgText[0], {20, 20});
    const MouseButtons left = ButtonMask(MouseButton::Left);
    CanvasMousePress(page.doc, page.run, page.model, CanvasPointAt(from), MouseButton::Left);
    for (int step = 1; step <= 12; ++step) {
        if (step > 1) {
            const QPoint to = from + QPoint(7 * step, 5 * step);
            CanvasMouseMove(page.doc, page.run, page.model, CanvasPointAt(to), left);
        }
        const QRegion damage = DamageRegion(page.model.Damage, page.view.rect());
        ClearDamage(page.model);
        // The region is rendered with its bounding rectangle's corner at the offset.
        page.view.render(&incremental, damage.boundingRect().topLeft(), damage);
        QImage full(page.view.size(), QImage::Format_RGB32);
        page.view.render(&full);
        QVERIFY2(incremental == full, qPrintable(u"step %1"_s.arg(step)));
    }
}

// Far down a tall page, below the place where hidden horizontal lines wait (240000 twips), a
// dragged box is repainted, and the hidden lines are not drawn there.
void PageViewTest::tallPageRepaintsItsLowerPartAndNoParkedItem()
{
    TestPage page(1.0F);
    page.doc.PageHeight = 20000;
    page.AddTextBox(0, 17000, 100, 100, 100);
    page.Show();
    ClearDamage(page.model);
    const QPoint from = TestPage::Inside(page.model.ImgText[0], {20, 20});
    CanvasMousePress(page.doc, page.run, page.model, CanvasPointAt(from), MouseButton::Left);
    CanvasMouseMove(page.doc, page.run, page.model, CanvasPointAt(from + QPoint(7, 5)),
                    ButtonMask(MouseButton::Left));
    const QRegion damage = DamageRegion(page.model.Damage, page.view.rect());
    QVERIFY(damage.contains(ScreenRect(page.model.ImgText[0].Rect)));

    const QRect parkingRow(0, 15995, 700, 10);  // y = 240000 twips
    QImage painted(parkingRow.size(), QImage::Format_RGB32);
    painted.fill(Qt::black);
    page.view.render(&painted, QPoint(), QRegion(parkingRow));
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            QCOMPARE(painted.pixelColor(x, y), QColor(Qt::white));
        }
    }
}

QTEST_MAIN(PageViewTest)
#include "page_view_test.moc"
