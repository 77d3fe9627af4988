// The browser engine's side of the box preview, built as a module of its own that the program
// loads on the first box preview (generate/browser_engine.h): the engine's libraries are only
// mapped, and its processes only started, once a person asks for a preview.
#include <QDir>
#include <QFileInfo>
#include <QQuickWindow>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

using ResourceType = QWebEngineUrlRequestInfo::ResourceType;

// A story may hold script, and a project file may come from someone else: the preview page may
// show local pictures but must not read the person's files. The engine lets a local page show
// local pictures only while it may also read local files, so the reading is refused here,
// request by request: a local file may be a picture, a font or a medium anywhere, or a style
// sheet beside the page (the style sheet editor's style1.css); nothing that hands a file's
// content to the page's script (XMLHttpRequest, fetch, frames, objects, scripts, workers).
// Nothing else about the page is changed.
class LocalFileGuard final : public QWebEngineUrlRequestInterceptor {
  public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        if (info.requestUrl().isLocalFile() && !MayLoad(info)) {
            info.block(true);
        }
    }

  private:
    static bool MayLoad(const QWebEngineUrlRequestInfo& info)
    {
        switch (info.resourceType()) {
        case ResourceType::ResourceTypeMainFrame:
        case ResourceType::ResourceTypeImage:
        case ResourceType::ResourceTypeFavicon:
        case ResourceType::ResourceTypeFontResource:
        case ResourceType::ResourceTypeMedia:
            return true;
        case ResourceType::ResourceTypeStylesheet:
            return IsBesideThePage(info);
        default:
            return false;
        }
    }

    static bool IsBesideThePage(const QWebEngineUrlRequestInfo& info)
    {
        const QUrl page = info.firstPartyUrl();
        return page.isLocalFile() && QFileInfo(info.requestUrl().toLocalFile()).absolutePath() ==
                                         QFileInfo(page.toLocalFile()).absolutePath();
    }
};

void KeepRemoteAccessOff(QWebEngineSettings& settings)
{
    // The engine's own default, stated: a local page may not read remote addresses either.
    settings.setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
}

// The previews of one main window share one profile, kept with that window so that it goes
// after the pages that use it. Off the record: nothing of a preview is written to disk.
QWebEngineProfile& PreviewProfile(QObject& owner)
{
    const QString name = u"BoxPreviewProfile"_s;
    if (auto* profile = owner.findChild<QWebEngineProfile*>(name, Qt::FindDirectChildrenOnly)) {
        return *profile;
    }
    auto* profile = new QWebEngineProfile(&owner);
    profile->setObjectName(name);
    profile->setUrlRequestInterceptor(new LocalFileGuard(profile));
    KeepRemoteAccessOff(*profile->settings());
    return *profile;
}

}  // namespace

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
    auto* view = new QWebEngineView(parent);
    auto* page = new QWebEnginePage(&PreviewProfile(*profileOwner), view);
    KeepRemoteAccessOff(*page->settings());
    view->setPage(page);
    return view;
}

Q_DECL_EXPORT void vellumo_show_local_page(QWidget* view, const QString* path)
{
    if (auto* browser = qobject_cast<QWebEngineView*>(view)) {
        browser->load(QUrl::fromLocalFile(*path));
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

}  // extern "C"
