// The recovery copy as the program keeps it: written a moment after a change, gone after a save
// that leaves nothing unsaved and after New, offered back by the next start, and never taken
// for the person's file nor removed before they answer for it.
#include "app_test_support.h"

#include "app/frm_mdi.h"
#include "app/page_undo.h"
#include "app/recovery_keeper.h"
#include "canvas/page_view.h"
#include "common/tool_windows.h"
#include "generate/frm_page_view.h"
#include "generate/page_view_settings.h"
#include "model/page_rules.h"
#include "project/recovery_file.h"

#include <QEventLoop>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::test;

namespace {

// Runs the program's event loop for `ms`, as it runs between a person's actions.
void RunFor(int ms)
{
    Settle();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void NewTextBoxByKey(TestProgram& program)
{
    QTest::keyClick(&program.Window().Page(), Qt::Key_B, Qt::ControlModifier);
    RunFor(20);
}

// A page with one text box at top 77, copied as the program would have.
RecoveryCopy LeaveCopy(const QString& folder, const QString& original, bool saveEnabled = true)
{
    PageDocument doc;
    RunState run;
    ResetPage(doc, run);
    doc.TextItems[0].Placed = true;
    doc.TextItems[0].Top = 77;
    doc.TextItems[0].Name = u"survivor"_s;
    RecoveryCopy copy = RecoveryCopyIn(folder);
    copy.OriginalPath = original;
    copy.SaveEnabled = saveEnabled;
    Require(WriteRecoveryCopy(doc, copy).Ok(), "the copy could be written");
    return copy;
}

// The copy the program keeps, written within a moment of a change.
void UseShortDelays(TestProgram& program)
{
    program.Window().Recovery().SetDelaysForTests(30, 100);
}

QStringList CopyPages(const QString& folder)
{
    QStringList pages;
    for (const RecoveryCopy& copy : FindRecoveryCopies(folder)) {
        pages << copy.PagePath;
    }
    return pages;
}

// What a killed run leaves: its copy's files, put into another program's data folder.
void CopyFilesInto(const RecoveryCopy& copy, const QString& folder)
{
    const RecoveryCopy into = RecoveryCopyIn(folder);
    Require(QFile::copy(copy.PagePath, into.PagePath), "the copy's page could be copied");
    Require(QFile::copy(copy.OriginFile, into.OriginFile), "the copy's origin could be copied");
}

}  // namespace

class AppRecoveryTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init()
    {
        Recorded().Clear();
        ClearStore();
    }

    void aChangeIsCopiedAndASaveRemovesTheCopy()
    {
        TestProgram program;
        UseShortDelays(program);
        RunFor(20);
        NewTextBoxByKey(program);
        QVERIFY(!FindRecoveryCopy(program.DataFolder()));  // not at once
        QTRY_VERIFY(FindRecoveryCopy(program.DataFolder()).has_value());
        const RecoveryCopy copy = *FindRecoveryCopy(program.DataFolder());
        QVERIFY(copy.OriginalPath.isEmpty());
        QVERIFY(!copy.SaveEnabled);

        const QString saved = program.Folder() + u"/mine.vel4"_s;
        Recorded().DialogAnswers << saved;
        program.Trigger(u"SaveAs2"_s);
        QVERIFY(QFile::exists(saved));
        QTRY_VERIFY(!FindRecoveryCopy(program.DataFolder()));

        // The next change is copied under the name of the page's own file.
        program.Window().Page().setFocus();
        NewTextBoxByKey(program);
        QVERIFY(program.Doc().TextItems[1].Placed);
        QTRY_VERIFY(FindRecoveryCopy(program.DataFolder()).has_value());
        QCOMPARE(FindRecoveryCopy(program.DataFolder())->OriginalPath, saved);
        QVERIFY(FindRecoveryCopy(program.DataFolder())->SaveEnabled);

        program.Trigger(u"New2"_s);
        program.Press(u"FrmNew"_s, u"CmdNo"_s);
        QTRY_VERIFY(!FindRecoveryCopy(program.DataFolder()));
        QVERIFY(Recorded().Messages.isEmpty());
    }

