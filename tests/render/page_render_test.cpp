#include "cssedit/style_sheet_files.h"
#include "generate/output_files.h"
#include "generate/publish_folder.h"
#include "model/content_form.h"
#include "model/page_rules.h"
#include "project/project_reader.h"

#include <QApplication>
#include <QDir>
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

// Runs a script in the page and waits for its result.
QVariant RunScript(QWebEnginePage& page, const QString& script)
{
    QVariant value;
    bool done = false;
    page.runJavaScript(script, [&](const QVariant& result) {
        value = result;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 20000)) {
        return {};
    }
    return value;
}

// Loads a page from its file; false when the engine could not.
bool LoadPage(QWebEnginePage& page, const QString& path)
{
    QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
    page.load(QUrl::fromLocalFile(path));
    return loaded.wait(60000) && loaded.first().first().toBool();
}

// Every img of the page that has not loaded, by its src; empty when all have.
QStringList BrokenImages(QWebEnginePage& page)
{
    return RunScript(page, u"Array.from(document.images).filter(function(i){"
                           u"return !i.complete || i.naturalWidth === 0;})"
                           u".map(function(i){return i.getAttribute('src');})"_s)
        .toStringList();
}

// The natural width of the body's background picture, loaded again from the address the style
// sheet gives it: 0 when it does not load, -1 when the page has none.
int BackgroundWidth(QWebEnginePage& page)
{
    RunScript(page, u"(function(){var m=/url\\(\"?(.*?)\"?\\)/.exec("
                    u"getComputedStyle(document.body).backgroundImage);"
                    u"if(!m){window.probe=-1;return;}window.probe=null;var i=new Image();"
                    u"i.onload=function(){window.probe=i.naturalWidth;};"
                    u"i.onerror=function(){window.probe=0;};i.src=m[1];})()"_s);
    QVariant width;
    const bool probed = QTest::qWaitFor(
        [&] {
            width = RunScript(page, u"window.probe"_s);
            return !width.isNull();
        },
        20000);
    return probed ? width.toInt() : 0;
}

// Each box of the page against where the document puts it: left, top, width and height (a
// standards-mode page, where padding and border are inside the box; an auto height is not
// compared). Empty when all agree, otherwise what differs.
QString MisplacedBoxes(QWebEnginePage& page, const PageDocument& doc)
{
    const QJsonObject rects =
        QJsonDocument::fromJson(
            RunScript(page, u"(function(){var r={};document.querySelectorAll('body > div')"
                            u".forEach(function(e){var b=e.getBoundingClientRect();"
                            u"r[e.className]=[b.left,b.top,b.width,b.height];});"
                            u"return JSON.stringify(r);})()"_s)
                .toString()
                .toUtf8())
            .object();
    QString wrong;
    const auto compare = [&](const QString& name, QList<double> expected) {
        const QJsonArray r = rects.value(name).toArray();
        QList<double> got;
        for (const QJsonValue& value : r) {
            got << value.toDouble();
        }
        if (expected.size() < 4 && got.size() == 4) {
            got.removeLast();
        }
        if (got != expected) {
            wrong += name + u' ';
        }
    };
    int boxes = 0;
    for (int i = 0; i < kSlotCount; ++i) {
        const TextItem& text = doc.TextItems[i];
        if (IsTextBox(text)) {
            QList<double> expected{double(text.Left), double(text.Top), double(text.Width)};
            if (text.AutoHeight != 1) {
                expected << double(text.Height);
            }
            compare(text.Name, expected);
            ++boxes;
        }
        const ImageItem& image = doc.ImageItems[i];
        if (image.Placed) {
            compare(image.Name, {double(image.Left), double(image.Top), double(image.Width),
                                 double(image.Height)});
            ++boxes;
        }
    }
    if (rects.size() != boxes) {
        wrong += u"(the page has "_s + QString::number(rects.size()) + u" boxes)"_s;
    }
    return wrong;
}

