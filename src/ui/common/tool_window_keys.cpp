#include "common/tool_window_keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QShortcut>
#include <QTabBar>

namespace vellumo {
namespace {

enum class Step { Check, Run };

QKeySequence SequenceOf(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_unknown:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return {};
    default:
        return QKeySequence(
            QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
    }
}

bool IsMnemonic(const QString& text, const QKeySequence& pressed)
{
    return !text.isEmpty() && QKeySequence::mnemonic(text) == pressed;
}

bool Usable(const QWidget& widget)
{
    return widget.isVisible() && widget.isEnabled();
}

// As Qt's own shortcut contexts: a window shortcut holds anywhere in the tool window.
bool InContext(Qt::ShortcutContext context, const QWidget& owner, const QWidget* focus)
{
    switch (context) {
    case Qt::WidgetShortcut:
        return focus == &owner;
    case Qt::WidgetWithChildrenShortcut:
        return focus != nullptr && (focus == &owner || owner.isAncestorOf(focus));
    default:
        return true;
    }
}

// A button's shortcut is its mnemonic unless it was given another one. When several buttons of
// the window share the key (the text dialog's "&Name" and "Fo&nt Color"), each press moves the
// focus to the next of them and clicks none, as Qt does with an ambiguous shortcut, so that every
// one of them can be reached.
bool ButtonKey(const QWidget& window, const QKeySequence& pressed, Step step)
{
    QList<QAbstractButton*> matching;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (Usable(*button) && button->shortcut() == pressed) {
            matching.append(button);
        }
    }
    if (matching.isEmpty() || step != Step::Run) {
        return !matching.isEmpty();
    }
    if (matching.size() > 1) {
        const qsizetype focused = matching.indexOf(QApplication::focusWidget());
        matching[(focused + 1) % matching.size()]->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    QAbstractButton* button = matching.front();
    if (button->focusPolicy() != Qt::NoFocus) {
        button->setFocus(Qt::ShortcutFocusReason);
    }
    button->click();
    return true;
}

// A label's mnemonic focuses its buddy.
bool LabelKey(const QWidget& window, const QKeySequence& pressed, Step step)
{
    for (QLabel* label : window.findChildren<QLabel*>()) {
        QWidget* buddy = label->buddy();
        if (buddy != nullptr && Usable(*label) && Usable(*buddy) &&
            IsMnemonic(label->text(), pressed)) {
            if (step == Step::Run) {
                buddy->setFocus(Qt::ShortcutFocusReason);
            }
            return true;
        }
    }
    return false;
}

bool TabKey(const QWidget& window, const QKeySequence& pressed, Step step)
{
    for (QTabBar* tabs : window.findChildren<QTabBar*>()) {
        for (int i = 0; Usable(*tabs) && i < tabs->count(); ++i) {
            if (tabs->isTabEnabled(i) && tabs->isTabVisible(i) &&
                IsMnemonic(tabs->tabText(i), pressed)) {
                if (step == Step::Run) {
                    tabs->setCurrentIndex(i);
                }
                return true;
            }
        }
    }
    return false;
}

bool ActionKey(QWidget& window, const QKeySequence& pressed, Step step)
{
    const QWidget* focus = QApplication::focusWidget();
    QList<QWidget*> owners = window.findChildren<QWidget*>();
    owners.prepend(&window);
    for (const QWidget* owner : owners) {
        if (!Usable(*owner)) {
            continue;
        }
        for (QAction* action : owner->actions()) {
            if (action->isEnabled() && action->isVisible() &&
                action->shortcuts().contains(pressed) &&
                InContext(action->shortcutContext(), *owner, focus)) {
                if (step == Step::Run) {
                    action->trigger();
                }
                return true;
            }
        }
    }
    return false;
}

bool ShortcutKey(const QWidget& window, const QKeySequence& pressed, Step step)
{
    const QWidget* focus = QApplication::focusWidget();
    for (QShortcut* shortcut : window.findChildren<QShortcut*>()) {
        const auto* owner = qobject_cast<const QWidget*>(shortcut->parent());
        if (owner != nullptr && Usable(*owner) && shortcut->isEnabled() &&
            shortcut->keys().contains(pressed) && InContext(shortcut->context(), *owner, focus)) {
            if (step == Step::Run) {
                // QShortcut has no call of its own that activates it.
                Q_EMIT shortcut->activated();
            }
            return true;
        }
    }
    return false;
}

bool OwnKey(QWidget& window, const QKeySequence& pressed, Step step)
{
    return ButtonKey(window, pressed, step) || LabelKey(window, pressed, step) ||
           TabKey(window, pressed, step) || ActionKey(window, pressed, step) ||
           ShortcutKey(window, pressed, step);
}

// The shortcut of an enabled entry of the main window's menus. A text field in a tool window
// would take some of them for its own editing (Ctrl+Z is its undo, but the program's Save As).
bool IsMenuKey(const QWidget& inside, const QKeySequence& pressed)
{
    const auto* main = qobject_cast<const QMainWindow*>(inside.window());
    if (main == nullptr || main->menuWidget() == nullptr) {
        return false;
    }
    QList<QAction*> entries = main->menuWidget()->actions();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (!entries[i]->isEnabled()) {
            continue;
        }
        if (const QMenu* menu = entries[i]->menu()) {
            entries += menu->actions();
        } else if (entries[i]->shortcuts().contains(pressed)) {
            return true;
        }
    }
    return false;
}

QMdiSubWindow* FrameAround(QObject* object)
{
    for (auto* widget = qobject_cast<QWidget*>(object); widget != nullptr;
         widget = widget->parentWidget()) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(widget)) {
            return frame;
        }
    }
    return nullptr;
}

