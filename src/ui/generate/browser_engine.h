// The embedded browser engine of the box preview. The program does not link it: its libraries
// are large and set up OpenGL as they load, which would cost every start-up time and memory.
// The first view asked for loads it as a module; until then nothing of the engine exists.
#pragma once

#include <QString>
#include <QVariant>

#include <functional>

class QObject;
class QWidget;

namespace vellumo {

// A browser view owned by `parent`, sealed for local pages the program wrote (engine/
// sealed_page.h): the page may show its pictures and style sheet but read no other local file,
// no request of it leaves the view, and the view stays on the page it was shown. Views of the
// same `profileOwner` share one off-the-record profile that lives as long as that owner. Null
// when the engine cannot be loaded; the reason is logged.
QWidget* NewBrowserView(QWidget* parent, QObject& profileOwner);

// Shows a local HTML file in a view made by NewBrowserView; it becomes the only page the view
// may show.
void ShowLocalPage(QWidget& view, const QString& path);

// Runs script in the page the view shows; `done` gets the script's value.
void RunBrowserScript(QWidget& view, const QString& script,
                      const std::function<void(const QVariant&)>& done);

// The same, in a world of the program's own that the page's scripts cannot reach.
void RunIsolatedBrowserScript(QWidget& view, const QString& script,
                              const std::function<void(const QVariant&)>& done);

// Loads the shown page's file again, keeping its scroll position. The view's loadFinished(bool)
// signal tells when the new page is there.
void ReloadLocalPage(QWidget& view);

// Whether this process has loaded the engine.
bool BrowserEngineLoaded();

}  // namespace vellumo
