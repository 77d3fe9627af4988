#include "generate/frm_page_view.h"

#include "canvas/box_click.h"
#include "canvas/page_view.h"
#include "common/app_context.h"
#include "generate/browser_engine.h"
#include "generate/output_files.h"
#include "generate/page_view_settings.h"
#include "generate/page_view_zoom.h"
#include "io/text_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QChildEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

// The outline of the box under the pointer, drawn over the engine's view; the mouse passes
// through it to the page.
class BoxOutline : public QWidget {
  public:
    explicit BoxOutline(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        hide();
    }

    void Show(const QRect& box)
    {
        box_ = box;
        setGeometry(parentWidget()->rect());
        show();
        raise();
        update();
    }

  protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.setPen(QPen(QColor(0, 120, 215), 2));
        painter.drawRect(box_.adjusted(1, 1, -1, -1));
    }

  private:
    QRect box_;
};

namespace {

// A page that is still loading after this long is taken as done, so that a load the engine
// never finishes cannot stop the window from following the page.
constexpr qint64 kLoadGiveUpMs = 3000;

// The element under a point of the view and every element round it up to the body, as
// [class, left, top, width, height] in page pixels of the view, innermost first.
QString ElementsAtScript(double x, double y)
{
    return uR"((function(x,y){var e=document.elementFromPoint(x,y);var out=[];)"
           uR"(for(;e&&e!==document.body&&e!==document.documentElement;e=e.parentElement){)"
           uR"(var r=e.getBoundingClientRect();)"
           uR"(out.push([String(e.getAttribute('class')||''),r.left,r.top,r.width,r.height]);})"
           uR"(return out;})(%1,%2))"_s.arg(x)
        .arg(y);
}

// What the page view shows depends on the page and, while the style sheet editor's sheet is
// in force, on that sheet's file beside it.
QByteArray ShownState(const AppContext& app, const QByteArray& page)
{
    if (app.Run.UseEditedStyleSheet != kTrue) {
        return page;
    }
    const QFileInfo sheet(app.PreviewFolder + u"/style1.css"_s);
    return page + QByteArray::number(sheet.lastModified().toMSecsSinceEpoch()) + ' ' +
           QByteArray::number(sheet.size());
}

}  // namespace