    // The name the last run stored is the proposal of the save dialog, not the page's file: a
    // copy of a page that never had a file names none, and the recovered page asks for a name.
    void aRecoveredPageIsNeverSavedOverTheLastRunsFile()
    {
        const QTemporaryDir folder;
        const QString garden = WriteProject(folder.path() + u"/garden.vel4"_s, u"garden"_s);
        const QByteArray gardenBytes = FileBytes(garden);
        Store()->setValue(u"Startup/SaveFileNameVEL4"_s, garden);

        TestProgram killed;
        QCOMPARE(killed.Run().CurrentFilePath, garden);
        QVERIFY(!killed.SaveOn());
        UseShortDelays(killed);
        RunFor(20);
        NewTextBoxByKey(killed);
        QTRY_VERIFY(FindRecoveryCopy(killed.DataFolder()).has_value());
        const RecoveryCopy copy = *FindRecoveryCopy(killed.DataFolder());
        QCOMPARE(copy.OriginalPath, QString());

        TestProgram next({}, false);
        CopyFilesInto(copy, next.DataFolder());
        QVERIFY(next.Start());
        next.Press(u"FrmRecover"_s, u"CmdYes"_s);
        QVERIFY(PageHasItems(next.Doc()));
        QVERIFY(!next.SaveOn());
        QTest::keyClick(&next.Window().Page(), Qt::Key_S, Qt::ControlModifier);
        Settle();
        QCOMPARE(FileBytes(garden), gardenBytes);
    }

