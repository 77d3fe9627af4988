// File → "&Publish..." as a user runs it: the choice window, the folder dialog, the question
// before a folder that holds anything is written into, the files that land in the folder and
// the one message at the end.
#include "app_test_support.h"

#include "cssedit/cssedit_links.h"
#include "cssedit/style_sheet_files.h"
#include "generate/output_files.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::test;

namespace {

// A page with a text box and a picture that the web server path puts under "images/".
QString WritePageWithPicture(const QString& folder)
{
    const QString picture = folder + u"/pictures/logo.jpg"_s;
    QDir().mkpath(folder + u"/pictures"_s);
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    Require(image.save(picture), "the picture could be written");
    PageDocument doc;
    RunState run;
    ResetPage(doc, run);
    TextItem& box = doc.TextItems[0];
    box.Name = u"intro"_s;
    box.Top = 10;
    box.Content = u"<p>Hello</p>"_s;
    ImageItem& logo = doc.ImageItems[0];
    logo.Name = u"logo"_s;
    logo.Top = 50;
    logo.Left = 60;
    logo.Height = 30;
    logo.Width = 40;
    logo.ImageFile = picture;
    logo.WebFileNameStart = static_cast<std::int16_t>(picture.size() - 7);
    doc.WebImagePath = u"images/"_s;
    const QString path = folder + u"/page.vel4"_s;
    Require(SaveProjectFile(doc, path).Ok(), "the page could be written");
    return path;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
            "the file could be written");
}

}  // namespace

class PublishTest : public QObject {
    Q_OBJECT

    // Opens the page with a picture; its project lies in the program's test folder.
    void OpenPage(TestProgram& program)
    {
        program.OpenThroughDialog(WritePageWithPicture(program.Folder()));
        Recorded().Clear();
    }

    // The published index.html (or style1.css) of the page with a picture, kept beside this test,
    // with the program's test folder in place of "@FOLDER@".
    static QByteArray ExpectedPage(TestProgram& program, const QString& name)
    {
        return FileBytes(QStringLiteral(VELLUMO_TEST_DATA "/golden/publish_") + name)
            .replace("@FOLDER@", program.Folder().toUtf8());
    }

    // File → Publish..., the choice window's button, and the folder given to the dialog.
    void Publish(TestProgram& program, const QString& button, const QString& folder)
    {
        program.Trigger(u"Publish"_s);
        Recorded().DialogAnswers << folder;
        program.Press(u"FrmPublish"_s, button);
    }

  private Q_SLOTS:
    void init() { Recorded().Clear(); }

    // Into a new folder: the page as Save HTML writes it, the style sheet it links and the
    // picture where the page looks for it, then a message naming the folder.
    void publishesIntoANewFolder()
    {
        TestProgram program;
        OpenPage(program);
        program.Trigger(u"Publish"_s);
        QWidget* choice = program.ToolWindow(u"FrmPublish"_s);
        QVERIFY(choice != nullptr);
        QCOMPARE(choice->windowTitle(), u" Publish"_s);
        QVERIFY(choice->findChild<QCheckBox*>(u"ChkWebServer"_s)->isChecked());
        QVERIFY(!program.Window().Menus().File->menuAction()->isEnabled());

        const QString site = program.Folder() + u"/site"_s;
        Recorded().DialogAnswers << site;
        program.Press(u"FrmPublish"_s, u"CmdExclude"_s);
        QCOMPARE(Recorded().Dialogs.size(), 1);
        QCOMPARE(Recorded().Dialogs[0].Mode, FileDialogRequest::Kind::Folder);
        QCOMPARE(Recorded().Dialogs[0].ProposedPath, program.Folder());
        QCOMPARE(FileBytes(site + u"/index.html"_s),
                 ExpectedPage(program, u"linked_web_path.html"_s));
        QVERIFY(FileBytes(site + u"/style1.css"_s).startsWith("/* Vellumo DTP V4 - Style Sheet"));
        QCOMPARE(FileBytes(site + u"/images/logo.jpg"_s),
                 FileBytes(program.Folder() + u"/pictures/logo.jpg"_s));
        QCOMPARE(Recorded().Messages.size(), 1);
        QCOMPARE(Recorded().Messages[0].Title, u"Publish"_s);
        QCOMPARE(Recorded().Messages[0].Icon, MessageIcon::Information);
        QVERIFY(Recorded().Messages[0].Text.contains(site));
        QVERIFY(program.Window().Menus().File->menuAction()->isEnabled());
        // Publishing is not Save HTML: its choices stay those of the last Save HTML.
        QCOMPARE(program.Run().EmbedStyleSheet, kTrue);
        QVERIFY(program.ToolWindow(u"FrmPublish"_s) == nullptr);
    }

