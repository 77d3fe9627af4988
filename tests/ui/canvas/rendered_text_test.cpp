// The page view with rendered text on: text boxes drawn from their markup with their real
// borders, PNG pictures drawn, and each box drawn again when what it shows changes.
#include "canvas/box_creation.h"
#include "canvas/page_rebuild.h"
#include "canvas/page_view.h"
#include "canvas/rich_text_css.h"
#include "canvas/rich_text_label.h"
#include "canvas/screen_geometry.h"
#include "canvas/web_fonts.h"
#include "canvas/zoom_grid.h"
#include "model/page_rules.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

constexpr QColor kPage(255, 255, 255);

struct TestPage {
    PageDocument doc;
    RunState run;
    CanvasModel model = NewCanvasModel(15);
    PageView view{doc, run, model};

    TestPage()
    {
        ResetPageForStartup(doc, run);
        doc.PageBackColor = {255, 255, 255};
        ResetCanvas(doc, run, model);
        ApplyZoom(doc, run, model, view.PictureLoader());
    }

    TextItem& AddTextBox(int slot, int top, int left, const QString& content)
    {
        TextItem& item = doc.TextItems[slot];
        item.Top = top;
        item.Left = std::int16_t(left);
        item.Width = 200;
        item.Height = 60;
        item.Name = DefaultTextName(slot);
        item.Placed = true;
        item.FontSize = 20;
        item.Content = content;
        item.ContentForFile = content;
        run.TextBoxesExist = kTrue;
        return item;
    }

    QImage Shown(bool rendered)
    {
        RebuildPageView(doc, run, model, QString(), view.PictureLoader());
        view.SetRenderedText(rendered);
        view.ShowChanges();
        view.show();
        return view.grab().toImage();
    }
};

// Pixels in `area` darker than mid grey: how much ink the text left there.
int InkIn(const QImage& image, const QRect& area)
{
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    return ink;
}