FrmPageView::FrmPageView(AppContext& app) : ToolWindow(app, u"FrmPageView"_s, MenuLock::None)
{
    setWindowTitle(u"Page View"_s);
    // Every letter of "Fit width" is a mnemonic of the menu bar, which the window's own
    // mnemonics would take while it has the keys.
    fitWidth_ = new QCheckBox(u"Fit t&o width"_s, this);
    fitWidth_->setObjectName(u"ChkFitWidth"_s);
    problem_ = new QLabel(this);
    problem_->setObjectName(u"LblProblem"_s);
    problem_->hide();
    connect(fitWidth_, &QCheckBox::toggled, this, [this] { ApplyZoom(); });

    auto* bar = new QHBoxLayout;
    bar->addWidget(fitWidth_);
    bar->addWidget(problem_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    // The engine starts with the first view; the main window owns the profile it shares.
    QObject* owner = MainWindowWidget(app);
    view_ = NewBrowserView(this, owner != nullptr ? *owner : *static_cast<QObject*>(this));
    if (view_ != nullptr) {
        view_->setObjectName(u"PageViewBrowser"_s);
        layout->addWidget(view_, 1);
        outline_ = new BoxOutline(view_);
        connect(view_, SIGNAL(loadFinished(bool)), this, SLOT(PageLoaded(bool)));
        view_->installEventFilter(this);
        for (QObject* child : view_->children()) {
            WatchViewChild(child);
        }
    } else {
        problem_->setText(u"The browser engine could not be started."_s);
        problem_->show();
        layout->addStretch(1);
    }
    setMinimumSize(200, 150);
    FinishControls(nullptr);
}

bool FrmPageView::FitWidth() const
{
    return fitWidth_->isChecked();
}

void FrmPageView::SetFitWidth(bool fit)
{
    fitWidth_->setChecked(fit);
}

void FrmPageView::ShowPage()
{
    if (view_ == nullptr) {
        return;
    }
    ApplyZoom();
    if (loading_ && loadStarted_.elapsed() < kLoadGiveUpMs) {
        changedWhileLoading_ = true;
        return;
    }
    AppContext& app = App();
    const QByteArray page = PageViewBytes(app.Doc, app.Run);
    const QByteArray state = ShownState(app, page);
    if (everShown_ && state == shown_) {
        return;
    }
    const QString path = app.PreviewFolder + u'/' + kPageViewFileName;
    QDir().mkpath(app.PreviewFolder);
    const WriteResult written = WriteFileAtomically(path, page);
    // After every change a message box would be too much: the window says it, and keeps
    // showing the last page it could write.
    problem_->setText(written.Ok() ? QString()
                                   : u"The page could not be written to %1: %2"_s.arg(
                                         QDir::toNativeSeparators(path), written.Error));
    problem_->setVisible(!written.Ok());
    if (!written.Ok()) {
        return;
    }
    shown_ = state;
    loading_ = true;
    changedWhileLoading_ = false;
    loadStarted_.start();
    if (everShown_) {
        ReloadLocalPage(*view_);  // keeps the place the page is scrolled to
    } else {
        everShown_ = true;
        ShowLocalPage(*view_, path);
    }
}

void FrmPageView::PageLoaded(bool /*ok*/)
{
    loading_ = false;
    ++pagesShown_;
    if (changedWhileLoading_) {
        changedWhileLoading_ = false;
        ShowPage();
    }
}

void FrmPageView::ApplyZoom()
{
    if (view_ == nullptr) {
        return;
    }
    const double zoom = PageViewZoom(App().Run.ZoomFactor, FitWidth(), view_->width(),
                                     App().Doc.PageWidth);
    if (!qFuzzyCompare(ShownZoom(), zoom)) {
        view_->setProperty("zoomFactor", zoom);
        outline_->hide();
    }
}

double FrmPageView::ShownZoom() const
{
    const double zoom = view_->property("zoomFactor").toDouble();
    return zoom > 0 ? zoom : 1.0;
}

void FrmPageView::OnClosed()
{
    if (openStateKept_) {
        return;
    }
    PageViewSettings settings = ReadPageViewSettings();
    settings.Open = false;
    settings.FitWidth = FitWidth();
    if (const QWidget* frame = parentWidget()) {
        settings.Frame = frame->geometry();
    }
    WritePageViewSettings(settings);
}

// The engine's view paints and takes the mouse in a child it makes when it needs one; every
// child gets the window's keys and passes the mouse on here.
void FrmPageView::WatchViewChild(QObject* child)
{
    if (child->isWidgetType() && child != outline_) {
        child->installEventFilter(this);
    }
}

bool FrmPageView::eventFilter(QObject* watched, QEvent* event)
{
    if (view_ != nullptr && watched != view_ && watched->parent() == view_) {
        switch (event->type()) {
        case QEvent::MouseMove:
            PointerAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            break;
        case QEvent::MouseButtonPress:
            pressedAt_ = static_cast<QMouseEvent*>(event)->position().toPoint();
            break;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->position().toPoint();
            if (mouse->button() == Qt::LeftButton &&
                (at - pressedAt_).manhattanLength() < QApplication::startDragDistance()) {
                ClickAt(at);
            }
            break;
        }
        case QEvent::Leave:
        case QEvent::Wheel:
            outline_->hide();
            break;
        default:
            break;
        }
    } else if (watched == view_) {
        if (event->type() == QEvent::ChildAdded) {
            WatchViewChild(static_cast<QChildEvent*>(event)->child());
        } else if (event->type() == QEvent::Resize && FitWidth()) {
            ApplyZoom();
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

void FrmPageView::PointerAt(QPoint position)
{
    pointer_ = position;
    if (probing_) {
        probeAgain_ = true;
        return;
    }
    FindBoxAt(position, false);
}

void FrmPageView::ClickAt(QPoint position)
{
    FindBoxAt(position, true);
}

// Asks the page which box is under `position` (view pixels): the outline follows it, and a
// click selects it on the canvas. The page is asked in a world of the program's own, so what
// a story's script does cannot answer for it.
void FrmPageView::FindBoxAt(QPoint position, bool click)
{
    const double zoom = ShownZoom();
    probing_ = !click;
    QPointer<FrmPageView> self(this);
    RunIsolatedBrowserScript(
        *view_, ElementsAtScript(position.x() / zoom, position.y() / zoom),
        [self, zoom, click](const QVariant& result) {
            if (self == nullptr || self->IsClosed()) {
                return;
            }
            AppContext& app = self->App();
            CanvasTarget box;
            QRect shown;
            for (const QVariant& entry : result.toList()) {
                const QVariantList e = entry.toList();
                if (e.size() != 5) {
                    continue;
                }
                box = BoxNamed(app.Doc, e[0].toString());
                if (box.Kind != TargetKind::None) {
                    shown = QRectF(e[1].toDouble() * zoom, e[2].toDouble() * zoom,
                                   e[3].toDouble() * zoom, e[4].toDouble() * zoom)
                                .toAlignedRect();
                    break;
                }
            }
            if (click) {
                if (auto* canvas = qobject_cast<PageView*>(app.View);
                    canvas != nullptr && box.Kind != TargetKind::None) {
                    canvas->ClickBox(box);
                }
                return;
            }
            self->probing_ = false;
            box.Kind != TargetKind::None ? self->outline_->Show(shown) : self->outline_->hide();
            if (self->probeAgain_) {
                self->probeAgain_ = false;
                self->FindBoxAt(self->pointer_, false);
            }
        });
}

}  // namespace vellumo
