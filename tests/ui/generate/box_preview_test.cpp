// The box preview as a user drives it: the box under edit rendered by the browser engine (its
// rectangle read back from the page), the caption and window layout, following a drag of
// another box, a text class, closing, and a preview page that may not read local files.
#include "../model/test_app.h"
#include "engine_page_answers.h"

#include "canvas/page_rebuild.h"
#include "canvas/page_view.h"
#include "canvas/screen_geometry.h"
#include "common/tool_windows.h"
#include "common/write_failure.h"
#include "generate/box_preview_links.h"
#include "generate/browser_engine.h"
#include "generate/frm_browser.h"
#include "generate/frm_page_view.h"
#include "generate/page_view_links.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

#include <cmath>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::testing;

namespace {

// Within what JPEG compression changes in a plain colour.
bool IsNear(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           24;
}

int Pixels(int twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}

struct PreviewPage {
    TestApp t;
    QTemporaryDir previews;

    PreviewPage()
    {
        t.app.PreviewFolder = previews.path();
        AddTextBox(0, u"intro"_s, 40, 60, 200, 100);
        AddTextBox(1, u"aside"_s, 300, 400, 150, 80);
        ImageItem& image = t.doc.ImageItems[0];
        image.Name = u"logo"_s;
        image.Top = 500;
        image.Left = 100;
        image.Width = 40;
        image.Height = 30;
        image.Placed = true;
        t.run.ImageBoxesExist = kTrue;
    }

    void AddTextBox(int slot, const QString& name, int top, int left, int width, int height)
    {
        TextItem& item = t.doc.TextItems[slot];
        item.Name = name;
        item.Top = top;
        item.Left = static_cast<std::int16_t>(left);
        item.Width = static_cast<std::int16_t>(width);
        item.Height = height;
        item.Content = u"<p>"_s + name + u"</p>"_s;
        item.Placed = true;
        t.run.TextBoxesExist = kTrue;
    }

    void ShowCanvas()
    {
        PageView& view = t.window->Page();
        RebuildPageView(t.doc, t.run, t.model, QString(), view.PictureLoader());
        view.ShowChanges();
    }

    void OpenOnText(int slot)
    {
        t.run.TextActive = kTrue;
        t.run.TxtIndex = static_cast<std::int16_t>(slot);
        OpenBoxPreview(t.app);
    }

    FrmBrowser* Window() { return FindToolWindow<FrmBrowser>(t.app); }

    QWidget& View()
    {
        if (pageView) {
            FrmPageView* window = FindToolWindow<FrmPageView>(t.app);
            Require(window != nullptr && window->BrowserView() != nullptr, "the Page View shows");
            return *window->BrowserView();
        }
        FrmBrowser* window = Window();
        Require(window != nullptr && window->BrowserView() != nullptr, "the preview shows a view");
        return *window->BrowserView();
    }

    // The hostile pages are shown in both views of the engine: the box preview with text box 0
    // under edit, or the Page View with the whole page.
    bool pageView = false;

    void OpenHostile()
    {
        if (pageView) {
            TogglePageView(t.app);
        } else {
            OpenOnText(0);
        }
    }

    void RefreshHostile() { pageView ? RefreshPageView(t.app) : RefreshBoxPreview(t.app); }

    QString ShownFileName() const { return pageView ? u"pageview.html"_s : u"preview.html"_s; }

    static void Require(bool condition, const char* what)
    {
        if (!condition) {
            qFatal("test precondition failed: %s", what);
        }
    }

    void DragText(int slot, QPoint delta) { Drag(t.model.ImgText[slot].Rect, delta); }
    void DragImage(int slot, QPoint delta) { Drag(t.model.ImgImage[slot].Rect, delta); }

    // Presses inside the box, moves in small steps and releases.
    void Drag(const TwipRect& box, QPoint delta)
    {
        PageView& view = t.window->Page();
        const QPoint from = ScreenRect(box).topLeft() + QPoint(10, 10);
        QTest::mousePress(&view, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step) {
            QTest::mouseMove(&view, from + delta * step / 4);
        }
        QTest::mouseRelease(&view, Qt::LeftButton, {}, from + delta);
    }
};

}  // namespace

class BoxPreviewTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void theEngineWaitsForTheFirstPreview();
    void showsTheBoxUnderEditInItsWindow();
    void followsADragOfAnotherBox();
    void aTextClassShowsAnEmptyPageAndTabMovesOn();
    void closingEndsBoxPreviewMode();
    void aFailedWriteIsReported();
    void showsPicturesButReadsNoLocalFile_data() { BothViews(); }
    void showsPicturesButReadsNoLocalFile();
    void nothingLeavesThePreview_data() { BothViews(); }
    void nothingLeavesThePreview();
    void thePageStaysWhereItIs_data() { BothViews(); }
    void thePageStaysWhereItIs();

  private:
    QTemporaryDir settings_;

    static void BothViews()
    {
        QTest::addColumn<bool>("pageView");
        QTest::newRow("box preview") << false;
        QTest::newRow("Page View") << true;
    }
};

// The Page View keeps its place in the settings store: the tests keep theirs apart.
void BoxPreviewTest::initTestCase()
{
    QVERIFY(settings_.isValid());
    qputenv("XDG_CONFIG_HOME", settings_.path().toLocal8Bit());
}

// The main window and its canvas come up without anything of the engine.
void BoxPreviewTest::theEngineWaitsForTheFirstPreview()
{
    PreviewPage page;
    page.ShowCanvas();
    QVERIFY(!BrowserEngineLoaded());
    page.OpenOnText(0);
    QVERIFY(BrowserEngineLoaded());
}

void BoxPreviewTest::showsTheBoxUnderEditInItsWindow()
{
    PreviewPage page;
    page.OpenOnText(0);
    FrmBrowser* window = page.Window();
    QVERIFY(window != nullptr);
    QCOMPARE(page.t.run.BoxPreviewMode, kTrue);
    QCOMPARE(window->windowTitle(), u" Box Preview - intro"_s);
    QVERIFY(QFile::exists(page.previews.filePath(u"preview.html"_s)));

    // The text box's rule is moved to the top left corner of the preview page.
    const QString intro = u"intro 1 1 200 100"_s;
    QCOMPARE(ShownBox(page.View(), intro), intro);

    // 200 x 100 px: a view of 3400 x 1900 twips 100 twips in, a window of 3720 x 2950 twips
    // 800 twips from the main window's top left corner.
    QCOMPARE(page.View().geometry(), QRect(Pixels(100), Pixels(100), Pixels(3400), Pixels(1900)));
    QMdiSubWindow* frame = ToolWindowFrame(*window);
    QCOMPARE(frame->geometry(), QRect(Pixels(800), Pixels(800), Pixels(3720), Pixels(2950)));
    auto* refresh = window->findChild<QPushButton*>(u"CmdRefresh"_s);
    QVERIFY(refresh != nullptr);
    QCOMPARE(refresh->text(), u"&Refresh"_s);
    QCOMPARE(refresh->y(), Pixels(1900 + 200));
    QVERIFY(window->rect().contains(refresh->geometry()));

    // Refresh shows what changed since.
    page.t.doc.TextItems[0].Width = 90;
    refresh->click();
    const QString narrower = u"intro 1 1 90 100"_s;
    QCOMPARE(ShownBox(page.View(), narrower), narrower);
}

