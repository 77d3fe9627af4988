// The modern page in a real browser engine at the widths of a desktop, a tablet and a phone:
// on the desktop every box where the classic page has it, on the tablet the whole page scaled
// by one factor, on the phone one column in reading order with all text and pictures in view.
#include "generate/output_files.h"
#include "generate/publish_folder.h"
#include "model/page_rules.h"
#include "project/project_reader.h"

#include "../tidy_check.h"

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
#include <QWebEngineView>

#include <cmath>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

// A box's rectangle in viewport pixels, as the browser's getBoundingClientRect reports it;
// Window::Boxes fills it from a four-number array in the order left, top, width, height.
struct Rect {
    double Left = 0, Top = 0, Width = 0, Height = 0;
};

// A page as written into its own folder, in both forms.
struct WrittenPage {
    // Path of the written classic page; left empty when the page could not be written, which
    // everyPage catches through Modern.
    QString Classic;
    QString Modern;
    QString Centred;           // the modern page centred; only for generated pages
    QStringList ReadingOrder;  // the boxes a phone shows, top to bottom
};

// Starts the script asynchronously and spins the event loop with QTest::qWaitFor until the result
// callback sets done. If no answer comes within 20 seconds, it returns an invalid QVariant, which
// reads as false, 0 or an empty string.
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

QJsonValue ScriptJson(QWebEnginePage& page, const QString& script)
{
    // JSON.stringify turns objects and arrays into text the QVariant can carry. Wrapping the text
    // in brackets makes even a bare number or string a valid JSON document; for example, a result
    // of 3 becomes "[3]", and first() gives 3.
    const QString json = RunScript(page, u"JSON.stringify("_s + script + u")"_s).toString();
    const QJsonDocument doc = QJsonDocument::fromJson(u"["_s.append(json).append(u"]").toUtf8());
    return doc.array().first();
}

// A browser window `width` pixels wide showing the page at `path`.
class Window {
  public:
    // page_ is built on profile_, which is declared before it and so exists first. A
    // default-constructed QWebEngineProfile is off-the-record, so each Window starts with no cache
    // or storage from an earlier one.
    explicit Window(int width) : page_(&profile_)
    {
        view_.setPage(&page_);
        // Only the width matters to the tests; the height is the same for every window.
        view_.resize(width, 700);
        view_.show();
        width_ = width;
    }
    // The view lets go of the page before the members are destroyed.
    ~Window() { view_.setPage(nullptr); }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Returns false if loadFinished does not arrive within 60 seconds or reports failure. After
    // that it waits until the layout has the requested width and every image is complete, because
    // the rectangles measured afterwards depend on both.
    bool Load(const QString& path)
    {
        QSignalSpy loaded(&page_, &QWebEnginePage::loadFinished);
        page_.load(QUrl::fromLocalFile(path));
        // The first argument of the first loadFinished signal is its ok flag.
        if (!loaded.wait(60000) || !loaded.first().first().toBool()) {
            return false;
        }
        // Laid out at the window's width, with every picture in.
        return QTest::qWaitFor(
            [&] {
                // For example, Window(375) waits until window.innerWidth is 375 and no image is
                // still loading.
                return RunScript(page_, u"window.innerWidth === "_s + QString::number(width_) +
                                            u" && Array.from(document.images).every("
                                            u"function(i){return i.complete;})"_s)
                    .toBool();
            },
            20000);
    }

    QVariant Run(const QString& script) { return RunScript(page_, script); }
    QJsonValue Json(const QString& script) { return ScriptJson(page_, script); }

    // Every box of the page by its class name: its rectangle, whether it is shown, and for a
    // text box how far its content reaches below what it shows.
    QMap<QString, Rect> Boxes(const QString& selector)
    {
        // Boxes hidden with display:none are left out, so a phone layout that hides a box drops
        // its key. Keys are class names, so two elements with the same class leave only the later
        // one.
        const QJsonObject boxes =
            Json(u"(function(){var r={};document.querySelectorAll('"_s + selector +
                 u"').forEach(function(e){var b=e.getBoundingClientRect();"
                 u"if(getComputedStyle(e).display!=='none')"
                 u"r[e.className]=[b.left,b.top,b.width,b.height];});return r;})()"_s)
                .toObject();
        // QMap keeps its keys sorted, so the keys() comparisons in the tests do not depend on the
        // order of the document.
        QMap<QString, Rect> rects;
        for (auto it = boxes.begin(); it != boxes.end(); ++it) {
            const QJsonArray r = it.value().toArray();
            rects.insert(it.key(),
                         {r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble()});
        }
        return rects;
    }

