// The example page as the page view shows it: at every zoom each text box's label, laid out in
// the stand-in font the view paints it with, fits its box, and the masthead's name stays on one
// line. The page is the first a new user sees, so it must look finished on the canvas too.
#include "canvas/canvas_scale.h"
#include "canvas/label_painter.h"
#include "canvas/page_rebuild.h"
#include "canvas/web_fonts.h"
#include "project/project_reader.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextLayout>
#include <QtTest>

namespace vellumo {

using namespace Qt::Literals::StringLiterals;

namespace {

struct LaidOut {
    int Lines = 0;
    double Height = 0;
};

LaidOut LayOut(const CanvasLabel& label, double width)
{
    QTextLayout layout(LabelLayoutText(label.Text),
                       WebFont(label.FontFace, label.PointSize, label.Bold, label.Italic));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    LaidOut result;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        result.Height += line.height();
        ++result.Lines;
    }
    layout.endLayout();
    return result;
}

}  // namespace

class ExamplePageCanvasTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { InstallWebFontSubstitutes(); }
    void labelsFitTheirBoxes_data();
    void labelsFitTheirBoxes();
    void paragraphsNeverRunTogether();
};

void ExamplePageCanvasTest::labelsFitTheirBoxes_data()
{
    QTest::addColumn<float>("zoom");
    for (const float zoom : {0.25F, 0.5F, 0.75F, 1.0F, 1.25F, 1.5F}) {
        QTest::addRow("%d %%", int(zoom * 100)) << zoom;
    }
}

void ExamplePageCanvasTest::labelsFitTheirBoxes()
{
    QFETCH(float, zoom);
    const QString folder = QCoreApplication::applicationDirPath();
    PageDocument doc;
    RunState run;
    run.ZoomFactor = zoom;
    run.TwipsPerPixel = std::int16_t(CanvasScale(run));
    const ProjectReadResult read =
        ReadProjectFile(doc, run, folder + u"/Example_Page.k62m"_s, folder);
    QVERIFY2(read.Accepted, qPrintable(read.ErrorText));
    CanvasModel model = NewCanvasModel(run.TwipsPerPixel);
    RebuildPageView(doc, run, model, folder, [](const QString&) { return true; });

    int boxes = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const TextItem& item = doc.TextItems[slot];
        if (!item.Placed || item.Kind != 0) {
            continue;
        }
        ++boxes;
        const CanvasLabel& label = model.LblText[slot];
        const LaidOut shown = LayOut(label, label.Rect.Width / 15);
        QVERIFY2(shown.Height <= label.Rect.Height / 15 + 0.5,
                 qPrintable(item.Name + u" is cut off: "_s + QString::number(shown.Height) + u" > "_s + QString::number(label.Rect.Height / 15)));
        if (item.Name == u"masthead"_s) {
            QCOMPARE(shown.Lines, 1);
        }
    }
    QVERIFY(boxes >= 8);
}

// The view joins the lines of the editor, so a paragraph ending without markup runs into the
// next one ("…needs one.Coming up").
void ExamplePageCanvasTest::paragraphsNeverRunTogether()
{
    const QString folder = QCoreApplication::applicationDirPath();
    PageDocument doc;
    RunState run;
    QVERIFY(ReadProjectFile(doc, run, folder + u"/Example_Page.k62m"_s, folder).Accepted);
    CanvasModel model = NewCanvasModel(run.TwipsPerPixel);
    RebuildPageView(doc, run, model, folder, [](const QString&) { return true; });
    static const QRegularExpression joined(u"[a-z][.!?:][A-Z]"_s);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const QString& text = model.LblText[slot].Text;
        QVERIFY2(!joined.match(text).hasMatch(), qPrintable(text));
    }
}

}  // namespace vellumo

QTEST_MAIN(vellumo::ExamplePageCanvasTest)
#include "example_page_canvas_test.moc"