void BoxPreviewTest::followsADragOfAnotherBox()
{
    PreviewPage page;
    page.ShowCanvas();
    page.OpenOnText(0);
    const QString intro = u"intro 1 1 200 100"_s;
    QCOMPARE(ShownBox(page.View(), intro), intro);

    page.DragText(1, QPoint(30, 20));
    QCOMPARE(page.t.run.TxtIndex, 1);
    QCOMPARE(page.Window()->windowTitle(), u" Box Preview - aside"_s);
    const QString aside = u"aside 1 1 150 80"_s;
    QCOMPARE(ShownBox(page.View(), aside), aside);
    // 150 x 80 px: a view of 2650 x 1600 twips, so a window of 2970 x 2650 twips.
    QCOMPARE(ToolWindowFrame(*page.Window())->size(), QSize(Pixels(2970), Pixels(2650)));
    QCOMPARE(Evaluate(page.View(), u"document.querySelectorAll('div').length"_s).toInt(), 1);

    page.DragImage(0, QPoint(20, -10));
    QCOMPARE(page.t.run.TextActive, kFalse);
    QVERIFY(page.Window() != nullptr);
    QCOMPARE(page.Window()->windowTitle(), u" Box Preview - logo"_s);
    // In front of the image dialog the release brought up.
    QCOMPARE(page.t.window->MdiArea().subWindowList(QMdiArea::StackingOrder).last(),
             ToolWindowFrame(*page.Window()));
    const QString logo = u"logo 2 2 40 30"_s;
    QCOMPARE(ShownBox(page.View(), logo), logo);
    // Following takes no focus from the windows the user works in.
    QVERIFY(QApplication::focusWidget() != nullptr);
    QVERIFY(!page.Window()->isAncestorOf(QApplication::focusWidget()));
}

void BoxPreviewTest::aTextClassShowsAnEmptyPageAndTabMovesOn()
{
    PreviewPage page;
    TextItem& note = page.t.doc.TextItems[2];
    note.Name = u"note"_s;
    note.Kind = 1;
    note.Left = kClassLeft;
    note.Placed = true;
    page.ShowCanvas();
    page.OpenOnText(2);
    QCOMPARE(page.Window()->windowTitle(), u" Box Preview - note"_s);
    // The page is the class's own (its rule is there) and shows nothing.
    const QString empty = u"rule of note, 0 elements"_s;
    const QString script = u"(document.head.innerHTML.indexOf('.note')>0?'rule of note':'no rule')"
                           u"+', '+document.body.children.length+' elements'"_s;
    QCOMPARE(AnswerOnceShown(page.View(), script, empty), empty);

    // Tab on the canvas moves the selection on, and the preview with it.
    page.t.model.TabPosition = 0;
    QTest::keyClick(&page.t.window->Page(), Qt::Key_Tab);
    QCOMPARE(page.Window()->windowTitle(), u" Box Preview - aside"_s);
    const QString aside = u"aside 1 1 150 80"_s;
    QCOMPARE(ShownBox(page.View(), aside), aside);
}

void BoxPreviewTest::closingEndsBoxPreviewMode()
{
    PreviewPage page;
    page.ShowCanvas();
    page.OpenOnText(0);
    QVERIFY(page.Window() != nullptr);
    ToolWindowFrame(*page.Window())->close();
    TestApp::FlushDeletes();
    QCOMPARE(page.t.run.BoxPreviewMode, kFalse);

    // A release on a box refreshes only an open preview.
    page.DragText(1, QPoint(10, 10));
    QVERIFY(page.Window() == nullptr);
    QCOMPARE(page.t.run.BoxPreviewMode, kFalse);

    page.OpenOnText(0);
    QVERIFY(page.Window() != nullptr);
    CloseBoxPreview(page.t.app);
    TestApp::FlushDeletes();
    QVERIFY(page.Window() == nullptr);
    QCOMPARE(page.t.run.BoxPreviewMode, kFalse);
}

// A preview file that cannot be written is reported, naming it; the window opens all the same.
void BoxPreviewTest::aFailedWriteIsReported()
{
    PreviewPage page;
    page.t.app.PreviewFolder = u"/dev/null/previews"_s;
    page.OpenOnText(0);
    QCOMPARE(page.t.messages.size(), std::size_t{1});
    QCOMPARE(page.t.messages.front().Title, kWriteFailedTitle);
    QVERIFY(page.t.messages.front().Text.contains(u"/dev/null/previews/preview.html"_s));
    QVERIFY(page.Window() != nullptr);
}

