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

// A browser view owned by `parent`, for local pages that may show the pictures beside them but
// may not read other local files. Views of the same `profileOwner` share one off-the-record
// profile that lives as long as that owner. Null when the engine cannot be loaded; the reason
// is logged.
QWidget* NewBrowserView(QWidget* parent, QObject& profileOwner);

// Shows a local HTML file in a view made by NewBrowserView.
void ShowLocalPage(QWidget& view, const QString& path);

// Runs script in the page the view shows; `done` gets the script's value.
void RunBrowserScript(QWidget& view, const QString& script,
                      const std::function<void(const QVariant&)>& done);

// Whether this process has loaded the engine.
bool BrowserEngineLoaded();

}  // namespace vellumo
