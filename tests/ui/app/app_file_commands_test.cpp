// New, Open, Save, Save As, Exit and the example page: the questions with each answer, when
// "S&ave" is enabled, what the caption shows, and what lands on disk.
#include "app_test_support.h"

#include "app/frm_mdi.h"
#include "app/frm_save_ind.h"
#include "app/save_questions.h"
#include "canvas/page_view.h"
#include "model/box_commands.h"

#include <QImage>
#include <QMap>
#include <QProgressBar>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::test;

namespace {

// The caption of a page with no file: the product name and the zoom, with no path section between
// them.
const QString kNewPageCaption = u"Vellumo DTP V4 - Zoom 100%"_s;

QString CaptionFor(const QString& path)
{
    return u"Vellumo DTP V4 - "_s + path + u" - Zoom 100%"_s;
}

// Looks only at the first text box, which must be placed and carry the given name. The tests write
// each project with its own name (pageA, pageC, ...) and use this check to tell which page is
// loaded.
bool HasBox(const PageDocument& doc, const QString& name)
{
    return doc.TextItems[0].Placed && doc.TextItems[0].Name == name;
}

// Returns an empty string when the window is not open, so the comparison fails rather than
// reaching the label. Once the window is open, the named label is expected to exist.
QString QuestionText(TestProgram& program, const QString& window, const QString& label)
{
    QWidget* open = program.ToolWindow(window);
    return open == nullptr ? QString() : open->findChild<QLabel*>(label)->text();
}

// A page 418 pixels wide whose boxes reach past its edges: an image box 445 pixels wide at left
// 142 (with a picture of that size), one above and left of the page, a text box wider and
// taller than the page, and an Auto Height box. Returns the project's path.
QString WriteOversizePage(const QString& folder)
{
    // The picture has the same 445 x 60 size as the first image box, so the box and its picture
    // agree.
    QImage picture(445, 60, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString pictureFile = folder + u"/wide.jpg"_s;
    Require(picture.save(pictureFile), "the picture could be written");
    PageDocument doc;
    RunState run;
    // ResetPage gives a default page, and only the fields below are changed. On a page 418 wide,
    // the first image at left 142 with width 445 reaches 587, well past the right edge.
    ResetPage(doc, run);
    doc.PageWidth = 418;
    doc.PageHeight = 300;
    const struct {
        int Top, Left, Width, Height;
    } images[] = {{20, 142, 445, 60}, {-15, -30, 100, 50}};
    for (int i = 0; i < 2; ++i) {
        ImageItem& image = doc.ImageItems[i];
        image.Name = u"picture"_s + QString::number(i + 1);
        image.ImageFile = pictureFile;
        image.WebFileNameStart = static_cast<std::int16_t>(folder.size() + 2);
        image.Top = images[i].Top;
        image.Left = static_cast<std::int16_t>(images[i].Left);
        image.Width = static_cast<std::int16_t>(images[i].Width);
        image.Height = images[i].Height;
    }
    // This text box runs from left 300 to 1000 and from top 250 to 650, past a page of 418 x 300
    // in both directions.
    TextItem& wide = doc.TextItems[0];
    wide.Name = u"wide"_s;
    wide.Top = 250;
    wide.Left = 300;
    wide.Width = 700;
    wide.Height = 400;
    wide.Content = u"<p>Past the edges</p>"_s;
    TextItem& fitted = doc.TextItems[1];
    fitted.Name = u"fitted"_s;
    fitted.Top = 10;
    fitted.Left = 10;
    fitted.Width = 80;
    fitted.Height = 33;
    // Auto Height is on, with 300 characters in a box 80 wide and 33 high. The round trip must
    // still bring back the stored height of 33, whatever showing the page works out.
    fitted.AutoHeight = 1;
    fitted.Content = QString(300, u'x');
    const QString path = folder + u"/oversize.vel4"_s;
    // Written with SaveProjectFile directly rather than through the program, so these bytes are
    // the reference that the saved copy is compared against.
    Require(SaveProjectFile(doc, path).Ok(), "the test project could be written");
    return path;
}

// A page that has a file of its own: A.vel4, opened through the dialog.
struct OpenedPage {
    // The order of these members matters: program must be built before path, because path's
    // initializer calls program.Folder().
    TestProgram program;
    QString path = WriteProject(program.Folder() + u"/A.vel4"_s, u"pageA"_s);

    OpenedPage()
    {
        // The record is cleared after the open, so each test counts only the dialogs and messages
        // caused by its own commands.
        program.OpenThroughDialog(path);
        Recorded().Clear();
    }
};

}  // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Qt Test calls init before every test function and before each data row, so the Messages and
    // Dialogs counts start empty.
    void init() { Recorded().Clear(); }