    // True when the content is wider than the visible area; for example, a picture 400 pixels wide
    // in a 375-pixel window.
    bool ScrollsSideways()
    {
        return Run(u"document.documentElement.scrollWidth > "
                   u"document.documentElement.clientWidth"_s)
            .toBool();
    }

  private:
    QWebEngineProfile profile_;
    QWebEnginePage page_;
    QWebEngineView view_;
    int width_ = 0;
};

// The modern page's boxes are the direct children of #vellumo-page, while the classic page's boxes
// are the direct children of body.
const QString kModernBoxes = u"#vellumo-page > div"_s;
const QString kClassicBoxes = u"body > div"_s;

QString Describe(const Rect& r)
{
    return u"[%1 %2 %3 %4]"_s.arg(r.Left).arg(r.Top).arg(r.Width).arg(r.Height);
}

// Writes a solid picture of exactly width by height pixels; QImage::save picks the format from the
// file's extension. The phone test later compares each shown picture against these natural
// dimensions.
bool PictureFile(const QString& path, int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    return picture.save(path);
}

// Writes the classic and the modern preview of `doc` into `dir`.
WrittenPage WriteBothForms(PageDocument& doc, RunState& run, const QTemporaryDir& dir,
                           QStringList readingOrder)
{
    // The page is written three times from the same run, which is changed in place. CentrePage is
    // switched on only after the plain modern page is written, so only the third file is centred.
    // The caller's run is left with ModernPage and CentrePage both on.
    WrittenPage written;
    written.ReadingOrder = std::move(readingOrder);
    run.ModernPage = kFalse;
    PreviewPage(doc, run, dir.filePath(u"classic"_s), &written.Classic);
    run.ModernPage = kTrue;
    PreviewPage(doc, run, dir.filePath(u"modern"_s), &written.Modern);
    run.CentrePage = kTrue;
    PreviewPage(doc, run, dir.filePath(u"centred"_s), &written.Centred);
    return written;
}

// Left and Width are narrowed to std::int16_t; the values used here stay at or below 960.
TextItem& PlaceText(PageDocument& doc, int slot, const QString& name, int top, int left, int height,
                    int width, const QString& content)
{
    TextItem& item = doc.TextItems[slot];
    item.Name = name;
    item.Top = top;
    item.Left = static_cast<std::int16_t>(left);
    item.Height = height;
    item.Width = static_cast<std::int16_t>(width);
    item.Content = content;
    item.Placed = true;
    return item;
}

ImageItem& PlacePicture(PageDocument& doc, int slot, const QString& name, const QString& file,
                        int top, int left, int height, int width)
{
    ImageItem& image = doc.ImageItems[slot];
    image.Name = name;
    image.ImageFile = file;
    image.ImageUrl = ImageUrlFor(file, {});
    image.Top = top;
    image.Left = static_cast<std::int16_t>(left);
    image.Height = height;
    image.Width = static_cast<std::int16_t>(width);
    image.Placed = true;
    return image;
}

// A headline over two boxes that overlap each other, a box that only lays colour behind
// them, and a picture wider than a phone.
WrittenPage OverlappingBoxes(const QTemporaryDir& dir)
{
    PageDocument doc;
    RunState run;
    ResetPage(doc, run);
    doc.PageWidth = 1000;
    const QString picture = dir.filePath(u"photo.png"_s);
    PictureFile(picture, 400, 300);
    // The first box spans left 40 to 440 and top 100 to 300, while the second starts at left 300
    // and top 150, so the two overlap in both directions.
    PlaceText(doc, 0, u"first"_s, 100, 40, 200, 400,
              u"<p>The first box, partly under the second.</p>"_s);
    TextItem& second = PlaceText(doc, 1, u"second"_s, 150, 300, 150, 400,
                                 u"<p>The second box lies over the first.</p>"_s);
    second.PaddingSidesApart = kFalse;
    second.Padding = 10;
    second.BorderSidesApart = kFalse;
    second.BorderWidth = 3;
    second.Order = 5;
    // The backdrop has no content and is missing from the reading order passed below. The phone
    // test therefore expects it to be hidden there, while the desktop and tablet tests expect it
    // exactly as on the classic page.
    TextItem& backdrop = PlaceText(doc, 2, u"backdrop"_s, 90, 20, 280, 700, {});
    backdrop.BackColor = {200, 220, 255};
    backdrop.Order = 1;
    PlaceText(doc, 3, u"headline"_s, 20, 20, 60, 960, u"<b>A headline across the page</b>"_s);
    // The 400 by 300 picture is placed at 360 by 270, the same 4:3 shape. At left 600 its right
    // edge is at 960, far wider than a 375-pixel phone.
    PlacePicture(doc, 0, u"photo"_s, picture, 320, 600, 270, 360);
    return WriteBothForms(doc, run, dir, {u"headline"_s, u"first"_s, u"second"_s, u"photo"_s});
}