    // A folder that holds anything is asked about; No asks for another folder, Cancel stops,
    // and nothing in it is replaced before Yes.
    void aFolderThatIsNotEmptyIsAskedAbout()
    {
        TestProgram program;
        OpenPage(program);
        const QString site = program.Folder() + u"/site"_s;
        QDir().mkpath(site);
        WriteFile(site + u"/index.html"_s, "mine");

        Publish(program, u"CmdInclude"_s, site);
        QWidget* question = program.ToolWindow(u"FrmPublishFolder"_s);
        QVERIFY(question != nullptr);
        QVERIFY(question->findChild<QLabel*>(u"LblPublishFolder"_s)->text().contains(site));
        QVERIFY(!program.Window().Menus().File->menuAction()->isEnabled());
        program.Press(u"FrmPublishFolder"_s, u"CmdNo"_s);
        Settle();
        QCOMPARE(Recorded().Dialogs.size(), 2);
        QCOMPARE(Recorded().Dialogs[1].ProposedPath, site);
        QCOMPARE(FileBytes(site + u"/index.html"_s), QByteArray("mine"));

        Publish(program, u"CmdInclude"_s, site);
        program.Press(u"FrmPublishFolder"_s, u"CmdCancel"_s);
        Settle();
        QCOMPARE(FileBytes(site + u"/index.html"_s), QByteArray("mine"));
        QVERIFY(Recorded().Messages.isEmpty());
        QVERIFY(program.Window().Menus().File->menuAction()->isEnabled());

        Publish(program, u"CmdInclude"_s, site);
        program.Press(u"FrmPublishFolder"_s, u"CmdYes"_s);
        Settle();
        QCOMPARE(FileBytes(site + u"/index.html"_s),
                 ExpectedPage(program, u"embedded_web_path.html"_s));
        QVERIFY(!QFile::exists(site + u"/style1.css"_s));
        QCOMPARE(Recorded().Messages.size(), 1);
        QCOMPARE(Recorded().Messages[0].Icon, MessageIcon::Information);
    }

    // While the style sheet editor's preview is in force, the linked style sheet is its text.
    void theEditedStyleSheetIsPublished()
    {
        TestProgram program;
        OpenPage(program);
        OpenStyleSheetEditor(program.App());
        auto* editor = program.ToolWindow(u"FrmStyle"_s)->findChild<QPlainTextEdit*>(u"RTBCSS"_s);
        editor->setPlainText(u".intro {color: red}\n\u0416"_s);
        const QString site = program.Folder() + u"/site"_s;
        Publish(program, u"CmdExclude"_s, site);
        QCOMPARE(FileBytes(site + u"/style1.css"_s), ExpectedPage(program, u"style1.css"_s));

        program.Run().UseEditedStyleSheet = kTrue;
        Publish(program, u"CmdExclude"_s, program.Folder() + u"/edited"_s);
        // Windows-1252, CR LF, and a CSS escape for the character it cannot hold.
        QCOMPARE(FileBytes(program.Folder() + u"/edited/style1.css"_s),
                 QByteArray(".intro {color: red}\r\n\\000416"));
    }

    // The editor's sheet was built while the background was a file on this computer; the
    // published sheet names the copy beside the page instead, and nothing is missing.
    void theEditedStyleSheetNamesTheBackgroundsCopy()
    {
        TestProgram program;
        OpenPage(program);
        const QString tile = program.Folder() + u"/pictures/tile.png"_s;
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::yellow);
        QVERIFY(picture.save(tile));
        program.Doc().BackgroundImageMode = 3;
        program.Doc().BackgroundImageFile = tile;
        program.Doc().BackgroundImageUrl = u"file://"_s + tile;
        OpenStyleSheetEditor(program.App());
        program.Run().UseEditedStyleSheet = kTrue;  // as after the editor's Preview