    void newOnAnEmptyPageKeepsThePage()
    {
        TestProgram program;
        // The last opened path points at the example page and Clear Example is switched on, yet
        // the page itself is empty. New therefore asks nothing, keeps the default title and
        // switches Clear Example off.
        program.Run().LastOpenPath = program.ExamplePage();
        program.Window().SetClearExampleEnabled(true);
        program.Trigger(u"New2"_s);
        QVERIFY(program.ToolWindow(u"FrmNew"_s) == nullptr);
        QCOMPARE(program.Doc().PageTitle, u"Vellumo DTP V4"_s);
        QVERIFY(!program.SaveOn());
        QVERIFY(!program.Action(u"ClearExample"_s)->isEnabled());
    }

    // nameGiven says whether the save dialog gets a file name. pageKept and saveOn are the
    // expected results. Only Cancel keeps the page; Yes with a cancelled dialog still starts a new
    // page.
    void newQuestion_data()
    {
        QTest::addColumn<QuestionAnswer>("answer");
        QTest::addColumn<bool>("nameGiven");
        QTest::addColumn<bool>("pageKept");
        QTest::addColumn<bool>("saveOn");
        QTest::newRow("Yes, saved") << QuestionAnswer::Yes << true << false << false;
        QTest::newRow("Yes, dialog cancelled") << QuestionAnswer::Yes << false << false << false;
        QTest::newRow("No") << QuestionAnswer::No << false << false << false;
        QTest::newRow("Cancel") << QuestionAnswer::Cancel << false << true << true;
    }

    void newQuestion()
    {
        QFETCH(QuestionAnswer, answer);
        QFETCH(bool, nameGiven);
        QFETCH(bool, pageKept);
        QFETCH(bool, saveOn);
        OpenedPage page;
        TestProgram& program = page.program;
        const QString savedAs = program.Folder() + u"/B.vel4"_s;
        if (nameGiven) {
            // A queued answer is what the next file dialog returns. With nothing queued the dialog
            // acts as cancelled, which is how the "Yes, dialog cancelled" row works.
            Recorded().DialogAnswers << savedAs;
        }
        program.Trigger(u"New2"_s);
        QCOMPARE(program.ToolWindow(u"FrmNew"_s)->windowTitle(), u" New file"_s);
        QCOMPARE(QuestionText(program, u"FrmNew"_s, u"LblNew"_s),
                 u"Do you wish to save any changes to the current page before starting a new "
                 u"one?"_s);
        // While the question is shown the main menus are off; every answer turns them back on.
        QVERIFY(!program.Window().MainMenusEnabled());

        // Maps the row's answer to the name of the button in the question window.
        const QString button = answer == QuestionAnswer::Yes  ? u"CmdYes"_s
                               : answer == QuestionAnswer::No ? u"CmdNo"_s
                                                              : u"CmdCancel"_s;
        program.Press(u"FrmNew"_s, button);
        QVERIFY(program.ToolWindow(u"FrmNew"_s) == nullptr);
        QVERIFY(program.Window().MainMenusEnabled());
        // Only Yes reaches a file dialog; No and Cancel never ask for a name.
        QCOMPARE(Recorded().Dialogs.size(), answer == QuestionAnswer::Yes ? 1 : 0);
        if (answer == QuestionAnswer::Yes) {
            // "S&ave" was switched off by New, so the save asks, proposing the page's file.
            QCOMPARE(Recorded().Dialogs[0].ProposedPath, page.path);
        }
        // B.vel4 exists only when a name was queued for the save dialog.
        QCOMPARE(QFile::exists(savedAs), nameGiven);
        QCOMPARE(HasBox(program.Doc(), u"pageA"_s), pageKept);
        QCOMPARE(program.SaveOn(), saveOn);
        // After New the page has no file, so its path is empty and the caption has no path
        // section.
        QCOMPARE(program.Run().CurrentFilePath, pageKept ? page.path : QString());
        QCOMPARE(program.Caption(), pageKept ? CaptionFor(page.path) : kNewPageCaption);
    }

