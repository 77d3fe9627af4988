#include "generate/browser_engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QOpenGLContext>
#include <QWidget>
#include <QtGlobal>

#include <unistd.h>

// Qt's modules share one OpenGL context through this; the engine refuses to start without it.
// Qt makes it only when the application starts with Qt::AA_ShareOpenGLContexts, which would
// load the graphics driver at every start-up, so the engine's first use makes it instead.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

using NewViewFunction = QWidget* (*)(QWidget*, QObject*);
using ShowPageFunction = void (*)(QWidget*, const QString*);
using RunScriptFunction = void (*)(QWidget*, const QString*,
                                   const std::function<void(const QVariant&)>*);

using ReloadFunction = void (*)(QWidget*);

struct EngineModule {
    bool Tried = false;
    NewViewFunction NewView = nullptr;
    ShowPageFunction ShowPage = nullptr;
    RunScriptFunction RunScript = nullptr;
    RunScriptFunction RunIsolatedScript = nullptr;
    ReloadFunction Reload = nullptr;
};

EngineModule& Module()
{
    static EngineModule module;
    return module;
}

// Beside the executable in the build tree; in the library folder when installed, found from
// the executable's folder wherever the tree was put, or under the prefix it was built for.
QString ModulePath()
{
    const QString name = QStringLiteral(VELLUMO_BROWSER_MODULE);
    const QString beside = QCoreApplication::applicationDirPath();
    const QStringList folders = {
        beside,
        QDir::cleanPath(beside + u"/../"_s + QStringLiteral(VELLUMO_BROWSER_MODULE_SUBDIR)),
        QStringLiteral(VELLUMO_INSTALLED_BROWSER_DIR),
    };
    for (const QString& folder : folders) {
        if (QFileInfo::exists(folder + u'/' + name)) {
            return folder + u'/' + name;
        }
    }
    return beside + u'/' + name;
}

// The engine's sandbox cannot run as root; only then is it switched off, and never against a
// choice the environment already made.
void AllowRunningAsRoot()
{
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
}

void ShareOpenGLContext()
{
    if (QOpenGLContext::globalShareContext() != nullptr) {
        return;
    }
    auto* context = new QOpenGLContext;
    // Without a driver the context stays unmade; the engine renders in software either way.
    context->create();
    qt_gl_set_global_share_context(context);
    // Deleted after the engine has shut down: its clean-up runs first, having been added later.
    qAddPostRoutine([] {
        QOpenGLContext* shared = QOpenGLContext::globalShareContext();
        qt_gl_set_global_share_context(nullptr);
        delete shared;
    });
}

EngineModule& LoadedModule()
{
    EngineModule& module = Module();
    if (module.Tried) {
        return module;
    }
    module.Tried = true;
    AllowRunningAsRoot();
    ShareOpenGLContext();
    // Never unloaded: the engine lives until the program ends.
    auto* library = new QLibrary(ModulePath());
    if (!library->load()) {
        qWarning("The box preview's browser engine could not be loaded: %s",
                 qUtf8Printable(library->errorString()));
        return module;
    }
    module.NewView =
        reinterpret_cast<NewViewFunction>(library->resolve("vellumo_new_browser_view"));
    module.ShowPage =
        reinterpret_cast<ShowPageFunction>(library->resolve("vellumo_show_local_page"));
    module.RunScript =
        reinterpret_cast<RunScriptFunction>(library->resolve("vellumo_run_browser_script"));
    module.RunIsolatedScript =
        reinterpret_cast<RunScriptFunction>(library->resolve("vellumo_run_isolated_script"));
    module.Reload = reinterpret_cast<ReloadFunction>(library->resolve("vellumo_reload_page"));
    if (module.NewView == nullptr || module.ShowPage == nullptr || module.RunScript == nullptr ||
        module.RunIsolatedScript == nullptr || module.Reload == nullptr) {
        qWarning("The box preview's browser engine module is incomplete: %s",
                 qUtf8Printable(library->fileName()));
        module.NewView = nullptr;
    }
    return module;
}

// Runs `script` through the module's runner for one script world; without an engine the
// answer is an invalid value.
void RunScriptIn(RunScriptFunction EngineModule::*runner, QWidget& view, const QString& script,
                 const std::function<void(const QVariant&)>& done)
{
    const EngineModule& module = LoadedModule();
    if (module.NewView == nullptr) {
        done(QVariant());
        return;
    }
    (module.*runner)(&view, &script, &done);
}

}  // namespace

QWidget* NewBrowserView(QWidget* parent, QObject& profileOwner)
{
    const EngineModule& module = LoadedModule();
    return module.NewView != nullptr ? module.NewView(parent, &profileOwner) : nullptr;
}

void ShowLocalPage(QWidget& view, const QString& path)
{
    const EngineModule& module = LoadedModule();
    if (module.NewView != nullptr) {
        module.ShowPage(&view, &path);
    }
}

void RunBrowserScript(QWidget& view, const QString& script,
                      const std::function<void(const QVariant&)>& done)
{
    RunScriptIn(&EngineModule::RunScript, view, script, done);
}

void RunIsolatedBrowserScript(QWidget& view, const QString& script,
                              const std::function<void(const QVariant&)>& done)
{
    RunScriptIn(&EngineModule::RunIsolatedScript, view, script, done);
}

void ReloadLocalPage(QWidget& view)
{
    const EngineModule& module = LoadedModule();
    if (module.NewView != nullptr) {
        module.Reload(&view);
    }
}

bool BrowserEngineLoaded()
{
    return Module().NewView != nullptr;
}

}  // namespace vellumo