bool Shows(const QImage& image, const QRect& area, const QColor& colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

class RenderedTextTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { InstallWebFontSubstitutes(); }

    // The label's text is the story as the browser reads it, entities and tags resolved.
    void labelReadsAsTheBrowserShowsIt_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("reads");
        QTest::newRow("entity") << u"Crumb &amp; Co."_s << u"Crumb & Co."_s;
        QTest::newRow("symbols") << u"&copy; 2026 &euro;5"_s << u"© 2026 €5"_s;
        QTest::newRow("tags") << u"<p><b>Fresh</b> <i>bread</i></p>"_s << u"Fresh bread"_s;
    }
    void labelReadsAsTheBrowserShowsIt()
    {
        QFETCH(QString, markup);
        QFETCH(QString, reads);
        TextItem item;
        item.Content = markup;
        const auto story = LayOutStory(item, RichTextStyleSheet(PageDocument()), 300);
        QCOMPARE(story->toPlainText(), reads);
    }

    // The same word plain and in bold: the bold one leaves clearly more ink.
    void boldRunIsDrawnBold()
    {
        TestPage page;
        page.AddTextBox(0, 20, 20, u"MMMM"_s);
        page.AddTextBox(1, 120, 20, u"<b>MMMM</b>"_s);
        const QImage shown = page.Shown(true);
        const int plain = InkIn(shown, QRect(21, 21, 198, 58));
        const int bold = InkIn(shown, QRect(21, 121, 198, 58));
        QVERIFY2(plain > 50, qPrintable(QString::number(plain)));
        QVERIFY2(bold > plain * 5 / 4, qPrintable(u"%1 %2"_s.arg(plain).arg(bold)));
    }

    // A box that is not selected shows its 3 px dashed gold border 3 px wide on every side, not
    // the 1 px black outline of the plain canvas.
    void dashedBorderIsDrawnInItsWidth()
    {
        TestPage page;
        TextItem& box = page.AddTextBox(0, 40, 50, u"Crumb"_s);
        box.BorderSidesApart = kFalse;
        box.BorderWidth = 3;
        box.BorderStyle = u"dashed"_s;
        box.BorderColor = {212, 160, 23};
        box.BackColor = {250, 240, 220};
        const QColor gold(212, 160, 23);
        const QColor back(250, 240, 220);
        QVERIFY(page.Shown(false).pixelColor(51, 41) != gold);

        const QImage shown = page.Shown(true);
        // The first dash of the top side, 3 rows deep, and below it the box's back.
        for (int y = 40; y < 43; ++y) {
            QCOMPARE(shown.pixelColor(56, y), gold);
        }
        QCOMPARE(shown.pixelColor(56, 43), back);
        // The first dash of each side below the top one: 3 columns, then the back.
        for (int x = 50; x < 53; ++x) {
            QCOMPARE(shown.pixelColor(x, 44), gold);
        }
        QCOMPARE(shown.pixelColor(53, 44), back);
        for (int x = 247; x < 250; ++x) {
            QCOMPARE(shown.pixelColor(x, 44), gold);
        }
        QCOMPARE(shown.pixelColor(246, 44), back);
        // The bottom side ends the box where the page sets it: 60 px high in standards mode.
        QCOMPARE(shown.pixelColor(52, 99), gold);
        QCOMPARE(shown.pixelColor(52, 100), kPage);
        // Between the dashes the back shows, as in a browser.
        QCOMPARE(shown.pixelColor(50 + 10, 41), back);
    }

    void pngPictureIsDrawn()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(u"red.png"_s);
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(QColor(255, 0, 0));
        QVERIFY(picture.save(file));
        TestPage page;
        ImageItem& image = page.doc.ImageItems[0];
        image.Top = 30;
        image.Left = 30;
        image.Width = 40;
        image.Height = 40;
        image.Name = DefaultImageName(0);
        image.ImageFile = file;
        image.Placed = true;
        page.run.ImageBoxesExist = kTrue;

        QVERIFY(page.Shown(false).pixelColor(50, 50) != QColor(255, 0, 0));
        QCOMPARE(page.Shown(true).pixelColor(50, 50), QColor(255, 0, 0));
    }

    // A picture or style sheet a story names is never read: the box shows nothing of it.
    void storyReadsNoFiles()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(u"red.png"_s);
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(QColor(255, 0, 0));
        QVERIFY(picture.save(file));
        const QString url = QUrl::fromLocalFile(file).toString();
        TestPage page;
        page.AddTextBox(0, 20, 20,
                        u"<img src=\""_s + url + u"\" width=40 height=40>"
                            "<span style=\"background-image: url("_s + url + u")\">MM</span>"_s);
        QVERIFY(!Shows(page.Shown(true), QRect(20, 20, 200, 60), QColor(255, 0, 0)));
    }

    // A box is drawn again when its story or the page's link colours change, with nothing
    // else of the canvas changed.
    void boxFollowsItsStoryAndTheLinkColours()
    {
        TestPage page;
        TextItem& box = page.AddTextBox(0, 20, 20, u"<a href=\"x.html\">MMMM</a>"_s);
        page.doc.LinkStyleActive = kTrue;
        page.doc.LinkStyle.Link.TextColor = {0, 160, 0};
        const QRect area(21, 21, 198, 58);
        QImage shown = page.Shown(true);
        QVERIFY(Shows(shown, area, QColor(0, 160, 0)));

        page.doc.LinkStyle.Link.TextColor = {0, 0, 200};
        shown = page.view.grab().toImage();
        QVERIFY(Shows(shown, area, QColor(0, 0, 200)));
        QVERIFY(!Shows(shown, area, QColor(0, 160, 0)));

        box.Content = u"<b>MMMM</b>"_s;
        shown = page.view.grab().toImage();
        QVERIFY(!Shows(shown, area, QColor(0, 0, 200)));
        QVERIFY(InkIn(shown, area) > 50);
    }
};

QTEST_MAIN(RenderedTextTest)
#include "rendered_text_test.moc"