    // dialogs counts file dialogs. Yes and No each lead to one, the Open dialog; Cancel leads to
    // none. savedFirst is true only for Yes, and otherRead is false only for Cancel.
    void openQuestion_data()
    {
        QTest::addColumn<QuestionAnswer>("answer");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<bool>("savedFirst");
        QTest::addColumn<bool>("otherRead");
        QTest::newRow("Yes") << QuestionAnswer::Yes << 1 << true << true;
        QTest::newRow("No") << QuestionAnswer::No << 1 << false << true;
        QTest::newRow("Cancel") << QuestionAnswer::Cancel << 0 << false << false;
    }

    void openQuestion()
    {
        QFETCH(QuestionAnswer, answer);
        QFETCH(int, dialogs);
        QFETCH(bool, savedFirst);
        QFETCH(bool, otherRead);
        OpenedPage page;
        TestProgram& program = page.program;
        // A second project with its own name, so HasBox can tell whether C.vel4 replaced A.vel4.
        const QString other = WriteProject(program.Folder() + u"/C.vel4"_s, u"pageC"_s);
        // The changed title is text that can be searched for in A.vel4's bytes, to show whether
        // Yes saved before opening.
        program.Doc().PageTitle = u"Changed before Open"_s;
        // This answer goes to the Open dialog. In the Cancel row no dialog appears and it stays
        // unused.
        Recorded().DialogAnswers << other;
        program.Trigger(u"Open2"_s);
        QCOMPARE(program.ToolWindow(u"FrmNew"_s)->windowTitle(), u" 0pen file"_s);
        QCOMPARE(QuestionText(program, u"FrmNew"_s, u"LblNew"_s),
                 u"Do you wish to save any changes to the current page before opening a new "
                 u"one?"_s);
        program.Press(u"FrmNew"_s, answer == QuestionAnswer::Yes  ? u"CmdYes"_s
                                   : answer == QuestionAnswer::No ? u"CmdNo"_s
                                                                  : u"CmdCancel"_s);
        // A page with a file of its own is saved without a dialog; only Open asks.
        QCOMPARE(Recorded().Dialogs.size(), dialogs);
        // The title is found in A.vel4 only when Yes wrote the file before the new page was read.
        QCOMPARE(FileBytes(page.path).contains("Changed before Open"), savedFirst);
        QCOMPARE(HasBox(program.Doc(), u"pageC"_s), otherRead);
        // The caption follows the page that ends up loaded: C.vel4 after Yes or No, still A.vel4
        // after Cancel.
        QCOMPARE(program.Caption(), CaptionFor(otherRead ? other : page.path));
        // Save stays on in every row, because either page loaded has a file of its own.
        QVERIFY(program.SaveOn());
    }

    void yesToOpenOnAPageWithoutFileAsksForANameFirst()
    {
        // Written in the system temp folder, outside program.Folder(), so it is removed by hand at
        // the end of the test.
        const QString first =
            WriteProject(QDir::tempPath() + u"/vellumo-cmdline.vel4"_s, u"fromCommandLine"_s);
        // A page opened from the command line has a path, yet Save is off, so Yes must ask for a
        // name before it can save.
        TestProgram program(first);
        QVERIFY(!program.SaveOn());
        const QString savedAs = program.Folder() + u"/named.vel4"_s;
        const QString other = WriteProject(program.Folder() + u"/C.vel4"_s, u"pageC"_s);
        // Two answers are queued in order: the first goes to the save dialog, the second to the
        // open dialog.
        Recorded().DialogAnswers << savedAs << other;
        program.Trigger(u"Open2"_s);
        program.Press(u"FrmNew"_s, u"CmdYes"_s);
        QCOMPARE(Recorded().Dialogs.size(), 2);
        QCOMPARE(Recorded().Dialogs[0].Mode, FileDialogRequest::Kind::Save);
        // The save dialog proposes the path of the file given on the command line.
        QCOMPARE(Recorded().Dialogs[0].ProposedPath, first);
        QCOMPARE(Recorded().Dialogs[1].Mode, FileDialogRequest::Kind::Open);
        QVERIFY(QFile::exists(savedAs));
        QVERIFY(HasBox(program.Doc(), u"pageC"_s));
        QVERIFY(program.SaveOn());
        // Removed here because the file lies outside the test's own folder.
        QFile::remove(first);
    }

    void exitQuestion_data()
    {
        QTest::addColumn<QuestionAnswer>("answer");
        QTest::addColumn<bool>("nameGiven");
        QTest::addColumn<bool>("closed");
        QTest::newRow("Yes, saved") << QuestionAnswer::Yes << true << true;
        QTest::newRow("Yes, dialog cancelled") << QuestionAnswer::Yes << false << true;
        QTest::newRow("No") << QuestionAnswer::No << false << true;
        QTest::newRow("Cancel") << QuestionAnswer::Cancel << false << false;
    }