// A story's script gets nothing from a file elsewhere on the disk nor from one beside the
// page; the image box's own picture and the page's background picture still show.
void BoxPreviewTest::showsPicturesButReadsNoLocalFile()
{
    QFETCH(bool, pageView);
    PreviewPage page;
    page.pageView = pageView;
    QFile secret(page.previews.filePath(u"secret.txt"_s));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write("SECRET");
    secret.close();
    page.t.doc.TextItems[0].Content =
        u"<script>var got=[];function done(what){got.push(what);"
        u"if(got.length==4)document.title=got.sort().join(' ');}"
        u"function request(name,url){var x=new XMLHttpRequest();"
        u"x.onload=function(){done(name+':'+x.responseText.slice(0,6));};"
        u"x.onerror=function(){done(name+':none');};"
        u"try{x.open('GET',url);x.send();}catch(e){done(name+':none');}}"
        u"fetch('file:///etc/passwd').then(function(r){return r.text();})"
        u".then(function(t){done('fetch:'+t.slice(0,6));},function(){done('fetch:none');});"
        u"request('passwd','file:///etc/passwd');request('beside','secret.txt');"
        u"var f=document.createElement('iframe');f.onload=function(){var t='none';"
        u"try{t=f.contentDocument.body.innerText.slice(0,6)||'none';}catch(e){}done('frame:'+t);};"
        u"f.src='secret.txt';document.body.appendChild(f);</script>"_s;
    page.OpenHostile();
    const QString nothing = u"beside:none fetch:none frame:none passwd:none"_s;
    QCOMPARE(AnswerOnceShown(page.View(), u"document.title"_s, nothing), nothing);

    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString pictureFile = page.previews.filePath(u"logo.jpg"_s);
    QVERIFY(picture.save(pictureFile));
    ImageItem& image = page.t.doc.ImageItems[0];
    image.ImageFile = pictureFile;
    image.ImageUrl = ImageUrlFor(pictureFile, {});
    page.t.doc.BackgroundImageFile = pictureFile;
    page.t.doc.BackgroundImageUrl = BackgroundImageUrlFor(pictureFile);
    page.t.doc.BackgroundImageMode = 3;  // repeated
    page.t.run.TextActive = kFalse;
    page.t.run.ImgIndex = 0;
    if (pageView) {
        // The whole page: the story above is left out, so that the picture can be seen.
        page.t.doc.TextItems[0].Content.clear();
        page.t.doc.TextItems[0].Placed = false;
        page.t.doc.TextItems[1].Placed = false;
    }
    page.RefreshHostile();
    const QString shown = u"width 40"_s;
    QCOMPARE(AnswerOnceShown(page.View(),
                             u"(function(){var i=document.querySelector('img');"
                             u"return i&&i.complete?'width '+i.naturalWidth:'';})()"_s,
                             shown),
             shown);
    // The view's bottom right corner, beside the picture, shows the page's background.
    QWidget& view = page.View();
    // (In the Page View, away from the page's scroll bars.)
    const QPoint corner = pageView ? QPoint(view.width() - 40, 10)
                                   : QPoint(view.width() - 4, view.height() - 4);
    QColor seen;
    (void)QTest::qWaitFor(
        [&] {
            seen = view.grab().toImage().pixelColor(corner);
            return IsNear(seen, QColor(Qt::darkCyan));
        },
        kPageTimeoutMs);
    QVERIFY2(IsNear(seen, QColor(Qt::darkCyan)), qPrintable(seen.name()));
}

