// What the desktop program's UI tests share: a private home for the settings, data and runtime
// folders, recorders for message boxes, file dialogs and opened documents, project files to
// open, and the program itself in a fresh state for each test.
#pragma once

#include "app/desktop_program.h"
#include "app/outward_links.h"
#include "common/app_context.h"
#include "common/file_dialogs.h"
#include "common/message_box.h"
#include "common/waits.h"
#include "model/page_rules.h"
#include "project/project_writer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace vellumo::test {

struct ShownMessage {
    QString Title;
    QString Text;
    MessageIcon Icon = MessageIcon::Information;
};

// A broken precondition of a test helper ends the test run with the reason.
inline void Require(bool condition, const char* what)
{
    if (!condition) {
        qFatal("test precondition failed: %s", what);
    }
}

// Everything the program showed or asked for instead of real windows and programs.
struct Recorder {
    QList<ShownMessage> Messages;
    QList<FileDialogRequest> Dialogs;
    QStringList DialogAnswers;  // taken in turn; none left answers Cancel
    QList<QUrl> Opened;

    void Clear() { *this = {}; }
};

inline Recorder& Recorded()
{
    static Recorder recorder;
    return recorder;
}

inline void InstallRecorders()
{
    SetMessageHandlerForTests([](const QString& title, const QString& text, MessageIcon icon) {
        Recorded().Messages.append({title, text, icon});
    });
    SetFileDialogHandlerForTests([](const FileDialogRequest& request) {
        Recorded().Dialogs.append(request);
        return Recorded().DialogAnswers.isEmpty() ? QString()
                                                  : Recorded().DialogAnswers.takeFirst();
    });
    SetDocumentOpenerForTests([](const QUrl& url) { Recorded().Opened.append(url); });
}

// The folders of the user the tests run as: created before the application object, because the
// standard paths are read from the environment.
inline QTemporaryDir& Home()
{
    static QTemporaryDir home;
    return home;
}

inline QString HomePath(const QString& sub)
{
    return Home().path() + u'/' + sub;
}

inline void UsePrivateHome()
{
    for (const char* sub : {"config", "data", "runtime", "cache"}) {
        QDir().mkpath(HomePath(QString::fromLatin1(sub)));
    }
    QFile::setPermissions(HomePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_CONFIG_HOME", HomePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", HomePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", HomePath(QStringLiteral("runtime")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", HomePath(QStringLiteral("cache")).toLocal8Bit());
}

// The offscreen platform with one screen of the given size.
inline void UseOffscreenScreen(QSize size)
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != u"offscreen") {
        return;
    }
    const QString config = HomePath(QStringLiteral("screen.json"));
    QFile file(config);
    Require(file.open(QIODevice::WriteOnly), "the screen configuration could be written");
    file.write(QStringLiteral("{\"screens\": [{\"name\": \"test\", \"x\": 0, \"y\": 0, "
                              "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                              "\"logicalBpi\": 96, \"dpr\": 1}]}")
                   .arg(size.width())
                   .arg(size.height())
                   .toUtf8());
    qputenv("QT_QPA_PLATFORM", (u"offscreen:configfile="_s + config).toLocal8Bit());
}

