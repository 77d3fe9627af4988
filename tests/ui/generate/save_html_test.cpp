// Save HTML as a user runs it: the choice window, the file dialog's proposal, the bytes that
// land in the chosen file, and a failed write shown to the user.
#include "../model/test_app.h"

#include "common/file_dialogs.h"
#include "common/write_failure.h"
#include "generate/output_files.h"
#include "generate/save_html.h"

#include "../../faults/file_size_limit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::testing;

namespace {

// A page with a text box and an image box whose source depends on the web server path.
void FillPage(TestApp& t)
{
    NewTextBox(t.app);
    t.doc.TextItems[t.run.TxtIndex].Content = u"<p>Caf\u00e9 \u2603</p>"_s;
    NewImageBox(t.app);
    ImageItem& image = t.doc.ImageItems[t.run.ImgIndex];
    image.ImageFile = u"/home/user/pictures/logo.gif"_s;
    image.WebFileNameStart = 20;
    image.WebFileName = u"logo.gif"_s;
    image.ImageUrl = ImageUrlFor(image.ImageFile, QString());
    t.doc.WebImagePath = u"images/"_s;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The page FillPage's page saves as, kept beside this test: Windows-1252, CR LF, the snowman
// as a character reference, no line break after the last tag.
QByteArray ExpectedPage(const QString& name)
{
    return FileBytes(QStringLiteral(VELLUMO_TEST_DATA "/golden/save_html_") + name);
}

void Press(const QString& name)
{
    auto* button = TestApp::Control<QPushButton>(u"FrmDecision"_s, name);
    QVERIFY(button != nullptr);
    button->click();
    TestApp::FlushDeletes();
}

// Answers the real file dialog once it is shown (it runs modally, so from a timer).
void WhenFileDialogShows(const std::function<void(QFileDialog&)>& answer)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        QPointer dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        answer(*dialog);
    });
    timer->start();
}

// Types a name into the file dialog and presses Enter, as a user does.
void TypeAndAccept(QFileDialog& dialog, const QString& name)
{
    auto* edit = dialog.findChild<QLineEdit*>(u"fileNameEdit"_s);
    if (edit == nullptr) {
        dialog.reject();  // the test fails below rather than waiting for ever
        return;
    }
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
}

}  // namespace

class SaveHtmlTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void cleanup() { SetFileDialogHandlerForTests({}); }
    void choiceWindow();
    void writesThePage_data();
    void writesThePage();
    void cancelledDialogWritesNothing();
    void dialogAcceptsOnlyExistingFolders();
    void failedWriteIsShown();
    void writeCutShortKeepsThePreviousPage();
};

void SaveHtmlTest::choiceWindow()
{
    TestApp t;
    t.run.UseWebImagePath = kFalse;
    OpenSaveHtml(t.app);
    QWidget* window = TestApp::Shown(u"FrmDecision"_s);
    QVERIFY(window != nullptr);
    QCOMPARE(window->windowTitle(), u" Save HTML"_s);
    auto* include = TestApp::Control<QPushButton>(u"FrmDecision"_s, u"CmdInclude"_s);
    QCOMPARE(include->text(), u"&Embed cascading style sheet code into the HTML file  "_s);
    QVERIFY(include->isDefault());
    QCOMPARE(TestApp::Control<QPushButton>(u"FrmDecision"_s, u"CmdExclude"_s)->text(),
             u"E&xclude cascading style sheet code from the HTML file"_s);
    auto* webServer = TestApp::Control<QCheckBox>(u"FrmDecision"_s, u"ChkWebServer"_s);
    QCOMPARE(webServer->text(), u"&Use web server image file path (from Page Setup) "_s);
    QVERIFY(webServer->isChecked());
    QCOMPARE(t.run.UseWebImagePath, kTrue);
    webServer->setChecked(false);
    QCOMPARE(t.run.UseWebImagePath, kFalse);
    Press(u"CmdCancel"_s);
    QVERIFY(TestApp::Shown(u"FrmDecision"_s) == nullptr);
}

void SaveHtmlTest::writesThePage_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("webPath");
    QTest::addColumn<Flag>("embed");
    QTest::addColumn<bool>("proposesLastName");
    QTest::addColumn<QString>("expected");
    QTest::newRow("embedded, web server path")
        << u"CmdInclude"_s << true << kTrue << true << u"embedded_web_path.html"_s;
    QTest::newRow("linked, local pictures")
        << u"CmdExclude"_s << false << kFalse << false << u"linked_local_pictures.html"_s;
}

void SaveHtmlTest::writesThePage()
{
    QFETCH(QString, button);
    QFETCH(bool, webPath);
    QFETCH(Flag, embed);
    QFETCH(bool, proposesLastName);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    TestApp t;
    FillPage(t);
    const QString lastName = folder.filePath(u"last.html"_s);
    const QString chosen = folder.filePath(u"page.html"_s);
    t.run.HtmlFileName = lastName;
    FileDialogRequest asked;
    SetFileDialogHandlerForTests([&](const FileDialogRequest& request) {
        asked = request;
        return chosen;
    });

    OpenSaveHtml(t.app);
    TestApp::Control<QCheckBox>(u"FrmDecision"_s, u"ChkWebServer"_s)->setChecked(webPath);
    Press(button);

    QVERIFY(TestApp::Shown(u"FrmDecision"_s) == nullptr);
    QCOMPARE(asked.ProposedPath, proposesLastName ? lastName : QString());
    QVERIFY(asked.Mode == FileDialogRequest::Kind::Save);
    QCOMPARE(asked.Filter, u"HTML Files (*.html)"_s);
    QCOMPARE(asked.DefaultSuffix, u"html"_s);
    QVERIFY(asked.ConfirmOverwrite);
    QCOMPARE(t.run.HtmlFileName, chosen);
    QCOMPARE(t.run.EmbedStyleSheet, embed);
    const QByteArray written = FileBytes(chosen);
    QCOMPARE(written, ExpectedPage(expected));
    QVERIFY(written.contains(embed == kTrue ? "<style" : "style1.css"));
    QVERIFY(written.contains(webPath ? "images/logo.gif" : "file:///home/user/pictures/logo.gif"));
    QVERIFY(!QFile::exists(folder.filePath(u"style1.css"_s)));
    QVERIFY(t.messages.empty());
}