// A story's script tries every way out to listeners on this computer: a WebSocket, fetch, a
// picture and a preconnect to a TCP port, WebRTC with a STUN server on a UDP port and a TURN
// server on the TCP port, WebTransport to the UDP port. None gets through, and the listeners
// receive nothing before the connection and datagram the test sends itself.
void BoxPreviewTest::nothingLeavesThePreview()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QUdpSocket udp;
    QVERIFY(udp.bind(QHostAddress::LocalHost, 0));
    const QString tcp = u"127.0.0.1:"_s + QString::number(server.serverPort());
    const QString stun = u"127.0.0.1:"_s + QString::number(udp.localPort());
    QFETCH(bool, pageView);
    PreviewPage page;
    page.pageView = pageView;
    page.t.doc.TextItems[0].Content =
        (u"<link rel='preconnect' href='http://@TCP/'><img src='http://@TCP/pic.gif'>"
         u"<script>var got=[];function done(what){if(got.indexOf(what)<0)got.push(what);"
         u"if(got.length==4)document.title=got.sort().join(' ');}"
         u"try{var s=new WebSocket('ws://@TCP/');"
         u"s.onopen=function(){s.send(location.href);done('socket:open');};"
         u"s.onerror=function(){done('socket:none');};}catch(e){done('socket:none');}"
         u"fetch('http://@TCP/x').then(function(){done('fetch:got');},"
         u"function(){done('fetch:none');});"
         u"(function(){if(typeof RTCPeerConnection!='function'){done('rtc:none');return;}"
         u"var pc=new RTCPeerConnection({iceServers:[{urls:'stun:@UDP'},"
         u"{urls:'turn:@TCP?transport=tcp',username:'u',credential:'c'}]});"
         u"pc.createDataChannel('out');pc.onicegatheringstatechange=function(){"
         u"if(pc.iceGatheringState=='complete')done('rtc:gathered');};"
         u"pc.createOffer().then(function(o){return pc.setLocalDescription(o);});"
         u"setTimeout(function(){done('rtc:gathering');},3000);})();"
         u"(function(){if(typeof WebTransport!='function'){done('transport:none');return;}"
         u"try{var t=new WebTransport('https://@UDP/');t.ready.then("
         u"function(){done('transport:open');},function(){done('transport:tried');});}"
         u"catch(e){done('transport:tried');}})();</script>"_s)
            .replace(u"@UDP"_s, stun)
            .replace(u"@TCP"_s, tcp);
    page.OpenHostile();
    const QString refused = u"fetch:none rtc:none socket:none transport:none"_s;
    const QString answer = AnswerOnceShown(page.View(), u"document.title"_s, refused);

    QTcpSocket own;
    own.connectToHost(QHostAddress::LocalHost, server.serverPort());
    QVERIFY(own.waitForConnected(kPageTimeoutMs));
    QTRY_VERIFY(server.hasPendingConnections());
    QCOMPARE(server.nextPendingConnection()->peerPort(), own.localPort());
    QVERIFY(!server.hasPendingConnections());

    QUdpSocket sender;
    QCOMPARE(sender.writeDatagram("own", QHostAddress::LocalHost, udp.localPort()), qint64(3));
    QTRY_VERIFY(udp.hasPendingDatagrams());
    QCOMPARE(udp.receiveDatagram().data(), QByteArray("own"));
    QVERIFY(!udp.hasPendingDatagrams());
    QCOMPARE(answer, refused);
}

// A meta refresh, a script setting top.location or location and a link followed by script
// leave the preview on its own page, whether they aim at a folder listing, another local file
// or an address on this computer.
void BoxPreviewTest::thePageStaysWhereItIs()
{
    QFETCH(bool, pageView);
    PreviewPage page;
    page.pageView = pageView;
    QFile other(page.previews.filePath(u"other.html"_s));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("<title>other</title>");
    other.close();
    const QString attempts[] = {
        u"<meta http-equiv='refresh' content='0;url=file:///etc/'>"_s,
        u"<script>top.location='other.html';</script>"_s,
        u"<script>location.href='file:///etc/passwd';</script>"_s,
        u"<a id='go' href='http://127.0.0.1:9/'>go</a>"
        u"<script>document.getElementById('go').click();</script>"_s,
    };
    page.OpenHostile();
    int attempt = 0;
    for (const QString& away : attempts) {
        const QString stayed = u"stayed %1 %2"_s.arg(++attempt).arg(page.ShownFileName());
        // Long enough for any of the attempts to have taken the page away, were it let; set
        // first, because a refused navigation still ends the parsing of the page.
        page.t.doc.TextItems[0].Content =
            u"<script>setTimeout(function(){document.title='stayed %1';},1500);</script>"_s.arg(
                attempt) +
            away;
        page.RefreshHostile();
        QCOMPARE(AnswerOnceShown(page.View(),
                                 u"document.title+' '+location.pathname.split('/').pop()"_s,
                                 stayed),
                 stayed);
    }
}

QTEST_MAIN(BoxPreviewTest)
#include "box_preview_test.moc"