// Qt asks the focused control first whether it wants a key for itself (a ShortcutOverride, sent
// up through its parents) before it looks the key up among the shortcuts. Only a key that no
// control inside the tool window wanted for editing comes up to its frame; the window runs it
// there and accepts it, so the shortcut map and with it the menu bar never see it. The key
// press that follows is dropped: its command has run, and a text field would type it.
class ToolWindowKeys : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            return DropsKeyPress(static_cast<QKeyEvent&>(*event));
        }
        if (event->type() != QEvent::ShortcutOverride) {
            return false;
        }
        const auto* frame = qobject_cast<QMdiSubWindow*>(watched);
        auto& key = static_cast<QKeyEvent&>(*event);
        const QKeySequence pressed = SequenceOf(key);
        if (PassesToTheMenus(watched, pressed)) {
            key.ignore();
            return true;  // no control sees it: the menu's shortcut runs
        }
        if (frame == nullptr || frame->widget() == nullptr || pressed.isEmpty() ||
            !OwnKey(*frame->widget(), pressed, Step::Check)) {
            return false;
        }
        key.accept();
        OwnKey(*frame->widget(), pressed, Step::Run);
        ran_ = pressed;
        return true;
    }

  private:
    // A menu shortcut pressed in a control of a tool window that has no meaning for it of its
    // own goes to the menus, before the control can claim it for editing.
    static bool PassesToTheMenus(QObject* watched, const QKeySequence& pressed)
    {
        QMdiSubWindow* frame = FrameAround(watched);
        return !pressed.isEmpty() && watched == QApplication::focusWidget() && frame != nullptr &&
               frame->widget() != nullptr && watched != frame &&
               !OwnKey(*frame->widget(), pressed, Step::Check) && IsMenuKey(*frame, pressed);
    }

    bool DropsKeyPress(QKeyEvent& key)
    {
        const bool drop = !ran_.isEmpty() && SequenceOf(key) == ran_;
        ran_ = {};
        if (drop) {
            key.accept();
        }
        return drop;
    }

    QKeySequence ran_;  // the key whose command ran; its key press is still to come
};

}  // namespace

void InstallToolWindowKeys()
{
    static QPointer<ToolWindowKeys> installed;
    if (installed == nullptr && qApp != nullptr) {
        installed = new ToolWindowKeys(qApp);
        qApp->installEventFilter(installed);
    }
}

}  // namespace vellumo