// A story far longer than its box, a picture beside it and a word longer than a phone line.
WrittenPage TallStory(const QTemporaryDir& dir)
{
    PageDocument doc;
    RunState run;
    ResetPage(doc, run);
    doc.PageWidth = 1000;
    const QString picture = dir.filePath(u"wide.png"_s);
    PictureFile(picture, 800, 600);
    QString story;
    for (int i = 1; i <= 20; ++i) {
        story +=
            u"<p>Paragraph %1 of a story that does not fit its box on any screen.</p>"_s.arg(i);
    }
    // Twenty paragraphs in a box 120 pixels tall, with ScrollOverflow on. The phone test still
    // requires that no text box hides any of its content.
    TextItem& box = PlaceText(doc, 0, u"story"_s, 50, 50, 120, 300, story);
    box.ScrollOverflow = kTrue;
    // Two ninety-letter words with no break point between them; the phone test requires that this
    // line does not make the page scroll sideways.
    PlaceText(doc, 1, u"footer"_s, 600, 50, 40, 900,
              u"Pneumonoultramicroscopicsilicovolcanoconiosis"
              u"Pneumonoultramicroscopicsilicovolcanoconiosis"_s);
    // The 800 by 600 picture is shown at 480 by 360, keeping its 4:3 shape.
    PlacePicture(doc, 0, u"wide"_s, picture, 50, 400, 360, 480);
    return WriteBothForms(doc, run, dir, {u"story"_s, u"wide"_s, u"footer"_s});
}

