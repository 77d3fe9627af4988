// The recovery copy as a person meets it: the real program, changed and then killed, offers the
// page back at its next start, and the page it recovers is the page it had before the kill; a
// normal end leaves no copy. The program runs on the X display the suite runs under and is
// driven with real key presses (xdotool).
#include "io/text_file.h"
#include "model/page_rules.h"
#include "project/project_reader.h"
#include "project/project_writer.h"
#include "project/recovery_file.h"

#include "../core/qt_printers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

constexpr int kPatienceMs = 30000;

bool WaitFor(const std::function<bool()>& done, int ms = kPatienceMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > ms) {
            return false;
        }
        QThread::msleep(100);
    }
    return true;
}

QString Xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(u"xdotool"_s, arguments);
    tool.waitForFinished(10000);
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// The program in a home of its own, so that it is the first instance and its data, settings
// and recovery copy are the test's.
class Program {
  public:
    explicit Program(const QTemporaryDir& home)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* folder : {"data", "config", "run"}) {
            QDir().mkpath(home.filePath(QString::fromLatin1(folder)));
        }
        QFile::setPermissions(home.filePath(u"run"_s), QFile::ReadOwner | QFile::WriteOwner |
                                                            QFile::ExeOwner);
        env.insert(u"HOME"_s, home.path());
        env.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
        env.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
        env.insert(u"XDG_RUNTIME_DIR"_s, home.filePath(u"run"_s));
        env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        process_.setProcessEnvironment(env);
    }
    ~Program()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Starts the program and waits until its main window is up and answers keys.
    bool Start(const QStringList& arguments)
    {
        process_.start(QString::fromUtf8(VELLUMO_PROGRAM_PATH), arguments);
        if (!process_.waitForStarted(10000)) {
            return false;
        }
        const QString pid = QString::number(process_.processId());
        return WaitFor([&] {
            window_ = Xdotool({u"search"_s, u"--onlyvisible"_s, u"--pid"_s, pid, u"--name"_s,
                               u"Zoom 100%"_s})
                          .section(u'\n', 0, 0);
            return !window_.isEmpty();
        });
    }

    // Real key presses into the program's window ("ctrl+b", "Return").
    void Keys(const QStringList& keys)
    {
        Xdotool({u"windowfocus"_s, u"--sync"_s, window_});
        for (const QString& key : keys) {
            Xdotool({u"key"_s, u"--clearmodifiers"_s, key});
            QThread::msleep(300);
        }
    }

    QString Caption() { return Xdotool({u"getwindowname"_s, window_}); }

    void Kill() { ::kill(static_cast<pid_t>(process_.processId()), SIGKILL); }
    bool Ended() { return process_.waitForFinished(kPatienceMs); }

  private:
    QProcess process_;
    QString window_;
};

bool HasDisplayAndTool()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") &&
           !QStandardPaths::findExecutable(u"xdotool"_s).isEmpty();
}

// A saved page with one text box.
QString WriteProject(const QString& path)
{
    PageDocument doc;
    RunState run;
    ResetPage(doc, run);
    doc.TextItems[0].Placed = true;
    doc.TextItems[0].Top = 40;
    doc.TextItems[0].Left = 60;
    doc.TextItems[0].Name = u"intro"_s;
    EXPECT_TRUE(SaveProjectFile(doc, path).Ok());
    return path;
}

TEST(RecoveryAfterKill, TheKilledProgramsPageComesBackAndANormalEndLeavesNoCopy)
{
    if (!HasDisplayAndTool()) {
        GTEST_SKIP() << "needs an X display and xdotool";
    }
    QTemporaryDir home;
    const QString project = WriteProject(home.filePath(u"shop.vel4"_s));
    const QString dataFolder = home.filePath(u"data/Vellumo DTP"_s);
    const QString copyPath = RecoveryCopyIn(dataFolder).PagePath;

    // The page the copy holds, or nothing while there is none. Copies are replaced whole (written
    // aside and renamed), so whatever is found is a complete file.
    const auto copiedPage = [&]() -> std::optional<PageDocument> {
        PageDocument page;
        RunState state;
        ResetPage(page, state);
        if (!QFile::exists(copyPath) ||
            !ReadProjectFile(page, state, copyPath, QString()).Accepted) {
            return std::nullopt;
        }
        return page;
    };

    QByteArray before;
    {
        Program program(home);
        ASSERT_TRUE(program.Start({project}));
        // The project's name in the caption: start-up has read it and the menus work.
        ASSERT_TRUE(WaitFor([&] { return program.Caption().contains(u"shop.vel4"_s); }));
        program.Keys({u"ctrl+b"_s});
        ASSERT_TRUE(WaitFor([&] {
            const std::optional<PageDocument> page = copiedPage();
            return page && page->TextItems[1].Placed;
        }));
        before = ReadWholeFile(copyPath).Bytes;
        program.Kill();
        ASSERT_TRUE(program.Ended());
    }
    const std::optional<PageDocument> copied = copiedPage();
    ASSERT_TRUE(copied.has_value());
    EXPECT_EQ(copied->TextItems[0].Name, u"intro"_s);
    EXPECT_TRUE(copied->TextItems[1].Placed);  // the box made before the kill
    // Opened from the command line, the page's first save asks for a name; so it does again
    // once recovered.
    EXPECT_EQ(FindRecoveryCopy(dataFolder)->OriginalPath, project);
    EXPECT_FALSE(FindRecoveryCopy(dataFolder)->SaveEnabled);
    const QByteArray projectBytes = ReadWholeFile(project).Bytes;

    // Started on the same project, the program reads it and then asks " Recover Page" with
    // "&Yes" as its default, so one Return once the project's name shows answers it.
    Program again(home);
    ASSERT_TRUE(again.Start({project}));
    ASSERT_TRUE(WaitFor([&] { return again.Caption().contains(u"shop.vel4"_s); }));
    EXPECT_EQ(ReadWholeFile(copyPath).Bytes, before);  // nothing touched the copy meanwhile
    again.Keys({u"Return"_s});

    // A change (a new image box: its dialog leaves the keys with the page) is copied over the
    // recovered page: the page is the one before the kill with the image box added. Had the one
    // Return been lost, the question would still lock the menus and no image box would come.
    again.Keys({u"ctrl+f"_s});
    ASSERT_TRUE(WaitFor([&] {
        const std::optional<PageDocument> page = copiedPage();
        return page && page->ImageItems[0].Placed;
    }));
    const std::optional<PageDocument> recovered = copiedPage();
    ASSERT_TRUE(recovered.has_value());
    EXPECT_EQ(recovered->TextItems[0].Name, u"intro"_s);
    EXPECT_TRUE(recovered->TextItems[1].Placed);
    EXPECT_TRUE(recovered->ImageItems[0].Placed);

    // A normal end answering "&No": no copy is left behind, and the project file is as it was.
    again.Keys({u"alt+f"_s, u"e"_s, u"alt+n"_s});
    ASSERT_TRUE(again.Ended());
    EXPECT_FALSE(QFile::exists(copyPath));
    EXPECT_EQ(ReadWholeFile(project).Bytes, projectBytes);
}

}  // namespace