void SaveHtmlTest::cancelledDialogWritesNothing()
{
    QTemporaryDir folder;
    TestApp t;
    t.run.HtmlFileName = folder.filePath(u"last.html"_s);
    SetFileDialogHandlerForTests([](const FileDialogRequest&) { return QString(); });
    OpenSaveHtml(t.app);
    Press(u"CmdInclude"_s);
    QCOMPARE(t.run.HtmlFileName, folder.filePath(u"last.html"_s));
    QVERIFY(QDir(folder.path()).isEmpty());
    QVERIFY(t.messages.empty());
}

// The real dialog: a name in a folder that does not exist (or under a plain file) is refused
// with a message and the dialog stays open; a name in an existing folder is taken.
void SaveHtmlTest::dialogAcceptsOnlyExistingFolders()
{
    QTemporaryDir folder;
    QFile(folder.filePath(u"plain"_s)).open(QIODevice::WriteOnly);
    TestApp t;
    FillPage(t);
    const QString last = folder.filePath(u"last.html"_s);
    t.run.HtmlFileName = last;
    const QString chosen = folder.filePath(u"page.html"_s);
    QStringList refusedStayOpen;
    QStringList namesWhileOpen;
    WhenFileDialogShows([&](QFileDialog& dialog) {
        for (const QString& bad :
             {folder.filePath(u"missing/page.html"_s), folder.filePath(u"plain/page.html"_s)}) {
            TypeAndAccept(dialog, bad);
            if (!dialog.isVisible()) {
                return;
            }
            refusedStayOpen << bad;
            namesWhileOpen << t.run.HtmlFileName;
        }
        TypeAndAccept(dialog, chosen);
        if (dialog.isVisible()) {
            dialog.reject();
        }
    });

    OpenSaveHtml(t.app);
    Press(u"CmdInclude"_s);

    QCOMPARE(refusedStayOpen.size(), 2);
    QCOMPARE(namesWhileOpen, QStringList({last, last}));
    QCOMPARE(t.messages.size(), std::size_t{2});
    QVERIFY(t.messages[0].Text.contains(folder.filePath(u"missing"_s)));
    QVERIFY(t.messages[1].Text.contains(folder.filePath(u"plain"_s)));
    QVERIFY(t.messages[0].Icon == MessageIcon::Warning);
    QVERIFY(!QFileInfo::exists(folder.filePath(u"missing"_s)));
    QCOMPARE(t.run.HtmlFileName, chosen);
    QCOMPARE(FileBytes(chosen), ExpectedPage(u"embedded_web_path.html"_s));
}

void SaveHtmlTest::failedWriteIsShown()
{
    QTemporaryDir folder;
    TestApp t;
    FillPage(t);
    const QString last = folder.filePath(u"last.html"_s);
    t.run.HtmlFileName = last;
    const QString unwritable = folder.filePath(u"missing/page.html"_s);
    SetFileDialogHandlerForTests([&](const FileDialogRequest&) { return unwritable; });
    OpenSaveHtml(t.app);
    Press(u"CmdInclude"_s);
    // The name that could not be written is not proposed next time.
    QCOMPARE(t.run.HtmlFileName, last);
    QCOMPARE(t.messages.size(), std::size_t{1});
    QCOMPARE(t.messages[0].Title, kWriteFailedTitle);
    QVERIFY(t.messages[0].Icon == MessageIcon::Error);
    QVERIFY(t.messages[0].Text.contains(unwritable));
    QVERIFY(!QFile::exists(unwritable));
}

// The write fails part way (a file size limit below the page's size): the message names the
// file and the system's reason, and the page saved before is still there, whole.
void SaveHtmlTest::writeCutShortKeepsThePreviousPage()
{
    QTemporaryDir folder;
    TestApp t;
    FillPage(t);
    const QString page = folder.filePath(u"page.html"_s);
    const QByteArray previous = "<html>the page saved before</html>";
    QFile file(page);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(previous) == previous.size());
    file.close();
    t.run.HtmlFileName = page;
    SetFileDialogHandlerForTests([&](const FileDialogRequest&) { return page; });
    OpenSaveHtml(t.app);
    {
        const faults::FileSizeLimit limit(64);
        Press(u"CmdInclude"_s);
    }
    QCOMPARE(t.messages.size(), std::size_t{1});
    QCOMPARE(t.messages[0].Title, kWriteFailedTitle);
    QCOMPARE(t.messages[0].Text, WriteFailureText(page, QString::fromLocal8Bit(strerror(EFBIG))));
    QCOMPARE(FileBytes(page), previous);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"page.html"_s});
}

QTEST_MAIN(SaveHtmlTest)
#include "save_html_test.moc"