// The example page, published in both forms.
WrittenPage ExamplePage(const QTemporaryDir& dir)
{
    const QString programFolder = QStringLiteral(VELLUMO_DATA_DIR);
    PageDocument doc;
    RunState run;
    WrittenPage written;
    // On a failed read, every path is left empty, and everyPage fails on the empty Modern path. No
    // centred form is written for this page; only the overlapping boxes test reads one.
    if (!ReadProjectFile(doc, run, programFolder + u"/Example_Page.k62m"_s, programFolder)
             .Accepted) {
        return written;
    }
    for (const bool modern : {false, true}) {
        run.ModernPage = modern ? kTrue : kFalse;
        const QString folder = dir.filePath(modern ? u"modern"_s : u"classic"_s);
        // Each form is published into its own folder, and index.html inside it is the page under
        // test.
        WritePublishedFolder(PlanPublish(doc, run, {}, programFolder), folder);
        (modern ? written.Modern : written.Classic) = folder + u"/index.html"_s;
    }
    // The class names of the example page's boxes, in the top-to-bottom order the phone test
    // requires.
    written.ReadingOrder = {u"logo"_s,       u"banner"_s,  u"masthead"_s, u"tagline"_s,
                            u"navigation"_s, u"welcome"_s, u"garden"_s,   u"caption"_s,
                            u"tip"_s,        u"quote"_s,   u"about"_s,    u"sunflowers"_s,
                            u"footer"_s};
    return written;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each _data slot adds one row per page name, and the slot after it runs once per row. The pages
// are written on first use and shared by every later slot.
class ModernRenderTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase()
    {
        // Skipping in initTestCase skips every test of the class.
        if (qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            QSKIP("the browser engine needs a display; test.sh provides one with Xvfb");
        }
        QVERIFY(dir_.isValid());
    }

    void everyPage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("example page") << u"example page"_s;
        QTest::newRow("overlapping boxes") << u"overlapping boxes"_s;
        QTest::newRow("tall story") << u"tall story"_s;
    }

    // Valid HTML5 for the validator, before any browser forgives it anything.
    void everyPage()
    {
        QFETCH(QString, name);
        const WrittenPage& page = Page(name);
        QVERIFY(!page.Modern.isEmpty());
        const testing::TidyVerdict verdict = testing::TidyErrors(FileBytes(page.Modern));
        if (!verdict.Available) {
            QSKIP("tidy is not installed (scripts/setup.sh installs it)");
        }
        QCOMPARE(verdict.Errors, QString());
    }

    // The same three rows as everyPage.
    void desktopShowsTheClassicRectangles_data() { everyPage_data(); }
    void desktopShowsTheClassicRectangles()
    {
        QFETCH(QString, name);
        const WrittenPage& page = Page(name);
        const QMap<QString, Rect> classic = ClassicRects(page);
        Window modern(1280);
        QVERIFY(modern.Load(page.Modern));
        const QMap<QString, Rect> shown = modern.Boxes(kModernBoxes);
        QCOMPARE(shown.keys(), classic.keys());
        for (auto it = classic.begin(); it != classic.end(); ++it) {
            const Rect& got = shown.value(it.key());
            const Rect& want = it.value();
            // Exact equality: on the desktop, the modern page must place every box to the fraction
            // of a pixel where the classic page does.
            QVERIFY2(got.Left == want.Left && got.Top == want.Top && got.Width == want.Width &&
                         got.Height == want.Height,
                     qPrintable(it.key() + u": "_s + Describe(got) + u" not "_s + Describe(want)));
        }
        QVERIFY(!modern.ScrollsSideways());
    }

    // Centred, the page moves right by half the room beside it, every box by the same amount.
    void centredPageSitsInTheMiddle()
    {
        const WrittenPage& page = Page(u"overlapping boxes"_s);
        const QMap<QString, Rect> classic = ClassicRects(page);
        Window modern(1280);
        QVERIFY(modern.Load(page.Centred));
        // The room is the visible width minus the 1000-pixel page. For example, a clientWidth of
        // 1280 gives a room of 280, so the first box, at classic left 40, must appear at 180.
        const double room = modern.Run(u"document.documentElement.clientWidth"_s).toDouble() - 1000;
        const QMap<QString, Rect> shown = modern.Boxes(kModernBoxes);
        QCOMPARE(shown.keys(), classic.keys());
        for (auto it = classic.begin(); it != classic.end(); ++it) {
            const Rect& got = shown.value(it.key());
            QCOMPARE(got.Left, it.value().Left + room / 2);
            QCOMPARE(got.Top, it.value().Top);
        }
    }

    void tabletScalesThePageByOneFactor_data() { everyPage_data(); }
    void tabletScalesThePageByOneFactor()
    {
        QFETCH(QString, name);
        const WrittenPage& page = Page(name);
        const QMap<QString, Rect> classic = ClassicRects(page);
        Window modern(768);
        QVERIFY(modern.Load(page.Modern));
        QVERIFY(!modern.ScrollsSideways());
        const QMap<QString, Rect> shown = modern.Boxes(kModernBoxes);
        QCOMPARE(shown.keys(), classic.keys());
        // The factor of the widest box; every edge of every box agrees with it to a pixel.
        QString widest = classic.firstKey();
        for (auto it = classic.begin(); it != classic.end(); ++it) {
            if (it.value().Width > classic.value(widest).Width) {
                widest = it.key();
            }
        }
        const double factor = shown.value(widest).Width / classic.value(widest).Width;
        // For example, a factor of 0.75 puts a box at classic left 40 at 30; anything from 29 to
        // 31 passes.
        QVERIFY2(factor > 0.5 && factor < 1.0, qPrintable(QString::number(factor)));
        for (auto it = classic.begin(); it != classic.end(); ++it) {
            const Rect& got = shown.value(it.key());
            const Rect& want = it.value();
            const bool scaled = std::abs(got.Left - want.Left * factor) <= 1 &&
                                std::abs(got.Top - want.Top * factor) <= 1 &&
                                std::abs(got.Width - want.Width * factor) <= 1 &&
                                std::abs(got.Height - want.Height * factor) <= 1;
            QVERIFY2(scaled, qPrintable(it.key() + u": "_s + Describe(got) + u" from "_s +
                                        Describe(want) + u" by "_s + QString::number(factor)));
        }
    }

    void phoneShowsOneReadableColumn_data() { everyPage_data(); }
    void phoneShowsOneReadableColumn()
    {
        QFETCH(QString, name);
        const WrittenPage& page = Page(name);
        Window phone(375);
        QVERIFY(phone.Load(page.Modern));
        QVERIFY(!phone.ScrollsSideways());
        const double width = phone.Run(u"document.documentElement.clientWidth"_s).toDouble();

        const QMap<QString, Rect> shown = phone.Boxes(kModernBoxes);
        QStringList fromTop = shown.keys();
        std::sort(fromTop.begin(), fromTop.end(), [&](const QString& a, const QString& b) {
            return shown.value(a).Top < shown.value(b).Top;
        });
        QCOMPARE(fromTop, page.ReadingOrder);
        // below is the bottom edge of the box above. Each box must start at or below it, so no two
        // boxes share any height, and each must fit between 0 and the visible width.
        double below = 0;
        for (const QString& box : fromTop) {
            const Rect& r = shown.value(box);
            QVERIFY2(r.Top >= below && r.Left >= 0 && r.Left + r.Width <= width,
                     qPrintable(box + u" at "_s + Describe(r)));
            below = r.Top + r.Height;
        }

        // No text box hides any of its text.
        const QJsonObject cut =
            phone
                .Json(u"(function(){var r={};document.querySelectorAll('#vellumo-page > div')"
                      u".forEach(function(e){if(e.scrollHeight>e.clientHeight||"
                      u"e.scrollWidth>e.clientWidth)r[e.className]=e.scrollHeight;});"
                      u"return r;})()"_s)
                .toObject();
        // The object lists each text box whose content is taller or wider than its visible area,
        // with its scrollHeight, and is printed when the check fails.
        QVERIFY2(cut.isEmpty(), QJsonDocument(cut).toJson(QJsonDocument::Compact).constData());

        // Every picture inside the width, at the shape of the picture itself.
        const QJsonArray pictures =
            phone
                .Json(u"Array.from(document.images).map(function(i){var b="
                      u"i.getBoundingClientRect();return [b.left,b.width,b.height,"
                      u"i.naturalWidth,i.naturalHeight];})"_s)
                .toArray();
        // Each page used here has at least one picture, so an empty list means the pictures were
        // not found at all.
        QVERIFY(!pictures.isEmpty());
        for (const QJsonValue& value : pictures) {
            const QJsonArray p = value.toArray();
            const double left = p[0].toDouble(), w = p[1].toDouble(), h = p[2].toDouble();
            QVERIFY2(p[3].toDouble() > 0, "picture not loaded");
            QVERIFY2(left >= 0 && left + w <= width, qPrintable(QString::number(left + w)));
            // The shown shape must be within 2% of the file's shape; for example, a 4:3 picture
            // shown 300 wide must be between 220 and 230 high.
            const double shape = w / h;
            const double natural = p[3].toDouble() / p[4].toDouble();
            QVERIFY2(std::abs(shape - natural) < 0.02 * natural,
                     qPrintable(u"%1 x %2"_s.arg(w).arg(h)));
        }
    }

  private:
    // Writes each named page once, into a temporary folder of its own under dir_, and caches it in
    // pages_. owned_ keeps each folder, and so its files, alive until the test object is
    // destroyed. Any name other than the two tested first gets the overlapping boxes page.
    const WrittenPage& Page(const QString& name)
    {
        if (!pages_.contains(name)) {
            QTemporaryDir* dir = new QTemporaryDir(dir_.filePath(name));
            owned_.emplace_back(dir);
            pages_.insert(name, name == u"example page"_s ? ExamplePage(*dir)
                                : name == u"tall story"_s ? TallStory(*dir)
                                                          : OverlappingBoxes(*dir));
        }
        return pages_[name];
    }

    QMap<QString, Rect> ClassicRects(const WrittenPage& page)
    {
        // Loaded at the desktop width. If the load fails, the map is empty, and the key
        // comparisons in the tests then fail.
        Window classic(1280);
        if (!classic.Load(page.Classic)) {
            return {};
        }
        return classic.Boxes(kClassicBoxes);
    }

    QTemporaryDir dir_;
    std::vector<std::unique_ptr<QTemporaryDir>> owned_;
    QMap<QString, WrittenPage> pages_;
};

}  // namespace

// Both variables are set before QApplication is built, so the browser engine sees them when it
// first starts; QTest::qExec then runs the test slots in the order they are declared.
int main(int argc, char* argv[])
{
    // The engine's sandbox can't start as root; test.sh sets this too.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The engine's own sandbox flag and GPU use are turned off through Chromium's command-line
    // flags.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
    QApplication app(argc, argv);
    ModernRenderTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "modern_render_test.moc"
