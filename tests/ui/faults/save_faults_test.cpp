// Saving the project when the write fails part way (a file size limit below the project's
// size, which holds for every user): the message names the file and the system's reason, and
// the file saved before is still there, whole.
#include "../app/app_test_support.h"

#include "common/write_failure.h"

#include "../../faults/file_size_limit.h"

#include <cerrno>
#include <cstring>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::test;

class SaveFaultsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Each test function starts from an empty record, so the single message checked below can only
    // come from this run's save.
    void init() { Recorded().Clear(); }

    void saveCutShortKeepsTheProject_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("toOtherFile");
        // The Save row writes over the opened A.vel4. The Save As row answers the file dialog with
        // B.vel4, so the failing write lands on a different project.
        QTest::newRow("Save") << u"SaveVEL"_s << false;
        QTest::newRow("Save As over another project") << u"SaveAs2"_s << true;
    }

    void saveCutShortKeepsTheProject()
    {
        QFETCH(QString, command);
        QFETCH(bool, toOtherFile);
        TestProgram program;
        const QString opened = WriteProject(program.Folder() + u"/A.vel4"_s, u"pageA"_s);
        const QString other = WriteProject(program.Folder() + u"/B.vel4"_s, u"pageB"_s);
        program.OpenThroughDialog(opened);
        QVERIFY(program.SaveOn());
        const QString target = toOtherFile ? other : opened;
        const QByteArray before = FileBytes(target);
        if (toOtherFile) {
            // This answer is queued before the command runs, so the Save As dialog takes B.vel4
            // when it asks.
            Recorded().DialogAnswers << other;
        }

        {
            // The limit holds only inside this block, so later checks run without it. 256 bytes is
            // below the project's size, so the write stops part way with EFBIG.
            const faults::FileSizeLimit limit(256);
            program.Trigger(command);
        }

        QCOMPARE(Recorded().Messages.size(), 1);
        QCOMPARE(Recorded().Messages[0].Title, kWriteFailedTitle);
        QCOMPARE(Recorded().Messages[0].Text,
                 WriteFailureText(target, QString::fromLocal8Bit(std::strerror(EFBIG))));
        QCOMPARE(Recorded().Messages[0].Icon, MessageIcon::Error);
        QCOMPARE(FileBytes(target), before);
        // Even after a failed Save As, A.vel4 stays the current file.
        QCOMPARE(program.Run().CurrentFilePath, opened);
        QVERIFY(program.SaveOn());
        // Only the two projects remain, counting hidden files, so no partial or temporary copy is
        // left beside them.
        QCOMPARE(QDir(program.Folder()).entryList({u"*.vel4*"_s}, QDir::Files | QDir::Hidden),
                 QStringList({u"A.vel4"_s, u"B.vel4"_s}));
    }
};

int main(int argc, char** argv)
{
    return RunAppTest<SaveFaultsTest>(argc, argv);
}

#include "save_faults_test.moc"