    void exitQuestion()
    {
        QFETCH(QuestionAnswer, answer);
        QFETCH(bool, nameGiven);
        QFETCH(bool, closed);
        OpenedPage page;
        TestProgram& program = page.program;
        // With Save off, Yes goes through the save dialog rather than writing A.vel4 in place.
        // nameGiven then decides whether quit.vel4 appears.
        program.Window().SetSaveEnabled(false);  // the save asks for a name
        const QString savedAs = program.Folder() + u"/quit.vel4"_s;
        if (nameGiven) {
            Recorded().DialogAnswers << savedAs;
        }
        program.Trigger(u"Exit2"_s);
        QWidget* question = program.ToolWindow(u"FrmQueryQuit"_s);
        QVERIFY(question != nullptr);
        QCOMPARE(question->windowTitle(), u" Save Your Work? "_s);
        QCOMPARE(question->parentWidget()->pos(), QPoint(27, 27));  // 400 twips
        QCOMPARE(QuestionText(program, u"FrmQueryQuit"_s, u"LblQuit"_s),
                 u"Do you wish to save any changes to the current page before closing "
                 u"Vellumo DTP? "_s);
        // The main window stays visible while the question waits; only the answer can hide it.
        QVERIFY(program.Window().isVisible());

        program.Press(u"FrmQueryQuit"_s, answer == QuestionAnswer::Yes  ? u"CmdYes"_s
                                         : answer == QuestionAnswer::No ? u"CmdNo"_s
                                                                        : u"CmdCancel"_s);
        // Every answer except Cancel hides the window, including Yes when the save dialog is
        // cancelled.
        QCOMPARE(!program.Window().isVisible(), closed);
        QCOMPARE(QFile::exists(savedAs), nameGiven);
        QCOMPARE(Recorded().Dialogs.size(), answer == QuestionAnswer::Yes ? 1 : 0);
        QVERIFY(program.ToolWindow(u"FrmQueryQuit"_s) == nullptr);
        // The menus are back on in every case, even after the window has been hidden.
        QVERIFY(program.Window().MainMenusEnabled());
    }

    // Neither an empty page nor the unchanged example page counts as work, so Exit hides the
    // window at once without asking.
    void exitAsksNothingForAnEmptyPageOrTheExamplePage()
    {
        TestProgram empty;
        empty.Trigger(u"Exit2"_s);
        QVERIFY(!empty.Window().isVisible());

        TestProgram example;
        example.Trigger(u"Example"_s);
        QVERIFY(HasBox(example.Doc(), u"example"_s));
        example.Trigger(u"Exit2"_s);
        QVERIFY(!example.Window().isVisible());
    }

    void examplePage()
    {
        TestProgram program;
        // The example page has no file of its own. Save stays off and CurrentFilePath stays empty,
        // while LastOpenPath records where the page was read from.
        program.Trigger(u"Example"_s);
        QVERIFY(HasBox(program.Doc(), u"example"_s));
        QVERIFY(!program.SaveOn());
        QVERIFY(program.Action(u"ClearExample"_s)->isEnabled());
        QCOMPARE(program.Run().CurrentFilePath, QString());
        QCOMPARE(program.Run().LastOpenPath, program.ExamplePage());
        // With an empty path the caption keeps both separators, giving two spaces between the
        // dashes, unlike kNewPageCaption.
        QCOMPARE(program.Caption(), u"Vellumo DTP V4 -  - Zoom 100%"_s);

        // No answer is queued, so the dialog acts as cancelled. It proposes an empty path, never
        // the example page's file.
        program.Trigger(u"SaveAs2"_s);  // cancelled
        QCOMPARE(Recorded().Dialogs.size(), 1);
        QCOMPARE(Recorded().Dialogs[0].ProposedPath, QString());

        // New with the example page open resets at once.
        program.Trigger(u"ClearExample"_s);
        // Clear Example resets the page without showing the New question.
        QVERIFY(program.ToolWindow(u"FrmNew"_s) == nullptr);
        QVERIFY(!HasBox(program.Doc(), u"example"_s));
        QVERIFY(!program.Action(u"ClearExample"_s)->isEnabled());
        QCOMPARE(program.Caption(), kNewPageCaption);
    }

