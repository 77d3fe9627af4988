/*
 * Sends everything that opens outside the program through OpenDocument: help pages, the maker's
 * site and the generated page preview. Tests can install an opener that receives the URLs in place
 * of the desktop service.
 */
#include "app/outward_links.h"

#include "common/app_context.h"
#include "common/write_failure.h"
#include "generate/output_files.h"

#include <QDesktopServices>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

DocumentOpener& TestOpener()
{
    // A function-local static is created on first use and starts empty, so the desktop service is
    // used until a test sets an opener.
    static DocumentOpener opener;
    return opener;
}

}  // namespace

void OpenDocument(const QUrl& url)
{
    // An installed opener replaces the desktop call completely.
    if (TestOpener()) {
        TestOpener()(url);
        return;
    }
    QDesktopServices::openUrl(url);
}

void SetDocumentOpenerForTests(DocumentOpener opener)
{
    TestOpener() = std::move(opener);
}

QString HelpPagePath(const QString& programFolder, const QString& pageName)
{
    // For example, folder "help" and page "index" give "help/index.html".
    return programFolder + u'/' + pageName + u".html"_s;
}

void OpenHelpPage(AppContext& app, const QString& pageName)
{
    // The page name is recorded in the run state before the page is opened.
    app.Run.HelpPage = pageName;
    OpenDocument(QUrl::fromLocalFile(HelpPagePath(app.ProgramFolder, pageName)));
}

void OpenMakerSite()
{
    OpenDocument(QUrl(kMakerSiteAddress));
}

void OpenPagePreview(AppContext& app)
{
    QString written;
    const WriteResult result = PreviewPage(app.Doc, app.Run, app.PreviewFolder, &written);
    // On failure the write error is shown, and no preview is opened.
    if (!result.Ok()) {
        ShowWriteFailure(app, written, result.Error);
        return;
    }
    // A box preview only rewrites its file; the box preview window shows it itself.
    if (app.Run.BoxPreviewMode != kTrue) {
        OpenDocument(QUrl::fromLocalFile(written));
    }
}

}  // namespace vellumo
