/*
 * Base behaviour of the tool windows. The window name becomes the object name, which
 * HandleCommonKeys uses to look up the keys this window answers. FinishControls makes the window
 * filter its own events and those of its children, so each key press passes in turn through Enter,
 * Escape, the subclass's PreviewKey, Tab order and the common keys, and the first handler to take
 * it wins. The menu lock is released once in closeEvent, which also runs OnClosed and schedules
 * deletion.
 */
#include "common/tool_window.h"

#include "common/app_context.h"
#include "common/tab_order.h"
#include "common/tool_windows.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPushButton>

namespace vellumo {

ToolWindow::ToolWindow(AppContext& app, const QString& windowName, MenuLock lock, QWidget* parent)
    : QWidget(parent), app_(app), lock_(lock)
{
    setObjectName(windowName);
}

void ToolWindow::OpenAt(int topTwips, int leftTwips)
{
    LockMainMenus();
    ShowToolWindow(app_, this, topTwips, leftTwips);
}

void ToolWindow::LockMainMenus()
{
    // locked_ keeps one window from locking twice; only WhileOpen windows lock at all.
    if (lock_ == MenuLock::WhileOpen && !locked_) {
        locked_ = true;
        DisableMainMenus(app_);
    }
}

void ToolWindow::CloseWindow()
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        frame->close();  // closes this window first
    } else {
        close();
    }
}

void ToolWindow::FinishControls(QPushButton* defaultButton, QPushButton* cancelButton)
{
    defaultButton_ = defaultButton;
    if (defaultButton_ != nullptr) {
        defaultButton_->setDefault(true);
    }
    cancelButton_ = cancelButton;
    if (cancelButton_ != nullptr) {
        // A minimised question would leave the menus locked behind a small bar.
        setWindowFlags(Qt::Window | kDialogFrameHints);
    }
    installEventFilter(this);
    // Only children that exist at this point get the filter.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

bool ToolWindow::PreviewKey(QKeyEvent& /*event*/)
{
    return false;
}

void ToolWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    // closed_ lets the body run only once, whether the frame or the window itself is closed.
    if (closed_) {
        return;
    }
    closed_ = true;
    if (locked_) {
        locked_ = false;
        EnableMainMenus(app_);
    }
    OnClosed();
    // The frame that held the window goes with it.
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    (frame != nullptr ? frame : this)->deleteLater();
}

bool ToolWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Once the window is closed, keys pass through untouched.
    if (event->type() != QEvent::KeyPress || closed_) {
        return QWidget::eventFilter(watched, event);
    }
    auto& key = static_cast<QKeyEvent&>(*event);
    const bool enter = (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
                       (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && PressButtonForEnter()) {
        return true;
    }
    const bool escape =
        key.key() == Qt::Key_Escape && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (escape && PressButtonForEscape()) {
        return true;
    }
    if (PreviewKey(key)) {
        return true;
    }
    if (MoveFocusForTab(*this, key)) {
        return true;
    }
    return HandleCommonKeys(app_, key, objectName());
}

bool ToolWindow::PressButtonForEnter()
{
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    // A focused push button wins over the default one, so Enter on Cancel presses Cancel. If that
    // button is disabled, the key passes on.
    QPushButton* button = focused != nullptr ? focused : defaultButton_;
    if (button == nullptr || !button->isEnabled()) {
        return false;
    }
    button->click();
    return true;
}

bool ToolWindow::PressButtonForEscape()
{
    if (cancelButton_ == nullptr || !cancelButton_->isEnabled()) {
        return false;
    }
    cancelButton_->click();
    return true;
}

}  // namespace vellumo