    // Whatever ends the example page, the work done after it is asked about again: New and
    // Exit ask instead of throwing the new box away.
    void workAfterTheExamplePageIsAskedAbout_data()
    {
        // ending is the command that ends the example page. The empty row instead spoils the
        // example file, so reading it fails.
        QTest::addColumn<QString>("ending");
        QTest::newRow("New") << u"New2"_s;
        QTest::newRow("Clear example page") << u"ClearExample"_s;
        QTest::newRow("Save As") << u"SaveAs2"_s;
        QTest::newRow("cancelled Open") << u"Open2"_s;
        QTest::newRow("damaged example page") << QString();
    }

    void workAfterTheExamplePageIsAskedAbout()
    {
        QFETCH(QString, ending);
        TestProgram program;
        if (ending.isEmpty()) {
            // The example page file is overwritten with content that is not a page, so the Example
            // command cannot read it.
            QFile damaged(program.ExamplePage());
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write("\"Something else\"\r\n");
        }
        program.Trigger(u"Example"_s);
        // Save As gets a name, so the example's content becomes a file of the user's.
        if (ending == u"SaveAs2") {
            Recorded().DialogAnswers << program.Folder() + u"/mine.vel4"_s;
        }
        if (!ending.isEmpty()) {
            program.Trigger(ending);
        }
        if (ending == u"Open2") {
            program.Press(u"FrmNew"_s, u"CmdNo"_s);  // and the open dialog is cancelled
        }
        QVERIFY(program.ToolWindow(u"FrmNew"_s) == nullptr);
        // Ctrl+B places a new text box. This is the work that New and Exit must ask about later.
        QTest::keyClick(&program.Window(), Qt::Key_B, Qt::ControlModifier);
        // Lets the queued events run before the box is checked.
        Settle();
        const int box = ending == u"SaveAs2" ? 1 : 0;  // Save As kept the example's box
        QVERIFY(program.Doc().TextItems[box].Placed);

        // The new box's dialog took the keys (Ctrl+N is its Regular); from the page it is New.
        program.Window().Page().setFocus();
        QTest::keyClick(&program.Window(), Qt::Key_N, Qt::ControlModifier);
        Settle();
        // New now asks, because the placed box counts as work.
        QVERIFY(program.ToolWindow(u"FrmNew"_s) != nullptr);
        program.Press(u"FrmNew"_s, u"CmdCancel"_s);
        // Cancel leaves the box on the page.
        QVERIFY(program.Doc().TextItems[box].Placed);

        // Exit also asks, and the window stays up until the question is answered.
        program.Trigger(u"Exit2"_s);
        QVERIFY(program.ToolWindow(u"FrmQueryQuit"_s) != nullptr);
        QVERIFY(program.Window().isVisible());
        program.Press(u"FrmQueryQuit"_s, u"CmdCancel"_s);
        QVERIFY(program.Window().isVisible());
    }

    // The example page's path restored as the last file read says nothing about the page of a
    // new run.
    void aNewRunAfterTheExamplePageAsksAboutItsWork()
    {
        // Only LastOpenPath is set, as a restored setting would be. The box added after it must
        // still make New and Exit ask.
        TestProgram program;
        program.Run().LastOpenPath = program.ExamplePage();
        QTest::keyClick(&program.Window(), Qt::Key_B, Qt::ControlModifier);
        Settle();
        program.Trigger(u"New2"_s);
        QVERIFY(program.ToolWindow(u"FrmNew"_s) != nullptr);
        // Cancel keeps the box, so Exit has the same work to ask about.
        program.Press(u"FrmNew"_s, u"CmdCancel"_s);
        program.Trigger(u"Exit2"_s);
        QVERIFY(program.ToolWindow(u"FrmQueryQuit"_s) != nullptr);
        QVERIFY(program.Window().isVisible());
        program.Press(u"FrmQueryQuit"_s, u"CmdCancel"_s);
    }