        const QString site = program.Folder() + u"/site"_s;
        Publish(program, u"CmdExclude"_s, site);
        const QByteArray sheet = FileBytes(site + u"/style1.css"_s);
        QVERIFY2(sheet.contains("body {background-image: url(\"tile.png\"); "
                                "background-repeat: repeat}"),
                 sheet.constData());
        QVERIFY(!sheet.contains("file:"));
        QCOMPARE(FileBytes(site + u"/tile.png"_s), FileBytes(tile));
        QCOMPARE(Recorded().Messages.size(), 1);
        QCOMPARE(Recorded().Messages[0].Icon, MessageIcon::Information);
    }

    // While the pictures are copied the progress window is up and no command can start; both
    // end with the copying.
    void theProgressWindowIsUpAndTheMenusLockedWhileCopying()
    {
        TestProgram program;
        OpenPage(program);
        const QString tile = program.Folder() + u"/pictures/tile.png"_s;
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::yellow);
        QVERIFY(picture.save(tile));
        program.Doc().BackgroundImageMode = 3;  // a second picture to copy
        program.Doc().BackgroundImageFile = tile;
        program.Doc().BackgroundImageUrl = u"file://"_s + tile;

        QString title;
        QString label;
        bool menusWhileShown = true;
        QTimer watcher;
        watcher.setInterval(0);
        connect(&watcher, &QTimer::timeout, this, [&] {
            auto* progress = program.Window().findChild<QProgressDialog*>(u"PublishProgress"_s);
            if (progress != nullptr && progress->isVisible() && title.isEmpty()) {
                title = progress->windowTitle();
                label = progress->labelText();
                menusWhileShown = program.Window().MainMenusEnabled();
            }
        });
        watcher.start();
        Publish(program, u"CmdExclude"_s, program.Folder() + u"/site"_s);
        watcher.stop();
        QCOMPARE(title, u"Publish"_s);
        QCOMPARE(label, u"Copying the pictures of the page..."_s);
        QVERIFY(!menusWhileShown);
        QVERIFY(program.Window().findChild<QProgressDialog*>(u"PublishProgress"_s) == nullptr);
        QVERIFY(program.Window().Menus().File->menuAction()->isEnabled());
        QCOMPARE(Recorded().Messages.size(), 1);
    }

    // Pictures that are not where the page looks for them are listed; files that cannot be
    // written are reported with the reason, and the rest is written.
    void problemsAreListedInOneMessage()
    {
        TestProgram program;
        OpenPage(program);
        // Unticked: the page refers to the picture by its place on this computer.
        program.Trigger(u"Publish"_s);
        program.ToolWindow(u"FrmPublish"_s)->findChild<QCheckBox*>(u"ChkWebServer"_s)->click();
        const QString local = program.Folder() + u"/local"_s;
        Recorded().DialogAnswers << local;
        program.Press(u"FrmPublish"_s, u"CmdInclude"_s);
        QCOMPARE(Recorded().Messages.size(), 1);
        QCOMPARE(Recorded().Messages[0].Title, u"Publish"_s);
        QCOMPARE(Recorded().Messages[0].Icon, MessageIcon::Warning);
        QVERIFY2(Recorded().Messages[0].Text.endsWith(
                     u"\r\n\r\nImage box logo: the page refers to its picture as file://"_s +
                     program.Folder() + u"/pictures/logo.jpg, outside the folder."_s),
                 qPrintable(Recorded().Messages[0].Text));
        QCOMPARE(FileBytes(local + u"/index.html"_s),
                 ExpectedPage(program, u"embedded_local_pictures.html"_s));
        QCOMPARE(program.Run().UseWebImagePath, kTrue);

        // A folder in the way of the picture's copy.
        Recorded().Clear();
        const QString site = program.Folder() + u"/site"_s;
        QDir().mkpath(site + u"/images/logo.jpg"_s);
        Publish(program, u"CmdInclude"_s, site);
        program.Press(u"FrmPublishFolder"_s, u"CmdYes"_s);
        Settle();
        QCOMPARE(Recorded().Messages.size(), 1);
        QCOMPARE(Recorded().Messages[0].Title, u"File Not Saved"_s);
        QCOMPARE(Recorded().Messages[0].Icon, MessageIcon::Error);
        QVERIFY2(Recorded().Messages[0].Text.startsWith(
                     u"Vellumo DTP could not write the file\r\n"_s + site + u"/images/logo.jpg"_s),
                 qPrintable(Recorded().Messages[0].Text));
        QCOMPARE(FileBytes(site + u"/index.html"_s),
                 ExpectedPage(program, u"embedded_web_path.html"_s));
    }

    // A link in the folder is listed and nothing is written through it; the rest is published.
    void aLinkInTheFolderIsLeftAsItIs()
    {
        TestProgram program;
        OpenPage(program);
        const QString elsewhere = program.Folder() + u"/elsewhere"_s;
        const QString site = program.Folder() + u"/site"_s;
        QDir().mkpath(elsewhere);
        QDir().mkpath(site);
        WriteFile(elsewhere + u"/page.html"_s, "mine");
        QVERIFY(QFile::link(elsewhere + u"/page.html"_s, site + u"/index.html"_s));
        Publish(program, u"CmdInclude"_s, site);
        program.Press(u"FrmPublishFolder"_s, u"CmdYes"_s);
        Settle();
        QCOMPARE(FileBytes(elsewhere + u"/page.html"_s), QByteArray("mine"));
        QVERIFY(QFileInfo(site + u"/index.html"_s).isSymLink());
        QCOMPARE(FileBytes(site + u"/images/logo.jpg"_s),
                 FileBytes(program.Folder() + u"/pictures/logo.jpg"_s));
        QCOMPARE(Recorded().Messages.size(), 1);
        QCOMPARE(Recorded().Messages[0].Title, u"Publish"_s);
        QCOMPARE(Recorded().Messages[0].Icon, MessageIcon::Warning);
        QCOMPARE(Recorded().Messages[0].Text,
                 u"Not everything could be published in the folder\r\n"_s + site +
                     u"\r\n\r\nNothing was written to "_s + site +
                     u"/index.html: it is a link or a special file, which publishing leaves as "
                     u"it is."_s);
    }

    void cancelAsksNothing()
    {
        TestProgram program;
        program.Trigger(u"Publish"_s);
        program.Press(u"FrmPublish"_s, u"CmdCancel"_s);
        QVERIFY(Recorded().Dialogs.isEmpty());
        QVERIFY(program.Window().Menus().File->menuAction()->isEnabled());
    }
};

int main(int argc, char** argv)
{
    return RunAppTest<PublishTest>(argc, argv);
}

#include "app_publish_test.moc"
