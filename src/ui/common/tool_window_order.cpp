#include "common/tool_window_order.h"

#include "common/app_context.h"
#include "common/tool_windows.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace vellumo {
namespace {

bool IsOpen(const QWidget* window)
{
    const QMdiSubWindow* frame = window != nullptr ? ToolWindowFrame(*window) : nullptr;
    return frame != nullptr && !frame->isHidden() && !window->isHidden();
}

constexpr const char* kProperty = "vellumoWindowOrder";

// The window the program last showed or brought forward itself, and how many times it did.
// A command that closes one window and opens another (a new image box closing the text box
// dialog) leaves the keys with the window it opened.
struct LastShown {
    QPointer<QWidget> Window;
    quint64 Count = 0;
};

LastShown& Shown()
{
    static LastShown shown;
    return shown;
}

// The order of one tool window: where its keys go back to, and what it waits for.
class WindowOrder : public QObject {
  public:
    WindowOrder(AppContext& app, QMdiSubWindow& frame) : QObject(&frame), app_(app), frame_(frame)
    {
        frame.setProperty(kProperty, QVariant::fromValue<QObject*>(this));
        frame.installEventFilter(this);
        if (frame.widget() != nullptr) {
            frame.widget()->installEventFilter(this);
        }
    }

    static WindowOrder* Of(const QWidget& window)
    {
        const QMdiSubWindow* frame = ToolWindowFrame(window);
        return frame != nullptr
                   ? static_cast<WindowOrder*>(frame->property(kProperty).value<QObject*>())
                   : nullptr;
    }

    QPointer<QWidget> Opener;
    QPointer<QWidget> Awaited;

    // Only a window that had the keys when it closed hands them on; one closed by a command
    // elsewhere (New closing the dialogs) leaves the keys where they are. The first close seen,
    // of the frame or of the window inside, comes before Qt moves the focus away.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            closing_ = false;
            break;
        case QEvent::Close:
            if (!closing_) {
                closing_ = true;
                hadKeys_ = HasKeys();
            }
            break;
        case QEvent::Hide:
            if (watched == &frame_ && closing_ && hadKeys_) {
                hadKeys_ = false;
                ReturnKeysToOpener();
            }
            break;
        default:
            break;
        }
        return false;
    }

  private:
    bool HasKeys() const
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus != nullptr && (focus == &frame_ || frame_.isAncestorOf(focus));
    }

    // Once the area has activated whichever window it picks, the opener takes over.
    void ReturnKeysToOpener()
    {
        QPointer<QWidget> opener = Opener;
        AppContext& app = app_;
        QMdiArea* area = frame_.mdiArea();
        if (area == nullptr) {
            return;
        }
        QTimer::singleShot(0, area, [&app, area, opener, count = Shown().Count] {
            const LastShown& shown = Shown();
            if (shown.Count != count && shown.Window != opener) {
                return;  // the command that closed the window gave the keys to another
            }
            if (IsOpen(opener)) {
                BringToolWindowToFront(*opener);
                QWidget* last = opener->focusWidget();
                (last != nullptr && last->isEnabled() ? last : opener.data())
                    ->setFocus(Qt::ActiveWindowFocusReason);
            } else if (app.View != nullptr && app.View->isEnabled()) {
                area->setActiveSubWindow(nullptr);
                app.View->setFocus(Qt::ActiveWindowFocusReason);
            }
        });
    }

    AppContext& app_;
    QMdiSubWindow& frame_;
    bool closing_ = false;
    bool hadKeys_ = false;
};

// A waiting window that comes to the front (a click on its title bar, the area's own choice)
// brings the window it waits for forward again.
void KeepAwaitedInFront(QMdiArea& area)
{
    constexpr const char* kConnected = "vellumoAwaitedKept";
    if (area.property(kConnected).toBool()) {
        return;
    }
    area.setProperty(kConnected, true);
    QObject::connect(&area, &QMdiArea::subWindowActivated, &area, [&area](QMdiSubWindow* frame) {
        const WindowOrder* order = frame != nullptr && frame->widget() != nullptr
                                       ? WindowOrder::Of(*frame->widget())
                                       : nullptr;
        if (order == nullptr || !IsOpen(order->Awaited)) {
            return;
        }
        QTimer::singleShot(0, &area, [awaited = order->Awaited] {
            if (IsOpen(awaited)) {
                BringToolWindowToFront(*awaited);
            }
        });
    });
}

}  // namespace

void NoteToolWindowShown(QWidget& window)
{
    Shown().Window = &window;
    ++Shown().Count;
}

void TrackToolWindowFrame(AppContext& app, QMdiArea& area, QMdiSubWindow& frame)
{
    new WindowOrder(app, frame);
    KeepAwaitedInFront(area);
    // Close is Ctrl+W (and Ctrl+F4) on this platform, and Ctrl+W is "&New" of "Text &Class":
    // with two such shortcuts in one window Qt runs neither. The title bar's close box and the
    // system menu's entries stay.
    if (QMenu* menu = frame.systemMenu()) {
        for (QAction* entry : menu->actions()) {
            entry->setShortcuts({});
        }
    }
}

QWidget* ToolWindowWithKeys(const AppContext& app)
{
    const QWidget* focus = QApplication::focusWidget();
    for (QWidget* window : OpenToolWindows(app)) {
        if (focus != nullptr && (focus == window || window->isAncestorOf(focus))) {
            return window;
        }
    }
    return nullptr;
}

void NoteOpener(const AppContext& app, QWidget& window)
{
    QWidget* withKeys = ToolWindowWithKeys(app);
    if (withKeys != &window) {
        SetOpener(window, withKeys);
    }
}

void SetOpener(QWidget& window, QWidget* opener)
{
    if (WindowOrder* order = WindowOrder::Of(window)) {
        order->Opener = opener;
    }
}

void WaitFor(QWidget& waiting, QWidget& awaited)
{
    SetOpener(awaited, &waiting);
    if (WindowOrder* order = WindowOrder::Of(waiting)) {
        order->Awaited = &awaited;
    }
}

}  // namespace vellumo