    // The list and delete windows of the page's boxes stay while the question is cancelled and
    // go with the page when it is replaced.
    void boxWindowsCloseOnlyWhenThePageChanges_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("New") << u"New2"_s;
        QTest::newRow("Open") << u"Open2"_s;
    }

    void boxWindowsCloseOnlyWhenThePageChanges()
    {
        QFETCH(QString, command);
        OpenedPage page;
        TestProgram& program = page.program;
        // List2 opens the box list, and ConfirmDeleteText opens the delete window; both are
        // checked below.
        program.Trigger(u"List2"_s);
        ConfirmDeleteText(program.App());
        Settle();
        const QStringList boxWindows{u"FrmTextClassList"_s, u"FrmDeleteBox"_s};
        for (const QString& name : boxWindows) {
            QVERIFY2(program.ToolWindow(name) != nullptr, qPrintable(name));
        }

        program.Trigger(command);
        // Cancel keeps the page, and with it both box windows.
        program.Press(u"FrmNew"_s, u"CmdCancel"_s);
        QVERIFY(HasBox(program.Doc(), u"pageA"_s));
        for (const QString& name : boxWindows) {
            QVERIFY2(program.ToolWindow(name) != nullptr, qPrintable(name));
        }

        program.Trigger(command);
        // No replaces the page, giving a new page even when the Open dialog is cancelled, and both
        // windows close with the old page.
        program.Press(u"FrmNew"_s, u"CmdNo"_s);  // Open: and the open dialog is cancelled
        QVERIFY(!HasBox(program.Doc(), u"pageA"_s));
        for (const QString& name : boxWindows) {
            QVERIFY2(program.ToolWindow(name) == nullptr, qPrintable(name));
        }
    }

    void openWithTheExamplePageOpenAsksAndCancelDropsTheExample()
    {
        TestProgram program;
        program.Trigger(u"Example"_s);
        // The example page is already open, so a second Example asks the question rather than
        // reading it again.
        program.Trigger(u"Example"_s);
        QVERIFY(program.ToolWindow(u"FrmNew"_s) != nullptr);
        program.Press(u"FrmNew"_s, u"CmdCancel"_s);
        // Cancel clears the pending example, so no later command reads the example page.
        QCOMPARE(program.Run().ExamplePending, kFalse);

        // The next Open shows the open dialog instead of reading the example page.
        program.Trigger(u"Open2"_s);
        program.Press(u"FrmNew"_s, u"CmdNo"_s);
        QCOMPARE(Recorded().Dialogs.size(), 1);
        QCOMPARE(Recorded().Dialogs[0].Mode, FileDialogRequest::Kind::Open);
        QCOMPARE(Recorded().Dialogs[0].ProposedPath, QString());  // never the example page
    }

    void saveAsThenSave()
    {
        TestProgram program;
        const QString path = program.Folder() + u"/saved.vel4"_s;
        Recorded().DialogAnswers << path;
        // The Save As request is checked field by field: mode, filter, default suffix, and no
        // overwrite prompt.
        program.Trigger(u"SaveAs2"_s);
        const FileDialogRequest& asked = Recorded().Dialogs.at(0);
        QCOMPARE(asked.Mode, FileDialogRequest::Kind::Save);
        QCOMPARE(asked.Filter, u"Vellumo DTP V4 Files (*.vel4)"_s);
        QCOMPARE(asked.DefaultSuffix, u"vel4"_s);
        QVERIFY(!asked.ConfirmOverwrite);
        // The written file starts with the quoted product name followed by a comma.
        QVERIFY(FileBytes(path).startsWith("\"Vellumo DTP V4\","));
        QVERIFY(program.SaveOn());
        QCOMPARE(program.Caption(), CaptionFor(path));

        program.Doc().PageTitle = u"Second save"_s;
        // With Save on, SaveVEL writes straight to the same file, so the dialog count stays at
        // one.
        program.Trigger(u"SaveVEL"_s);
        QCOMPARE(Recorded().Dialogs.size(), 1);
        QVERIFY(FileBytes(path).contains("Second save"));
    }

    // Reading and showing a page changes none of its values: opened from the command line or
    // with Open and saved under a new name, every file comes back byte for byte.
    void openThenSaveAsWritesTheSameBytes_data()
    {
        QTest::addColumn<QString>("file");  // "example" or "oversize"
        QTest::addColumn<bool>("commandLine");
        // Four rows: each of the two files, opened once from the command line and once with Open.
        for (const bool commandLine : {true, false}) {
            const char* how = commandLine ? "command line" : "Open";
            QTest::addRow("example page, %s", how) << u"example"_s << commandLine;
            QTest::addRow("boxes larger than the page, %s", how) << u"oversize"_s << commandLine;
        }
    }

    void openThenSaveAsWritesTheSameBytes()
    {
        QFETCH(QString, file);
        QFETCH(bool, commandLine);
        QTemporaryDir folder;
        // The example page is read from the data folder; the oversize page is written fresh into
        // this test's temporary folder.
        const QString path = file == u"example"_s
                                 ? QStringLiteral(VELLUMO_DATA_DIR) + u"/Example_Page.k62m"_s
                                 : WriteOversizePage(folder.path());
        const QByteArray original = FileBytes(path);
        QVERIFY(!original.isEmpty());
        // A unique_ptr lets either constructor be chosen at run time, and the program outlives the
        // branch.
        std::unique_ptr<TestProgram> program;
        if (commandLine) {
            program = std::make_unique<TestProgram>(path);
        } else {
            program = std::make_unique<TestProgram>();
            program->OpenThroughDialog(path);
        }
        // No message was shown, so the file was accepted as it is.
        QVERIFY(Recorded().Messages.isEmpty());
        // Keys that move nothing on the page (the Ctrl of Ctrl+S, a letter) change nothing.
        QWidget& page = program->Window().Page();
        QTest::keyClick(&page, Qt::Key_Control);
        QTest::keyClick(&page, Qt::Key_A);
        Settle();
        // The copy goes into the same temporary folder, and it must equal the original byte for
        // byte.
        const QString copy = folder.filePath(u"copy.vel4"_s);
        Recorded().DialogAnswers << copy;
        program->Trigger(u"SaveAs2"_s);
        QCOMPARE(FileBytes(copy), original);
    }

    void aCancelledOpenLeavesANewPageWithoutFile()
    {
        OpenedPage page;
        TestProgram& program = page.program;
        program.Trigger(u"Open2"_s);
        program.Press(u"FrmNew"_s, u"CmdNo"_s);  // and the open dialog is cancelled
        QVERIFY(!HasBox(program.Doc(), u"pageA"_s));
        // The new page has no file, so Save is off and the caption has no path.
        QVERIFY(!program.SaveOn());
        QCOMPARE(program.Run().CurrentFilePath, QString());
        QCOMPARE(program.Caption(), kNewPageCaption);
    }

    void aRejectedFileLeavesANewPageAndIsNotTouched()
    {
        OpenedPage page;
        TestProgram& program = page.program;
        const QString damaged = program.Folder() + u"/damaged.vel4"_s;
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Content the reader rejects. The same bytes are compared at the end to show that the
        // failed open wrote nothing.
        file.write("\"Something else\",0,1000\r\n");
        file.close();
        Recorded().DialogAnswers << damaged;
        program.Trigger(u"Open2"_s);
        program.Press(u"FrmNew"_s, u"CmdNo"_s);
        // A single error message is shown, and the old page is gone anyway, leaving a new page.
        QCOMPARE(Recorded().Messages.size(), 1);
        QCOMPARE(Recorded().Messages[0].Title, u"File Cannot Be Opened"_s);
        QCOMPARE(Recorded().Messages[0].Text,
                 u"This is not a Vellumo DTP Version 4 file, or it has become corrupted."_s);
        QCOMPARE(Recorded().Messages[0].Icon, MessageIcon::Error);
        QVERIFY(!program.SaveOn());
        QCOMPARE(program.Run().CurrentFilePath, QString());
        QVERIFY(!HasBox(program.Doc(), u"pageA"_s));
        QCOMPARE(program.Caption(), kNewPageCaption);
        QCOMPARE(FileBytes(damaged), QByteArray("\"Something else\",0,1000\r\n"));
    }

    void captionOfAnEightyCharacterPath()
    {
        TestProgram program;
        QString path = program.Folder() + u"/"_s;
        // Pads with x so the whole path is exactly 80 characters. For example, a folder of 20
        // characters plus "/" makes 21, so 80 - 21 - 5 = 54 x's, and ".vel4" brings the total to
        // 80.
        path += QString(80 - path.size() - 5, u'x') + u".vel4"_s;
        QCOMPARE(path.size(), 80);
        WriteProject(path, u"long"_s);
        program.OpenThroughDialog(path);
        // The caption keeps the first 30 and the last 42 characters, joined by four dots: 30 + 4 +
        // 42 = 76 characters in place of 80.
        QCOMPARE(program.Caption(), u"Vellumo DTP V4 - "_s + path.left(30) + u"...."_s +
                                        path.right(42) + u" - Zoom 100%"_s);
    }

    void aFailedSaveIsShownAndChangesNothing()
    {
        OpenedPage page;
        TestProgram& program = page.program;
        // A plain file with this name means nothing can be created beneath it, so any save into it
        // fails.
        const QString blocker = program.Folder() + u"/not-a-folder"_s;
        // Opening the temporary QFile for writing creates the empty file, and the file is closed
        // when it is destroyed at the end of the statement.
        QFile(blocker).open(QIODevice::WriteOnly);
        const QString unwritable = blocker + u"/page.vel4"_s;
        Recorded().DialogAnswers << unwritable;
        program.Trigger(u"SaveAs2"_s);
        QCOMPARE(Recorded().Messages.size(), 1);
        QCOMPARE(Recorded().Messages[0].Title, u"File Not Saved"_s);
        // The message names the path that could not be written.
        QVERIFY(Recorded().Messages[0].Text.contains(unwritable));
        QCOMPARE(Recorded().Messages[0].Icon, MessageIcon::Error);
        // A failed Save As leaves Save, the file path and the caption as they were before.
        QVERIFY(program.SaveOn());
        QCOMPARE(program.Run().CurrentFilePath, page.path);
        QCOMPARE(program.Caption(), CaptionFor(page.path));

        // On a new page "S&ave" stays off.
        TestProgram fresh;
        Recorded().DialogAnswers << unwritable;
        fresh.Trigger(u"SaveAs2"_s);
        QCOMPARE(Recorded().Messages.size(), 2);
        // The failed save does not turn Save on for the new page.
        QVERIFY(!fresh.SaveOn());
        QCOMPARE(fresh.Caption(), kNewPageCaption);
    }

    void aFailedSaveStopsNewSoThePageIsNotLost()
    {
        OpenedPage page;
        TestProgram& program = page.program;
        const QString blocker = program.Folder() + u"/not-a-folder"_s;
        QFile(blocker).open(QIODevice::WriteOnly);
        // Yes on New goes through the save dialog, as in newQuestion, and the save to this path
        // fails.
        Recorded().DialogAnswers << blocker + u"/page.vel4"_s;
        program.Trigger(u"New2"_s);
        program.Press(u"FrmNew"_s, u"CmdYes"_s);
        // The failure message stops New, so the page and its box stay and the menus come back.
        QCOMPARE(Recorded().Messages.size(), 1);
        QVERIFY(HasBox(program.Doc(), u"pageA"_s));
        QVERIFY(program.SaveOn());
        QVERIFY(program.Window().MainMenusEnabled());
    }

    // The indicator rises over its 750 ms, counted on the waits' clock in 10 ms steps, and
    // goes when the wait is over.
    void theSaveIndicatorRisesOverItsWholeWait()
    {
        OpenedPage page;
        TestProgram& program = page.program;
        // The keys are clock times in milliseconds, and each value is the bar's value at that
        // step.
        QMap<std::int64_t, int> shown;  // the bar at each step
        QString caption;
        SteppedWaitClock clock;
        // OnStep runs at each step of the stepped clock, and it records only while the indicator
        // is open.
        clock.OnStep = [&](std::int64_t now) {
            if (QWidget* indicator = program.ToolWindow(u"FrmSaveInd"_s)) {
                caption = indicator->windowTitle();
                shown[now] = indicator->findChild<QProgressBar*>(u"ProgBar"_s)->value();
            }
        };
        program.Trigger(u"SaveVEL"_s);
        QCOMPARE(caption, u" Saving  File"_s);
        // 75 steps of 10 ms: 10, 20, and so on up to 750.
        QCOMPARE(shown.size(), 75);
        QCOMPARE(shown.firstKey(), 10);
        QCOMPARE(shown.lastKey(), 750);
        QCOMPARE(clock.Now(), 750);
        // Sample points: the bar starts at 1 and reaches 20 by 740, then holds.
        const QList<QPair<std::int64_t, int>> table = {{10, 1},   {180, 5},  {380, 10},
                                                       {570, 15}, {740, 20}, {750, 20}};
        for (const auto& [at, value] : table) {
            QCOMPARE(shown.value(at, -1), value);
        }
        // On QMap iterators, std::is_sorted compares the values in key order, so the bar never
        // drops from one step to the next.
        QVERIFY(std::is_sorted(shown.begin(), shown.end()));
        QVERIFY(program.ToolWindow(u"FrmSaveInd"_s) == nullptr);
        QVERIFY(QFile::exists(page.path));
        // ProgressFor falls as its argument grows: 0 gives 20, 380 gives 10 and 750 gives 0, the
        // reverse of the shown values at those elapsed times.
        QCOMPARE(FrmSaveInd::ProgressFor(750), 0);
        QCOMPARE(FrmSaveInd::ProgressFor(380), 10);
        QCOMPARE(FrmSaveInd::ProgressFor(0), 20);
    }
};

int main(int argc, char** argv)
{
    // No screen size is passed here, unlike the display test.
    return RunAppTest<FileCommandsTest>(argc, argv);
}

#include "app_file_commands_test.moc"