// How far the content of each text box reaches past what the box shows (its scroll height
// beyond its client height: the box hides overflow), in pixels, by box name; only the boxes
// that hide some of their content are listed.
QJsonObject HiddenContent(QWebEnginePage& page)
{
    return QJsonDocument::fromJson(
               RunScript(page,
                         u"(function(){var r={};document.querySelectorAll('body > div')"
                         u".forEach(function(e){if(e.querySelector('img'))return;"
                         u"var past=e.scrollHeight-e.clientHeight;"
                         u"if(past>0)r[e.className]=past;});"
                         u"return JSON.stringify(r);})()"_s)
                   .toString()
                   .toUtf8())
        .object();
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

    // The example page published into an empty folder opens from there with every picture and
    // every box in place.
    void publishedExamplePageShowsEverything()
    {
        const QString programFolder = QStringLiteral(VELLUMO_DATA_DIR);
        PageDocument doc;
        RunState run;
        QVERIFY(ReadProjectFile(doc, run, programFolder + u"/Example_Page.k62m"_s, programFolder)
                    .Accepted);
        QCOMPARE(doc.StandardsMode, kTrue);
        QTemporaryDir site;
        const PublishOutcome outcome =
            WritePublishedFolder(PlanPublish(doc, run, {}, programFolder), site.path());
        QVERIFY(outcome.Complete());
        QCOMPARE(outcome.PicturesCopied, 4);

        QWebEngineProfile profile;
        QWebEnginePage page(&profile);
        QVERIFY(LoadPage(page, site.filePath(u"index.html"_s)));
        QCOMPARE(RunScript(page, u"document.images.length"_s).toInt(), 4);
        QCOMPARE(BrokenImages(page), QStringList());
        QCOMPARE(MisplacedBoxes(page, doc), QString());
    }

    // The example page shows all of its text in a browser, as the canvas does: no box hides
    // the end of its text.
    void examplePageTextFitsItsBoxes()
    {
        const QString programFolder = QStringLiteral(VELLUMO_DATA_DIR);
        PageDocument doc;
        RunState run;
        QVERIFY(ReadProjectFile(doc, run, programFolder + u"/Example_Page.k62m"_s, programFolder)
                    .Accepted);
        QTemporaryDir site;
        QVERIFY(WritePublishedFolder(PlanPublish(doc, run, {}, programFolder), site.path())
                    .Complete());
        QWebEngineProfile profile;
        QWebEnginePage page(&profile);
        QVERIFY(LoadPage(page, site.filePath(u"index.html"_s)));
        const QJsonObject hidden = HiddenContent(page);
        QVERIFY2(hidden.isEmpty(),
                 QJsonDocument(hidden).toJson(QJsonDocument::Compact).constData());
    }

    // A page that links its style sheet and puts its pictures under the web server path, with
    // the pictures and the background in folders that are gone by the time the page is opened:
    // only the copies in the published folder remain. The linked sheet is the generated one, or
    // the style sheet editor's, which it built from the page on this computer.
    void publishedLinkedPageShowsEverything_data()
    {
        QTest::addColumn<bool>("editorsSheet");
        QTest::newRow("generated style sheet") << false;
        QTest::newRow("style sheet editor's") << true;
    }

    void publishedLinkedPageShowsEverything()
    {
        QFETCH(bool, editorsSheet);
        QTemporaryDir pictures;
        QTemporaryDir background;
        const auto makePicture = [](const QString& path, QColor colour) {
            QDir().mkpath(QFileInfo(path).path());
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(colour);
            return picture.save(path);
        };
        const QString tile = background.filePath(u"tile.png"_s);
        QVERIFY(makePicture(tile, Qt::yellow));
        QVERIFY(makePicture(pictures.filePath(u"logo.jpg"_s), Qt::darkCyan));
        QVERIFY(makePicture(pictures.filePath(u"photos/garden.jpg"_s), Qt::darkGreen));

        PageDocument doc;
        RunState run;
        ResetPage(doc, run);
        doc.WebImagePath = u"images/"_s;
        doc.BackgroundImageMode = 3;
        doc.BackgroundImageFile = tile;
        doc.BackgroundImageUrl = BackgroundImageUrlFor(tile);
        const struct {
            const char16_t* name;
            const char16_t* file;
            int top, left;
        } images[] = {{u"logo", u"logo.jpg", 20, 30}, {u"garden", u"photos/garden.jpg", 200, 300}};
        for (int i = 0; i < 2; ++i) {
            ImageItem& image = doc.ImageItems[i];
            image.Name = QString::fromUtf16(images[i].name);
            image.ImageFile = pictures.filePath(QString::fromUtf16(images[i].file));
            image.WebFileNameStart = static_cast<std::int16_t>(pictures.path().size() + 2);
            image.WebFileName = WebFileNameFor(image.ImageFile, image.WebFileNameStart);
            image.Top = images[i].top;
            image.Left = static_cast<std::int16_t>(images[i].left);
            image.Height = 60;
            image.Width = 80;
            image.Placed = true;
        }
        TextItem& box = doc.TextItems[0];
        box.Name = u"intro"_s;
        box.Top = 120;
        box.Left = 40;
        box.Padding = 6;
        box.BorderWidth = 2;
        box.Content = u"<p>Hello</p>"_s;
        box.Placed = true;

        QTemporaryDir site;
        std::optional<QString> edited;
        if (editorsSheet) {
            RunState editor = run;
            edited = WholePageStyleSheet(doc, editor);
        }
        const PublishPlan plan = PlanPublish(doc, run, {false, true, edited}, {});
        const PublishOutcome outcome = WritePublishedFolder(plan, site.path());
        // The two pictures and the background, which the page finds beside it.
        QCOMPARE(outcome.PicturesCopied, 3);
        QVERIFY(outcome.Problems.empty());
        QVERIFY(QFile::exists(site.filePath(u"style1.css"_s)));
        QVERIFY(QFile::exists(site.filePath(u"tile.png"_s)));
        // Loaded from the folder alone, as on the web server.
        QVERIFY(pictures.remove());
        QVERIFY(background.remove());

        QWebEngineProfile profile;
        QWebEnginePage page(&profile);
        QVERIFY(LoadPage(page, site.filePath(u"index.html"_s)));
        QCOMPARE(RunScript(page, u"document.images.length"_s).toInt(), 2);
        QCOMPARE(BrokenImages(page), QStringList());
        QCOMPARE(BackgroundWidth(page), 40);
        QCOMPARE(MisplacedBoxes(page, doc), QString());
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
