#include "common/tool_windows.h"

#include "common/app_context.h"
#include "common/tab_order.h"
#include "common/tool_window_keys.h"
#include "common/tool_window_order.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

#include <cmath>

namespace vellumo {
namespace {

// A tool window that closes itself takes its child window with it; otherwise an empty frame
// would stay behind. The check waits for the event loop because the window may still refuse
// to close after this filter has seen the event.
class CloseWithToolWindow : public QObject {
  public:
    explicit CloseWithToolWindow(QMdiSubWindow* frame) : QObject(frame), frame_(frame) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && watched == frame_->widget()) {
            QTimer::singleShot(0, frame_, [frame = frame_] {
                // A frame that closed itself (and so its window) is left to its deletion.
                if (!frame->isHidden() &&
                    (frame->widget() == nullptr || frame->widget()->isHidden())) {
                    frame->close();
                }
            });
        }
        return false;
    }

  private:
    QMdiSubWindow* frame_;
};

// When the last tool window has gone and left no widget with the keyboard focus, the keys go to
// the page, so that the common keys (F12, F9, the menus' shortcuts) keep working without a
// click. (While other tool windows are open the area activates one of them itself.)
void KeepKeysWithThePage(AppContext& app, QMdiArea& area)
{
    constexpr const char* kConnected = "vellumoKeysKept";
    if (area.property(kConnected).toBool()) {
        return;
    }
    area.setProperty(kConnected, true);
    QObject::connect(&area, &QMdiArea::subWindowActivated, &area, [&app, &area](auto* active) {
        if (active != nullptr) {
            return;
        }
        // Checked once Qt has moved the focus where it moves it.
        QTimer::singleShot(0, &area, [&app] {
            if (QApplication::focusWidget() == nullptr && app.View != nullptr &&
                app.View->isEnabled()) {
                app.View->setFocus(Qt::OtherFocusReason);
            }
        });
    });
}

int Pixels(int twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QMdiSubWindow* FrameOf(QMdiArea& area, QWidget* window)
{
    for (QMdiSubWindow* frame : area.subWindowList()) {
        if (frame->widget() == window) {
            return frame;
        }
    }
    return nullptr;
}

// A window that customised its own title bar gives its frame those hints; the others get the
// full frame (no hints at all).
Qt::WindowFlags FrameHintsOf(const QWidget& window)
{
    const Qt::WindowFlags own = window.windowFlags();
    return own.testFlag(Qt::CustomizeWindowHint) ? own & ~Qt::WindowType_Mask : Qt::WindowFlags();
}

}  // namespace

QMdiSubWindow* ShowToolWindow(AppContext& app, QWidget* window, int topTwips, int leftTwips)
{
    InstallToolWindowKeys();
    QMdiArea& area = app.MainWindow->MdiArea();
    // Noted before the new window takes the keys.
    QWidget* opener = ToolWindowWithKeys(app);
    QMdiSubWindow* frame = FrameOf(area, window);
    const bool created = frame == nullptr;
    // A window that chose its first focus before it was shown keeps it.
    const bool focusChosen = window->focusWidget() != nullptr;
    if (created) {
        frame = area.addSubWindow(window, FrameHintsOf(*window));
        frame->setAttribute(Qt::WA_DeleteOnClose);
        window->installEventFilter(new CloseWithToolWindow(frame));
        TrackToolWindowFrame(app, area, *frame);
    }
    if (opener != window) {
        SetOpener(*window, opener);
    }
    NoteToolWindowShown(*window);
    KeepKeysWithThePage(app, area);
    window->show();
    frame->adjustSize();
    frame->move(Pixels(leftTwips), Pixels(topTwips));
    frame->show();
    frame->raise();
    area.setActiveSubWindow(frame);
    if (created && !focusChosen) {
        FocusFirstStop(*window);
    }
    return frame;
}

void BringToolWindowToFront(QWidget& window)
{
    QMdiSubWindow* frame = ToolWindowFrame(window);
    if (frame == nullptr) {
        return;
    }
    NoteToolWindowShown(window);
    if (frame->isMinimized()) {
        frame->showNormal();
    }
    frame->show();
    frame->raise();
    if (QMdiArea* area = frame->mdiArea()) {
        area->setActiveSubWindow(frame);
    }
}

QList<QWidget*> OpenToolWindows(const AppContext& app)
{
    QList<QWidget*> open;
    if (app.MainWindow == nullptr) {
        return open;
    }
    for (QMdiSubWindow* frame : app.MainWindow->MdiArea().subWindowList()) {
        // A frame that was closed is hidden until it is deleted.
        if (!frame->isHidden() && frame->widget() != nullptr) {
            open.append(frame->widget());
        }
    }
    return open;
}

QMdiSubWindow* FindToolWindow(const AppContext& app, QStringView name)
{
    for (QWidget* window : OpenToolWindows(app)) {
        if (window->objectName() == name) {
            return ToolWindowFrame(*window);
        }
    }
    return nullptr;
}

void CloseToolWindows(const AppContext& app, const QStringList& names)
{
    for (const QString& name : names) {
        if (QMdiSubWindow* frame = FindToolWindow(app, name)) {
            frame->close();
        }
    }
}

}  // namespace vellumo