    // "&Yes" gives the page its file's caption, and "S&ave" as it was when the copy was made: a
    // page from the command line asks for a name on its first save, as it did before.
    void yesRecoversThePageUnderItsOwnFilesName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("saveWasOn");
        QTest::newRow("read or saved in the dialog") << u"shop.vel4"_s << true;
        QTest::newRow("from the command line") << u"shop.vel4"_s << false;
        QTest::newRow("no file") << QString() << false;
    }

    void yesRecoversThePageUnderItsOwnFilesName()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, saveWasOn);
        TestProgram program({}, false);
        const QString original =
            fileName.isEmpty() ? QString() : program.Folder() + u'/' + fileName;
        LeaveCopy(program.DataFolder(), original, saveWasOn);
        QVERIFY(program.Start());
        QWidget* question = program.ToolWindow(u"FrmRecover"_s);
        QVERIFY(question != nullptr);
        QCOMPARE(question->windowTitle(), u" Recover Page"_s);
        program.Press(u"FrmRecover"_s, u"CmdYes"_s);

        QCOMPARE(program.Doc().TextItems[0].Top, 77);
        QCOMPARE(program.Doc().TextItems[0].Name, u"survivor"_s);
        QCOMPARE(program.Run().CurrentFilePath, original);
        QCOMPARE(program.Caption().contains(u"shop.vel4"_s), !fileName.isEmpty());
        if (fileName.isEmpty()) {
            // A page that never had a file is titled as a new page, without an empty name.
            QCOMPARE(program.Caption(), u"Vellumo DTP V4 - Zoom 100%"_s);
        }
        QCOMPARE(program.SaveOn(), saveWasOn);
        if (!original.isEmpty()) {
            QVERIFY(!QFile::exists(original));  // nothing is written there until a save
        }
        QVERIFY(FindRecoveryCopy(program.DataFolder()).has_value());  // still unsaved work
        QVERIFY(Recorded().Messages.isEmpty());
    }

    void noDeletesTheCopyAndARejectedCopyIsSetAside()
    {
        {
            TestProgram program({}, false);
            LeaveCopy(program.DataFolder(), {});
            QVERIFY(program.Start());
            program.Press(u"FrmRecover"_s, u"CmdNo"_s);
            QVERIFY(!FindRecoveryCopy(program.DataFolder()));
            QVERIFY(!PageHasItems(program.Doc()));
        }
        TestProgram program({}, false);
        LeaveCopy(program.DataFolder(), {});
        QFile damaged(RecoveryCopyIn(program.DataFolder()).PagePath);
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("not a page");
        damaged.close();
        QVERIFY(program.Start());
        program.Press(u"FrmRecover"_s, u"CmdYes"_s);
        QCOMPARE(Recorded().Messages.size(), 1);  // the reader's own rejection
        QVERIFY(!FindRecoveryCopy(program.DataFolder()));
        QCOMPARE(QDir(program.DataFolder()).entryList({u"recovery-rejected-*.vel4"_s}).size(), 1);
        QVERIFY(!program.SaveOn());
    }

    // A Page View left open at the last exit opens again at the start, under the question
    // about the copy: the question must be seen to be answered.
    void theQuestionOpensInFrontOfThePageView()
    {
        struct PageViewOpenAtExit {
            PageViewOpenAtExit() { WritePageViewSettings({true, false, {}}); }
            ~PageViewOpenAtExit() { WritePageViewSettings({}); }
        } pageViewOpen;
        TestProgram program({}, false);
        LeaveCopy(program.DataFolder(), {});
        QVERIFY(program.Start());
        QVERIFY(FindToolWindow<FrmPageView>(program.App()) != nullptr);
        const QMdiSubWindow* front =
            program.Window().MdiArea().subWindowList(QMdiArea::StackingOrder).last();
        QCOMPARE(front->widget()->objectName(), u"FrmRecover"_s);
        program.Press(u"FrmRecover"_s, u"CmdNo"_s);
    }

    // Until the person answers, the copy found at start-up stays as it was: clicks and keys on
    // the main window while the question is open, a question closed unanswered and the work
    // that follows (copied under a name of its own), and a normal end all leave it, and the
    // next start offers it again.
    void theFoundCopyStaysUntilItIsAnswered()
    {
        const QTemporaryDir kept;
        RecoveryCopy left;
        {
            const ShortRealWaits waits;
            TestProgram program({}, false);
            UseShortDelays(program);
            left = LeaveCopy(program.DataFolder(), program.Folder() + u"/shop.vel4"_s);
            const QByteArray copyBytes = FileBytes(left.PagePath);
            QVERIFY(program.Start());
            QWidget* question = program.ToolWindow(u"FrmRecover"_s);
            QVERIFY(question != nullptr);

            PageView& page = program.Window().Page();
            QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(300, 300));
            QTest::keyClick(&page, Qt::Key_Right);
            QTest::keyClick(&program.Window(), Qt::Key_Space);
            RunFor(200);
            QCOMPARE(CopyPages(program.DataFolder()), QStringList{left.PagePath});
            QCOMPARE(FileBytes(left.PagePath), copyBytes);
            QVERIFY(!program.Action(u"Undo"_s)->isEnabled());

            QWidget* focused = question->focusWidget();
            QTest::keyClick(focused != nullptr ? focused : question, Qt::Key_Escape);
            Settle();
            QVERIFY(program.ToolWindow(u"FrmRecover"_s) == nullptr);
            QVERIFY(!PageHasItems(program.Doc()));
            NewTextBoxByKey(program);
            QTRY_COMPARE(CopyPages(program.DataFolder()).size(), 2);
            QCOMPARE(FileBytes(left.PagePath), copyBytes);

            program.Window().close();
            program.Press(u"FrmQueryQuit"_s, u"CmdNo"_s);
            QVERIFY(!program.Window().isVisible());
            QCOMPARE(CopyPages(program.DataFolder()), QStringList{left.PagePath});
            QCOMPARE(FileBytes(left.PagePath), copyBytes);
            QVERIFY(QFile::copy(left.PagePath, kept.filePath(u"recovery.vel4"_s)));
            QVERIFY(QFile::copy(left.OriginFile, kept.filePath(u"recovery-origin.txt"_s)));
        }
        TestProgram next({}, false);
        CopyFilesInto(RecoveryCopyIn(kept.path()), next.DataFolder());
        QVERIFY(next.Start());
        next.Press(u"FrmRecover"_s, u"CmdYes"_s);
        QCOMPARE(next.Doc().TextItems[0].Name, u"survivor"_s);
        QVERIFY(Recorded().Messages.isEmpty());
    }

    // A copy that cannot be written is told once a run, with the folder and the reason; the
    // page itself is untouched.
    void aCopyThatCannotBeWrittenIsToldOnce()
    {
        TestProgram program({}, false);
        UseShortDelays(program);
        const QString folder = program.DataFolder();
        QVERIFY(QDir(folder).removeRecursively());
        QFile blocker(folder);  // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(program.Start());
        RunFor(20);
        NewTextBoxByKey(program);
        QTRY_COMPARE(Recorded().Messages.size(), 1);
        const ShownMessage& told = Recorded().Messages[0];
        QCOMPARE(told.Title, u"Recovery Copy Not Written"_s);
        QVERIFY2(told.Text.contains(folder), qPrintable(told.Text));
        QVERIFY2(told.Text.contains(u"not a folder"_s), qPrintable(told.Text));
        QCOMPARE(told.Icon, MessageIcon::Warning);

        program.Window().Page().setFocus();
        NewTextBoxByKey(program);
        RunFor(300);
        QCOMPARE(Recorded().Messages.size(), 1);
        QVERIFY(program.Doc().TextItems[1].Placed);
    }

    // The temporary files of a write that a crash cut short are cleared away at the next start;
    // the copy itself is offered as ever.
    void unfinishedWritesAreClearedAtTheNextStart()
    {
        TestProgram program({}, false);
        LeaveCopy(program.DataFolder(), {});
        const QString unfinished = program.DataFolder() + u"/recovery.vel4.Ab12Cd"_s;
        QFile part(unfinished);
        QVERIFY(part.open(QIODevice::WriteOnly));
        part.write("half a page");
        part.close();
        QVERIFY(program.Start());
        QVERIFY(!QFile::exists(unfinished));
        QVERIFY(program.ToolWindow(u"FrmRecover"_s) != nullptr);
    }
};

int main(int argc, char** argv)
{
    return RunAppTest<AppRecoveryTest>(argc, argv);
}

#include "app_recovery_test.moc"