inline void PointSettingsAt(const QString& folder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

inline std::unique_ptr<QSettings> Store()
{
    return std::make_unique<QSettings>(QStringLiteral("Vellumo DTP"),
                                       QStringLiteral("Vellumo DTP"));
}

inline void ClearStore()
{
    Store()->clear();
}

// Lets queued closes and deletions happen.
inline void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Lets the program handle the input and then wait for the next in an event loop that blocks, as
// in the running program: the moment the undo history records a step.
inline void Idle()
{
    Settle();
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
}

// A project with one text box at 40, 60 named as given (and a text class when asked).
inline QString WriteProject(const QString& path, const QString& boxName, bool withClass = false)
{
    PageDocument doc;
    RunState run;
    ResetPage(doc, run);
    TextItem& box = doc.TextItems[0];
    box.Name = boxName;
    box.Top = 40;
    box.Left = 60;
    box.Width = 200;
    box.Height = 100;
    if (withClass) {
        TextItem& textClass = doc.TextItems[1];
        textClass.Name = QStringLiteral("note");
        textClass.Kind = 1;
        textClass.Left = kClassLeft;
    }
    doc.PageTitle = QStringLiteral("Written by the test");
    Require(SaveProjectFile(doc, path).Ok(), "the test project could be written");
    return path;
}

inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One started program in a folder of its own, with an example page whose box is "example".
class TestProgram {
  public:
    explicit TestProgram(const QString& commandLine = {}, bool start = true)
    {
        QDir().mkpath(ProgramFolder());
        WriteProject(ProgramFolder() + QStringLiteral("/Example_Page.k62m"),
                     QStringLiteral("example"));
        program_ = std::make_unique<DesktopProgram>(
            ProgramFolders{ProgramFolder(), folder_.path() + QStringLiteral("/preview")});
        QDir().mkpath(folder_.path() + QStringLiteral("/preview"));
        if (start) {
            started_ = program_->Start(commandLine);
            Settle();
        }
    }

    // Starts a program made with `start` false, once the test has prepared its folders.
    bool Start(const QString& commandLine = {})
    {
        started_ = program_->Start(commandLine);
        Settle();
        return started_;
    }

    AppContext& App() { return program_->Context(); }
    FrmMDI& Window() { return program_->MainWindow(); }
    PageDocument& Doc() { return App().Doc; }
    RunState& Run() { return App().Run; }
    bool Started() const { return started_; }
    QString Folder() const { return folder_.path(); }
    QString ProgramFolder() const { return folder_.path() + QStringLiteral("/program"); }
    // The user's writable data folder of this program: previews and the recovery copy.
    QString DataFolder() const { return folder_.path() + QStringLiteral("/preview"); }
    QString ExamplePage() const { return ProgramFolder() + QStringLiteral("/Example_Page.k62m"); }

    QAction* Action(const QString& name) { return Window().findChild<QAction*>(name); }
    void Trigger(const QString& name)
    {
        QAction* action = Action(name);
        Require(action != nullptr, "the menu entry exists");
        action->trigger();
        Settle();
    }

    QString Caption() { return Window().windowTitle(); }
    bool SaveOn() { return Action(QStringLiteral("SaveVEL"))->isEnabled(); }

    // The tool window of this name, when one is open.
    QWidget* ToolWindow(const QString& name)
    {
        for (QMdiSubWindow* frame : Window().MdiArea().subWindowList()) {
            if (!frame->isHidden() && frame->widget() != nullptr &&
                frame->widget()->objectName() == name) {
                return frame->widget();
            }
        }
        return nullptr;
    }

    // Presses a button of an open tool window.
    void Press(const QString& window, const QString& button)
    {
        QWidget* open = ToolWindow(window);
        Require(open != nullptr, "the window is open");
        auto* pressed = open->findChild<QPushButton*>(button);
        Require(pressed != nullptr, "the button exists");
        pressed->click();
        Settle();
    }

    // Opens a project through the Open command and its dialog.
    void OpenThroughDialog(const QString& path)
    {
        Recorded().DialogAnswers.append(path);
        Trigger(QStringLiteral("Open2"));
    }

  private:
    QTemporaryDir folder_;
    std::unique_ptr<DesktopProgram> program_;
    bool started_ = false;
};

// The start-up waits shortened but real (the program idles inside them, as it does for a
// person), for as long as this lives.
struct ShortRealWaits {
    ShortRealWaits() { SetWaitScaleForTests(1); }
    ~ShortRealWaits() { SetWaitScaleForTests(0); }
    ShortRealWaits(const ShortRealWaits&) = delete;
    ShortRealWaits& operator=(const ShortRealWaits&) = delete;
};

// The test's own main: a private home before the application, recorders, no waits.
template <typename TestObject>
int RunAppTest(int argc, char** argv, QSize screen = QSize(1280, 1024))
{
    UsePrivateHome();
    UseOffscreenScreen(screen);
    QApplication application(argc, argv);
    PointSettingsAt(HomePath(QStringLiteral("config")));
    InstallRecorders();
    SetWaitScaleForTests(0);
    TestObject test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace vellumo::test
