// The browser engine's side of the box preview, built as a module of its own that the program
// loads on the first box preview (generate/browser_engine.h): the engine's libraries are only
// mapped, and its processes only started, once a person asks for a preview. Every view is
// sealed (sealed_page.h): it shows its own local page and nothing else.
#include "sealed_page.h"

#include <QQuickWindow>
#include <QVariant>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <functional>

using vellumo::engine::SealedPage;

extern "C" {

Q_DECL_EXPORT QWidget* vellumo_new_browser_view(QWidget* parent, QObject* profileOwner)
{
    // Qt Quick's software renderer paints the view: the main window stays a plain raster window
    // instead of turning into an OpenGL one, and no graphics driver is needed. The engine then
    // renders without its GPU process, which one small box does not need. It can be chosen
    // only before the first view exists.
    static const bool softwareRenderer = [] {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return true;
    }();
    Q_UNUSED(softwareRenderer)
    vellumo::engine::SealEngineBeforeStart();
    auto* view = new QWebEngineView(parent);
    view->setPage(new SealedPage(vellumo::engine::SealedProfile(*profileOwner), view));
    return view;
}

Q_DECL_EXPORT void vellumo_show_local_page(QWidget* view, const QString* path)
{
    if (auto* browser = qobject_cast<QWebEngineView*>(view)) {
        if (auto* page = dynamic_cast<SealedPage*>(browser->page())) {
            page->ShowOwnPage(*path);
        }
    }
}

Q_DECL_EXPORT void vellumo_run_browser_script(QWidget* view, const QString* script,
                                              const std::function<void(const QVariant&)>* done)
{
    auto* browser = qobject_cast<QWebEngineView*>(view);
    if (browser == nullptr) {
        (*done)(QVariant());
        return;
    }
    browser->page()->runJavaScript(*script,
                                   [done = *done](const QVariant& result) { done(result); });
}

// Script of the program's own, in a world apart from the page's scripts: what a story's
// script defines cannot change what it reads.
Q_DECL_EXPORT void vellumo_run_isolated_script(QWidget* view, const QString* script,
                                               const std::function<void(const QVariant&)>* done)
{
    auto* browser = qobject_cast<QWebEngineView*>(view);
    if (browser == nullptr) {
        (*done)(QVariant());
        return;
    }
    browser->page()->runJavaScript(*script, QWebEngineScript::ApplicationWorld,
                                   [done = *done](const QVariant& result) { done(result); });
}

// Loads the page's file again. A reload keeps the place the page was scrolled to.
Q_DECL_EXPORT void vellumo_reload_page(QWidget* view)
{
    if (auto* browser = qobject_cast<QWebEngineView*>(view)) {
        browser->page()->triggerAction(QWebEnginePage::Reload);
    }
}

}  // extern "C"
