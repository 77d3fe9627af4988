#include "generate/output_files.h"
#include "model/content_form.h"
#include "model/page_rules.h"

#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

// The rectangle of every element with the given class names, as the engine laid them out.
QJsonObject BoxRects(QWebEnginePage& page, const QStringList& names)
{
    const QString script =
        u"(function(names){var r={};names.forEach(function(n){var e=document.querySelector('.'+n);"
        u"if(e){var b=e.getBoundingClientRect();r[n]=[b.left,b.top,b.width,b.height];}});"
        u"return JSON.stringify(r);})("_s +
        QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(names)).toJson()) + u")"_s;
    QString json;
    bool done = false;
    page.runJavaScript(script, [&](const QVariant& result) {
        json = result.toString();
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 20000)) {
        return {};
    }
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

class PageRenderTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            QSKIP("the browser engine needs a display; test.sh provides one with Xvfb");
        }
    }

    // Boxes land where the page document puts them, at the size the canvas shows, with the
    // style sheet's padding and border taken off in standards mode.
    void boxesAreWhereTheDocumentPutsThem()
    {
        QTemporaryDir dir;
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const QString pictureFile = dir.filePath(u"pic.jpg"_s);
        QVERIFY(picture.save(pictureFile));

        PageDocument doc;
        RunState run;
        ResetPage(doc, run);
        const struct {
            const char16_t* name;
            int top, left, height, width, padding, border;
            Flag sidesApart;
        } boxes[] = {
            {u"plain", 10, 20, 100, 200, 0, 0, kFalse},
            {u"framed", 150, 30, 120, 250, 8, 3, kFalse},
            {u"sides", 300, 400, 90, 180, 0, 0, kTrue},
        };
        for (int i = 0; i < 3; ++i) {
            TextItem& item = doc.TextItems[i];
            item.Name = QString::fromUtf16(boxes[i].name);
            item.Top = boxes[i].top;
            item.Left = static_cast<std::int16_t>(boxes[i].left);
            item.Height = boxes[i].height;
            item.Width = static_cast<std::int16_t>(boxes[i].width);
            item.PaddingSidesApart = boxes[i].sidesApart;
            item.BorderSidesApart = boxes[i].sidesApart;
            item.Padding = static_cast<std::int16_t>(boxes[i].padding);
            item.BorderWidth = static_cast<std::int16_t>(boxes[i].border);
            item.Content = u"<p>Text with \"quotes\" and \u0416</p>"_s;
            item.Placed = true;
        }
        doc.TextItems[2].PaddingTop = 4;
        doc.TextItems[2].PaddingLeft = 6;
        doc.TextItems[2].BorderBottom = 5;
        doc.TextItems[2].BorderRight = 2;
        ImageItem& image = doc.ImageItems[0];
        image.Name = u"logo"_s;
        image.ImageFile = pictureFile;
        image.ImageUrl = ImageUrlFor(pictureFile, {});
        image.Top = 500;
        image.Left = 60;
        image.Height = 60;
        image.Width = 120;
        image.Placed = true;

        QString written;
        QVERIFY(PreviewPage(doc, run, dir.path(), &written).Ok());

        QWebEngineProfile profile;
        QWebEnginePage page(&profile);
        page.settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
        page.load(QUrl::fromLocalFile(written));
        QVERIFY(loaded.wait(60000));
        QVERIFY(loaded.first().first().toBool());

        const QJsonObject rects = BoxRects(page, {u"plain"_s, u"framed"_s, u"sides"_s, u"logo"_s});
        for (const auto& box : boxes) {
            const QJsonArray r = rects.value(QString::fromUtf16(box.name)).toArray();
            QCOMPARE(r.size(), 4);
            QCOMPARE(r[0].toDouble(), double(box.left));
            QCOMPARE(r[1].toDouble(), double(box.top));
            QCOMPARE(r[2].toDouble(), double(box.width));
            QCOMPARE(r[3].toDouble(), double(box.height));
        }
        const QJsonArray logo = rects.value(u"logo"_s).toArray();
        QCOMPARE(logo.size(), 4);
        QCOMPARE(logo[0].toDouble(), 60.0);
        QCOMPARE(logo[1].toDouble(), 500.0);
        QCOMPARE(logo[2].toDouble(), 120.0);
        QCOMPARE(logo[3].toDouble(), 60.0);
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    // The engine's sandbox can't start as root; test.sh sets this too.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
    QApplication app(argc, argv);
    PageRenderTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "page_render_test.moc"
