#include "generate/frm_browser.h"

#include "common/app_context.h"
#include "common/tool_windows.h"
#include "generate/box_preview_geometry.h"
#include "generate/browser_engine.h"
#include "generate/output_files.h"

#include <QMdiSubWindow>
#include <QPushButton>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

int Pixels(int twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QRect PixelRect(int left, int top, int width, int height)
{
    return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

}  // namespace

FrmBrowser::FrmBrowser(AppContext& app) : ToolWindow(app, u"frmBrowser"_s, MenuLock::None)
{
    // A title and a close button; the size follows the item, so no maximise.
    setWindowFlags(Qt::Window | kDialogFrameHints);
    // The engine starts with the first view; the main window owns the profile it shares.
    QObject* owner = MainWindowWidget(app);
    view_ = NewBrowserView(this, owner != nullptr ? *owner : *static_cast<QObject*>(this));
    refresh_ = new QPushButton(u"&Refresh"_s, this);
    refresh_->setObjectName(u"CmdRefresh"_s);
    connect(refresh_, &QPushButton::clicked, this, &FrmBrowser::Refresh);
    FinishControls(nullptr);
}

void FrmBrowser::Refresh()
{
    // With BoxPreviewMode -1 this only rewrites the preview file; a failed write is reported.
    PreviewPageInBrowser(App());
    PreviewRender();
}

void FrmBrowser::PreviewRender()
{
    AppContext& app = App();
    app.Run.BoxPreviewMode = kTrue;
    const BoxPreviewGeometry g = BoxPreviewGeometryOf(app.Doc, app.Run);
    setWindowTitle(BoxPreviewCaption(app.Doc, app.Run));
    if (view_ != nullptr) {
        view_->setGeometry(PixelRect(g.ViewLeft, g.ViewTop, g.ViewWidth, g.ViewHeight));
    }
    refresh_->setGeometry(PixelRect(g.RefreshLeft, g.RefreshTop, g.RefreshWidth, g.RefreshHeight));
    // The window's size includes its frame and title bar.
    QWidget* window = ToolWindowFrame(*this);
    if (window == nullptr) {
        window = this;
    }
    window->resize(Pixels(g.WindowWidth), Pixels(g.WindowHeight));
    // In front of the box dialog that the same release brought up, without taking the focus.
    window->show();
    window->raise();
    if (view_ != nullptr) {
        ShowLocalPage(*view_, app.PreviewFolder + u'/' + kBoxPreviewFileName);
    }
}

void FrmBrowser::OnClosed()
{
    App().Run.BoxPreviewMode = kFalse;
}

}  // namespace vellumo
