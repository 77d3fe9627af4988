// The recovery copy as the program keeps it: written a moment after a change, gone after a save
// that leaves nothing unsaved and after New, and offered back by the next start.
#include "app_test_support.h"

#include "app/frm_mdi.h"
#include "app/page_undo.h"
#include "app/recovery_keeper.h"
#include "canvas/page_view.h"
#include "model/page_rules.h"
#include "project/recovery_file.h"

#include <QEventLoop>
#include <QFile>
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
void LeaveCopy(const QString& folder, const QString& original)
{
    PageDocument doc;
    RunState run;
    ResetPage(doc, run);
    doc.TextItems[0].Placed = true;
    doc.TextItems[0].Top = 77;
    doc.TextItems[0].Name = u"survivor"_s;
    Require(WriteRecoveryCopy(doc, original, folder).Ok(), "the copy could be written");
}

}  // namespace

class AppRecoveryTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { Recorded().Clear(); }

    void aChangeIsCopiedAndASaveRemovesTheCopy()
    {
        TestProgram program;
        program.Window().Recovery().SetDelaysForTests(30, 100);
        RunFor(20);
        NewTextBoxByKey(program);
        QVERIFY(!FindRecoveryCopy(program.DataFolder()));  // not at once
        RunFor(150);
        const std::optional<RecoveryCopy> copy = FindRecoveryCopy(program.DataFolder());
        QVERIFY(copy.has_value());
        QVERIFY(copy->OriginalPath.isEmpty());

        const QString saved = program.Folder() + u"/mine.vel4"_s;
        Recorded().DialogAnswers << saved;
        program.Trigger(u"SaveAs2"_s);
        QVERIFY(QFile::exists(saved));
        QVERIFY(!FindRecoveryCopy(program.DataFolder()));

        // The next change is copied under the name of the page's own file.
        program.Window().Page().setFocus();
        NewTextBoxByKey(program);
        QVERIFY(program.Doc().TextItems[1].Placed);
        RunFor(150);
        QVERIFY(FindRecoveryCopy(program.DataFolder()).has_value());
        QCOMPARE(FindRecoveryCopy(program.DataFolder())->OriginalPath, saved);

        program.Trigger(u"New2"_s);
        program.Press(u"FrmNew"_s, u"CmdNo"_s);
        QVERIFY(!FindRecoveryCopy(program.DataFolder()));
    }

    void yesRecoversThePageUnderItsOwnFilesName()
    {
        TestProgram program({}, false);
        const QString original = program.Folder() + u"/shop.vel4"_s;
        LeaveCopy(program.DataFolder(), original);
        QVERIFY(program.Start());
        QWidget* question = program.ToolWindow(u"FrmRecover"_s);
        QVERIFY(question != nullptr);
        QCOMPARE(question->windowTitle(), u" Recover Page"_s);
        program.Press(u"FrmRecover"_s, u"CmdYes"_s);

        QCOMPARE(program.Doc().TextItems[0].Top, 77);
        QCOMPARE(program.Doc().TextItems[0].Name, u"survivor"_s);
        QCOMPARE(program.Run().CurrentFilePath, original);
        QVERIFY(program.Caption().contains(u"shop.vel4"_s));
        QVERIFY(program.SaveOn());
        QVERIFY(!QFile::exists(original));  // nothing is written there until the person saves
        QVERIFY(FindRecoveryCopy(program.DataFolder()).has_value());  // still unsaved work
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
};

int main(int argc, char** argv)
{
    return RunAppTest<AppRecoveryTest>(argc, argv);
}

#include "app_recovery_test.moc"
