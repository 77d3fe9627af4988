#include "sealed_page.h"

#include <QFileInfo>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QtGlobal>

using namespace Qt::Literals::StringLiterals;

namespace vellumo::engine {
namespace {

using ResourceType = QWebEngineUrlRequestInfo::ResourceType;

// Every request the engine makes for a page passes here, WebSockets included. A request is let
// through only when it loads a local file the page may show: the page itself, a picture, font
// or medium anywhere, or a style sheet beside the page (the style sheet editor's style1.css).
// Nothing that hands a file's content to the page's script (XMLHttpRequest, fetch, frames,
// objects, scripts, workers) and no other address at all, whatever its scheme or host.
class RequestGuard final : public QWebEngineUrlRequestInterceptor {
  public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        if (!MayLoad(info)) {
            info.block(true);
        }
    }

  private:
    static bool MayLoad(const QWebEngineUrlRequestInfo& info)
    {
        const QUrl& url = info.requestUrl();
        if (!url.isLocalFile() || !url.host().isEmpty()) {
            return false;
        }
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

// WebRTC and WebTransport send UDP (and TCP to relays) from the network service itself, past
// every request filter, so a page may not have them: their constructors are taken away before
// any script of the page or of its frames runs, and cannot be put back.
QWebEngineScript WithoutDirectConnections()
{
    QWebEngineScript script;
    script.setName(u"vellumo-no-direct-connections"_s);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    script.setSourceCode(
        u"(function(){var names=['RTCPeerConnection','webkitRTCPeerConnection','WebTransport'];"
        u"for(var i=0;i<names.length;++i){try{Object.defineProperty(window,names[i],"
        u"{value:undefined,writable:false,configurable:false,enumerable:false});}catch(e){}}"
        u"})();"_s);
    return script;
}

// The engine's defaults where they already hold, stated so that none of them comes back.
void SealSettings(QWebEngineSettings& settings)
{
    settings.setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings.setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    settings.setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
    settings.setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings.setAttribute(QWebEngineSettings::AllowWindowActivationFromJavaScript, false);
    settings.setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings.setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    settings.setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    settings.setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
}

}  // namespace

void SealEngineBeforeStart()
{
    static const bool sealed = [] {
        // Should a page still reach WebRTC, it may send no UDP and use no interface directly.
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        flags += " --force-webrtc-ip-handling-policy=disable_non_proxied_udp";
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
        return true;
    }();
    Q_UNUSED(sealed)
}

QWebEngineProfile& SealedProfile(QObject& owner)
{
    const QString name = u"SealedPageProfile"_s;
    if (auto* profile = owner.findChild<QWebEngineProfile*>(name, Qt::FindDirectChildrenOnly)) {
        return *profile;
    }
    SealEngineBeforeStart();
    auto* profile = new QWebEngineProfile(&owner);
    profile->setObjectName(name);
    profile->setUrlRequestInterceptor(new RequestGuard(profile));
    profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile->scripts()->insert(WithoutDirectConnections());
    SealSettings(*profile->settings());
    return *profile;
}

SealedPage::SealedPage(QWebEngineProfile& profile, QObject* parent)
    : QWebEnginePage(&profile, parent)
{
    SealSettings(*settings());
}

void SealedPage::ShowOwnPage(const QString& path)
{
    own_ = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    load(own_);
}

// The main frame shows its own page only: a link, a form, a meta refresh or a script that sets
// top.location is refused, whatever the address. A frame inside the page may show an empty
// document of its own; any file it asks for is refused by the request guard.
bool SealedPage::acceptNavigationRequest(const QUrl& url, NavigationType /*type*/, bool isMainFrame)
{
    if (!isMainFrame) {
        return url.scheme() == u"about"_s || (url.isLocalFile() && url.host().isEmpty());
    }
    return url.isLocalFile() && url.host().isEmpty() && !own_.isEmpty() &&
           url.toLocalFile() == own_.toLocalFile();
}

}  // namespace vellumo::engine
